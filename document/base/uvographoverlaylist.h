#pragma once
// The base of the page's four overlay lists (tangent lines, integrals,
// marked points, tables of values): drawing, recalculation, hit testing,
// selection, moving and dragging by index, and deletion with undo.
#include "document/base/uvographoverlay.h"
#include "document/base/uvoobjectvector.h"

class UvoUndoStack;

class UvoGraphOverlayList : public UvoObjectVector<UvoGraphOverlay>
{
public:
    UvoGraphOverlayList() = default;
    // Deletes nothing: each concrete list's destructor calls deleteAll().
    ~UvoGraphOverlayList() override = default;

    // recalculate() on every live overlay from index 0 up.
    virtual void recalculateAll(UvoOverlayPage *page, UvoConstantSet *constants);
    // moveBy() on the overlay at index when in range.
    virtual void moveItem(int index, double dx, double dy, double d3);
    // dragTo() on the overlay at index when in range.
    virtual void dragItem(int index, UvoPointerPosition from, UvoPointerPosition to, double zoom);

    // draw() on every live overlay from index 0 up, preview false.
    void drawAll(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *constants, double scale,
                 bool suppress);
    // Index of the topmost shown overlay hit (the last drawn), else -1.
    int hitTest(UvoPointerPosition *position, UvoPlane5 *plane);
    // A negative index or one beyond the list does nothing.
    void setSelected(int index, bool value);
    void deselectAll();
    // Selects every shown overlay; the others end unselected.
    void selectAll();
    // selectInRect() on every shown overlay (the others end unselected);
    // the results are not combined.
    void selectInRect(QRect rectangle);
    // Moves every selected overlay to the removed store with one undo
    // record each, handed to the stack (whose group the caller opens and
    // closes). True when the list held an overlay when called.
    bool deleteSelected(UvoUndoStack *stack);
    // True as soon as one overlay uses the constant.
    bool usesConstant(const QString &name);

    // Set by the marked-point list when its points moved without a full
    // recalculation; the page then recalculates only that list. The other
    // lists leave it false.
    bool needsRecalculation = false;
};
