/*
 * Lets the user edit one integral through widgets that act as a working copy. The constructors all
 * end in one that saves a copy of the integral, builds the widgets, fills the function lists and
 * then shows the integral's values. From there edits stay in the widgets, and the preview is drawn
 * from them, until OK or Set As Default calls updateOptions to write them back. Cancel assigns the
 * saved copy to the integral, which also undoes what Set As Default wrote into it.
 */
#include "overlays/uvointegralproperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "document/base/uvooverlaypage.h"
#include "foundation/valuetext.h"
#include "function/uvoconstantset.h"
#include "overlays/integralmethods.h"
#include "overlays/overlaydialogsupport.h"
#include "overlays/uvointegrallist.h"
#include "properties/widgets/fieldchecks.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/pencontrols.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
const char *const SettingsGroup = "UvoG-Integral";
// The lower end keeps the shading from becoming fully transparent; 255 is opaque. A stored alpha
// of 0 is shown as 10 and is written back as 10.
constexpr int LowestOpacity = 10;
constexpr int HighestOpacity = 255;
} // namespace

// The selection is read once, here; selecting another integral later does not redirect an open
// dialog. Without a page the index is -1, which finds no integral.
UvoIntegralProperties::UvoIntegralProperties(UvoOverlayPage *page, QWidget *parent)
    : UvoIntegralProperties(page, page ? page->selectedIntegralIndex() : -1, nullptr, parent)
{
}

UvoIntegralProperties::UvoIntegralProperties(UvoOverlayPage *page, int index, QWidget *parent)
    : UvoIntegralProperties(page, index, nullptr, parent)
{
}

UvoIntegralProperties::UvoIntegralProperties(UvoOverlayPage *page, UvoIntegralFunction *integral,
                                             QWidget *parent)
    : UvoIntegralProperties(page, -1, integral, parent)
{
}

// An integral passed directly wins over the index, which then stays -1, so integralIndex() never
// points into the list for one that is not there.
UvoIntegralProperties::UvoIntegralProperties(UvoOverlayPage *page, int index, UvoIntegralFunction *integral,
                                             QWidget *parent)
    : QDialog(parent), m_page(page), m_index(integral ? -1 : index), m_own(integral)
{
    // The parameter hides the method of the same name, hence "this->". With nothing to edit,
    // m_original stays null and reject() has nothing to restore.
    if (UvoIntegralFunction *i = this->integral())
        m_original = std::make_unique<UvoIntegralFunction>(*i);
    build();
    // Must come before updateWidgets(): a new QSlider ends at 99 and would cut an alpha of 255
    // down to that.
    m_shadeOpacity->setRange(LowestOpacity, HighestOpacity);
    // The lists are filled before updateWidgets(), which picks entries by their data. The axes use
    // negative data, so they cannot be mistaken for a function index, which starts at 0.
    m_secondFunction->addItem(tr("x Axis"), XAxisData);
    m_secondFunction->addItem(tr("y Axis"), YAxisData);
    addOverlayFunctions(m_page, m_firstFunction);
    addOverlayFunctions(m_page, m_secondFunction);
    updateWidgets();

    // Connected after the first filling, so setting the initial values triggers none of these
    // handlers.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &UvoIntegralProperties::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &UvoIntegralProperties::reject);
    const auto repaint = [this] { QWidget::update(); };
    connect(m_highBound, &QLineEdit::textChanged, this, repaint);
    connect(m_lowBound, &QLineEdit::textChanged, this, repaint);
    connect(m_firstFunction, &QComboBox::currentIndexChanged, this, repaint);
    // Only the second list offers axes, so a change there can also enable or disable swapping.
    connect(m_secondFunction, &QComboBox::currentIndexChanged, this, [this] {
        updateSwapButton();
        QWidget::update();
    });
    connect(m_swapBounds, &QPushButton::clicked, this, &UvoIntegralProperties::swapBounds);
    connect(m_swapFunctions, &QPushButton::clicked, this, &UvoIntegralProperties::swapFunctions);
    connect(m_setAsDefault, &QPushButton::clicked, this, &UvoIntegralProperties::setAsDefault);
}

UvoIntegralProperties::~UvoIntegralProperties() = default;

