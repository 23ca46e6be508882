#pragma once
// The searches between two samples of an explicit curve, as the sampling
// closes in on breaks (sample; close in on breaks): what lies between two
// places of the variable (nothing, a jump, or a pole or stretch without
// value), found by halving on the values against the view's pixel; the
// walk that halves each step whose change stands out; and the tests that a
// pair of samples hides a step (the lines or trends through the pairs
// beside it disagree, a corner, a place where the code itself can break).
// refineJumps and the passes after it hand their findings on as samples.
#include "function/breakplaces.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/edgehalving.h"
#include "function/planemapping.h"
#include "function/roundingnoise.h"
#include "function/uvofunction5.h"
#include "function/uvosamplebuffer.h"

#include <QPair>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace pairbreaks {

using edgehalving::viewEdgeHalvings;
using edgehalving::viewEdgeWalkSteps;
using edgehalving::halveToEdge;
using edgehalving::insideRange;

// What lies between two parameters of an explicit curve, as halving finds
// it: nothing (the curve runs on), a jump between two finite values, or a
// pole (or a stretch without value), beside which the curve runs off.
enum class BreakKind { None, Jump, Pole };

struct FoundBreak
{
    BreakKind kind = BreakKind::None;
    double a = 0.0, c = 0.0;   // the stretch left around it
    double ya = 0.0, yc = 0.0; // the values at its ends
    double place = std::numeric_limits<double>::quiet_NaN(); // a pole's place, where the halving met it
    bool past = false; // none here: the break lies past an end of the stretch
};

using curvebreaks::hasValue;

// Whether the two sides of a place come together as a power of the
// distance does: the gap between the values at place - d and place + d
// falls at every look, by an eighth at least, from `far` down to the
// place's last digits, over three looks or more. An odd root crosses a
// view a thousandth high within a few last digits of its place
// ((x+2)^(1/5) at -2), so that halving leaves a change of a good part of
// the view between neighbouring numbers; beside a jump the gap stays.
// Far from 0 the place's last digits can span more than `far`
// ((sin(3x))^(1/5) at 4320 degrees): the looks then start from where three
// fit.
template<typename Value>
bool sidesMeet(Value valueAt, double place, double far)
{
    const double nearest = breaktuning::besideLooks * curvebreaks::closestLook(place);
    double previous = std::numeric_limits<double>::infinity();
    int looks = 0;
    for (double d = std::max(far, breaktuning::sidesMeetFrom * nearest); d >= nearest;
         d /= breaktuning::sidesMeetStep, ++looks) {
        const double l = valueAt(place - d), r = valueAt(place + d);
        if (!hasValue(l) || !hasValue(r))
            return false;
        const double gap = std::fabs(r - l);
        if (!(gap <= breaktuning::sidesMeetFall * previous))
            return false;
        previous = gap;
    }
    return looks >= breaktuning::sidesMeetLooks;
}

// The stretch a search for a break was given and what it measures by: the
// value at a place (the caller's, which may remember values and count what
// it spends), a pixel of the view's values (least) and the view's middle
// and half height.
template<typename Value>
struct PairProbe
{
    Value &valueAt;
    double a, c, width;
    double least, centre, halfView;

    double away(double v) const { return std::fabs(v - centre); }
};

// A jump's ends are looked at a millionth of the stretch away from its
// place, not at the neighbouring numbers halving ends on: there the
// rounding of a zero over zero can outweigh the value itself
// ((x^2-9)/abs(x-3) is 8 at the number after 3, not 6), while a
// millionth of a sample's step is far below a pixel either way. Within
// the stretch where the place lies inside it, so that the ends keep
// the order of the samples around them.
template<typename Value>
double besideBefore(const PairProbe<Value> &s, double place)
{
    const double near = breaktuning::besideLooks * curvebreaks::closestLook(place);
    return s.a < place ? std::min(place - near, std::max(place - s.width * breaktuning::jumpEndsBeside, s.a))
                       : place - near;
}

