#pragma once

#include "platform/forms/column.h"
#include "platform/forms/entry.h"
#include "platform/tables/cursor.h"

#include <QAbstractTableModel>

namespace orvela {

/// The rows of a cursor as texts. It holds no copy of them, so a table of any size opens at once.
class GridModel : public QAbstractTableModel {
public:
    GridModel(Cursor& cursor, QObject* parent) : QAbstractTableModel(parent), cursor_(cursor) {}

    void setColumns(Columns columns);

    /// Catches up with the number of the cursor's rows, without the cost of a reset.
    void followCursor();

    const Column& column(int column) const { return columns_[column].description; }
    const Entry& entry(int column) const { return columns_[column].entry; }
    Value value(int position, int column) const;
    QString text(int position, int column) const;
    bool isEditable(int position, int column) const;

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Source {
        Column description;
        Entry entry;
        int field = -1;
    };

    Source sourceOf(Column column) const;
    QVariant alignment(int column) const;

    Cursor& cursor_;
    std::vector<Source> columns_;
    int rows_ = 0;
};

} // namespace orvela
