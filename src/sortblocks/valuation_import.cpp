/*
 * Turns the forest records of a valuation data set into an imported block named after the source
 * and the chosen volume, and holds the volume and quality rules that the stand import shares. The
 * records are first prepared in memory with flags, diameter class, preset quality and volume. If
 * the user chooses a way of selecting, unwanted records are dropped, the quality dialog is shown
 * and the rest are sortimented. The block is written once, at the end, so leaving or failing
 * earlier keeps an existing block as it was.
 */
#include "sortblocks/valuation_import.h"

#include "datasets/data_set.h"
#include "datasets/pickers.h"
#include "datasets/selection/selection.h"
#include "engine/block_record.h"
#include "platform/basics/rounding.h"
#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"
#include "records/code_lists.h"
#include "sortblocks/open_block.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

const char* suffixOf(ImportVolume volume)
{
    // The order follows `ImportVolume`, which starts at 1, hence the minus one: Thinning is 4 and
    // takes `suffixes[3]`, "_TV". A new enumerator needs its suffix at the matching place, or the
    // index runs past the array.
    constexpr const char* suffixes[] = {"_PZ", "_TE", "_TO", "_TV", "_RT"};
    return suffixes[static_cast<int>(volume) - 1];
}

bool mayReplace(const DataSetFile& file)
{
    return !fileExists(file.path()) || ask("Soubor " + file.name() + " již existuje, přepsat Ano / Ne?",
                                           "Požadavek na potvrzení operace", Answer::No, Icon::Exclamation);
}

/// The forest records of the data set, in a table of an imported block.
Table forestRecordsOf(const DataSetFile& file)
{
    const Table valued = recordsOf(file); // of the kind's layout, which has the land kind
    Table records = emptyRecords(importedBlocks);
    // Rows marked deleted and rows whose land kind isn't 10 stay behind, so the result can be
    // empty.
    records.appendFrom(valued, [landKind = valued.fieldIndex("dr_p")](Row row) {
        return !row.isDeleted() && row.number(landKind) == 10;
    });
    return records;
}

/// Applies `change` to every record of the table, with the progress window, in one save.
template <class Change>
void forEachRecord(Table& table, const QString& heading, Change change)
{
    const Records<BlockRecord> records(table);
    Progress progress(heading, "ISLH");
    table.rewrite([&] {
        records.rewriteAll(
            table, Records<BlockRecord>::Writing::Whole, [](Row row) { return !row.isDeleted(); }, change,
            [&](int row) {
                progress.ind(table.count(), row + 1);
                return true;
            });
    });
}

} // namespace

double volumeOf(const BlockRecord& record, ImportVolume volume)
{
    switch (volume) {
    case ImportVolume::GrowingStock:
        return record.dr_zas_cel;
    case ImportVolume::FellingBudget:
        // The budget is both fellings together: `dr_to` 120 and `dr_tv` 30 give 150.
        return record.dr_to + record.dr_tv;
    case ImportVolume::RegenerationFelling:
        return record.dr_to;
    case ImportVolume::Thinning:
        return record.dr_tv;
    case ImportVolume::GrowthTables:
        return record.objem;
    }
    // Reached only by a value outside the enumeration. Callers read 0 as a record with nothing to
    // sortiment.
    return 0;
}

Qualities presetQualities()
{
    // The braces zero the whole array, so the unused index 0 stays 0 while the loop fills the
    // groups.
    Qualities qualities{};
    for (int group = group::SM; group <= group::TP; ++group)
        qualities[group] = isConiferous(group) ? 3 : 2;
    return qualities;
}

Qualities kval(const Qualities& preset)
{
    // The caption names acacia before birch, although birch is group 9 and acacia 10: each box sets the
    // group that its caption names.
    static constexpr std::pair<const char*, int> boxes[] = {
        {"SMRK", group::SM},   {"JEDLE", group::JD}, {"BOROVICE", group::BO}, {"DOUGLASKA", group::DG},
        {"MODŘÍN", group::MD}, {"DUB", group::DB},   {"BUK", group::BK},      {"JASAN", group::JS},
        {"AKÁT", group::AK},   {"BŘÍZA", group::BR}, {"OLŠE", group::OL},     {"OSIKA", group::OS},
        {"TOPOL", group::TP}};
    // The boxes are bound to the elements of this local copy, so it has to exist before the form
    // and outlast `run()`.
    Qualities qualities = preset;
    Form form("Stanovení kvality");
    Items columns;
    for (const auto& [caption, group] : boxes)
        columns.push_back(down({label(caption), form.box(bound(qualities[group], 1)).named(caption)}));
    form.add(across(columns));
    form.addOkBack();
    // Leaving by Back drops whatever was typed and returns the 3 and 2 of `presetQualities()`.
    return form.run() ? qualities : presetQualities();
}

