// The integral properties dialog: functions and axes by index, bounds and
// method, shading and pen, Cancel putting the integral back, Set As Default
// and the typeset preview.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include "common/uvotest.h"
#include "dialogpage.h"
#include "samplers.h"
#include "overlays/integralmethods.h"
#include "overlays/uvointegralproperties.h"
#include "properties/widgets/uvocolorbutton.h"

// Drives the integral properties dialog through its child widgets, which are found by object name,
// and compares the integral, the page's defaults and the preview with what was set. A test puts
// functions and an integral on a DialogPage, constructs the dialog on that page, changes widgets
// and then calls accept() or reject(); edits reach the integral only with OK or Set As Default.
// Functions are referred to by their index on the page, carried as combo box data, not by list
// position. The tests share the process-wide default locale and the application's QSettings, which
// initTestCase clears before the first test runs.
class tst_IntegralProperties : public QObject
{
    Q_OBJECT

    // A page with the functions and one integral of the first listed one,
    // selected.
    static UvoIntegralFunction *setUp(DialogPage &page, const QStringList &functions, int function)
    {
        // Functions are added first and in the given order, so that function counts through this
        // list from 0, including functions the dialog does not offer.
        for (const QString &f : functions)
            page.addFunction(f);
        auto *integral = new UvoIntegralFunction(page.integralOptions);
        integral->functionIndex = function;
        // The page's list takes the raw pointer. No test deletes it, and each uses it only while
        // its page is in scope.
        page.integrals.append(integral);
        // A dialog constructed with the page alone edits the integral selected here.
        page.integral = 0;
        return integral;
    }

    // Selects an entry by its data, which is a function index or one of the axis values. Positions
    // would not do: the second combo box starts with two axes, and functions that are not offered
    // shift the rest.
    static void choose(QComboBox *combo, int data)
    {
        const int position = combo->findData(data);
        // findData() gives -1 when no entry carries the data. QVERIFY returns from this helper
        // only, so the test is marked as failed but the caller runs on.
        QVERIFY(position >= 0);
        combo->setCurrentIndex(position);
    }

private slots:
    void initTestCase()
    {
        // QSettings() chooses its store by the application name, so the name has to be set before
        // the store is cleared. Otherwise defaults saved by an earlier run could reach
        // setAsDefaultAndCancel.
        QCoreApplication::setApplicationName(QStringLiteral("tst_integralproperties"));
        QSettings().clear();
    }

