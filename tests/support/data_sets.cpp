/*
 * Builds input for tests and reads back what the program saved. A test fills records, often
 * starting from the ready-made forest record, and writes them as a data set whose kind follows
 * from its name. The returned DataSetFile holds the paths by which the records are read again
 * later, straight from disk, so a test sees what was saved and not what is in memory.
 */
#include "support/data_sets.h"

#include "datasets/yield_kinds.h"
#include "platform/files/safe_save.h"
#include "platform/tables/records.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

// The first kind in the list whose prefix begins the name wins, so of two prefixes where one
// begins the other, the longer must stand first. A name that fits none counts as ownData.
const DataSetKind& kindOf(const QString& name)
{
    for (const DataSetKind* kind : {&importedData, &nonForestStands, &simplifiedData, &yieldOwn,
                                    &yieldImported, &yieldTimeWindow, &yieldTimeWindowImport})
        if (name.startsWith(kind->prefix))
            return *kind;
    return ownData;
}

} // namespace

Record forestRecord()
{
    Record record;
    record.obec = "Křtiny";
    record.ckat = "676730";
    record.katastr = "Křtiny";
    record.lv = "12";
    record.parcela = "101";
    record.kn = "KN";
    record.dr_p = forestLand;
    record.ico = "12345678";
    record.x40 = "1";
    record.x41 = "A";
    record.y39 = "8";
    record.x411 = "1";
    record.s55 = " 1";
    record.p18 = record.veku = 80;
    record.p22 = 10;
    record.p28 = 28;
    record.bos = 3;
    // 10000 square metres are the one hectare of the stand.
    record.parc_m2 = record.p17 = record.p25 = 10000;
    record.zast = 100;
    record.p21_p21ch = "3K";
    record.obm = 100;
    record.hs = 431;
    record.kopr = record.ki = record.xx = record.k34 = 1;
    record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 = true;
    return record;
}

DataSetFile writeDataSet(const Workspace& workspace, const QString& name, const std::vector<Record>& records,
                         const PlanHeader& header)
{
    const DataSetFile file(workspace, kindOf(name), name);
    Table table(orvela_def().fields, orvela_def().tags);
    const Records<Record> access(table);
    for (const Record& record : records)
        access.append(table, record);
    // The folder must be there before the table and the header are saved into it.
    makeFolder(file.folder());
    table.saveAs(file.path());
    saveHeader(file.headerPath(), header);
    return file;
}

// R decides which fields are read from each row, so one loop serves both kinds of record.
template <class R>
std::vector<R> allRecords(const QString& path)
{
    const Table table = Table::read(path);
    const Records<R> access(table);
    std::vector<R> records;
    for (int row = 0; row < table.count(); ++row)
        records.push_back(access.read(table[row]));
    return records;
}

std::vector<Record> readRecords(const DataSetFile& file)
{
    return allRecords<Record>(file.path());
}

std::vector<BlockRecord> readBlock(const Workspace& workspace, const QString& name)
{
    // The name is joined on directly, so the workspace path must bring its closing separator.
    return allRecords<BlockRecord>(workspace.path + name);
}

void addOwner(const Workspace& workspace, const Owner& owner)
{
    Table table = Table::open(workspace.pthc + "majitele.dbf");
    Records<Owner>(table).append(table, owner);
    table.close();
}

} // namespace orvela
