/*
 * Copies axis settings between a page of widgets and the live plane options it was handed, in both
 * directions. updateWidgets() fills the widgets from the record and decides which fields are
 * enabled; updateAxes() writes them back, and update() does both after a click on an automatic box
 * or a scale button. acceptTyping() is a separate check that reports the first bad entry without
 * touching the record, and it relies on the enabled state that updateWidgets() left. Scale font
 * and break settings are shown from the x axis and stored in both axes, while each axis keeps its
 * own range.
 */
#include "properties/widgets/uvoascalespage.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

#include "foundation/numbertext.h"
#include "plane/uvooptionplane5.h"
#include "properties/widgets/fieldchecks.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// The lengths the measurement fields accept, in millimetres per unit.
constexpr double MinMeasurement = 0.001;
// The record holds these lengths times 100, so the accepted fields give stored values from 0.1 to
// 1000000.
constexpr double MaxMeasurement = 10000.0;
} // namespace

// The widgets are built but not filled here. updateWidgets() has to run before the first update(),
// which would otherwise write the blank state of the new widgets into the record.
UvoAScalesPage::UvoAScalesPage(UvoOptionPlane5 *options, QWidget *parent)
    : UvoPropertiesPage(parent)
    , options(options)
    , validator(std::make_unique<QDoubleValidator>())
{
    // This creates the fields and buttons, so it has to come before the validator and the
    // connections below use them.
    setupUi();
    validator->setRange(MinMeasurement, MaxMeasurement, 4);
    xScale->setValidator(validator.get());
    yScale->setValidator(validator.get());
    // clicked is sent for user action and not for setChecked(), so updateWidgets() can set these
    // boxes without starting another update().
    for (QCheckBox *box : {xRange.autoMin, xRange.autoMax, xRange.autoMajor, xRange.autoMinor, yRange.autoMin,
                           yRange.autoMax, yRange.autoMajor, yRange.autoMinor})
        connect(box, &QCheckBox::clicked, this, &UvoAScalesPage::update);
    for (QRadioButton *button : {scalesFree, scalesEqualAspect, scalesFixed})
        connect(button, &QRadioButton::clicked, this, &UvoAScalesPage::update);
}

// Members are destroyed before the QWidget base deletes the child fields, so the validator would
// go while the fields still existed.
UvoAScalesPage::~UvoAScalesPage()
{
    // The fields let go of the validator before it goes.
    xScale->setValidator(nullptr);
    yScale->setValidator(nullptr);
}

