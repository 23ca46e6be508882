// Points of interest of a function: candidates from the samples (sign
// changes of the value, the slope and the slope's change, undefined
// stretches, the behaviour far out), numeric refinement of each candidate,
// discontinuities from the denominator, and the final conversion of the
// points of x-of-y and polar functions with their screen positions.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/breakplaces.h"
#include "function/curvebreaks.h"
#include "function/inflectionlean.h"
#include "function/overflowsides.h"
#include "function/planemapping.h"
#include "function/roundingcrossing.h"
#include "function/uvoconstantset.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// How far from its candidate, in steps of the view, a point is looked for
// when the candidate's own samples do not hold it.
constexpr double reachSteps = 32.0;

bool defined(double v)
{
    return v != UvoNoValue && v != UvoFailedStep && std::isfinite(v);
}

// Halves [a, b], whose ends lie on the two sides of a test, until they
// are neighbouring numbers (or the halvings run out); a and b keep their
// sides.
template<typename Side>
void halve(double &a, double &b, Side side)
{
    const bool sideOfA = side(a);
    for (int n = 0; n < 200; ++n) {
        const double m = a + (b - a) / 2.0;
        if (m == a || m == b || !std::isfinite(m))
            break;
        if (side(m) == sideOfA)
            a = m;
        else
            b = m;
    }
}

