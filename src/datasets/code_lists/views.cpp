/*
 * Reads one table per command, lays a cursor over its rows and hands both to showTableView with
 * the columns and keys that fit. Each command returns without a message when its table is missing.
 * showCodeList is the common path for a list that comes with a description, and obm_drv goes
 * through it; the other commands drive the cursor themselves. _vt_ turns a decade into its ages
 * for both the screen and the printout of the yield prices.
 */
#include "datasets/code_lists/views.h"

#include "datasets/code_lists/growth_help.h"
#include "engine/storing.h"
#include "platform/files/file_names.h"
#include "platform/forms/table_view.h"
#include "platform/reports/preview.h"
#include "platform/reports/printouts.h"
#include "platform/tables/lookup.h"
#include "workspace/regulation_files.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace orvela {
namespace {

Column perSquareMetre(const QString& field, const QString& heading)
{
    // `field` is a reference parameter, so the lambda takes its own copy, which stays valid after
    // the return. The amounts are stored per hectare: 25000 is shown as 2.50.
    return {.heading = heading,
            .value = [field](Row row) { return row.number(field) / squareMetresPerHectare; },
            .width = 5,
            .decimals = 2};
}

} // namespace

void showCodeList(Workspace& workspace, const CodeListView& view)
{
    auto table = Table::readIfPresent(workspace.pthc + view.list.file);
    if (!table)
        return;
    Cursor cursor(*table, view.list.tag, view.filter);
    // A description without columns shows every column of the table.
    showTableView(cursor,
                  {view.title, view.columns.empty() ? allColumns(*table) : view.columns, workspace.brw()});
}

void v178_18(Workspace& workspace)
{
    const QString path = workspace.pthc + lists::slt_540.file;
    if (!fileExists(path))
        return;
    // Opened rather than just read, since the view below lets the user change cena_m2.
    Table table = Table::open(path);
    workspace.forgetRegulation(); // now, so that the prices stored before a failure count too
    Cursor cursor(table);
    showTableView(cursor, {"Cena lesního pozemku (ESC-konec)",
                           {{"kod_slt", "Kód SLT"},
                            {"nazev", "Název SLT"},
                            {.field = "cena_m2", .heading = "Cena Kč/m2", .editable = true}},
                           workspace.brw()});
    table.close();
}

void obm_drv(Workspace& workspace)
{
    // A missing group list doesn't stop the command: the names come out blank and the costs are
    // still shown. `groups` has to live as long as `byNumber`, which is built on it.
    const auto groups = Table::readIfPresent(workspace.pthc + lists::nazskt.file);
    const auto byNumber = groups ? std::optional(Lookup(*groups, "a")) : std::nullopt;
    const auto groupName = [&](Row row) {
        const auto group = byNumber ? byNumber->find(row.number("a")) : std::nullopt;
        return group ? group->text("tex") : QString();
    };
    showCodeList(workspace, {lists::naklady,
                             " Náklady na zajištěnou kulturu (m2) dle skupin dřevin (ESC - Konec) ",
                             {{.heading = "Název skupiny", .value = groupName, .width = 16},
                              perSquareMetre("b", " 1.rok"),
                              perSquareMetre("c", " 2.rok"),
                              perSquareMetre("d", " 3.rok"),
                              perSquareMetre("e", " 4.rok"),
                              perSquareMetre("f", " 5.rok"),
                              perSquareMetre("f", "Zajštěná kultura (c)")}});
}

void sazby(Workspace& workspace)
{
    const CodeListView view = views::saz37a();
    auto table = Table::readIfPresent(workspace.pthc + view.list.file);
    if (!table)
        return;
    Cursor cursor(*table, view.list.tag);
    // The rows are asked of the cursor when F12 is pressed, not when the view is set up.
    const auto prttt = [&] {
        const Report report(readLayout(workspace.pthc, "jedno"), *table, cursor.rows());
        preview(PaintedPages(report));
    };
    showTableView(cursor, {view.title, view.columns, workspace.brw(), {{Qt::Key_F12, prttt}}});
}

void showYieldPrices(Workspace& workspace, int group, const QString& prompt)
{
    const QString& name = workspace.settings.czmodel;
    const auto model = name.isEmpty() ? std::nullopt : Table::readIfPresent(workspace.pthv + name);
    if (!model)
        return;
    // Only the rows of the chosen group are copied into a table of their own, which then serves
    // both the view and the printout.
    Table table = model->copyRows(yieldRowsOf(*model, group));
    Cursor cursor(table);
    const auto ages = [](Row row) {
        // The clamp comes before the cast, because a double beyond the range of int has no defined
        // result. Its ends, -1 and 99, both fall into the "nad 160" case of _vt_.
        return _vt_(static_cast<int>(std::clamp(row.number("vs"), -1.0, 99.0)));
    };
    const Columns columns{{"vs", "Věkový stupeň"}, {.heading = "interval", .value = ages, .width = 7}};
    const auto prtv = [&] {
        // The first word is dropped and the rest stays whole, blanks included: "3 Buk lesní" would
        // give "Buk lesní".
        const QString groupName = prompt.trimmed().section(' ', 1); // without the number of the bar
        previewLayout(workspace.pthc, "prtv", table, cursor.rows(),
                      namesFrom({{"group_name", constant(groupName)},
                                 {"model", constant(name)},
                                 {"interval", computedText(ages)}}));
    };
    showTableView(cursor, {prompt + " - výnosové ceny v Kč/ha   (F12 - Tisk)",
                           withSiteClasses(columns, "BoS"),
                           workspace.brw(),
                           {{Qt::Key_F12, prtv}}});
}

QString _vt_(int decade)
{
    if (decade == 0)
        return " Holina";
    if (decade < 0 || decade > 16)
        return "nad 160";
    // Decade 3 gives 21-30 and decade 16 gives 151-160; the shorter ranges are padded on the left
    // to seven characters.
    return QString("%1-%2").arg(decade * 10 - 9).arg(decade * 10).rightJustified(7);
}

void showGrowthTables(Workspace& workspace)
{
    // Read from the folder pthsr, unlike the code lists above, which lie in pthc.
    auto table = Table::readIfPresent(workspace.pthsr + growthTablesFile);
    if (!table)
        return;
    Cursor cursor(*table);
    showTableView(cursor, {"Polynomy růstových tabulek (ESC) [F3-Popis funkce]",
                           allColumns(*table),
                           workspace.brw(),
                           {{Qt::Key_F3, polhelp}}});
}

} // namespace orvela
