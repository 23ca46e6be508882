#pragma once
// The "Grid" page of the graph properties: grid lines or points, their
// pens and marks, and the polar grid, edited in the grid record of the
// graph's live plane options.
#include "properties/widgets/pencontrols.h"
#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class UvoColorButton;
class UvoOptionPlane5;
class UvoPointStyleCombo;

class UvoAGridPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoAGridPage(UvoOptionPlane5 *options, QWidget *parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    virtual void updateAxes();

private:
    struct PointControls
    {
        UvoPointStyleCombo *style = nullptr;
        QSlider *size = nullptr;
        UvoColorButton *color = nullptr;
    };
    void setupUi();
    QWidget *penGroup(const QString &prefix, const QString &title, const QString &objectName, UvoPenControls &pen);
    QWidget *pointGroup(const QString &suffix, const QString &title, const QString &objectName,
                        PointControls &point);

    QCheckBox *showGrid = nullptr;
    QRadioButton *lines = nullptr;
    QRadioButton *points = nullptr;
    UvoPenControls xMajor, yMajor, xMinor, yMinor;
    PointControls major, minor;
    QCheckBox *polarGrid = nullptr;
    QLineEdit *polarRays = nullptr;

    UvoOptionPlane5 *options = nullptr;
};
