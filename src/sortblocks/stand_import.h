#pragma once

#include "sortblocks/valuation_import.h"

namespace orvela {

class Workspace;

/// Menu 3.1.1.4: the stands of a PP.FST file into a new or an existing imported block, sortimented by the
/// volume chosen (growing stock, felling budget, regeneration felling or thinning).
void importStandsIntoBlock(Workspace& workspace, ImportVolume volume);

} // namespace orvela
