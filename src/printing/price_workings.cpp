/*
 * Works out again the figures behind a stored forest price. Each is computed exactly from the
 * regulation and used if it agrees with the stored value; otherwise the figure is taken or derived
 * from the record itself, so that the annex still adds up.
 */
#include "printing/price_workings.h"

#include "engine/land.h"
#include "engine/stand_value.h"
#include "engine/storing.h"
#include "platform/basics/rounding.h"

#include <atomic>
#include <cmath>

namespace orvela {
namespace {

/// Whether a stored figure is the exact one rounded to a multiple of `step`.
bool roundsTo(double exact, double stored, double step)
{
    // Half a step, with a little to spare for binary fractions: a step of 100 allows a difference
    // of 50.1.
    return std::abs(exact - stored) <= step * 0.501;
}

// Raised before use, so the first object gets 1 and the 0 of an empty thread cache matches none.
std::atomic<std::uint64_t> lastSerial = 0;

} // namespace

PriceWorkings::PriceWorkings(const Regulation& regulation, const Table& records)
    : regulation_(regulation), records_(records), serial_(++lastSerial)
{}

double PriceWorkings::sitePrice(Row row) const
{
    return regulation_.slt.priceOf(row.text(p21_p21ch_).toStdString());
}

double PriceWorkings::adjustedSitePrice(Row row) const
{
    Record land; // only its site type and deductions count
    land.p21_p21ch = row.text(p21_p21ch_).toStdString();
    land.psd = wholeNumber(row.number(psd_));
    land.psd1 = wholeNumber(row.number(psd1_));
    land.psd2 = wholeNumber(row.number(psd2_));
    const double reduced = reducedSiteTypePrice(land, regulation_);
    const double weight = row.number(p25_) * row.number(kppr_);
    const double price = row.number(cena_p_);
    // With a reduced price of 5 and a weight of 1000, a stored price of 5000.01 gives 5, while
    // 6000 gives 6. A zero weight is tested first, as it allows no division.
    return weight == 0 || roundsTo(reduced * weight, price, 0.02) ? reduced : price / weight;
}

PriceWorkings::StandFigures PriceWorkings::stand(Row row) const
{
    // All objects used on a thread share this one entry, hence the serial beside the row number.
    thread_local struct {
        std::uint64_t serial = 0;
        int row = -1;
        StandFigures figures;
    } last;
    if (last.serial != serial_ || last.row != row.index())
        last = {serial_, row.index(), workOutStand(row)};
    return last.figures;
}

PriceWorkings::StandFigures PriceWorkings::workOutStand(Row row) const
{
    const Stand stand{regulation_.groupOf(row.text(s55_).toStdString()), wholeNumber(row.number(bos_)),
                      wholeNumber(row.number(veku_)), wholeNumber(row.number(obm_))};
    const double storedYield = row.number(kcs_ha_v_);
    const double storedFactor = row.number(vek_f_);
    const auto perSquareMetre = [](double yield, double cost, double factor) {
        return StandFigures{yield / squareMetresPerHectare, cost / squareMetresPerHectare, factor};
    };
    const double cost = regulation_.groups[stand.group].f;

    // The editor and the recomputation differ in one case, and either may have stored the price.
    for (const MovedAge variant : {MovedAge::Kept, MovedAge::Rescaled}) {
        const auto exact = standValue(stand, regulation_, variant);
        // A young stand has no age factor, and its cost is its value so far. It is not compared
        // with the record, so the first variant that yields a value is used.
        if (exact && stand.age <= securedAge)
            return perSquareMetre(exact->atRotation, exact->value, 0);
        // Yield and factor must both agree, the yield to within 50.1 per hectare, before the exact
        // figures replace the rounded ones.
        if (exact && roundsTo(exact->atRotation, storedYield, 100) &&
            roundsTo(exact->fa, storedFactor, 0.001))
            return perSquareMetre(exact->atRotation, cost, exact->fa);
    }
    // Neither variant explains the record, so its own rounded figures are shown.
    return perSquareMetre(storedYield, cost, storedFactor);
}

} // namespace orvela
