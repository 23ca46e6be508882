/*
 * Declares the axes page, which edits plane options in place through a pointer: updateWidgets()
 * moves values from the options to the controls, updateAxes() moves them back, and update() does
 * the second and then the first.
 */
#pragma once
// The "Axes" page of the graph properties: axis pens, what each axis shows,
// the origin mark, the end labels and the arrows, edited in the graph's
// live plane options.
#include "properties/widgets/fontcontrols.h"
#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class UvoArrowCombo;
class UvoColorButton;
class UvoLineStyleCombo;
class UvoLineWidthCombo;
class UvoOptionPlane5;

class UvoAAxesPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoAAxesPage(UvoOptionPlane5 *options, QWidget *parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    virtual void updateAxes();

private:
    // The pointers are null until lineGroup() fills them; the widgets belong to their Qt parents,
    // so nothing is deleted through this structure.
    struct AxisLine
    {
        UvoLineStyleCombo *style = nullptr;
        UvoColorButton *color = nullptr;
        UvoLineWidthCombo *width = nullptr;
        QCheckBox *showScale = nullptr;
        QCheckBox *showTicks = nullptr;
        QCheckBox *showAxis = nullptr;
    };
    struct AxisLabel
    {
        QLineEdit *notate = nullptr;
        QCheckBox *eqn = nullptr;
        UvoFontControls font;
        UvoColorButton *color = nullptr;
    };
    void setupUi();
    QWidget *lineGroup(const QString &prefix, const QString &title, const QString &objectName, AxisLine &line);
    QWidget *labelGroup(const QString &prefix, const QString &title, const QString &objectName, AxisLabel &label);

    AxisLine xLine, yLine;
    AxisLabel xLabel, yLabel;
    // The index is the ShowOriginStyle value the button stands for, 0 to 4.
    QRadioButton *origin[5] = {};
    UvoArrowCombo *arrow = nullptr;
    QCheckBox *showNegativeArrows = nullptr;
    QCheckBox *showPositiveArrows = nullptr;

    // Written through directly, so the options have to outlive the page's use of them; null turns
    // both copies off.
    UvoOptionPlane5 *options = nullptr;
};
