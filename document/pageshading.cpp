// Half-plane and feasible-region shading: vertex walks along the boundary
// curves between their crossings, and grid sampling where a walk cannot be
// made.
#include "document/pageshading.h"

#include "document/pagefunctions.h"
#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/uvoconstantset.h"
#include "function/planemapping.h"
#include "function/uvoexec.h"
#include "function/uvofunction5.h"

#include <QHash>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Sort key of a vertex that the walks leave to the end.
constexpr qint16 lastPlace = 9999;
// Vertices reserved for one polygon at a time.
constexpr int polygonReserve = 5000;

bool byKeyThenPosition(const UvoPointOfInterest &a, const UvoPointOfInterest &b)
{
    if (a.sortKey != b.sortKey)
        return a.sortKey < b.sortKey;
    if (a.px != b.px)
        return a.px < b.px;
    return a.py < b.py;
}

bool definedPoint(const UvoPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && !isUndefinedValue(p.x)
           && !isUndefinedValue(p.y);
}

int indexWithId(const QVector<UvoPointOfInterest> &list, qint16 id)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).id == id)
            return i;
    return -1;
}

} // namespace

UvoShading::UvoShading(const UvoPageFunctions &page, const UvoShadeSettings &settings,
                       QVector<UvoShadeRegion> *regions, double *cellHalfSize)
    : page(page), settings(settings), regions(regions), cellHalfSize(cellHalfSize)
{
    for (int i = 0; i < page.count(); ++i) {
        if (!page.isBoundary(i))
            continue;
        UvoFunction5 &f = page.at(i);
        Boundary b;
        b.onX = f.kind() == UvoFunctionKind::XOfY;
        b.greater = f.relation == UvoOp::Greater || f.relation == UvoOp::GreaterEqual;
        f.selectSection(0, true);
        b.c = f.evaluate(0.0, UvoNoValue).y;
        boundaries.append(b);
    }
}

bool UvoShading::insideBoundaries(const UvoPoint &p) const
{
    for (const Boundary &b : boundaries) {
        const double v = b.onX ? p.x : p.y;
        const double slack = 1e-7 * (1.0 + std::abs(b.c));
        if (b.greater ? v < b.c - slack : v > b.c + slack)
            return false;
    }
    return true;
}

void UvoShading::build()
{
    regions->clear();
    if (countInequalities() == 0)
        return;
    for (int i = 0; i < page.count(); ++i)
        page.at(i).selectSection(0, true);
    // A line that cannot be read takes no part: it neither makes the page
    // a system nor keeps the others from exact polygons.
    int readable = 0;
    for (int i = 0; i < page.count(); ++i)
        if (page.at(i).compiled)
            ++readable;
    if (settings.feasibleOnly && readable > 5) {
        if (settings.solid && allSimpleCurves() && !anyRestrictedInequality() && shadeFeasiblePolygon())
            return;
        shadeFeasibleGrid();
        return;
    }
    shadeInequalities(settings.agree ? 0 : 1);
}

int UvoShading::countInequalities() const
{
    int n = 0;
    for (int i = 0; i < page.count(); ++i)
        if (page.isInequality(i))
            ++n;
    return n;
}

bool UvoShading::allSimpleCurves() const
{
    for (int i = 0; i < page.count(); ++i) {
        const UvoFunction5 &f = page.at(i);
        if (!f.compiled)
            continue;
        const int k = f.kind();
        if (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY
            && k != UvoFunctionKind::Points)
            return false;
        if (branchSectionCount(f) > 1)
            return false;
    }
    return true;
}

bool UvoShading::restrictedInequality(int index) const
{
    // The walks follow curves; the ends of a restricted inequality's region
    // (x = -1 and x = 1 of y>x^2;-1<x<1) are no curve, so its region is
    // traced on the grid.
    return page.isInequality(index) && !page.isBoundary(index) && page.at(index).hasRestriction();
}

bool UvoShading::anyRestrictedInequality() const
{
    for (int i = 0; i < page.count(); ++i)
        if (restrictedInequality(i))
            return true;
    return false;
}

bool UvoShading::satisfies(int index, const UvoPoint &p, bool asWritten) const
{
    return page.at(index).satisfiesRelation(p.x, p.y, asWritten);
}

