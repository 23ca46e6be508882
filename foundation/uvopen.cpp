/*
 * Parses typed lengths and keeps a pen's width in three forms: the text, the points and the QPen
 * width in pixels. The points are the master value: applyWidth derives the pixel width from them
 * and the resolution, and updateWidthText derives the text. Code that changes the points must
 * therefore refresh the other two, unless it sets them itself as the stream reader does. UvoLength
 * turns typed text into points through hundredths of a millimetre.
 */
#include "foundation/uvopen.h"
#include "foundation/streamguard.h"

#include "foundation/numbertext.h"

#include <QDataStream>
#include <QRegularExpression>

namespace {
constexpr double kHundredthsPerPoint = 35.2777777777;

double quarterPoints(double pixelsAt96)
{
    // Counts whole quarter points and scales back: 3 pixels are 2.25 points, or 9 quarters, and
    // 1.1 pixels are 3.3 quarters, which gives 0.75.
    return roundToInt(pixelsAt96 * 72.0 / 96.0 * 4.0) * 0.25;
}
} // namespace

void UvoLength::parse(const QString &input)
{
    const QString text = input.trimmed();
    static const QRegularExpression numberChars(QStringLiteral("[01234567890.,-]"));
    QString unitText = text;
    // Whatever is left without digits, '.', ',' and '-' is taken as the unit, so "0.5mm" leaves
    // "mm". It then selects both the unit and the letters to strip from the number.
    unitText.remove(numberChars);
    unitText = unitText.toLower();

    QString numberText = text;
    if (unitText == QLatin1String("mm")) {
        unit = Millimetre;
        while (numberText.endsWith(QLatin1Char('m'), Qt::CaseInsensitive))
            numberText.chop(1);
    } else if (unitText == QLatin1String("cm")) {
        unit = Centimetre;
        static const QRegularExpression cm(QStringLiteral("[cm]"),
                                           QRegularExpression::CaseInsensitiveOption);
        numberText.remove(cm);
    } else if (unitText == QLatin1String("pt")) {
        unit = Point;
        static const QRegularExpression pt(QStringLiteral("[pt]"),
                                           QRegularExpression::CaseInsensitiveOption);
        numberText.remove(pt);
    } else if (unitText == QLatin1String("'") || unitText == QLatin1String("\"")
               || unitText == QLatin1String("inch") || unitText == QLatin1String("in")) {
        unit = Inch;
        static const QRegularExpression inch(QStringLiteral("[inch\"']"),
                                             QRegularExpression::CaseInsensitiveOption);
        numberText.remove(inch);
    } else {
        unit = defaultUnit;
    }

    const double number = textToNumber(numberText, true);
    // Converts to hundredths of a millimetre: 0.5 mm gives 50 and 1 inch gives 2540. A defaultUnit
    // outside the enum ends in the default case with 0.
    switch (unit) {
    case Millimetre: value = number * 100.0; break;
    case Centimetre: value = number * 1000.0; break;
    case Point: value = number * kHundredthsPerPoint; break;
    case Inch: value = number * 2540.0; break;
    default: value = 0.0; break;
    }
}

double UvoLength::points() const
{
    return value / kHundredthsPerPoint;
}

UvoPen::UvoPen()
{
    setWidthText(QStringLiteral("1pt"));
}

UvoPen::UvoPen(const QPen &pen)
    : QPen(pen)
{
    // A QPen width counts as pixels at 96 per inch, so 2 pixels become 1.5 points.
    m_widthPoints = pen.widthF() * 72.0 / 96.0;
    updateWidthText();
}

// The older toolkit built these pens with width 0 (one device pixel); the
// document formats and the widths in points rely on that.
UvoPen::UvoPen(const QColor &color)
    : QPen(color)
{
    setWidth(0);
    m_widthPoints = quarterPoints(widthF());
    updateWidthText();
}

UvoPen::UvoPen(Qt::PenStyle style)
    : QPen(style)
{
    setWidth(0);
    m_widthPoints = quarterPoints(widthF());
    updateWidthText();
}

UvoPen &UvoPen::operator=(const UvoPen &other)
{
    QPen::operator=(other);
    m_widthText = other.m_widthText;
    m_widthPoints = other.m_widthPoints;
    return *this;
}

UvoPen &UvoPen::operator=(const QPen &pen)
{
    QPen::operator=(pen);
    // The points below are computed for 96 pixels per inch, so the resolution has to match for the
    // copied pixel width to stay consistent.
    m_resolution = 96.0;
    m_widthPoints = quarterPoints(pen.widthF());
    updateWidthText();
    return *this;
}

void UvoPen::setWidthText(const QString &text)
{
    UvoLength length;
    length.unit = UvoLength::Point;
    length.defaultUnit = UvoLength::Point;
    length.parse(text);
    // The text is kept as typed, even when the fallback width below is used.
    m_widthText = text;
    double points = length.points();
    // The mark for an unreadable number is about 1e12, which stays far above this limit in each of
    // the units, so it ends here too.
    if (!(points <= 1e8)) // also catches NaN
        points = 0.25;
    m_widthPoints = points;
    applyWidth();
}

void UvoPen::setWidthPoints(double points)
{
    m_widthPoints = points;
    applyWidth();
    updateWidthText();
}

void UvoPen::updateWidthText()
{
    m_widthText = formatNumber(m_widthPoints, 6) + QLatin1String("pt");
}

void UvoPen::setResolution(double dpi)
{
    // Points and text stay as they are; only the pixel width follows. 1.5 points are 2 pixels at
    // 96 dpi and 4 at 192.
    m_resolution = dpi;
    applyWidth();
}

void UvoPen::applyWidth()
{
    setWidthF(m_widthPoints / 72.0 * m_resolution);
}

QDataStream &operator<<(QDataStream &s, const UvoPen &pen)
{
    // The cast selects QPen's own operator; without it this function would call itself without
    // end.
    s << static_cast<const QPen &>(pen) << pen.widthPoints() << pen.widthText();
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoPen &pen)
{
    QPen qpen;
    double points = 0.0;
    QString text;
    // On failure the pen is left untouched and the points and text are not read.
    if (!readCheckedPen(s, qpen))
        return s;
    s >> points >> text;
    // Assigns the base part only. UvoPen's assignment from a QPen would reset the resolution and
    // recompute the points.
    pen.QPen::operator=(qpen);
    pen.m_widthPoints = points;
    pen.m_widthText = text;
    if (!(points >= 0.0) || points > 25.0) { // NaN reads as 0
        // Stored points of 40 become 25, and at 96 dpi the pixel width is then set to about 33.3.
        pen.m_widthPoints = points > 25.0 ? 25.0 : 0.0;
        pen.applyWidth();
        pen.updateWidthText();
    }
    return s;
}

void readRecordPen(QDataStream &s, UvoPen &pen, bool plainQPen)
{
    if (s.status() != QDataStream::Ok)
        return;
    if (!plainQPen) {
        s >> pen; // the pen reader checks the stream ahead
        return;
    }
    QPen plain;
    // A plain pen stores no points or text, so the assignment derives them from its width, rounded
    // to quarter points.
    if (readCheckedPen(s, plain))
        pen = plain;
}

void setPenAlpha(QPen &pen, int alpha)
{
    QColor c = pen.color();
    c.setAlpha(alpha);
    pen.setColor(c);
}

void configurePen(UvoPen &pen, Qt::PenStyle style, double points, QColor color, int alpha)
{
    pen.setStyle(style);
    pen.setWidthPoints(points);
    if (alpha != -1)
        color.setAlpha(alpha);
    pen.setColor(color);
}
