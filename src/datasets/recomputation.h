#pragma once

#include "datasets/kinds.h"

#include <functional>

namespace orvela {

class DataSet;

/// Is told how many records are done, before each one; false ends the pass there.
using GoOn = std::function<bool(int done)>;

/// The recomputation: flags, ages and prices of every record, saved once. A pass that is stopped saves what
/// it has done; one that fails saves nothing.
void prep(DataSet& set, const Regulation& regulation, AgeMode ages, const GoOn& goOn = {});

/// Lets the user correct the plan header, then recomputes the data set, which must not be open, with a
/// progress window and the stop key "[".
void lhc_prep(Workspace& workspace, const DataSetFile& file, AgeMode ages);

/// Menu 5.1.
void recomputeDataSet(Workspace& workspace, AgeMode ages);

/// Menu 4.1.8: recomputes a simplified data set in place, and any other as its simplified copy:
/// "#Les.dbf" as "§_#Les.dbf", in place of an earlier one.
void recomputeSimplified(Workspace& workspace, AgeMode ages);

} // namespace orvela
