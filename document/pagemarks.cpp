// Joins between functions whose domains meet.
#include "document/pagemarks.h"

#include "document/pagefunctions.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"

#include <cmath>

namespace UvoPageMarks {

namespace {

bool joinable(const UvoFunction5 &f)
{
    // The shading's boundary half-planes join nothing.
    const int k = f.kind();
    // The range test relies on Explicit to PolarAngle being consecutive kind values, so a kind
    // inserted between them would become joinable too.
    return f.compiled && !f.automaticBoundary && k >= UvoFunctionKind::Explicit
           && k <= UvoFunctionKind::PolarAngle;
}

UvoPoint curveEnd(UvoFunction5 &f, double at, const UvoPlaneMapping &plane)
{
    const UvoPoint p = f.closestPointInSection(at, 0.0, at, 0);
    // Leaves section 0 selected, whichever section was selected before the lookup.
    f.selectSection(0, true);
    return plane.worldToScreen(p);
}

} // namespace

QVector<UvoCurveMark> computeJumpMarks(const UvoPageFunctions &page)
{
    QVector<UvoCurveMark> marks;
    if (!page.plane)
        return marks;
    for (int i = 0; i < page.count(); ++i) {
        UvoFunction5 &fi = page.at(i);
        if (!joinable(fi))
            continue;
        // Runs over every j, not just those after i, because the test has a direction. With
        // domains [-2, 1] and [1, 3], the first joins the second (1 - 1 = 0), but the reverse pair
        // compares 3 with -2 and is skipped.
        for (int j = 0; j < page.count(); ++j) {
            UvoFunction5 &fj = page.at(j);
            if (j == i || !joinable(fj))
                continue;
            // Written as a negated <= so that a NaN difference, such as infinity minus infinity,
            // is skipped too.
            if (!(std::abs(fi.rangeEnd() - fj.rangeStart()) <= 1e-8))
                continue;
            UvoCurveMark m;
            m.kind = UvoCurveMark::Segment;
            // Both ends are stored in screen coordinates, so the marks hold only for the plane
            // mapping they were computed with.
            m.from = curveEnd(fi, fi.rangeEnd(), *page.plane);
            m.to = curveEnd(fj, fj.rangeStart(), *page.plane);
            m.pen = fi.options.pen;
            m.pen.setStyle(Qt::DotLine);
            m.pen.setColor(QColor(128, 128, 128, 255));
            m.size = fi.options.endCircleSize;
            marks.append(m);
        }
    }
    return marks;
}

void drawCurveMarks(QPainter *painter, double scale, bool joinDomainJumps,
                    const QVector<UvoCurveMark> &jumpMarks, const QVector<UvoCurveMark> &curveMarks)
{
    if (!painter)
        return;
    // Joins go first, so the curves' own marks are painted over them.
    if (joinDomainJumps)
        for (const UvoCurveMark &m : jumpMarks)
            m.draw(painter, scale);
    for (const UvoCurveMark &m : curveMarks)
        if (m.kind != UvoCurveMark::Segment || joinDomainJumps)
            m.draw(painter, scale);
}

} // namespace UvoPageMarks
