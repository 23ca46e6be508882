/*
 * Builds and runs the dialog in which one annotation's text, font, lines, background and equation
 * settings are edited. The constructor creates the controls, loads them from the annotation and
 * only then connects their signals. After that the format controls write into the text editor, and
 * the editor's cursor sets the controls again through updateToolbar(); the flag updatingToolbar
 * breaks that circle. Text, pens and background reach the annotation in updateOptions(), while
 * needUpdate carries the editor's present content out as it changes. The equation menus insert
 * words, templates or wizard results as plain text at the cursor.
 */
#include "annotations/uvoannotation3properties.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "annotations/annotationbounds.h"
#include "annotations/annotationeditor.h"
#include "annotations/equationtoolbar.h"
#include "annotations/equationwizards.h"
#include "document/base/uvobeep.h"
#include "foundation/fontresolver.h"
#include "foundation/numbertext.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {

// loadDefaultFont() reads this group and setAsDefault() writes it, so both must keep to the same
// name and keys.
const char *const DefaultFontGroup = "Default Annotation Font";
const char *const OptionsGroup = "Annotation";

QIcon buttonIcon(const char *path)
{
    // The plain style stands unless buttonGlyph() sets another one through the pointer.
    int style = UvoPicturePlain;
    const QString p = QLatin1String(path);
    const QString glyph = buttonGlyph(p, &style);
    return annotationPicture(p, glyph, style);
}

QPushButton *formatButton(QWidget *parent, const char *name, const char *icon, bool checkable)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(buttonIcon(icon));
    button->setCheckable(checkable);
    return button;
}

// The object name is more than a label here: setupToolbar() finds the button by it to attach its
// menu.
QToolButton *helperButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    return button;
}

QGroupBox *group(QWidget *parent, const char *name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QFrame *horizontalLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A pen from the three controls of a line group; a style the list does
// not hold keeps the previous pen's style.
UvoPen penFromControls(const UvoLineWidthCombo *width, const UvoLineStyleCombo *style,
                       const UvoColorButton *colour, const UvoPen &previous)
{
    UvoPen pen;
    // The width goes over as text, the counterpart of widthText() in showPen().
    pen.setWidthText(width->currentText());
    pen.setStyle(Qt::PenStyle(comboData(style, int(previous.style()))));
    pen.setColor(colour->color());
    return pen;
}

// The reverse of penFromControls(): what is shown here is read back there when the options are
// stored.
void showPen(const UvoPen &pen, UvoLineWidthCombo *width, UvoLineStyleCombo *style, UvoColorButton *colour)
{
    colour->setColor(pen.color());
    width->setEditText(pen.widthText());
    showComboData(style, int(pen.style()));
}

} // namespace

// The annotation may be null; the dialog then shows the default font and stores nothing into an
// annotation. It is edited in place and must outlive the dialog.
UvoAnnotation3Properties::UvoAnnotation3Properties(UvoAnnotation *annotation, QWidget *parent)
    : QDialog(parent)
    , annotation(annotation)
{
    setObjectName(QStringLiteral("UvoAnnotation3Properties"));
    setupUi();
    // The range has to be set before updateWidgets(): a new slider ends at 99 and would cut an
    // opaque alpha of 255 down to that. An alpha below 10 shows as 10.
    ui.ShadeOpacity->setRange(10, 255);
    ui.penWidth_2->insertZeroWidth();

    // Loading comes before the connections, so filling the controls calls none of the format slots
    // and announces no update.
    updateWidgets();

    // Type 8 is an annotation attached to no object: it has no anchor line to style, and
    // updateOptions() leaves its pen and type alone.
    const bool detached = annotation && annotation->options.anchorType == 8;
    ui.anchorStyle->setEnabled(!detached);
    ui.penStyle->setEnabled(!detached);
    ui.penWidth->setEnabled(!detached);
    ui.penColor->setEnabled(!detached);

    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &UvoAnnotation3Properties::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &UvoAnnotation3Properties::setAsDefault);

    // The button passes its checked state to the overload with a bool; the shortcut further down
    // uses the one without.
    connect(ui.Bold, &QPushButton::clicked, this, qOverload<bool>(&UvoAnnotation3Properties::slotFontBold));
    connect(ui.Italic, &QPushButton::clicked, this,
            qOverload<bool>(&UvoAnnotation3Properties::slotFontItalic));
    connect(ui.autoequate, &QCheckBox::clicked, this, &UvoAnnotation3Properties::autoequate);
    connect(ui.Equation, &QPushButton::clicked, this, &UvoAnnotation3Properties::slotFontUnderline);
    connect(ui.StrikeOut, &QPushButton::clicked, this, &UvoAnnotation3Properties::slotFontStrikeOut);
    connect(ui.justifyLeft, &QPushButton::clicked, this, &UvoAnnotation3Properties::slotjustifyLeft);
    connect(ui.justifyCentre, &QPushButton::clicked, this, &UvoAnnotation3Properties::slotjustifyCenter);
    connect(ui.justifyRight, &QPushButton::clicked, this, &UvoAnnotation3Properties::slotjustifyRight);
    connect(ui.Increase, &QPushButton::clicked, this, &UvoAnnotation3Properties::increaseFont);
    connect(ui.Decrease, &QPushButton::clicked, this, &UvoAnnotation3Properties::decreaseFont);
    connect(ui.FontName, &QFontComboBox::currentFontChanged, this, &UvoAnnotation3Properties::fontFamily);
    connect(ui.FontColor, &UvoColorButton::colorChange, this, &UvoAnnotation3Properties::fontColor);
    // Both signals end in the same slot, which reads the box's text and not the signal's argument,
    // so a chosen and a typed size take one path.
    connect(ui.FontSize, &QComboBox::currentIndexChanged, this, &UvoAnnotation3Properties::fontSize);
    connect(ui.FontSize, &QComboBox::editTextChanged, this, &UvoAnnotation3Properties::fontSize);
    // The controls follow the format where the cursor stands, with or
    // without a selection.
    connect(ui.textEdit, &QTextEdit::selectionChanged, this, &UvoAnnotation3Properties::updateToolbar);
    connect(ui.textEdit, &QTextEdit::cursorPositionChanged, this, &UvoAnnotation3Properties::updateToolbar);
    connect(ui.textEdit, &QTextEdit::textChanged, this, &UvoAnnotation3Properties::textChanged);
    // Slots run in the order they were connected, so autoequate() has already handled the click.
    // This second call matters for an editor left empty for an equation: with Auto now on,
    // textChanged() fills it with the default text.
    connect(ui.autoequate, &QCheckBox::clicked, this, &UvoAnnotation3Properties::textChanged);

    // The window context lets the shortcut work while another control of the dialog has the focus.
    boldShortcut = new QShortcut(QKeySequence::Bold, ui.textEdit, nullptr, nullptr, Qt::WindowShortcut);
    connect(boldShortcut, &QShortcut::activated, this, qOverload<>(&UvoAnnotation3Properties::slotFontBold));
    italicShortcut = new QShortcut(QKeySequence::Italic, ui.textEdit, nullptr, nullptr, Qt::WindowShortcut);
    connect(italicShortcut, &QShortcut::activated, this,
            qOverload<>(&UvoAnnotation3Properties::slotFontItalic));
    setupToolbar();

    // The separator follows the user's locale; _m() puts it between list items.
    listSeparator = listSeparatorFor(QLocale());

    // updateWidgets() has loaded a text that is not empty.
    if (!annotation || annotation->text.isEmpty())
        setDefaultText();
    if (annotation)
        ui.autoequate->setChecked(annotation->equationMode == UvoEquationAutomatic);
    // setChecked() does not emit clicked, so autoequate() has not run and the Equation button must
    // be matched to the check box here.
    ui.Equation->setEnabled(!ui.autoequate->isChecked());
}

