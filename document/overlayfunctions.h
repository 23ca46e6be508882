#pragma once
// Overlays stay with the function they were made for: when the page's
// function list is rebuilt they move to their function's new index, and
// those of a removed function leave with it. The undo record takes the
// lists back to what they were.
#include <QHash>
#include <QVector>

#include <utility>

#include "document/base/uvoundostack.h"

class UvoGraphOverlay;
class UvoGraphOverlayList;
class UvoGraphWidget;

// Gives each overlay of the page the new index of its function:
// newIndex[i] is where function i went, -1 when it was removed. An overlay
// of a removed function (for an integral between two functions, of either)
// is taken out of its list and kept for undo; an index the map does not
// hold is left as it is. True when anything changed.
bool followFunctions(UvoGraphWidget &page, const QVector<int> &newIndex);

// Snapshot of the page's four overlay lists: their live and kept objects
// in order and the function indices of each. Made before the change; undo
// and redo swap it with the lists.
class UvoUndoOverlayFunctions : public UvoUndoRec
{
public:
    explicit UvoUndoOverlayFunctions(UvoGraphWidget *page);

    void describe(QString &text) const override;
    void undo() override { swap(); }
    void redo() override { swap(); }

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
    static ListState capture(UvoGraphOverlayList *list, bool integral);
    static void restore(const ListState &state);
    void swap();

    UvoGraphWidget *page = nullptr;
    QVector<ListState> lists;
};
