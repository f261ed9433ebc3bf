/*
 * Paints the sky, then the name, then four wooded ridges from the farthest to the nearest, so that
 * each covers the foot of the one behind. The name is laid out in pixels and has to come before
 * the painter is scaled to the picture's height.
 */
#include "shell/backdrop.h"

#include <QPainter>

#include <cmath>
#include <random>

namespace orvela {
namespace {

/// Lengths are fractions of the picture's height.
struct Ridge {
    double level;
    double treeHeight;
    QRgb colour;
};

constexpr Ridge ridges[] = {
    {0.62, 0.035, 0xc3d8c8}, {0.72, 0.055, 0x9bbfa6}, {0.84, 0.085, 0x639a78}, {0.97, 0.135, 0x2f6b4b}};

void drawSpruce(QPainter& painter, QPointF foot, double height)
{
    for (int tier = 0; tier < 4; ++tier) {
        // The lowest tier hangs 0.05 of the height below the foot; the top one starts at 0.58 and
        // ends at 0.58 + 0.42 = 1, the full height.
        const double bottom = height * (0.21 * tier - 0.05);
        const double reach = height * (0.27 - 0.05 * tier);
        const QPointF corners[] = {foot - QPointF(reach, bottom), foot - QPointF(-reach, bottom),
                                   foot - QPointF(0, bottom + 0.42 * height)};
        painter.drawConvexPolygon(corners, 3);
    }
}

void drawRidge(QPainter& painter, const Ridge& ridge, double width)
{
    std::minstd_rand random(ridge.colour); // the same wood at every repaint
    const auto chance = [&] { return static_cast<double>(random() % 1000) / 1000; };
    const double phase = 31 * ridge.level;

    painter.setBrush(QColor(ridge.colour));
    QPolygonF ground{{0, 1}};
    // A step is at most half a tree height, so the last foot lies beyond the right edge and the
    // ground reaches it.
    for (double x = 0; x < width + ridge.treeHeight; x += ridge.treeHeight * (0.2 + 0.3 * chance())) {
        const QPointF foot(x,
                           ridge.level + 0.04 * std::sin(2.6 * x + phase) + 0.012 * std::sin(7 * x - phase));
        drawSpruce(painter, foot, ridge.treeHeight * (0.65 + 0.5 * chance()));
        ground << foot;
    }
    // Drawn after the trees, the ground hides the skirts that hang below their feet.
    painter.drawPolygon(ground << QPointF(ground.last().x(), 1));
}

void drawName(QPainter& painter, QSize size)
{
    // The subtitle hangs below this line and the name stands on it.
    const int baseline = size.height() * 34 / 100;
    QFont font = painter.font();
    painter.setPen(QColor(ridges[3].colour));

    font.setPixelSize(std::max(12, size.height() / 36));
    painter.setFont(font);
    painter.drawText(QRect(0, baseline, size.width(), size.height()), Qt::AlignHCenter | Qt::AlignTop,
                     "oceňování lesa a pozemků");

    font.setPixelSize(std::max(24, size.height() / 9));
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 112);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, size.width(), baseline), Qt::AlignHCenter | Qt::AlignBottom, "ORVELA");
}

} // namespace

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, 0.65 * height());
    sky.setColorAt(0, QColor(0xdfecee));
    sky.setColorAt(1, QColor(0xf7f6ea));
    painter.fillRect(rect(), sky);
    drawName(painter, size());

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // From here on y runs from 0 to 1 and x from 0 to width / height.
    painter.scale(height(), height());
    for (const Ridge& ridge : ridges)
        drawRidge(painter, ridge, static_cast<double>(width()) / height());
}

} // namespace orvela
