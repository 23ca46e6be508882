// The kinds of breaks at the zeros of a denominator (stages: sample, and
// close in on breaks): the zeros found by sampling the denominator (where
// it changes sign, and where it only touches 0), the one value the domain
// leaves out, and each zero told a pole, a hole or neither; also whether a
// place is a pole, whether a value grows without bound toward an end, and
// closing in on an asymptote's place. A zero the sampling finds is a
// DiscontinuityCandidate point in the list; the classification turns it
// into a VerticalAsymptote (a pole), a PointDiscontinuity (a hole, also
// where a side of a pole settles) or NoneFound (a jump, which the curve's
// own jump marks show).
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/listingtools.h"
#include "function/planemapping.h"
#include "function/pointsearch.h"
#include "function/refinesearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace pointsearch;

namespace {

// The size of the value at a place, NaN where it has none.
struct SizeAt {
    ValueAt f;
    double operator()(double x) const
    {
        const double v = f(x);
        return defined(v) ? std::fabs(v) : std::numeric_limits<double>::quiet_NaN();
    }
};

// The changes of sign of the sampled denominator, each refined to its zero
// (the middle of a stretch of zeros where it has one). Where the
// denominator's values begin, the search can refine to a zero beside it
// that has a candidate of its own (a divisor whose values begin at a place:
// ln(x) past 0 to 1, for 1/(ln(x))): one place, one candidate.
void addSignChanges(UvoFunction5 &fn, const QVector<UvoCurveSample> &samples)
{
    QVector<UvoPointOfInterest> &points = fn.pointsOfInterest;
    bool sign = samples[0].point.y >= 0.0;
    for (int j = 1; j < samples.size(); ++j) {
        const UvoCurveSample &s = samples[j];
        const bool now = s.point.y >= 0.0;
        if (now == sign)
            continue;
        sign = now;
        const int i = fn.addPointOfInterest(s.point.x, s.point.y, UvoPoiType::DiscontinuityCandidate);
        if (i < 0)
            break;
        points[i].aux1 = s.point;
        points[i].aux2 = samples[j - 1].point;
        fn.refineIntercept(i, 0.0);
        if (points[i].type == UvoPoiType::DiscontinuityCandidate)
            points[i].px = middleOfZeros(ValueAt{&fn}, points[i].px,
                                         std::ldexp(fn.featureStep(), -breaktuning::sameRootHalvings));
        for (int e = 0; e < i && points[i].type == UvoPoiType::DiscontinuityCandidate; ++e)
            if (points[e].type == UvoPoiType::DiscontinuityCandidate
                && std::fabs(points[e].px - points[i].px) <= breaktuning::sameCandidateShare * fn.featureStep())
                points[i].type = UvoPoiType::NoneFound;
    }
}

// The neighbours l and r of sample j, where the denominator may touch 0:
// its size is at most half of a neighbour's and no more than the other's,
// with the neighbours on one side of 0. Where samples put in where the
// curve crosses the view's edge stand beside it, the neighbours are the
// nearest samples out from it whose size is twice its own, within three on
// each side (a sample on the view's edge beside a touch: x^2 sampled at
// 0.6, between samples at -0.77 and 0.77 on the edge of a view 0.6 high).
// False where it does not touch there.
bool touchingNeighbours(const QVector<UvoCurveSample> &samples, int j, int &l, int &r)
{
    const double y1 = samples[j].point.y;
    auto alike = [&](int k) { return defined(samples[k].point.y) && (samples[k].point.y < 0.0) == (y1 < 0.0); };
    if (!defined(y1) || !alike(j - 1) || !alike(j + 1))
        return false;
    const double a1 = std::fabs(y1);
    if (!(a1 <= std::fabs(samples[j - 1].point.y) && a1 <= std::fabs(samples[j + 1].point.y)))
        return false;
    l = j - 1;
    r = j + 1;
    constexpr double share = breaktuning::touchSizeShare;
    if (!(a1 <= share * std::max(std::fabs(samples[l].point.y), std::fabs(samples[r].point.y)))) {
        constexpr int reach = breaktuning::touchNeighbourReach;
        constexpr double growth = breaktuning::touchNeighbourGrowth;
        while (l > 0 && l > j - reach && std::fabs(samples[l].point.y) < growth * a1 && alike(l - 1)
               && std::fabs(samples[l - 1].point.y) >= std::fabs(samples[l].point.y))
            --l;
        while (r + 1 < samples.size() && r < j + reach && std::fabs(samples[r].point.y) < growth * a1
               && alike(r + 1) && std::fabs(samples[r + 1].point.y) >= std::fabs(samples[r].point.y))
            ++r;
        if (!(a1 <= share * std::max(std::fabs(samples[l].point.y), std::fabs(samples[r].point.y))))
            return false;
    }
    return true;
}

// The place where the denominator touches 0 between the neighbours: the
// least size between them is 0 to within the rounding of their sizes; NaN
// where it is not. The place is where the least size falls below what a
// number holds (x^2 within 1e-162 of 0), or the number a teacher means
// there. The stretch can be wider than the place's last digits, up to a
// sixteenth of a step (a divisor that is 0 in double over a stretch:
// 1 - cos(x) within 6.7e-7 of 0 in gradians, where the search for the least
// size ends anywhere).
double touchingPlace(const UvoFunction5 &fn, const UvoCurveSample &left, const UvoCurveSample &right, double within)
{
    const SizeAt size{ValueAt{&fn}};
    const double a0 = std::fabs(left.point.y), a2 = std::fabs(right.point.y);
    const double least = extremeWithin(size, left.point.x, right.point.x, false);
    if (std::isnan(least) || !(size(least) <= breaktuning::touchZeroShare * std::max(a0, a2)))
        return std::numeric_limits<double>::quiet_NaN();
    double place = middleOfZeros(size, least, std::ldexp(fn.featureStep(), -breaktuning::zerosStretchHalvings));
    const double plain = std::fabs(place) <= within ? 0.0 : curvebreaks::plainPlaceNear(place, place);
    if (!std::isnan(plain) && size(plain) <= size(place))
        place = plain;
    return place;
}

// Zeros where the denominator touches 0 without changing sign (a square
// in the divisor: x^2 in (1-cos(x))/(x^2)), added where no candidate stands
// there already. Marked fixed, as the classification reads them.
void addTouchingZeros(UvoFunction5 &fn, const QVector<UvoCurveSample> &samples)
{
    const double within = std::ldexp(fn.featureStep(), -breaktuning::sameRootHalvings);
    for (int j = 1; j + 1 < samples.size(); ++j) {
        int l = j - 1, r = j + 1;
        if (!touchingNeighbours(samples, j, l, r))
            continue;
        const double place = touchingPlace(fn, samples[l], samples[r], within);
        if (std::isnan(place))
            continue;
        bool known = false;
        for (const UvoPointOfInterest &q : std::as_const(fn.pointsOfInterest))
            known = known
                    || (q.type == UvoPoiType::DiscontinuityCandidate
                        && std::fabs(q.px - place) <= breaktuning::sameCandidateShare * fn.featureStep());
        if (known)
            continue;
        const int i = fn.addPointOfInterest(place, 0.0, UvoPoiType::DiscontinuityCandidate, true);
        if (i < 0)
            break;
        fn.pointsOfInterest[i].aux1 = samples[r].point;
        fn.pointsOfInterest[i].aux2 = samples[l].point;
    }
}

// Whether the zeros of the sampled denominator crowd the pixel columns, as
// the poles of a long sum of 1/sin(kx) do: more than a quarter of the pairs
// of samples hold a zero, jumpDensePairs of them at least, and
// the signs at jumpColumnLooks places across the column of most of the
// first jumpDensePairs such pairs change jumpCrowdedChanges times or more.
// Its candidates would be poles among poles the page cannot show apart;
// the sampling of the function itself breaks the curve at one a pair and
// the point search lists them. One zero a pair or two (1/sin(x) on
// +-800) does not crowd a column.
bool zerosCrowdColumns(const UvoFunction5 &fn)
{
    const QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    const UvoAxisView along = fn.components.isXOfY() ? fn.plane->yAxisView() : fn.plane->xAxisView();
    const UvoPoint low = fn.components.isXOfY() ? UvoPoint(0.0, along.minimum) : UvoPoint(along.minimum, 0.0);
    const UvoPoint high = fn.components.isXOfY() ? UvoPoint(0.0, along.maximum) : UvoPoint(along.maximum, 0.0);
    const UvoPoint lowOnScreen = fn.plane->worldToScreen(low), highOnScreen = fn.plane->worldToScreen(high);
    const double columns = std::max(std::fabs(highOnScreen.x - lowOnScreen.x), std::fabs(highOnScreen.y - lowOnScreen.y));
    if (!(columns > 0.0))
        return false;
    const double width = (along.maximum - along.minimum) / columns;
    // A pair holds a zero where the sign changes across it or a sample is
    // on one: in degrees and gradians the sine is worked out as exactly 0 at
    // whole half turns, and every sample of a wide view can fall on a zero
    // of some factor.
    auto changes = [](const UvoCurveSample &a, const UvoCurveSample &b) {
        return defined(a.point.y) && defined(b.point.y)
               && ((a.point.y < 0.0) != (b.point.y < 0.0) || a.point.y == 0.0 || b.point.y == 0.0);
    };
    int changing = 0;
    for (int j = 1; j < samples.size(); ++j)
        changing += changes(samples[j - 1], samples[j]);
    if (changing < breaktuning::jumpDensePairs || 4 * changing <= samples.size() - 1)
        return false;
    const ValueAt f{&fn};
    int asked = 0, crowded = 0;
    for (int j = 1; j < samples.size() && asked < breaktuning::jumpDensePairs; ++j) {
        if (!changes(samples[j - 1], samples[j]))
            continue;
        ++asked;
        const double from = samples[j - 1].point.x + (samples[j].point.x - samples[j - 1].point.x) / 2.0 - width / 2.0;
        int signChanges = 0;
        double before = f(from);
        for (int look = 1; look < breaktuning::jumpColumnLooks; ++look) {
            const double v = f(from + look * width / (breaktuning::jumpColumnLooks - 1));
            signChanges += defined(v) && defined(before) && (v < 0.0) != (before < 0.0);
            before = v;
        }
        crowded += signChanges >= breaktuning::jumpCrowdedChanges;
    }
    return 2 * crowded > asked;
}

// The one value the domain excludes. A hole stands there only where both
// sides settle on one value, and at that value: where the function has no
// value beside the place (a place left out where the curve has no values:
// sqrt(0.001-x);x<>0.5) or jumps there ((abs(x))/(x);x<>0), the place is
// only left out.
void addExcludedValue(UvoFunction5 &fn)
{
    fn.currentSamples = nullptr;
    fn.selectSection(0, false);
    const ValueAt f{&fn};
    const double place = fn.holeValue();
    const double sampleStep = fn.sampleStep;
    const double width = breaktuning::holeLookSteps * (sampleStep > 0.0 && std::isfinite(sampleStep) ? sampleStep : breaktuning::fallbackStep);
    const double left = curvebreaks::settlesOn(f, place, -1.0, width);
    const double right = curvebreaks::settlesOn(f, place, 1.0, width);
    const double tolerance = breaktuning::holeTolerance * std::max({1.0, std::fabs(left), std::fabs(right)});
    if (std::isfinite(left) && std::isfinite(right) && std::fabs(left - right) <= tolerance) {
        // The formula's own value there is the hole's where the sides come
        // to it: within the tolerance of their value drawn out, or, at a
        // cusp whose sides come in as a power of the distance below 1
        // ((x-1)^(2/3) for x =/ 1, its value drawn out 4e-6 off 0), at
        // the nearest looks, where that draw-out still lies off it.
        const double own = fn.curvePoint(place, 0.0, place).y;
        auto comesTo = [&](double side) {
            const double d = std::max(std::ldexp(width, -breaktuning::settleHalvings), curvebreaks::closestLook(place));
            const double v = f(place + side * d);
            return defined(v) && std::fabs(v - own) <= tolerance;
        };
        const bool ownValue = defined(own)
                              && (std::fabs(own - (left + right) / 2.0) <= tolerance || (comesTo(-1.0) && comesTo(1.0)));
        const double value = ownValue ? own : (left + right) / 2.0;
        fn.addPointOfInterest(place, value, UvoPoiType::PointDiscontinuity);
    }
}

// A value that swings as it is squeezed to its limit (x sin(1/x) at 0)
// settles, but no line through two looks gives the limit: the looks a ten
// millionth, a hundred millionth and a billionth of the width away lie on
// both sides within a millionth, ten and a hundred times that, of the
// value, which then comes from the nearest. Beside an ordinary hole the
// rounding of 0/0 so near spoils this and the line stands. Where the line
// gave a value already, the nearest looks take its place only where the
// middles of the looks come together toward the place, as a squeeze's do:
// those of a zero over zero whose parts do not cancel exactly in doubles
// ((x^2-53.29)/(x-7.3), 3.7e-5 off at a billionth of the width) move away
// ten times as far at each tenth of the distance.
bool squeezedValue(ValueAt f, double place, double width, double *value, bool lineGiven = false)
{
    constexpr int nearestLook = breaktuning::squeezeNearestLook, farthestLook = breaktuning::squeezeFarthestLook;
    double nearest = 0.0, tolerance = 0.0;
    double middles[nearestLook - farthestLook + 1];
    for (int k = nearestLook; k >= farthestLook; --k) {
        const double d = width * std::pow(10.0, -k);
        const double l = f(place - d), r = f(place + d);
        if (!defined(l) || !defined(r))
            return false;
        if (k == nearestLook) {
            nearest = (l + r) / 2.0;
            tolerance = breaktuning::squeezeTolerance * std::max(1.0, std::fabs(nearest));
        }
        middles[nearestLook - k] = (l + r) / 2.0;
        const double allowed = tolerance * std::pow(10.0, nearestLook - k);
        if (std::fabs(l - nearest) > allowed || std::fabs(r - nearest) > allowed)
            return false;
        // And between them, at a distance that is no tenth of a power of
        // ten of the others: a value that swings without end can take one
        // value at every tenth of the distance (cos(1/x) in degrees is
        // cos(280 a) at a billionth, a hundred millionth and a ten
        // millionth of a width a, as 10^n is 280 more than a whole number
        // of turns from n = 3 on), and another between.
        const double between = d * 1.4142135623730951;
        const double lb = f(place - between), rb = f(place + between);
        if (!defined(lb) || !defined(rb) || std::fabs(lb - nearest) > allowed || std::fabs(rb - nearest) > allowed)
            return false;
    }
    if (lineGiven
        && std::fabs(middles[0] - middles[1])
               > std::max(std::fabs(middles[1] - middles[2]), breaktuning::squeezeMiddlesShare * tolerance))
        return true;
    if (std::fabs(*value - nearest) > tolerance)
        *value = nearest;
    return true;
}

// The value one side settles on, drawn out to the place from the last
// three looks (see settlesAbove); false where the changes between looks do
// not fall. Closer still while the changes keep falling by half or more at
// each halving, as toward the top of a smooth curve or along a corner's
// side, so that the higher powers of the distance count no more than the
// rounding (a hole of a curve that is 0/0 with its terms cancelling:
// (1-cos(x))/(x^2), whose limit drawn from a step's eighth to its
// sixty-fourth is 0.50002 in a view 1000 wide); the last three looks that
// do so are used.
bool drawnSide(ValueAt f, double place, double width, double side, double *drawn)
{
    double v[7];
    for (int k = 1; k <= 6; ++k) {
        v[k] = f(place + side * std::ldexp(width, -k));
        if (!defined(v[k]))
            return false;
        const double settled = breaktuning::settledChange * std::fabs(v[k]);
        if (k >= 3 && std::fabs(v[k] - v[k - 1]) > std::max(breaktuning::touchSettleFall * std::fabs(v[k - 1] - v[k - 2]), settled))
            return false;
    }
    double last[3] = {v[4], v[5], v[6]};
    for (int k = 7; k <= breaktuning::closerLooks; ++k) {
        const double next = f(place + side * std::ldexp(width, -k));
        if (!defined(next))
            break;
        const double change = std::fabs(next - last[2]), before = std::fabs(last[2] - last[1]);
        if (!(change <= breaktuning::closerFall * before)
            || !(before > breaktuning::drawnRounding * std::numeric_limits<double>::epsilon() * std::fabs(next)))
            break;
        last[0] = last[1];
        last[1] = last[2];
        last[2] = next;
    }
    *drawn = curvebreaks::drawnOut(last[2], last[1], last[0]);
    return true;
}

// The value both sides settle on, where the rounding of terms that cancel
// at the place swamps the looks nearest it ((1-cos(x))/(x^2) within a
// millionth of 0): looked at from `width` away over six halvings only,
// where the changes between looks fall at each one (by half as toward a
// hole's line, by a quarter toward the top of a hole's curve) or are
// already below a ten millionth of the value, the value is drawn out to the
// place from the last three, past its first and second powers of the
// distance, and the two sides agree to a millionth.
bool settlesAbove(ValueAt f, double place, double width, double *value)
{
    double drawn[2];
    for (int s = 0; s < 2; ++s)
        if (!drawnSide(f, place, width, s == 0 ? -1.0 : 1.0, &drawn[s]))
            return false;
    if (std::fabs(drawn[0] - drawn[1])
        > breaktuning::holeTolerance * std::max({1.0, std::fabs(drawn[0]), std::fabs(drawn[1])}))
        return false;
    *value = (drawn[0] + drawn[1]) / 2.0;
    return true;
}

// Whether the values between the halving looks settle too: each a square
// root of 2 times as far as one look lies within the values of that look
// and the next farther out, give or take their difference and a millionth
// of the value. A value that swings without end can take one value at
// every halving of the distance (cos(1/x) in gradians is 1 at 2^-k of a
// width of 400/2^n) and others between; a curve that settles keeps between
// its looks.
bool settlesBetween(ValueAt f, double place, double width, double value)
{
    const double rounding = breaktuning::holeTolerance * std::max(1.0, std::fabs(value));
    for (const double side : {-1.0, 1.0})
        for (int k = breaktuning::betweenHalvings; k <= breaktuning::betweenLastHalvings; k += breaktuning::betweenHalvings) {
            const double d = std::ldexp(width, -k);
            const double nearer = f(place + side * d), farther = f(place + side * 2.0 * d);
            const double between = f(place + side * d * 1.4142135623730951);
            if (!defined(nearer) || !defined(farther) || !defined(between))
                return false;
            const double margin = std::fabs(farther - nearer) + rounding;
            if (between < std::min(nearer, farther) - margin || between > std::max(nearer, farther) + margin)
                return false;
        }
    return true;
}

// Where the denominator only touches 0, the terms of the numerator cancel
// there too (a square in the divisor: (1-cos(x))/(x^2) near 0): a hole
// where the values settle. A pole there (1/x^2) is the pole scan's, which
// also tells a second one beside it (1/x+1/(x-0.001), whose divisors touch
// 0 at 0), also where the values first come down toward the place and run
// off only within a hundredth of a step ((1-cos(x))/(abs(x-0.001)) in
// degrees, 1.5e-10/|x-0.001| there). Looks from four steps out can start
// past the curve's own bends ((1-cos(x))/(x^2) turns at 2 pi, under four
// steps of a view 1000 wide): then they start again a sixteenth as far.
int touchingKind(ValueAt f, UvoPointOfInterest &p, double width)
{
    return !defined(f(p.px))
                   && (settlesAbove(f, p.px, width, &p.py)
                       || settlesAbove(f, p.px, width / breaktuning::touchNearerLooks, &p.py))
                   && !curvebreaks::isPole(f, p.px, width)
               ? UvoPoiType::PointDiscontinuity
               : UvoPoiType::NoneFound;
}

// Whether a zero of a denominator is a pole, with what each side settles on
// (NaN where it does not). Looks from four steps out can pass other poles,
// whose values swamp the run toward this one (poles beside a pole a few
// steps apart: e^(1/x)/(x^2-1) at 0 in a view 16 000 wide, from samples 32
// apart, looked at from 64 out, past the poles at -1 and 1): where neither
// side settles, they start again 64 and 4096 times nearer. In a small view
// the looks come so close to a zero over zero that the rounding of its two
// parts swamps the change between them ((x^2-2.25)/(x-1.5) in a view of
// 1.49 to 1.51 is off by 5e-5 within 1e-11 of 1.5): a side that does not
// settle is looked at again from farther out, whose closest looks stay
// clear of that.
bool poleOrSides(ValueAt f, double place, double width, double &left, double &right)
{
    constexpr double factor = breaktuning::zeroLookFactor, reach = breaktuning::zeroLookReach;
    left = curvebreaks::settlesOn(f, place, -1.0, width);
    right = curvebreaks::settlesOn(f, place, 1.0, width);
    bool pole = curvebreaks::isPole(f, place, width);
    for (double nearer = width / factor; !pole && (std::isnan(left) || std::isnan(right)) && nearer >= width / reach;
         nearer /= factor)
        pole = curvebreaks::isPole(f, place, nearer);
    for (double wider = factor * width; !pole && (std::isnan(left) || std::isnan(right)) && wider <= reach * width;
         wider *= factor) {
        if (std::isnan(left))
            left = curvebreaks::settlesOn(f, place, -1.0, wider);
        if (std::isnan(right))
            right = curvebreaks::settlesOn(f, place, 1.0, wider);
    }
    return pole;
}

// A zero of the denominator is a pole where the value runs off without
// bound toward it from one side or both (a pole from one side only:
// e^(1/(x-1))); a hole where the values beside it settle on one value,
// marked at that value even where rounding leaves the function a value of
// its own there ((x-pi/2)/cos(x) at pi/2 in radians); and neither at a jump
// between two values ((abs(x-1))/(x-1)), which the curve's jump marks show.
// Beside a pole, a side that settles while the function has no value at
// the place ends in a hole at that value: its place and value go to `ends`.
void classifyZero(ValueAt f, UvoPointOfInterest &p, double width, QVector<UvoPoint> &ends)
{
    double left = 0.0, right = 0.0;
    const bool pole = poleOrSides(f, p.px, width, left, right);
    if (pole) {
        p.type = UvoPoiType::VerticalAsymptote;
        p.fixed = true;
        // No value at the place, or just beside it: the zero that the
        // search found may lie a few last digits off (e^(1/x) at -3e-63,
        // where its value is 0).
        if (!curvebreaks::valueAtPole(f, p.px, width)) {
            if (std::isnan(left))
                left = listingtools::settlesAcrossRounding(*f.fn, p.px, -1.0, width);
            if (std::isnan(right))
                right = listingtools::settlesAcrossRounding(*f.fn, p.px, 1.0, width);
            if (!std::isnan(left))
                ends.append(UvoPoint(p.px, left));
            if (!std::isnan(right))
                ends.append(UvoPoint(p.px, right));
        }
    } else if (!std::isnan(left) && !std::isnan(right)
               && std::fabs(left - right) <= breaktuning::holeTolerance * std::max({1.0, std::fabs(left), std::fabs(right)})
               && settlesBetween(f, p.px, width, (left + right) / 2.0)) {
        p.type = UvoPoiType::PointDiscontinuity;
        p.py = (left + right) / 2.0;
        squeezedValue(f, p.px, width, &p.py, true);
    } else if (squeezedValue(f, p.px, width, &p.py)) {
        p.type = UvoPoiType::PointDiscontinuity;
    } else {
        p.type = UvoPoiType::NoneFound;
    }
}

// One step of closing in on a pole where the value keeps its sign at both
// ends: the larger value is followed (a ternary search). False where a
// third has no value, with both ends set on the other (no value at the pole
// itself: tan in degrees is undefined within 1e-8 of its poles).
bool followLarger(ValueAt f, double &a, double &b, double &fa, double &fb)
{
    const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
    const double f1 = f(m1), f2 = f(m2);
    if (!defined(f1) || !defined(f2)) {
        a = b = defined(f1) ? m2 : m1;
        return false;
    }
    if (std::fabs(f1) < std::fabs(f2)) {
        a = m1;
        fa = f1;
    } else {
        b = m2;
        fb = f2;
    }
    return true;
}

// Whether the value runs off toward the place from one side at least,
// looked at from `from` away, and does not only come down to a limit.
bool runsOffFrom(ValueAt f, double place, double from, bool inGap)
{
    for (const double side : {-1.0, 1.0})
        if (curvebreaks::runsOffToward(f, place, side, from, !inGap) && !comesDownToALimit(f, place, side, from))
            return true;
    return false;
}

} // namespace

