#include "engine/non_forest_stand.h"

#include "engine/storing.h"

namespace orvela {
namespace {

double rateOf(const Record& record, const Regulation& regulation, int group)
{
    const bool coniferous = isConiferous(group);
    const int age = std::clamp(record.veku, -10, coniferous ? 120 : 160);
    const Matrix& rates = coniferous ? regulation.ksJ : regulation.ksL;
    return cellOf(rates, (age - 1) / 10 + 1, sbos(group, record.bos)).value_or(0);
}

} // namespace

void vyp33(Record& record, const Regulation& regulation)
{
    const int group = regulation.groupOf(record);
    if (regulation.czak && record.isForest())
        store<&Record::kopr>(record, ageCoefficient(group, record.obm, record.veku, regulation.czkp));

    const double rate = rateOf(record, regulation, group);
    const double ksb = cellOf(regulation.ksb, 1, group).value_or(0);
    const double coefficients = record.k5 * record.kpd * record.ksv * record.kz * ksb * record.kopr;
    store<&Record::z_au>(record, rate);
    store<&Record::au>(record, rate * squareMetresPerHectare);
    store<&Record::ssb>(record, ksb);
    store<&Record::kcs_ha_v>(record, rounded(rate * record.p25 * coefficients));
    record.vek_f = 0;
    record.tf = true;
}

} // namespace orvela
