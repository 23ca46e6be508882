#pragma once
// Helpers of the annotation records: bounded reading of counted items and
// the flag word that carries moveWithPoint and the equation mode in the
// reserved integer of the current record.
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QDataStream;

// The reserved integer of a record: a marker in the upper 16 bits, bit 0
// moveWithPoint, bits 1 and 2 the equation mode. Files written before the
// marker hold 0 there and read as they always did.
qint32 annotationFlagWord(bool moveWithPoint, int equationMode);
// True (and the two values set) when the word carries the marker.
bool readAnnotationFlagWord(qint32 word, bool &moveWithPoint, int &equationMode);

// True when count items of at least itemBytes bytes each can still follow
// in the stream; otherwise the stream is marked corrupt.
bool countFits(QDataStream &s, qint64 count, qint64 itemBytes);
// A qint32 count, then that many QString pairs; false (stream marked) for
// a count that cannot fit.
bool readStringPairs(QDataStream &s, QVector<QPair<QString, QString>> &pairs, bool raw);
// A qint32 count, then that many lines of a QString and a dropped qint32.
bool readTextLines(QDataStream &s, QStringList &lines);
// The raw forms: count (raw int32, or the given count when fixedCount >= 0)
// lines of an 8-bit text and a dropped raw int32.
bool readRawTextLines(QDataStream &s, QStringList &lines, int fixedCount = -1);
