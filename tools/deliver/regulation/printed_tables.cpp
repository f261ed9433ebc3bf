/*
 * Finds rows of the printed tables by one field's value in a linear scan, and reports a missing
 * required row as a failure of the table's file.
 */
#include "printed_tables.h"

#include "platform/files/failure.h"

namespace orvela {

QString PrintedTables::abbreviationOf(int group) const
{
    return rowWhere(groups_, "a", static_cast<double>(group)).text("skup");
}

// Keeps the order of the table, on which callers lean: the first and last yields of a group stand
// for its shortest and longest rotation.
std::vector<Row> rowsWhere(const Table& table, const QString& field, const Value& value)
{
    std::vector<Row> rows;
    for (int row = 0; row < table.count(); ++row) {
        if (table[row].value(field) == value)
            rows.push_back(table[row]);
    }
    return rows;
}

Row rowWhere(const Table& table, const QString& field, const Value& value)
{
    const std::vector<Row> rows = rowsWhere(table, field, value);
    if (rows.empty())
        throw FileFailure(table.path(), "nemá řádek pro každou skupinu dřevin");
    return rows.front();
}

double figureOfClass(Row row, int siteClass)
{
    return row.number("b" + QString::number(siteClass));
}

} // namespace orvela
