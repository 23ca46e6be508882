// The eight area methods against values worked out here: closed forms of
// the integrals and the textbook sums of each rule.
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "overlays/exactintegral.h"
#include "overlays/integralmethods.h"
#include "samplers.h"

#include <QtTest>

#include <cmath>
#include <cstring>

using namespace UvoIntegralMethod;

namespace {
double square(double x)
{
    return x * x;
}
double identity(double x)
{
    return x;
}

UvoIntegralArea run(int method, bool yAxis, double a, double b, int strips,
                    const LambdaSampler &s)
{
    UvoIntegralArea out;
    computeIntegralArea(method, yAxis, a, b, strips, s, out);
    return out;
}

// The textbook sum of a strip rule for f on [a, b] with n strips.
double textbookSum(int method, const std::function<double(double)> &f, double a, double b, int n)
{
    const double h = (b - a) / n;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = a + i * h, x1 = x + h, xm = x + h / 2;
        switch (method) {
        case Left: sum += f(x) * h; break;
        case Right: sum += f(x1) * h; break;
        case Midpoint: sum += f(xm) * h; break;
        case Trapezium: sum += (f(x) + f(x1)) * h / 2; break;
        case Simpson: sum += (f(x) + 4 * f(xm) + f(x1)) * h / 6; break;
        case Minimum: sum += std::min(f(x), f(x1)) * h; break; // monotonic strips
        case Maximum: sum += std::max(f(x), f(x1)) * h; break;
        }
    }
    return sum;
}
} // namespace

class TestIntegralMethods : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_integralmethods")); }
    void stripRules_data();
    void stripRules();
    void exactIntegral_data();
    void exactIntegral();
    void exactImproperIntegrals_data();
    void exactImproperIntegrals();
    void againstYAxis_data();
    void againstYAxis();
    void exactAreaAcrossRoots_data();
    void exactAreaAcrossRoots();
    void signedValueAndArea();
    void betweenTwoFunctions();
    void undefinedSamples();
    void exactGivesUpWithinBudget();
    void exactFindsAnEdgeBesideTheFirstNodes();
    void extremesSampleBothEnds();
    void stripCounts_data();
    void stripCounts();
    void boundsThatAreNotFinite();
    void polygonsFollowTheCurve();
};

void TestIntegralMethods::stripRules_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("pixelsPerUnit");
    // x^2 on [0, 3] with 3 strips, at two zooms.
    for (double zoom : {50.0, 3.0}) {
        const QByteArray z = zoom > 10 ? " (50 px)" : " (3 px)";
        QTest::newRow("left" + z) << int(Left) << 5.0 << zoom;
        QTest::newRow("right" + z) << int(Right) << 14.0 << zoom;
        QTest::newRow("midpoint" + z) << int(Midpoint) << 8.75 << zoom;
        QTest::newRow("trapezium" + z) << int(Trapezium) << 9.5 << zoom;
        QTest::newRow("simpson" + z) << int(Simpson) << 9.0 << zoom;
        QTest::newRow("minimum" + z) << int(Minimum) << 5.0 << zoom;
        QTest::newRow("maximum" + z) << int(Maximum) << 14.0 << zoom;
    }
}

void TestIntegralMethods::stripRules()
{
    QFETCH(int, method);
    QFETCH(double, expected);
    QFETCH(double, pixelsPerUnit);
    LambdaSampler s(square);
    s.pixelsPerUnit = pixelsPerUnit;
    const UvoIntegralArea r = run(method, false, 0.0, 3.0, 3, s);
    QVERIFY2(closeTo(r.value, expected), qPrintable(QString::number(r.value, 'g', 17)));
    QVERIFY(closeTo(r.value, textbookSum(method, square, 0.0, 3.0, 3)));
    QVERIFY(closeTo(r.area, expected)); // all terms positive
    QCOMPARE(r.polygons.size(), 3);
}

