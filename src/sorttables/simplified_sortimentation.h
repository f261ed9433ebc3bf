#pragma once

#include "engine/sortiment_by_age.h"

namespace orvela {

class Workspace;

/// Splits the chosen volume of every stand of a data set into assortments by its age, with the rates of
/// `zsortd`, into the table `orvela_srtz`, and prints it (4.Z).
void zs_vyp(Workspace& workspace, SplitVolume volume);

} // namespace orvela
