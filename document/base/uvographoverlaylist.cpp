/*
 * Applies page operations to the live overlays of one list, forwarding to each overlay's own
 * virtual methods. Hidden overlays are passed over by hit testing, selectAll and selectInRect, but
 * setSelected does not check for them. Deletion destroys no overlay: it moves each selected one to
 * the removed store, where an undo can find it.
 */
#include "document/base/uvographoverlaylist.h"

#include <QString>

#include "document/base/uvoundorecords.h"

void UvoGraphOverlayList::recalculateAll(UvoOverlayPage *page, UvoConstantSet *constants)
{
    for (UvoGraphOverlay *overlay : std::as_const(items))
        overlay->recalculate(page, constants);
}

void UvoGraphOverlayList::moveItem(int index, double dx, double dy, double d3)
{
    if (index >= 0 && index < items.size())
        items[index]->moveBy(dx, dy, d3);
}

void UvoGraphOverlayList::dragItem(int index, UvoPointerPosition from, UvoPointerPosition to, double zoom)
{
    if (index >= 0 && index < items.size())
        items[index]->dragTo(from, to, zoom);
}

void UvoGraphOverlayList::drawAll(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *constants,
                                  double scale, bool suppress)
{
    for (UvoGraphOverlay *overlay : std::as_const(items))
        overlay->draw(painter, plane, constants, scale, false, suppress);
}

int UvoGraphOverlayList::hitTest(UvoPointerPosition *position, UvoPlane5 *plane)
{
    // Later overlays are drawn on top, so the search runs backwards: when 0 and 2 are both hit, 2
    // is returned.
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        if (items[i]->isShown() && items[i]->hitTest(position, plane))
            return i;
    }
    return -1;
}

void UvoGraphOverlayList::setSelected(int index, bool value)
{
    if (index >= 0 && index < items.size())
        items[index]->selected = value;
}

void UvoGraphOverlayList::deselectAll()
{
    for (UvoGraphOverlay *overlay : std::as_const(items))
        overlay->selected = false;
}

void UvoGraphOverlayList::selectAll()
{
    for (UvoGraphOverlay *overlay : std::as_const(items))
        overlay->selected = overlay->isShown();
}

void UvoGraphOverlayList::selectInRect(QRect rectangle)
{
    for (UvoGraphOverlay *overlay : std::as_const(items)) {
        if (overlay->isShown())
            overlay->selectInRect(rectangle);
        else
            overlay->selected = false;
    }
}

bool UvoGraphOverlayList::deleteSelected(UvoUndoStack *stack)
{
    // Taken before the loop shortens the list; the result is true even when nothing was selected.
    const bool hadAny = !items.isEmpty();
    int i = 0;
    while (i < items.size()) {
        UvoGraphOverlay *overlay = items[i];
        if (!overlay->selected) {
            ++i;
            continue;
        }
        auto *record = new UvoUndoDelete<UvoGraphOverlay, UvoGraphOverlayList>(this, overlay);
        // Read before add(), because it decides who owns the record: the stack when it is
        // recording, otherwise this function, which deletes it.
        const bool taken = stack && stack->recording;
        if (stack)
            stack->add(record);
        if (!taken)
            delete record;  // no open group: the stack did not take it
        // The index remembered is the one at removal: with 0 and 1 of three selected, both
        // remember 0, so putting them back in reverse order restores the original order.
        takeOutAt(i);       // the next overlay moves into place i
    }
    return hadAny;
}

bool UvoGraphOverlayList::usesConstant(const QString &name)
{
    for (UvoGraphOverlay *overlay : std::as_const(items)) {
        if (overlay->usesConstant(name))
            return true;
    }
    return false;
}
