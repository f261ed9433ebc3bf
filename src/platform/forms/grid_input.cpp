/*
 * Turns keys, clicks and composed text into moves of the cursor and edits of cells. Moves go
 * through goTo(), which first has leave() store the open cell; if the value is refused, the cell
 * stays open and nothing moves. run() ends these paths by calling the caller's step and refreshing
 * the form. An open cell is simply one whose line edit isn't hidden, so openCell() and closeCell()
 * are what switch between moving and typing.
 */
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/notices.h"
#include "platform/forms/text_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace orvela {
namespace {

/// Thrown through the table's record edit, which then takes the edit back.
struct Refusal : std::exception {};

/// A longer pause begins a new word to seek.
constexpr int seekingPause = 1500; // ms

// Ctrl or Alt alone makes a command, both together a character. Enter, Tab and Esc carry control
// characters as their text, which isPrint() turns down.
bool isPrintable(const QKeyEvent& key)
{
    // Ctrl and Alt together are AltGr on Windows.
    const bool command =
        bool(key.modifiers() & Qt::ControlModifier) != bool(key.modifiers() & Qt::AltModifier);
    return !command && !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

void Grid::run(const Step& step)
{
    // An empty step is allowed and means just a refresh.
    if (step)
        step();
    if (form_.isVisible())
        form_.refresh();
}

void Grid::goTo(int position, int column)
{
    // Storing a cell can move its record in the order, so the target is remembered as a record.
    const int last = cursor_.count() - 1;
    // Positions outside the range end at the nearest record: with 10 records, Down on position 9
    // asks for 10 and gets 9. An empty cursor gives -1.
    const int row = last < 0 ? -1 : cursor_.rows()[std::clamp(position, 0, last)];
    if (!leave() || row < 0)
        return run({});
    // Read after leave(), which may itself place the cursor. A move within the same record changes
    // the column but doesn't count as `moved_`.
    const auto before = cursor_.current();
    cursor_.goToRow(row);
    column_ = std::clamp(column, 0, model_->columnCount() - 1);
    run(before && before->index() == row ? Step() : moved_);
}

void Grid::goToFirstCell(int from)
{
    column_ = from;
    // Running backwards leaves the lowest match: with columns 1 and 3 editable, `from` 0 ends at 1
    // and `from` 2 at 3. Without a match column_ stays at `from`.
    for (int column = model_->columnCount() - 1; column >= from; --column) {
        if (model_->column(column).editable)
            column_ = column;
    }
}

void Grid::goToNextCell(bool forward)
{
    if (!leave())
        return run({});
    // This row and the next are enough: every row has some editable cell, or none has.
    const int columns = model_->columnCount();
    const int step = forward ? 1 : -1;
    // Cells are numbered row by row: with 4 columns, position 2 and column 3 make 11, and the next
    // cell, 12, is position 3 and column 0. The position is read after leave(), since storing may
    // have moved the record. Past the last record isEditable() says no, so the search ends without
    // a move.
    const qint64 here = qint64(cursor_.position()) * columns + column_;
    for (qint64 cell = here + step; std::abs(cell - here) <= 2 * columns && cell >= 0; cell += step) {
        if (model_->isEditable(int(cell / columns), int(cell % columns)))
            return goTo(int(cell / columns), int(cell % columns));
    }
    run({});
}

// Form asks this before Qt delivers the key. False hands it back: Form then tries its own meaning,
// such as Tab to the next control, and otherwise lets the focused widget have it.
bool Grid::handleKey(const QKeyEvent& key)
{
    const bool walksCells = editableColumns_ > 0 && !activated_;
    if (isEnter(key) || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        // Enter and Tab go forward; Backtab, or Shift with either, goes back.
        if (walksCells)
            goToNextCell(key.key() != Qt::Key_Backtab && !(key.modifiers() & Qt::ShiftModifier));
        else if (!isEnter(key) || !activated_)
            return false;
        else if (isEditing())
            goTo(cursor_.position(), column_);
        else if (cursor_.current())
            run(activated_);
        return true;
    }
    if (handleMoveKey(key))
        return true;
    if (isEditing()) {
        if (key.key() == Qt::Key_Escape)
            closeCell();
        // Other keys go on to the line edit, which has the focus.
        return key.key() == Qt::Key_Escape;
    }

    if (key.key() == Qt::Key_Menu) {
        run(menu_);
    } else if (key.key() == Qt::Key_F2) {
        openCell();
    } else if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
        openCell();
        // openCell() has selected the whole text, so this empties the cell; the table keeps its
        // value until leave().
        cell_->del();
    } else if (isPrintable(key)) {
        type(key.text());
    } else {
        return false;
    }
    return true;
}

bool Grid::handleMoveKey(const QKeyEvent& key)
{
    const int position = cursor_.position();
    // One row less than fits, so that a row of the old page stays in view: a height of 300 with
    // rows of 24 gives 12 - 1 = 11. The minimum of 1 keeps the keys working in a very low grid.
    const int page = std::max(viewport()->height() / verticalHeader()->defaultSectionSize() - 1, 1);
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        goTo(position + (key.key() == Qt::Key_Down ? 1 : -1), column_);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        goTo(position + (key.key() == Qt::Key_PageDown ? page : -page), column_);
        return true;
    }
    if (isEditing() && !replacing_)
        return false; // the other keys move within the text

