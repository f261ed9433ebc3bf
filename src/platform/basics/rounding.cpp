#include "platform/basics/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvela {

double rounded(double value, int decimals)
{
    double power = 1;
    for (int i = std::abs(decimals); i > 0; --i)
        power *= 10;
    const double scaled = std::abs(decimals < 0 ? value / power : value * power);
    if (std::isinf(scaled))
        return value; // a number this large has no decimals to lose

    // A chain of products leaves a true half a few units of the last binary place short.
    const double slack = std::min(scaled * 1e-15, 0.01);
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5 - slack)
        whole += 1;
    if (whole == 0)
        return 0; // never -0
    return std::copysign(decimals < 0 ? whole * power : whole / power, value);
}

int wholeNumber(double value)
{
    constexpr double largest = 2e9;
    const double bounded = std::clamp(value, -largest, largest);
    const int cut = static_cast<int>(bounded);
    return cut == bounded ? cut : static_cast<int>(rounded(bounded));
}

} // namespace orvela
