/*
 * Gives overlay dialogs their common steps: offering a page's usable functions, drawing an
 * equation fitted to a frame, setting and reading radio buttons by index, and building the pen and
 * button areas. Nothing is remembered between calls. The builders parent their widgets under the
 * dialog and connect no signals, which is left to the caller.
 */
#include "overlays/overlaydialogsupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "document/base/uvooverlaypage.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"
#include "function/uvofunction5.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
constexpr int PreviewMode = 5;
constexpr double PreviewFill = 0.9;
constexpr double LargestPreviewPoints = 30.0;
constexpr int AlignCentre = 4;
constexpr int AlignMiddle = 128;
constexpr int MaximumFitPasses = 4;
} // namespace

bool isOverlayFunction(const UvoFunction5 &function)
{
    const UvoFunctionComponents &c = function.components;
    return c.valid && !c.notPlottable && !c.isXOfY() && !c.hasSecondFormFlag()
           && !function.options.equationText.isEmpty();
}

void addOverlayFunctions(UvoOverlayPage *page, QComboBox *combo)
{
    if (!page || !combo)
        return;
    const int n = page->functionCount();
    for (int i = 0; i < n; ++i) {
        const UvoFunction5 *f = page->functionAt(i);
        if (f && isOverlayFunction(*f))
            combo->addItem(f->options.equationText, i);
    }
}

// The prefix is matched on a copy without spaces and in lower case, but the cut is made in the
// original, so the right side keeps its case and inner spacing: "Y = Sin(x)" gives "Sin(x)".
QString previewFunctionText(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            compact.append(c.toLower());
    }
    if (!compact.startsWith(QLatin1String("y=")) && !compact.startsWith(QLatin1String("f(x)=")))
        return text;
    int i = int(text.indexOf(QLatin1Char('='))) + 1;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

// Returns false, with nothing painted, when the frame or the measured equation has no size.
bool paintOverlayPreview(QPainter *painter, const QRect &frame, const QString &text)
{
    if (!painter || frame.width() <= 0 || frame.height() <= 0)
        return false;
    UvoEOptions options(PreviewMode);
    UvoEEngine engine;
    engine.setEquationText(text, options);
    UvoEBox measured = engine.size(painter, &options);
    if (!(measured.width > 0) || !(measured.height > 0))
        return false;
    const double width = PreviewFill * frame.width();
    const double height = PreviewFill * frame.height();
    // The tighter direction decides. An equation 200 by 50 at 10 points in a 100 by 100 frame has
    // 90 by 90 to fill, so min(0.45, 1.8) gives 4.5 points.
    double points = std::min(options.Font.pointSizeF() * std::min(width / measured.width, height / measured.height),
                             LargestPreviewPoints);
    // Glyph metrics do not scale exactly with the point size (hinting
    // rounds some sizes wider), so the size is checked at what it gives and
    // made smaller while the equation still overflows.
    for (int pass = 0; pass < MaximumFitPasses && points > 0.0; ++pass) {
        options.Font.setPointSizeF(points);
        engine.setEquationText(text, options);
        measured = engine.size(painter, &options);
        const double over = std::max(measured.width / width, measured.height / height);
        if (!(over > 1.0))
            break;
        // An overflow of 1.05 takes 4.5 points down to about 4.29. After the last pass the reduced
        // size is used without being measured again.
        points /= over;
    }
    if (!(points > 0.0))
        return false;
    options.Font.setPointSizeF(points);
    engine.setEquationText(text, options);
    engine.horizontalAlignment = AlignCentre;
    engine.verticalAlignment = AlignMiddle;
    engine.paint(painter, (frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2, &options);
    return true;
}

// QLineEdit::setText moves the cursor to the end, so an unchanged text must not be set again while
// the user types.
void setTextKeepingCursor(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// An index outside the span, such as -1, leaves all the buttons unchecked.
void checkOnlyButton(std::span<QRadioButton *const> buttons, int checked)
{
    for (int i = 0; i < int(buttons.size()); ++i) {
        // Exclusive buttons cannot all be unchecked one by one.
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(i == checked);
        buttons[i]->setAutoExclusive(true);
    }
}

// Falls back to `current` when no button is checked; if several are, the last one wins.
int checkedButton(std::span<QRadioButton *const> buttons, int current)
{
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (buttons[i]->isChecked())
            current = i;
    }
    return current;
}

QFrame *newPreviewFrame(QWidget *dialog)
{
    auto *frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setMinimumHeight(100);
    return frame;
}

// The three controls are children of the box and are handed out through the references, so they
// live only as long as it does.
QGroupBox *newPenBox(QWidget *dialog, UvoLineStyleCombo *&style, UvoLineWidthCombo *&width,
                     UvoColorButton *&color)
{
    auto *penBox = new QGroupBox(QCoreApplication::translate("UvoOverlayDialogs", "Pen"), dialog);
    penBox->setObjectName(QStringLiteral("groupBox_2"));
    style = new UvoLineStyleCombo(penBox);
    style->setObjectName(QStringLiteral("penStyle"));
    style->setMinimumWidth(70);
    width = new UvoLineWidthCombo(penBox);
    width->setObjectName(QStringLiteral("penWidth"));
    width->setEditable(true);
    color = new UvoColorButton(penBox);
    color->setObjectName(QStringLiteral("penColor"));
    auto *penGrid = new QGridLayout(penBox);
    penGrid->addWidget(style, 0, 0);
    penGrid->addWidget(width, 0, 1);
    penGrid->addWidget(color, 1, 0, 1, 2);
    return penBox;
}

QPushButton *newSetAsDefaultButton(QWidget *dialog)
{
    auto *button = new QPushButton(QCoreApplication::translate("UvoOverlayDialogs", "Set As Default"), dialog);
    button->setObjectName(QStringLiteral("setAsDefault"));
    // In a QDialog an auto-default button can be pressed by Enter; without this, Enter could store
    // the defaults instead of accepting the dialog.
    button->setAutoDefault(false);
    return button;
}

// The column has no parent yet: the caller must add it to a layout, while the buttons already
// belong to the dialog.
QVBoxLayout *newDialogButtonColumn(QWidget *dialog, QPushButton *&setAsDefault, QDialogButtonBox *&buttonBox)
{
    setAsDefault = newSetAsDefaultButton(dialog);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    auto *column = new QVBoxLayout;
    column->addWidget(setAsDefault);
    column->addStretch();
    column->addWidget(buttonBox);
    return column;
}
