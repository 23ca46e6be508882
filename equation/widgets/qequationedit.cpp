/*
 * Wraps a plain-text editor: typed and inserted text alike trigger textChanged, which is passed on
 * as a signal with the whole text.
 */
#include "equation/widgets/qequationedit.h"

#include <QAction>
#include <QTextEdit>
#include <QVBoxLayout>

QEquationEdit::QEquationEdit(QWidget *parent) : QWidget(parent), m_edit(new QTextEdit(this))
{
    m_edit->setAcceptRichText(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    connect(m_edit, &QTextEdit::textChanged, this, &QEquationEdit::slotTextChanged);
}

void QEquationEdit::slotTextChanged()
{
    emit equationTextChanged(m_edit->toPlainText());
}

void QEquationEdit::addKeyStrokes(const QString &text)
{
    // Replaces the selection, if there is one.
    m_edit->insertPlainText(text);
}

void QEquationEdit::addKeyStrokes()
{
    // Called directly, outside a signal, sender() is null and so is the cast's result.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    addKeyStrokes(action->data().toString());
}
