#pragma once
// The eight ways an integral fills its area: the exact integral (its
// figures by quadrature over the bounds, its outline sampled on screen) and
// the seven strip approximations, each against the x axis (or between two
// functions) or against the y axis. They read the functions and the screen
// mapping through a small sampler, so they can be run and checked without a
// graph page.
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

// What an area method reads: the integrated function f, the second function
// g (0 where the area lies against an axis) and the world-to-screen mapping.
class UvoIntegralSampler
{
public:
    virtual ~UvoIntegralSampler() = default;
    // f at x; an undefined result may come back as one of the undefined
    // marks or as a value that is not finite.
    virtual double f(double x) const = 0;
    // g at x; only called when hasSecondFunction() is true.
    virtual double g(double x) const = 0;
    virtual bool hasSecondFunction() const = 0;
    // Screen point of the world point (x, y).
    virtual QPointF toScreen(double x, double y) const = 0;
    // The plot's rectangle on screen, or an empty one where there is none:
    // an exact outline follows its curve to the plot's top and bottom
    // edges and stops a pixel beyond them.
    virtual QRectF plot() const { return QRectF(); }
    // The work of one evaluation of f (and g where it is used), in about
    // one unit for each instruction of the evaluator; the exact figures
    // count it against their budget.
    virtual double evaluationCost() const { return 16.0; }
};

// The render types of an integral, as documents store them.
namespace UvoIntegralMethod {
enum : int {
    Exact = 0,
    Trapezium = 1,
    Simpson = 2,
    Minimum = 3,
    Maximum = 4,
    Midpoint = 5,
    Left = 6,
    Right = 7,
};
}

// Limits that keep one recalculation short whatever the texts and the zoom.
inline constexpr int UvoMaximumStrips = 10000;
inline constexpr int UvoMinimumSamples = 3;
inline constexpr int UvoMaximumSamples = 20000;

// The number of strips of a divisions value: truncated toward zero; 0 (no
// strips) below 1, above UvoMaximumStrips or when not finite.
int integralStripCount(double divisions);

// Results and screen polygons of one area method.
struct UvoIntegralArea
{
    double value = 0.0; // signed: reversed bounds give the opposite sign
    double area = 0.0;  // the sum of the absolute terms, never negative; the
                        // exact method's is the integral of the magnitude
                        // (both not numbers where the integral does not exist)
    QVector<QPolygonF> polygons;
    QPolygonF scratch;  // working polygon, kept between runs

    // Zero results, no polygons; the storage of the scratch polygon stays.
    void clear();
};

// Replaces the results and polygons of `out` (the scratch polygon keeps its
// storage) with those of the method `method` from a to b with `strips`
// strips. The exact method's figures are computeExactFigures' (not numbers
// where the integral does not exist) and its outline computeExactOutline's.
// In the outlines and the strip methods undefined or non-finite samples
// count as 0. Bounds that are not finite, and methods outside 0..7, give no
// polygons and zero results.
void computeIntegralArea(int method, bool againstYAxis, double a, double b, int strips,
                         const UvoIntegralSampler &sampler, UvoIntegralArea &out);
// The exact method's polygon alone, sampled about every 3 screen pixels
// and closed in between samples where the curve bends, leaves the plot or
// stops being defined, so that it follows the curve as drawn, up to the
// plot's edge beside a pole: along f from a to b and back along g, the x
// axis or the y axis. Leaves the results alone.
void computeExactOutline(bool againstYAxis, double a, double b, const UvoIntegralSampler &sampler,
                         UvoIntegralArea &out);
