#pragma once
// The page's own operations on annotations, shared by the automatic
// annotations and the controller: reset for new automatic content, anchor
// at a point of the graph, and the colour of both pens.
#include <QPointF>

class QColor;
class UvoAnnotation;
class UvoPoint;

// Empties the text (and the substitutions when asked), detaches it, and
// reloads the equation options from "Default Equation Options" with the
// standard font and size off.
void resetAutomaticAnnotation(UvoAnnotation *a, bool clearSubstitutions);
// Anchors at a world point shown at a page point: the anchor type (8 means
// no object), anchored unless 8, moving with the point when relative, and
// attached.
void setAnnotationAnchorAt(UvoAnnotation *a, const UvoPoint &world, const QPointF &pagePoint,
                           int type, bool relative);
// The colour of the rectangle pen and of the anchor pen.
void setAnnotationPenColors(UvoAnnotation *a, const QColor &colour);
