#include "function/evaluator.h"

#include "foundation/constantvalues.h"
#include "function/uvoexec.h"

#include <array>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double E = 2.718281828459045;
constexpr double InvSqrtTwoPi = 0.3989422804014327; // 1 / sqrt(6.283185307179586)
constexpr int MaxFactorial = 170;

// n! for n = 0..170, filled once by iterated products.
const std::array<double, MaxFactorial + 1> &factorialTable()
{
    static const std::array<double, MaxFactorial + 1> table = [] {
        std::array<double, MaxFactorial + 1> t{};
        t[0] = 1.0;
        for (int i = 1; i <= MaxFactorial; ++i)
            t[size_t(i)] = t[size_t(i - 1)] * i;
        return t;
    }();
    return table;
}

// Odd when the (integral) value is an odd number.
inline bool isOddIntegral(double v)
{
    return std::fabs(std::fmod(v, 2.0)) == 1.0;
}

} // namespace

double factorial(int n)
{
    if (n < 0 || n > MaxFactorial)
        return UvoNoValue;
    return factorialTable()[size_t(n)];
}

double evaluatorPower(double b, double e, bool &failed)
{
    if (b == UvoNoValue || e == UvoNoValue)
        return UvoNoValue;
    if (e == 0.0)
        return 1.0; // including 0^0
    const bool negative = e < 0.0;
    const double E = std::fabs(e);
    const double B = std::fabs(b);
    double r;
    if (E == 2.0)
        r = B * B;
    else if (B == 0.0)
        r = 0.0;
    else
        r = std::pow(B, E);
    if (negative) {
        if (std::fabs(r) > 1e-9) {
            r = 1.0 / r;
        } else {
            failed = true;
            return UvoNoValue;
        }
    }
    if (b < 0.0) {
        if (std::fmod(E, 1.0) == 0.0) {
            if (isOddIntegral(E))
                r = -r;
        } else {
            // A real power of a negative base exists when the exponent is a
            // fraction with an odd denominator: look for one up to 31.
            r = UvoNoValue;
            for (int k = 3; k <= 31; k += 2) {
                const double p = k * E;
                const double m = std::nearbyint(p);
                if (std::fabs(p - m) <= 1e-8) {
                    const double logMagnitude = E * std::log(B);
                    if (logMagnitude > 20.0)
                        break;
                    r = std::exp(logMagnitude);
                    if (isOddIntegral(m))
                        r = -r;
                    if (negative) {
                        if (std::fabs(r) > 1e-9) {
                            r = 1.0 / r;
                        } else {
                            r = UvoNoValue;
                            failed = true;
                        }
                    }
                    break;
                }
            }
        }
    }
    return r;
}

namespace {

// The full power rule, out of line, without taking the address of the
// caller's flag (which would keep it out of a register).
struct PowerResult
{
    double value;
    bool failed;
};

[[gnu::noinline]] PowerResult fullPowerStep(double b, double e)
{
    bool failed = false;
    const double r = evaluatorPower(b, e, failed);
    return {r, failed};
}

inline double fullPower(double b, double e, bool &failed)
{
    const PowerResult r = fullPowerStep(b, e);
    failed |= r.failed;
    return r.value;
}

} // namespace

