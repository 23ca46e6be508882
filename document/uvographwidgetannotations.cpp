// Automatic annotations: the description of the object under the pointer,
// with placeholders ("$point", "$f1", "$equation", ...) whose values the
// page keeps up to date while the graph changes.
#include "document/uvographwidget.h"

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

// The point a live annotation was found again at becomes its remembered
// point, so that it is matched from there after the next change: its place
// when the graph moved it, its index in the current window. The function,
// the second function and the kind stay, and a point not found again is
// remembered as it was. A point on a curve keeps its first place: each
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
    for (UvoAnnotation *a : std::as_const(annotations->items)) {
        if (!a || !a->hasAnchorObject)
            continue;
        UvoPointOfInterest s;
        if (!poiFromText(s, a->objectText))
            continue;
        // The anchor shows where the point was when it was last placed.
        s.sx = a->anchorPoint.x();
        s.sy = a->anchorPoint.y();
        const UvoPointOfInterest q = refreshPointOfInterest(s);
        if (a->objectKind != q.type) {
            // Not the object it describes: its texts stay, and its anchor
            // stays at its plane point, wherever the view now shows that.
            const UvoPoint screen = plane.worldToScreen(a->anchorWorldPoint);
            a->setAnchor(a->anchorWorldPoint, screen.toPointF(), a->options.anchorType, 1.0);
            continue;
        }
        const UvoPoint world = planePointOf(q);
        const UvoPoint screen = plane.worldToScreen(world);
        a->setAnchor(world, screen.toPointF(), a->options.anchorType, 1.0);
        rememberPoint(a, s, q);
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
