/*
 * Runs a command-line tool that takes a source and a target folder, and turns its outcome into an
 * exit code: 0 for success, 1 for a Failure, 2 for a wrong number of arguments.
 */
#include "folder_tool.h"

#include "platform/files/failure.h"
#include "platform/files/file_names.h"

#include <QCoreApplication>

#include <iostream>

namespace orvela {

int runFolderTool(int argc, char** argv, void (*tool)(const QString& source, const QString& target))
{
    // Must exist before the arguments are asked for.
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "usage: " << argv[0] << " <source folder> <target folder>\n";
        return 2;
    }
    try {
        tool(asFolder(arguments[1]), asFolder(arguments[2]));
        return 0;
    } catch (const Failure& failure) {
        std::cerr << "error: " << failure.what() << '\n';
        return 1;
    }
}

} // namespace orvela
