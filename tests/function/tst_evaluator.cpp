#include "common/trigclosedforms.h"
#include "common/uvotest.h"
#include "execnotation.h"
#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/postfixcompiler.h"
#include "function/tokenizer.h"
#include "function/uvoconstantset.h"
#include "viewplane.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr double Pi = 3.141592653589793;

// Tokenizes and compiles an expression; sign placeholders become the given
// sign first.
UvoExecArray compiled(const QString &expression, int sign = 0)
{
    UvoExecArray code;
    UvoTokenizer::tokenize(expression, code);
    if (sign != 0)
        while (code.indexOf(UvoOp::Sign) >= 0)
            code.resolveSign(sign);
    if (!UvoPostfixCompiler::infixToPostfix(code))
        qWarning("cannot compile %s", qPrintable(expression));
    return code;
}

bool close(double actual, double expected, double relative = 1e-12)
{
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

// The array without its prepared form: run step by step.
UvoExecArray unprepared(const UvoExecArray &code)
{
    UvoExecArray raw;
    raw.appendAll(code);
    return raw;
}

// Compares the prepared and the step-by-step evaluation of one array, bit
// for bit, over values of x and y that include the marks, in radians and
// degrees, with and without constants. Returns an empty text when they
// agree everywhere, else the first difference.
QString preparedDifference(const UvoExecArray &prepared, const UvoConstantSet &constants)
{
    const UvoExecArray raw = unprepared(prepared);
    const double inf = std::numeric_limits<double>::infinity();
    const double xs[] = {-3.0, -1.0, -0.5, -0.0, 0.0, 1e-9, -2e-7, 0.5, 1.0, 2.0, 6.283185307179586, 90.0,
                         171.5, 360.0, 1e300, -inf, UvoNoValue, UvoFailedStep, UvoNotAvailable};
    const double ys[] = {UvoNoValue, 2.5, 0.0};
    for (const UvoConstantValues *set : {static_cast<const UvoConstantValues *>(&constants),
                                         static_cast<const UvoConstantValues *>(nullptr)}) {
        for (double units : {1.0, 180.0 / M_PI}) {
            for (double x : xs) {
                for (double y : ys) {
                    const double a = UvoEvaluator::evaluate(&prepared, x, y, set, units);
                    const double b = UvoEvaluator::evaluate(&raw, x, y, set, units);
                    if (std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b))
                        return QStringLiteral("%1 at x=%2 y=%3 units=%4 constants=%5: prepared %6, "
                                              "step by step %7")
                            .arg(execNotation(raw))
                            .arg(x, 0, 'g', 17)
                            .arg(y)
                            .arg(units)
                            .arg(set ? 1 : 0)
                            .arg(a, 0, 'g', 17)
                            .arg(b, 0, 'g', 17);
                }
            }
        }
    }
    return QString();
}

// Slider constants with awkward values: 0, a negative, a mark.
void setAwkwardConstants(UvoConstantSet &constants)
{
    const double values[] = {2.0, 0.0, -1.5, UvoNoValue, 0.5};
    for (int i = 0; i < UvoConstantSet::constantCount; ++i)
        constants.constant(i)->value = values[i];
}

} // namespace

class TstEvaluator : public QObject
{
    Q_OBJECT

private slots:
    void expressions_data();
    void expressions();
    void postfixSteps_data();
    void postfixSteps();
    void powersBelowTheSmallestNormal_data();
    void powersBelowTheSmallestNormal();
    void lnTwoExactly();
    void nullArray();
    void angleSystems();
    void reciprocalTrigPoles_data();
    void reciprocalTrigPoles();
    void trigAtWholeAngles_data();
    void trigAtWholeAngles();
    void trigElsewhereAsBefore();
    void constantsReadLive();
    void valueStackIsBounded();
    void factorialFunction();
    void derivatives();
    void quadratic();
    void preparedMatchesStepByStep_data();
    void preparedMatchesStepByStep();
    void preparedMatchesStepByStepOnRandomArrays();
    void oneMinusCosineKeepsItsDigits_data();
    void oneMinusCosineKeepsItsDigits();
    void preparedFormFollowsTheInstructions();
    void roundingBoundsTheValue_data();
    void roundingBoundsTheValue();
};

