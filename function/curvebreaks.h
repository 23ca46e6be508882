#pragma once
// Where a curve breaks between two places of its variable, found by halving
// on the values alone, never on the size of the view: a pole, where the
// value runs off without bound from one side or both, and the one-sided
// values beside a place where the curve jumps or has a hole. The sampling
// asks these questions to draw a curve, the point search to state its
// asymptotes and holes, so that the picture and the list agree.
//
// Its stages serve the outline's "sample" and "close in on breaks" (and the
// listing of points, which asks the same questions): runsOffToward (a pole
// toward a place from one side, over the RunLooks it keeps), settlesOn (a
// one-sided value beside a hole or jump), poleAtStretch (the pole of a
// stretch without value), poleBetween (a pole between two samples: halves
// ranked by size, PoleSearch its probe) and otherPoleBeside, with the
// halvings they share (signChangePlace, largestPlace, jumpNeighbours) and
// the plain place a teacher means (plainPlaceNear). The numbers that tune
// them are breaktuning.h's "pair search" section.
#include "foundation/undefinedvalues.h"
#include "function/breaktuning.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace curvebreaks {

inline bool hasValue(double v)
{
    // The marks lie next to one another, far from the values a curve
    // takes: one comparison tells most values from all three.
    return std::isfinite(v) && !(v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v));
}

// How many evaluations per sample the searches for breaks may spend on
// sample pairs where they find none. A curve that swings faster than its
// samples (sin(100x)) makes every pair a candidate: past the budget only
// pairs whose search finds a break have been paid for, and the rest are
// no longer looked into, so a replot costs about what sampling does.
using breaktuning::fruitlessLooksPerSample;

// Whether the pair of samples y0, y1 stands out from the pairs beside it
// (before y0 and after y1, either without value where there is none): it
// changes by far more than they do, or its values lie far beyond theirs,
// as beside a jump or a pole of either order. What the searches still look
// into once their budget is spent.
inline bool pairStandsOut(double before, double y0, double y1, double after)
{
    const bool l = hasValue(before), r = hasValue(after);
    const double changes = std::max(l ? std::fabs(y0 - before) : 0.0, r ? std::fabs(after - y1) : 0.0);
    const double sizes = std::max(l ? std::fabs(before) : 0.0, r ? std::fabs(after) : 0.0);
    return std::fabs(y1 - y0) > breaktuning::standsOutFactor * changes
           || std::max(std::fabs(y0), std::fabs(y1)) > breaktuning::standsOutFactor * sizes;
}

// Whether the changes beside the pair y0, y1 go the same way, within
// twice each other, and each sample of the pair lies off the straight line
// through its other neighbour and itself, continued over the pair, by more
// than three times the larger of them: a jump against the slope of its
// sides (x-gint(x/2) falls by 1 at -2 and climbs by a quarter a sample on
// both sides, so the pair changes by 3/4 alone), where a smooth curve's
// bend keeps within its changes, and a wave faster than the samples
// changes by unlike amounts beside the pair.
inline bool pairBreaksTrends(double before, double y0, double y1, double after)
{
    if (!hasValue(before) || !hasValue(after))
        return false;
    const double l = y0 - before, r = after - y1;
    if (!((l > 0.0) == (r > 0.0) && std::fabs(l) <= breaktuning::trendsAlike * std::fabs(r)
          && std::fabs(r) <= breaktuning::trendsAlike * std::fabs(l)))
        return false;
    const double changes = breaktuning::trendBreak * std::max(std::fabs(l), std::fabs(r));
    return std::fabs(y1 - (2.0 * y0 - before)) > changes && std::fabs(y0 - (2.0 * y1 - after)) > changes;
}

// The nearest distance from a place worth looking at: a few hundred of its
// last digits, where the rounding of the place itself stops mattering.
inline double closestLook(double place)
{
    return breaktuning::closestLookDigits * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(place))
           + std::numeric_limits<double>::min();
}

// Whether a value is past what a sum of ordinary sizes comes near: the
// end of a stretch where the value is too large for a number (e^x from
// about 709.78 on), also where a small factor keeps the last value well
// below the largest number ((1 - cos x) e^(1/x) in degrees ends at 5e298,
// (1 - cos x)/e^(1/x) at 4e298 where the tiny denominator stops at 0).
inline bool pastLargest(double v)
{
    return !(std::fabs(v) < breaktuning::pastLargestSize);
}

// The value at a place drawn out from three looks toward it, each at half
// the distance of the one before, past the first and second powers of the
// distance.
inline double drawnOut(double nearest, double nearer, double far)
{
    return (8.0 * nearest - 6.0 * nearer + far) / 3.0;
}

// Past the sizes an ordinary value of a curve drawn on a page comes near:
// a divisor that loses its digits to rounding well away from its zero
// (x^3-3x^2+3x-1 within 1e-5 of 1) leaves values of 1e15 and more there.
using breaktuning::ordinaryLimit;

// Whether the values on `side` of the place, where one end of the values
// lies, come to a value of the curve's own there: the last number with a
// value, between `width` away and the place or the stretch without value
// beside it, has one of an ordinary size, and the values a little beyond
// that number lie within a thousandth of the change over the width from
// it (x^(x^0.1) is 1 at 0 and 1 - 7e-27 at 1e-290, though from 1e-13 out
// it falls to 0.02 as steeply as toward a pole), where toward a pole they
// do not (ln x is -744 at the smallest number, -668 at 1e-290). Only an
// end at 0 or within the small numbers about it can tell: beside one
// farther out the last digits hide the difference, and it is left a pole.
template<typename Value>
bool endsAtOwnValue(Value valueAt, double place, double side, double width)
{
    // An end away from 0 is left a pole without a look.
    if (!(std::fabs(place) <= breaktuning::ownValueNearZero * std::max(1.0, width)))
        return false;
    double valued = place + side * width;
    const double far = valueAt(valued);
    double beyond = place;
    if (hasValue(valueAt(beyond)))
        beyond = place - side * closestLook(place);
    if (!hasValue(far) || hasValue(valueAt(beyond)))
        return false;
    // Halved in the order of the doubles, down to neighbouring numbers in
    // 64 halvings however close to 0 the end lies.
    auto orderOf = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    auto numberOf = [](std::int64_t k) {
        return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k : k);
    };
    std::int64_t in = orderOf(valued), out = orderOf(beyond);
    for (std::int64_t m = std::midpoint(in, out); m != in && m != out; m = std::midpoint(in, out))
        (hasValue(valueAt(numberOf(m))) ? in : out) = m;
    valued = numberOf(in);
    const double v = valueAt(valued);
    if (!hasValue(v) || !(std::fabs(v) <= ordinaryLimit))
        return false;
    // Looked at as far beyond it as it lies from 0 at least: at an end
    // away from 0 the values a few last digits on differ by as little
    // toward a pole (cot x in degrees ends 1e-8 from 0, where the rounding
    // takes its values away).
    const double a = std::fabs(valued);
    const double d = std::max({std::ldexp(std::nextafter(a, std::numeric_limits<double>::infinity()) - a,
                                          breaktuning::ownValueDigits),
                               breaktuning::ownValueFloor, a});
    const double w = valueAt(valued + side * d);
    return hasValue(w) && std::fabs(w - v) <= breaktuning::ownValueFlat * std::fabs(far - v);
}

