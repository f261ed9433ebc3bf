#pragma once

namespace orvela {

class Workspace;

/// Menu 3.5: copies a record file, #Les.dbf to #LesD.dbf, in the dBASE III PLUS format.
void exportForMsDos(Workspace& workspace);

} // namespace orvela
