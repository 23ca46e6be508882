#pragma once
// What the overlay property dialogs share: which of the page's functions
// their function lists offer, the function text their typeset previews
// show, and the pieces of form they build alike.
#include <QString>

#include <span>

class QComboBox;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QRect;
class QVBoxLayout;
class QWidget;
class UvoColorButton;
class UvoFunction5;
class UvoLineStyleCombo;
class UvoLineWidthCombo;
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

// Sets the text only when it differs: rewriting an unchanged text would
// move the cursor to the end while the user types in the middle.
void setTextKeepingCursor(QLineEdit *edit, const QString &text);

// Checks the button at `checked` and unchecks the others of the exclusive
// group (none checked when `checked` is outside it).
void checkOnlyButton(std::span<QRadioButton *const> buttons, int checked);
// The index of the last checked button; `current` when none is checked.
int checkedButton(std::span<QRadioButton *const> buttons, int current);

// The sunken panel "frame" the typeset preview is painted into, at least
// 100 pixels high.
QFrame *newPreviewFrame(QWidget *dialog);

// The "Pen" group "groupBox_2": style combo "penStyle" and editable width
// combo "penWidth" side by side, colour button "penColor" below.
QGroupBox *newPenBox(QWidget *dialog, UvoLineStyleCombo *&style, UvoLineWidthCombo *&width,
                     UvoColorButton *&color);

// The "setAsDefault" push button, which is never the default button.
QPushButton *newSetAsDefaultButton(QWidget *dialog);
// The dialog's right-hand column: Set As Default at the top, a vertical
// OK/Cancel box "buttonBox" at the bottom.
QVBoxLayout *newDialogButtonColumn(QWidget *dialog, QPushButton *&setAsDefault, QDialogButtonBox *&buttonBox);
