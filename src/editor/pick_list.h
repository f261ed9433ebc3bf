#pragma once

#include "platform/forms/table_view.h"

class QWidget;

namespace orvela {

/// A small list that opens beside its box. Enter or a click picks a row, Esc closes it, and typing seeks.
struct PickList {
    QString title;
    Columns columns;

    /// What the right mouse button and the menu key do in the list.
    enum class Menu { Nothing, Picks, OpensDetail } menu = Menu::Nothing;

    /// The whole code list; the row on which it is left is picked.
    TableView detail;

    /// May refuse a row, and the list then stays.
    std::function<Verdict(Row)> check;
};

/// The picked row, on which the cursor then stands.
std::optional<Row> pickBeside(const QWidget& box, Cursor& rows, const PickList& list);

/// The same for a few options; the index of the chosen one.
std::optional<int> chooseBeside(const QWidget& box, const QString& title, const QStringList& options);

} // namespace orvela
