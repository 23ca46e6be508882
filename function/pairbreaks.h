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
#include "function/curvesamples.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"
#include "function/uvosamplebuffer.h"

#include <QPair>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace pairbreaks {

using curvesamples::edgeHalvings;
using curvesamples::edgeWalkSteps;
using curvesamples::halveToEdge;
using curvesamples::insideRange;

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
    for (int h = 0; h < edgeHalvings; ++h) {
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

// The value at x of the line through a and b.
inline double lineAt(const UvoPoint &a, const UvoPoint &b, double x)
{
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// How far the value at x lies off the side through a and b, bent by
// `bend` (infinitely far where it has none).
template<typename Value>
double offSide(Value &valueAt, const UvoPoint &a, const UvoPoint &b, double bend, double x)
{
    const double v = valueAt(x);
    return hasValue(v) ? std::fabs(v - lineAt(a, b, x) - bend * (x - a.x) * (x - b.x))
                       : std::numeric_limits<double>::infinity();
}

// Whether what is left off a side (off) is small beside the jump.
inline bool jumpFits(double off, double jump)
{
    return breaktuning::stepFitShare * off <= std::fabs(jump);
}

// A jump between the samples at i - 1 and i, where steps lie too close
// for three samples on either side (gint(x)+x^2 at -4 in a view of +-100,
// a step every two samples), told by the lines through the pairs beside
// it. Each of the pair's ends lies off the line from the other side by the
// curve's bend there and by the jump, which turns one of the two the other
// way; taken as such, they give both, and the value half way between the
// samples then lies on one of the two sides, bent as they are (beside a
// wave faster than the samples it seldom does). Kept out of the loop over
// the pairs, which it seldom gets past its first line.
template<typename Value>
[[gnu::noinline]] bool linesDisagree(const UvoCurveSample *at, int n, int i, double least, Value valueAt)
{
    if (i < 2 || i + 1 >= n)
        return false;
    const UvoPoint &p0 = at[i - 2].point, &p1 = at[i - 1].point, &p2 = at[i].point, &p3 = at[i + 1].point;
    // Most pairs of a smooth curve end here, at the first line; beside a
    // jump just found the pair before is no line of the curve.
    const double fromLeft = p2.y - lineAt(p0, p1, p2.x);
    if (!(std::fabs(fromLeft) > least) || !hasValue(p0.y) || !hasValue(p1.y) || !hasValue(p2.y) || !hasValue(p3.y)
        || at[i - 1].jump)
        return false;
    const double fromRight = p1.y - lineAt(p2, p3, p1.x);
    if (!(std::fabs(fromRight) > least && (fromLeft > 0.0) != (fromRight > 0.0)))
        return false;
    // fromLeft = bend (x2 - x0)(x2 - x1) + jump, fromRight = bend (x1 -
    // x2)(x1 - x3) - jump.
    const double a = (p2.x - p0.x) * (p2.x - p1.x), b = (p1.x - p2.x) * (p1.x - p3.x);
    const double bend = (fromLeft + fromRight) / (a + b), jump = fromLeft - bend * a;
    if (!(std::fabs(jump) > least))
        return false;
    const double m = p1.x + (p2.x - p1.x) / 2.0;
    if (!jumpFits(std::min(offSide(valueAt, p0, p1, bend, m), offSide(valueAt, p2, p3, bend, m)), jump))
        return false;
    // The pairs beside are pieces of the two sides: a lone sample off the
    // curve, where the rounding of a zero over zero leaves a value beside
    // a hole ((x^2-9)/(x-3) is 5.87 at the number after 3), is off the
    // lines through it by as much, and half as much half way to its
    // neighbour.
    return jumpFits(offSide(valueAt, p0, p1, bend, p0.x + (p1.x - p0.x) / 2.0), jump)
           && jumpFits(offSide(valueAt, p2, p3, bend, p2.x + (p3.x - p2.x) / 2.0), jump);
}

// The product of the distances from sample j to the three before it,
// by which a third difference there is measured.
inline double thirdSpread(const UvoCurveSample *at, int j)
{
    auto x = [&](int k) { return at[k].point.x; };
    return (x(j) - x(j - 3)) * (x(j) - x(j - 2)) * (x(j) - x(j - 1));
}

// A step between the samples at i - 1 and i on a curve whose own bend
// changes by a pixel a sample (x^3 beside the step of (abs(x-3))/(x-3)+x^3
// in a view of +-250, e^x times gint(x)): the samples lie off the trends
// through the three before them by the curve's third differences, which
// change slowly from sample to sample, while a step adds to the three
// after it its own size, about -2 times it and once more. Taken over the
// places the samples lie at, the three stand out of the differences
// before and after them in just that pattern, by a pixel at least.
// offTrend(first, j) is how far sample j lies off the parabola through
// the three from `first` on; `before` and `after` are those of i - 1 and
// i. Kept out of the loop over the pairs, which seldom comes here.
template<typename Trend>
[[gnu::noinline]] bool stepInThirdDifferences(const UvoCurveSample *at, int i, double least, double before,
                                              double after, Trend offTrend)
{
    auto x = [&](int j) { return at[j].point.x; };
    const double c0 = before / thirdSpread(at, i - 1), c4 = offTrend(i, i + 3) / thirdSpread(at, i + 3);
    const double w[3] = {1.0,
                         1.0 - (x(i + 1) - x(i - 2)) * (x(i + 1) - x(i - 1)) / ((x(i) - x(i - 2)) * (x(i) - x(i - 1))),
                         (x(i + 2) - x(i)) * (x(i + 2) - x(i + 1)) / ((x(i - 1) - x(i)) * (x(i - 1) - x(i + 1)))};
    double r[3] = {after, offTrend(i - 2, i + 1), offTrend(i - 1, i + 2)};
    double rw = 0.0, ww = 0.0;
    for (int k = 0; k < 3; ++k) {
        r[k] -= (c0 + (c4 - c0) * (k + 1) / 4.0) * thirdSpread(at, i + k);
        rw += r[k] * w[k];
        ww += w[k] * w[k];
    }
    const double step = rw / ww;
    bool fits = std::fabs(step) > least;
    for (int k = 0; k < 3 && fits; ++k)
        fits = std::fabs(r[k] - step * w[k]) <= std::fabs(step) / breaktuning::stepFitShare;
    return fits;
}

// The value at x of the parabola through the three samples from `first`
// on.
inline double trendAt(const UvoCurveSample *at, int first, double x)
{
    const UvoPoint &p0 = at[first].point, &p1 = at[first + 1].point, &p2 = at[first + 2].point;
    return p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
           + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
           + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x));
}

