/*
 * Moves background, size, tick and switch settings between the widgets and the plane options.
 * updateWidgets() shows the record and updateOptions() stores the widgets, with update() running
 * the second and then the first. Most axis settings are held the same for both axes by copying x
 * into y, but the tick sides are a pair of values, one per axis, translated to and from five
 * buttons by TickPairs and tickButtonFor().
 */
#include "properties/widgets/uvoaxespreferencespage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/numbertext.h"
#include "plane/uvooptionplane5.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvocolorbutton.h"

namespace {
// The sizes the plane's records keep (device pixels at drawing scale 1).
constexpr int MinSize = 0;
constexpr int MaxSize = 1000;

// (x TickStyle, y TickStyle) of each tick-style button, in button order.
constexpr int TickPairs[5][2] = {{0, 0}, {2, 2}, {2, 1}, {1, 2}, {1, 1}};

// The button that shows a pair; -1 when none does.
int tickButtonFor(int x, int y)
{
    // y is checked first, so the tests on x below can take it to be 0, 1 or 2.
    if (y < 0 || y > 2)
        return -1;
    // A 0 on either axis selects the first button as long as the other value is in range: (2, 0)
    // gives 0, but (3, 0) gives -1. Storing that button later writes (0, 0), so a mixed pair is
    // not kept.
    if (x == 0 || y == 0)
        return (x >= 0 && x <= 2) ? 0 : -1;
    // From here y is 1 or 2. These results are the inverse of TickPairs: (1, 1) is entry 4 and (1,
    // 2) is entry 3.
    if (x == 1)
        return y == 1 ? 4 : 3;
    // Likewise (2, 1) is entry 2 and (2, 2) is entry 1. Changing the order of TickPairs means
    // changing these numbers too.
    if (x == 2)
        return y == 1 ? 2 : 1;
    // Reached when x is negative or above 2.
    return -1;
}
} // namespace

// No widget signal is connected here, so an edit stays in the widgets until update() or
// updateOptions() is called. Call updateWidgets() before either of them, since the new widgets do
// not yet show the record.
UvoAxesPreferencesPage::UvoAxesPreferencesPage(UvoOptionPlane5 *options, QWidget *parent)
    : UvoPropertiesPage(parent)
    , options(options)
{
    setupUi();
}

void UvoAxesPreferencesPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoAxesPreferencesPage"));
    setWindowTitle(tr("UvoAxesPreferencesPage"));
    auto *page = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;

    auto *background = new QGroupBox(tr("Background Rectangle"), this);
    background->setObjectName(QStringLiteral("BackgroundRectangle"));
    auto *backgroundBox = new QHBoxLayout(background);
    fillBackground = new QCheckBox(tr("Fill Background"), background);
    fillBackground->setObjectName(QStringLiteral("fillBackground"));
    backgroundColor = new UvoColorButton(background);
    backgroundColor->setObjectName(QStringLiteral("backgroundColor"));
    backgroundColor->setMinimumWidth(80);
    backgroundBox->addWidget(fillBackground);
    backgroundBox->addWidget(backgroundColor);
    left->addWidget(background);

    auto *sizes = new QGroupBox(tr("Sizes"), this);
    sizes->setObjectName(QStringLiteral("groupBox"));
    auto *sizeGrid = new QGridLayout(sizes);
    const QString labels[5] = {tr("Origin Radius"), tr("Break Width"), tr("Break Height"), tr("Axis Tick Size"),
                               tr("Arrow Size")};
    const char *names[5] = {"originRadius", "breakWidth", "breakHeight", "axisTickSize", "arrowSize"};
    QLineEdit **fields[5] = {&originRadius, &breakWidth, &breakHeight, &axisTickSize, &arrowSize};
    // One index picks the label, the object name and the member to fill, so the three tables have
    // to keep the same order. The label names run "label", "label_2" and so on to "label_5".
    for (int row = 0; row < 5; ++row) {
        auto *label = new QLabel(labels[row], sizes);
        label->setObjectName(row == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(row + 1));
        *fields[row] = new QLineEdit(sizes);
        (*fields[row])->setObjectName(QLatin1String(names[row]));
        (*fields[row])->setMaximumWidth(40);
        sizeGrid->addWidget(label, row, 0);
        sizeGrid->addWidget(*fields[row], row, 1);
    }
    left->addWidget(sizes);

    auto *ticks = new QGroupBox(tr("Tick Style"), this);
    ticks->setObjectName(QStringLiteral("groupBox_2"));
    auto *tickBox = new QVBoxLayout(ticks);
    const QString tickTexts[5] = {tr("Both Sides"), tr("Above/Right"), tr("Above/Left"), tr("Below/Right"),
                                  tr("Below/Left")};
    const char *tickNames[5] = {"bothSides", "aboveRight", "aboveLeft", "belowRight", "belowLeft"};
    // The index k is also the index into TickPairs and the result of tickButtonFor(), so texts and
    // names have to follow that order. The shared parent makes the buttons exclusive.
    for (int k = 0; k < 5; ++k) {
        tickStyle[k] = new QRadioButton(tickTexts[k], ticks);
        tickStyle[k]->setObjectName(QLatin1String(tickNames[k]));
        tickBox->addWidget(tickStyle[k]);
    }
    right->addWidget(ticks);

    auto *misc = new QGroupBox(tr("Misc"), this);
    misc->setObjectName(QStringLiteral("groupBox_3"));
    auto *miscBox = new QVBoxLayout(misc);
    blankUnderScale = new QCheckBox(tr("Blank Under Scale"), misc);
    blankUnderScale->setObjectName(QStringLiteral("blankUnderScale"));
    allowSpaceForArrows = new QCheckBox(tr("Allow Space For Arrows"), misc);
    allowSpaceForArrows->setObjectName(QStringLiteral("allowSpaceForArrows"));
    expandGridToEdge = new QCheckBox(tr("Expand Grid to Edge"), misc);
    expandGridToEdge->setObjectName(QStringLiteral("expandGridToEdge"));
    miscBox->addWidget(blankUnderScale);
    miscBox->addWidget(allowSpaceForArrows);
    miscBox->addWidget(expandGridToEdge);
    right->addWidget(misc);

    left->addStretch(1);
    right->addStretch(1);
    page->addLayout(left);
    page->addLayout(right);
}

