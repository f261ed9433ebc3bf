/*
 * Writes a typed constant into one field of selected records and then values the forest records of
 * the whole data set. The user picks the field from the quick definition, types the value, and
 * selects the records; each step needs the one before it. The typed text becomes a Value that
 * suits the field, and its width is checked before the dialog accepts it. Filling and valuation
 * share one rewrite of the table, with filling first so that prices follow from the new values.
 */
#include "datasets/quick_edit/constant_fill.h"

#include "datasets/data_set.h"
#include "datasets/field_definition.h"
#include "datasets/pickers.h"
#include "datasets/quick_edit/definition.h"
#include "datasets/quick_edit/field_functions.h"
#include "datasets/selection/selection.h"
#include "engine/recomputation.h"
#include "platform/files/czech.h"
#include "platform/forms/form.h"
#include "platform/forms/notices.h"
#include "platform/forms/table_view.h"
#include "platform/tables/order.h"
#include "workspace/workspace.h"

#include <QRegularExpression>

namespace orvela {
namespace {

// The field is kept by name, and fill looks up its index again.
struct Constant {
    QString field;
    Value value;
};

/// The row of the definition on which the user leaves the list.
std::optional<Row> chooseField(Table& definition, const ViewWindow& window)
{
    Cursor cursor(definition, constantOrder.name);
    showTableView(cursor, {.title = " Nastavte položku pro zadání konstanty (Ctrl+W / ESC - ukončení) ",
                           .columns = {{"polozka", "Editační položka"}},
                           .window = window,
                           .enterCloses = true});
    // Empty if the cursor stands on no row, and then no constant is asked for.
    return cursor.current();
}

double leadingNumber(const QString& text)
{
    // Every part is optional, so the match always succeeds, if only with empty text: "12,5 ha"
    // gives "12,5" and "abc" gives "". What parseNumber cannot read counts as 0.
    static const QRegularExpression number("^[-+]?[0-9]*([.,][0-9]*)?");
    return parseNumber(number.match(text).captured()).value_or(0);
}

Value valueOf(const QString& typed, Row defined)
{
    // Trimming also removes a blank typed before a species code; the last step puts it back, so
    // "5" and " 5" both end as " 5".
    const QString text = typed.trimmed();
    if (defined.text("typ") == "N")
        return leadingNumber(text);
    if (takesCapitals(definedField(defined)))
        return text.toUpper();
    // Without its blank a one-digit code would name no species, and the stand would lose its price.
    const bool isShortCode = definedField(defined) == "s55" && text.size() == 1 && text.front().isDigit();
    return isShortCode ? ' ' + text : text;
}

// Only a number can be refused, since it must fit with all its digits; text passes whatever its
// length.
Verdict checkWidth(const Value& value, const Field& field)
{
    const QString shown = Entry{field}.shown(value);
    if (std::holds_alternative<double>(value) && shown.size() > field.width)
        return refuse("Číslo " + shown + " se do pole " + field.name.toUpper() + " nevejde.");
    return accept();
}

std::optional<Constant> askConstant(Row defined, const Table& records)
{
    const Field& field = records.fields()[records.fieldIndex(definedField(defined))];
    QString konst;
    Form form("Vložení konstanty do všech záznamů");
    form.add(aligned({{"Název pole:", form.box(shownText(defined.text("pole"), 10))},
                      {"Význam pole:", form.box(shownText(defined.text("polozka"), 40))},
                      {"Zadej konstantu:", form.box(bound(konst, 40))}}));
    // The check converts the text just as the return below does, so the value tested is the value
    // stored.
    form.addOkBack([&] { return checkWidth(valueOf(konst, defined), field); });
    if (!form.run())
        return std::nullopt;
    return Constant{field.name, valueOf(konst, defined)};
}

void fill(Table& records, const Rows& rows, const Constant& constant)
{
    const int field = records.fieldIndex(constant.field);
    for (const int row : rows)
        records.set(row, field, constant.value);
}

void valueForestRecords(DataSet& set, const Regulation& regulation)
{
    // Every record is visited, not just the filled ones; those that are not forest are left
    // unvalued.
    for (const int row : orderedRows(set.table)) {
        set.change(row, [&](Record& record) {
            if (record.isForest())
                valueInBatch(record, regulation, methodOf(set.file.kind()));
        });
    }
}

} // namespace

void q_kon(Workspace& workspace)
{
    const auto file = fil(workspace);
    if (!file)
        return;
    const Regulation& regulation = workspace.regulation();
    DataSet set = open(workspace, *file);
    Table definition = readQuickDefinition(workspace);

    const auto defined = chooseField(definition, workspace.qik());
    const auto constant = defined ? askConstant(*defined, set.table) : std::nullopt;
    // Without a constant the selection dialog is skipped and no row is chosen.
    const Rows rows = constant ? sep_ins(workspace, set.table, sepv()) : Rows();

    const BusyNotice busy = wtx();
    set.table.rewrite([&] {
        // Leaving the field list or the dialog without a constant skips only the filling; the
        // valuation below still runs.
        if (constant)
            fill(set.table, rows, *constant);
        valueForestRecords(set, regulation);
    });
    set.close();
}

} // namespace orvela
