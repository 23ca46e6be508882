// The refinement of an inflection candidate (stage: list the points): the
// sign change of the bend closed in on, told from a pole, a jump or a
// vertical tangent, and whether the curve levels off there. In order: the
// bracket of the bend's change of sign halved down (on a finer step where
// the curve's features lie within a step), a hole or a flat stretch
// beside the place, a pole or a jump, a vertical tangent, the bend turning
// beyond the rounding, and a level slope.
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/flatplaces.h"
#include "function/inflectionlean.h"
#include "function/pointsearch.h"
#include "function/refinesearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace pointsearch;

namespace {

// Whether the last digits of a value are those of a normal number: below
// that its rounding runs beyond any bound (sin(x) e^x in degrees left of
// -708, where the values are 1e-314).
bool normalDigits(double v)
{
    return std::fabs(v) >= std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
}

// The look at a change of the bend: the value at a place, the bend taken
// for straight (the target), the view's step and the step h of the second
// differences.
struct Bend {
    ValueAt f;
    double target;
    double step;
    double h;

    // The curvature's sign at x from a central second difference on the
    // step d, of the values l, m and r there: it must change, and clearly
    // (beyond the rounding of the values) on both sides, so a curvature
    // that only comes near 0 (e^x) or is 0 (a line) gives no point.
    int bendOf(double l, double m, double r, double x, double d) const
    {
        if (!defined(l) || !defined(m) || !defined(r))
            return 0;
        const double v = l - 2.0 * m + r - target * d * d, size = std::fabs(l) + 2.0 * std::fabs(m) + std::fabs(r);
        const int s = signOf(v, size);
        // Below the last digits of the values themselves no bound tells it
        // (a straight piece of gint(x), where it is 0).
        if (s != 0 || !(std::fabs(v) > breaktuning::boundedBendRoundings * std::numeric_limits<double>::epsilon() * size))
            return s;
        return boundedBend(x, d);
    }
    int bend(double x, double d) const { return bendOf(f(x - d), f(x), f(x + d), x, d); }

    // A bend too small against the size of the values may still be far
    // beyond the bound on their rounding: a view a unit wide or less about
    // the inflection of a cubic, where the second difference on a
    // hundredth of a view's step is a few millionths of the values' size
    // at most ((x-3)^3 in a view a fifth of a unit wide), or less beside it
    // (0.5x^3-4.5x^2+13x-11 on 2 .. 4, 1e-13 a look from 3). Told against
    // that bound only where the one on their size loses it, the bend keeps
    // its sign wherever it had one.
    int boundedBend(double x, double d) const
    {
        const UvoEvaluator::Rounded l = f.fn->evaluateRounded(x - d), m = f.fn->evaluateRounded(x),
                                    r = f.fn->evaluateRounded(x + d);
        if (!defined(l.value) || !defined(m.value) || !defined(r.value) || !normalDigits(m.value))
            return 0;
        const double v = l.value - 2.0 * m.value + r.value - target * d * d;
        if (!(std::fabs(v) > breaktuning::boundedBendRoundings * (l.rounding + 2.0 * m.rounding + r.rounding)))
            return 0;
        return v > 0.0 ? 1 : -1;
    }
};

// The bend h to each side of x from the values the look across x took
// (its grid has x - 2h, x - h, x, x + h and x + 2h) where it took them
// (smoothSpan above 0), else looked at anew.
struct BendBeside {
    const Bend &b;
    double x;
    double smoothSpan;
    const SmoothGrid &grid;

