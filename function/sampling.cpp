// Sampling of a function over the view (stage: sample, function/README.md):
// the replot driver, the samplers of every function kind, the order of the
// clean-up passes after sampling (refineSamples), the cartesian post-pass,
// the drawn range and the family of curves over a slider constant.
#include "function/uvofunction5.h"

#include "equation/expressiontext.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "function/breakplaces.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/edgehalving.h"
#include "function/functiontextcheck.h"
#include "function/overflowsides.h"
#include "function/pairbreaks.h"
#include "function/planemapping.h"
#include "function/tokenizer.h"
#include "function/uvoconstantset.h"
#include "function/uvocurvemark.h"
#include "function/vectorstate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// Steps of the explicit grid, of parametric and of polar curves.
constexpr int explicitSteps = 500;
constexpr int parametricSteps = 1600;
constexpr int polarSteps = 1599;
// Samples of a parametric or polar section in points mode, where a tiny
// typed step would otherwise ask for any number of samples.
constexpr int pointsModeSampleLimit = 16000;
// Points of a curve in x (or in y) drawn as points: every multiple of the
// step in the view, up to this many, which a replot samples, draws and
// lists within a frame or so; past it none is drawn, and the function says
// why (tooManyPoints, drawProblem).
constexpr int pointsModeLimit = 100000;
// Roots drawn of a complex number: more are not told apart on a screen.
constexpr int complexRootLimit = 1000;
// Columns and rows of a slope field.
constexpr int slopeFieldLineLimit = 1000;

using edgehalving::curveSampleAt;
using edgehalving::halveToEdge;
using edgehalving::insideRange;
using edgehalving::putIn;

// A level that lies on an edge of the view's values has its last digits
// to either side of the edge by turns (abs(x-0.001)-x is -0.001 right of
// 0.001, on a view from -0.001 up): a sample beyond the edge by less than
// viewEdgeHair of the view's height, beside another as near the same edge,
// stands on the edge and is shown there, so that the level is drawn along
// the edge whole, as a level the doubles hold exactly is, not in pieces
// with an arrow at each. A curve that crosses the edge is left to the
// halving onto it. `placed` tells whether a sample's place is drawn.
template<typename Placed>
void putLevelsOnEdges(UvoCurveSample *grid, int n, const UvoAxisView &values, Placed placed)
{
    const double hair = breaktuning::viewEdgeHair * (values.maximum - values.minimum);
    auto edgeNear = [&](double v) {
        return std::fabs(v - values.minimum) <= hair   ? values.minimum
               : std::fabs(v - values.maximum) <= hair ? values.maximum
                                                       : std::numeric_limits<double>::quiet_NaN();
    };
    for (int i = 0; i < n; ++i) {
        UvoCurveSample &s = grid[i];
        if (s.visible)
            continue;
        const double edge = edgeNear(s.point.y);
        if (std::isnan(edge) || !((i > 0 && edgeNear(grid[i - 1].point.y) == edge)
                                  || (i + 1 < n && edgeNear(grid[i + 1].point.y) == edge))
            || !placed(s.point.x))
            continue;
        s.point.y = edge;
        s.visible = true;
        s.broken = false;
    }
}

// The plane point of a radius and an angle; k turns the angle into radians.
UvoPoint fromPolar(double radius, double angle, double k)
{
    return UvoPoint(radius * std::cos(k * angle), radius * std::sin(k * angle));
}

// The places of points mode, the multiples of the step. Where the step is
// a short decimal (0.2, 0.25, 1e-3) each multiple is the decimal it stands
// for: 15 times 0.2 is 3, where the doubles of 0.2 added up pass 3 by their
// rounding (the closed end of [-2,3]), and -30 times 0.2 is -6, where
// sqrt(x+6) has its value. Any other step (pi/4) is multiplied out.
class PointPlaces
{
public:
    explicit PointPlaces(double step)
        : step(step)
    {
        double scale = 1.0;
        for (int digits = 0; digits <= 12; ++digits, scale *= 10.0) {
            const double units = std::round(step * scale);
            if (units >= 1.0 && units < 1e15 && units / scale == step) {
                unitsPerStep = units;
                decimalScale = scale;
                return;
            }
        }
    }

