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

UvoPointOfInterest UvoGraphWidget::refreshPointOfInterest(UvoPointOfInterest s)
{
    auto onScreen = [this](UvoPointOfInterest q) {
        const UvoPoint screen = plane.worldToScreen(q.position());
        q.sx = screen.x;
        q.sy = screen.y;
        return q;
    };
    const bool validFn = s.fn >= 0 && s.fn < functions.size();

    if (s.fn2 != -1) {
        for (const UvoPointOfInterest &q : std::as_const(pointsOfInterest))
            if (q.fn == s.fn && q.fn2 == s.fn2
                && ((std::abs(q.px - s.px) <= 0.001 && std::abs(q.py - s.py) <= 0.01)
                    || q.id == s.id))
                return q;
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
            const QVector<UvoPointOfInterest> &own = functions[s.fn].pointsOfInterest;
            for (int i = int(own.size()) - 1; i >= 0; --i) {
                // The function's own list does not name the function.
                UvoPointOfInterest q = own.at(i);
                q.fn = s.fn;
                if (q.id == s.id && q.fn2 == s.fn2)
                    return onScreen(q);
                if (q.type == s.type
                    && (pointsNearlyEqual(q.position(), s.position())
                        || s.type == UvoPoiType::HorizontalAsymptote))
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
