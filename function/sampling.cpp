// Sampling of a function over the view: the recalculation driver, the
// samplers of every function kind, the clean-up passes at the view's edges
// and at jumps, the cartesian post-pass, the drawn range and the family of
// curves over a slider constant.
#include "function/uvofunction5.h"

#include "equation/expressiontext.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "function/breakplaces.h"
#include "function/curvebreaks.h"
#include "function/overflowsides.h"
#include "function/planemapping.h"
#include "function/samplingshared.h"
#include "function/tokenizer.h"
#include "function/uvoconstantset.h"
#include "function/uvocurvemark.h"
#include "function/vectorstate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

using namespace samplingshared;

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

// Whether sample i is one of two in a row that are all the view holds of
// a dip or a peak: the samples beside the two lie beyond one limit, both
// above it or both below it.
[[gnu::noinline]] bool oneOfTwoInside(const QVector<UvoCurveSample> &samples, int i, double low, double high)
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

void UvoFunction5::refineViewEdges()
{
    UvoSampleBuffer &b = *currentSamples;
    const int k = kind();
    const bool explicitKind = k == UvoFunctionKind::Explicit || k == UvoFunctionKind::XOfY;
    // The sample on the edge goes beside the sample it stands for, which
    // keeps its place: moved, a sample that lay most of a step from the
    // edge would leave its pair with the values of a smooth rise where
    // they showed a pole (3tan(x/2)-1 far from 0, a pole every 1.4
    // samples).
    QVector<QPair<int, UvoCurveSample>> edges;
    if (!options.plotAsPoints && explicitKind) {
        // The limits the value is compared with: y for y = f(x), x for x = f(y).
        const UvoAxisView valueAxis = k == UvoFunctionKind::Explicit ? plane->yAxisView()
                                                                     : plane->xAxisView();
        const UvoAxisView alongAxis = k == UvoFunctionKind::Explicit ? plane->xAxisView()
                                                                     : plane->yAxisView();
        auto within = [&](double v) { return insideRange(v, valueAxis.minimum, valueAxis.maximum); };
        auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
        // A halving that ends far from the edge ran down to neighbouring
        // numbers: the curve leaves the view by a jump there, and the last
        // number inside can hold the rounding of a zero over zero (8 at
        // the number before -3 in (x^2-9)/(abs(x+3)), whose jump runs from
        // 6 to -6). The sample stays a millionth of the stretch inside, as
        // a jump's ends do, where the curve is flat there, as a jump's
        // side is: beside a pole too steep for the halving to reach the
        // edge (abs(x-2)^(-0.3) toward 10000) it is not.
        // Where the halving stops short of the edge on a side too steep for
        // it, the curve crosses the edge within the pixel column of the
        // last number inside: the sample there is followed (or, where the
        // curve comes in, led) by one on the edge at the same place, as
        // closing in on a pole draws it.
        double steepAt = std::numeric_limits<double>::quiet_NaN(), steepEdge = 0.0;
        auto halve = [&](double inside, double outside) {
            const double p = halveToEdge(inside, outside, valueAt, valueAxis.minimum, valueAxis.maximum);
            steepAt = std::numeric_limits<double>::quiet_NaN();
            const double v = valueAt(p), close = (valueAxis.maximum - valueAxis.minimum) * 1e-4;
            if (p == inside || !within(v) || v - valueAxis.minimum <= close || valueAxis.maximum - v <= close)
                return p;
            const double away = std::max(4.0 * curvebreaks::closestLook(p), std::fabs(outside - inside) * 0x1p-20);
            const double q = outside > inside ? std::max(p - away, inside) : std::min(p + away, inside);
            const double q2 = outside > inside ? std::max(p - 2.0 * away, inside) : std::min(p + 2.0 * away, inside);
            // Flat up to p's last digits too, not climbing toward it: a
            // pole's side in a view so tall that its values a millionth
            // of the stretch out are all but 0 on it (1/(2sin(x)-1) near
            // 104 in a view 1.7e12 high, a last digit there 4e10) climbs
            // from 1.2e8 to the edge within 5e-9, and stays drawn up to
            // the halving's end.
            const double nearer = std::min(std::fabs(q - p), std::max(std::fabs(q - p) / 1024.0,
                                                                       4.0 * curvebreaks::closestLook(p)));
            const double vq = valueAt(q);
            if (within(vq) && std::fabs(valueAt(q2) - vq) <= 10.0 * close
                && std::fabs(valueAt(p + std::copysign(nearer, q - p)) - vq) <= 10.0 * close)
                return q;
            const double beyond = valueAt(std::nextafter(p, outside));
            if (curvebreaks::hasValue(beyond) && !within(beyond)) {
                steepAt = p;
                steepEdge = beyond > valueAxis.maximum ? valueAxis.maximum : valueAxis.minimum;
            }
            return p;
        };
        const int n = b.samples.size();
        // A sample with the view left on both sides would be moved onto
        // both edges in turn: it stays, and the edges get samples of their
        // own (closeInOnSteepCrossings). So does the first or last sample
        // where the curve leaves the view next to it: moved onto the edge,
        // the stretch from the view's end to the edge would be lost
        // (1/(2cos(3x)-1) from -144 degrees down toward its pole at -140).
        // Nor do two that are all the view holds of a dip or a peak: moved
        // onto the edges, the curve between them would be drawn along the
        // edge ((x-0.5)(x+4)^3 dips into a view 1125 wide for two samples).
        auto alone = [&](int j) {
            return (b.samples[j].visible && (j == 0 || !b.samples[j - 1].visible)
                    && (j + 1 == n || !b.samples[j + 1].visible))
                   || oneOfTwoInside(b.samples, j, valueAxis.minimum, valueAxis.maximum);
        };
        auto edge = [&](int before, const UvoCurveSample &from, double p, double v = UvoNoValue) {
            if (p == b.samples[before - 1].point.x || p == b.samples[before].point.x)
                return;
            UvoCurveSample s = from;
            s.point = UvoPoint(p, v == UvoNoValue ? evaluate(p, UvoNoValue).y : v);
            UvoCurveSample onEdge = s;
            onEdge.point.y = steepEdge;
            const bool leaving = &from == &b.samples[before - 1];
            if (p == steepAt && !leaving)
                edges.append({before, onEdge});
            edges.append({before, s});
            if (p == steepAt && leaving)
                edges.append({before, onEdge});
        };
        for (int i = 1; i < n; ++i) {
            UvoCurveSample &prev = b.samples[i - 1];
            UvoCurveSample &cur = b.samples[i];
            if (prev.visible == cur.visible || alone(cur.visible ? i : i - 1))
                continue;
            const double h = (cur.point.x - prev.point.x) / 100.0;
            sampleStep = h;
            if (!(h > 0.0))
                continue;
            const double x0 = prev.point.x, x1 = cur.point.x;
            // A lone sample without value between samples with values (the
            // jump of (x^2-9)/(abs(x+3)) at -3, on a sample) is no edge of
            // the view: the halving toward it ends on its neighbouring
            // numbers, where the rounding of a zero over zero outweighs
            // the value (-4 at the number after -3, not -6). The sample
            // stays a millionth of the step away, as a jump's ends do.
            auto offLonePlace = [&](double p, int j) {
                const double place = b.samples[j].point.x;
                if (j == 0 || j + 1 >= n || curvebreaks::hasValue(b.samples[j].point.y)
                    || !curvebreaks::hasValue(b.samples[j - 1].point.y)
                    || !curvebreaks::hasValue(b.samples[j + 1].point.y))
                    return p;
                const double away = std::max(4.0 * curvebreaks::closestLook(place), (x1 - x0) * 0x1p-20);
                return p > place ? std::max(p, place + away) : std::min(p, place - away);
            };
            // The step where the edge lies is halved until the sample
            // stands on the edge: a steep curve climbs far in one step.
            if (!cur.visible) {
                // The curve leaves the view: the last sample inside moves
                // onto the edge. The halving starts from the last place
                // found inside: at a domain's end (sqrt(4-x^2) at 2) the two
                // samples can lie so close that a step of a hundredth of
                // their distance rounds away, and a - h is a place without
                // value, which would be drawn as a line to the top.
                // Where the walk stays inside up to the last step, the
                // edge lies in that step (1/cos(3x) climbs from 8.9 to
                // past 9 there in degrees): it is halved against the
                // sample beyond, when that sample's value is what lies
                // out of the view.
                // A sample beyond the view's end along the curve (the one
                // past the last grid step) is out of view by its place:
                // the walk stops at the end, and the last sample inside
                // stays there when the value leaves the view only past it
                // (1/cos(x) toward its pole at 14100 gradians, beyond a
                // view that ends at 14086).
                double inside = x0;
                bool left = false;
                const bool beyondEnd = cur.point.x > alongAxis.maximum;
                for (int j = 0; j < 101; ++j) {
                    const double a = x0 + j * h;
                    if (!(a < x1) || (beyondEnd && a > alongAxis.maximum))
                        break;
                    if (!within(evaluate(a, UvoNoValue).y)) {
                        if (j > 0) {
                            const double p = halve(inside, a);
                            edge(i, prev, p);
                        }
                        left = true;
                        break;
                    }
                    inside = a;
                }
                if (!left && !beyondEnd && inside > x0 && !within(cur.point.y)) {
                    const double p = offLonePlace(halve(inside, x1), i);
                    edge(i, prev, p);
                }
            } else {
                bool entered = false;
                double outside = x0;
                for (int j = 0; j < 101; ++j) {
                    const double a = x0 + j * h;
                    if (!(a < x1))
                        break;
                    const double v = evaluate(a, UvoNoValue).y;
                    if (within(v)) {
                        const double p = j > 0 ? offLonePlace(halve(a, a - h), i - 1) : a;
                        edge(i, cur, p, p == a ? v : evaluate(p, UvoNoValue).y);
                        entered = true;
                        break;
                    }
                    outside = a;
                }
                if (!entered && outside > x0 && !within(prev.point.y)) {
                    const double p = halve(x1, outside);
                    edge(i, cur, p, p == x1 ? cur.point.y : evaluate(p, UvoNoValue).y);
                }
            }
        }
    }
    if (b.samples.size() >= 3)
        sampleStep = b.samples[2].point.x - b.samples[1].point.x;
    if (!edges.isEmpty())
        putIn(&b.samples, edges);
}

