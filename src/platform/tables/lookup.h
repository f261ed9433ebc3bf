#pragma once

#include "platform/tables/table.h"

namespace orvela {

/// Finds records by a key. It sees the table as it was when the lookup was made, without deleted records.
class Lookup {
public:
    /// `key` is an expression, such as "UPPER(ico)".
    Lookup(const Table& table, const QString& key, const Filter& filter = {});

    /// The first record, in the order of the keys, whose key begins with `prefix`. Keys count as padded with
    /// blanks, so a prefix with a closing blank asks for a whole word. A blank prefix finds nothing.
    std::optional<Row> find(const QString& prefix) const;

    /// For a numeric key: the first record with that number.
    std::optional<Row> find(double key) const;

private:
    const Table* table_;
    std::vector<std::pair<QString, int>> texts_; ///< keys padded to one width, with their rows; sorted
    std::vector<std::pair<double, int>> numbers_;
};

} // namespace orvela
