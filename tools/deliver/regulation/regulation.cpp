/*
 * Turns the printed tables in `CISEL/` into a group list and three files of saved arrays, and
 * writes a workbook for each `.dbf` in `VYNOS/MODELY/`. The writers for `CISEL/` share one
 * PrintedTables, which supplies paths, tables and group abbreviations; each then reads its own
 * inputs and saves its own results. The conversion table of site classes is saved back over the
 * file it was read from, and the other inputs are only read.
 */
#include "regulation.h"

#include "engine/site_class.h"
#include "platform/files/file_names.h"
#include "platform/files/saved_variables.h"
#include "platform/tables/order.h"
#include "platform/tables/worksheet.h"
#include "site_classes.h"
#include "value_curves.h"

namespace orvela {
namespace {

void writeGroups(const PrintedTables& tables)
{
    const Table costs = tables.read(lists::naklady);
    const Table yields = tables.read(lists::au);
    const QStringList costFields{"b", "c", "d", "e", "f"};

    Fields fields{{"skup", FieldType::Character, 3},
                  {"c_sk", FieldType::Numeric, 2},
                  {"obmyti", FieldType::Numeric, 3},
                  {"o_d", FieldType::Numeric, 3}};
    // The cost fields take over their definitions from the cost table, so the values copied below
    // meet the same type and width as there.
    for (const QString& name : costFields)
        fields.push_back(costs.fields()[costs.fieldIndex(name)]);

    Table groups(fields, {{"skup", "skup"}});
    for (int number = 1; number <= groupCount; ++number) {
        const int row = groups.append();
        const QString skup = tables.abbreviationOf(number);
        groups.set(row, "skup", skup);
        groups.set(row, "c_sk", static_cast<double>(number));
        // The row of bare land ends here with its abbreviation and number, so neither the costs
        // nor the yields need a row for it.
        if (number == group::bareLand)
            continue;
        for (const QString& name : costFields)
            groups.set(row, name, rowWhere(costs, "a", static_cast<double>(number)).value(name));
        // The yields of a group are printed from its shortest rotation to its longest.
        groups.set(row, "o_d", rowWhere(yields, "skup", skup).value("obmyti"));
        // The lookup of `o_d` just above throws when the group has no yields, so back() has a row
        // to return.
        groups.set(row, "obmyti", rowsWhere(yields, "skup", skup).back().value("obmyti"));
    }
    groups.saveAs(tables.path(lists::skup_drv.file));
}

void writeValueCurves(const PrintedTables& tables)
{
    SavedVariables arrays;
    arrays.set("th", valueCurves(tables));
    arrays.save(tables.path(valueCurvesFile), {});
}

// The table is completed before the arrays are built from the same copy, so the saved table and
// the arrays agree. A repeated run changes no class, because a filled cell is its own nearest one.
void writeSiteClasses(const PrintedTables& tables)
{
    Table conversion = tables.read(lists::avb_173);
    completeSiteClasses(conversion);
    conversion.saveAs(tables.path(lists::avb_173.file));

    SavedVariables arrays;
    for (int number = 1; number <= groupCount; ++number) {
        // This one array takes its bands from the rows named `HB` instead of those of the group
        // with the same number.
        const QString skup = number == hornbeamArray ? "HB" : tables.abbreviationOf(number);
        arrays.set("s" + QString::number(number), siteClassArray(conversion, skup, number));
    }
    arrays.save(tables.path(siteClassesFile), {});
}

// Each matching row becomes one decade, with its site classes inside. No age is looked at, so a
// decade's place in the array rests on the order of the rows in the table.
QJsonArray ratesByDecade(const Table& rates, bool coniferous)
{
    QJsonArray decades;
    for (const Row row : rowsWhere(rates, "jeh", coniferous)) {
        QJsonArray classes;
        for (int siteClass = 1; siteClass <= siteClassCount; ++siteClass)
            classes.append(figureOfClass(row, siteClass));
        decades.append(classes);
    }
    return decades;
}

void writeNonForestRates(const PrintedTables& tables)
{
    const Table classes = tables.read(lists::ssb);
    QJsonArray coefficients;
    // A coefficient is found by its place, the group number less that of SM, so the numbers must
    // run on without a gap and bare land must come after TP.
    for (int number = group::SM; number <= group::TP; ++number)
        coefficients.append(rowWhere(classes, "skp", static_cast<double>(number)).number("ssb"));
    coefficients.append(0); // bare land

    const Table rates = tables.read(lists::p33);
    SavedVariables arrays;
    arrays.set("__ksJ", ratesByDecade(rates, true));
    arrays.set("__ksL", ratesByDecade(rates, false));
    arrays.set("__ksb", coefficients);
    arrays.save(tables.path(nonForestRatesFile), {});
}

void writeModelWorkbooks(const QString& folder)
{
    for (const QString& name : filesMatching(folder, "*.dbf")) {
        const Table model = Table::read(folder + name);
        QStringList fields;
        for (const Field& field : model.fields())
            fields += field.name;
        saveWorksheet(model, orderedRows(model), fields, stemOf(folder + name) + ".XLS");
    }
}

} // namespace

// Folder names are joined by plain concatenation, so the installation path must end in a
// separator. The group names are read as soon as PrintedTables is constructed, before the first
// writer runs.
void deliverRegulation(const QString& installation)
{
    const PrintedTables tables(installation + "CISEL/");
    writeGroups(tables);
    writeValueCurves(tables);
    writeSiteClasses(tables);
    writeNonForestRates(tables);
    writeModelWorkbooks(installation + "VYNOS/MODELY/");
}

} // namespace orvela
