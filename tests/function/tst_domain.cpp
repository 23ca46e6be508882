/*
 * Checks how UvoDomain turns a typed restriction, an interval such as [0,5) or an inequality such
 * as 2<x<=7, into two ends, their kinds and the variable restricted. The helper tokenizes a copy
 * of the text and hands text and tokens to parse together. A table covers forms accepted and
 * refused; the other tests look at end texts, an excluded value, named constants and angle units.
 */
#include "common/uvotest.h"
#include "foundation/constantvalues.h"
#include "foundation/undefinedvalues.h"
#include "function/tokenizer.h"
#include "function/uvodomain.h"
#include "function/uvoexec.h"
#include "viewplane.h"

namespace {

class FixedConstants : public UvoConstantValues
{
public:
    double constantValue(QChar letter) const override
    {
        return letter.toLower() == QLatin1Char('a') ? 3.0 : 1.0;
    }
};

// Parses a restriction as the function model hands it over: the text as
// typed, and its tokens (square brackets read as round ones).
UvoDomain parsed(const QString &text, bool ordered, const UvoPlaneMapping *plane = nullptr,
                 const UvoConstantValues *constants = nullptr)
{
    // The copy loses the difference between [ and (, so parse needs the typed text as well to tell
    // which ends belong to the interval: [0,5) is tokenized as (0,5).
    QString expression = text;
    expression.replace('[', '(').replace(']', ')');
    UvoExecArray tokens;
    UvoTokenizer::tokenize(expression, tokens);
    UvoDomain d;
    d.parse(text, tokens, plane, constants, ordered);
    return d;
}

} // namespace

// Reading typed domain restrictions: intervals and inequalities.
class TestDomain : public QObject
{
    Q_OBJECT

private slots:
    void restrictions_data();
    void restrictions();
    void intervalTexts();
    void excludedValue();
    void constantsAndAngles();
};

// Qt Test runs restrictions once per row. As the rows show, kind 6 is an end that belongs to the
// domain, 7 one that does not, 1 a side without a limit, and angle brackets give 0. The variable
// is 0 for intervals, 1 for x, 4 for r, 5 for t and 14 for x with y.
void TestDomain::restrictions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("startKind");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("endKind");
    QTest::addColumn<int>("variable");
    // What start and end hold where the text sets no limit; note that the two differ in size.
    const double dStart = -100000000.0, dEnd = 10000000.0;
    QTest::newRow("closed open") << "[0,5)" << true << true << 0.0 << 6 << 5.0 << 7 << 0;
    // Ordering moves each kind with its end: the closed 0 comes first as 6, the open 2 pi last as
    // 7.
    QTest::newRow("reversed ordered") << QString("(2\u03c0,0]") << true << true << 0.0 << 6
                                      << 2 * M_PI << 7 << 0;
    QTest::newRow("reversed kept") << QString("(2\u03c0,0]") << false << true << 2 * M_PI << 7
                                   << 0.0 << 6 << 0;
    QTest::newRow("angle brackets") << "<1,2>" << true << true << 1.0 << 0 << 2.0 << 0 << 0;
    QTest::newRow("no comma") << "(1)" << true << true << dStart << 1 << dEnd << 1 << 0;
    // 1/0 has no value, so the end holds UvoFailedStep and the domain is invalid, though both
    // brackets are still recorded.
    QTest::newRow("bad bound") << "[0,1/0]" << true << false << 0.0 << 6 << UvoFailedStep << 6
                               << 0;
    QTest::newRow("at least") << "x>=-1" << true << true << -1.0 << 6 << dEnd << 1 << 1;
    QTest::newRow("at most") << QString("x\u22643") << true << true << dStart << 1 << 3.0 << 6 << 1;
    // With the number in front, the relation is read from the variable's side: 2<t means t above
    // 2, so 2 is the open start.
    QTest::newRow("value first") << "2<t" << true << true << 2.0 << 7 << dEnd << 1 << 5;
    QTest::newRow("value first above") << "2>t" << true << true << dStart << 1 << 2.0 << 7 << 5;
    // r is a variable of polar lines: q=r;0<r<5 restricts r.
    QTest::newRow("radius") << "0<r<5" << true << true << 0.0 << 7 << 5.0 << 7 << 4;
    QTest::newRow("between") << "2 < x <= 7" << true << true << 2.0 << 7 << 7.0 << 6 << 1;
    QTest::newRow("between falling") << QString("5>x\u22651") << true << true << 1.0 << 6 << 5.0
                                     << 7 << 1;
    // Refused, yet the ends read stay in place. Rows refused for their form, further down, keep
    // the defaults.
    QTest::newRow("empty between") << "5<x<1" << true << false << 5.0 << 7 << 1.0 << 7 << 1;
    // One value, which an open end leaves out: it holds for no value.
    QTest::newRow("one value left out") << "1<x<1" << true << false << 1.0 << 7 << 1.0 << 7 << 1;
    QTest::newRow("one value left out at its end") << "1<=x<1" << true << false << 1.0 << 6 << 1.0 << 7 << 1;
    QTest::newRow("one value kept") << "1<=x<=1" << true << true << 1.0 << 6 << 1.0 << 6 << 1;
    QTest::newRow("mixed directions") << "1<x>5" << true << false << dStart << 1 << dEnd << 1 << 1;
    QTest::newRow("two variables") << "x<y" << true << false << dStart << 1 << dEnd << 1 << 14;
    QTest::newRow("two variables between") << "1<x<y" << true << false << dStart << 1 << dEnd << 1
                                           << 14;
    QTest::newRow("variable twice") << "x<x+1" << true << false << dStart << 1 << dEnd << 1 << 1;
    QTest::newRow("equation") << "x=2" << true << false << dStart << 1 << dEnd << 1 << 1;
    // The variable must stand alone on its side; x+1>2 is not rearranged to x>1.
    QTest::newRow("no variable alone") << "x+1>2" << true << false << dStart << 1 << dEnd << 1 << 1;
    QTest::newRow("three relations") << "1<x<2<3" << true << false << dStart << 1 << dEnd << 1 << 1;
}

