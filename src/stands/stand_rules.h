#pragma once

#include "engine/regulation.h"
#include "platform/forms/messages.h"

#include <QString>

// The checks of the boxes that describe a stand, and what follows from them, for every record type that
// carries the stand's fields (`Record`, `BlockRecord`). The parameters are what differs between editors;
// each check sets the completeness flag that it is given, the record's own or an editor's copy of it.
// `stand_rules.cpp` makes them for both types.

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
    bool refusalClearsFlag = false;  ///< a refused species area or share sets `t2` false
    bool negativeGroupIsNone = true; ///< a species area is measured against a negative group area as 0
    bool sameShareKeepsAreas = true; ///< a share that the areas already give leaves them alone
};

template <class R>
Verdict checkGroupArea(R& record, bool& t1, const Areas& areas);
template <class R>
Verdict checkSpeciesArea(R& record, bool& t2, const Areas& areas);
template <class R>
Verdict checkShare(R& record, bool& t2, const Areas& areas);

template <class R>
Verdict checkStocking(R& record, bool& t6);

/// Where the cursor is after a pick: back in the box, or in the next one, as the pick has done what leaving
/// the box does.
enum class AfterPick { StaysInBox, MovesOn };

/// The species with the site index AVB and the site class that follows from the two.
struct SiteQuality {
    QString caption = "Absolutní výšková bonita / Relativní bonitní stupeň:";
    bool speciesSetsClass = true; ///< a new species takes its class from the AVB at once
    bool classClearsIndex = true; ///< a class typed by hand takes the place of the AVB
    bool refusesBadClass = true;  ///< otherwise it only warns
    bool blankWhenZero = false;
    AfterPick afterSpeciesPick = AfterPick::StaysInBox;
    bool speciesSetsFlag = true;    ///< a species of the list sets `t7`; otherwise the check only clears it
    bool indexSetsFlag = true;      ///< an accepted AVB sets `t8`
    bool refusalClearsFlag = false; ///< a refused AVB sets `t8` false
};

/// An AVB gives the site class.
template <class R>
Verdict checkSiteIndex(R& record, bool& t8, const Regulation& regulation, const SiteQuality& quality);

/// `before` is the class that the record held when the box was entered.
template <class R>
Verdict checkSiteClass(R& record, bool& t8, int before, const Regulation& regulation,
                       const SiteQuality& quality);

/// Turns an abbreviation into its code. An unknown species is only warned of.
template <class R>
Verdict checkSpecies(R& record, bool& t7, const Regulation& regulation, const SiteQuality& quality);

} // namespace orvela
