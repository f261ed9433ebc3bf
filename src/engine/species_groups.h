#pragma once

#include <array>

// What the valuation knows of each species group, whichever edition the code lists hold.

namespace orvela {

/// The group numbers `c_sk`. 0 stands for a species that is not in the list.
namespace group {
enum : int { none, SM, JD, BO, DG, MD, DB, BK, JS, BR, AK, OL, OS, TP, bareLand };
}

constexpr int groupCount = group::bareLand;

/// Relative site classes run from 1, the best, to this one at most.
constexpr int siteClassCount = 9;

struct GroupRules {
    /// The rotations for which the regulation prints factors, rising, 0 where there are fewer. The first is
    /// the least rotation that a stand is valued with.
    std::array<int, 3> rotationSteps;
    int rotationCap;      ///< the longest rotation that the age coefficient and the yield models know
    int highestSiteClass; ///< the poorest class
    int lastGrowingClass; ///< a stand of a poorer class is never worth more than it cost to establish
    std::array<int, siteClassCount> comparativeClasses; ///< of non-forest stands, by site class
};

/// Any other number than 1 to 13 has the rules of bare land.
const GroupRules& rulesOf(int group);

constexpr bool isConiferous(int group)
{
    return group >= group::SM && group <= group::MD;
}

/// The highest relative site class that the group knows: 3, 5 or 9.
int rb(int group);

/// The comparative site class of a non-forest stand; 0 where the group has no such relative class.
int sbos(int group, int bos);

/// The rotation that the age coefficient counts with.
int _drv_kof(int group, int obm);

/// The age coefficient Kv: 1 at the rotation, and `czkp` less for each year short of it. It exceeds 1 for
/// an age between the group's cap and a longer rotation.
double ageCoefficient(int group, int obm, int veku, double czkp);

} // namespace orvela