void TstEvaluator::expressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("sign");
    QTest::addColumn<double>("expected");

    const QString pi = QString(QChar(0x03C0));
    // Every name of the function table (cis is expanded before evaluation
    // and has a compiler test of its own).
    QTest::newRow("normal") << "normal(x)" << 0.5 << 0 << std::exp(-0.125) / std::sqrt(2 * Pi);
    QTest::newRow("cosec") << "cosec(x)" << 1.0 << 0 << 1 / std::sin(1.0);
    for (int i = 0; i <= 9; ++i) {
        const int s = i % 2 ? 1 : -1;
        QTest::addRow("sign%d", i) << QStringLiteral("sqrt(x)*sign%1").arg(i) << 2.0 << s
                                   << s * std::sqrt(2.0);
    }
    QTest::newRow("log base") << "log\\(2,x)" << 100.0 << 0 << 2.0;
    QTest::newRow("gint") << "gint(x)" << -2.5 << 0 << -3.0;
    QTest::newRow("sqrt") << "sqrt(x)" << 2.0 << 0 << std::sqrt(2.0);
    QTest::newRow("sign") << "1+sign*x" << 3.0 << -1 << -2.0;
    QTest::newRow("cosh") << "cosh(x)" << 1.5 << 0 << std::cosh(1.5);
    QTest::newRow("sinh") << "sinh(x)" << -1.5 << 0 << std::sinh(-1.5);
    QTest::newRow("tanh") << "tanh(x)" << 0.7 << 0 << std::tanh(0.7);
    QTest::newRow("asin") << "asin(x)" << 0.5 << 0 << std::asin(0.5);
    QTest::newRow("acos") << "acos(x)" << 0.5 << 0 << std::acos(0.5);
    QTest::newRow("atan") << "atan(x)" << 2.0 << 0 << std::atan(2.0);
    QTest::newRow("arcsin") << "arcsin(x)" << -0.3 << 0 << std::asin(-0.3);
    QTest::newRow("arccos") << "arccos(x)" << -0.3 << 0 << std::acos(-0.3);
    QTest::newRow("arctan") << "arctan(x)" << -4.0 << 0 << std::atan(-4.0);
    QTest::newRow("sin") << "sin(x)" << 1.2 << 0 << std::sin(1.2);
    QTest::newRow("cos") << "cos(x)" << 1.2 << 0 << std::cos(1.2);
    QTest::newRow("tan") << "tan(x)" << 1.2 << 0 << std::tan(1.2);
    QTest::newRow("abs") << "abs(x)" << -3.0 << 0 << 3.0;
    QTest::newRow("sgn") << "sgn(x)" << -0.2 << 0 << -1.0;
    QTest::newRow("exp") << "exp(x)" << 1.5 << 0 << std::exp(1.5);
    QTest::newRow("log") << "log(x)" << 1000.0 << 0 << 3.0;
    QTest::newRow("sec") << "sec(x)" << 0.4 << 0 << 1 / std::cos(0.4);
    QTest::newRow("cot") << "cot(x)" << 0.4 << 0 << std::cos(0.4) / std::sin(0.4);
    QTest::newRow("sr") << "sr(x)" << 9.0 << 0 << 3.0;
    QTest::newRow("ln") << "ln(x)" << 10.0 << 0 << std::log(10.0);

    // Powers and roots of negative numbers.
    QTest::newRow("cube root of -8") << "(-8)^(1/3)" << 0.0 << 0 << -2.0;
    QTest::newRow("(-8)^(2/3)") << "(-8)^(2/3)" << 0.0 << 0 << 4.0;
    QTest::newRow("fifth root of -32") << "(-32)^(1/5)" << 0.0 << 0 << -2.0;
    QTest::newRow("(-32)^(3/5)") << "(-32)^(3/5)" << 0.0 << 0 << -8.0;
    QTest::newRow("(-27)^(-1/3)") << "(-27)^(-1/3)" << 0.0 << 0 << -1.0 / 3.0;
    QTest::newRow("odd power of x") << "x^3" << -2.0 << 0 << -8.0;
    QTest::newRow("even power of x") << "x^4" << -2.0 << 0 << 16.0;
    QTest::newRow("square of x") << "x^2" << -3.0 << 0 << 9.0;
    QTest::newRow("negative power") << "x^-2" << 2.0 << 0 << 0.25;
    QTest::newRow("root of 2") << "2^0.5" << 0.0 << 0 << std::sqrt(2.0);
    QTest::newRow("zero to zero") << "0^0" << 0.0 << 0 << 1.0;
    QTest::newRow("x to zero") << "x^0" << -5.0 << 0 << 1.0;
    QTest::newRow("even root of negative") << "(-4)^0.5" << 0.0 << 0 << UvoNoValue;
    QTest::newRow("sqrt of negative") << "sqrt(x)" << -4.0 << 0 << UvoFailedStep;

    // Precedence and the token rules.
    QTest::newRow("2+3*4") << "2+3*4" << 0.0 << 0 << 14.0;
    QTest::newRow("2^3^2") << "2^3^2" << 0.0 << 0 << 512.0;
    QTest::newRow("-x^2") << "-x^2" << 3.0 << 0 << -9.0;
    QTest::newRow("2--3") << "2--3" << 0.0 << 0 << 5.0;
    QTest::newRow("x--x") << "x--x" << 4.0 << 0 << 8.0;
    QTest::newRow("x!+1") << "x!+1" << 4.0 << 0 << 25.0;
    QTest::newRow("e^-x") << "e^-x" << 2.0 << 0 << std::exp(-2.0);
    QTest::newRow("2^-x^2") << "2^-x^2" << 1.5 << 0 << std::pow(2.0, -2.25);
    QTest::newRow("2^-1*x") << "2^-1*x" << 6.0 << 0 << 3.0;
    QTest::newRow("quotients left to right") << "10/4/5" << 0.0 << 0 << 0.5;
    QTest::newRow("bracket product") << "(1+2)(3+4)" << 0.0 << 0 << 21.0;

    // Nested functions and constants.
    QTest::newRow("sin(cos(x))") << "sin(cos(x))" << 0.8 << 0 << std::sin(std::cos(0.8));
    QTest::newRow("ln(abs(sin x)+1)") << "ln(abs(sin(x))+1)" << -2.0 << 0
                                      << std::log(std::fabs(std::sin(-2.0)) + 1);
    QTest::newRow("sqrt(1+tan^2)") << "sqrt(1+tan(x)^2)" << 0.3 << 0
                                   << std::sqrt(1 + std::tan(0.3) * std::tan(0.3));
    QTest::newRow("gaussian") << "exp(-x^2/2)" << 1.3 << 0 << std::exp(-1.3 * 1.3 / 2);
    QTest::newRow("pi e") << pi + QStringLiteral("*e") << 0.0 << 0 << Pi * 2.718281828459045;
    QTest::newRow("sin(pi/6)") << QStringLiteral("sin(%1/6)").arg(pi) << 0.0 << 0 << 0.5;
    QTest::newRow("polynomial") << "2x^3-3x^2+x-7" << 1.7 << 0
                                << 2 * std::pow(1.7, 3) - 3 * 1.7 * 1.7 + 1.7 - 7;

    // Quotients by large values of the variable.
    QTest::newRow("1e12/x^2 at a million") << "1000000000000/(x^2)" << 1e6 << 0 << 1.0;
    QTest::newRow("1e12/x^2 at two million") << "1000000000000/(x^2)" << 2e6 << 0 << 0.25;
    QTest::newRow("x^3/x^2 far out") << "(x^3)/(x^2)" << -3e7 << 0 << -3e7;
    QTest::newRow("(x^2-1)/e^x at 30") << "1000000000000000(x^2-1)/(e^x)" << 30.0 << 0
                                       << 1e15 * 899 * std::exp(-30.0);
    QTest::newRow("e^x/e^(x-1) at 40") << "(e^x)/(e^(x-1))" << 40.0 << 0 << 2.718281828459045;
    QTest::newRow("x/e^(1/x) at 1/28") << "1000000000000000x/(e^(1/x))" << 1 / 28.0 << 0
                                       << 1e15 / 28 * std::exp(-28.0);
}

