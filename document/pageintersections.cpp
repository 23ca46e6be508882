// Crossings of pairs of curves: a coarse test over about fifty segments of
// each curve, refined sample segment by sample segment and finished by the
// function model's own crossing search.
#include "document/pageintersections.h"

#include "document/pagefunctions.h"
#include "foundation/undefinedvalues.h"
#include "foundation/uvopoint.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"

#include <algorithm>
#include <cmath>

namespace {

// The indices 0, stride, 2 stride, ... below n, then n - 1 once more.
QVector<int> coarseIndices(int n)
{
    QVector<int> list;
    if (n <= 0)
        return list;
    const int stride = int(std::max(1.0, n / 50.0));
    list.reserve(n / stride + 2);
    for (int i = 0; i < n; i += stride)
        list.append(i);
    list.append(n - 1);
    return list;
}

const QVector<UvoCurveSample> *currentSamplesOf(const UvoFunction5 &f)
{
    return f.currentSamples ? &f.currentSamples->samples : nullptr;
}

bool failed(const UvoCurveSample &s)
{
    return s.point.y == UvoFailedStep;
}

// Where the lines through two sample segments cross; false for parallel
// (or overlapping) segments, which have no single crossing.
bool segmentCrossing(const UvoPoint &p0, const UvoPoint &p1, const UvoPoint &q0,
                     const UvoPoint &q1, UvoPoint *at)
{
    const UvoPoint r = p1 - p0;
    const UvoPoint s = q1 - q0;
    const double d = r.x * s.y - r.y * s.x;
    const double scale = std::max(r.length() * s.length(), 1e-300);
    if (!std::isfinite(d) || std::abs(d) <= 1e-12 * scale)
        return false;
    const double t = ((q0.x - p0.x) * s.y - (q0.y - p0.y) * s.x) / d;
    *at = p0 + r * std::clamp(t, 0.0, 1.0);
    return true;
}

// Within the box of the four end points, widened by its own larger side.
bool nearSegments(const UvoPoint &r, const UvoPoint &p0, const UvoPoint &p1, const UvoPoint &q0,
                  const UvoPoint &q1)
{
    const double left = std::min({p0.x, p1.x, q0.x, q1.x});
    const double right = std::max({p0.x, p1.x, q0.x, q1.x});
    const double bottom = std::min({p0.y, p1.y, q0.y, q1.y});
    const double top = std::max({p0.y, p1.y, q0.y, q1.y});
    const double m = std::max({right - left, top - bottom, 1e-9});
    return r.x >= left - m && r.x <= right + m && r.y >= bottom - m && r.y <= top + m;
}

bool usable(const UvoPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && !isUndefinedValue(p.x)
           && !isUndefinedValue(p.y);
}

} // namespace

UvoIntersectionSearch::UvoIntersectionSearch(const UvoPageFunctions &page,
                                             QVector<UvoPointOfInterest> *crossings)
    : page(page), crossings(crossings)
{
}

void UvoIntersectionSearch::findIntersections()
{
    crossings->clear();
    const int n = page.count();
    for (int i = 0; i < n; ++i)
        page.at(i).markedPoints.clear();

    for (int i = 0; i < n; ++i) {
        UvoFunction5 &fi = page.at(i);
        if (!fi.compiled || !isExplicitCurve(fi.components))
            continue;
        for (int j = i + 1; j < n; ++j) {
            UvoFunction5 &fj = page.at(j);
            if (!fj.compiled || !isExplicitCurve(fj.components))
                continue;
            // Every combination of sections once; section 0 stays current.
            const int si = branchSectionCount(fi);
            const int sj = branchSectionCount(fj);
            for (int a = 0; a < si; ++a) {
                fi.selectSection(a, true);
                for (int b = 0; b < sj; ++b) {
                    fj.selectSection(b, true);
                    intersectPair(i, j);
                }
            }
            fi.selectSection(0, true);
            fj.selectSection(0, true);
        }
    }
}

