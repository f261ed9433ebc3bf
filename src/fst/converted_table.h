#pragma once

#include "fst/definition.h"
#include "fst/fst_file.h"
#include "platform/tables/table.h"

// The converted table PRE_jis: one row for each record of an FST file, in the file's order, in the columns
// that the importers read. Stand, bare-land and other-land files all fill the same layout.

namespace orvela {

/// The file name of the converted table, which the converter leaves in its working folder.
inline const QString convertedTableName = "PRE_jis.dbf";

/// The layout, with no rows.
Table emptyConvertedTable();

/// Fills the table from the file by the definition. Columns are matched by name, in any order; a column
/// that the file lacks stays empty, and one that several fields feed takes the first of them that isn't
/// blank. A number may have a decimal point or comma. Part and stand lose their blanks, and a species code
/// of one digit gets a blank before it, as the species list holds it. A value that is no number where one
/// is wanted, or is too wide, throws a FileFailure naming `path`.
Table convertedTable(const FstLines& file, const std::vector<DefinitionLine>& definition,
                     const QString& path);

} // namespace orvela
