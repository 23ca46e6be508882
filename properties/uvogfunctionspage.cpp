/*
 * Keeps a list of functions, the style of one of them, the shading and the angle measure in step
 * with a live graph. The number of the cursor's line, held in selectedFunction, serves directly as
 * the function's index, and style and shading are loaded and stored for that line. Typing hands
 * the text to the shared text edit and then reloads the controls. A style combo or colour writes
 * just the selected record, while a check box or the step field runs update(), which stores
 * everything and then reloads.
 */
#include "properties/uvogfunctionspage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QVBoxLayout>

#include "document/uvographwidget.h"
#include "foundation/fontresolver.h"
#include "properties/graphpagetext.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// The record's flag for each check box, in the order of the check boxes.
template <typename Record>
auto &flagOf(Record &r, int flag)
{
    // The numbers follow the Flag enum, and the names and texts in setupUi() follow the same
    // order, so a new flag needs its place in all of them. The default branch takes AsPoints,
    // which is 9; a further value would land there too unless it gets its own case. As a template
    // this serves const records for showing and mutable ones for writing.
    switch (flag) {
    case 0: return r.visible;
    case 1: return r.showFirstDerivative;
    case 2: return r.showSecondDerivative;
    case 3: return r.vAsym;
    case 4: return r.hAsym;
    case 5: return r.showFunctionArrows;
    case 6: return r.showLow;
    case 7: return r.showHigh;
    case 8: return r.showConstructionLines;
    default: return r.plotAsPoints;
    }
}
} // namespace

UvoGFunctionsPage::UvoGFunctionsPage(UvoGraphWidget *graph, QWidget *parent)
    : UvoPropertiesPage(parent)
    , graph(graph)
{
    if (graph)
        textEdit = std::make_shared<UvoFunctionTextEdit>(*graph);
    setupUi();
    previewRect = equationwidget->geometry();
    if (graph) {
        loadText();
        showAngleSystem(degrees, radians, graph->options.planeOptions.AngleSystem);
    }
    updateWidgetsFromSelected(selectedFunction);
    updateWidgetsFromShading();

    // The signals are connected after the first load, so filling the controls above cannot call
    // the slots that write to the graph.
    connect(functionEntry, &QTextEdit::cursorPositionChanged, this, &UvoGFunctionsPage::cursorPositionChanged);
    connect(functionEntry, &QTextEdit::textChanged, this, &UvoGFunctionsPage::functionsChanged);
    // The casts give the list one element type; a braced list of different combo classes would not
    // compile in a range-based for.
    for (QComboBox *combo : {static_cast<QComboBox *>(style.lineStyle), static_cast<QComboBox *>(style.lineWidth),
                             static_cast<QComboBox *>(firstDeriv.style), static_cast<QComboBox *>(firstDeriv.width),
                             static_cast<QComboBox *>(secondDeriv.style), static_cast<QComboBox *>(secondDeriv.width)})
        connect(combo, &QComboBox::currentIndexChanged, this,
                qOverload<int>(&UvoGFunctionsPage::updateSelectedFromWidgets));
    for (UvoColorButton *button : {style.color, firstDeriv.color, secondDeriv.color})
        connect(button, &UvoColorButton::colorChange, this,
                qOverload<>(&UvoGFunctionsPage::updateSelectedFromWidgets));
    shading.connectTo(this);
    // Qt emits clicked for the user's clicks but not for setChecked(), so loading the flags does
    // not start an update.
    for (QCheckBox *box : flags)
        connect(box, &QCheckBox::clicked, this, &UvoGFunctionsPage::update);
    connect(lineEdit, &QLineEdit::textChanged, this, &UvoGFunctionsPage::update);
}

void UvoGFunctionsPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoGFunctionsPage"));
    auto *page = new QVBoxLayout(this);
    page->addLayout(buildFunctionEntryRow(this, functionEntry, equationwidget, functionProblems));

    auto *columns = new QHBoxLayout;
    auto *functionGroup = new QGroupBox(tr("Selected Function"), this);
    functionGroup->setObjectName(QStringLiteral("FunctionGroup"));
    auto *groupBox = new QVBoxLayout(functionGroup);
    auto *styleBox = new QGroupBox(functionGroup);
    styleBox->setFlat(true);
    style.build(styleBox);
    groupBox->addWidget(styleBox);
    // Names and texts are indexed by Flag, the order that flagOf() relies on.
    const char *names[FlagCount] = {"showFunction",          "show1stDerivative",     "show2ndDerivative",
                                    "showVerticalAsymptotes", "showOtherAsymptotes",  "showOutOfRangeArrows",
                                    "showLowDomainMark",     "showHighDomainMark",    "showPointLines",
                                    "plotAsPoints"};
    const QString texts[FlagCount] = {tr("Show Function"),           tr("Show 1st Derivative"),
                                      tr("Show 2nd Derivative"),     tr("Show Vertical Asymptotes"),
                                      tr("Show Other Asymptotes"),   tr("Show Out of Range Arrows"),
                                      tr("Show Low Domain Mark"),    tr("Show High Domain Mark"),
                                      tr("Show Point Lines"),        tr("Plot as Points")};
    auto *flagGrid = new QGridLayout;
    for (int k = 0; k < FlagCount; ++k) {
        flags[k] = new QCheckBox(texts[k], functionGroup);
        flags[k]->setObjectName(QLatin1String(names[k]));
        // Five boxes to a column: flag 7 goes to row 2 of column 1. The last one, flag 9, is in
        // row 4 there, which leaves row 5 below it for the step field.
        flagGrid->addWidget(flags[k], k % 5, k / 5);
    }
    auto *stepRow = new QHBoxLayout;
    auto *delta = new QLabel(QStringLiteral("\u0394"), functionGroup);
    delta->setObjectName(QStringLiteral("label"));
    delta->setFont(UvoFontResolver::installedFont(QFont(QStringLiteral("Times New Roman"), 13)));
    lineEdit = new QLineEdit(functionGroup);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setMaximumWidth(35);
    stepRow->addWidget(delta);
    stepRow->addWidget(lineEdit);
    flagGrid->addLayout(stepRow, 5, 1);
    groupBox->addLayout(flagGrid);
    auto *derivatives = new QGridLayout;
    auto buildPen = [&](UvoPenControls &pen, const QString &suffix, int row) {
        pen.build(functionGroup, QStringLiteral("LineStyle") + suffix, QStringLiteral("LineWidth") + suffix,
                  QStringLiteral("FunctionColor") + suffix, 50);
        derivatives->addWidget(pen.style, row, 0);
        derivatives->addWidget(pen.width, row, 1);
        derivatives->addWidget(pen.color, row, 2);
    };
    buildPen(firstDeriv, QStringLiteral("_1"), 0);
    buildPen(secondDeriv, QStringLiteral("_2"), 1);
    groupBox->addLayout(derivatives);
    columns->addWidget(functionGroup);

    auto *right = new QVBoxLayout;
    right->addWidget(shading.build(this));
    right->addWidget(buildAngleGroup(this, degrees, radians));
    right->addStretch(1);
    columns->addLayout(right);
    page->addLayout(columns);
}

void UvoGFunctionsPage::setDefaultFocus()
{
    functionEntry->setFocus(Qt::OtherFocusReason);
}

// Replaces the text only if the graph's differs from the last one known, because setPlainText()
// would send the cursor to the start and drop the undo history. With the entry's signals blocked,
// cursorPositionChanged() does not run, so selectedFunction is reset by hand.
void UvoGFunctionsPage::loadText()
{
    const QString text = functionTextOfPage(*graph);
    if (text == lastText)
        return;
    const QSignalBlocker blocker(functionEntry);
    functionEntry->setPlainText(text);
    lastText = text;
    showUnreadableLines();
    selectedFunction = 0; // the cursor is back at the start
}

void UvoGFunctionsPage::update()
{
    // The controls have to be stored before they are reloaded, or the edit that led here would be
    // overwritten by the graph's old values.
    updateGraph();
    updateWidgets();
    // A line drawn as points is named while its step asks for more points
    // than the view draws.
    showUnreadableLines();
}

void UvoGFunctionsPage::updateWidgets()
{
    if (graph) {
        loadText();
        const QSignalBlocker b1(degrees), b2(radians);
        showAngleSystem(degrees, radians, graph->options.planeOptions.AngleSystem);
    }
    updateWidgetsFromSelected(selectedFunction);
    updateWidgetsFromShading();
    // The class name is needed: a plain update() would be this page's own slot, which calls
    // updateWidgets() again without end.
    QWidget::update();
}

void UvoGFunctionsPage::updateGraph()
{
    // Style and shading go to the selected line's record before the text is handed over, while the
    // list is still the one the controls were loaded for.
    updateSelectedFromWidgets(selectedFunction);
    updateShadingFromWidgets();
    if (!graph)
        return;
    textEdit->setText(functionEntry->toPlainText(), true);
    UvoOptionPlane5 &plane = graph->options.planeOptions;
    plane.AngleSystem = chosenAngleSystem(degrees, radians, plane.AngleSystem);
}

