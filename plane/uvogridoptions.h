#pragma once
// The grid of the coordinate plane: lines, dots or a polar grid, with the
// pens and dot marks. A plain value record held by the plane options.
#include <QColor>
#include <QString>

#include "foundation/uvopen.h"

class QDataStream;

class UvoGridOptions
{
public:
    UvoGridOptions() = default;

    // Factory defaults; the name is not used.
    void setDefaults(const QString &name = QString());
    // Copies every field.
    void copyFrom(const UvoGridOptions &other);

    // The raw grid layout of the oldest documents (inside "UvoOptionPlane4").
    // Always true.
    bool readLegacy(QDataStream &in);

    // The settings group (a new QSettings each time; the writer syncs).
    void writeSettings(const QString &group) const;
    void readSettings(const QString &group);

    bool ShowGrid = true;         // the grid is drawn at all
    bool ShowGridDots = false;    // dots at grid points instead of lines
    bool UsePolarGrid = false;    // circles and rays
    int PolarRays = 24;           // rays of the polar grid, 0..72
    UvoPen xGridMajorPen;         // also the polar grid's major circles and rays
    UvoPen xGridMinorPen;         // also the polar grid's minor circles
    UvoPen yGridMajorPen;
    UvoPen yGridMinorPen;
    int MinorDot = 2;             // point-mark styles 0..10
    int MajorDot = 1;
    QColor MinorDotColor;
    QColor MajorDotColor;
    int MinorDotSize = 3;         // sizes: device pixels at drawing scale 1
    int MajorDotSize = 6;

    // Format version written by operator<<.
    static constexpr qint8 StreamVersion = 3;
    // Upper bound of PolarRays wherever it is read from outside.
    static constexpr int MaxPolarRays = 72;
};

// The grid record inside the plane record: version byte and fields, no tag.
// Reading takes versions 2 (plain pens) and 3; versions 0 and 1 carry
// nothing further; any other byte is a damaged record: nothing more is read
// and the stream is marked corrupt. Numbers read are kept in bounds
// (PolarRays 0..72, dot styles 0..10, sizes 0..1000).
QDataStream &operator<<(QDataStream &out, const UvoGridOptions &grid);
QDataStream &operator>>(QDataStream &in, UvoGridOptions &grid);
