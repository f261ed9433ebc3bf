/*
 * Builds the sound records and tables, and offers helpers that flatten a table for comparison and
 * value a record. The records of sampleRecords also fill sampleDataSet, so a change to them
 * reaches the seeds as well as the fuzzers. Each call builds its result anew, and callers may
 * change what they get.
 */
#include "samples.h"

#include "engine/recomputation.h"
#include "platform/tables/records.h"
#include "records/layouts.h"

namespace orvela {
namespace {

Record stand(const char* compartment, const char* species, int age)
{
    Record record{.katastr = "Křtiny", .parcela = "101", .dr_p = forestLand, .x40 = compartment, .x41 = "A"};
    // Whole decades by integer division: 80 gives 8, 130 gives 13 and 3 gives 0.
    record.y39 = std::to_string(age / 10);
    record.s55 = species;
    record.p18 = record.veku = age;
    record.p22 = 9;
    record.p28 = 28;
    record.bos = 3;
    record.parc_m2 = record.p17 = record.p25 = 12500;
    record.zast = record.obm = 100;
    record.p21_p21ch = "3K";
    record.kp = "1.1";
    record.psp = -10;
    record.kopr = record.ki = record.xx = record.kpd = record.ksv = record.kz = record.k5 = 1;
    record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 = true;
    return record;
}

} // namespace

QString deliveredFolder()
{
    return ORVELA_DELIVERED_FOLDER;
}

std::vector<Record> sampleRecords()
{
    return {stand("1", " 1", 80),
            stand("1", "50", 3),
            stand("2", "40", 130),
            stand("2", "", 0),
            {.katastr = "Habrůvka", .parcela = "7", .dr_p = 14, .parc_m2 = 640, .cena_p = 1920}};
}

Table sampleDataSet()
{
    Table table(orvela_def().fields, orvela_def().tags);
    const Records<Record> records(table);
    for (const Record& record : sampleRecords())
        records.append(table, record);
    return table;
}

Table sampleOfEveryType()
{
    // The condition of the tag drahe holds for the cena of 12.5 and not for -3, so the index
    // leaves a record out.
    Table table({{"nazev", FieldType::Character, 12},
                 {"cena", FieldType::Numeric, 8, 2},
                 {"ok", FieldType::Logical},
                 {"den", FieldType::Date},
                 {"popis", FieldType::Memo}},
                {{"nazev", "UPPER(nazev)+STR(cena,8,2)"}, {"drahe", "den", "cena > 10"}});
    const std::vector<Value> rows[] = {
        {QString("Smrk"), 12.5, true, QDate(2024, 2, 29), QString("Žír kůrovce")},
        {QString(" chrást 10"), -3.0, false, QDate(1999, 12, 31), QString(100, u'ř')},
        {},
    };
    for (const std::vector<Value>& values : rows) {
        const int row = table.append();
        for (int field = 0; field < std::ssize(values); ++field)
            table.set(row, field, values[field]);
    }
    return table;
}

// Lists the values record by record, so field f of record r lies at r times the number of fields
// plus f. Records appended later only lengthen the list, and comparing its beginning shows whether
// the old ones stayed.
std::vector<Value> valuesOf(const Table& table)
{
    std::vector<Value> values;
    for (int row = 0; row < table.count(); ++row) {
        for (int field = 0; field < std::ssize(table.fields()); ++field)
            values.push_back(table[row].value(field));
    }
    return values;
}

void valueInEveryWay(const Record& record, const Regulation& regulation)
{
    using enum ValuationMethod;
    for (const ValuationMethod method : {AgeValueFactors, NonForestStands, Simplified}) {
        for (const AgeMode ageMode : {AgeMode::Keep, AgeMode::FromPlan, AgeMode::Entered}) {
            // A fresh copy for each of the nine combinations keeps the results of one valuation
            // out of the next.
            Record valued = record;
            prep(valued, regulation, {method, ageMode, 7});
        }
    }
}

} // namespace orvela
