#include "overlays/pointofinterestdisplay.h"

#include "foundation/exactform.h"
#include "foundation/numbertext.h"
#include "foundation/taggedtext.h"
#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"
#include "overlays/uvooptionpoi.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

constexpr double FullTurn = 6.283185307;
constexpr double HalfTurn = 3.141592654;

QString tr(const char *text)
{
    return QCoreApplication::translate("UvoPointOfInterest", text);
}

// Decimal places of the pair label of a kind; -1 when the kind has no pair.
int pairDecimals(int kind, const UvoOptionPOI &o)
{
    switch (kind) {
    case UvoPoiType::YIntercept: return o.DPyInt;
    case UvoPoiType::XIntercept:
    case UvoPoiType::XInterceptSecondForm: return o.DPxInt;
    case UvoPoiType::HorizontalPoint:
    case UvoPoiType::NoneFound:
    case UvoPoiType::RangeStart:
    case UvoPoiType::RangeEnd: return 6;
    case UvoPoiType::HorizontalInflection: return o.DPHInflect;
    case UvoPoiType::LocalMaximum: return o.DPLocalMax;
    case UvoPoiType::LocalMinimum: return o.DPLocalMin;
    case UvoPoiType::Intersection: return o.DPInterSect;
    case UvoPoiType::TurningPoint: return 4;
    case UvoPoiType::VerticalInflection: return o.DPVInflect;
    case UvoPoiType::Inflection: return o.DPPInflect;
    case UvoPoiType::PointOnPlane:
    case UvoPoiType::MarkedPoint:
    case UvoPoiType::Slope:
    case UvoPoiType::PointOnFunction:
    case UvoPoiType::PointOnFirstDerivative:
    case UvoPoiType::PointOnSecondDerivative: return 8;
    case UvoPoiType::PointDiscontinuity: return o.DPPointDiscont;
    default: return -1;
    }
}

double unitsPerRadian(int angleSystem)
{
    return angleUnitsPerRadian(angleSystem);
}

// (radius, angle) of a plane point, the angle in the unit of the angle
// system; the origin has the angle 0.
UvoPoint toPolarForm(const UvoPoint &p, int angleSystem)
{
    const UvoPoint polar = p.toPolar(true);
    const double angle = polar.y == 1000.0 ? 0.0 : polar.y * unitsPerRadian(angleSystem);
    return UvoPoint(polar.x, angle);
}

// Angle text of an angle in the unit of the angle system.
QString polarAngleText(double angle, int angleSystem, int decimals)
{
    switch (angleSystem) {
    case UvoRadians: return angleText(angle, UvoRadians, decimals);
    case UvoGradians: return angleText(angle / unitsPerRadian(UvoGradians), UvoGradians, decimals);
    default: return angleText(angle / unitsPerRadian(UvoDegrees), UvoDegrees, 2);
    }
}

} // namespace

QString poiTypeName(int kind)
{
    switch (kind) {
    case UvoPoiType::YIntercept: return tr("y Intercept");
    case UvoPoiType::XIntercept:
    case UvoPoiType::XInterceptSecondForm: return tr("x Intercept");
    case UvoPoiType::HorizontalPoint: return QStringLiteral("Horizontal");
    case UvoPoiType::HorizontalInflection: return tr("Point of Horizontal Inflection");
    case UvoPoiType::NoneFound: return QStringLiteral("POI_NONEFOUND");
    case UvoPoiType::LocalMaximum: return tr("Local Maximum");
    case UvoPoiType::LocalMinimum: return tr("Local Minimum");
    case UvoPoiType::Intersection: return tr("Point of Intersection");
    case UvoPoiType::TurningPoint: return QStringLiteral("Turning Point");
    case UvoPoiType::VerticalInflection: return tr("Point of Vertical Inflection");
    case UvoPoiType::Inflection: return tr("Point of Inflection");
    case UvoPoiType::PolarTurningPoint: return tr("Polar Turning Point");
    case UvoPoiType::PointDiscontinuity: return tr("Point Discontinuity");
    // The page produces points on the curve itself and on its first and
    // second derivative under these three kinds.
    case UvoPoiType::PointOnFunction: return tr("Point on Function");
    case UvoPoiType::PointOnFirstDerivative: return tr("Point on First Derivative");
    case UvoPoiType::PointOnSecondDerivative: return tr("Point on Second Derivative");
    case UvoPoiType::VerticalAsymptote: return tr("Vertical Asymptote");
    case UvoPoiType::HorizontalAsymptote: return tr("Horizontal Asymptote");
    case UvoPoiType::ObliqueAsymptote: return tr("Oblique Asymptote");
    case UvoPoiType::Slope: return tr("Slope at");
    default: return QString();
    }
}

