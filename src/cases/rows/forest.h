#pragma once

#include "cases/rows/page.h"

// What only forest records have: the management set, the plan's figures and the price of forest land.

namespace orvela {

/// The management set and its rotation. Where no price depends on the set, leaving it only stores it.
Items managementRow(const Page& page, Leaving leavingSet = Leaving::Values);

/// The volumes and diameters that the plan and the growth tables give.
QWidget& planBlock(const Page& page);

// Rows of the results.
Items ageFactorRow(const Page& page);
Items correctionFactorRow(const Page& page);
Items basePriceRow(const Page& page);
Items adjustedPriceRow(const Page& page);
Items landSaleabilityRow(const Page& page);
Items cultureCostRow(const Page& page);
Items standValueRow(const Page& page);
Items ageCoefficientRow(const Page& page);
Items standSaleabilityRow(const Page& page);

} // namespace orvela