    int operator()(double t) const
    {
        constexpr int quarter = breaktuning::smoothGridSteps / 4;
        if (smoothSpan > 0.0 && (t == x - b.h || t == x + b.h)) {
            const int i = t < x ? quarter : 3 * quarter;
            return b.bendOf(grid[i - quarter], grid[i], grid[i + quarter], t, b.h);
        }
        return b.bend(t, b.h);
    }
};

// Whether the place is none: a hole at 0 beside it, where the curve has no
// point to bend at (a hole beside an inflection: (abs(x))/(x)*x^2, where
// the rounding of the differences ends the halving at 1e-20, not on 0; a
// hole elsewhere is an end of the halving, without value, which the look
// for a pole tells); or the values run below the smallest numbers on one
// side (a curve flat at 0 beside the place: x e^(-1/x^2) near 0), where the
// curve is exactly 0 and the halving ends at the edge of the flat stretch,
// where the bend does not change sign.
// The hole at 0 is looked for within `zeroReach` of the place.
bool holeOrFlatBeside(const Bend &b, double x, double y, double zeroReach)
{
    if (std::fabs(x) <= zeroReach && !defined(b.f(0.0)))
        return true;
    auto flat = [&](double side) { return b.f(x + side * b.h) == 0.0 && b.f(x + side * 2.0 * b.h) == 0.0; };
    if (!(std::fabs(y) >= std::numeric_limits<double>::min()) && (flat(-1.0) || flat(1.0))) {
        // Zeros whose rounding is of a normal size are terms that cancel
        // exactly, inside the flat stretch of a level bend written out
        // ((x-1.2)^5 written out, 0 at 1.19968 in degrees on +-11), which
        // the flat place tells; only values run below the smallest
        // numbers end the search.
        const UvoEvaluator::Rounded r = b.f.fn->evaluateRounded(x);
        return !(r.rounding >= std::numeric_limits<double>::min());
    }
    return false;
}

// A vertical tangent is neither a pole, a corner nor a step: the values at
// neighbouring numbers differ by the root of their last digits (x^(1/5) at
// 5 by a thousandth) and the curvature grows without bound toward the
// place, yet the curve runs on through it, looked at from each side apart.
// Its place is the number a teacher means there, where the value is the
// curve's own. Between two numbers the value at the nearer is off by the
// root of the distance ((sin(3x))^(1/5) at pi/3 by a thousandth): the curve
// passes half way between its values a little to each side, where that
// distance no longer counts. Beside a jump whose value lies half way
// between its sides (the sign of x - 2, plus x, at 2) the slopes to each
// side agree too, but the values there keep apart from the value at the
// place, where at a vertical tangent they come to it. False where the
// place is none.
bool verticalTangent(const Bend &b, UvoPointOfInterest &p, double &x, double a, double c)
{
    if (!smoothOnEachSide(b.f, x, 2.0 * b.h))
        return false;
    const double plain = curvebreaks::plainPlaceNear(std::min(a, c), std::max(a, c));
    const double atPlain = std::isnan(plain) ? plain : b.f(plain);
    if (defined(atPlain)) {
        x = p.px = plain;
        p.py = atPlain;
    } else {
        const double d = lastDigits(x, breaktuning::tangentMiddleDigits);
        const double l = b.f(x - d), r = b.f(x + d);
        if (defined(l) && defined(r))
            p.py = l + (r - l) / 2.0;
    }
    // Looked at from far enough out for a few looks: in a view zoomed onto
    // a step the step h of the differences is a few hundred of the place's
    // last digits (sgn(x+0.25)+x at -0.25, 2e-8 wide), where one look alone
    // tells no fall from a distance that stays.
    const double near = lastDigits(p.px, breaktuning::nearestLookDigits);
    const double far = std::max(2.0 * b.h, breaktuning::tangentLooksAtLeast * near);
    return comesToValue(b.f, p.px, p.py, -1.0, far, near) && comesToValue(b.f, p.px, p.py, 1.0, far, near);
}

// The ends of the bracket the place was halved down in, and the values at
// its first ends.
struct Bracketed {
    double a, c, fa0, fb0;
};

// A pole or a jump turns the bend too: there the curve does not run on
// through the place. The bend of a difference whose step reaches over a
// pole, a corner or a step changes sign a step away from it, where the
// curve itself is smooth: the curve must also be smooth over the steps
// that told the sign, on both sides (its values left in `grid`), or run on
// through a vertical tangent (`smoothSpan` 0). False where it does not.
// Where the look across the place is smooth only within the bound on the
// values' rounding (the terms of a polynomial written out, forty times its
// value, round beyond the bend of a cubic over a hundredth of a view's
// step from its inflection), the curve runs on through it too, but the
// bend must then be told beyond that bound (*rounding set to it) on both
// sides, wherever it is told.
bool runsOnThrough(const Bend &b, UvoPointOfInterest &p, double &x, double y, const Bracketed &k, double &smoothSpan,
                   SmoothGrid &grid, double *rounding)
{
    const double va = b.f(k.a), vb = b.f(k.c);
    const double size = std::fabs(k.fa0) + std::fabs(k.fb0) + std::fabs(k.fa0 - k.fb0);
    if (!defined(y) || !defined(va) || !defined(vb) || !std::isfinite(x)
        || std::fabs(y) > breaktuning::poleAboveSides * size + 1e-300)
        return false;
    const bool apart = std::fabs(va - vb) > breaktuning::inflectionRounding * size;
    if (apart || !smoothAcross(b.f, x, smoothSpan, &grid)) {
        const double span = smoothSpan, at = x;
        const UvoPointOfInterest kept = p;
        smoothSpan = 0.0;
        if (verticalTangent(b, p, x, k.a, k.c))
            return true;
        if (apart)
            return false;
        const double bound = b.f.fn->evaluateRounded(at).rounding;
        if (!(bound > 0.0) || !normalDigits(y) || !smoothAcross(b.f, at, span, nullptr, bound))
            return false;
        x = at;
        p = kept;
        *rounding = bound;
    }
    return true;
}

// Where the look across the place was smooth only within the bound on the
// values' rounding, the bend is told beyond that bound alone, on steps a
// sixteenth, an eighth and a quarter of a view's step (on the step h it is
// lost there: the terms of -0.5(x-5)^5(x-4) written out round at 1e-10,
// where its bend on h a tenth of a unit from its inflection at 13/3 is
// 4e-10). It must keep its sign out from the place on each side on all
// three: at the first distance where it shows on both sides and at twice
// and four times that distance (within the reach), as the bend of a curve
// does about its inflection; and the curve be smooth across the stretch
// those looks reach over, within that bound. Values whose parts run below
// the smallest normal numbers round beyond the bound (e^(x+1)/e^(x+2) in
// radians left of -708, level at 1/e within it), where the bend beyond the
// bound turns this way and that from look to look.
bool bendTurnsBeyondRounding(const Bend &b, double x, double reach, double rounding)
{
    const double steps[] = {b.step / 16.0, b.step / 8.0, b.step / 4.0};
    auto bendAt = [&](double t, int sign) {
        for (const double d : steps)
            if (b.boundedBend(t, d) != sign)
                return false;
        return true;
    };
    for (double d = b.h; d <= reach; d *= 2.0) {
        const int left = b.boundedBend(x - d, steps[0]), right = b.boundedBend(x + d, steps[0]);
        if (left == 0 || right == 0)
            continue;
        if (left == right)
            return false;
        const double farthest = std::min(4.0 * d, reach);
        for (double e = d; e <= farthest; e *= 2.0)
            if (!bendAt(x - e, left) || !bendAt(x + e, right))
                return false;
        const double span = breaktuning::bendSpanFactor * (farthest + b.step);
        return smoothAcross(b.f, x, span, nullptr, rounding) || smoothOnEachSide(b.f, x, span, rounding);
    }
    return false;
}

// Horizontal where the slope is 0 against how fast it changes a step away
// (x^3 at 0; not a curve whose slope is small everywhere: sin in degrees).
// Where the place was found on the finer step, the curve's features lie
// within a step: a finer step away tells.
bool levelAcross(const Bend &b, double x, bool moved, double *hs)
{
    const double away = moved ? b.h / breaktuning::inflectionFinerParts : b.step;
    *hs = away / breaktuning::levelSlopeParts;
    auto slope = [&](double t) { return (b.f(t + *hs) - b.f(t - *hs)) / (2.0 * *hs); };
    const double s0 = slope(x);
    const double change = std::max(std::fabs(slope(x + away) - s0), std::fabs(slope(x - away) - s0));
    return std::isfinite(s0) && std::fabs(s0) <= breaktuning::levelSlopeShare * change;
}

// Whether a bend was found where the curve is level to the pixel a view's
// step to each side: there the rounding of a level bend of high order hides
// the bend's change of sign over a stretch far wider than the one where
// the values themselves are level, and the search on the finer step ends
// anywhere in it, beside the flat place or inside it ((x-1.25)^7+1 in a
// view 4 wide, a bend found at 1.263, where the curve is level within
// 2e-12; (x+1)^5-0.5 written out in a view 2 wide, at -0.996, and (x+1)^7-3
// written out at -0.9967, inside the stretch where the values are -3
// within their rounding). The level bend a few steps about it, where there
// is one, is the bend's.
bool levelToThePixel(const Bend &b, double x, double y, double pixel)
{
    const double l = b.f(x - b.step), r = b.f(x + b.step);
    return defined(l) && defined(r) && std::fabs(l - y) <= pixel && std::fabs(r - y) <= pixel;
}

// Whether the curve bends the same way a view's step to each side of the
// bend found (told on a few steps, more where the rounding still hides
// it): then the bend is one the rounding made beside a flat extreme, and
// none where that is what lies about it ((x-2)^4 written out). Where it
// bends both ways a flat extreme found about it is another point (a top of
// sin(x) beside its inflection on the axis in a view a thousand high).
bool bendsOneWayBeside(const Bend &b, double x)
{
    for (double wide = breaktuning::flatBendSteps * b.step; wide <= breaktuning::flatBendMostSteps * b.step; wide *= 4.0) {
        auto bendOn = [&](double u) {
            const double a = b.f(u - wide), c = b.f(u + wide), m = b.f(u);
            return signOf(a - 2.0 * m + c, std::fabs(a) + 2.0 * std::fabs(m) + std::fabs(c));
        };
        const int before = bendOn(x - b.step), after = bendOn(x + b.step);
        if (before != 0 && after != 0)
            return before == after;
    }
    return false;
}

// A stretch of the variable; empty unless low < high.
struct Span
{
    double low = 0.0, high = 0.0;
};

// Whether the curve levels off inside the stretch between a and c, as about
// a level bend: the slopes at its ends (on the step d) have one sign, and
// the values rise across it by at most `breaktuning::levelOffRise` of what
// the steeper end's slope would give over its width (x^3 across [-a, b] by
// a third of it at most, x^5 by a fifth), where a curve of even slope rises
// by all of it and one across a step or a pole by more, or has no slope at
// an end. This is the page's y range in no way: a level bend lost in the
// rounding is the same in a view zoomed onto it in y, where its curve
// leaves the level by pixels ((x-0.5)^3-4 in a view 0.02 wide and 2e-5
// high, the bend's change of sign lost over the whole view).
bool levelsOffInside(const ValueAt &f, double a, double c, double d)
{
    const double lo = std::fmin(a, c), hi = std::fmax(a, c);
    if (!(hi > lo))
        return false;
    const double l = (f(lo + d) - f(lo - d)) / (2.0 * d), r = (f(hi + d) - f(hi - d)) / (2.0 * d);
    const double rise = f(hi) - f(lo);
    if (!std::isfinite(l) || !std::isfinite(r) || !defined(rise) || !((l > 0.0 && r > 0.0) || (l < 0.0 && r < 0.0)))
        return false;
    return std::fabs(rise) <= breaktuning::levelOffRise * std::fmax(std::fabs(l), std::fabs(r)) * (hi - lo);
}

// An inflection inside a flat stretch, where the values are level within
// their rounding (a multiple root of odd order written out: (x+2)^3 (x-1)
// as x^4+5x^3+6x^2-4x-8, whose bend the rounding turns anywhere within 2e-5
// of -2), is horizontal, the curve level across it, and its place is the
// number a teacher means in the stretch; also where the search found none
// there, its looks only rounding. The values must leave the level the one
// way at one end and the other way at the other: where they leave it the
// same way it is a flat extreme, where the curve bends one way throughout
// ((x-2)^4 written out), and the bend none (unless `extremeIsNone` is
// false: then the bend is left as it was).
// False where the place is no flat one.
bool settleFlatBend(const UvoFunction5 &fn, const Bend &b, UvoPointOfInterest &p, double from = NAN,
                    const Span &near = Span(), bool extremeIsNone = true)
{
    auto rounded = [&fn](double x) { return fn.evaluateRounded(x); };
    const double at = std::isnan(from) ? p.px : from;
    flatplaces::Place flat;
    // The flat place about the bend found, else where the curve is levelest
    // about it (flatplaces::levelestNear): on the bracket's own step first,
    // then closed in on further, where only a level bend within a view's
    // step of the place the search ended on counts (a flat extreme, or a
    // level bend farther off, is another place than the bend found:
    // 2(x-3.1)^4 (x-2)+1 written out in gradians on +-1500, whose inflection
    // at 2.44 lies a tenth of a pixel from its flat least value at 3.1;
    // x^4-2x^3-1 on +-100, whose inflection at 1 lies 2.5 steps from its
    // level bend at 0).
    auto flatAt = [&](double u) {
        return !std::isnan(u) && flatplaces::flatPlace(b.f, rounded, u, NAN, b.step, &flat);
    };
    if (!flatAt(at)) {
        if (!(near.low < near.high))
            return false;
        double first = NAN;
        const double levelest = flatplaces::levelestNear(b.f, rounded, near.low, near.high, &first);
        if (!flatAt(first)
            && !(levelest != first && flatAt(levelest) && flat.across && std::fabs(flat.x - at) <= b.step))
            return false;
    }
    if (!flat.across) {
        if (!extremeIsNone)
            return false;
        p.type = UvoPoiType::NoneFound;
        return true;
    }
    p.px = flat.x;
    p.py = flat.y;
    p.type = UvoPoiType::HorizontalInflection;
    return true;
}

// An inflection is settled to a label's last decimal, as a turning point
// is: the second difference on the step h leans off the curve's change of
// bend by -f''''h^2 / (12 f'''), told from the third and fourth differences
// on h (0.2(x+4)(x^2-4)(x-2) in a view 225 wide, whose inflection at -2 was
// found 1.8e-6 right of it, labelled (-1.999998, 0.000011)). Where that
// reach holds a place where the label rounds the other way, or a root,
// and the curve
// is smooth over those steps, the change is closed in on again within it
// on steps a sixteenth as long, whose lean is 256 times less (a quarter,
// 16 times less, where the bend on the sixteenth is lost), while the bend
// there is told beyond the bound on the values' rounding at both ends.
void settleOnFinerSteps(const UvoFunction5 &fn, const Bend &b, UvoPointOfInterest &p)
{
    const ValueAt &f = b.f;
    double h = b.h, x = p.px;
    auto sureBend = [&](double t, double d) {
        const UvoEvaluator::Rounded l = fn.evaluateRounded(t - d), m = fn.evaluateRounded(t),
                                    r = fn.evaluateRounded(t + d);
        const double v = l.value - 2.0 * m.value + r.value - b.target * d * d;
        if (!defined(l.value) || !defined(m.value) || !defined(r.value)
            || !(std::fabs(v) > l.rounding + 2.0 * m.rounding + r.rounding))
            return 0;
        return v > 0.0 ? 1 : -1;
    };
    bool moved = false;
    for (int k = 0; k < breaktuning::turnSettleLooks; ++k) {
        const double l2 = f(x - 2.0 * h), l1 = f(x - h), m = f(x), r1 = f(x + h), r2 = f(x + 2.0 * h);
        if (!defined(l2) || !defined(l1) || !defined(m) || !defined(r1) || !defined(r2))
            break;
        const double third = r2 - 2.0 * r1 + 2.0 * l1 - l2, fourth = l2 - 4.0 * l1 + 6.0 * m - 4.0 * r1 + r2;
        const double rounding = breaktuning::turnRounding
                                * (std::fabs(l2) + 4.0 * std::fabs(l1) + 6.0 * std::fabs(m) + 4.0 * std::fabs(r1)
                                   + std::fabs(r2));
        if (!(std::fabs(third) > rounding))
            break;
        const double reach = h * (std::fabs(fourth) + rounding) / (6.0 * std::fabs(third));
        // (The value moves by the slope times that reach: where twice that
        // holds 0, the inflection lies on a root, whose value reads 0 only
        // at its place, and is settled where it would not read 0 on a
        // label: 64 times the reach at the inflection -2 of
        // 2(x+4)(x^2-4)(x-2), found 1.8e-7 off it in a view 1125 wide, its
        // value labelled 0.000011. Those of a wave on its roots read 0.)
        const bool onRoot = std::fabs(m) >= 0.5 * std::pow(10.0, -breaktuning::turnSettleDecimals)
                            && std::fabs(m) <= 2.0 * std::fabs(r1 - l1) / (2.0 * h) * reach;
        if (!(reach < h) || !(straddlesRounding(x, reach) || onRoot))
            break;
        // Only where the curve is smooth over the steps that told the lean:
        // the third difference on half the step is an eighth of it, as
        // the cube of the step is. A step, a jump or a pole within them
        // (gint(x)(1-cos x) in a view 20 000 wide, its jumps a step from
        // its bends) tells no lean.
        const double halfThird = r1 - 2.0 * f(x + h / 2.0) + 2.0 * f(x - h / 2.0) - l1;
        if (!(std::fabs(third - 8.0 * halfThird) <= breaktuning::leanThirdsApart * std::fabs(third)))
            break;
        // A sixteenth of the step, or a quarter where the bend on the
        // sixteenth is lost in the rounding at the bracket's ends (the
        // second look at (x+4)x(x+0.3)(x-4) in a view 600 wide, whose
        // values there are 31.5).
        const double lo0 = x - 2.0 * reach, hi0 = x + 2.0 * reach;
        double lo = lo0, hi = hi0, finer = 0.0;
        int below = 0;
        for (const double parts : {breaktuning::turnSettleParts, breaktuning::bendSettleCoarseParts}) {
            below = sureBend(lo0, h / parts);
            const int above = sureBend(hi0, h / parts);
            if (below != 0 && above != 0 && below != above) {
                finer = h / parts;
                break;
            }
        }
        if (finer == 0.0)
            break;
        for (int n = 0; n < breaktuning::halvingLimit && hi - lo > reach * breaktuning::turnSettleShare; ++n) {
            const double mid = lo + (hi - lo) / 2.0;
            const double v = f(mid - finer) - 2.0 * f(mid) + f(mid + finer) - b.target * finer * finer;
            ((v > 0.0) == (below > 0) ? lo : hi) = mid;
        }
        x = lo + (hi - lo) / 2.0;
        h = finer;
        moved = true;
    }
    if (moved && defined(f(x))) {
        p.px = x;
        p.py = f(x);
    }
}

// Where the bend on the step h is told beyond the values' rounding bound
// alone (before the turn of the bend is looked at), the halving on its
// sign ends anywhere within the stretch where it is lost (3e-4 from the
// inflection of 0.5x^3-4.5x^2+13x-11 written out, in a view a fifth of a
// unit wide), which can reach past the bracket the search closed in on
// (x^5-12.1x^4+55.69x^3-118.995x^2+112.365x-32.67 in a view 0.2 wide,
// ended at 3.2107, two pixels left of its inflection at 3.2116). On
// a longer step the bend stands higher above the rounding by the square of
// the step, and leans off the curve's by the square of the step too (not
// at all on a cubic; by 1e-3 on a view's step on 2(x-2.5)^6(x-4)+0.25
// written out, in a view 16 wide): halved down again on the first of a
// sixteenth, a quarter and the whole of a view's step on which the bend is
// told beyond the rounding, the other way on each side, a step to each
// side of the place it settles on. The bracket halved is the nearest about
// the place found, out to a few view's steps, whose ends tell the bend the
// other way on that step, over which the curve is smooth within the bound
// `rounding` (not across a pole beside it, where the bend turns too). Moves
// x and *y there; false where no such step is found.
bool settleBeyondRounding(const Bend &b, double &x, double *y, double rounding)
{
    const double farthest = breaktuning::flatBendSteps * b.step;
    for (const double s : {b.step / 16.0, b.step / 4.0, b.step}) {
        for (double w = s; w <= farthest; w *= 2.0) {
            const int below = b.boundedBend(x - w, s), above = b.boundedBend(x + w, s);
            if (below == 0 || above == 0 || below == above)
                continue;
            if (w > s && !smoothAcross(b.f, x, w + s, nullptr, rounding))
                break;
            double lo = x - w, hi = x + w;
            halve(lo, hi, [&](double t) {
                return (b.f(t - s) - 2.0 * b.f(t) + b.f(t + s) - b.target * s * s > 0.0) == (below > 0);
            });
            const double settled = lo + (hi - lo) / 2.0, there = b.f(settled);
            if (w > s && (b.boundedBend(settled - s, s) != below || b.boundedBend(settled + s, s) != above))
                break;
            if (!defined(there))
                return false;
            x = settled;
            *y = there;
            return true;
        }
    }
    return false;
}

// An inflection the looks at the place refuse is still the flat one where
// the search ended in a flat stretch (at `from`, the place it ended on,
// where one is given); else none.
void flatOrNone(const UvoFunction5 &fn, const Bend &b, UvoPointOfInterest &p, const Span &near, double from = NAN)
{
    if (!settleFlatBend(fn, b, p, from, near))
        p.type = UvoPoiType::NoneFound;
}

// Where the bend on the step h lies within the values' rounding at every
// look about the candidate, it can still be told beyond that bound on the
// longer steps the samples told it on: the terms of
// 0.5x^5-8.4x^4+53.305x^3-158.859x^2+217.998x-103.544 written out are some
// 5000 beside values near 1, and in a view a fifth of a unit wide its bend
// on h at 32 steps from its inflection at 3.26675 is 1e-12, below their
// rounding. Halved down on those steps and told to turn there as on a
// polynomial written out (the look across the place smooth only within
// that bound); where it is a flat bend, the flat stretch tells first. On
// those steps a hole at 0 lies anywhere within a view's step of the place
// (the inflection of (x^2)/(sin(x)) in degrees, settled 3e-8 off 0).
void flatBeyondRoundingOrNone(const UvoFunction5 &fn, const Bend &b, UvoPointOfInterest &p, const Span &near)
{
    const UvoPointOfInterest candidate = p;
    if (settleFlatBend(fn, b, p, NAN, near))
        return;
    p = candidate;
    double x = p.px, y = b.f(x);
    const double rounding = fn.evaluateRounded(x).rounding;
    if (rounding > 0.0 && normalDigits(y) && settleBeyondRounding(b, x, &y, rounding)
        && bendTurnsBeyondRounding(b, x, breaktuning::reachSteps * b.step, rounding)
        && !holeOrFlatBeside(b, x, y, b.step)) {
        p.px = x;
        p.py = y;
        p.type = UvoPoiType::Inflection;
        return;
    }
    p.type = UvoPoiType::NoneFound;
}

} // namespace

