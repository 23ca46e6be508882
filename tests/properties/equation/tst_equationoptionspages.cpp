// The seven pages of the Equation Options dialog: each loaded from a record,
// set through its controls and applied, the record then checked.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "common/uvotest.h"
#include "equation/options/uvoeoptions.h"
#include "foundation/fontresolver.h"
#include "properties/equation/uvoeoptionsfontpage.h"
#include "properties/equation/uvoeoptionslogicpage.h"
#include "properties/equation/uvoeoptionsmacrospage.h"
#include "properties/equation/uvoeoptionsmatixpage.h"
#include "properties/equation/uvoeoptionsstylepage.h"
#include "properties/equation/uvoeoptionsunits.h"
#include "properties/equation/uvoeoptionsvectorpage.h"

namespace {

// Restores the default locale when the test leaves the scope.
struct LocaleScope
{
    // The default locale is shared by the whole process, so a test that changes it must put it
    // back. The destructor does so even when a failed check returns early.
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    // Goes back to the C locale that initTestCase sets, not to the one that was the default before
    // this object.
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

// A family other than the one shown, from the combo's own list.
QString otherFamily(const QFontComboBox *combo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) != combo->currentText())
            return combo->itemText(i);
    // An empty result means that the list holds no second family; the caller has to check for it.
    return {};
}

// Clicks a check box or radio button on its indicator: its centre may lie
// beyond a short text, outside the part that takes clicks.
void clickIndicator(QWidget *button)
{
    // Six pixels in from the left edge, at half height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

// The tests share one pattern: build a UvoEOptions record, put a page on it, load the controls
// with updateWidgets, change them, and write them back with update. The record must outlive the
// page, so it is declared first. Some controls apply the page as soon as they are clicked; those
// tests show the page, send a real click and then read the record without calling update.
class TestEquationOptionsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Fonts
    void fontsCurrentFontDisablesStandardControls();
    void fontsCheckingStandardSizeEnablesSizeAtOnce();
    // QtTest runs a slot ending in _data first and then the slot of the same name once for each
    // row it added.
    void fontsSizeText_data();
    void fontsSizeText();
    void fontsFractionalSizeKeptWhenUnchanged();
    void fontsDisabledControlsStillWrite();
    void fontsStandInFamilyKeepsRecordFamily();
    void fontsModifierBoxes();

    // Vectors
    void vectorsWithoutAutomaticRecognition();
    void vectorsSelectLettersEnablesLettersAtOnce();
    void vectorsUncheckingRecognitionAppliesAtOnce();
    void vectorsLetterBoxesEditTheirLetters();
    void vectorsOutOfRangeChoiceKept();
    void vectorsPicturesLoaded();

    // Styles
    void stylesRadioGroups();
    void stylesOutOfRangeMultiplyKept();
    void stylesTabWidth_data();
    void stylesTabWidth();
    void stylesSwitches();

    // Logic symbols
    void logicDefaultsShowTheirCharacters();
    void logicUnlistedCodeKeepsField_data();
    void logicUnlistedCodeKeepsField();
    void logicChoiceStoresCode();

    // Units
    void unitsPresetRoundTrip();
    void unitsLines_data();
    void unitsLines();

    // Matrix
    void matrixShowsGapsAndAlignment();
    void matrixGapText_data();
    void matrixGapText();
    void matrixDecimalComma();

    // Shortcuts
    void shortcutsPresetRoundTrip();
    void shortcutsLines_data();
    void shortcutsLines();

    void nullRecordDoesNothing();
};

void TestEquationOptionsPages::initTestCase()
{
    // Pages read and write decimals by the default locale, as matrixDecimalComma shows. Fixing it
    // here makes texts such as 12.5 read the same on each machine.
    QLocale::setDefault(QLocale::c());
}

// ------------------------------------------------------------------- Fonts

void TestEquationOptionsPages::fontsCurrentFontDisablesStandardControls()
{
    UvoEOptions o(0);
    o.useStandardFont = false;
    // On in the record, yet the size controls must still be disabled below, because
    // useStandardFont is off and overrules it.
    o.useStandardFontSize = true;
    UvoEOptionsFontPage page(&o);
    page.updateWidgets();
    QVERIFY(page.ui.useCurrent->isChecked());
    QVERIFY(!page.ui.useStandard->isChecked());
    QVERIFY(!page.ui.FontName->isEnabled());
    QVERIFY(!page.ui.useStandardFontSize->isEnabled());
    QVERIFY(!page.ui.FontSize->isEnabled());
    QCOMPARE(page.ui.FontName->fontFilters(), QFontComboBox::ScalableFonts);

    // Choosing the standard font applies the page and enables all three.
    page.show();
    // A simulated mouse click needs a page that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    clickIndicator(page.ui.useStandard);
    // update is not called here: the click alone has written the record.
    QVERIFY(o.useStandardFont);
    QVERIFY(page.ui.FontName->isEnabled());
    QVERIFY(page.ui.useStandardFontSize->isEnabled());
    QVERIFY(page.ui.FontSize->isEnabled());
}

