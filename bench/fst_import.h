#pragma once

#include "operations.h"

namespace orvela {

/// Menu 3.1.1.1 with a plan of as many species as the data set has records, from the pick of the FST file to
/// the saved data set: the converter, the view of its rows, the import of all of them and their valuation.
void importFst(const Trial& trial);

} // namespace orvela
