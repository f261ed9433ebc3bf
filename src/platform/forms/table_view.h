#pragma once

#include "platform/forms/column.h"
#include "platform/forms/view_window.h"
#include "platform/tables/cursor.h"

#include <QKeySequence>

namespace orvela {

/// A key that lives as long as its view. An edited cell is stored, and may refuse, before the step runs.
struct ViewKey {
    QKeySequence key;
    std::function<void()> step;
    int column = 0; ///< if the step appends a record, typing goes on in the first editable cell from here
};

struct TableView {
    QString title;
    Columns columns;
    ViewWindow window;
    std::vector<ViewKey> keys;
    std::function<void()> clicked; ///< after a click on a row
    bool enterCloses = false;      ///< for a view that offers its rows: Enter and a double-click close it too
    std::function<QString(Row)> status; ///< a line under the rows about the current one
};

/// Shows the cursor's rows in a window until Esc or Ctrl+W; the cursor then stands on the row left.
void showTableView(Cursor& cursor, const TableView& view);

} // namespace orvela
