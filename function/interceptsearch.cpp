// The refinement of an intercept candidate (stage: list the points): the
// crossing of a target value closed in on down to neighbouring numbers, and
// told from a pole, a jump or a swing of the rounding. In order: a sample
// on the crossing itself, the bracket nearest the candidate halved down, a
// second halving where the first ended beside a touch, the sides beyond
// the crossing, and what the crossing is (a root, a stretch of the target,
// a swing of the rounding, or a pole's or a jump's change of sign).
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/flatplaces.h"
#include "function/pointsearch.h"
#include "function/refinesearch.h"
#include "function/roundingcrossing.h"

#include <algorithm>
#include <cmath>

using namespace pointsearch;

namespace {

// The look at a crossing of the target value: the value at a place, the
// target, the view's step and the stretch below it within which the value
// is looked at beyond a place.
struct Crossing {
    ValueAt f;
    double target;
    double step;
    double within;

    // The value crosses the target between two places of different sides;
    // the crossing is halved down to neighbouring numbers, wherever the
    // value is small, so a flat curve gets its root where it crosses
    // ((x-1)^3 at 1). A value equal to the target has no side: a curve that
    // comes to the target by running below the smallest numbers crosses
    // nothing (x e^(1/x) left of 0).
    int side(double x) const
    {
        const double v = f(x);
        return defined(v) ? (v > target ? 1 : v < target ? -1 : 0) : 0;
    }
    int sideBeyond(double t, double toward) const;
};

// The side beyond t toward one side, looked at from a few thousand last
// digits in: nearer, a sine or cosine made exact at a whole angle can turn
// the side of the last digits (sin(50x)+1/sqrt(abs(x-1)) in degrees, which
// crosses 0 downward at -3, where sin(-150) is -1/2 within three last
// digits of x and the values there rise with the other term).
int Crossing::sideBeyond(double t, double toward) const
{
    if (const int s = side(t); s != 0)
        return s;
    for (int n = breaktuning::crossingLastDigits; n >= 1; n /= breaktuning::crossingDigitsFactor)
        if (const int s = side(t + toward * lastDigits(t, n)); s != 0)
            return s;
    return side(t + toward * std::max(within, lastDigits(t, breaktuning::crossingLastDigits)));
}

// The bracket of the crossing: its ends halved down to neighbouring numbers
// and their values less the target, and the ends and values it began with.
struct Bracket {
    double a, b, va, vb;
    double fa0, fb0, low, high;
};

// The place the crossing was closed in on, with the stretch about it and
// the sides beyond that stretch (0 where the value is the target there).
struct Ends {
    double x, lower, upper;
    int below, above;
};

// A sample on the crossing itself has no side: where the values beyond it
// lie on two sides, it is the root, and the change of sign at the
// candidate's own sample is another's (a root sampled exactly, a jump a
// step on: (x^2-4)/|x-2| sampled at -2).
bool sampleOnCrossing(const Crossing &c, UvoPointOfInterest &p, double from, double x0)
{
    if (from < x0 && c.f(from) == c.target) {
        const int before = c.sideBeyond(from, -1.0), after = c.sideBeyond(from, 1.0);
        if (before != 0 && after != 0 && before != after) {
            p.px = from;
            p.py = c.target;
            return true;
        }
    }
    return false;
}

// A sample before without value (a curve whose values end between the
// samples: 10^(-x)-10 in a view of +-100000 has none left of about -308,
// where 10^(-x) passes the largest number): the crossing lies between the
// last place with a value and the candidate, maybe far nearer than a step,
// where that place lies on the other side.
double startPastNoValue(const Crossing &c, double from, double x0)
{
    if (from < x0 && !defined(c.f(from)) && defined(c.f(x0))) {
        double inside = x0, outside = from;
        closeInOnEnd(c.f, inside, outside);
        if (c.side(inside) != 0 && c.side(inside) != c.side(x0))
            from = inside;
    }
    return from;
}

// Samples can lie farther apart than a step of the view: the value changed
// sign between the candidate's two, wherever they are (a root a sample
// before a jump, (x^2-6.25)/|x-2.5| at -2.5), and a pair of places nearer
// the candidate can hold another crossing. The bracket is halved down to
// neighbouring numbers. A place without value counts above the target (the
// marks of no value are large numbers), so a halving whose middle falls on
// a pole follows the pole down ((x-0.001)/(x^2) between samples at -0.0625
// and 0.4375, whose middle is 0): there it counts below, and the halving
// comes to the crossing beside the pole.
bool bracketCrossing(const Crossing &c, double x0, double from, Bracket &k)
{
    double a = x0, b = x0;
    if (!bracketNear(x0, from, c.step, breaktuning::reachSteps * c.step, [&](double x) { return c.side(x); }, &a, &b,
                     breaktuning::reachSteps * c.step))
        return false;
    k.fa0 = c.f(a) - c.target;
    k.fb0 = c.f(b) - c.target;
    k.low = std::min(a, b);
    k.high = std::max(a, b);
    halveToNeighbours(a, b, [&](double x) { return c.f(x) > c.target; });
    k.va = c.f(a) - c.target;
    k.vb = c.f(b) - c.target;
    if (!defined(k.va) || !defined(k.vb)) {
        a = k.low;
        b = k.high;
        halveToNeighbours(a, b, [&](double x) {
            const double v = c.f(x);
            return defined(v) && v > c.target;
        });
        k.va = c.f(a) - c.target;
        k.vb = c.f(b) - c.target;
    }
    k.a = a;
    k.b = b;
    return true;
}

// Whether the value only touches the target at t: the values on both
// sides lie on one side of it and move away from it at each look out (the
// side they lie on; 0 where they do not). In the rounding about a flat root
// they swing ((x+1)^5 written out).
int touches(const Crossing &c, double t, double away)
{
    const int s = c.side(t + away);
    double before[2] = {0.0, 0.0};
    for (int j = 0; j < breaktuning::touchLooks; ++j, away *= breaktuning::touchLookFactor)
        for (int k = 0; k < 2; ++k) {
            const double u = t + (k == 0 ? -away : away);
            const double size = std::fabs(c.f(u) - c.target);
            if (c.side(u) != s || s == 0 || !(size > before[k]))
                return 0;
            before[k] = size;
        }
    return s;
}

// The halving counts a place with the target's own value below it, and
// where the value only touches the target there (a double root inside the
// bracket: (x-0.25)(x-0.5)^2 at 0.5, the first middle of a bracket from
// -1.75 to 2.75) it ends beside that place, with the crossing between it
// and the end of the bracket on the other side: the halving runs again
// over that part, once. Or the target is the value of a step's end alone,
// with the curve on one side of it on both sides, by a jump on one
// (x-gint(x/2) steps from 1 to 0 at 0): the crossing is in the bracket's
// other part all the same. The jump is a good part of the bracket's
// values, far above the rounding that swings about a flat root.
bool halveAgain(const Crossing &c, Bracket &k)
{
    const double t = k.va == 0.0 ? k.a : k.b;
    const double away = std::max(c.within, lastDigits(t, breaktuning::crossingLastDigits));
    int l = touches(c, t, away);
    if (l == 0) {
        const double l0 = c.f(t - away) - c.target, r0 = c.f(t + away) - c.target;
        if (c.side(t - away) == c.side(t + away)
            && std::max(std::fabs(l0), std::fabs(r0)) > breaktuning::stepEndShare * (std::fabs(k.fa0) + std::fabs(k.fb0)))
            l = c.side(t - away);
    }
    const bool lowPart = c.side(k.low) == -l;
    const double lo = lowPart ? k.low : t + away, hi = lowPart ? t - away : k.high;
    if (l == 0 || !(lo < hi) || c.side(lo) != -c.side(hi) || c.side(lo) == 0)
        return false;
    double cl = lo, d = hi;
    halveToNeighbours(cl, d, [&](double x) { return c.f(x) > c.target; });
    if (!defined(c.f(cl)) || !defined(c.f(d)))
        return false;
    k.a = cl;
    k.b = d;
    k.va = c.f(k.a) - c.target;
    k.vb = c.f(k.b) - c.target;
    return true;
}

// The value takes both sides at the crossing itself: within the rounding
// of the place beyond each end of it, or a millionth of the view's step
// (the rounding of terms that cancel there: x-1 in (x-1)^(1/3)+1 at 0), the
// value lies off the target on that end's side. Values equal to it between
// them are the root; a stretch of them wider than that is no crossing (a
// curve that runs below the smallest numbers to the target from one side:
// x e^(1/x) left of 0). Where the rounding of the values swings about the
// target over a few last digits of the place, with a slope small against
// it, the sides farther out tell (sin(pi x/2) + 1/(x-2) at 0.4445). False
// where the ends have no value.
bool sidesBeyond(const Crossing &c, Bracket &k, UvoPointOfInterest &p, Ends &e)
{
    for (bool again = true, halved = false; again;) {
        again = false;
        e.x = std::fabs(k.va) <= std::fabs(k.vb) ? k.a : k.b;
        p.px = e.x;
        p.py = c.f(e.x);
        if (!defined(k.va) || !defined(k.vb) || !std::isfinite(e.x))
            return false;
        e.lower = std::min(k.a, k.b);
        e.upper = std::max(k.a, k.b);
        e.below = c.sideBeyond(e.lower, -1.0);
        e.above = c.sideBeyond(e.upper, 1.0);
        if (e.below != 0 && e.below == e.above) {
            if (!halved && (k.va == 0.0 || k.vb == 0.0) && halveAgain(c, k)) {
                again = halved = true;
                continue;
            }
            e.below = c.side(e.lower - std::max(c.within, lastDigits(e.lower, breaktuning::crossingLastDigits)));
            e.above = c.side(e.upper + std::max(c.within, lastDigits(e.upper, breaktuning::crossingLastDigits)));
        }
    }
    return true;
}

// A swing of the rounding about a flat root of odd order, where the sides
// beyond it are no better: they settle farther out, within a step and the
// bracket.
bool acrossRounding(const Crossing &c, const Bracket &k, const Ends &e, UvoPointOfInterest &p)
{
    const double reach = c.step;
    const double root = roundingcrossing::acrossRounding(c.f, c.target, e.lower, e.upper,
                                                         std::min(reach, e.lower - k.low),
                                                         std::min(reach, k.high - e.upper));
    if (std::isnan(root))
        return false;
    p.px = root;
    p.py = c.target;
    return true;
}

// The side off the target at the end of a stretch where the value is the
// target, looked for out from t toward one side up to a thousandth of a
// step (0 where the value ends first; where it is the target all the way
// out, `heldOn` counts that side).
int stretchEnd(const Crossing &c, double t, double toward, double *end, int &heldOn)
{
    for (double d = c.within; d <= c.step / breaktuning::targetStretchSteps; d *= 2.0) {
        const double v = c.f(t + toward * d);
        if (!defined(v))
            return 0;
        if (v != c.target) {
            *end = t + toward * d;
            return v > c.target ? 1 : -1;
        }
    }
    heldOn += toward > 0.0 ? 1 : -1;
    return 0;
}

// A wider stretch where the value is the target all along, with values on
// two sides beyond it, up to a thousandth of a step: the terms of an odd
// root cancel there (1 - cos x is 0 within 1e-8 of 0). Every look on the
// way has that value; a curve that is the target on one side only has none
// (x e^(1/x), 0 left of 0). The root is the number a teacher means in it,
// or its middle. A stretch of the target on one side, a thousandth of a
// step long at least, and on the other a side that settles off the target
// right beside it, is a step at the stretch's end, no rounding about a root
// (gint(x)*abs(x-2) at 1 in a view 225 000 wide): no root lies across it. A
// side that comes out of such a stretch little by little (values below the
// smallest numbers about a root: (x-1)e^(-1/(x-1)^2) at 1) does not settle
// there.
void rootInStretch(const Crossing &c, const Bracket &k, const Ends &e, UvoPointOfInterest &p)
{
    int heldOn = 0; // the side on which the value is the target all the way out
    double low = e.lower, high = e.upper;
    const int l = e.below != 0 ? e.below : stretchEnd(c, e.lower, -1.0, &low, heldOn);
    const int h = e.above != 0 ? e.above : stretchEnd(c, e.upper, 1.0, &high, heldOn);
    const double plain = low <= 0.0 && high >= 0.0 ? 0.0 : curvebreaks::plainPlaceNear(low, high);
    const double middle = !std::isnan(plain) && c.f(plain) == c.target ? plain : low + (high - low) / 2.0;
    if (l != 0 && h != 0 && l != h && c.f(middle) == c.target) {
        p.px = middle;
        p.py = c.target;
        return;
    }
    if (heldOn != 0) {
        const double end = heldOn < 0 ? e.upper : e.lower;
        const double limit =
            curvebreaks::settlesOn(c.f, end, heldOn < 0 ? 1.0 : -1.0, c.step / breaktuning::targetStretchSteps);
        if (std::fabs(limit - c.target) > breaktuning::crossingRounding * (std::fabs(k.fa0) + std::fabs(k.fb0))) {
            p.type = UvoPoiType::NoneFound;
            return;
        }
    }
    if (!acrossRounding(c, k, e, p))
        p.type = UvoPoiType::NoneFound;
}

// A pole or a jump changes sign too: there the value does not come near
// the target at the crossing. It does where the values at the two
// neighbouring numbers lie within rounding of each other, and where they
// come to the target on both sides as a power of the distance does: an odd
// root differs by the root of the last digits there ((x-2)^(1/3) at 2), but
// its values shrink all the way in, where those beside a jump settle on two
// values apart.
void rootOrBreak(const Crossing &c, const Bracket &k, const Ends &e, UvoPointOfInterest &p)
{
    if (std::fabs(k.va - k.vb) <= breaktuning::crossingRounding * (std::fabs(k.fa0) + std::fabs(k.fb0)))
        return;
    const double far = c.step / breaktuning::comesFromStepPart;
    const double near = lastDigits(e.x, breaktuning::nearestLookDigits);
    auto comes = [&](double s) { return comesToValue(c.f, e.x, c.target, s, far, near); };
    if (comes(-1.0) && comes(1.0)
        && std::max(std::fabs(k.va), std::fabs(k.vb))
               <= std::fabs(c.f(e.x - near) - c.target) + std::fabs(c.f(e.x + near) - c.target)) {
        p.py = c.target;
        return;
    }
    if (!acrossRounding(c, k, e, p))
        p.type = UvoPoiType::NoneFound;
}

// The crossing closed in on from the candidate at x0 (the sample before it
// at `from`), or the point made none.
void crossingNear(const Crossing &c, UvoPointOfInterest &p, double from, double x0)
{
    if (sampleOnCrossing(c, p, from, x0))
        return;
    from = startPastNoValue(c, from, x0);
    Bracket k;
    if (!bracketCrossing(c, x0, from, k)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    Ends e;
    if (!sidesBeyond(c, k, p, e)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    if (e.below == 0 || e.above == 0) {
        rootInStretch(c, k, e, p);
        return;
    }
    if (e.below == e.above) {
        if (!acrossRounding(c, k, e, p))
            p.type = UvoPoiType::NoneFound;
        return;
    }
    rootOrBreak(c, k, e, p);
}

// A crossing inside a flat stretch, where the values are the target within
// their rounding (a multiple root of a polynomial written out: the
// halving ends on a swing of that rounding, x^3-6x^2+12x-8 at 2.0000017, or
// finds no side beyond it that holds, (x-3.1)^5 written out, whose
// decimals leave it within 3.9e-12 of 0 from 3.095 to 3.105): the root is
// the number a teacher means in the stretch, and its label shows no digit
// the stretch does not fix. Where the search found none, the values may
// leave the target the same way at both ends: a root of even order written
// out, in a view zoomed onto it, where the rounding turns the values' sign
// back and forth about it ((x+1.5)^4 written out, 0 within its rounding
// from -1.5005 to -1.4995, in a view 0.2 wide and 0.002 high, where the
// turn's slope is lost in the rounding too). So too a simple root in the
// band of rounding of a slope wider than a root label's last decimal
// (flatplaces::rootInBand).
// False where the place is no such one, and the point is left as it was.
bool settleFlatCrossing(const Crossing &c, const UvoFunction5 &fn, UvoPointOfInterest &p)
{
    auto rounded = [&fn](double x) { return fn.evaluateRounded(x); };
    flatplaces::Stretch s;
    double level = 0.0;
    flatplaces::Place flat;
    if (!flatplaces::flatStretch(c.f, rounded, p.px, c.target, c.step, &s, &level)
        || (!flatplaces::placeOn(c.f, s, level, true, &flat)
            && !flatplaces::rootInBand(c.f, s, level, p.px, c.step, p.type != UvoPoiType::NoneFound, &flat)))
        return false;
    p.px = flat.x;
    p.py = c.target;
    p.reach = flat.reach;
    return true;
}

} // namespace

// The crossing of the target nearest the candidate at `index`, or none.
void UvoFunction5::refineIntercept(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    UvoPointOfInterest &p = pointsOfInterest[index];
    const double x0 = p.px;
    const double from = bracketStart(p);
    p.aux1 = p.aux2 = UvoPoint();
    const double step = featureStep();
    const Crossing c{ValueAt{this}, target, step, std::ldexp(step, -breaktuning::sameRootHalvings)};
    const int type = p.type;
    crossingNear(c, p, from, x0);
    if (settleFlatCrossing(c, *this, p))
        p.type = type;
}
