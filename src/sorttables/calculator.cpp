/*
 * Puts two tables of the folder `pthsr` on screen one after the other, then starts an outside
 * program from the same folder. A table or program that isn't there is passed over without a
 * message, so one missing file doesn't stop the remaining steps.
 */
#include "sorttables/calculator.h"

#include "platform/files/file_names.h"
#include "platform/forms/table_view.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

void editInView(const Workspace& workspace, const QString& path, const QString& title)
{
    if (!fileExists(path))
        return;
    Table table = Table::open(path);
    Columns columns = allColumns(table);
    // Just character and numeric columns can be typed into; a column of another type is still
    // shown, but locked.
    for (Column& column : columns) {
        const FieldType type = table.fields()[table.fieldIndex(column.field)].type;
        column.editable = type == FieldType::Character || type == FieldType::Numeric;
    }
    Cursor cursor(table);
    showTableView(cursor, {title, columns, workspace.brw()});
    table.close();
}

} // namespace

void kalkul(Workspace& workspace)
{
    editInView(workspace, workspace.pthsr + "cendrv.dbf", "Ceny sortimentů - možno zadat vlastní ceny a ESC");
    editInView(workspace, workspace.pthsr + "vysbon.dbf",
               "Převodní tabulka AVB na RBS - možno upravit a ESC");
    const QString calculator = workspace.pthsr + "svrp_d.exe";
    if (fileExists(calculator))
        workspace.launcher.start(calculator, {});
}

} // namespace orvela