UvoAnnotation3Properties::~UvoAnnotation3Properties() = default;

// Creates the controls and their layout without loading values or connecting signals. Widgets
// belong to their Qt parents, so nothing is deleted by hand. The object names of the tool buttons
// are lookup keys for setupToolbar().
void UvoAnnotation3Properties::setupUi()
{
    resize(640, 560);
    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    main->addLayout(left, 1);
    main->addLayout(right);

    // Text.
    auto *textGroup = group(this, "groupBox_7", QString());
    auto *textLayout = new QVBoxLayout(textGroup);
    // Document HTML may name files or network places: the editor's
    // document loads nothing but compiled-in resources, and pasted HTML too
    // deep or too long to load in time goes in as plain text.
    ui.textEdit = new UvoAnnotationTextEdit(textGroup);
    ui.textEdit->setObjectName(QStringLiteral("textEdit"));
    ui.textEdit->setFrameShape(QFrame::NoFrame);
    ui.textEdit->setFrameShadow(QFrame::Plain);
    // Without a bar, longer text still scrolls as the cursor moves through it.
    ui.textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textLayout->addWidget(ui.textEdit);
    left->addWidget(textGroup, 1);

    // Font.
    auto *fontGroup = group(this, "groupBox_8", tr("Font"));
    auto *fontLayout = new QVBoxLayout(fontGroup);
    auto *row1 = new QHBoxLayout;
    ui.FontName = new QFontComboBox(fontGroup);
    ui.FontName->setObjectName(QStringLiteral("FontName"));
    ui.FontSize = new UvoFontSizeCombo(fontGroup);
    ui.FontSize->setObjectName(QStringLiteral("FontSize"));
    ui.FontSize->setEditable(true);
    // Sizes are typed as numbers: completing a typed "7" to "72" would apply
    // a size nobody typed.
    ui.FontSize->setCompleter(nullptr);
    // Enter in the size box ends the typing (eventFilter) instead of pressing OK.
    ui.FontSize->installEventFilter(this);
    row1->addWidget(ui.FontName, 1);
    row1->addWidget(ui.FontSize);
    fontLayout->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    ui.Bold = formatButton(fontGroup, "Bold", ":/UvoFontCombo/fontBold.png", true);
    ui.Bold->setToolTip(tr("Bold font"));
    ui.Italic = formatButton(fontGroup, "Italic", ":/UvoFontCombo/fontItalic.png", true);
    ui.Italic->setToolTip(tr("Italic font"));
    ui.StrikeOut = formatButton(fontGroup, "StrikeOut", ":/UvoFontCombo/fontStrikeOut.png", true);
    ui.Increase = formatButton(fontGroup, "Increase", ":/UvoFontCombo/fontIncrease.png", false);
    ui.Decrease = formatButton(fontGroup, "Decrease", ":/UvoFontCombo/fontDecrease.png", false);
    ui.justifyLeft = formatButton(fontGroup, "justifyLeft", ":/UvoFontCombo/justifyLeft.png", false);
    ui.justifyCentre = formatButton(fontGroup, "justifyCentre", ":/UvoFontCombo/justifyCentre.png", false);
    ui.justifyRight = formatButton(fontGroup, "justifyRight", ":/UvoFontCombo/justifyRight.png", false);
    ui.FontColor = new UvoColorButton(fontGroup);
    ui.FontColor->setObjectName(QStringLiteral("FontColor"));
    ui.FontColor->setToolTip(tr("Font color"));
    ui.autoequate = new QCheckBox(tr("Auto"), fontGroup);
    ui.autoequate->setObjectName(QStringLiteral("autoequate"));
    // Right to left puts the word to the left of its check box, next to the Equation button that
    // the box switches off.
    ui.autoequate->setLayoutDirection(Qt::RightToLeft);
    ui.Equation = formatButton(fontGroup, "Equation", ":/UvoFontCombo/fontEquation.png", true);
    const QList<QWidget *> rowWidgets = {ui.Bold,          ui.Italic,       ui.StrikeOut, ui.Increase,
                                         ui.Decrease,      ui.justifyLeft,  ui.justifyCentre,
                                         ui.justifyRight,  ui.FontColor,    ui.autoequate, ui.Equation};
    for (QWidget *w : rowWidgets) {
        // The layout then uses the real widget rectangles, leaving out margins a platform style
        // may add, so that unlike controls line up.
        w->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        row2->addWidget(w);
    }
    // These buttons take no keyboard focus, so a click on them does not pull the typing out of the
    // text.
    const QList<QWidget *> noFocus = {ui.Bold, ui.Italic, ui.StrikeOut, ui.Increase, ui.Decrease, ui.Equation};
    for (QWidget *w : noFocus)
        w->setFocusPolicy(Qt::NoFocus);
    fontLayout->addLayout(row2);
    left->addWidget(fontGroup);
    left->addWidget(horizontalLine(this, "line"));

    // Lines, anchor and background.
    auto *grid = new QGridLayout;
    // Builds one line group and hands its three controls back through the pointer references,
    // which are members of ui. The suffix keeps the object names of the two groups apart:
    // "penStyle" for the anchor line, "penStyle_2" for the rectangle.
    auto lineGroup = [this](const char *name, const QString &title, UvoLineStyleCombo *&style,
                            UvoLineWidthCombo *&width, UvoColorButton *&colour, const char *suffix) {
        QGroupBox *box = group(this, name, title);
        auto *layout = new QHBoxLayout(box);
        style = new UvoLineStyleCombo(box);
        style->setObjectName(QStringLiteral("penStyle") + QLatin1String(suffix));
        // Room for the whole line picture beside the drop-down arrow.
        style->setMinimumWidth(style->iconSize().width() + 32);
        width = new UvoLineWidthCombo(box);
        width->setObjectName(QStringLiteral("penWidth") + QLatin1String(suffix));
        width->setEditable(true);
        colour = new UvoColorButton(box);
        colour->setObjectName(QStringLiteral("penColor") + QLatin1String(suffix));
        layout->addWidget(style);
        layout->addWidget(width);
        layout->addWidget(colour);
        return box;
    };
    grid->addWidget(lineGroup("groupBox_9", tr("Anchor Line"), ui.penStyle, ui.penWidth, ui.penColor, ""), 0, 0);
    auto *anchorGroup = group(this, "groupBox_10", tr("Anchor Style"));
    auto *anchorLayout = new QHBoxLayout(anchorGroup);
    ui.anchorStyle = new UvoAnchorStyleCombo(anchorGroup);
    ui.anchorStyle->setObjectName(QStringLiteral("anchorStyle"));
    anchorLayout->addWidget(ui.anchorStyle);
    grid->addWidget(anchorGroup, 0, 1);
    grid->addWidget(lineGroup("groupBox_11", tr("Rectangle Line"), ui.penStyle_2, ui.penWidth_2, ui.penColor_2,
                              "_2"),
                    1, 0);
    auto *shadeGroup = group(this, "groupBox_12", tr("Background"));
    auto *shadeLayout = new QHBoxLayout(shadeGroup);
    ui.ShadeColor = new UvoColorButton(shadeGroup);
    ui.ShadeColor->setObjectName(QStringLiteral("ShadeColor"));
    auto *opacityLabel = new QLabel(tr("Opacity"), shadeGroup);
    opacityLabel->setObjectName(QStringLiteral("label_10"));
    opacityLabel->setAlignment(Qt::AlignCenter);
    ui.ShadeOpacity = new QSlider(Qt::Horizontal, shadeGroup);
    ui.ShadeOpacity->setObjectName(QStringLiteral("ShadeOpacity"));
    shadeLayout->addWidget(ui.ShadeColor);
    shadeLayout->addWidget(opacityLabel);
    shadeLayout->addWidget(ui.ShadeOpacity, 1);
    grid->addWidget(shadeGroup, 1, 1);
    left->addLayout(grid);
    left->addWidget(horizontalLine(this, "line_2"));

    // Equation helpers.
    auto *helpers = group(this, "groupBox", tr("Equation Helpers"));
    auto *helperLayout = new QHBoxLayout(helpers);
    // Degrees and options are plain push buttons without a menu; setupToolbar() wires them by
    // hand, as its search for tool buttons passes them by.
    ui.degrees = new QPushButton(helpers);
    ui.degrees->setObjectName(QStringLiteral("degrees"));
    ui.symbols = helperButton(helpers, "symbols");
    ui.greekLetters = helperButton(helpers, "greekLetters");
    ui.UCGreekLetters = helperButton(helpers, "UCGreekLetters");
    ui.equationTools = helperButton(helpers, "equationTools");
    ui.wizards = helperButton(helpers, "wizards");
    ui.equationNumbers = helperButton(helpers, "equationNumbers");
    ui.grids = helperButton(helpers, "grids");
    ui.options = new QPushButton(helpers);
    ui.options->setObjectName(QStringLiteral("options"));
    const QList<QAbstractButton *> helperButtons = {ui.degrees,       ui.symbols,         ui.greekLetters,
                                                    ui.UCGreekLetters, ui.equationTools,   ui.wizards,
                                                    ui.equationNumbers, ui.grids,          ui.options};
    for (QAbstractButton *b : helperButtons) {
        b->setIconSize(QSize(24, 24));
        helperLayout->addWidget(b);
    }
    helperLayout->addStretch();
    left->addWidget(helpers);

    // Bottom row.
    auto *bottom = new QHBoxLayout;
    ui.moveWithPoint = new QCheckBox(tr("Move With Point"), this);
    ui.moveWithPoint->setObjectName(QStringLiteral("moveWithPoint"));
    auto *placesLabel = new QLabel(tr("Decimal Places"), this);
    placesLabel->setObjectName(QStringLiteral("label"));
    ui.decimalPoints = new QComboBox(this);
    ui.decimalPoints->setObjectName(QStringLiteral("decimalPoints"));
    // The entries run from 0 to 10 in order, so an entry's index is the number of places itself.
    // Loading and storing rely on that and use the index directly.
    for (int i = 0; i <= 10; ++i)
        ui.decimalPoints->addItem(QString::number(i));
    bottom->addWidget(ui.moveWithPoint);
    bottom->addStretch();
    bottom->addWidget(placesLabel);
    bottom->addWidget(ui.decimalPoints);
    left->addLayout(bottom);

    // Right column.
    ui.setAsDefault = new QPushButton(tr("Set As Default"), this);
    ui.setAsDefault->setObjectName(QStringLiteral("setAsDefault"));
    ui.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    ui.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    right->addStretch();
    right->addWidget(ui.setAsDefault);
    right->addStretch();
    right->addWidget(ui.buttonBox);

    setWindowTitle(tr("Annotation Properties"));
}