// Builds one axis group and stores the new widgets in the caller's range. The labels have to come
// in the row order minimum, maximum, minor, major, because one row index picks from all the tables
// below.
QWidget *UvoAScalesPage::rangeGroup(const QString &prefix, const QString &title, const QString &objectName,
                                    const char *const labels[4], Range &range)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto *grid = new QGridLayout(group);
    const QString texts[4] = {tr("Minimum"), tr("Maximum"), tr("Minor"), tr("Major")};
    const char *fields[4] = {"Min", "Max", "Minor", "Major"};
    // These point at the members of range, so creating a widget through them fills the struct
    // itself.
    QLineEdit **edits[4] = {&range.min, &range.max, &range.minor, &range.major};
    QCheckBox **boxes[4] = {&range.autoMin, &range.autoMax, &range.autoMinor, &range.autoMajor};
    // With the prefix "x", row 0 makes a field named "xMin" and an automatic box named "xAutoMin".
    for (int row = 0; row < 4; ++row) {
        auto *label = new QLabel(texts[row], group);
        label->setObjectName(QLatin1String(labels[row]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *edits[row] = new QLineEdit(group);
        (*edits[row])->setObjectName(prefix + QLatin1String(fields[row]));
        *boxes[row] = new QCheckBox(QString(), group);
        (*boxes[row])->setObjectName(prefix + QStringLiteral("Auto") + QLatin1String(fields[row]));
        grid->addWidget(label, row, 0);
        grid->addWidget(*edits[row], row, 1);
        grid->addWidget(*boxes[row], row, 2);
    }
    range.log = new QCheckBox(tr("Logarithmic Scale"), group);
    range.log->setObjectName(prefix + QStringLiteral("Log"));
    grid->addWidget(range.log, 4, 1, 1, 2);
    return group;
}

void UvoAScalesPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoAScalesPage"));
    setWindowTitle(tr("UvoAScalesPage"));
    auto *page = new QVBoxLayout(this);

    auto *row1 = new QHBoxLayout;
    static const char *const xLabels[4] = {"label", "label_2", "label_3", "label_4"};
    static const char *const yLabels[4] = {"label_8", "label_6", "label_7", "label_5"};
    row1->addWidget(rangeGroup(QStringLiteral("x"), tr("x Axis"), QStringLiteral("groupBox_2"), xLabels, xRange));
    row1->addWidget(rangeGroup(QStringLiteral("y"), tr("y Axis"), QStringLiteral("groupBox_3"), yLabels, yRange));
    page->addLayout(row1);

    auto *scales = new QGroupBox(tr("Scales"), this);
    scales->setObjectName(QStringLiteral("groupBox_5"));
    auto *scalesBox = new QHBoxLayout(scales);
    auto *buttons = new QVBoxLayout;
    // The three buttons share one parent, which makes them exclusive: checking one unchecks the
    // others.
    scalesFree = new QRadioButton(tr("Free"), scales);
    scalesFree->setObjectName(QStringLiteral("scalesFree"));
    scalesEqualAspect = new QRadioButton(tr("Equal Aspect"), scales);
    scalesEqualAspect->setObjectName(QStringLiteral("scalesEqualAspect"));
    scalesFixed = new QRadioButton(tr("Fixed"), scales);
    scalesFixed->setObjectName(QStringLiteral("scalesFixed"));
    buttons->addWidget(scalesFree);
    buttons->addWidget(scalesEqualAspect);
    buttons->addWidget(scalesFixed);
    scalesBox->addLayout(buttons);
    auto *measures = new QGridLayout;
    xScale = new QLineEdit(scales);
    xScale->setObjectName(QStringLiteral("xScale"));
    yScale = new QLineEdit(scales);
    yScale->setObjectName(QStringLiteral("yScale"));
    auto *label9 = new QLabel(tr("mm = 1 x unit"), scales);
    label9->setObjectName(QStringLiteral("label_9"));
    auto *label10 = new QLabel(tr("mm = 1 y unit"), scales);
    label10->setObjectName(QStringLiteral("label_10"));
    measures->addWidget(xScale, 0, 0);
    measures->addWidget(label9, 0, 1);
    measures->addWidget(yScale, 1, 0);
    measures->addWidget(label10, 1, 1);
    scalesBox->addLayout(measures);
    scalesBox->addStretch(1);
    page->addWidget(scales);

    auto *row3 = new QHBoxLayout;
    auto *fontGroup = new QGroupBox(tr("Scale Font"), this);
    fontGroup->setObjectName(QStringLiteral("groupBox"));
    auto *fontBox = new QVBoxLayout(fontGroup);
    font.name = new QFontComboBox(fontGroup);
    font.name->setObjectName(QStringLiteral("FontName"));
    fontBox->addWidget(font.name);
    auto *fontRow = new QHBoxLayout;
    font.size = new UvoFontSizeCombo(fontGroup);
    font.size->setObjectName(QStringLiteral("FontSize"));
    font.size->setEditable(true);
    font.bold = makeBoldButton(fontGroup, QStringLiteral("Bold"));
    font.bold->setText(tr("B"));
    font.italic = makeItalicButton(fontGroup, QStringLiteral("Italic"));
    font.italic->setText(tr("i"));
    fontColor = new UvoColorButton(fontGroup);
    fontColor->setObjectName(QStringLiteral("FontColor"));
    fontRow->addWidget(font.size);
    fontRow->addWidget(font.bold);
    fontRow->addWidget(font.italic);
    fontRow->addWidget(fontColor);
    fontBox->addLayout(fontRow);
    row3->addWidget(fontGroup);

    auto *broken = new QGroupBox(tr("Broken Scales"), this);
    broken->setObjectName(QStringLiteral("groupBox_4"));
    auto *brokenBox = new QVBoxLayout(broken);
    allowBroken = new QCheckBox(tr("Allow Broken Scales"), broken);
    allowBroken->setObjectName(QStringLiteral("allowBroken"));
    breakStyle = new UvoBreakCombo(broken);
    breakStyle->setObjectName(QStringLiteral("breakStyle"));
    brokenBox->addWidget(allowBroken);
    brokenBox->addWidget(breakStyle);
    row3->addWidget(broken);
    page->addLayout(row3);
    page->addStretch(1);
}

