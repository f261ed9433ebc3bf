#pragma once

#include "platform/tables/record_layout.h"

// The header of a table file: 32 bytes about the table, 32 for each field, and an end mark.

namespace orvela {

/// Follows the last record.
constexpr char endOfTable = 0x1A;

struct TableHeader {
    RecordLayout layout;
    int size = 0; ///< where the records begin
    int count = 0;
    TableFormat format = TableFormat::Windows; ///< tells the kind of memo file
    int uncounted = 0; ///< whole records beyond those that the header counts, which `count` includes
};

/// Throws a FileFailure unless the header makes sense and the file holds every record that it counts.
/// Of whole records beyond the count, one is an append cut short and is left out; more are taken in.
TableHeader parseHeader(QByteArrayView file, const QString& path);

/// The header of a table without records.
QByteArray headerBytes(const RecordLayout& layout, TableFormat format, bool hasIndex);

/// The part of a header that changes with the table: today's date and the count of records.
QByteArray headerStamp(int count);
constexpr int headerStampPosition = 1;

} // namespace orvela
