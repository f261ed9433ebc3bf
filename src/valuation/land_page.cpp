/*
 * Builds the detail page of a non-forest land record. It uses the shared rows for parcel, rates
 * and slots with their default options, and adds its own price code box and results. Most results
 * are members of the record; one intermediate price is derived when it is shown.
 */
#include "cases/rows/identification.h"
#include "cases/rows/land.h"
#include "cases/rows/slots.h"
#include "engine/land.h"
#include "valuation/pages.h"

namespace orvela {
namespace {

QWidget& identification(const Page& page)
{
    const ParcelLine line = landParcelLine(page, {});
    return identificationBlock(page, line,
                               {captioned("Cenový kód pozemku:", priceCodeBox(page).wide(16)), stretch});
}

QWidget& results(const Page& page)
{
    // The record has no member for this stage, so it is taken from landStagesOf and needs a name
    // of its own.
    const auto cena_pu1 = [](const Record& r) { return landStagesOf(r).cena_pu1; };
    const Items firstStage = resultRow("/", page.shown("cena_pu1", cena_pu1, 2), "Kč/m2");
    // The row continues the "(/2)" of the caption above and appears only for building land.
    page.showWhen(firstStage, isBuildingLand);
    const ItemRows unitPrices{
        resultRow("Upravená cena pozemku 1(/2):", page.shown(&Record::cena_pu), "Kč/m2"),
        firstStage,
    };
    const ItemRows prices{
        resultRow("Cena bez Ki a Kp:", page.shown(&Record::cena_p_v), "Kč"),
    };
    return resultsBlock({unitPrices, prices}, page.shown(&Record::cena_p));
}

} // namespace

Item nelesni(const Page& page)
{
    return arranged({
        .identification = identification(page),
        .inputs = inputsBlock(landRateRows(page, {})),
        .slots = slotsBlock("Srážky / přirážky", {landSlots(page)}),
        .results = results(page),
    });
}

} // namespace orvela
