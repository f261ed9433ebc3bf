#pragma once

#include "engine/regulation.h"

namespace orvela {

/// Values the greenery of a record: stores its rate `z_au` and its value `kcs_ha_v`, both 0 where the
/// tables have no rate. The land is priced apart, by `valueNonForestLand`.
void vyp33(Record& record, const Regulation& regulation);

} // namespace orvela