// The sign of a difference of values, 0 where it is lost in the rounding
// of values of the given size or a value is missing.
int signOf(double difference, double size)
{
    if (!std::isfinite(difference) || std::fabs(difference) <= 1e-11 * size)
        return 0;
    return difference > 0.0 ? 1 : -1;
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
// inflection is none of these. The values on the grid, from x - span to
// x + span, are left in `values` where one is given.
constexpr int smoothGridSteps = 64;
using SmoothGrid = std::array<double, smoothGridSteps + 1>;

template<typename F>
bool smoothAcross(F f, double x, double span, SmoothGrid *values = nullptr)
{
    constexpr int finest = smoothGridSteps;
    constexpr int coarse = 8;
    SmoothGrid own;
    SmoothGrid &v = values ? *values : own;
    double size = 0.0;
    for (int i = 0; i <= finest; ++i) {
        v[i] = f(x - span + 2.0 * span * i / finest);
        if (!defined(v[i]))
            return false;
        size = std::max(size, std::fabs(v[i]));
    }
    // About the places the coarse differences have, both the coarse and
    // the fine: a curvature that grows toward the ends (x^11 at 0) gives
    // both their largest at the same place.
    auto largestSecondDifference = [&](int stride) {
        double m = 0.0;
        for (int i = coarse; i + coarse <= finest; i += stride)
            m = std::max(m, std::fabs(v[i - stride] - 2.0 * v[i] + v[i + stride]));
        return m;
    };
    const double rounding = 64.0 * std::numeric_limits<double>::epsilon() * size;
    return largestSecondDifference(1) <= largestSecondDifference(coarse) / 25.0 + rounding;
}

// Whether the value comes down to 0 at the end of a curve's values: looked
// at from a tenth of the width to a ten millionth of it, toward the end on
// the side that has values, its size falls steadily, by at least a tenth
// at each tenfold step (sqrt by two thirds), so that its limit is 0; one
// that ends at another value (sqrt(x - 2) + 5) falls by less and less, one
// that grows without bound (ln x) rises.
template<typename F>
bool reachesZeroAt(F f, double end, double side, double width)
{
    const double atEnd = f(end);
    if (!defined(atEnd) || !(width > 0.0) || !std::isfinite(width))
        return false;
    double previous = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= 7; ++k) {
        const double v = std::fabs(f(end + side * width * std::pow(10.0, -k)));
        if (!defined(v) || !(v <= 0.9 * previous))
            return false;
        previous = v;
    }
    return std::fabs(atEnd) <= previous;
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
bool smoothOnEachSide(F f, double x, double span)
{
    const double y = f(x);
    if (!defined(y))
        return false;
    const double near = span / 100.0;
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
        || !(apart <= 0.1 * std::max(std::fabs(slopeLeft), std::fabs(slopeRight)) || apart <= 0.1 * change))
        return false;
    for (const double side : {-1.0, 1.0})
        for (double r = span / 1.5; r >= span / 50.0; r /= 2.0)
            if (!smoothAcross(f, x + side * 1.5 * r, 0.75 * r))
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
        const double span = 1.5 * (d + h);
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
    for (int n = 0; n < 200; ++n) {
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

// The order of doubles as integers: neighbouring numbers are neighbouring
// integers, so that halving in it ends on neighbours in 64 steps wherever
// the numbers lie (near 0 halving the numbers themselves takes a thousand).
std::int64_t orderOf(double v)
{
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

double numberOf(std::int64_t k)
{
    return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k : k);
}

// Whether two places in that order lie further apart than neighbours. Their
// distance is taken without a sign: places on both sides of 0 far out lie
// beyond the largest integer apart (-8000 and 12000 are 9.3e18 numbers
// apart), where their difference as integers would overflow.
bool beyondNeighbours(std::int64_t i, std::int64_t o)
{
    return (i < o ? std::uint64_t(o) - std::uint64_t(i) : std::uint64_t(i) - std::uint64_t(o)) > 1;
}

// Halves [a, b] as halve() does, and where its halvings run out before
// the ends are neighbouring numbers (a crossing at 0, which halving the
// numbers themselves comes to within 1e-63 of), on in the order of the
// numbers: x^2/x crosses 0 at 0, where it has no value.
template<typename Side>
void halveToNeighbours(double &a, double &b, Side side)
{
    halve(a, b, side);
    const bool sideOfA = side(a);
    std::int64_t i = orderOf(a), o = orderOf(b);
    while (beyondNeighbours(i, o)) {
        const std::int64_t m = std::midpoint(i, o);
        (side(numberOf(m)) == sideOfA ? i : o) = m;
    }
    a = numberOf(i);
    b = numberOf(o);
}

// Halves between a place with a value and one without down to
// neighbouring numbers: inside ends on the last place with a value.
template<typename F>
void closeInOnEnd(F f, double &inside, double &outside)
{
    std::int64_t in = orderOf(inside), out = orderOf(outside);
    while (beyondNeighbours(in, out)) {
        const std::int64_t m = std::midpoint(in, out);
        if (defined(f(numberOf(m))))
            in = m;
        else
            out = m;
    }
    inside = numberOf(in);
    outside = numberOf(out);
}

// The place where a curve's values end, between the neighbouring numbers
// inside (with a value) and outside (without), when the function has a
// value there; NaN where it has none. The end is the number a teacher
// means there, where one can be typed (sqrt(x - 0.3) ends at 0.3, x ln x at
// 0, where ln has no value); else, where the end falls between two numbers
// (sqrt(2 - x^2) at sqrt 2), the last number with a value. Rounding alone
// can leave the typed place without value (0.01 - x^2 is a hair below 0 at
// 0.1): there the curve comes down to its end as a root does, steeply, so
// that halving the distance keeps more than 0.6 of the value (a square
// root keeps 0.71), where one that only tends to 0 at a place without
// value keeps half of it or less (x ln x at 0, e^(1/(x-1)) at 1).
template<typename F>
double valuedEnd(F f, double inside, double outside)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double plain = curvebreaks::plainPlaceNear(std::min(inside, outside), std::max(inside, outside));
    if (std::isnan(plain) || defined(f(plain)))
        return std::isnan(plain) ? inside : plain;
    // A place held exactly (0, 2.5: few binary digits after the point) has
    // no rounding to leave it without value: the function has none there
    // (sqrt(x) ln(x) and sqrt(x)/ln(x) at 0, which they only tend to).
    if (plain == std::ldexp(std::nearbyint(std::ldexp(plain, 24)), -24))
        return nan;
    const double side = inside < outside ? -1.0 : 1.0;
    const double d = std::ldexp(curvebreaks::closestLook(plain), 20);
    const double far = std::fabs(f(plain + side * d)), near = std::fabs(f(plain + side * d / 2.0));
    if (!defined(far) || !defined(near) || !(far > 0.0) || !(near > 0.6 * far))
        return nan;
    return inside;
}

// The width of n of the place's own last digits: the distance over which
// the rounding of a place moves it. At 0, which is exact, the smallest
// numbers.
double lastDigits(double place, int n)
{
    const double a = std::fabs(place);
    return n * (std::nextafter(a, std::numeric_limits<double>::infinity()) - a);
}

// The number without value a few last digits from a pole's place, where
// the search for the largest value beside it ends ((gint(x))/(abs(x-1)) at
// the number two after 1, where it is 2e15 and 1 has none; (x-2.5)^(-1/3)
// ten before 2.5, where the values stay in a view 128 000 high): the
// pole's own place, whose lack of value tells a side that settles there
// from a value, and from which each side is drawn to the edge.
template<typename F>
double placeWithoutValue(F f, double place)
{
    if (!defined(f(place)))
        return place;
    for (int k = 1; k <= 16; ++k)
        for (const double side : {-1.0, 1.0}) {
            const double t = place + side * lastDigits(place, k);
            if (!defined(f(t)))
                return t;
        }
    return place;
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
    constexpr int looks = 12;
    double previous = std::numeric_limits<double>::infinity();
    double first = previous, earlier = previous;
    // The values of the last three looks, the last first.
    double last[3] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::quiet_NaN()};
    auto push = [&](double w) {
        last[2] = last[1];
        last[1] = last[0];
        last[0] = w;
    };
    auto again = [&](double w) { return w == last[0] || w == last[1] || w == last[2]; };
    double d = far;
    for (int k = 0; k < looks && d >= near; ++k, d /= 16.0) {
        const double v = f(x + side * d);
        if (!defined(v))
            return false;
        const double apart = std::fabs(v - value);
        if (apart <= 16.0 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(v), std::fabs(value)))
            return true;
        if (k == 0)
            first = apart;
        if (!(apart <= 0.875 * previous)) {
            if (!(apart <= first / 64.0))
                return false;
            // A value read again among the last three looks, or a look
            // within twice the spread of the values at the numbers next to it.
            const double t = x + side * d;
            bool rounding = again(v);
            push(v);
            for (d /= 16.0, ++k; k < looks && d >= near; ++k, d /= 16.0) {
                const double w = f(x + side * d);
                if (!defined(w) || !(std::fabs(w - value) <= std::min(earlier, first / 64.0)))
                    return false;
                rounding = rounding || again(w);
                push(w);
            }
            if (rounding)
                return true;
            double low = v, high = v;
            for (int n = 1; n <= 4; ++n)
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
        push(v);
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
        for (int n = 1; n <= 4096; n *= 2) {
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

// Whether a value that moves one way toward the place at every halving of
// the distance (as curvebreaks::runsOffToward tells) only comes down to a
// limit there: its size shrinks from `width` away to the place's last
// digits, and its steps shrink too, to less than half. 1/ln(x) at 0 and
// (x-c)^(1/7) at c do so; ln(x) + 100, which also comes nearer 0 at first,
// keeps its step, and 1/x grows. It does so as well a million looks from
// the place, where the terms that rule far out have gone: ln(x)*(x^2-1)
// shrinks from 50 to 1 as x^2 does, then turns and grows as -ln(x).
template<typename F>
bool comesDownToALimit(F f, double place, double side, double width)
{
    const double closest = curvebreaks::closestLook(place);
    const double near = f(place + side * closest), nearDouble = f(place + side * 2.0 * closest);
    auto shrinksFrom = [&](double d) {
        const double far = f(place + side * d), farHalf = f(place + side * d / 2.0);
        return defined(far) && defined(farHalf)
               && std::fabs(near) < std::fabs(far) && std::fabs(near - nearDouble) < 0.5 * std::fabs(farHalf - far);
    };
    if (!defined(near) || !defined(nearDouble))
        return false;
    // From a 64th of the width too, past a root of another factor a width
    // away ((0.25-x)/ln(x), typed abs(x-0.25)/ln(x), looked at from 0.25).
    return (shrinksFrom(width) || shrinksFrom(width / 64.0)) && shrinksFrom(std::min(width, std::ldexp(closest, 20)));
}

// Whether the value at the place is 0 only because the values ran below the
// smallest numbers on the way there from the side: they are 0 in double
// over a stretch beside it, and the first value beyond that stretch is that
// small. e^(1/x) does so from about -0.00134 up to 0, where it only tends
// to 0; a power of the distance is 0 in double only within 1e-8 of its
// root (x^40), which the stretch must pass.
template<typename F>
bool zeroByUnderflow(F f, double place, double side, double step)
{
    if (f(place) != 0.0)
        return false;
    double zero = place, nonzero = place;
    for (int k = 0; k < 80 && f(nonzero) == 0.0; ++k) {
        zero = nonzero;
        nonzero = place + side * std::ldexp(step, k - 40);
    }
    halve(zero, nonzero, [&](double x) { return f(x) == 0.0; });
    const double beyond = f(nonzero);
    return defined(beyond) && std::fabs(beyond) < 1e-250
           && std::fabs(zero - place) > 1e-6 * std::max(1.0, std::fabs(place));
}

// The value the curve settles on toward a pole from one side, as
// curvebreaks::settlesOn tells, also where the rounding takes the value away
// on both sides of the pole (1 - cos x is 0 in double within 6e-7 of 0 in
// degrees): a side that settles does so up to the far end of that narrow
// stretch without value, a 256th of `width` at most, and is looked at from
// there (gint(x)/(1-cos(x)) right of 0). An end too large for a number is
// no settled value (e^(1/x) has none from 0 to about 0.0014).
template<typename F>
double settlesAcrossRounding(F f, double place, double side, double width)
{
    double from = place;
    const double near = 4.0 * curvebreaks::closestLook(place);
    if (!defined(f(place + side * near)))
        for (double d = 2.0 * near; d <= width / 256.0; d *= 2.0)
            if (defined(f(place + side * d))) {
                const double end = curvebreaks::lastValued(place + side * d, place + side * d / 2.0, f);
                if (curvebreaks::pastLargest(f(end)))
                    return std::numeric_limits<double>::quiet_NaN();
                from = end;
                break;
            }
    return curvebreaks::settlesOn(f, from, side, width);
}

// Where the values just beside the place on both sides pass the
// largest number, and a value of an ordinary size lies between them,
// the function does not run off toward the place: it comes down from
// past the largest number to that value and goes back up, as a part of
// it left the doubles ((sin(100x))/(e^x) in degrees is 0 at -738 and
// past the largest number a few last digits either side, where e^x is
// below 1e-320). The ordinary value is looked for at the place and,
// where the two sides pass it with opposite signs, by halving on the
// sign down to neighbouring numbers.
bool fallsFromPastLargest(const UvoFunction5 &fn, double place)
{
    if (!fn.currentCode)
        return false;
    constexpr int ordinary = 2;
    // The sign of a value past the largest number, ordinary for a value
    // of an ordinary size, 0 where there is none.
    auto sizeSign = [&](double x) {
        const double v = fn.evaluate(x, UvoNoValue).y;
        if (defined(v))
            return curvebreaks::pastLargest(v) ? (v > 0.0 ? 1 : -1) : ordinary;
        return overflowsides::signAt(*fn.currentCode, x, fn.options.constants, fn.angleUnitsPerRadian());
    };
    const double near = 4.0 * curvebreaks::closestLook(place);
    double low = place - near, high = place + near;
    const int lowSign = sizeSign(low);
    if (lowSign == 0 || lowSign == ordinary)
        return false;
    const int highSign = sizeSign(high);
    if (highSign == 0 || highSign == ordinary)
        return false;
    if (sizeSign(place) == ordinary)
        return true;
    if (lowSign == highSign)
        return false;
    for (int k = 0; k < 200; ++k) {
        const double m = low + (high - low) / 2.0;
        if (m == low || m == high)
            break;
        const int sign = sizeSign(m);
        if (sign == ordinary)
            return true;
        if (sign == lowSign)
            low = m;
        else if (sign == highSign)
            high = m;
        else
            break;
    }
    return false;
}

// The sample before a candidate, which the producer keeps as the second
// point beside the candidate's own sample as the third; the candidate
// itself when there is none.
double bracketStart(const UvoPointOfInterest &p)
{
    return p.aux1.x == p.px && p.aux2.x < p.px ? p.aux2.x : p.px;
}

} // namespace

double UvoFunction5::featureStep() const
{
    // The samples run over the view along the variable the function is
    // of: x, y for an x-of-y curve, the angle or the parameter.
    if (currentSamples && currentSamples->samples.size() >= 2) {
        const QVector<UvoCurveSample> &s = currentSamples->samples;
        const double w = std::fabs(s.last().point.x - s.first().point.x);
        if (w > 0.0 && std::isfinite(w))
            return w / 400.0;
    }
    if (plane) {
        const UvoAxisView xv = plane->xAxisView();
        const double w = std::fabs(xv.maximum - xv.minimum);
        if (w > 0.0 && std::isfinite(w))
            return w / 400.0;
    }
    return sampleStep > 0.0 && std::isfinite(sampleStep) ? sampleStep : 1e-3;
}

// ---------------------------------------------------------------------------
// The list

int UvoFunction5::addPointOfInterest(double x, double y, int type, bool fixed)
{
    if (pointsOfInterest.size() >= UvoPointOfInterest::maximumPerFunction)
        return -1;
    UvoPointOfInterest p;
    p.setPosition(x, y);
    p.type = type;
    p.fixed = fixed;
    p.id = qint16(pointsOfInterest.size());
    pointsOfInterest.append(p);
    return int(pointsOfInterest.size()) - 1;
}

bool UvoFunction5::farFromVerticalAsymptotes(double x, double d) const
{
    for (const UvoPointOfInterest &p : pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote && std::fabs(x - p.px) <= d)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Drivers

void UvoFunction5::findAllPointsOfInterest()
{
    forEachSection(&UvoFunction5::findPointsOfInterest);
}

void UvoFunction5::findPointsOfInterest()
{
    if (!compiled)
        return;
    const int first = int(pointsOfInterest.size());
    switch (kind()) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
    case UvoFunctionKind::Parametric:
        findCurvePointsOfInterest();
        break;
    case UvoFunctionKind::Points:
    case UvoFunctionKind::PolarPoints:
    case UvoFunctionKind::Complex:
    case UvoFunctionKind::ComplexPolar:
        addSamplePoints();
        break;
    case UvoFunctionKind::SlopeField:
        addSlopePoints();
        break;
    default:
        break;
    }
    // In a view dense with poles (the sampling placed them, one a pair of
    // samples), a root, a turning point or an inflection within two pixel
    // columns of a pole is none a page can show apart from the poles
    // around it: its candidate is not refined (the sum of 1/sin(kx) up to
    // k = 50 on +-10 has 9 poles in each column and hundreds of such
    // candidates).
    double columnWidth = 0.0;
    if (!placedPoles.isEmpty() && plane && kind() == UvoFunctionKind::Explicit) {
        const UvoAxisView across = plane->xAxisView();
        const double columns = std::fabs(plane->worldToScreen(UvoPoint(across.maximum, 0.0)).x
                                         - plane->worldToScreen(UvoPoint(across.minimum, 0.0)).x);
        if (columns > 0.0)
            columnWidth = (across.maximum - across.minimum) / columns;
        if (!std::is_sorted(placedPoles.cbegin(), placedPoles.cend()))
            std::sort(placedPoles.begin(), placedPoles.end());
    }
    auto amongPoles = [&](const UvoPointOfInterest &p) {
        if (!(columnWidth > 0.0))
            return false;
        const double lo = std::min(p.aux1.x, p.aux2.x) - 2.0 * columnWidth;
        const double hi = std::max(p.aux1.x, p.aux2.x) + 2.0 * columnWidth;
        const auto at = std::lower_bound(placedPoles.cbegin(), placedPoles.cend(), lo);
        return at != placedPoles.cend() && *at <= hi;
    };
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        if ((pointsOfInterest[i].type == UvoPoiType::HorizontalPoint || pointsOfInterest[i].type == UvoPoiType::Inflection
             || pointsOfInterest[i].type == UvoPoiType::XIntercept)
            && amongPoles(pointsOfInterest[i])) {
            pointsOfInterest[i].type = UvoPoiType::NoneFound;
            continue;
        }
        switch (pointsOfInterest[i].type) {
        case UvoPoiType::XIntercept: refineIntercept(i, 0.0); break;
        case UvoPoiType::HorizontalPoint: refineTurningPoint(i, 0.0); break;
        case UvoPoiType::Inflection: refineInflection(i, 0.0); break;
        case UvoPoiType::VerticalAsymptote: {
            refineAsymptote(i);
            // A steep gap where the curve stops at a finite value (the
            // end of sqrt(x^3-x)) or swings fast but stays bounded
            // (x*sin(1/x)) is no asymptote.
            if (!pointsOfInterest[i].fixed && !isPoleAt(pointsOfInterest[i]))
                pointsOfInterest[i].type = UvoPoiType::NoneFound;
            // Nor is a place where the value comes down from past the
            // largest number to an ordinary one.
            if (!pointsOfInterest[i].fixed && pointsOfInterest[i].type == UvoPoiType::VerticalAsymptote
                && fallsFromPastLargest(*this, pointsOfInterest[i].px))
                pointsOfInterest[i].type = UvoPoiType::NoneFound;
            // A steep gap around a pole placed already is that pole
            // (e^(-1/(x-c)) has no value just left of c as well).
            if (!pointsOfInterest[i].fixed)
                for (const UvoPointOfInterest &other : std::as_const(pointsOfInterest))
                    if (other.type == UvoPoiType::VerticalAsymptote && other.fixed
                        && other.px >= std::min(pointsOfInterest[i].aux1.x, pointsOfInterest[i].aux2.x)
                        && other.px <= std::max(pointsOfInterest[i].aux1.x, pointsOfInterest[i].aux2.x))
                        pointsOfInterest[i].type = UvoPoiType::NoneFound;
            // Two candidates of one stretch can refine to the same pole.
            // Two poles placed each on its own are two where the values run
            // off toward each from the stretch between them
            // (1/(x-0.5)+1/(x-0.501) in a view 560 wide, a thousandth of a
            // sample step apart).
            auto twoPoles = [this](const UvoPointOfInterest &p, const UvoPointOfInterest &q) {
                const double lo = std::min(p.px, q.px), hi = std::max(p.px, q.px), half = (hi - lo) / 2.0;
                if (!p.fixed || !q.fixed || !(half > lastDigits(hi, 4096)))
                    return false;
                auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
                return curvebreaks::runsOffToward(f, lo, 1.0, half) && curvebreaks::runsOffToward(f, hi, -1.0, half);
            };
            for (int j = first; j < i && pointsOfInterest[i].type == UvoPoiType::VerticalAsymptote; ++j) {
                const UvoPointOfInterest &other = pointsOfInterest[j];
                if (other.type == UvoPoiType::VerticalAsymptote
                    && std::fabs(other.px - pointsOfInterest[i].px) <= 1e-3 * std::max(sampleStep, 1e-9)
                    && !twoPoles(other, pointsOfInterest[i]))
                    pointsOfInterest[i].type = UvoPoiType::NoneFound;
            }
            break;
        }
        default: break;
        }
    }
    // An inflection found from the search for turning points and from the
    // search for inflections stands in the list once, horizontal where
    // either found it so (3tan(x/2)-1 in degrees, 128 000 wide, has a
    // candidate of each kind at each inflection).
    {
        QVector<int> bends;
        for (int i = first; i < int(pointsOfInterest.size()); ++i)
            if (pointsOfInterest[i].type == UvoPoiType::Inflection
                || pointsOfInterest[i].type == UvoPoiType::HorizontalInflection)
                bends.append(i);
        // Mostly in order already: the candidates were taken along the
        // samples.
        auto before = [this](int a, int b) { return pointsOfInterest[a].px < pointsOfInterest[b].px; };
        if (!std::is_sorted(bends.cbegin(), bends.cend(), before))
            std::sort(bends.begin(), bends.end(), before);
        const double close = 1e-3 * featureStep();
        int kept = -1;
        for (const int i : std::as_const(bends)) {
            UvoPointOfInterest &p = pointsOfInterest[i];
            if (kept >= 0 && p.px - pointsOfInterest[kept].px <= close) {
                if (p.type == UvoPoiType::HorizontalInflection)
                    pointsOfInterest[kept].type = UvoPoiType::HorizontalInflection;
                p.type = UvoPoiType::NoneFound;
                continue;
            }
            kept = i;
        }
    }
    // Nor is a value of 0 that the values reach only by running below the
    // smallest numbers (gint(x) e^(1/x) rises toward 0 left of 0 without
    // reaching it, and is 0 in double from about -0.00134 on).
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
            continue;
        auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
        // Or on the edge where they do: beside it on one side they are
        // still below the smallest normal numbers, not yet 0
        // (e^(1/x)*gint(x) is 0 from -0.0013420419 on, and -5e-324 a few
        // last digits before).
        auto tinyBeside = [&](double side) {
            const double v = f(p.px + side * lastDigits(p.px, 16));
            return defined(v) && v != 0.0 && std::fabs(v) < 1e-250;
        };
        if (zeroByUnderflow(f, p.px, -1.0, featureStep()) || zeroByUnderflow(f, p.px, 1.0, featureStep())
            || (p.py == 0.0 && (tinyBeside(-1.0) || tinyBeside(1.0))))
            p.type = UvoPoiType::NoneFound;
    }
    // A hole is no turning point: the function has no value at the place
    // it turns (sin(x)/x at 0), though the search ends a few last digits
    // beside it, on a value equal to the hole's to the digits a label
    // shows. Nor is it an inflection, where the curve bends the other way
    // beyond it (x^2/sin(x) at 0, where the halving ends at 1e-12).
    // So too within the search's last digits of 0 where the function has
    // no value at 0, whatever value the hole's is drawn out to from afar
    // ((1-cos x)/|x| at 6e-40), and where the list lacks the hole
    // (x^2/(1-cos x) in radians sampled 4 apart, where the samples do not
    // show the divisor touch 0).
    QVector<UvoPoint> holes;
    const double reach = featureStep();
    for (const UvoPointOfInterest &q : std::as_const(pointsOfInterest))
        if (q.type == UvoPoiType::PointDiscontinuity)
            holes.append(q.position());
    const double nearZero = std::ldexp(reach, -20);
    bool noValueAtZero = false, zeroLooked = false;
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum
            && p.type != UvoPoiType::Inflection && p.type != UvoPoiType::HorizontalInflection)
            continue;
        for (const UvoPoint &hole : std::as_const(holes))
            if (std::fabs(hole.x - p.px) <= reach
                && std::fabs(hole.y - p.py) <= 1e-6 * std::max(1.0, std::fabs(p.py)))
                p.type = UvoPoiType::NoneFound;
        if (p.type != UvoPoiType::NoneFound && p.px != 0.0 && std::fabs(p.px) <= nearZero) {
            if (!zeroLooked)
                noValueAtZero = !defined(evaluate(0.0, UvoNoValue).y);
            zeroLooked = true;
            if (noValueAtZero)
                p.type = UvoPoiType::NoneFound;
        }
    }
    // Nor is a hole on the axis a root, though the values cross 0 through
    // it ((x^2)/x at 0, where they are 0 down to 1.6e-162 from it, as x^2
    // runs below the smallest numbers): a root found that close to a hole
    // whose value is 0 against the values beside it is the hole's.
    for (int i = first; i < int(pointsOfInterest.size()) && !holes.isEmpty(); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::XIntercept)
            continue;
        auto size = [this](double x) {
            const double v = evaluate(x, UvoNoValue).y;
            return defined(v) ? std::fabs(v) : 0.0;
        };
        for (const UvoPoint &hole : std::as_const(holes))
            if (std::fabs(hole.x - p.px) <= std::ldexp(reach, -20) && !defined(evaluate(hole.x, UvoNoValue).y)
                && std::fabs(hole.y) <= 1e-6 * (size(hole.x - reach / 1000.0) + size(hole.x + reach / 1000.0)))
                p.type = UvoPoiType::NoneFound;
    }
    // A turning point on the axis is a root where the curve touches the
    // axis without crossing it: the least of |f| is 0 to within the
    // rounding of the values beside it.
    const int refined = int(pointsOfInterest.size());
    const double step = featureStep();
    for (int i = first; i < refined; ++i) {
        const UvoPointOfInterest p = pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
            continue;
        auto size = [this](double x) { return std::fabs(evaluate(x, UvoNoValue).y); };
        // Only values count beside it: a place without value (sqrt(9 - x^2)
        // a step from its top in a wide view) tells nothing of the size.
        auto valueSize = [this](double x) {
            const double v = evaluate(x, UvoNoValue).y;
            return defined(v) ? std::fabs(v) : 0.0;
        };
        // Both sides rise above it, each by itself: one side alone grown
        // past every ordinary size (e^(x-7.3)+abs(x+2.5) is 1e213 a step
        // right of its least, 5.5e-5 at -2.5, in a view 200000 wide) says
        // nothing of the rounding at the place. A side without value
        // leaves the other.
        auto least = [](double l, double r) { return l == 0.0 ? r : r == 0.0 ? l : std::min(l, r); };
        const double beside = least(valueSize(p.px - step), valueSize(p.px + step));
        double root = p.px;
        double value = p.py;
        if (!(std::fabs(value) <= 1e-10 * beside) && std::fabs(value) <= 1e-6 * beside) {
            // At a corner on the axis (|x^2 - 4| at 2) |f| falls linearly to
            // its least, which the search on the slope's sign ends near but
            // not on: a search for the least of |f| beside it ends there.
            double a = p.px - step / 1000.0, b = p.px + step / 1000.0;
            for (int n = 0; n < 200; ++n) {
                const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
                if (!(m1 > a && m2 < b && m1 < m2))
                    break;
                if (size(m1) < size(m2))
                    b = m2;
                else
                    a = m1;
            }
            root = size(a) <= size(b) ? a : b;
            value = evaluate(root, UvoNoValue).y;
        }
        if (!(std::fabs(value) <= 1e-10 * beside))
            continue;
        // And it is so close by too, a thousandth of a step to each side:
        // a step away a curve that grows fast (e^(x^2), x e^x in a wide
        // view) is many times its least value however far that is from 0,
        // but near the place it keeps that value, where the values beside
        // a root it touches have come down toward 0.
        const double close = step / 1000.0;
        if (!(std::fabs(value) <= 1e-4 * (valueSize(root - close) + valueSize(root + close))))
            continue;
        bool known = false;
        for (int j = first; j < int(pointsOfInterest.size()) && !known; ++j)
            known = pointsOfInterest[j].type == UvoPoiType::XIntercept
                    && std::fabs(pointsOfInterest[j].px - root) <= 1e-6 * step;
        if (!known)
            addPointOfInterest(root, value, UvoPoiType::XIntercept);
    }
    // A root where the function reaches 0 and stops (the ends of
    // sqrt(4 - x^2)): no sign change tells it. The end must have a value,
    // and that value must be 0 within the rounding of the place: no larger
    // than the change of the value over a few of the place's own last
    // digits (sqrt(x) + 0.001 ends at 0.001, x ln x only tends to 0 at 0;
    // 0 is exact, so sqrt(x) + 10^(-9) ends at 10^(-9) too, and 1/ln(x),
    // which has no value at 0, is -0.0013 at the smallest number).
    if ((kind() == UvoFunctionKind::Explicit || kind() == UvoFunctionKind::XOfY) && currentSamples
        && !options.plotAsPoints) {
        auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
        const QVector<UvoCurveSample> samples = currentSamples->samples;
        for (int u = 1; u < samples.size(); ++u) {
            const UvoPoint &p0 = samples[u - 1].point;
            const UvoPoint &p1 = samples[u].point;
            if (defined(p0.y) == defined(p1.y) || !(p1.x > p0.x))
                continue;
            // The last place with a value, to neighbouring numbers.
            const bool valuesLeft = defined(p0.y);
            const double side = valuesLeft ? -1.0 : 1.0;
            double last = valuesLeft ? p0.x : p1.x;
            double beyond = valuesLeft ? p1.x : p0.x;
            closeInOnEnd(f, last, beyond);
            const double end = valuedEnd(f, last, beyond);
            // Looked at from a step of the view away at least: the samples
            // close in on an end, the last two can be neighbouring numbers.
            if (std::isnan(end) || !reachesZeroAt(f, end, side, std::max(p1.x - p0.x, step)))
                continue;
            const double atEnd = f(end), beside = f(end + side * lastDigits(end, 16));
            if (!defined(atEnd) || !defined(beside) || !(std::fabs(atEnd) <= std::fabs(beside - atEnd)))
                continue;
            // Nor where the values are 0 only because they ran below the
            // smallest numbers on the way (e^(1/x)/x^2 left of 0 only tends
            // to 0).
            if (zeroByUnderflow(f, end, side, step))
                continue;
            // Nor where the value is 0 only because a part of it left the
            // doubles there ((e^(x+1))/(e^(x+2)), 1/e everywhere, is 0
            // from 707.78 to 708.78, where e^(x+2) is past the largest
            // number, and from -747.13 to -746.13, where e^(x+1) is below
            // the smallest).
            if (currentCode
                && overflowsides::zeroByLeavingDoubles(*currentCode, end, options.constants, angleUnitsPerRadian()))
                continue;
            bool known = false;
            for (int j = first; j < int(pointsOfInterest.size()) && !known; ++j)
                known = pointsOfInterest[j].type == UvoPoiType::XIntercept
                        && std::fabs(pointsOfInterest[j].px - end) <= 1e-3 * step;
            if (!known)
                addPointOfInterest(end, f(end), UvoPoiType::XIntercept);
        }
    }
    // Candidates on either side of one place refine to the same point.
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::XIntercept && p.type != UvoPoiType::LocalMaximum
            && p.type != UvoPoiType::LocalMinimum && p.type != UvoPoiType::Inflection
            && p.type != UvoPoiType::HorizontalInflection)
            continue;
        for (int j = first; j < i; ++j) {
            const UvoPointOfInterest &q = pointsOfInterest[j];
            if (q.type == p.type && std::fabs(q.px - p.px) <= 1e-3 * step) {
                p.type = UvoPoiType::NoneFound;
                break;
            }
        }
    }
    // Nor is a point of the curve stated where a typed restriction leaves
    // its place out: a search can end on an open end, or within its last
    // digits (the root of sin(x) for 0 < x < 180, the maximum of x^3 - 3x
    // for x > -1), or beyond the range.
    const double leftOutReach = 1e-6 * featureStep();
    for (int i = first; i < int(pointsOfInterest.size()) && rangeTyped; ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        switch (p.type) {
        case UvoPoiType::Inflection:
        case UvoPoiType::HorizontalInflection:
            // Nor an inflection at an end of the domain, open or closed:
            // only one side of it is there to bend the other way
            // (x^3 on [0, 2] at 0).
            if (parameterLeftOut(p.px - leftOutReach, 0.0) != parameterLeftOut(p.px + leftOutReach, 0.0)) {
                p.type = UvoPoiType::NoneFound;
                break;
            }
            [[fallthrough]];
        case UvoPoiType::XIntercept:
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum:
        case UvoPoiType::HorizontalPoint:
            if (parameterLeftOut(p.px, leftOutReach))
                p.type = UvoPoiType::NoneFound;
            break;
        default:
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Producers

void UvoFunction5::findCurvePointsOfInterest()
{
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    const qsizetype firstHere = pointsOfInterest.size();

    // 1. The step of the second derivative follows the sampling.
    double h = sampleStep / 1000.0;
    if (h == 0.0 || !std::isfinite(h))
        h = 1e-6;
    secondStep1 = h;
    secondStep2 = 2.0 * h;
    secondDenominator = h * h;

    const bool pointsMode = options.plotAsPoints;

    // 2. The y-intercept, where a restriction leaves 0 in.
    if (!pointsMode) {
        const double y0 = statedValue(0.0);
        addPointOfInterest(0.0, y0,
                           (y0 == UvoNoValue || y0 == UvoFailedStep) ? UvoPoiType::NoneFound
                                                                     : UvoPoiType::YIntercept);
    }

    // 3. Closed or open ends of the range.
    if (startKind() == UvoEndKind::Closed || startKind() == UvoEndKind::Open) {
        const double v = f(rangeStart());
        addPointOfInterest(rangeStart(), v,
                           v == UvoNoValue ? UvoPoiType::NoneFound : UvoPoiType::RangeStart);
    }
    if (endKind() == UvoEndKind::Closed || endKind() == UvoEndKind::Open) {
        const double v = f(rangeEnd());
        addPointOfInterest(rangeEnd(), v,
                           v == UvoNoValue ? UvoPoiType::NoneFound : UvoPoiType::RangeEnd);
    }

    if (!currentSamples)
        return;
    QVector<UvoCurveSample> &samples = currentSamples->samples;

    // 4. Points mode: the visible samples themselves.
    if (pointsMode) {
        for (const UvoCurveSample &s : samples)
            if (s.visible)
                addPointOfInterest(s.point.x, s.point.y, UvoPoiType::PointOnPlane);
        return;
    }

    // 5. Sign changes of the value, of the slope and of the curvature.
    // The slope and the curvature are told by central differences on steps
    // tied to the view, not to the unit or the size of the values, so that
    // a turning point or an inflection is found in degrees as in radians;
    // a curvature lost in the rounding of the values has no sign, so that
    // one that only comes near 0 (e^x far left) is no inflection. Each
    // candidate keeps its own sample as its third point and the sample
    // where the sign was still the old one as its second, the stretch in
    // which its refinement looks first.
    const int count = int(samples.size());
    if (count == 0)
        return;
    const double feature = featureStep();
    const double slopeStep = feature / 100.0;
    // Looks on both sides of a pole tell neither: where the value between
    // them is the largest in size and a look has the other sign (a sample
    // the sampling closed in on a pole with, within a step of it), the
    // sign is none, and no candidate that would come to nothing is taken
    // up. With a pole every 1.6 samples (e^(1/x)/sin(x) in radians, a view
    // 1000 wide) such candidates fill the list before the poles are
    // looked for, and the poles left out of it are drawn across.
    auto acrossPole = [](double l, double y, double r) {
        return std::fabs(y) > std::fabs(l) && std::fabs(y) > std::fabs(r)
               && ((l < 0.0) != (y < 0.0) || (r < 0.0) != (y < 0.0));
    };
    auto slopeSign = [&](double x, double y) {
        const double l = f(x - slopeStep), r = f(x + slopeStep);
        if (!defined(l) || !defined(r) || (defined(y) && acrossPole(l, y, r)))
            return 0;
        return signOf(r - l, std::fabs(l) + std::fabs(r));
    };
    auto bendSign = [&](double x, double y) {
        const double l = f(x - feature), r = f(x + feature);
        if (!defined(l) || !defined(r) || !defined(y) || acrossPole(l, y, r))
            return 0;
        return signOf(l - 2.0 * y + r, std::fabs(l) + 2.0 * std::fabs(y) + std::fabs(r));
    };
    auto candidate = [&](const UvoCurveSample &s, double from, int type) {
        const int k = addPointOfInterest(s.point.x, s.point.y, type);
        if (k >= 0) {
            pointsOfInterest[k].aux1 = s.point;
            pointsOfInterest[k].aux2 = UvoPoint(from, 0.0);
        }
    };
    bool valueSign = samples[0].point.y >= 0.0;
    int runningSlope = 0, runningBend = 0;
    double slopeFrom = 0.0, bendFrom = 0.0;
    double previousX = samples[0].point.x;
    auto visit = [&](UvoCurveSample &s) {
        const bool ySign = s.point.y >= 0.0;
        if (ySign != valueSign) {
            valueSign = ySign;
            candidate(s, previousX, UvoPoiType::XIntercept);
        }
        previousX = s.point.x;
        if (!defined(s.point.y)) {
            // No turning point or inflection across a gap of the curve.
            runningSlope = runningBend = 0;
            return;
        }
        const int slope = slopeSign(s.point.x, s.point.y);
        if (slope != 0) {
            if (runningSlope != 0 && slope != runningSlope)
                candidate(s, slopeFrom, UvoPoiType::HorizontalPoint);
            runningSlope = slope;
            slopeFrom = s.point.x;
        }
        const int bend = bendSign(s.point.x, s.point.y);
        if (bend != 0) {
            if (runningBend != 0 && bend != runningBend)
                candidate(s, bendFrom, UvoPoiType::Inflection);
            runningBend = bend;
            bendFrom = s.point.x;
        }
    };
    // A curve along an axis runs on past the view's edges, where its
    // samples stop: the walk looks a sample's step beyond each edge too, so
    // that a point on the edge (sin's root at 0 on a view from 0) has a
    // sign change on either side of it, on the left as on the right.
    const bool alongAxis = kind() == UvoFunctionKind::Explicit || kind() == UvoFunctionKind::XOfY;
    auto beyondEdge = [&](double x) {
        UvoCurveSample s;
        s.point = UvoPoint(x, f(x));
        s.parameter = x;
        return s;
    };
    if (alongAxis && count >= 2 && defined(samples[0].point.y)) {
        UvoCurveSample before = beyondEdge(2.0 * samples[0].point.x - samples[1].point.x);
        if (before.point.x >= rangeStart() && before.point.x < samples[0].point.x && defined(before.point.y)) {
            // Only the running signs start here: no sign runs before it.
            valueSign = before.point.y >= 0.0;
            visit(before);
        }
    }
    const bool second = options.showSecondDerivative;
    for (int i = 0; i < count; ++i) {
        UvoCurveSample &s = samples[i];
        s.slope = derivativeAt(s.point.x);
        if (second)
            s.secondDerivative = secondDerivativeAt(s.point.x);
        visit(s);
    }
    if (alongAxis && count >= 2 && plane && defined(samples[count - 1].point.y)) {
        const UvoAxisView along = kind() == UvoFunctionKind::Explicit ? plane->xAxisView() : plane->yAxisView();
        const double last = samples[count - 1].point.x;
        const double spacing = last - samples[count - 2].point.x;
        UvoCurveSample after = beyondEdge(last + spacing);
        if (spacing > 0.0 && last < along.maximum + spacing / 2.0 && after.point.x <= rangeEnd())
            visit(after);
    }

    if (kind() != UvoFunctionKind::Explicit)
        return;

    // 6. Vertical asymptotes at steep gaps and at the ends of undefined
    // stretches.
    const double threshold = (usesTrig && angleUnitsPerRadian() > 1.0) ? 1.5 : 5.0;
    const bool vertical = options.vAsym;
    bool inStretch = samples[0].broken;
    int g = 0;
    UvoPoint rightSample;
    UvoPoint leftSample;
    auto addVertical = [&](double x, bool fixed, bool spare = false) {
        // A place where the value comes down from past the largest number
        // to an ordinary one is none.
        if (fixed && fallsFromPastLargest(*this, x))
            return;
        int k = addPointOfInterest(x, 0.0, UvoPoiType::VerticalAsymptote, fixed);
        auto takePlaceOf = [&](QVector<UvoPointOfInterest>::iterator spent) {
            k = int(spent - pointsOfInterest.begin());
            UvoPointOfInterest p;
            p.setPosition(x, 0.0);
            p.type = UvoPoiType::VerticalAsymptote;
            p.fixed = fixed;
            p.id = qint16(k);
            *spent = p;
        };
        // Where the list is full, the pole takes the place of a candidate
        // of this curve whose change of sign it is: the value's sign, or
        // the slope's or the bend's, changes across a pole, and no root,
        // turn or inflection comes of that (3tan(x/2)-1 in degrees in a
        // view 128 000 wide, a pole every 2.25 pixels, whose candidates
        // fill the list before the poles are looked for; the poles left
        // out of it would be drawn across).
        if (k < 0) {
            const auto across = std::find_if(pointsOfInterest.begin() + firstHere, pointsOfInterest.end(),
                                             [&](const UvoPointOfInterest &p) {
                                                 return (p.type == UvoPoiType::XIntercept
                                                         || p.type == UvoPoiType::HorizontalPoint
                                                         || p.type == UvoPoiType::Inflection)
                                                        && x > std::min(p.aux1.x, p.aux2.x)
                                                        && x < std::max(p.aux1.x, p.aux2.x);
                                             });
            if (across != pointsOfInterest.end())
                takePlaceOf(across);
        }
        // The pole at the end of the values, where the list is full, takes
        // the place of a candidate that came to nothing: the poles of
        // 1/sin x a hundredth of a pixel apart fill it before the end of
        // the values of ln(x)/sin(x) is looked at.
        if (k < 0 && spare) {
            const auto spent = std::find_if(pointsOfInterest.begin(), pointsOfInterest.end(),
                                            [](const UvoPointOfInterest &p) { return p.type == UvoPoiType::NoneFound; });
            if (spent != pointsOfInterest.end())
                takePlaceOf(spent);
        }
        if (k < 0 && fixed)
            unlistedPoles.append(x);
        if (k >= 0) {
            pointsOfInterest[k].aux1 = rightSample;
            pointsOfInterest[k].aux2 = leftSample;
        }
    };
    // Poles between two samples with values, anywhere in the buffer, in
    // view or not: between two samples where the value changes sign or
    // beside a sample above or below both its neighbours (a stretch out of
    // view can be long, as in a small view of 2+1/x; in a tall view the
    // samples beside a pole can lie far inside the view). A pole is stated
    // where the value runs off without bound toward the place, told by the
    // values alone, never by the view's scale.
    // Whether the function has a value at a pole it runs off toward (and
    // beside it, where a value too large for a number has none).
    auto valueAtPole = [&](double place, double stretch) { return curvebreaks::valueAtPole(f, place, stretch); };
    // Whether the value only comes down to a limit at the place from both
    // sides ((x-3)^(1/7) at 3, which the sampling takes for a break): no
    // pole there. From one side it may (e^(1/(x-1)) left of 1).
    auto onlyComesDownAt = [&](double place, double width) {
        return comesDownToALimit(f, place, -1.0, width) && comesDownToALimit(f, place, 1.0, width);
    };
    auto scanForPoles = [&]() {
        long long spent = 0, fruitless = 0;
        const long long budget = static_cast<long long>(curvebreaks::fruitlessLooksPerSample) * count;
        auto g = [&](double x) {
            ++spent;
            return f(x);
        };
        // Read only: the buffer is not detached for each look.
        const QVector<UvoCurveSample> &read = samples;
        auto y = [&](int j) { return read[j].point.y; };
        auto turns = [&](int j) {
            return j >= 1 && j + 1 < count && defined(y(j - 1)) && defined(y(j + 1))
                   && ((y(j) > y(j - 1) && y(j) > y(j + 1)) || (y(j) < y(j - 1) && y(j) < y(j + 1)));
        };
        // The pair i, i + 1 below or above both its outer neighbours, the
        // two alike: samples closed in on ln(abs(x-0.25)) from both sides
        // meet at the same distance, where neither of them turns alone.
        auto pairTurns = [&](int i) {
            return i >= 1 && i + 2 < count && y(i) == y(i + 1) && defined(y(i - 1)) && defined(y(i + 2))
                   && (y(i) < std::min(y(i - 1), y(i + 2)) || y(i) > std::max(y(i - 1), y(i + 2)));
        };
        // How far sample j lies off the parabola through the three samples
        // from `first` on (NaN where one of them is missing or has none).
        auto offTrend = [&](int first, int j) {
            if (first < 0 || first + 2 >= count || !defined(y(first)) || !defined(y(first + 1)) || !defined(y(first + 2))
                || !defined(y(j)))
                return std::numeric_limits<double>::quiet_NaN();
            const UvoPoint &p0 = read[first].point, &p1 = read[first + 1].point, &p2 = read[first + 2].point;
            const double x = read[j].point.x;
            return y(j) - (p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
                           + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
                           + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x)));
        };
        // A weak pole of even order between the samples i and i + 1 under a
        // wave the samples follow (cos(100x)+abs(x-1)^(-0.3) in degrees
        // between 0.84 and 1.24, among a hundred swings), where neither
        // turns: the trends of both
        // sides run past the far end of the pair the same way, each by
        // more than the trend one sample farther out does at its own
        // pair's end. A smooth curve's misses go as its third derivative
        // about the pair, which cannot both change sign across the pair
        // and be larger there than a sample farther out on both sides.
        // Whether the curve swings up and down many times, as a wave does,
        // beside which alone the rule below is asked: told once by the
        // turning points found already.
        int swings = -1;
        auto manySwings = [&]() {
            if (swings < 0) {
                swings = 0;
                for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                    swings += p.type == UvoPoiType::HorizontalPoint || p.type == UvoPoiType::LocalMaximum
                              || p.type == UvoPoiType::LocalMinimum;
            }
            return swings >= 20;
        };
        auto trendsOvershoot = [&](int i) {
            if (!manySwings())
                return false;
            // On even steps the misses are the third differences, that of
            // the left trend and the opposite of the right one's: a smooth
            // curve's two keep one sign, or are a small part of its steps
            // (its rounding alone, for a polynomial), and most pairs end
            // here.
            if (i < 3 || i + 4 >= count)
                return false;
            const double thirdLeft = y(i + 1) - 3.0 * y(i) + 3.0 * y(i - 1) - y(i - 2);
            const double thirdRight = y(i + 3) - 3.0 * y(i + 2) + 3.0 * y(i + 1) - y(i);
            if ((thirdLeft < 0.0) == (thirdRight < 0.0)
                || !(std::min(std::fabs(thirdLeft), std::fabs(thirdRight)) > 0.05 * std::fabs(y(i + 1) - y(i))))
                return false;
            const double fromLeft = offTrend(i - 2, i + 1), fromRight = offTrend(i + 1, i);
            if (!((fromLeft < 0.0) == (fromRight < 0.0)) || !(std::fabs(fromLeft) > std::fabs(offTrend(i - 3, i)))
                || !(std::fabs(fromRight) > std::fabs(offTrend(i + 2, i + 1))))
                return false;
            // By a tenth of the spread of the samples the fits use at least:
            // beside a turn of a wave the samples follow well, the misses
            // are of the size of its rounding.
            double low = y(i), high = y(i);
            for (int k = i - 3; k <= i + 4; ++k) {
                low = std::min(low, y(k));
                high = std::max(high, y(k));
            }
            // The two misses alike, as on the two sides of one pole; beside
            // a pole in the next pair (1/(x-2)) the trend across it misses
            // by far more than the other.
            const double less = std::min(std::fabs(fromLeft), std::fabs(fromRight));
            return less > 0.1 * (high - low) && less >= 0.2 * std::max(std::fabs(fromLeft), std::fabs(fromRight));
        };
        // The slopes at the pair's samples turn, where the values do not:
        // a pole of even order beside a turn of the curve within a step
        // (e^x/x^2 at 0 and its low at 2 in a view of +-1687, where the
        // samples only climb). The slopes are those the turning points
        // were found by.
        auto slopesTurn = [&](int i) {
            const double s0 = read[i].slope, s1 = read[i + 1].slope;
            return (s0 > 0.0 && s1 < 0.0) || (s0 < 0.0 && s1 > 0.0);
        };
        // Or the slopes keep one way and the pair climbs by far less than
        // both say: a pole of even order and a turn of the curve beyond it
        // within the step (e^x/x^2 between samples at -0.58 and 7 in a view
        // 4500 wide, whose slopes are 7.5 and 16 where the pair climbs at
        // 2.7). A smooth curve does so only where its slope dips between
        // the samples, at an inflection, which the search's first looks
        // tell apart; beside a wave that swings many times, whose
        // inflections are many, it is not asked.
        auto secantLags = [&](int i) {
            const double s0 = read[i].slope, s1 = read[i + 1].slope;
            if (!defined(s0) || !defined(s1) || !((s0 > 0.0 && s1 > 0.0) || (s0 < 0.0 && s1 < 0.0)) || manySwings())
                return false;
            const double secant = (y(i + 1) - y(i)) / (read[i + 1].point.x - read[i].point.x);
            return std::copysign(1.0, s0) * secant < 0.5 * std::min(std::fabs(s0), std::fabs(s1));
        };
        // Where the list is full, a pole found only breaks the curve, and
        // poles denser than the pixels break it per pixel column (its first
        // and last, sampling.cpp): a pair of samples within one column that
        // holds two poles found already is not looked into (1/sin(100x) in
        // a view 20000 wide has 636 poles in each column, 43 between each
        // two samples).
        const UvoAxisView across = plane ? plane->xAxisView() : UvoAxisView();
        const double columns = plane ? std::fabs(plane->worldToScreen(UvoPoint(across.maximum, 0.0)).x
                                                 - plane->worldToScreen(UvoPoint(across.minimum, 0.0)).x)
                                     : 0.0;
        const double columnWidth = columns > 0.0 ? (across.maximum - across.minimum) / columns : 0.0;
        auto columnOf = [&](double x) {
            return columnWidth > 0.0 ? std::floor((x - across.minimum) / columnWidth)
                                     : std::numeric_limits<double>::quiet_NaN();
        };
        auto full = [&]() { return pointsOfInterest.size() >= UvoPointOfInterest::maximumPerFunction; };
        // The stretches of the candidates a pole found would take the place
        // of (addVertical), in order, gathered once the list is full: a pair
        // one of them reaches into is looked into still.
        std::vector<std::pair<double, double>> spans;
        double longest = 0.0;
        bool spansRead = false;
        auto candidateAcross = [&](double a, double c) {
            if (!spansRead) {
                spansRead = true;
                for (qsizetype k = firstHere; k < pointsOfInterest.size(); ++k) {
                    const UvoPointOfInterest &p = pointsOfInterest[k];
                    if (p.type == UvoPoiType::XIntercept || p.type == UvoPoiType::HorizontalPoint
                        || p.type == UvoPoiType::Inflection) {
                        spans.emplace_back(std::min(p.aux1.x, p.aux2.x), std::max(p.aux1.x, p.aux2.x));
                        longest = std::max(longest, spans.back().second - spans.back().first);
                    }
                }
                std::sort(spans.begin(), spans.end());
            }
            for (auto it = std::lower_bound(spans.cbegin(), spans.cend(), std::make_pair(a - longest, -HUGE_VAL));
                 it != spans.cend() && it->first < c; ++it)
                if (it->second > a)
                    return true;
            return false;
        };
        double denseColumn = std::numeric_limits<double>::quiet_NaN();
        int denseFound = 0;
        // The places where the code itself can break (looked at after the
        // pairs, below), read first: where they outnumber the pixel columns
        // a few times over (the sum of 1/sin(kx) up to k = 259 has 59 in
        // each column of a view 20 wide), the view is dense with poles, and
        // a pair within a column is searched for one pole alone.
        std::vector<breakplaces::Place> writtenPlaces;
        if (vertical && currentCode && count >= 2)
            writtenPlaces = breakplaces::placesIn(*currentCode, read[0].point.x, read[count - 1].point.x, 0, false,
                                                  options.constants, angleUnitsPerRadian(), count);
        bool dense = columns > 0.0 && double(writtenPlaces.size()) > breakplaces::densePerColumn * columns;
        // So is one where the sampling found it so: it placed poles to hand on.
        dense = dense || !placedPoles.isEmpty();
        std::sort(placedPoles.begin(), placedPoles.end());
        // So is one where the poles the pairs show outnumber the columns
        // passed a few times over (tan(x)+tan(2x)+...+tan(30x), whose poles
        // no divisor names).
        long long polesSeen = 0;
        const double firstColumn = columnOf(read[0].point.x);
        auto countIn = [&](double column, int found) {
            if (column == denseColumn) {
                denseFound += found;
            } else if (!std::isnan(column)) {
                denseColumn = column;
                denseFound = found;
            }
        };
        for (int j = 1; vertical && j < count; ++j) {
            if (!defined(y(j)))
                continue;
            // One or two samples without value between two with values are
            // looked across: a sample on a pole, or the marks the sampling
            // leaves on a pole it closed in on from both sides. Where the
            // samples beside them lie far closer than the samples' step (it
            // closed in down to distances of 1e-21 around ln(abs(x)) at 0),
            // the looks start from samples farther out, where they reach
            // past the rounding of the place.
            int i = j - 1;
            while (i > 0 && j - i <= 2 && !defined(y(i)))
                --i;
            const bool lone = i < j - 1;
            if (!defined(y(i)))
                continue;
            // The looks start from the samples l and r, moved out over
            // samples with values while a side is short, a sample on each
            // side in turn: the pole stays inside, not a last digit from
            // one end.
            int l = i, r = j;
            auto widen = [&](auto leftShort, auto rightShort) {
                for (bool moved = true; moved;) {
                    moved = false;
                    if (l > 0 && leftShort(read[l].point.x) && defined(y(l - 1))) {
                        --l;
                        moved = true;
                    }
                    if (r + 1 < count && rightShort(read[r].point.x) && defined(y(r + 1))) {
                        ++r;
                        moved = true;
                    }
                }
            };
            if (lone) {
                const double gap = read[i + 1].point.x, reach = featureStep() / 4.0;
                widen([&](double x) { return gap - x < reach; }, [&](double x) { return x - gap < reach; });
            }
            // Samples closed in far below the rounding of the place (to
            // within 1e-22 of 0 around ln(x^2)) leave the looks nowhere to
            // start from: they start from samples farther out.
            const double closeIn = 65536.0 * curvebreaks::closestLook(read[l].point.x + (read[r].point.x - read[l].point.x) / 2.0);
            auto narrow = [&](double) { return read[r].point.x - read[l].point.x < closeIn; };
            widen(narrow, narrow);
            const double a = read[l].point.x, c = read[r].point.x;
            const double ya = y(l), yc = y(r);
            if (!(c > a))
                continue;
            const bool signChange = (y(i) < 0.0) != (y(j) < 0.0);
            if (!lone
                && ((!signChange && !turns(i) && !turns(j)
                     && !(j == i + 1 && (pairTurns(i) || trendsOvershoot(i) || slopesTurn(i) || secantLags(i))))
                    || read[j].noPoleBefore))
                continue;
            // A sample without value between two with values is looked at
            // past the budget too: the pole on a sample costs one look from
            // there.
            if (fruitless >= budget && !lone
                && !curvebreaks::pairStandsOut(i >= 1 ? y(i - 1) : UvoNoValue, y(i), y(j),
                                               j + 1 < count ? y(j + 1) : UvoNoValue))
                continue;
            // In a view dense with poles, the pairs whose values change sign
            // or turn: a weak pole hidden beside a turn within a step is one
            // among many there.
            if (dense && !lone && !signChange && !turns(i) && !turns(j))
                continue;
            const double pairColumn = columnOf(a) == columnOf(c) ? columnOf(a) : std::numeric_limits<double>::quiet_NaN();
            if (!lone && pairColumn == denseColumn && denseFound >= 2 && full() && !candidateAcross(a, c))
                continue;
            const long long spentBefore = spent;
            double places[3] = {0.0, 0.0, 0.0};
            // A sample without value on the pole itself, with values just
            // beside it (ln(abs(x-1)) sampled at 1): the search between the
            // samples beside it can miss a weak pole under a fast wave.
            bool onSample = false;
            // In a view dense with poles, one the sampling placed within the
            // pair is taken as the pair's pole.
            if (dense && !placedPoles.isEmpty()) {
                const auto at = std::lower_bound(placedPoles.cbegin(), placedPoles.cend(), a);
                if (at != placedPoles.cend() && *at <= c) {
                    places[0] = *at;
                    onSample = true;
                }
            }
            for (int k = i + 1; k < j && !onSample; ++k) {
                const double x = read[k].point.x, near = 4.0 * curvebreaks::closestLook(x);
                onSample = defined(g(x - near)) && defined(g(x + near)) && curvebreaks::isPole(g, x, 4.0 * (c - a));
                places[0] = x;
            }
            if (!onSample && !curvebreaks::poleBetween(a, c, ya, yc, g, &places[0])) {
                fruitless += spent - spentBefore;
                continue;
            }
            // Two poles closer than the samples both count. Where the list
            // is full and the pair lies within a pixel column, the one found
            // breaks the curve there, and more are not looked for; nor in a
            // view dense with poles where the pair spans a few columns at
            // most (the samples of such a view lie two columns apart): every
            // column there holds poles, and the sampling broke the curve at
            // one a pair.
            const bool withinColumn = full() && c - a <= columnWidth;
            int found = !withinColumn && !(dense && c - a <= 4.0 * columnWidth)
                                && curvebreaks::otherPoleBeside(a, c, places[0], f, &places[1])
                            ? 2
                            : 1;
            // So does one a step beyond the samples closed in on the first:
            // those of 1/(x-1.5)+1/(x-1.501) close in on 1.5 from both sides
            // and step over 1.501, with values of one sign on both sides of
            // it. It is looked for up to the next sample on each side.
            if (found == 1 && !withinColumn && !dense) {
                const double wa = l > 0 && defined(y(l - 1)) ? read[l - 1].point.x : a;
                const double wc = r + 1 < count && defined(y(r + 1)) ? read[r + 1].point.x : c;
                if ((wa < a || wc > c) && curvebreaks::otherPoleBeside(wa, wc, places[0], f, &places[1]))
                    found = 2;
            }
            // And a third beyond the second, up to the pair's end past it:
            // e^(1/x)/(x^2-1) has poles at -1, 0 and 1 within a step of a
            // view 2250 wide.
            if (found == 2 && !dense) {
                const double end = places[1] > places[0] ? c : a;
                if (curvebreaks::otherPoleBeside(std::min(places[1], end), std::max(places[1], end), places[1], f,
                                                 &places[2]))
                    found = 3;
                // Or on the first's other side, where the first found is
                // the middle one (0 of the three, in a view 4500 wide):
                // the look from the pair's end on that side stopped at the
                // second.
                const double across = places[1] > places[0] ? a : c;
                if (found == 2
                    && curvebreaks::otherPoleBeside(std::min(places[0], across), std::max(places[0], across), places[0],
                                                    f, &places[2]))
                    found = 3;
            }
            countIn(pairColumn, found);
            polesSeen += found;
            dense = dense
                    || double(polesSeen)
                           > 2.0 * std::max(64.0, columnOf(c) - firstColumn + 1.0);
            const double apart = std::min(0.1, (c - a) / 4.0);
            rightSample = read[j].point;
            leftSample = read[i].point;
            bool known[3] = {false, false, false};
            // Listed already: found again from the next pair, not a second
            // pole that close (1/x+1/(x-0.001) at 0.001).
            for (int n = 0; n < found; ++n)
                for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                    known[n] = known[n]
                               || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(places[n] - p.px) <= apart
                                   && curvebreaks::onePole(f, p.px, places[n]));
            for (int n = 0; n < found; ++n) {
                if (known[n] || onlyComesDownAt(places[n], 4.0 * (c - a)))
                    continue;
                const double place = placeWithoutValue(f, places[n]);
                addVertical(place, true);
                // A side that settles on a value where the function has
                // none ends in a hole there (e^(1/(x-1)) at (1, 0)), where
                // the list has room for it and the view is not dense with
                // poles.
                if (!full() && !dense && !valueAtPole(place, c - a))
                    for (const double side : {-1.0, 1.0}) {
                        const double v = settlesAcrossRounding(f, place, side, c - a);
                        if (!std::isnan(v))
                            addPointOfInterest(place, v, UvoPoiType::PointDiscontinuity);
                    }
            }
        }
        // The zeros of a divisor, a logarithm's argument or a negative
        // power's base written as a line in x (breakplaces.h): under a wave
        // faster than the samples a weak pole there hides among the swings
        // (sin(100x)+ln(abs(x-7.3))). Each is asked as a pole on a sample
        // is, with values just beside it, outside the budget: they are few.
        // So is one where the values on a side stop short of it, closer
        // than the sample there: e^x/e^(1/x) has none from 0.0014 left of
        // 0, where e^(1/x) leaves the doubles, and runs off left of that.
        // A side without value up to its sample is a domain's end, whose
        // pole the search at the ends of stretches without value tells.
        if (!vertical || !currentCode || count < 2)
            return;
        // Where they are denser than the pixels and more than the list has
        // room for, the first and the last in each pixel column are asked;
        // where the list is full, none in a column that holds two poles
        // found already, in a view dense with poles too.
        if (qsizetype(writtenPlaces.size()) > UvoPointOfInterest::maximumPerFunction - pointsOfInterest.size())
            breakplaces::thinPerColumn(&writtenPlaces, across.minimum, columnWidth, breakplaces::densePerColumn,
                                       [](const breakplaces::Place &p) { return p.x; });
        denseColumn = std::numeric_limits<double>::quiet_NaN();
        std::vector<double> foundPoles;
        if ((full() || dense) && writtenPlaces.size() > size_t(breakplaces::densePerColumn)) {
            foundPoles.assign(unlistedPoles.cbegin(), unlistedPoles.cend());
            // So does a pole the sampling placed, the curve broken there.
            foundPoles.insert(foundPoles.end(), placedPoles.cbegin(), placedPoles.cend());
            for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                if (p.type == UvoPoiType::VerticalAsymptote)
                    foundPoles.push_back(p.px);
            std::sort(foundPoles.begin(), foundPoles.end());
        }
        auto foundInColumn = [&](double column) {
            const double from = across.minimum + column * columnWidth;
            return std::lower_bound(foundPoles.cbegin(), foundPoles.cend(), from + columnWidth)
                   - std::lower_bound(foundPoles.cbegin(), foundPoles.cend(), from);
        };
        for (const breakplaces::Place &written : writtenPlaces) {
            const double writtenColumn = columnOf(written.x);
            if (!foundPoles.empty() && !std::isnan(writtenColumn) && (full() || dense)
                && (foundInColumn(writtenColumn) + (writtenColumn == denseColumn ? denseFound : 0) >= 2
                    || (!placedPoles.isEmpty() && full() && foundInColumn(writtenColumn) >= 1)))
                continue;
            double place = written.x;
            const double near = 4.0 * curvebreaks::closestLook(place);
            const int j = int(std::upper_bound(read.cbegin(), read.cend(), place,
                                               [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                              - read.cbegin());
            const int i = std::max(0, j - 1 - (j >= 1 && read[j - 1].point.x == place));
            const int k = std::min(count - 1, j);
            const double width = read[k].point.x - read[i].point.x;
            bool known = false;
            for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                known = known || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(place - p.px) <= std::min(0.1, width / 4.0)
                                  && curvebreaks::onePole(f, p.px, place));
            if (known || !(width > 0.0))
                continue;
            // A zero of a divisor such as 1 - cos x lies in a gap without
            // value where the divisor is 0 in double (within 1e-8 of 2 pi):
            // the search between the places a quarter step on each side
            // finds the gap and tells whether the values run off there (a
            // step of the view's at least: the samples may have closed in
            // on the gap's ends).
            if (written.wave && !defined(f(place - near)) && !defined(f(place + near))) {
                double found = place;
                const double step = std::max(width, featureStep());
                if (!curvebreaks::poleBetween(place - step / 4.0, place + step / 4.0, f, &found))
                    continue;
                // The zero itself where the search ended in its gap: the
                // gap's middle lies off it where the values grow faster on
                // one side (e^x/(1-cos x) near 222 pi).
                if (defined(f(found)) || defined(f(place + (found - place) / 2.0)))
                    place = found;
            } else if (!(defined(f(place - near)) || defined(y(i))) || !(defined(f(place + near)) || defined(y(k)))
                       || !curvebreaks::isPole(f, place, 4.0 * width)) {
                continue;
            }
            if (onlyComesDownAt(place, 4.0 * width))
                continue;
            rightSample = read[k].point;
            leftSample = read[i].point;
            addVertical(place, true);
            countIn(writtenColumn, 1);
            if (!full() && !valueAtPole(place, width))
                for (const double side : {-1.0, 1.0}) {
                    const double v = settlesAcrossRounding(f, place, side, width);
                    if (!std::isnan(v))
                        addPointOfInterest(place, v, UvoPoiType::PointDiscontinuity);
                }
        }
    };
    // Where the curve stops between a defined place and an undefined one,
    // halved down to neighbouring numbers; the defined end.
    auto domainEnd = [&](double inside, double outside) {
        halve(inside, outside, [&](double x) { return defined(f(x)); });
        return inside;
    };
    // Whether the size's logarithm rises toward `inside` from the value at
    // `end` and at 2, 4, 8 and 16 times its distance, by no less at each
    // halving of the distance, as toward a pole. A factor that changes
    // slowly beside the power may take a little off each rise toward the
    // pole (ln(x)/x^2 passes the largest number 1.4e-153 right of 0, and
    // rises by 2 ln 2 plus a 350th of ln 2, less at each halving, as ln x
    // grows): a 64th is let pass, where a finite value only passing the
    // largest number rises half as much at each halving.
    auto risesTowardPole = [&](double inside, double end, double endValue) {
        const double reach = end - inside;
        double nearer = std::log(std::fabs(endValue)), rise = std::numeric_limits<double>::infinity();
        bool rising = true;
        for (int n = 1; n <= 4 && rising; ++n) {
            const double v = f(inside + std::ldexp(reach, n));
            const double size = defined(v) ? std::log(std::fabs(v)) : std::numeric_limits<double>::quiet_NaN();
            rising = nearer - size > 0.0 && nearer - size <= rise * (1.0 + 1.0 / 64.0);
            rise = nearer - size;
            nearer = size;
        }
        return rising;
    };
    // The poles the values show come first, so that a steep gap beside
    // one adds no second candidate there.
    scanForPoles();
    for (int u = 1; u < count; ++u) {
        const UvoCurveSample &s = samples[u];
        if (!inStretch) {
            if (!s.broken)
                continue;
            inStretch = true;
            g = u - 1;
        } else if (!s.broken) {
            rightSample = s.point;
            leftSample = samples[g].point;
            if (g > 0 && u - g < 25 && std::fabs(samples[g].slope) > threshold && vertical) {
                const int v = g + (u - g) / 2;
                const double xv = samples[v].point.x;
                if (farFromVerticalAsymptotes(xv, 0.1))
                    addVertical(xv, false);
            }
            inStretch = false;
        }
    }

    // Where the function stops having values between two samples (in view
    // or not): an asymptote at the end of its values, fixed there, only
    // where the value grows without bound toward it (ln x, 1/sqrt(x)), not
    // where the curve ends at a value (sqrt(x - 2) + 5, arcsin x).
    for (int u = 1; vertical && u < count; ++u) {
        const UvoPoint &p0 = samples[u - 1].point;
        const UvoPoint &p1 = samples[u].point;
        if (defined(p0.y) == defined(p1.y) || !(p1.x > p0.x))
            continue;
        const bool valuesLeft = defined(p0.y);
        // The looks reach a step of the view at least: a sample moved onto
        // the end of the values lies a last digit from the next.
        const double width = std::max(p1.x - p0.x, featureStep());
        const double end = domainEnd(valuesLeft ? p0.x : p1.x, valuesLeft ? p1.x : p0.x);
        const double endValue = f(end);
        double place = end;
        double settled = std::numeric_limits<double>::quiet_NaN();
        if (curvebreaks::pastLargest(endValue) || !growsWithoutBoundToward(end, valuesLeft ? -1.0 : 1.0, width)) {
            // A pole between an end at an ordinary value and the sample
            // beside it, which the pole scan, looking between samples with
            // values alone, does not see (sqrt(x)/ln(x) at 1, right of its
            // end at 0, in a view so wide that one step holds both).
            const double beside = valuesLeft ? p0.x : p1.x;
            double between = end;
            if (!curvebreaks::pastLargest(endValue)
                && curvebreaks::poleBetween(std::min(end, beside), std::max(end, beside), f, &between)
                && std::fabs(between - end) > 1e-6 * width && farFromVerticalAsymptotes(between, 1e-6 * width)) {
                rightSample = p1;
                leftSample = p0;
                addVertical(between, true);
            }
            // A value that runs past the largest number has none before
            // its pole (e^(1/x) from 0 to about 0.0014): where one end of
            // the stretch without value is too large for a number and the
            // other has a value of an ordinary size that does not run off
            // itself, the pole is at the ordinary end, and the side that
            // settles ends in a hole there. Passing the largest number is
            // no pole by itself: e^x, e^(x^2) or e^(1000 sin(x)) grow from
            // finite values all the way, and their stretches without value
            // never end, or end in values as large. A stretch that runs
            // past the samples is followed beyond them (e^(1/(x-c)) in a
            // view of c +- 0.001 has no value right of c within it).
            const int step = valuesLeft ? 1 : -1;
            int w = valuesLeft ? u : u - 1;
            while (w >= 0 && w < count && !defined(samples[w].point.y))
                w += step;
            double other = std::numeric_limits<double>::quiet_NaN();
            if (w >= 0 && w < count) {
                other = domainEnd(samples[w].point.x, samples[w - step].point.x);
            } else if (!curvebreaks::pastLargest(endValue)) {
                const double edge = samples[w - step].point.x;
                double last = edge;
                for (int k = 0; k < 40 && std::isnan(other); ++k) {
                    const double x = edge + step * std::ldexp(featureStep(), k);
                    if (defined(f(x)))
                        other = domainEnd(x, last);
                    last = x;
                }
            } else {
                // Past the largest number up to where the function has no
                // value at all (e^(1/x)/sqrt(x) from about 0.0014 down to 0,
                // where sqrt has none): the evaluation gives no value where
                // the value is too large and a failed step where a part has
                // none, and the two meet at the pole. It is one where the
                // size's logarithm rises toward that place as toward a pole,
                // by no less at each halving of the distance (1/x), not by
                // less and less as where a finite value only passes the
                // largest number (e^(1000x) sqrt(1-x) toward 1).
                int k = valuesLeft ? u : u - 1;
                while (k >= 0 && k < count && samples[k].point.y == UvoNoValue)
                    k += step;
                double inside = end, outside = k >= 0 && k < count ? samples[k].point.x : end;
                halveToNeighbours(inside, outside, [&](double x) {
                    const double v = f(x);
                    return defined(v) || v == UvoNoValue;
                });
                if (f(inside) == UvoNoValue && risesTowardPole(inside, end, endValue)
                    && curvebreaks::hasValue(endValue))
                    other = inside;
            }
            // A gap of rounding between two ordinary values, neither seen
            // running off from a step away: tan and cot have no value
            // within 1e-8 radians of a pole, a gap over several samples of
            // a view 0.0002 degrees wide, beside which the values stop
            // growing a step from it. Looked at from a thousand times its
            // width, both sides run off toward it: the pole is its middle.
            if (valuesLeft && !std::isnan(other) && other - end <= 8e-6 * std::max(1.0, std::fabs(end))
                && !curvebreaks::pastLargest(endValue) && !curvebreaks::pastLargest(f(other))
                && curvebreaks::runsOffToward(f, end, -1.0, 1024.0 * (other - end))
                && curvebreaks::runsOffToward(f, other, 1.0, 1024.0 * (other - end))
                && !growsWithoutBoundToward(other, 1.0, width)) {
                const double middle = end + (other - end) / 2.0;
                if (farFromVerticalAsymptotes(middle, width / 4.0)) {
                    rightSample = p1;
                    leftSample = p0;
                    addVertical(middle, true);
                }
                continue;
            }
            if (std::isnan(other) || curvebreaks::pastLargest(f(other)) == curvebreaks::pastLargest(endValue))
                continue;
            const bool atEnd = !curvebreaks::pastLargest(endValue);
            place = atEnd ? end : other;
            // The side of the place where its values lie.
            const double side = atEnd == valuesLeft ? -1.0 : 1.0;
            // An end that runs off states its own pole from its side; one
            // beyond the samples is out of the view.
            if (!atEnd && (growsWithoutBoundToward(other, side, width) || other < samples.first().point.x
                           || other > samples.last().point.x))
                continue;
            // Past the end, failed steps as few as the rounding of a
            // divisor's zero leaves (1 - cos x is 0 in double within 6.7e-7
            // of 0 in gradians), up to values too large for a number: the
            // pole is inside that gap, at 0 or the plain number there or
            // else its middle, and the end is only the gap's edge
            // (e^(1/x)/(1-cos(x)) at 0).
            bool acrossGap = false;
            if (atEnd) {
                double failed = std::nextafter(end, -side * std::numeric_limits<double>::infinity());
                double tooLarge = end - side * 4e-6 * std::max(1.0, std::fabs(end));
                if (f(failed) == UvoFailedStep && f(tooLarge) == UvoNoValue) {
                    halve(failed, tooLarge, [&](double x) { return f(x) == UvoFailedStep; });
                    place = curvebreaks::placeInGap(std::min(end, failed), std::max(end, failed));
                    acrossGap = true;
                }
            }
            settled = acrossGap ? settlesAcrossRounding(f, place, side, width) : curvebreaks::settlesOn(f, place, side, width);
        }
        // A pole beside a lone sample without value is the pole scan's;
        // one it found among the values beside the end, past the end's
        // last digits, is another (ln(x)/(x-0.001) at 0 and at 0.001), also
        // where this pole is at the stretch's other end (e^(1/x)/ln(x) at 0
        // and at 1, in a view so wide that the samples step over both).
        bool scanned = false;
        for (const UvoPointOfInterest &q : std::as_const(pointsOfInterest))
            scanned = scanned
                      || (q.type == UvoPoiType::VerticalAsymptote && std::fabs(place - q.px) <= width / 4.0
                          && !((q.px - end) * (valuesLeft ? -1.0 : 1.0) > 1e-6 * width));
        if (scanned)
            continue;
        rightSample = p1;
        leftSample = p0;
        addVertical(place, true, true);
        // A second pole between this one and the sample beside the end,
        // which the pole scan, looking between samples with values, does
        // not see (e^(1/x)/ln(x) at 1, where one step holds 0 and 1).
        double second = place;
        const double beside = valuesLeft ? p0.x : p1.x;
        if (curvebreaks::otherPoleBeside(std::min(place, beside), std::max(place, beside), place, f, &second)
            && second != place && farFromVerticalAsymptotes(second, 1e-6 * width))
            addVertical(second, true);
        if (!std::isnan(settled))
            addPointOfInterest(place, settled, UvoPoiType::PointDiscontinuity);
    }

    // Where the samples beside it have no value at all: a stretch too large
    // for a number meets one where a part has none, and runs on past the
    // samples (e^(1/x)/ln(x) in a view a thousandth wide about 0, too large
    // right of 0 up to about 0.0014, with no logarithm left of it). Followed
    // beyond the samples to its first value, the size's logarithm must rise
    // toward the meeting place as toward a pole, as above: by no less at
    // each halving of the distance.
    for (int u = 1; vertical && u < count; ++u) {
        const double y0 = samples[u - 1].point.y, y1 = samples[u].point.y;
        if (!((y0 == UvoNoValue && y1 == UvoFailedStep) || (y0 == UvoFailedStep && y1 == UvoNoValue)))
            continue;
        const int step = y1 == UvoNoValue ? 1 : -1;
        int w = step > 0 ? u : u - 1;
        while (w >= 0 && w < count && samples[w].point.y == UvoNoValue)
            w += step;
        if (w >= 0 && w < count)
            continue;
        const double edge = samples[w - step].point.x;
        double last = edge, end = std::numeric_limits<double>::quiet_NaN();
        for (int k = 0; k < 40 && std::isnan(end); ++k) {
            const double x = edge + step * std::ldexp(featureStep(), k);
            if (defined(f(x)))
                end = domainEnd(x, last);
            last = x;
        }
        const double endValue = std::isnan(end) ? 0.0 : f(end);
        if (!curvebreaks::pastLargest(endValue) || !curvebreaks::hasValue(endValue))
            continue;
        double inside = samples[step > 0 ? u : u - 1].point.x, outside = samples[step > 0 ? u - 1 : u].point.x;
        halveToNeighbours(inside, outside, [&](double x) { return f(x) == UvoNoValue; });
        if (f(inside) != UvoNoValue || !risesTowardPole(inside, end, endValue)
            || !farFromVerticalAsymptotes(inside, featureStep() / 4.0))
            continue;
        rightSample = samples[u].point;
        leftSample = samples[u - 1].point;
        addVertical(inside, true);
    }

    // 7. Horizontal and oblique asymptotes from the values far out.
    if (!options.hAsym || !plane)
        return;
    const UvoAxisView yView = plane->yAxisView();
    auto insideY = [&](double v) { return v > yView.minimum && v < yView.maximum; };
    auto d = [this](double x) { return derivativeAt(x); };
    const bool startOpen = startKind() == UvoEndKind::Plain;
    const bool endOpen = endKind() == UvoEndKind::Plain;
    const double farLeft = f(-100000.0);
    const double farRight = f(100000.0);
    if (startOpen && endOpen) {
        if (std::fabs(farLeft - farRight) < 0.005 && std::fabs(d(-100000.0)) <= 1e-8
            && std::fabs(d(100000.0)) <= 1e-8 && insideY(farLeft))
            addPointOfInterest(0.0, (farLeft + farRight) / 2.0, UvoPoiType::HorizontalAsymptote);
    } else if (startOpen) {
        if (std::fabs(farLeft - f(-95000.0)) < 0.005 && std::fabs(d(-100000.0)) <= 1e-8
            && insideY(farLeft))
            addPointOfInterest(0.0, farLeft, UvoPoiType::HorizontalAsymptote);
    } else if (endOpen) {
        if (std::fabs(farRight - f(95000.0)) < 0.005 && std::fabs(d(100000.0)) <= 1e-8
            && insideY(farRight))
            addPointOfInterest(0.0, farRight, UvoPoiType::HorizontalAsymptote);
    }
    if (startOpen && endOpen) {
        const double s1 = d(500.0);
        const double s2 = d(-500.0);
        const double f1 = f(500.0);
        const double f2 = f(-500.0);
        if (std::fabs(s1 - s2) <= 0.01 && std::fabs(s2 - (f1 - f2) / 1000.0) <= 0.01
            && std::fabs(s2) > 0.01 && std::fabs(s2 - d(0.0)) > 0.01) {
            const double c = (f1 + f2) / 2.0;
            if (insideY(c)) {
                const int k = addPointOfInterest(0.0, c, UvoPoiType::ObliqueAsymptote);
                if (k >= 0)
                    pointsOfInterest[k].parameter = s2;
            }
        }
    }
}

