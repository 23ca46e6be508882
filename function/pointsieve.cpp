// The sieve of the refined points of a section (stage: list the points):
// what each refined candidate is not after all, and the roots that no
// change of sign tells. Each rule keeps its own pass over the list, in the
// order the list is sifted in.
#include "function/pointsieve.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/flatplaces.h"
#include "function/listingtools.h"
#include "function/overflowsides.h"
#include "function/planemapping.h"
#include "function/refinesearch.h"
#include "function/roundingnoise.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace pointsieve {
namespace {

using listingtools::defined;

// The curve's values at places of its variable.
struct Values
{
    const UvoFunction5 *fn;
    double operator()(double x) const { return fn->evaluate(x, UvoNoValue).y; }
};

// The size of the value at x; 0 where it has none: a place without value
// tells nothing of the size.
double valueSizeAt(const UvoFunction5 &fn, double x)
{
    const double v = fn.evaluate(x, UvoNoValue).y;
    return defined(v) ? std::fabs(v) : 0.0;
}

// The lesser of two sizes, where a side without value (0) leaves the other.
double lesserSize(double l, double r)
{
    return l == 0.0 ? r : r == 0.0 ? l : std::min(l, r);
}

// Whether the value a few last digits to the side of the place is below the
// smallest normal numbers, not yet 0.
bool tinyBeside(const UvoFunction5 &fn, double place, double side)
{
    const Values f{&fn};
    const double v = f(place + side * listingtools::lastDigits(place, breaktuning::underflowEdgeLastDigits));
    return defined(v) && v != 0.0 && std::fabs(v) < breaktuning::belowNormal;
}

// The width of a pixel column of the view where the sampling placed poles
// in an explicit curve (a view dense with poles); 0 elsewhere.
double placedPolesColumnWidth(UvoFunction5 &fn)
{
    double columnWidth = 0.0;
    if (fn.breaks.anyHandedOn() && fn.plane && fn.kind() == UvoFunctionKind::Explicit) {
        const UvoAxisView across = fn.plane->xAxisView();
        const double columns = std::fabs(fn.plane->worldToScreen(UvoPoint(across.maximum, 0.0)).x
                                         - fn.plane->worldToScreen(UvoPoint(across.minimum, 0.0)).x);
        if (columns > 0.0)
            columnWidth = (across.maximum - across.minimum) / columns;
    }
    return columnWidth;
}

// Whether a pole the sampling placed lies within a few pixel columns of the
// candidate's stretch.
bool amongPlacedPoles(const UvoFunction5 &fn, const UvoPointOfInterest &p, double columnWidth)
{
    if (!(columnWidth > 0.0))
        return false;
    const double lo = std::min(p.aux1.x, p.aux2.x) - breaktuning::placedPoleColumns * columnWidth;
    const double hi = std::max(p.aux1.x, p.aux2.x) + breaktuning::placedPoleColumns * columnWidth;
    return !std::isnan(fn.breaks.handedOnIn(lo, hi));
}

// Two poles placed each on its own are two where the values run off
// toward each from the stretch between them (1/(x-0.5)+1/(x-0.501) in a
// view 560 wide, a thousandth of a sample step apart).
bool twoPoles(const UvoFunction5 &fn, const UvoPointOfInterest &p, const UvoPointOfInterest &q)
{
    const double lo = std::min(p.px, q.px), hi = std::max(p.px, q.px), half = (hi - lo) / 2.0;
    if (!p.fixed || !q.fixed || !(half > listingtools::lastDigits(hi, breaktuning::twoPolesLastDigits)))
        return false;
    const Values f{&fn};
    return curvebreaks::runsOffToward(f, lo, 1.0, half) && curvebreaks::runsOffToward(f, hi, -1.0, half);
}

// A refined asymptote candidate i. A steep gap where the curve stops at a
// finite value or swings fast but stays bounded is no asymptote (the end
// of sqrt(x^3-x)); nor is a place where the value comes down from past the
// largest number to an ordinary one. A steep gap around a pole placed
// already is that pole (a pole whose function has no value just beside it
// as well). Two candidates of one stretch can refine to the same pole.
void sievePole(UvoFunction5 &fn, int first, int i)
{
    QVector<UvoPointOfInterest> &points = fn.pointsOfInterest;
    fn.refineAsymptote(i);
    if (!points[i].fixed && !fn.isPoleAt(points[i]))
        points[i].type = UvoPoiType::NoneFound;
    if (!points[i].fixed && points[i].type == UvoPoiType::VerticalAsymptote
        && listingtools::fallsFromPastLargest(fn, points[i].px))
        points[i].type = UvoPoiType::NoneFound;
    if (!points[i].fixed)
        for (const UvoPointOfInterest &other : std::as_const(points))
            if (other.type == UvoPoiType::VerticalAsymptote && other.fixed
                && other.px >= std::min(points[i].aux1.x, points[i].aux2.x)
                && other.px <= std::max(points[i].aux1.x, points[i].aux2.x))
                points[i].type = UvoPoiType::NoneFound;
    for (int j = first; j < i && points[i].type == UvoPoiType::VerticalAsymptote; ++j) {
        const UvoPointOfInterest &other = points[j];
        if (other.type == UvoPoiType::VerticalAsymptote
            && std::fabs(other.px - points[i].px)
                   <= breaktuning::samePoleSteps * std::max(fn.sampleStep, breaktuning::samePoleLeastStep)
            && !twoPoles(fn, other, points[i]))
            points[i].type = UvoPoiType::NoneFound;
    }
}

// Whether a turning point lies at a root the curve touches: the least of
// |f| is 0 to within the rounding of the values beside it. At a corner on
// the axis (|x^2 - 4| at 2) |f| falls linearly to its least, which the
// search on the slope's sign ends near but not on: a search for the least
// of |f| beside it ends there. *root and *value are the root's.
bool touchesAxis(const UvoFunction5 &fn, const UvoPointOfInterest &p, double step, double *root, double *value)
{
    using namespace breaktuning;
    auto size = [&fn](double x) { return std::fabs(fn.evaluate(x, UvoNoValue).y); };
    // Both sides rise above it, each by itself: one side alone grown past
    // every ordinary size (e^(x-7.3)+abs(x+2.5) in a very wide view) says
    // nothing of the rounding at the place. Only values count beside it (a
    // place without value a step from a top in a wide view).
    const double beside = lesserSize(valueSizeAt(fn, p.px - step), valueSizeAt(fn, p.px + step));
    *root = p.px;
    *value = p.py;
    if (!(std::fabs(*value) <= touchRounding * beside) && std::fabs(*value) <= touchNear * beside) {
        *root = leastSizeBetween(p.px - step / touchCloseShare, p.px + step / touchCloseShare, size, touchThirdings);
        *value = fn.evaluate(*root, UvoNoValue).y;
    }
    if (!(std::fabs(*value) <= touchRounding * beside)) {
        if (!(std::fabs(p.py) <= touchNear * beside))
            return false;
        // In a view zoomed onto a double root the values a step beside it
        // come down to a few million times their rounding, and the top's
        // value is the rounding's alone ((x+3.1105)^2 x written out, 3.6e-15
        // at its top in a view 0.2 wide, 1.8e-7 a step away): 0 within the
        // bound on the place's rounding is 0, where the values beside it
        // rise far above that bound.
        const UvoEvaluator::Rounded at = fn.evaluateRounded(p.px);
        *root = p.px;
        *value = p.py;
        return at.value == p.py && std::isfinite(at.rounding) && std::fabs(p.py) <= touchRoundings * at.rounding
               && beside > touchRisesRoundings * at.rounding;
    }
    // And it is so close by too, a thousandth of a step to each side: a
    // step away a curve that grows fast (e^(x^2) in a wide view) is
    // many times its least value however far that is from 0, but near the
    // place it keeps that value, where the values beside a root it touches
    // have come down toward 0.
    const double close = step / touchCloseShare;
    return std::fabs(*value) <= touchCloseRounding * (valueSizeAt(fn, *root - close) + valueSizeAt(fn, *root + close));
}

// The root at the end of the values between the samples p0 and p1, one of
// them with a value: the last place with a value, to neighbouring numbers,
// where the values come down to 0 (looked at from a step of the view away
// at least: the samples close in on an end, the last two can be
// neighbouring numbers); NaN where there is none. The end must have a
// value, and that value must be 0 within the rounding of the place: no
// larger than the change of the value over a few of the place's own last
// digits (sqrt(x) + 0.001 ends at 0.001; 0 is exact, so an end as near it
// as 10^(-9) is no root either). Nor where the values are 0 only because
// they ran below the smallest numbers on the way (e^(1/x)/x^2 left of 0),
// or because a part of the value left the doubles there (a quotient whose
// divisor is past the largest number, (e^(x+1))/(e^(x+2))).
double rootAtEnd(const UvoFunction5 &fn, const UvoPoint &p0, const UvoPoint &p1, double step)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Values f{&fn};
    const bool valuesLeft = defined(p0.y);
    const double side = valuesLeft ? -1.0 : 1.0;
    double last = valuesLeft ? p0.x : p1.x;
    double beyond = valuesLeft ? p1.x : p0.x;
    listingtools::closeInOnEnd(fn, last, beyond);
    const double end = listingtools::valuedEnd(fn, last, beyond);
    if (std::isnan(end) || !listingtools::reachesZeroAt(fn, end, side, std::max(p1.x - p0.x, step)))
        return nan;
    const double atEnd = f(end),
                 beside = f(end + side * listingtools::lastDigits(end, breaktuning::endRoundingLastDigits));
    if (!defined(atEnd) || !defined(beside) || !(std::fabs(atEnd) <= std::fabs(beside - atEnd)))
        return nan;
    if (listingtools::zeroByUnderflow(fn, end, side, step))
        return nan;
    if (fn.currentCode
        && overflowsides::zeroByLeavingDoubles(*fn.currentCode, end, fn.options.constants, fn.angleUnitsPerRadian()))
        return nan;
    return end;
}

