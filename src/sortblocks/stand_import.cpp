#include "sortblocks/stand_import.h"

#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "datasets/registers/owner_register.h"
#include "datasets/selection/selection.h"
#include "engine/block_record.h"
#include "engine/codes.h"
#include "engine/site_class.h"
#include "platform/basics/rounding.h"
#include "platform/files/file_names.h"
#include "platform/forms/notices.h"
#include "platform/tables/records.h"
#include "sortblocks/block_files.h"
#include "sortblocks/open_block.h"
#include "transfers/fst_import.h"
#include "transfers/imported_records.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace orvela {
namespace {

constexpr double squareMetresInHectare = 10000;

/// Where the stands go. The import works on `records` in memory and saves once, so a failure leaves the
/// block as it was.
struct TargetBlock {
    DataSetFile file;
    Table records;     ///< what the block holds before the import
    PlanHeader header; ///< of a new block
    QString owner;     ///< of the appended records
    bool existing = false;
    int firstNew = 0; ///< the row of the first appended record

    /// A new block is written with its plan; an existing one keeps its header as it is.
    void save() const
    {
        if (existing)
            records.saveAs(file.path());
        else
            saveDataSet(file, records, header);
    }
};

/// The block dialog, then for a new block the owner and the plan. A new name that exists is replaced only
/// when the import saves; one that doesn't is written at once, empty. None after "Zpět" or "Ne".
std::optional<TargetBlock> targetBlock(Workspace& workspace)
{
    const auto target = fil_imps(workspace);
    if (!target)
        return std::nullopt;
    if (target->existing) {
        Table records = opensrtForReading(workspace, target->file).table;
        QString owner = firstOwner(records);
        if (records.count() == 0)
            owner = majitele(workspace);
        const int count = records.count();
        return TargetBlock{target->file, std::move(records), {}, owner, true, count};
    }
    const bool replaces = fileExists(target->file.path());
    const auto owner = new_filis(workspace, target->file);
    if (!owner)
        return std::nullopt;
    TargetBlock block{target->file, emptyRecords(target->file.kind()), lhci(), *owner};
    if (!replaces)
        block.save();
    return block;
}

/// A code of letters only is an abbreviation, which becomes the code of its species when there is one.
std::string speciesOf(const QString& given, const SpeciesAbbreviations& abbreviations)
{
    const QString trimmed = given.trimmed();
    const bool letters =
        !trimmed.isEmpty() && std::ranges::all_of(trimmed, [](QChar c) { return c.isLetter(); });
    if (letters) {
        if (const Species* species = abbreviations.find(trimmed))
            return species->s55;
    }
    return given.toStdString();
}

int whole(Row row, const char* field)
{
    return static_cast<int>(std::lround(row.number(field)));
}

BlockRecord standRecord(Row row, ImportVolume volume, const QString& owner,
                        const SpeciesAbbreviations& abbreviations)
{
    BlockRecord record;
    record.x40 = QString("%1").arg(row.number("odd"), 3).toStdString();
    record.x41 = (row.text("dil") + row.text("por")).toStdString();
    record.y39 = row.text("psk").trimmed().toStdString();
    record.x411 = row.text("etaz").toStdString();
    record.obm = whole(row, "obmyti");
    record.p18 = record.veku = whole(row, "vek");
    record.p17 = std::round(row.number("etaz_pp") * squareMetresInHectare); // the field holds whole m2
    record.p22 = row.number("zakm");
    record.zast = row.number("zast");
    record.p28 = whole(row, "bon_a");
    record.s55 = speciesOf(row.text("dr_zkr"), abbreviations);
    record.p25 = record.p17 * record.zast / 100;
    record.dr_p = forestLand;
    record.ico = owner.toStdString();
    // The volume sortimented is the one that the record shows.
    for (const auto member : {&BlockRecord::dr_to, &BlockRecord::dr_tv, &BlockRecord::dr_zas_cel}) {
        const RecordField<BlockRecord>& field = fieldOf(member);
        record.*member = rounded(row.number(QString::fromUtf8(field.name)), field.decimals);
    }
    const QString diameter = row.text("tloustka").trimmed();
    record.tloustka = QString(diameter).replace(',', '.').toDouble();
    record.vyc = diameter.toStdString();
    record.bos = whole(row, "bon_r");
    record.m_z = row.text("m_z_zasoby").trimmed().toStdString();
    record.celk = volumeOf(record, volume);
    record.tv = true;
    record.te = false;
    return record;
}

/// Appends a record for each row with a volume to sortiment, and lets the user choose which of them stay.
/// Returns the rows of those that held a number too wide for its field, which stay unsortimented.
std::vector<int> imp_jiss(Workspace& workspace, TargetBlock& block, const Table& converted,
                          ImportVolume volume)
{
    const SpeciesAbbreviations abbreviations(workspace.regulation());
    const Records<BlockRecord> records(block.records);
    std::vector<int> damaged;
    {
        Progress progress("Import a výpočet sortimentace v souboru: ", "ISLH");
        block.records.rewrite([&] {
            for (int row = 0; row < converted.count(); ++row) {
                progress.ind(converted.count(), row + 1);
                BlockRecord record = standRecord(converted[row], volume, block.owner, abbreviations);
                if (record.celk == 0)
                    continue;
                if (dropTooWide(record))
                    damaged.push_back(block.records.count());
                records.append(block.records, record);
            }
        });
    }

    const SelectionMode mode = sepsrt();
    sep_imp(workspace, block.records, mode, block.firstNew);
    return dropUnselected(block.records, block.firstNew, damaged);
}

/// The completion of an appended record: share, age, owner, recoded species, site class and quality.
void complete(BlockRecord& record, const QString& owner, const Regulation& regulation,
              const Qualities& qualities)
{
    record.zast = record.p17 > 0 ? record.p25 / record.p17 * 100 : 0;
    record.veku = record.p18; // the age of the plan is taken as the present one
    record.ico = owner.toStdString();
    const std::string code = speciesCode(record.s55);
    if (code == "35" || code == "98" || code == "96") {
        record.s55 = "96";
    } else if (code == "33" || code == "39" || code == "75") {
        record.bos = 9;
        record.p28 = 0;
    } else if (code == "91" || code == "97") {
        record.bos = 5;
        record.p28 = 0;
    }
    if (record.p28 > 0 && record.p28 < 10) {
        record.bos = record.p28;
        record.p28 = 0;
    }
    if (record.p28 > 9 && regulation.groupOf(record.s55) != group::none)
        record.bos = bs(regulation, record.s55, record.veku, record.p28);
    applyQuality(record, regulation, qualities);
}

/// Completes and sortiments the appended records.
void pre_tsts(Workspace& workspace, TargetBlock& block, const BlockModels& models,
              const std::vector<int>& damaged)
{
    const Qualities qualities = kval();
    const Regulation& regulation = workspace.regulation();
    SortimentationModels view = models.view();
    const ModelIndex index(view);
    view.index = &index;
    const Records<BlockRecord> records(block.records);
    Progress progress("Import a výpočet ocenění v souboru: ", block.file.name());
    block.records.rewrite([&] {
        for (int row = block.firstNew; row < block.records.count(); ++row) {
            progress.ind(block.records.count(), row + 1);
            BlockRecord record = records.read(block.records[row]);
            if (std::ranges::find(damaged, row) == damaged.end()) {
                BlockRecord completed = record;
                complete(completed, block.owner, regulation, qualities);
                vypsrt(completed, view, regulation);
                if (!dropTooWide(completed)) {
                    records.write(block.records, row, completed);
                    continue;
                }
            }
            record.tv = false;
            records.write(block.records, row, record);
        }
    });
}

} // namespace

void importStandsIntoBlock(Workspace& workspace, ImportVolume volume)
{
    // Without the active tables nothing could be sortimented, so nothing is made.
    const BlockModels models = sortimentingModels(workspace);
    auto block = targetBlock(workspace);
    if (!block)
        return;
    const auto converted = convertedStands(workspace);
    if (!converted)
        return;
    const auto damaged = imp_jiss(workspace, *block, *converted, volume);
    pre_tsts(workspace, *block, models, damaged);
    block->save();
}

} // namespace orvela
