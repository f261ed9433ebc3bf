/*
 * Lays out the areas as worksheet rows in a fixed order: groups, age classes, the age-by-group
 * table, then owner and data set. Rows are found by position, so the blank ones count: 14 + 2 + 14
 * + 2 + 13 + 3 = 48.
 */
#include "records/characteristics_sheet.h"

namespace orvela {

namespace {

/// The columns of the age-by-group table, one for each group but the last.
constexpr std::array<const char*, speciesGroupCount - 1> groupColumns{
    "sm", "jd", "bo", "dg", "md", "db", "bk", "js", "br", "ak", "ol", "os", "tp"};

} // namespace

Table characteristicsSheet(const Table& delivered, const SheetAreas& areas)
{
    Table sheet = delivered.copyStructure();
    const auto line = [&](const QString& text, std::optional<double> area = {}) {
        const int row = sheet.append();
        sheet.set(row, "text", text);
        if (area)
            sheet.set(row, "plocha", *area);
        return row;
    };
    for (int group = 0; group < speciesGroupCount; ++group)
        line(QString::fromUtf8(speciesGroupLabels[group]), areas.groups[group]);
    line({});
    line({});
    for (int ageClass = 0; ageClass < ageClassCount; ++ageClass)
        line(QString::fromUtf8(ageClassLabels[ageClass]), areas.ageClasses[ageClass]);
    line({});
    line({});
    for (int decade = 0; decade < decadeCount; ++decade) {
        // The labels start with clearings, which have no decade, hence the shift by one: decade 0
        // takes "1 - 10" and decade 12 takes "NAD 120". The row's own area stays unset.
        const int row = line(QString::fromUtf8(ageClassLabels[decade + 1]));
        // The last group has no column here.
        for (int group = 0; group < speciesGroupCount - 1; ++group)
            sheet.set(row, groupColumns[group], areas.byDecade[decade][group]);
    }
    line({});
    line(areas.owner);
    line(areas.dataSet);
    return sheet;
}

QStringList fieldNames(const Table& table)
{
    QStringList names;
    for (const Field& field : table.fields())
        names << field.name;
    return names;
}

} // namespace orvela