// Whether a root lies within `within` of x in the list from `first` on.
bool rootListed(const UvoFunction5 &fn, int first, double x, double within)
{
    bool known = false;
    for (int j = first; j < int(fn.pointsOfInterest.size()) && !known; ++j)
        known = fn.pointsOfInterest[j].type == UvoPoiType::XIntercept
                && std::fabs(fn.pointsOfInterest[j].px - x) <= within;
    return known;
}

// The pixel columns of the view along an explicit curve; 0 where there is
// no plane.
double viewColumns(const UvoFunction5 &fn)
{
    if (!fn.plane || fn.kind() != UvoFunctionKind::Explicit)
        return 0.0;
    const UvoAxisView across = fn.plane->xAxisView();
    return std::fabs(fn.plane->worldToScreen(UvoPoint(across.maximum, 0.0)).x
                     - fn.plane->worldToScreen(UvoPoint(across.minimum, 0.0)).x);
}

// Whether the view is dense with poles: the sampling placed them (it found
// the view so), or the record holds a pole found between samples for every
// pixel column at least (where the sampling did not tell: the reciprocal of
// sin(x) sin(2x) ... sin(10x) in degrees on +-100000, 76 poles to a column
// of 480, of which it found two a column; a sum of reciprocal waves in
// gradians on a plot 500 pixels wide, five a column).
bool denseWithPoles(UvoFunction5 &fn)
{
    if (placedPolesColumnWidth(fn) > 0.0)
        return true;
    const double columns = viewColumns(fn);
    if (!(columns > 0.0))
        return false;
    double poles = 0.0;
    for (const UvoBreak &b : fn.breaks.all())
        poles += b.kind == UvoBreakKind::Pole && (b.section == fn.currentSection || b.section < 0);
    return poles >= breaktuning::densePoleRecordsPerColumn * columns;
}