void UvoFunction5::closeInOnPoles(const QVector<UvoPoleStretch> &poles, const std::function<double(double)> &looked)
{
    QVector<UvoCurveSample> &samples = currentSamples->samples;
    const bool alongX = kind() == UvoFunctionKind::Explicit;
    const UvoAxisView values = alongX ? plane->yAxisView() : plane->xAxisView();
    auto valueAt = [&](double p) { return looked ? looked(p) : evaluate(p, UvoNoValue).y; };
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    // Pixels in one unit of the value: samples closer than a tenth of a
    // pixel to the last one add nothing to the picture.
    const UvoPoint o = plane->worldToScreen(UvoPoint(0.0, 0.0));
    const UvoPoint one = plane->worldToScreen(alongX ? UvoPoint(0.0, 1.0) : UvoPoint(1.0, 0.0));
    const double pixels = std::fabs(alongX ? one.y - o.y : one.x - o.x);
    auto make = curveSampleAt;
    // From a sample inside the view toward the pole at halving distances:
    // the samples inside, the one on the edge where the curve leaves the
    // view, and one beyond it that breaks the curve. A side that never
    // leaves the view ends at the pole's stretch, broken there with no
    // value (so without an arrow).
    // The sample on the edge between a place inside the view and one
    // beyond it, then the one beyond, which breaks the curve.
    // Within a pole's last digits the value can jump between neighbouring
    // numbers from well inside the view to beyond it (e^x/(1-cos(x)) from
    // 7.3e6 to 9.9e6 twenty last digits from -14 pi, in a view up to 8e6,
    // where the halving stops 46 pixels short of the edge): the curve
    // passes the edge within that pixel column, and is drawn to the edge
    // there.
    auto leave = [&](QVector<UvoCurveSample> &run, double inside, double insideValue, double outside,
                     double outsideValue) {
        const double e = halveToEdge(inside, outside, valueAt, values.minimum, values.maximum);
        const double atEdge = e != inside ? valueAt(e) : insideValue;
        if (e != inside)
            run.append(make(e, atEdge, true));
        const double edge = outsideValue > values.maximum ? values.maximum : values.minimum;
        if (std::fabs(atEdge - edge) > 1e-3 * (values.maximum - values.minimum))
            run.append(make(e, edge, true));
        run.append(make(outside, outsideValue, false));
    };
    auto side = [&](double from, double fromValue, double pole, double limit) {
        QVector<UvoCurveSample> run;
        // Where the looks stop short of the edge, still inside the view,
        // a side that runs off there, its last change the largest yet,
        // passes the edge within the pole's pixel column: it is carried
        // there, the way it was heading.
        auto carry = [&](double at, double value, double change, double before) {
            if (within(value) && change != 0.0 && (change > 0.0) == (before > 0.0)
                && std::fabs(change) >= std::fabs(before))
                run.append(make(at, change > 0.0 ? values.maximum : values.minimum, true));
        };
        double last = from, lastValue = fromValue, lastChange = 0.0, changeBefore = 0.0;
        bool reached = false; // the place itself, or a place without value
        for (int k = 1; k <= edgeHalvings && !reached; ++k) {
            const double p = pole - (pole - from) / std::ldexp(1.0, k);
            const double v = p == last || p == pole ? UvoFailedStep : valueAt(p);
            reached = !hasValue(v);
            // The rounding of a divisor can leave no value within a few
            // last digits of the pole (e^x/sin(x) has none within 3 of
            // -9 pi, where sin is made 0, and is 26 six before it in a view
            // up to 30).
            if (reached && p != last && p != pole
                && std::fabs(p - pole) <= 64.0 * std::fabs(std::nextafter(pole, p) - pole))
                carry(last, lastValue, lastChange, changeBefore);
            if (reached && (p == last || p == pole)) {
                // The searches place a pole to within a few dozen last
                // digits: in a view tall enough that the edge lies that
                // close to it (1/(2sin(x)-1) near -97.9 and -72.8 radians
                // in a view 1.7e12 high), the halvings meet the place still
                // inside the view. The values go on the same way past it,
                // looked at from the place out at doubling distances, to
                // the edge, short of `limit` (the other pole, or the
                // sample across); where they stop before the edge, at a
                // place without value or at `limit` ((x-2.5)^(-1/3) placed
                // ten last digits short of 2.5, with another pole placed
                // four beyond), the side is carried there.
                const double toward = pole > from ? 1.0 : -1.0;
                const double digit = std::fabs(std::nextafter(pole, toward * HUGE_VAL) - pole);
                const bool rising = lastValue > fromValue;
                double inside = last, insideValue = lastValue;
                for (int d = -1; d <= 16; ++d) {
                    const double q = d < 0 ? pole : pole + toward * std::ldexp(digit, d);
                    const double w = (q - limit) * toward >= 0.0 ? UvoFailedStep : valueAt(q);
                    if (!hasValue(w)) {
                        carry(inside, insideValue, lastChange, changeBefore);
                        break;
                    }
                    if (w == insideValue || (w > insideValue) != rising)
                        break;
                    if (!within(w)) {
                        leave(run, inside, insideValue, q, w);
                        return run;
                    }
                    changeBefore = lastChange;
                    lastChange = w - insideValue;
                    inside = q;
                    insideValue = w;
                }
                break;
            }
            if (reached)
                break;
            if (!within(v)) {
                leave(run, last, lastValue, p, v);
                return run;
            }
            if (!(pixels > 0.0) || std::fabs(v - lastValue) * pixels >= 0.1)
                run.append(make(p, v, true));
            changeBefore = lastChange;
            lastChange = v - lastValue;
            last = p;
            lastValue = v;
        }
        // Beside a pole at 0 the halvings can end still inside the view,
        // far closer than a pixel: ln(abs(x)) reaches -100 only e^-100
        // from 0. The distance keeps shrinking, by 2^16 a look, down to
        // the smallest numbers; the first look beyond the view is closed
        // in on by its exponent, then halved onto the edge. The run still
        // ends on the place without value, as the point search expects
        // of a pole closed in on this far.
        constexpr int reachExponent = 16;
        const double span = pole - from;
        int inside = edgeHalvings;
        double insideValue = lastValue, beforeValue = lastValue;
        for (int k = edgeHalvings + reachExponent; !reached; k += reachExponent) {
            const double p = pole - std::ldexp(span, -k);
            const double v = p == pole ? UvoFailedStep : valueAt(p);
            if (!hasValue(v)) {
                // The values can stop short of the edge where the rounding
                // swallows the place's distance from the pole: ln(x^2)
                // has none once x^2 rounds to 0, below 1e-162, and stops
                // near -744. The function still runs on to the edge within
                // that distance, inside the pole's pixel column: the side
                // is carried there from its last value, the way it was
                // heading.
                if (inside > edgeHalvings && insideValue != beforeValue) {
                    const double edge = insideValue < beforeValue ? values.minimum : values.maximum;
                    run.append(make(pole - std::ldexp(span, -inside), edge, true));
                }
                break;
            }
            if (within(v)) {
                inside = k;
                beforeValue = insideValue;
                insideValue = v;
                continue;
            }
            int outside = k;
            double out = p, outValue = v;
            while (outside - inside > 1) {
                const int m = (inside + outside) / 2;
                const double q = pole - std::ldexp(span, -m);
                const double w = valueAt(q);
                if (within(w)) {
                    inside = m;
                } else {
                    outside = m;
                    out = q;
                    outValue = w;
                }
            }
            leave(run, pole - std::ldexp(span, -inside), insideValue, out, outValue);
            break;
        }
        run.append(make(pole, UvoFailedStep, false));
        return run;
    };
    // Between two poles, or a pole and a sample beyond the view, the curve
    // can run across the whole view, from one edge to the other
    // (1/(x-0.001)+1/x between 0.0004 and its pole at 0.001 in a view of
    // +-1): where the values at the two ends lie beyond opposite edges, a
    // place in the view between them, found by halving, and the edges
    // beside it.
    auto across = [&](double first, double second, bool firstPole, bool secondPole) {
        QVector<UvoCurveSample> run;
        auto beyond = [&](double v) { return v > values.maximum ? 1 : v < values.minimum ? -1 : 0; };
        double lo = first + (second - first) / 1024.0, hi = second - (second - first) / 1024.0;
        double vlo = valueAt(lo), vhi = valueAt(hi);
        // Beside a pole, where the other end lies beyond the view, the look
        // moves nearer the pole until the values lie beyond the opposite
        // edge: 1/tan(x) in degrees comes into a view of -9088 .. -1088
        // only within a twentieth of a degree of its pole, and runs across
        // it there.
        auto nearer = [&](double pole, double from, double &p, double &v, int other) {
            for (int k = 11; k <= edgeHalvings && other != 0 && hasValue(v) && beyond(v) != -other; ++k) {
                const double q = pole - std::ldexp(pole - from, -k);
                if (q == pole)
                    break;
                p = q;
                v = valueAt(q);
            }
        };
        if (firstPole && !secondPole)
            nearer(first, second, lo, vlo, beyond(vhi));
        if (secondPole && !firstPole)
            nearer(second, first, hi, vhi, beyond(vlo));
        // Between two poles both ends move nearer their poles until they
        // lie beyond the view. Where both lie beyond the same edge the
        // curve comes back from it between them, into the view or not
        // ((e^(1/x))/(x-1.5) between 0 and 1.5 in a view of +-10000): a
        // place in the view among a few between them, and the edge on
        // either side of it.
        auto outOfView = [&](double pole, double from, double &p, double &v) {
            for (int k = 11; k <= edgeHalvings && hasValue(v) && beyond(v) == 0; ++k) {
                const double q = pole - std::ldexp(pole - from, -k);
                if (q == pole)
                    break;
                p = q;
                v = valueAt(q);
            }
        };
        if (firstPole && secondPole) {
            outOfView(first, second, lo, vlo);
            outOfView(second, first, hi, vhi);
        }
        if (firstPole && secondPole && lo < hi && hasValue(vlo) && hasValue(vhi) && beyond(vlo) != 0
            && beyond(vhi) == beyond(vlo)) {
            constexpr int looks = 16;
            for (int j = 1; j < looks; ++j) {
                const double m = lo + (hi - lo) * j / looks;
                const double v = valueAt(m);
                if (!within(v))
                    continue;
                const double entry = halveToEdge(m, lo, valueAt, values.minimum, values.maximum);
                const double exit = halveToEdge(m, hi, valueAt, values.minimum, values.maximum);
                run << make(entry, valueAt(entry), true) << make(m, v, true) << make(exit, valueAt(exit), true);
                break;
            }
            return run;
        }
        if (!(lo < hi) || !hasValue(vlo) || !hasValue(vhi) || beyond(vlo) == 0 || beyond(vhi) != -beyond(vlo))
            return run;
        for (int h = 0; h < edgeHalvings; ++h) {
            const double m = 0.5 * (lo + hi);
            const double v = valueAt(m);
            if (m == lo || m == hi || !hasValue(v))
                break;
            if (within(v)) {
                const double entry = halveToEdge(m, lo, valueAt, values.minimum, values.maximum);
                const double exit = halveToEdge(m, hi, valueAt, values.minimum, values.maximum);
                run << make(entry, valueAt(entry), true) << make(m, v, true) << make(exit, valueAt(exit), true);
                break;
            }
            (beyond(v) == beyond(vlo) ? lo : hi) = m;
        }
        return run;
    };
    QVector<UvoCurveSample> out;
    out.reserve(samples.size() + poles.size() * 40);
    int next = 0;
    for (const UvoPoleStretch &pole : poles) {
        if (next < pole.after)
            out.append(samples.sliced(next, pole.after - next));
        next = std::max(next, pole.after);
        const UvoCurveSample &before = samples[pole.after - 1];
        const UvoCurveSample &after = samples[pole.after];
        // A run across the view toward a pole ends broken there; the
        // samples before a run are broken already (beyond the view, or
        // ending a run), and so is the one after the last.
        auto appendAcross = [&](double first, double second) {
            const QVector<UvoCurveSample> run = across(first, second, first == pole.from || first == pole.to,
                                                       second == pole.from || second == pole.to);
            if (!run.isEmpty()) {
                out << run;
                if (second == pole.from || second == pole.to)
                    out << make(second, UvoFailedStep, false);
            }
        };
        if (within(before.point.y))
            out.append(side(before.point.x, before.point.y, pole.from, pole.from < pole.to ? pole.to : after.point.x));
        else
            appendAcross(before.point.x, pole.from);
        if (pole.from < pole.to)
            appendAcross(pole.from, pole.to);
        if (within(after.point.y)) {
            const QVector<UvoCurveSample> right =
                side(after.point.x, after.point.y, pole.to, pole.from < pole.to ? pole.from : before.point.x);
            for (int j = int(right.size()) - 1; j >= 0; --j)
                out.append(right[j]);
        } else {
            appendAcross(pole.to, after.point.x);
        }
    }
    out.append(samples.sliced(next));
    // Slopes on the plane between neighbours, as the sampler gives them.
    UvoCurveSample *const to = out.data();
    auto marked = [](double v) { return v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v); };
    for (int i = 1; i < out.size(); ++i) {
        const double dp = to[i].point.x - to[i - 1].point.x;
        const double dv = to[i].point.y - to[i - 1].point.y;
        if (!marked(to[i].point.y) && !marked(to[i - 1].point.y))
            to[i].slope = alongX ? dv / dp : dp / dv;
    }
    samples = std::move(out);
}

