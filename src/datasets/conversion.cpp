/*
 * Copies a data set through memory: the records and the header of the source are read first, the
 * forest records are then valued inside the copy, and saveDataSet writes the result to the target
 * at the end.
 */
#include "datasets/conversion.h"

#include "datasets/data_set.h"
#include "platform/files/file_names.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"

namespace orvela {

PlanHeader reportedHeader(const DataSetFile& file)
{
    if (fileExists(file.headerPath()))
        return readHeader(file.headerPath());
    tell("Soubor " + file.headerPath() + " s údaji LHP / LHC neexistuje. Údaje LHP / LHC zůstanou prázdné.",
         "Chybí soubor");
    return {};
}

void convertDataSet(const Workspace& workspace, const DataSetFile& source, const DataSetFile& target,
                    const std::function<void(Record&)>& valueForest)
{
    // The reading notice lives only inside this lambda, so it is gone before reportedHeader may
    // open its message about a missing header.
    Table records = [&] {
        const auto busy = busyReading(source);
        return recordsOf(source);
    }();
    const PlanHeader header = reportedHeader(source);
    const BusyNotice busy; // and the saving, which takes as long as the valuation
    DataSet copy(workspace, target, std::move(records), header);
    // Records marked deleted are valued like the others, and stay in the copy.
    const Records<Record> forest(copy.table);
    copy.table.rewrite([&] {
        forest.rewriteAll(
            copy.table, Records<Record>::Writing::Changes, [](Row) { return true; },
            [&](Record& record) {
                // False tells rewriteAll that the record hasn't changed, so under Writing::Changes
                // only the valued records go back.
                if (!record.isForest())
                    return false;
                valueForest(record);
                return true;
            });
    });
    saveDataSet(copy.file, copy.table, copy.header);
}

} // namespace orvela
