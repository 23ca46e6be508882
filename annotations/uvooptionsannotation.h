#pragma once
// The look of an annotation: border pen, anchor pen, background brush,
// anchor style, the options of its equations, whether the box moves with
// the anchored point, and the decimal places chosen in its dialog. Every
// annotation embeds one; a graph page holds its defaults in another.
#include <QBrush>

#include "equation/options/uvoeoptions.h"
#include "foundation/uvopen.h"

class QColor;
class QDataStream;
class QFont;

// The text font and colour of a settings group (keys "Font" and
// "FontColor"); unusable values give Times New Roman 12 and black.
void readAnnotationFontSettings(const QString &group, QFont &font, QColor &colour);

class UvoOptionsAnnotation
{
public:
    // The members only (default pens, an empty brush, equation preset 0);
    // owners call setDefaults() for the factory defaults.
    UvoOptionsAnnotation() = default;
    UvoOptionsAnnotation(const UvoOptionsAnnotation &other) { *this = other; }
    virtual ~UvoOptionsAnnotation();

    // Copies every field (the pens without their resolution).
    UvoOptionsAnnotation &operator=(const UvoOptionsAnnotation &other);

    // Black 0.25 pt pens, a translucent white brush without a style, anchor
    // type 0, the equation options of "Default Equation Options" with the
    // standard font and size switched off, moving with the point, 2 places.
    void setDefaults();

    // The settings keys "RectPen", "AnchorPen", "RectBrush", "AnchorType"
    // and "decimalPoint" of the group; reading clamps the numbers and
    // reloads the equation options.
    void writeSettings(const QString &group) const;
    void readSettings(const QString &group);

    // The document record "UvoOptionsAnnotation" (version 5; 3 and 4 are
    // read too). The equation options and moveWithPoint are not in it.
    void write(QDataStream &stream) const;
    // False for a wrong tag (only the tag is read) or a damaged stream.
    bool read(QDataStream &stream);
    // The raw record of the oldest documents; true when its closing tag
    // matched.
    bool readLegacy(QDataStream &stream);

    static constexpr int RecordVersion = 5;

    UvoPen rectPen;       // border; width 0: no border
    UvoPen anchorPen;     // anchor line; its colour colours the marks
    QBrush brush;         // background
    int anchorType = 0;   // 0..7, 8: attached to nothing
    UvoEOptions equationOptions;
    bool moveWithPoint = true;
    int decimalPlaces = 2;
};

QDataStream &operator<<(QDataStream &stream, const UvoOptionsAnnotation &options);
QDataStream &operator>>(QDataStream &stream, UvoOptionsAnnotation &options);