    double at(double k) const
    {
        // A product of whole numbers below 2^53 is exact.
        const double units = k * unitsPerStep;
        if (decimalScale > 0.0 && std::fabs(units) < 9007199254740992.0)
            return units / decimalScale;
        return k * step;
    }

private:
    double step;
    double unitsPerStep = 0.0;
    double decimalScale = 0.0;
};

} // namespace

// ---------------------------------------------------------------------------
// Driver

void UvoFunction5::replot(int)
{
    clearUpperVectorState();
    computeDrawnRange(0);
    resample();
    findAllPointsOfInterest();
    forEachSection(&UvoFunction5::breakAtListedPoles);
    allSamplesToCartesian();
    if (sections.empty())
        currentSection = 0;
    finishPointsOfInterest();
}

void UvoFunction5::resample()
{
    clearUpperVectorState();
    pointsOfInterest.clear();
    breaks.clear();
    sampledSections.clear();
    currentSamples = nullptr;
    // Buffer indexes of the previous pass would name the new buffers.
    for (UvoExecArray &s : sections)
        s.sampleBufferIndex = -1;
    // Drawn as points, the curve states nothing between its points: the
    // divisor's zeros are not looked for.
    if (!drawnAsPoints())
        findPointDiscontinuities();
    if (sections.empty()) {
        currentCode = nullptr;
        sampleSection();
    }
    forEachSection(&UvoFunction5::sampleSection);
    classifyDiscontinuities();
}

void UvoFunction5::forEachSection(void (UvoFunction5::*step)())
{
    for (int i = 0; i < int(sections.size()); ++i) {
        currentSamples = nullptr;
        selectSection(i, true);
        (this->*step)();
    }
    currentSamples = nullptr;
    selectSection(0, true);
}

void UvoFunction5::sampleSection()
{
    if (!compiled || !currentCode || !plane)
        return;
    const bool hasCode = !currentCode->isEmpty();
    const int k = kind();
    switch (k) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
        if (hasCode) {
            sampleExplicit(k == UvoFunctionKind::Explicit);
            closeInOnDomainEnds();
            refineSamplesKeepingPoints();
        }
        break;
    case UvoFunctionKind::Parametric:
        if (hasCode) {
            sampleParametric();
            closeInOnDomainEnds();
        }
        break;
    case UvoFunctionKind::Points:
        sampleVectors(false);
        break;
    case UvoFunctionKind::PolarPoints:
        sampleVectors(true);
        break;
    case UvoFunctionKind::Implicit:
        if (hasCode) {
            const UvoAxisView xv = plane->xAxisView();
            const UvoAxisView yv = plane->yAxisView();
            sampleImplicit(std::max(xv.minimum, rangeStart()), std::min(xv.maximum, rangeEnd()),
                           yv.minimum, yv.maximum);
        }
        break;
    case UvoFunctionKind::Complex:
    case UvoFunctionKind::ComplexPolar:
        if (hasCode)
            sampleComplexRoots();
        break;
    case UvoFunctionKind::SlopeField:
        if (hasCode)
            sampleSlopeField();
        break;
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        if (hasCode) {
            samplePolar();
            closeInOnDomainEnds();
            refineSamplesKeepingPoints();
        }
        break;
    default:
        break;
    }
}

void UvoFunction5::newSampleBuffer()
{
    UvoSampleBuffer buffer;
    buffer.samples.reserve(600);
    buffer.primary = true;
    buffer.sectionIndex = currentSection;
    sampledSections.push_back(std::move(buffer));
    currentSamples = &sampledSections.back();
    if (currentSection >= 0 && currentSection < int(sections.size()))
        sections[size_t(currentSection)].sampleBufferIndex = int(sampledSections.size()) - 1;
}

// ---------------------------------------------------------------------------
// Points mode

double UvoFunction5::pointStep() const
{
    // Read as the table of values reads the same step ("2pi", "b/2",
    // "−0,5"), then as a typed number ("1e3" is 1000, not 1·e·3); only a
    // text neither reads ("sqrt(2)") goes through the expression reader.
    double value = valueTextToDouble(options.pointStepText, options.constants);
    if (std::isnan(value))
        value = typedNumberToDouble(options.pointStepText);
    if (std::isnan(value)) {
        const QString text = equationTextToExpression(options.pointStepText, options.constants, 5);
        value = textToNumber(text, true);
        // The converted text writes fractions and pi in a form the number
        // reader does not take ("(π)/(4)"); the typed text ("pi/4") it does.
        if (isUndefinedValue(value))
            value = textToNumber(options.pointStepText, true);
    }
    double step = std::fabs(value);
    // An unreadable step reads as 1, like a zero one.
    if (step == 0.0 || !std::isfinite(step) || isUndefinedValue(step))
        step = 1.0;
    return step;
}

