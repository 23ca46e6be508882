/*
 * Packs annotation flags into one marked integer and reads counted lists of texts, either with
 * QDataStream's own operators or with the raw readers for older files. A count taken from the
 * stream goes through countFits before the loop, so an impossible one marks the stream corrupt
 * instead of starting a long read. The list readers append to the caller's list and return whether
 * the stream is still Ok.
 */
#include "annotations/annotationrecords.h"

#include "foundation/recordstream.h"

#include <QDataStream>
#include <QIODevice>

namespace {
constexpr quint32 FlagMarker = 0x55A00000u;
constexpr quint32 MarkerMask = 0xFFFF0000u;
} // namespace

qint32 annotationFlagWord(bool moveWithPoint, int equationMode)
{
    const quint32 mode = quint32(qBound(0, equationMode, 2));
    // Bit 0 holds moveWithPoint, bits 1 and 2 the mode: true with mode 2 gives 0x55A00005.
    return qint32(FlagMarker | (moveWithPoint ? 1u : 0u) | (mode << 1));
}

bool readAnnotationFlagWord(qint32 word, bool &moveWithPoint, int &equationMode)
{
    const quint32 w = quint32(word);
    // A word without the marker leaves both outputs untouched.
    if ((w & MarkerMask) != FlagMarker)
        return false;
    moveWithPoint = (w & 1u) != 0;
    equationMode = qMin(int((w >> 1) & 3u), 2);
    return true;
}

bool countFits(QDataStream &s, qint64 count, qint64 itemBytes)
{
    if (s.status() != QDataStream::Ok)
        return false;
    const QIODevice *device = s.device();
    const qint64 left = device ? device->bytesAvailable() : 0;
    // A sequential device cannot tell its full remaining size, so there only the sign and the
    // upper limit are checked.
    if (count < 0 || (device && !device->isSequential() && count * itemBytes > left)
        || count > 10000000) {
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

bool readStringPairs(QDataStream &s, QVector<QPair<QString, QString>> &pairs, bool raw)
{
    qint32 count = 0;
    if (raw)
        readRawInt32(s, count);
    else
        s >> count;
    // Each text has at least its length prefix.
    if (!countFits(s, count, raw ? 2 : 8))
        return false;
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        QString key, value;
        if (raw) {
            readLegacyString(s, key);
            readLegacyString(s, value);
        } else {
            s >> key >> value;
        }
        // A pair cut off by the end of the data is not added.
        if (s.status() == QDataStream::Ok)
            pairs.append({key, value});
    }
    return s.status() == QDataStream::Ok;
}

bool readTextLines(QDataStream &s, QStringList &lines)
{
    qint32 count = 0;
    s >> count;
    // The least a line takes: 4 bytes of length and 4 for the dropped number.
    if (!countFits(s, count, 8))
        return false;
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        QString line;
        qint32 dropped = 0;
        s >> line >> dropped;
        lines.append(line);
    }
    return s.status() == QDataStream::Ok;
}

bool readRawTextLines(QDataStream &s, QStringList &lines, int fixedCount)
{
    qint32 count = fixedCount;
    // A negative fixedCount means that the count stands in the stream.
    if (fixedCount < 0) {
        readRawInt32(s, count);
        if (!countFits(s, count, 5))
            return false;
    }
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        QString line;
        qint32 dropped = 0;
        readLegacyString(s, line);
        readRawInt32(s, dropped);
        lines.append(line);
    }
    return s.status() == QDataStream::Ok;
}
