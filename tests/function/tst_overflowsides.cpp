// The sign of a value too large for a number, read from the compiled code
// where the evaluator gives it no value: carried through products,
// quotients, sums and positive powers, and none where a part has no value
// or the sign cannot be told.
#include "common/uvotest.h"
#include "function/overflowsides.h"
#include "function/uvoconstantset.h"
#include "testfunctions.h"

class TestOverflowSides : public QObject
{
    Q_OBJECT

private slots:
    void signs_data();
    void signs();
};

void TestOverflowSides::signs_data()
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

void TestOverflowSides::signs()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(int, sign);
    UvoConstantSet constants;
    UvoFunction5 f;
    f.options.constants = &constants;
    f.options.equationText = text;
    f.compile();
    QVERIFY(f.compiled);
    QVERIFY(!f.sections.empty());
    for (const double units : {1.0, 180.0 / M_PI, 200.0 / M_PI})
        QCOMPARE(overflowsides::signAt(f.sections[0], x, &constants, units), sign);
}

UVO_TEST_MAIN(TestOverflowSides)
#include "tst_overflowsides.moc"
