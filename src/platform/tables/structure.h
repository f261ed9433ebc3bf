#pragma once

#include <QDate>
#include <QString>

#include <variant>
#include <vector>

namespace orvela {

enum class FieldType : char { Character = 'C', Numeric = 'N', Logical = 'L', Date = 'D', Memo = 'M' };

struct Field {
    QString name; ///< lower case in memory, upper case in the file; at most 10 characters
    FieldType type = FieldType::Character;
    int width = 1; ///< sign and decimal point included
    int decimals = 0;

    bool operator==(const Field&) const = default;
};

/// A named order of a table. Key and condition are expressions (expression.h).
struct Tag {
    QString name; ///< matched without regard to case
    QString key;
    QString condition; ///< empty takes every record

    bool operator==(const Tag&) const = default;
};

enum class TableFormat {
    Windows, ///< Windows-1250, memos in an .fpt file
    MsDos,   ///< dBASE III PLUS: CP852, memos in a .dbt file, no index
};

using Fields = std::vector<Field>;
using Tags = std::vector<Tag>;

/// What a field or an expression holds. Character and memo fields are texts, without trailing blanks.
using Value = std::variant<QString, double, bool, QDate>;

/// Row numbers of a table, counted from 0, in the order of some use.
using Rows = std::vector<int>;

} // namespace orvela
