/*
 * Runs long commands by handing `throughWindows` the command and a list of replies for the windows
 * that it opens, in their order. The list has to match the windows that really come up, so the
 * questions that depend on files on the disk are worked out inside the timed step, anew for each
 * run. Times go to `trial.time`, under one variant or, for the stands' annex, under three.
 * `recomputeBlockOf` needs the block that `blockFromDataSet` leaves, while `yieldToValuation`
 * makes its own source if none is there.
 */
#include "commands.h"

#include "datasets/criteria/criteria_register.h"
#include "datasets/criteria/selection_criteria.h"
#include "datasets/data_set.h"
#include "datasets/yield_commands.h"
#include "datasets/yield_kinds.h"
#include "datasets/yield_names.h"
#include "platform/files/file_names.h"
#include "printing/annexes.h"
#include "sortblocks/global_recompute.h"
#include "sortblocks/valuation_import.h"
#include "windows.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>

// Each command runs whole through its windows, as the user works it. The watch starts when the data set is
// picked and stops when the output is there: the file written, or the first page on the screen.

namespace orvela {
namespace {

/// The block that the import writes from the data set, and that the recomputation then works on.
DataSetFile blockOf(const Trial& trial)
{
    // The stem ends at the first dot, so Estate1000.dbf gives the prefix followed by
    // Estate1000_PZ.dbf.
    const QString stem = trial.file.name().section('.', 0, 0);
    return {trial.workspace, importedBlocks, importedBlocks.prefix + stem + "_PZ.dbf"};
}

DataSetFile yieldSetOf(const Trial& trial)
{
    return {trial.workspace, yieldKindOf(trial.file.kind()),
            yieldNameOf(trial.file.name(), activeModelName(trial.workspace))};
}

/// "Ano" to the question whether a file is to be replaced, where it is there.
std::vector<Reply> replacing(const DataSetFile& file)
{
    // Looks at the disk at the moment of the call, so it belongs right before the command: the
    // first run may create the file, and the second is then asked about it.
    return fileExists(file.path()) ? std::vector<Reply>{confirmAfter()} : std::vector<Reply>{};
}

// `first` is a copy, so neither list of the caller changes.
std::vector<Reply> operator+(std::vector<Reply> first, const std::vector<Reply>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The reply keeps a reference to the watch, so it is good only within the step that got this
// watch.
Reply stopAndConfirm(Stopwatch& watch)
{
    return confirmAfter([&watch] { watch.stop(); });
}

/// Picks in the list of the other kind of the picker, whose option begins with `option`.
Reply pickOfKind(const QString& option, const QString& name, Stopwatch& watch)
{
    // The strings are copied into the reply, the watch is held by reference. The option has to be
    // clicked before the pick, which is made in the list of that kind.
    return [=, &watch](QWidget& window) {
        click(option)(window);
        pickFile(name, [&watch] { watch.restart(); })(window);
    };
}

// `end` makes the reply for one more window after the options. It may be empty, as for the text
// file: then nothing is added, and the watch stops when the command returns.
void timeStandsAnnex(const Trial& trial, const QString& destination,
                     const std::function<Reply(Stopwatch&)>& end)
{
    const std::pair<QString, QString> kinds[]{{"by land kind", "Dle \"Druhu pozemku"},
                                              {"by parcel", "Dle \"Čísel parcel"},
                                              {"by stand", "Dle \"Oddělení"}};
    for (const auto& [variant, option] : kinds) {
        trial.time(variant, [&](Stopwatch& watch) {
            std::vector answers{pickFile(trial.file.name(), [&] { watch.restart(); }), click(destination),
                                click(option)};
            if (end)
                answers.push_back(end(watch));
            throughWindows([&] { printAnnex(trial.workspace, Annex::Stands); }, answers);
            watch.stop();
        });
    }
}

} // namespace

// The block stays on the disk after each run, so from the second run on the list holds the reply
// about replacing it.
void blockFromDataSet(const Trial& trial)
{
    trial.time("", [&](Stopwatch& watch) {
        throughWindows(
            [&] { importFromValuation(trial.workspace, ImportVolume::GrowingStock); },
            std::vector{pickFile(trial.file.name(), [&] { watch.restart(); })} + replacing(blockOf(trial)) +
                std::vector{click("Převeď \"VŠECHNY\" záznamy"), confirmAfter(), stopAndConfirm(watch)});
    });
}

void recomputeBlockOf(const Trial& trial)
{
    // The caption marks its shortcut key with '&', which is taken out for the match with the
    // option's text.
    const QString importedOption = QString(importedBlocks.caption).remove('&');
    trial.time("", [&](Stopwatch& watch) {
        // "OK" with nothing marked keeps the active share table and price list.
        throughWindows([&] { recomputeBlock(trial.workspace); },
                       {confirmAfter(), confirmAfter(),
                        pickOfKind(importedOption, blockOf(trial).name(), watch), stopAndConfirm(watch)});
    });
}

void standsAnnexToText(const Trial& trial)
{
    timeStandsAnnex(trial, "Výstup do textového souboru", {});
    // Clears up after the timing: the stem Estate1000 gives P_Estate1000.PRN1 to
    // P_Estate1000.PRN3.
    for (int kind = 1; kind <= 3; ++kind)
        QFile::remove(trial.workspace.path + "P_" + trial.file.name().section('.', 0, 0) + ".PRN" +
                      QString::number(kind));
}

void standsAnnexToPreview(const Trial& trial)
{
    timeStandsAnnex(trial, "Výstup na obrazovku", stopAndConfirm);
}

void valuationToYield(const Trial& trial)
{
    trial.time("", [&](Stopwatch& watch) {
        throughWindows([&] { new_filk(trial.workspace); },
                       std::vector{pickFile(trial.file.name(), [&] { watch.restart(); })} +
                           replacing(yieldSetOf(trial)));
        watch.stop();
    });
}

void yieldToValuation(const Trial& trial)
{
    const DataSetFile source = yieldSetOf(trial);
    // Made outside the timed step. The list needs no `replacing`, since the file has just been
    // found missing.
    if (!fileExists(source.path()))
        throughWindows([&] { new_filk(trial.workspace); }, {pickFile(trial.file.name())});
    const DataSetFile target(trial.workspace, valuationKindOf(source), valuationNameOf(source.name()));
    trial.time("", [&](Stopwatch& watch) {
        throughWindows([&] { new_filkr(trial.workspace); },
                       std::vector{pickFile(source.name(), [&] { watch.restart(); })} + replacing(target));
        watch.stop();
    });
}

void subsetByCriterion(const Trial& trial)
{
    const QString stem = trial.file.name().section('.', 0, 0);
    const DataSetFile subset(trial.workspace, trial.file.kind(), stem + "_Q.dbf");
    // The estate draws veku from 1 to 150 for its stand groups, so about 90 in 150 of them are
    // over 60.
    recordCriterion(trial.workspace, stem + "_Q", "dr_p = 10 AND veku > 60");
    // The cast throws if the window isn't a message box, and the box has to have a "No" button, as
    // a missing one would come back as null.
    const Reply refuse = [](QWidget& window) {
        dynamic_cast<QMessageBox&>(window).button(QMessageBox::No)->click();
    };
    trial.time("", [&](Stopwatch& watch) {
        // The subset of the run before goes first, because the replies below hold none about
        // replacing it.
        if (fileExists(subset.path()))
            removeDataSet(subset);
        throughWindows([&] { savedCriteria(trial.workspace); },
                       {click("Oceňování dle cenového předpisu"),
                        pickFile(trial.file.name(), [&] { watch.restart(); }),
                        [](QWidget& window) {
                            // Takes the last entry, so the criterion recorded above has to be the
                            // last one.
                            click("Poslední")(window);
                            click("Vyber/Konec")(window);
                        },
                        confirmAfter(), confirmAfter(),
                        [&](QWidget& window) {
                            // Stops before the reply, so that what follows the refusal isn't
                            // counted.
                            watch.stop();
                            refuse(window);
                        }});
    });
    removeDataSet(subset);
}

} // namespace orvela
