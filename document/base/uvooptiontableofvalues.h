#pragma once
// The appearance of a table of values: the page's defaults for new tables
// and the options each table keeps. Settings group keys, the current record
// (versions 4 and 3) and the raw record of file version 4.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include "foundation/uvopen.h"

class QDataStream;

class UvoOptionTableOfValues : public QObject
{
public:
    UvoOptionTableOfValues();
    UvoOptionTableOfValues(const UvoOptionTableOfValues &other);
    ~UvoOptionTableOfValues() override;
    // Copies every field, the two text colours included.
    UvoOptionTableOfValues &operator=(const UvoOptionTableOfValues &other);

    // "Times New Roman" 8 pt (headings bold), margins 3/3/5/5, captions
    // x y r t th, style 7, 6 decimals, pale green background and pen.
    void setDefaults();

    // Keys "Font", "HeaderFont", "Gutter", "MarginTop", "MarginBottom",
    // "MarginLeft", "MarginRight", "X", "Y", "R", "T", "TH", "Style",
    // "DecimalPlaces", "BackgroundBrush", "Pen", "SetColorFromFunction"; the
    // text colours are not stored.
    void writeSettings(const QString &group) const;
    void readSettings(const QString &group);

    // Raw record of file version 4 (the only one holding the text colours);
    // true when the closing tag matched.
    bool readLegacy(QDataStream &s);

    QFont font;                 // entries
    QColor fontColor;           // entries' text colour; invalid = default
    QFont headerFont;           // headings
    QColor headerFontColor;     // headings' text colour; invalid = default
    int gutter = 0;
    int marginTop = 3;
    int marginBottom = 3;
    int marginLeft = 5;
    int marginRight = 5;
    UvoPen pen;                 // ruling pen
    QString xHeading;           // column captions (equation texts)
    QString yHeading;
    QString rHeading;
    QString tHeading;
    QString thHeading;
    int style = 7;              // 0..3 vertical, 4..7 horizontal
    QBrush backgroundBrush;
    bool colorFromFunction = true;  // take the pen colour from the function
    int decimalPlaces = 6;      // -10..10
};

// Tag "UvoOptionTableOfValues", version 4.
QDataStream &operator<<(QDataStream &s, const UvoOptionTableOfValues &o);
// Versions 4 and above (UvoPen) and 3 (plain QPen); older versions read
// nothing more.
QDataStream &operator>>(QDataStream &s, UvoOptionTableOfValues &o);