// Storing comes first: refreshing first would replace what the user just changed with the old
// record. The refresh afterwards also puts the stored value back into a field whose text was not
// taken.
void UvoAScalesPage::update()
{
    updateAxes();
    updateWidgets();
}

// Does nothing without a record. The ranges are set before the enabled states, which are worked
// out from the automatic boxes.
void UvoAScalesPage::updateWidgets()
{
    if (!options)
        return;
    font.show(options->x.ScaleFont);
    fontColor->setColor(options->x.ScaleFontColor);
    allowBroken->setChecked(options->x.AllowBreakScale);
    showComboData(breakStyle, options->x.BreakType);
    auto showRange = [](Range &range, const UvoAxisOptions &axis) {
        range.log->setChecked(axis.LogScale);
        range.min->setText(axis.Min);
        range.max->setText(axis.Max);
        range.minor->setText(axis.Minor);
        range.major->setText(axis.Major);
        range.autoMin->setChecked(axis.AutoMin);
        range.autoMax->setChecked(axis.AutoMax);
        range.autoMinor->setChecked(axis.AutoMinor);
        range.autoMajor->setChecked(axis.AutoMajor);
    };
    showRange(xRange, options->x);
    showRange(yRange, options->y);
    // A restriction other than 0, 1 or 2 leaves the buttons as they were.
    if (options->ScaleRestriction == 0)
        scalesFree->setChecked(true);
    else if (options->ScaleRestriction == 1)
        scalesEqualAspect->setChecked(true);
    else if (options->ScaleRestriction == 2)
        scalesFixed->setChecked(true);
    // Read from the button, so it has to follow the selection above.
    const bool fixed = scalesFixed->isChecked();
    // Fixed scales lock the limits of both axes but not the steps, which depend only on their own
    // automatic boxes. With fixed scales and all boxes cleared, minimum and maximum are disabled
    // while minor and major can still be typed.
    for (Range *range : {&xRange, &yRange}) {
        range->min->setEnabled(!fixed && !range->autoMin->isChecked());
        range->max->setEnabled(!fixed && !range->autoMax->isChecked());
        range->minor->setEnabled(!range->autoMinor->isChecked());
        range->major->setEnabled(!range->autoMajor->isChecked());
    }
    // A stored 250 is shown as 2.5 mm for one unit. The measurements can be edited only while the
    // scales are fixed.
    xScale->setText(formatNumber(options->xScaleMeasurement / 100.0));
    xScale->setEnabled(fixed);
    yScale->setText(formatNumber(options->yScaleMeasurement / 100.0));
    yScale->setEnabled(fixed);
}

// Runs four passes over the enabled fields: readable text, degree signs, major steps, then the
// order of the limits. The first refusal ends the check with false, so at most one problem is
// reported per call, and the later passes work on texts that the first has accepted.
bool UvoAScalesPage::acceptTyping()
{
    const QString x = tr("x Axis") + QLatin1Char(' '), y = tr("y Axis") + QLatin1Char(' ');
    // The array behind this list lives as long as the list itself, so both loops below can use it.
    std::initializer_list<UvoValueField> fields = {
        {xRange.min, x + tr("Minimum")}, {xRange.max, x + tr("Maximum")}, {xRange.minor, x + tr("Minor")},
        {xRange.major, x + tr("Major")}, {yRange.min, y + tr("Minimum")}, {yRange.max, y + tr("Maximum")},
        {yRange.minor, y + tr("Minor")}, {yRange.major, y + tr("Major")}};
    // Fields left to the program are not typed in.
    for (const UvoValueField &field : fields) {
        // Fields go in one at a time so that disabled ones can be skipped.
        if (field.edit->isEnabled() && !acceptValueTexts(this, {field}, false))
            return false;
    }
    // A degree sign names an angle, which an axis on a page in radians or
    // gradians would read as a number of the page's own unit.
    for (const UvoValueField &field : fields) {
        // Without a record there is no angle unit to compare with, so this pass is skipped.
        if (!field.edit->isEnabled() || !options)
            continue;
        const QString refusal = axisDegreeRefusal(field.edit->text(), field.name, options->AngleSystem);
        // An empty refusal means the text is accepted; the passes below use the same convention.
        if (!refusal.isEmpty()) {
            showFieldRefusal(this, field.edit, refusal);
            return false;
        }
    }
    // A step of 0 or less would leave the axis without numbers.
    for (const auto &[field, name] :
         {std::pair{xRange.major, x + tr("Major")}, std::pair{yRange.major, y + tr("Major")}}) {
        // Only the major steps are tested here, and an automatic one is left out because its field
        // is disabled.
        if (!field->isEnabled())
            continue;
        const QString refusal = stepRefusal(field->text(), name);
        if (!refusal.isEmpty()) {
            showFieldRefusal(this, field, refusal);
            return false;
        }
    }
    // Limits typed the wrong way round (or equal) would be turned into
    // another range without a word.
    for (const auto &[range, name] : {std::pair{&xRange, tr("x Axis")}, std::pair{&yRange, tr("y Axis")}}) {
        // The order is compared only when both limits are typed. One automatic limit, or fixed
        // scales, disables a field and skips the axis.
        if (!range->min->isEnabled() || !range->max->isEnabled())
            continue;
        const QString refusal = limitOrderRefusal(range->min->text(), range->max->text(), name);
        if (!refusal.isEmpty()) {
            // The message is tied to the maximum field, whichever of the two limits was mistyped.
            showFieldRefusal(this, range->max, refusal);
            return false;
        }
    }
    return true;
}

