// The places where a line y = f(x) can only break because of how it is
// written, read from its compiled code: zeros of divisors, logarithms'
// arguments and negative powers' bases that are lines in x (through abs
// and sqrt), and the whole-number crossings of gint's argument, exact to
// the last digit, and nothing for an argument that is no line. And the
// sign of a value too large for a number, read from the same code where
// the evaluator gives it no value.
#include "common/uvotest.h"
#include "function/breakplaces.h"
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
    void overflowSigns_data();
    void overflowSigns();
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

UVO_TEST_MAIN(TestBreakPlaces)
#include "tst_breakplaces.moc"
