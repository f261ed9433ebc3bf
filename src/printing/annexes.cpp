#include "printing/annexes.h"

#include "datasets/data_set.h"
#include "datasets/pickers.h"
#include "platform/files/file_names.h"
#include "printing/annex_names.h"
#include "workspace/workspace.h"

#include <span>

namespace orvela {
namespace {

struct Variant {
    Annex annex;
    PrintKind kind;
    const char* layout;
    const char* condition = "";
    const char* tag = nullptr; ///< in place of the kind's own
};

constexpr auto forest = "dr_p = 10";
constexpr auto nonForest = "dr_p <> 10";
constexpr Variant easements{Annex::Total, PrintKind::Easements, "orvela_cbx", "vb <> 0"};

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
};

constexpr Variant nonForestStandVariants[] = {
    {Annex::Land, PrintKind::ByParcel, "orvela_cpp", nonForest, "nelesni"},
    {Annex::Stands, PrintKind::ByParcel, "orvela_nlp", nonForest},
    easements,
};

std::span<const Variant> variantsFor(const DataSetFile& file)
{
    if (&file.kind() == &nonForestStands)
        return nonForestStandVariants;
    return variants;
}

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
    auto layout = readLayoutIfPresent(workspace.pthc, variant->layout);
    if (!layout)
        return std::nullopt;
    return Printout{std::move(*layout), set.table, variant->tag ? variant->tag : tagOf(kind),
                    variant->condition, namesFrom(annexNames(workspace, set, kind))};
}

void printAnnex(Workspace& workspace, Annex annex)
{
    const bool simplified = annex == Annex::SimplifiedStands;
    const auto file = simplified ? fil_j(workspace) : fil(workspace);
    if (!file)
        return;
    const DataSet set = openForReading(workspace, *file);

    const QString prefix = simplified ? "PrintFile_" : "P_";
    auto destination = prt(file->name(), workspace.path + prefix + stemOf(file->name()) + ".PRN");
    if (!destination)
        return;
    const auto kind = simplified ? jakj() : jak(kindsOffered(*file, annex));
    if (!kind)
        return;
    if (!simplified)
        destination->textFile += QString::number(static_cast<int>(*kind));

    if (const auto printout = annexOf(workspace, set, annex, *kind))
        send(workspace, *printout, *destination, file->path());
}

} // namespace orvela
