/*
 * Builds the dialogs that collect the parts of one formula fragment, with the boxes placed roughly
 * where the parts stand in written mathematics. Each constructor runs setupUi, which fills ui with
 * the widgets; a caller then works with the boxes through ui. The bounds, derivative, scientific
 * notation and sum dialogs show their symbols with labels and line frames, while the integral,
 * limit and root dialogs paint a template picture in paintEvent, inside the geometry of a frame or
 * group box. Where a dialog sets its own tab order or first focus, that happens after the widgets
 * exist.
 */
#include "properties/equation/uvoefragmentwizards.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "foundation/fontresolver.h"
#include "properties/equation/uvoepreview.h"
#include "properties/equation/wizardform.h"

using namespace UvoWizardForm;

// ------------------------------------------------------------------- bounds

UvoEBoundsWizard::UvoEBoundsWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
}

// Sets the subject between brackets, with the limits in a column to the right. The spacers above
// and between the two boxes keep the lower limit at the foot of that column.
void UvoEBoundsWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoEBoundsWizard", 257, 148);
    QBoxLayout *line = row();
    ui.label = label(this, "label", tr("["), 60);
    ui.subject = box(this, "subject");
    ui.label_2 = label(this, "label_2", tr("]"), 60);
    line->addWidget(ui.label);
    line->addWidget(ui.subject);
    line->addWidget(ui.label_2);
    QBoxLayout *limits = column();
    limits->addItem(verticalSpacer());
    ui.upper = box(this, "upper", 50);
    limits->addWidget(ui.upper);
    limits->addItem(verticalSpacer());
    ui.lower = box(this, "lower", 50);
    limits->addWidget(ui.lower);
    line->addLayout(limits);
    outer->addLayout(line);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("UvoEBoundsWizard"));
    // The upper box is created first because it stands on top, so the order is set by hand to
    // visit the lower limit before the upper one.
    setTabOrder(ui.subject, ui.lower);
    setTabOrder(ui.lower, ui.upper);
    setTabOrder(ui.upper, ui.buttonBox);
}

// --------------------------------------------------- derivative at a point

UvoEDerivativeAtPointWizard::UvoEDerivativeAtPointWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
}

// Lays out, from left to right, d over dx as a fraction, the function, a vertical bar and the
// point of evaluation.
void UvoEDerivativeAtPointWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoEDerivativeAtPointWizard", 300, 162);
    QBoxLayout *line = row();

    QBoxLayout *fraction = column();
    ui.label = label(this, "label", tr("d"), 30, true);
    ui.label->setAlignment(Qt::AlignCenter);
    // A horizontal line frame between the two labels serves as the fraction bar.
    ui.line = new QFrame(this);
    ui.line->setObjectName(QStringLiteral("line"));
    ui.line->setFrameShape(QFrame::HLine);
    ui.line->setFrameShadow(QFrame::Plain);
    ui.line->setLineWidth(5);
    ui.line->setMidLineWidth(5);
    ui.label_2 = label(this, "label_2", tr("dx"), 30, true);
    ui.label_2->setAlignment(Qt::AlignCenter);
    fraction->addWidget(ui.label);
    fraction->addWidget(ui.line);
    fraction->addWidget(ui.label_2);
    line->addLayout(fraction);

    ui.function = box(this, "function");
    line->addWidget(ui.function);

    ui.line_2 = new QFrame(this);
    ui.line_2->setObjectName(QStringLiteral("line_2"));
    ui.line_2->setFrameShape(QFrame::VLine);
    ui.line_2->setFrameShadow(QFrame::Plain);
    ui.line_2->setLineWidth(5);
    line->addWidget(ui.line_2);

    // The spacer above the box pushes it to the foot of the vertical bar, where the point is
    // written by convention.
    QBoxLayout *foot = column();
    foot->addItem(verticalSpacer());
    ui.point = box(this, "point", 70);
    foot->addWidget(ui.point);
    line->addLayout(foot);
    outer->addLayout(line);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("Derivative at a Point"));
    // The prefix is ordinary editable text, so typing 3 after it leaves "x=3" in the box, and
    // whoever reads the box gets the prefix too.
    ui.point->setText(tr("x="));
}

