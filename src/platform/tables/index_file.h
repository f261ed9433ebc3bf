#pragma once

#include "platform/tables/table.h"

// The compound index file (.cdx). We write it for other programs, and read only the tags back.

namespace orvela {

class SafeSave;

/// The keys go by character codes and include deleted records. `meanwhile`, which must not change the table,
/// runs while the index is worked out, on another core where it is worth it, and before it is written.
void writeIndex(const Table& table, SafeSave& file, const std::function<void()>& meanwhile = {});

/// Replaces the index beside the table's own file, with `meanwhile` as above.
void saveIndex(const Table& table, const std::function<void()>& meanwhile = {});

/// The tags in the order of their making, their names in upper case. None for a missing or damaged file.
Tags readIndexTags(const QString& path);

} // namespace orvela