namespace {

// The poles found, listed or not, in order, and whether the pixel column
// of a place holds more than a few of them: there the curve is broken per
// column (breakAtListedPoles), and the sides of its poles run from edge to
// edge within it, so looks a few pixels out from one would cross others.
// Where the poles found outnumber the columns, the looks a few pixels out
// from one cross others, and every column holding one is crowded.
struct PoleColumns
{
    PoleColumns(const QVector<double> &unlisted, const QVector<UvoPointOfInterest> &points, const UvoAxisView &along,
                double pixels)
        : poles(unlisted.cbegin(), unlisted.cend()), from(along.minimum),
          width(pixels > 0.0 ? (along.maximum - along.minimum) / pixels : 0.0)
    {
        for (const UvoPointOfInterest &p : points)
            if (p.type == UvoPoiType::VerticalAsymptote)
                poles.push_back(p.px);
        std::sort(poles.begin(), poles.end());
        most = double(poles.size()) > pixels ? 0 : breakplaces::densePerColumn;
    }
    bool crowded(double x) const
    {
        if (!(width > 0.0) || poles.size() <= size_t(breakplaces::densePerColumn))
            return false;
        const double start = from + std::floor((x - from) / width) * width;
        return std::lower_bound(poles.cbegin(), poles.cend(), start + width)
                   - std::lower_bound(poles.cbegin(), poles.cend(), start)
               > most;
    }
    std::vector<double> poles;
    double from = 0.0, width = 0.0;
    qsizetype most = 0;
};

} // namespace

