#include "cases/rows/stand.h"

#include "cases/case_lists.h"
#include "cases/rows/picks.h"
#include "engine/site_class.h"
#include "engine/species_check.h"
#include "engine/storing.h"

namespace orvela {
namespace {

void takeShareFromAreas(Record& record)
{
    store<&Record::zast>(record, record.p17 == 0 ? 0 : record.p25 * 100 / record.p17);
}

/// A share that the areas already give leaves them alone; on a large group its rounding would move them.
void takeAreaFromShare(Record& record)
{
    Record fromAreas = record;
    takeShareFromAreas(fromAreas);
    if (fromAreas.zast != record.zast || record.p17 == 0)
        store<&Record::p25>(record, record.p17 * record.zast / 100);
}

Verdict checkAge(Record& record, const Age& age, int dif)
{
    if (age.noneOnClearing && record.s55.starts_with("96")) {
        record.p18 = 0;
    } else if (record.p18 < age.least) {
        return refuse();
    } else {
        const bool shifts = age.offersShift && dif > 0 &&
                            ask("Budete akceptovat úpravu věku v LHP ? ", "Prosím, zvolte ...", Answer::Yes);
        record.veku = record.p18 + (shifts ? dif : 0);
    }
    record.t3 = true;
    return accept();
}

Verdict checkSiteIndex(Record& record, const Regulation& regulation)
{
    if (isSiteIndex(record.p28)) {
        record.bos = bs(record, regulation);
    } else if (record.p28 != 0) {
        record.p28 = 0;
        return refuse(" AVB musí být v intervalu 10 až 40, nebo 0! ");
    }
    record.t8 = true;
    return accept();
}

Verdict checkSiteClass(Record& record, const OpenCase& opened, const SiteQuality& quality)
{
    const int highest = rb(opened.regulation.groupOf(record));
    record.t8 = record.bos >= 1 && record.bos <= highest;
    if (!record.t8) {
        const QString text = QString(" Bonitní stupeň musí být v intervalu 1 až %1 ! ").arg(highest);
        return quality.refusesBadClass ? refuse(text) : warn(text);
    }
    if (quality.classClearsIndex && record.bos != opened.current.stored().bos)
        record.p28 = 0;
    return accept();
}

} // namespace

Items groupAreaRow(const Page& page, const Areas& areas)
{
    const auto rule = [areas](Record& r) {
        if (r.p17 <= 0 || r.p17 < r.p25)
            return refuse(areas.groupRefusal);
        takeShareFromAreas(r);
        r.t1 = true;
        return accept();
    };
    return inputRow(areas.groupCaption, page.input(&Record::p17, rule).grouped(), "m2");
}

Items speciesAreaRow(const Page& page, const Areas& areas)
{
    const auto rule = [areas](Record& r) {
        if (r.p25 > std::max(r.p17, 0.0)) {
            r.p25 = 0;
            return refuse(areas.speciesRefusal);
        }
        takeShareFromAreas(r);
        r.t2 = true;
        return accept();
    };
    return inputRow("Výměra dřeviny:", page.input(&Record::p25, rule).length(areas.speciesDigits).grouped(),
                    "m2");
}

Items shareRow(const Page& page, const Areas& areas)
{
    const auto rule = [areas](Record& r) {
        if (r.zast < 0 || r.zast > 100 || (r.zast == 0 && !areas.takesNoShare))
            return refuse(areas.shareRefusal);
        takeAreaFromShare(r);
        r.t2 = true;
        return accept();
    };
    return inputRow(areas.shareCaption, page.input(&Record::zast, rule).withSign(), "%");
}

Items ageRow(const Page& page, const Age& age)
{
    const auto rule = [age, dif = page.opened.set.dif(), &regulation = page.opened.regulation](Record& r) {
        const Verdict verdict = checkAge(r, age, dif);
        if (verdict.accepted && age.derivesClass && isSiteIndex(r.p28))
            r.bos = bs(r, regulation);
        return verdict;
    };
    Box& planAge = page.input(&Record::p18, rule).withSign();
    return pairRow(age.caption, planAge, page.shown(&Record::veku));
}

Items stockingRow(const Page& page, const Rule& rule)
{
    return inputRow("Zakmenění:", page.input(&Record::p22, rule));
}

Verdict checkStocking(Record& record)
{
    record.t6 = record.p22 > 0 && record.p22 <= 15;
    return record.t6 ? accept() : refuse("Zakmenění není v intervalu 1 až 15");
}

Items siteTypeRow(const Page& page)
{
    const auto rule = [&regulation = page.opened.regulation](Record& r) {
        r.t4 = r.t5 = regulation.slt.find(r.p21_p21ch).has_value();
        return r.t5 ? accept() : refuse("Neexistující kód SLT ");
    };
    Box& box = page.input(&Record::p21_p21ch, rule).length(3).upper();
    return inputRow("Soubor lesních typů:", page.offer(box, PickKeys::Menu, pickSiteType, rule));
}

Verdict checkSpecies(Record& record, const Regulation& regulation)
{
    const SpeciesCheck result = valids55(record, regulation);
    record.t7 = result == SpeciesCheck::Known;
    return result == SpeciesCheck::Unknown ? warn(unknownSpeciesMessage, unknownSpeciesTitle) : accept();
}

Items speciesRow(const Page& page, const SiteQuality& quality)
{
    const Regulation& regulation = page.opened.regulation;
    const auto rule = [&regulation, quality](Record& r) {
        const Verdict verdict = checkSpecies(r, regulation);
        if (quality.speciesSetsClass && isSiteIndex(r.p28))
            r.bos = bs(r, regulation);
        return verdict;
    };
    Box& box = page.offer(page.input(&Record::s55, rule).upper(), PickKeys::Menu, pickSpecies, rule,
                          quality.afterSpeciesPick);
    box.onClick([&record = page.opened.current.record] {
        if (record && record->s55.empty())
            record->s55 = "00";
    });
    const auto abbreviation = [&regulation](const Record& r) {
        return speciesAbbreviation(regulation, r.s55);
    };
    return pairRow("Dřevina (kód / zkratka):", box, page.shownText("zkratka", abbreviation, 3));
}

Items siteQualityRow(const Page& page, const SiteQuality& quality)
{
    OpenCase& opened = page.opened;
    Box& index =
        page.input(&Record::p28, [&opened](Record& r) { return checkSiteIndex(r, opened.regulation); });
    Box& siteClass = page.input(&Record::bos,
                                [&opened, quality](Record& r) { return checkSiteClass(r, opened, quality); });
    siteClass.readOnlyWhen(
        [&current = opened.current] { return !current.isEditable() || isSiteIndex(current.record->p28); });
    if (quality.blankWhenZero) {
        index.blankWhenZero();
        siteClass.blankWhenZero();
    }
    return pairRow(quality.caption, index, siteClass);
}

Items pairRow(const QString& caption, Box& first, Box& second)
{
    return {caption, first.wide(inputWidth), across({"/", second.wide(4), stretch})};
}

} // namespace orvela
