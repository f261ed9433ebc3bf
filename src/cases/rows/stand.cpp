/*
 * Builds the input rows that describe a stand and attaches to each box the rule that checks it.
 * The rules work on the record: they refuse a value or accept it, and some also fill in fields
 * that follow from it, such as the current age or the site class. Most pass on one of the record's
 * `t` flags together with the page's parameters. Parameters are copied into the rules, while the
 * regulation and the open case are held by reference, so the opened case has to outlive the boxes.
 */
#include "cases/rows/stand.h"

#include "cases/rows/picks.h"
#include "engine/site_class.h"

namespace orvela {
namespace {

// Takes one of three ways: a clearing gets the age 0, an age below the least is refused without a
// message, and any other age also sets the current age. The flag `t3` is set only on acceptance.
Verdict checkAge(Record& record, const Age& age, int dif)
{
    if (age.noneOnClearing && record.s55.starts_with("96")) {
        record.p18 = 0;
    } else if (record.p18 < age.least) {
        return refuse();
    } else {
        // The question comes last in the condition, so the user is asked only when there is a
        // shift to add. With an age of 80 and a `dif` of 4, Yes gives a current age of 84 and No
        // leaves it at 80.
        const bool shifts = age.offersShift && dif > 0 &&
                            ask("Budete akceptovat úpravu věku v LHP ? ", "Prosím, zvolte ...", Answer::Yes);
        record.veku = record.p18 + (shifts ? dif : 0);
    }
    record.t3 = true;
    return accept();
}

} // namespace

Items groupAreaRow(const Page& page, const Areas& areas)
{
    // `areas` is copied, since the rule lives on in the box after the caller's object may be gone.
    const auto rule = [areas](Record& r) { return checkGroupArea(r, r.t1, areas); };
    return inputRow(areas.groupCaption, page.input(&Record::p17, rule).grouped(), "m2");
}

Items speciesAreaRow(const Page& page, const Areas& areas)
{
    const auto rule = [areas](Record& r) { return checkSpeciesArea(r, r.t2, areas); };
    return inputRow("Výměra dřeviny:", page.input(&Record::p25, rule).length(areas.speciesDigits).grouped(),
                    "m2");
}

Items shareRow(const Page& page, const Areas& areas)
{
    const auto rule = [areas](Record& r) { return checkShare(r, r.t2, areas); };
    return inputRow(areas.shareCaption, page.input(&Record::zast, rule).withSign(), "%");
}

Items ageRow(const Page& page, const Age& age)
{
    // `dif` is read once, when the row is built; the regulation is looked at anew in each check.
    const auto rule = [age, dif = page.opened.set.dif(), &regulation = page.opened.regulation](Record& r) {
        const Verdict verdict = checkAge(r, age, dif);
        // The class is derived only after the age has been accepted and stored, and only if `p28`
        // holds a site index. Otherwise `bos` stays as it was.
        if (verdict.accepted && age.derivesClass && isSiteIndex(r.p28))
            r.bos = bs(r, regulation);
        return verdict;
    };
    Box& planAge = page.input(&Record::p18, rule).withSign();
    return pairRow(age.caption, planAge, page.shown(&Record::veku));
}

Items stockingRow(const Page& page, Stocking stocking)
{
    const Rule checked = [](Record& r) { return checkStocking(r, r.t6); };
    return inputRow("Zakmenění:", page.input(&Record::p22, stocking == Stocking::Checked ? checked : Rule()));
}

Items siteTypeRow(const Page& page)
{
    const auto rule = [&regulation = page.opened.regulation](Record& r) {
        // Both flags tell whether the code was found, so a refused code also clears them.
        r.t4 = r.t5 = regulation.slt.find(r.p21_p21ch).has_value();
        return r.t5 ? accept() : refuse("Neexistující kód SLT ");
    };
    Box& box = page.input(&Record::p21_p21ch, rule).length(3).upper();
    return inputRow("Soubor lesních typů:", page.offer(box, PickKeys::Menu, pickSiteType, rule));
}

// Hands over to the overload with four arguments, with the setting of the site class by the
// species switched off.
Verdict checkSpecies(Record& record, const Regulation& regulation)
{
    return checkSpecies(record, record.t7, regulation, {.speciesSetsClass = false});
}

Items speciesRow(const Page& page, const SiteQuality& quality)
{
    const Regulation& regulation = page.opened.regulation;
    const auto rule = [&regulation, quality](Record& r) {
        return checkSpecies(r, r.t7, regulation, quality);
    };
    Box& box = page.offer(page.input(&Record::s55, rule).upper(), PickKeys::Menu, pickSpecies, rule,
                          quality.afterSpeciesPick);
    return orvela::speciesRow(page, box, regulation);
}

Items siteQualityRow(const Page& page, const SiteQuality& quality)
{
    OpenCase& opened = page.opened;
    Box& index = page.input(&Record::p28, [&opened, quality](Record& r) {
        return checkSiteIndex(r, r.t8, opened.regulation, quality);
    });
    // The stored class is fetched at the time of the check, not when the row is built, so the rule
    // compares with the record as last stored.
    Box& siteClass = page.input(&Record::bos, [&opened, quality](Record& r) {
        return checkSiteClass(r, r.t8, opened.current.stored().bos, opened.regulation, quality);
    });
    // A site index in the first box locks the class, which can be typed only while `p28` holds
    // none. The condition reads the current record each time, so it follows the user from record
    // to record.
    siteClass.readOnlyWhen(
        [&current = opened.current] { return !current.isEditable() || isSiteIndex(current.record->p28); });
    if (quality.blankWhenZero) {
        index.blankWhenZero();
        siteClass.blankWhenZero();
    }
    return pairRow(quality.caption, index, siteClass);
}

} // namespace orvela
