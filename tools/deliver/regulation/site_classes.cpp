/*
 * Fills the gaps in the conversion from site index to site class and lays the result out as arrays
 * by age. A row has 16 index columns, `v10` to `v40` in steps of 2. The table must be completed
 * before an array is built from it, since the array copies the cells as they stand and a gap would
 * enter it as 0.
 */
#include "site_classes.h"

#include "engine/site_class.h"
#include "platform/files/failure.h"

namespace orvela {
namespace {

constexpr int lowestIndex = 10;
constexpr int highestIndex = 40;

/// Past this age no array has another row.
constexpr int oldestBandStart = 121;

QString fieldOfIndex(int avb)
{
    return "v" + QString::number(avb);
}

QJsonArray classesOf(Row band)
{
    QJsonArray classes;
    for (int avb = lowestIndex; avb <= highestIndex; avb += 2)
        classes.append(band.number(fieldOfIndex(avb)));
    return classes;
}

// The search widens a column at a time and tries the lower index first: with 3 in column 4, 5 in
// column 6 and column 5 empty, column 5 gets 3. A row with nothing printed gives 0.
double nearestPrinted(const QJsonArray& classes, int column)
{
    for (int distance = 0; distance < classes.size(); ++distance) {
        for (const int other : {column - distance, column + distance}) {
            if (other >= 0 && other < classes.size() && classes[other].toDouble() != 0)
                return classes[other].toDouble();
        }
    }
    return 0;
}

} // namespace

void completeSiteClasses(Table& conversion)
{
    for (int row = 0; row < conversion.count(); ++row) {
        // Copied before any cell is set, so a filled cell never becomes the source for its
        // neighbour.
        const QJsonArray printed = classesOf(conversion[row]);
        for (int column = 0; column < printed.size(); ++column)
            conversion.set(row, fieldOfIndex(lowestIndex + 2 * column), nearestPrinted(printed, column));
    }
}

QJsonArray siteClassArray(const Table& conversion, const QString& skup, int number)
{
    const std::vector<Row> bands = rowsWhere(conversion, "skup", skup);
    QJsonArray rows;
    for (int age = 1; age <= oldestBandStart; ++age) {
        const int row = siteClassRow(number, age);
        // Rows count from 1. The first age to reach a row picks its band, and later ages of that
        // row are passed over.
        if (row <= rows.size())
            continue;
        // The first band that reaches the age wins, so the bands must stand in ascending order of
        // `vek_do`.
        const auto band = std::ranges::find_if(bands, [&](Row each) { return age <= each.number("vek_do"); });
        if (band == bands.end())
            throw FileFailure(conversion.path(), QString("nemá řádek pro %1 ve věku %2").arg(skup).arg(age));
        while (rows.size() < row - 1)
            rows.append(rows.last()); // a row that is never read
        rows.append(classesOf(*band));
    }
    return rows;
}

} // namespace orvela
