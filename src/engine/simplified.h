#pragma once

#include "engine/regulation.h"

namespace orvela {

/// The rate of the simplified valuation in Kč/m2 at full stocking; 0 where there is none.
double _saz_(const Regulation& regulation, std::string_view s55, int age, int bos);

/// Values a forest record in the simplified way. A record of another land kind stays as it is.
void jednod(Record& record, const Regulation& regulation);

} // namespace orvela
