// Crossings of a page's curves: the page list, the vertex copies in each
// function's second list, roles with the boundary half-planes, the limit.
#include "common/uvotest.h"
#include "document/pagefixture.h"

#include <cmath>
#include <functional>

class TestPageIntersections : public QObject
{
    Q_OBJECT
private slots:
    void twoLinesCrossOnce();
    void boundaryCornersHaveRoleTwo();
    void atMostTwoHundred();
    void ownPointsOfInterestStay();
    void equationCrossingsAreExcluded();
    void singleSampleGivesNothing();
    void everyRootOfAWave();
    void bothBranches();
    void curvesThatCoincide();
    void noCrossingOutsideARestriction();
    void everyCrossingLiesOnBothCurves_data();
    void everyCrossingLiesOnBothCurves();
    void crossingsFarFromTheOrigin_data();
    void crossingsFarFromTheOrigin();
};

namespace {

// A curve as the zero set of F(x, y).
using Relation = std::function<double(double, double)>;

// Distance in pixels (20 to a unit on both axes) from (x, y) to the curve
// F = 0, to first order: |F| over the length of its gradient.
double pixelDistance(const Relation &f, double x, double y)
{
    const double h = 1e-6;
    const double v = f(x, y);
    const double gx = (f(x + h, y) - f(x - h, y)) / (2 * h);
    const double gy = (f(x, y + h) - f(x, y - h)) / (2 * h);
    const double g = std::hypot(gx, gy);
    return (g > 0 ? std::fabs(v) / g : std::fabs(v)) * 20.0;
}

} // namespace

void TestPageIntersections::twoLinesCrossOnce()
{
    PageFixture page;
    page.setTexts({"y=x", "y=2-x"});
    QCOMPARE(page.crossings.size(), 1);
    const UvoPointOfInterest &c = page.crossings.first();
    QCOMPARE(c.type, int(UvoPoiType::Intersection));
    QCOMPARE(c.fn, qint16(0));
    QCOMPARE(c.fn2, qint16(1));
    QCOMPARE(c.id, qint16(0));
    QCOMPARE(c.role, qint16(0));
    QVERIFY(std::abs(c.px - 1.0) < 1e-6 && std::abs(c.py - 1.0) < 1e-6);
    // (1, 1) is 11 units from the left and 4 from the top at 20 px a unit.
    QVERIFY(std::abs(c.sx - 220.0) < 1e-3 && std::abs(c.sy - 80.0) < 1e-3);
    for (int f = 0; f < 2; ++f) {
        const QVector<UvoPointOfInterest> &own = page.functions[f].markedPoints;
        QCOMPARE(own.size(), 1);
        QCOMPARE(own.first().id, c.id);
        QCOMPARE(own.first().fn, qint16(f));
        QCOMPARE(own.first().fn2, qint16(1 - f));
        QVERIFY(own.first().priority >= 0);
    }
}

void TestPageIntersections::boundaryCornersHaveRoleTwo()
{
    PageFixture page;
    page.setTexts({"y>x"});
    QCOMPARE(page.functions.size(), 5);
    int corners = 0, withLine = 0;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings)) {
        if (c.role == 2) {
            ++corners;
            QVERIFY(std::abs(std::abs(c.px) - 10.0) < 0.001);
            QVERIFY(std::abs(std::abs(c.py) - 5.0) < 0.001);
        } else {
            QCOMPARE(c.role, qint16(1));
            QCOMPARE(c.fn, qint16(0));
            ++withLine;
        }
    }
    QCOMPARE(corners, 4);
    // y = x leaves the plot through its bottom and top boundaries; it meets
    // the vertical ones outside the plot but inside their sampled range.
    QVERIFY(withLine >= 2);
}

