#include "engine/species_groups.h"

#include <algorithm>

namespace orvela {
namespace {

constexpr std::array<int, siteClassCount> sameClasses = {1, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr GroupRules groupRules[groupCount] = {
    {{80, 100, 120}, 120, 9, 9, sameClasses},          // SM
    {{80, 100, 120}, 120, 9, 9, sameClasses},          // JD
    {{80, 100, 120}, 120, 9, 7, sameClasses},          // BO
    {{80, 100, 120}, 120, 5, 5, sameClasses},          // DG
    {{80, 100, 120}, 120, 9, 8, sameClasses},          // MD
    {{120, 140, 160}, 160, 9, 8, sameClasses},         // DB
    {{100, 120, 140}, 140, 9, 9, sameClasses},         // BK
    {{80, 100, 120}, 120, 3, 3, {1, 3, 5}},            // JS
    {{60, 80}, 80, 3, 3, {1, 4, 7}},                   // BR
    {{60, 80}, 80, 9, 7, {1, 3, 4, 5, 7, 8, 9, 9, 9}}, // AK
    {{60, 80}, 80, 5, 5, {1, 3, 5, 7, 8}},             // OL
    {{60, 80}, 80, 3, 3, {1, 3, 5}},                   // OS
    {{40, 50}, 50, 9, 9, sameClasses},                 // TP
    {{}, 120, 9, 9, {}},                               // bare land
};

} // namespace

const GroupRules& rulesOf(int group)
{
    return groupRules[(group >= 1 && group <= groupCount ? group : group::bareLand) - 1];
}

int rb(int group)
{
    return rulesOf(group).highestSiteClass;
}

int sbos(int group, int bos)
{
    return bos >= 1 && bos <= siteClassCount ? rulesOf(group).comparativeClasses[bos - 1] : 0;
}

int _drv_kof(int group, int obm)
{
    return std::min(obm, rulesOf(group).rotationCap);
}

double ageCoefficient(int group, int obm, int veku, double czkp)
{
    if (veku >= obm)
        return 1;
    const double kv = 1 - (static_cast<double>(_drv_kof(group, obm)) - veku) * czkp;
    return kv > 0 ? kv : 1;
}

} // namespace orvela
