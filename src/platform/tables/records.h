#pragma once

#include "platform/basics/parallel.h"
#include "platform/basics/record_field.h"
#include "platform/tables/member_codec.h"

#include <exception>
#include <optional>
#include <type_traits>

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

    /// How a pass over the table writes each record that it has changed.
    enum class Writing {
        Whole,   ///< as `write`
        Changes, ///< as `change`
    };

    /// A pass over every row that `takes(row)`: reads the record, lets `edit(record)` change it and writes
    /// it; an `edit` that returns false leaves its row as it was. `before(row)` is called for every row,
    /// taken or not, just before the row is written. The table ends as when each row was done in turn, byte
    /// for byte, failures too: the records are read, edited and made into drafts on every core, some
    /// thousands at a time, since that only reads the table, and the drafts are then stored in row order on
    /// this thread alone. So `edit` may change nothing but its record, and a row that fails stops the pass
    /// there, with its exception, the rows before it written.
    template <class Takes, class Edit>
    void rewriteAll(Table& table, Writing writing, Takes takes, Edit edit,
                    const std::function<bool(int row)>& before = {}) const;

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
template <class Takes, class Edit>
void Records<R>::rewriteAll(Table& table, Writing writing, Takes takes, Edit edit,
                            const std::function<bool(int row)>& before) const
{
    /// A thread's share of the rows: some hundred kilobytes of drafts.
    constexpr int rowsAPiece = 1024;
    struct FailedRow {
        int row;
        std::exception_ptr cause;
    };

    const int count = table.count();
    const int batch = rowsAPiece * threadCount();
    std::vector<std::optional<RecordDraft>> drafts(std::min(count, batch));
    const auto draft = [&](int row, std::optional<RecordDraft>& made) {
        if (!takes(table[row]))
            return made.reset();
        RecordDraft& bytes = made ? *made : made.emplace();
        bool written = true;
        const auto edited = [&](R& record) {
            if constexpr (std::is_same_v<decltype(edit(record)), bool>)
                written = edit(record);
            else
                edit(record);
        };
        if (writing == Writing::Changes) {
            draftChange(table, row, edited, bytes);
        } else {
            // As `write`, which keeps the bytes of a field that means its member's value: the fields read
            // as the members that the edit left are not worked out again.
            const Row stored = table[row];
            const std::string_view original = stored.bytes();
            R before{};
            std::vector<bool> meant(bindings_.size());
            std::size_t field = 0;
            forEachMember([&](const MemberCodec& codec, auto member) {
                meant[field++] = codec.readMeant(stored, original, before.*member);
            });
            R record = before;
            edited(record);
            bytes.bytes.assign(original);
            bytes.leftToTable.clear();
            field = 0;
            forEachMember([&](const MemberCodec& codec, auto member) {
                if (!meant[field++] || record.*member != before.*member)
                    codec.write(record.*member, bytes);
            });
        }
        if (!written)
            made.reset();
    };

    for (int first = 0; first < count; first += batch) {
        const int end = std::min(count, first + batch);
        std::optional<FailedRow> failed;
        try {
            inPieces(end - first, rowsAPiece, [&](int begin, int pieceEnd) {
                for (int row = first + begin; row < first + pieceEnd; ++row) {
                    try {
                        draft(row, drafts[row - first]);
                    } catch (...) {
                        throw FailedRow{row, std::current_exception()};
                    }
                }
            });
        } catch (const FailedRow& failure) { // of the first piece that failed, hence of the first row
            failed = failure;
        }
        for (int row = first; row < end; ++row) {
            if (before && !before(row))
                return;
            if (failed && failed->row == row)
                std::rethrow_exception(failed->cause);
            if (const auto& made = drafts[row - first])
                made->store(table, row);
        }
    }
}

template <class R>
int Records<R>::append(Table& table, const R& record) const
{
    const int row = table.count();
    table.editRecord([&] { write(table, table.append(), record); });
    return row;
}

} // namespace orvela
