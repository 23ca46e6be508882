// Overlays following their functions through a rebuilt function list.
#include "document/overlayfunctions.h"

#include <QString>

#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/uvographwidget.h"
#include "foundation/taggedtext.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

namespace {

// The second function of an integral (-1 the x axis); -1 for the others.
int secondFunctionOf(UvoGraphOverlay *overlay, bool integral)
{
    // The cast is unchecked: the flag must be true for the integral list and for no other, because
    // it alone decides how the overlay is read.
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
    // With the map {0, -1, 1}, function 2 becomes 1, function 1 gives -1 as removed, and 5 stays 5
    // because it lies past the end. An empty map therefore changes nothing.
    return index >= 0 && index < newIndex.size() ? newIndex[index] : index;
}

// Where each of the overlays went in the list: its place now, -1 when it
// is no longer live.
QVector<int> placesNow(const QVector<UvoGraphOverlay *> &before, const UvoGraphOverlayList *list)
{
    // If B was taken out of A, B, C, the result is {0, -1, 1}: the position is the old place, the
    // value the new one. Without a list each place is -1.
    QVector<int> places;
    places.reserve(before.size());
    for (UvoGraphOverlay *overlay : before)
        places.append(list ? int(list->items.indexOf(overlay)) : -1);
    return places;
}

// Fills moved (when given) with where each live overlay of the list went:
// its new place in the list, -1 when it was taken out.
bool followList(UvoGraphOverlayList *list, bool integral, const QVector<int> &newIndex,
                QVector<int> *moved = nullptr)
{
    if (!list)
        return false;
    // The order before the loop is kept because placesNow needs the old places once overlays have
    // been taken out.
    const QVector<UvoGraphOverlay *> before = list->items;
    bool changed = false;
    // Runs from the end so that taking out entry i shifts just the entries already handled.
    for (int i = list->count() - 1; i >= 0; --i) {
        UvoGraphOverlay *overlay = list->items[i];
        const int first = overlay->functionIndex;
        const int second = secondFunctionOf(overlay, integral);
        // An index of -1 means no function, so it cannot count as removed; an index that was valid
        // and now maps to -1 does. An integral goes when either of its functions does, while one
        // against the x axis depends on its first function alone.
        const bool gone = (first >= 0 && followed(first, newIndex) < 0)
                          || (integral && second >= 0 && followed(second, newIndex) < 0);
        if (gone) {
            overlay->selected = false;
            // The overlay leaves with its old function index still in place, as the assignments
            // below are skipped for it.
            list->takeOutAt(i);
            changed = true;
            continue;
        }
        overlay->functionIndex = followed(first, newIndex);
        setSecondFunction(overlay, integral, integral ? followed(second, newIndex) : -1);
        changed = changed || overlay->functionIndex != first || secondFunctionOf(overlay, integral) != second;
    }
    if (moved)
        *moved = placesNow(before, list);
    return changed;
}

// The new place of a point of interest's overlay: unchanged for an index
// the map does not hold.
int movedOverlay(int id, const QVector<int> *moved)
{
    return moved && id >= 0 && id < moved->size() ? (*moved)[id] : id;
}

// Live annotations (those that show a point of interest of the page) name
// their functions, and an overlay by its place in its list, in the point's
// text: they follow both, and leave with a removed function or overlay.
bool followAnnotations(UvoGraphWidget &page, const QVector<int> &newIndex, const QVector<int> &tangents,
                       const QVector<int> &integrals, const QVector<int> &markedPoints)
{
    // Uses the place maps made by followList or placesNow, so the overlay lists must already have
    // their new order when this runs.
    UvoAnnotationList *list = page.annotations;
    if (!list)
        return false;
    bool changed = false;
    for (int i = list->count() - 1; i >= 0; --i) {
        UvoAnnotation *a = list->items[i];
        UvoPointOfInterest q;
        // An annotation with no anchor object, or whose text does not read as a point of interest,
        // names nothing that could move and is left alone.
        if (!a || !a->hasAnchorObject || !poiFromText(q, a->objectText))
            continue;
        // The id is a place in a list for these three kinds only; for other points the null map
        // keeps it unchanged and out of the removal test.
        const QVector<int> *moved = q.type == UvoPoiType::TangentLine  ? &tangents
                                    : q.type == UvoPoiType::Integral    ? &integrals
                                    : q.type == UvoPoiType::MarkedPoint ? &markedPoints
                                                                        : nullptr;
        const int fn = followed(q.fn, newIndex);
        const int fn2 = followed(q.fn2, newIndex);
        const int id = movedOverlay(q.id, moved);
        // Each part asks whether a reference that was set has become -1. For tangent places {0,
        // -1, 1}, an annotation with id 1 leaves and one with id 2 is rewritten to id 1.
        const bool gone = (q.fn >= 0 && fn < 0) || (q.fn2 >= 0 && fn2 < 0) || (moved && q.id >= 0 && id < 0);
        if (gone) {
            a->selected = false;
            list->takeOutAt(i);
            changed = true;
            continue;
        }
        const int functionIndex = followed(a->functionIndex, newIndex);
        // Without this test an unaffected annotation would be reported as changed and its text
        // rewritten.
        if (fn == q.fn && fn2 == q.fn2 && id == q.id && functionIndex == a->functionIndex)
            continue;
        // The text and the annotation's own functionIndex both name the function, so they are
        // updated together.
        setTaggedNumber(a->objectText, QStringLiteral("fn"), fn);
        setTaggedNumber(a->objectText, QStringLiteral("fn2"), fn2);
        setTaggedNumber(a->objectText, QStringLiteral("id"), id);
        a->functionIndex = functionIndex;
        changed = true;
    }
    return changed;
}

} // namespace