void TestIntegralMethods::exactIntegral_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<double>("expected");
    QTest::newRow("e^x on [0,1], 900 px") << 0 << 0.0 << 1.0 << 900.0 << std::exp(1.0) - 1.0;
    QTest::newRow("x^2 on [-1,1]") << 1 << -1.0 << 1.0 << 50.0 << 2.0 / 3.0;
    QTest::newRow("x^2 on [-1,1], 4 px apart") << 1 << -1.0 << 1.0 << 2.0 << 2.0 / 3.0;
    QTest::newRow("sin on [0,pi]") << 2 << 0.0 << M_PI << 100.0 << 2.0;
}

void TestIntegralMethods::exactIntegral()
{
    QFETCH(int, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, pixelsPerUnit);
    QFETCH(double, expected);
    const std::function<double(double)> fs[] = {[](double x) { return std::exp(x); }, square,
                                                [](double x) { return std::sin(x); }};
    LambdaSampler s(fs[function]);
    s.xLeft = a;
    s.pixelsPerUnit = pixelsPerUnit;
    const UvoIntegralArea r = run(Exact, false, a, b, 0, s);
    // Three samples at least, even for bounds a few pixels apart: the
    // value stays a number.
    QVERIFY2(closeTo(r.value, expected, pixelsPerUnit > 10 ? 1e-9 : 1e-3),
             qPrintable(QString::number(r.value, 'g', 17)));
    QCOMPARE(r.polygons.size(), 1);
    QVERIFY(r.polygons.first().size() >= UvoMinimumSamples + 2);
}

// The exact method's area counts the parts on either side of a root each
// with its own magnitude, whether the root falls inside a panel, on a
// panel's edge or at its middle: the same area to far more than the 4
// decimals shown at every zoom (the panels are about 3 pixels wide, so the
// zoom moves the roots about inside them), with the value as before.
void TestIntegralMethods::exactAreaAcrossRoots_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("second"); // -1: against an axis
    QTest::addColumn<bool>("yAxis");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("area");
    const double pi = M_PI;
    // 0: x^2 - 3, 1: sin x, 2: cos x, 3: x, 4: x^2 + 1, 5: x^2, 6: x^4
    QTest::newRow("x^2-3 on [0,2]") << 0 << -1 << false << 0.0 << 2.0 << -10.0 / 3
                                    << 4 * std::sqrt(3.0) - 10.0 / 3;
    QTest::newRow("x^2-3 on [2,0]") << 0 << -1 << false << 2.0 << 0.0 << 10.0 / 3
                                    << 4 * std::sqrt(3.0) - 10.0 / 3;
    QTest::newRow("sin on [0,2pi]") << 1 << -1 << false << 0.0 << 2 * pi << 0.0 << 4.0;
    QTest::newRow("sin and cos crossing on [0,pi]")
        << 1 << 2 << false << 0.0 << pi << 2.0 << 2 * std::sqrt(2.0);
    // Edges at -1 + i/32 at 98 px a unit: the root at 0 on an edge there.
    QTest::newRow("x on [-1,1]") << 3 << -1 << false << -1.0 << 1.0 << 0.0 << 1.0;
    // Against the y axis the area is that of x dy: x cos x changes sign
    // at pi/2, and x * 1 where the curve crosses the y axis.
    QTest::newRow("sin against the y axis on [0,pi]") << 1 << -1 << true << 0.0 << pi << -2.0 << pi;
    QTest::newRow("x against the y axis on [-1,1]") << 3 << -1 << true << -1.0 << 1.0 << 0.0 << 1.0;
    QTest::newRow("no root: x^2+1 on [-1,2]") << 4 << -1 << false << -1.0 << 2.0 << 6.0 << 6.0;
    QTest::newRow("touching root: x^2 on [-1,1]") << 5 << -1 << false << -1.0 << 1.0 << 2.0 / 3
                                                  << 2.0 / 3;
    QTest::newRow("touching root: x^4 on [-1,1]") << 6 << -1 << false << -1.0 << 1.0 << 0.4 << 0.4;
    QTest::newRow("touching root: x^2 against the y axis on [-1,1]")
        << 5 << -1 << true << -1.0 << 1.0 << 4.0 / 3 << 4.0 / 3;
}

