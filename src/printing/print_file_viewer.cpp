/*
 * Lets the user pick print files and shows them one after another in the text window. A file that
 * cannot be shown gets a message, and the next one follows.
 */
#include "printing/print_file_viewer.h"

#include "platform/files/disk.h"
#include "platform/files/file_names.h"
#include "platform/forms/file_picker.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_window.h"
#include "workspace/workspace.h"

#include <QDir>

namespace orvela {
namespace {

void openInTextWindow(const QString& path)
{
    if (!fileExists(path))
        return tell(FileFailure(path, "nebyl nalezen").message(), {}, Icon::None);
    // A trial opening only: the file is closed again before the text window opens it.
    if (QFile file(resolvedPath(path)); !file.open(QFile::ReadOnly)) {
        const FileFailure failure = diskFailure(path, "nelze otevřít");
        // Separates missing read rights from other causes, which keep the message of the disk
        // failure.
        const bool denied = !QFileInfo(resolvedPath(path)).isReadable();
        return tell(denied ? "Soubor " + QDir::toNativeSeparators(path) +
                                 " nelze otevoít. Poístup k souboru byl znemožněn..\n\n"
                                 "Soubor může být na síťovém disku, který je pouze pro čtení."
                           : failure.message(),
                    {}, Icon::None);
    }
    QFont font("Courier New", 10);
    // If Courier New is not installed, Qt then looks for another typewriter font, so the columns
    // of a printout stay aligned.
    font.setStyleHint(QFont::TypeWriter);
    editTextFile(path, {.rows = 36, .columns = 132, .font = font});
}

} // namespace

void multfile(const Workspace& workspace, const QString& mask)
{
    const QString title = "Otevírání  tiskových souborů (TXT, PRN, PRS, CHR.....)";
    for (const QString& path : pickFiles(title, workspace.path, mask, WithoutFile::Closes))
        openInTextWindow(path);
}

} // namespace orvela
