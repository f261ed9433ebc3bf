#pragma once

#include "datasets/kinds.h"

#include <optional>

// Yield data sets: valuation data sets in the yield-data folder, valued by the yield method with the model
// that is active when they are opened. yield_names.h says how their files are named.

namespace orvela {

extern const DataSetKind yieldOwn;              ///< u#, by the rotation
extern const DataSetKind yieldImported;         ///< u&
extern const DataSetKind yieldTimeWindow;       ///< w#, by the time window
extern const DataSetKind yieldTimeWindowImport; ///< w&

/// The file name of the model that values yield data sets; empty when none is chosen.
QString activeModelName(const Workspace& workspace);

/// The yield kind that a valuation data set of own or imported data converts into.
const DataSetKind& yieldKindOf(const DataSetKind& valuationKind);

/// The valuation kind, own or imported, that a yield data set converts back into.
const DataSetKind& valuationKindOf(const DataSetFile& yieldFile);

/// The picker of a yield data set to work on; none after "Zpět" or "OK" with nothing chosen.
std::optional<DataSetFile> filv(const Workspace& workspace);

/// The picker of a yield data set to delete.
std::optional<DataSetFile> fil_delv(const Workspace& workspace);

} // namespace orvela