// ---- loading and storing ----

void UvoAnnotation3Properties::loadDefaultFont(const QString &group)
{
    // Fills the two members that the font controls, setDefaultText() and setAsDefault() work from.
    readAnnotationFontSettings(group, defaultTextFont, defaultTextColor);
}

// Loads the controls from the annotation and the saved default font. The constructor calls it
// before the signals are connected; update() calls it afterwards, which is why the font part runs
// under updatingToolbar.
void UvoAnnotation3Properties::updateWidgets()
{
    loadDefaultFont(QLatin1String(DefaultFontGroup));
    // The text first: loading it moves the cursor, which the font controls
    // follow; they then show the default font.
    if (annotation) {
        // A text past the bounds it is drawn with is shown flat, whole.
        ui.textEdit->setHtml(UvoAnnotationBounds::editableHtml(annotation->text));
        // QTextEdit rewrites the HTML it is given, so the unchanged text is remembered as the
        // editor returns it. Comparing with annotation->text instead would make an untouched text
        // look edited.
        m_shownHtml = ui.textEdit->toHtml();
    }
    // The former value is put back at the end, so a caller that had already set the flag keeps it
    // set.
    const bool guard = updatingToolbar;
    updatingToolbar = true;
    showFamily(defaultTextFont);
    ui.FontSize->setEditText(formatNumber(defaultTextFont.pointSize(), -1));
    // The button knows two states only: every weight above normal, such as 600 for demi-bold,
    // shows as bold.
    ui.Bold->setChecked(defaultTextFont.weight() > QFont::Normal);
    ui.Italic->setChecked(defaultTextFont.style() != QFont::StyleNormal);
    ui.FontColor->setColor(defaultTextColor);
    updatingToolbar = guard;
    if (!annotation)
        return;

    const UvoOptionsAnnotation &options = annotation->options;
    showPen(options.anchorPen, ui.penWidth, ui.penStyle, ui.penColor);
    // Stored places are not trusted to fit the list: 12 shows as 10 and -1 as 0. An index outside
    // the list would leave the box with no choice.
    ui.decimalPoints->setCurrentIndex(clampInt(options.decimalPlaces, 0, 10));
    showPen(options.rectPen, ui.penWidth_2, ui.penStyle_2, ui.penColor_2);
    ui.ShadeColor->setColor(options.brush.color());
    ui.ShadeOpacity->setValue(options.brush.color().alpha());
    ui.autoequate->setChecked(annotation->equationMode == UvoEquationAutomatic);
    ui.moveWithPoint->setChecked(options.moveWithPoint);
    showComboData(ui.anchorStyle, options.anchorType);
}

