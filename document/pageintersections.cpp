// Crossings of pairs of curves. The sample segments of each section are
// gathered into runs of eight, each run in a box, and the boxes into pairs
// of boxes up to one around the whole section. Two sections are compared by
// going down both trees where their boxes meet, so that the work follows
// the segments that can meet, not the product of all segments. Each pair of
// segments that meets is refined by Newton steps on the two curves'
// parameters until both curves give the same point on the screen.
#include "document/pageintersections.h"

#include "document/pagefunctions.h"
#include "foundation/undefinedvalues.h"
#include "foundation/uvopoint.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sample segments in one box at the lowest level.
constexpr int runLength = 8;
// Newton steps of the refinement, and how close (in pixels) the two curves'
// points must come for a crossing to be kept.
constexpr int refineSteps = 30;
constexpr double samePoint = 1e-3;
// How close (in pixels) a crossing of two sample segments must lie to both
// curves to be kept when the steps do not settle.
constexpr double onBothCurves = 0.25;
// How far from a mark's distance to the origin a polar point made from the
// mark may lie (its rounding, far below the tenths between the marks).
constexpr double markRounding = 0.01;

struct Box
{
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    void add(const UvoPoint &p)
    {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    void add(const Box &b)
    {
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        bottom = std::min(bottom, b.bottom);
        top = std::max(top, b.top);
    }
    // An empty box meets nothing.
    bool meets(const Box &b) const
    {
        return left <= b.right && b.left <= right && bottom <= b.top && b.bottom <= top;
    }
};

// A point made from a mark of no value: a coordinate that is a mark, or a
// polar point whose radius was one (a mark's distance from the origin in
// any direction).
bool madeFromMark(const UvoPoint &p)
{
    // Such a point has a coordinate of at least 0.7e12 (cos 45 of a mark).
    if (std::max(std::fabs(p.x), std::fabs(p.y)) < 7e11)
        return false;
    if (isUndefinedValue(p.x) || isUndefinedValue(p.y))
        return true;
    const double r = std::hypot(p.x, p.y);
    return r >= UvoNotAvailable - markRounding && r <= UvoNoValue + markRounding;
}

// A curve point to compare: finite and not made from a mark. Large
// ordinary coordinates (1e11, or beyond the marks) are points like any
// other.
bool usable(const UvoPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && !madeFromMark(p);
}

bool finitePoint(const UvoPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The curve's point for a parameter of its current section: x for y = f(x),
// y for x = f(y), the angle of r = f(angle), the radius of angle = f(r).
bool curvePointAt(const UvoFunction5 &f, int kind, double s, UvoPoint *point)
{
    // No crossing where a typed restriction leaves the place out.
    const double v = f.statedValue(s);
    if (!std::isfinite(v) || isUndefinedValue(v))
        return false;
    const double k = 1.0 / f.angleUnitsPerRadian();
    switch (kind) {
    case UvoFunctionKind::XOfY:
        *point = UvoPoint(v, s);
        break;
    case UvoFunctionKind::Polar:
        *point = UvoPoint(v * std::cos(k * s), v * std::sin(k * s));
        break;
    case UvoFunctionKind::PolarAngle:
        *point = UvoPoint(s * std::cos(k * v), s * std::sin(k * v));
        break;
    default:
        *point = UvoPoint(s, v);
        break;
    }
    return usable(*point);
}

// The parameter of a sample: its own x for y = f(x) and y for x = f(y)
// (the clean-up at the view's edges moves those points along the curve),
// the angle or radius it was made from for a polar curve. It grows with
// the sample's index.
double parameterOf(const UvoCurveSample &s, int kind)
{
    switch (kind) {
    case UvoFunctionKind::XOfY:
        return s.point.y;
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        return s.parameter;
    default:
        return s.point.x;
    }
}

// One curve's part in a refinement: its current section, the sample
// segment where the crossing was seen and the parameters around it.
// Pixels in one world unit along x and y near a point of the plane (the
// screen's own mapping, read once, stands for it nearby), and screen points
// in pixels from that point: small numbers however far it lies from the
// world's origin.
struct PixelScale
{
    double x = 1.0, y = 1.0;
    UvoPoint origin{0.0, 0.0};

    PixelScale() = default;
    PixelScale(const UvoPlaneMapping *plane, const UvoPoint &w) : origin(w)
    {
        if (!plane)
            return;
        const double dx = 1e-6 * std::max(1.0, std::fabs(w.x));
        const double dy = 1e-6 * std::max(1.0, std::fabs(w.y));
        const UvoPoint o = plane->worldToScreen(w);
        const double sx = std::fabs(plane->worldToScreen(UvoPoint(w.x + dx, w.y)).x - o.x) / dx;
        const double sy = std::fabs(plane->worldToScreen(UvoPoint(w.x, w.y + dy)).y - o.y) / dy;
        if (sx > 0.0 && std::isfinite(sx))
            x = sx;
        if (sy > 0.0 && std::isfinite(sy))
            y = sy;
    }
    UvoPoint toScreen(const UvoPoint &w) const { return UvoPoint((w.x - origin.x) * x, (w.y - origin.y) * y); }
};

struct CurvePart
{
    const UvoFunction5 &f;
    const PixelScale *scale;
    int kind;
    double low, high; // parameters the crossing may lie between
    double step;      // parameter length of the sample segment

    // The curve's point at s, in pixels from the scale's origin.
    bool screenAt(double s, UvoPoint *screen, UvoPoint *world = nullptr) const
    {
        UvoPoint w;
        if (!curvePointAt(f, kind, s, &w))
            return false;
        if (world)
            *world = w;
        *screen = scale->toScreen(w);
        return finitePoint(*screen);
    }
    // The distance in pixels from a screen point to the curve between the
    // parameters from and to: the nearest of a row of points, then closed
    // in on by shrinking thirds (so that a step or a corner is measured as
    // well as a smooth piece).
    double distanceTo(const UvoPoint &screen, double from, double to) const
    {
        auto at = [&](double s) {
            UvoPoint p;
            return screenAt(s, &p) ? (p - screen).length() : std::numeric_limits<double>::infinity();
        };
        constexpr int row = 8;
        const double h = (to - from) / row;
        double best = std::numeric_limits<double>::infinity(), bestS = from;
        for (int k = 0; k <= row; ++k) {
            const double d = at(from + k * h);
            if (d < best) {
                best = d;
                bestS = from + k * h;
            }
        }
        // Far from every point of the row (beside a pole): far from the curve.
        if (!(best < 8.0))
            return best;
        double lo = bestS - h, hi = bestS + h;
        for (int i = 0; i < 40 && hi - lo > 0.0; ++i) {
            const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
            const double d1 = at(m1), d2 = at(m2);
            best = std::min({best, d1, d2});
            if (d1 < d2)
                hi = m2;
            else
                lo = m1;
        }
        return best;
    }
    // The screen velocity of the curve at s.
    bool velocityAt(double s, UvoPoint *v) const
    {
        const double h = std::fabs(step) * 1e-4;
        UvoPoint before, after;
        if (h == 0.0 || !screenAt(s - h, &before) || !screenAt(s + h, &after))
            return false;
        *v = (after - before) * (1.0 / (2.0 * h));
        return true;
    }
};

// Newton steps on (s, t) for a(s) = b(t) on the screen, from the start
// given. True, with the world point of a, when both curves come within
// samePoint pixels of each other with s and t in their ranges and the
// curves do not run together there.
enum class Refined { Found, Lost, Together };

Refined refineCrossing(const CurvePart &a, const CurvePart &b, double *sInOut, double *tInOut, UvoPoint *at)
{
    double s = *sInOut, t = *tInOut;
    auto accept = [&](const UvoPoint &world) {
        if (s < a.low || s > a.high || t < b.low || t > b.high)
            return Refined::Lost;
        *at = world;
        *sInOut = s;
        *tInOut = t;
        return Refined::Found;
    };
    for (int i = 0; i <= refineSteps; ++i) {
        UvoPoint pa, pb, world;
        if (!a.screenAt(s, &pa, &world) || !b.screenAt(t, &pb))
            return Refined::Lost;
        const UvoPoint r = pa - pb;
        const double distance = r.length();
        UvoPoint va, vb;
        if (!a.velocityAt(s, &va) || !b.velocityAt(t, &vb))
            return Refined::Lost;
        const double det = vb.x * va.y - va.x * vb.y;
        const double scale = va.length() * vb.length();
        // Curves that run together (or touch) have no single crossing.
        if (!(std::fabs(det) > 1e-9 * scale))
            return Refined::Together;
        if (distance < 1e-9)
            return accept(world);
        if (i == refineSteps)
            return distance < samePoint ? accept(world) : Refined::Lost;
        const double ds = (r.x * vb.y - vb.x * r.y) / det;
        const double dt = (r.x * va.y - va.x * r.y) / det;
        if (!std::isfinite(ds) || !std::isfinite(dt))
            return Refined::Lost;
        // Steps that no longer move the points: as close as they come.
        if (std::fabs(ds) <= 1e-15 * std::max(1.0, std::fabs(s))
            && std::fabs(dt) <= 1e-15 * std::max(1.0, std::fabs(t)))
            return distance < samePoint ? accept(world) : Refined::Lost;
        s += ds;
        t += dt;
        // Far outside the sampled ranges the steps have lost the crossing.
        const double spanA = a.high - a.low, spanB = b.high - b.low;
        if (s < a.low - spanA || s > a.high + spanA || t < b.low - spanB || t > b.high + spanB)
            return Refined::Lost;
    }
    return Refined::Lost;
}

// The two segments share a point (touching ends and overlaps included).
bool segmentsMeet(const UvoPoint &p0, const UvoPoint &p1, const UvoPoint &q0, const UvoPoint &q1)
{
    if (std::max(p0.x, p1.x) < std::min(q0.x, q1.x) || std::max(q0.x, q1.x) < std::min(p0.x, p1.x)
        || std::max(p0.y, p1.y) < std::min(q0.y, q1.y) || std::max(q0.y, q1.y) < std::min(p0.y, p1.y))
        return false;
    auto side = [](const UvoPoint &a, const UvoPoint &b, const UvoPoint &c) {
        const double d = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return (d > 0.0) - (d < 0.0);
    };
    const int a = side(p0, p1, q0), b = side(p0, p1, q1);
    if (a != 0 && a == b)
        return false;
    const int c = side(q0, q1, p0), d = side(q0, q1, p1);
    return !(c != 0 && c == d);
}

// Where along two crossing segments their lines meet (0 to 1 on each);
// false for segments that lie along one line (curves that run together
// there have no crossing to refine).
bool crossingFractions(const UvoPoint &p0, const UvoPoint &p1, const UvoPoint &q0, const UvoPoint &q1,
                       double *u, double *v)
{
    const UvoPoint r = p1 - p0;
    const UvoPoint s = q1 - q0;
    const double d = r.x * s.y - r.y * s.x;
    *u = *v = 0.5;
    if (!std::isfinite(d))
        return true;
    if (std::fabs(d) <= 1e-12 * r.length() * s.length()) {
        // Parallel: along one line when q0 lies on the line of p.
        const double off = r.x * (q0.y - p0.y) - r.y * (q0.x - p0.x);
        return !(std::fabs(off) <= 1e-12 * r.length() * std::max((q0 - p0).length(), 1e-300));
    }
    *u = std::clamp(((q0.x - p0.x) * s.y - (q0.y - p0.y) * s.x) / d, 0.0, 1.0);
    *v = std::clamp(((q0.x - p0.x) * r.y - (q0.y - p0.y) * r.x) / d, 0.0, 1.0);
    return true;
}

} // namespace

struct UvoIntersectionSearch::SectionBoxes
{
    // Per sample: it has a point to compare.
    std::vector<char> good;
    // levels[0] the boxes of runs of runLength segments; each next level
    // the boxes of pairs of the one below; the last level one box.
    std::vector<std::vector<Box>> levels;

