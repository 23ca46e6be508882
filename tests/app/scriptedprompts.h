/*
 * Stands in for the program's prompts while an instance exists: construction installs it and
 * destruction installs null. Each question is added to asked, then answered from the queue for its
 * kind, or by a fallback if that queue is empty.
 */
#pragma once
// Answers the main window's questions from a queue and records what was
// asked, so that window tests run without modal dialogs.
#include "app/uvoprompts.h"

#include <QDialog>
#include <QQueue>
#include <QStringList>

class ScriptedPrompts : public UvoPrompts
{
public:
    ScriptedPrompts() { UvoPrompts::install(this); }
    ~ScriptedPrompts() override { UvoPrompts::install(nullptr); }

    QMessageBox::StandardButton ask(QWidget *, QMessageBox::Icon, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override
    {
        asked << title + QLatin1String(": ") + text;
        // A queued answer is returned without checking that its button was offered.
        if (!buttonAnswers.isEmpty())
            return buttonAnswers.dequeue();
        // Unscripted: the harmless answer.
        if (buttons & QMessageBox::Ok)
            return QMessageBox::Ok;
        if (buttons & QMessageBox::Cancel)
            return QMessageBox::Cancel;
        // The last resort, returned even when the question has no No button.
        return QMessageBox::No;
    }
    QString openFileName(QWidget *, const QString &title, const QString &, const QString &) override
    {
        asked << title;
        // An empty name is the fallback, as if the user had cancelled.
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString saveFileName(QWidget *, const QString &title, const QString &, const QString &) override
    {
        asked << title;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }

    int runDialog(QDialog &dialog) override
    {
        asked << dialog.windowTitle();
        // The dialog is never shown; an unscripted one counts as rejected.
        return dialogAnswers.isEmpty() ? QDialog::Rejected : dialogAnswers.dequeue();
    }

    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QQueue<int> dialogAnswers;
    QQueue<QString> fileAnswers;
    QStringList asked;
};
