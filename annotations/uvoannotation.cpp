/*
 * Keeps an annotation's HTML text, its anchor, position and options, and saves them to and loads
 * them from a tagged record. Plain text becomes HTML by way of a QTextEdit, and substitutions
 * later replace keys in such HTML outside its tags. Anchor and position are kept in unzoomed
 * units, and the position is relative to the anchor while moveWithPoint is on. read and write must
 * list the same fields in the same order; the older version 4 layout has its own reader, which
 * converts its plain lines to HTML.
 */
#include "annotations/uvoannotation.h"

#include "annotations/annotationeditor.h"
#include "annotations/annotationrecords.h"
#include "foundation/documentreading.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"

#include <QDataStream>
#include <QTextEdit>

namespace {
const QString Tag = QStringLiteral("UvoAnnotation");
} // namespace

UvoAnnotation::UvoAnnotation()
{
    UvoDocumentReading::buildDefaults(QStringLiteral("UvoAnnotation options"), options,
                                      [](UvoOptionsAnnotation &defaults) { defaults.setDefaults(); });
}

UvoAnnotation::UvoAnnotation(const UvoOptionsAnnotation &defaults) : UvoAnnotation()
{
    loadDefaults(defaults);
}

UvoAnnotation::UvoAnnotation(const UvoAnnotation &other) : UvoAnnotation()
{
    *this = other;
}

UvoAnnotation::~UvoAnnotation() = default;

// The members shared by assignment and copyPropertiesFrom. A new member has to be added here, or
// in operator= if copyPropertiesFrom should leave it alone; otherwise copies lose it.
void UvoAnnotation::copyCommon(const UvoAnnotation &o)
{
    substitutions = o.substitutions;
    objectKind = o.objectKind;
    functionIndex = o.functionIndex;
    reservedValue = o.reservedValue;
    hasAnchorObject = o.hasAnchorObject;
    attached = o.attached;
    anchorPoint = o.anchorPoint;
    anchorWorldPoint = o.anchorWorldPoint;
    position = o.position;
    options = o.options;
    reservedNumber = o.reservedNumber;
    objectText = o.objectText;
    selected = o.selected;
    boxRect = o.boxRect;
    dragStart = o.dragStart;
    shown = o.shown;
    hidden = o.hidden;
    shownRank = o.shownRank;
    creatorTag = o.creatorTag;
    zoom = o.zoom;
    text = o.text;
    blockCount = o.blockCount;
}

UvoAnnotation &UvoAnnotation::operator=(const UvoAnnotation &o)
{
    if (this == &o)
        return *this;
    copyCommon(o);
    showAnchorMark = o.showAnchorMark;
    margin = o.margin;
    borderFlag = o.borderFlag;
    equationMode = o.equationMode;
    return *this;
}

// Unlike assignment, this leaves the target's showAnchorMark, margin, borderFlag and equationMode
// as they are.
void UvoAnnotation::copyPropertiesFrom(const UvoAnnotation &o)
{
    if (this != &o)
        copyCommon(o);
}

void UvoAnnotation::loadDefaults(const UvoOptionsAnnotation &defaults)
{
    readAnnotationFontSettings(QStringLiteral("Default Annotation Font"), font, fontColor);
    options = defaults;
}

// Returns whether the annotation was shown before the call. Position, anchor and the other options
// stay as they are.
bool UvoAnnotation::reset(bool clearSubstitutions)
{
    const bool wasShown = shown;
    text.clear();
    if (clearSubstitutions)
        substitutions.clear();
    shown = false;
    attached = false;
    options.equationOptions.readSettings(QStringLiteral("Default Equation Options"));
    // Set after the settings are read, so a stored value cannot switch them on; equations then
    // take family and size from their own spans.
    options.equationOptions.useStandardFont = false;
    options.equationOptions.useStandardFontSize = false;
    return wasShown;
}

// ------------------------------------------------------------------ state

bool UvoAnnotation::setAttached(bool on)
{
    const bool wasShown = shown;
    attached = on;
    shown = on;
    return !wasShown;
}

// Stores the screen point divided by the zoom z, and anchorPixel multiplies by zoom again: (300,
// 150) at 1.5 is kept as (200, 100). With z = 0 the old anchorPoint stays. Anchor type 8 stands
// for no anchor object.
void UvoAnnotation::setAnchor(UvoPoint worldPoint, QPointF screenPoint, int anchorType, double z)
{
    anchorWorldPoint = worldPoint;
    if (z != 0.0)
        anchorPoint = QPointF(screenPoint.x() / z, screenPoint.y() / z);
    options.anchorType = anchorType;
    hasAnchorObject = anchorType != 8;
    attached = true;
}