void UvoFunction5::addSamplePoints()
{
    if (!currentSamples)
        return;
    int type = UvoPoiType::PointOnPlane;
    switch (kind()) {
    case UvoFunctionKind::PolarPoints: type = UvoPoiType::VectorPoint; break;
    case UvoFunctionKind::Complex: type = UvoPoiType::ComplexPoint; break;
    case UvoFunctionKind::ComplexPolar: type = UvoPoiType::ComplexPolarPoint; break;
    default: break;
    }
    for (const UvoCurveSample &s : currentSamples->samples)
        if (addPointOfInterest(s.point.x, s.point.y, type) < 0)
            break;
}

void UvoFunction5::addSlopePoints()
{
    if (!currentSamples)
        return;
    for (const UvoCurveSample &s : currentSamples->samples) {
        const int k = addPointOfInterest(s.point.x, s.point.y, UvoPoiType::Slope);
        if (k < 0)
            break;
        pointsOfInterest[k].parameter = s.slope;
    }
}

// ---------------------------------------------------------------------------
// Discontinuities

void UvoFunction5::findPointDiscontinuities()
{
    // 1. The denominator is sampled like the function itself.
    currentSection = -1;
    currentCode = &denominatorCode;
    currentSamples = nullptr;
    if (!denominatorCode.isEmpty())
        sampleSection();

    // 2. Sign changes of the denominator.
    const int k = kind();
    const bool explicitOrPolar = k == UvoFunctionKind::Explicit || k == UvoFunctionKind::XOfY
                              || k == UvoFunctionKind::Polar || k == UvoFunctionKind::PolarAngle;
    if (compiled && explicitOrPolar && !denominatorCode.isEmpty() && currentSamples
        && !currentSamples->samples.isEmpty()) {
        const QVector<UvoCurveSample> samples = currentSamples->samples;
        bool sign = samples[0].point.y >= 0.0;
        for (int j = 1; j < samples.size(); ++j) {
            const UvoCurveSample &s = samples[j];
            const bool now = s.point.y >= 0.0;
            if (now == sign)
                continue;
            sign = now;
            const int i = addPointOfInterest(s.point.x, s.point.y,
                                             UvoPoiType::DiscontinuityCandidate);
            if (i < 0)
                break;
            pointsOfInterest[i].aux1 = s.point;
            pointsOfInterest[i].aux2 = samples[j - 1].point;
            refineIntercept(i, 0.0);
            if (pointsOfInterest[i].type == UvoPoiType::DiscontinuityCandidate)
                pointsOfInterest[i].px = middleOfZeros([this](double x) { return evaluate(x, UvoNoValue).y; },
                                                       pointsOfInterest[i].px, std::ldexp(featureStep(), -20));
            // Where the denominator's values begin, the search can refine
            // to a zero beside it that has a candidate of its own (ln(x)
            // past 0 to 1, for 1/(ln(x))): one place, one candidate.
            for (int e = 0; e < i && pointsOfInterest[i].type == UvoPoiType::DiscontinuityCandidate; ++e)
                if (pointsOfInterest[e].type == UvoPoiType::DiscontinuityCandidate
                    && std::fabs(pointsOfInterest[e].px - pointsOfInterest[i].px) <= 1e-3 * featureStep())
                    pointsOfInterest[i].type = UvoPoiType::NoneFound;
        }
        // Zeros where the denominator touches 0 without changing sign
        // (x^2 in (1-cos(x))/(x^2)): a sample whose size is at most half
        // of a neighbour's and no more than the other's, with the
        // neighbours on one side of 0, where the least size between them
        // is 0 to within the rounding of their sizes. Where samples put
        // in where the curve crosses the view's edge stand beside it, the
        // neighbours are the nearest samples out from it whose size is
        // twice its own, within three on each side (x^2 sampled at 0.6,
        // between samples at -0.77 and 0.77 on the edge of a view 0.6
        // high). Marked fixed, as the classification reads them.
        auto size = [this](double x) {
            const double v = evaluate(x, UvoNoValue).y;
            return defined(v) ? std::fabs(v) : std::numeric_limits<double>::quiet_NaN();
        };
        const double within = std::ldexp(featureStep(), -20);
        for (int j = 1; j + 1 < samples.size(); ++j) {
            const double y1 = samples[j].point.y;
            auto alike = [&](int k) { return defined(samples[k].point.y) && (samples[k].point.y < 0.0) == (y1 < 0.0); };
            if (!defined(y1) || !alike(j - 1) || !alike(j + 1))
                continue;
            const double a1 = std::fabs(y1);
            if (!(a1 <= std::fabs(samples[j - 1].point.y) && a1 <= std::fabs(samples[j + 1].point.y)))
                continue;
            int l = j - 1, r = j + 1;
            if (!(a1 <= 0.5 * std::max(std::fabs(samples[l].point.y), std::fabs(samples[r].point.y)))) {
                while (l > 0 && l > j - 3 && std::fabs(samples[l].point.y) < 2.0 * a1 && alike(l - 1)
                       && std::fabs(samples[l - 1].point.y) >= std::fabs(samples[l].point.y))
                    --l;
                while (r + 1 < samples.size() && r < j + 3 && std::fabs(samples[r].point.y) < 2.0 * a1 && alike(r + 1)
                       && std::fabs(samples[r + 1].point.y) >= std::fabs(samples[r].point.y))
                    ++r;
                if (!(a1 <= 0.5 * std::max(std::fabs(samples[l].point.y), std::fabs(samples[r].point.y))))
                    continue;
            }
            const double a0 = std::fabs(samples[l].point.y), a2 = std::fabs(samples[r].point.y);
            const double least = extremeWithin(size, samples[l].point.x, samples[r].point.x, false);
            if (std::isnan(least) || !(size(least) <= 1e-20 * std::max(a0, a2)))
                continue;
            // Where the least size falls below what a number holds (x^2
            // within 1e-162 of 0), or the number a teacher means there.
            // The stretch can be wider than the place's last digits, up to
            // a sixteenth of a step: 1 - cos(x) is 0 in double within
            // 6.7e-7 of 0 in gradians, where the search for the least size
            // ends anywhere.
            double place = middleOfZeros(size, least, std::ldexp(featureStep(), -4));
            const double plain = std::fabs(place) <= within ? 0.0 : curvebreaks::plainPlaceNear(place, place);
            if (!std::isnan(plain) && size(plain) <= size(place))
                place = plain;
            bool known = false;
            for (const UvoPointOfInterest &q : std::as_const(pointsOfInterest))
                known = known || (q.type == UvoPoiType::DiscontinuityCandidate && std::fabs(q.px - place) <= 1e-3 * featureStep());
            if (known)
                continue;
            const int i = addPointOfInterest(place, 0.0, UvoPoiType::DiscontinuityCandidate, true);
            if (i < 0)
                break;
            pointsOfInterest[i].aux1 = samples[r].point;
            pointsOfInterest[i].aux2 = samples[l].point;
        }
    }

    // 3. The one value the domain excludes.
    if (compiled && hasHole() && k == UvoFunctionKind::Explicit) {
        currentSamples = nullptr;
        selectSection(0, false);
        // A hole stands there only where both sides settle on one value,
        // and at that value: where the function has no value beside the
        // place (sqrt(0.001-x);x<>0.5) or jumps there ((abs(x))/(x);x<>0),
        // the place is only left out.
        auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
        const double place = holeValue();
        const double width = 4.0 * (sampleStep > 0.0 && std::isfinite(sampleStep) ? sampleStep : 1e-3);
        const double left = curvebreaks::settlesOn(f, place, -1.0, width);
        const double right = curvebreaks::settlesOn(f, place, 1.0, width);
        const double tolerance = 1e-6 * std::max({1.0, std::fabs(left), std::fabs(right)});
        if (std::isfinite(left) && std::isfinite(right) && std::fabs(left - right) <= tolerance) {
            const double own = curvePoint(place, 0.0, place).y;
            const double value = defined(own) && std::fabs(own - (left + right) / 2.0) <= tolerance ? own : (left + right) / 2.0;
            addPointOfInterest(place, value, UvoPoiType::PointDiscontinuity);
        }
    }

    // 4. Nothing sampled stays.
    sampledSections.clear();
    for (UvoExecArray &s : sections)
        s.sampleBufferIndex = -1;
    currentSamples = nullptr;
    currentCode = nullptr;
    currentSection = -1;
}

