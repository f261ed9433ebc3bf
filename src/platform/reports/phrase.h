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

private:
    struct Piece {
        QString literal;
        std::function<Value(Row)> formula;
        std::optional<int> decimals;
    };
    struct Section {
        std::vector<Piece> pieces;
        bool optional = false;
    };

    std::vector<Section> sections_;
};

} // namespace orvela
