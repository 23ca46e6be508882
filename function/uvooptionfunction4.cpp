// The options record of a function: what the user types or chooses, and
// its stored form in documents and settings. Not part of sampling.
#include "function/uvooptionfunction4.h"

#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"

#include <QDataStream>
#include <QIODevice>
#include <QSettings>
#include <QVariant>

namespace {

// Resets, copies, stores and restores the options of one function. Settings hold only part of the
// appearance, while the stream operators carry the texts, switches, brush, pens and sizes as a
// tagged, versioned record. The current stream reader fills a copy and hands it over only on
// success, whereas the two legacy readers write into the object as they go. A new stored option
// therefore has to be added to the assignment, the defaults and, at the same position, both stream
// operators.
const QString Tag = QStringLiteral("UvoOptionFunction3");
// operator>> lists the versions it accepts one by one, so raising this number also means extending
// its check; otherwise records just written would be skipped on reading.
constexpr qint8 CurrentVersion = 9;

QString groupName(const QString &prefix, int index)
{
    // arg applies to the literal alone, before the prefix is joined, so a "%1" inside the prefix
    // stays as it is. Prefix "F" with index 2 gives "F-2".
    return prefix + QStringLiteral("-%1").arg(index);
}

// A pen stored in settings, or the fallback when the key is missing or
// holds no pen.
QPen settingsPen(const QSettings &settings, const QString &key, const QPen &fallback)
{
    const QVariant v = settings.value(key);
    if (v.isValid() && v.canConvert<QPen>())
        return v.value<QPen>();
    return fallback;
}

// The opening of an older record: the 8-bit tag and a raw version. False
// when the tag is another record's (only the tag has then been read).
bool readLegacyStart(QDataStream &s, qint16 &version)
{
    QString tag;
    readLegacyString(s, tag);
    if (tag != Tag)
        return false;
    readRawInt16(s, version);
    return true;
}

} // namespace

UvoOptionFunction4::UvoOptionFunction4()
{
    // Index 0 picks the first palette colour, blue, for the pens and the fill.
    setDefaults(0);
}

UvoOptionFunction4::UvoOptionFunction4(const UvoOptionFunction4 &other)
{
    *this = other;
}

UvoOptionFunction4::~UvoOptionFunction4() = default;

// Copies field by field, so a field missing from this list keeps the target's own value, as
// styleIndex does. The copy constructor and the commit in operator>> both go through here. After
// copying, both records refer to the same constants.
UvoOptionFunction4 &UvoOptionFunction4::operator=(const UvoOptionFunction4 &o)
{
    if (this == &o)
        return *this;
    equationText = o.equationText;
    rightText = o.rightText;
    visible = o.visible;
    showFirstDerivative = o.showFirstDerivative;
    showSecondDerivative = o.showSecondDerivative;
    plotAsPoints = o.plotAsPoints;
    showConstructionLines = o.showConstructionLines;
    pointStepText = o.pointStepText;
    constants = o.constants;
    vAsym = o.vAsym;
    hAsym = o.hAsym;
    showFunctionArrows = o.showFunctionArrows;
    showLow = o.showLow;
    showHigh = o.showHigh;
    brush = o.brush;
    firstDerivPen = o.firstDerivPen;
    secondDerivPen = o.secondDerivPen;
    endCircleSize = o.endCircleSize;
    vectorArrowSize = o.vectorArrowSize;
    outOfRangeArrowSize = o.outOfRangeArrowSize;
    pointDiscontinuitySize = o.pointDiscontinuitySize;
    pointStyle = o.pointStyle;
    pointSize = o.pointSize;
    pen = o.pen;
    return *this;
}

QColor UvoOptionFunction4::paletteColor(int index)
{
    static const QColor palette[paletteSize] = {
        QColor(0, 0, 255),   QColor(255, 0, 0),     QColor(255, 0, 255), QColor(0, 255, 255),
        QColor(127, 127, 127), QColor(0, 255, 0),   QColor(127, 0, 0),   QColor(0, 127, 0),
        QColor(165, 203, 247), QColor(195, 195, 195),
    };
    // % keeps the sign of a negative index in C++, so the size is added and the remainder taken
    // again: -1 becomes paletteSize - 1, the last entry, and paletteSize wraps to 0.
    const int i = ((index % paletteSize) + paletteSize) % paletteSize;
    return palette[i];
}

