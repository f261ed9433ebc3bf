/*
 * Converts between a record's stored bytes and the members of a struct, on one of two paths chosen
 * when the codec is made. The direct path decodes and encodes the field's bytes in place; the
 * other reads through the row and leaves writes to the table. Writing first compares the new value
 * with what the draft holds and calls the replacing method only if they differ. Changes gather in
 * a draft, which reaches the table when it is stored.
 */
#include "platform/tables/member_codec.h"

#include "platform/basics/rounding.h"
#include "platform/tables/field_codec.h"

#include <QtEndian>

#include <algorithm>

namespace orvela {
namespace {

/// Whether the bytes mean the same in any code page and in UTF-8; told eight at a time.
bool isAscii(std::string_view bytes)
{
    // The top bit of each byte; ASCII leaves all of them clear, so the byte order of the load
    // doesn't matter.
    constexpr quint64 highBits = 0x8080808080808080u;
    std::size_t next = 0;
    for (; next + sizeof(quint64) <= bytes.size(); next += sizeof(quint64)) {
        if (qFromUnaligned<quint64>(bytes.data() + next) & highBits)
            return false;
    }
    return std::all_of(bytes.begin() + next, bytes.end(), [](char byte) { return (byte & 0x80) == 0; });
}

std::span<char> fieldIn(RecordDraft& draft, const StoredField& column)
{
    return {draft.bytes.data() + column.offset, std::size_t(column.size)};
}

} // namespace

void RecordDraft::store(Table& table, int row) const
{
    // When every value fitted into the bytes, they are the whole record and no edit has to be
    // opened.
    if (leftToTable.empty())
        return table.setBytes(row, bytes);
    table.editRecord([&] {
        // The bytes go first, since they cover the whole record and would overwrite the values set
        // one by one.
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
    if (!isDirect_) {
        text = row.text(field_).toStdString();
        return;
    }
    // The padding goes before the test and the decoding, so neither sees the blanks that fill up
    // the field.
    const std::string_view stored = withoutPadding(column_.in(bytes));
    if (isAscii(stored))
        text.assign(stored); // the same in UTF-8, and into the member's own room
    else
        text = decodedToUtf8(stored, page_);
}

void MemberCodec::read(Row row, std::string_view bytes, double& number) const
{
    // A field that holds no readable number reads as 0; readMeant tells that case from a stored 0.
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

// A field that is not read directly is always written; a text or a flag always means what it reads as.
bool MemberCodec::readMeant(Row row, std::string_view bytes, std::string& text) const
{
    read(row, bytes, text);
    return isDirect_;
}

bool MemberCodec::readMeant(Row row, std::string_view bytes, double& number) const
{
    if (!isDirect_) {
        number = row.number(field_);
        return false;
    }
    const std::optional<double> stored = storedNumber(column_.in(bytes));
    number = stored.value_or(0);
    return stored.has_value();
}

bool MemberCodec::readMeant(Row row, std::string_view bytes, int& number) const
{
    double stored = 0;
    const bool meant = readMeant(row, bytes, stored);
    number = wholeNumber(stored);
    // A stored 2.5 can't equal the whole number made of it, so the field doesn't mean what was
    // read, and writing that number back would change its bytes.
    return meant && stored == number;
}

bool MemberCodec::readMeant(Row row, std::string_view bytes, bool& flag) const
{
    read(row, bytes, flag);
    return isDirect_;
}

void MemberCodec::write(const std::string& text, RecordDraft& draft) const
{
    if (!isDirect_)
        return replace(text, draft);
    const std::string_view stored = withoutPadding(column_.in(draft.bytes));
    // ASCII bytes can be compared with the UTF-8 text as they are; only others have to be decoded
    // first.
    if (isAscii(stored) ? stored != text : decodedToUtf8(stored, page_) != text)
        replace(text, draft);
}

void MemberCodec::write(double number, RecordDraft& draft) const
{
    // An empty optional differs from every number, so even 0 is written over a field without a
    // readable number.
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
    if (!isDirect_)
        draft.leftToTable.emplace_back(field_, QString::fromStdString(text));
    else if (isAscii(text))
        storeText(text, fieldIn(draft, column_));
    else
        storeText(encoded(QString::fromStdString(text), page_).toStdString(), fieldIn(draft, column_));
}

void MemberCodec::replace(double number, RecordDraft& draft) const
{
    // A number that storeNumber turns down isn't lost: it joins the values that the table sets
    // after the bytes.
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
