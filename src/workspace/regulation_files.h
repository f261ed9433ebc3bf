#pragma once

#include "engine/yield_model.h"
#include "platform/tables/table.h"

namespace orvela {

class Workspace;

/// Reads the code lists and takes the parameter arrays and constants from the workspace's variables.
/// No price may come from a list that isn't there, so one that is missing, damaged or empty throws a
/// FileFailure. Only the growth tables and the name of the edition may be missing.
Regulation readRegulation(const Workspace& workspace);

/// A missing file gives a model without rows.
YieldModel readYieldModel(const QString& path);

/// The rows of a species group in a yield model, which are those of its tag; none without the tag.
Rows yieldRowsOf(const Table& model, int group);

} // namespace orvela
