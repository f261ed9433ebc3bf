#include "engine/display_values.h"

#include "engine/land.h"
#include "engine/storing.h"

namespace orvela {
namespace {

/// A record that has deductions but was never valued has no unit price of its own yet.
double unitLandPrice(const Record& record, const Regulation& regulation)
{
    const bool deducted = record.psd > 0 || record.psd1 > 0 || record.psd2 > 0;
    if (deducted && record.cena_pu == 0 && regulation.slt.find(record.p21_p21ch))
        return reducedSiteTypePrice(record, regulation);
    return record.cena_pu;
}

} // namespace

DisplayValues ineve(const Record& record, const Regulation& regulation)
{
    const int group = regulation.groupOf(record);
    return {.ucp = unitLandPrice(record, regulation),
            .cc = regulation.groups[group].f / squareMetresPerHectare,
            .kcau = record.kcs_ha_v / squareMetresPerHectare,
            .sbos = sbos(group, record.bos),
            .kc_nlp = record.cena_p + record.kcs_ha_v};
}

} // namespace orvela
