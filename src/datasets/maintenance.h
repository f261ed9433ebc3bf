#pragma once

#include "datasets/kinds.h"

#include <functional>
#include <optional>

// The small commands on a whole data set, each with its work as a function without dialogs.

namespace orvela {

/// Appends the records of `source`, which stays as it is. A data set merged with itself gains nothing.
void merge(const Workspace& workspace, const DataSetFile& target, const DataSetFile& source);

/// Gives every record this owner.
void setOwner(const Workspace& workspace, const DataSetFile& file, const QString& ico);

/// Writes the index anew, with the tags of the present layout.
void rekon(const Workspace& workspace, const DataSetFile& file);

void mergeDataSets(Workspace& workspace);          ///< menu 3.3
void deleteDataSets(Workspace& workspace);         ///< menu 4.1.4
void changeOwnerAndPlanName(Workspace& workspace); ///< menu 5.2.1

/// The same for the data set that `picker` chooses: menu 5.2.3 passes the block picker.
void changeOwnerAndPlanNameIn(Workspace& workspace,
                              const std::function<std::optional<DataSetFile>(const Workspace&)>& picker);
void rebuildIndex(Workspace& workspace); ///< menu 5.3

} // namespace orvela