    void build(const QVector<UvoCurveSample> &samples)
    {
        const int n = int(samples.size());
        good.assign(size_t(std::max(n, 0)), 0);
        for (int i = 0; i < n; ++i)
            good[size_t(i)] = usable(samples[i].point) && samples[i].point.y != UvoFailedStep;
        levels.clear();
        const int segments = n - 1;
        if (segments <= 0)
            return;
        std::vector<Box> leaves(size_t((segments + runLength - 1) / runLength));
        for (int p = 0; p < segments; ++p) {
            if (!segmentUsable(p))
                continue;
            Box &box = leaves[size_t(p / runLength)];
            box.add(samples[p].point);
            box.add(samples[p + 1].point);
        }
        levels.push_back(std::move(leaves));
        while (levels.back().size() > 1) {
            const std::vector<Box> &below = levels.back();
            std::vector<Box> above((below.size() + 1) / 2);
            for (size_t i = 0; i < below.size(); ++i)
                above[i / 2].add(below[i]);
            levels.push_back(std::move(above));
        }
    }
    bool segmentUsable(int p) const { return good[size_t(p)] && good[size_t(p + 1)]; }
    int top() const { return int(levels.size()) - 1; }
    const Box &box(int level, int index) const { return levels[size_t(level)][size_t(index)]; }
    int count(int level) const { return int(levels[size_t(level)].size()); }
};

UvoIntersectionSearch::UvoIntersectionSearch(const UvoPageFunctions &page,
                                             QVector<UvoPointOfInterest> *crossings)
    : page(page), crossings(crossings)
{
}

UvoIntersectionSearch::~UvoIntersectionSearch() = default;

const UvoIntersectionSearch::SectionBoxes &UvoIntersectionSearch::boxesOf(int function)
{
    UvoFunction5 &f = page.at(function);
    if (boxes.size() < size_t(page.count()))
        boxes.resize(size_t(page.count()));
    std::vector<std::unique_ptr<SectionBoxes>> &own = boxes[size_t(function)];
    const int section = std::max(f.currentSection, 0);
    if (own.size() <= size_t(section))
        own.resize(size_t(section) + 1);
    std::unique_ptr<SectionBoxes> &b = own[size_t(section)];
    if (!b) {
        b = std::make_unique<SectionBoxes>();
        if (f.currentSamples)
            b->build(f.currentSamples->samples);
    }
    return *b;
}

void UvoIntersectionSearch::findIntersections()
{
    crossings->clear();
    boxes.clear();
    const int n = page.count();
    for (int i = 0; i < n; ++i)
        page.at(i).markedPoints.clear();

    // A page with its fill of crossings takes no more: the search ends.
    for (int i = 0; i < n && crossings->size() < maximumCrossings; ++i) {
        UvoFunction5 &fi = page.at(i);
        if (!fi.compiled || !isExplicitCurve(fi.components))
            continue;
        for (int j = i + 1; j < n && crossings->size() < maximumCrossings; ++j) {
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
    boxes.clear();
}

void UvoIntersectionSearch::intersectPair(int a, int b)
{
    UvoFunction5 &fa = page.at(a);
    UvoFunction5 &fb = page.at(b);
    if (!fa.currentSamples || !fb.currentSamples || !fa.currentCode || !fb.currentCode)
        return;
    const QVector<UvoCurveSample> &sa = fa.currentSamples->samples;
    const QVector<UvoCurveSample> &sb = fb.currentSamples->samples;
    if (sa.size() < 2 || sb.size() < 2)
        return;
    const SectionBoxes &ba = boxesOf(a);
    const SectionBoxes &bb = boxesOf(b);
    if (ba.levels.empty() || bb.levels.empty() || !ba.box(ba.top(), 0).meets(bb.box(bb.top(), 0)))
        return;

    // The pairs of sample segments that meet, found by going down both
    // box trees where their boxes meet.
    struct Meeting
    {
        int p, q;
    };
    std::vector<Meeting> meetings;
    auto compareRuns = [&](int runA, int runB) {
        const int pEnd = std::min(int(sa.size()) - 1, (runA + 1) * runLength);
        const int qEnd = std::min(int(sb.size()) - 1, (runB + 1) * runLength);
        for (int p = runA * runLength; p < pEnd; ++p) {
            if (!ba.segmentUsable(p))
                continue;
            Box segment;
            segment.add(sa[p].point);
            segment.add(sa[p + 1].point);
            if (!segment.meets(bb.box(0, runB)))
                continue;
            for (int q = runB * runLength; q < qEnd; ++q) {
                if (!bb.segmentUsable(q))
                    continue;
                if (segmentsMeet(sa[p].point, sa[p + 1].point, sb[q].point, sb[q + 1].point))
                    meetings.push_back({p, q});
            }
        }
    };
    auto descend = [&](auto &&self, int levelA, int indexA, int levelB, int indexB) -> void {
        if (!ba.box(levelA, indexA).meets(bb.box(levelB, indexB)))
            return;
        if (levelA == 0 && levelB == 0) {
            compareRuns(indexA, indexB);
        } else if (levelA >= levelB) {
            for (int child = 2 * indexA; child <= 2 * indexA + 1 && child < ba.count(levelA - 1); ++child)
                self(self, levelA - 1, child, levelB, indexB);
        } else {
            for (int child = 2 * indexB; child <= 2 * indexB + 1 && child < bb.count(levelB - 1); ++child)
                self(self, levelA, indexA, levelB - 1, child);
        }
    };
    descend(descend, ba.top(), 0, bb.top(), 0);
    if (meetings.empty())
        return;
    // In the order of the samples of a, then of b.
    std::sort(meetings.begin(), meetings.end(),
              [](const Meeting &x, const Meeting &y) { return x.p != y.p ? x.p < y.p : x.q < y.q; });

    const bool excluded = page.isEquation(a) || page.isEquation(b);
    const qint16 role = qint16((page.isBoundary(a) ? 1 : 0) + (page.isBoundary(b) ? 1 : 0));
    const int kindA = fa.kind();
    const int kindB = fb.kind();
    // The crossing may lie on the segment or on either neighbour.
    // A crossing may lie anywhere in the section's sampled range; one found
    // away from the segments it was looked for from is kept with the index
    // of the segment it lies on.
    PixelScale scale;
    auto part = [&](const UvoFunction5 &f, int kind, const QVector<UvoCurveSample> &s, int p) {
        const double first = parameterOf(s.first(), kind);
        const double last = parameterOf(s.last(), kind);
        return CurvePart{f, &scale, kind, std::min(first, last), std::max(first, last),
                         parameterOf(s[p + 1], kind) - parameterOf(s[p], kind)};
    };
    auto segmentOf = [](const QVector<UvoCurveSample> &s, int kind, double parameter, int found) {
        const int n = int(s.size());
        if (parameter >= parameterOf(s[found], kind) && parameter <= parameterOf(s[found + 1], kind))
            return found;
        int lo = 0, hi = n - 1;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            if (parameterOf(s[mid], kind) <= parameter)
                lo = mid;
            else
                hi = mid;
        }
        return lo;
    };
    const double closeOnScreen = 0.01;

    for (const Meeting &m : meetings) {
        if (crossings->size() >= maximumCrossings)
            return;
        const int p = m.p, q = m.q;
        const CurvePart curveA = part(fa, kindA, sa, p);
        const CurvePart curveB = part(fb, kindB, sb, q);
        if (curveA.step == 0.0 || curveB.step == 0.0)
            continue;
        double u = 0.5, v = 0.5;
        if (!crossingFractions(sa[p].point, sa[p + 1].point, sb[q].point, sb[q + 1].point, &u, &v))
            continue;
        const UvoPoint w = sa[p].point + (sa[p + 1].point - sa[p].point) * u;
        scale = PixelScale(page.plane, w);
        const double startS = parameterOf(sa[p], kindA) + u * curveA.step;
        const double startT = parameterOf(sb[q], kindB) + v * curveB.step;
        UvoPoint r;
        double s = startS, t = startT;
        int pAt = p, qAt = q;
        const Refined refined = refineCrossing(curveA, curveB, &s, &t, &r);
        if (refined == Refined::Together)
            continue;
        if (refined == Refined::Found) {
            pAt = segmentOf(sa, kindA, s, p);
            qAt = segmentOf(sb, kindB, t, q);
        } else {
            // Where the steps cannot settle (at the open end of a step, or
            // where the curves touch), the crossing of the two segments is
            // kept when it lies on both curves.
            const UvoPoint screen = scale.toScreen(w);
            const double sLow = parameterOf(sa[p], kindA), sHigh = parameterOf(sa[p + 1], kindA);
            const double tLow = parameterOf(sb[q], kindB), tHigh = parameterOf(sb[q + 1], kindB);
            if (!finitePoint(screen) || !(curveA.distanceTo(screen, sLow, sHigh) <= onBothCurves)
                || !(curveB.distanceTo(screen, tLow, tHigh) <= onBothCurves))
                continue;
            r = w;
        }
        // No crossing where a typed restriction leaves either curve's place
        // out: the steps close in on an open end or a value left out to its
        // last digits.
        const bool settled = refined == Refined::Found;
        if (fa.parameterLeftOut(settled ? s : startS, 1e-6 * curveA.step)
            || fb.parameterLeftOut(settled ? t : startT, 1e-6 * curveB.step))
            continue;
        const UvoPoint rScreen = page.plane ? page.plane->worldToScreen(r) : r;
        const bool known = std::any_of(crossings->cbegin(), crossings->cend(), [&](const UvoPointOfInterest &c) {
            return pointsNearlyEqual(c.position(), r)
                   || (c.fn == a && c.fn2 == b && (UvoPoint(c.sx, c.sy) - rScreen).length() < closeOnScreen);
        });
        if (known)
            continue;
        UvoPointOfInterest c;
        c.setPosition(r);
        c.sx = rScreen.x;
        c.sy = rScreen.y;
        c.type = UvoPoiType::Intersection;
        c.fn = qint16(a);
        c.fn2 = qint16(b);
        c.id = qint16(crossings->size());
        c.excluded = excluded;
        c.role = role;
        crossings->append(c);
        UvoPointOfInterest ownA = c;
        ownA.priority = qint16(pAt);
        fa.markedPoints.append(ownA);
        UvoPointOfInterest ownB = c;
        ownB.fn = qint16(b);
        ownB.fn2 = qint16(a);
        ownB.priority = qint16(qAt);
        fb.markedPoints.append(ownB);
    }
}