// The looks of runsOffToward at halving distances toward a place from one
// side, as its stages share them.
struct RunLooks
{
    double place, side;
    double nearest;  // the nearest look
    double atPlace;  // the value at the place
    bool endOfValues; // the place is an end of the curve's values
    double roundingReach; // how far a gap of rounding reaches from the place
    double previous = 0.0, step = 0.0, runStart = 0.0, runFirstStep = 0.0;
    // The two values before the previous one, nearest first.
    double before[2] = {0.0, 0.0};
    // Steps of the run in a row whose rise did not fade.
    int run = 0, held = 0, direction = 0;
    bool first = true, runsOff = false;
    double lastLook = 0.0;
    // Looks in a row that moved by no more than 1e-5 of the value, and
    // whether there ever were three: the curve had settled on a value at
    // that distance, as beside a hole, where a pole's values never do (ln x
    // moves by 1e-3 of itself at each halving even at the smallest doubles).
    int calm = 0;
    bool settled = false;
    // The size where a run seen running off toward an end of the values
    // turned back, once, within the reach of a gap of rounding of the
    // place (a divisor such as 1 - cos x loses all its digits within 1e-8
    // of its zero in radians, 6e-7 in degrees): beside it the divisor
    // stays at its last digit over the last halvings while the numerator
    // moves on (sqrt(x)/(1-cos(x)) falls by a fifth toward the end of its
    // values at 1e-8). The values after it must stay above half of it. A
    // turn farther out is the curve's own ((x-2.5)/gint(x) rises toward
    // 3.5 from afar and falls to 2.5 within 1 of 0).
    double turnedAt = 0.0;
};

template<typename Value>
RunLooks startLooks(Value &valueAt, double place, double side)
{
    RunLooks r{place, side, closestLook(place), 0.0, false, 0.0};
    r.atPlace = valueAt(place);
    r.endOfValues = !hasValue(r.atPlace) || !hasValue(valueAt(place - side * r.nearest));
    r.roundingReach = breaktuning::roundingReach * std::max(1.0, std::fabs(place));
    return r;
}

inline bool farEnough(const RunLooks &r, double v)
{
    return std::fabs(v - r.runStart) >= breaktuning::runFarEnough * std::fabs(r.runStart);
}

// Whether the size grew from b to p to v by no smaller a factor.
inline bool growsFaster(double b, double p, double v)
{
    const double growth = std::fabs(v) / std::fabs(p);
    return growth > 1.0 && growth >= breaktuning::runStepKept * (std::fabs(p) / std::fabs(b));
}

// The run turned back (or stood) at the look d away, its change g: a new
// run starts there.
inline void runTurns(RunLooks &r, int dir, double g, double d)
{
    // Turning back nearer the place: whatever ran off was not
    // this. Nor was it where the place's own value is too large
    // for a number and the steps fade toward it: the value
    // passes the largest number from a finite one there (past
    // about 721.0158, e^(x/(x-720)) ran off toward 720 as seen
    // from afar). Nor where the steps fade beyond the reach of
    // the place's rounding toward a place without value: a hole
    // beside a pole, whose run it saw from afar
    // (((x+1)(x-7.3))/((x+1)(x+0.5)) rises toward 16.6 left of
    // -1 as toward the pole at -0.5, until 0.5 from -1).
    if (dir != 0 && dir != r.direction && r.runsOff && r.endOfValues && !pastLargest(r.atPlace) && r.turnedAt == 0.0
        && d <= r.roundingReach)
        r.turnedAt = std::fabs(r.previous);
    else if ((dir != 0 && dir != r.direction) || !r.endOfValues || pastLargest(r.atPlace) || d > r.roundingReach)
        r.runsOff = false;
    r.run = r.held = dir != 0 ? 1 : 0;
    r.runStart = r.previous;
    r.runFirstStep = std::fabs(g);
    r.direction = dir;
    r.step = std::fabs(g);
}

// The value v at the look d away, after the first: the run goes on or
// turns.
inline void stepRun(RunLooks &r, double v, double d)
{
    const double g = v - r.previous;
    r.calm = std::fabs(g) <= breaktuning::calmChange * std::fabs(v) ? r.calm + 1 : 0;
    r.settled = r.settled || r.calm >= breaktuning::calmLooks;
    const int dir = g > 0.0 ? 1 : g < 0.0 ? -1 : 0;
    if (!(dir != 0 && (r.run == 0 || (dir == r.direction && std::fabs(g) >= breaktuning::runStepKept * r.step)))) {
        runTurns(r, dir, g, d);
        return;
    }
    if (r.run == 0) {
        r.runStart = r.previous;
        r.runFirstStep = std::fabs(g);
    }
    r.held = r.run == 0 || std::fabs(g) <= breaktuning::runStepHeld * r.step || growsFaster(r.before[0], r.previous, v)
                 ? r.held + 1
                 : 0;
    ++r.run;
    r.direction = dir;
    r.step = std::fabs(g);
    // Steps that fade steadily, if slowly, add up to a limit
    // (x^(3/20) toward the end of its values moves by 0.9 of
    // its last step at each halving): after the run's eight
    // steps at least half the first one is left.
    if (r.held >= breaktuning::runHeldSteps && farEnough(r, v) && r.step >= breaktuning::runStepLeft * r.runFirstStep)
        r.runsOff = true;
}

// The first value nearer the place than the look d away, halving toward
// it, or none.
template<typename Value>
double firstValueNearer(Value &valueAt, const RunLooks &r, double d)
{
    double back = UvoNoValue;
    for (double nearer = d / 2.0; !hasValue(back) && nearer >= r.nearest; nearer /= 2.0)
        back = valueAt(r.place + r.side * nearer);
    return back;
}

// What a look without value d away tells: no run toward the place, a
// look to pass over, or the end of the looks' values.
enum class GapLook { NoRun, LookOn, ValuesEnd };

template<typename Value>
GapLook lookWithoutValue(Value &valueAt, const RunLooks &r, double d)
{
    if (!r.endOfValues && !pastLargest(r.atPlace)) {
        // A stretch without value between the looks and a place of an
        // ordinary value, with values again nearer the place (the first
        // found halving toward it, however far the stretch reaches)
        // that turn back from the run: no run toward the place
        // ((x-2.5)/gint(x) falls toward 1, has none from 0 to 1, and is
        // 3.5 from just right of -1 on; e^(1/x)/gint(x) grows toward 1
        // from the right, has none from 1 down to 0, and is -2e-9 at
        // -0.05). A run that goes on past the stretch, up to the last
        // digits, ran across a gap of rounding toward a pole
        // (ln(x)/(1-cos(x)) beside 16 pi, where 1 - cos x is 0 in
        // double within 1e-8).
        const double back = firstValueNearer(valueAt, r, d);
        if (hasValue(back)
            && (r.run == 0 || (back - r.previous) * r.direction < -breaktuning::runTurnsBack * std::fabs(r.previous)))
            return GapLook::NoRun;
    } else if (r.first && hasValue(valueAt(r.place + r.side * d / 2.0))) {
        // The first look fell on a neighbouring pole, with values
        // nearer the place (1/cos(2x) in degrees at 9045, looked at
        // from 90 away, on its poles at 8955 and 9135): the looks
        // go on from there.
        return GapLook::LookOn;
    } else if (!r.endOfValues) {
        // The place's own value too large for an ordinary sum, yet
        // a value: where the values past the stretch come down
        // toward it, the stretch was a neighbouring pole's gap of
        // overflow, not this place's run (e^x/(1-cos x) a fifth
        // right of 224 pi, where it is 2.9e307, and 6e307 past the
        // gap without value around the pole).
        const double back = firstValueNearer(valueAt, r, d);
        if (hasValue(back) && std::fabs(r.atPlace) < std::fabs(back))
            return GapLook::NoRun;
    }
    return GapLook::ValuesEnd;
}