QString coordinateTemplate()
{
    QString t = QStringLiteral("( %1 , %2 )");
    if (QLocale().decimalPoint() != QLatin1String("."))
        t.replace(QLatin1Char(','), QLatin1Char(';'));
    return t;
}

namespace {

// Kinds whose places (and the values there) the search on slopes settles,
// telling how far off the turn it may have ended: turning points.
bool turningPlace(int kind)
{
    switch (kind) {
    case UvoPoiType::HorizontalPoint:
    case UvoPoiType::LocalMaximum:
    case UvoPoiType::LocalMinimum:
    case UvoPoiType::TurningPoint: return true;
    default: return false;
    }
}

// Kinds whose places (and the values there) a search on curvature or a
// crossing of two curves settles, or a limit: known to fewer digits than a
// double holds, some eight.
bool searchedPlace(int kind)
{
    switch (kind) {
    case UvoPoiType::HorizontalInflection:
    case UvoPoiType::Intersection:
    case UvoPoiType::VerticalInflection:
    case UvoPoiType::Inflection:
    case UvoPoiType::PointDiscontinuity:
    case UvoPoiType::HorizontalAsymptote:
    case UvoPoiType::ObliqueAsymptote: return true;
    default: return false;
    }
}

// "-1sr(2)" -> "-sr(2)", "(-1pi)/2" -> "(-pi)/2", with the locale's own
// minus and digit one; "-1e-05" (a decimal exponent) stays.
void dropUnitFactor(QString &text)
{
    const QString one = formatNumber(1.0), minusOne = formatNumber(-1.0);
    if (!minusOne.endsWith(one))
        return;
    const QString minus = minusOne.left(minusOne.size() - one.size());
    const qsizetype at = text.startsWith(QLatin1Char('(')) ? 1 : 0;
    if (minus.isEmpty() || !QStringView(text).mid(at).startsWith(minusOne))
        return;
    const QStringView rest = QStringView(text).mid(at + minusOne.size());
    const bool factor = rest.startsWith(QLatin1String("sr(")) || rest.startsWith(QLatin1String("pi"))
                        || (rest.startsWith(QLatin1Char('e'))
                            && !(rest.size() > 1 && (rest[1] == QLatin1Char('-') || rest[1] == QLatin1Char('+')
                                                     || rest[1].isDigit())));
    if (factor)
        text.remove(at + minus.size(), one.size());
}

} // namespace

void normalizeAngle(double &angle, int angleSystem, bool halfTurn)
{
    if (!std::isfinite(angle)) {
        angle = 0.0;
        return;
    }
    const double units = angleSystem == UvoRadians ? 1.0 : unitsPerRadian(angleSystem);
    double a = angle / units;
    if (halfTurn)
        a += HalfTurn;
    if (a < 0.0) {
        a = std::fmod(a, FullTurn);
        if (a < 0.0)
            a += FullTurn;
        if (a >= FullTurn)
            a = 0.0;
    } else if (a > FullTurn) {
        a = std::fmod(a, FullTurn);
        if (a == 0.0)
            a = FullTurn;
    }
    angle = a * units;
}

QString polarPointText(const UvoPoint &angleRadius, int angleSystem, int decimals)
{
    double angle = angleRadius.x;
    double radius = angleRadius.y;
    normalizeAngle(angle, angleSystem, radius < 0.0);
    radius = std::fabs(radius);
    return coordinateTemplate().arg(formatNumber(radius, decimals),
                                    polarAngleText(angle, angleSystem, decimals));
}

QString cisText(const UvoPoint &complex, int angleSystem, int decimals)
{
    const UvoPoint polar = toPolarForm(complex, angleSystem);
    double angle = polar.y;
    normalizeAngle(angle, angleSystem, false);
    return formatNumber(polar.x, decimals) + QStringLiteral(" cis ")
         + polarAngleText(angle, angleSystem, decimals);
}