void UvoFunction5::breakAtListedPoles()
{
    if (!currentSamples || !currentCode || !plane || options.plotAsPoints || kind() != UvoFunctionKind::Explicit)
        return;
    // Two neighbouring samples without value, one of them on a listed pole (or
    // the pole between them), can hide a stretch with values beside the pole:
    // (x^2-1)/(x^2-4) between its poles at -2 and 2 when both fall on
    // samples, (e^x)/(ln(x)) between 0 and its pole at 1 when the sample
    // before 1 lies left of 0. A place with a value is looked for from the
    // pole at halving distances; where one is found it joins the samples, and
    // the ends of its stretch are closed in on as any domain end is, so each
    // side that runs off is drawn to the plot's edge.
    const UvoAxisView along = plane->xAxisView();
    const UvoAxisView values = plane->yAxisView();
    const double columns = std::fabs(plane->worldToScreen(UvoPoint(along.maximum, 0.0)).x
                                     - plane->worldToScreen(UvoPoint(along.minimum, 0.0)).x);
    {
        const PoleColumns crowd(unlistedPoles, pointsOfInterest, along, columns);
        QVector<UvoCurveSample> &samples = currentSamples->samples;
        auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
        auto noValue = [&](int i) { return !hasValue(samples[i].point.y); };
        // Halvings of the distance from the pole to the sample beyond it: a
        // stretch down to a thousandth of the samples' step is found.
        constexpr int looks = 10;
        auto sample = [&](double p, double v) {
            UvoCurveSample s;
            s.point = UvoPoint(p, v);
            s.parameter = p;
            s.visible = hasValue(v) && insideRange(v, values.minimum, values.maximum)
                        && insideRange(p, along.minimum, along.maximum) && insideRange(p, rangeStart(), rangeEnd());
            s.broken = !s.visible;
            return s;
        };
        // The place with a value nearest the pole toward `toward`, or the pole.
        auto lookFrom = [&](double pole, double toward) {
            for (int k = 1; k <= looks; ++k) {
                const double p = pole + (toward - pole) / std::ldexp(1.0, k);
                if (p == pole || p == toward)
                    break;
                if (hasValue(valueAt(p)))
                    return p;
            }
            return pole;
        };
        for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest)) {
            if (poi.type != UvoPoiType::VerticalAsymptote || crowd.crowded(poi.px))
                continue;
            const double pole = poi.px;
            const int n = int(samples.size());
            const int after = int(std::upper_bound(samples.cbegin(), samples.cend(), pole,
                                                   [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                                  - samples.cbegin());
            if (after < 1 || after >= n)
                continue;
            // The pairs without value that hold the pole: the one across it,
            // or the two beside a sample on it.
            const bool onSample = samples[after - 1].point.x == pole;
            // So can a pair of which one or both lie out of the view or have
            // no value, where a look beside the pole comes into the view, or
            // lies beyond the other edge, on the side of a sample that is
            // out of it: 1/(ln(x-0.5)) from 0.5 to past its pole at 1.5, or
            // (x^2+4)/(x^2-1) between its poles at +-1, in views so wide
            // that no sample falls there.
            auto shown = [&](const UvoCurveSample &s) { return s.visible && !s.broken; };
            auto edgeOf = [&](double v) { return v > values.maximum ? 1 : v < values.minimum ? -1 : 0; };
            for (int first : {onSample ? after - 2 : after - 1, onSample ? after - 1 : -1}) {
                if (first < 0 || first + 1 >= int(samples.size()))
                    continue;
                const bool bothWithout = noValue(first) && noValue(first + 1);
                if (!bothWithout && shown(samples[first]) && shown(samples[first + 1]))
                    continue;
                const double lo = samples[first].point.x, hi = samples[first + 1].point.x;
                QVector<UvoCurveSample> piece{samples[first]};
                bool enters = bothWithout;
                auto look = [&](double toward, const UvoCurveSample &beyond) {
                    const double p = lookFrom(pole, toward);
                    if (p == pole)
                        return;
                    const UvoCurveSample s = sample(p, valueAt(p));
                    const int edge = edgeOf(s.point.y);
                    enters = enters
                             || (!shown(beyond)
                                 && (edge == 0 || (hasValue(beyond.point.y) && edgeOf(beyond.point.y) == -edge)));
                    piece.append(s);
                };
                if (pole > lo)
                    look(lo, samples[first]);
                if (pole > lo && pole < hi)
                    piece.append(sample(pole, UvoFailedStep));
                if (pole < hi)
                    look(hi, samples[first + 1]);
                piece.append(samples[first + 1]);
                const int found = int(piece.size()) - 2 - (pole > lo && pole < hi ? 1 : 0);
                if (found == 0 || !enters)
                    continue;
                const int looked = int(piece.size());
                std::swap(samples, piece);
                closeInOnDomainEnds();
                std::swap(samples, piece);
                if (piece.size() == looked)
                    continue;
                samples.remove(first, 2);
                for (int j = 0; j < piece.size(); ++j)
                    samples.insert(first + j, piece[j]);
                break;
            }
        }
    }
    const QVector<UvoCurveSample> &samples = currentSamples->samples;
    auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
    auto joined = [](const UvoCurveSample &s) { return s.visible && !s.broken && !s.jump; };
    QVector<UvoPoleStretch> poles;
    // In order along the curve, as the stretches are gathered: the places
    // read from how the function is written are listed after those the
    // values showed.
    QVector<double> listed = unlistedPoles;
    for (const UvoPointOfInterest &p : std::as_const(pointsOfInterest))
        if (p.type == UvoPoiType::VerticalAsymptote)
            listed.append(p.px);
    std::sort(listed.begin(), listed.end());
    // Poles far denser than the pixels (1/sin(100x) in a view 20000 wide,
    // 636 in each pixel column) are broken at per pixel column: its first
    // and its last. The curve between them is joined within the column,
    // where the sides of the poles run from edge to edge anyway.
    if (columns > 0.0)
        breakplaces::thinPerColumn(&listed, along.minimum, (along.maximum - along.minimum) / columns,
                                   breakplaces::densePerColumn,
                                   [](double x) { return x; });
    // In a view dense with poles the sampling broke the curve at one pole
    // a pair, its arms drawn to the edges: a column that holds one of
    // those is broken, and the listed poles in it are not looked at.
    std::vector<double> placed(placedPoles.cbegin(), placedPoles.cend());
    std::sort(placed.begin(), placed.end());
    const double columnWidth = columns > 0.0 ? (along.maximum - along.minimum) / columns : 0.0;
    auto columnBroken = [&](double x) {
        if (placed.empty() || !(columnWidth > 0.0))
            return false;
        const double start = along.minimum + std::floor((x - along.minimum) / columnWidth) * columnWidth;
        const auto at = std::lower_bound(placed.cbegin(), placed.cend(), start);
        return at != placed.cend() && *at < start + columnWidth;
    };
    for (const double place : std::as_const(listed)) {
        if (columnBroken(place))
            continue;
        const auto after = std::upper_bound(samples.cbegin(), samples.cend(), place,
                                            [](double x, const UvoCurveSample &s) { return x < s.point.x; });
        const int i = int(after - samples.cbegin());
        if (i < 1 || i >= samples.size() || !(samples[i - 1].point.x < place))
            continue;
        // Two listed poles between samples the curve does not join, beyond
        // the view or on its edge: between them the curve still runs across
        // the view (1/(x-1)+1/(x-1.001) from below the view at 0.97 to its
        // top edge at 1.05), and the pair's stretch spans both.
        auto inRange = [&](const UvoCurveSample &s) {
            return hasValue(s.point.y) && insideRange(s.point.x, along.minimum, along.maximum)
                   && insideRange(s.point.x, rangeStart(), rangeEnd());
        };
        bool pair = false;
        for (const UvoPointOfInterest &q : std::as_const(pointsOfInterest))
            pair = pair
                   || (q.type == UvoPoiType::VerticalAsymptote && q.px != place && samples[i - 1].point.x < q.px
                       && q.px < samples[i].point.x);
        const bool bothJoined = joined(samples[i - 1]) && joined(samples[i]);
        if (!bothJoined && !(pair && inRange(samples[i - 1]) && inRange(samples[i])))
            continue;
        // The pole of this section: another section's lies elsewhere. A
        // place in a gap of rounding is looked at as the point search does
        // (1 - cos x is 0 in double within 6e-7 of 400 gradians, and the
        // last values before the gap move by whole last digits of it).
        const double reach = 4.0 * (samples[i].point.x - samples[i - 1].point.x);
        const bool inGap = !hasValue(valueAt(place));
        if (!curvebreaks::runsOffToward(valueAt, place, -1.0, reach, !inGap)
            && !curvebreaks::runsOffToward(valueAt, place, 1.0, reach, !inGap))
            continue;
        if (poles.isEmpty() || poles.last().after < i) {
            poles.append({i, place, place});
        } else if (poles.last().after == i && !bothJoined) {
            poles.last().from = std::min(poles.last().from, place);
            poles.last().to = std::max(poles.last().to, place);
        }
    }
    if (!poles.isEmpty())
        closeInOnPoles(poles);
    reachEdgesBesideListedPoles();
    reachListedExtremes(along, values);
}

