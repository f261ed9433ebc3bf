/*
 * Builds the block editor's detail page: the input cards go into the left column, the assortment
 * rows, totals and chart into the right. The result cards here only display. They take their
 * values from the current record through small functions, and the source text, its colour and the
 * bars are brought up to date by handlers registered with the form's refresh, so after a change to
 * the record or its status the form has to be refreshed before the page agrees with it.
 */
#include "sortblocks/block_page.h"

#include "editor/cards.h"
#include "platform/forms/form.h"
#include "sortblocks/assortment_chart.h"
#include "sortblocks/block_inputs.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace orvela {
namespace {

using R = BlockRecord;

const QColor planColour(128, 64, 0);
const QColor growthTablesColour(0, 64, 0);

QWidget& assortments(const BlockPage& page)
{
    std::vector<Items> rows{{"", heading("Sortiment"), heading("m3 b.k."), heading("Kč/m3"),
                             heading("Kč/sortiment"), heading("%")}};
    for (int n = 0; n < assortmentCount; ++n) {
        // Each function keeps its own copy of n, so it stays with its row after the loop has moved
        // on; a captured reference would be left dangling.
        const auto name = [n](const R& r) { return QString::fromStdString(r.*assortmentNames[n]); };
        const auto volume = [n](const R& r) { return r.*assortmentVolumes[n]; };
        const auto price = [n](const R& r) { return r.*assortmentPrices[n]; };
        const auto money = [n](const R& r) { return moneyOf(r, n); };
        const auto share = [n](const R& r) { return shareOf(r, n); };
        // Box names count from 1 and the arrays from 0: n = 0 gives name1, m1, c1, pcc1 and prc1.
        const QString number = QString::number(n + 1);
        // As wide as the widest that the fields hold, in digits, the blanks between thousands being narrower:
        // a volume of 12 digits, a price of 10, money as much as the proceeds, and a share row that doesn't
        // make the whole gives a share over 100 or below 0.
        rows.push_back({number + ".", page.shownText("name" + number, name, 12).bare(),
                        page.shown("m" + number, volume, 2).bare().blankWhenZero().wide(13),
                        page.shown("c" + number, price, 0).bare().grouped().blankWhenZero().wide(8),
                        page.shown("pcc" + number, money, 0).bare().grouped().blankWhenZero().wide(14),
                        page.shown("prc" + number, share, 2).bare().blankWhenZero().wide(7)});
    }
    // Shown values need no air between them; without it the page fits a screen that has a task bar.
    auto& grid = static_cast<QGridLayout&>(aligned(rows)); // aligned lays its rows out in a grid
    grid.setVerticalSpacing(0);
    return card("SORTIMENTACE HMOTY", grid, Tint::Results);
}

QWidget& totals(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    Form& form = page.form;
    // Joins a status condition with the test for an editable record, so neither warning shows
    // without one, whatever the status still holds from before.
    const auto ofRecord = [&edited](auto condition) {
        return [&edited, condition] { return edited.current.isEditable() && condition(edited.state.status); };
    };
    QLabel& unsortable = heading("NESORTIMENTOVATELNÉ");
    QLabel& unsorted = heading("NESORTIMENTOVÁNO");
    QLabel& source = heading({});
    source.setObjectName("zdroj");
    form.visibleWhen(unsortable, ofRecord([](const BlockStatus& s) { return s.unsortable; }));
    form.visibleWhen(unsorted, ofRecord([](const BlockStatus& s) { return s.unsorted; }));
    form.onRefresh([&edited, &source] {
        const BlockStatus& status = edited.state.status;
        source.setText(status.source());
        // A copy of the label's palette: changing it shows nothing until it is set back below.
        QPalette palette = source.palette();
        palette.setColor(QPalette::WindowText, status.fromPlan ? planColour : growthTablesColour);
        source.setPalette(palette);
    });
    for (QLabel* text : {&unsortable, &unsorted, &source})
        keepRoomWhenHidden(*text);
    unsortable.setStyleSheet("color: rgb(160, 0, 0)");
    unsorted.setStyleSheet("color: rgb(160, 0, 0)");

    // The volume alone isn't blanked at zero: a record without volume shows a zero there, while
    // proceeds and price per m3 that are zero stay empty.
    const std::vector<Items> rows{
        {"Hmota:",
         page.shown(
                 "hmotbk", [](const R& r) { return r.celk; }, 2)
             .bare(),
         hint("m3")},
        {"Tržby:",
         page.shown(
                 "sum", [](const R& r) { return r.sum; }, 0)
             .bare()
             .grouped()
             .blankWhenZero(),
         hint("Kč")},
        {"Zpeněžení:",
         page.shown(
                 "zpen", [](const R& r) { return r.zpen; }, 0)
             .bare()
             .grouped()
             .blankWhenZero(),
         hint("Kč/m3")},
    };
    return card({}, down({aligned(rows), source, unsortable, unsorted, stretch}), Tint::Results);
}

QWidget& chart(const BlockPage& page)
{
    auto& bars = *new AssortmentChart(page.edited.current.record);
    // The chart is handed the record once, when it is made; a refresh passes it nothing and only
    // asks Qt to repaint it.
    page.form.onRefresh([&bars] { bars.update(); });
    return card("Podíl sortimentů graficky (orientačně)", down({bars, stretch}), Tint::Results);
}

} // namespace

Item blockPage(Form& form, BlockEditor& edited)
{
    // This object lives only until the function returns, so a handler kept by the form may capture
    // the editor or a widget, but not the page itself.
    const BlockPage page(form, edited);
    QLayout& typed =
        weighted(down({blockIdentification(page), blockInputs(page), blockModels(page)}), {0, 1, 0});
    QLayout& results = weighted(down({assortments(page), across({totals(page), chart(page)})}), {0, 1});
    return weighted(across({typed, results}), {1, 1});
}

} // namespace orvela
