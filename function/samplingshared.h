#pragma once
// The helpers the stages of the sampling share (sample; close in on
// breaks): whether a value lies inside the view, putting samples in among
// others, halving onto the view's edge, a sample at a place, the search for
// what lies between two places (findBreak) with the walk that hands it the
// steps of a steep stretch, and the least jump a view tells. Used by the
// sampling (sampling.cpp) and the jump search (jumpsearch.cpp).
#include "foundation/undefinedvalues.h"
#include "function/curvebreaks.h"
#include "function/planemapping.h"
#include "function/uvosamplebuffer.h"

#include <QPair>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace samplingshared {

inline bool insideRange(double v, double low, double high)
{
    // False for NaN, and for the marks of no value where a view runs past
    // 1e12 (y=x^3;y<0 with y up to 1.4e12).
    return v >= low && v <= high && !(v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v));
}

// Halvings that put a sample on the view's edge: more than a double's
// digits, so the halving always ends where the two sides meet.
inline constexpr int edgeHalvings = 64;
// Steps of the walk from a sample inside the view toward one outside it.
inline constexpr int edgeWalkSteps = 100;

// Puts samples in, each before the sample at its index (the indices in
// order), in place: the samples after the first one added move up once.
inline void putIn(QVector<UvoCurveSample> *samples, const QVector<QPair<int, UvoCurveSample>> &added)
{
    int from = int(samples->size()) - 1;
    samples->resize(samples->size() + added.size());
    UvoCurveSample *const s = samples->data();
    int to = int(samples->size()) - 1;
    for (int e = int(added.size()) - 1; e >= 0; --e) {
        for (const int before = added[e].first; from >= before; --from, --to)
            s[to] = s[from];
        s[to--] = added[e].second;
    }
}

// Halves the stretch between a parameter whose value lies inside the
// limits and one whose value does not; gives the last parameter found
// inside. It stops early once that value is a ten-thousandth of the view
// from a limit, far less than a pixel.
template<typename Value>
double halveToEdge(double inside, double outside, Value valueAt, double low, double high)
{
    const double close = (high - low) * 1e-4;
    for (int k = 0; k < edgeHalvings; ++k) {
        const double m = 0.5 * (inside + outside);
        if (m == inside || m == outside)
            break;
        const double v = valueAt(m);
        if (!insideRange(v, low, high)) {
            outside = m;
            continue;
        }
        inside = m;
        if (v - low <= close || high - v <= close)
            break;
    }
    return inside;
}

// A sample of an explicit curve at the parameter p with the value v, shown
// or breaking the curve.
inline UvoCurveSample curveSampleAt(double p, double v, bool shown)
{
    UvoCurveSample s;
    s.point = UvoPoint(p, v);
    s.parameter = p;
    s.visible = shown;
    s.broken = !shown;
    return s;
}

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
    const double nearest = 4.0 * curvebreaks::closestLook(place);
    double previous = std::numeric_limits<double>::infinity();
    int looks = 0;
    for (double d = std::max(far, 256.0 * nearest); d >= nearest; d /= 16.0, ++looks) {
        const double l = valueAt(place - d), r = valueAt(place + d);
        if (!hasValue(l) || !hasValue(r))
            return false;
        const double gap = std::fabs(r - l);
        if (!(gap <= 0.875 * previous))
            return false;
        previous = gap;
    }
    return looks >= 3;
}

