// Tracing of implicit relations: the view is cut into 150 by 150 cells, a
// sign change of (left side - right side) on a cell edge is a crossing of
// the curve, placed by a bracketed secant search, and the curve is followed
// from cell to neighbouring cell. The difference is evaluated once at every
// grid node before the walk, and each edge's crossing is found once and
// shared by the two cells beside it. Where the curve turns within a cell,
// points of the curve are put between the crossings until the chord between
// two points stays within a fraction of a pixel of it.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// How far (in pixels) the middle of a chord may stray from the curve before
// a point of the curve is put between its ends, and how many times a chord
// is halved at most.
constexpr double chordTolerance = 0.2;
constexpr int chordDepth = 5;
// A difference of 1000 or more across an edge is a pole, not a crossing.
constexpr double poleJump = 1000.0;

} // namespace

// Scratch state of one scan.
struct UvoImplicitGrid
{
    static constexpr int cells = UvoFunction5::implicitCells;
    static constexpr int nodes = cells + 1;

    double cornerDifference[4] = {0, 0, 0, 0}; // (x0,y0), (x0,y1), (x1,y0), (x1,y1)
    bool cornerSign[4] = {false, false, false, false};
    double cellWidth = 0.0;
    double cellHeight = 0.0;
    double xLow = 0.0, yLow = 0.0, xHigh = 0.0, yHigh = 0.0;
    // World units in one pixel along x and y.
    double pixelWidth = 0.0;
    double pixelHeight = 0.0;
    UvoPoint entryPoint{UvoNoValue, UvoNoValue};
    UvoPoint exitPoint{UvoNoValue, UvoNoValue};
    int entrySide = 0; // 1 bottom, 2 top, 3 left, 4 right
    int exitSide = 0;
    int column = 0;
    int row = 0;
    // The tables are kept from scan to scan: an entry counts for the scan
    // whose number it holds, so that nothing is cleared between scans.
    unsigned scan = 0;
    std::vector<unsigned> visited = std::vector<unsigned>(size_t(cells * cells), 0);
    // The difference at every grid node, row by row.
    std::vector<double> nodeDifference = std::vector<double>(size_t(nodes * nodes), 0.0);
    // Whether each node's difference is 0 or more.
    std::vector<char> nodeSign = std::vector<char>(size_t(nodes * nodes), 0);
    // The crossing found on each edge, once looked for: along x on the
    // horizontal edge from node (c, r), along y on the vertical one.
    std::vector<double> horizontalCrossing = std::vector<double>(size_t(nodes * nodes), 0.0);
    std::vector<double> verticalCrossing = std::vector<double>(size_t(nodes * nodes), 0.0);
    std::vector<unsigned> horizontalKnown = std::vector<unsigned>(size_t(nodes * nodes), 0);
    std::vector<unsigned> verticalKnown = std::vector<unsigned>(size_t(nodes * nodes), 0);

    void reset()
    {
        if (++scan == 0) {
            // After four thousand million scans the numbers start again.
            std::fill(visited.begin(), visited.end(), 0);
            std::fill(horizontalKnown.begin(), horizontalKnown.end(), 0);
            std::fill(verticalKnown.begin(), verticalKnown.end(), 0);
            scan = 1;
        }
        entryPoint = exitPoint = UvoPoint(UvoNoValue, UvoNoValue);
        entrySide = exitSide = column = row = 0;
    }
    bool isVisited(int c, int r) const { return visited[size_t(r * cells + c)] == scan; }
    void setVisited(int c, int r, bool v) { visited[size_t(r * cells + c)] = v ? scan : 0; }
    double node(int c, int r) const { return nodeDifference[size_t(r * nodes + c)]; }
    double x(int c) const { return xLow + c * cellWidth; }
    double y(int r) const { return yLow + r * cellHeight; }

