#pragma once

#include "engine/regulation.h"

// The price of land, without what grows on it.

namespace orvela {

/// The site type's price less the record's three deductions, in Kč/m2, before any floor.
double reducedSiteTypePrice(const Record& record, const Regulation& regulation);

/// The least price of forest land, in Kč/m2.
constexpr double leastForestLandPrice = 1;

/// The least price of an adjusted non-forest item of a yield data set, in Kč/m2.
constexpr double leastLandItemPrice = 1;

/// Building land takes its percentages in two stages; all other land has only the second.
struct LandStages {
    double prcx = 0;     ///< first stage: the percentages whose codes begin with "1"
    double prcd = 0;     ///< second stage, shown as "Celkem %"
    double cena_pu1 = 0; ///< Kč/m2 after `xxk` and the first stage
};

LandStages landStagesOf(const Record& record);

/// Prices a non-forest land item from its base rate `kcs_ha`: stores `cena_pu`, and from that `cena_p` and
/// `cena_p_v`. There is no floor. On building land a coefficient `xxk` of 0 becomes 1.
void valueNonForestLand(Record& record);

/// Prices a non-forest land item of a yield data set from its base rate `kcs_ha` and its signed
/// percentages: stores `cena_pu`, and from the stored figure `cena_p` with all coefficients and `cena_p_v`
/// without Ki and Kp. Building land takes no stages. While a percentage is set the unit price is at least
/// 1 Kč/m2; without one it is the rate itself, so a rate of 0 gives 0.
void valueYieldLandItem(Record& record);

} // namespace orvela