void TestEquationOptionsPages::fontsCheckingStandardSizeEnablesSizeAtOnce()
{
    UvoEOptions o(0);
    o.useStandardFont = true;
    o.useStandardFontSize = false;
    UvoEOptionsFontPage page(&o);
    page.updateWidgets();
    // With the standard font on and the standard size off, just the size box is disabled.
    QVERIFY(page.ui.FontName->isEnabled());
    QVERIFY(page.ui.useStandardFontSize->isEnabled());
    QVERIFY(!page.ui.FontSize->isEnabled());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Neither update nor updateWidgets follows, so both the stored flag and the enabled size box
    // must result from the click.
    clickIndicator(page.ui.useStandardFontSize);
    QVERIFY(o.useStandardFontSize);
    QVERIFY(page.ui.FontSize->isEnabled());
}

void TestEquationOptionsPages::fontsSizeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::newRow("plain number in points") << "10" << 10.0;
    // An inch is 72 points or 2.54 cm, so 1 cm is 72 / 2.54 = 28.346 points, and 5 mm below is
    // half of that, 14.173.
    QTest::newRow("centimetre") << "1cm" << 28.3464566929;
    QTest::newRow("inch") << "1in" << 72.0;
    QTest::newRow("millimetres") << "5mm" << 14.1732283465;
    QTest::newRow("fraction of a point") << "12.5" << 12.5;
    // Texts that do not give a usable size keep the record's 11 points.
    QTest::newRow("empty") << "" << 11.0;
    QTest::newRow("unreadable") << "abc" << 11.0;
    QTest::newRow("zero") << "0" << 11.0;
    QTest::newRow("negative") << "-4" << 11.0;
}

void TestEquationOptionsPages::fontsSizeText()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    UvoEOptions o(0);
    o.useStandardFont = o.useStandardFontSize = true;
    // Differs from the sizes expected of readable texts, so 11 after the apply means that the text
    // was refused.
    o.Font.setPointSizeF(11);
    UvoEOptionsFontPage page(&o);
    page.updateWidgets();
    // Puts free text into the box without choosing an entry of its list.
    page.ui.FontSize->setEditText(text);
    page.update();
    // The expected sizes are rounded decimals, hence a tolerance in place of an exact comparison.
    QVERIFY2(qAbs(o.Font.pointSizeF() - points) < 0.01, qPrintable(QString::number(o.Font.pointSizeF())));
}

void TestEquationOptionsPages::fontsFractionalSizeKeptWhenUnchanged()
{
    UvoEOptions o(0);
    o.Font.setPointSizeF(12.5);
    UvoEOptionsFontPage page(&o);
    page.updateWidgets();
    // The fraction has to be shown in full, since the apply below reads the size from this text; a
    // rounded display would change a record nobody edited.
    QCOMPARE(page.ui.FontSize->currentText(), QString("12.5"));
    page.update();
    QCOMPARE(o.Font.pointSizeF(), 12.5);
}

void TestEquationOptionsPages::fontsDisabledControlsStillWrite()
{
    UvoEOptions o(0);
    o.useStandardFont = true;
    o.useStandardFontSize = true;
    UvoEOptionsFontPage page(&o);
    page.updateWidgets();
    const QString family = otherFamily(page.ui.FontName);
    QVERIFY(!family.isEmpty());
    // Family and size are changed without an apply, so the record still holds the old values until
    // the click below.
    page.ui.FontName->setCurrentFont(QFont(family));
    page.ui.FontSize->setEditText("20");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // One click switches the standard font off and writes the whole page, including the family and
    // size whose controls it disables.
    clickIndicator(page.ui.useCurrent);
    QVERIFY(!o.useStandardFont);
    QVERIFY(!page.ui.FontSize->isEnabled());
    QCOMPARE(o.Font.family(), page.ui.FontName->currentFont().family());
    QCOMPARE(o.Font.pointSizeF(), 20.0);
}