bool UvoFunction5::drawnAsPoints() const
{
    return options.plotAsPoints && UvoFunctionKind::isCurve(kind());
}

bool UvoFunction5::tooManyPoints() const
{
    const int k = kind();
    if (!options.plotAsPoints || !compiled || !plane || (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY))
        return false;
    const UvoAxisView axis = k == UvoFunctionKind::Explicit ? plane->xAxisView() : plane->yAxisView();
    if (axis.logarithmic || axis.signedLogarithmic)
        return false;
    const double low = std::max(rangeStart(), axis.minimum), high = std::min(rangeEnd(), axis.maximum);
    const double step = pointStep();
    // The multiples from the first at or past low to the last at or
    // before high, as the grid counts them (fillParameterGrid), where a
    // multiple within a millionth of a step of an end stands on it
    // (onTypedEnd): 99.999 is 99 999 steps of 0.001.
    const double count = std::floor(high / step + 1e-6) - std::ceil(low / step - 1e-6) + 1.0;
    return count > pointsModeLimit;
}

QString UvoFunction5::drawProblem() const
{
    return tooManyPoints() ? UvoFunctionTextCheck::tooManyPoints() : QString();
}

void UvoFunction5::roundToPointStep(double *value, double *step) const
{
    *step = pointStep();
    *value = roundTo(*value / *step, 0) * *step;
}

double UvoFunction5::onTypedEnd(double place, double step) const
{
    // Rounding the steps leave is a millionth of a step at most.
    const double slack = 1e-6 * step;
    if (!rangeTyped)
        return place;
    if (typedRange.startKind == UvoEndKind::Closed || typedRange.startKind == UvoEndKind::Open)
        if (std::fabs(place - typedRange.start) <= slack)
            return typedRange.start;
    if (typedRange.endKind == UvoEndKind::Closed || typedRange.endKind == UvoEndKind::Open)
        if (std::fabs(place - typedRange.end) <= slack)
            return typedRange.end;
    return place;
}

// ---------------------------------------------------------------------------
// Explicit grid