// Whether the values on both sides of a turning point or an inflection at
// x (value v) show it within `span` of it, the curve smooth across that
// stretch: a turning point's values the span to each side lie beyond v the
// way of the extreme, an inflection bends one way half the span to one side
// and the other way half the span to the other, each told beyond the
// rounding of the values; and on every look from there in by halves down
// to `nearest` none tells the other way (a place off the extreme has the
// values of one side pass it a little way out, where nearer in they are
// lost in their rounding about a flat extreme: the least value 1 of
// cosec(3x) in degrees).
bool sidesShow(const UvoFunction5 &fn, const UvoPointOfInterest &p, double span, double nearest, bool widestStrict = true)
{
    const Values f{&fn};
    const double x = p.px, v = p.py;
    const bool turn = p.type == UvoPoiType::LocalMaximum || p.type == UvoPoiType::LocalMinimum;
    const double way = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
    auto beyond = [&](double side, double d) {
        const double u = f(x + side * d);
        return listingtools::signOf(way * (v - u), std::fabs(v) + std::fabs(u));
    };
    auto bend = [&](double side, double d) {
        const double m = x + side * d / 2.0, l = f(m - d / 2.0), c = f(m), r = f(m + d / 2.0);
        return listingtools::signOf(l - 2.0 * c + r, std::fabs(l) + 2.0 * std::fabs(c) + std::fabs(r));
    };
    for (double d = span; d >= nearest; d /= 2.0) {
        if (turn) {
            const int left = beyond(-1.0, d), right = beyond(1.0, d);
            if (left < 0 || right < 0 || (widestStrict && d == span && (left == 0 || right == 0)))
                return false;
        } else {
            const int left = bend(-1.0, d), right = bend(1.0, d);
            if ((left != 0 && left == right) || (widestStrict && d == span && (left == 0 || right == 0)))
                return false;
        }
    }
    return true;
}

// Whether the values on both sides of the point show it, over the widest
// stretch about it, from `widest` down by halves, across which the curve is
// smooth (no pole lies in it), down to `nearest`. The looks on both sides
// are the same few distances whatever the stretch, and the nearest of them
// is looked at in every one: where the values there do not show the point,
// none does. The grid a stretch is judged on holds half the places of the
// grid of the one twice as wide, whose values are taken over.
bool shownOnBothSides(const UvoFunction5 &fn, const UvoPointOfInterest &p, double widest, double nearest)
{
    if (!defined(p.py) || !(widest >= nearest))
        return false;
    double finestLook = widest;
    while (finestLook / 2.0 >= nearest)
        finestLook /= 2.0;
    if (!sidesShow(fn, p, finestLook, nearest, false))
        return false;
    const Values f{&fn};
    constexpr int steps = breaktuning::smoothGridSteps;
    pointsearch::SmoothGrid v, wider;
    bool widerRead = false;
    for (double span = widest; span >= nearest; span /= 2.0) {
        bool valued = true;
        for (int i = 0; i <= steps; ++i) {
            // The places x + span (2i/steps - 1): at half the span, every
            // other one is a place of the wider grid to the digit.
            const int j = i / 2 + steps / 4;
            v[i] = widerRead && i % 2 == 0 ? wider[j] : f(p.px + span * (2.0 * i / steps - 1.0));
            valued = valued && defined(v[i]);
        }
        if (valued && pointsearch::smoothOnGrid(v))
            return sidesShow(fn, p, span, nearest);
        wider = v;
        widerRead = true;
    }
    return false;
}

} // namespace

