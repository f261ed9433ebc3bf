/*
 * Keeps a table in memory in the layout of its file, so that a record is found by arithmetic and
 * changed by overwriting its bytes. Loading goes from the header to the records and then to the
 * memo texts, and throws on damage before an image is handed out. A new value goes through a copy
 * of a record: encode writes into the copy, and setRecord or append brings it into the image,
 * while a memo text joins memos_ already in encode. bytes_ ends right after the last counted
 * record, which pageIn and fileBytes rely on.
 */
#include "platform/tables/table_image.h"

#include "platform/basics/parallel.h"
#include "platform/basics/rounding.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/files/system_calls.h"
#include "platform/tables/bytes.h"
#include "platform/tables/field_codec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvela {
namespace {

/// A thread's share of the records that are checked at once.
constexpr int recordsAPiece = 8192;

/// The number of a numeric field, or the block of a memo field.
std::optional<double> numberIn(const StoredField& column, std::string_view record)
{
    if (column.isBinary)
        return littleEndianAt<qint32>(record, column.offset);
    return storedNumber(column.in(record));
}

bool putNumber(const StoredField& column, double number, std::span<char> field)
{
    if (!column.isBinary)
        return storeNumber(number, column.field.decimals, field);
    // Negated so that NaN, for which the comparison is false, is refused too. The test comes
    // before the rounding: 2147483647 passes, 2147483647.2 doesn't.
    if (!(std::abs(number) <= std::numeric_limits<qint32>::max()))
        return false;
    putLittleEndian<qint32>(field.data(), static_cast<qint64>(rounded(number)));
    return true;
}

qint64 blockIn(const StoredField& column, std::string_view record)
{
    // A field without a number counts as block -1. The clamp must precede the cast, which is
    // undefined for a double beyond qint64; a stored 99999999999 becomes 10000000000.
    return static_cast<qint64>(std::clamp(numberIn(column, record).value_or(-1), -1.0, 1e10));
}

std::string blankRecordOf(const RecordLayout& layout)
{
    std::string record(layout.recordSize(), '\0');
    record[0] = RecordLayout::keptMark;
    for (const StoredField& column : layout.columns()) {
        const std::span field(&record[column.offset], column.size);
        // Texts, dates and memo fields keep this filling; numbers and flags are overwritten below.
        std::ranges::fill(field, column.isBinary ? '\0' : ' ');
        if (column.field.type == FieldType::Numeric)
            putNumber(column, 0, field);
        else if (column.field.type == FieldType::Logical)
            field[0] = flagByte(false);
    }
    return record;
}

TableHeader emptyHeader(const Fields& fields, TableFormat format)
{
    return {RecordLayout(fields, format == TableFormat::MsDos ? CodePage::Dos852 : CodePage::Windows1250), 0,
            0, format};
}

} // namespace

// layout() and format() read header_, so header_ must stay declared before blankRecord_ and
// memos_: members are initialized in the order of their declaration.
TableImage::TableImage(TableHeader header, QByteArray bytes, QString path)
    : path_(std::move(path)), header_(std::move(header)), bytes_(std::move(bytes)),
      blankRecord_(blankRecordOf(layout())), memos_(format())
{}

TableImage::TableImage(const Fields& fields, TableFormat format, bool hasIndex)
    : TableImage(emptyHeader(fields, format), {}, {})
{
    bytes_ = headerBytes(layout(), format, hasIndex);
    // From here on positionOf(0) is the end of the header, where the first append puts its record.
    header_.size = static_cast<int>(bytes_.size());
}

TableImage TableImage::load(const QString& path)
{
    QByteArray bytes = readFile(path);
    TableHeader header = parseHeader(bytes, path);
    TableImage image(std::move(header), std::move(bytes), resolvedPath(path));
    // Afterwards the bytes end with the last counted record, so a caller of fileBytes adds the end
    // mark itself.
    image.truncate(image.count()); // drops the end mark, and a record whose append was never counted
    image.checkRecords();
    if (image.layout().hasMemos())
        image.loadMemos();
    return image;
}

