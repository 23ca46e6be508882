// The column vector, matrix and piecewise function wizards: names, grid
// positions, tab order, empty boxes, OK only and Escape.
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/uvotest.h"
#include "properties/equation/uvoecellwizards.h"

namespace {

// Object names of the line edits along the focus chain, starting at first.
QStringList tabChain(QWidget *first)
{
    QStringList names;
    // The walk follows Qt's focus chain, which is a ring holding the widgets of the window. Labels
    // and other widgets that are neither line edits nor children of the button box are passed over
    // without a name.
    QWidget *w = first;
    do {
        if (qobject_cast<QLineEdit *>(w))
            names << w->objectName();
        else if (w->parentWidget() && w->parentWidget()->objectName() == "buttonBox") {
            // One entry stands for the buttons, whatever they are called, and ends the walk. The
            // parent is tested for null first because the dialog itself is in the chain and has
            // none.
            names << "buttonBox";
            break;
        }
        w = w->nextInFocusChain();
    } while (w && w != first && names.size() < 200);
    return names;
}

// A failed check returns from this helper alone, so the caller still goes on to its next dialog,
// though the test counts as failed.
void checkOkOnlyAndEscape(QDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QVERIFY(buttons);
    // One button in total, and an OK button present, together prove that OK stands alone.
    QCOMPARE(buttons->buttons().size(), 1);
    QVERIFY(buttons->button(QDialogButtonBox::Ok));
    // open() returns at once, where exec() would block the test before it could send the key.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Rejected is 0, also the result of a dialog that was not closed yet, so the result alone
    // would not prove that Escape closed it.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.open();
    // The result was Rejected until here, so Accepted can come just from this click.
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

} // namespace

// Each test builds a fresh wizard and compares three views of its boxes: the object names, the
// accessors by index, and the order in which tabChain meets them. The cell names are the row digit
// followed by the column digit, both counted from 0.
class TestCellWizards : public QObject
{
    Q_OBJECT

private slots:
    void columnVector();
    void matrixNamesFollowGridPositions();
    void matrixTabOrderIsRowByRow();
    void piecewise();
    void buttons();
};

void TestCellWizards::columnVector()
{
    UvoEColumnVectorWizard w;
    QCOMPARE(w.objectName(), QString("UvoEColumnVectorWizard"));
    QCOMPARE(w.windowTitle(), QString("Column Vector"));
    QCOMPARE(w.size(), QSize(238, 290));
    QStringList expected;
    for (int r = 0; r < 7; ++r) {
        // The single column is 0, so the names run from c00 to c60.
        const QString name = QString("c%1%2").arg(r).arg(0);
        expected << name;
        QLineEdit *e = w.findChild<QLineEdit *>(name);
        QVERIFY(e);
        QCOMPARE(w.entry(r), e);
        QVERIFY(e->text().isEmpty());
        QCOMPARE(e->maximumWidth(), 50);
    }
    // An index just outside the range gives null at either end.
    QVERIFY(!w.entry(7) && !w.entry(-1));
    // Shows that there are no line edits beyond the seven found by name.
    QCOMPARE(w.findChildren<QLineEdit *>().size(), 7);
    expected << "buttonBox";
    QCOMPARE(tabChain(w.entry(0)), expected);
    QCOMPARE(w.ui.label->text(), QString("("));
    QCOMPARE(w.ui.label_2->text(), QString(")"));
    QCOMPARE(w.ui.label->font().pointSize(), 150);

    // Top to bottom on screen.
    w.show();
    // The layout has placed the boxes once the window is exposed; their geometry means little
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int r = 1; r < 7; ++r)
        QVERIFY(w.entry(r)->geometry().top() > w.entry(r - 1)->geometry().top());
}

