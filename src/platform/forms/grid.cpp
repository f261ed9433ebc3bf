/*
 * Sizes, scrolls and paints the grid, while the cursor alone says which record is current. Widths
 * come in two steps: measure() works out what each column needs from its field, its heading and a
 * sample of rows, and spreadColumns() then fits these widths to the viewport, again after each
 * resize. refresh() first lets the model catch up with the cursor's row count and then scrolls and
 * repaints, because a model index exists only for rows the model knows of. shownCell_ holds the
 * cell last scrolled to, which tells a real move from a mere repaint.
 */
#include "platform/forms/grid.h"

#include "platform/forms/form.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/look.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace orvela {
namespace {

constexpr int widestColumn = 70; ///< characters
constexpr int longText = 14;     ///< from this width on, a column is measured by its content
// Limits the reading when a long table is measured; a wider text further down doesn't widen its
// column.
constexpr int measuredRows = 200;

} // namespace

/// Marks the cursor's record. Qt's own selection isn't used: it would be a second current record.
class Grid::Painter : public QStyledItemDelegate {
public:
    explicit Painter(Grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (index.row() != grid_.cursor_.position())
            return;
        // True for the grid itself and also for cell_, which sits in its viewport, so the mark
        // stays dark while a cell is being typed in.
        const bool focused = grid_.isAncestorOf(grid_.form_.focusWidget());
        // Without editable columns the whole row is marked dark; otherwise only the cell at
        // column_ is, and the rest of the row stays pale.
        const bool marked = focused && (grid_.editableColumns_ == 0 || index.column() == grid_.column_);
        option->backgroundBrush = marked ? colours::forest : colours::paleForest;
        if (marked)
            option->palette.setColor(QPalette::Text, Qt::white);
    }

private:
    const Grid& grid_;
};

Grid::Grid(Form& form, Cursor& cursor, Columns columns)
    : QTableView(&form), form_(form), cursor_(cursor), model_(new GridModel(cursor, this)),
      cell_(new QLineEdit(viewport()))
{
    cell_->hide();
    cell_->setFrame(false);
    cell_->setContextMenuPolicy(Qt::NoContextMenu);
    cell_->setValidator(new EntryValidator(cellEntry_, cell_));
    QPalette typing = cell_->palette();
    typing.setColor(QPalette::Base, colours::entered);
    cell_->setPalette(typing);

    setItemDelegate(new Painter(*this));
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setAttribute(Qt::WA_InputMethodEnabled); // letters typed with a dead key arrive that way
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(lineHeight()); // while there are no rows to resize
    // The header gets its sections from the model, so the model must be set before setColumns()
    // sets their widths.
    setModel(model_);
    setColumns(std::move(columns));
}

void Grid::setColumns(Columns columns)
{
    // Both uses of `columns` come before the move below, which gives its contents away.
    editableColumns_ = static_cast<int>(std::ranges::count_if(columns, &Column::editable));
    setShowGrid(columns.size() > 1);
    model_->setColumns(std::move(columns));
    measure();
    // No real cell matches this, so the next refresh() scrolls to the cursor even if its position
    // and column are the same numbers as before.
    shownCell_ = {-1, -1};
    goToFirstCell();
}

Grid& Grid::sized(int rows, int characters)
{
    shownRows_ = rows;
    leastCharacters_ = characters;
    return *this;
}

Grid& Grid::onMoved(Step step)
{
    moved_ = std::move(step);
    return *this;
}

Grid& Grid::onClicked(Step step)
{
    clicked_ = std::move(step);
    return *this;
}

Grid& Grid::onActivated(Step step)
{
    activated_ = std::move(step);
    return *this;
}

Grid& Grid::onMenu(Step step)
{
    menu_ = std::move(step);
    return *this;
}

Grid& Grid::onBlankClicked(Step step)
{
    blankClicked_ = std::move(step);
    return *this;
}

int Grid::lineHeight() const
{
    return fontMetrics().height() * 3 / 2;
}

void Grid::measure()
{
    const QFontMetrics metrics = fontMetrics();
    horizontalHeader()->setFont(font());                        // headings don't inherit it
    if (verticalHeader()->defaultSectionSize() != lineHeight()) // it resizes every row, one after another
        verticalHeader()->setDefaultSectionSize(lineHeight());
    widths_.clear();
    for (int column = 0; column < model_->columnCount(); ++column) {
        const Entry& entry = model_->entry(column);
        const Column& description = model_->column(column);
        // A grouped field gets room for separators: width 12 counts as 12 + 12 / 6 = 14
        // characters.
        const int characters = entry.field.width + (entry.grouped ? entry.field.width / 6 : 0);
        int width = widthOfCharacters(*this, characters);
        const bool isLong = characters >= longText || characters == 0 || entry.field.type == FieldType::Memo;
        // A width given in the column's description is kept as it is. Otherwise a field of 40
        // characters starts at 14 and grows to the widest text among the first 200 rows; one of 0
        // characters is sized by its content alone. text() reads through the cursor, so this works
        // before the model has followed it. An empty cursor starts the loop at -1 and reads
        // nothing.
        if (isLong && description.width == 0) {
            width = widthOfCharacters(*this, std::min(characters, longText));
            for (int position = std::min(cursor_.count(), measuredRows) - 1; position >= 0; --position)
                width = std::max(width, metrics.horizontalAdvance(model_->text(position, column)));
        }
        const QString heading = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // The upper limit holds for the content only: a heading is given its full width even
        // beyond it.
        width = std::max(std::min(width, widthOfCharacters(*this, widestColumn)),
                         metrics.horizontalAdvance(heading));
        // The header keeps no column narrower than its least section.
        widths_.push_back(
            std::max(width + widthOfCharacters(*this, 1.8), horizontalHeader()->minimumSectionSize()));
    }
    spreadColumns();
    updateGeometry();
}

