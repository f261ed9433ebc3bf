/*
 * Lets the user pick a row in a small form placed beside a box. pickBeside shows the caller's own
 * cursor in a grid, so the row on which the cursor stands when the form finishes is the result.
 * chooseBeside puts its options into a temporary table and takes the same path.
 */
#include "editor/pick_list.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/look.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

namespace orvela {
namespace {

constexpr int mostRows = 14;

/// Room for every column without a scroll bar across, and for the whole title with the buttons of a title
/// bar.
QSize wantedSize(const Form& form, const Grid& grid)
{
    const int columns = grid.horizontalHeader()->length() + grid.verticalScrollBar()->sizeHint().width() +
                        2 * grid.frameWidth();
    const int title = widthForCaption(form) + widthOfCharacters(form, 4);
    const QSize hint = form.sizeHint();
    return {std::max({hint.width(), columns, title}), hint.height()};
}

/// To the right of the box, or to its left where the screen ends, so that the box stays in sight.
void placeBeside(Form& form, const Grid& grid, const QWidget& box)
{
    // Kept free at the bottom, because the form's height doesn't include its title bar.
    const int titleBar = 3 * box.fontMetrics().height();
    const QRect room = box.screen()->availableGeometry().adjusted(0, 0, 0, -titleBar);
    const QRect anchor(box.mapToGlobal(QPoint()), box.size());
    const int gap = box.height() / 4;

    form.resize(wantedSize(form, grid).boundedTo(room.size()));
    // With a box from 1600 to 1700, a gap of 5, a form 300 wide and a screen ending at 1919, 1705
    // + 300 is too far, so the form goes to 1600 - 5 - 300 = 1295.
    int left = anchor.right() + gap;
    if (left + form.width() > room.right())
        left = anchor.left() - gap - form.width();
    // Where neither side has room, the form is set against the right edge and may cover the box.
    if (left < room.left())
        left = room.right() - form.width();
    form.move(left, std::max(std::min(anchor.top(), room.bottom() - form.height()), room.top()));
}

} // namespace

std::optional<Row> pickBeside(const QWidget& box, Cursor& rows, const PickList& list)
{
    Form form(list.title);
    form.setFont(box.font());
    const auto take = [&] {
        // Without a current row, or when the check refuses it, the form stays open.
        if (rows.current() && (!list.check || list.check(*rows.current()).announce()))
            form.finish();
    };

    Grid& grid = form.make<Grid>(rows, list.columns);
    grid.sized(std::min(rows.count(), mostRows)).onClicked(take).onActivated(take);
    grid.horizontalHeader()->setVisible(list.columns.size() > 1);
    grid.onMenu([&] {
        // The detail view moves the same cursor, so take() then picks, and checks, the row on
        // which it was left.
        if (list.menu == PickList::Menu::OpensDetail)
            showTableView(rows, list.detail);
        if (list.menu != PickList::Menu::Nothing)
            take();
    });

    form.onEscape([&] { form.finish(false); });
    form.allowClosing();
    form.layout()->setContentsMargins({});
    form.add(grid);
    placeBeside(form, grid, box);
    // After Esc the result is empty, but the cursor is not put back to where it stood before.
    return form.run() ? rows.current() : std::nullopt;
}

std::optional<int> chooseBeside(const QWidget& box, const QString& title, const QStringList& options)
{
    Table table({{.name = "option", .width = 60}});
    for (const QString& option : options)
        table.set(table.append(), 0, option);
    Cursor rows(table);
    const auto row = pickBeside(box, rows, {title, allColumns(table)});
    // The table ends with this function, so the index is returned and not the row. Options are
    // appended in order, which makes the row's index that of the option.
    return row ? std::optional(row->index()) : std::nullopt;
}

} // namespace orvela