// Writes the controls into the annotation, the counterpart of updateWidgets(). Does nothing
// without an annotation.
void UvoAnnotation3Properties::updateOptions()
{
    if (!annotation)
        return;
    // This goes through the annotation's own method and not straight into the options, because the
    // switch also turns position into an offset from the point, or back, so that the box stays in
    // place.
    annotation->setMoveWithPoint(ui.moveWithPoint->isChecked());
    // A text left as it was shown stays the annotation's own, character
    // for character, even when it was shown flat.
    const QString html = ui.textEdit->toHtml();
    // m_shownHtml is the editor's own output taken right after loading, so the two differ only
    // when the content or its format was changed.
    if (html != m_shownHtml)
        annotation->text = html;
    UvoOptionsAnnotation &options = annotation->options;
    // An index of -1 means no choice; the stored number of places then stays.
    if (ui.decimalPoints->currentIndex() >= 0)
        options.decimalPlaces = ui.decimalPoints->currentIndex();
    // For type 8 the anchor controls are disabled and say nothing about the annotation. Reading
    // them could replace type 8 and make a free annotation count as anchored.
    if (options.anchorType != 8) {
        options.anchorPen = penFromControls(ui.penWidth, ui.penStyle, ui.penColor, options.anchorPen);
        options.anchorType = comboData(ui.anchorStyle, options.anchorType);
    }
    options.rectPen = penFromControls(ui.penWidth_2, ui.penStyle_2, ui.penColor_2, options.rectPen);
    // The slider alone decides the opacity: an alpha that came with the button's colour is
    // overwritten.
    QColor shade = ui.ShadeColor->color();
    shade.setAlpha(ui.ShadeOpacity->value());
    options.brush = QBrush(shade, Qt::SolidPattern);
    // Two modes are stored here. UvoEquationOnly is used by currentMode() for the update signal,
    // and a pressed Equation button survives in the text itself as underlining.
    annotation->equationMode = ui.autoequate->isChecked() ? UvoEquationAutomatic : UvoEquationText;
}

