/*
 * Derives a cubic of value over age for each wooded group and site class from the printed costs,
 * yields and age factors. The rows of a group are gathered once, then turned into points for each
 * class and fitted. The result is a flat list in which the class runs fastest, so a reader finds a
 * curve by position: (group - SM) * siteClassCount + siteClass - 1. The zero rows of bare land
 * close it.
 */
#include "value_curves.h"

#include "cubic_fit.h"
#include "engine/species_groups.h"
#include "engine/storing.h"
#include "platform/files/failure.h"

namespace orvela {
namespace {

/// The age for which a band's factor was worked out. The closing band begins at the rotation.
double ageOfBand(Row band)
{
    const double from = band.number("vek_od");
    // A band from 11 stands for the age 15, one from 6 for 7, and one that begins at its rotation,
    // say 100, for 100 itself.
    return from == band.number("obmyti") ? from : from == 6 ? 7 : from + 4;
}

struct GroupFigures {
    double cost = 0;          ///< Kč/m2
    std::vector<Row> yields;  ///< by rotation
    std::vector<Row> factors; ///< by rotation and age band
};

std::vector<CurvePoint> printedValues(const GroupFigures& group, int siteClass)
{
    std::vector<CurvePoint> points;
    for (const Row yield : group.yields) {
        // Cost and yield must be in the same unit here. With a cost of 2, a yield of 10 and a
        // factor of 0.25, the point lies at 2 + 0.25 * 8 = 4.
        const double gain = figureOfClass(yield, siteClass) - group.cost;
        for (const Row band : group.factors) {
            // The factor is 0 up to the age of 5, where the costs count instead, and where none is printed.
            const double fa = figureOfClass(band, siteClass);
            // A factor holds for one rotation, so it is paired only with the yield of that
            // rotation.
            if (fa != 0 && band.number("obmyti") == yield.number("obmyti"))
                points.push_back({ageOfBand(band), group.cost + fa * gain});
        }
    }
    return points;
}

std::optional<Cubic> curveOf(const GroupFigures& group, int siteClass)
{
    if (group.yields.empty())
        return std::nullopt;
    const std::vector<CurvePoint> points = printedValues(group, siteClass);
    // Without a factor for this class the value does not depend on age: the first yield becomes
    // the constant term and the other three coefficients are 0.
    if (points.empty())
        return Cubic{figureOfClass(group.yields.front(), siteClass)};
    return fitCubic(points);
}

} // namespace

QJsonArray valueCurves(const PrintedTables& tables)
{
    const Table costs = tables.read(lists::naklady);
    const Table yields = tables.read(lists::au);
    const Table factors = tables.read(lists::vek_fakt);

    QJsonArray th;
    for (int number = group::SM; number <= group::TP; ++number) {
        const QString skup = tables.abbreviationOf(number);
        const GroupFigures figures{rowWhere(costs, "a", static_cast<double>(number)).number("f") /
                                       squareMetresPerHectare,
                                   rowsWhere(yields, "skup", skup), rowsWhere(factors, "skup", skup)};
        for (int siteClass = 1; siteClass <= siteClassCount; ++siteClass) {
            const auto curve = curveOf(figures, siteClass);
            // There is no curve when the group has no yields or its points cover fewer than four
            // different ages. One such class stops the whole array, as skipping it would shift the
            // rows after it.
            if (!curve)
                throw Failure("Skupina dřevin " + skup + " nemá dost hodnot Au a věkových faktorů.");
            th.append(QJsonArray{(*curve)[0], (*curve)[1], (*curve)[2], (*curve)[3]});
        }
    }
    for (int siteClass = 1; siteClass <= siteClassCount; ++siteClass)
        th.append(QJsonArray{0, 0, 0, 0}); // bare land
    return th;
}

} // namespace orvela
