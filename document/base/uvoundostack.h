#pragma once
// The undo stack of one graph page and the polymorphic base of its records.
// One user action is one group of records; undo takes back the newest group
// record by record, newest record first, and redo re-applies it in the
// order the records were first added.
#include <QVector>

class QString;

// One reversible change. The stack stamps it with its group when it takes it.
class UvoUndoRec
{
public:
    virtual ~UvoUndoRec() = default;
    // Appends a short description for debugging; the base appends nothing.
    virtual void describe(QString &text) const;
    virtual void undo() = 0;
    virtual void redo() = 0;

    int group = -1;  // number of the group it belongs to; -1 until taken
};

// Result codes of the stack's operations.
enum UvoUndoResult {
    UvoUndoDone = 0,
    UvoUndoBusy = 1,         // another mode is active
    UvoUndoWrongMode = 2,    // the matching begin was not called
    UvoUndoNothingToUndo = 4
};

class UvoUndoStack
{
public:
    UvoUndoStack() = default;
    // Deletes the records of the redo side, then those of the undo side.
    ~UvoUndoStack();
    UvoUndoStack(const UvoUndoStack &) = delete;
    UvoUndoStack &operator=(const UvoUndoStack &) = delete;

    // Opens a new group (and deletes the redo side); 1 while any mode is on.
    int beginGroup();
    // Takes the record into the open group; a record offered while no group
    // is open, or a null one, is not taken and stays its maker's.
    void add(UvoUndoRec *record);
    // Closes the group; an empty group gives its number back. 2 when no
    // group is open.
    int endGroup();

    // The newest group number (0: nothing to undo).
    int canUndo() const { return group; }
    // 0 when the redo side is empty, else redoGroup - group.
    int canRedo() const;

    int beginUndo();
    // The next record of the newest group, moved to the redo side; null when
    // the group is exhausted or no undo is under way.
    UvoUndoRec *takeUndo();
    int endUndo();

    int beginRedo();
    UvoUndoRec *takeRedo();
    int endRedo();

    // Delete every record of that side.
    void clearRedo();
    void clearUndo();

    bool isIdle() const { return !recording && !undoing && !redoing; }

    bool recording = false;
    bool undoing = false;
    bool redoing = false;
    int group = 0;
    int redoGroup = 0;
    int count = 0;
    QVector<UvoUndoRec *> undoRecords;
    QVector<UvoUndoRec *> redoRecords;
};
