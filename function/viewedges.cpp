// Reaching the view's edges where an explicit curve crosses them between
// two samples: the first clean-up after sampling (stage: sample). Where one
// sample of a pair lies in the view and the other beyond it, the step
// between them is walked and halved until a sample stands on the edge, so
// the curve is drawn up to the edge and not cut off a step short of it.
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/edgehalving.h"
#include "function/planemapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using curvebreaks::hasValue;
using edgehalving::viewEdgeWalkSteps;
using edgehalving::insideRange;

// The search of one explicit section's samples for the view's edges: the
// section, its samples, the view's limits (values for the value, along for
// the variable), the samples it puts on the edges (each before the sample
// at its index), and where its last halving stopped short of the edge.
struct ViewEdgeProbe
{
    const UvoFunction5 &f;
    QVector<UvoCurveSample> &samples;
    QVector<QPair<int, UvoCurveSample>> &edges;
    const UvoAxisView values;
    const UvoAxisView along;
    const int n;
    // Where the last halving stopped short of the edge on a side too steep
    // for it, and the edge the curve passes there.
    double steepAt = std::numeric_limits<double>::quiet_NaN(), steepEdge = 0.0;

    double valueAt(double p) const { return f.evaluate(p, UvoNoValue).y; }
    bool within(double v) const { return insideRange(v, values.minimum, values.maximum); }
};

// The halving onto the edge from `inside` toward `outside`.
// A halving that ends far from the edge ran down to neighbouring numbers:
// the curve leaves the view by a jump there, and the last number inside can
// hold the rounding of a zero over zero. The sample stays a share
// edgeJumpEndShare of the stretch inside, as a jump's ends do, where the curve
// is flat there, as a jump's side is ((x^2-9)/(abs(x+3)) at -3); beside a
// pole too steep for the halving to reach the edge it is not.
// Where the halving stops short of the edge on a side too steep for it,
// the curve crosses the edge within the pixel column of the last number
// inside: steepAt and steepEdge note it, for a sample on the edge at the
// same place, as closing in on a pole draws it.
double halveOntoEdge(ViewEdgeProbe &e, double inside, double outside)
{
    using namespace breaktuning;
    const double p = edgehalving::halveToEdge(inside, outside, [&e](double q) { return e.valueAt(q); },
                                              e.values.minimum, e.values.maximum);
    e.steepAt = std::numeric_limits<double>::quiet_NaN();
    const double v = e.valueAt(p), close = (e.values.maximum - e.values.minimum) * viewEdgeClose;
    if (p == inside || !e.within(v) || v - e.values.minimum <= close || e.values.maximum - v <= close)
        return p;
    const double away = std::max(edgeDigitLooks * curvebreaks::closestLook(p), std::fabs(outside - inside) * edgeJumpEndShare);
    const double q = outside > inside ? std::max(p - away, inside) : std::min(p + away, inside);
    const double q2 = outside > inside ? std::max(p - 2.0 * away, inside) : std::min(p + 2.0 * away, inside);
    // Flat up to p's last digits too, not climbing toward it: a pole's side
    // in a view so tall that its values that far out are all but 0 on it
    // climbs to the edge within a few last digits, and stays drawn up to
    // the halving's end.
    const double nearer = std::min(std::fabs(q - p), std::max(std::fabs(q - p) / edgeFlatLookShare,
                                                               edgeDigitLooks * curvebreaks::closestLook(p)));
    const double vq = e.valueAt(q);
    if (e.within(vq) && std::fabs(e.valueAt(q2) - vq) <= edgeFlatTolerance * close
        && std::fabs(e.valueAt(p + std::copysign(nearer, q - p)) - vq) <= edgeFlatTolerance * close)
        return q;
    const double beyond = e.valueAt(std::nextafter(p, outside));
    if (hasValue(beyond) && !e.within(beyond)) {
        e.steepAt = p;
        e.steepEdge = beyond > e.values.maximum ? e.values.maximum : e.values.minimum;
    }
    return p;
}

// A sample with the view left on both sides would be moved onto both edges
// in turn: it stays, and the edges get samples of their own
// (closeInOnSteepCrossings). So does the first or last sample where the
// curve leaves the view next to it: moved onto the edge, the stretch from
// the view's end to the edge would be lost (a pole just past the view's
// end). Nor do two that are all the view holds of a dip or a peak: moved
// onto the edges, the curve between them would be drawn along the edge.
bool aloneInView(ViewEdgeProbe &e, int j)
{
    return (e.samples[j].visible && (j == 0 || !e.samples[j - 1].visible)
            && (j + 1 == e.n || !e.samples[j + 1].visible))
           || edgehalving::oneOfTwoInside(e.samples, j, e.values.minimum, e.values.maximum);
}

// The sample at p on the edge, put before the sample `before`, made from
// `from` (the one of the pair in the view); led or followed by one on the
// steep edge the last halving noted at p, on the side away from `from`.
void putOnEdge(ViewEdgeProbe &e, int before, const UvoCurveSample &from, double p, double v = UvoNoValue)
{
    if (p == e.samples[before - 1].point.x || p == e.samples[before].point.x)
        return;
    UvoCurveSample s = from;
    s.point = UvoPoint(p, v == UvoNoValue ? e.valueAt(p) : v);
    UvoCurveSample onEdge = s;
    onEdge.point.y = e.steepEdge;
    const bool leaving = &from == &e.samples[before - 1];
    if (p == e.steepAt && !leaving)
        e.edges.append({before, onEdge});
    e.edges.append({before, s});
    if (p == e.steepAt && leaving)
        e.edges.append({before, onEdge});
}

