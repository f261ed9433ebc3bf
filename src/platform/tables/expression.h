#pragma once

#include "platform/tables/table.h"

#include <QStringList>

namespace orvela {

/// A small closed language for tag keys, conditions and computed columns. It only ever reads.
///
/// It has fields, texts, numbers, .T. and .F., brackets, + - * /, the comparisons = == <> < <= > >=, and
/// .AND. .OR. .NOT. with or without their dots. Of texts, = asks whether the left begins with the right, and
/// == whether they are the same. The functions are listed in expression_functions.cpp.
class Expression {
public:
    /// What a name that is no field of the table stands for: a caller's variable or a looked-up value.
    struct Name {
        FieldType type;
        std::function<Value(Row)> value;
        /// The fields whose bytes decide the value, when nothing else does; none for a constant.
        std::optional<std::vector<int>> sources;
    };
    using Names = std::function<std::optional<Name>(const QString& name)>;

    /// Parses and checks the types against the table's fields; a faulty text throws a Failure.
    Expression(const QString& text, const Table& table, const Names& names = {});

    FieldType type() const;

    /// Character fields keep their full width here, so that joined keys line up. Division by 0 gives 0.
    Value operator()(Row row) const;

    /// The indexes of the fields that it reads.
    const std::vector<int>& fields() const { return fields_; }

    /// Those of the fields and of the names that it uses, if all the names tell theirs.
    const std::optional<std::vector<int>>& sources() const { return root_.sources; }

private:
    std::vector<int> fields_;
    Name root_;
};

/// The sources of all of them, if each has them.
std::optional<std::vector<int>> sourcesOf(const std::vector<const std::optional<std::vector<int>>*>& parts);

/// A condition such as "dr_p = 10" as a filter. An empty text takes every record.
Filter filterOf(const QString& condition, const Table& table, const Expression::Names& names = {});

/// The terms of a key: its parts between the "+" that stand outside brackets.
QStringList termsOf(const QString& key);

} // namespace orvela