template<typename Value>
double besideAfter(const PairProbe<Value> &s, double place)
{
    const double near = breaktuning::besideLooks * curvebreaks::closestLook(place);
    return s.c > place ? std::max(place + near, std::min(place + s.width * breaktuning::jumpEndsBeside, s.c))
                       : place + near;
}

// Whether the value runs off toward the place. A stretch within a
// place's last digits is too short for the halvings that tell it
// (a search inside the rounding gap beside the pole of
// 1/(2cos(3x)-1) at -156.73 radians): the look starts where they fit.
template<typename Value>
bool poleAt(const PairProbe<Value> &s, double place)
{
    return curvebreaks::isPole(s.valueAt, place,
                               std::max(s.width, breaktuning::poleLooksFloor * curvebreaks::closestLook(place)));
}

// The break at a place without value, told by the values beside it;
// a jump's ends are those values.
template<typename Value>
FoundBreak breakAt(const PairProbe<Value> &s, FoundBreak &r, double place)
{
    if (poleAt(s, place)) {
        r.kind = BreakKind::Pole;
        r.place = place;
        return r;
    }
    // A stretch without value beside the place, however short, stops
    // the curve (x/(1-cos(x)) in degrees has none within 1e-6 of 0).
    const double near = breaktuning::besideLooks * curvebreaks::closestLook(place);
    if (!hasValue(s.valueAt(place - near)) || !hasValue(s.valueAt(place + near))) {
        r.kind = BreakKind::Pole;
        return r;
    }
    const double before = besideBefore(s, place);
    const double after = besideAfter(s, place);
    const double left = s.valueAt(before), right = s.valueAt(after);
    if (!hasValue(left) || !hasValue(right)) {
        r.kind = BreakKind::Pole; // a stretch without value: the curve stops
    } else if (std::fabs(right - left) > s.least) {
        r.kind = BreakKind::Jump;
        r.a = before;
        r.ya = left;
        r.c = after;
        r.yc = right;
    }
    return r;
}

// The side of the middle that holds a pole where the value farthest out
// lies at the middle (1 left, 0 right), or -1 where a place without value
// is met (at *missing). The quarter points do not tell: beside a pole
// that one side settles at, the quarter on the pole's side can be the
// nearest (2^(1/(x-1.5)) is 0 left of 1.5 and huge right of it); the
// values just beside the middle do.
template<typename Value>
int poleSideOfMiddle(const PairProbe<Value> &s, const FoundBreak &r, double m, double y1, double ym, double y3,
                     double *missing)
{
    const double h = (r.c - r.a) / breaktuning::besideMiddle;
    const double l = s.valueAt(m - h), rr = s.valueAt(m + h);
    if (!hasValue(l)) {
        *missing = m - h;
        return -1;
    }
    if (!hasValue(rr)) {
        *missing = m + h;
        return -1;
    }
    // Where the value changes sign on one side of the middle alone,
    // the pole is on that side, however near the middle: the sides
    // a hair right of the pole of (x+0.5)/(x-0.001) at 0.001 are
    // alike in size.
    const bool leftTurns = (l < 0.0) != (ym < 0.0), rightTurns = (rr < 0.0) != (ym < 0.0);
    // Where both lie nearer than the middle, the pole is within
    // them, and beside a pole that one side settles at, the side
    // past it is the nearer (2^(-1/(x-0.5)) is 3e19 at 0.015
    // left of its pole, 2e8 a 128th of the stretch farther left,
    // and 0 as far right): the values grow toward the pole just
    // beside the middle, on its side alone.
    int grows = 0;
    if (leftTurns == rightTurns && s.away(l) < s.away(ym) && s.away(rr) < s.away(ym)) {
        const double ln = s.valueAt(m - h / breaktuning::nearerMiddle);
        const double rn = s.valueAt(m + h / breaktuning::nearerMiddle);
        if (hasValue(ln) && hasValue(rn) && (s.away(ln) > s.away(ym)) != (s.away(rn) > s.away(ym)))
            grows = s.away(ln) > s.away(ym) ? -1 : 1;
    }
    return leftTurns != rightTurns     ? leftTurns
           : grows != 0                ? grows < 0
           : s.away(l) != s.away(rr)   ? s.away(l) > s.away(rr)
                                       : s.away(y1) > s.away(y3);
}

