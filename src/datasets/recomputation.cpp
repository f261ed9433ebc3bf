#include "datasets/recomputation.h"

#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "platform/basics/parallel.h"
#include "platform/forms/notices.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

/// A thread's share of the rows that are valued at once: some hundred kilobytes of drafts.
constexpr int rowsAPiece = 1024;

/// The first row of its piece that could not be valued, and why.
struct FailedRow {
    int row;
    std::exception_ptr cause;
};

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

// The rows are read, valued and made into drafts on every core, some thousands at a time, since that needs
// only the table's bytes and the regulation, which nothing changes meanwhile. The drafts are then stored in
// row order on this thread, which alone changes the table: so a pass that is stopped, or fails, does so at
// the same row, with the same message, as when each record was valued in turn.
void prep(DataSet& set, const Regulation& regulation, AgeMode ages, const GoOn& goOn)
{
    const Recomputation how{methodOf(set.file.kind()), ages, set.header.df()};
    const Records<Record> records(set.table);
    const auto value = [&](Record& record) { prep(record, regulation, how); };
    const int count = set.table.count();
    const int batch = rowsAPiece * threadCount();
    std::vector<RecordDraft> drafts(std::min(count, batch));

    set.table.rewrite([&] {
        for (int first = 0; first < count; first += batch) {
            const int end = std::min(count, first + batch);
            std::optional<FailedRow> failed;
            try {
                inPieces(end - first, rowsAPiece, [&](int begin, int pieceEnd) {
                    for (int row = first + begin; row < first + pieceEnd; ++row) {
                        try {
                            records.draftChange(set.table, row, value, drafts[row - first]);
                        } catch (...) {
                            throw FailedRow{row, std::current_exception()};
                        }
                    }
                });
            } catch (const FailedRow& failure) { // of the first piece that failed, hence of the first row
                failed = failure;
            }
            for (int row = first; row < end; ++row) {
                if (goOn && !goOn(row))
                    return;
                if (failed && failed->row == row)
                    std::rethrow_exception(failed->cause);
                drafts[row - first].store(set.table, row);
            }
        }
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
