#pragma once

#include "platform/tables/expression.h"

#include <string>

namespace orvela {

/// From this many records on, the key columns of an index's tags or an order's terms are worked out each on a
/// core of its own.
constexpr int recordsWorthAThread = 20'000;

/// One term of a key, worked out for all records of a table. Records repeat their values a lot, so the term
/// is computed and compared once for each distinct value, and sorting the records only counts their ranks.
class KeyColumn {
public:
    /// Turns a value into bytes that compare in the wanted order.
    using Encoding = std::string (*)(const Value&);

    KeyColumn(const Table& table, const Expression& term, Encoding encode);

    /// The distinct keys, in order.
    const std::vector<std::string>& keys() const { return keys_; }
    int rankOf(int row) const { return ranks_[row]; }

    /// Stable, so sorting by the terms from the last to the first sorts by the whole key.
    void sort(Rows& rows) const;

private:
    std::vector<std::string> keys_;
    std::vector<int> ranks_;
};

/// Bytes that compare as numbers, dates or flags do, in the form that index files store. Not for texts.
std::string plainKey(const Value& value);

} // namespace orvela
