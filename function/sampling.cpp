// Sampling of a function over the view: the recalculation driver, the
// samplers of every function kind, the clean-up passes at the view's edges
// and at jumps, the cartesian post-pass, the drawn range and the family of
// curves over a slider constant.
#include "function/uvofunction5.h"

#include "equation/expressiontext.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "function/breakingjumps.h"
#include "function/breakplaces.h"
#include "function/curvebreaks.h"
#include "function/curvesamples.h"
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
// Roots drawn of a complex number: more are not told apart on a screen.
constexpr int complexRootLimit = 1000;
// Columns and rows of a slope field.
constexpr int slopeFieldLineLimit = 1000;

using curvesamples::curveSampleAt;
using curvesamples::edgeHalvings;
using curvesamples::edgeWalkSteps;
using curvesamples::halveToEdge;
using curvesamples::insideRange;

// Puts samples in, each before the sample at its index (the indices in
// order), in place: the samples after the first one added move up once.
void putIn(QVector<UvoCurveSample> *samples, const QVector<QPair<int, UvoCurveSample>> &added)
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

// Whether sample i is one of two in a row that are all the view holds of
// a dip or a peak: the samples beside the two lie beyond one limit, both
// above it or both below it.
[[gnu::noinline, maybe_unused]] bool oneOfTwoInside(const QVector<UvoCurveSample> &samples, int i, double low,
                                                    double high)
{
    const int n = samples.size();
    const bool first = i == 0 || !samples[i - 1].visible, last = i + 1 == n || !samples[i + 1].visible;
    if (!samples[i].visible || first == last)
        return false;
    const int l = first ? i - 1 : i - 2, r = first ? i + 2 : i + 1;
    if (l < 0 || r >= n || samples[l].visible || samples[r].visible)
        return false;
    const double a = samples[l].point.y, b = samples[r].point.y;
    return curvebreaks::hasValue(a) && curvebreaks::hasValue(b) && ((a > high && b > high) || (a < low && b < low));
}

// From a parameter whose value lies outside the limits toward one inside
// them, in even steps: the edge before the first step in, where the curve
// first comes into the limits from there.
template<typename Value>
[[gnu::noinline]] double edgeFromOutside(double from, double to, Value valueAt, double low, double high)
{
    const double h = (to - from) / edgeWalkSteps;
    double last = from;
    for (int j = 1; j <= edgeWalkSteps; ++j) {
        const double a = j == edgeWalkSteps ? to : from + j * h;
        if (insideRange(valueAt(a), low, high))
            return halveToEdge(a, last, valueAt, low, high);
        last = a;
    }
    return to;
}

// The plane point of a radius and an angle; k turns the angle into radians.
UvoPoint fromPolar(double radius, double angle, double k)
{
    return UvoPoint(radius * std::cos(k * angle), radius * std::sin(k * angle));
}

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
    unlistedPoles.clear();
    placedPoles.clear();
    sampledSections.clear();
    currentSamples = nullptr;
    // Buffer indexes of the previous pass would name the new buffers.
    for (UvoExecArray &s : sections)
        s.sampleBufferIndex = -1;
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
            refineSamples();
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
            refineSamples();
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

