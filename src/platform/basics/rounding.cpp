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

    // A chain of products leaves a true half a few units of the last binary place short.
    const double slack = std::min(scaled * 1e-15, 0.01);
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5 - slack)
        whole += 1;
    if (whole == 0)
        return 0; // never -0
    return std::copysign(decimals < 0 ? whole * power : whole / power, value);
}

} // namespace orvela
