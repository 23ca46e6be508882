// Automatic annotations: the description of the object under the pointer,
// with placeholders ("$point", "$f1", "$equation", ...) whose values the
// page keeps up to date while the graph changes.
#include "document/uvographwidget.h"

#include "annotations/annotationbounds.h"
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/annotationanchors.h"
#include "foundation/numbertext.h"
#include "foundation/painthelpers.h"
#include "foundation/taggedtext.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "plane/uvoaxis5.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

void setBrushColour(UvoAnnotation *a, const QColor &colour)
{
    a->options.brush.setColor(colour);
    if (a->options.brush.style() == Qt::NoBrush)
        a->options.brush.setStyle(Qt::SolidPattern);
}

// The anchored, relative and attached flags all set.
void anchorFully(UvoAnnotation *a)
{
    a->hasAnchorObject = true;
    a->options.moveWithPoint = true;
    a->attached = true;
}

// The point a live annotation is shown on becomes its remembered point, so
// that it is matched from there after the next change: its place when the
// graph moved it. The function, the second function and the kind stay; a
// point not found again, outside the plot or without a kind the words
// name leaves it as it was. A point on a curve keeps its first place: each
// window snaps it to other samples, and taking those would walk it along
// the curve.
void rememberPoint(UvoAnnotation *a, const UvoPointOfInterest &stored, const UvoPointOfInterest &found)
{
    if (found.fn != stored.fn)
        return;
    switch (stored.type) {
    case UvoPoiType::PointOnFunction:
    case UvoPoiType::PointOnFirstDerivative:
    case UvoPoiType::PointOnSecondDerivative:
        return;
    default:
        break;
    }
    QString text = a->objectText;
    setTaggedNumber(text, QStringLiteral("px"), found.px);
    setTaggedNumber(text, QStringLiteral("py"), found.py);
    setTaggedNumber(text, QStringLiteral("id"), found.id);
    setTaggedNumber(text, QStringLiteral("parameter"), found.parameter);
    if (text != a->objectText)
        a->objectText = text;
}

} // namespace

