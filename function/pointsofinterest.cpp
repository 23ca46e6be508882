// Points of interest of a function: candidates from the samples (sign
// changes of the value, the slope and the slope's change, undefined
// stretches, the behaviour far out), numeric refinement of each candidate,
// discontinuities from the denominator, and the final conversion of the
// points of x-of-y and polar functions with their screen positions.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"

#include <cmath>
#include <utility>

namespace {

// Steps of a walk through an undefined stretch between two samples.
constexpr int stretchWalkSteps = 500;

bool defined(double v)
{
    return v != UvoNoValue && v != UvoFailedStep && std::isfinite(v);
}

// The side of the target a value lies on: true above or on it.
bool above(double v, double target)
{
    return v >= target;
}

} // namespace

// ---------------------------------------------------------------------------
// The list

int UvoFunction5::addPointOfInterest(double x, double y, int type, bool fixed)
{
    if (pointsOfInterest.size() >= UvoPointOfInterest::maximumPerFunction)
        return -1;
    UvoPointOfInterest p;
    p.setPosition(x, y);
    p.type = type;
    p.fixed = fixed;
    p.id = qint16(pointsOfInterest.size());
    pointsOfInterest.append(p);
    return int(pointsOfInterest.size()) - 1;
}

bool UvoFunction5::farFromVerticalAsymptotes(double x, double d) const
{
    for (const UvoPointOfInterest &p : pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote && std::fabs(x - p.px) <= d)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Drivers

void UvoFunction5::findAllPointsOfInterest()
{
    forEachSection(&UvoFunction5::findPointsOfInterest);
}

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
    for (int i = first; i < int(pointsOfInterest.size()); ++i) {
        switch (pointsOfInterest[i].type) {
        case UvoPoiType::XIntercept: refineIntercept(i, 0.0); break;
        case UvoPoiType::HorizontalPoint: refineTurningPoint(i, 0.0); break;
        case UvoPoiType::Inflection: refineInflection(i, 0.0); break;
        case UvoPoiType::VerticalAsymptote:
            refineAsymptote(i);
            // A steep gap where the curve stops at a finite value (the
            // end of sqrt(x^3-x)) or swings fast but stays bounded
            // (x*sin(1/x)) is no asymptote.
            if (!pointsOfInterest[i].fixed && !isPoleAt(pointsOfInterest[i]))
                pointsOfInterest[i].type = UvoPoiType::NoneFound;
            // Two candidates of one stretch can refine to the same pole.
            for (int j = first; j < i && pointsOfInterest[i].type == UvoPoiType::VerticalAsymptote; ++j) {
                const UvoPointOfInterest &other = pointsOfInterest[j];
                if (other.type == UvoPoiType::VerticalAsymptote
                    && std::fabs(other.px - pointsOfInterest[i].px) <= 1e-3 * std::max(sampleStep, 1e-9))
                    pointsOfInterest[i].type = UvoPoiType::NoneFound;
            }
            break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------------------
// Producers

void UvoFunction5::findCurvePointsOfInterest()
{
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };

    // 1. The step of the second derivative follows the sampling.
    double h = sampleStep / 1000.0;
    if (h == 0.0 || !std::isfinite(h))
        h = 1e-6;
    secondStep1 = h;
    secondStep2 = 2.0 * h;
    secondDenominator = h * h;

    const bool pointsMode = options.plotAsPoints;

    // 2. The y-intercept.
    if (!pointsMode) {
        const double y0 = f(0.0);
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

    // 5. Sign changes of the value, of the slope and of the slope's change.
    const int count = int(samples.size());
    if (count == 0)
        return;
    bool valueSign = samples[0].point.y >= 0.0;
    bool slopeSign = true;
    bool changeSign = true;
    double previousSlope = 1.0;
    const bool second = options.showSecondDerivative;
    for (int i = 0; i < count; ++i) {
        UvoCurveSample &s = samples[i];
        const bool ySign = s.point.y >= 0.0;
        if (ySign != valueSign) {
            valueSign = ySign;
            addPointOfInterest(s.point.x, s.point.y, UvoPoiType::XIntercept);
        }
        s.slope = derivativeAt(s.point.x);
        if (second)
            s.secondDerivative = secondDerivativeAt(s.point.x);
        if ((s.slope >= 0.0) != slopeSign) {
            slopeSign = s.slope >= 0.0;
            if (i > 2)
                addPointOfInterest(s.point.x, s.point.y, UvoPoiType::HorizontalPoint);
        }
        const double change = s.slope - previousSlope;
        if ((change >= 0.0) != changeSign && std::fabs(change) > 0.01) {
            changeSign = change >= 0.0;
            if (i > 2)
                addPointOfInterest(s.point.x, s.point.y, UvoPoiType::Inflection);
        }
        previousSlope = s.slope;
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
    auto addVertical = [&](double x, bool fixed) {
        const int k = addPointOfInterest(x, 0.0, UvoPoiType::VerticalAsymptote, fixed);
        if (k >= 0) {
            pointsOfInterest[k].aux1 = rightSample;
            pointsOfInterest[k].aux2 = leftSample;
        }
    };
    // A stretch out of view can be long (a small view of 2+1/x) or run to
    // the end of the samples; inside it a pole shows as a change of sign
    // between two samples or as a sample larger than both its neighbours.
    // Whether a candidate is a pole is checked once its place is refined,
    // so a pole at 0 counts like any other.
    auto scanStretch = [&](int from, int to) {
        for (int j = from + 1; vertical && j < to; ++j) {
            const double y0 = samples[j - 1].point.y, y1 = samples[j].point.y;
            if (!defined(y0) || !defined(y1))
                continue;
            const bool signChange = (y0 < 0.0) != (y1 < 0.0);
            const bool peak = j + 1 < to && defined(samples[j + 1].point.y)
                              && std::fabs(y1) > std::fabs(y0)
                              && std::fabs(y1) > std::fabs(samples[j + 1].point.y);
            if (!signChange && !peak)
                continue;
            if (!farFromVerticalAsymptotes(samples[j].point.x, 0.1))
                continue;
            const int k = addPointOfInterest(samples[j].point.x, 0.0, UvoPoiType::VerticalAsymptote,
                                             false);
            if (k < 0)
                return;
            pointsOfInterest[k].aux2 = samples[j - 1].point;
            pointsOfInterest[k].aux1 = samples[signChange ? j : j + 1].point;
        }
    };
    for (int u = 1; u < count; ++u) {
        const UvoCurveSample &s = samples[u];
        const UvoCurveSample &before = samples[u - 1];
        const double step = (s.point.x - before.point.x) / stretchWalkSteps;
        if (!inStretch) {
            if (!s.broken)
                continue;
            inStretch = true;
            g = u - 1;
            if (s.point.y == UvoFailedStep && vertical && step > 0.0) {
                // The last defined x before the curve stops.
                double x = before.point.x;
                for (int n = 0; n <= stretchWalkSteps && defined(f(x)) && x < s.point.x; ++n)
                    x += step;
                const double d = x - step;
                if (std::fabs(f(d)) > 3.0)
                    addVertical(d, true);
            }
        } else if (!s.broken) {
            rightSample = s.point;
            leftSample = samples[g].point;
            if (g > 0 && u - g < 25 && std::fabs(samples[g].slope) > threshold && vertical) {
                const int v = g + (u - g) / 2;
                const double xv = samples[v].point.x;
                if (farFromVerticalAsymptotes(xv, 0.1))
                    addVertical(xv, false);
            }
            scanStretch(g, u);
            if (before.point.y == UvoFailedStep && vertical && step > 0.0) {
                // The first defined x after the curve starts again.
                double x = before.point.x;
                for (int n = 0; n <= stretchWalkSteps && !defined(f(x)) && x < s.point.x; ++n)
                    x += step;
                if (std::fabs(f(x)) > 3.0)
                    addVertical(x, true);
            }
            inStretch = false;
        }
    }
    if (inStretch)
        scanStretch(g, count);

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

void UvoFunction5::addSamplePoints()
{
    if (!currentSamples)
        return;
    int type = UvoPoiType::PointOnPlane;
    switch (kind()) {
    case UvoFunctionKind::PolarPoints: type = UvoPoiType::VectorPoint; break;
    case UvoFunctionKind::Complex: type = UvoPoiType::ComplexPoint; break;
    case UvoFunctionKind::ComplexPolar: type = UvoPoiType::ComplexPolarPoint; break;
    default: break;
    }
    for (const UvoCurveSample &s : currentSamples->samples)
        if (addPointOfInterest(s.point.x, s.point.y, type) < 0)
            break;
}

void UvoFunction5::addSlopePoints()
{
    if (!currentSamples)
        return;
    for (const UvoCurveSample &s : currentSamples->samples) {
        const int k = addPointOfInterest(s.point.x, s.point.y, UvoPoiType::Slope);
        if (k < 0)
            break;
        pointsOfInterest[k].parameter = s.slope;
    }
}

// ---------------------------------------------------------------------------
// Discontinuities

void UvoFunction5::findPointDiscontinuities()
{
    // 1. The denominator is sampled like the function itself.
    currentSection = -1;
    currentCode = &denominatorCode;
    currentSamples = nullptr;
    if (!denominatorCode.isEmpty())
        sampleSection();

    // 2. Sign changes of the denominator.
    const int k = kind();
    const bool explicitOrPolar = k == UvoFunctionKind::Explicit || k == UvoFunctionKind::XOfY
                              || k == UvoFunctionKind::Polar || k == UvoFunctionKind::PolarAngle;
    if (compiled && explicitOrPolar && !denominatorCode.isEmpty() && currentSamples
        && !currentSamples->samples.isEmpty()) {
        const QVector<UvoCurveSample> samples = currentSamples->samples;
        bool sign = samples[0].point.y >= 0.0;
        for (const UvoCurveSample &s : samples) {
            const bool now = s.point.y >= 0.0;
            if (now == sign)
                continue;
            sign = now;
            const int i = addPointOfInterest(s.point.x, s.point.y,
                                             UvoPoiType::DiscontinuityCandidate);
            if (i < 0)
                break;
            refineIntercept(i, 0.0);
        }
    }

    // 3. The one value the domain excludes.
    if (compiled && hasHole() && k == UvoFunctionKind::Explicit) {
        currentSamples = nullptr;
        selectSection(0, false);
        const UvoPoint p = curvePoint(holeValue(), 0.0, holeValue());
        addPointOfInterest(p.x, p.y, UvoPoiType::PointDiscontinuity);
    }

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
    for (UvoPointOfInterest &p : pointsOfInterest) {
        if (p.type != UvoPoiType::DiscontinuityCandidate)
            continue;
        const double a = evaluate(p.px - 0.00001, UvoNoValue).y;
        const double b = evaluate(p.px + 0.00001, UvoNoValue).y;
        if ((a < 0.0) != (b < 0.0) || std::fabs(a) > 1000.0 || !std::isfinite(a)
            || !std::isfinite(b)) {
            p.type = UvoPoiType::VerticalAsymptote;
        } else {
            p.type = UvoPoiType::PointDiscontinuity;
            p.py = (a + b) / 2.0;
        }
    }
}

// ---------------------------------------------------------------------------
// Refinement

void UvoFunction5::refineIntercept(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    UvoPointOfInterest &p = pointsOfInterest[index];
    const double x0 = p.px;
    double s = derivativeAt(x0);
    if (s == 0.0)
        s = 0.001;
    const double y0 = f(x0);

    // Undefined marks are huge positive values: far above 10000 the search
    // first walks back to where the function has values.
    double x1 = x0 - 0.1;
    double h1 = 0.0;
    const bool nearValues = y0 < 10000.0;
    if (nearValues) {
        const double t = y0 > target ? std::fabs(s) : y0 < target ? -std::fabs(s) : s;
        x1 = x0 + 3.0 * (target - p.py) / t;
        h1 = f(x1);
    }

    double x = x0;
    if (nearValues && h1 < 10000.0) {
        double r = f(x) - target;
        for (int n = 0; n < 30 && std::fabs(r) > 1e-8; ++n) {
            const double slope = derivativeAt(x);
            if (slope == 0.0 || !std::isfinite(slope))
                break;
            x -= r / slope;
            if (!std::isfinite(x))
                break;
            r = f(x) - target;
        }
    } else {
        double half = (x0 - x1) / 2.0;
        double direction = 1.0;
        if (nearValues) {
            x = x0;
            direction = -1.0;
        } else {
            x = x1;
        }
        for (int n = 0; n < 100; ++n) {
            const double next = x + direction * half;
            if (f(next) < 10000.0)
                x = next;
            else
                half /= 2.0;
        }
    }

    p.px = x;
    p.py = f(x);
    double width = 0.0;
    if (plane) {
        const UvoAxisView xv = plane->xAxisView();
        width = xv.maximum - xv.minimum;
    }
    const bool moved = width > 0.0 && std::fabs(x - x0) / width > 0.005;
    if (!(std::fabs(target - p.py) < 1e-8) || moved || !std::isfinite(x))
        p.type = UvoPoiType::NoneFound;
}

void UvoFunction5::refineTurningPoint(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    auto d1 = [this](double x) { return derivativeAt(x); };
    auto d2 = [this](double x) { return secondDerivativeAt(x); };
    const double x0 = pointsOfInterest[index].px;

    double q = d2(x0);
    if (q == 0.0)
        q = 0.001;
    const double slope0 = d1(x0);
    if ((slope0 > target && q < 0.0) || (slope0 < target && q > 0.0))
        q = -q;
    double v = x0 + 4.0 * (target - slope0) / q;
    pointsOfInterest[index].px = v;
    double r = x0;
    if (d1(v) > slope0)
        std::swap(r, v);

    const bool bracket = (d1(r) >= 0.0) != (d1(v) >= 0.0);
    if (bracket) {
        double residual = 100.0;
        double x = r;
        for (int n = 0; n < 50 && std::fabs(residual) > 0.0001; ++n) {
            const double slope = d1(x);
            const double curvature = d2(x);
            residual = slope - target;
            if (curvature == 0.0 || !std::isfinite(curvature))
                break;
            x -= slope / curvature;
            if (!std::isfinite(x))
                break;
        }
        UvoPointOfInterest &p = pointsOfInterest[index];
        // Maximum or minimum by the curvature where the search ended.
        const double curvature = d2(x);
        if (curvature > 0.0 && std::isfinite(curvature))
            p.type = UvoPoiType::LocalMinimum;
        else if (curvature < 0.0)
            p.type = UvoPoiType::LocalMaximum;
        p.px = x;
        p.py = f(x);
        if (!(std::fabs(residual) < 0.0001) || !std::isfinite(x))
            p.type = UvoPoiType::NoneFound;
        return;
    }

    // No sign change of the slope: a horizontal inflection, when there is one.
    refineInflection(index, 0.0);
    if (pointsOfInterest[index].type != UvoPoiType::NoneFound)
        pointsOfInterest[index].type = UvoPoiType::HorizontalInflection;
}

void UvoFunction5::refineInflection(int index, double target)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    auto d2 = [this](double x) { return secondDerivativeAt(x); };
    UvoPointOfInterest &p = pointsOfInterest[index];
    const double x0 = p.px;
    const double c0 = d2(x0);

    // The third derivative, from a coarser step when the fine one shows none;
    // with neither the second derivative does not change here.
    double q = (d2(x0 + 0.001) - c0) / 0.001;
    if (q == 0.0)
        q = (d2(x0 + 0.01) - c0) / 0.01;
    if (q == 0.0 || !std::isfinite(q) || !std::isfinite(c0)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }

    // A step beyond the view comes from rounding noise in a flat second
    // derivative, not from an inflection near the candidate.
    const double s = 4.0 * (target - c0) / q;
    double reach = 1e6;
    if (plane) {
        const UvoAxisView xv = plane->xAxisView();
        reach = std::fabs(xv.maximum - xv.minimum);
    }
    if (!(std::fabs(s) <= reach)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    const double other = (above(d2(x0 - s), target) != above(c0, target)) ? x0 - s : x0 + s;
    double hi = x0;
    double lo = other;
    if (d2(lo) > d2(hi))
        std::swap(hi, lo);
    double m = x0;
    for (int n = 0; n < 30; ++n) {
        m = (hi + lo) / 2.0;
        if (d2(m) > target)
            hi = m;
        else
            lo = m;
    }
    p.px = m;
    p.py = evaluate(m, UvoNoValue).y;
    if (!std::isfinite(m)) {
        p.type = UvoPoiType::NoneFound;
        return;
    }
    if (!(std::fabs(target - d2(m)) < 0.01))
        p.type = UvoPoiType::NoneFound;
    if (std::fabs(derivativeAt(m)) <= 0.0001)
        p.type = UvoPoiType::HorizontalInflection;
}

bool UvoFunction5::isPoleAt(const UvoPointOfInterest &p)
{
    double width = p.aux1.x - p.aux2.x;
    if (!(width > 0.0) || !std::isfinite(width))
        width = sampleStep > 0.0 ? sampleStep : 1e-3;
    // On at least one side the size of the value grows at every step
    // towards the place, over five decades of distance, to at least twice
    // what it was (1/x grows a hundred thousand times, ln|x| about three
    // times; a jump or a bounded swing does not grow steadily).
    for (const double side : {-1.0, 1.0}) {
        double first = 0.0, previous = 0.0;
        bool growing = true;
        for (int k = 1; k <= 6 && growing; ++k) {
            const double v = evaluate(p.px + side * width * std::pow(10.0, -k), UvoNoValue).y;
            if (!defined(v) || !std::isfinite(v)) {
                growing = false;
                break;
            }
            const double size = std::fabs(v);
            if (k == 1)
                first = size;
            else if (!(size > previous))
                growing = false;
            previous = size;
        }
        if (growing && previous >= 2.0 * first && previous > 0.0)
            return true;
    }
    return false;
}

void UvoFunction5::refineAsymptote(int index)
{
    if (index < 0 || index >= int(pointsOfInterest.size()))
        return;
    UvoPointOfInterest &p = pointsOfInterest[index];
    if (p.fixed)
        return;
    auto f = [this](double x) { return evaluate(x, UvoNoValue).y; };
    double a = std::min(p.aux2.x, p.aux1.x);
    double b = std::max(p.aux2.x, p.aux1.x);
    double fa = f(a), fb = f(b);
    // Where the value changes sign the pole is kept between the ends (a
    // bisection); where it keeps its sign the larger value is followed (a
    // ternary search). Both always shrink the interval.
    for (int n = 0; n < 80 && b - a > 0.0; ++n) {
        const double m = (a + b) / 2.0;
        if (m <= a || m >= b)
            break;
        const double fm = f(m);
        if (!defined(fm) || !defined(fa) || !defined(fb)) {
            if (!defined(fm))
                a = b = m; // no value at the pole itself
            break;
        }
        if ((fa < 0.0) != (fb < 0.0)) {
            if ((fm < 0.0) == (fa < 0.0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
                fb = fm;
            }
        } else {
            const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
            const double f1 = f(m1), f2 = f(m2);
            if (!defined(f1) || !defined(f2))
                break;
            if (std::fabs(f1) < std::fabs(f2)) {
                a = m1;
                fa = f1;
            } else {
                b = m2;
                fb = f2;
            }
        }
    }
    p.px = (a + b) / 2.0;
}

// ---------------------------------------------------------------------------
// Conversion for the kind

void UvoFunction5::finishPointsOfInterest()
{
    const double k = 1.0 / angleUnitsPerRadian();
    auto screenOf = [this](const UvoPoint &w, UvoPointOfInterest &p) {
        if (!plane)
            return;
        const UvoPoint s = plane->worldToScreenPolar(w, false, false);
        p.sx = s.x;
        p.sy = s.y;
    };
    auto cartesian = [k](double angle, double r) {
        return UvoPoint(r * std::cos(k * angle), r * std::sin(k * angle));
    };
    switch (kind()) {
    case UvoFunctionKind::XOfY:
        for (UvoPointOfInterest &p : pointsOfInterest) {
            std::swap(p.px, p.py);
            switch (p.type) {
            case UvoPoiType::YIntercept: p.type = UvoPoiType::XInterceptSecondForm; break;
            case UvoPoiType::XIntercept:
            case UvoPoiType::XInterceptSecondForm: p.type = UvoPoiType::YIntercept; break;
            case UvoPoiType::HorizontalInflection: p.type = UvoPoiType::VerticalInflection; break;
            case UvoPoiType::LocalMaximum:
            case UvoPoiType::LocalMinimum: p.type = UvoPoiType::TurningPoint; break;
            default: break;
            }
            screenOf(p.position(), p);
        }
        break;
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        for (UvoPointOfInterest &p : pointsOfInterest) {
            if (kind() == UvoFunctionKind::PolarAngle)
                std::swap(p.px, p.py);
            switch (p.type) {
            case UvoPoiType::YIntercept:
            case UvoPoiType::XIntercept:
            case UvoPoiType::HorizontalInflection: p.type = UvoPoiType::NoneFound; break;
            case UvoPoiType::LocalMaximum:
            case UvoPoiType::LocalMinimum:
                p.type = UvoPoiType::PolarTurningPoint;
                screenOf(cartesian(p.px, p.py), p);
                break;
            default: break;
            }
        }
        break;
    case UvoFunctionKind::Parametric:
    case UvoFunctionKind::Implicit:
        break;
    default:
        for (UvoPointOfInterest &p : pointsOfInterest)
            screenOf(p.position(), p);
        break;
    }
}
