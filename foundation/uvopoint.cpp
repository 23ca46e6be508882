/*
 * Plane geometry on coordinate pairs: polar conversion, turning, scaling, and tests on segments,
 * lines and triangles. directionAngle and toPolar answer 1000, outside atan2's range, when both
 * coordinates are within 1e-8 of zero. directionAngle negates y and toPolar does not, so their
 * angles differ in sign.
 */
#include "foundation/uvopoint.h"

#include "foundation/angleunits.h"

#include "foundation/recordstream.h"

#include <QDataStream>

#include <cmath>

namespace {
constexpr double kTurn = 6.283185307;
constexpr double kNear = 1e-8;
} // namespace

bool UvoPoint::operator!=(const UvoPoint &other) const
{
    return std::fabs(x - other.x) > kNear || std::fabs(y - other.y) > kNear;
}

double UvoPoint::angleTo(const UvoPoint &other) const
{
    const double a = directionAngle(*this);
    const double b = directionAngle(other);
    // Angles jump from pi to -pi, so a turn across that jump needs a full turn added: from 3 to -3
    // it is -3 + 6.283185307 - 3 = 0.283185307.
    if (a >= 0 && b < 0)
        return b + kTurn - a;
    if (a < 0 && b >= 0)
        return b - a;
    return a < b ? b - a : b + kTurn - a;
}

void UvoPoint::normalize()
{
    const double len = std::sqrt(x * x + y * y);
    if (len == 0.0)
        return;
    x /= len;
    y /= len;
}

UvoPoint UvoPoint::toPolar(bool radians) const
{
    const double len = std::sqrt(x * x + y * y);
    if (std::fabs(x) <= kNear && std::fabs(y) <= kNear)
        return {len, 1000.0};
    double angle = std::atan2(y, x);
    if (!radians)
        angle *= UvoDegreesPerRadian;
    return {len, angle};
}

void UvoPoint::rotate(double cosine, double sine)
{
    if (sine == 100.0)
        sine = std::sqrt(std::max(0.0, 1.0 - cosine * cosine));
    // Both results need the old x and y, so neither is stored until both are computed.
    const double nx = x * cosine - y * sine;
    const double ny = y * cosine + x * sine;
    x = nx;
    y = ny;
}

void UvoPoint::setLength(double length)
{
    const double len = std::sqrt(x * x + y * y);
    if (len == 0.0) {
        x = 0.0;
        y = 0.0;
        return;
    }
    x = x / len * length;
    y = y / len * length;
}

double UvoPoint::length() const
{
    return std::sqrt(x * x + y * y);
}

bool UvoPoint::readRaw(QDataStream &s)
{
    readRawDouble(s, x);
    readRawDouble(s, y);
    return true;
}

QDataStream &operator<<(QDataStream &s, const UvoPoint &p)
{
    return s << p.x << p.y;
}

QDataStream &operator>>(QDataStream &s, UvoPoint &p)
{
    return s >> p.x >> p.y;
}

double directionAngle(const UvoPoint &v)
{
    if (std::fabs(v.x) <= kNear && std::fabs(v.y) <= kNear)
        return 1000.0;
    return std::atan2(-v.y, v.x);
}

bool pointsNearlyEqual(const UvoPoint &a, const UvoPoint &b)
{
    return std::fabs(a.x - b.x) <= kNear && std::fabs(a.y - b.y) <= kNear;
}

namespace {
bool onNegativeSide(const UvoPoint &l1, const UvoPoint &l2, const UvoPoint &p)
{
    // Sign of a cross product: l1 (0, 0), l2 (2, 0) and p (1, -1) give -2, so true; a point on the
    // line gives 0, so false.
    return (l2.x - l1.x) * (p.y - l1.y) - (l2.y - l1.y) * (p.x - l1.x) < 0;
}
} // namespace

bool segmentsIntersect(const UvoPoint &a1, const UvoPoint &a2, const UvoPoint &b1,
                       const UvoPoint &b2)
{
    if (pointsNearlyEqual(a1, b1) || pointsNearlyEqual(a1, b2) || pointsNearlyEqual(a2, b1)
        || pointsNearlyEqual(a2, b2))
        return true;
    if (onNegativeSide(a1, a2, b1) == onNegativeSide(a1, a2, b2))
        return false;
    return onNegativeSide(b1, b2, a1) != onNegativeSide(b1, b2, a2);
}

UvoPoint perpendicularFoot(const UvoPoint &p, double m, double c)
{
    // At least 1, so the divisions are defined. For p (2, 0), m 1 and c 0 it is 2, and the foot is
    // (1, 1).
    const double q = m * m + 1.0;
    return {(p.x + m * p.y - m * c) / q, (c + m * p.x + m * m * p.y) / q};
}

double triangleArea(double a, double b, double c)
{
    // Heron's formula without the half perimeter: sides 3, 4, 5 give s2 = 50 and 0.25 * sqrt(2500
    // - 1924) = 6.
    const double s2 = a * a + b * b + c * c;
    return 0.25 * std::sqrt(s2 * s2 - 2.0 * (a * a * a * a + b * b * b * b + c * c * c * c));
}