bool UvoShading::pointSatisfiesAll(const UvoPoint &p) const
{
    if (!insideBoundaries(p))
        return false;
    for (int i = 0; i < page.count(); ++i) {
        const UvoFunction5 &f = page.at(i);
        if (!page.isBoundary(i) && f.relation != UvoOp::Equals && f.compiled
            && !satisfies(i, p, true))
            return false;
    }
    return true;
}

bool UvoShading::pointSatisfiesPair(const UvoPoint &p, int fn, int pointFn, int pointFn2,
                                    bool asWritten) const
{
    const bool onNetwork = (pointFn == fn && page.isBoundary(pointFn2))
                           || (pointFn2 == fn && page.isBoundary(pointFn))
                           || (page.isBoundary(pointFn) && page.isBoundary(pointFn2));
    if (!onNetwork)
        return false;
    if (fn >= 0 && fn < page.count()) {
        const UvoFunction5 &f = page.at(fn);
        if (f.relation != UvoOp::Equals && f.compiled && !satisfies(fn, p, asWritten))
            return false;
    }
    return insideBoundaries(p);
}

bool UvoShading::strictlySatisfies(int g, const UvoPoint &p, bool asWritten) const
{
    const UvoFunction5 &f = page.at(g);
    // Polar relations keep the function model's own test.
    if (f.components.hasSecondFormFlag())
        return satisfies(g, p, asWritten) && !satisfies(g, p, !asWritten);
    const double units = f.angleUnitsPerRadian();
    const double l = UvoEvaluator::evaluate(&f.leftSide, p.x, p.y, f.options.constants, units);
    const double r = UvoEvaluator::evaluate(&f.rightSide, p.x, p.y, f.options.constants, units);
    if (isUndefinedValue(l) || isUndefinedValue(r) || !std::isfinite(l) || !std::isfinite(r))
        return false;
    const bool greater = f.compiledRelation == UvoOp::Greater || f.compiledRelation == UvoOp::GreaterEqual;
    return greater == asWritten ? l > r : l < r;
}

bool UvoShading::clearlyInside(const UvoPointOfInterest &v, int fn, bool asWritten) const
{
    for (int g = 0; g < page.count(); ++g) {
        if (g == v.fn || g == v.fn2 || page.isBoundary(g) || !page.isInequality(g))
            continue;
        if (fn >= 0 && g != fn)
            continue;
        if (!page.at(g).compiled)
            continue;
        if (!strictlySatisfies(g, v.position(), fn >= 0 ? asWritten : true))
            return false;
    }
    return true;
}

void UvoShading::sortPointsOfInterest(QVector<UvoPointOfInterest> &list)
{
    for (UvoPointOfInterest &v : list) {
        v.used = false;
        if (v.excluded)
            v.priority = lastPlace;
        v.sortKey = v.priority;
    }
    std::sort(list.begin(), list.end(), byKeyThenPosition);
}

void UvoShading::sortPointsOfInterestFor(QVector<UvoPointOfInterest> &list, int fn)
{
    for (UvoPointOfInterest &v : list) {
        v.used = false;
        const bool away = v.role == 0 || (v.role == 1 && v.fn != fn && v.fn2 != fn);
        v.sortKey = away ? lastPlace : v.priority;
    }
    std::sort(list.begin(), list.end(), byKeyThenPosition);
}

void UvoShading::shadeInequalities(int sense)
{
    regions->clear();
    const bool simple = allSimpleCurves();
    for (int i = 0; i < page.count(); ++i) {
        // Only relations shade: a plain curve has no side.
        if (page.isBoundary(i) || !page.at(i).compiled || !page.isInequality(i))
            continue;
        if (settings.solid && simple && !restrictedInequality(i) && shadeHalfPlanePolygon(i, sense))
            continue;
        regions->erase(std::remove_if(regions->begin(), regions->end(),
                                      [i](const UvoShadeRegion &r) { return r.fn == i; }),
                       regions->end());
        shadeHalfPlaneGrid(i, sense);
    }
}

int UvoShading::keyOf(Walk kind, const UvoPointOfInterest &v) const
{
    return kind == Walk::Feasible ? v.priority : v.sortKey;
}

bool UvoShading::sampleAt(const UvoFunction5 &f, int index, UvoPoint *p) const
{
    // A sample index outside the list does not qualify.
    if (!f.currentSamples || index < 0 || index >= f.currentSamples->samples.size())
        return false;
    *p = f.currentSamples->samples.at(index).point;
    return definedPoint(*p);
}