// A record can name a family that is not installed. The page then shows another in its place, and
// an apply without changes must keep the name in the record.
void TestEquationOptionsPages::fontsStandInFamilyKeepsRecordFamily()
{
    UvoEOptions o(0);
    o.useStandardFont = true;
    QCOMPARE(o.Font.family(), QString("Times New Roman"));
    UvoEOptionsFontPage page(&o);
    page.updateWidgets();
    const QString standIn = UvoFontResolver::installedFamily("Times New Roman");
    if (QFontDatabase::families().contains(standIn))
        QCOMPARE(page.ui.FontName->currentFont().family(), standIn);
    // Nothing was touched, so name and size must come through unchanged, whatever family the combo
    // shows.
    page.update();
    QCOMPARE(o.Font.family(), QString("Times New Roman"));
    QCOMPARE(o.Font.pointSizeF(), 12.0);
}

void TestEquationOptionsPages::fontsModifierBoxes()
{
    UvoEOptions o(0);
    UvoEOptionsFontPage page(&o);
    struct Pair
    {
        QCheckBox *box;
        // A pointer to a member lets one loop read and write a different flag on each round, as
        // o.*p.field.
        bool UvoEOptions::*field;
    };
    const Pair pairs[] = {
        {page.ui.boldVariable, &UvoEOptions::VariablesBold},
        {page.ui.italicVariable, &UvoEOptions::VariablesItalic},
        {page.ui.boldGreek, &UvoEOptions::GreekBold},
        {page.ui.italicGreek, &UvoEOptions::GreekItalic},
        {page.ui.boldFunctions, &UvoEOptions::FunctionsBold},
        {page.ui.italicFunctions, &UvoEOptions::FunctionsItalic},
        {page.ui.boldQuoted, &UvoEOptions::QuoteBold},
        {page.ui.italicQuoted, &UvoEOptions::QuoteItalic},
        {page.ui.boldUnits, &UvoEOptions::UnitsBold},
        {page.ui.italicUnits, &UvoEOptions::UnitsItalic},
    };
    for (const Pair &p : pairs) {
        // A copy of the record to compare with. The record is not reset between rounds, so the
        // flags turned earlier stay turned.
        UvoEOptions before = o;
        page.updateWidgets();
        QCOMPARE(p.box->isChecked(), o.*p.field);
        p.box->setChecked(!p.box->isChecked());
        page.update();
        QCOMPARE(o.*p.field, !(before.*p.field));
        // Nothing else changed.
        before.*p.field = o.*p.field;
        // The copy has now taken over the one expected change, so the ten flags must agree. Two
        // boxes wired to the same flag, or a bold box wired to an italic one, would fail here.
        for (const Pair &q : pairs)
            QCOMPARE(o.*q.field, before.*q.field);
    }
}

// ----------------------------------------------------------------- Vectors

void TestEquationOptionsPages::vectorsWithoutAutomaticRecognition()
{
    UvoEOptions o(0);
    o.UseAutomaticVectors = false;
    // The value at which the letter boxes are enabled while recognition is on, as the next test
    // shows. That they are disabled here is thus due to recognition being off.
    o.LowerCase = 2;
    UvoEOptionsVectorPage page(&o);
    page.updateWidgets();
    QCOMPARE(page.ui.lowerCase.size(), 3);
    QCOMPARE(page.ui.doubleCaps.size() + page.ui.display.size(), 8);
    QCOMPARE(page.ui.letters.size(), 26);
    for (QRadioButton *b : page.ui.lowerCase + page.ui.doubleCaps + page.ui.display)
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QCheckBox *b : page.ui.letters)
        QVERIFY(!b->isEnabled());
    // These do not depend on recognition and stay usable.
    QVERIFY(page.ui.detectColumnVectors->isEnabled());
    QVERIFY(page.ui.arrowTriangle->isEnabled() && page.ui.arrowLines->isEnabled());
    // Eleven names, as many as the 3 and 8 radio buttons counted above.
    for (const char *name : {"DCIgnore", "DCVectors", "DCLineSegments", "DCLines", "LCBold", "LCLineBelow",
                             "LCTildeBelow", "LCArrow", "LCIgnore", "LCBestGuess", "LCSelectLetters"})
        QVERIFY2(page.findChild<QRadioButton *>(name), name);
}

