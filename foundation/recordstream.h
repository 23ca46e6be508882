#pragma once
#include <QDataStream>
#include <QString>

class QBrush;
class QColor;
class QFont;
class QPen;
class QRect;
class UvoPen;

// ---------------------------------------------------------------------------
// Document streams
//
// Every document and record stream uses the Qt 4.8 stream format (version
// 12) in big-endian order. Each record is framed as
//   tag (QString, the type name), version (qint8), fields, "/" tag "/"
// where most record types write the closing tag.

inline constexpr QDataStream::Version UvoStreamVersion = QDataStream::Qt_4_8;

// Sets the stream format of documents on a stream opened by the caller.
void prepareRecordStream(QDataStream &s);

// "/" + tag + "/".
QString closingTag(const QString &tag);
// Writes the tag and the version.
void writeRecordStart(QDataStream &s, const QString &tag, qint8 version);
// Writes the closing tag.
void writeRecordEnd(QDataStream &s, const QString &tag);

// Reads one tag text.
QString readRecordTag(QDataStream &s);
// Reads the tag; when it is `tag`, reads the version and returns true.
// Otherwise only the tag has been read and the result is false.
bool readRecordStart(QDataStream &s, const QString &tag, qint8 &version);
// True when the next item of the stream is the tag; nothing is consumed
// (the device must allow seeking back).
bool peekRecordTag(QDataStream &s, const QString &tag);
// Reads the closing tag; true when it is "/tag/" and the stream is intact.
bool readRecordEnd(QDataStream &s, const QString &tag);
// After a version this program does not know: moves the device just past
// the next closing tag of the record, so the following records are read
// from the right place. False (and the device at its end) when no closing
// tag follows or the device cannot seek.
bool skipToRecordEnd(QDataStream &s, const QString &tag);

// ---------------------------------------------------------------------------
// Raw items of older layouts: little-endian values read straight from the
// device. When fewer bytes arrive the value is 0 and the result false (the
// stream's status then reads ReadPastEnd).

bool readRawInt32(QDataStream &s, qint32 &value);
bool readRawInt16(QDataStream &s, qint16 &value);
bool readRawBool(QDataStream &s, bool &value);
bool readRawDouble(QDataStream &s, double &value);
bool readRawIntPair(QDataStream &s, qint32 &first, qint32 &second);
bool readRawInt64(QDataStream &s, qint64 &value);

// Colour of 4 bytes: red, green, blue, unused; alpha 255.
void readLegacyColor(QDataStream &s, QColor &colour);
// Four stream ints left, top, right, bottom with right and bottom one past.
void readLegacyRect(QDataStream &s, QRect &rect);
// Raw int style (54 no brush, else solid), colour bytes blue, green, red, alpha.
void readLegacyBrush(QDataStream &s, QBrush &brush);
// 8 bytes skipped, colour bytes blue, green, red, alpha, 4 bytes skipped; solid.
void readLegacyBrush2(QDataStream &s, QBrush &brush);
// 4 bytes skipped, raw int style (65537 dash, 65538 dot, 65539 dash-dot,
// 65540 dash-dot-dot, else solid), 4 colour bytes, raw double width / 47.
void readLegacyPenV1(QDataStream &s, QPen &pen);
// Raw int style (0..4 as Qt's solid..dash-dot-dot), colour bytes blue, green,
// red, alpha, raw double width in hundredths of a millimetre.
void readLegacyPenV2(QDataStream &s, QPen &pen);
// The two pen layouts into a UvoPen (width to the nearest quarter point).
void readLegacyPen(QDataStream &s, UvoPen &pen);
void readLegacyPen2(QDataStream &s, UvoPen &pen);
// Older font layout; the point size is height / 47 times the setting
// "UvoOldTextConvert" (default 1; a value that is not positive counts as 1).
void readLegacyFont(QDataStream &s, QFont &font, QColor &colour);

// Length prefix of an 8-bit text (1, 2, 4 or 8 bytes; 0xFFFE marks a text
// of 16-bit characters). A truncated prefix gives 0.
quint64 readLegacyStringLength(QDataStream &s);
// An older text: length prefix, then Latin-1 bytes up to the first zero
// byte (16-bit little-endian characters after the 0xFFFE marker). A length
// beyond what the device holds (or beyond 64 MB) is skipped, the text is
// empty and the stream reads ReadPastEnd when the device ends first.
void readLegacyString(QDataStream &s, QString &text);

// Reads and drops n bytes when 0 <= n < 10000; otherwise does nothing.
void skipRawBytes(QDataStream &s, int n);
// Moves the device back by n bytes (not before its start).
void rewindStream(QDataStream &s, int n);
qint64 streamPosition(QDataStream &s);
// Searches the next 500000 bytes for a record whose tag is stored as an
// 8-bit text and moves the device to the byte before the tag (its length
// prefix). Unless firstOnly, the last opening tag before the first closing
// tag "/tag/" that follows is taken.
bool seekToRecordTag(QDataStream &s, const QString &tag, bool firstOnly);
