#pragma once

namespace orvela {

class Workspace;

/// Replaces the rate table `zsortd` by the rates of the active rate file, in one save. A file that can't be
/// read is named in a Failure, and the rate table keeps the rates it had.
void z_sazby(Workspace& workspace);

/// Opens the workbook of the rates, and loads the active rate file again (2.Z).
void editRates(Workspace& workspace);

} // namespace orvela
