#include "platform/tables/index_tree.h"

#include "platform/tables/bytes.h"
#include "platform/tables/index_format.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace orvela {

using namespace cdx;

namespace {

// An index holds a key for each record, so keys are compared eight bytes at a time.
constexpr std::size_t word = sizeof(quint64);

quint64 wordAt(const char* bytes)
{
    return qFromLittleEndian<quint64>(bytes);
}

/// Of the bytes that both begin with.
std::size_t sharedSize(std::string_view one, std::string_view other)
{
    const std::size_t size = std::min(one.size(), other.size());
    std::size_t shared = 0;
    for (; shared + word <= size; shared += word) {
        if (const quint64 differing = wordAt(one.data() + shared) ^ wordAt(other.data() + shared))
            return shared + std::countr_zero(differing) / 8;
    }
    while (shared < size && one[shared] == other[shared])
        ++shared;
    return shared;
}

/// Without the padding at its end.
std::size_t unpaddedSize(std::string_view key, char padding)
{
    const quint64 padded = 0x0101010101010101u * static_cast<unsigned char>(padding);
    std::size_t size = key.size();
    while (size >= word && wordAt(key.data() + size - word) == padded)
        size -= word;
    while (size > 0 && key[size - 1] == padding)
        --size;
    return size;
}

} // namespace

IndexTree::IndexTree(QByteArray& file, int keySize, char padding, quint32 largestRecord)
    : file_(file), keySize_(keySize), padding_(padding), lengthBits_(int(std::bit_width(unsigned(keySize)))),
      entrySize_(std::max(3, (int(std::bit_width(largestRecord)) + 2 * lengthBits_ + 7) / 8)),
      recordBits_(std::min(32, 8 * entrySize_ - 2 * lengthBits_))
{
    beginLeaf();
}

void IndexTree::beginNode(int kind)
{
    const qint64 position = file_.size();
    const qint64 left = level_.empty() ? -1 : level_.back().position;
    if (!level_.empty())
        putLittleEndian<qint32>(node() + node::rightAt, position);

    file_.append(nodeSize, '\0');
    level_.push_back({.position = position});
    count_ = 0;
    putLittleEndian<quint16>(node() + node::kindAt, kind);
    putLittleEndian<qint32>(node() + node::leftAt, left);
    putLittleEndian<qint32>(node() + node::rightAt, -1);
}

void IndexTree::beginLeaf()
{
    beginNode(node::Leaf);
    free_ = nodeSize - leaf::entriesAt;
    putLittleEndian<quint16>(node() + leaf::freeAt, free_);
    putLittleEndian<quint32>(node() + leaf::recordMaskAt, (qint64(1) << recordBits_) - 1);
    putLittleEndian<quint8>(node() + leaf::sharedMaskAt, (1 << lengthBits_) - 1);
    putLittleEndian<quint8>(node() + leaf::paddingMaskAt, (1 << lengthBits_) - 1);
    putLittleEndian<quint8>(node() + leaf::recordBitsAt, recordBits_);
    putLittleEndian<quint8>(node() + leaf::sharedBitsAt, lengthBits_);
    putLittleEndian<quint8>(node() + leaf::paddingBitsAt, lengthBits_);
    putLittleEndian<quint8>(node() + leaf::entrySizeAt, entrySize_);
}

void IndexTree::add(std::string_view key, quint32 record, bool isLastKey)
{
    std::string& lastKey = level_.back().lastKey;
    // The key before is kept trimmed, so a repeated key is neither trimmed nor compared.
    const std::string_view unpadded = isLastKey ? lastKey : key.substr(0, unpaddedSize(key, padding_));
    const auto shared = static_cast<qsizetype>(isLastKey ? lastKey.size() : sharedSize(unpadded, lastKey));
    const std::string_view rest = unpadded.substr(shared);
    const int needed = entrySize_ + static_cast<int>(rest.size());
    if (needed > free_) {
        beginLeaf();
        return add(key, record); // a leaf begins with the whole key
    }

    const quint64 padding = key.size() - unpadded.size();
    char packed[sizeof(quint64)];
    qToLittleEndian(record | quint64(shared) << recordBits_ | padding << (recordBits_ + lengthBits_), packed);
    char* const bytes = node();
    char* const entriesEnd = std::copy_n(packed, entrySize_, bytes + leaf::entriesAt + count_ * entrySize_);
    free_ -= needed;
    std::ranges::copy(rest, entriesEnd + free_);
    putLittleEndian<quint16>(bytes + node::countAt, ++count_);
    putLittleEndian<quint16>(bytes + leaf::freeAt, free_);
    if (!isLastKey)
        lastKey = unpadded;
    level_.back().lastRecord = record;
}

void IndexTree::addToBranch(const Child& child)
{
    const int entrySize = keySize_ + branch::numbersSize;
    if (level_.empty() || branch::entriesAt + (count_ + 1) * entrySize > nodeSize)
        beginNode(node::Branch);

    char* const entry = node() + branch::entriesAt + count_ * entrySize;
    std::fill_n(entry, keySize_, padding_);
    std::ranges::copy(child.lastKey, entry);
    putBigEndian<quint32>(entry + keySize_, child.lastRecord);
    putBigEndian<quint32>(entry + keySize_ + sizeof(quint32), child.position);
    putLittleEndian<quint16>(node() + node::countAt, ++count_);
    level_.back().lastKey = child.lastKey;
    level_.back().lastRecord = child.lastRecord;
}

qint64 IndexTree::finish()
{
    while (level_.size() > 1) {
        for (const Child& child : std::exchange(level_, {}))
            addToBranch(child);
    }
    node()[node::kindAt] |= node::Root;
    return level_.back().position;
}

void moveTree(QByteArray& nodes, int keySize, qint64 position)
{
    const auto move = [&](char* place) {
        const auto neighbour = qFromLittleEndian<qint32>(place);
        if (neighbour != -1)
            putLittleEndian<qint32>(place, neighbour + position);
    };
    for (qsizetype start = 0; start < nodes.size(); start += nodeSize) {
        char* const node = nodes.data() + start;
        move(node + node::leftAt);
        move(node + node::rightAt);
        if (qFromLittleEndian<quint16>(node + node::kindAt) & node::Leaf)
            continue;
        const int count = qFromLittleEndian<quint16>(node + node::countAt);
        for (int entry = 0; entry < count; ++entry) {
            char* const child = node + branch::entriesAt + entry * (keySize + branch::numbersSize) + keySize +
                                sizeof(quint32);
            putBigEndian<quint32>(child, qFromBigEndian<quint32>(child) + position);
        }
    }
}

} // namespace orvela
