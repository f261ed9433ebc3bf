/*
 * Asks in one dialog where a printout goes and returns the kind with a full path for the text
 * file. The two public functions differ in whether they pass a check for that path; its presence
 * also enables the text file option.
 */
#include "printing/destination.h"

#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/options.h"
#include "workspace/output_files.h"

#include <QDir>
#include <QRadioButton>

namespace orvela {
namespace {

/// A longer proposal stays whole: cut, it would name another file.
constexpr int typedPathLength = 40;

/// Without `checkTextFile`, the dialog offers no text file.
std::optional<Destination> destinationDialog(const QString& fileName, const QString& proposedPath,
                                             const std::function<Verdict(const QString&)>& checkTextFile)
{
    const QString proposed = QDir::toNativeSeparators(proposedPath);
    // The options are bound to this number, and the result casts it back to Destination::Kind, so
    // captions and enumerators must stay in the same order.
    int chosen = Destination::Preview;
    QString path = proposed;

    Form form("Směrování tisku (do souboru / na tiskárnu)");
    auto& options = form.make<Options>(
        QStringList{"Výstup do textového souboru &ASCII (*.PRN)", "Výstup na &tiskárnu (přímý tisk)",
                    "Výstup na o&brazovku (náhled přílohy)", "Výstup do souboru MS &Word (*.DOC)"},
        chosen);
    // Choosing an option puts the proposal back and drops whatever was typed.
    options.onChosen([&] { path = proposed; });
    options.option(Destination::TextFile).setEnabled(bool(checkTextFile));
    Box& name = form.box(bound(path, typedPathLength)).named("outfil").wide(56);
    // Keeps the place of the hidden path box, so that the dialog does not jump when the option
    // changes.
    QSizePolicy keepsItsRoom = name.sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    name.setSizePolicy(keepsItsRoom);
    form.visibleWhen(name, [&] { return chosen == Destination::TextFile; });

    form.add(across({"Zvolte způsob tiskového výstupu ", form.box(shownText(fileName, 36)).named("rfil")}));
    form.add(options);
    form.add(name);
    // A bare name joins the folder of the proposal, while an absolute path replaces it: with
    // "D:/data/P_a.PRN" proposed, "b.prn" gives "D:/data/b.prn" and "E:\x\b.prn" gives
    // "E:/x/b.prn".
    const auto typedPath = [&] {
        return QDir(folderOf(proposedPath)).filePath(path.trimmed().replace('\\', '/'));
    };
    // The path is checked only for a text file. The other choices must not reach the check, which
    // is empty for prts, and calling an empty function throws.
    form.addOkBack([&] { return chosen == Destination::TextFile ? checkTextFile(typedPath()) : accept(); });
    if (!form.run())
        return std::nullopt;
    return Destination{static_cast<Destination::Kind>(chosen), typedPath()};
}

} // namespace

std::optional<Destination> prt(const Workspace& workspace, const QString& fileName,
                               const QString& proposedPath)
{
    return destinationDialog(fileName, proposedPath,
                             [&](const QString& path) { return checkOutputPath(workspace, path); });
}

std::optional<Destination> prts(const QString& fileName)
{
    return destinationDialog(fileName, {}, {});
}

} // namespace orvela
