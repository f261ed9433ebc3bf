/*
 * Shows records in a table view where the user marks those to leave out, and returns a filter that
 * passes the rest. The two public functions differ in their columns and in the rows they list;
 * markByHand does the marking for both. Marks are held by row index in memory, so the filter must
 * be used before rows are added to the table, packed away or reordered.
 */
#include "datasets/selection/hand_selection.h"

#include "engine/regulation.h"
#include "platform/forms/table_view.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

/// Shows the view with a column of marks before the others.
Filter markByHand(Cursor cursor, TableView view)
{
    // There is one mark for each row of the table, not of the view, so the indexes also fit when
    // the view begins at a later row.
    std::vector<bool> marks(cursor.table().count());
    const auto toggle = [&] {
        if (const auto row = cursor.current())
            marks[row->index()].flip();
    };
    const auto mark = [&](Row row) { return QString(marks[row.index()] ? "*" : ""); };
    view.columns.insert(view.columns.begin(), {.heading = "<*>", .value = mark, .width = 1});
    // The asterisk is bound with and without Shift, because keyboards differ in whether it needs
    // Shift.
    view.keys = {{Qt::Key_Space, toggle}, {Qt::Key_Asterisk, toggle}, {Qt::SHIFT | Qt::Key_Asterisk, toggle}};
    view.clicked = toggle;
    showTableView(cursor, view);
    // The marks move into the filter only after the view has closed, since its keys and its first
    // column use them by reference.
    return [marks = std::move(marks)](Row row) { return !marks[row.index()]; };
}

double shareOf(Row row)
{
    const double groupArea = row.number("p17");
    // The share is in percent: 1.5 of a group area of 6 gives 25. A group area of zero gives 0
    // instead of a division by zero.
    return groupArea == 0 ? 0 : row.number("p25") / groupArea * 100;
}

/// The abbreviation of a record's species, as the plan names it; empty for one that the list lacks.
std::function<QString(Row)> abbreviationIn(const Regulation& regulation)
{
    // The regulation is held by reference, so it must outlive the columns that use this function.
    return [&regulation](Row row) {
        return QString::fromStdString(regulation.abbreviationOf(row.text("s55").toStdString()).value_or(""));
    };
}

} // namespace

Filter unmarkedForFill(Workspace& workspace, Table& table)
{
    const auto abbreviation = abbreviationIn(workspace.regulation());
    const Columns columns{
        {"x40", "Odd"},
        {"x41", "Por."},
        {"y39", "PS"},
        {"x411", "Etáž"},
        {.heading = "Dřevina", .value = abbreviation, .width = 3},
        {"veku", "Věk"},
        {"hs", "HS"},
        {"p21_p21ch", "SLT"},
        {"p22", "Zakm."},
        {"bos", "BoS"},
    };
    return markByHand(Cursor(table), {"Věty, které nechcete doplnit konstantou, označte * ! ( ESC - Konec)",
                                      columns, workspace.brw()});
}

Filter unmarkedForImport(Workspace& workspace, Table& table, int firstRow)
{
    const auto abbreviation = abbreviationIn(workspace.regulation());
    const Columns columns{
        {"x40", "Odd"},
        {"x41", "Por."},
        {"y39", "PSk."},
        {"p25", "Vym.dřev."},
        {"p18", "Věk"},
        {"hs", "HS"},
        {"p21_p21ch", "SLT"},
        {"p22", "Zakm."},
        {.heading = "Dřevina", .value = abbreviation, .width = 3},
        {.heading = "Zast.", .value = shareOf, .width = 3},
        {"p28", "Bonita"},
    };
    // Earlier rows are not listed and so cannot be marked; the returned filter passes them.
    const Filter isNew = [firstRow](Row row) { return row.index() >= firstRow; };
    return markByHand(Cursor(table, {}, isNew),
                      {"Věty, které nechcete převést, označte * ! ( ESC - Konec)", columns, workspace.brw()});
}

} // namespace orvela