void TestPageIntersections::atMostTwoHundred()
{
    PageFixture page;
    // 15 level lines across 15 rising ones: 225 crossings in the view.
    page.plane.setView(-20, 20, -10, 10);
    QStringList texts;
    for (int c = -7; c <= 7; ++c)
        texts << QStringLiteral("y=%1").arg(c) << QStringLiteral("y=x+%1").arg(c);
    page.setTexts(texts);
    QCOMPARE(page.crossings.size(), UvoIntersectionSearch::maximumCrossings);
    for (int i = 0; i < page.crossings.size(); ++i)
        QCOMPARE(page.crossings[i].id, qint16(i));
}

void TestPageIntersections::ownPointsOfInterestStay()
{
    PageFixture page;
    page.setTexts({"y=x^2-4", "y=0"});
    auto intercepts = [&] {
        int n = 0;
        for (const UvoPointOfInterest &p : std::as_const(page.functions[0].pointsOfInterest))
            if (p.type == UvoPoiType::XIntercept)
                ++n;
        return n;
    };
    QCOMPARE(intercepts(), 2);
    UvoIntersectionSearch(page.view(), &page.crossings).findIntersections();
    QCOMPARE(intercepts(), 2);
    QCOMPARE(page.crossings.size(), 2);
}

void TestPageIntersections::equationCrossingsAreExcluded()
{
    PageFixture page;
    page.setTexts({"y>x", "y=1"});
    bool seen = false;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings))
        if ((c.fn == 0 && c.fn2 == 1)) {
            seen = true;
            QVERIFY(c.excluded);
        } else if (c.fn != 1 && c.fn2 != 1) {
            QVERIFY(!c.excluded);
        }
    QVERIFY(seen);
}

void TestPageIntersections::singleSampleGivesNothing()
{
    PageFixture page;
    page.setTexts({"y=x", "y=2-x"});
    page.functions[1].currentSamples->samples.resize(1);
    UvoIntersectionSearch(page.view(), &page.crossings).findIntersections();
    QCOMPARE(page.crossings.size(), 0);
}

void TestPageIntersections::everyRootOfAWave()
{
    // sin x = 0.5 at pi/6 and 5pi/6 plus whole turns: 7 times on -10 .. 10,
    // each once.
    PageFixture page;
    page.setTexts({"y=sin(x)", "y=0.5"});
    QCOMPARE(page.crossings.size(), 7);
    for (const UvoPointOfInterest &c : std::as_const(page.crossings))
        QVERIFY(std::abs(std::sin(c.px) - 0.5) < 1e-6);
}

void TestPageIntersections::bothBranches()
{
    // The two branches of y = +-sqrt(x): the line y = x - 2 crosses the
    // upper at (4, 2) and the lower at (1, -1).
    PageFixture page;
    page.setTexts({"y=+-sqrt(x)", "y=x-2"});
    QVERIFY(page.functions[0].sections.size() > 1);
    QCOMPARE(page.crossings.size(), 2);
    bool upper = false, lower = false;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings)) {
        upper = upper || (std::abs(c.px - 4) < 0.05 && std::abs(c.py - 2) < 0.05);
        lower = lower || (std::abs(c.px - 1) < 0.05 && std::abs(c.py + 1) < 0.05);
    }
    QVERIFY(upper && lower);
}

void TestPageIntersections::curvesThatCoincide()
{
    // Two texts of one line run together: no crossing to show anywhere
    // along them.
    PageFixture page;
    page.setTexts({"y=x", "y=2x-x", "y=2-x"});
    int withBoth = 0;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings))
        if (c.fn == 0 && c.fn2 == 1)
            ++withBoth;
    QCOMPARE(withBoth, 0);
    // y = 2 - x meets both at (1, 1): one crossing, kept once.
    QCOMPARE(page.crossings.size(), 1);
}

