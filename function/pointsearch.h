#pragma once
// The small searches that the listing of a curve's points and the
// refinement of each point share (stage: list the points): whether a value
// counts, halving a bracket down to neighbouring numbers (in the order of
// the doubles where halving the numbers runs out), closing in on the end of
// a curve's values, and telling how values behave toward a place (come to
// 0, come down to a limit, fall to 0 by underflow, settle across the
// rounding). Each takes the value at a place as a callable, so that a rule
// can be tried alone on a plain function.
#include "foundation/undefinedvalues.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

class UvoFunction5;

namespace pointsearch {

inline bool defined(double v)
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
    for (int n = 0; n < breaktuning::halvingLimit; ++n) {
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
inline int signOf(double difference, double size)
{
    if (!std::isfinite(difference) || std::fabs(difference) <= breaktuning::differenceRounding * size)
        return 0;
    return difference > 0.0 ? 1 : -1;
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
    for (int k = 1; k <= breaktuning::zeroLooks; ++k) {
        const double v = std::fabs(f(end + side * width * std::pow(10.0, -k)));
        if (!defined(v) || !(v <= breaktuning::zeroFall * previous))
            return false;
        previous = v;
    }
    return std::fabs(atEnd) <= previous;
}

// The order of doubles as integers: neighbouring numbers are neighbouring
// integers, so that halving in it ends on neighbours in 64 steps wherever
// the numbers lie (near 0 halving the numbers themselves takes a thousand).
inline std::int64_t orderOf(double v)
{
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

inline double numberOf(std::int64_t k)
{
    return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k : k);
}

// Whether two places in that order lie further apart than neighbours. Their
// distance is taken without a sign: places on both sides of 0 far out lie
// beyond the largest integer apart (-8000 and 12000 are 9.3e18 numbers
// apart), where their difference as integers would overflow.
inline bool beyondNeighbours(std::int64_t i, std::int64_t o)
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
    if (plain == std::ldexp(std::nearbyint(std::ldexp(plain, breaktuning::exactDigits)), -breaktuning::exactDigits))
        return nan;
    const double side = inside < outside ? -1.0 : 1.0;
    const double d = std::ldexp(curvebreaks::closestLook(plain), breaktuning::endLookHalvings);
    const double far = std::fabs(f(plain + side * d)), near = std::fabs(f(plain + side * d / 2.0));
    if (!defined(far) || !defined(near) || !(far > 0.0) || !(near > breaktuning::rootKeeps * far))
        return nan;
    return inside;
}

// The width of n of the place's own last digits: the distance over which
// the rounding of a place moves it. At 0, which is exact, the smallest
// numbers.
inline double lastDigits(double place, int n)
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
    for (int k = 1; k <= breaktuning::withoutValueDigits; ++k)
        for (const double side : {-1.0, 1.0}) {
            const double t = place + side * lastDigits(place, k);
            if (!defined(f(t)))
                return t;
        }
    return place;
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
               && std::fabs(near) < std::fabs(far) && std::fabs(near - nearDouble) < breaktuning::limitStepFall * std::fabs(farHalf - far);
    };
    if (!defined(near) || !defined(nearDouble))
        return false;
    // From a 64th of the width too, past a root of another factor a width
    // away ((0.25-x)/ln(x), typed abs(x-0.25)/ln(x), looked at from 0.25).
    return (shrinksFrom(width) || shrinksFrom(width / breaktuning::limitNearerLook)) && shrinksFrom(std::min(width, std::ldexp(closest, breaktuning::endLookHalvings)));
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
    for (int k = 0; k < breaktuning::underflowLooks && f(nonzero) == 0.0; ++k) {
        zero = nonzero;
        nonzero = place + side * std::ldexp(step, k - breaktuning::underflowFirstHalvings);
    }
    halve(zero, nonzero, [&](double x) { return f(x) == 0.0; });
    const double beyond = f(nonzero);
    return defined(beyond) && std::fabs(beyond) < breaktuning::underflowSmall
           && std::fabs(zero - place) > breaktuning::underflowStretch * std::max(1.0, std::fabs(place));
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
    const double near = breaktuning::roundingGapLooks * curvebreaks::closestLook(place);
    if (!defined(f(place + side * near)))
        for (double d = 2.0 * near; d <= width / breaktuning::roundingGapParts; d *= 2.0)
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
bool fallsFromPastLargest(const UvoFunction5 &fn, double place);

} // namespace pointsearch
