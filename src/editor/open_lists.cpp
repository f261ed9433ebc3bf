/*
 * Opens code lists when they are first asked for, and seeks codes in them. A table is read once
 * for each pair of file and tag; a missing file leaves its entry without a cursor, so the next
 * call tries again.
 */
#include "editor/open_lists.h"

namespace orvela {

Cursor* OpenLists::find(const CodeList& list)
{
    Open& open = open_[{list.file, list.tag}];
    if (!open.cursor) {
        open.table = Table::readIfPresent(folder_ + list.file);
        if (!open.table)
            return nullptr;
        // Map entries stay in place, so this cursor's address holds while other lists are added.
        open.cursor.emplace(*open.table, list.tag);
    }
    return &*open.cursor;
}

bool seekCode(Cursor& list, const QString& field, const Value& code)
{
    const int index = list.table().fieldIndex(field);
    const auto* text = std::get_if<QString>(&code);
    const QString beginning = text ? text->trimmed() : QString();
    if (text && beginning.isEmpty())
        return false;

    // The text "12" stops at "123" if that row is listed before "12".
    const auto found = std::ranges::find_if(list.rows(), [&](int row) {
        const Row candidate = list.table()[row];
        return text ? candidate.text(index).trimmed().startsWith(beginning) : candidate.value(index) == code;
    });
    return found != list.rows().end() && list.goToRow(*found);
}

} // namespace orvela