void UvoFunction5::classifyDiscontinuities()
{
    selectSection(0, false);
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    // A zero of the denominator is a pole where the value runs off without
    // bound toward it from one side or both (e^(1/(x-1)) only from the
    // right); a hole where the values beside it settle on one value, marked
    // at that value even where rounding leaves the function a value of its
    // own there ((x-pi/2)/cos(x) at pi/2 in radians); and neither at a
    // jump between two values, such as (abs(x-1))/(x-1), which the curve's
    // jump marks show. Beside a pole, a side that settles while the
    // function has no value at the place ends in a hole at that value.
    // A value that swings as it is squeezed to its limit (x sin(1/x) at 0)
    // settles, but no line through two looks gives the limit: the looks a
    // ten millionth, a hundred millionth and a billionth of the width away
    // lie on both sides within a millionth, ten and a hundred times that,
    // of the value, which then comes from the nearest. Beside an ordinary
    // hole the rounding of 0/0 so near spoils this and the line stands.
    // Where the line gave a value already, the nearest looks take its
    // place only where the middles of the looks come together toward the
    // place, as a squeeze's do: those of a zero over zero whose parts do
    // not cancel exactly in doubles ((x^2-53.29)/(x-7.3), 3.7e-5 off at a
    // billionth of the width) move away ten times as far at each tenth of
    // the distance.
    auto squeezedValue = [&](double place, double width, double *value, bool lineGiven = false) {
        double nearest = 0.0, tolerance = 0.0;
        double middles[3];
        for (int k = 9; k >= 7; --k) {
            const double d = width * std::pow(10.0, -k);
            const double l = f(place - d), r = f(place + d);
            if (!defined(l) || !defined(r))
                return false;
            if (k == 9) {
                nearest = (l + r) / 2.0;
                tolerance = 1e-6 * std::max(1.0, std::fabs(nearest));
            }
            middles[9 - k] = (l + r) / 2.0;
            const double allowed = tolerance * std::pow(10.0, 9 - k);
            if (std::fabs(l - nearest) > allowed || std::fabs(r - nearest) > allowed)
                return false;
            // And between them, at a distance that is no tenth of a power
            // of ten of the others: a value that swings without end can
            // take one value at every tenth of the distance (cos(1/x) in
            // degrees is cos(280 a) at a billionth, a hundred millionth and
            // a ten millionth of a width a, as 10^n is 280 more than a
            // whole number of turns from n = 3 on), and another between.
            const double between = d * 1.4142135623730951;
            const double lb = f(place - between), rb = f(place + between);
            if (!defined(lb) || !defined(rb) || std::fabs(lb - nearest) > allowed || std::fabs(rb - nearest) > allowed)
                return false;
        }
        if (lineGiven && std::fabs(middles[0] - middles[1]) > std::max(std::fabs(middles[1] - middles[2]), 0.1 * tolerance))
            return true;
        if (std::fabs(*value - nearest) > tolerance)
            *value = nearest;
        return true;
    };
    // The value both sides settle on, where the rounding of terms that
    // cancel at the place swamps the looks nearest it ((1-cos(x))/(x^2)
    // within a millionth of 0): looked at from `width` away over six
    // halvings only, where the changes between looks fall at each one (by
    // half as toward a hole's line, by a quarter toward the top of a hole's
    // curve) or are already below a ten millionth of the value, the value
    // is drawn out to the place from the last three, past its first and
    // second powers of the distance, and the two sides agree to a
    // millionth.
    auto settlesAbove = [&](double place, double width, double *value) {
        double drawn[2];
        for (int s = 0; s < 2; ++s) {
            const double side = s == 0 ? -1.0 : 1.0;
            double v[7];
            for (int k = 1; k <= 6; ++k) {
                v[k] = f(place + side * std::ldexp(width, -k));
                if (!defined(v[k]))
                    return false;
                const double settled = 1e-7 * std::fabs(v[k]);
                if (k >= 3 && std::fabs(v[k] - v[k - 1]) > std::max(0.75 * std::fabs(v[k - 1] - v[k - 2]), settled))
                    return false;
            }
            // Closer still while the changes keep falling by half or more
            // at each halving, as toward the top of a smooth curve or
            // along a corner's side, so that the higher powers of the
            // distance count no more than the rounding (the limit drawn
            // from a step's eighth to its sixty-fourth is 0.50002 for
            // (1-cos(x))/(x^2) in a view 1000 wide, and -4.9e-5 for
            // (1-cos(x))/abs(x) in one 3000 wide); the last three looks
            // that do so are used.
            double last[3] = {v[4], v[5], v[6]};
            for (int k = 7; k <= 16; ++k) {
                const double next = f(place + side * std::ldexp(width, -k));
                if (!defined(next))
                    break;
                const double change = std::fabs(next - last[2]), before = std::fabs(last[2] - last[1]);
                if (!(change <= 0.55 * before) || !(before > 16.0 * std::numeric_limits<double>::epsilon() * std::fabs(next)))
                    break;
                last[0] = last[1];
                last[1] = last[2];
                last[2] = next;
            }
            drawn[s] = curvebreaks::drawnOut(last[2], last[1], last[0]);
        }
        if (std::fabs(drawn[0] - drawn[1]) > 1e-6 * std::max({1.0, std::fabs(drawn[0]), std::fabs(drawn[1])}))
            return false;
        *value = (drawn[0] + drawn[1]) / 2.0;
        return true;
    };
    // Whether the values between the halving looks settle too: each a
    // square root of 2 times as far as one look lies within the values of
    // that look and the next farther out, give or take their difference
    // and a millionth of the value. A value that swings without end can
    // take one value at every halving of the distance (cos(1/x) in
    // gradians is 1 at 2^-k of a width of 400/2^n) and others between;
    // a curve that settles keeps between its looks.
    auto settlesBetween = [&](double place, double width, double value) {
        const double rounding = 1e-6 * std::max(1.0, std::fabs(value));
        for (const double side : {-1.0, 1.0})
            for (int k = 4; k <= 20; k += 4) {
                const double d = std::ldexp(width, -k);
                const double nearer = f(place + side * d), farther = f(place + side * 2.0 * d);
                const double between = f(place + side * d * 1.4142135623730951);
                if (!defined(nearer) || !defined(farther) || !defined(between))
                    return false;
                const double margin = std::fabs(farther - nearer) + rounding;
                if (between < std::min(nearer, farther) - margin || between > std::max(nearer, farther) + margin)
                    return false;
            }
        return true;
    };
    QVector<UvoPoint> ends;
    for (UvoPointOfInterest &p : pointsOfInterest) {
        if (p.type != UvoPoiType::DiscontinuityCandidate)
            continue;
        double width = std::fabs(p.aux1.x - p.aux2.x);
        if (!(width > 0.0) || !std::isfinite(width))
            width = sampleStep > 0.0 && std::isfinite(sampleStep) ? sampleStep : 1e-3;
        // The looks start a little away from the place: e^(1/(x-1)) runs
        // past the largest number within a thousandth of its pole.
        width *= 4.0;
        if (p.fixed) {
            // Where the denominator only touches 0, the terms of the
            // numerator cancel there too ((1-cos(x))/(x^2) near 0): a hole
            // where the values settle. A pole there (1/x^2) is the pole
            // scan's, which also tells a second one beside it
            // (1/x+1/(x-0.001), whose divisors touch 0 at 0), also where
            // the values first come down toward the place and run off only
            // within a hundredth of a step ((1-cos(x))/(abs(x-0.001)) in
            // degrees, 1.5e-10/|x-0.001| there).
            // Looks from four steps out can start past the curve's own
            // bends ((1-cos(x))/(x^2) turns at 2 pi, under four steps of a
            // view 1000 wide): then they start again a sixteenth as far.
            p.type = !defined(f(p.px)) && (settlesAbove(p.px, width, &p.py) || settlesAbove(p.px, width / 16.0, &p.py))
                             && !curvebreaks::isPole(f, p.px, width)
                         ? UvoPoiType::PointDiscontinuity
                         : UvoPoiType::NoneFound;
            continue;
        }
        double left = curvebreaks::settlesOn(f, p.px, -1.0, width);
        double right = curvebreaks::settlesOn(f, p.px, 1.0, width);
        bool pole = curvebreaks::isPole(f, p.px, width);
        // Looks from four steps out can pass other poles, whose values
        // swamp the run toward this one (the candidate at 0 of
        // e^(1/x)/(x^2-1) in a view 16 000 wide, from samples 32 apart,
        // is looked at from 64 out, past the poles at -1 and 1): where
        // neither side settles, they start again 64 and 4096 times nearer.
        for (double nearer = width / 64.0; !pole && (std::isnan(left) || std::isnan(right)) && nearer >= width / 4096.0;
             nearer /= 64.0)
            pole = curvebreaks::isPole(f, p.px, nearer);
        // In a small view the looks come so close to a zero over zero that
        // the rounding of its two parts swamps the change between them
        // ((x^2-2.25)/(x-1.5) in a view of 1.49 to 1.51 is off by 5e-5
        // within 1e-11 of 1.5): a side that does not settle is looked at
        // again from farther out, whose closest looks stay clear of that.
        for (double wider = 64.0 * width; !pole && (std::isnan(left) || std::isnan(right)) && wider <= 4096.0 * width;
             wider *= 64.0) {
            if (std::isnan(left))
                left = curvebreaks::settlesOn(f, p.px, -1.0, wider);
            if (std::isnan(right))
                right = curvebreaks::settlesOn(f, p.px, 1.0, wider);
        }
        if (pole) {
            p.type = UvoPoiType::VerticalAsymptote;
            p.fixed = true;
            // No value at the place, or just beside it: the zero that the
            // search found may lie a few last digits off (e^(1/x) at
            // -3e-63, where its value is 0).
            if (!curvebreaks::valueAtPole(f, p.px, width)) {
                if (std::isnan(left))
                    left = settlesAcrossRounding(f, p.px, -1.0, width);
                if (std::isnan(right))
                    right = settlesAcrossRounding(f, p.px, 1.0, width);
                if (!std::isnan(left))
                    ends.append(UvoPoint(p.px, left));
                if (!std::isnan(right))
                    ends.append(UvoPoint(p.px, right));
            }
        } else if (!std::isnan(left) && !std::isnan(right)
                   && std::fabs(left - right) <= 1e-6 * std::max({1.0, std::fabs(left), std::fabs(right)})
                   && settlesBetween(p.px, width, (left + right) / 2.0)) {
            p.type = UvoPoiType::PointDiscontinuity;
            p.py = (left + right) / 2.0;
            squeezedValue(p.px, width, &p.py, true);
        } else if (squeezedValue(p.px, width, &p.py)) {
            p.type = UvoPoiType::PointDiscontinuity;
        } else {
            p.type = UvoPoiType::NoneFound;
        }
    }
    for (const UvoPoint &e : std::as_const(ends))
        addPointOfInterest(e.x, e.y, UvoPoiType::PointDiscontinuity);
}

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
    if (!bracketNear(x0, from, step, reachSteps * step, side, &a, &b, reachSteps * step)) {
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
    if (!bracketNear(x0, from, step, reachSteps * step, rise, &a, &b)) {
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
    if (!bracketNear(x0, from, step, reachSteps * step, [&](double x) { return bend(x, h); }, &a, &b)) {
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
    if (!bendTurnsAt(f, bendBeside, x, h, reachSteps * step, smoothSpan)) {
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

bool UvoFunction5::isPoleAt(const UvoPointOfInterest &p)
{
    double width = p.aux1.x - p.aux2.x;
    if (!(width > 0.0) || !std::isfinite(width))
        width = sampleStep > 0.0 ? sampleStep : 1e-3;
    // The value runs off toward the place from one side at least, down to
    // its last digits: a tall smooth peak (1/(x^2+0.0001)) grows over
    // decades of distance too, but settles on its top.
    // A place inside a gap of rounding, where the value as worked out has
    // none (1 - cos x is 0 within 1e-8 of -2 pi), is looked at like one
    // beside it: the last values before the gap move by whole last digits
    // of the divisor, however they grow.
    // Samples that closed in on the place from both sides leave a gap
    // within its last digits, too short for the halvings that tell a run
    // off (the weak pole of cos(100x)+abs(x+3.5)^(-0.3), sampled 9e-14
    // apart around it): the looks then start again where they fit.
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    const bool inGap = !defined(f(p.px));
    auto runsOffFrom = [&](double from) {
        for (const double side : {-1.0, 1.0})
            if (curvebreaks::runsOffToward(f, p.px, side, from, !inGap) && !comesDownToALimit(f, p.px, side, from))
                return true;
        return false;
    };
    const double fit = 0x1p12 * curvebreaks::closestLook(p.px);
    return runsOffFrom(4.0 * width) || (fit > 4.0 * width && runsOffFrom(fit));
}

bool UvoFunction5::growsWithoutBoundToward(double end, double side, double width)
{
    // The value moves one way, and by no less in each halving toward the
    // end than in the one before: ln x adds the same at every step, 1/x
    // twice as much, while a curve that ends at a value (sqrt(x - 2) + 5,
    // arcsin x at 1) moves less and less, and 1/ln(x) at 0 comes down to
    // 0.
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    return curvebreaks::runsOffToward(f, end, side, width) && !comesDownToALimit(f, end, side, width);
}

void UvoFunction5::refineAsymptote(int index)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    UvoPointOfInterest &p = pointsOfInterest[index];
    if (p.fixed)
        return;
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    double a = std::min(p.aux2.x, p.aux1.x);
    double b = std::max(p.aux2.x, p.aux1.x);
    double fa = f(a), fb = f(b);
    // Where the value changes sign the pole is kept between the ends (a
    // bisection); where it keeps its sign the larger value is followed (a
    // ternary search). Both always shrink the interval.
    for (int n = 0; n < 80 && b - a > 0.0; ++n) {
        const double m = (a + b) / 2.0;
        if (m <= a || m >= b)
            break;
        const double fm = f(m);
        if (!defined(fm)) {
            a = b = m; // no value at the pole itself
            break;
        }
        if (defined(fa) != defined(fb)) {
            // One end lies in the stretch without value around the pole
            // (tan(3x) in radians has none within a few 1e-8 of -3 pi/2,
            // where a candidate can end): the halving goes on toward it.
            (defined(fa) ? a : b) = m;
            (defined(fa) ? fa : fb) = fm;
            continue;
        }
        if (!defined(fa))
            break;
        if ((fa < 0.0) != (fb < 0.0)) {
            if ((fm < 0.0) == (fa < 0.0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
                fb = fm;
            }
        } else {
            const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
            const double f1 = f(m1), f2 = f(m2);
            if (!defined(f1) || !defined(f2)) {
                // No value at the pole itself (tan in degrees is undefined
                // within 1e-8 of its poles).
                a = b = defined(f1) ? m2 : m1;
                break;
            }
            if (std::fabs(f1) < std::fabs(f2)) {
                a = m1;
                fa = f1;
            } else {
                b = m2;
                fb = f2;
            }
        }
    }
    p.px = (a + b) / 2.0;
}

// ---------------------------------------------------------------------------
// Conversion for the kind

void UvoFunction5::finishPointsOfInterest()
{
    const double k = 1.0 / angleUnitsPerRadian();
    auto screenOf = [this](const UvoPoint &w, UvoPointOfInterest &p) {
        if (!plane)
            return;
        const UvoPoint s = plane->worldToScreenPolar(w, false, false);
        p.sx = s.x;
        p.sy = s.y;
    };
    auto cartesian = [k](double angle, double r) {
        return UvoPoint(r * std::cos(k * angle), r * std::sin(k * angle));
    };
    switch (kind()) {
    case UvoFunctionKind::XOfY:
        for (UvoPointOfInterest &p : pointsOfInterest) {
            std::swap(p.px, p.py);
            switch (p.type) {
            case UvoPoiType::YIntercept: p.type = UvoPoiType::XInterceptSecondForm; break;
            case UvoPoiType::XIntercept:
            case UvoPoiType::XInterceptSecondForm: p.type = UvoPoiType::YIntercept; break;
            case UvoPoiType::HorizontalInflection: p.type = UvoPoiType::VerticalInflection; break;
            case UvoPoiType::LocalMaximum:
            case UvoPoiType::LocalMinimum: p.type = UvoPoiType::TurningPoint; break;
            default: break;
            }
            screenOf(p.position(), p);
        }
        break;
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        for (UvoPointOfInterest &p : pointsOfInterest) {
            if (kind() == UvoFunctionKind::PolarAngle)
                std::swap(p.px, p.py);
            switch (p.type) {
            case UvoPoiType::YIntercept:
            case UvoPoiType::XIntercept:
            case UvoPoiType::HorizontalInflection:
            // Where r bends the other way against the angle, the curve in
            // the plane need not (r = 2 + sin q is convex).
            case UvoPoiType::Inflection: p.type = UvoPoiType::NoneFound; break;
            case UvoPoiType::LocalMaximum:
            case UvoPoiType::LocalMinimum:
                p.type = UvoPoiType::PolarTurningPoint;
                screenOf(cartesian(p.px, p.py), p);
                break;
            default: break;
            }
        }
        break;
    case UvoFunctionKind::Parametric:
        // The search above runs on the samples of x against the
        // parameter; what it finds are no points of the curve.
        for (UvoPointOfInterest &p : pointsOfInterest)
            p.type = UvoPoiType::NoneFound;
        break;
    case UvoFunctionKind::Implicit:
        break;
    default:
        for (UvoPointOfInterest &p : pointsOfInterest)
            screenOf(p.position(), p);
        break;
    }
}
