// Marked points on real functions: snapping, coordinate texts, slider
// constants, moves, drags, hit tests, drawing and the list's change flag.
#include "common/locales.h"
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "samplers.h"
#include "testpage.h"

#include <QLocale>
#include <QtTest>

namespace {
UvoMarkedPoint *addPoint(TestPage &page, int function, const QString &x, const QString &y)
{
    auto *p = new UvoMarkedPoint(page.markedOptions);
    p->functionIndex = function;
    p->section = 0;
    p->xText = x;
    p->yText = y;
    page.points.append(p);
    p->recalculate(&page, page.constants());
    return p;
}
} // namespace

class TestMarkedPoint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_markedpoint"));
        QLocale::setDefault(QLocale::c());
    }
    void snapsOntoTheCurve();
    void coordinateTextWithDecimalComma();
    void detachedPointStays();
    void movesAndDrags();
    void sliderConstants();
    void movesOneStepWhateverTheText_data();
    void movesOneStepWhateverTheText();
    void coordinateTexts_data();
    void coordinateTexts();
    void numbersReadWhole_data();
    void numbersReadWhole();
    void placesSetWithTheMouseInEveryLocale_data();
    void placesSetWithTheMouseInEveryLocale();
    void unreadablePointsAreNamed();
    void textsTheCurveLeavesOpen_data();
    void textsTheCurveLeavesOpen();
    void hitAndSelect();
    void drawsMarkerAndConstructionLines();
    void listFlagAndCopy();
};

void TestMarkedPoint::snapsOntoTheCurve()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoMarkedPoint *p = addPoint(page, f, "1", "2");
    QVERIFY(p->valid);
    QVERIFY(closeTo(p->point.x, 1.0) && closeTo(p->point.y, 1.0));
    QCOMPARE(p->coordinateText(), QString("( 1 , 1 )"));
    const UvoPoint s = page.screen(1, 1);
    QVERIFY(closeTo(p->screenPoint.x, s.x) && closeTo(p->screenPoint.y, s.y));
    UvoPoint out(9, 9);
    page.points.pointAt(out, 0);
    QVERIFY(closeTo(out.y, 1.0));
    page.points.pointAt(out, 1);
    QVERIFY(closeTo(out.y, 1.0));
}

void TestMarkedPoint::coordinateTextWithDecimalComma()
{
    UvoMarkedPoint p;
    p.point = UvoPoint(1.5, 2);
    QCOMPARE(p.coordinateText(), QString("( 1.5 , 2 )"));
    QLocale::setDefault(QLocale(QLocale::German));
    const QString comma = p.coordinateText();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(comma, QString("( 1,5 ; 2 )"));
}

void TestMarkedPoint::detachedPointStays()
{
    TestPage page;
    page.addFunction("y=x^2");
    UvoMarkedPoint *p = addPoint(page, -1, "1", "2");
    QVERIFY(p->valid);
    QCOMPARE(p->point.x, 1.0);
    QCOMPARE(p->point.y, 2.0);
}

void TestMarkedPoint::movesAndDrags()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoMarkedPoint *p = addPoint(page, f, "1", "2");
    p->moveBy(0.5, 0, 0.25);
    QCOMPARE(p->xText, QString("1.5"));
    QCOMPARE(p->yText, QString("2"));
    QCOMPARE(p->parameter, 0.25);
    p->recalculate(&page, page.constants());
    QVERIFY(closeTo(p->point.y, 2.25));
    UvoPointerPosition to;
    to.world = UvoPoint(-2, 7);
    p->dragTo(UvoPointerPosition(), to, 1.0);
    QCOMPARE(p->xText, QString("-2"));
    p->recalculate(&page, page.constants());
    QVERIFY(closeTo(p->point.y, 4.0));
}

void TestMarkedPoint::sliderConstants()
{
    TestPage page;
    page.constants()->constant(4)->value = 2.0; // m
    const int f = page.addFunction("y=x^2");
    UvoMarkedPoint *p = addPoint(page, f, "2m", "0");
    QVERIFY(p->usesConstant("m"));
    QVERIFY(p->usesConstant(""));
    QVERIFY(!p->usesConstant("a"));
    QVERIFY(closeTo(p->point.x, 4.0));
    QVERIFY(closeTo(p->point.y, 16.0));
    // A text that cannot be read leaves the point undrawn.
    UvoMarkedPoint *q = addPoint(page, -1, "zz", "1");
    QVERIFY(!q->valid);
}

