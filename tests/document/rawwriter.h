#pragma once
// Little-endian writer of the older raw document layouts, for hand-made
// byte fixtures, and a writer of current (Qt 4.8 stream) records.
#include <QByteArray>
#include <QColor>
#include <QDataStream>

#include "foundation/recordstream.h"

struct RawWriter
{
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    RawWriter() { out.setByteOrder(QDataStream::LittleEndian); }

    // An 8-bit text with a one-byte length prefix.
    void text(const QByteArray &t)
    {
        out << quint8(t.size());
        out.writeRawData(t.constData(), int(t.size()));
    }
    void flag(bool b) { out << quint8(b ? 1 : 0); }
    void int32(qint32 v) { out << v; }
    void int16(qint16 v) { out << v; }
    void real(double v) { out << v; }
    // Colour bytes red, green, blue, unused.
    void colour(QColor c) { out << quint8(c.red()) << quint8(c.green()) << quint8(c.blue()) << quint8(0); }
    // Second pen layout: style, colour bytes blue, green, red, alpha, width
    // in hundredths of a millimetre.
    void pen2(qint32 style, QColor c, double hundredthsMm)
    {
        out << style << quint8(c.blue()) << quint8(c.green()) << quint8(c.red()) << quint8(255) << hundredthsMm;
    }
    // First pen layout: 4 bytes skipped, style, colour bytes, width * 47.
    void pen1(qint32 style, QColor c, double width47)
    {
        out << qint32(0) << style << quint8(c.red()) << quint8(c.green()) << quint8(c.blue()) << quint8(0)
            << width47;
    }
    // Font: weight, italic, face name, colour and height (47 per point).
    void font(qint32 weight, bool italic, const QByteArray &face, QColor c, qint32 height)
    {
        int32(0);
        int32(weight);
        flag(italic);
        flag(false);
        flag(false);
        out << quint8(0);
        QByteArray name = face.left(31);
        name.append(QByteArray(32 - name.size(), '\0'));
        out.writeRawData(name.constData(), 32);
        colour(c);
        int32(height);
    }
    // First brush layout: style (54 none, else solid), colour blue, green,
    // red, alpha.
    void brush1(qint32 style, QColor c)
    {
        out << style << quint8(c.blue()) << quint8(c.green()) << quint8(c.red()) << quint8(c.alpha());
    }
    // Second brush layout: 8 bytes, colour blue, green, red, alpha, 4 bytes.
    void brush2(QColor c)
    {
        out << qint32(0) << qint32(0) << quint8(c.blue()) << quint8(c.green()) << quint8(c.red())
            << quint8(c.alpha()) << qint32(0);
    }
    void start(const QByteArray &tag, qint16 version)
    {
        text(tag);
        int16(version);
    }
    void end(const QByteArray &tag) { text("/" + tag + "/"); }
};

// A stream for writing current records.
struct RecordWriter
{
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    RecordWriter() { prepareRecordStream(out); }
};
