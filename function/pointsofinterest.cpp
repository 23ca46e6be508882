// Listing the points of a curve (stage: list the points, function/README.md):
// the outline of one section's listing (findPointsOfInterest: candidates,
// refinement, sieve) and of its candidates (findCurvePointsOfInterest), and
// the point search's rules as the listing stages ask them (listingtools.h).
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/asymptotesearch.h"
#include "function/breakplaces.h"
#include "function/curvebreaks.h"
#include "function/curvepoints.h"
#include "function/inflectionlean.h"
#include "function/listingtools.h"
#include "function/overflowsides.h"
#include "function/planemapping.h"
#include "function/pointsieve.h"
#include "function/roundingcrossing.h"
#include "function/uvoconstantset.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "function/pointsearch.h"
#include "function/refinesearch.h"

using namespace pointsearch;

void UvoFunction5::findPointsOfInterest()
{
    if (!compiled)
        return;
    // Drawn as points, every visible sample is a point of the list and
    // nothing else is stated: no intercept, end, asymptote or hole.
    if (drawnAsPoints()) {
        curvepoints::setSecondDerivativeStep(*this);
        if (currentSamples)
            curvepoints::listVisibleSamples(*this);
        return;
    }
    const int first = int(pointsOfInterest.size());
    switch (kind()) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
    case UvoFunctionKind::Parametric:
        findCurvePointsOfInterest();
        break;
    case UvoFunctionKind::Points:
    case UvoFunctionKind::PolarPoints:
    case UvoFunctionKind::Complex:
    case UvoFunctionKind::ComplexPolar:
        addSamplePoints();
        break;
    case UvoFunctionKind::SlopeField:
        addSlopePoints();
        break;
    default:
        break;
    }
    pointsieve::refineCandidates(*this, first);
    pointsieve::dropUnshownAmongPoles(*this, first);
    pointsieve::mergeBends(*this, first);
    pointsieve::dropUnderflowTurns(*this, first);
    const QVector<UvoPoint> holes = pointsieve::holesOf(*this);
    pointsieve::dropTurnsAtHoles(*this, first, holes, featureStep());
    pointsieve::dropRootsAtHoles(*this, first, holes, featureStep());
    const double step = featureStep();
    pointsieve::dropTurnsBesideLevelBends(*this, first);
    pointsieve::addTouchingRoots(*this, first, step);
    pointsieve::addRootsAtEnds(*this, first, step);
    pointsieve::dropRoundingNoise(*this, first);
    pointsieve::dropRepeats(*this, first, step);
    pointsieve::dropLeftOut(*this, first, rangeTyped);
    curvepoints::addRootsAtClosedEnds(*this, first);
    curvepoints::dropBreaksBeyondRange(*this);
    pointsieve::zeroWithinRounding(*this, first);
    curvepoints::dropValuesLeftOut(*this, first);
}

// ---------------------------------------------------------------------------
// Producers

