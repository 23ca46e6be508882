/*
 * Edits one tangent or secant line of the page in place. A change of place, step, function or kind
 * runs update(), which writes the widgets into the line, refills them from it and repaints the
 * preview. The constructor keeps a copy of the line, which reject() puts back. The line is looked
 * up by index at each use, and the methods cope with there being none.
 */
#include "overlays/uvoderivativeproperties.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/base/uvooptionderivative.h"
#include "document/base/uvooverlaypage.h"
#include "foundation/valuetext.h"
#include "overlays/overlaydialogsupport.h"
#include "overlays/uvoderivativelist.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/pencontrols.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
const char *const SettingsGroup = "UvoG-Derivative";
} // namespace

// Takes the page's selected tangent; without a page the index is -1, for which the list returns no
// line.
UvoDerivativeProperties::UvoDerivativeProperties(UvoOverlayPage *page, QWidget *parent)
    : UvoDerivativeProperties(page, page ? page->selectedTangentIndex() : -1, parent)
{
}

UvoDerivativeProperties::UvoDerivativeProperties(UvoOverlayPage *page, int index, QWidget *parent)
    : QDialog(parent), m_page(page), m_index(index)
{
    // The copy has to be taken before any edit, as edits go straight into the list's line.
    if (UvoTangentLine *l = line())
        m_original = std::make_unique<UvoTangentLine>(*l);
    build();
    addOverlayFunctions(m_page, m_firstFunction);
    // The functions must be in the combo by now, or the line's own could not be shown as current.
    // The signals are connected only afterwards, so this first filling does not count as an edit.
    updateWidgets();

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &UvoDerivativeProperties::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &UvoDerivativeProperties::reject);
    connect(m_at, &QLineEdit::textChanged, this, [this] { update(); });
    connect(m_delta, &QLineEdit::textChanged, this, [this] { update(); });
    connect(m_firstFunction, &QComboBox::currentIndexChanged, this, [this] { update(); });
    // released comes from the user's click and not from setChecked, unlike textChanged, which also
    // fires when the program sets the text.
    connect(m_tangent, &QRadioButton::released, this, [this] { update(); });
    connect(m_secant, &QRadioButton::released, this, [this] { update(); });
    connect(m_setAsDefault, &QPushButton::clicked, this, &UvoDerivativeProperties::setAsDefault);
}

UvoDerivativeProperties::~UvoDerivativeProperties() = default;

