/*
 * Gives quick access to a graph's functions, axis limits, line style, shading and angle measure.
 * The page has fields for the axis maximums only: each minimum is derived from its maximum and a
 * slider's ratio and is kept as text, beside the step texts, until updateGraph() stores it.
 * Control runs in two directions, updateGraph() from the page to the graph and updateWidgets()
 * back, and update() does both in that order. Empty lines hold no function here, so the cursor's
 * line is translated into a function index before a record is used. Both previews are painted
 * through the event filter.
 */
#include "properties/uvogquickentrypage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>
#include <utility>

#include "document/uvographwidget.h"
#include "foundation/painthelpers.h"
#include "properties/graphpagetext.h"
#include "properties/widgets/fieldchecks.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/propertypictures.h"
#include "properties/widgets/quickentrytext.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// The preview's plane and options, made at the first paint of any Quick
// Entry page and kept for the run (never freed: they outlive every page).
UvoPlane5 &previewPlane()
{
    // Made once on first use and shared by the pages, so a paint must not count on anything left
    // by the one before.
    static UvoPlane5 *plane = new UvoPlane5;
    return *plane;
}
UvoOptionPlane5 &previewOptions()
{
    static UvoOptionPlane5 *options = new UvoOptionPlane5;
    return *options;
}
} // namespace

UvoGQuickEntryPage::UvoGQuickEntryPage(UvoGraphWidget *graph, QWidget *parent)
    : UvoPropertiesPage(parent)
    , graph(graph)
{
    if (graph)
        textEdit = std::make_shared<UvoFunctionTextEdit>(*graph);
    uvoInitPropertyPictures();
    setupUi();
    previewRect = equationwidget->geometry();
    const QSize iconSize = dpiScaledSize(35, 35);
    freeAxesButton->setIcon(QIcon(QStringLiteral(":/Mirell/Resources/AspectFree.png")));
    squareAxesButton->setIcon(QIcon(QStringLiteral(":/Mirell/Resources/AspectEqual.png")));
    trigAxesButton->setIcon(QIcon(QStringLiteral(":/Mirell/Resources/AspectTrig.png")));
    // The scaled size is used unless it comes back empty; then the icons take the plain 35 by 35
    // that the buttons themselves have.
    for (QPushButton *button : {freeAxesButton, squareAxesButton, trigAxesButton})
        button->setIconSize(iconSize.isEmpty() ? QSize(35, 35) : iconSize);
    // Loading comes before the connections below, so the first fill cannot be taken for the user's
    // edits.
    updateWidgets();

    connect(freeAxesButton, &QPushButton::clicked, this, &UvoGQuickEntryPage::axesFree);
    connect(squareAxesButton, &QPushButton::clicked, this, &UvoGQuickEntryPage::axesSquare);
    connect(trigAxesButton, &QPushButton::clicked, this, &UvoGQuickEntryPage::axesTrig);
    connect(horizontalSlider, &QSlider::valueChanged, this, &UvoGQuickEntryPage::horizontalslider);
    connect(verticalSlider, &QSlider::valueChanged, this, &UvoGQuickEntryPage::verticalslider);
    // The axis name fields and the two check boxes are not connected here. Their values are picked
    // up when updateGraph() next runs, for instance through a slider or a preset button.
    connect(xMax, &QLineEdit::textChanged, this, &UvoGQuickEntryPage::xMaxChanged);
    connect(yMax, &QLineEdit::textChanged, this, &UvoGQuickEntryPage::yMaxChanged);
    connect(functionEntry, &QTextEdit::cursorPositionChanged, this, &UvoGQuickEntryPage::cursorPositionChanged);
    connect(functionEntry, &QTextEdit::textChanged, this, &UvoGQuickEntryPage::functionsChanged);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QComboBox *combo : {static_cast<QComboBox *>(style.lineStyle), static_cast<QComboBox *>(style.lineWidth),
                             static_cast<QComboBox *>(style.pointStyle)})
        connect(combo, &QComboBox::currentIndexChanged, this,
                qOverload<int>(&UvoGQuickEntryPage::updateSelectedFromWidgets));
    connect(style.pointSize, &QSlider::valueChanged, this,
            qOverload<int>(&UvoGQuickEntryPage::updateSelectedFromWidgets));
    connect(style.color, &UvoColorButton::colorChange, this,
            qOverload<>(&UvoGQuickEntryPage::updateSelectedFromWidgets));
    shading.connectTo(this);
}

void UvoGQuickEntryPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoGQuickEntryPage"));
    auto *page = new QVBoxLayout(this);
    page->addLayout(buildFunctionEntryRow(this, functionEntry, equationwidget, functionProblems));

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *axes = new QGroupBox(tr("Axes"), this);
    axes->setObjectName(QStringLiteral("AxesGroup"));
    auto *axesGrid = new QGridLayout(axes);
    horizontalSlider = new QSlider(Qt::Horizontal, axes);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    verticalSlider = new QSlider(Qt::Vertical, axes);
    verticalSlider->setObjectName(QStringLiteral("verticalSlider"));
    for (QSlider *slider : {horizontalSlider, verticalSlider}) {
        // Five positions, 0 to 4, starting in the middle. updateSliders() moves a slider to its
        // graph's ratio once that is known.
        slider->setRange(0, 4);
        slider->setPageStep(1);
        slider->setValue(2);
    }
    horizontalSlider->setFixedWidth(120);
    verticalSlider->setFixedHeight(120);
    axeswidget = new QWidget(axes);
    axeswidget->setObjectName(QStringLiteral("axeswidget"));
    axeswidget->setMaximumSize(120, 120);
    axeswidget->setMinimumSize(120, 120);
    // Mouse events pass through the preview to the group box beneath it.
    axeswidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A plain QWidget draws nothing of its own, so eventFilter() paints the axes when this widget
    // gets its paint event.
    axeswidget->installEventFilter(this);
    axesGrid->addWidget(horizontalSlider, 0, 1);
    axesGrid->addWidget(verticalSlider, 1, 0);
    axesGrid->addWidget(axeswidget, 1, 1);
    auto *fields = new QGridLayout;
    auto addField = [&](int row, const QString &label, const char *name) {
        auto *edit = new QLineEdit(axes);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumWidth(30);
        fields->addWidget(new QLabel(label, axes), row, 0);
        fields->addWidget(edit, row, 1);
        return edit;
    };
    yAxis = addField(0, tr("y Axis"), "yAxis");
    yMax = addField(1, tr("y Max"), "yMax");
    xAxis = addField(2, tr("x Axis"), "xAxis");
    xMax = addField(3, tr("x Max"), "xMax");
    axesGrid->addLayout(fields, 1, 2);
    auto *presets = new QHBoxLayout;
    auto makePreset = [&](const char *name) {
        auto *button = new QPushButton(axes);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(35, 35);
        presets->addWidget(button);
        return button;
    };
    freeAxesButton = makePreset("freeAxesButton");
    squareAxesButton = makePreset("squareAxesButton");
    trigAxesButton = makePreset("trigAxesButton");
    axesGrid->addLayout(presets, 2, 0, 1, 3);
    left->addWidget(axes);
    left->addWidget(shading.build(this));
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *functionGroup = new QGroupBox(tr("Selected Function"), this);
    functionGroup->setObjectName(QStringLiteral("FunctionGroup"));
    style.build(functionGroup);
    right->addWidget(functionGroup);
    right->addWidget(buildAngleGroup(this, degrees, radians));
    right->addStretch(1);
    findExactValues = new QCheckBox(tr("Find Exact Values"), this);
    findExactValues->setObjectName(QStringLiteral("findExactValues"));
    // The reversed direction puts the box to the right of its text.
    findExactValues->setLayoutDirection(Qt::RightToLeft);
    showGrid = new QCheckBox(tr("Show Grid"), this);
    showGrid->setObjectName(QStringLiteral("ShowGrid"));
    showGrid->setLayoutDirection(Qt::RightToLeft);
    right->addWidget(findExactValues);
    right->addWidget(showGrid);
    columns->addLayout(right);
    page->addLayout(columns);
}