QString poiLabelText(const UvoPointOfInterest &point, const UvoOptionPOI &options, int angleSystem,
                     bool findExactValues)
{
    // The places of turning points come from a search on slopes that tells
    // its reach (some eleven digits where the turn is smooth); of inflections, crossings, holes and the limits
    // of asymptotes from searches known to some eight; a root to a double's
    // digits, or some twelve where the curve touches the axis; poles and
    // values of the function to a double's.
    const bool root = point.type == UvoPoiType::XIntercept || point.type == UvoPoiType::XInterceptSecondForm;
    const UvoValuePrecision known = turningPlace(point.type)    ? UvoValuePrecision::Turn
                                    : searchedPlace(point.type) ? UvoValuePrecision::Searched
                                    : root                    ? UvoValuePrecision::Root
                                                              : UvoValuePrecision::Double;
    // The value at a turning point is the function's own at the place,
    // and off the value at the turn by the curvature times the square of
    // the search's reach: known to some twelve digits, as a touching root.
    auto number = [&point, findExactValues, known](double v, int decimals, bool place = true) {
        const UvoValuePrecision of = known == UvoValuePrecision::Turn && !place ? UvoValuePrecision::Root : known;
        QString t = exactValueText(v, decimals, findExactValues, of, of == UvoValuePrecision::Turn ? point.reach : 0.0);
        // A label reads "-pi", not "-1pi": the unit factor before a root,
        // pi or e is dropped, as it is for positive values, after the minus
        // of any locale ("−1sr(2)" in Swedish is "−sr(2)").
        if (findExactValues)
            dropUnitFactor(t);
        return t;
    };
    const int kind = point.type;
    const int pair = pairDecimals(kind, options);
    if (pair >= 0) {
        // An x = f(y) curve turns at a place on y.
        const bool onY = kind == UvoPoiType::TurningPoint;
        return coordinateTemplate().arg(number(point.px, pair, !onY), number(point.py, pair, onY));
    }
    switch (kind) {
    case UvoPoiType::VerticalAsymptote:
        return QStringLiteral("x = %1").arg(number(point.px, options.DPVAsym));
    case UvoPoiType::HorizontalAsymptote:
        return QStringLiteral("y = %1").arg(number(point.py, options.DPHAsym));
    case UvoPoiType::ObliqueAsymptote: {
        const int d = std::max(0, options.DPHAsym - 2);
        return QStringLiteral("y = %1x + %2").arg(number(point.parameter, d), number(point.py, d));
    }
    case UvoPoiType::ComplexPoint:
        return QStringLiteral("%1 + %2i ").arg(number(point.px, 8), number(point.py, 8));
    case UvoPoiType::PolarTurningPoint:
        return polarPointText(UvoPoint(point.px, point.py), angleSystem, options.DPPolarTurn);
    case UvoPoiType::VectorPoint: {
        const UvoPoint polar = toPolarForm(point.position(), angleSystem);
        return polarPointText(UvoPoint(polar.y, polar.x), angleSystem, 8);
    }
    case UvoPoiType::ComplexPolarPoint:
        return cisText(point.position(), angleSystem, 3);
    default:
        return QStringLiteral("(?\?,?\?)");
    }
}

QString poiToText(const UvoPointOfInterest &point)
{
    QString text;
    setRecordTag(text, QStringLiteral("POI4"));
    setTaggedNumber(text, QStringLiteral("px"), point.px);
    setTaggedNumber(text, QStringLiteral("py"), point.py);
    setTaggedNumber(text, QStringLiteral("type"), point.type);
    setTaggedNumber(text, QStringLiteral("fn"), point.fn);
    setTaggedNumber(text, QStringLiteral("fn2"), point.fn2);
    setTaggedNumber(text, QStringLiteral("id"), point.id);
    setTaggedNumber(text, QStringLiteral("parameter"), point.parameter);
    return text;
}

bool poiFromText(UvoPointOfInterest &point, const QString &text)
{
    if (recordTag(text) != QLatin1String("POI4"))
        return false;
    bool ok = true;
    auto number = [&](const char *key) {
        const QString value = taggedValue(text, QString::fromLatin1(key));
        const double v = value.isEmpty() ? UvoFailedStep : textToNumber(value, true);
        if (v == UvoFailedStep || !std::isfinite(v))
            ok = false;
        return v;
    };
    auto integer = [&](const char *key, double low, double high) {
        const double v = std::trunc(number(key));
        if (!(v >= low && v <= high)) {
            ok = false;
            return 0;
        }
        return int(v);
    };
    constexpr double i16min = std::numeric_limits<qint16>::min();
    constexpr double i16max = std::numeric_limits<qint16>::max();
    UvoPointOfInterest read = point;
    read.px = number("px");
    read.py = number("py");
    read.parameter = number("parameter");
    read.type = integer("type", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    read.fn = qint16(integer("fn", i16min, i16max));
    read.fn2 = qint16(integer("fn2", i16min, i16max));
    read.id = qint16(integer("id", i16min, i16max));
    if (!ok)
        return false;
    point = read;
    return true;
}

bool poiTypeLessThan(const UvoPointOfInterest &a, const UvoPointOfInterest &b)
{
    return a.type < b.type;
}