void TableImage::checkRecords() const
{
    std::vector<StoredField> numbers;
    std::ranges::copy_if(layout().columns(), std::back_inserter(numbers),
                         [](const StoredField& column) { return column.field.type == FieldType::Numeric; });
    // On every core: each piece stops at its first unreadable record, and of the pieces that failed the
    // first is reported, so the message names the first unreadable record of the table.
    inPieces(count(), recordsAPiece, [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            const std::string_view bytes = record(row);
            const auto isNumber = [&](const StoredField& column) {
                // Any four bytes make a binary number, so only a number kept as text can be
                // unreadable.
                return column.isBinary || isStoredNumber(column.in(bytes));
            };
            const bool isMarked = bytes[0] == RecordLayout::keptMark || bytes[0] == RecordLayout::deletedMark;
            if (!isMarked || !std::ranges::all_of(numbers, isNumber))
                throw failure(QString("je poškozen: záznam č. %1 je nečitelný").arg(row + 1));
        }
    });
}

void TableImage::loadMemos()
{
    const QString memoPath = memoPathOf(path_, format());
    const bool isPresent = fileExists(memoPath);
    if (isPresent) {
        auto memos = MemoFile::parse(readFile(memoPath), format());
        if (!memos)
            throw FileFailure(memoPath, "je poškozen: nemá platné záhlaví");
        memos_ = std::move(*memos);
    }
    for (const StoredField& column : layout().columns()) {
        for (int row = 0; column.field.type == FieldType::Memo && row < count(); ++row) {
            // The search runs even without a memo file: if no lookup fails, areMemosLost_ stays
            // false and new texts can still be added.
            if (memos_.text(blockIn(column, record(row))))
                continue;
            // A memo file that lacks a text stops the loading. If the whole file is absent, the
            // table still opens: such texts read as empty, and addMemo refuses new ones.
            if (isPresent)
                throw FileFailure(memoPath, QString("je poškozen: chybí text záznamu č. %1").arg(row + 1));
            areMemosLost_ = true;
        }
    }
}

FileFailure TableImage::failure(const QString& cause) const
{
    return {path_.isEmpty() ? "s pracovní tabulkou" : path_, cause};
}

// The row must exist already, and `record` must be exactly one record long, or its neighbour is
// damaged. It may be a view into this image, as when Table::State::pack moves records down.
void TableImage::setRecord(int row, std::string_view record)
{
    // One block move: copied byte by byte, a recomputation spent a twentieth of its time here.
    std::memmove(bytes_.data() + positionOf(row), record.data(), record.size());
}

void TableImage::append(std::string_view record)
{
    // With 5 records the bytes grow to positionOf(6), the new record becomes row 5 and the count
    // 6. Growing may move the bytes, so `record` must not point into them.
    bytes_.resize(positionOf(count() + 1)); // grows in place, where QByteArray::append would copy the table
    setRecord(header_.count++, record);
}

void TableImage::reserve(int records)
{
    if (records <= count())
        return;
    reserveMore(records - count());
    // The difference is exactly the size of the records still to come, as bytes_ ends at
    // positionOf(count()).
    pageIn(positionOf(records) - bytes_.size());
}

void TableImage::truncate(int count)
{
    header_.count = count;
    bytes_.truncate(positionOf(count));
}

Value TableImage::decode(const StoredField& column, std::string_view record) const
{
    switch (column.field.type) {
    case FieldType::Numeric:
        return numberIn(column, record).value_or(0);
    case FieldType::Logical:
        return storedFlag(record[column.offset]);
    case FieldType::Date:
        return storedDate(column.in(record));
    case FieldType::Memo:
        return memoText(column, record);
    case FieldType::Character:
        break;
    }
    return decoded(withoutPadding(column.in(record)), layout().codePage());
}

