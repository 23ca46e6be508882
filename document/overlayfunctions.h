#pragma once
// Overlays stay with the function they were made for: when the page's
// function list is rebuilt they move to their function's new index, and
// those of a removed function leave with it. Live annotations stay with the
// function and overlay they show, also when overlays are deleted. The undo
// record takes the lists back to what they were.
#include <QHash>
#include <QString>
#include <QVector>

#include <utility>

#include "document/base/uvoundostack.h"

class UvoAnnotation;
class UvoAnnotationList;
class UvoGraphOverlay;
class UvoGraphOverlayList;
class UvoGraphWidget;

// Gives each overlay of the page the new index of its function:
// newIndex[i] is where function i went, -1 when it was removed. An overlay
// of a removed function (for an integral between two functions, of either)
// is taken out of its list and kept for undo; an index the map does not
// hold is left as it is. Live annotations (those that show a point of
// interest) follow their functions and overlays the same way, and leave
// with them. True when anything changed.
bool followFunctions(UvoGraphWidget &page, const QVector<int> &newIndex);

// The page's live tangent lines, integrals and marked points in list order:
// the places by which live annotations name them.
struct UvoOverlayPlaces
{
    QVector<UvoGraphOverlay *> tangents;
    QVector<UvoGraphOverlay *> integrals;
    QVector<UvoGraphOverlay *> markedPoints;
};
UvoOverlayPlaces overlayPlaces(const UvoGraphWidget &page);

// Live annotations follow the tangent lines, integrals and marked points
// that moved in their lists since `before` was taken (as when an overlay
// before them was deleted), and leave with those that left (kept for undo).
// True when an annotation changed.
bool followOverlays(UvoGraphWidget &page, const UvoOverlayPlaces &before);

// Snapshot of the page's four overlay lists and its annotations: their
// live and kept objects in order and the function indices of each (of an
// annotation, its point text and function index). Made before the change; undo
// and redo swap it with the lists.
class UvoUndoOverlayFunctions : public UvoUndoRec
{
public:
    explicit UvoUndoOverlayFunctions(UvoGraphWidget *page);

    void describe(QString &text) const override;
    void undo() override { swap(); }
    void redo() override { swap(); }
    // Sets the lists and annotations back to the snapshot, which stays as
    // it is.
    void takeBack();

private:
    struct ListState
    {
        UvoGraphOverlayList *list = nullptr;
        bool integral = false;  // integrals have a second function
        QVector<UvoGraphOverlay *> items;
        QVector<UvoGraphOverlay *> removed;
        QHash<UvoGraphOverlay *, qsizetype> removedIndex;
        QHash<UvoGraphOverlay *, std::pair<int, int>> functions;  // index, second index
    };
    struct AnnotationState
    {
        UvoAnnotationList *list = nullptr;
        QVector<UvoAnnotation *> items;
        QVector<UvoAnnotation *> removed;
        QHash<UvoAnnotation *, qsizetype> removedIndex;
        QHash<UvoAnnotation *, std::pair<QString, int>> points;  // point text, function index
    };
    static ListState capture(UvoGraphOverlayList *list, bool integral);
    static void restore(const ListState &state);
    static AnnotationState captureAnnotations(UvoAnnotationList *list);
    static void restoreAnnotations(const AnnotationState &state);
    void swap();
    void restoreAll();

    UvoGraphWidget *page = nullptr;
    QVector<ListState> lists;
    AnnotationState annotations;
};
