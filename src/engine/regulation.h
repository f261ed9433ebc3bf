#pragma once

#include "engine/matrix.h"
#include "engine/record.h"
#include "engine/site_types.h"
#include "engine/species_groups.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace orvela {

/// A row of the species list `naz_drv`.
struct Species {
    std::string s55;     ///< code of two characters
    std::string zkratka; ///< abbreviation
    std::string nazev;   ///< name
    int group = 0;       ///< number of its group
};

/// A row of the group list `skup_drv`. Money is in Kč/ha.
struct SpeciesGroup {
    std::string skup;                    ///< abbreviation
    double f = 0;                        ///< cost of a secured young stand, and its value at the age of 5
    std::array<double, 4> youngValues{}; ///< value at the ages of 1 to 4
    int obmyti = 0;                      ///< longest rotation
    int o_d = 0;                         ///< shortest rotation
};

/// A row of the growth tables `polyrt`: coefficients from the power 0 up.
struct GrowthPolynomials {
    std::array<double, 5> diameter{}; ///< cm at breast height
    std::array<double, 5> volume{};   ///< m3/ha of the main stand, with bark
};

/// A figure for each site class, from class 1.
using BySiteClass = std::array<double, siteClassCount>;

/// The figures of the valuation regulation. Whatever is missing here finds nothing when it is looked up.
struct Regulation {
    std::string edition; ///< names the decree, as the annexes print it

    SiteTypePrices slt;
    double kof = 1; ///< saleability of forest land

    std::unordered_map<std::string, Species> species; ///< by code
    std::array<SpeciesGroup, groupCount + 1> groups;  ///< by number; that of number 0 stays blank

    Matrix th;                        ///< value in Kč/m2 as a cubic in age; nine rows a group
    std::array<Matrix, groupCount> s; ///< `s1` to `s14`: site class by age band and site index
    double czkp = 0;                  ///< what the age coefficient loses with each year

    Matrix ksJ, ksL;   ///< Kč/m2 of coniferous and broadleaved non-forest stands by decade and class
    Matrix ksb;        ///< one row: the coefficient of each group for non-forest stands
    bool czak = false; ///< whether a non-forest stand on forest land takes the age coefficient

    std::map<std::pair<int, int>, BySiteClass> saz37a;       ///< Kč/m2 by rate group and age class
    std::map<std::pair<int, int>, GrowthPolynomials> polyrt; ///< by group and site class

    /// By the first two characters. Null when the list has no such code.
    const Species* findSpecies(std::string_view s55) const;

    /// The abbreviation of the species with the code, as `findSpecies` finds it; none when the list has no
    /// such code.
    std::optional<std::string> abbreviationOf(std::string_view s55) const;

    /// The first species, in the order of abbreviations, whose abbreviation begins so; or null.
    const Species* findAbbreviation(std::string_view beginning) const;

    /// The number of the species' group; 0 for a species that is not in the list or has no group.
    int groupOf(std::string_view s55) const;
    int groupOf(const Record& record) const { return groupOf(record.s55); }
};

} // namespace orvela
