// The seven equation fragment wizards: forms, buttons, defaults, focus, tab
// order and the typeset previews of the integral, limit and root wizards.
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "common/uvotest.h"
#include "properties/equation/uvoefragmentwizards.h"
#include "properties/equation/uvoepreview.h"

namespace {

using WizardMaker = std::function<QDialog *()>;

// Turns a test row's name into a factory, so tables can hold plain strings and each test builds a
// fresh wizard. Nothing is created until the returned function is called, and the caller then owns
// the dialog. An unknown name gives an empty function, and calling that throws
// std::bad_function_call, so a new wizard needs a branch here before a row can name it.
WizardMaker maker(const QString &name)
{
    if (name == "UvoEBoundsWizard")
        return [] { return new UvoEBoundsWizard; };
    if (name == "UvoEDerivativeAtPointWizard")
        return [] { return new UvoEDerivativeAtPointWizard; };
    if (name == "UvoEIntegralWizard")
        return [] { return new UvoEIntegralWizard; };
    if (name == "UvoELimitWizard")
        return [] { return new UvoELimitWizard; };
    if (name == "UvoERootWizard")
        return [] { return new UvoERootWizard; };
    if (name == "UvoEScientificNotationWizard")
        return [] { return new UvoEScientificNotationWizard; };
    if (name == "UvoESummationWizard")
        return [] { return new UvoESummationWizard; };
    // Not a class name: this is the summation wizard switched to its product form before the
    // caller sees it.
    if (name == "product")
        return [] {
            auto *w = new UvoESummationWizard;
            w->setProduct();
            return w;
        };
    return {};
}

// The object names of the focus chain from `first` onwards, line edits and the
// button box only, until the chain comes back to `first`.
QStringList tabChain(QWidget *first)
{
    QStringList names;
    QWidget *w = first;
    do {
        // The first widget is recorded before the loop condition is tested, so the chain starts
        // with its own name.
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QDialogButtonBox *>(w))
            names << w->objectName();
        else if (auto *b = qobject_cast<QPushButton *>(w); b && b->parentWidget()
                 && qobject_cast<QDialogButtonBox *>(b->parentWidget())
                 && !names.contains(b->parentWidget()->objectName()))
            names << b->parentWidget()->objectName();
        // Qt's focus chain is a ring that also holds labels and frames, which are stepped over
        // without being recorded. The limit of 100 names ends the walk if names keep piling up
        // without a return to the start.
        w = w->nextInFocusChain();
    } while (w && w != first && names.size() < 100);
    return names;
}

