#pragma once
// The searches that refine a candidate point (stage: list the points): the
// bracket of a sign change nearest a candidate, whether a curve is smooth
// across or on each side of a place, whether its bend turns there, the
// extreme within a stretch, whether values come to a value as a power of
// the distance, and the middle of a stretch of zeros.
#include "function/breaktuning.h"
#include "function/pointsearch.h"
#include "function/uvofunction5.h"
#include "function/uvopointofinterest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace pointsearch {

// The value of the function's current code at a place: what every
// refinement reads (each look evaluates again; nothing is kept).
struct ValueAt {
    const UvoFunction5 *fn;
    double operator()(double x) const { return fn->evaluate(x, UvoNoValue).y; }
};

// Whether the place within its reach lies on both sides of where a label
// of up to `breaktuning::turnSettleDecimals` decimals rounds the other way:
// the label's last decimal would be a guess. Turning points and
// inflections are settled further while it does.
inline bool straddlesRounding(double x, double reach)
{
    double scale = 1.0;
    for (int d = 0; d <= breaktuning::turnSettleDecimals; ++d, scale *= 10.0)
        if (std::round((x - reach) * scale) != std::round((x + reach) * scale))
            return true;
    return false;
}

// Two places near x0 of opposite signs (a sign of 0 counts as none), as
// close to x0 as can be found: the candidate, the sample before it (from,
// when it lies left of x0) and places farther out on both sides, doubling
// the distance from step up to reach. The candidate's own stretch is the
// pair where it is shorter than step or ownStretch and its ends differ. Among neighbouring places of
// opposite signs the pair whose farther end is nearest to x0 is taken.
template<typename Sign>
bool bracketNear(double x0, double from, double step, double reach, Sign sign, double *a, double *b,
                 double ownStretch = 0.0)
{
    std::vector<std::pair<double, int>> probes;
    probes.emplace_back(x0, sign(x0));
    if (from < x0) {
        probes.emplace_back(from, sign(from));
        // The candidate's own stretch, nearer than any other place, is the
        // pair wherever its two signs differ: the places farther out need
        // no look.
        const int s0 = probes[0].second, s1 = probes[1].second;
        if (x0 - from < std::max(step, ownStretch) && s0 != 0 && s1 != 0 && s0 != s1) {
            *a = from;
            *b = x0;
            return true;
        }
    }
    for (double d = step; d <= reach; d *= 2.0) {
        probes.emplace_back(x0 - d, sign(x0 - d));
        probes.emplace_back(x0 + d, sign(x0 + d));
    }
    std::sort(probes.begin(), probes.end());
    double best = std::numeric_limits<double>::infinity();
    int last = -1;
    for (int i = 0; i < int(probes.size()); ++i) {
        if (probes[i].second == 0)
            continue;
        if (last >= 0 && probes[last].second != probes[i].second) {
            const double far = std::max(std::fabs(probes[last].first - x0), std::fabs(probes[i].first - x0));
            if (far < best) {
                best = far;
                *a = probes[last].first;
                *b = probes[i].first;
            }
        }
        last = i;
    }
    return std::isfinite(best);
}

// Whether a curve is defined, continuous and twice differentiable all
// across [x - span, x + span]: its largest second difference about the
// places of a grid there shrinks by 64 when the step is an eighth, as f''
// times the step squared does. Across a corner it shrinks by 16 at most,
// as the step does (by less where the corner lies between grid places),
// across a jump or a step not at all, and beside a pole it grows; an
// inflection is none of these. Nor, where a value on the grid has run off
// to a million times the value in the middle, do the coarse ones grow far
// beyond 64 times the fine: a pole just inside an end of the stretch,
// which only the coarse differences reach, makes them so (1/(sin(x)
// sin(2x) ... sin(10x)) in degrees, whose poles lie two degrees apart, on a
// stretch 20 degrees wide: every fine difference about the middle places
// is small). The values on the grid, from x - span to x + span, are left
// in `values` where one is given. A fine difference within the bound on
// the values' own rounding (`rounding`, where the caller knows it: the
// terms of a polynomial written out round at the size of the largest,
// forty times its value) tells no break either: the bend of a cubic over
// a look a unit wide a view's step from its inflection is below it.
using SmoothGrid = std::array<double, breaktuning::smoothGridSteps + 1>;

