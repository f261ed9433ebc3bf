#include "datasets/recomputation.h"

#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "platform/forms/notices.h"
#include "workspace/workspace.h"

namespace orvela {

void prep(DataSet& set, const Regulation& regulation, AgeMode ages, const GoOn& goOn)
{
    const Recomputation how{set.file.kind().method, ages, set.header.df()};
    set.table.rewrite([&] {
        for (int row = 0; row < set.table.count() && (!goOn || goOn(row)); ++row) {
            Record record = set.read(row);
            prep(record, regulation, how);
            set.write(row, record);
        }
    });
}

void lhc_prep(Workspace& workspace, const DataSetFile& file, AgeMode ages)
{
    // Whatever can refuse the command does so before the user types.
    const Regulation& regulation = workspace.regulation();
    DataSet set = open(workspace, file);

    flhc(file.headerPath(), ages == AgeMode::Entered ? Years::Locked : Years::Editable);
    set.header = readHeader(file.headerPath());

    Progress progress("Prosím strpení, přepočet ocenění v souboru:", file.name());
    prep(set, regulation, ages, [&, total = set.table.count()](int done) {
        progress.ind(total, done + 1);
        return !progress.stopRequested();
    });
    set.close();
}

DataSetFile makeSimplifiedCopy(const Workspace& workspace, const DataSetFile& source)
{
    const DataSetFile copy(workspace, simplifiedData, simplifiedData.prefix + '_' + source.name());
    saveDataSet(copy, recordsOf(source), readHeader(source.headerPath()));
    return copy;
}

void recomputeDataSet(Workspace& workspace, AgeMode ages)
{
    const auto file = fil(workspace);
    if (file && confirm("přepočet ocenění v souboru", *file))
        lhc_prep(workspace, *file, ages);
}

void recomputeSimplified(Workspace& workspace, AgeMode ages)
{
    auto file = fil(workspace);
    if (!file || !confirm("přepočet ocenění zjednodušeným způsobem v souboru", *file))
        return;
    if (&file->kind() != &simplifiedData) {
        workspace.regulation(); // a copy that can't be valued would keep the prices of the other method
        const auto busy = wtx();
        file = makeSimplifiedCopy(workspace, *file);
    }
    lhc_prep(workspace, *file, ages);
}

} // namespace orvela
