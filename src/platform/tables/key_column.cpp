#include "platform/tables/key_column.h"

#include "platform/tables/bytes.h"
#include "platform/tables/field_codec.h"
#include "platform/tables/record_layout.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <unordered_map>

namespace orvela {
namespace {

std::string sortableNumber(double number)
{
    constexpr quint64 sign = quint64(1) << 63;
    const auto bits = std::bit_cast<quint64>(number == 0 ? 0.0 : number);
    std::string key(sizeof bits, '\0');
    qToBigEndian(bits & sign ? ~bits : bits | sign, key.data());
    return key;
}

} // namespace

KeyColumn::KeyColumn(const Table& table, const Expression& term, Encoding encode) : ranks_(table.count())
{
    // Records with the same bytes in the term's fields form a group, and share one key.
    std::vector<std::pair<std::string, int>> groups;
    std::unordered_map<std::string, int> groupOfBytes;
    const std::vector<StoredField>& columns = table.layout().columns();
    std::string bytes;
    for (int row = 0; row < table.count(); ++row) {
        bytes.clear();
        for (const int field : term.fields())
            bytes += columns[field].in(table[row].bytes());
        const auto [group, isNew] = groupOfBytes.try_emplace(bytes, static_cast<int>(groups.size()));
        if (isNew)
            groups.emplace_back(encode(term(table[row])), group->second);
        ranks_[row] = group->second;
    }

    std::ranges::sort(groups, {}, &std::pair<std::string, int>::first);
    std::vector<int> rankOfGroup(groups.size());
    for (auto& [key, group] : groups) {
        if (keys_.empty() || keys_.back() != key)
            keys_.push_back(std::move(key));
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
