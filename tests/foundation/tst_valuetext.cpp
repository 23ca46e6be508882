#include "common/exactformvalue.h"
#include "common/uvotest.h"
#include "foundation/constantvalues.h"
#include "foundation/exactform.h"
#include "foundation/valuetext.h"

#include "foundation/numbertext.h"

#include <QLocale>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>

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
        // The forms a value text takes, read as written: blanks
        // between the parts, a degree sign, '*' as a product, a plus sign,
        // capitals, a decimal comma in any locale, the minus sign U+2212.
        QTest::newRow("2 pi") << "2 pi" << 2 * pi << 2 * pi;
        QTest::newRow("- pi / 2") << "- pi / 2" << -pi / 2 << -pi / 2;
        QTest::newRow("3 / 4") << "3 / 4" << 0.75 << 0.75;
        QTest::newRow("degree sign") << "45\u00b0" << 45.0 << 45.0;
        QTest::newRow("blank and degree sign") << "90 \u00b0" << 90.0 << 90.0;
        QTest::newRow("2*pi") << "2*pi" << 2 * pi << 2 * pi;
        QTest::newRow("pi * 2") << "pi * 2" << 2 * pi << 2 * pi;
        QTest::newRow("2*a*pi/3") << "2*a*pi/3" << 2 * pi / 3 << 1.5 * pi * 2 / 3;
        QTest::newRow("+pi") << "+pi" << pi << pi;
        QTest::newRow("+a/2") << "+a/2" << 0.5 << 0.75;
        QTest::newRow("PI") << "PI" << pi << pi;
        QTest::newRow("PI/2") << "PI/2" << pi / 2 << pi / 2;
        QTest::newRow("0,5") << "0,5" << 0.5 << 0.5;
        QTest::newRow("minus sign") << "\u22121,5" << -1.5 << -1.5;
        QTest::newRow("minus sign before pi") << "\u2212 pi/2" << -pi / 2 << -pi / 2;
        QTest::newRow("denominator with blanks and sign") << "3/ - 4" << -0.75 << -0.75;
        QTest::newRow("308 digits") << QString(308, u'9') << 1e308 << 1e308;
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
        QTest::newRow("degree cue inside") << "9`0" << none << none;
        QTest::newRow("exponent 1e3") << "1e3" << none << none;
        QTest::newRow("exponent 2e3") << "2e3" << none << none;
        QTest::newRow("capital exponent") << "1E3" << none << none;
        QTest::newRow("numbers apart") << "2 3" << none << none;
        QTest::newRow("blank in a number") << "2 .5" << none << none;
        QTest::newRow("two signs") << "--2" << none << none;
        QTest::newRow("plus and minus") << "+-2" << none << none;
        QTest::newRow("sign alone with blanks") << " - " << none << none;
        QTest::newRow("star twice") << "2**pi" << none << none;
        QTest::newRow("star first") << "*2" << none << none;
        QTest::newRow("star last") << "2pi*" << none << none;
        QTest::newRow("star before slash") << "2*/3" << none << none;
        QTest::newRow("degree sign first") << "\u00b045" << none << none;
        QTest::newRow("two degree signs") << "45\u00b0\u00b0" << none << none;
        QTest::newRow("degree sign before slash") << "45\u00b0/2" << none << none;
        QTest::newRow("slash alone") << "/2" << none << none;
        QTest::newRow("overflow") << QString(309, u'9') << none << none;
        QTest::newRow("1 and 400 zeros") << "1" + QString(400, u'0') << none << none;
        QTest::newRow("below the doubles") << "0." + QString(400, u'0') + "1" << none << none;
        QTest::newRow("star between signs") << "-*2" << none << none;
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

    // A seeded family of value texts built from its parts: a
    // sign (none, '-', '+', U+2212), a decimal number (with '.' or ','), the
    // symbols pi, e, a, b, c, d, m in any order and case, side by side,
    // apart or joined by '*', a '/' with a signed number, a trailing degree
    // cue or sign, and blanks between any two parts. The test knows each
    // text's value from the parts it chose: pi, e and then the constants in
    // the order written multiply, times the signed number, over the
    // denominator; the reader must give it bit for bit, as it did for the
    // forms it read before. One text in three is spoiled by a part a value
    // text does not have (a letter, a power, a doubled symbol or sign, an
    // exponent, an empty denominator) and must be refused. Every text read
    // can be added to and multiplied.
    void seededValueTexts()
    {
        QRandomGenerator random(20260059);
        const FixedConstants constants;
        const double pi = 3.141592653589793;
        const double e = 2.718281828459045;
        auto blanks = [&random] { return QString(random.bounded(3) == 0 ? random.bounded(1, 3) : 0, u' '); };
        auto digits = [&random](int count) {
            QString d;
            for (int i = 0; i < count; ++i)
                d += QChar(u'0' + random.bounded(10));
            return d;
        };
        // A decimal number: its text, and its ASCII digits with '.'.
        auto number = [&](QString *ascii, bool nonZero) {
            QString whole = digits(random.bounded(0, 6));
            QString fraction = random.bounded(3) == 0 ? digits(random.bounded(0, 4)) : QString();
            const bool point = !fraction.isEmpty() || random.bounded(6) == 0;
            if (whole.isEmpty() && fraction.isEmpty())
                whole = QString::number(random.bounded(1, 10));
            if (nonZero && QString(whole + fraction).count(u'0') == whole.size() + fraction.size())
                whole += QChar(u'1' + random.bounded(9));
            *ascii = point ? whole + u'.' + fraction : whole;
            return point ? whole + (random.bounded(2) ? u'.' : u',') + fraction : whole;
        };
        const QStringList symbolNames{"pi", "e", "a", "b", "c", "d", "m"};
        int read = 0, refused = 0;
        for (int n = 0; n < 20000; ++n) {
            // One in three spoiled, each way where it cannot make a value
            // text: 0 a letter, 1 a power, 2 a doubled symbol, 3
            // an exponent, 4 an empty denominator, 5 a doubled sign.
            const int spoil = random.bounded(3) == 0 ? random.bounded(6) : -1;
            bool spoiled = false;

            QString text = blanks();
            bool negative = false;
            const int sign = random.bounded(4);
            if (sign > 0) {
                negative = sign != 2;
                text += sign == 1 ? QChar(u'-') : sign == 2 ? QChar(u'+') : QChar(0x2212);
                text += blanks();
                if (spoil == 5) {
                    text += random.bounded(2) ? QChar(u'-') : QChar(u'+');
                    spoiled = true;
                }
            }
            // The items: at most one number and a few distinct symbols.
            QStringList items;
            QString numberAscii;
            const bool hasNumber = random.bounded(4) != 0;
            if (hasNumber)
                items << number(&numberAscii, false);
            QStringList symbols = symbolNames;
            for (int k = random.bounded(hasNumber ? 0 : 1, 4); k > 0; --k) {
                const QString symbol = symbols.takeAt(random.bounded(int(symbols.size())));
                items.insert(random.bounded(int(items.size()) + 1), random.bounded(4) == 0 ? symbol.toUpper() : symbol);
            }
            QStringList written = items;
            for (const QString &item : std::as_const(items))
                if (spoil == 2 && !spoiled && item.front().isLetter()) {
                    written << item.toLower();
                    spoiled = true;
                }
            if (spoil == 3 && hasNumber) {
                written << QStringLiteral("e3");
                spoiled = true;
            }
            for (int i = 0; i < written.size(); ++i) {
                if (i > 0) {
                    const int joint = random.bounded(4);
                    text += joint == 0 ? QString() : joint == 1 ? blanks() + u' ' : blanks() + u'*' + blanks();
                }
                text += written.at(i);
            }
            QString denominatorAscii;
            const bool hasDenominator = random.bounded(2) == 0 || spoil == 4;
            if (hasDenominator) {
                text += blanks() + u'/' + blanks();
                const int denominatorSign = random.bounded(4);
                if (denominatorSign > 0) {
                    text += denominatorSign == 1 ? QChar(u'-') : denominatorSign == 2 ? QChar(u'+') : QChar(0x2212);
                    text += blanks();
                }
                if (spoil == 4) {
                    spoiled = true;
                } else {
                    text += number(&denominatorAscii, true);
                    if (denominatorSign == 1 || denominatorSign == 3)
                        denominatorAscii.prepend(u'-');
                }
            }
            if (random.bounded(5) == 0)
                text += blanks() + (random.bounded(2) ? QChar(u'`') : QChar(0x00B0));
            text += blanks();
            if (spoil == 0 || spoil == 1 || (spoil >= 0 && !spoiled)) {
                text += spoil == 1 ? QStringLiteral("^2") : QStringLiteral("x");
                spoiled = true;
            }

            // The value the parts say, in the reader's order of operations.
            double factor = 1.0;
            if (items.contains(QStringLiteral("pi"), Qt::CaseInsensitive))
                factor *= pi;
            if (items.contains(QStringLiteral("e"), Qt::CaseInsensitive))
                factor *= e;
            double withConstants = factor;
            bool constant = false;
            for (const QString &item : std::as_const(items))
                if (item.size() == 1 && QStringLiteral("abcdm").contains(item.toLower())) {
                    withConstants *= constants.constantValue(item.at(0));
                    constant = true;
                }
            const double num = hasNumber ? QString((negative ? "-" : "") + numberAscii).toDouble() : negative ? -1.0 : 1.0;
            const double den = hasDenominator && !denominatorAscii.isEmpty() ? denominatorAscii.toDouble() : 1.0;
            double plain = factor * num / den;
            double full = withConstants * num / den;
            double letterFree = constant ? qQNaN() : plain;
            if (spoiled)
                plain = full = letterFree = qQNaN();

            const auto same = [](double a, double b) {
                return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
            };
            const double got = valueTextToDouble(text);
            QVERIFY2(same(got, plain), qPrintable(QStringLiteral("%1: %2, not %3").arg(text).arg(got, 0, 'g', 17).arg(plain, 0, 'g', 17)));
            QVERIFY2(same(valueTextToDouble(text, &constants), full), qPrintable(text));
            QVERIFY2(same(valueTextWithoutConstants(text), letterFree), qPrintable(text));
            if (std::isnan(plain)) {
                ++refused;
                continue;
            }
            ++read;
            UvoValueText sum(text);
            QVERIFY2(sum.add(QStringLiteral("1")), qPrintable(text));
            QVERIFY2(qAbs(valueTextToDouble(sum.text) - (plain + 1)) <= 1e-6 * qMax(1.0, qAbs(plain)),
                     qPrintable(text + QStringLiteral(" + 1 = ") + sum.text));
            UvoValueText product(text);
            QVERIFY2(product.multiply(3), qPrintable(text));
            QVERIFY2(qAbs(valueTextToDouble(product.text) - 3 * plain) <= 1e-6 * qMax(1.0, qAbs(plain)),
                     qPrintable(text + QStringLiteral(" * 3 = ") + product.text));
        }
        QVERIFY(read > 10000 && refused > 5000);
    }

    // In every locale the readers take the numbers formatNumber writes
    // there (a limit after a zoom, a place set with the mouse, a table's
    // values): the minus sign U+2212 of Swedish, the digits and marks of
    // Arabic and Persian, a decimal comma.
    void readsTheNumbersEveryLocaleWrites()
    {
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            QLocale::setDefault(locale);
            for (const double v : {-10.0, -1.5, 1234.5, -0.000001, 2.25, -987654.125}) {
                const QString text = formatNumber(v);
                const QString where = locale.name() + QStringLiteral(": ") + text;
                QVERIFY2(valueTextToDouble(text) == v, qPrintable(where));
                QVERIFY2(valueTextWithoutConstants(text) == v, qPrintable(where));
                QVERIFY2(typedNumberToDouble(text) == v, qPrintable(where));
                QVERIFY2(textToNumber(text, true) == v, qPrintable(where));
                UvoValueText next(text);
                QVERIFY2(next.add(formatNumber(0.5)), qPrintable(where));
                QVERIFY2(valueTextToDouble(next.text) == v + 0.5, qPrintable(where + QStringLiteral(" + 0.5 = ") + next.text));
            }
        }
    }

    // A field of one number (a slider's, a marked point's) reads a decimal
    // with a power of ten as the number it says, and refuses what the value
    // texts would read as another number.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const double none = qQNaN();
        QTest::newRow("1e3") << "1e3" << 1000.0;
        QTest::newRow("2e3") << "2e3" << 2000.0;
        QTest::newRow("1E-2") << "1E-2" << 0.01;
        QTest::newRow("2,5e1") << "2,5e1" << 25.0;
        QTest::newRow("minus sign, exponent") << "\u22121e3" << -1000.0;
        QTest::newRow("sign and blank") << "- 1.5e+2" << -150.0;
        QTest::newRow("2pi") << "2pi" << 2 * M_PI;
        QTest::newRow("- pi / 2") << "- pi / 2" << -M_PI / 2;
        QTest::newRow("3/4") << "3/4" << 0.75;
        QTest::newRow("2e") << "2e" << 2 * M_E;
        QTest::newRow("minus") << "-" << none;
        QTest::newRow("3/") << "3/" << none;
        QTest::newRow("5/") << "5/" << none;
        QTest::newRow("slider letter") << "2a" << none;
        QTest::newRow("overflow") << "1e400" << none;
        QTest::newRow("exponent and more") << "1e3x" << none;
        QTest::newRow("bare exponent") << "e3x" << none;
        QTest::newRow("empty") << "" << none;
    }
    void typedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double got = typedNumberToDouble(text);
        if (std::isnan(value))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else
            QCOMPARE(got, value);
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
        // Every text the reader takes can be added to: a table's rows from
        // these starts, an axis' ticks from these steps.
        QTest::newRow("+2 + 1") << "+2" << "1" << "3" << true;
        QTest::newRow("PI + PI/2") << "PI" << "PI/2" << "3pi/2" << true;
        QTest::newRow("blank 2 + 1") << " 2" << "1" << "3" << true;
        QTest::newRow("+1 + +1") << "+1" << "+1" << "2" << true;
        QTest::newRow("0,5 + 0,5") << "0,5" << "0,5" << "1" << true;
        QTest::newRow("2 pi + pi") << "2 pi" << "pi" << "3pi" << true;
        QTest::newRow("- pi / 2 + pi") << "- pi / 2" << "pi" << "pi/2" << true;
        QTest::newRow("45 degrees + 15 degrees") << "45\u00b0" << "15`" << "60\u00b0" << true;
        QTest::newRow("0 + 15 degrees") << "0" << "15\u00b0" << "15\u00b0" << true;
        QTest::newRow("2*pi + pi/2") << "2*pi" << "pi/2" << "5pi/2" << true;
        QTest::newRow("+a/2 + a/2") << "+a/2" << "a/2" << "1a" << true;
        QTest::newRow("minus sign") << "\u22121,5" << "1" << "-0.5" << true;
        QTest::newRow("signed zero carries no symbols") << "-0" << "pi/2" << "pi/2" << true;
        QTest::newRow("1e3 + 1") << "1e3" << "1" << "" << false;
        QTest::newRow("infinite") << "1/0" << "1" << "" << false;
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

    // A degree sign names an angle, whatever the page's unit: 45° is pi/4
    // on a page in radians and 50 on one in gradians, never 45 of them.
    void readsDegreesInThePagesUnit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("angleSystem");
        QTest::addColumn<double>("value");
        const double pi = 3.141592653589793;
        QTest::newRow("45° in degrees") << "45\u00b0" << 0 << 45.0;
        QTest::newRow("45° in radians") << "45\u00b0" << 1 << pi / 4;
        QTest::newRow("45° in gradians") << "45\u00b0" << 2 << 50.0;
        QTest::newRow("cue 90` in radians") << "90`" << 1 << pi / 2;
        QTest::newRow("-180 ° in radians") << "-180 \u00b0" << 1 << -pi;
        QTest::newRow("360° in gradians") << "360\u00b0" << 2 << 400.0;
        QTest::newRow("30° in gradians") << "30\u00b0" << 2 << 100.0 / 3;
        QTest::newRow("Swedish −22,5° in radians") << "\u221222,5\u00b0" << 1 << -pi / 8;
        QTest::newRow("no sign in radians") << "45" << 1 << 45.0;
        QTest::newRow("pi/4 in radians") << "pi/4" << 1 << pi / 4;
        QTest::newRow("no sign in gradians") << "45" << 2 << 45.0;
    }
    void readsDegreesInThePagesUnit()
    {
        QFETCH(QString, text);
        QFETCH(int, angleSystem);
        QFETCH(double, value);
        QCOMPARE(valueTextToDouble(text, nullptr, angleSystem), value);
    }

    // A table's start and step in degrees on a page in another unit: the
    // rows stay in degrees while both are, and a step in the page's unit
    // from a start in degrees goes on in the page's unit.
    void addsDegreesInThePagesUnit_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("angleSystem");
        QTest::addColumn<QString>("sum");
        QTest::newRow("degrees + degrees in radians") << "45\u00b0" << "15\u00b0" << 1 << "60\u00b0";
        QTest::newRow("degrees + 0 in radians") << "45\u00b0" << "0" << 1 << "45\u00b0";
        QTest::newRow("degrees + radians") << "90\u00b0" << "pi/2" << 1 << "3.141593";
        QTest::newRow("radians + degrees") << "1" << "45`" << 1 << "1.785398";
        QTest::newRow("degrees + gradians") << "45\u00b0" << "50" << 2 << "100";
        QTest::newRow("degrees + number in degrees") << "45\u00b0" << "15" << 0 << "60\u00b0";
    }
    void addsDegreesInThePagesUnit()
    {
        QFETCH(QString, own);
        QFETCH(QString, other);
        QFETCH(int, angleSystem);
        QFETCH(QString, sum);
        UvoValueText v(own);
        QVERIFY(v.add(other, nullptr, angleSystem));
        QCOMPARE(v.text, sum);
    }

    // A value is shown as it is read, in the keystroke text that labels,
    // previews and table cells typeset: never "3 / 4" (a division sign
    // between 3 and 4) or "2 pi" with a blank the integral's bounds break on.
    void showsValueTextsAsRead_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3 / 4") << "en_US" << "3 / 4" << "3/4";
        QTest::newRow("2 pi") << "en_US" << "2 pi" << "2pi";
        QTest::newRow("- PI / 2") << "en_US" << "- PI / 2" << "-pi/2";
        QTest::newRow("2*pi") << "en_US" << "2*pi" << "2pi";
        QTest::newRow("+pi") << "en_US" << "+pi" << "pi";
        QTest::newRow("e pi") << "en_US" << "e pi" << "pie";
        QTest::newRow("d e: no delta") << "en_US" << "2 d e" << "2ed";
        QTest::newRow("3/-4") << "en_US" << "3/-4" << "-3/4";
        QTest::newRow("45 degrees") << "en_US" << "45 \u00b0" << "45\u00b0";
        QTest::newRow("cue") << "en_US" << "90`" << "90\u00b0";
        QTest::newRow("comma in English") << "en_US" << "0,5" << "0.5";
        QTest::newRow(".5") << "en_US" << ".5" << "0.5";
        QTest::newRow("point in Swedish") << "sv_SE" << "2.5" << "2,5";
        QTest::newRow("Swedish minus") << "sv_SE" << "\u22121,5 / 2" << "-1,5/2";
        QTest::newRow("not read") << "en_US" << "sqrt(3)" << "sqrt(3)";
        QTest::newRow("plain") << "en_US" << "-10" << "-10";
    }
    void showsValueTextsAsRead()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(shownValueText(text), shown);
        // What is shown reads as the same value.
        QCOMPARE(valueTextToDouble(shownValueText(text)), valueTextToDouble(text));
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
        QTest::newRow("+1 * 4") << "+1" << 4 << "4" << true;
        QTest::newRow("PI/2 * 3") << "PI/2" << 3 << "3pi/2" << true;
        QTest::newRow("0,5 * 3") << "0,5" << 3 << "1.5" << true;
        QTest::newRow("blank 2 * -1") << " 2" << -1 << "-2" << true;
        QTest::newRow("90 degrees * 2") << "90 \u00b0" << 2 << "180\u00b0" << true;
        QTest::newRow("infinite") << "1/0" << 2 << "" << false;
        QTest::newRow("1e3") << "1e3" << 2 << "" << false;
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
        const double pi = 3.141592653589793;
        QTest::newRow("half") << 0.5 << 6 << true << "(1)/2";
        QTest::newRow("root 2 over 2") << std::sqrt(2.0) / 2 << 6 << true << "(sr(2))/2";
        QTest::newRow("2pi/3") << 2 * pi / 3 << 6 << true << "(2pi)/3";
        QTest::newRow("-root 2") << -std::sqrt(2.0) << 6 << true << "-1sr(2)";
        QTest::newRow("pi root 2") << pi * std::sqrt(2.0) << 6 << true << "sr(2)pi";
        QTest::newRow("-pi root 2") << -pi * std::sqrt(2.0) << 6 << true << "-1sr(2)pi";
        QTest::newRow("root 6") << 2.449489742783178 << 6 << true << "sr(2)sr(3)";
        QTest::newRow("2e") << 5.43656365691809 << 6 << true << "2e";
        QTest::newRow("no form") << 1.2345 << 6 << true << "1.2345";
        QTest::newRow("near zero") << 0.0009 << 2 << true << "0";
        QTest::newRow("near zero, to its decimals") << 0.0009 << 4 << true << "0.0009";
        QTest::newRow("a thousandth") << 0.001 << 4 << false << "0.001";
        QTest::newRow("a negative ten-thousandth") << -0.0001 << 6 << true << "-0.0001";
        QTest::newRow("rounding next to 0") << -2.3e-17 << 6 << true << "0";
        QTest::newRow("zero") << 0.0 << 2 << true << "0";
        QTest::newRow("1/500") << 0.002 << 6 << true << "(1)/500";
        QTest::newRow("third, decimal") << 0.3333333 << 6 << false << "0.333333";
        QTest::newRow("third, exact") << 1.0 / 3 << 6 << true << "(1)/3";
        // Seven digits of a third are not a third, nor ten digits of a
        // root: the form is the number to the digits of a double.
        QTest::newRow("seven digits of a third") << 0.3333333 << 6 << true << "0.333333";
        QTest::newRow("ten digits of root 2 over 2") << 0.7071067812 << 6 << true << "0.707107";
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

    // Only a form that is the number, to the digits of a double, is
    // written; a place found by a search on slopes or curvature (a turning
    // point, an inflection, a crossing) is known to fewer digits, and there
    // a simple form is taken within the search's own reach.
    void exactFormsAreTheirNumbers_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("known"); // 0 double, 1 root, 2 searched place
        QTest::addColumn<QString>("text");
        const double pi = 3.141592653589793;
        const double e = 2.718281828459045;
        // Roots as the root search gives them, and the forms the search
        // within 1e-5 found for them: -2sr(5)sr(19)e/76, 53e/38, 325/61 and
        // sr(7)sr(11)sr(41)pi/77, other numbers.
        QTest::newRow("root of x^2+5x+3") << -0.69722436226800533 << 0 << "-0.697224";
        QTest::newRow("root of x^2-3x-3") << 3.7912878474779199 << 0 << "3.791288";
        QTest::newRow("root of 3cos(2x)+1") << 5.3278686890550775 << 0 << "5.327869";
        QTest::newRow("root of cosh(x)-5") << 2.2924316695611777 << 0 << "2.292432";
        QTest::newRow("root of x^2+5x+3, searched") << -0.69722436226800533 << 2 << "-0.697224";
        QTest::newRow("root of x^2-3x-3, searched") << 3.7912878474779199 << 2 << "3.791288";
        QTest::newRow("root of 3cos(2x)+1, searched") << 5.3278686890550775 << 2 << "5.327869";
        QTest::newRow("root of cosh(x)-5, searched") << 2.2924316695611777 << 2 << "2.292432";
        QTest::newRow("root of x^2+5x+3, as a root") << -0.69722436226800533 << 1 << "-0.697224";
        QTest::newRow("root of x^2-3x-3, as a root") << 3.7912878474779199 << 1 << "3.791288";
        QTest::newRow("root of 3cos(2x)+1, as a root") << 5.3278686890550775 << 1 << "5.327869";
        QTest::newRow("root of cosh(x)-5, as a root") << 2.2924316695611777 << 1 << "2.292432";
        // The root 1 + cos x touches at pi, in a stretch of zeros, and a
        // crossing root known to a double's digits.
        QTest::newRow("touching root 7e-13 off pi") << 3.1415926535905223 << 1 << "pi";
        QTest::newRow("touching root 2e-13 off -pi") << -3.1415926535890639 << 1 << "-1pi";
        QTest::newRow("7e-13 off pi, as a value") << 3.1415926535905223 << 0 << "3.141593";
        QTest::newRow("root of x^2-2, as a root") << -1.4142135623730951 << 1 << "-1sr(2)";
        QTest::newRow("root 53e/19 9e-9 off, as a root") << 7.5825756949558381 << 1 << "7.582576";
        QTest::newRow("pi/2 1e-8 off, as a root") << 1.5707963267948966 * (1 + 1e-8) << 1 << "1.570796";

        // True forms stay.
        QTest::newRow("pi/2") << pi / 2 << 0 << "(pi)/2";
        QTest::newRow("root 2 over 2") << std::sqrt(2.0) / 2 << 0 << "(sr(2))/2";
        QTest::newRow("4/3") << 4.0 / 3 << 0 << "(4)/3";
        QTest::newRow("2pi") << 2 * pi << 0 << "2pi";
        QTest::newRow("-3pi/4") << -3 * pi / 4 << 0 << "(-3pi)/4";
        QTest::newRow("-root 2") << -std::sqrt(2.0) << 0 << "-1sr(2)";
        QTest::newRow("e") << e << 0 << "e";
        QTest::newRow("e root 3 / 3") << e * std::sqrt(3.0) / 3 << 0 << "(sr(3)e)/3";
        QTest::newRow("12 root 6 / 27") << 1.0886621079036347 << 0 << "(12sr(2)sr(3))/27";
        QTest::newRow("root of sin at pi") << 3.1415926535897944 << 0 << "pi";
        QTest::newRow("root of x^2-2") << -1.4142135623730951 << 0 << "-1sr(2)";
        QTest::newRow("root of x^2-3") << 1.7320508075688772 << 0 << "sr(3)";
        QTest::newRow("large whole number") << 123456.0 << 0 << "123456";
        QTest::newRow("32e/5") << 32 * e / 5 << 0 << "(32e)/5";
        // The first fit within 1e-5, 5518pi/700, is another number; the
        // search goes on to the true form.
        QTest::newRow("root 83 e past a false fit") << std::sqrt(83.0) * e << 0 << "sr(83)e";

        // Places of searches, as the searches give them.
        QTest::newRow("maximum of sin at pi/2") << 1.5707963267940444 << 2 << "(pi)/2";
        QTest::newRow("maximum of sin(x)+cos(x) at 45 degrees") << 44.999999999842871 << 2 << "45";
        QTest::newRow("inflection of x^4-2x^2 at root 3 / 3") << 0.57735026023752734 << 2 << "(sr(3))/3";
        QTest::newRow("its value -5/9") << -0.55555554160878684 << 2 << "(-5)/9";
        QTest::newRow("inflection value 65/27") << -2.4074074097324116 << 2 << "(-65)/27";
        // 61/27 off by 3e-9 is as likely another number as 53e/19 9e-9
        // off a root of x^2-6x-12 is: neither is taken.
        QTest::newRow("inflection value 61/27, 3e-9 off") << 2.2592592523547221 << 2 << "2.259259";
        QTest::newRow("53e/19 9e-9 off, searched") << 7.5825756949558381 << 2 << "7.582576";
        QTest::newRow("crossing of sin and 0.5 at pi/6") << 0.52359877559262569 << 2 << "(pi)/6";
        QTest::newRow("hole of (x^2-2)/(x-sqrt(2))") << 2.8284271467144406 << 2 << "2sr(2)";
        // ... and the same numbers known to the digits of a double are
        // other numbers than the forms.
        QTest::newRow("1.5707963267940444 is not pi/2") << 1.5707963267940444 << 0 << "1.570796";
        QTest::newRow("0.5773502602 is not root 3 / 3") << 0.57735026023752734 << 0 << "0.57735";
        QTest::newRow("-0.5555555416 is not -5/9") << -0.55555554160878684 << 0 << "-0.555556";
        // A searched place takes an involved form only to a double's digits.
        QTest::newRow("searched, 53e/38 off by 1e-8") << 53 * e / 38 * (1 + 1e-8) << 2 << "3.791288";
    }
    void exactFormsAreTheirNumbers()
    {
        QFETCH(double, x);
        QFETCH(int, known);
        QFETCH(QString, text);
        const QString written = exactValueText(x, 6, true, UvoValuePrecision(known));
        QCOMPARE(written, text);
        long double form = 0;
        if (exactFormValue(written, &form) && known == 0)
            QVERIFY2(std::fabs(double(form - x)) <= 1e-14 * std::fabs(x), qPrintable(written));
    }

    // A turning point's place takes a form within the reach its search
    // tells, still simple enough for a searched place; where it tells none,
    // within 1e-9 / d^2 of the value's own size.
    void turningPlaceForms_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("reach");
        QTest::addColumn<QString>("text");
        QTest::newRow("top of sin at pi/2") << 1.5707963267941674 << 3.2e-11 << "(pi)/2";
        QTest::newRow("top of x^3-2x, 6e-10 off, within its reach") << -0.81649658028169481 << 1.3e-9
                                                                     << "(-1sr(2)sr(3))/3";
        QTest::newRow("top of x^3-2x, reach not told") << -0.81649658028169481 << 0.0 << "-0.816497";
        QTest::newRow("top of x^3-3x in a wide view, 1.9e-7 off 1") << 0.9999998118489517 << 3.8e-7 << "1";
        QTest::newRow("minimum of x^3-x/12 at 1/6") << 0.16666666663509333 << 6.6e-11 << "(1)/6";
        QTest::newRow("minimum 4e-8 off 1/6") << 0.16666662521360842 << 4.6e-9 << "0.166667";
        QTest::newRow("top 7.7e-7 off -3pi") << -9.424777190300496 << 8.1e-12 << "-9.424777";
        QTest::newRow("top 7.7e-7 off -3pi, reach not told") << -9.424777190300496 << 0.0 << "-9.424777";
        // A reach wider than a searched place's forms does not let an
        // involved form in.
        QTest::newRow("53e/38 off by 1e-8, wide reach") << 53 * 2.718281828459045 / 38 * (1 + 1e-8) << 1e-6
                                                        << "3.791288";
    }
    void turningPlaceForms()
    {
        QFETCH(double, x);
        QFETCH(double, reach);
        QFETCH(QString, text);
        QCOMPARE(exactValueText(x, 6, true, UvoValuePrecision::Turn, reach), text);
    }

    // The roots of the monic quadratics x^2 + bx + c with whole b and c, as
    // a root search gives them (the closed form rounded, and up to two last
    // digits to each side): every form written is the root to the digits
    // of a double, and the roots that are whole roots of whole numbers,
    // sr(c), are written so.
    void quadraticRootForms()
    {
        int forms = 0, checked = 0;
        QStringList wrong;
        for (int b = -12; b <= 12; ++b)
            for (int c = -12; c <= 12; ++c) {
                const long long disc = (long long)(b) * b - 4LL * c;
                if (disc <= 0)
                    continue;
                const long double r = std::sqrt((long double)(disc));
                for (const long double root : {(-b - r) / 2, (-b + r) / 2}) {
                    const bool wholeRoot = b == 0 && std::round(r / 2) * std::round(r / 2) * 4 != disc;
                    double v = double(root);
                    for (int k = 0; k < 2; ++k)
                        v = std::nextafter(v, -HUGE_VAL);
                    for (int k = -2; k <= 2; ++k, v = std::nextafter(v, HUGE_VAL))
                        for (const UvoValuePrecision known :
                             {UvoValuePrecision::Double, UvoValuePrecision::Root, UvoValuePrecision::Searched}) {
                            ++checked;
                            const QString text = exactValueText(v, 6, true, known);
                            long double form = 0;
                            const QString where = QString("x^2%1%2x%3%4: %5 as %6").arg(b < 0 ? "" : "+").arg(b).arg(c < 0 ? "" : "+").arg(c)
                                                      .arg(v, 0, 'g', 17).arg(text);
                            if (wholeRoot && !text.contains("sr("))
                                wrong << where + " (a root form was expected)";
                            // A value within 0.001 of 0 is written as its decimals.
                            if (text == "0" || !exactFormValue(text, &form))
                                continue;
                            ++forms;
                            if (!(std::fabs(double(form - (long double)(v))) <= 1e-14 * std::fabs(v)))
                                wrong << where;
                        }
                }
            }
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 of %2 forms:\n").arg(wrong.size()).arg(forms) + wrong.join('\n')));
        QVERIFY(forms > 100 && checked > 2000);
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
