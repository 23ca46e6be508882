// The ends of an explicit curve's domain inside the view: where a curve
// such as y = sqrt(9 - x^2) stops between two samples of the grid, the end
// is found by halving and the curve is sampled toward it at halving
// distances, so that it runs on to its end instead of stopping short of it
// or reaching it in one long straight piece (where its tangent turns
// upright).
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
    if (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY)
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
    auto make = [&](double p, double v) {
        UvoCurveSample s;
        s.point = UvoPoint(p, v);
        s.parameter = p;
        s.visible = true;
        auto inside = [](double x, double low, double high) { return x >= low && x <= high; };
        if (!inside(v, values.minimum, values.maximum) || !inside(p, along.minimum, along.maximum)
            || !inside(p, rangeStart(), rangeEnd())) {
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
        if (a == start || !hasValue(endValue) || !(endValue >= values.minimum && endValue <= values.maximum))
            continue;
        // From the defined sample toward the end, halving the distance.
        toward.clear();
        double previous = startValue;
        for (int s = 1; s <= endSamples; ++s) {
            const double p = a - (a - start) / std::ldexp(1.0, s);
            const double v = valueAt(p);
            if (!hasValue(v))
                break;
            if (std::fabs(v - previous) * pixels >= closeEnough)
                toward.append(make(p, v));
            previous = v;
            if (std::fabs(v - endValue) * pixels < closeEnough)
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
    // Slopes on the plane between neighbours, as the sampler gives them.
    for (int i = 1; i < out.size(); ++i) {
        const double dp = out[i].point.x - out[i - 1].point.x;
        const double dv = out[i].point.y - out[i - 1].point.y;
        out[i].slope = alongX ? dv / dp : dp / dv;
    }
    if (out.size() > 1)
        out[0].slope = out[1].slope;
    samples = out;
}
