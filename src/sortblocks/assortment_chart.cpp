#include "sortblocks/assortment_chart.h"

#include "sortblocks/block_rules.h"

#include <QPainter>

#include <algorithm>

namespace orvela {
namespace {

constexpr int margin = 8;   ///< above the scale's top mark and below its numbers
constexpr int scaleGap = 6; ///< between the scale's numbers and its marks
const QColor barColour(0, 128, 128);

} // namespace

AssortmentChart::AssortmentChart(const std::optional<BlockRecord>& record) : record_(record)
{
    setObjectName("chart");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

std::array<double, assortmentCount> AssortmentChart::lengths() const
{
    if (!record_) {
        std::array<double, assortmentCount> empty;
        empty.fill(emptyBar);
        return empty;
    }
    // A share row that doesn't make the whole gives bars below the axis or over the top: they stop there.
    auto lengths = barLengths(*record_);
    for (double& length : lengths)
        length = std::clamp(length, 0.0, double(fullBar));
    return lengths;
}

int AssortmentChart::scaleWidth() const
{
    return fontMetrics().horizontalAdvance("100%") + scaleGap;
}

int AssortmentChart::pitch() const
{
    return std::max(fontMetrics().horizontalAdvance("10") + 6, 18);
}

QSize AssortmentChart::sizeHint() const
{
    return {scaleWidth() + assortmentCount * pitch() + margin,
            2 * margin + fullBar + 2 * fontMetrics().height()};
}

void AssortmentChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = margin + metrics.height() / 2;
    const int base = top + fullBar;
    const int left = scaleWidth();
    const int right = left + assortmentCount * pitch();

    // The scale: a mark every quarter, the whole at the top.
    painter.setPen(palette().color(QPalette::Mid));
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int y = base - fullBar * quarter / 4;
        painter.drawLine(left - 3, y, right, y);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString mark = QString("%1%").arg(quarter * 25);
        painter.drawText(QRect(0, y - metrics.height() / 2, left - scaleGap + 1, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, mark);
        painter.setPen(palette().color(QPalette::Mid));
    }

    const auto bars = lengths();
    for (int n = 0; n < assortmentCount; ++n) {
        const double x = left + n * pitch() + 3;
        const double width = pitch() - 6;
        painter.fillRect(QRectF(x, base - bars[n], width, bars[n]), barColour);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(left + n * pitch(), base + 2, pitch(), metrics.height()), Qt::AlignCenter,
                         QString::number(n + 1));
    }
}

} // namespace orvela
