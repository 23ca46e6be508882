// Steep crossings of the view between samples: the last clean-up after
// sampling (stage: sample). Where a steep stretch of an explicit section
// crosses the whole view between two samples beyond opposite edges, or the
// view holds only one or two samples of it, samples are put where it meets
// the view's edges, so that it is drawn across the view; where such an edge
// is a jump's end, the jump's ends are put there instead.
#include "function/uvofunction5.h"

#include "function/breakingjumps.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/edgehalving.h"
#include "function/planemapping.h"

#include <algorithm>
#include <cmath>

namespace {

using curvebreaks::hasValue;
using edgehalving::viewEdgeHalvings;
using edgehalving::viewEdgeWalkSteps;
using edgehalving::insideRange;

// What the search for steep crossings reads and makes: the function, its
// samples and the view's limits, and the samples out, copied only once a
// sample is added (most curves cross no edge steeply, and their samples
// stay as they are: `kept` counts those not copied yet).
struct CrossingProbe
{
    const UvoFunction5 &f;
    const QVector<UvoCurveSample> &samples;
    const int n;
    const bool alongX;
    const UvoAxisView along;
    const UvoAxisView values;
    // A value this close to an edge's stands on it; a stretch whose ends
    // are farther from the edges jumps across the view.
    double onEdge = 0.0;
    QVector<UvoCurveSample> out = {};
    bool changed = false;
    int kept = 0;

