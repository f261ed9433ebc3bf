/*
 * Wraps Qt's file, folder and font choosers, placing each over the current top window. Paths to
 * start from go through resolvedPath(), and a cancelled dialog becomes an empty optional, so
 * callers needn't know how each Qt call reports it.
 */
#include "platform/forms/system_dialogs.h"

#include "platform/files/file_names.h"
#include "platform/forms/look.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>

namespace orvela {
namespace {

/// Qt's chooser looks the style up by its Czech name, which fonts don't have, and then offers the first one.
QFont withStyleName(QFont font)
{
    // A style fits when both weight and italic agree. If several fit, the last one stays; if none
    // does, the font goes back unchanged.
    for (const QString& style : QFontDatabase::styles(font.family())) {
        if (QFontDatabase::weight(font.family(), style) == font.weight() &&
            QFontDatabase::italic(font.family(), style) == font.italic())
            font.setStyleName(style);
    }
    return font;
}

} // namespace

std::optional<QString> chooseFile(const QString& title, const QString& folder, const QStringList& extensions)
{
    // Each extension is listed in both cases for file systems that tell them apart: {"DOC", "PDF"}
    // gives "DOC, PDF (*.DOC *.doc *.PDF *.pdf)" before the entry for all files.
    QStringList masks;
    for (const QString& extension : extensions)
        masks << "*." + extension.toUpper() << "*." + extension.toLower();
    const QString filters = extensions.join(", ") + " (" + masks.join(' ') + ");;Všechny soubory (*)";
    const QString path = QFileDialog::getOpenFileName(topWindow(), title, resolvedPath(folder), filters,
                                                      nullptr, QFileDialog::HideNameFilterDetails);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

std::optional<QString> chooseNewFile(const QString& title, const QString& folder, const QString& proposed,
                                     const QString& extension)
{
    QFileDialog dialog(topWindow(), title, resolvedPath(folder),
                       extension + " (*." + extension.toUpper() + " *." + extension.toLower() + ")");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> chooseFolder(const QString& title, const QString& start)
{
    const QString path = QFileDialog::getExistingDirectory(topWindow(), title, resolvedPath(start));
    // The test comes before asFolder(), so that a cancelled choice isn't treated as a folder.
    return path.isEmpty() ? std::nullopt : std::optional(asFolder(path));
}

std::optional<QFont> chooseFont(const QFont& current)
{
    bool chosen = false;
    // After a cancel getFont() returns the font it was given, so only the flag tells the two
    // outcomes apart.
    const QFont font = QFontDialog::getFont(&chosen, withStyleName(current), topWindow());
    return chosen ? std::optional(font) : std::nullopt;
}

} // namespace orvela