// The delta counts from dragStart, not from the last call: starting at 10, deltas of 5 and then 8
// end at 18. dragStart must therefore be set before a drag begins.
void UvoAnnotation::moveBy(UvoPoint delta)
{
    position = dragStart + delta;
}

UvoPoint UvoAnnotation::anchorPixel() const
{
    return UvoPoint(anchorPoint.x() * zoom, anchorPoint.y() * zoom);
}

void UvoAnnotation::setMoveWithPoint(bool on)
{
    // Without this test a second call with the same value would shift the position by the anchor
    // again.
    if (on == options.moveWithPoint)
        return;
    const UvoPoint anchor(anchorPoint);
    // Changes the reference of the position while the annotation stays in place: with the anchor
    // at (200, 100), position (230, 90) becomes (30, -10) and, when switched off, (230, 90) again.
    position = on ? position - anchor : position + anchor;
    options.moveWithPoint = on;
}

// ------------------------------------------------------------------- text

void UvoAnnotation::addSubstitution(const QString &key, const QString &value)
{
    substitutions.append({key, escapeHtmlText(value)});
}

// Changes the first pair with this key; an unknown key is ignored, not added.
void UvoAnnotation::setSubstitution(const QString &key, const QString &value)
{
    for (auto &pair : substitutions) {
        if (pair.first == key) {
            pair.second = escapeHtmlText(value);
            return;
        }
    }
}

// Walks the HTML in turns of text and tag and replaces only in the text, so a key such as "p"
// cannot damage the markup. A key that is split by a tag is not found.
void UvoAnnotation::applySubstitutions(QString &html) const
{
    if (substitutions.isEmpty())
        return;
    QString out;
    out.reserve(html.size() + 64);
    const int n = int(html.size());
    int i = 0;
    while (i < n) {
        const int lt = html.indexOf(QLatin1Char('<'), i);
        const int textEnd = lt < 0 ? n : lt;
        if (textEnd > i) {
            QString segment = html.mid(i, textEnd - i);
            // Pairs apply in list order, each to the result of the one before: with a to b and
            // then b to c, the text "a" ends as "c".
            for (const auto &pair : substitutions) {
                if (!pair.first.isEmpty())
                    segment.replace(pair.first, pair.second, Qt::CaseSensitive);
            }
            out += segment;
        }
        if (lt < 0)
            break;
        const int gt = html.indexOf(QLatin1Char('>'), lt);
        // A tag that is never closed is copied unchanged to the end.
        const int tagEnd = gt < 0 ? n : gt + 1;
        out += QStringView(html).mid(lt, tagEnd - lt);
        i = tagEnd;
    }
    html = out;
}

void UvoAnnotation::setPlainText(const QString &plainText)
{
    readAnnotationFontSettings(QStringLiteral("Default Annotation Font"), font, fontColor);
    QTextEdit *editor = freshAnnotationEditor();
    editor->setPlainText(plainText);
    // The setters below act on the selection, so the text has to be in place and selected before
    // them.
    editor->selectAll();
    editor->setFontFamily(font.family());
    editor->setFontPointSize(font.pointSizeF());
    editor->setFontItalic(font.style() != QFont::StyleNormal);
    editor->setFontWeight(font.weight());
    editor->setTextColor(fontColor);
    text = editor->toHtml();
    // Must be read before the editor is cleared.
    blockCount = editor->document()->blockCount();
    editor->clear();
}

// Takes font and colour from the caller and leaves the members font and fontColor alone.
void UvoAnnotation::setTextFromPlain(const QString &plain, const QFont &textFont,
                                     const QColor &textColour)
{
    QTextEdit *editor = freshAnnotationEditor();
    editor->setPlainText(plain);
    editor->selectAll();
    QFont f = textFont;
    // Written as a negated range so that NaN fails too. A font sized in pixels reports -1 and also
    // gets 12 points.
    if (!(f.pointSizeF() > 0.0 && f.pointSizeF() <= 1638.0))
        f.setPointSizeF(12);
    editor->setCurrentFont(f);
    if (textColour.isValid())
        editor->setTextColor(textColour);
    text = editor->toHtml();
    editor->clear();
}

// ---------------------------------------------------------------- records

bool UvoAnnotation::write(QDataStream &s) const
{
    writeRecordStart(s, Tag, qint8(RecordVersion));
    s << objectKind << functionIndex << reservedValue << anchorPoint << position << font
      << fontColor << anchorWorldPoint << hasAnchorObject << creatorTag
      << annotationFlagWord(options.moveWithPoint, int(equationMode));
    s << qint32(substitutions.size());
    for (const auto &pair : substitutions)
        s << pair.first << pair.second;
    s << showAnchorMark << attached << margin << borderFlag << selected << boxEdgePoint << gapPoint
      << zoom << text << blockCount << objectText;
    options.write(s);
    s << shown;
    writeRecordEnd(s, Tag);
    return true;
}

