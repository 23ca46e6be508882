#pragma once
// Where a curve crosses a target (0 for an x intercept, a level the view
// asks for) inside a stretch where its values are only rounding: a flat
// root of odd order whose written terms cancel, so that halving the
// crossing ends on a swing of the rounding instead of on the root. It
// serves the third stage of the outline, listing the points: the search
// for intercepts asks it where its halving found such a swing, and it
// reads the root from the values outside the stretch, or tells that the
// place is none (a step or jump across the target, a curve of its own).
// Its numbers are named in breaktuning.h, in the section on the written
// places and the rounding at a crossing.

#include "function/breaktuning.h"
#include "function/curvebreaks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace roundingcrossing {

// The shortest decimal in [low, high], the number a teacher means among
// places that are all as good (NaN where none of up to 17 decimals is).
inline double shortestDecimalIn(double low, double high)
{
    const double middle = low + (high - low) / 2.0;
    double scale = 1.0;
    for (int k = 0; k <= breaktuning::shortDecimalMost; ++k, scale *= 10.0) {
        const double r = std::round(middle * scale) / scale;
        if (r >= low && r <= high)
            return r;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

namespace detail {

// Which side of the target f is on at x: 1 above, -1 below, 0 on it or
// where it has no value.
template<typename F>
int side(F &f, double target, double x)
{
    const double v = f(x);
    return curvebreaks::hasValue(v) ? (v > target ? 1 : v < target ? -1 : 0) : 0;
}

// The farthest place in from the reach (`toward` 1 right of `from`, -1
// left of it) where the side is still the one at the reach, *settled, at
// every look out from it, or NaN where the values do not come down to it.
template<typename F>
double settledEnd(F &f, double target, double from, double toward, double reach, int *settled)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double outer = from + toward * reach;
    *settled = side(f, target, outer);
    if (*settled == 0)
        return nan;
    double held = reach, size = std::fabs(f(outer) - target);
    for (double d = reach / 2.0; d > 0.0 && from + toward * d != from && side(f, target, from + toward * d) == *settled;
         d /= 2.0) {
        // Coming down all the way: a curve that turns back within the
        // reach holds another crossing there.
        const double v = std::fabs(f(from + toward * d) - target);
        if (!(v < size))
            break;
        size = v;
        held = d;
    }
    const double end = from + toward * held;
    return std::fabs(f(end) - target) <= breaktuning::roundingSettledDown * std::fabs(f(outer) - target) ? end : nan;
}

// The place `toward` the side given out from `middle`, within `out`, where
// the values lie v off the target, halved down from `out`.
template<typename F>
double levelAt(F &f, double target, double middle, double out, double v, double toward)
{
    double near = 0.0, far = out;
    for (int n = 0; n < breaktuning::roundingLevelHalvings && middle + toward * near != middle + toward * far; ++n) {
        const double m = near + (far - near) / 2.0;
        (std::fabs(f(middle + toward * m) - target) >= v ? far : near) = m;
    }
    return middle + toward * far;
}

// The root as the middle of the places a value v off the target on
// either side of the stretch [low, high] (whose sides beyond it are
// `before` and `after`), v the smaller of the two at eight times the
// stretch's width out from its middle (within the reach), each halved down
// from there to the middle; a short decimal where one lies that close to
// it. NaN where the values in the stretch are not all rounding.
template<typename F>
double rootFromOutside(F &f, double target, double lower, double upper, double reachBefore, double reachAfter,
                       double low, double high, int before, int after, double atReach)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double middle = low + (high - low) / 2.0;
    // The values all through the stretch are the rounding's: one far off
    // the target in it belongs to a curve of its own there (a sawtooth
    // that comes up to the target and steps away from it on the stretch,
    // x-gint(x/2) about 1/2).
    if (!(std::fabs(f(middle) - target) <= breaktuning::roundingStretchSmall * atReach))
        return nan;
    const double out = std::min({breaktuning::roundingLevelOut * (high - low), middle - (lower - reachBefore),
                                 upper + reachAfter - middle});
    const double v = std::min(std::fabs(f(middle - out) - target), std::fabs(f(middle + out) - target));
    if (!(v > 0.0) || side(f, target, middle - out) != before || side(f, target, middle + out) != after)
        return nan;
    const double left = levelAt(f, target, middle, out, v, -1.0),
                 root = left + (levelAt(f, target, middle, out, v, 1.0) - left) / 2.0;
    if (!(root >= low && root <= high))
        return nan;
    const double plain = shortestDecimalIn(root - (high - low) / breaktuning::roundingDecimalInStretch,
                                           root + (high - low) / breaktuning::roundingDecimalInStretch);
    return std::isnan(plain) ? root : plain;
}

} // namespace detail

// A crossing of the target by a flat root of odd order (a polynomial
// written out whose terms cancel about the root, (x+1)^3 (x-1) near -1):
// over a stretch about the root the values are only their rounding, at or
// about the target at random, so halving the crossing ends on a swing of
// that rounding ([lower, upper], whose sides beyond it tell nothing). The
// sides settle beyond the stretch: looked at from `reachBefore` left of it
// and `reachAfter` right of it (no farther than the crossing's bracket) at
// halving distances, each out to where the side holds at every look
// beyond it and the values come down at each. They must differ, and the
// values must come down toward the stretch: to a small fraction of their
// size at the reach on the stretch, and to half of it where the sides
// settle. A step over a stretch of the target (gint(x) over [0, 1) in a
// wide view) keeps its size, and beside a jump across the target one side
// does. Which of the swinging places is the root the rounding does not
// tell, but the values outside do: they leave the target alike on both
// sides of it, so the root is the middle of the places on either side
// where they lie a value v off it, v well above the rounding, which must
// lie in the stretch. Where a short decimal lies that close to it, that
// one. NaN where there is none.
template<typename F>
double acrossRounding(F f, double target, double lower, double upper, double reachBefore, double reachAfter)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (!(reachBefore > 0.0) || !(reachAfter > 0.0))
        return nan;
    // First, cheaply: the values at the stretch are far smaller than those
    // at the reach (beside a jump one of them is not).
    const double atReach = std::min(std::fabs(f(lower - reachBefore) - target), std::fabs(f(upper + reachAfter) - target));
    if (!(std::max(std::fabs(f(lower) - target), std::fabs(f(upper) - target))
          <= breaktuning::roundingStretchSmall * atReach))
        return nan;
    int before = 0, after = 0;
    const double low = detail::settledEnd(f, target, lower, -1.0, reachBefore, &before);
    const double high = detail::settledEnd(f, target, upper, 1.0, reachAfter, &after);
    // A stretch of rounding is narrow against the reach (the values settle
    // far out where the curve only comes down toward some other place).
    if (std::isnan(low) || std::isnan(high) || before == after
        || !(high - low <= std::min(reachBefore, reachAfter) / breaktuning::roundingStretchInReach))
        return nan;
    return detail::rootFromOutside(f, target, lower, upper, reachBefore, reachAfter, low, high, before, after, atReach);
}

} // namespace roundingcrossing
