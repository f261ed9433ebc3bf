#pragma once

#include "platform/tables/table.h"

// Each asks which records of the table are meant, and returns their filter; nothing after "Zpět".

namespace orvela {

/// Up to ten compartments, stands or stand groups.
std::optional<Filter> por_int(const Table& table);

/// Up to ten intervals of compartments.
std::optional<Filter> odd_int(const Table& table);

/// An interval of the current age.
std::optional<Filter> vek_int(const Table& table);

} // namespace orvela