void UvoFunction5::reachListedExtremes(const UvoAxisView &along, const UvoAxisView &values)
{
    QVector<UvoCurveSample> &samples = currentSamples->samples;
    auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    auto outByValue = [&](const UvoCurveSample &s) {
        return !s.visible && !s.jump && hasValue(s.point.y) && insideRange(s.point.x, along.minimum, along.maximum)
               && insideRange(s.point.x, rangeStart(), rangeEnd());
    };
    // Most curves have no two neighbouring samples beyond one edge. Where
    // the turning points in the view are many (a fast wave), the samples
    // are scanned for such a pair first, so that the list is not looked
    // through for nothing.
    qsizetype turns = 0;
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest))
        turns += (poi.type == UvoPoiType::LocalMinimum || poi.type == UvoPoiType::LocalMaximum) && within(poi.py);
    if (turns == 0)
        return;
    if (turns * 16 >= samples.size()) {
        bool pairBeyond = false;
        const UvoCurveSample *const at = samples.constData();
        for (qsizetype i = 1; i < samples.size() && !pairBeyond; ++i) {
            const double a = at[i - 1].point.y, b = at[i].point.y;
            pairBeyond = (a > values.maximum && b > values.maximum) || (a < values.minimum && b < values.minimum);
        }
        if (!pairBeyond)
            return;
    }
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest)) {
        const bool low = poi.type == UvoPoiType::LocalMinimum;
        if ((!low && poi.type != UvoPoiType::LocalMaximum) || !within(poi.py)
            || !insideRange(poi.px, along.minimum, along.maximum))
            continue;
        const auto after = std::upper_bound(samples.cbegin(), samples.cend(), poi.px,
                                            [](double x, const UvoCurveSample &s) { return x < s.point.x; });
        const int i = int(after - samples.cbegin());
        if (i < 1 || i >= samples.size())
            continue;
        const UvoCurveSample &left = samples[i - 1], &right = samples[i];
        auto beyond = [&](const UvoCurveSample &s) {
            return (low ? s.point.y > values.maximum : s.point.y < values.minimum) && outByValue(s);
        };
        if (!(left.point.x < poi.px) || !beyond(left) || !beyond(right))
            continue;
        // Out from the turning point to the first place beyond the view on
        // either side, then halved onto the edge.
        auto edgeToward = [&](double to) {
            const double h = (to - poi.px) / edgeWalkSteps;
            double last = poi.px;
            for (int j = 1; j <= edgeWalkSteps; ++j) {
                const double a = j == edgeWalkSteps ? to : poi.px + j * h;
                const double v = valueAt(a);
                if (!hasValue(v))
                    return std::numeric_limits<double>::quiet_NaN();
                if (!within(v))
                    return halveToEdge(last, a, valueAt, values.minimum, values.maximum);
                last = a;
            }
            return last;
        };
        const double entry = edgeToward(left.point.x), exit = edgeToward(right.point.x);
        if (!(entry < poi.px && poi.px < exit))
            continue;
        const double least = leastJump(*plane, values, true);
        QVector<UvoCurveSample> run;
        auto add = [&](double p, double v, bool jump) {
            UvoCurveSample s = curveSampleAt(p, v, within(v));
            s.broken = s.broken || jump;
            s.jump = jump;
            run.append(s);
        };
        // A jump between the edge and the turning point: a walk's step
        // whose change differs from the one before by a pixel is halved,
        // as the search over the samples does within a steep pair.
        auto stepBetween = [&](double a, double c) {
            walkForBreaks(a, valueAt(a), c, valueAt(c), valueAt, least, values, [&](const FoundBreak &found) {
                if (found.kind != BreakKind::Jump || !(a < found.a && found.c < c))
                    return false;
                add(found.a, found.ya, false);
                add(found.c, found.yc, true);
                return true;
            });
        };
        add(entry, valueAt(entry), false);
        stepBetween(entry, poi.px);
        add(poi.px, valueAt(poi.px), false);
        stepBetween(poi.px, exit);
        add(exit, valueAt(exit), false);
        for (int k = int(run.size()) - 1; k >= 0; --k)
            samples.insert(i, run[k]);
        // Slopes between neighbours, as the sampler gives them.
        UvoCurveSample *const to = samples.data();
        for (int k = i; k <= i + int(run.size()); ++k)
            to[k].slope = (to[k].point.y - to[k - 1].point.y) / (to[k].point.x - to[k - 1].point.x);
    }
}