bool UvoShading::vertexQualifies(Walk kind, const UvoPoint &p, int fn,
                                 const UvoPointOfInterest &v, bool asWritten) const
{
    return kind == Walk::Feasible ? pointSatisfiesAll(p)
                                  : pointSatisfiesPair(p, fn, v.fn, v.fn2, asWritten);
}

bool UvoShading::shadeHalfPlanePolygon(int fn, int sense)
{
    const bool asWritten = sense == 0;
    for (int i = 0; i < page.count(); ++i)
        sortPointsOfInterestFor(page.at(i).markedPoints, fn);
    int startF = -1, startK = -1;
    auto mark = [&](int owner) {
        QVector<UvoPointOfInterest> &list = page.at(owner).markedPoints;
        for (int k = 0; k < list.size(); ++k) {
            UvoPointOfInterest &v = list[k];
            v.used = v.role != 0 && pointSatisfiesPair(v.position(), fn, v.fn, v.fn2, asWritten)
                     && !page.isEquation(owner) && !page.isEquation(v.fn2)
                     && clearlyInside(v, fn, asWritten);
            if (v.used) {
                startF = owner;
                startK = k;
            }
        }
    };
    mark(fn);
    for (int b = 0; b < page.count(); ++b)
        if (page.isBoundary(b))
            mark(b);
    if (startF < 0)
        return true;
    return walkPolygons(Walk::HalfPlane, fn, asWritten, startF, startK);
}

bool UvoShading::shadeFeasiblePolygon()
{
    int startF = -1, startK = -1;
    for (int i = 0; i < page.count(); ++i) {
        QVector<UvoPointOfInterest> &list = page.at(i).markedPoints;
        sortPointsOfInterest(list);
    }
    for (int i = 0; i < page.count(); ++i) {
        QVector<UvoPointOfInterest> &list = page.at(i).markedPoints;
        for (int k = 0; k < list.size(); ++k) {
            UvoPointOfInterest &v = list[k];
            v.used = pointSatisfiesAll(v.position()) && !page.isEquation(i)
                     && !page.isEquation(v.fn2) && clearlyInside(v, -1, true);
            if (v.used) {
                startF = i;
                startK = k;
            }
        }
    }
    regions->clear();
    if (startF < 0)
        return true;
    return walkPolygons(Walk::Feasible, -1, true, startF, startK);
}

bool UvoShading::walkPolygons(Walk kind, int fn, bool asWritten, int startF, int startK)
{
    const int regionFn = kind == Walk::Feasible ? -1 : fn;
    // Every step clears a used vertex; the bound only guards against lists
    // that do not pair up.
    int vertices = 0;
    for (int i = 0; i < page.count(); ++i)
        vertices += int(page.at(i).markedPoints.size());
    int steps = 2 * vertices + 8;

    int f = startF, k = startK;
    for (;;) {
        QVector<UvoPoint> points;
        points.reserve(polygonReserve);
        const qint16 startId = page.at(f).markedPoints.at(k).id;
        for (;;) {
            if (--steps < 0)
                return false;
            UvoFunction5 &F = page.at(f);
            QVector<UvoPointOfInterest> &list = F.markedPoints;
            UvoPointOfInterest &current = list[k];
            points.append(current.position());
            const int key = keyOf(kind, current);
            auto candidate = [&](int t) {
                return t >= 0 && t < list.size() && (list.at(t).used || list.at(t).id == startId);
            };
            // The direction qualifies when the curve just beyond the vertex
            // lies in the region: the neighbouring sample, or the middle
            // between the two vertices when both lie in one sample segment.
            auto towards = [&](int t, int sampleIndex) {
                if (!candidate(t))
                    return false;
                UvoPoint s;
                if (keyOf(kind, list.at(t)) == key)
                    s = (current.position() + list.at(t).position()) * 0.5;
                else if (!sampleAt(F, sampleIndex, &s))
                    return false;
                return vertexQualifies(kind, s, fn, current, asWritten);
            };
            int target = -1;
            if (towards(k + 1, key + 1))
                target = k + 1;
            else if (towards(k - 1, key - 1))
                target = k - 1;
            else
                return false;

            current.used = false;
            const int other = current.fn2;
            if (other < 0 || other >= page.count())
                return false;
            QVector<UvoPointOfInterest> &otherList = page.at(other).markedPoints;
            const int twin = indexWithId(otherList, current.id);
            if (twin >= 0)
                otherList[twin].used = false;

            // The boundary curve between the two vertices.
            const int targetKey = keyOf(kind, list.at(target));
            const QVector<UvoCurveSample> &samples = F.currentSamples->samples;
            const int last = int(samples.size()) - 1;
            if (targetKey >= key) {
                for (int i = std::max(0, key + 1); i <= std::min(targetKey, last); ++i)
                    if (definedPoint(samples.at(i).point))
                        points.append(samples.at(i).point);
            } else {
                for (int i = std::min(key, last); i > targetKey && i >= 0; --i)
                    if (definedPoint(samples.at(i).point))
                        points.append(samples.at(i).point);
            }

            const UvoPointOfInterest &t = list.at(target);
            const int next = t.fn2;
            if (next < 0 || next >= page.count())
                return false;
            const int entry = indexWithId(page.at(next).markedPoints, t.id);
            if (entry < 0)
                return false;
            f = next;
            k = entry;
            if (page.at(f).markedPoints.at(k).id == startId)
                break;
        }
        regions->append({regionFn, 0, points, {}});

        // Another polygon starts at the last vertex still marked.
        int nf = -1, nk = -1;
        for (int i = 0; i < page.count(); ++i) {
            const QVector<UvoPointOfInterest> &list = page.at(i).markedPoints;
            for (int j = 0; j < list.size(); ++j)
                if (list.at(j).used) {
                    nf = i;
                    nk = j;
                }
        }
        if (nf < 0)
            return true;
        f = nf;
        k = nk;
    }
}

