#pragma once

#include "platform/tables/structure.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace orvela {

class JointSave;
class RecordLayout;
class Table;

/// One record of a table, for reading. It is two words wide and shows the table's present content.
/// Fields are named, or given by their index where a loop has to be fast. An unknown name throws a
/// FileFailure, since it means that the file is not the table it should be.
class Row {
public:
    Row(const Table& table, int index) : table_(&table), index_(index) {}

    const Table& table() const { return *table_; }
    int index() const { return index_; }
    bool isDeleted() const;

    Value value(int field) const;
    QString text(int field) const;
    double number(int field) const;
    bool flag(int field) const;

    Value value(const QString& field) const;
    QString text(const QString& field) const;
    double number(const QString& field) const;
    bool flag(const QString& field) const;

    /// The record as the file holds it (record_layout.h), until the table changes.
    std::string_view bytes() const;

private:
    const Table* table_;
    int index_;
};

/// Says which records count. An empty filter takes them all.
using Filter = std::function<bool(Row)>;

/// A dBASE table: its bytes in memory, decoded on demand. Failures are FileFailure exceptions.
class Table {
public:
    /// An empty table that lives in memory only, until `saveAs`.
    explicit Table(Fields fields = {}, Tags tags = {});

    /// A copy of the file in memory; changes to it never reach the file.
    /// The tags are `tags`, or if none are given those of the index file, if there is a sound one.
    static Table read(const QString& path, Tags tags = {});

    /// As `read`, but a missing file is no failure.
    static std::optional<Table> readIfPresent(const QString& path, Tags tags = {});

    /// Opens the file for writing and locks it. From now on each change reaches the file at once; one that
    /// can't be written throws and leaves memory and file as they were.
    static Table open(const QString& path, Tags tags = {});

    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    ~Table();

    /// Syncs an open table, writes its index anew if records were edited since the last `rewrite` or the
    /// index is missing, damaged or lacks a tag, and releases the lock. The records stay readable. The
    /// destructor, which can't report, only releases the lock; orders never depend on the index file.
    void close();

    /// Writes the index of an open table now, whatever its state.
    void reindex();

    const QString& path() const;
    const Fields& fields() const;
    const RecordLayout& layout() const;
    const Tags& tags() const;
    std::optional<Tag> findTag(const QString& name) const;
    std::optional<int> findField(const QString& name) const;
    int fieldIndex(const QString& name) const; ///< throws when there is no such field

    int count() const; ///< records marked deleted included

    /// Whole records that the file held beyond the count in its header when it was read. They are part of
    /// the table all the same, and the next append or save counts them in the header.
    int uncountedRecords() const;
    Row operator[](int row) const { return {*this, row}; }

    /// A text is cut to the field's width. A number is rounded to the field's decimals, and throws a plain
    /// Failure when it is too wide for the field. A value of another type is converted (field_codec.h).
    void set(int row, int field, const Value& value);
    void set(int row, const QString& field, const Value& value);

    /// Replaces a record by a changed copy of its `Row::bytes`.
    void setBytes(int row, std::string_view record);

    /// Appends a blank record and returns its row.
    int append();

    /// Makes room for that many records in all: appending up to them is quicker then. Changes no record.
    void reserve(int records);

    /// The bytes of the record that `append` adds.
    std::string_view blankRecord() const;

    void setDeleted(int row, bool deleted);

    /// Makes the changes to one record, or to one appended, a single write: all of them or none.
    void editRecord(const std::function<void()>& changes);

    /// Makes any number of changes in memory and then saves the file and its index once, safely. When
    /// `changes` or the save throws, an open table is as it was, in memory and on disk. May be nested; the
    /// outermost saves.
    void rewrite(const std::function<void()>& changes);

    /// Removes the records marked deleted for good. Without any, it writes nothing.
    void pack();

    /// Appends those records of `source` that pass the filter, matching fields by name, in one rewrite.
    /// Deletion marks come along. Returns how many were appended.
    int appendFrom(const Table& source, const Filter& filter = {});

    /// An empty table in memory with the same fields and tags.
    Table copyStructure() const;

    /// A table in memory with these rows in this order.
    Table copyRows(const Rows& rows) const;

    /// Writes the table with its memos and, if it has tags, its index, each replacing its file safely.
    void saveAs(const QString& path, TableFormat format = TableFormat::Windows) const;

    /// The same as a part of a larger save, which the caller commits.
    void addTo(JointSave& save, const QString& path, TableFormat format = TableFormat::Windows) const;

private:
    friend class Row;
    struct State;
    Table(std::unique_ptr<State> state, Tags tags);

    std::unique_ptr<State> state_;
};

/// The index file of a table file: its name up to the first dot and ".CDX", or an existing ".cdx".
QString indexPathOf(const QString& tablePath);

} // namespace orvela