// Stores before closing. Cancel goes to QDialog::reject() and does not pass through
// updateOptions().
void UvoAnnotation3Properties::accept()
{
    updateOptions();
    QDialog::accept();
}

// Hides QWidget::update(), which is not virtual: a call through this class stores and reloads the
// controls, a call through a QWidget pointer only repaints. Storing comes first, or the reload
// would throw away what was entered.
void UvoAnnotation3Properties::update()
{
    updateOptions();
    updateWidgets();
    QWidget::update();
}

// Saves the present settings as defaults for later annotations. The controls are stored into the
// annotation first, because writeSettings() writes the annotation's options and not the controls.
void UvoAnnotation3Properties::setAsDefault()
{
    updateOptions();
    if (annotation)
        annotation->options.writeSettings(QLatin1String(OptionsGroup));

    // The whole font the controls show: family, size, bold and italic.
    defaultTextFont.setFamily(shownFamily());
    // The same limits as in fontSize(): a text that does not read, a size of 0 or one such as 2000
    // leaves the earlier default size in place.
    double points = 0.0;
    if (lengthTextPoints(ui.FontSize->currentText(), &points) && points > 0.0 && points <= 1638.0)
        defaultTextFont.setPointSizeF(points);
    // Bold is saved as one of two weights, so a default of another weight becomes plain bold or
    // normal here.
    defaultTextFont.setWeight(ui.Bold->isChecked() ? QFont::Bold : QFont::Normal);
    defaultTextFont.setStyle(ui.Italic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal);
    defaultTextColor = ui.FontColor->color();

    QSettings settings;
    settings.beginGroup(QLatin1String(DefaultFontGroup));
    settings.setValue(QStringLiteral("Font"), defaultTextFont);
    settings.setValue(QStringLiteral("FontColor"), defaultTextColor);
    settings.endGroup();
    // Writes the values out now instead of at some later moment.
    settings.sync();

    defaultsSaved = true;
    uvoBeep();
}

// The wizard works on a copy, so cancelling leaves the annotation's equation options as they were.
// Accepted options go into the annotation at once and do not wait for updateOptions().
void UvoAnnotation3Properties::editOptions()
{
    if (annotation) {
        UvoEOptions copy(annotation->options.equationOptions);
        if (runner()->runEquationOptions(&copy))
            annotation->options.equationOptions = copy;
    }
    emitNeedUpdate();
}

// The pointer is kept without taking ownership, so the runner must outlive its use here. Null
// brings back the standard runner.
void UvoAnnotation3Properties::setWizardRunner(UvoEquationWizardRunner *runner)
{
    m_runner = runner;
}

UvoEquationWizardRunner *UvoAnnotation3Properties::runner() const
{
    return m_runner ? m_runner : UvoEquationWizardRunner::standard();
}

void UvoAnnotation3Properties::showFamily(const QFont &font)
{
    // The combo lists installed families: it shows the stand-in of a
    // family that is not installed.
    ui.FontName->setCurrentFont(UvoFontResolver::installedFont(font));
    // Both names are kept: the one the font asked for and the one the combo really shows.
    // shownFamily() needs the pair.
    m_fontFamily = font.family();
    m_shownFamily = ui.FontName->currentFont().family();
}

QString UvoAnnotation3Properties::shownFamily() const
{
    const QString family = ui.FontName->currentFont().family();
    return family == m_shownFamily ? m_fontFamily : family;
}

// ---- text formatting ----

UvoEquationMode UvoAnnotation3Properties::currentMode() const
{
    // Auto is asked first because the Equation button, though disabled by it, can still be down.
    if (ui.autoequate->isChecked())
        return UvoEquationAutomatic;
    return ui.Equation->isChecked() ? UvoEquationOnly : UvoEquationText;
}

// Sends what the editor holds at this moment, not annotation->text, which stays as it was until
// updateOptions().
void UvoAnnotation3Properties::emitNeedUpdate()
{
    emit needUpdate(ui.textEdit->toHtml(), ui.textEdit->toPlainText(), currentMode(), true);
}

// The common end of a format change. The focus goes back to the editor, so that typing goes on in
// the new format.
void UvoAnnotation3Properties::formatApplied()
{
    ui.textEdit->viewport()->update();
    ui.textEdit->setFocus(Qt::OtherFocusReason);
    emitNeedUpdate();
}

void UvoAnnotation3Properties::slotFontBold(bool on)
{
    if (updatingToolbar)
        return;
    // With a selection this changes the selected text; without one it sets the format for what is
    // typed next. The other character format slots work the same way.
    ui.textEdit->setFontWeight(on ? QFont::Bold : QFont::Normal);
    formatApplied();
}

// Takes no state from the shortcut, so it sets bold rather than toggling it.
void UvoAnnotation3Properties::slotFontBold()
{
    slotFontBold(true);
}