void TstEvaluator::expressions()
{
    QFETCH(QString, expression);
    QFETCH(double, x);
    QFETCH(int, sign);
    QFETCH(double, expected);
    const UvoExecArray code = compiled(expression, sign);
    QVERIFY(!code.isEmpty());
    const double value = UvoEvaluator::evaluate(&code, x, UvoNoValue, nullptr, 1.0);
    QVERIFY2(close(value, expected),
             qPrintable(QStringLiteral("%1 gives %2, expected %3")
                            .arg(expression)
                            .arg(value, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

void TstEvaluator::postfixSteps_data()
{
    QTest::addColumn<QString>("postfix");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("1/0") << "[1],[0],17" << UvoFailedStep;
    QTest::newRow("1/not available") << "[1],[1000000000001.1],17" << UvoFailedStep;
    QTest::newRow("1/failed step") << "[1],[1000000000001.2],17" << UvoFailedStep;
    QTest::newRow("1/no value") << "[1],[1000000000001.5],17" << UvoFailedStep;
    QTest::newRow("1/-0") << "[1],[-0],17" << UvoFailedStep;
    // Only the marks themselves are unusable divisors: a large ordinary
    // number divides, beside the marks, above them and negative.
    QTest::newRow("1/1000000000001") << "[1],[1000000000001],17" << 1 / 1000000000001.0;
    QTest::newRow("1/1000000000001.3") << "[1],[1000000000001.3],17" << 1 / 1000000000001.3;
    QTest::newRow("3/1e13") << "[3],[10000000000000],17" << 3e-13;
    QTest::newRow("1e300/1e300") << "[1e300],[1e300],17" << 1.0;
    QTest::newRow("1/-1e13") << "[1],[-10000000000000],17" << -1e-13;
    // A divisor past the largest double leaves a quotient that rounds to 0.
    QTest::newRow("1/e^1000") << "[1],[1000],31,17" << 0.0;
    QTest::newRow("ln 0") << "[0],32" << UvoFailedStep;
    QTest::newRow("sqrt -1") << "[-1],35" << UvoFailedStep;
    QTest::newRow("asin 1") << "[1],24" << Pi / 2;
    QTest::newRow("asin -1") << "[-1],24" << -Pi / 2;
    QTest::newRow("acos 1") << "[1],25" << 0.0;
    QTest::newRow("acos -1") << "[-1],25" << Pi;
    QTest::newRow("asin beyond 1") << "[1.0000001],24" << UvoFailedStep;
    QTest::newRow("tan at its asymptote") << QStringLiteral("[%1],23").arg(Pi / 2, 0, 'g', 17)
                                          << UvoFailedStep;
    QTest::newRow("cube root of -8") << "[-8],[1],[3],17,20" << -2.0;
    QTest::newRow("sqrt of -4 as a power") << "[-4],[0.5],20" << UvoNoValue;
    QTest::newRow("0^-1") << "[0],[-1],20" << UvoFailedStep;
    QTest::newRow("0^0") << "[0],[0],20" << 1.0;
    QTest::newRow("(-3)^2") << "[-3],[2],20" << 9.0;
    QTest::newRow("0!") << "[0],61" << 1.0;
    QTest::newRow("5!") << "[5],61" << 120.0;
    QTest::newRow("3.7!") << "[3.7],61" << 6.0;
    QTest::newRow("(-1)!") << "[-1],61" << UvoNoValue;
    QTest::newRow("100000!") << "[100000],61" << UvoNoValue;
    QTest::newRow("no value propagates through +") << "[-4],[0.5],20,[1],18" << UvoNoValue;
    QTest::newRow("no value propagates through *") << "[2],[-4],[0.5],20,16" << UvoNoValue;
    QTest::newRow("no value propagates through /") << "[-4],[0.5],20,[2],17" << UvoNoValue;
    QTest::newRow("no value propagates through exp") << "[-4],[0.5],20,31" << UvoNoValue;
    QTest::newRow("no value propagates through gint") << "[-4],[0.5],20,28" << UvoNoValue;
    QTest::newRow("sine of no value fails") << "[-4],[0.5],20,21" << UvoFailedStep;
    QTest::newRow("tanh of a large argument") << "[1000],38" << 1.0;
    QTest::newRow("tanh of a large negative argument") << "[-1000],38" << -1.0;
    QTest::newRow("sinh beyond its bound") << "[201],37" << UvoFailedStep;
    QTest::newRow("exp beyond doubles") << "[1000],31" << UvoNoValue;
    QTest::newRow("missing operand reads 0") << "7,[2],18" << 2.0;
    QTest::newRow("leftover values") << "[1],[2]" << 2.0;
    QTest::newRow("markers take no part") << "[1],43,3,4,29,30,46,59,[2],18" << 3.0;
    QTest::newRow("stops at opcode 0") << "[1],0,[2]" << 1.0;
    QTest::newRow("a failed step wins") << "[1],[0],17,[0],16" << UvoFailedStep;
    // A value and a step with nothing under it: the missing operand is 0.
    QTest::newRow("number then minus alone") << "[2],19" << -2.0;
    QTest::newRow("number then divide alone") << "[2],17" << 0.0;
    QTest::newRow("number then power alone") << "[2],20" << 0.0;
    QTest::newRow("x then plus alone") << "1,18" << 0.0;
    QTest::newRow("no value through a fused step") << "[-4],[0.5],20,[3],18" << UvoNoValue;
    QTest::newRow("failed divisor in a fused step") << "[5],[0],17,[1],18" << UvoFailedStep;
}

void TstEvaluator::postfixSteps()
{
    QFETCH(QString, postfix);
    QFETCH(double, expected);
    const UvoExecArray code = execFromNotation(postfix);
    const double value = UvoEvaluator::evaluate(&code, 0.0, UvoNoValue, nullptr, 1.0);
    QVERIFY2(close(value, expected, 1e-14),
             qPrintable(QStringLiteral("%1 gives %2").arg(postfix).arg(value, 0, 'g', 17)));
}

void TstEvaluator::powersBelowTheSmallestNormal_data()
{
    // A power with a negative exponent whose reciprocal passes the largest
    // number is still a number below the smallest normal one, not 0: a
    // quotient by sin(x) has a pole at -720 degrees, not a hole.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("e^x at -720") << "e^x" << -720.0 << std::exp(-720.0);
    QTest::newRow("e^x at -745") << "e^x" << -745.0 << std::exp(-745.0);
    QTest::newRow("e^-x at 730") << "e^-x" << 730.0 << std::exp(-730.0);
    QTest::newRow("2^x at -1070") << "2^x" << -1070.0 << std::ldexp(1.0, -1070);
    QTest::newRow("10^x at -320") << "10^x" << -320.0 << std::pow(10.0, -320.0);
    QTest::newRow("(-2)^x at -1071") << "(-2)^x" << -1071.0 << -std::ldexp(1.0, -1071);
    QTest::newRow("e^x at -800") << "e^x" << -800.0 << 0.0;
}

void TstEvaluator::powersBelowTheSmallestNormal()
{
    QFETCH(QString, expression);
    QFETCH(double, x);
    QFETCH(double, expected);
    const UvoExecArray code = compiled(expression);
    QVERIFY(!code.isEmpty());
    // Exactly: QCOMPARE takes any value near 0 for one below the smallest
    // normal number.
    const UvoEvaluator evaluator;
    for (const double value : {UvoEvaluator::evaluate(&code, x, UvoNoValue, nullptr, 1.0), evaluator.evaluate(&code, x)})
        QVERIFY2(value == expected, qPrintable(QStringLiteral("%1 gives %2, expected %3")
                                                   .arg(expression)
                                                   .arg(value, 0, 'g', 17)
                                                   .arg(expected, 0, 'g', 17)));
}

void TstEvaluator::lnTwoExactly()
{
    const UvoExecArray code = compiled(QStringLiteral("ln(2)"));
    QCOMPARE(execNotation(code), QStringLiteral("[2],32"));
    QCOMPARE(UvoEvaluator::evaluate(&code, 0.0, UvoNoValue, nullptr, 1.0), 0.6931471805599453);
    const UvoExecArray sum = compiled(QStringLiteral("2+3*4"));
    QCOMPARE(UvoEvaluator::evaluate(&sum, 0.0, UvoNoValue, nullptr, 1.0), 14.0);
}

void TstEvaluator::nullArray()
{
    QCOMPARE(UvoEvaluator::evaluate(nullptr, 1.0, 2.0, nullptr, 1.0), 0.0);
    const UvoEvaluator evaluator;
    QCOMPARE(evaluator.evaluate(nullptr, 1.0), 0.0);
}

void TstEvaluator::angleSystems()
{
    // The full factors 180/pi and 200/pi, through the plane's angle system.
    QCOMPARE(ViewPlane(UvoDegrees).angleUnitsPerRadian(), 180.0 / M_PI);
    QCOMPARE(ViewPlane(UvoRadians).angleUnitsPerRadian(), 1.0);
    QCOMPARE(ViewPlane(UvoGradians).angleUnitsPerRadian(), 200.0 / M_PI);

    const UvoEvaluator degrees(nullptr, angleUnitsPerRadian(UvoDegrees));
    const UvoExecArray sine = execFromNotation(QStringLiteral("[90],21"));
    QVERIFY(close(degrees.evaluate(&sine, 0.0), 1.0));
    // With the full factor atan(1) is 45 to within the rounding of a double.
    const UvoExecArray arctangent = execFromNotation(QStringLiteral("[1],26"));
    const double angle = degrees.evaluate(&arctangent, 0.0);
    QVERIFY2(std::fabs(angle - 45.0) < 1e-13, qPrintable(QString::number(angle, 'g', 17)));
    const UvoExecArray arcsine = execFromNotation(QStringLiteral("[1],24"));
    QVERIFY(close(degrees.evaluate(&arcsine, 0.0), 90.0));

    const UvoEvaluator gradians(nullptr, angleUnitsPerRadian(UvoGradians));
    const UvoExecArray cosine = compiled(QStringLiteral("cos(x)"));
    QVERIFY(close(gradians.evaluate(&cosine, 100.0), std::cos(100.0 / (200.0 / M_PI))));
    QVERIFY(std::fabs(gradians.evaluate(&cosine, 100.0)) < 1e-15);

    // Whole half and quarter turns are 0 to within the rounding of pi:
    // no sign change just inside 180 degrees or 200 gradians.
    const UvoExecArray sineOfX = compiled(QStringLiteral("sin(x)"));
    for (double x : {180.0, 360.0, -180.0, 540.0})
        QVERIFY2(std::fabs(degrees.evaluate(&sineOfX, x)) < 1e-15, qPrintable(QString::number(x)));
    for (double x : {90.0, 270.0, -90.0})
        QVERIFY2(std::fabs(degrees.evaluate(&cosine, x)) < 1e-15, qPrintable(QString::number(x)));
    for (double x : {200.0, 400.0, -200.0})
        QVERIFY2(std::fabs(gradians.evaluate(&sineOfX, x)) < 1e-15, qPrintable(QString::number(x)));
    QVERIFY(std::fabs(gradians.evaluate(&cosine, 300.0)) < 1e-15);
    QVERIFY(std::fabs(degrees.evaluate(&sineOfX, 30.0) - 0.5) < 1e-15);

    // The hyperbolic functions ignore the angle system.
    const UvoExecArray cosh = compiled(QStringLiteral("cosh(x)"));
    QVERIFY(close(degrees.evaluate(&cosh, 1.0), std::cosh(1.0)));
}

void TstEvaluator::reciprocalTrigPoles_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // In degrees: cos(90) and sin(180) are about 1e-16, not 0, and must
    // not give a value near 1e16 or -1.2e10.
    QTest::newRow("sec at 90") << "sec(x)" << 90.0 << UvoFailedStep;
    QTest::newRow("sec at 270") << "sec(x)" << 270.0 << UvoFailedStep;
    QTest::newRow("sec at -450") << "sec(x)" << -450.0 << UvoFailedStep;
    QTest::newRow("cosec at 180") << "cosec(x)" << 180.0 << UvoFailedStep;
    QTest::newRow("cosec at 0") << "cosec(x)" << 0.0 << UvoFailedStep;
    QTest::newRow("cosec at 720") << "cosec(x)" << 720.0 << UvoFailedStep;
    QTest::newRow("cot at 180") << "cot(x)" << 180.0 << UvoFailedStep;
    QTest::newRow("sec at 60") << "sec(x)" << 60.0 << 2.0;
    QTest::newRow("cosec at 30") << "cosec(x)" << 30.0 << 2.0;
    QTest::newRow("sec near its pole") << "sec(x)" << 89.9 << 1.0 / std::cos(89.9 / (180.0 / M_PI));
}

void TstEvaluator::reciprocalTrigPoles()
{
    QFETCH(QString, expression);
    QFETCH(double, x);
    QFETCH(double, expected);
    const UvoEvaluator degrees(nullptr, angleUnitsPerRadian(UvoDegrees));
    const UvoExecArray code = compiled(expression);
    const double value = degrees.evaluate(&code, x);
    QVERIFY2(close(value, expected, 1e-9), qPrintable(QString::number(value, 'g', 17)));
}

// Every trig function, reciprocal and quotient at every multiple of 15
// degrees, 50/3 gradians and pi/12 over two turns each way, against closed
// forms: exactly 0 and +-1 at quarter turns (so 1/cos(90) has no value
// and sqrt(sin(360)) is 0), and no value where a sine or cosine of +-1/2
// or a tangent of +-1 is taken away (1/(2sin(x)-1) at 30 degrees, 100/3
// gradians and pi/6), in the three shapes an array runs in.
void TstEvaluator::trigAtWholeAngles_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("function");
    const std::vector<TrigClosedForms::Function> &functions = TrigClosedForms::functions();
    for (const int system : {int(UvoDegrees), int(UvoGradians), int(UvoRadians)}) {
        const char *unit = system == UvoDegrees ? "degrees" : system == UvoGradians ? "gradians" : "radians";
        for (int i = 0; i < int(functions.size()); ++i)
            QTest::addRow("%s, %s", functions[size_t(i)].expression, unit) << system << i;
    }
}

void TstEvaluator::trigAtWholeAngles()
{
    QFETCH(int, system);
    QFETCH(int, function);
    const TrigClosedForms::Function &f = TrigClosedForms::functions()[size_t(function)];
    const double units = angleUnitsPerRadian(system);
    // The prepared step on x, the prepared step on the top of the stack,
    // and the array run step by step.
    const UvoExecArray onX = compiled(QString::fromLatin1(f.expression));
    const UvoExecArray onTop = compiled(QString::fromLatin1(f.expression).replace("x", "(x+0)"));
    const UvoExecArray raw = unprepared(onX);
    for (int j = -48; j <= 48; ++j) {
        const double x = system == UvoRadians ? Pi * j / 12 : system == UvoDegrees ? 15.0 * j : 50.0 * j / 3;
        const double expected = f.value(TrigClosedForms::sine(j), TrigClosedForms::cosine(j));
        for (const UvoExecArray *code : {&onX, &onTop, &raw}) {
            const double v = UvoEvaluator::evaluate(code, x, UvoNoValue, nullptr, units);
            const QString at = QStringLiteral("%1 at %2: %3, not %4")
                                   .arg(QLatin1String(f.expression))
                                   .arg(x, 0, 'g', 17)
                                   .arg(v, 0, 'g', 17)
                                   .arg(expected, 0, 'g', 17);
            if (std::isnan(expected))
                QVERIFY2(isUndefinedValue(v), qPrintable(at));
            else if (j % 6 == 0)
                QVERIFY2(v == expected, qPrintable(at)); // a quarter turn: exact
            else
                QVERIFY2(close(v, expected, 1e-13), qPrintable(at));
        }
    }
}

// Where sine and cosine are 0, +-1/2 or +-1 and tangent and cotangent +-1,
// at any whole twenty-fourth of a turn of any size, the values are exact,
// and in degrees and gradians so are those of the angles a last digit
// beside them. Everywhere else sine, cosine, tangent and cotangent are
// those of the rounded argument to the last bit: at random angles, at
// angles more than a few last digits beside those places (sqrt(3)/2 and
// sqrt(2)/2 at them), and in radians at whole numbers, however near a
// multiple of pi/2, pi/4 or pi/6 they come, as a whole number has no
// rounding (sin(165707065) is -8.65e-9, not 0). Secant and cosecant are
// the reciprocals, without value only where their divisor is 0
// (cosec(165707065) is -1.16e8), and so are tangent and cotangent at a
// whole number of radians (cot(165707065) is 1.16e8).
void TstEvaluator::trigElsewhereAsBefore()
{
    const UvoExecArray sine = compiled(QStringLiteral("sin(x)"));
    const UvoExecArray cosine = compiled(QStringLiteral("cos(x)"));
    const UvoExecArray tangent = compiled(QStringLiteral("tan(x)"));
    const UvoExecArray cotangent = compiled(QStringLiteral("cot(x)"));
    const UvoExecArray secant = compiled(QStringLiteral("sec(x)"));
    const UvoExecArray cosecant = compiled(QStringLiteral("cosec(x)"));
    std::mt19937 random(54321);
    std::uniform_real_distribution<double> wide(-1e4, 1e4);
    std::uniform_int_distribution<int> places(-24000, 24000);
    std::uniform_int_distribution<int> past(1, 64);
    std::uniform_int_distribution<long long> wholeNumbers(-(1LL << 40), 1LL << 40);
    std::uniform_int_distribution<int> smallWholeNumbers(-1000, 1000);
    // Sine of n twelfths of a turn where it is 0, +-1/2 or +-1; 2 where it
    // is +-sqrt(3)/2, which is not made exact.
    static constexpr double keep = 2.0;
    static constexpr double twelfths[] = {0.0, 0.5, keep, 1.0, keep, 0.5, 0.0, -0.5, keep, -1.0, keep, -0.5};
    // Integers within 1e-8 of a multiple of pi/2 (the first six), pi/6 (the
    // next five) or pi/4, or far out within 1e-8 of pi/2 or pi/6.
    static constexpr double nearMultiples[] = {
        165707065,  411557987,  122925461,  288632526,  534483448,  946041435,  69496223,
        96210842,   315347145,  26714619,   219136303,  21390802,   101534659,  144316263,
        267241724,  678799711,  1480524883, 2015008331, 1384314041, 1213283159, 21053343141};
    for (const int system : {int(UvoDegrees), int(UvoGradians), int(UvoRadians)}) {
        const double units = angleUnitsPerRadian(system);
        const double k = 1.0 / units;
        auto differs = [&](double x, const double (&want)[6]) {
            const double got[] = {UvoEvaluator::evaluate(&sine, x, UvoNoValue, nullptr, units),
                                  UvoEvaluator::evaluate(&cosine, x, UvoNoValue, nullptr, units),
                                  UvoEvaluator::evaluate(&tangent, x, UvoNoValue, nullptr, units),
                                  UvoEvaluator::evaluate(&cotangent, x, UvoNoValue, nullptr, units),
                                  UvoEvaluator::evaluate(&secant, x, UvoNoValue, nullptr, units),
                                  UvoEvaluator::evaluate(&cosecant, x, UvoNoValue, nullptr, units)};
            for (int i = 0; i < 6; ++i)
                if (std::bit_cast<std::uint64_t>(got[i]) != std::bit_cast<std::uint64_t>(want[i]))
                    return QStringLiteral("function %1 at %2 in system %3: %4, not %5")
                        .arg(i)
                        .arg(x, 0, 'g', 17)
                        .arg(system)
                        .arg(got[i], 0, 'g', 17)
                        .arg(want[i], 0, 'g', 17);
            return QString();
        };
        auto secants = [](double s, double c) {
            return std::pair(c == 0.0 ? UvoFailedStep : 1.0 / c, s == 0.0 ? UvoFailedStep : 1.0 / s);
        };
        // The six values from sine s and cosine c. Tangent and cotangent
        // have none within 1e-8 of a pole, but a whole number of radians
        // is never on one (cot(411557987) is 3.9e8).
        auto from = [&](double x, double s, double c) {
            const double nearPole = system == UvoRadians && x == std::trunc(x) ? 0.0 : 1e-8;
            const double t = std::fabs(c) <= nearPole ? UvoFailedStep : s / c;
            const double ct = std::fabs(s) <= nearPole ? UvoFailedStep : c / s;
            const auto [sc, csc] = secants(s, c);
            return differs(x, {s, c, t, ct, sc, csc});
        };
        auto same = [&](double x) { return from(x, std::sin(x * k), std::cos(x * k)); };
        // At x, taken for j twenty-fourths of a turn.
        auto exact = [&](double x, int j) {
            const int m = ((j % 24) + 24) % 24;
            double s = std::sin(x * k), c = std::cos(x * k);
            if (m % 2 == 0) {
                if (twelfths[m / 2] != keep)
                    s = twelfths[m / 2];
                if (twelfths[(m / 2 + 3) % 12] != keep)
                    c = twelfths[(m / 2 + 3) % 12];
            }
            if (m % 6 != 3)
                return from(x, s, c);
            const double one = m % 12 == 3 ? 1.0 : -1.0; // 45 and 225 degrees, or 135 and 315
            const auto [sc, csc] = secants(s, c);
            return differs(x, {s, c, one, one, sc, csc});
        };
        for (int i = 0; i < 3000; ++i) {
            const QString d = same(wide(random));
            QVERIFY2(d.isEmpty(), qPrintable(d));
            // A whole twenty-fourth of a turn, the angle a last digit beside
            // it, and those eight or more last digits beside it.
            const int j = places(random);
            const double at = system == UvoRadians ? Pi * j / 12 : system == UvoDegrees ? 15.0 * j : 50.0 * j / 3;
            const double direction = (i % 2) ? HUGE_VAL : -HUGE_VAL;
            const double next = std::nextafter(at, direction);
            double beside = next;
            for (int step = 0, digits = 7 + past(random); step < digits; ++step)
                beside = std::nextafter(beside, direction);
            const QString b = same(beside);
            QVERIFY2(b.isEmpty() || j == 0, qPrintable(b));
            for (const double a : system == UvoRadians ? QList<double>{at} : QList<double>{at, next}) {
                const QString e = exact(a, j);
                QVERIFY2(e.isEmpty(), qPrintable(e));
            }
        }
        if (system == UvoRadians) {
            for (const double n : nearMultiples) {
                const double s = std::sin(n), c = std::cos(n);
                QVERIFY(std::min({std::fabs(s), std::fabs(c), std::fabs(std::fabs(s) - 0.5),
                                  std::fabs(std::fabs(c) - 0.5), std::fabs(std::fabs(s / c) - 1) / 2})
                        <= 1e-8);
                for (const double x : {n, -n}) {
                    const QString d = same(x);
                    QVERIFY2(d.isEmpty(), qPrintable(d));
                }
            }
            for (int i = 0; i < 1000; ++i) {
                for (const double x : {double(wholeNumbers(random)), double(smallWholeNumbers(random))}) {
                    const QString d = same(x);
                    QVERIFY2(d.isEmpty() || x == 0.0, qPrintable(d));
                }
            }
        } else {
            // Quarter turns far out: 90 or 100 times a large whole number,
            // and in degrees 30 and 150 past a far whole turn; 2^60 is none
            // (its last digit is 2^8).
            QVERIFY2(same(std::ldexp(1.0, 60)).isEmpty(), qPrintable(same(std::ldexp(1.0, 60))));
            const double quarter = system == UvoDegrees ? 90.0 : 100.0;
            std::uniform_int_distribution<long long> far(1LL << 24, 1LL << 43); // 400n exact
            for (int i = 0; i < 200; ++i) {
                const long long n = far(random);
                const QString q = exact(quarter * double(n), int(n % 4) * 6);
                QVERIFY2(q.isEmpty(), qPrintable(q));
                if (system == UvoDegrees) {
                    for (const int j : {2, 10}) {
                        const QString t = exact(360.0 * double(n) + 15 * j, j);
                        QVERIFY2(t.isEmpty(), qPrintable(t));
                    }
                }
            }
        }
    }
}

void TstEvaluator::constantsReadLive()
{
    UvoConstantSet constants;
    constants.constant(0)->value = 2.0;
    constants.constant(4)->value = -3.0;
    const UvoExecArray code = compiled(QStringLiteral("a*x+m"));
    const UvoEvaluator evaluator(&constants);
    QCOMPARE(evaluator.evaluate(&code, 5.0), 7.0);
    constants.constant(0)->value = 10.0; // a slider moves: no recompile needed
    QCOMPARE(evaluator.evaluate(&code, 5.0), 47.0);
    const UvoExecArray bcd = compiled(QStringLiteral("b+c+d"));
    QCOMPARE(evaluator.evaluate(&bcd, 0.0), 3.0);
}

void TstEvaluator::valueStackIsBounded()
{
    // 199 values fit: the top one is the result.
    UvoExecArray fits;
    for (int i = 1; i <= UvoEvaluator::stackSize; ++i)
        fits.append(UvoOp::Number, i);
    QCOMPARE(UvoEvaluator::evaluate(&fits, 0.0, 0.0, nullptr, 1.0), 199.0);

    // One more fails instead of writing past the stack.
    UvoExecArray tooMany = fits;
    tooMany.append(UvoOp::X);
    QCOMPARE(UvoEvaluator::evaluate(&tooMany, 0.0, 0.0, nullptr, 1.0), UvoFailedStep);

    // Many more, followed by operators that pop them all.
    UvoExecArray deep;
    for (int i = 0; i < 1000; ++i)
        deep.append(UvoOp::Number, 1.0);
    for (int i = 0; i < 999; ++i)
        deep.append(UvoOp::Add);
    QCOMPARE(UvoEvaluator::evaluate(&deep, 0.0, 0.0, nullptr, 1.0), UvoFailedStep);

    // A full stack: a value followed by a step still fails on its push;
    // with room for one more value the step runs.
    for (int op : {int(UvoOp::Add), int(UvoOp::Multiply), int(UvoOp::Power)}) {
        UvoExecArray full = fits;
        full.append(UvoOp::Number, 2.0);
        full.append(op);
        QCOMPARE(UvoEvaluator::evaluate(&full, 0.0, 0.0, nullptr, 1.0), UvoFailedStep);
        UvoExecArray almost;
        for (int i = 2; i < UvoEvaluator::stackSize; ++i)
            almost.append(UvoOp::Number, 1.0);
        almost.append(UvoOp::X);
        almost.append(UvoOp::Number, 2.0);
        almost.append(op);
        almost.append(UvoOp::Add);
        const double expected = op == UvoOp::Add ? 6.0 : (op == UvoOp::Multiply ? 7.0 : 10.0);
        QCOMPARE(UvoEvaluator::evaluate(&almost, 3.0, 0.0, nullptr, 1.0), expected);
    }
}

void TstEvaluator::factorialFunction()
{
    QCOMPARE(factorial(0), 1.0);
    QCOMPARE(factorial(1), 1.0);
    QCOMPARE(factorial(12), 479001600.0);
    QCOMPARE(factorial(20), 2432902008176640000.0); // beyond 32 bits, still exact
    QVERIFY(std::isfinite(factorial(170)));
    QCOMPARE(factorial(171), UvoNoValue);
    QCOMPARE(factorial(100000), UvoNoValue); // no recursion, no overflow
    QCOMPARE(factorial(-1), UvoNoValue);
}

void TstEvaluator::derivatives()
{
    const UvoEvaluator evaluator;
    const UvoExecArray square = compiled(QStringLiteral("x^2"));
    QVERIFY(std::fabs(evaluator.derivativeAt(&square, 3.0) - 6.0) < 1e-3);
    const UvoExecArray cube = compiled(QStringLiteral("x^3"));
    const double h = 1e-3;
    QVERIFY(std::fabs(evaluator.secondDerivativeAt(&cube, 2.0, h, 2 * h, h * h) - 12.0) < 0.01);
    QCOMPARE(evaluator.secondDerivativeAt(&cube, 2.0, h, 2 * h, 0.0), UvoFailedStep);

    // Where the function has no value the derivative has none either,
    // instead of a difference of marks.
    const UvoExecArray root = compiled(QStringLiteral("sqrt(x)"));
    QCOMPARE(evaluator.derivativeAt(&root, -1.0), UvoFailedStep);
    QCOMPARE(evaluator.derivativeAt(&root, 0.0), UvoFailedStep); // x - step is negative
    QCOMPARE(evaluator.secondDerivativeAt(&root, -1.0, h, 2 * h, h * h), UvoFailedStep);
}

void TstEvaluator::quadratic()
{
    UvoQuadratic q;
    q.fitThroughPoints(0, 1, 1, 3, 2, 7);
    QVERIFY(close(q.a, 1.0) && close(q.b, 1.0) && close(q.c, 1.0));
    QVERIFY(close(q.valueAt(3.0), 13.0));

    q.fitThroughPoints(1, 1, 1, 2, 3, 4); // two equal abscissas
    QCOMPARE(q.a, 0.0);
    QCOMPARE(q.b, 0.0);
    QCOMPARE(q.c, 0.0);
}

void TstEvaluator::preparedMatchesStepByStep_data()
{
    QTest::addColumn<QString>("expression"); // typed, or postfix notation after "postfix:"

    const char *typed[] = {
        "x^2+3*x-1", "2*x^3-3*x^2+x-7", "sin(x)*cos(x)", "sin(2*x)+cos(3*x)/2", "sqrt(x^2+1)",
        "exp(-x^2/2)", "ln(abs(x)+1)", "(x+1)/(x-1)", "atan(x)/(1+x^2)", "a*tanh(x)+b",
        "abs(x-2)+abs(x+2)", "x^1.5+x^0.5", "2^x", "x^x", "x^-2", "(-8)^(1/3)", "x^(1/3)",
        "1/x", "x/0", "x/(1-1)", "0^0", "0^-1", "x^0", "2+3*4", "2^3^2", "10/4/5", "-x^2",
        "2--3", "x--x", "x!+1", "3!", "(-1)!", "x!", "e^-x", "2^-x^2", "2^-1*x", "(1+2)(3+4)",
        "sin(cos(x))", "ln(abs(sin(x))+1)", "sqrt(1+tan(x)^2)", "sin(x)/x", "tan(x)", "sec(x)",
        "cosec(x)", "cot(x)", "asin(x)", "acos(x)", "atan(x)", "asin(2)", "sinh(x)", "cosh(x)",
        "sinh(300)", "tanh(x)", "normal(x)", "sgn(x)", "gint(x)", "log(x)", "log(0)", "ln(-1)",
        "sqrt(-1)", "sqrt(x)", "log\\(2,x)", "log\\(x,8)", "log\\(2,-1)", "y*x+y", "x-y",
        "y/x", "y^2", "2-y", "a-x", "b/x", "x/b", "c^x", "x^c", "d*x", "m-b", "a+b+c+d+m",
        "a*x^2+b*x+c", "x*a", "1000000000001.5+x", "1000000000001.5", "x*1000000000001.1",
        "x/1000000000001.1", "1e308*10*x", "x^2^2", "(x^2)^0.5", "x^3", "x^0.5", "x^2.5",
        "1-x", "2/x", "3^x", "x*x*x", "(x+1)^2", "(x+1)^(x-1)", "x^(x+1)", "1/(x^2)",
        "x/10000000000000", "x/(x^2+1000000000000)", "(e^x)/(e^(x-1))", "1-cos(x)", "cos(x)-1",
        "x^2/(1-cos(x))", "(1-cos(2*x))/(x^2)", "1-cos(x+0)", "1-cos(y)", "1-cos(a)", "cos(b)-1", "1-cos(1)",
        "1-cos(x)^2", "2-cos(x)", "1-(cos(x))", "(1-1)-cos(x)", "e^(1/x)/(1-cos(x))", "cos(1-cos(x))-1"};
    for (const char *t : typed)
        QTest::newRow(t) << QString::fromLatin1(t);

    // Arrays the compiler never writes: missing operands, leftovers,
    // markers, ignored opcodes and the end mark.
    const char *postfix[] = {
        "", "18", "1,18", "1,19", "1,17", "1,20", "[2],19", "[2],17", "[0],17", "[2],20",
        "21", "32", "34", "1,34", "[3],34", "[-3],34", "1,[2],34", "1,21,1,34", "[0],17,1,34",
        "1,[2],[3]", "[1],[0],17,[2]", "1,43,3,4,29,30,46,59,[2],18", "[1],0,[2]", "1,99,[2],-5,16",
        "[1],[0],17,[0],16", "1,1,1,18,18,18", "2,7,16,8,17", "[-4],[0.5],20,[3],18", "[5],[0],17,[1],18",
        "44,45,16,1,20", "1,44,17,21", "1,[1000000000001.5],17", "[1000000000001.5],1,17", "1,[1000000000001.5],20",
        "1,[1000000000001.2],17", "1,[1000000000001.1],17", "1,[1000000000001.3],17", "1,[10000000000000],17",
        "[1000000000001.3],1,17", "[1],[10000000000000],17,1,17",
        // 1 - cos and cos - 1 beside markers, with missing operands and
        // with the 1 worked out rather than written.
        "1,1,22,19", "1,1,29,22,19", "1,29,1,22,19", "1,22,29,1,19", "1,22,1,19", "1,22,[1],19",
        "[1],22,19", "22,19", "1,22,1,29,19", "[2],[1],19,1,22,19", "[1],7,22,19", "[1],1,[2],16,22,19"};
    for (const char *t : postfix)
        QTest::newRow(t) << QStringLiteral("postfix:") + QString::fromLatin1(t);
}

void TstEvaluator::preparedMatchesStepByStep()
{
    QFETCH(QString, expression);
    UvoExecArray code;
    if (expression.startsWith(QLatin1String("postfix:"))) {
        code = execFromNotation(expression.mid(8));
        UvoEvaluator::prepare(code);
    } else {
        code = compiled(expression);
    }
    QVERIFY(code.isPrepared());
    UvoConstantSet constants;
    setAwkwardConstants(constants);
    const QString difference = preparedDifference(code, constants);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TstEvaluator::preparedMatchesStepByStepOnRandomArrays()
{
    // Arrays of random instructions, most of them values and steps.
    std::mt19937 random(20261212);
    const int opcodes[] = {1, 1, 1, 2, 7, 8, 11, 15, 15, 15, 15, 15, 44, 45, 16, 16, 17, 17, 18, 18, 19, 19,
                           20, 20, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                           41, 48, 60, 61, 3, 29, 43, 0, 70};
    const double numbers[] = {0.0, 1.0, 2.0, 3.0, 0.5, -1.0, -8.0, 1.0 / 3.0, 1.5, 1e-9, 200.0, 1000.0,
                              -2.0, 171.0, UvoNoValue, UvoFailedStep, UvoNotAvailable};
    UvoConstantSet constants;
    setAwkwardConstants(constants);
    std::uniform_int_distribution<int> length(1, 24);
    std::uniform_int_distribution<size_t> opcode(0, std::size(opcodes) - 1);
    std::uniform_int_distribution<size_t> number(0, std::size(numbers) - 1);
    for (int round = 0; round < 1500; ++round) {
        UvoExecArray code;
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            const int op = opcodes[opcode(random)];
            code.append(op, op == UvoOp::Number ? numbers[number(random)] : 0.0);
        }
        UvoEvaluator::prepare(code);
        QVERIFY(code.isPrepared());
        const QString difference = preparedDifference(code, constants);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// 1-cos(x) and cos(x)-1 keep their digits where the cosine is near 1:
// the plain difference is 0 within 1.05e-8 radians of a whole turn and
// moves in steps of 1.1e-16 beyond. On a whole turn (to the angle's own
// rounding) they are exactly 0; elsewhere they are the plain difference.
void TstEvaluator::oneMinusCosineKeepsItsDigits_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("turn"); // a whole turn in the unit
    const double twoPi = 2 * Pi;
    struct Row
    {
        const char *name;
        int system;
        double x;
    };
    const Row rows[] = {
        {"radians, 1e-5", UvoRadians, 1e-5},
        {"radians, -3e-9 (plain: 0)", UvoRadians, -3e-9},
        {"radians, 1e-150", UvoRadians, 1e-150},
        {"radians, 2 pi + 1e-7", UvoRadians, twoPi + 1e-7},
        {"radians, -40 pi - 2e-6", UvoRadians, -20 * twoPi - 2e-6},
        {"radians, 0.3", UvoRadians, 0.3},
        {"radians, 1 (plain)", UvoRadians, 1.0},
        {"radians, 2 pi", UvoRadians, twoPi},
        {"radians, 6 pi", UvoRadians, 3 * twoPi},
        {"radians, 0", UvoRadians, 0.0},
        {"degrees, 1e-4", UvoDegrees, 1e-4},
        {"degrees, -6e-7 (plain: 0)", UvoDegrees, -6e-7},
        {"degrees, -1440 + 1e-5", UvoDegrees, -1440.0 + 1e-5},
        {"degrees, 3600000.000001", UvoDegrees, 3600000.000001},
        {"degrees, 20", UvoDegrees, 20.0},
        {"degrees, 360", UvoDegrees, 360.0},
        {"degrees, 360 and a last digit", UvoDegrees, std::nextafter(360.0, 400.0)},
        {"degrees, -720", UvoDegrees, -720.0},
        {"gradians, 1e-4", UvoGradians, 1e-4},
        {"gradians, 400 - 3e-6", UvoGradians, 400.0 - 3e-6},
        {"gradians, 400", UvoGradians, 400.0},
        {"gradians, 50 (plain)", UvoGradians, 50.0},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.system << r.x
                              << (r.system == UvoRadians ? twoPi : r.system == UvoDegrees ? 360.0 : 400.0);
}

void TstEvaluator::oneMinusCosineKeepsItsDigits()
{
    QFETCH(int, system);
    QFETCH(double, x);
    QFETCH(double, turn);
    const double units = angleUnitsPerRadian(system);
    // The true 1 - cos of the double x, in long double: 2 sin^2(r/2) with r
    // the distance to the nearest whole turn (in radians, 2 pi in two parts).
    long double r;
    if (system == UvoRadians) {
        const long double high = 2 * Pi, low = 2.4492935982947064e-16L; // 2 pi to the double, and the rest
        const long double turns = std::nearbyint(static_cast<long double>(x) / high);
        r = (static_cast<long double>(x) - turns * high) - turns * low;
    } else {
        r = std::remainder(static_cast<long double>(x), static_cast<long double>(turn))
            * (3.14159265358979323846264338327950288L / (turn / 2));
    }
    const long double s = std::sin(r / 2);
    const double truth = double(2 * s * s);
    const bool onTurn = std::fabs(std::remainder(x, turn)) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(x)
                        && (system != UvoRadians || x != std::trunc(x) || x == 0.0);
    const double plain = 1.0 - std::cos(x * (1.0 / units));
    const bool plainHolds = plain >= 1.0 / 16;
    for (const QString &text : {QStringLiteral("1-cos(x)"), QStringLiteral("cos(x)-1"), QStringLiteral("(1-cos(x))/x")}) {
        const UvoExecArray onX = compiled(text);
        const UvoExecArray onTop = compiled(QString(text).replace("x", "(x+0)"));
        const UvoExecArray raw = unprepared(onX);
        const double sign = text.startsWith(QLatin1String("cos")) ? -1.0 : 1.0;
        const double divisor = text.endsWith(QLatin1String("/x")) ? x : 1.0;
        for (const UvoExecArray *code : {&onX, &onTop, &raw}) {
            const double v = UvoEvaluator::evaluate(code, x, UvoNoValue, nullptr, units);
            const QString at = QStringLiteral("%1 at %2: %3, true %4")
                                   .arg(text)
                                   .arg(x, 0, 'g', 17)
                                   .arg(v, 0, 'g', 17)
                                   .arg(sign * truth / divisor, 0, 'g', 17);
            if (divisor == 0.0)
                QVERIFY2(isUndefinedValue(v), qPrintable(at));
            else if (onTurn)
                QVERIFY2(v == 0.0, qPrintable(at));
            else if (plainHolds)
                QVERIFY2(v == sign * plain / divisor, qPrintable(at));
            else
                QVERIFY2(std::fabs(v - sign * truth / divisor) <= 1.5e-15 * std::fabs(truth / divisor), qPrintable(at));
        }
    }
}

void TstEvaluator::preparedFormFollowsTheInstructions()
{
    // The compiler prepares; any change to the instructions drops the
    // prepared form, so a changed array never runs an old program.
    UvoExecArray code = compiled(QStringLiteral("x^2+1"));
    QVERIFY(code.isPrepared());
    const UvoExecArray copy = code;
    QVERIFY(copy.isPrepared());
    QCOMPARE(UvoEvaluator::evaluate(&copy, 3.0, UvoNoValue, nullptr, 1.0), 10.0);
    code.append(UvoOp::Number, 5.0);
    QVERIFY(!code.isPrepared());
    QCOMPARE(UvoEvaluator::evaluate(&code, 3.0, UvoNoValue, nullptr, 1.0), 5.0);
    code = compiled(QStringLiteral("x^2+1"));
    code[0] = UvoExec(UvoOp::Number, 2.0);
    QVERIFY(!code.isPrepared());
    QCOMPARE(UvoEvaluator::evaluate(&code, 3.0, UvoNoValue, nullptr, 1.0), 5.0);
    code = compiled(QStringLiteral("x^2+1"));
    code.replaceOpcode(UvoOp::X, UvoOp::Y);
    QVERIFY(!code.isPrepared());
    QCOMPARE(UvoEvaluator::evaluate(&code, 3.0, 4.0, nullptr, 1.0), 17.0);

    // An array that could fill the value stack stays as it is and still
    // fails on the full stack.
    UvoExecArray deep;
    for (int i = 0; i <= UvoEvaluator::stackSize; ++i)
        deep.append(UvoOp::Number, 1.0);
    UvoEvaluator::prepare(deep);
    QVERIFY(!deep.isPrepared());
    QCOMPARE(UvoEvaluator::evaluate(&deep, 0.0, 0.0, nullptr, 1.0), UvoFailedStep);
}

// The value with its rounding: the value is the evaluator's own, bit for
// bit, and the bound holds the double value's distance from the exact one
// (worked out in long double) wherever the values are looked at, without
// standing far above it: at most `above` times it, or a few last digits
// of the value where the distance is nothing. Where the terms of a
// polynomial written out cancel about a multiple root the bound is their
// rounding, far above the value; where acos meets 1 it is the acos of the
// last digits of 1.
void TstEvaluator::roundingBoundsTheValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("above"); // the bound at most this many times the widest distance seen
    using Exact = long double (*)(long double);
    QTest::addColumn<quintptr>("exact");
    const auto row = [](const char *name, const char *text, int system, double from, double to, double above, Exact exact) {
        QTest::newRow(name) << QString::fromLatin1(text) << system << from << to << above << quintptr(exact);
    };
    row("triple root written out", "x^3-6x^2+12x-8", UvoRadians, 2 - 4e-5, 2 + 4e-5, 16,
        [](long double x) { return (x - 2) * (x - 2) * (x - 2); });
    row("fourfold root written out, larger terms", "x^4+20x^3+150x^2+500x+625", UvoDegrees, -5 - 2e-3, -5 + 2e-3, 16,
        [](long double x) { return (x + 5) * (x + 5) * (x + 5) * (x + 5); });
    row("a line", "2x+1", UvoRadians, 0.1, 0.9, 0, [](long double x) { return 2 * x + 1; });
    row("a sine", "sin(3x)+0.5", UvoRadians, 0.1, 2.9, 0, [](long double x) { return std::sin(3 * x) + 0.5L; });
    row("a cosine at a whole turn, degrees", "arccos(cos(x))", UvoDegrees, 360 - 2e-6, 360 + 2e-6, 16,
        [](long double x) { return std::fabs(x - 360); });
    row("a value over its size", "abs(x-0.3)/(x-0.3)+x", UvoRadians, 0.3 + 1e-9, 0.3 + 1e-3, 0,
        [](long double x) { return 1 + x; });
    // Operands whose squares leave the doubles.
    row("a quotient of tiny values", "e^(x+1)/e^(x+2)", UvoRadians, -690, -670, 0,
        [](long double) { return std::exp(-1.0L); });
    row("a quotient of huge values", "e^(x+1)/e^(x+2)", UvoRadians, 670, 690, 0,
        [](long double) { return std::exp(-1.0L); });
}

void TstEvaluator::roundingBoundsTheValue()
{
    QFETCH(QString, text);
    QFETCH(int, system);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, above);
    QFETCH(quintptr, exact);
    const auto truth = reinterpret_cast<long double (*)(long double)>(exact);
    const double units = angleUnitsPerRadian(system);
    const UvoExecArray code = compiled(text);
    long double widest = 0;
    double largestBound = 0;
    for (int i = 0; i <= 400; ++i) {
        const double x = from + (to - from) * i / 400;
        const UvoEvaluator::Rounded r = UvoEvaluator::evaluateRounded(&code, x, UvoNoValue, nullptr, units);
        const double v = UvoEvaluator::evaluate(&code, x, UvoNoValue, nullptr, units);
        QCOMPARE(std::bit_cast<std::uint64_t>(r.value), std::bit_cast<std::uint64_t>(v));
        const long double off = std::fabs(v - truth(x));
        QVERIFY2(off <= r.rounding, qPrintable(QString("%1 at %2: %3 off, bound %4").arg(text).arg(x, 0, 'g', 17)
                                                   .arg(double(off)).arg(r.rounding)));
        widest = std::max(widest, off);
        largestBound = std::max(largestBound, r.rounding);
    }
    const double lastDigits = 8 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(from), std::fabs(to) + 1) * 4;
    QVERIFY2(largestBound <= std::max(double(above * widest), lastDigits),
             qPrintable(QString("bound %1, values at most %2 off").arg(largestBound).arg(double(widest))));
    // No value, no rounding.
    const UvoExecArray none = compiled(QStringLiteral("ln(x-1000)"));
    QVERIFY(std::isnan(UvoEvaluator::evaluateRounded(&none, 0.5, UvoNoValue, nullptr, units).rounding));
}

UVO_TEST_MAIN(TstEvaluator)
#include "tst_evaluator.moc"