void UvoFunction5::fillParameterGrid(UvoSampleBuffer &buffer, double start, double end, bool alongX)
{
    const UvoAxisView axis = alongX ? plane->xAxisView() : plane->yAxisView();
    const bool pointsMode = options.plotAsPoints;
    const bool logScale = axis.logarithmic || axis.signedLogarithmic;
    buffer.samples.clear();
    auto add = [&](double v) {
        UvoCurveSample s;
        s.point = UvoPoint(v, 0.0);
        s.parameter = v;
        buffer.samples.append(s);
    };

    double low, high, step;
    if (!logScale) {
        low = std::max(start, axis.minimum);
        high = std::min(end, axis.maximum);
        step = (high - low) / explicitSteps;
    } else {
        // The range is compared with the axis in exponents: a range bound is
        // turned into the exponent of its magnitude first.
        low = start > 0.0 ? std::max(std::log10(start), axis.positiveLowerExponent)
                          : axis.positiveLowerExponent;
        high = end > 0.0 ? std::min(std::log10(end), axis.positiveUpperExponent)
                         : axis.positiveLowerExponent - 1.0; // no positive part
        const bool negativePart = axis.signedLogarithmic
                                  && axis.negativeUpperExponent != axis.positiveLowerExponent
                                  && start < 0.0;
        step = (high - low) / (negativePart ? explicitSteps / 2 : explicitSteps);
        if (negativePart) {
            // Magnitudes m with -m in [start, end].
            const double nHigh = std::min(axis.negativeUpperExponent, std::log10(-start));
            const double nLow = end < 0.0 ? std::max(axis.negativeLowerExponent, std::log10(-end))
                                          : axis.negativeLowerExponent;
            double nStep = (nHigh - nLow) / (explicitSteps / 2);
            if (pointsMode) {
                double c = nHigh;
                roundToPointStep(&c, &nStep);
            }
            if (nStep > 0.0) {
                for (double c = nHigh; c >= nLow && buffer.samples.size() <= explicitSteps; c -= nStep) {
                    if (!pointsMode && std::fabs(c) < 1e-8)
                        c -= nStep / 10.0;
                    add(-std::pow(10.0, c));
                }
            }
        }
    }
    if (pointsMode)
        roundToPointStep(&low, &step);

    double e = low;
    if (pointsMode && !logScale && tooManyPoints())
        return;
    if (step > 0.0 && std::isfinite(step) && pointsMode && !logScale && std::fabs(low / step) < 1e15) {
        // Every multiple in the view: tooManyPoints bounds them (the
        // bound here only keeps the loop finite should its count be off).
        // The samples are written in place: at 100 000 points an append
        // apiece costs as much as reading the function.
        const PointPlaces places(step);
        double k = std::round(low / step);
        const qsizetype room = qsizetype(std::clamp((high - low) / step + 4.0, 4.0, pointsModeLimit + 4.0));
        buffer.samples.resize(room);
        UvoCurveSample *const grid = buffer.samples.data();
        qsizetype count = 0;
        auto place = [&](double at) { return rangeTyped ? onTypedEnd(at, step) : at; };
        for (e = place(places.at(k)); e <= high && count <= pointsModeLimit + 2 && count < room;
             e = place(places.at(++k))) {
            grid[count].point = UvoPoint(e, 0.0);
            grid[count++].parameter = e;
        }
        buffer.samples.resize(count);
    } else if (step > 0.0 && std::isfinite(step)) {
        while (e <= high && buffer.samples.size() <= explicitSteps) {
            add(logScale ? std::pow(10.0, e) : e);
            e += step;
            if (!pointsMode && std::fabs(e) < 1e-8)
                e += step / 10.0;
        }
    }
    if (e != high) {
        // Where the last step passes the end, the end gets a sample of its
        // own before the one past it: the stretch up to the end is then a
        // pair of samples like any other, looked at for poles (that of
        // 1/(2sin(x)-1) at 11233.33 gradians, between the last step at
        // 11209.5 and a view's end at 11250). Where the steps added up
        // pass it only by their rounding (4140.0000000000264), or the last
        // step stands on it so, the end is that sample.
        const double slack = 1e-6 * step;
        const double last = buffer.samples.isEmpty() ? low : buffer.samples.last().point.x;
        if (!logScale && !pointsMode && e > high + slack && last < high - slack)
            add(high);
        add(logScale ? std::pow(10.0, e) : !pointsMode && e > high && e <= high + slack ? high : e);
    }
}

// ---------------------------------------------------------------------------
// Samplers

