// The page's overlay operations for the controller and the undo records:
// adding, hit testing, deleting with undo, and hit objects as points of
// interest for the automatic annotations.
#include "document/uvographwidget.h"

#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

// Passes tangents, integrals, marked points and tables between the page and its four overlay
// lists. The add methods return what the list's append gives, or -1 for input they reject, which
// is neither stored nor deleted here. The hit methods record the result as the page's current
// selection, while the point of interest methods run the same hit tests without touching it, so
// automaticAnnotation can describe what lies under the pointer.
int UvoGraphWidget::addTangent(UvoTangentLine *line)
{
    if (!line || line->functionIndex < 0 || line->functionIndex >= functions.size())
        return -1;
    overlaysChanged = true;
    return tangents->append(line);
}

int UvoGraphWidget::addIntegral(UvoIntegralFunction *integral)
{
    if (!integral || integral->functionIndex < 0 || integral->functionIndex >= functions.size())
        return -1;
    // The flag follows from the index: 0 or above marks a second function, while a negative index
    // leaves the flag as the caller set it.
    if (integral->secondFunctionIndex >= 0)
        integral->hasSecondFunction = true;
    overlaysChanged = true;
    return integrals->append(integral);
}

int UvoGraphWidget::addMarkedPoint(UvoMarkedPoint *point)
{
    if (!point)
        return -1;
    overlaysChanged = true;
    return markedPoints->append(point);
}

int UvoGraphWidget::addTable(UvoTableOfValues *table)
{
    if (!table)
        return -1;
    return tables->append(table);
}

int UvoGraphWidget::hitTangent(UvoPointerPosition p)
{
    // A miss is stored too, so it replaces the earlier selection.
    selectedTangent = tangents->hitTest(&p, &plane);
    return selectedTangent;
}

int UvoGraphWidget::hitIntegral(UvoPointerPosition p)
{
    selectedIntegral = integrals->hitTest(&p, &plane);
    return selectedIntegral;
}

int UvoGraphWidget::hitMarkedPoint(UvoPointerPosition p)
{
    selectedMarkedPoint = markedPoints->hitTest(&p, &plane);
    return selectedMarkedPoint;
}

int UvoGraphWidget::hitTable(UvoPointerPosition p)
{
    selectedTable = tables->hitTest(&p, &plane);
    return selectedTable;
}

bool UvoGraphWidget::deleteSelectedOverlays(UvoUndoStack *stack)
{
    bool any = tangents->deleteSelected(stack);
    // The call stands left of || so that it runs even when any is already true; the other way
    // round, a deleted tangent would keep the selected integrals from being deleted.
    any = integrals->deleteSelected(stack) || any;
    any = tables->deleteSelected(stack) || any;
    any = markedPoints->deleteSelected(stack) || any;
    // Indices held from before the deletion may no longer name the same items.
    selectedIntegral = selectedTangent = selectedMarkedPoint = selectedTable = -1;
    return any;
}

namespace {

// Reads the position from q, so setPosition must come first.
void placeOnScreen(UvoPointOfInterest &q, const UvoPlane5 &plane)
{
    const UvoPoint s = plane.worldToScreen(q.position());
    q.sx = s.x;
    q.sy = s.y;
}

} // namespace

UvoPointOfInterest UvoGraphWidget::integralPointOfInterest(UvoPointerPosition p)
{
    UvoPointOfInterest q;
    const int i = integrals->hitTest(&p, &plane);
    if (i < 0)
        return q;
    const UvoIntegralFunction *integral = integrals->integral(i);
    q.type = UvoPoiType::Integral;
    q.fn = qint16(integral->functionIndex);
    q.fn2 = qint16(integral->secondFunctionIndex);
    // The list index, by which automaticAnnotation looks the integral up again for its texts.
    q.id = qint16(i);
    // The anchor is the place pointed at, not a fixed point of the integral.
    q.setPosition(p.world);
    placeOnScreen(q, plane);
    return q;
}

UvoPointOfInterest UvoGraphWidget::tangentPointOfInterest(UvoPointerPosition p)
{
    UvoPointOfInterest q;
    const int i = tangents->hitTest(&p, &plane);
    if (i < 0)
        return q;
    q.type = UvoPoiType::TangentLine;
    q.fn = qint16(tangents->line(i)->functionIndex);
    q.id = qint16(i);
    q.setPosition(p.world);
    placeOnScreen(q, plane);
    return q;
}

UvoPointOfInterest UvoGraphWidget::markedPointPointOfInterest(UvoPointerPosition p)
{
    UvoPointOfInterest q;
    const int i = markedPoints->hitTest(&p, &plane);
    if (i < 0)
        return q;
    const UvoMarkedPoint *point = markedPoints->point(i);
    q.type = UvoPoiType::MarkedPoint;
    q.fn = qint16(point->functionIndex);
    q.id = qint16(i);
    // Unlike the tangent and the integral, this takes the object's own coordinates, so a near hit
    // still anchors exactly on the point.
    q.setPosition(point->point);
    placeOnScreen(q, plane);
    return q;
}
