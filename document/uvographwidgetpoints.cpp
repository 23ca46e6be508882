// Points of interest on a page, the slider constants it uses, automatic
// annotations and their live placeholders, and new preferences.
#include "document/uvographwidget.h"

#include "document/pagepoints.h"
#include "function/planemapping.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"

#include <cmath>
#include <limits>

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
// zoom in. The same pixels tell the same place along a curve.
constexpr double samePlacePixels = 3.0;
constexpr double samePlaceX = 0.001;
constexpr double samePlaceY = 0.01;

// A stored point still maps to its remembered screen place within this:
// the view has not moved since it was shown.
constexpr double viewKeptPixels = 0.5;

// A point the graph moved is followed only when every other point of its
// kind before the move lay at least this many times as far from where it
// went: otherwise it may as well be one of those.
constexpr double followMargin = 2.0;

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

} // namespace

UvoPoint UvoGraphWidget::planePointOf(const UvoPointOfInterest &q) const
{
    if (q.type != UvoPoiType::PolarTurningPoint)
        return q.position();
    const double k = 1.0 / plane.angleUnitsPerRadian();
    return UvoPoint(q.py * std::cos(k * q.px), q.py * std::sin(k * q.px));
}

UvoPointOfInterest UvoGraphWidget::refreshPointOfInterest(UvoPointOfInterest s)
{
    auto onScreen = [this](UvoPointOfInterest q) {
        const UvoPoint screen = plane.worldToScreen(planePointOf(q));
        q.sx = screen.x;
        q.sy = screen.y;
        return q;
    };
    const bool validFn = s.fn >= 0 && s.fn < functions.size();
    const UvoPoint was = planePointOf(s);
    const PixelDistance pixelsApart(plane);
    auto samePlace = [&](const UvoPoint &a, const UvoPoint &b) {
        return pixelsApart(a, b) <= samePlacePixels
               || (std::abs(a.x - b.x) <= samePlaceX && std::abs(a.y - b.y) <= samePlaceY);
    };
    // After a zoom or a pan the lists are those of another window: only
    // the place tells. While the view is the one the point was last shown
    // in, (sx, sy), a point no longer at its place was moved by the graph
    // itself (a slider). A place beyond the plot shows at the axes' ends
    // in every view, so there the view is taken as moved.
    const UvoPoint wasOnScreen = plane.worldToScreen(was);
    const bool viewKept = plane.contains(was) && std::abs(wasOnScreen.x - s.sx) <= viewKeptPixels
                          && std::abs(wasOnScreen.y - s.sy) <= viewKeptPixels;
    // The function as the last refresh saw it, when its text is still the
    // same: only then are its former points those of this graph.
    auto before = [&](int fn) -> const QVector<UvoPointOfInterest> * {
        if (fn < 0 || fn >= functions.size() || fn >= refreshedPoints.size()
            || refreshedPoints[fn].text != functions[fn].options.equationText)
            return nullptr;
        return &refreshedPoints[fn].points;
    };
    // How far apart two points of the function lie along its own variable,
    // in page pixels; infinite where the curve has none that names one
    // place (a relation, a parametric curve).
    auto alongCurve = [&](const UvoPointOfInterest &q) {
        constexpr double none = std::numeric_limits<double>::infinity();
        if (!validFn)
            return none;
        switch (functions[s.fn].kind()) {
        case UvoFunctionKind::Explicit:
            return pixelsApart(UvoPoint(q.px, 0.0), UvoPoint(s.px, 0.0));
        case UvoFunctionKind::XOfY:
            return pixelsApart(UvoPoint(0.0, q.py), UvoPoint(0.0, s.py));
        case UvoFunctionKind::Polar:
        case UvoFunctionKind::PolarAngle:
            if (s.type == UvoPoiType::PolarTurningPoint) {
                UvoPointOfInterest sameRadius = q;
                sameRadius.py = s.py;
                return pixelsApart(planePointOf(sameRadius), was);
            }
            return none;
        default:
            return none;
        }
    };
    // candidates(visit) visits the current points of the kind; former(visit)
    // those of the last refresh, and is false when they cannot be trusted.
    auto match = [&](auto &&candidates, auto &&former) -> const UvoPointOfInterest * {
        const UvoPointOfInterest *nearest = nullptr;
        const UvoPointOfInterest *along = nullptr;
        double best = 0.0;
        double alongPixels = 0.0;
        candidates([&](const UvoPointOfInterest &q) {
            const double pixels = pixelsApart(planePointOf(q), was);
            if (!nearest || pixels < best) {
                nearest = &q;
                best = pixels;
            }
            if (alongCurve(q) <= samePlacePixels && (!along || pixels < alongPixels)) {
                along = &q;
                alongPixels = pixels;
            }
        });
        if (!nearest)
            return nullptr;
        const UvoPoint now = planePointOf(*nearest);
        if (samePlace(now, was))
            return nearest;
        if (along)
            return along;
        if (!viewKept)
            return nullptr;
        bool followed = true;
        if (!former([&](const UvoPointOfInterest &o) {
                const UvoPoint then = planePointOf(o);
                if (!samePlace(then, was) && pixelsApart(then, now) < followMargin * best)
                    followed = false;
            }))
            return nullptr;
        return followed ? nearest : nullptr;
    };

    if (s.fn2 != -1) {
        auto ofPair = [&](const QVector<UvoPointOfInterest> &list, auto &&visit) {
            for (const UvoPointOfInterest &q : list)
                if (q.type == s.type && q.fn == s.fn && q.fn2 == s.fn2)
                    visit(q);
        };
        const UvoPointOfInterest *q = match(
            [&](auto &&visit) { ofPair(pointsOfInterest, visit); },
            [&](auto &&visit) {
                if (!before(s.fn) || !before(s.fn2))
                    return false;
                ofPair(refreshedCrossings, visit);
                return true;
            });
        if (q)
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
        if (validFn) {
            // The function's own list does not name the function; searched
            // from the last point to the first.
            auto ofKind = [&](const QVector<UvoPointOfInterest> &list, auto &&visit) {
                for (int i = int(list.size()) - 1; i >= 0; --i)
                    if (list[i].type == s.type && list[i].fn2 == s.fn2)
                        visit(list[i]);
            };
            const QVector<UvoPointOfInterest> &own = functions[s.fn].pointsOfInterest;
            const UvoPointOfInterest *found = match([&](auto &&visit) { ofKind(own, visit); },
                                                    [&](auto &&visit) {
                                                        const auto *then = before(s.fn);
                                                        if (then)
                                                            ofKind(*then, visit);
                                                        return then != nullptr;
                                                    });
            // A horizontal asymptote is one line across the whole view: the
            // function's current one, the nearest in height when there are
            // two.
            if (!found && s.type == UvoPoiType::HorizontalAsymptote) {
                ofKind(own, [&](const UvoPointOfInterest &q) {
                    if (!found || std::abs(q.py - s.py) < std::abs(found->py - s.py))
                        found = &q;
                });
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
