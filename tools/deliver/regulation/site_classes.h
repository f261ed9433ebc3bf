#pragma once

#include "printed_tables.h"

#include <QJsonArray>

namespace orvela {

/// Gives each empty cell of `avb_173` the nearest class printed in its row, so that every site index from
/// 10 to 40 has a class.
void completeSiteClasses(Table& conversion);

/// The array `s<number>`, from the bands of ages of one group (or of hornbeam) in `avb_173`.
QJsonArray siteClassArray(const Table& conversion, const QString& skup, int number);

} // namespace orvela
