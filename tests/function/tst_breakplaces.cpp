// The places where a line y = f(x) can only break because of how it is
// written, read from its compiled code: zeros of divisors, logarithms'
// arguments and negative powers' bases that are lines in x (through abs
// and sqrt), and the whole-number crossings of gint's argument, exact to
// the last digit, and nothing for an argument that is no line.
#include "common/uvotest.h"
#include "function/breakplaces.h"
#include "function/uvoconstantset.h"
#include "testfunctions.h"

class TestBreakPlaces : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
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
    UvoConstantSet constants;
    constants.constant(0)->value = 2;
    UvoFunction5 f;
    f.options.constants = &constants;
    f.options.equationText = text;
    f.compile();
    QVERIFY(f.compiled);
    QVERIFY(!f.sections.empty());
    auto found = [&](bool wholeToo) {
        QList<double> zero, whole;
        for (const breakplaces::Place &p :
             breakplaces::placesIn(f.sections[0], low, high, most, wholeToo, &constants, 1.0))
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

UVO_TEST_MAIN(TestBreakPlaces)
#include "tst_breakplaces.moc"
