#pragma once

#include <QString>

namespace orvela {

/// The sample tables of the sortimentation, made from the species list and the rate file of an installation,
/// which must be in place: the share table, the price list with its exchange copy, the rate table with its
/// workbook, the conversion of site classes for the calculator and the empty output of the simplified
/// sortimentation.
void deliverSortimentation(const QString& installation);

} // namespace orvela