// Leaves equationText, rightText and styleIndex alone; index only selects the colour.
void UvoOptionFunction4::setDefaults(int index)
{
    vectorArrowSize = 10;
    outOfRangeArrowSize = 10;
    endCircleSize = 5;
    pointSize = 5;
    pointDiscontinuitySize = 3;
    pointStyle = 3;
    vAsym = true;
    hAsym = false;
    showFunctionArrows = true;
    showLow = true;
    showHigh = true;
    visible = true;
    showFirstDerivative = false;
    showSecondDerivative = false;
    plotAsPoints = false;
    showConstructionLines = false;
    pointStepText = QStringLiteral("1");
    constants = nullptr;

    const QColor colour = paletteColor(index);
    // Starting from a fresh pen drops whatever was set on the old one. Colour and width have to be
    // in place before the two derivative pens are copied from it, since those change only the line
    // style.
    pen = UvoPen();
    pen.setStyle(Qt::SolidLine);
    pen.setColor(colour);
    pen.setWidthText(QStringLiteral("1.25pt"));
    firstDerivPen = pen;
    firstDerivPen.setStyle(Qt::DashLine);
    secondDerivPen = pen;
    secondDerivPen.setStyle(Qt::DotLine);

    // The fill works on its own copy of the colour, so the pens stay opaque while the brush gets
    // alpha 60 of 255, about 24 percent.
    QColor fill = colour;
    fill.setAlpha(60);
    brush = QBrush(fill, Qt::SolidPattern);
}

// Affects the main pen only; the derivative pens and the brush keep their colours.
void UvoOptionFunction4::setPenColor(const QColor &color)
{
    pen.setColor(color);
}

// Stores neither the texts, the brush nor the visibility and derivative switches, so readSettings
// leaves those fields unchanged.
void UvoOptionFunction4::writeSettings(const QString &prefix, int index) const
{
    QSettings settings;
    settings.beginGroup(groupName(prefix, index));
    settings.setValue(QStringLiteral("VAsym"), vAsym);
    settings.setValue(QStringLiteral("HAsym"), hAsym);
    settings.setValue(QStringLiteral("ShowFunctionArrows"), showFunctionArrows);
    settings.setValue(QStringLiteral("ShowLow"), showLow);
    settings.setValue(QStringLiteral("ShowHigh"), showHigh);
    settings.setValue(QStringLiteral("PointStyle"), pointStyle);
    settings.setValue(QStringLiteral("PointSize"), pointSize);
    // Pens are stored as plain QPen values, the type settingsPen asks for when reading them back.
    settings.setValue(QStringLiteral("Pen"), QVariant::fromValue(QPen(pen)));
    settings.setValue(QStringLiteral("FirstDerivPen"), QVariant::fromValue(QPen(firstDerivPen)));
    settings.setValue(QStringLiteral("SecondDerivPen"), QVariant::fromValue(QPen(secondDerivPen)));
    settings.setValue(QStringLiteral("EndCircleSize"), endCircleSize);
    settings.setValue(QStringLiteral("VectorArrowSize"), vectorArrowSize);
    settings.setValue(QStringLiteral("OutOfRangeArrowSize"), outOfRangeArrowSize);
    settings.setValue(QStringLiteral("PointDiscontinuitySize"), pointDiscontinuitySize);
    settings.endGroup();
    settings.sync();
}