void TestEquationOptionsPages::vectorsSelectLettersEnablesLettersAtOnce()
{
    UvoEOptions o(0);
    o.UseAutomaticVectors = true;
    // The value is the position in the lowerCase group, so button 1 must be checked after loading.
    o.LowerCase = 1;
    UvoEOptionsVectorPage page(&o);
    page.updateWidgets();
    QVERIFY(page.ui.lowerCase.at(1)->isChecked());
    for (QCheckBox *b : page.ui.letters)
        QVERIFY(!b->isEnabled());
    for (QRadioButton *b : page.ui.lowerCase + page.ui.doubleCaps + page.ui.display)
        QVERIFY(b->isEnabled());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Stores 2 and enables the letters in the same step; going back to 0 below must disable them
    // again just as promptly.
    clickIndicator(page.findChild<QRadioButton *>("LCSelectLetters"));
    QCOMPARE(o.LowerCase, 2);
    for (QCheckBox *b : page.ui.letters)
        QVERIFY(b->isEnabled());
    clickIndicator(page.findChild<QRadioButton *>("LCIgnore"));
    QCOMPARE(o.LowerCase, 0);
    QVERIFY(!page.ui.letters.first()->isEnabled());
}

void TestEquationOptionsPages::vectorsUncheckingRecognitionAppliesAtOnce()
{
    UvoEOptions o(0);
    o.UseAutomaticVectors = true;
    o.LowerCase = 2;
    o.DisplayVect = 0;
    UvoEOptionsVectorPage page(&o);
    page.updateWidgets();
    // setChecked in code is no click, so the record keeps 0 until recognition is clicked.
    page.ui.display.at(3)->setChecked(true); // written along with the click
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    clickIndicator(page.ui.autorecognition);
    QVERIFY(!o.UseAutomaticVectors);
    // The choice is written even though the same click disables its buttons.
    QCOMPARE(o.DisplayVect, 3);
    QVERIFY(!page.ui.letters.first()->isEnabled());
    QVERIFY(!page.ui.display.first()->isEnabled());
    QVERIFY(page.ui.detectColumnVectors->isEnabled());
}

void TestEquationOptionsPages::vectorsLetterBoxesEditTheirLetters()
{
    UvoEOptions o(0);
    o.UseAutomaticVectors = true;
    o.LowerCase = 2;
    UvoEOptionsVectorPage page(&o);
    page.updateWidgets();
    // A letter box carries its letter both as object name and as text, which is how the search for
    // "q" below finds its box.
    QCOMPARE(page.letterBox('x')->objectName(), QString("x"));
    QCOMPARE(page.letterBox('x')->text(), QString("x"));
    page.letterBox('x')->setChecked(true);
    page.update();
    QVERIFY(o.Letters_X);
    // W is the neighbour of X, so a table shifted by one letter would show here.
    QVERIFY(!o.Letters_W);
    page.letterBox('w')->setChecked(true);
    page.letterBox('x')->setChecked(false);
    page.update();
    QVERIFY(o.Letters_W);
    QVERIFY(!o.Letters_X);
    // Goes through the alphabet by letterFlag, so a flag set by mistake for another letter is
    // found too.
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != 'w')
            QVERIFY(!o.letterFlag(QLatin1Char(c)));
    // Loaded back from the record.
    o.Letters_Q = true;
    // The record was changed behind the page, which shows it after this reload.
    page.updateWidgets();
    QVERIFY(page.findChild<QCheckBox *>("q")->isChecked());
}

void TestEquationOptionsPages::vectorsOutOfRangeChoiceKept()
{
    UvoEOptions o(0);
    o.UseAutomaticVectors = true;
    // Beyond the last button of its group. It loads as no choice at all, and an apply with nothing
    // checked must leave 7 in the record.
    o.DoubleCaps = 7;
    o.DisplayVect = 2;
    o.ArrowHeadStyle = 1;
    UvoEOptionsVectorPage page(&o);
    page.updateWidgets();
    for (QRadioButton *b : page.ui.doubleCaps)
        QVERIFY(!b->isChecked());
    // The odd value in one group does not stop the other groups from loading.
    QVERIFY(page.ui.display.at(2)->isChecked());
    QVERIFY(page.ui.arrowLines->isChecked() && !page.ui.arrowTriangle->isChecked());
    page.update();
    QCOMPARE(o.DoubleCaps, 7);
    QCOMPARE(o.DisplayVect, 2);
    QCOMPARE(o.ArrowHeadStyle, 1);
    // A reload after another record value unchecks the old choice.
    o.DisplayVect = 9;
    // DisplayVect goes from 2 to 9, so button 2 must be cleared. Radio buttons are exclusive by
    // default, and Qt ignores setChecked(false) on the checked one, so clearing takes more than
    // that call.
    page.updateWidgets();
    for (QRadioButton *b : page.ui.display)
        QVERIFY(!b->isChecked());
}

void TestEquationOptionsPages::vectorsPicturesLoaded()
{
    UvoEOptions o(0);
    UvoEOptionsVectorPage page(&o);
    // Read right after construction: the pictures do not wait for updateWidgets.
    QCOMPARE(page.ui.pictures.size(), 8);
    for (QLabel *l : page.ui.pictures) {
        QVERIFY(!l->pixmap().isNull());
        QVERIFY(l->text().isEmpty());
    }
    QCOMPARE(page.ui.pictures.last()->objectName(), QString("label_8"));
}

