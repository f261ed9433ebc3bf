/*
 * Starts a separate program with the source folder as its working directory, and turns a start
 * that fails into a FileFailure that names the program file.
 */
#include "transfers/line_break_addon.h"

#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "workspace/workspace.h"

#include <QDir>

namespace orvela {

void startLineBreakAddon(Workspace& workspace)
{
#ifdef Q_OS_WIN
    const QString program = workspace.programFolder + "Tavrix.exe";
#else
    const QString program = workspace.programFolder + "Tavrix";
#endif
    if (!workspace.launcher.startIn(program, {}, QDir::toNativeSeparators(resolvedPath(workspace.pth))))
        throw FileFailure(program, "nelze spustit");
}

} // namespace orvela
