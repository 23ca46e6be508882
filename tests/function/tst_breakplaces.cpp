// The places where a line y = f(x) can only break because of how it is
// written, read from its compiled code: zeros of divisors, logarithms'
// arguments and negative powers' bases that are lines in x (through abs
// and sqrt), and the whole-number crossings of gint's argument (a line, a
// wave or a parabola), exact to the last digit, and nothing for another. And the
// sign of a value too large for a number, read from the same code where
// the evaluator gives it no value. And the rules of that search, and of
// the crossing across rounding and an inflection's finer step, each tried
// alone.
#include "common/uvotest.h"
#include "function/breakplaces.h"
#include "function/breakplacesrules.h"
#include "function/inflectionlean.h"
#include "function/roundingcrossing.h"
#include "function/overflowsides.h"
#include "function/uvoconstantset.h"
#include "testfunctions.h"

namespace {

// A text compiled with the constant a = 2.
struct Compiled
{
    UvoConstantSet constants;
    UvoFunction5 f;
    explicit Compiled(const QString &text)
    {
        constants.constant(0)->value = 2;
        f.options.constants = &constants;
        f.options.equationText = text;
        f.compile();
    }
    bool ok() const { return f.compiled && !f.sections.empty(); }
};

} // namespace

class TestBreakPlaces : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void touches_data();
    void touches();
    void waveZeros_data();
    void waveZeros();
    void overflowSigns_data();
    void overflowSigns();
    void lineAndParabolaRules();
    void waveRules();
    void roundingAndLeanRules();
};

void TestBreakPlaces::places_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<double>>("zeros");
    QTest::addColumn<QList<double>>("wholes");
    using L = QList<double>;
    QTest::newRow("ln of abs under a wave") << "y=sin(100x)+ln(abs(x-7.3))" << -10.0 << 10.0 << 100 << L{7.3} << L{};
    QTest::newRow("negative power of abs") << "y=cos(50x)+abs(x-0.5)^(-0.3)" << -10.0 << 10.0 << 100 << L{0.5} << L{};
    QTest::newRow("one over sqrt of abs") << "y=1/(sqrt(abs(x+3.5)))" << -10.0 << 10.0 << 100 << L{-3.5} << L{};
    QTest::newRow("divisor") << "y=(abs(x-3))/(x-3)*(x+1)" << -1000.0 << 1000.0 << 100 << L{3} << L{};
    // The line through values far off leaves its zero off by their rounding:
    // the place is the number the line's own value is 0 at.
    QTest::newRow("divisor in a wide view") << "y=sin(100x)+0.1/(x-7.3)" << -60000.0 << 140000.0 << 100 << L{7.3} << L{};
    QTest::newRow("sign") << "y=sgn(2x-1)" << -10.0 << 10.0 << 100 << L{0.5} << L{};
    QTest::newRow("gint steps") << "y=x-gint(2x)" << -1.2 << 1.2 << 100 << L{} << L{-1, -0.5, 0, 0.5, 1};
    QTest::newRow("gint shifted") << "y=gint(x-0.25)*x" << -1.0 << 2.0 << 100 << L{} << L{-0.75, 0.25, 1.25};
    QTest::newRow("gint divisor") << "y=(x+0.5)/(gint(x))" << 0.5 << 3.5 << 100 << L{} << L{1, 2, 3};
    QTest::newRow("more steps than asked for") << "y=gint(1000x)" << -10.0 << 10.0 << 100 << L{} << L{};
    // A wave's and a parabola's crossings; their tops, which touch a whole
    // number without crossing it, are none.
    QTest::newRow("gint of a wave") << "y=gint(2sin(x))" << -1.0 << 4.0 << 100 << L{}
                                    << L{-M_PI / 6, 0, M_PI / 6, 5 * M_PI / 6, M_PI, 7 * M_PI / 6};
    QTest::newRow("wave with more steps than asked for") << "y=gint(2sin(100x))" << -10.0 << 10.0 << 100 << L{}
                                                         << L{};
    QTest::newRow("gint of a parabola") << "y=gint(0.25x^2)" << -3.0 << 3.0 << 100 << L{}
                                        << L{-2 * M_SQRT2, -2, 2, 2 * M_SQRT2};
    // Only where they lie a 500th of the stretch apart at least: about the
    // turn, out to where the slope is 500 / 2250.
    L near;
    for (int k = 12; k >= 1; --k)
        near.append(-std::sqrt(1000.0 * k));
    for (int k = 1; k <= 12; ++k)
        near.append(std::sqrt(1000.0 * k));
    QTest::newRow("parabola's steps a sample apart") << "y=gint(0.001x^2)" << -1125.0 << 1125.0 << 500 << L{}
                                                     << near;
    // A parabola's zeros, where it crosses 0 within the stretch.
    QTest::newRow("quadratic divisor") << "y=1/(x^2-1)" << -10.0 << 10.0 << 100 << L{-1, 1} << L{};
    QTest::newRow("quadratic divisor in a wide view") << "y=(e^x)/(x^2-1)" << -3451.0 << 1049.0 << 100 << L{-1, 1}
                                                      << L{};
    QTest::newRow("quadratic under ln and abs") << "y=ln(abs(x^2-x-2))" << -10.0 << 10.0 << 100 << L{-1, 2}
                                          << L{};
    QTest::newRow("quadratic touching 0") << "y=1/(x^2-2x+1)" << -10.0 << 10.0 << 100 << L{} << L{};
    QTest::newRow("quadratic without zeros") << "y=1/(x^2+1)" << -10.0 << 10.0 << 100 << L{} << L{};
    // No line nor parabola: left to the searches on the values.
    QTest::newRow("cubic divisor") << "y=1/(x^3-x)" << -10.0 << 10.0 << 100 << L{} << L{};
    QTest::newRow("trigonometric divisor") << "y=(gint(x))/(1-cos(x))" << 0.5 << 2.5 << 100 << L{} << L{1, 2};
    QTest::newRow("positive power") << "y=abs(x-1)^2" << -10.0 << 10.0 << 100 << L{} << L{};
    QTest::newRow("outside the stretch") << "y=ln(abs(x-20))" << -10.0 << 10.0 << 100 << L{} << L{};
    QTest::newRow("constant's line") << "y=1/(x-a)" << -10.0 << 10.0 << 100 << L{2} << L{};
}

