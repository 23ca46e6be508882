// Values past the doubles, read from the compiled code: whether a 0 is
// only the rounding of a part that left the doubles, in every angle unit.
// (The sign of a value past the largest number is tried in
// tst_breakplaces.)
#include "common/uvotest.h"
#include "function/overflowsides.h"
#include "function/uvoconstantset.h"
#include "testfunctions.h"

#include <cmath>

class TestOverflowSides : public QObject
{
    Q_OBJECT
private slots:
    void zeroByLeavingDoubles_data();
    void zeroByLeavingDoubles();
};

void TestOverflowSides::zeroByLeavingDoubles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("lost");
    QTest::newRow("a factor below the smallest number") << "y=(x-5)*e^(x+1)" << -800.0 << true;
    // (e^(x+1))/(e^(x+2)) is 1/e everywhere: 0 in double where its dividend
    // ran below the smallest number and its divisor did not, and where its
    // divisor ran past the largest number and its dividend did not.
    QTest::newRow("a dividend below the smallest number") << "y=(e^(x+1))/(e^(x+2))" << -746.2 << true;
    QTest::newRow("a divisor past the largest number, over a value") << "y=(e^(x+1))/(e^(x+2))" << 708.0 << true;
    QTest::newRow("both parts of a quotient with values") << "y=(e^(x+1))/(e^(x+2))" << 0.0 << false;
    QTest::newRow("a divisor past the largest number") << "y=1/e^(x+2)" << 800.0 << true;
    QTest::newRow("a wave of such a zero") << "y=sin(e^(x+1))" << -800.0 << true;
    QTest::newRow("a sum keeps its other part") << "y=x-1+e^(-1000x)" << 1.0 << false;
    QTest::newRow("a sum of two lost parts") << "y=e^(x+1)+e^(x+2)" << -800.0 << true;
    QTest::newRow("a zero of its own") << "y=x-1" << 1.0 << false;
    QTest::newRow("a zero factor") << "y=(x-1)*e^(x)" << 1.0 << false;
    QTest::newRow("a value") << "y=e^(x+1)" << 0.0 << false;
}

void TestOverflowSides::zeroByLeavingDoubles()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(bool, lost);
    UvoConstantSet constants;
    UvoFunction5 f;
    f.options.constants = &constants;
    f.options.equationText = text;
    f.compile();
    QVERIFY(f.compiled && !f.sections.empty());
    for (const double units : {1.0, 180.0 / M_PI, 200.0 / M_PI})
        QCOMPARE(overflowsides::zeroByLeavingDoubles(f.sections[0], x, &constants, units), lost);
}

UVO_TEST_MAIN(TestOverflowSides)
#include "tst_overflowsides.moc"
