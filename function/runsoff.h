#pragma once
// Whether the value runs off toward a place, and what it settles on where
// it does not (sample; close in on breaks; list the points): the run off
// from one side at halving distances (runsOffToward over the RunLooks it
// keeps), a pole from either side, the one-sided value beside a hole or a
// jump (settlesOn), and the pole a stretch without value holds.
#include "function/breakhalvings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace curvebreaks {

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
    // takes its values away). And several times that far: where a part
    // runs into the smallest numbers there, its value has a digit or two
    // left, and at twice the distance the values climb a stair of those
    // digits that can be as low as an own value's level (ln(x^2) ends at
    // 1.6e-162, where x^2 is the smallest number, and is only ln 2 higher
    // at twice that, though it fell by 1.4 at every halving toward 0).
    const double a = std::fabs(valued);
    const double d = std::max({std::ldexp(std::nextafter(a, std::numeric_limits<double>::infinity()) - a,
                                          breaktuning::ownValueDigits),
                               breaktuning::ownValueFloor, breaktuning::ownValueOut * a});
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
    // The look where the run was first seen running off, and its value.
    double runsOffLook = 0.0, runsOffValue = 0.0;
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
    else if ((dir != 0 && dir != r.direction) || !r.endOfValues || pastLargest(r.atPlace) || d > r.roundingReach) {
        r.runsOff = false;
        r.runsOffLook = 0.0;
    }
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
    if (r.held >= breaktuning::runHeldSteps && farEnough(r, v) && r.step >= breaktuning::runStepLeft * r.runFirstStep) {
        if (!r.runsOff) {
            r.runsOffLook = d;
            r.runsOffValue = v;
        }
        r.runsOff = true;
    }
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

// A pole's values move by a few hundredths of themselves at the next
// double at most, hundreds of last digits from it. Where poles of several
// terms fall on one place and cancel, the function has only a gap there,
// yet each term's far-out angle has its own rounding, and what is left of
// their sum grows toward the place as a pole's value does, from an
// ordinary value a few hundred-millionths from it. At the looks halving
// toward the place that rounding can be the same at every look (offsets
// that are whole multiples of the angles' last digits), and the run looks
// clean; a double beside a look it is not, and the value there is
// another, though at one look it can come near by chance. Two looks are
// held so: where the run was first seen running off and the next one in,
// or, for a short run up to where the values end, the last two, where they
// lie within the reach of such a rest.
// y=tan(18x)-1/cos(14x)+1/cos(63x+pi/4)+... in radians about -840.25 pi
// runs off from 0.58 at the halvings from 1 away, and is 32.2 at the
// eighth step of its run and 65.2 a double beyond; from 4.8e-5 away its
// values end 3.7e-10 from the place after -8266 and -58650, which are
// -4845 and -44940 a double beyond. A pole whose divisor is lost in its
// rounding near it (x^4-4x^3+6x^2-4x+1 within 1e-4 of 1) is seen running
// off farther out, where its values are its own.
template<typename Value>
bool runHoldsBesideLooks(Value &valueAt, const RunLooks &r)
{
    // The rest of a rounding of the place's last digits grows as 1/d^2 and
    // reaches ordinary sizes only within the square root of those digits:
    // a look farther out is the curve's own, and is not looked beside
    // (a pole's run is seen so far out from any ordinary stretch).
    const double restReach = std::sqrt(std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(r.place)));
    auto holds = [&](double d, double v) {
        if (!(d > 0.0) || d > restReach || !hasValue(v) || v == 0.0)
            return true;
        const double beside
            = valueAt(std::nextafter(r.place + r.side * d, r.side * std::numeric_limits<double>::infinity()));
        return !hasValue(beside) || !(std::fabs(beside - v) > breaktuning::besideLookMoves * std::fabs(v));
    };
    if (r.runsOffLook > 0.0) {
        const double in = r.runsOffLook / 2.0;
        return holds(r.runsOffLook, r.runsOffValue) && (in > restReach || holds(in, valueAt(r.place + r.side * in)));
    }
    return holds(r.lastLook, r.previous) && holds(2.0 * r.lastLook, r.before[0]);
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
            return gap == GapLook::ValuesEnd && runsOffAtValuesEnd(r, d, lastGrowth) && runHoldsBesideLooks(valueAt, r);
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
    if (r.runsOff && r.lastLook > 0.0 && (!runsBetweenLooks(valueAt, r) || !runHoldsBesideLooks(valueAt, r)))
        return false;
    return r.runsOff && !(r.endOfValues && endsAtOwnValue(valueAt, place, side, width));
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

// Whether the function has a value at any of settlesOn's looks toward the
// place from one side: none where the values lie only beyond it
// (sqrt(x^2-4) left of 2, which has its values from -2 leftward).
template<typename Value>
bool valuesBeside(Value valueAt, double place, double side, double width)
{
    if (!(width > 0.0) || !std::isfinite(width) || !std::isfinite(place))
        return false;
    const double nearest = closestLook(place);
    for (int k = 1; k <= breaktuning::settleHalvings; ++k) {
        const double d = std::ldexp(width, -k);
        if (d < nearest)
            break;
        if (hasValue(valueAt(place + side * d)))
            return true;
    }
    return false;
}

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

// Whether a stretch without value from low to high (the last places with
// values on its two sides) holds a pole, and where. The pole is at the end
// toward which the value runs off, or in the middle where it runs off
// toward both (tan in degrees has no value within 1e-8 of its poles, 1/x
// none within 1e-308 of 0). Else, where one end's value is too large for a
// number and the other's is not, the value passed the largest number on
// the way to a pole at the other end (e^(1/(x-1)) has none from 1 to
// about 1.0014): the pole is there. Ends that are both too large hold
// none: passing the largest number is no pole (e^(1000 sin(x))).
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

} // namespace curvebreaks
