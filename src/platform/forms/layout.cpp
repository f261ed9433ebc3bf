/*
 * Turns nested descriptions of a form into Qt layouts and widgets. Each item is told apart by what
 * its variant holds: a widget, a nested layout or a stretch; texts have become labels by then.
 * Results are created without a parent and returned by reference, so each must be put into a
 * layout or widget that takes ownership, or it is never freed.
 */
#include "platform/forms/layout.h"

#include "platform/forms/look.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace orvela {
namespace {

// Items keep their order and each takes one index, stretches included; `weighted` counts by those
// indexes.
QLayout& inLine(QBoxLayout::Direction direction, const Items& items)
{
    auto* layout = new QBoxLayout(direction);
    for (const Item& item : items) {
        if (auto* const* widget = std::get_if<QWidget*>(&item.content))
            layout->addWidget(*widget);
        else if (auto* const* nested = std::get_if<QLayout*>(&item.content))
            layout->addLayout(*nested);
        else
            layout->addStretch(1);
    }
    return *layout;
}

/// A grid makes a column no wider than its narrowest box may grow, unless the boxes are aligned in it.
Qt::Alignment alignmentInCell(const QWidget& widget)
{
    // An empty alignment lets the widget fill its cell.
    return widget.sizePolicy().horizontalPolicy() == QSizePolicy::Maximum ? Qt::AlignLeft : Qt::Alignment();
}

QLabel& coloured(QLabel& text, const QColor& colour)
{
    QPalette palette = text.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) // disabled, it is grey like any other
        palette.setColor(group, QPalette::WindowText, colour);
    text.setPalette(palette);
    return text;
}

} // namespace

// The label is stored as a plain widget pointer, so the layout functions need no case for texts.
Item::Item(const QString& text) : content(&label(text)) {}

QLayout& across(const Items& items)
{
    return inLine(QBoxLayout::LeftToRight, items);
}

QLayout& down(const Items& items)
{
    return inLine(QBoxLayout::TopToBottom, items);
}

// The line must come from `across` or `down`: the cast is unchecked, and a grid from `aligned` is
// no QBoxLayout.
QLayout& weighted(QLayout& line, const std::vector<int>& weights)
{
    for (int index = 0; index < std::ssize(weights); ++index)
        static_cast<QBoxLayout&>(line).setStretch(index, weights[index]);
    return line;
}

QLayout& aligned(const std::vector<Items>& rows)
{
    auto* layout = new QGridLayout;
    int columns = 0;
    // The widest row has to be known before any cell is placed, since the span of a last cell
    // depends on it.
    for (const Items& cells : rows)
        columns = std::max(columns, static_cast<int>(cells.size()));

    for (int row = 0; row < std::ssize(rows); ++row) {
        const Items& cells = rows[row];
        for (int column = 0; column < std::ssize(cells); ++column) {
            // With three columns, the second and last cell of a two-cell row stands in column 1
            // and spans 3 - 1 = 2. In a full row the last span is 3 - 2 = 1.
            const int span = column + 1 == std::ssize(cells) ? columns - column : 1;
            // A stretch matches neither branch: its cell stays empty but still counts as a column.
            if (auto* const* widget = std::get_if<QWidget*>(&cells[column].content))
                layout->addWidget(*widget, row, column, 1, span, alignmentInCell(**widget));
            else if (auto* const* nested = std::get_if<QLayout*>(&cells[column].content))
                layout->addLayout(*nested, row, column, 1, span);
        }
    }
    // Spare width goes behind the last column, so that labels stay beside their boxes.
    layout->setColumnStretch(std::max(columns - 1, 0), 1);
    return *layout;
}

QWidget& framed(const QString& heading, const Item& content)
{
    auto* frame = new QGroupBox(heading);
    // Passing through `down` lets the content be any kind of item, as setLayout itself takes only
    // a layout.
    frame->setLayout(&down({content}));
    return *frame;
}

QWidget& panel(const Item& content)
{
    auto* widget = new QWidget;
    widget->setLayout(&down({content}));
    // Without this the panel's own margins would indent its content against its neighbours.
    widget->layout()->setContentsMargins({});
    return *widget;
}

QLabel& label(const QString& text)
{
    auto* label = new QLabel(text);
    // Left to itself, QLabel guesses the format and would render a text that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    return *label;
}

QLabel& heading(const QString& text)
{
    QLabel& heading = label(text);
    QFont font = heading.font();
    font.setBold(true);
    heading.setFont(font);
    return coloured(heading, colours::forest);
}

QLabel& hint(const QString& text)
{
    return coloured(label(text), QColor(0x5c, 0x63, 0x5c));
}

} // namespace orvela