void UvoGQuickEntryPage::setDefaultFocus()
{
    functionEntry->setFocus(Qt::OtherFocusReason);
}

// Storing first keeps what the user has entered; loading first would replace it. The reload also
// puts the cursor's line back to the first one, as updateWidgets() explains.
void UvoGQuickEntryPage::update()
{
    updateGraph();
    updateWidgets();
}

void UvoGQuickEntryPage::updateGraph()
{
    if (!graph)
        return;
    // Style and shading are stored for the line the controls were loaded for, before the text is
    // applied to the function list again.
    updateSelectedFromWidgets(selectedFunction);
    updateShadingFromWidgets();
    updateFunctionsFromText();
    UvoOptionPlane5 &plane = graph->options.planeOptions;
    plane.grid.ShowGrid = showGrid->isChecked();
    graph->options.findExactValues = findExactValues->isChecked();
    plane.x.NotateEnd = xAxis->text();
    plane.y.NotateEnd = yAxis->text();
    // A maximum that does not read keeps the record's: the axis would read
    // it as another number.
    if (valueTextRefusal(xMax->text(), QString(), false).isEmpty())
        plane.x.Max = xMax->text();
    if (valueTextRefusal(yMax->text(), QString(), false).isEmpty())
        plane.y.Max = yMax->text();
    // The minimums and the steps below have no fields on this page. These texts were loaded from
    // the graph and changed since by the sliders and the maximums, so storing them unchanged is
    // harmless to an axis the user left alone.
    plane.x.Min = xMinText;
    plane.y.Min = yMinText;
    plane.AngleSystem = chosenAngleSystem(degrees, radians, plane.AngleSystem);
    plane.x.Major = xMajorText;
    plane.x.Minor = xMinorText;
    plane.y.Major = yMajorText;
    plane.y.Minor = yMinorText;
}

void UvoGQuickEntryPage::updateWidgets()
{
    if (!graph)
        return;
    // Loading shows the graph and writes nothing back: every control it
    // fills is quiet meanwhile.
    const QSignalBlocker b1(functionEntry), b2(xMax), b3(yMax), b4(horizontalSlider), b5(verticalSlider);
    const UvoOptionPlane5 &plane = graph->options.planeOptions;
    showGrid->setChecked(plane.grid.ShowGrid);
    findExactValues->setChecked(graph->options.findExactValues);
    xAxis->setText(plane.x.NotateEnd);
    yAxis->setText(plane.y.NotateEnd);
    xMax->setText(plane.x.Max);
    yMax->setText(plane.y.Max);
    xMinText = plane.x.Min;
    yMinText = plane.y.Min;
    updateTextFromFunctions();
    // The ratio needs both texts of an axis, so it is worked out only after the maximum and the
    // minimum have been loaded.
    xRatio = loadedRatio(xMax->text(), xMinText);
    yRatio = loadedRatio(yMax->text(), yMinText);
    xMajorText = plane.x.Major;
    xMinorText = plane.x.Minor;
    yMajorText = plane.y.Major;
    yMinorText = plane.y.Minor;
    showAngleSystem(degrees, radians, plane.AngleSystem);
    updateSliders();
    // Replacing the text put the cursor at the start, and with the entry blocked no slot noticed
    // it. The line is reset here before the style and shading are shown for it.
    selectedFunction = 0;
    updateWidgetsFromSelected(0);
    updateWidgetsFromShading();
    // This is the widget's repaint request. An unqualified call would reach the page's own
    // update() and come back here endlessly.
    QWidget::update();
}

void UvoGQuickEntryPage::updateTextFromFunctions()
{
    functionEntry->setPlainText(functionTextOfPage(*graph));
    showUnreadableLines();
}

void UvoGQuickEntryPage::updateFunctionsFromText()
{
    // There is no text edit when the page was made without a graph.
    if (textEdit)
        textEdit->setText(functionEntry->toPlainText(), false);
}

