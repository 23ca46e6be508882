#pragma once
// The options record of a function. Not part of sampling.
#include "foundation/uvopen.h"

#include <QBrush>
#include <QColor>
#include <QString>

class QDataStream;
class UvoConstantSet;

// Everything of a graphed function that the user types or chooses: the
// keystroke text, pens, brush, mark sizes and display flags. A document
// stores a function as nothing but this record.
class UvoOptionFunction4
{
public:
    // Number of colours of the default palette.
    static constexpr int paletteSize = 10;

    // Empty texts, then setDefaults(0).
    UvoOptionFunction4();
    UvoOptionFunction4(const UvoOptionFunction4 &other);
    virtual ~UvoOptionFunction4();

    // Copies every field except styleIndex.
    UvoOptionFunction4 &operator=(const UvoOptionFunction4 &other);

    // The palette colour of a function index 0..9 (other indexes wrap).
    static QColor paletteColor(int index);

    // Factory defaults with the palette colour of the index; the texts stay.
    void setDefaults(int index);
    // Sets the colour of the main pen only.
    void setPenColor(const QColor &color);

    // The settings group is prefix + "-" + index. Reading falls back to the
    // defaults of the settings (not all equal to setDefaults()) and clamps
    // the sizes.
    void writeSettings(const QString &prefix, int index) const;
    void readSettings(const QString &prefix, int index);

    // An older document layout: raw little-endian values and 8-bit texts,
    // record versions 1 to 7.
    void readLegacyRaw(QDataStream &s);
    // The option layout inside the oldest function records.
    void readLegacyV3(QDataStream &s);

    QString equationText;  // the keystroke text
    QString rightText;     // the text right of the first "=", kept by compiling
    bool visible = true;
    bool showFirstDerivative = false;
    bool showSecondDerivative = false;
    bool plotAsPoints = false;
    bool showConstructionLines = false;
    QString pointStepText; // spacing of plotted points as typed
    UvoConstantSet *constants = nullptr; // the page's constants; not stored
    bool vAsym = true;
    bool hAsym = false;
    bool showFunctionArrows = true;
    bool showLow = true;
    bool showHigh = true;
    QBrush brush;
    UvoPen firstDerivPen;
    UvoPen secondDerivPen;
    int endCircleSize = 5;
    int vectorArrowSize = 10;
    int outOfRangeArrowSize = 10;
    int pointDiscontinuitySize = 3;
    int pointStyle = 3;
    int pointSize = 5;
    int styleIndex = -1;   // never copied or stored
    UvoPen pen;
};

// Record "UvoOptionFunction3", version 9.
QDataStream &operator<<(QDataStream &s, const UvoOptionFunction4 &options);
// Reads versions 9 and 8 (plain QPen pens). A record of another version is
// skipped up to its closing tag; a record with another tag leaves the
// options unchanged.
QDataStream &operator>>(QDataStream &s, UvoOptionFunction4 &options);