void UvoFunction5::roundToPointStep(double *value, double *step) const
{
    *step = pointStep();
    *value = roundTo(*value / *step, 0) * *step;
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
    if (step > 0.0 && std::isfinite(step)) {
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
    auto onePhase = [&]() {
        if (n < 8 || !alongX)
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
    for (int i = 0; i < n; ++i)
        b.samples[i].point.y = evaluate(b.samples[i].point.x, UvoNoValue).y;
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
    for (int i = 0; i < n; ++i) {
        UvoCurveSample &s = b.samples[i];
        const double p = s.point.x;
        if (i > 0) {
            // The slope on the plane, dy/dx.
            const UvoCurveSample &q = b.samples[i - 1];
            const double dp = p - q.point.x;
            const double dv = s.point.y - q.point.y;
            s.slope = alongX ? dv / dp : dp / dv;
        }
        s.visible = true;
        s.broken = s.jump = false;
        if (!insideRange(s.point.y, values.minimum, values.maximum)
            || !insideRange(p, along.minimum, along.maximum) || !insideRange(p, rangeStart(), rangeEnd())) {
            s.broken = true;
            s.visible = false;
        }
    }
    if (n > 1)
        b.samples[0].slope = b.samples[1].slope;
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
    for (int i = 0; i < count + 4; ++i) {
        UvoCurveSample &s = b.samples[i];
        const double t = start + i * dt;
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
        s.visible = plane->contains(s.point);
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
    for (int i = 0; i < count + 4; ++i) {
        UvoCurveSample &s = b.samples[i];
        const double p = start + i * step;
        const double v = evaluate(p, UvoNoValue).y;
        s.point = UvoPoint(p, v);
        s.parameter = p;
        s.slope = 0.0;
        s.visible = true;
        s.broken = s.jump = false;
        const UvoPoint onPlane = angleOfRadius ? fromPolar(p, v, k) : fromPolar(v, p, k);
        if (!plane->contains(onPlane)) {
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

// The searches between two samples (function/pairbreaks.h).
using curvebreaks::hasValue;
using pairbreaks::BreakKind;
using pairbreaks::cornerHidesStep;
using pairbreaks::findBreak;
using pairbreaks::FoundBreak;
using pairbreaks::lastPairJump;
using pairbreaks::leastJump;
using pairbreaks::linesDisagree;
using pairbreaks::poleAfterStep;
using pairbreaks::stepInThirdDifferences;
using pairbreaks::stepsAtWrittenPlaces;
using pairbreaks::stepWithinPair;
using pairbreaks::walkForBreaks;

void UvoFunction5::refineJumps()
{
    const int k = kind();
    if (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY)
        return;
    UvoSampleBuffer &b = *currentSamples;
    const int n = b.samples.size();
    if (n < 3)
        return;
    // The samples in place: nothing is added to them before the poles'
    // samples at the end.
    UvoCurveSample *const at = b.samples.data();
    const bool alongX = k == UvoFunctionKind::Explicit;
    const UvoAxisView values = alongX ? plane->yAxisView() : plane->xAxisView();
    long long spent = 0, fruitless = 0;
    const long long budget = static_cast<long long>(curvebreaks::fruitlessLooksPerSample) * n;
    // The values looked at last, by the place's bits: the jump search
    // across the view, the pole search and the search for a second pole
    // beside it halve the same pair toward the same pole, and a value
    // asked for again is read back. A look still counts as spent.
    struct Look
    {
        quint64 bits = 0;
        double value = 0.0;
        bool known = false;
    };
    std::array<Look, 256> looks{};
    auto valueAt = [&](double p) {
        ++spent;
        const quint64 bits = std::bit_cast<quint64>(p);
        Look &l = looks[(bits * 0x9E3779B97F4A7C15ull) >> 56];
        if (!l.known || l.bits != bits)
            l = {bits, evaluate(p, UvoNoValue).y, true};
        return l.value;
    };
    const double least = leastJump(*plane, values, alongX);
    const double centre = 0.5 * (values.minimum + values.maximum);
    const double halfView = 0.5 * (values.maximum - values.minimum);
    auto breakBetween = [&](double a, double c) { return findBreak(a, c, valueAt, least, centre, halfView); };
    auto defined = [&](int j) { return hasValue(at[j].point.y); };
    auto away = [&](int j) { return std::fabs(at[j].point.y - centre); };
    auto shown = [&](int j) { return at[j].visible && !at[j].broken; };
    const UvoAxisView along = alongX ? plane->xAxisView() : plane->yAxisView();
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    // Out of the view by its value alone: its parameter is in the view and
    // in the function's range.
    auto outByValue = [&](int j) {
        const UvoCurveSample &s = at[j];
        return !s.visible && !s.jump && defined(j) && insideRange(s.point.x, along.minimum, along.maximum)
               && insideRange(s.point.x, rangeStart(), rangeEnd());
    };
    // Whether the sample keptAt stands out (below): the next pair asks
    // again about the same sample, unless a jump has moved one since.
    int keptAt = -1;
    bool kept = false;
    // The samples before and after a jump found between them become its
    // two ends; the one after is marked as the jump.
    auto markJump = [&](int i, const FoundBreak &found) {
        keptAt = -1;
        UvoCurveSample &prev = at[i - 1];
        UvoCurveSample &cur = at[i];
        prev.point = UvoPoint(found.a, found.ya);
        prev.visible = within(found.ya);
        prev.broken = !prev.visible;
        cur.point = UvoPoint(found.c, found.yc);
        cur.visible = within(found.yc);
        cur.broken = true;
        cur.jump = true;
    };
    // A pole the jump search placed between two samples, handed on to the
    // pole search of the same pair rather than searched for again.
    struct { double a, c, place; } placed = {0.0, 0.0, std::numeric_limits<double>::quiet_NaN()};
    // A jump beside which the curve is not on view from both samples: one
    // end, or both, lies outside the view (the step of gint(x) at 1 in a
    // view of 0.99 to 1.01), or it lies at a lone sample without value
    // (|sin x|/sin x at 180 in degrees, on a sample). False where the pair
    // is none of these or no jump is found.
    auto jumpAcrossView = [&](int i) {
        if (!defined(i - 1))
            return false;
        const bool lone = !defined(i) && i + 1 < n && defined(i + 1);
        // A lone sample on the view's end, the one after it past the end:
        // the curve ends there, and the jump's far side is not on view
        // (|sin x|/sin x at 8000 gradians in a view to 8000).
        if (lone && at[i + 1].point.x > along.maximum)
            return false;
        const int j = lone ? i + 1 : i;
        if (!lone && !defined(i))
            return false;
        const double y0 = at[i - 1].point.y, y1 = at[j].point.y;
        const bool in0 = shown(i - 1), in1 = shown(j);
        const bool out0 = outByValue(i - 1), out1 = outByValue(j);
        // A shown sample that the edge search left away from the edge its
        // neighbour lies beyond: the curve leaves the view by a step.
        const double onEdge = (values.maximum - values.minimum) * 1e-3;
        auto offEdge = [&](double v, double beyond) {
            return std::fabs(v - (beyond < values.minimum ? values.minimum : values.maximum)) > onEdge;
        };
        const bool across = out0 && out1 && (y0 < values.minimum) != (y1 < values.minimum);
        const bool leaves = (in0 && out1 && offEdge(y0, y1)) || (out0 && in1 && offEdge(y1, y0));
        if (!(lone ? in0 || in1 || across : across || leaves))
            return false;
        // Halved toward the larger change alone: values beyond the view
        // beside a jump hold no pole.
        FoundBreak found = findBreak(at[i - 1].point.x, at[j].point.x, valueAt, least, centre,
                                     std::numeric_limits<double>::infinity());
        // The lone sample off the pair's middle, where the curve beyond it
        // changes by more than the jump (the step of (abs(x-1.5))/(x-1.5)+x^2
        // at 1.5, a sample on it, the sample before it closed in on it from
        // the view's edge): the break at the sample itself.
        if (lone && found.kind == BreakKind::None)
            found = findBreak(at[i - 1].point.x, at[i].point.x, valueAt, least, centre,
                              std::numeric_limits<double>::infinity());
        if (found.kind == BreakKind::Pole)
            placed = {at[i - 1].point.x, at[j].point.x, found.place};
        if (found.kind != BreakKind::Jump)
            return false;
        // Both ends beyond one edge: the steep side of a pole a few last
        // digits past the pair's end (a sample just right of the pole of
        // 1/(x+0.5)+1/(x-0.001) at -0.5), which the halving leaves between
        // neighbouring numbers; no jump across the view, and the pairs
        // after it are the pole search's.
        if (!lone && !within(found.ya) && !within(found.yc) && (found.ya > values.maximum) == (found.yc > values.maximum))
            return false;
        markJump(i, found);
        return true;
    };
    // How far sample j lies off the parabola through the three samples from
    // `first` on (NaN where one of them is missing or has no value).
    auto offTrend = [&](int first, int j) {
        if (first < 0 || first + 2 >= n || !defined(first) || !defined(first + 1) || !defined(first + 2))
            return std::numeric_limits<double>::quiet_NaN();
        const UvoPoint &p0 = at[first].point, &p1 = at[first + 1].point, &p2 = at[first + 2].point;
        const double x = at[j].point.x;
        const double trend = p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
                             + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
                             + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x));
        return at[j].point.y - trend;
    };
    // A jump between sides of different slopes and bends (gint(x)+x^2 at
    // -3, (abs(x-2))/(x-2)*e^x at 2): the pair's ends lie off the trends
    // of the samples on the far side of each, one above and one below, by
    // a pixel at least and by far more than the samples next to the pair
    // lie off the same trends; or so on one side, where on the other the
    // curve runs away ever faster (right of the step of gint(x)/e^(1/x) at
    // -1 it falls toward the pole at 0, so no trend there holds). The walk
    // and the halving decide whether a jump is there.
    auto breaksTrend = [&](int i, bool *oneSided) {
        const double fromLeft = offTrend(i - 3, i);
        if (!(std::fabs(fromLeft) > least))
            return false;
        const double fromRight = offTrend(i, i - 1);
        // Both the same way, the one from the right by any amount.
        if (fromLeft * fromRight >= 0.0)
            return cornerHidesStep(at, i, least, fromLeft, fromRight, valueAt, offTrend);
        if (!(std::fabs(fromRight) > least))
            return false;
        const double leftBefore = offTrend(i - 4, i - 1), rightAfter = offTrend(i + 1, i);
        const bool leftHolds = !(4.0 * std::fabs(leftBefore) >= std::fabs(fromLeft));
        const bool rightHolds = !(4.0 * std::fabs(rightAfter) >= std::fabs(fromRight));
        // From sample j outward (step -1 or 1) the size grows three times,
        // each growth half as large again as the one before at least.
        auto runsAway = [&](int j, int step) {
            const int last = j + 3 * step;
            if (last < 0 || last >= n)
                return false;
            double grown = 0.0;
            for (int k = j; k != last; k += step) {
                if (!defined(k) || !defined(k + step))
                    return false;
                const double g = std::fabs(at[k + step].point.y) - std::fabs(at[k].point.y);
                if (!(g > 1.5 * grown))
                    return false;
                grown = g;
            }
            return true;
        };
        if (leftHolds && rightHolds)
            return true;
        // A curve whose own bend changes by a pixel a sample (x^3 beside
        // the step of (abs(x-3))/(x-3)+x^3 in a view of +-250, e^x times
        // gint(x)). The differences beside the pair tell such a step
        // first, at no cost: it moves the one after the pair off the one
        // before, and the one backward from the right off the next, each
        // by the step.
        const double stepFromLeft = fromLeft - leftBefore, stepFromRight = rightAfter - fromRight;
        if (i >= 4 && i + 3 < n && stepFromLeft * stepFromRight > 0.0
            && std::min(std::fabs(stepFromLeft), std::fabs(stepFromRight)) > least
            && std::max(std::fabs(stepFromLeft), std::fabs(stepFromRight))
                   <= 2.0 * std::min(std::fabs(stepFromLeft), std::fabs(stepFromRight))
            && stepInThirdDifferences(at, i, least, leftBefore, fromLeft, offTrend))
            return true;
        *oneSided = (leftHolds && runsAway(i, 1)) || (rightHolds && runsAway(i - 1, -1));
        return *oneSided;
    };
    // A step between the samples at i - 1 and i whose sides each keep
    // their own trend up to it, to a 256th of the step (the steps of
    // gint(x)/x far from 0, smaller than a pixel): the samples beside it
    // stand out, yet it holds no pole, toward which the values would leave
    // their trends (the sample beside the weak pole of sin(x)/abs(x-0.001)
    // in degrees, or of (x^2-1)/e^(1/x) seen from afar, leaves them by a
    // fiftieth). Searched for one, such steps would spend the budget
    // before the steps of several pixels nearer 0. A step of a pixel or
    // more is still searched: the jump of sin(x)/abs(x-0.001) at 0 in
    // degrees keeps its trends as well as these, yet holds a pole.
    auto stepOnTrends = [&](int i) {
        const double fromLeft = offTrend(i - 3, i), fromRight = offTrend(i, i - 1);
        const double size = std::min(std::fabs(fromLeft), std::fabs(fromRight));
        return size < least && (fromLeft > 0.0) != (fromRight > 0.0) && 256.0 * std::fabs(offTrend(i - 4, i - 1)) <= size
               && 256.0 * std::fabs(offTrend(i + 1, i)) <= size;
    };
    // A sample above or below both its neighbours, or farther from the
    // view than both.
    auto standsOut = [&](int j) {
        if (j == keptAt)
            return kept;
        keptAt = j;
        if (!(j >= 1 && j + 1 < n && defined(j - 1) && defined(j + 1)))
            return kept = false;
        const double y = at[j].point.y, l = at[j - 1].point.y, r = at[j + 1].point.y;
        return kept = (away(j) > away(j - 1) && away(j) > away(j + 1)) || (y > l && y > r) || (y < l && y < r);
    };
    // Poles found between two samples inside the view, or two between
    // samples beyond it: the index of the sample after each, and the
    // stretch around it.
    QVector<UvoPoleStretch> poles;
    // A view dense with poles: the places where the code can break
    // outnumber the pixel columns a few times over (the sum of 1/sin(kx) up
    // to k = 50 has 9 in each column of a view 20 wide), or most pairs that
    // hold a pole hold a second beside it and change sign often within the
    // pole's own column, as a few poles a column make it
    // (tan(x)+tan(2x)+...+tan(30x) on +-100000, whose poles no divisor
    // names; not 1/tan(2x) on +-800, a pole a column). There a pair's first pole
    // breaks the curve, its arms drawn to the edges, and the others in the
    // pair, within a column or two of it, are not looked for: a column
    // shows no more of them. Each pole placed is handed to the point
    // search, which need not place it again.
    const double columns = std::fabs(plane->worldToScreen(UvoPoint(along.maximum, 0.0)).x
                                     - plane->worldToScreen(UvoPoint(along.minimum, 0.0)).x);
    // The places are read at the first pole met: a curve without poles
    // (a long sum of sines) does not pay for them.
    bool dense = false, placesRead = false;
    auto denseView = [&]() {
        if (!placesRead) {
            placesRead = true;
            if (alongX && currentCode && columns > 0.0)
                dense = dense
                        || double(breakplaces::placesIn(*currentCode, std::max(at[0].point.x, along.minimum),
                                                        std::min(at[n - 1].point.x, along.maximum), 0, false,
                                                        options.constants, angleUnitsPerRadian(), n)
                                      .size())
                               > breakplaces::densePerColumn * columns;
        }
        return dense;
    };
    int pairsWithPole = 0, pairsWithTwo = 0;
    // The second pole beside one a pair holds, looked for where the view
    // is not dense with poles.
    auto secondPole = [&](double x0, double x1, double place, double *other) {
        if (denseView())
            return false;
        ++pairsWithPole;
        const bool two = curvebreaks::otherPoleBeside(x0, x1, place, valueAt, other);
        // The signs at 16 places across the pole's column: six changes
        // or more.
        auto crowded = [&]() {
            const double width = (along.maximum - along.minimum) / columns;
            int changes = 0;
            double before = valueAt(place - width / 2.0);
            for (int k = 1; k < 16; ++k) {
                const double v = valueAt(place - width / 2.0 + k * width / 15.0);
                changes += hasValue(v) && hasValue(before) && (v < 0.0) != (before < 0.0);
                before = v;
            }
            return changes >= 6;
        };
        pairsWithTwo += two && crowded();
        dense = pairsWithTwo >= 32 && 2 * pairsWithTwo > pairsWithPole;
        return two;
    };
    auto handOn = [&](double low, double high) {
        if (!denseView())
            return;
        placedPoles.append(low);
        if (high != low)
            placedPoles.append(high);
    };
    // Samples added before the sample at an index, in order: the ends of
    // a step in a pair the searches keep whole.
    QVector<QPair<int, UvoCurveSample>> added;
    int afterKept = -1;
    for (int i = 1; i <= n - 2; ++i) {
        UvoCurveSample &cur = at[i];
        if ((!defined(i) || !shown(i) || !shown(i - 1)) && jumpAcrossView(i))
            continue;
        // Poles between two samples beyond the view, beside which the
        // curve may run across it (1/(x-0.001)+1/x in a view of +-1), where
        // the value changes sign or turns.
        if (outByValue(i - 1) && outByValue(i)) {
            const bool turns = standsOut(i - 1) || standsOut(i);
            if (!(turns || (fruitless < budget && (at[i - 1].point.y < 0.0) != (cur.point.y < 0.0))))
                continue;
            const long long spentBefore = spent;
            const double x0 = at[i - 1].point.x, x1 = cur.point.x;
            double place = 0.0, other = 0.0;
            // The pole the jump search placed, where values lie beside it
            // (not the end of a stretch without value: tan in degrees beside
            // 90) and no other pole does; elsewhere the search looks as before.
            const double near = 4.0 * curvebreaks::closestLook(placed.place);
            if (placed.a == x0 && placed.c == x1 && !std::isnan(placed.place) && hasValue(valueAt(placed.place - near))
                && hasValue(valueAt(placed.place + near)) && !secondPole(x0, x1, placed.place, &other)) {
                poles.append({i, placed.place, placed.place});
                handOn(placed.place, placed.place);
                continue;
            }
            if (curvebreaks::poleBetween(x0, x1, at[i - 1].point.y, cur.point.y, valueAt, &place)) {
                if (!secondPole(x0, x1, place, &other))
                    other = place;
                poles.append({i, std::min(place, other), std::max(place, other)});
                handOn(std::min(place, other), std::max(place, other));
                continue;
            }
            // No pole: a jump between two samples beyond one edge may have
            // an end in the view, which the curve passes within less than
            // a step (x-gint(x) at each integer in a view of +-0.001 falls
            // from 1 to 0, where it stands in the view, and climbs out of
            // it again before the next sample): the pair changes by far
            // more than the pairs beside it, or against their slope.
            const bool oneSide = (at[i - 1].point.y > values.maximum) == (cur.point.y > values.maximum);
            const double before = i >= 2 ? at[i - 2].point.y : UvoNoValue, after = i + 1 < n ? at[i + 1].point.y : UvoNoValue;
            const bool drops = curvebreaks::pairStandsOut(before, at[i - 1].point.y, cur.point.y, after)
                               || curvebreaks::pairBreaksTrends(before, at[i - 1].point.y, cur.point.y, after);
            if (turns && oneSide && drops && fruitless < budget) {
                const FoundBreak found = findBreak(x0, x1, valueAt, least, centre,
                                                   std::numeric_limits<double>::infinity());
                if (found.kind == BreakKind::Jump && (within(found.ya) || within(found.yc))) {
                    markJump(i, found);
                    continue;
                }
            }
            fruitless += spent - spentBefore;
            continue;
        }
        if (!cur.visible || cur.broken)
            continue;
        if (!defined(i - 1))
            continue;
        // Slopes next to an undefined stretch are no jump of the curve;
        // a pole there still is one (1/(ln(x-3)) at 4, beside where its
        // values begin).
        const bool besideUndefined = !defined(i + 1) || (i >= 2 && !defined(i - 2));
        UvoCurveSample &prev = at[i - 1];
        const double x0 = prev.point.x, x1 = cur.point.x;
        const double step = (x1 - x0) / 100.0;
        if (!(step > 0.0))
            continue;
        const double g = prev.slope;
        const double h = cur.slope;
        const double f = at[i + 1].slope;
        // The tolerance is a magnitude, so that falling jumps are found as
        // well as rising ones.
        const double tolerance = std::fabs(h) / 100.0;
        // Beside a jump just found the slope before is the one across it,
        // and the pair before is no line of the curve: between two steps
        // (x-gint(x) every two samples) the slopes across both agree and
        // would take up every pair between them. The pair must change by
        // half a pixel more than the pairs beside it: a smaller step is no
        // jump the walk can find, and the steps of gint(x)/x^2 far from 0,
        // a fraction of a pixel each, would spend the search's budget
        // before the steps of several pixels nearer 0.
        const bool slopesBreak = !prev.jump && std::fabs(f - g) <= tolerance && std::fabs(g - h) > tolerance
                                 && std::fabs(g - h) * (x1 - x0) > 0.5 * least;
        // A jump between sides of different slopes ((x^2-1)/abs(x-1)):
        // the pair changes by a pixel at least and by far more than the
        // pairs beside it.
        const double before = i >= 2 ? at[i - 2].point.y : UvoNoValue;
        const double after = at[i + 1].point.y;
        const bool standsOutOfTrend = curvebreaks::pairStandsOut(before, prev.point.y, cur.point.y, after);
        const double change = std::fabs(cur.point.y - prev.point.y);
        const bool steepPair = change > least && change > 3.0 * std::max(i >= 2 ? std::fabs(prev.point.y - before) : 0.0,
                                                                          std::fabs(after - cur.point.y));
        // A jump with its left end beyond the view was looked for across
        // the view above; from such a sample the walk would take the steep
        // side of a pole just past it ((x+0.5)^(-1/3) a hair right of
        // -0.5) for a jump.
        bool oneSidedTrend = false;
        bool linesOnly = false;
        // The slopes of the pairs as sampled tell cheaply where the lines
        // through the pairs beside may disagree by a pixel.
        const bool linesMayDisagree = fruitless < budget && std::fabs(h - g) * (x1 - x0) > 0.5 * least
                                      && std::fabs(f - h) * (x1 - x0) > 0.5 * least;
        // The pair after one whose step the pair keeps whole: the trends
        // through that step are none of the curve's.
        const bool jumpLike = !besideUndefined && !outByValue(i - 1)
                              && (slopesBreak || steepPair || (i == afterKept && change > least)
                                  || breaksTrend(i, &oneSidedTrend)
                                  || (linesMayDisagree && (linesOnly = linesDisagree(at, n, i, least, valueAt))));
        // A pole between two samples inside the view (in a wide view the
        // curve runs off and back within one step): the value changes sign
        // there, or one of the two stands out from its neighbours.
        const bool both = shown(i - 1);
        const bool signChange = both && ((prev.point.y < centre) != (cur.point.y < centre)
                                         || (prev.point.y < 0.0) != (cur.point.y < 0.0));
        const bool spike = both && (standsOut(i - 1) || standsOut(i));
        FoundBreak found;
        bool poleJudged = false;
        if (fruitless >= budget && !standsOutOfTrend)
            continue;
        const long long spentBefore = spent;
        // The first step of the walk whose value changes more than least
        // holds the jump, when halving it keeps the change. A steep curve
        // climbs that much in every step yet is unbroken: the walk goes
        // on, and only a step that changes more than twice as much as the
        // curve's own steps is looked at again.
        // The step is looked into between the places whose values were
        // read: x - step can round onto the jump's place itself (1 from
        // 1.0025 - 0.0025), where the change is already behind.
        auto walk = [&]() {
            double xPrev = x0, yPrev = prev.point.y;
            double steady = least;
            for (int j = 1; j <= 100 && found.kind == BreakKind::None; ++j) {
                const double x = j == 100 ? x1 : x0 + j * step;
                const double y = j == 100 ? cur.point.y : valueAt(x);
                const double change = std::fabs(y - yPrev);
                if (!(change <= steady)) {
                    found = breakBetween(xPrev, x);
                    // A jump just past the step's end, whose value there is
                    // the rounding of a zero over zero short of it, a small
                    // part of the jump ((x^2-53.29)/abs(x-7.3) is -16 at the
                    // number before 7.3, between -14.6 and 14.6): the next
                    // step holds the jump.
                    if (found.kind == BreakKind::Jump && hasValue(y) && found.c > x
                        && std::fabs(found.yc - y) > least
                        && std::fabs(y - yPrev) < 0.5 * std::fabs(found.yc - found.ya)) {
                        found = FoundBreak();
                    } else if (found.kind == BreakKind::Jump && hasValue(y)) {
                        // The jump's ends stay on the walk's steps, but for
                        // a step's end nearer the jump than the search
                        // looks at its ends whose value is a pixel off the
                        // search's, by less than the step changes: there
                        // the rounding of a zero over zero outweighs the
                        // value (a sample on the number after -3 in
                        // (x^2-9)/(abs(x+3)) is -4, not -6). Beside a pole
                        // the search's end can be far larger.
                        auto rounded = [&](bool nearer, double v, double endValue) {
                            return nearer && std::fabs(v - endValue) > least && std::fabs(v - endValue) <= change;
                        };
                        if (!rounded(xPrev > found.a, yPrev, found.ya)) {
                            found.a = xPrev;
                            found.ya = yPrev;
                        }
                        if (!rounded(x < found.c, y, found.yc)) {
                            found.c = x;
                            found.yc = y;
                        }
                    } else if (found.kind == BreakKind::None && !found.past) {
                        steady = 2.0 * change;
                    }
                }
                xPrev = x;
                yPrev = y;
            }
        };
        if (jumpLike)
            walk();
        // A jump whose ends both lie beyond one edge, the far one at a
        // step's end, may be the steep side of a pole a hair past the step.
        // Not where the pair was taken up for one side's trend or the
        // lines beside it alone, which look for a jump only.
        if (found.kind == BreakKind::Jump && !oneSidedTrend && !linesOnly)
            poleAfterStep(&found, x1, step, values, breakBetween);
        // Beside a pole a pair taken up for one side's trend alone, or for
        // the lines beside it, is looked at for a jump only; the pole is
        // the pole search's.
        if ((oneSidedTrend || linesOnly) && found.kind != BreakKind::Jump)
            found = FoundBreak();
        // A pole is told by the values alone, never by the view's scale:
        // in a view of +-10000 the values beside the pole of 1/(x-3000)^2
        // are a small part of a pixel.
        // A pole the walk met is placed by the same search: the walk's step
        // holds it somewhere (1/(x-45.8)+1/(x-47.26) has none at the step's
        // end 45.8), and the step after holds another.
        const bool walkedOntoPole = found.kind == BreakKind::Pole;
        if (found.kind == BreakKind::None && (signChange || spike) && stepOnTrends(i)) {
            cur.noPoleBefore = true;
        } else if ((found.kind == BreakKind::None && (signChange || spike)) || walkedOntoPole) {
            double place = 0.0, other = 0.0;
            if (curvebreaks::poleBetween(x0, x1, prev.point.y, cur.point.y, valueAt, &place)) {
                poleJudged = true;
                found.kind = BreakKind::Pole;
                found.a = found.c = place;
                // Two poles within one step: the curve is drawn up to
                // the first and on from the second, spikes on both.
                if (secondPole(x0, x1, place, &other)) {
                    found.a = std::min(place, other);
                    found.c = std::max(place, other);
                }
            } else if (!walkedOntoPole) {
                // The point search need not look here again.
                cur.noPoleBefore = true;
            }
        }
        // A change of sign with no pole and no smooth curve between, where
        // the values only climb (or only fall) from one sample to the
        // next: a jump across 0 between sides that change as fast as it
        // does ((abs(x-2.5))/(x-2.5)*e^x in a wide view, where the samples
        // beside it climb as much), which the walk finds. A wave faster
        // than the samples seldom climbs so, and the budget bounds it. The
        // pair may start on the end of a jump just found.
        bool jumpAcrossZero = false;
        if (found.kind == BreakKind::None && !jumpLike && fruitless < budget
            && (prev.point.y < 0.0) != (cur.point.y < 0.0) && (both || (prev.jump && prev.visible))) {
            // The middle first, the quarter points only where it lies
            // between the ends; these few looks leave the budget alone.
            // A side may stay flat up to the step, at one end's very value
            // (|sin x|/sin x in gradians, whose steps 200 apart lie two
            // samples apart in a view 54000 wide).
            auto look = [&](double p) { return evaluate(p, UvoNoValue).y; };
            const double m = x0 + (x1 - x0) / 2.0;
            const double ym = look(m);
            bool rising = false, falling = false;
            double ys[5] = {prev.point.y, 0.0, ym, 0.0, cur.point.y};
            // The middle can fall on the step itself, where the value is
            // none (|sin(x/2)|/sin(x/2) in gradians at -44400, halfway
            // between samples 288 apart): the quarter points tell alone.
            // So can a quarter point (|sin(2x)|/sin(2x) in degrees at
            // -37440, a quarter of the way between samples 64 apart): the
            // middle and the other quarter tell.
            bool onStep = !hasValue(ym);
            if (onStep || (ym >= ys[0] && ym <= ys[4]) || (ym <= ys[0] && ym >= ys[4])) {
                ys[1] = look(x0 + (m - x0) / 2.0);
                ys[3] = look(m + (x1 - m) / 2.0);
                int valued = 0;
                rising = falling = true;
                for (int j = 1, before = 0; j < 5; ++j) {
                    if (j < 4 && !hasValue(ys[j]))
                        continue;
                    rising = rising && ys[j] >= ys[before];
                    falling = falling && ys[j] <= ys[before];
                    before = j;
                    valued += j < 4;
                }
                onStep = valued < 3;
                rising = rising && valued >= 2;
                falling = falling && valued >= 2;
            }
            if ((rising || falling) && (onStep || !curvebreaks::parabolaFits(ys[0], ys[1], ys[2], ys[3], ys[4]))) {
                walk();
                // The jump is the change of sign: a steep run toward a
                // pole that the halving leaves between neighbouring
                // numbers is none.
                jumpAcrossZero = found.kind == BreakKind::Jump && (found.ya < 0.0) != (found.yc < 0.0);
                if (!jumpAcrossZero)
                    found.kind = BreakKind::None;
            }
        }
        // A step within a pair beside a sample where the curve leaves the
        // view or enters it, whose neighbour beyond the view tells no
        // trend (gint(x-0.001)*x in a view 0.00225 tall falls from the top
        // edge to -0.001 at 0.001 and steps to 0 there; gint(x)+x^2 at -4
        // steps out of the view and is back within the pair). The pair
        // keeps its samples, the one on the edge among them: the step's
        // ends go between them, with the edge where the curve leaves the
        // view before the step or comes back after it.
        if (found.kind == BreakKind::None && both && !jumpLike && !jumpAcrossZero && fruitless < budget) {
            const bool enters = i >= 2 && !at[i - 2].visible && !at[i - 2].jump && defined(i - 2)
                                && at[i - 2].point.x >= along.minimum;
            const bool leaves = !at[i + 1].visible && !at[i + 1].jump && defined(i + 1)
                                && at[i + 1].point.x <= along.maximum;
            // The sample on from the pair's other end, inside the view.
            const int on = enters ? i + 1 : i - 2;
            if (enters != leaves && on >= 0 && at[on].visible && defined(on)
                && stepWithinPair(i, prev.point, cur.point, at[on].point, valueAt, least, values, &added))
                afterKept = i + 1;
        }
        if (found.kind == BreakKind::None)
            fruitless += spent - spentBefore;
        if (found.kind == BreakKind::Jump && (jumpLike || jumpAcrossZero)) {
            keptAt = -1;
            // A sample that ends a jump just found keeps its place: the
            // step's left end goes before the sample at i (steps a sample
            // apart, as |sin x|/sin x in a wide view). So do the samples on
            // the view's ends, where the curve starts and stops
            // (|sin(x/2)|/sin(x/2) in gradians steps half a sample from
            // either end of a view 144 000 wide).
            auto addBefore = [&](double p, double v, bool jump) {
                UvoCurveSample s = curveSampleAt(p, v, within(v));
                s.broken = s.broken || jump;
                s.jump = jump;
                added.append({i, s});
            };
            // So does the last sample inside where the curve leaves the
            // view past it by its value (or the first where it comes in):
            // it stands on the edge, or on the step the curve leaves by,
            // and moved onto the step found, the stretch from there to the
            // edge would be lost (the arm of gint(x)*x in a view of +-10000
            // climbs over three more steps from the one at 97 to the top).
            auto onValueEdge = [&](int j, int beyond) {
                return beyond >= 0 && beyond < n && shown(j) && outByValue(beyond);
            };
            if ((prev.jump || x0 == along.minimum || onValueEdge(i - 1, i - 2)) && found.a != x0)
                addBefore(found.a, found.ya, false);
            else
                prev.point = UvoPoint(found.a, found.ya);
            if ((x1 == along.maximum || onValueEdge(i, i + 1)) && found.c != x1) {
                addBefore(found.c, found.yc, true);
            } else {
                cur.point = UvoPoint(found.c, found.yc);
                cur.broken = true;
                cur.jump = true;
            }
        } else if (found.kind == BreakKind::Pole && both) {
            poles.append({i, found.a, found.c});
            if (poleJudged)
                handOn(found.a, found.c);
        }
    }
    // The places where the code itself can break that the searches above
    // left joined: a step small beside the change of a steep curve over
    // a sample's step, or among the swings of a wave. Poles are the pole
    // search's (the asymptotes listed there break the curve).
    if (alongX && currentCode) {
        // Inside the view: of a step on its edge one side at most is seen.
        std::vector<breakplaces::Place> places =
            breakplaces::placesIn(*currentCode, std::max(at[0].point.x, along.minimum),
                                  std::min(at[n - 1].point.x, along.maximum), n, true, options.constants,
                                  angleUnitsPerRadian());
        std::erase_if(places, [&](const breakplaces::Place &p) { return p.x == along.minimum || p.x == along.maximum; });
        if (!places.empty())
            stepsAtWrittenPlaces(at, n, places, poles, [this](double p) { return evaluate(p, UvoNoValue).y; }, least,
                                 values, &added);
    }
    // The view's last pair, which the loop leaves (it reads the sample
    // after each pair).
    // A step the places above added there already is not looked for again.
    if (std::none_of(added.cbegin(), added.cend(), [&](const auto &a) { return a.first == n - 1; }))
        lastPairJump(at, n, least, breakBetween, within, &added);
    if (!added.isEmpty()) {
        putIn(&b.samples, added);
        for (UvoPoleStretch &pole : poles) {
            int shift = 0;
            for (const auto &[before, sample] : std::as_const(added))
                shift += before <= pole.after;
            pole.after += shift;
        }
    }
    // The values the searches looked at are read back there.
    if (!poles.isEmpty())
        closeInOnPoles(poles, valueAt);
}

// The jump search between two places, for the stages that reach the
// view's edges in other files (breakingjumps.h).
breakingjumps::Jump breakingjumps::jumpOnWalk(const UvoFunction5 &f, double a, double c, double least,
                                              const UvoAxisView &values)
{
    auto valueAt = [&](double p) { return f.evaluate(p, UvoNoValue).y; };
    Jump jump;
    walkForBreaks(a, valueAt(a), c, valueAt(c), valueAt, least, values, [&](const FoundBreak &found) {
        if (found.kind != BreakKind::Jump || !(a < found.a && found.c < c))
            return false;
        jump = {true, found.a, found.c, found.ya, found.yc};
        return true;
    });
    return jump;
}

breakingjumps::Jump breakingjumps::jumpByHalving(const UvoFunction5 &f, double lo, double hi, double least,
                                                 double centre)
{
    auto valueAt = [&](double p) { return f.evaluate(p, UvoNoValue).y; };
    const FoundBreak found = findBreak(lo, hi, valueAt, least, centre, std::numeric_limits<double>::infinity());
    if (found.kind != BreakKind::Jump)
        return {};
    return {true, found.a, found.c, found.ya, found.yc};
}

double breakingjumps::leastJumpOf(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX)
{
    return leastJump(plane, values, alongX);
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
