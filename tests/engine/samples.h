#pragma once

#include "engine/regulation.h"

namespace orvela {

/// The regulation as it is delivered.
const Regulation& decree();

/// The same with round figures: site type 3K costs 4 Kč/m2, every group 100,000 Kč/ha to secure, and every
/// stand gains 5,000 Kč/ha a year from there. So an age value factor is the evaluated age over the rotation.
/// The age coefficient is 1.
Regulation roundRegulation();

/// A fully stocked hectare on site type 3K.
Record hectareOf(const std::string& s55, int bos, int veku, int obm);

} // namespace orvela