void UvoGFunctionsPage::updateWidgetsFromSelected(int FuncNum)
{
    if (!graph || FuncNum < 0)
        return;
    const UvoOptionFunction4 &record = *shownFunctionRecord(*graph, FuncNum);
    style.show(record);
    for (int k = 0; k < FlagCount; ++k) {
        const QSignalBlocker blocker(flags[k]);
        flags[k]->setChecked(flagOf(record, k));
    }
    {
        const QSignalBlocker blocker(lineEdit);
        // Typing in this field runs update() and so comes back here. Setting an equal text again
        // would move the cursor to the end after each keystroke. The blocker keeps a real change
        // from starting another update() while the remaining controls still show the previous
        // function.
        if (lineEdit->text() != record.pointStepText)
            lineEdit->setText(record.pointStepText);
    }
    firstDeriv.show(record.firstDerivPen);
    secondDeriv.show(record.secondDerivPen);
}

void UvoGFunctionsPage::writeStyle(UvoOptionFunction4 &record) const
{
    style.write(record);
    for (int k = 0; k < FlagCount; ++k)
        flagOf(record, k) = flags[k]->isChecked();
    record.pointStepText = lineEdit->text();
    firstDeriv.write(record.firstDerivPen);
    secondDeriv.write(record.secondDerivPen);
}

// The argument is ignored: the combos pass their new index, which says nothing about the function.
// The target is always selectedFunction, and a line beyond the function list writes nothing.
void UvoGFunctionsPage::updateSelectedFromWidgets(int)
{
    if (!graph || selectedFunction < 0 || selectedFunction >= graph->functions.size())
        return;
    writeStyle(graph->functions[selectedFunction].options);
}

void UvoGFunctionsPage::updateSelectedFromWidgets()
{
    updateSelectedFromWidgets(0);
}

void UvoGFunctionsPage::updateWidgetsFromShading()
{
    if (!graph)
        return;
    const UvoOptionFunction4 *record = shownFunctionRecord(*graph, selectedFunction);
    shading.show(graph->options, record ? &record->brush : nullptr);
    // Solid shading can be chosen only while FROnly is set in the graph's options.
    shading.solidShading->setEnabled(graph->options.FROnly);
}

void UvoGFunctionsPage::updateShadingFromWidgets()
{
    if (!graph)
        return;
    UvoOptionFunction4 *record = pageFunctionRecord(*graph, selectedFunction);
    // Without a record for the line, the graph's own shading options are still passed on, with no
    // brush to write.
    shading.write(graph->options, record ? &record->brush : nullptr);
}

// Saves the controls as the defaults for the selected line. The record comes from the graph's
// default styles, so the function's own record is not written here.
void UvoGFunctionsPage::updateDefaults()
{
    if (!graph)
        return;
    // The record shown for the line is the one saved.
    UvoOptionFunction4 *record = defaultStyleRecord(graph->options, selectedFunction);
    if (record)
        writeStyle(*record);
    shading.writeChoiceAndBrush(graph->options, record ? &record->brush : nullptr);
}

void UvoGFunctionsPage::cursorPositionChanged()
{
    const int line = functionEntry->textCursor().blockNumber();
    // The signal also comes for moves within a line, where the same function stays selected and
    // nothing needs reloading.
    if (line == selectedFunction)
        return;
    selectedFunction = line;
    updateWidgetsFromSelected(line);
    updateWidgetsFromShading();
    equationwidget->repaint();
}

void UvoGFunctionsPage::functionsChanged()
{
    if (graph) {
        textEdit->setText(functionEntry->toPlainText(), true);
        // Remembering the text as the graph gives it back makes the next loadText() see no
        // difference, so the user's cursor stays where it is while typing.
        lastText = functionTextOfPage(*graph);
        // The cursor's line may now hold another function (the one below a
        // deleted line): the controls show that one, so that nothing writes
        // the removed function's style and flags into it.
        updateWidgetsFromSelected(selectedFunction);
        updateWidgetsFromShading();
        showUnreadableLines();
    }
    equationwidget->repaint();
}

void UvoGFunctionsPage::showUnreadableLines()
{
    if (graph)
        ::showUnreadableLines(functionProblems, *graph, functionEntry->toPlainText());
}

bool UvoGFunctionsPage::eventFilter(QObject *watched, QEvent *event)
{
    // The preview is drawn while the placeholder handles its paint event, the time at which Qt
    // allows painting on a widget. Returning false lets the event go on to the placeholder itself.
    if (watched != equationwidget || event->type() != QEvent::Paint)
        return UvoPropertiesPage::eventFilter(watched, event);
    previewRect = equationwidget->geometry();
    paintSelectedEquation(equationwidget, graph, selectedFunction);
    return false;
}
