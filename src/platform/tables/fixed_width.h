#pragma once

#include "platform/tables/table.h"

#include <QStringList>

namespace orvela {

/// Text in Windows-1250: a line for each row, ended by CR LF, with the named fields side by side at their
/// full widths. Texts stand to the left and numbers to the right.
void saveFixedWidth(const Table& table, const Rows& rows, const QStringList& fields, const QString& path);

} // namespace orvela