// In a view dense with poles (the sampling placed them, one a pair of
// samples), a root, a turning point or an inflection within two pixel
// columns of a pole is none a page can show apart from the poles around
// it: its candidate is not refined (a sum of many 1/sin(kx), with several
// poles in each column and hundreds of such candidates).
void refineCandidates(UvoFunction5 &fn, int first)
{
    const double columnWidth = placedPolesColumnWidth(fn);
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        if ((fn.pointsOfInterest[i].type == UvoPoiType::HorizontalPoint
             || fn.pointsOfInterest[i].type == UvoPoiType::Inflection
             || fn.pointsOfInterest[i].type == UvoPoiType::XIntercept)
            && amongPlacedPoles(fn, fn.pointsOfInterest[i], columnWidth)) {
            fn.pointsOfInterest[i].type = UvoPoiType::NoneFound;
            continue;
        }
        switch (fn.pointsOfInterest[i].type) {
        case UvoPoiType::XIntercept: fn.refineIntercept(i, 0.0); break;
        case UvoPoiType::HorizontalPoint: fn.refineTurningPoint(i, 0.0); break;
        case UvoPoiType::Inflection: fn.refineInflection(i, 0.0); break;
        case UvoPoiType::VerticalAsymptote: sievePole(fn, first, i); break;
        default: break;
        }
    }
}

// In a view dense with poles the steps on which a turn of the slope or of
// the bend is told, and the looks across the place, reach over poles:
// poles a tenth of a unit apart, steps half a unit long, in a sum of
// reciprocal waves in gradians on +-100000, where a maximum was found on a
// stretch that rises straight through it; an inflection 1.5e-4 from a
// pole of the reciprocal of sin(x) sin(2x) ... sin(10x) in degrees, where
// the curve bends the same way on both sides. A turning point or an
// inflection stands there only where the values on both sides of it show
// it, over a stretch about it clear of poles.
void dropUnshownAmongPoles(UvoFunction5 &fn, int first)
{
    if (!denseWithPoles(fn))
        return;
    const double widest = fn.featureStep() / breaktuning::denseShownParts;
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        const bool turn = p.type == UvoPoiType::LocalMaximum || p.type == UvoPoiType::LocalMinimum;
        const bool bend = p.type == UvoPoiType::Inflection || p.type == UvoPoiType::HorizontalInflection;
        const double nearest = fn.featureStep()
                               / (turn ? breaktuning::denseShownNearestParts : breaktuning::denseBendNearestParts);
        if ((turn || bend) && !shownOnBothSides(fn, p, widest, nearest))
            p.type = UvoPoiType::NoneFound;
    }
}

// An inflection found from the search for turning points and from the
// search for inflections stands in the list once, horizontal where either
// found it so (3tan(x/2)-1 in degrees in a very wide view has a candidate
// of each kind at each inflection). The bends are mostly in order already:
// the candidates were taken along the samples.
void mergeBends(UvoFunction5 &fn, int first)
{
    QVector<UvoPointOfInterest> &points = fn.pointsOfInterest;
    QVector<int> bends;
    for (int i = first; i < int(points.size()); ++i)
        if (points[i].type == UvoPoiType::Inflection || points[i].type == UvoPoiType::HorizontalInflection)
            bends.append(i);
    auto before = [&points](int a, int b) { return points[a].px < points[b].px; };
    if (!std::is_sorted(bends.cbegin(), bends.cend(), before))
        std::sort(bends.begin(), bends.end(), before);
    const double close = breaktuning::samePointSteps * fn.featureStep();
    int kept = -1;
    for (const int i : std::as_const(bends)) {
        UvoPointOfInterest &p = points[i];
        if (kept >= 0 && p.px - points[kept].px <= close) {
            if (p.type == UvoPoiType::HorizontalInflection)
                points[kept].type = UvoPoiType::HorizontalInflection;
            p.type = UvoPoiType::NoneFound;
            continue;
        }
        kept = i;
    }
}

// Nor is a value of 0 that the values reach only by running below the
// smallest numbers a turning point (gint(x) e^(1/x) rises toward 0 left of
// 0 without reaching it, and is 0 in double from about -0.00134 on). Or on
// the edge where they do: beside it on one side they are still below the
// smallest normal numbers, not yet 0 (-5e-324 a few last digits before).
void dropUnderflowTurns(UvoFunction5 &fn, int first)
{
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
            continue;
        if (listingtools::zeroByUnderflow(fn, p.px, -1.0, fn.featureStep())
            || listingtools::zeroByUnderflow(fn, p.px, 1.0, fn.featureStep())
            || (p.py == 0.0 && (tinyBeside(fn, p.px, -1.0) || tinyBeside(fn, p.px, 1.0))))
            p.type = UvoPoiType::NoneFound;
    }
}

