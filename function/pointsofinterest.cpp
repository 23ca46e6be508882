// Points of interest of a function: candidates from the samples (sign
// changes of the value, the slope and the slope's change, undefined
// stretches, the behaviour far out), numeric refinement of each candidate,
// discontinuities from the denominator, and the final conversion of the
// points of x-of-y and polar functions with their screen positions.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/breakplaces.h"
#include "function/curvebreaks.h"
#include "function/inflectionlean.h"
#include "function/overflowsides.h"
#include "function/planemapping.h"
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

using namespace pointsearch;

void UvoFunction5::findPointsOfInterest()
{
    if (!compiled)
        return;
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
    // In a view dense with poles (the sampling placed them, one a pair of
    // samples), a root, a turning point or an inflection within two pixel
    // columns of a pole is none a page can show apart from the poles
    // around it: its candidate is not refined (the sum of 1/sin(kx) up to
    // k = 50 on +-10 has 9 poles in each column and hundreds of such
    // candidates).
    double columnWidth = 0.0;
    if (!placedPoles.isEmpty() && plane && kind() == UvoFunctionKind::Explicit) {
        const UvoAxisView across = plane->xAxisView();
        const double columns = std::fabs(plane->worldToScreen(UvoPoint(across.maximum, 0.0)).x
                                         - plane->worldToScreen(UvoPoint(across.minimum, 0.0)).x);
        if (columns > 0.0)
            columnWidth = (across.maximum - across.minimum) / columns;
        if (!std::is_sorted(placedPoles.cbegin(), placedPoles.cend()))
            std::sort(placedPoles.begin(), placedPoles.end());
    }
    auto amongPoles = [&](const UvoPointOfInterest &p) {
        if (!(columnWidth > 0.0))
            return false;
        const double lo = std::min(p.aux1.x, p.aux2.x) - 2.0 * columnWidth;
        const double hi = std::max(p.aux1.x, p.aux2.x) + 2.0 * columnWidth;
        const auto at = std::lower_bound(placedPoles.cbegin(), placedPoles.cend(), lo);
        return at != placedPoles.cend() && *at <= hi;
    };
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        if ((pointsOfInterest[i].type == UvoPoiType::HorizontalPoint || pointsOfInterest[i].type == UvoPoiType::Inflection
             || pointsOfInterest[i].type == UvoPoiType::XIntercept)
            && amongPoles(pointsOfInterest[i])) {
            pointsOfInterest[i].type = UvoPoiType::NoneFound;
            continue;
        }
        switch (pointsOfInterest[i].type) {
        case UvoPoiType::XIntercept: refineIntercept(i, 0.0); break;
        case UvoPoiType::HorizontalPoint: refineTurningPoint(i, 0.0); break;
        case UvoPoiType::Inflection: refineInflection(i, 0.0); break;
        case UvoPoiType::VerticalAsymptote: {
            refineAsymptote(i);
            // A steep gap where the curve stops at a finite value (the
            // end of sqrt(x^3-x)) or swings fast but stays bounded
            // (x*sin(1/x)) is no asymptote.
            if (!pointsOfInterest[i].fixed && !isPoleAt(pointsOfInterest[i]))
                pointsOfInterest[i].type = UvoPoiType::NoneFound;
            // Nor is a place where the value comes down from past the
            // largest number to an ordinary one.
            if (!pointsOfInterest[i].fixed && pointsOfInterest[i].type == UvoPoiType::VerticalAsymptote
                && fallsFromPastLargest(*this, pointsOfInterest[i].px))
                pointsOfInterest[i].type = UvoPoiType::NoneFound;
            // A steep gap around a pole placed already is that pole
            // (e^(-1/(x-c)) has no value just left of c as well).
            if (!pointsOfInterest[i].fixed)
                for (const UvoPointOfInterest &other : std::as_const(pointsOfInterest))
                    if (other.type == UvoPoiType::VerticalAsymptote && other.fixed
                        && other.px >= std::min(pointsOfInterest[i].aux1.x, pointsOfInterest[i].aux2.x)
                        && other.px <= std::max(pointsOfInterest[i].aux1.x, pointsOfInterest[i].aux2.x))
                        pointsOfInterest[i].type = UvoPoiType::NoneFound;
            // Two candidates of one stretch can refine to the same pole.
            // Two poles placed each on its own are two where the values run
            // off toward each from the stretch between them
            // (1/(x-0.5)+1/(x-0.501) in a view 560 wide, a thousandth of a
            // sample step apart).
            auto twoPoles = [this](const UvoPointOfInterest &p, const UvoPointOfInterest &q) {
                const double lo = std::min(p.px, q.px), hi = std::max(p.px, q.px), half = (hi - lo) / 2.0;
                if (!p.fixed || !q.fixed || !(half > lastDigits(hi, 4096)))
                    return false;
                auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
                return curvebreaks::runsOffToward(f, lo, 1.0, half) && curvebreaks::runsOffToward(f, hi, -1.0, half);
            };
            for (int j = first; j < i && pointsOfInterest[i].type == UvoPoiType::VerticalAsymptote; ++j) {
                const UvoPointOfInterest &other = pointsOfInterest[j];
                if (other.type == UvoPoiType::VerticalAsymptote
                    && std::fabs(other.px - pointsOfInterest[i].px) <= 1e-3 * std::max(sampleStep, 1e-9)
                    && !twoPoles(other, pointsOfInterest[i]))
                    pointsOfInterest[i].type = UvoPoiType::NoneFound;
            }
            break;
        }
        default: break;
        }
    }
    // An inflection found from the search for turning points and from the
    // search for inflections stands in the list once, horizontal where
    // either found it so (3tan(x/2)-1 in degrees, 128 000 wide, has a
    // candidate of each kind at each inflection).
    {
        QVector<int> bends;
        for (int i = first; i < int(pointsOfInterest.size()); ++i)
            if (pointsOfInterest[i].type == UvoPoiType::Inflection
                || pointsOfInterest[i].type == UvoPoiType::HorizontalInflection)
                bends.append(i);
        // Mostly in order already: the candidates were taken along the
        // samples.
        auto before = [this](int a, int b) { return pointsOfInterest[a].px < pointsOfInterest[b].px; };
        if (!std::is_sorted(bends.cbegin(), bends.cend(), before))
            std::sort(bends.begin(), bends.end(), before);
        const double close = 1e-3 * featureStep();
        int kept = -1;
        for (const int i : std::as_const(bends)) {
            UvoPointOfInterest &p = pointsOfInterest[i];
            if (kept >= 0 && p.px - pointsOfInterest[kept].px <= close) {
                if (p.type == UvoPoiType::HorizontalInflection)
                    pointsOfInterest[kept].type = UvoPoiType::HorizontalInflection;
                p.type = UvoPoiType::NoneFound;
                continue;
            }
            kept = i;
        }
    }
    // Nor is a value of 0 that the values reach only by running below the
    // smallest numbers (gint(x) e^(1/x) rises toward 0 left of 0 without
    // reaching it, and is 0 in double from about -0.00134 on).
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
            continue;
        auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
        // Or on the edge where they do: beside it on one side they are
        // still below the smallest normal numbers, not yet 0
        // (e^(1/x)*gint(x) is 0 from -0.0013420419 on, and -5e-324 a few
        // last digits before).
        auto tinyBeside = [&](double side) {
            const double v = f(p.px + side * lastDigits(p.px, 16));
            return defined(v) && v != 0.0 && std::fabs(v) < 1e-250;
        };
        if (zeroByUnderflow(f, p.px, -1.0, featureStep()) || zeroByUnderflow(f, p.px, 1.0, featureStep())
            || (p.py == 0.0 && (tinyBeside(-1.0) || tinyBeside(1.0))))
            p.type = UvoPoiType::NoneFound;
    }
    // A hole is no turning point: the function has no value at the place
    // it turns (sin(x)/x at 0), though the search ends a few last digits
    // beside it, on a value equal to the hole's to the digits a label
    // shows. Nor is it an inflection, where the curve bends the other way
    // beyond it (x^2/sin(x) at 0, where the halving ends at 1e-12).
    // So too within the search's last digits of 0 where the function has
    // no value at 0, whatever value the hole's is drawn out to from afar
    // ((1-cos x)/|x| at 6e-40), and where the list lacks the hole
    // (x^2/(1-cos x) in radians sampled 4 apart, where the samples do not
    // show the divisor touch 0).
    QVector<UvoPoint> holes;
    const double reach = featureStep();
    for (const UvoPointOfInterest &q : std::as_const(pointsOfInterest))
        if (q.type == UvoPoiType::PointDiscontinuity)
            holes.append(q.position());
    const double nearZero = std::ldexp(reach, -20);
    bool noValueAtZero = false, zeroLooked = false;
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum
            && p.type != UvoPoiType::Inflection && p.type != UvoPoiType::HorizontalInflection)
            continue;
        for (const UvoPoint &hole : std::as_const(holes))
            if (std::fabs(hole.x - p.px) <= reach
                && std::fabs(hole.y - p.py) <= 1e-6 * std::max(1.0, std::fabs(p.py)))
                p.type = UvoPoiType::NoneFound;
        if (p.type != UvoPoiType::NoneFound && p.px != 0.0 && std::fabs(p.px) <= nearZero) {
            if (!zeroLooked)
                noValueAtZero = !defined(evaluate(0.0, UvoNoValue).y);
            zeroLooked = true;
            if (noValueAtZero)
                p.type = UvoPoiType::NoneFound;
        }
    }
    // Nor is a hole on the axis a root, though the values cross 0 through
    // it ((x^2)/x at 0, where they are 0 down to 1.6e-162 from it, as x^2
    // runs below the smallest numbers): a root found that close to a hole
    // whose value is 0 against the values beside it is the hole's.
    for (int i = first; i < int(pointsOfInterest.size()) && !holes.isEmpty(); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::XIntercept)
            continue;
        auto size = [this](double x) {
            const double v = evaluate(x, UvoNoValue).y;
            return defined(v) ? std::fabs(v) : 0.0;
        };
        for (const UvoPoint &hole : std::as_const(holes))
            if (std::fabs(hole.x - p.px) <= std::ldexp(reach, -20) && !defined(evaluate(hole.x, UvoNoValue).y)
                && std::fabs(hole.y) <= 1e-6 * (size(hole.x - reach / 1000.0) + size(hole.x + reach / 1000.0)))
                p.type = UvoPoiType::NoneFound;
    }
    // A turning point on the axis is a root where the curve touches the
    // axis without crossing it: the least of |f| is 0 to within the
    // rounding of the values beside it.
    const int refined = int(pointsOfInterest.size());
    const double step = featureStep();
    for (int i = first; i < refined; ++i) {
        const UvoPointOfInterest p = pointsOfInterest[i];
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
            continue;
        auto size = [this](double x) { return std::fabs(evaluate(x, UvoNoValue).y); };
        // Only values count beside it: a place without value (sqrt(9 - x^2)
        // a step from its top in a wide view) tells nothing of the size.
        auto valueSize = [this](double x) {
            const double v = evaluate(x, UvoNoValue).y;
            return defined(v) ? std::fabs(v) : 0.0;
        };
        // Both sides rise above it, each by itself: one side alone grown
        // past every ordinary size (e^(x-7.3)+abs(x+2.5) is 1e213 a step
        // right of its least, 5.5e-5 at -2.5, in a view 200000 wide) says
        // nothing of the rounding at the place. A side without value
        // leaves the other.
        auto least = [](double l, double r) { return l == 0.0 ? r : r == 0.0 ? l : std::min(l, r); };
        const double beside = least(valueSize(p.px - step), valueSize(p.px + step));
        double root = p.px;
        double value = p.py;
        if (!(std::fabs(value) <= 1e-10 * beside) && std::fabs(value) <= 1e-6 * beside) {
            // At a corner on the axis (|x^2 - 4| at 2) |f| falls linearly to
            // its least, which the search on the slope's sign ends near but
            // not on: a search for the least of |f| beside it ends there.
            double a = p.px - step / 1000.0, b = p.px + step / 1000.0;
            for (int n = 0; n < 200; ++n) {
                const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
                if (!(m1 > a && m2 < b && m1 < m2))
                    break;
                if (size(m1) < size(m2))
                    b = m2;
                else
                    a = m1;
            }
            root = size(a) <= size(b) ? a : b;
            value = evaluate(root, UvoNoValue).y;
        }
        if (!(std::fabs(value) <= 1e-10 * beside))
            continue;
        // And it is so close by too, a thousandth of a step to each side:
        // a step away a curve that grows fast (e^(x^2), x e^x in a wide
        // view) is many times its least value however far that is from 0,
        // but near the place it keeps that value, where the values beside
        // a root it touches have come down toward 0.
        const double close = step / 1000.0;
        if (!(std::fabs(value) <= 1e-4 * (valueSize(root - close) + valueSize(root + close))))
            continue;
        bool known = false;
        for (int j = first; j < int(pointsOfInterest.size()) && !known; ++j)
            known = pointsOfInterest[j].type == UvoPoiType::XIntercept
                    && std::fabs(pointsOfInterest[j].px - root) <= 1e-6 * step;
        if (!known)
            addPointOfInterest(root, value, UvoPoiType::XIntercept);
    }
    // A root where the function reaches 0 and stops (the ends of
    // sqrt(4 - x^2)): no sign change tells it. The end must have a value,
    // and that value must be 0 within the rounding of the place: no larger
    // than the change of the value over a few of the place's own last
    // digits (sqrt(x) + 0.001 ends at 0.001, x ln x only tends to 0 at 0;
    // 0 is exact, so sqrt(x) + 10^(-9) ends at 10^(-9) too, and 1/ln(x),
    // which has no value at 0, is -0.0013 at the smallest number).
    if ((kind() == UvoFunctionKind::Explicit || kind() == UvoFunctionKind::XOfY) && currentSamples
        && !options.plotAsPoints) {
        auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
        const QVector<UvoCurveSample> samples = currentSamples->samples;
        for (int u = 1; u < samples.size(); ++u) {
            const UvoPoint &p0 = samples[u - 1].point;
            const UvoPoint &p1 = samples[u].point;
            if (defined(p0.y) == defined(p1.y) || !(p1.x > p0.x))
                continue;
            // The last place with a value, to neighbouring numbers.
            const bool valuesLeft = defined(p0.y);
            const double side = valuesLeft ? -1.0 : 1.0;
            double last = valuesLeft ? p0.x : p1.x;
            double beyond = valuesLeft ? p1.x : p0.x;
            closeInOnEnd(f, last, beyond);
            const double end = valuedEnd(f, last, beyond);
            // Looked at from a step of the view away at least: the samples
            // close in on an end, the last two can be neighbouring numbers.
            if (std::isnan(end) || !reachesZeroAt(f, end, side, std::max(p1.x - p0.x, step)))
                continue;
            const double atEnd = f(end), beside = f(end + side * lastDigits(end, 16));
            if (!defined(atEnd) || !defined(beside) || !(std::fabs(atEnd) <= std::fabs(beside - atEnd)))
                continue;
            // Nor where the values are 0 only because they ran below the
            // smallest numbers on the way (e^(1/x)/x^2 left of 0 only tends
            // to 0).
            if (zeroByUnderflow(f, end, side, step))
                continue;
            // Nor where the value is 0 only because a part of it left the
            // doubles there ((e^(x+1))/(e^(x+2)), 1/e everywhere, is 0
            // from 707.78 to 708.78, where e^(x+2) is past the largest
            // number, and from -747.13 to -746.13, where e^(x+1) is below
            // the smallest).
            if (currentCode
                && overflowsides::zeroByLeavingDoubles(*currentCode, end, options.constants, angleUnitsPerRadian()))
                continue;
            bool known = false;
            for (int j = first; j < int(pointsOfInterest.size()) && !known; ++j)
                known = pointsOfInterest[j].type == UvoPoiType::XIntercept
                        && std::fabs(pointsOfInterest[j].px - end) <= 1e-3 * step;
            if (!known)
                addPointOfInterest(end, f(end), UvoPoiType::XIntercept);
        }
    }
    // Candidates on either side of one place refine to the same point.
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        if (p.type != UvoPoiType::XIntercept && p.type != UvoPoiType::LocalMaximum
            && p.type != UvoPoiType::LocalMinimum && p.type != UvoPoiType::Inflection
            && p.type != UvoPoiType::HorizontalInflection)
            continue;
        for (int j = first; j < i; ++j) {
            const UvoPointOfInterest &q = pointsOfInterest[j];
            if (q.type == p.type && std::fabs(q.px - p.px) <= 1e-3 * step) {
                p.type = UvoPoiType::NoneFound;
                break;
            }
        }
    }
    // Nor is a point of the curve stated where a typed restriction leaves
    // its place out: a search can end on an open end, or within its last
    // digits (the root of sin(x) for 0 < x < 180, the maximum of x^3 - 3x
    // for x > -1), or beyond the range.
    const double leftOutReach = 1e-6 * featureStep();
    for (int i = first; i < int(pointsOfInterest.size()) && rangeTyped; ++i) {
        UvoPointOfInterest &p = pointsOfInterest[i];
        switch (p.type) {
        case UvoPoiType::Inflection:
        case UvoPoiType::HorizontalInflection:
            // Nor an inflection at an end of the domain, open or closed:
            // only one side of it is there to bend the other way
            // (x^3 on [0, 2] at 0).
            if (parameterLeftOut(p.px - leftOutReach, 0.0) != parameterLeftOut(p.px + leftOutReach, 0.0)) {
                p.type = UvoPoiType::NoneFound;
                break;
            }
            [[fallthrough]];
        case UvoPoiType::XIntercept:
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum:
        case UvoPoiType::HorizontalPoint:
            if (parameterLeftOut(p.px, leftOutReach))
                p.type = UvoPoiType::NoneFound;
            break;
        default:
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Producers

void UvoFunction5::findCurvePointsOfInterest()
{
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    const qsizetype firstHere = pointsOfInterest.size();

    // 1. The step of the second derivative follows the sampling.
    double h = sampleStep / 1000.0;
    if (h == 0.0 || !std::isfinite(h))
        h = 1e-6;
    secondStep1 = h;
    secondStep2 = 2.0 * h;
    secondDenominator = h * h;

    const bool pointsMode = options.plotAsPoints;

    // 2. The y-intercept, where a restriction leaves 0 in.
    if (!pointsMode) {
        const double y0 = statedValue(0.0);
        addPointOfInterest(0.0, y0,
                           (y0 == UvoNoValue || y0 == UvoFailedStep) ? UvoPoiType::NoneFound
                                                                     : UvoPoiType::YIntercept);
    }

    // 3. Closed or open ends of the range.
    if (startKind() == UvoEndKind::Closed || startKind() == UvoEndKind::Open) {
        const double v = f(rangeStart());
        addPointOfInterest(rangeStart(), v,
                           v == UvoNoValue ? UvoPoiType::NoneFound : UvoPoiType::RangeStart);
    }
    if (endKind() == UvoEndKind::Closed || endKind() == UvoEndKind::Open) {
        const double v = f(rangeEnd());
        addPointOfInterest(rangeEnd(), v,
                           v == UvoNoValue ? UvoPoiType::NoneFound : UvoPoiType::RangeEnd);
    }

    if (!currentSamples)
        return;
    QVector<UvoCurveSample> &samples = currentSamples->samples;

    // 4. Points mode: the visible samples themselves.
    if (pointsMode) {
        for (const UvoCurveSample &s : samples)
            if (s.visible)
                addPointOfInterest(s.point.x, s.point.y, UvoPoiType::PointOnPlane);
        return;
    }

    // 5. Sign changes of the value, of the slope and of the curvature.
    // The slope and the curvature are told by central differences on steps
    // tied to the view, not to the unit or the size of the values, so that
    // a turning point or an inflection is found in degrees as in radians;
    // a curvature lost in the rounding of the values has no sign, so that
    // one that only comes near 0 (e^x far left) is no inflection. Each
    // candidate keeps its own sample as its third point and the sample
    // where the sign was still the old one as its second, the stretch in
    // which its refinement looks first.
    const int count = int(samples.size());
    if (count == 0)
        return;
    const double feature = featureStep();
    const double slopeStep = feature / 100.0;
    // Looks on both sides of a pole tell neither: where the value between
    // them is the largest in size and a look has the other sign (a sample
    // the sampling closed in on a pole with, within a step of it), the
    // sign is none, and no candidate that would come to nothing is taken
    // up. With a pole every 1.6 samples (e^(1/x)/sin(x) in radians, a view
    // 1000 wide) such candidates fill the list before the poles are
    // looked for, and the poles left out of it are drawn across.
    auto acrossPole = [](double l, double y, double r) {
        return std::fabs(y) > std::fabs(l) && std::fabs(y) > std::fabs(r)
               && ((l < 0.0) != (y < 0.0) || (r < 0.0) != (y < 0.0));
    };
    auto slopeSign = [&](double x, double y) {
        const double l = f(x - slopeStep), r = f(x + slopeStep);
        if (!defined(l) || !defined(r) || (defined(y) && acrossPole(l, y, r)))
            return 0;
        return signOf(r - l, std::fabs(l) + std::fabs(r));
    };
    auto bendSign = [&](double x, double y) {
        const double l = f(x - feature), r = f(x + feature);
        if (!defined(l) || !defined(r) || !defined(y) || acrossPole(l, y, r))
            return 0;
        return signOf(l - 2.0 * y + r, std::fabs(l) + 2.0 * std::fabs(y) + std::fabs(r));
    };
    auto candidate = [&](const UvoCurveSample &s, double from, int type) {
        const int k = addPointOfInterest(s.point.x, s.point.y, type);
        if (k >= 0) {
            pointsOfInterest[k].aux1 = s.point;
            pointsOfInterest[k].aux2 = UvoPoint(from, 0.0);
        }
    };
    bool valueSign = samples[0].point.y >= 0.0;
    int runningSlope = 0, runningBend = 0;
    double slopeFrom = 0.0, bendFrom = 0.0;
    double previousX = samples[0].point.x;
    auto visit = [&](UvoCurveSample &s) {
        const bool ySign = s.point.y >= 0.0;
        if (ySign != valueSign) {
            valueSign = ySign;
            candidate(s, previousX, UvoPoiType::XIntercept);
        }
        previousX = s.point.x;
        if (!defined(s.point.y)) {
            // No turning point or inflection across a gap of the curve.
            runningSlope = runningBend = 0;
            return;
        }
        const int slope = slopeSign(s.point.x, s.point.y);
        if (slope != 0) {
            if (runningSlope != 0 && slope != runningSlope)
                candidate(s, slopeFrom, UvoPoiType::HorizontalPoint);
            runningSlope = slope;
            slopeFrom = s.point.x;
        }
        const int bend = bendSign(s.point.x, s.point.y);
        if (bend != 0) {
            if (runningBend != 0 && bend != runningBend)
                candidate(s, bendFrom, UvoPoiType::Inflection);
            runningBend = bend;
            bendFrom = s.point.x;
        }
    };
    // A curve along an axis runs on past the view's edges, where its
    // samples stop: the walk looks a sample's step beyond each edge too, so
    // that a point on the edge (sin's root at 0 on a view from 0) has a
    // sign change on either side of it, on the left as on the right.
    const bool alongAxis = kind() == UvoFunctionKind::Explicit || kind() == UvoFunctionKind::XOfY;
    auto beyondEdge = [&](double x) {
        UvoCurveSample s;
        s.point = UvoPoint(x, f(x));
        s.parameter = x;
        return s;
    };
    if (alongAxis && count >= 2 && defined(samples[0].point.y)) {
        UvoCurveSample before = beyondEdge(2.0 * samples[0].point.x - samples[1].point.x);
        if (before.point.x >= rangeStart() && before.point.x < samples[0].point.x && defined(before.point.y)) {
            // Only the running signs start here: no sign runs before it.
            valueSign = before.point.y >= 0.0;
            visit(before);
        }
    }
    const bool second = options.showSecondDerivative;
    for (int i = 0; i < count; ++i) {
        UvoCurveSample &s = samples[i];
        s.slope = derivativeAt(s.point.x);
        if (second)
            s.secondDerivative = secondDerivativeAt(s.point.x);
        visit(s);
    }
    if (alongAxis && count >= 2 && plane && defined(samples[count - 1].point.y)) {
        const UvoAxisView along = kind() == UvoFunctionKind::Explicit ? plane->xAxisView() : plane->yAxisView();
        const double last = samples[count - 1].point.x;
        const double spacing = last - samples[count - 2].point.x;
        UvoCurveSample after = beyondEdge(last + spacing);
        if (spacing > 0.0 && last < along.maximum + spacing / 2.0 && after.point.x <= rangeEnd())
            visit(after);
    }

    if (kind() != UvoFunctionKind::Explicit)
        return;

    // 6. Vertical asymptotes at steep gaps and at the ends of undefined
    // stretches.
    const double threshold = (usesTrig && angleUnitsPerRadian() > 1.0) ? 1.5 : 5.0;
    const bool vertical = options.vAsym;
    bool inStretch = samples[0].broken;
    int g = 0;
    UvoPoint rightSample;
    UvoPoint leftSample;
    auto addVertical = [&](double x, bool fixed, bool spare = false) {
        // A place where the value comes down from past the largest number
        // to an ordinary one is none.
        if (fixed && fallsFromPastLargest(*this, x))
            return;
        int k = addPointOfInterest(x, 0.0, UvoPoiType::VerticalAsymptote, fixed);
        auto takePlaceOf = [&](QVector<UvoPointOfInterest>::iterator spent) {
            k = int(spent - pointsOfInterest.begin());
            UvoPointOfInterest p;
            p.setPosition(x, 0.0);
            p.type = UvoPoiType::VerticalAsymptote;
            p.fixed = fixed;
            p.id = qint16(k);
            *spent = p;
        };
        // Where the list is full, the pole takes the place of a candidate
        // of this curve whose change of sign it is: the value's sign, or
        // the slope's or the bend's, changes across a pole, and no root,
        // turn or inflection comes of that (3tan(x/2)-1 in degrees in a
        // view 128 000 wide, a pole every 2.25 pixels, whose candidates
        // fill the list before the poles are looked for; the poles left
        // out of it would be drawn across).
        if (k < 0) {
            const auto across = std::find_if(pointsOfInterest.begin() + firstHere, pointsOfInterest.end(),
                                             [&](const UvoPointOfInterest &p) {
                                                 return (p.type == UvoPoiType::XIntercept
                                                         || p.type == UvoPoiType::HorizontalPoint
                                                         || p.type == UvoPoiType::Inflection)
                                                        && x > std::min(p.aux1.x, p.aux2.x)
                                                        && x < std::max(p.aux1.x, p.aux2.x);
                                             });
            if (across != pointsOfInterest.end())
                takePlaceOf(across);
        }
        // The pole at the end of the values, where the list is full, takes
        // the place of a candidate that came to nothing: the poles of
        // 1/sin x a hundredth of a pixel apart fill it before the end of
        // the values of ln(x)/sin(x) is looked at.
        if (k < 0 && spare) {
            const auto spent = std::find_if(pointsOfInterest.begin(), pointsOfInterest.end(),
                                            [](const UvoPointOfInterest &p) { return p.type == UvoPoiType::NoneFound; });
            if (spent != pointsOfInterest.end())
                takePlaceOf(spent);
        }
        if (k < 0 && fixed)
            unlistedPoles.append(x);
        if (k >= 0) {
            pointsOfInterest[k].aux1 = rightSample;
            pointsOfInterest[k].aux2 = leftSample;
        }
    };
    // Poles between two samples with values, anywhere in the buffer, in
    // view or not: between two samples where the value changes sign or
    // beside a sample above or below both its neighbours (a stretch out of
    // view can be long, as in a small view of 2+1/x; in a tall view the
    // samples beside a pole can lie far inside the view). A pole is stated
    // where the value runs off without bound toward the place, told by the
    // values alone, never by the view's scale.
    // Whether the function has a value at a pole it runs off toward (and
    // beside it, where a value too large for a number has none).
    auto valueAtPole = [&](double place, double stretch) { return curvebreaks::valueAtPole(f, place, stretch); };
    // Whether the value only comes down to a limit at the place from both
    // sides ((x-3)^(1/7) at 3, which the sampling takes for a break): no
    // pole there. From one side it may (e^(1/(x-1)) left of 1).
    auto onlyComesDownAt = [&](double place, double width) {
        return comesDownToALimit(f, place, -1.0, width) && comesDownToALimit(f, place, 1.0, width);
    };
    auto scanForPoles = [&]() {
        long long spent = 0, fruitless = 0;
        const long long budget = static_cast<long long>(curvebreaks::fruitlessLooksPerSample) * count;
        auto g = [&](double x) {
            ++spent;
            return f(x);
        };
        // Read only: the buffer is not detached for each look.
        const QVector<UvoCurveSample> &read = samples;
        auto y = [&](int j) { return read[j].point.y; };
        auto turns = [&](int j) {
            return j >= 1 && j + 1 < count && defined(y(j - 1)) && defined(y(j + 1))
                   && ((y(j) > y(j - 1) && y(j) > y(j + 1)) || (y(j) < y(j - 1) && y(j) < y(j + 1)));
        };
        // The pair i, i + 1 below or above both its outer neighbours, the
        // two alike: samples closed in on ln(abs(x-0.25)) from both sides
        // meet at the same distance, where neither of them turns alone.
        auto pairTurns = [&](int i) {
            return i >= 1 && i + 2 < count && y(i) == y(i + 1) && defined(y(i - 1)) && defined(y(i + 2))
                   && (y(i) < std::min(y(i - 1), y(i + 2)) || y(i) > std::max(y(i - 1), y(i + 2)));
        };
        // How far sample j lies off the parabola through the three samples
        // from `first` on (NaN where one of them is missing or has none).
        auto offTrend = [&](int first, int j) {
            if (first < 0 || first + 2 >= count || !defined(y(first)) || !defined(y(first + 1)) || !defined(y(first + 2))
                || !defined(y(j)))
                return std::numeric_limits<double>::quiet_NaN();
            const UvoPoint &p0 = read[first].point, &p1 = read[first + 1].point, &p2 = read[first + 2].point;
            const double x = read[j].point.x;
            return y(j) - (p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
                           + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
                           + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x)));
        };
        // A weak pole of even order between the samples i and i + 1 under a
        // wave the samples follow (cos(100x)+abs(x-1)^(-0.3) in degrees
        // between 0.84 and 1.24, among a hundred swings), where neither
        // turns: the trends of both
        // sides run past the far end of the pair the same way, each by
        // more than the trend one sample farther out does at its own
        // pair's end. A smooth curve's misses go as its third derivative
        // about the pair, which cannot both change sign across the pair
        // and be larger there than a sample farther out on both sides.
        // Whether the curve swings up and down many times, as a wave does,
        // beside which alone the rule below is asked: told once by the
        // turning points found already.
        int swings = -1;
        auto manySwings = [&]() {
            if (swings < 0) {
                swings = 0;
                for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                    swings += p.type == UvoPoiType::HorizontalPoint || p.type == UvoPoiType::LocalMaximum
                              || p.type == UvoPoiType::LocalMinimum;
            }
            return swings >= 20;
        };
        auto trendsOvershoot = [&](int i) {
            if (!manySwings())
                return false;
            // On even steps the misses are the third differences, that of
            // the left trend and the opposite of the right one's: a smooth
            // curve's two keep one sign, or are a small part of its steps
            // (its rounding alone, for a polynomial), and most pairs end
            // here.
            if (i < 3 || i + 4 >= count)
                return false;
            const double thirdLeft = y(i + 1) - 3.0 * y(i) + 3.0 * y(i - 1) - y(i - 2);
            const double thirdRight = y(i + 3) - 3.0 * y(i + 2) + 3.0 * y(i + 1) - y(i);
            if ((thirdLeft < 0.0) == (thirdRight < 0.0)
                || !(std::min(std::fabs(thirdLeft), std::fabs(thirdRight)) > 0.05 * std::fabs(y(i + 1) - y(i))))
                return false;
            const double fromLeft = offTrend(i - 2, i + 1), fromRight = offTrend(i + 1, i);
            if (!((fromLeft < 0.0) == (fromRight < 0.0)) || !(std::fabs(fromLeft) > std::fabs(offTrend(i - 3, i)))
                || !(std::fabs(fromRight) > std::fabs(offTrend(i + 2, i + 1))))
                return false;
            // By a tenth of the spread of the samples the fits use at least:
            // beside a turn of a wave the samples follow well, the misses
            // are of the size of its rounding.
            double low = y(i), high = y(i);
            for (int k = i - 3; k <= i + 4; ++k) {
                low = std::min(low, y(k));
                high = std::max(high, y(k));
            }
            // The two misses alike, as on the two sides of one pole; beside
            // a pole in the next pair (1/(x-2)) the trend across it misses
            // by far more than the other.
            const double less = std::min(std::fabs(fromLeft), std::fabs(fromRight));
            return less > 0.1 * (high - low) && less >= 0.2 * std::max(std::fabs(fromLeft), std::fabs(fromRight));
        };
        // The slopes at the pair's samples turn, where the values do not:
        // a pole of even order beside a turn of the curve within a step
        // (e^x/x^2 at 0 and its low at 2 in a view of +-1687, where the
        // samples only climb). The slopes are those the turning points
        // were found by.
        auto slopesTurn = [&](int i) {
            const double s0 = read[i].slope, s1 = read[i + 1].slope;
            return (s0 > 0.0 && s1 < 0.0) || (s0 < 0.0 && s1 > 0.0);
        };
        // Or the slopes keep one way and the pair climbs by far less than
        // both say: a pole of even order and a turn of the curve beyond it
        // within the step (e^x/x^2 between samples at -0.58 and 7 in a view
        // 4500 wide, whose slopes are 7.5 and 16 where the pair climbs at
        // 2.7). A smooth curve does so only where its slope dips between
        // the samples, at an inflection, which the search's first looks
        // tell apart; beside a wave that swings many times, whose
        // inflections are many, it is not asked.
        auto secantLags = [&](int i) {
            const double s0 = read[i].slope, s1 = read[i + 1].slope;
            if (!defined(s0) || !defined(s1) || !((s0 > 0.0 && s1 > 0.0) || (s0 < 0.0 && s1 < 0.0)) || manySwings())
                return false;
            const double secant = (y(i + 1) - y(i)) / (read[i + 1].point.x - read[i].point.x);
            return std::copysign(1.0, s0) * secant < 0.5 * std::min(std::fabs(s0), std::fabs(s1));
        };
        // Where the list is full, a pole found only breaks the curve, and
        // poles denser than the pixels break it per pixel column (its first
        // and last, sampling.cpp): a pair of samples within one column that
        // holds two poles found already is not looked into (1/sin(100x) in
        // a view 20000 wide has 636 poles in each column, 43 between each
        // two samples).
        const UvoAxisView across = plane ? plane->xAxisView() : UvoAxisView();
        const double columns = plane ? std::fabs(plane->worldToScreen(UvoPoint(across.maximum, 0.0)).x
                                                 - plane->worldToScreen(UvoPoint(across.minimum, 0.0)).x)
                                     : 0.0;
        const double columnWidth = columns > 0.0 ? (across.maximum - across.minimum) / columns : 0.0;
        auto columnOf = [&](double x) {
            return columnWidth > 0.0 ? std::floor((x - across.minimum) / columnWidth)
                                     : std::numeric_limits<double>::quiet_NaN();
        };
        auto full = [&]() { return pointsOfInterest.size() >= UvoPointOfInterest::maximumPerFunction; };
        // The stretches of the candidates a pole found would take the place
        // of (addVertical), in order, gathered once the list is full: a pair
        // one of them reaches into is looked into still.
        std::vector<std::pair<double, double>> spans;
        double longest = 0.0;
        bool spansRead = false;
        auto candidateAcross = [&](double a, double c) {
            if (!spansRead) {
                spansRead = true;
                for (qsizetype k = firstHere; k < pointsOfInterest.size(); ++k) {
                    const UvoPointOfInterest &p = pointsOfInterest[k];
                    if (p.type == UvoPoiType::XIntercept || p.type == UvoPoiType::HorizontalPoint
                        || p.type == UvoPoiType::Inflection) {
                        spans.emplace_back(std::min(p.aux1.x, p.aux2.x), std::max(p.aux1.x, p.aux2.x));
                        longest = std::max(longest, spans.back().second - spans.back().first);
                    }
                }
                std::sort(spans.begin(), spans.end());
            }
            for (auto it = std::lower_bound(spans.cbegin(), spans.cend(), std::make_pair(a - longest, -HUGE_VAL));
                 it != spans.cend() && it->first < c; ++it)
                if (it->second > a)
                    return true;
            return false;
        };
        double denseColumn = std::numeric_limits<double>::quiet_NaN();
        int denseFound = 0;
        // The places where the code itself can break (looked at after the
        // pairs, below), read first: where they outnumber the pixel columns
        // a few times over (the sum of 1/sin(kx) up to k = 259 has 59 in
        // each column of a view 20 wide), the view is dense with poles, and
        // a pair within a column is searched for one pole alone.
        std::vector<breakplaces::Place> writtenPlaces;
        if (vertical && currentCode && count >= 2)
            writtenPlaces = breakplaces::placesIn(*currentCode, read[0].point.x, read[count - 1].point.x, 0, false,
                                                  options.constants, angleUnitsPerRadian(), count);
        bool dense = columns > 0.0 && double(writtenPlaces.size()) > breakplaces::densePerColumn * columns;
        // So is one where the sampling found it so: it placed poles to hand on.
        dense = dense || !placedPoles.isEmpty();
        std::sort(placedPoles.begin(), placedPoles.end());
        // So is one where the poles the pairs show outnumber the columns
        // passed a few times over (tan(x)+tan(2x)+...+tan(30x), whose poles
        // no divisor names).
        long long polesSeen = 0;
        const double firstColumn = columnOf(read[0].point.x);
        auto countIn = [&](double column, int found) {
            if (column == denseColumn) {
                denseFound += found;
            } else if (!std::isnan(column)) {
                denseColumn = column;
                denseFound = found;
            }
        };
        for (int j = 1; vertical && j < count; ++j) {
            if (!defined(y(j)))
                continue;
            // One or two samples without value between two with values are
            // looked across: a sample on a pole, or the marks the sampling
            // leaves on a pole it closed in on from both sides. Where the
            // samples beside them lie far closer than the samples' step (it
            // closed in down to distances of 1e-21 around ln(abs(x)) at 0),
            // the looks start from samples farther out, where they reach
            // past the rounding of the place.
            int i = j - 1;
            while (i > 0 && j - i <= 2 && !defined(y(i)))
                --i;
            const bool lone = i < j - 1;
            if (!defined(y(i)))
                continue;
            // The looks start from the samples l and r, moved out over
            // samples with values while a side is short, a sample on each
            // side in turn: the pole stays inside, not a last digit from
            // one end.
            int l = i, r = j;
            auto widen = [&](auto leftShort, auto rightShort) {
                for (bool moved = true; moved;) {
                    moved = false;
                    if (l > 0 && leftShort(read[l].point.x) && defined(y(l - 1))) {
                        --l;
                        moved = true;
                    }
                    if (r + 1 < count && rightShort(read[r].point.x) && defined(y(r + 1))) {
                        ++r;
                        moved = true;
                    }
                }
            };
            if (lone) {
                const double gap = read[i + 1].point.x, reach = featureStep() / 4.0;
                widen([&](double x) { return gap - x < reach; }, [&](double x) { return x - gap < reach; });
            }
            // Samples closed in far below the rounding of the place (to
            // within 1e-22 of 0 around ln(x^2)) leave the looks nowhere to
            // start from: they start from samples farther out.
            const double closeIn = 65536.0 * curvebreaks::closestLook(read[l].point.x + (read[r].point.x - read[l].point.x) / 2.0);
            auto narrow = [&](double) { return read[r].point.x - read[l].point.x < closeIn; };
            widen(narrow, narrow);
            const double a = read[l].point.x, c = read[r].point.x;
            const double ya = y(l), yc = y(r);
            if (!(c > a))
                continue;
            const bool signChange = (y(i) < 0.0) != (y(j) < 0.0);
            if (!lone
                && ((!signChange && !turns(i) && !turns(j)
                     && !(j == i + 1 && (pairTurns(i) || trendsOvershoot(i) || slopesTurn(i) || secantLags(i))))
                    || read[j].noPoleBefore))
                continue;
            // A sample without value between two with values is looked at
            // past the budget too: the pole on a sample costs one look from
            // there.
            if (fruitless >= budget && !lone
                && !curvebreaks::pairStandsOut(i >= 1 ? y(i - 1) : UvoNoValue, y(i), y(j),
                                               j + 1 < count ? y(j + 1) : UvoNoValue))
                continue;
            // In a view dense with poles, the pairs whose values change sign
            // or turn: a weak pole hidden beside a turn within a step is one
            // among many there.
            if (dense && !lone && !signChange && !turns(i) && !turns(j))
                continue;
            const double pairColumn = columnOf(a) == columnOf(c) ? columnOf(a) : std::numeric_limits<double>::quiet_NaN();
            if (!lone && pairColumn == denseColumn && denseFound >= 2 && full() && !candidateAcross(a, c))
                continue;
            const long long spentBefore = spent;
            double places[3] = {0.0, 0.0, 0.0};
            // A sample without value on the pole itself, with values just
            // beside it (ln(abs(x-1)) sampled at 1): the search between the
            // samples beside it can miss a weak pole under a fast wave.
            bool onSample = false;
            // In a view dense with poles, one the sampling placed within the
            // pair is taken as the pair's pole.
            if (dense && !placedPoles.isEmpty()) {
                const auto at = std::lower_bound(placedPoles.cbegin(), placedPoles.cend(), a);
                if (at != placedPoles.cend() && *at <= c) {
                    places[0] = *at;
                    onSample = true;
                }
            }
            for (int k = i + 1; k < j && !onSample; ++k) {
                const double x = read[k].point.x, near = 4.0 * curvebreaks::closestLook(x);
                onSample = defined(g(x - near)) && defined(g(x + near)) && curvebreaks::isPole(g, x, 4.0 * (c - a));
                places[0] = x;
            }
            if (!onSample && !curvebreaks::poleBetween(a, c, ya, yc, g, &places[0])) {
                fruitless += spent - spentBefore;
                continue;
            }
            // Two poles closer than the samples both count. Where the list
            // is full and the pair lies within a pixel column, the one found
            // breaks the curve there, and more are not looked for; nor in a
            // view dense with poles where the pair spans a few columns at
            // most (the samples of such a view lie two columns apart): every
            // column there holds poles, and the sampling broke the curve at
            // one a pair.
            const bool withinColumn = full() && c - a <= columnWidth;
            int found = !withinColumn && !(dense && c - a <= 4.0 * columnWidth)
                                && curvebreaks::otherPoleBeside(a, c, places[0], f, &places[1])
                            ? 2
                            : 1;
            // So does one a step beyond the samples closed in on the first:
            // those of 1/(x-1.5)+1/(x-1.501) close in on 1.5 from both sides
            // and step over 1.501, with values of one sign on both sides of
            // it. It is looked for up to the next sample on each side.
            if (found == 1 && !withinColumn && !dense) {
                const double wa = l > 0 && defined(y(l - 1)) ? read[l - 1].point.x : a;
                const double wc = r + 1 < count && defined(y(r + 1)) ? read[r + 1].point.x : c;
                if ((wa < a || wc > c) && curvebreaks::otherPoleBeside(wa, wc, places[0], f, &places[1]))
                    found = 2;
            }
            // And a third beyond the second, up to the pair's end past it:
            // e^(1/x)/(x^2-1) has poles at -1, 0 and 1 within a step of a
            // view 2250 wide.
            if (found == 2 && !dense) {
                const double end = places[1] > places[0] ? c : a;
                if (curvebreaks::otherPoleBeside(std::min(places[1], end), std::max(places[1], end), places[1], f,
                                                 &places[2]))
                    found = 3;
                // Or on the first's other side, where the first found is
                // the middle one (0 of the three, in a view 4500 wide):
                // the look from the pair's end on that side stopped at the
                // second.
                const double across = places[1] > places[0] ? a : c;
                if (found == 2
                    && curvebreaks::otherPoleBeside(std::min(places[0], across), std::max(places[0], across), places[0],
                                                    f, &places[2]))
                    found = 3;
            }
            countIn(pairColumn, found);
            polesSeen += found;
            dense = dense
                    || double(polesSeen)
                           > 2.0 * std::max(64.0, columnOf(c) - firstColumn + 1.0);
            const double apart = std::min(0.1, (c - a) / 4.0);
            rightSample = read[j].point;
            leftSample = read[i].point;
            bool known[3] = {false, false, false};
            // Listed already: found again from the next pair, not a second
            // pole that close (1/x+1/(x-0.001) at 0.001).
            for (int n = 0; n < found; ++n)
                for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                    known[n] = known[n]
                               || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(places[n] - p.px) <= apart
                                   && curvebreaks::onePole(f, p.px, places[n]));
            for (int n = 0; n < found; ++n) {
                if (known[n] || onlyComesDownAt(places[n], 4.0 * (c - a)))
                    continue;
                const double place = placeWithoutValue(f, places[n]);
                addVertical(place, true);
                // A side that settles on a value where the function has
                // none ends in a hole there (e^(1/(x-1)) at (1, 0)), where
                // the list has room for it and the view is not dense with
                // poles.
                if (!full() && !dense && !valueAtPole(place, c - a))
                    for (const double side : {-1.0, 1.0}) {
                        const double v = settlesAcrossRounding(f, place, side, c - a);
                        if (!std::isnan(v))
                            addPointOfInterest(place, v, UvoPoiType::PointDiscontinuity);
                    }
            }
        }
        // The zeros of a divisor, a logarithm's argument or a negative
        // power's base written as a line in x (breakplaces.h): under a wave
        // faster than the samples a weak pole there hides among the swings
        // (sin(100x)+ln(abs(x-7.3))). Each is asked as a pole on a sample
        // is, with values just beside it, outside the budget: they are few.
        // So is one where the values on a side stop short of it, closer
        // than the sample there: e^x/e^(1/x) has none from 0.0014 left of
        // 0, where e^(1/x) leaves the doubles, and runs off left of that.
        // A side without value up to its sample is a domain's end, whose
        // pole the search at the ends of stretches without value tells.
        if (!vertical || !currentCode || count < 2)
            return;
        // Where they are denser than the pixels and more than the list has
        // room for, the first and the last in each pixel column are asked;
        // where the list is full, none in a column that holds two poles
        // found already, in a view dense with poles too.
        if (qsizetype(writtenPlaces.size()) > UvoPointOfInterest::maximumPerFunction - pointsOfInterest.size())
            breakplaces::thinPerColumn(&writtenPlaces, across.minimum, columnWidth, breakplaces::densePerColumn,
                                       [](const breakplaces::Place &p) { return p.x; });
        denseColumn = std::numeric_limits<double>::quiet_NaN();
        std::vector<double> foundPoles;
        if ((full() || dense) && writtenPlaces.size() > size_t(breakplaces::densePerColumn)) {
            foundPoles.assign(unlistedPoles.cbegin(), unlistedPoles.cend());
            // So does a pole the sampling placed, the curve broken there.
            foundPoles.insert(foundPoles.end(), placedPoles.cbegin(), placedPoles.cend());
            for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                if (p.type == UvoPoiType::VerticalAsymptote)
                    foundPoles.push_back(p.px);
            std::sort(foundPoles.begin(), foundPoles.end());
        }
        auto foundInColumn = [&](double column) {
            const double from = across.minimum + column * columnWidth;
            return std::lower_bound(foundPoles.cbegin(), foundPoles.cend(), from + columnWidth)
                   - std::lower_bound(foundPoles.cbegin(), foundPoles.cend(), from);
        };
        for (const breakplaces::Place &written : writtenPlaces) {
            const double writtenColumn = columnOf(written.x);
            if (!foundPoles.empty() && !std::isnan(writtenColumn) && (full() || dense)
                && (foundInColumn(writtenColumn) + (writtenColumn == denseColumn ? denseFound : 0) >= 2
                    || (!placedPoles.isEmpty() && full() && foundInColumn(writtenColumn) >= 1)))
                continue;
            double place = written.x;
            const double near = 4.0 * curvebreaks::closestLook(place);
            const int j = int(std::upper_bound(read.cbegin(), read.cend(), place,
                                               [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                              - read.cbegin());
            const int i = std::max(0, j - 1 - (j >= 1 && read[j - 1].point.x == place));
            const int k = std::min(count - 1, j);
            const double width = read[k].point.x - read[i].point.x;
            bool known = false;
            for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
                known = known || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(place - p.px) <= std::min(0.1, width / 4.0)
                                  && curvebreaks::onePole(f, p.px, place));
            if (known || !(width > 0.0))
                continue;
            // A zero of a divisor such as 1 - cos x lies in a gap without
            // value where the divisor is 0 in double (within 1e-8 of 2 pi):
            // the search between the places a quarter step on each side
            // finds the gap and tells whether the values run off there (a
            // step of the view's at least: the samples may have closed in
            // on the gap's ends).
            if (written.wave && !defined(f(place - near)) && !defined(f(place + near))) {
                double found = place;
                const double step = std::max(width, featureStep());
                if (!curvebreaks::poleBetween(place - step / 4.0, place + step / 4.0, f, &found))
                    continue;
                // The zero itself where the search ended in its gap: the
                // gap's middle lies off it where the values grow faster on
                // one side (e^x/(1-cos x) near 222 pi).
                if (defined(f(found)) || defined(f(place + (found - place) / 2.0)))
                    place = found;
            } else if (!(defined(f(place - near)) || defined(y(i))) || !(defined(f(place + near)) || defined(y(k)))
                       || !curvebreaks::isPole(f, place, 4.0 * width)) {
                continue;
            }
            if (onlyComesDownAt(place, 4.0 * width))
                continue;
            rightSample = read[k].point;
            leftSample = read[i].point;
            addVertical(place, true);
            countIn(writtenColumn, 1);
            if (!full() && !valueAtPole(place, width))
                for (const double side : {-1.0, 1.0}) {
                    const double v = settlesAcrossRounding(f, place, side, width);
                    if (!std::isnan(v))
                        addPointOfInterest(place, v, UvoPoiType::PointDiscontinuity);
                }
        }
    };
    // Where the curve stops between a defined place and an undefined one,
    // halved down to neighbouring numbers; the defined end.
    auto domainEnd = [&](double inside, double outside) {
        halve(inside, outside, [&](double x) { return defined(f(x)); });
        return inside;
    };
    // Whether the size's logarithm rises toward `inside` from the value at
    // `end` and at 2, 4, 8 and 16 times its distance, by no less at each
    // halving of the distance, as toward a pole. A factor that changes
    // slowly beside the power may take a little off each rise toward the
    // pole (ln(x)/x^2 passes the largest number 1.4e-153 right of 0, and
    // rises by 2 ln 2 plus a 350th of ln 2, less at each halving, as ln x
    // grows): a 64th is let pass, where a finite value only passing the
    // largest number rises half as much at each halving.
    auto risesTowardPole = [&](double inside, double end, double endValue) {
        const double reach = end - inside;
        double nearer = std::log(std::fabs(endValue)), rise = std::numeric_limits<double>::infinity();
        bool rising = true;
        for (int n = 1; n <= 4 && rising; ++n) {
            const double v = f(inside + std::ldexp(reach, n));
            const double size = defined(v) ? std::log(std::fabs(v)) : std::numeric_limits<double>::quiet_NaN();
            rising = nearer - size > 0.0 && nearer - size <= rise * (1.0 + 1.0 / 64.0);
            rise = nearer - size;
            nearer = size;
        }
        return rising;
    };
    // The poles the values show come first, so that a steep gap beside
    // one adds no second candidate there.
    scanForPoles();
    for (int u = 1; u < count; ++u) {
        const UvoCurveSample &s = samples[u];
        if (!inStretch) {
            if (!s.broken)
                continue;
            inStretch = true;
            g = u - 1;
        } else if (!s.broken) {
            rightSample = s.point;
            leftSample = samples[g].point;
            if (g > 0 && u - g < 25 && std::fabs(samples[g].slope) > threshold && vertical) {
                const int v = g + (u - g) / 2;
                const double xv = samples[v].point.x;
                if (farFromVerticalAsymptotes(xv, 0.1))
                    addVertical(xv, false);
            }
            inStretch = false;
        }
    }

    // Where the function stops having values between two samples (in view
    // or not): an asymptote at the end of its values, fixed there, only
    // where the value grows without bound toward it (ln x, 1/sqrt(x)), not
    // where the curve ends at a value (sqrt(x - 2) + 5, arcsin x).
    for (int u = 1; vertical && u < count; ++u) {
        const UvoPoint &p0 = samples[u - 1].point;
        const UvoPoint &p1 = samples[u].point;
        if (defined(p0.y) == defined(p1.y) || !(p1.x > p0.x))
            continue;
        const bool valuesLeft = defined(p0.y);
        // The looks reach a step of the view at least: a sample moved onto
        // the end of the values lies a last digit from the next.
        const double width = std::max(p1.x - p0.x, featureStep());
        const double end = domainEnd(valuesLeft ? p0.x : p1.x, valuesLeft ? p1.x : p0.x);
        const double endValue = f(end);
        double place = end;
        double settled = std::numeric_limits<double>::quiet_NaN();
        if (curvebreaks::pastLargest(endValue) || !growsWithoutBoundToward(end, valuesLeft ? -1.0 : 1.0, width)) {
            // A pole between an end at an ordinary value and the sample
            // beside it, which the pole scan, looking between samples with
            // values alone, does not see (sqrt(x)/ln(x) at 1, right of its
            // end at 0, in a view so wide that one step holds both).
            const double beside = valuesLeft ? p0.x : p1.x;
            double between = end;
            if (!curvebreaks::pastLargest(endValue)
                && curvebreaks::poleBetween(std::min(end, beside), std::max(end, beside), f, &between)
                && std::fabs(between - end) > 1e-6 * width && farFromVerticalAsymptotes(between, 1e-6 * width)) {
                rightSample = p1;
                leftSample = p0;
                addVertical(between, true);
            }
            // A value that runs past the largest number has none before
            // its pole (e^(1/x) from 0 to about 0.0014): where one end of
            // the stretch without value is too large for a number and the
            // other has a value of an ordinary size that does not run off
            // itself, the pole is at the ordinary end, and the side that
            // settles ends in a hole there. Passing the largest number is
            // no pole by itself: e^x, e^(x^2) or e^(1000 sin(x)) grow from
            // finite values all the way, and their stretches without value
            // never end, or end in values as large. A stretch that runs
            // past the samples is followed beyond them (e^(1/(x-c)) in a
            // view of c +- 0.001 has no value right of c within it).
            const int step = valuesLeft ? 1 : -1;
            int w = valuesLeft ? u : u - 1;
            while (w >= 0 && w < count && !defined(samples[w].point.y))
                w += step;
            double other = std::numeric_limits<double>::quiet_NaN();
            if (w >= 0 && w < count) {
                other = domainEnd(samples[w].point.x, samples[w - step].point.x);
            } else if (!curvebreaks::pastLargest(endValue)) {
                const double edge = samples[w - step].point.x;
                double last = edge;
                for (int k = 0; k < 40 && std::isnan(other); ++k) {
                    const double x = edge + step * std::ldexp(featureStep(), k);
                    if (defined(f(x)))
                        other = domainEnd(x, last);
                    last = x;
                }
            } else {
                // Past the largest number up to where the function has no
                // value at all (e^(1/x)/sqrt(x) from about 0.0014 down to 0,
                // where sqrt has none): the evaluation gives no value where
                // the value is too large and a failed step where a part has
                // none, and the two meet at the pole. It is one where the
                // size's logarithm rises toward that place as toward a pole,
                // by no less at each halving of the distance (1/x), not by
                // less and less as where a finite value only passes the
                // largest number (e^(1000x) sqrt(1-x) toward 1).
                int k = valuesLeft ? u : u - 1;
                while (k >= 0 && k < count && samples[k].point.y == UvoNoValue)
                    k += step;
                double inside = end, outside = k >= 0 && k < count ? samples[k].point.x : end;
                halveToNeighbours(inside, outside, [&](double x) {
                    const double v = f(x);
                    return defined(v) || v == UvoNoValue;
                });
                if (f(inside) == UvoNoValue && risesTowardPole(inside, end, endValue)
                    && curvebreaks::hasValue(endValue))
                    other = inside;
            }
            // A gap of rounding between two ordinary values, neither seen
            // running off from a step away: tan and cot have no value
            // within 1e-8 radians of a pole, a gap over several samples of
            // a view 0.0002 degrees wide, beside which the values stop
            // growing a step from it. Looked at from a thousand times its
            // width, both sides run off toward it: the pole is its middle.
            if (valuesLeft && !std::isnan(other) && other - end <= 8e-6 * std::max(1.0, std::fabs(end))
                && !curvebreaks::pastLargest(endValue) && !curvebreaks::pastLargest(f(other))
                && curvebreaks::runsOffToward(f, end, -1.0, 1024.0 * (other - end))
                && curvebreaks::runsOffToward(f, other, 1.0, 1024.0 * (other - end))
                && !growsWithoutBoundToward(other, 1.0, width)) {
                const double middle = end + (other - end) / 2.0;
                if (farFromVerticalAsymptotes(middle, width / 4.0)) {
                    rightSample = p1;
                    leftSample = p0;
                    addVertical(middle, true);
                }
                continue;
            }
            if (std::isnan(other) || curvebreaks::pastLargest(f(other)) == curvebreaks::pastLargest(endValue))
                continue;
            const bool atEnd = !curvebreaks::pastLargest(endValue);
            place = atEnd ? end : other;
            // The side of the place where its values lie.
            const double side = atEnd == valuesLeft ? -1.0 : 1.0;
            // An end that runs off states its own pole from its side; one
            // beyond the samples is out of the view.
            if (!atEnd && (growsWithoutBoundToward(other, side, width) || other < samples.first().point.x
                           || other > samples.last().point.x))
                continue;
            // Past the end, failed steps as few as the rounding of a
            // divisor's zero leaves (1 - cos x is 0 in double within 6.7e-7
            // of 0 in gradians), up to values too large for a number: the
            // pole is inside that gap, at 0 or the plain number there or
            // else its middle, and the end is only the gap's edge
            // (e^(1/x)/(1-cos(x)) at 0).
            bool acrossGap = false;
            if (atEnd) {
                double failed = std::nextafter(end, -side * std::numeric_limits<double>::infinity());
                double tooLarge = end - side * 4e-6 * std::max(1.0, std::fabs(end));
                if (f(failed) == UvoFailedStep && f(tooLarge) == UvoNoValue) {
                    halve(failed, tooLarge, [&](double x) { return f(x) == UvoFailedStep; });
                    place = curvebreaks::placeInGap(std::min(end, failed), std::max(end, failed));
                    acrossGap = true;
                }
            }
            settled = acrossGap ? settlesAcrossRounding(f, place, side, width) : curvebreaks::settlesOn(f, place, side, width);
        }
        // A pole beside a lone sample without value is the pole scan's;
        // one it found among the values beside the end, past the end's
        // last digits, is another (ln(x)/(x-0.001) at 0 and at 0.001), also
        // where this pole is at the stretch's other end (e^(1/x)/ln(x) at 0
        // and at 1, in a view so wide that the samples step over both).
        bool scanned = false;
        for (const UvoPointOfInterest &q : std::as_const(pointsOfInterest))
            scanned = scanned
                      || (q.type == UvoPoiType::VerticalAsymptote && std::fabs(place - q.px) <= width / 4.0
                          && !((q.px - end) * (valuesLeft ? -1.0 : 1.0) > 1e-6 * width));
        if (scanned)
            continue;
        rightSample = p1;
        leftSample = p0;
        addVertical(place, true, true);
        // A second pole between this one and the sample beside the end,
        // which the pole scan, looking between samples with values, does
        // not see (e^(1/x)/ln(x) at 1, where one step holds 0 and 1).
        double second = place;
        const double beside = valuesLeft ? p0.x : p1.x;
        if (curvebreaks::otherPoleBeside(std::min(place, beside), std::max(place, beside), place, f, &second)
            && second != place && farFromVerticalAsymptotes(second, 1e-6 * width))
            addVertical(second, true);
        if (!std::isnan(settled))
            addPointOfInterest(place, settled, UvoPoiType::PointDiscontinuity);
    }

    // Where the samples beside it have no value at all: a stretch too large
    // for a number meets one where a part has none, and runs on past the
    // samples (e^(1/x)/ln(x) in a view a thousandth wide about 0, too large
    // right of 0 up to about 0.0014, with no logarithm left of it). Followed
    // beyond the samples to its first value, the size's logarithm must rise
    // toward the meeting place as toward a pole, as above: by no less at
    // each halving of the distance.
    for (int u = 1; vertical && u < count; ++u) {
        const double y0 = samples[u - 1].point.y, y1 = samples[u].point.y;
        if (!((y0 == UvoNoValue && y1 == UvoFailedStep) || (y0 == UvoFailedStep && y1 == UvoNoValue)))
            continue;
        const int step = y1 == UvoNoValue ? 1 : -1;
        int w = step > 0 ? u : u - 1;
        while (w >= 0 && w < count && samples[w].point.y == UvoNoValue)
            w += step;
        if (w >= 0 && w < count)
            continue;
        const double edge = samples[w - step].point.x;
        double last = edge, end = std::numeric_limits<double>::quiet_NaN();
        for (int k = 0; k < 40 && std::isnan(end); ++k) {
            const double x = edge + step * std::ldexp(featureStep(), k);
            if (defined(f(x)))
                end = domainEnd(x, last);
            last = x;
        }
        const double endValue = std::isnan(end) ? 0.0 : f(end);
        if (!curvebreaks::pastLargest(endValue) || !curvebreaks::hasValue(endValue))
            continue;
        double inside = samples[step > 0 ? u : u - 1].point.x, outside = samples[step > 0 ? u - 1 : u].point.x;
        halveToNeighbours(inside, outside, [&](double x) { return f(x) == UvoNoValue; });
        if (f(inside) != UvoNoValue || !risesTowardPole(inside, end, endValue)
            || !farFromVerticalAsymptotes(inside, featureStep() / 4.0))
            continue;
        rightSample = samples[u].point;
        leftSample = samples[u - 1].point;
        addVertical(inside, true);
    }

    // 7. Horizontal and oblique asymptotes from the values far out.
    if (!options.hAsym || !plane)
        return;
    const UvoAxisView yView = plane->yAxisView();
    auto insideY = [&](double v) { return v > yView.minimum && v < yView.maximum; };
    auto d = [this](double x) { return derivativeAt(x); };
    const bool startOpen = startKind() == UvoEndKind::Plain;
    const bool endOpen = endKind() == UvoEndKind::Plain;
    const double farLeft = f(-100000.0);
    const double farRight = f(100000.0);
    if (startOpen && endOpen) {
        if (std::fabs(farLeft - farRight) < 0.005 && std::fabs(d(-100000.0)) <= 1e-8
            && std::fabs(d(100000.0)) <= 1e-8 && insideY(farLeft))
            addPointOfInterest(0.0, (farLeft + farRight) / 2.0, UvoPoiType::HorizontalAsymptote);
    } else if (startOpen) {
        if (std::fabs(farLeft - f(-95000.0)) < 0.005 && std::fabs(d(-100000.0)) <= 1e-8
            && insideY(farLeft))
            addPointOfInterest(0.0, farLeft, UvoPoiType::HorizontalAsymptote);
    } else if (endOpen) {
        if (std::fabs(farRight - f(95000.0)) < 0.005 && std::fabs(d(100000.0)) <= 1e-8
            && insideY(farRight))
            addPointOfInterest(0.0, farRight, UvoPoiType::HorizontalAsymptote);
    }
    if (startOpen && endOpen) {
        const double s1 = d(500.0);
        const double s2 = d(-500.0);
        const double f1 = f(500.0);
        const double f2 = f(-500.0);
        if (std::fabs(s1 - s2) <= 0.01 && std::fabs(s2 - (f1 - f2) / 1000.0) <= 0.01
            && std::fabs(s2) > 0.01 && std::fabs(s2 - d(0.0)) > 0.01) {
            const double c = (f1 + f2) / 2.0;
            if (insideY(c)) {
                const int k = addPointOfInterest(0.0, c, UvoPoiType::ObliqueAsymptote);
                if (k >= 0)
                    pointsOfInterest[k].parameter = s2;
            }
        }
    }
}
