/*
 * Lets the user compare stated areas with the sums of species areas and read the resulting text
 * files. A data set is picked first, then a dialog settles the kind of check and the name of the
 * output file. A check writes its file into the folder of the data set, and the viewer then opens
 * in either case. Backing out of the first two steps ends the command with nothing written.
 */
#include "datasets/area_check/area_check.h"

#include "datasets/area_check/area_totals.h"
#include "datasets/area_check/source_pickers.h"
#include "datasets/pickers.h"
#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/notices.h"
#include "platform/forms/options.h"
#include "platform/forms/text_window.h"
#include "workspace/output_files.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QLabel>

namespace orvela {
namespace {

struct Request {
    std::optional<AreaUnit> unit; ///< none only views
    QString outfil;
};

/// The dialog `ktot`.
std::optional<Request> askRequest(const DataSetFile& file)
{
    // The values are the positions of the captions below, so both must keep the same order.
    enum { byParcels, byStands, viewing };
    int chosen = byParcels;
    // Reads `chosen` at each call: a data set with the stem LES is offered LES.PAR for parcels and
    // LES.POR for stands.
    const auto proposedName = [&] { return stemOf(file.name()) + (chosen == byStands ? ".POR" : ".PAR"); };
    QString outfil = proposedName();

    Form form("Kontrola výměr dle parcel - porostů");
    const QStringList captions{"Kontrola dle výměry parcel", "Kontrola dle výměry porostu",
                               "Prohlížení souborů kontrol"};
    // Another choice replaces the name, even one the user has typed, so that the ending fits the
    // kind of check.
    Options& options = form.make<Options>(captions, chosen).onChosen([&] { outfil = proposedName(); });
    Box& name = form.box(bound(outfil, 40)).named("outfil");
    QSizePolicy keepsRoom = name.sizePolicy();
    // A hidden box keeps its place, so the dialog doesn't jump when viewing is chosen.
    keepsRoom.setRetainSizeWhenHidden(true);
    name.setSizePolicy(keepsRoom);
    form.visibleWhen(name, [&] { return chosen != viewing; });

    form.add(form.box(shownText(file.name(), 40)));
    form.add(heading("Zvolte způsob kontroly výměr / prohlížení:"));
    form.add(options);
    form.add(name);
    // The name matters only if a file will be written; viewing passes without a check of it.
    form.addOkBack([&] { return chosen == viewing ? accept() : checkOutputName(outfil); });
    if (!form.run())
        return std::nullopt;
    if (chosen == viewing)
        return Request{};
    return Request{chosen == byParcels ? AreaUnit::Parcel : AreaUnit::StandGroup, outfil};
}

void viewChecks(const Workspace& workspace, bool afterCheck)
{
    // One mask covers both endings, par and por.
    const QString wild = "*.p?r";
    // After each file is closed the picker comes back, until the user leaves it without a choice.
    while (const auto path = afterCheck ? fil_zdrk(workspace, wild)
                                        : fil_zdr(workspace, wild, "Výběr souboru pro kontroly"))
        showTextFile("Kontrola výměr v souboru: " + QDir::toNativeSeparators(*path), *path, workspace.kont());
}

} // namespace

void checkAreas(Workspace& workspace)
{
    const auto file = fil(workspace);
    const auto request = file ? askRequest(*file) : std::nullopt;
    if (!request)
        return;
    if (request->unit) {
        // The notice lives to the end of this block, so it is gone before the file picker opens.
        const BusyNotice busy = wtx();
        ktot(Table::read(file->path(), file->kind().layout().tags), *request->unit,
             file->folder() + request->outfil);
    }
    viewChecks(workspace, request->unit.has_value());
}

} // namespace orvela