void TestIntegralMethods::exactAreaAcrossRoots()
{
    QFETCH(int, function);
    QFETCH(int, second);
    QFETCH(bool, yAxis);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, value);
    QFETCH(double, area);
    const std::function<double(double)> fs[] = {
        [](double x) { return x * x - 3; }, [](double x) { return std::sin(x); },
        [](double x) { return std::cos(x); }, identity, [](double x) { return x * x + 1; }, square,
        [](double x) { return x * x * x * x; }};
    LambdaSampler s(fs[function], second < 0 ? std::function<double(double)>() : fs[second]);
    const bool differs = std::fabs(value - area) > 1e-8;
    QList<double> zooms{98.0};
    for (double zoom = 20.0; zoom < 400.0; zoom *= 1.013)
        zooms.append(zoom);
    for (double pixels : zooms) {
        s.pixelsPerUnit = pixels;
        const UvoIntegralArea r = run(Exact, yAxis, a, b, 0, s);
        const QByteArray at = QByteArray::number(pixels) + " px: value " + QByteArray::number(r.value, 'g', 17)
                              + ", area " + QByteArray::number(r.area, 'g', 17);
        // Within a fifth of the last digit shown: as close as the sum of
        // 3-pixel panels comes at 20 px a unit.
        QVERIFY2(std::fabs(r.area - area) < 2e-5, at);
        QVERIFY2(std::fabs(r.value - value) < 2e-5, at);
        // Without a sign change the area is the value's own magnitude.
        QVERIFY2((std::fabs(std::fabs(r.value) - r.area) > 1e-8) == differs, at);
    }
}

// Integrals over the bounds themselves, closed forms to 1e-8: singular
// but integrable ends and insides, and integrals that do not exist.
void TestIntegralMethods::exactImproperIntegrals_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("second"); // -1: against an axis
    QTest::addColumn<bool>("yAxis");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("area");
    const double none = std::nan("");
    // 0: 1/sqrt x, 1: ln x, 2: ln |x|, 3: 1/x, 4: 1/x^2, 5: tan x,
    // 6: 1/(x - 0.3), 7: cube root of 1/x, 8: x, 9: sqrt x, 10: 1/|x|,
    // 11: x^-0.8, 12: floor x
    QTest::newRow("1/sqrt x from 0") << 0 << -1 << false << 0.0 << 1.0 << true << 2.0 << 2.0;
    QTest::newRow("ln x from 0") << 1 << -1 << false << 0.0 << 1.0 << true << -1.0 << 1.0;
    QTest::newRow("ln |x| across 0") << 2 << -1 << false << -1.0 << 1.0 << true << -2.0 << 2.0;
    QTest::newRow("ln |x| across 0 and its roots")
        << 2 << -1 << false << -2.0 << 3.0 << true << 2 * std::log(2.0) + 3 * std::log(3.0) - 5.0
        << 2 * std::log(2.0) + 3 * std::log(3.0) - 5.0 + 4.0;
    QTest::newRow("x^-1/3 across 0") << 7 << -1 << false << -1.0 << 8.0 << true << 4.5 << 7.5;
    QTest::newRow("x^-0.8 from 0") << 11 << -1 << false << 0.0 << 1.0 << true << 5.0 << 5.0;
    QTest::newRow("1/x across 0") << 3 << -1 << false << -1.0 << 2.0 << false << none << none;
    QTest::newRow("1/x up to 0") << 3 << -1 << false << -1.0 << 0.0 << false << none << none;
    QTest::newRow("1/x^2 with 0 between samples") << 4 << -1 << false << -1.0 << 1.1 << false << none << none;
    QTest::newRow("1/|x| across 0") << 10 << -1 << false << -1.0 << 1.0 << false << none << none;
    QTest::newRow("tan across pi/2") << 5 << -1 << false << 0.0 << 2.0 << false << none << none;
    QTest::newRow("1/(x-0.3) across 0.3") << 6 << -1 << false << 0.0 << 1.0 << false << none << none;
    // Steps between the scan's samples; against the y axis the risers are
    // the region's edge (x dy = 1 + 2 + 3).
    QTest::newRow("floor x") << 12 << -1 << false << 0.0 << 3.5 << true << 4.5 << 4.5;
    QTest::newRow("floor x against the y axis") << 12 << -1 << true << 0.0 << 3.5 << true << 6.0 << 6.0;
    QTest::newRow("between 1/sqrt x and x") << 0 << 8 << false << 0.0 << 1.0 << true << 1.5 << 1.5;
    QTest::newRow("between 1/x and x") << 3 << 8 << false << 0.0 << 1.0 << false << none << none;
    QTest::newRow("sqrt x against the y axis") << 9 << -1 << true << 0.0 << 1.0 << true << 1.0 / 3
                                               << 1.0 / 3;
    QTest::newRow("ln x against the y axis from 0") << 1 << -1 << true << 0.0 << 2.0 << true << 2.0 << 2.0;
    QTest::newRow("1/x against the y axis up to 0") << 3 << -1 << true << 0.0 << 1.0 << false << none
                                                    << none;
    QTest::newRow("1/sqrt x against the y axis from 0") << 0 << -1 << true << 0.0 << 4.0 << true << -2.0
                                                        << 2.0;
}

