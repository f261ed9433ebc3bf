#pragma once

#include <QString>

namespace orvela {

class Workspace;

/// Menu 5.7: lists the files that fit the mask, starting in the data folder, and opens the chosen ones in the
/// text window.
void multfile(const Workspace& workspace, const QString& mask = "*.prn");

} // namespace orvela