// Whether the run seen up to where the looks' values end, d away, runs
// off toward the place.
inline bool runsOffAtValuesEnd(const RunLooks &r, double d, bool lastGrowth)
{
    if (r.run < breaktuning::runShortest || !farEnough(r, r.previous))
        return r.runsOff;
    // Values that stop short of the place, beyond the reach of its
    // rounding and still of an ordinary size, end on the way, at a
    // step or the end of a domain: e^(1/x)/gint(x) grows as 1/x
    // toward 0 from the right, down to 1, and has none below. A
    // pole's own values stop only within that reach, or past sizes
    // no ordinary value comes near (e^(1/(x-1)) passes the largest
    // number 0.0014 right of 1).
    if (r.endOfValues && d > r.roundingReach && !(std::fabs(r.previous) > ordinaryLimit))
        return false;
    // A run too short to run off, up to where the values stop,
    // after the values had settled: the last digits of a zero over
    // zero, rising as they go before the gap of rounding
    // ((x^2)/(1-cos(x)) in gradians settles on 8105.69 and rises
    // to 10871 within 2e-6 of 0), not a pole.
    if (!r.runsOff && r.settled)
        return false;
    return (!lastGrowth && r.runsOff) || growsFaster(r.before[1], r.before[0], r.previous);
}

