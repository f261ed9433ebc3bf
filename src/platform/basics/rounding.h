#pragma once

#include <array>

namespace orvela {

/// A double holds every whole number of this many digits, so one division by a power of ten is exact enough
/// to give the nearest double of the decimal number.
constexpr int exactDigits = 15;

/// 1, 10, 100 and so on, up to the largest power of ten of `exactDigits` digits and one more.
inline constexpr std::array<double, exactDigits + 1> powersOfTen = [] {
    std::array<double, exactDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// The one rounding rule of the program: to the nearest, halves away from zero, judged on the decimal
/// number that a person sees rather than on its binary neighbour. So 2.675 gives 2.68.
/// Negative `decimals` round to tens, hundreds and so on.
double rounded(double value, int decimals = 0);

/// A stored number as an `int`, rounded, and kept within two thousand million either way: another program's
/// field may be wider than ours, and even three characters can say "9e9".
int wholeNumber(double value);

} // namespace orvela
