#pragma once

#include "engine/regulation.h"

namespace orvela {

// The share of a volume that is left without the bark.
constexpr double coniferBarkFactor = 0.90909;
constexpr double broadleafBarkFactor = 0.86956;

/// The variable of the growth-table polynomials for an age: steps of five years from the age of 20, held a
/// little before the end of the printed tables.
double growthTableStep(int group, int age);

/// A polynomial of the growth tables, with its coefficients from the power 0 up.
double growthPolynomial(const std::array<double, 5>& coefficients, double iv);

/// Stores the volume under bark `objem` and the mean diameter `d1_3` that the growth tables give. Where
/// they have no row for the record's group and site class, both stay as they are.
void polyrtov(Record& record, const Regulation& regulation);

} // namespace orvela