bool followFunctions(UvoGraphWidget &page, const QVector<int> &newIndex)
{
    // A map that sends each index to itself, or an empty one, moves nothing, so the lists and the
    // hit indices stay untouched.
    bool identity = true;
    for (int i = 0; i < newIndex.size() && identity; ++i)
        identity = newIndex[i] == i;
    if (identity)
        return false;
    QVector<int> tangents, integrals, markedPoints;
    bool changed = followList(page.tangents, false, newIndex, &tangents);
    // The call stands before the "|| changed" so that it runs even when an earlier list has
    // already changed; the other way round, short-circuiting would skip it.
    changed = followList(page.integrals, true, newIndex, &integrals) || changed;
    changed = followList(page.markedPoints, false, newIndex, &markedPoints) || changed;
    changed = followList(page.tables, false, newIndex) || changed;
    // Comes last because it needs the three place maps that the calls above fill.
    changed = followAnnotations(page, newIndex, tangents, integrals, markedPoints) || changed;
    if (changed) {
        // The hit indices named places in the lists that have moved.
        page.selectedTangent = page.selectedIntegral = page.selectedMarkedPoint = page.selectedTable = -1;
        page.overlaysChanged = true;
    }
    return changed;
}

UvoOverlayPlaces overlayPlaces(const UvoGraphWidget &page)
{
    // A list the page does not have leaves its vector empty; ids then fall outside the map, and
    // annotations naming them stay as they are.
    UvoOverlayPlaces places;
    if (page.tangents)
        places.tangents = page.tangents->items;
    if (page.integrals)
        places.integrals = page.integrals->items;
    if (page.markedPoints)
        places.markedPoints = page.markedPoints->items;
    return places;
}

bool followOverlays(UvoGraphWidget &page, const UvoOverlayPlaces &before)
{
    // No function moved: the annotations follow their overlays only.
    return followAnnotations(page, {}, placesNow(before.tangents, page.tangents),
                             placesNow(before.integrals, page.integrals),
                             placesNow(before.markedPoints, page.markedPoints));
}

// Captures the state at construction, so the record has to be made before followFunctions or
// followOverlays runs. With no page it stays empty, and swap and takeBack do nothing.
UvoUndoOverlayFunctions::UvoUndoOverlayFunctions(UvoGraphWidget *page) : page(page)
{
    if (!page)
        return;
    lists.append(capture(page->tangents, false));
    lists.append(capture(page->integrals, true));
    lists.append(capture(page->markedPoints, false));
    lists.append(capture(page->tables, false));
    annotations = captureAnnotations(page->annotations);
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
    // Covers kept overlays as well as live ones, so an overlay that moves between the two lists
    // gets back the indices it had at this moment.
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
    // The lists hold pointers, so putting them back does not undo changes inside the objects; the
    // indices are written back one by one.
    for (auto it = state.functions.cbegin(); it != state.functions.cend(); ++it) {
        it.key()->functionIndex = it.value().first;
        setSecondFunction(it.key(), integral, it.value().second);
    }
}

UvoUndoOverlayFunctions::AnnotationState UvoUndoOverlayFunctions::captureAnnotations(UvoAnnotationList *list)
{
    AnnotationState state;
    state.list = list;
    if (!list)
        return state;
    state.items = list->items;
    state.removed = list->removed;
    state.removedIndex = list->removedIndex;
    for (UvoAnnotation *a : list->items + list->removed) {
        // Null entries are left out, which lets restoreAnnotations use each key without a test.
        if (a)
            state.points.insert(a, {a->objectText, a->functionIndex});
    }
    return state;
}

void UvoUndoOverlayFunctions::restoreAnnotations(const AnnotationState &state)
{
    UvoAnnotationList *list = state.list;
    if (!list)
        return;
    list->items = state.items;
    list->removed = state.removed;
    list->removedIndex = state.removedIndex;
    for (auto it = state.points.cbegin(); it != state.points.cend(); ++it) {
        it.key()->objectText = it.value().first;
        it.key()->functionIndex = it.value().second;
    }
}

// Serves undo and redo alike: after each call the record holds the state it has just replaced, so
// the next call goes the other way.
void UvoUndoOverlayFunctions::swap()
{
    if (!page)
        return;
    // The present state must be captured before restoreAll overwrites it, and from the same lists
    // in the same order, so that each new state replaces its counterpart.
    QVector<ListState> current;
    for (const ListState &state : std::as_const(lists))
        current.append(capture(state.list, state.integral));
    AnnotationState currentAnnotations = captureAnnotations(annotations.list);
    restoreAll();
    lists = std::move(current);
    annotations = std::move(currentAnnotations);
}

void UvoUndoOverlayFunctions::takeBack()
{
    if (page)
        restoreAll();
}

// Expects a page; swap and takeBack check for one before calling.
void UvoUndoOverlayFunctions::restoreAll()
{
    for (const ListState &state : lists)
        restore(state);
    restoreAnnotations(annotations);
    // The hit indices are places in lists that have just been replaced, so they are cleared as in
    // followFunctions.
    page->selectedTangent = page->selectedIntegral = page->selectedMarkedPoint = page->selectedTable = -1;
    page->overlaysChanged = true;
}