double UvoEvaluator::evaluate(const UvoExecArray *code, double x, double y,
                              const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    if (!code)
        return 0.0;
    const double k = 1.0 / angleUnitsPerRadian; // angle units to radians
    const double inverseK = angleUnitsPerRadian;
    double stack[stackSize + 1]; // entry 0 unused
    int n = 0;
    bool failed = false;

// Bounded push: past the stack's size the evaluation fails.
#define UVO_PUSH(v)                        \
    do {                                   \
        if (n < stackSize)                 \
            stack[++n] = (v);              \
        else                               \
            failed = true;                 \
    } while (false)
// The top value, to be replaced by the result of a one-operand step: an
// empty stack reads as one 0.
#define UVO_TOP() (n > 0 ? stack[n] : (stack[n = 1] = 0.0))
#define UVO_POP() (n > 0 ? stack[n--] : 0.0)
// A step that fails pushes the mark and sets the failed flag.
#define UVO_FAIL(top, mark) \
    do {                    \
        (top) = (mark);     \
        failed = true;      \
    } while (false)

    const UvoExec *p = code->data();
    const UvoExec *const end = p + code->size();
    for (; p != end; ++p) {
        switch (p->opcode) {
        case UvoOp::End:
            goto done;
        case UvoOp::X:
        case UvoOp::T:
        case UvoOp::Angle:
            UVO_PUSH(x);
            break;
        case UvoOp::Y:
            UVO_PUSH(y);
            break;
        case UvoOp::Number:
            UVO_PUSH(p->value);
            break;
        case UvoOp::Pi:
            UVO_PUSH(Pi);
            break;
        case UvoOp::E:
            UVO_PUSH(E);
            break;
        case UvoOp::ConstA:
            if (constants)
                UVO_PUSH(constants->constantValue(QLatin1Char('a')));
            break;
        case UvoOp::ConstB:
            if (constants)
                UVO_PUSH(constants->constantValue(QLatin1Char('b')));
            break;
        case UvoOp::ConstC:
            if (constants)
                UVO_PUSH(constants->constantValue(QLatin1Char('c')));
            break;
        case UvoOp::ConstD:
            if (constants)
                UVO_PUSH(constants->constantValue(QLatin1Char('d')));
            break;
        case UvoOp::ConstM:
            if (constants)
                UVO_PUSH(constants->constantValue(QLatin1Char('m')));
            break;

        case UvoOp::Multiply: {
            const double b = UVO_POP();
            double &a = UVO_TOP();
            a = (a == UvoNoValue || b == UvoNoValue) ? UvoNoValue : a * b;
            break;
        }
        case UvoOp::Add: {
            const double b = UVO_POP();
            double &a = UVO_TOP();
            a = (a == UvoNoValue || b == UvoNoValue) ? UvoNoValue : a + b;
            break;
        }
        case UvoOp::Subtract: {
            const double b = UVO_POP();
            double &a = UVO_TOP();
            a = (a == UvoNoValue || b == UvoNoValue) ? UvoNoValue : a - b;
            break;
        }
        case UvoOp::Divide: {
            const double d = UVO_POP();
            double &a = UVO_TOP();
            if (d == 0.0 || d >= UvoNotAvailable)
                UVO_FAIL(a, UvoFailedStep);
            else if (a != UvoNoValue)
                a = a / d;
            break;
        }
        case UvoOp::Power: {
            const double e = UVO_POP();
            double &a = UVO_TOP();
            // The common powers inline; marks, negative exponents and
            // negative bases take the full rule.
            if (e == 2.0 && a != UvoNoValue)
                a = a * a;
            else if (a > 0.0 && e > 0.0 && a != UvoNoValue && e != UvoNoValue)
                a = e == 3.0 ? a * a * a : (e == 0.5 ? std::sqrt(a) : std::pow(a, e));
            else
                a = fullPower(a, e, failed);
            break;
        }
        case UvoOp::LogBase: {
            // Of the two operands only the top one counts.
            const double t = UVO_POP();
            double &a = UVO_TOP();
            if (t == UvoNoValue)
                a = UvoNoValue;
            else if (t > 0.0)
                a = std::log10(t);
            else
                UVO_FAIL(a, UvoFailedStep);
            break;
        }

        // One-operand steps. An operand without a value gives no value;
        // the angle functions and the factorial also fail on it.
        case UvoOp::Sin:
        case UvoOp::Cos:
        case UvoOp::Tan:
        case UvoOp::Factorial: {
            double &v = UVO_TOP();
            if (v == UvoNoValue) {
                failed = true;
                break;
            }
            switch (p->opcode) {
            case UvoOp::Sin:
                v = std::sin(v * k);
                break;
            case UvoOp::Cos:
                v = std::cos(v * k);
                break;
            case UvoOp::Tan: {
                const double c = std::cos(v * k);
                if (std::fabs(c) <= 1e-8)
                    UVO_FAIL(v, UvoNoValue);
                else
                    v = std::sin(v * k) / c;
                break;
            }
            default: // factorial of the value truncated towards zero
                v = (v >= 0.0 && v <= MaxFactorial) ? factorialTable()[size_t(v)] : UvoNoValue;
                break;
            }
            break;
        }
        case UvoOp::Asin: {
            double &v = UVO_TOP();
            if (v == UvoNoValue)
                break;
            if (std::fabs(v) <= 1.0)
                v = std::asin(v) * inverseK;
            else
                UVO_FAIL(v, UvoNoValue);
            break;
        }
        case UvoOp::Acos: {
            double &v = UVO_TOP();
            if (v == UvoNoValue)
                break;
            if (std::fabs(v) <= 1.0)
                v = std::acos(v) * inverseK;
            else
                UVO_FAIL(v, UvoNoValue);
            break;
        }
        case UvoOp::Atan: {
            double &v = UVO_TOP();
            if (v != UvoNoValue)
                v = std::atan(v) * inverseK;
            break;
        }
        case UvoOp::Abs: {
            double &v = UVO_TOP();
            if (v != UvoNoValue)
                v = std::fabs(v);
            break;
        }
        case UvoOp::Gint: {
            double &v = UVO_TOP();
            if (v != UvoNoValue)
                v = std::floor(v);
            break;
        }
        case UvoOp::Exp: {
            double &v = UVO_TOP();
            if (v != UvoNoValue)
                v = std::exp(v);
            break;
        }
        case UvoOp::Ln:
        case UvoOp::Log: {
            double &v = UVO_TOP();
            if (v == UvoNoValue)
                break;
            if (v > 0.0)
                v = p->opcode == UvoOp::Ln ? std::log(v) : std::log10(v);
            else
                UVO_FAIL(v, UvoFailedStep);
            break;
        }
        case UvoOp::Sqrt: {
            double &v = UVO_TOP();
            if (v == UvoNoValue)
                break;
            if (v >= 0.0)
                v = std::sqrt(v);
            else
                UVO_FAIL(v, UvoFailedStep);
            break;
        }
        case UvoOp::Cosh:
        case UvoOp::Sinh: {
            double &v = UVO_TOP();
            if (v == UvoNoValue)
                break;
            if (std::fabs(v) <= 200.0)
                v = p->opcode == UvoOp::Cosh ? std::cosh(v) : std::sinh(v);
            else
                UVO_FAIL(v, UvoFailedStep);
            break;
        }
        case UvoOp::Tanh: {
            double &v = UVO_TOP();
            if (v != UvoNoValue)
                v = std::tanh(v); // tends to +-1 for large arguments
            break;
        }
        case UvoOp::Sec:
        case UvoOp::Cosec: {
            double &v = UVO_TOP();
            if (v == UvoNoValue)
                break;
            // The same guard as the tangent and cotangent: cos(90 degrees)
            // is about 6e-17, not 0, so an exact test would give 1.6e16.
            const double c = p->opcode == UvoOp::Sec ? std::cos(v * k) : std::sin(v * k);
            if (std::fabs(c) <= 1e-8)
                UVO_FAIL(v, UvoFailedStep);
            else
                v = 1.0 / c;
            break;
        }
        case UvoOp::Cot: {
            double &v = UVO_TOP();
            if (v == UvoNoValue)
                break;
            const double s = std::sin(v * k);
            if (std::fabs(s) <= 1e-8)
                UVO_FAIL(v, UvoFailedStep);
            else
                v = std::cos(v * k) / s;
            break;
        }
        case UvoOp::Normal: {
            double &v = UVO_TOP();
            if (v != UvoNoValue)
                v = std::exp(-v * v / 2.0) * InvSqrtTwoPi;
            break;
        }
        case UvoOp::Sgn: {
            double &v = UVO_TOP();
            if (v != UvoNoValue)
                v = v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
            break;
        }
        default:
            // z, r, brackets, relations, i, the sign placeholder and the
            // other markers take no part in evaluation.
            break;
        }
    }
done:
#undef UVO_PUSH
#undef UVO_TOP
#undef UVO_POP
#undef UVO_FAIL
    if (failed)
        return UvoFailedStep;
    const double value = n > 0 ? stack[n] : 0.0;
    return std::isfinite(value) ? value : UvoNoValue;
}