// y=x^2 meets y=x+5 at x = (1 - sqrt 21) / 2 and (1 + sqrt 21) / 2; below
// 4 only the first lies on y=x^2;y<4.
void TestPageIntersections::noCrossingOutsideARestriction()
{
    PageFixture page;
    page.plane.setView(-10, 10, -10, 10);
    page.setTexts({"y=x^2", "y=x+5"});
    QCOMPARE(page.crossings.size(), 2);
    page.setTexts({"y=x^2;y<4", "y=x+5"});
    QCOMPARE(page.crossings.size(), 1);
    const double x = (1 - std::sqrt(21.0)) / 2;
    QVERIFY(std::abs(page.crossings.first().px - x) < 1e-6);
    QVERIFY(std::abs(page.crossings.first().py - (x + 5)) < 1e-6);
}

void TestPageIntersections::everyCrossingLiesOnBothCurves_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Relation>("firstCurve");
    QTest::addColumn<Relation>("secondCurve");
    QTest::addColumn<int>("expected"); // crossings in the view, -1 when not counted
    const Relation parabola = [](double x, double y) { return y - (x * x - 4); };
    const Relation circle3 = [](double x, double y) { return x * x + y * y - 9; };
    const Relation circle2 = [](double x, double y) { return x * x + y * y - 4; };
    const Relation diagonal = [](double x, double y) { return y - x; };
    const Relation upright = [](double x, double) { return x - 2; };
    const Relation root = [](double x, double y) { return x < 0 ? 1.0 + std::fabs(y) : y - std::sqrt(x); };
    const Relation level = [](double, double y) { return y - 1; };
    const Relation pole = [](double x, double y) { return y * (x - 1) - 1; };
    const Relation axis = [](double, double y) { return y; };
    const Relation rose = [](double x, double y) {
        // r = 4 sin(3 th) with sin(3 th) = (3 x^2 y - y^3) / r^3.
        const double r2 = x * x + y * y;
        return r2 * r2 - 4 * (3 * x * x * y - y * y * y);
    };
    const Relation offCircle = [](double x, double y) { return x * x + y * y - 4 * x; };
    const Relation sideways = [](double x, double y) { return x - (y * y - 4); };
    const Relation wave = [](double x, double y) { return std::sin(x * y) - 0.5; };
    QTest::newRow("parabola, circle") << "y=x^2-4" << "x^2+y^2=9" << parabola << circle3 << 4;
    QTest::newRow("circle, parabola") << "x^2+y^2=9" << "y=x^2-4" << circle3 << parabola << 4;
    QTest::newRow("line, circle") << "y=x" << "x^2+y^2=9" << diagonal << circle3 << 2;
    QTest::newRow("circles apart") << "x^2+y^2=9" << "x^2+y^2=4" << circle3 << circle2 << 0;
    QTest::newRow("upright line, parabola") << "x=2" << "y=x^2-4" << upright << parabola << 1;
    QTest::newRow("upright line, circle") << "x=2" << "x^2+y^2=9" << upright << circle3 << 2;
    QTest::newRow("root, line") << "y=sqrt(x)" << "y=1" << root << level << 1;
    QTest::newRow("pole, axis") << "y=1/(x-1)" << "y=0" << pole << axis << 0;
    QTest::newRow("polar circle, line") << "r=3" << "y=x" << circle3 << diagonal << 2;
    QTest::newRow("polar circle, parabola") << "r=3" << "y=x^2-4" << circle3 << parabola << 4;
    QTest::newRow("two polar circles") << "r=3" << "r=4cos(th)" << circle3 << offCircle << 2;
    QTest::newRow("x of y, line") << "x=y^2-4" << "y=x" << sideways << diagonal << 2;
    QTest::newRow("rose, line") << "r=4sin(3th)" << "y=1" << rose << level << -1;
    // Where sin(th) is negative the radius has no value: the curve stays
    // above the axis, and the marks it samples there make no crossing.
    QTest::newRow("polar root, line below") << "r=sqrt(sin(th))" << "y=-0.01" << axis << level << 0;
    QTest::newRow("implicit, line") << "sin(xy)=0.5" << "y=x" << wave << diagonal << -1;
}

