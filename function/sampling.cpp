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

bool insideRange(double v, double low, double high)
{
    // False for NaN, and for the marks of no value where a view runs past
    // 1e12 (y=x^3;y<0 with y up to 1.4e12).
    return v >= low && v <= high && !(v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v));
}

// Halvings that put a sample on the view's edge: more than a double's
// digits, so the halving always ends where the two sides meet.
constexpr int edgeHalvings = 64;
// Steps of the walk from a sample inside the view toward one outside it.
constexpr int edgeWalkSteps = 100;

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

// A sample of an explicit curve at the parameter p with the value v, shown
// or breaking the curve.
UvoCurveSample curveSampleAt(double p, double v, bool shown)
{
    UvoCurveSample s;
    s.point = UvoPoint(p, v);
    s.parameter = p;
    s.visible = shown;
    s.broken = !shown;
    return s;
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

namespace {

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
    auto lineAt = [](const UvoPoint &a, const UvoPoint &b, double x) {
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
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
    // How far the value at x lies off the side through a and b, bent as
    // found.
    auto offSide = [&](const UvoPoint &a, const UvoPoint &b, double x) {
        const double v = valueAt(x);
        return hasValue(v) ? std::fabs(v - lineAt(a, b, x) - bend * (x - a.x) * (x - b.x))
                           : std::numeric_limits<double>::infinity();
    };
    auto fits = [&](double off) { return 4.0 * off <= std::fabs(jump); };
    const double m = p1.x + (p2.x - p1.x) / 2.0;
    if (!fits(std::min(offSide(p0, p1, m), offSide(p2, p3, m))))
        return false;
    // The pairs beside are pieces of the two sides: a lone sample off the
    // curve, where the rounding of a zero over zero leaves a value beside
    // a hole ((x^2-9)/(x-3) is 5.87 at the number after 3), is off the
    // lines through it by as much, and half as much half way to its
    // neighbour.
    return fits(offSide(p0, p1, p0.x + (p1.x - p0.x) / 2.0)) && fits(offSide(p2, p3, p2.x + (p3.x - p2.x) / 2.0));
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
    auto spread = [&](int j) { return (x(j) - x(j - 3)) * (x(j) - x(j - 2)) * (x(j) - x(j - 1)); };
    const double c0 = before / spread(i - 1), c4 = offTrend(i, i + 3) / spread(i + 3);
    const double w[3] = {1.0,
                         1.0 - (x(i + 1) - x(i - 2)) * (x(i + 1) - x(i - 1)) / ((x(i) - x(i - 2)) * (x(i) - x(i - 1))),
                         (x(i + 2) - x(i)) * (x(i + 2) - x(i + 1)) / ((x(i - 1) - x(i)) * (x(i - 1) - x(i + 1)))};
    double r[3] = {after, offTrend(i - 2, i + 1), offTrend(i - 1, i + 2)};
    double rw = 0.0, ww = 0.0;
    for (int k = 0; k < 3; ++k) {
        r[k] -= (c0 + (c4 - c0) * (k + 1) / 4.0) * spread(i + k);
        rw += r[k] * w[k];
        ww += w[k] * w[k];
    }
    const double step = rw / ww;
    bool fits = std::fabs(step) > least;
    for (int k = 0; k < 3 && fits; ++k)
        fits = std::fabs(r[k] - step * w[k]) <= std::fabs(step) / 4.0;
    return fits;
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
        || 4.0 * std::fabs(offTrend(i - 4, i - 1)) >= std::fabs(fromLeft)
        || 4.0 * std::fabs(offTrend(i + 1, i)) >= std::fabs(fromLeft))
        return false;
    auto trend = [&](int first, double x) {
        const UvoPoint &p0 = at[first].point, &p1 = at[first + 1].point, &p2 = at[first + 2].point;
        return p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
               + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
               + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x));
    };
    const double x0 = at[i - 1].point.x, x1 = at[i].point.x, width = x1 - x0;
    const double apart = (std::fabs(fromLeft) + std::fabs(fromRight)) / width;
    const double corner = x0 + width * std::fabs(fromRight) / (std::fabs(fromLeft) + std::fabs(fromRight));
    const double up = fromLeft > 0.0 ? 1.0 : -1.0;
    for (const double x : {corner - least / apart, corner + least / apart}) {
        if (!(x > x0 && x < x1))
            continue;
        const double v = valueAt(x);
        const double outer = up * std::max(up * trend(i - 3, x), up * trend(i, x));
        if (!hasValue(v) || std::fabs(v - outer) > 0.5 * least)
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
    if (std::fabs(ym - trend) <= 0.05 * (std::max({on.y, p0.y, p1.y, ym}) - std::min({on.y, p0.y, p1.y, ym})))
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
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    auto add = [&](double p, double v, bool jump) {
        UvoCurveSample s;
        s.point = UvoPoint(p, v);
        s.parameter = p;
        s.visible = within(v);
        s.broken = !s.visible || jump;
        s.jump = jump;
        added->append({i, s});
    };
    auto edge = [&](double inside, double outside) {
        const double e = halveToEdge(inside, outside, valueAt, values.minimum, values.maximum);
        add(e, valueAt(e), false);
    };
    if (within(p0.y) && !within(found.ya))
        edge(x0, found.a);
    add(found.a, found.ya, false);
    add(found.c, found.yc, true);
    if (within(p1.y) && !within(found.yc))
        edge(x1, found.c);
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
    const double d = std::max((c - a) * 0x1p-16, 256.0 * curvebreaks::closestLook(place));
    return findBreak(std::max(a, place - d), std::min(c, place + d), valueAt, least,
                     0.5 * (values.minimum + values.maximum), 0.5 * (values.maximum - values.minimum));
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
        const double d = std::min(slope > 0.0 ? step / (200.0 * slope) : 0.5 * (p1.x - p0.x), 0.5 * (p1.x - p0.x));
        const double l = valueAt(place - d), r = valueAt(place + d);
        if (hasValue(l) && hasValue(r) && std::fabs(r - l) < 0.5 * step)
            return false;
    }
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    if (!within(found.ya) && !within(found.yc) && !within(p0.y) && !within(p1.y))
        return false;
    // On the place: the sample is the end whose value it has.
    const int side = !on ? 0 : std::fabs(at[i - 1].point.y - found.yc) <= std::fabs(at[i - 1].point.y - found.ya) ? 1 : -1;
    auto add = [&](int before, double p, double v, bool jump) {
        added->append({before, curveSampleAt(p, v, within(v))});
        added->last().second.broken = !within(v) || jump;
        added->last().second.jump = jump;
    };
    auto edge = [&](int before, double from, double fromValue, double to, double toValue) {
        if (within(fromValue) == within(toValue))
            return;
        const double e = within(fromValue) ? halveToEdge(from, to, valueAt, values.minimum, values.maximum)
                                           : halveToEdge(to, from, valueAt, values.minimum, values.maximum);
        add(before, e, valueAt(e), false);
    };
    const int left = side == 1 ? i - 1 : i, right = i;
    if (side != -1) {
        edge(left, p0.x, p0.y, found.a, found.ya);
        add(left, found.a, found.ya, false);
    }
    if (side == 1) {
        UvoCurveSample &s = at[i - 1];
        s.jump = true;
        s.broken = true;
    } else {
        add(right, found.c, found.yc, true);
    }
    if (side != 1)
        edge(right, found.c, found.yc, p1.x, p1.y);
    return true;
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
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    auto beside = [&](int j) {
        // The end after a step found is one too (the next step of
        // gint(2x) half a unit on, in a pair starting there).
        return (at[j].visible && (!at[j].broken || at[j].jump)) || (!at[j].visible && !at[j].jump && hasValue(at[j].point.y));
    };
    auto addedAt = [&](int j) {
        return std::any_of(added->cbegin(), added->cend(), [&](const auto &a) { return a.first == j; });
    };
    auto poleAt = [&](int j) {
        return std::any_of(poles.cbegin(), poles.cend(), [&](const UvoFunction5::UvoPoleStretch &p) { return p.after == j; });
    };
    bool stepped = false;
    for (const breakplaces::Place &written : places) {
        const int i = int(std::upper_bound(at, at + n, written.x,
                                           [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                          - at);
        if (i < 1 || i >= n)
            continue;
        const bool on = i >= 2 && at[i - 1].point.x == written.x;
        if (!on && at[i].jump && !at[i - 1].jump && !addedAt(i)) {
            const FoundBreak found = jumpAtWrittenPlace(written.x, at[i - 1].point.x, at[i].point.x, valueAt, least, values);
            if (found.kind == BreakKind::Jump
                && (std::fabs(found.ya - at[i - 1].point.y) > least || std::fabs(found.yc - at[i].point.y) > least)) {
                at[i - 1].point = UvoPoint(found.a, found.ya);
                at[i - 1].visible = within(found.ya);
                at[i - 1].broken = !at[i - 1].visible;
                at[i].point = UvoPoint(found.c, found.yc);
                at[i].visible = within(found.yc);
            }
            continue;
        }
        if (!beside(i - 1) || !beside(i) || (on && (!beside(i - 2) || !hasValue(at[i - 1].point.y))) || at[i].jump
            || (on && at[i - 1].jump) || poleAt(i) || poleAt(i - on) || addedAt(i) || addedAt(i - on))
            continue;
        stepped = stepAtWrittenPlace(at, i, on, written.x, !written.whole, valueAt, least, values, added) || stepped;
    }
    if (stepped)
        std::stable_sort(added->begin(), added->end(), [](const auto &a, const auto &b) { return a.first < b.first; });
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
    auto shown = [&](int j) { return at[j].visible && !at[j].broken; };
    if (n < 3 || !shown(i) || !shown(i - 1) || !hasValue(at[i - 2].point.y))
        return;
    const double change = std::fabs(at[i].point.y - at[i - 1].point.y);
    if (!(change > least && change > 3.0 * std::fabs(at[i - 1].point.y - at[i - 2].point.y)))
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
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    const bool up = found->yc > values.maximum;
    if (!(found->c < end) || within(found->yc) || (found->ya > 0.5 * (values.minimum + values.maximum)) != up
        || !(std::fabs(found->yc) > std::fabs(found->ya)))
        return;
    const FoundBreak next = breakBetween(found->c, std::min(found->c + step, end));
    if (next.kind == BreakKind::Pole)
        *found = next;
}

// A jump is a change of the value that stays when halving, as large as a
// pixel of the view at least: a smaller one is not seen as a jump. On a
// logarithmic axis, a hundredth.
double leastJump(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX)
{
    if (values.logarithmic || values.signedLogarithmic)
        return 0.01;
    const UvoPoint low = plane.worldToScreen(alongX ? UvoPoint(0.0, values.minimum) : UvoPoint(values.minimum, 0.0));
    const UvoPoint high = plane.worldToScreen(alongX ? UvoPoint(0.0, values.maximum) : UvoPoint(values.maximum, 0.0));
    const double pixels = alongX ? std::fabs(high.y - low.y) : std::fabs(high.x - low.x);
    const double pixel = (values.maximum - values.minimum) / pixels;
    return pixel > 0.0 && std::isfinite(pixel) ? pixel : 0.01;
}

} // namespace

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
