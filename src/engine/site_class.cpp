/*
 * Reads a relative site class from the array of the species' group: the age picks the row, the
 * site index the column, and a cell that yields no class from 1 to siteClassCount ends as 0.
 */
#include "engine/site_class.h"

namespace orvela {

// For SM, BO, DB and BK, ages up to 20 give row 1, 21 to 40 row 3, and 121 or more row 13.
int siteClassRow(int number, int veku)
{
    switch (number) {
    case group::SM:
    case group::BO:
    case group::DB:
    case group::BK:
        // These have a row for each decade, of which every second one is read.
        return (std::clamp(veku, 1, 121) - 1) / 20 * 2 + 1;
    case group::MD:
        return veku <= 50 ? 1 : veku <= 90 ? 2 : 3;
    case group::JD:
    case group::AK:
    case hornbeamArray:
        return veku <= 50 ? 1 : 2;
    default:
        return 1;
    }
}

int bs(const Regulation& regulation, std::string_view s55, int veku, int avb)
{
    const int group = regulation.groupOf(s55);
    if (group == group::none)
        return 0;
    const int number = group == group::BK && s55.starts_with("51") ? hornbeamArray : group;
    const int row = group == group::bareLand ? 1 : siteClassRow(number, veku);
    // Columns go by steps of 2 m: an index of 10 or 11 reads column 1, and 40 reads column 16.
    const double siteClass = cellOf(regulation.s[number - 1], row, avb / 2 - 4).value_or(0);
    return siteClass >= 1 && siteClass <= siteClassCount ? static_cast<int>(siteClass) : 0;
}

} // namespace orvela