// After a false return the members read so far keep their new values, so the annotation may be
// partly filled.
bool UvoAnnotation::read(QDataStream &s)
{
    if (documentFileVersion != 0 && documentFileVersion < 5)
        return false;
    if (readRecordTag(s) != Tag || s.status() != QDataStream::Ok)
        return false;
    qint8 version = 0;
    s >> version;
    if (version == 4) {
        readVersion4(s);
        return s.status() == QDataStream::Ok;
    }
    if (version < 4) {
        // A layout this program does not know: on to the closing tag. Once
        // past it the annotation keeps its defaults, as the list expects.
        noteUnreadRecord(UvoRecordKind::Annotation);
        return skipToRecordEnd(s, Tag);
    }
    qint32 flags = 0;
    s >> objectKind >> functionIndex >> reservedValue >> anchorPoint >> position >> font
        >> fontColor >> anchorWorldPoint >> hasAnchorObject >> creatorTag >> flags;
    reservedNumber = 0;
    bool moveWithPoint = options.moveWithPoint;
    int mode = int(equationMode);
    // A flag word that cannot be interpreted is kept whole in reservedNumber.
    if (!readAnnotationFlagWord(flags, moveWithPoint, mode))
        reservedNumber = flags;
    QVector<QPair<QString, QString>> pairs;
    if (!readStringPairs(s, pairs, false))
        return false;
    // The values were escaped before they were written, so they are not escaped again here.
    substitutions = pairs;
    s >> showAnchorMark >> attached >> margin >> borderFlag >> selected >> boxEdgePoint >> gapPoint
        >> zoom >> text >> blockCount >> objectText;
    if (s.status() != QDataStream::Ok)
        return false;
    // The negated test also catches NaN, which would otherwise spoil every later multiplication by
    // zoom.
    if (!(zoom > 0.0 && zoom < 1000.0))
        zoom = 1.0;
    margin = qBound(0, int(margin), 10000);
    if (!options.read(s))
        return false;
    // Assigned after options.read, so the flag word has the last say.
    options.moveWithPoint = moveWithPoint;
    equationMode = UvoEquationMode(mode);
    // A record without a border is turned into one with a zero-width pen, and the flag is then on
    // for good.
    if (!borderFlag) {
        options.rectPen.setWidthPoints(0.0);
        borderFlag = true;
    }
    // The stored value is read only to move the stream on to what follows; a loaded annotation is
    // always shown.
    s >> shown;
    shown = true;
    if (version > RecordVersion) {
        // The known fields have been used by now; whatever follows them is passed over up to the
        // closing tag, so the next record starts at the right place.
        noteUnreadRecord(UvoRecordKind::Annotation);  // fields of a newer layout
        skipToRecordEnd(s, Tag);
    } else
        readRecordTag(s);
    return s.status() == QDataStream::Ok;
}

void UvoAnnotation::readVersion4(QDataStream &s)
{
    QStringList lines;
    if (!readTextLines(s, lines))
        return;
    QVector<QPair<QString, QString>> pairs;
    if (!readStringPairs(s, pairs, false))
        return;
    // This layout holds unescaped values, so they are escaped here, as addSubstitution does.
    for (auto &pair : pairs)
        substitutions.append({pair.first, escapeHtmlText(pair.second)});
    qint32 type = 0;
    QFont textFont;
    QColor textColour;
    QPen pen;
    s >> objectText >> objectKind >> functionIndex >> reservedValue >> hasAnchorObject
        >> showAnchorMark >> shown >> attached >> anchorPoint >> anchorWorldPoint >> type;
    shown = true;
    options.anchorType = qBound(0, int(type), 8);
    options.equationOptions.useStandardFont = false;
    s >> position >> margin >> borderFlag >> selected >> boxEdgePoint >> gapPoint;
    margin = qBound(0, int(margin), 10000);
    // A pen or brush that does not pass its check leaves the current option in place.
    if (readCheckedPen(s, pen))
        options.anchorPen = pen;
    if (readCheckedPen(s, pen))
        options.rectPen = pen;
    QBrush b;
    if (readCheckedBrush(s, b))
        options.brush = b;
    s >> textFont >> textColour >> reservedNumber >> options.moveWithPoint >> creatorTag;
    readRecordTag(s);
    // The text is built last, so a record that breaks off leaves it unchanged.
    if (s.status() != QDataStream::Ok)
        return;
    QString plain;
    for (const QString &line : std::as_const(lines))
        plain += line + QStringLiteral("\r\n");
    // Drops the line break after the last line: "a" and "b" are joined to "a\r\nb\r\n" and cut to
    // "a\r\nb", which avoids an empty last paragraph.
    if (plain.size() > 2)
        plain.chop(2);
    setTextFromPlain(plain, textFont, textColour);
}
