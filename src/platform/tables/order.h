#pragma once

#include "platform/tables/expression.h"

namespace orvela {

/// The rows that are not marked deleted and pass the filter and the tag's condition, as people expect to
/// see them: each term of the tag's key (its parts between the "+") is compared in turn, texts by
/// `compareCzech`, and equal records keep their order. An empty or unknown tag gives the record order.
Rows orderedRows(const Table& table, const QString& tag = {}, const Filter& filter = {});

/// The rule behind it, for a list that is kept in order record by record.
class Order {
public:
    /// A tag without a key gives the record order.
    Order(const Table& table, const Tag& tag, Filter filter);

    Rows rows() const;
    bool lists(int row) const;
    bool isBefore(int row, int other) const;

private:
    const Table* table_;
    std::vector<Expression> terms_;
    Filter condition_;
    Filter filter_;
};

} // namespace orvela
