// Reaching the view's edges beside listed poles and through listed turning
// points (stage: break the curve at listed poles). A side of a listed pole whose sample beside it lies beyond
// the view (or has no value), or that was not closed in on as the pole lies
// on a sample, may still come into the view within a few pixels of the
// pole, between samples: a wave faster than the samples pokes in there
// (sin(100x)+ln(abs(x-2)) around 2). Looked at from a few pixels off at
// halving distances, the place in the view nearest the pole is drawn down
// to the edge, where the curve leaves the view for good toward the pole, as
// a side closed in on is; the look after it breaks the curve. A dip or a
// peak narrower than the samples' step that comes into the view between two
// samples beyond the same edge is drawn through its listed turning point.
#include "function/uvofunction5.h"

#include "function/breakingjumps.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/edgehalving.h"
#include "function/overflowsides.h"
#include "function/planemapping.h"
#include "function/polebreaking.h"
#include "function/uvoconstantset.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using curvebreaks::hasValue;
using edgehalving::curveSampleAt;
using edgehalving::viewEdgeHalvings;
using edgehalving::halveToEdge;
using edgehalving::insideRange;
using namespace breaktuning;

// What the looks beside listed poles read and change: the function, its
// samples, the view's limits and how far from a pole the looks start.
struct EdgeReachProbe
{
    const UvoFunction5 &f;
    QVector<UvoCurveSample> &samples;
    const UvoAxisView along;
    const UvoAxisView values;
    double reach = 0.0;

    // No value where the restriction leaves the place out: a pole at an
    // end of the range is drawn to the edge on its side within the range
    // only (1/sin(x) on [3, 5] is above the view from 3 to pi, though the
    // formula comes into it a pixel left of 3).
    double valueAt(double p) const { return f.statedValue(p); }
    bool within(double v) const { return insideRange(v, values.minimum, values.maximum); }
    double halve(double inside, double outside) const
    {
        return halveToEdge(inside, outside, [this](double q) { return valueAt(q); }, values.minimum, values.maximum);
    }
    // The first sample past x, where a sample at x goes.
    QVector<UvoCurveSample>::const_iterator slotFor(double x) const
    {
        return std::upper_bound(samples.cbegin(), samples.cend(), x,
                                [](double p, const UvoCurveSample &t) { return p < t.point.x; });
    }
    void putInOrder(const UvoCurveSample &s) { samples.insert(slotFor(s.point.x), s); }
    // Sample k, shown in the view.
    bool shown(int k) const
    {
        return k >= 0 && k < samples.size() && samples[k].visible && !samples[k].broken && within(samples[k].point.y);
    }
};

// One side of a pole as it is looked at: the sample beside the pole on
// that side (drawn there already where it is in the view), whether a
// sample lies on the pole itself (then neither side was closed in on), the
// edge the side runs off beyond, the looks toward the pole (farthest first)
// and the nearest in the view among them, and the fine look that found it.
struct PoleSide
{
    double pole = 0.0, side = 0.0;
    int beside = 0;
    bool onPole = false, fromShown = false;
    double edge = 0.0;
    QVector<UvoPoint> looks;
    qsizetype inLook = -1;
    // The look before the nearest in the view, farther out, where the
    // curve comes into the view from beyond it.
    double in = 0.0, inValue = 0.0;
    int fine = 0;
};

// The sample beside the pole on the side, and whether one lies on it.
void findBeside(const EdgeReachProbe &e, PoleSide &s)
{
    const auto after = std::upper_bound(e.samples.cbegin(), e.samples.cend(), s.pole,
                                        [](double x, const UvoCurveSample &t) { return x < t.point.x; });
    s.beside = int(after - e.samples.cbegin());
    s.onPole = s.beside > 0 && e.samples[s.beside - 1].point.x == s.pole;
    if (s.side < 0) {
        s.beside -= 1;
        while (s.beside >= 0 && e.samples[s.beside].point.x == s.pole)
            --s.beside;
    }
}

