/*
 * Lets the user choose a file and hands it to a program, or shows a help folder in our own window.
 * A cancelled choice ends a command without a message.
 */
#include "shell/documents.h"

#include "platform/forms/help_window.h"
#include "platform/forms/system_dialogs.h"
#include "workspace/office.h"
#include "workspace/workspace.h"

#include <QFileInfo>

namespace orvela {
namespace {

// The extension limits the choice and the program opens it; worksheets and word-processor
// documents differ in nothing else.
void chooseForOffice(const Workspace& workspace, const QString& extension, const QString& program)
{
    if (const auto file = chooseFile("Vyberte soubor pro zobrazení", workspace.pth, {extension}))
        openInOffice(workspace, program, *file);
}

} // namespace

void hlp(Workspace& workspace)
{
    showHelp("Nápověda aplikace ORVELA", workspace.hlppath);
}

void hlpipz(Workspace& workspace)
{
    showHelp("Informační podpora ORVELA (IPZ)", workspace.pthb);
}

void zob_info(Workspace& workspace)
{
    const auto file =
        chooseFile("Vyberte soubor pro zobrazení informace", workspace.pthb, {"DOC", "HTM", "PDF"});
    if (!file)
        return;
    // Three capital letters are enough to tell the kind, so "html" counts as HTM and "docx" as
    // DOC. A file of another kind opens nothing.
    const QString kind = QFileInfo(*file).suffix().left(3).toUpper();
    if (kind == "DOC")
        workspace.launcher.open(officeProgram(workspace, "WinWord.exe"), *file);
    else if (kind == "HTM")
        workspace.launcher.open(officeProgram(workspace, "FrontPg.exe"), *file);
    else if (kind == "PDF")
        workspace.launcher.open(workspace.settings.xpa.value_or(QString()), *file);
}

void jpg(Workspace& workspace)
{
    const QStringList extensions{"JPG", "BMP", "GIF", "EPS", "PCX", "PNG", "TGA",
                                 "TIF", "WMF", "CVR", "ICO", "SHG", "PCD"};
    // The viewer comes from the settings; when none is set, the launcher gets an empty program
    // name.
    if (const auto file = chooseFile("Vyberte grafický soubor pro zobrazení", workspace.ompath, extensions))
        workspace.launcher.open(workspace.settings.xpv.value_or(QString()), *file);
}

void openWorksheet(Workspace& workspace)
{
    chooseForOffice(workspace, "XLS", "Excel.exe");
}

void openDocument(Workspace& workspace)
{
    chooseForOffice(workspace, "DOC", "WinWord.exe");
}

} // namespace orvela