void TestIntegralMethods::exactImproperIntegrals()
{
    QFETCH(int, function);
    QFETCH(int, second);
    QFETCH(bool, yAxis);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, exists);
    QFETCH(double, value);
    QFETCH(double, area);
    auto defined = [](double v) { return std::isfinite(v) ? v : UvoFailedStep; };
    const std::function<double(double)> fs[] = {
        [=](double x) { return defined(1 / std::sqrt(x)); },
        [=](double x) { return x > 0 ? std::log(x) : UvoFailedStep; },
        [=](double x) { return defined(std::log(std::fabs(x))); },
        [=](double x) { return defined(1 / x); },
        [=](double x) { return defined(1 / (x * x)); },
        [](double x) { return std::tan(x); },
        [=](double x) { return defined(1 / (x - 0.3)); },
        [=](double x) { return defined(1 / std::cbrt(x)); },
        identity,
        [=](double x) { return defined(std::sqrt(x)); },
        [=](double x) { return defined(1 / std::fabs(x)); },
        [=](double x) { return defined(std::pow(x, -0.8)); },
        [](double x) { return std::floor(x); }};
    LambdaSampler s(fs[function], second < 0 ? std::function<double(double)>() : fs[second]);
    for (const bool reversed : {false, true}) {
        const UvoExactFigures r = reversed ? computeExactFigures(s, yAxis, b, a) : computeExactFigures(s, yAxis, a, b);
        const QByteArray got = "value " + QByteArray::number(r.value, 'g', 17) + ", area "
                               + QByteArray::number(r.area, 'g', 17);
        QCOMPARE(r.exists, exists);
        if (!exists)
            continue;
        QVERIFY2(closeTo(r.value, reversed ? -value : value, 1e-8), got);
        QVERIFY2(closeTo(r.area, area, 1e-8), got);
    }
}

void TestIntegralMethods::againstYAxis_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("expected");
    // x^2 on [0, 1] with one strip: the area between the curve and the
    // y axis is the integral of x dy.
    QTest::newRow("left") << int(Left) << 0.0;
    QTest::newRow("right") << int(Right) << 1.0;
    QTest::newRow("trapezium") << int(Trapezium) << 0.5;
    QTest::newRow("midpoint") << int(Midpoint) << 0.5;
    QTest::newRow("simpson") << int(Simpson) << 2.0 / 3.0;
    QTest::newRow("minimum") << int(Minimum) << 0.0;
    QTest::newRow("maximum") << int(Maximum) << 1.0;
    QTest::newRow("exact") << int(Exact) << 2.0 / 3.0;
}

