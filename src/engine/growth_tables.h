#pragma once

#include "engine/regulation.h"

namespace orvela {

// The share of a volume that is left without the bark.
constexpr double coniferBarkFactor = 0.90909;
constexpr double broadleafBarkFactor = 0.86956;

/// Stores the volume under bark `objem` and the mean diameter `d1_3` that the growth tables give. Where
/// they have no row for the record's group and site class, both stay as they are.
void polyrtov(Record& record, const Regulation& regulation);

} // namespace orvela
