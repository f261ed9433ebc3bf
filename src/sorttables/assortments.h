#pragma once

#include "engine/sortimentation.h"
#include "platform/tables/cursor.h"

#include <QColor>
#include <QStringList>

#include <array>

// What the sortimentation tables share: the eleven assortments, the four share groups and their colours.

namespace orvela {

class Workspace;

/// The price fields of a price list, in the order of the assortments.
inline const QStringList priceFields{"j12",  "sl",   "j3_6", "j3_5", "j3_4", "j3_3",
                                     "j3_2", "j3_1", "tyc",  "vl",   "pal"};

/// The share fields of a share table, in the same order.
inline const QStringList shareFields{"n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10", "n11", "n12"};

/// How a share group of species is shown, in the order of `ShareGroup`.
struct ShareGroupLook {
    const char* letters; ///< begins its model codes: "SM1"
    const char* name;    ///< in the quality categorization
    int qualities;
    QColor colour; ///< of its description texts
};

inline const std::array<ShareGroupLook, 4> shareGroups{{
    {"SM", "SMRK", 8, QColor(0, 64, 0)},
    {"BO", "BOROVICE", 7, QColor(0, 128, 0)},
    {"DB", "DUB", 3, QColor(0, 128, 128)},
    {"BK", "BUK", 4, QColor(128, 128, 0)},
}};

/// The user's names of the eleven assortments, from the table `sortim` of the sortimentation folder; blank
/// where it has fewer records. A missing table gives blanks.
QStringList userAssortmentNames(const Workspace& workspace);

/// The eleven values of a row that a row buffer carries, from the fields in the order of the assortments.
using RowValues = std::array<double, assortmentCount>;
RowValues valuesOf(Row row, const QStringList& fields);

/// Writes them into the current record of the cursor, as one write; without one, nothing.
void storeValues(Cursor& cursor, const QStringList& fields, const RowValues& values);

/// The name of an active table as its editor shows it: without the prefix and from the first dot on.
QString shownName(const QString& fileName);

} // namespace orvela
