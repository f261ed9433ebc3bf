#pragma once

#include "platform/reports/report.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvela {

/// What an annex lists, and in which order. The number ends the name of its print file.
enum class PrintKind { ByLandKind = 1, ByParcel, ByStand, Easements };

/// The kind dialog, with only the `offered` kinds enabled; none for "Netiskni nic".
std::optional<PrintKind> jak(const std::vector<PrintKind>& offered);

/// The kind dialog of the simplified annex.
std::optional<PrintKind> jakj();

/// The method dialog of a printout with totals: with the detail lines or without them.
Details jakt();

/// The tag that orders a data set for this kind; empty for the stored order.
QString tagOf(PrintKind kind);

} // namespace orvela
