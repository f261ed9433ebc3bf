#pragma once

#include "engine/record.h"
#include "platform/basics/record_field.h"
#include "platform/tables/table.h"

#include <QString>

// What the imports share when they turn rows of other programs into valuation records.

#include <functional>
#include <variant>
#include <vector>

namespace orvela {

class Workspace;
struct Regulation;
struct Species;

/// The species whose abbreviation is the text, trimmed and in capitals, as a whole; null for an empty text.
const Species* speciesByAbbreviation(const Regulation& regulation, const QString& abbreviation);

/// Whether a number, rounded to its decimals, can be written into a field of that width.
bool fitsField(double value, int width, int decimals);

/// Replaces every number that its field can't hold by 0, and tells whether there was one. Such a record
/// stays incomplete and unvalued.
template <class R>
bool dropTooWide(R& record)
{
    bool dropped = false;
    for (const RecordField<R>& field : R::fields()) {
        const auto drop = [&](auto& value) {
            if (!fitsField(value, field.width, field.decimals)) {
                value = 0;
                dropped = true;
            }
        };
        if (const auto* number = std::get_if<double R::*>(&field.member))
            drop(record.**number);
        else if (const auto* whole = std::get_if<int R::*>(&field.member))
            drop(record.**whole);
    }
    return dropped;
}

/// The owner of the first record that isn't marked deleted; empty when there is none.
QString firstOwner(const Table& records);

/// Drops the records from `firstNew` on that the selection marked "*". Returns the rows of the `damaged`
/// records that stay, as they are afterwards.
std::vector<int> dropUnselected(Table& records, int firstNew, const std::vector<int>& damaged);

/// The name of a cadastral area by its code; empty when none has it.
using CadastralNames = std::function<QString(const QString& code)>;

/// By the national list: the first area whose short code is the code, else the first whose full code is.
/// Without the list, none.
CadastralNames cadastralNames(const Workspace& workspace);

} // namespace orvela
