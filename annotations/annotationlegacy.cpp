// The annotation records of older documents: the raw annotation of file
// version 4, and the tips and graph annotations of file version 3. Their
// plain text always becomes the annotation's text as plain text.
#include "annotations/uvoannotation.h"

#include "annotations/annotationrecords.h"
#include "document/base/optionrecordhelpers.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"

#include <QDataStream>
#include <QRect>

namespace {

// The last line gets a break too, so callers have to remove it.
QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void chopTrailingBreaks(QString &text)
{
    while (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
}

// Integer division drops a half, and QRect's right edge is left + width - 1: a width of 10 from 0
// gives 4.
UvoPoint rectCentre(const QRect &r)
{
    return UvoPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}

// The start of a tip's body: its rectangle, whose centre becomes the box
// edge, ten lines of text (joined, trailing breaks dropped) and a count
// that is not used.
bool readTipText(QDataStream &s, UvoPoint &boxEdge, QString &plain)
{
    QRect rect;
    readLegacyRect(s, rect);
    boxEdge = rectCentre(rect);
    QStringList lines;
    if (!readRawTextLines(s, lines, 10))
        return false;
    plain = joinLines(lines);
    chopTrailingBreaks(plain);
    qint32 dropped = 0;
    readRawInt32(s, dropped);
    return true;
}

} // namespace

bool UvoAnnotation::readLegacy(QDataStream &s)
{
    const QString tag = QStringLiteral("UvoAnnotation");
    // Refused before anything is read, so the stream stays where it was.
    if (documentFileVersion != 4)
        return false;
    QString read;
    readLegacyString(s, read);
    if (read != tag)
        return false;
    qint16 version = 0;
    readRawInt16(s, version);
    QString plain;
    if (version >= 1) {
        QStringList lines;
        if (!readRawTextLines(s, lines))
            return false;
        plain = joinLines(lines);
        // Takes off just the break that joinLines put after the last line; blank lines at the end
        // of the text are kept, unlike in the tip records.
        if (plain.size() > 2)
            plain.chop(2);
        QVector<QPair<QString, QString>> pairs;
        if (!readStringPairs(s, pairs, true))
            return false;
        // The replacement is plain text in the file but is put into HTML when drawn, so it is
        // escaped here.
        for (const auto &pair : std::as_const(pairs))
            substitutions.append({pair.first, escapeHtmlText(pair.second)});
        // The reads follow the order of the record. Each one must stay, even where its value is
        // then replaced, or everything behind it is read from the wrong place.
        readLegacyString(s, objectText);
        readRawInt32(s, objectKind);
        readRawInt32(s, functionIndex);
        readRawDouble(s, reservedValue);
        readRawBool(s, hasAnchorObject);
        readRawBool(s, showAnchorMark);
        readRawBool(s, shown);
        // The stored flag is read only to move past it; the annotation is shown whatever it says.
        shown = true;
        readRawBool(s, attached);
        qint32 ax = 0, ay = 0;
        readRawIntPair(s, ax, ay);
        // Whole-number division: 45 becomes 2, and y changes sign. The position below is divided
        // as a real number and keeps its fraction, 45 giving about 2.05.
        anchorPoint = QPointF(ax / 22, ay / -22);
        anchorWorldPoint.readRaw(s);
        qint32 type = 0;
        readRawInt32(s, type);
        // Keeps the type in 0 to 8, the range the anchor drawing distinguishes.
        options.anchorType = qBound(0, int(type), 8);
        position.readRaw(s);
        position = UvoPoint(position.x / 22.0, position.y / -22.0);
        readRawInt32(s, margin);
        // Also whole-number division: a stored 120 becomes 4.
        margin = qBound(0, int(margin / 25), 10000);
        readRawBool(s, borderFlag);
        readRawBool(s, selected);
        boxEdgePoint.readRaw(s);
        gapPoint.readRaw(s);
        readLegacyPen2(s, options.anchorPen);
        readLegacyPen2(s, options.rectPen);
        readLegacyBrush(s, options.brush);
        readLegacyFont(s, font, fontColor);
        readRawInt32(s, reservedNumber);
    }
    // Fields added by later record versions stand at the end and are read only when the version
    // has them.
    if (version >= 2)
        readRawBool(s, options.moveWithPoint);
    if (version >= 3)
        readLegacyString(s, creatorTag);
    // QDataStream keeps its first error, so one check covers the reads above. On failure the
    // members keep whatever had been read.
    if (s.status() != QDataStream::Ok)
        return false;
    // Comes after the font has been read, because the text is built with it.
    setTextFromPlain(plain, font, QColor());
    return readLegacyRecordEnd(s, tag);
}

bool UvoAnnotation::readFromTipInfo(QDataStream &s)
{
    const QString tag = QStringLiteral("UvoTipInfo");
    if (documentFileVersion != 3)
        return false;
    qint16 version = 0;
    // Also yields the record's version, which the tip readers do not use.
    if (!readLegacyRecordStart(s, tag, version))
        return false;
    QString plain;
    if (!readTipText(s, boxEdgePoint, plain))
        return false;
    QString droppedText;
    readLegacyString(s, droppedText);
    readRawInt32(s, functionIndex);
    readRawDouble(s, reservedValue);
    if (s.status() != QDataStream::Ok)
        return false;
    shown = true;
    attached = true;
    setTextFromPlain(plain, font, QColor());
    options.equationOptions.useStandardFont = false;
    options.equationOptions.useStandardFontSize = false;
    return readLegacyRecordEnd(s, tag);
}

// Reads the same kind of record as readFromTipInfo but appends the plain text to what `text` holds
// and does not convert it. The caller must clear `text` first and convert it afterwards.
bool UvoAnnotation::readTipInfoPart(QDataStream &s)
{
    const QString tag = QStringLiteral("UvoTipInfo");
    qint16 version = 0;
    if (!readLegacyRecordStart(s, tag, version))
        return false;
    QString plain;
    if (!readTipText(s, boxEdgePoint, plain))
        return false;
    text += plain;
    chopTrailingBreaks(text);
    shown = true;
    attached = true;
    return readLegacyRecordEnd(s, tag);
}

bool UvoAnnotation::readFromGAnnotation(QDataStream &s)
{
    const QString tag = QStringLiteral("UvoGAnnotation");
    if (documentFileVersion != 3)
        return false;
    qint16 version = 0;
    if (!readLegacyRecordStart(s, tag, version))
        return false;
    // The tip part leaves its plain text in `text` until it is converted.
    text.clear();
    readTipInfoPart(s);
    const QString plain = text;
    bool flag = false;
    qint32 number = 0;
    double real = 0.0;
    QString droppedText;
    QRect rect;
    // Down to the anchor's world coordinates, only the font is kept; the other values are read
    // into throwaway variables to keep the stream in step.
    readRawBool(s, flag);
    readRawBool(s, flag);
    for (int i = 0; i < 4; ++i)
        readRawInt32(s, number);
    readLegacyString(s, droppedText);
    readRawInt32(s, number);
    readLegacyFont(s, font, fontColor);
    // The size is halved, so 24 becomes 12; a size that is not positive is left alone, since Qt
    // rejects such point sizes.
    if (font.pointSizeF() > 0.0)
        font.setPointSizeF(font.pointSizeF() / 2.0);
    skipRawBytes(s, 48);
    readRawIntPair(s, number, number);
    readLegacyRect(s, rect);
    readRawDouble(s, real);
    readRawDouble(s, real);
    readRawIntPair(s, number, number);
    readRawInt32(s, number);
    readRawInt32(s, number);
    readRawDouble(s, real);
    readRawDouble(s, real);
    for (int i = 0; i < 5; ++i)
        readRawInt32(s, number);
    // These two reals are the last values of the record that are kept.
    readRawDouble(s, anchorWorldPoint.x);
    readRawDouble(s, anchorWorldPoint.y);
    shown = true;
    attached = true;
    setTextFromPlain(plain, font, QColor());
    options.equationOptions.useStandardFont = false;
    options.equationOptions.useStandardFontSize = false;
    return readLegacyRecordEnd(s, tag);
}
