/*
 * Keeps one pen and one style number and moves them to and from QSettings and three stream
 * layouts. Stream output opens with a tag and version and closes with the tag; stream input checks
 * the version first and the stream status last before it touches the object. The raw readers
 * instead assign the members while reading and report success by their return value.
 */
#include "document/base/uvooptionderivative.h"

#include <QDataStream>
#include <QSettings>

#include "document/base/optionrecordhelpers.h"
#include "foundation/recordstream.h"

namespace {
const QString Tag = QStringLiteral("UvoOptionDerivative");
constexpr qint8 CurrentVersion = 3;
}

UvoOptionDerivative::UvoOptionDerivative()
{
    setDefaults();
}

UvoOptionDerivative::~UvoOptionDerivative() = default;

void UvoOptionDerivative::setDefaults()
{
    configurePen(Pen, Qt::SolidLine, 0.5, QColor(255, 0, 0), 255);
    Style = 0;
}

void UvoOptionDerivative::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("Pen"), QVariant::fromValue(QPen(Pen)));
    settings.setValue(QStringLiteral("Style"), Style);
    settings.endGroup();
    settings.sync();
}

void UvoOptionDerivative::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    // The fallback repeats the pen of setDefaults; change the two together, or a reset and an
    // empty settings group would disagree.
    UvoPen fallback;
    configurePen(fallback, Qt::SolidLine, 0.5, QColor(255, 0, 0), 255);
    Pen = settingsPenValue(settings, QStringLiteral("Pen"), fallback);
    Style = settingsIntValue(settings, QStringLiteral("Style"), 0, 0, 1);
    settings.endGroup();
}

bool UvoOptionDerivative::readLegacy(QDataStream &s)
{
    qint16 version = 0;
    if (!readLegacyRecordStart(s, Tag, version))
        return false;
    readLegacyPen2(s, Pen);
    qint32 style = 0;
    readRawInt32(s, style);
    Style = style;
    return readLegacyRecordEnd(s, Tag);
}

bool UvoOptionDerivative::readOldest(QDataStream &s)
{
    qint16 version = 0;
    if (!readLegacyRecordStart(s, Tag, version))
        return false;
    // This layout has no style, so Style keeps the value it had before the call.
    readLegacyPen(s, Pen);
    return readLegacyRecordEnd(s, Tag);
}

QDataStream &operator<<(QDataStream &s, const UvoOptionDerivative &o)
{
    writeRecordStart(s, Tag, CurrentVersion);
    s << o.Pen << qint32(o.Style);
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoOptionDerivative &o)
{
    qint8 version = 0;
    if (!startRecord(s, Tag, version))
        return s;
    if (!acceptRecordVersion(s, Tag, version == 2 || version == 3))
        return s;
    // Read into locals first: a stream that fails halfway leaves o with its old pen and style.
    UvoPen pen = o.Pen;
    readRecordPen(s, pen, version == 2);
    qint32 style = 0;
    s >> style;
    readRecordTag(s);
    if (s.status() == QDataStream::Ok) {
        o.Pen = pen;
        o.Style = style;
    }
    return s;
}
