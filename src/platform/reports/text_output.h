#pragma once

#include "platform/reports/report.h"

namespace orvela {

/// Replaces the file safely by the report as plain text: Windows-1250, CR LF, at most 132 columns, and a form
/// feed before each page but the first. Pages are longer than `linesPerPage` only when their head, one line
/// of the table and their foot need more.
void writeText(const Report& report, const QString& path, int linesPerPage);

} // namespace orvela