void UvoFunction5::sampleExplicit(bool alongX)
{
    newSampleBuffer();
    UvoSampleBuffer &b = *currentSamples;
    fillParameterGrid(b, rangeStart(), rangeEnd(), alongX);
    // The parameter runs along one axis (x for y = f(x), y for x = f(y)),
    // the value along the other.
    const UvoAxisView along = alongX ? plane->xAxisView() : plane->yAxisView();
    const UvoAxisView values = alongX ? plane->yAxisView() : plane->xAxisView();
    const int n = b.samples.size();
    // The grid's steps a whole number of the function's periods: every
    // sample on the same place of its wave, so that all read one value (in
    // gradians 1/sin(100x) has no value at any step of 40, tan(100x) is 0
    // at every step of 4), while between them the function takes others.
    // The inner samples then move off the grid, each by its own part of
    // a step, and are read again.
    // Points mode draws the multiples of its step, whatever the values.
    const bool pointsMode = options.plotAsPoints;
    auto onePhase = [&]() {
        if (n < 8 || !alongX || pointsMode)
            return false;
        // Each the same as the one before (to the rounding of an angle
        // whole turns out), but where the grid steps over 0 by a tenth of
        // a step, which moves the samples after it onto another place of
        // the wave.
        auto same = [&](double u, double v) {
            const bool valued = curvebreaks::hasValue(u);
            return valued == curvebreaks::hasValue(v)
                   && (!valued || std::fabs(u - v) <= 1e-9 * std::max(1.0, std::fabs(u)));
        };
        int apart = 0;
        for (int i = 2; i + 1 < n; ++i)
            if (!same(b.samples[i].point.y, b.samples[i - 1].point.y) && ++apart > 2)
                return false;
        for (int j = 1; j <= 7; ++j) {
            const int i = j * (n - 2) / 8;
            // Not the middle, which a half step may put on the same place.
            const double v = evaluate(b.samples[i].point.x
                                          + 0.3819660112501051 * (b.samples[i + 1].point.x - b.samples[i].point.x),
                                      UvoNoValue)
                                 .y;
            if (!same(v, b.samples[i].point.y))
                return true;
        }
        return false;
    };
    // (Through a pointer: at 100 000 points the list's own access, which
    // checks that it is not shared, costs as much as its values.)
    UvoCurveSample *const grid = b.samples.data();
    // Points mode reads and marks its places a block at a time, while the
    // block is still at hand (100 000 samples are some megabytes); a curve
    // reads all its samples first, to look at them as one.
    constexpr int block = 2048;
    evaluateAt(grid, pointsMode ? std::min(n, block) : n);
    if (onePhase()) {
        // Parts of a step spread as the multiples of the golden ratio are,
        // within a fifth of a step either way.
        for (int i = 1; i + 1 < n; ++i) {
            UvoCurveSample &s = b.samples[i];
            const double part = i * 0.6180339887498949;
            s.point.x += 0.4 * (part - std::floor(part) - 0.5) * (b.samples[i + 1].point.x - s.point.x);
            s.parameter = s.point.x;
            s.point.y = evaluate(s.point.x, UvoNoValue).y;
        }
    }
    const double start = rangeStart(), end = rangeEnd();
    // Points mode asks the restriction at each point only where one is
    // typed or the function is refused (parameterLeftOut).
    const bool askRestriction = pointsMode && (rangeTyped || restrictionUse == RestrictionUse::Refused);
    for (int i = 0, read = pointsMode ? std::min(n, block) : n; i < n; ++i) {
        if (i == read) {
            evaluateAt(grid + i, std::min(n - i, block));
            read += block;
        }
        UvoCurveSample &s = grid[i];
        const double p = s.point.x;
        if (i > 0) {
            // The slope on the plane, dy/dx.
            const UvoCurveSample &q = grid[i - 1];
            const double dp = p - q.point.x;
            const double dv = s.point.y - q.point.y;
            s.slope = alongX ? dv / dp : dp / dv;
        }
        s.visible = true;
        s.broken = s.jump = false;
        // A point is drawn only where the function has a value: not at an
        // open end, nor at the value a restriction leaves out.
        if (!insideRange(s.point.y, values.minimum, values.maximum)
            || !insideRange(p, along.minimum, along.maximum) || !insideRange(p, start, end)
            || (askRestriction && parameterLeftOut(p, 0.0))) {
            s.broken = true;
            s.visible = false;
        }
    }
    if (!pointsMode)
        putLevelsOnEdges(grid, n, values, [&](double p) {
            return insideRange(p, along.minimum, along.maximum) && insideRange(p, start, end);
        });
    if (n > 1)
        grid[0].slope = grid[1].slope;
}

void UvoFunction5::sampleParametric()
{
    if (!currentCode || !currentCode->enabled)
        return;
    const int section = currentSection;
    newSampleBuffer();
    UvoSampleBuffer &b = *currentSamples;
    double start = rangeStart();
    double dt = (rangeEnd() - start) / parametricSteps;
    int count = parametricSteps;
    if (options.plotAsPoints) {
        roundToPointStep(&start, &dt);
        const double c = (rangeEnd() - start) / dt;
        count = c > 0.0 ? int(std::min(c, double(pointsModeSampleLimit))) : 0;
    }
    b.samples.resize(count + 4);
    const bool pointsMode = options.plotAsPoints;
    for (int i = 0; i < count + 4; ++i) {
        UvoCurveSample &s = b.samples[i];
        const double t = pointsMode ? onTypedEnd(start + i * dt, dt) : start + i * dt;
        s.point = UvoPoint(evaluate(t, UvoNoValue).y, 0.0);
        s.parameter = t;
        s.slope = 0.0;
        s.broken = false;
        s.elementKind = 0;
    }
    const bool hasSecond = section + 1 < int(sections.size());
    if (hasSecond)
        selectSection(section + 1, false);
    for (UvoCurveSample &s : b.samples) {
        s.point.y = hasSecond ? evaluate(s.parameter, UvoNoValue).y : UvoFailedStep;
        // Points are drawn only where the restriction keeps the place.
        s.visible = plane->contains(s.point) && !(pointsMode && parameterLeftOut(s.parameter, 0.0));
        // A curve that leaves the view is interrupted there, never joined
        // across the outside.
        s.broken = !s.visible;
    }
    selectSection(section, false);
}

