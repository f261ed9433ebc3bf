/*
 * Supplies the yield editor with its valuation callbacks and its new records. The callbacks send
 * forest records to `zuvrankv` and other records to `valueYieldLandItem` or to no pricing,
 * depending on the event. The flags `t1` to `t8` tell which inputs were accepted, and `tf` tells
 * whether the record is complete. A carried-over record starts as a new one and then takes over
 * chosen members.
 */
#include "yield/yield_rules.h"

#include "engine/forest.h"
#include "engine/land.h"
#include "engine/site_class.h"

namespace orvela {
namespace {

constexpr bool Record::*flags[] = {&Record::t1, &Record::t2, &Record::t3, &Record::t4,
                                   &Record::t5, &Record::t6, &Record::t7, &Record::t8};

bool allFlags(const Record& record)
{
    return std::ranges::all_of(flags, [&](auto flag) { return record.*flag; });
}

template <class... Members>
void copyMembers(const Record& from, Record& to, Members... members)
{
    ((to.*members = from.*members), ...);
}

} // namespace

Valuation<Record> yieldValuation(const Regulation& regulation, const YieldModel& model)
{
    // The callbacks capture the regulation and the model by reference, so both must outlive the
    // returned valuation.
    const auto input = [&regulation, &model](Record& record) {
        if (record.isForest())
            zuvrankv(record, regulation, model);
        else
            valueYieldLandItem(record);
    };
    const auto move = [&regulation, &model](Record& record) {
        // `tf` is set from the flags before the valuation, which may still change it. For a land
        // item this is the whole effect of a move.
        record.tf = allFlags(record);
        if (record.isForest())
            zuvrankv(record, regulation, model);
    };
    // The site class follows from a valid AVB first. A record of which some input was not accepted stays
    // incomplete, whatever the model gives.
    const auto recompute = [&regulation, &model](Record& record) {
        if (record.isForest()) {
            // With an invalid `p28` the class in `bos` stays as it was, and the valuation goes on
            // with it.
            if (isSiteIndex(record.p28))
                record.bos = bs(record, regulation);
            zuvrankv(record, regulation, model);
        }
        // This can clear `tf` but not set it. With `t3` false the record is incomplete even if the
        // valuation set `tf`; with all eight true the result of the valuation stands.
        if (!allFlags(record))
            record.tf = false;
    };
    return {input, move, [](Record&) {}, recompute};
}

Record newYieldRecord(Subject subject, const std::string& ico)
{
    Record record;
    record.ico = ico;
    // A coefficient of 1 leaves a product as it is until the user enters another.
    record.ki = record.kopr = record.xx = record.k34 = 1;
    if (subject == Subject::ForestStand) {
        record.dr_p = forestLand;
        record.s55 = "00";
    }
    return record;
}

Record carriedOverYield(const Record& source)
{
    using R = Record;
    // Starting from a new record keeps the prices and other results of the source out of the copy.
    // A member not listed below has its value for a new record.
    Record copy = newYieldRecord(source.isForest() ? Subject::ForestStand : Subject::LandItem, source.ico);
    copyMembers(source, copy, &R::obec, &R::ckat, &R::katastr, &R::lv, &R::parcela, &R::podlomeni, &R::dil,
                &R::cast, &R::kn, &R::dr_p, &R::pravni, &R::parc_m2, &R::x40, &R::x411, &R::x41, &R::y39,
                &R::p21_p21ch, &R::p18, &R::veku, &R::p17, &R::obm, &R::hs, &R::s55, &R::p22);
    // The inputs came from an existing record, so they count as given without being entered again.
    for (const auto flag : flags)
        copy.*flag = true;
    return copy;
}

} // namespace orvela
