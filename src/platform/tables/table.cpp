/*
 * Gives a table its public face over a state that holds the image in memory, the tags and, for an
 * opened table, the file. Changes to a field or a deletion mark are made in a copy of the record,
 * which then goes to the state as a whole. Closing, reindexing and rewriting see to the index,
 * which is compared with the table's tags or written from them.
 */
#include "platform/tables/table.h"

#include "platform/files/file_names.h"
#include "platform/tables/index_file.h"
#include "platform/tables/order.h"
#include "platform/tables/table_state.h"

#include <algorithm>

namespace orvela {
namespace {

bool hasName(const Tag& tag, const QString& name)
{
    return tag.name.compare(name, Qt::CaseInsensitive) == 0;
}

/// An index left by an older layout, or written by another program, may hold tags that we can't compute.
bool isComputable(const Tag& tag, const Table& table)
{
    // The Order is built only to see whether the condition and each term of the key can be made
    // into expressions for this table; it is dropped at once.
    try {
        Order(table, tag, {});
        return true;
    } catch (const Failure&) {
        return false;
    }
}

bool indexHoldsTags(const Table& table)
{
    // Extra tags in the file do no harm. Names match without regard to case, but keys and
    // conditions must be equal to the letter, so a key that differs only in case counts as
    // missing.
    const Tags stored = readIndexTags(indexPathOf(table.path()));
    return std::ranges::all_of(table.tags(), [&](const Tag& tag) {
        return std::ranges::any_of(stored, [&](const Tag& other) {
            return hasName(other, tag.name) && other.key == tag.key && other.condition == tag.condition;
        });
    });
}

} // namespace

Table::Table(Fields fields, Tags tags)
    : state_(std::make_unique<State>(TableImage(fields, TableFormat::Windows, !tags.empty())))
{
    state_->tags = std::move(tags);
}

Table::Table(std::unique_ptr<State> state, Tags tags) : state_(std::move(state))
{
    // Tags given by the caller are kept unchecked; only those found in the index file are sifted.
    // The state must already be in place here, since path() and isComputable read it.
    if (tags.empty()) {
        tags = readIndexTags(indexPathOf(path()));
        std::erase_if(tags, [&](const Tag& tag) { return !isComputable(tag, *this); });
    }
    state_->tags = std::move(tags);
}

Table Table::read(const QString& path, Tags tags)
{
    return {std::make_unique<State>(TableImage::load(path)), std::move(tags)};
}

std::optional<Table> Table::readIfPresent(const QString& path, Tags tags)
{
    return fileExists(path) ? std::optional(read(path, std::move(tags))) : std::nullopt;
}

Table Table::open(const QString& path, Tags tags)
{
    if (!fileExists(path))
        throw FileFailure(path, "nebyl nalezen");
    auto file = std::make_unique<TableFile>(path);
    TableImage image = file->load();
    return {std::make_unique<State>(std::move(image), std::move(file)), std::move(tags)};
}

// Defaulted here and not in the header, because destroying the state needs its complete type.
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

void Table::close()
{
    // Taking the file out of the state makes a second close do nothing. The local pointer holds
    // the file until the function is left, so the index is written before the file is let go, and
    // an exception lets it go too.
    const std::unique_ptr<TableFile> file = std::move(state_->file);
    if (!file)
        return;
    file->sync();
    // The stored index is read for comparison only when no edit has already settled that it must
    // be written.
    if (!tags().empty() && (file->wasEdited() || !indexHoldsTags(*this)))
        saveIndex(*this);
}

void Table::reindex()
{
    if (state_->file && !tags().empty())
        saveIndex(*this);
}

const QString& Table::path() const
{
    return state_->image.path();
}

const Fields& Table::fields() const
{
    return layout().fields();
}

const RecordLayout& Table::layout() const
{
    return state_->image.layout();
}

const Tags& Table::tags() const
{
    return state_->tags;
}

std::optional<Tag> Table::findTag(const QString& name) const
{
    // Where several tags share a name but for case, the first one wins.
    const auto found = std::ranges::find_if(tags(), [&](const Tag& tag) { return hasName(tag, name); });
    return found == tags().end() ? std::nullopt : std::optional(*found);
}

std::optional<int> Table::findField(const QString& name) const
{
    return layout().find(name);
}

int Table::fieldIndex(const QString& name) const
{
    if (const auto index = findField(name))
        return *index;
    throw state_->image.failure("nemá pole " + name.toUpper());
}

int Table::count() const
{
    return state_->image.count();
}

int Table::uncountedRecords() const
{
    return state_->image.uncounted();
}

void Table::set(int row, int field, const Value& value)
{
    // Encoding works on a copy, so a value that throws leaves the stored record untouched.
    std::string record(state_->image.record(row));
    state_->image.encode(layout().columns()[field], value, record);
    setBytes(row, record);
}

void Table::set(int row, const QString& field, const Value& value)
{
    set(row, fieldIndex(field), value);
}

void Table::setBytes(int row, std::string_view record)
{
    // A record must come whole, deletion mark included.
    Q_ASSERT(std::ssize(record) == layout().recordSize());
    state_->change(row, record);
}

int Table::append()
{
    state_->append(state_->image.blankRecord());
    // The new record is the last: with 3 records before, the count is now 4 and the row 3.
    return count() - 1;
}

void Table::reserve(int records)
{
    state_->image.reserve(records);
}

std::string_view Table::blankRecord() const
{
    return state_->image.blankRecord();
}

void Table::setDeleted(int row, bool deleted)
{
    std::string record(state_->image.record(row));
    // Only the first byte changes. The record keeps its row and its content until the table is
    // packed, so the mark can be taken back.
    record[0] = deleted ? RecordLayout::deletedMark : RecordLayout::keptMark;
    setBytes(row, record);
}

void Table::editRecord(const std::function<void()>& changes)
{
    state_->editRecord(changes);
}

void Table::rewrite(const std::function<void()>& changes)
{
    // The state hands over its own saving step as `meanwhile`. Without tags it simply runs;
    // otherwise it is passed to saveIndex, so that file and index are saved together.
    state_->rewrite(changes, [this](const std::function<void()>& meanwhile) {
        if (tags().empty())
            meanwhile();
        else
            saveIndex(*this, meanwhile);
    });
}

void Table::pack()
{
    // Removing records shifts the rows behind them, so row numbers obtained earlier no longer fit.
    rewrite([this] { state_->pack(); });
}

QString indexPathOf(const QString& tablePath)
{
    return resolvedPath(stemOf(tablePath) + ".CDX");
}

} // namespace orvela
