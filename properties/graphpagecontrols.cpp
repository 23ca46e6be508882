/*
 * Supplies the controls that graph property pages share: line and point style, inequation shading,
 * function entry with its preview and messages, and the angle unit. The build functions create the
 * widgets and must run before the show and write functions, which use the stored pointers
 * unchecked. Showing copies a record into the widgets and writing copies it back; some signals are
 * blocked on the way in so that filling a page is not taken for an edit. The messages below the
 * preview come from compiling each line of the text separately.
 */
#include "properties/graphpagecontrols.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

#include "document/uvographwidget.h"
#include "function/functiontextcheck.h"
#include "function/uvooptionfunction4.h"
#include "properties/widgets/equationpreview.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvopropertiespage.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// A slider clamps what it is given, so a stored size of 40 shows as 30 and is written back as 30.
constexpr int MinPointSize = 1;
constexpr int MaxPointSize = 30;
// The lower limit keeps shading from being set fully transparent; 255 is opaque. A stored alpha of
// 0 shows as 10.
constexpr int MinOpacity = 10;
constexpr int MaxOpacity = 255;

// A wrapping message that asks its layout for the height its text needs
// at its width, never less than four lines: room for two messages that
// wrap, so that they move nothing. Left to the layout's height-for-width
// pass, a longer message would not make the window grow: the layout would
// take its room from the controls around it and squeeze them.
class UvoMessageLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // A wrapping QLabel would answer true here. With false, the layout goes by the size hints
    // below, which already contain the wrapped height.
    bool hasHeightForWidth() const override { return false; }
    QSize minimumSizeHint() const override { return {QLabel::minimumSizeHint().width(), neededHeight()}; }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // The needed height depends on the width alone, so a change of height need not ask for
        // another layout pass.
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }

private:
    int neededHeight() const
    {
        const int reserved = 4 * fontMetrics().lineSpacing();
        // Until the layout gives the label its width, the width says nothing.
        if (!testAttribute(Qt::WA_Resized))
            return reserved;
        // With a line spacing of 15 the reserve is 60: a message that needs 30 still gets 60, and
        // one that needs 75 gets 75.
        return qMax(reserved, heightForWidth(width()));
    }
};
} // namespace

void UvoFunctionStyleControls::build(QGroupBox *group)
{
    auto *grid = new QGridLayout(group);
    lineStyle = new UvoLineStyleCombo(group);
    lineStyle->setObjectName(QStringLiteral("LineStyle"));
    lineWidth = new UvoLineWidthCombo(group);
    lineWidth->setObjectName(QStringLiteral("LineWidth"));
    // Being editable, the box also takes widths that are not in its list.
    lineWidth->setEditable(true);
    pointStyle = new UvoPointStyleCombo(group);
    pointStyle->setObjectName(QStringLiteral("PointStyle"));
    pointSize = new QSlider(Qt::Horizontal, group);
    pointSize->setObjectName(QStringLiteral("PointSize"));
    pointSize->setRange(MinPointSize, MaxPointSize);
    color = new UvoColorButton(group);
    color->setObjectName(QStringLiteral("FunctionColor"));
    color->setMinimumWidth(35);
    grid->addWidget(new QLabel(QObject::tr("Line Style"), group), 0, 0);
    grid->addWidget(lineStyle, 0, 1);
    grid->addWidget(color, 0, 2);
    grid->addWidget(new QLabel(QObject::tr("Width"), group), 1, 0);
    grid->addWidget(lineWidth, 1, 1);
    grid->addWidget(new QLabel(QObject::tr("Point Style"), group), 2, 0);
    grid->addWidget(pointStyle, 2, 1);
    grid->addWidget(new QLabel(QObject::tr("Size"), group), 3, 0);
    grid->addWidget(pointSize, 3, 1);
}

// The blockers cover the two point controls; the pen's own widgets are left to penControls().
void UvoFunctionStyleControls::show(const UvoOptionFunction4 &record) const
{
    const QSignalBlocker b1(pointStyle), b2(pointSize);
    penControls().show(record.pen);
    showComboData(pointStyle, record.pointStyle);
    pointSize->setValue(record.pointSize);
}

void UvoFunctionStyleControls::write(UvoOptionFunction4 &record) const
{
    penControls().write(record.pen);
    record.pointStyle = comboData(pointStyle, record.pointStyle);
    record.pointSize = pointSize->value();
}

