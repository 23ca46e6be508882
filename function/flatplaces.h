#pragma once
// Flat places (stage: list the points): where the values are level within
// their rounding over a stretch, so that no look at the values tells one
// place of it from another. A multiple root of a polynomial written out
// ((x-2)^3 as x^3-6x^2+12x-8, whose terms near 24 leave its values within
// 1.5e-14 of 0 from about 1.99998 to 2.00002), a flat extreme written out
// ((x-2)^4-1 expanded, level at -1 within its rounding over some 6e-4), a
// corner where an inner cosine is exactly 1 in double (arccos(cos x) within
// 6e-7 of a whole turn in degrees). A search on the values ends anywhere in
// such a stretch, or beside it, where the slope or the bend is lost in the
// rounding: the place stated is the number a teacher means in it (0, a
// whole number, a short decimal), which the stretch's middle shown to the
// digits the stretch fixes is where no shorter one lies in it. One rule
// places every kind (flatPlace): the searches for roots, turning points
// and inflections ask it, a root with the level it lies on, a turn or a
// bend with none; the rounding comes from the evaluator's bound
// (UvoEvaluator::evaluateRounded). Its numbers are in breaktuning.h.

#include "function/breaktuning.h"
#include "function/pointsearch.h"
#include "function/roundingnoise.h"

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
// share of the view's reach) on each side, doubling the distance while the
// values stay level, up to `breaktuning::flatFollowSteps` steps of the
// view, and the edge halved down between the last look on the level and
// the first off it, whose values tell which way the curve leaves the level
// (continuing from the stretch: a look farther out can lie across a jump).
// A place at an edge of the stretch (where a search on the slope or the
// bend ended, on the rounding beside it) has it on one side only. The
// rounding is the lesser of those at the first looks to each side, not the
// place's own: on a step of gint or a pole, a place within the rounding of
// the step has a rounding of the whole step. `f` gives the value at a
// place, `rounded` the value with its rounding (UvoEvaluator::Rounded),
// `step` the view's. False where the values leave the level that close to
// the place on both sides (the place is no flat one), or stay on it all
// the way out (a level stretch of the curve, no place), or leave it at
// once or have no value at an end.
template<typename F, typename R>
bool levelStretch(F f, R rounded, double place, double level, double levelRoundings, double step, Stretch *out)
{
    if (!std::isfinite(place) || !std::isfinite(level))
        return false;
    // Near 0 the place's own last digits are far finer than anything the
    // values tell: a share of the view's reach counts there.
    // Far from 0 they are far coarser than a label's last decimal, and in a
    // wide view so is a share of the reach: a stretch wider than a tenth of
    // that decimal counts there (arccos(cos x) is 0 within 1.8e-6 of -98640
    // in degrees, 6000 of its last digits, in a view 225000 wide).
    const double least = std::min(std::max(pointsearch::lastDigits(place, breaktuning::flatLeastDigits),
                                           std::ldexp(breaktuning::flatReachSteps * step, -breaktuning::flatLeastHalvings)),
                                  breaktuning::flatLeastWidth);
    const double reach = breaktuning::flatFollowSteps * step;
    // The first look to the right, with its rounding: most places leave
    // the level there already. A place on a level that is a number (a root
    // closed in on, its values about the level) lies inside its stretch,
    // and the look to the left is not needed; one read off a value may lie
    // at the right edge of it.
    const auto second = rounded(place + least);
    const bool right = pointsearch::defined(second.value) && std::fabs(second.value - level) <= levelRoundings * second.rounding;
    if (!right && levelRoundings == 1.0)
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
    const bool sides[2] = {level_(first.value), level_(second.value)};
    if (!sides[0] && !sides[1])
        return false;
    double ends[2] = {place, place}, outs[2] = {place, place}, beyondEnds[2] = {level, level};
    for (int k = 0; k < 2; ++k) {
        const double sign = k == 0 ? -1.0 : 1.0;
        double in = 0.0, out = least;
        if (sides[k]) {
            in = least;
            for (out = 2.0 * least; onLevel(place + sign * out); out *= 2.0) {
                if (out > reach)
                    return false;
                in = out;
            }
        }
        for (int n = 0; n < breaktuning::flatEdgeHalvings; ++n) {
            const double m = in + (out - in) / 2.0;
            (onLevel(place + sign * m) ? in : out) = m;
        }
        // The values leave the level little by little at the edge: a jump
        // or an end of the values there (the open end of a jump, whose
        // values beside it lose digits: (x^2-1)/|x-1| next to 1) ends no
        // flat place.
        const double beyond = f(place + sign * out);
        if (!pointsearch::defined(beyond) || !(std::fabs(beyond - level) <= breaktuning::flatEdgeRise * tolerance))
            return false;
        // The values beyond leave the level by more than a share of their
        // own rounding: where they lie well within it (the rounding of poles
        // that cancel grows toward their place far past the band), the end
        // is where the rounding outgrew the band, not where the values left
        // it (28tan(14x+90)+65/cos(65x)-5tan(5x) in degrees 1e-4 from 1350,
        // its values 0.0014 within a rounding of 0.01).
        if (!(std::fabs(beyond - level) > breaktuning::flatBeyondRoundings * rounded(place + sign * out).rounding))
            return false;
        // Nor where the values beyond swing in the noise of their rounding
        // by more than the band (roundingnoise.h): the rounding of poles
        // that cancel outgrew the band there, and the values that left it
        // are that noise (3tan(3x)-5tan(5x) in gradians, its slope of 0.08
        // lost in a band of 1e-4 from 99.9989 to 99.9999, beyond which the
        // values swing by 2e-4 about the hole at 100).
        if (roundingnoise::swingsAt(f, place + sign * out, 0.0, step, tolerance))
            return false;
        ends[k] = place + sign * in;
        outs[k] = place + sign * out;
        beyondEnds[k] = beyond;
    }
    // The band of rounding holds over the stretch: at its ends the values'
    // own rounding is that of the place, give or take a few times. Where
    // the poles of several terms cancel, the rounding at the place is the
    // rounding of the terms' huge values and falls off as the square of the
    // distance from it, while the values that are left stay of an ordinary
    // size: a stretch measured by it reaches far out along the curve
    // (3tan(3x)-5tan(5x), 0 at pi/2 within a rounding of 3e7 at 1e-11 from
    // it, is -1.4 at 1.8 within 1e-15), and is no flat place.
    for (const double end : ends) {
        const auto there = rounded(end);
        if (!(tolerance <= breaktuning::flatRoundingSpread * levelRoundings * there.rounding))
            return false;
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
// in radians). A shortest decimal that is a rounding half of a label's
// last decimal (`breaktuning::flatHalfDecimals` or more of them) is no
// place a teacher means: the label would round the double nearest it
// either way, where the stretch's middle (a smooth turn's to far better
// than the stretch's width) lies on one side of it, which a longer decimal
// keeps. The stretch of a smooth turn among poles is the band of its
// values' rounding: 1/(sin x sin 2x sin 3x) in gradians is level within
// rounding from -1117.0226529 to -1117.0226444 and turns at
// -1117.0226488, which a turning point's label reads -1117.0226, not
// -1117.0227 from -1117.02265. A stretch wider than a decimal of a length
// holds several of them: the one nearest its middle is its place only
// where the middle is clearly nearest it (flatPlainShare), else a longer
// decimal is (-(x-2.25)^8-1.5 written out, level from below 2.2 to above
// 2.3, at 2.25, not at 2.3 or 2.2).
inline double placeIn(const Stretch &s)
{
    if (s.low <= 0.0 && s.high >= 0.0)
        return 0.0;
    const double middle = s.low + (s.high - s.low) / 2.0;
    double scale = 1.0;
    for (int k = 0; k <= breaktuning::flatPlainDecimals; ++k, scale *= 10.0) {
        const double r = std::round(middle * scale) / scale;
        if (r < s.low || r > s.high)
            continue;
        // (Its shortest form: -3528.00855 is a rounding half at six
        // decimals as at five.)
        if (k > breaktuning::flatHalfDecimals) {
            double digits = std::fabs(std::round(r * scale));
            int decimals = k;
            while (decimals > 0 && std::fmod(digits, 10.0) == 0.0) {
                digits /= 10.0;
                --decimals;
            }
            if (decimals > breaktuning::flatHalfDecimals && std::fmod(digits, 10.0) == 5.0)
                continue;
        }
        const bool others = r - 1.0 / scale >= s.low || r + 1.0 / scale <= s.high;
        if (others && std::fabs(r - middle) > breaktuning::flatPlainShare / scale)
            continue;
        // Alone in the stretch at the finest label's decimals, it is the
        // middle's own label and fixes no digit the middle does not: the
        // place stays the middle, where the corner of arccos(cos(2x+pi))
        // in radians at -3pi/2 is, in a view 2e-6 wide, not -4.712389
        // nine pixels off it, which the band of its rounding still holds.
        if (!others && k == breaktuning::flatPlainDecimals)
            break;
        return r;
    }
    return middle;
}

// The stretch about `place` over which the values lie below the smallest
// normal numbers, where they have lost their digits to them: about the
// root of a power of high order at 0 (x^8 is below them within 3e-39 of 0,
// x^14 within 1e-22) a search on the values ends anywhere in it, on the
// staircase of their last digits, whose extreme is no place of the curve.
// The stretch is level at 0 within that rounding (the smallest normal
// number), and its place is the flat-place rule's (placeIn: 0 where it lies
// in it). False where the values do not come back up to the normal
// numbers within `reach` on each side (x e^x left of -740 stays below
// them), or have no value there.
template<typename F>
bool belowNormalStretch(F f, double place, double reach, Stretch *out)
{
    const double smallest = std::numeric_limits<double>::min();
    auto below = [&](double u) {
        const double v = f(u);
        return pointsearch::defined(v) && std::fabs(v) < smallest;
    };
    if (!below(place) || !(reach > 0.0))
        return false;
    double ends[2], outs[2];
    for (int k = 0; k < 2; ++k) {
        double in = place, off = place + (k == 0 ? -reach : reach);
        if (below(off) || !pointsearch::defined(f(off)))
            return false;
        pointsearch::halveToNeighbours(in, off, below);
        ends[k] = in;
        outs[k] = off;
    }
    out->low = ends[0];
    out->high = ends[1];
    out->tolerance = smallest;
    out->lowOut = outs[0];
    out->highOut = outs[1];
    out->belowLow = f(outs[0]);
    out->aboveHigh = f(outs[1]);
    out->tied = false;
    return out->high >= out->low;
}

// How far the place lies from the stretch's farther end: the reach of the
// place a label is shown to.
inline double reachOf(const Stretch &s, double place)
{
    return std::max(place - s.low, s.high - place);
}

// A flat place: its stretch, the place a teacher reads in it and its
// value, how far that lies from the stretch's farther end, and which way
// the values leave the level beyond each end.
struct Place
{
    Stretch stretch;
    double level = 0.0;
    double x = 0.0, y = 0.0, reach = 0.0;
    // The values leave the level one way at one end and the other way at
    // the other (a root or a level bend of odd order), not the same way at
    // both (an extreme).
    bool across = false;
};

// The stretch of a flat place about `place` (levelStretch): of `level`,
// or of the values' own where no level is given (NaN: a turn or a bend lies
// on a level that its search does not know). A place read off a value at
// the edge of the stretch lies a few last digits off the level in its
// middle ((x-1)^5+0.5 at 1.0007, where the values are 0.5 and two last
// digits): the level is read again at the stretch's middle, until it
// holds there. Its level in `levelOut`. False where there is none.
template<typename F, typename R>
bool flatStretch(F f, R rounded, double place, double level, double step, Stretch *out, double *levelOut)
{
    const bool given = !std::isnan(level);
    Stretch s;
    double lv = given ? level : f(place);
    if (!pointsearch::defined(lv) || !levelStretch(f, rounded, place, lv, given ? 1.0 : 2.0, step, &s))
        return false;
    // (Where the middle gives no stretch of its own, its values exact
    // with no rounding, the one found holds.)
    for (int look = 0; !given && look < breaktuning::flatLevelLooks; ++look) {
        const double middle = s.low + (s.high - s.low) / 2.0, again = f(middle);
        Stretch there;
        if (!(std::fabs(again - lv) > s.tolerance / 2.0) || !pointsearch::defined(again)
            || !levelStretch(f, rounded, middle, again, 2.0, step, &there))
            break;
        s = there;
        lv = again;
    }
    *out = s;
    *levelOut = lv;
    return true;
}

// The flat place of a stretch on `level` (flatStretch), where the values
// leave the level beyond it as a flat place's do (leavesLevel): where they
// leave it across, as they grow away from it, not as the band of rounding
// of a slope does. The place is the number a teacher means in the stretch
// (placeIn); its value is the level where that is a number the search
// asked for (`given`), else 0 where the level is 0 within the rounding,
// else the value there.
template<typename F>
bool placeOn(F f, const Stretch &s, double level, bool given, Place *out)
{
    const bool across = (s.belowLow < level) != (s.aboveHigh < level);
    if (!leavesLevel(f, s, level, across ? breaktuning::flatGrowth : 0.0))
        return false;
    // A place without value is no flat place, whatever the values beside
    // it (the poles of several terms that cancel there leave a hole).
    const double x = placeIn(s), at = f(x), v = given ? level : at;
    if (!pointsearch::defined(at))
        return false;
    out->stretch = s;
    out->level = level;
    out->x = x;
    out->y = given ? level : std::fabs(v) <= s.tolerance ? 0.0 : v;
    out->reach = reachOf(s, x);
    out->across = across;
    return true;
}

// The one rule that places every flat place, whatever search asks it (a
// root's, a turning point's, an inflection's): the stretch about `place`
// (flatStretch) and its place (placeOn). `step` is the view's. False where
// there is no flat place.
template<typename F, typename R>
bool flatPlace(F f, R rounded, double place, double level, double step, Place *out)
{
    Stretch s;
    double lv = 0.0;
    return flatStretch(f, rounded, place, level, step, &s, &lv) && placeOn(f, s, lv, !std::isnan(level), out);
}

// The root of a slope across its band of rounding, read off the values
// themselves: where the line fitted to them (least squares) at
// `breaktuning::bandFitLooks` places evenly from half the band's width
// before it to as far beyond it crosses `level`. The band is measured by
// the bound on the rounding, and the values' own noise is mostly far
// below it: (x-5)^12-3 written out is 0 within the bound of 1.4e-3 from
// 6.09583 to 6.09591, where its values stray from the line by 1.4e-4,
// and the line crosses 0 within 6e-7 of the root 6.0958727. Which places
// about the root the values still cannot tell apart is what that stray
// moves the line's crossing by: `*noise` is that stretch about the root
// (4e-6 to each side there). The slope is plain where the line rises
// across the looks by `breaktuning::bandFitPlain` times the stray; false
// where it does not (values that only swing about the level), where a
// look has no value, or where the crossing lies outside the band.
template<typename F>
bool rootOnSlope(F f, const Stretch &s, double level, Stretch *noise)
{
    constexpr int looks = breaktuning::bandFitLooks;
    const double width = s.high - s.low, middle = s.low + width / 2.0;
    double offsets[looks], values[looks];
    double sum = 0.0, moment = 0.0, spread = 0.0;
    for (int i = 0; i < looks; ++i) {
        offsets[i] = width * (2.0 * i / (looks - 1) - 1.0);
        values[i] = f(middle + offsets[i]) - level;
        if (!pointsearch::defined(values[i]))
            return false;
        sum += values[i];
        moment += offsets[i] * values[i];
        spread += offsets[i] * offsets[i];
    }
    const double mean = sum / looks, slope = moment / spread;
    double stray = 0.0;
    for (int i = 0; i < looks; ++i)
        stray = std::max(stray, std::fabs(values[i] - mean - slope * offsets[i]));
    const double root = middle - mean / slope;
    if (!(std::fabs(slope) * 2.0 * width > breaktuning::bandFitPlain * stray) || !(root >= s.low && root <= s.high))
        return false;
    noise->low = root - stray / std::fabs(slope);
    noise->high = root + stray / std::fabs(slope);
    return true;
}

// A root on a slope whose values lose digits over a band of rounding: the
// simple root of -(x+2)^11 (x+2.5) written out, 0 within the rounding of
// its terms from -2.5011 to -2.4988. The values cross `level` through the
// band as a slope's do, growing away from it by no power (no flat place,
// leavesLevel), but any place in the band is the root as much as another
// by the bound: it is the number a teacher means in it (placeIn), shown to
// no digit the band does not fix. The band is the stretch about the place
// on `level` (flatStretch), as a flat place's. The values at the band's
// edges are those of the rounding, and its middle can lie some of it off
// the root: the number stands for the root only within
// `breaktuning::bandPlaceSteps` of a view's step of it (the root 4.2102758
// of (x-5)^11 (x-2.25)+0.5 written out, 4.2e-6 from 4.21028 in a view 2
// wide, keeps the search's place). That root is the one the search
// settled on (`settled`), else the one read off the slope (rootOnSlope):
// where the halving ended on a swing of the rounding the slope still
// tells it, in a band of any width ((x-5)^12-3 written out, at 5+3^(1/12),
// not at 6.0959 in its band from 6.09583 to 6.09591; (x+3)^11 (x-2.25)-2
// written out at -3.902884, in a band a tenth of a millionth wide); where
// the band's number lies farther off it, the number a teacher means in the
// stretch the values' own noise leaves about it stands (6.09587). Where the
// slope does not tell it either, the band's number stands, in a band
// wider than a root label's last decimal (`breaktuning::flatPlainDecimals`).
// False where the band is no root's: the values do not cross the level
// across it, or jump beside it.
template<typename F>
bool rootInBand(F f, const Stretch &s, double level, double place, double step, bool settled, Place *out)
{
    if (std::isnan(level) || (s.belowLow < level) == (s.aboveHigh < level) || !leavesLevel(f, s, level, 0.0))
        return false;
    Stretch noise;
    const bool onSlope = !settled && rootOnSlope(f, s, level, &noise);
    if (!onSlope && !(s.high - s.low > std::pow(10.0, -breaktuning::flatPlainDecimals)))
        return false;
    double x = placeIn(s);
    if (settled || onSlope) {
        const double read = settled ? place : noise.low + (noise.high - noise.low) / 2.0;
        if (!(std::fabs(x - read) <= breaktuning::bandPlaceSteps * step)) {
            if (settled)
                return false;
            x = placeIn(noise);
        }
    }
    if (!pointsearch::defined(f(x)))
        return false;
    out->stretch = s;
    out->level = level;
    out->x = x;
    out->y = level;
    out->reach = reachOf(s, x);
    out->across = true;
    return true;
}

// The place between `low` and `high` where the curve is levelest, its
// slope on a step of a 32nd of the stretch the least (by thirds): a search
// on the bend ends anywhere the bend is lost in the rounding, which about a
// level bend of high order is far wider than the stretch where the values
// themselves are level ((x+2)^7-3 in a view 2 wide, whose bend the sampling
// loses within 0.04 of -2 and whose values are -3 within 8e-3 of it). The
// slope on a long step leans off the curve's own by the square of the step
// where the curve bends unlike on the two sides ((x-0.5)^3 (x+2) written
// out in a view 20 wide: levelest on a step of 0.014 at 0.49995, outside
// the stretch of 7e-6 where its values are 0 within their rounding): the
// place is closed in on again about the one found, on a step a quarter as
// long each time, while the slope on that step, about the place found and
// about the one it closes in on, stands beyond the bound on its values'
// rounding (`rounded`, UvoEvaluator::Rounded), where the thirds still tell
// (not on a step of gint); and only where the first place is one of a
// level bend: the values rise (or fall) through it over eight of its steps
// to each side, and its slope there is small against that rise (not sin x
// at its inflection, nor a turn, whose values come back). The place of the
// first look in `*first`. NaN where the values have no slope there.
template<typename F, typename R>
double levelestNear(F f, R rounded, double low, double high, double *first)
{
    double a = low, b = high, found = std::numeric_limits<double>::quiet_NaN();
    *first = found;
    for (int look = 0; look < breaktuning::flatNearLooks; ++look) {
        const double d = (b - a) / 32.0;
        auto slope = [&](double u) { return std::fabs(f(u + d) - f(u - d)); };
        auto told = [&](double u) {
            const double at = slope(u);
            return at > 0.0
                   && at > breaktuning::flatNearRoundings * (rounded(u - d).rounding + rounded(u + d).rounding);
        };
        if (look > 0 && !told(found))
            break;
        for (int n = 0; n < breaktuning::flatNearThirdings; ++n) {
            const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
            const double s1 = slope(m1), s2 = slope(m2);
            if (!pointsearch::defined(s1) || !pointsearch::defined(s2))
                return found;
            if (s1 < s2)
                b = m2;
            else
                a = m1;
        }
        const double m = a + (b - a) / 2.0;
        if (look > 0 && !told(m))
            break;
        if (look == 0) {
            *first = m;
            const double l = f(m - 8.0 * d), r = f(m + 8.0 * d), at = f(m);
            if (!((at - l) * (r - at) > 0.0 && slope(m) <= breaktuning::flatNearLevelShare * std::fabs(r - l)))
                return m;
        }
        found = m;
        if (look == 0)
            *first = m;
        a = m - 4.0 * d;
        b = m + 4.0 * d;
    }
    return found;
}

} // namespace flatplaces
