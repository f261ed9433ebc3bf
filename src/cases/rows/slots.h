#pragma once

#include "cases/rows/picks.h"

// Deductions and surcharges: rows of three codes, each with its percentage, and their total.

namespace orvela {

struct SlotRow {
    Items cells;
    QString hint; ///< tells the sign in which the percentages are typed
};

/// Deductions from forest land: positive, and 100 % at most.
SlotRow forestLandSlots(const Page& page);

/// Adjustments of a forest stand, with their signs.
SlotRow standSlots(const Page& page);

/// Adjustments of non-forest land, with their signs.
SlotRow landSlots(const Page& page, const LandAdjustments& adjustments = {});

QWidget& slotsBlock(const QString& heading, const std::vector<SlotRow>& rows);

} // namespace orvela
