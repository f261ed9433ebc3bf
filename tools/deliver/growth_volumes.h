#pragma once

#include <array>
#include <vector>

namespace orvela {

class Table;

/// The volume of the main stand of one group and relative site class, fitted to the published stock.
struct FittedVolumes {
    int group;
    int siteClass;
    std::array<double, 5> n; ///< the coefficients n8 to n12 of the growth tables
};

/// The fits for spruce, pine, oak and beech, by the decree's conversion of absolute site indices into
/// relative classes. A class gets one only where the stock of nine ages or more falls into it, and the curve
/// keeps growing over every age that the program reads.
std::vector<FittedVolumes> fitGrowthVolumes(const Table& conversion);

} // namespace orvela
