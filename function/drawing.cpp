// Drawing of a function from its sample buffers through the plane's
// mapping: the pass over the buffers, the pen of a pass, the dispatch by
// function kind, sampled curves with their gaps, jumps, end circles and end
// arrows, and the plotted-as-points style.
#include "function/uvofunction5.h"

#include "foundation/numbertext.h"
#include "foundation/pointmark.h"
#include "foundation/undefinedvalues.h"
#include "function/breakplaces.h"
#include "function/curvebreaks.h"
#include "function/planemapping.h"
#include "function/polylinesimplify.h"
#include "function/uvoconstantset.h"
#include "function/uvocurvemark.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The side of the jump between two samples that the function takes at its
// place: 1 the right one, 0 the left one, -1 undecided; `valued` tells
// whether it has a value there at all. Where the value at the place is
// neither side's (the sign of x is 0 at 0, between -1 and 1), `own` gets
// the place and that value, and `sides` the place with the sides' limits,
// else they are left as they are. `endsRange` tells whether the range
// ends at the jump, leaving out its place and a side.
int sideOfJump(const UvoFunction5 &f, const UvoCurveSample &left, const UvoCurveSample &right, bool *valued,
               UvoPoint *own = nullptr, std::array<UvoPoint, 2> *sides = nullptr, bool *endsRange = nullptr)
{
    // The jump is halved down to neighbouring numbers, keeping the half
    // whose values change more: a place without value met on the way is
    // the jump's, where the function has none. Else beside the neighbours
    // the number a teacher would type is its place (0.37, 4/3); the end
    // nearer to the value there is the function's. Beside an irrational
    // place none tells.
    *valued = true;
    const int k = f.kind();
    if (!f.currentCode || (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY))
        return -1;
    const bool ofY = k == UvoFunctionKind::XOfY;
    auto valueAt = [&](double p) { return f.evaluate(p, UvoNoValue).y; };
    // The sides are the formula's: a restriction on values that leaves out
    // a side's limit holds no place without value beside the jump (x+1 is
    // 1 to the last digit left of 0 on x-gint(x);y<1, whose value at 0 is
    // 0). Whether the place itself has a value is the function's.
    auto sideAt = [&](double p) { return f.formulaValue(p); };
    double a = ofY ? left.point.y : left.point.x, b = ofY ? right.point.y : right.point.x;
    const double leftValue = ofY ? left.point.x : left.point.y, rightValue = ofY ? right.point.x : right.point.y;
    const bool ordered = a < b;
    if (!ordered)
        std::swap(a, b);
    *valued = curvebreaks::jumpNeighbours(a, b, sideAt);
    if (!ordered || !*valued)
        return -1;
    const double place = curvebreaks::plainPlaceNear(a, b);
    // A jump at a place the restriction leaves out has no value there
    // (x-gint(x/2);x<>2, whose formula gives 1 at 2): the place is one of
    // the neighbours, or the number a teacher means, which the rounding
    // of the formula can put a few last digits beside them (gint(x+4)*x
    // jumps just short of the 1 that x<>1 leaves out).
    // Where a side lies beyond the range too, the range ends at the jump
    // (gint(2x) for x < 5 ends at 9, its step to 10 at 5 is the formula's).
    if (f.parameterLeftOut(a, 0.0) || f.parameterLeftOut(b, 0.0)
        || (!std::isnan(place) && f.parameterLeftOut(place, 0.0))) {
        *valued = false;
        const double low = std::isnan(place) ? a : std::min(a, place), high = std::isnan(place) ? b : std::max(b, place);
        if (endsRange)
            *endsRange = f.beyondRange(std::nextafter(low, -HUGE_VAL), 0.0)
                         || f.beyondRange(std::nextafter(high, HUGE_VAL), 0.0);
        return -1;
    }
    if (std::isnan(place))
        return -1;
    const double y = valueAt(place);
    // Where that number has no value, neither end is the function's
    // (sin(x)/abs(x) in gradians, whose halving ends among the tiny numbers
    // where x times the unit runs below the smallest and the values fall
    // to 0, beside its place 0).
    if (!curvebreaks::hasValue(y)) {
        *valued = false;
        return -1;
    }
    // The sides' limits as the values a few last digits to each side of
    // the place tell them: the halving can end on the place itself, where
    // a third value lies between the sides (gint(x)-gint(-x) is 2n at n,
    // 2n-1 before and 2n+1 after).
    const double away = std::max(16.0 * curvebreaks::closestLook(place), 1e-300);
    const double before = sideAt(place - away), after = sideAt(place + away);
    if (own && curvebreaks::hasValue(before) && curvebreaks::hasValue(after)) {
        const double apart = std::fabs(after - before);
        if (std::fabs(y - before) > 1e-3 * apart && std::fabs(y - after) > 1e-3 * apart) {
            *own = ofY ? UvoPoint(y, place) : UvoPoint(place, y);
            if (sides)
                *sides = ofY ? std::array<UvoPoint, 2>{UvoPoint(before, place), UvoPoint(after, place)}
                             : std::array<UvoPoint, 2>{UvoPoint(place, before), UvoPoint(place, after)};
            return -1;
        }
    }
    return std::fabs(y - rightValue) < std::fabs(y - leftValue) ? 1 : 0;
}

} // namespace

