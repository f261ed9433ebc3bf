#include "engine/block_record.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/records.h"
#include "records/layouts.h"
#include "samples.h"
#include "sortblocks/open_block.h"
#include "target.h"
#include "workspace/workspace.h"

// The input is a table of the sortimentation folder, taken in turn as the active share table, as the active
// price list and as the names of the assortments, beside the delivered others. The records of a block are
// sortimented by them, from their volumes and from the growth tables, and stored.

namespace orvela {
namespace {

/// Of the share groups and their qualities, with diameter classes that the delivered tables have and some
/// that they lack.
std::vector<BlockRecord> blockRecords()
{
    std::vector<BlockRecord> records;
    const char* const species[] = {" 1", "21", "45", "61", "99", "  "};
    for (int quality = 0; quality <= 9; quality += 3) {
        for (const char* s55 : species) {
            records.push_back({.dr_p = 10,
                               .ico = "12345678",
                               .s55 = s55,
                               .p18 = 90,
                               .p22 = 9,
                               .p28 = 28,
                               .p17 = 20000,
                               .p25 = 8000,
                               .p21_p21ch = "3K",
                               .bos = 2,
                               .veku = 95,
                               .zast = 40,
                               .kval = quality,
                               .vyc = quality == 3 ? "8" : "32",
                               .celk = 120.5,
                               .tv = true});
        }
    }
    records.back().vyc = "0";
    return records;
}

/// The delivered share table keeps only the diameter classes of those records, so that a run reads less of
/// what is sound.
Workspace& soundWorkspace()
{
    static Workspace workspace(scratchInstallation());
    static const bool isShort = [] {
        const QString path = workspace.pthsr + workspace.filpod;
        const Table whole = Table::read(path);
        Rows rows;
        for (int row = 0; row < whole.count(); ++row) {
            const QString diameter = whole[row].text("n1").trimmed();
            if (diameter == "8" || diameter == "32")
                rows.push_back(row);
        }
        whole.copyRows(rows).saveAs(path);
        return !rows.empty();
    }();
    require(isShort, "the share table has rows of those diameter classes");
    return workspace;
}

void sortiment(Workspace& workspace)
{
    const BlockModels models = activeModels(workspace);
    static const std::vector<BlockRecord> records = blockRecords();
    Table block(orvela_srt().fields, orvela_srt().tags);
    const Records<BlockRecord> rows(block);
    for (const bool growthTables : {false, true}) {
        for (BlockRecord record : records) {
            vypsrt(record, models.view(), workspace.regulation(), growthTables);
            attempt([&] { rows.append(block, record); });
        }
    }
}

} // namespace

void feed(const QByteArray& bytes)
{
    Workspace& sound = soundWorkspace();
    const QString folder = sound.pthsr;
    const QString shares = sound.filpod;
    const QString prices = sound.filsort;
    static const QByteArray names = readFile(folder + "sortim.dbf");

    const QString input = folder + "X_input.dbf";
    saveFile(input, bytes);
    removeFile(indexPathOf(input));
    sound.filpod = fileNameOf(input);
    attempt([&] { sortiment(sound); });
    sound.filpod = shares;
    sound.filsort = fileNameOf(input);
    attempt([&] { sortiment(sound); });
    sound.filsort = prices;

    saveFile(folder + "sortim.dbf", bytes);
    attempt([&] { sortiment(sound); });
    saveFile(folder + "sortim.dbf", names);
}

} // namespace orvela
