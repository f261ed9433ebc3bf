/*
 * Values forest land and the stand on it from flat rates. `_saz_` turns species, age and site
 * class into a rate from saz37a. jednod multiplies the land price and that rate by the area of the
 * species, then adds the two amounts as the record holds them.
 */
#include "engine/simplified.h"

#include "engine/codes.h"
#include "engine/land.h"
#include "engine/storing.h"

namespace orvela {
namespace {

/// Species that share a table of rates. Those whose group has only three site classes name the columns in
/// which their second and third are read.
struct RateRange {
    std::string_view first, last;
    int rateGroup;
    int second = 2, third = 3;
};

// The first range that holds a code counts.
constexpr RateRange rateRanges[] = {
    {"  ", "18", 1},       {"20", "33", 2},       {"35", "35", 1}, {"39", "39", 1},       {"40", "48", 4},
    {"50", "50", 3},       {"51", "51", 5},       {"52", "56", 3}, {"57", "59", 4, 5, 9}, {"60", "62", 4},
    {"63", "63", 5},       {"64", "68", 6, 3, 5}, {"70", "79", 4}, {"80", "82", 3},       {"83", "85", 6},
    {"86", "86", 6, 3, 5}, {"93", "93", 3},       {"87", "98", 5}, {"99", "99", 1},
};

} // namespace

double _saz_(const Regulation& regulation, std::string_view s55, int age, int bos)
{
    if (!isStocked(s55) || bos < 0 || bos > siteClassCount)
        return 0;
    const std::string code = speciesCode(s55);
    // Codes compare as text. The order of the ranges matters: 93 lies within 87 to 98 too, and
    // gets rate group 3 only because its own entry stands first.
    const auto range = std::ranges::find_if(
        rateRanges, [&](const RateRange& each) { return each.first <= code && code <= each.last; });
    if (range == std::end(rateRanges))
        return 0;

    // Ages 1 to 20 give class 1, 21 to 40 class 2, and 161 or more class 9.
    const int ageClass = (std::clamp(age, -20, 161) - 1) / 20 + 1;
    const auto row = regulation.saz37a.find({range->rateGroup, ageClass});
    if (row == regulation.saz37a.end())
        return 0;
    // For species 57 to 59, site classes 2 and 3 read columns 5 and 9; class 0 reads column 1.
    const int column = bos == 2 ? range->second : bos == 3 ? range->third : std::max(bos, 1);
    return row->second[column - 1];
}

void jednod(Record& record, const Regulation& regulation)
{
    if (!record.isForest())
        return;
    const double unitPrice = std::max(reducedSiteTypePrice(record, regulation), leastForestLandPrice);
    store<&Record::cena_p>(record, unitPrice * record.p25);

    const double rate = _saz_(regulation, record.s55, record.veku, record.bos);
    store<&Record::z_au>(record, rate);
    // Stocking is in tenths: a rate of 10 on 500 m2 at stocking 8 gives 10 * 500 * 8 / 10 = 4000.
    store<&Record::kcs_ha>(record, rate * record.p25 * record.p22 / 10);
    record.kcs_ha_v = record.kcs_ha;
    store<&Record::cena_p_v>(record, record.cena_p + record.kcs_ha);
    record.kopr = record.kppr = record.ki = 1;
    record.tf = true;
}

} // namespace orvela
