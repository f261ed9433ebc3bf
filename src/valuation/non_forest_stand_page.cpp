/*
 * Builds the page for non-forest land with greenery, putting the greenery inputs on the left and
 * the land inputs on the right of the same rows. The four coefficients share one description,
 * Coefficient, which drives the check of a typed value, the code list offered from the menu and
 * the picking of a value from it. Results come partly from the record and partly from ineve, which
 * is called again for each figure that isn't stored.
 */
#include "cases/rows/identification.h"
#include "cases/rows/land.h"
#include "cases/rows/slots.h"
#include "cases/rows/stand.h"
#include "datasets/code_lists/descriptions.h"
#include "engine/display_values.h"
#include "platform/forms/table_view.h"
#include "valuation/pages.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

// One set of options serves both the parcel line and the rate rows, so the two parts of the page
// treat the land alike.
const Land land{.takesNoKind = false,
                .forestClearsCode = false,
                .takesNoRate = true,
                .alwaysShowsXxk = true,
                .areaCopy = &Record::p17};

/// One of the four coefficients of greenery.
struct Coefficient {
    QString caption;
    QString symbol;
    double Record::*member;
    std::vector<double> allowed;
    // Both ends count. With the default only 1 itself lies in the range, and the list must supply
    // the other values.
    std::pair<double, double> allowedRange{1, 1};
    // Becomes the first field of the verdict on a bad value: true lets the value stand after the
    // message, false refuses it.
    bool onlyWarns = false;

    // A function and not a view, so the view is made only when the user opens it.
    CodeListView (*view)();
    QString viewTitle;
    QString pickedField; ///< empty where the view only advises, and the value is typed
};

Verdict check(const Coefficient& coefficient, double value)
{
    const auto [least, most] = coefficient.allowedRange;
    const auto isValue = [=](double allowed) { return std::abs(value - allowed) < 1e-9; };
    if ((value >= least && value <= most) || std::ranges::any_of(coefficient.allowed, isValue))
        return accept();
    return {coefficient.onlyWarns, "Chybně zadaná hodnota " + coefficient.symbol, "Neplatná vstupní hodnota",
            Icon::Stop};
}

// Returns true only when it has written a value into the record. A list that isn't open, a view
// that only advises and a table without a current row all give false and leave the record as it
// was.
bool browse(const Coefficient& coefficient, OpenCase& opened, Record& record)
{
    const CodeListView view = coefficient.view();
    Cursor* rows = opened.lists.find(view.list);
    if (!rows)
        return false;
    // The cursor belongs to the lists of the open case and may stand anywhere after earlier use,
    // so the view starts from the first row.
    rows->first();
    showTableView(*rows, {.title = coefficient.viewTitle,
                          .columns = view.columns,
                          .window = opened.workspace.nlp(),
                          .enterCloses = true});
    // Where the cursor stands once the table is closed is the user's choice; nothing else carries
    // it back.
    if (coefficient.pickedField.isEmpty() || !rows->current())
        return false;
    record.*coefficient.member = rows->current()->number(coefficient.pickedField);
    return true;
}

// The lambdas copy the coefficient because the page calls them long after the temporary passed in
// by coefficientRows is gone. The same rule goes to the box and to the offer, so typed and picked
// values answer to one check.
Items coefficientRow(const Page& page, const Coefficient& coefficient)
{
    const auto rule = [=](Record& r) { return check(coefficient, r.*coefficient.member); };
    const auto pick = [=](OpenCase& opened, const Box&, Record& r) { return browse(coefficient, opened, r); };
    Box& box = page.input(coefficient.member, rule).blankWhenZero().proposes(1);
    return inputRow(coefficient.caption, page.offer(box, PickKeys::Menu, pick, rule));
}

// Gives five rows, the heading and four coefficients. Kvp and Kz take the picked value from the
// list; Ksv and K5 have no pickedField, so their lists are only for reading. Ksv has no listed
// values and takes anything from 1 to 5.
ItemRows coefficientRows(const Page& page)
{
    return {
        {heading("Koeficienty pro nelesní porost:")},
        coefficientRow(page, {.caption = "Pokryvnosti (Kvp):",
                              .symbol = "Kvp",
                              .member = &Record::kpd,
                              .allowed = {1, 0.9, 0.8, 0.7, 0.6, 0.5},
                              .view = views::kpz,
                              .viewTitle = "Koeficienty vegetační pokryvnosti, nastavte dejte ESC",
                              .pickedField = "kpdx"}),
        coefficientRow(page, {.caption = "Typu zeleně (Kz):",
                              .symbol = "Kz",
                              .member = &Record::kz,
                              .allowed = {2.5, 2, 1.5, 1, 0.75, 0.6, 0.45, 0.25, 0.15},
                              .view = views::kz,
                              .viewTitle = "Koeficienty typu zeleně, nastavte dejte ESC ",
                              .pickedField = "kzx"}),
        coefficientRow(page,
                       {.caption = "Sad. významu (Ksv):",
                        .symbol = "Ksv",
                        .member = &Record::ksv,
                        .allowedRange = {1, 5},
                        .view = views::ksv,
                        .viewTitle = "Koeficienty sadovnického významu (ESC), koeficient zadejte ručně"}),
        coefficientRow(page, {.caption = "Polohový (K5):",
                              .symbol = "K5",
                              .member = &Record::k5,
                              .allowed = {1.05, 1, 0.85},
                              .allowedRange = {1.1, 1.25},
                              .onlyWarns = true,
                              .view = views::k5,
                              .viewTitle = "Polohové koeficienty (ESC), koeficient zadejte ručně"}),
    };
}

