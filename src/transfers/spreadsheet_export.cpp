/*
 * Writes the records of a data set that the user picks to a worksheet in the same folder, and lets
 * the user edit the definition that governs its columns. The export asks for the file, then for
 * the order of the records, and takes the columns from the definition in its editing order.
 */
#include "transfers/spreadsheet_export.h"

#include "datasets/data_set.h"
#include "datasets/field_definition.h"
#include "datasets/pickers.h"
#include "datasets/sort_options.h"
#include "platform/files/file_names.h"
#include "platform/forms/choice.h"
#include "platform/forms/notices.h"
#include "platform/forms/table_view.h"
#include "platform/tables/order.h"
#include "platform/tables/worksheet.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

QString definitionPath(const Workspace& workspace)
{
    return workspace.pthc + "excel.def";
}

/// Asks for the order of the records and returns its tag.
QString ex_sort()
{
    std::vector<Choice> choices;
    // The captions go in the order of sortOptions, so the index chosen below also picks the tag.
    // The size before each insertion is the index of the new entry, which marks the preset one.
    for (const SortOption& option : sortOptions)
        choices.push_back({.caption = option.caption, .preset = std::ssize(choices) == orderOfEntry});
    const int chosen =
        choose("                Převod do EXCELu", choices, {}, "        Volba třídících kritérií:");
    return sortOptions[chosen].tag;
}

/// The exported fields, in the order of their columns.
QStringList e_edit(const Workspace& workspace)
{
    const Table definition = Table::read(definitionPath(workspace), {editingOrder});
    const QStringList fields = markedFields(definition, "editace");
    // Without a marked field there would be no column to write.
    if (fields.isEmpty())
        throw FileFailure(definition.path(), "neoznačuje k přenosu žádnou položku");
    return fields;
}

} // namespace

void exportSpreadsheet(Workspace& workspace)
{
    const auto file = fil(workspace);
    if (!file)
        return;
    const DataSet set = openForReading(workspace, *file);
    const QString tag = ex_sort();
    const QString name = stemOf(file->name()) + ".XLS";
    {
        // The inner block ends the notice before the closing message is shown.
        const BusyNotice busy = wtx();
        saveWorksheet(set.table, orderedRows(set.table, tag), e_edit(workspace), file->folder() + name);
    }
    tell("Export proběhl OK, byl vytvořen soubor: " + name, "INFORMACE", Icon::Information);
}

void e_def(Workspace& workspace)
{
    Table definition = Table::open(definitionPath(workspace), {editingOrder});
    Cursor cursor(definition, editingOrder.name);
    showTableView(cursor, {.title = " Definice položek přenosu do EXCELu (Ctrl+W / ESC - ukončení) ",
                           .columns = {{"pole", "Název položky DB"},
                                       {"polozka", "Přenášená položka"},
                                       {.field = "por_edit", .heading = "Pořadí", .editable = true}},
                           .window = workspace.brw()});
    definition.close();
}

} // namespace orvela