/// Spare room goes to the widest column if that holds long texts, otherwise to all alike.
void Grid::spreadColumns()
{
    // Without columns there is no widest one, and widths_[widest] would read past the end.
    if (widths_.empty())
        return;
    const int columns = static_cast<int>(widths_.size());
    const int spare = viewport()->width() - std::accumulate(widths_.begin(), widths_.end(), 0);
    const auto widest = static_cast<int>(std::ranges::max_element(widths_) - widths_.begin());
    const int longWidth = widthOfCharacters(*this, 2 * longText);
    // Missing room is taken from the widest column too, but only while it keeps 28 characters.
    // Otherwise no column shrinks, and the grid scrolls sideways.
    const bool toWidest =
        !model_->entry(widest).isNumber() && widths_[widest] + std::min(spare, 0) >= longWidth;

    int sharing = 0;
    for (int column = 0; column < columns; ++column)
        sharing += !model_->column(column).keepsWidth;
    // Avoids a division by zero when every column keeps its width.
    sharing = std::max(sharing, 1);
    for (int column = 0; column < columns; ++column) {
        // With needs of 100, 300 and 50 in a viewport of 602, spare is 152. If it goes to the
        // widest, that column becomes 452, even if it is marked to keep its width. If it is shared
        // by all three, each gets 50 and the widest also the remaining 2.
        int share = column == widest ? spare : 0;
        if (!toWidest && model_->column(column).keepsWidth)
            share = 0;
        else if (!toWidest)
            share = std::max(spare, 0) / sharing + (column == widest ? std::max(spare, 0) % sharing : 0);
        setColumnWidth(column, widths_[column] + share);
    }
}

void Grid::refresh()
{
    // A hidden grid may fall behind the cursor; showEvent() catches up.
    if (!isVisible())
        return;
    model_->followCursor();
    // Scrolling on every refresh would pull the view back to the cursor after the user has
    // scrolled away from it.
    if (shownCell_ != std::pair(cursor_.position(), column_))
        showCurrent();
    // The model announces only added and removed rows, so changed values and a moved mark appear
    // through this repaint.
    viewport()->update();
}

void Grid::showCurrent()
{
    shownCell_ = {cursor_.position(), column_};
    if (!cursor_.current())
        return;
    updateGeometries(); // the scroll bars may not know of new rows yet
    const int scrolled = horizontalScrollBar()->value();
    scrollTo(model_->index(cursor_.position(), column_));
    // Here the whole row is marked, so a move to another record keeps the sideways scrolling that
    // scrollTo() may have changed.
    if (editableColumns_ == 0)
        horizontalScrollBar()->setValue(scrolled);
}

QSize Grid::sizeHint() const
{
    // The sum starts with the scroll bar's width, so that the bar takes no room from the columns.
    const int content =
        std::accumulate(widths_.begin(), widths_.end(), verticalScrollBar()->sizeHint().width());
    const int headings = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    const int height = headings + shownRows_ * verticalHeader()->defaultSectionSize();
    return QSize(std::max(content, widthOfCharacters(*this, leastCharacters_)), height) +
           2 * QSize(frameWidth(), frameWidth());
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    spreadColumns();
    // While the model lags behind, the cursor's position may lie outside its rows; the next
    // refresh() puts that right.
    if (model_->rowCount() == cursor_.count())
        showCurrent();
}

void Grid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    model_->followCursor();
    showCurrent();
}

void Grid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // Measuring reads table values, which can throw, and no exception may pass through Qt's event
    // handling.
    if (event->type() == QEvent::FontChange)
        form_.guarded([this] { measure(); });
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The line edit isn't part of the painted cells and has to be laid over its cell again.
    if (isEditing())
        cell_->setGeometry(visualRect(model_->index(cursor_.position(), column_)));
}

// Painter chooses its colour by the focus, so gaining or losing it needs a repaint.
void Grid::focusInEvent(QFocusEvent*)
{
    viewport()->update();
}

void Grid::focusOutEvent(QFocusEvent*)
{
    viewport()->update();
}

} // namespace orvela
