// Drawing of the function kinds that are not one curve: traced relations,
// points and vector sums, complex numbers and slope fields.
#include "function/uvofunction5.h"

#include "foundation/arrowmark.h"
#include "foundation/pointmark.h"
#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"
#include "function/separatestrokes.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QPointF wholePixels(const UvoPoint &p)
{
    return QPointF(int(p.x), int(p.y));
}

} // namespace

void UvoFunction5::drawImplicit(QPainter *painter, UvoPen *pen, int alpha, double widthPoints,
                                double scale)
{
    if (!currentSamples || currentSamples->samples.isEmpty() || !plane || !painter)
        return;
    if (relation == UvoOp::Greater || relation == UvoOp::Less)
        pen->setStyle(Qt::DashLine);
    painter->setPen(*pen);

    int n = 0;
    int total = 0;             // points of the branch, over all flushes
    QPointF start[2];          // its first two screen points
    UvoPoint first, last;      // its two ends in the plane
    auto toWorld = [&](const QPointF &screen) {
        return plane->screenToWorld(QPointF(int(screen.x()), int(screen.y())), false, false);
    };
    // A traced branch ends where the curve leaves the view, or inside it
    // where the branch meets another piece of the same curve (a circle may
    // be traced as two arcs) or where the relation stops having points.
    // Only the first kind of end goes on beyond the plot and gets an arrow.
    // The trace stops a cell short of the right and top edges, so an end
    // within two cells of an edge counts as on it.
    const UvoAxisView xv = plane->xAxisView();
    const UvoAxisView yv = plane->yAxisView();
    const double edgeX = 2.0 * (xv.maximum - xv.minimum) / implicitCells;
    const double edgeY = 2.0 * (yv.maximum - yv.minimum) / implicitCells;
    auto atViewEdge = [&](const UvoPoint &p) {
        return p.x <= xv.minimum + edgeX || p.x >= xv.maximum - edgeX || p.y <= yv.minimum + edgeY
               || p.y >= yv.maximum - edgeY;
    };
    auto finishBranch = [&]() {
        if (n > 0)
            painter->drawPolyline(polyline.data(), n);
        if (options.showFunctionArrows && total >= 11 && n >= 2) {
            if (atViewEdge(first))
                drawContinuationArrow(painter, toWorld(start[0]), toWorld(start[1]), true, alpha, widthPoints,
                                      scale);
            if (atViewEdge(last))
                drawContinuationArrow(painter, toWorld(polyline[size_t(n - 1)]),
                                      toWorld(polyline[size_t(n - 2)]), false, alpha, widthPoints, scale);
            painter->setPen(*pen);
        }
        n = 0;
        total = 0;
    };
    auto append = [&](const UvoPoint &world) {
        if (n == polylineCapacity) {
            painter->drawPolyline(polyline.data(), n);
            polyline[0] = polyline[size_t(n - 1)];
            n = 1;
        }
        const QPointF screen = plane->worldToScreen(world).toPointF();
        if (total < 2)
            start[total] = screen;
        if (total == 0)
            first = world;
        last = world;
        polyline[size_t(n++)] = screen;
        ++total;
    };

    // A broken sample is the first point of a traced branch.
    bool inGap = true;
    for (const UvoCurveSample &s : std::as_const(currentSamples->samples)) {
        if (s.broken) {
            finishBranch();
            inGap = true;
        }
        if (inGap) {
            if (plane->contains(s.point)) {
                append(s.point);
                inGap = false;
            }
        } else if (s.visible) {
            append(s.point);
        }
    }
    finishBranch();
}