// Writes each widget's state into the record without showing messages; texts that cannot be used
// leave the stored value alone. The y axis takes its font and break settings from the x values
// just stored, so those copies have to stay after the x assignments.
void UvoAScalesPage::updateAxes()
{
    if (!options)
        return;
    options->x.ScaleFont = font.read(options->x.ScaleFont);
    options->x.ScaleFontColor = fontColor->color();
    options->y.ScaleFont = options->x.ScaleFont;
    options->y.ScaleFontColor = options->x.ScaleFontColor;
    options->x.AllowBreakScale = options->y.AllowBreakScale = allowBroken->isChecked();
    options->x.BreakType = comboData(breakStyle, options->x.BreakType);
    options->y.BreakType = options->x.BreakType;
    // A limit or step that does not read keeps the record's: the axis
    // would read it as another number.
    auto readText = [](const QLineEdit *field, QString &text) {
        // The empty name is enough because the refusal is only tested for being empty and is not
        // shown.
        if (valueTextRefusal(field->text(), QString(), false).isEmpty())
            text = field->text();
    };
    // The texts are stored even for automatic values, beside the flags, so switching a box on does
    // not clear its limit or step.
    auto readRange = [&readText](const Range &range, UvoAxisOptions &axis) {
        axis.LogScale = range.log->isChecked();
        readText(range.min, axis.Min);
        readText(range.max, axis.Max);
        readText(range.minor, axis.Minor);
        readText(range.major, axis.Major);
        axis.AutoMinor = range.autoMinor->isChecked();
        axis.AutoMajor = range.autoMajor->isChecked();
        axis.AutoMin = range.autoMin->isChecked();
        axis.AutoMax = range.autoMax->isChecked();
    };
    readRange(xRange, options->x);
    readRange(yRange, options->y);
    // If no button is checked the stored restriction stays. The numbers have to match those tested
    // in updateWidgets().
    if (scalesFree->isChecked())
        options->ScaleRestriction = 0;
    else if (scalesEqualAspect->isChecked())
        options->ScaleRestriction = 1;
    else if (scalesFixed->isChecked())
        options->ScaleRestriction = 2;
    // A measurement the fields do not accept keeps the one stored.
    auto readMeasure = [](const QLineEdit *field, double &measurement) {
        double mm = 0.0;
        // The range is tested again because a line edit can hold unfinished text that its
        // validator has not accepted. An entry of 2.5 is stored as 250, while 20000 leaves the old
        // measurement in place.
        if (readNumberText(field->text(), &mm) && mm >= MinMeasurement && mm <= MaxMeasurement)
            measurement = mm * 100.0;
    };
    // Both fields are read whatever the scale mode; a disabled one still holds the text that
    // updateWidgets() gave it.
    readMeasure(xScale, options->xScaleMeasurement);
    readMeasure(yScale, options->yScaleMeasurement);
}
