#pragma once

#include "platform/tables/table.h"

#include <array>

// Which records belong to a typed part of the forest. Compartments are compared without their blanks, and
// as numbers where they are digits, because imports store them aligned to either side.

namespace orvela {

/// The rows of an interval dialog. The first row without a compartment ends the list.
template <class Line>
using TypedRows = std::array<Line, 10>;

/// A whole compartment, and perhaps the beginnings of a stand and of a stand group in it.
struct ForestPart {
    QString odd;
    QString porost;
    QString ps; ///< counts only with a stand
};

struct CompartmentInterval {
    QString from;
    QString to; ///< empty is the same as `from`
};

/// The records in any of the parts. An empty list gives the empty filter, which takes them all.
Filter inParts(const TypedRows<ForestPart>& parts, const Table& table);

/// The records in any of the intervals; of an empty list, none.
Filter inIntervals(const TypedRows<CompartmentInterval>& intervals, const Table& table);

} // namespace orvela
