/*
 * Turns field texts into numbers, lengths, font sizes and pen widths, and reports value texts that
 * cannot be read. The readers differ in what they do on failure: some return false and leave the
 * target alone, readIntText falls back to the previous value, and the pen width falls back to a
 * fixed one. For value fields, acceptValueTexts asks valueTextRefusal about each field in turn and
 * passes a refusal to showFieldRefusal, which ends in showValueTextMessage.
 */
#include "properties/widgets/fieldtext.h"

#include <QCoreApplication>
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>

#include <cmath>

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/uvopen.h"
#include "foundation/valuetext.h"
#include "properties/widgets/fieldchecks.h"

// On failure the target is not written, so a caller's starting value survives.
bool readNumberText(const QString &text, double *value)
{
    const double v = textToNumber(text, true);
    if (v == UvoFailedStep || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

int readIntText(const QString &text, int previous, int low, int high)
{
    double v = 0.0;
    if (!readNumberText(text, &v))
        return previous;
    // Cut toward zero, then held within the bounds while still a double, so a huge number never
    // reaches the int cast. With bounds 1 and 1000, "12.9" gives 12 and "5000" gives 1000.
    v = std::trunc(v);
    if (v < low)
        return low;
    if (v > high)
        return high;
    return int(v);
}

bool lengthTextPoints(const QString &text, double *points)
{
    UvoLength length;
    length.unit = UvoLength::Point;
    length.defaultUnit = UvoLength::Point;
    length.parse(text);
    const double p = length.points();
    // The negated comparison refuses lengths of 100000000 points or more in either direction.
    if (!std::isfinite(p) || !(std::fabs(p) < 1e8))
        return false;
    *points = p;
    return true;
}

QString fontSizeText(const QFont &font)
{
    return formatNumber(font.pointSizeF());
}

bool applyFontSizeText(QFont &font, const QString &text)
{
    double points = 0.0;
    // Qt needs a point size above 0, so zero and negative sizes are refused and the font stays as
    // it was.
    if (!lengthTextPoints(text, &points) || !(points > 0.0))
        return false;
    font.setPointSizeF(points);
    return true;
}

void setPenWidthPointsFromText(UvoPen &pen, const QString &text)
{
    double points = 0.0;
    // An unreadable width becomes 0.25 points rather than keeping the pen's old width; a negative
    // one becomes 0.
    if (!lengthTextPoints(text, &points))
        points = 0.25;
    if (points < 0.0)
        points = 0.0;
    pen.setWidthPoints(points);
}

QString valueTextRefusal(const QString &typed, const QString &fieldName, bool sliderLetters)
{
    // The same flag picks the reader and the advice below, so the message offers slider letters
    // just where they are read.
    const double value = sliderLetters ? valueTextToDouble(typed) : valueTextWithoutConstants(typed);
    if (std::isfinite(value))
        return QString();
    // NaN means the text did not read as a number; the other case left here is an infinite result.
    const char *why = std::isnan(value) ? QT_TRANSLATE_NOOP("UvoFieldText", "it is not a number")
                                        : QT_TRANSLATE_NOOP("UvoFieldText", "it has no value");
    const char *mayBeTyped =
        sliderLetters ? QT_TRANSLATE_NOOP("UvoFieldText", "Type a number (2, -1.5), a fraction (3/4), a multiple "
                                                          "of pi or e (2pi, -pi/2, 3e/4) or of a slider letter "
                                                          "a, b, c, d or m (5a).")
                      : QT_TRANSLATE_NOOP("UvoFieldText", "Type a number (2, -1.5), a fraction (3/4) or a "
                                                          "multiple of pi or e (2pi, -pi/2, 3e/4).");
    QString refusal = QCoreApplication::translate("UvoFieldText", "\"%1\" in \"%2\" cannot be read: %3. %4")
                          .arg(typed, fieldName, QCoreApplication::translate("UvoFieldText", why),
                               QCoreApplication::translate("UvoFieldText", mayBeTyped));
    // A number with a power of ten is one the field can take as a decimal.
    const double decimal = typedNumberToDouble(typed);
    if (std::isfinite(decimal))
        refusal += QLatin1Char(' ')
                   + QCoreApplication::translate("UvoFieldText", "Type %1 for %2.")
                         .arg(formatNumber(decimal, 15), typed.trimmed());
    return refusal;
}

void showValueTextMessage(QWidget *over, const QString &refusal)
{
    QWidget *window = over->window();
    // An open message box is found by its name and given the new text, so a second refusal does
    // not stack another box. Once closed, the box deletes itself and the next refusal makes a
    // fresh one.
    auto *box = window->findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, window->windowTitle(), QString(), QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("valueTextMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->setText(refusal);
    box->open();
}

// Stops at the first refused field, so the order of the list decides which one is reported and the
// user meets one message at a time. An empty list is accepted.
bool acceptValueTexts(QWidget *form, std::initializer_list<UvoValueField> fields, bool sliderLetters)
{
    for (const UvoValueField &field : fields) {
        const QString refusal = valueTextRefusal(field.edit->text(), field.name, sliderLetters);
        if (refusal.isEmpty())
            continue;
        showFieldRefusal(form, field.edit, refusal);
        return false;
    }
    return true;
}