bool UvoGraphWidget::automaticAnnotation(UvoAnnotation *out, UvoPointerPosition p)
{
    if (!out)
        return false;
    const UvoPointOfInterest A = pointOfInterestAt(p);
    const UvoPointOfInterest B = pointOnFunctionAt(p);
    const UvoPointOfInterest C = integralPointOfInterest(p);
    const UvoPointOfInterest D = tangentPointOfInterest(p);
    const UvoPointOfInterest E = markedPointPointOfInterest(p);
    setTaggedNumber(out->objectText, QStringLiteral("fn"), -1);
    out->creatorTag = QStringLiteral("UvoG4");
    // A label of a crossing or of a curve's point is shown on it now: kept
    // on the page, it finds its point again by its rank from here.
    out->shownRank = {};
    const int angles = plane.angleSystem();
    auto label = [&](const UvoPointOfInterest &q) {
        return poiLabelText(q, options.poiDecimals, angles, options.findExactValues);
    };
    auto penColour = [&](int fn) {
        return fn >= 0 && fn < functions.size() ? functions[fn].options.pen.color() : QColor(Qt::black);
    };

    // a. A marked point.
    if (E.type == UvoPoiType::MarkedPoint && markedPoints->point(E.id)) {
        const UvoMarkedPoint *m = markedPoints->point(E.id);
        resetAutomaticAnnotation(out, true);
        setAnnotationPenColors(out, m->options.colour);
        out->objectText = poiToText(E);
        out->addSubstitution(QStringLiteral("$point"), m->coordinateText());
        out->setPlainText(QStringLiteral("$point"));
        out->objectKind = UvoPoiType::MarkedPoint;
        out->functionIndex = E.fn;
        out->anchorPoint = QPointF(int(m->screenPoint.x), int(m->screenPoint.y));
        out->anchorWorldPoint = m->point;
        out->options.anchorType = 5;
        anchorFully(out);
        return true;
    }

    // b. A crossing of two curves.
    if (A.type == UvoPoiType::Intersection) {
        const QString t = poiTypeName(A) + QStringLiteral("\n$point");
        resetAutomaticAnnotation(out, true);
        out->addSubstitution(QStringLiteral("$point"), label(A));
        out->setPlainText(t);
        out->objectKind = UvoPoiType::Intersection;
        setAnnotationPenColors(out, QColor(50, 50, 0, 255));
        out->anchorWorldPoint = A.position();
        out->anchorPoint = QPointF(A.sx, A.sy);
        out->options.anchorType = 6;
        anchorFully(out);
        out->objectText = poiToText(A);
        out->shownRank = shownRankOf(A);
        setBrushColour(out, QColor(255, 255, 255, 255));
        return true;
    }

    // c. Points of interest of the curves near the pointer.
    if (collectPointsNear(p.pagePos.x(), p.pagePos.y())) {
        const UvoPointOfInterest P0 = nearPoints.first();
        resetAutomaticAnnotation(out, true);
        const QColor colour = penColour(P0.fn);
        setAnnotationPenColors(out, colour);
        setBrushColour(out, lightTint(colour, 0.9));
        out->objectText = poiToText(P0);
        out->shownRank = shownRankOf(P0);
        QString t;
        for (const UvoPointOfInterest &q : std::as_const(nearPoints)) {
            const QString name = poiTypeName(q);
            if (!t.contains(name))
                t += name + QLatin1Char('\n');
        }
        t += QStringLiteral("$point");
        out->addSubstitution(QStringLiteral("$point"), label(P0));
        out->objectKind = P0.type;
        out->functionIndex = P0.fn;
        setTaggedNumber(out->objectText, QStringLiteral("fn"), P0.fn);
        out->anchorWorldPoint = planePointOf(P0);
        out->anchorPoint = QPointF(P0.sx, P0.sy);
        out->options.anchorType = 6;
        anchorFully(out);
        if (P0.type == UvoPoiType::Slope) {
            out->addSubstitution(QStringLiteral("$slope"), formatNumber(P0.parameter));
            out->setPlainText(QStringLiteral("= $slope"));
            out->options.anchorType = 5;
        } else {
            out->setPlainText(t);
        }
        return true;
    }

    // d. An integral.
    if (C.type == UvoPoiType::Integral && integrals->integral(C.id)) {
        resetAutomaticAnnotation(out, true);
        QString t = QStringLiteral("$equation = $integral");
        out->addSubstitution(QStringLiteral("$equation"),
                             integrals->integralLabelText(C.id, constants));
        out->addSubstitution(QStringLiteral("$integral"),
                             integrals->integralValueText(C.id, constants));
        if (integrals->showsArea(C.id)) {
            t += QLatin1Char('\n') + tr("Area") + QStringLiteral(" = $area");
            out->addSubstitution(QStringLiteral("$area"), integrals->areaText(C.id, constants));
        }
        out->setPlainText(t);
        out->objectText = poiToText(C);
        out->objectKind = UvoPoiType::Integral;
        setAnnotationAnchorAt(out, C.position(), QPointF(C.sx, C.sy), 0, true);
        const int fn = integrals->integral(C.id)->functionIndex;
        if (fn >= 0)
            setBrushColour(out, lightTint(penColour(fn), 0.9));
        return true;
    }

    // e. A tangent or secant line.
    if (D.type == UvoPoiType::TangentLine && tangents->line(D.id)) {
        resetAutomaticAnnotation(out, true);
        out->addSubstitution(QStringLiteral("$equation"), tangents->derivativeText(D.id, constants));
        out->addSubstitution(QStringLiteral("$tangentline"), tangents->equationText(D.id, constants));
        out->setPlainText(QStringLiteral("$equation\n\n$tangentline"));
        out->objectKind = UvoPoiType::TangentLine;
        out->objectText = poiToText(D);
        setAnnotationAnchorAt(out, D.position(), QPointF(D.sx, D.sy), 0, true);
        const int fn = tangents->line(D.id)->functionIndex;
        if (fn >= 0)
            setBrushColour(out, lightTint(penColour(fn), 0.9));
        return true;
    }

    // f. A point on a curve.
    if (B.fn != -1 && B.fn < functions.size()) {
        QString t;
        resetAutomaticAnnotation(out, true);
        out->functionIndex = B.fn;
        out->objectKind = UvoPoiType::PointOnFunction;
        if (B.type == UvoPoiType::PointOnFirstDerivative) {
            t += tr("1st Derivative of") + QLatin1Char('\n');
            out->objectKind = UvoPoiType::PointOnFirstDerivative;
        } else if (B.type == UvoPoiType::PointOnSecondDerivative) {
            t += tr("2nd Derivative of") + QLatin1Char('\n');
            out->objectKind = UvoPoiType::PointOnSecondDerivative;
        }
        t += QStringLiteral("$f1");
        out->addSubstitution(QStringLiteral("$f1"), functions[B.fn].expressionText(constants));
        out->setPlainText(t);
        const QColor colour = penColour(B.fn);
        setAnnotationPenColors(out, colour);
        setBrushColour(out, lightTint(colour, 0.9));
        out->objectText = poiToText(B);
        setAnnotationAnchorAt(out, B.position(), QPointF(B.sx, B.sy), 5, true);
        return true;
    }
    return false;
}