void UvoFunction5::findPointDiscontinuities()
{
    // 1. The denominator is sampled like the function itself; where its
    // zeros crowd the pixel columns, its samples are not closed in on.
    currentSection = -1;
    currentCode = &denominatorCode;
    currentSamples = nullptr;
    const int k = kind();
    bool crowded = false;
    if (!denominatorCode.isEmpty()) {
        if (compiled && plane && (k == UvoFunctionKind::Explicit || k == UvoFunctionKind::XOfY)) {
            sampleExplicit(k == UvoFunctionKind::Explicit);
            closeInOnDomainEnds();
            crowded = zerosCrowdColumns(*this);
            if (!crowded)
                refineSamples();
        } else {
            sampleSection();
        }
    }

    // 2. Sign changes of the denominator, and zeros where it touches 0.
    const bool explicitOrPolar = k == UvoFunctionKind::Explicit || k == UvoFunctionKind::XOfY
                              || k == UvoFunctionKind::Polar || k == UvoFunctionKind::PolarAngle;
    if (compiled && explicitOrPolar && !crowded && !denominatorCode.isEmpty() && currentSamples
        && !currentSamples->samples.isEmpty()) {
        const QVector<UvoCurveSample> samples = currentSamples->samples;
        addSignChanges(*this, samples);
        addTouchingZeros(*this, samples);
    }

    // 3. The one value the domain excludes.
    if (compiled && hasHole() && k == UvoFunctionKind::Explicit)
        addExcludedValue(*this);

    // 4. Nothing sampled stays.
    sampledSections.clear();
    for (UvoExecArray &s : sections)
        s.sampleBufferIndex = -1;
    currentSamples = nullptr;
    currentCode = nullptr;
    currentSection = -1;
}

