/*
 * Edits the style settings of the record: four choices made by picture, five switches and a tab
 * width. pictureGroup() builds each set of radio buttons and fills the matching list in ui, and
 * updateWidgets() and updateOptions() hand those lists to UvoRadioGroup together with the stored
 * style. No widget is connected to update() here, so a change stays on the page until
 * updateOptions() is called from outside. The constructor builds everything but loads nothing.
 */
#include "properties/equation/uvoeoptionsstylepage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <climits>

#include "equation/options/uvoeoptions.h"
#include "foundation/numbertext.h"
#include "properties/equation/radiogroup.h"
#include "properties/widgets/fieldtext.h"

namespace {

// A group box of picture radio buttons named prefix0, prefix1, ...
QGroupBox *pictureGroup(QWidget *parent, const char *name, const QString &title,
                        const char *prefix, const QStringList &pictures, const QSize &iconSize,
                        QList<QRadioButton *> &buttons)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    auto *column = new QVBoxLayout(group);
    column->setSpacing(6);
    for (int i = 0; i < pictures.size(); ++i) {
        // The group box as common parent makes the buttons exclude one another within their group,
        // while the other groups keep their own choice.
        auto *b = new QRadioButton(group);
        b->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        b->setIcon(QIcon(pictures.at(i)));
        // A default QSize() is invalid, which is how a caller asks for the normal icon size of the
        // widget style; the multiplication group does so.
        if (iconSize.isValid())
            b->setIconSize(iconSize);
        column->addWidget(b);
        // Appending keeps list position and object name in step: the button at index 2 of the
        // negative numbers is "negative2". This holds only if the list is empty on entry, so each
        // list can be filled just once.
        buttons.append(b);
    }
    return group;
}

