#pragma once

#include "platform/tables/table.h"

namespace orvela {

/// The rows that are not marked deleted and pass the filter and the tag's condition, as people expect to
/// see them: each term of the tag's key (its parts between the "+") is compared in turn, texts by
/// `compareCzech`, and equal records keep their order. An empty or unknown tag gives the record order.
Rows orderedRows(const Table& table, const QString& tag = {}, const Filter& filter = {});

/// The same for a key that no tag holds, such as "dr_p+katastr+parcela".
Rows rowsOrderedBy(const Table& table, const QString& key, const Filter& filter = {});

} // namespace orvela
