#pragma once
// The "Scales" page of the graph properties: range and steps of the x and
// y axes as typed, logarithmic scales, proportions, the scale font and
// broken scales, edited in the graph's live plane options.
#include <memory>

#include "properties/widgets/fontcontrols.h"
#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QDoubleValidator;
class QLineEdit;
class QRadioButton;
class UvoBreakCombo;
class UvoColorButton;
class UvoOptionPlane5;

class UvoAScalesPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoAScalesPage(UvoOptionPlane5 *options, QWidget *parent = nullptr);
    ~UvoAScalesPage() override;

public slots:
    void update() override;
    void updateWidgets() override;
    virtual void updateAxes();

public:
    // The limits and steps typed by hand are numbers, fractions or
    // multiples of pi or e; another text is refused with a message.
    bool acceptTyping() override;

private:
    struct Range
    {
        QLineEdit *min = nullptr, *max = nullptr, *minor = nullptr, *major = nullptr;
        QCheckBox *autoMin = nullptr, *autoMax = nullptr, *autoMinor = nullptr, *autoMajor = nullptr;
        QCheckBox *log = nullptr;
    };
    void setupUi();
    QWidget *rangeGroup(const QString &prefix, const QString &title, const QString &objectName,
                        const char *const labels[4], Range &range);

    Range xRange, yRange;
    QRadioButton *scalesFree = nullptr;
    QRadioButton *scalesEqualAspect = nullptr;
    QRadioButton *scalesFixed = nullptr;
    QLineEdit *xScale = nullptr;
    QLineEdit *yScale = nullptr;
    UvoFontControls font;
    UvoColorButton *fontColor = nullptr;
    QCheckBox *allowBroken = nullptr;
    UvoBreakCombo *breakStyle = nullptr;

    UvoOptionPlane5 *options = nullptr;
    std::unique_ptr<QDoubleValidator> validator;
};
