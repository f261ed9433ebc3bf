/*
 * Holds the rules that value a case record and fill in a new one. Valuation first prices the land
 * of a record that isn't forest, then the stand by the data set's method, and clears the flag tf
 * when the species is unknown. Moving to a record goes a shorter way: it rebuilds tf from the
 * eight single flags and values the stand alone. New records start from presets, and a
 * carried-over one adds chosen fields of its source to them.
 */
#include "valuation/case_rules.h"

#include "engine/codes.h"
#include "engine/forest.h"
#include "engine/land.h"
#include "engine/non_forest_stand.h"
#include "engine/simplified.h"
#include "engine/species_check.h"
#include "engine/storing.h"

namespace orvela {
namespace {

/// In place of a species, on a record that is only land.
constexpr const char* landItemMark = "xx";

constexpr bool Record::*flags[] = {&Record::t1, &Record::t2, &Record::t3, &Record::t4,
                                   &Record::t5, &Record::t6, &Record::t7, &Record::t8};

/// An unknown abbreviation leaves no code behind, only the cleared flag.
bool hasUnknownSpecies(const Record& record, const Regulation& regulation)
{
    std::string code = record.s55;
    // With an empty code t7 alone decides: cleared means unknown, set means nothing to object to.
    // A record from carriedOver with its code emptied has t7 set and so passes.
    return code.empty() ? !record.t7 : valids55v(code, regulation) == SpeciesCheck::Unknown;
}

void valueSimplified(Record& record, const Regulation& regulation)
{
    const double price = reducedSiteTypePrice(record, regulation);
    const bool deducted = record.psd != 0 || record.psd1 != 0 || record.psd2 != 0;
    // The lower limit applies only when at least one of the three deductions is non-zero; with all
    // three at zero even a price below leastForestLandPrice is stored as it is.
    store<&Record::cena_pu>(record, deducted ? std::max(price, leastForestLandPrice) : price);
    jednod(record, regulation);
}

/// Values the stand, and forest land with it. A land item of another data set has nothing of the kind.
void valueStand(Record& record, const Regulation& regulation, ValuationMethod method)
{
    // Tested before isForest, because under this method records that aren't forest are valued too;
    // under the others they leave at the next branch.
    if (method == ValuationMethod::NonForestStands)
        vyp33(record, regulation);
    else if (!record.isForest())
        return;
    else if (method == ValuationMethod::Simplified)
        valueSimplified(record, regulation);
    else
        zuvrank(record, regulation);

    // This step can clear tf but not set it, so it has to follow whatever sets the flag, as the
    // move in caseValuation does.
    if (hasUnknownSpecies(record, regulation))
        record.tf = false;
}

void presetBuildingLand(Record& record)
{
    // Only a zero is replaced; an xxk that already has another value stays.
    if (landClassOf(record.dr_p) == LandClass::Building && record.xxk == 0)
        record.xxk = 1;
}

template <class... Members>
void copyMembers(const Record& from, Record& to, Members... members)
{
    ((to.*members = from.*members), ...);
}

} // namespace

void valueRecord(Record& record, const Regulation& regulation, ValuationMethod method)
{
    if (!record.isForest())
        valueNonForestLand(record);
    valueStand(record, regulation, method);
}

// The callbacks keep a reference to the regulation, which must outlive the returned Valuation, and
// their own copy of the method.
Valuation<Record> caseValuation(const Regulation& regulation, ValuationMethod method)
{
    // Browsing reprices no land item: only its own page does.
    const auto afterMove = [&regulation, method](Record& record) {
        // One cleared flag is enough: t3 false and the other seven true give tf false. It comes
        // before valueStand, which may still clear tf for an unknown species.
        record.tf = std::ranges::all_of(flags, [&](auto flag) { return record.*flag; });
        presetBuildingLand(record);
        valueStand(record, regulation, method);
    };
    return {[&regulation, method](Record& record) { valueRecord(record, regulation, method); }, afterMove,
            presetBuildingLand};
}

Record newRecord(Subject subject, const std::string& ico)
{
    Record record;
    record.ico = ico;
    record.s55 = subject == Subject::LandItem ? landItemMark : "00";
    record.ki = record.kopr = record.xx = record.k34 = 1;
    if (subject == Subject::ForestStand)
        record.dr_p = forestLand;
    else
        record.xxk = 1;
    return record;
}

Record carriedOver(const Record& source, Subject subject, const Regulation& regulation)
{
    using R = Record;
    // The source, not the requested subject, picks the presets: a land item carried over to a
    // non-forest stand starts with the land mark, which is emptied further down.
    Record copy = newRecord(source.isForest() ? Subject::ForestStand : Subject::LandItem, source.ico);
    copyMembers(source, copy, &R::obec, &R::ckat, &R::katastr, &R::lv, &R::parcela, &R::podlomeni, &R::dil,
                &R::cast, &R::kn, &R::dr_p, &R::pravni, &R::parc_m2, &R::x40, &R::x411, &R::x41, &R::y39,
                &R::p21_p21ch, &R::p18, &R::veku, &R::p17, &R::obm, &R::hs, &R::p22, &R::k5, &R::kz, &R::kpd,
                &R::ksv, &R::kd, &R::kd1, &R::kd2, &R::psd, &R::psd1, &R::psd2);
    for (const auto flag : flags)
        copy.*flag = true;

    if (source.isForest() || subject == Subject::NonForestStand)
        copy.s55.clear();
    else
        copy.p25 = source.p17;
    if (!source.isForest())
        copy.kcs_ha = source.kcs_ha;
    // A non-zero kcs_ha is taken as the price, so 12.5 gives 12.5. With zero the regulation's
    // table is searched by p21_p21ch, and a key it lacks gives 0.
    copy.cena_pu = copy.kcs_ha != 0 ? copy.kcs_ha : regulation.slt.find(copy.p21_p21ch).value_or(0);
    return copy;
}

} // namespace orvela
