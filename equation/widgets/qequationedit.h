#pragma once
// A text editor for the keystroke equation syntax, with slots that insert
// keystroke fragments (for example from menu actions).
#include <QWidget>

class QTextEdit;

class QEquationEdit : public QWidget
{
    Q_OBJECT

public:
    explicit QEquationEdit(QWidget *parent = nullptr);

    QTextEdit *editor() const { return m_edit; }

signals:
    void equationTextChanged(const QString &text);

public slots:
    // Emits equationTextChanged with the editor's plain text.
    void slotTextChanged();
    // Inserts the text at the editor's cursor.
    void addKeyStrokes(const QString &text);
    // Inserts the data of the QAction that sent the signal being handled;
    // does nothing when the sender is not an action.
    void addKeyStrokes();

private:
    QTextEdit *m_edit;
};