void TestBreakPlaces::places()
{
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, most);
    QFETCH(QList<double>, zeros);
    QFETCH(QList<double>, wholes);
    const Compiled c(text);
    QVERIFY(c.ok());
    auto found = [&](bool wholeToo) {
        QList<double> zero, whole;
        for (const breakplaces::Place &p :
             breakplaces::placesIn(c.f.sections[0], low, high, most, wholeToo, &c.constants, 1.0))
            (p.whole ? whole : zero).append(p.x);
        return qMakePair(zero, whole);
    };
    // To the last digits: where the argument rounds onto the whole number
    // a digit early (x - 0.25 is -1 at the number before -0.75), the step
    // of the computed line is there.
    auto same = [](const QList<double> &got, const QList<double> &want) {
        bool alike = got.size() == want.size();
        for (qsizetype k = 0; alike && k < got.size(); ++k)
            alike = std::fabs(got[k] - want[k]) <= 4e-16 * std::max(1.0, std::fabs(want[k]));
        if (!alike)
            qWarning() << "found" << got << "expected" << want;
        return alike;
    };
    const auto both = found(true);
    QVERIFY(same(both.first, zeros));
    QVERIFY(same(both.second, wholes));
    // Zeros alone where whole numbers are not asked for.
    QVERIFY(same(found(false).first, zeros));
    QVERIFY(found(false).second.isEmpty());
}

void TestBreakPlaces::waveZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("unitsPerRadian");
    QTest::addColumn<double>("half"); // the view from -half to half
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("zero"); // NaN where the stretch holds none
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double degrees = 180.0 / M_PI, gradians = 200.0 / M_PI;
    QTest::newRow("sine") << "y=1/sin(3x)" << 1.0 << 10.0 << 0.9 << 1.2 << M_PI / 3.0;
    QTest::newRow("none in the stretch") << "y=1/sin(3x)" << 1.0 << 10.0 << 1.1 << 1.3 << none;
    QTest::newRow("the nearer of two divisors") << "y=1/sin(x)+1/sin(2x)" << 1.0 << 10.0 << 1.4 << 1.8 << M_PI / 2.0;
    QTest::newRow("level off 0") << "y=1/(2sin(x)-1)" << 1.0 << 10.0 << 0.4 << 0.7 << M_PI / 6.0;
    QTest::newRow("both bases of a level") << "y=1/(2sin(x)-1)" << 1.0 << 10.0 << 2.5 << 2.7 << 5.0 * M_PI / 6.0;
    QTest::newRow("tangent") << "y=1/tan(x)" << 1.0 << 10.0 << 3.0 << 3.3 << M_PI;
    QTest::newRow("degrees") << "y=1/sin(3x)" << degrees << 1000.0 << 50.0 << 70.0 << 60.0;
    QTest::newRow("gradians") << "y=1/cos(2x)" << gradians << 1000.0 << 40.0 << 70.0 << 50.0;
    // A wave far faster than any sampling of the view: the zero nearest the
    // stretch's middle, n pi/270.
    QTest::newRow("fast wave in a wide view")
        << "y=1/sin(270x)" << 1.0 << 100000.0 << 400.0 << 400.8 << std::round(270.0 * 400.4 / M_PI) * M_PI / 270.0;
    QTest::newRow("line divisor") << "y=1/(x-0.5)" << 1.0 << 10.0 << 0.0 << 1.0 << none;
    QTest::newRow("product of waves") << "y=1/(sin(x)cos(x))" << 1.0 << 10.0 << 3.0 << 3.3 << none;
}

