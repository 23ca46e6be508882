// The rules of the jump search between samples tried alone: the probe its
// searches read values through, which reads a value asked for again back
// and counts every look as spent, and the trend of three samples that
// tells how far a sample lies off the curve through its neighbours.
#include "common/uvotest.h"
#include "function/jumpsearch.h"
#include "testfunctions.h"

#include <cmath>

class TestJumpSearch : public QObject
{
    Q_OBJECT

private slots:
    void probeReadsValuesAndCountsEveryLook();
    void probeKeepsPlacesApart();
    void offTrend_data();
    void offTrend();
};

void TestJumpSearch::probeReadsValuesAndCountsEveryLook()
{
    const UvoFunction5 f = compiled(QStringLiteral("y=1/(x-2)"));
    jumpsearch::Probe probe(f, 10);
    QCOMPARE(probe(3.0), 1.0);
    QCOMPARE(probe(3.0), 1.0);
    // A place without value reads as the function gives it.
    QCOMPARE(probe(2.0), f.evaluate(2.0, UvoNoValue).y);
    // A look read back is spent as much as one evaluated.
    QCOMPARE(probe.spent, 3LL);
    // What a search is handed reads and counts through the same probe.
    auto value = probe.value();
    QCOMPARE(value(4.0), 0.5);
    QCOMPARE(probe.spent, 4LL);
    // The budget is that of fruitless looks, which the searches count.
    QVERIFY(probe.withinBudget());
    probe.fruitless = 10;
    QVERIFY(!probe.withinBudget());
}

void TestJumpSearch::probeKeepsPlacesApart()
{
    // Far more places than the probe keeps, many sharing a slot, some a
    // last digit apart: each reads its own value, first and again.
    const UvoFunction5 f = compiled(QStringLiteral("y=x^2-gint(1000x)"));
    jumpsearch::Probe probe(f, 0);
    QVector<double> places;
    for (int k = 0; k < 2000; ++k) {
        const double x = -1.0 + k * 0.001;
        places << x << std::nextafter(x, 2.0);
    }
    for (int round = 0; round < 2; ++round)
        for (const double x : std::as_const(places))
            QCOMPARE(probe(x), f.evaluate(x, UvoNoValue).y);
    QCOMPARE(probe.spent, 2LL * places.size());
}

void TestJumpSearch::offTrend_data()
{
    QTest::addColumn<QVector<double>>("ys");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("j");
    QTest::addColumn<double>("off");
    using Y = QVector<double>;
    // Samples at x = 0, 1, 2, ...
    QTest::newRow("on the parabola") << Y{0, 1, 4, 9, 16} << 0 << 4 << 0.0;
    QTest::newRow("backward") << Y{0, 1, 4, 9, 16} << 2 << 0 << 0.0;
    QTest::newRow("a step after the three") << Y{0, 1, 4, 12, 19} << 0 << 3 << 3.0;
    QTest::newRow("below a line") << Y{1, 2, 3, 1} << 0 << 3 << -3.0;
    QTest::newRow("one of the three without value") << Y{0, UvoNoValue, 4, 9} << 0 << 3 << qQNaN();
    QTest::newRow("before the first sample") << Y{0, 1, 4, 9} << -1 << 3 << qQNaN();
    QTest::newRow("past the last sample") << Y{0, 1, 4, 9} << 2 << 0 << qQNaN();
}

void TestJumpSearch::offTrend()
{
    QFETCH(QVector<double>, ys);
    QFETCH(int, first);
    QFETCH(int, j);
    QFETCH(double, off);
    QVector<UvoCurveSample> samples(ys.size());
    for (int k = 0; k < ys.size(); ++k)
        samples[k].point = UvoPoint(k, ys[k]);
    const double found = jumpsearch::offTrend(samples.constData(), samples.size(), first, j);
    if (std::isnan(off))
        QVERIFY(std::isnan(found));
    else
        QCOMPARE(found + 1.0, off + 1.0);
}

UVO_TEST_MAIN(TestJumpSearch)
#include "tst_jumpsearch.moc"
