#pragma once

#include "datasets/kinds.h"

#include <functional>

namespace orvela {

class DataSet;
struct Record;
struct Regulation;

/// Values a record as the commands without an editor do, by the method of its data set. Non-forest land is
/// priced only in the editor, so outside a data set of non-forest stands it is left as it is.
void valueRecord(Record& record, Method method, const Regulation& regulation);

/// What a recomputation does to the age of a forest record.
enum class Ages {
    FromPlan,  ///< the age in the plan, moved to this year
    AsEntered, ///< the age in the plan, unless the record already holds that age moved to this year
    Untouched,
};

/// Is told how many records are done, before each one; false ends the pass there.
using GoOn = std::function<bool(int done)>;

/// The recomputation: flags, ages and prices of every record, saved once. A pass that is stopped saves what
/// it has done; one that fails saves nothing.
void prep(DataSet& set, const Regulation& regulation, Ages ages, const GoOn& goOn = {});

/// Lets the user correct the plan header, then recomputes the data set, which must not be open, with a
/// progress window and the stop key "[".
void lhc_prep(Workspace& workspace, const DataSetFile& file, Ages ages);

} // namespace orvela
