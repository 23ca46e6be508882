// Closing in on poles between samples: each side of a pole that lies in
// the view is sampled toward the pole at halving distances, up to the
// view's edge, and broken beyond it; where the curve runs across the whole
// view between a pole and its neighbour, a place in the view and the edges
// beside it are found. Serves two stages: closing in on breaks (the jump
// search hands the poles it found) and breaking the curve at listed poles
// (breakAtListedPoles hands the poles the point search listed).
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/edgehalving.h"
#include "function/planemapping.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using curvebreaks::hasValue;
using edgehalving::curveSampleAt;
using edgehalving::viewEdgeHalvings;
using edgehalving::halveToEdge;
using edgehalving::insideRange;
using namespace breaktuning;

// What closing in on a pole reads: the section's values (or the values
// the searches looked at, read back), the view's limits of the value, and
// the pixels in one unit of the value.
struct PoleProbe
{
    const UvoFunction5 &f;
    const std::function<double(double)> &looked;
    const UvoAxisView values;
    const double pixels;

    double valueAt(double p) const { return looked ? looked(p) : f.evaluate(p, UvoNoValue).y; }
    bool within(double v) const { return insideRange(v, values.minimum, values.maximum); }
    double halve(double inside, double outside) const
    {
        return halveToEdge(inside, outside, [this](double q) { return valueAt(q); }, values.minimum, values.maximum);
    }
    // 1 beyond the top edge, -1 beyond the bottom one, 0 in the view.
    int beyond(double v) const { return v > values.maximum ? 1 : v < values.minimum ? -1 : 0; }
};

// A side of a pole as it is walked toward the pole: the samples so far,
// the last place looked at and its value, the last two changes, and
// whether the pole (or a place without value) was reached.
struct SideWalk
{
    QVector<UvoCurveSample> run;
    double last, lastValue, lastChange = 0.0, changeBefore = 0.0;
    bool reached = false;
};

// The sample on the edge between a place inside the view and one beyond
// it, then the one beyond, which breaks the curve.
// Within a pole's last digits the value can jump between neighbouring
// numbers from well inside the view to beyond it, where the halving stops
// short of the edge: the curve passes the edge within that pixel column,
// and is drawn to the edge there (e^x/(1-cos(x)) twenty last digits from
// -14 pi).
void leaveView(const PoleProbe &e, QVector<UvoCurveSample> &run, double inside, double insideValue, double outside,
               double outsideValue)
{
    const double p = e.halve(inside, outside);
    const double atEdge = p != inside ? e.valueAt(p) : insideValue;
    if (p != inside)
        run.append(curveSampleAt(p, atEdge, true));
    const double edge = outsideValue > e.values.maximum ? e.values.maximum : e.values.minimum;
    if (std::fabs(atEdge - edge) > onEdgeShare * (e.values.maximum - e.values.minimum))
        run.append(curveSampleAt(p, edge, true));
    run.append(curveSampleAt(outside, outsideValue, false));
}

// Where the looks stop short of the edge, still inside the view, a side
// that runs off there, its last change the largest yet, passes the edge
// within the pole's pixel column: it is carried there, the way it was
// heading.
void carryToEdge(const PoleProbe &e, QVector<UvoCurveSample> &run, double at, double value, double change,
                 double before)
{
    if (e.within(value) && change != 0.0 && (change > 0.0) == (before > 0.0) && std::fabs(change) >= std::fabs(before))
        run.append(curveSampleAt(at, change > 0.0 ? e.values.maximum : e.values.minimum, true));
}

// The searches place a pole to within a few dozen last digits: in a view
// tall enough that the edge lies that close to it, the halvings meet the
// place still inside the view. The values go on the same way past it,
// looked at from the place out at doubling distances, to the edge, short
// of `limit` (the other pole, or the sample across); where they stop
// before the edge, at a place without value or at `limit`, the side is
// carried there (a pole of odd root placed ten last digits short of its
// place, held by named case 125). True where the side left the view.
bool pastPlacedPole(const PoleProbe &e, SideWalk &w, double from, double fromValue, double pole, double limit)
{
    const double toward = pole > from ? 1.0 : -1.0;
    const double digit = std::fabs(std::nextafter(pole, toward * HUGE_VAL) - pole);
    const bool rising = w.lastValue > fromValue;
    double inside = w.last, insideValue = w.lastValue;
    for (int d = -1; d <= polePastDoublings; ++d) {
        const double q = d < 0 ? pole : pole + toward * std::ldexp(digit, d);
        const double v = (q - limit) * toward >= 0.0 ? UvoFailedStep : e.valueAt(q);
        if (!hasValue(v)) {
            carryToEdge(e, w.run, inside, insideValue, w.lastChange, w.changeBefore);
            break;
        }
        if (v == insideValue || (v > insideValue) != rising)
            break;
        if (!e.within(v)) {
            leaveView(e, w.run, inside, insideValue, q, v);
            return true;
        }
        w.changeBefore = w.lastChange;
        w.lastChange = v - insideValue;
        inside = q;
        insideValue = v;
    }
    return false;
}