void TestMarkedPoint::movesOneStepWhateverTheText_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<QString>("xAfter");
    QTest::addColumn<QString>("yAfter");
    // a = 3 on the page's sliders; the y text is always "1".
    QTest::newRow("number") << "2" << 0.1 << 0.0 << "2.1" << "1";
    QTest::newRow("slider constant moved") << "a" << 0.1 << 0.0 << "3.1" << "1";
    QTest::newRow("slider expression moved") << "2a" << -0.5 << 0.0 << "5.5" << "1";
    QTest::newRow("slider constant not moved") << "a" << 0.0 << 0.1 << "a" << "1.1";
    QTest::newRow("unreadable text") << "zz" << 0.1 << 0.0 << "zz" << "1";
}

void TestMarkedPoint::movesOneStepWhateverTheText()
{
    QFETCH(QString, x);
    QFETCH(double, dx);
    QFETCH(double, dy);
    TestPage page;
    page.constants()->constant(0)->value = 3.0; // a
    UvoMarkedPoint *p = addPoint(page, -1, x, "1");
    p->moveBy(dx, dy, 0);
    QTEST(p->xText, "xAfter");
    QTEST(p->yText, "yAfter");
}

// Coordinate texts read what a function text reads, with a = 1 on the
// sliders. A point whose text cannot be read (or has no value) is neither
// drawn nor hit, and its position is never the failure value (a*7 once
// read as 1000000000001.2 and sat at the right edge of the plot).
void TestMarkedPoint::coordinateTexts_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("onCurve"); // on y = x^2, else detached at y = 1
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("expectedX");
    QTest::newRow("constant before its factor") << "a*7" << false << true << 7.0;
    QTest::newRow("constant after its factor") << "7a" << false << true << 7.0;
    QTest::newRow("constant in a sum") << "a/2+1" << false << true << 1.5;
    QTest::newRow("multiple of pi") << "2pi" << false << true << 2 * M_PI;
    QTest::newRow("fraction") << "1/3" << false << true << 1.0 / 3;
    QTest::newRow("root") << "sqrt(3)" << false << true << std::sqrt(3.0);
    QTest::newRow("power") << "3^(1/2)" << false << true << std::sqrt(3.0);
    QTest::newRow("power of e") << "e^2" << false << true << std::exp(2.0);
    QTest::newRow("logarithm") << "ln(2)" << false << true << std::log(2.0);
    QTest::newRow("on a curve") << "a*2" << true << true << 2.0;
    QTest::newRow("letters") << "zz" << false << false << 0.0;
    QTest::newRow("operator twice") << "a**7" << false << false << 0.0;
    QTest::newRow("no value") << "1/(a-1)" << false << false << 0.0;
    QTest::newRow("letters on a curve") << "zz" << true << false << 0.0;
}

void TestMarkedPoint::coordinateTexts()
{
    QFETCH(QString, x);
    QFETCH(bool, onCurve);
    QFETCH(bool, drawn);
    QFETCH(double, expectedX);
    TestPage page;
    page.constants()->constant(0)->value = 1.0; // a
    const int f = page.addFunction("y=x^2");
    UvoMarkedPoint *p = addPoint(page, onCurve ? f : -1, x, "1");
    p->options.colour = Qt::blue;
    p->options.size = 10;
    page.clearImage();
    {
        QPainter painter(&page.view.image);
        page.points.drawAll(&painter, page.plane(), page.constants(), 1.0, false);
    }
    QCOMPARE(p->valid, drawn);
    QCOMPARE(p->xText, x); // kept as typed
    if (drawn) {
        const double y = onCurve ? expectedX * expectedX : 1.0;
        QVERIFY(closeTo(p->point.x, expectedX) && closeTo(p->point.y, y));
        const UvoPoint at = page.screen(expectedX, y);
        QVERIFY(closeTo(p->screenPoint.x, at.x) && closeTo(p->screenPoint.y, at.y));
        QVERIFY(page.view.countHue(Qt::blue, QRect(int(at.x) - 2, int(at.y) - 2, 5, 5)) > 10);
        UvoPointerPosition there = page.pointer(at.toPointF().toPoint());
        QCOMPARE(page.points.hitTest(&there, page.plane()), 0);
        QVERIFY(!p->coordinateText().contains("1000000000001"));
    } else {
        QCOMPARE(page.view.countHue(Qt::blue, page.view.image.rect()), 0);
        // Nothing to hit or select where the failure value would put it,
        // nor anywhere else; the page's point search gets no position.
        for (const UvoPoint w : {UvoPoint(0, 1), UvoPoint(10, 1), UvoPoint(1, 1)}) {
            UvoPointerPosition there = page.pointer(page.screen(w.x, w.y).toPointF().toPoint());
            QCOMPARE(page.points.hitTest(&there, page.plane()), -1);
        }
        page.points.selectInRect(page.view.image.rect());
        QVERIFY(!p->selected);
        UvoPoint out(5, 5);
        page.points.pointAt(out, 0);
        QCOMPARE(out, UvoPoint(5, 5));
        // A step keeps the text: there is no value to step from.
        p->moveBy(0.1, 0, 0);
        QCOMPARE(p->xText, x);
    }
}

