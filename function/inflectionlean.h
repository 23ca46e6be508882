#pragma once

#include <cmath>

namespace inflectionlean {

// Where a curve's bend changes sign, told again on a step finer than the
// one the place was found on. The second difference on a step h leans off
// the curve's own bend by its fourth derivative times h^2, and on a curve
// whose features lie well within a step ((3x-2)(x^3-1)x in a view 225 000
// wide, all in one pixel) it changes sign where the curve's does not
// (0.148, where f'' is 6.3): on a step a thousand times finer the bend at
// the place must be lost against the values, as it is near the curve's
// own change, or the change is looked for out from it, within a few steps
// h, and halved down on that step. Only a bend far above the rounding of
// the values counts there (beside a root of tan in degrees the values' own
// rounding swings the finer differences).
//
// f gives the values, defined tells a value from the marks of none, halve
// halves a stretch between the two sides of a test; y is f(x). Returns
// whether the place moved, to *x; *none where no change of the finer bend
// lies within reach of it.
template<typename F, typename Defined, typename Halve>
bool onFinerStep(F f, Defined defined, Halve halve, double target, double h, double y, double *x, bool *none)
{
    *none = false;
    const double finer = h / 1024.0;
    auto difference = [&](double l, double m, double r, double d) { return l - 2.0 * m + r - target * d * d; };
    auto sign = [&](double l, double m, double r, double d, double within) {
        const double v = difference(l, m, r, d);
        if (!defined(l) || !defined(m) || !defined(r)
            || !(std::fabs(v) > within * (std::fabs(l) + 2.0 * std::fabs(m) + std::fabs(r))))
            return 0;
        return v > 0.0 ? 1 : -1;
    };
    auto bend = [&](double t, double d) { return sign(f(t - d), f(t), f(t + d), d, 1e-11); };
    auto halveOn = [&](double &lo, double &hi, double d) {
        halve(lo, hi, [&](double t) { return difference(f(t - d), f(t), f(t + d), d) > 0.0; });
    };
    const int here = sign(f(*x - finer), y, f(*x + finer), finer, 1e-6);
    if (here == 0)
        return false;
    double far = *x;
    for (double d = 2.0 * finer; d <= 4.0 * h && far == *x; d *= 2.0)
        for (const double toward : {-1.0, 1.0})
            if (far == *x && bend(*x + toward * d, finer) == -here)
                far = *x + toward * d;
    if (far == *x) {
        *none = true;
        return false;
    }
    double lo = std::fmin(*x, far), hi = std::fmax(*x, far);
    halveOn(lo, hi, finer);
    *x = (lo + hi) / 2.0;
    // That step leans off too, by less: once more on a step 32 times finer
    // still (finer yet, the rounding of terms that cancel moves the place
    // more than the lean), where the bend there is told.
    const double finest = finer / 32.0;
    const int below = bend(*x - finer, finest), above = bend(*x + finer, finest);
    if (below != 0 && above != 0 && below != above) {
        lo = *x - finer;
        hi = *x + finer;
        halveOn(lo, hi, finest);
        *x = (lo + hi) / 2.0;
    }
    return true;
}

} // namespace inflectionlean
