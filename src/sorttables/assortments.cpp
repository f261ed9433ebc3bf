/*
 * Moves the eleven assortment values and names between table rows and fixed-size buffers, matching
 * them by position, so the order of the field lists decides which assortment a value belongs to.
 */
#include "sorttables/assortments.h"

#include "platform/tables/table.h"
#include "workspace/workspace.h"

namespace orvela {

QStringList userAssortmentNames(const Workspace& workspace)
{
    QStringList names;
    if (const auto table = Table::readIfPresent(workspace.pthsr + "sortim.dbf")) {
        for (int row = 0; row < table->count() && names.size() < assortmentCount; ++row)
            names << (*table)[row].text("sortim");
    }
    // Callers can index all eleven names: a table of 3 records gives 3 names and 8 blanks.
    while (names.size() < assortmentCount)
        names << QString();
    return names;
}

RowValues valuesOf(Row row, const QStringList& fields)
{
    RowValues values{};
    for (int i = 0; i < assortmentCount; ++i)
        values[i] = row.number(fields[i]);
    return values;
}

void storeValues(Cursor& cursor, const QStringList& fields, const RowValues& values)
{
    const auto row = cursor.current();
    if (!row)
        return;
    Table& table = cursor.table();
    table.editRecord([&] {
        for (int i = 0; i < assortmentCount; ++i)
            table.set(row->index(), fields[i], values[i]);
    });
}

QString shownName(const QString& fileName)
{
    // "P_ORVELA_SEBUN.dbf" loses two characters, then everything from the first dot, leaving
    // "ORVELA_SEBUN".
    return fileName.mid(2).section('.', 0, 0);
}

} // namespace orvela