void UvoFunction5::reachEdgesBesideListedPoles()
{
    // A side of a listed pole whose sample beside it lies beyond the view
    // (or has no value), or that was not closed in on as the pole lies on
    // a sample, may still come into the view within a few pixels of the
    // pole, between samples: a wave faster than the samples pokes
    // in there (sin(100x)+ln(abs(x-2)) between samples below the view
    // around 2). Looked at from three pixels off at halving distances, the
    // place in the view nearest the pole is drawn down to the edge, where
    // the curve leaves the view for good toward the pole, as a side closed
    // in on is; the look after it breaks the curve.
    QVector<UvoCurveSample> &samples = currentSamples->samples;
    const UvoAxisView along = plane->xAxisView();
    const UvoAxisView values = plane->yAxisView();
    auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    const double pixel = std::fabs(plane->worldToScreen(UvoPoint(along.maximum, 0.0)).x
                                   - plane->worldToScreen(UvoPoint(along.minimum, 0.0)).x);
    if (!(pixel > 0.0))
        return;
    const double reach = 3.0 * (along.maximum - along.minimum) / pixel;
    auto make = curveSampleAt;
    // The first sample past x, where a sample at x goes.
    auto slotFor = [&](double x) {
        return std::upper_bound(samples.cbegin(), samples.cend(), x,
                                [](double p, const UvoCurveSample &t) { return p < t.point.x; });
    };
    auto putInOrder = [&](const UvoCurveSample &s) { samples.insert(slotFor(s.point.x), s); };
    // Not beside the poles of a crowded pixel column.
    const PoleColumns crowd(unlistedPoles, pointsOfInterest, along, pixel);
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest)) {
        const double pole = poi.px;
        if (poi.type != UvoPoiType::VerticalAsymptote || !insideRange(pole, along.minimum, along.maximum)
            || crowd.crowded(pole))
            continue;
        for (const double side : {-1.0, 1.0}) {
            // The sample beside the pole on this side: drawn there already
            // where it is in the view.
            // A sample on the pole itself: neither side was closed in on.
            const auto after = std::upper_bound(samples.cbegin(), samples.cend(), pole,
                                                [](double x, const UvoCurveSample &s) { return x < s.point.x; });
            int beside = int(after - samples.cbegin());
            const bool onPole = beside > 0 && samples[beside - 1].point.x == pole;
            if (side < 0) {
                beside -= 1;
                while (beside >= 0 && samples[beside].point.x == pole)
                    --beside;
            }
            // Only where the sample across the pole is shown too: a pair
            // with one sample beyond the view was not closed in on, and a
            // sample in the view put beside the pole later may stop short
            // of the edge (e^(1/x)/(x^2-1) right of -1, whose sample
            // across lies above the view).
            auto shown = [&](int k) {
                return k >= 0 && k < samples.size() && samples[k].visible && !samples[k].broken
                       && within(samples[k].point.y);
            };
            if (beside < 0 || beside >= samples.size()
                || (!onPole && shown(beside) && shown(side < 0 ? beside + 1 : beside - 1)))
                continue;
            // The edge the side runs off beyond next to the pole, and the
            // first shown sample out from the pole: on that edge, the side
            // was closed in on already.
            double nearest = valueAt(pole + side * 4.0 * curvebreaks::closestLook(pole));
            // Where the values pass the largest number before the pole
            // (x^2 e^(1/x) within 0.0015 right of 0), the first value out
            // from there tells the edge, as the side runs off.
            for (double d = 8.0 * curvebreaks::closestLook(pole); !hasValue(nearest) && d < reach; d *= 2.0)
                nearest = valueAt(pole + side * d);
            // Below 1 that look lies far off the pole against the pole's own
            // digits: the side can still be in the view there and run off
            // nearer (ln(x)+2 is -27 2.3e-13 right of 0, and -100 only
            // 5e-45 from it). It is looked at nearer, 2^16 times at a time.
            // Away from 0 those looks soon round onto the pole: the last is
            // then the number next to it ((x-2.5)^(-1/3) passes 62722 only
            // nine last digits right of 2.5).
            for (double d = curvebreaks::closestLook(pole) / 16384.0; hasValue(nearest) && within(nearest) && d > 0.0;
                 d /= 65536.0) {
                const double p = pole + side * d;
                const double q = p == pole ? std::nextafter(pole, side * HUGE_VAL) : p;
                if (const double v = valueAt(q); hasValue(v))
                    nearest = v;
                if (p == pole)
                    break;
            }
            if (!hasValue(nearest) || within(nearest))
                continue;
            const double edge = nearest > values.maximum ? values.maximum : values.minimum;
            bool drawn = false;
            for (int k = beside; k >= 0 && k < samples.size() && std::fabs(samples[k].point.x - pole) <= reach;
                 k += int(side)) {
                const UvoCurveSample &s = samples[k];
                if (s.visible && !s.broken) {
                    drawn = std::fabs(s.point.y - edge) <= 1e-3 * (values.maximum - values.minimum);
                    break;
                }
            }
            if (drawn)
                continue;
            // The look before the nearest in the view, farther out, where
            // the curve comes into the view from beyond it.
            double in = pole, inValue = 0.0;
            // The looks, farthest first, and the nearest in the view among them.
            QVector<UvoPoint> looks;
            qsizetype inLook = -1;
            // From a shown sample beside the pole the looks start there:
            // the curve may be in the view only near it, which looks from
            // three pixels off can step over (1/(x+0.5)+1/(x-0.5) left of
            // 0.5 in degrees, in the view from -0.08 to 0.13 alone).
            const bool fromShown = !onPole && shown(beside);
            for (double d = fromShown ? std::fabs(samples[beside].point.x - pole) : reach;; d /= 2.0) {
                const double p = pole + side * d;
                if (p == pole)
                    break;
                const double v = valueAt(p);
                if (within(v)) {
                    in = p;
                    inValue = v;
                    inLook = looks.size();
                }
                looks.append(UvoPoint(p, v));
            }
            // A wave much faster than the pixels may lie beyond the view at
            // each of those looks and still come into it between them
            // (sin(100x)+ln(abs(x-7.3)) right of 7.3 in a view 500 wide, in
            // it here and there from 1.75 pixels off, but not at 3 or 1.5):
            // then every sixteenth of a pixel is looked at, out from the
            // pole, and the first in the view is the nearest.
            const int fineLooks = 48;
            int fine = 0;
            for (int q = 1; in == pole && q < fineLooks; ++q) {
                const double p = pole + side * reach * q / fineLooks;
                const double v = valueAt(p);
                if (p != pole && within(v)) {
                    in = p;
                    inValue = v;
                    fine = q;
                }
            }
            // A wave can carry the curve beyond the far edge between the
            // pole and the nearest look in the view, and back into the
            // view between two looks (sin(100x)+1/(x+3.5) in gradians
            // right of -3.5, in a view 20000 wide, is above it 1.04 from
            // the pole, below it 2.08 away and in it between): between
            // the nearest such pair of looks, one beyond each edge, a
            // place in the view is found by halving and drawn to both
            // edges.
            auto crossesBetweenLooks = [&]() {
                const double farEdge = edge == values.maximum ? values.minimum : values.maximum;
                auto beyond = [&](double v, double limit) {
                    return hasValue(v) && (limit == values.maximum ? v > limit : v < limit);
                };
                for (qsizetype k = looks.size() - 1; k >= 1 && k > inLook; --k) {
                    if (!beyond(looks[k].y, edge) || !beyond(looks[k - 1].y, farEdge))
                        continue;
                    double nearer = looks[k].x, farther = looks[k - 1].x;
                    for (int h = 0; h < edgeHalvings; ++h) {
                        const double m = nearer + (farther - nearer) / 2.0;
                        const double v = m == nearer || m == farther ? UvoFailedStep : valueAt(m);
                        if (within(v)) {
                            const double a = halveToEdge(m, nearer, valueAt, values.minimum, values.maximum);
                            const double b = halveToEdge(m, farther, valueAt, values.minimum, values.maximum);
                            for (const UvoCurveSample &s :
                                 {make(nearer, valueAt(nearer), false), make(a, valueAt(a), true), make(m, v, true),
                                  make(b, valueAt(b), true), make(farther, valueAt(farther), false)})
                                putInOrder(s);
                            return;
                        }
                        if (beyond(v, edge))
                            nearer = m;
                        else if (beyond(v, farEdge))
                            farther = m;
                        else
                            return;
                    }
                    return;
                }
            };
            if (in == pole) {
                crossesBetweenLooks();
                continue;
            }
            double out = fine > 1 ? pole + side * reach * (fine - 1) / fineLooks : in + (pole - in) / 2.0;
            double outValue = out == pole || out == in ? UvoFailedStep : valueAt(out);
            // A sample beyond the view between the two would cut the stroke
            // from the edge off `in` (cos(100x)+abs(x-2)^(-0.3) right of 2,
            // a sample a pixel from the look): the edge lies before the
            // nearest such one.
            bool outSampled = false;
            const auto past = std::partition_point(samples.cbegin(), samples.cend(), [&](const UvoCurveSample &s) {
                return side > 0 ? s.point.x < in : s.point.x <= in;
            });
            int k = int(past - samples.cbegin()) - (side > 0 ? 1 : 0);
            for (; k >= 0 && k < samples.size() && (samples[k].point.x - out) * side > 0; k -= int(side))
                if (!within(samples[k].point.y)) {
                    out = samples[k].point.x;
                    outValue = samples[k].point.y;
                    outSampled = true;
                    break;
                }
            QVector<UvoCurveSample> run;
            // The looks in the view farther out in a row with it are drawn
            // too, up to the edge where the curve leaves the view again: a
            // dip into the view between samples beyond it (x^2 e^(1/x)
            // comes down to 1.85 at 0.5 right of 0, between samples above a
            // view 5 high a pixel apart).
            // The looks lie twice as far apart at each step out: three more
            // between each two give the dip's shape (e^(1/x) e^x comes down
            // to its least value e^2 at 1 between looks at 0.83 and 1.67).
            qsizetype j = inLook - 1;
            for (; j >= 0 && within(looks[j].y); --j) {
                if (!(fromShown && looks[j].x == samples[beside].point.x))
                    run.append(make(looks[j].x, looks[j].y, true));
                for (int q = 1; q < 4; ++q) {
                    const double p = looks[j + 1].x + q * (looks[j].x - looks[j + 1].x) / 4.0;
                    const double v = valueAt(p);
                    if (within(v))
                        run.append(make(p, v, true));
                }
            }
            // Where the halving toward the edge ends between neighbouring
            // numbers still off the edge, the change between them is the
            // curve's own, as beside them (the steep side of
            // (x-2.5)^(-1/3) passes 62722 between nine and ten last digits
            // right of 2.5, at 63012 and 60838), and the side is drawn on to
            // the edge there; or it is far larger than the changes beside
            // it, a step, whose ends are the jump search's to mark, not an
            // edge (gint(x)/sin(x) in radians stays below the view right of
            // its pole at -84 pi up to its step at -263, whose closed end
            // lies in the view).
            const double onEdge = (values.maximum - values.minimum) * 1e-3;
            // 0 on the edge or short of neighbouring numbers, 1 off the
            // edge on the curve, -1 at a step or short of neighbouring
            // numbers off the edge, -2 at a step between neighbouring
            // numbers.
            auto offEdge = [&](double e, double v, double past, double pastValue) {
                const double limit = pastValue > values.maximum ? values.maximum : values.minimum;
                if (std::fabs(v - limit) <= onEdge)
                    return 0;
                const double next = std::nextafter(e, past);
                const double vNext = valueAt(next);
                // The halving ran out of halvings short of neighbouring
                // numbers, still off the edge: the values change that much
                // only across a step there, between looks on either side
                // of 0 (gint(x)/(x^2-1) stays above the view right of its
                // pole at -1 up to its step at 0).
                if (within(vNext))
                    return -1;
                const double vBefore = valueAt(std::nextafter(e, e < past ? -HUGE_VAL : HUGE_VAL));
                const double vBeyond = valueAt(std::nextafter(next, past));
                const bool step = hasValue(vNext) && hasValue(vBefore) && hasValue(vBeyond)
                                  && std::fabs(vNext - v)
                                         > 16.0 * std::max(std::fabs(v - vBefore), std::fabs(vBeyond - vNext));
                return step ? -2 : 1;
            };
            if (j >= 0 && hasValue(looks[j].y)) {
                const double from = looks[j + 1].x;
                const double e = halveToEdge(from, looks[j].x, valueAt, values.minimum, values.maximum);
                if (const double v = valueAt(e); e != from && offEdge(e, v, looks[j].x, looks[j].y) >= 0)
                    run.append(make(e, v, true));
            }
            if (!(fromShown && in == samples[beside].point.x))
                run.append(make(in, inValue, true));
            if (hasValue(outValue)) {
                const double e = halveToEdge(in, out, valueAt, values.minimum, values.maximum);
                const double v = valueAt(e);
                const int off = e != in ? offEdge(e, v, out, outValue) : offEdge(in, inValue, out, outValue);
                if (e != in && off >= 0)
                    run.append(make(e, v, true));
                // Come into the view by a step, after the jump search:
                // the curve runs on from the step's end in the view, and
                // the step gets its riser and circles (gint(x)/(x+3) in a
                // view 225 000 wide comes back above the bottom edge at
                // its step at 3, a fiftieth of a pixel right of the pole,
                // and is not drawn up to the next sample at 8.6).
                if (e != in && off == -2) {
                    const double beside = std::nextafter(e, out), besideValue = valueAt(beside);
                    UvoCurveSample inner = make(e, v, true), outer = make(beside, besideValue, within(besideValue));
                    UvoCurveSample &later = side > 0 ? inner : outer;
                    later.jump = later.broken = true;
                    // The end without the mark first: a sample put in
                    // after a marked one would fall within its jump.
                    run.append(side > 0 ? outer : inner);
                    run.append(side > 0 ? inner : outer);
                }
                // On the edge at the same place, on the pole's side of
                // the samples there.
                if (off == 1) {
                    const UvoCurveSample s = make(e, outValue > values.maximum ? values.maximum : values.minimum, true);
                    if (side < 0.0)
                        putInOrder(s);
                    else
                        samples.insert(std::lower_bound(samples.begin(), samples.end(), e,
                                                        [](const UvoCurveSample &t, double x) { return t.point.x < x; }),
                                       s);
                }
            }
            if (!outSampled)
                run.append(make(out, outValue, false));
            crossesBetweenLooks();
            // A look between the two ends of a jump the samples hold, on
            // the pole's side, would take the jump's near end, and the
            // riser would stand where the curve does not step: gint(x)/(x+4)
            // in degrees, 128 000 wide, steps every unit, and a jump found
            // 3.9 long left of its pole at -4 holds looks of the run toward
            // the pole. That jump stays as found. A pair marked as a jump
            // across the pole itself is the run's to fill (sin(100x)+
            // 1/(sqrt(abs(x-2))) in a view 128 000 high).
            for (const UvoCurveSample &s : std::as_const(run)) {
                const auto at = slotFor(s.point.x);
                if (at != samples.cbegin() && at != samples.cend() && at->jump && (at - 1)->point.x < s.point.x
                    && !((at - 1)->point.x <= pole && pole <= at->point.x))
                    continue;
                samples.insert(at, s);
            }
        }
    }
    // A side whose values next to the pole pass the largest number with
    // the other sign than the first value out crosses the view between
    // them ((x-0.001) e^(1/x) right of 0).
    if (restrictionUse == RestrictionUse::Values)
        return;
    auto signAt = [&](double p) {
        return overflowsides::signAt(*currentCode, p, options.constants, angleUnitsPerRadian());
    };
    for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest))
        if (poi.type == UvoPoiType::VerticalAsymptote && insideRange(poi.px, along.minimum, along.maximum))
            for (const double side : {-1.0, 1.0})
                overflowsides::crossAtSignChange(samples, poi.px, side, reach, valueAt, signAt, values, make);
}

