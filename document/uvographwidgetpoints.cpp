// Points of interest on a page, the slider constants it uses, automatic
// annotations and their live placeholders, and new preferences.
#include "document/uvographwidget.h"

#include "document/pagepoints.h"
#include "function/planemapping.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"

#include <algorithm>
#include <cmath>

UvoPointOfInterest UvoGraphWidget::pointOnFunctionAt(UvoPointerPosition p)
{
    return UvoPagePoints::pointOnFunctionAt(pageFunctions(), p.pagePos);
}

UvoPointOfInterest UvoGraphWidget::pointOfInterestAt(UvoPointerPosition p)
{
    return UvoPagePoints::pointOfInterestAt(pageFunctions(), pointsOfInterest, p.pagePos);
}

bool UvoGraphWidget::collectPointsNear(int x, int y)
{
    return UvoPagePoints::collectPointsNear(pageFunctions(), x, y, &nearPoints);
}

namespace {

// A recomputed point lies where a remembered one lay when it is this close
// in page pixels, or within the world distances crossings were always
// matched by: the pixels hold at any zoom out, the world distances at any
// zoom in.
constexpr double samePlacePixels = 3.0;
constexpr double samePlaceX = 0.001;
constexpr double samePlaceY = 0.01;

// Page pixels between two plane points at the plot's scale. Beyond the
// plot worldToScreen stops at the axes' ends, which says nothing of how far
// apart two points are; the plot's own span does.
class PixelDistance
{
public:
    explicit PixelDistance(const UvoPlane5 &plane)
    {
        const UvoAxisView x = plane.xAxisView();
        const UvoAxisView y = plane.yAxisView();
        const UvoPoint origin = plane.worldToScreen(UvoPoint(x.minimum, y.minimum));
        perX = perUnit(plane.worldToScreen(UvoPoint(x.maximum, y.minimum)) - origin, x);
        perY = perUnit(plane.worldToScreen(UvoPoint(x.minimum, y.maximum)) - origin, y);
    }
    double operator()(const UvoPoint &a, const UvoPoint &b) const
    {
        const UvoPoint d = perX * (a.x - b.x) + perY * (a.y - b.y);
        return std::hypot(d.x, d.y);
    }

private:
    static UvoPoint perUnit(const UvoPoint &span, const UvoAxisView &axis)
    {
        const double range = axis.maximum - axis.minimum;
        const UvoPoint v = span * (1.0 / range);
        return range > 0.0 && std::isfinite(v.x) && std::isfinite(v.y) ? v : UvoPoint(0.0, 0.0);
    }
    UvoPoint perX;
    UvoPoint perY;
};

// Two plane points lie at the same place when they are `pixels` apart on
// the page, within the pixels or the world distances above.
bool samePlace(const UvoPoint &a, const UvoPoint &b, double pixels)
{
    return pixels <= samePlacePixels
           || (std::abs(a.x - b.x) <= samePlaceX && std::abs(a.y - b.y) <= samePlaceY);
}

// Which of the current points of a kind (at `now`) a label's point went
// to, given where as many of them lay when the label was last shown on
// the one at `rank`. A point still at a place one lay at is that one, the
// nearest pairs first, each point and each place taken once: a point that
// stayed is never another's. The points that moved are then paired with
// the places left in rank order.
int movedTo(const QVector<UvoPoint> &now, const QVector<UvoPoint> &places, int rank,
            const PixelDistance &pixelsApart)
{
    struct Pair
    {
        double pixels;
        int point;
        int place;
    };
    QVector<Pair> stays;
    for (int i = 0; i < now.size(); ++i)
        for (int j = 0; j < places.size(); ++j) {
            const double pixels = pixelsApart(now[i], places[j]);
            if (samePlace(now[i], places[j], pixels))
                stays.append({pixels, i, j});
        }
    std::stable_sort(stays.begin(), stays.end(),
                     [](const Pair &a, const Pair &b) { return a.pixels < b.pixels; });
    QVector<int> stayedAt(now.size(), -1);
    QVector<int> keptBy(places.size(), -1);
    for (const Pair &p : std::as_const(stays))
        if (stayedAt[p.point] < 0 && keptBy[p.place] < 0) {
            stayedAt[p.point] = p.place;
            keptBy[p.place] = p.point;
        }
    if (keptBy[rank] >= 0)
        return keptBy[rank];
    int movedRank = 0;
    for (int j = 0; j < rank; ++j)
        if (keptBy[j] < 0)
            ++movedRank;
    for (int i = 0; i < now.size(); ++i)
        if (stayedAt[i] < 0 && movedRank-- == 0)
            return i;
    return -1;
}

// The plane's view: its x range across and its y range up.
QRectF viewOf(const UvoPlane5 &plane)
{
    const UvoAxisView x = plane.xAxisView();
    const UvoAxisView y = plane.yAxisView();
    return QRectF(x.minimum, y.minimum, x.maximum - x.minimum, y.maximum - y.minimum);
}

// The current points of the kind of point s, in list order: the crossings
// of its two functions, or the points of its function's own list (which do
// not name the function). Empty for a point without a valid function.
QVector<const UvoPointOfInterest *> pointsOfKind(const UvoPointOfInterest &s,
                                                 const QVector<UvoFunction5> &functions,
                                                 const QVector<UvoPointOfInterest> &crossings)
{
    QVector<const UvoPointOfInterest *> points;
    if (s.fn2 != -1) {
        for (const UvoPointOfInterest &q : crossings)
            if (q.type == s.type && q.fn == s.fn && q.fn2 == s.fn2)
                points.append(&q);
    } else if (s.fn >= 0 && s.fn < functions.size()) {
        for (const UvoPointOfInterest &q : functions[s.fn].pointsOfInterest)
            if (q.type == s.type && q.fn2 == s.fn2)
                points.append(&q);
    }
    return points;
}

} // namespace

