// The refinement of an inflection candidate (stage: list the points): the
// sign change of the bend closed in on, told from a pole, a jump or a
// vertical tangent, and whether the curve levels off there.
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/pointsearch.h"
#include "function/refinesearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "function/inflectionlean.h"

using namespace pointsearch;

void UvoFunction5::refineInflection(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    UvoPointOfInterest &p = pointsOfInterest[index];
    const double x0 = p.px;
    const double from = bracketStart(p);
    p.aux1 = p.aux2 = UvoPoint();

    // The curvature's sign from a central second difference: it must
    // change, and clearly (beyond the rounding of the values) on both
    // sides, so a curvature that only comes near 0 (e^x) or is 0 (a line)
    // gives no point. The place is halved down on a finer step, where the
    // difference's own error leaves the place where it is.
    const double step = featureStep();
    const double h = step / 100.0;
    auto bendOf = [&](double l, double m, double r, double d) {
        if (!defined(l) || !defined(m) || !defined(r))
            return 0;
        return signOf(l - 2.0 * m + r - target * d * d,
                      std::fabs(l) + 2.0 * std::fabs(m) + std::fabs(r));
    };
    auto bend = [&](double x, double d) { return bendOf(f(x - d), f(x), f(x + d), d); };
    double a = x0, b = x0;
    if (!bracketNear(x0, from, step, breaktuning::reachSteps * step, [&](double x) { return bend(x, h); }, &a, &b)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    const double fa0 = f(a), fb0 = f(b);
    halve(a, b, [&](double x) {
        const double l = f(x - h), m = f(x), r = f(x + h);
        return l - 2.0 * m + r - target * h * h > 0.0;
    });
    double x = (a + b) / 2.0;
    double y = f(x);
    // On a curve whose features lie within a step, the place is told on
    // a finer one.
    bool none = false;
    const bool moved = inflectionlean::onFinerStep(
        f, defined, [](double &lo, double &hi, auto side) { halve(lo, hi, side); }, target, h, y, &x, &none);
    if (none) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    if (moved)
        y = f(x);
    p.px = x;
    p.py = y;
    p.type = UvoPoiType::Inflection;
    // A hole at 0 beside the place: the curve has no point there to bend
    // at ((abs(x))/(x)*x^2, where the rounding of the differences ends the
    // halving at 1e-20, not on 0). A hole elsewhere is an end of the
    // halving, without value, which the look below tells.
    if (std::fabs(x) <= 1e-12 * h && !defined(f(0.0))) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    // Where the values run below the smallest numbers on one side (x
    // e^(-1/x^2) near 0), the curve is flat there, exactly 0, and the
    // halving ends at the edge of the flat stretch, where the bend does not
    // change sign: it has none on that side.
    auto flat = [&](double side) { return f(x + side * h) == 0.0 && f(x + side * 2.0 * h) == 0.0; };
    if (!(std::fabs(y) >= std::numeric_limits<double>::min()) && (flat(-1.0) || flat(1.0))) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    // A pole or a jump turns the bend too: there the curve does not run on
    // through the place.
    const double va = f(a), vb = f(b);
    const double size = std::fabs(fa0) + std::fabs(fb0) + std::fabs(fa0 - fb0);
    if (!defined(y) || !defined(va) || !defined(vb) || !std::isfinite(x) || std::fabs(y) > 1e6 * size + 1e-300) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    // The bend of a difference whose step reaches over a pole, a corner or
    // a step changes sign a step away from it, where the curve itself is
    // smooth: the curve must also be smooth over the steps that told the
    // sign, on both sides.
    double smoothSpan = 2.0 * h;
    SmoothGrid grid;
    if (std::fabs(va - vb) > 1e-6 * size || !smoothAcross(f, x, smoothSpan, &grid)) {
        smoothSpan = 0.0;
        // A vertical tangent is neither: the values at neighbouring numbers
        // differ by the root of their last digits (x^(1/5) at 5 by a
        // thousandth) and the curvature grows without bound toward the
        // place, yet the curve runs on through it, looked at from each side
        // apart. Its place is the number a teacher means there, where the
        // value is the curve's own.
        if (!smoothOnEachSide(f, x, 2.0 * h)) {
            p.type = UvoPoiType::NoneFound;
            return;
        }
        const double plain = curvebreaks::plainPlaceNear(std::min(a, b), std::max(a, b));
        const double atPlain = std::isnan(plain) ? plain : f(plain);
        if (defined(atPlain)) {
            x = p.px = plain;
            p.py = atPlain;
        } else {
            // Between two numbers the value at the nearer is off by the
            // root of the distance ((sin(3x))^(1/5) at pi/3 by a
            // thousandth): the curve passes half way between its values a
            // little to each side, where that distance no longer counts.
            const double d = lastDigits(x, 1 << 20);
            const double l = f(x - d), r = f(x + d);
            if (defined(l) && defined(r))
                p.py = l + (r - l) / 2.0;
        }
        // Beside a jump whose value lies half way between its sides (the
        // sign of x - 2, plus x, at 2) the slopes to each side agree too,
        // but the values there keep apart from the value at the place,
        // where at a vertical tangent they come to it.
        const double near = lastDigits(p.px, 4096);
        if (!comesToValue(f, p.px, p.py, -1.0, 2.0 * h, near) || !comesToValue(f, p.px, p.py, 1.0, 2.0 * h, near)) {
            p.type = UvoPoiType::NoneFound;
            return;
        }
    }
    // The bend h to each side of x from the values the look across x took
    // (its grid has x - 2h, x - h, x, x + h and x + 2h) where it took them.
    auto bendBeside = [&](double t) {
        constexpr int quarter = smoothGridSteps / 4;
        if (smoothSpan > 0.0 && (t == x - h || t == x + h)) {
            const int i = t < x ? quarter : 3 * quarter;
            return bendOf(grid[i - quarter], grid[i], grid[i + quarter], h);
        }
        return bend(t, h);
    };
    if (!bendTurnsAt(f, bendBeside, x, h, breaktuning::reachSteps * step, smoothSpan)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    // Horizontal where the slope is 0 against how fast it changes a step
    // away (x^3 at 0; not sin in degrees, whose slope is small everywhere).
    // Where the place was found on the finer step, the curve's features
    // lie within a step: a finer step away tells.
    const double away = moved ? h / 1024.0 : step;
    const double hs = away / 1000.0;
    auto slope = [&](double t) { return (f(t + hs) - f(t - hs)) / (2.0 * hs); };
    const double s0 = slope(x);
    const double change = std::max(std::fabs(slope(x + away) - s0), std::fabs(slope(x - away) - s0));
    if (std::isfinite(s0) && std::fabs(s0) <= 1e-2 * change && levelsOffAt(x, hs))
        p.type = UvoPoiType::HorizontalInflection;
}

// Whether the curve levels off toward x, as at a horizontal inflection:
// on some step from h/16 down to 2^-24 of h its slope is a hundredth of
// its slope on h or less, as the slope of x^3 or (x-c)^(5/3) falls toward
// their places however the view is drawn. A slope small against its change
// a step away does not always (x e^x at -2 falls 0.135 a unit on every
// step, in a view 2000 wide where the slope a step on is 80, and
// 3tan(x/2)-1 keeps its slope at its inflections).
bool UvoFunction5::levelsOffAt(double x, double h)
{
    auto slope = [&](double d) { return (evaluate(x + d, UvoNoValue).y - evaluate(x - d, UvoNoValue).y) / (2.0 * d); };
    const double far = std::fabs(slope(h));
    if (!(far > 0.0))
        return true;
    for (double d = h / 16.0; d >= std::ldexp(h, -24) && x + d != x; d /= 16.0)
        if (std::fabs(slope(d)) <= 1e-2 * far)
            return true;
    return false;
}