// From a sample inside the view toward the pole at halving distances: the
// samples inside (none closer than a tenth of a pixel to the last), the
// one on the edge where the curve leaves the view, and one beyond it that
// breaks the curve. True where the side left the view.
// The rounding of a divisor can leave no value within a few last digits
// of the pole (a pole where the divisor is made 0 over a few last digits,
// e^x/sin(x) near -9 pi): a side that runs off there is carried to the edge.
bool halveTowardPole(const PoleProbe &e, SideWalk &w, double from, double fromValue, double pole, double limit)
{
    for (int k = 1; k <= viewEdgeHalvings && !w.reached; ++k) {
        const double p = pole - (pole - from) / std::ldexp(1.0, k);
        const double v = p == w.last || p == pole ? UvoFailedStep : e.valueAt(p);
        w.reached = !hasValue(v);
        if (w.reached && p != w.last && p != pole
            && std::fabs(p - pole) <= poleRoundingDigits * std::fabs(std::nextafter(pole, p) - pole))
            carryToEdge(e, w.run, w.last, w.lastValue, w.lastChange, w.changeBefore);
        if (w.reached && (p == w.last || p == pole))
            return pastPlacedPole(e, w, from, fromValue, pole, limit);
        if (w.reached)
            break;
        if (!e.within(v)) {
            leaveView(e, w.run, w.last, w.lastValue, p, v);
            return true;
        }
        if (!(e.pixels > 0.0) || std::fabs(v - w.lastValue) * e.pixels >= poleLeastPixels)
            w.run.append(curveSampleAt(p, v, true));
        w.changeBefore = w.lastChange;
        w.lastChange = v - w.lastValue;
        w.last = p;
        w.lastValue = v;
    }
    return false;
}

// Beside a pole at 0 the halvings can end still inside the view, far
// closer than a pixel (a logarithm's pole, ln(abs(x)) reaches -100 only
// e^-100 from 0). The distance keeps shrinking, by 2^poleReachExponent a
// look, down to the smallest numbers; the first look beyond the view is
// closed in on by its exponent, then halved onto the edge. The run still
// ends on the place without value, as the point search expects of a pole
// closed in on this far.
// The values can stop short of the edge where the rounding swallows the
// place's distance from the pole (ln(x^2) once x^2 rounds to 0): the
// function still runs on to the edge within that distance, inside the
// pole's pixel column, and the side is carried there from its last value,
// the way it was heading.
void reachBelowHalvings(const PoleProbe &e, SideWalk &w, double from, double pole)
{
    const double span = pole - from;
    int inside = viewEdgeHalvings;
    double insideValue = w.lastValue, beforeValue = w.lastValue;
    for (int k = viewEdgeHalvings + poleReachExponent; !w.reached; k += poleReachExponent) {
        const double p = pole - std::ldexp(span, -k);
        const double v = p == pole ? UvoFailedStep : e.valueAt(p);
        if (!hasValue(v)) {
            if (inside > viewEdgeHalvings && insideValue != beforeValue) {
                const double edge = insideValue < beforeValue ? e.values.minimum : e.values.maximum;
                w.run.append(curveSampleAt(pole - std::ldexp(span, -inside), edge, true));
            }
            break;
        }
        if (e.within(v)) {
            inside = k;
            beforeValue = insideValue;
            insideValue = v;
            continue;
        }
        int outside = k;
        double out = p, outValue = v;
        while (outside - inside > 1) {
            const int m = (inside + outside) / 2;
            const double q = pole - std::ldexp(span, -m);
            const double u = e.valueAt(q);
            if (e.within(u)) {
                inside = m;
            } else {
                outside = m;
                out = q;
                outValue = u;
            }
        }
        leaveView(e, w.run, pole - std::ldexp(span, -inside), insideValue, out, outValue);
        break;
    }
}

