#pragma once
// Measuring and painting of the texts an axis writes: scale numbers, category
// labels and notations. Every axis text goes through axisText(), so that the
// way they are set is decided in one place: equation texts (the numbers and
// notations marked as equations) are typeset by the equation engine, the
// others are drawn as plain text with grave accents shown as degree signs.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSize>
#include <QString>

class QPainter;

struct UvoAxisTextStyle
{
    QFont font;
    QColor color = Qt::black;
    double scale = 1.0;      // drawing scale factor applied to the font size
    bool equation = false;   // the text is keystroke equation text
    int equationMode = 4;    // preset of the equation options: 4 numbers, 0 notations
    bool blankUnder = false; // clear the background under the text first
    int horizontalAlignment = 1; // 1 left, 2 right, 4 centre
    int verticalAlignment = -1;  // -1 baseline, 32 top, 64 bottom, 128 centre
};

// The text as it is shown: grave accents become degree signs.
QString axisDisplayText(const QString &text);

// Size of the text in pixels on the painter's device; when paintAt is given
// the text is also painted with its alignment point there.
QSize axisText(QPainter *painter, const QString &text, const UvoAxisTextStyle &style,
               const QPointF *paintAt = nullptr);
