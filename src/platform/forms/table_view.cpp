#include "platform/forms/table_view.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"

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
            const int records = cursor.table().count();
            key.step();
            if (cursor.table().count() > records)
                grid.goToFirstCell(key.column);
        });
    }
    form.runAsWindow(grid);
}

} // namespace orvela
