#pragma once
// The questions the main window asks the user (message boxes and file
// dialogs) go through one replaceable object, so that tests can answer them
// and read back what was asked.
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

class UvoPrompts
{
public:
    virtual ~UvoPrompts() = default;

    // A message box with the icon, title, text and buttons; returns the
    // button chosen (the escape button when it is closed).
    virtual QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Open and save file dialogs; an empty text when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter);
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter);

    // Runs a modal dialog; QDialog::Accepted or QDialog::Rejected.
    virtual int runDialog(QDialog &dialog);

    // The object in use: the real dialogs unless a test installed its own.
    static UvoPrompts &current();
    // Installs prompts (not owned); null restores the real dialogs.
    static void install(UvoPrompts *prompts);
};
