#pragma once

#include "engine/record.h"
#include "platform/basics/record_field.h"
#include "platform/basics/rounding.h"

#include <cmath>

namespace orvela {

constexpr double squareMetresPerHectare = 10000;

/// Stores a result with the decimals of its field, so that what is computed from it agrees with the file.
/// What is not a finite number is stored as 0. Any record type with `fields()` will do.
template <auto member, class R>
void store(R& record, double value)
{
    static const int decimals = fieldOf(member).decimals;
    const double result = rounded(value, decimals);
    record.*member = std::isfinite(result) ? result : 0;
}

} // namespace orvela
