/*
 * Edits the prices of the active price list in a grid, filtered to one group of species or showing
 * all of them. The editor works on a table opened by `censort`, and its cursor carries the filter
 * that the grid and the printout share. Prices can be carried from row to row through a buffer in
 * the workspace. When the editor closes, deletion marks are taken off, the table is closed and its
 * file is copied to `cendrv.dbf`.
 */
#include "sorttables/price_editor.h"

#include "platform/files/safe_save.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/reports/names.h"
#include "platform/reports/printouts.h"
#include "sorttables/assortments.h"
#include "sorttables/memo_editor.h"
#include "workspace/workspace.h"

#include <QLabel>
#include <QUrl>

#include <algorithm>

namespace orvela {
namespace {

struct PriceGroup {
    const char* skup; ///< empty for all
    const char* caption;
};

// The bar number of `censort` counts these entries from 1, so their order matters. The list has 14
// of them, and the bound 14 in `censort` must change with it.
constexpr PriceGroup priceGroups[] = {
    {"SM", "SMRK"}, {"JD", "JEDLE"}, {"BO", "BOROVICE"}, {"DG", "DOUGLASKA"}, {"MD", "MODŘÍN"},
    {"DB", "DUB"},  {"BK", "BUK"},   {"JS", "JASAN"},    {"BR", "BŘÍZA"},     {"AK", "AKÁT"},
    {"OL", "OLŠE"}, {"OS", "OSIKA"}, {"TP", "TOPOL"},    {"", "VŠECHNY"},
};

// Matched by position with `priceFields`: caption `i` heads the column of price field `i`, so
// there must be at least `assortmentCount` of them, in the same order.
const char* const priceCaptions[] = {"I.a II.Jak.", "Sloupy",     "III/6 Kul.", "III/5 Kul.",
                                     "III/4 Kul.",  "III/3 Kul.", "III/2 Kul.", "III/1 Kul.",
                                     "IV T/Dr/D",   "V Vláknina", "VI Palivo"};

/// The statistics office's public table of the prices of raw wood, unless the settings name another page.
constexpr auto statisticsOffice = "https://www.czso.cz/";

// Lives for one run of the command and holds references to the workspace, the table and the group,
// which must outlive it. The filter is set before the form is built, so the grid starts on the
// right rows.
class PriceEditor {
public:
    PriceEditor(Workspace& workspace, Table& table, const PriceGroup& group)
        : workspace_(workspace), table_(table), group_(group), cursor_(table),
          form_("Ceník sortimentu dřevin ")
    {
        showGroup();
        build();
    }

    void run()
    {
        form_.run();
        cursor_.setFilter({});
    }

private:
    void showGroup()
    {
        const QString skup = group_.skup;
        if (skup.isEmpty()) {
            cursor_.setFilter({});
        } else {
            const int field = table_.fieldIndex("skup");
            // The lambda keeps its own copies of the abbreviation and the field index, because the
            // cursor goes on using the filter after this method has returned.
            cursor_.setFilter([skup, field](Row row) { return row.text(field).trimmed() == skup; });
        }
    }

    void build()
    {
        Columns columns{{"drevina", "Dřevina"}, {"skup", "Zkratka"}};
        for (int i = 0; i < assortmentCount; ++i)
            columns.push_back({.field = priceFields[i], .heading = priceCaptions[i], .editable = true});
        auto& grid = form_.make<Grid>(cursor_, columns).sized(16);
        // The description opens in three ways: from the menu of the grid, by a click on the flat
        // button and from that button's context menu.
        grid.onMenu([this] { editDescription(); });

        QPushButton& name = form_.button("[Ceník:]", [this] { editDescription(); });
        name.setFlat(true);
        name.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&name, &QWidget::customContextMenuRequested, &name,
                         [this] { form_.guarded([this] { editDescription(); }); });

        Items names{"Vlastní názvy sort.:"};
        for (int i = 0; i < assortmentCount; ++i) {
            names.push_back(form_.box(shownText([this, i] { return names_.value(i); }, 10))
                                .readOnly()
                                .named(QString("sor%1").arg(i + 1)));
        }
        // The boxes above read `names_` when they are shown, not when they are built. Until the
        // first refresh fills the list, `value(i)` gives an empty text for an index outside it.
        form_.onRefresh([this] { names_ = userAssortmentNames(workspace_); });

