#pragma once
// Reading and showing the number, width and size fields of the property
// pages. A field whose text does not read keeps the record's value: the
// failed-step value never reaches a record or an int conversion.
#include <QString>

#include <initializer_list>

class QFont;
class QLineEdit;
class QWidget;
class UvoPen;

// The text of a number field: strictly read (pi, e, fractions, decimal
// comma). False, with *value untouched, when the text does not read.
bool readNumberText(const QString &text, double *value);
// An int field: the number truncated toward zero and kept to low..high;
// a text that does not read gives `previous`.
int readIntText(const QString &text, int previous, int low, int high);
// A length text in points ("2mm", "0.5in", "12" in points). False when the
// text does not read or the length is not finite and below 1e8 points.
bool lengthTextPoints(const QString &text, double *points);

// The size field of a font: its point size as a short number ("10.5").
QString fontSizeText(const QFont &font);
// Reads a size field into the font; a text that does not read, or a size
// not above 0, leaves the size as it was. True when the size was set.
bool applyFontSizeText(QFont &font, const QString &text);

// A width field stored as points: the width text becomes the number of
// points followed by "pt" ("2mm" becomes "5.669291pt"). A width that does
// not read becomes 0.25 point, as the pen's own width-text rule has it; a
// negative width becomes 0.
void setPenWidthPointsFromText(UvoPen &pen, const QString &text);

// A field that takes a value text (an integral's bound, a table's start or
// step, a tangent's place, an axis limit or step) and the name its form
// shows beside it.
struct UvoValueField
{
    QLineEdit *edit;
    QString name;
};

// What a form says of a value text that cannot be read (empty when it
// reads as a finite number): what was typed, where, and what may be typed.
// Without `sliderLetters` the letters a, b, c, d and m are refused too (an
// axis has no slider values).
QString valueTextRefusal(const QString &text, const QString &fieldName, bool sliderLetters = true);

// Opens the message box "valueTextMessage" with the refusal over the
// widget's window (one box a window, reused); it does not wait for the box
// to close.
void showValueTextMessage(QWidget *over, const QString &refusal);

// True when every field reads. Otherwise the first that does not is
// focused with its text selected, a message box "valueTextMessage" opens
// over the form's window with valueTextRefusal, and false is returned: the
// form stays open and its owner stores nothing.
bool acceptValueTexts(QWidget *form, std::initializer_list<UvoValueField> fields, bool sliderLetters = true);
