/*
 * Checks which rows of a table are chosen by parts and by intervals, and which rows an import
 * marks in "ind". The same six rows serve throughout, built anew for a test or case so that
 * earlier marks can't leak in. Choices are compared as row numbers, marks as a string with one
 * character per row, while a scripted user answers the dialogs that sep and sep_imp open.
 */
#include "datasets/selection/conditions.h"
#include "datasets/selection/selection.h"
#include "platform/tables/order.h"
#include "platform/tables/records.h"
#include "support/data_sets.h"
#include "support/folders.h"
#include "support/user.h"
#include "workspace/workspace.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

// Row numbers in the expectations are positions in this list, so a new row belongs at its end. The
// compartments mix leading blanks, a leading zero, a letter and "100", which begins like "1".
Table stands()
{
    const struct {
        const char *x40, *x41, *y39;
        int veku;
    } places[] = {{"1", "A", "8", 80},    {"  1", "Ba", "12", 120}, {" 2", "A", "0", 0},
                  {"012", "B", "1a", 10}, {"100", "A", "8", 80},    {"7a", "A", "8", 80}};
    Table table(orvela_def().fields);
    for (const auto& place : places) {
        Record record = forestRecord();
        std::tie(record.x40, record.x41, record.y39, record.veku) =
            std::tie(place.x40, place.x41, place.y39, place.veku);
        Records<Record>(table).append(table, record);
    }
    return table;
}

TEST(Selection, PartTakesAWholeCompartmentAndTheBeginningsOfStandAndGroup)
{
    const Table table = stands();
    // "1" takes rows 0 and 1 but not "100", while "B" and "1" are enough for stand "Ba", group
    // "12". Without a stand the group is ignored, so "9" still finds row 2. A part without a
    // compartment ends the list: "100" after it selects nothing.
    const std::pair<TypedRows<ForestPart>, Rows> cases[] = {
        {{{{"1"}}}, {0, 1}},
        {{{{" 12"}, {"7a"}}}, {3, 5}},
        {{{{"1", "B"}}}, {1}},
        {{{{"1", "B", "1"}}}, {1}},
        {{{{"1", "A", "1"}}}, {}},
        {{{{"2", "", "9"}}}, {2}},
        {{{{"2"}, {"", "A"}, {"100"}}}, {2}},
    };
    for (const auto& [parts, rows] : cases)
        EXPECT_EQ(orderedRows(table, {}, inParts(parts, table)), rows)
            << (parts[0].odd + parts[0].porost + parts[0].ps).toStdString();
}

TEST(Selection, IntervalsCompareCompartmentsAsNumbers)
{
    const Table table = stands();
    // "7a" counts as 7 and "012" as 12, so 1 to 10 takes rows 0, 1, 2 and 5. A missing end means
    // the start alone, and a missing start ends the list.
    const std::pair<TypedRows<CompartmentInterval>, Rows> cases[] = {
        {{{{"1", "10"}}}, {0, 1, 2, 5}},
        {{{{"  9", "12 "}}}, {3}},
        {{{{"1"}, {"100", "999"}}}, {0, 1, 4}},
        {{{{"", "5"}, {"1", "999"}}}, {}},
    };
    for (const auto& [intervals, rows] : cases)
        EXPECT_EQ(orderedRows(table, {}, inIntervals(intervals, table)), rows)
            << intervals[0].from.toStdString();
}

TEST(Selection, ImportMarksOnlyTheRecordsThatItBrought)
{
    const Installation folder;
    Workspace workspace(folder.path());
    // A star marks a record that is left out. Compartment 12 keeps row 3, hence ".**.**"; row 0
    // lies before the import, which starts at row 1.
    const struct {
        QString mode; ///< keys for `sep`; none asks for ages
        QString dialog, keys, marks;
    } cases[] = {
        {"Enter", "", "", "......"},
        {"Esc", "", "", ".*****"},
        {"Down Enter", "nechcete převést", "Space End * Esc", ".*...*"},
        {"Down Down Enter", "prostorového rozdělení", "1 2 Enter", ".**.**"},
        {"Down Down Enter", "prostorového rozdělení", "Enter", "......"},
        {"Down Down Down Enter", "intervalů oddělení", "2 Tab 1 2 Enter", ".*..*."},
        {"Down Down Down Enter", "intervalů oddělení", "Enter", ".*****"},
        {"Down Down Down Enter", "intervalů oddělení", "2 Esc", "......"},
        {"", "intervalu věku", "Enter", "..*..."},
        {"", "intervalu věku", "1 0 Tab 7 9 Enter", ".**.**"},
    };
    for (const auto& each : cases) {
        Table table = stands();
        // sep() opens its menu inside the driven call, where the scripted keys can reach it.
        drive([&] { sep_imp(workspace, table, each.mode.isEmpty() ? SelectionMode::Ages : sep(), 1); },
              [&](User& user) {
                  if (!each.mode.isEmpty())
                      user.sees("Výběr / separace záznamů importu");
                  user.press(each.mode);
                  if (!each.dialog.isEmpty())
                      user.sees(each.dialog);
                  user.press(each.keys);
              });
        QString marks;
        for (int row = 0; row < table.count(); ++row)
            marks += table[row].text("ind").leftJustified(1, '.');
        EXPECT_EQ(marks, each.marks) << (each.mode + ", " + each.keys).toStdString();
    }
}

// Marks left from an earlier selection go where the new one keeps the record, and only from its first row on.
TEST(Selection, ImportOfAllClearsTheMarksOfItsRecordsOnly)
{
    const Installation folder;
    Workspace workspace(folder.path());
    Table table = stands();
    // Row 0 keeps its star because the import starts at row 1; rows 2 and 5 lose theirs.
    for (const int row : {0, 2, 5})
        table.set(row, "ind", QString("*"));
    sep_imp(workspace, table, SelectionMode::All, 1);
    QString marks;
    for (int row = 0; row < table.count(); ++row)
        marks += table[row].text("ind").leftJustified(1, '.');
    EXPECT_EQ(marks, "*.....");
}

TEST(Selection, HandMarkingOfAnImportShowsTheSetAndTheSpecies)
{
    const Installation folder;
    Workspace workspace(folder.path());
    Table table = stands();
    drive([&] { sep_imp(workspace, table, SelectionMode::ByHand, 5); },
          [&](User& user) {
              user.sees("nechcete převést");
              const QStringList cells = user.listed().at(0).split('|');
              EXPECT_TRUE(cells.contains("431") && cells.contains("SM") && !cells.contains("SM "))
                  << user.listed().at(0).toStdString();
              user.press("Esc");
          });
}

} // namespace
} // namespace orvela