void UvoFunction5::samplePolar()
{
    newSampleBuffer();
    UvoSampleBuffer &b = *currentSamples;
    const double k = 1.0 / angleUnitsPerRadian();
    const bool angleOfRadius = kind() == UvoFunctionKind::PolarAngle;
    double start = rangeStart();
    double step = (rangeEnd() - start) / polarSteps;
    int count = polarSteps;
    if (options.plotAsPoints) {
        roundToPointStep(&start, &step);
        const double c = (rangeEnd() - start) / step + 1.0;
        count = c > 0.0 ? int(std::min(c, double(pointsModeSampleLimit))) : 0;
    }
    b.samples.resize(count + 4);
    const bool pointsMode = options.plotAsPoints;
    for (int i = 0; i < count + 4; ++i) {
        UvoCurveSample &s = b.samples[i];
        const double p = pointsMode ? onTypedEnd(start + i * step, step) : start + i * step;
        const double v = evaluate(p, UvoNoValue).y;
        s.point = UvoPoint(p, v);
        s.parameter = p;
        s.slope = 0.0;
        s.visible = true;
        s.broken = s.jump = false;
        const UvoPoint onPlane = angleOfRadius ? fromPolar(p, v, k) : fromPolar(v, p, k);
        // Points are drawn only where the restriction keeps the place.
        if (!plane->contains(onPlane) || (pointsMode && parameterLeftOut(p, 0.0))) {
            s.broken = true;
            s.visible = false;
        }
    }
}

void UvoFunction5::sampleComplexRoots()
{
    if (!currentCode || !currentCode->enabled)
        return;
    const int section = currentSection;
    newSampleBuffer();
    UvoSampleBuffer &b = *currentSamples;
    const double n = evaluate(0.0, UvoNoValue).y;
    double part[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) {
        if (section + 1 + i >= int(sections.size()))
            break;
        selectSection(section + 1 + i, false);
        part[i] = evaluate(0.0, UvoNoValue).y;
    }
    selectSection(section, false);
    const double a = part[0], bb = part[1], c = part[2], d = part[3];
    auto add = [&](double x, double y) {
        UvoCurveSample s;
        s.point = UvoPoint(x, y);
        s.visible = true;
        b.samples.append(s);
    };
    if (std::fabs(n - 1.0) <= 1e-8) {
        add(a + c, bb + d);
        return;
    }
    // A zero, negative or undefined exponent has no roots to draw; a huge
    // one is drawn with at most complexRootLimit of them.
    if (!(n > 0.0) || !std::isfinite(n))
        return;
    const double m = std::sqrt(a * a + bb * bb);
    const double angle = std::fabs(a) <= 1e-8 && std::fabs(bb) <= 1e-8 ? 1000.0 : std::atan2(bb, a);
    const double radius = std::pow(m, 1.0 / n);
    for (int k = 0; k < n && k < complexRootLimit; ++k) {
        const double ak = k * 6.283185307 / n + angle / n;
        add(radius * std::cos(ak) + c, radius * std::sin(ak) + d);
    }
}

