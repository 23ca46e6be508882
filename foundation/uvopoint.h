#pragma once
#include <QMetaType>
#include <QPoint>
#include <QPointF>

class QDataStream;

// A 2-D point or vector in world or screen coordinates.
class UvoPoint
{
public:
    constexpr UvoPoint() = default;
    constexpr UvoPoint(double px, double py) : x(px), y(py) {}
    constexpr UvoPoint(const QPointF &p) : x(p.x()), y(p.y()) {}

    UvoPoint operator+(const UvoPoint &other) const { return {x + other.x, y + other.y}; }
    UvoPoint operator-(const UvoPoint &other) const { return {x - other.x, y - other.y}; }
    UvoPoint minus(const UvoPoint &other) const { return *this - other; }
    UvoPoint operator*(double f) const { return {x * f, y * f}; }
    UvoPoint operator-() const { return {-x, -y}; }
    // Differ by more than 1e-8 in x or in y.
    bool operator!=(const UvoPoint &other) const;
    // Equal within 1e-8 per coordinate (as pointsNearlyEqual).
    bool operator==(const UvoPoint &other) const { return !(*this != other); }

    // Counter-clockwise turn on the screen from this direction to the
    // other's, in (0, 6.283185307]: equal directions give a full turn.
    double angleTo(const UvoPoint &other) const;
    // Scales to length 1; the zero vector stays (0, 0).
    void normalize();
    // (length, angle): angle atan2(y, x) in degrees (180/pi per radian)
    // unless radians; 1000 for a vector without direction.
    UvoPoint toPolar(bool radians) const;
    // Rotates by the angle with the given cosine and sine; a sine of exactly
    // 100 means "not given" and is taken as sqrt(1 - cos^2).
    void rotate(double cosine, double sine = 100.0);
    // Scales to the length; the zero vector stays (0, 0).
    void setLength(double length);
    double length() const;
    // x and y as two raw little-endian doubles; always true.
    bool readRaw(QDataStream &s);

    // Both coordinates truncated toward zero.
    QPoint toPoint() const { return QPoint(int(x), int(y)); }
    QPointF toPointF() const { return QPointF(x, y); }

    double x = 0.0;
    double y = 0.0;
};

// x then y, each as a stream double.
QDataStream &operator<<(QDataStream &s, const UvoPoint &p);
QDataStream &operator>>(QDataStream &s, UvoPoint &p);

// Direction of v in radians, atan2(-v.y, v.x) (screen y points down, so
// angles grow counter-clockwise on the screen); 1000 for a null vector
// (|x| and |y| at most 1e-8).
double directionAngle(const UvoPoint &v);
// |a.x - b.x| <= 1e-8 and |a.y - b.y| <= 1e-8.
bool pointsNearlyEqual(const UvoPoint &a, const UvoPoint &b);

// Whether segment a1-a2 crosses segment b1-b2 (a shared end counts).
bool segmentsIntersect(const UvoPoint &a1, const UvoPoint &a2, const UvoPoint &b1,
                       const UvoPoint &b2);
// Foot of the perpendicular from p to the line y = m x + c.
UvoPoint perpendicularFoot(const UvoPoint &p, double m, double c);
// Area from three side lengths; NaN when they form no triangle.
double triangleArea(double a, double b, double c);

Q_DECLARE_METATYPE(UvoPoint)