// A lone sample without value between samples with values (a jump that
// falls on a sample) is no edge of the view: the halving toward it ends on
// its neighbouring numbers, where the rounding of a zero over zero
// outweighs the value. The sample stays a share edgeJumpEndShare of the step
// x0..x1 away, as a jump's ends do.
double offLonePlace(ViewEdgeProbe &e, double p, int j, double x0, double x1)
{
    const double place = e.samples[j].point.x;
    if (j == 0 || j + 1 >= e.n || hasValue(e.samples[j].point.y) || !hasValue(e.samples[j - 1].point.y)
        || !hasValue(e.samples[j + 1].point.y))
        return p;
    const double away = std::max(breaktuning::edgeDigitLooks * curvebreaks::closestLook(place),
                                 (x1 - x0) * breaktuning::edgeJumpEndShare);
    return p > place ? std::max(p, place + away) : std::min(p, place - away);
}

// The curve leaves the view between samples i - 1 and i: the last sample
// inside gets one on the edge. The walk in steps of h starts from the last
// place found inside: at a domain's end the two samples can lie so close
// that a step rounds away, and a place without value would be drawn as a
// line to the top.
// Where the walk stays inside up to the last step, the edge lies in that
// step (a steep side that passes the edge just before the sample beyond):
// it is halved against the sample beyond, when that sample's value is what
// lies out of the view.
// A sample beyond the view's end along the curve (the one past the last
// grid step) is out of view by its place: the walk stops at the end, and
// the last sample inside stays there when the value leaves the view only
// past it (a pole just beyond the view's end).
void edgeWhereLeaving(ViewEdgeProbe &e, int i, double h)
{
    const UvoCurveSample &prev = e.samples[i - 1];
    const UvoCurveSample &cur = e.samples[i];
    const double x0 = prev.point.x, x1 = cur.point.x;
    double inside = x0;
    bool left = false;
    const bool beyondEnd = cur.point.x > e.along.maximum;
    for (int j = 0; j <= viewEdgeWalkSteps; ++j) {
        const double a = x0 + j * h;
        if (!(a < x1) || (beyondEnd && a > e.along.maximum))
            break;
        if (!e.within(e.valueAt(a))) {
            if (j > 0) {
                const double p = halveOntoEdge(e, inside, a);
                putOnEdge(e, i, prev, p);
            }
            left = true;
            break;
        }
        inside = a;
    }
    if (!left && !beyondEnd && inside > x0 && !e.within(cur.point.y)) {
        const double p = offLonePlace(e, halveOntoEdge(e, inside, x1), i, x0, x1);
        putOnEdge(e, i, prev, p);
    }
}

// The curve comes into the view between samples i - 1 and i: the first
// sample inside gets one on the edge before it, found walking in steps of
// h from the sample beyond; where the walk stays out up to the last step,
// that step is halved against the sample inside.
void edgeWhereEntering(ViewEdgeProbe &e, int i, double h)
{
    const UvoCurveSample &prev = e.samples[i - 1];
    const UvoCurveSample &cur = e.samples[i];
    const double x0 = prev.point.x, x1 = cur.point.x;
    bool entered = false;
    double outside = x0;
    for (int j = 0; j <= viewEdgeWalkSteps; ++j) {
        const double a = x0 + j * h;
        if (!(a < x1))
            break;
        const double v = e.valueAt(a);
        if (e.within(v)) {
            const double p = j > 0 ? offLonePlace(e, halveOntoEdge(e, a, a - h), i - 1, x0, x1) : a;
            putOnEdge(e, i, cur, p, p == a ? v : e.valueAt(p));
            entered = true;
            break;
        }
        outside = a;
    }
    if (!entered && outside > x0 && !e.within(prev.point.y)) {
        const double p = halveOntoEdge(e, x1, outside);
        putOnEdge(e, i, cur, p, p == x1 ? cur.point.y : e.valueAt(p));
    }
}

} // namespace

void UvoFunction5::refineViewEdges()
{
    UvoSampleBuffer &b = *currentSamples;
    const int k = kind();
    const bool explicitKind = k == UvoFunctionKind::Explicit || k == UvoFunctionKind::XOfY;
    // The sample on the edge goes beside the sample it stands for, which
    // keeps its place: moved, a sample that lay most of a step from the
    // edge would leave its pair with the values of a smooth rise where
    // they showed a pole (a pole more often than every other sample).
    QVector<QPair<int, UvoCurveSample>> edges;
    if (!options.plotAsPoints && explicitKind) {
        // The limits the value is compared with: y for y = f(x), x for x = f(y).
        ViewEdgeProbe e{*this,
                        b.samples,
                        edges,
                        k == UvoFunctionKind::Explicit ? plane->yAxisView() : plane->xAxisView(),
                        k == UvoFunctionKind::Explicit ? plane->xAxisView() : plane->yAxisView(),
                        int(b.samples.size())};
        for (int i = 1; i < e.n; ++i) {
            UvoCurveSample &prev = b.samples[i - 1];
            UvoCurveSample &cur = b.samples[i];
            if (prev.visible == cur.visible || aloneInView(e, cur.visible ? i : i - 1))
                continue;
            // The step where the edge lies is walked and halved until the
            // sample stands on the edge: a steep curve climbs far in one step.
            const double h = (cur.point.x - prev.point.x) / viewEdgeWalkSteps;
            sampleStep = h;
            if (!(h > 0.0))
                continue;
            if (!cur.visible)
                edgeWhereLeaving(e, i, h);
            else
                edgeWhereEntering(e, i, h);
        }
    }
    if (b.samples.size() >= 3)
        sampleStep = b.samples[2].point.x - b.samples[1].point.x;
    if (!edges.isEmpty())
        edgehalving::putIn(&b.samples, edges);
}