    // A crossing on an edge between nodes of these differences.
    static bool crosses(double a, double b) { return (a >= 0.0) != (b >= 0.0) && std::fabs(a - b) < poleJump; }
    // The cell (c, r) holds a crossing on one of its edges: its corners
    // differ in sign (the cheap test that passes most cells by), and the
    // change on some edge is no pole's.
    bool hasCrossing(int c, int r) const
    {
        const char *low = nodeSign.data() + size_t(r * nodes + c);
        const char *high = low + nodes;
        if (((low[0] ^ low[1]) | (low[0] ^ high[0]) | (low[0] ^ high[1])) == 0)
            return false;
        const double d00 = node(c, r), d01 = node(c, r + 1), d10 = node(c + 1, r), d11 = node(c + 1, r + 1);
        return crosses(d00, d10) || crosses(d01, d11) || crosses(d00, d01) || crosses(d10, d11);
    }
    // Distance in pixels of a point with difference d from the curve, to
    // first order, with the gradient (gx, gy) in world units.
    double pixelDistance(double d, double gx, double gy) const
    {
        const double sx = gx * pixelWidth, sy = gy * pixelHeight;
        const double g = std::sqrt(sx * sx + sy * sy);
        return g > 0.0 ? std::fabs(d) / g : std::numeric_limits<double>::infinity();
    }
};

namespace {

constexpr UvoPoint noPoint{UvoNoValue, UvoNoValue};

bool isNoPoint(const UvoPoint &p)
{
    return p.x == UvoNoValue && p.y == UvoNoValue;
}

int oppositeSide(int side)
{
    switch (side) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    default: return -1;
    }
}

// Moves the grid's cell through a side; false for no side.
bool moveThrough(UvoImplicitGrid &g, int side)
{
    switch (side) {
    case 1: --g.row; return true;
    case 2: ++g.row; return true;
    case 3: --g.column; return true;
    case 4: ++g.column; return true;
    default: return false;
    }
}

} // namespace

double UvoFunction5::relationDifference(double x, double y)
{
    const UvoExecArray *kept = currentCode;
    currentCode = &rightSide;
    const double right = evaluate(x, y).y;
    currentCode = &leftSide;
    const double left = evaluate(x, y).y;
    currentCode = kept;
    return left - right;
}

void UvoFunction5::sampleImplicit(double xLow, double xHigh, double yLow, double yHigh)
{
    newSampleBuffer();
    // A restriction on y keeps the curve between its bounds: only those
    // rows are scanned, so that the curve runs to the bounds.
    if (restrictionUse == RestrictionUse::Values && valueRestriction.variable == UvoOp::Y) {
        yLow = std::max(yLow, valueRestriction.start);
        yHigh = std::min(yHigh, valueRestriction.end);
    }
    if (!(xHigh > xLow) || !(yHigh > yLow) || !std::isfinite(xHigh - xLow)
        || !std::isfinite(yHigh - yLow))
        return;
    // One scratch grid serves every scan (tracing runs on one thread and
    // never nests): its tables are cleared, not allocated, each time.
    static thread_local UvoImplicitGrid scratch;
    UvoImplicitGrid &g = scratch;
    g.reset();
    implicitGrid = &g;
    const int n = implicitCells;
    const int nodes = UvoImplicitGrid::nodes;
    g.xLow = xLow;
    g.xHigh = xHigh;
    g.yLow = yLow;
    g.yHigh = yHigh;
    g.cellWidth = (xHigh - xLow) / n;
    g.cellHeight = (yHigh - yLow) / n;
    // The size of a pixel; without a plane a cell is taken as eight pixels.
    g.pixelWidth = g.cellWidth / 8.0;
    g.pixelHeight = g.cellHeight / 8.0;
    if (plane) {
        const UvoPoint low = plane->worldToScreen(UvoPoint(xLow, yLow));
        const UvoPoint high = plane->worldToScreen(UvoPoint(xHigh, yHigh));
        const double across = std::fabs(high.x - low.x), up = std::fabs(high.y - low.y);
        if (across >= 1.0 && std::isfinite(across))
            g.pixelWidth = (xHigh - xLow) / across;
        if (up >= 1.0 && std::isfinite(up))
            g.pixelHeight = (yHigh - yLow) / up;
    }

    // Every node once, row by row.
    for (int r = 0; r < nodes; ++r) {
        const double y = g.y(r);
        double *row = g.nodeDifference.data() + size_t(r) * nodes;
        char *sign = g.nodeSign.data() + size_t(r) * nodes;
        for (int c = 0; c < nodes; ++c) {
            row[c] = relationDifference(g.x(c), y);
            sign[c] = row[c] >= 0.0 ? 1 : 0;
        }
    }

    auto trace = [&](int column, int row, int entrySide, bool otherWay) {
        if (g.isVisited(column, row))
            return;
        // A cell without a crossing has nothing to trace: it is passed by.
        if (!g.hasCrossing(column, row)) {
            g.setVisited(column, row, true);
            return;
        }
        g.column = column;
        g.row = row;
        traceImplicitCell(g.x(column), g.y(row), entrySide, otherWay);
    };
    // The border rows and columns first, so that curves leaving the view
    // are followed from where they enter it.
    for (int i = 0; i < n; ++i)
        trace(i, 0, 1, false);
    for (int i = 0; i < n; ++i)
        trace(i, n - 1, 2, false);
    for (int k = 0; k < n; ++k)
        trace(0, k, 3, false);
    for (int k = 0; k < n; ++k)
        trace(n - 1, k, 4, false);
    // Then curves that lie inside, each followed both ways from its first
    // cell.
    for (int m = 1; m < n - 1; ++m) {
        for (int i = 1; i < n - 1; ++i) {
            const int before = currentSamples->samples.size();
            trace(i, m, 0, false);
            if (currentSamples->samples.size() > before) {
                g.setVisited(i, m, false);
                trace(i, m, 0, true);
            }
        }
    }
    implicitGrid = nullptr;
}

