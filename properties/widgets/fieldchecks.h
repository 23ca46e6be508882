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

// The count a text gives: the whole part, from 1 to `largest`, of the
// value it reads as (4.9 gives 4; with `constants`, the slider letters a,
// b, c, d and m read as their values), or 0 when it gives none (a text
// that does not read, such as "1e1" or "sqrt(2)").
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
// (empty when either does not read as the axis reads it, or the minimum is
// below the maximum).
QString limitOrderRefusal(const QString &minimum, const QString &maximum, const QString &axisName);

// What a form says of an axis step that reads as 0 or less (empty when it
// does not read as the axis reads it, or is above 0): the axis would show
// no numbers.
QString stepRefusal(const QString &step, const QString &fieldName);

// What a form says of an axis limit or step that ends in a degree sign
// (or the degree cue) on a page in radians or gradians (`angleSystem` 1
// or 2): an axis reads its numbers in the page's unit, where 45° would be
// 45 radians. The message gives the angle in the page's unit. Empty on a
// page in degrees and for any other text.
QString axisDegreeRefusal(const QString &text, const QString &fieldName, int angleSystem);

// Focuses the field with its text selected and opens the form window's
// message box ("valueTextMessage") with the message.
void showFieldRefusal(QWidget *form, QLineEdit *field, const QString &message);