UvoPoint UvoGraphWidget::planePointOf(const UvoPointOfInterest &q) const
{
    if (q.type != UvoPoiType::PolarTurningPoint)
        return q.position();
    const double k = 1.0 / plane.angleUnitsPerRadian();
    return UvoPoint(q.py * std::cos(k * q.px), q.py * std::sin(k * q.px));
}

UvoPointOfInterest UvoGraphWidget::refreshPointOfInterest(UvoPointOfInterest s,
                                                          const UvoAnnotation::ShownRank *shown)
{
    auto onScreen = [this](UvoPointOfInterest q) {
        const UvoPoint screen = plane.worldToScreen(planePointOf(q));
        q.sx = screen.x;
        q.sy = screen.y;
        return q;
    };
    const bool validFn = s.fn >= 0 && s.fn < functions.size();
    // The point of its kind at its place, which holds after a zoom or a
    // pan; else, while the view is the one it was last shown in (the graph
    // itself moved it: a slider, a retyped function) and there are as many
    // points of its kind as then, the one its point moved to. Each window
    // has other points in its lists, so there the ranks tell nothing.
    auto match = [&]() -> const UvoPointOfInterest * {
        const QVector<const UvoPointOfInterest *> points = pointsOfKind(s, functions, pointsOfInterest);
        const UvoPoint was = planePointOf(s);
        const PixelDistance pixelsApart(plane);
        const UvoPointOfInterest *nearest = nullptr;
        double best = 0.0;
        // Of two as near, the later one, as the lists were always searched
        // from the last point to the first.
        for (const UvoPointOfInterest *q : points) {
            const double pixels = pixelsApart(planePointOf(*q), was);
            if (!nearest || pixels <= best) {
                nearest = q;
                best = pixels;
            }
        }
        if (nearest && samePlace(planePointOf(*nearest), was, best))
            return nearest;
        if (!shown || shown->rank < 0 || shown->rank >= points.size()
            || shown->places.size() != points.size() || shown->view != viewOf(plane))
            return nullptr;
        QVector<UvoPoint> now;
        now.reserve(points.size());
        for (const UvoPointOfInterest *q : points)
            now.append(planePointOf(*q));
        const int moved = movedTo(now, shown->places, shown->rank, pixelsApart);
        return moved >= 0 ? points[moved] : nullptr;
    };

    if (s.fn2 != -1) {
        if (const UvoPointOfInterest *q = match())
            return onScreen(*q);
    } else {
        switch (s.type) {
        case UvoPoiType::PointOnFunction:
        case UvoPoiType::PointOnFirstDerivative:
        case UvoPoiType::PointOnSecondDerivative: {
            UvoPointOfInterest q = s;
            if (validFn) {
                const int mode = s.type == UvoPoiType::PointOnFunction          ? 0
                                 : s.type == UvoPoiType::PointOnFirstDerivative ? 1
                                                                                : 2;
                UvoPoint at = q.position();
                UvoFunction5 &f = functions[s.fn];
                f.snapToSamples(&at, s.id, mode);
                f.selectSection(0, true);
                q.setPosition(at);
            }
            return onScreen(q);
        }
        case UvoPoiType::TangentLine: {
            UvoPointOfInterest q = s;
            UvoPoint at = q.position();
            tangents->projectOntoLine(at, s.id);
            q.setPosition(at);
            return onScreen(q);
        }
        default:
            break;
        }
    }

    switch (s.type) {
    case UvoPoiType::MarkedPoint: {
        UvoPointOfInterest q = s;
        UvoPoint at = q.position();
        markedPoints->pointAt(at, s.id);
        q.setPosition(at);
        return onScreen(q);
    }
    case UvoPoiType::Integral:
        return onScreen(s);
    default:
        if (validFn && s.fn2 == -1) {
            const UvoPointOfInterest *found = match();
            // A horizontal asymptote is one line across the whole view: the
            // function's current one, the nearest in height when there are
            // two.
            if (!found && s.type == UvoPoiType::HorizontalAsymptote) {
                for (const UvoPointOfInterest *q : pointsOfKind(s, functions, pointsOfInterest))
                    if (!found || std::abs(q->py - s.py) < std::abs(found->py - s.py))
                        found = q;
            }
            if (found) {
                UvoPointOfInterest q = *found;
                q.fn = s.fn;
                return onScreen(q);
            }
        }
        break;
    }
    UvoPointOfInterest lost = s;
    lost.fn = -1;
    return onScreen(lost);
}