void UvoIntersectionSearch::intersectPair(int a, int b)
{
    UvoFunction5 &fa = page.at(a);
    UvoFunction5 &fb = page.at(b);
    const QVector<UvoCurveSample> *sa = currentSamplesOf(fa);
    const QVector<UvoCurveSample> *sb = currentSamplesOf(fb);
    if (!sa || !sb || sa->isEmpty() || sb->isEmpty())
        return;
    const QVector<int> ca = coarseIndices(int(sa->size()));
    const QVector<int> cb = coarseIndices(int(sb->size()));
    const bool excluded = page.isEquation(a) || page.isEquation(b);
    const qint16 role = qint16((page.isBoundary(a) ? 1 : 0) + (page.isBoundary(b) ? 1 : 0));
    // The current sections are remembered: the crossing search of the
    // function model selects section 0.
    const int sectionA = fa.currentSection;
    const int sectionB = fb.currentSection;

    for (int u = 0; u + 1 < ca.size(); ++u) {
        const UvoCurveSample &a0 = sa->at(ca[u]);
        const UvoCurveSample &a1 = sa->at(ca[u + 1]);
        if (failed(a0) || failed(a1))
            continue;
        for (int v = 0; v + 1 < cb.size(); ++v) {
            const UvoCurveSample &b0 = sb->at(cb[v]);
            const UvoCurveSample &b1 = sb->at(cb[v + 1]);
            if (failed(b0) || failed(b1))
                continue;
            if (!segmentsIntersect(a0.point, a1.point, b0.point, b1.point))
                continue;
            for (int p = ca[u]; p < ca[u + 1]; ++p) {
                for (int q = cb[v]; q < cb[v + 1]; ++q) {
                    if (crossings->size() >= maximumCrossings)
                        return;
                    const UvoPoint &p0 = sa->at(p).point;
                    const UvoPoint &p1 = sa->at(p + 1).point;
                    if (!segmentsIntersect(p0, p1, sb->at(q).point, sb->at(q + 1).point))
                        continue;
                    const UvoPoint guess = (p0 + p1) * 0.5;
                    fa.selectSection(sectionA, false);
                    fb.selectSection(sectionB, false);
                    UvoPoint r = fa.intersectWith(fb, guess.x, guess.y);
                    fa.selectSection(sectionA, true);
                    fb.selectSection(sectionB, true);
                    sa = currentSamplesOf(fa);
                    sb = currentSamplesOf(fb);
                    // A crossing the model cannot refine, or one it finds
                    // away from these segments (another root, or the first
                    // branch of a function with several), is kept where the
                    // two sample segments cross; curves that run together
                    // there have no crossing to keep.
                    const UvoPoint &q0 = sb->at(q).point;
                    const UvoPoint &q1 = sb->at(q + 1).point;
                    if ((!usable(r) || !nearSegments(r, p0, p1, q0, q1))
                        && !segmentCrossing(p0, p1, q0, q1, &r))
                        continue;
                    const bool known = std::any_of(
                        crossings->cbegin(), crossings->cend(),
                        [&](const UvoPointOfInterest &c) { return pointsNearlyEqual(c.position(), r); });
                    if (known)
                        continue;
                    UvoPointOfInterest c;
                    c.setPosition(r);
                    const UvoPoint screen = page.plane ? page.plane->worldToScreen(r) : r;
                    c.sx = screen.x;
                    c.sy = screen.y;
                    c.type = UvoPoiType::Intersection;
                    c.fn = qint16(a);
                    c.fn2 = qint16(b);
                    c.id = qint16(crossings->size());
                    c.excluded = excluded;
                    c.role = role;
                    crossings->append(c);
                    UvoPointOfInterest ownA = c;
                    ownA.priority = qint16(p);
                    fa.markedPoints.append(ownA);
                    UvoPointOfInterest ownB = c;
                    ownB.fn = qint16(b);
                    ownB.fn2 = qint16(a);
                    ownB.priority = qint16(q);
                    fb.markedPoints.append(ownB);
                }
            }
        }
    }
}
