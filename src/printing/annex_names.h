#pragma once

#include "platform/reports/names.h"
#include "printing/print_kind.h"

namespace orvela {

class DataSet;
class Workspace;

/// What the layouts of the annexes may name beside the fields of the records: the facts of the case, names
/// from the code lists, and the figures of a price that its record does not hold. docs/layouts.md lists them.
NameList annexNames(Workspace& workspace, const DataSet& set, PrintKind kind);

} // namespace orvela
