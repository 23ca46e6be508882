/*
 * Gives the wizards' dialogs a common frame and small widgets with object names. A form calls
 * begin first, adds its content to the layout it gets back, and calls finish last.
 */
#include "properties/equation/wizardform.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace UvoWizardForm {

QVBoxLayout *begin(QDialog *dialog, const char *className, int width, int height)
{
    // A name set by the caller beforehand is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(className));
    dialog->resize(width, height);
    auto *outer = new QVBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    return outer;
}

// The buttons go below whatever the layout holds by now, and slots are matched by name among the
// children that exist at this point, so content added later would miss both.
QDialogButtonBox *finish(QDialog *dialog, QVBoxLayout *outer)
{
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setOrientation(Qt::Horizontal);
    buttons->setStandardButtons(QDialogButtonBox::Ok);
    outer->addWidget(buttons);
    QMetaObject::connectSlotsByName(dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

QLineEdit *box(QWidget *parent, const char *name, int maximumWidth)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // A width of 0 or less leaves the box without a limit.
    if (maximumWidth > 0)
        edit->setMaximumWidth(maximumWidth);
    return edit;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int points, bool italic)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // With no size and no italics asked for, setFont is not called, so the label keeps following
    // the font it inherits.
    if (points > 0 || italic) {
        QFont font = l->font();
        if (points > 0)
            font.setPointSize(points);
        font.setItalic(italic);
        l->setFont(font);
    }
    l->setText(text);
    return l;
}

QSpacerItem *verticalSpacer()
{
    // The spacer has no parent; the layout it is added to takes ownership.
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QBoxLayout *row()
{
    auto *l = new QHBoxLayout;
    l->setSpacing(6);
    return l;
}

QBoxLayout *column()
{
    auto *l = new QVBoxLayout;
    l->setSpacing(6);
    return l;
}

} // namespace UvoWizardForm
