#include "platform/tables/table_file.h"

#include "platform/files/safe_save.h"

namespace orvela {
namespace {

constexpr QByteArrayView endMark(&endOfTable, 1);

} // namespace

TableFile::TableFile(const QString& path) : lock_(path)
{
    file(); // a protected file is refused now, not at the first change
}

TableImage TableFile::load()
{
    TableImage image = TableImage::load(lock_.path());
    savedMemoSize_ = image.memos().bytes().size();
    return image;
}

void TableFile::writeRecord(const TableImage& image, int row, std::string_view before)
{
    writeNewMemos(image);
    overwrite(image.positionOf(row), image.record(row), before);
}

void TableFile::appendRecords(const TableImage& image, int firstRow)
{
    writeNewMemos(image);
    QByteArray records;
    for (int row = firstRow; row < image.count(); ++row)
        records.append(QByteArrayView(image.record(row)));

    // Until the header counts them, the records are no part of the table.
    const qint64 oldEnd = image.positionOf(firstRow);
    WritableFile& target = file();
    try {
        target.write(oldEnd, records.append(endMark));
        overwrite(headerStampPosition, headerStamp(image.count()), headerStamp(firstRow));
    } catch (const FileFailure&) {
        target.restore(oldEnd, endMark); // some programs read up to the mark, whatever the count
        target.cutAt(oldEnd + endMark.size());
        throw;
    }
}

void TableFile::writeWhole(TableImage& image, const SaveIndex& saveIndex)
{
    SafeSave save(lock_);
    const QByteArrayView bytes = image.fileBytes();
    const auto store = [&] { // reads the image only
        save.write(bytes);
        save.write(endMark);
        save.prepare();
        writeNewMemos(image);
    };
    if (saveIndex)
        saveIndex(store);
    else
        store();
    file_.reset(); // Windows replaces no open file, and elsewhere we would go on writing to the old one
    save.commit();
    wasEdited_ = !saveIndex;
}

void TableFile::sync()
{
    if (wasEdited_)
        file().sync();
}

WritableFile& TableFile::file()
{
    if (!file_)
        file_.emplace(lock_.path(), WritableFile::Mode::InPlace);
    return *file_;
}

void TableFile::writeNewMemos(const TableImage& image)
{
    const QByteArray& memos = image.memos().bytes();
    if (memos.size() == savedMemoSize_)
        return;
    saveFile(memoPathOf(lock_.path(), image.format()), memos);
    savedMemoSize_ = memos.size();
}

void TableFile::overwrite(qint64 position, QByteArrayView bytes, QByteArrayView before)
{
    WritableFile& target = file();
    try {
        target.write(position, bytes);
    } catch (const FileFailure&) {
        target.restore(position, before);
        throw;
    }
    wasEdited_ = true;
}

} // namespace orvela
