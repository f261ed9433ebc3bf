/*
 * Reads one record through its table's state on each call and keeps no copy, so a row follows
 * later changes. Access by name looks up the index and goes on to the access by index, which
 * decodes the bytes and converts the value to the type asked for.
 */
#include "platform/tables/field_codec.h"
#include "platform/tables/table_state.h"

namespace orvela {
namespace {

/// A field of another type is converted, and reads as blank where that makes no sense.
template <class T>
T as(Value value, FieldType type)
{
    if (auto* typed = std::get_if<T>(&value))
        return std::move(*typed);
    // Without a sensible conversion the result is T's default: an empty text, 0 or false.
    return std::get<T>(converted(value, type).value_or(T()));
}

} // namespace

std::string_view Row::bytes() const
{
    return table_->state_->image.record(index_);
}

bool Row::isDeleted() const
{
    return bytes()[0] == RecordLayout::deletedMark;
}

Value Row::value(int field) const
{
    const TableImage& image = table_->state_->image;
    // The index must lie within the layout's columns; the overloads by name get theirs from
    // fieldIndex, which throws for an unknown name.
    return image.decode(image.layout().columns()[field], bytes());
}

QString Row::text(int field) const
{
    return as<QString>(value(field), FieldType::Character);
}

double Row::number(int field) const
{
    return as<double>(value(field), FieldType::Numeric);
}

bool Row::flag(int field) const
{
    return as<bool>(value(field), FieldType::Logical);
}

Value Row::value(const QString& field) const
{
    return value(table_->fieldIndex(field));
}

QString Row::text(const QString& field) const
{
    return text(table_->fieldIndex(field));
}

double Row::number(const QString& field) const
{
    return number(table_->fieldIndex(field));
}

bool Row::flag(const QString& field) const
{
    return flag(table_->fieldIndex(field));
}

} // namespace orvela
