/*
 * Checks typed counts, axis limits, axis steps and degree marks, and words the message for what is
 * refused. The refusal functions return an empty string when they have nothing to say, so a caller
 * can test the text itself. countFault holds the rules for counts, and both countFromText and
 * countTextRefusal go through it, which keeps the value and the message in agreement.
 * acceptCountText joins the check to showFieldRefusal, which marks the field and opens the
 * message.
 */
#include "properties/widgets/fieldchecks.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "properties/widgets/fieldtext.h"

namespace {

// Matches the letter in either case and anywhere in the text, not just as a whole word.
bool hasSliderLetter(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("[abcdm]"), QRegularExpression::CaseInsensitiveOption);
    return text.contains(letter);
}

// Why a count text gives no count; nullptr when it gives one.
const char *countFault(const QString &text, int largest, const UvoConstantValues *constants)
{
    // Without constants there is no value to put in for a slider letter, so the text is refused
    // before it is evaluated.
    if (hasSliderLetter(text) && !constants)
        return QT_TRANSLATE_NOOP("UvoFieldChecks", "it is not a number");
    const double value = valueTextToDouble(text, constants);
    if (!std::isfinite(value))
        return QT_TRANSLATE_NOOP("UvoFieldChecks", "it is not a number");
    // A count is the whole part of what it reads as: 4.9 strips are 4, as
    // a count made with a slider's value is cut to its whole part.
    const double count = std::trunc(value);
    // The whole part is what is compared, so 0.9 becomes 0 and is refused while 1.9 passes as 1.
    if (count < 1.0)
        return QT_TRANSLATE_NOOP("UvoFieldChecks", "it is less than 1");
    // Compared as a double, before any conversion to int, so a value such as 3000000000 is refused
    // here instead of overflowing the cast in countFromText.
    if (count > largest)
        return QT_TRANSLATE_NOOP("UvoFieldChecks", "it is more than the largest count");
    return nullptr;
}

} // namespace

int countFromText(const QString &text, int largest, const UvoConstantValues *constants)
{
    if (countFault(text, largest, constants))
        return 0;
    return int(std::trunc(valueTextToDouble(text, constants)));
}

QString countTextRefusal(const QString &text, const QString &fieldName, int largest,
                         const UvoConstantValues *constants)
{
    const char *why = countFault(text, largest, constants);
    if (!why)
        return QString();
    const QString mayBeTyped =
        constants ? QCoreApplication::translate("UvoFieldChecks",
                                                "Type a whole number from 1 to %1, or a slider letter a, b, c, d "
                                                "or m times a number (4a).")
                        .arg(largest)
                  : QCoreApplication::translate("UvoFieldChecks", "Type a whole number from 1 to %1.").arg(largest);
    // The texts go in through a single arg call, which replaces the markers in one pass; with
    // chained calls, a typed "%2" would itself be taken for a marker.
    return QCoreApplication::translate("UvoFieldChecks", "\"%1\" in \"%2\" cannot be used: %3. %4")
        .arg(text, fieldName, QCoreApplication::translate("UvoFieldChecks", why), mayBeTyped);
}

bool acceptCountText(QWidget *form, QLineEdit *field, const QString &fieldName, int largest,
                     const UvoConstantValues *constants)
{
    const QString refusal = countTextRefusal(field->text(), fieldName, largest, constants);
    if (refusal.isEmpty())
        return true;
    showFieldRefusal(form, field, refusal);
    return false;
}

QString limitOrderRefusal(const QString &minimum, const QString &maximum, const QString &axisName)
{
    // As the axis reads its limits: a slider letter is no part of them.
    const double low = valueTextWithoutConstants(minimum);
    const double high = valueTextWithoutConstants(maximum);
    // Equal limits are refused as well: "2" to "2" fails low < high, and so does "pi" to "3". A
    // limit that does not read is passed over here; valueTextRefusal without slider letters uses
    // the same reader and reports it.
    if (!std::isfinite(low) || !std::isfinite(high) || low < high)
        return QString();
    return QCoreApplication::translate("UvoFieldChecks",
                                       "The %1 runs from its minimum \"%2\" to its maximum \"%3\": the minimum "
                                       "must be less than the maximum.")
        .arg(axisName, minimum, maximum);
}

QString stepRefusal(const QString &step, const QString &fieldName)
{
    const double value = valueTextWithoutConstants(step);
    // A step that does not read is likewise left to valueTextRefusal, so this message speaks of
    // zero and negative steps alone.
    if (!std::isfinite(value) || value > 0.0)
        return QString();
    return QCoreApplication::translate("UvoFieldChecks",
                                       "\"%1\" in \"%2\" cannot be used: a step must be more than 0, or the "
                                       "axis has no numbers. Type a step above 0 (2, 0.5, 1/4, pi/2).")
        .arg(step, fieldName);
}

QString axisDegreeRefusal(const QString &text, const QString &fieldName, int angleSystem)
{
    // 1 stands for radians and 2 for gradians; with another value there is nothing to convert.
    if (angleSystem != 1 && angleSystem != 2)
        return QString();
    const QString plain = plainNumberText(text).trimmed();
    if (!plain.endsWith(QChar(0x00B0)) && !plain.endsWith(QLatin1Char('`')))
        return QString();
    // Reads the marked angle in the page's unit, to offer as the replacement: 45° gives about
    // 0.785 in radians and 50 in gradians.
    const double inUnit = valueTextToDouble(text, nullptr, angleSystem);
    if (!std::isfinite(inUnit) || std::isnan(valueTextWithoutConstants(text)))
        return QString();
    const QString unit = angleSystem == 1 ? QCoreApplication::translate("UvoFieldChecks", "radians")
                                          : QCoreApplication::translate("UvoFieldChecks", "gradians");
    return QCoreApplication::translate("UvoFieldChecks",
                                       "\"%1\" in \"%2\" cannot be used: the page measures angles in %3, and an "
                                       "axis reads its numbers in them. Type %4 for %1.")
        .arg(text.trimmed(), fieldName, unit, formatNumber(inUnit, 6));
}

// The field is focused and selected first, so the next typing replaces the refused text. The
// message box opens without blocking, so this returns while the message is still showing.
void showFieldRefusal(QWidget *form, QLineEdit *field, const QString &message)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    showValueTextMessage(form, message);
}
