#pragma once

#include "platform/tables/table.h"

#include <memory>

// The language of selection criteria, and nothing more: fields of the source by name (case ignored),
// allt( of a field or of a quoted text ), quoted texts, numbers with a decimal point, the comparisons
// = <> > < >= <=, AND before OR, and brackets. Both sides of a comparison are texts or both numbers.
//
// On texts "=" asks whether the left side begins with the right one and "<>" is its negation; the order
// comparisons take the Windows-1250 codes as far as the right side reaches. A bare field is its stored text,
// blanks included; allt( drops the blanks at both ends.

namespace orvela {

class Criterion {
public:
    /// Reads `text` over these fields. A text that is not a criterion throws a Failure whose message says
    /// what is wrong with it.
    static Criterion parse(const QString& text, const Fields& fields);

    Criterion(Criterion&&) noexcept;
    Criterion& operator=(Criterion&&) noexcept;
    ~Criterion();

    /// For a record of a table with the fields that the criterion was read over.
    bool matches(Row row) const;

    struct Node;

private:
    explicit Criterion(std::unique_ptr<Node> root);
    std::unique_ptr<Node> root_;
};

} // namespace orvela
