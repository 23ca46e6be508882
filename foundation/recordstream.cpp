/*
 * Frames document records with opening and closing tags, and decodes the raw values, pens,
 * brushes, fonts and texts of older layouts. The functions share no state of their own: what links
 * them is the stream's device position and its status, so they must be called in the order the
 * fields were stored. Most legacy readers go through readRaw, which ignores the stream's byte
 * order and reports a short read through the status; readLegacyRect uses ordinary stream integers
 * instead. The tag searches work on the device directly and leave the status alone.
 */
#include "foundation/recordstream.h"

#include "foundation/uvopen.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QIODevice>
#include <QPen>
#include <QRect>
#include <QSettings>
#include <QtEndian>

#include <cmath>
#include <cstring>

// Must run before the first item is read or written, because the encoding of tags and numbers
// depends on both settings.
void prepareRecordStream(QDataStream &s)
{
    s.setVersion(UvoStreamVersion);
    s.setByteOrder(QDataStream::BigEndian);
}

QString closingTag(const QString &tag)
{
    return QLatin1Char('/') + tag + QLatin1Char('/');
}

void writeRecordStart(QDataStream &s, const QString &tag, qint8 version)
{
    s << tag << version;
}

void writeRecordEnd(QDataStream &s, const QString &tag)
{
    s << closingTag(tag);
}

QString readRecordTag(QDataStream &s)
{
    QString tag;
    s >> tag;
    return tag;
}

bool readRecordStart(QDataStream &s, const QString &tag, qint8 &version)
{
    if (readRecordTag(s) != tag || s.status() != QDataStream::Ok)
        return false;
    s >> version;
    return s.status() == QDataStream::Ok;
}

bool peekRecordTag(QDataStream &s, const QString &tag)
{
    QIODevice *dev = s.device();
    if (!dev || dev->isSequential())
        return false;
    const qint64 pos = dev->pos();
    const QDataStream::Status status = s.status();
    const QString read = readRecordTag(s);
    const bool match = s.status() == QDataStream::Ok && read == tag;
    dev->seek(pos);
    // setStatus is ignored while an error is already recorded, so the status is cleared before the
    // saved one is put back. Without this a failed peek would mark the stream as broken.
    s.resetStatus();
    s.setStatus(status);
    return match;
}

bool readRecordEnd(QDataStream &s, const QString &tag)
{
    const QString read = readRecordTag(s);
    return s.status() == QDataStream::Ok && read == closingTag(tag);
}

// Searches the device in overlapping blocks for the serialised closing tag, so fields of unknown
// layout are passed over without being decoded.
bool skipToRecordEnd(QDataStream &s, const QString &tag)
{
    QIODevice *dev = s.device();
    if (!dev || dev->isSequential())
        return false;
    // The pattern is built with the stream's own version and byte order, so it includes the length
    // prefix of the stored QString. For the tag "A" that is 4 length bytes plus 6 bytes of UTF-16,
    // 10 in all.
    QByteArray pattern;
    {
        QDataStream w(&pattern, QIODevice::WriteOnly);
        w.setVersion(s.version());
        w.setByteOrder(s.byteOrder());
        w << closingTag(tag);
    }
    constexpr qint64 chunk = 1 << 16;
    qint64 start = dev->pos();
    for (;;) {
        if (!dev->seek(start))
            return false;
        const QByteArray data = dev->read(chunk + pattern.size());
        const qsizetype at = data.indexOf(pattern);
        if (at >= 0)
            return dev->seek(start + at + pattern.size());
        // A block no longer than the pattern that did not match is the tail of the device, so
        // nothing further can match.
        if (data.size() <= pattern.size()) {
            dev->seek(dev->size());
            return false;
        }
        // The next block starts pattern.size() - 1 bytes before the end of this one, so a closing
        // tag split across two blocks is still found.
        start += data.size() - pattern.size() + 1;
    }
}