// ----------------------------------------------------------------- integral

UvoEIntegralWizard::UvoEIntegralWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
    // Has to follow setupUi, which creates the box. The dialog is still hidden here; Qt remembers
    // the focus widget and applies it when the window is shown.
    ui.lower->setFocus(Qt::OtherFocusReason);
}

void UvoEIntegralWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoEIntegralWizard", 155, 204);
    setWindowTitle(tr("Integral"));
    QBoxLayout *line = row();
    ui.frame = new QFrame(this);
    ui.frame->setObjectName(QStringLiteral("frame"));
    // An empty frame asks for almost no width of its own, so this minimum reserves the room in
    // which paintEvent draws the integral sign.
    ui.frame->setMinimumWidth(30);
    ui.frame->setFrameShape(QFrame::StyledPanel);
    ui.frame->setFrameShadow(QFrame::Raised);
    line->addWidget(ui.frame);
    QBoxLayout *limits = column();
    ui.upper = box(this, "upper", 50);
    limits->addWidget(ui.upper);
    limits->addItem(verticalSpacer());
    ui.lower = box(this, "lower", 50);
    limits->addWidget(ui.lower);
    line->addLayout(limits);
    outer->addLayout(line);
    ui.buttonBox = finish(this, outer);

    // Lower limit first, matching the focus set in the constructor, although the upper box is
    // created before it.
    setTabOrder(ui.lower, ui.upper);
    setTabOrder(ui.upper, ui.buttonBox);
}

// The frame is a direct child of the dialog, so its geometry is already in the coordinates of this
// painter. Reading it at each paint keeps the picture in place after a resize.
void UvoEIntegralWizard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintWizardPreview(&painter, ui.frame->geometry(), QStringLiteral("int"));
}

// -------------------------------------------------------------------- limit

UvoELimitWizard::UvoELimitWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
    ui.variable->setFocus(Qt::OtherFocusReason);
}

// Puts both boxes inside the group box, on one line below a spacer, which leaves the space above
// and between them to the picture painted by paintEvent.
void UvoELimitWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoELimitWizard", 244, 144);
    ui.groupBox = new QGroupBox(this);
    ui.groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *inside = new QVBoxLayout(ui.groupBox);
    inside->setSpacing(6);
    inside->setContentsMargins(11, 11, 11, 11);
    inside->addItem(verticalSpacer());
    QBoxLayout *line = row();
    ui.variable = box(ui.groupBox, "variable", 60);
    line->addWidget(ui.variable);
    // Three spacers in a row widen the gap between the variable and its limit, where the arrow of
    // the template belongs.
    line->addItem(horizontalSpacer());
    line->addItem(horizontalSpacer());
    line->addItem(horizontalSpacer());
    ui.limit = box(ui.groupBox, "limit", 60);
    line->addWidget(ui.limit);
    inside->addLayout(line);
    outer->addWidget(ui.groupBox);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("Limit"));
    ui.groupBox->setTitle(QString());
    setTabOrder(ui.variable, ui.limit);
    setTabOrder(ui.limit, ui.buttonBox);
}

// Qt paints a parent before its children, so the picture lies beneath the group box and the entry
// boxes stay visible on top of it.
void UvoELimitWizard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintWizardPreview(&painter, ui.groupBox->geometry(), QStringLiteral("lim(->)"));
}

// --------------------------------------------------------------- n-th root

UvoERootWizard::UvoERootWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
    ui.root->setFocus(Qt::OtherFocusReason);
}

