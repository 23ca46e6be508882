#pragma once
// Bytes of the older raw document layouts (little-endian values and 8-bit
// texts with a one-byte length) and of current records, written by hand.
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QIODevice>

#include "foundation/recordstream.h"

struct RawWriter
{
    QByteArray bytes;
    void string(const QByteArray &s)
    {
        bytes.append(char(s.size()));
        bytes.append(s);
    }
    void int16(qint16 v) { bytes.append(reinterpret_cast<const char *>(&v), 2); }
    void int32(qint32 v) { bytes.append(reinterpret_cast<const char *>(&v), 4); }
    void boolean(bool v) { bytes.append(char(v ? 1 : 0)); }
    void real(double v) { bytes.append(reinterpret_cast<const char *>(&v), 8); }
    void point(double x, double y)
    {
        real(x);
        real(y);
    }
    // Second pen layout: style, blue, green, red, alpha, width (1/100 mm).
    void pen2(QColor c, double hundredthsMm)
    {
        int32(0);
        bytes.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append(char(c.alpha()));
        real(hundredthsMm);
    }
    // First pen layout: 4 skipped bytes, style, colour, width * 47.
    void pen1(double width)
    {
        int32(0);
        int32(0);
        int32(0);
        real(width * 47.0);
    }
    // Brush: style (54 none), blue, green, red, alpha.
    void brush(QColor c)
    {
        int32(0);
        bytes.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append(char(c.alpha()));
    }
    void colour(QColor c)
    {
        bytes.append(char(c.red())).append(char(c.green())).append(char(c.blue())).append(char(0));
    }
};

// A current record stream over bytes written by the function.
template <typename Write>
QByteArray recordBytes(Write write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepareRecordStream(out);
    write(out);
    return bytes;
}
