#pragma once

#include "datasets/kinds.h"

namespace orvela {

/// The data set of that size.
DataSetFile estateFile(const Workspace& workspace, int records);

/// Writes it: an invented estate, the same on every run, valued by the engine. Its records are shuffled,
/// which is the hardest case for every order.
void writeEstate(Workspace& workspace, int records);

} // namespace orvela
