#pragma once

#include "platform/forms/messages.h"
#include "platform/tables/table.h"

namespace orvela {

/// A column of a grid: a field, as in {"kod", "Kód"}, or a value computed or looked up for each record.
struct Column {
    QString field;
    QString heading;                 ///< empty shows the field's name
    std::function<Value(Row)> value; ///< in place of a field
    int width = 0;                   ///< in characters, and the most that can be typed; 0 takes the field's
    int decimals = 0;                ///< of a computed number
    bool grouped = false;            ///< blanks between thousands
    bool blankWhenZero = false;      ///< for a figure that only some rows have
    bool keepsWidth = false;         ///< takes no share of the grid's spare room

    bool editable = false; ///< only a character or numeric field can be
    bool upper = false;
    std::function<bool(Row)> editableIn; ///< narrows `editable` to some records

    /// Runs when an edited cell is left, with the value stored, and may set other fields of the row.
    /// All of it reaches the file as one write, or nothing if the check refuses.
    std::function<Verdict(int row)> check;
};

using Columns = std::vector<Column>;

/// Every field under its own name.
Columns allColumns(const Table& table);

} // namespace orvela
