#pragma once
// The undo records of a graph page: a snapshot swap of one value, the
// creation and the deletion of an object in an owning list, and the toggle
// of one style flag of one function.
#include <QString>
#include <QVector>

#include "document/base/uvoundostack.h"

class UvoFunction5;
class UvoOptionFunction4;

// Snapshot of one value. Made before the change, so the snapshot holds the
// old value; undo and redo are one and the same swap with the live value.
template <typename T>
class UvoUndoEdit : public UvoUndoRec
{
public:
    explicit UvoUndoEdit(T *target) : target(target)
    {
        if (target)
            snapshot = *target;
    }

    void describe(QString &text) const override
    {
        text += QStringLiteral("UndoEdit %1 \r\n").arg(quintptr(target));
    }
    void undo() override { swap(); }
    void redo() override { swap(); }
    virtual void setSnapshot(const T &value) { snapshot = value; }

    T snapshot{};
    T *target = nullptr;

private:
    void swap()
    {
        if (!target)
            return;
        T current;
        current = *target;
        *target = snapshot;
        snapshot = current;
    }
};

// A new object of an owning list (UvoObjectVector): undo takes it out of
// the live objects, redo puts it back where it was. The list owns it.
template <typename T, typename List>
class UvoUndoCreate : public UvoUndoRec
{
public:
    UvoUndoCreate(List *list, T *object) : list(list), object(object) {}

    void describe(QString &text) const override
    {
        text += QStringLiteral("UndoCreate %1 \r\n").arg(quintptr(object));
    }
    void undo() override
    {
        if (list && object)
            list->takeOut(object);
    }
    void redo() override
    {
        if (list && object)
            list->putBack(object);
    }

    List *list = nullptr;
    T *object = nullptr;
};

// A deleted object of an owning list: undo puts it back at the index it had,
// redo takes it out again. The list owns it.
template <typename T, typename List>
class UvoUndoDelete : public UvoUndoRec
{
public:
    UvoUndoDelete(List *list, T *object) : list(list), object(object) {}

    void undo() override
    {
        if (list && object)
            list->putBack(object);
    }
    void redo() override
    {
        if (list && object)
            list->takeOut(object);
    }

    List *list = nullptr;
    T *object = nullptr;
};

// The style flags of a function that the page's toggles change.
enum class UvoFunctionFlag {
    FirstDerivative,
    SecondDerivative,
    PlotAsPoints,
    VerticalAsymptotes,
    OtherAsymptotes,
    DomainLow,
    DomainHigh,
    Arrows
};

// The flag of a function's style record, or null.
bool *functionFlag(UvoFunction5 &function, UvoFunctionFlag flag);

// Snapshot of one style flag of one function, named by the function's index
// in the page's list and the flag, so it stays right when the list grows,
// is shared with another snapshot or is replaced. An index that is no longer
// in the list makes undo and redo do nothing.
class UvoUndoFlag : public UvoUndoRec
{
public:
    // functions is the page's own list, which lives as long as the page.
    UvoUndoFlag(QVector<UvoFunction5> *functions, int functionIndex, UvoFunctionFlag flag);

    void describe(QString &text) const override;
    void undo() override { swap(); }
    void redo() override { swap(); }

    // The live flag, or null when the function is gone.
    bool *target() const;

    QVector<UvoFunction5> *functions = nullptr;
    int functionIndex = -1;
    UvoFunctionFlag flag = UvoFunctionFlag::FirstDerivative;
    bool snapshot = false;

private:
    void swap();
};