// The value next to the pole on the side, which tells the edge the side
// runs off beyond. Where the values pass the largest number before the
// pole (x^2 e^(1/x) right of 0), the first value out from there tells the
// edge, as the side runs off.
// Below 1 that look lies far off the pole against the pole's own digits:
// the side can still be in the view there and run off nearer (a
// logarithm's pole at 0, ln(x)+2). It is looked at nearer, 2^16 times at a
// time. Away from 0 those looks soon round onto the pole: the last is then
// the number next to it (a pole of odd root, (x-2.5)^(-1/3), held by named
// case 145).
double nearestValue(const EdgeReachProbe &e, double pole, double side)
{
    double nearest = e.valueAt(pole + side * edgeDigitLooks * curvebreaks::closestLook(pole));
    for (double d = reachDoublingStart * curvebreaks::closestLook(pole); !hasValue(nearest) && d < e.reach; d *= 2.0)
        nearest = e.valueAt(pole + side * d);
    for (double d = curvebreaks::closestLook(pole) / reachNearerStart; hasValue(nearest) && e.within(nearest) && d > 0.0;
         d /= reachNearerStep) {
        const double p = pole + side * d;
        const double q = p == pole ? std::nextafter(pole, side * HUGE_VAL) : p;
        if (const double v = e.valueAt(q); hasValue(v))
            nearest = v;
        if (p == pole)
            break;
    }
    return nearest;
}

// Whether the first shown sample out from the pole, within the reach, lies
// on the edge: the side was closed in on already.
bool drawnToEdge(const EdgeReachProbe &e, const PoleSide &s)
{
    bool drawn = false;
    for (int k = s.beside; k >= 0 && k < e.samples.size() && std::fabs(e.samples[k].point.x - s.pole) <= e.reach;
         k += int(s.side)) {
        const UvoCurveSample &t = e.samples[k];
        if (t.visible && !t.broken) {
            drawn = std::fabs(t.point.y - s.edge) <= onEdgeShare * (e.values.maximum - e.values.minimum);
            break;
        }
    }
    return drawn;
}

// The looks toward the pole at halving distances, from the reach (or from
// a shown sample beside the pole: the curve may be in the view only near
// it, which looks from the reach can step over, 1/(x+0.5)+1/(x-0.5) left
// of 0.5 in degrees), and the nearest in the view among them.
// A wave much faster than the pixels may lie beyond the view at each of
// those looks and still come into it between them: then every
// reachFineLooks-th part of the reach is looked at, out from the pole, and
// the first in the view is the nearest (sin(100x)+ln(abs(x-7.3)) right of
// 7.3 in a view 500 wide).
void lookTowardPole(const EdgeReachProbe &e, PoleSide &s)
{
    s.in = s.pole;
    s.fromShown = !s.onPole && e.shown(s.beside);
    for (double d = s.fromShown ? std::fabs(e.samples[s.beside].point.x - s.pole) : e.reach;; d /= 2.0) {
        const double p = s.pole + s.side * d;
        if (p == s.pole)
            break;
        const double v = e.valueAt(p);
        if (e.within(v)) {
            s.in = p;
            s.inValue = v;
            s.inLook = s.looks.size();
        }
        s.looks.append(UvoPoint(p, v));
    }
    for (int q = 1; s.in == s.pole && q < reachFineLooks; ++q) {
        const double p = s.pole + s.side * e.reach * q / reachFineLooks;
        const double v = e.valueAt(p);
        if (p != s.pole && e.within(v)) {
            s.in = p;
            s.inValue = v;
            s.fine = q;
        }
    }
}

// A wave can carry the curve beyond the far edge between the pole and the
// nearest look in the view, and back into the view between two looks
// (sin(100x)+1/(x+3.5) in gradians right of -3.5, in a view 20000 wide):
// between the nearest such pair of looks, one beyond each edge, a place in
// the view is found by halving and drawn to both edges.
void crossesBetweenLooks(EdgeReachProbe &e, const PoleSide &s)
{
    const double farEdge = s.edge == e.values.maximum ? e.values.minimum : e.values.maximum;
    auto beyond = [&](double v, double limit) {
        return hasValue(v) && (limit == e.values.maximum ? v > limit : v < limit);
    };
    for (qsizetype k = s.looks.size() - 1; k >= 1 && k > s.inLook; --k) {
        if (!beyond(s.looks[k].y, s.edge) || !beyond(s.looks[k - 1].y, farEdge))
            continue;
        double nearer = s.looks[k].x, farther = s.looks[k - 1].x;
        for (int h = 0; h < viewEdgeHalvings; ++h) {
            const double m = nearer + (farther - nearer) / 2.0;
            const double v = m == nearer || m == farther ? UvoFailedStep : e.valueAt(m);
            if (e.within(v)) {
                const double a = e.halve(m, nearer);
                const double b = e.halve(m, farther);
                for (const UvoCurveSample &t :
                     {curveSampleAt(nearer, e.valueAt(nearer), false), curveSampleAt(a, e.valueAt(a), true),
                      curveSampleAt(m, v, true), curveSampleAt(b, e.valueAt(b), true),
                      curveSampleAt(farther, e.valueAt(farther), false)})
                    e.putInOrder(t);
                return;
            }
            if (beyond(v, s.edge))
                nearer = m;
            else if (beyond(v, farEdge))
                farther = m;
            else
                return;
        }
        return;
    }
}

