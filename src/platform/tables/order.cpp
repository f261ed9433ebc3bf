#include "platform/tables/order.h"

#include "platform/files/czech.h"
#include "platform/tables/key_column.h"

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

Rows Order::rows() const
{
    Rows rows;
    for (int row = 0; row < table_->count(); ++row) {
        if (lists(row))
            rows.push_back(row);
    }
    for (auto term = terms_.rbegin(); term != terms_.rend(); ++term)
        KeyColumn(*table_, *term, readingKey).sort(rows);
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