// The judgement on the values of such a grid, every one defined.
inline bool smoothOnGrid(const SmoothGrid &v, double valuesRounding = 0.0)
{
    constexpr int finest = breaktuning::smoothGridSteps;
    constexpr int coarse = breaktuning::smoothCoarseStride;
    double size = 0.0;
    for (const double u : v)
        size = std::max(size, std::fabs(u));
    // About the places the coarse differences have, both the coarse and
    // the fine: a curvature that grows toward the ends (x^11 at 0) gives
    // both their largest at the same place.
    auto largestSecondDifference = [&](int stride) {
        double m = 0.0;
        for (int i = coarse; i + coarse <= finest; i += stride)
            m = std::max(m, std::fabs(v[i - stride] - 2.0 * v[i] + v[i + stride]));
        return m;
    };
    const double rounding = std::max(breaktuning::smoothRounding * std::numeric_limits<double>::epsilon() * size,
                                     breaktuning::smoothBoundRoundings * valuesRounding);
    const double fine = largestSecondDifference(1), wide = largestSecondDifference(coarse);
    const bool runsOff = size > breaktuning::poleAboveSides * std::fabs(v[finest / 2]);
    return fine <= wide / breaktuning::smoothShrink + rounding
           && !(runsOff && wide > breaktuning::smoothGrowthMost * fine + rounding);
}

template<typename F>
bool smoothAcross(F f, double x, double span, SmoothGrid *values = nullptr, double rounding = 0.0)
{
    constexpr int finest = breaktuning::smoothGridSteps;
    SmoothGrid own;
    SmoothGrid &v = values ? *values : own;
    for (int i = 0; i <= finest; ++i) {
        v[i] = f(x - span + 2.0 * span * i / finest);
        if (!defined(v[i]))
            return false;
    }
    return smoothOnGrid(v, rounding);
}

// Whether a curve runs on through x when looked at from each side apart,
// as it does at a vertical tangent (x^(1/3) at 0) or where its curvature
// grows without bound (x^(5/3) at 0), which the look across x takes for a
// break: on each side the curve is smooth over stretches that halve toward
// x, from span down to a fiftieth of it (a corner, a step or a pole beside
// x lies in one of them), and x is no corner or jump itself: the slopes
// from x to both sides, a hundredth of the span away, agree to a tenth of
// the larger (both growing without bound alike at a vertical tangent), or
// to a tenth of how the slope changes over the span.
template<typename F>
bool smoothOnEachSide(F f, double x, double span, double rounding = 0.0)
{
    const double y = f(x);
    if (!defined(y))
        return false;
    const double near = span / breaktuning::eachSideNearParts;
    const double left = f(x - near), right = f(x + near);
    const double farLeft = f(x - span), farRight = f(x + span);
    if (!defined(left) || !defined(right) || !defined(farLeft) || !defined(farRight))
        return false;
    const double slopeLeft = (y - left) / near, slopeRight = (right - y) / near;
    const double spanLeft = (y - farLeft) / span, spanRight = (farRight - y) / span;
    // Across a pole a span away the curve comes back from the other side:
    // the slope over the span turns against the slope beside x.
    if (spanLeft * slopeLeft < 0.0 || spanRight * slopeRight < 0.0)
        return false;
    const double change = std::max(std::fabs(spanLeft - slopeLeft), std::fabs(spanRight - slopeRight));
    const double apart = std::fabs(slopeRight - slopeLeft);
    if (!std::isfinite(apart)
        || !(apart <= breaktuning::eachSideSlopesShare * std::max(std::fabs(slopeLeft), std::fabs(slopeRight))
              || apart <= breaktuning::eachSideSlopesShare * change))
        return false;
    for (const double side : {-1.0, 1.0})
        for (double r = span / 1.5; r >= span / breaktuning::eachSideInnermost; r /= 2.0)
            if (!smoothAcross(f, x + side * 1.5 * r, 0.75 * r, nullptr, rounding))
                return false;
    return true;
}