// What the dialog itself paints (its children left out), on white.
QImage ownPainting(QWidget *dialog)
{
    QImage image(dialog->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Empty flags drop both DrawChildren and DrawWindowBackground, which are on by default.
    // Without that, label text and the grey window background would mix with the preview.
    dialog->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Bounding box of the pixels darker than grey level 160, so white paper and faint antialiased
// edges don't count. Dark pixels at (3, 4) and (10, 8) give a box at (3, 4) that is 8 wide and 5
// high. An image with no such pixel gives an empty rectangle, which callers test with isEmpty().
QRect inkBox(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Checks the wizards mostly through tables: a slot ending in _data fills the rows, and Qt Test
// runs the slot of the same name once per row. Those tests get their wizard from maker() and find
// widgets by object name, so renaming a widget in a form breaks them. Tests about one particular
// wizard construct it directly and read its ui members.
class TestFragmentWizards : public QObject
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void escapeRejectsAndOkAccepts_data();
    void escapeRejectsAndOkAccepts();
    void summationDefaultsAndProduct();
    void derivativePointStartsWithVariable();
    void scientificBoxes();
    void initialFocus_data();
    void initialFocus();
    void tabOrder_data();
    void tabOrder();
    void previewFillsFrame_data();
    void previewFillsFrame();
    void previewOfEmptyFramePaintsNothing();
};

void TestFragmentWizards::form_data()
{
    QTest::addColumn<QString>("wizard");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("boxes");
    // The title expected for this wizard is the same text as its class name, unlike the other
    // rows.
    QTest::newRow("bounds") << "UvoEBoundsWizard" << "UvoEBoundsWizard" << QSize(257, 148)
                            << QStringList{"subject", "upper", "lower"};
    QTest::newRow("derivative") << "UvoEDerivativeAtPointWizard" << "Derivative at a Point"
                                << QSize(300, 162) << QStringList{"function", "point"};
    QTest::newRow("integral") << "UvoEIntegralWizard" << "Integral" << QSize(155, 204)
                              << QStringList{"upper", "lower"};
    QTest::newRow("limit") << "UvoELimitWizard" << "Limit" << QSize(244, 144)
                           << QStringList{"variable", "limit"};
    QTest::newRow("root") << "UvoERootWizard" << "nth Root" << QSize(206, 225)
                          << QStringList{"subject", "root"};
    QTest::newRow("scientific") << "UvoEScientificNotationWizard" << "Scientific Notation"
                                << QSize(204, 134)
                                << QStringList{"mantissa", "exponent", "decimal"};
    QTest::newRow("sum") << "UvoESummationWizard" << "Sum" << QSize(147, 202)
                         << QStringList{"upper", "lower"};
}

void TestFragmentWizards::form()
{
    QFETCH(QString, wizard);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QStringList, boxes);
    // The first call picks the factory and the second builds the dialog. It has no parent, so the
    // unique_ptr is its only owner.
    std::unique_ptr<QDialog> dialog(maker(wizard)());
    QCOMPARE(dialog->objectName(), wizard);
    QCOMPARE(dialog->windowTitle(), title);
    // Read before the dialog is shown, so this is the size set during construction, not one
    // adjusted by the window system.
    QCOMPARE(dialog->size(), size);
    QVERIFY(!dialog->parentWidget());
    for (const QString &name : boxes)
        QVERIFY2(dialog->findChild<QLineEdit *>(name), qPrintable(name));
    auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    // standardButtons() doesn't report buttons added with custom text or roles, so the total is
    // checked as well.
    QCOMPARE(buttons->buttons().size(), 1);
}

void TestFragmentWizards::escapeRejectsAndOkAccepts_data()
{
    QTest::addColumn<QString>("wizard");
    // "product" runs the same key and button checks on the summation wizard after setProduct().
    for (const char *name : {"UvoEBoundsWizard", "UvoEDerivativeAtPointWizard", "UvoEIntegralWizard",
                             "UvoELimitWizard", "UvoERootWizard", "UvoEScientificNotationWizard",
                             "UvoESummationWizard", "product"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFragmentWizards::escapeRejectsAndOkAccepts()
{
    QFETCH(QString, wizard);
    {
        std::unique_ptr<QDialog> dialog(maker(wizard)());
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The key goes where a user's would, to the focused widget. A line edit ignores Escape, so
        // the event travels up to the dialog, which rejects; with no focused widget it is sent to
        // the dialog directly.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    {
        // A closed dialog already holds a result, so the OK half starts from a new one.
        std::unique_ptr<QDialog> dialog(maker(wizard)());
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *ok = dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
}

void TestFragmentWizards::summationDefaultsAndProduct()
{
    UvoESummationWizard sum;
    QCOMPARE(sum.ui.lower->text(), QString("i=1"));
    QCOMPARE(sum.ui.upper->text(), QString("10"));
    QCOMPARE(sum.windowTitle(), QString("Sum"));
    QCOMPARE(sum.ui.label->text(), QStringLiteral(u"\u03a3"));
    QVERIFY(sum.ui.label->font().pointSize() == 60);

    // setProduct() must change the title and the symbol only; the bounds stay "i=1" and "10", as
    // in the sum.
    UvoESummationWizard product;
    product.setProduct();
    QCOMPARE(product.windowTitle(), QString("Product"));
    QCOMPARE(product.ui.label->text(), QStringLiteral(u"\u03a0"));
    QCOMPARE(product.ui.lower->text(), QString("i=1"));
    QCOMPARE(product.ui.upper->text(), QString("10"));
    // The glyph is really there: the label's font has it.
    QVERIFY(QFontMetrics(product.ui.label->font()).inFont(QChar(0x03a0)));
    QVERIFY(QFontMetrics(sum.ui.label->font()).inFont(QChar(0x03a3)));
}

void TestFragmentWizards::derivativePointStartsWithVariable()
{
    // Never shown: everything checked here has to be in place once the constructor returns.
    UvoEDerivativeAtPointWizard w;
    QCOMPARE(w.ui.point->text(), QString("x="));
    QVERIFY(w.ui.function->text().isEmpty());
    QCOMPARE(w.ui.point->maximumWidth(), 70);
    QCOMPARE(w.ui.line->frameShape(), QFrame::HLine);
    QCOMPARE(w.ui.line_2->frameShape(), QFrame::VLine);
    QVERIFY(w.ui.label->font().italic());
}

void TestFragmentWizards::scientificBoxes()
{
    UvoEScientificNotationWizard w;
    QVERIFY(w.ui.mantissa->text().isEmpty() && w.ui.exponent->text().isEmpty()
            && w.ui.decimal->text().isEmpty());
    QCOMPARE(w.ui.label->text(), QStringLiteral(u"\u00d7 10"));
    // The exponent stands raised: its top above the mantissa's.
    w.show();
    // The layout gives the boxes their final places when the dialog is shown, so positions are
    // compared only after this.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.ui.exponent->geometry().top() <= w.ui.mantissa->geometry().top());
    // bottom() is the last pixel row inside the mantissa box, so the decimal box has to start at
    // least one row further down.
    QVERIFY(w.ui.decimal->geometry().top() > w.ui.mantissa->geometry().bottom());
}

void TestFragmentWizards::initialFocus_data()
{
    QTest::addColumn<QString>("wizard");
    QTest::addColumn<QString>("focus");
    // These forms don't start in the box that comes first in the form table: the integral opens on
    // "lower" and the root on "root".
    QTest::newRow("integral") << "UvoEIntegralWizard" << "lower";
    QTest::newRow("limit") << "UvoELimitWizard" << "variable";
    QTest::newRow("root") << "UvoERootWizard" << "root";
}

void TestFragmentWizards::initialFocus()
{
    QFETCH(QString, wizard);
    QFETCH(QString, focus);
    std::unique_ptr<QDialog> dialog(maker(wizard)());
    dialog->show();
    // Waits for activation and not just exposure, since a window gets keyboard focus only when it
    // becomes active.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QVERIFY(dialog->focusWidget());
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
}

void TestFragmentWizards::tabOrder_data()
{
    QTest::addColumn<QString>("wizard");
    QTest::addColumn<QStringList>("chain");
    // The first name in a chain is also where the walk starts, so it must name a line edit of that
    // wizard. Here "lower" comes before "upper".
    QTest::newRow("bounds") << "UvoEBoundsWizard"
                            << QStringList{"subject", "lower", "upper", "buttonBox"};
    QTest::newRow("integral") << "UvoEIntegralWizard" << QStringList{"lower", "upper", "buttonBox"};
    QTest::newRow("limit") << "UvoELimitWizard" << QStringList{"variable", "limit", "buttonBox"};
    QTest::newRow("sum") << "UvoESummationWizard" << QStringList{"lower", "upper", "buttonBox"};
    QTest::newRow("derivative") << "UvoEDerivativeAtPointWizard"
                                << QStringList{"function", "point", "buttonBox"};
}

void TestFragmentWizards::tabOrder()
{
    QFETCH(QString, wizard);
    QFETCH(QStringList, chain);
    std::unique_ptr<QDialog> dialog(maker(wizard)());
    // Comparing whole lists catches an extra line edit in the chain as well as a wrong order.
    QCOMPARE(tabChain(dialog->findChild<QLineEdit *>(chain.first())), chain);
}

void TestFragmentWizards::previewFillsFrame_data()
{
    QTest::addColumn<QString>("wizard");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QSize>("resized");
    // A default QSize is invalid and means the wizard keeps its own size; the other rows stretch
    // it to change the frame's proportions.
    QTest::newRow("integral") << "UvoEIntegralWizard" << "frame" << QSize();
    QTest::newRow("integral wide") << "UvoEIntegralWizard" << "frame" << QSize(400, 220);
    QTest::newRow("integral tall") << "UvoEIntegralWizard" << "frame" << QSize(170, 420);
    QTest::newRow("limit") << "UvoELimitWizard" << "groupBox" << QSize();
    QTest::newRow("limit large") << "UvoELimitWizard" << "groupBox" << QSize(420, 300);
    QTest::newRow("root") << "UvoERootWizard" << "groupBox" << QSize();
    QTest::newRow("root wide") << "UvoERootWizard" << "groupBox" << QSize(420, 240);
    QTest::newRow("root very large") << "UvoERootWizard" << "groupBox" << QSize(1600, 1400);
}

void TestFragmentWizards::previewFillsFrame()
{
    QFETCH(QString, wizard);
    QFETCH(QString, frame);
    QFETCH(QSize, resized);
    std::unique_ptr<QDialog> dialog(maker(wizard)());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    if (resized.isValid()) {
        dialog->resize(resized);
        // The window system may settle a resize later, so this keeps handling events until the
        // size arrives. Measuring earlier could pair an old frame with a new size.
        QTRY_COMPARE(dialog->size(), resized);
    }
    // The frame's geometry is relative to its parent and the ink is relative to the dialog, so the
    // two are comparable only while the frame sits directly in the dialog.
    const QRect f = dialog->findChild<QWidget *>(frame)->geometry();
    const QRect ink = inkBox(ownPainting(dialog.get()));
    QVERIFY(!ink.isEmpty());
    QVERIFY(f.contains(ink));
    const double wr = double(ink.width()) / f.width();
    const double hr = double(ink.height()) / f.height();
    // The preview keeps its proportions, so only the side that limits its size has to come near
    // the frame. In a frame 100 by 200, ink of 90 by 50 gives ratios 0.9 and 0.25; the larger,
    // 0.9, lies within the accepted range, and the smaller is left free.
    const double tighter = qMax(wr, hr);
    QVERIFY2(tighter > 0.86 && tighter < 0.94, qPrintable(QString::number(tighter)));
    // The slack grows with the frame: 2 percent plus 2 pixels allows 4 pixels in a frame 100 wide
    // and 10 in one 400 wide.
    QVERIFY(qAbs(ink.center().x() - f.center().x()) <= f.width() * 0.02 + 2);
    QVERIFY(qAbs(ink.center().y() - f.center().y()) <= f.height() * 0.02 + 2);
}

void TestFragmentWizards::previewOfEmptyFramePaintsNothing()
{
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        // One thing is missing per call: width, height, then text. The rest would be paintable, so
        // each case has to be turned away on its own.
        paintWizardPreview(&painter, QRect(10, 10, 0, 30), QStringLiteral("int"));
        paintWizardPreview(&painter, QRect(10, 10, 30, 0), QStringLiteral("int"));
        paintWizardPreview(&painter, QRect(10, 10, 30, 30), QString());
    }
    QVERIFY(inkBox(image).isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
UVO_TEST_MAIN(TestFragmentWizards)
#include "tst_fragmentwizards.moc"
