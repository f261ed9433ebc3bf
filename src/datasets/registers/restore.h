#pragma once

#include <QString>

namespace orvela {

class Workspace;

/// Adds the owners and cadastral areas of a backup folder to the registers, and replaces the management sets
/// and the quick-edit definition by the backup's. Files that the backup lacks are skipped. A damaged one, or
/// a folder with none of them, throws before anything is changed.
void restoreFrom(const Workspace& workspace, const QString& folder);

/// Menu 3.4.
void restoreRegisters(const Workspace& workspace);

} // namespace orvela
