// The Equation Options dialog: its pages, the page it opens on, applying on
// page switches and OK, and "Set As Default" over a copy of a record.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include "common/uvotest.h"
#include "equation/options/uvoeoptions.h"
#include "properties/equation/uvoeoptionsfontpage.h"
#include "properties/equation/uvoeoptionsstylepage.h"
#include "properties/equation/uvoequationpreferencestree.h"


// Drives the options dialog through its own widgets and then inspects the record it edits and the
// settings it saves. A test builds a record, hands its address to the dialog, changes a control on
// a page, and triggers a page switch, OK, Set As Default or Escape. The dialog works on the
// caller's record through the pointer, so the record is declared first and outlives it. Saved
// defaults live in one settings group shared by all tests, which is why it is emptied around each
// of them.
class TestEquationPreferencesTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesInOrderAndOpensOnFonts();
    void switchingPagesAppliesThePageLeft();
    void okAppliesTheCurrentPage();
    void setAsDefaultSavesTheCurrentPage();
    void cancelOverACopyKeepsTheOriginal();
};

void TestEquationPreferencesTree::init()
{
    // Removing a group name also removes every key below it, so no default saved by an earlier
    // test or run can leak into the next one.
    QSettings().remove(QString::fromLatin1(UvoEquationPreferencesTree::DefaultGroup));
}

void TestEquationPreferencesTree::cleanup()
{
    // Runs after a failed test too, so saved defaults don't stay behind in the settings.
    init();
}

void TestEquationPreferencesTree::pagesInOrderAndOpensOnFonts()
{
    UvoEOptions o(0);
    o.VariablesBold = true;
    UvoEquationPreferencesTree dialog(&o);
    QCOMPARE(dialog.windowTitle(), QString("Equation Options"));
    // The dialog is not shown yet, so isVisible() would be false here; isVisibleTo() asks whether
    // the button would appear once the dialog does.
    QVERIFY(dialog.findChild<QPushButton *>("setAsDefault")->isVisibleTo(&dialog));
    auto *tree = dialog.findChild<QListWidget *>("tree");
    QStringList names;
    for (int i = 0; i < tree->count(); ++i)
        names << tree->item(i)->text();
    QCOMPARE(names, QStringList({"Fonts", "Vectors", "Styles", "Logic Symbols", "Units", "Matrix",
                                 "Shortcuts"}));
    // Page i belongs to list row i, so this order must match the names above: row 2, "Styles", is
    // UvoEOptionsStylePage.
    const QStringList classes = {"UvoEOptionsFontPage", "UvoEOptionsVectorPage", "UvoEOptionsStylePage",
                                 "UvoEOptionsLogicPage", "UvoEOptionsUnits", "UvoEOptionsMatixPage",
                                 "UvoEOptionsMacrosPage"};
    QCOMPARE(dialog.pageList().size(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(dialog.pageList().at(i)->metaObject()->className(), classes.at(i).toLatin1());

    QCOMPARE(tree->currentRow(), 0);
    QVERIFY(dialog.fontsPage);
    QCOMPARE(dialog.findChild<QStackedWidget *>("stackedWidget")->currentWidget(), dialog.fontsPage);
    QCOMPARE(dialog.current(), dialog.fontsPage);
    QVERIFY(dialog.fontsPage->ui.boldVariable->isChecked()); // loaded from the record
    QCOMPARE(dialog.options, &o);
}

void TestEquationPreferencesTree::switchingPagesAppliesThePageLeft()
{
    UvoEOptions o(0);
    o.GreekBold = false;
    UvoEquationPreferencesTree dialog(&o);
    dialog.fontsPage->ui.boldGreek->setChecked(true);
    // Ticking the box changes only the page; the record waits for the page switch below.
    QVERIFY(!o.GreekBold);
    auto *tree = dialog.findChild<QListWidget *>("tree");
    tree->setCurrentRow(1);
    QVERIFY(o.GreekBold);
    // A page never entered is neither loaded nor applied.
    auto *styles = dialog.findChild<UvoEOptionsStylePage *>();
    // Row 2 was skipped by going from row 0 to row 1, so its tab width box is still blank: a page
    // gets its values when it is entered.
    QVERIFY(styles->ui.tabWidth->text().isEmpty());
}

void TestEquationPreferencesTree::okAppliesTheCurrentPage()
{
    UvoEOptions o(0);
    o.TabWidth = 80;
    UvoEquationPreferencesTree dialog(&o);
    auto *styles = dialog.findChild<UvoEOptionsStylePage *>();
    // Entering the page loads it, turning the record's 80 into the text "80"; editing before this
    // call would be overwritten by that load.
    dialog.showPage(styles);
    QCOMPARE(styles->ui.tabWidth->text(), QString("80"));
    styles->ui.tabWidth->setText("40");
    dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(o.TabWidth, 40);
}

void TestEquationPreferencesTree::setAsDefaultSavesTheCurrentPage()
{
    UvoEOptions o(0);
    o.UnitsItalic = false;
    UvoEquationPreferencesTree dialog(&o);
    // Shown for real, because the later check that the dialog stays open needs a visible window to
    // start from.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fontsPage->ui.italicUnits->setChecked(true);
    dialog.fontsPage->ui.FontSize->setEditText("14");
    dialog.findChild<QPushButton *>("setAsDefault")->click();
    QVERIFY(dialog.isVisible()); // the dialog stays open
    // The button applies the page to the record as well as saving it.
    QVERIFY(o.UnitsItalic);

    // A second record reads the group back, so the values checked come from the settings and not
    // from the record the dialog edited.
    UvoEOptions read(0);
    read.readSettings(QString::fromLatin1(UvoEquationPreferencesTree::DefaultGroup));
    QVERIFY(read.UnitsItalic);
    QCOMPARE(read.Font.pointSizeF(), 14.0);
    QCOMPARE(read.Font.family(), QString("Times New Roman"));
}

void TestEquationPreferencesTree::cancelOverACopyKeepsTheOriginal()
{
    // The annotation dialog's way: edit a copy, take it back only on OK.
    UvoEOptions original(0);
    original.MatrixAlign = 1;
    original.QuoteBold = false;
    UvoEOptions copy(original);
    {
        UvoEquationPreferencesTree dialog(&copy);
        dialog.findChild<QPushButton *>("applyButton")->hide();
        // open() returns at once, whereas exec() would block the test before it could press
        // anything.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.fontsPage->ui.boldQuoted->setChecked(true);
        dialog.findChild<QPushButton *>("setAsDefault")->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Escape leaves the original alone because only the copy was ever edited, yet the default
    // saved before it survives the cancel.
    QVERIFY(!original.QuoteBold);
    UvoEOptions read(0);
    read.readSettings(QString::fromLatin1(UvoEquationPreferencesTree::DefaultGroup));
    QVERIFY(read.QuoteBold);
}

UVO_TEST_MAIN(TestEquationPreferencesTree)
#include "tst_equationpreferencestree.moc"
