#pragma once
// The controls both graph pages share: the selected function's pen and
// point marks, and the inequation shading. Loading them writes nothing.
#include <QBrush>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSlider;
class QWidget;
class UvoColorButton;
class UvoLineStyleCombo;
class UvoLineWidthCombo;
class UvoOptionFunction4;
class UvoPointStyleCombo;
class UvoShadeStyleCombo;

struct UvoFunctionStyleControls
{
    UvoLineStyleCombo *lineStyle = nullptr;   // "LineStyle"
    UvoLineWidthCombo *lineWidth = nullptr;   // "LineWidth"
    UvoPointStyleCombo *pointStyle = nullptr; // "PointStyle"
    QSlider *pointSize = nullptr;             // "PointSize", 1..30
    UvoColorButton *color = nullptr;          // "FunctionColor"

    // Builds the controls with their labels into a grid in the group.
    void build(QGroupBox *group);
    // Shows the record's pen and point marks, emitting nothing.
    void show(const UvoOptionFunction4 &record) const;
    // Pen colour, width text, style, point style and size into the record;
    // a combo without a current item leaves its field.
    void write(UvoOptionFunction4 &record) const;
};

struct UvoShadingControls
{
    QRadioButton *halfPlanes = nullptr;     // "HalfPlanes"
    QRadioButton *feasibleRegion = nullptr; // "FeasibleRegion"
    QCheckBox *solidShading = nullptr;      // "SolidShading"
    UvoShadeStyleCombo *style = nullptr;    // "ShadeStyle"
    UvoColorButton *color = nullptr;        // "ShadeColor"
    QSlider *opacity = nullptr;             // "ShadeOpacity", 10..255

    // Builds the "Inequation Shading" group ("groupBox").
    QGroupBox *build(QWidget *page);
    // Shows a brush (style, colour, alpha) emitting nothing.
    void showBrush(const QBrush &brush) const;
    // The brush the controls show; the style stays that of `previous`
    // while the combo has no current item.
    QBrush brush(const QBrush &previous) const;
};