// A step between the samples at i - 1 and i that the samples show as a
// corner: both lie off the trend through the three on the far side of
// each, the same way ((abs(x))/(x)*(x+1) in degrees in a view of +-280,
// whose sides, falling and rising, meet a sample's step left of the jump
// at 0). The two trends cross at the corner, and off it they part by
// `apart` per unit; a pixel (least) beside the corner on either side the
// curve lies on the one farther out, unless it steps between the
// corner and the other sample, by more than a pixel. fromLeft and
// fromRight are how far sample i lies off the left trend and sample i - 1
// off the right one, offTrend(first, j) how far sample j lies off the
// parabola through the three from `first` on. Only where both sides hold
// their trends, the samples before them lying on them to a quarter of
// fromLeft: beside a jump just found, or a wave faster than the samples,
// no corner is told; nor where the curve leaves the view or enters it
// beside the pair, whose step the pair keeps whole (stepWithinPair).
// Kept out of the loop over the pairs, which seldom comes here.
template<typename Value, typename Trend>
[[gnu::noinline]] bool cornerHidesStep(const UvoCurveSample *at, int i, double least, double fromLeft, double fromRight,
                                       Value valueAt, Trend offTrend)
{
    if (at[i - 1].jump || at[i - 2].jump || !at[i - 2].visible || !at[i + 1].visible
        || breaktuning::stepFitShare * std::fabs(offTrend(i - 4, i - 1)) >= std::fabs(fromLeft)
        || breaktuning::stepFitShare * std::fabs(offTrend(i + 1, i)) >= std::fabs(fromLeft))
        return false;
    const double x0 = at[i - 1].point.x, x1 = at[i].point.x, width = x1 - x0;
    const double apart = (std::fabs(fromLeft) + std::fabs(fromRight)) / width;
    const double corner = x0 + width * std::fabs(fromRight) / (std::fabs(fromLeft) + std::fabs(fromRight));
    const double up = fromLeft > 0.0 ? 1.0 : -1.0;
    for (const double x : {corner - least / apart, corner + least / apart}) {
        if (!(x > x0 && x < x1))
            continue;
        const double v = valueAt(x);
        const double outer = up * std::max(up * trendAt(at, i - 3, x), up * trendAt(at, i, x));
        if (!hasValue(v) || std::fabs(v - outer) > breaktuning::cornerOff * least)
            return true;
    }
    return false;
}

