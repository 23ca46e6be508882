#pragma once
// An inflection told again on a finer step: the second difference on the
// step a place was found on leans off the curve's own bend, and on a curve
// whose features lie well within a step it changes sign where the curve's
// does not. It serves the third stage of the outline, listing the points:
// the search for inflections asks it once it has halved a change of the
// bend. Its numbers are named in breaktuning.h, in the section on the
// written places and the rounding at a crossing.

#include "function/breaktuning.h"

#include <cmath>

namespace inflectionlean {

namespace detail {

// The second difference of the values l, m, r on the step d, less the
// target's bend.
inline double difference(double l, double m, double r, double d, double target)
{
    return l - 2.0 * m + r - target * d * d;
}

// The sign of that difference, 0 where a value is none or the difference
// is not above `within` of the values' sizes.
template<typename Defined>
int bendSign(Defined &defined, double l, double m, double r, double d, double within, double target)
{
    const double v = difference(l, m, r, d, target);
    if (!defined(l) || !defined(m) || !defined(r)
        || !(std::fabs(v) > within * (std::fabs(l) + 2.0 * std::fabs(m) + std::fabs(r))))
        return 0;
    return v > 0.0 ? 1 : -1;
}

// The sign of the bend at t on the step d, where it is far above the
// rounding of the values.
template<typename F, typename Defined>
int bendAt(F &f, Defined &defined, double t, double d, double target)
{
    return bendSign(defined, f(t - d), f(t), f(t + d), d, breaktuning::leanBendOut, target);
}

// [lo, hi] halved down to where the bend on the step d changes sign.
template<typename F, typename Halve>
void halveOn(F &f, Halve &halve, double &lo, double &hi, double d, double target)
{
    halve(lo, hi, [&](double t) { return difference(f(t - d), f(t), f(t + d), d, target) > 0.0; });
}

} // namespace detail

// Where a curve's bend changes sign, told again on a step finer than the
// one the place was found on. The second difference on a step h leans off
// the curve's own bend by its fourth derivative times h^2, and on a curve
// whose features lie well within a step (a polynomial whose roots and
// turns all lie in one pixel, (3x-2)(x^3-1)x in a view 225 000 wide) it
// changes sign where the curve's does not (0.148, where f'' is 6.3): on a
// step a thousand times finer the bend at the place must be lost against
// the values, as it is near the curve's own change, or the change is
// looked for out from it, within a few steps h, and halved down on that
// step. Only a bend far above the rounding of the values counts there.
//
// f gives the values, defined tells a value from the marks of none, halve
// halves a stretch between the two sides of a test; y is f(x). Returns
// whether the place moved, to *x; *none where no change of the finer bend
// lies within reach of it.
template<typename F, typename Defined, typename Halve>
bool onFinerStep(F f, Defined defined, Halve halve, double target, double h, double y, double *x, bool *none)
{
    *none = false;
    const double finer = h / breaktuning::leanFiner;
    const int here = detail::bendSign(defined, f(*x - finer), y, f(*x + finer), finer, breaktuning::leanBendHere, target);
    if (here == 0)
        return false;
    double far = *x;
    for (double d = 2.0 * finer; d <= breaktuning::leanReachSteps * h && far == *x; d *= 2.0)
        for (const double toward : {-1.0, 1.0})
            if (far == *x && detail::bendAt(f, defined, *x + toward * d, finer, target) == -here)
                far = *x + toward * d;
    if (far == *x) {
        *none = true;
        return false;
    }
    double lo = std::fmin(*x, far), hi = std::fmax(*x, far);
    detail::halveOn(f, halve, lo, hi, finer, target);
    *x = (lo + hi) / 2.0;
    // That step leans off too, by less: once more on a step finer still,
    // where the bend there is told.
    const double finest = finer / breaktuning::leanFinest;
    const int below = detail::bendAt(f, defined, *x - finer, finest, target),
              above = detail::bendAt(f, defined, *x + finer, finest, target);
    if (below != 0 && above != 0 && below != above) {
        lo = *x - finer;
        hi = *x + finer;
        detail::halveOn(f, halve, lo, hi, finest, target);
        *x = (lo + hi) / 2.0;
    }
    return true;
}

} // namespace inflectionlean
