// The page's own operations on annotations: resetting one for automatic
// content, anchoring it at a point of the graph and colouring its pens.
#include "document/annotationanchors.h"

#include "annotations/uvoannotation.h"

void resetAutomaticAnnotation(UvoAnnotation *a, bool clearSubstitutions)
{
    a->text.clear();
    if (clearSubstitutions)
        a->substitutions.clear();
    a->attached = false;
    a->shown = false;
    a->options.equationOptions.readSettings(QStringLiteral("Default Equation Options"));
    a->options.equationOptions.useStandardFont = false;
    a->options.equationOptions.useStandardFontSize = false;
}

void setAnnotationAnchorAt(UvoAnnotation *a, const UvoPoint &world, const QPointF &pagePoint,
                           int type, bool relative)
{
    a->anchorWorldPoint = world;
    a->anchorPoint = pagePoint;
    a->options.anchorType = type;
    a->hasAnchorObject = type != 8;
    a->options.moveWithPoint = relative;
    a->attached = true;
}

void setAnnotationPenColors(UvoAnnotation *a, const QColor &colour)
{
    a->options.rectPen.setColor(colour);
    a->options.anchorPen.setColor(colour);
}
