#include "foundation/pointmark.h"

#include "foundation/painthelpers.h"

#include <QPainter>
#include <QPolygonF>

void UvoPointMark1::draw(QPainter *painter, const UvoPoint &centre, int style, double size)
{
    const QPointF at = centre.toPointF();
    drawAll(painter, &at, 1, style, size);
}

void UvoPointMark1::drawAll(QPainter *painter, const QPointF *centres, int count, int style, double size)
{
    if (!painter || !centres)
        return;
    bool prepared = false;
    for (int i = 0; i < count; ++i) {
        const double x = centres[i].x();
        const double y = centres[i].y();
        if (!(x > 0 && x < 50000 && y > 0 && y < 50000))
            continue;
        // The pen and brush are set once, at the first mark drawn.
        if (!prepared) {
            prepare(painter, style);
            prepared = true;
        }
        drawShape(painter, x, y, style, size);
    }
}

void UvoPointMark1::prepare(QPainter *painter, int style) const
{
    UvoPen drawPen;
    drawPen = pen;
    drawPen.setStyle(Qt::SolidLine);
    drawPen.setWidthPoints(0.75);
    QBrush drawBrush(brush);
    drawBrush.setStyle(Qt::SolidPattern);
    painter->setPen(drawPen);
    painter->setBrush(drawBrush);
    // A white circle and a ring fill with white and with nothing.
    if (style == 9 || style == 10) {
        drawBrush.setColor(style == 9 ? QColor(Qt::white) : QColor(Qt::transparent));
        painter->setBrush(drawBrush);
        painter->setPen(drawPen);
    }
}

void UvoPointMark1::drawShape(QPainter *painter, double x, double y, int style, double size) const
{
    const double r = size / 5.0;
    const int cx = int(x);
    const int cy = int(y);
    auto plus = [&] {
        painter->drawLine(cx, cy, int(x - 3.5 * r), cy);
        painter->drawLine(cx, cy, cx, int(y - 3.5 * r));
        painter->drawLine(cx, cy, int(x + 3.5 * r), cy);
        painter->drawLine(cx, cy, cx, int(y + 3.5 * r));
    };
    auto cross = [&] {
        const int o = int(3.0 * r);
        painter->drawLine(cx, cy, cx - o, cy - o);
        painter->drawLine(cx, cy, cx + o, cy - o);
        painter->drawLine(cx, cy, cx + o, cy + o);
        painter->drawLine(cx, cy, cx - o, cy + o);
    };
    auto circle = [&](double radius) {
        const int rr = int(radius);
        drawEllipseAt(painter, x, y, rr, rr);
    };

    switch (style) {
    case 0:
        break;
    case 1:
        plus();
        break;
    case 3:
        circle(4.0 * r);
        break;
    case 4:
        cross();
        break;
    case 5: {
        const int side = int(4.0 * r);
        painter->drawRect(int(x - 2.0 * r), int(y - 2.0 * r), side, side);
        break;
    }
    case 6: {
        const QPolygonF diamond{QPointF(x - 3 * r, y), QPointF(x, y - 3 * r), QPointF(x + 3 * r, y),
                                QPointF(x, y + 3 * r)};
        painter->drawPolygon(diamond, Qt::OddEvenFill);
        break;
    }
    case 8:
        plus();
        cross();
        break;
    case 9:
    case 10:
        circle(4.0 * r);
        break;
    default: // 2, 7 and every style above 10
        if (style > 0)
            circle(2.0 * r);
        break;
    }
}
