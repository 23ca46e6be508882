#pragma once
// The "Axes" page of the preferences: background, drawing sizes, tick
// sides and three switches. Axis values are shown from the x axis and
// written into both axes.
#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class UvoColorButton;
class UvoOptionPlane5;

class UvoAxesPreferencesPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoAxesPreferencesPage(UvoOptionPlane5 *options, QWidget *parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    virtual void updateOptions();

private:
    void setupUi();

    QCheckBox *fillBackground = nullptr;
    UvoColorButton *backgroundColor = nullptr;
    QLineEdit *originRadius = nullptr;
    QLineEdit *breakWidth = nullptr;
    QLineEdit *breakHeight = nullptr;
    QLineEdit *axisTickSize = nullptr;
    QLineEdit *arrowSize = nullptr;
    // "Both Sides", "Above/Right", "Above/Left", "Below/Right", "Below/Left".
    QRadioButton *tickStyle[5] = {};
    QCheckBox *blankUnderScale = nullptr;
    QCheckBox *allowSpaceForArrows = nullptr;
    QCheckBox *expandGridToEdge = nullptr;

    UvoOptionPlane5 *options = nullptr;
};
