#include "datasets/recomputation.h"

#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "platform/forms/notices.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

Years yearsFor(AgeMode ages)
{
    return ages == AgeMode::Entered ? Years::Locked : Years::Editable;
}

Progress progressOf(const DataSet& set)
{
    return Progress("Prosím strpení, přepočet ocenění v souboru:", set.file.name());
}

GoOn untilStopped(Progress& progress, const DataSet& set)
{
    return [&progress, total = set.table.count()](int done) {
        progress.ind(total, done + 1);
        return !progress.stopRequested();
    };
}

/// The copy is valued in memory and saved once, so no failure leaves it with the prices of the other method.
void makeSimplifiedCopy(Workspace& workspace, const DataSetFile& source, AgeMode ages)
{
    const Regulation& regulation = workspace.regulation();
    std::optional<BusyNotice> busy(std::in_place);
    DataSet copy(workspace, {workspace, simplifiedData, simplifiedData.prefix + '_' + source.name()},
                 recordsOf(source), readHeader(source.headerPath()));
    busy.reset();

    copy.header = corrected(copy.header, yearsFor(ages));
    Progress progress = progressOf(copy);
    prep(copy, regulation, ages, untilStopped(progress, copy));
    saveDataSet(copy.file, copy.table, copy.header);
}

} // namespace

// The rows are valued on every core, since that needs only the table's bytes and the regulation, which
// nothing changes meanwhile, and stored in row order: so a pass that is stopped, or fails, does so at the
// same row, with the same message, as when each record was valued in turn.
void prep(DataSet& set, const Regulation& regulation, AgeMode ages, const GoOn& goOn)
{
    const Recomputation how{methodOf(set.file.kind()), ages, set.header.df()};
    const Records<Record> records(set.table);
    set.table.rewrite([&] {
        records.rewriteAll(
            set.table, Records<Record>::Writing::Changes, [](Row) { return true; },
            [&](Record& record) { prep(record, regulation, how); },
            [&](int row) { return !goOn || goOn(row); });
    });
}

void lhc_prep(Workspace& workspace, const DataSetFile& file, AgeMode ages)
{
    // Whatever can refuse the command does so before the user types.
    const Regulation& regulation = workspace.regulation();
    DataSet set = open(workspace, file);

    flhc(file.headerPath(), yearsFor(ages));
    set.header = readHeader(file.headerPath());
    Progress progress = progressOf(set);
    prep(set, regulation, ages, untilStopped(progress, set));
    set.close();
}

void recomputeDataSet(Workspace& workspace, AgeMode ages)
{
    const auto file = fil(workspace);
    if (file && confirm("přepočet ocenění v souboru", *file))
        lhc_prep(workspace, *file, ages);
}

void recomputeSimplified(Workspace& workspace, AgeMode ages)
{
    const auto file = fil(workspace);
    if (!file || !confirm("přepočet ocenění zjednodušeným způsobem v souboru", *file))
        return;
    if (&file->kind() == &simplifiedData)
        lhc_prep(workspace, *file, ages);
    else
        makeSimplifiedCopy(workspace, *file, ages);
}

} // namespace orvela
