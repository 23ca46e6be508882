/*
 * Edits the font settings of the equation options record: which font an equation uses, its size,
 * and bold or italic for five kinds of text. The constructor builds the widgets but loads nothing,
 * so updateWidgets() has to run before the first updateOptions(), which would otherwise store
 * blank check boxes over the record. A click on one of the three mode buttons runs the inherited
 * update(), which stores the page and loads it again; that reload is what enables or disables the
 * family and size boxes. The two transfers also share m_shownFamily, set by the load and compared
 * by the store.
 */
#include "properties/equation/uvoeoptionsfontpage.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "equation/options/uvoeoptions.h"
#include "foundation/fontresolver.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvostylecombos.h"

UvoEOptionsFontPage::UvoEOptionsFontPage(UvoEOptions *options, QWidget *parent)
    : UvoEOptionsPageBase(options, parent)
{
    setupUi();
    // The mode buttons use clicked, which Qt emits for user actions and not for setChecked().
    // updateWidgets() can therefore set these same buttons without starting another update(); with
    // toggled, the load inside update() would call back into it.
    connect(ui.useCurrent, &QRadioButton::clicked, this, &UvoEOptionsFontPage::update);
    connect(ui.useStandard, &QRadioButton::clicked, this, &UvoEOptionsFontPage::update);
    connect(ui.useStandardFontSize, &QCheckBox::clicked, this, &UvoEOptionsFontPage::update);
}

void UvoEOptionsFontPage::setupUi()
{
    nameAfterClass("UvoEOptionsFontPage");
    auto *page = new QVBoxLayout(this);

    ui.EquationFont = new QGroupBox(this);
    ui.EquationFont->setObjectName(QStringLiteral("EquationFont"));
    auto *font = new QVBoxLayout(ui.EquationFont);
    ui.useCurrent = new QRadioButton(ui.EquationFont);
    ui.useCurrent->setObjectName(QStringLiteral("useCurrent"));
    font->addWidget(ui.useCurrent);
    ui.useStandard = new QRadioButton(ui.EquationFont);
    ui.useStandard->setObjectName(QStringLiteral("useStandard"));
    font->addWidget(ui.useStandard);
    ui.FontName = new QFontComboBox(ui.EquationFont);
    ui.FontName->setObjectName(QStringLiteral("FontName"));
    ui.FontName->setFontFilters(QFontComboBox::ScalableFonts);
    font->addWidget(ui.FontName);
    auto *sizeRow = new QHBoxLayout;
    ui.useStandardFontSize = new QCheckBox(ui.EquationFont);
    ui.useStandardFontSize->setObjectName(QStringLiteral("useStandardFontSize"));
    sizeRow->addWidget(ui.useStandardFontSize);
    ui.FontSize = new UvoFontSizeCombo(ui.EquationFont);
    ui.FontSize->setObjectName(QStringLiteral("FontSize"));
    // Being editable lets a size be typed that the list lacks, and setEditText() in
    // updateWidgets() works only on an editable combo.
    ui.FontSize->setEditable(true);
    sizeRow->addWidget(ui.FontSize);
    sizeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    font->addLayout(sizeRow);
    page->addWidget(ui.EquationFont);

    ui.groupBox = new QGroupBox(this);
    ui.groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(ui.groupBox);
    // Holds the addresses of the ui pointers, not the pointers themselves, because they are still
    // null here; the loop creates each widget and stores it through the address.
    struct Row
    {
        QLabel **label;
        const char *labelName;
        QCheckBox **bold;
        const char *boldName;
        QCheckBox **italic;
        const char *italicName;
    };
    // The order here is the order of the grid rows. A new kind of text needs an entry here, a
    // caption below, and a pair of lines in both updateWidgets() and updateOptions().
    const Row rows[] = {
        {&ui.label, "label", &ui.boldVariable, "boldVariable", &ui.italicVariable, "italicVariable"},
        {&ui.label_2, "label_2", &ui.boldGreek, "boldGreek", &ui.italicGreek, "italicGreek"},
        {&ui.label_3, "label_3", &ui.boldFunctions, "boldFunctions", &ui.italicFunctions,
         "italicFunctions"},
        {&ui.label_4, "label_4", &ui.boldQuoted, "boldQuoted", &ui.italicQuoted, "italicQuoted"},
        {&ui.label_5, "label_5", &ui.boldUnits, "boldUnits", &ui.italicUnits, "italicUnits"},
    };
    int r = 0;
    for (const Row &row : rows) {
        *row.label = new QLabel(ui.groupBox);
        (*row.label)->setObjectName(QString::fromLatin1(row.labelName));
        grid->addWidget(*row.label, r, 0);
        *row.bold = new QCheckBox(ui.groupBox);
        (*row.bold)->setObjectName(QString::fromLatin1(row.boldName));
        (*row.bold)->setText(tr("Bold"));
        grid->addWidget(*row.bold, r, 1);
        *row.italic = new QCheckBox(ui.groupBox);
        (*row.italic)->setObjectName(QString::fromLatin1(row.italicName));
        (*row.italic)->setText(tr("Italic"));
        grid->addWidget(*row.italic, r, 2);
        ++r;
    }
    page->addWidget(ui.groupBox);

    setWindowTitle(tr("Fonts"));
    ui.EquationFont->setTitle(tr("Equation Font"));
    ui.useCurrent->setText(tr("Use Current Text Font"));
    ui.useStandard->setText(tr("Use Standard Equation Font"));
    ui.useStandardFontSize->setText(tr("Use Standard Font Size"));
    ui.groupBox->setTitle(tr("Font Modifiers"));
    // The row captions can be set only after the loop, which creates the labels.
    ui.label->setText(tr("Variables"));
    ui.label_2->setText(tr("Greek Letters"));
    ui.label_3->setText(tr("Functions"));
    ui.label_4->setText(tr("Quoted Text"));
    ui.label_5->setText(tr("Units"));
    // Works by object name, so it has to follow the naming of the children.
    QMetaObject::connectSlotsByName(this);
}

