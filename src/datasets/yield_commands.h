#pragma once

#include "datasets/yield_kinds.h"

namespace orvela {

class DataSet;

/// Opens a yield data set for writing, as `open` does, but reports a missing header file; the set then has
/// a blank plan.
DataSet openv(const Workspace& workspace, const DataSetFile& file);

/// The same for commands that only read.
DataSet openvForReading(const Workspace& workspace, const DataSetFile& file);

/// The name dialog of a new yield data set, with its two methods; none after "Zpět".
std::optional<DataSetFile> fil_newu(const Workspace& workspace);

void new_filv(Workspace& workspace);            ///< menu 4.2.3: creates a yield data set
void deleteYieldDataSets(Workspace& workspace); ///< menu 4.2.5
void new_filk(Workspace& workspace);            ///< menu 4.2.6: a valuation data set into a yield one
void new_filkr(Workspace& workspace);           ///< menu 4.1.7: a yield data set into a valuation one
void changeYieldOwner(Workspace& workspace);    ///< menu 5.2.2

} // namespace orvela