// Where the halving toward the edge ends between neighbouring numbers
// still off the edge, the change between them is the curve's own, as beside
// them (a steep side of an odd root, (x-2.5)^(-1/3) right of 2.5), and the
// side is drawn on to the edge there; or it is far larger than the changes
// beside it, a step, whose ends are the jump search's to mark, not an edge
// (a step beside a pole, gint(x)/sin(x) right of its pole at -84 pi).
// 0 on the edge or short of neighbouring numbers, 1 off the edge on the
// curve, -1 at a step or short of neighbouring numbers off the edge, -2 at
// a step between neighbouring numbers.
// The halving ran out of halvings short of neighbouring numbers, still off
// the edge, where the next value is in the view: the values change that
// much only across a step there (gint(x)/(x^2-1) right of its pole at -1).
int offEdge(const EdgeReachProbe &e, double at, double v, double past, double pastValue)
{
    const double limit = pastValue > e.values.maximum ? e.values.maximum : e.values.minimum;
    if (std::fabs(v - limit) <= (e.values.maximum - e.values.minimum) * onEdgeShare)
        return 0;
    const double next = std::nextafter(at, past);
    const double vNext = e.valueAt(next);
    if (e.within(vNext))
        return -1;
    const double vBefore = e.valueAt(std::nextafter(at, at < past ? -HUGE_VAL : HUGE_VAL));
    const double vBeyond = e.valueAt(std::nextafter(next, past));
    const bool step = hasValue(vNext) && hasValue(vBefore) && hasValue(vBeyond)
                      && std::fabs(vNext - v) > reachStepFactor * std::max(std::fabs(v - vBefore), std::fabs(vBeyond - vNext));
    return step ? -2 : 1;
}

// The looks in the view farther out in a row with the nearest are drawn
// too, up to the edge where the curve leaves the view again: a dip into
// the view between samples beyond it (x^2 e^(1/x) right of 0, in a view 5
// high). The looks lie twice as far apart at each step out: reachDipLooks
// - 1 more between each two give the dip's shape; the first look out of
// the view beyond them is halved onto the edge.
void dipLooks(const EdgeReachProbe &e, const PoleSide &s, QVector<UvoCurveSample> &run)
{
    qsizetype j = s.inLook - 1;
    for (; j >= 0 && e.within(s.looks[j].y); --j) {
        if (!(s.fromShown && s.looks[j].x == e.samples[s.beside].point.x))
            run.append(curveSampleAt(s.looks[j].x, s.looks[j].y, true));
        for (int q = 1; q < reachDipLooks; ++q) {
            const double p = s.looks[j + 1].x + q * (s.looks[j].x - s.looks[j + 1].x) / reachDipLooks;
            const double v = e.valueAt(p);
            if (e.within(v))
                run.append(curveSampleAt(p, v, true));
        }
    }
    if (j >= 0 && hasValue(s.looks[j].y)) {
        const double from = s.looks[j + 1].x;
        const double at = e.halve(from, s.looks[j].x);
        if (const double v = e.valueAt(at); at != from && offEdge(e, at, v, s.looks[j].x, s.looks[j].y) >= 0)
            run.append(curveSampleAt(at, v, true));
    }
}

