#include "foundation/pointmark.h"

#include "foundation/painthelpers.h"

#include <QPainter>
#include <QPolygonF>

void UvoPointMark1::draw(QPainter *painter, const UvoPoint &centre, int style, double size)
{
    if (!painter)
        return;
    const double x = centre.x;
    const double y = centre.y;
    if (!(x > 0 && x < 50000 && y > 0 && y < 50000))
        return;
    const double r = size / 5.0;

    UvoPen drawPen;
    drawPen = pen;
    drawPen.setStyle(Qt::SolidLine);
    drawPen.setWidthPoints(0.75);
    QBrush drawBrush(brush);
    drawBrush.setStyle(Qt::SolidPattern);
    painter->setPen(drawPen);
    painter->setBrush(drawBrush);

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
        drawBrush.setColor(Qt::white);
        painter->setBrush(drawBrush);
        painter->setPen(drawPen);
        circle(4.0 * r);
        break;
    case 10:
        drawBrush.setColor(Qt::transparent);
        painter->setBrush(drawBrush);
        painter->setPen(drawPen);
        circle(4.0 * r);
        break;
    default: // 2, 7 and every style above 10
        if (style > 0)
            circle(2.0 * r);
        break;
    }
}
