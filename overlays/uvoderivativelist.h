#pragma once
// The page's tangent and secant lines, the texts they hand to annotations
// ("$equation", "$tangentline") and the list's document records.
#include "document/base/uvographoverlaylist.h"
#include "overlays/uvotangentline.h"

class UvoConstantSet;

class UvoDerivativeList : public UvoGraphOverlayList
{
public:
    UvoDerivativeList() = default;
    ~UvoDerivativeList() override;

    UvoTangentLine *line(int index) const;
    // Deep copies of the other list's live and removed lines.
    void copyFrom(const UvoDerivativeList &other);

    // "d/dx " and the converted derivative label, or for a proper secant
    // the converted difference quotient alone; empty for an index outside
    // the list.
    QString derivativeText(int index, UvoConstantSet *constants) const;
    // The converted equation of the line; empty outside the list.
    QString equationText(int index, UvoConstantSet *constants) const;
    // Replaces the world point by its foot on the line at index; nothing
    // for an index outside the list.
    void projectOntoLine(UvoPoint &point, int index) const;

    // Raw layouts of documents of file versions 4 and 3; true when the
    // list's closing tag matched.
    bool readLegacy(QDataStream &s);
    bool readOldest(QDataStream &s);
};

// Record "UvoDerivativeList" version 2: count, then the live lines.
QDataStream &operator<<(QDataStream &s, const UvoDerivativeList &list);
// Counts beyond what the stream can hold read no line.
QDataStream &operator>>(QDataStream &s, UvoDerivativeList &list);