// Whether the curve bends one way on one side of x and the other way on
// the other, beyond the rounding of the values (the sign `bend` tells, 0
// where it is lost), looked at from a step h to each side and farther out,
// doubling the distance up to reach: at the first distance where both
// sides show a sign, the signs differ and the curve is smooth across the
// stretch they were told on (or on each side of x, at a vertical tangent).
// On a straight piece of a step function (gint(x+3)*x) the bend is lost in
// the rounding everywhere, and the halving on its sign ends anywhere: the
// first signs that show are those of the steps beside the piece, which the
// look across the stretch meets. Within x +- known the curve has been found
// smooth already: signs told there need no second look.
template<typename F, typename Bend>
bool bendTurnsAt(F f, Bend bend, double x, double h, double reach, double known)
{
    for (double d = h; d <= reach; d *= 2.0) {
        const int left = bend(x - d), right = bend(x + d);
        if (left == 0 || right == 0)
            continue;
        if (left == right)
            return false;
        // The stencils reach h beyond the distance; a break at their outer
        // ends must lie well inside the stretch looked across.
        const double span = breaktuning::bendSpanFactor * (d + h);
        return d + h <= known || smoothAcross(f, x, span) || smoothOnEachSide(f, x, span);
    }
    return false;
}

// The place of the extreme of the values in [a, b] (the largest when
// largest is set), closed in on by thirds down to neighbouring numbers; NaN
// where a place without value is met on the way.
template<typename F>
double extremeWithin(F f, double a, double b, bool largest)
{
    for (int n = 0; n < breaktuning::halvingLimit; ++n) {
        const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
        if (!(m1 > a && m2 < b && m1 < m2))
            break;
        const double v1 = f(m1), v2 = f(m2);
        if (!defined(v1) || !defined(v2))
            return std::numeric_limits<double>::quiet_NaN();
        if ((v1 < v2) == largest)
            a = m1;
        else
            b = m2;
    }
    return a + (b - a) / 2.0;
}

// The values of the last three looks, the last first.
struct LastThree {
    double v[3] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::quiet_NaN()};
    void push(double w)
    {
        v[2] = v[1];
        v[1] = v[0];
        v[0] = w;
    }
    bool again(double w) const { return w == v[0] || w == v[1] || w == v[2]; }
};

// Whether the look t, whose value v lies `apart` from the value, lies
// within twice the spread of the values at the numbers next to it.
template<typename F>
bool withinSpread(F f, double t, double v, double apart)
{
    double low = v, high = v;
    for (int n = 1; n <= breaktuning::spreadDigits; ++n)
        for (const double s : {-1.0, 1.0}) {
            const double u = f(t + s * lastDigits(t, n));
            if (defined(u)) {
                low = std::min(low, u);
                high = std::max(high, u);
            }
            if (apart <= 2.0 * (high - low))
                return true;
        }
    return false;
}

// Whether a fall that stopped at the look d (the k-th, value v) is lost in
// the rounding (see comesToValue): no nearer look moves back off the
// value to where the fall was two looks before, and a look reads a value
// one of the three before it read, or lies within the spread of the values
// next to it.
template<typename F>
bool stopsInRounding(F f, double x, double value, double side, double d, int k, double near, double v, double apart,
                     double first, double earlier, LastThree &last)
{
    const double t = x + side * d;
    bool rounding = last.again(v);
    last.push(v);
    for (d /= breaktuning::comesLookFactor, ++k; k < breaktuning::comesLooks && d >= near;
         ++k, d /= breaktuning::comesLookFactor) {
        const double w = f(x + side * d);
        if (!defined(w) || !(std::fabs(w - value) <= std::min(earlier, first / breaktuning::comesFirstFall)))
            return false;
        rounding = rounding || last.again(w);
        last.push(w);
    }
    if (rounding)
        return true;
    return withinSpread(f, t, v, apart);
}

