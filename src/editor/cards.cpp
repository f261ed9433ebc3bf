/*
 * Makes the coloured blocks and the row spacing of an editor page. Card paints a rounded ground
 * under the layout it is given, and Banner is a dark Card that enlarges one figure relative to its
 * own font. The functions return new widgets and layouts by reference; a parent has to take them,
 * as nothing here deletes them.
 */
#include "editor/cards.h"

#include "platform/forms/look.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace orvela {
namespace {

constexpr QColor edge{0xc9, 0xd2, 0xc6};
constexpr QColor inputsGround{0xfb, 0xfc, 0xfa};
constexpr QColor resultsGround{0xe8, 0xf1, 0xe7};

class Card : public QWidget {
public:
    Card(QLayout& content, const QColor& ground, const QColor& border) : ground_(ground), border_(border)
    {
        setLayout(&content);
        content.setContentsMargins(10, 6, 10, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(border_);
        painter.setBrush(ground_);
        // Half a pixel inwards puts the one-pixel outline on pixel centres and inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

private:
    QColor ground_, border_;
};

/// Keeps its figure larger than its own type, whatever that becomes.
class Banner : public Card {
public:
    Banner(QLayout& content, QWidget& figure)
        : Card(content, colours::forest, colours::forest), figure_(figure)
    {
        QPalette light;
        light.setColor(QPalette::WindowText, Qt::white);
        // Labels draw with WindowText and input boxes with Text, so both are set for whichever
        // figure comes.
        light.setColor(QPalette::Text, Qt::white);
        setPalette(light);
        QFont bold;
        bold.setBold(true);
        // The font change reaches changeEvent from here, which is why figure_ has to be set in the
        // initialiser list.
        setFont(bold);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() != QEvent::FontChange)
            return;
        QFont large = font();
        // fontInfo gives pixels even for a font set in points. The product comes first: 16 * 4 / 3
        // is 21, while 4 / 3 alone would be 1.
        large.setPixelSize(fontInfo().pixelSize() * 4 / 3);
        figure_.setFont(large);
    }

private:
    QWidget& figure_;
};

} // namespace

QWidget& card(const QString& title, const Item& content, Tint tint)
{
    QLayout& layout = title.isEmpty() ? down({content}) : weighted(down({heading(title), content}), {0, 1});
    return *new Card(layout, tint == Tint::Results ? resultsGround : inputsGround, edge);
}

QGridLayout& airy(const std::vector<Items>& rows, int gap)
{
    constexpr int mostAir = 16;
    std::vector<Items> spaced;
    for (const Items& row : rows) {
        if (!spaced.empty()) {
            // Three rows become five, with the content in rows 0, 2 and 4. With a gap of 5 an air
            // row is 5 to 21 pixels high.
            auto* air = new QWidget;
            air->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            air->setMinimumHeight(gap);
            air->setMaximumHeight(gap + mostAir);
            spaced.push_back({*air});
        }
        spaced.push_back(row);
    }
    auto& grid = static_cast<QGridLayout&>(aligned(spaced));
    const int between = QApplication::style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    for (QLayout* nested : grid.findChildren<QLayout*>())
        nested->setSpacing(between); // it would inherit none
    // The air rows are the whole distance; spacing would add to it on both sides of each.
    grid.setVerticalSpacing(0);
    return grid;
}

QWidget& banner(const QString& caption, QWidget& figure, const QString& unit)
{
    return *new Banner(across({caption, stretch, figure, unit}), figure);
}

QWidget& divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    QPalette quiet;
    quiet.setColor(QPalette::WindowText, edge);
    line->setPalette(quiet);
    return *line;
}

} // namespace orvela
