/*
 * Finds one style flag of one function in the page's list and swaps it with a stored value, so
 * undo and redo are the same step.
 */
#include "document/base/uvoundorecords.h"

#include "function/uvofunction5.h"

bool *functionFlag(UvoFunction5 &function, UvoFunctionFlag flag)
{
    UvoOptionFunction4 &o = function.options;
    switch (flag) {
    case UvoFunctionFlag::FirstDerivative: return &o.showFirstDerivative;
    case UvoFunctionFlag::SecondDerivative: return &o.showSecondDerivative;
    case UvoFunctionFlag::PlotAsPoints: return &o.plotAsPoints;
    case UvoFunctionFlag::VerticalAsymptotes: return &o.vAsym;
    case UvoFunctionFlag::OtherAsymptotes: return &o.hAsym;
    case UvoFunctionFlag::DomainLow: return &o.showLow;
    case UvoFunctionFlag::DomainHigh: return &o.showHigh;
    case UvoFunctionFlag::Arrows: return &o.showFunctionArrows;
    }
    return nullptr;
}

UvoUndoFlag::UvoUndoFlag(QVector<UvoFunction5> *functions, int functionIndex, UvoFunctionFlag flag)
    : functions(functions), functionIndex(functionIndex), flag(flag)
{
    // The old value is read here, so the record has to be made before the flag changes.
    if (const bool *live = target())
        snapshot = *live;
}

void UvoUndoFlag::describe(QString &text) const
{
    text += QStringLiteral("UndoFlag %1 %2 \r\n").arg(functionIndex).arg(int(flag));
}

bool *UvoUndoFlag::target() const
{
    if (!functions || functionIndex < 0 || functionIndex >= functions->size())
        return nullptr;
    // Looked up afresh on each call, because a pointer into the list dies when the vector
    // reallocates.
    return functionFlag((*functions)[functionIndex], flag);
}

void UvoUndoFlag::swap()
{
    bool *live = target();
    if (!live)
        return;
    // Flag false when recorded, then toggled on: undo writes false and keeps true, redo writes
    // true and keeps false.
    const bool current = *live;
    *live = snapshot;
    snapshot = current;
}
