// The ends of an explicit or polar curve's domain inside the view: where a
// curve such as y = sqrt(9 - x^2) or r = sqrt(cos(2q)) stops between two
// samples, the end is found by halving and the curve is sampled toward it
// at halving distances, so that it runs on to its end instead of stopping
// short of it or reaching it in one long straight piece (where its tangent
// turns upright).
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"

#include <cmath>

namespace {

// Halvings that find the end, and most samples put before it.
constexpr int endSteps = 50;
constexpr int endSamples = 24;
// The samples stop once the value is this close (in pixels) to the end's.
constexpr double closeEnough = 0.1;

bool hasValue(double v)
{
    return std::isfinite(v) && !isUndefinedValue(v);
}

} // namespace

void UvoFunction5::closeInOnDomainEnds()
{
    if (!currentSamples || !plane || options.plotAsPoints)
        return;
    const int k = kind();
    const bool polar = k == UvoFunctionKind::Polar || k == UvoFunctionKind::PolarAngle;
    if (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY && !polar)
        return;
    const bool alongX = k == UvoFunctionKind::Explicit;
    QVector<UvoCurveSample> &samples = currentSamples->samples;
    const int n = int(samples.size());
    if (n < 2)
        return;
    const UvoAxisView along = alongX ? plane->xAxisView() : plane->yAxisView();
    const UvoAxisView values = alongX ? plane->yAxisView() : plane->xAxisView();
    // Pixels in one unit of the value.
    const UvoPoint o = plane->worldToScreen(UvoPoint(0.0, 0.0));
    const UvoPoint one = plane->worldToScreen(alongX ? UvoPoint(0.0, 1.0) : UvoPoint(1.0, 0.0));
    const double pixels = std::fabs(alongX ? one.y - o.y : one.x - o.x);
    if (!(pixels > 0.0) || !std::isfinite(pixels))
        return;
    auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
    // A polar section's samples hold (angle, radius), or (radius, angle):
    // their place on the plane.
    const double toRadians = 1.0 / angleUnitsPerRadian();
    auto onPlane = [&](double p, double v) {
        const double r = k == UvoFunctionKind::PolarAngle ? p : v;
        const double angle = k == UvoFunctionKind::PolarAngle ? v : p;
        return UvoPoint(r * std::cos(toRadians * angle), r * std::sin(toRadians * angle));
    };
    auto inView = [&](double p, double v) {
        if (polar)
            return plane->contains(onPlane(p, v));
        return v >= values.minimum && v <= values.maximum;
    };
    // How far apart two samples lie on the screen, in pixels.
    auto apart = [&](double p, double v, double q, double w) {
        if (!polar)
            return std::fabs(v - w) * pixels;
        const UvoPoint a = plane->worldToScreen(onPlane(p, v));
        const UvoPoint b = plane->worldToScreen(onPlane(q, w));
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    auto make = [&](double p, double v) {
        UvoCurveSample s;
        s.point = UvoPoint(p, v);
        s.parameter = p;
        s.visible = true;
        auto inside = [](double x, double low, double high) { return x >= low && x <= high; };
        const bool out = polar ? !inView(p, v)
                               : !inside(v, values.minimum, values.maximum)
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
    QVector<UvoCurveSample> toward;
    for (int i = 0; i < n; ++i) {
        out.append(samples[i]);
        if (i + 1 == n)
            break;
        const bool here = hasValue(samples[i].point.y);
        const bool next = hasValue(samples[i + 1].point.y);
        if (here == next)
            continue;
        // The defined end of the pair and the undefined one.
        double a = here ? samples[i].point.x : samples[i + 1].point.x;
        double u = here ? samples[i + 1].point.x : samples[i].point.x;
        const double start = a;
        const double startValue = here ? samples[i].point.y : samples[i + 1].point.y;
        for (int s = 0; s < endSteps; ++s) {
            const double m = (a + u) * 0.5;
            if (m == a || m == u)
                break;
            if (hasValue(valueAt(m)))
                a = m;
            else
                u = m;
        }
        // An end outside the view (a curve that runs off toward a pole, as
        // ln x at 0) is left to the clean-up at the view's edges.
        const double endValue = valueAt(a);
        if (a == start || !hasValue(endValue) || !inView(a, endValue))
            continue;
        // From the defined sample toward the end, halving the distance.
        toward.clear();
        double previous = startValue;
        double previousAt = start;
        for (int s = 1; s <= endSamples; ++s) {
            const double p = a - (a - start) / std::ldexp(1.0, s);
            const double v = valueAt(p);
            if (!hasValue(v))
                break;
            if (apart(p, v, previousAt, previous) >= closeEnough)
                toward.append(make(p, v));
            previous = v;
            previousAt = p;
            if (apart(p, v, a, endValue) < closeEnough)
                break;
        }
        toward.append(make(a, endValue));
        if (here) {
            out.append(toward);
        } else {
            // Undefined first: the end and the samples after it come before
            // the defined sample, in the order of the parameter.
            for (int j = int(toward.size()) - 1; j >= 0; --j)
                out.append(toward[j]);
        }
        changed = true;
    }
    if (!changed)
        return;
    // Slopes on the plane between neighbours, as the sampler gives them
    // (a polar sampler gives none).
    for (int i = 1; !polar && i < out.size(); ++i) {
        const double dp = out[i].point.x - out[i - 1].point.x;
        const double dv = out[i].point.y - out[i - 1].point.y;
        out[i].slope = alongX ? dv / dp : dp / dv;
    }
    if (out.size() > 1)
        out[0].slope = out[1].slope;
    samples = out;
}
