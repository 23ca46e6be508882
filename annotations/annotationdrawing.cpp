// Drawing and hit testing of one annotation: background box with border
// or selection frame, anchor line, anchor mark and the substituted text.
#include "annotations/uvoannotation.h"

#include "foundation/arrowmark.h"
#include "foundation/pointmark.h"

#include <QPainter>
#include <QRect>

#include <cmath>

namespace {

// The gap between the anchored point and the start of the line of anchor
// types 5 to 7, in pixels at zoom 1.
constexpr double AnchorGap = 10.0;

// All three channels must be above 200: white is light, pure yellow is not because its blue is 0.
bool isLight(const QColor &c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

double distance(const UvoPoint &a, const UvoPoint &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// Besides painting, this stores the zoom, the box and, through drawAnchorLine, the line's end
// points in pixels; hitTest and selectIfInside work on these, so they answer for the last drawing.
// The early return leaves them as they were.
bool UvoAnnotation::draw(QPainter *painter, double z)
{
    zoom = z;
    if (!shown || !attached || hidden || !painter)
        return true;
    UvoEOptions work = options.equationOptions;
    work.useStandardFont = false;
    work.DetectColumnVectors = false;
    work.UseAutomaticVectors = false;
    work.AlignEquals = false;

    QString html = text;
    applySubstitutions(html);
    document.parse(html, &work, equationMode != UvoEquationText);
    // The text is measured after parsing, and the box is built from this size.
    textBox = document.size(painter);

    double left = position.x * zoom;
    double top = position.y * zoom;
    // With moveWithPoint, position is an offset from the anchored point; otherwise it is the box's
    // own place.
    if (options.moveWithPoint) {
        left += anchorPoint.x() * zoom;
        top += anchorPoint.y() * zoom;
    }
    // The margin is in pixels and does not grow with the zoom; half of it lies left of and above
    // the text.
    boxRect = QRectF(left, top, margin + textBox.width, margin + textBox.height);
    if (options.moveWithPoint && keepInside.isValid()) {
        // Mirror the offset about the anchored point on the side that
        // overflows, when the mirrored box fits there.
        const double ax = anchorPoint.x() * zoom;
        const double ay = anchorPoint.y() * zoom;
        QRectF r = boxRect;
        if (r.right() > keepInside.right())
            r.moveRight(ax - (r.left() - ax));
        else if (r.left() < keepInside.left())
            r.moveLeft(ax + (ax - r.right()));
        if (r.bottom() > keepInside.bottom())
            r.moveBottom(ay - (r.top() - ay));
        else if (r.top() < keepInside.top())
            r.moveTop(ay + (ay - r.bottom()));
        // Each axis is decided alone; a mirrored box that does not fit is dropped and the original
        // place kept.
        if (r.left() >= keepInside.left() && r.right() <= keepInside.right())
            boxRect.moveLeft(r.left());
        if (r.top() >= keepInside.top() && r.bottom() <= keepInside.bottom())
            boxRect.moveTop(r.top());
    }

    painter->save();
    drawBox(painter);
    // The line comes before the mark because it computes boxEdgePoint and gapPoint, which the
    // arrow uses. The text is painted last, on top of the box.
    drawAnchorLine(painter);
    drawAnchorMark(painter);
    painter->restore();

    const int half = margin / 2;
    document.paint(painter, int(boxRect.left() + half), int(boxRect.top() + half));
    return true;
}

void UvoAnnotation::drawBox(QPainter *painter)
{
    painter->setBrush(options.brush);
    if (options.brush.style() != Qt::NoBrush) {
        painter->setPen(Qt::NoPen);
        painter->drawRect(boxRect);
    }
    if (options.rectPen.widthPoints() > 0.0 && !selected) {
        painter->setPen(options.rectPen);
        painter->drawRect(boxRect);
    }
    if (selected) {
        // A copy, so the wide selection frame does not change the annotation's own border pen.
        UvoPen frame = options.rectPen;
        frame.setWidthPoints(4.0);
        if (isLight(frame.color()))
            frame.setColor(QColor(QStringLiteral("lightgrey")));
        painter->setPen(frame);
        painter->drawRect(boxRect);
    }
}

void UvoAnnotation::drawAnchorLine(QPainter *painter)
{
    const int type = options.anchorType;
    if (type == 8)
        return;
    // Types 2 to 7 have a line at all times, types 0 and 1 only while selected, and type 8 not
    // even then.
    if ((type < 2 || type > 7) && !selected)
        return;
    const UvoPoint o = anchorPixel();
    UvoPoint c(boxRect.left() + boxRect.width() * 0.5, boxRect.top() + boxRect.height() * 0.5);
    boxEdgePoint = c;
    UvoPoint d = c - o;
    // Shrink towards the anchored point until just outside the box.
    while (boxRect.contains(c.toPointF())) {
        // Needed when the anchored point lies inside the box, where shrinking would never leave
        // it. Otherwise each pass takes off 5%: a centre 100 px away in a box reaching 20 px
        // towards the point ends at about 77 px after five passes.
        if (!(d.length() > 1.0))
            break;
        d = d * 0.95;
        c = o + d;
        boxEdgePoint = c;
    }
    UvoPoint f = d;
    f.setLength(AnchorGap * zoom);
    gapPoint = o + f;
    const UvoPoint start = (type >= 5 && type <= 7) ? gapPoint : o;
    const UvoPoint end = o + d;
    painter->setPen(options.anchorPen);
    painter->drawLine(start.toPointF(), end.toPointF());
    anchorLineStart = start;
    anchorLineEnd = end;
}

void UvoAnnotation::drawAnchorMark(QPainter *painter)
{
    if (!showAnchorMark)
        return;
    const QColor colour = options.anchorPen.color();
    const int type = options.anchorType;
    if (type == 1 || type == 3 || type == 6) {
        // The pen is kept between drawings and rebuilt only when the anchor colour changes.
        if (!m_markColour.isValid() || m_markColour != colour) {
            m_markPen = UvoPen(colour);
            m_markPen.setStyle(Qt::SolidLine);
            m_markPen.setWidthPoints(0.25);
            m_markColour = colour;
        }
        UvoPointMark1 mark;
        mark.pen = m_markPen;
        QColor fill = colour;
        fill.setAlpha(180);
        mark.brush = QBrush(fill, Qt::SolidPattern);
        mark.draw(painter, anchorPixel(), 3, 5);
    } else if (type == 4 || type == 7) {
        UvoArrowMark1 arrow;
        arrow.setPen(options.anchorPen);
        arrow.setFill(colour, 255);
        // Type 7 puts its tip where its line starts, a gap away from the point; type 4 puts it on
        // the point itself.
        const UvoPoint tip = type == 4 ? anchorPixel() : gapPoint;
        arrow.draw(painter, tip, boxEdgePoint, 3, 5, false);
    }
}

bool UvoAnnotation::hitTest(int x, int y)
{
    dragStart = position;
    if (hidden)
        return false;
    const UvoPoint a = anchorLineStart, b = anchorLineEnd, p(x, y);
    const double length = distance(a, b);
    // Distance from the endless line through a and b. For a line from (0,0) to (100,0), the point
    // (50,5) gives 5 and hits; (150,5) also gives 5 but lies over 105 from a and misses. With a
    // equal to b this is 0/0, every comparison fails and the box decides.
    const double d =
        std::fabs((a.y - p.y) * (b.x - a.x) + (p.x - a.x) * (b.y - a.y)) / length;
    if (distance(p, a) <= length + d && distance(p, b) <= length + d && d < 10.0)
        return true;
    return boxRect.contains(QPointF(x, y));
}

void UvoAnnotation::selectIfInside(const QRect &rect)
{
    const QPoint topLeft(int(boxRect.left()), int(boxRect.top()));
    const QPoint bottomRight(int(boxRect.left() + boxRect.width()),
                             int(boxRect.top() + boxRect.height()));
    // Both corners must be inside, so a box only partly covered is deselected, as is a hidden one.
    selected = !hidden && rect.contains(topLeft) && rect.contains(bottomRight);
}
