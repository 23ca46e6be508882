/*
 * Holds the look of an annotation (border and anchor pens, background, anchor type, decimal
 * places, equation options) and moves it to and from application settings, the current tagged
 * record and an older raw record. The record and the settings group carry the pens, brush, anchor
 * type and decimal places; equation options come from a settings group of their own. Stored
 * numbers are clamped on reading, and a field that an older record lacks keeps the value it had
 * before. The write and read methods must agree on field order and on settings keys.
 */
#include "annotations/uvooptionsannotation.h"

#include "document/base/optionrecordhelpers.h"
#include "foundation/documentreading.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"

#include <QDataStream>
#include <QSettings>

namespace {
const QString Tag = QStringLiteral("UvoOptionsAnnotation");
const QString EquationGroup = QStringLiteral("Default Equation Options");
} // namespace

UvoOptionsAnnotation::~UvoOptionsAnnotation() = default;

// Copies field by field, so a new field must be added here as well. UvoAnnotationList::edit()
// passes options on to the defaults through this operator.
UvoOptionsAnnotation &UvoOptionsAnnotation::operator=(const UvoOptionsAnnotation &other)
{
    if (this == &other)
        return *this;
    rectPen = other.rectPen;
    anchorPen = other.anchorPen;
    brush = other.brush;
    anchorType = other.anchorType;
    equationOptions = other.equationOptions;
    moveWithPoint = other.moveWithPoint;
    decimalPlaces = other.decimalPlaces;
    return *this;
}

void UvoOptionsAnnotation::setDefaults()
{
    UvoPen pen;
    pen.setStyle(Qt::SolidLine);
    pen.setColor(Qt::black);
    pen.setWidthPoints(0.25);
    rectPen = pen;
    anchorPen = pen;
    QBrush b;
    b.setColor(QColor(255, 255, 255, 220));
    brush = b;
    anchorType = 0;
    moveWithPoint = true;
    equationOptions.readSettings(EquationGroup);
    // Both flags are cleared after readSettings(), so they end up false whatever the equation
    // group holds.
    equationOptions.useStandardFont = false;
    equationOptions.useStandardFontSize = false;
    decimalPlaces = 2;
}

void UvoOptionsAnnotation::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("RectPen"), QPen(rectPen));
    settings.setValue(QStringLiteral("AnchorPen"), QPen(anchorPen));
    settings.setValue(QStringLiteral("RectBrush"), brush);
    settings.setValue(QStringLiteral("AnchorType"), anchorType);
    settings.setValue(QStringLiteral("decimalPoint"), decimalPlaces);
    settings.endGroup();
    // Writes the values out at once instead of leaving it to Qt's own later flush.
    settings.sync();
}

void UvoOptionsAnnotation::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    // One point at 96 dots per inch: 96 / 72 gives a width of about 1.33 pixels.
    const QPen defaultPen(QBrush(Qt::black), 96.0 / 72.0, Qt::SolidLine);
    rectPen = settingsPenValue(settings, QStringLiteral("RectPen"), defaultPen);
    anchorPen = settingsPenValue(settings, QStringLiteral("AnchorPen"), defaultPen);
    const QBrush defaultBrush(QColor(255, 255, 255, 220), Qt::SolidPattern);
    brush = settingsBrushValue(settings, QStringLiteral("RectBrush"), defaultBrush);
    anchorType = settingsIntValue(settings, QStringLiteral("AnchorType"), 0, 0, 7);
    decimalPlaces = settingsIntValue(settings, QStringLiteral("decimalPoint"), 2, 0, 10);
    settings.endGroup();
    // The equation options are read from the shared equation group, whichever group the caller
    // names for the rest.
    equationOptions.readSettings(EquationGroup);
}

void UvoOptionsAnnotation::write(QDataStream &s) const
{
    writeRecordStart(s, Tag, qint8(RecordVersion));
    s << rectPen << anchorPen << brush << qint32(anchorType) << qint32(decimalPlaces);
    writeRecordEnd(s, Tag);
}