// A pole's values run one way at every distance, not only at the
// halvings: looks half way between the last three fall between their
// neighbours. A bounded swing seen at halving distances can grow as a
// run does (sin(1/x) in gradians from 160 out doubles at each halving
// from 1e-11 to 0.005, its angle near a whole turn doubling too), and
// between them it is anywhere in its swing.
inline bool liesBetween(double v, double a, double b)
{
    const double slack = breaktuning::betweenLooksSlack * std::fabs(a - b);
    return hasValue(v) && v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

template<typename Value>
bool runsBetweenLooks(Value &valueAt, const RunLooks &r)
{
    return liesBetween(valueAt(r.place + r.side * 1.5 * r.lastLook), r.previous, r.before[0])
           && liesBetween(valueAt(r.place + r.side * 3.0 * r.lastLook), r.before[0], r.before[1]);
}

// Whether the value runs off without bound toward the place from one side
// (side -1 from the left, +1 from the right). It is looked at from `width`
// away at halving distances down to the place's last digits. The value
// must move one way over eight halvings in a row, each step by no less
// than nine tenths of the step before, by a tenth of its size at least
// (1/x doubles its step at each halving, ln x keeps it, while a value that
// settles at a jump, a hole or the end of a curve, or that swings, does
// not; nor does one that only creeps in its last digits, as rounding next
// to a hole makes it), and go on so up to the place. Over those eight the
// rise must not fade: each step keeps the size of the one before (ln x) or
// the value grows by no smaller a factor than before (1/x^p, e^(1/x)). A
// finite value that grows fast but smoothly does neither: e^x near where
// it passes the largest number grows by e^(d/2) over the distance d, a
// factor that falls toward 1 as d does, and its steps fade with it.
// Only where the place is the end of the curve's values, at a value of an
// ordinary size, may it stop moving after such a run, as long as it never
// turns back (tan in degrees has no value within 1e-8 of its poles). A value that stops existing after such
// steps (e^(1/x) past the largest number) runs off too, where its size grew
// by no smaller a factor at the last halving than at the one before.
// Where `lastGrowth` is false, a run seen running off up to a place
// without value runs off however its last halving grew: beside a gap of
// rounding, the last values before it move by whole last digits.
template<typename Value>
bool runsOffToward(Value valueAt, double place, double side, double width, bool lastGrowth = true)
{
    if (!(width > 0.0) || !std::isfinite(width) || !std::isfinite(place))
        return false;
    RunLooks r = startLooks(valueAt, place, side);
    for (int k = 1; k <= breaktuning::halvingsToNeighbours; ++k) {
        const double d = std::ldexp(width, -k);
        if (d < r.nearest)
            break;
        const double v = valueAt(place + side * d);
        if (!hasValue(v)) {
            const GapLook gap = lookWithoutValue(valueAt, r, d);
            if (gap == GapLook::LookOn)
                continue;
            return gap == GapLook::ValuesEnd && runsOffAtValuesEnd(r, d, lastGrowth);
        }
        if (!r.first)
            stepRun(r, v, d);
        if (std::fabs(v) < breaktuning::turnedAtKept * r.turnedAt)
            r.runsOff = false;
        r.first = false;
        r.before[1] = r.before[0];
        r.before[0] = r.previous;
        r.previous = v;
        r.lastLook = d;
    }
    if (r.runsOff && r.lastLook > 0.0 && !runsBetweenLooks(valueAt, r))
        return false;
    return r.runsOff && !(r.endOfValues && endsAtOwnValue(valueAt, place, side, width));
}

// Whether five values at the ends, the quarter points and the middle of a
// stretch lie on one parabola, to a twentieth of their spread: the curve
// is smooth on the scale of the stretch. A root or a turning point of an
// ordinary curve is, once the stretch is small enough; a pole within the
// stretch never is, as the values beside it run off.
inline bool parabolaFits(double ya, double y1, double ym, double y3, double yc)
{
    if (!hasValue(ya) || !hasValue(yc) || !hasValue(ym) || !hasValue(y1) || !hasValue(y3))
        return false;
    const double p1 = (3.0 * ya + 6.0 * ym - yc) / 8.0;
    const double p3 = (-ya + 6.0 * ym + 3.0 * yc) / 8.0;
    const double spread = std::max({ya, yc, ym, y1, y3}) - std::min({ya, yc, ym, y1, y3});
    const double slack =
        breaktuning::parabolaSlack * spread + breaktuning::parabolaRounding * (std::fabs(ya) + std::fabs(yc));
    return std::fabs(y1 - p1) <= slack && std::fabs(y3 - p3) <= slack;
}

// Whether five values at even steps run one way, each step larger than the
// one before, into their last (1) or first (-1) value, or neither (0): as
// they do toward a pole, where a smooth turn flattens instead.
inline int steepensInto(double y0, double y1, double y2, double y3, double y4)
{
    const double s1 = y1 - y0, s2 = y2 - y1, s3 = y3 - y2, s4 = y4 - y3;
    if ((s1 > 0.0 && s2 > s1 && s3 > s2 && s4 > s3) || (s1 < 0.0 && s2 < s1 && s3 < s2 && s4 < s3))
        return 1;
    if ((s4 > 0.0 && s3 > s4 && s2 > s3 && s1 > s2) || (s4 < 0.0 && s3 < s4 && s2 < s3 && s1 < s2))
        return -1;
    return 0;
}

// How many first halvings of a search look at the quarter points too, to
// stop as soon as the stretch left is smooth (no pole in it): a root or a
// bounded swing is told within a few, a pole is never smooth.
using breaktuning::smoothLooks;

// Where the value changes sign between a and c, halved down to
// neighbouring numbers: the end of the last stretch with the larger size
// (the pole of 1/x, or a root). A place without value met on the way is
// the place.
//
// Where `smooth` is given, the first halvings stop at a stretch on which
// the curve is smooth (a root, no pole), and say so.
template<typename Value>
double signChangePlace(double a, double c, Value valueAt, bool *smooth = nullptr)
{
    double ya = valueAt(a), yc = valueAt(c);
    if (!hasValue(ya))
        return a;
    if (!hasValue(yc))
        return c;
    for (int n = 0; n < breaktuning::halvingsToNeighbours; ++n) {
        const double m = a + (c - a) / 2.0;
        if (m <= a || m >= c)
            break;
        const double ym = valueAt(m);
        if (!hasValue(ym))
            return m;
        if (smooth && n < smoothLooks
            && parabolaFits(ya, valueAt(a + (m - a) / 2.0), ym, valueAt(m + (c - m) / 2.0), yc)) {
            *smooth = true;
            return m;
        }
        if ((ym < 0.0) == (ya < 0.0)) {
            a = m;
            ya = ym;
        } else {
            c = m;
            yc = ym;
        }
    }
    return std::fabs(ya) > std::fabs(yc) ? a : c;
}

// Which half of [a, c] (middle m, values y at a, the quarter points, the
// middle and c) holds the largest size: 1 the left, 0 the right, -1 where
// a place without value is met (at *missing).
template<typename Value>
int largestHalf(double a, double c, double m, const double (&y)[5], Value &valueAt, double *missing)
{
    const double s[5] = {std::fabs(y[0]), std::fabs(y[1]), std::fabs(y[2]), std::fabs(y[3]), std::fabs(y[4])};
    int most = 0;
    for (int j = 1; j < 5; ++j)
        if (s[j] > s[most])
            most = j;
    // The largest in the middle: the half across which the value
    // changes sign, where one does; else the half toward which the size
    // grows beside the middle. The quarter points may lie just past the
    // place on one side and far from it on the other (1/(x-0.001)+1/x
    // between 0.00045 and 0.0027 is larger at 0.00214 than at 0.00101,
    // left and right of its pole at 0.001).
    bool toLeft = most < 2;
    const bool leftTurns = (y[1] < 0.0) != (y[2] < 0.0), rightTurns = (y[3] < 0.0) != (y[2] < 0.0);
    if (most == 2 && leftTurns != rightTurns) {
        toLeft = leftTurns;
    } else if (most == 2) {
        const double h = (c - a) / breaktuning::besideMiddle;
        const double l = valueAt(m - h), r = valueAt(m + h);
        *missing = !hasValue(l) ? m - h : m + h;
        if (!hasValue(l) || !hasValue(r))
            return -1;
        toLeft = std::fabs(l) != std::fabs(r) ? std::fabs(l) > std::fabs(r) : s[1] >= s[3];
    }
    return toLeft;
}

// The place of the largest size of the value between a and c, halved
// toward the quarter point that holds it (a pole of either order, which a
// change of sign alone would not show). A place without value met on the
// way is the place.
//
// Where `smooth` is given, a stretch left on which the curve is smooth
// (a bounded peak, no pole) ends the search, and says so.
//
// Where `steep` is set, values that steepen into the end with the larger
// size keep the search going from the first halving on: the stretch is a
// half that the pole search looks into for that alone.
template<typename Value>
double largestPlace(double a, double c, Value valueAt, bool *smooth = nullptr, bool steep = false)
{
    double ya = valueAt(a), yc = valueAt(c);
    if (!hasValue(ya))
        return a;
    if (!hasValue(yc))
        return c;
    double m = a + (c - a) / 2.0;
    double ym = valueAt(m);
    for (int n = 0; n < breaktuning::halvingsToNeighbours; ++n) {
        if (!hasValue(ym))
            return m;
        const double q1 = a + (m - a) / 2.0, q3 = m + (c - m) / 2.0;
        if (!(q1 > a && q1 < m && q3 > m && q3 < c))
            break;
        const double y1 = valueAt(q1), y3 = valueAt(q3);
        if (!hasValue(y1))
            return q1;
        if (!hasValue(y3))
            return q3;
        // Past the first halving, the stretch kept holds the largest size
        // found: values that steepen into that end may still fit a
        // parabola beside a weak pole just past its quarter point.
        const int steepEnd = n > 0 || steep ? steepensInto(ya, y1, ym, y3, yc) : 0;
        const bool towardLargest = (steepEnd > 0 && std::fabs(yc) >= std::fabs(ya))
                                   || (steepEnd < 0 && std::fabs(ya) >= std::fabs(yc));
        if (smooth && n < smoothLooks && !towardLargest && parabolaFits(ya, y1, ym, y3, yc)) {
            *smooth = true;
            return m;
        }
        const double ys[5] = {ya, y1, ym, y3, yc};
        double missing = 0.0;
        const int toLeft = largestHalf(a, c, m, ys, valueAt, &missing);
        if (toLeft < 0)
            return missing;
        if (toLeft) {
            c = m;
            yc = ym;
            m = q1;
            ym = y1;
        } else {
            a = m;
            ya = ym;
            m = q3;
            ym = y3;
        }
    }
    return m;
}

// Halves the stretch from a to c, across which the value jumps, down to
// neighbouring numbers, keeping the half whose values change more; a and c
// end on the two sides of the jump. False where a place without value is
// met on the way (the jump's place has none).
template<typename Value>
bool jumpNeighbours(double &a, double &c, Value valueAt)
{
    double ya = valueAt(a), yc = valueAt(c);
    for (int h = 0; h < breaktuning::halvingsToNeighbours; ++h) {
        if (!hasValue(ya) || !hasValue(yc))
            return false;
        const double m = a + (c - a) / 2.0;
        if (m <= a || m >= c)
            break;
        const double ym = valueAt(m);
        if (!hasValue(ym))
            return false;
        if (std::fabs(ym - ya) >= std::fabs(yc - ym)) {
            c = m;
            yc = ym;
        } else {
            a = m;
            ya = ym;
        }
    }
    return hasValue(ya) && hasValue(yc);
}

// How plainly a number can be typed: the count of decimals of its
// shortest decimal form (2 for 0.37, not 0.37000000000000005; 0 for 3) when
// that has at most 12 significant digits and 15 decimals, else 100 + q when
// it is the number nearest to p/q or p pi/q for a q up to 12 (4/3, pi/2),
// else 200 + the count of its binary digits where that is 24 or fewer,
// else -1: a place no teacher types.
inline int plainness(double v)
{
    if (!std::isfinite(v))
        return -1;
    if (v == 0.0)
        return 0;
    const QString text = QString::number(v, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(u'e');
    int digits = 0;
    for (qsizetype i = 0; i < e; ++i)
        digits += text.at(i).isDigit();
    const int exponent = text.mid(e + 1).toInt();
    const int decimals = std::max(0, digits - 1 - exponent);
    if (digits <= breaktuning::plainDigits && decimals <= breaktuning::plainDecimals)
        return decimals;
    for (int q = 2; q <= breaktuning::plainDenominator; ++q) {
        const double p = std::round(v * q);
        if (p / q == v)
            return 100 + q;
        const double r = std::round(v * q / M_PI);
        if (r != 0.0 && r * M_PI / q == v)
            return 100 + q;
    }
    // A number of few binary digits, where exact sums and products of
    // powers of two put a jump (gint(x/0.0019073486328125) at its
    // multiples): 200 + the count of its digits, up to 24.
    int exponent2 = 0;
    const double mantissa = std::frexp(std::fabs(v), &exponent2);
    for (int bits = 1; bits <= breaktuning::plainBinaryDigits; ++bits)
        if (std::ldexp(mantissa, bits) == std::round(std::ldexp(mantissa, bits)))
            return 200 + bits;
    return -1;
}

// The place a teacher means by a jump that halving left between the
// neighbouring numbers a < b: the number there, or within a few last
// digits of it (rounding of 4/3 times 3 moves the computed jump by one),
// that can be typed most plainly (0.37 beside 0.37000000000000005). NaN
// where none can (an irrational place).
inline double plainPlaceNear(double a, double b)
{
    // Beside 0 the halving ends where a small argument underflows (2x/2000
    // is 0 below about 5e-321), far more last digits away: the place is 0.
    using breaktuning::besideZero;
    if (std::fabs(a) < besideZero && std::fabs(b) < besideZero)
        return 0.0;
    double best = std::numeric_limits<double>::quiet_NaN();
    int bestPlainness = -1;
    double place = a;
    for (int k = 0; k < breaktuning::plainDigitsBelow; ++k)
        place = std::nextafter(place, -std::numeric_limits<double>::infinity());
    for (int k = 0; k < breaktuning::plainNumbersLooked;
         ++k, place = std::nextafter(place, std::numeric_limits<double>::infinity())) {
        const int p = plainness(place);
        if (p >= 0 && (bestPlainness < 0 || p < bestPlainness)) {
            best = place;
            bestPlainness = p;
        }
    }
    return best;
}

// Where a divisor's zero lies in a gap of rounding from low to high (1 - cos x
// is 0 in double within 6.7e-7 of 0 in gradians): at 0 where the gap holds
// it, else at the number there that can be typed most plainly, else at the
// gap's middle.
inline double placeInGap(double low, double high)
{
    const double middle = low + (high - low) / 2.0, plain = plainPlaceNear(middle, middle);
    return low <= 0.0 && high >= 0.0                          ? 0.0
           : !std::isnan(plain) && plain > low && plain < high ? plain
                                                               : middle;
}

// Whether the function has a value at a pole found at the place, between
// samples `stretch` apart: at the place and just beside it (a value too
// large for a number has none). A value past the largest a sum of
// ordinary sizes comes near is the run-off itself (gint(x)/x^2 is -1.8e308
// at -7e-155), not a value. A pole found within the stretch's last digits
// of 0 is at 0, where halving from both sides of it ends anywhere among
// the tiny numbers: the value is looked at there too (gint(x)/sin(x) is 0
// at 7.7e-66 and has none at 0).
template<typename Value>
bool valueAtPole(Value valueAt, double place, double stretch)
{
    const double near = breaktuning::besideLooks * closestLook(place);
    const double v = valueAt(place);
    if (!hasValue(v) || pastLargest(v) || !hasValue(valueAt(place - near)) || !hasValue(valueAt(place + near)))
        return false;
    return !(std::fabs(place) <= closestLook(stretch)) || hasValue(valueAt(0.0));
}

// Whether the value runs off without bound toward the place from either
// side; width is how far away the look starts.
template<typename Value>
bool isPole(Value valueAt, double place, double width)
{
    return runsOffToward(valueAt, place, -1.0, width) || runsOffToward(valueAt, place, 1.0, width);
}

// The looks of settlesOn toward a place, as its stages share them: the
// last values and changes, and the first change.
struct SettleLooks
{
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double previous = nan, first = nan, last = nan, farthest = nan, farther = nan, nearer = nan, beforeLast = nan;
    // Changes in a row that grew by half again at least, with the size by
    // a quarter (not the rounding beside a zero over zero, which grows as
    // the looks close in but stays in the last digits): three such are a
    // pole's run, unless the value comes back down to half its size after
    // it (e^(1/x)/abs(x) left of 0 grows as 1/x far out, then falls to 0),
    // whatever the looks nearer show (1/(1-cos x) beside 0 is the same
    // double over the last halvings, where 1 - cos x rounds to its last
    // digit; 1/(x-1)+1/(x-1.001) left of 1.001 starts at the pole at 1,
    // so its first change dwarfs the later ones).
    int growing = 0;
    double runPeak = 0.0;
    double changes[breaktuning::settleHalvings];
    bool rises[breaktuning::settleHalvings];
    int count = 0;
};

// The value v at the k-th halving's look.
inline void settleLook(SettleLooks &s, double v, int k)
{
    using breaktuning::drawnFrom;
    if (!std::isnan(s.previous)) {
        const double change = std::fabs(v - s.previous);
        s.growing = !std::isnan(s.last) && change >= breaktuning::settleGrowth * s.last
                            && std::fabs(v) > breaktuning::settleSizeGrowth * std::fabs(s.previous)
                        ? s.growing + 1
                        : 0;
        if (s.growing >= breaktuning::settleRunLooks || s.runPeak > 0.0)
            s.runPeak = std::max(s.runPeak, std::fabs(v));
        if (std::fabs(v) < breaktuning::settlePeakFall * s.runPeak)
            s.runPeak = 0.0;
        s.beforeLast = s.last;
        s.last = change;
        s.rises[s.count] = v > s.previous;
        s.changes[s.count++] = change;
        if (std::isnan(s.first))
            s.first = s.last;
    }
    if (k <= drawnFrom + 1) {
        s.farthest = s.farther;
        s.farther = s.previous;
        s.nearer = v;
    }
    s.previous = v;
}

// The value the looks settle on, or NaN where they do not.
inline double settledValue(const SettleLooks &s)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Beside a zero over zero the last looks move by the rounding of the
    // two parts, which grows as the looks close in (a millionth of the
    // value a billionth away from pi/2 in (x-pi/2)/cos(x)): a move within
    // that still settles, where the curve's own change is smaller still.
    const double rounding = breaktuning::settleRounding * std::max(1.0, std::fabs(s.previous));
    if (s.runPeak > 0.0)
        return nan;
    // A logarithm's run: the values move one way by nearly the same step
    // at each halving, without end (ln(x)*(x-0.001) climbs by 0.001 ln 2
    // right of 0, after a first change of 22 that dwarfs it).
    const int count = s.count;
    if (count >= 3 && !(s.last <= rounding) && s.rises[count - 1] == s.rises[count - 2]
        && s.rises[count - 2] == s.rises[count - 3]
        && s.changes[count - 1] >= breaktuning::logStepKept * s.changes[count - 2]
        && s.changes[count - 2] >= breaktuning::logStepKept * s.changes[count - 3])
        return nan;
    if (std::isnan(s.last) || std::isnan(s.farther)
        || !(s.last <= breaktuning::settleFall * s.first || s.last <= rounding))
        return nan;
    // The changes still fall over the nearer half of the looks: a first
    // change far out can dwarf the rest where another factor grows there
    // (e^x ln x from 36 right of 0 in gradians, whose changes stay 0.69
    // as ln x runs off, a millionth of the first).
    if (count >= 4 && !(s.last <= breaktuning::settleNearerFall * s.changes[count / 2] || s.last <= rounding))
        return nan;
    // A value that stopped moving at all, having settled before, is its
    // own limit (e^(-1/x) is 0 within a few thousandths of 0 on the
    // right). Not one that only stands still for a look among the swings
    // of rounding beside a zero over zero ((x^2-53.29)/(x-7.3) a
    // trillionth right of 7.3 keeps its double for one halving after a
    // change of a thousandth).
    if (s.last == 0.0 && !(s.beforeLast > rounding))
        return s.previous;
    // Beside the place the value moves in step with the distance and its
    // square: drawn out from the last three looks, past both (the hole of
    // ((x-7.3)(x-9.3))/((x-7.3)x) at 7.3, looked at from 36 out, bends
    // by a millionth of its value over the last two alone).
    if (!std::isnan(s.farthest))
        return drawnOut(s.nearer, s.farther, s.farthest);
    return 2.0 * s.nearer - s.farther;
}

// The value that the curve settles on toward the place from one side, or
// no value (NaN) where it does not settle there: looked at from `width`
// away at halving distances, over 24 halvings (or down to the place's
// last digits), the changes between looks fall to a thousandth of the
// first, as they do beside a hole or a jump; they do not where the value
// runs off or swings. The value is drawn out to the place from two looks
// a four-thousandth of the width away, where the curve's own bend and the
// rounding of the values beside a zero over zero both stay far below the
// digits a label shows.
template<typename Value>
double settlesOn(Value valueAt, double place, double side, double width)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!(width > 0.0) || !std::isfinite(width) || !std::isfinite(place))
        return nan;
    const double nearest = closestLook(place);
    SettleLooks s;
    for (int k = 1; k <= breaktuning::settleHalvings; ++k) {
        const double d = std::ldexp(width, -k);
        if (d < nearest)
            break;
        const double v = valueAt(place + side * d);
        if (!hasValue(v))
            return nan;
        settleLook(s, v, k);
    }
    return settledValue(s);
}