void TestIntegralMethods::againstYAxis()
{
    QFETCH(int, method);
    QFETCH(double, expected);
    LambdaSampler s(square);
    s.pixelsPerUnit = 600;
    const UvoIntegralArea r = run(method, true, 0.0, 1.0, 1, s);
    QVERIFY2(closeTo(r.value, expected, method == Exact ? 1e-5 : 1e-12),
             qPrintable(QString::number(r.value, 'g', 17)));
    QCOMPARE(r.polygons.size(), 1);
    // Every polygon closes on the y axis (world x 0, pixel 600).
    const QPolygonF &p = r.polygons.first();
    QCOMPARE(p.last().x(), s.toScreen(0.0, 0.0).x());
}

void TestIntegralMethods::signedValueAndArea()
{
    LambdaSampler s(identity);
    UvoIntegralArea left = run(Left, false, -1.0, 1.0, 10, s);
    QVERIFY(closeTo(left.value, -0.2));
    QVERIFY(closeTo(left.area, 1.0));
    QVERIFY(closeTo(run(Right, false, -1.0, 1.0, 10, s).value, 0.2));
    for (int m : {Midpoint, Trapezium, Simpson}) {
        const UvoIntegralArea r = run(m, false, -1.0, 1.0, 10, s);
        QVERIFY(closeTo(r.value, 0.0));
        QVERIFY(closeTo(r.area, 1.0));
    }
    // Reversed bounds keep the signed value and a positive area.
    LambdaSampler sq(square);
    const UvoIntegralArea reversed = run(Exact, false, 1.0, -1.0, 0, sq);
    QVERIFY(closeTo(reversed.value, -2.0 / 3.0));
    QVERIFY(closeTo(reversed.area, 2.0 / 3.0));
    // Left rectangles backwards give minus the forward right rectangles.
    QVERIFY(closeTo(run(Left, false, 3.0, 0.0, 3, sq).value, -14.0));
    for (int m = Exact; m <= Right; ++m) {
        QVERIFY(run(m, false, 3.0, 0.0, 3, sq).area > 0.0);
        QVERIFY(run(m, true, 3.0, 0.0, 3, sq).area >= 0.0);
    }
}

void TestIntegralMethods::betweenTwoFunctions()
{
    // Between x and x^2 on [0, 1]: 1/2 - 1/3.
    LambdaSampler s(identity, square);
    QVERIFY(closeTo(run(Exact, false, 0.0, 1.0, 0, s).value, 1.0 / 6.0));
    QVERIFY(closeTo(run(Simpson, false, 0.0, 1.0, 4, s).value, 1.0 / 6.0));
    QVERIFY(closeTo(run(Trapezium, false, 0.0, 1.0, 2, s).value, 0.5 - 0.375));
    // Against the y axis the second function plays no part.
    const int before = s.evaluations;
    run(Left, true, 0.0, 1.0, 1, s);
    QCOMPARE(s.evaluations - before, 2);
}

void TestIntegralMethods::undefinedSamples()
{
    // Undefined at 0 alone: the strips that sample it there count 0; the
    // exact integral is not changed by one point.
    LambdaSampler s([](double x) { return x == 0.0 ? UvoFailedStep : 1.0; });
    for (int m = Exact; m <= Right; ++m) {
        const UvoIntegralArea r = run(m, false, 0.0, 2.0, 2, s);
        QVERIFY2(r.value <= 2.0 && r.value >= 0.0, qPrintable(QString::number(m)));
        for (const QPolygonF &p : r.polygons)
            for (const QPointF &q : p)
                QVERIFY(std::abs(q.y()) < 10000);
    }
    QVERIFY(closeTo(run(Left, false, 0.0, 2.0, 2, s).value, 1.0));
    QVERIFY(closeTo(run(Exact, false, -1.0, 2.0, 0, s).value, 3.0, 1e-12));
    LambdaSampler nan([](double) { return std::nan(""); });
    QCOMPARE(run(Trapezium, false, 0.0, 1.0, 3, nan).value, 0.0);
    // A stretch where the function is undefined counts for nothing:
    // sqrt(x) from -1 to 1 is the integral from 0 to 1.
    LambdaSampler root([](double x) { return x < 0.0 ? UvoFailedStep : std::sqrt(x); });
    QVERIFY(closeTo(run(Exact, false, -1.0, 1.0, 0, root).value, 2.0 / 3.0, 1e-9));
}

