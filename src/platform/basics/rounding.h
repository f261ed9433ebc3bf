#pragma once

namespace orvela {

/// The one rounding rule of the program: to the nearest, halves away from zero, judged on the decimal
/// number that a person sees rather than on its binary neighbour. So 2.675 gives 2.68.
/// Negative `decimals` round to tens, hundreds and so on.
double rounded(double value, int decimals = 0);

} // namespace orvela