// The place beyond the view toward the pole from `in`: the fine look
// before it, or halfway to the pole. A sample beyond the view between the
// two would cut the stroke from the edge off `in` (a wave's sample a pixel
// from the look, cos(100x)+abs(x-2)^(-0.3) right of 2): the edge lies
// before the nearest such one. True where a sample gave the place.
bool outTowardPole(const EdgeReachProbe &e, const PoleSide &s, double *out, double *outValue)
{
    *out = s.fine > 1 ? s.pole + s.side * e.reach * (s.fine - 1) / reachFineLooks : s.in + (s.pole - s.in) / 2.0;
    *outValue = *out == s.pole || *out == s.in ? UvoFailedStep : e.valueAt(*out);
    const auto past = std::partition_point(e.samples.cbegin(), e.samples.cend(), [&](const UvoCurveSample &t) {
        return s.side > 0 ? t.point.x < s.in : t.point.x <= s.in;
    });
    int k = int(past - e.samples.cbegin()) - (s.side > 0 ? 1 : 0);
    for (; k >= 0 && k < e.samples.size() && (e.samples[k].point.x - *out) * s.side > 0; k -= int(s.side))
        if (!e.within(e.samples[k].point.y)) {
            *out = e.samples[k].point.x;
            *outValue = e.samples[k].point.y;
            return true;
        }
    return false;
}

// From `in` to the edge toward `out`. Where the curve comes into the view
// by a step, after the jump search, it runs on from the step's end in the
// view, and the step gets its riser and circles (a step just beside a
// pole, gint(x)/(x+3) right of -3 in a wide view). Off the edge on the
// curve, a sample on the edge follows at the same place, on the pole's
// side of the samples there.
void edgeTowardOut(EdgeReachProbe &e, const PoleSide &s, QVector<UvoCurveSample> &run, double out, double outValue)
{
    const double at = e.halve(s.in, out);
    const double v = e.valueAt(at);
    const int off = at != s.in ? offEdge(e, at, v, out, outValue) : offEdge(e, s.in, s.inValue, out, outValue);
    if (at != s.in && off >= 0)
        run.append(curveSampleAt(at, v, true));
    if (at != s.in && off == -2) {
        // The end without the mark first: a sample put in after a marked
        // one would fall within its jump.
        const double beside = std::nextafter(at, out), besideValue = e.valueAt(beside);
        UvoCurveSample inner = curveSampleAt(at, v, true), outer = curveSampleAt(beside, besideValue, e.within(besideValue));
        UvoCurveSample &later = s.side > 0 ? inner : outer;
        later.jump = later.broken = true;
        run.append(s.side > 0 ? outer : inner);
        run.append(s.side > 0 ? inner : outer);
    }
    if (off == 1) {
        const UvoCurveSample t = curveSampleAt(at, outValue > e.values.maximum ? e.values.maximum : e.values.minimum, true);
        if (s.side < 0.0)
            e.putInOrder(t);
        else
            e.samples.insert(std::lower_bound(e.samples.begin(), e.samples.end(), at,
                                              [](const UvoCurveSample &u, double x) { return u.point.x < x; }),
                             t);
    }
}

// The run goes in among the samples. A look between the two ends of a
// jump the samples hold, on the pole's side, would take the jump's near
// end, and the riser would stand where the curve does not step (steps
// every unit beside a pole, gint(x)/(x+4) in a wide view): that jump stays
// as found. A pair marked as a jump across the pole itself is the run's to
// fill.
void putInRun(EdgeReachProbe &e, double pole, const QVector<UvoCurveSample> &run)
{
    for (const UvoCurveSample &s : run) {
        const auto at = e.slotFor(s.point.x);
        if (at != e.samples.cbegin() && at != e.samples.cend() && at->jump && (at - 1)->point.x < s.point.x
            && !((at - 1)->point.x <= pole && pole <= at->point.x))
            continue;
        e.samples.insert(at, s);
    }
}

// One side of a listed pole: looked at, drawn down to the edge where it
// comes into the view, and broken by the look after it. Only where the
// sample across the pole is shown too: a pair with one sample beyond the
// view was not closed in on, and a sample in the view put beside the pole
// later may stop short of the edge (e^(1/x)/(x^2-1) right of -1).
void reachSide(EdgeReachProbe &e, double pole, double side)
{
    PoleSide s;
    s.pole = pole;
    s.side = side;
    findBeside(e, s);
    if (s.beside < 0 || s.beside >= e.samples.size()
        || (!s.onPole && e.shown(s.beside) && e.shown(side < 0 ? s.beside + 1 : s.beside - 1)))
        return;
    const double nearest = nearestValue(e, pole, side);
    if (!hasValue(nearest) || e.within(nearest))
        return;
    s.edge = nearest > e.values.maximum ? e.values.maximum : e.values.minimum;
    if (drawnToEdge(e, s))
        return;
    lookTowardPole(e, s);
    if (s.in == pole) {
        crossesBetweenLooks(e, s);
        return;
    }
    double out, outValue;
    const bool outSampled = outTowardPole(e, s, &out, &outValue);
    QVector<UvoCurveSample> run;
    dipLooks(e, s, run);
    if (!(s.fromShown && s.in == e.samples[s.beside].point.x))
        run.append(curveSampleAt(s.in, s.inValue, true));
    if (hasValue(outValue))
        edgeTowardOut(e, s, run, out, outValue);
    if (!outSampled)
        run.append(curveSampleAt(out, outValue, false));
    crossesBetweenLooks(e, s);
    putInRun(e, pole, run);
}

