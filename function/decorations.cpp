// What is drawn around a curve to help read it: arrow heads where it runs
// out of the view, its derivative curves, open circles at its point
// discontinuities and dashed asymptotes.
#include "function/uvofunction5.h"

#include "foundation/arrowmark.h"
#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

namespace {

bool isFailed(double v)
{
    return std::fabs(std::fabs(v) - UvoFailedStep) <= 1e-8;
}

// No number at all: a failed step, no value or not available, of either
// sign.
bool isWithoutValue(double v)
{
    return isFailed(v) || isUndefinedValue(std::fabs(v)) || std::isnan(v);
}

} // namespace

void UvoFunction5::drawContinuationArrow(QPainter *painter, UvoPoint p, UvoPoint q, bool towardsLow,
                                         int alpha, double, double scale)
{
    if (!plane)
        return;
    const int size = int(options.outOfRangeArrowSize * scale);
    const int k = kind();
    if (components.hasSecondFormFlag() || k == UvoFunctionKind::Parametric)
        return;
    const UvoAxisView xv = plane->xAxisView();
    const UvoAxisView yv = plane->yAxisView();
    double step = (xv.maximum - xv.minimum) / 70.0;
    if (xv.logarithmic) {
        step = std::fabs(p.x - q.x);
        // Without a neighbour of its own the step is a small part of p.
        if (step == 0.0 || (q.x == 0.0 && q.y == 0.0))
            step = std::fabs(p.x) * 0.03;
    }
    if (!(p.x >= xv.minimum && p.x <= xv.maximum && p.y >= yv.minimum && p.y <= yv.maximum))
        return;
    // The outer tenth of the view on every side, measured from its centre.
    const double cx = (xv.minimum + xv.maximum) * 0.5;
    const double cy = (yv.minimum + yv.maximum) * 0.5;
    const bool nearEdge = p.y >= cy + 0.8 * (yv.maximum - cy) || p.y <= cy + 0.8 * (yv.minimum - cy)
                          || p.x >= cx + 0.8 * (xv.maximum - cx) || p.x <= cx + 0.8 * (xv.minimum - cx);
    if (!nearEdge)
        return;
    UvoPen arrowPen;
    configurePen(arrowPen, Qt::SolidLine, options.pen.widthPoints(), options.pen.color(), alpha);
    UvoArrowMark1 mark;
    mark.setPen(arrowPen);
    mark.setFill(arrowPen.color(), alpha);
    UvoPoint n;
    if (k == UvoFunctionKind::Implicit) {
        n = q;
    } else {
        // The neighbour a step inside, on the curve; when a pole lies
        // between (the last branch of tan x at the edge) the chord runs
        // against the curve's own slope and the tangent is taken instead,
        // so that the arrow points along its branch.
        const bool ofY = components.isXOfY();
        const double at = ofY ? p.y : p.x;
        const double value = ofY ? p.x : p.y;
        const double inside = towardsLow ? at + step : at - step;
        double other = evaluate(inside, UvoNoValue).y;
        const double slope = derivativeAt(at);
        const double chord = (other - value) / (inside - at);
        if (!isUndefinedValue(slope) && std::isfinite(slope) && slope != 0.0
            && (isUndefinedValue(other) || !std::isfinite(chord) || (chord > 0.0) != (slope > 0.0)))
            other = value + (inside - at) * slope;
        n = ofY ? UvoPoint(other, inside) : UvoPoint(inside, other);
    }
    if (painter)
        mark.draw(painter, plane->worldToScreen(p), plane->worldToScreen(n), 2, size, false);
}

void UvoFunction5::drawOutOfRangeArrows(QPainter *painter, int alpha, double widthPoints, double scale)
{
    if (!currentSamples || !currentSamples->primary || options.plotAsPoints
        || !options.showFunctionArrows)
        return;
    const QVector<UvoCurveSample> &samples = currentSamples->samples;
    const int count = samples.size();
    if (count == 0)
        return;
    // A curve that stops because it has no value there (the square root
    // of x at 0, or where the two halves of a solved circle meet) does not
    // run out of the view, whichever mark the evaluator gave it.
    auto good = [&](const UvoCurveSample &s) {
        return !isWithoutValue(s.point.y) && !isWithoutValue(s.point.x) && !s.jump
               && s.point.x >= rangeStart() && s.point.x <= rangeEnd();
    };
    bool broken = samples[0].broken;
    for (int k = 1; k < count; ++k) {
        const UvoCurveSample &s = samples[k];
        if (broken && !s.broken) {
            // Back in view at k: the neighbour is the sample after it, or
            // the one before it at the end of the buffer. The stretch left
            // behind must have been outside the view, not a jump or an
            // undefined stretch.
            if (good(s) && good(samples[k - 1]))
                drawContinuationArrow(painter, s.point, samples[k + 1 < count ? k + 1 : k - 1].point,
                                      true, alpha, widthPoints, scale);
            broken = false;
        } else if (!broken && s.broken) {
            // Out of view after k - 1: the neighbour is the sample before
            // it, or sample k at the start of the buffer. A last sample
            // past the drawn end leaves the view sideways, where the end's
            // own arrow stands.
            const bool pastEnd = kind() == UvoFunctionKind::Explicit && !components.isXOfY()
                                 && (s.point.x > drawnEnd || s.point.x < drawnStart);
            if (good(s) && !pastEnd)
                drawContinuationArrow(painter, samples[k - 1].point, samples[k >= 2 ? k - 2 : k].point,
                                      false, alpha, widthPoints, scale);
            broken = true;
        }
    }
}

