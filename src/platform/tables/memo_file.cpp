/*
 * Keeps a whole memo file in memory and hands out its texts by block number, in either of two
 * formats. The header holds the number of the first free block, and finishBlock renews it whenever
 * it pads the file to whole blocks. New texts are only appended, so block numbers given out
 * earlier stay valid.
 */
#include "platform/tables/memo_file.h"

#include "platform/files/file_names.h"
#include "platform/tables/bytes.h"

namespace orvela {
namespace {

// Both kinds begin with the number of the first free block.
constexpr int headerSize = 512;

// In an .fpt file a text follows its kind and its length.
constexpr int fptBlockSize = 64;
constexpr int blockSizeAt = 6;
constexpr int textKind = 1;
constexpr int lengthAt = 4;
constexpr int textAt = 8;

// In a .dbt file it ends with two marks.
constexpr int dbtBlockSize = 512;
constexpr char endOfText = 0x1A;

} // namespace

MemoFile::MemoFile(TableFormat format)
    : format_(format), blockSize_(format == TableFormat::MsDos ? dbtBlockSize : fptBlockSize),
      bytes_(headerSize, '\0')
{
    if (format == TableFormat::Windows)
        putBigEndian<quint16>(&bytes_[blockSizeAt], blockSize_);
    // The header takes up whole blocks itself: 512 / 64 = 8 in an .fpt file and 1 in a .dbt file,
    // which is the first free block.
    finishBlock();
}

std::optional<MemoFile> MemoFile::parse(QByteArray bytes, TableFormat format)
{
    if (bytes.size() < headerSize)
        return std::nullopt;
    MemoFile memos(format);
    if (format == TableFormat::Windows)
        memos.blockSize_ = bigEndianAt<quint16>(bytes, blockSizeAt);
    memos.bytes_ = std::move(bytes);
    // A block size of 0 from the header would be divided by later.
    return memos.blockSize_ > 0 ? std::optional(memos) : std::nullopt;
}

std::optional<QByteArrayView> MemoFile::text(qint64 block) const
{
    // Block 0 lies in the header, so it can stand for the empty text, as it does in add.
    if (block == 0)
        return QByteArrayView();
    // The bound is checked by division before anything is multiplied, so a huge number can't
    // overflow. With blocks of 64, numbers 1 to 7 still point into the header.
    if (block < 0 || block > bytes_.size() / blockSize_ || block * blockSize_ < headerSize)
        return std::nullopt;
    const QByteArrayView rest = QByteArrayView(bytes_).sliced(block * blockSize_);

    if (format_ == TableFormat::MsDos) {
        const qsizetype length = rest.indexOf(endOfText);
        return length < 0 ? std::nullopt : std::optional(rest.first(length));
    }
    if (rest.size() < textAt || bigEndianAt<quint32>(rest, lengthAt) > rest.size() - textAt)
        return std::nullopt;
    return rest.sliced(textAt, bigEndianAt<quint32>(rest, lengthAt));
}

qint64 MemoFile::add(QByteArrayView text)
{
    if (text.isEmpty())
        return 0;
    // Without this the division below would round down to a block that is already partly taken.
    finishBlock(); // other programs leave the last one short
    const qint64 block = bytes_.size() / blockSize_;
    if (format_ == TableFormat::MsDos) {
        bytes_.append(text).append(2, endOfText);
    } else {
        char lead[textAt];
        putBigEndian<quint32>(lead, textKind);
        putBigEndian<quint32>(lead + lengthAt, text.size());
        bytes_.append(lead, textAt).append(text);
    }
    finishBlock();
    return block;
}

void MemoFile::finishBlock()
{
    // Rounds up: 100 bytes of text added at block 8 of an .fpt file end at 512 + 8 + 100 = 620,
    // which makes 10 blocks of 64, so 20 zeros follow and 10 is the next free block.
    const qint64 blocks = (bytes_.size() + blockSize_ - 1) / blockSize_;
    bytes_.append(blocks * blockSize_ - bytes_.size(), '\0');
    if (format_ == TableFormat::MsDos)
        putLittleEndian<quint32>(bytes_.data(), blocks);
    else
        putBigEndian<quint32>(bytes_.data(), blocks);
}

QString memoPathOf(const QString& tablePath, TableFormat format)
{
    const QString name = fileNameOf(tablePath);
    // Without a dot the index is -1, for which left returns the whole name.
    const QString stem = folderOf(tablePath) + name.left(name.lastIndexOf(u'.'));
    return resolvedPath(stem + (format == TableFormat::MsDos ? ".dbt" : ".fpt"));
}

} // namespace orvela
