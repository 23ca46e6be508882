// Single points of a function: intersections with another function, curve
// points for tables and snapping, the value at an x, the relation test used
// for shading, the tracing step and the solution curve of a slope field.
#include "function/uvofunction5.h"

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/uvoconstantset.h"

#include <cmath>
#include <utility>

namespace {

// Iterations of the intersection and value searches, and their tolerance.
constexpr int searchSteps = 30;
constexpr double closeEnough = 1e-8;
// An intersection farther than this from its start is not the one asked for.
constexpr double intersectionReach = 100.0;
// Samples of a slope-field solution trace.
constexpr int solutionTraceLimit = 1600;

// The value the page states: none where a typed restriction leaves x out.
double valueOf(const UvoFunction5 &f, double x)
{
    return f.statedValue(x);
}

// The formula's value, as the curve is drawn up to an open end and
// around a hole.
double formulaValueOf(const UvoFunction5 &f, double x)
{
    return f.evaluate(x, UvoNoValue).y;
}

// The first step of a search for where f - g vanishes: from d, the
// distance to the crossing of the two lines through (d, f) and (d, g) with
// slopes sf and sg, made 1.1 times wider.
double firstStep(double d, double fd, double gd, double sf, double sg)
{
    const double q = std::fabs(sf - sg) / 1.1;
    if (q == 0.0 || !std::isfinite(q))
        return d;
    if (fd > gd)
        return sf > sg ? d - (fd - gd) / q : d + (fd - gd) / q;
    return sf > sg ? d + (gd - fd) / q : d - (gd - fd) / q;
}

// An explicit curve e against a curve w of the other form (w maps y to x):
// bisection on e(x) - y(x), where y(x) is the value near e(x) at which w
// gives x. Returns the x found, or NaN.
double bisectMixed(const UvoFunction5 &e, const UvoFunction5 &w, double a, double wSlope)
{
    auto yOf = [&](double x) { return w.solveForValue(valueOf(e, x), x); };
    auto gap = [&](double x) { return valueOf(e, x) - yOf(x); };
    const double inverse = 1.0 / wSlope;
    const double ea = valueOf(e, a);
    const double n = firstStep(a, ea, yOf(a), e.derivativeAt(a), inverse);
    double upper = a;
    double lower = n;
    if (gap(n) > gap(a))
        std::swap(upper, lower);
    double j = a;
    for (int i = 0; i < searchSteps; ++i) {
        j = (upper + lower) / 2.0;
        if (gap(j) > 0.0)
            upper = j;
        else
            lower = j;
    }
    return std::fabs(gap(j)) < closeEnough ? j : std::nan("");
}

} // namespace

// ---------------------------------------------------------------------------
// Intersections and values

UvoPoint UvoFunction5::intersectWith(const UvoFunction5 &other, double a, double b)
{
    UvoPoint result(UvoNoValue, UvoNoValue);
    selectSection(0, false);
    const UvoFunction5 &F = *this;
    const UvoFunction5 &G = other;
    const bool fOfY = components.isXOfY();
    const bool gOfY = other.components.isXOfY();

    if (fOfY == gOfY) {
        const double d = fOfY ? b : a;
        const double fd = valueOf(F, d);
        const double gd = valueOf(G, d);
        const double sf = F.derivativeAt(d);
        const double sg = G.derivativeAt(d);
        if (fd != gd && sf != sg) {
            const double n = firstStep(d, fd, gd, sf, sg);
            double j = (valueOf(F, n) - valueOf(G, n) > fd - gd) ? n : d;
            // Newton on the difference: where the two tangents cross.
            for (int i = 0; i < searchSteps; ++i) {
                if (std::fabs(valueOf(F, j) - valueOf(G, j)) < closeEnough)
                    break;
                const double s = F.derivativeAt(j);
                const double t = G.derivativeAt(j);
                if (s == t)
                    break;
                const double next = (valueOf(G, j) - t * j - valueOf(F, j) + s * j) / (s - t);
                if (!std::isfinite(next))
                    break;
                j = next;
            }
            const double fj = valueOf(F, j);
            if (!isUndefinedValue(fj) && std::fabs(fj - valueOf(G, j)) < closeEnough)
                result = fOfY ? UvoPoint(fj, j) : UvoPoint(j, fj);
        }
    } else {
        // One explicit curve e and one of the other form w.
        const UvoFunction5 &e = fOfY ? G : F;
        const UvoFunction5 &w = fOfY ? F : G;
        const double wSlope = w.derivativeAt(b);
        if (wSlope != 0.0) {
            const double j = bisectMixed(e, w, a, wSlope);
            if (std::isfinite(j))
                result = UvoPoint(j, valueOf(e, j));
        } else {
            const double x = valueOf(w, b);
            if (!isUndefinedValue(x))
                result = UvoPoint(x, valueOf(e, x));
        }
    }

    if (isUndefinedValue(result.x) || isUndefinedValue(result.y)
        || !(std::fabs(result.y - b) <= intersectionReach)
        || !(std::fabs(result.x - a) <= intersectionReach))
        result.y = UvoFailedStep;
    selectSection(0, false);
    return result;
}

