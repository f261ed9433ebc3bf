#pragma once

#include "printing/print_kind.h"
#include "printing/routing.h"

namespace orvela {

class DataSet;

/// The annexes of an appraiser's report, menu 4.1.3.1 to 4.1.3.4, and those of a yield data set, 4.2.4.1 to
/// 4.2.4.3, which print its forest records alone.
enum class Annex { Land, Stands, Total, SimplifiedStands, YieldLand, YieldStands, YieldTotal };

/// The command: asks for the data set, the destination and the kind, and prints.
void printAnnex(Workspace& workspace, Annex annex);

/// What that command prints, without its dialogs. None when the data set has no such annex or its layout is
/// missing. The data set and the workspace's regulation must outlive the result.
std::optional<Printout> annexOf(Workspace& workspace, const DataSet& set, Annex annex, PrintKind kind);

} // namespace orvela
