#pragma once

#include "platform/reports/report.h"

namespace orvela {

/// Replaces the file safely by the report in RTF: one real table, whose heading row repeats on every page.
void writeDocument(const Report& report, const QString& path);

} // namespace orvela