// The half of the stretch [r.a, r.c] (middle m) that holds the break
// (1 left, 0 right), or -1 where a place without value is met (at
// *missing). While a value lies outside the view the half with the value
// farthest out is kept, which holds the pole (a pole of even order rises
// and falls within one half, so the change of the ends alone would lose
// it); otherwise the half whose values change most, which holds the jump.
template<typename Value>
int halfWithBreak(const PairProbe<Value> &s, const FoundBreak &r, double m, double y1, double ym, double y3,
                  double leftChange, double rightChange, double *missing)
{
    const double ys[5] = {r.ya, y1, ym, y3, r.yc};
    int most = 0;
    bool alone = true;
    for (int j = 1; j < 5; ++j) {
        if (s.away(ys[j]) > s.away(ys[most])) {
            most = j;
            alone = true;
        } else if (s.away(ys[j]) == s.away(ys[most])) {
            alone = false;
        }
    }
    if (alone && s.away(ys[most]) > s.halfView && most != 2)
        return most < 2;
    if (alone && s.away(ys[most]) > s.halfView)
        return poleSideOfMiddle(s, r, m, y1, ym, y3, missing);
    return leftChange >= rightChange;
}

// What one halving of the search ends on: the half kept, no change left
// in it (nothing there), the stretch down to neighbouring numbers, or a
// place without value (at *missing).
enum class Halving { Kept, NoChange, Spent, NoValue };

// One halving of [r.a, r.c] around its middle m (value ym): the half that
// holds the break is kept, its middle the new m.
template<typename Value>
Halving halveOnce(const PairProbe<Value> &s, FoundBreak &r, double &m, double &ym, double *missing)
{
    const double q1 = 0.5 * (r.a + m), q3 = 0.5 * (m + r.c);
    if (q1 == r.a || q1 == m || q3 == m || q3 == r.c)
        return Halving::Spent;
    const double y1 = s.valueAt(q1), y3 = s.valueAt(q3);
    *missing = !hasValue(y1) ? q1 : q3;
    if (!hasValue(y1) || !hasValue(y3))
        return Halving::NoValue;
    const double leftChange = std::fabs(y1 - r.ya) + std::fabs(ym - y1);
    const double rightChange = std::fabs(y3 - ym) + std::fabs(r.yc - y3);
    const int side = halfWithBreak(s, r, m, y1, ym, y3, leftChange, rightChange, missing);
    if (side < 0)
        return Halving::NoValue;
    bool left = side == 1;
    // A jump with an end beyond the view is followed toward its far
    // end as a pole would be, which can lie on the other side of the
    // middle (the steps of gint(x)+x^2 at -3 in a view up to 5.6 rise
    // to 6, and the curve right of them falls from there): where the
    // half kept is flat and the other is not, the change is in the
    // other.
    if (!((left ? leftChange : rightChange) > s.least) && (left ? rightChange : leftChange) > s.least)
        left = !left;
    if (left) {
        r.c = m;
        r.yc = ym;
        m = q1;
        ym = y1;
    } else {
        r.a = m;
        r.ya = ym;
        m = q3;
        ym = y3;
    }
    return (left ? leftChange : rightChange) > s.least ? Halving::Kept : Halving::NoChange;
}

// Whether the value half way between an end of the halving and the place
// beside it rises above both by more than a pixel: the halving ended on
// an end of the stretch beside a pole just past it, where the value is
// farthest out (a walk's step ending 7.5e-14 short of the weak pole of
// abs(x-1)^(-0.3) at 1), and the place beside lies across the pole. That
// is the steep side of a pole, which the pole search places. Beside a
// zero over zero the rounding alone rises so, by a hair: a sample two
// last digits right of 7.3 in (x^2-53.29)/abs(x-7.3) is 12, and the
// values a few hundred last digits on fall from 14.61 to 14.6, its
// step's right end.
template<typename Value>
bool peakBetween(const PairProbe<Value> &s, double end, double endValue, double beside, double besideValue)
{
    const double v = s.valueAt(end + (beside - end) / 2.0);
    return hasValue(besideValue) && hasValue(v)
           && s.away(v) - std::max(s.away(endValue), s.away(besideValue)) > s.least;
}

