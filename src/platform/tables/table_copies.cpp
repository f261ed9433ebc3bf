#include "platform/basics/parallel.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/index_file.h"
#include "platform/tables/table_state.h"

// The functions of Table that carry records from one table to another.

namespace orvela {
namespace {

/// A thread's share of the records that a copy converts at once: few, since they are held twice meanwhile.
constexpr int rowsAPiece = 256;

/// How much room for its records a copy pages in at once.
constexpr qsizetype pagedInAtOnce = 16 << 20;

/// Turns records of one table into records of another, matching their fields by name.
class RecordConverter {
public:
    RecordConverter(const TableImage& source, TableImage& target) : source_(source), target_(target)
    {
        const bool isSamePage = source.layout().codePage() == target.layout().codePage();
        for (const StoredField& to : target.layout().columns()) {
            const auto index = source.layout().find(to.field.name);
            if (!index)
                continue;
            const StoredField& from = source.layout().columns()[*index];
            const bool isSameBytes = from.field == to.field && from.isBinary == to.isBinary &&
                                     to.field.type != FieldType::Memo &&
                                     (isSamePage || to.field.type != FieldType::Character);
            if (!isSameBytes)
                converted_.emplace_back(from, to);
            else if (!copied_.empty() && copied_.back().from + copied_.back().size == from.offset &&
                     copied_.back().to + copied_.back().size == to.offset)
                copied_.back().size += to.size; // one copy for fields that lie side by side in both
            else
                copied_.push_back({from.offset, to.offset, to.size});
        }
    }

    /// Valid until the next call.
    std::string_view operator()(int row)
    {
        convert(row, record_);
        return record_;
    }

    /// Into `record`. Calls for several rows may run at once, on as many threads, when `isReadOnly`.
    void convert(int row, std::string& record) const
    {
        const std::string_view original = source_.record(row);
        record = target_.blankRecord();
        record[0] = original[0];
        for (const auto& [from, to, size] : copied_)
            original.copy(&record[to], std::size_t(size), std::size_t(from));
        for (const auto& [from, to] : converted_)
            target_.encode(to, source_.decode(from, original), record);
    }

    /// Whether converting only reads both tables: it does unless it puts texts into the target's memos.
    bool isReadOnly() const
    {
        return std::ranges::none_of(
            converted_, [](const auto& fields) { return fields.second.field.type == FieldType::Memo; });
    }

private:
    const TableImage& source_;
    TableImage& target_;
    /// Bytes that go over as they are.
    struct Span {
        int from;
        int to;
        int size;
    };

    std::vector<Span> copied_;
    std::vector<std::pair<StoredField, StoredField>> converted_;
    std::string record_;
};

/// Keeps the texts of the table that is about to be replaced, which needs them until then (memo_file.h).
void keepPresentMemos(TableImage& target, const QString& tablePath)
{
    const QString memoPath = memoPathOf(tablePath, target.format());
    if (!fileExists(tablePath) || !fileExists(memoPath))
        return;
    if (auto memos = MemoFile::parse(readFile(memoPath), target.format()))
        target.adoptMemos(std::move(*memos));
}

/// Writes the records under the header of the empty `target`, which collects their memos.
void writeConverted(const TableImage& source, TableImage& target, SafeSave& file)
{
    const QByteArray stamp = headerStamp(source.count());
    file.write(target.fileBytes().toByteArray().replace(headerStampPosition, stamp.size(), stamp));
    RecordConverter convert(source, target);
    for (int row = 0; row < source.count(); ++row)
        file.write(convert(row));
    file.write({&endOfTable, 1});
}

} // namespace

int Table::appendFrom(const Table& source, const Filter& filter)
{
    const int before = count();
    const int available = source.count();
    rewrite([&] {
        state_->image.reserveMore(available);
        int pagedIn = count();
        const auto append = [&](std::string_view record) {
            if (count() == pagedIn) // some megabytes at a time, so that few more are taken than records need
                pagedIn += state_->image.pageIn(pagedInAtOnce);
            state_->append(record);
        };
        RecordConverter convert(source.state_->image, state_->image);
        if (!convert.isReadOnly()) {
            for (int row = 0; row < available; ++row) {
                if (!filter || filter(source[row]))
                    append(convert(row));
            }
            return;
        }
        // The records are converted on every core, some thousands at a time, and then taken or left here, in
        // row order: the filter, which may not be safe on several threads, runs on this one alone, and a row
        // that fails to convert fails only if it is taken, as when one row was done after another.
        struct Converted {
            std::string record;
            std::exception_ptr failure;
        };
        std::vector<Converted> converted(std::min(available, rowsAPiece * threadCount()));
        inPiecesKeptInOrder(
            available, rowsAPiece,
            [&](int row, int slot) {
                Converted& made = converted[slot];
                made.failure = nullptr;
                try {
                    convert.convert(row, made.record);
                } catch (...) {
                    made.failure = std::current_exception();
                }
            },
            [&](int row, int slot) {
                if (filter && !filter(source[row]))
                    return;
                if (converted[slot].failure)
                    std::rethrow_exception(converted[slot].failure);
                append(converted[slot].record);
            });
    });
    return count() - before;
}

Table Table::copyStructure() const
{
    return Table(fields(), tags());
}

Table Table::copyRows(const Rows& rows) const
{
    Table copy = copyStructure();
    copy.reserve(static_cast<int>(rows.size()));
    RecordConverter convert(state_->image, copy.state_->image);
    for (const int row : rows)
        copy.state_->append(convert(row));
    return copy;
}

void Table::saveAs(const QString& path, TableFormat format) const
{
    JointSave save;
    addTo(save, path, format);
    save.commit();
}

void Table::addTo(JointSave& save, const QString& path, TableFormat format) const
{
    const bool hasIndex = format == TableFormat::Windows && !tags().empty();
    TableImage target(fields(), format, hasIndex);
    SafeSave& file = save.add(path); // replaced last: whatever fails before, the old table is still whole
    if (layout().hasMemos()) {
        keepPresentMemos(target, path);
        writeConverted(state_->image, target, file);
        save.add(memoPathOf(path, format)).write(target.memos().bytes());
        if (hasIndex)
            writeIndex(*this, save.add(indexPathOf(path)));
        return;
    }
    const auto writeRecords = [&] { writeConverted(state_->image, target, file); };
    if (hasIndex)
        writeIndex(*this, save.add(indexPathOf(path)), writeRecords); // while the index is worked out
    else
        writeRecords();
}

} // namespace orvela