void UvoAnnotation3Properties::slotFontItalic(bool on)
{
    if (updatingToolbar)
        return;
    ui.textEdit->setFontItalic(on);
    formatApplied();
}

void UvoAnnotation3Properties::slotFontItalic()
{
    slotFontItalic(true);
}

// Underlining is how the text marks an equation: in the mode UvoEquationText, underlined text and
// nothing else is typeset as one.
void UvoAnnotation3Properties::slotFontUnderline(bool on)
{
    if (updatingToolbar)
        return;
    ui.textEdit->setFontUnderline(on);
    formatApplied();
}

void UvoAnnotation3Properties::slotFontStrikeOut(bool on)
{
    if (updatingToolbar)
        return;
    // QTextEdit has no setter for strike-out. Merging a format that holds this one property leaves
    // family, size and colour untouched.
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    ui.textEdit->mergeCurrentCharFormat(format);
    formatApplied();
}

void UvoAnnotation3Properties::slotjustifyLeft()
{
    if (updatingToolbar)
        return;
    // Alignment belongs to paragraphs: each paragraph the selection touches is aligned as a whole,
    // even if only one word is selected.
    ui.textEdit->setAlignment(Qt::AlignLeft);
    formatApplied();
}

void UvoAnnotation3Properties::slotjustifyCenter()
{
    if (updatingToolbar)
        return;
    ui.textEdit->setAlignment(Qt::AlignHCenter);
    formatApplied();
}

void UvoAnnotation3Properties::slotjustifyRight()
{
    if (updatingToolbar)
        return;
    ui.textEdit->setAlignment(Qt::AlignRight);
    formatApplied();
}

// The guard is essential here, since showFamily() changes the combo whenever the cursor moves.
// Without it, merely walking through the text would rewrite its families. The combo's own family
// is used, as the user has just picked it.
void UvoAnnotation3Properties::fontFamily()
{
    if (updatingToolbar)
        return;
    ui.textEdit->setFontFamily(ui.FontName->currentFont().family());
    formatApplied();
}

void UvoAnnotation3Properties::fontColor()
{
    if (updatingToolbar)
        return;
    ui.textEdit->setTextColor(ui.FontColor->color());
    formatApplied();
}

// Runs at every change of the box. Typing "10" applies 1 point after the first key and 10 after
// the second, both to the same selection.
void UvoAnnotation3Properties::fontSize()
{
    if (updatingToolbar)
        return;
    // A size that does not read, or is not a usable size, changes nothing.
    double points = 0.0;
    if (lengthTextPoints(ui.FontSize->currentText(), &points) && points > 0.0 && points <= 1638.0)
        ui.textEdit->setFontPointSize(points);
    // A size being typed into the box reaches the selection as it is typed,
    // but the box keeps the keyboard focus: the next digit of "10" goes into
    // the box, not over the selected text. Enter goes back to the text.
    if (ui.FontSize->lineEdit()->isModified()) {
        ui.textEdit->viewport()->update();
        emitNeedUpdate();
        return;
    }
    // Reached for a size from the list and for one set by increaseFont() or decreaseFont(): text
    // set by code leaves the line edit unmodified, so the focus may return to the editor.
    formatApplied();
}

// An editable combo receives the keys for its line edit itself, so a filter on the combo is
// enough. Returning true swallows Enter before the dialog's default button can act on it; other
// events pass on.
bool UvoAnnotation3Properties::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.FontSize && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The typed size is already on the selection: Enter ends the
            // typing and goes back to the text; the dialog stays open.
            ui.FontSize->lineEdit()->setModified(false);
            ui.textEdit->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Starts from the size in the box, so a selection of mixed sizes ends up in one size. Changing the
// box's text calls fontSize(), which does the formatting; a box text that does not read changes
// nothing.
void UvoAnnotation3Properties::increaseFont()
{
    double points = 0.0;
    if (!lengthTextPoints(ui.FontSize->currentText(), &points))
        return;
    ui.FontSize->setEditText(formatNumber(increasedFontSize(points), -1));
    emitNeedUpdate();
}

void UvoAnnotation3Properties::decreaseFont()
{
    double points = 0.0;
    if (!lengthTextPoints(ui.FontSize->currentText(), &points))
        return;
    // The new size again reaches the text through fontSize(), which ignores a result that is not
    // above 0.
    ui.FontSize->setEditText(formatNumber(decreasedFontSize(points), -1));
    emitNeedUpdate();
}

void UvoAnnotation3Properties::autoequate(bool on)
{
    // The button is disabled but keeps its checked state, so turning Auto off brings the former
    // choice back.
    ui.Equation->setEnabled(!on);
    emit fontAutoequate(on);
    emitNeedUpdate();
}

void UvoAnnotation3Properties::textChanged()
{
    // An emptied editor would lose its format. With Auto off and Equation down it stays empty and
    // goes on underlined, ready for the next equation; otherwise it gets the default text.
    if (ui.textEdit->toPlainText().isEmpty()) {
        if (!ui.autoequate->isChecked() && ui.Equation->isChecked()) {
            ui.textEdit->selectAll();
            ui.textEdit->setFontUnderline(true);
        } else {
            // This changes the text and so calls textChanged() again. The nested call finds the
            // space, which is not empty, and goes no deeper.
            setDefaultText();
        }
    }
    emitNeedUpdate();
}

