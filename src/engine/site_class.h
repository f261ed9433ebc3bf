#pragma once

#include "engine/regulation.h"

namespace orvela {

/// Whether the number is an absolute site index (AVB), the stand's height in metres at 100 years.
constexpr bool isSiteIndex(int avb)
{
    return avb >= 10 && avb <= 40;
}

/// The relative site class of a species at an age for a site index; 0 where the tables have none.
int bs(const Regulation& regulation, std::string_view s55, int veku, int avb);

/// The same for the record's species, current age and site index `p28`.
inline int bs(const Record& record, const Regulation& regulation)
{
    return bs(regulation, record.s55, record.veku, record.p28);
}

/// The arrays are numbered as the groups are, but hornbeam has one of its own.
constexpr int hornbeamArray = 14;

/// The row of the array `s<number>` that holds an age.
int siteClassRow(int number, int veku);

} // namespace orvela
