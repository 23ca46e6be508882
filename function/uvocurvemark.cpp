// Drawing the circles and connectors a curve leaves for the page. The
// finish: the marks at jumps, holes and range ends.
#include "function/uvocurvemark.h"

#include "foundation/arrowmark.h"

#include <QLineF>
#include <QPainter>

void UvoCurveMark::draw(QPainter *painter, double scale) const
{
    if (!painter)
        return;
    if (kind == OpenCircle || kind == FilledCircle) {
        UvoArrowMark1 mark;
        mark.setPen(pen);
        mark.setFill(pen.color(), pen.color().alpha());
        // Arrow styles 7 (white circle) and 6 (filled circle).
        mark.draw(painter, from, from, kind == OpenCircle ? 7 : 6, int(scale * size), false);
    } else if (kind == Segment) {
        QPen dotted = pen;
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(QLineF(from.toPointF(), to.toPointF()));
    }
}