// The group is a child of the page but is in no layout yet; the caller places it.
QGroupBox *UvoShadingControls::build(QWidget *page)
{
    auto *group = new QGroupBox(QObject::tr("Inequation Shading"), page);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(group);
    halfPlanes = new QRadioButton(QObject::tr("Half Planes"), group);
    halfPlanes->setObjectName(QStringLiteral("HalfPlanes"));
    feasibleRegion = new QRadioButton(QObject::tr("ONLY Feasible Region"), group);
    feasibleRegion->setObjectName(QStringLiteral("FeasibleRegion"));
    solidShading = new QCheckBox(QObject::tr("Solid Shading if Possible"), group);
    solidShading->setObjectName(QStringLiteral("SolidShading"));
    style = new UvoShadeStyleCombo(group);
    style->setObjectName(QStringLiteral("ShadeStyle"));
    color = new UvoColorButton(group);
    color->setObjectName(QStringLiteral("ShadeColor"));
    opacity = new QSlider(Qt::Horizontal, group);
    opacity->setObjectName(QStringLiteral("ShadeOpacity"));
    opacity->setRange(MinOpacity, MaxOpacity);
    grid->addWidget(halfPlanes, 0, 0);
    grid->addWidget(feasibleRegion, 0, 1);
    grid->addWidget(solidShading, 1, 0, 1, 2);
    grid->addWidget(style, 2, 0);
    grid->addWidget(color, 2, 1);
    grid->addWidget(new QLabel(QObject::tr("Opacity"), group), 3, 0);
    grid->addWidget(opacity, 3, 1);
    return group;
}

// The shade style box and the opacity slider are not connected here, so a page that wants them to
// apply at once has to connect them itself.
void UvoShadingControls::connectTo(UvoPropertiesPage *page) const
{
    QObject::connect(color, &UvoColorButton::colorChange, page, &UvoPropertiesPage::update);
    // The casts give the list a single element type. As clicked is not emitted by setChecked(),
    // show() does not apply the page.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(halfPlanes),
                                    static_cast<QAbstractButton *>(feasibleRegion),
                                    static_cast<QAbstractButton *>(solidShading)})
        QObject::connect(button, &QAbstractButton::clicked, page, &UvoPropertiesPage::update);
}

void UvoShadingControls::showBrush(const QBrush &brush) const
{
    const QSignalBlocker b1(style), b2(color), b3(opacity);
    showComboData(style, int(brush.style()));
    color->setColor(brush.color());
    opacity->setValue(brush.color().alpha());
}

// Starts from a copy of the previous brush so that properties without a control here, such as its
// transform, survive. The alpha comes from the slider and replaces that of the colour button: a
// button colour with alpha 255 and a slider at 100 gives alpha 100.
QBrush UvoShadingControls::brush(const QBrush &previous) const
{
    QColor c = color->color();
    c.setAlpha(opacity->value());
    QBrush result(previous);
    result.setColor(c);
    result.setStyle(Qt::BrushStyle(comboData(style, int(previous.style()))));
    return result;
}

// The same style, colour and opacity widgets serve two brushes, and FROnly decides which one they
// show. For half planes without a function brush they keep what they showed before.
void UvoShadingControls::show(const UvoOptionGraph4 &options, const QBrush *functionBrush) const
{
    {
        const QSignalBlocker b1(halfPlanes), b2(feasibleRegion);
        halfPlanes->setChecked(!options.FROnly);
        feasibleRegion->setChecked(options.FROnly);
    }
    if (options.FROnly)
        showBrush(options.FRBrush);
    else if (functionBrush)
        showBrush(*functionBrush);
    const QSignalBlocker blocker(solidShading);
    solidShading->setChecked(options.FRSolid);
}

// The solid switch is written here and not in writeChoiceAndBrush, so a caller can store the
// choice and brush without touching FRSolid.
void UvoShadingControls::write(UvoOptionGraph4 &options, QBrush *functionBrush) const
{
    options.FRSolid = solidShading->isChecked();
    writeChoiceAndBrush(options, functionBrush);
}

void UvoShadingControls::writeChoiceAndBrush(UvoOptionGraph4 &options, QBrush *functionBrush) const
{
    // The choice is stored before the brush because it selects the target. Right after a switch to
    // the feasible region, the shown colours therefore go into FRBrush, not into the function's
    // brush.
    options.FROnly = !halfPlanes->isChecked();
    if (options.FROnly)
        options.FRBrush = brush(options.FRBrush);
    else if (functionBrush)
        *functionBrush = brush(*functionBrush);
}

