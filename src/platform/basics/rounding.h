#pragma once

namespace orvela {

/// The one rounding rule of the program: to the nearest, halves away from zero, judged on the decimal
/// number that a person sees rather than on its binary neighbour. So 2.675 gives 2.68.
/// Negative `decimals` round to tens, hundreds and so on.
double rounded(double value, int decimals = 0);

/// A stored number as an `int`, rounded, and kept within two thousand million either way: another program's
/// field may be wider than ours, and even three characters can say "9e9".
int wholeNumber(double value);

} // namespace orvela
