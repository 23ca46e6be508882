#pragma once
// "Logic Symbols": the characters that the keywords "_and", "_imp", "_not"
// and "_iff" produce, each chosen from a short list. The record holds them
// as decimal character codes.
#include "properties/equation/uvoeoptionspage.h"

class QComboBox;
class QLabel;

class UvoEOptionsLogicPage : public UvoEOptionsPageBase
{
    Q_OBJECT
public:
    explicit UvoEOptionsLogicPage(UvoEOptions *options, QWidget *parent = nullptr);

    struct Form
    {
        QLabel *label = nullptr, *label_2 = nullptr, *label_3 = nullptr, *label_4 = nullptr;
        QComboBox *andSymbol = nullptr, *impliesSymbol = nullptr, *notSymbol = nullptr,
                  *iffSymbol = nullptr;
    } ui;

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    void setupUi();
};