void TestBreakPlaces::waveZeros()
{
    QFETCH(QString, text);
    QFETCH(double, unitsPerRadian);
    QFETCH(double, half);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, zero);
    const Compiled c(text);
    QVERIFY(c.ok());
    const breakplaces::WaveZeros zeros(c.f.sections[0], -half, half, &c.constants, unitsPerRadian);
    const double found = zeros.nearestIn(lo, hi);
    if (std::isnan(zero)) {
        QVERIFY2(std::isnan(found), qPrintable(QString::number(found, 'g', 17)));
        return;
    }
    QVERIFY2(std::fabs(found - zero) <= 1e-12 * std::max(1.0, std::fabs(zero)),
             qPrintable(QStringLiteral("%1, not %2").arg(found, 0, 'g', 17).arg(zero, 0, 'g', 17)));
    QVERIFY(found > lo && found < hi);
}

void TestBreakPlaces::touches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("unitsPerRadian");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<double>>("touches");
    using L = QList<double>;
    const double degrees = 180.0 / M_PI, gradians = 200.0 / M_PI;
    // Tops and bottoms of waves and parabolas at whole numbers, where the
    // argument is that number in doubles.
    QTest::newRow("2sin(x), degrees") << "y=gint(2sin(x))" << degrees << -360.0 << 360.0 << L{-270, -90, 90, 270};
    QTest::newRow("2sin(x), gradians") << "y=gint(2sin(x))" << gradians << -400.0 << 400.0 << L{-300, -100, 100, 300};
    QTest::newRow("2sin(x), radians") << "y=gint(2sin(x))" << 1.0 << 0.0 << 3.0 << L{M_PI / 2};
    QTest::newRow("2cos(x)+1, degrees") << "y=gint(2cos(x)+1)" << degrees << -200.0 << 200.0 << L{-180, 0, 180};
    QTest::newRow("parabola") << "y=gint(3-(x-1)^2)" << 1.0 << -4.0 << 4.0 << L{1};
    // Extremes off the whole numbers, and a line, touch none.
    QTest::newRow("wave between whole numbers") << "y=gint(0.4sin(x)+0.5)" << degrees << -360.0 << 360.0 << L{};
    QTest::newRow("parabola off the whole numbers") << "y=gint(3.5-x^2)" << 1.0 << -4.0 << 4.0 << L{};
    QTest::newRow("line") << "y=gint(2x)" << 1.0 << -4.0 << 4.0 << L{};
    QTest::newRow("no gint") << "y=1/(x^2-1)" << 1.0 << -4.0 << 4.0 << L{};
}

void TestBreakPlaces::touches()
{
    QFETCH(QString, text);
    QFETCH(double, unitsPerRadian);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, touches);
    const Compiled c(text);
    QVERIFY(c.ok());
    QList<double> got;
    for (const breakplaces::Place &p : breakplaces::touchesIn(c.f.sections[0], low, high, 100, &c.constants, unitsPerRadian)) {
        QVERIFY(p.touch && p.whole);
        got.append(p.x);
    }
    QCOMPARE(got.size(), touches.size());
    for (qsizetype k = 0; k < got.size(); ++k)
        QVERIFY2(std::fabs(got[k] - touches[k]) <= 1e-12 * std::max(1.0, std::fabs(touches[k])),
                 qPrintable(QStringLiteral("%1, not %2").arg(got[k], 0, 'g', 17).arg(touches[k], 0, 'g', 17)));
}

