// Points of interest under the pointer and the page's small function queries.
#include "document/pagepoints.h"

#include "document/pagefunctions.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"

#include <algorithm>

namespace UvoPagePoints {

UvoPointOfInterest pointOnFunctionAt(const UvoPageFunctions &page, QPoint pagePos)
{
    // List order decides between overlapping curves: the first function hit is returned, even if a
    // later one passes closer to the pointer.
    for (int i = 0; i < page.count(); ++i) {
        UvoFunction5 &f = page.at(i);
        if (!f.options.visible || f.automaticBoundary)
            continue;
        UvoPoint world, screen;
        int section = -1;
        double parameter = 0.0;
        if (!f.hitTest(QPointF(pagePos), &world, &screen, &section, &parameter))
            continue;
        UvoPointOfInterest p;
        p.fn = qint16(i);
        // Here id holds the section that was hit, not an identifier shared between two curves'
        // lists as in the shading walks.
        p.id = qint16(section);
        p.setPosition(world);
        p.sx = screen.x;
        p.sy = screen.y;
        p.parameter = parameter;
        // The flags are read from the function right after its hit test; the first derivative wins
        // if both are set.
        p.type = f.hitFirstDerivative    ? UvoPoiType::PointOnFirstDerivative
                 : f.hitSecondDerivative ? UvoPoiType::PointOnSecondDerivative
                                         : UvoPoiType::PointOnFunction;
        return p;
    }
    return UvoPointOfInterest();
}

UvoPointOfInterest pointOfInterestAt(const UvoPageFunctions &page,
                                     const QVector<UvoPointOfInterest> &crossings, QPoint pagePos)
{
    if (!page.plane)
        return UvoPointOfInterest();
    for (const UvoPointOfInterest &q : crossings) {
        // Crossings with the shading's boundary half-planes are not shown.
        if (q.role > 0)
            continue;
        // Crossings are kept in world coordinates and projected on each query, so the test follows
        // the current view.
        const UvoPoint s = page.plane->worldToScreen(q.position());
        const double dx = s.x - pagePos.x();
        const double dy = s.y - pagePos.y();
        // Both sides are squared, so the radius is about 3.16 pixels: an offset of (3, 0) gives 9
        // and hits, while (3, 1) gives 10 and misses.
        if (dx * dx + dy * dy < reach)
            return q;
    }
    return UvoPointOfInterest();
}

bool collectPointsNear(const UvoPageFunctions &page, int x, int y,
                       QVector<UvoPointOfInterest> *near)
{
    near->clear();
    // The limit is checked only between functions; this loop does not cut short what a single
    // function adds.
    for (int i = 0; i < page.count() && near->size() < nearLimit; ++i) {
        const UvoFunction5 &f = page.at(i);
        if (f.options.visible && !f.automaticBoundary)
            f.pointsOfInterestNear(x, y, near, i);
    }
    // Stability matters: points of the same kind stay in the order the functions added them.
    std::stable_sort(near->begin(), near->end(),
                     [](const UvoPointOfInterest &a, const UvoPointOfInterest &b) {
                         return a.type < b.type;
                     });
    return !near->isEmpty();
}

bool functionsUseConstant(const UvoPageFunctions &page, int code)
{
    // Hidden functions count here, so a constant used only by a hidden curve is still reported.
    for (int i = 0; i < page.count(); ++i)
        if (!page.isBoundary(i) && page.at(i).usesConstant(code))
            return true;
    return false;
}

int visibleFunctionCount(const UvoPageFunctions &page)
{
    int n = 0;
    // Visibility alone decides, so a visible line that did not compile is counted too.
    for (int i = 0; i < page.count(); ++i)
        if (page.at(i).options.visible && !page.at(i).automaticBoundary)
            ++n;
    return n;
}

double traceStepOf(const UvoPageFunctions &page, int index)
{
    if (index < 0 || index >= page.count())
        return 0.0;
    const UvoFunction5 &f = page.at(index);
    // A hidden function also gives 0, the same result as a bad index.
    return f.options.visible ? f.traceStep() : 0.0;
}

} // namespace UvoPagePoints
