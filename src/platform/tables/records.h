#pragma once

#include "platform/basics/record_field.h"
#include "platform/tables/member_codec.h"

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

    /// What `write` writes over a record that holds `bytes` (a row's, or `Table::blankRecord`), made into
    /// `draft` and left for `RecordDraft::store`. It reads no table, so drafts may be made on several
    /// threads.
    void draftWrite(std::string_view bytes, const R& record, RecordDraft& draft) const;

    /// Reads the record, lets `edit(record)` change it and writes it. Quicker than `read` and `write`, since
    /// only the members that have changed go back into the bytes.
    template <class Edit>
    void change(Table& table, int row, Edit edit) const;

    /// What `change` writes, made into `draft` (whose room is reused) and left for `RecordDraft::store`. It
    /// only reads the table, so drafts of several rows may be made at once while nothing changes the table.
    template <class Edit>
    void draftChange(const Table& table, int row, Edit edit, RecordDraft& draft) const;

    /// Appends the record in one write and returns its row.
    int append(Table& table, const R& record) const;

private:
    struct Binding {
        typename RecordField<R>::Member member;
        MemberCodec codec;
    };

    /// Calls `use(codec, pointer to the member)` for every member that has a field.
    template <class Use>
    void forEachMember(Use use) const
    {
        for (const auto& [member, codec] : bindings_) {
            if (const auto* number = std::get_if<double R::*>(&member))
                use(codec, *number);
            else if (const auto* text = std::get_if<std::string R::*>(&member))
                use(codec, *text);
            else if (const auto* whole = std::get_if<int R::*>(&member))
                use(codec, *whole);
            else if (const auto* flag = std::get_if<bool R::*>(&member))
                use(codec, *flag);
        }
    }

    std::vector<Binding> bindings_;
};

template <class R>
Records<R>::Records(const Table& table)
{
    for (const auto& declared : R::fields()) {
        const Field field = fieldFor(declared);
        const auto index = table.findField(field.name);
        if (index && !std::holds_alternative<std::monostate>(declared.member))
            bindings_.push_back({declared.member, MemberCodec(table, *index, field.type)});
    }
}

template <class R>
R Records<R>::read(Row row) const
{
    R record{};
    const std::string_view bytes = row.bytes();
    forEachMember([&](const MemberCodec& codec, auto member) { codec.read(row, bytes, record.*member); });
    return record;
}

template <class R>
void Records<R>::write(Table& table, int row, const R& record) const
{
    RecordDraft draft;
    draftWrite(table[row].bytes(), record, draft);
    draft.store(table, row);
}

template <class R>
void Records<R>::draftWrite(std::string_view bytes, const R& record, RecordDraft& draft) const
{
    draft.bytes.assign(bytes);
    draft.leftToTable.clear();
    forEachMember([&](const MemberCodec& codec, auto member) { codec.write(record.*member, draft); });
}

template <class R>
template <class Edit>
void Records<R>::change(Table& table, int row, Edit edit) const
{
    RecordDraft draft;
    draftChange(table, row, edit, draft);
    draft.store(table, row);
}

template <class R>
template <class Edit>
void Records<R>::draftChange(const Table& table, int row, Edit edit, RecordDraft& draft) const
{
    const R before = read(table[row]);
    R after = before;
    edit(after);
    draft.bytes.assign(table[row].bytes());
    draft.leftToTable.clear();
    forEachMember([&](const MemberCodec& codec, auto member) {
        if (after.*member != before.*member) // so the field, which `before` was read from, differs too
            codec.replace(after.*member, draft);
    });
}

template <class R>
int Records<R>::append(Table& table, const R& record) const
{
    const int row = table.count();
    table.editRecord([&] { write(table, table.append(), record); });
    return row;
}

} // namespace orvela
