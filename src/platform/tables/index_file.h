#pragma once

#include "platform/tables/table.h"

// The compound index file (.cdx). We write it for other programs, and read only the tags back.

namespace orvela {

/// Replaces the index that belongs to `tablePath`. Its keys go by character codes and include deleted
/// records.
void saveIndex(const Table& table, const QString& tablePath);

/// The tags in the order of their making, their names in upper case. None for a missing or damaged file.
Tags readIndexTags(const QString& path);

} // namespace orvela