void UvoEOptionsFontPage::updateWidgets()
{
    if (!options)
        return;
    ui.boldVariable->setChecked(options->VariablesBold);
    ui.italicVariable->setChecked(options->VariablesItalic);
    ui.boldGreek->setChecked(options->GreekBold);
    ui.italicGreek->setChecked(options->GreekItalic);
    ui.boldFunctions->setChecked(options->FunctionsBold);
    ui.italicFunctions->setChecked(options->FunctionsItalic);
    ui.boldQuoted->setChecked(options->QuoteBold);
    ui.italicQuoted->setChecked(options->QuoteItalic);
    ui.boldUnits->setChecked(options->UnitsBold);
    ui.italicUnits->setChecked(options->UnitsItalic);

    // Both calls are needed. Qt ignores setChecked(false) on the checked button of an exclusive
    // pair, so the button that receives true does the switching and clears the other. With
    // useStandardFont true while useCurrent is checked, the first call changes nothing and the
    // second moves the mark.
    ui.useCurrent->setChecked(!options->useStandardFont);
    ui.useStandard->setChecked(options->useStandardFont);
    ui.useStandardFontSize->setChecked(options->useStandardFontSize);

    // The filter has to be in place before a font is selected, since it decides which families the
    // list offers; the test avoids rebuilding that list on every load.
    if (ui.FontName->fontFilters() != QFontComboBox::ScalableFonts)
        ui.FontName->setFontFilters(QFontComboBox::ScalableFonts);
    // A family that is not installed (the records name Windows families)
    // is shown as the family that stands in for it.
    ui.FontName->setCurrentFont(UvoFontResolver::installedFont(options->Font));
    // Read back from the combo instead of from the resolver's result, so that updateOptions()
    // compares two values from the same source. If the record asks for family A and the combo
    // shows B, this holds B.
    m_shownFamily = ui.FontName->currentFont().family();

    ui.FontSize->setEditText(fontSizeText(options->Font));

    // The size box needs both flags, the other two only useStandardFont. With useStandardFont off
    // and useStandardFontSize on, all three are disabled, but the check box keeps its mark and is
    // stored as it is, so the choice is back when the standard font is chosen again.
    ui.FontName->setEnabled(options->useStandardFont);
    ui.FontSize->setEnabled(options->useStandardFontSize && options->useStandardFont);
    ui.useStandardFontSize->setEnabled(options->useStandardFont);
}

void UvoEOptionsFontPage::updateOptions()
{
    if (!options)
        return;
    options->VariablesBold = ui.boldVariable->isChecked();
    options->VariablesItalic = ui.italicVariable->isChecked();
    options->GreekBold = ui.boldGreek->isChecked();
    options->GreekItalic = ui.italicGreek->isChecked();
    options->FunctionsBold = ui.boldFunctions->isChecked();
    options->FunctionsItalic = ui.italicFunctions->isChecked();
    options->QuoteBold = ui.boldQuoted->isChecked();
    options->QuoteItalic = ui.italicQuoted->isChecked();
    options->UnitsBold = ui.boldUnits->isChecked();
    options->UnitsItalic = ui.italicUnits->isChecked();

    // Derived from useCurrent alone, so a page with neither button checked counts as using the
    // standard font.
    options->useStandardFont = !ui.useCurrent->isChecked();
    options->useStandardFontSize = ui.useStandardFontSize->isChecked();

    // The family and size are written whatever the enabled state.
    const QString shown = ui.FontName->currentFont().family();
    // The family is written only when the user has picked another one since the load. With A in
    // the record and B shown, leaving B alone keeps A, while picking C stores C. The null test
    // covers a store before any load, when the combo's own starting family would otherwise replace
    // the record's.
    if (!m_shownFamily.isNull() && shown != m_shownFamily)
        options->Font.setFamily(shown);
    // A size that does not read, or is not above 0, keeps the record's.
    applyFontSizeText(options->Font, ui.FontSize->currentText());
}
