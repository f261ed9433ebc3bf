#pragma once

#include "platform/files/safe_save.h"
#include "platform/tables/table.h"

#include <QStringList>

namespace orvela {

/// An Excel 2.0 worksheet: the names of the fields, and under them the rows. Flags and dates become texts.
/// More rows or fields than the format holds throw a FileFailure, and nothing is written.
void saveWorksheet(const Table& table, const Rows& rows, const QStringList& fields, const QString& path);

/// The same as a part of a larger save, which the caller commits.
void addWorksheetTo(JointSave& save, const Table& table, const Rows& rows, const QStringList& fields,
                    const QString& path);

} // namespace orvela