// Finds the record to display for an index. A function that exists gives its own options; an index
// past the last one gives the default style it maps to, wrapping round at functionStyleCount, so
// that functionStyleCount + 1 gives style 1. The pointer leads into the graph and should not be
// kept across changes to its functions.
const UvoOptionFunction4 *shownFunctionRecord(const UvoGraphWidget &graph, int index)
{
    if (index < 0)
        return nullptr;
    if (index < graph.functions.size())
        return &graph.functions[index].options;
    return &graph.options.functionOptions[index % UvoOptionGraph4::functionStyleCount];
}

// Unlike shownFunctionRecord, an index past the last function gives null, so an edit meant for a
// function cannot end up in the default styles.
UvoOptionFunction4 *pageFunctionRecord(UvoGraphWidget &graph, int index)
{
    if (index < 0 || index >= graph.functions.size())
        return nullptr;
    return &graph.functions[index].options;
}

// Works on the default styles alone, with the same wrapping as shownFunctionRecord but without
// looking at the graph's functions.
UvoOptionFunction4 *defaultStyleRecord(UvoOptionGraph4 &options, int index)
{
    if (index < 0)
        return nullptr;
    return &options.functionOptions[index % UvoOptionGraph4::functionStyleCount];
}

QHBoxLayout *buildFunctionEntryRow(QWidget *page, QTextEdit *&entry, QWidget *&preview, QLabel *&problems)
{
    auto *row = new QHBoxLayout;
    entry = new QTextEdit(page);
    entry->setObjectName(QStringLiteral("functionEntry"));
    entry->setAcceptRichText(false);
    QFont entryFont = entry->font();
    entryFont.setPointSize(12);
    entry->setFont(entryFont);
    entry->setMinimumHeight(100);
    preview = new QWidget(page);
    preview->setObjectName(QStringLiteral("equationwidget"));
    preview->setMinimumHeight(100);
    preview->setMinimumWidth(200);
    // Mouse events pass through to the page beneath.
    preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The page gets the preview's events first, paint events included, so its eventFilter is the
    // place to draw the equation.
    preview->installEventFilter(page);
    problems = new UvoMessageLabel(page);
    problems->setObjectName(QStringLiteral("functionProblems"));
    problems->setWordWrap(true);
    // Function texts may contain "<", which automatic format detection could take for markup.
    problems->setTextFormat(Qt::PlainText);
    QPalette red = problems->palette();
    red.setColor(QPalette::WindowText, QColor(180, 0, 0));
    problems->setPalette(red);
    problems->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *previewColumn = new QVBoxLayout;
    // The preview takes the spare height, while the message label keeps to the height it asks for.
    previewColumn->addWidget(preview, 1);
    previewColumn->addWidget(problems);
    row->addWidget(entry, 1);
    row->addLayout(previewColumn, 1);
    return row;
}

namespace {
// The lines of a function text (empty lines counted) that cannot be read,
// and why. Each line is compiled on its own, as the graph will compile it;
// the compiled lines are kept, so typing compiles only the line being
// typed, and a kept line compiles again only when what its compile reads
// has changed (a line named as having no value anywhere: also the view).
QList<UvoFunctionTextCheck::UnreadableLine> unreadableLines(UvoGraphWidget &graph, const QStringList &lines)
{
    // The cache is static and so shared by every graph that is checked; the key is the lower-case
    // text alone. Whatever else a compile depends on must therefore be set again on each use, as
    // done below.
    static QHash<QString, std::shared_ptr<UvoFunction5>> probes;
    // Texts pile up while someone types, since each intermediate state is a new key. Clearing
    // happens before the loop, where no reference into the hash is held.
    if (probes.size() > 1000)
        probes.clear();
    // The page's function of each line, drawn as points or not, with its step.
    QList<const UvoFunction5 *> ofLine;
    for (const UvoFunction5 &f : graph.functions)
        if (!f.automaticBoundary)
            ofLine << &f;
    QList<UvoFunctionTextCheck::UnreadableLine> unreadable;
    for (int i = 0; i < lines.size(); ++i) {
        // Lower case makes "Y=X" and "y=x" share one probe.
        const QString text = lines[i].toLower();
        if (text.isEmpty())
            continue;
        std::shared_ptr<UvoFunction5> &probe = probes[text];
        if (!probe) {
            probe = std::make_shared<UvoFunction5>(&graph.plane);
            probe->options.equationText = text;
        }
        // A kept probe may come from another graph, so its plane and constants are replaced before
        // compile() can use them.
        probe->plane = &graph.plane;
        probe->options.constants = graph.constants;
        probe->compile();
        if (!probe->compileProblem().isEmpty()) {
            // The index counts empty lines and starts at 0: a problem on the third line is
            // reported as 2 even when the second is empty.
            unreadable.append({i, probe->compileProblem()});
            continue;
        }
        // A line that reads is still not drawn where it asks for more
        // points than a view draws.
        auto sameText = [&](const UvoFunction5 *f) { return f->options.equationText.toLower() == text; };
        // The function at the same position is preferred, because one text can occur twice with
        // different point steps. If its text differs, for instance because empty lines have
        // shifted the positions, the first function with the same text is used.
        const UvoFunction5 *page = i < ofLine.size() && sameText(ofLine[i]) ? ofLine[i] : nullptr;
        for (qsizetype j = 0; !page && j < ofLine.size(); ++j)
            page = sameText(ofLine[j]) ? ofLine[j] : nullptr;
        // Both settings are assigned even when no function matches, so the probe does not carry
        // over those of an earlier check.
        probe->options.plotAsPoints = page && page->options.plotAsPoints;
        probe->options.pointStepText = page ? page->options.pointStepText : QString();
        const QString notDrawn = probe->drawProblem();
        // The extra true tells a line that compiles but is not drawn from one that cannot be read.
        if (!notDrawn.isEmpty())
            unreadable.append({i, notDrawn, true});
    }
    return unreadable;
}
} // namespace

