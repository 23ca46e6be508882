/*
 * Checks the helpers that turn numbers into text and back, round and clamp them, search zero-ended
 * lists, filter strings and convert font weights. The tests with a _data partner run once per row
 * of its table; the others hold their cases inline. The default locale is the one piece of state
 * the tests share, and it decides which decimal mark is written. It is therefore put back to the C
 * locale before every test and row, and a test may change it without undoing the change.
 */
#include "common/uvotest.h"
#include "foundation/fontweight.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"

#include <QLocale>

#include <cmath>
#include <limits>

class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each row as well as each plain test, so the German locale set
    // further down cannot reach the tests after it.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void formatNumberWritesShortText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 2.5 << -1 << "2.5";
        QTest::newRow("whole") << 2.0 << -1 << "2";
        QTest::newRow("no grouping") << 1234567.25 << -1 << "1234567.25";
        // Values that round to zero must come out as a bare "0", with neither an exponent nor a
        // minus sign; the next two rows check the negative side.
        QTest::newRow("tiny positive") << 1e-7 << -1 << "0";
        QTest::newRow("tiny negative") << -1e-7 << -1 << "0";
        QTest::newRow("negative zero") << -0.0 << -1 << "0";
        // The sum is 0.30000000000000004 as a double, so the default precision has to be short
        // enough to hide the last digits.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << -1 << "0.3";
        QTest::newRow("third, 2 places") << 1.0 / 3.0 << 2 << "0.33";
        // Trailing zeros may be dropped only after a decimal mark. Stripping them from a whole
        // number would turn 1500 into 15.
        QTest::newRow("1500, 0 places keeps zeros") << 1500.0 << 0 << "1500";
        QTest::newRow("1500 default") << 1500.0 << -1 << "1500";
        QTest::newRow("negative") << -12.5 << 3 << "-12.5";
    }
    void formatNumberWritesShortText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(formatNumber(value, decimals), text);
    }

    // The decimal mark follows the locale, but digits are still not grouped: 1234567 gets no dots
    // although German would normally use them.
    void formatNumberFollowsTheDefaultLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(formatNumber(2.5), QStringLiteral("2,5"));
        QCOMPARE(formatNumber(1234567.0), QStringLiteral("1234567"));
        QCOMPARE(formatNumber(-1e-9), QStringLiteral("0"));
    }

    // The strict column is the result with true as second argument, where unreadable text gives
    // UvoFailedStep; the lenient column is the result with false, where the same text gives 0.
    // Readable text gives the same number in both modes.
    void textToNumberReadsTypedValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("strict");
        QTest::addColumn<double>("lenient");
        const double pi = 3.141592653589793;
        QTest::newRow("pi") << "pi" << pi << pi;
        QTest::newRow("p") << "p" << pi << pi;
        QTest::newRow("-pi/2") << "-pi/2" << -1.5707963267948966 << -1.5707963267948966;
        QTest::newRow("decimal comma") << "3,5" << 3.5 << 3.5;
        QTest::newRow("2e") << "2e" << 5.43656365691809 << 5.43656365691809;
        // A small e is the constant wherever it stands, and the digits around it join up: "1e3" is
        // 13 times e, not 1000. Only a capital E starts an exponent.
        QTest::newRow("e is never an exponent") << "1e3" << 13.0 * 2.718281828459045
                                                << 13.0 * 2.718281828459045;
        QTest::newRow("capital E is") << "1E3" << 1000.0 << 1000.0;
        // A missing numerator counts as 1, so "/2" is 0.5, and by the same rule a lone minus is
        // -1.
        QTest::newRow("empty numerator") << "/2" << 0.5 << 0.5;
        QTest::newRow("lone minus") << "-" << -1.0 << -1.0;
        QTest::newRow("comma and fraction") << "1,5/2" << 0.75 << 0.75;
        QTest::newRow("2pi") << "2pi" << 2 * pi << 2 * pi;
        QTest::newRow("empty") << "" << UvoFailedStep << 0.0;
        QTest::newRow("letter") << "2x" << UvoFailedStep << 0.0;
        QTest::newRow("pi in denominator") << "1/pi" << UvoFailedStep << 0.0;
        QTest::newRow("second slash") << "1/2/3" << UvoFailedStep << 0.0;
        // The minus sign and digits that formatNumber writes in some
        // locales (Swedish, Norwegian, Finnish, Persian, Arabic).
        QTest::newRow("minus sign") << "\u221210" << -10.0 << -10.0;
        QTest::newRow("minus sign, decimal comma") << "\u22121,5" << -1.5 << -1.5;
        QTest::newRow("minus sign before pi") << "\u2212pi/2" << -1.5707963267948966 << -1.5707963267948966;
        // The text starts with an invisible direction mark, which has to be skipped before the
        // sign. U+066B is the Arabic decimal separator, so the digits read as 1.5.
        QTest::newRow("Arabic digits and marks") << "\u061c-\u0661\u066b\u0665" << -1.5 << -1.5;
        QTest::newRow("Persian digits") << "\u200e\u2212\u06f1\u06f2" << -12.0 << -12.0;
    }
    void textToNumberReadsTypedValues()
    {
        QFETCH(QString, text);
        QFETCH(double, strict);
        QFETCH(double, lenient);
        QCOMPARE(textToNumber(text, true), strict);
        QCOMPARE(textToNumber(text, false), lenient);
    }

    // A zero denominator is not treated as unreadable text: even in strict mode the IEEE result
    // comes through, infinity for 1/0 and NaN for 0/0.
    void textToNumberDividesByZeroInIeee()
    {
        QVERIFY(std::isinf(textToNumber(QStringLiteral("1/0"), true)));
        QVERIFY(std::isnan(textToNumber(QStringLiteral("0/0"), true)));
    }

    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("rounded");
        // Halves go towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
        QTest::newRow("2.5 up") << 2.5 << 3;
        QTest::newRow("-2.5 up") << -2.5 << -2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("0.49999") << 0.49999 << 0;
        // Converting NaN or an out-of-range double to int is undefined in C++, so these inputs
        // need fixed answers: 0 for NaN, and the nearest int limit for huge values.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::max();
        QTest::newRow("huge negative") << -1e300 << std::numeric_limits<int>::min();
    }
    void rounding()
    {
        QFETCH(double, x);
        QFETCH(int, rounded);
        QCOMPARE(roundToInt(x), rounded);
    }

    void roundToPlaces()
    {
        QCOMPARE(roundTo(1234.5678, 2), 1234.57);
        // Negative places round to the left of the decimal point; -2 means hundreds.
        QCOMPARE(roundTo(1234.5678, -2), 1200.0);
        QCOMPARE(roundTo(2.5, 0), 3.0);
    }

    void clampsAndTolerance()
    {
        QCOMPARE(clampInt(5, 0, 3), 3);
        QCOMPARE(clampInt(-5, 0, 3), 0);
        QCOMPARE(clampInt(2, 5, 1), 5); // low above high gives low
        // The real version keeps the same rule, so low 1.0 wins over high 0.0.
        QCOMPARE(clampReal(0.5, 1.0, 0.0), 1.0);
        QVERIFY(fuzzyEqual(1.0, 1.0 + 1e-9, 1e-8));
        QVERIFY(!fuzzyEqual(1.0, 1.1, 0.05));
    }

    void zeroEndedLists()
    {
        // The string literal brings its own closing zero, which ends the search; the number lists
        // must spell theirs out.
        static const char16_t chars[] = u"abc";
        QVERIFY(charInList(QLatin1Char('b'), chars));
        QVERIFY(!charInList(QLatin1Char('z'), chars));
        // A null list counts as empty.
        QVERIFY(!charInList(QLatin1Char('a'), nullptr));
        static const double values[] = {1.5, -2.0, 0.0, 7.0};
        QVERIFY(valueInList(-2.0, values));
        QVERIFY(!valueInList(7.0, values)); // after the terminator
        QVERIFY(!valueInList(0.0, values)); // 0 is the terminator
        static const int ints[] = {3, 9, 0};
        QVERIFY(intInList(9, ints));
        QVERIFY(!intInList(4, ints));
    }

    void textFilters()
    {
        QString t = QStringLiteral("1.500");
        chopTrailing(t, QLatin1Char('0'));
        QCOMPARE(t, QStringLiteral("1.5"));
        t = QStringLiteral("000");
        chopTrailing(t, QLatin1Char('0'));
        // Text made only of the chopped character ends up empty. QString compares null and empty
        // as equal, so either passes.
        QCOMPARE(t, QString());

        t = QStringLiteral("a1b2c3");
        keepChars(t, QStringLiteral("0123456789"));
        QCOMPARE(t, QStringLiteral("123"));
        t = QStringLiteral("12a34");
        // Unlike keepChars, this stops at the first character outside the set, so the 34 after the
        // letter is lost too.
        keepLeadingChars(t, QStringLiteral("0123456789"));
        QCOMPARE(t, QStringLiteral("12"));

        QVERIFY(isLowerCaseWord(QStringLiteral("sin")));
        // An empty string passes because it holds no character that breaks the rule; a digit does
        // break it.
        QVERIFY(isLowerCaseWord(QString()));
        QVERIFY(!isLowerCaseWord(QStringLiteral("Sin")));
        QVERIFY(!isLowerCaseWord(QStringLiteral("x2")));
    }

    // Each pair must convert both ways, so only values that survive the round trip belong here. 87
    // also reads as Black but is written back as 99, which is why it is tested separately.
    void fontWeightsOfTheOlderScale_data()
    {
        QTest::addColumn<int>("legacy");
        QTest::addColumn<int>("weight");
        QTest::newRow("normal") << 50 << int(QFont::Normal);
        QTest::newRow("demibold") << 63 << int(QFont::DemiBold);
        QTest::newRow("bold") << 75 << int(QFont::Bold);
        QTest::newRow("black") << 99 << int(QFont::Black);
    }
    void fontWeightsOfTheOlderScale()
    {
        QFETCH(int, legacy);
        QFETCH(int, weight);
        QCOMPARE(int(fontWeightFromLegacy(legacy)), weight);
        QCOMPARE(fontWeightToLegacy(weight), legacy);
    }

    void fontWeightsBetweenNamedOnes()
    {
        QCOMPARE(fontWeightFromLegacy(87), QFont::Black); // older programs wrote 87
        // Numbers beyond either end of the older scale settle on the heaviest or lightest weight.
        QCOMPARE(fontWeightFromLegacy(200), QFont::Black);
        QCOMPARE(fontWeightFromLegacy(-3), QFont::Thin);
        // Weights between named ones take a named neighbour's value: 450, halfway between Normal
        // and Medium, goes down to 50, while 680 goes up to Bold's 75.
        QCOMPARE(fontWeightToLegacy(450), 50);
        QCOMPARE(fontWeightToLegacy(680), 75);
    }
};

UVO_TEST_MAIN(TestNumberText)
#include "tst_numbertext.moc"