void UvoFunction5::traceImplicitCell(double x, double y, int entrySide, bool otherWay)
{
    UvoImplicitGrid &g = *implicitGrid;
    UvoSampleBuffer &b = *currentSamples;
    const int n = implicitCells;
    auto add = [&](const UvoPoint &p, bool broken) {
        UvoCurveSample s;
        s.point = p;
        s.visible = true;
        s.broken = broken;
        b.samples.append(s);
    };
    // The last point added, and the points of the curve between it and the
    // next crossing of the current cell.
    UvoPoint last = noPoint;
    auto addFollowing = [&](const UvoPoint &p) {
        if (!isNoPoint(last))
            addChordPoints(last, p, 0);
        add(p, false);
        last = p;
    };
    cellCornerValues(x, x + g.cellWidth, y, y + g.cellHeight);
    if (!cellEdgeCrossings(x, x + g.cellWidth, y, y + g.cellHeight, entrySide))
        return;
    // A cell left at once through its right edge has no entry point of its
    // own: the trace then starts at the exit point. Followed the other way
    // (the walk leaves through the entry side), the branch starts at the
    // exit point so that it runs on through the entry point.
    UvoPoint first = g.entryPoint;
    if (otherWay && !isNoPoint(g.entryPoint) && !isNoPoint(g.exitPoint)) {
        first = g.exitPoint;
        add(first, true);
        last = first;
        addFollowing(g.entryPoint);
    } else if (!isNoPoint(first)) {
        add(first, true);
        last = first;
        if (!isNoPoint(g.exitPoint))
            addFollowing(g.exitPoint);
    } else if (!isNoPoint(g.exitPoint)) {
        first = g.exitPoint;
        add(first, true);
        last = first;
    } else {
        return;
    }
    int leave = otherWay ? g.entrySide : g.exitSide;
    int entry = oppositeSide(leave);
    if (!moveThrough(g, leave))
        return;
    // The walk covers every row and column, the last ones included, so that
    // a branch runs on to the edge of the view.
    while (g.column >= 0 && g.column < n && g.row >= 0 && g.row < n
           && !g.isVisited(g.column, g.row)) {
        const double x0 = g.x(g.column);
        const double y0 = g.y(g.row);
        cellCornerValues(x0, x0 + g.cellWidth, y0, y0 + g.cellHeight);
        // A cell without a crossing (a pole on the shared edge) ends the walk.
        if (!cellEdgeCrossings(x0, x0 + g.cellWidth, y0, y0 + g.cellHeight, entry)
            || isNoPoint(g.exitPoint))
            break;
        addFollowing(g.exitPoint);
        leave = g.exitSide;
        entry = oppositeSide(leave);
        if (!moveThrough(g, leave))
            break;
    }
    // A walk that came round to its first point closes the curve there.
    if (!isNoPoint(g.exitPoint) && pointsNearlyEqual(g.exitPoint, first) && pointsNearlyEqual(last, first))
        add(g.exitPoint, false);
}