void UvoFunction5::drawVectors(QPainter *painter, UvoPen *pen, int alpha, double, double, bool polar)
{
    if (!currentSamples || !plane || !painter)
        return;
    UvoPointMark1 point = solidPointMark(*pen);
    UvoArrowMark1 arrow;
    arrow.setPen(*pen);
    arrow.setFill(pen->color(), alpha);

    UvoPoint prev(0, 0);
    for (const UvoCurveSample &s : std::as_const(currentSamples->samples)) {
        const UvoPoint at = plane->worldToScreen(s.point);
        switch (s.elementKind) {
        case 4: {
            const UvoPoint from = plane->worldToScreen(prev);
            painter->setPen(*pen);
            painter->drawLine(QLineF(from.toPointF(), at.toPointF()));
            arrow.draw(painter, at, from, 2, options.vectorArrowSize, false);
            prev = s.point;
            break;
        }
        case 1:
            painter->setPen(*pen);
            painter->drawLine(QLineF(plane->worldToScreen(prev).toPointF(), at.toPointF()));
            point.draw(painter, at, options.pointStyle, options.pointSize);
            prev = s.point;
            break;
        case 0: {
            point.draw(painter, at, options.pointStyle, options.pointSize);
            prev = s.point;
            if (!options.showConstructionLines)
                break;
            QPen dashed = *pen;
            dashed.setStyle(Qt::DashLine);
            painter->setPen(dashed);
            if (!polar) {
                painter->drawLine(QLineF(wholePixels(at), wholePixels(plane->worldToScreen(UvoPoint(0, s.point.y)))));
                painter->drawLine(QLineF(wholePixels(at), wholePixels(plane->worldToScreen(UvoPoint(s.point.x, 0)))));
            } else {
                const UvoPoint o = plane->worldToScreen(UvoPoint(0, 0));
                const UvoPoint v = at - o;
                const double direction = directionAngle(v);
                if (direction != 1000.0) {
                    double a = direction * UvoDegreesPerRadian;
                    if (a < 0)
                        a += 360.0;
                    const double r = std::min(0.33333 * v.length(), 500.0);
                    painter->drawArc(QRect(int(o.x - r), int(o.y - r), int(2 * r), int(2 * r)), 0,
                                     int(16 * a));
                }
                painter->drawLine(QLineF(wholePixels(at), wholePixels(o)));
            }
            break;
        }
        default:
            break;
        }
    }
}

void UvoFunction5::drawComplexPoints(QPainter *painter, UvoPen *pen, int, double, double)
{
    if (!currentSamples || !plane || !painter)
        return;
    painter->setPen(*pen);
    UvoPointMark1 point = solidPointMark(*pen);
    const UvoPoint o = plane->worldToScreen(UvoPoint(0, 0));
    for (const UvoCurveSample &s : std::as_const(currentSamples->samples)) {
        const UvoPoint at = plane->worldToScreen(s.point);
        painter->setPen(*pen);
        painter->drawLine(QLineF(o.toPointF(), at.toPointF()));
        point.draw(painter, at, options.pointStyle, options.pointSize);
    }
}

void UvoFunction5::drawSlopeField(QPainter *painter, UvoPen *pen, int alpha, double, double)
{
    if (!currentSamples || !plane || !painter)
        return;
    setPenAlpha(*pen, alpha);
    painter->setPen(*pen);
    const UvoAxisView xv = plane->xAxisView();
    const UvoAxisView yv = plane->yAxisView();
    // Lines of the grid across the view; at least one, also for a view
    // narrower than one major step or an axis without a step.
    auto lines = [](const UvoAxisView &a) {
        const double c = (a.maximum - a.minimum) / a.majorStep;
        return c >= 1.0 && std::isfinite(c) ? int(std::min(c, 1e6)) : 1;
    };
    const int nx = lines(xv), ny = lines(yv);
    const QRect plot = plane->plotRect().normalized();
    const int w = plot.right() - plot.left() + 1;
    const int h = plot.bottom() - plot.top() + 1;
    const int half = int(0.8 * std::min(w / (4 * nx), h / (4 * ny)));
    // The strokes are handed over together.
    QVector<QLineF> strokes;
    strokes.reserve(currentSamples->samples.size());
    for (const UvoCurveSample &s : std::as_const(currentSamples->samples)) {
        const double m = s.slope;
        // No stroke where the slope has no value, nor where the restriction
        // leaves the point out.
        if (!std::isfinite(m) || isUndefinedValue(m) || !withinRestriction(s.point.x, s.point.y))
            continue;
        const double norm = std::sqrt(1.0 + m * m);
        const UvoPoint d(0.1 / norm, 0.1 * m / norm);
        const UvoPoint at = plane->worldToScreen(s.point);
        UvoPoint e = plane->worldToScreen(s.point + d) - at;
        const double len = e.length();
        if (len > 0.0 && std::isfinite(len))
            e = e * (half / len);
        else
            e = UvoPoint(0, 0);
        strokes.append(QLineF((at + e).toPointF(), (at - e).toPointF()));
    }
    drawSeparateStrokes(painter, strokes);
}