void showUnreadableLines(QLabel *problems, UvoGraphWidget &graph, const QString &text)
{
    // split() keeps empty parts, so the indices agree with the lines in the entry box.
    problems->setText(UvoFunctionTextCheck::linesMessage(unreadableLines(graph, text.split(QLatin1Char('\n')))));
}

QString unreadableFunctionsMessage(UvoGraphWidget &graph)
{
    QStringList lines;
    for (const UvoFunction5 &f : graph.functions) {
        // Automatic boundaries are left out here as in unreadableLines, which keeps the two lists
        // in step, position by position.
        if (!f.automaticBoundary)
            lines << f.options.equationText;
    }
    return UvoFunctionTextCheck::shortLinesMessage(unreadableLines(graph, lines));
}

QGroupBox *buildAngleGroup(QWidget *page, QRadioButton *&degrees, QRadioButton *&radians)
{
    auto *angles = new QGroupBox(QObject::tr("Angle Measurement"), page);
    angles->setObjectName(QStringLiteral("groupBox_2"));
    auto *angleBox = new QHBoxLayout(angles);
    degrees = new QRadioButton(QObject::tr("Degrees"), angles);
    degrees->setObjectName(QStringLiteral("Degrees"));
    radians = new QRadioButton(QObject::tr("Radians"), angles);
    radians->setObjectName(QStringLiteral("Radians"));
    angleBox->addWidget(degrees);
    angleBox->addWidget(radians);
    return angles;
}

// 0 checks degrees and 1 radians; any other value leaves both unchecked, which chosenAngleSystem
// later reads as "no choice made".
void showAngleSystem(QRadioButton *degrees, QRadioButton *radians, int system)
{
    if (system == 0 || system == 1) {
        (system == 0 ? degrees : radians)->setChecked(true);
        return;
    }
    // Auto-exclusive buttons refuse to uncheck the checked one.
    for (QRadioButton *button : {degrees, radians}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        // Exclusivity has to be restored, or a later click could leave both buttons checked.
        button->setAutoExclusive(true);
    }
}

// With neither button checked the stored value is returned, so a value such as -1 passes through
// showAngleSystem and back unchanged.
int chosenAngleSystem(const QRadioButton *degrees, const QRadioButton *radians, int stored)
{
    if (degrees->isChecked())
        return 0;
    if (radians->isChecked())
        return 1;
    return stored;
}

// Meant to be called while the preview handles a paint event, since Qt allows painting on a widget
// only then. A null graph, or an index without a function of its own, draws nothing.
void paintSelectedEquation(QWidget *preview, UvoGraphWidget *graph, int index)
{
    const UvoOptionFunction4 *record = graph ? pageFunctionRecord(*graph, index) : nullptr;
    if (!record)
        return;
    QPainter painter(preview);
    painter.setRenderHint(QPainter::Antialiasing);
    paintEquationPreview(&painter, preview->rect(), record->equationText);
}