// Staggers the boxes on a grid: the index at row 1, column 0 and the subject at row 3, column 3.
// The spacers in the rows and columns around them hold the two apart, so the index sits up and to
// the left of the subject, as on a root sign.
void UvoERootWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoERootWizard", 206, 225);
    ui.groupBox = new QGroupBox(this);
    ui.groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(ui.groupBox);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->addItem(verticalSpacer(), 0, 0);
    grid->addItem(horizontalSpacer(), 1, 1);
    grid->addItem(verticalSpacer(), 2, 0);
    grid->addItem(horizontalSpacer(), 3, 2);
    grid->addItem(verticalSpacer(), 4, 3);
    // The subject is created before the index, which is why the constructor moves the focus to the
    // index explicitly.
    ui.subject = box(ui.groupBox, "subject");
    grid->addWidget(ui.subject, 3, 3);
    ui.root = box(ui.groupBox, "root");
    grid->addWidget(ui.root, 1, 0);
    outer->addWidget(ui.groupBox);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("nth Root"));
    ui.groupBox->setTitle(QString());
}

// The painted area is the whole group box, so the sign scales with the same rectangle that
// positions the two boxes.
void UvoERootWizard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintWizardPreview(&painter, ui.groupBox->geometry(), QStringLiteral("sr( )"));
}

// ------------------------------------------------------ scientific notation

UvoEScientificNotationWizard::UvoEScientificNotationWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
}

// Offers two ways to enter one number: 3 and 4 in the upper boxes, or 30000 in the decimal box.
// Nothing here links the two, so both may be filled at once and the code reading the boxes has to
// choose.
void UvoEScientificNotationWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoEScientificNotationWizard", 204, 134);
    QBoxLayout *line = row();
    ui.mantissa = box(this, "mantissa", 70);
    line->addWidget(ui.mantissa);
    ui.label = label(this, "label", tr("\u00d7 10"), 25);
    line->addWidget(ui.label);
    // The spacer under the exponent pushes it up to the height of a superscript.
    QBoxLayout *raised = column();
    ui.exponent = box(this, "exponent", 50);
    raised->addWidget(ui.exponent);
    raised->addItem(verticalSpacer());
    line->addLayout(raised);
    outer->addLayout(line);
    ui.label_2 = label(this, "label_2", tr("or enter the number as a decimal"));
    ui.label_2->setAlignment(Qt::AlignCenter);
    outer->addWidget(ui.label_2);
    ui.decimal = box(this, "decimal");
    outer->addWidget(ui.decimal);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("Scientific Notation"));
}

// --------------------------------------------------------- sum and product

UvoESummationWizard::UvoESummationWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
}

// Stacks the upper limit, the operator sign and the lower limit. Equal spacers on both sides
// centre each limit box over or under the sign.
void UvoESummationWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoESummationWizard", 147, 202);
    QBoxLayout *top = row();
    top->addItem(horizontalSpacer());
    ui.upper = box(this, "upper", 50);
    top->addWidget(ui.upper);
    top->addItem(horizontalSpacer());
    outer->addLayout(top);

    // The big operator is drawn as the Unicode capital sigma (or pi) in a
    // serif family that has it.
    ui.label = label(this, "label", tr("\u03a3"));
    ui.label->setFont(QFont(UvoFontResolver::installedFamily(QStringLiteral("Times New Roman")), 60));
    ui.label->setAlignment(Qt::AlignCenter);
    outer->addWidget(ui.label);

    QBoxLayout *bottom = row();
    bottom->addItem(horizontalSpacer());
    ui.lower = box(this, "lower", 50);
    bottom->addWidget(ui.lower);
    bottom->addItem(horizontalSpacer());
    outer->addLayout(bottom);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("Sum"));
    // Sample limits that also show the expected form: the lower box carries the index variable
    // with its start value, the upper box just the end value.
    ui.upper->setText(tr("10"));
    ui.lower->setText(tr("i=1"));
    setTabOrder(ui.lower, ui.upper);
    setTabOrder(ui.upper, ui.buttonBox);
}

// Turns a finished sum dialog into a product dialog. It replaces just the sign and the title, so
// the label's font, the sample limits and the tab order from setupUi carry over. There is no way
// back to a sum here.
void UvoESummationWizard::setProduct()
{
    ui.label->setText(QStringLiteral("\u03a0"));
    setWindowTitle(tr("Product"));
}