void TestPageIntersections::everyCrossingLiesOnBothCurves()
{
    // Each reported crossing lies within half a pixel of both curves (a
    // crossing of y = x^2 - 4 with the circle x^2 + y^2 = 9 was reported at
    // (-2.9997, 4.9987), where the parabola runs off the upright end of
    // the circle's upper half).
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Relation, firstCurve);
    QFETCH(Relation, secondCurve);
    QFETCH(int, expected);
    PageFixture page;
    page.plane.setView(-10, 10, -10, 10);
    page.plane.rect = QRect(QPoint(0, 0), QPoint(400, 400));
    page.setTexts({first, second});
    for (const UvoPointOfInterest &c : std::as_const(page.crossings)) {
        const double d1 = pixelDistance(firstCurve, c.px, c.py);
        const double d2 = pixelDistance(secondCurve, c.px, c.py);
        QVERIFY2(d1 <= 0.5 && d2 <= 0.5, qPrintable(QStringLiteral("(%1, %2) is %3 px from %4 and %5 px from %6")
                                                       .arg(c.px).arg(c.py).arg(d1).arg(first).arg(d2).arg(second)));
    }
    if (expected >= 0)
        QCOMPARE(page.crossings.size(), expected);
}

// A crossing far from the origin is found like any other: at y = 1e11 and
// beyond the marks of no value (1000000000001.5) on either side, and 90000
// units out in a view 0.0002 wide, 1.8e11 pixels from the origin.
// Coordinates from 1e11 on, world or pixels, were taken for the marks.
void TestPageIntersections::crossingsFarFromTheOrigin_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QRectF>("view"); // x, y, width, height
    QTest::addColumn<QPointF>("crossing");
    QTest::newRow("at 1e11") << "y=100000000000x" << "y=100000000000" << QRectF(-3, -2e11, 6, 4e11)
                             << QPointF(1, 1e11);
    QTest::newRow("beyond the marks") << "y=1000000000000x" << "y=2000000000000" << QRectF(-3, -4e12, 6, 8e12)
                                      << QPointF(2, 2e12);
    QTest::newRow("below the negative marks") << "y=1000000000000x" << "y=-1500000000000"
                                              << QRectF(-3, -3e12, 6, 6e12) << QPointF(-1.5, -1.5e12);
    const QRectF narrow(90000 - 1e-4, 90000 - 1e-4, 2e-4, 2e-4);
    QTest::newRow("90000 out, 0.0002 wide") << "y=x" << "y=180000-x" << narrow << QPointF(90000, 90000);
    QTest::newRow("90000 out, 0.0002 wide, steeper") << "y=2x-90000" << "y=180000-x" << narrow
                                                     << QPointF(90000, 90000);
}

void TestPageIntersections::crossingsFarFromTheOrigin()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QRectF, view);
    QFETCH(QPointF, crossing);
    PageFixture page;
    page.plane.setView(view.left(), view.right(), view.top(), view.bottom());
    page.setTexts({first, second});
    QCOMPARE(page.crossings.size(), 1);
    const UvoPointOfInterest &c = page.crossings.first();
    QVERIFY2(std::abs(c.px - crossing.x()) <= 1e-9 * view.width()
                 && std::abs(c.py - crossing.y()) <= 1e-9 * view.height(),
             qPrintable(QStringLiteral("(%1, %2)").arg(c.px, 0, 'g', 17).arg(c.py, 0, 'g', 17)));
    // On the screen where the plane puts it.
    const UvoPoint s = page.plane.worldToScreen(UvoPoint(crossing.x(), crossing.y()));
    QVERIFY(std::abs(c.sx - s.x) < 0.01 && std::abs(c.sy - s.y) < 0.01);
}

UVO_TEST_MAIN(TestPageIntersections)
#include "tst_pageintersections.moc"
