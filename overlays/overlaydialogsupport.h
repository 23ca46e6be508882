#pragma once
// What the overlay property dialogs share: which of the page's functions
// their function lists offer, and the function text their typeset previews
// show.
#include <QString>

class QComboBox;
class QPainter;
class QRect;
class UvoFunction5;
class UvoOverlayPage;

// A function that tangent lines and integrals can follow: its text split
// into valid, plottable components, neither of the form x = g(y) nor of the
// second (polar) form, and its text not empty.
bool isOverlayFunction(const UvoFunction5 &function);

// Appends the page's functions that isOverlayFunction accepts, in list
// order: the text as typed, the function's index in the page's list as the
// item data. The combos are set and read by that data, never by position.
void addOverlayFunctions(UvoOverlayPage *page, QComboBox *combo);

// The function text as a preview shows it: when the text, lower-cased and
// without blanks, begins with "y=" or "f(x)=", everything up to the first
// "=" and the blanks after it are dropped ("y = x^2" gives "x^2"); any
// other text is kept whole.
QString previewFunctionText(const QString &text);

// Typesets the equation text with the options of equation mode 5, fitted
// into the frame (corners inclusive): the font is scaled so that the
// measured equation takes nine tenths of the frame in its tighter
// direction (made smaller while the equation, measured again at the new size, still
// overflows), but never
// above 30 points, and the equation is centred. An
// empty frame or an equation that measures empty paints nothing. Returns
// whether something was painted.
bool paintOverlayPreview(QPainter *painter, const QRect &frame, const QString &text);
