// Points of interest under the pointer: crossings within reach, points on
// curves and derivative curves, points gathered near a pixel in kind order,
// and the small function queries of the page.
#include "common/uvotest.h"
#include "document/pagefixture.h"
#include "document/pagepoints.h"

#include <cmath>

class TestPagePoints : public QObject
{
    Q_OBJECT
private slots:
    void crossingWithinReach_data();
    void crossingWithinReach();
    void lowerIndexCurveWins();
    void firstDerivativeCurve();
    void nearPointsInKindOrder();
    void smallQueries();
};

void TestPagePoints::crossingWithinReach_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("found");
    QTest::newRow("9.9") << std::sqrt(9.9) << 0.0 << true;
    QTest::newRow("9") << 3.0 << 0.0 << true;
    QTest::newRow("10") << 3.0 << 1.0 << false;
    QTest::newRow("far") << 20.0 << 0.0 << false;
}

void TestPagePoints::crossingWithinReach()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, found);
    // One pixel a unit, so screen positions are exact.
    PageFixture page;
    page.plane.setView(0, 400, 0, 200);
    UvoPointOfInterest q;
    q.type = UvoPoiType::Intersection;
    q.fn = 0;
    q.fn2 = 1;
    q.id = 0;
    q.setPosition(100.0 + dx, 200.0 - (50.0 + dy));
    const UvoPointOfInterest p =
        UvoPagePoints::pointOfInterestAt(page.view(), {q}, QPoint(100, 50));
    QCOMPARE(p.fn, found ? qint16(0) : qint16(-1));
    if (found)
        QCOMPARE(p.type, int(UvoPoiType::Intersection));
    // The same crossing with a boundary half-plane is never under the pointer.
    q.role = 1;
    QCOMPARE(UvoPagePoints::pointOfInterestAt(page.view(), {q}, QPoint(100, 50)).fn, qint16(-1));
}

void TestPagePoints::lowerIndexCurveWins()
{
    PageFixture page;
    page.setTexts({"y=x", "y=x"});
    const UvoPoint s = page.plane.worldToScreen(UvoPoint(2, 2));
    UvoPointOfInterest p = UvoPagePoints::pointOnFunctionAt(page.view(), s.toPoint());
    QCOMPARE(p.fn, qint16(0));
    QCOMPARE(p.type, int(UvoPoiType::PointOnFunction));
    QVERIFY(std::abs(p.px - 2.0) < 0.1 && std::abs(p.py - 2.0) < 0.1);

    page.functions[0].options.visible = false;
    p = UvoPagePoints::pointOnFunctionAt(page.view(), s.toPoint());
    QCOMPARE(p.fn, qint16(1));

    p = UvoPagePoints::pointOnFunctionAt(page.view(), QPoint(5, 190));
    QCOMPARE(p.fn, qint16(-1));
}

void TestPagePoints::firstDerivativeCurve()
{
    PageFixture page;
    page.setTexts({"y=x^2"});
    page.functions[0].options.showFirstDerivative = true;
    page.functions[0].replot(0);
    // The derivative 2x passes (-1.5, -3); the curve itself is at 2.25.
    const UvoPoint s = page.plane.worldToScreen(UvoPoint(-1.5, -3));
    const UvoPointOfInterest p = UvoPagePoints::pointOnFunctionAt(page.view(), s.toPoint());
    QCOMPARE(p.fn, qint16(0));
    QCOMPARE(p.type, int(UvoPoiType::PointOnFirstDerivative));
}

void TestPagePoints::nearPointsInKindOrder()
{
    PageFixture page;
    page.setTexts({"y=x", "y=3"});
    auto point = [](int type, int id) {
        UvoPointOfInterest p;
        p.type = type;
        p.id = qint16(id);
        p.sx = 100;
        p.sy = 50;
        return p;
    };
    page.functions[0].pointsOfInterest = {point(6, 0), point(2, 1), point(5, 2)};
    page.functions[1].pointsOfInterest = {point(1, 3), point(2, 4)};
    QVector<UvoPointOfInterest> near;
    QVERIFY(UvoPagePoints::collectPointsNear(page.view(), 101, 51, &near));
    QCOMPARE(near.size(), 4);
    QCOMPARE(near[0].type, 1);
    QCOMPARE(near[0].fn, qint16(1));
    QCOMPARE(near[1].id, qint16(1));
    QCOMPARE(near[2].id, qint16(4));
    QCOMPARE(near[3].type, 6);
    // Hidden functions give nothing.
    page.functions[0].options.visible = false;
    page.functions[1].options.visible = false;
    QVERIFY(!UvoPagePoints::collectPointsNear(page.view(), 101, 51, &near));
    QVERIFY(near.isEmpty());
}

void TestPagePoints::smallQueries()
{
    PageFixture page;
    page.setTexts({"y>b*x", "r=2"}, true);
    QCOMPARE(page.functions.size(), 6);
    const UvoPageFunctions v = page.view();
    QVERIFY(UvoPagePoints::functionsUseConstant(v, UvoOp::ConstB));
    QVERIFY(!UvoPagePoints::functionsUseConstant(v, UvoOp::ConstA));
    // The boundary half-planes are not counted.
    QCOMPARE(UvoPagePoints::visibleFunctionCount(v), 2);
    page.functions[0].options.visible = false;
    QCOMPARE(UvoPagePoints::visibleFunctionCount(v), 1);
    QCOMPARE(UvoPagePoints::traceStepOf(v, -1), 0.0);
    QCOMPARE(UvoPagePoints::traceStepOf(v, 6), 0.0);
    QVERIFY(std::abs(UvoPagePoints::traceStepOf(v, 1) - 0.087266462) < 1e-9);
}

UVO_TEST_MAIN(TestPagePoints)
#include "tst_pagepoints.moc"
