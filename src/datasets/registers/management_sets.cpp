/*
 * Edits the register of management sets in one form: a list on top, and below it boxes bound to
 * the same cursor, so they show the set chosen in the list. The table is opened before the form
 * and packed, closed and backed up after it, whichever way the form was left.
 */
#include "datasets/registers/management_sets.h"

#include "datasets/registers/register.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace orvela {
namespace {

Value numberAndName(Row set)
{
    // The number is padded to four places so that the names line up under each other: set 7 gives
    // three blanks and "7 - ", set 12 two blanks and "12 - ".
    return QString::number(set.number("hs")).rightJustified(4) + " - " + set.text("nazev");
}

void editManagementSets(Table& table)
{
    Cursor sets(table);
    Form form("Hospodářské soubory (editace, přidání, odebrání)");
    auto& list =
        form.make<Grid>(sets, Columns{{.heading = "Název hospodářského souboru", .value = numberAndName}});
    Box& number = form.box(bound(sets, "hs"));
    form.add(list.sized(14, 66));
    form.add(aligned({
        {"HS číslo", number},
        {"Název", form.box(bound(sets, "nazev")).wide(56)},
        {"Obmýtí", form.box(bound(sets, "obmyt"))},
        {"Dřevina ", across({form.box(bound(sets, "pt")).upper(), "(hosp.)", stretch})},
    }));

    QPushButton& add = form.button("&Přidat", [&] {
        sets.append();
        form.refresh(); // in an empty register the boxes take no focus
        form.focus(number);
    });
    QPushButton& remove = form.button("&Zrušit", [&] {
        // This packs the table at once, so a removed set cannot be brought back by leaving the
        // form.
        removeForGood(sets);
        form.focus(list);
    });
    QPushButton& print = form.button(Picture::Printer, "Tisk", {});
    print.setEnabled(false);
    form.addButtons({add, remove, print, form.backButton("&Konec")});
    form.run();
}

} // namespace

void hs(const Workspace& workspace)
{
    Table table = managementSetRegister.open(workspace);
    editManagementSets(table);
    managementSetRegister.closeAndBackUp(workspace, table);
}

} // namespace orvela