// The last place with a value between a place with one and a place
// without, halved down to neighbouring numbers.
template<typename Value>
double lastValued(double defined, double undefined, Value valueAt)
{
    for (int n = 0; n < breaktuning::halvingsToNeighbours; ++n) {
        const double m = defined + (undefined - defined) / 2.0;
        if (m == defined || m == undefined)
            break;
        (hasValue(valueAt(m)) ? defined : undefined) = m;
    }
    return defined;
}

// Whether a stretch without value from low to high (the last places with
// values on its two sides) holds a pole, and where. The pole is at the end
// toward which the value runs off, or in the middle where it runs off
// toward both (tan in degrees has no value within 1e-8 of its poles, 1/x
// none within 1e-308 of 0). Else, where one end's value is too large for a
// number and the other's is not, the value passed the largest number on
// the way to a pole at the other end (e^(1/(x-1)) has none from 1 to
// about 1.0014): the pole is there. Ends that are both too large hold
// none: passing the largest number is no pole (e^(1000 sin(x))).
// Where the pole of a stretch without value from low to high lies, the
// value seen running off toward its low end (fromLeft), its high end
// (fromRight) or both.
template<typename Value>
double poleBesideRun(double low, double high, Value &valueAt, double width, bool fromLeft, bool fromRight)
{
    // One side seen running off, and the other end as large and still
    // growing toward the stretch: the stretch is where the rounding
    // takes the value away on both sides of one pole (1 - cos x is 0
    // in double within 6e-7 of 0 in degrees), whose place is its
    // middle; the rounding alone hid the run on that side.
    bool both = fromLeft == fromRight;
    if (!both) {
        const double end = fromLeft ? high : low, out = fromLeft ? 1.0 : -1.0;
        const double runEnd = std::fabs(valueAt(fromLeft ? low : high)), v = std::fabs(valueAt(end));
        const double farther = std::fabs(valueAt(end + out * width / 2.0));
        both = hasValue(v) && hasValue(farther) && v >= breaktuning::otherEndShare * runEnd
               && v > breaktuning::growingEnd * farther;
    }
    double place = both ? low + (high - low) / 2.0 : fromLeft ? low : high;
    // A gap of rounding, the other side ending on an ordinary value
    // (gint(x)/(1-cos(x)) in gradians: -1/(1-cos x) runs off toward
    // -6.7e-7, and 0 from 6.7e-7 on): the divisor's zero is inside,
    // at 0 or the plainest number there, else the gap's middle, not
    // at the end the run stops at.
    const double other = valueAt(fromLeft ? high : low);
    if (!both && high - low <= breaktuning::roundingGapWidth * std::max(1.0, std::fabs(low)) && hasValue(other)
        && !pastLargest(other))
        place = placeInGap(low, high);
    return place;
}