// A coordinate that is a number is read whole as the number it says:
// 1e3 is 1000 (it stood at 35.34, 13 times e), and "-", "3/" and "5/" are
// no numbers (they stood at -1, 3 and 5). The forms of a value text read as
// written. A point that is read moves from its value by a key; one that is
// not is neither drawn nor moved, and the page names it. In every unit.
void TestMarkedPoint::numbersReadWhole_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<double>("expectedX"); // NaN: not read
    QTest::addColumn<QString>("moved");    // the text after a step of 0.5
    const double none = qQNaN();
    QTest::newRow("1e3") << "1e3" << 1000.0 << "1000.5";
    QTest::newRow("2e3") << "2e3" << 2000.0 << "2000.5";
    QTest::newRow("1E-1") << "1E-1" << 0.1 << "0.6";
    QTest::newRow("minus sign, exponent") << "\u22122e0" << -2.0 << "-1.5";
    QTest::newRow("2 pi") << "2 pi" << 2 * M_PI << "6.783185";
    QTest::newRow("- pi / 2") << "- pi / 2" << -M_PI / 2 << "-1.070796";
    QTest::newRow("+pi") << "+pi" << M_PI << "3.641593";
    QTest::newRow("PI") << "PI" << M_PI << "3.641593";
    QTest::newRow("0,5") << "0,5" << 0.5 << "1";
    QTest::newRow("degree sign") << "45\u00b0" << 45.0 << "45.5";
    QTest::newRow("minus sign") << "\u22121,5" << -1.5 << "-1";
    QTest::newRow("minus") << "-" << none << "-";
    QTest::newRow("3/") << "3/" << none << "3/";
    QTest::newRow("5/") << "5/" << none << "5/";
}

void TestMarkedPoint::numbersReadWhole()
{
    QFETCH(QString, x);
    QFETCH(double, expectedX);
    QFETCH(QString, moved);
    for (const int system : {0, 1, 2}) {
        UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
        options.AngleSystem = system;
        TestPage page(options, QSize(1000, 700));
        const int f = page.addFunction("y=x^2");
        UvoMarkedPoint *free = addPoint(page, -1, x, "1");
        UvoMarkedPoint *onCurve = addPoint(page, f, x, "");
        if (std::isnan(expectedX)) {
            QVERIFY(!free->valid && !onCurve->valid);
            QCOMPARE(page.points.unreadableMessage(&page), QStringLiteral("Marked points 1, 2 cannot be read"));
        } else {
            QVERIFY(free->valid && onCurve->valid);
            QCOMPARE(free->point.x, expectedX);
            QCOMPARE(free->point.y, 1.0);
            QCOMPARE(onCurve->point.x, expectedX);
            QVERIFY(closeTo(onCurve->point.y, expectedX * expectedX, 1e-9 * qMax(1.0, expectedX * expectedX)));
            QCOMPARE(page.points.unreadableMessage(&page), QString());
        }
        free->moveBy(0.5, 0, 0);
        QCOMPARE(free->xText, moved);
    }
}

// The places the mouse sets are written in the page's locale and read
// back as written: -1,5 in German, with the minus sign U+2212 in Swedish.
void TestMarkedPoint::placesSetWithTheMouseInEveryLocale_data()
{
    addLocaleRows();
}