// A point found where the values are the noise of their rounding (poles
// of several terms cancelling) is a swing of that noise, none of the
// function's. The place is looked at a few last digits apart, where the
// noise differs from one number to the next and no curve of the function
// moves (a wave narrower than a pixel in a wide view, gint(2cos x) on
// 21 250, swings on any step a share of the pixel), against a share of a
// pixel of the values, since the searches place
// points by changes far finer than a pixel (in a view a ten-thousandth of
// a degree wide about 1350 the noise of the sum above is a fiftieth of a
// pixel at the view's ends, as large as the function's own values there).
// A flat place in such noise is the function's (flatplaces.h: the values
// leave its level as a flat place's do, not as the band of rounding about
// a slope): the least value of (x+4)^12-3 written out, its terms' rounding
// some 1e-5 on a view 0.02 high, is stated where the flat rule placed it.
void dropRoundingNoise(UvoFunction5 &fn, int first)
{
    if (fn.kind() != UvoFunctionKind::Explicit)
        return;
    const double least = breaktuning::noisePointPixels * fn.valuePixel();
    const double sampled = fn.variablePixel();
    const auto value = [&fn](double x) { return fn.evaluate(x, UvoNoValue).y; };
    const auto rounded = [&fn](double x) { return fn.evaluateRounded(x); };
    const auto flatAt = [&](const UvoPointOfInterest &p) {
        flatplaces::Stretch s;
        flatplaces::Place flat;
        double level = 0.0;
        return flatplaces::flatStretch(value, rounded, p.px, p.type == UvoPoiType::XIntercept ? 0.0 : NAN,
                                       fn.featureStep(), &s, &level)
               && flatplaces::placeOn(value, s, level, p.type == UvoPoiType::XIntercept, &flat);
    };
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        switch (p.type) {
        case UvoPoiType::XIntercept:
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum:
        case UvoPoiType::HorizontalInflection:
        case UvoPoiType::Inflection:
        case UvoPoiType::VerticalAsymptote:
            if (roundingnoise::swingsAt(value, p.px, 0.0, sampled, least) && !flatAt(p))
                p.type = UvoPoiType::NoneFound;
            break;
        default:
            break;
        }
    }
}

QVector<UvoPoint> holesOf(const UvoFunction5 &fn)
{
    QVector<UvoPoint> holes;
    for (const UvoPointOfInterest &q : std::as_const(fn.pointsOfInterest))
        if (q.type == UvoPoiType::PointDiscontinuity)
            holes.append(q.position());
    return holes;
}

// A hole is no turning point: the function has no value at the place it
// turns (sin(x)/x at 0), though the search ends a few last digits beside
// it, on a value equal to the hole's to the digits a label shows. Nor is it
// an inflection, where the curve bends the other way beyond it (x^2/sin(x)
// at 0). So too within the search's last digits of 0 where the function
// has no value at 0, whatever value the hole's is drawn out to from afar
// ((1-cos x)/|x| at 6e-40), and where the list lacks the hole (a divisor
// the samples do not show touching 0, held by named case 80).
void dropTurnsAtHoles(UvoFunction5 &fn, int first, const QVector<UvoPoint> &holes, double reach)
{
    const double nearZero = std::ldexp(reach, -breaktuning::nearZeroHalvings);
    bool noValueAtZero = false, zeroLooked = false;
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum
            && p.type != UvoPoiType::Inflection && p.type != UvoPoiType::HorizontalInflection)
            continue;
        for (const UvoPoint &hole : holes)
            if (std::fabs(hole.x - p.px) <= reach
                && std::fabs(hole.y - p.py) <= breaktuning::holeValueTolerance * std::max(1.0, std::fabs(p.py)))
                p.type = UvoPoiType::NoneFound;
        if (p.type != UvoPoiType::NoneFound && p.px != 0.0 && std::fabs(p.px) <= nearZero) {
            if (!zeroLooked)
                noValueAtZero = !defined(fn.evaluate(0.0, UvoNoValue).y);
            zeroLooked = true;
            if (noValueAtZero)
                p.type = UvoPoiType::NoneFound;
        }
    }
}

// Nor is a hole on the axis a root, though the values cross 0 through it
// ((x^2)/x at 0, where they are 0 down to 1.6e-162 from it, as x^2 runs
// below the smallest numbers): a root found that close to a hole whose
// value is 0 against the values beside it is the hole's.
void dropRootsAtHoles(UvoFunction5 &fn, int first, const QVector<UvoPoint> &holes, double reach)
{
    for (int i = first; i < int(fn.pointsOfInterest.size()) && !holes.isEmpty(); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        if (p.type != UvoPoiType::XIntercept)
            continue;
        for (const UvoPoint &hole : holes)
            if (std::fabs(hole.x - p.px) <= std::ldexp(reach, -breaktuning::nearZeroHalvings)
                && !defined(fn.evaluate(hole.x, UvoNoValue).y)
                && std::fabs(hole.y) <= breaktuning::holeRootShare
                                            * (valueSizeAt(fn, hole.x - reach / breaktuning::holeBesideShare)
                                               + valueSizeAt(fn, hole.x + reach / breaktuning::holeBesideShare)))
                p.type = UvoPoiType::NoneFound;
    }
}

// A turning point on the axis is a root where the curve touches the axis
// without crossing it, listed once: a root already listed within the reach
// of the turn's place (the stretch its values are level in) is that root.
// A flat extreme on the axis is placed in the stretch where its values are
// 0 within twice their rounding, a root in the narrower one where they are
// 0 within once that rounding, and both are the one place: the corner of
// arcsin(cos(x/2+33.3333333333))-100 in gradians, a view 2e-5 wide, has
// its root at -66.6666666666 and its top read -66.66667 in a stretch
// 1.1e-5 wide, where a second root at the top would be rounding.
void addTouchingRoots(UvoFunction5 &fn, int first, double step)
{
    const int refined = int(fn.pointsOfInterest.size());
    for (int i = first; i < refined; ++i) {
        const UvoPointOfInterest p = fn.pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
            continue;
        double root = p.px, value = p.py;
        if (!touchesAxis(fn, p, step, &root, &value))
            continue;
        if (!rootListed(fn, first, root, breaktuning::sameRootSteps * step)
            && !(p.reach > 0.0 && rootListed(fn, first, p.px, p.reach)))
            fn.addPointOfInterest(root, value, UvoPoiType::XIntercept);
    }
}

