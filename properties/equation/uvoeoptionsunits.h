#pragma once
// "Units": the names recognised as units, one per line (stored as one ","
// list).
#include "properties/equation/uvoeoptionspage.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;

class UvoEOptionsUnits : public UvoEOptionsPageBase
{
    Q_OBJECT
public:
    explicit UvoEOptionsUnits(UvoEOptions *options, QWidget *parent = nullptr);

    struct Form
    {
        QGroupBox *groupBox = nullptr;
        QPlainTextEdit *units = nullptr;
        QLabel *label = nullptr;
    } ui;

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    void setupUi();
};