void TestMarkedPoint::placesSetWithTheMouseInEveryLocale()
{
    QFETCH(QString, locale);
    const DefaultLocale inLocale(locale);
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoMarkedPoint *free = addPoint(page, -1, "0", "0");
    UvoMarkedPoint *onCurve = addPoint(page, f, "0", "0");
    UvoPointerPosition to;
    to.world = UvoPoint(-1.5, -2.25);
    for (UvoMarkedPoint *p : {free, onCurve}) {
        p->dragTo(UvoPointerPosition(), to, 1.0);
        p->recalculate(&page, page.constants());
    }
    const QString written = free->xText;
    QVERIFY2(free->valid && onCurve->valid, qPrintable(written));
    QCOMPARE(free->point, UvoPoint(-1.5, -2.25));
    QCOMPARE(onCurve->point.x, -1.5);
    QCOMPARE(written, locale == "sv_SE" ? QStringLiteral("\u22121,5") : locale == "de_DE" ? "-1,5" : "-1.5");
}

// The page's message names every point that cannot be read, and why.
void TestMarkedPoint::unreadablePointsAreNamed()
{
    TestPage page;
    page.constants()->constant(0)->value = 1.0; // a
    addPoint(page, -1, "a*7", "1");
    addPoint(page, -1, "a**7", "1");
    addPoint(page, -1, "2", "1/(a-1)");
    QCOMPARE(page.points.unreadableMessage(&page),
             QStringLiteral("Marked points 2, 3 cannot be read"));
    page.constants()->constant(0)->value = 2.0;
    QCOMPARE(page.points.unreadableMessage(&page),
             QStringLiteral("Marked point 2 cannot be read: \"*\" is missing an operand (x = \"a**7\")."));
    // A long text is quoted by its start and end, as a function line is,
    // so that the message fits the status bar.
    page.points.point(1)->xText = QStringLiteral("a**") + QString(3000, u'7');
    QCOMPARE(page.points.unreadableMessage(&page),
             QStringLiteral("Marked point 2 cannot be read: \"*\" is missing an operand (x = \"a**7777\u20267777777\")."));
}

// On a curve a point takes from its texts only what the curve leaves open:
// x on y = f(x), y on x = f(y), nothing on parametric and polar curves,
// where the parameter places it. A text it does not take may be empty or
// unreadable: the point is drawn on the curve and the page's message does
// not name it. A text it takes (either text of a free point or of a point
// on a relation) leaves it undrawn, unhit and named. a = 1.
void TestMarkedPoint::textsTheCurveLeavesOpen_data()
{
    QTest::addColumn<QString>("function"); // none: a free point
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<QPointF>("at");      // where it is drawn
    QTest::addColumn<QString>("named");   // the text named, when it is not drawn
    const QPointF none;
    QTest::newRow("y=f(x), empty y") << "y=x^2" << "2" << "" << 0.0 << QPointF(2, 4) << "";
    QTest::newRow("y=f(x), unreadable y") << "y=x^2" << "2" << "zz" << 0.0 << QPointF(2, 4) << "";
    QTest::newRow("y=f(x), y without a value") << "y=x^2" << "-1" << "1/(a-1)" << 0.0 << QPointF(-1, 1) << "";
    QTest::newRow("y=f(x), unreadable x") << "y=x^2" << "zz" << "4" << 0.0 << none << "x";
    QTest::newRow("x=f(y), empty x") << "x=y^2" << "" << "2" << 0.0 << QPointF(4, 2) << "";
    QTest::newRow("x=f(y), x off the curve") << "x=y^2" << "9" << "-2" << 0.0 << QPointF(4, -2) << "";
    QTest::newRow("x=f(y), unreadable y") << "x=y^2" << "4" << "a**7" << 0.0 << none << "y";
    QTest::newRow("parametric, empty texts") << "x=t;y=t^2" << "" << "" << 3.0 << QPointF(3, 9) << "";
    QTest::newRow("polar, unreadable texts") << "r=1+q" << "zz" << "a**7" << 0.0 << QPointF(1, 0) << "";
    QTest::newRow("relation, unreadable y") << "sin(x)+sin(y)=1" << "0.5" << "zz" << 0.0 << none << "y";
    QTest::newRow("free point, unreadable x") << "" << "zz" << "1" << 0.0 << none << "x";
    QTest::newRow("free point, empty y") << "" << "2" << "" << 0.0 << none << "y";
}