// A root where the function reaches 0 and stops (the ends of sqrt(4 - x^2)):
// no sign change tells it.
void addRootsAtEnds(UvoFunction5 &fn, int first, double step)
{
    if ((fn.kind() != UvoFunctionKind::Explicit && fn.kind() != UvoFunctionKind::XOfY) || !fn.currentSamples)
        return;
    const Values f{&fn};
    const QVector<UvoCurveSample> samples = fn.currentSamples->samples;
    for (int u = 1; u < samples.size(); ++u) {
        const UvoPoint &p0 = samples[u - 1].point;
        const UvoPoint &p1 = samples[u].point;
        if (defined(p0.y) == defined(p1.y) || !(p1.x > p0.x))
            continue;
        const double end = rootAtEnd(fn, p0, p1, step);
        if (std::isnan(end))
            continue;
        if (!rootListed(fn, first, end, breaktuning::samePointSteps * step))
            fn.addPointOfInterest(end, f(end), UvoPoiType::XIntercept);
    }
}

namespace {

// Whether the values between a and b all lie on `level` within their
// rounding: one band of it, no curve between (poles between two least
// values of a view dense with them, with no greatest value between).
bool levelBetween(const UvoFunction5 &fn, double a, double b, double level)
{
    for (int k = 1; k < breaktuning::bandLevelLooks; ++k) {
        const UvoEvaluator::Rounded r = fn.evaluateRounded(a + (b - a) * k / breaktuning::bandLevelLooks);
        if (!defined(r.value) || !(std::fabs(r.value - level) <= breaktuning::bandLevelRoundings * r.rounding))
            return false;
    }
    return true;
}

// The indexes of the points of one kind from `first` on, in the order of
// their places.
std::vector<int> inOrder(const UvoFunction5 &fn, int first, int type)
{
    std::vector<int> found;
    for (int k = first; k < int(fn.pointsOfInterest.size()); ++k)
        if (fn.pointsOfInterest[k].type == type)
            found.push_back(k);
    std::sort(found.begin(), found.end(),
              [&fn](int a, int b) { return fn.pointsOfInterest[a].px < fn.pointsOfInterest[b].px; });
    return found;
}

// Points in one band of rounding, where the values of a flat place swing
// up and down by their last digits, are one: a turning point whose search
// may have ended `reach` off the turn is the one turn of its kind within
// that reach, with none of the other kind listed between and the values
// between on its level within their rounding ((x-2.5)^11 (x-3)-3 written
// out, whose least value at 2.958 lies in a rounding of its terms as deep
// as the values' fall over 0.1: the searches end on a dozen of its swings,
// each 0.016 off the turn); and a level bend in the level stretch of the
// one left of it (flatplaces::flatStretch) is that bend (the rounding
// about the level bend at 2.5 of that function bends the values back and
// forth as far as 2.53). Each is held against the last one kept left of
// it, in the order of their places.
void dropRepeatsInBands(UvoFunction5 &fn, int first, double step)
{
    const std::vector<int> maxima = inOrder(fn, first, UvoPoiType::LocalMaximum);
    const std::vector<int> minima = inOrder(fn, first, UvoPoiType::LocalMinimum);
    const auto &points = fn.pointsOfInterest;
    auto placeAfter = [&points](const std::vector<int> &kind, double x) {
        return std::upper_bound(kind.begin(), kind.end(), x,
                                [&points](double v, int k) { return v < points[k].px; });
    };
    auto otherTurnBetween = [&](const std::vector<int> &other, double a, double b) {
        const auto next = placeAfter(other, a);
        return next != other.end() && points[*next].px < b;
    };
    for (const std::vector<int> *kind : {&maxima, &minima}) {
        const std::vector<int> &other = kind == &maxima ? minima : maxima;
        int kept = -1;
        for (const int k : *kind) {
            if (kept >= 0) {
                const UvoPointOfInterest &q = fn.pointsOfInterest[kept], &p = fn.pointsOfInterest[k];
                if (p.px - q.px <= std::max(q.reach, p.reach) && !otherTurnBetween(other, q.px, p.px)
                    && levelBetween(fn, q.px, p.px, q.py)) {
                    // The one the search found first stands for the band.
                    fn.pointsOfInterest[std::max(k, kept)].type = UvoPoiType::NoneFound;
                    kept = std::min(k, kept);
                    continue;
                }
            }
            kept = k;
        }
    }
    if (fn.kind() != UvoFunctionKind::Explicit)
        return;
    auto rounded = [&fn](double x) { return fn.evaluateRounded(x); };
    const auto f = [&fn](double x) { return fn.evaluate(x, UvoNoValue).y; };
    // The stretch of the bend kept is worked out only where another
    // follows it.
    int kept = -1;
    double high = -INFINITY;
    for (const int k : inOrder(fn, first, UvoPoiType::HorizontalInflection)) {
        if (kept >= 0) {
            flatplaces::Stretch s;
            double level = 0.0;
            high = flatplaces::flatStretch(f, rounded, fn.pointsOfInterest[kept].px, NAN, step, &s, &level) ? s.high
                                                                                                             : -INFINITY;
            kept = -1;
        }
        UvoPointOfInterest &p = fn.pointsOfInterest[k];
        if (p.px <= high) {
            p.type = UvoPoiType::NoneFound;
            continue;
        }
        kept = k;
        high = -INFINITY;
    }
    // So is a root in the level stretch of one left of it that was placed
    // in a band itself (its reach told: the roots of a wave are many, and
    // their stretches are not worked out): the search can end on a swing
    // at the edge of the band about a double root written out
    // (-0.5x^4-6.95x^3-33.45x^2-63.25x-36.25 at -5, 0 within its rounding
    // from -5.0000005 to -4.9999995 in a view 2e-4 wide). The one the
    // search found first stands for the band, as for turns.
    int root = -1;
    bool told = false;
    for (const int k : inOrder(fn, first, UvoPoiType::XIntercept)) {
        const UvoPointOfInterest &p = fn.pointsOfInterest[k];
        if (root >= 0 && !told) {
            flatplaces::Stretch s;
            double level = 0.0;
            const UvoPointOfInterest &q = fn.pointsOfInterest[root];
            high = q.reach > 0.0 && flatplaces::flatStretch(f, rounded, q.px, NAN, step, &s, &level) ? s.high
                                                                                                     : -INFINITY;
            told = true;
        }
        if (root >= 0 && p.px <= high) {
            fn.pointsOfInterest[std::max(k, root)].type = UvoPoiType::NoneFound;
            root = std::min(k, root);
            continue;
        }
        root = k;
        told = false;
    }
}

} // namespace

