#pragma once

#include <QString>

#include <optional>
#include <string>

// How texts are ordered and numbers are written for Czech readers.

namespace orvela {

/// Negative, 0 or positive. Follows the Czech alphabet (ch after h), ignores surrounding blanks and takes
/// runs of digits as numbers, so parcel "9" comes before "10".
int compareCzech(QStringView first, QStringView second);

/// Bytes that compare as `compareCzech` compares the texts, for sorting many of them.
std::string czechSortKey(QStringView text);

enum class Groups { None, Blanks };

/// "1 234,50": rounded by our one rule, with a decimal comma and, if asked, plain blanks between thousands.
QString czechNumber(double value, int decimals, Groups groups = Groups::Blanks);

/// Reads a typed number: a decimal comma or point, a sign, blanks anywhere. An empty text is 0.
std::optional<double> parseNumber(QStringView typed);

} // namespace orvela