void UvoFunction5::classifyDiscontinuities()
{
    selectSection(0, false);
    const ValueAt f{this};
    QVector<UvoPoint> ends;
    for (UvoPointOfInterest &p : pointsOfInterest) {
        if (p.type != UvoPoiType::DiscontinuityCandidate)
            continue;
        double width = std::fabs(p.aux1.x - p.aux2.x);
        if (!(width > 0.0) || !std::isfinite(width))
            width = sampleStep > 0.0 && std::isfinite(sampleStep) ? sampleStep : breaktuning::fallbackStep;
        // The looks start a little away from the place (a value that passes
        // the largest number right beside a pole: e^(1/(x-1)) within a
        // thousandth of its pole).
        width *= breaktuning::zeroLookSteps;
        if (p.fixed) {
            p.type = touchingKind(f, p, width);
            continue;
        }
        classifyZero(f, p, width, ends);
    }
    for (const UvoPoint &e : std::as_const(ends))
        addPointOfInterest(e.x, e.y, UvoPoiType::PointDiscontinuity);
}

bool UvoFunction5::isPoleAt(const UvoPointOfInterest &p)
{
    double width = p.aux1.x - p.aux2.x;
    if (!(width > 0.0) || !std::isfinite(width))
        width = sampleStep > 0.0 ? sampleStep : breaktuning::fallbackStep;
    // The value runs off toward the place from one side at least, down to
    // its last digits: a tall smooth peak (1/(x^2+0.0001)) grows over
    // decades of distance too, but settles on its top.
    // A place inside a gap of rounding, where the value as worked out has
    // none (1 - cos x is 0 within 1e-8 of -2 pi), is looked at like one
    // beside it: the last values before the gap move by whole last digits
    // of the divisor, however they grow.
    // Samples that closed in on the place from both sides leave a gap
    // within its last digits, too short for the halvings that tell a run
    // off (a weak pole sampled within its last digits:
    // cos(100x)+abs(x+3.5)^(-0.3), sampled 9e-14 apart around it): the
    // looks then start again where they fit.
    const ValueAt f{this};
    const bool inGap = !defined(f(p.px));
    const double fit = breaktuning::gapRestartLooks * curvebreaks::closestLook(p.px);
    return runsOffFrom(f, p.px, breaktuning::poleLookSteps * width, inGap)
           || (fit > breaktuning::poleLookSteps * width && runsOffFrom(f, p.px, fit, inGap));
}

