#include "engine/growth_tables.h"

#include "engine/codes.h"
#include "engine/storing.h"

namespace orvela {

// The variable of the polynomials counts the steps of five years of the printed tables, which begin at 20.
// Past their end a polynomial runs wild, so an older stand is read a little before it.
double growthTableStep(int group, int age)
{
    const double iv = age / 5.0 - 3;
    if (group == group::bareLand)
        return iv > 16 ? 14 : std::min(iv, 0.0);
    const int lastStep = rulesOf(group).rotationCap / 5;
    return iv > lastStep ? lastStep - 2 : iv;
}

double growthPolynomial(const std::array<double, 5>& n, double iv)
{
    return n[0] + iv * (n[1] + iv * (n[2] + iv * (n[3] + iv * n[4])));
}

void polyrtov(Record& record, const Regulation& regulation)
{
    const int group = regulation.groupOf(record);
    const auto row = regulation.polyrt.find({group, record.bos});
    if (row == regulation.polyrt.end())
        return;
    const double iv = growthTableStep(group, record.veku);

    const double perHectare = growthPolynomial(row->second.volume, iv);
    const double volume = perHectare / squareMetresPerHectare * record.p25 * (record.p22 / 10);
    const double barkFactor = speciesCode(record.s55) < "40" ? coniferBarkFactor : broadleafBarkFactor;
    store<&Record::objem>(record, std::max(volume, 0.0) * barkFactor);

    // Timber is measured from 7 cm.
    const double diameter = rounded(growthPolynomial(row->second.diameter, iv));
    store<&Record::d1_3>(record, diameter < 7 || record.veku < 20 ? 0 : diameter);
}

} // namespace orvela
