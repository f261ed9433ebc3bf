/*
 * Shows a data set in a table whose columns come from the quick definition, then refreshes unit
 * land prices and offers a full recomputation. The definition is turned into a QuickForm, which
 * supplies the columns, the fields that F6 carries and those that are printed. While the user
 * types, column checks read the record, complete its dependent fields and write it back. After the
 * view closes, one rewrite updates the prices and packs the table, and the data set is closed
 * before the recomputation opens its turn.
 */
#include "datasets/quick_edit/quick_edit.h"

#include "datasets/data_set.h"
#include "datasets/field_definition.h"
#include "datasets/pickers.h"
#include "datasets/quick_edit/definition.h"
#include "datasets/quick_edit/field_functions.h"
#include "datasets/recomputation.h"
#include "engine/land.h"
#include "platform/forms/notices.h"
#include "platform/forms/table_view.h"
#include "platform/reports/printouts.h"
#include "platform/tables/order.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

using Check = std::function<Verdict(int row)>;

/// What the definition asks of the view.
struct QuickForm {
    Columns columns;
    // Fields that F6 copies from the current record into a new one.
    QStringList carried;
    QStringList printed;
};

/// A refusal shows the function's own message, if it has one, and then the column's.
Check checkBy(DataSet& set, std::function<Verdict(Record&)> function, const QString& errorText)
{
    // The returned check runs while the view is open, so it owns the function and the message but
    // refers to the data set, which must outlive the view.
    return [&set, function = std::move(function), errorText](int row) {
        // The function works on a copy, and a refusal returns before the write, so derived fields
        // reach the table only with an accepted value.
        Record record = set.read(row);
        if (!function(record).announce())
            return refuse(errorText);
        set.write(row, record);
        return accept();
    };
}

Check checkOf(const QString& field, DataSet& set, const Regulation& regulation)
{
    const auto species = [&regulation](Record& record) { return _zkr_(record, regulation); };
    const auto siteIndex = [&regulation](Record& record) { return _avb_(record, regulation); };
    // These two functions are named after the field they compute, not the one typed: a typed p25
    // goes to _zast_, a typed zast to _p25_.
    if (field == "p25")
        return checkBy(set, _zast_, " Není vyplněna výměra PS nebo výměra dřeviny > výměra PS! ");
    if (field == "zast")
        return checkBy(set, _p25_, " Není vyplněna výměra PS nebo zastoupení dřeviny > 100! ");
    if (field == "s55")
        return checkBy(set, species, " Neexistující kód / zkratka dřeviny ! ");
    if (field == "p28")
        return checkBy(set, siteIndex, " AVB musí být >=10 a <=40 nebo 0 ! ");
    // An empty function means that the field has no check of its own.
    return {};
}

/// Builds the columns and the lists of carried and printed fields from the definition.
QuickForm q_edit(const Table& definition, DataSet& set, const Regulation& regulation)
{
    // Both lists cover the whole definition, so a field can be carried or printed without being
    // among the columns.
    QuickForm form{.carried = markedFields(definition, "prenos"), .printed = markedFields(definition, "prt")};
    const Filter isShown = [](Row row) { return isMarked(row, "editace"); };
    for (const int row : orderedRows(definition, editingOrder.name, isShown)) {
        const QString field = definedField(definition[row]);
        form.columns.push_back({.field = field,
                                .heading = definition[row].text("plk"),
                                .editable = true,
                                .upper = takesCapitals(field),
                                .check = checkOf(field, set, regulation)});
    }
    // A view without columns would leave nothing to edit, so the user is told where to change the
    // definition.
    if (form.columns.empty())
        throw Failure("Formulář \"QUICK\" nemá žádnou položku k editaci, upravte jej v 4.1.5.2.");
    return form;
}

/// Appends a record that takes these fields from the current one.
void _carr(Cursor& cursor, const QStringList& fields)
{
    // Taken before the append, since the new record must copy from the row on which the user
    // stood.
    const auto source = cursor.current();
    cursor.append([&](int row) {
        // With no current record, as in an empty data set, the new one is simply left blank.
        if (!source)
            return;
        for (const QString& field : fields)
            cursor.table().set(row, field, source->value(field));
    });
}

/// Prints these fields of all records.
void obtah(const Cursor& cursor, const QStringList& fields)
{
    if (fields.isEmpty())
        throw Failure("Formulář \"QUICK\" nemá žádnou položku k tisku, upravte jej v 4.1.5.2.");
    printListing(cursor.table(), cursor.rows(), fields);
}

/// Where typing goes on after a carry.
int firstColumnNotCarried(const QuickForm& form)
{
    const auto found = std::ranges::find_if(
        form.columns, [&](const Column& column) { return !form.carried.contains(column.field); });
    // With columns p17, s55, p25 and only p17 carried, the result is 1, the column of s55. If
    // every column is carried, it is 0.
    return found == form.columns.end() ? 0 : static_cast<int>(found - form.columns.begin());
}

void showQuickForm(DataSet& set, const QuickForm& form, const ViewWindow& window)
{
    Cursor cursor(set.table);
    // The key actions refer to the cursor and the form, so both have to live until the view is
    // closed.
    const std::vector<ViewKey> keys{
        {Qt::Key_F4, [&] { cursor.append(); }},
        {Qt::Key_F6, [&] { _carr(cursor, form.carried); }, firstColumnNotCarried(form)},
        {Qt::Key_F8, [&] { cursor.remove(); }},
        {Qt::SHIFT | Qt::Key_F10, [&] { obtah(cursor, form.printed); }},
    };
    showTableView(cursor,
                  {"F4 - další záznam, F6 - přenést, F8 - zruš větu, Shift+F10 - tisk, Ctrl+W/Esc - KONEC",
                   form.columns, window, keys});
}

void refreshUnitLandPrices(DataSet& set, const Regulation& regulation)
{
    const int unitPrice = set.table.fieldIndex("cena_pu");
    for (int row = 0; row < set.table.count(); ++row) {
        const Record record = set.read(row);
        // Other records keep the unit price they have.
        if (!record.isForest())
            continue;
        // A site type that the regulation does not list gets 0 and is not passed to the price
        // calculation.
        const bool listed = regulation.slt.find(record.p21_p21ch).has_value();
        set.table.set(row, unitPrice, listed ? reducedSiteTypePrice(record, regulation) : 0.0);
    }
}

void editRecords(Workspace& workspace, const DataSetFile& file)
{
    const Regulation& regulation = workspace.regulation();
    DataSet set = open(workspace, file);
    // The checks built here refer to `set` and `regulation`, both of which outlast this call.
    showQuickForm(set, q_edit(readQuickDefinition(workspace), set, regulation), workspace.brw());

    const BusyNotice busy = wtx();
    set.table.rewrite([&] {
        refreshUnitLandPrices(set, regulation);
        // Packing drops the records marked as deleted. It comes after the price loop, which counts
        // on fixed row numbers.
        set.table.pack();
    });
    set.close();
}

} // namespace

void quickEdit(Workspace& workspace)
{
    const auto file = fil(workspace);
    if (!file)
        return;
    // The data set is closed again when this returns, so the recomputation starts from the file
    // with the edits in it.
    editRecords(workspace, *file);
    // A no leaves the data set with its unit land prices refreshed but without a full
    // recomputation.
    if (inf("Budete provádět přepočet ocenění v souboru: " + file->name() + " ?"))
        lhc_prep(workspace, *file, AgeMode::Keep);
}

} // namespace orvela