// A turn beside a level bend, the values between on the bend's level
// within their rounding, is a swing of that rounding: the search for
// turns ended on one at -1.5006 beside the level bend -1.5 of (x+1.5)^5
// written out, level within its rounding from -1.5044 to -1.4956, in a
// view 22 wide, and a root touching the axis there was read off it. The
// turns nearest the bend on each side are held against it, out to the
// first that leaves its level; before the roots touching the axis are
// read off the turns.
void dropTurnsBesideLevelBends(UvoFunction5 &fn, int first)
{
    const auto &points = fn.pointsOfInterest;
    std::vector<int> turns = inOrder(fn, first, UvoPoiType::LocalMaximum);
    const std::vector<int> minima = inOrder(fn, first, UvoPoiType::LocalMinimum);
    if (turns.empty() && minima.empty())
        return;
    turns.insert(turns.end(), minima.begin(), minima.end());
    std::sort(turns.begin(), turns.end(), [&points](int a, int b) { return points[a].px < points[b].px; });
    for (const int b : inOrder(fn, first, UvoPoiType::HorizontalInflection)) {
        const double x = points[b].px, level = points[b].py;
        const auto right = std::upper_bound(turns.begin(), turns.end(), x,
                                            [&points](double v, int k) { return v < points[k].px; });
        for (auto t = right; t != turns.end() && levelBetween(fn, x, points[*t].px, level); ++t)
            fn.pointsOfInterest[*t].type = UvoPoiType::NoneFound;
        for (auto t = std::make_reverse_iterator(right); t != turns.rend() && levelBetween(fn, points[*t].px, x, level);
             ++t)
            fn.pointsOfInterest[*t].type = UvoPoiType::NoneFound;
    }
}

// Candidates on either side of one place refine to the same point, and so
// do candidates in one band of rounding (dropRepeatsInBands).
void dropRepeats(UvoFunction5 &fn, int first, double step)
{
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        if (p.type != UvoPoiType::XIntercept && p.type != UvoPoiType::LocalMaximum
            && p.type != UvoPoiType::LocalMinimum && p.type != UvoPoiType::Inflection
            && p.type != UvoPoiType::HorizontalInflection)
            continue;
        for (int j = first; j < i; ++j) {
            const UvoPointOfInterest &q = fn.pointsOfInterest[j];
            if (q.type == p.type && std::fabs(q.px - p.px) <= breaktuning::samePointSteps * step) {
                p.type = UvoPoiType::NoneFound;
                break;
            }
        }
    }
    dropRepeatsInBands(fn, first, step);
}


namespace {

// Whether an inflection at x, within the step of the second differences
// of an end of the domain, has the curve bend one way between it and the
// end and the other way as far beyond it, each beyond the rounding of the
// values: the search looked past the end on that step, and saw no values
// there. Where the bend is 0 at the end (-x^3+3x^2+x+1 on [-1, 1], found a
// few millionths inside 1), the short side bends as the other or too
// little to tell; a true inflection a hair inside the end (cos x at 137.5
// pi for x <= 432, in a view 4320 wide) bends both ways. The rounding is
// that of the terms and of the places too, not only of the values: near
// the end the values' own size is no measure of it
// (0.1 (x+2)^2 x^2 (x+1) for x <= -1, whose inflection at -1 was found
// 7e-10 inside it, where the bend over that stretch is 1e-29, and the
// rounding of the places on its slope moves the values by 1e-17).
bool bendsBothWaysBeforeEnd(const UvoFunction5 &fn, double x, double end)
{
    const Values f{&fn};
    const double third = (end - x) / 3.0;
    auto bend = [&](double step) {
        const UvoEvaluator::Rounded a = fn.evaluateRounded(x), b = fn.evaluateRounded(x + step),
                                    c = fn.evaluateRounded(x + 2.0 * step);
        if (!defined(f(x)) || !defined(f(x + step)) || !defined(f(x + 2.0 * step)))
            return 0;
        // The places themselves round by a last digit: on a slope that
        // moves the values as much as a bend over so short a step.
        const double placing = std::fabs(c.value - a.value) / (2.0 * std::fabs(step)) * listingtools::lastDigits(x, 4);
        const double second = a.value - 2.0 * b.value + c.value;
        if (!(std::fabs(second) > a.rounding + 2.0 * b.rounding + c.rounding + placing))
            return 0;
        return listingtools::signOf(second, std::fabs(a.value) + 2.0 * std::fabs(b.value) + std::fabs(c.value));
    };
    if (!(std::fabs(third) > 0.0))
        return false;
    const int toward = bend(third), away = bend(-third);
    return toward != 0 && away != 0 && toward != away;
}

} // namespace