void UvoFunction5::cellCornerValues(double, double, double, double)
{
    UvoImplicitGrid &g = *implicitGrid;
    if (g.isVisited(g.column, g.row))
        return;
    const int c = g.column, r = g.row;
    g.cornerDifference[0] = g.node(c, r);
    g.cornerDifference[1] = g.node(c, r + 1);
    g.cornerDifference[2] = g.node(c + 1, r);
    g.cornerDifference[3] = g.node(c + 1, r + 1);
    for (int i = 0; i < 4; ++i)
        g.cornerSign[i] = g.cornerDifference[i] >= 0.0;
}

bool UvoFunction5::cellEdgeCrossings(double x0, double x1, double y0, double y1, int entrySide)
{
    UvoImplicitGrid &g = *implicitGrid;
    if (g.isVisited(g.column, g.row))
        return false;
    const double *d = g.cornerDifference;
    const int c = g.column, r = g.row;
    const int nodes = UvoImplicitGrid::nodes;
    // Each cell finds its own crossings; an edge's crossing is placed once
    // and read again by the cell on its other side.
    g.entryPoint = noPoint;
    g.exitPoint = noPoint;
    g.entrySide = 0;
    g.exitSide = 0;
    bool found = false;
    UvoPoint fallback = noPoint;
    int fallbackSide = 0;
    auto crosses = [&](int a, int b) { return UvoImplicitGrid::crosses(d[a], d[b]); };
    auto alongX = [&](int cc, int rr, double across) {
        const size_t i = size_t(rr * nodes + cc);
        double &known = g.horizontalCrossing[i];
        if (g.horizontalKnown[i] != g.scan) {
            g.horizontalKnown[i] = g.scan;
            known = bisectCellEdge(x0, g.node(cc, rr), x1, g.node(cc + 1, rr), across, true);
        }
        return known;
    };
    auto alongY = [&](int cc, int rr, double across) {
        const size_t i = size_t(rr * nodes + cc);
        double &known = g.verticalCrossing[i];
        if (g.verticalKnown[i] != g.scan) {
            g.verticalKnown[i] = g.scan;
            known = bisectCellEdge(y0, g.node(cc, rr), y1, g.node(cc, rr + 1), across, false);
        }
        return known;
    };
    auto choose = [&](const UvoPoint &p, int side) {
        if ((entrySide == side || entrySide == 0) && !found) {
            g.entryPoint = p;
            g.entrySide = side;
            found = true;
        } else if (entrySide == side || found) {
            g.exitPoint = p;
            g.exitSide = side;
        } else {
            fallback = p;
            fallbackSide = side;
        }
    };
    if (crosses(0, 2))
        choose(UvoPoint(alongX(c, r, y0), y0), 1);
    if (crosses(1, 3))
        choose(UvoPoint(alongX(c, r + 1, y1), y1), 2);
    if (crosses(0, 1))
        choose(UvoPoint(x0, alongY(c, r, x0)), 3);
    if (crosses(2, 3)) {
        const UvoPoint p(x1, alongY(c + 1, r, x1));
        if ((entrySide == 4 || entrySide == 0) && !found) {
            g.entryPoint = p;
            g.entrySide = 4;
            found = true;
        } else if (found) {
            g.exitPoint = p;
            g.exitSide = 4;
        } else {
            g.exitPoint = p;
            g.exitSide = 4;
            g.setVisited(g.column, g.row, true);
            return true;
        }
    }
    if (fallbackSide != 0) {
        g.exitPoint = fallback;
        g.exitSide = fallbackSide;
        found = true;
    }
    g.setVisited(g.column, g.row, true);
    return found;
}

