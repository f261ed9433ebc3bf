#include "platform/tables/order.h"

#include "platform/basics/parallel.h"
#include "platform/files/czech.h"
#include "platform/tables/key_column.h"

#include <optional>

namespace orvela {
namespace {

std::string readingKey(const Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text ? czechSortKey(*text) : plainKey(value);
}

} // namespace

Rows orderedRows(const Table& table, const QString& tag, const Filter& filter)
{
    return Order(table, table.findTag(tag).value_or(Tag()), filter).rows();
}

Order::Order(const Table& table, const Tag& tag, Filter filter)
    : table_(&table), condition_(filterOf(tag.condition, table)), filter_(std::move(filter))
{
    for (const QString& term : termsOf(tag.key))
        terms_.emplace_back(term, table);
}

// The rows are listed, and each term's column of keys is worked out, each in a piece of its own on all cores
// when the table is large. The terms' pieces come from the last term to the first, as they were worked out
// one after the other, so that what fails first fails as it did then.
Rows Order::rows() const
{
    const int terms = std::ssize(terms_);
    std::vector<std::optional<KeyColumn>> columns(terms);
    Rows rows;
    inPieces(terms + 1, table_->count() < recordsWorthAThread ? terms + 1 : 1, [&](int begin, int end) {
        for (int piece = begin; piece < end; ++piece) {
            if (piece == 0) {
                for (int row = 0; row < table_->count(); ++row) {
                    if (lists(row))
                        rows.push_back(row);
                }
            } else {
                columns[terms - piece].emplace(*table_, terms_[terms - piece], readingKey);
            }
        }
    });
    for (auto column = columns.rbegin(); column != columns.rend(); ++column)
        (*column)->sort(rows);
    return rows;
}

bool Order::lists(int row) const
{
    const Row record = (*table_)[row];
    return !record.isDeleted() && (!condition_ || condition_(record)) && (!filter_ || filter_(record));
}

bool Order::isBefore(int row, int other) const
{
    for (const Expression& term : terms_) {
        const int difference = readingKey(term((*table_)[row])).compare(readingKey(term((*table_)[other])));
        if (difference != 0)
            return difference < 0;
    }
    return row < other;
}

} // namespace orvela