void TestBreakPlaces::overflowSigns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("sign");
    QTest::newRow("negative factor") << "y=(x-0.001)*e^(1/x)" << 0.0005 << -1;
    QTest::newRow("positive factor") << "y=(x-0.001)*e^(1/x)" << 0.0012 << 1;
    QTest::newRow("zero factor") << "y=(x-0.001)*e^(1/x)" << 0.001 << 0;
    QTest::newRow("a value of its own") << "y=(x-0.001)*e^(1/x)" << 0.5 << 0;
    QTest::newRow("quotient") << "y=(e^(1/x))/(x-0.001)" << 0.0005 << -1;
    QTest::newRow("negated") << "y=-e^(1/x)" << 0.0005 << -1;
    QTest::newRow("sum with a number") << "y=3-e^(1/x)" << 0.0005 << -1;
    QTest::newRow("difference of two") << "y=e^(1/x)-e^(2/x)" << 0.0005 << 0;
    QTest::newRow("power of a positive base") << "y=2^(1/x)*(x-1)" << 0.0005 << -1;
    QTest::newRow("exp step") << "y=exp(1/x)*(x-1)" << 0.0005 << -1;
    QTest::newRow("a part without value") << "y=sqrt(x-1)*e^(1/x)" << 0.0005 << 0;
    QTest::newRow("a wave of it") << "y=sin(e^(1/x))" << 0.0005 << 0;
    QTest::newRow("a wave as the factor") << "y=cos(x+180)*e^(1/x)" << 0.0005 << -1;
    QTest::newRow("a finite value") << "y=1/x" << 0.0005 << 0;
}

void TestBreakPlaces::overflowSigns()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(int, sign);
    const Compiled c(text);
    QVERIFY(c.ok());
    for (const double units : {1.0, 180.0 / M_PI, 200.0 / M_PI})
        QCOMPARE(overflowsides::signAt(c.f.sections[0], x, &c.constants, units), sign);
}

namespace {

// The code of a compiled text read as a tree over [low, high], and the
// root of the first operand of the step `op` (its divisor for a division).
struct Read
{
    const Compiled &c;
    std::vector<breakplaces::rules::Node> tree;
    std::vector<breakplaces::Place> places;
    breakplaces::rules::Written w;
    Read(const Compiled &compiled, double low, double high, double unitsPerRadian)
        : c(compiled),
          tree(breakplaces::rules::treeOf(c.f.sections[0])),
          w{c.f.sections[0],
            tree,
            &c.constants,
            unitsPerRadian,
            low,
            high,
            {low + (high - low) * breaktuning::writtenTryAt[0], low + (high - low) * breaktuning::writtenTryAt[1],
             low + (high - low) * breaktuning::writtenTryAt[2], low + (high - low) * breaktuning::writtenTryAt[3]},
            0.5 * (low + high),
            std::max(std::fabs(low), std::fabs(high)),
            100,
            100,
            places}
    {
    }
    int divisor() const
    {
        for (int i = 0; i < c.f.sections[0].size(); ++i)
            if (c.f.sections[0].at(i).opcode == UvoOp::Divide)
                return tree[size_t(i)].right;
        return -1;
    }
};

} // namespace

void TestBreakPlaces::lineAndParabolaRules()
{
    using namespace breakplaces::rules;
    // A divisor 2x - 3 is a line, no parabola first: its zero and where it
    // reaches 1 are the numbers themselves.
    {
        const Compiled c("y=1/(2x-3)");
        QVERIFY(c.ok());
        Read r(c, -10.0, 10.0, 1.0);
        QVERIFY(!r.tree.empty() && r.divisor() >= 0);
        const UvoExecArray d = part(r.w, r.divisor());
        double a = 0.0, b = 0.0;
        QVERIFY(isLine(r.w, d, &a, &b));
        QVERIFY(std::fabs(a - 2.0) <= 1e-14 && std::fabs(b + 3.0) <= 1e-13);
        QCOMPARE(reaching(r.w, d, a, b, 0.0), 1.5);
        QCOMPARE(reaching(r.w, d, a, b, 1.0), 2.0);
        // A line falling: the first number past the level going down.
        QCOMPARE(reaching(r.w, d, -a, -b, 0.0), 1.5);
    }
    // x^2 - 1 is no line but a parabola in x - middle, whose zeros are
    // its own places; x^3 - x is neither.
    {
        const Compiled c("y=1/(x^2-1)");
        QVERIFY(c.ok());
        Read r(c, -3.0, 5.0, 1.0);
        const UvoExecArray d = part(r.w, r.divisor());
        double a = 0.0, b = 0.0, A = 0.0, B = 0.0, C = 0.0;
        QVERIFY(!isLine(r.w, d, &a, &b));
        QVERIFY(isParabola(r.w, d, &A, &B, &C));
        // u = x - 1: u^2 + 2u.
        QVERIFY(std::fabs(A - 1.0) <= 1e-12 && std::fabs(B - 2.0) <= 1e-12 && std::fabs(C) <= 1e-12);
        addParabolaZeros(r.w, d, A, B, C);
        putInOrder(r.places);
        QCOMPARE(int(r.places.size()), 2);
        QCOMPARE(r.places[0].x, -1.0);
        QCOMPARE(r.places[1].x, 1.0);
    }
    {
        const Compiled c("y=1/(x^3-x)");
        QVERIFY(c.ok());
        Read r(c, -10.0, 10.0, 1.0);
        const UvoExecArray d = part(r.w, r.divisor());
        double a = 0.0, b = 0.0, A = 0.0, B = 0.0, C = 0.0;
        QVERIFY(!isLine(r.w, d, &a, &b));
        QVERIFY(!isParabola(r.w, d, &A, &B, &C));
    }
}

