// How a line takes the restriction typed for it: as the range of the
// variable it is drawn along, or as a condition on the points it draws
// (y=x^2;y<4 keeps the part of the parabola below 4), or not at all when
// it names a variable the line does not have.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/evaluatorexpression.h"
#include "function/uvoconstantset.h"

#include <cmath>
#include <limits>

namespace {

// Whether a value lies in the restriction's range, its open ends left out,
// and is not the value it leaves out.
bool inRange(const UvoDomain &d, double v)
{
    if (d.excludesValue && v == d.excludedValue)
        return false;
    const bool afterStart = d.startKind == UvoEndKind::Open ? v > d.start : v >= d.start;
    const bool beforeEnd = d.endKind == UvoEndKind::Open ? v < d.end : v <= d.end;
    return afterStart && beforeEnd;
}

} // namespace

UvoFunction5::RestrictionUse UvoFunction5::restrictionUseOf(int kind, int variable)
{
    using namespace UvoOp;
    // An interval, or a restriction that names no single variable (and so
    // cannot be read at all), is taken as the range, as it always was.
    if (variable != X && variable != Y && variable != Z && variable != R && variable != T
        && variable != Angle)
        return RestrictionUse::Range;
    int own = 0;
    switch (kind) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::Implicit:
    case UvoFunctionKind::SlopeField:
        own = X;
        break;
    case UvoFunctionKind::XOfY:
        own = Y;
        break;
    case UvoFunctionKind::Polar:
        own = Angle;
        break;
    case UvoFunctionKind::PolarAngle:
        own = R;
        break;
    case UvoFunctionKind::Parametric:
        own = T;
        break;
    default:
        // Points, vectors and complex numbers take a restriction as they
        // always did.
        return RestrictionUse::Range;
    }
    if (variable == own)
        return RestrictionUse::Range;
    // Every curve has points with x and y; a polar curve also has their
    // distance r from the origin and their angle.
    const bool polar = kind == UvoFunctionKind::Polar || kind == UvoFunctionKind::PolarAngle;
    if (variable == X || variable == Y || (polar && (variable == R || variable == Angle)))
        return RestrictionUse::Values;
    return RestrictionUse::Refused;
}

void UvoFunction5::settleRestriction()
{
    restrictionUse = RestrictionUse::Range;
    valueRestriction = UvoDomain();
    rangeTyped = false;
    typedRange = UvoDomain();
    if (!hasRestriction())
        return;
    restrictionUse = restrictionUseOf(kind(), domain.variable);
    if (restrictionUse == RestrictionUse::Range) {
        rangeTyped = true;
        typedRange = domain;
        // An end the restriction does not name (the end of x > 2) is the
        // default range's, which bounds the sampling, not the function.
        if (kind() == UvoFunctionKind::Explicit || kind() == UvoFunctionKind::XOfY) {
            if (typedRange.startKind == UvoEndKind::Plain)
                typedRange.start = -std::numeric_limits<double>::infinity();
            if (typedRange.endKind == UvoEndKind::Plain)
                typedRange.end = std::numeric_limits<double>::infinity();
        }
        return;
    }
    // The restriction is read again over no bounds: a bound that is not
    // typed is none (y<4 holds for every y below 4), not the range's.
    const QString text = components.find(UvoComponentKind::Domain, 1).text;
    valueRestriction.start = -std::numeric_limits<double>::infinity();
    valueRestriction.end = std::numeric_limits<double>::infinity();
    QString expression = evaluatorExpression(text, true);
    expression.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
    UvoExecArray tokens;
    tokenize(expression, tokens);
    valueRestriction.parse(text, tokens, plane, options.constants, true);
    // The line is drawn along its own variable over the range it has
    // without a restriction.
    applyDomain(QString());
}

bool UvoFunction5::valueWithinRestriction(const UvoDomain &restriction, double value)
{
    return inRange(restriction, value);
}

bool UvoFunction5::valueWithinRestriction(double parameter, double value) const
{
    if (restrictionUse != RestrictionUse::Values)
        return true;
    // Only the line's own sections give coordinates of its points (not the
    // sides of a relation, nor a denominator).
    const UvoExecArray *first = sections.data();
    if (!currentCode || currentCode < first || currentCode >= first + sections.size())
        return true;
    const UvoDomain &d = valueRestriction;
    const double k = 1.0 / angleUnitsPerRadian();
    switch (kind()) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
        // The value is the other coordinate, the one restricted.
        return inRange(d, value);
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle: {
        const bool ofAngle = kind() == UvoFunctionKind::Polar;
        const double radius = ofAngle ? value : parameter;
        const double angle = ofAngle ? parameter : value;
        switch (d.variable) {
        case UvoOp::X: return inRange(d, radius * std::cos(k * angle));
        case UvoOp::Y: return inRange(d, radius * std::sin(k * angle));
        default: return inRange(d, value); // r of r = f(angle), the angle of angle = f(r)
        }
    }
    case UvoFunctionKind::Parametric:
        // The enabled section gives x, the one after it y.
        if ((d.variable == UvoOp::X) == currentCode->enabled)
            return inRange(d, value);
        return true;
    default:
        return true;
    }
}


bool UvoFunction5::parameterWithinRestriction(double parameter) const
{
    return !parameterLeftOut(parameter, 0.0);
}

double UvoFunction5::statedValue(double parameter) const
{
    // Most lines have no restriction on their parameter: one test, then
    // the formula.
    if ((rangeTyped || restrictionUse == RestrictionUse::Refused) && parameterLeftOut(parameter, 0.0))
        return UvoNoValue;
    return evaluate(parameter, UvoNoValue).y;
}

bool UvoFunction5::parameterLeftOut(double parameter, double within) const
{
    if (restrictionUse == RestrictionUse::Refused)
        return true;
    if (!rangeTyped || !UvoFunctionKind::isCurve(kind()))
        return false;
    const UvoDomain &d = typedRange;
    // A restriction that does not read holds nowhere.
    if (!d.valid)
        return true;
    if (d.excludesValue && std::fabs(parameter - d.excludedValue) <= within)
        return true;
    // An open end leaves out the places within reach of it; a closed one
    // keeps those just beyond it, where a search ends on its rounding.
    const bool beforeStart = d.startKind == UvoEndKind::Open ? parameter <= d.start + within
                                                               : parameter < d.start - within;
    const bool afterEnd = d.endKind == UvoEndKind::Open ? parameter >= d.end - within : parameter > d.end + within;
    return beforeStart || afterEnd || std::isnan(parameter);
}

bool UvoFunction5::beyondRange(double parameter, double within) const
{
    if (!rangeTyped || !UvoFunctionKind::isCurve(kind()) || !typedRange.valid)
        return false;
    return parameter < typedRange.start - within || parameter > typedRange.end + within;
}