void UvoOptionFunction4::readSettings(const QString &prefix, int index)
{
    QSettings settings;
    settings.beginGroup(groupName(prefix, index));
    auto boolValue = [&settings](const char *key, bool fallback) {
        return settings.value(QLatin1String(key), fallback).toBool();
    };
    // A missing key or a value that is no number gives the fallback, and the result is then
    // limited to the range. For PointStyle, "abc" gives 3 and 12 gives 8.
    auto intValue = [&settings](const char *key, int fallback, int low, int high) {
        bool ok = false;
        const int v = settings.value(QLatin1String(key), fallback).toInt(&ok);
        return clampInt(ok ? v : fallback, low, high);
    };
    vAsym = boolValue("VAsym", true);
    hAsym = boolValue("HAsym", false);
    showFunctionArrows = boolValue("ShowFunctionArrows", true);
    showLow = boolValue("ShowLow", true);
    showHigh = boolValue("ShowHigh", true);
    endCircleSize = intValue("EndCircleSize", 5, 0, 100);
    // The fallbacks are fixed numbers, not the current fields, so a missing key overwrites the
    // field: without VectorArrowSize the size becomes 5, whatever it was before.
    vectorArrowSize = intValue("VectorArrowSize", 5, 0, 100);
    outOfRangeArrowSize = intValue("OutOfRangeArrowSize", 5, 0, 100);
    pointDiscontinuitySize = intValue("PointDiscontinuitySize", 5, 0, 100);
    pointStyle = intValue("PointStyle", 3, 1, 8);
    pointSize = intValue("PointSize", 5, 0, 50);
    // Unlike the numbers, a pen that is missing keeps its present value, because the field itself
    // is passed as the fallback.
    pen = settingsPen(settings, QStringLiteral("Pen"), pen);
    firstDerivPen = settingsPen(settings, QStringLiteral("FirstDerivPen"), firstDerivPen);
    secondDerivPen = settingsPen(settings, QStringLiteral("SecondDerivPen"), secondDerivPen);
    settings.endGroup();
}

// The order and width of the fields are the format: operator>> reads them back in exactly this
// sequence, and the qint32 casts pin the integer size. constants and styleIndex are not written.
QDataStream &operator<<(QDataStream &s, const UvoOptionFunction4 &o)
{
    writeRecordStart(s, Tag, CurrentVersion);
    s << o.equationText << o.rightText;
    s << o.vAsym << o.hAsym << o.showFunctionArrows << o.showLow << o.showHigh;
    s << o.brush;
    s << o.pen;
    s << qint32(o.endCircleSize) << qint32(o.pointDiscontinuitySize) << qint32(o.pointStyle)
      << qint32(o.pointSize);
    s << o.firstDerivPen << o.secondDerivPen;
    s << o.visible << o.showFirstDerivative << o.showSecondDerivative << o.plotAsPoints;
    s << o.pointStepText;
    s << o.showConstructionLines;
    s << qint32(o.vectorArrowSize) << qint32(o.outOfRangeArrowSize);
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoOptionFunction4 &o)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return s;
    if (version != 8 && version != 9) {
        noteUnreadRecord(UvoRecordKind::Style);
        skipToRecordEnd(s, Tag); // a layout this program does not know
        return s;
    }
    // Reading into a copy keeps o intact if the stream breaks off halfway, and lets options that
    // are not in the record, such as constants, keep o's values.
    UvoOptionFunction4 r(o);
    s >> r.equationText >> r.rightText;
    s >> r.vAsym >> r.hAsym >> r.showFunctionArrows >> r.showLow >> r.showHigh;
    readCheckedBrush(s, r.brush);
    // Versions 8 and 9 share one field order; they differ only in how the three pens are read.
    const bool plainPens = version == 8;
    readRecordPen(s, r.pen, plainPens);
    qint32 endCircle, discontinuity, style, size;
    s >> endCircle >> discontinuity >> style >> size;
    r.endCircleSize = endCircle;
    r.pointDiscontinuitySize = discontinuity;
    r.pointStyle = style;
    r.pointSize = size;
    readRecordPen(s, r.firstDerivPen, plainPens);
    readRecordPen(s, r.secondDerivPen, plainPens);
    s >> r.visible >> r.showFirstDerivative >> r.showSecondDerivative >> r.plotAsPoints;
    s >> r.pointStepText;
    s >> r.showConstructionLines;
    qint32 vectorArrow, outOfRangeArrow;
    s >> vectorArrow >> outOfRangeArrow;
    r.vectorArrowSize = vectorArrow;
    r.outOfRangeArrowSize = outOfRangeArrow;
    readRecordEnd(s, Tag);
    // Checked after the record's end has been read, so a failure anywhere up to there discards the
    // whole copy.
    if (s.status() == QDataStream::Ok) {
        const int styleIndex = o.styleIndex;
        o = r;
        o.styleIndex = styleIndex;
    }
    return s;
}