void UvoFunction5::draw(QPainter *painter, QVector<UvoCurveMark> *marks, int alpha, double widthPoints,
                        double scale, bool hairline)
{
    if (!compiled || !painter || !plane)
        return;
    for (size_t i = 0; i < sampledSections.size(); ++i) {
        currentSamples = &sampledSections[i];
        currentSection = currentSamples->sectionIndex;
        currentCode = currentSection >= 0 && currentSection < int(sections.size())
                          ? &sections[size_t(currentSection)]
                          : nullptr;
        if (!hairline) {
            drawFirstDerivative(painter, scale);
            drawSecondDerivative(painter, scale);
        }
        drawSection(painter, marks, alpha, widthPoints, i == 0, scale, hairline);
    }
    currentSamples = nullptr;
}

void UvoFunction5::drawSection(QPainter *painter, QVector<UvoCurveMark> *marks, int alpha,
                               double widthPoints, bool firstBuffer, double scale, bool hairline)
{
    if (!compiled || !options.visible || !currentSamples || currentSamples->samples.isEmpty())
        return;
    UvoPen pen = options.pen;
    setPenAlpha(pen, alpha);
    pen.setWidthPoints(widthPoints);
    if (hairline) {
        pen.setWidthPoints(0.01);
        pen.setColor(QColor(QStringLiteral("snow")));
    }
    const int k = kind();
    // Traced relations put arrows at the ends of their branches themselves.
    if (!hairline && k != UvoFunctionKind::SlopeField && k != UvoFunctionKind::Implicit)
        drawOutOfRangeArrows(painter, alpha, widthPoints, scale);
    switch (k) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
    case UvoFunctionKind::Parametric:
        drawCurve(painter, marks, &pen, alpha, widthPoints, scale);
        drawDiscontinuitiesAndAsymptotes(painter, &pen, alpha, scale);
        break;
    case UvoFunctionKind::Points:
        drawVectors(painter, &pen, alpha, widthPoints, scale, false);
        break;
    case UvoFunctionKind::PolarPoints:
        drawVectors(painter, &pen, alpha, widthPoints, scale, true);
        break;
    case UvoFunctionKind::Implicit:
        drawImplicit(painter, &pen, alpha, widthPoints, scale);
        drawDiscontinuitiesAndAsymptotes(painter, &pen, alpha, scale);
        break;
    case UvoFunctionKind::Complex:
    case UvoFunctionKind::ComplexPolar:
        drawComplexPoints(painter, &pen, alpha, widthPoints, scale);
        break;
    case UvoFunctionKind::SlopeField:
        if (firstBuffer)
            drawSlopeField(painter, &pen, 150, widthPoints, scale);
        else
            drawCurve(painter, marks, &pen, alpha, widthPoints, scale);
        break;
    default:
        break;
    }
}

namespace {

// Maps the samples from i on while they are drawn and go on (no jump and
// no break), each visible one into `buffer` at m, until it holds
// `capacity`; gives the first sample it did not take.
Q_NEVER_INLINE int mapVisible(const UvoCurveSample *all, int i, int count, const UvoScreenMap &screenMap,
                              QPointF *buffer, int &m, int capacity)
{
    // (A copy of its own, which no point written can touch, held in
    // registers.)
    const UvoScreenMap map = screenMap;
    int at = m;
    for (; i < count && at < capacity; ++i) {
        // (Samples some lines ahead fetched: a page's 100 000 points are
        // megabytes, read once.)
        __builtin_prefetch(all + std::min(i + 32, count - 1));
        const UvoCurveSample &s = all[i];
        if ((s.jump && i > 0) || s.broken)
            break;
        if (s.visible)
            buffer[at++] = map(s.point).toPointF();
    }
    m = at;
    return i;
}

} // namespace

