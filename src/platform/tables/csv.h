#pragma once

#include <QStringList>

#include <vector>

namespace orvela {

/// The cells of comma-separated text, line by line; blank lines are skipped. A cell in double quotes may hold
/// commas, line ends and doubled quotes. A quote that is never closed throws a FileFailure naming `path`.
std::vector<QStringList> parseCsv(QStringView text, const QString& path);

/// The same for a file in Windows-1250, or in UTF-8 if it begins with that mark.
std::vector<QStringList> readCsv(const QString& path);

} // namespace orvela