double UvoFunction5::solveForValue(double a, double target) const
{
    double s = derivativeAt(a);
    if (s == 0.0)
        s = 0.001;
    const double n = a + 3.0 * (target - valueOf(*this, a)) / s;
    double upper = a;
    double lower = n;
    if (valueOf(*this, lower) > valueOf(*this, upper))
        std::swap(upper, lower);
    double m = a;
    for (int i = 0; i < searchSteps; ++i) {
        m = (upper + lower) / 2.0;
        if (valueOf(*this, m) > target)
            upper = m;
        else
            lower = m;
    }
    return std::fabs(target - valueOf(*this, m)) < closeEnough ? m : UvoNoValue;
}

double UvoFunction5::yAt(double x) const
{
    if (!compiled)
        return UvoNotAvailable;
    if (kind() == UvoFunctionKind::Explicit)
        return valueOf(*this, x);
    if (kind() != UvoFunctionKind::XOfY)
        return UvoNotAvailable;

    // x = g(y): Newton for g(y) = x from y = 0 with a difference quotient
    // held in single precision. A step that lands where g has no value, or
    // where the quotient is lost in rounding, is halved back toward the last
    // good y, so that a flat start (g'(0) = 0) does not throw the search away.
    auto g = [this](double y) { return valueOf(*this, y); };
    double y = 0.0;
    double residual = x - g(y);
    for (int i = 0; i < 10; ++i) {
        float s = float((g(y) - g(y - 1e-10)) / 1e-10);
        if (s == 0.0f || !std::isfinite(s))
            s = 0.0001f;
        double step = residual / double(s);
        double next = y + step;
        double r = x - g(next);
        for (int k = 0; k < 200 && !(std::fabs(r) < std::fabs(residual)); ++k) {
            step /= 2.0;
            next = y + step;
            r = x - g(next);
        }
        if (!(std::fabs(r) < std::fabs(residual)))
            break;
        y = next;
        residual = r;
    }
    return std::fabs(x - g(y)) < 0.1 ? y : UvoNotAvailable;
}

bool UvoFunction5::hasRestriction() const
{
    return components.find(UvoComponentKind::Domain, 1).kind != 0;
}

bool UvoFunction5::withinRestriction(double x, double y) const
{
    if (!hasRestriction())
        return true;
    if (restrictionUse == RestrictionUse::Refused)
        return false;
    const bool onValues = restrictionUse == RestrictionUse::Values;
    const UvoDomain &d = onValues ? valueRestriction : domain;
    if (!d.valid)
        return false; // it holds for no value (2<x<1), or cannot be read
    // The restricted variable: the one named, or for an interval the
    // line's own (y of x = g(y), the angle of r = f(angle), r of
    // angle = f(r), else x).
    int variable = onValues ? d.variable : UvoOp::X;
    if (!onValues) {
        if (kind() == UvoFunctionKind::XOfY)
            variable = UvoOp::Y;
        else if (kind() == UvoFunctionKind::PolarAngle)
            variable = UvoOp::R;
        else if (components.hasSecondFormFlag())
            variable = UvoOp::Angle;
    }
    double v = x;
    switch (variable) {
    case UvoOp::Y:
        v = y;
        break;
    case UvoOp::R:
        v = std::hypot(x, y);
        break;
    case UvoOp::Angle: {
        // The angle of the point, turned by whole turns into the range
        // where there is such a turn.
        const double turn = 2.0 * M_PI * angleUnitsPerRadian();
        v = std::atan2(y, x) * angleUnitsPerRadian();
        if (turn > 0.0 && std::isfinite(d.start)) {
            const double turns = std::ceil((d.start - v) / turn);
            if (std::isfinite(turns) && std::fabs(turns) < 1e6)
                v += turns * turn;
        }
        break;
    }
    default:
        break;
    }
    if (onValues)
        return valueWithinRestriction(d, v);
    if (d.excludesValue && v == d.excludedValue)
        return false;
    return v >= d.start && v <= d.end;
}

