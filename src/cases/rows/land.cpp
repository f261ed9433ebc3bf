/*
 * Makes the typed part of a page for land that is not forest, each box with the rule that checks
 * it. The rules build on one another: a changed land kind resets the price code, a listed price
 * code sets the base rate, and the rate can then be typed over. What differs between pages comes
 * in through `Land`. The rules keep copies of what they need from it, since they run long after
 * the page was built.
 */
#include "cases/rows/land.h"

#include "cases/rows/picks.h"
#include "engine/codes.h"

namespace orvela {
namespace {

Verdict checkLandKind(Record& record, OpenCase& opened, const Land& land)
{
    Cursor* kinds = opened.lists.find(lists::dr_poz);
    // Kind 0 is judged by `takesNoKind` alone. Any other kind must be in the list, but passes
    // unchecked when the list can't be found.
    const bool known =
        record.dr_p == 0 ? land.takesNoKind : !kinds || seekCode(*kinds, "dr_p", double(record.dr_p));
    if (!known)
        return refuse(" Neexistující kód pozemku ! ", "Chyba vstupu - zadat znovu");

    // Comparing with the stored record keeps the price code when the box is left without a change.
    // When the kind did change, the code becomes "MAN" for land of the class Other and empty for
    // the rest. Forest is refused only after this step, so with `forestClearsCode` false, typing
    // 10 over a stored 2 is refused and the code survives.
    if (record.dr_p != opened.current.stored().dr_p && (!record.isForest() || land.forestClearsCode))
        record.p21_p21ch = landClassOf(record.dr_p) == LandClass::Other ? "MAN" : "";
    return record.isForest() ? refuseForestLand() : accept();
}

// The record's land kind decides which list is searched, so the kind has to be set before the code
// is checked. A blank code or a missing list is accepted and leaves the rate alone. An unlisted
// code is cleared as well as refused.
Verdict checkPriceCode(Record& record, OpenLists& codeLists, const QString& unknownCode)
{
    const PriceList prices = priceListOf(record.dr_p);
    Cursor* rows = codeLists.find(prices.list);
    if (!rows || withoutBlanksAround(record.p21_p21ch).empty())
        return accept();
    if (!seekCode(*rows, prices.columns.front().field, QString::fromStdString(record.p21_p21ch))) {
        record.p21_p21ch.clear();
        return refuse(unknownCode, prices.unknownCodeTitle);
    }
    // A code without a rate, such as "MAN", stands for the rate that is typed by hand.
    if (const double rate = rows->current()->number("sazba"); rate != 0)
        record.kcs_ha = rate;
    return accept();
}

Items coefficientRow(const Page& page, const QString& caption, double Record::*member,
                     const QString& refusal = " Koeficient musí být > 0 ! ")
{
    // A value of 0 or less is replaced by 1 before it is refused: typing -0.5 brings the message
    // and leaves 1 in the record.
    const auto rule = [=](Record& r) {
        if (r.*member > 0)
            return accept();
        r.*member = 1;
        return refuse(refusal);
    };
    return inputRow(caption, page.input(member, rule).length(5).blankWhenZero());
}

} // namespace

ParcelLine landParcelLine(const Page& page, const Land& land)
{
    const Items parcel = parcelBoxes(page, "Katastr / užívání", "Kn");
    Box& kind = page.input(
        &Record::dr_p, [&opened = page.opened, land](Record& r) { return checkLandKind(r, opened, land); });
    // Keeps the member named by `areaCopy` equal to the parcel's area, whichever member the page
    // has chosen for it.
    const auto copyArea = [land](Record& r) {
        r.*land.areaCopy = r.parc_m2;
        return accept();
    };
    return {parcel, landKindAndArea(page, page.offer(kind, PickKeys::Menu, pickLandKind), copyArea)};
}

Box& priceCodeBox(const Page& page, const Land& land)
{
    const auto rule = [&opened = page.opened, unknownCode = land.unknownCode](Record& r) {
        return checkPriceCode(r, opened.lists, unknownCode);
    };
    // The rule is given twice, once for leaving the box and once for a pick, so that a picked code
    // sets the rate just as a typed one does.
    return page.offer(page.input(&Record::p21_p21ch, rule).upper(), PickKeys::Menu, pickPriceCode, rule,
                      land.afterCodePick);
}

ItemRows landRateRows(const Page& page, const Land& land)
{
    // A rate of exactly 0 passes only where `takesNoRate` is set, and a negative one is refused on
    // every page. Unlike the coefficients, a refused rate is not replaced here.
    const auto rateRule = [land](Record& r) {
        return r.kcs_ha > 0 || (r.kcs_ha == 0 && land.takesNoRate) ? accept()
                                                                   : refuse(" Cena musí být >= 0 ! ");
    };
    ItemRows rows{
        inputRow("Základní cena pozemku:",
                 page.input(&Record::kcs_ha, rateRule).length(8).withSign().grouped(), "Kč/m2"),
        coefficientRow(page, "Koeficient:", &Record::xx),
        coefficientRow(page, "Koeficient změny cen staveb Ki:", &Record::ki,
                       " Koeficient Ki musí být > 0 ! "),
        coefficientRow(page, "Koeficient prodejnosti pozemku Kp:", &Record::kopr,
                       " Koeficient Kp musí být > 0 ! "),
    };
    if (!land.hasXxk)
        return rows;
    rows.push_back(coefficientRow(page, "Koeficient (u nezast.pozemků):", &Record::xxk));
    // `rows.back()` has to be the row just added, so nothing may be appended between the two
    // steps. The row is built in any case, and isBuildingLand decides from the record whether it
    // is visible.
    if (!land.alwaysShowsXxk)
        page.showWhen(rows.back(), isBuildingLand);
    return rows;
}

bool isBuildingLand(const Record& record)
{
    return landClassOf(record.dr_p) == LandClass::Building;
}

} // namespace orvela
