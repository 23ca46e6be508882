#include "function/evaluator.h"

#include "foundation/constantvalues.h"
#include "function/uvoconstantset.h"
#include "function/uvoexec.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <typeinfo>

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

// The no-value mark, compared as bits: one integer comparison, with no
// care for NaN as a floating-point comparison needs.
constexpr std::uint64_t NoValueBits = std::bit_cast<std::uint64_t>(UvoNoValue);
inline bool isNoValue(double a)
{
    return std::bit_cast<std::uint64_t>(a) == NoValueBits;
}
inline bool eitherNoValue(double a, double b)
{
    return (std::bit_cast<std::uint64_t>(a) == NoValueBits) | (std::bit_cast<std::uint64_t>(b) == NoValueBits);
}

// The current value of constant 0..4 (letter a, b, c, d, m): the
// program's own constant set is read in place, any other through its
// virtual reader.
inline double constantAt(const UvoConstantValues *constants, int index, char letter)
{
    if (typeid(*constants) == typeid(UvoConstantSet))
        return static_cast<const UvoConstantSet *>(constants)->valueAt(index);
    return constants->constantValue(QLatin1Char(letter));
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
    // Angle units to radians: worked out where an angle function needs it.
#define UVO_K (1.0 / angleUnitsPerRadian)
    const double inverseK = angleUnitsPerRadian;
    // The top of the stack lives in `top` (a register); stack[1..n-1] hold
    // the values below it. Entry 0 is never read as a value.
    double stack[stackSize + 1];
    double top = 0.0;
    double v = 0.0; // a value to push, or the top operand of a two-operand step
    int n = 0;
    bool failed = false;

    // Each instruction jumps straight to the next one's handler (one
    // indirect jump per instruction, each predicted on its own). Opcodes
    // outside the table take no part, like the markers.
    static const void *const handlers[] = {
        &&op_end,       &&op_x,      &&op_y,      &&op_other,  &&op_other,  &&op_x,       // 0-5
        &&op_x,         &&op_a,      &&op_b,      &&op_c,      &&op_d,      &&op_m,       // 6-11
        &&op_other,     &&op_other,  &&op_other,  &&op_number, &&op_mul,    &&op_div,     // 12-17
        &&op_add,       &&op_sub,    &&op_pow,    &&op_sin,    &&op_cos,    &&op_tan,     // 18-23
        &&op_asin,      &&op_acos,   &&op_atan,   &&op_abs,    &&op_gint,   &&op_other,   // 24-29
        &&op_other,     &&op_exp,    &&op_ln,     &&op_log,    &&op_logbase, &&op_sqrt,   // 30-35
        &&op_cosh,      &&op_sinh,   &&op_tanh,   &&op_sec,    &&op_cosec,  &&op_cot,     // 36-41
        &&op_other,     &&op_other,  &&op_pi,     &&op_e,      &&op_other,  &&op_other,   // 42-47
        &&op_normal,    &&op_other,  &&op_other,  &&op_other,  &&op_other,  &&op_other,   // 48-53
        &&op_other,     &&op_other,  &&op_other,  &&op_other,  &&op_other,  &&op_other,   // 54-59
        &&op_sgn,       &&op_factorial,                                                  // 60-61
    };
    constexpr unsigned handlerCount = sizeof(handlers) / sizeof(handlers[0]);
    static_assert(handlerCount == UvoOp::Factorial + 1);
    // The two-operand steps with the top operand in v, by opcode - 16.
    static const void *const binaryHandlers[] = {&&do_mul, &&do_div, &&do_add, &&do_sub, &&do_pow};

    const UvoExec *p = code->data();
    const UvoExec *const end = p + code->size();

#define UVO_GO(instruction)                                                    \
    do {                                                                       \
        const unsigned op_ = unsigned((instruction)->opcode);                  \
        goto *(op_ < handlerCount ? handlers[op_] : &&op_other);               \
    } while (false)
#define UVO_NEXT()             \
    do {                       \
        if (++p == end)        \
            goto done;         \
        UVO_GO(p);             \
    } while (false)
// The top value, to be replaced by the result of a one-operand step: an
// empty stack reads as one 0.
#define UVO_TOP()         \
    do {                  \
        if (n == 0) {     \
            n = 1;        \
            top = 0.0;    \
        }                 \
    } while (false)
// A step that fails leaves its mark on the top and sets the failed flag.
#define UVO_FAIL(mark)  \
    do {                \
        top = (mark);   \
        failed = true;  \
    } while (false)

    if (p == end)
        goto done;
    UVO_GO(p);

op_end:
    goto done;
op_other:
    // z, r, brackets, relations, i, the sign placeholder and the other
    // markers take no part in evaluation.
    UVO_NEXT();

    // Values. A value followed by a two-operand step is applied to the
    // top at once, without a push and a pop: the same result as step by
    // step, which still runs with an empty stack (the missing operand
    // reads as 0) or a full one (the push fails).
op_x:
    v = x;
    goto value;
op_y:
    v = y;
    goto value;
op_number:
    v = p->value;
    goto value;
op_pi:
    v = Pi;
    goto push;
op_e:
    v = E;
    goto push;
op_a:
    if (!constants)
        UVO_NEXT();
    v = constantAt(constants, 0, 'a');
    goto value;
op_b:
    if (!constants)
        UVO_NEXT();
    v = constantAt(constants, 1, 'b');
    goto value;
op_c:
    if (!constants)
        UVO_NEXT();
    v = constantAt(constants, 2, 'c');
    goto value;
op_d:
    if (!constants)
        UVO_NEXT();
    v = constantAt(constants, 3, 'd');
    goto value;
op_m:
    if (!constants)
        UVO_NEXT();
    v = constantAt(constants, 4, 'm');
    goto value;
value:
    if (p + 1 != end) {
        const unsigned step = unsigned(p[1].opcode) - unsigned(UvoOp::Multiply);
        if (step <= unsigned(UvoOp::Power - UvoOp::Multiply)) {
            if (n > 0 && n < stackSize) {
                ++p;
                goto *binaryHandlers[step];
            }
        } else if (p + 2 < end && n < stackSize - 1) {
            // A value, a number or x, and a step (x^2, 3x): the first is
            // pushed and the step applied with the second at once.
            const unsigned second = unsigned(p[1].opcode);
            const unsigned after = unsigned(p[2].opcode) - unsigned(UvoOp::Multiply);
            constexpr unsigned plainValues = (1u << UvoOp::Number) | (1u << UvoOp::X) | (1u << UvoOp::T)
                                             | (1u << UvoOp::Angle);
            const bool plain = second < 32 && ((1u << second) & plainValues);
            if (plain && after <= unsigned(UvoOp::Power - UvoOp::Multiply)) {
                stack[n] = top;
                top = v;
                ++n;
                v = second == unsigned(UvoOp::Number) ? p[1].value : x;
                p += 2;
                goto *binaryHandlers[after];
            }
        }
    }
push:
    // Bounded: past the stack's size the evaluation fails.
    if (n < stackSize) {
        stack[n] = top;
        top = v;
        ++n;
    } else {
        failed = true;
    }
    UVO_NEXT();

    // Two-operand steps: the top operand goes to v, the lower one is the
    // new top (0 when the stack held one value or none).
#define UVO_POP_TO_V()                 \
    do {                               \
        if (n > 0) {                   \
            v = top;                   \
            top = stack[--n];          \
        } else {                       \
            v = 0.0;                   \
        }                              \
        UVO_TOP();                     \
    } while (false)
op_mul:
    UVO_POP_TO_V();
do_mul:
    if (eitherNoValue(top, v)) [[unlikely]]
        top = UvoNoValue;
    else
        top = top * v;
    UVO_NEXT();
op_add:
    UVO_POP_TO_V();
do_add:
    if (eitherNoValue(top, v)) [[unlikely]]
        top = UvoNoValue;
    else
        top = top + v;
    UVO_NEXT();
op_sub:
    UVO_POP_TO_V();
do_sub:
    if (eitherNoValue(top, v)) [[unlikely]]
        top = UvoNoValue;
    else
        top = top - v;
    UVO_NEXT();
op_div:
    UVO_POP_TO_V();
do_div:
    if (v == 0.0 || v >= UvoNotAvailable)
        UVO_FAIL(UvoFailedStep);
    else if (top != UvoNoValue)
        top = top / v;
    UVO_NEXT();
op_pow:
    UVO_POP_TO_V();
do_pow:
    // The common powers inline; marks, negative exponents and negative
    // bases take the full rule.
    if (v == 2.0 && !isNoValue(top))
        top = top * top;
    else if (top > 0.0 && v > 0.0 && !eitherNoValue(top, v))
        top = v == 3.0 ? top * top * top : (v == 0.5 ? std::sqrt(top) : std::pow(top, v));
    else
        top = fullPower(top, v, failed);
    UVO_NEXT();
op_logbase:
    // Of the two operands only the top one counts.
    UVO_POP_TO_V();
    if (v == UvoNoValue)
        top = UvoNoValue;
    else if (v > 0.0)
        top = std::log10(v);
    else
        UVO_FAIL(UvoFailedStep);
    UVO_NEXT();

    // One-operand steps. An operand without a value gives no value; the
    // angle functions and the factorial also fail on it.
op_sin:
    UVO_TOP();
    if (top == UvoNoValue)
        failed = true;
    else
        top = std::sin(top * UVO_K);
    UVO_NEXT();
op_cos:
    UVO_TOP();
    if (top == UvoNoValue)
        failed = true;
    else
        top = std::cos(top * UVO_K);
    UVO_NEXT();
op_tan:
    UVO_TOP();
    if (top == UvoNoValue) {
        failed = true;
    } else {
        const double c = std::cos(top * UVO_K);
        if (std::fabs(c) <= 1e-8)
            UVO_FAIL(UvoNoValue);
        else
            top = std::sin(top * UVO_K) / c;
    }
    UVO_NEXT();
op_factorial:
    // The factorial of the value truncated towards zero.
    UVO_TOP();
    if (top == UvoNoValue)
        failed = true;
    else
        top = (top >= 0.0 && top <= MaxFactorial) ? factorialTable()[size_t(top)] : UvoNoValue;
    UVO_NEXT();
op_asin:
    UVO_TOP();
    if (top != UvoNoValue) {
        if (std::fabs(top) <= 1.0)
            top = std::asin(top) * inverseK;
        else
            UVO_FAIL(UvoNoValue);
    }
    UVO_NEXT();
op_acos:
    UVO_TOP();
    if (top != UvoNoValue) {
        if (std::fabs(top) <= 1.0)
            top = std::acos(top) * inverseK;
        else
            UVO_FAIL(UvoNoValue);
    }
    UVO_NEXT();
op_atan:
    UVO_TOP();
    if (top != UvoNoValue)
        top = std::atan(top) * inverseK;
    UVO_NEXT();
op_abs:
    UVO_TOP();
    if (top != UvoNoValue)
        top = std::fabs(top);
    UVO_NEXT();
op_gint:
    UVO_TOP();
    if (top != UvoNoValue)
        top = std::floor(top);
    UVO_NEXT();
op_exp:
    UVO_TOP();
    if (top != UvoNoValue)
        top = std::exp(top);
    UVO_NEXT();
op_ln:
    UVO_TOP();
    if (top != UvoNoValue) {
        if (top > 0.0)
            top = std::log(top);
        else
            UVO_FAIL(UvoFailedStep);
    }
    UVO_NEXT();
op_log:
    UVO_TOP();
    if (top != UvoNoValue) {
        if (top > 0.0)
            top = std::log10(top);
        else
            UVO_FAIL(UvoFailedStep);
    }
    UVO_NEXT();
op_sqrt:
    UVO_TOP();
    if (top != UvoNoValue) {
        if (top >= 0.0)
            top = std::sqrt(top);
        else
            UVO_FAIL(UvoFailedStep);
    }
    UVO_NEXT();
op_cosh:
    UVO_TOP();
    if (top != UvoNoValue) {
        if (std::fabs(top) <= 200.0)
            top = std::cosh(top);
        else
            UVO_FAIL(UvoFailedStep);
    }
    UVO_NEXT();
op_sinh:
    UVO_TOP();
    if (top != UvoNoValue) {
        if (std::fabs(top) <= 200.0)
            top = std::sinh(top);
        else
            UVO_FAIL(UvoFailedStep);
    }
    UVO_NEXT();
op_tanh:
    UVO_TOP();
    if (top != UvoNoValue)
        top = std::tanh(top); // tends to +-1 for large arguments
    UVO_NEXT();
op_sec:
op_cosec:
    UVO_TOP();
    if (top != UvoNoValue) {
        // The same guard as the tangent and cotangent: cos(90 degrees)
        // is about 6e-17, not 0, so an exact test would give 1.6e16.
        const double c = p->opcode == UvoOp::Sec ? std::cos(top * UVO_K) : std::sin(top * UVO_K);
        if (std::fabs(c) <= 1e-8)
            UVO_FAIL(UvoFailedStep);
        else
            top = 1.0 / c;
    }
    UVO_NEXT();
op_cot:
    UVO_TOP();
    if (top != UvoNoValue) {
        const double sn = std::sin(top * UVO_K);
        if (std::fabs(sn) <= 1e-8)
            UVO_FAIL(UvoFailedStep);
        else
            top = std::cos(top * UVO_K) / sn;
    }
    UVO_NEXT();
op_normal:
    UVO_TOP();
    if (top != UvoNoValue)
        top = std::exp(-top * top / 2.0) * InvSqrtTwoPi;
    UVO_NEXT();
op_sgn:
    UVO_TOP();
    if (top != UvoNoValue)
        top = top > 0.0 ? 1.0 : (top < 0.0 ? -1.0 : 0.0);
    UVO_NEXT();

done:
#undef UVO_GO
#undef UVO_NEXT
#undef UVO_TOP
#undef UVO_FAIL
#undef UVO_POP_TO_V
#undef UVO_K
    if (failed)
        return UvoFailedStep;
    const double value = n > 0 ? top : 0.0;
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