bool UvoShading::gridGeometry(double widthDivisor, int *columns, int *rows, double *w) const
{
    if (!page.plane)
        return false;
    const UvoAxisView xv = page.plane->xAxisView();
    const UvoAxisView yv = page.plane->yAxisView();
    const double W = page.plane->worldToScreen(UvoPoint(xv.maximum, 0.0)).x
                     - page.plane->worldToScreen(UvoPoint(xv.minimum, 0.0)).x;
    const double H = page.plane->worldToScreen(UvoPoint(0.0, yv.minimum)).y
                     - page.plane->worldToScreen(UvoPoint(0.0, yv.maximum)).y;
    if (!(W > 0.0) || !(H > 0.0) || !std::isfinite(W) || !std::isfinite(H))
        return false;
    // The grid stays within the options' range whatever a caller set.
    const int divisions = std::clamp(settings.divisions, 1, 500);
    const int n = int(std::min(W / widthDivisor, double(divisions)));
    if (n < 1)
        return false;
    int c = n, r = n;
    const double aspect = W / H;
    // Square cells: the shorter side gets proportionally fewer divisions.
    if (aspect >= 1.0)
        r = int(n / aspect);
    else
        c = int(n * aspect);
    *columns = std::max(1, c);
    *rows = std::max(1, r);
    *w = W;
    return true;
}

namespace {

bool allOf(const bool corners[4])
{
    return corners[0] && corners[1] && corners[2] && corners[3];
}

bool anyOf(const bool corners[4])
{
    return corners[0] || corners[1] || corners[2] || corners[3];
}

// A region sampled on a grid of columns x rows cells over the plot. The
// points are the grid points that satisfy the relations (the cells' lower
// left corners, as the scan meets them). The outline is made of the cells
// whose four corners satisfy them, merged into rows, and of the cells a
// boundary crosses: these are halved again and again down to about a pixel
// and cut where the boundary crosses the sides of the smallest cells (found
// by halving between a corner inside and one outside), and each cell's
// pieces are joined into its share of the region. Every point is a point of
// one fine lattice or one crossing, worked out once and shared by the
// pieces that meet there, and the whole outline is filled at once: no seam
// opens between two pieces, and the shading reaches the boundary curves.
template <typename Accept>
class GridTrace
{
public:
    GridTrace(const UvoPlaneMapping &plane, int columns, int rows, Accept accept)
        : plane(plane), columns(columns), rows(rows), accept(accept)
    {
    }

