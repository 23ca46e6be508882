#pragma once
#include <QPen>
#include <QString>

class QDataStream;

// A length typed with a unit: "mm", "cm", "pt", "in"/"inch", an apostrophe
// or a double quote. The value is held in hundredths of a millimetre.
class UvoLength
{
public:
    enum Unit { Millimetre = 1, Centimetre = 2, Point = 3, Inch = 4 };

    // Reads the text into value and unit; a text without a recognised unit
    // is read in defaultUnit. An unreadable number gives UvoFailedStep times
    // the unit's factor.
    void parse(const QString &text);
    // The length in typographic points.
    double points() const;

    double value = 0.0;  // hundredths of a millimetre
    int unit = Millimetre;
    int defaultUnit = Millimetre;
};

// A pen whose width is typed as a length ("1pt", "0.5mm") and kept both as
// that text and in points; the QPen width is points / 72 * resolution.
class UvoPen : public QPen
{
public:
    UvoPen();
    UvoPen(const QPen &pen);      // width in points from the pen, unrounded
    UvoPen(const QColor &color);  // width to the nearest quarter point
    UvoPen(Qt::PenStyle style);   // width to the nearest quarter point
    UvoPen(const UvoPen &other) = default;
    ~UvoPen() = default;

    // Copies pen, width text and points; keeps this pen's own resolution.
    UvoPen &operator=(const UvoPen &other);
    // Copies the pen; resolution back to 96, points to the nearest quarter.
    UvoPen &operator=(const QPen &pen);

    // Reads the text as a length in points (default unit points); an
    // unreadable or absurd width (above 1e8 points) becomes 0.25 point.
    void setWidthText(const QString &text);
    void setWidthPoints(double points);
    void setWidthPoints(int points) { setWidthPoints(double(points)); }
    // widthText = widthPoints with up to 6 decimals followed by "pt".
    void updateWidthText();

    double widthPoints() const { return m_widthPoints; }
    QString widthText() const { return m_widthText; }
    double resolution() const { return m_resolution; }
    // Sets the pixels per inch and recomputes the QPen width from the points.
    void setResolution(double dpi);

private:
    friend QDataStream &operator>>(QDataStream &s, UvoPen &pen);
    void applyWidth();

    QString m_widthText;
    double m_widthPoints = 0.0;
    double m_resolution = 96.0;
};

// QPen, then the width in points (double), then the width text (QString).
QDataStream &operator<<(QDataStream &s, const UvoPen &pen);
// The same three items; a width outside 0..25 points is clamped to that
// range (QPen width and width text then follow the clamped value).
QDataStream &operator>>(QDataStream &s, UvoPen &pen);
// A pen from a document record: a plain QPen (older record versions) or a
// UvoPen in its own form. Nothing is read once the stream has failed, and a
// pen whose counts do not fit the bytes left marks the stream corrupt.
void readRecordPen(QDataStream &s, UvoPen &pen, bool plainQPen);

// The pen's colour gets the alpha.
void setPenAlpha(QPen &pen, int alpha);
// Style, width in points, colour; alpha -1 keeps the colour's own alpha.
void configurePen(UvoPen &pen, Qt::PenStyle style, double points, QColor color, int alpha);
