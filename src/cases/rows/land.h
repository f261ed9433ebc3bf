#pragma once

#include "cases/rows/identification.h"

// The inputs and prices of land that is not forest.

namespace orvela {

/// Where the page of land items and the page of non-forest stands differ.
struct Land {
    bool takesNoKind = true;      ///< whether the land kind may stay 0 for now
    bool forestClearsCode = true; ///< whether typing the refused kind 10 costs the price code
    bool takesNoRate = false;     ///< whether a base rate of 0 is accepted
    bool alwaysShowsXxk = false;  ///< otherwise only for building land
    bool hasXxk = true;           ///< whether the page has the coefficient of building land
    QString unknownCode = " Pravé tlačítko myši - seznam "; ///< tells what to do about a code not listed
    double Record::*areaCopy = &Record::p25;                ///< takes over the parcel's area
    AfterPick afterCodePick = AfterPick::StaysInBox;
};

/// The first line of the identification.
ParcelLine landParcelLine(const Page& page, const Land& land);

/// Leaving it, or a pick, takes the code's rate as the base rate.
Box& priceCodeBox(const Page& page, const Land& land = {});

/// The base rate and the four coefficients.
ItemRows landRateRows(const Page& page, const Land& land);

bool isBuildingLand(const Record& record);

} // namespace orvela