bool UvoFunction5::satisfiesRelation(double x, double y, bool asWritten) const
{
    if (!withinRestriction(x, y))
        return !asWritten && (compiledRelation >= UvoOp::Greater && compiledRelation <= UvoOp::LessEqual);
    double px = x;
    double py = y;
    if (components.hasSecondFormFlag()) {
        const double units = angleUnitsPerRadian();
        const double r = std::sqrt(x * x + y * y);
        double angle = 0.0;
        if (y != 0.0)
            angle = std::atan2(y, x) * units;
        else
            angle = x >= 0.0 ? 0.0 : -M_PI * units;
        px = angle;
        py = r;
    }
    const double l = UvoEvaluator::evaluate(&leftSide, px, py, options.constants,
                                            angleUnitsPerRadian());
    const double r = UvoEvaluator::evaluate(&rightSide, px, py, options.constants,
                                            angleUnitsPerRadian());
    if (l == UvoFailedStep || r == UvoFailedStep)
        return false;
    bool holds = false;
    switch (compiledRelation) {
    case UvoOp::Greater:
    case UvoOp::GreaterEqual:
        holds = asWritten ? l >= r : l <= r;
        break;
    case UvoOp::Less:
    case UvoOp::LessEqual:
        holds = asWritten ? l <= r : l >= r;
        break;
    default:
        return false;
    }
    return holds || fuzzyEqual(l, r, 0.0001);
}

// ---------------------------------------------------------------------------
// Curve points

UvoPoint UvoFunction5::pointAt(double t)
{
    selectSection(0, false);
    if (!compiled)
        return UvoPoint(0.0, 0.0);
    switch (kind()) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        return UvoPoint(t, statedValue(t));
    case UvoFunctionKind::Parametric:
        if (!parameterWithinRestriction(t))
            return UvoPoint(UvoNoValue, UvoNoValue);
        return parametricPointAt(t);
    default:
        return UvoPoint(0.0, 0.0);
    }
}

UvoPoint UvoFunction5::curvePoint(double a, double b, double c)
{
    if (!compiled)
        return UvoPoint(0.0, 0.0);
    switch (kind()) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
        return explicitPoint(a);
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        return polarPoint(c);
    case UvoFunctionKind::Parametric:
        return parametricPointAt(c);
    case UvoFunctionKind::Points:
    case UvoFunctionKind::PolarPoints:
        return UvoPoint(rangeStart(), rangeEnd());
    case UvoFunctionKind::Implicit:
    case UvoFunctionKind::Complex:
    case UvoFunctionKind::ComplexPolar:
        return UvoPoint(a, b);
    default:
        return UvoPoint(0.0, 0.0);
    }
}

UvoPoint UvoFunction5::explicitPoint(double x) const
{
    return UvoPoint(x, formulaValueOf(*this, x));
}

UvoPoint UvoFunction5::polarPoint(double p) const
{
    const double k = 1.0 / angleUnitsPerRadian();
    const double v = formulaValueOf(*this, p);
    if (kind() == UvoFunctionKind::PolarAngle)
        return UvoPoint(p * std::cos(k * v), p * std::sin(k * v));
    return UvoPoint(v * std::cos(k * p), v * std::sin(k * p));
}

UvoPoint UvoFunction5::parametricPointAt(double t)
{
    selectSection(0, false);
    const double x = formulaValueOf(*this, t);
    selectSection(1, false);
    const double y = formulaValueOf(*this, t);
    selectSection(0, false);
    return UvoPoint(x, y);
}

UvoPoint UvoFunction5::closestPointInSection(double a, double b, double c, int section)
{
    selectSection(section, true);
    return curvePoint(a, b, c);
}

void UvoFunction5::snapToCurve(UvoPoint *point, double c, int bufferIndex)
{
    if (!point || bufferIndex < 0 || bufferIndex >= int(sampledSections.size()))
        return;
    selectSection(sampledSections[size_t(bufferIndex)].sectionIndex, true);
    // x = f(y) is evaluated along y: the point keeps its y. A point is
    // placed only where the line has a value as the page states it: none
    // where a typed restriction leaves the place out.
    if (compiled && kind() == UvoFunctionKind::XOfY) {
        *point = UvoPoint(valueOf(*this, point->y), point->y);
        return;
    }
    if (compiled && kind() == UvoFunctionKind::Explicit) {
        *point = UvoPoint(point->x, valueOf(*this, point->x));
        return;
    }
    if (compiled && !parameterWithinRestriction(c)) {
        *point = UvoPoint(UvoNoValue, UvoNoValue);
        return;
    }
    *point = curvePoint(point->x, point->y, c);
}

