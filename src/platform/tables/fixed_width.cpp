#include "platform/tables/fixed_width.h"

#include "platform/files/code_page.h"
#include "platform/files/safe_save.h"
#include "platform/tables/field_codec.h"

namespace orvela {
namespace {

std::string fixedWidthText(Row row, int index)
{
    const Field& field = row.table().fields()[index];
    std::string text(field.width, ' ');
    if (field.type == FieldType::Date)
        storeDate(std::get<QDate>(row.value(index)), text);
    else if (field.type != FieldType::Numeric)
        storeText(encoded(row.text(index)).toStdString(), text);
    else if (!storeNumber(row.number(index), field.decimals, text)) // another program left out its decimals
        storeText(row.text(index).toStdString(), text);
    return text;
}

} // namespace

void saveFixedWidth(const Table& table, const Rows& rows, const QStringList& fields, const QString& path)
{
    SafeSave file(path);
    for (const int row : rows) {
        for (const QString& field : fields)
            file.write(fixedWidthText(table[row], table.fieldIndex(field)));
        file.write("\r\n");
    }
    file.commit();
}

} // namespace orvela
