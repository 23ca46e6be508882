#pragma once
// "Fonts": current or standard equation font, the standard family and size,
// and bold and italic for variables, Greek letters, functions, quoted text
// and units.
#include <QString>

#include "properties/equation/uvoeoptionspage.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class UvoEOptionsFontPage : public UvoEOptionsPageBase
{
    Q_OBJECT
public:
    explicit UvoEOptionsFontPage(UvoEOptions *options, QWidget *parent = nullptr);

    struct Form
    {
        QGroupBox *EquationFont = nullptr, *groupBox = nullptr;
        QRadioButton *useCurrent = nullptr, *useStandard = nullptr;
        QFontComboBox *FontName = nullptr;
        QCheckBox *useStandardFontSize = nullptr;
        QComboBox *FontSize = nullptr;  // a UvoFontSizeCombo
        QLabel *label = nullptr, *label_2 = nullptr, *label_3 = nullptr, *label_4 = nullptr,
               *label_5 = nullptr;
        QCheckBox *boldVariable = nullptr, *italicVariable = nullptr, *boldGreek = nullptr,
                  *italicGreek = nullptr, *boldFunctions = nullptr, *italicFunctions = nullptr,
                  *boldQuoted = nullptr, *italicQuoted = nullptr, *boldUnits = nullptr,
                  *italicUnits = nullptr;
    } ui;

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    void setupUi();

    // The installed family shown for the record's family at the last load:
    // while the combo still shows that stand-in, the record keeps the
    // family it asked for.
    QString m_shownFamily;
};