// True means the stream is still in order, not that every field was taken: a record below version
// 3 is passed over, changes no option and can still give true.
bool UvoOptionsAnnotation::read(QDataStream &s)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return false;
    if (version < 3) {
        // Nothing of these versions is known: on to the closing tag.
        acceptRecordVersion(s, Tag, false);
        return s.status() == QDataStream::Ok;
    }
    readRecordPen(s, rectPen, version == 3);
    readRecordPen(s, anchorPen, version == 3);
    QBrush b;
    // Reading into a temporary keeps the present brush when the stored one is not accepted.
    if (readCheckedBrush(s, b))
        brush = b;
    qint32 type = 0;
    s >> type;
    // After a failed read type is 0, so without this check a cut-off record would reset the anchor
    // type. A stored 12 becomes 8 and a stored -3 becomes 0.
    if (s.status() == QDataStream::Ok)
        anchorType = qBound(0, int(type), 8);
    // Records of versions 3 and 4 go straight from the anchor type to the closing tag, so
    // decimalPlaces keeps its value for them.
    if (version >= 5) {
        qint32 places = 0;
        s >> places;
        if (s.status() == QDataStream::Ok)
            decimalPlaces = qBound(0, int(places), 10);
    }
    if (version > RecordVersion) {
        // A newer record: whatever follows the known fields is skipped.
        noteUnreadRecord(UvoRecordKind::Style);
        skipToRecordEnd(s, Tag);
        return s.status() == QDataStream::Ok;
    }
    readRecordTag(s);
    return s.status() == QDataStream::Ok;
}

bool UvoOptionsAnnotation::readLegacy(QDataStream &s)
{
    qint16 version = 0;
    QString tag;
    readLegacyString(s, tag);
    if (tag != Tag)
        return false;
    readRawInt16(s, version);
    if (version >= 1) {
        // The font and colour are not kept, but they must be read to bring the stream to the pens
        // that follow.
        QFont font;
        QColor colour;
        readLegacyFont(s, font, colour);
        readLegacyPen(s, rectPen);
        readLegacyPen(s, anchorPen);
        readLegacyBrush2(s, brush);
        qint32 type = 0;
        readRawInt32(s, type);
        anchorType = qBound(0, int(type), 8);
        // Six more integers stand before the closing tag; they are read and dropped so that the
        // tag check starts at the right place.
        for (int i = 0; i < 6; ++i) {
            qint32 dropped = 0;
            readRawInt32(s, dropped);
        }
    }
    return readLegacyRecordEnd(s, Tag);
}

QDataStream &operator<<(QDataStream &stream, const UvoOptionsAnnotation &options)
{
    options.write(stream);
    return stream;
}

// The result of read() is not passed on, so a caller that must know whether the record was
// accepted has to call read() itself.
QDataStream &operator>>(QDataStream &stream, UvoOptionsAnnotation &options)
{
    options.read(stream);
    return stream;
}

void readAnnotationFontSettings(const QString &group, QFont &font, QColor &colour)
{
    QSettings settings;
    settings.beginGroup(group);
    font = settingsFontValue(settings, QStringLiteral("Font"), QFont(QStringLiteral("Times New Roman"), 12));
    // Written as a negation so that a size that is not a number fails too. A font set in pixels
    // reports -1 as its point size and so becomes 12 points.
    if (!(font.pointSizeF() > 0.0 && font.pointSizeF() <= 1638.0))
        font.setPointSizeF(12);
    const QVariant c = settings.value(QStringLiteral("FontColor"));
    colour = c.isValid() ? c.value<QColor>() : QColor(Qt::black);
    // Catches a stored value that does not convert to a colour; a missing value was already turned
    // into black above.
    if (!colour.isValid())
        colour = Qt::black;
}
