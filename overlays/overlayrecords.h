#pragma once
// Helpers shared by the overlay records: counts checked against the bytes
// a stream has left, and the legacy framing of raw records.
#include <QDataStream>
#include <QString>

// True when `count` items of at least `minimumItemBytes` each can still be
// in the stream: count >= 0, and for a device of known size, count times
// the minimum does not exceed what is left. A failed stream fits nothing.
bool countFitsStream(QDataStream &s, qint64 count, qint64 minimumItemBytes);

// The fewest bytes a record with this tag can take in a current stream:
// the tag and the version byte.
qint64 minimumRecordBytes(const QString &tag);