// Stores before refreshing, so that the edits are not overwritten by the old record and the fields
// then show what was actually kept.
void UvoAxesPreferencesPage::update()
{
    updateOptions();
    updateWidgets();
}

// Sizes and switches come from the x axis alone; a differing y value is not visible here and is
// replaced at the next updateOptions(). Only the tick buttons look at both axes.
void UvoAxesPreferencesPage::updateWidgets()
{
    if (!options)
        return;
    fillBackground->setChecked(options->FillBackground);
    backgroundColor->setColor(options->BackgroundColor);
    originRadius->setText(formatNumber(options->ShowOriginRadius));
    breakWidth->setText(formatNumber(options->x.BreakWidth));
    breakHeight->setText(formatNumber(options->x.BreakHeight));
    axisTickSize->setText(formatNumber(options->x.AxisPipSize));
    arrowSize->setText(formatNumber(options->x.ArrowSize));
    const int button = tickButtonFor(options->x.TickStyle, options->y.TickStyle);
    // A pair that no button stands for leaves the current selection unchanged.
    if (button >= 0)
        tickStyle[button]->setChecked(true);
    blankUnderScale->setChecked(options->x.BlankUnderScale);
    allowSpaceForArrows->setChecked(options->x.ExpandScaleForArrows);
    expandGridToEdge->setChecked(options->x.LargeGrid);
}

// Does nothing without a record. The background and the origin radius belong to the plane as a
// whole, while the remaining values go to both axes.
void UvoAxesPreferencesPage::updateOptions()
{
    if (!options)
        return;
    options->FillBackground = fillBackground->isChecked();
    options->BackgroundColor = backgroundColor->color();
    UvoAxisOptions &x = options->x;
    UvoAxisOptions &y = options->y;
    // Each size is read with the limits MinSize and MaxSize, 0 to 1000.
    options->ShowOriginRadius = readIntText(originRadius->text(), options->ShowOriginRadius, MinSize, MaxSize);
    x.BreakWidth = readIntText(breakWidth->text(), x.BreakWidth, MinSize, MaxSize);
    x.BreakHeight = readIntText(breakHeight->text(), x.BreakHeight, MinSize, MaxSize);
    x.AxisPipSize = readIntText(axisTickSize->text(), x.AxisPipSize, MinSize, MaxSize);
    x.ArrowSize = readIntText(arrowSize->text(), x.ArrowSize, MinSize, MaxSize);
    // These copies come after the x sizes are read, so both axes get the same new values.
    y.BreakWidth = x.BreakWidth;
    y.BreakHeight = x.BreakHeight;
    y.AxisPipSize = x.AxisPipSize;
    y.ArrowSize = x.ArrowSize;
    // The third button, "Above/Left", has k = 2 and stores 2 for x and 1 for y. With no button
    // checked, both tick styles stay as they are.
    for (int k = 0; k < 5; ++k) {
        if (tickStyle[k]->isChecked()) {
            x.TickStyle = TickPairs[k][0];
            y.TickStyle = TickPairs[k][1];
            break;
        }
    }
    x.BlankUnderScale = blankUnderScale->isChecked();
    x.ExpandScaleForArrows = allowSpaceForArrows->isChecked();
    x.LargeGrid = expandGridToEdge->isChecked();
    // The switches follow the same rule as the sizes: x is set first, then copied.
    y.BlankUnderScale = x.BlankUnderScale;
    y.ExpandScaleForArrows = x.ExpandScaleForArrows;
    y.LargeGrid = x.LargeGrid;
}
