/*
 * Asks for parts, compartments or ages in a small form and turns the answer into a filter. The
 * boxes write into local variables, which are read once the form has been confirmed. Going back
 * gives no filter at all, which callers must tell from the empty filter that por_int returns when
 * nothing was typed.
 */
#include "datasets/selection/interval_dialogs.h"

#include "datasets/selection/conditions.h"
#include "platform/forms/form.h"

#include <QLabel>

namespace orvela {
namespace {

// The pointer to a member says which string of a row the column edits, so askRows can build its
// boxes for any type of row.
template <class Line>
struct TypedColumn {
    QString heading;
    QString Line::*member;
    int length;
};

/// Numbered rows of boxes under the headings of their columns.
template <class Line>
bool askRows(Form& form, const QString& text, TypedRows<Line>& lines,
             const std::vector<TypedColumn<Line>>& columns)
{
    // The stretch fills the place above the row numbers, so that the headings stand over their
    // boxes.
    std::vector<Items> rows{{stretch}};
    for (const auto& column : columns)
        rows.back().push_back(column.heading);
    for (Line& line : lines) {
        // The heading row is already counted when the size is taken, so the first line gets "1."
        // and the tenth "10.".
        rows.push_back({QString::number(rows.size()) + '.'});
        // The boxes are bound to the caller's array, which must live until the form has ended.
        for (const auto& column : columns)
            rows.back().push_back(form.box(bound(line.*column.member, column.length)));
    }
    form.add(heading(text));
    form.add(aligned(rows));
    form.addOkBack();
    return form.run();
}

} // namespace

std::optional<Filter> por_int(const Table& table)
{
    TypedRows<ForestPart> parts;
    Form form("Výběr množiny intervalů prostorového rozdělení lesa");
    if (!askRows(form, "Výběr množiny \"Oddělení - Porost - PS\" :", parts,
                 {{"ODD", &ForestPart::odd, 3},
                  {"Porost", &ForestPart::porost, 2},
                  {"Skupina", &ForestPart::ps, 10}}))
        return std::nullopt;
    return inParts(parts, table);
}

std::optional<Filter> odd_int(const Table& table)
{
    TypedRows<CompartmentInterval> intervals;
    Form form("Výběr množiny intervalů oddělení");
    form.allowClosing();
    if (!askRows(form, "Interval pro oddělení (od - do):", intervals,
                 {{"Od:", &CompartmentInterval::from, 3}, {"Do:", &CompartmentInterval::to, 3}}))
        return std::nullopt;
    return inIntervals(intervals, table);
}

std::optional<Filter> vek_int(const Table& table)
{
    // Confirming the form unchanged takes ages 1 to 999, so a record of age 0 is left out.
    int vekd = 1;
    int vekh = 999;
    Form form("Výběr intervalu věku");
    form.add(heading("Interval pro věk (od - do):"));
    form.add(across({"Od:", form.box(bound(vekd, 3)), "Do:", form.box(bound(vekh, 3)), stretch}));
    form.addOkBack();
    if (!form.run())
        return std::nullopt;
    // The bounds are copied into the filter, as the variables end with this function. Both ends
    // count: 20 to 40 takes 40 but not 41.
    return [=, veku = table.fieldIndex("veku")](Row row) {
        return row.number(veku) >= vekd && row.number(veku) <= vekh;
    };
}

} // namespace orvela
