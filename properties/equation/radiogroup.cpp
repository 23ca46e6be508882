#include "properties/equation/radiogroup.h"

#include <QRadioButton>

namespace UvoRadioGroup {

void show(const QList<QRadioButton *> &group, int value)
{
    // Exclusivity is lifted while loading: an exclusive group refuses to
    // uncheck its checked button.
    QList<bool> exclusive;
    for (QRadioButton *b : group) {
        exclusive.append(b->autoExclusive());
        b->setAutoExclusive(false);
    }
    for (int i = 0; i < group.size(); ++i)
        group.at(i)->setChecked(value == i);
    for (int i = 0; i < group.size(); ++i)
        group.at(i)->setAutoExclusive(exclusive.at(i));
}

int read(const QList<QRadioButton *> &group, int previous)
{
    for (int i = 0; i < group.size(); ++i)
        if (group.at(i)->isChecked())
            return i;
    return previous;
}

} // namespace UvoRadioGroup
