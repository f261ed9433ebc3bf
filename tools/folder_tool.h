#pragma once

#include <QString>

namespace orvela {

/// The main function of a tool that is called with a source folder and a target folder.
int runFolderTool(int argc, char** argv, void (*tool)(const QString& source, const QString& target));

} // namespace orvela