// ------------------------------------------------------------------ Styles

void TestEquationOptionsPages::stylesRadioGroups()
{
    UvoEOptions o(0);
    // Different positions in the groups, so that values mixed up between groups would show.
    o.NegativeNumberStyle = 1;
    o.IntegralStyle = 0;
    o.PermCombStyle = 2;
    UvoEOptionsStylePage page(&o);
    page.updateWidgets();
    QVERIFY(!page.ui.negative.at(0)->isChecked());
    QVERIFY(page.ui.negative.at(1)->isChecked());
    QVERIFY(!page.ui.negative.at(2)->isChecked());
    QVERIFY(page.ui.integral.at(0)->isChecked() && !page.ui.integral.at(1)->isChecked());
    QVERIFY(page.ui.combperm.at(2)->isChecked());
    // The number in the object name is the position in the group and also the value stored.
    QCOMPARE(page.ui.negative.at(1)->objectName(), QString("negative1"));
    QCOMPARE(page.ui.negative.at(1)->iconSize(), QSize(24, 24));
    QCOMPARE(page.ui.integral.at(1)->iconSize(), QSize(24, 48));
    for (QRadioButton *b : page.ui.multiplication + page.ui.negative + page.ui.combperm + page.ui.integral)
        QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));

    // Four groups are changed before a single apply, which must write each to its own field.
    page.ui.negative.at(2)->setChecked(true);
    page.ui.integral.at(1)->setChecked(true);
    page.ui.combperm.at(0)->setChecked(true);
    page.ui.multiplication.at(1)->setChecked(true);
    page.update();
    QCOMPARE(o.NegativeNumberStyle, 2);
    QCOMPARE(o.IntegralStyle, 1);
    QCOMPARE(o.PermCombStyle, 0);
    QCOMPARE(o.MultiplyStyle, 1);
}

void TestEquationOptionsPages::stylesOutOfRangeMultiplyKept()
{
    UvoEOptions o(0);
    // No button stands for 3, so none may be checked and the apply must not replace the value.
    o.MultiplyStyle = 3;
    UvoEOptionsStylePage page(&o);
    page.updateWidgets();
    for (QRadioButton *b : page.ui.multiplication)
        QVERIFY(!b->isChecked());
    page.update();
    QCOMPARE(o.MultiplyStyle, 3);
}

void TestEquationOptionsPages::stylesTabWidth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // Expected as typed, with no limit applied, as long as it fits the three places of the mask.
    QTest::newRow("above the reader's range") << "120" << 120;
    QTest::newRow("small") << "5" << 5;
    QTest::newRow("empty keeps the record") << "" << 80;
}

void TestEquationOptionsPages::stylesTabWidth()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    UvoEOptions o(0);
    o.TabWidth = 80;
    UvoEOptionsStylePage page(&o);
    page.updateWidgets();
    QCOMPARE(page.ui.tabWidth->text(), QString("80"));
    // In Qt's mask language 0 is an optional digit and 9 a required one, so the field takes at
    // most three characters, digits alone.
    QCOMPARE(page.ui.tabWidth->inputMask(), QString("009"));
    // Clearing the whole field first makes the typed digits start at the first place instead of
    // overwriting part of the 80.
    page.ui.tabWidth->selectAll();
    QTest::keyClick(page.ui.tabWidth, Qt::Key_Delete);
    // For the empty row this sends no keys and the field stays blank.
    QTest::keyClicks(page.ui.tabWidth, typed);
    page.update();
    QCOMPARE(o.TabWidth, stored);
    // The apply also reloads the field: after the empty row it shows 80 again, the value kept in
    // the record.
    QCOMPARE(page.ui.tabWidth->text(), QString::number(stored));
}

void TestEquationOptionsPages::stylesSwitches()
{
    UvoEOptions o(0);
    // Starts off, while AlignEquals starts on. Each switch is turned the other way below, so a
    // page that wrote one fixed value would fail.
    o.UseWingdings = false;
    o.ShrinkNonAlgebraicFractions = false;
    o.AlignEquals = true;
    UvoEOptionsStylePage page(&o);
    page.updateWidgets();
    QVERIFY(page.ui.alignEqual->isChecked());
    QCOMPARE(page.ui.convertEquationNumbers->text(), QString("Convert (1), (2) etc"));
    page.ui.convertEquationNumbers->setChecked(true);
    page.ui.formatMixedNumerals->setChecked(true);
    page.ui.raiseDecimalPoint->setChecked(true);
    page.ui.wipeBackground->setChecked(true);
    page.ui.alignEqual->setChecked(false);
    page.update();
    // The field names differ from those of the boxes: UseWingdings goes with
    // convertEquationNumbers, and ShrinkNonAlgebraicFractions with formatMixedNumerals.
    QVERIFY(o.UseWingdings);
    QVERIFY(o.ShrinkNonAlgebraicFractions);
    QVERIFY(o.RaiseDecimal);
    QVERIFY(o.WipeBackground);
    QVERIFY(!o.AlignEquals);
}