// Puts a single space in the default font into the editor. A character is needed to carry the
// format, and it stays selected so that the first key typed replaces it.
void UvoAnnotation3Properties::setDefaultText()
{
    ui.textEdit->setPlainText(QStringLiteral(" "));
    ui.textEdit->selectAll();
    QTextCharFormat format;
    format.setFontFamilies({defaultTextFont.family()});
    format.setFontPointSize(defaultTextFont.pointSizeF());
    format.setFontItalic(defaultTextFont.style() != QFont::StyleNormal);
    format.setFontWeight(defaultTextFont.weight());
    // An invalid colour, as when none could be read, becomes black.
    format.setForeground(defaultTextColor.isValid() ? defaultTextColor : QColor(Qt::black));
    ui.textEdit->mergeCurrentCharFormat(format);
    // Called directly so that the controls show the format just merged, which need not move the
    // cursor.
    updateToolbar();
}

// ---- equation toolbar ----

void UvoAnnotation3Properties::makeToolMenu(QToolButton *button, QMenu *&menu, const QString &iconPath,
                                             const QString &toolTip)
{
    // The menu belongs to the dialog and goes with it; setMenu() does not hand it to the button.
    menu = new QMenu(this);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    int style = UvoPicturePlain;
    const QString glyph = buttonGlyph(iconPath, &style);
    button->setIcon(annotationPicture(iconPath, glyph, style));
    button->setToolTip(toolTip);
}

void UvoAnnotation3Properties::makeMenuAction(QAction *&action, const QIcon &icon, const QString &text,
                                               QMenu *menu, const char *slot)
{
    // The action, too, belongs to the dialog. Without a menu it is still made and connected, but
    // sits in none.
    action = new QAction(icon, text, this);
    action->setCheckable(true);
    if (menu)
        menu->addAction(action);
    // The string form of connect() is used because the slot's name comes from a table at run time.
    // The text must be in the form SLOT() gives, and a name that matches no slot is noticed only
    // when this line runs.
    connect(action, SIGNAL(triggered()), this, slot);
}

void UvoAnnotation3Properties::setupToolbar()
{
    ui.degrees->setIcon(buttonIcon(":/ToolButtons/toolsDegree.png"));
    ui.degrees->setToolTip(tr("Degrees Symbol"));
    connect(ui.degrees, &QPushButton::clicked, this, &UvoAnnotation3Properties::degreeSign);
    ui.options->setIcon(buttonIcon(":/ToolButtons/optionsEquation.png"));
    ui.options->setToolTip(tr("Edit Equation Options"));
    connect(ui.options, &QPushButton::clicked, this, &UvoAnnotation3Properties::editOptions);
    ui.degrees->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    ui.options->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    for (const UvoToolMenu &table : equationToolMenus()) {
        // The names in the table must equal the object names given in setupUi(). A name without a
        // button skips that whole menu without a message.
        auto *button = findChild<QToolButton *>(QLatin1String(table.button));
        if (!button)
            continue;
        QMenu *menu = nullptr;
        makeToolMenu(button, menu, QLatin1String(table.icon), tr(table.toolTip));
        menus << menu;
        for (const UvoToolEntry &entry : table.entries) {
            QAction *action = nullptr;
            const QIcon icon = annotationPicture(QLatin1String(entry.icon), QString::fromUtf16(entry.glyph));
            // An entry with a word shares one slot, which finds the word in the action's data. An
            // entry without one names a slot of its own, for a template or wizard.
            if (entry.word) {
                makeMenuAction(action, icon, tr(entry.text), menu, SLOT(insertToolWord()));
                action->setData(QString::fromLatin1(entry.word));
            } else {
                // Rebuilds by hand what SLOT() would make of a literal, the code digit followed by
                // the signature: "power()" becomes "1power()". The array must live until connect()
                // has run, as constData() only points into it.
                const QByteArray slot = QByteArray::number(QSLOT_CODE) + entry.slot;
                makeMenuAction(action, icon, tr(entry.text), menu, slot.constData());
            }
            actions << action;
        }
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    }
}

void UvoAnnotation3Properties::updateToolbar()
{
    // An empty editor has no character to follow: the controls keep the
    // format chosen for the text typed next (Equation down keeps an
    // emptied editor for an equation).
    if (ui.textEdit->document()->isEmpty()) {
        ui.Equation->setEnabled(!ui.autoequate->isChecked());
        return;
    }
    // From here on the controls change by code, and some of them signal that like a user's choice.
    // Without the flag their slots would write the format at the cursor back over the selection.
    updatingToolbar = true;
    const QFont font = ui.textEdit->currentFont();
    showFamily(font);
    // A font sized in pixels reports -1 points; the box then keeps the size it showed last.
    if (font.pointSizeF() > 0.0)
        ui.FontSize->setEditText(formatNumber(font.pointSizeF(), -1));
    ui.Bold->setChecked(font.weight() > QFont::Normal);
    ui.Italic->setChecked(font.style() != QFont::StyleNormal);
    ui.Equation->setChecked(font.underline());
    ui.StrikeOut->setChecked(font.strikeOut());
    const QColor colour = ui.textEdit->textColor();
    ui.FontColor->setColor(colour.isValid() ? colour : QColor(Qt::black));
    ui.Equation->setEnabled(!ui.autoequate->isChecked());
    updatingToolbar = false;
}

void UvoAnnotation3Properties::insertWord(const QString &word)
{
    // Replaces a selection if there is one and takes the format at the cursor, so a word put into
    // an equation stays underlined.
    ui.textEdit->insertPlainText(word);
    ui.textEdit->setFocus(Qt::OtherFocusReason);
}

void UvoAnnotation3Properties::insertToolWord()
{
    // sender() is set only while a signal is being delivered, so this slot has to be called by an
    // action. The word is the one setupToolbar() stored in it.
    if (auto *action = qobject_cast<QAction *>(sender()))
        insertWord(action->data().toString());
}