    // A bound is taken only as the number it says: one the integral could
    // not read is refused where it is typed, with a message saying what
    // may be typed, the dialog open and the integral as it was; one it can
    // read is stored and read as its true value. In every angle unit.
    void typedBoundsAreReadOrRefused_data() { addTypedValueRows(); }
    void typedBoundsAreReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, value);
        // Set before the page and the dialog are built, so that typing, reading and the message
        // all happen in the row's locale.
        const DefaultLocale inLocale(locale);
        const struct
        {
            const char *field;
            const char *name;
        } bounds[] = {{"lowBound", "from"}, {"highBound", "to"}};
        for (const int system : {0, 1, 2}) {
            UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
            options.AngleSystem = system;
            for (const auto &bound : bounds) {
                // A new page for each bound and angle unit, so that a text stored in one round
                // cannot pass for the result of the next.
                DialogPage page(options, QSize(600, 400));
                page.constants()->constant(0)->value = TypedA;
                // On y = x the integral between two bounds is half the difference of their
                // squares, so the value shows exactly what number a stored text was read as.
                UvoIntegralFunction *integral = setUp(page, {"y = x"}, 0);
                integral->fromText = QStringLiteral("0");
                integral->toText = QStringLiteral("1");
                UvoIntegralProperties dialog(&page);
                dialog.show();
                const QString message = typeAndPressOk(dialog, bound.field, typed);
                const bool low = QByteArray(bound.field) == "lowBound";
                // A row marks a text that must be refused with NaN as its value. NaN is not equal
                // even to itself, hence isnan() and not a comparison.
                if (std::isnan(value)) {
                    QVERIFY2(saysWhatMayBeTyped(message, typed, bound.name), qPrintable(message));
                    QCOMPARE(integral->fromText, QStringLiteral("0"));
                    QCOMPARE(integral->toText, QStringLiteral("1"));
                    dialog.reject();
                    continue;
                }
                QVERIFY2(message.isEmpty(), qPrintable(message));
                // The text is stored as typed, not rewritten as a number.
                QCOMPARE(low ? integral->fromText : integral->toText, typed);
                // An angle in degrees is read in the page's unit.
                const double read = inAngleSystem(typed, value, system);
                // Recalculated here so that integralValue comes from the texts just stored.
                integral->recalculate(&page, page.constants());
                // The bound that was not typed keeps its 0 or 1. For a typed 3, the upper bound
                // gives (9 - 0) / 2 = 4.5 and the lower bound (1 - 9) / 2 = -4: bounds in falling
                // order give a signed value and are not exchanged.
                const double from = low ? read : 0.0, to = low ? 1.0 : read;
                QVERIFY2(closeTo(integral->integralValue, (to * to - from * from) / 2, 1e-9),
                         qPrintable(QString::number(integral->integralValue, 'g', 17)));
            }
        }
    }

    // Divisions are a number of strips the methods take: the whole part of
    // what the text reads as (4.9 gives 4 strips), from 1 to 10000, also a
    // slider letter times a number. A text that does not read ("1e1",
    // "sqrt(100)") or gives no strip is refused where it is typed, with the
    // largest count in the message, and the integral keeps its own; the
    // exact method has no strips and takes any. In English and with a
    // decimal comma.
    void typedDivisionsAreTakenOrRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("method");
        // Above 0 it is the number of strips expected; -1 means the text is taken but no strips
        // are counted.
        QTest::addColumn<int>("strips"); // 0: refused
        // With a = 2.5, "0.2a" reads as 0.5, whose whole part is 0, so it is refused just like
        // "0.9". The empty text needs a name of its own to give a readable row.
        for (const char *text : {"20000", "10001", "1000000", "1e3", "1e1", "0.2a", "0", "0.9", "-3", "xyz", "",
                                 "sqrt(100)"})
            QTest::addRow("left %s", *text ? text : "empty") << QString::fromLatin1(text) << "styleLeft" << 0;
        QTest::newRow("left 4.9") << "4.9" << "styleLeft" << 4;
        // Must give 2 strips in both locales of the test, so a decimal comma is read in English
        // too.
        QTest::newRow("left 2,5") << "2,5" << "styleLeft" << 2;
        QTest::newRow("left pi") << "pi" << "styleLeft" << 3;
        // The limit applies to the whole part: 10000.5 passes as 10000, while 10001 is refused.
        QTest::newRow("Simpson 10000.5") << "10000.5" << "styleSimpsonsRule" << 10000;
        QTest::newRow("Simpson 50000") << "50000" << "styleSimpsonsRule" << 0;
        QTest::newRow("left 12") << "12" << "styleLeft" << 12;
        QTest::newRow("left 10000") << "10000" << "styleLeft" << 10000;
        QTest::newRow("left 4a") << "4a" << "styleLeft" << 10; // a = 2.5
        QTest::newRow("left 10/2") << "10/2" << "styleLeft" << 5;
        QTest::newRow("Simpson 1") << "1" << "styleSimpsonsRule" << 1;
        QTest::newRow("exact takes any") << "abc" << "styleIntegral" << -1;
    }
    void typedDivisionsAreTakenOrRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, method);
        QFETCH(int, strips);
        for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
            // The default is set before the page and dialog exist, so that they are built and read
            // in this locale.
            QLocale::setDefault(locale);
            DialogPage page(viewOptions("-0.5", "1.5", "-0.5", "1.5"), QSize(600, 600));
            page.constants()->constant(0)->value = TypedA;
            UvoIntegralFunction *integral = setUp(page, {"y = x^2"}, 0);
            integral->fromText = QStringLiteral("0");
            integral->toText = QStringLiteral("1");
            // No row uses this method or the text "7", so after a refusal both checks can tell an
            // untouched integral from a partly written one.
            integral->renderType = UvoIntegralMethod::Trapezium;
            integral->divisions = QStringLiteral("7");
            UvoIntegralProperties dialog(&page);
            dialog.show();
            // The method is chosen before OK is pressed because it decides whether the divisions
            // are checked at all: "abc" is taken with styleIntegral.
            child<QRadioButton>(&dialog, method.toLatin1().constData())->setChecked(true);
            const QString message = typeAndPressOk(dialog, "divisions", typed);
            if (strips == 0) {
                // The message quotes the text as typed, so an empty one appears as a pair of
                // quotes with nothing between them.
                QVERIFY2(message.contains(QLatin1Char('"') + typed + QStringLiteral("\" in \"Divisions\" cannot be used"))
                             && message.contains(QStringLiteral("from 1 to 10000")),
                         qPrintable(message));
                QCOMPARE(integral->divisions, QStringLiteral("7"));
                // A refusal keeps back the whole dialog: the newly chosen method is not written
                // either.
                QCOMPARE(integral->renderType, int(UvoIntegralMethod::Trapezium));
                dialog.reject();
                continue;
            }
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QCOMPARE(integral->divisions, typed);
            integral->recalculate(&page, page.constants());
            if (strips > 0) {
                // Each strip gives one polygon. "4a" with a = 2.5 reads as 10, so ten polygons are
                // expected.
                QCOMPARE(integral->polygons.size(), strips);
                QVERIFY(std::isfinite(integral->integralValue));
            }
        }
        // The default locale is process-wide. It goes back to C for the later tests that set none
        // and expect decimal points and comma separators.
        QLocale::setDefault(QLocale::c());
    }

    void showsTheIntegral()
    {
        DialogPage page;
        UvoIntegralFunction *integral = setUp(page, {"y = x^2", "y = x"}, 0);
        integral->fromText = QStringLiteral("0");
        integral->toText = QStringLiteral("2a");
        // The number, not the button's position, is what the integral stores: 5 must check
        // styleMidpoint, and styleRight stores 7 below.
        integral->renderType = 5;
        integral->divisions = QStringLiteral("12");
        UvoIntegralProperties dialog(&page);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Integral Properties"));
        auto *second = child<QComboBox>(&dialog, "secondFunction");
        // Two axes followed by the two functions of the page.
        QCOMPARE(second->count(), 4);
        QCOMPARE(second->itemText(0), QStringLiteral("x Axis"));
        QCOMPARE(second->itemText(1), QStringLiteral("y Axis"));
        QCOMPARE(second->currentIndex(), 0);  // the default integral lies on the x axis
        QCOMPARE(child<QComboBox>(&dialog, "firstFunction")->currentText(), QStringLiteral("y = x^2"));
        QCOMPARE(child<QLineEdit>(&dialog, "lowBound")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(&dialog, "highBound")->text(), QStringLiteral("2a"));
        QVERIFY(child<QRadioButton>(&dialog, "styleMidpoint")->isChecked());
        QCOMPARE(child<QLineEdit>(&dialog, "divisions")->text(), QStringLiteral("12"));
        // The test sets no brush, so 60 comes from the page's default options. The slider shows
        // the alpha value itself, not a percentage.
        QCOMPARE(child<QSlider>(&dialog, "ShadeOpacity")->value(), 60);

        child<QRadioButton>(&dialog, "styleRight")->setChecked(true);
        // Swapping exchanges the two texts as they stand, so "2a" moves unevaluated and is stored
        // as "2a" on OK.
        child<QPushButton>(&dialog, "swapBounds")->click();
        QCOMPARE(integral->fromText, QStringLiteral("0"));  // nothing before OK
        dialog.accept();
        QCOMPARE(integral->renderType, 7);
        QCOMPARE(integral->fromText, QStringLiteral("2a"));
        QCOMPARE(integral->toText, QStringLiteral("0"));
    }

    void secondChoice_data()
    {
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("secondIndex");
        QTest::addColumn<bool>("againstYAxis");
        QTest::addColumn<bool>("hasSecond");
        QTest::addColumn<QString>("preview");
        QTest::newRow("x Axis") << UvoIntegralProperties::XAxisData << -1 << false << false
                                << "int(-1,1) x^2   dx";
        // Both axes store -1 as the second function; only againstYAxis tells them apart.
        QTest::newRow("y Axis") << UvoIntegralProperties::YAxisData << -1 << true << false
                                << "int(-1,1) x^2   dx  (y Axis)";
        QTest::newRow("function") << 1 << 1 << false << true << "int(-1,1) x^2- [x]   dx";
    }
    void secondChoice()
    {
        QFETCH(int, data);
        QFETCH(int, secondIndex);
        QFETCH(bool, againstYAxis);
        QFETCH(bool, hasSecond);
        QFETCH(QString, preview);
        DialogPage page;
        UvoIntegralFunction *integral = setUp(page, {"y = x^2", "y = x"}, 0);
        // Start from the other side so that every field must change.
        integral->againstYAxis = !againstYAxis;
        UvoIntegralProperties dialog(&page);
        choose(child<QComboBox>(&dialog, "secondFunction"), data);
        QCOMPARE(dialog.previewText(), preview);
        // Swapping needs a function on both sides, since an axis cannot become the first function.
        QCOMPARE(child<QPushButton>(&dialog, "swapFunctions")->isEnabled(), hasSecond);
        dialog.accept();
        QCOMPARE(integral->secondFunctionIndex, secondIndex);
        QCOMPARE(integral->againstYAxis, againstYAxis);
        QCOMPARE(integral->hasSecondFunction, hasSecond);

        // Shown again as chosen.
        UvoIntegralProperties again(&page);
        QCOMPARE(child<QComboBox>(&again, "secondFunction")->currentData().toInt(), data);
    }

    void functionsByIndex()
    {
        DialogPage page;
        // The x = y^2 function is not offered: list positions and function
        // indices differ.
        UvoIntegralFunction *integral = setUp(page, {"x = y^2", "y = x", "y = x^2"}, 1);
        UvoIntegralProperties dialog(&page);
        auto *first = child<QComboBox>(&dialog, "firstFunction");
        auto *second = child<QComboBox>(&dialog, "secondFunction");
        QCOMPARE(first->count(), 2);
        // "y = x" stands at position 0 but has index 1 on the page. Code that stored positions
        // would give 0 here.
        QCOMPARE(first->currentData().toInt(), 1);
        choose(first, 2);
        dialog.accept();
        QCOMPARE(integral->functionIndex, 2);

        // Swapping exchanges the functions, not positions.
        UvoIntegralProperties swap(&page);
        auto *swapFirst = child<QComboBox>(&swap, "firstFunction");
        auto *swapSecond = child<QComboBox>(&swap, "secondFunction");
        // The first function is now index 2, as stored by the previous dialog, so the swap must
        // turn 2 and 1 into 1 and 2.
        choose(swapSecond, 1);
        QVERIFY(child<QPushButton>(&swap, "swapFunctions")->isEnabled());
        child<QPushButton>(&swap, "swapFunctions")->click();
        QCOMPARE(swapFirst->currentData().toInt(), 1);
        QCOMPARE(swapSecond->currentData().toInt(), 2);
        swap.accept();
        QCOMPARE(integral->functionIndex, 1);
        QCOMPARE(integral->secondFunctionIndex, 2);
        QVERIFY(integral->hasSecondFunction);
        Q_UNUSED(second);
    }

    void unlistedFunctionIsKept()
    {
        DialogPage page;
        // An integral attached to a function the list leaves out keeps it.
        UvoIntegralFunction *integral = setUp(page, {"x = y^2", "y = x"}, 0);
        UvoIntegralProperties dialog(&page);
        // No entry carries index 0, so nothing is selected. OK has to take an empty selection as
        // "leave the index alone".
        QCOMPARE(child<QComboBox>(&dialog, "firstFunction")->currentIndex(), -1);
        dialog.accept();
        QCOMPARE(integral->functionIndex, 0);
    }

    void styles()
    {
        DialogPage page;
        UvoIntegralFunction *integral = setUp(page, {"y = x^2"}, 0);
        QColor faint(0, 200, 100);
        // An alpha of 5 comes up as 10 on the slider, and OK writes what the slider shows. The
        // shading therefore ends at 10 although nobody moved the slider.
        faint.setAlpha(5);
        integral->brush.setColor(faint);
        // Neither this pen style nor the brush pattern below is in its combo box, so both show no
        // selection and OK must leave them as they are.
        integral->pen.setStyle(Qt::CustomDashLine);
        integral->brush.setStyle(Qt::Dense4Pattern);
        UvoIntegralProperties dialog(&page);
        QCOMPARE(child<QSlider>(&dialog, "ShadeOpacity")->value(), 10);
        QCOMPARE(child<QComboBox>(&dialog, "penStyle")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&dialog, "ShadeStyle")->currentIndex(), -1);
        // The width is typed with a unit and kept in points: 5 mm is 5 * 72 / 25.4, about 14.17
        // points.
        child<QComboBox>(&dialog, "penWidth")->setEditText(QStringLiteral("5mm"));
        dialog.accept();
        QCOMPARE(integral->brush.color().alpha(), 10);
        QCOMPARE(integral->pen.style(), Qt::CustomDashLine);
        QCOMPARE(integral->brush.style(), Qt::Dense4Pattern);
        QVERIFY(qAbs(integral->pen.widthPoints() - 5 * 72 / 25.4) < 0.01);
    }

    void previewShowsTheIntegral()
    {
        DialogPage page;
        setUp(page, {"f(x) = sin x"}, 0);
        UvoIntegralProperties dialog(&page);
        // The preview drops the "f(x) =" part and shows the default bounds -1 and 1.
        QCOMPARE(dialog.previewText(), QStringLiteral("int(-1,1) sin x   dx"));
        const QImage picture = dialogPicture(&dialog, QSize(620, 560));
        // Taken after the picture is made, so that the frame's position belongs to the layout that
        // was drawn.
        const QRect frame = child<QFrame>(&dialog, "frame")->geometry();
        // Three pixels are cut off on each side so that the frame's own border does not count as
        // ink.
        const QRect ink = inkBox(picture, frame.adjusted(3, 3, -3, -3));
        QVERIFY(!ink.isNull());
        QVERIFY(qAbs(ink.center().x() - frame.center().x()) <= 3);
        QVERIFY(qAbs(ink.center().y() - frame.center().y()) <= 3);
        // The formula may fill nine tenths of the frame's height, with two pixels to spare: at
        // most 92 in a frame 100 high.
        QVERIFY(ink.height() <= 0.9 * frame.height() + 2);

        // Without an integral there is nothing to preview.
        DialogPage empty;
        empty.addFunction(QStringLiteral("y = x"));
        // With no integral on the page the dialog must still open, draw an empty frame and close
        // with OK.
        UvoIntegralProperties none(&empty);
        const QImage blank = dialogPicture(&none, QSize(620, 560));
        const QRect blankFrame = child<QFrame>(&none, "frame")->geometry();
        QVERIFY(inkBox(blank, blankFrame.adjusted(3, 3, -3, -3)).isNull());
        none.accept();
    }

    // The preview writes the bounds as they are read, apart in every
    // locale: in Swedish, 10 and 190 were typeset as the one lower bound
    // "10,190", and "3 / 4" as 3 − 4.
    void previewShowsTheBoundsAsRead_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("preview");
        QTest::newRow("English") << "en_US" << "10" << "190" << "int(10,190) x   dx";
        // Where the comma is the decimal sign, a semicolon parts the bounds.
        QTest::newRow("Swedish") << "sv_SE" << "10" << "190" << "int(10;190) x   dx";
        QTest::newRow("German") << "de_DE" << "10" << "190" << "int(10;190) x   dx";
        QTest::newRow("3 / 4, 2 pi") << "en_US" << "3 / 4" << "2 pi" << "int(3/4,2pi) x   dx";
        QTest::newRow("Swedish 3 / 4, 2 pi") << "sv_SE" << "3 / 4" << "2 pi" << "int(3/4;2pi) x   dx";
        // Both bounds are rewritten in the locale's form: U+2212 becomes a plain minus and the
        // decimal point of 1.5 a comma.
        QTest::newRow("Swedish decimals") << "sv_SE" << "\u22120,5" << "1.5" << "int(-0,5;1,5) x   dx";
    }
    void previewShowsTheBoundsAsRead()
    {
        QFETCH(QString, locale);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, preview);
        QImage pictures[2];
        // The first round draws the bounds in en_US for comparison, the second in the row's
        // locale. The flag also serves as the index into pictures.
        for (const bool typedLocale : {false, true}) {
            const DefaultLocale inLocale(typedLocale ? locale : QStringLiteral("en_US"));
            DialogPage page;
            UvoIntegralFunction *integral = setUp(page, {"y = x"}, 0);
            integral->fromText = from;
            integral->toText = to;
            UvoIntegralProperties dialog(&page);
            if (typedLocale)
                QCOMPARE(dialog.previewText(), preview);
            const QImage picture = dialogPicture(&dialog, QSize(620, 560));
            const QRect frame = child<QFrame>(&dialog, "frame")->geometry().adjusted(3, 3, -3, -3);
            // Only the inside of the frame is kept, so the comparison does not depend on other
            // widgets that may look different in another locale.
            pictures[typedLocale] = picture.copy(frame);
            dialog.reject();
        }
        // Whole bounds look the same in every locale.
        if (!from.contains(QLatin1Char(',')) && !to.contains(QLatin1Char('.')) && !from.contains(QChar(0x2212)))
            QVERIFY(pictures[0] == pictures[1]);
    }

    void setAsDefaultAndCancel()
    {
        DialogPage page;
        UvoIntegralFunction *integral = setUp(page, {"y = x^2"}, 0);
        UvoIntegralProperties dialog(&page);
        child<QRadioButton>(&dialog, "styleTrapezium")->setChecked(true);
        child<QLineEdit>(&dialog, "divisions")->setText(QStringLiteral("7"));
        child<QCheckBox>(&dialog, "showArea")->setChecked(false);
        child<UvoColorButton>(&dialog, "ShadeColor")->setColor(QColor(200, 0, 0));
        child<QSlider>(&dialog, "ShadeOpacity")->setValue(90);
        child<QLineEdit>(&dialog, "lowBound")->setText(QStringLiteral("-3"));
        // Must exist before the click, as the count is read straight after it.
        BeepCounter beeps;
        child<QPushButton>(&dialog, "setAsDefault")->click();
        QCOMPARE(BeepCounter::count(), 1);
        QCOMPARE(integral->renderType, 1);  // written at once

        // The same options object that setUp builds integrals from, so the next integral on this
        // page would start with these values.
        const UvoOptionIntegral &defaults = page.integralOptions;
        QCOMPARE(defaults.renderType, 1);
        QCOMPARE(defaults.divisions, QStringLiteral("7"));
        QVERIFY(!defaults.showArea);
        // Colour and opacity are separate widgets but end up in one QColor, with the slider's 90
        // as its alpha.
        QCOMPARE(defaults.brush.color(), QColor(200, 0, 0, 90));
        // A fresh object read from the settings shows that the defaults were saved, not just
        // changed on the page.
        UvoOptionIntegral saved;
        saved.readSettings(QStringLiteral("UvoG-Integral"));
        QCOMPARE(saved.renderType, 1);
        QCOMPARE(saved.divisions, QStringLiteral("7"));
        QCOMPARE(saved.brush.color(), QColor(200, 0, 0, 90));

        // Set As Default has already written the dialog's values into the integral, so Cancel must
        // restore the state from when the dialog was opened, not merely skip writing.
        dialog.reject();
        QCOMPARE(integral->renderType, 0);
        QCOMPARE(integral->divisions, QStringLiteral("10"));
        QCOMPARE(integral->fromText, QStringLiteral("-1"));
        QVERIFY(integral->showArea);
    }

    void editsAnIntegralOutsideTheList()
    {
        DialogPage page;
        page.addFunction(QStringLiteral("y = x"));
        // Lives on the stack and is never appended to the page. Passing it as the second argument
        // makes the dialog edit it instead of the page's selected integral.
        UvoIntegralFunction scratch(page.integralOptions);
        scratch.functionIndex = 0;
        UvoIntegralProperties dialog(&page, &scratch);
        QCOMPARE(dialog.previewText(), QStringLiteral("int(-1,1) x   dx"));
        child<QLineEdit>(&dialog, "highBound")->setText(QStringLiteral("4"));
        dialog.accept();
        QCOMPARE(scratch.toText, QStringLiteral("4"));
        // OK writes into the integral it was given and does not add it to the page's list.
        QCOMPARE(page.integrals.items.size(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
UVO_TEST_MAIN(tst_IntegralProperties)
#include "tst_integralproperties.moc"
