/*
 * Keeps undo and redo records in two lists, numbered by group. Callers bracket the work with begin
 * and end calls, take records one at a time and run them themselves. A taken record just moves to
 * the other list and still belongs to the stack.
 */
#include "document/base/uvoundostack.h"

#include <QString>

void UvoUndoRec::describe(QString &) const
{
}

UvoUndoStack::~UvoUndoStack()
{
    clearRedo();
    clearUndo();
}

int UvoUndoStack::beginGroup()
{
    if (!isIdle())
        return UvoUndoBusy;
    ++group;
    recording = true;
    count = 0;
    // The new group reuses the number of an undone one: after undoing group 3, the next action is
    // group 3 again, so the old records must go.
    clearRedo();
    return UvoUndoDone;
}

void UvoUndoStack::add(UvoUndoRec *record)
{
    if (!recording || !record)
        return;
    record->group = group;
    undoRecords.append(record);
    ++count;
}

int UvoUndoStack::endGroup()
{
    if (!recording)
        return UvoUndoWrongMode;
    recording = false;
    if (count == 0)
        --group;
    return UvoUndoDone;
}

int UvoUndoStack::canRedo() const
{
    return redoRecords.isEmpty() ? 0 : redoGroup - group;
}

int UvoUndoStack::beginUndo()
{
    if (!isIdle())
        return UvoUndoBusy;
    // The mode is set even when there is nothing to undo, so endUndo must follow in both cases.
    undoing = true;
    return group == 0 ? UvoUndoNothingToUndo : UvoUndoDone;
}

UvoUndoRec *UvoUndoStack::takeUndo()
{
    if (!undoing || undoRecords.isEmpty() || undoRecords.last()->group != group)
        return nullptr;
    UvoUndoRec *record = undoRecords.takeLast();
    // A group recorded as A, B goes over as B, A; takeRedo takes from the end and so gives A
    // first.
    redoRecords.append(record);
    redoGroup = record->group;
    return record;
}

int UvoUndoStack::endUndo()
{
    if (!undoing)
        return UvoUndoWrongMode;
    undoing = false;
    if (group >= 0)
        --group;
    // Never below 0: an undo with nothing to undo leaves the count alone.
    if (group < 0)
        group = 0;
    return UvoUndoDone;
}

int UvoUndoStack::beginRedo()
{
    if (isIdle())
        redoing = true;
    return UvoUndoDone;
}

UvoUndoRec *UvoUndoStack::takeRedo()
{
    if (!redoing || redoRecords.isEmpty() || redoRecords.last()->group != redoGroup)
        return nullptr;
    UvoUndoRec *record = redoRecords.takeLast();
    undoRecords.append(record);
    group = record->group;
    return record;
}

int UvoUndoStack::endRedo()
{
    if (redoing) {
        // The next group to redo has the next higher number, since undo went downwards.
        ++redoGroup;
        redoing = false;
    }
    return UvoUndoDone;
}

void UvoUndoStack::clearRedo()
{
    qDeleteAll(redoRecords);
    redoRecords.clear();
}

void UvoUndoStack::clearUndo()
{
    qDeleteAll(undoRecords);
    undoRecords.clear();
}
