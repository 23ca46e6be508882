#pragma once
// Small helpers shared by the option records of this folder.
#include <QPen>
#include <QString>

class QDataStream;
class QFont;
class QSettings;

// A pen, brush or font stored in settings, or the fallback when the key
// holds none.
QPen settingsPenValue(const QSettings &settings, const QString &key, const QPen &fallback);
QBrush settingsBrushValue(const QSettings &settings, const QString &key, const QBrush &fallback);
QFont settingsFontValue(const QSettings &settings, const QString &key, const QFont &fallback);
// An int stored in settings, clamped; the fallback when absent or not a number.
int settingsIntValue(const QSettings &settings, const QString &key, int fallback, int low, int high);

// Opening of a raw record: legacy tag text and raw 16-bit version. True when
// the tag is `tag` and the version at least 1.
bool readLegacyRecordStart(QDataStream &s, const QString &tag, qint16 &version);
// The legacy closing tag; true when it is "/tag/" and the stream is intact.
bool readLegacyRecordEnd(QDataStream &s, const QString &tag);
// Reads the tag and, when it is `tag`, the version. Another tag means the
// stream is not where this record should be: it is marked corrupt, so that
// nothing after it is misread.
bool startRecord(QDataStream &s, const QString &tag, qint8 &version);
// After the version of a current record: true when the version is one the
// reader takes. Otherwise the rest of the record is skipped up to its
// closing tag, so what follows is read from the right place; when no
// closing tag follows, only the tag and the version stay consumed.
bool acceptRecordVersion(QDataStream &s, const QString &tag, bool accepted);