namespace {

// Draws a derivative curve of (x, value(sample)) points; failed samples
// and points outside the view break it.
template<typename Value>
void drawDerivativeCurve(UvoFunction5 &f, QPainter *painter, const UvoPen &pen, Value value)
{
    const QVector<UvoCurveSample> &samples = f.currentSamples->samples;
    if (samples.size() < 2)
        return;
    painter->setPen(pen);
    auto &polyline = f.polyline;
    int n = 0;
    auto flush = [&]() {
        if (n > 0)
            painter->drawPolyline(polyline.data(), n);
        n = 0;
    };
    for (int i = 0; i + 1 < samples.size(); ++i) {
        const UvoCurveSample &s = samples[i];
        const UvoPoint c(s.point.x, value(s));
        const bool usable = f.plane->contains(c) && !isUndefinedValue(s.point.y) && !isFailed(s.point.y);
        if (!usable) {
            if (n > 1)
                flush();
            n = 0;
            continue;
        }
        if (n == UvoFunction5::polylineCapacity) {
            flush();
            polyline[0] = polyline[size_t(UvoFunction5::polylineCapacity - 1)];
            n = 1;
        }
        polyline[size_t(n++)] = f.plane->worldToScreen(c).toPointF();
    }
    flush();
}

} // namespace

void UvoFunction5::drawFirstDerivative(QPainter *painter, double)
{
    if (!compiled || !options.showFirstDerivative || options.plotAsPoints || components.isXOfY()
        || kind() == UvoFunctionKind::Parametric || components.hasSecondFormFlag() || !currentSamples
        || !plane || !painter)
        return;
    UvoPen pen = options.firstDerivPen;
    setPenAlpha(pen, 255);
    drawDerivativeCurve(*this, painter, pen, [](const UvoCurveSample &s) { return s.slope; });
}

void UvoFunction5::drawSecondDerivative(QPainter *painter, double)
{
    if (!compiled || !options.showSecondDerivative || options.plotAsPoints || !currentSamples || !plane
        || !painter)
        return;
    UvoPen pen = options.secondDerivPen;
    setPenAlpha(pen, 255);
    drawDerivativeCurve(*this, painter, pen, [](const UvoCurveSample &s) { return s.secondDerivative; });
}

void UvoFunction5::drawDiscontinuitiesAndAsymptotes(QPainter *painter, UvoPen *pen, int alpha,
                                                    double scale)
{
    if (!plane || !painter)
        return;
    const UvoAxisView xv = plane->xAxisView();
    const UvoAxisView yv = plane->yAxisView();
    auto dashed = [&]() {
        pen->setStyle(Qt::DashLine);
        pen->setWidthPoints(1.0);
        setPenAlpha(*pen, alpha);
        painter->setPen(*pen);
    };
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest)) {
        if (poi.type == UvoPoiType::PointDiscontinuity && plane->contains(poi.position())) {
            pen->setStyle(Qt::SolidLine);
            setPenAlpha(*pen, alpha);
            UvoArrowMark1 mark;
            mark.setPen(*pen);
            mark.setFill(pen->color(), alpha);
            const UvoPoint at = plane->worldToScreenPolar(poi.position(), components.hasSecondFormFlag(),
                                                          components.isXOfY());
            mark.draw(painter, at, at, 7, int(options.pointDiscontinuitySize * scale), false);
        }
        if (poi.type == UvoPoiType::VerticalAsymptote && options.vAsym) {
            dashed();
            const double sx = plane->worldToScreen(poi.position()).x;
            painter->drawLine(QLineF(sx, plane->screenTop(), sx, plane->screenBottom()));
        }
        if (poi.type == UvoPoiType::HorizontalAsymptote && options.hAsym) {
            dashed();
            const double sy = plane->worldToScreen(poi.position()).y;
            painter->drawLine(QLineF(plane->screenLeft(), sy, plane->screenRight(), sy));
        }
        if (poi.type == UvoPoiType::ObliqueAsymptote && options.hAsym) {
            dashed();
            const double m = poi.parameter;
            const double c = poi.position().y;
            UvoPoint found[2];
            int count = 0;
            auto tryPoint = [&](const UvoPoint &p) {
                if (count < 2 && plane->contains(p))
                    found[count++] = p;
            };
            tryPoint(UvoPoint(xv.minimum, m * xv.minimum + c));
            tryPoint(UvoPoint(xv.maximum, m * xv.maximum + c));
            if (m != 0.0) {
                tryPoint(UvoPoint((yv.maximum - c) / m, yv.maximum));
                tryPoint(UvoPoint((yv.minimum - c) / m, yv.minimum));
            }
            if (count == 2)
                painter->drawLine(QLineF(plane->worldToScreen(found[0]).toPointF(),
                                         plane->worldToScreen(found[1]).toPointF()));
        }
    }
}
