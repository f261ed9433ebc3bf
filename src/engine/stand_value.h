#pragma once

#include "engine/regulation.h"

// The method of age value factors. A stand grows in value from the cost c of securing it to the felling
// yield Au at its rotation, and the factor fa says how much of that way it has come:
//
//     value = (Au - c) * fa * fo + c
//
// The regulation prints fa for decades of age and a few rotations. Its figures lie on one cubic in age for
// each group and site class, which is what `Regulation::th` holds.

namespace orvela {

/// Up to this age a stand is worth what it has cost so far.
constexpr int securedAge = 5;

struct Stand {
    int group = 0;
    int siteClass = 0;
    int age = 0;
    int rotation = 0;
};

/// Of a fully stocked hectare, in Kč, before the age coefficient.
struct StandValue {
    double value = 0;
    double atRotation = 0;     ///< Au
    double atEvaluatedAge = 0; ///< 0 up to the age of 5
    double fa = 0;             ///< age value factor; 0 up to the age of 5
    double fo = 1;             ///< correction for a rotation between two printed ones
};

/// Whether the correction also rescales a factor whose age was moved up to the group's least rotation.
enum class MovedAge { Kept, Rescaled };

/// None for an unknown group, or above the age of 5 for a site class that the group does not have.
std::optional<StandValue> standValue(const Stand& stand, const Regulation& regulation, MovedAge movedAge);

} // namespace orvela