// Derives both minimums from the maximums as typed and the current ratios. It changes just the
// page's texts; the graph receives them with the next updateGraph().
void UvoGQuickEntryPage::updateMinimums()
{
    // A maximum that does not read leaves its minimum as it was.
    if (const QString x = minimumText(xMax->text(), xRatio); !x.isEmpty())
        xMinText = x;
    if (const QString y = minimumText(yMax->text(), yRatio); !y.isEmpty())
        yMinText = y;
}

// Checks in three stages: that both maximums read, that a degree sign suits the angle measure, and
// that each maximum lies above its minimum. The later stages work on texts the first has let
// through. The first refusal is shown at its field and ends the check, x before y within the
// loops.
bool UvoGQuickEntryPage::acceptTyping()
{
    if (!acceptValueTexts(this, {{xMax, tr("x Max")}, {yMax, tr("y Max")}}, false))
        return false;
    // A degree sign names an angle, which an axis on a page in radians or
    // gradians (as the page's buttons now say) would read in that unit.
    const int angles = chosenAngleSystem(degrees, radians, graph ? graph->options.planeOptions.AngleSystem : 0);
    for (const auto &[edit, name] : {std::pair{xMax, tr("x Max")}, std::pair{yMax, tr("y Max")}}) {
        const QString refusal = axisDegreeRefusal(edit->text(), name, angles);
        if (!refusal.isEmpty()) {
            showFieldRefusal(this, edit, refusal);
            return false;
        }
    }
    // The minimum follows the maximum and the slider: a maximum at or below
    // the minimum it gives (a negative one, or 0) would turn the axis round.
    for (const auto &[edit, minimum, name] : {std::tuple{xMax, xMinText, tr("x axis")},
                                              std::tuple{yMax, yMinText, tr("y axis")}}) {
        // The minimum is current at this point, because each change of a maximum runs
        // updateMinimums().
        const QString refusal = limitOrderRefusal(minimum, edit->text(), name);
        if (!refusal.isEmpty()) {
            showFieldRefusal(this, edit, refusal);
            return false;
        }
    }
    return true;
}

void UvoGQuickEntryPage::updateSliders()
{
    // A ratio that is not known (a stored minimum that does not read)
    // leaves its slider where it stands.
    if (std::isfinite(xRatio))
        horizontalSlider->setValue(sliderPosition(xRatio));
    if (std::isfinite(yRatio))
        verticalSlider->setValue(sliderPosition(yRatio));
}

// Gives the index in the graph's function list for the cursor's line, or -1 when the line is empty
// or does not exist. With the lines "x", "" and "x^2", the third line has number 2 but index 1,
// since one line above it has text; the second line gives -1.
int UvoGQuickEntryPage::functionOfSelectedLine() const
{
    if (selectedFunction < 0)
        return -1;
    // Empty lines are left out of the function list, so the function on a
    // line is counted among the lines above it that are not empty.
    const QTextDocument *text = functionEntry->document();
    const QTextBlock line = text->findBlockByNumber(selectedFunction);
    if (!line.isValid() || line.text().isEmpty())
        return -1;
    int index = 0;
    // Stops at the selected line itself, so only the lines above it are counted.
    for (QTextBlock above = text->begin(); above.isValid() && above != line; above = above.next())
        index += above.text().isEmpty() ? 0 : 1;
    return index;
}

// The record belongs to the graph, and its pointer is not kept: callers ask again each time,
// because an edit of the text can put another function on the line. Null means there is no graph
// or no record for the line.
UvoOptionFunction4 *UvoGQuickEntryPage::selectedRecord() const
{
    return graph ? pageFunctionRecord(*graph, functionOfSelectedLine()) : nullptr;
}

// FuncNum serves only to pick the default record. The function's own record is found through
// selectedFunction, so callers have to set that before calling.
void UvoGQuickEntryPage::updateWidgetsFromSelected(int FuncNum)
{
    if (!graph || FuncNum < 0)
        return;
    // A line without a function shows the default record of its line.
    const UvoOptionFunction4 *record = selectedRecord();
    style.show(record ? *record : *defaultStyleRecord(graph->options, FuncNum));
}