void TableImage::encode(const StoredField& column, const Value& value, std::span<char> record)
{
    const auto refusal = [&](const QString& reason) {
        const QString shown = std::get<QString>(*converted(value, FieldType::Character));
        const QString place = path_.isEmpty() ? "" : " souboru " + fileNameOf(path_);
        return Failure(QString("Hodnota %1 %2 %3%4.").arg(shown, reason, column.field.name.toUpper(), place));
    };
    const std::optional<Value> typed = converted(value, column.field.type);
    if (!typed)
        throw refusal("nepatří do pole");
    // A field that already reads as this value keeps its bytes, even if they are spelled
    // differently. Table::State::change can then see an unchanged record and skip the write, and
    // an unchanged memo isn't added a second time.
    if (*typed == decode(column, {record.data(), record.size()}))
        return;

    const std::span field = record.subspan(column.offset, column.size);
    switch (column.field.type) {
    case FieldType::Character:
        storeText(encoded(std::get<QString>(*typed), layout().codePage()).toStdString(), field);
        break;
    case FieldType::Numeric:
        if (!putNumber(column, std::get<double>(*typed), field))
            throw refusal("se nevejde do pole");
        break;
    case FieldType::Logical:
        field[0] = flagByte(std::get<bool>(*typed));
        break;
    case FieldType::Date:
        storeDate(std::get<QDate>(*typed), field);
        break;
    case FieldType::Memo:
        // The text is in memos_ from now on, even if the caller drops the record; the field gets
        // only the number of its block.
        putNumber(column, static_cast<double>(addMemo(std::get<QString>(*typed))), field);
        break;
    }
}

QString TableImage::memoText(const StoredField& column, std::string_view record) const
{
    const QByteArrayView text = memos_.text(blockIn(column, record)).value_or(QByteArrayView());
    return decoded(withoutPadding({text.data(), std::size_t(text.size())}), layout().codePage());
}

qint64 TableImage::addMemo(const QString& text)
{
    // In a new file the old records would point into the new texts.
    if (areMemosLost_)
        throw FileFailure(memoPathOf(path_, format()), "nebyl nalezen");
    return memos_.add(encoded(text, layout().codePage()));
}

QByteArrayView TableImage::fileBytes()
{
    // Appending and truncating leave the header bytes alone, so the stamp in bytes_ is out of date
    // until this call.
    std::ranges::copy(headerStamp(count()), &bytes_[headerStampPosition]);
    return bytes_;
}

void TableImage::reserveMore(int records)
{
    const qsizetype size = positionOf(count() + records);
    // Room that suffices is left as it is, since reserving more may move the whole table.
    if (size <= bytes_.capacity())
        return;
    bytes_.reserve(size);
    os::prepareToFill(bytes_.data(), bytes_.capacity());
}

int TableImage::pageIn(qsizetype bytes)
{
    constexpr qsizetype pageSize = 4096;
    constexpr int pagesAPiece = 256;
    const qsizetype before = bytes_.size();
    // Only whole records count, and never more than the capacity holds, so the resize below moves
    // nothing. With 10000 bytes free and records of 300, that is 33 records or 9900 bytes, touched
    // at 0, 4096 and 8192.
    const int records = static_cast<int>(std::min(bytes, bytes_.capacity() - before) / layout().recordSize());
    bytes_.resize(positionOf(count() + records));
    // Taken once, before the threads start: data() may detach a shared array, so they must not
    // call it themselves.
    char* const room = bytes_.data() + before;
    inPieces(static_cast<int>((bytes_.size() - before + pageSize - 1) / pageSize), pagesAPiece,
             [&](int begin, int end) {
                 for (qsizetype page = begin; page < end; ++page)
                     room[page * pageSize] = '\0';
             });
    // The zeros were never records. Truncating keeps the allocation, so the touched pages await
    // the next appends.
    bytes_.truncate(before);
    return records;
}

} // namespace orvela
