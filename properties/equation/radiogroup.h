#pragma once
// Radio button groups that stand for one int of a record: button i means
// the value i.
#include <QList>

class QRadioButton;

namespace UvoRadioGroup {

// Checks button i exactly when value == i; a value outside the group
// leaves every button unchecked.
void show(const QList<QRadioButton *> &group, int value);
// The index of the first checked button; `previous` when none is checked.
int read(const QList<QRadioButton *> &group, int previous);

} // namespace UvoRadioGroup
