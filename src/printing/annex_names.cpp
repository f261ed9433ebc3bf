/*
 * Builds the list of names that a layout can use while one data set is printed. Facts of the case
 * and the land kind legend are fixed when the list is built; the other names are functions that
 * work out their value from a row when asked. These functions keep references to the regulation
 * and, through one shared PriceWorkings, to the records, so both must outlive the list.
 */
#include "printing/annex_names.h"

#include "datasets/data_set.h"
#include "engine/codes.h"
#include "platform/basics/rounding.h"
#include "platform/tables/order.h"
#include "printing/price_workings.h"
#include "records/code_lists.h"
#include "records/plan_header.h"
#include "workspace/workspace.h"

#include <QMap>

namespace orvela {
namespace {

QString text(const std::string& stored)
{
    return QString::fromStdString(stored).trimmed();
}

/// Their names by their codes.
using LandKinds = QMap<double, QString>;

// Gives an empty map when the list file is absent; the land kind names are then empty texts and
// printing goes on. Of two rows with the same code, the later in the list's order wins, since
// insert replaces.
LandKinds readLandKinds(const Workspace& workspace)
{
    LandKinds kinds;
    if (const auto list = Table::readIfPresent(workspace.pthc + lists::dr_poz.file)) {
        for (const int row : orderedRows(*list))
            kinds.insert((*list)[row].number("dr_p"), (*list)[row].text("dr_poz"));
    }
    return kinds;
}

// The map runs by ascending number, so 2 comes before 10, whatever the order of the file. The
// non-breaking space keeps a code on the same line as its name.
QString legendOf(const LandKinds& kinds)
{
    QStringList entries;
    for (const auto& [code, name] : kinds.asKeyValueRange())
        entries << QString::number(code) + QChar::Nbsp + name;
    return entries.join(", ");
}

/// The abbreviation, or the code of a species that is not in the list.
Expression::Name speciesName(const Regulation& regulation, const Table& records)
{
    // Looked up once here, so that the function run for each row needs no search by field name.
    const int s55 = records.fieldIndex("s55");
    return computedText(
        [&regulation, s55](Row row) {
            const QString code = row.text(s55);
            const auto abbreviation = regulation.abbreviationOf(code.toStdString());
            return abbreviation ? text(*abbreviation) : code;
        },
        std::vector{s55});
}

/// "1.1: -10; 2.3: +5" from the three codes and percentages whose fields begin so. `deductionsIn` are the
/// fields that `areDeductions` reads.
Expression::Name adjustments(const Table& records, const QString& codes, const QString& percentages,
                             const Filter& areDeductions = {}, std::vector<int> deductionsIn = {})
{
    // Pairs each code field with its percentage field: "kd" and "psd" give kd/psd, kd1/psd1 and
    // kd2/psd2. Each field read is also added to `sources`, after those of the filter.
    std::vector<std::pair<int, int>> fields;
    std::vector<int> sources = std::move(deductionsIn);
    for (const char* slot : {"", "1", "2"}) {
        fields.emplace_back(records.fieldIndex(codes + slot), records.fieldIndex(percentages + slot));
        sources.insert(sources.end(), {fields.back().first, fields.back().second});
    }

    return computedText(
        [fields, areDeductions](Row row) {
            QString all;
            for (const auto& [codeField, percentField] : fields) {
                // The test for zero follows the conversion to a whole number, so a slot whose
                // percentage comes out as 0 is left out even if it has a code.
                int percent = wholeNumber(row.number(percentField));
                if (percent == 0)
                    continue;
                // On rows that the filter accepts, a positive stored figure means a deduction, so
                // the sign is turned: 10 becomes −10, and −5 becomes +5. Without a filter the
                // stored sign stands; the first test keeps an empty filter from being called.
                if (areDeductions && areDeductions(row))
                    percent = -percent;
                // Depends on the text so far and not on the slot number, so a skipped first slot
                // leaves no separator in front.
                if (!all.isEmpty())
                    all += u"; ";
                // A percentage without a code is still printed, alone: "+5".
                if (const QString code = row.text(codeField).trimmed(); !code.isEmpty())
                    all += code + ':' + QChar::Nbsp;
                // The sign is written by hand, with a true minus sign, so the number must go in
                // without its own. With codes 1.1 and 2.3 and percentages 10 and −5, a forest row
                // gives "1.1: −10; 2.3: +5".
                all += QChar(percent > 0 ? u'+' : u'−') + QString::number(std::abs(percent));
            }
            return all;
        },
        std::move(sources));
}

} // namespace

NameList annexNames(Workspace& workspace, const DataSet& set, PrintKind kind)
{
    const Regulation& regulation = workspace.regulation();
    const Table& records = set.table;
    const LandKinds landKinds = readLandKinds(workspace);
    const int dr_p = records.fieldIndex("dr_p");
    const Filter isForest = [dr_p](Row row) { return row.number(dr_p) == forestLand; };
    // One object serves the five price names: each function holds a share of it, so it lives as
    // long as the last of them. It is const because rows may be worked out on several threads.
    const auto workings = std::make_shared<const PriceWorkings>(regulation, records);

    // A land kind code that is missing from the list gives an empty text. Only the land
    // adjustments get the forest filter; the stand adjustments print their percentages with the
    // stored sign.
    return {
        {"owner", constant(text(set.owner.nazev))},
        {"report_number", constant(text(set.owner.cp))},
        {"plan", constant(planOf(set.header))},
        {"file", constant(set.file.name())},
        {"today", constant(QDate::currentDate())},
        {"edition", constant(text(regulation.edition))},
        {"jak", constant(static_cast<double>(kind))},
        {"simplified", constant(&set.file.kind() == &simplifiedData)},

        {"land_kind",
         computedText([=](Row row) { return landKinds.value(row.number(dr_p)); }, std::vector{dr_p})},
        {"land_kinds", constant(legendOf(landKinds))},
        {"species", speciesName(regulation, records)},
        {"stocked", computedFlag([s55 = records.fieldIndex("s55")](
                                     Row row) { return isStocked(row.text(s55).toStdString()); },
                                 std::vector{records.fieldIndex("s55")})},
        {"land_adjustments", adjustments(records, "kd", "psd", isForest, {dr_p})},
        {"stand_adjustments", adjustments(records, "kp", "psp")},

        {"site_price", computedNumber([workings](Row row) { return workings->sitePrice(row); })},
        {"adjusted_site_price",
         computedNumber([workings](Row row) { return workings->adjustedSitePrice(row); })},
        {"felling_yield", computedNumber([workings](Row row) { return workings->stand(row).fellingYield; })},
        {"cost", computedNumber([workings](Row row) { return workings->stand(row).cost; })},
        {"age_factor", computedNumber([workings](Row row) { return workings->stand(row).ageFactor; })},
    };
}

} // namespace orvela
