// The refinement of a turning-point candidate (stage: list the points): the
// sign change of the slope closed in on, and told from a corner, a pole, a
// jump's open end or a flat stretch of rounding. In order: the bracket of
// the slope's change of sign halved down, the place checked on a finer
// step, a pole between samples, a corner or a smooth turn, a jump beside
// the place, an extreme next to nothing against its sides, and a flat
// stretch of rounding whose middle is the corner.
#include "function/uvofunction5.h"

#include "function/breakplaces.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/flatplaces.h"
#include "function/listingtools.h"
#include "function/pointsearch.h"
#include "function/refinesearch.h"
#include "function/uvoconstantset.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace pointsearch;

namespace {

// The look at a turn of the slope: the value at a place, the slope taken
// for level (the target), the view's step, the step h of the differences
// (far below the view's detail and far above the rounding of the values)
// and the finer step on which a turn beside a pole is told.
struct Turn {
    ValueAt f;
    double target;
    double step;
    double h;
    double fine;

    // The slope's sign from a central difference on the step d, 0 where it
    // is lost in the rounding of the values or a value is missing: the
    // search ends where the slope changes sign, on the function's own
    // scale (the slope of sin in degrees is at most pi/180).
    int riseFrom(double l, double r, double d) const
    {
        if (!defined(l) || !defined(r))
            return 0;
        return signOf(r - l - 2.0 * d * target, std::fabs(l) + std::fabs(r));
    }
    // Where the step is this many times one on which the values' size lost
    // the slope, it is told as listingtools::slopeOnLongerStep tells it.
    double longer = 0.0;
    int riseOn(double x, double d) const
    {
        const double l = f(x - d), r = f(x + d);
        if (!(longer > 0.0))
            return riseFrom(l, r, d);
        if (!defined(l) || !defined(r))
            return 0;
        return listingtools::slopeOnLongerStep(*f.fn, x - d, x + d, r - l - 2.0 * d * target,
                                               std::fabs(l) + std::fabs(r), longer);
    }
    int rise(double x) const { return riseOn(x, h); }
    bool risesOn(double x, double d) const { return f(x + d) - f(x - d) - 2.0 * d * target > 0.0; }
    int fineRise(double t) const;
    bool turnsAt(double t) const;
};

// The slope's sign on the fine step, 2 where a value is missing.
int Turn::fineRise(double t) const
{
    const double l = f(t - fine), r = f(t + fine);
    if (!defined(l) || !defined(r))
        return 2;
    return signOf(r - l - 2.0 * fine * target, std::fabs(l) + std::fabs(r));
}

// The difference also turns where its step reaches over a pole, a step
// away from it, though the curve rises (or falls) on both sides there (a
// pole beside the turn of a difference: tan in a wide view): the slope must
// turn on the fine step too, told a quarter of the step to each side,
// where the curve has values.
bool Turn::turnsAt(double t) const
{
    const int before = fineRise(t - h / 4.0), after = fineRise(t + h / 4.0);
    return before != 2 && after != 2 && (before == 0 || before != after);
}

// What the search found: the place and its value, the values at the
// bracket's first ends, the values a view's step to each side, which way
// the slope ran first, and whether the values about a smooth turn bend far
// less than a parabola through those a step away would, or within their
// rounding (a flat extreme's: -x^4+3 about 0).
struct Found {
    double x, atX, fa0, fb0, stepLeft, stepRight;
    bool risingFirst;
    bool flatter = false;
    double low = 0.0, high = 0.0; // the bracket before its halving
    // How far the value at the place may lie off the turn's own value: half
    // the bend times the reach squared (0 where no reach was told).
    double valueReach = 0.0;
};

// The value's reach of a smooth turn whose place is known within `reach`:
// the value there lies off the extreme by half the second derivative times
// the distance squared, the second derivative told by `bend`, the second
// difference on steps 2h to each side.
double valueReachOf(double bend, double h, double reach)
{
    return bend / (8.0 * h * h) * reach * reach;
}

// The finer slopes are lost in the rounding of terms that cancel where
// the values there are next to nothing against the terms (a double root of
// an expanded cubic: x^3-13x^2+55x-75 at 5, whose terms near 125 leave its
// values there a few 1e-14 apart): the place stays where the values
// themselves turn, lower (or higher) than every look from h in by halves
// on both sides.
bool valuesTurn(const Turn &t, double x, double atPlace, bool risingFirst)
{
    for (double d = t.h; d >= t.h / breaktuning::valuesTurnParts; d /= 2.0)
        for (const double side : {-1.0, 1.0}) {
            const double v = t.f(x + side * d);
            if (!defined(v) || !(risingFirst ? v < atPlace : v > atPlace))
                return false;
        }
    return true;
}

// The difference on the step h leans off the turn by the curve's third
// derivative times h^2 (a steep quartic in a wide view: -x^4-x^2-5x-1 in
// a view of +-100000 by 0.07), and it turns anywhere on a curve that swings
// within a few steps h (a fast wave in a wide view: cos(100x)): on a step a
// thousand times finer the slope must turn the same way within that step
// of the place, or the turn is looked for out from it, on the side the
// finer slope points to, within a few steps h. False where there is none.
bool turnOnFinerStep(const Turn &t, bool risingFirst, double atPlace, double &x)
{
    const double finer = t.h / breaktuning::turnFinerParts;
    const int before = risingFirst ? 1 : -1;
    const int atLeft = t.riseFrom(t.f(x - 2.0 * finer), atPlace, finer);
    const int atRight = t.riseFrom(atPlace, t.f(x + 2.0 * finer), finer);
    if (!(atLeft != 0 && atRight != 0 && !(atLeft == before && atRight == -before)))
        return true;
    const double toward = atLeft == atRight && atLeft == before ? 1.0 : -1.0;
    const int sought = toward > 0.0 ? -before : before;
    double near = x + toward * finer, far = near;
    bool found = false;
    for (double d = 2.0 * finer; atLeft == atRight && d <= breaktuning::turnFinerReach * t.h && !found; d *= 2.0) {
        far = x + toward * d;
        found = t.riseOn(far, finer) == sought;
        if (!found)
            near = far;
    }
    if (!found && !valuesTurn(t, x, atPlace, risingFirst))
        return false;
    if (found) {
        double lo = std::min(near, far), hi = std::max(near, far);
        halve(lo, hi, [&](double u) { return t.risesOn(u, finer); });
        x = (lo + hi) / 2.0;
    }
    return true;
}

// A corner whose slopes differ in size (|x - 3| + x/2) turns the
// difference on the step up to a step away from it: the corner is the
// extreme of the values themselves within that step. A corner shows in the
// slopes beside the place: two steps to each side they differ by at least
// half as much as a view's step to each side, where on a smooth curve they
// differ five hundred times less, and beside a pole far less. And the
// difference of the slopes stays as they are looked at from farther: four
// steps to each side it is at most half as large again (the corner lies
// within a step), where a smooth curve, one that swings faster than a
// view's step included (a long sum of sines), doubles it. A smooth turn
// gets its reach: the difference on the step h leans off it by
// h^2 f'''/(6 f''), which the values two steps h to each side tell, and the
// rounding of the values moves its sign by their last digits against the
// curvature: the search ended within twice that. False where the turn is
// none.
bool cornerOrSmoothTurn(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, Found &s)
{
    const double x = s.x, atX = s.atX, h = t.h;
    auto slopesApart = [&](double d) { return std::fabs((t.f(x + d) - atX) - (atX - t.f(x - d))) / d; };
    const double besideApart = slopesApart(2.0 * h);
    s.stepLeft = t.f(x - t.step);
    s.stepRight = t.f(x + t.step);
    // Where the function has no value a view's step to a side (a bound on
    // the values cuts the arms of |x-1.5|+0.5x at 5, a pixel out from its
    // corner in a view 4500 wide), the slopes are told on the longest step,
    // halved, that has values on both sides, and on which the slope beside
    // the place still stands out from a smooth turn's.
    double reach = t.step, left = s.stepLeft, right = s.stepRight;
    while ((!defined(left) || !defined(right)) && reach > breaktuning::cornerLeastReach * h) {
        reach /= 2.0;
        left = t.f(x - reach);
        right = t.f(x + reach);
    }
    const double stepApart = std::fabs((right - atX) - (atX - left)) / reach;
    if (besideApart >= breaktuning::cornerSlopesShare * stepApart
        && slopesApart(4.0 * h) <= breaktuning::cornerSlopesGrowth * besideApart) {
        const double corner = extremeWithin(t.f, x - h, x + h, s.risingFirst);
        const double v = std::isnan(corner) ? corner : t.f(corner);
        if (!defined(v) || std::fabs(v) > breaktuning::poleAboveSides * (std::fabs(s.fa0) + std::fabs(s.fb0)) + 1e-300
            || !t.turnsAt(corner))
            return false;
        p.px = corner;
        p.py = v;
    } else if (!t.turnsAt(x)) {
        return false;
    } else {
        const double l2 = t.f(x - 2.0 * h), r2 = t.f(x + 2.0 * h), bend = std::fabs(r2 + l2 - 2.0 * atX);
        const double rounding = breaktuning::turnRounding * (std::fabs(l2) + std::fabs(r2) + 2.0 * std::fabs(atX));
        if (bend > rounding) {
            p.reach = h * (std::fabs(r2 - l2) / 1.5 + 2.0 * rounding) / bend;
            s.valueReach = valueReachOf(bend, h, p.reach);
        }
        s.flatter = !(bend > rounding) || !(bend >= breaktuning::flatterBendShare * stepApart * 4.0 * h * h / t.step);
        // A bend small against the values (a millionth of them and less),
        // or about a level next to 0, is held against the bound on their
        // own rounding, where their terms' rounding lies far above the size
        // of the values (a flat extreme written out: (x+3)^4+1 as
        // x^4+12x^3+54x^2+108x+82, whose terms near 100 leave a bend of the
        // rounding at -2.9994 in a view 4 wide; -0.5(x+2.6)^4 written out,
        // whose values are 0 within their rounding from -2.6012 to -2.5988,
        // a turn at -2.5992 in a view 1 wide): a bend within it is the
        // rounding's, no turn's.
        if (!s.flatter) {
            const UvoEvaluator::Rounded r = fn.evaluateRounded(x);
            s.flatter = std::isfinite(r.rounding) && bend <= breaktuning::bendRoundings * r.rounding;
        }
    }
    return true;
}

// A smooth turn is settled to a label's last decimal: where the place found
// on the step h is known only within a reach that holds a place where the
// label rounds the other way (the difference on h leans off the turn by
// h^2 times f''' / (6 f''): (x-2)(x^2-1) in degrees on +-562.5, a turn at
// -0.21525044 found 2e-6 off, labelled -0.2152 for -0.2153), the slope's
// change of sign is closed in on again within that reach on steps a
// sixteenth as long, while the reach they give is less: the lean falls
// with the square of the step, the rounding's share grows as the step
// falls. So it is where the value's label would round the other way within
// the value's reach, above the rounding of the value itself: about a sharp
// extreme the value falls off fast ((|x-0.001|)/(1-cos(x)) in degrees, its
// maximum 1641403.17517 at 0.002, found 1.2e-8 off, read 1641403.1751).
void settleOnFinerSteps(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, Found &s)
{
    double h = t.h;
    // The slope's sign at the ends of the stretch closed in on, where the
    // difference lies beyond the bounds on the rounding of its two values:
    // a slope that is a 1e-11th of the values there is still told (the
    // turn of (x+4)(x-4)(x+2)/2 at -3.0703675172, 1.7e-8 past a label's
    // rounding half, where the values are 3.5).
    auto sureRise = [&](double x) {
        const UvoEvaluator::Rounded l = fn.evaluateRounded(x - h), r = fn.evaluateRounded(x + h);
        const double d = r.value - l.value - 2.0 * h * t.target;
        if (!defined(l.value) || !defined(r.value) || !(std::fabs(d) > l.rounding + r.rounding))
            return 0;
        return d > 0.0 ? 1 : -1;
    };
    auto unsettled = [&]() {
        return p.reach > 0.0
               && (straddlesRounding(p.px, p.reach)
                   || (s.valueReach > breaktuning::turnRounding * std::fabs(p.py)
                       && straddlesRounding(p.py, s.valueReach)));
    };
    for (int k = 0; k < breaktuning::turnSettleLooks && unsettled(); ++k) {
        h /= breaktuning::turnSettleParts;
        const int rising = s.risingFirst ? 1 : -1;
        double lo = p.px - 2.0 * p.reach, hi = p.px + 2.0 * p.reach;
        if (sureRise(lo) != rising || sureRise(hi) != -rising)
            return;
        // Closed in on to a share of the reach, not to neighbouring
        // numbers: the new reach is the place's measure.
        const bool risesAtLow = t.risesOn(lo, h);
        for (int n = 0; n < breaktuning::halvingLimit && hi - lo > p.reach * breaktuning::turnSettleShare; ++n) {
            const double m = lo + (hi - lo) / 2.0;
            (t.risesOn(m, h) == risesAtLow ? lo : hi) = m;
        }
        const double x = lo + (hi - lo) / 2.0, atX = t.f(x);
        const double l2 = t.f(x - 2.0 * h), r2 = t.f(x + 2.0 * h), bend = std::fabs(r2 + l2 - 2.0 * atX);
        const double rounding = breaktuning::turnRounding * (std::fabs(l2) + std::fabs(r2) + 2.0 * std::fabs(atX));
        if (!defined(atX) || !(bend > rounding))
            return;
        const double reach = h * (std::fabs(r2 - l2) / 1.5 + 2.0 * rounding) / bend;
        if (!(reach < p.reach))
            return;
        p.px = s.x = x;
        p.py = s.atX = atX;
        p.reach = reach;
        s.valueReach = valueReachOf(bend, h, reach);
    }
}

// A jump within 16 steps h on one side, off the place by more than its
// last digits: the search ended among the rounding of values that run on
// toward the jump's end, which they only tend to (the open end of a jump
// in a small view: (x^2-9)/|x-3| 2.4e-8 left of 3 in a view 0.12 wide,
// where its values are -6 and -5.99999993 by turns). Looked for where the
// change over that reach on that side is a thousand times the other
// side's, and a step out on one side a thousand times the other's too.
bool besideJump(const Turn &t, const UvoPointOfInterest &p, const Found &s)
{
    const double jumpReach = breaktuning::turnJumpReach * t.h;
    const double leftChange = std::fabs(s.stepLeft - s.atX), rightChange = std::fabs(s.stepRight - s.atX);
    const bool lopsided = !defined(s.stepLeft) || !defined(s.stepRight)
                          || !(std::max(leftChange, rightChange) <= breaktuning::lopsidedChange * std::min(leftChange, rightChange));
    if (lopsided)
        for (const double side : {-1.0, 1.0}) {
            const double out = t.f(p.px + side * jumpReach), other = t.f(p.px - side * jumpReach);
            if (!defined(out) || !defined(other) || !(std::fabs(out - p.py) > breaktuning::lopsidedChange * std::fabs(other - p.py)))
                continue;
            double in = p.px, beyond = p.px + side * jumpReach;
            halve(in, beyond, [&](double u) {
                const double v = t.f(u);
                return defined(v) && std::fabs(v - p.py) < std::fabs(v - out);
            });
            // A change a millionth of the values or less that lies within
            // their rounding is none: inside a flat stretch the values a
            // step to one side can lie on the level itself, the other
            // side's a few roundings off it, and the halving ends on one
            // step of their rounding ((x+0.75)^6-2 written out, a turn at
            // -0.7473 in a view 2 wide). (At a step the rounding bound is
            // the step's own: sgn of a value within its rounding of 0 is
            // either side.)
            const double atIn = t.f(in), atBeyond = t.f(beyond), change = std::fabs(atBeyond - atIn);
            const bool rounding = change <= breaktuning::jumpWithinValues * std::fabs(atIn)
                                  && change <= breaktuning::jumpRoundings * t.f.fn->evaluateRounded(in).rounding;
            const bool jump = !defined(atBeyond)
                              || (change > breaktuning::jumpShare * std::fabs(out - p.py) && !rounding);
            if (jump && std::fabs(in - p.px) > lastDigits(p.px, breaktuning::jumpOffDigits))
                return true;
        }
    return false;
}

// The value a view's step to the side of the turn, read already where the
// place has not moved since it was found.
double stepBeside(const Turn &t, const UvoPointOfInterest &p, const Found &s, double side)
{
    if (p.px == s.x)
        return side < 0.0 ? s.stepLeft : s.stepRight;
    return t.f(p.px + side * t.step);
}

// An extreme at the open end of a jump the sampling recorded (breakrecord.h)
// a few view steps from the place at most: the values of the place's side
// do not fall away from the extreme's value on the way to the jump's end,
// beyond their rounding (they run on to it level, or swing about it), and
// the function does not take the side's value where it jumps. That end is
// no extreme: the values only tend to it (a zoom onto (x^2-1)/|x-1| at 1,
// where the values left of 1 only fall toward -2 and are -2 in double over
// the last 7e-9 before it; one onto (x^2-9)/|x-3| at 3, 1e-8 wide, whose
// terms cancel there and swing its values about -6, where the turn is
// found in that swing 1.5 view steps from the end). A closed end is one
// (x^2-gint(x) has its least value 0 at 1, which the right side takes).
// Where the jump lies between two numbers no teacher types, the last
// number of the side takes it.
bool atOpenEndOfJump(const Turn &t, const UvoPointOfInterest &p, const UvoBreaks &breaks, int section)
{
    const double reach = breaktuning::openEndSteps * t.step;
    const UvoBreak *jump = breaks.near(p.px, reach + t.step, UvoBreakKind::Jump);
    if (!jump || jump->section != section || !(std::max(jump->a - p.px, p.px - jump->c) <= reach))
        return false;
    // The end of the jump's stretch on the far side of the jump from the
    // place's value, and the jump's two ends halved down between the place
    // and it.
    const double fa = t.f(jump->a), fc = t.f(jump->c);
    const bool farAtC = !defined(fa) || (defined(fc) && std::fabs(fc - p.py) >= std::fabs(fa - p.py));
    const double farEnd = farAtC ? jump->c : jump->a, far = farAtC ? fc : fa;
    if (!defined(far))
        return false;
    auto placeSide = [&](double u) {
        const double v = t.f(u);
        return defined(v) && std::fabs(v - p.py) < std::fabs(v - far);
    };
    double in = p.px, beyond = farEnd;
    halve(in, beyond, placeSide);
    const double atIn = t.f(in), atBeyond = t.f(beyond);
    if (!defined(atIn)
        || !(!defined(atBeyond) || std::fabs(atBeyond - atIn) > breaktuning::jumpShare * std::fabs(far - p.py)))
        return false;
    // The values on the far half of the way to the end fall away from the
    // extreme's value by more than the values swing about a smooth curve
    // on both sides of the place (their second differences there, over
    // the way and as far out on the other side), or one does not. The
    // rounding of terms that cancel swings the values far above their last
    // digits, in teeth wider than those: (x^2-1)/|x-1| is -2 in double
    // from 1 - 7.4e-9 to 1, and 1.5e-8 above it just before, where the
    // values at neighbouring numbers agree and a turn is found.
    constexpr int looks = breaktuning::openEndLooks;
    double way[2 * looks + 1];
    for (int k = -looks; k <= looks; ++k) {
        way[k + looks] = k == 0 ? p.py : t.f(p.px + (in - p.px) * k / looks);
        if (!defined(way[k + looks]))
            return false;
    }
    double swing = breaktuning::comesRounding * std::numeric_limits<double>::epsilon() * std::fabs(p.py);
    for (int k = 1; k < 2 * looks; ++k)
        swing = std::max(swing, std::fabs(way[k - 1] - 2.0 * way[k] + way[k + 1]));
    const double sense = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
    bool fallsAway = in != p.px;
    for (int k = looks / 2; k <= looks && fallsAway; ++k)
        fallsAway = sense * (p.py - way[k + looks]) > swing;
    if (fallsAway)
        return false;
    const double plain = curvebreaks::plainPlaceNear(std::min(in, beyond), std::max(in, beyond));
    return !std::isnan(plain) && !placeSide(plain);
}

// A turn beside a recorded jump (a few dozen view steps from it at most)
// told only within the rounding of the values, beside a view step that
// passes it the other way: the values a step h to each side lie no further
// beyond the extreme's value than the values swing about a smooth curve
// there (their third differences on a step far finer than h, where a
// smooth curve's own are nothing, and where the values swing at all),
// while the value a view's step to one side lies beyond it the wrong way
// by more than that. The rounding of terms that cancel beside a jump swings
// the values of a curve that rises steadily, and the search for a turn
// ends in the swing (a zoom 2e-5 wide onto (x^2-9)/|x-3| at 3, whose
// values there swing by 2e-9 about x+3 and rise 5e-8 a step: a minimum at
// 3.00000096 of no turn). A flat extreme, level within the rounding over a
// stretch, has no value a step away beyond it the wrong way.
bool lostInRounding(const Turn &t, const UvoPointOfInterest &p, const Found &s, const UvoBreaks &breaks)
{
    if (!breaks.near(p.px, breaktuning::roundingJumpSteps * t.step, UvoBreakKind::Jump))
        return false;
    const double way = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
    const double left = stepBeside(t, p, s, -1.0), right = stepBeside(t, p, s, 1.0);
    auto wrongWay = [&](double beside, double by) { return defined(beside) && way * (p.py - beside) < -by; };
    if (!wrongWay(left, 0.0) && !wrongWay(right, 0.0))
        return false;
    constexpr int looks = breaktuning::roundingSwingLooks;
    const double close = t.h / breaktuning::roundingSwingParts;
    double v[2 * looks + 1];
    for (int k = -looks; k <= looks; ++k) {
        v[k + looks] = k == 0 ? p.py : t.f(p.px + k * close);
        if (!defined(v[k + looks]))
            return false;
    }
    double swing = 0.0;
    for (int k = 0; k + 3 <= 2 * looks; ++k)
        swing = std::max(swing, std::fabs(v[k + 3] - 3.0 * v[k + 2] + 3.0 * v[k + 1] - v[k]));
    const double l = t.f(p.px - t.h), r = t.f(p.px + t.h);
    if (!(swing > 0.0) || (defined(l) && defined(r) && std::min(way * (p.py - l), way * (p.py - r)) > swing))
        return false;
    return wrongWay(left, swing) || wrongWay(right, swing);
}

// The function has its extreme value at the place: the values on both
// sides come to it (a smooth top, a corner, a cusp), and do not keep apart
// from it (the open end of a jump, (x^2-1)/|x-1| at 1) or run off beside it
// (a pole beside the place: ln|x| next to 0), where the search ends beside
// a place without value the curve only tends to.
bool comesFromBothSides(const Turn &t, double x, double v, double near)
{
    return comesToValue(t.f, x, v, -1.0, t.h, near) && comesToValue(t.f, x, v, 1.0, t.h, near);
}

// The difference on the step h leans off a smooth turn by h^2 times the
// curve's third derivative against its second. That counts where the
// extreme value is next to nothing against the values a step away, as
// where the curve touches 0 ((1-cos x)/x^2 at -2 pi, where the search ends
// 4e-10 beside the place): there the extreme is looked for on the values
// themselves, within the step h. True where it was found there.
// Where a value a step away lies past the extreme's own the other way by
// more than its size and the values' rounding, the bracket holds a pole or
// another turn, and the far side's size says nothing of the extreme's: it
// is held against the nearer side's alone. Among poles dense in the view,
// a side beside a pole made a minimum of 1/(sin(x)sin(2x)...sin(6x)) in
// gradians, 5.995 at -1976.13125 bracketed by 1.5e9 and -68.6, next to
// nothing, and the values' own extreme within the step, one of their
// rounding 7e-7 off the turn, was taken for it.
bool closerOnValues(const Turn &t, UvoPointOfInterest &p, const Found &s, double near)
{
    const bool largest = p.type == UvoPoiType::LocalMaximum;
    const double way = largest ? 1.0 : -1.0;
    auto otherWay = [&](double side) {
        if (!(way * (side - p.py) > std::fabs(p.py)))
            return false;
        const double rounding =
            std::max(t.f.fn->evaluateRounded(s.low).rounding, t.f.fn->evaluateRounded(s.high).rounding);
        return std::isfinite(rounding) && way * (side - p.py) > std::fabs(p.py) + rounding;
    };
    const double sides = otherWay(s.fa0) || otherWay(s.fb0) ? 2.0 * std::min(std::fabs(s.fa0), std::fabs(s.fb0))
                                                            : std::fabs(s.fa0) + std::fabs(s.fb0);
    if (std::fabs(p.py) <= breaktuning::touchesZeroShare * sides) {
        double closer = extremeWithin(t.f, p.px - t.h, p.px + t.h, largest), reach = 0.0;
        // Among values below the smallest normal numbers the extreme of
        // the values is their staircase's: the place is the flat one of the
        // stretch they fill (x^8 at 0, x^16 at 0 where the search ended on
        // a 0 at 3.4e-21).
        flatplaces::Stretch tiny;
        const bool underflows = !std::isnan(closer) && flatplaces::belowNormalStretch(t.f, closer, t.h, &tiny);
        if (underflows) {
            closer = flatplaces::placeIn(tiny);
            reach = flatplaces::reachOf(tiny, closer);
        }
        const double v = std::isnan(closer) ? closer : t.f(closer);
        const bool beyond = largest ? v > p.py : v < p.py;
        if (defined(v) && (beyond || (underflows && v == p.py && closer != p.px))
            && comesFromBothSides(t, closer, v, near)) {
            p.px = closer;
            p.py = v;
            p.reach = reach;
            return true;
        }
    }
    return false;
}

// What a look at a flat stretch about a turn found: a flat extreme, put in
// its place; values level within their rounding that do not leave the
// level the extreme's way at both ends, but on a slope, or the other way
// at both (no turn: in a view zoomed onto the flat top of -0.5(x-2)^4
// written out, the rounding makes turns of its own beside it); or nothing
// flat.
enum class Flat { Extreme, NoTurn, None };

// A flat extreme, where the values are level within their rounding over a
// stretch about the place: a polynomial written out ((x-2)^4-1 expanded is
// -1 within 7.7e-14 from about 1.9994 to 2.0006), or a corner where an
// inner sine or cosine is exactly 1 or -1 in double (arccos(cos x) is 0
// within 6e-7 of 360 in degrees). The search on the slope ends anywhere in
// such a stretch, or at its edge, where the values beyond do not come down
// to it by halves, and the finer slopes, a corner's or a jump's looks there
// tell only the rounding. It is one where the stretch is wider than two
// steps h (the differences see nothing inside it: a smooth turn's values
// are level over a far narrower stretch, which the differences see
// across), where the values beside the place are the level itself (ties:
// a corner on a stretch of values made exact), or where the level is 0
// within the rounding (a double root written out, x^3-4.2x^2+1.56x+6.76 at
// 2.6, whose values there are the rounding of its terms, so that the looks
// at the slope's sign against the values' own size tell nothing). The
// extreme is the number a teacher means in the stretch, where the values
// leave the level the extreme's way at both ends (where they leave it the other way at one
// end, the level is a horizontal inflection's, or a line's whose values
// lose digits: (x^2-1)/|x-1| next to 1, where they are level within their
// rounding over 3e-8), and not by a jump beside it. The place looked at is
// `p`'s own unless one is given. Where the looks at the place found no
// turn of their own (`anyWidth`), a stretch narrower than that is a flat
// extreme too: a smooth turn whose values swing in a rounding of the terms
// far above their own ((x+3.8)^2... written out with large terms, whose
// values do not come to the turn from both sides). Where there is no such
// extreme, the point is left as it was.
Flat flatExtreme(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, bool anyWidth, double from = NAN)
{
    const double start = std::isnan(from) ? p.px : from;
    double place = start;
    auto rounded = [&fn](double x) { return fn.evaluateRounded(x); };
    bool largest = p.type == UvoPoiType::LocalMaximum, turned = false;
    double width = 0.0, previous = start;
    flatplaces::Stretch s;
    double level = 0.0;
    // Where the search ended beside the top of the stretch, on a value a
    // few last digits below it (-x^4+3 at -0.00018, where 3 - x^4 is 2 last
    // digits of 3 below 3), the values beyond one end lie farther the
    // extreme's way: the stretch is looked for again from there.
    for (int again = 0;; ++again) {
        if (!flatplaces::flatStretch(t.f, rounded, place, NAN, t.step, &s, &level)
            || !(anyWidth || s.tied || s.high - s.low >= 2.0 * t.h || std::fabs(level) <= s.tolerance))
            return Flat::None;
        const bool lowFarther = largest ? s.belowLow > level : s.belowLow < level;
        const bool highFarther = largest ? s.aboveHigh > level : s.aboveHigh < level;
        if (!lowFarther && !highFarther)
            break;
        // Beyond it the other way at both ends: the flat extreme of the
        // other kind, whose way the slope lost in the rounding told wrong
        // ((x-5)^6+0.5 written out in a view 6 wide, level within its
        // rounding from 4.97 to 5.03, where the search took a rising slope
        // for the first).
        if (lowFarther && highFarther && again == 0) {
            largest = !largest;
            break;
        }
        if (lowFarther == highFarther)
            return Flat::NoTurn;
        // Stretches that widen one after another lead up the shallowing
        // sides of a flat place, a few at a time: they are followed
        // farther where they widen fast enough to reach a smooth top within
        // the looks left, a stretch's width as far as the way walked over
        // the last one's widening (the double root of
        // x^3+0.221x^2-27.65078975x-58.0512615 in a view 2e-4 wide, found
        // 2.8e-7 off it, nine stretches away; not a smooth top 8.6e-6 off,
        // its stretches a 30th wider each), or where the values are a few
        // roundings from 0, on the sides of a root of high order written out
        // ((x-1.25)^6 (x-b) written out, 0 within its rounding from 1.2416
        // to 1.2585, found at 1.2594, twelve roundings above 0).
        const double grown = s.high - s.low - width;
        const bool widening = again > 0 && grown > 0.0;
        const bool nearing = widening
                             && (std::fabs(place - previous) <= (breaktuning::flatWideningLooks - again) * grown
                                 || std::fabs(level) <= breaktuning::flatNearZeroRoundings * s.tolerance);
        width = s.high - s.low;
        previous = place;
        if (again >= breaktuning::flatExtremeLooks && (!nearing || again == breaktuning::flatWideningLooks)) {
            // Stretches that narrow lead down a slope lost in the rounding:
            // the way was told wrong, and the extreme lies the other way, up
            // the slope (-0.5(x+1.5)^4 written out, zoomed to 0.2 wide,
            // where the search ended on a minimum at -1.49942, on values
            // 5e-14 below the top at -1.5). It is walked to once.
            if (turned || widening)
                return Flat::NoTurn;
            turned = true;
            largest = !largest;
            again = -1;
            place = start;
            continue;
        }
        place = lowFarther ? s.lowOut : s.highOut;
    }
    flatplaces::Place flat;
    if (!flatplaces::placeOn(t.f, s, level, false, &flat))
        return Flat::None;
    p.px = flat.x;
    // A level of 0 within the rounding is 0: the extreme touches the axis
    // there (a double root written out).
    p.py = flat.y;
    p.reach = flat.reach;
    p.type = largest ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum;
    return Flat::Extreme;
}

// A turn the looks at the place refuse is still the flat extreme where the
// search ended in one (at `from`, the place it ended on); else none. Not in
// a view where the sampling placed poles a pixel apart or closer: no flat
// stretch a teacher could see lies between them, and the looks there are
// refused for the poles (a sum of fifty 1/sin(kx) in degrees on +-100000).
void flatOrNone(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, double from = NAN)
{
    if (fn.breaks.anyHandedOn() || flatExtreme(fn, t, p, true, from) != Flat::Extreme)
        p.type = UvoPoiType::NoneFound;
}

// A turn the looks at the place took for one may still lie in a flat
// stretch: the flat extreme where there is one, none where the values there
// turn in their rounding alone.
void flatOrNoTurn(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p)
{
    if (flatExtreme(fn, t, p, false) == Flat::NoTurn)
        p.type = UvoPoiType::NoneFound;
}

// The edges of a stretch about the place where the values are exactly
// `flatAt`, out to 16 steps h; NaN where there is none.
double cornerInTies(const Turn &t, double place, double flatAt)
{
    auto flat = [&](double u) { return t.f(u) == flatAt; };
    double low = place, high = place;
    bool edges = flat(std::nextafter(place, -HUGE_VAL)) || flat(std::nextafter(place, HUGE_VAL));
    for (const double side : {-1.0, 1.0}) {
        if (!edges)
            break;
        double in = place, out = place + side * t.h;
        while (flat(out) && std::fabs(out - place) < breaktuning::turnTiesReach * t.h) {
            in = out;
            out = place + side * 2.0 * std::fabs(out - place);
        }
        edges = !flat(out);
        if (edges) {
            halveToNeighbours(in, out, flat);
            (side < 0.0 ? low : high) = in;
        }
    }
    return edges && high > low ? curvebreaks::placeInGap(low, high) : std::numeric_limits<double>::quiet_NaN();
}

// An extreme on a stretch of values that are exactly equal, where the
// rounding gives none of its own (a plateau of abs(sin x)/sin x; the top
// of a fast wave whose values there are one number): the search ends at
// an edge of that stretch, where the values beyond it do not come down to
// it by halves. The place is the middle of the stretch (one narrower than
// 16 steps h), the number there that can be typed most plainly, where the
// values come to it from both sides. False where there is none.
bool extremeOnTies(const Turn &t, UvoPointOfInterest &p, double near)
{
    const double corner = cornerInTies(t, p.px, p.py);
    const double v = std::isnan(corner) ? corner : t.f(corner);
    if (std::isnan(corner) || !defined(v) || !comesFromBothSides(t, corner, v, near))
        return false;
    p.px = corner;
    p.py = v;
    return true;
}

// Whether the values a view's step to each side lie beyond the turn's
// value the way of the extreme, as about a turn a teacher sees: a turn of
// the rounding beside a flat place lies on a stretch the curve runs through
// ((x-3)^3 written out, a turn at 2.99997 in a view 0.2 wide).
// Where the view's step is far wider than the waves of the curve (a
// minimum of cos(100x)+abs(x-1)^(-0.3) at 0.9709 in a view 125 wide, 18
// waves to a step, its values a step to the left lower still), the values
// that step away say nothing of the turn: it is then one the values a
// step h away, far within the wave, leave by more than their rounding on
// both sides, which a turn of the rounding beside a flat place never is.
bool turnsOnTheStep(const UvoFunction5 &fn, const Turn &t, const UvoPointOfInterest &p, const Found &s)
{
    const double way = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
    if (way * (s.atX - s.stepLeft) > 0.0 && way * (s.atX - s.stepRight) > 0.0)
        return true;
    const double rounding = fn.evaluateRounded(p.px).rounding;
    if (!(rounding >= 0.0) || !std::isfinite(rounding))
        return false;
    const double bound = breaktuning::turnBeyondRoundings * rounding;
    const double l = t.f(p.px - t.h), r = t.f(p.px + t.h);
    return defined(l) && defined(r) && way * (p.py - l) > bound && way * (p.py - r) > bound;
}

// What the looks at a turn leave to the values about it. A smooth turn
// the values come to from both sides, that the values a step away show,
// whose bend is no flat one's, stays as found. Else the turn may lie in
// a flat stretch: where the values do not come to the place from both
// sides (the search ended in the stretch or at its edge), or the place is
// a corner told on the values (at the edge of the flat stretch of
// arccos(cos x) at 360.0000006 in degrees), or the values bend far less
// than a parabola's there (where the rounding swings them down to the
// place from both sides by chance: (x+5)^4 written out, at -4.99996), or a
// step to each side the curve runs through. The turn is then the flat
// extreme there, or the one on a stretch of ties (a plateau of
// abs(sin x)/sin x), and none where its values turn in their rounding
// alone.
void cornerOfFlatStretch(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, const Found &s, double near)
{
    const bool comes = comesFromBothSides(t, p.px, p.py, near), onTheStep = turnsOnTheStep(fn, t, p, s);
    if (comes && onTheStep && p.reach > 0.0 && !s.flatter)
        return;
    const Flat flat = flatExtreme(fn, t, p, !comes);
    if (flat == Flat::Extreme)
        return;
    if (flat == Flat::NoTurn || !onTheStep) {
        // The slope's sign may be the rounding's all along the bracket (a
        // corner of arccos(sin x) in gradians in a view 0.002 wide, whose
        // arms' values lose digits), where the search ended on an arm: the
        // extreme of the values in the bracket, where that is a flat one.
        UvoPointOfInterest q = p;
        q.px = extremeWithin(t.f, s.low, s.high, p.type == UvoPoiType::LocalMaximum);
        if (!std::isnan(q.px) && flatExtreme(fn, t, q, !comes) == Flat::Extreme) {
            p = q;
            return;
        }
    }
    // A smooth turn is settled only to within its reach, where the values
    // on one side may pass the value found ((x-3)(x-4)(x-1.2)/10 in a view
    // 225 wide: settled 6.5e-8 short of its minimum, within a reach of
    // 1.3e-7, it reads a value 2.6e-16 lower 9e-9 out): where its bend
    // holds values beyond it on both sides (a reach of a 64th of h or
    // less), no flat place took it and its label's digits are sure within
    // the reach, their coming to it is looked at down to that reach (not
    // the maxima of gint(x)/(1-cos x) among its poles in a view 200 000
    // wide, 5e-5 off their places, whose labels' last decimals are not).
    auto comesToReach = [&]() {
        return p.reach > 0.0 && p.reach <= t.h / breaktuning::turnHeldParts && !s.flatter && onTheStep
               && !straddlesRounding(p.px, p.reach) && comesFromBothSides(t, p.px, p.py, std::max(near, p.reach));
    };
    if (flat == Flat::NoTurn || (!comes && !comesToReach() && !extremeOnTies(t, p, near)))
        p.type = UvoPoiType::NoneFound;
}

bool takesSteps(const UvoExecArray &code);

// Whether the sampling recorded a jump of the current section between x
// and u by more than `by` (not a step of the doubles' last digits, which
// the sampling records beside the corner of an inverse trig of trig in a
// view a few millionths wide).
bool jumpBetween(const UvoFunction5 &fn, double x, double u, double by)
{
    const UvoBreak *jump = fn.breaks.near((x + u) / 2.0, std::fabs(u - x) / 2.0, UvoBreakKind::Jump);
    return jump && jump->section == fn.currentSection && std::fabs(jump->right - jump->left) > by;
}

// Whether a turning point's values leave its value beyond their rounding,
// the extreme's way, on both sides within the view, short of a jump: only
// looked at where the values a view's step away (read already where the
// place has not moved) differ from it in their last digits alone, or
// within the bound on its rounding where terms that cancel make that far
// more. The values past a jump are not its side's: beside the open end of
// (x^2-53.29)/|x-7.3| at 7.3, in a view 2e-6 wide, the values left of it
// fall toward -14.6 by 5e-9 a view step, within a rounding of 2e-7 where
// the divisor is next to nothing, and the turns of that rounding have the
// jump's far side, 14.6, above them. A curve level in its
// doubles has no extreme, whatever its last digits do ((e^(x+1))/(e^(x+2)),
// e^(-1) throughout, one last digit above it at -679.74); a flat one
// zoomed onto leaves its level within the view. Values below the smallest
// normal number have lost digits to it, more the smaller they are: a turn
// among them cannot be told from the staircase of their last digits (x e^x
// left of -740, where e^x keeps six binary digits and x e^x falls along
// each stair and jumps at its edge), and none is stated; the turns a
// function has there (sin(x) e^x left of -708) read 0 on any page.
bool leavesRounding(const UvoFunction5 &fn, const Turn &t, const UvoPointOfInterest &p, const Found &s)
{
    if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
        return true;
    if (p.py != 0.0 && std::fabs(p.py) < std::numeric_limits<double>::min())
        return false;
    const double l = stepBeside(t, p, s, -1.0), r = stepBeside(t, p, s, 1.0);
    const UvoEvaluator::Rounded at = fn.evaluateRounded(p.px);
    const bool bounded = at.rounding > 0.0 && std::isfinite(at.rounding);
    // (A step's edge rounds over its whole step, and a step's values leave
    // it by jumps: neither tells here where the code takes steps.)
    const bool cancels = bounded && fn.currentCode && !takesSteps(*fn.currentCode);
    const double close = std::max(breaktuning::turnLevelShare * std::fabs(p.py), cancels ? at.rounding : 0.0);
    if (!defined(l) || !defined(r) || std::fabs(l - p.py) > close || std::fabs(r - p.py) > close || !bounded)
        return true;
    const double way = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
    const double reach = breaktuning::turnLevelSteps * t.step;
    const double by = breaktuning::touchRoundings * at.rounding;
    for (const double side : {-1.0, 1.0}) {
        bool leaves = false;
        for (double d = t.step; d <= reach && !leaves; d *= 2.0) {
            const double u = t.f(p.px + side * d);
            if (!defined(u) || (cancels && jumpBetween(fn, p.px, p.px + side * d, by)))
                break;
            leaves = way * (p.py - u) > by;
        }
        if (!leaves)
            return false;
    }
    return true;
}

// An extreme has values beyond it on both sides: out from the place, the
// first value on each side that lies off the extreme's value by more than
// the bound on its rounding lies below a maximum (above a minimum). The place where one
// lies the other way, or NaN where both sides hold (or one is level all
// the way out, which the looks at the level judge: leavesRounding). Out by
// doublings from a step h to `turnLevelSteps` view steps: about a smooth
// turn the first look tells. Such a place is no extreme: a middle step of
// a step function (gint(2 sin x) in radians at -97 pi/12, a step of -1
// between steps of -2 and 0), or a turn of the rounding beside a flat
// extreme, whose values run on up to its level ((x-3)^4 (x-5)-1 written
// out, a turn at 2.9987 in a view 2 wide, below the flat top at 3).
// Where the level runs on past the first look, the first value off it is
// the one that tells, not the look that lands past it: a step of a step
// function ends between two doublings, and the step beside it can lie the
// other way just past the end and beyond it farther out (gint(x-0.25) x,
// 0 from 0.25 to 1.25, is -0.25 just left of 0.25 and 0.4 at -0.4).
double otherWayBeside(const UvoFunction5 &fn, const Turn &t, const UvoPointOfInterest &p)
{
    // A smooth turn settled far within the step h (its reach) has values
    // beyond it on both sides already: the bend the search found it on
    // holds them.
    if ((p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
        || (p.reach > 0.0 && p.reach <= t.h / breaktuning::turnHeldParts))
        return std::numeric_limits<double>::quiet_NaN();
    const UvoEvaluator::Rounded at = fn.evaluateRounded(p.px);
    const double tolerance = std::isfinite(at.rounding) ? at.rounding : 0.0;
    const double way = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
    const double reach = breaktuning::turnLevelSteps * t.step;
    auto onLevel = [&](double u) {
        const double v = t.f(u);
        return defined(v) && std::fabs(v - p.py) <= tolerance;
    };
    for (const double side : {-1.0, 1.0}) {
        double level = p.px;
        for (double d = t.h; d <= reach; d *= 2.0) {
            const double u = p.px + side * d, v = t.f(u);
            if (!defined(v))
                break;
            if (std::fabs(v - p.py) <= tolerance) {
                level = u;
                continue;
            }
            if (way * (p.py - v) < 0.0)
                return u;
            // A look that lies off the extreme's way by no more than its
            // own rounding tells nothing: beside a place where the poles of
            // several terms cancel, that rounding grows toward the place
            // far above the values the curve has there.
            if (std::fabs(v - p.py) <= fn.evaluateRounded(u).rounding)
                continue;
            if (level != p.px) {
                double in = level, off = u;
                halveToNeighbours(in, off, onLevel);
                const double w = t.f(off);
                if (defined(w) && way * (p.py - w) < 0.0 && std::fabs(w - p.py) > fn.evaluateRounded(off).rounding)
                    return off;
            }
            break;
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Whether the extreme's value is the rounding's: its rounding is many times
// the rounding a few steps to one side, and the values a few steps to
// either side lie within their roundings of it. Beside a place where the poles of several terms cancel the rounding
// of their huge values grows as the square of the nearness to it, and the
// values turn in it anywhere (the sum of eight poles cancelling at -840.25
// pi in radians is 1.06 within a rounding of 3 beside 0.586, whose rounding
// a few steps away is 8e-5).
bool turnOfRounding(const UvoFunction5 &fn, const Turn &t, const UvoPointOfInterest &p)
{
    const UvoEvaluator::Rounded at = fn.evaluateRounded(p.px);
    if (!std::isfinite(at.rounding) || !(at.rounding > 0.0))
        return false;
    double least = std::numeric_limits<double>::infinity();
    for (const double side : {-1.0, 1.0}) {
        const UvoEvaluator::Rounded beside = fn.evaluateRounded(p.px + side * breaktuning::roundingBesideSteps * t.step);
        if (!defined(beside.value) || !(std::fabs(beside.value - p.py) <= at.rounding + beside.rounding))
            return false;
        least = std::min(least, beside.rounding);
    }
    return at.rounding > breaktuning::turnRoundingSpread * least;
}

// The flat extreme of p's kind at the extreme of the values from lo to hi,
// put in p where there is one (`anyWidth` as flatExtreme takes it).
bool flatExtremeWithin(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, double lo, double hi,
                       bool anyWidth)
{
    UvoPointOfInterest q = p;
    q.px = extremeWithin(t.f, lo, hi, p.type == UvoPoiType::LocalMaximum);
    if (std::isnan(q.px) || flatExtreme(fn, t, q, anyWidth) != Flat::Extreme)
        return false;
    p = q;
    return true;
}

// Whether the code takes a step (gint, sgn): its values can be level
// and exact over a stretch and jump at its ends.
bool takesSteps(const UvoExecArray &code)
{
    for (const UvoExec &e : code)
        if (e.opcode == UvoOp::Gint || e.opcode == UvoOp::Sgn)
            return true;
    return false;
}

// A turn with values beyond it the other way at `beside` is the flat
// extreme those values run on to, where there is one: the values are
// followed on from there while they go on beyond, and the flat stretch
// looked for at the extreme of those between. False where there is none,
// and where the code takes steps: there the rounding of a step's edge is
// the whole step, so that a stretch level within it runs over steps, and
// a middle step would be put back as the extreme of the steps about it
// (gint(2sin x)+gint(cos 3x) in gradians, a step of 0 from -400 to -300
// between -1 and 1, whose edges' rounding joins it to the step of 1
// beside it: a maximum of 0 at -316.67, the middle of the two).
bool flatBeyond(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, double beside)
{
    if (fn.currentCode && takesSteps(*fn.currentCode))
        return false;
    const bool largest = p.type == UvoPoiType::LocalMaximum;
    const double side = beside > p.px ? 1.0 : -1.0;
    double far = beside, best = t.f(beside);
    for (double d = 2.0 * std::fabs(beside - p.px); d <= breaktuning::turnLevelSteps * t.step; d *= 2.0) {
        const double v = t.f(p.px + side * d);
        if (!defined(v) || !(largest ? v > best : v < best))
            break;
        far = p.px + side * d;
        best = v;
    }
    const double end = far + side * std::fabs(far - p.px);
    return flatExtremeWithin(fn, t, p, std::min(p.px, end), std::max(p.px, end), true);
}

// A step of a step function narrower than a pixel whose values on both
// sides lie beyond it: the extreme a teacher sees, as the curve draws it
// (gint(0.001x^2) in a view 72000 wide, whose lowest step, 0 from -31.6 to
// 31.6, is less than a pixel across, draws as a parabola's vertex). A
// wider step is drawn as a step and is no turn, nor is a step between a
// higher one and a lower one. Its slopes are 0 along it, so that the
// search on the slope finds no turn there, and wanders to the steps beside
// it: the step is looked for first, among the values of the candidate's
// stretch (from `from` to `x0`), as the stretch about the extreme of them
// on which the values are that value exactly, their rounding no more than
// the last steps' of the arithmetic on the step's number. A top where the
// argument of gint only touches a whole number (gint(sin x) is 1 at 90
// degrees alone) may lie off such a step, which then is none. The place is
// the flat-place rule's, the number a teacher means on the step.
bool narrowStepExtreme(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, double from, double x0)
{
    if (!(from < x0) || !fn.currentCode || !takesSteps(*fn.currentCode))
        return false;
    constexpr int looks = breaktuning::stepExtremeLooks;
    double v[looks + 1];
    auto at = [&](int k) { return from + (x0 - from) * k / looks; };
    int low = 0, high = 0;
    for (int k = 0; k <= looks; ++k) {
        v[k] = t.f(at(k));
        if (!defined(v[k]))
            return false;
        low = v[k] < v[low] ? k : low;
        high = v[k] > v[high] ? k : high;
    }
    const bool least = v[low] < v[0] && v[low] < v[looks], largest = v[high] > v[0] && v[high] > v[looks];
    if (least == largest)
        return false;
    const int k = least ? low : high;
    const double level = v[k];
    if (!(fn.evaluateRounded(at(k)).rounding
          <= breaktuning::stepExactRoundings * std::numeric_limits<double>::epsilon() * std::fabs(level)))
        return false;
    auto onLevel = [&](double u) { return t.f(u) == level; };
    auto beyond = [&](double u) {
        const double w = t.f(u);
        return defined(w) && (least ? w > level : w < level);
    };
    double ends[2], rises[2];
    for (const int side : {-1, 1}) {
        int off = k;
        while (v[off] == level)
            off += side;
        double in = at(off - side), out = at(off);
        halveToNeighbours(in, out, onLevel);
        if (!beyond(out))
            return false;
        ends[side > 0] = in;
        rises[side > 0] = std::fabs(t.f(out) - level);
    }
    flatplaces::Stretch s;
    s.low = ends[0];
    s.high = ends[1];
    // It is drawn within a column, or within two where its risers are
    // lower than a pixel, its steps too small to see (the lowest step of
    // gint(0.001x^2), 1.6 pixels wide in a view 20000 wide, its risers a
    // 500th of a pixel high). Nor among others like it: the values a pixel
    // out on each side lie beyond the step's all along (the bottoms of
    // gint(sin x) on +-5000, four to a pixel, draw a band, no turn).
    const double pixel = fn.variablePixel(), width = s.high - s.low;
    if (!(width <= breaktuning::stepExtremePixels * pixel
          || (width <= breaktuning::smoothStepPixels * pixel && std::max(rises[0], rises[1]) < fn.valuePixel())))
        return false;
    for (int k = 1; k <= looks; ++k)
        if (!beyond(s.low - pixel * k / looks) || !beyond(s.high + pixel * k / looks))
            return false;
    for (const breakplaces::Place &touch :
         breakplaces::touchesIn(*fn.currentCode, s.low, s.high, looks, fn.options.constants, fn.angleUnitsPerRadian()))
        if (!onLevel(touch.x))
            return false;
    // At an end of the step that the values beside come down to through
    // the numbers below the normal ones (gint(x) x, 0 from 0 to 1, x gint(x)
    // a hair left of 0), the place is the step's middle: there the values
    // beside cannot be told from the rounding below the smallest numbers.
    double x = flatplaces::placeIn(s);
    const double smallest = std::numeric_limits<double>::min();
    if ((x == s.low && rises[0] < smallest) || (x == s.high && rises[1] < smallest))
        x = s.low + (s.high - s.low) / 2.0;
    if (!onLevel(x))
        return false;
    p.px = x;
    p.py = level;
    p.reach = flatplaces::reachOf(s, x);
    p.type = least ? UvoPoiType::LocalMinimum : UvoPoiType::LocalMaximum;
    return true;
}

} // namespace

namespace {
Turn settleTurn(UvoFunction5 &fn, int index, double target);
} // namespace

// The turn of the slope nearest the candidate at `index`, where the slope
// crosses `target`; an inflection where the slope does not change sign.
// Whatever look found it, an extreme stands only with values beyond it on
// both sides.
void UvoFunction5::refineTurningPoint(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    Turn t = settleTurn(*this, index, target);
    UvoPointOfInterest &p = pointsOfInterest[index];
    if ((p.type == UvoPoiType::LocalMaximum || p.type == UvoPoiType::LocalMinimum)
        && !(p.reach > 0.0 && p.reach <= t.h / breaktuning::turnHeldParts)
        // A step's edge rounds over its whole step: the lowest steps of
        // gint(2cos(x)), a fifth of a pixel wide, are no turn of rounding.
        && !(currentCode && takesSteps(*currentCode)) && turnOfRounding(*this, t, p)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    const double beside = otherWayBeside(*this, t, p);
    if (!std::isnan(beside) && !flatBeyond(*this, t, p, beside))
        p.type = UvoPoiType::NoneFound;
}

namespace {

// The nearest change of the slope's sign (bracketed from a to b) lies
// beyond the candidate's own stretch (from `from` to x0), whose slopes the
// rounding hides on the step h: a flat extreme there, level within its
// rounding over more than the step of the candidate's samples, is the
// candidate's (-0.5(x-2)^6(x-2.25)+1.5 written out in a view 2 wide, level
// from 1.975 to 2.027, whose nearest change of sign is the maximum at
// 2.2143), put in p. Not where the code takes steps: the rounding of a
// step's edge is the whole step, and the stretch level within it runs over
// steps (gint(5cos x) in degrees, 5 within 2 from -21653 to -21547).
bool flatBeforeBracket(const UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, double from, double x0,
                       double a, double b)
{
    if (!(from < x0) || !(std::max(a, b) < from || std::min(a, b) > x0) || !fn.currentCode
        || takesSteps(*fn.currentCode))
        return false;
    UvoPointOfInterest q = p;
    q.px = from + (x0 - from) / 2.0;
    if (flatExtreme(fn, t, q, false) != Flat::Extreme)
        return false;
    p = q;
    return true;
}

void judgeSmoothTurn(UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, Found &s, double from, double x0);

// The change of the slope's sign nearest the candidate at x0 (its stretch
// from `from`), bracketed from a to b, and the look `t` that told it. The
// slope on the step h can be lost in the values' rounding as told against
// their own size, about the turn of a curve far from 0 in a view zoomed
// onto it (0.5x^4-5.1x^3+19.38x^2-32.5x+16.28 at 2.6, its top -4, in a
// view 0.02 wide and 2e-5 high): it is told again on the wider step the
// candidates' slopes were told on. In a view a few ten-thousandths wide or
// less the values on that step are level within that share about the turn
// too (2-x^2 on +-1e-4, 2 within 1e-8 over the view), where the candidate's
// slopes were told on the view's step, a hundred times that, as
// listingtools::slopeOnLongerStep tells them: so they are at last. False
// where no look finds a change.
bool bracketTurn(UvoFunction5 &fn, Turn &t, double x0, double from, double &a, double &b)
{
    const double step = t.step;
    auto bracketed = [&]() {
        a = b = x0;
        return bracketNear(x0, from, step, breaktuning::reachSteps * step, [&](double x) { return t.rise(x); }, &a, &b);
    };
    if (bracketed())
        return true;
    for (const double parts : {breaktuning::turnWideParts, 1.0}) {
        const double h = step / parts;
        t = Turn{ValueAt{&fn}, t.target, step, h, h / breaktuning::turnFineParts};
        t.longer = parts == 1.0 ? breaktuning::turnWideParts : 0.0;
        if (bracketed())
            return true;
    }
    return false;
}

// The turn closed in on and told from what it is not, with the look it
// was found with.
Turn settleTurn(UvoFunction5 &fn, int index, double target)
{
    UvoPointOfInterest &p = fn.pointsOfInterest[index];
    const double x0 = p.px;
    const double from = bracketStart(p);
    p.aux1 = p.aux2 = UvoPoint();
    p.reach = 0.0;
    const double step = fn.featureStep();
    const double h = step / breaktuning::turnStepParts;
    Turn t{ValueAt{&fn}, target, step, h, h / breaktuning::turnFineParts};
    double a = x0, b = x0;
    if (target == 0.0 && narrowStepExtreme(fn, t, p, from, x0))
        return t;
    if (!bracketTurn(fn, t, x0, from, a, b)) {
        // No sign change of the slope: an inflection, horizontal where the
        // curve is level there.
        p.aux2 = UvoPoint();
        fn.refineInflection(index, 0.0, true);
        return t;
    }
    if (flatBeforeBracket(fn, t, p, from, x0, a, b))
        return t;
    Found s;
    s.risingFirst = (t.rise(std::min(a, b)) > 0);
    s.fa0 = t.f(a);
    s.fb0 = t.f(b);
    s.low = std::min(a, b);
    s.high = std::max(a, b);
    halve(a, b, [&](double x) { return t.risesOn(x, t.h); });
    double x = (a + b) / 2.0;
    // The two finer steps beside the place share its value, read once and
    // kept for the point.
    const double atPlace = t.f(x);
    const double placed = x;
    p.type = s.risingFirst ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum;
    if (!turnOnFinerStep(t, s.risingFirst, atPlace, x)) {
        flatOrNone(fn, t, p, placed);
        return t;
    }
    const double y = x == placed ? atPlace : t.f(x);
    p.px = x;
    p.py = y;
    // A pole between two samples turns the slope too, far above its sides;
    // a value within its rounding of 0 is none, whatever its sides (a
    // touching root written out, whose values about it are the rounding of
    // its terms: (x+1.5)^6 expanded, -4e-14 at -1.50157, 0 and 1e-16 at the
    // ends of the bracket). A side sampled on a root is 0 exactly: the
    // sides are read a quarter of the way in then (x^2+5x+6 in a view 500
    // wide, sampled on its roots -3 and -2, whose least value -0.25 lies
    // between them).
    double sides = std::fabs(s.fa0) + std::fabs(s.fb0);
    if (s.fa0 == 0.0 || s.fb0 == 0.0) {
        const double quarter = (s.high - s.low) / 4.0;
        const double l = t.f(s.low + quarter), r = t.f(s.high - quarter);
        if (defined(l) && defined(r))
            sides = std::max(sides, std::fabs(l) + std::fabs(r));
    }
    if (!defined(y) || !std::isfinite(x)
        || (std::fabs(y) > breaktuning::poleAboveSides * sides + 1e-300
            && std::fabs(y) > fn.evaluateRounded(x).rounding)) {
        p.type = UvoPoiType::NoneFound;
        return t;
    }
    s.x = x;
    s.atX = y;
    if (!cornerOrSmoothTurn(fn, t, p, s)) {
        flatOrNone(fn, t, p);
        return t;
    }
    settleOnFinerSteps(fn, t, p, s);
    judgeSmoothTurn(fn, t, p, s, from, x0);
    return t;
}

// What a turn settled on the finer steps is: none beside a jump or at its
// open end, the flat extreme of the candidate's stretch where the turn is
// the rounding's, the extreme next to nothing or of a flat stretch, and
// none where its values do not leave it beyond their rounding.
void judgeSmoothTurn(UvoFunction5 &fn, const Turn &t, UvoPointOfInterest &p, Found &s, double from, double x0)
{
    if (besideJump(t, p, s) || atOpenEndOfJump(t, p, fn.breaks, fn.currentSection)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    if (lostInRounding(t, p, s, fn.breaks)) {
        // The turn the search ended on is the rounding's, but the
        // candidate's stretch can hold a flat extreme whose edges the
        // doubles make steps: about the corner of an inverse trig of trig
        // at a whole turn, in a view a few millionths wide, the values are
        // the corner's within their rounding over some pixels, the first
        // step of the doubles off it is drawn as a jump, and the steps
        // beyond turn the slope (arccos(cos(2x)) in radians about -7pi/2,
        // pi over 3e-8, then a step of 1.5e-8 down; 2arcsin(sin(x-pi/4))
        // about -9pi/4, whose search ended 2.7e-7 off). The extreme of the
        // stretch's values is looked at as a flat one. Not where the code
        // takes steps: there the rounding of a step's edge is the whole
        // step.
        if (!fn.currentCode || takesSteps(*fn.currentCode)
            || !flatExtremeWithin(fn, t, p, std::min(from, x0), std::max(from, x0), false))
            p.type = UvoPoiType::NoneFound;
        return;
    }
    const double near = lastDigits(p.px, breaktuning::nearestLookDigits);
    if (closerOnValues(t, p, s, near)) {
        // An extreme next to nothing may lie in a flat stretch about 0,
        // where the values closed in on swing in the rounding ((x+3)^4
        // written out; the double root of x^3-4.2x^2+1.56x+6.76 at 2.6):
        // the flat extreme.
        flatOrNoTurn(fn, t, p);
    } else {
        cornerOfFlatStretch(fn, t, p, s, near);
    }
    if (!leavesRounding(fn, t, p, s))
        p.type = UvoPoiType::NoneFound;
}

} // namespace