        QPushButton& web = form_.button(Picture::Web, "web", [this] { showPricesOnWeb(); });
        QPushButton& print = form_.button(Picture::Printer, "Tisk", [this] {
            // Prints the rows that the cursor's filter lets through, so a single group prints
            // alone.
            previewLayoutBeside(form_, workspace_.pthc, "prt_cen", table_, cursor_.rows(),
                                namesFrom({{"table", constant(workspace_.filsort)}}));
        });
        QPushButton& load = form_.button("&Načti ceny dřeviny", [this] { loadRow(); });
        QPushButton& store = form_.button("&Přenes do dřeviny", [this] { storeRow(); });
        QPushButton& end = form_.button("&Ukončení editace ceníku", [this] { form_.finish(); });
        form_.onEscape([this] { form_.finish(); });

        form_.add(across(
            {heading("Ceny sortimentů skupiny dřevin:"), heading(group_.caption), stretch, "(Kč/m3 b.k.)"}));
        form_.add(grid);
        form_.add(across(names));
        form_.add(
            across({name, form_.box(shownText(shownName(workspace_.filsort), 31)).readOnly().named("filcenx"),
                    hint("(pravým tlačítkem myši charakteristika)"), stretch, web, "- web ČSÚ cen sortimentů",
                    print}));
        form_.add(across({load, store, stretch, end}));
    }

    // The buffer belongs to the workspace, not to the editor, so prices loaded in one group can be
    // stored in a row of another group opened later. Without a current row the buffer keeps what
    // it had.
    void loadRow()
    {
        if (const auto row = cursor_.current())
            workspace_.sazc = valuesOf(*row, priceFields);
    }

    void storeRow() { storeValues(cursor_, priceFields, workspace_.sazc); }

    // The description is that of the first row not marked deleted in the whole table, whichever
    // group is shown. The loop goes by row numbers and so passes by the filter. `everyRow` is left
    // false, so that one row alone is written.
    void editDescription()
    {
        for (int row = 0; row < table_.count(); ++row) {
            if (!table_[row].isDeleted()) {
                editMemo({"Popis obsahu uživatelského modelu sazeb (prohlížení a editace)",
                          "Popis a charakteristika modelu cen pro uživatelskou sortimentaci"},
                         table_, row, "txt");
                break;
            }
        }
        showGroup();
    }

    // The page comes from the settings, or from the default if they name none. The message on the
    // way back appears only if the browser was started.
    void showPricesOnWeb()
    {
        const QUrl address(workspace_.settings.czcsu.value_or(statisticsOffice));
        if (address.isValid() && workspace_.launcher.browse(address))
            tell(" Návrat do editace ceníku ORVELA z WEBU ", "Návrat z URL do ORVELA");
    }

    Workspace& workspace_;
    Table& table_;
    const PriceGroup& group_;
    // Declared before `form_`, so it is destroyed after it: the grid on the form reads this cursor
    // to the end.
    Cursor cursor_;
    Form form_;
    QStringList names_;
};

} // namespace

void censort(Workspace& workspace, int bar)
{
    // Without a file name the path would be the bare folder, so the command ends before a table is
    // opened.
    if (workspace.filsort.isEmpty())
        return tell("Není nastaven ceník sortimentů ", "CHYBA DAT CENÍKU");
    const QString path = workspace.pthsr + workspace.filsort;
    Table table = Table::open(path);
    // Clamping keeps the index inside `priceGroups`: bar 1 gives index 0, SM; bar 14, like bar 20,
    // gives index 13, the entry for all. The editor is a temporary, so it and its cursor are gone
    // before the table is closed below.
    PriceEditor(workspace, table, priceGroups[std::clamp(bar, 1, 14) - 1]).run();
    // Rows still marked deleted are gathered first, so a table without marks isn't rewritten at
    // all. The marks are then taken off in one `rewrite`, which means that a price row can't be
    // lost by deleting it.
    Rows deleted;
    for (int row = 0; row < table.count(); ++row) {
        if (table[row].isDeleted())
            deleted.push_back(row);
    }
    if (!deleted.empty()) {
        table.rewrite([&] {
            for (const int row : deleted)
                table.setDeleted(row, false);
        });
    }
    table.close();
    // Made after `close`, from the finished file. This is the copy that `kalkul` offers for
    // editing.
    copyFile(path, workspace.pthsr + "cendrv.dbf");
}

} // namespace orvela
