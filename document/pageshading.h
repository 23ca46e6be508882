#pragma once
// Shading of a page's inequalities: each inequality's own half-plane in its
// own colour, or only the feasible region where all of them hold. A region
// is built exactly as polygons whose edges follow the boundary curves
// between their crossings (the vertex copies of the crossing search), or
// approximately from a grid of points that satisfy the relations. The
// page's automatic boundary half-planes close every region just inside the
// plot.
#include <QBrush>
#include <QPainterPath>
#include <QVector>

#include "foundation/uvopoint.h"

class QPainter;
class UvoFunction5;
struct UvoPageFunctions;
struct UvoPointOfInterest;

// One shaded region.
struct UvoShadeRegion
{
    int fn = -1;          // the inequality's index; -1 the feasible region
    int asSquares = 0;    // 0: world polygon vertices; 1: grid points in screen pixels
    QVector<UvoPoint> points;
    // A grid region's shape in screen pixels: the cells between grid points
    // that satisfy the relations, and the parts of the cells the boundaries
    // cross, as one path, so that no seam opens between neighbours.
    QPainterPath outline;
};

// What the graph options say about shading.
struct UvoShadeSettings
{
    bool solid = true;        // FRSolid: try exact polygons first
    bool feasibleOnly = false; // FROnly: shade only where all inequalities hold
    bool agree = true;        // FRAgree: shade where an inequality holds, else where it fails
    int divisions = 200;      // FRDivisions: grid resolution
    QBrush brush{QColor(0, 200, 0, 60)}; // FRBrush: the feasible region's brush
};

class UvoShading
{
public:
    // A polygon of this many vertices or more is not drawn.
    static constexpr int maximumPolygonVertices = 10000;

    UvoShading(const UvoPageFunctions &page, const UvoShadeSettings &settings,
               QVector<UvoShadeRegion> *regions, double *cellHalfSize);

    // The whole choice made by a recalculation: feasible region or one
    // region per inequality, polygons first when allowed; no inequality
    // leaves no region.
    void build();

    void shadeInequalities(int sense);
    bool shadeHalfPlanePolygon(int fn, int sense);
    bool shadeHalfPlaneGrid(int fn, int sense);
    bool shadeFeasiblePolygon();
    void shadeFeasibleGrid();

    bool pointSatisfiesAll(const UvoPoint &p) const;
    bool pointSatisfiesPair(const UvoPoint &p, int fn, int pointFn, int pointFn2,
                            bool asWritten) const;
    // Every function that reads is of kind 1, 2 or 6 without a second
    // branch (true for no functions).
    bool allSimpleCurves() const;
    // An inequality typed with a restriction, and whether the page has one.
    bool restrictedInequality(int index) const;
    bool anyRestrictedInequality() const;
    int countInequalities() const;

    // Orders a function's vertex copies for the feasible-region walk, or
    // for the walk around the half-plane of fn.
    static void sortPointsOfInterest(QVector<UvoPointOfInterest> &list);
    static void sortPointsOfInterestFor(QVector<UvoPointOfInterest> &list, int fn);

    // Paints the regions: polygons with the odd-even rule, grid regions by
    // their outlines; each region is one fill.
    static void drawShading(QPainter *painter, const QVector<UvoShadeRegion> &regions,
                            const UvoPageFunctions &page, const QBrush &feasibleBrush);

private:
    enum class Walk { HalfPlane, Feasible };
    // The vertex walks shared by the half-plane and the feasible region.
    bool walkPolygons(Walk kind, int fn, bool asWritten, int startFunction, int startIndex);
    bool vertexQualifies(Walk kind, const UvoPoint &p, int fn, const UvoPointOfInterest &v,
                         bool asWritten) const;
    int keyOf(Walk kind, const UvoPointOfInterest &v) const;
    bool sampleAt(const UvoFunction5 &f, int index, UvoPoint *p) const;
    // Columns and rows of a grid of at most (plot width / widthDivisor) and
    // FRDivisions columns, with square cells; false for an empty plot.
    bool gridGeometry(double widthDivisor, int *columns, int *rows, double *w) const;
    bool satisfies(int index, const UvoPoint &p, bool asWritten) const;

    // The automatic boundary half-planes, tested exactly: their margins
    // differ by less than the relations' own tolerance, so a fuzzy test
    // would let a crossing just outside one boundary count as inside.
    struct Boundary
    {
        bool onX = true;      // x > c or x < c; else y > c or y < c
        bool greater = true;
        double c = 0.0;
    };
    bool insideBoundaries(const UvoPoint &p) const;
    // A vertex off the curve of an inequality is tested without the
    // relations' tolerance: a corner that a curve passes within it lies on
    // one side only.
    bool clearlyInside(const UvoPointOfInterest &v, int fn, bool asWritten) const;
    bool strictlySatisfies(int g, const UvoPoint &p, bool asWritten) const;

    const UvoPageFunctions &page;
    QVector<Boundary> boundaries;
    UvoShadeSettings settings;
    QVector<UvoShadeRegion> *regions;
    double *cellHalfSize;
};
