#pragma once

#include "cases/rows/page.h"

// The inputs that describe a stand, as rows for `aligned`. The parameters are what differs between pages.

namespace orvela {

/// The captions and refusals of the two areas and the share that ties them together.
struct Areas {
    QString groupCaption = "Výměra skupiny na parcele:";
    QString groupRefusal = " Výměra skupiny musí být nenulová, nebo >= výměře dřeviny! ";
    QString speciesRefusal = " Výměra dřeviny musí být < nebo = výměře porostní skupiny ! ";
    QString shareCaption = "Zastoupení dřeviny:";
    QString shareRefusal = " Zastoupení dřeviny musí být >= 0 a <=100 ! ";
    bool takesNoShare = true; ///< whether a share of 0 is accepted
    int speciesDigits = 8;
};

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

/// Without a rule, any stocking is taken.
Items stockingRow(const Page& page, const Rule& rule = {});
Verdict checkStocking(Record& record);

Items siteTypeRow(const Page& page);

/// The species with the site index AVB and the site class that follows from the two.
struct SiteQuality {
    QString caption = "Absolutní výšková bonita / Relativní bonitní stupeň:";
    bool speciesSetsClass = true; ///< a new species takes its class from the AVB at once
    bool classClearsIndex = true; ///< a class typed by hand takes the place of the AVB
    bool refusesBadClass = true;  ///< otherwise it only warns
    bool blankWhenZero = false;
    AfterPick afterSpeciesPick = AfterPick::StaysInBox;
};

Items speciesRow(const Page& page, const SiteQuality& quality);
Items siteQualityRow(const Page& page, const SiteQuality& quality);

/// Turns an abbreviation into its code and sets the species flag. An unknown species is only warned of.
Verdict checkSpecies(Record& record, const Regulation& regulation);

/// Two boxes in one row, as in "Věk LHP / věk aktuální".
Items pairRow(const QString& caption, Box& first, Box& second);

} // namespace orvela