// An integrand that no quadrature can settle (values at random) gives up
// within its budget of evaluations and has no figure; one that is merely
// hard (a spike far narrower than the interval) converges.
void TestIntegralMethods::exactGivesUpWithinBudget()
{
    LambdaSampler noise([](double x) {
        quint64 bits;
        std::memcpy(&bits, &x, sizeof bits);
        bits = (bits ^ (bits >> 29)) * 0xbf58476d1ce4e5b9ULL;
        return double(bits >> 11) / double(1ULL << 53);
    });
    const UvoExactFigures r = computeExactFigures(noise, false, 0.0, 1.0);
    QVERIFY(!r.exists);
    QVERIFY(std::isnan(r.value) && std::isnan(r.area));
    QVERIFY(noise.evaluations <= UvoExactWorkBudget / noise.evaluationCost() + 1);
    LambdaSampler spike([](double x) { return 1e-3 / (1e-6 + (x - 0.3) * (x - 0.3)); });
    const UvoExactFigures s = computeExactFigures(spike, false, -10.0, 10.0);
    const double expected = std::atan(9.7e3) + std::atan(10.3e3);
    QVERIFY2(s.exists && closeTo(s.value, expected, 1e-8), qPrintable(QString::number(s.value, 'g', 17)));
}

// A function costly enough that the interval starts from the fewest
// pieces, 8 of [0, 8]: an edge between a piece's start and its first node
// (3 + 0.0022) is found from the piece, undefined at every node, whose
// start is defined. Up to it the function counts; where it stops on a
// value past what doubles hold, it overflowed, and so does its integral.
void TestIntegralMethods::exactFindsAnEdgeBesideTheFirstNodes()
{
    struct Costly : LambdaSampler
    {
        using LambdaSampler::LambdaSampler;
        double evaluationCost() const override { return 1000.0; }
    };
    const double edge = 3.001;
    Costly level([=](double x) { return x <= edge ? 1.0 : UvoFailedStep; });
    const UvoExactFigures r = computeExactFigures(level, false, 0.0, 8.0);
    QVERIFY2(r.exists && closeTo(r.value, edge, 1e-12), qPrintable(QString::number(r.value, 'g', 17)));
    Costly overflow([=](double x) { return x <= edge ? 1e305 : UvoNoValue; });
    QVERIFY(!computeExactFigures(overflow, false, 0.0, 8.0).exists);
}

void TestIntegralMethods::extremesSampleBothEnds()
{
    // One strip over [0, 1] of y = x: the largest sample is f(1) exactly,
    // however narrow the strip is on screen.
    for (double zoom : {1000.0, 100.0, 2.0}) {
        LambdaSampler s(identity);
        s.pixelsPerUnit = zoom;
        QCOMPARE(run(Maximum, false, 0.0, 1.0, 1, s).value, 1.0);
        QCOMPARE(run(Minimum, false, 0.0, 1.0, 1, s).value, 0.0);
    }
    // The extreme inside the strip is found: -x^2 + x peaks at 1/4.
    LambdaSampler hump([](double x) { return x - x * x; });
    hump.pixelsPerUnit = 500;
    QVERIFY(closeTo(run(Maximum, false, 0.0, 1.0, 1, hump).value, 0.25, 1e-4));
    // Functions beyond 1e7 are not cut at a seed value.
    LambdaSampler big([](double) { return 5e7; });
    QCOMPARE(run(Minimum, false, 0.0, 1.0, 1, big).value, 5e7);
}

