#pragma once

#include "engine/record.h"
#include "platform/basics/record_field.h"
#include "platform/tables/table.h"

#include <QString>

// What the imports share when they turn rows of other programs into valuation records.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace orvela {

class Workspace;
struct Regulation;
struct Species;

/// The species of the regulation by their abbreviations, looked up once for all the records of an import.
class SpeciesAbbreviations {
public:
    explicit SpeciesAbbreviations(const Regulation& regulation);

    /// The species whose abbreviation is the text, trimmed and in capitals, as a whole: of several, the one
    /// of the lowest code. Null for an empty text.
    const Species* find(const QString& abbreviation) const;

private:
    std::unordered_map<std::string, const Species*> species_;
};

/// Whether a number, rounded to its decimals, can be written into a field of that width.
bool fitsField(double value, int width, int decimals);

/// Replaces every number that its field can't hold by 0, and tells whether there was one. Such a record
/// stays incomplete and unvalued. `dropped` hears of each field and its value.
template <class R>
bool dropTooWide(R& record, const std::function<void(std::string_view field, double value)>& dropped = {})
{
    bool any = false;
    for (const RecordField<R>& field : R::fields()) {
        const auto drop = [&](auto& value) {
            if (!fitsField(value, field.width, field.decimals)) {
                if (dropped)
                    dropped(field.name, value);
                value = 0;
                any = true;
            }
        };
        if (const auto* number = std::get_if<double R::*>(&field.member))
            drop(record.**number);
        else if (const auto* whole = std::get_if<int R::*>(&field.member))
            drop(record.**whole);
    }
    return any;
}

/// What an import could not take as the file gave it, listed for the user in one message when it ends.
/// Records are named by their number in the data set.
class ImportNotes {
public:
    /// Notes each text too long for its field, as it was read and as the field keeps it. Cut identifiers
    /// can make two stands one.
    void noteCut(int row, const Record& record);

    /// Notes the impossible values of a converted record: a negative area, age or rotation, a share outside
    /// 0 to 100 %, a stocking over 10, an imission zone beyond 5. Tells whether there was one; such a record
    /// stays incomplete and unvalued.
    bool noteImpossible(int row, const Record& record);

    /// `dropTooWide`, which notes each number dropped among what did not fit.
    bool dropTooWide(int row, Record& record);

    /// Takes the notes of `later`, which are of later records, after its own.
    void append(ImportNotes&& later);

    /// Follows the records that a selection keeps. Call it before the records marked "*" from `firstNew`
    /// on are dropped.
    void followSelection(const Table& records, int firstNew);

    /// The one message, when anything was noted.
    void tell() const;

    struct Note {
        int row;
        QString field, read, stored;
    };
    const std::vector<Note>& impossible() const { return impossible_; }
    const std::vector<Note>& cut() const { return cut_; }

private:
    std::vector<Note> impossible_, cut_;
};

/// The storey of a forest record as a plan names it: compartment, stand, stand group and storey. Of a
/// `Record`, or of anything else that holds these fields.
template <class R>
std::string storeyOf(const R& record)
{
    return record.x40 + '\t' + record.x41 + '\t' + record.y39 + '\t' + record.x411;
}

/// How many records each storey holds.
using StoreyCounts = std::map<std::string, int>;

/// A clearing ("96") alone in its storey covers all of it, whatever share the plan gives it. One that shares
/// its storey keeps its share, so that the areas of the storey's records add up to the storey's.
void coverLoneClearing(Record& record, bool aloneInStorey);

/// The owner of the first record that isn't marked deleted; empty when there is none.
QString firstOwner(const Table& records);

/// Drops the records from `firstNew` on that the selection marked "*", from a table in memory. Returns the
/// rows of the `damaged` records that stay, as they are afterwards. When none is marked, the table is left as
/// it is.
std::vector<int> dropUnselected(Table& records, int firstNew, const std::vector<int>& damaged);

/// The name of a cadastral area by its code; empty when none has it.
using CadastralNames = std::function<QString(const QString& code)>;

/// By the national list: the first area whose short code is the code, else the first whose full code is.
/// Without the list, none.
CadastralNames cadastralNames(const Workspace& workspace);

} // namespace orvela