    const int side = key.key() == Qt::Key_Right ? 1 : -1;
    switch (key.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
        goToEdge(key);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // goTo() stops at the outer columns, so the arrows don't wrap into another record.
        if (editableColumns_ > 0)
            goTo(position, column_ + side);
        else
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + side * viewport()->width() / 4);
        return true;
    default:
        return false;
    }
}

void Grid::goToEdge(const QKeyEvent& key)
{
    const bool toEnd = key.key() == Qt::Key_End;
    const bool withControl = key.modifiers() & Qt::ControlModifier;
    // With a single editable column Home and End have nothing to do within the row, so they go to
    // the first and last record.
    if (editableColumns_ > 1 && !withControl)
        goTo(cursor_.position(), toEnd ? model_->columnCount() - 1 : 0);
    else if (withControl && !toEnd)
        showMemo();
    else
        goTo(toEnd ? cursor_.count() - 1 : 0, column_);
}

void Grid::type(const QString& text)
{
    if (editableColumns_ == 0)
        return seek(text);
    openCell();
    if (!isEditing())
        return;
    // Set after openCell(), which clears it.
    replacing_ = true;
    // A key that the cell doesn't take must not wipe its value.
    QString typed = text;
    int end = static_cast<int>(typed.size());
    // The key is judged as if it were the whole new value. The text inserted is `typed`, as the
    // validator may have altered it, and it replaces the selected old value.
    if (cell_->validator()->validate(typed, end) == QValidator::Acceptable)
        cell_->insert(typed);
    else
        closeCell();
}

void Grid::seek(const QString& typed)
{
    if (!sinceSought_.isValid() || sinceSought_.hasExpired(seekingPause))
        sought_.clear();
    sinceSought_.start();
    // "b" and then "e" within the pause seek "be"; after a longer pause "e" is sought alone.
    // Without a match the cursor stays, and the letters still count for the next key.
    sought_ += typed;
    const auto busy = busyWith(Work::Sorting, cursor_.count());
    for (int position = 0; position < cursor_.count(); ++position) {
        if (model_->text(position, 0).trimmed().startsWith(sought_, Qt::CaseInsensitive))
            return goTo(position, column_);
    }
}

/// Opens the current record's memo in full; in a grid without one, Ctrl+Home is just Home.
void Grid::showMemo()
{
    for (int column = 0; column < model_->columnCount() && cursor_.current(); ++column) {
        if (model_->entry(column).field.type == FieldType::Memo) {
            return showText(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                            model_->text(cursor_.position(), column), {8, 70, font()}, Wrapping::AtEdge);
        }
    }
    goTo(0, column_);
}

bool Grid::isEditing() const
{
    return !cell_->isHidden();
}

void Grid::openCell()
{
    const int position = cursor_.position();
    if (!model_->isEditable(position, column_))
        return;
    // Scrolls the cell into view first, because visualRect() below depends on the scroll position.
    showCurrent();
    replacing_ = false;
    cellEntry_ = model_->entry(column_);
    cell_->setAlignment(Qt::AlignVCenter | (cellEntry_.isNumber() ? Qt::AlignRight : Qt::AlignLeft));
    cell_->setText(cellEntry_.forTyping(model_->value(position, column_)));
    cell_->setGeometry(visualRect(model_->index(position, column_)));
    cell_->show();
    cell_->setFocus();
    cell_->selectAll();
}

void Grid::closeCell()
{
    // Hiding the widget with the focus would make Qt pass it on to the next stop, so the grid
    // takes it first.
    setFocus();
    cell_->hide();
}

// Stores the open cell and tells whether it may be left. Exceptions other than Refusal go on to
// the caller, with the cell still open and its text kept.
bool Grid::leave()
{
    if (!isEditing())
        return true;
    Table& table = cursor_.table();
    // Remembered as a row, since the new value may change the record's position in the order.
    const int row = cursor_.rows()[cursor_.position()];
    const Column& column = model_->column(column_);
    Verdict verdict;
    try {
        table.editRecord([&] {
            table.set(row, column.field, cellEntry_.parsed(cell_->text()));
            // The check runs after set(), so it can read the new value in the table.
            if (column.check)
                verdict = column.check(row);
            if (!verdict.accepted)
                throw Refusal();
        });
        closeCell();
        cursor_.place(row);
    } catch (const Refusal&) {
        cell_->selectAll();
    }
    // Announced only once the record edit is over, whether it was kept or taken back.
    return verdict.announce();
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    const bool right = event->button() == Qt::RightButton;
    form_.guarded([&] {
        if (cell.isValid())
            goTo(cell.row(), cell.column());
        else
            leave();
        // A cell still open here was refused, so the click has no further effect.
        if (!isEditing())
            run(right ? menu_ : cell.isValid() ? clicked_ : blankClicked_);
    });
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click has already made this record current. If that click was refused, the old
    // cell is still open and the double-click is ignored.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() && !isEditing())
        form_.guarded([this] { activated_ ? run(activated_) : openCell(); });
}

void Grid::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed is ignored; only the finished characters count as typed.
    if (!event->commitString().isEmpty())
        form_.guarded([&] { type(event->commitString()); });
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return QWidget::inputMethodQuery(query);
}

} // namespace orvela
