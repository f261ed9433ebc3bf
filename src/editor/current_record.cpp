/*
 * Keeps the current record, the list it belongs to and a running count of the records that pass
 * counted_. A change that takes a record out of the list leaves the cursor where it is and notes
 * the row in stray_, until follow or list settles the position.
 */
#include "editor/current_record.h"

#include <utility>

namespace orvela {

CurrentRecord::CurrentRecord(Table& table, Filter counted, CountsDeleted deleted)
    : cursor_(table), counted_(std::move(counted)), countsDeleted_(deleted == CountsDeleted::Yes)
{
    if (countsDeleted_) {
        for (int row = 0; row < table.count(); ++row)
            count_ += counted_(table[row]);
    } else {
        for (const int row : cursor_.rows())
            count_ += counted_(table[row]);
    }
}

void CurrentRecord::list(const QString& tag, Filter filter)
{
    // Taken before the cursor is replaced, so that the new list can return to the same record.
    const auto before = cursor_.current();
    filter_ = std::move(filter);
    cursor_ = Cursor(cursor_.table(), tag, filter_);
    stray_.reset();
    if (before)
        cursor_.goToRow(before->index());
    load();
}

void CurrentRecord::follow()
{
    // The exchange empties stray_, so the row is placed only once.
    if (stray_)
        cursor_.place(*std::exchange(stray_, std::nullopt));
    load();
}

void CurrentRecord::remove()
{
    if (isEditable())
        write([this](int row) { cursor_.table().setDeleted(row, true); });
}

bool CurrentRecord::isEditable() const
{
    const auto row = cursor_.current();
    return row && !row->isDeleted();
}

void CurrentRecord::write(const std::function<void(int row)>& change)
{
    // There must be a current record; remove makes sure of it through isEditable.
    const Row row = *cursor_.current();
    // Taken before the change: a record that stops counting gives 0 - 1 and lowers count_ by one.
    const bool counted = counts(row);
    change(row.index());
    count_ += counts(row) - counted;

    if (row.isDeleted() || (filter_ && !filter_(row)))
        stray_ = row.index();
    else
        cursor_.place(row.index());
}

void CurrentRecord::append(const std::function<void(int row)>& fill)
{
    follow(); // a stray row could mislead the search for the new record's place
    count_ += counts(cursor_.table()[cursor_.append(fill)]);
    load();
}

} // namespace orvela
