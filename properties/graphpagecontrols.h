#pragma once
// The controls both graph pages share: the function entry with its
// preview, the selected function's pen and point marks, the inequation
// shading and the angle measure. Loading them writes nothing.
#include <QBrush>
#include <QString>

#include "properties/widgets/pencontrols.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSlider;
class QTextEdit;
class QWidget;
class UvoGraphWidget;
class UvoOptionGraph4;
class UvoPropertiesPage;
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
    // The three controls of the pen.
    UvoPenControls penControls() const { return {lineStyle, lineWidth, color}; }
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
    // A new colour and a click on the choice or the solid switch apply the
    // page (its update()).
    void connectTo(UvoPropertiesPage *page) const;
    // Shows a brush (style, colour, alpha) emitting nothing.
    void showBrush(const QBrush &brush) const;
    // The brush the controls show; the style stays that of `previous`
    // while the combo has no current item.
    QBrush brush(const QBrush &previous) const;

    // Shows the page's shading: the choice, the solid switch and the brush
    // of the feasible region, or else `functionBrush` (none for nullptr).
    void show(const UvoOptionGraph4 &options, const QBrush *functionBrush) const;
    // The choice and the solid switch into the options, the brush into the
    // feasible region's, or else into `functionBrush` when there is one.
    void write(UvoOptionGraph4 &options, QBrush *functionBrush) const;
    // As write(), but the solid switch is left as it is.
    void writeChoiceAndBrush(UvoOptionGraph4 &options, QBrush *functionBrush) const;
};

// The record whose style a graph page shows for line `index`: the page's
// function on that line, else default style index mod 10; nullptr for a
// negative index.
const UvoOptionFunction4 *shownFunctionRecord(const UvoGraphWidget &graph, int index);
// The page's function on line `index`; nullptr where there is none.
UvoOptionFunction4 *pageFunctionRecord(UvoGraphWidget &graph, int index);
// The default style for line `index` (index mod 10); nullptr for a
// negative index.
UvoOptionFunction4 *defaultStyleRecord(UvoOptionGraph4 &options, int index);

// The top row of the graph pages: the function entry ("functionEntry")
// and the placeholder of the equation preview ("equationwidget"), whose
// events go to the page's event filter, with the lines that cannot be read
// below it ("functionProblems").
QHBoxLayout *buildFunctionEntryRow(QWidget *page, QTextEdit *&entry, QWidget *&preview, QLabel *&problems);
// Shows beside the preview which lines of a function text cannot be read
// and why (lines numbered from 1, empty lines counted): the first three,
// then how many more.
void showUnreadableLines(QLabel *problems, UvoGraphWidget &graph, const QString &text);
// The lines of the page's own functions that cannot be read, one a line as
// the graph pages show them, in the short form of the status bar.
QString unreadableFunctionsMessage(UvoGraphWidget &graph);
// The "Angle Measurement" group ("groupBox_2") with "Degrees" and "Radians".
QGroupBox *buildAngleGroup(QWidget *page, QRadioButton *&degrees, QRadioButton *&radians);
// Shows the page's angle unit: "Degrees" for 0, "Radians" for 1, and
// neither for another unit (gradians), which the group has no button for.
void showAngleSystem(QRadioButton *degrees, QRadioButton *radians, int system);
// The unit the buttons choose; `stored` while neither is checked, so that
// a gradian page stays in gradians until the teacher picks a unit.
int chosenAngleSystem(const QRadioButton *degrees, const QRadioButton *radians, int stored);
// Paints the equation of the page's function on line `index` into the
// placeholder; nothing where the line has no function.
void paintSelectedEquation(QWidget *preview, UvoGraphWidget *graph, int index);

