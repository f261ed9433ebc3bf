#pragma once

#include <QString>

namespace orvela {

class Table;
class Workspace;

/// The rate table `zsortd` as the rates of a rate file of the sortimentation folder make it, in memory. A
/// file that can't be read, or that holds something else where a number belongs, is named in a Failure.
Table rateTable(const Workspace& workspace, const QString& rateFile);

QString rateTablePath(const Workspace& workspace);

/// Replaces the rate table `zsortd` by the rates of the active rate file, in one save. A file that can't be
/// read is named in a Failure, and the rate table keeps the rates it had.
void z_sazby(Workspace& workspace);

/// Opens the workbook of the rates, and loads the active rate file again (2.Z).
void editRates(Workspace& workspace);

} // namespace orvela
