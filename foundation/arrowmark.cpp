/*
 * Draws a mark on a line, such as an arrowhead, bar, slash or circle, chosen by a style number
 * from 1 to 21. The draw method works out the tip and a step vector along the line, sets pen and
 * brush, and builds the style from one to three basic shapes, whose along and across vectors come
 * from frameFor. The painter's state is saved and restored around this. The box is returned even
 * when nothing is drawn.
 */
#include "foundation/arrowmark.h"

#include "foundation/angleunits.h"
#include "foundation/painthelpers.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = UvoDegreesPerRadian;

enum Shape { OpenHead, Triangle, Dart, Fan, Bar, FilledCircle, WhiteCircle, Ring, Slash };

struct ShapeFrame
{
    UvoPoint a; // along the direction, length |s|
    UvoPoint b; // across it, length |s| / 2
};

// With q = (10, 0), f = (0, 0) and s = 8, a is (8, 0) and b is (0, 4). A negative s reverses a, so
// a head then points back toward f.
ShapeFrame frameFor(const UvoPoint &q, const UvoPoint &f, double s)
{
    UvoPoint u = q - f;
    if (pointsNearlyEqual(q, f))
        return {};
    u.normalize();
    return {u * s, UvoPoint(-u.y, u.x) * (std::fabs(s) / 2.0)};
}

void drawShape(QPainter *painter, Shape shape, const UvoPoint &q, const UvoPoint &f, double s)
{
    const ShapeFrame fr = frameFor(q, f, s);
    const UvoPoint &a = fr.a;
    const UvoPoint &b = fr.b;
    switch (shape) {
    case OpenHead:
        painter->drawLine(QLineF((q - a + b).toPointF(), q.toPointF()));
        painter->drawLine(QLineF((q - a - b).toPointF(), q.toPointF()));
        break;
    case Triangle: {
        const QPolygonF poly{(q - a + b).toPointF(), q.toPointF(), (q - a - b).toPointF()};
        painter->drawPolygon(poly, Qt::OddEvenFill);
        break;
    }
    case Dart: {
        const QPolygonF poly{(q - a + b).toPointF(), q.toPointF(), (q - a - b).toPointF(),
                             (q - a * 0.5).toPointF()};
        painter->drawPolygon(poly, Qt::OddEvenFill);
        break;
    }
    case Fan: {
        if (pointsNearlyEqual(q, f))
            break;
        const UvoPoint back1 = -a - b;
        const UvoPoint back2 = -a + b;
        // QPainter::drawPie counts in sixteenths of a degree, so a quarter turn becomes 90 * 16 =
        // 1440.
        const int start = int(directionAngle(back1) * kDegreesPerRadian * 16);
        const int span = int(back1.angleTo(back2) * kDegreesPerRadian * 16);
        const QRect box(int(q.x - s), int(q.y - s), int(2 * s), int(2 * s));
        painter->drawPie(box, start, span);
        break;
    }
    case Bar:
        painter->drawLine(QLineF((q + b).toPointF(), (q - b).toPointF()));
        break;
    case Slash: {
        // With a = (8, 0) and b = (0, 4) the stroke runs from (-2, -4) to (2, 4) around q.
        const UvoPoint a4 = a * 0.25;
        painter->drawLine(QLineF((q - a4 - b).toPointF(), (q + a4 + b).toPointF()));
        break;
    }
    case FilledCircle:
    case WhiteCircle:
    case Ring: {
        // Two of the circles change the brush; it is put back for shapes drawn later in the same
        // mark.
        const QBrush kept = painter->brush();
        if (shape == WhiteCircle)
            painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        else if (shape == Ring)
            painter->setBrush(Qt::NoBrush);
        const int radius = int(s);
        drawEllipseAt(painter, q.x, q.y, radius, radius);
        painter->setBrush(kept);
        break;
    }
    }
}

} // namespace

void UvoArrowMark1::setFill(const QColor &colour, int alpha)
{
    QColor c(colour);
    c.setAlpha(alpha);
    brush = QBrush(c, Qt::SolidPattern);
}

QRect UvoArrowMark1::draw(QPainter *painter, const UvoPoint &tip, const UvoPoint &from, int style,
                          int size, bool centred)
{
    UvoPoint d;
    if (!pointsNearlyEqual(tip, from)) {
        d = tip - from;
        // Integer division: size 7 gives a step of 3.
        d.setLength(size / 2);
    }
    // Centring moves the tip forward half a head: at size 8 an arrowhead reaches from 4 behind tip
    // to 4 ahead. Styles drawn at tip itself ignore this.
    const UvoPoint p = centred ? tip + d : tip;
    const QRect box(QPoint(int(p.x - size), int(p.y - size)), QPoint(int(p.x + size), int(p.y + size)));
    if (!painter || style < 1 || style > 21)
        return box;

    UvoPen drawPen;
    drawPen = pen;
    drawPen.setStyle(Qt::SolidLine);
    drawPen.setCapStyle(Qt::RoundCap);
    QBrush drawBrush(brush);
    // Forced solid, so a brush left at Qt::NoBrush still fills closed shapes with its colour.
    drawBrush.setStyle(Qt::SolidPattern);
    painter->save();
    painter->setPen(drawPen);
    painter->setBrush(drawBrush);

    const double s = size;
    auto shape = [&](Shape sh, const UvoPoint &q, double signedSize) {
        drawShape(painter, sh, q, from, signedSize);
    };
    switch (style) {
    case 1: shape(OpenHead, p, s); break;
    case 2: shape(Triangle, p, s); break;
    case 3: shape(Dart, p, s); break;
    case 4: shape(Fan, p, s); break;
    case 5: shape(Bar, tip, s); break;
    case 6: shape(FilledCircle, tip, s); break;
    case 7: shape(WhiteCircle, tip, s); break;
    case 8: shape(Ring, tip, s); break;
    case 9: shape(OpenHead, p - d, s); shape(OpenHead, p, s); break;
    case 10: shape(Slash, tip, s); break;
    case 11: shape(Slash, tip - d * 0.4, s); shape(Slash, tip + d * 0.4, s); break;
    case 12:
        shape(Slash, tip - d * 0.8, s);
        shape(Slash, tip, s);
        shape(Slash, tip + d * 0.8, s);
        break;
    case 13: shape(Triangle, p - d, s); shape(Triangle, p, s); break;
    case 14: shape(Dart, p - d, s); shape(Dart, p, s); break;
    // The negative size turns the first head round. At size 8 the tips lie 12 behind and 8 ahead
    // of p, pointing apart.
    case 15: shape(OpenHead, p - d * 3, -s); shape(OpenHead, p + d * 2, s); break;
    case 16: shape(Triangle, p - d * 3, -s); shape(Triangle, p + d * 2, s); break;
    case 17: shape(Dart, p - d * 3, -s); shape(Dart, p + d * 2, s); break;
    case 18: shape(OpenHead, p, s); shape(Bar, p, s); break;
    case 19: shape(Bar, tip - d * 0.25, s); shape(Bar, tip + d * 0.25, s); break;
    case 20:
        shape(Bar, tip, s);
        shape(Bar, tip - d * 0.5, s);
        shape(Bar, tip + d * 0.5, s);
        break;
    // Two steps back is a whole head when size is even, so the rear triangle's tip touches the
    // front one's base.
    case 21: shape(Triangle, p - d * 2, s); shape(Triangle, p, s); break;
    default: break;
    }
    painter->restore();
    return box;
}
