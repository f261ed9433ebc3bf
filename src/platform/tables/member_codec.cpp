#include "platform/tables/member_codec.h"

#include "platform/basics/rounding.h"
#include "platform/tables/field_codec.h"

namespace orvela {
namespace {

std::span<char> fieldIn(RecordDraft& draft, const StoredField& column)
{
    return {draft.bytes.data() + column.offset, std::size_t(column.size)};
}

} // namespace

void RecordDraft::store(Table& table, int row) const
{
    if (leftToTable.empty())
        return table.setBytes(row, bytes);
    table.editRecord([&] {
        table.setBytes(row, bytes);
        for (const auto& [field, value] : leftToTable)
            table.set(row, field, value);
    });
}

MemberCodec::MemberCodec(const Table& table, int field, FieldType memberType)
    : field_(field), column_(table.layout().columns()[field]), page_(table.layout().codePage()),
      isDirect_(column_.field.type == memberType && !column_.isBinary)
{}

void MemberCodec::read(Row row, std::string_view bytes, std::string& text) const
{
    text =
        isDirect_ ? decodedToUtf8(withoutPadding(column_.in(bytes)), page_) : row.text(field_).toStdString();
}

void MemberCodec::read(Row row, std::string_view bytes, double& number) const
{
    number = isDirect_ ? storedNumber(column_.in(bytes)).value_or(0) : row.number(field_);
}

void MemberCodec::read(Row row, std::string_view bytes, int& number) const
{
    double stored = 0;
    read(row, bytes, stored);
    number = wholeNumber(stored);
}

void MemberCodec::read(Row row, std::string_view bytes, bool& flag) const
{
    flag = isDirect_ ? storedFlag(bytes[column_.offset]) : row.flag(field_);
}

void MemberCodec::write(const std::string& text, RecordDraft& draft) const
{
    if (!isDirect_ || decodedToUtf8(withoutPadding(column_.in(draft.bytes)), page_) != text)
        replace(text, draft);
}

void MemberCodec::write(double number, RecordDraft& draft) const
{
    if (!isDirect_ || storedNumber(column_.in(draft.bytes)) != number)
        replace(number, draft);
}

void MemberCodec::write(bool flag, RecordDraft& draft) const
{
    if (!isDirect_ || storedFlag(draft.bytes[column_.offset]) != flag)
        replace(flag, draft);
}

void MemberCodec::replace(const std::string& text, RecordDraft& draft) const
{
    if (isDirect_)
        storeText(encoded(QString::fromStdString(text), page_).toStdString(), fieldIn(draft, column_));
    else
        draft.leftToTable.emplace_back(field_, QString::fromStdString(text));
}

void MemberCodec::replace(double number, RecordDraft& draft) const
{
    if (!isDirect_ || !storeNumber(number, column_.field.decimals, fieldIn(draft, column_)))
        draft.leftToTable.emplace_back(field_, number);
}

void MemberCodec::replace(bool flag, RecordDraft& draft) const
{
    if (isDirect_)
        draft.bytes[column_.offset] = flagByte(flag);
    else
        draft.leftToTable.emplace_back(field_, flag);
}

} // namespace orvela