UvoFunction5::SnapInputs UvoFunction5::snapInputs() const
{
    if (!compiled)
        return {true, true};
    switch (kind()) {
    case UvoFunctionKind::Explicit:
        return {true, false};
    case UvoFunctionKind::XOfY:
        return {false, true};
    case UvoFunctionKind::Implicit:
    case UvoFunctionKind::Complex:
    case UvoFunctionKind::ComplexPolar:
        return {true, true};
    default:
        return {false, false};
    }
}

int UvoFunction5::snapToSamples(UvoPoint *point, int bufferIndex, int mode)
{
    if (bufferIndex < 0 || bufferIndex >= int(sampledSections.size()))
        return 0;
    currentSamples = &sampledSections[size_t(bufferIndex)];
    const QVector<UvoCurveSample> &samples = currentSamples->samples;
    if (!point)
        return int(samples.size());
    double best = 1e10;
    UvoPoint nearest = *point;
    for (const UvoCurveSample &s : samples) {
        const UvoPoint candidate(s.point.x, mode == 1   ? s.slope
                                            : mode == 2 ? s.secondDerivative
                                                        : s.point.y);
        const double distance = (candidate - *point).length();
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    *point = nearest;
    return int(samples.size());
}

double UvoFunction5::traceStep() const
{
    if (!compiled)
        return 0.0;
    switch (kind()) {
    case UvoFunctionKind::Polar:
        return (!plane || plane->angleSystem() == UvoRadians) ? 0.087266462 : 5.0;
    case UvoFunctionKind::PolarAngle:
    case UvoFunctionKind::Parametric:
        return (rangeEnd() - rangeStart()) / 100.0;
    default:
        return 0.0;
    }
}

// ---------------------------------------------------------------------------
// Slope-field solution

void UvoFunction5::traceSolution(double x0, double y0, double *px, double *py)
{
    if (kind() != UvoFunctionKind::SlopeField || !plane || !px || !py)
        return;
    selectSection(0, false);
    newSampleBuffer();
    UvoSampleBuffer *buffer = currentSamples;
    auto slope = [this](double x, double y) { return evaluate(x, y).y; };
    auto goesOn = [](double previous, double m) {
        return std::fabs(previous - m) < std::fabs(m) || std::fabs(m) < 6.0;
    };
    const double h = plane->snapStep(10).x / 5.0;
    const double startSlope = slope(*px, *py);
    auto add = [](QVector<UvoCurveSample> &list, double x, double y) {
        UvoCurveSample s;
        s.point = UvoPoint(x, y);
        list.append(s);
    };

    QVector<UvoCurveSample> backward;
    add(backward, x0, y0);
    if (h != 0.0 && std::isfinite(h)) {
        double x = x0, y = y0, previous = startSlope, m = startSlope;
        bool more = true;
        while (more && plane->contains(UvoPoint(x, y)) && backward.size() < solutionTraceLimit) {
            y -= m * h;
            add(backward, x, y);
            m = slope(x, y);
            more = goesOn(previous, m);
            previous = m;
            x -= h;
        }
    }
    for (int i = int(backward.size()) - 1; i >= 0; --i)
        buffer->samples.append(backward[i]);

    if (h != 0.0 && std::isfinite(h)) {
        double x = x0, y = y0, previous = startSlope, m = startSlope;
        bool more = true;
        while (more && plane->contains(UvoPoint(x, y))
               && buffer->samples.size() < solutionTraceLimit) {
            y += m * h;
            add(buffer->samples, x, y);
            m = slope(x, y);
            more = goesOn(previous, m);
            previous = m;
            x += h;
        }
    }

    const UvoAxisView xv = plane->xAxisView();
    const UvoAxisView yv = plane->yAxisView();
    for (UvoCurveSample &s : buffer->samples) {
        s.slope = 0.0;
        s.broken = false;
        s.visible = true;
        const double x = s.point.x;
        const double y = s.point.y;
        if (!(y <= yv.maximum && y >= yv.minimum && x >= xv.minimum && x <= xv.maximum
              && x >= rangeStart() && x <= rangeEnd() && withinRestriction(x, y))) {
            s.broken = true;
            s.visible = false;
        }
    }
    buffer->primary = false;
}
