#pragma once

#include "operations.h"

namespace orvela {

/// An XML plan of as many stand groups as the trial has records, to its three FST files, beside the floor of
/// that file, `xmllint --stream`, measured in the same run.
void xmlPlanToFst(const Trial& trial);

} // namespace orvela
