#pragma once

#include "platform/tables/expression.h"

namespace orvela {

/// A text with formulas in braces, such as "Parcela {parcela}[/{podlomeni}]". What stands in square brackets
/// is left out when a value in it is blank or 0. "{cena:2}" writes a number with two decimals and grouped.
class Phrase {
public:
    /// A faulty text throws a Failure.
    Phrase(const QString& text, const Table& table, const Expression::Names& names);

    bool isEmpty() const { return sections_.empty(); }

    /// On one line, without blanks around it.
    QString operator()(Row row) const;

    /// The fields whose bytes decide the text, if nothing else does.
    const std::optional<std::vector<int>>& sources() const { return sources_; }

private:
    struct Piece {
        QString literal;
        std::function<Value(Row)> formula;
        std::optional<int> decimals;
        int textField = -1; ///< a character field on its own, which is read straight from the record
    };
    struct Section {
        std::vector<Piece> pieces;
        bool optional = false;
    };

    /// The text of the last record, which the next one often shares. Copies of the phrase share it.
    struct Memory {
        std::vector<std::pair<int, int>> columns; ///< the offsets and sizes of the sources
        std::string bytes;                        ///< theirs in that record
        std::string next;                         ///< room for those of the next
        QString text;
        const Table* table = nullptr; ///< of that record
    };

    QString composed(Row row) const;

    std::vector<Section> sections_;
    std::optional<std::vector<int>> sources_;
    std::shared_ptr<Memory> memory_; ///< null where the sources are unknown
};

} // namespace orvela
