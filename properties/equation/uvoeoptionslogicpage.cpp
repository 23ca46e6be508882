/*
 * Lets the user pick the character for each of four logic operators. Every combo item shows a
 * character and carries its decimal code as text, the form in which the record holds it, so
 * loading is a search for that text and storing is a copy of it. The constructor first creates the
 * combos, then fills them, and leaves loading to updateWidgets().
 */
#include "properties/equation/uvoeoptionslogicpage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "equation/options/uvoeoptions.h"

namespace {

// Code 38 becomes an item that shows "&" and carries the string "38". A QChar holds one UTF-16
// unit, so codes must not exceed 65535.
void addCodes(QComboBox *combo, std::initializer_list<int> codes)
{
    for (int code : codes)
        combo->addItem(QString(QChar(code)), QString::number(code));
}

// The item whose code text is exactly the field; none when no item has it.
void showCode(QComboBox *combo, const QString &code)
{
    // findData() gives -1 when nothing matches, and setCurrentIndex(-1) then leaves the combo
    // without a selection, the state that readCode() tests for.
    combo->setCurrentIndex(combo->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// A combo showing no item leaves the field as it was: the record may hold
// a code that this page does not offer.
void readCode(const QComboBox *combo, QString &field)
{
    if (combo->currentIndex() >= 0)
        field = combo->currentData(Qt::UserRole).toString();
}

} // namespace

UvoEOptionsLogicPage::UvoEOptionsLogicPage(UvoEOptions *options, QWidget *parent)
    : UvoEOptionsPageBase(options, parent)
{
    setupUi();
    // Qt selects the first item added to an empty combo, so until updateWidgets() has run the page
    // stands for the codes 38, 8835, 126 and 8801, and updateOptions() would store them.
    addCodes(ui.andSymbol, {38, 8743, 8226});
    addCodes(ui.impliesSymbol, {8835, 8594});
    addCodes(ui.notSymbol, {126, 172});
    addCodes(ui.iffSymbol, {8801, 8596});
}

void UvoEOptionsLogicPage::setupUi()
{
    nameAfterClass("UvoEOptionsLogicPage");
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    // Takes the ui pointers by reference, so the widgets it creates end up in the form.
    auto add = [&](QLabel *&label, const char *labelName, const QString &text, QComboBox *&combo,
                   const char *comboName) {
        label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(labelName));
        combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(comboName));
        form->addRow(label, combo);
    };
    add(ui.label, "label", tr("And Symbol"), ui.andSymbol, "andSymbol");
    add(ui.label_2, "label_2", tr("Implies Symbol"), ui.impliesSymbol, "impliesSymbol");
    add(ui.label_3, "label_3", tr("Not Symbol"), ui.notSymbol, "notSymbol");
    add(ui.label_4, "label_4", tr("Iff Symbol"), ui.iffSymbol, "iffSymbol");
    row->addLayout(form);
    row->addItem(new QSpacerItem(167, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setWindowTitle(tr("Logic Symbols"));
    QMetaObject::connectSlotsByName(this);
}

void UvoEOptionsLogicPage::updateWidgets()
{
    if (!options)
        return;
    showCode(ui.andSymbol, options->logicAnd);
    showCode(ui.notSymbol, options->logicNot);
    showCode(ui.impliesSymbol, options->logicImplies);
    showCode(ui.iffSymbol, options->logicIff);
}

void UvoEOptionsLogicPage::updateOptions()
{
    if (!options)
        return;
    readCode(ui.andSymbol, options->logicAnd);
    readCode(ui.notSymbol, options->logicNot);
    readCode(ui.impliesSymbol, options->logicImplies);
    readCode(ui.iffSymbol, options->logicIff);
}
