/*
 * Finds the layout, the record filter and the order tag of an annex in a table of variants, and
 * makes a printout of them. The command collects the file, the destination and the kind from
 * dialogs, then passes through annexOf to send. Both the kinds offered in the dialog and the later
 * search read the same tables, so a new kind of annex needs one new row there. The open data set
 * stays in the command until send returns, because the printout relies on it.
 */
#include "printing/annexes.h"

#include "datasets/data_set.h"
#include "datasets/pickers.h"
#include "datasets/yield_commands.h"
#include "datasets/yield_names.h"
#include "platform/files/file_names.h"
#include "printing/annex_names.h"
#include "workspace/workspace.h"

#include <span>

namespace orvela {
namespace {

// One row of the tables below. Annex and kind together are the key, and the first row that fits is
// taken, so a second row with the same pair would never be reached.
struct Variant {
    Annex annex;
    PrintKind kind;
    const char* layout;
    const char* condition = "";
    const char* tag = nullptr; ///< in place of the kind's own
};

// Conditions are kept as text and become filters only when the report is built, against the fields
// of the table at hand.
constexpr auto forest = "dr_p = 10";
constexpr auto nonForest = "dr_p <> 10";
// Stands in both tables, so that easements print alike for either kind of file.
constexpr Variant easements{Annex::Total, PrintKind::Easements, "orvela_cbx", "vb <> 0"};

// Both simplified rows share a layout and differ only in the order that the kind's tag gives. The
// yield land rows reuse the layouts of the land annex, narrowed to forest records.
constexpr Variant variants[] = {
    {Annex::Land, PrintKind::ByLandKind, "orvela_cpx"},
    {Annex::Land, PrintKind::ByParcel, "orvela_cpy"},
    {Annex::Land, PrintKind::ByStand, "orvela_clx"},
    {Annex::Stands, PrintKind::ByLandKind, "orvela_pdx", forest},
    {Annex::Stands, PrintKind::ByParcel, "orvela_pdy", forest},
    {Annex::Stands, PrintKind::ByStand, "orvela_slx", forest},
    {Annex::Total, PrintKind::ByLandKind, "orvela_xdx"},
    {Annex::Total, PrintKind::ByParcel, "orvela_xdy"},
    {Annex::Total, PrintKind::ByStand, "orvela_xlx"},
    easements,
    {Annex::SimplifiedStands, PrintKind::ByParcel, "orvela_cpj", forest},
    {Annex::SimplifiedStands, PrintKind::ByStand, "orvela_cpj", forest},
    {Annex::YieldLand, PrintKind::ByLandKind, "orvela_cpx", forest},
    {Annex::YieldLand, PrintKind::ByParcel, "orvela_cpy", forest},
    {Annex::YieldLand, PrintKind::ByStand, "orvela_clx", forest},
    {Annex::YieldStands, PrintKind::ByLandKind, "orvela_pvx", forest},
    {Annex::YieldStands, PrintKind::ByParcel, "orvela_pvy", forest},
    {Annex::YieldStands, PrintKind::ByStand, "orvela_svx", forest},
    {Annex::YieldTotal, PrintKind::ByLandKind, "orvela_xvx", forest},
    {Annex::YieldTotal, PrintKind::ByParcel, "orvela_xvy", forest},
    {Annex::YieldTotal, PrintKind::ByStand, "orvela_xwx", forest},
    {Annex::YieldTotal, PrintKind::Easements, "orvela_cbx", "dr_p = 10 .AND. vb <> 0"},
};

// Decides which picker and folder the command uses and whether the model parameters are read from
// the file's name.
bool isYieldAnnex(Annex annex)
{
    return annex == Annex::YieldLand || annex == Annex::YieldStands || annex == Annex::YieldTotal;
}

// Such a file has only these three printouts. Its land annex is ordered by its own tag in place of
// "tejk", which the kind would give.
constexpr Variant nonForestStandVariants[] = {
    {Annex::Land, PrintKind::ByParcel, "orvela_cpp", nonForest, "nelesni"},
    {Annex::Stands, PrintKind::ByParcel, "orvela_nlp", nonForest},
    easements,
};

// Kinds of file are told apart by address, as each is a single object. The span points to
// constants of this file, so it may be kept freely.
std::span<const Variant> variantsFor(const DataSetFile& file)
{
    if (&file.kind() == &nonForestStands)
        return nonForestStandVariants;
    return variants;
}

// Empty when the file has no such annex; the kind dialog then leaves only "Netiskni nic" enabled.
std::vector<PrintKind> kindsOffered(const DataSetFile& file, Annex annex)
{
    std::vector<PrintKind> kinds;
    for (const Variant& variant : variantsFor(file)) {
        if (variant.annex == annex)
            kinds.push_back(variant.kind);
    }
    return kinds;
}

} // namespace

std::optional<Printout> annexOf(Workspace& workspace, const DataSet& set, Annex annex, PrintKind kind)
{
    const auto offered = variantsFor(set.file);
    const auto variant = std::ranges::find_if(
        offered, [&](const Variant& each) { return each.annex == annex && each.kind == kind; });
    if (variant == offered.end())
        return std::nullopt;
    // Layouts are looked for in the same folder as the code lists.
    auto layout = readLayoutIfPresent(workspace.pthc, variant->layout);
    if (!layout)
        return std::nullopt;
    NameList names = annexNames(workspace, set, kind);
    // The land annex is shared, so every annex has the names; only a yield data set fills them.
    const ModelParameters model =
        isYieldAnnex(annex) ? modelParametersOf(set.file.name()) : ModelParameters{};
    names["prcd"] = constant(model.prcd);
    names["ncrok"] = constant(model.ncrok);
    return Printout{std::move(*layout), set.table, variant->tag ? variant->tag : tagOf(kind),
                    variant->condition, namesFrom(std::move(names))};
}

// Leaving a dialog without a choice ends the command at that point with nothing printed.
void printAnnex(Workspace& workspace, Annex annex)
{
    const bool simplified = annex == Annex::SimplifiedStands;
    const bool yield = isYieldAnnex(annex);
    const auto file = yield ? filv(workspace) : simplified ? fil_j(workspace) : fil(workspace);
    if (!file)
        return;
    const DataSet set = yield ? openvForReading(workspace, *file) : openForReading(workspace, *file);

    // The files of a yield data set are proposed where imports look first.
    const QString folder = yield ? workspace.pth : workspace.path;
    const QString prefix = simplified ? "PrintFile_" : "P_";
    auto destination = prt(workspace, file->name(), folder + prefix + stemOf(file->name()) + ".PRN");
    if (!destination)
        return;
    const auto kind = simplified ? jakj() : jak(kindsOffered(*file, annex));
    if (!kind)
        return;
    // The destination was chosen before the kind was known, so the number is added only now:
    // "P_x.PRN" printed by parcel becomes "P_x.PRN2". Each kind thus gets its own file. Simplified
    // annexes keep the plain name.
    if (!simplified)
        destination->textFile += QString::number(static_cast<int>(*kind));

    // Since the dialogs offer kinds from the table, a missing layout is the usual reason for no
    // printout; the command then ends without a message.
    if (const auto printout = annexOf(workspace, set, annex, *kind))
        send(workspace, *printout, *destination, file->path());
}

} // namespace orvela
