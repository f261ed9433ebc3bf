#include "printing/destination.h"

#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/options.h"

#include <QDir>
#include <QRadioButton>

namespace orvela {
namespace {

/// A longer proposal stays whole: cut, it would name another file.
constexpr int typedPathLength = 40;

std::optional<Destination> destinationDialog(const QString& fileName, const QString& proposedPath,
                                             bool offersTextFile)
{
    const QString proposed = QDir::toNativeSeparators(proposedPath);
    int chosen = Destination::Preview;
    QString path = proposed;

    Form form("Směrování tisku (do souboru / na tiskárnu)");
    auto& options = form.make<Options>(
        QStringList{"Výstup do textového souboru &ASCII (*.PRN)", "Výstup na &tiskárnu (přímý tisk)",
                    "Výstup na o&brazovku (náhled přílohy)", "Výstup do souboru MS &Word (*.DOC)"},
        chosen);
    options.onChosen([&] { path = proposed; });
    options.option(Destination::TextFile).setEnabled(offersTextFile);
    Box& name = form.box(bound(path, typedPathLength)).named("outfil").wide(56);
    QSizePolicy keepsItsRoom = name.sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    name.setSizePolicy(keepsItsRoom);
    form.visibleWhen(name, [&] { return chosen == Destination::TextFile; });

    form.add(across({"Zvolte způsob tiskového výstupu ", form.box(shownText(fileName, 36)).named("rfil")}));
    form.add(options);
    form.add(name);
    form.addOkBack();
    if (!form.run())
        return std::nullopt;
    return Destination{static_cast<Destination::Kind>(chosen),
                       QDir(folderOf(proposedPath)).filePath(path.trimmed().replace('\\', '/'))};
}

} // namespace

std::optional<Destination> prt(const QString& fileName, const QString& proposedPath)
{
    return destinationDialog(fileName, proposedPath, true);
}

std::optional<Destination> prts(const QString& fileName)
{
    return destinationDialog(fileName, {}, false);
}

} // namespace orvela
