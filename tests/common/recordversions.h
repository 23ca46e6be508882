#pragma once
// Document bytes with records of another version: the version byte that
// follows a record's opening tag is changed in place, as if another version
// of the program had written that record.
#include <QByteArray>
#include <QDataStream>
#include <QString>

// The opening tag as a document stream holds it (a QString of stream
// version 12); the record's version byte follows it. A closing tag "/tag/"
// never matches, its length differs.
inline QByteArray recordTagBytes(const QString &tag)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << tag;
    return bytes;
}

// Gives the record with this tag the version: its occurrence `which` (0 the
// first) or, with -1, every one. Returns how many records were changed.
inline int setRecordVersion(QByteArray &bytes, const QString &tag, qint8 version, int which = -1)
{
    const QByteArray pattern = recordTagBytes(tag);
    int seen = 0, changed = 0;
    for (qsizetype at = bytes.indexOf(pattern); at >= 0; at = bytes.indexOf(pattern, at + 1), ++seen) {
        const qsizetype versionAt = at + pattern.size();
        if ((which < 0 || which == seen) && versionAt < bytes.size()) {
            bytes[versionAt] = char(version);
            ++changed;
        }
    }
    return changed;
}