void applyQuality(BlockRecord& record, const Regulation& regulation, const Qualities& qualities)
{
    // A species outside the thirteen groups keeps the quality it had. The range test also keeps
    // the index inside the array.
    const int group = regulation.groupOf(record.s55);
    if (group >= group::SM && group <= group::TP)
        record.kval = qualities[group];
}

void imp_cen(BlockRecord& record, ImportVolume volume, const Regulation& regulation,
             const Qualities& qualities)
{
    const bool byGrowthTables = volume == ImportVolume::GrowthTables;
    // The flags start set and are taken back below, so the order counts: the growth tables come
    // last because they override what the earlier tests decided.
    record.tv = record.ts = true;
    record.te = false;
    record.vyc = std::to_string(wholeNumber(byGrowthTables ? record.d1_3 : record.tloustka));
    applyQuality(record, regulation, qualities);
    record.celk = volumeOf(record, volume);
    if (record.celk == 0)
        record.tv = false;
    // The thickness decides here even for growth tables, whose `vyc` comes from `d1_3`.
    if (record.tloustka < 10)
        record.ts = false;
    // Growth tables swap `tv` for `te`. With `objem` 0 the volume is 0 and all three flags end
    // false; a diameter class of "0" clears them as well, whatever the volume.
    if (byGrowthTables) {
        record.tv = false;
        record.te = true;
        record.m_z = "9";
        if (record.celk == 0)
            record.te = record.ts = false;
        if (record.vyc == "0")
            record.ts = record.tv = record.te = false;
    }
}

void importFromValuation(Workspace& workspace, ImportVolume volume)
{
    const auto source = fil(workspace);
    if (!source)
        return;
    // Cuts at the first dot: "A1.dbf" gives "A1", and a thinning import then appends "_TV".
    const QString stem = source->name().section('.', 0, 0);
    const DataSetFile block(workspace, importedBlocks,
                            importedBlocks.prefix + stem + suffixOf(volume) + ".dbf");
    // Without the active tables nothing could be sortimented, so nothing is made.
    const BlockModels models = sortimentingModels(workspace);
    const Regulation& regulation = workspace.regulation();
    // Tested before the question about replacing, so nobody confirms an import that can't run.
    if (volume == ImportVolume::GrowthTables && regulation.polyrt.empty())
        throw FileFailure(workspace.pthsr + growthTablesFile, "nebyl nalezen nebo je prázdný");
    if (!mayReplace(block))
        return;

    Table records = forestRecordsOf(*source);
    const PlanHeader header = readHeader(source->headerPath());
    forEachRecord(records, "Transformace na druh těžby: ", [&](BlockRecord& record) {
        imp_cen(record, volume, regulation, presetQualities());
    });

    // With None the selection and the sortimentation are skipped, but the prepared records are
    // still saved below.
    const SelectionMode mode = sepsrt();
    if (mode != SelectionMode::None) {
        sep_imp(workspace, records, mode, 0);
        const int ind = records.fieldIndex("ind");
        // The row numbers are gathered before anything is removed, and `pack` runs once after the
        // marking. Packing inside the loop would shift them: with rows 2 and 5 to drop, removing 2
        // first would move the other to 4.
        Rows dropped;
        for (int row = 0; row < records.count(); ++row)
            if (records[row].text(ind) == "*")
                dropped.push_back(row);
        if (!dropped.empty()) {
            records.rewrite([&] {
                for (const int row : dropped)
                    records.setDeleted(row, true);
                records.pack();
            });
        }
        const Qualities qualities = kval();
        // One index serves all the records. The view keeps only a pointer to it, so `index` must
        // live until the loop has ended.
        SortimentationModels view = models.view();
        const ModelIndex index(view);
        view.index = &index;
        forEachRecord(records, "Import a výpočet sortimentace v souboru: ", [&](BlockRecord& record) {
            // The quality from the dialog replaces the preset one, and must be in the record
            // before `vypsrt` runs. Setting `tv` also overrides the false that `imp_cen` gives for
            // growth tables or a zero volume.
            applyQuality(record, regulation, qualities);
            record.tv = true;
            vypsrt(record, view, regulation, volume == ImportVolume::GrowthTables);
        });
    }
    saveDataSet(block, records, header);
    // Back without the transfer leaves the block prepared and ends without a word.
    if (mode != SelectionMode::None)
        wt();
}

} // namespace orvela