void TestMarkedPoint::textsTheCurveLeavesOpen()
{
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QPointF, at);
    QFETCH(QString, named);
    TestPage page;
    page.constants()->constant(0)->value = 1.0; // a
    auto *p = new UvoMarkedPoint(page.markedOptions);
    p->functionIndex = function.isEmpty() ? -1 : page.addFunction(function);
    QFETCH(double, parameter);
    p->parameter = parameter;
    p->xText = x;
    p->yText = y;
    p->options.colour = Qt::blue;
    p->options.size = 10;
    page.points.append(p);
    page.points.recalculateAll(&page, page.constants());
    page.clearImage();
    {
        QPainter painter(&page.view.image);
        page.points.drawAll(&painter, page.plane(), page.constants(), 1.0, false);
    }
    const QString message = page.points.unreadableMessage(&page);
    QCOMPARE(p->xText, x); // kept as typed
    QCOMPARE(p->yText, y);
    if (named.isEmpty()) {
        QVERIFY(p->valid);
        QVERIFY2(closeTo(p->point.x, at.x()) && closeTo(p->point.y, at.y()),
                 qPrintable(p->coordinateText()));
        const UvoPoint s = page.screen(at.x(), at.y());
        QVERIFY(page.view.countHue(Qt::blue, QRect(int(s.x) - 2, int(s.y) - 2, 5, 5)) > 10);
        UvoPointerPosition there = page.pointer(s.toPointF().toPoint());
        QCOMPARE(page.points.hitTest(&there, page.plane()), 0);
        QCOMPARE(message, QString());
    } else {
        QVERIFY(!p->valid);
        QCOMPARE(page.view.countHue(Qt::blue, page.view.image.rect()), 0);
        page.points.selectInRect(page.view.image.rect());
        QVERIFY(!p->selected);
        const QString text = named == QLatin1String("x") ? x : y;
        QVERIFY2(message.startsWith(QStringLiteral("Marked point 1 cannot be read: "))
                     && message.endsWith(QStringLiteral("(%1 = \"%2\").").arg(named, text)),
                 qPrintable(message));
    }
}

void TestMarkedPoint::hitAndSelect()
{
    TestPage page;
    const int f = page.addFunction("y=0");
    UvoMarkedPoint *p = addPoint(page, f, "0", "0");
    const QPoint at = p->screenPoint.toPoint();
    UvoPointerPosition near = page.pointer(at + QPoint(2, 1));
    QVERIFY(p->hitTest(&near, page.plane()));
    UvoPointerPosition far = page.pointer(at + QPoint(3, 3));
    QVERIFY(!p->hitTest(&far, page.plane()));
    QCOMPARE(page.points.hitTest(&near, page.plane()), 0);
    QVERIFY(p->selectInRect(QRect(at, QSize(1, 1))));
    QVERIFY(!p->selectInRect(QRect(at + QPoint(1, 1), QSize(5, 5))));
}

void TestMarkedPoint::drawsMarkerAndConstructionLines()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoMarkedPoint *p = addPoint(page, f, "2", "0");
    p->options.colour = Qt::blue;
    p->options.size = 10;
    p->options.showConstruction = true;
    {
        QPainter painter(&page.view.image);
        p->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    }
    const UvoPoint at = page.screen(2, 4);
    QVERIFY(page.view.countHue(Qt::blue, QRect(int(at.x) - 2, int(at.y) - 2, 5, 5)) > 10);
    // The vertical construction line runs down to the x axis.
    const UvoPoint below = page.screen(2, 2);
    QVERIFY(page.view.countHue(Qt::blue, QRect(int(below.x) - 1, int(below.y) - 10, 3, 20)) > 0);
    const UvoPoint off = page.screen(5, 2);
    QCOMPARE(page.view.countHue(Qt::blue, QRect(int(off.x) - 3, int(off.y) - 3, 7, 7)), 0);
}

void TestMarkedPoint::listFlagAndCopy()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    addPoint(page, f, "1", "2");
    page.points.moveItem(0, 1.0, 0, 0);
    QVERIFY(page.points.needsRecalculation);
    page.points.recalculateAll(&page, page.constants());
    QVERIFY(!page.points.needsRecalculation);
    QVERIFY(closeTo(page.points.point(0)->point.y, 4.0));
    page.points.dragItem(0, UvoPointerPosition(), page.pointer(QPoint(500, 300)), 1.0);
    QVERIFY(page.points.needsRecalculation);
    UvoMarkedPointList copy;
    copy.copyFrom(page.points);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(copy.point(0)->xText, page.points.point(0)->xText);
    QVERIFY(copy.point(0) != page.points.point(0));
}

UVO_TEST_MAIN(TestMarkedPoint)
#include "tst_markedpoint.moc"