// What drawing a dip through its listed turning point reads and changes:
// the function, its samples and the view's limits.
struct ExtremeProbe
{
    const UvoFunction5 &f;
    QVector<UvoCurveSample> &samples;
    const UvoAxisView &along;
    const UvoAxisView &values;

    double valueAt(double p) const { return f.evaluate(p, UvoNoValue).y; }
    bool within(double v) const { return insideRange(v, values.minimum, values.maximum); }
    // Out of the view by its value alone: its parameter is in the view and
    // in the function's range.
    bool outByValue(const UvoCurveSample &s) const
    {
        return !s.visible && !s.jump && hasValue(s.point.y) && insideRange(s.point.x, along.minimum, along.maximum)
               && insideRange(s.point.x, f.rangeStart(), f.rangeEnd());
    }
};

// Most curves have no two neighbouring samples beyond one edge. Where the
// turning points in the view are many (a fast wave, one for every
// extremeScanSamples samples or more), the samples are scanned for such a
// pair first, so that the list is not looked through for nothing. False
// where there is nothing to draw.
bool extremesToReach(const ExtremeProbe &e)
{
    qsizetype turns = 0;
    for (const UvoPointOfInterest &poi : std::as_const(e.f.pointsOfInterest))
        turns += (poi.type == UvoPoiType::LocalMinimum || poi.type == UvoPoiType::LocalMaximum) && e.within(poi.py);
    if (turns == 0)
        return false;
    if (turns * extremeScanSamples >= e.samples.size()) {
        bool pairBeyond = false;
        const UvoCurveSample *const at = e.samples.constData();
        for (qsizetype i = 1; i < e.samples.size() && !pairBeyond; ++i) {
            const double a = at[i - 1].point.y, b = at[i].point.y;
            pairBeyond = (a > e.values.maximum && b > e.values.maximum) || (a < e.values.minimum && b < e.values.minimum);
        }
        if (!pairBeyond)
            return false;
    }
    return true;
}

// Out from the turning point at `from` toward `to` to the first place
// beyond the view, then halved onto the edge; NaN at a place without value.
double edgeOutFrom(const ExtremeProbe &e, double from, double to)
{
    const double h = (to - from) / edgehalving::viewEdgeWalkSteps;
    double last = from;
    for (int j = 1; j <= edgehalving::viewEdgeWalkSteps; ++j) {
        const double a = j == edgehalving::viewEdgeWalkSteps ? to : from + j * h;
        const double v = e.valueAt(a);
        if (!hasValue(v))
            return std::numeric_limits<double>::quiet_NaN();
        if (!e.within(v))
            return halveToEdge(last, a, [&e](double q) { return e.valueAt(q); }, e.values.minimum, e.values.maximum);
        last = a;
    }
    return last;
}

void addToRun(const ExtremeProbe &e, QVector<UvoCurveSample> &run, double p, double v, bool jump)
{
    UvoCurveSample s = curveSampleAt(p, v, e.within(v));
    s.broken = s.broken || jump;
    s.jump = jump;
    run.append(s);
}

// A jump between the edge and the turning point: a walk's step whose
// change differs from the one before by a pixel is halved, as the search
// over the samples does within a steep pair.
void jumpBetween(const ExtremeProbe &e, QVector<UvoCurveSample> &run, double a, double c, double least)
{
    const breakingjumps::Jump jump = breakingjumps::jumpOnWalk(e.f, a, c, least, e.values);
    if (!jump.found)
        return;
    addToRun(e, run, jump.a, jump.ya, false);
    addToRun(e, run, jump.c, jump.yc, true);
}

