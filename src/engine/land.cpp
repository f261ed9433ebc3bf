#include "engine/land.h"

#include "engine/codes.h"
#include "engine/storing.h"

namespace orvela {
namespace {

double changedBy(double price, double percent)
{
    return price * (100 + percent) / 100;
}

} // namespace

double reducedSiteTypePrice(const Record& record, const Regulation& regulation)
{
    const double deductions = std::abs(static_cast<double>(record.psd) + record.psd1 + record.psd2);
    return changedBy(regulation.slt.priceOf(record.p21_p21ch), -deductions);
}

LandStages landStagesOf(const Record& record)
{
    const bool building = landClassOf(record.dr_p) == LandClass::Building;
    LandStages stages;
    const auto add = [&](std::string_view code, int percent) {
        (building && withoutBlanksAround(code).starts_with('1') ? stages.prcx : stages.prcd) += percent;
    };
    add(record.kd, record.psd);
    add(record.kd1, record.psd1);
    add(record.kd2, record.psd2);
    const double xxk = building && record.xxk != 0 ? record.xxk : 1;
    stages.cena_pu1 = changedBy(record.kcs_ha * xxk, stages.prcx);
    return stages;
}

void valueNonForestLand(Record& record)
{
    if (landClassOf(record.dr_p) == LandClass::Building && record.xxk == 0)
        record.xxk = 1;
    const LandStages stages = landStagesOf(record);
    store<&Record::cena_pu>(record, changedBy(stages.cena_pu1, stages.prcd));
    const double price = record.cena_pu * record.parc_m2 * record.xx;
    store<&Record::cena_p_v>(record, price);
    store<&Record::cena_p>(record, price * record.kopr * record.ki);
}

void valueYieldLandItem(Record& record)
{
    const int percent = record.psd + record.psd1 + record.psd2;
    const bool adjusted = record.psd != 0 || record.psd1 != 0 || record.psd2 != 0;
    const double unitPrice = changedBy(record.kcs_ha, percent);
    store<&Record::cena_pu>(record, adjusted ? std::max(unitPrice, leastLandItemPrice) : unitPrice);
    const double price = record.cena_pu * record.parc_m2 * record.xx;
    store<&Record::cena_p_v>(record, price);
    store<&Record::cena_p>(record, price * record.kopr * record.ki);
}

} // namespace orvela