double UvoEvaluator::derivativeAt(const UvoExecArray *code, double x) const
{
    const double f1 = evaluate(code, x);
    if (isUndefinedValue(f1))
        return f1;
    const double f0 = evaluate(code, x - derivativeStep);
    if (isUndefinedValue(f0))
        return f0;
    return (f1 - f0) / derivativeStep;
}

double UvoEvaluator::secondDerivativeAt(const UvoExecArray *code, double x, double step1,
                                        double step2, double denominator) const
{
    if (denominator == 0.0)
        return UvoFailedStep;
    const double f2 = evaluate(code, x + step2);
    if (isUndefinedValue(f2))
        return f2;
    const double f1 = evaluate(code, x + step1);
    if (isUndefinedValue(f1))
        return f1;
    const double f0 = evaluate(code, x);
    if (isUndefinedValue(f0))
        return f0;
    return (f2 - 2.0 * f1 + f0) / denominator;
}

void UvoQuadratic::fitThroughPoints(double x1, double y1, double x2, double y2, double x3,
                                    double y3)
{
    a = b = c = 0.0;
    const double dx = x2 - x1;
    const double dq = x2 * x2 - x1 * x1;
    const double m = dx * (x3 * x3 - x1 * x1) - dq * (x3 - x1);
    if (m == 0.0 || dx == 0.0)
        return;
    a = (dx * (y3 - y1) - (x3 - x1) * (y2 - y1)) / m;
    b = ((y2 - y1) - dq * a) / dx;
    c = y1 - a * x1 * x1 - b * x1;
}
