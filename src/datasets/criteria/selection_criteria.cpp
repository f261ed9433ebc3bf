/*
 * Cuts a subset out of a data set by a criterion: the user picks an area, then a source file, and
 * the criterion text comes from the builder or from the register. The text is parsed over the
 * source's own fields before a name for the subset is asked for, and the subset is written before
 * its criterion can be recorded. Both menu commands take this one path and differ only in a flag.
 */
#include "datasets/criteria/selection_criteria.h"

#include "datasets/criteria/criteria_builder.h"
#include "datasets/criteria/criteria_register.h"
#include "datasets/criteria/criterion.h"
#include "datasets/criteria/subset.h"
#include "datasets/pickers.h"
#include "datasets/yield_kinds.h"
#include "platform/files/file_names.h"
#include "platform/forms/choice.h"

namespace orvela {
namespace {

enum class Area { Nothing, Blocks, Yield, Valuation };

/// The area dialog `sql`.
Area askArea()
{
    // Indexed by the answer of the dialog below, so both lists must keep the same order: answer 2,
    // the sortimentation, gives Blocks and answer 4 gives Valuation.
    static constexpr Area areas[] = {Area::Nothing, Area::Nothing, Area::Blocks, Area::Yield,
                                     Area::Valuation};
    return areas[choose("Vyberte oblast výběru dat",
                        {{"Ostatní", false},
                         {"Nic nevybírat, zpět do nabídky"},
                         {"Výpočet sortimentace surového dříví dle d1,3"},
                         {"Oceńování dle metody ČSH"},
                         {"Oceňování dle cenového předpisu a ZS (5.Z.)", true, true}},
                        1)];
}

/// The command `sql`: the criterion from the builder or the register cuts the subset, which the user names.
void sql(Workspace& workspace, bool fromRegister)
{
    const Area area = askArea();
    std::optional<DataSetFile> source;
    if (area == Area::Valuation)
        source = fil(workspace);
    else if (area == Area::Yield)
        source = filv(workspace);
    else if (area == Area::Blocks)
        source = fils(workspace);
    // Empty both when no area was chosen and when the picker gave no file.
    if (!source)
        return;

    Table records = sourceRecords(*source);
    QString text;
    if (fromRegister) {
        text = sqlinp(workspace);
    } else {
        const auto built =
            fild(workspace, source->name(), records.fields(), area == Area::Blocks ? sql_tabs() : sql_tab());
        if (!built)
            return;
        text = *built;
    }
    if (text.trimmed().isEmpty())
        return;
    // A text that doesn't parse throws here, before anything is written.
    const Criterion criterion = Criterion::parse(text, records.fields());

    if (!inf("Chcete vytvořit nový soubor dle výběrových kritérií ?"))
        return;
    const auto subset = fil_newq(workspace, *source);
    if (!subset)
        return;
    // The records are moved away, so nothing below may read them. A failure thrown here also skips
    // the offer to record the criterion.
    writeSubset(*source, std::move(records), criterion, *subset);
    if (inf("Chcete zapsat výběrové kritérium do registru podmínek ?"))
        recordCriterion(workspace, stemOf(subset->name()), text);
}

} // namespace

void newCriteria(Workspace& workspace)
{
    sql(workspace, false);
}

void savedCriteria(Workspace& workspace)
{
    sql(workspace, true);
}

} // namespace orvela
