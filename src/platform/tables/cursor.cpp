/*
 * Keeps a list of table row numbers, sorted and filtered by an Order, and a position in it.
 * setOrder, setFilter and reload build the list anew, while edits go to the table first and then
 * through place, which moves the one row concerned. position_ is an index into rows_, and when it
 * equals count() there is no current record.
 */
#include "platform/tables/cursor.h"

#include "platform/tables/order.h"

#include <algorithm>

namespace orvela {

Cursor::Cursor(Table& table, const QString& tag, Filter filter) : table_(&table), filter_(std::move(filter))
{
    setOrder(tag);
}

Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

void Cursor::setOrder(const QString& tag)
{
    tag_ = table_->findTag(tag).value_or(Tag());
    reload();
}

void Cursor::setFilter(Filter filter)
{
    filter_ = std::move(filter);
    reload();
}

void Cursor::reload()
{
    // Taken before the list is replaced, as position_ means nothing in the new one.
    const std::optional<Row> before = current();
    order_ = std::make_unique<Order>(*table_, tag_, filter_);
    rows_ = order_->rows();
    position_ = 0;
    if (before)
        goToRow(before->index());
}

std::optional<Row> Cursor::current() const
{
    return position_ < count() ? std::optional((*table_)[rows_[position_]]) : std::nullopt;
}

void Cursor::moveTo(int position)
{
    // In an empty list count() - 1 is -1 and the outer max gives 0, which equals count().
    position_ = std::max(0, std::min(position, count() - 1));
}

std::optional<int> Cursor::positionOf(int row) const
{
    if (position_ < count() && rows_[position_] == row)
        return position_;
    const auto found = std::ranges::find(rows_, row);
    return found == rows_.end() ? std::nullopt : std::optional(static_cast<int>(found - rows_.begin()));
}

bool Cursor::goToRow(int row)
{
    const auto found = positionOf(row);
    position_ = found.value_or(position_);
    return found.has_value();
}

void Cursor::place(int row)
{
    const auto isBefore = [&](int first, int second) { return order_->isBefore(first, second); };
    const bool isListed = order_->lists(row);
    // An empty list doesn't count as past the end, so the first row put into it becomes current.
    const bool wasPastEnd = count() > 0 && position_ == count();
    const std::optional<int> from = positionOf(row);
    const bool wasCurrent = from == position_;

    if (from) {
        const bool fitsNeighbours = isListed && (*from == 0 || isBefore(rows_[*from - 1], row)) &&
                                    (*from == count() - 1 || isBefore(row, rows_[*from + 1]));
        if (fitsNeighbours)
            return;
        rows_.erase(rows_.begin() + *from);
        position_ -= *from < position_;
    }
    if (isListed) {
        // The binary search needs a sorted list, so the row was taken out above before its new
        // place is sought.
        const auto to = static_cast<int>(std::ranges::lower_bound(rows_, row, isBefore) - rows_.begin());
        rows_.insert(rows_.begin() + to, row);
        // A row put in at or before the current one shifts it: from position 2, a row inserted at
        // 1 makes it 3.
        position_ = wasCurrent ? to : position_ + (to <= position_);
    }
    if (!wasPastEnd)
        moveTo(position_);
}

void Cursor::set(const QString& field, const Value& value)
{
    if (const auto row = current()) {
        table_->set(row->index(), field, value);
        place(row->index());
    }
}

void Cursor::remove()
{
    if (const auto row = current()) {
        table_->setDeleted(row->index(), true);
        place(row->index());
    }
}

int Cursor::append(const std::function<void(int row)>& fill)
{
    const int row = table_->count();
    table_->editRecord([&] {
        table_->append();
        if (fill)
            fill(row);
    });
    place(row);
    goToRow(row);
    return row;
}

} // namespace orvela