double UvoFunction5::bisectCellEdge(double a, double da, double b, double db, double across,
                                    bool alongX)
{
    // Secant steps that keep the crossing bracketed (the Illinois rule
    // halves the value kept at an end that stays twice running); a step
    // that lands beside the bracket, or a value that is no number or a
    // pole's, halves the bracket instead. The search ends once the value
    // left, over the edge's mean slope, is a few thousandths of a pixel
    // (or the bracket a ten-thousandth of the edge).
    auto at = [&](double m) { return alongX ? relationDifference(m, across) : relationDifference(across, m); };
    const double tolerance = std::fabs(b - a) * 1e-4;
    const double pixel = implicitGrid ? (alongX ? implicitGrid->pixelWidth : implicitGrid->pixelHeight) : 0.0;
    const double slope = std::fabs((db - da) / (b - a));
    const double closeValue = slope * pixel * 0.002;
    double m = (a + b) * 0.5;
    int kept = 0; // +1 when a stayed last time, -1 when b did
    bool halve = !(std::fabs(da) < poleJump && std::fabs(db) < poleJump);
    for (int i = 0; i < 24; ++i) {
        double next = (a + b) * 0.5;
        if (!halve && db != da) {
            next = a - da * (b - a) / (db - da);
            if (!(next > std::min(a, b) && next < std::max(a, b)))
                next = (a + b) * 0.5;
        }
        const double step = std::fabs(next - m);
        m = next;
        const double dm = at(m);
        if (std::fabs(dm) <= closeValue)
            break;
        halve = !(std::fabs(dm) < poleJump) || !std::isfinite(dm);
        if ((dm >= 0.0) == (da >= 0.0)) {
            a = m;
            da = dm;
            if (kept == -1)
                db *= 0.5;
            kept = -1;
        } else {
            b = m;
            db = dm;
            if (kept == 1)
                da *= 0.5;
            kept = 1;
        }
        if (std::fabs(b - a) < tolerance || (i > 0 && step < tolerance))
            break;
    }
    return m;
}

void UvoFunction5::addChordPoints(const UvoPoint &from, const UvoPoint &to, int depth)
{
    UvoImplicitGrid &g = *implicitGrid;
    if (depth >= chordDepth)
        return;
    const UvoPoint middle = (from + to) * 0.5;
    const double d = relationDifference(middle.x, middle.y);
    if (!std::isfinite(d) || !(std::fabs(d) < poleJump))
        return;
    // A first estimate of the distance from the gradient of the cell's
    // corner values, read as a bilinear surface: most chords end here.
    const double *c = g.cornerDifference;
    const double u = std::clamp((middle.x - g.x(g.column)) / g.cellWidth, 0.0, 1.0);
    const double v = std::clamp((middle.y - g.y(g.row)) / g.cellHeight, 0.0, 1.0);
    const double gx = ((1 - v) * (c[2] - c[0]) + v * (c[3] - c[1])) / g.cellWidth;
    const double gy = ((1 - u) * (c[1] - c[0]) + u * (c[3] - c[2])) / g.cellHeight;
    if (g.pixelDistance(d, gx, gy) < chordTolerance * 0.5)
        return;
    // Newton steps from the middle across the curve, with the gradient at
    // each point.
    UvoPoint p = middle;
    double dp = d;
    const double hx = g.pixelWidth * 1e-3, hy = g.pixelHeight * 1e-3;
    bool landed = false;
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < 4; ++i) {
        sx = (relationDifference(p.x + hx, p.y) - dp) / hx;
        sy = (relationDifference(p.x, p.y + hy) - dp) / hy;
        const double s2 = sx * sx + sy * sy;
        if (!(s2 > 0.0) || !std::isfinite(s2))
            return;
        if (i == 0 && g.pixelDistance(dp, sx, sy) < chordTolerance)
            return;
        const UvoPoint step(-dp * sx / s2, -dp * sy / s2);
        p = p + step;
        // A step that leaves the neighbourhood of the chord has found
        // another part of the curve.
        if (std::fabs(p.x - middle.x) > g.cellWidth || std::fabs(p.y - middle.y) > g.cellHeight)
            return;
        dp = relationDifference(p.x, p.y);
        if (!std::isfinite(dp) || !(std::fabs(dp) < poleJump))
            return;
        if (std::hypot(step.x / g.pixelWidth, step.y / g.pixelHeight) < 0.01) {
            landed = true;
            break;
        }
    }
    if (!landed && !(g.pixelDistance(dp, sx, sy) < 0.05))
        return;
    addChordPoints(from, p, depth + 1);
    UvoCurveSample s;
    s.point = p;
    s.visible = true;
    currentSamples->samples.append(s);
    addChordPoints(p, to, depth + 1);
}
