#pragma once
// The plane's mapping between world and screen, and its angle units: what
// the sampling asks for the view, its pixel size and the angle unit.
#include <QRect>
#include <QString>

#include "foundation/angleunits.h"
#include "foundation/undefinedvalues.h"
#include "foundation/uvopoint.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

class QPointF;
class UvoPlaneMapping;

// Angle systems of the plane.
enum UvoAngleSystem { UvoDegrees = 0, UvoRadians = 1, UvoGradians = 2 };

// Angle units in one radian: 180/pi (degrees), 1 (radians) or 200/pi
// (gradians), each to the full precision of a double. Documents store
// angles only as the texts the user typed and the angle system as a
// number, so no stored figure depends on the factor. Any other system
// reads as degrees.
constexpr double angleUnitsPerRadian(int angleSystem)
{
    return angleSystem == UvoRadians ? 1.0
         : angleSystem == UvoGradians ? UvoGradiansPerRadian
                                      : UvoDegreesPerRadian;
}

// What one axis of the plane shows, as the function model reads it.
struct UvoAxisView
{
    double minimum = -10.0;
    double maximum = 10.0;
    double majorStep = 1.0;          // the current numeric major step
    QString minimumText;             // as the user typed them ("2pi", "-10")
    QString maximumText;
    QString majorStepText;
    bool logarithmic = false;        // logarithmic scale (read for the x axis)
    bool signedLogarithmic = false;  // signed-logarithmic scale and its limits:
    double positiveLowerExponent = 0.0;  // log10 of the smallest positive value shown
    double positiveUpperExponent = 0.0;  // log10 of the largest positive value shown
    double negativeLowerExponent = 0.0;  // log10 of the smallest magnitude of the negative part
    double negativeUpperExponent = 0.0;  // log10 of the largest magnitude of the negative part
};

// Where a linear axis puts a value on the screen: on its line from
// lineStart (the minimum) to lineEnd (the maximum), a value beyond either
// limit at that end's point, and none (UvoFailedStep) where the limits meet.
struct UvoAxisLine
{
    double minimum = 0.0;
    double maximum = 0.0;
    UvoPoint lineStart, lineEnd, startPoint, endPoint;

    UvoPoint at(double v) const
    {
        if (v < minimum)
            return startPoint;
        if (v > maximum)
            return endPoint;
        if (maximum - minimum == 0)
            return UvoPoint(UvoFailedStep, UvoFailedStep);
        return lineStart + (lineEnd - lineStart) * ((v - minimum) / (maximum - minimum));
    }
};

// The plane's worldToScreen() taken once for the many points of a drawing,
// while the view stays: where both axes are linear each point is mapped
// with no call, to the same figures; otherwise through the plane.
class UvoScreenMap
{
public:
    explicit UvoScreenMap(const UvoPlaneMapping *plane) : plane(plane) {}
    UvoScreenMap(const UvoAxisLine &x, const UvoAxisLine &y)
        : x(x), y(y), yZero(y.at(0.0)), xSpan(x.maximum - x.minimum), ySpan(y.maximum - y.minimum),
          xAlong(x.lineEnd - x.lineStart), yAlong(y.lineEnd - y.lineStart), spans(xSpan != 0 && ySpan != 0),
          linear(true)
    {
    }
    inline UvoPoint operator()(const UvoPoint &world) const;

private:
    const UvoPlaneMapping *plane = nullptr;
    UvoAxisLine x, y;
    UvoPoint yZero;
    // What UvoAxisLine::at() works out for every value, taken once.
    double xSpan = 0.0, ySpan = 0.0;
    UvoPoint xAlong, yAlong;
    bool spans = false; // neither span 0
    bool linear = false;
};

// The coordinate plane as the function model sees it: its angle system and
// the mapping between world coordinates and screen pixels. The function
// model samples, draws and hit-tests through this interface; the plane
// implements it.
class UvoPlaneMapping
{
public:
    virtual ~UvoPlaneMapping() = default;

