#pragma once
// "Styles": the multiplication sign, negative numbers, combinations and
// permutations and integral signs, each chosen by a picture; the tab width
// and five switches.
#include <QList>

#include "properties/equation/uvoeoptionspage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class UvoEOptionsStylePage : public UvoEOptionsPageBase
{
    Q_OBJECT
public:
    explicit UvoEOptionsStylePage(UvoEOptions *options, QWidget *parent = nullptr);

    struct Form
    {
        QGroupBox *groupBox = nullptr, *groupBox_2 = nullptr, *groupBox_3 = nullptr,
                  *groupBox_4 = nullptr;
        QList<QRadioButton *> multiplication;  // multiplication0 .. 2
        QList<QRadioButton *> negative;        // negative0 .. 2
        QList<QRadioButton *> combperm;        // combperm0 .. 2
        QList<QRadioButton *> integral;        // integral0, integral1
        QLabel *label = nullptr;
        QLineEdit *tabWidth = nullptr;
        QCheckBox *alignEqual = nullptr, *formatMixedNumerals = nullptr,
                  *raiseDecimalPoint = nullptr, *wipeBackground = nullptr,
                  *convertEquationNumbers = nullptr;
    } ui;

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    void setupUi();
};
