/*
 * Builds the detail page of a forest record from identification, inputs, slots and results. Each
 * helper makes rows bound to the page it is given, and Les only arranges the finished blocks, with
 * the plan block under the results. No price is worked out here; the results are read from members
 * of the record.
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
    return inputsBlock({
        groupAreaRow(page, {}),
        speciesAreaRow(page, {}),
        shareRow(page, {}),
        ageRow(page, {}),
        stockingRow(page, Stocking::Checked),
        siteTypeRow(page),
        managementRow(page),
        speciesRow(page, {}),
        siteQualityRow(page, {}),
    });
}

QWidget& results(const Page& page)
{
    const Items correction = correctionFactorRow(page);
    // The same cells go into the condition here and into the stand rows below, so the row
    // disappears while vek_fo is exactly 1.
    page.showWhen(correction, [](const Record& r) { return r.vek_fo != 1; });
    const ItemRows land{
        basePriceRow(page),
        adjustedPriceRow(page),
        landSaleabilityRow(page),
    };
    const ItemRows stand{
        cultureCostRow(page),      standValueRow(page), ageCoefficientRow(page),
        standSaleabilityRow(page), ageFactorRow(page),  correction,
    };
    const ItemRows prices{
        resultRow("Cena pozemku:", page.shown(&Record::cena_p), "Kč"),
        resultRow("Cena porostu:", page.shown(&Record::kcs_ha), "Kč"),
    };
    // Here cena_p_v closes the block, whereas on the nelesni page cena_p does.
    return resultsBlock({land, stand, prices}, page.shown(&Record::cena_p_v));
}

} // namespace

Item Les(const Page& page)
{
    return arranged({
        .identification = forestIdentification(page),
        .inputs = inputs(page),
        .slots = slotsBlock("Srážky / přirážka", {forestLandSlots(page), standSlots(page)}),
        .results = weighted(down({results(page), planBlock(page)}), {1, 0}),
    });
}

} // namespace orvela
