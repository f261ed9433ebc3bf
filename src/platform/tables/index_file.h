#pragma once

#include "platform/tables/table.h"

// The compound index file (.cdx). We write it for other programs, and read only the tags back.

namespace orvela {

class SafeSave;

/// The keys go by character codes and include deleted records.
void writeIndex(const Table& table, SafeSave& file);

/// Replaces the index beside the table's own file.
void saveIndex(const Table& table);

/// The tags in the order of their making, their names in upper case. None for a missing or damaged file.
Tags readIndexTags(const QString& path);

} // namespace orvela
