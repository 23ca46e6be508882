/*
 * Lays out the grid page and copies its controls to and from the grid part of the plane options. A
 * click on Show Grid, Polar Grid, Lines or Points runs update(), which stores every control
 * through updateAxes() and then lets updateWidgets() show the result and enable the controls that
 * fit the new mode. As on the axes page, updateWidgets() has to fill the controls before the first
 * store, and a null options makes both directions do nothing.
 */
#include "properties/widgets/uvoagridpage.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "foundation/numbertext.h"
#include "plane/uvooptionplane5.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// Limits of the dot size sliders. A slider clamps what it is given, so a stored size of 40 shows
// as 30 and the next updateAxes() stores 30.
constexpr int MinDotSize = 1;
constexpr int MaxDotSize = 30;

QFrame *separator(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// A grid line is never thinner than nothing.
void readGridPen(const UvoPenControls &controls, UvoPen &pen)
{
    controls.write(pen);
    // The sign can be checked only after write(), because it is the pen that turns the typed text
    // into points.
    if (pen.widthPoints() < 0.0)
        pen.setWidthPoints(0.0);
}
} // namespace

UvoAGridPage::UvoAGridPage(UvoOptionPlane5 *options, QWidget *parent)
    : UvoPropertiesPage(parent)
    , options(options)
{
    setupUi();
    major.size->setRange(MinDotSize, MaxDotSize);
    minor.size->setRange(MinDotSize, MaxDotSize);
    // clicked is not emitted by setChecked(), so updateWidgets() can set these buttons without
    // starting update() again. The other controls are not connected here; their values are stored
    // at the next updateAxes(). The casts give the list one element type.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(showGrid), static_cast<QAbstractButton *>(polarGrid),
                                    static_cast<QAbstractButton *>(lines), static_cast<QAbstractButton *>(points)})
        connect(button, &QAbstractButton::clicked, this, &UvoAGridPage::update);
}

QWidget *UvoAGridPage::penGroup(const QString &prefix, const QString &title, const QString &objectName,
                                UvoPenControls &pen)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto *grid = new QGridLayout(group);
    // build() creates the controls, so it has to come before the grid places them.
    pen.build(group, prefix + QStringLiteral("LineStyle"), prefix + QStringLiteral("LineWidth"),
              prefix + QStringLiteral("Color"), 70);
    grid->addWidget(pen.style, 0, 0);
    grid->addWidget(pen.width, 0, 1);
    grid->addWidget(pen.color, 1, 0, 1, 2);
    return group;
}

// The name part is a suffix here: "Major" gives "PointStyleMajor", whereas penGroup() puts its
// part in front, as in "xMajorLineStyle".
QWidget *UvoAGridPage::pointGroup(const QString &suffix, const QString &title, const QString &objectName,
                                  PointControls &point)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto *grid = new QGridLayout(group);
    point.style = new UvoPointStyleCombo(group);
    point.style->setObjectName(QStringLiteral("PointStyle") + suffix);
    point.style->setMinimumWidth(70);
    point.size = new QSlider(Qt::Horizontal, group);
    point.size->setObjectName(QStringLiteral("PointSize") + suffix);
    point.color = new UvoColorButton(group);
    point.color->setObjectName(QStringLiteral("PointColor") + suffix);
    grid->addWidget(point.style, 0, 0);
    grid->addWidget(point.size, 0, 1);
    grid->addWidget(point.color, 1, 0, 1, 2);
    return group;
}

void UvoAGridPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoAGridPage"));
    setWindowTitle(tr("UvoAGridPage"));
    auto *page = new QVBoxLayout(this);
    showGrid = new QCheckBox(tr("Show Grid"), this);
    showGrid->setObjectName(QStringLiteral("showGrid"));
    page->addWidget(showGrid);
    page->addWidget(separator(this, QStringLiteral("frame")));

    auto *row3 = new QHBoxLayout;
    // This button and `points` have the page as their common parent, which makes Qt treat them as
    // one exclusive pair. Moving either into a group box would let both be checked.
    lines = new QRadioButton(tr("Lines"), this);
    lines->setObjectName(QStringLiteral("lines"));
    row3->addWidget(lines);
    auto *pens = new QGridLayout;
    pens->addWidget(penGroup(QStringLiteral("xMajor"), tr("x Major"), QStringLiteral("groupBox"), xMajor), 0, 0);
    pens->addWidget(penGroup(QStringLiteral("yMajor"), tr("y Major"), QStringLiteral("groupBox_2"), yMajor), 0, 1);
    pens->addWidget(penGroup(QStringLiteral("xMinor"), tr("x Minor"), QStringLiteral("groupBox_3"), xMinor), 1, 0);
    pens->addWidget(penGroup(QStringLiteral("yMinor"), tr("y Minor"), QStringLiteral("groupBox_4"), yMinor), 1, 1);
    row3->addLayout(pens);
    page->addLayout(row3);
    page->addWidget(separator(this, QStringLiteral("frame_2")));

    auto *row5 = new QHBoxLayout;
    points = new QRadioButton(tr("Points"), this);
    points->setObjectName(QStringLiteral("points"));
    row5->addWidget(points);
    row5->addWidget(pointGroup(QStringLiteral("Major"), tr("Major Point"), QStringLiteral("groupBox_5"), major));
    row5->addWidget(pointGroup(QStringLiteral("Minor"), tr("Minor Point"), QStringLiteral("groupBox_6"), minor));
    page->addLayout(row5);

    auto *polarFrame = new QFrame(this);
    polarFrame->setObjectName(QStringLiteral("frame_3"));
    polarFrame->setFrameShape(QFrame::Box);
    polarFrame->setFrameShadow(QFrame::Sunken);
    auto *polarRow = new QHBoxLayout(polarFrame);
    polarGrid = new QCheckBox(tr("Polar Grid"), polarFrame);
    polarGrid->setObjectName(QStringLiteral("polarGrid"));
    auto *raysLabel = new QLabel(tr("Rays"), polarFrame);
    raysLabel->setObjectName(QStringLiteral("label"));
    raysLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    polarRays = new QLineEdit(polarFrame);
    polarRays->setObjectName(QStringLiteral("polarRays"));
    // Each 0 in the mask accepts a digit without requiring one, so the field may be empty or hold
    // up to three digits.
    polarRays->setInputMask(QStringLiteral("000; "));
    polarRow->addWidget(polarGrid);
    polarRow->addWidget(raysLabel);
    polarRow->addWidget(polarRays);
    page->addWidget(polarFrame);
    page->addStretch(1);
}

// The click has to be stored before updateWidgets() sets the buttons from the options; in the
// reverse order it would be undone.
void UvoAGridPage::update()
{
    updateAxes();
    updateWidgets();
}

void UvoAGridPage::updateWidgets()
{
    if (!options)
        return;
    const UvoGridOptions &grid = options->grid;
    xMajor.show(grid.xGridMajorPen);
    xMinor.show(grid.xGridMinorPen);
    yMajor.show(grid.yGridMajorPen);
    yMinor.show(grid.yGridMinorPen);
    showComboData(major.style, grid.MajorDot);
    major.size->setValue(grid.MajorDotSize);
    major.color->setColor(grid.MajorDotColor);
    showComboData(minor.style, grid.MinorDot);
    minor.size->setValue(grid.MinorDotSize);
    minor.color->setColor(grid.MinorDotColor);
    polarGrid->setChecked(grid.UsePolarGrid);
    polarRays->setText(formatNumber(grid.PolarRays));
    showGrid->setChecked(grid.ShowGrid);
    // Qt ignores unchecking the checked button of an exclusive pair, so the call that passes true
    // is the one that moves the choice. Which of the two that is depends on ShowGridDots, hence
    // both calls.
    lines->setChecked(!grid.ShowGridDots);
    points->setChecked(grid.ShowGridDots);

    // Read only after the buttons are set above, so the enabling follows the stored options. With
    // Show Grid, Lines and Polar Grid all on, the x pens and the ray count are enabled while the y
    // pens and the dot styles and colours are not.
    const bool l = lines->isChecked();
    const bool s = showGrid->isChecked();
    const bool p = polarGrid->isChecked();
    xMajor.setEnabled(l && s);
    xMinor.setEnabled(l && s);
    yMajor.setEnabled(l && s && !p);
    yMinor.setEnabled(l && s && !p);
    for (const PointControls *point : {&major, &minor}) {
        point->style->setEnabled(s && !l);
        point->color->setEnabled(s && !l);
    }
    polarRays->setEnabled(p && s);
}

// Disabled controls are read as well, so the dot settings last while lines are chosen, and the y
// pens keep theirs while the polar grid is on.
void UvoAGridPage::updateAxes()
{
    if (!options)
        return;
    UvoGridOptions &grid = options->grid;
    readGridPen(xMajor, grid.xGridMajorPen);
    readGridPen(xMinor, grid.xGridMinorPen);
    readGridPen(yMajor, grid.yGridMajorPen);
    readGridPen(yMinor, grid.yGridMinorPen);
    grid.MajorDot = comboData(major.style, grid.MajorDot);
    grid.MajorDotSize = major.size->value();
    grid.MajorDotColor = major.color->color();
    grid.MinorDot = comboData(minor.style, grid.MinorDot);
    grid.MinorDotSize = minor.size->value();
    grid.MinorDotColor = minor.color->color();
    // With neither button checked the stored choice stays.
    if (lines->isChecked())
        grid.ShowGridDots = false;
    else if (points->isChecked())
        grid.ShowGridDots = true;
    grid.UsePolarGrid = polarGrid->isChecked();
    // An empty count draws no rays; more than the plane draws is cut back.
    grid.PolarRays = readIntText(polarRays->text().trimmed(), 0, 0, UvoGridOptions::MaxPolarRays);
    grid.ShowGrid = showGrid->isChecked();
}
