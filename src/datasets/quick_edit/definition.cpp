/*
 * Lets the user edit which fields the quick edit shows, carries over and prints, and reads that
 * definition for the functions that use it. Editing goes through the register, which opens the
 * table and later closes and backs it up, while readers get the table from the same file with the
 * same tags.
 */
#include "datasets/quick_edit/definition.h"

#include "datasets/field_definition.h"
#include "platform/files/safe_save.h"
#include "platform/forms/table_view.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

Column answerColumn(const Table& definition, const QString& field, const QString& heading,
                    const Filter& editableIn = {})
{
    // The check is called after this function has returned, so it copies the field name. The table
    // is held by reference and must outlive the columns.
    const auto check = [&definition, field](int row) {
        const QString answer = definition[row].text(field);
        return answer == "A" || answer == "N" ? accept() : refuse(" Odpověď je buď A (ano) nebo N (ne) ! ");
    };
    return {.field = field,
            .heading = heading,
            .editable = true,
            .upper = true,
            .editableIn = editableIn,
            .check = check};
}

Columns definitionColumns(const Table& definition)
{
    // Carrying and printing can be answered only in rows marked for editing; the filter looks at
    // the row's present answer.
    const Filter isShown = [](Row row) { return isMarked(row, "editace"); };
    return {
        {"polozka", "Editační položka"},
        {.field = "por_edit", .heading = "Pořadí", .editable = true},
        answerColumn(definition, "editace", "Editace ?"),
        answerColumn(definition, "prenos", "Přenos ?", isShown),
        {.field = "plk", .heading = "Nadpis ", .editable = true},
        answerColumn(definition, "prt", "Tisk ?", isShown),
        {.field = "por_kon", .heading = "Pořadí konstant", .editable = true},
    };
}

} // namespace

const Register quickDefinition{"quick.def", {editingOrder, constantOrder}};

Table readQuickDefinition(const Workspace& workspace)
{
    return Table::read(workspace.pthc + quickDefinition.file, quickDefinition.tags);
}

void q_def(Workspace& workspace)
{
    Table definition = quickDefinition.open(workspace);
    // Rows appear in the editing order; the order of the constants is just another column here.
    Cursor cursor(definition, editingOrder.name);
    showTableView(cursor, {.title = " Definice položek vlastního formuláře A/N (Ctrl+W - ukončení) ",
                           .columns = definitionColumns(definition),
                           .window = workspace.brw()});
    quickDefinition.closeAndBackUp(workspace, definition);
    // The index is copied separately, once the table is closed, so that the backup folder has it
    // too.
    copyFile(indexPathOf(definition.path()), workspace.ptheusr + "quick.cdx");
}

} // namespace orvela