// The argument is a combo index or slider value from the signal and is ignored. On a line without
// a function nothing is written, so changing the style there leaves the default record alone.
void UvoGQuickEntryPage::updateSelectedFromWidgets(int)
{
    if (UvoOptionFunction4 *record = selectedRecord())
        style.write(*record);
}

void UvoGQuickEntryPage::updateSelectedFromWidgets()
{
    updateSelectedFromWidgets(0);
}

void UvoGQuickEntryPage::updateWidgetsFromShading()
{
    if (!graph)
        return;
    const UvoOptionFunction4 *record = selectedRecord();
    if (!record)
        record = defaultStyleRecord(graph->options, selectedFunction);
    shading.show(graph->options, record ? &record->brush : nullptr);
}

void UvoGQuickEntryPage::updateShadingFromWidgets()
{
    if (!graph)
        return;
    UvoOptionFunction4 *record = selectedRecord();
    // Without a function on the line there is no brush to write, but the graph's options are still
    // passed on.
    shading.write(graph->options, record ? &record->brush : nullptr);
}

void UvoGQuickEntryPage::updateDefaults()
{
    if (!graph)
        return;
    // The record shown for the line is the one saved.
    UvoOptionFunction4 *record = defaultStyleRecord(graph->options, selectedFunction);
    if (record)
        style.write(*record);
    // The default shading follows only lines that hold a function.
    const bool hasFunction = selectedRecord() != nullptr;
    shading.writeChoiceAndBrush(graph->options, record && hasFunction ? &record->brush : nullptr);
}

// Stores the page first, because the reload at the end would otherwise discard entries not yet in
// the graph. The preset then works on those current options, and updateWidgets() shows its result.
// The parameter is a plain function pointer, so the lambdas passed in cannot capture anything.
void UvoGQuickEntryPage::applyPreset(void (*preset)(UvoGraphWidget &))
{
    if (!graph)
        return;
    updateGraph();
    preset(*graph);
    updateWidgets();
}

void UvoGQuickEntryPage::axesFree()
{
    applyPreset([](UvoGraphWidget &g) { g.options.planeOptions.setAxesFree(); });
}

void UvoGQuickEntryPage::axesSquare()
{
    applyPreset([](UvoGraphWidget &g) { g.options.planeOptions.setAxesSquare(); });
}

void UvoGQuickEntryPage::axesTrig()
{
    applyPreset([](UvoGraphWidget &g) { g.options.planeOptions.setAxesTrig(); });
}

void UvoGQuickEntryPage::cursorPositionChanged()
{
    const int line = functionEntry->textCursor().blockNumber();
    // Moves within one line keep the same function, so there is nothing to reload.
    if (line == selectedFunction)
        return;
    selectedFunction = line;
    updateWidgetsFromSelected(line);
    updateWidgetsFromShading();
    equationwidget->repaint();
}

// Applies the text on each edit without loading it back, since setPlainText() would throw the
// cursor to the start while the user types. The list has to be brought up to date first: the calls
// after it look up the record that now belongs to the line.
void UvoGQuickEntryPage::functionsChanged()
{
    updateFunctionsFromText();
    // The cursor's line may now hold another function (the one below a
    // deleted line): the style controls show that one, so that nothing
    // writes the removed function's style into it.
    updateWidgetsFromSelected(selectedFunction);
    updateWidgetsFromShading();
    showUnreadableLines();
    equationwidget->repaint();
}

void UvoGQuickEntryPage::showUnreadableLines()
{
    if (graph)
        ::showUnreadableLines(functionProblems, *graph, functionEntry->toPlainText());
}

void UvoGQuickEntryPage::horizontalslider(int value)
{
    xRatio = sliderRatio(value);
    // The new minimum must exist before update() runs. That call stores xMinText and then works
    // the ratio out again from the stored texts; with the old minimum it would undo the slider's
    // move.
    updateMinimums();
    update();
    axeswidget->repaint();
}

void UvoGQuickEntryPage::verticalslider(int value)
{
    yRatio = sliderRatio(value);
    // As for the x axis, the minimum comes before update(), which recalculates yRatio from what it
    // has stored.
    updateMinimums();
    update();
    axeswidget->repaint();
}

