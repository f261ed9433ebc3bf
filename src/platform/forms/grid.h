#pragma once

#include "platform/forms/column.h"
#include "platform/forms/control.h"
#include "platform/forms/entry.h"
#include "platform/tables/cursor.h"

#include <QElapsedTimer>
#include <QTableView>

class QLineEdit;

namespace orvela {

class Form;
class GridModel;

/// The rows of a cursor, with its current record marked; moving in the grid moves the cursor.
///
/// Typing in an editable cell replaces its value and F2 edits it; the value is stored when the cell is left,
/// and Esc drops it. Tab and Enter go on to the next editable cell, unless rows can be activated.
/// Where several columns are editable, Home and End stay in the row; with Ctrl they change the record.
/// In a grid without editable columns, typing seeks a row by its first column.
class Grid : public QTableView, public Control {
public:
    using Step = std::function<void()>;

    Grid(Form& form, Cursor& cursor, Columns columns);

    void setColumns(Columns columns);

    /// Asks for room for so many rows, and for at least so many characters across.
    Grid& sized(int rows, int characters = 0);

    // The form is refreshed after each of these.
    Grid& onMoved(Step step);        ///< the user made another record current
    Grid& onClicked(Step step);      ///< on a row, after the move
    Grid& onActivated(Step step);    ///< Enter or a double-click on a row
    Grid& onMenu(Step step);         ///< the right mouse button or the menu key
    Grid& onBlankClicked(Step step); ///< below the last row

    /// Puts the cell cursor into the first editable column from `from` on, as for a new record.
    void goToFirstCell(int from = 0);

    /// The column of the cell cursor.
    int column() const { return column_; }

    void refresh() override;
    bool leave() override;
    bool handleKey(const QKeyEvent& key) override;

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent*) override {}
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    class Painter;

    // Size and look: grid.cpp
    void measure();
    int lineHeight() const; ///< of a row, by the font
    void spreadColumns();
    void showCurrent();

    // Moving and typing: grid_input.cpp
    void run(const Step& step);
    void goTo(int position, int column);
    void goToNextCell(bool forward);
    bool handleMoveKey(const QKeyEvent& key);
    void goToEdge(const QKeyEvent& key);
    void type(const QString& text);
    void seek(const QString& typed);
    void showMemo();
    bool isEditing() const;
    void openCell();
    void closeCell();

    Form& form_;
    Cursor& cursor_;
    GridModel* model_;
    std::vector<int> widths_; ///< what each column needs
    int shownRows_ = 12;
    int leastCharacters_ = 0;
    int editableColumns_ = 0;
    int column_ = 0;
    std::pair<int, int> shownCell_{-1, -1};

    Entry cellEntry_;
    QLineEdit* cell_;
    bool replacing_ = false; ///< the cell was opened by typing, so the arrows leave it
    QString sought_;
    QElapsedTimer sinceSought_;

    Step moved_, clicked_, activated_, menu_, blankClicked_;
};

} // namespace orvela
