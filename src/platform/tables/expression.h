#pragma once

#include "platform/tables/table.h"

namespace orvela {

/// A small closed language for tag keys, conditions and computed columns: fields, texts, numbers, .T. and
/// .F.,
/// + - * /, comparisons, .AND. .OR. .NOT., brackets and a fixed list of functions. It only ever reads.
class Expression {
public:
    /// What a name that is no field of the table stands for: a caller's variable or a looked-up value.
    struct Name {
        FieldType type;
        std::function<Value(Row)> value;
    };
    using Names = std::function<std::optional<Name>(const QString& name)>;

    /// Parses and checks the types against the table's fields; a faulty text throws a Failure.
    Expression(const QString& text, const Table& table, const Names& names = {});

    FieldType type() const;

    /// Character fields keep their full width here, so that joined keys line up. Division by 0 gives 0.
    Value operator()(Row row) const;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
};

/// A condition such as "dr_p = 10" as a filter. An empty text takes every record.
Filter filterOf(const QString& condition, const Table& table, const Expression::Names& names = {});

} // namespace orvela
