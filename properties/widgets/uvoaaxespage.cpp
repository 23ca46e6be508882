/*
 * Lays out the axes page and copies its controls to and from the x and y axis options of a plane.
 * setupUi() builds the controls through lineGroup() and labelGroup(), which fill one structure per
 * axis; updateWidgets() shows the options and updateAxes() writes the controls back. Building the
 * page here loads no values, so updateWidgets() has to run before updateAxes() or update(), which
 * would otherwise store the controls' initial state. Both directions do nothing when options is
 * null.
 */
#include "properties/widgets/uvoaaxespage.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "plane/uvooptionplane5.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

UvoAAxesPage::UvoAAxesPage(UvoOptionPlane5 *options, QWidget *parent)
    : UvoPropertiesPage(parent)
    , options(options)
{
    setupUi();
}

// Fills `line` with pointers to controls that have the group as Qt parent, so they are valid only
// while the group lives. The prefix keeps the object names of the two axes apart: "x" gives
// "xLineStyle", "y" gives "yLineStyle".
QWidget *UvoAAxesPage::lineGroup(const QString &prefix, const QString &title, const QString &objectName,
                                 AxisLine &line)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto *grid = new QGridLayout(group);
    line.style = new UvoLineStyleCombo(group);
    line.style->setObjectName(prefix + QStringLiteral("LineStyle"));
    line.color = new UvoColorButton(group);
    line.color->setObjectName(prefix + QStringLiteral("Color"));
    line.width = new UvoLineWidthCombo(group);
    line.width->setObjectName(prefix + QStringLiteral("LineWidth"));
    line.width->setEditable(true);
    line.showScale = new QCheckBox(tr("Show Scale"), group);
    line.showScale->setObjectName(prefix + QStringLiteral("ShowScale"));
    line.showTicks = new QCheckBox(tr("Show Ticks"), group);
    line.showTicks->setObjectName(prefix + QStringLiteral("ShowTicks"));
    line.showAxis = new QCheckBox(tr("Show Axis"), group);
    line.showAxis->setObjectName(prefix + QStringLiteral("ShowAxis"));
    grid->addWidget(line.style, 0, 0);
    grid->addWidget(line.color, 0, 1);
    // The width takes row 1 across two columns, beneath the style and the colour; the check boxes
    // stack in column 2.
    grid->addWidget(line.width, 1, 0, 1, 2);
    grid->addWidget(line.showScale, 0, 2);
    grid->addWidget(line.showTicks, 1, 2);
    grid->addWidget(line.showAxis, 2, 2);
    return group;
}

// Fills `label` as lineGroup() fills its line, including the four pointers of its UvoFontControls.
// All four have to be set here, because show() and read() pass over a null one without a word.
QWidget *UvoAAxesPage::labelGroup(const QString &prefix, const QString &title, const QString &objectName,
                                  AxisLabel &label)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto *box = new QVBoxLayout(group);
    auto *top = new QHBoxLayout;
    label.notate = new QLineEdit(group);
    label.notate->setObjectName(prefix + QStringLiteral("Notate"));
    label.eqn = new QCheckBox(tr("Eqn"), group);
    label.eqn->setObjectName(prefix + QStringLiteral("Eqn"));
    top->addWidget(label.notate);
    top->addWidget(label.eqn);
    box->addLayout(top);
    label.font.name = new QFontComboBox(group);
    label.font.name->setObjectName(prefix + QStringLiteral("FontName"));
    box->addWidget(label.font.name);
    auto *bottom = new QHBoxLayout;
    label.font.size = new UvoFontSizeCombo(group);
    label.font.size->setObjectName(prefix + QStringLiteral("FontSize"));
    // UvoFontControls::show() writes the size with setEditText(), which has no effect on a combo
    // box without a line edit.
    label.font.size->setEditable(true);
    label.font.bold = makeBoldButton(group, prefix + QStringLiteral("Bold"));
    // The helper gives the button a fixed letter; this puts the translated one in its place and
    // leaves the helper's font and size.
    label.font.bold->setText(tr("B"));
    label.font.italic = makeItalicButton(group, prefix + QStringLiteral("Italic"));
    label.font.italic->setText(tr("i"));
    label.color = new UvoColorButton(group);
    label.color->setObjectName(prefix + QStringLiteral("NotateColor"));
    bottom->addWidget(label.font.size);
    bottom->addWidget(label.font.bold);
    bottom->addWidget(label.font.italic);
    bottom->addWidget(label.color);
    box->addLayout(bottom);
    return group;
}

void UvoAAxesPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoAAxesPage"));
    setWindowTitle(tr("UvoAAxesPage"));
    auto *page = new QVBoxLayout(this);

    auto *row1 = new QHBoxLayout;
    row1->addWidget(lineGroup(QStringLiteral("x"), tr("x Axis"), QStringLiteral("groupBox"), xLine));
    row1->addWidget(lineGroup(QStringLiteral("y"), tr("y Axis"), QStringLiteral("groupBox_2"), yLine));
    auto *originGroup = new QGroupBox(tr("Origin Mark"), this);
    originGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto *originBox = new QVBoxLayout(originGroup);
    // The position in these two arrays is the stored ShowOriginStyle value: 0 is None, 1 Circle, 2
    // x Axis, 3 y Axis and 4 Offset. Reordering the entries would change what an already stored
    // number means, and both arrays have to keep the same order.
    const char *names[5] = {"OriginNone", "OriginCircle", "Originx", "Originy", "OriginOffset"};
    const QString texts[5] = {tr("None"), tr("Circle"), tr("x Axis"), tr("y Axis"), tr("Offset")};
    for (int k = 0; k < 5; ++k) {
        origin[k] = new QRadioButton(texts[k], originGroup);
        origin[k]->setObjectName(QLatin1String(names[k]));
        originBox->addWidget(origin[k]);
    }
    row1->addWidget(originGroup);
    page->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    row2->addWidget(labelGroup(QStringLiteral("x"), tr("x Axis"), QStringLiteral("groupBox_4"), xLabel));
    row2->addWidget(labelGroup(QStringLiteral("y"), tr("y Axis"), QStringLiteral("groupBox_5"), yLabel));
    page->addLayout(row2);

    auto *arrows = new QGroupBox(tr("Arrows"), this);
    arrows->setObjectName(QStringLiteral("groupBox_6"));
    auto *arrowBox = new QHBoxLayout(arrows);
    arrow = new UvoArrowCombo(arrows);
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->setMinimumWidth(120);
    showNegativeArrows = new QCheckBox(tr("Show Negative Arrows"), arrows);
    showNegativeArrows->setObjectName(QStringLiteral("showNegativeArrows"));
    showPositiveArrows = new QCheckBox(tr("Show Positive Arrows"), arrows);
    showPositiveArrows->setObjectName(QStringLiteral("showPositiveArrows"));
    arrowBox->addWidget(arrow);
    arrowBox->addWidget(showNegativeArrows);
    arrowBox->addWidget(showPositiveArrows);
    page->addWidget(arrows);
    page->addStretch(1);
}

// Stores first, then shows what was stored, so the fields display values in the form they are
// kept: a width typed as "2mm" reappears in points. The reverse order would overwrite the user's
// edits with the old options before they were read.
void UvoAAxesPage::update()
{
    updateAxes();
    updateWidgets();
}

void UvoAAxesPage::updateWidgets()
{
    if (!options)
        return;
    auto showLine = [](AxisLine &line, const UvoAxisOptions &axis) {
        line.color->setColor(axis.AxisPen.color());
        line.width->setEditText(axis.AxisPen.widthText());
        showComboData(line.style, int(axis.AxisPen.style()));
    };
    showLine(xLine, options->x);
    showLine(yLine, options->y);
    // One set of arrow controls serves both axes and is filled from x alone. Differing y values
    // are not shown, and updateAxes() replaces them with those of x.
    showComboData(arrow, options->x.ArrowType);
    xLine.showAxis->setChecked(options->x.ShowAxis);
    xLine.showScale->setChecked(options->x.ShowScale);
    xLine.showTicks->setChecked(options->x.ShowTicks);
    yLine.showAxis->setChecked(options->y.ShowAxis);
    yLine.showScale->setChecked(options->y.ShowScale);
    yLine.showTicks->setChecked(options->y.ShowTicks);
    showNegativeArrows->setChecked(options->x.ShowNegativeArrow);
    showPositiveArrows->setChecked(options->x.ShowPositiveArrow);
    for (int k = 0; k < 5; ++k) {
        // Buttons of one group stay exclusive: only a match is checked, so
        // a style no button stands for leaves the previous choice.
        if (options->ShowOriginStyle == k)
            origin[k]->setChecked(true);
    }
    auto showLabel = [](AxisLabel &label, const UvoAxisOptions &axis) {
        label.font.show(axis.NotateEndFont);
        label.color->setColor(axis.NotateEndFontColor);
        label.notate->setText(axis.NotateEnd);
        label.eqn->setChecked(axis.NotateEndEqn);
    };
    showLabel(xLabel, options->x);
    showLabel(yLabel, options->y);
}

void UvoAAxesPage::updateAxes()
{
    if (!options)
        return;
    auto readLine = [](const AxisLine &line, UvoAxisOptions &axis) {
        axis.AxisPen.setColor(line.color->color());
        // The typed width is converted to points here, unlike on the grid page, where
        // UvoPenControls::write() hands the text to the pen as it stands.
        setPenWidthPointsFromText(axis.AxisPen, line.width->currentText());
        // The present style goes in as the fallback, so a combo with no current item leaves the
        // pen's style alone.
        axis.AxisPen.setStyle(Qt::PenStyle(comboData(line.style, int(axis.AxisPen.style()))));
        axis.ShowAxis = line.showAxis->isChecked();
        axis.ShowScale = line.showScale->isChecked();
        axis.ShowTicks = line.showTicks->isChecked();
    };
    readLine(xLine, options->x);
    readLine(yLine, options->y);
    options->x.ArrowType = comboData(arrow, options->x.ArrowType);
    // Copied once x has its final value, so y gets the arrow x already had when the combo has no
    // current item.
    options->y.ArrowType = options->x.ArrowType;
    options->x.ShowNegativeArrow = options->y.ShowNegativeArrow = showNegativeArrows->isChecked();
    options->x.ShowPositiveArrow = options->y.ShowPositiveArrow = showPositiveArrows->isChecked();
    // The first checked button gives the style; with none checked the loop ends without a write
    // and the stored style stays.
    for (int k = 0; k < 5; ++k) {
        if (origin[k]->isChecked()) {
            options->ShowOriginStyle = k;
            break;
        }
    }
    auto readLabel = [](const AxisLabel &label, UvoAxisOptions &axis) {
        // The axis's own font goes in as the record, so an untouched family survives even while
        // the combo shows an installed substitute for it.
        axis.NotateEndFont = label.font.read(axis.NotateEndFont);
        axis.NotateEndFontColor = label.color->color();
        axis.NotateEnd = label.notate->text();
        axis.NotateEndEqn = label.eqn->isChecked();
    };
    readLabel(xLabel, options->x);
    readLabel(yLabel, options->y);
}