void UvoGraphWidget::updateAnnotationPlaceholders()
{
    if (!annotations)
        return;
    const int angles = plane.angleSystem();
    // Inside the plot is where its curves are drawn and the pointer can
    // rest on a point: the axes' whole ranges, with the room an axis keeps
    // beyond its last grid line for its arrow. Beyond them the plane's
    // mapping stops at the axes' ends, so a dot drawn there would not be on
    // its point. A point within half a pixel of the edge is on it (a crest
    // that touches the top); a logarithmic axis allows no margin.
    auto insidePlot = [this](const UvoPoint &w) {
        if (!std::isfinite(w.x) || !std::isfinite(w.y) || !plane.xAxis || !plane.yAxis)
            return false;
        const QRect r = plane.plotRect();
        auto within = [](double v, const UvoAxis5 &axis, int pixels) {
            const double lo = std::min(axis.scaleMin, axis.scaleMax);
            const double hi = std::max(axis.scaleMin, axis.scaleMax);
            const double margin = axis.logScale || pixels <= 0 ? 0.0 : 0.5 * (hi - lo) / pixels;
            return lo - margin <= v && v <= hi + margin;
        };
        return within(w.x, *plane.xAxis, r.width()) && within(w.y, *plane.yAxis, r.height());
    };
    auto shownFunction = [this](int fn) {
        return fn >= 0 && fn < functions.size() && functions[fn].options.visible
               && !functions[fn].automaticBoundary;
    };
    // The kinds of point that the page names.
    QSet<QString> kindNames;
    for (int kind = UvoPoiType::YIntercept; kind <= UvoPoiType::Slope; ++kind)
        if (kind != UvoPoiType::NoneFound && !poiTypeName(kind).isEmpty())
            kindNames.insert(poiTypeName(kind));
    // What a label of a point says holds: its point is found, on a shown
    // curve and inside the plot, and each kind that a line of its words
    // names is a kind of the point or of a point of a shown curve near it
    // (a vertex that is both the y intercept and the minimum). Near is as
    // near as Add Annotation gathers them: each within the pointer's reach
    // of one pointer, so within twice that reach of each other.
    auto labelHolds = [&](const UvoAnnotation &a, const UvoPointOfInterest &q) {
        switch (q.type) {
        case UvoPoiType::TangentLine:
        case UvoPoiType::Integral:
            return true;
        case UvoPoiType::MarkedPoint:
            return markedPoints->point(q.id) && insidePlot(planePointOf(q));
        default:
            break;
        }
        if (!shownFunction(q.fn) || (q.fn2 != -1 && !shownFunction(q.fn2)))
            return false;
        const UvoPoint at = planePointOf(q);
        if (!insidePlot(at))
            return false;
        QSet<QString> named;
        const QStringList lines = UvoAnnotationBounds::plainTextOf(a.text).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            if (kindNames.contains(line.trimmed()))
                named.insert(line.trimmed());
        if (named.isEmpty())
            return true;
        QVector<UvoPointOfInterest> here{q};
        const UvoPoint screen = plane.worldToScreen(at);
        for (int i = 0; i < functions.size(); ++i)
            if (shownFunction(i))
                functions[i].pointsOfInterestNear(screen.x, screen.y, &here, i, 2.0);
        for (const UvoPointOfInterest &p : std::as_const(here))
            named.remove(poiTypeName(p));
        return named.isEmpty();
    };
    for (UvoAnnotation *a : std::as_const(annotations->items)) {
        if (!a)
            continue;
        a->hidden = false;
        if (!a->hasAnchorObject)
            continue;
        UvoPointOfInterest s;
        if (!poiFromText(s, a->objectText))
            continue;
        const UvoPointOfInterest q = refreshPointOfInterest(s, &a->shownRank);
        if (a->objectKind != q.type) {
            // Not the object it describes: its texts stay, and its anchor
            // stays at its plane point, wherever the view now shows that.
            const UvoPoint screen = plane.worldToScreen(a->anchorWorldPoint);
            a->setAnchor(a->anchorWorldPoint, screen.toPointF(), a->options.anchorType, 1.0);
            a->hidden = q.type != UvoPoiType::TangentLine && q.type != UvoPoiType::Integral
                        && !insidePlot(a->anchorWorldPoint);
            continue;
        }
        if (!labelHolds(*a, q)) {
            // Its point is gone, out of the plot or no longer what its words
            // say: nothing of it shows, and it keeps the point it was last
            // shown on (and its texts), looked for again at every refresh
            // until that point is back.
            a->hidden = true;
            a->selected = false;
            const UvoPoint screen = plane.worldToScreen(a->anchorWorldPoint);
            a->setAnchor(a->anchorWorldPoint, screen.toPointF(), a->options.anchorType, 1.0);
            continue;
        }
        const UvoPoint world = planePointOf(q);
        const UvoPoint screen = plane.worldToScreen(world);
        a->setAnchor(world, screen.toPointF(), a->options.anchorType, 1.0);
        rememberPoint(a, s, q);
        a->shownRank = shownRankOf(q);
        a->setSubstitution(QStringLiteral("$point"),
                           poiLabelText(q, options.poiDecimals, angles, options.findExactValues));
        if (q.fn >= 0 && q.fn < functions.size())
            a->setSubstitution(QStringLiteral("$f1"), functions[q.fn].expressionText(constants));
        if (q.fn2 >= 0 && q.fn2 < functions.size())
            a->setSubstitution(QStringLiteral("$f2"), functions[q.fn2].expressionText(constants));
        switch (q.type) {
        case UvoPoiType::TangentLine:
            if (tangents->line(q.id)) {
                a->setSubstitution(QStringLiteral("$equation"), tangents->derivativeText(q.id, constants));
                a->setSubstitution(QStringLiteral("$tangentline"),
                                   tangents->equationText(q.id, constants));
            }
            break;
        case UvoPoiType::Integral:
            if (integrals->integral(q.id)) {
                a->setSubstitution(QStringLiteral("$equation"),
                                   integrals->integralLabelText(q.id, constants));
                a->setSubstitution(QStringLiteral("$integral"),
                                   integrals->integralValueText(q.id, constants));
                a->setSubstitution(QStringLiteral("$area"), integrals->areaText(q.id, constants));
            }
            break;
        case UvoPoiType::Slope:
            a->setSubstitution(QStringLiteral("$slope"), formatNumber(q.parameter));
            break;
        default:
            break;
        }
    }
}
