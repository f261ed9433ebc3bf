/*
 * Paints each picture as pen strokes in one fixed coordinate system and renders it at five pixel
 * sizes into a single icon. iconOf() prepares the scale and pen for each size, and draw() then
 * only places strokes, so a new picture needs no thought about pixels or colour.
 */
#include "platform/forms/pictures.h"

#include "platform/forms/look.h"

#include <QPainter>

namespace orvela {
namespace {

/// Every picture is drawn on a square of this side.
constexpr double side = 24;

void draw(QPainter& painter, Picture picture)
{
    // A polyline isn't closed by itself, so outlines such as the tree or the disk repeat their
    // first point at the end.
    const auto line = [&](std::initializer_list<QPointF> points) { painter.drawPolyline(QPolygonF(points)); };
    const QRectF ring(2, 2, 20, 20);
    switch (picture) {
    case Picture::Done:
        painter.drawEllipse(ring);
        return line({{7, 12.5}, {10.5, 16}, {17, 8.5}});
    case Picture::Incomplete:
        painter.drawEllipse(ring);
        line({{12, 7}, {12, 13}});
        // A point takes the pen's full width and round cap, so it shows as a dot.
        return painter.drawPoint(QPointF(12, 17));
    case Picture::Information:
        painter.drawEllipse(ring);
        line({{12, 11}, {12, 17}});
        return painter.drawPoint(QPointF(12, 7));
    case Picture::Question:
        painter.drawEllipse(ring);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // one starts at the bottom of its box, at (12, 12.5), and sweeps 260 degrees over the
        // right and the top; the short stem goes on from that same point.
        painter.drawArc(QRectF(9, 6.5, 6, 6), -90 * 16, 260 * 16);
        line({{12, 12.5}, {12, 13.5}});
        return painter.drawPoint(QPointF(12, 17.2));
    case Picture::Stop:
        painter.drawEllipse(ring);
        line({{8.5, 8.5}, {15.5, 15.5}});
        return line({{15.5, 8.5}, {8.5, 15.5}});
    case Picture::Tree:
        line({{12, 2}, {18, 10}, {15, 10}, {21, 18}, {3, 18}, {9, 10}, {6, 10}, {12, 2}});
        return line({{12, 18}, {12, 22}});
    case Picture::Printer:
        line({{7, 9}, {7, 3}, {17, 3}, {17, 9}});
        line({{7, 17}, {3, 17}, {3, 9}, {21, 9}, {21, 17}, {17, 17}});
        return painter.drawRect(QRectF(7, 14, 10, 7));
    case Picture::Web:
        painter.drawEllipse(ring);
        painter.drawEllipse(QRectF(7.5, 2, 9, 20));
        return line({{2, 12}, {22, 12}});
    case Picture::Document:
        line({{5, 2}, {14, 2}, {19, 7}, {19, 22}, {5, 22}, {5, 2}});
        line({{9, 12}, {15, 12}});
        return line({{9, 17}, {15, 17}});
    case Picture::First:
        line({{6, 5}, {6, 19}});
        return line({{18, 5}, {11, 12}, {18, 19}});
    case Picture::Previous:
        return line({{15, 5}, {8, 12}, {15, 19}});
    case Picture::Next:
        return line({{9, 5}, {16, 12}, {9, 19}});
    case Picture::Last:
        line({{18, 5}, {18, 19}});
        return line({{6, 5}, {13, 12}, {6, 19}});
    case Picture::ArrowLeft:
        line({{4, 12}, {21, 12}});
        return line({{11, 5}, {4, 12}, {11, 19}});
    case Picture::Disk:
        line({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}, {3, 3}});
        line({{7, 3}, {7, 9}, {16, 9}, {16, 3}});
        return painter.drawRect(QRectF(7, 14, 10, 7));
    }
}

} // namespace

QIcon iconOf(Picture picture)
{
    QIcon icon;
    for (const int pixels : {16, 24, 32, 48, 96}) {
        QPixmap pixmap(pixels, pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The side is a double, so 16 / 24 gives 0.67 and not 0. The pen scales as well: its 2.2
        // units are about 1.5 pixels wide at size 16 and 8.8 at size 96.
        painter.scale(pixels / side, pixels / side);
        const bool alerts = picture == Picture::Incomplete || picture == Picture::Stop;
        const QColor colour = alerts ? colours::alert : colours::forest;
        painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw(painter, picture);
        // Painting has to end before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace orvela