// Creates and names the box only; the caller has to put it into a layout.
QCheckBox *check(QWidget *parent, const char *name, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

UvoEOptionsStylePage::UvoEOptionsStylePage(UvoEOptions *options, QWidget *parent)
    : UvoEOptionsPageBase(options, parent)
{
    // The resource has to be registered before setupUi() creates icons from ":/Options/" paths, or
    // the radio buttons, which have no text, would show nothing to tell them apart.
    uvoInitEquationOptionPictures();
    setupUi();
    // In a Qt input mask 0 is an optional digit and 9 a required one, so the field takes at most
    // three digits and neither a sign nor a decimal point. Unfilled positions are left out of
    // text(), so a field with only "30" in it reads as "30".
    ui.tabWidth->setInputMask(QStringLiteral("009"));
}

void UvoEOptionsStylePage::setupUi()
{
    nameAfterClass("UvoEOptionsStylePage");
    auto *page = new QVBoxLayout(this);
    page->setSpacing(6);

    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    // The order of the pictures becomes the order of ui.multiplication, which is all that show()
    // and read() have to go by. Reordering them, here or in the groups below, would attach stored
    // styles to different pictures.
    ui.groupBox = pictureGroup(this, "groupBox", tr("Multiplication"), "multiplication",
                               {QStringLiteral(":/Options/mult1.png"), QStringLiteral(":/Options/mult2.png"),
                                QStringLiteral(":/Options/mult3.png")},
                               QSize(), ui.multiplication);
    left->addWidget(ui.groupBox);
    // Negative numbers and combinations sit side by side under the multiplication group, and the
    // integrals fill a column of their own to the right of all three.
    auto *pair = new QHBoxLayout;
    pair->setSpacing(6);
    ui.groupBox_2 = pictureGroup(this, "groupBox_2", tr("Negative Numbers"), "negative",
                                 {QStringLiteral(":/Options/negStyle1.png"),
                                  QStringLiteral(":/Options/negStyle2.png"),
                                  QStringLiteral(":/Options/negStyle3.png")},
                                 QSize(24, 24), ui.negative);
    pair->addWidget(ui.groupBox_2);
    ui.groupBox_3 = pictureGroup(this, "groupBox_3", tr("Combination/Permutation"), "combperm",
                                 {QStringLiteral(":/Options/CPStyle1.png"),
                                  QStringLiteral(":/Options/CPStyle2.png"),
                                  QStringLiteral(":/Options/CPStyle3.png")},
                                 QSize(24, 24), ui.combperm);
    pair->addWidget(ui.groupBox_3);
    left->addLayout(pair);
    top->addLayout(left);
    // The integral icons get twice the height of those in the two groups before, 48 against 24, at
    // the same width.
    ui.groupBox_4 = pictureGroup(this, "groupBox_4", tr("Integrals"), "integral",
                                 {QStringLiteral(":/Options/integralStyle1.png"),
                                  QStringLiteral(":/Options/integralStyle2.png")},
                                 QSize(24, 48), ui.integral);
    top->addWidget(ui.groupBox_4);
    page->addLayout(top);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    auto *fields = new QVBoxLayout;
    fields->setSpacing(6);
    auto *tabRow = new QHBoxLayout;
    tabRow->setSpacing(6);
    ui.label = new QLabel(tr("Tab Width (px) "), this);
    ui.label->setObjectName(QStringLiteral("label"));
    tabRow->addWidget(ui.label);
    ui.tabWidth = new QLineEdit(this);
    ui.tabWidth->setObjectName(QStringLiteral("tabWidth"));
    tabRow->addWidget(ui.tabWidth);
    tabRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    fields->addLayout(tabRow);
    auto *alignRow = new QHBoxLayout;
    alignRow->setSpacing(6);
    ui.alignEqual = check(this, "alignEqual", tr("Align Equal Signs"));
    alignRow->addWidget(ui.alignEqual);
    alignRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    fields->addLayout(alignRow);
    bottom->addLayout(fields);
    auto *switches = new QVBoxLayout;
    switches->setSpacing(6);
    ui.formatMixedNumerals = check(this, "formatMixedNumerals", tr("Format Mixed Numerals"));
    ui.raiseDecimalPoint = check(this, "raiseDecimalPoint", tr("Raise Decimal Point"));
    ui.wipeBackground = check(this, "wipeBackground", tr("Wipe Background"));
    ui.convertEquationNumbers = check(this, "convertEquationNumbers", tr("Convert (1), (2) etc"));
    switches->addWidget(ui.formatMixedNumerals);
    switches->addWidget(ui.raiseDecimalPoint);
    switches->addWidget(ui.wipeBackground);
    switches->addWidget(ui.convertEquationNumbers);
    bottom->addLayout(switches);
    page->addLayout(bottom);
    // Takes up spare height, so the groups stay together at the top when the page is stretched.
    page->addStretch();

    setWindowTitle(tr("Styles"));
    // Needs the object names set above, including the numbered ones from pictureGroup().
    QMetaObject::connectSlotsByName(this);
}

void UvoEOptionsStylePage::updateWidgets()
{
    if (!options)
        return;
    // The four calls are independent of one another, but each must pair its list with the same
    // field as in updateOptions().
    UvoRadioGroup::show(ui.multiplication, options->MultiplyStyle);
    UvoRadioGroup::show(ui.combperm, options->PermCombStyle);
    UvoRadioGroup::show(ui.negative, options->NegativeNumberStyle);
    UvoRadioGroup::show(ui.integral, options->IntegralStyle);
    ui.alignEqual->setChecked(options->AlignEquals);
    // Some widgets and fields have unlike names: formatMixedNumerals stands for
    // ShrinkNonAlgebraicFractions and, two lines on, convertEquationNumbers for UseWingdings.
    // updateOptions() uses the same pairs.
    ui.formatMixedNumerals->setChecked(options->ShrinkNonAlgebraicFractions);
    ui.raiseDecimalPoint->setChecked(options->RaiseDecimal);
    ui.convertEquationNumbers->setChecked(options->UseWingdings);
    ui.wipeBackground->setChecked(options->WipeBackground);
    // The mask is already set by the constructor, so the number passes through it and only its
    // digits are kept.
    ui.tabWidth->setText(formatNumber(options->TabWidth));
}

void UvoEOptionsStylePage::updateOptions()
{
    if (!options)
        return;
    // A check box has no state that means "unchanged", so these five fields are overwritten on
    // every store. The page must have been loaded from the same record first, or its unchecked
    // boxes would clear them.
    options->ShrinkNonAlgebraicFractions = ui.formatMixedNumerals->isChecked();
    options->RaiseDecimal = ui.raiseDecimalPoint->isChecked();
    options->UseWingdings = ui.convertEquationNumbers->isChecked();
    options->WipeBackground = ui.wipeBackground->isChecked();
    options->AlignEquals = ui.alignEqual->isChecked();
    // An empty field keeps the record's width.
    options->TabWidth = readIntText(ui.tabWidth->text(), options->TabWidth, INT_MIN, INT_MAX);
    // Each read also receives the style now in the record, and its result replaces that field.
    options->MultiplyStyle = UvoRadioGroup::read(ui.multiplication, options->MultiplyStyle);
    options->NegativeNumberStyle = UvoRadioGroup::read(ui.negative, options->NegativeNumberStyle);
    options->PermCombStyle = UvoRadioGroup::read(ui.combperm, options->PermCombStyle);
    options->IntegralStyle = UvoRadioGroup::read(ui.integral, options->IntegralStyle);
}