// Creates and arranges the widgets but sets no values from the integral. It has to run first in
// the constructor, since the member pointers are null until then.
void UvoIntegralProperties::build()
{
    setObjectName(QStringLiteral("UvoIntegralProperties"));
    setWindowTitle(tr("Integral Properties"));
    setSizeGripEnabled(false);

    const auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto lineEdit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default otherwise, and Enter in a bound field could
        // then press Swap instead of OK.
        b->setAutoDefault(false);
        return b;
    };

    QLabel *heading = label("label", tr("Calculate the integral between"));
    m_firstFunction = new QComboBox(this);
    m_firstFunction->setObjectName(QStringLiteral("firstFunction"));
    m_secondFunction = new QComboBox(this);
    m_secondFunction->setObjectName(QStringLiteral("secondFunction"));
    m_lowBound = lineEdit("lowBound");
    m_highBound = lineEdit("highBound");
    m_swapFunctions = button("swapFunctions", tr("Swap"));
    m_swapBounds = button("swapBounds", tr("Swap"));

    auto *rows = new QGridLayout;
    rows->addWidget(m_firstFunction, 0, 1);
    rows->addWidget(label("label_2", tr("and")), 0, 2, Qt::AlignCenter);
    rows->addWidget(m_secondFunction, 0, 3);
    rows->addWidget(m_swapFunctions, 0, 4);
    rows->addWidget(label("label_3", tr("from")), 1, 0);
    rows->addWidget(m_lowBound, 1, 1);
    rows->addWidget(label("label_4", tr("to")), 1, 2, Qt::AlignCenter);
    rows->addWidget(m_highBound, 1, 3);
    rows->addWidget(m_swapBounds, 1, 4);
    rows->setColumnStretch(1, 1);
    rows->setColumnStretch(3, 1);

    // The frame only reserves the space: paintEvent() draws the preview on the dialog itself,
    // within this frame's geometry.
    m_frame = newPreviewFrame(this);

    m_showArea = new QCheckBox(tr("Show Area if Different"), this);
    m_showArea->setObjectName(QStringLiteral("showArea"));
    m_showArea->setLayoutDirection(Qt::RightToLeft);

    auto *styleBox = new QGroupBox(tr("Style"), this);
    styleBox->setObjectName(QStringLiteral("groupBox"));
    // The position in this table is the render type stored in the integral: 0 is Integral, 5 is
    // Midpoint, 7 is Right. Reordering the entries would change the meaning of stored integrals
    // and defaults; to move a button, change only its row and column.
    const struct
    {
        const char *name;
        const char *text;
        int row, column;
    } methods[8] = {
        {"styleIntegral", QT_TR_NOOP("Integral"), 0, 0},       {"styleTrapezium", QT_TR_NOOP("Trapezium"), 1, 0},
        {"styleSimpsonsRule", QT_TR_NOOP("Simpson's Rule"), 2, 0}, {"styleMinimum", QT_TR_NOOP("Minimum"), 0, 1},
        {"styleMaximum", QT_TR_NOOP("Maximum"), 1, 1},         {"styleMidpoint", QT_TR_NOOP("Midpoint"), 2, 1},
        {"styleLeft", QT_TR_NOOP("Left"), 0, 2},               {"styleRight", QT_TR_NOOP("Right"), 1, 2},
    };
    auto *styleGrid = new QGridLayout(styleBox);
    // The buttons share styleBox as their parent, which makes them exclude one another without a
    // button group. QT_TR_NOOP only marks the names above, so tr() translates them here.
    for (int i = 0; i < 8; ++i) {
        m_methods[i] = new QRadioButton(tr(methods[i].text), styleBox);
        m_methods[i]->setObjectName(QString::fromLatin1(methods[i].name));
        styleGrid->addWidget(m_methods[i], methods[i].row, methods[i].column);
    }
    auto *divisionsRow = new QHBoxLayout;
    auto *divisionsLabel = new QLabel(tr("Divisions"), styleBox);
    divisionsLabel->setObjectName(QStringLiteral("label_5"));
    m_divisions = new QLineEdit(styleBox);
    m_divisions->setObjectName(QStringLiteral("divisions"));
    m_divisions->setMaximumWidth(30);
    divisionsRow->addWidget(divisionsLabel);
    divisionsRow->addWidget(m_divisions);
    // Row 2, column 2 is the one cell the eight buttons leave free.
    styleGrid->addLayout(divisionsRow, 2, 2);

    auto *shadeBox = new QGroupBox(tr("Shading"), this);
    shadeBox->setObjectName(QStringLiteral("groupBox_3"));
    m_shadeStyle = new UvoShadeStyleCombo(shadeBox);
    m_shadeStyle->setObjectName(QStringLiteral("ShadeStyle"));
    m_shadeColor = new UvoColorButton(shadeBox);
    m_shadeColor->setObjectName(QStringLiteral("ShadeColor"));
    auto *opacityLabel = new QLabel(tr("Opacity"), shadeBox);
    opacityLabel->setObjectName(QStringLiteral("label_9"));
    m_shadeOpacity = new QSlider(Qt::Horizontal, shadeBox);
    m_shadeOpacity->setObjectName(QStringLiteral("ShadeOpacity"));
    auto *shadeGrid = new QGridLayout(shadeBox);
    shadeGrid->addWidget(m_shadeStyle, 0, 0, 1, 2);
    shadeGrid->addWidget(m_shadeColor, 1, 0, 1, 2);
    shadeGrid->addWidget(opacityLabel, 2, 0);
    shadeGrid->addWidget(m_shadeOpacity, 2, 1);

    // Sets the three pen members, which updateWidgets() and writeStyle() use later.
    QGroupBox *penBox = newPenBox(this, m_penStyle, m_penWidth, m_penColor);

    auto *lookRow = new QHBoxLayout;
    lookRow->addWidget(shadeBox);
    lookRow->addWidget(penBox);

    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addLayout(rows);
    left->addWidget(m_frame, 1);
    left->addWidget(m_showArea);
    left->addWidget(styleBox);
    left->addLayout(lookRow);

    // Creates the Set As Default button and the button box that the constructor connects after
    // build().
    QVBoxLayout *right = newDialogButtonColumn(this, m_setAsDefault, m_buttonBox);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    QMetaObject::connectSlotsByName(this);
}