namespace {

// Reads n raw bytes into buf; false (and zeros) when fewer arrive.
bool readRaw(QDataStream &s, char *buf, int n)
{
    std::memset(buf, 0, size_t(n));
    const int got = s.readRawData(buf, n);
    if (got != n) {
        // A partly filled buffer would decode to a meaningless number, so the bytes that did
        // arrive are cleared too.
        std::memset(buf, 0, size_t(n));
        if (s.status() == QDataStream::Ok)
            s.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    return true;
}

quint8 readByte(QDataStream &s)
{
    char c = 0;
    readRaw(s, &c, 1);
    return quint8(c);
}

QColor readBgra(QDataStream &s)
{
    uchar b[4];
    readRaw(s, reinterpret_cast<char *>(b), 4);
    return QColor(b[2], b[1], b[0], b[3]);
}

// Tries ever wider little-endian lengths, where all bits set means that the next size follows.
// Byte 05 gives 5; FF 2C 01 gives 300; FF FE FF 05 sets wide and then gives 5.
quint64 readLength(QDataStream &s, bool *wide)
{
    *wide = false;
    // Each marker consumes three bytes, so the loop ends with the data.
    for (;;) {
        char c = 0;
        if (!readRaw(s, &c, 1))
            return 0;
        const quint8 byte = quint8(c);
        if (byte < 0xFF)
            return byte;
        uchar w[2];
        if (!readRaw(s, reinterpret_cast<char *>(w), 2))
            return 0;
        const quint16 word = qFromLittleEndian<quint16>(w);
        if (word == 0xFFFE) {
            *wide = true;
            // The marker carries no length itself, so reading starts over with the one-byte form.
            continue;
        }
        if (word != 0xFFFF)
            return word;
        uchar d[4];
        if (!readRaw(s, reinterpret_cast<char *>(d), 4))
            return 0;
        const quint32 dword = qFromLittleEndian<quint32>(d);
        if (dword != 0xFFFFFFFFu)
            return dword;
        uchar q[8];
        if (!readRaw(s, reinterpret_cast<char *>(q), 8))
            return 0;
        return qFromLittleEndian<quint64>(q);
    }
}

} // namespace

bool readRawInt32(QDataStream &s, qint32 &value)
{
    uchar b[4];
    const bool ok = readRaw(s, reinterpret_cast<char *>(b), 4);
    value = qFromLittleEndian<qint32>(b);
    return ok;
}

bool readRawInt16(QDataStream &s, qint16 &value)
{
    uchar b[2];
    const bool ok = readRaw(s, reinterpret_cast<char *>(b), 2);
    value = qFromLittleEndian<qint16>(b);
    return ok;
}

bool readRawBool(QDataStream &s, bool &value)
{
    char c = 0;
    const bool ok = readRaw(s, &c, 1);
    value = c != 0;
    return ok;
}

bool readRawDouble(QDataStream &s, double &value)
{
    uchar b[8];
    const bool ok = readRaw(s, reinterpret_cast<char *>(b), 8);
    // Going through an integer fixes the byte order on any host, and memcpy then reinterprets the
    // bits without an aliasing violation.
    const quint64 bits = qFromLittleEndian<quint64>(b);
    std::memcpy(&value, &bits, sizeof value);
    return ok;
}

bool readRawIntPair(QDataStream &s, qint32 &first, qint32 &second)
{
    // Both reads run before the results are combined, so second is assigned and the position
    // advances even when the first read fails.
    const bool a = readRawInt32(s, first);
    const bool b = readRawInt32(s, second);
    return a && b;
}

bool readRawInt64(QDataStream &s, qint64 &value)
{
    uchar b[8];
    const bool ok = readRaw(s, reinterpret_cast<char *>(b), 8);
    value = qFromLittleEndian<qint64>(b);
    return ok;
}

void readLegacyColor(QDataStream &s, QColor &colour)
{
    uchar b[4];
    readRaw(s, reinterpret_cast<char *>(b), 4);
    colour = QColor(b[0], b[1], b[2], 255);
}

void readLegacyRect(QDataStream &s, QRect &rect)
{
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    s >> left >> top >> right >> bottom;
    // QRect built from two points includes its bottom right corner, hence the - 1. Stored 10, 20,
    // 110, 70 gives a width of 100 and a height of 50.
    rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void readLegacyBrush(QDataStream &s, QBrush &brush)
{
    qint32 style = 0;
    readRawInt32(s, style);
    const QColor colour = readBgra(s);
    brush = QBrush(colour, style == 54 ? Qt::NoBrush : Qt::SolidPattern);
}

void readLegacyBrush2(QDataStream &s, QBrush &brush)
{
    skipRawBytes(s, 8);
    const QColor colour = readBgra(s);
    skipRawBytes(s, 4);
    brush = QBrush(colour, Qt::SolidPattern);
}

void readLegacyPenV1(QDataStream &s, QPen &pen)
{
    skipRawBytes(s, 4);
    qint32 style = 0;
    readRawInt32(s, style);
    QColor colour;
    readLegacyColor(s, colour);
    double width = 0.0;
    readRawDouble(s, width);
    Qt::PenStyle penStyle = Qt::SolidLine;
    switch (style) {
    case 65537: penStyle = Qt::DashLine; break;
    case 65538: penStyle = Qt::DotLine; break;
    case 65539: penStyle = Qt::DashDotLine; break;
    case 65540: penStyle = Qt::DashDotDotLine; break;
    default: break;
    }
    pen = QPen(colour);
    pen.setStyle(penStyle);
    // An infinite or NaN width is ignored and the pen keeps QPen's default. A stored 47 gives
    // width 1.
    if (std::isfinite(width))
        pen.setWidthF(width / 47.0);
}

void readLegacyPenV2(QDataStream &s, QPen &pen)
{
    qint32 style = 0;
    readRawInt32(s, style);
    const QColor colour = readBgra(s);
    double width = 0.0;
    readRawDouble(s, width);
    Qt::PenStyle penStyle = Qt::SolidLine;
    switch (style) {
    case 1: penStyle = Qt::DashLine; break;
    case 2: penStyle = Qt::DotLine; break;
    case 3: penStyle = Qt::DashDotLine; break;
    case 4: penStyle = Qt::DashDotDotLine; break;
    default: break;
    }
    pen = QPen(colour);
    pen.setStyle(penStyle);
    // The divisor is 2540 / 72, the hundredths of a millimetre in one point, so a stored 70.56
    // gives about 2.
    if (std::isfinite(width))
        pen.setWidthF(width / 35.27777777777777);
}

void readLegacyPen(QDataStream &s, UvoPen &pen)
{
    QPen qpen;
    readLegacyPenV1(s, qpen);
    // This is UvoPen's assignment from a QPen, which resets the resolution to 96 and rounds the
    // points: QPen width 1 becomes 0.75 point.
    pen = qpen;
}

void readLegacyPen2(QDataStream &s, UvoPen &pen)
{
    QPen qpen;
    readLegacyPenV2(s, qpen);
    pen = qpen;
}

// Consumes 52 bytes in a fixed order; the skipped fields must still be read to keep what follows
// aligned.
void readLegacyFont(QDataStream &s, QFont &font, QColor &colour)
{
    skipRawBytes(s, 4);
    qint32 weight = 0;
    readRawInt32(s, weight);
    const qint8 italic = qint8(readByte(s));
    const qint8 underline = qint8(readByte(s));
    const qint8 strikeOut = qint8(readByte(s));
    skipRawBytes(s, 1);
    char face[32];
    readRaw(s, face, 32);
    // A name that fills all 32 bytes has no terminator, so the scan is bounded by the array.
    const QString family = QString::fromLatin1(face, qsizetype(strnlen(face, sizeof face)));
    uchar rgb[4];
    readRaw(s, reinterpret_cast<char *>(rgb), 4);
    colour = QColor(rgb[0], rgb[1], rgb[2], 255);
    qint32 height = 0;
    readRawInt32(s, height);

    QFont f;
    f.setFamilies(QStringList{family});
    f.setWeight(weight <= 400 ? QFont::Normal : QFont::Bold);
    // The flags are signed, so a stored FF is -1 and counts as off.
    f.setItalic(italic > 0);
    f.setUnderline(underline > 0);
    f.setStrikeOut(strikeOut > 0);
    bool ok = false;
    double factor = QSettings().value(QStringLiteral("UvoOldTextConvert"), 1.0).toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0.0)
        factor = 1.0;
    // Heights of these layouts may be stored negative (character height).
    const double size = std::fabs(double(height)) / (47.0 / factor);
    // With factor 1 a height of -564 gives 12 points, with factor 2 it gives 24. A zero height
    // keeps the default font size, as setPointSizeF needs a positive value.
    if (size > 0.0 && std::isfinite(size))
        f.setPointSizeF(size);
    font = f;
}

// Drops the wide flag, so the result counts characters, not bytes, after a 16-bit marker.
quint64 readLegacyStringLength(QDataStream &s)
{
    bool wide = false;
    return readLength(s, &wide);
}

void readLegacyString(QDataStream &s, QString &text)
{
    text.clear();
    bool wide = false;
    const quint64 length = readLength(s, &wide);
    if (length == 0)
        return;
    const quint64 bytes = wide ? length * 2 : length;
    QIODevice *dev = s.device();
    constexpr quint64 kLimit = quint64(64) << 20;
    const bool known = dev && !dev->isSequential();
    // A sequential device cannot tell how much is left, so only the fixed limit applies there.
    const quint64 left = known ? quint64(std::max<qint64>(0, dev->size() - dev->pos())) : kLimit;
    // The separate test of length catches a doubling that wrapped around: 2^63 wide characters
    // would give 0 bytes.
    if (bytes > kLimit || bytes > left || (wide && length > kLimit)) {
        // Not a text this stream can hold: move on as far as it says.
        if (dev && known) {
            if (bytes > left) {
                dev->seek(dev->size());
                s.setStatus(QDataStream::ReadPastEnd);
            } else {
                dev->seek(dev->pos() + qint64(bytes));
            }
        }
        return;
    }
    QByteArray data(qsizetype(bytes), Qt::Uninitialized);
    // The full stored length is consumed even when a zero ends the text early, so the next field
    // starts in the right place.
    if (!readRaw(s, data.data(), int(bytes)))
        return;
    if (wide) {
        QString t(qsizetype(length), Qt::Uninitialized);
        for (quint64 i = 0; i < length; ++i)
            t[qsizetype(i)] = QChar(qFromLittleEndian<quint16>(data.constData() + 2 * i));
        const qsizetype zero = t.indexOf(QChar(0));
        text = zero < 0 ? t : t.left(zero);
    } else {
        const qsizetype zero = data.indexOf('\0');
        text = QString::fromLatin1(zero < 0 ? data : data.left(zero));
    }
}

void skipRawBytes(QDataStream &s, int n)
{
    if (n <= 0 || n >= 10000)
        return;
    char buf[10000];
    readRaw(s, buf, n);
}

void rewindStream(QDataStream &s, int n)
{
    QIODevice *dev = s.device();
    if (dev)
        dev->seek(std::max<qint64>(0, dev->pos() - n));
}

qint64 streamPosition(QDataStream &s)
{
    QIODevice *dev = s.device();
    return dev ? dev->pos() : 0;
}

// Looks for the tag as plain Latin-1 bytes in one block read from the present position. When the
// tag is not found the device stays behind that block, so a caller that needs the old position
// must save it.
bool seekToRecordTag(QDataStream &s, const QString &tag, bool firstOnly)
{
    QIODevice *dev = s.device();
    if (!dev || tag.isEmpty())
        return false;
    const qint64 base = dev->pos();
    const QByteArray data = dev->read(500000);
    const QByteArray needle = tag.toLatin1();
    const QByteArray closing = closingTag(tag).toLatin1();
    qsizetype b = data.indexOf(needle);
    if (b < 0)
        return false;
    // With openings at 10 and 50 and the closing tag at 90, b moves from 10 to 50; the next hit,
    // at 91, is the name inside the closing tag and ends the loop.
    if (!firstOnly) {
        const qsizetype close = data.indexOf(closing, b);
        for (;;) {
            const qsizetype c = data.indexOf(needle, b + 1);
            if (c < 0 || (close >= 0 && c == close + 1))
                break;
            b = c;
        }
    }
    // Steps back over a one-byte length prefix, which is the form used for tags shorter than 255
    // bytes.
    dev->seek(std::max<qint64>(0, base + b - 1));
    return true;
}
