/*
 * Builds three records in memory and, apart from them, the text they must give, so that a test can
 * change a table and compare it with plain strings. The two literal lists run record by record and
 * field by field in the same order, so an edit of one needs the same edit of the other.
 */
#include "platform/tables/sample.h"

namespace orvela {

Table sampleTable()
{
    Table table({{"nazev", FieldType::Character, 12},
                 {"cena", FieldType::Numeric, 8, 2},
                 {"ok", FieldType::Logical},
                 {"den", FieldType::Date},
                 {"popis", FieldType::Memo}},
                {{"nazev", "nazev"}, {"drahe", "cena", "cena > 10"}});
    const std::vector<Value> records[] = {
        {"Žďár", 1234.5, true, QDate(2013, 12, 31), "Příliš žluťoučký kůň"},
        {" Chlum", -0.25, false, QDate(), ""},
        {"Hůrka", 11.0, true, QDate(1999, 2, 1), QString(600, u'ř')},
    };
    for (const auto& values : records) {
        const int row = table.append();
        for (int field = 0; const Value& value : values)
            table.set(row, field++, value);
    }
    return table;
}

QStringList sampleContent()
{
    // An invalid date and an empty memo both give empty text, hence "F||".
    return {"Žďár|1234.5|T|31.12.2013|Příliš žluťoučký kůň", " Chlum|-0.25|F||",
            "Hůrka|11|T|01.02.1999|" + QString(600, u'ř')};
}

QStringList contentOf(const Table& table)
{
    QStringList lines;
    for (int row = 0; row < table.count(); ++row) {
        QStringList values;
        for (const Field& field : table.fields())
            values += table[row].text(field.name);
        lines += (table[row].isDeleted() ? "*" : "") + values.join(u'|');
    }
    return lines;
}

} // namespace orvela