// The pole of a stretch without value from low to high toward neither
// end of which the value was seen running off, if it holds one.
template<typename Value>
bool poleAmidStretch(double low, double high, Value &valueAt, double width, double *place)
{
    // A narrow stretch where the rounding takes the value away around one
    // pole (sin(x)/(1-cos(x)) within 1e-8 of 0): beside its ends the value
    // swings in its last digits, which hides the run toward either end,
    // while from its middle the run is seen up to the stretch.
    // In gradians the denominator 1 - cos(x) there comes in steps of its
    // last digit, so that the last halving before the stretch may grow the
    // value by less than the one before: where the run is seen from both
    // sides, that last growth does not count.
    // One end too large for a number and the other not: the value passed
    // the largest number on the way to a pole at the ordinary end
    // (x^2/e^(1/x) has none from about -0.0014 to 0), wherever the run
    // toward the middle seems to go.
    const bool lowPast = pastLargest(valueAt(low)), highPast = pastLargest(valueAt(high));
    if (lowPast != highPast) {
        *place = lowPast ? high : low;
        return true;
    }
    const double middle = low + (high - low) / 2.0;
    if (high - low < width / breaktuning::narrowStretch
        && (runsOffToward(valueAt, middle, -1.0, width) || runsOffToward(valueAt, middle, 1.0, width)
            || (runsOffToward(valueAt, middle, -1.0, width, false) && runsOffToward(valueAt, middle, 1.0, width, false)))) {
        *place = middle;
        return true;
    }
    return false;
}

template<typename Value>
bool poleAtStretch(double low, double high, Value valueAt, double width, double *place)
{
    bool fromLeft = runsOffToward(valueAt, low, -1.0, width);
    bool fromRight = runsOffToward(valueAt, high, 1.0, width);
    // A run seen from `width` away stops growing within about the
    // stretch's width of it: a stretch wider than a 512th of the looks
    // leaves too few halvings before that to show a run off. The looks
    // start farther out then, a thousand times the stretch's width away
    // (tan in degrees, whose 1.1e-6 wide gap at a pole is a seventh of a
    // sample step in a view 0.002 wide).
    if (!fromLeft && !fromRight && high - low > width / breaktuning::stretchFewLooks) {
        fromLeft = runsOffToward(valueAt, low, -1.0, breaktuning::stretchLooksAgain * (high - low));
        fromRight = runsOffToward(valueAt, high, 1.0, breaktuning::stretchLooksAgain * (high - low));
    }
    if (fromLeft || fromRight) {
        *place = poleBesideRun(low, high, valueAt, width, fromLeft, fromRight);
        return true;
    }
    return poleAmidStretch(low, high, valueAt, width, place);
}

// How far the search for a pole between two samples splits the stretch
// into halves that are not smooth, and how many such halves it looks into
// at most: down to a thousandth of the stretch, where a pole stands out of
// any wave the samples could not follow, and no more halves than a wave
// ten times faster than they are needs.
using breaktuning::poleSearchDepth;
using breaktuning::poleSearchHalves;
// How many halves the second search, toward the other sign, looks into,
// and how many halves split as far as the search goes yet not smooth each
// search looks into.
using breaktuning::poleSearchOtherWay;
using breaktuning::poleSearchRoughHalves;

// The search for a pole between two samples a and c (values ya and yc),
// as its stages share it: the value at a place, how far away the looks
// for a run off start, where a pole found is put, the sign the halves are
// ranked toward, and whether the values turn at each end of the stretch.
template<typename Value>
struct PoleSearch
{
    Value &valueAt;
    double a, c, ya, yc;
    // The looks start a little away from the place: e^(1/(x-1)) runs past
    // the largest number within a thousandth of its pole.
    double width;
    double *place;
    double toward = 0.0; // the sign the halves are ranked toward, 0 for the size
    // A look a quarter of the stretch beyond each end, made once where
    // needed: whether the values turn there (-1 before the look).
    int stretchTurns[2] = {-1, -1};
};

// Out from the place zone without value at doubling distances to a value
// first, toward the end `defined` of the pair: the halving to the last
// place with a value then starts beside the stretch, not at the pair's end.
template<typename Value>
double edgeBeside(Value &valueAt, double defined, double undefined, double zone, double near)
{
    const double end = defined;
    for (double d = near; d < std::fabs(end - zone); d *= 2.0) {
        const double p = end < zone ? zone - d : zone + d;
        (hasValue(valueAt(p)) ? defined : undefined) = p;
        if (defined != end)
            break;
    }
    return lastValued(defined, undefined, valueAt);
}

// Whether the place found is a pole, or the stretch without value at or
// beside it holds one between two samples with values (found is moved to
// that pole).
template<typename Value>
bool judgeFound(const PoleSearch<Value> &ps, double &found)
{
    const double near = breaktuning::besideLooks * closestLook(found);
    double zone = found;
    if (hasValue(ps.valueAt(found)))
        zone = !hasValue(ps.valueAt(found - near)) ? found - near
               : !hasValue(ps.valueAt(found + near)) ? found + near
                                                     : found;
    if (hasValue(ps.valueAt(zone)) || !(zone > ps.a && zone < ps.c) || !hasValue(ps.ya) || !hasValue(ps.yc))
        return isPole(ps.valueAt, found, ps.width);
    const double low = edgeBeside(ps.valueAt, ps.a, zone, zone, near);
    const double high = edgeBeside(ps.valueAt, ps.c, zone, zone, near);
    // One stretch without value, not two places without value with
    // values between them: halving from the far end can land on
    // another pole (1/(x-3)+1/(x+3) has no value at 3 and -3).
    if (hasValue(ps.valueAt(low + (high - low) / 4.0)) || hasValue(ps.valueAt(low + (high - low) / 2.0))
        || hasValue(ps.valueAt(high - (high - low) / 4.0)))
        return isPole(ps.valueAt, found, ps.width);
    return poleAtStretch(low, high, ps.valueAt, ps.width, &found);
}