// Whether an explicit curve steps at the place `edge` that the search
// for where it crosses the view's edge found, the value just past it
// toward `toward` lying far off the edge that `beyond` lies beyond (more
// than onEdge): there the curve comes into the view, or leaves it, by a
// jump with one end on the edge. The jump's ends, as the halving finds
// them, then take the place of the sample on the edge (the last in
// `out`, where `toward` lies after the edge) or follow the samples there.
template<typename Value>
[[gnu::noinline]] bool stepAtEdge(QVector<UvoCurveSample> *out, double edge, double toward, double beyond,
                                  Value valueAt, const UvoAxisView &values, double onEdge)
{
    const double v = valueAt(std::nextafter(std::nextafter(edge, toward), toward));
    const double side = beyond < values.minimum ? values.minimum : values.maximum;
    if (hasValue(v) && std::fabs(v - side) <= onEdge)
        return false;
    const FoundBreak found = findBreak(std::min(edge, toward), std::max(edge, toward), valueAt, onEdge,
                                       0.5 * (values.minimum + values.maximum), std::numeric_limits<double>::infinity());
    if (found.kind != BreakKind::Jump)
        return false;
    auto within = [&](double y) { return insideRange(y, values.minimum, values.maximum); };
    UvoCurveSample left;
    if (toward > edge)
        left = out->takeLast();
    left.point = UvoPoint(found.a, found.ya);
    left.parameter = found.a;
    left.visible = within(found.ya);
    left.broken = !left.visible;
    left.jump = false;
    UvoCurveSample right = left;
    right.point = UvoPoint(found.c, found.yc);
    right.parameter = found.c;
    right.visible = within(found.yc);
    right.broken = right.jump = true;
    out->append(std::move(left));
    out->append(std::move(right));
    return true;
}