void UvoDerivativeProperties::build()
{
    setObjectName(QStringLiteral("UvoDerivativeProperties"));
    setWindowTitle(tr("Tangent/Secant Line Properties"));
    setMinimumWidth(350);

    m_firstFunction = new QComboBox(this);
    m_firstFunction->setObjectName(QStringLiteral("firstFunction"));
    auto *atLabel = new QLabel(tr("at"), this);
    atLabel->setObjectName(QStringLiteral("label"));
    atLabel->setAlignment(Qt::AlignCenter);
    auto *deltaLabel = new QLabel(tr("delta"), this);
    deltaLabel->setObjectName(QStringLiteral("label_2"));
    deltaLabel->setAlignment(Qt::AlignCenter);
    m_at = new QLineEdit(this);
    m_at->setObjectName(QStringLiteral("at"));
    m_delta = new QLineEdit(this);
    m_delta->setObjectName(QStringLiteral("delta"));
    m_tangent = new QRadioButton(tr("Tangent"), this);
    m_tangent->setObjectName(QStringLiteral("tangent"));
    m_secant = new QRadioButton(tr("Secant"), this);
    m_secant->setObjectName(QStringLiteral("secant"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_firstFunction, 0, 0, 1, 2);
    grid->addWidget(atLabel, 1, 0);
    grid->addWidget(deltaLabel, 1, 1);
    grid->addWidget(m_at, 2, 0);
    grid->addWidget(m_delta, 2, 1);
    auto *choice = new QVBoxLayout;
    choice->addWidget(m_tangent);
    choice->addWidget(m_secant);
    auto *top = new QHBoxLayout;
    top->addLayout(grid);
    top->addStretch();
    top->addLayout(choice);

    m_frame = newPreviewFrame(this);
    QGroupBox *penBox = newPenBox(this, m_penStyle, m_penWidth, m_penColor);
    QVBoxLayout *buttons = newDialogButtonColumn(this, m_setAsDefault, m_buttonBox);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(penBox);
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The stretch gives the preview frame the extra height when the dialog grows.
    layout->addWidget(m_frame, 1);
    layout->addLayout(bottom);
    // Slots are matched by the children's object names, so this runs after the widgets have been
    // created and named.
    QMetaObject::connectSlotsByName(this);
}

// Null without a page, without its list or for an index outside it. The line belongs to the list,
// so the pointer is not kept between calls.
UvoTangentLine *UvoDerivativeProperties::line() const
{
    UvoDerivativeList *list = m_page ? m_page->derivativeList() : nullptr;
    return list ? list->line(m_index) : nullptr;
}

void UvoDerivativeProperties::updateWidgets()
{
    // update() calls this with the flag already set, the constructor with it clear. Restoring the
    // earlier value, not plain false, keeps the guard up until update() itself is done.
    const bool wasUpdating = m_updating;
    m_updating = true;
    const UvoTangentLine *l = line();
    // With no line to edit, the widgets show the values of a default-constructed one.
    const UvoTangentLine fallback;
    const UvoTangentLine &shown = l ? *l : fallback;

    // The user may be typing in one of these fields right now, and a plain setText would move the
    // cursor to the end.
    setTextKeepingCursor(m_at, shown.xText);
    setTextKeepingCursor(m_delta, shown.stepText);
    UvoPenControls{m_penStyle, m_penWidth, m_penColor}.show(shown.pen);
    // No current entry when the line's function is not offered; reading
    // then keeps the line's function.
    showComboData(m_firstFunction, shown.functionIndex);
    m_tangent->setChecked(shown.style == 0);
    m_secant->setChecked(shown.style == 1);
    // A tangent has no use for the step, but its text stays in the disabled field and in the line,
    // so switching back to a secant finds it again.
    m_delta->setEnabled(shown.style == 1);
    m_updating = wasUpdating;
}

// Reads the pen and the kind only, the part that setAsDefault() also needs for a line outside the
// list. If neither button is checked, the style stays as it was.
void UvoDerivativeProperties::writeWidgets(UvoTangentLine &l) const
{
    setPenWidthPointsFromText(l.pen, m_penWidth->currentText());
    // A style the combo does not list stays as it was.
    l.pen.setStyle(Qt::PenStyle(comboData(m_penStyle, int(l.pen.style()))));
    l.pen.setColor(m_penColor->color());
    if (m_tangent->isChecked())
        l.style = 0;
    if (m_secant->isChecked())
        l.style = 1;
}

void UvoDerivativeProperties::updateOptions()
{
    UvoTangentLine *l = line();
    if (!l)
        return;
    writeWidgets(*l);
    // The texts are stored as typed, even half-finished; they are checked as numbers only in
    // accept().
    l->xText = m_at->text();
    l->stepText = m_delta->text();
    l->functionIndex = comboData(m_firstFunction, l->functionIndex);
}

void UvoDerivativeProperties::update()
{
    // Showing the line again changes the widgets, whose signals lead back
    // here.
    if (m_updating)
        return;
    // Typing in a field leads here, and refilling can emit the same signals again; those nested
    // calls return at the check above instead of recursing.
    m_updating = true;
    updateOptions();
    updateWidgets();
    m_updating = false;
    // The class's own update() hides the one of QWidget, so the repaint needs the qualified name.
    // The preview is drawn in paintEvent() and would otherwise keep the old text.
    QWidget::update();
}

void UvoDerivativeProperties::accept()
{
    // The place, and a secant's step, are the numbers they say or are
    // refused here.
    const bool secant = m_secant->isChecked() && !m_tangent->isChecked();
    // A refused text leaves the dialog open. The step is checked only for a secant and only once
    // the place has passed, so a tangent can be accepted with an unusable step.
    if (!acceptValueTexts(this, {{m_at, tr("at")}})
        || (secant && !acceptValueTexts(this, {{m_delta, tr("delta")}})))
        return;
    // The constructor connects no pen widget to update(), so this makes sure a pen changed last
    // still reaches the line.
    updateOptions();
    QDialog::accept();
}

void UvoDerivativeProperties::reject()
{
    // Assigning into the existing object undoes the edits while the list keeps the same line at
    // the same address.
    if (UvoTangentLine *l = line(); l && m_original)
        *l = *m_original;
    QDialog::reject();
}

// Stores the pen and the kind as defaults, not the place, step or function. They are written at
// once, and a later reject() does not take them back.
void UvoDerivativeProperties::setAsDefault()
{
    updateOptions();
    if (!m_page)
        return;
    UvoOptionDerivative *defaults = m_page->derivativeDefaults();
    if (!defaults)
        return;
    UvoTangentLine shown;
    if (const UvoTangentLine *l = line())
        shown = *l;
    else
        writeWidgets(shown);
    defaults->Pen = shown.pen;
    defaults->Style = shown.style;
    defaults->writeSettings(QString::fromLatin1(SettingsGroup));
    m_page->beep();
}

QString UvoDerivativeProperties::previewText() const
{
    const QString f = previewFunctionText(m_firstFunction->currentText());
    // The place and step as they are read ("3 / 4" as 3/4, "2 pi" as 2pi).
    const QString x = shownValueText(m_at->text());
    // A place of 2 gives "d/dx f @(x = 2)" for a tangent, where f stands for the function's text;
    // anything else is worded as a secant, with the step added.
    if (m_tangent->isChecked() && !m_secant->isChecked())
        return QStringLiteral("d/dx ") + f + QStringLiteral(" @(x = ") + x + QStringLiteral(")");
    return QStringLiteral("(tri)/(trix) ") + f + QStringLiteral(" @(x = ") + x + QStringLiteral(" trix = ")
           + shownValueText(m_delta->text()) + QStringLiteral(")");
}

void UvoDerivativeProperties::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!line())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter works on the dialog, and the frame's geometry is in its parent's coordinates, so
    // the two agree. The base class paints first, so that the preview lies on top.
    paintOverlayPreview(&painter, m_frame->geometry(), previewText());
}
