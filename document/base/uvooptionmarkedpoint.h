#pragma once
// The style of a marked point: the page's defaults for new points and the
// style each point keeps. Settings group keys, the current record and the
// raw record of file version 4.
#include <QColor>
#include <QString>

class QDataStream;

class UvoOptionMarkedPoint
{
public:
    UvoOptionMarkedPoint() = default;
    virtual ~UvoOptionMarkedPoint() = default;

    // Style 3, size 6, blue, no construction lines.
    void setDefaults() { *this = UvoOptionMarkedPoint(); }

    // Keys "Style" (0..8), "Size" (0..50), "Colour", "ShowConstruction".
    void writeSettings(const QString &group) const;
    void readSettings(const QString &group);

    // Raw record of file version 4; true when the closing tag matched.
    bool readLegacy(QDataStream &s);

    int style = 3;                       // marker style of UvoPointMark1
    int size = 6;                        // marker size
    QColor colour = QColor(0, 0, 255);   // marker and construction-line colour
    bool showConstruction = false;       // construction lines to the axes
};

// Tag "UvoOptionMarkedPoint", version 3: style, size (qint32), colour, bool.
QDataStream &operator<<(QDataStream &s, const UvoOptionMarkedPoint &o);
// Versions 3 and above; an older version reads nothing more.
QDataStream &operator>>(QDataStream &s, UvoOptionMarkedPoint &o);
