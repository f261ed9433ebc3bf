#pragma once

#include "printed_tables.h"

#include <QJsonArray>

namespace orvela {

/// The array `th`. For a group and site class, the values c + fa * (Au - c) of all printed rotations lie on
/// one cubic in age; each row holds its coefficients, in Kč/m2.
QJsonArray valueCurves(const PrintedTables& tables);

} // namespace orvela
