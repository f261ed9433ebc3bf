/*
 * Builds a form around one grid, connects the view's keys and callbacks to it, and runs it until
 * it closes. The lambdas refer to the view, the cursor and local objects, which works because the
 * form runs inside this call.
 */
#include "platform/forms/table_view.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"

#include <QLabel>

namespace orvela {

void showTableView(Cursor& cursor, const TableView& view)
{
    Form form(view.title);
    Grid& grid = form.make<Grid>(cursor, view.columns);
    grid.setFont(view.window.font);
    grid.sized(view.window.rows, view.window.columns).onClicked(view.clicked);
    if (view.enterCloses)
        grid.onActivated([&] { form.finish(); });
    for (const ViewKey& key : view.keys) {
        form.onKey(key.key, [&] {
            // Comparing the counts before and after the step shows whether it appended a record;
            // otherwise the grid's position is left alone.
            const int records = cursor.table().count();
            key.step();
            if (cursor.table().count() > records)
                grid.goToFirstCell(key.column);
        });
    }
    if (!view.status) {
        form.runAsWindow(grid);
        return;
    }
    auto& body = *new QWidget(&form);
    auto& line = *new QLabel(&body);
    line.setObjectName("status");
    const auto show = [&] {
        const auto row = cursor.current();
        line.setText(row ? view.status(*row) : QString());
    };
    grid.onMoved(show);
    show();
    body.setLayout(&down({grid, line}));
    form.runAsWindow(body);
}

} // namespace orvela
