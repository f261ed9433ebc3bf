#pragma once

#include "engine/yield_model.h"

// Values a forest record in place: its land, its stand, their total, and its volume and diameter.
// None of these looks at the land kind.
//
// A stand that can't be valued (an unknown species, or above the age of 5 a site class that its group does
// not have) is worth 0 by the regulation, and its record is marked incomplete.

namespace orvela {

/// By the regulation, as the editor does it. The land is worth at least 1 Kč/m2.
void zuvrank(Record& record, const Regulation& regulation);

/// By the regulation, for commands that value many records. The land of a stand is worth at least 1 Kč as a
/// whole, and all land takes the saleability coefficient of forest land.
void zuvranku(Record& record, const Regulation& regulation);

/// By the yield method. The land is worth at least 0.70 Kč/m2.
void zuvrankv(Record& record, const Regulation& regulation, const YieldModel& model);

} // namespace orvela
