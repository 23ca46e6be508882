#pragma once
// "Matrix": the gaps between matrix columns and rows (typed in millimetres,
// stored in hundredths) and the alignment of the entries in their cells.
#include "properties/equation/uvoeoptionspage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class UvoEOptionsMatixPage : public UvoEOptionsPageBase
{
    Q_OBJECT
public:
    explicit UvoEOptionsMatixPage(UvoEOptions *options, QWidget *parent = nullptr);

    // A gap typed in millimetres as hundredths: the text read as a number
    // (pi, fractions, decimal comma), times 100, truncated toward zero after
    // the binary noise of the product is rounded off ("1.15" gives 115,
    // "2.999" gives 299). A text that does not read, or a value beyond the
    // int range, gives `previous`.
    static int gapFromText(const QString &text, int previous);

    struct Form
    {
        QLabel *label = nullptr, *label_2 = nullptr, *label_3 = nullptr, *label_4 = nullptr,
               *label_5 = nullptr, *label_6 = nullptr;
        QLineEdit *columnGap = nullptr, *rowGap = nullptr;
        QGroupBox *groupBox = nullptr;
        QRadioButton *left = nullptr, *center = nullptr, *right = nullptr;
    } ui;

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    void setupUi();
};