ItemRows standRows(const Page& page)
{
    const Areas areas{.groupCaption = "Max. výměra NP:",
                      .speciesRefusal = " Výměra dřevin NP musí být <= výměře parcely! ",
                      .shareCaption = "Podíl (PSD) v %:",
                      .shareRefusal = " Zastoupení dřeviny musí být > 0 a <=100 ! ",
                      .takesNoShare = false,
                      .speciesDigits = 7};
    const SiteQuality quality{
        .caption = "AVB / RB:", .speciesSetsClass = false, .refusesBadClass = false, .blankWhenZero = true};
    ItemRows rows{
        groupAreaRow(page, areas),
        speciesAreaRow(page, areas),
        shareRow(page, areas),
        ageRow(page, {.caption = "Věk / věk aktuální:", .least = 1, .offersShift = false}),
        speciesRow(page, quality),
        siteQualityRow(page, quality),
    };
    // The coefficients follow the six stand rows, which makes eleven rows in all; inputs relies on
    // there being enough of them.
    std::ranges::copy(coefficientRows(page), std::back_inserter(rows));
    return rows;
}

QWidget& identification(const Page& page)
{
    const ParcelLine line = landParcelLine(page, land);
    return identificationBlock(page, line, standBoxes(page));
}

QWidget& inputs(const Page& page)
{
    ItemRows rows = standRows(page);
    ItemRows ofLand{inputRow("Cenový kód pozemku:", priceCodeBox(page))};
    std::ranges::copy(landRateRows(page, land), std::back_inserter(ofLand));
    // Rows are joined by index, so the land may not have more rows than the greenery: with eleven
    // on the left and one taken by the price code, landRateRows may give at most ten. Greenery
    // rows beyond the last land row stay as they are.
    for (std::size_t row = 0; row < ofLand.size(); ++row) { // the land stands to the right of the greenery
        rows[row].push_back(" ");
        std::ranges::copy(ofLand[row], std::back_inserter(rows[row]));
    }
    return inputsBlock(rows);
}

QWidget& results(const Page& page)
{
    // Holds a reference to the open case, which must therefore outlive the boxes. The regulation
    // is looked up at each call, so a figure follows the record it is given.
    const auto values = [&opened = page.opened](const Record& r) { return ineve(r, opened.regulation); };
    Box& sbos = page.shown(
                        "sbos", [=](const Record& r) { return values(r).sbos; }, 0)
                    .blankWhenZero();
    const ItemRows ofLand{
        resultRow("Upravená cena pozemku 1(/2):", page.shown(&Record::cena_pu), "Kč/m2"),
        resultRow("Cena bez Ki a Kp:", page.shown(&Record::cena_p_v), "Kč"),
    };
    const ItemRows ofStand{
        resultRow("Srov. bonita:", sbos),
        resultRow("SSB:", page.shown(&Record::ssb)),
        resultRow("Kp NP:", page.shown(&Record::kopr).named("Kp NP")),
        resultRow("Cena NP (sazba):", page.shown(&Record::z_au), "Kč/m2"),
    };
    const ItemRows prices{
        resultRow("Cena pozemku:", page.shown(&Record::cena_p), "Kč"),
        resultRow("Cena porostu:", page.shown(&Record::kcs_ha_v), "Kč"),
    };
    // The closing total is not a member of the record. It is derived by ineve each time and shown
    // to two places.
    return resultsBlock({ofLand, ofStand, prices},
                        page.shown(
                            "kc_nlp", [=](const Record& r) { return values(r).kc_nlp; }, 2));
}

} // namespace

Item hektar(const Page& page)
{
    return arranged({
        .identification = identification(page),
        .inputs = inputs(page),
        .slots = slotsBlock("Srážky / přirážky", {landSlots(page)}),
        .results = results(page),
    });
}

} // namespace orvela
