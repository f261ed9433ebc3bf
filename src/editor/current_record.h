#pragma once

#include "platform/tables/cursor.h"

namespace orvela {

/// Whether an editor's count takes the records marked deleted too.
enum class CountsDeleted { No, Yes };

/// An editor's place in its table, whatever the type of its records.
///
/// The current record stays current, and listed, even when it is marked deleted or a change takes it out of
/// the filter; it leaves the list at the next move. So nothing changes under the user's hands.
class CurrentRecord {
public:
    /// `counted` says which records `count` counts, and `deleted` whether those marked deleted among them.
    CurrentRecord(Table& table, Filter counted, CountsDeleted deleted = CountsDeleted::No);
    virtual ~CurrentRecord() = default;

    Cursor& cursor() { return cursor_; }

    /// Lists the table anew. The current record stays if it is still listed; otherwise the first is taken.
    void list(const QString& tag, Filter filter);

    /// To be called whenever the cursor has been moved.
    void follow();

    /// Marks the record deleted.
    void remove();

    /// Whether there is a current record that is not marked deleted.
    bool isEditable() const;

    /// How many records pass `counted`: those not marked deleted, or all. It is kept, not taken anew.
    int count() const { return count_; }
    bool countsDeleted() const { return countsDeleted_; }

    /// Takes the record as the table holds it, dropping whatever has not been accepted.
    virtual void load() = 0;

    /// What a click in the quick grid does to the record.
    virtual void show() = 0;

    /// What a record command, or entering a page, does to the record.
    virtual void revalue() = 0;

    /// What "Přepočti" does to the record; by default what the other commands do.
    virtual void recompute() { revalue(); }

protected:
    /// Lets `change` write the current row.
    void write(const std::function<void(int row)>& change);

    /// Appends a record that `fill` completes, and makes it current if it is listed.
    void append(const std::function<void(int row)>& fill);

private:
    bool counts(Row row) const { return (countsDeleted_ || !row.isDeleted()) && counted_(row); }

    Cursor cursor_;
    Filter filter_;
    Filter counted_;
    bool countsDeleted_;
    int count_ = 0;
    std::optional<int> stray_; ///< the row that is listed only until the next move
};

} // namespace orvela
