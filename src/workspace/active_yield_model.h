#pragma once

#include "engine/yield_model.h"

namespace orvela {

class Workspace;

/// The model that values every yield data set, whatever the set's name says. Throws a Failure that points to
/// the settings when no model is chosen, or the chosen one is missing, can't be read or holds no values.
YieldModel activeYieldModel(const Workspace& workspace);

} // namespace orvela
