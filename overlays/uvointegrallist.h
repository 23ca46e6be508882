#pragma once
// The page's integrals, the texts they hand to annotations ("$equation",
// "$integral", "$area") and the list's document records.
#include "document/base/uvographoverlaylist.h"
#include "overlays/uvointegralfunction.h"

class UvoConstantSet;

class UvoIntegralList : public UvoGraphOverlayList
{
public:
    UvoIntegralList() = default;
    ~UvoIntegralList() override;

    UvoIntegralFunction *integral(int index) const;
    // Deep copies of the other list's live and removed integrals.
    void copyFrom(const UvoIntegralList &other);

    // The area with `decimals` places (4 by default), "Undefined" where the
    // integral has none; empty outside the list.
    QString areaText(int index, UvoConstantSet *constants, int decimals = 4) const;
    // The signed value with 6 decimals, "Undefined" where the integral has
    // none; empty outside the list.
    QString integralValueText(int index, UvoConstantSet *constants) const;
    // The area differs from the value and the integral asks to show it.
    bool showsArea(int index) const;
    // The integral as an equation, "int(lower,upper) f  dx" (with
    // " - [g]" between two functions; against the y axis
    // "int(x=lower,x=upper) x  dy", the integral the figures are), or the
    // translated "Sum" for the strip methods; slider constants take their
    // values, but never the d of "dx" or "dy".
    // An empty limit label takes its bound text. Empty outside the list or
    // for an integral whose function was not found.
    QString integralLabelText(int index, UvoConstantSet *constants);
    QString twoFunctionLabel(int index, QChar separator, UvoConstantSet *constants) const;
    QString oneFunctionLabel(int index, QChar separator, UvoConstantSet *constants) const;

    // Raw layouts of documents of file versions 4 and 3.
    bool readLegacy(QDataStream &s);
    bool readOldest(QDataStream &s);
};

// Record "UvoIntegralList" version 2: count, then the live integrals.
QDataStream &operator<<(QDataStream &s, const UvoIntegralList &list);
QDataStream &operator>>(QDataStream &s, UvoIntegralList &list);
