#pragma once
// Helpers shared by the overlay records: counts checked against the bytes
// a stream has left, the legacy framing of raw records, and the counted
// item loops of the four overlay lists.
#include "foundation/documentreading.h"
#include "foundation/recordstream.h"

#include <QDataStream>
#include <QString>
#include <QVector>

class UvoGraphOverlay;

// True when `count` items of at least `minimumItemBytes` each can still be
// in the stream: count >= 0, and for a device of known size, count times
// the minimum does not exceed what is left. A failed stream fits nothing.
bool countFitsStream(QDataStream &s, qint64 count, qint64 minimumItemBytes);

// The fewest bytes a record with this tag can take in a current stream:
// the tag and the version byte.
qint64 minimumRecordBytes(const QString &tag);

// Start of a raw record of the older layouts: the tag as an 8-bit text,
// then a raw 16-bit version. True when the tag matched and the version is
// at least 1; when the tag differs only the tag has been read.
bool readRawRecordStart(QDataStream &s, const QString &tag, qint16 &version);
bool readRawRecordStart(QDataStream &s, const QString &tag);
// End of a raw record: the closing tag as an 8-bit text. True when it is
// "/tag/" and the stream is intact.
bool readRawRecordEnd(QDataStream &s, const QString &tag);

// Deletes the live items and reads `count` new ones, each with
// readItem(Item &), stopping once the stream fails (the item being read
// then is still appended). The removed store is left as it is.
template <typename Item, typename ReadItem>
void replaceOverlayItems(QVector<UvoGraphOverlay *> &items, QDataStream &s, qint32 count,
                         ReadItem readItem)
{
    qDeleteAll(items);
    items.clear();
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        auto *item = new Item;
        readItem(*item);
        items.append(item);
    }
}

// An overlay list's record, version 2: the count, then each live item's
// own record.
template <typename Item>
void writeOverlayListRecord(QDataStream &s, const QString &tag, const QVector<UvoGraphOverlay *> &items)
{
    writeRecordStart(s, tag, 2);
    s << qint32(items.size());
    for (UvoGraphOverlay *o : items)
        s << *static_cast<Item *>(o);
    writeRecordEnd(s, tag);
}

// Reads the record writeOverlayListRecord() writes. Another tag, a version
// below 2 or a count that the stream cannot hold (items of at least the
// item tag's minimum record size) leaves the items as they are. Whatever
// of the list cannot be read counts as an item of `kind`.
template <typename Item>
void readOverlayListRecord(QDataStream &s, const QString &tag, const QString &itemTag,
                           QVector<UvoGraphOverlay *> &items, UvoRecordKind kind)
{
    const UvoUnreadAs owner(kind);
    qint8 version = 0;
    if (!readRecordStart(s, tag, version))
        return;
    if (version < 2) {
        noteUnreadRecord(kind);
        return;
    }
    qint32 count = 0;
    s >> count;
    if (!countFitsStream(s, count, minimumRecordBytes(itemTag)))
        return;
    replaceOverlayItems<Item>(items, s, count, [&s](Item &item) { s >> item; });
    readRecordTag(s);
}

// A list in a raw layout of the older documents: raw record start, raw
// 32-bit count, the items read by readItem(Item &), the closing tag. A
// count that cannot fit (items of at least minimumItemBytes) reads no item
// and leaves the items as they are. True when the closing tag matched.
template <typename Item, typename ReadItem>
bool readRawOverlayList(QDataStream &s, const QString &tag, qint64 minimumItemBytes,
                        QVector<UvoGraphOverlay *> &items, ReadItem readItem)
{
    if (!readRawRecordStart(s, tag))
        return false;
    qint32 count = 0;
    readRawInt32(s, count);
    if (!countFitsStream(s, count, minimumItemBytes))
        return false;
    replaceOverlayItems<Item>(items, s, count, readItem);
    return readRawRecordEnd(s, tag);
}
