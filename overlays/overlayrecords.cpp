/*
 * Checks item counts against the bytes a stream has left and reads the framing of raw records,
 * whose tag must match before the version is read and whose closing tag must match at the end.
 */
#include "overlays/overlayrecords.h"

#include <QIODevice>

bool countFitsStream(QDataStream &s, qint64 count, qint64 minimumItemBytes)
{
    if (count < 0 || s.status() != QDataStream::Ok)
        return false;
    QIODevice *device = s.device();
    if (!device)
        return count == 0;
    const qint64 left = device->isSequential() ? device->bytesAvailable()
                                               : device->size() - device->pos();
    // Dividing avoids the overflow that count times size could cause: with 100 bytes left and a
    // minimum of 13, 7 items pass and 8 do not.
    return count <= left / std::max<qint64>(1, minimumItemBytes);
}

qint64 minimumRecordBytes(const QString &tag)
{
    // QString: 4-byte length and UTF-16 characters; qint8 version.
    return 4 + 2 * qint64(tag.size()) + 1;
}

bool readRawRecordStart(QDataStream &s, const QString &tag, qint16 &version)
{
    version = 0;
    QString read;
    readLegacyString(s, read);
    if (read != tag)
        return false;
    readRawInt16(s, version);
    return version >= 1;
}

bool readRawRecordStart(QDataStream &s, const QString &tag)
{
    qint16 version = 0;
    return readRawRecordStart(s, tag, version);
}

bool readRawRecordEnd(QDataStream &s, const QString &tag)
{
    QString end;
    readLegacyString(s, end);
    return end == closingTag(tag) && s.status() == QDataStream::Ok;
}