// Halves the stretch from a to c down to the place where its value changes.
// On an unbroken curve the change within the half kept soon falls to least
// or below: nothing is there. Otherwise a change is left across a point,
// which is a pole when the value runs off without bound toward it from
// either side (however large the view), and a jump when it does not.
//
// Each halving looks at the quarter points too. While a value lies outside
// the view the half with the value farthest out is kept, which holds the
// pole (a pole of even order rises and falls within one half, so the
// change of the ends alone would lose it); otherwise the half whose values
// change most, which holds the jump. A place without value met on the way
// is where the curve breaks: a pole, a jump whose place has no value
// ((abs(x-2))/(x-2)), or a hole the curve passes.
template<typename Value>
FoundBreak findBreak(double a, double c, Value valueAt, double least, double centre, double halfView)
{
    FoundBreak r;
    r.a = a;
    r.c = c;
    const double width = c - a;
    // A jump's ends are looked at a millionth of the stretch away from its
    // place, not at the neighbouring numbers halving ends on: there the
    // rounding of a zero over zero can outweigh the value itself
    // ((x^2-9)/abs(x-3) is 8 at the number after 3, not 6), while a
    // millionth of a sample's step is far below a pixel either way. Within
    // the stretch where the place lies inside it, so that the ends keep
    // the order of the samples around them.
    auto besideBefore = [&](double place) {
        const double near = 4.0 * curvebreaks::closestLook(place);
        return a < place ? std::min(place - near, std::max(place - width * 0x1p-20, a)) : place - near;
    };
    auto besideAfter = [&](double place) {
        const double near = 4.0 * curvebreaks::closestLook(place);
        return c > place ? std::max(place + near, std::min(place + width * 0x1p-20, c)) : place + near;
    };
    // Whether the value runs off toward the place. A stretch within a
    // place's last digits is too short for the halvings that tell it
    // (a search inside the rounding gap beside the pole of
    // 1/(2cos(3x)-1) at -156.73 radians): the look starts where they fit.
    auto poleAt = [&](double place) {
        return curvebreaks::isPole(valueAt, place, std::max(width, 0x1p12 * curvebreaks::closestLook(place)));
    };
    // The break at a place without value, told by the values beside it;
    // a jump's ends are those values.
    auto breakAt = [&](double place) {
        if (poleAt(place)) {
            r.kind = BreakKind::Pole;
            r.place = place;
            return r;
        }
        // A stretch without value beside the place, however short, stops
        // the curve (x/(1-cos(x)) in degrees has none within 1e-6 of 0).
        const double near = 4.0 * curvebreaks::closestLook(place);
        if (!hasValue(valueAt(place - near)) || !hasValue(valueAt(place + near))) {
            r.kind = BreakKind::Pole;
            return r;
        }
        const double before = besideBefore(place);
        const double after = besideAfter(place);
        const double left = valueAt(before), right = valueAt(after);
        if (!hasValue(left) || !hasValue(right)) {
            r.kind = BreakKind::Pole; // a stretch without value: the curve stops
        } else if (std::fabs(right - left) > least) {
            r.kind = BreakKind::Jump;
            r.a = before;
            r.ya = left;
            r.c = after;
            r.yc = right;
        }
        return r;
    };
    r.ya = valueAt(a);
    r.yc = valueAt(c);
    double m = 0.5 * (a + c);
    double ym = valueAt(m);
    // An end without value: the break at that place, where the values
    // beside it tell a jump whose place alone has none (a walk's step onto
    // 180 in |sin x|/sin x in degrees) from a pole or a stretch without
    // value.
    if (hasValue(r.ya) != hasValue(r.yc))
        return breakAt(hasValue(r.ya) ? c : a);
    if (!hasValue(r.ya)) {
        r.kind = BreakKind::Pole;
        return r;
    }
    if (!hasValue(ym))
        return breakAt(m);
    auto away = [&](double v) { return std::fabs(v - centre); };
    if (!(std::fabs(ym - r.ya) + std::fabs(r.yc - ym) > least))
        return r; // none
    for (int h = 0; h < edgeHalvings; ++h) {
        const double q1 = 0.5 * (r.a + m), q3 = 0.5 * (m + r.c);
        if (q1 == r.a || q1 == m || q3 == m || q3 == r.c)
            break;
        const double y1 = valueAt(q1), y3 = valueAt(q3);
        if (!hasValue(y1))
            return breakAt(q1);
        if (!hasValue(y3))
            return breakAt(q3);
        const double ys[5] = {r.ya, y1, ym, y3, r.yc};
        int most = 0;
        bool alone = true;
        for (int j = 1; j < 5; ++j) {
            if (away(ys[j]) > away(ys[most])) {
                most = j;
                alone = true;
            } else if (away(ys[j]) == away(ys[most])) {
                alone = false;
            }
        }
        const double leftChange = std::fabs(y1 - r.ya) + std::fabs(ym - y1);
        const double rightChange = std::fabs(y3 - ym) + std::fabs(r.yc - y3);
        bool left;
        if (alone && away(ys[most]) > halfView && most != 2) {
            left = most < 2;
        } else if (alone && away(ys[most]) > halfView) {
            // The farthest at the middle: the pole lies on the side where
            // the values just beside the middle are farther out. The
            // quarter points do not tell: beside a pole that one side
            // settles at, the quarter on the pole's side can be the nearest
            // (2^(1/(x-1.5)) is 0 left of 1.5 and huge right of it).
            const double h = (r.c - r.a) / 128.0;
            const double l = valueAt(m - h), rr = valueAt(m + h);
            if (!hasValue(l))
                return breakAt(m - h);
            if (!hasValue(rr))
                return breakAt(m + h);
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
            if (leftTurns == rightTurns && away(l) < away(ym) && away(rr) < away(ym)) {
                const double ln = valueAt(m - h / 1024.0), rn = valueAt(m + h / 1024.0);
                if (hasValue(ln) && hasValue(rn) && (away(ln) > away(ym)) != (away(rn) > away(ym)))
                    grows = away(ln) > away(ym) ? -1 : 1;
            }
            left = leftTurns != rightTurns   ? leftTurns
                   : grows != 0              ? grows < 0
                   : away(l) != away(rr)     ? away(l) > away(rr)
                                             : away(y1) > away(y3);
        } else {
            left = leftChange >= rightChange;
        }
        // A jump with an end beyond the view is followed toward its far
        // end as a pole would be, which can lie on the other side of the
        // middle (the steps of gint(x)+x^2 at -3 in a view up to 5.6 rise
        // to 6, and the curve right of them falls from there): where the
        // half kept is flat and the other is not, the change is in the
        // other.
        if (!((left ? leftChange : rightChange) > least) && (left ? rightChange : leftChange) > least)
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
        if (!((left ? leftChange : rightChange) > least))
            return r; // none
    }
    // The change stays across neighbouring numbers: a pole where the value
    // runs off toward them, else a jump.
    r.kind = poleAt(0.5 * (r.a + r.c)) ? BreakKind::Pole : BreakKind::Jump;
    if (r.kind == BreakKind::Pole)
        r.place = 0.5 * (r.a + r.c);
    // Only a break beside the view is asked whether its sides meet: far
    // beyond an edge (e^(x-1/x) a hundredth left of 0, 1e14 over a view of
    // ten) the halving's ends stand as before, where the pole scan beside
    // them relies on them.
    if (r.kind == BreakKind::Jump && std::min(away(r.ya), away(r.yc)) <= 2.0 * halfView
        && sidesMeet(valueAt, 0.5 * (r.a + r.c), width * 0x1p-20)) {
        r.kind = BreakKind::None;
        return r;
    }
    if (r.kind == BreakKind::Jump) {
        const double before = besideBefore(r.a), after = besideAfter(r.c);
        const double left = valueAt(before), right = valueAt(after);
        // The halving can end on an end of the stretch beside a pole just
        // past it, where the value is farthest out (a walk's step ending
        // 7.5e-14 short of the weak pole of abs(x-1)^(-0.3) at 1): the
        // place beside that end then lies across the pole, and the values
        // between rise above both, by far more than a pixel. That is the
        // steep side of a pole, which the pole search places. Beside a
        // zero over zero the rounding alone rises so, by a hair: a sample
        // two last digits right of 7.3 in (x^2-53.29)/abs(x-7.3) is 12,
        // and the values a few hundred last digits on fall from 14.61 to
        // 14.6, its step's right end.
        auto peakBetween = [&](double end, double endValue, double beside, double besideValue) {
            const double v = valueAt(end + (beside - end) / 2.0);
            return hasValue(besideValue) && hasValue(v) && away(v) - std::max(away(endValue), away(besideValue)) > least;
        };
        if ((r.c == c && peakBetween(r.c, r.yc, after, right)) || (r.a == a && peakBetween(r.a, r.ya, before, left))) {
            r.kind = BreakKind::Pole;
            return r;
        }
        // Or among the last digits of a pole's steep side, the places
        // beside lying across the pole: they differ in sign where the
        // halving's ends do not (1/cos(x) in degrees halved toward a sample
        // 2e-11 short of its pole at -90, the place after lying past it).
        double across = 0.0;
        if ((r.ya < 0.0) == (r.yc < 0.0) && (left < 0.0) != (right < 0.0)
            && curvebreaks::poleBetween(before, after, left, right, valueAt, &across)) {
            r.kind = BreakKind::Pole;
            return r;
        }
        // Or on the stretch's end within the rounding just short of a jump,
        // where the value is neither side's ((x^2-2.25)/|x-1.5| is -2.67
        // three last digits short of 1.5, where it jumps from -3 to 3): the
        // change kept is that rounding's, a small part of the jump across
        // the places beside, the one after lying past the end. The break
        // is the next stretch's.
        if (r.c == c && hasValue(left) && hasValue(right) && std::fabs(right - r.yc) > least
            && std::fabs(r.yc - r.ya) < 0.5 * std::fabs(right - left)) {
            r.kind = BreakKind::None;
            r.past = true;
            return r;
        }
        if (hasValue(left) && hasValue(right) && std::fabs(right - left) > least) {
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
        if (!(std::fabs(r.yc - r.ya) > least))
            r.kind = BreakKind::None;
    }
    return r;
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

// A jump is a change of the value that stays when halving, as large as a
// pixel of the view at least: a smaller one is not seen as a jump. On a
// logarithmic axis, a hundredth.
inline double leastJump(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX)
{
    if (values.logarithmic || values.signedLogarithmic)
        return 0.01;
    const UvoPoint low = plane.worldToScreen(alongX ? UvoPoint(0.0, values.minimum) : UvoPoint(values.minimum, 0.0));
    const UvoPoint high = plane.worldToScreen(alongX ? UvoPoint(0.0, values.maximum) : UvoPoint(values.maximum, 0.0));
    const double pixels = alongX ? std::fabs(high.y - low.y) : std::fabs(high.x - low.x);
    const double pixel = (values.maximum - values.minimum) / pixels;
    return pixel > 0.0 && std::isfinite(pixel) ? pixel : 0.01;
}

} // namespace samplingshared
