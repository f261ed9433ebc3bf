/*
 * Builds the path of an Office program from the folder in the settings and starts it with a file;
 * a failed start is reported to the user here, so callers need only the returned flag.
 */
#include "workspace/office.h"

#include "platform/files/file_names.h"
#include "platform/forms/messages.h"
#include "workspace/workspace.h"

namespace orvela {

QString officeProgram(const Workspace& workspace, const QString& program)
{
    return asFolder(workspace.settings.xpe.value_or(QString())) + program;
}

bool openInOffice(const Workspace& workspace, const QString& program, const QString& file)
{
    const bool started = workspace.launcher.open(officeProgram(workspace, program), file);
    if (!started)
        tell("Není nastavena správná cesta k adresáři MS Office, upravte v 1.1. Adresáře   ",
             "Adresář MS OFFICE");
    return started;
}

} // namespace orvela