// Whether a jump the halving left between neighbouring numbers is the
// steep side of a pole, the places beside its ends (values left and
// right) lying across the pole.
template<typename Value>
bool jumpBesidePole(const PairProbe<Value> &s, const FoundBreak &r, double before, double after, double left,
                    double right)
{
    if ((r.c == s.c && peakBetween(s, r.c, r.yc, after, right))
        || (r.a == s.a && peakBetween(s, r.a, r.ya, before, left)))
        return true;
    // Or among the last digits of a pole's steep side, the places
    // beside lying across the pole: they differ in sign where the
    // halving's ends do not (1/cos(x) in degrees halved toward a sample
    // 2e-11 short of its pole at -90, the place after lying past it).
    double across = 0.0;
    return (r.ya < 0.0) == (r.yc < 0.0) && (left < 0.0) != (right < 0.0)
           && curvebreaks::poleBetween(before, after, left, right, s.valueAt, &across);
}

// A jump the halving left between neighbouring numbers, told again from
// the places beside its ends, which become its ends: the steep side of a
// pole, the rounding just short of a jump (the next stretch's), or the
// rounding of a zero over zero at one number, which holds none.
template<typename Value>
void settleJump(const PairProbe<Value> &s, FoundBreak &r)
{
    const double before = besideBefore(s, r.a), after = besideAfter(s, r.c);
    const double left = s.valueAt(before), right = s.valueAt(after);
    if (jumpBesidePole(s, r, before, after, left, right)) {
        r.kind = BreakKind::Pole;
        return;
    }
    // Or on the stretch's end within the rounding just short of a jump,
    // where the value is neither side's ((x^2-2.25)/|x-1.5| is -2.67
    // three last digits short of 1.5, where it jumps from -3 to 3): the
    // change kept is that rounding's, a small part of the jump across
    // the places beside, the one after lying past the end. The break
    // is the next stretch's.
    if (r.c == s.c && hasValue(left) && hasValue(right) && std::fabs(right - r.yc) > s.least
        && std::fabs(r.yc - r.ya) < breaktuning::roundingShortOfJump * std::fabs(right - left)) {
        r.kind = BreakKind::None;
        r.past = true;
        return;
    }
    if (hasValue(left) && hasValue(right) && std::fabs(right - left) > s.least) {
        r.a = before;
        r.ya = left;
        r.c = after;
        r.yc = right;
    } else if (hasValue(left) && hasValue(right)) {
        // The places beside agree: the change kept was that of an
        // end alone, a sample on the rounding of a zero over zero
        // ((x^2-9)/(x+3) is -4 at the number after -3, on a sample,
        // and -6 on both sides of it).
        r.kind = BreakKind::None;
    }
    // Ends that agree hold no jump: the change kept was that of the one
    // number between them, a spike of the rounding of a zero over zero
    // ((x^2-2.25)/(x-1.5) is 3.022 at the number after 1.5, and 3 on
    // both sides of it).
    if (!(std::fabs(r.yc - r.ya) > s.least))
        r.kind = BreakKind::None;
}

