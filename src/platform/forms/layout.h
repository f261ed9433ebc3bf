#pragma once

#include <QString>

#include <variant>
#include <vector>

class QLabel;
class QLayout;
class QWidget;

// A form is described by nesting these:
//
//     form.add(aligned({{"Název:", form.box(bound(name, 40))},
//                       {"Výměra:", across({form.box(bound(area, 8)), "m2", stretch})}}));

namespace orvela {

/// Room that takes up what is left over; in `aligned`, an empty cell.
struct Stretch {};
inline constexpr Stretch stretch;

/// A widget, a nested layout, a stretch, or a text, which becomes a label.
struct Item {
    Item(QWidget& widget) : content(&widget) {}
    Item(QLayout& layout) : content(&layout) {}
    Item(Stretch) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}

    std::variant<Stretch, QWidget*, QLayout*> content;
};

using Items = std::vector<Item>;

QLayout& across(const Items& items);
QLayout& down(const Items& items);

/// Shares the spare room of an `across` or a `down` among its items by these weights.
QLayout& weighted(QLayout& line, const std::vector<int>& weights);

/// Rows whose cells line up in columns. The last cell of a shorter row spans the columns that remain.
QLayout& aligned(const std::vector<Items>& rows);

/// A block with a frame and a heading.
QWidget& framed(const QString& heading, const Item& content);

/// A plain widget around a layout, so that the whole can be hidden, disabled or be a page.
QWidget& panel(const Item& content);

/// A text as it stands: & marks no access key in it.
QLabel& label(const QString& text);
QLabel& heading(const QString& text);
QLabel& hint(const QString& text); ///< a quiet explanation

} // namespace orvela
