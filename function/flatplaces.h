#pragma once
// Flat places (stage: list the points): where the values are level within
// their rounding over a stretch, so that no look at the values tells one
// place of it from another. A multiple root of a polynomial written out
// ((x-2)^3 as x^3-6x^2+12x-8, whose terms near 24 leave its values within
// 1.5e-14 of 0 from about 1.99998 to 2.00002), a flat extreme written out
// ((x-2)^4-1 expanded, level at -1 within its rounding over some 6e-4), a
// corner where an inner cosine is exactly 1 in double (arccos(cos x) within
// 6e-7 of a whole turn in degrees). A search on the values ends anywhere in
// such a stretch: the place stated is the number a teacher means in it (0,
// a whole number, a short decimal), which the stretch's middle shown to the
// digits the stretch fixes is where no shorter one lies in it. The
// searches for roots, turning points and inflections ask it, each with the
// level its point lies on; the rounding comes from the evaluator's bound
// (UvoEvaluator::evaluateRounded). Its numbers are in breaktuning.h.

#include "function/breaktuning.h"
#include "function/pointsearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace flatplaces {

// A stretch [low, high] about a place, the rounding of the values there,
// and the values just beyond its ends, the first looks off the level:
// which way the values leave it.
struct Stretch
{
    double low = 0.0, high = 0.0;
    double tolerance = 0.0;
    // The first looks off the level beyond each end, and their values.
    double lowOut = 0.0, highOut = 0.0;
    double belowLow = 0.0, aboveHigh = 0.0;
    // The values at the first looks beside the place are the level itself
    // on one side at least: ties, where a search for the extreme of the
    // values ends at an edge of them.
    bool tied = false;
};

// The stretch about `place` over which the values lie within their
// rounding of `level` (`levelRoundings` times the rounding: once for a
// level that is a number, twice for one read off a value): looked at out
// from the place's own last digits (`breaktuning::flatLeastDigits` of
// them, where an ordinary root or turn already leaves the level; near 0 a
// share of the reach) on each side, doubling the distance while the values
// stay level, up to `reach`, and the edge halved down between the last look
// on the level and the first off it, whose values tell which way the curve
// leaves the level (continuing from the stretch: a look farther out can lie
// across a jump). The rounding is the lesser of those at the first looks
// to each side, not the place's own: on a step of gint or a pole, a place
// within the rounding of the step has a rounding of the whole step. `f`
// gives the value at a place, `rounded` the value with its rounding
// (UvoEvaluator::Rounded). False where the values leave the level that
// close to the place (the place is no flat one), or stay on it all the way
// out to the reach (a level stretch of the curve, no place), or leave it
// at once or have no value at an end.
template<typename F, typename R>
bool levelStretch(F f, R rounded, double place, double level, double levelRoundings, double reach, Stretch *out)
{
    if (!std::isfinite(place) || !std::isfinite(level))
        return false;
    // Near 0 the place's own last digits are far finer than anything the
    // values tell: a share of the reach counts there.
    // Far from 0 they are far coarser than a label's last decimal, and in a
    // wide view so is a share of the reach: a stretch wider than a tenth of
    // that decimal counts there (arccos(cos x) is 0 within 1.8e-6 of -98640
    // in degrees, 6000 of its last digits, in a view 225000 wide).
    const double least = std::min(std::max(pointsearch::lastDigits(place, breaktuning::flatLeastDigits),
                                           std::ldexp(reach, -breaktuning::flatLeastHalvings)),
                                  breaktuning::flatLeastWidth);
    // The first look to the right, with its rounding: most places leave
    // the level there already, and the look to the left is not needed.
    const auto second = rounded(place + least);
    if (!(std::fabs(second.value - level) <= levelRoundings * second.rounding) || !pointsearch::defined(second.value))
        return false;
    const auto first = rounded(place - least);
    const double tolerance = levelRoundings * std::min(first.rounding, second.rounding);
    // Values with no rounding, or one below the normal numbers, are level
    // only where the function is, or where they ran below the smallest
    // numbers (x e^(-1/x^2) about 0), which is no rounding.
    if (!(tolerance >= std::numeric_limits<double>::min()) || !std::isfinite(tolerance))
        return false;
    auto level_ = [&](double v) { return pointsearch::defined(v) && std::fabs(v - level) <= tolerance; };
    auto onLevel = [&](double u) { return level_(f(u)); };
    double ends[2] = {place, place}, outs[2] = {place, place}, beyondEnds[2] = {level, level};
    for (int k = 0; k < 2; ++k) {
        const double side = k == 0 ? -1.0 : 1.0;
        if (!level_(k == 0 ? first.value : second.value))
            return false;
        double in = least, out = 2.0 * least;
        for (; onLevel(place + side * out); out *= 2.0) {
            if (out > reach)
                return false;
            in = out;
        }
        for (int n = 0; n < breaktuning::flatEdgeHalvings; ++n) {
            const double m = in + (out - in) / 2.0;
            (onLevel(place + side * m) ? in : out) = m;
        }
        // The values leave the level little by little at the edge: a jump
        // or an end of the values there (the open end of a jump, whose
        // values beside it lose digits: (x^2-1)/|x-1| next to 1) ends no
        // flat place.
        const double beyond = f(place + side * out);
        if (!pointsearch::defined(beyond) || !(std::fabs(beyond - level) <= breaktuning::flatEdgeRise * tolerance))
            return false;
        ends[k] = place + side * in;
        outs[k] = place + side * out;
        beyondEnds[k] = beyond;
    }
    out->low = ends[0];
    out->high = ends[1];
    out->tolerance = tolerance;
    out->lowOut = outs[0];
    out->highOut = outs[1];
    out->belowLow = beyondEnds[0];
    out->aboveHigh = beyondEnds[1];
    out->tied = first.value == level || second.value == level;
    return out->high > out->low;
}

