// The refinement of a turning-point candidate (stage: list the points): the
// sign change of the slope closed in on, and told from a corner, a pole, a
// jump's open end or a flat stretch of rounding.
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/pointsearch.h"
#include "function/refinesearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace pointsearch;

void UvoFunction5::refineTurningPoint(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    UvoPointOfInterest &p = pointsOfInterest[index];
    const double x0 = p.px;
    const double from = bracketStart(p);
    p.aux1 = p.aux2 = UvoPoint();
    p.reach = 0.0;

    // The slope's sign from a central difference on a step far below the
    // view's detail and far above the rounding of the values: the search
    // ends where the slope changes sign, to neighbouring numbers, on the
    // function's own scale (the slope of sin in degrees is at most pi/180).
    const double step = featureStep();
    const double h = step / 1000.0;
    auto riseFrom = [&](double l, double r, double d) {
        if (!defined(l) || !defined(r))
            return 0;
        return signOf(r - l - 2.0 * d * target, std::fabs(l) + std::fabs(r));
    };
    auto riseOn = [&](double x, double d) { return riseFrom(f(x - d), f(x + d), d); };
    auto rise = [&](double x) { return riseOn(x, h); };
    auto risesOn = [&](double x, double d) { return f(x + d) - f(x - d) - 2.0 * d * target > 0.0; };
    double a = x0, b = x0;
    if (!bracketNear(x0, from, step, breaktuning::reachSteps * step, rise, &a, &b)) {
        // No sign change of the slope: an inflection, horizontal where the
        // curve is level there.
        p.aux2 = UvoPoint();
        refineInflection(index, 0.0);
        return;
    }
    const bool risingFirst = (rise(std::min(a, b)) > 0);
    const double fa0 = f(a), fb0 = f(b);
    halve(a, b, [&](double x) { return risesOn(x, h); });
    double x = (a + b) / 2.0;
    // The difference on the step h leans off the turn by the curve's third
    // derivative times h^2 (-x^4-x^2-5x-1 in a view of +-100000 by 0.07,
    // where the top is 0.03 higher), and it turns anywhere on a curve that
    // swings within a few steps h (cos(100x) in a wide view): on a step a
    // thousand times finer the slope must turn the same way within that
    // step of the place, or the turn is looked for out from it, on the side
    // the finer slope points to, within a few steps h.
    const double finer = h / 1024.0;
    auto finerRise = [&](double t) { return riseOn(t, finer); };
    const int before = risingFirst ? 1 : -1;
    // The two finer steps beside the place share its value, read once and
    // kept for the point.
    const double atPlace = f(x);
    const int atLeft = riseFrom(f(x - 2.0 * finer), atPlace, finer);
    const int atRight = riseFrom(atPlace, f(x + 2.0 * finer), finer);
    const double placed = x;
    if (atLeft != 0 && atRight != 0 && !(atLeft == before && atRight == -before)) {
        const double toward = atLeft == atRight && atLeft == before ? 1.0 : -1.0;
        const int sought = toward > 0.0 ? -before : before;
        double near = x + toward * finer, far = near;
        bool found = false;
        for (double d = 2.0 * finer; atLeft == atRight && d <= 4.0 * h && !found; d *= 2.0) {
            far = x + toward * d;
            found = finerRise(far) == sought;
            if (!found)
                near = far;
        }
        // The finer slopes are lost in the rounding of terms that cancel
        // where the values there are next to nothing against the terms (the
        // double root 5 of x^3-13x^2+55x-75, whose terms near 125 leave its
        // values there a few 1e-14 apart): the place stays where the values
        // themselves turn, lower (or higher) than every look from h in by
        // halves on both sides.
        auto valuesTurn = [&]() {
            for (double d = h; d >= h / 32.0; d /= 2.0)
                for (const double side : {-1.0, 1.0}) {
                    const double v = f(x + side * d);
                    if (!defined(v) || !(risingFirst ? v < atPlace : v > atPlace))
                        return false;
                }
            return true;
        };
        if (!found && !valuesTurn()) {
            p.type = UvoPoiType::NoneFound;
            return;
        }
        if (found) {
            double lo = std::min(near, far), hi = std::max(near, far);
            halve(lo, hi, [&](double t) { return risesOn(t, finer); });
            x = (lo + hi) / 2.0;
        }
    }
    const double y = x == placed ? atPlace : f(x);
    p.px = x;
    p.py = y;
    p.type = risingFirst ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum;
    // A pole between two samples turns the slope too, far above its sides.
    if (!defined(y) || !std::isfinite(x)
        || std::fabs(y) > 1e6 * (std::fabs(fa0) + std::fabs(fb0)) + 1e-300) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    // The difference also turns where its step reaches over a pole, a step
    // away from it, though the curve rises (or falls) on both sides there
    // (tan in a wide view): the slope must turn on a finer step too, told
    // a quarter of the step to each side, where the curve has values.
    const double fine = h / 8.0;
    auto fineRise = [&](double t) {
        const double l = f(t - fine), r = f(t + fine);
        if (!defined(l) || !defined(r))
            return 2;
        return signOf(r - l - 2.0 * fine * target, std::fabs(l) + std::fabs(r));
    };
    auto turnsAt = [&](double t) {
        const int before = fineRise(t - h / 4.0), after = fineRise(t + h / 4.0);
        return before != 2 && after != 2 && (before == 0 || before != after);
    };
    // At a corner whose slopes differ in size (|x - 3| + x/2) the
    // difference on the step turns up to a step away from it: the corner is
    // the extreme of the values themselves within that step. A corner
    // shows in the slopes beside the place: two steps to each side they
    // differ by at least half as much as a view's step to each side, where
    // on a smooth curve they differ five hundred times less, and beside a
    // pole far less. And the difference of the slopes stays as they are
    // looked at from farther: four steps to each side it is at most half as
    // large again (the corner lies within a step), where a smooth curve,
    // one that swings faster than a view's step included (a long sum of
    // sines), doubles it.
    const double atX = y;
    auto slopesApart = [&](double d) { return std::fabs((f(x + d) - atX) - (atX - f(x - d))) / d; };
    const double besideApart = slopesApart(2.0 * h);
    const double stepLeft = f(x - step), stepRight = f(x + step);
    const double stepApart = std::fabs((stepRight - atX) - (atX - stepLeft)) / step;
    if (besideApart >= 0.25 * stepApart && slopesApart(4.0 * h) <= 1.75 * besideApart) {
        const double corner = extremeWithin(f, x - h, x + h, risingFirst);
        const double v = std::isnan(corner) ? corner : f(corner);
        if (!defined(v) || std::fabs(v) > 1e6 * (std::fabs(fa0) + std::fabs(fb0)) + 1e-300 || !turnsAt(corner)) {
            p.type = UvoPoiType::NoneFound;
            return;
        }
        p.px = corner;
        p.py = v;
    } else if (!turnsAt(x)) {
        p.type = UvoPoiType::NoneFound;
        return;
    } else {
        // The difference on the step h leans off a smooth turn by
        // h^2 f'''/(6 f''), which the values two steps h to each side tell,
        // and the rounding of the values moves its sign by their last
        // digits against the curvature: the search ended within twice that.
        const double l2 = f(x - 2.0 * h), r2 = f(x + 2.0 * h), bend = std::fabs(r2 + l2 - 2.0 * atX);
        const double rounding = 0x1p-50 * (std::fabs(l2) + std::fabs(r2) + 2.0 * std::fabs(atX));
        if (bend > rounding)
            p.reach = h * (std::fabs(r2 - l2) / 1.5 + 2.0 * rounding) / bend;
    }
    // The function has its extreme value at the place: the values on both
    // sides come to it (a smooth top, a corner, a cusp), and do not keep
    // apart from it (the open end of a jump, (x^2-1)/|x-1| at 1) or run
    // off beside it (ln|x| next to 0), where the search ends beside a place
    // without value the curve only tends to.
    const double near = lastDigits(p.px, 4096);
    auto comes = [&](double x, double v) {
        return comesToValue(f, x, v, -1.0, h, near) && comesToValue(f, x, v, 1.0, h, near);
    };
    // The difference on the step h leans off a smooth turn by h^2 times the
    // curve's third derivative against its second. That counts where the
    // extreme value is next to nothing against the values a step away, as
    // where the curve touches 0: (1-cos x)/x^2 at -2 pi, where the search
    // ends 4e-10 beside the place, and (1-cos x)/e^x at -178 pi, where it
    // ends 4e-11 beside it on a value of 8e221 among values near 1e240.
    // There the extreme is looked for on the values themselves, within the
    // step h.
    // A jump within 16 steps h on one side, off the place by more than its
    // last digits: the search ended among the rounding of values that run
    // on toward the jump's end, which they only tend to ((x^2-9)/|x-3|
    // 2.4e-8 left of 3 in a view 0.12 wide, where its values are -6 and
    // -5.99999993 by turns; (x^2-4)/|x+2| is -4 in double all the way from
    // -2 to -1.99999998). Looked for where the change over that reach on
    // that side is a thousand times the other side's, and a step out on
    // one side a thousand times the other's too.
    const double jumpReach = 16.0 * h;
    const double leftChange = std::fabs(stepLeft - atX), rightChange = std::fabs(stepRight - atX);
    const bool lopsided = !defined(stepLeft) || !defined(stepRight)
                          || !(std::max(leftChange, rightChange) <= 1e3 * std::min(leftChange, rightChange));
    if (lopsided)
        for (const double side : {-1.0, 1.0}) {
            const double out = f(p.px + side * jumpReach), other = f(p.px - side * jumpReach);
            if (!defined(out) || !defined(other) || !(std::fabs(out - p.py) > 1e3 * std::fabs(other - p.py)))
                continue;
            double in = p.px, beyond = p.px + side * jumpReach;
            halve(in, beyond, [&](double t) {
                const double v = f(t);
                return defined(v) && std::fabs(v - p.py) < std::fabs(v - out);
            });
            const double atIn = f(in), atBeyond = f(beyond);
            const bool jump = !defined(atBeyond) || std::fabs(atBeyond - atIn) > 0.25 * std::fabs(out - p.py);
            if (jump && std::fabs(in - p.px) > lastDigits(p.px, 16)) {
                p.type = UvoPoiType::NoneFound;
                return;
            }
        }
    const bool largest = p.type == UvoPoiType::LocalMaximum;
    if (std::fabs(p.py) <= 1e-6 * (std::fabs(fa0) + std::fabs(fb0))) {
        const double closer = extremeWithin(f, p.px - h, p.px + h, largest);
        const double v = std::isnan(closer) ? closer : f(closer);
        if (defined(v) && (largest ? v > p.py : v < p.py) && comes(closer, v)) {
            p.px = closer;
            p.py = v;
            p.reach = 0.0;
            return;
        }
    }
    // Near the ends of arcsin's and arccos's domain inside a composition
    // (arccos(cos x) at a whole turn, arcsin(cos x) at 360 degrees) the
    // inner cosine or sine is exactly 1 or -1 in double over a stretch of
    // rounding (within 6.7e-7 of 1600 in gradians), where the values are
    // flat at the extreme; the search ends at an edge of that stretch,
    // where the values beyond it do not come down to it by halves. The
    // corner lies in the middle of the stretch (a stretch narrower than 16
    // steps h, twice as wide as in arcsin(cos(x/2))): the number there that
    // can be typed most plainly, where the values come to it from both
    // sides.
    if (!comes(p.px, p.py)) {
        const double flatAt = p.py;
        auto flat = [&](double t) { return f(t) == flatAt; };
        double low = p.px, high = p.px;
        bool edges = flat(std::nextafter(p.px, -HUGE_VAL)) || flat(std::nextafter(p.px, HUGE_VAL));
        for (const double side : {-1.0, 1.0}) {
            if (!edges)
                break;
            double in = p.px, out = p.px + side * h;
            while (flat(out) && std::fabs(out - p.px) < 16.0 * h) {
                in = out;
                out = p.px + side * 2.0 * std::fabs(out - p.px);
            }
            edges = !flat(out);
            if (edges) {
                halveToNeighbours(in, out, flat);
                (side < 0.0 ? low : high) = in;
            }
        }
        const double corner =
            edges && high > low ? curvebreaks::placeInGap(low, high) : std::numeric_limits<double>::quiet_NaN();
        const double v = std::isnan(corner) ? corner : f(corner);
        if (!std::isnan(corner) && defined(v) && comes(corner, v)) {
            p.px = corner;
            p.py = v;
            return;
        }
        p.type = UvoPoiType::NoneFound;
    }
}