bool UvoFunction5::growsWithoutBoundToward(double end, double side, double width)
{
    // The value moves one way, and by no less in each halving toward the
    // end than in the one before: ln x adds the same at every step, 1/x
    // twice as much, while a curve that ends at a value (sqrt(x - 2) + 5,
    // arcsin x at 1) moves less and less, and 1/ln(x) at 0 comes down to
    // 0.
    const ValueAt f{this};
    return curvebreaks::runsOffToward(f, end, side, width) && !comesDownToALimit(f, end, side, width);
}

void UvoFunction5::refineAsymptote(int index)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    UvoPointOfInterest &p = pointsOfInterest[index];
    if (p.fixed)
        return;
    const ValueAt f{this};
    double a = std::min(p.aux2.x, p.aux1.x);
    double b = std::max(p.aux2.x, p.aux1.x);
    double fa = f(a), fb = f(b);
    // Where the value changes sign the pole is kept between the ends (a
    // bisection); where it keeps its sign the larger value is followed (a
    // ternary search). Both always shrink the interval.
    for (int n = 0; n < breaktuning::asymptoteHalvings && b - a > 0.0; ++n) {
        const double m = (a + b) / 2.0;
        if (m <= a || m >= b)
            break;
        const double fm = f(m);
        if (!defined(fm)) {
            a = b = m; // no value at the pole itself
            break;
        }
        if (defined(fa) != defined(fb)) {
            // One end lies in the stretch without value around the pole
            // (tan(3x) in radians has none within a few 1e-8 of -3 pi/2,
            // where a candidate can end): the halving goes on toward it.
            (defined(fa) ? a : b) = m;
            (defined(fa) ? fa : fb) = fm;
            continue;
        }
        if (!defined(fa))
            break;
        if ((fa < 0.0) != (fb < 0.0)) {
            if ((fm < 0.0) == (fa < 0.0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
                fb = fm;
            }
        } else if (!followLarger(f, a, b, fa, fb)) {
            break;
        }
    }
    p.px = (a + b) / 2.0;
}
