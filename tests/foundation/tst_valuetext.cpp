#include "common/uvotest.h"
#include "foundation/constantvalues.h"
#include "foundation/exactform.h"
#include "foundation/valuetext.h"

#include <QLocale>

#include <cmath>

namespace {
class FixedConstants : public UvoConstantValues
{
public:
    double constantValue(QChar letter) const override
    {
        return letter.toLower() == QLatin1Char('a') ? 1.5 : letter.toLower() == QLatin1Char('m') ? -2.0 : 1.0;
    }
};
} // namespace

class TestValueText : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void readsValueTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("plain");
        QTest::addColumn<double>("withConstants");
        const double pi = 3.141592653589793;
        QTest::newRow("2pi/3") << "2pi/3" << 2 * pi / 3 << 2 * pi / 3;
        QTest::newRow("capital A") << "2A" << 2.0 << 3.0;
        QTest::newRow("am") << "am/2" << 0.5 << -1.5;
        QTest::newRow("decimal comma") << "-1,5" << -1.5 << -1.5;
        QTest::newRow("lone minus") << "-e" << -2.718281828459045 << -2.718281828459045;
        QTest::newRow("2pi") << "2pi" << 2 * pi << 2 * pi;
        QTest::newRow("3/4") << "3/4" << 0.75 << 0.75;
        QTest::newRow("-pi/2") << "-pi/2" << -pi / 2 << -pi / 2;
        QTest::newRow("0.25") << "0.25" << 0.25 << 0.25;
        QTest::newRow("5a") << "5a" << 5.0 << 7.5;
        QTest::newRow("pi") << "pi" << pi << pi;
        QTest::newRow("e") << "e" << 2.718281828459045 << 2.718281828459045;
        QTest::newRow("symbol before the number") << "pi2" << 2 * pi << 2 * pi;
        QTest::newRow("blanks at the ends") << " 3/4 " << 0.75 << 0.75;
        QTest::newRow("plus sign") << "+2" << 2.0 << 2.0;
        QTest::newRow("negative denominator") << "3/-4" << -0.75 << -0.75;
        QTest::newRow("zero denominator") << "1/0" << qInf() << qInf();
        QTest::newRow("degree cue") << "-90`" << -90.0 << -90.0;
        QTest::newRow("degree cue after pi") << "pi` " << pi << pi;
        // Texts not read whole have no value: each of these was read as
        // another number.
        const double none = qQNaN();
        QTest::newRow("sqrt(3)") << "sqrt(3)" << none << none;
        QTest::newRow("3^(1/2)") << "3^(1/2)" << none << none;
        QTest::newRow("e^2") << "e^2" << none << none;
        QTest::newRow("ln(2)") << "ln(2)" << none << none;
        QTest::newRow("sin(30)") << "sin(30)" << none << none;
        QTest::newRow("lone p") << "p" << none << none;
        QTest::newRow("trailing letter") << "12x" << none << none;
        QTest::newRow("no number") << "x" << none << none;
        QTest::newRow("pi in the denominator") << "1/pi" << none << none;
        QTest::newRow("pi after the denominator") << "2/3pi" << none << none;
        QTest::newRow("exponent") << "1e-5" << none << none;
        QTest::newRow("exponent in the denominator") << "1/1e5" << none << none;
        QTest::newRow("digits split by a symbol") << "2pi3" << none << none;
        QTest::newRow("difference") << "pi-1" << none << none;
        QTest::newRow("repeated symbol") << "pipi" << none << none;
        QTest::newRow("repeated constant") << "aa" << none << none;
        QTest::newRow("two points") << "1.2.3" << none << none;
        QTest::newRow("lone point") << "." << none << none;
        QTest::newRow("sign alone") << "-" << none << none;
        QTest::newRow("empty") << "" << none << none;
        QTest::newRow("empty denominator") << "3/" << none << none;
        QTest::newRow("two slashes") << "1/2/3" << none << none;
        QTest::newRow("blank inside") << "2 pi" << none << none;
        QTest::newRow("degree cue inside") << "9`0" << none << none;
    }
    void readsValueTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, plain);
        QFETCH(double, withConstants);
        const FixedConstants constants;
        QCOMPARE(valueTextToDouble(text), plain);
        QCOMPARE(valueTextToDouble(text, &constants), withConstants);
        QCOMPARE(UvoValueText(text).toDouble(), plain);
    }

    void classifies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("2pi/3") << "2pi/3" << 2;
        QTest::newRow("-pi") << "-pi" << 2;
        QTest::newRow("3/4") << "3/4" << 2;
        QTest::newRow("5a") << "5a" << 2;
        QTest::newRow("12") << "12" << 2;
        QTest::newRow("0") << "0" << 2;
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("0.25") << "0.25" << 1;
        QTest::newRow("2x") << "2x" << 0;
        QTest::newRow("sin(1)") << "sin(1)" << 0;
        QTest::newRow("two slashes") << "1/2/3" << 0;
        QTest::newRow("lone p") << "p" << 0;
        QTest::newRow("comma in a point locale") << "1,5" << 0;
    }
    void classifies()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(classifyValueText(text), kind);
    }

    void classifiesDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(classifyValueText(QStringLiteral("-1,5")), 1);
    }

    void adds_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("written");
        QTest::newRow("pi/4 + pi/4") << "pi/4" << "pi/4" << "pi/2" << true;
        QTest::newRow("pi/2 + 0") << "pi/2" << "0" << "pi/2" << true;
        QTest::newRow("0 + pi/2") << "0" << "pi/2" << "pi/2" << true;
        QTest::newRow("1/3 + 1/6") << "1/3" << "1/6" << "1/2" << true;
        QTest::newRow("13/52 + 13/52 fully reduced") << "13/52" << "13/52" << "1/2" << true;
        QTest::newRow("to zero") << "pi/4" << "-pi/4" << "0" << true;
        QTest::newRow("pi + 1 is decimal") << "pi" << "1" << "4.141593" << true;
        QTest::newRow("0.5 + pi") << "0.5" << "pi" << "3.641593" << true;
        QTest::newRow("2a + 3a") << "2a" << "3a" << "5a" << true;
        QTest::newRow("2a + 3b is not 5ab") << "2a" << "3b" << "5" << true;
        QTest::newRow("x + 1") << "x" << "1" << "" << false;
        QTest::newRow("unreadable exact form") << "pi-1" << "1" << "" << false;
        QTest::newRow("unreadable other") << "1" << "2/3pi" << "" << false;
        QTest::newRow("1 + x") << "1" << "x" << "" << false;
        QTest::newRow("other with a comma") << "0.5" << "0,25" << "0.75" << true;
        QTest::newRow("too big for exact") << "2000000000" << "2000000000" << "4000000000" << true;
    }
    void adds()
    {
        QFETCH(QString, own);
        QFETCH(QString, other);
        QFETCH(QString, sum);
        QFETCH(bool, written);
        UvoValueText v(own);
        QCOMPARE(v.add(other), written);
        QCOMPARE(v.text, sum);
    }

    // A decimal sum takes the constants' values when they are given.
    void addsWithConstants()
    {
        const FixedConstants constants;
        UvoValueText v(QStringLiteral("1"));
        QVERIFY(v.add(QStringLiteral("a"), &constants));
        QCOMPARE(v.text, QStringLiteral("2.5"));
        QVERIFY(v.add(QStringLiteral("m/4"), &constants));
        QCOMPARE(v.text, QStringLiteral("2"));
        v.setText(QStringLiteral("2a"));
        QVERIFY(v.add(QStringLiteral("3a"), &constants));
        QCOMPARE(v.text, QStringLiteral("5a"));
    }

    void multiplies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("written");
        QTest::newRow("pi/6 * 3") << "pi/6" << 3 << "pi/2" << true;
        QTest::newRow("-pi/4 * 2") << "-pi/4" << 2 << "-pi/2" << true;
        QTest::newRow("0.1 * 3") << "0.1" << 3 << "0.3" << true;
        QTest::newRow("pi * 0") << "pi" << 0 << "0" << true;
        QTest::newRow("a * -1") << "a" << -1 << "-1a" << true;
        QTest::newRow("x") << "x" << 2 << "" << false;
        QTest::newRow("unreadable exact form") << "5-3" << 2 << "" << false;
    }
    void multiplies()
    {
        QFETCH(QString, text);
        QFETCH(int, factor);
        QFETCH(QString, product);
        QFETCH(bool, written);
        UvoValueText v(text);
        QCOMPARE(v.multiply(factor), written);
        QCOMPARE(v.text, product);
    }

    void exactValueTexts()
    {
        UvoExactValue v;
        QVERIFY(v.parse(QStringLiteral("-3pi/4")));
        QCOMPARE(v.numerator, -3);
        QCOMPARE(v.denominator, 4);
        QVERIFY(v.pi && !v.e && !v.a);
        QCOMPARE(v.toText(), QStringLiteral("-3pi/4"));
        v = UvoExactValue{13, 26};
        v.reduce();
        QCOMPARE(v.toText(), QStringLiteral("1/2"));
        v = UvoExactValue{3, -6};
        v.reduce();
        QCOMPARE(v.toText(), QStringLiteral("-1/2"));
        v = UvoExactValue{0, 1, true};
        QCOMPARE(v.toText(), QStringLiteral("0"));
        v = UvoExactValue{-1, 1, false, false, true};
        QCOMPARE(v.toText(), QStringLiteral("-1a"));
        v = UvoExactValue{0, 0};
        v.reduce(); // must end
        QVERIFY(!v.parse(QStringLiteral("99999999999")));
    }

    void clockTimes_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("clock24");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("9.5 on 24h") << "9.5" << true << false << "09:30";
        QTest::newRow("24 on 24h") << "24" << true << false << "00:00";
        QTest::newRow("13.25 on 12h") << "13.25" << false << false << "1:15 pm";
        QTest::newRow("9.5 on 12h") << "9.5" << false << false << "9:30 am";
        QTest::newRow("half past noon") << "12.5" << false << false << "12:30 pm";
        QTest::newRow("half past midnight") << "0.5" << false << false << "12:30 am";
        QTest::newRow("with seconds") << "1.2525" << true << true << "01:15:09";
        QTest::newRow("day before") << "-1" << true << false << "23:00";
    }
    void clockTimes()
    {
        QFETCH(QString, hours);
        QFETCH(bool, clock24);
        QFETCH(bool, seconds);
        QFETCH(QString, shown);
        UvoValueText v(hours);
        QCOMPARE(v.displayText(), hours); // not a time yet
        v.showAsTime = true;
        v.use24HourTime = clock24;
        v.showSeconds = seconds;
        QCOMPARE(v.displayText(), shown);
    }

    // Exact forms of computed values.
    void exactForms_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << 6 << true << "(1)/2";
        QTest::newRow("root 2 over 2") << 0.7071067812 << 6 << true << "(sr(2))/2";
        QTest::newRow("2pi/3") << 2.0943951024 << 6 << true << "(2pi)/3";
        QTest::newRow("-root 2") << -1.4142135624 << 6 << true << "-1sr(2)";
        QTest::newRow("pi root 2") << 4.4428829 << 6 << true << "sr(2)pi";
        QTest::newRow("-pi root 2") << -4.4428829 << 6 << true << "-1sr(2)pi";
        QTest::newRow("root 6") << 2.449489742783178 << 6 << true << "sr(2)sr(3)";
        QTest::newRow("2e") << 5.43656365691809 << 6 << true << "2e";
        QTest::newRow("no form") << 1.2345 << 6 << true << "1.2345";
        QTest::newRow("near zero") << 0.0009 << 2 << true << "0";
        QTest::newRow("zero") << 0.0 << 2 << true << "0";
        QTest::newRow("1/500") << 0.002 << 6 << true << "(1)/500";
        QTest::newRow("third, decimal") << 0.3333333 << 6 << false << "0.333333";
        QTest::newRow("third, exact") << 0.3333333 << 6 << true << "(1)/3";
        QTest::newRow("whole number, no root") << 2.0 << 6 << true << "2";
        QTest::newRow("root of a prime beyond the table") << std::sqrt(547.0) << 6 << true << "sr(547)";
    }
    void exactForms()
    {
        QFETCH(double, x);
        QFETCH(int, decimals);
        QFETCH(bool, exact);
        QFETCH(QString, text);
        QCOMPARE(exactValueText(x, decimals, exact), text);
    }

    void simpleFractions()
    {
        int n = 0, d = 0;
        QVERIFY(findSimpleFraction(0.75, 1e-5, &n, &d));
        QCOMPARE(n, 3);
        QCOMPARE(d, 4);
        QVERIFY(findSimpleFraction(1.0 / 11.0, 1e-5, &n, &d));
        QCOMPARE(n, 3); // 33 comes before 11 in the preference order
        QCOMPARE(d, 33);
        QVERIFY(!findSimpleFraction(M_SQRT2, 1e-5, &n, &d));
        QVERIFY(!findSimpleFraction(1e300, 1e-5, &n, &d));
    }

    void angleTexts_data()
    {
        QTest::addColumn<double>("radians");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("text");
        const double pi = 3.141592653589793;
        QTest::newRow("pi/4 degrees") << pi / 4 << 0 << QStringLiteral("45\u00b0");
        QTest::newRow("pi/4 radians") << pi / 4 << 1 << "pi/4";
        QTest::newRow("pi/4 gradians") << pi / 4 << 2 << "50^g";
        QTest::newRow("1 degrees") << 1.0 << 0 << QStringLiteral("57.3\u00b0");
        QTest::newRow("1 radians") << 1.0 << 1 << "1^(rad)";
        QTest::newRow("1 gradians") << 1.0 << 2 << "63.66^g";
        QTest::newRow("-pi/2 radians") << -pi / 2 << 1 << "-pi/2";
        QTest::newRow("90 degrees in radians") << pi / 2 << 1 << "pi/2";
        QTest::newRow("30 degrees in radians") << pi / 6 << 1 << "pi/6";
        QTest::newRow("zero in radians") << 0.0 << 1 << "0";
        QTest::newRow("0.1 degree in radians") << 0.1 / (180.0 / M_PI) << 1 << "0^(rad)";
        QTest::newRow("unknown system") << 1.0 << 3 << "";
    }
    void angleTexts()
    {
        QFETCH(double, radians);
        QFETCH(int, system);
        QFETCH(QString, text);
        QCOMPARE(angleText(radians, system, 2), text);
    }
};

UVO_TEST_MAIN(TestValueText)
#include "tst_valuetext.moc"
