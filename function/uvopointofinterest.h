#pragma once
// A point of interest as the listing stage states it (function/README.md):
// its kind, place and the stretch it was found in.
#include "foundation/uvopoint.h"

#include <QtGlobal>

// Kinds of points of interest. The functions produce most of them from
// their samples; the graph page adds intersections and the points under
// the pointer. Display names and labels belong to the graph page.
namespace UvoPoiType {
enum : int {
    Unset = 0,
    YIntercept = 1,
    XIntercept = 2,
    HorizontalPoint = 3,         // turning-point candidate before refinement
    HorizontalInflection = 4,
    NoneFound = 5,               // kept in the lists but never shown
    LocalMaximum = 6,
    LocalMinimum = 7,
    Intersection = 8,            // of the functions fn and fn2
    TurningPoint = 9,            // of an x = f(y) curve
    VerticalInflection = 10,
    XInterceptSecondForm = 11,   // x intercept of an x = f(y) curve
    Inflection = 12,
    PointOnPlane = 13,           // a sampled point (points mode, vectors)
    PolarTurningPoint = 14,
    DiscontinuityCandidate = 15,
    PointDiscontinuity = 16,
    TangentLine = 17,            // the page's tangent or secant line id
    Integral = 18,               // the page's integral id
    RangeStart = 19,
    RangeEnd = 20,
    VectorPoint = 21,
    ComplexPoint = 22,
    ComplexPolarPoint = 23,
    PointOnFunction = 24,        // a point on the own curve of fn
    MarkedPoint = 25,            // the page's marked point id
    VerticalAsymptote = 26,
    HorizontalAsymptote = 27,
    ObliqueAsymptote = 28,       // intercept in py, slope in parameter
    Slope = 29,                  // slope-field point, slope in parameter
    PointOnFirstDerivative = 30,
    PointOnSecondDerivative = 31,
};
}

// A notable point of a graph: an intercept, turning point, end point,
// discontinuity, asymptote, intersection, or an object under the pointer.
// A plain value: copies carry every field.
struct UvoPointOfInterest
{
    // Most points a function keeps in its own list; producers stop adding
    // when the list is full.
    static constexpr int maximumPerFunction = 2000;

    double px = 0.0;             // position in world coordinates
    double py = 0.0;
    UvoPoint aux1;               // an asymptote keeps a curve sample on one side here
    UvoPoint aux2;               // ... and the sample on the other side here
    double sx = 0.0;             // position in page pixels when found or refreshed
    double sy = 0.0;
    int type = UvoPoiType::Unset;
    qint16 fn = -1;              // the function's index on the page; -1 none
    qint16 fn2 = -1;             // the second function (intersection, integral); -1 none
    qint16 priority = -1;        // sample index at whose segment an intersection was found
    qint16 sortKey = -1;         // working key of the shading walks
    qint16 id = -1;              // index within its source list (see the kinds)
    bool used = false;           // working mark of the shading walks
    bool excluded = false;       // intersection with an equation: shaded last
    qint16 role = -1;            // intersection: how many of its functions are boundaries
    double parameter = 0.0;      // slope (kinds 28, 29) or curve parameter (24, 30, 31)
    bool fixed = false;          // refinement leaves the point where it is
    double reach = 0.0;          // turning point: how far off the turn its search may have ended; root placed in a band of rounding: the band's reach about it; 0 not told

    UvoPoint position() const { return UvoPoint(px, py); }
    void setPosition(const UvoPoint &p)
    {
        px = p.x;
        py = p.y;
    }
    void setPosition(double x, double y)
    {
        px = x;
        py = y;
    }
};
