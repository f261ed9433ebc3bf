#include "platform/tables/key_column.h"

#include "platform/basics/prefetch.h"
#include "platform/tables/field_codec.h"
#include "platform/tables/record_layout.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace orvela {
namespace {

constexpr int lookAhead = 16; ///< records

std::string sortableNumber(double number)
{
    constexpr quint64 sign = quint64(1) << 63;
    const auto bits = std::bit_cast<quint64>(number == 0 ? 0.0 : number);
    std::string key(sizeof bits, '\0');
    qToBigEndian(bits & sign ? ~bits : bits | sign, key.data());
    return key;
}

/// Numbers the distinct byte strings of one size as they come. It is a hash table in two flat arrays, since a
/// standard map spends most of its time on allocating and chasing nodes.
class Numbering {
public:
    int numberOf(std::string_view bytes)
    {
        if (2 * std::size_t(count_) >= slots_.size())
            grow(bytes.size());
        int& slot = slotFor(bytes);
        if (slot == vacant) {
            slot = count_++;
            seen_ += bytes;
        }
        return slot;
    }

private:
    static constexpr int vacant = -1;

    /// Eight bytes at a time: the fields of a key are short, and a general hash spends more on them than
    /// the search itself.
    static std::size_t hashOf(std::string_view bytes)
    {
        constexpr quint64 odd = 0x9E3779B97F4A7C15u;
        quint64 hash = bytes.size();
        std::size_t next = 0;
        for (; next + sizeof(quint64) <= bytes.size(); next += sizeof(quint64))
            hash = (hash ^ qFromLittleEndian<quint64>(bytes.data() + next)) * odd;
        if (next < bytes.size()) {
            quint64 last = 0;
            std::memcpy(&last, bytes.data() + next, bytes.size() - next);
            hash = (hash ^ last) * odd;
        }
        return hash ^ hash >> 29;
    }

    std::string_view seen(int number, std::size_t size) const { return {seen_.data() + number * size, size}; }

    int& slotFor(std::string_view bytes)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t place = hashOf(bytes) & mask;
        while (slots_[place] != vacant && seen(slots_[place], bytes.size()) != bytes)
            place = (place + 1) & mask;
        return slots_[place];
    }

    void grow(std::size_t size)
    {
        slots_.assign(std::max<std::size_t>(256, 4 * slots_.size()), vacant);
        for (int number = 0; number < count_; ++number)
            slotFor(seen(number, size)) = number;
    }

    std::vector<int> slots_; ///< a power of two of them, at most half taken
    std::string seen_;
    int count_ = 0;
};

/// The indexes of the keys in their order. Most comparisons are decided by the first bytes, taken as a
/// number.
std::vector<int> orderOf(const std::vector<std::string>& keys)
{
    std::vector<std::pair<quint64, int>> heads;
    heads.reserve(keys.size());
    for (const std::string& key : keys) {
        char head[sizeof(quint64)] = {};
        key.copy(head, sizeof head);
        heads.emplace_back(qFromBigEndian<quint64>(head), static_cast<int>(heads.size()));
    }
    std::ranges::sort(heads, [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : keys[a.second] < keys[b.second];
    });

    std::vector<int> order(keys.size());
    std::ranges::transform(heads, order.begin(), &std::pair<quint64, int>::second);
    return order;
}

} // namespace

KeyColumn::KeyColumn(const Table& table, const Expression& term, Encoding encode) : ranks_(table.count())
{
    // Records with the same bytes in the term's fields form a group, and share one key.
    Numbering groups;
    std::vector<std::string> keyOfGroup;
    const std::vector<StoredField>& columns = table.layout().columns();
    std::string joined;
    const bool isOneField = term.fields().size() == 1;
    for (int row = 0; row < std::ssize(ranks_); ++row) {
        const Row coming = table[std::min<int>(row + lookAhead, std::ssize(ranks_) - 1)];
        std::string_view bytes;
        if (isOneField) { // the field's own bytes, without a copy
            const StoredField& column = columns[term.fields().front()];
            prefetch(column.in(coming.bytes()));
            bytes = column.in(table[row].bytes());
        } else {
            joined.clear();
            for (const int field : term.fields()) {
                prefetch(columns[field].in(coming.bytes()));
                joined += columns[field].in(table[row].bytes());
            }
            bytes = joined;
        }
        ranks_[row] = groups.numberOf(bytes);
        if (ranks_[row] == std::ssize(keyOfGroup))
            keyOfGroup.push_back(encode(term(table[row])));
    }

    std::vector<int> rankOfGroup(keyOfGroup.size());
    keys_.reserve(keyOfGroup.size());
    for (const int group : orderOf(keyOfGroup)) {
        if (keys_.empty() || keys_.back() != keyOfGroup[group])
            keys_.push_back(std::move(keyOfGroup[group]));
        rankOfGroup[group] = static_cast<int>(keys_.size()) - 1;
    }
    for (int& rank : ranks_)
        rank = rankOfGroup[rank];
}

void KeyColumn::sort(Rows& rows) const
{
    if (keys_.size() < 2)
        return;
    std::vector<int> nextPlace(keys_.size());
    for (const int row : rows)
        ++nextPlace[ranks_[row]];
    std::exclusive_scan(nextPlace.begin(), nextPlace.end(), nextPlace.begin(), 0);

    Rows sorted(rows.size());
    for (const int row : rows)
        sorted[nextPlace[ranks_[row]]++] = row;
    rows = std::move(sorted);
}

std::string plainKey(const Value& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return {flagByte(*flag)};
    if (const auto* date = std::get_if<QDate>(&value))
        return sortableNumber(date->isValid() ? static_cast<double>(date->toJulianDay()) : 0);
    return sortableNumber(std::get<double>(value));
}

} // namespace orvela
