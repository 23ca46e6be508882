// Tracing of implicit relations: the view is cut into 150 by 150 cells, a
// sign change of (left side - right side) on a cell edge is a crossing of
// the curve, placed by bisection, and the curve is followed from cell to
// neighbouring cell.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"

#include <cmath>
#include <memory>
#include <vector>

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
    UvoPoint entryPoint{UvoNoValue, UvoNoValue};
    UvoPoint exitPoint{UvoNoValue, UvoNoValue};
    int entrySide = 0; // 1 bottom, 2 top, 3 left, 4 right
    int exitSide = 0;
    int column = 0;
    int row = 0;
    std::vector<bool> visited = std::vector<bool>(size_t(cells * cells), false);
    // The difference at every grid node, computed once when first needed:
    // neighbouring cells share their corners.
    std::vector<double> nodeDifference = std::vector<double>(size_t(nodes * nodes), 0.0);
    std::vector<bool> nodeKnown = std::vector<bool>(size_t(nodes * nodes), false);

    bool isVisited(int c, int r) const { return visited[size_t(r * cells + c)]; }
    void setVisited(int c, int r, bool v) { visited[size_t(r * cells + c)] = v; }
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
    if (!(xHigh > xLow) || !(yHigh > yLow) || !std::isfinite(xHigh - xLow)
        || !std::isfinite(yHigh - yLow))
        return;
    auto grid = std::make_unique<UvoImplicitGrid>();
    implicitGrid = grid.get();
    UvoImplicitGrid &g = *grid;
    const int n = implicitCells;
    g.xLow = xLow;
    g.xHigh = xHigh;
    g.yLow = yLow;
    g.yHigh = yHigh;
    g.cellWidth = (xHigh - xLow) / n;
    g.cellHeight = (yHigh - yLow) / n;

    auto trace = [&](int column, int row, int entrySide, bool otherWay) {
        g.column = column;
        g.row = row;
        traceImplicitCell(xLow + column * g.cellWidth, yLow + row * g.cellHeight, entrySide, otherWay);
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
    cellCornerValues(x, x + g.cellWidth, y, y + g.cellHeight);
    if (!cellEdgeCrossings(x, x + g.cellWidth, y, y + g.cellHeight, entrySide))
        return;
    // A cell left at once through its right edge has no entry point of its
    // own: the trace then starts at the exit point.
    UvoPoint first = g.entryPoint;
    if (!isNoPoint(first)) {
        add(first, true);
        if (!isNoPoint(g.exitPoint))
            add(g.exitPoint, false);
    } else if (!isNoPoint(g.exitPoint)) {
        first = g.exitPoint;
        add(first, true);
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
        const double x0 = g.column * g.cellWidth + g.xLow;
        const double y0 = g.row * g.cellHeight + g.yLow;
        cellCornerValues(x0, x0 + g.cellWidth, y0, y0 + g.cellHeight);
        // A cell without a crossing (a pole on the shared edge) ends the walk.
        if (!cellEdgeCrossings(x0, x0 + g.cellWidth, y0, y0 + g.cellHeight, entry)
            || isNoPoint(g.exitPoint))
            break;
        add(g.exitPoint, false);
        leave = g.exitSide;
        entry = oppositeSide(leave);
        if (!moveThrough(g, leave))
            break;
    }
    if (!isNoPoint(g.exitPoint) && pointsNearlyEqual(g.exitPoint, first))
        add(g.exitPoint, false);
}

void UvoFunction5::cellCornerValues(double x0, double x1, double y0, double y1)
{
    UvoImplicitGrid &g = *implicitGrid;
    if (g.isVisited(g.column, g.row))
        return;
    const int nodes = UvoImplicitGrid::nodes;
    auto node = [&](int c, int r, double x, double y) {
        const size_t i = size_t(r * nodes + c);
        if (!g.nodeKnown[i]) {
            g.nodeDifference[i] = relationDifference(x, y);
            g.nodeKnown[i] = true;
        }
        return g.nodeDifference[i];
    };
    const int c = g.column, r = g.row;
    g.cornerDifference[0] = node(c, r, x0, y0);
    g.cornerDifference[1] = node(c, r + 1, x0, y1);
    g.cornerDifference[2] = node(c + 1, r, x1, y0);
    g.cornerDifference[3] = node(c + 1, r + 1, x1, y1);
    for (int i = 0; i < 4; ++i)
        g.cornerSign[i] = g.cornerDifference[i] >= 0.0;
}

bool UvoFunction5::cellEdgeCrossings(double x0, double x1, double y0, double y1, int entrySide)
{
    UvoImplicitGrid &g = *implicitGrid;
    if (g.isVisited(g.column, g.row))
        return false;
    const double *d = g.cornerDifference;
    const bool *s = g.cornerSign;
    // Each cell finds its own crossings.
    g.entryPoint = noPoint;
    g.exitPoint = noPoint;
    g.entrySide = 0;
    g.exitSide = 0;
    bool found = false;
    UvoPoint fallback = noPoint;
    int fallbackSide = 0;
    // A difference of 1000 or more across an edge is a pole, not a crossing.
    auto crosses = [&](int a, int b) { return s[a] != s[b] && std::fabs(d[a] - d[b]) < 1000.0; };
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
        choose(UvoPoint(bisectCellEdge(x0, d[0], x1, y0, true), y0), 1);
    if (crosses(1, 3))
        choose(UvoPoint(bisectCellEdge(x0, d[1], x1, y1, true), y1), 2);
    if (crosses(0, 1))
        choose(UvoPoint(x0, bisectCellEdge(y0, d[0], y1, x0, false)), 3);
    if (crosses(2, 3)) {
        const UvoPoint p(x1, bisectCellEdge(y0, d[2], y1, x1, false));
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

double UvoFunction5::bisectCellEdge(double a, double da, double b, double across, bool alongX)
{
    double m = a;
    for (int i = 0; i < 6; ++i) {
        m = (a + b) * 0.5;
        const double dm = alongX ? relationDifference(m, across) : relationDifference(across, m);
        if ((dm >= 0.0) == (da >= 0.0)) {
            a = m;
            da = dm;
        } else {
            b = m;
        }
    }
    return m;
}