// The searches within [lo, hi]: the largest size, else a change of sign
// between its quarter points (the largest values may lie beside another
// pole, just past hi). A search that ends on a smooth stretch found no
// pole there.
// A half looked into only for its values steepening into an end fits a
// parabola already, which must not end the search for the largest size;
// where `through` its last step is twice its first at least, as beside
// a pole, and no smooth look ends it. Its ends have values that fit:
// the search ending at one found only the steep side of a pole beyond
// it (tan(x) in degrees toward -270 from -270.72, where the looks from
// there meet the pole's stretch without value).
template<typename Value>
bool searchWithin(const PoleSearch<Value> &ps, double lo, double hi, const double (&ys)[5], bool steep, bool through)
{
    bool smooth = false;
    double found = largestPlace(lo, hi, ps.valueAt, through ? nullptr : &smooth, steep);
    const double margin = std::ldexp(hi - lo, -breaktuning::steepEndDigits);
    if (steep && !(found - lo > margin && hi - found > margin))
        smooth = true;
    if (!smooth && judgeFound(ps, found)) {
        *ps.place = found;
        return true;
    }
    const double xs[5] = {lo, lo + (hi - lo) / 4.0, lo + (hi - lo) / 2.0, hi - (hi - lo) / 4.0, hi};
    for (int j = 0; j < 4; ++j) {
        if (!hasValue(ys[j]) || !hasValue(ys[j + 1]) || (ys[j] < 0.0) == (ys[j + 1] < 0.0))
            continue;
        smooth = false;
        found = signChangePlace(xs[j], xs[j + 1], ps.valueAt, &smooth);
        if (!smooth && judgeFound(ps, found)) {
            *ps.place = found;
            return true;
        }
    }
    return false;
}

// A half of the stretch the pole search keeps open: its ends, its values,
// how many halvings deep it lies, whether the values turn at its ends (lie
// beyond those on both sides of them, as beside a pole) from the quarter
// points around them, and the size it is ranked by.
struct PoleHalf
{
    double a, c;
    double y[5]; // at a, the quarter points, the middle and c
    int depth;
    bool turnsAtA, turnsAtC;
    double size; // the largest size of the five, a place without value past all
};

// The half looked into later: the one with the smaller size.
struct LaterHalf
{
    bool operator()(const PoleHalf &p, const PoleHalf &q) const { return p.size < q.size; }
};

template<typename Value>
PoleHalf makeHalf(const PoleSearch<Value> &ps, double lo, double hi, double ylo, double ymid, double yhi, int depth)
{
    const double m = lo + (hi - lo) / 2.0;
    PoleHalf h{lo, hi, {ylo, ps.valueAt(lo + (m - lo) / 2.0), ymid, ps.valueAt(m + (hi - m) / 2.0), yhi},
               depth, false, false, 0.0};
    for (const double v : h.y)
        h.size = std::max(h.size, !hasValue(v)       ? std::numeric_limits<double>::infinity()
                                  : ps.toward != 0.0 ? ps.toward * v
                                                     : std::fabs(v));
    return h;
}

inline bool turnsAt(double before, double v, double after)
{
    return (v < before && v < after) || (v > before && v > after);
}

// Whether the values turn at an end of the whole stretch (0 at a, 1 at c),
// told by a look a quarter of the stretch beyond it, made once.
template<typename Value>
bool turnsAtStretchEnd(PoleSearch<Value> &ps, int end, double inside)
{
    if (ps.stretchTurns[end] < 0) {
        const double beyond = ps.valueAt(end ? ps.c + (ps.c - ps.a) / 4.0 : ps.a - (ps.c - ps.a) / 4.0);
        ps.stretchTurns[end] = hasValue(beyond) && turnsAt(beyond, end ? ps.yc : ps.ya, inside);
    }
    return ps.stretchTurns[end] == 1;
}

// A weak pole within a quarter of a half from its end lies past the
// quarter points, where the values may still fit a parabola (ln(x^2)
// between samples at -39 and 1 on -19 .. 1, ln(abs(x)) on -0.0061 ..
// 0.00047): a half whose values run one way into an end where they
// turn, each step larger than the one before, is looked into further,
// smooth or not. A smooth turn flattens toward the place instead.
template<typename Value>
bool steepensIntoEnd(PoleSearch<Value> &ps, const PoleHalf &h)
{
    const int end = steepensInto(h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]);
    if (end > 0)
        return h.c == ps.c ? turnsAtStretchEnd(ps, 1, h.y[3]) : h.turnsAtC;
    if (end < 0)
        return h.a == ps.a ? turnsAtStretchEnd(ps, 0, h.y[1]) : h.turnsAtA;
    return false;
}

// A weak pole between a quarter point and the end beside it, where the
// values turn (cos(100x)+ln(abs(x-2)) between samples at 1.964 and
// 2.004, its five values -3.37, -4.52, -5.02, -5.21, -4.73): the five
// fit a parabola, which the value an eighth of the half from that end
// leaves by far, as a smooth turn does not.
template<typename Value>
bool turnsBesideEnd(const PoleSearch<Value> &ps, const PoleHalf &h)
{
    const bool atFirst = turnsAt(h.y[0], h.y[1], h.y[2]), atLast = turnsAt(h.y[2], h.y[3], h.y[4]);
    if (atFirst == atLast)
        return false;
    const double t = atFirst ? breaktuning::besideEnd : 1.0 - breaktuning::besideEnd;
    const double v = ps.valueAt(h.a + (h.c - h.a) * t);
    if (!hasValue(v))
        return true;
    const double l0 = (t - 0.5) * (t - 1.0) * 2.0, l2 = t * (t - 1.0) * -4.0, l4 = t * (t - 0.5) * 2.0;
    const double spread = std::max({h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]})
                           - std::min({h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]});
    return std::fabs(v - (l0 * h.y[0] + l2 * h.y[2] + l4 * h.y[4]))
           > breaktuning::parabolaSlack * spread
                 + breaktuning::parabolaRounding * (std::fabs(h.y[0]) + std::fabs(h.y[4]));
}

// Where the first search runs out of halves, the values at the eighths
// of the stretch turning three times at least (a wave far faster than
// the samples; beside a step they turn twice), among values all of one
// sign, it looked away from 0, while a weak pole running the other way
// comes toward 0 first, where the largest sizes are the wave's crests
// (ln(abs(x-1)) beneath cos(100x) runs off downward from values of about
// 8): a second search of a few halves ranks them toward the other sign,
// from the whole stretch (root) again. False where it is not made.
template<typename Value>
bool rankOtherWay(PoleSearch<Value> &ps, const PoleHalf &root, int turns, PoleHalf *open, int &count, int &rough)
{
    const bool positive = std::all_of(root.y, root.y + 5, [](double v) { return hasValue(v) && v > 0.0; });
    const bool negative = std::all_of(root.y, root.y + 5, [](double v) { return hasValue(v) && v < 0.0; });
    if (!(positive || negative) || turns < breaktuning::waveTurns)
        return false;
    ps.toward = positive ? -1.0 : 1.0;
    open[0] = root;
    open[0].size = -std::numeric_limits<double>::infinity();
    for (const double v : root.y)
        open[0].size = std::max(open[0].size, ps.toward * v);
    count = 1;
    rough = 0;
    return true;
}

