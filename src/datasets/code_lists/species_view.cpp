/*
 * Shows the names of tree species in a grid, with the abbreviation and code of the current one
 * beside it, and buttons that narrow the list to one species group. Grid, boxes, buttons and
 * printing all share one cursor over the table, so a change of filter or row reaches them through
 * it. The chosen group is kept next to the cursor, and a refresh handler for each button marks the
 * one that matches.
 */
#include "datasets/code_lists/species_view.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/look.h"
#include "platform/reports/printouts.h"
#include "records/code_lists.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

struct GroupButton {
    const char* caption;
    const char* skup; ///< empty takes every species
};

constexpr GroupButton groupButtons[] = {
    {"Smrk", "SM"}, {"Jedle", "JD"}, {"Douglaska", "DG"}, {"Borovice", "BO"}, {"Modřín", "MD"},
    {"Dub", "DB"},  {"Buk", "BK"},   {"Jasan", "JS"},     {"Akát", "AK"},     {"Bříza", "BR"},
    {"Olše", "OL"}, {"Osika", "OS"}, {"Topol", "TP"},     {"Vše", ""},
};

/// Bold as well as green, for those who can't tell green from black.
void markChosen(QPushButton& button, bool chosen)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, chosen ? colours::forest : QColor(Qt::black));
    button.setPalette(palette);
    QFont font = button.font();
    font.setBold(chosen);
    button.setFont(font);
}

// Arranges the buttons in pairs, so the 14 groups make seven rows.
QLayout& groupChoice(Form& form, Cursor& cursor, QString& chosen)
{
    std::vector<Items> rows;
    for (const GroupButton& group : groupButtons) {
        const QString skup = group.skup;
        // `skup` is copied, as it ends with each pass of the loop, while the cursor and `chosen`
        // are references to the caller's objects and must outlive the form.
        QPushButton& button = form.button(group.caption, [&, skup] {
            chosen = skup;
            cursor.setFilter([skup](Row row) { return skup.isEmpty() || row.text("skup") == skup; });
            // The row shown before may not belong to the new group, so the cursor goes to the
            // first that does.
            cursor.first();
        });
        form.onRefresh([&, skup] { markChosen(button, chosen == skup); });
        if (rows.empty() || rows.back().size() == 2)
            rows.emplace_back();
        rows.back().push_back(button);
    }
    return aligned(rows);
}

} // namespace

void naz_drv(Workspace& workspace)
{
    // Without the file of species the window doesn't open at all.
    auto table = Table::readIfPresent(workspace.pthc + lists::naz_drv.file);
    if (!table)
        return;
    // The table, the cursor and the chosen group are declared before the form. They are therefore
    // destroyed after it, and the widgets and handlers that refer to them stay valid.
    Cursor cursor(*table, lists::naz_drv.tag);
    // Empty at first, which matches the button "Vše", so that one is marked when the window opens.
    QString chosenGroup;

    Form form("Názvy, zkratky a kódy dřevin");
    Grid& names = form.make<Grid>(cursor, Columns{{"nazev", "Název dřeviny"}}).sized(16, 36);
    names.setObjectName("nazev");
    QLayout& codes = aligned({{"Zkratka", form.box(bound(cursor, "zkratka")).readOnly()},
                              {"Kód ÚHÚL", form.box(bound(cursor, "s55")).readOnly()}});
    QWidget& groups = framed("Skupina dřevin", groupChoice(form, cursor, chosenGroup));
    form.add(across({names, down({codes, groups, stretch})}));
    // The rows are asked of the cursor when the button is pressed, not when the form is built.
    const auto print = [&] { previewLayout(workspace.pthc, "t_drv", *table, cursor.rows()); };
    form.addButtons({form.button(Picture::Printer, "Tisk", print), form.backButton("Konec")});
    form.run();
}

} // namespace orvela
