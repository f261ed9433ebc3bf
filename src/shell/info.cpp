/*
 * Shows two read-only pieces of information: the table of decrees, filtered to this application's
 * rows, and the about box.
 */
#include "shell/info.h"

#include "platform/forms/form.h"
#include "platform/forms/table_view.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {

void showDecrees(Workspace& workspace)
{
    const Columns columns{{"ucin_od", "OD"},
                          {"ucin_do", "DO"},
                          {"cislo", "Číslo"},
                          {.field = "nazev_vyh", .heading = "Název (Ctrl+Home)", .width = 24},
                          {"sbirka", "Sbírka"},
                          {"jiny_zdroj"},
                          {.field = "orvela", .width = 25},
                          {"poznamka"}};
    // Built from the columns themselves, so that each column finds its field in the empty table
    // too. A column added above needs no change here.
    Fields fields; // of the empty view that stands for a missing table
    for (const Column& column : columns)
        fields.push_back({column.field, FieldType::Character, 10});

    Table decrees = Table::readIfPresent(workspace.pthb + "ucin.dbf").value_or(Table(fields));
    // The table also has a column that names a module; rows of other modules are left out, and the
    // case of the letters doesn't matter.
    Cursor cursor(decrees, {}, [](Row row) { return row.text("modul").toUpper() == "OCE"; });
    showTableView(cursor,
                  {"Účinnost oceňovacích vyhlášek v chronologickém řazení", columns, workspace.brw()});
}

// The workspace isn't used, but a menu command has to accept one.
void about(Workspace&)
{
    Form form("                AUTOŘI APLIKACE ORVELA  -  V.4.3");
    const char* const team = "Tým ORVELA";
    form.add(framed({}, aligned({{heading("Analysis:"), team},
                                 {heading("Programming:"), team},
                                 {heading("Modul QRB:"), team}})));
    form.add(hint("ORVELA – oceňování lesa a pozemků. © Tým ORVELA"));
    form.addButtons({form.backButton()});
    form.run();
}

} // namespace orvela
