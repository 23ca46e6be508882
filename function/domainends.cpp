// The ends of an explicit, polar or parametric curve's domain inside the
// view: where a curve such as y = sqrt(9 - x^2), r = sqrt(cos(2q)) or
// x = cos(t), y = sqrt(sin(t)) stops between two samples, the end is found
// by halving and the curve is sampled toward it at halving distances, so
// that it runs on to its end instead of stopping short of it or reaching
// it in one long straight piece (where its tangent turns upright).
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/curvebreaks.h"
#include "function/planemapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Halvings that find the end, and most samples put before it.
constexpr int endSteps = 50;
constexpr int endSamples = 24;
// Halvings toward a pole that falls on a sample, and onto the view's edge.
constexpr int poleSteps = 64;
// The samples stop once the value is this close (in pixels) to the end's.
constexpr double closeEnough = 0.1;

bool hasValue(double v)
{
    return std::isfinite(v) && !isUndefinedValue(v);
}

// Where a sample without value lies on a lone place without value (the
// hole of ln(x)/(x^2-1) at 1, on a sample), with a sample without value
// beyond it: the place a millionth of their step beyond the hole, with a
// value there; NaN where there is none. The values from the hole up to
// that sample are missed by the samples.
template<typename Value>
double besideHole(const UvoCurveSample &hole, const UvoCurveSample &beyond, Value valueAt)
{
    const double x = hole.point.x, p = x + (beyond.point.x - x) * 0x1p-20;
    return !hasValue(beyond.point.y) && p != x && hasValue(valueAt(p)) ? p : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void UvoFunction5::closeInOnDomainEnds()
{
    if (!currentSamples || !plane || options.plotAsPoints)
        return;
    const int k = kind();
    const bool polar = k == UvoFunctionKind::Polar || k == UvoFunctionKind::PolarAngle;
    const bool parametric = k == UvoFunctionKind::Parametric;
    if (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY && !polar && !parametric)
        return;
    const bool alongX = k == UvoFunctionKind::Explicit;
    QVector<UvoCurveSample> &samples = currentSamples->samples;
    const int n = int(samples.size());
    if (n < 2)
        return;
    const UvoAxisView along = alongX ? plane->xAxisView() : plane->yAxisView();
    const UvoAxisView values = alongX ? plane->yAxisView() : plane->xAxisView();
    // Pixels in one unit of the value, from the view's own limits: the
    // mapping keeps places far outside the view near its edges, so that 0
    // and 1 outside a view of 36 to 2916 would lie on one pixel.
    const UvoPoint low = plane->worldToScreen(alongX ? UvoPoint(along.minimum, values.minimum)
                                                     : UvoPoint(values.minimum, along.minimum));
    const UvoPoint high = plane->worldToScreen(alongX ? UvoPoint(along.minimum, values.maximum)
                                                      : UvoPoint(values.maximum, along.minimum));
    const double pixels = std::fabs(alongX ? high.y - low.y : high.x - low.x) / (values.maximum - values.minimum);
    if (!(pixels > 0.0) || !std::isfinite(pixels))
        return;
    // A sample's point at a parameter, as the sampler stores it: (parameter,
    // value), or the plane point (x(t), y(t)) of a parametric section, whose
    // y comes from the section after it.
    const int section = currentSection;
    const bool hasSecond = section + 1 < int(sections.size());
    auto pointAt = [&](double p) {
        const double v = evaluate(p, UvoNoValue).y;
        if (!parametric)
            return UvoPoint(p, v);
        if (!hasSecond)
            return UvoPoint(v, UvoFailedStep);
        selectSection(section + 1, false);
        const double y = evaluate(p, UvoNoValue).y;
        selectSection(section, false);
        return UvoPoint(v, y);
    };
    auto defined = [&](const UvoPoint &q) { return hasValue(q.y) && (!parametric || hasValue(q.x)); };
    auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
    // Between a parameter whose value lies in the view and one whose value
    // does not, the last one found inside by halving.
    auto edgeBetween = [&](double inside, double outside) {
        for (int s = 0; s < poleSteps; ++s) {
            const double m = 0.5 * (inside + outside);
            if (m == inside || m == outside)
                break;
            const double v = valueAt(m);
            if (v >= values.minimum && v <= values.maximum)
                inside = m;
            else
                outside = m;
        }
        return inside;
    };
    auto parameterOf = [&](const UvoCurveSample &s) { return parametric ? s.parameter : s.point.x; };
    // A polar section's samples hold (angle, radius), or (radius, angle);
    // a parametric one's the plane point itself: their place on the plane.
    const double toRadians = 1.0 / angleUnitsPerRadian();
    auto onPlane = [&](const UvoPoint &q) {
        if (parametric)
            return q;
        const double r = k == UvoFunctionKind::PolarAngle ? q.x : q.y;
        const double angle = k == UvoFunctionKind::PolarAngle ? q.y : q.x;
        return UvoPoint(r * std::cos(toRadians * angle), r * std::sin(toRadians * angle));
    };
    const bool planar = polar || parametric;
    auto inView = [&](const UvoPoint &q) {
        if (planar)
            return plane->contains(onPlane(q));
        return q.y >= values.minimum && q.y <= values.maximum;
    };
    // How far apart two samples lie on the screen, in pixels.
    auto apart = [&](const UvoPoint &q, const UvoPoint &r) {
        if (!planar)
            return std::fabs(q.y - r.y) * pixels;
        const UvoPoint a = plane->worldToScreen(onPlane(q));
        const UvoPoint b = plane->worldToScreen(onPlane(r));
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    auto make = [&](double p, const UvoPoint &q) {
        UvoCurveSample s;
        s.point = q;
        s.parameter = p;
        s.visible = true;
        auto inside = [](double x, double low, double high) { return x >= low && x <= high; };
        const bool out = planar ? !inView(q)
                                : !inside(q.y, values.minimum, values.maximum)
                                      || !inside(p, along.minimum, along.maximum)
                                      || !inside(p, rangeStart(), rangeEnd());
        if (out) {
            s.broken = true;
            s.visible = false;
        }
        return s;
    };

    QVector<UvoCurveSample> out;
    bool changed = false;
    // The first place with a value beyond a hole on a sample, brought in
    // as a sample once the pass is done.
    double holeSide = std::numeric_limits<double>::quiet_NaN();
    QVector<UvoCurveSample> toward;
    // The samples toward an end after the defined sample, or, undefined
    // first, before it: the end and the samples after it come before the
    // defined sample, in the order of the parameter.
    auto appendToward = [&](bool definedFirst) {
        if (definedFirst) {
            out.append(toward);
        } else {
            for (int j = int(toward.size()) - 1; j >= 0; --j)
                out.append(toward[j]);
        }
        changed = !toward.isEmpty() || changed;
    };
    for (int i = 0; i < n; ++i) {
        out.append(samples[i]);
        if (i + 1 == n)
            break;
        const bool here = defined(samples[i].point);
        const bool next = defined(samples[i + 1].point);
        if (here == next)
            continue;
        // A hole on the undefined sample, a sample without value beyond it.
        const int hole = here ? i + 1 : i, beyondHole = here ? i + 2 : i - 1;
        if (!planar && std::isnan(holeSide) && beyondHole >= 0 && beyondHole < n)
            holeSide = besideHole(samples[hole], samples[beyondHole], valueAt);
        // The defined end of the pair and the undefined one.
        const UvoCurveSample &from = here ? samples[i] : samples[i + 1];
        double a = parameterOf(from);
        double u = parameterOf(here ? samples[i + 1] : samples[i]);
        const double start = a;
        for (int s = 0; s < endSteps; ++s) {
            const double m = (a + u) * 0.5;
            if (m == a || m == u)
                break;
            if (defined(pointAt(m)))
                a = m;
            else
                u = m;
        }
        const bool settled = (a + u) * 0.5 == a || (a + u) * 0.5 == u;
        // The halving can meet a lone place without value on its way to
        // the sample without value (the pole of ((x+3)(x-1))/((x+3)(x+4))
        // at -4, halfway from -7 to its hole at -3 on a sample): the
        // values go on beyond it up to the sample, and a place among them
        // is brought in as a sample, as beside a hole on a sample.
        if (!planar && std::isnan(holeSide)) {
            const double sample = parameterOf(samples[hole]);
            const double p = u + (sample - u) * 0x1p-20;
            if ((p - u) * (sample - p) > 0.0 && hasValue(valueAt(p)))
                holeSide = p;
        }
        UvoPoint end = pointAt(a);
        if (a == start || !defined(end))
            continue;
        // Halvings that end inside the view short of the end, where the
        // value runs off toward it, stop far from the edge: ln(x) at 0 is
        // -70 after them and reaches -100 only e^-100 from 0. The halving
        // goes on until the value leaves the view, and the curve ends on
        // the edge there.
        // So do those short of an end where the curve falls or climbs
        // steeply to a value of its own: x^(x^0.1) is 0.47 at 5.6e-18 and 1
        // at 0, and the fall is drawn up to there.
        if (!planar && !settled && inView(end)
            && (curvebreaks::runsOffToward(valueAt, a, a > start ? -1.0 : 1.0, std::fabs(a - start))
                || curvebreaks::endsAtOwnValue(valueAt, a, a > start ? -1.0 : 1.0, std::fabs(a - start)))) {
            for (int s = endSteps; s < 1100; ++s) {
                const double m = (a + u) * 0.5;
                if (m == a || m == u)
                    break;
                const UvoPoint q = pointAt(m);
                if (!defined(q)) {
                    u = m;
                } else if (inView(q)) {
                    a = m;
                } else {
                    a = edgeBetween(a, m);
                    break;
                }
            }
            end = pointAt(a);
        }
        // An end outside the view where the curve runs off toward a pole
        // (a pole that falls on a sample, as 1/(x-3000)^2 at 3000 in a view
        // of +-10000, where the samples beside it lie far inside the view):
        // the curve is sampled toward it at halving distances until it
        // leaves the view, where it gets a sample on the edge.
        if (!inView(end)) {
            // Beyond opposite edges of the view at the sample and at the
            // pole: the side crosses the whole view between them, within a
            // sample's step (1/cos(x/2) left of 180 degrees in a view of 36
            // to 2916). A place inside the view is found by halving, and
            // the curve runs through it from edge to edge.
            auto beyond = [&](double v) { return v > values.maximum ? 1 : v < values.minimum ? -1 : 0; };
            const int fromSide = planar ? 0 : beyond(from.point.y);
            // The run is looked at from the end itself: where the halvings
            // stopped short of it (ln(x-1) between samples at 0.5 and
            // 400.5 stops 4e-13 from 1), the values flatten toward that
            // place as toward no end.
            if (fromSide != 0 && beyond(end.y) == -fromSide && !settled)
                a = curvebreaks::lastValued(a, u, valueAt);
            if (fromSide != 0 && beyond(end.y) == -fromSide
                && curvebreaks::runsOffToward(valueAt, a, a > start ? -1.0 : 1.0, std::fabs(a - start))) {
                double lo = start, hi = a;
                for (int s = 0; s < poleSteps; ++s) {
                    const double m = 0.5 * (lo + hi);
                    if (m == lo || m == hi)
                        break;
                    const UvoPoint q = pointAt(m);
                    if (!defined(q))
                        break;
                    if (inView(q)) {
                        toward.clear();
                        const double entry = edgeBetween(m, lo), exit = edgeBetween(m, hi);
                        toward << make(entry, pointAt(entry)) << make(m, q) << make(exit, pointAt(exit))
                               << make(hi, pointAt(hi));
                        appendToward(here);
                        break;
                    }
                    (beyond(q.y) == fromSide ? lo : hi) = m;
                }
                continue;
            }
            if (!planar && inView(from.point)
                && curvebreaks::runsOffToward(valueAt, a, a > start ? -1.0 : 1.0, std::fabs(a - start))) {
                toward.clear();
                double last = start;
                UvoPoint previous = from.point;
                for (int s = 1; s <= poleSteps; ++s) {
                    const double p = a - (a - start) / std::ldexp(1.0, s);
                    if (p == last || p == a)
                        break;
                    const UvoPoint q = pointAt(p);
                    if (!defined(q))
                        break;
                    if (!inView(q)) {
                        const double e = edgeBetween(last, p);
                        if (e != last)
                            toward.append(make(e, pointAt(e)));
                        toward.append(make(p, q));
                        break;
                    }
                    if (apart(q, previous) >= closeEnough)
                        toward.append(make(p, q));
                    last = p;
                    previous = q;
                }
                appendToward(here);
            }
            continue;
        }
        // A lone place without value between samples with values (the
        // jump of (x^2-9)/(abs(x+3)) at -3, on a sample) is a break of the
        // curve, not an end of its values: its neighbouring numbers hold
        // the rounding of a zero over zero (-4 beside -3, not -6). The end
        // stays a millionth of the step from it, as a jump's ends do.
        const int beyond = here ? i + 2 : i - 1;
        if (!planar && settled && beyond >= 0 && beyond < n && defined(samples[beyond].point)) {
            const double away = std::max(4.0 * curvebreaks::closestLook(u), std::fabs(start - u) * 0x1p-20);
            const double kept = a > u ? std::max(a, u + away) : std::min(a, u - away);
            const UvoPoint q = pointAt(kept);
            if ((kept - u) * (start - u) > 0.0 && defined(q) && inView(q)) {
                a = kept;
                end = q;
            }
        }
        // From the defined sample toward the end, halving the distance.
        toward.clear();
        UvoPoint previous = from.point;
        for (int s = 1; s <= endSamples; ++s) {
            const double p = a - (a - start) / std::ldexp(1.0, s);
            const UvoPoint q = pointAt(p);
            if (!defined(q))
                break;
            if (apart(q, previous) >= closeEnough)
                toward.append(make(p, q));
            previous = q;
            if (apart(q, end) < closeEnough)
                break;
        }
        toward.append(make(a, end));
        appendToward(here);
    }
    if (!changed && std::isnan(holeSide))
        return;
    // Slopes on the plane between neighbours, as the sampler gives them
    // (a polar or parametric sampler gives none).
    for (int i = 1; !planar && i < out.size(); ++i) {
        const double dp = out[i].point.x - out[i - 1].point.x;
        const double dv = out[i].point.y - out[i - 1].point.y;
        out[i].slope = alongX ? dv / dp : dp / dv;
    }
    if (out.size() > 1)
        out[0].slope = out[1].slope;
    samples = out;
    // The values beyond the hole, up to the sample without value: a sample
    // among them, and the pass again, which closes in on the end of their
    // stretch as on any other.
    if (!std::isnan(holeSide)) {
        const auto at = std::upper_bound(samples.begin(), samples.end(), holeSide,
                                         [](double p, const UvoCurveSample &t) { return p < t.point.x; });
        samples.insert(at, make(holeSide, pointAt(holeSide)));
        closeInOnDomainEnds();
    }
}