// One side of a pole, from the sample in the view at `from` toward the
// pole, short of `limit`. A side that never leaves the view ends at the
// pole's stretch, broken there with no value (so without an arrow).
QVector<UvoCurveSample> sideTowardPole(const PoleProbe &e, double from, double fromValue, double pole, double limit)
{
    SideWalk w{{}, from, fromValue};
    if (halveTowardPole(e, w, from, fromValue, pole, limit))
        return w.run;
    reachBelowHalvings(e, w, from, pole);
    w.run.append(curveSampleAt(pole, UvoFailedStep, false));
    return w.run;
}

// Beside a pole, where the other end lies beyond the view (beyond edge
// `other`), the look moves nearer the pole until the values lie beyond the
// opposite edge: a side that comes into the view only very near its pole
// runs across it there (1/tan(x) in degrees in a view far below 0).
void lookNearerPole(const PoleProbe &e, double pole, double from, double &p, double &v, int other)
{
    for (int k = poleFirstLook; k <= viewEdgeHalvings && other != 0 && hasValue(v) && e.beyond(v) != -other; ++k) {
        const double q = pole - std::ldexp(pole - from, -k);
        if (q == pole)
            break;
        p = q;
        v = e.valueAt(q);
    }
}

// Between two poles both ends move nearer their poles until they lie
// beyond the view.
void lookOutOfView(const PoleProbe &e, double pole, double from, double &p, double &v)
{
    for (int k = poleFirstLook; k <= viewEdgeHalvings && hasValue(v) && e.beyond(v) == 0; ++k) {
        const double q = pole - std::ldexp(pole - from, -k);
        if (q == pole)
            break;
        p = q;
        v = e.valueAt(q);
    }
}

// The place m in the view, with value v, and the edges on either side of
// it toward lo and hi.
void throughView(const PoleProbe &e, QVector<UvoCurveSample> &run, double m, double v, double lo, double hi)
{
    const double entry = e.halve(m, lo);
    const double exit = e.halve(m, hi);
    run << curveSampleAt(entry, e.valueAt(entry), true) << curveSampleAt(m, v, true)
        << curveSampleAt(exit, e.valueAt(exit), true);
}

// Between two poles whose sides lie beyond the same edge, the curve comes
// back from it between them, into the view or not (a dip between two
// poles, (e^(1/x))/(x-1.5) between 0 and 1.5): a place in the view among
// a few between them, and the edge on either side of it.
void backIntoView(const PoleProbe &e, QVector<UvoCurveSample> &run, double lo, double hi)
{
    for (int j = 1; j < poleBetweenLooks; ++j) {
        const double m = lo + (hi - lo) * j / poleBetweenLooks;
        const double v = e.valueAt(m);
        if (!e.within(v))
            continue;
        throughView(e, run, m, v, lo, hi);
        break;
    }
}

// Between two poles, or a pole and a sample beyond the view, the curve can
// run across the whole view, from one edge to the other (two poles close
// together of opposite sides, 1/(x-0.001)+1/x): where the values at the
// two ends lie beyond opposite edges, a place in the view between them,
// found by halving, and the edges beside it.
QVector<UvoCurveSample> acrossView(const PoleProbe &e, double first, double second, bool firstPole, bool secondPole)
{
    QVector<UvoCurveSample> run;
    double lo = first + (second - first) / poleInset, hi = second - (second - first) / poleInset;
    double vlo = e.valueAt(lo), vhi = e.valueAt(hi);
    if (firstPole && !secondPole)
        lookNearerPole(e, first, second, lo, vlo, e.beyond(vhi));
    if (secondPole && !firstPole)
        lookNearerPole(e, second, first, hi, vhi, e.beyond(vlo));
    if (firstPole && secondPole) {
        lookOutOfView(e, first, second, lo, vlo);
        lookOutOfView(e, second, first, hi, vhi);
    }
    if (firstPole && secondPole && lo < hi && hasValue(vlo) && hasValue(vhi) && e.beyond(vlo) != 0
        && e.beyond(vhi) == e.beyond(vlo)) {
        backIntoView(e, run, lo, hi);
        return run;
    }
    if (!(lo < hi) || !hasValue(vlo) || !hasValue(vhi) || e.beyond(vlo) == 0 || e.beyond(vhi) != -e.beyond(vlo))
        return run;
    for (int h = 0; h < viewEdgeHalvings; ++h) {
        const double m = 0.5 * (lo + hi);
        const double v = e.valueAt(m);
        if (m == lo || m == hi || !hasValue(v))
            break;
        if (e.within(v)) {
            throughView(e, run, m, v, lo, hi);
            break;
        }
        (e.beyond(v) == e.beyond(vlo) ? lo : hi) = m;
    }
    return run;
}

