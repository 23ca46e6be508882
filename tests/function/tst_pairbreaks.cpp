// The searches between two samples, each tried alone on a value given as a
// plain function of the place: the run off toward a pole, the value a
// curve settles on beside a hole, the pole search between two samples, and
// the halving that tells a jump, a pole or nothing between two places.
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/curvebreaks.h"
#include "function/pairbreaks.h"

#include <cmath>

namespace {

double reciprocal(double x)
{
    return x == 0.0 ? UvoNoValue : 1.0 / x;
}

// (x^2 - 1)/(x - 1): x + 1 with a hole at 1.
double holed(double x)
{
    return x == 1.0 ? UvoNoValue : (x * x - 1.0) / (x - 1.0);
}

double step(double x)
{
    return x < 0.3 ? 0.0 : 1.0;
}

// Eight waves whose poles at -840.25 pi (tan(18x), 1/cos(14x) and
// 1/cos(63x + pi/4)) cancel: the function has a gap there, but the far-out
// angles' rounding leaves a rest that grows toward it within 1e-8.
double cancellingPoles(double x)
{
    const double pi = M_PI;
    return std::tan(59 * x) - 1 / std::cos(14 * x) - std::tan(69 * x) + 1 / std::cos(63 * x + pi / 4)
           - 1 / std::cos(67 * x) + std::tan(18 * x) + 1 / std::cos(47 * x + pi / 2) - 1 / std::cos(50 * x + pi / 4);
}

} // namespace

class TestPairBreaks : public QObject
{
    Q_OBJECT

private slots:
    void runOffTowardPole();
    void cancellingPolesAreNone();
    void settlesBesideHole();
    void poleBetweenSamples();
    void breakBetweenPlaces();
};

void TestPairBreaks::runOffTowardPole()
{
    auto valueAt = [](double x) { return reciprocal(x); };
    QVERIFY(curvebreaks::runsOffToward(valueAt, 0.0, -1.0, 1.0));
    QVERIFY(curvebreaks::runsOffToward(valueAt, 0.0, 1.0, 1.0));
    auto ln = [](double x) { return x > 0.0 ? std::log(x) : UvoNoValue; };
    QVERIFY(curvebreaks::runsOffToward(ln, 0.0, 1.0, 1.0));
    // x^2 runs into the smallest numbers 1.6e-162 from 0, where ln(x^2)
    // ends at -744 and climbs a stair of their few digits, ln 2 at twice
    // that distance: still a pole from either side, at any width. A value
    // that ends at its own level there is none (x^(x^0.1) is 1 within
    // 7e-27 at 1e-290).
    auto lnSquare = [](double x) { return x * x > 0.0 ? std::log(x * x) : UvoNoValue; };
    for (const double width : {8.0, 1.0, 0.3})
        for (const double side : {-1.0, 1.0})
            QVERIFY2(curvebreaks::runsOffToward(lnSquare, 0.0, side, width, false)
                         && curvebreaks::isPole(lnSquare, 0.0, width),
                     qPrintable(QStringLiteral("width %1, side %2").arg(width).arg(side)));
    auto ownLevel = [](double x) { return x > 0.0 ? std::pow(x, std::pow(x, 0.1)) : UvoNoValue; };
    QVERIFY(!curvebreaks::runsOffToward(ownLevel, 0.0, 1.0, 1.0));
    // A jump and a hole settle; the value does not run off.
    QVERIFY(!curvebreaks::runsOffToward([](double x) { return step(x); }, 0.3, -1.0, 1.0));
    QVERIFY(!curvebreaks::isPole([](double x) { return holed(x); }, 1.0, 1.0));
}