    double valueAt(double p) const { return f.evaluate(p, UvoNoValue).y; }
    bool within(double v) const { return insideRange(v, values.minimum, values.maximum); }
    bool inside(double p) const { return within(valueAt(p)); }
    double halve(double inside, double outside) const
    {
        return edgehalving::halveToEdge(inside, outside, [this](double q) { return valueAt(q); }, values.minimum,
                                        values.maximum);
    }
    // Out of the view by its value alone: its parameter is in the view
    // and in the function's range.
    bool outByValue(const UvoCurveSample &s) const
    {
        return !s.visible && !s.jump && insideRange(s.point.x, along.minimum, along.maximum)
               && insideRange(s.point.x, f.rangeStart(), f.rangeEnd());
    }
    bool nearEdge(double v, double outside) const
    {
        return std::fabs(v - (outside < values.minimum ? values.minimum : values.maximum)) <= onEdge;
    }
};

// From a parameter inside the view toward one outside it: the walk stops
// at the first step out, which is halved down to the edge, so the edge
// found is the nearest one.
double edgeToward(const CrossingProbe &e, double from, double to)
{
    const double h = (to - from) / viewEdgeWalkSteps;
    double last = from;
    for (int j = 1; j <= viewEdgeWalkSteps; ++j) {
        const double a = j == viewEdgeWalkSteps ? to : from + j * h;
        if (!e.inside(a))
            return e.halve(last, a);
        last = a;
    }
    return last;
}

void keep(CrossingProbe &e, const UvoCurveSample &s)
{
    if (e.changed)
        e.out.append(s);
    else
        ++e.kept;
}

// A sample at p, shown, with the slope from the sample before it.
void add(CrossingProbe &e, double p)
{
    if (!e.changed) {
        e.out.reserve(e.n + 8);
        for (int k = 0; k < e.kept; ++k)
            e.out.append(e.samples[k]);
    }
    UvoCurveSample s;
    s.point = UvoPoint(p, e.valueAt(p));
    s.parameter = p;
    s.visible = true;
    if (!e.out.isEmpty()) {
        const UvoPoint &q = e.out.last().point;
        const double dp = p - q.x, dv = s.point.y - q.y;
        s.slope = e.alongX ? dv / dp : dp / dv;
    }
    e.out.append(s);
    e.changed = true;
}

// Whether the curve steps at the place `edge` that the search for where it
// crosses the view's edge found, the value just past it toward `toward`
// lying far off the edge that `beyond` lies beyond (more than onEdge):
// there the curve comes into the view, or leaves it, by a jump with one end
// on the edge. The jump's ends, as the halving finds them, then take the
// place of the sample on the edge (the last in `out`, where `toward` lies
// after the edge) or follow the samples there.
[[gnu::noinline]] bool stepAtEdge(CrossingProbe &e, double edge, double toward, double beyond)
{
    const double v = e.valueAt(std::nextafter(std::nextafter(edge, toward), toward));
    const double side = beyond < e.values.minimum ? e.values.minimum : e.values.maximum;
    if (hasValue(v) && std::fabs(v - side) <= e.onEdge)
        return false;
    const breakingjumps::Jump found = breakingjumps::jumpByHalving(
        e.f, std::min(edge, toward), std::max(edge, toward), e.onEdge, 0.5 * (e.values.minimum + e.values.maximum));
    if (!found.found)
        return false;
    UvoCurveSample left;
    if (toward > edge)
        left = e.out.takeLast();
    left.point = UvoPoint(found.a, found.ya);
    left.parameter = found.a;
    left.visible = e.within(found.ya);
    left.broken = !left.visible;
    left.jump = false;
    UvoCurveSample right = left;
    right.point = UvoPoint(found.c, found.yc);
    right.parameter = found.c;
    right.visible = e.within(found.yc);
    right.broken = right.jump = true;
    e.out.append(std::move(left));
    e.out.append(std::move(right));
    return true;
}

// A place in the view between samples a and b, one beyond each edge, found
// by halving; false where there is none. Toward a pole the values run away
// from the view as the stretch shrinks, toward a crossing they close in on
// it: crossingFartherOut halvings in a row that land farther out end the
// search.
bool middleInView(const CrossingProbe &e, const UvoCurveSample &a, const UvoCurveSample &b, double *middle)
{
    const double ya = a.point.y, yb = b.point.y;
    double below = ya < yb ? a.point.x : b.point.x;
    double above = ya < yb ? b.point.x : a.point.x;
    double vBelow = std::min(ya, yb), vAbove = std::max(ya, yb);
    int fartherOut = 0;
    for (int h = 0; h < viewEdgeHalvings && fartherOut < breaktuning::crossingFartherOut; ++h) {
        const double m = 0.5 * (below + above);
        if (m == below || m == above)
            break;
        const double v = e.valueAt(m);
        if (!hasValue(v))
            break;
        if (e.within(v)) {
            *middle = m;
            return true;
        } else if (v < e.values.minimum) {
            fartherOut = v < vBelow ? fartherOut + 1 : 0;
            below = m;
            vBelow = v;
        } else {
            fartherOut = v > vAbove ? fartherOut + 1 : 0;
            above = m;
            vAbove = v;
        }
    }
    return false;
}

// Both samples i - 1 and i out of the view, one beyond each edge: a curve
// that runs through the whole view between them has a value inside it
// there; a pole never does. The edges beside that place are put in, or,
// where an edge is found where the curve jumps, one end on the edge itself
// ((abs(x+0.5))/(x+0.5)+x^3 at -0.5), the jump's ends: the curve comes
// into the view by the jump, not across the edge.
void acrossPair(CrossingProbe &e, int i)
{
    const UvoCurveSample &a = e.samples[i - 1], &s = e.samples[i];
    const double ya = a.point.y, yb = s.point.y;
    if (!(e.outByValue(a) && e.outByValue(s) && hasValue(ya) && hasValue(yb)
          && ((ya < e.values.minimum && yb > e.values.maximum) || (ya > e.values.maximum && yb < e.values.minimum))))
        return;
    double middle = 0.0;
    if (!middleInView(e, a, s, &middle))
        return;
    const double entry = edgeToward(e, middle, a.point.x);
    const double exit = edgeToward(e, middle, s.point.x);
    if (!(entry < exit && e.nearEdge(e.valueAt(entry), ya) && e.nearEdge(e.valueAt(exit), yb)))
        return;
    add(e, entry);
    // The samples are copied by now: the step's ends go straight into them.
    Q_ASSERT(e.changed);
    stepAtEdge(e, entry, middle, ya);
    if (entry < middle && middle < exit)
        add(e, middle);
    if (!stepAtEdge(e, exit, middle, yb))
        add(e, exit);
}

// Two samples that are all the view holds of a dip or a peak: the curve
// comes into the view and leaves it at the edges nearest the samples beyond
// them, where it first comes into the view from there (beside a pole under
// a wave faster than the samples, close to the pole). The edge goes between
// the sample inside and the one beyond, whichever comes first.
void dipOfTwo(CrossingProbe &e, int i)
{
    const UvoCurveSample &s = e.samples[i];
    if (e.samples[i - 1].visible == s.visible)
        return;
    const int in = s.visible ? i : i - 1, beyond = s.visible ? i - 1 : i;
    if (!e.samples[in].broken && e.outByValue(e.samples[beyond])
        && edgehalving::oneOfTwoInside(e.samples, in, e.values.minimum, e.values.maximum)) {
        const double p = edgehalving::edgeFromOutside(e.samples[beyond].point.x, e.samples[in].point.x,
                                                      [&e](double q) { return e.valueAt(q); }, e.values.minimum,
                                                      e.values.maximum);
        if (p > e.samples[i - 1].point.x && p < s.point.x)
            add(e, p);
    }
}

// A sample alone inside the view: the curve crosses the view around it,
// from one edge to the other; or the first or last, from the view's end to
// an edge. The sample itself is kept between its edges. A jump's end is
// alone on its side of the jump too: the curve that goes on from the right
// end and leaves the view before the next sample is drawn to the edge
// (e^x/gint(x) right of its step at 7, rising off the top within a step),
// as is the one that comes into the view and stops at the left end; but
// only an arm that runs to the edge, not where the halving ends off it,
// the curve leaving the view by the next step (the steps of gint(2sin(x))
// many to a sample), and nothing is put across the jump itself.
void aroundLone(CrossingProbe &e, int i)
{
    const UvoCurveSample &s = e.samples[i];
    const bool jumpEnd = s.jump && i > 0, nextJumps = i + 1 < e.n && e.samples[i + 1].jump;
    const bool alone = s.visible && !s.broken && (i == 0 || !e.samples[i - 1].visible)
                       && (i + 1 == e.n || !e.samples[i + 1].visible);
    const bool besideJump = !alone && s.visible && (!s.broken || jumpEnd)
                            && (i == 0 || jumpEnd || !e.samples[i - 1].visible)
                            && (i + 1 == e.n || nextJumps || !e.samples[i + 1].visible);
    auto reaches = [&](double p, const UvoCurveSample &beyond) {
        return alone || e.nearEdge(e.valueAt(p), beyond.point.y);
    };
    if ((alone || (besideJump && !jumpEnd)) && i > 0 && e.outByValue(e.samples[i - 1])) {
        const double p = edgeToward(e, s.point.x, e.samples[i - 1].point.x);
        if (p < s.point.x && reaches(p, e.samples[i - 1]))
            add(e, p);
    }
    keep(e, s);
    if ((alone || besideJump) && i + 1 < e.n && e.outByValue(e.samples[i + 1])) {
        const double p = edgeToward(e, s.point.x, e.samples[i + 1].point.x);
        if (p > s.point.x && reaches(p, e.samples[i + 1]))
            add(e, p);
    }
}

} // namespace

void UvoFunction5::closeInOnSteepCrossings()
{
    const int k = kind();
    if (!currentSamples || !plane || options.plotAsPoints
        || (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY))
        return;
    const QVector<UvoCurveSample> &samples = currentSamples->samples;
    const int n = samples.size();
    if (n < 2)
        return;
    const bool alongX = k == UvoFunctionKind::Explicit;
    CrossingProbe e{*this,
                    samples,
                    n,
                    alongX,
                    alongX ? plane->xAxisView() : plane->yAxisView(),
                    alongX ? plane->yAxisView() : plane->xAxisView()};
    e.onEdge = (e.values.maximum - e.values.minimum) * breaktuning::onEdgeShare;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            acrossPair(e, i);
            dipOfTwo(e, i);
        }
        aroundLone(e, i);
    }
    if (e.changed)
        currentSamples->samples = std::move(e.out);
}
