/*
 * Reads pens, brushes, fonts and bounded ints from settings, and checks the tags and versions that
 * frame option records in a data stream. The settings readers return a fallback when a value is
 * absent or does not convert. For a current record, startRecord matches the tag and reads the
 * version, then acceptRecordVersion takes the caller's verdict on that version. A wrong tag marks
 * the stream corrupt, while a refused version leaves its status to the skipping that follows.
 */
#include "document/base/optionrecordhelpers.h"

#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QSettings>

#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"

namespace {
template <typename T>
T settingsValueOf(const QSettings &settings, const QString &key, const T &fallback)
{
    const QVariant v = settings.value(key);
    if (v.isValid() && v.canConvert<T>())
        return v.value<T>();
    return fallback;
}
} // namespace

QPen settingsPenValue(const QSettings &settings, const QString &key, const QPen &fallback)
{
    return settingsValueOf(settings, key, fallback);
}

QBrush settingsBrushValue(const QSettings &settings, const QString &key, const QBrush &fallback)
{
    return settingsValueOf(settings, key, fallback);
}

QFont settingsFontValue(const QSettings &settings, const QString &key, const QFont &fallback)
{
    return settingsValueOf(settings, key, fallback);
}

int settingsIntValue(const QSettings &settings, const QString &key, int fallback, int low, int high)
{
    bool ok = false;
    const int v = settings.value(key, fallback).toInt(&ok);
    // The fallback is clamped as well: with bounds 0 to 10, a fallback of 20 gives 10.
    return clampInt(ok ? v : fallback, low, high);
}

bool readLegacyRecordStart(QDataStream &s, const QString &tag, qint16 &version)
{
    QString read;
    readLegacyString(s, read);
    version = 0;
    if (read != tag)
        return false;
    readRawInt16(s, version);
    return version >= 1 && s.status() == QDataStream::Ok;
}

bool readLegacyRecordEnd(QDataStream &s, const QString &tag)
{
    QString read;
    readLegacyString(s, read);
    return s.status() == QDataStream::Ok && read == closingTag(tag);
}

bool acceptRecordVersion(QDataStream &s, const QString &tag, bool accepted)
{
    // A stream that has already failed gives false even for an accepted version, and nothing is
    // noted or skipped for it.
    if (accepted || s.status() != QDataStream::Ok)
        return accepted && s.status() == QDataStream::Ok;
    noteUnreadRecord(UvoRecordKind::Style);
    // Without a closing tag ahead nothing is skipped: only the tag and the
    // version have then been read.
    QIODevice *device = s.device();
    const qint64 afterVersion = device ? device->pos() : -1;
    if (!skipToRecordEnd(s, tag) && device && afterVersion >= 0)
        device->seek(afterVersion);
    return false;
}

bool startRecord(QDataStream &s, const QString &tag, qint8 &version)
{
    if (readRecordStart(s, tag, version))
        return true;
    // An error set earlier, such as reading past the end, is kept rather than replaced.
    if (s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadCorruptData);
    return false;
}