void TestIntegralMethods::stripCounts_data()
{
    QTest::addColumn<double>("divisions");
    QTest::addColumn<int>("strips");
    QTest::newRow("4.9") << 4.9 << 4;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("-3") << -3.0 << 0;
    QTest::newRow("failed step") << UvoFailedStep << 0;
    QTest::newRow("1e9") << 1e9 << 0;
    QTest::newRow("10000") << 10000.0 << 10000;
    QTest::newRow("10001") << 10001.0 << 0;
    QTest::newRow("nan") << std::nan("") << 0;
    QTest::newRow("inf") << HUGE_VAL << 0;
}

void TestIntegralMethods::stripCounts()
{
    QFETCH(double, divisions);
    QFETCH(int, strips);
    QCOMPARE(integralStripCount(divisions), strips);
}

void TestIntegralMethods::boundsThatAreNotFinite()
{
    LambdaSampler s(square);
    for (int m = Exact; m <= Right; ++m) {
        const UvoIntegralArea r = run(m, false, 0.0, HUGE_VAL, 10, s);
        QCOMPARE(r.value, 0.0);
        QVERIFY(r.polygons.isEmpty());
    }
    // Bounds whose distance is beyond what doubles hold give no figure.
    QVERIFY(!computeExactFigures(s, false, -1e308, 1e308).exists);
    // Bounds far apart on screen keep the sample counts bounded.
    LambdaSampler wide(square);
    const UvoIntegralArea r = run(Exact, false, -1e9, 1e9, 0, wide);
    QVERIFY(wide.evaluations <= 2 * 2 * UvoMaximumSamples + 2);
    QVERIFY(std::isfinite(r.value));
    const UvoIntegralArea simpson = run(Simpson, false, -1e9, 1e9, 10000, wide);
    qsizetype points = 0;
    for (const QPolygonF &p : simpson.polygons)
        points += p.size();
    QVERIFY(points <= 10000 * (2 * UvoMinimumSamples + 2));
}

void TestIntegralMethods::polygonsFollowTheCurve()
{
    LambdaSampler s(square);
    // Left rectangles of x^2 on [1, 3], 2 strips: S(1, 1) (2, 1) (2, 0) (1, 0).
    const UvoIntegralArea left = run(Left, false, 1.0, 3.0, 2, s);
    QCOMPARE(left.polygons.size(), 2);
    const QPolygonF expected{s.toScreen(1, 1), s.toScreen(2, 1), s.toScreen(2, 0), s.toScreen(1, 0)};
    QCOMPARE(left.polygons.first(), expected);
    // The exact polygon runs along the curve and back along the axis.
    const UvoIntegralArea exact = run(Exact, false, 1.0, 3.0, 0, s);
    const QPolygonF &p = exact.polygons.first();
    QCOMPARE(p.first(), s.toScreen(1, 1));
    QCOMPARE(p.at(p.size() - 3), s.toScreen(3, 9));
    QCOMPARE(p.at(p.size() - 2), s.toScreen(3, 0));
    QCOMPARE(p.last(), s.toScreen(1, 0));
    // Between two curves it comes back along the second one.
    LambdaSampler two(square, identity);
    const QPolygonF q = run(Exact, false, 1.0, 3.0, 0, two).polygons.first();
    QCOMPARE(q.at(q.size() / 2 - 1), two.toScreen(3, 9));
    QCOMPARE(q.at(q.size() / 2), two.toScreen(3, 3));
    QCOMPARE(q.last(), two.toScreen(1, 1));
    // Simpson's outline points lie on the parabola, which is the curve.
    const UvoIntegralArea simpson = run(Simpson, false, 1.0, 3.0, 2, s);
    for (const QPointF &q : simpson.polygons.first().mid(0, 4)) {
        const double x = q.x() / s.pixelsPerUnit + s.xLeft;
        QVERIFY(closeTo(s.toScreen(x, x * x).y(), q.y(), 1e-9));
    }
}

UVO_TEST_MAIN(TestIntegralMethods)
#include "tst_integralmethods.moc"
