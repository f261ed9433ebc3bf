#pragma once

#include "platform/tables/table.h"

namespace orvela {

/// What the species areas of forest records are added up by.
enum class AreaUnit { Parcel, StandGroup };

/// Writes a text file with a line for each parcel or stand group, which compares its area with the sum of its
/// species areas, and a line of totals. Without forest records the file is empty.
void ktot(const Table& records, AreaUnit unit, const QString& path);

} // namespace orvela