    // 0 degrees, 1 radians, 2 gradians; any other stored value reads as 0.
    virtual int angleSystem() const = 0;
    // Angle units per radian of this plane's angle system.
    double angleUnitsPerRadian() const { return ::angleUnitsPerRadian(angleSystem()); }

    // World point to screen pixels, each coordinate through its own axis
    // (linear or logarithmic as the axis is set up); no clamping.
    virtual UvoPoint worldToScreen(const UvoPoint &world) const = 0;
    // worldToScreen() for many points while the view stays (UvoScreenMap).
    virtual UvoScreenMap screenMap() const { return UvoScreenMap(this); }
    // With polar set the point is (radius, angle), or (angle, radius) when
    // swapped is also set, the angle in the plane's angle unit, converted to
    // (r cos, r sin) and mapped as by worldToScreen(). With swapped set and
    // polar clear, x maps through the y axis and y through the x axis. With
    // both clear it equals worldToScreen().
    virtual UvoPoint worldToScreenPolar(const UvoPoint &world, bool polar, bool swapped) const = 0;
    // The inverse of worldToScreenPolar() with the same two flags.
    virtual UvoPoint screenToWorld(const QPointF &screen, bool polar, bool swapped) const = 0;

    // True when x lies in [x minimum, x maximum] and y in [y minimum,
    // y maximum], ends included; false when the plane lacks an axis.
    virtual bool contains(const UvoPoint &world) const = 0;
    // The x axis minimum.
    virtual double xMin() const = 0;

    // Each coordinate rounded to the nearest multiple of its axis's minor
    // step / n; unchanged when n is not positive, the step is 0 or the
    // coordinate lies more than 2e9 such steps out.
    virtual UvoPoint snapToGrid(const UvoPoint &world, int n) const = 0;
    // (x minor step / n, y minor step / n); (0, 0) when n is not positive.
    virtual UvoPoint snapStep(int n) const = 0;

    // Edges of the plot in pixels: the screen y of (0, y maximum), of
    // (0, y minimum), the screen x of (x minimum, 0), of (x maximum, 0).
    virtual int screenTop() const = 0;
    virtual int screenBottom() const = 0;
    virtual int screenLeft() const = 0;
    virtual int screenRight() const = 0;

    // The axes' limits and major steps as typed. The plane must have both axes.
    virtual QString xMinimumText() const = 0;
    virtual QString xMaximumText() const = 0;
    virtual QString xMajorStepText() const = 0;
    virtual QString yMinimumText() const = 0;
    virtual QString yMaximumText() const = 0;
    virtual QString yMajorStepText() const = 0;

    // What the function model reads of the two axes and the plot rectangle
    // (pixels).
    virtual UvoAxisView xAxisView() const = 0;
    virtual UvoAxisView yAxisView() const = 0;
    virtual QRect plotRect() const = 0;
};

UvoPoint UvoScreenMap::operator()(const UvoPoint &world) const
{
    // As the plane maps a point: its x axis' place of x, moved as its y
    // axis moves y from 0.
    if (!linear)
        return plane->worldToScreen(world);
    // As UvoAxisLine::at() on each axis, to the same figures: a value
    // inside the axis' limits on its line, one beyond at that end.
    const double u = world.x, v = world.y;
    if (spans && u >= x.minimum && u <= x.maximum && v >= y.minimum && v <= y.maximum) {
#if defined(__SSE2__) && defined(__x86_64__)
        // Both quotients in one division.
        double st[2];
        _mm_storeu_pd(st, _mm_div_pd(_mm_set_pd(v - y.minimum, u - x.minimum), _mm_set_pd(ySpan, xSpan)));
        const double s = st[0], t = st[1];
#else
        const double s = (u - x.minimum) / xSpan, t = (v - y.minimum) / ySpan;
#endif
        return UvoPoint(x.lineStart.x + xAlong.x * s, x.lineStart.y + xAlong.y * s)
               + (UvoPoint(y.lineStart.x + yAlong.x * t, y.lineStart.y + yAlong.y * t) - yZero);
    }
    return x.at(u) + (y.at(v) - yZero);
}
