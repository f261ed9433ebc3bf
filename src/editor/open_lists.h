#pragma once

#include "platform/tables/cursor.h"
#include "records/code_lists.h"

#include <map>

namespace orvela {

/// The code lists that an editor has needed so far. Each keeps the row on which it was left.
class OpenLists {
public:
    explicit OpenLists(const QString& folder) : folder_(folder) {}

    /// Null when the list's file is missing.
    Cursor* find(const CodeList& list);

private:
    struct Open {
        std::optional<Table> table;
        std::optional<Cursor> cursor;
    };

    QString folder_;
    std::map<std::pair<std::string, std::string>, Open> open_; ///< by file and tag
};

/// Goes to the first row whose field holds the number, or begins with the text. A blank text finds nothing.
bool seekCode(Cursor& list, const QString& field, const Value& code);

} // namespace orvela
