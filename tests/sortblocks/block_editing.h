#pragma once

#include "datasets/data_set.h"
#include "engine/block_record.h"
#include "platform/tables/records.h"
#include "support/program.h"
#include "valuation/editing.h"

namespace orvela {

/// 200 m3 of spruce of quality 3 and 29 cm, not yet sortimented.
inline BlockRecord spruceBlockRecord()
{
    BlockRecord record;
    record.dr_p = 10;
    record.x40 = "1";
    record.x41 = "a";
    record.y39 = "1";
    record.s55 = " 1";
    record.p17 = 10000;
    record.p25 = 10000;
    record.zast = 100;
    record.p22 = 10;
    record.veku = 80;
    record.bos = 2;
    record.kval = 3;
    record.vyc = "29";
    record.celk = 200;
    record.ts = record.tv = true;
    return record;
}

/// Works one block in the block editor, opened through the menu, with the delivered share table and price
/// list.
class BlockEditing : public Program {
protected:
    void given(const std::vector<BlockRecord>& records, const PlanHeader& header = {})
    {
        file.emplace(*workspace, ownBlocks, "S_LES.dbf");
        Table table = emptyRecords(ownBlocks);
        const Records<BlockRecord> writer(table);
        for (const BlockRecord& record : records)
            writer.append(table, record);
        saveDataSet(*file, table, header);
    }

    /// The script starts on the list page; "Konec" follows it.
    void edit(const Script& script)
    {
        menu("4.S.1", [&](User& user) {
            user.sees("Otevírání souboru sortimentačního bloku");
            user.press("Down Enter");
            user.sees("Výpočet sortimentace dříví");
            script(user);
            user.press("Alt+K");
        });
    }

    /// Every record as the file holds it now, those marked deleted included.
    std::vector<BlockRecord> stored() const
    {
        const Table table = Table::read(file->path());
        const Records<BlockRecord> records(table);
        std::vector<BlockRecord> all;
        for (int row = 0; row < table.count(); ++row)
            all.push_back(records.read(table[row]));
        return all;
    }

    std::optional<DataSetFile> file;
};

} // namespace orvela