void UvoAnnotation3Properties::degreeSign()
{
    // The text gets a backtick, the sign the annotation notation uses for degrees, and not the
    // degree character itself.
    insertWord(QStringLiteral("`"));
}

// ---- templates ----

void UvoAnnotation3Properties::insertTemplate(const QString &templateText)
{
    // The marker shows where the selection or the cursor belongs. With "x+1" selected, "sr(<*>)"
    // becomes "sr(x+1)"; with nothing selected it becomes "sr()" with the cursor between the
    // parentheses.
    static const QString marker = QStringLiteral("<*>");
    QTextCursor cursor = ui.textEdit->textCursor();
    if (cursor.hasSelection()) {
        QString text = templateText;
        // selectedText() marks paragraph ends with U+2029, which insertText() turns back into
        // paragraphs.
        text.replace(marker, cursor.selectedText());
        cursor.insertText(text);
        // textCursor() returned a copy, so the editor's own cursor moves only when it is set back.
        ui.textEdit->setTextCursor(cursor);
        ui.textEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Taken before inserting, because the insertion moves the cursor to the end of the new text.
    const int start = cursor.selectionStart();
    QString text = templateText;
    // The position is looked up before the marker is removed: in "sr(<*>)" it is 3, so the cursor
    // ends at start + 3. A template without a marker leaves the cursor behind the inserted text.
    int at = text.indexOf(marker);
    text.remove(marker);
    if (at < 0)
        at = int(text.size());
    cursor.insertText(text);
    ui.textEdit->setFocus(Qt::OtherFocusReason);
    cursor.setPosition(start + at);
    ui.textEdit->setTextCursor(cursor);
}

void UvoAnnotation3Properties::squareRoot() { insertTemplate(QStringLiteral("sr(<*>)")); }
void UvoAnnotation3Properties::power() { insertTemplate(QStringLiteral("^(<*>)")); }
void UvoAnnotation3Properties::subscript() { insertTemplate(QStringLiteral("\\(<*>)")); }
// Here the sign follows its operand: the text is "()_" and the cursor goes to 1, inside the
// parentheses and before the sign.
void UvoAnnotation3Properties::bar() { insertTemplate(QStringLiteral("(<*>)_")); }
void UvoAnnotation3Properties::arc() { insertTemplate(QStringLiteral("arc(<*>)")); }
void UvoAnnotation3Properties::box() { insertTemplate(QStringLiteral("box(<*>)")); }
void UvoAnnotation3Properties::vectorLeft() { insertTemplate(QStringLiteral("<--(<*>)")); }
void UvoAnnotation3Properties::vectorRight() { insertTemplate(QStringLiteral("-->(<*>)")); }
void UvoAnnotation3Properties::vectorBoth() { insertTemplate(QStringLiteral("<->(<*>)")); }

// ---- wizards ----

QString UvoAnnotation3Properties::_m(QString val, bool addSep)
{
    // Adds the locale's separator through listItem() where addSep asks for it.
    return listItem(val, listSeparator, addSep);
}

// The shared path of the wizards: the runner fills the fields, wizardFragment() turns them into
// equation text, and that text goes in at the cursor. A cancelled wizard leaves the text and its
// selection alone.
void UvoAnnotation3Properties::runWizard(UvoEquationWizard wizard)
{
    UvoWizardFields fields;
    if (!runner()->runWizard(wizard, fields))
        return;
    // The entries of vectors, matrices and piecewise functions are stacked
    // with '&', which the annotation's own drawing reads as a column.
    insertWord(wizardFragment(wizard, fields, StackedEntrySeparator));
}

// These slots take no arguments because makeMenuAction() connects triggered(), which could not say
// which wizard is meant.
void UvoAnnotation3Properties::nRoot() { runWizard(UvoEquationWizard::Root); }
void UvoAnnotation3Properties::limit() { runWizard(UvoEquationWizard::Limit); }
void UvoAnnotation3Properties::integral() { runWizard(UvoEquationWizard::Integral); }
void UvoAnnotation3Properties::bounds() { runWizard(UvoEquationWizard::Bounds); }
void UvoAnnotation3Properties::ddx() { runWizard(UvoEquationWizard::DerivativeAtPoint); }
void UvoAnnotation3Properties::sum() { runWizard(UvoEquationWizard::Sum); }
void UvoAnnotation3Properties::product() { runWizard(UvoEquationWizard::Product); }
void UvoAnnotation3Properties::columnVector() { runWizard(UvoEquationWizard::ColumnVector); }
void UvoAnnotation3Properties::PDF() { runWizard(UvoEquationWizard::Piecewise); }
void UvoAnnotation3Properties::matrix() { runWizard(UvoEquationWizard::Matrix); }

// Kept apart from runWizard() because it starts from the selected text and has its own fragment
// builder, which can refuse the input.
void UvoAnnotation3Properties::scientific()
{
    const QTextCursor cursor = ui.textEdit->textCursor();
    const QString selected = cursor.hasSelection() ? cursor.selectedText() : QString();
    UvoWizardFields fields;
    // The selection fills the decimal field beforehand; with nothing selected the field starts
    // empty.
    fields.insert(QStringLiteral("decimal"), selected);
    if (!runner()->runWizard(UvoEquationWizard::Scientific, fields))
        return;
    QString text;
    // When no fragment can be made of the fields, nothing is inserted and the selection stays as
    // it was.
    if (!scientificFragment(selected, fields.value(QStringLiteral("mantissa")),
                            fields.value(QStringLiteral("exponent")), fields.value(QStringLiteral("decimal")),
                            &text))
        return;
    // The editor still holds the selection, so the result takes the place of the number it was
    // made from.
    insertWord(text);
}
