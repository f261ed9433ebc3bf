#include "engine/forest.h"

#include "engine/codes.h"
#include "engine/growth_tables.h"
#include "engine/land.h"
#include "engine/stand_value.h"
#include "engine/storing.h"

namespace orvela {
namespace {

constexpr double leastYieldLandPrice = 0.7;

/// Land without a stand covers its whole group, unless its share gives it a part of it: then the other
/// records of its storey hold the rest, and its land is not valued twice.
void takeWholeGroupArea(Record& record)
{
    const bool part = record.zast > 0 && record.zast < 100 && record.p25 > 0 && record.p25 < record.p17;
    if (part)
        return;
    record.p25 = record.p17;
    record.zast = 100;
}

/// Stores the coefficients that every variant starts from, and returns the age coefficient unrounded.
double storeCoefficients(Record& record, const Regulation& regulation, int group)
{
    const double kv = std::min(ageCoefficient(group, record.obm, record.veku, regulation.czkp), 1.0);
    store<&Record::kopr>(record, kv);
    record.xx = record.kppr = record.ki = 1;
    return kv;
}

void storeLand(Record& record, const Regulation& regulation, double leastUnitPrice)
{
    const double unitPrice = std::max(reducedSiteTypePrice(record, regulation), leastUnitPrice);
    store<&Record::cena_pu>(record, unitPrice);
    store<&Record::cena_p>(record, unitPrice * record.p25);
}

void storeLandOfBatch(Record& record, const Regulation& regulation)
{
    double price = reducedSiteTypePrice(record, regulation) * record.p25;
    if (isStocked(record.s55))
        price = std::max(price, 1.0);
    store<&Record::cena_pu>(record, record.p25 == 0 ? 0 : price / record.p25);
    store<&Record::cena_p>(record, price);
    store<&Record::cena_p>(record, record.cena_p * regulation.kof);
    store<&Record::kppr>(record, regulation.kof);
}

/// Brings the value of a fully stocked hectare to the record's area, stocking and percentages, in whole Kč.
void storeStandPrice(Record& record, double perHectare)
{
    const double percent = 100.0 + record.psp + record.psp1 + record.psp2;
    const double price = perHectare * record.p25 * record.p22 * percent / (squareMetresPerHectare * 10 * 100);
    store<&Record::kcs_ha>(record, rounded(price));
}

/// False when the record has a stand that can't be valued.
bool storeStand(Record& record, const Regulation& regulation, MovedAge movedAge)
{
    const int group = regulation.groupOf(record);
    const double kv = storeCoefficients(record, regulation, group);
    if (!isStocked(record.s55)) { // the figures of a former species must not stay
        record.kcs_ha = record.kcs_ha_v = record.au = record.vek_f = 0;
        record.vek_fo = 1;
        return true;
    }

    const auto valued = standValue({group, record.bos, record.veku, record.obm}, regulation, movedAge);
    const StandValue stand = valued.value_or(StandValue{});
    const bool dwarfPine = record.s55.starts_with("28"); // yields no timber
    storeStandPrice(record, stand.value * kv);
    store<&Record::kcs_ha_v>(record, rounded(stand.atRotation, -2));
    store<&Record::au>(record, dwarfPine ? 0 : stand.atEvaluatedAge);
    store<&Record::vek_f>(record, stand.fa);
    store<&Record::vek_fo>(record, stand.fo);
    return valued.has_value();
}

} // namespace

void zuvrank(Record& record, const Regulation& regulation)
{
    if (record.s55.starts_with("96"))
        takeWholeGroupArea(record);
    const bool valued = storeStand(record, regulation, MovedAge::Kept);
    storeLand(record, regulation, leastForestLandPrice);
    store<&Record::cena_p_v>(record, record.cena_p + record.kcs_ha);
    record.tf = valued && (record.cena_p != 0 || record.kcs_ha != 0);
    polyrtov(record, regulation);
}

void zuvranku(Record& record, const Regulation& regulation)
{
    if (isBareLand(record.s55))
        takeWholeGroupArea(record);
    record.tf = storeStand(record, regulation, MovedAge::Rescaled);
    storeLandOfBatch(record, regulation);
    store<&Record::cena_p_v>(record, record.cena_p + record.kcs_ha);
    polyrtov(record, regulation);
}

void zuvrankv(Record& record, const Regulation& regulation, const YieldModel& model)
{
    const int group = regulation.groupOf(record);
    const bool bareLand = isBareLand(record.s55);
    // "00" is a record still to be filled in; it has no value in any model
    const double perHectare =
        bareLand || isStocked(record.s55) ? comput(model, record.bos, group, record.veku) : 0;
    storeCoefficients(record, regulation, group); // the age coefficient is shown but not applied
    if (bareLand) {
        takeWholeGroupArea(record);
        store<&Record::kcs_ha>(record, perHectare * record.p25 / squareMetresPerHectare);
    } else {
        storeStandPrice(record, perHectare);
    }
    store<&Record::kcs_ha_v>(record, perHectare);
    storeLand(record, regulation, leastYieldLandPrice);
    store<&Record::cena_p_v>(record, record.cena_p + record.kcs_ha);
    // An unknown species, a missing row or an empty cell of the model leave the stand at 0, unfinished
    record.tf = perHectare > 0;
    polyrtov(record, regulation);
}

} // namespace orvela
