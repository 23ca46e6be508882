// The refinement of an intercept candidate (stage: list the points): the
// crossing of a target value closed in on down to neighbouring numbers, and
// told from a pole, a jump or a swing of the rounding.
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/pointsearch.h"
#include "function/refinesearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "function/roundingcrossing.h"

using namespace pointsearch;

// ---------------------------------------------------------------------------
// Refinement

void UvoFunction5::refineIntercept(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    UvoPointOfInterest &p = pointsOfInterest[index];
    const double x0 = p.px;
    double from = bracketStart(p);
    p.aux1 = p.aux2 = UvoPoint();

    // The value crosses the target between two places of different sides;
    // the crossing is halved down to neighbouring numbers, wherever the
    // value is small, so a flat curve such as (x-1)^3 gets its root at 1.
    // A value equal to the target has no side: a curve that comes to 0 by
    // running below the smallest numbers (x e^(1/x) left of 0) crosses
    // nothing.
    auto side = [&](double x) {
        const double v = f(x);
        return defined(v) ? (v > target ? 1 : v < target ? -1 : 0) : 0;
    };
    const double step = featureStep();
    const double within = std::ldexp(step, -20);
    // Looked at from 4096 last digits in: nearer, a sine or cosine made
    // exact at a whole angle can turn the side of the last digits
    // (sin(50x)+1/sqrt(abs(x-1)) in degrees crosses 0 downward at -3, where
    // sin(-150) is -1/2 within three last digits of x and the values there
    // rise with the other term).
    auto sideBeyond = [&](double t, double toward) {
        if (const int s = side(t); s != 0)
            return s;
        for (int n = 4096; n >= 1; n /= 16)
            if (const int s = side(t + toward * lastDigits(t, n)); s != 0)
                return s;
        return side(t + toward * std::max(within, lastDigits(t, 4096)));
    };
    // A sample on the crossing itself has no side ((x^2-4)/|x-2| sampled
    // at -2, with its jump at 2 a step on): where the values beyond it lie
    // on two sides, it is the root, and the change of sign at the
    // candidate's own sample is another's.
    if (from < x0 && f(from) == target) {
        const int before = sideBeyond(from, -1.0), after = sideBeyond(from, 1.0);
        if (before != 0 && after != 0 && before != after) {
            p.px = from;
            p.py = target;
            return;
        }
    }
    // A sample before without value (10^(-x)-10 in a view of +-100000 has
    // none left of about -308, where 10^(-x) passes the largest number):
    // the crossing lies between the last place with a value and the
    // candidate, maybe far nearer than a step (at -1, beside the sample
    // at 0.3 where the curve enters a view below the axis), where that
    // place lies on the other side.
    if (from < x0 && !defined(f(from)) && defined(f(x0))) {
        double inside = x0, outside = from;
        closeInOnEnd(f, inside, outside);
        if (side(inside) != 0 && side(inside) != side(x0))
            from = inside;
    }
    double a = x0, b = x0;
    // Samples can lie farther apart than a step of the view: the value
    // changed sign between the candidate's two, wherever they are (a root
    // a sample before a jump, (x^2-6.25)/|x-2.5| at -2.5), and a pair of
    // places nearer the candidate can hold another crossing.
    if (!bracketNear(x0, from, step, breaktuning::reachSteps * step, side, &a, &b, breaktuning::reachSteps * step)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    const double fa0 = f(a) - target, fb0 = f(b) - target;
    const double bracketLow = std::min(a, b), bracketHigh = std::max(a, b);
    halveToNeighbours(a, b, [&](double x) { return f(x) > target; });
    // A place without value counts above the target (the marks of no
    // value are large numbers), so a halving whose middle falls on a pole
    // follows the pole down ((x-0.001)/(x^2) between samples at -0.0625
    // and 0.4375, whose middle is 0): there it counts below, and the
    // halving comes to the crossing beside the pole.
    double va = f(a) - target, vb = f(b) - target;
    if (!defined(va) || !defined(vb)) {
        a = bracketLow;
        b = bracketHigh;
        halveToNeighbours(a, b, [&](double x) {
            const double v = f(x);
            return defined(v) && v > target;
        });
        va = f(a) - target;
        vb = f(b) - target;
    }
    // The halving counts a place with the target's own value below it, and
    // where the value only touches the target there (the double root at
    // 0.5 of (x-0.25)(x-0.5)^2, the first middle of a bracket from -1.75 to
    // 2.75) it ends beside that place, with the crossing between it and
    // the end of the bracket on the other side: the halving runs again
    // over that part, once. It touches where the values on both sides lie
    // on one side of the target and move away from it at each look out;
    // in the rounding about a flat root ((x+1)^5 written out) they swing.
    auto touches = [&](double t, double away) {
        const int s = side(t + away);
        double before[2] = {0.0, 0.0};
        for (int j = 0; j < 4; ++j, away *= 16.0)
            for (int k = 0; k < 2; ++k) {
                const double u = t + (k == 0 ? -away : away);
                const double size = std::fabs(f(u) - target);
                if (side(u) != s || s == 0 || !(size > before[k]))
                    return 0;
                before[k] = size;
            }
        return s;
    };
    auto halveAgain = [&]() {
        const double t = va == 0.0 ? a : b;
        const double away = std::max(within, lastDigits(t, 4096));
        int l = touches(t, away);
        // Or the target is the value of a step's end alone, with the curve
        // on one side of it on both sides, by a jump on one (x-gint(x/2)
        // steps from 1 to 0 at 0, and came up from below to 0 at -1): the
        // crossing is in the bracket's other part all the same. The jump
        // is a good part of the bracket's values, far above the rounding
        // that swings about a flat root ((x+1)^5 written out).
        if (l == 0) {
            const double l0 = f(t - away) - target, r0 = f(t + away) - target;
            if (side(t - away) == side(t + away)
                && std::max(std::fabs(l0), std::fabs(r0)) > 1e-3 * (std::fabs(fa0) + std::fabs(fb0)))
                l = side(t - away);
        }
        const bool lowPart = side(bracketLow) == -l;
        const double lo = lowPart ? bracketLow : t + away, hi = lowPart ? t - away : bracketHigh;
        if (l == 0 || !(lo < hi) || side(lo) != -side(hi) || side(lo) == 0)
            return false;
        double c = lo, d = hi;
        halveToNeighbours(c, d, [&](double x) { return f(x) > target; });
        if (!defined(f(c)) || !defined(f(d)))
            return false;
        a = c;
        b = d;
        va = f(a) - target;
        vb = f(b) - target;
        return true;
    };
    // The value takes both sides at the crossing itself: within the
    // rounding of the place beyond each end of it, or a millionth of the
    // view's step (the rounding of terms that cancel there, as x-1 does in
    // (x-1)^(1/3)+1 at 0), the value lies off the target on that end's
    // side. Values equal to it between them are the root; a stretch of them
    // wider than that is no crossing (x e^(1/x) runs below the smallest
    // numbers left of 0 and comes to 0 there from one side).
    double x = a, lower = a, upper = b;
    int below = 0, above = 0;
    for (bool again = true, halved = false; again;) {
        again = false;
        x = std::fabs(va) <= std::fabs(vb) ? a : b;
        p.px = x;
        p.py = f(x);
        if (!defined(va) || !defined(vb) || !std::isfinite(x)) {
            p.type = UvoPoiType::NoneFound;
            return;
        }
        lower = std::min(a, b);
        upper = std::max(a, b);
        below = sideBeyond(lower, -1.0);
        above = sideBeyond(upper, 1.0);
        if (below != 0 && below == above) {
            if (!halved && (va == 0.0 || vb == 0.0) && halveAgain()) {
                again = halved = true;
                continue;
            }
            // The rounding of the values swings about 0 over a few last
            // digits of the place where the slope is small against it
            // (sin(pi x/2) + 1/(x-2) at 0.4445, 0 at one end and above it a
            // last digit below): the sides farther out tell.
            below = side(lower - std::max(within, lastDigits(lower, 4096)));
            above = side(upper + std::max(within, lastDigits(upper, 4096)));
        }
    }
    // A swing of the rounding about a flat root of odd order, where the
    // sides beyond it are no better: they settle farther out, within a
    // step and the bracket.
    auto acrossRounding = [&]() {
        const double reach = step;
        const double root = roundingcrossing::acrossRounding(f, target, lower, upper, std::min(reach, lower - bracketLow),
                                                             std::min(reach, bracketHigh - upper));
        if (std::isnan(root))
            return false;
        p.px = root;
        p.py = target;
        return true;
    };
    if (below == 0 || above == 0) {
        // A wider stretch where the value is the target all along, with
        // values on two sides beyond it, up to a thousandth of a step: the
        // terms of an odd root cancel there (1 - cos x is 0 within 1e-8 of
        // 0, x (1 - cos x) within 6.7e-7 gradians). Every look on the way
        // has that value: x e^(1/x), 0 left of 0, has none right of it.
        // The root is the number a teacher means in it, or its middle.
        int heldOn = 0; // the side on which the value is the target all the way out
        auto stretchEnd = [&](double t, double toward, double *end) {
            for (double d = within; d <= step / 1000.0; d *= 2.0) {
                const double v = f(t + toward * d);
                if (!defined(v))
                    return 0;
                if (v != target) {
                    *end = t + toward * d;
                    return v > target ? 1 : -1;
                }
            }
            heldOn += toward > 0.0 ? 1 : -1;
            return 0;
        };
        double low = lower, high = upper;
        const int l = below != 0 ? below : stretchEnd(lower, -1.0, &low);
        const int h = above != 0 ? above : stretchEnd(upper, 1.0, &high);
        const double plain = low <= 0.0 && high >= 0.0 ? 0.0 : curvebreaks::plainPlaceNear(low, high);
        const double middle = !std::isnan(plain) && f(plain) == target ? plain : low + (high - low) / 2.0;
        if (l != 0 && h != 0 && l != h && f(middle) == target) {
            p.px = middle;
            p.py = target;
            return;
        }
        // A stretch of the target on one side, a thousandth of a step long
        // at least, and on the other a side that settles off the target
        // right beside it: a step at the stretch's end, no rounding about
        // a root (the halving through gint(x)*abs(x-2) in a view 225 000
        // wide ends at 1, between the stretch of 0 over [0, 1) and the
        // side 2 - x). No root lies across it. A side that comes out of
        // such a stretch little by little (values below the smallest
        // numbers about the root at 1 of (x-1)e^(-1/(x-1)^2)) does not
        // settle there.
        if (heldOn != 0) {
            const double end = heldOn < 0 ? upper : lower;
            const double limit = curvebreaks::settlesOn(f, end, heldOn < 0 ? 1.0 : -1.0, step / 1000.0);
            if (std::fabs(limit - target) > 1e-6 * (std::fabs(fa0) + std::fabs(fb0))) {
                p.type = UvoPoiType::NoneFound;
                return;
            }
        }
        if (!acrossRounding())
            p.type = UvoPoiType::NoneFound;
        return;
    }
    if (below == above) {
        if (!acrossRounding())
            p.type = UvoPoiType::NoneFound;
        return;
    }
    // A pole or a jump changes sign too: there the value does not come
    // near the target at the crossing. It does where the values at the
    // two neighbouring numbers lie within rounding of each other, and
    // where they come to the target on both sides as a power of the
    // distance does: an odd root ((x-2)^(1/3) at 2) differs by the root of
    // the last digits there, but its values shrink all the way in, where
    // those beside a jump settle on two values apart.
    if (std::fabs(va - vb) <= 1e-6 * (std::fabs(fa0) + std::fabs(fb0)))
        return;
    const double far = step / 16.0;
    const double near = lastDigits(x, 4096);
    auto comes = [&](double s) { return comesToValue(f, x, target, s, far, near); };
    if (comes(-1.0) && comes(1.0)
        && std::max(std::fabs(va), std::fabs(vb)) <= std::fabs(f(x - near) - target) + std::fabs(f(x + near) - target)) {
        p.py = target;
        return;
    }
    if (!acrossRounding())
        p.type = UvoPoiType::NoneFound;
}