// The list is asked each time because a kept pointer would dangle if the integral were deleted
// while the dialog is open. Callers must allow for null.
UvoIntegralFunction *UvoIntegralProperties::integral() const
{
    if (m_own)
        return m_own;
    UvoIntegralList *list = m_page ? m_page->integralList() : nullptr;
    return list ? list->integral(m_index) : nullptr;
}

void UvoIntegralProperties::updateWidgets()
{
    const UvoIntegralFunction *i = integral();
    const UvoIntegralFunction fallback;
    const UvoIntegralFunction &shown = i ? *i : fallback;

    m_lowBound->setText(shown.fromText);
    m_highBound->setText(shown.toText);
    UvoPenControls{m_penStyle, m_penWidth, m_penColor}.show(shown.pen);
    // Entries are found by their function index; a function the lists do
    // not offer leaves its combo without a current entry, and reading it
    // back then keeps what the integral holds.
    showComboData(m_firstFunction, shown.functionIndex);
    // A second function takes precedence over the axis flag; the axes are looked at only when
    // there is none.
    if (shown.hasSecondFunction && shown.secondFunctionIndex >= 0)
        showComboData(m_secondFunction, shown.secondFunctionIndex);
    else
        showComboData(m_secondFunction, shown.againstYAxis ? YAxisData : XAxisData);
    m_showArea->setChecked(shown.showArea);
    showComboData(m_shadeStyle, int(shown.brush.style()));
    m_shadeColor->setColor(shown.brush.color());
    m_shadeOpacity->setValue(shown.brush.color().alpha());  // kept to 10..255 by the slider
    checkOnlyButton(m_methods, shown.renderType);
    m_divisions->setText(shown.divisions);
    // Called directly because the signal is not yet connected on the first run, and is not sent
    // when the current entry stays the same.
    updateSwapButton();
}

// Takes the target as a parameter so that setAsDefault() can also fill a temporary integral when
// there is none to edit.
void UvoIntegralProperties::writeStyle(UvoIntegralFunction &i) const
{
    // The opacity comes from the slider alone and replaces whatever alpha the colour button holds.
    QColor shade = m_shadeColor->color();
    shade.setAlpha(m_shadeOpacity->value());
    i.brush.setColor(shade);
    // Styles the combos do not list stay as they were.
    i.brush.setStyle(Qt::BrushStyle(comboData(m_shadeStyle, int(i.brush.style()))));
    UvoPenControls{m_penStyle, m_penWidth, m_penColor}.write(i.pen);
    i.showArea = m_showArea->isChecked();
    // The present method is passed along as the value to keep if no button is checked.
    i.renderType = checkedButton(m_methods, i.renderType);
    i.divisions = m_divisions->text();
}

void UvoIntegralProperties::updateOptions()
{
    UvoIntegralFunction *i = integral();
    if (!i)
        return;
    writeStyle(*i);
    i->fromText = m_lowBound->text();
    i->toText = m_highBound->text();
    i->functionIndex = comboData(m_firstFunction, i->functionIndex);
    // Without a current entry the three fields about the second function are left alone together,
    // so they cannot contradict each other.
    if (m_secondFunction->currentIndex() >= 0) {
        // "y Axis" (-2) gives againstYAxis true, index -1 and no second function; "x Axis" (-1)
        // gives the same with againstYAxis false; function 3 gives index 3 and hasSecondFunction
        // true.
        const int second = comboData(m_secondFunction, XAxisData);
        i->againstYAxis = second == YAxisData;
        i->secondFunctionIndex = second >= 0 ? second : -1;
        i->hasSecondFunction = i->secondFunctionIndex >= 0;
    }
}

void UvoIntegralProperties::accept()
{
    // A bound is the number it says or it is refused here: nothing is
    // stored that the integral would read as another number.
    if (!acceptValueTexts(this, {{m_lowBound, tr("from")}, {m_highBound, tr("to")}}) || !acceptDivisions())
        return;
    // Written before QDialog::accept(), which closes the dialog and announces the result, so
    // whoever reacts to that finds the new values.
    updateOptions();
    QDialog::accept();
}