void TestCellWizards::matrixNamesFollowGridPositions()
{
    UvoEMatrixWizard w;
    QCOMPARE(w.objectName(), QString("UvoEMatrixWizard"));
    QCOMPARE(w.windowTitle(), QString("Matrix"));
    QCOMPARE(w.size(), QSize(632, 300));
    // 7 rows of 8 columns.
    QCOMPARE(w.findChildren<QLineEdit *>().size(), 56);
    auto *grid = w.findChild<QGridLayout *>("gridLayout");
    QVERIFY(grid);
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 8; ++c) {
            const QString name = QString("c%1%2").arg(r).arg(c);
            QLineEdit *e = w.findChild<QLineEdit *>(name);
            QVERIFY2(e, qPrintable(name));
            QCOMPARE(w.entry(r, c), e);
            int row, column, rs, cs;
            // The position comes from the grid itself, so two boxes with swapped names would be
            // caught even though name and accessor agree.
            grid->getItemPosition(grid->indexOf(e), &row, &column, &rs, &cs);
            QCOMPARE(row, r);
            QCOMPARE(column, c);
            QVERIFY(e->text().isEmpty());
        }
    }
    QVERIFY(!w.entry(7, 0) && !w.entry(0, 8));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // c00 top-left, c07 top-right, c60 bottom-left, c67 bottom-right.
    const QRect tl = w.entry(0, 0)->geometry(), tr = w.entry(0, 7)->geometry();
    const QRect bl = w.entry(6, 0)->geometry(), br = w.entry(6, 7)->geometry();
    QVERIFY(tl.left() < tr.left() && tl.top() == tr.top());
    QVERIFY(bl.top() > tl.top() && bl.left() == tl.left());
    QVERIFY(br.left() == tr.left() && br.top() == bl.top());
}

void TestCellWizards::matrixTabOrderIsRowByRow()
{
    UvoEMatrixWizard w;
    QStringList expected;
    // The column runs fastest: c07 is followed by c10.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c)
            expected << QString("c%1%2").arg(r).arg(c);
    expected << "buttonBox";
    QCOMPARE(tabChain(w.entry(0, 0)), expected);
}

void TestCellWizards::piecewise()
{
    UvoEPDFWizard w;
    QCOMPARE(w.objectName(), QString("UvoEPDFWizard"));
    QCOMPARE(w.windowTitle(), QString("Piecewise Defined Function"));
    QCOMPARE(w.size(), QSize(334, 198));
    QCOMPARE(w.ui.label->text(), QString("Functions"));
    QCOMPARE(w.ui.label_2->text(), QString("Domains"));
    QStringList expected;
    auto *grid = w.findChild<QGridLayout *>("gridLayout");
    QVERIFY(grid);
    for (int i = 0; i < 5; ++i) {
        // Names count from 1 and indices from 0: index 0 is f1 with f1_2, both in grid row 1. No
        // box of the loop lies in row 0.
        const QString f = QString("f%1").arg(i + 1), d = QString("f%1_2").arg(i + 1);
        // Tab goes across from a function to its domain, then down to the next pair.
        expected << f << d;
        QCOMPARE(w.function(i), w.findChild<QLineEdit *>(f));
        QCOMPARE(w.domain(i), w.findChild<QLineEdit *>(d));
        // Needed because the two comparisons above would also pass if both sides were null.
        QVERIFY(w.function(i) && w.domain(i));
        int row, column, rs, cs;
        grid->getItemPosition(grid->indexOf(w.domain(i)), &row, &column, &rs, &cs);
        QCOMPARE(row, i + 1);
        QCOMPARE(column, 1);
        grid->getItemPosition(grid->indexOf(w.function(i)), &row, &column, &rs, &cs);
        QCOMPARE(row, i + 1);
        QCOMPARE(column, 0);
    }
    QVERIFY(!w.function(5) && !w.domain(-1));
    expected << "buttonBox";
    QCOMPARE(tabChain(w.function(0)), expected);
}

void TestCellWizards::buttons()
{
    UvoEColumnVectorWizard v;
    checkOkOnlyAndEscape(v);
    UvoEMatrixWizard m;
    checkOkOnlyAndEscape(m);
    UvoEPDFWizard p;
    checkOkOnlyAndEscape(p);
}

UVO_TEST_MAIN(TestCellWizards)
#include "tst_cellwizards.moc"
