#pragma once
// "Shortcuts": the shortcut list, one pair a line, the shortcut and its
// expansion separated by » (or a tab when typed).
#include <QString>

#include "properties/equation/uvoeoptionspage.h"

class QGroupBox;
class QPlainTextEdit;

class UvoEOptionsMacrosPage : public UvoEOptionsPageBase
{
    Q_OBJECT
public:
    explicit UvoEOptionsMacrosPage(UvoEOptions *options, QWidget *parent = nullptr);

    // The record's list ("qf%x=...%pv7%3.1415927%") as lines: every odd "%"
    // becomes », every even one a line feed.
    static QString linesFromList(const QString &macroList);
    // The lines back as a list: every line that is not blank is one pair,
    // the shortcut before its first » or tab and the expansion after it (a
    // line without either is a shortcut with an empty expansion); blank
    // lines are skipped, so no line shifts the pairs after it. A "%" typed
    // in a line is dropped, since it would split the pair. No final "%".
    static QString listFromLines(const QString &lines);

    struct Form
    {
        QGroupBox *groupBox = nullptr;
        QPlainTextEdit *plainTextEdit = nullptr;
    } ui;

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    void setupUi();
};