    void trace(UvoShadeRegion *region)
    {
        const UvoAxisView xv = plane.xAxisView();
        const UvoAxisView yv = plane.yAxisView();
        x0 = xv.minimum;
        y0 = yv.minimum;
        dx = (xv.maximum - xv.minimum) / columns;
        dy = (yv.maximum - yv.minimum) / rows;
        if (!(dx > 0.0) || !(dy > 0.0))
            return;
        // Halvings that bring a cell down to about a pixel.
        const UvoPoint cell = screen(UvoPoint(x0 + dx, y0 + dy)) - screen(UvoPoint(x0, y0));
        double side = std::max(std::abs(cell.x), std::abs(cell.y));
        while (side > 1.5 && step < 256) {
            side /= 2;
            step *= 2;
        }
        gridInside.resize((columns + 1) * (rows + 1));
        for (int i = 0; i <= columns; ++i)
            for (int j = 0; j <= rows; ++j) {
                const UvoPoint p = world(i * step, j * step);
                const bool in = accept(p);
                gridInside[i * (rows + 1) + j] = in;
                if (in && i < columns && j < rows)
                    region->points.append(screen(p));
            }

        // Full cells merge into rows: the rasteriser splits a scan line at
        // every upright edge, never at a level one.
        outline.setFillRule(Qt::WindingFill);
        for (int j = 0; j < rows; ++j) {
            int run = -1; // the first full cell of the row's current run
            for (int i = 0; i <= columns; ++i) {
                const bool corners[4] = {i < columns && at(i, j), i < columns && at(i + 1, j),
                                         i < columns && at(i + 1, j + 1), i < columns && at(i, j + 1)};
                if (allOf(corners)) {
                    if (run < 0)
                        run = i;
                    continue;
                }
                if (run >= 0) {
                    polygon.clear();
                    polygon << latticeCorner(run * step, j * step).at << latticeCorner(i * step, j * step).at
                            << latticeCorner(i * step, (j + 1) * step).at
                            << latticeCorner(run * step, (j + 1) * step).at;
                    outline.addPolygon(polygon);
                    outline.closeSubpath();
                }
                run = -1;
                if (anyOf(corners)) {
                    split(i * step, j * step, step, corners);
                    joinPieces();
                }
            }
        }
        region->outline = outline;
    }

private:
    // A corner of a piece: a fine lattice point or a crossing on a side of
    // the fine lattice, named by its position there.
    struct Corner
    {
        quint64 id;
        QPointF at;
    };
    struct Edge
    {
        Corner from;
        Corner to;
    };

    UvoPoint screen(const UvoPoint &p) const { return plane.worldToScreenPolar(p, false, false); }
    // The fine lattice point (a, b); the grid's points are every step-th.
    UvoPoint world(qint64 a, qint64 b) const
    {
        return UvoPoint(x0 + double(a) / step * dx, y0 + double(b) / step * dy);
    }
    bool at(int i, int j) const { return gridInside.at(i * (rows + 1) + j); }
    static quint64 latticeId(qint64 a, qint64 b) { return (quint64(a) << 34) | (quint64(b) << 2); }
    static quint64 crossingId(qint64 a, qint64 b, bool alongX) { return latticeId(a, b) | 2 | quint64(alongX); }
    static bool onLattice(quint64 id) { return (id & 2) == 0; }
    Corner latticeCorner(qint64 a, qint64 b) const
    {
        return {latticeId(a, b), screen(world(a, b)).toPointF()};
    }

    bool inside(qint64 a, qint64 b)
    {
        if (a % step == 0 && b % step == 0)
            return at(int(a / step), int(b / step));
        const quint64 k = latticeId(a, b);
        const auto known = fineInside.constFind(k);
        if (known != fineInside.constEnd())
            return *known;
        const bool in = accept(world(a, b));
        fineInside.insert(k, in);
        return in;
    }

    // The cell of the given side from (a, b), whose corners,
    // counter-clockwise from (a, b), satisfy the relations as `corners`
    // says: halved into four down to the fine lattice, where it is cut.
    void split(qint64 a, qint64 b, qint64 size, const bool corners[4])
    {
        if (size == 1) {
            addCutCell(a, b, corners);
            return;
        }
        const qint64 h = size / 2;
        const bool bottom = inside(a + h, b), right = inside(a + size, b + h);
        const bool top = inside(a + h, b + size), left = inside(a, b + h);
        // The middle is no other cell's corner at this size.
        const bool middle = accept(world(a + h, b + h));
        const bool quarters[4][4] = {{corners[0], bottom, middle, left},
                                     {bottom, corners[1], right, middle},
                                     {middle, right, corners[2], top},
                                     {left, middle, top, corners[3]}};
        const qint64 qa[4] = {a, a + h, a + h, a}, qb[4] = {b, b, b + h, b + h};
        for (int q = 0; q < 4; ++q) {
            if (allOf(quarters[q]))
                addWholeCell(qa[q], qb[q], h);
            else if (anyOf(quarters[q]))
                split(qa[q], qb[q], h, quarters[q]);
        }
    }

