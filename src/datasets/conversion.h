#pragma once

#include "datasets/kinds.h"
#include "engine/record.h"
#include "records/plan_header.h"

#include <functional>

namespace orvela {

/// The header of a data set that is to be copied: a missing header file is reported, and gives a blank plan.
PlanHeader reportedHeader(const DataSetFile& file);

/// Writes the three files of `target` from those of `source`, which stay as they are: its records in the
/// present layout, in their order, the forest records valued by `valueForest` and the others as they were.
/// Everything is read before anything is written, and the three files are written together.
void convertDataSet(const Workspace& workspace, const DataSetFile& source, const DataSetFile& target,
                    const std::function<void(Record&)>& valueForest);

} // namespace orvela