void TestDomain::restrictions()
{
    QFETCH(QString, text);
    QFETCH(bool, ordered);
    const UvoDomain d = parsed(text, ordered);
    QTEST(d.valid, "valid");
    QTEST(d.variable, "variable");
    QTEST(d.startKind, "startKind");
    QTEST(d.endKind, "endKind");
    QFETCH(double, start);
    QFETCH(double, end);
    // The tolerance is absolute, so it also works for an end at 0. For the two defaults it demands
    // the exact number, because doubles of that size lie more than 1e-9 apart.
    QVERIFY2(qAbs(d.start - start) < 1e-9, qPrintable(QString::number(d.start)));
    QVERIFY2(qAbs(d.end - end) < 1e-9, qPrintable(QString::number(d.end)));
}

void TestDomain::intervalTexts()
{
    UvoDomain d = parsed("[0,5)", true);
    QCOMPARE(d.startText, QString("0"));
    QCOMPARE(d.endText, QString("5"));
    d = parsed(QString("(2\u03c0,0]"), true);
    QCOMPARE(d.startText, QString("0"));
    QCOMPARE(d.endText, QString("6.283185"));
    // Inequalities write no texts.
    d = parsed("x>=-1", true);
    QVERIFY(d.startText.isEmpty() && d.endText.isEmpty());
}

void TestDomain::excludedValue()
{
    // The one value taken out is kept apart from the ends, which stay at their defaults.
    const UvoDomain d = parsed(QString("x\u22602"), true);
    QVERIFY(d.valid);
    QVERIFY(d.excludesValue);
    QCOMPARE(d.excludedValue, 2.0);
    QCOMPARE(d.start, -100000000.0);
    QCOMPARE(d.end, 10000000.0);
}

void TestDomain::constantsAndAngles()
{
    FixedConstants constants;
    UvoDomain d = parsed("(0,2a]", true, nullptr, &constants);
    QCOMPARE(d.end, 6.0);
    // In degrees, asin(1/2) is 30.
    ViewPlane degrees(UvoDegrees);
    // In radians the end would be about 0.52, so this also shows that the plane's angle unit
    // reaches the evaluation.
    d = parsed("x<asin(0.5)", true, &degrees);
    QVERIFY(d.valid);
    QVERIFY(qAbs(d.end - 30.0) < 1e-6);
}

UVO_TEST_MAIN(TestDomain)
#include "tst_domain.moc"
