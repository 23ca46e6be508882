#pragma once
// The keystroke-syntax texts that the annotation dialog's equation helpers
// insert: the fragments built from the fields of the equation wizards, the
// items of bracketed lists, scientific notation and the font size steps.
// Plain functions of texts, so every rule can be checked without a dialog.
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

class QLocale;

// The wizards of the equation helpers, and the fields (by object name) of
// a wizard after OK.
enum class UvoEquationWizard {
    Root,
    Limit,
    Integral,
    Bounds,
    DerivativeAtPoint,
    Sum,
    Product,
    Scientific,
    ColumnVector,
    Matrix,
    Piecewise
};
using UvoWizardFields = QHash<QString, QString>;

// ',' when the locale writes decimals with '.', otherwise ';'.
QChar listSeparatorFor(const QLocale &locale);

// What the annotation dialog joins the entries of one column with in the
// column vector, matrix and piecewise fragments. The equation engine
// stacks entries joined by '&' whatever its options say, while entries
// joined by the list separator stack only where comma column vectors are
// on, and annotations are drawn with them off (so that "vertex (0,-4)"
// stays a pair on its line).
inline constexpr QChar StackedEntrySeparator = u'&';

// One item of a bracketed list: empty for an empty value, otherwise the
// separator (when addSeparator) followed by "(" + value + ")".
QString listItem(const QString &value, QChar separator, bool addSeparator = true);

QString rootFragment(const QString &root, const QString &subject);            // (3)root(x)
QString limitFragment(const QString &variable, const QString &limit);         // lim(x->0)
QString integralFragment(const QString &lower, const QString &upper);         // int(0,1)
QString boundsFragment(const QString &subject, const QString &lower, const QString &upper); // [x^2]0,1
QString derivativeAtPointFragment(const QString &function, const QString &point); // d/dx x^2 @(x=3)
QString sumFragment(const QString &lower, const QString &upper);              // sigma(i=1,10)
QString productFragment(const QString &lower, const QString &upper);          // product(i=1,10)
// The column vector, piecewise and matrix fragments write the filled
// block of their boxes (the rows and columns from the first to the last
// that hold text) column by column, each column from the top row down with
// its entries joined by the separator and followed by two blanks. A box
// left empty inside the block is written "()", a blank place that keeps
// the others where they are; a block one row high puts "(!!)", a row with
// neither height nor ink, below each entry, so that it still stacks and no
// entry stands alone as " (2) " (an equation number). With '&':
// Rows from the top: "((1)&(2)  )", "((1)&()&(3)  )", "((5)&(!!)  )";
// "()" when every row is empty.
QString columnVectorFragment(const QStringList &rows, QChar separator);
// "{  (x)&(-x)  (x>=0)&(x<0)  #", "{  (x^2)&(!!)  (x>0)&(!!)  #".
QString piecewiseFragment(const QStringList &functions, const QStringList &domains, QChar separator);
// cells[r][c]: "[(1)&(3)  (2)&(4)  ]" for the rows 1 2 and 3 4,
// "[(1)&(!!)  (2)&(!!)  (3)&(!!)  ]" for the row 1 2 3; "[]" when all
// are empty.
QString matrixFragment(const QList<QStringList> &cells, QChar separator);

// The fragment of a wizard (all but the scientific one) from its fields,
// by the object names of its boxes; a missing field reads as empty.
QString wizardFragment(UvoEquationWizard wizard, const UvoWizardFields &fields, QChar separator);

// What the scientific notation wizard inserts in place of the selection:
// mantissa + "E" + exponent when either is given; otherwise the decimal
// written as m "E" e with 1 <= |m| < 10 (the sign kept); the sample
// "1.2E5" when all three are empty; the selection itself for a decimal
// of 0. False, with *result untouched, when the decimal cannot be read:
// the editor is then left as it was.
bool scientificFragment(const QString &selected, const QString &mantissa, const QString &exponent,
                        const QString &decimal, QString *result);

// The next font size up or down from s points (12 -> 14, 36 -> 48 up,
// 36 -> 32 down, below 1 point nothing down).
double increasedFontSize(double s);
double decreasedFontSize(double s);
