#pragma once

#include "platform/reports/phrase.h"
#include "platform/reports/report_layout.h"

namespace orvela {

/// A layout whose formulas and phrases have been checked against one table and the caller's names.
struct BoundLayout {
    struct Group {
        Phrase key, heading, total;
        QStringList without; ///< the columns, by their headings as written, whose sums its totals leave blank
    };
    struct Column {
        Phrase headingPhrase;
        QString heading; ///< as printed: the phrase on the first record, which the report sets
        QString unit;
        Phrase text;
        std::optional<Expression> number;
        Filter when; ///< empty for a column that every record has
        int decimals = 0;
        bool sum = false;
        QString written; ///< the heading as the layout writes it

        bool appliesTo(Row row) const { return !when || when(row); }
        double numberOf(Row row) const { return std::get<double>((*number)(row)); }
        QString shown(Row row) const;
    };
    struct Fact {
        QString label;
        Phrase text;
        Filter when; ///< of the first record; empty for a fact that is always given
    };
    struct Note {
        Phrase text;
        Filter when;
    };

    Phrase title, subtitle, running, footer;
    Filter incomplete;
    std::vector<Fact> facts;
    std::vector<Group> groups;
    std::vector<Column> columns; ///< with `incomplete`, the first one holds the mark
    std::vector<Note> notes;
};

/// Stands before the line of an incomplete record.
constexpr QStringView incompleteMark = u"!";

/// A faulty formula throws a FileFailure that names the layout.
BoundLayout bindLayout(const ReportLayout& layout, const Table& table, const Expression::Names& names);

} // namespace orvela