void UvoFunction5::sampleSlopeField()
{
    if (!currentCode || !currentCode->enabled)
        return;
    newSampleBuffer();
    UvoSampleBuffer &b = *currentSamples;
    const double x0 = axisTextValue(plane->xMinimumText());
    const double x1 = axisTextValue(plane->xMaximumText());
    const double y0 = axisTextValue(plane->yMinimumText());
    const double y1 = axisTextValue(plane->yMaximumText());
    const double xStep = plane->xAxisView().majorStep / 2.0;
    const double yStep = plane->yAxisView().majorStep / 2.0;
    // A zero or undefined step would never reach the far edge.
    if (!(xStep > 0.0) || !(yStep > 0.0) || !std::isfinite(xStep) || !std::isfinite(yStep))
        return;
    selectSection(0, false);
    const double xTolerance = xStep * 1e-9, yTolerance = yStep * 1e-9;
    for (int row = 0; row < slopeFieldLineLimit; ++row) {
        const double y = y0 + row * yStep;
        if (!(y <= y1 + yTolerance))
            break;
        for (int column = 0; column < slopeFieldLineLimit; ++column) {
            const double x = x0 + column * xStep;
            if (!(x <= x1 + xTolerance))
                break;
            UvoCurveSample s;
            s.point = UvoPoint(x, y);
            s.slope = evaluate(x, y).y;
            s.visible = true;
            b.samples.append(s);
        }
    }
}

void UvoFunction5::sampleVectors(bool polar)
{
    using namespace UvoComponentKind;
    newSampleBuffer();
    UvoSampleBuffer &b = *currentSamples;
    const double k = 1.0 / angleUnitsPerRadian();
    enum { Plain = 1, Add = 18, Subtract = 19 };
    int state = Plain;
    double scale = 1.0;
    UvoPoint p;
    auto add = [&](int elementKind) {
        UvoCurveSample s;
        s.point = p;
        s.visible = true;
        s.elementKind = qint16(elementKind);
        b.samples.append(s);
    };
    auto readVector = [&](const QString &text) {
        const UvoDomain pair = applyPair(text);
        UvoPoint v(pair.start * scale, pair.end * scale);
        if (polar)
            v = fromPolar(v.x, v.y, k);
        return v;
    };
    // A constant's value as a scale; 1 without the page's constants.
    auto constantValue = [&](int opcode) {
        return options.constants
                   ? options.constants->constantValue(QLatin1Char(UvoOp::constantLetter(opcode)))
                   : 1.0;
    };
    // applyPair stores its result as the function's domain: keep the domain.
    const UvoDomain keptDomain = domain;
    for (int i = 0; i < components.count(); ++i) {
        const UvoFunctionComponent c = components.componentAt(i);
        const QString text = c.text;
        if (c.kind == Operator) {
            if (text.trimmed() == QLatin1String("+"))
                state = Add;
            else if (text.trimmed() == QLatin1String("-"))
                state = Subtract;
            scale = 1.0;
        } else if (c.kind == Vector) {
            const UvoPoint v = readVector(text);
            if (state == Plain)
                p = v;
            else if (state == Add)
                p = p + v;
            else if (state == Subtract)
                p = p - v;
            if (state == Plain || state == Add || state == Subtract) {
                add(4);
                state = Plain;
            }
        } else if (c.kind == Pair) {
            p = readVector(text);
            if (state == Add) {
                add(1);
                state = Plain;
            } else {
                add(0);
            }
        } else if (c.kind == Text) {
            UvoExecArray tokens;
            UvoTokenizer::tokenize(text, tokens, nullptr);
            const int first = tokens.opcodeAt(0);
            if (UvoOp::isConstant(first))
                scale = constantValue(first);
            else if (first == UvoOp::Number)
                scale = tokens.valueAt(0);
            else if (first == UvoOp::Add)
                state = Add;
            else if (first == UvoOp::Subtract)
                state = Subtract;
            if (tokens.size() > 1) {
                const int second = tokens.opcodeAt(1);
                if (UvoOp::isConstant(second))
                    scale = constantValue(second);
                else if (second == UvoOp::Number)
                    scale = tokens.valueAt(1);
            }
        }
    }
    domain = keptDomain;
}

// ---------------------------------------------------------------------------
// Clean-up

void UvoFunction5::refineSamples()
{
    if (!currentSamples || currentSamples->samples.isEmpty())
        return;
    refineViewEdges();
    refineJumps();
    closeInOnSteepCrossings();
}