// Whether the values on one side of x come to `value` as a power of the
// distance does (a root, a corner, a smooth extreme, a vertical tangent),
// looked at from `far` at distances a sixteenth apart down to `near`:
// their distance from the value falls at each look by an eighth at least
// (as the twentieth root of the distance does), until it is lost in the
// rounding of the values. Beside a jump it stays; where x lies next to a
// pole (ln|x| at 0) it falls too slowly, by the same step each time; and
// where the rounding of terms that cancel swings the values ((1-cos x)/x^2
// near 0) it swings.
// The rounding of the values can be far above their own last digits: the
// terms of x^3+7x^2+12x at its minimum -3.5352 are near 44 and their sum
// 0.88, whose values there lie 64 of their last digits apart; arccos of
// cos(x) at pi takes values 1.5e-8 apart, the arccos of neighbouring
// numbers next to -1. A fall that stops after it came down by 64 times
// from the first look is lost in that rounding where the values show it:
// a look reads a value one of the three before it read (a step of the
// rounding), or the values at the numbers next to the look lie half as
// far apart as the look from the value; and no nearer look moves back off
// the value to where the fall was two looks before. Beside a jump the
// distance stays from the first look, or, where the first look lies far
// off a small jump, the values run on toward the jump's end by ever
// smaller changes, each look another value; beside ln|x| the fall stops
// while still near the first; and a swing of the rounding goes back out.
template<typename F>
bool comesToValue(F f, double x, double value, double side, double far, double near)
{
    double previous = std::numeric_limits<double>::infinity();
    double first = previous, earlier = previous;
    LastThree last;
    double d = far;
    for (int k = 0; k < breaktuning::comesLooks && d >= near; ++k, d /= breaktuning::comesLookFactor) {
        const double v = f(x + side * d);
        if (!defined(v))
            return false;
        const double apart = std::fabs(v - value);
        if (apart <= breaktuning::comesRounding * std::numeric_limits<double>::epsilon()
                         * std::max(std::fabs(v), std::fabs(value)))
            return true;
        if (k == 0)
            first = apart;
        if (!(apart <= breaktuning::comesFall * previous)) {
            if (!(apart <= first / breaktuning::comesFirstFall))
                return false;
            return stopsInRounding(f, x, value, side, d, k, near, v, apart, first, earlier, last);
        }
        last.push(v);
        earlier = previous;
        previous = apart;
    }
    return true;
}

// The middle of the numbers about x, within `within` of it, where the
// value is 0 (cos in degrees is 0 a few numbers to each side of 90), or the
// number a teacher means among them: the place of a zero of a
// denominator, where the values beside it tell a hole's value.
template<typename F>
double middleOfZeros(F f, double x, double within)
{
    if (f(x) != 0.0)
        return x;
    auto end = [&](double toward) {
        double in = 0.0, out = within;
        for (int n = 1; n <= breaktuning::zerosDigitsReach; n *= 2) {
            const double d = lastDigits(x, n);
            if (d >= within)
                break;
            if (f(x + toward * d) != 0.0) {
                out = d;
                break;
            }
            in = d;
        }
        std::int64_t i = orderOf(x + toward * in), o = orderOf(x + toward * out);
        while (beyondNeighbours(i, o)) {
            const std::int64_t m = std::midpoint(i, o);
            (f(numberOf(m)) == 0.0 ? i : o) = m;
        }
        return numberOf(i);
    };
    const double low = end(-1.0), high = end(1.0);
    if (low <= 0.0 && high >= 0.0)
        return 0.0;
    const double middle = low + (high - low) / 2.0;
    const double plain = curvebreaks::plainPlaceNear(middle, middle);
    return !std::isnan(plain) && plain >= low && plain <= high && f(plain) == 0.0 ? plain : middle;
}

// The sample before a candidate, which the producer keeps as the second
// point beside the candidate's own sample as the third; the candidate
// itself when there is none.
inline double bracketStart(const UvoPointOfInterest &p)
{
    return p.aux1.x == p.px && p.aux2.x < p.px ? p.aux2.x : p.px;
}

} // namespace pointsearch