// The version blocks add up: a version 5 record passes through the blocks for 1, 4 and 5, and
// fields introduced later keep the values the object already had. If the tag does not match,
// nothing is changed.
void UvoOptionFunction4::readLegacyRaw(QDataStream &s)
{
    qint16 version = 0;
    if (!readLegacyStart(s, version))
        return;
    qint32 v = 0;
    if (version >= 1) {
        readLegacyString(s, equationText);
        readLegacyString(s, rightText);
        readRawBool(s, vAsym);
        readRawBool(s, hAsym);
        readRawBool(s, showFunctionArrows);
        readRawBool(s, showLow);
        readRawBool(s, showHigh);
        readLegacyBrush(s, brush);
        readLegacyPen2(s, pen);
        readRawInt32(s, v);
        // Stored sizes are scaled and integer division drops the remainder: 100 gives 5 and 119
        // gives 5 as well. pointSize further down uses 5 as its divisor, so there 25 gives 5.
        endCircleSize = v / 20;
        readRawInt32(s, v);
        pointDiscontinuitySize = v / 20;
    }
    if (version >= 4) {
        readRawInt32(s, v);
        pointStyle = v;
        readRawInt32(s, v);
        pointSize = v / 5;
        readLegacyPen2(s, firstDerivPen);
        readLegacyPen2(s, secondDerivPen);
    }
    if (version >= 5) {
        readRawBool(s, visible);
        readRawBool(s, showFirstDerivative);
        readRawBool(s, showSecondDerivative);
        readRawBool(s, plotAsPoints);
        readLegacyString(s, pointStepText);
    }
    if (version >= 6)
        readRawBool(s, showConstructionLines);
    if (version >= 7) {
        readRawInt32(s, v);
        vectorArrowSize = v / 20;
        readRawInt32(s, v);
        outOfRangeArrowSize = v / 20;
    }
    // Read only to move the stream past the record; the text is not compared.
    QString closing;
    readLegacyString(s, closing);
}

// This layout sets just five switches, the main pen and two sizes. The other fields are read into
// throwaway variables, which still has to happen in order, because each read moves the stream to
// the next field.
void UvoOptionFunction4::readLegacyV3(QDataStream &s)
{
    qint16 version = 0;
    if (!readLegacyStart(s, version))
        return;
    if (version >= 3) {
        qint32 v = 0;
        qint16 h = 0;
        QColor unusedColour;
        QString unusedText;
        readRawBool(s, vAsym);
        readRawBool(s, hAsym);
        readRawBool(s, showFunctionArrows);
        readRawBool(s, showLow);
        readRawBool(s, showHigh);
        readLegacyColor(s, unusedColour);
        readRawInt32(s, v);
        readRawInt32(s, v);
        readLegacyPen(s, pen);
        readRawInt32(s, v);
        endCircleSize = v / 20;
        readLegacyString(s, unusedText);
        readRawInt16(s, h);
        for (int i = 0; i < 4; ++i)
            readRawInt32(s, v);
        readLegacyString(s, unusedText);
        readRawInt32(s, v);
        pointDiscontinuitySize = v / 20;
    }
    // The closing tag; records whose last field was longer put it four
    // bytes earlier.
    const qint64 position = streamPosition(s);
    QString closing;
    readLegacyString(s, closing);
    if (closing != closingTag(Tag) && position >= 4) {
        // A failed read leaves its error on the stream until it is reset, and that would spoil the
        // second attempt and whatever is read after this record.
        s.resetStatus();
        // Without a device, or when the seek fails, the second attempt is left out.
        if (QIODevice *device = s.device(); device && device->seek(position - 4))
            readLegacyString(s, closing);
    }
}