    // Adds the sides of a piece, corner by corner round it.
    void addCorner(const Corner &c)
    {
        if (loopStart < 0)
            loopStart = int(pieces.size());
        else
            pieces.last().to = c;
        pieces.append({c, c});
    }
    void closePiece()
    {
        pieces.last().to = pieces.at(loopStart).from;
        loopStart = -1;
    }

    // A cell inside, its sides in steps of the fine lattice so that they
    // meet the sides of smaller neighbours point for point.
    void addWholeCell(qint64 a, qint64 b, qint64 size)
    {
        for (qint64 t = 0; t < size; ++t)
            addCorner(latticeCorner(a + t, b));
        for (qint64 t = 0; t < size; ++t)
            addCorner(latticeCorner(a + size, b + t));
        for (qint64 t = size; t > 0; --t)
            addCorner(latticeCorner(a + t, b + size));
        for (qint64 t = size; t > 0; --t)
            addCorner(latticeCorner(a, b + t));
        closePiece();
    }

    // The part inside of the fine cell from (a, b).
    void addCutCell(qint64 a, qint64 b, const bool corners[4])
    {
        const qint64 ca[4] = {a, a + 1, a + 1, a}, cb[4] = {b, b, b + 1, b + 1};
        for (int k = 0; k < 4; ++k) {
            const int next = (k + 1) % 4;
            if (corners[k])
                addCorner(latticeCorner(ca[k], cb[k]));
            if (corners[k] != corners[next])
                addCorner(crossing(std::min(ca[k], ca[next]), std::min(cb[k], cb[next]), k % 2 == 0,
                                   corners[k] == (k < 2)));
        }
        closePiece();
    }

    // Where the boundary crosses the fine lattice's side from (a, b) to the
    // next point along x or along y, of which the first or the second is
    // inside; found by halving.
    Corner crossing(qint64 a, qint64 b, bool alongX, bool firstInside)
    {
        const quint64 id = crossingId(a, b, alongX);
        const auto known = crossings.constFind(id);
        if (known != crossings.constEnd())
            return {id, *known};
        const UvoPoint first = world(a, b), second = alongX ? world(a + 1, b) : world(a, b + 1);
        UvoPoint in = firstInside ? first : second, out = firstInside ? second : first;
        for (int i = 0; i < 3; ++i) {
            const UvoPoint m = (in + out) * 0.5;
            (accept(m) ? in : out) = m;
        }
        const QPointF p = screen((in + out) * 0.5).toPointF();
        crossings.insert(id, p);
        return {id, p};
    }

    // The pieces of one grid cell joined: a side two pieces share comes
    // once each way and drops out; the sides left are followed round into
    // the outline, straight runs of lattice sides as one.
    void joinPieces()
    {
        auto pairKey = [](const Edge &e) {
            return std::pair(std::min(e.from.id, e.to.id), std::max(e.from.id, e.to.id));
        };
        std::sort(pieces.begin(), pieces.end(),
                  [&](const Edge &l, const Edge &r) { return pairKey(l) < pairKey(r); });
        sides.clear();
        for (int k = 0; k < pieces.size(); ++k) {
            if (k + 1 < pieces.size() && pairKey(pieces.at(k)) == pairKey(pieces.at(k + 1))) {
                ++k;
                continue;
            }
            sides.append(pieces.at(k));
        }
        pieces.clear();
        std::sort(sides.begin(), sides.end(), [](const Edge &l, const Edge &r) { return l.from.id < r.from.id; });
        used.fill(false, sides.size());
        auto nextFrom = [&](quint64 id) {
            auto it = std::lower_bound(sides.cbegin(), sides.cend(), id,
                                       [](const Edge &e, quint64 v) { return e.from.id < v; });
            for (int k = int(it - sides.cbegin()); k < sides.size() && sides.at(k).from.id == id; ++k)
                if (!used.at(k))
                    return k;
            return -1;
        };
        for (int first = 0; first < sides.size(); ++first) {
            if (used.at(first))
                continue;
            loop.clear();
            for (int k = first; k >= 0; k = nextFrom(sides.at(k).to.id)) {
                used[k] = true;
                loop.append(sides.at(k).from);
            }
            polygon.clear();
            for (int k = 0; k < loop.size(); ++k) {
                const Corner &before = loop.at((k + loop.size() - 1) % loop.size());
                const Corner &here = loop.at(k), &after = loop.at((k + 1) % loop.size());
                // A lattice point in the middle of a straight lattice run.
                if (onLattice(before.id) && onLattice(here.id) && onLattice(after.id)
                    && here.id - before.id == after.id - here.id)
                    continue;
                polygon << here.at;
            }
            outline.addPolygon(polygon);
            outline.closeSubpath();
        }
    }