// The point search's rules, as the stages of listing the points of a curve
// ask them (listingtools.h).
namespace listingtools {

namespace {
auto valuesOf(const UvoFunction5 &fn)
{
    return [&fn](double x) { return fn.evaluate(x, UvoNoValue).y; };
}
} // namespace

int signOf(double difference, double size)
{
    return pointsearch::signOf(difference, size);
}

double lastDigits(double place, int n)
{
    return pointsearch::lastDigits(place, n);
}

// A share of the values (pointsearch::signOf) stands for their rounding
// where it is not known, and a difference within it tells no slope. In a
// view a few ten-thousandths wide about a smooth turn the values leave
// their level by less than that share over the whole view (2-x^2 on
// +-1e-4 is 2 within 1e-8, its differences on the short step a 1e-11th of
// the values or less), though far more than their rounding, and the curve
// draws a clear arc: there the slope is told on a longer step, where a
// smooth curve's difference is as many times the short step's as the step
// is longer, and where it is more, the values step or jump between (the
// jumps of abs(sin x)/sin x, gint(x) x beside 1, whose values on the short
// step are equal): no slope. Where the share loses the difference on the
// longer step too, it is held against the bound on the rounding of the
// two values, which holds the rounding of terms that cancel too (a flat
// place written out stays level within it).
int slopeOnLongerStep(const UvoFunction5 &fn, double a, double b, double difference, double size, double parts)
{
    if (!std::isfinite(difference) || !(difference != 0.0)
        || std::fabs(difference) > parts * breaktuning::differenceRounding * size)
        return 0;
    const int sign = difference > 0.0 ? 1 : -1;
    if (pointsearch::signOf(difference, size) != 0)
        return sign;
    const double bound = fn.evaluateRounded(a).rounding + fn.evaluateRounded(b).rounding;
    return std::isfinite(bound) && std::fabs(difference) > breaktuning::slopeRoundings * bound ? sign : 0;
}

bool fallsFromPastLargest(const UvoFunction5 &fn, double place)
{
    return pointsearch::fallsFromPastLargest(fn, place);
}

bool comesDownToALimit(const UvoFunction5 &fn, double place, double side, double width)
{
    return pointsearch::comesDownToALimit(valuesOf(fn), place, side, width);
}

double placeWithoutValue(const UvoFunction5 &fn, double place)
{
    return pointsearch::placeWithoutValue(valuesOf(fn), place);
}

// A stretch without value beside the place that a restriction on the
// values leaves out is none of the rounding's: the side ends at the
// restriction's bound and settles on no value across it (1/sin(2x) for
// y < 5 beside a pole at which it runs up past 5, with many poles to a
// pixel, so that the values resume within the looks' reach past the next
// pole, all near 5).
double settlesAcrossRounding(const UvoFunction5 &fn, double place, double side, double width)
{
    const double beside = place + side * breaktuning::roundingGapLooks * curvebreaks::closestLook(place);
    if (fn.restrictionUse == UvoFunction5::RestrictionUse::Values && fn.currentCode) {
        const double v = fn.formulaValue(beside);
        if (!isUndefinedValue(v) && !fn.valueWithinRestriction(beside, v))
            return std::numeric_limits<double>::quiet_NaN();
    }
    return pointsearch::settlesAcrossRounding(valuesOf(fn), place, side, width);
}

bool zeroByUnderflow(const UvoFunction5 &fn, double place, double side, double step)
{
    return pointsearch::zeroByUnderflow(valuesOf(fn), place, side, step);
}

bool reachesZeroAt(const UvoFunction5 &fn, double end, double side, double width)
{
    return pointsearch::reachesZeroAt(valuesOf(fn), end, side, width);
}

void closeInOnEnd(const UvoFunction5 &fn, double &inside, double &outside)
{
    pointsearch::closeInOnEnd(valuesOf(fn), inside, outside);
}

double valuedEnd(const UvoFunction5 &fn, double inside, double outside)
{
    return pointsearch::valuedEnd(valuesOf(fn), inside, outside);
}

bool smoothAcross(const UvoFunction5 &fn, double x, double span)
{
    return pointsearch::smoothAcross(valuesOf(fn), x, span);
}

void halveWhileValued(const UvoFunction5 &fn, double &a, double &b)
{
    const auto f = valuesOf(fn);
    pointsearch::halve(a, b, [&](double x) { return pointsearch::defined(f(x)); });
}

void halveWhileFailed(const UvoFunction5 &fn, double &a, double &b)
{
    const auto f = valuesOf(fn);
    pointsearch::halve(a, b, [&](double x) { return f(x) == UvoFailedStep; });
}

void halveToNeighboursWhileValuedOrTooLarge(const UvoFunction5 &fn, double &a, double &b)
{
    const auto f = valuesOf(fn);
    pointsearch::halveToNeighbours(a, b, [&](double x) {
        const double v = f(x);
        return pointsearch::defined(v) || v == UvoNoValue;
    });
}

void halveToNeighboursWhileTooLarge(const UvoFunction5 &fn, double &a, double &b)
{
    const auto f = valuesOf(fn);
    pointsearch::halveToNeighbours(a, b, [&](double x) { return f(x) == UvoNoValue; });
}

} // namespace listingtools

// The producer of a curve's candidates, in the order of its stages: each
// candidate is refined after (findPointsOfInterest).
void UvoFunction5::findCurvePointsOfInterest()
{
    const qsizetype firstHere = pointsOfInterest.size();
    curvepoints::setSecondDerivativeStep(*this);
    curvepoints::listInterceptAndEnds(*this);
    if (!currentSamples || currentSamples->samples.isEmpty())
        return;
    curvepoints::walkSigns(*this);
    if (kind() != UvoFunctionKind::Explicit)
        return;
    asymptotesearch::listVerticalAsymptotes(*this, firstHere);
    curvepoints::listFarAsymptotes(*this);
}
