#pragma once

#include <QMap>
#include <QString>

#include <array>
#include <vector>

namespace orvela {

/// The numbers of records. The limits are set for the middle one.
constexpr std::array estateSizes{1'000, 100'000, 1'000'000};

/// Of one operation at one size.
struct Measurement {
    QMap<QString, double> seconds; ///< by variant
    double peakBytes = 0;
    double fileBytes = 0;
};

/// One for each of `estateSizes`.
using Series = std::array<Measurement, estateSizes.size()>;

/// Prints the series, one for each of `operations()`, beside their limits.
void printResults(const std::vector<Series>& results);

} // namespace orvela
