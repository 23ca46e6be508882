// The small searches the refinement of points is built from, each tried
// alone on a plain function: halving down to neighbouring numbers across 0,
// the bracket of a sign change nearest a candidate, a curve smooth across a
// place or not (a corner, a jump), values that come to a value as a power
// of the distance or keep apart from it (a root, a jump's open end), an
// end of a curve's values that comes down to 0, the extreme within a
// stretch and the middle of a stretch of zeros.
#include "common/uvotest.h"
#include "function/refinesearch.h"

#include <cmath>
#include <functional>

using namespace pointsearch;

namespace {

using Curve = std::function<double(double)>;

double jump(double x)
{
    return x < 0.0 ? x - 1.0 : x + 1.0;
}

} // namespace

class TestPointSearch : public QObject
{
    Q_OBJECT

private slots:
    void halvesDownToNeighboursAcrossZero();
    void bracketsTheNearestSignChange();
    void smoothAcross_data();
    void smoothAcross();
    void comesToValue_data();
    void comesToValue();
    void reachesZeroAtAnEnd();
    void extremeAndMiddleOfZeros();
};

void TestPointSearch::halvesDownToNeighboursAcrossZero()
{
    // x^2/x has no value at 0, where halving the numbers themselves comes
    // only to within 1e-63 of it.
    auto side = [](double x) { return x > 0.0; };
    double a = -1.0, b = 3.0;
    halveToNeighbours(a, b, side);
    QVERIFY(!side(a));
    QVERIFY(side(b));
    QCOMPARE(std::nextafter(a, 1.0), b);
    QVERIFY(std::fabs(a) < 1e-300 && std::fabs(b) < 1e-300);
}

void TestPointSearch::bracketsTheNearestSignChange()
{
    auto sign = [](double x) { return signOf(std::sin(x), 1.0); };
    double a = 0.0, b = 0.0;
    QVERIFY(bracketNear(3.0, 2.9, 0.01, 0.32, sign, &a, &b));
    QVERIFY(std::min(a, b) < M_PI && std::max(a, b) > M_PI);
    QVERIFY(std::fabs(b - a) <= 0.32);
    // No sign change within reach.
    QVERIFY(!bracketNear(1.5, 1.4, 0.01, 0.32, sign, &a, &b));
}

void TestPointSearch::smoothAcross_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<bool>("smooth");
    QTest::newRow("a wave") << Curve([](double x) { return std::sin(x); }) << true;
    QTest::newRow("an inflection") << Curve([](double x) { return x * x * x; }) << true;
    QTest::newRow("a corner") << Curve([](double x) { return std::fabs(x - 0.01); }) << false;
    QTest::newRow("a jump") << Curve(jump) << false;
    QTest::newRow("a pole beside") << Curve([](double x) { return 1.0 / (x - 0.07); }) << false;
    // Only the coarse differences reach the outer eighth of the stretch: a
    // pole there, where the value at the end is 1e10, makes them grow far
    // past 64 times the fine ones, where a curvature that grows toward the
    // ends makes them a few thousand times.
    QTest::newRow("a pole inside an end") << Curve([](double x) { return 1.0 / (x - 0.0999999999); }) << false;
    QTest::newRow("a curvature growing toward the ends") << Curve([](double x) { return std::pow(x, 31); }) << true;
}

void TestPointSearch::smoothAcross()
{
    QFETCH(Curve, f);
    QFETCH(bool, smooth);
    QCOMPARE(pointsearch::smoothAcross(f, 0.0, 0.1), smooth);
}

void TestPointSearch::comesToValue_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::newRow("an odd root") << Curve([](double x) { return std::cbrt(x - 2.0); }) << 2.0 << 0.0 << true << true;
    QTest::newRow("a smooth top") << Curve([](double x) { return 1.0 - x * x; }) << 0.0 << 1.0 << true << true;
    QTest::newRow("a jump's open end") << Curve(jump) << 0.0 << 1.0 << false << true;
    QTest::newRow("a pole beside") << Curve([](double x) { return std::log(std::fabs(x)); }) << 1e-300 << -690.0
                                   << false << false;
}

void TestPointSearch::comesToValue()
{
    QFETCH(Curve, f);
    QFETCH(double, x);
    QFETCH(double, value);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QCOMPARE(pointsearch::comesToValue(f, x, value, -1.0, 0.01, 1e-12), left);
    QCOMPARE(pointsearch::comesToValue(f, x, value, 1.0, 0.01, 1e-12), right);
}

void TestPointSearch::reachesZeroAtAnEnd()
{
    auto root = [](double x) { return x >= 0.0 ? std::sqrt(x) : UvoNoValue; };
    auto raised = [](double x) { return x >= 0.0 ? std::sqrt(x) + 5.0 : UvoNoValue; };
    auto log = [](double x) { return x > 0.0 ? std::log(x) : UvoNoValue; };
    QVERIFY(reachesZeroAt(root, 0.0, 1.0, 1.0));
    QVERIFY(!reachesZeroAt(raised, 0.0, 1.0, 1.0));
    QVERIFY(!reachesZeroAt(log, 1e-300, 1.0, 1.0));
}

void TestPointSearch::extremeAndMiddleOfZeros()
{
    auto top = [](double x) { return -(x - 0.3) * (x - 0.3); };
    QVERIFY(std::fabs(extremeWithin(top, 0.0, 1.0, true) - 0.3) < 1e-7);
    // A place without value on the way gives none.
    auto holed = [](double x) { return x > 0.5 ? UvoNoValue : x; };
    QVERIFY(std::isnan(extremeWithin(holed, 0.0, 1.0, true)));
    // Zero over a few numbers about 1: the number meant is 1 itself.
    auto flat = [](double x) { return std::fabs(x - 1.0) < 1e-14 ? 0.0 : x - 1.0; };
    QCOMPARE(middleOfZeros(flat, std::nextafter(1.0, 2.0), 1e-6), 1.0);
    // Not zero at the place: the place stays.
    QCOMPARE(middleOfZeros(flat, 1.5, 1e-6), 1.5);
}

UVO_TEST_MAIN(TestPointSearch)
#include "tst_pointsearch.moc"