// Splits the half h in two, both kept open; the first split counts how
// often the values at the eighths of the stretch turn.
template<typename Value>
void splitHalf(const PoleSearch<Value> &ps, const PoleHalf &h, PoleHalf *open, int &count, int &turns)
{
    const double hm = h.a + (h.c - h.a) / 2.0;
    PoleHalf left = makeHalf(ps, h.a, hm, h.y[0], h.y[1], h.y[2], h.depth + 1);
    PoleHalf right = makeHalf(ps, hm, h.c, h.y[2], h.y[3], h.y[4], h.depth + 1);
    left.turnsAtA = h.turnsAtA;
    right.turnsAtC = h.turnsAtC;
    left.turnsAtC = right.turnsAtA = turnsAt(h.y[1], h.y[2], h.y[3]);
    if (h.depth == 0) {
        const double nine[9] = {left.y[0], left.y[1], left.y[2], left.y[3], left.y[4],
                                right.y[1], right.y[2], right.y[3], right.y[4]};
        for (int j = 1; j < 8; ++j)
            turns += turnsAt(nine[j - 1], nine[j], nine[j + 1]);
    }
    for (const PoleHalf &next : {left, right}) {
        open[count++] = next;
        std::push_heap(open, open + count, LaterHalf());
    }
}

// The halves still open, the one with the largest values looked into
// first, wherever it lies: down one half a wave many times faster than
// the samples spends the looks on its swings, far from a pole in the
// other. A half that is smooth holds no pole; one split as far as the
// search goes, or with a place without value, is searched within.
template<typename Value>
bool searchHalves(PoleSearch<Value> &ps)
{
    const double m = ps.a + (ps.c - ps.a) / 2.0;
    PoleHalf open[2 * poleSearchHalves + 2];
    int count = 0;
    open[count++] = makeHalf(ps, ps.a, ps.c, ps.ya, ps.valueAt(m), ps.yc, 0);
    const PoleHalf root = open[0];
    int rough = 0, turns = 0;
    for (int looked = 0; count > 0 && looked < poleSearchHalves + poleSearchOtherWay; ++looked) {
        if (looked == poleSearchHalves && !rankOtherWay(ps, root, turns, open, count, rough))
            break;
        std::pop_heap(open, open + count, LaterHalf());
        const PoleHalf h = open[--count];
        bool valued = true;
        for (const double v : h.y)
            valued = valued && hasValue(v);
        const bool fits = valued && parabolaFits(h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]);
        if (fits && !steepensIntoEnd(ps, h) && !turnsBesideEnd(ps, h))
            continue;
        if (!valued || h.depth >= poleSearchDepth || !(h.a < h.c)) {
            // A wave still faster than a half this small is searched in
            // the first few such halves alone, those of the largest values:
            // its swings, not a pole, make the rest of them rough.
            if (!fits && valued && ++rough > poleSearchRoughHalves)
                continue;
            // A half as small as the search splits that still fits, kept
            // for steepening into an end (the pole of cos(100x)+abs(x-1)^(-0.3)
            // a tenth of the half from it): its last step is twice its first
            // at least, as beside a pole, where a wave this finely split is
            // all but straight.
            const double first = std::fabs(h.y[1] - h.y[0]), last = std::fabs(h.y[4] - h.y[3]);
            const bool through = fits && std::max(first, last) >= breaktuning::steepStep * std::min(first, last);
            if (searchWithin(ps, h.a, h.c, h.y, fits, through))
                return true;
            continue;
        }
        splitHalf(ps, h, open, count, turns);
    }
    return false;
}

// Whether the value, looked at toward 0 from `width` away on one side
// (side -1 or 1), passes the largest number on the way to its stretch
// without value.
template<typename Value>
bool passesLargest(Value &valueAt, double side, double width)
{
    double defined = 0.0, undefined = 0.0;
    for (double d = width; d >= closestLook(0.0); d /= 2.0) {
        if (!hasValue(valueAt(side * d))) {
            undefined = side * d;
            break;
        }
        defined = side * d;
    }
    if (undefined == 0.0 || defined == 0.0)
        return false;
    return pastLargest(valueAt(lastValued(defined, undefined, valueAt)));
}

// A pole between a and c (values ya and yc): the place of the largest
// size, or where the value changes sign, when the value runs off toward
// it. Where either search meets a stretch without value, its ends tell
// whether a pole is there.
//
// Beside a curve that swings faster than the samples (sin(100x) +
// ln(abs(x-7.3))) the largest values between two samples lie on the wave
// as often as beside a weak pole: the stretch is first split into halves
// down to those on which the curve is smooth, which hold no pole, and the
// searches look into each half that is not smooth once it is small enough
// for a pole to stand out there. A curve smooth on the whole stretch costs
// three values.
template<typename Value>
bool poleBetween(double a, double c, double ya, double yc, Value valueAt, double *place)
{
    PoleSearch<Value> ps{valueAt, a, c, ya, yc, breaktuning::poleLooksFrom * (c - a), place};
    if (searchHalves(ps))
        return true;
    // The samples step over 0, where a pole of e^(1/x) times a curve seen
    // from afar hides within a part of the step (x^2/e^(1/x) is 2 at -0.7
    // and 220 at -0.1): a place without value there is asked directly. The
    // value must run off toward it and, on a side, pass the largest number
    // on the way to its stretch without value ((x-2.5)/gint(x) seen from
    // afar falls toward 0 as 1 - 2.5/x does, and stops at -1.5 at 1).
    if (a < 0.0 && c > 0.0 && !hasValue(valueAt(0.0)) && isPole(valueAt, 0.0, ps.width)
        && (passesLargest(valueAt, -1.0, ps.width) || passesLargest(valueAt, 1.0, ps.width))) {
        *place = 0.0;
        return true;
    }
    return false;
}

template<typename Value>
bool poleBetween(double a, double c, Value valueAt, double *place)
{
    return poleBetween(a, c, valueAt(a), valueAt(c), valueAt, place);
}

// Whether the places p and q found for poles are one pole: between two
// poles (1/x+1/(x-0.001) at 0 and 0.001) the value comes back, smaller in
// size half way than a quarter of the way from either; beside one pole
// found twice a few last digits apart it does not, nor where there is
// none between them.
template<typename Value>
bool onePole(Value valueAt, double p, double q)
{
    const double v1 = valueAt(p + (q - p) / 4.0), vm = valueAt(p + (q - p) / 2.0), v3 = valueAt(q - (q - p) / 4.0);
    if (!hasValue(vm) || !hasValue(v1) || !hasValue(v3))
        return true;
    return !(std::fabs(vm) < std::fabs(v1) && std::fabs(vm) < std::fabs(v3));
}

// A second pole between a and c beside the pole at p, closer to it than
// the samples lie (1/(x-3)+1/(x+3) in a view of +-10000): looked at from
// each end toward p at halving distances, where the values beside one
// pole alone keep one sign and grow, a place where they change sign or
// shrink holds another, which the pole search finds there.
template<typename Value>
bool otherPoleBeside(double a, double c, double p, Value valueAt, double *other)
{
    const double nearest = breaktuning::besideLooks * closestLook(p);
    for (const double end : {a, c}) {
        double x = end, v = valueAt(end);
        for (int k = 1; k <= breaktuning::halvingsToNeighbours; ++k) {
            const double d = std::ldexp(end - p, -k);
            if (std::fabs(d) < nearest)
                break;
            const double xn = p + d, vn = valueAt(xn);
            // A place without value met on the way may be the other pole
            // itself (1/(x-3)+1/(x+3) at -3, halved onto from -45).
            if (!hasValue(vn) && hasValue(v) && std::fabs(d) >= nearest && isPole(valueAt, xn, std::fabs(d))) {
                *other = xn;
                return true;
            }
            if (!hasValue(v) || !hasValue(vn))
                break;
            if ((v < 0.0) != (vn < 0.0) || std::fabs(vn) < std::fabs(v)) {
                // Not the far end of a stretch without value beside p,
                // where a value too large for a number has none.
                double q = 0.0;
                const double lo = std::min(x, xn), hi = std::max(x, xn);
                if (poleBetween(lo, hi, valueAt, &q) && q >= lo && q <= hi && std::fabs(q - p) > nearest
                    && hasValue(valueAt(p + (q - p) / 2.0))) {
                    *other = q;
                    return true;
                }
            }
            x = xn;
            v = vn;
        }
    }
    return false;
}

} // namespace curvebreaks
