#include "platform/files/code_page.h"
#include "platform/tables/bytes.h"
#include "platform/tables/index_file.h"
#include "platform/tables/index_format.h"

#include <QFile>

#include <algorithm>
#include <map>

namespace orvela {
namespace {

using namespace cdx;

/// Every function says by its result whether what it read was sound.
class TagReader {
public:
    explicit TagReader(QFile& file) : file_(file) {}

    Tags tags()
    {
        const QByteArray first = read(0, header::size);
        if (first.isEmpty() || !(first[header::optionsAt] & header::Compound) ||
            littleEndianAt<quint16>(first, header::keySizeAt) != tagNameSize ||
            !readDirectory(littleEndianAt<quint32>(first, header::rootAt)))
            return {};

        Tags tags;
        for (const auto& [position, name] : names_) {
            const auto tag = readTag(position, decoded(encodedInCapitals(name)));
            if (!tag || std::ranges::count(tags, tag->name, &Tag::name) > 0)
                return {};
            tags.push_back(*tag);
        }
        return tags;
    }

private:
    /// Empty unless all of it is there.
    QByteArray read(qint64 position, int size)
    {
        const QByteArray bytes =
            position % nodeSize == 0 && file_.seek(position) ? file_.read(size) : QByteArray();
        return bytes.size() == size ? bytes : QByteArray();
    }

    bool readDirectory(qint64 position)
    {
        const QByteArray bytes = read(position, nodeSize);
        if (bytes.isEmpty() || --nodesLeft_ < 0)
            return false;
        const int count = littleEndianAt<quint16>(bytes, node::countAt);
        if (bytes[node::kindAt] & node::Leaf)
            return readNames(bytes, count);

        constexpr int entrySize = tagNameSize + branch::numbersSize;
        for (int entry = 1; entry <= count; ++entry) {
            const int end = branch::entriesAt + entry * entrySize;
            if (end > nodeSize || !readDirectory(bigEndianAt<quint32>(bytes, end - sizeof(quint32))))
                return false;
        }
        return true;
    }

    bool readNames(const QByteArray& bytes, int count)
    {
        const auto byteAt = [&](int position) { return littleEndianAt<quint8>(bytes, position); };
        const int entrySize = byteAt(leaf::entrySizeAt);
        const int recordBits = byteAt(leaf::recordBitsAt);
        const int sharedBits = byteAt(leaf::sharedBitsAt);
        const int entriesEnd = leaf::entriesAt + count * entrySize;
        if (entrySize < 1 || entrySize > 8 || recordBits + sharedBits >= 64 || entriesEnd > nodeSize)
            return false;

        QByteArray name;
        int keysStart = nodeSize;
        for (int at = leaf::entriesAt; at < entriesEnd; at += entrySize) {
            const auto entry = littleEndianAt<quint64>(bytes.sliced(at, entrySize).leftJustified(8, '\0'), 0);
            const int shared = entry >> recordBits & byteAt(leaf::sharedMaskAt);
            const int padding = entry >> (recordBits + sharedBits) & byteAt(leaf::paddingMaskAt);
            const int rest = tagNameSize - shared - padding;
            keysStart -= rest;
            if (rest < 0 || keysStart < entriesEnd)
                return false;
            name = name.leftJustified(shared, ' ', true) + bytes.sliced(keysStart, rest);
            names_[entry & littleEndianAt<quint32>(bytes, leaf::recordMaskAt)] = decoded(name).trimmed();
        }
        return true;
    }

    std::optional<Tag> readTag(qint64 position, const QString& name)
    {
        const QByteArray bytes = read(position, header::size);
        if (bytes.isEmpty())
            return std::nullopt;
        const QByteArray root = read(littleEndianAt<quint32>(bytes, header::rootAt), nodeSize);
        const QStringList texts = decoded(bytes.sliced(header::textsAt)).split(QChar(0));
        if (root.isEmpty() || !(root[node::kindAt] & node::Root) || name.isEmpty() || texts.size() < 3 ||
            texts[0].trimmed().isEmpty())
            return std::nullopt;
        return Tag{name, texts[0], bytes[header::optionsAt] & header::HasCondition ? texts[1] : QString()};
    }

    QFile& file_;
    std::map<qint64, QString> names_; ///< by the position of the header, which is the order of the tags
    int nodesLeft_ = 100;             ///< ends the walk through a directory that runs in a circle
};

} // namespace

Tags readIndexTags(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? TagReader(file).tags() : Tags();
}

} // namespace orvela
