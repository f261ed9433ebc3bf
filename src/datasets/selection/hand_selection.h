#pragma once

#include "platform/tables/table.h"

// Table views in which Space, * or a click sets and clears the mark of a record. Each returns the filter of
// the records left unmarked. The marks are never stored, so whatever happens meanwhile costs no record.

namespace orvela {

class Workspace;

Filter unmarkedForFill(Workspace& workspace, Table& table);

/// Lists the records from `firstRow` on.
Filter unmarkedForImport(Workspace& workspace, Table& table, int firstRow);

} // namespace orvela
