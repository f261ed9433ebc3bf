/*
 * Lets the user edit a register of cadastral areas beside a national list and copy areas from that
 * list one at a time. katastr loads both tables, hands them to the form and, when the form has
 * ended, has the register packed and copied to the backup folder. The two grids work on cursors of
 * their own, and the boxes are bound to the same cursors, so they show the row chosen in their
 * grid. The boxes of the national list are read-only.
 */
#include "datasets/registers/cadastral_areas.h"

#include "datasets/registers/register.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

/// Without its file the list is empty, and the register can still be edited.
Table nationalList(const Workspace& workspace)
{
    if (auto list = Table::readIfPresent(workspace.pthc + "katastry.dbf"))
        return std::move(*list);
    return Table({{"nazev_kata"}, {"katuz"}, {"katuze_kod"}});
}

void takeOver(Cursor& kept, Row area)
{
    Table& table = kept.table();
    // A transfer appends a new row even when the register already holds an area of that name.
    kept.append([&](int row) {
        table.set(row, "katastr", area.text("nazev_kata"));
        table.set(row, "obec", area.text("katuz"));
        table.set(row, "okres", area.text("katuze_kod"));
    });
}

/// Runs the step whenever the user turns to a row of the list.
Grid& whenUsed(Grid& list, const Form::Step& step)
{
    return list.sized(14, 42).onMoved(step).onClicked(step).onActivated(step);
}

void editCadastralAreas(Table& table, Table& nationalTable)
{
    Cursor kept(table, "katastr");
    Cursor national(nationalTable);
    // While this is null, neither grid has been used and both conditions below hold, so both
    // buttons are enabled. Turning to a row on the right then disables removal, and turning to one
    // on the left disables the arrow.
    const Grid* usedList = nullptr; // decides which of the two buttons works
    const auto transfer = [&] {
        if (const auto area = national.current())
            takeOver(kept, *area);
    };

    Form form("Katastry, okresy a obce (přenos a editace)");
    auto& left = form.make<Grid>(kept, Columns{{"katastr", "Katastry uložené v datech ORVELA"}});
    auto& right = form.make<Grid>(national, Columns{{"nazev_kata", "Katastry v datech Registru KN"}});
    left.setObjectName("kept");
    right.setObjectName("national");
    whenUsed(left, [&] { usedList = &left; });
    // Activating a national row does the same as the arrow button.
    whenUsed(right, [&] { usedList = &right; }).onActivated(transfer);
    QPushButton& arrow = form.button(Picture::ArrowLeft, "Přenést", transfer);

    QLayout& keptBoxes = aligned({
        {"Katastr - Název", form.box(bound(kept, "katastr")).wide(30)},
        {"Obec / KÚ", form.box(bound(kept, "obec"))},
        {"Okres", form.box(bound(kept, "okres"))},
    });
    QLayout& nationalBoxes = aligned({
        {"KÚ", form.box(bound(national, "katuz")).readOnly()},
        {"Kód", form.box(bound(national, "katuze_kod")).readOnly()},
    });
    QPushButton& remove = form.button("&Zrušit", [&] {
        removeForGood(kept);
        form.focus(left);
    });
    form.enabledWhen(arrow, [&] { return usedList != &left; });
    form.enabledWhen(remove, [&] { return usedList != &right; });

    form.add(aligned({{left, arrow, right}, {keptBoxes, stretch, down({nationalBoxes, stretch})}}));
    form.addButtons({remove, form.backButton("&Konec")});
    form.run();
}

} // namespace

// The result of the form is not looked at: however it is left, the edits stay and the register is
// packed and backed up.
void katastr(const Workspace& workspace)
{
    Table national = nationalList(workspace);
    Table table = cadastralRegister.open(workspace);
    editCadastralAreas(table, national);
    cadastralRegister.closeAndBackUp(workspace, table);
}

} // namespace orvela