// Nor is a point of the curve stated where a typed restriction leaves its
// place out: a search can end on an open end, or within its last digits
// (the root of sin(x) for 0 < x < 180), or beyond the range. Nor an
// inflection at an end of the domain, open or closed: only one side of it
// is there to bend the other way (x^3 on [0, 2] at 0). The search for an
// inflection of a curve along an axis tells the bend on the step of its
// second differences, and ends within that step of an end where the bend
// keeps its sign up to the end: there the bend between it and the end
// decides.
void dropLeftOut(UvoFunction5 &fn, int first, bool rangeTyped)
{
    const double leftOutReach = breaktuning::leftOutSteps * fn.featureStep();
    const bool alongAxis = fn.kind() == UvoFunctionKind::Explicit || fn.kind() == UvoFunctionKind::XOfY;
    const double bendReach = alongAxis ? fn.featureStep() / breaktuning::inflectionStepParts : leftOutReach;
    for (int i = first; i < int(fn.pointsOfInterest.size()) && rangeTyped; ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        switch (p.type) {
        case UvoPoiType::Inflection:
        case UvoPoiType::HorizontalInflection: {
            const bool rightOut = fn.parameterLeftOut(p.px + bendReach, 0.0);
            if (fn.parameterLeftOut(p.px - bendReach, 0.0) != rightOut
                && (!alongAxis
                    || !bendsBothWaysBeforeEnd(fn, p.px, rightOut ? fn.rangeEnd() : fn.rangeStart()))) {
                p.type = UvoPoiType::NoneFound;
                break;
            }
            [[fallthrough]];
        }
        case UvoPoiType::XIntercept:
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum:
        case UvoPoiType::HorizontalPoint:
            if (fn.parameterLeftOut(p.px, leftOutReach))
                p.type = UvoPoiType::NoneFound;
            break;
        default:
            break;
        }
    }
}

// A point states the value it has: an x intercept's is 0, whatever the
// last digits of the value at the place the search ended on (at the end
// of the values of arccos(x^2-2) in degrees, 1.7e-6 at the double nearest
// the root of 3, the rounding of its inner 1 let through the steep
// arccos); any other point's is 0 where it lies within its rounding of 0
// (UvoEvaluator::evaluateRounded) and of its place, which no digit of it
// tells. Only a value a label shows among its first digits, or within a
// pixel of the axis, is looked at: the rounding of the values beyond is
// far below them; and not one that reads 0 in every label.
void zeroWithinRounding(UvoFunction5 &fn, int first)
{
    const double pixel = std::max(breaktuning::zeroLookedAt, fn.valuePixel());
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        switch (p.type) {
        case UvoPoiType::XIntercept:
            p.py = 0.0;
            break;
        case UvoPoiType::YIntercept:
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum:
        case UvoPoiType::Inflection:
        case UvoPoiType::HorizontalInflection:
        case UvoPoiType::PointDiscontinuity: {
            if (!(std::fabs(p.py) >= breaktuning::zeroUnread && std::fabs(p.py) <= pixel))
                break;
            // An inflection's place is settled to some eight digits (sin in
            // degrees at -360, found 2e-7 off, its value 3.5e-9 there): where
            // the plainest number within that is a place where the function
            // is 0 within its rounding, the inflection is that place, on the
            // axis.
            if (p.type == UvoPoiType::Inflection || p.type == UvoPoiType::HorizontalInflection) {
                flatplaces::Stretch settled;
                const double spread = breaktuning::bendPlaceShare * std::max(1.0, std::fabs(p.px));
                settled.low = p.px - spread;
                settled.high = p.px + spread;
                const double plain = flatplaces::placeIn(settled);
                if (plain != p.px) {
                    const UvoEvaluator::Rounded there = fn.evaluateRounded(plain);
                    if (std::fabs(there.value) <= breaktuning::touchRoundings * there.rounding) {
                        p.px = plain;
                        p.py = 0.0;
                        break;
                    }
                }
            }
            const UvoEvaluator::Rounded r = fn.evaluateRounded(p.px);
            if (std::fabs(p.py) <= breaktuning::touchRoundings * r.rounding)
                p.py = 0.0;
            break;
        }
        default:
            break;
        }
    }
}

} // namespace pointsieve
