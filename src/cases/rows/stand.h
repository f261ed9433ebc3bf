#pragma once

#include "cases/rows/page.h"
#include "stands/stand_boxes.h"
#include "stands/stand_rules.h"

// The inputs that describe a stand, as rows for `aligned`. The parameters are what differs between pages.

namespace orvela {

Items groupAreaRow(const Page& page, const Areas& areas);
Items speciesAreaRow(const Page& page, const Areas& areas);
Items shareRow(const Page& page, const Areas& areas);

struct Age {
    QString caption = "Věk LHP / věk aktuální:";
    int least = 0;
    bool offersShift = true;    ///< asks whether to add the years since the plan began
    bool noneOnClearing = true; ///< land without a stand (species "96") gets the age 0
    bool derivesClass = false;  ///< the site class follows from the AVB for the new age
};

Items ageRow(const Page& page, const Age& age);

/// Whether the stocking is checked (`checkStocking`), or any is taken.
enum class Stocking { Any, Checked };

Items stockingRow(const Page& page, Stocking stocking = Stocking::Any);

Items siteTypeRow(const Page& page);

Items speciesRow(const Page& page, const SiteQuality& quality);
Items siteQualityRow(const Page& page, const SiteQuality& quality);

/// Turns an abbreviation into its code and sets the species flag. An unknown species is only warned of.
Verdict checkSpecies(Record& record, const Regulation& regulation);

} // namespace orvela