// ----------------------------------------------------------- Logic symbols

void TestEquationOptionsPages::logicDefaultsShowTheirCharacters()
{
    UvoEOptions o(0);
    // A symbol is kept as the decimal code of its character in text form: 8226 is 0x2022, shown
    // below as that character.
    o.logicAnd = "8226";
    o.logicImplies = "8835";
    o.logicNot = "126";
    o.logicIff = "8801";
    UvoEOptionsLogicPage page(&o);
    QCOMPARE(page.ui.andSymbol->count(), 3);
    // The item data holds the code and the item text the character, so the record can be matched
    // without reading the text.
    QCOMPARE(page.ui.andSymbol->itemData(0).toString(), QString("38"));
    QCOMPARE(page.ui.andSymbol->itemText(1), QString(QChar(0x2227)));
    page.updateWidgets();
    QCOMPARE(page.ui.andSymbol->currentText(), QString(QChar(0x2022)));
    QCOMPARE(page.ui.impliesSymbol->currentText(), QString(QChar(0x2283)));
    QCOMPARE(page.ui.notSymbol->currentText(), QString("~"));
    QCOMPARE(page.ui.iffSymbol->currentText(), QString(QChar(0x2261)));
    page.update();
    QCOMPARE(o.logicAnd, QString("8226"));
    QCOMPARE(o.logicImplies, QString("8835"));
    QCOMPARE(o.logicNot, QString("126"));
    QCOMPARE(o.logicIff, QString("8801"));
}

// Codes are compared as text, not as numbers: " 8226" and "08226" would both read as 8226, yet
// neither may select that entry.
void TestEquationOptionsPages::logicUnlistedCodeKeepsField_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("leading blank") << " 8226";
    QTest::newRow("leading zero") << "08226";
    QTest::newRow("logical or") << "8744";
    QTest::newRow("empty") << "";
}

void TestEquationOptionsPages::logicUnlistedCodeKeepsField()
{
    QFETCH(QString, code);
    UvoEOptions o(0);
    o.logicAnd = code;
    o.logicNot = "172";
    UvoEOptionsLogicPage page(&o);
    page.updateWidgets();
    // No entry is selected, which tells the apply to leave the field as it is, down to the leading
    // blank or zero.
    QCOMPARE(page.ui.andSymbol->currentIndex(), -1);
    page.update();
    QCOMPARE(o.logicAnd, code);
    QCOMPARE(o.logicNot, QString("172"));
}

void TestEquationOptionsPages::logicChoiceStoresCode()
{
    UvoEOptions o(0);
    o.logicAnd = "8226";
    o.logicIff = "8801";
    UvoEOptionsLogicPage page(&o);
    page.updateWidgets();
    page.ui.andSymbol->setCurrentIndex(1);
    page.ui.iffSymbol->setCurrentIndex(1);
    page.update();
    // Entry 1 shows 0x2227, which is 8743 in decimal.
    QCOMPARE(o.logicAnd, QString("8743"));
    QCOMPARE(o.logicIff, QString("8596"));
    // The keyword list reflects the new code as soon as the record holds it.
    QVERIFY(o.logicKeywords().contains("_and,8743"));
}

// ------------------------------------------------------------------- Units

void TestEquationOptionsPages::unitsPresetRoundTrip()
{
    UvoEOptions o(0);
    // The list that a new record starts with.
    const QString preset = o.UnitsList;
    UvoEOptionsUnits page(&o);
    page.updateWidgets();
    const QStringList lines = page.ui.units->toPlainText().split('\n');
    // The list is joined by commas in the record and shown with one unit to a line.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.first(), QString("cm"));
    QCOMPARE(lines.last(), QString("kg"));
    page.update();
    QCOMPARE(o.UnitsList, preset);
}