UvoAnnotation::ShownRank UvoGraphWidget::shownRankOf(const UvoPointOfInterest &q) const
{
    UvoAnnotation::ShownRank shown;
    const QVector<const UvoPointOfInterest *> points = pointsOfKind(q, functions, pointsOfInterest);
    for (int i = 0; i < points.size(); ++i)
        if (points[i]->id == q.id && points[i]->px == q.px && points[i]->py == q.py)
            shown.rank = i;
    if (shown.rank >= 0) {
        shown.places.reserve(points.size());
        for (const UvoPointOfInterest *p : points)
            shown.places.append(planePointOf(*p));
        shown.view = viewOf(plane);
    }
    return shown;
}

bool UvoGraphWidget::functionsUseConstant(int code)
{
    compileAll();
    return UvoPagePoints::functionsUseConstant(pageFunctions(), code);
}

bool UvoGraphWidget::updateUsedConstants(UvoConstantSet *set)
{
    if (!set)
        return false;
    static const char names[] = "abcdm";
    bool any = false;
    for (int i = 0; i < UvoConstantSet::constantCount; ++i) {
        UvoConstant *c = set->constant(i);
        if (!c)
            continue;
        const QString name = QString(QLatin1Char(names[i]));
        const bool used = functionsUseConstant(UvoOp::ConstA + i) || tangents->usesConstant(name)
                          || integrals->usesConstant(name);
        c->used = used;
        any = any || used;
    }
    return any;
}

int UvoGraphWidget::visibleFunctionCount() const
{
    int n = 0;
    for (const UvoFunction5 &f : functions)
        if (f.options.visible && !f.automaticBoundary)
            ++n;
    return n;
}

double UvoGraphWidget::traceStepOf(int index) const
{
    if (index < 0 || index >= functions.size())
        return 0.0;
    const UvoFunction5 &f = functions[index];
    return f.options.visible ? f.traceStep() : 0.0;
}

void UvoGraphWidget::applyPreferences(const UvoOptionGraph4 &o)
{
    // Only the preferences: each page's and each curve's own choices
    // (feasible region only, asymptotes, out-of-range and axis arrows, the
    // origin mark, broken scales) stay as the teacher set them.
    options.FRAgree = o.FRAgree;
    options.FRDivisions = o.FRDivisions;
    options.ReplacePlusMinusOnDisplay = o.ReplacePlusMinusOnDisplay;
    options.RightClickOnAxes = o.RightClickOnAxes;
    options.JoinDomainJumps = o.JoinDomainJumps;
    options.findExactValues = o.findExactValues;

    auto takeSizes = [](UvoOptionFunction4 &target, const UvoOptionFunction4 &source) {
        target.endCircleSize = source.endCircleSize;
        target.vectorArrowSize = source.vectorArrowSize;
        target.outOfRangeArrowSize = source.outOfRangeArrowSize;
        target.pointDiscontinuitySize = source.pointDiscontinuitySize;
    };
    for (int i = 0; i < UvoOptionGraph4::functionStyleCount; ++i)
        takeSizes(options.functionOptions[i], o.functionOptions[i]);
    // The preferences hold the sizes of the curves in the first style.
    for (UvoFunction5 &f : functions)
        takeSizes(f.options, o.functionOptions[0]);

    UvoOptionPlane5 &plane5 = options.planeOptions;
    const UvoOptionPlane5 &from = o.planeOptions;
    plane5.KeyZoomRatio = from.KeyZoomRatio;
    plane5.FillBackground = from.FillBackground;
    plane5.BackgroundColor = from.BackgroundColor;
    plane5.ShowOriginRadius = from.ShowOriginRadius;
    auto takeAxis = [](UvoAxisOptions &target, const UvoAxisOptions &source) {
        target.BreakWidth = source.BreakWidth;
        target.BreakHeight = source.BreakHeight;
        target.TickStyle = source.TickStyle;
        target.AxisPipSize = source.AxisPipSize;
        target.ArrowSize = source.ArrowSize;
        target.BlankUnderScale = source.BlankUnderScale;
        target.ExpandScaleForArrows = source.ExpandScaleForArrows;
        target.LargeGrid = source.LargeGrid;
    };
    takeAxis(plane5.x, from.x);
    takeAxis(plane5.y, from.y);
    // Every page shows the new choices at its next draw.
    SetAllChange(true);
}
