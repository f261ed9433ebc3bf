/*
 * Lays out the two detail pages of the yield editor, one for forest stands and one for non-forest
 * land. Both are put together by `arranged` from the same four parts: identification, inputs,
 * slots for deductions and additions, and results. The rows come from shared builders, and the
 * options passed to them hold what is particular to this editor. The pages differ in their total:
 * the forest page closes with `cena_p_v`, the land page with `cena_p`.
 */
#include "yield/yield_pages.h"

#include "cases/rows/forest.h"
#include "cases/rows/identification.h"
#include "cases/rows/land.h"
#include "cases/rows/slots.h"
#include "cases/rows/stand.h"

#include <QPushButton>

namespace orvela {
namespace {

constexpr double squareMetresPerHectare = 10000;

QWidget& forestInputs(const Page& page)
{
    // The group area, species area and share rows get the same options, so that they treat the
    // share alike.
    const Areas areas{.shareCaption = "Zastoupení dřeviny :",
                      .shareRefusal = " Zastoupení dřeviny musí být > 0 a <=100 ! ",
                      .takesNoShare = false};
    // Shared by the species row and the site quality row, which have to agree on how a class is
    // handled.
    const SiteQuality quality{.refusesBadClass = false, .afterSpeciesPick = AfterPick::MovesOn};
    return inputsBlock({
        groupAreaRow(page, areas),
        speciesAreaRow(page, areas),
        shareRow(page, areas),
        ageRow(page, {.derivesClass = true}),
        stockingRow(page, Stocking::Checked),
        siteTypeRow(page),
        managementRow(page, Leaving::Stores), // no yield price depends on the set
        speciesRow(page, quality),
        siteQualityRow(page, quality),
    });
}

/// The button of the method, which has no action yet; it shows on records of the yield method's origin.
Items yieldMethodRow(const Page& page)
{
    QPushButton& button = page.form.button("Výnosově", [] {});
    button.setEnabled(false);
    const Items row{"Výnosová", button};
    // The condition governs the caption and the button together. An empty `puv` counts like "C";
    // with another value the row is hidden.
    page.showWhen(row, [](const Record& r) { return r.puv.empty() || r.puv == "C"; });
    return row;
}

QWidget& forestResults(const Page& page)
{
    // The record holds the price per hectare, so the rate is worked out for display: 125000 Kč/ha
    // is shown as 12.5 Kč/m2. It is no field of the record and therefore needs a name of its own,
    // "kcvyn".
    const auto rate = [](const Record& r) { return r.kcs_ha_v / squareMetresPerHectare; };
    const ItemRows land{
        basePriceRow(page),
        adjustedPriceRow(page),
        landSaleabilityRow(page),
    };
    const ItemRows stand{
        resultRow("Sazba ČSH:", page.shown("kcvyn", rate, 4), "Kč/m2"),
        yieldMethodRow(page),
    };
    const ItemRows prices{
        resultRow("Cena pozemku:", page.shown(&Record::cena_p), "Kč"),
        resultRow("cena porostu:", page.shown(&Record::kcs_ha), "Kč"),
    };
    // `cena_p_v` is the total here, below the separate prices of land and stand. On the land page
    // the same field is an intermediate price.
    return resultsBlock({land, stand, prices}, page.shown(&Record::cena_p_v));
}

// The parcel line, the price code box and the rate rows take this one value. A change here
// therefore affects the identification as well as the inputs.
const Land yieldLand{.forestClearsCode = false,
                     .takesNoRate = true,
                     .hasXxk = false,
                     .unknownCode = " Pravé Tlačítko Myši - nápověda ",
                     .afterCodePick = AfterPick::MovesOn};

QWidget& landResults(const Page& page)
{
    const ItemRows prices{
        resultRow("Upravená cena pozemku:", page.shown(&Record::cena_pu), "Kč/m2"),
        resultRow("Cena bez Ki a Kp:", page.shown(&Record::cena_p_v), "Kč"),
    };
    // The total is `cena_p`; `cena_p_v` above it is the price before Ki and Kp.
    return resultsBlock({prices}, page.shown(&Record::cena_p));
}

} // namespace

Item yieldForestPage(const Page& page)
{
    // The weights 1 and 0 belong to the results and the plan block in that order, so the results
    // take the spare room.
    return arranged({
        .identification = forestIdentification(page),
        .inputs = forestInputs(page),
        .slots = slotsBlock("Srážky / přirážka", {forestLandSlots(page), standSlots(page)}),
        .results = weighted(down({forestResults(page), planBlock(page)}), {1, 0}),
    });
}

Item yieldLandPage(const Page& page)
{
    // The parcel line is built first because the identification block takes it ready-made. The
    // price code box stands in that block too, apart from the rates that depend on the code.
    const ParcelLine line = landParcelLine(page, yieldLand);
    return arranged({
        .identification = identificationBlock(
            page, line, {captioned("Cenový kód pozemku:", priceCodeBox(page, yieldLand).wide(16)), stretch}),
        .inputs = inputsBlock(landRateRows(page, yieldLand)),
        .slots = slotsBlock("Srážky / přirážky",
                            {landSlots(page, {.opensOnCode = false, .menuOpensDetail = true})}),
        .results = landResults(page),
    });
}

} // namespace orvela
