/*
 * Defines the operations to be measured and lists them with their limits and repetitions. Each
 * function hands its steps to `trial.time`, which runs a step repeatedly; a step restarts the
 * watch after its preparations and stops it before clearing up, where it has any. Those that work
 * in the editor open it once around all their runs, except for `openEditor`, where opening is what
 * is measured. An operation is known elsewhere by its place in the table, and the first one serves
 * as the measure for the others.
 */
#include "operations.h"

#include "commands.h"
#include "datasets/data_set.h"
#include "datasets/recomputation.h"
#include "datasets/sort_options.h"
#include "fst_import.h"
#include "platform/files/system_calls.h"
#include "platform/forms/form.h"
#include "printing/annexes.h"
#include "valuation/case_editor.h"
#include "windows.h"
#include "workspace/workspace.h"
#include "xml_plan.h"

#include <QFile>

namespace orvela {
namespace {

constexpr QKeyCombination nextPage = Qt::CTRL | Qt::Key_Tab;
// An index into `sortOptions`, as `chooseOption` takes it.
constexpr int orderOfParcels = 1;

// The sync makes the time include the writing to the disk, which a mere copy could leave to the
// system's cache.
void copyAndSync(const Trial& trial)
{
    trial.time("", [&](Stopwatch& watch) {
        QFile copy(trial.file.path() + ".copy");
        if (!QFile::copy(trial.file.path(), copy.fileName()) || !copy.open(QFile::ReadWrite) ||
            !os::syncFile(copy.handle()))
            qFatal("The record file can't be copied.");
        watch.stop();
        // Needed by the next run too, as `QFile::copy` never overwrites a file and the step would
        // end in `qFatal`.
        copy.remove();
    });
}

// Opens the data set itself, so a caller that times the whole call also counts the reading. The
// set lives until the form is done with.
void withEditor(const Trial& trial, const std::function<void(Form&)>& script)
{
    DataSet set = open(trial.workspace, trial.file);
    withForm([&] { blb(trial.workspace, set); }, script);
}

void openEditor(const Trial& trial)
{
    trial.time("", [&](Stopwatch& watch) {
        trial.workspace.forgetRegulation(); // as for the first command of the day
        // Stops as soon as the script gets the form, so closing the editor isn't counted.
        withEditor(trial, [&](Form&) { watch.stop(); });
    });
}

void changeOrder(const Trial& trial)
{
    withEditor(trial, [&](Form& form) {
        for (int option = 0; option < std::ssize(sortOptions); ++option) {
            const QString tag = sortOptions[option].tag;
            trial.time(tag.isEmpty() ? "order of entry" : tag, [&](Stopwatch& watch) {
                // Leaves the order to be measured first, so that choosing it is a real change: the
                // order of entry is reached from option 0, the others from the order of entry. The
                // restart below keeps this move out of the time.
                chooseOption(form, option == orderOfEntry ? 0 : orderOfEntry);
                watch.restart();
                chooseOption(form, option);
            });
        }
    });
}

void recompute(const Trial& trial)
{
    // Lives outside the step, so it grows from run to run: the first writes year - 1, the second
    // year - 2.
    int age = 0;
    trial.time("", [&](Stopwatch& watch) {
        // Every run finds the plan a year older, so the age and the price of every stand change.
        const int year = QDate::currentDate().year();
        saveHeader(trial.file.headerPath(), {.lhc = "Velkostatek", .rokp = year - ++age, .rokk = year});
        // Writing the header was only preparation and isn't counted.
        watch.restart();
        withForm([&] { lhc_prep(trial.workspace, trial.file, AgeMode::FromPlan); });
    });
}

/// Times `step` for each annex in each of its orders. It is given the command, from reading the data set on.
void timeAnnexes(const Trial& trial, const Destination& destination,
                 const std::function<void(const std::function<void()>& print, Stopwatch&)>& step)
{
    using enum PrintKind;
    // Three annexes in three orders make nine variants, with names such as "land by parcel".
    const std::pair<Annex, QString> annexes[]{
        {Annex::Land, "land"}, {Annex::Stands, "stands"}, {Annex::Total, "total"}};
    const std::pair<PrintKind, QString> kinds[]{
        {ByLandKind, " by land kind"}, {ByParcel, " by parcel"}, {ByStand, " by stand"}};

    for (const auto& annex : annexes) {
        for (const auto& kind : kinds) {
            // Opens the data set anew at each call, so every run includes the reading.
            const auto print = [&] {
                const DataSet set = openForReading(trial.workspace, trial.file);
                send(trial.workspace, annexOf(trial.workspace, set, annex.first, kind.first).value(),
                     destination, trial.file.path());
            };
            trial.time(annex.second + kind.second, [&](Stopwatch& watch) { step(print, watch); });
        }
    }
}

void annexToText(const Trial& trial)
{
    const Destination text{Destination::TextFile, trial.file.path() + ".PRN"};
    timeAnnexes(trial, text, [&](const auto& print, Stopwatch& watch) {
        print();
        watch.stop();
        // Removed after the watch has stopped, so the deletion isn't counted.
        QFile::remove(text.textFile);
    });
}

// The watch stops when the preview's form reaches the script, and the rest of the command isn't
// counted.
void previewFirstPage(const Trial& trial)
{
    timeAnnexes(trial, {Destination::Preview},
                [](const auto& print, Stopwatch& watch) { withForm(print, [&](Form&) { watch.stop(); }); });
}

void leaveBox(const Trial& trial)
{
    withEditor(trial, [&](Form& form) {
        const auto timeBox = [&](const QString& field, const QString& one, const QString& other) {
            // Kept across the runs of one box and flipped before use, so the first run types
            // `one`, the second `other`, and so on. The same value twice would leave the box
            // unchanged, and there would be nothing to work out.
            bool isOthersTurn = true;
            trial.time(field, [&](Stopwatch& watch) {
                typeInto(form, field, (isOthersTurn = !isOthersTurn) ? other : one);
                // The typing is over by now; only leaving the box with Tab is timed.
                watch.restart();
                press(form, Qt::Key_Tab);
            });
        };
        // The move timed for "parcela" needs the list in this order. The estate numbers its
        // parcels up to 600 * 12 = 7,200 at most, so 9999 is above them all.
        chooseOption(form, orderOfParcels);
        press(form, nextPage);
        timeBox("p22", "4", "5");        // changes the price
        timeBox("parcela", "9999", "1"); // moves the record from one end of the list to the other
    });
}

void moveToNext(const Trial& trial)
{
    withEditor(trial, [&](Form& form) {
        for (int page = 0; page < 3; ++page) // from here on, every move scrolls
            press(form, Qt::Key_PageDown);
        // The watch isn't touched, so the whole step counts. Each run goes one record further, and
        // the second variant carries on where this one ended.
        trial.time("in the list", [&](Stopwatch&) { press(form, Qt::Key_Down); });
        press(form, nextPage);
        trial.time("on the forest page", [&](Stopwatch&) { press(form, Qt::ALT | Qt::Key_D); });
    });
}

// The place in the table is the number that `main` passes to the child process and that
// `printResults` looks names up by. The floor has to stay first, and "block from the data set"
// before "recompute the block", which reads its file. Members left out take their defaults: the
// editor's 5 is its limit in floors, with 5 repetitions, 3 above 100,000 records, and a growth of
// 12.
constexpr Operation all[]{
    {"floor: copy and sync the file", copyAndSync, 0, 9, 5},
    {"open and show the editor", openEditor, 5},
    {"change the order of the list", changeOrder, 3},
    {"recompute, save, write index", recompute, 20},
    {"annex to a text file", annexToText, 30, 3},
    {"first page of the preview", previewFirstPage, 20, 3},
    {"leave a box", leaveBox, 0, 101, 101, true},
    {"move to the next record", moveToNext, 0, 101, 101, true},
    {"FST import into a data set", importFst, 8, 3},
    {"XML plan to its FST files", xmlPlanToFst, 0, 3, 3},
    {"block from the data set", blockFromDataSet, 4, 3, 3, false, 10.5},
    {"recompute the block", recomputeBlockOf, 3, 3, 3, false, 10.5},
    {"stands' annex to a text file", standsAnnexToText, 4, 3, 3, false, 10.5},
    {"stands' annex, first page", standsAnnexToPreview, 3, 3, 3, false, 10.5},
    {"valuation to yield data set", valuationToYield, 3, 3, 3, false, 10.5},
    {"yield to valuation data set", yieldToValuation, 3, 3, 3, false, 10.5},
    {"subset by a criterion", subsetByCriterion, 3, 3, 3, false, 10.5},
};

} // namespace

std::span<const Operation> operations()
{
    return all;
}

} // namespace orvela