void UvoFunction5::closeInOnSteepCrossings()
{
    const int k = kind();
    if (!currentSamples || !plane || options.plotAsPoints
        || (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY))
        return;
    const QVector<UvoCurveSample> &samples = currentSamples->samples;
    const int n = samples.size();
    if (n < 2)
        return;
    const bool alongX = k == UvoFunctionKind::Explicit;
    const UvoAxisView along = alongX ? plane->xAxisView() : plane->yAxisView();
    const UvoAxisView values = alongX ? plane->yAxisView() : plane->xAxisView();
    auto valueAt = [&](double p) { return evaluate(p, UvoNoValue).y; };
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    auto inside = [&](double p) { return within(valueAt(p)); };
    // Out of the view by its value alone: its parameter is in the view
    // and in the function's range.
    auto outByValue = [&](const UvoCurveSample &s) {
        return !s.visible && !s.jump && insideRange(s.point.x, along.minimum, along.maximum)
               && insideRange(s.point.x, rangeStart(), rangeEnd());
    };
    // From a parameter inside the view toward one outside it: the walk
    // stops at the first step out, which is halved down to the edge, so
    // the edge found is the nearest one.
    auto edgeToward = [&](double from, double to) {
        const double h = (to - from) / edgeWalkSteps;
        double last = from;
        for (int j = 1; j <= edgeWalkSteps; ++j) {
            const double a = j == edgeWalkSteps ? to : from + j * h;
            if (!inside(a))
                return halveToEdge(last, a, valueAt, values.minimum, values.maximum);
            last = a;
        }
        return last;
    };
    // A value this close to an edge's stands on it; a stretch whose ends
    // are farther from the edges jumps across the view.
    const double onEdge = (values.maximum - values.minimum) * 1e-3;
    auto nearEdge = [&](double v, double outside) {
        return std::fabs(v - (outside < values.minimum ? values.minimum : values.maximum)) <= onEdge;
    };

    // The samples are copied only once a sample is added: most curves
    // cross no edge steeply, and their samples stay as they are.
    QVector<UvoCurveSample> out;
    bool changed = false;
    int kept = 0;
    auto keep = [&](const UvoCurveSample &s) {
        if (changed)
            out.append(s);
        else
            ++kept;
    };
    auto add = [&](double p) {
        if (!changed) {
            out.reserve(n + 8);
            for (int k = 0; k < kept; ++k)
                out.append(samples[k]);
        }
        UvoCurveSample s;
        s.point = UvoPoint(p, valueAt(p));
        s.parameter = p;
        s.visible = true;
        if (!out.isEmpty()) {
            const UvoPoint &q = out.last().point;
            const double dp = p - q.x, dv = s.point.y - q.y;
            s.slope = alongX ? dv / dp : dp / dv;
        }
        out.append(s);
        changed = true;
    };
    for (int i = 0; i < n; ++i) {
        const UvoCurveSample &s = samples[i];
        if (i > 0) {
            // Both samples out of the view, one beyond each edge: a curve
            // that runs through the whole view between them has a value
            // inside it there, found by halving; a pole never does.
            const UvoCurveSample &a = samples[i - 1];
            const double ya = a.point.y, yb = s.point.y;
            if (outByValue(a) && outByValue(s) && hasValue(ya) && hasValue(yb)
                && ((ya < values.minimum && yb > values.maximum) || (ya > values.maximum && yb < values.minimum))) {
                double below = ya < yb ? a.point.x : s.point.x;
                double above = ya < yb ? s.point.x : a.point.x;
                double vBelow = std::min(ya, yb), vAbove = std::max(ya, yb);
                double middle = 0.0;
                bool found = false;
                // Toward a pole the values run away from the view as the
                // stretch shrinks, toward a crossing they close in on it:
                // a few halvings in a row that land farther out end the
                // search.
                int fartherOut = 0;
                for (int h = 0; h < edgeHalvings && !found && fartherOut < 4; ++h) {
                    const double m = 0.5 * (below + above);
                    if (m == below || m == above)
                        break;
                    const double v = valueAt(m);
                    if (!hasValue(v))
                        break;
                    if (within(v)) {
                        middle = m;
                        found = true;
                    } else if (v < values.minimum) {
                        fartherOut = v < vBelow ? fartherOut + 1 : 0;
                        below = m;
                        vBelow = v;
                    } else {
                        fartherOut = v > vAbove ? fartherOut + 1 : 0;
                        above = m;
                        vAbove = v;
                    }
                }
                if (found) {
                    const double entry = edgeToward(middle, a.point.x);
                    const double exit = edgeToward(middle, s.point.x);
                    if (entry < exit && nearEdge(valueAt(entry), ya) && nearEdge(valueAt(exit), yb)) {
                        add(entry);
                        // The samples are copied by now: the step's ends
                        // go straight into them.
                        Q_ASSERT(changed);
                        // An edge found where the curve jumps, one end on
                        // the edge itself ((abs(x+0.5))/(x+0.5)+x^3 at
                        // -0.5 in a view down to -1.125): the curve comes
                        // into the view by the jump, not across the edge.
                        stepAtEdge(&out, entry, middle, ya, valueAt, values, onEdge);
                        if (entry < middle && middle < exit)
                            add(middle);
                        if (!stepAtEdge(&out, exit, middle, yb, valueAt, values, onEdge))
                            add(exit);
                    }
                }
            }
        }
        // Two samples that are all the view holds of a dip or a peak: the
        // curve comes into the view and leaves it at the edges nearest the
        // samples beyond them, where it first comes into the view from
        // there (beside a pole under a wave faster than the samples, close
        // to the pole). The edge goes between the sample inside and the one
        // beyond, whichever comes first.
        if (i > 0 && samples[i - 1].visible != s.visible) {
            const int in = s.visible ? i : i - 1, beyond = s.visible ? i - 1 : i;
            if (!samples[in].broken && outByValue(samples[beyond])
                && oneOfTwoInside(samples, in, values.minimum, values.maximum)) {
                const double p = edgeFromOutside(samples[beyond].point.x, samples[in].point.x, valueAt, values.minimum,
                                                 values.maximum);
                if (p > samples[i - 1].point.x && p < s.point.x)
                    add(p);
            }
        }
        // A sample alone inside the view: the curve crosses the view
        // around it, from one edge to the other; or the first or last,
        // from the view's end to an edge.
        const bool alone = s.visible && !s.broken && (i == 0 || !samples[i - 1].visible)
                           && (i + 1 == n || !samples[i + 1].visible);
        if (alone && i > 0 && outByValue(samples[i - 1])) {
            const double p = edgeToward(s.point.x, samples[i - 1].point.x);
            if (p < s.point.x)
                add(p);
        }
        keep(s);
        if (alone && i + 1 < n && outByValue(samples[i + 1])) {
            const double p = edgeToward(s.point.x, samples[i + 1].point.x);
            if (p > s.point.x)
                add(p);
        }
    }
    if (changed)
        currentSamples->samples = std::move(out);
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
