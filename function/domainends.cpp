// Closing in on the ends of a curve's domain, in the stage that closes in
// on breaks (after the sampling, before the points are listed). Where an
// explicit, polar or parametric section's values stop between two samples
// (a curve that runs into a circle's edge, y = sqrt(9 - x^2)), the end is
// found by halving and the section is sampled toward it at halving
// distances, so that the curve runs on to its end instead of stopping short
// of it or reaching it in one long straight piece (where its tangent turns
// upright). An end where the values run off toward a pole is drawn onto the
// view's edge instead, and a lone place without value between samples with
// values is left as a break of the curve. The samples come out in place,
// with their slopes; each end found is recorded in the function's breaks
// (breakrecord.h) as a domain end; the numbers that tune the search are in
// breaktuning.h.
#include "function/domainends.h"

#include "foundation/undefinedvalues.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace breaktuning;

namespace domainends {

namespace {

bool hasValue(double v)
{
    return std::isfinite(v) && !isUndefinedValue(v);
}

// The section's values as a callable, for the searches of curvebreaks.h.
auto valueFunction(const EndProbe &probe)
{
    return [&probe](double p) { return valueAt(probe, p); };
}

// Where a sample without value lies on a hole (ln(x)/(x^2-1) at 1), with a
// sample without value beyond it: the place a millionth of their step
// beyond the hole, with a value there; NaN where there is none. The values
// from the hole up to that sample are missed by the samples.
template<typename Value>
double besideHole(const UvoCurveSample &hole, const UvoCurveSample &beyond, Value valueAt)
{
    const double x = hole.point.x, p = x + (beyond.point.x - x) * besideLoneStep;
    return !hasValue(beyond.point.y) && p != x && hasValue(valueAt(p)) ? p : std::numeric_limits<double>::quiet_NaN();
}

double parameterOf(const EndProbe &probe, const UvoCurveSample &s)
{
    return probe.parametric ? s.parameter : s.point.x;
}

// A polar section's samples hold (angle, radius), or (radius, angle); a
// parametric one's the plane point itself: their place on the plane.
UvoPoint onPlane(const EndProbe &probe, const UvoPoint &q)
{
    if (probe.parametric)
        return q;
    const double r = probe.kind == UvoFunctionKind::PolarAngle ? q.x : q.y;
    const double angle = probe.kind == UvoFunctionKind::PolarAngle ? q.y : q.x;
    return UvoPoint(r * std::cos(probe.toRadians * angle), r * std::sin(probe.toRadians * angle));
}

// How far apart two samples lie on the screen, in pixels.
double apart(const EndProbe &probe, const UvoPoint &q, const UvoPoint &r)
{
    if (!probe.planar)
        return std::fabs(q.y - r.y) * probe.pixels;
    const UvoPoint a = probe.fn.plane->worldToScreen(onPlane(probe, q));
    const UvoPoint b = probe.fn.plane->worldToScreen(onPlane(probe, r));
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The sample at a parameter, shown where it lies in the view and in the
// function's range, else breaking the curve.
UvoCurveSample sampleAt(const EndProbe &probe, double p, const UvoPoint &q)
{
    UvoCurveSample s;
    s.point = q;
    s.parameter = p;
    s.visible = true;
    auto inside = [](double x, double low, double high) { return x >= low && x <= high; };
    const bool out = probe.planar ? !inView(probe, q)
                                  : !inside(q.y, probe.values.minimum, probe.values.maximum)
                                        || !inside(p, probe.along.minimum, probe.along.maximum)
                                        || !inside(p, probe.fn.rangeStart(), probe.fn.rangeEnd());
    if (out) {
        s.broken = true;
        s.visible = false;
    }
    return s;
}

// +1 above the view, -1 below it, 0 inside.
int sideBeyond(const UvoAxisView &values, double v)
{
    return v > values.maximum ? 1 : v < values.minimum ? -1 : 0;
}

// The samples of one pass over the section, and what the pass found.
struct EndPass
{
    QVector<UvoCurveSample> out;
    bool changed = false;
    // The first place with a value beyond a hole on a sample, brought in
    // as a sample once the pass is done.
    double holeSide = std::numeric_limits<double>::quiet_NaN();
    // The samples toward the end of the pair at hand.
    QVector<UvoCurveSample> toward;
    // The ends found, recorded once the pass is the last over the section.
    std::vector<UvoBreak> ends;
};

// A pair of neighbouring samples, one with a value and one without, and
// the end being closed in on between them.
struct EndPair
{
    const UvoCurveSample &from; // the sample with a value
    bool definedFirst;          // it comes first in the order of the parameter
    double start;               // its parameter
    double a, u;                // the last parameter found with a value, the first without
    bool settled = false;       // a and u are neighbouring numbers
    UvoPoint end{};             // the point at a
};

// The samples toward an end after the defined sample, or, undefined first,
// before it: the end and the samples after it come before the defined
// sample, in the order of the parameter.
void appendToward(EndPass &pass, bool definedFirst)
{
    if (definedFirst) {
        pass.out.append(pass.toward);
    } else {
        for (int j = int(pass.toward.size()) - 1; j >= 0; --j)
            pass.out.append(pass.toward[j]);
    }
    pass.changed = !pass.toward.isEmpty() || pass.changed;
}

// Whether the values run off from the end toward the sample without value.
bool runsOffAtEnd(const EndProbe &probe, const EndPair &pair)
{
    return curvebreaks::runsOffToward(valueFunction(probe), pair.a, pair.a > pair.start ? -1.0 : 1.0,
                                      std::fabs(pair.a - pair.start));
}

// The halving can meet a lone place without value on its way to the sample
// without value, a pole halfway to a hole on a sample
// (((x+3)(x-1))/((x+3)(x+4)) at -4): the values go on beyond it up to the
// sample, and a place among them is brought in as a sample, as beside a
// hole on a sample. That place, or NaN.
double beyondLonePlace(const EndProbe &probe, double u, double sample)
{
    const double p = u + (sample - u) * besideLoneStep;
    if ((p - u) * (sample - p) > 0.0 && hasValue(valueAt(probe, p)))
        return p;
    return std::numeric_limits<double>::quiet_NaN();
}

// Halvings that end inside the view short of an end where the value runs
// off toward it stop far from the edge (ln(x) at 0 is -70 after them and
// reaches -100 only e^-100 from 0): the halving goes on until the value
// leaves the view, and the curve ends on the edge there. So do those short
// of an end where the curve falls or climbs steeply to a value of its own
// (x^(x^0.1) is 0.47 at 5.6e-18 and 1 at 0), and the fall is drawn up to
// there.
void runOnToEdge(const EndProbe &probe, EndPair &pair)
{
    if (probe.planar || pair.settled || !inView(probe, pair.end))
        return;
    const double side = pair.a > pair.start ? -1.0 : 1.0, width = std::fabs(pair.a - pair.start);
    if (!curvebreaks::runsOffToward(valueFunction(probe), pair.a, side, width)
        && !curvebreaks::endsAtOwnValue(valueFunction(probe), pair.a, side, width))
        return;
    double &a = pair.a, &u = pair.u;
    for (int s = endHalvings; s < neighbourHalvings; ++s) {
        const double m = (a + u) * 0.5;
        if (m == a || m == u)
            break;
        const UvoPoint q = pointAt(probe, m);
        if (!defined(probe, q)) {
            u = m;
        } else if (inView(probe, q)) {
            a = m;
        } else {
            a = edgeBetween(probe, a, m);
            break;
        }
    }
    pair.end = pointAt(probe, a);
}

// A side of a pole that lies beyond opposite edges of the view at the
// sample and at the pole crosses the whole view between them, within a
// sample's step (1/cos(x/2) left of 180 degrees in a view of 36 to 2916). A
// place inside the view is found by halving, and the curve runs through it
// from edge to edge.
void crossWholeView(const EndProbe &probe, const EndPair &pair, int fromSide, EndPass &pass)
{
    double lo = pair.start, hi = pair.a;
    for (int s = 0; s < edgeHalvings; ++s) {
        const double m = 0.5 * (lo + hi);
        if (m == lo || m == hi)
            break;
        const UvoPoint q = pointAt(probe, m);
        if (!defined(probe, q))
            break;
        if (inView(probe, q)) {
            pass.toward.clear();
            const double entry = edgeBetween(probe, m, lo), exit = edgeBetween(probe, m, hi);
            pass.toward << sampleAt(probe, entry, pointAt(probe, entry)) << sampleAt(probe, m, q)
                        << sampleAt(probe, exit, pointAt(probe, exit)) << sampleAt(probe, hi, pointAt(probe, hi));
            appendToward(pass, pair.definedFirst);
            break;
        }
        (sideBeyond(probe.values, q.y) == fromSide ? lo : hi) = m;
    }
}

// An end outside the view where the curve runs off toward a pole that
// falls on a sample whose neighbours lie far inside the view (1/(x-3000)^2
// at 3000 in a view of +-10000): the curve is sampled toward it at halving
// distances until it leaves the view, where it gets a sample on the edge.
void sampleTowardPole(const EndProbe &probe, const EndPair &pair, EndPass &pass)
{
    pass.toward.clear();
    double last = pair.start;
    UvoPoint previous = pair.from.point;
    for (int s = 1; s <= edgeHalvings; ++s) {
        const double p = pair.a - (pair.a - pair.start) / std::ldexp(1.0, s);
        if (p == last || p == pair.a)
            break;
        const UvoPoint q = pointAt(probe, p);
        if (!defined(probe, q))
            break;
        if (!inView(probe, q)) {
            const double e = edgeBetween(probe, last, p);
            if (e != last)
                pass.toward.append(sampleAt(probe, e, pointAt(probe, e)));
            pass.toward.append(sampleAt(probe, p, q));
            break;
        }
        if (apart(probe, q, previous) >= endCloseEnoughPixels)
            pass.toward.append(sampleAt(probe, p, q));
        last = p;
        previous = q;
    }
    appendToward(pass, pair.definedFirst);
}

// An end outside the view: the curve crosses the view toward a pole beyond
// its other edge, or runs off from inside the view toward a pole.
void closeInOutside(const EndProbe &probe, EndPair &pair, EndPass &pass)
{
    const int fromSide = probe.planar ? 0 : sideBeyond(probe.values, pair.from.point.y);
    // The run is looked at from the end itself: where the halvings stopped
    // short of a pole between wide samples (ln(x-1) between 0.5 and 400.5
    // stops 4e-13 from 1), the values flatten toward that place as toward
    // no end.
    if (fromSide != 0 && sideBeyond(probe.values, pair.end.y) == -fromSide && !pair.settled)
        pair.a = curvebreaks::lastValued(pair.a, pair.u, valueFunction(probe));
    if (fromSide != 0 && sideBeyond(probe.values, pair.end.y) == -fromSide && runsOffAtEnd(probe, pair)) {
        crossWholeView(probe, pair, fromSide, pass);
        return;
    }
    if (!probe.planar && inView(probe, pair.from.point) && runsOffAtEnd(probe, pair))
        sampleTowardPole(probe, pair, pass);
}

// A lone place without value between samples with values, a jump on a
// sample ((x^2-9)/abs(x+3) at -3), is a break of the curve, not an end of
// its values: its neighbouring numbers hold the rounding of a zero over
// zero. The end stays a millionth of the step from it, as a jump's ends do.
void keepOffLonePlace(const EndProbe &probe, EndPair &pair, const UvoCurveSample *beyond)
{
    if (probe.planar || !pair.settled || !beyond || !defined(probe, beyond->point))
        return;
    const double a = pair.a, u = pair.u, start = pair.start;
    const double away = std::max(loneBesideLooks * curvebreaks::closestLook(u), std::fabs(start - u) * besideLoneStep);
    const double kept = a > u ? std::max(a, u + away) : std::min(a, u - away);
    const UvoPoint q = pointAt(probe, kept);
    if ((kept - u) * (start - u) > 0.0 && defined(probe, q) && inView(probe, q)) {
        pair.a = kept;
        pair.end = q;
    }
}

// From the defined sample toward the end, halving the distance.
void sampleTowardEnd(const EndProbe &probe, const EndPair &pair, EndPass &pass)
{
    pass.toward.clear();
    UvoPoint previous = pair.from.point;
    for (int s = 1; s <= endSamples; ++s) {
        const double p = pair.a - (pair.a - pair.start) / std::ldexp(1.0, s);
        const UvoPoint q = pointAt(probe, p);
        if (!defined(probe, q))
            break;
        if (apart(probe, q, previous) >= endCloseEnoughPixels)
            pass.toward.append(sampleAt(probe, p, q));
        previous = q;
        if (apart(probe, q, pair.end) < endCloseEnoughPixels)
            break;
    }
    pass.toward.append(sampleAt(probe, pair.a, pair.end));
    appendToward(pass, pair.definedFirst);
}

// The end the halving found: between the last parameter with a value and
// the first without, the side with values ending at the value there (a
// polar or parametric section's: unknown). Beside a lone place without
// value (a hole on a sample) it is that place's side.
UvoBreak endFound(const EndProbe &probe, const EndPair &pair)
{
    UvoBreak end;
    end.kind = UvoBreakKind::DomainEnd;
    end.pass = UvoBreakPass::DomainEnds;
    end.section = probe.section;
    end.a = std::min(pair.a, pair.u);
    end.place = end.c = std::max(pair.a, pair.u);
    const double value = probe.planar ? UvoBreak::unknown : pair.end.y;
    (pair.a < pair.u ? end.left : end.right) = value;
    return end;
}

// The samples i and i + 1, where one has a value and the other none: the
// end between them is closed in on, kept for the record, and the samples
// toward it added.
void closeInOnPair(const EndProbe &probe, const QVector<UvoCurveSample> &samples, int i, EndPass &pass)
{
    const int n = int(samples.size());
    const bool here = defined(probe, samples[i].point);
    const bool next = defined(probe, samples[i + 1].point);
    if (here == next)
        return;
    // A hole on the sample without value, a sample without value beyond it.
    const int hole = here ? i + 1 : i, beyondHole = here ? i + 2 : i - 1;
    if (!probe.planar && std::isnan(pass.holeSide) && beyondHole >= 0 && beyondHole < n)
        pass.holeSide = besideHole(samples[hole], samples[beyondHole], valueFunction(probe));
    const UvoCurveSample &from = here ? samples[i] : samples[i + 1];
    EndPair pair{from, here, parameterOf(probe, from), parameterOf(probe, from),
                 parameterOf(probe, here ? samples[i + 1] : samples[i])};
    pair.settled = halveToEnd(probe, pair.a, pair.u);
    if (!probe.planar && std::isnan(pass.holeSide))
        pass.holeSide = beyondLonePlace(probe, pair.u, parameterOf(probe, samples[hole]));
    pair.end = pointAt(probe, pair.a);
    if (defined(probe, pair.end))
        pass.ends.push_back(endFound(probe, pair));
    if (pair.a == pair.start || !defined(probe, pair.end))
        return;
    runOnToEdge(probe, pair);
    if (!inView(probe, pair.end)) {
        closeInOutside(probe, pair, pass);
        return;
    }
    keepOffLonePlace(probe, pair, beyondHole >= 0 && beyondHole < n ? &samples[beyondHole] : nullptr);
    sampleTowardEnd(probe, pair, pass);
}

// Slopes on the plane between neighbours, as the sampler gives them (a
// polar or parametric sampler gives none).
void setSlopes(const EndProbe &probe, QVector<UvoCurveSample> &out)
{
    for (int i = 1; !probe.planar && i < out.size(); ++i) {
        const double dp = out[i].point.x - out[i - 1].point.x;
        const double dv = out[i].point.y - out[i - 1].point.y;
        out[i].slope = probe.alongX ? dv / dp : dp / dv;
    }
    if (out.size() > 1)
        out[0].slope = out[1].slope;
}

} // namespace

std::optional<EndProbe> probeOf(UvoFunction5 &fn)
{
    const int k = fn.kind();
    const bool polar = k == UvoFunctionKind::Polar || k == UvoFunctionKind::PolarAngle;
    const bool parametric = k == UvoFunctionKind::Parametric;
    if (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY && !polar && !parametric)
        return std::nullopt;
    EndProbe probe{fn};
    probe.kind = k;
    probe.parametric = parametric;
    probe.planar = polar || parametric;
    const bool alongX = probe.alongX = k == UvoFunctionKind::Explicit;
    const UvoAxisView &along = probe.along = alongX ? fn.plane->xAxisView() : fn.plane->yAxisView();
    const UvoAxisView &values = probe.values = alongX ? fn.plane->yAxisView() : fn.plane->xAxisView();
    // Pixels in one unit of the value, from the view's own limits: the
    // mapping keeps places far outside the view near its edges, so that 0
    // and 1 outside a view of 36 to 2916 would lie on one pixel.
    const UvoPoint low = fn.plane->worldToScreen(alongX ? UvoPoint(along.minimum, values.minimum)
                                                        : UvoPoint(values.minimum, along.minimum));
    const UvoPoint high = fn.plane->worldToScreen(alongX ? UvoPoint(along.minimum, values.maximum)
                                                         : UvoPoint(values.maximum, along.minimum));
    const double pixels = std::fabs(alongX ? high.y - low.y : high.x - low.x) / (values.maximum - values.minimum);
    if (!(pixels > 0.0) || !std::isfinite(pixels))
        return std::nullopt;
    probe.pixels = pixels;
    // A parametric section's y comes from the section after it.
    probe.section = fn.currentSection;
    probe.hasSecond = probe.section + 1 < int(fn.sections.size());
    probe.toRadians = 1.0 / fn.angleUnitsPerRadian();
    return probe;
}

double valueAt(const EndProbe &probe, double p)
{
    if (!probe.memo)
        return probe.fn.evaluate(p, UvoNoValue).y;
    const auto [at, added] = probe.memo->try_emplace(p, 0.0);
    if (added)
        at->second = probe.fn.evaluate(p, UvoNoValue).y;
    return at->second;
}

// (parameter, value), or the plane point (x(t), y(t)) of a parametric
// section, whose y comes from the section after it.
UvoPoint pointAt(const EndProbe &probe, double p)
{
    const double v = valueAt(probe, p);
    if (!probe.parametric)
        return UvoPoint(p, v);
    if (!probe.hasSecond)
        return UvoPoint(v, UvoFailedStep);
    probe.fn.selectSection(probe.section + 1, false);
    const double y = probe.fn.evaluate(p, UvoNoValue).y;
    probe.fn.selectSection(probe.section, false);
    return UvoPoint(v, y);
}

bool defined(const EndProbe &probe, const UvoPoint &q)
{
    return hasValue(q.y) && (!probe.parametric || hasValue(q.x));
}

bool inView(const EndProbe &probe, const UvoPoint &q)
{
    if (probe.planar)
        return probe.fn.plane->contains(onPlane(probe, q));
    return q.y >= probe.values.minimum && q.y <= probe.values.maximum;
}

double edgeBetween(const EndProbe &probe, double inside, double outside)
{
    for (int s = 0; s < edgeHalvings; ++s) {
        const double m = 0.5 * (inside + outside);
        if (m == inside || m == outside)
            break;
        const double v = valueAt(probe, m);
        if (v >= probe.values.minimum && v <= probe.values.maximum)
            inside = m;
        else
            outside = m;
    }
    return inside;
}

bool halveToEnd(const EndProbe &probe, double &a, double &u)
{
    for (int s = 0; s < endHalvings; ++s) {
        const double m = (a + u) * 0.5;
        if (m == a || m == u)
            break;
        if (defined(probe, pointAt(probe, m)))
            a = m;
        else
            u = m;
    }
    return (a + u) * 0.5 == a || (a + u) * 0.5 == u;
}

} // namespace domainends

void UvoFunction5::closeInOnDomainEnds()
{
    using namespace domainends;
    if (!currentSamples || !plane || options.plotAsPoints)
        return;
    std::optional<EndProbe> probe = probeOf(*this);
    if (!probe)
        return;
    // The values looked at, kept from the second pass on: a pass runs again
    // after each lone place without value, as many times as there are such
    // places (a sum of many 1/sin(kx) in degrees, a sample on a pole of
    // one term at each step), and halves from the same samples again.
    std::unordered_map<double, double> memo;
    for (;;) {
        QVector<UvoCurveSample> &samples = currentSamples->samples;
        const int n = int(samples.size());
        if (n < 2)
            return;
        EndPass pass;
        for (int i = 0; i < n; ++i) {
            pass.out.append(samples[i]);
            if (i + 1 == n)
                break;
            closeInOnPair(*probe, samples, i, pass);
        }
        // Beside a hole on a sample the pass runs again, and records the
        // ends then.
        if (std::isnan(pass.holeSide))
            for (const UvoBreak &end : pass.ends)
                breaks.add(end);
        if (!pass.changed && std::isnan(pass.holeSide))
            return;
        setSlopes(*probe, pass.out);
        samples = pass.out;
        if (std::isnan(pass.holeSide))
            return;
        // The values beyond the hole, up to the sample without value: a
        // sample among them, and the pass again, which closes in on the end
        // of their stretch as on any other.
        const auto at = std::upper_bound(samples.begin(), samples.end(), pass.holeSide,
                                         [](double p, const UvoCurveSample &t) { return p < t.point.x; });
        samples.insert(at, sampleAt(*probe, pass.holeSide, domainends::pointAt(*probe, pass.holeSide)));
        probe->memo = &memo;
    }
}