// The change of the bend nearest the candidate at `index`, where the bend
// crosses `target`, or none. The place is halved down on a finer step,
// where the difference's own error leaves the place where it is.
void UvoFunction5::refineInflection(int index, double target, bool fromTurn)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    UvoPointOfInterest &p = pointsOfInterest[index];
    const double x0 = p.px;
    const double from = bracketStart(p);
    p.aux1 = p.aux2 = UvoPoint();
    const double step = featureStep();
    const double h = step / breaktuning::inflectionStepParts;
    const Bend b{ValueAt{this}, target, step, h};
    // The candidate's bracket and a view's step about it: where a level
    // bend the search lost in the rounding lies, where the curve is level
    // to the pixel across the bracket or levels off inside it however high
    // the view (levelsOffInside), the slope turned without a change of
    // sign, or the bend's change of sign between the samples is found on
    // no finer step (`bendLost`: a level bend in a view zoomed onto it,
    // (x+1)^3 written out in a view 0.02 wide and 1e-5 high, where the
    // values across the bracket lie pixels apart); elsewhere (a step of
    // gint, a pole) none is looked for.
    auto near = [&](bool bendLost = false) {
        const bool lost = bendLost || fromTurn || std::fabs(b.f(x0) - b.f(from)) <= valuePixel()
                          || levelsOffInside(b.f, x0, from, h);
        return lost ? Span{std::fmin(x0, from) - step, std::fmax(x0, from) + step} : Span();
    };
    const ValueAt f = b.f;
    double a = x0, c = x0;
    if (!bracketNear(x0, from, step, breaktuning::reachSteps * step, [&](double x) { return b.bend(x, h); }, &a, &c)) {
        flatBeyondRoundingOrNone(*this, b, p, near(true));
        return;
    }
    const double fa0 = f(a), fb0 = f(c);
    halve(a, c, [&](double x) {
        const double l = f(x - h), m = f(x), r = f(x + h);
        return l - 2.0 * m + r - target * h * h > 0.0;
    });
    double x = (a + c) / 2.0;
    double y = f(x);
    // On a curve whose features lie within a step, the place is told on
    // a finer one.
    bool none = false;
    const bool moved = inflectionlean::onFinerStep(
        f, defined, [](double &lo, double &hi, auto side) { halve(lo, hi, side); }, target, h, y, &x, &none);
    if (none) {
        flatOrNone(*this, b, p, near(), x);
        return;
    }
    if (moved)
        y = f(x);
    p.px = x;
    p.py = y;
    p.type = UvoPoiType::Inflection;
    if (holeOrFlatBeside(b, x, y, breaktuning::zeroPlaceShare * h)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    double smoothSpan = 2.0 * h;
    SmoothGrid grid;
    double rounding = 0.0;
    const double reach = breaktuning::reachSteps * step;
    const bool through = runsOnThrough(b, p, x, y, {a, c, fa0, fb0}, smoothSpan, grid, &rounding);
    if (through && rounding > 0.0 && settleBeyondRounding(b, x, &y, rounding)) {
        p.px = x;
        p.py = y;
    }
    if (!through
        || (rounding > 0.0 ? !bendTurnsBeyondRounding(b, x, reach, rounding)
                           : !bendTurnsAt(f, BendBeside{b, x, smoothSpan, grid}, x, h, reach, smoothSpan))) {
        flatOrNone(*this, b, p, near());
        return;
    }
    double hs = 0.0;
    const bool level = levelAcross(b, x, moved, &hs);
    if (level && levelsOffAt(x, hs))
        p.type = UvoPoiType::HorizontalInflection;
    else if (!moved)
        settleOnFinerSteps(*this, b, p);
    // Only a curve level across the place against a view's step can be
    // level within its rounding there; on the finer step a flat stretch's
    // rounding hides that (x^4+5x^3+6x^2-4x-8 at -2).
    // A level bend the rounding hides lies a few steps about the bend found
    // at most, or in the candidate's bracket.
    auto aboutFound = [&]() {
        const double wide = breaktuning::flatBendSteps * step;
        const Span bracket = near();
        return Span{std::fmin(bracket.low, x - wide), std::fmax(bracket.high, x + wide)};
    };
    double stepSlope = 0.0;
    if (level || (moved && levelAcross(b, x, false, &stepSlope)))
        settleFlatBend(*this, b, p, NAN, aboutFound());
    else if (levelToThePixel(b, x, y, valuePixel()))
        settleFlatBend(*this, b, p, NAN, aboutFound(), bendsOneWayBeside(b, x));
}

// Whether the curve levels off toward x, as at a horizontal inflection:
// on some step from h/16 down to 2^-24 of h its slope is a hundredth of
// its slope on h or less, as the slope of x^3 or (x-c)^(5/3) falls toward
// their places however the view is drawn. A slope small against its change
// a step away does not always (a curve whose slope changes slowly: x e^x
// at -2 falls 0.135 a unit on every step, in a view 2000 wide where the
// slope a step on is 80; one that keeps its slope at its inflections:
// 3tan(x/2)-1).
bool UvoFunction5::levelsOffAt(double x, double h)
{
    auto slope = [&](double d) { return (evaluate(x + d, UvoNoValue).y - evaluate(x - d, UvoNoValue).y) / (2.0 * d); };
    const double far = std::fabs(slope(h));
    if (!(far > 0.0))
        return true;
    for (double d = h / breaktuning::levelLookFactor; d >= std::ldexp(h, -breaktuning::levelHalvings) && x + d != x;
         d /= breaktuning::levelLookFactor)
        if (std::fabs(slope(d)) <= breaktuning::levelSlopeShare * far)
            return true;
    return false;
}
