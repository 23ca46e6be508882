#pragma once
// The owning vector that the overlay lists and the annotation list derive
// from: the live objects in drawing order and the objects removed by an
// undoable deletion (or by undoing their creation), kept for undo and redo.
//
// Ownership: every object in either vector belongs to the concrete list,
// whose destructor calls deleteAll(); this template deletes nothing itself.
#include <QHash>
#include <QObject>
#include <QVector>

#include <algorithm>

template <typename T>
class UvoObjectVector : public QObject
{
public:
    UvoObjectVector() : QObject(nullptr) {}
    ~UvoObjectVector() override = default;

    // The live object at index; 0 <= index < count() is the caller's duty.
    virtual T *at(int index) { return items.at(index); }
    // Replaces the pointer at index when in range; the old object is kept.
    virtual void set(int index, T *object)
    {
        if (index >= 0 && index < items.size())
            items[index] = object;
    }
    // Appends; returns the new index.
    virtual int append(T *object)
    {
        items.append(object);
        return int(items.size()) - 1;
    }
    // Inserts at the front; returns 0.
    virtual int prepend(T *object)
    {
        items.prepend(object);
        return 0;
    }
    // Empties both vectors; deletes nothing.
    virtual void clear()
    {
        items.clear();
        removed.clear();
        removedIndex.clear();
    }

    int count() const { return int(items.size()); }

    // Moves the live object at index to the removed store, remembering the
    // index so that putBack() returns it to the same place. Null when the
    // index is out of range.
    T *takeOutAt(int index)
    {
        if (index < 0 || index >= items.size())
            return nullptr;
        T *object = items.takeAt(index);
        removed.append(object);
        removedIndex.insert(object, qsizetype(index));
        return object;
    }
    // Moves the object from the live objects to the removed store; nothing
    // when it is not live. The others keep their order.
    void takeOut(T *object) { takeOutAt(int(items.indexOf(object))); }
    // Moves the object from the removed store back to the index it had when
    // it was taken out (the end when the list is now shorter); nothing when
    // it is not in the removed store.
    void putBack(T *object)
    {
        const qsizetype r = removed.lastIndexOf(object);
        if (r < 0)
            return;
        removed.removeAt(r);
        const qsizetype index = removedIndex.contains(object) ? removedIndex.take(object) : items.size();
        items.insert(qBound(qsizetype(0), index, items.size()), object);
    }

    // Deletes the objects of both vectors, each once, and empties them.
    void deleteAll()
    {
        QVector<T *> all = items + removed;
        clear();
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        qDeleteAll(all);
    }

    QVector<T *> items;    // live objects: index 0 drawn first, the last on top
    QVector<T *> removed;  // objects kept for undo and redo
    // The index each removed object had; one appended to `removed` directly
    // has none and returns at the end.
    QHash<T *, qsizetype> removedIndex;
};