// Adjusts the step texts and the minimum to the maximum being typed. All of them stay in the page
// until updateGraph() copies them to the plane, so a half-typed number does not reach the axis
// from here.
void UvoGQuickEntryPage::xMaxChanged(const QString &val)
{
    if (!graph)
        return;
    const UvoAxisOptions &axis = graph->options.planeOptions.x;
    QString major = xMajorText, minor = xMinorText;
    // The steps are worked out in copies because each is taken over only if it is automatic. With
    // AutoMajor on and AutoMinor off, xMajorText changes and xMinorText keeps the user's own
    // value.
    if (automaticSteps(val, xMinText, &major, &minor)) {
        if (axis.AutoMajor)
            xMajorText = major;
        if (axis.AutoMinor)
            xMinorText = minor;
    }
    updateMinimums();
    graph->SetAllChange(true);
}

void UvoGQuickEntryPage::yMaxChanged(const QString &val)
{
    if (!graph)
        return;
    const UvoAxisOptions &axis = graph->options.planeOptions.y;
    QString major = yMajorText, minor = yMinorText;
    // The same rule as for x: a step that is not automatic keeps its text, and both stay as they
    // are if no steps can be worked out.
    if (automaticSteps(val, yMinText, &major, &minor)) {
        if (axis.AutoMajor)
            yMajorText = major;
        if (axis.AutoMinor)
            yMinorText = minor;
    }
    updateMinimums();
    graph->SetAllChange(true);
}

bool UvoGQuickEntryPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !graph)
        return UvoPropertiesPage::eventFilter(watched, event);
    if (watched == axeswidget) {
        // The axes widget sits inside the group box, so its position has to be mapped to the
        // coordinates of this page.
        axesRect = QRect(axeswidget->mapTo(this, QPoint(0, 0)), axeswidget->size());
        QPainter painter(axeswidget);
        painter.setRenderHint(QPainter::Antialiasing);
        paintAxesPreview(&painter, axeswidget->rect());
    } else if (watched == equationwidget) {
        previewRect = equationwidget->geometry();
        // The function's index is passed here, not the line number, because empty lines have no
        // function; on such a line it is -1.
        paintSelectedEquation(equationwidget, graph, functionOfSelectedLine());
    }
    return false;
}

// Draws a small, bare picture of the axes as the page now describes them. It works on a copy of
// the plane's options, so that hiding ticks, scales and names does not reach the graph. The full
// copy at the start also clears what an earlier paint, perhaps for another graph, has left.
void UvoGQuickEntryPage::paintAxesPreview(QPainter *painter, const QRect &area)
{
    UvoOptionPlane5 &options = previewOptions();
    options.copyFrom(graph->options.planeOptions);
    for (UvoAxisOptions *axis : {&options.x, &options.y}) {
        axis->ShowTicks = false;
        axis->ShowScale = false;
        axis->NotateEnd.clear();
        axis->ArrowSize = 5;
        axis->StandardGap = 5;
    }
    options.ShowOriginStyle = 0;
    // The limits come from the page and not from the graph, so the preview can follow a maximum
    // that has been typed but not yet stored.
    options.x.Max = xMax->text();
    options.y.Max = yMax->text();
    options.x.Min = xMinText;
    options.y.Min = yMinText;
    QFont tiny = options.x.ScaleFont;
    // Qt accepts only point sizes above zero, so the lettering is made negligibly small instead of
    // zero.
    tiny.setPointSizeF(0.01);
    options.x.ScaleFont = tiny;
    options.y.ScaleFont = tiny;
    options.y.NotateEndFont = tiny;
    options.StandardGap = 1;
    options.grid.ShowGrid = false;
    options.ScaleRestriction = 0;
    UvoPlane5 &plane = previewPlane();
    if (area.isEmpty())
        return;
    // The layout has to come first: it gives the plane the area and options used for the
    // background and axes. The options are passed by address and outlive this call, being kept for
    // the whole run.
    plane.layoutPreview(area, &options, painter);
    plane.fillBackground(painter);
    plane.drawAxes(painter, false, true);
}
