#pragma once
// Checks of typed fields beyond a single value: counts (a table's rows,
// an integral's strips), which are whole numbers up to a largest count,
// and an axis's limits, which must stand in order. A form refuses what
// does not pass on OK, with a message that says why and what may be
// typed, and stays open.
#include <QString>

class QLineEdit;
class QWidget;
class UvoConstantValues;

// The count a text gives: the whole number from 1 to `largest` that it
// reads as (with `constants`, the slider letters a, b, c, d and m read as
// their values, and a count made with them is truncated), or 0 when it
// gives none.
int countFromText(const QString &text, int largest, const UvoConstantValues *constants = nullptr);

// What a form says of a count text that countFromText refuses (empty when
// it gives a count): what was typed, where, why, and the largest count.
QString countTextRefusal(const QString &text, const QString &fieldName, int largest,
                         const UvoConstantValues *constants = nullptr);

// True when the field gives a count; otherwise its text is selected and
// the form's message box says countTextRefusal.
bool acceptCountText(QWidget *form, QLineEdit *field, const QString &fieldName, int largest,
                     const UvoConstantValues *constants = nullptr);

// What a form says of an axis's limits typed the wrong way round or equal
// (empty when either does not read, or the minimum is below the maximum).
QString limitOrderRefusal(const QString &minimum, const QString &maximum, const QString &axisName);

// Focuses the field with its text selected and opens the form window's
// message box ("valueTextMessage") with the message.
void showFieldRefusal(QWidget *form, QLineEdit *field, const QString &message);
