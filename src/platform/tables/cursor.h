#pragma once

#include "platform/tables/table.h"

namespace orvela {

class Order;

/// A way through a table: an order, a filter and a current record. Records marked deleted are hidden.
/// Lists and forms that share a cursor show the same record. Moving and editing never sort the table anew.
class Cursor {
public:
    /// Starts at the first record. Tag and filter are those of `orderedRows`.
    explicit Cursor(Table& table, const QString& tag = {}, Filter filter = {});
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    ~Cursor();

    Table& table() const { return *table_; }
    const Rows& rows() const { return rows_; }
    int count() const { return static_cast<int>(rows_.size()); }

    // The current record stays if it is still listed; otherwise the first one becomes current.
    void setOrder(const QString& tag);
    void setFilter(Filter filter);
    void reload(); ///< after the table was changed at large, as by a pack

    /// None when no record is listed, or after `goPastEnd`.
    std::optional<Row> current() const;

    /// Where the current record stands in `rows`; `count()` when there is none.
    int position() const { return position_; }

    /// Stops at the first and the last record.
    void moveTo(int position);
    void first() { moveTo(0); }
    void last() { moveTo(count() - 1); }
    void next() { moveTo(position_ + 1); }
    void previous() { moveTo(position_ - 1); }
    void goPastEnd() { position_ = count(); }

    /// Makes a row of the table current. False, and no move, when it isn't listed.
    bool goToRow(int row);

    /// Puts a row that was changed, appended or marked deleted where it now belongs, or takes it off the
    /// list. The current record stays current; if it left the list, the next one, or else the last, takes its
    /// place.
    void place(int row);

    // These change the table and keep the list in step. Without a current record, two of them do nothing.
    void set(const QString& field, const Value& value);
    void remove(); ///< marks the current record deleted
    /// Appends a record that `fill` completes, as one write, and makes it current if it is listed.
    int append(const std::function<void(int row)>& fill = {});

private:
    std::optional<int> positionOf(int row) const;

    Table* table_;
    Rows rows_;
    int position_ = 0;
    Tag tag_;
    Filter filter_;
    std::unique_ptr<Order> order_;
};

} // namespace orvela