// Where poles of several terms cancel, the rest their angles' rounding
// leaves runs off at the halvings toward the place, but not a double
// beside them: no pole, looked at from afar or from where the program's
// own evaluator has no value nearer than 3.7e-10. One of those terms
// alone has its pole there.
void TestPairBreaks::cancellingPolesAreNone()
{
    const double place = -2639.7232271788239; // -840.25 pi
    auto f = [](double x) { return cancellingPoles(x); };
    auto gapped = [place](double x) { return std::fabs(x - place) < 3.7e-10 ? UvoNoValue : cancellingPoles(x); };
    QVERIFY(!curvebreaks::isPole(f, place, 1.0));
    QVERIFY(!curvebreaks::isPole(gapped, place, 9.8337353288338478e-06));
    QVERIFY(!curvebreaks::isPole(gapped, place, 4.800239548785612e-05));
    auto tan18 = [](double x) { return std::tan(18 * x); };
    QVERIFY(curvebreaks::isPole(tan18, place, 1.0));
    QVERIFY(curvebreaks::isPole(tan18, place, 9.8337353288338478e-06));
    // A divisor lost in its rounding near its zero: (x - 1)^4 written out.
    auto quartic = [](double x) { return 1.0 / ((((x - 4.0) * x + 6.0) * x - 4.0) * x + 1.0); };
    QVERIFY(curvebreaks::isPole(quartic, 1.0, 0.5));
    // A pole seen running off far out costs no look beside its looks: the
    // pole scan of a view dense with poles spends a budget of looks, and
    // the last poles of tan(x) on +-2160 were lost to such looks. Its cost
    // is the place and its neighbour, the halvings, and the two looks
    // between the last three.
    int looks = 0;
    auto counted = [&looks](double x) {
        ++looks;
        return std::tan(x);
    };
    const double pole = 678.5 * M_PI;
    QVERIFY(curvebreaks::runsOffToward(counted, pole, -1.0, 1.0));
    int halvings = 0;
    while (std::ldexp(1.0, -(halvings + 1)) >= curvebreaks::closestLook(pole))
        ++halvings;
    QCOMPARE(looks, 2 + halvings + 2);
}

void TestPairBreaks::settlesBesideHole()
{
    auto valueAt = [](double x) { return holed(x); };
    QCOMPARE(curvebreaks::settlesOn(valueAt, 1.0, -1.0, 0.5), 2.0);
    QCOMPARE(curvebreaks::settlesOn(valueAt, 1.0, 1.0, 0.5), 2.0);
    QVERIFY(std::isnan(curvebreaks::settlesOn([](double x) { return reciprocal(x); }, 0.0, 1.0, 1.0)));
}

void TestPairBreaks::poleBetweenSamples()
{
    double place = 0.0;
    QVERIFY(curvebreaks::poleBetween(-0.7, 1.3, [](double x) { return reciprocal(x - 0.25); }, &place));
    QVERIFY(std::fabs(place - 0.25) < 1e-12);
    // A smooth stretch and a jump hold no pole.
    QVERIFY(!curvebreaks::poleBetween(1.0, 2.0, [](double x) { return std::sin(x); }, &place));
    QVERIFY(!curvebreaks::poleBetween(0.0, 1.0, [](double x) { return step(x); }, &place));
}

void TestPairBreaks::breakBetweenPlaces()
{
    using pairbreaks::BreakKind;
    auto jump = [](double x) { return step(x) + x; };
    const pairbreaks::FoundBreak j = pairbreaks::findBreak(0.0, 1.0, jump, 0.01, 0.0, 10.0);
    QCOMPARE(int(j.kind), int(BreakKind::Jump));
    QVERIFY(j.a < 0.3 && j.c >= 0.3 && j.c - j.a < 1e-5);
    QVERIFY(std::fabs(j.ya - 0.3) < 1e-5 && std::fabs(j.yc - 1.3) < 1e-5);
    auto pole = [](double x) { return reciprocal(x - 0.3); };
    const pairbreaks::FoundBreak p = pairbreaks::findBreak(0.0, 1.0, pole, 0.01, 0.0, 10.0);
    QCOMPARE(int(p.kind), int(BreakKind::Pole));
    const pairbreaks::FoundBreak none = pairbreaks::findBreak(0.0, 1.0, [](double x) { return x * x; }, 0.01, 0.0, 10.0);
    QCOMPARE(int(none.kind), int(BreakKind::None));
    // An odd root crosses the view within a few last digits of its place:
    // its sides meet there, where a jump's do not.
    QVERIFY(pairbreaks::sidesMeet([](double x) { return std::cbrt(x); }, 0.0, 1e-6));
    QVERIFY(!pairbreaks::sidesMeet(jump, 0.3, 1e-6));
}

UVO_TEST_MAIN(TestPairBreaks)
#include "tst_pairbreaks.moc"
