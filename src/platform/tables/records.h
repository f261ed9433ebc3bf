#pragma once

#include "platform/basics/record_field.h"
#include "platform/tables/table.h"

// Moves record structs (record_field.h) in and out of tables.

namespace orvela {

template <class R>
Field fieldFor(const RecordField<R>& field)
{
    FieldType type = FieldType::Character;
    if (std::holds_alternative<double R::*>(field.member) || std::holds_alternative<int R::*>(field.member))
        type = FieldType::Numeric;
    else if (std::holds_alternative<bool R::*>(field.member))
        type = FieldType::Logical;
    return {QString::fromLatin1(field.name.data(), field.name.size()), type, field.width, field.decimals};
}

/// The layout of a table of such records.
template <class R>
Fields fieldsOf()
{
    Fields fields;
    for (const auto& field : R::fields())
        fields.push_back(fieldFor(field));
    return fields;
}

/// A table seen as records of type R. Members are matched to fields by name, once; a member whose field
/// the table lacks reads as its default and is not written.
template <class R>
class Records {
public:
    explicit Records(const Table& table);

    R read(Row row) const;

    /// One write of the whole record; a number too wide for its field throws and changes nothing.
    void write(Table& table, int row, const R& record) const;

    /// Appends the record in one write and returns its row.
    int append(Table& table, const R& record) const;
};

} // namespace orvela
