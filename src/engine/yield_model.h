#pragma once

#include "engine/regulation.h"

namespace orvela {

/// Yield values in Kč/ha by species group and age decade; decade 0 is a clearing.
using YieldModel = std::map<std::pair<int, int>, BySiteClass>;

/// The yield value of a hectare; 0 where the model has no row. A site class outside 1 to 9 counts as 1.
double comput(const YieldModel& model, int bos, int group, int age);

} // namespace orvela