// A run across the view toward a pole ends broken there; the samples
// before a run are broken already (beyond the view, or ending a run), and
// so is the one after the last.
void appendAcross(const PoleProbe &e, QVector<UvoCurveSample> &out, const UvoFunction5::UvoPoleStretch &pole,
                  double first, double second)
{
    const QVector<UvoCurveSample> run = acrossView(e, first, second, first == pole.from || first == pole.to,
                                                   second == pole.from || second == pole.to);
    if (!run.isEmpty()) {
        out << run;
        if (second == pole.from || second == pole.to)
            out << curveSampleAt(second, UvoFailedStep, false);
    }
}

// The samples around one pole: each side in the view closed in on, each
// side beyond it run across the view where it does.
void aroundPole(const PoleProbe &e, QVector<UvoCurveSample> &out, const UvoFunction5::UvoPoleStretch &pole,
                const UvoCurveSample &before, const UvoCurveSample &after)
{
    if (e.within(before.point.y))
        out.append(sideTowardPole(e, before.point.x, before.point.y, pole.from,
                                  pole.from < pole.to ? pole.to : after.point.x));
    else
        appendAcross(e, out, pole, before.point.x, pole.from);
    if (pole.from < pole.to)
        appendAcross(e, out, pole, pole.from, pole.to);
    if (e.within(after.point.y)) {
        const QVector<UvoCurveSample> right =
            sideTowardPole(e, after.point.x, after.point.y, pole.to, pole.from < pole.to ? pole.from : before.point.x);
        for (int j = int(right.size()) - 1; j >= 0; --j)
            out.append(right[j]);
    } else {
        appendAcross(e, out, pole, pole.to, after.point.x);
    }
}

// Slopes on the plane between neighbours, as the sampler gives them.
void slopesBetween(QVector<UvoCurveSample> &out, bool alongX)
{
    UvoCurveSample *const to = out.data();
    auto marked = [](double v) { return v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v); };
    for (int i = 1; i < out.size(); ++i) {
        const double dp = to[i].point.x - to[i - 1].point.x;
        const double dv = to[i].point.y - to[i - 1].point.y;
        if (!marked(to[i].point.y) && !marked(to[i - 1].point.y))
            to[i].slope = alongX ? dv / dp : dp / dv;
    }
}

} // namespace

void UvoFunction5::closeInOnPoles(const QVector<UvoPoleStretch> &poles, const std::function<double(double)> &looked)
{
    QVector<UvoCurveSample> &samples = currentSamples->samples;
    const bool alongX = kind() == UvoFunctionKind::Explicit;
    // Pixels in one unit of the value: samples closer than a tenth of a
    // pixel to the last one add nothing to the picture.
    const UvoPoint o = plane->worldToScreen(UvoPoint(0.0, 0.0));
    const UvoPoint one = plane->worldToScreen(alongX ? UvoPoint(0.0, 1.0) : UvoPoint(1.0, 0.0));
    const PoleProbe e{*this, looked, alongX ? plane->yAxisView() : plane->xAxisView(),
                      std::fabs(alongX ? one.y - o.y : one.x - o.x)};
    QVector<UvoCurveSample> out;
    out.reserve(samples.size() + poles.size() * 40);
    int next = 0;
    for (const UvoPoleStretch &pole : poles) {
        if (next < pole.after)
            out.append(samples.sliced(next, pole.after - next));
        next = std::max(next, pole.after);
        aroundPole(e, out, pole, samples[pole.after - 1], samples[pole.after]);
    }
    out.append(samples.sliced(next));
    slopesBetween(out, alongX);
    samples = std::move(out);
}