    const UvoPlaneMapping &plane;
    const int columns;
    const int rows;
    Accept accept;
    double x0 = 0.0, y0 = 0.0, dx = 0.0, dy = 0.0;
    qint64 step = 1; // fine lattice steps a grid step
    QVector<bool> gridInside;
    QHash<quint64, bool> fineInside;
    QHash<quint64, QPointF> crossings;
    QVector<Edge> pieces; // the current cell's pieces, side by side
    int loopStart = -1;   // the first side of the piece being added
    QVector<Edge> sides;
    QVector<bool> used;
    QVector<Corner> loop;
    QPolygonF polygon;
    QPainterPath outline;
};

template <typename Accept>
void traceGrid(const UvoPlaneMapping &plane, int columns, int rows, Accept accept, UvoShadeRegion *region)
{
    GridTrace<Accept>(plane, columns, rows, accept).trace(region);
}

} // namespace

bool UvoShading::shadeHalfPlaneGrid(int fn, int sense)
{
    int columns = 0, rows = 0;
    double W = 0.0;
    UvoShadeRegion region{fn, 1, {}, {}};
    if (!gridGeometry(1.0, &columns, &rows, &W)) {
        regions->append(region);
        return true;
    }
    *cellHalfSize = W / (2.0 * columns);
    const UvoFunction5 &f = page.at(fn);
    const bool equation = f.relation == UvoOp::Equals;
    traceGrid(*page.plane, columns, rows, [&](const UvoPoint &p) {
        if (sense == 0)
            return equation || !f.compiled || satisfies(fn, p, true);
        return !equation && f.compiled && !satisfies(fn, p, true);
    }, &region);
    regions->append(region);
    return true;
}

void UvoShading::shadeFeasibleGrid()
{
    regions->clear();
    int columns = 0, rows = 0;
    double W = 0.0;
    UvoShadeRegion region{-1, 1, {}, {}};
    if (gridGeometry(5.0, &columns, &rows, &W)) {
        *cellHalfSize = W / (2.5 * columns);
        traceGrid(*page.plane, columns, rows, [&](const UvoPoint &p) { return pointSatisfiesAll(p); },
                  &region);
    }
    regions->append(region);
}

void UvoShading::drawShading(QPainter *painter, const QVector<UvoShadeRegion> &regions,
                             const UvoPageFunctions &page, const QBrush &feasibleBrush)
{
    if (!painter || !page.plane || regions.isEmpty())
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    for (const UvoShadeRegion &region : regions) {
        QBrush brush = feasibleBrush;
        if (region.fn >= 0 && region.fn < page.count()) {
            const UvoFunction5 &f = page.at(region.fn);
            brush = f.options.brush;
            QColor c = f.options.pen.color();
            c.setAlpha(feasibleBrush.color().alpha());
            brush.setColor(c);
        }
        painter->setBrush(brush);
        if (region.asSquares == 0) {
            const int n = int(region.points.size());
            if (n <= 0 || n >= maximumPolygonVertices)
                continue;
            QPolygonF polygon;
            polygon.reserve(n);
            for (const UvoPoint &p : region.points)
                polygon << page.plane->worldToScreen(p).toPointF();
            painter->drawPolygon(polygon, Qt::OddEvenFill);
        } else if (!region.outline.isEmpty()) {
            painter->drawPath(region.outline);
        }
    }
    painter->restore();
}