void UvoFunction5::drawCurve(QPainter *painter, QVector<UvoCurveMark> *marks, UvoPen *pen, int alpha,
                             double widthPoints, double scale)
{
    if (!currentSamples || currentSamples->samples.isEmpty())
        return;
    // The pen of end and jump circles, made when the first circle is.
    std::optional<UvoPen> circle;
    auto circlePen = [&]() -> const UvoPen & {
        if (!circle) {
            circle.emplace();
            configurePen(*circle, Qt::SolidLine, 1.0, options.pen.color(), alpha);
        }
        return *circle;
    };
    const UvoPen connectorPen = options.pen;
    if (relation == UvoOp::Greater || relation == UvoOp::Less)
        pen->setStyle(Qt::DashLine);

    auto addMark = [&](int kind, const UvoPoint &from, const UvoPoint &to, const UvoPen &markPen) {
        if (!marks)
            return;
        UvoCurveMark m;
        m.kind = kind;
        m.from = from;
        m.to = to;
        m.size = options.endCircleSize;
        m.pen = markPen;
        marks->append(m);
    };

    const QVector<UvoCurveSample> &samples = currentSamples->samples;
    const int k0 = kind();
    // The ends of a jump: circles at those in the view, open where the
    // function has no value or another one, and the riser between them,
    // cut at the view's edges where an end lies beyond.
    const bool ofValueX = k0 == UvoFunctionKind::XOfY;
    // The ends of the jump between two samples. Where the grid of the
    // samples falls on the place of a jump whose value there is its own
    // (sgn(x-0.001)+x at 0.001 in a view from 0.0008), the sample on the
    // place ends no side: that end is the side's limit at the place, where
    // its circle stands and its curve ends or starts, and the sample's
    // value is the dot's.
    struct JumpEnds
    {
        UvoCurveSample left, right;
        int side = -1;
        bool valued = true;
        UvoPoint own{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
        bool leftMoved = false, rightMoved = false;
        bool endsRange = false;
    };
    auto jumpEnds = [&](const UvoCurveSample &left, const UvoCurveSample &right) {
        JumpEnds e{left, right};
        std::array<UvoPoint, 2> sides;
        e.side = sideOfJump(*this, left, right, &e.valued, &e.own, &sides, &e.endsRange);
        if (std::isnan(e.own.x))
            return e;
        auto onOwn = [&](const UvoPoint &p) { return p.x == e.own.x && p.y == e.own.y; };
        if (onOwn(left.point)) {
            e.left.point = sides[0];
            e.leftMoved = true;
        }
        if (onOwn(right.point)) {
            e.right.point = sides[1];
            e.rightMoved = true;
        }
        return e;
    };
    auto markJump = [&](const JumpEnds &e) {
        const UvoCurveSample &left = e.left, &right = e.right;
        const bool valued = e.valued;
        const UvoPoint own = e.own;
        const int side = e.side;
        const bool ownValue = !std::isnan(own.x);
        bool leftOpen;
        if (side == 1)
            leftOpen = true;
        else if (side == 0)
            leftOpen = false;
        else
            leftOpen = left.point.y < right.point.y;
        bool rightOpen = !leftOpen;
        // An end is filled only where the function has a value: at the
        // jump of (abs(x-2))/(x-2) it has none, and both ends are open.
        // Where it has a value of its own between them, both ends are
        // open and a dot stands at that value.
        if (usesSign || !valued || ownValue)
            leftOpen = rightOpen = true;
        const UvoAxisView values = ofValueX ? plane->xAxisView() : plane->yAxisView();
        auto cut = [&](UvoPoint p) {
            double &v = ofValueX ? p.x : p.y;
            v = std::clamp(v, values.minimum, values.maximum);
            return p;
        };
        UvoPoint from = cut(left.point), to = cut(right.point);
        // The riser stands at the jump's place: an end a hair past the
        // view's edge along the axis (the right end of the step of
        // gint(x-2)*x at -7, in a view up to -7) takes the other's place
        // there, which the plane would put off the axis' end.
        const UvoAxisView along = ofValueX ? plane->yAxisView() : plane->xAxisView();
        auto inAlong = [&](const UvoPoint &p) {
            const double a = ofValueX ? p.y : p.x;
            return a >= along.minimum && a <= along.maximum;
        };
        if (inAlong(from) && !inAlong(to))
            (ofValueX ? to.y : to.x) = ofValueX ? from.y : from.x;
        else if (inAlong(to) && !inAlong(from))
            (ofValueX ? from.y : from.x) = ofValueX ? to.y : to.x;
        if ((ofValueX ? from.x != to.x : from.y != to.y) && std::isfinite(ofValueX ? from.x + to.x : from.y + to.y))
            addMark(UvoCurveMark::Segment, plane->worldToScreen(from), plane->worldToScreen(to), connectorPen);
        if (plane->contains(left.point))
            addMark(leftOpen ? UvoCurveMark::OpenCircle : UvoCurveMark::FilledCircle,
                    plane->worldToScreen(left.point), UvoPoint(), circlePen());
        if (plane->contains(right.point))
            addMark(rightOpen ? UvoCurveMark::OpenCircle : UvoCurveMark::FilledCircle,
                    plane->worldToScreen(right.point), UvoPoint(), circlePen());
        if (ownValue && plane->contains(own))
            addMark(UvoCurveMark::FilledCircle, plane->worldToScreen(own), UvoPoint(), circlePen());
    };
    // A lone value: where a gint argument touches a whole number at its
    // extreme, the function can take there a value that both sides leave
    // (gint(2sin(x)) is 2 at 90 degrees, 1 on both sides). A dot stands at
    // that value and an open circle at the sides', as at a hole; a sample
    // that falls on it is left out of the stroke, which runs on at the
    // sides' value.
    struct Lone
    {
        double x, value, side, reach;
    };
    QVector<Lone> lones;
    if (k0 == UvoFunctionKind::Explicit && !components.isXOfY() && !options.plotAsPoints && currentCode
        && currentSamples->primary) {
        const UvoAxisView along = plane->xAxisView();
        const double low = std::max(along.minimum, drawnStart), high = std::min(along.maximum, drawnEnd);
        const std::vector<breakplaces::Place> touches =
            low < high ? breakplaces::touchesIn(*currentCode, low, high, int(samples.size()), options.constants,
                                                angleUnitsPerRadian())
                       : std::vector<breakplaces::Place>();
        for (const breakplaces::Place &t : touches) {
            const double v = evaluate(t.x, UvoNoValue).y;
            // The sides a ten-millionth of the view away, past the last
            // digits where the argument still rounds to the whole number
            // (1.5e-8 to each side of pi/2 for 2sin(x)), and twice that.
            const double away = 1e-7 * (high - low);
            const double l = evaluate(t.x - away, UvoNoValue).y, r = evaluate(t.x + away, UvoNoValue).y;
            const double l2 = evaluate(t.x - 2.0 * away, UvoNoValue).y, r2 = evaluate(t.x + 2.0 * away, UvoNoValue).y;
            if (!curvebreaks::hasValue(v) || !curvebreaks::hasValue(l) || !curvebreaks::hasValue(r)
                || !curvebreaks::hasValue(l2) || !curvebreaks::hasValue(r2))
                continue;
            const double side = 0.5 * (l + r), apart = std::fabs(v - side);
            if (!(apart > 0.0) || !(std::fabs(r - l) <= 1e-3 * apart) || !(std::fabs(l2 - l) <= 1e-3 * apart)
                || !(std::fabs(r2 - r) <= 1e-3 * apart))
                continue;
            lones.append({t.x, v, side, away});
        }
    }
    auto onLone = [&](const UvoCurveSample &s) {
        return std::any_of(lones.cbegin(), lones.cend(), [&](const Lone &t) {
            return std::fabs(s.point.x - t.x) <= t.reach && s.point.y == t.value;
        });
    };
    // Each drawn sample mapped as the plane maps it, with no call where its
    // axes are linear (the points of a function at their bound are 100 000).
    const UvoScreenMap toScreen = plane->screenMap();
    bool inGap = samples.first().broken;
    int n = 0;
    // A full buffer is drawn and continued from its last point (points,
    // joined to nothing, are each drawn once).
    const bool points = options.plotAsPoints;
    auto append = [&](const UvoPoint &screen) {
        if (n == polylineCapacity) {
            drawPolylineBuffer(painter, pen, n, scale);
            polyline[0] = polyline[size_t(n - 1)];
            n = points ? 0 : 1;
        }
        polyline[size_t(n++)] = screen.toPointF();
    };
    // Points (100 000 at the most, and no lone values) are taken in a
    // loop of their own while they are plain: the rest, a jump or the
    // sample that leaves the view, goes through the loop below, as every
    // sample of a curve does.
    auto plainPoints = [&](int i) {
        const UvoCurveSample *const all = samples.constData();
        const int count = int(samples.size());
        // (The map, the place in the buffer and whether the points are
        // in a gap held here, where the drawing of a full buffer cannot
        // touch them.)
        const UvoScreenMap map = toScreen;
        QPointF *const buffer = polyline.data();
        bool gap = inGap;
        int m = n;
        for (; i < count; ++i) {
            if (!gap && m < polylineCapacity)
                i = mapVisible(all, i, count, map, buffer, m, polylineCapacity);
            if (i == count)
                break;
            const UvoCurveSample &s = all[i];
            if ((s.jump && i > 0) || (!gap && s.broken))
                break;
            if (gap ? !s.broken && plane->contains(s.point) : s.visible) {
                if (m == polylineCapacity) {
                    drawPolylineBuffer(painter, pen, m, scale);
                    m = 0;
                }
                buffer[m++] = map(s.point).toPointF();
                gap = false;
            } else if (gap && s.broken) {
                m = 0;
            }
        }
        inGap = gap;
        n = m;
        return i;
    };
    const bool plain = points && lones.isEmpty();
    for (int i = plain ? plainPoints(0) : 0; i < samples.size(); i = plain ? plainPoints(i + 1) : i + 1) {
        const UvoCurveSample &s = samples[i];
        // A sample on a lone value is the lone's, whatever the search for
        // jumps took it for (a step up to the value and down from it, in a
        // view wide enough that the sample falls on the place itself):
        // its dot and circle stand for it, and the stroke runs on.
        if (!lones.isEmpty() && onLone(s))
            continue;
        if (s.jump && i > 0 && !lones.isEmpty() && onLone(samples[i - 1])) {
            if (s.visible) {
                append(toScreen(s.point));
                inGap = false;
            }
            continue;
        }
        if (s.jump && i > 0) {
            // The curve stops at the jump's left end and goes on from its
            // right end, where either lies in the view.
            const JumpEnds ends = jumpEnds(samples[i - 1], s);
            if (ends.leftMoved && n > 0 && plane->contains(ends.left.point))
                polyline[size_t(n - 1)] = toScreen(ends.left.point).toPointF();
            drawPolylineBuffer(painter, pen, n, scale);
            n = 0;
            // Where the range ends at the jump, the end's own circle
            // stands for it.
            if (!ends.endsRange)
                markJump(ends);
            if (plane->contains(ends.right.point))
                append(toScreen(ends.right.point));
            inGap = true;
        } else if (inGap) {
            if (!s.broken && plane->contains(s.point)) {
                append(toScreen(s.point));
                inGap = false;
            } else if (s.broken) {
                // A jump's end left alone: the curve leaves the view from
                // it before the next sample (sin(x)*gint(x) right of -44
                // in a view of +-1), and is not joined across the gap to
                // where it comes back.
                n = 0;
            }
        } else if (s.broken) {
            inGap = true;
            // A last sample a little past the drawn end: the curve still
            // runs to the end, where its arrow stands.
            if (k0 == UvoFunctionKind::Explicit && !components.isXOfY() && s.point.x > drawnEnd
                && i > 0 && samples[i - 1].point.x < drawnEnd && currentCode) {
                const UvoPoint end(drawnEnd, evaluate(drawnEnd, UvoNoValue).y);
                // (Not where the function has no value there: the mark of
                // no value is a number a view can hold, y < 0 beyond 1e12.)
                if (!isUndefinedValue(end.y) && std::isfinite(end.y) && plane->contains(end))
                    append(toScreen(end));
            }
            drawPolylineBuffer(painter, pen, n, scale);
            n = 0;
        } else if (s.visible) {
            append(toScreen(s.point));
        }
    }
    if (n >= 1)
        drawPolylineBuffer(painter, pen, n, scale);
    for (const Lone &t : std::as_const(lones)) {
        const UvoPoint own(t.x, t.value), limit(t.x, t.side);
        if (plane->contains(limit))
            addMark(UvoCurveMark::OpenCircle, plane->worldToScreen(limit), UvoPoint(), circlePen());
        if (plane->contains(own))
            addMark(UvoCurveMark::FilledCircle, plane->worldToScreen(own), UvoPoint(), circlePen());
    }

    const int k = kind();
    if (k == UvoFunctionKind::Implicit || k == UvoFunctionKind::SlopeField)
        return;
    const bool ofY = components.isXOfY();
    for (int end = 0; end < 2; ++end) {
        const bool atStart = end == 0;
        const int endKind = atStart ? domain.startKind : domain.endKind;
        const double x0 = atStart ? drawnStart : drawnEnd;
        const bool show = atStart ? options.showLow : options.showHigh;
        if (endKind == UvoEndKind::Plain) {
            const double v = currentCode ? evaluate(x0, UvoNoValue).y : UvoNoValue;
            // No arrow where the function has no value at the edge.
            if (options.showFunctionArrows && !options.plotAsPoints && currentCode && !isUndefinedValue(v)) {
                const UvoPoint p = ofY ? UvoPoint(v, x0) : UvoPoint(x0, v);
                drawContinuationArrow(painter, p, UvoPoint(0, 0), atStart, alpha, widthPoints, scale);
            }
        } else if ((endKind == UvoEndKind::Closed || endKind == UvoEndKind::Open) && show && currentCode
                   && !options.plotAsPoints) {
            // (Drawn as points, a closed end has its point and an open
            // end none: no circle stands for either.)
            double y0 = evaluate(x0, UvoNoValue).y;
            // An open end's circle stands where the curve runs to from
            // inside the domain, not at the formula's value at the end
            // (gint(2x) for x < 5 ends at 9, not at 10).
            // Where the function has no values inside next to the end, the
            // curve runs to nothing there and no circle is drawn, whatever
            // the formula gives at the end itself (sqrt(x^2-4) for x < 2,
            // which is 0 at 2 but has no value from -2 to 2).
            if (endKind == UvoEndKind::Open && !ofY && k == UvoFunctionKind::Explicit) {
                auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
                const double width = 4.0 * (sampleStep > 0.0 && std::isfinite(sampleStep) ? sampleStep : 1e-3);
                const double side = atStart ? 1.0 : -1.0;
                const double inside = curvebreaks::settlesOn(f, x0, side, width);
                if (std::isfinite(inside))
                    y0 = inside;
                else if (!curvebreaks::valuesBeside(f, x0, side, width))
                    continue;
            }
            // No circle stands for a value the function does not have.
            if (isUndefinedValue(y0) || !std::isfinite(y0))
                continue;
            const UvoPoint p(x0, y0);
            // An end outside the view has no circle in it: the plane would
            // put it on the view's edge, where the curve does not come
            // (x^2 for x > 1 on -400 to 0).
            if (!components.hasSecondFormFlag() && !plane->contains(ofY ? UvoPoint(y0, x0) : p))
                continue;
            const UvoPoint screen = plane->worldToScreenPolar(p, components.hasSecondFormFlag(), ofY);
            addMark(endKind == UvoEndKind::Closed ? UvoCurveMark::FilledCircle : UvoCurveMark::OpenCircle,
                    screen, UvoPoint(), circlePen());
        }
    }
}

void UvoFunction5::drawPolylineBuffer(QPainter *painter, UvoPen *pen, int count, double)
{
    if (!painter || count <= 0)
        return;
    count = std::min(count, polylineCapacity);
    painter->setPen(*pen);
    if (!options.plotAsPoints) {
        // Samples a straight segment already passes within a quarter of a
        // device pixel are left out: the stroker works out a join at every
        // vertex, and these add nothing a pixel can show.
        const QTransform t = painter->combinedTransform();
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const double stretch = ratio * std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
        const double tolerance = stretch > 0.0 && std::isfinite(stretch) ? 0.25 / stretch : 0.0;
        thread_local std::array<QPointF, polylineCapacity> kept;
        const int n = simplifyPolyline(polyline.data(), count, tolerance, kept.data());
        painter->drawPolyline(kept.data(), n);
        return;
    }
    UvoPointMark1 mark = solidPointMark(*pen);
    mark.drawAll(painter, polyline.data(), count, options.pointStyle, options.pointSize);
}

UvoPointMark1 UvoFunction5::solidPointMark(const UvoPen &pen)
{
    UvoPointMark1 mark;
    mark.pen = pen;
    QColor fill = pen.color();
    fill.setAlpha(255);
    mark.brush = QBrush(fill, Qt::SolidPattern);
    return mark;
}

int UvoFunction5::jumpSide(const UvoCurveSample &left, const UvoCurveSample &right)
{
    bool valued = true;
    return sideOfJump(*this, left, right, &valued);
}