void TestEquationOptionsPages::unitsLines_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Number of lines in the control after the apply, which can differ from the number typed.
    QTest::addColumn<int>("linesAfter");
    // A final line feed leaves an empty last entry, so the stored list ends in a comma and reads
    // back as three lines.
    QTest::newRow("final line feed") << "cm\nkm\n" << "cm,km," << 3;
    QTest::newRow("blank line") << "cm\n\nkm" << "cm,,km" << 3;
    // Two lines typed become three: the comma is the separator in the record and cannot be told
    // from a line break once stored.
    QTest::newRow("comma splits a line") << "cm,km\nmm" << "cm,km,mm" << 3;
    QTest::newRow("blanks stay") << " cm \nkm" << " cm ,km" << 2;
    // Splitting an empty text gives one empty part, hence one line and not none.
    QTest::newRow("empty") << "" << "" << 1;
}

void TestEquationOptionsPages::unitsLines()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, linesAfter);
    UvoEOptions o(0);
    UvoEOptionsUnits page(&o);
    page.updateWidgets();
    page.ui.units->setPlainText(typed);
    page.update();
    QCOMPARE(o.UnitsList, stored);
    QCOMPARE(page.ui.units->toPlainText().split('\n').size(), linesAfter);
}

// ------------------------------------------------------------------ Matrix

void TestEquationOptionsPages::matrixShowsGapsAndAlignment()
{
    UvoEOptions o(0);
    // Gaps are kept in hundredths of what the field shows: 500 appears as 5, and 10 as 0.1.
    o.MatrixHorizontalSpacing = 500;
    o.MatrixVerticalSpacing = 10;
    o.MatrixAlign = 1;
    UvoEOptionsMatixPage page(&o);
    page.updateWidgets();
    QCOMPARE(page.ui.columnGap->text(), QString("5"));
    QCOMPARE(page.ui.rowGap->text(), QString("0.1"));
    QVERIFY(page.ui.center->isChecked());
    QCOMPARE(page.ui.center->text(), QString("Center"));
    QVERIFY(!page.ui.left->isChecked() && !page.ui.right->isChecked());
    QVERIFY(!page.ui.label->pixmap().isNull());
    // An apply without edits must bring the same whole numbers back from the shown text.
    page.update();
    QCOMPARE(o.MatrixHorizontalSpacing, 500);
    QCOMPARE(o.MatrixVerticalSpacing, 10);
    QCOMPARE(o.MatrixAlign, 1);

    page.ui.right->setChecked(true);
    page.update();
    // The stored value is 0, 1 or 2 for left, center and right; 5 has no button.
    QCOMPARE(o.MatrixAlign, 2);
    o.MatrixAlign = 5; // outside: nothing checked, kept on apply
    page.updateWidgets();
    QVERIFY(!page.ui.left->isChecked() && !page.ui.center->isChecked() && !page.ui.right->isChecked());
    page.update();
    QCOMPARE(o.MatrixAlign, 5);
}

void TestEquationOptionsPages::matrixGapText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // 2.999 times 100 is 299.9, which is cut to 299.
    QTest::newRow("truncated, not rounded") << "2.999" << 299;
    // In binary, 1.15 * 100 comes out just under 115 and 0.29 * 100 just under 29. A plain cut
    // would store 114 and 28, so the conversion must absorb that noise and still cut 299.9 down.
    QTest::newRow("binary noise 1.15") << "1.15" << 115;
    QTest::newRow("binary noise 0.29") << "0.29" << 29;
    // The field takes expressions as well as numbers: 1/2 is 0.5 and gives 50, and pi gives 314.
    QTest::newRow("fraction") << "1/2" << 50;
    QTest::newRow("pi") << "pi" << 314;
    QTest::newRow("no clamp") << "40" << 4000;
    QTest::newRow("empty keeps") << "" << 333;
    QTest::newRow("unreadable keeps") << "abc" << 333;
    // Times 100 this is far beyond the largest int, about 2.1 thousand million, so the record is
    // kept instead of storing an overflowed value.
    QTest::newRow("beyond int keeps") << "99999999999" << 333;
}

void TestEquationOptionsPages::matrixGapText()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    UvoEOptions o(0);
    // No readable row gives 333, so finding it after the apply means that the text was refused.
    o.MatrixHorizontalSpacing = 333;
    o.MatrixVerticalSpacing = 333;
    UvoEOptionsMatixPage page(&o);
    page.updateWidgets();
    page.ui.columnGap->setText(typed);
    page.ui.rowGap->setText(typed);
    page.update();
    QCOMPARE(o.MatrixHorizontalSpacing, stored);
    QCOMPARE(o.MatrixVerticalSpacing, stored);
}