// A turning point in the view whose samples on both sides lie beyond the
// edge it turns from: drawn from the edge through the turning point to the
// edge, with the jumps between.
void reachExtreme(ExtremeProbe &e, const UvoPointOfInterest &poi)
{
    const bool low = poi.type == UvoPoiType::LocalMinimum;
    if ((!low && poi.type != UvoPoiType::LocalMaximum) || !e.within(poi.py)
        || !insideRange(poi.px, e.along.minimum, e.along.maximum))
        return;
    const auto after = std::upper_bound(e.samples.cbegin(), e.samples.cend(), poi.px,
                                        [](double x, const UvoCurveSample &s) { return x < s.point.x; });
    const int i = int(after - e.samples.cbegin());
    if (i < 1 || i >= e.samples.size())
        return;
    const UvoCurveSample &left = e.samples[i - 1], &right = e.samples[i];
    auto beyond = [&](const UvoCurveSample &s) {
        return (low ? s.point.y > e.values.maximum : s.point.y < e.values.minimum) && e.outByValue(s);
    };
    if (!(left.point.x < poi.px) || !beyond(left) || !beyond(right))
        return;
    const double entry = edgeOutFrom(e, poi.px, left.point.x), exit = edgeOutFrom(e, poi.px, right.point.x);
    if (!(entry < poi.px && poi.px < exit))
        return;
    const double least = breakingjumps::leastJumpOf(*e.f.plane, e.values, true);
    QVector<UvoCurveSample> run;
    addToRun(e, run, entry, e.valueAt(entry), false);
    jumpBetween(e, run, entry, poi.px, least);
    addToRun(e, run, poi.px, e.valueAt(poi.px), false);
    jumpBetween(e, run, poi.px, exit, least);
    addToRun(e, run, exit, e.valueAt(exit), false);
    for (int k = int(run.size()) - 1; k >= 0; --k)
        e.samples.insert(i, run[k]);
    // Slopes between neighbours, as the sampler gives them.
    UvoCurveSample *const to = e.samples.data();
    for (int k = i; k <= i + int(run.size()); ++k)
        to[k].slope = (to[k].point.y - to[k - 1].point.y) / (to[k].point.x - to[k - 1].point.x);
}

} // namespace

void UvoFunction5::reachListedExtremes(const UvoAxisView &along, const UvoAxisView &values)
{
    ExtremeProbe e{*this, currentSamples->samples, along, values};
    if (!extremesToReach(e))
        return;
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest))
        reachExtreme(e, poi);
}

void UvoFunction5::reachEdgesBesideListedPoles()
{
    QVector<UvoCurveSample> &samples = currentSamples->samples;
    EdgeReachProbe e{*this, samples, plane->xAxisView(), plane->yAxisView()};
    const UvoAxisView &along = e.along;
    const UvoAxisView &values = e.values;
    const double pixel = std::fabs(plane->worldToScreen(UvoPoint(along.maximum, 0.0)).x
                                   - plane->worldToScreen(UvoPoint(along.minimum, 0.0)).x);
    if (!(pixel > 0.0))
        return;
    const double reach = reachPixels * (along.maximum - along.minimum) / pixel;
    e.reach = reach;
    // Not beside the poles of a crowded pixel column, nor of one the
    // sampling broke, drawing the arms of its pole to the edges.
    const PoleColumns crowd(breaks.unlistedPoles<QVector<double>>(), pointsOfInterest, along, pixel,
                            breaks.anyHandedOn());
    const PlacedColumns placed(breaks, along, pixel);
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest)) {
        const double pole = poi.px;
        if (poi.type != UvoPoiType::VerticalAsymptote || !insideRange(pole, along.minimum, along.maximum)
            || crowd.crowded(pole) || placed.broken(pole))
            continue;
        for (const double side : {-1.0, 1.0})
            reachSide(e, pole, side);
    }
    // A side whose values next to the pole pass the largest number with
    // the other sign than the first value out crosses the view between
    // them ((x-0.001) e^(1/x) right of 0).
    if (restrictionUse == RestrictionUse::Values)
        return;
    auto valueAt = [&](double p) { return statedValue(p); };
    auto signAt = [&](double p) {
        return overflowsides::signAt(*currentCode, p, options.constants, angleUnitsPerRadian());
    };
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest))
        if (poi.type == UvoPoiType::VerticalAsymptote && insideRange(poi.px, along.minimum, along.maximum)
            && !placed.broken(poi.px))
            for (const double side : {-1.0, 1.0})
                overflowsides::crossAtSignChange(samples, poi.px, side, reach, valueAt, signAt, values, curveSampleAt);
}
