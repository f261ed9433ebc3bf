/*
 * Works out the key once for each row that the filter lets through and sorts the results, so that
 * both finds are binary searches. Texts and numbers go to arrays of their own, and keys of other
 * types are left out. Only row numbers are kept beside the keys, so the table must outlive the
 * lookup.
 */
#include "platform/tables/lookup.h"

#include "platform/tables/order.h"

#include <algorithm>

namespace orvela {

Lookup::Lookup(const Table& table, const QString& key, const Filter& filter) : table_(&table)
{
    const Expression keyOf(key, table);
    qsizetype width = 0;
    for (const int row : orderedRows(table, {}, filter)) {
        const Value value = keyOf(table[row]);
        if (const auto* text = std::get_if<QString>(&value)) {
            texts_.emplace_back(*text, row);
            width = std::max(width, text->size());
        } else if (const auto* number = std::get_if<double>(&value)) {
            numbers_.emplace_back(*number, row);
        }
    }
    for (auto& [text, row] : texts_)
        text = text.leftJustified(width);
    std::ranges::sort(texts_);
    std::ranges::sort(numbers_);
}

std::optional<Row> Lookup::find(const QString& prefix) const
{
    if (texts_.empty() || prefix.trimmed().isEmpty())
        return std::nullopt;
    QString wanted = prefix;
    // With keys 5 wide, "AB" and six blanks is cut to 5 characters, while "AB" and one blank stays
    // whole and passes over "ABC".
    while (wanted.size() > texts_.front().first.size() && wanted.endsWith(u' '))
        wanted.chop(1);

    // Row 0 is the lowest there is, so of equal keys the first row is found.
    const auto found = std::ranges::lower_bound(texts_, std::pair(wanted, 0));
    if (found == texts_.end() || !found->first.startsWith(wanted))
        return std::nullopt;
    return (*table_)[found->second];
}

std::optional<Row> Lookup::find(double key) const
{
    const auto found = std::ranges::lower_bound(numbers_, std::pair(key, 0));
    if (found == numbers_.end() || found->first != key)
        return std::nullopt;
    return (*table_)[found->second];
}

} // namespace orvela
