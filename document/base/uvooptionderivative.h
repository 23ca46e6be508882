#pragma once
// The page's default style of new tangent and secant lines, with its
// settings group and its stream records (current and the two older raw
// layouts).
#include <QString>

#include "foundation/uvopen.h"

class QDataStream;

class UvoOptionDerivative
{
public:
    UvoOptionDerivative();
    virtual ~UvoOptionDerivative();

    // Solid red pen of 0.5 pt; Style 0 (tangent).
    void setDefaults();

    // Keys "Pen" (a QPen) and "Style" (0..1) in the given group.
    void writeSettings(const QString &group) const;
    void readSettings(const QString &group);

    // Raw record of file version 4 (second legacy pen layout and a style)
    // and of file version 3 (first legacy pen layout, no style); true when
    // the closing tag matched.
    bool readLegacy(QDataStream &s);
    bool readOldest(QDataStream &s);

    UvoPen Pen;
    int Style = 0;  // 0 tangent, 1 secant
};

// Tag "UvoOptionDerivative", version 3: UvoPen, qint32 style, closing tag.
QDataStream &operator<<(QDataStream &s, const UvoOptionDerivative &o);
// Versions 3 and 2 (a plain QPen); any other version skips to the closing
// tag.
QDataStream &operator>>(QDataStream &s, UvoOptionDerivative &o);
