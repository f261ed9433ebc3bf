#pragma once

#include "platform/tables/table.h"

#include <QStringList>

// `quick.def` and `excel.def` list the fields of the valuation record, one a row: its name `pole`, its
// description `polozka`, its place `por_edit`, and columns that say "A" or "N" of it.

namespace orvela {

/// The order in which a definition is read.
inline const Tag editingOrder{"por_edit", "por_edit"};

/// Whether the row says "A" in this column.
bool isMarked(Row row, const QString& column);

/// The name of the row's field, as tables spell it.
QString definedField(Row row);

/// The fields that are marked in this column, in the editing order.
QStringList markedFields(const Table& definition, const QString& column);

} // namespace orvela
