// Overlays following their functions through a rebuilt function list.
#include "document/overlayfunctions.h"

#include <QString>

#include "document/uvographwidget.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

namespace {

// The second function of an integral (-1 the x axis); -1 for the others.
int secondFunctionOf(UvoGraphOverlay *overlay, bool integral)
{
    return integral ? static_cast<UvoIntegralFunction *>(overlay)->secondFunctionIndex : -1;
}

void setSecondFunction(UvoGraphOverlay *overlay, bool integral, int index)
{
    if (integral)
        static_cast<UvoIntegralFunction *>(overlay)->secondFunctionIndex = index;
}

// The new index of a function index: unchanged for no function or one the
// map does not hold; -1 when the function was removed.
int followed(int index, const QVector<int> &newIndex)
{
    return index >= 0 && index < newIndex.size() ? newIndex[index] : index;
}

bool followList(UvoGraphOverlayList *list, bool integral, const QVector<int> &newIndex)
{
    if (!list)
        return false;
    bool changed = false;
    for (int i = list->count() - 1; i >= 0; --i) {
        UvoGraphOverlay *overlay = list->items[i];
        const int first = overlay->functionIndex;
        const int second = secondFunctionOf(overlay, integral);
        const bool gone = (first >= 0 && followed(first, newIndex) < 0)
                          || (integral && second >= 0 && followed(second, newIndex) < 0);
        if (gone) {
            overlay->selected = false;
            list->takeOutAt(i);
            changed = true;
            continue;
        }
        overlay->functionIndex = followed(first, newIndex);
        setSecondFunction(overlay, integral, integral ? followed(second, newIndex) : -1);
        changed = changed || overlay->functionIndex != first || secondFunctionOf(overlay, integral) != second;
    }
    return changed;
}

} // namespace

bool followFunctions(UvoGraphWidget &page, const QVector<int> &newIndex)
{
    bool identity = true;
    for (int i = 0; i < newIndex.size() && identity; ++i)
        identity = newIndex[i] == i;
    if (identity)
        return false;
    bool changed = followList(page.tangents, false, newIndex);
    changed = followList(page.integrals, true, newIndex) || changed;
    changed = followList(page.markedPoints, false, newIndex) || changed;
    changed = followList(page.tables, false, newIndex) || changed;
    if (changed) {
        // The hit indices named places in the lists that have moved.
        page.selectedTangent = page.selectedIntegral = page.selectedMarkedPoint = page.selectedTable = -1;
        page.overlaysChanged = true;
    }
    return changed;
}

UvoUndoOverlayFunctions::UvoUndoOverlayFunctions(UvoGraphWidget *page) : page(page)
{
    if (!page)
        return;
    lists.append(capture(page->tangents, false));
    lists.append(capture(page->integrals, true));
    lists.append(capture(page->markedPoints, false));
    lists.append(capture(page->tables, false));
}

void UvoUndoOverlayFunctions::describe(QString &text) const
{
    text += QStringLiteral("UndoOverlayFunctions %1 \r\n").arg(quintptr(page));
}

UvoUndoOverlayFunctions::ListState UvoUndoOverlayFunctions::capture(UvoGraphOverlayList *list, bool integral)
{
    ListState state;
    state.list = list;
    state.integral = integral;
    if (!list)
        return state;
    state.items = list->items;
    state.removed = list->removed;
    state.removedIndex = list->removedIndex;
    for (UvoGraphOverlay *overlay : list->items + list->removed)
        state.functions.insert(overlay, {overlay->functionIndex, secondFunctionOf(overlay, integral)});
    return state;
}

void UvoUndoOverlayFunctions::restore(const ListState &state)
{
    UvoGraphOverlayList *list = state.list;
    if (!list)
        return;
    const bool integral = state.integral;
    list->items = state.items;
    list->removed = state.removed;
    list->removedIndex = state.removedIndex;
    for (auto it = state.functions.cbegin(); it != state.functions.cend(); ++it) {
        it.key()->functionIndex = it.value().first;
        setSecondFunction(it.key(), integral, it.value().second);
    }
}

void UvoUndoOverlayFunctions::swap()
{
    if (!page)
        return;
    for (ListState &state : lists) {
        ListState current = capture(state.list, state.integral);
        restore(state);
        state = std::move(current);
    }
    page->selectedTangent = page->selectedIntegral = page->selectedMarkedPoint = page->selectedTable = -1;
    page->overlaysChanged = true;
}