void TestEquationOptionsPages::matrixDecimalComma()
{
    // Declared before the page, so the German locale stays in force until the page is gone.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    UvoEOptions o(0);
    o.MatrixHorizontalSpacing = 125;
    UvoEOptionsMatixPage page(&o);
    page.updateWidgets();
    // The comma is used for display and, with the 1,5 typed below, for reading too.
    QCOMPARE(page.ui.columnGap->text(), QString("1,25"));
    page.ui.columnGap->setText("1,5");
    page.update();
    QCOMPARE(o.MatrixHorizontalSpacing, 150);
}

// --------------------------------------------------------------- Shortcuts

void TestEquationOptionsPages::shortcutsPresetRoundTrip()
{
    UvoEOptions o(0);
    // The preset closes with a separator, which explains the empty last line expected below.
    QVERIFY(o.MacroList.endsWith('%'));
    UvoEOptionsMacrosPage page(&o);
    page.updateWidgets();
    const QStringList lines = page.ui.plainTextEdit->toPlainText().split('\n');
    QCOMPARE(lines, QStringList({QString::fromUtf8("qf\u00bbx=(-b+-sr(b2-4ac))/2a"),
                                 QString::fromUtf8("pv7\u00bb3.1415927"),
                                 QString::fromUtf8("pv20\u00bb3.14159265358979323846"), QString()}));
    page.update();
    // The round trip drops the closing separator of the preset but keeps the pairs.
    QCOMPARE(o.MacroList, QString("qf%x=(-b+-sr(b2-4ac))/2a%pv7%3.1415927%pv20%3.14159265358979323846"));
    // Three pairs, counted as single entries.
    QCOMPARE(o.macroList().size(), 6);
}

void TestEquationOptionsPages::shortcutsLines_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("tab acts as the mark") << "qq\tquadratic\npv\u00bb3.14" << "qq%quadratic%pv%3.14";
    QTest::newRow("blank line skipped") << "a\u00bbx\n\n  \nb\u00bby" << "a%x%b%y";
    // The empty expansion keeps its place between two percent signs. Without it b would become the
    // expansion of a, and the later pairs would shift by one.
    QTest::newRow("shortcut alone keeps the pairs after it") << "a\nb\u00bby" << "a%%b%y";
    // The first mark splits the line; later marks and tabs belong to the expansion.
    QTest::newRow("second mark stays in the expansion") << "a\u00bbx\u00bby\tz" << "a%x\u00bby\tz";
    // A percent sign inside a text would read back as a separator, so 50% is stored as 50.
    QTest::newRow("percent dropped") << "a\u00bb50%\nb\u00bby" << "a%50%b%y";
    QTest::newRow("trailing lines dropped") << "a\u00bbx\n\n\n" << "a%x";
    QTest::newRow("blanks stay") << " a \u00bb x " << " a % x ";
    QTest::newRow("empty") << "" << "";
}

void TestEquationOptionsPages::shortcutsLines()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    UvoEOptions o(0);
    UvoEOptionsMacrosPage page(&o);
    page.updateWidgets();
    page.ui.plainTextEdit->setPlainText(typed);
    page.update();
    QCOMPARE(o.MacroList, stored);
    // What is shown after the apply reads back to the same list.
    QCOMPARE(UvoEOptionsMacrosPage::listFromLines(page.ui.plainTextEdit->toPlainText()), stored);
}

// A page without a record can be built, applied and reset to defaults, and still has no record
// afterwards.
void TestEquationOptionsPages::nullRecordDoesNothing()
{
    UvoEOptionsFontPage fonts(nullptr);
    UvoEOptionsVectorPage vectors(nullptr);
    UvoEOptionsStylePage styles(nullptr);
    UvoEOptionsLogicPage logic(nullptr);
    UvoEOptionsUnits units(nullptr);
    UvoEOptionsMatixPage matrix(nullptr);
    UvoEOptionsMacrosPage macros(nullptr);
    // The list type is spelled out because the seven pointers have different types, from which the
    // compiler could not deduce a common one.
    for (UvoEOptionsPageBase *page : std::initializer_list<UvoEOptionsPageBase *>{
             &fonts, &vectors, &styles, &logic, &units, &matrix, &macros}) {
        page->update();
        page->updateDefaults();
        QVERIFY(!page->record());
    }
    // Names and titles come from the constructor and so are there without a record.
    QCOMPARE(fonts.objectName(), QString("UvoEOptionsFontPage"));
    QCOMPARE(matrix.objectName(), QString("UvoEOptionsMatixPage"));
    QCOMPARE(units.windowTitle(), QString("UvoEOptionsUnits"));
    QCOMPARE(vectors.windowTitle(), QString("Vectors"));
}

UVO_TEST_MAIN(TestEquationOptionsPages)
#include "tst_equationoptionspages.moc"