// Whether the values a stretch's width beyond each end (three half widths
// from its middle) lie between `least` and `breaktuning::flatFarRise`
// roundings off the level. About a flat place they grow away from it as a
// power of the distance from its middle (a double root's lie nine
// roundings off, a triple root's 27, a fourfold one's 81), where about a
// place on a slope whose values lose digits the stretch is only the band of
// their rounding, three roundings off at that distance ((x^2)/(1-cos(x))
// at 0.043 in gradians, whose band is 1.2e-9 wide): a root or an
// inflection asks for `breaktuning::flatGrowth` of them, an extreme (whose
// values leave the level the same way at both ends, as no slope's do)
// for none. Far more is a jump beside the stretch, or the other side of a
// place without value (the open end of a jump: (x^2-9)/|x+3| next to -3).
template<typename F>
bool leavesLevel(F f, const Stretch &s, double level, double least)
{
    const double width = s.high - s.low;
    for (const double beyond : {s.low - width, s.high + width}) {
        const double off = std::fabs(f(beyond) - level);
        if (!pointsearch::defined(f(beyond)) || !(off >= least * s.tolerance)
            || !(off <= breaktuning::flatFarRise * s.tolerance))
            return false;
    }
    return true;
}

// The place a teacher reads in the stretch: 0 where it lies in it, else
// the shortest decimal in it with no more decimals than a label shows (2
// for x^3-6x^2+12x-8, 360 for arccos(cos x) in degrees), the stretch's
// middle to the digits the stretch fixes; else, where the stretch is
// narrower than a label's last digit, its middle (8 pi for arccos(cos x)
// in radians).
inline double placeIn(const Stretch &s)
{
    if (s.low <= 0.0 && s.high >= 0.0)
        return 0.0;
    const double middle = s.low + (s.high - s.low) / 2.0;
    double scale = 1.0;
    for (int k = 0; k <= breaktuning::flatPlainDecimals; ++k, scale *= 10.0) {
        const double r = std::round(middle * scale) / scale;
        if (r >= s.low && r <= s.high)
            return r;
    }
    return middle;
}

// How far the place lies from the stretch's farther end: the reach of the
// place a label is shown to.
inline double reachOf(const Stretch &s, double place)
{
    return std::max(place - s.low, s.high - place);
}

} // namespace flatplaces