// Halves the stretch from a to c down to the place where its value changes.
// On an unbroken curve the change within the half kept soon falls to least
// or below: nothing is there. Otherwise a change is left across a point,
// which is a pole when the value runs off without bound toward it from
// either side (however large the view), and a jump when it does not.
//
// Each halving looks at the quarter points too (halveOnce). A place
// without value met on the way is where the curve breaks: a pole, a jump
// whose place has no value ((abs(x-2))/(x-2)), or a hole the curve passes.
template<typename Value>
FoundBreak findBreak(double a, double c, Value valueAt, double least, double centre, double halfView)
{
    const PairProbe<Value> s{valueAt, a, c, c - a, least, centre, halfView};
    FoundBreak r;
    r.a = a;
    r.c = c;
    r.ya = valueAt(a);
    r.yc = valueAt(c);
    double m = 0.5 * (a + c);
    double ym = valueAt(m);
    // An end without value: the break at that place, where the values
    // beside it tell a jump whose place alone has none (a walk's step onto
    // 180 in |sin x|/sin x in degrees) from a pole or a stretch without
    // value.
    if (hasValue(r.ya) != hasValue(r.yc))
        return breakAt(s, r, hasValue(r.ya) ? c : a);
    if (!hasValue(r.ya)) {
        r.kind = BreakKind::Pole;
        return r;
    }
    if (!hasValue(ym))
        return breakAt(s, r, m);
    if (!(std::fabs(ym - r.ya) + std::fabs(r.yc - ym) > least))
        return r; // none
    for (int h = 0; h < viewEdgeHalvings; ++h) {
        double missing = 0.0;
        const Halving halved = halveOnce(s, r, m, ym, &missing);
        if (halved == Halving::Spent)
            break;
        if (halved == Halving::NoValue)
            return breakAt(s, r, missing);
        if (halved == Halving::NoChange)
            return r; // none
    }
    // The change stays across neighbouring numbers: a pole where the value
    // runs off toward them, else a jump.
    r.kind = poleAt(s, 0.5 * (r.a + r.c)) ? BreakKind::Pole : BreakKind::Jump;
    if (r.kind == BreakKind::Pole)
        r.place = 0.5 * (r.a + r.c);
    // A jump that halving ended on among the swings of the rounding's
    // noise (poles of several terms cancelling) is none: the curve runs on
    // there. (A pole there runs off no farther than the noise, and is not
    // listed: pointsieve.cpp dropRoundingNoise.)
    if (r.kind == BreakKind::Jump
        && roundingnoise::swingsAt(valueAt, 0.5 * (r.a + r.c), breaktuning::noiseLookShare * s.width,
                                   roundingnoise::sampledStep(valueAt, s.width),
                                   breaktuning::noiseBreakPixels * least)) {
        r.kind = BreakKind::None;
        return r;
    }
    // Only a break beside the view is asked whether its sides meet: far
    // beyond an edge (e^(x-1/x) a hundredth left of 0, 1e14 over a view of
    // ten) the halving's ends stand as before, where the pole scan beside
    // them relies on them.
    if (r.kind == BreakKind::Jump && std::min(s.away(r.ya), s.away(r.yc)) <= breaktuning::besideViewHalves * halfView
        && sidesMeet(valueAt, 0.5 * (r.a + r.c), s.width * breaktuning::jumpEndsBeside)) {
        r.kind = BreakKind::None;
        return r;
    }
    if (r.kind == BreakKind::Jump)
        settleJump(s, r);
    return r;
}

// A walk of viewEdgeWalkSteps even steps from a to c, with the values ya and
// yc at its ends: each step whose change differs from the one before by
// more than least is halved, and what the halving finds is handed to
// `found`, which ends the walk by returning true. The walk also ends at a
// place without value.
template<typename Value, typename Found>
void walkForBreaks(double a, double ya, double c, double yc, Value valueAt, double least, const UvoAxisView &values,
                   Found found)
{
    const double centre = 0.5 * (values.minimum + values.maximum), halfView = 0.5 * (values.maximum - values.minimum);
    const double h = (c - a) / viewEdgeWalkSteps;
    double xPrev = a, yPrev = ya, changeBefore = 0.0;
    for (int j = 1; j <= viewEdgeWalkSteps; ++j) {
        const double x = j == viewEdgeWalkSteps ? c : a + j * h;
        const double y = j == viewEdgeWalkSteps ? yc : valueAt(x);
        if (!hasValue(y) || !hasValue(yPrev))
            return;
        const double change = y - yPrev;
        if (j > 1 && std::fabs(change - changeBefore) > least && found(findBreak(xPrev, x, valueAt, least, centre, halfView)))
            return;
        changeBefore = change;
        xPrev = x;
        yPrev = y;
    }
}

// A jump is a change of the value that stays when halving, as large as a
// pixel of the view at least: a smaller one is not seen as a jump. On a
// logarithmic axis, a hundredth.
double leastJump(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX);

} // namespace pairbreaks
