#pragma once

#include "platform/files/failure.h"
#include "platform/tables/header.h"
#include "platform/tables/memo_file.h"

#include <span>

namespace orvela {

/// The bytes of a table file and of its memo file, and the values that they mean. It writes no file.
class TableImage {
public:
    /// Without records.
    TableImage(const Fields& fields, TableFormat format, bool hasIndex);

    /// Reads the files and checks every record, so that decoding a value can't fail later.
    static TableImage load(const QString& path);

    const QString& path() const { return path_; }
    const RecordLayout& layout() const { return header_.layout; }
    TableFormat format() const { return header_.format; }
    int count() const { return header_.count; }
    int uncounted() const { return header_.uncounted; }

    /// A failure that names this table.
    FileFailure failure(const QString& cause) const;

    /// Where a record stands in the file.
    qsizetype positionOf(int row) const { return header_.size + qsizetype(row) * layout().recordSize(); }

    std::string_view record(int row) const
    {
        Q_ASSERT(row >= 0 && row < count());
        return {bytes_.constData() + positionOf(row), std::size_t(layout().recordSize())};
    }
    void setRecord(int row, std::string_view record);

    /// Blank texts and dates, zeros and false flags.
    const std::string& blankRecord() const { return blankRecord_; }
    void append(std::string_view record);
    void truncate(int count);

    Value decode(const StoredField& column, std::string_view record) const;

    /// Puts the value into a copy of a record; the text of a memo joins the memo file.
    /// Throws a plain Failure for a value that the field can't hold.
    void encode(const StoredField& column, const Value& value, std::span<char> record);

    /// The file up to its end mark, with today's date and the present count.
    QByteArrayView fileBytes();

    /// Room for this many more records, so that appending them moves nothing. None of it is paged in yet.
    void reserveMore(int records);

    /// Room for that many records in all, paged in at once: appending up to them neither moves the bytes
    /// nor waits for the system to give memory.
    void reserve(int records);

    /// Pages in the room of the next records, about `bytes` of them as far as there is room, on every core,
    /// and returns how many records it holds. The system clears each page as it is first touched, which on
    /// one core takes longer than copying the records into it.
    int pageIn(qsizetype bytes);

    const MemoFile& memos() const { return memos_; }

    /// Lets an empty table add its texts to those of another table.
    void adoptMemos(MemoFile memos) { memos_ = std::move(memos); }

private:
    TableImage(TableHeader header, QByteArray bytes, QString path);

    void loadMemos();
    void checkRecords() const;
    QString memoText(const StoredField& column, std::string_view record) const;
    qint64 addMemo(const QString& text);

    QString path_;
    TableHeader header_;
    QByteArray bytes_; ///< header and records
    std::string blankRecord_;
    MemoFile memos_;
    bool areMemosLost_ = false; ///< records refer to a memo file that isn't there
};

} // namespace orvela
