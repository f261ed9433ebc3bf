#pragma once

namespace orvela {

class Workspace;

/// Menu 3.2.1: writes the fields that `excel.def` marks to a worksheet beside the data set.
void exportSpreadsheet(Workspace& workspace);

/// Menu 3.2.2: the user sets the order of the exported fields.
void e_def(Workspace& workspace);

} // namespace orvela