void TestBreakPlaces::waveRules()
{
    using namespace breakplaces::rules;
    // 2 sin(x) - 1 in degrees: a wave with k 2 and m -1, whose level 1/2
    // the sine has at 30 and 150 degrees of each whole turn.
    const double degrees = 180.0 / M_PI;
    const Compiled c("y=1/(2sin(x)-1)");
    QVERIFY(c.ok());
    Read r(c, -10.0, 400.0, degrees);
    Wave wave;
    QVERIFY(waveOf(r.w, r.divisor(), &wave));
    QCOMPARE(wave.op, int(UvoOp::Sin));
    QCOMPARE(wave.k, 2.0);
    QCOMPARE(wave.m, -1.0);
    const double turn = inUnits(r.w, 2.0 * M_PI);
    QCOMPARE(turn, 360.0);
    double bases[2];
    QCOMPARE(basesOf(r.w, UvoOp::Sin, 0.5, turn, bases), 2);
    QCOMPARE(bases[0], 30.0);
    QCOMPARE(bases[1], 150.0);
    // cos x = 1 and sin x = -1 have one angle a turn.
    QCOMPARE(basesOf(r.w, UvoOp::Cos, 1.0, turn, bases), 1);
    QCOMPARE(basesOf(r.w, UvoOp::Sin, -1.0, turn, bases), 1);
    QCOMPARE(bases[0], -90.0);
    addWaveZeros(r.w, r.divisor());
    putInOrder(r.places);
    QList<double> got;
    for (const breakplaces::Place &p : r.places) {
        QVERIFY(p.wave && !p.whole);
        got.append(p.x);
    }
    QCOMPARE(got, (QList<double>{30.0, 150.0, 390.0}));
    // A divisor that is no wave is told by its instructions alone.
    const Compiled line("y=1/(2x-1)");
    Read l(line, -10.0, 10.0, degrees);
    QVERIFY(!waveOf(l.w, l.divisor(), &wave));
}

void TestBreakPlaces::roundingAndLeanRules()
{
    using namespace roundingcrossing::detail;
    // The side of a flat root of odd order settles all the way in, where
    // its values come down; that of a jump across the target keeps its
    // size and settles nowhere.
    auto cubic = [](double x) { return x * x * x; };
    int settled = 0;
    const double end = settledEnd(cubic, 0.0, 1e-6, 1.0, 1.0, &settled);
    QCOMPARE(settled, 1);
    QVERIFY2(end > 1e-6 && end < 2e-6, qPrintable(QString::number(end, 'g', 17)));
    QCOMPARE(side(cubic, 0.0, -1.0), -1);
    auto jump = [](double x) { return x < 0.0 ? -1.0 : 1.0; };
    QVERIFY(std::isnan(settledEnd(jump, 0.0, 0.0, 1.0, 1.0, &settled)));
    // The place a value off the target on each side, halved down.
    auto line = [](double x) { return 3.0 * x; };
    QVERIFY(std::fabs(levelAt(line, 0.0, 0.0, 1.0, 0.75, 1.0) - 0.25) <= 1e-15);
    QVERIFY(std::fabs(levelAt(line, 0.0, 0.0, 1.0, 0.75, -1.0) + 0.25) <= 1e-15);
    // The bend's sign: up right of an inflection at 0, down left of it,
    // none where a value is missing or the bend is lost in the values.
    auto defined = [](double v) { return std::isfinite(v); };
    QCOMPARE(inflectionlean::detail::bendAt(cubic, defined, 1.0, 1e-3, 0.0), 1);
    QCOMPARE(inflectionlean::detail::bendAt(cubic, defined, -1.0, 1e-3, 0.0), -1);
    QCOMPARE(inflectionlean::detail::bendSign(defined, 1.0, HUGE_VAL, 1.0, 1e-3, 1e-11, 0.0), 0);
    QCOMPARE(inflectionlean::detail::bendAt(cubic, defined, 1e5, 1e-3, 0.0), 0);
}

UVO_TEST_MAIN(TestBreakPlaces)
#include "tst_breakplaces.moc"
