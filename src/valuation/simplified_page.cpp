/*
 * Builds the page for forest land whose stand is valued by a simple rate. It has the same four
 * blocks as the Les page, but the parts of the stand valuation that the rate replaces stay in
 * place greyed, and the prices are shown without decimals.
 */
#include "cases/rows/forest.h"
#include "cases/rows/identification.h"
#include "cases/rows/slots.h"
#include "cases/rows/stand.h"
#include "valuation/pages.h"

namespace orvela {
namespace {

QWidget& inputs(const Page& page)
{
    const Areas areas{.groupRefusal = " Výměra skupiny musí být nenulová, nebo >= výměře SLT! ",
                      .speciesRefusal = " Výměra SLT musí být < nebo = výměře skupiny SLT! ",
                      .shareCaption = "Zastoupení dřeviny :",
                      .shareRefusal = " Zastoupení SLT musí být >= 0 a <=100 ! "};
    // Passed to both the species row and the site quality row, so that they agree on what a change
    // of class does to the index.
    const SiteQuality quality{.classClearsIndex = false};
    return inputsBlock({
        groupAreaRow(page, areas),
        speciesAreaRow(page, areas),
        shareRow(page, areas),
        ageRow(page, {.noneOnClearing = false}),
        stockingRow(page),
        siteTypeRow(page),
        greyed(inputRow("Hospodářský soubor:", page.shown(&Record::hs))),
        speciesRow(page, quality),
        siteQualityRow(page, quality),
    });
}

QWidget& slots(const Page& page)
{
    const std::vector rows{forestLandSlots(page), standSlots(page)};
    // Greys the stand slots only. This relies on standSlots being last in the list above.
    greyed(rows.back().cells);
    return slotsBlock("Srážky / přirážka", rows);
}

QWidget& results(const Page& page)
{
    // Rounds only what is displayed; the record keeps its decimals.
    const auto wholeCrowns = [&](const QString& name, double Record::*price) -> Box& {
        return page.shown(name, price, 0);
    };
    const ItemRows land{
        basePriceRow(page),
        adjustedPriceRow(page),
        landSaleabilityRow(page),
    };
    const ItemRows stand{
        resultRow("Sazba pro porost:", page.shown(&Record::z_au), "Kč/m2"),
        greyed(standValueRow(page)),
        greyed(ageCoefficientRow(page)),
        greyed(standSaleabilityRow(page)),
        greyed(ageFactorRow(page)),
        greyed(correctionFactorRow(page)),
    };
    const ItemRows prices{
        resultRow("Cena pozemku:", wholeCrowns("cena_p", &Record::cena_p), "Kč"),
        resultRow("Cena porostu:", wholeCrowns("kcs_ha", &Record::kcs_ha), "Kč"),
    };
    return resultsBlock({land, stand, prices}, wholeCrowns("cena_p_v", &Record::cena_p_v));
}

} // namespace

Item jednodus(const Page& page)
{
    // The fields are given by position, so the order must stay identification, inputs, slots,
    // results.
    return arranged({forestIdentification(page), inputs(page), slots(page), results(page)});
}

} // namespace orvela