// A walk of edgeWalkSteps even steps from a to c, with the values ya and
// yc at its ends: each step whose change differs from the one before by
// more than least is halved, and what the halving finds is handed to
// `found`, which ends the walk by returning true. The walk also ends at a
// place without value.
template<typename Value, typename Found>
void walkForBreaks(double a, double ya, double c, double yc, Value valueAt, double least, const UvoAxisView &values,
                   Found found)
{
    const double centre = 0.5 * (values.minimum + values.maximum), halfView = 0.5 * (values.maximum - values.minimum);
    const double h = (c - a) / edgeWalkSteps;
    double xPrev = a, yPrev = ya, changeBefore = 0.0;
    for (int j = 1; j <= edgeWalkSteps; ++j) {
        const double x = j == edgeWalkSteps ? c : a + j * h;
        const double y = j == edgeWalkSteps ? yc : valueAt(x);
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

// Whether the value lies within the view's values.
inline bool inView(const UvoAxisView &values, double v)
{
    return insideRange(v, values.minimum, values.maximum);
}

// Adds a sample at p (value v) before the sample at `before`: broken where
// it lies out of the view, and where it is a jump's far end.
inline void addSample(QVector<QPair<int, UvoCurveSample>> *added, const UvoAxisView &values, int before, double p,
                      double v, bool jump)
{
    UvoCurveSample s;
    s.point = UvoPoint(p, v);
    s.parameter = p;
    s.visible = inView(values, v);
    s.broken = !s.visible || jump;
    s.jump = jump;
    added->append({before, s});
}

// Adds the sample on the view's edge between a place inside the view and
// one outside it, before the sample at `before`.
template<typename Value>
void addEdge(QVector<QPair<int, UvoCurveSample>> *added, const UvoAxisView &values, int before, double inside,
             double outside, Value &valueAt)
{
    const double e = halveToEdge(inside, outside, valueAt, values.minimum, values.maximum);
    addSample(added, values, before, e, valueAt(e), false);
}

// A step between two samples (p0, p1) whose five values on the pair lie
// on no parabola and do not steepen into an end, as toward a pole:
// walked in a hundred steps, of which one whose change leaves the change
// of the step before by a pixel (least) is halved for it (the fall of a
// steep side and the step across it can cancel within one). The step's
// ends are added before the sample at i, on the search's own places a
// millionth of a walk's step off the step (on a curve this steep the
// walk's steps end pixels off its values), with the edge of the view
// where the curve leaves it before the step or comes back after it.
// Kept out of the loop over the pairs, which seldom comes here.
template<typename Value>
[[gnu::noinline]] bool stepWithinPair(int i, UvoPoint p0, UvoPoint p1, UvoPoint on, Value valueAt, double least,
                                      const UvoAxisView &values, QVector<QPair<int, UvoCurveSample>> *added)
{
    // The middle first: on the parabola through the pair and the sample on
    // from it, to a twentieth of their spread, it holds no step.
    const double x0 = p0.x, x1 = p1.x, m = x0 + (x1 - x0) / 2.0;
    const double ym = valueAt(m);
    if (!hasValue(ym))
        return false;
    const double trend = on.y * (m - x0) * (m - x1) / ((on.x - x0) * (on.x - x1))
                         + p0.y * (m - on.x) * (m - x1) / ((x0 - on.x) * (x0 - x1))
                         + p1.y * (m - on.x) * (m - x0) / ((x1 - on.x) * (x1 - x0));
    if (std::fabs(ym - trend) <= breaktuning::parabolaSlack * (std::max({on.y, p0.y, p1.y, ym}) - std::min({on.y, p0.y, p1.y, ym})))
        return false;
    const double ys[5] = {p0.y, valueAt(x0 + (m - x0) / 2.0), ym, valueAt(m + (x1 - m) / 2.0), p1.y};
    if (curvebreaks::parabolaFits(ys[0], ys[1], ys[2], ys[3], ys[4])
        || curvebreaks::steepensInto(ys[0], ys[1], ys[2], ys[3], ys[4]) != 0)
        return false;
    FoundBreak found;
    walkForBreaks(x0, p0.y, x1, p1.y, valueAt, least, values, [&](const FoundBreak &f) {
        found = f;
        return f.kind != BreakKind::None;
    });
    if (found.kind != BreakKind::Jump)
        return false;
    if (inView(values, p0.y) && !inView(values, found.ya))
        addEdge(added, values, i, x0, found.a, valueAt);
    addSample(added, values, i, found.a, found.ya, false);
    addSample(added, values, i, found.c, found.yc, true);
    if (inView(values, p1.y) && !inView(values, found.yc))
        addEdge(added, values, i, x1, found.c, valueAt);
    return true;
}

// The break at a place where the code itself can break (breakplaces.h),
// between a and c: looked for by halving a stretch of a 65536th of theirs
// around the place, where the curve's own change is small beside a step
// however steep the curve is between them (x^3 beside the step of
// (abs(x+1))/(x+1) in a view of +-100000).
template<typename Value>
FoundBreak jumpAtWrittenPlace(double place, double a, double c, Value valueAt, double least, const UvoAxisView &values)
{
    const double d = std::max((c - a) * breaktuning::writtenStretch,
                              breaktuning::writtenStretchLooks * curvebreaks::closestLook(place));
    return findBreak(std::max(a, place - d), std::min(c, place + d), valueAt, least,
                     0.5 * (values.minimum + values.maximum), 0.5 * (values.maximum - values.minimum));
}

// Adds the sample on the view's edge between from and to (values
// fromValue and toValue), where one lies in the view and the other not.
template<typename Value>
void addEdgeBetween(QVector<QPair<int, UvoCurveSample>> *added, const UvoAxisView &values, int before, double from,
                    double fromValue, double to, double toValue, Value &valueAt)
{
    if (inView(values, fromValue) == inView(values, toValue))
        return;
    if (inView(values, fromValue))
        addEdge(added, values, before, from, to, valueAt);
    else
        addEdge(added, values, before, to, from, valueAt);
}

// A jump at such a place between the samples at i - 1 and i, or on the
// sample at i - 1 itself (`on`), which then has one side's value. The
// step's ends are added among the samples (a sample on the place stays
// as the end whose value it has), with the edge of the view where the
// curve leaves it or comes back between a sample and the step.
template<typename Value>
[[gnu::noinline]] bool stepAtWrittenPlace(UvoCurveSample *at, int i, bool on, double place, bool zero, Value valueAt,
                                          double least, const UvoAxisView &values,
                                          QVector<QPair<int, UvoCurveSample>> *added)
{
    const UvoPoint p0 = at[on ? i - 2 : i - 1].point, p1 = at[i].point;
    const FoundBreak found = jumpAtWrittenPlace(place, p0.x, p1.x, valueAt, least, values);
    if (found.kind != BreakKind::Jump)
        return false;
    // At a divisor's zero the halving can end in the rounding of a zero
    // over zero, whose last digits jump anywhere ((x^2-53.29)/(x-7.3) from
    // 16 to 13.5 across 7.3, a hole): a step is one where the sides still
    // lie the step apart where the curve's own change over the pair is a
    // hundredth of the step.
    if (zero) {
        const double step = std::fabs(found.yc - found.ya);
        const double slope = std::fabs(p1.y - p0.y) / (p1.x - p0.x);
        const double d = std::min(slope > 0.0 ? step / (breaktuning::writtenSlopeShare * slope) : 0.5 * (p1.x - p0.x),
                                  0.5 * (p1.x - p0.x));
        const double l = valueAt(place - d), r = valueAt(place + d);
        if (hasValue(l) && hasValue(r) && std::fabs(r - l) < breaktuning::writtenStepKept * step)
            return false;
    }
    if (!inView(values, found.ya) && !inView(values, found.yc) && !inView(values, p0.y) && !inView(values, p1.y))
        return false;
    // On the place: the sample is the end whose value it has.
    const int side = !on ? 0 : std::fabs(at[i - 1].point.y - found.yc) <= std::fabs(at[i - 1].point.y - found.ya) ? 1 : -1;
    const int left = side == 1 ? i - 1 : i, right = i;
    if (side != -1) {
        addEdgeBetween(added, values, left, p0.x, p0.y, found.a, found.ya, valueAt);
        addSample(added, values, left, found.a, found.ya, false);
    }
    if (side == 1) {
        UvoCurveSample &s = at[i - 1];
        s.jump = true;
        s.broken = true;
    } else {
        addSample(added, values, right, found.c, found.yc, true);
    }
    if (side != 1)
        addEdgeBetween(added, values, right, found.c, found.yc, p1.x, p1.y, valueAt);
    return true;
}

// Whether sample j may be an end of a step at a written place: shown and
// unbroken, or out of the view by its value alone. The end after a step
// found is one too (the next step of gint(2x) half a unit on, in a pair
// starting there).
inline bool besideStep(const UvoCurveSample *at, int j)
{
    return (at[j].visible && (!at[j].broken || at[j].jump)) || (!at[j].visible && !at[j].jump && hasValue(at[j].point.y));
}

// Whether samples were added before the sample at j.
inline bool addedBefore(const QVector<QPair<int, UvoCurveSample>> &added, int j)
{
    return std::any_of(added.cbegin(), added.cend(), [&](const auto &a) { return a.first == j; });
}

// Whether a pole found lies before the sample at j.
inline bool poleBefore(const QVector<UvoFunction5::UvoPoleStretch> &poles, int j)
{
    return std::any_of(poles.cbegin(), poles.cend(), [&](const UvoFunction5::UvoPoleStretch &p) { return p.after == j; });
}

// Looks for a step at each place in the view where the code itself can
// break, in the pair of samples holding it, or on the sample there, that the searches
// on the values left joined: shown samples, or ones out of the view by
// their value, where the step may bring the curve in. A pair whose step
// the walk found, its ends left on the walk's steps, which on a steep
// side lie a pixel or more off the values at the place ((gint(x))/(1-cos(x))
// at 319 in a view of 100), has its ends moved onto the place. Pairs
// holding a pole found, or given added samples already, are left alone.
// Kept out of refineJumps, which seldom comes here.
template<typename Value>
[[gnu::noinline]] void stepsAtWrittenPlaces(UvoCurveSample *at, int n, const std::vector<breakplaces::Place> &places,
                                            const QVector<UvoFunction5::UvoPoleStretch> &poles, Value valueAt,
                                            double least, const UvoAxisView &values,
                                            QVector<QPair<int, UvoCurveSample>> *added)
{
    bool stepped = false;
    for (const breakplaces::Place &written : places) {
        const int i = int(std::upper_bound(at, at + n, written.x,
                                           [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                          - at);
        if (i < 1 || i >= n)
            continue;
        const bool on = i >= 2 && at[i - 1].point.x == written.x;
        if (!on && at[i].jump && !at[i - 1].jump && !addedBefore(*added, i)) {
            const FoundBreak found = jumpAtWrittenPlace(written.x, at[i - 1].point.x, at[i].point.x, valueAt, least, values);
            if (found.kind == BreakKind::Jump
                && (std::fabs(found.ya - at[i - 1].point.y) > least || std::fabs(found.yc - at[i].point.y) > least)) {
                at[i - 1].point = UvoPoint(found.a, found.ya);
                at[i - 1].visible = inView(values, found.ya);
                at[i - 1].broken = !at[i - 1].visible;
                at[i].point = UvoPoint(found.c, found.yc);
                at[i].visible = inView(values, found.yc);
            }
            continue;
        }
        if (!besideStep(at, i - 1) || !besideStep(at, i) || (on && (!besideStep(at, i - 2) || !hasValue(at[i - 1].point.y)))
            || at[i].jump || (on && at[i - 1].jump) || poleBefore(poles, i) || poleBefore(poles, i - on)
            || addedBefore(*added, i) || addedBefore(*added, i - on))
            continue;
        stepped = stepAtWrittenPlace(at, i, on, written.x, !written.whole, valueAt, least, values, added) || stepped;
    }
    if (stepped)
        std::stable_sort(added->begin(), added->end(), [](const auto &a, const auto &b) { return a.first < b.first; });
}

// Whether a sample is shown and does not break the curve.
inline bool shownSample(const UvoCurveSample &s)
{
    return s.visible && !s.broken;
}

// A jump between the last two samples, which the loop over the pairs
// leaves (it reads the sample after each pair): told by the pair's change
// alone, a pixel (least) at least and far more than the pair before's (the
// step of (abs(sin(3x)))/(sin(3x)) a fifth of a sample before the view's
// end). Its ends are added before the last sample, which stays on the
// view's end; an end on a sample is that sample.
template<typename Search, typename Within>
[[gnu::noinline]] void lastPairJump(UvoCurveSample *at, int n, double least, Search breakBetween, Within within,
                                    QVector<QPair<int, UvoCurveSample>> *added)
{
    const int i = n - 1;
    if (n < 3 || !shownSample(at[i]) || !shownSample(at[i - 1]) || !hasValue(at[i - 2].point.y))
        return;
    const double change = std::fabs(at[i].point.y - at[i - 1].point.y);
    if (!(change > least && change > breaktuning::lastPairStandsOut * std::fabs(at[i - 1].point.y - at[i - 2].point.y)))
        return;
    const FoundBreak found = breakBetween(at[i - 1].point.x, at[i].point.x);
    if (found.kind != BreakKind::Jump)
        return;
    if (found.c >= at[i].point.x)
        at[i].broken = at[i].jump = true;
    for (const bool jump : {false, true}) {
        const double x = jump ? found.c : found.a;
        if (x <= at[i - 1].point.x || x >= at[i].point.x)
            continue;
        UvoCurveSample s;
        s.point = UvoPoint(x, jump ? found.yc : found.ya);
        s.parameter = x;
        s.visible = within(s.point.y);
        s.broken = !s.visible || jump;
        s.jump = jump;
        added->append({i, s});
    }
}

// A jump the walk found whose far end lies beyond an edge at the walk's
// step's end, its near end on the same side of the view's middle: the
// steep side of a pole a hair past the step, where the rounding of the
// steps put it (onto -2.7e-12 beside the pole of 1/tan(x) at 0 in degrees,
// 2.5e-11 short of the pole of 1/(tan(2x)-1) at 22.5, whose near end lies
// just inside the bottom edge). The pole the next step holds is the break.
// Kept out of the loop over the pairs, which seldom comes here.
template<typename Breaks>
[[gnu::noinline]] void poleAfterStep(FoundBreak *found, double end, double step, const UvoAxisView &values,
                                     Breaks breakBetween)
{
    const bool up = found->yc > values.maximum;
    if (!(found->c < end) || inView(values, found->yc) || (found->ya > 0.5 * (values.minimum + values.maximum)) != up
        || !(std::fabs(found->yc) > std::fabs(found->ya)))
        return;
    const FoundBreak next = breakBetween(found->c, std::min(found->c + step, end));
    if (next.kind == BreakKind::Pole)
        *found = next;
}

// A jump is a change of the value that stays when halving, as large as a
// pixel of the view at least: a smaller one is not seen as a jump. On a
// logarithmic axis, a hundredth.
double leastJump(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX);

} // namespace pairbreaks
