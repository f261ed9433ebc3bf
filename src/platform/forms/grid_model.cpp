/*
 * Shows the cursor's records to Qt as rows, with columns that are either table fields or values
 * computed by a function. Values are read through the cursor at every call; the model itself keeps
 * only the resolved columns and the row count last told to Qt. followCursor() therefore has to run
 * after records come or go, before an index to a new row is used.
 */
#include "platform/forms/grid_model.h"

namespace orvela {

Columns allColumns(const Table& table)
{
    Columns columns;
    for (const Field& field : table.fields())
        columns.push_back({field.name});
    return columns;
}

GridModel::Source GridModel::sourceOf(Column column) const
{
    const Table& table = cursor_.table();
    Source source{.entry = {.upper = column.upper, .sign = true, .grouped = column.grouped}};
    Field& field = source.entry.field;
    if (column.value) {
        // A computed column has no field to tell its type, so the first record's value decides.
        // With an empty table it counts as text until the columns are set again.
        const bool isNumber = table.count() > 0 && std::holds_alternative<double>(column.value(table[0]));
        field = {{}, isNumber ? FieldType::Numeric : FieldType::Character, column.width, column.decimals};
    } else {
        source.field = table.fieldIndex(column.field);
        field = table.fields()[source.field];
        if (column.width > 0)
            field.width = column.width;
    }
    // Moved last, because the lines above still read it.
    source.description = std::move(column);
    return source;
}

void GridModel::setColumns(Columns columns)
{
    // Resolved before the reset begins: if a column throws, the old ones stay and Qt isn't left in
    // a half-done reset.
    std::vector<Source> sources;
    for (Column& column : columns)
        sources.push_back(sourceOf(std::move(column)));

    beginResetModel();
    columns_ = std::move(sources);
    rows_ = cursor_.count();
    endResetModel();
}

void GridModel::followCursor()
{
    // Only the count matters, so changes are reported at the end wherever they happened: from 10
    // to 12 rows inserts 10 and 11, from 10 to 7 removes 7 to 9.
    const int rows = cursor_.count();
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

// The position must be within the cursor; it isn't checked here.
Value GridModel::value(int position, int column) const
{
    const Source& source = columns_[column];
    const Row row = cursor_.table()[cursor_.rows()[position]];
    return source.field < 0 ? source.description.value(row) : row.value(source.field);
}

QString GridModel::text(int position, int column) const
{
    const Value shown = value(position, column);
    if (columns_[column].description.blankWhenZero && shown == Value(0.0))
        return {};
    return entry(column).shown(shown);
}

bool GridModel::isEditable(int position, int column) const
{
    const Source& source = columns_[column];
    const auto& editableIn = source.description.editableIn;
    const bool typable = source.entry.isNumber() || source.entry.field.type == FieldType::Character;
    // The position is tested before rows() is read, so callers may ask beyond the last record.
    // Computed columns have no field to store into and are never editable.
    return source.description.editable && source.field >= 0 && typable && position < cursor_.count() &&
           (!editableIn || editableIn(cursor_.table()[cursor_.rows()[position]]));
}

QVariant GridModel::alignment(int column) const
{
    return int(Qt::AlignVCenter | (entry(column).isNumber() ? Qt::AlignRight : Qt::AlignLeft));
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // Needs no record, so it is answered before the row is checked.
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column());
    // A message box can make Qt paint between a change of the table and the refresh that follows it.
    if (role != Qt::DisplayRole || index.row() >= cursor_.count() ||
        cursor_.rows()[index.row()] >= cursor_.table().count())
        return {};
    try {
        return text(index.row(), index.column()).replace('\r', "").replace('\n', ' ');
    } catch (const Failure& failure) {
        return failure.message(); // no exception may pass through Qt's painting
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return alignment(section);
    if (role != Qt::DisplayRole)
        return {};
    return column(section).heading.isEmpty() ? column(section).field : column(section).heading;
}

} // namespace orvela