bool UvoIntegralProperties::acceptDivisions()
{
    // The strips of a method that has them are a count the methods take;
    // the exact method has none and leaves the field alone.
    const UvoIntegralFunction *i = integral();
    // Text left in the Divisions field therefore cannot block OK while Integral is chosen. With no
    // integral and no button checked, the exact method is assumed.
    if (checkedButton(m_methods, i ? i->renderType : UvoIntegralMethod::Exact) == UvoIntegralMethod::Exact)
        return true;
    return acceptCountText(this, m_divisions, tr("Divisions"), UvoMaximumStrips,
                           m_page ? m_page->constants() : nullptr);
}

// Assigns into the existing object rather than replacing it, so pointers to the integral stay
// valid. Defaults already saved by Set As Default are not taken back.
void UvoIntegralProperties::reject()
{
    if (UvoIntegralFunction *i = integral(); i && m_original)
        *i = *m_original;
    QDialog::reject();
}

void UvoIntegralProperties::swapBounds()
{
    // Kept aside because the next line overwrites the field. Only the widgets change; the integral
    // follows at updateOptions().
    const QString low = m_lowBound->text();
    m_lowBound->setText(m_highBound->text());
    m_highBound->setText(low);
    QWidget::update();
}

void UvoIntegralProperties::swapFunctions()
{
    if (m_firstFunction->currentIndex() < 0 || m_secondFunction->currentIndex() < 0)
        return;
    // Both entries are read before either list changes. With function 0 first and function 2
    // second, the first list then shows 2 and the second 0.
    const int first = comboData(m_firstFunction, -1);
    const int second = comboData(m_secondFunction, XAxisData);
    // An axis has no entry in the first list, so it cannot change places with a function.
    if (first < 0 || second < 0)
        return;
    showComboData(m_firstFunction, second);
    showComboData(m_secondFunction, first);
    QWidget::update();
}

void UvoIntegralProperties::updateSwapButton()
{
    // Both axes have negative data and disable the button. The first list is not looked at here;
    // swapFunctions() checks it for itself.
    m_swapFunctions->setEnabled(m_secondFunction->currentIndex() >= 0
                                && comboData(m_secondFunction, XAxisData) >= 0);
}

void UvoIntegralProperties::setAsDefault()
{
    if (!acceptDivisions())
        return;
    // The integral is written even when there is no page to take defaults.
    updateOptions();
    if (!m_page)
        return;
    UvoOptionIntegral *defaults = m_page->integralDefaults();
    if (!defaults)
        return;
    // Takes the integral just updated or, without one, a default integral given the widgets'
    // style. Bounds and functions are not passed on to the defaults.
    UvoIntegralFunction shown;
    if (const UvoIntegralFunction *i = integral())
        shown = *i;
    else
        writeStyle(shown);
    defaults->brush = shown.brush;
    defaults->pen = shown.pen;
    defaults->renderType = shown.renderType;
    defaults->divisions = shown.divisions;
    defaults->showArea = shown.showArea;
    defaults->writeSettings(QString::fromLatin1(SettingsGroup));
    m_page->beep();
}

QString UvoIntegralProperties::previewText() const
{
    // A second list without a current entry is previewed like the x axis, as a single function.
    const int second = m_secondFunction->currentIndex() >= 0 ? comboData(m_secondFunction, XAxisData) : XAxisData;
    // The bounds as they are read, apart in every locale: where the
    // decimal point is a comma the bounds are parted by ';', as on the
    // integral's label.
    const QChar separator = QLocale().decimalPoint() == QLatin1String(".") ? QLatin1Char(',') : QLatin1Char(';');
    QString text = QStringLiteral("int(") + shownValueText(m_lowBound->text()) + separator
                   + shownValueText(m_highBound->text()) + QStringLiteral(") ")
                   + previewFunctionText(m_firstFunction->currentText());
    // With bounds 0 and 3 and functions shown as x^2 and x, the finished text is "int(0,3) x^2-
    // [x]   dx". Either axis leaves out the bracket, and the y axis adds its name at the end.
    if (second >= 0)
        text += QStringLiteral("- [") + previewFunctionText(m_secondFunction->currentText()) + QLatin1Char(']');
    text += QStringLiteral("   dx");
    if (second == YAxisData)
        text += QStringLiteral("  (") + tr("y Axis") + QLatin1Char(')');
    return text;
}

void UvoIntegralProperties::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Without an integral the widgets show default values, but the preview area stays empty.
    if (integral()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintOverlayPreview(&painter, m_frame->geometry(), previewText());
    }
    // Safe to repeat at every paint: setting the state the button already has does nothing, so no
    // further repaint follows from it.
    updateSwapButton();
}
