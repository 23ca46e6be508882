// The rules that reach the view's edge and break the curve at crowded
// poles, tried alone on plain functions: the halving onto the edge stops on
// the edge (or within a ten-thousandth of the view's height of it) and
// never outside, the walk from outside finds the nearest edge in, two
// samples that are all the view holds of a dip are told from a lone one,
// samples put in keep their order, and a pixel column is crowded only with
// more poles than a few.
#include "common/uvotest.h"
#include "function/breaktuning.h"
#include "function/edgehalving.h"
#include "function/polebreaking.h"

#include <cmath>

namespace {

UvoCurveSample sampleAt(double x, double y, bool visible)
{
    UvoCurveSample s;
    s.point = UvoPoint(x, y);
    s.visible = visible;
    return s;
}

} // namespace

class TestEdgeHalving : public QObject
{
    Q_OBJECT

private slots:
    void halvingStopsOnTheEdge_data();
    void halvingStopsOnTheEdge();
    void walkFromOutsideFindsTheNearestEdge();
    void twoSamplesOfADip_data();
    void twoSamplesOfADip();
    void samplesPutInKeepTheirOrder();
    void crowdedColumns_data();
    void crowdedColumns();
};

void TestEdgeHalving::halvingStopsOnTheEdge_data()
{
    QTest::addColumn<double>("inside");
    QTest::addColumn<double>("outside");
    QTest::addColumn<double>("edgeAt");
    // x^3 leaves a view of -1 .. 1 at 1 going right and at -1 going left;
    // 1/x leaves it at 1 toward its pole at 0.
    QTest::newRow("rising, right") << 0.0 << 3.0 << 1.0;
    QTest::newRow("rising, left") << 0.0 << -3.0 << -1.0;
    QTest::newRow("toward a pole") << 4.0 << 0.0 << 1.0;
}

void TestEdgeHalving::halvingStopsOnTheEdge()
{
    QFETCH(double, inside);
    QFETCH(double, outside);
    QFETCH(double, edgeAt);
    const bool pole = outside == 0.0;
    auto valueAt = [pole](double x) { return pole ? 1.0 / x : x * x * x; };
    const double p = edgehalving::halveToEdge(inside, outside, valueAt, -1.0, 1.0);
    // Never outside the view, and on the edge to within viewEdgeClose of its
    // height (2), which a cube or a reciprocal passes within a like share
    // of the place.
    QVERIFY(edgehalving::insideRange(valueAt(p), -1.0, 1.0));
    QVERIFY(std::fabs(std::fabs(valueAt(p)) - 1.0) <= 2.0 * breaktuning::viewEdgeClose);
    QVERIFY(std::fabs(p - edgeAt) <= 1e-3);
}

void TestEdgeHalving::walkFromOutsideFindsTheNearestEdge()
{
    // sin(x) * 10 from 2 (above a view of -1 .. 1) toward 6: the curve
    // first comes in near pi, not near 2 pi.
    auto valueAt = [](double x) { return 10.0 * std::sin(x); };
    const double p = edgehalving::edgeFromOutside(2.0, 6.0, valueAt, -1.0, 1.0);
    QVERIFY(std::fabs(p - (M_PI - std::asin(0.1))) <= 1e-3);
    QVERIFY(edgehalving::insideRange(valueAt(p), -1.0, 1.0));
    // A curve that never comes in ends at the far end.
    auto above = [](double x) { return 5.0 + x; };
    QCOMPARE(edgehalving::edgeFromOutside(0.0, 1.0, above, -1.0, 1.0), 1.0);
}

void TestEdgeHalving::twoSamplesOfADip_data()
{
    QTest::addColumn<double>("beforeValue");
    QTest::addColumn<double>("afterValue");
    QTest::addColumn<bool>("dip");
    QTest::newRow("both above") << 5.0 << 7.0 << true;
    QTest::newRow("both below") << -5.0 << -7.0 << true;
    QTest::newRow("across the view") << 5.0 << -7.0 << false;
}

void TestEdgeHalving::twoSamplesOfADip()
{
    QFETCH(double, beforeValue);
    QFETCH(double, afterValue);
    QFETCH(bool, dip);
    const QVector<UvoCurveSample> samples{sampleAt(0, beforeValue, false), sampleAt(1, 0.5, true),
                                          sampleAt(2, 0.5, true), sampleAt(3, afterValue, false)};
    QCOMPARE(edgehalving::oneOfTwoInside(samples, 1, -1.0, 1.0), dip);
    QCOMPARE(edgehalving::oneOfTwoInside(samples, 2, -1.0, 1.0), dip);
    // Samples beyond the view, and a lone sample, are no such pair.
    QVERIFY(!edgehalving::oneOfTwoInside(samples, 0, -1.0, 1.0));
    const QVector<UvoCurveSample> lone{sampleAt(0, 5, false), sampleAt(1, 0.5, true), sampleAt(2, 5, false)};
    QVERIFY(!edgehalving::oneOfTwoInside(lone, 1, -1.0, 1.0));
}

void TestEdgeHalving::samplesPutInKeepTheirOrder()
{
    QVector<UvoCurveSample> samples{sampleAt(0, 0, true), sampleAt(2, 0, true), sampleAt(4, 0, true)};
    // Two before the sample at index 1 (in the order given), one before
    // the sample at index 2, one at the end.
    edgehalving::putIn(&samples, {{1, sampleAt(0.5, 0, true)},
                                  {1, sampleAt(1.5, 0, true)},
                                  {2, sampleAt(3, 0, true)},
                                  {3, sampleAt(5, 0, true)}});
    QCOMPARE(samples.size(), 7);
    for (int i = 0; i < samples.size(); ++i)
        QCOMPARE(samples[i].point.x, QList<double>({0, 0.5, 1.5, 2, 3, 4, 5})[i]);
}

void TestEdgeHalving::crowdedColumns_data()
{
    QTest::addColumn<QVector<double>>("poles");
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("crowded");
    // A view 0 .. 100 in 100 pixel columns.
    QTest::newRow("a few poles") << QVector<double>{10.1, 10.2, 10.3} << 10.5 << false;
    QTest::newRow("more than a few in one column")
        << QVector<double>{10.1, 10.2, 10.3, 10.4, 10.5} << 10.5 << true;
    QTest::newRow("another column") << QVector<double>{10.1, 10.2, 10.3, 10.4, 10.5} << 11.5 << false;
}

void TestEdgeHalving::crowdedColumns()
{
    QFETCH(QVector<double>, poles);
    QFETCH(double, at);
    QFETCH(bool, crowded);
    UvoAxisView along;
    along.minimum = 0.0;
    along.maximum = 100.0;
    const PoleColumns columns(poles, {}, along, 100.0);
    QCOMPARE(columns.crowded(at), crowded);
}

UVO_TEST_MAIN(TestEdgeHalving)
#include "tst_edgehalving.moc"
