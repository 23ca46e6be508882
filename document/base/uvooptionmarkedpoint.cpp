/*
 * Stores and restores the look of a marked point through QSettings, a tagged stream record and an
 * older raw record. The stream reader gathers the values in locals and copies them over only if
 * the stream is still good. The raw reader assigns the members as it goes.
 */
#include "document/base/uvooptionmarkedpoint.h"

#include <QDataStream>
#include <QSettings>

#include "document/base/optionrecordhelpers.h"
#include "foundation/recordstream.h"

namespace {
const QString Tag = QStringLiteral("UvoOptionMarkedPoint");
constexpr qint8 CurrentVersion = 3;
}

void UvoOptionMarkedPoint::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("Style"), style);
    settings.setValue(QStringLiteral("Size"), size);
    settings.setValue(QStringLiteral("Colour"), colour);
    settings.setValue(QStringLiteral("ShowConstruction"), showConstruction);
    settings.endGroup();
    settings.sync();
}

void UvoOptionMarkedPoint::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    style = settingsIntValue(settings, QStringLiteral("Style"), 3, 0, 8);
    size = settingsIntValue(settings, QStringLiteral("Size"), 6, 0, 50);
    const QVariant c = settings.value(QStringLiteral("Colour"));
    // A missing key gives a null QVariant, which can't convert, and text that names no colour
    // converts to an invalid QColor; both end as blue.
    colour = c.canConvert<QColor>() && c.value<QColor>().isValid() ? c.value<QColor>() : QColor(0, 0, 255);
    showConstruction = settings.value(QStringLiteral("ShowConstruction"), false).toBool();
    settings.endGroup();
}

bool UvoOptionMarkedPoint::readLegacy(QDataStream &s)
{
    qint16 version = 0;
    if (!readLegacyRecordStart(s, Tag, version))
        return false;
    qint32 rawStyle = 0, rawSize = 0;
    readRawInt32(s, rawStyle);
    readRawInt32(s, rawSize);
    style = rawStyle;
    // Raw sizes are five times the size kept here, and the division drops the remainder: 30 gives
    // 6, and so does 34.
    size = rawSize / 5;
    readLegacyColor(s, colour);
    // Records below version 2 have no such flag, so showConstruction keeps its earlier value.
    if (version >= 2)
        readRawBool(s, showConstruction);
    return readLegacyRecordEnd(s, Tag);
}

QDataStream &operator<<(QDataStream &s, const UvoOptionMarkedPoint &o)
{
    writeRecordStart(s, Tag, CurrentVersion);
    s << qint32(o.style) << qint32(o.size) << o.colour << o.showConstruction;
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoOptionMarkedPoint &o)
{
    qint8 version = 0;
    if (!startRecord(s, Tag, version))
        return s;
    // The version is signed, so a byte of 200 arrives as -56; the cast turns it back into 200,
    // which passes.
    if (!acceptRecordVersion(s, Tag, quint8(version) >= 3))
        return s;
    qint32 style = 0, size = 0;
    QColor colour;
    bool construction = false;
    s >> style >> size >> colour >> construction;
    readRecordTag(s);
    if (s.status() == QDataStream::Ok) {
        o.style = style;
        o.size = size;
        o.colour = colour;
        o.showConstruction = construction;
    }
    return s;
}