// Drawn as points, the curve is its samples on the multiples of the step
// and states nothing between them (no pole, jump or end): the searches
// between samples are not run, so no sample is moved onto a jump's end or
// put in beside a pole ((x^2-0.25)/|x-0.5| with step 1 has its point at 0,
// not one at the jump's end 1e-8 below 0.5), and a replot of many points
// costs their values alone. The step of the samples is the point step.
void UvoFunction5::refineSamplesKeepingPoints()
{
    if (!options.plotAsPoints) {
        refineSamples();
        return;
    }
    if (currentSamples && currentSamples->samples.size() >= 3)
        sampleStep = currentSamples->samples[2].point.x - currentSamples->samples[1].point.x;
}

void UvoFunction5::toCartesianSamples()
{
    if (!currentSamples)
        return;
    const int k = kind();
    const double f = 1.0 / angleUnitsPerRadian();
    for (UvoCurveSample &s : currentSamples->samples) {
        const UvoPoint p = s.point;
        if (k == UvoFunctionKind::XOfY)
            s.point = UvoPoint(p.y, p.x);
        else if (k == UvoFunctionKind::Polar)
            s.point = fromPolar(p.y, p.x, f);
        else if (k == UvoFunctionKind::PolarAngle)
            s.point = fromPolar(p.x, p.y, f);
    }
}

// ---------------------------------------------------------------------------
// Drawn range

void UvoFunction5::computeDrawnRange(int)
{
    const int k = kind();
    if (!compiled || !plane || k == UvoFunctionKind::Points || k == UvoFunctionKind::PolarPoints)
        return;
    const bool polar = components.hasSecondFormFlag();
    const bool ofY = components.isXOfY();
    const UvoAxisView along = ofY ? plane->yAxisView() : plane->xAxisView();
    const UvoAxisView values = ofY ? plane->xAxisView() : plane->yAxisView();
    auto offView = [&](double at) {
        const double v = evaluate(at, UvoNoValue).y;
        return !insideRange(v, values.minimum, values.maximum);
    };
    if (domain.start >= domain.end)
        domain.end = domain.start + 0.01;
    if (!(along.minimum > domain.start) || polar) {
        drawnStart = domain.start;
        if (domain.startKind != 0 && offView(domain.start))
            domain.startKind = UvoEndKind::Plain;
    } else {
        drawnStart = along.minimum;
        if (domain.startKind != 0)
            domain.startKind = UvoEndKind::Plain;
    }
    if (!(along.maximum < domain.end) || polar) {
        drawnEnd = domain.end;
        if (domain.endKind != 0 && offView(domain.end))
            domain.endKind = UvoEndKind::Plain;
    } else {
        drawnEnd = along.maximum;
        if (domain.endKind != 0)
            domain.endKind = UvoEndKind::Plain;
    }
}

// ---------------------------------------------------------------------------
// Family of curves

void UvoFunction5::drawFamily(QPainter *painter, QVector<UvoCurveMark> *marks, int, double fade,
                              bool graded, double scale, bool hairline)
{
    UvoConstantSet *set = options.constants;
    UvoConstant *constant = set ? set->constant(set->familyIndex) : nullptr;
    const double width = options.pen.widthPoints();
    if (!constant) {
        draw(painter, marks, 255, width, scale, hairline);
        return;
    }
    const double delta = constant->delta();
    const double base = constant->base;
    const double lo = base - set->range * delta;
    const double hi = base + set->range * delta;
    const double steps = (hi - lo) / (2.0 * delta);
    // At most 1000 members on each side: every member is a full resample.
    const int n = std::isfinite(steps) ? int(std::lround(std::clamp(steps, -1000.0, 1000.0))) : 0;
    // Every section's samples become plane points, as after a replot.
    auto resampleMember = [&]() {
        resample();
        allSamplesToCartesian();
    };
    if (n < 1) {
        constant->value = lo;
        resampleMember();
        draw(painter, marks, 255, width, scale, hairline);
    } else {
        // Members by index, so that rounding never drops the last one.
        for (int i = 0; i <= 2 * n; ++i) {
            const int fromBase = n - i;
            constant->value = lo + i * delta;
            resampleMember();
            double factor = 1.0;
            int alpha = 255;
            if (graded) {
                const double w = std::pow(fade, std::abs(fromBase));
                factor = 0.7 * w + 0.3;
                alpha = int(200 * w + 55);
            }
            draw(painter, marks, alpha, width * factor, scale, hairline);
        }
    }
    constant->value = base;
    resampleMember();
}
