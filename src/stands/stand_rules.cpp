/*
 * Checks the values typed into a stand's boxes and derives the fields that depend on them. Group
 * area `p17`, species area `p25` and share `zast` form one triangle: an accepted area recomputes
 * the share, and an accepted share recomputes the species area. Species, age and site index `p28`
 * give the site class `bos` in the same way. Values are derived only once the typed value has
 * passed its check, except that an unknown species merely warns. The caller's flag records the
 * outcome, and the option structs decide whether a refusal clears it.
 */
#include "stands/stand_rules.h"

#include "engine/block_record.h"
#include "engine/site_class.h"
#include "engine/species_check.h"
#include "engine/storing.h"

namespace orvela {
namespace {

template <class R>
void takeShareFromAreas(R& record)
{
    // In percent: 2000 of 8000 gives 25. An empty group gives 0 instead of a division by zero.
    store<&R::zast>(record, record.p17 == 0 ? 0 : record.p25 * 100 / record.p17);
}

/// A share that the areas already give leaves them alone; on a large group its rounding would move them.
template <class R>
void takeAreaFromShare(R& record, const Areas& areas)
{
    // The share is worked out on a copy, so the record stays untouched while the two are compared.
    // With `p17` 8000 and `p25` 2000, typing 25 changes nothing, while 50 makes `p25` 4000. An
    // empty group always gets `p25` 0.
    R fromAreas = record;
    takeShareFromAreas(fromAreas);
    if (!areas.sameShareKeepsAreas || fromAreas.zast != record.zast || record.p17 == 0)
        store<&R::p25>(record, record.p17 * record.zast / 100);
}

template <class R>
int siteClassOf(const R& record, const Regulation& regulation)
{
    return bs(regulation, record.s55, record.veku, record.p28);
}

} // namespace

template <class R>
Verdict checkGroupArea(R& record, bool& t1, const Areas& areas)
{
    // The group must be positive and hold the whole species area; equal areas pass and give a
    // share of 100. A refusal leaves `t1` and the share as they were.
    if (record.p17 <= 0 || record.p17 < record.p25)
        return refuse(areas.groupRefusal);
    takeShareFromAreas(record);
    t1 = true;
    return accept();
}

template <class R>
Verdict checkSpeciesArea(R& record, bool& t2, const Areas& areas)
{
    // With a group of -5 counted as 0, a species area of 0 passes; measured against -5 itself it
    // would be refused.
    if (record.p25 > (areas.negativeGroupIsNone ? std::max(record.p17, 0.0) : record.p17)) {
        record.p25 = 0;
        if (areas.refusalClearsFlag)
            t2 = false;
        return refuse(areas.speciesRefusal);
    }
    takeShareFromAreas(record);
    t2 = true;
    return accept();
}

template <class R>
Verdict checkShare(R& record, bool& t2, const Areas& areas)
{
    // The limits come before the area is derived, so that in a positive group `p25` can't exceed
    // `p17`.
    if (record.zast < 0 || record.zast > 100 || (record.zast == 0 && !areas.takesNoShare)) {
        if (areas.refusalClearsFlag)
            t2 = false;
        return refuse(areas.shareRefusal);
    }
    takeAreaFromShare(record, areas);
    t2 = true;
    return accept();
}

template <class R>
Verdict checkStocking(R& record, bool& t6)
{
    // Set both ways, so a refusal clears `t6` here without any option.
    t6 = record.p22 > 0 && record.p22 <= 15;
    return t6 ? accept() : refuse("Zakmenění není v intervalu 1 až 15");
}

template <class R>
Verdict checkSiteIndex(R& record, bool& t8, const Regulation& regulation, const SiteQuality& quality)
{
    // 0 stands for no index: it is accepted and leaves `bos` alone. A refused index is replaced by
    // 0.
    if (record.p28 != 0 && !isSiteIndex(record.p28)) {
        record.p28 = 0;
        if (quality.refusalClearsFlag)
            t8 = false;
        return refuse(" AVB musí být v intervalu 10 až 40, nebo 0! ");
    }
    if (record.p28 != 0)
        record.bos = siteClassOf(record, regulation);
    if (quality.indexSetsFlag)
        t8 = true;
    return accept();
}

template <class R>
Verdict checkSiteClass(R& record, bool& t8, int before, const Regulation& regulation,
                       const SiteQuality& quality)
{
    // The upper limit depends on the species' group, so a class that suits one species may be
    // refused for another.
    const int highest = rb(regulation.groupOf(record.s55));
    t8 = record.bos >= 1 && record.bos <= highest;
    if (!t8) {
        const QString text = QString(" Bonitní stupeň musí být v intervalu 1 až %1 ! ").arg(highest);
        // When it only warns, the bad class stays in the record and `t8` stays false.
        return quality.refusesBadClass ? refuse(text) : warn(text);
    }
    // Compared with the class on entry, so that merely passing through the box keeps the index:
    // with `before` 3, a class of 3 keeps `p28`, and 4 sets it to 0.
    if (quality.classClearsIndex && record.bos != before)
        record.p28 = 0;
    return accept();
}

template <class R>
Verdict checkSpecies(R& record, bool& t7, const Regulation& regulation, const SiteQuality& quality)
{
    // Has to run first, because the class below is worked out from the code it leaves in `s55`.
    const SpeciesCheck result = valids55(record.s55, t7, regulation);
    if (quality.speciesSetsFlag)
        t7 = result == SpeciesCheck::Known;
    // Without a valid index there is nothing to derive from, and the present class stays.
    if (quality.speciesSetsClass && isSiteIndex(record.p28))
        record.bos = siteClassOf(record, regulation);
    return result == SpeciesCheck::Unknown ? warn(unknownSpeciesMessage, unknownSpeciesTitle) : accept();
}

// The record types that carry a stand.
template Verdict checkGroupArea(Record&, bool&, const Areas&);
template Verdict checkSpeciesArea(Record&, bool&, const Areas&);
template Verdict checkShare(Record&, bool&, const Areas&);
template Verdict checkStocking(Record&, bool&);
template Verdict checkSiteIndex(Record&, bool&, const Regulation&, const SiteQuality&);
template Verdict checkSiteClass(Record&, bool&, int, const Regulation&, const SiteQuality&);
template Verdict checkSpecies(Record&, bool&, const Regulation&, const SiteQuality&);
// A check added above must be listed for both record types, or the editors of the one left out
// won't link.
template Verdict checkGroupArea(BlockRecord&, bool&, const Areas&);
template Verdict checkSpeciesArea(BlockRecord&, bool&, const Areas&);
template Verdict checkShare(BlockRecord&, bool&, const Areas&);
template Verdict checkStocking(BlockRecord&, bool&);
template Verdict checkSiteIndex(BlockRecord&, bool&, const Regulation&, const SiteQuality&);
template Verdict checkSiteClass(BlockRecord&, bool&, int, const Regulation&, const SiteQuality&);
template Verdict checkSpecies(BlockRecord&, bool&, const Regulation&, const SiteQuality&);

} // namespace orvela
