#pragma once

#include "operations.h"

// The long commands, each timed whole from the pick of its data set to its output.

namespace orvela {

void blockFromDataSet(const Trial& trial); ///< leaves the block for `recomputeBlockOf`
void recomputeBlockOf(const Trial& trial);
void standsAnnexToText(const Trial& trial);
void standsAnnexToPreview(const Trial& trial);
void valuationToYield(const Trial& trial);
void yieldToValuation(const Trial& trial);
void subsetByCriterion(const Trial& trial);

} // namespace orvela
