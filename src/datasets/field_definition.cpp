/*
 * Reads field definitions: markedFields walks the rows in the editing order and collects the names
 * of those marked in the given column, trimmed and in lower case.
 */
#include "datasets/field_definition.h"

#include "platform/tables/order.h"

namespace orvela {

bool isMarked(Row row, const QString& column)
{
    return row.text(column) == "A";
}

QString definedField(Row row)
{
    return row.text("pole").trimmed().toLower();
}

QStringList markedFields(const Table& definition, const QString& column)
{
    QStringList fields;
    for (const int row : orderedRows(definition, editingOrder.name)) {
        if (isMarked(definition[row], column))
            fields << definedField(definition[row]);
    }
    return fields;
}

} // namespace orvela
