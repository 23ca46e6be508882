// The stack evaluator: runs a compiled instruction array at one value of
// the variable. Not a stage of the break search but what every stage asks
// its values of (UvoFunction5::evaluate is defined here).
#include "function/evaluator.h"

#include "foundation/constantvalues.h"
#include "function/breakplaces.h"
#include "function/uvoconstantset.h"
#include "function/uvoexec.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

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
        if (std::isinf(r)) {
            // B^E passes the largest number where B^-E is still a number
            // below the smallest normal one (e^-720 is 2.2e-313, not 0).
            r = std::pow(B, -E);
        } else if (std::fabs(r) > 1e-9) {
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

// The steps of evaluation, shared by the step-by-step evaluator, the
// prepared programs and the folding of constant parts, so that all three
// give the same bits. a is the lower operand, b the top one; k converts
// angle units to radians (1 / angleUnitsPerRadian), inverseK back. A step
// that fails sets failed and returns its mark.

inline double addStep(double a, double b)
{
    if (eitherNoValue(a, b)) [[unlikely]]
        return UvoNoValue;
    return a + b;
}

inline double subStep(double a, double b)
{
    if (eitherNoValue(a, b)) [[unlikely]]
        return UvoNoValue;
    return a - b;
}

inline double mulStep(double a, double b)
{
    if (eitherNoValue(a, b)) [[unlikely]]
        return UvoNoValue;
    return a * b;
}

// A divisor that is 0 or at or above the marks divides unless it is 0 or a
// mark; out of line, so that the common test stays as short as it was.
[[gnu::noinline]] bool isSafeUncommonDivisor(double b)
{
    return b != 0.0 && !isUndefinedValue(b);
}

// A divisor that can never fail: neither 0 nor one of the marks. Only the
// marks themselves stand for no number; an ordinary value beside or above
// them divides (1/x^2 at x = 2e6, or a quotient by e^x past x = 27.6).
inline bool isSafeDivisor(double b)
{
    if (!(b == 0.0 || b >= UvoNotAvailable)) [[likely]]
        return true;
    return isSafeUncommonDivisor(b);
}

inline double safeDivStep(double a, double b)
{
    return a != UvoNoValue ? a / b : a;
}

inline double divStep(double a, double b, bool &failed)
{
    if (!isSafeDivisor(b)) {
        failed = true;
        return UvoFailedStep;
    }
    return safeDivStep(a, b);
}

inline double powStep(double a, double b, bool &failed)
{
    // The common powers inline; marks, negative exponents and negative
    // bases take the full rule.
    if (b == 2.0 && !isNoValue(a))
        return a * a;
    if (a > 0.0 && b > 0.0 && !eitherNoValue(a, b))
        return b == 3.0 ? a * a * a : (b == 0.5 ? std::sqrt(a) : std::pow(a, b));
    return fullPower(a, b, failed);
}

// Sine and cosine of an angle a in the plane's unit (units of them to a
// radian, k = 1 / units) are exactly 0, 1/2 or 1 or their negatives where
// the angle is a whole twelfth of a turn at which they have one of those
// values, and tangent and cotangent exactly 1 or -1 at odd eighths of a
// turn, so that 1/cos(90), 1/(2sin(30)-1), 1/(tan(45)-1) and
// sqrt(sin(360)) in degrees say what the mathematics does. An angle is
// such a place where it is one to within its own rounding, two parts in
// 2^52 of it:
// - in degrees and gradians, where a quarter turn is a whole number of
//   units (90, 100), the angle lies that close to a whole twelfth or
//   eighth of a turn (exactly on it as typed, or as near as 100/3 comes to
//   a third of 100 gradians and 1.7x to 450);
// - in radians, where no such place but 0 is a double, the value as worked
//   out lies no further from 0, 1/2 or 1 than that rounding of the
//   argument can move it. A whole number has no rounding: it keeps its
//   value, however near a multiple of pi/2 or pi/6 it comes (sin of
//   165707065 is -8.65e-9).
// Far out, where two parts in 2^52 pass 1e-8 radians, an angle counts only
// within 1e-8 radians of a place. Elsewhere the values are std::sin and
// std::cos of a * k and their quotients as they stand. The common path
// costs three comparisons for a sine or cosine: below a billion units a
// place's value as worked out lies within 1e-8 of its exact one, and a
// peak is 1 to the last bit already.

constexpr double twoLastDigits = 2.0 * std::numeric_limits<double>::epsilon();
constexpr double nearPlace = 1e-8;

// The whole number of units in a quarter turn (90 degrees, 100 gradians),
// or 0 where it is none (radians).
inline double wholeQuarterTurn(double units)
{
    const double quarter = units * (Pi / 2);
    const double whole = std::nearbyint(quarter);
    return whole >= 1.0 && std::fabs(quarter - whole) <= 1e-9 * whole ? whole : 0.0;
}

// How far, in units, an angle may lie from a place and count as on it.
inline double ownRounding(double a, double units)
{
    return std::min(twoLastDigits * std::fabs(a), nearPlace * units);
}

// An angle in whole quarter turns, counted modulo 4, and the rest, at most
// half a quarter turn either way. The rest is exact.
struct QuarterTurns
{
    int count;
    double rest;
};

inline QuarterTurns quarterTurnsOf(double a, double quarter)
{
    int quotient = 0;
    const double rest = std::remquo(a, quarter, &quotient);
    return {(quotient % 4 + 4) % 4, rest};
}

// The sine at whole twelfths of a turn where it is 0, 1/2 or 1 or their
// negatives; keepValue where it is sqrt(3)/2 or its negative, which stays
// as worked out.
constexpr double keepValue = 2.0;
constexpr double sineOfTwelfths[12] = {0.0, 0.5,  keepValue, 1.0,  keepValue, 0.5,
                                       0.0, -0.5, keepValue, -1.0, keepValue, -0.5};

// The sine or cosine of a at such a place, or `value` (as worked out)
// where the angle is none.
[[gnu::cold, gnu::noinline]] double exactSineOrCosine(double a, double units, double value, bool cosine)
{
    const double allowed = ownRounding(a, units);
    if (const double quarter = wholeQuarterTurn(units)) {
        // The twelfths are the whole quarter turns and a third of one
        // either side of them (30 degrees, 100/3 gradians, the latter
        // compared as three times the rest, which fma works out exactly).
        const QuarterTurns q = quarterTurnsOf(a, quarter);
        int thirds = 0;
        if (std::fabs(q.rest) <= allowed)
            thirds = 0;
        else if (std::fabs(std::fma(3.0, std::fabs(q.rest), -quarter)) <= 3.0 * allowed)
            thirds = q.rest < 0.0 ? -1 : 1;
        else
            return value;
        const double exact = sineOfTwelfths[(3 * q.count + thirds + (cosine ? 3 : 0) + 12) % 12];
        return exact == keepValue ? value : exact;
    }
    if (a == std::trunc(a))
        return value;
    const double size = std::fabs(value);
    if (size <= allowed)
        return 0.0;
    // Near 1/2 the value as worked out may also be a last digit of 1/2 off.
    if (std::fabs(size - 0.5) <= allowed + std::numeric_limits<double>::epsilon() / 2)
        return std::copysign(0.5, value);
    return value;
}

// The tangent or cotangent of a at an odd eighth of a turn, or t (as
// worked out from the sine and cosine) where the angle is none.
[[gnu::cold, gnu::noinline]] double exactTangent(double a, double units, double t)
{
    const double allowed = ownRounding(a, units);
    if (const double quarter = wholeQuarterTurn(units)) {
        const QuarterTurns q = quarterTurnsOf(a, quarter);
        if (!(std::fabs(std::fabs(q.rest) - quarter / 2) <= allowed))
            return t;
        // 1 at 45 and 225 degrees (half a quarter turn past an even count
        // of them or before an odd one), -1 at 135 and 315.
        return (q.rest > 0.0) == (q.count % 2 == 0) ? 1.0 : -1.0;
    }
    if (a == std::trunc(a))
        return t;
    // t moves twice as far as the angle, and the sine, the cosine and
    // their quotient may each be a last digit off.
    return std::fabs(std::fabs(t) - 1.0) <= 2.0 * allowed + twoLastDigits ? std::copysign(1.0, t) : t;
}

// From about a billion units on, the rounding of the argument comes near
// 1e-8 and the sine as worked out tells nothing of a place: such angles
// are always looked at. The no-value mark (1e12) is among them, so that
// the common path tests the angle once for both.
constexpr double farAngle = 1e9;
static_assert(UvoNoValue >= farAngle);

inline bool isFarAngle(double a)
{
    return std::fabs(a) >= farAngle;
}

[[gnu::cold, gnu::noinline]] double farSine(double a, double k, double units)
{
    return exactSineOrCosine(a, units, std::sin(a * k), false);
}

[[gnu::cold, gnu::noinline]] double farCosine(double a, double k, double units)
{
    return exactSineOrCosine(a, units, std::cos(a * k), true);
}

// Below a billion units a sine or cosine within 1e-8 of 0 or of 1/2 (or
// its negative) may be at a place.
inline bool mayBeExact(double v)
{
    const double size = std::fabs(v);
    return size <= nearPlace || std::fabs(size - 0.5) <= nearPlace;
}

// The sine and cosine of an angle below a billion units.
inline double nearSine(double a, double k, double units)
{
    const double s = std::sin(a * k);
    if (mayBeExact(s)) [[unlikely]]
        return exactSineOrCosine(a, units, s, false);
    return s;
}

inline double nearCosine(double a, double k, double units)
{
    const double c = std::cos(a * k);
    if (mayBeExact(c)) [[unlikely]]
        return exactSineOrCosine(a, units, c, true);
    return c;
}

inline double angleSine(double a, double k, double units)
{
    return isFarAngle(a) ? farSine(a, k, units) : nearSine(a, k, units);
}

inline double angleCosine(double a, double k, double units)
{
    return isFarAngle(a) ? farCosine(a, k, units) : nearCosine(a, k, units);
}

// Tangent, secant, cosecant and cotangent from the sine s and cosine c of
// the angle a. Tangent and cotangent have no value where the divisor is
// within 1e-8 of 0, at the poles and just beside them; secant and cosecant
// only where it is 0, which the sine and cosine are exactly at their
// places, so that a whole number of radians near a multiple of pi keeps
// its value (cosec(411557987) is 3.9e8). So do tangent and cotangent
// there: a whole number of radians is never a pole, however near one it
// comes (cot(411557987) is 3.9e8 as well). A quotient within 2e-8 of 1 or
// -1 below a billion units, and any far out, is looked at as a place.
[[gnu::cold, gnu::noinline]] bool isWholeRadianOffPole(double divisor, double a, double units)
{
    return divisor != 0.0 && a == std::trunc(a) && wholeQuarterTurn(units) == 0.0;
}

inline double tangentOf(double s, double c, double a, double units, bool far, bool &failed)
{
    if (std::fabs(c) <= 1e-8 && !isWholeRadianOffPole(c, a, units)) {
        failed = true;
        return UvoNoValue;
    }
    const double t = s / c;
    if (far || std::fabs(std::fabs(t) - 1.0) <= 2.0 * nearPlace) [[unlikely]]
        return exactTangent(a, units, t);
    return t;
}

inline double reciprocalOf(double c, bool &failed)
{
    if (c == 0.0) {
        failed = true;
        return UvoFailedStep;
    }
    return 1.0 / c;
}

inline double cotangentOf(double s, double c, double a, double units, bool far, bool &failed)
{
    if (std::fabs(s) <= 1e-8 && !isWholeRadianOffPole(s, a, units)) {
        failed = true;
        return UvoFailedStep;
    }
    const double t = c / s;
    if (far || std::fabs(std::fabs(t) - 1.0) <= 2.0 * nearPlace) [[unlikely]]
        return exactTangent(a, units, t);
    return t;
}

// One-operand steps. An operand without a value gives no value; the angle
// functions and the factorial also fail on it (secant, cosecant and
// cotangent do not).
inline double sinStep(double a, double k, double units, bool &failed)
{
    if (isFarAngle(a)) [[unlikely]] {
        if (a == UvoNoValue) {
            failed = true;
            return a;
        }
        return farSine(a, k, units);
    }
    return nearSine(a, k, units);
}

inline double cosStep(double a, double k, double units, bool &failed)
{
    if (isFarAngle(a)) [[unlikely]] {
        if (a == UvoNoValue) {
            failed = true;
            return a;
        }
        return farCosine(a, k, units);
    }
    return nearCosine(a, k, units);
}

// 1 - cos u and cos u - 1. Where the cosine lies near 1 the plain
// difference keeps only the cosine's last digits: 1-cos(x) is 0 from
// -1.05e-8 to 1.05e-8 radians and beyond that moves in whole steps of
// 1.1e-16, so that x^2/(1-cos x) draws stairs near 0 and (1-cos x)/x^2
// settles on 0.50002. There it is worked out as 2 sin^2(r/2), with r the
// angle's distance from the nearest whole turn, to the last digits. An
// angle on a whole turn to within its own rounding (the rule above) gives
// exactly 0, as 1-cos(360) in degrees and 1-cos(2 pi) in radians do the
// plain way; a whole number of radians keeps its value. Far angles and
// cosines up to 15/16 keep the plain difference, which is exact to a few
// last digits there.
constexpr double nearOne = 0.9375;
constexpr double twoPiHigh = 6.283185307179586;      // 2 pi to the nearest double
constexpr double twoPiLow = 2.4492935982947064e-16;  // 2 pi less twoPiHigh

[[gnu::cold, gnu::noinline]] double closeOneMinusCosine(double a, double k, double units)
{
    double r; // radians from the nearest whole turn
    if (const double quarter = wholeQuarterTurn(units)) {
        const double rest = std::remainder(a, 4.0 * quarter); // exact
        if (std::fabs(rest) <= ownRounding(a, units))
            return 0.0;
        r = rest * k;
    } else {
        // Two parts of 2 pi: the first product and difference are exact.
        const double radians = a * k;
        const double turns = std::nearbyint(radians / twoPiHigh);
        r = std::fma(-turns, twoPiLow, std::fma(-turns, twoPiHigh, radians));
        if (a != std::trunc(a) && std::fabs(r) <= ownRounding(a, units) * k)
            return 0.0;
    }
    const double s = std::sin(0.5 * r);
    return 2.0 * s * s;
}

inline double oneMinusCosStep(double a, double k, double units, bool &failed)
{
    const double c = cosStep(a, k, units, failed);
    if (c > nearOne && !isFarAngle(a)) [[unlikely]]
        return closeOneMinusCosine(a, k, units);
    return subStep(1.0, c);
}

inline double cosMinusOneStep(double a, double k, double units, bool &failed)
{
    const double c = cosStep(a, k, units, failed);
    if (c > nearOne && !isFarAngle(a)) [[unlikely]]
        return -closeOneMinusCosine(a, k, units);
    return subStep(c, 1.0);
}

inline double tanStep(double a, double k, double units, bool &failed)
{
    if (isFarAngle(a)) [[unlikely]] {
        if (a == UvoNoValue) {
            failed = true;
            return a;
        }
        return tangentOf(farSine(a, k, units), farCosine(a, k, units), a, units, true, failed);
    }
    return tangentOf(nearSine(a, k, units), nearCosine(a, k, units), a, units, false, failed);
}

inline double secStep(double a, double k, double units, bool &failed)
{
    if (isFarAngle(a)) [[unlikely]]
        return a == UvoNoValue ? a : reciprocalOf(farCosine(a, k, units), failed);
    return reciprocalOf(nearCosine(a, k, units), failed);
}

inline double cosecStep(double a, double k, double units, bool &failed)
{
    if (isFarAngle(a)) [[unlikely]]
        return a == UvoNoValue ? a : reciprocalOf(farSine(a, k, units), failed);
    return reciprocalOf(nearSine(a, k, units), failed);
}

inline double cotStep(double a, double k, double units, bool &failed)
{
    if (isFarAngle(a)) [[unlikely]]
        return a == UvoNoValue ? a
                               : cotangentOf(farSine(a, k, units), farCosine(a, k, units), a, units, true, failed);
    return cotangentOf(nearSine(a, k, units), nearCosine(a, k, units), a, units, false, failed);
}

// The factorial of the value truncated towards zero.
inline double factorialStep(double a, bool &failed)
{
    if (a == UvoNoValue) {
        failed = true;
        return a;
    }
    return (a >= 0.0 && a <= MaxFactorial) ? factorialTable()[size_t(a)] : UvoNoValue;
}

inline double asinStep(double a, double inverseK, bool &failed)
{
    if (a == UvoNoValue)
        return a;
    if (std::fabs(a) <= 1.0)
        return std::asin(a) * inverseK;
    failed = true;
    return UvoNoValue;
}

inline double acosStep(double a, double inverseK, bool &failed)
{
    if (a == UvoNoValue)
        return a;
    if (std::fabs(a) <= 1.0)
        return std::acos(a) * inverseK;
    failed = true;
    return UvoNoValue;
}

inline double atanStep(double a, double inverseK)
{
    return a != UvoNoValue ? std::atan(a) * inverseK : a;
}

inline double absStep(double a)
{
    return a != UvoNoValue ? std::fabs(a) : a;
}

inline double gintStep(double a)
{
    return a != UvoNoValue ? std::floor(a) : a;
}

inline double expStep(double a)
{
    return a != UvoNoValue ? std::exp(a) : a;
}

inline double lnStep(double a, bool &failed)
{
    if (a == UvoNoValue)
        return a;
    if (a > 0.0)
        return std::log(a);
    failed = true;
    return UvoFailedStep;
}

// Also the logarithm to a base, of which only the top operand counts.
inline double logStep(double a, bool &failed)
{
    if (a == UvoNoValue)
        return a;
    if (a > 0.0)
        return std::log10(a);
    failed = true;
    return UvoFailedStep;
}

inline double sqrtStep(double a, bool &failed)
{
    if (a == UvoNoValue)
        return a;
    if (a >= 0.0)
        return std::sqrt(a);
    failed = true;
    return UvoFailedStep;
}

inline double coshStep(double a, bool &failed)
{
    if (a == UvoNoValue)
        return a;
    if (std::fabs(a) <= 200.0)
        return std::cosh(a);
    failed = true;
    return UvoFailedStep;
}

inline double sinhStep(double a, bool &failed)
{
    if (a == UvoNoValue)
        return a;
    if (std::fabs(a) <= 200.0)
        return std::sinh(a);
    failed = true;
    return UvoFailedStep;
}

inline double tanhStep(double a)
{
    return a != UvoNoValue ? std::tanh(a) : a; // tends to +-1 for large arguments
}

inline double normalStep(double a)
{
    return a != UvoNoValue ? std::exp(-a * a / 2.0) * InvSqrtTwoPi : a;
}

inline double sgnStep(double a)
{
    return a != UvoNoValue ? (a > 0.0 ? 1.0 : (a < 0.0 ? -1.0 : 0.0)) : a;
}

// The result of an evaluation from its top value.
inline double finalValue(double top, bool failed)
{
    if (failed)
        return UvoFailedStep;
    return std::isfinite(top) ? top : UvoNoValue;
}

bool isNumberOne(const UvoExec &e)
{
    return e.opcode == UvoOp::Number && e.value == 1.0;
}

// Whether the subtraction at p is written 1 - cos(u) (1: the number 1
// directly before the cosine's argument, the cosine directly before the
// subtraction) or cos(u) - 1 (-1: the cosine, then the number 1); 0
// otherwise. The prepared program takes the same shapes as one step.
[[gnu::cold, gnu::noinline]] int cosineBesideOne(const UvoExec *begin, const UvoExec *p)
{
    if (p - begin < 2)
        return 0;
    if (isNumberOne(p[-1]))
        return p[-2].opcode == UvoOp::Cos ? -1 : 0;
    if (p[-1].opcode != UvoOp::Cos)
        return 0;
    // Back over the cosine's argument to the instruction before it.
    int needed = 1;
    const UvoExec *q = p - 2;
    for (; q >= begin && needed > 0; --q) {
        // Markers take no part; every other instruction leaves one value.
        const int operands = breakplaces::operandsOf(q->opcode);
        if (operands >= 0)
            needed += operands - 1;
    }
    return needed == 0 && q >= begin && isNumberOne(*q) ? 1 : 0;
}

// The step-by-step evaluator: runs any array, prepared or not, as it
// stands. The value stack is bounded: a push past its size fails.
[[gnu::noinline]] double interpret(const UvoExecArray &code, double x, double y,
                                   const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    // Angle units to radians: worked out where an angle function needs it.
#define UVO_K (1.0 / angleUnitsPerRadian)
    const double inverseK = angleUnitsPerRadian;
    constexpr int stackSize = UvoEvaluator::stackSize;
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

    const UvoExec *p = code.data();
    const UvoExec *const begin = p;
    const UvoExec *const end = p + code.size();
    double angle = 0.0; // the argument of the last cosine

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
    top = mulStep(top, v);
    UVO_NEXT();
op_add:
    UVO_POP_TO_V();
do_add:
    top = addStep(top, v);
    UVO_NEXT();
op_sub:
    UVO_POP_TO_V();
do_sub:
    if (top == 1.0 || v == 1.0) [[unlikely]] {
        if (const int shape = cosineBesideOne(begin, p)) {
            // 1 - cos(angle) with the cosine v, or cos(angle) - 1 with the
            // cosine top, as the prepared program's single step has it.
            if (shape > 0 && top == 1.0) {
                top = v > nearOne && !isFarAngle(angle) ? closeOneMinusCosine(angle, UVO_K, inverseK)
                                                         : subStep(top, v);
                UVO_NEXT();
            }
            if (shape < 0 && v == 1.0) {
                top = top > nearOne && !isFarAngle(angle) ? -closeOneMinusCosine(angle, UVO_K, inverseK)
                                                           : subStep(top, v);
                UVO_NEXT();
            }
        }
    }
    top = subStep(top, v);
    UVO_NEXT();
op_div:
    UVO_POP_TO_V();
do_div:
    top = divStep(top, v, failed);
    UVO_NEXT();
op_pow:
    UVO_POP_TO_V();
do_pow:
    top = powStep(top, v, failed);
    UVO_NEXT();
op_logbase:
    // Of the two operands only the top one counts.
    UVO_POP_TO_V();
    top = logStep(v, failed);
    UVO_NEXT();

op_sin:
    UVO_TOP();
    top = sinStep(top, UVO_K, inverseK, failed);
    UVO_NEXT();
op_cos:
    UVO_TOP();
    angle = top;
    top = cosStep(top, UVO_K, inverseK, failed);
    UVO_NEXT();
op_tan:
    UVO_TOP();
    top = tanStep(top, UVO_K, inverseK, failed);
    UVO_NEXT();
op_factorial:
    UVO_TOP();
    top = factorialStep(top, failed);
    UVO_NEXT();
op_asin:
    UVO_TOP();
    top = asinStep(top, inverseK, failed);
    UVO_NEXT();
op_acos:
    UVO_TOP();
    top = acosStep(top, inverseK, failed);
    UVO_NEXT();
op_atan:
    UVO_TOP();
    top = atanStep(top, inverseK);
    UVO_NEXT();
op_abs:
    UVO_TOP();
    top = absStep(top);
    UVO_NEXT();
op_gint:
    UVO_TOP();
    top = gintStep(top);
    UVO_NEXT();
op_exp:
    UVO_TOP();
    top = expStep(top);
    UVO_NEXT();
op_ln:
    UVO_TOP();
    top = lnStep(top, failed);
    UVO_NEXT();
op_log:
    UVO_TOP();
    top = logStep(top, failed);
    UVO_NEXT();
op_sqrt:
    UVO_TOP();
    top = sqrtStep(top, failed);
    UVO_NEXT();
op_cosh:
    UVO_TOP();
    top = coshStep(top, failed);
    UVO_NEXT();
op_sinh:
    UVO_TOP();
    top = sinhStep(top, failed);
    UVO_NEXT();
op_tanh:
    UVO_TOP();
    top = tanhStep(top);
    UVO_NEXT();
op_sec:
    UVO_TOP();
    top = secStep(top, UVO_K, inverseK, failed);
    UVO_NEXT();
op_cosec:
    UVO_TOP();
    top = cosecStep(top, UVO_K, inverseK, failed);
    UVO_NEXT();
op_cot:
    UVO_TOP();
    top = cotStep(top, UVO_K, inverseK, failed);
    UVO_NEXT();
op_normal:
    UVO_TOP();
    top = normalStep(top);
    UVO_NEXT();
op_sgn:
    UVO_TOP();
    top = sgnStep(top);
    UVO_NEXT();

done:
#undef UVO_GO
#undef UVO_NEXT
#undef UVO_TOP
#undef UVO_POP_TO_V
#undef UVO_K
    return finalValue(n > 0 ? top : 0.0, failed);
}

// ---------------------------------------------------------------------------
// The rounding of a value.
//
// The same steps as the step-by-step evaluator, each value carried with a
// bound on how far the rounding of doubles on the way took it from the
// exact value of the written expression at the same x: a sum adds its
// operands' bounds and one rounding of its own, a product or quotient
// carries them to first order, and a function of one operand moves by as
// much as it does between the ends of its operand's bound (so acos next to
// 1, whose slope has no bound, moves by the acos of the last digits of 1).
// Where the terms of a polynomial written out cancel about a multiple
// root, the bound is the rounding of the terms, far above the value.

constexpr double oneRounding = std::numeric_limits<double>::epsilon() / 2.0;

struct RoundedValue
{
    double v = 0.0;
    double r = 0.0;
};

// A typed number is its decimal: a double with few binary digits after
// the point (0.5, 3, 0.375) is that decimal exactly, any other (0.1) lies
// a rounding from it.
inline double typedRounding(double v)
{
    const double scaled = std::ldexp(v, 30);
    return std::isfinite(scaled) && scaled == std::nearbyint(scaled) ? 0.0 : oneRounding * std::fabs(v);
}

// How far g moves between the ends of [a - r, a + r] from its value g(a),
// looked at on both ends and, where an end has no value, at the end of
// the operand's domain the step itself reaches (acos at 1).
template<typename G>
double spreadOf(G g, double a, double r, double value)
{
    double spread = 0.0;
    for (const double side : {-1.0, 1.0}) {
        double u = a + side * r;
        double w = g(u);
        // An end past the domain: halved back toward a until it has a value.
        for (int n = 0; n < 64 && (isUndefinedValue(w) || !std::isfinite(w)) && u != a; ++n) {
            u = a + (u - a) / 2.0;
            w = g(u);
        }
        if (!isUndefinedValue(w) && std::isfinite(w))
            spread = std::max(spread, std::fabs(w - value));
    }
    return spread;
}

[[gnu::noinline]] UvoEvaluator::Rounded roundedInterpret(const UvoExecArray &code, double x, double y,
                                                         const UvoConstantValues *constants,
                                                         double angleUnitsPerRadian)
{
    const double k = 1.0 / angleUnitsPerRadian, inverseK = angleUnitsPerRadian;
    constexpr int stackSize = UvoEvaluator::stackSize;
    RoundedValue stack[stackSize];
    int n = 0;
    bool failed = false;
    double angle = 0.0, angleRounding = 0.0; // the argument of the last cosine
    const UvoExec *const begin = code.data();
    const UvoExec *const end = begin + code.size();
    auto push = [&](double v, double r) {
        if (n < stackSize)
            stack[n++] = {v, r};
        else
            failed = true;
    };
    // A missing operand reads as 0, as in the step-by-step evaluator.
    auto pop = [&]() { return n > 0 ? stack[--n] : RoundedValue{}; };
    // Angle functions: the argument is turned into radians (one rounding)
    // and reduced by the library (another) before the step.
    auto unary = [&](double r, auto step, bool angleStep) {
        const RoundedValue a = pop();
        bool stepFailed = false;
        const double v = step(a.v, stepFailed);
        failed |= stepFailed;
        const double reach = a.r + (angleStep ? 2.0 * oneRounding * std::fabs(a.v) : 0.0);
        bool ignored = false;
        const double spread = isUndefinedValue(v) ? 0.0 : spreadOf([&](double u) { return step(u, ignored); }, a.v, reach, v);
        push(v, spread + r * oneRounding * std::fabs(v));
    };
    for (const UvoExec *p = begin; p != end && !failed; ++p) {
        switch (p->opcode) {
        case UvoOp::End: p = end - 1; break;
        case UvoOp::X: case UvoOp::T: case UvoOp::Angle: push(x, 0.0); break;
        case UvoOp::Y: push(y, 0.0); break;
        case UvoOp::Number: push(p->value, typedRounding(p->value)); break;
        case UvoOp::Pi: push(Pi, oneRounding * Pi); break;
        case UvoOp::E: push(E, oneRounding * E); break;
        case UvoOp::ConstA: case UvoOp::ConstB: case UvoOp::ConstC: case UvoOp::ConstD: case UvoOp::ConstM:
            if (constants) {
                const double v = constantAt(constants, p->opcode - UvoOp::ConstA, UvoOp::constantLetter(p->opcode));
                push(v, typedRounding(v));
            }
            break;
        case UvoOp::Add: case UvoOp::Subtract: {
            const RoundedValue b = pop(), a = pop();
            const int shape = p->opcode == UvoOp::Subtract && (a.v == 1.0 || b.v == 1.0) ? cosineBesideOne(begin, p) : 0;
            if ((shape > 0 && a.v == 1.0 && b.v > nearOne) || (shape < 0 && b.v == 1.0 && a.v > nearOne)) {
                if (!isFarAngle(angle)) {
                    // 1 - cos u worked out from the angle, as the evaluators do.
                    const double sign = shape > 0 ? 1.0 : -1.0;
                    auto close = [&](double u) { return sign * closeOneMinusCosine(u, k, inverseK); };
                    const double v = close(angle);
                    push(v, spreadOf(close, angle, angleRounding + 2.0 * oneRounding * std::fabs(angle), v)
                                + 4.0 * oneRounding * std::fabs(v));
                    break;
                }
            }
            const double v = p->opcode == UvoOp::Add ? addStep(a.v, b.v) : subStep(a.v, b.v);
            push(v, a.r + b.r + oneRounding * std::fabs(v));
            break;
        }
        case UvoOp::Multiply: {
            const RoundedValue b = pop(), a = pop();
            const double v = mulStep(a.v, b.v);
            push(v, std::fabs(a.v) * b.r + std::fabs(b.v) * a.r + a.r * b.r + oneRounding * std::fabs(v));
            break;
        }
        case UvoOp::Divide: {
            const RoundedValue b = pop(), a = pop();
            const double v = divStep(a.v, b.v, failed);
            double r = std::numeric_limits<double>::infinity();
            if (std::fabs(a.v) == std::fabs(b.v) && a.r == b.r)
                // A value over itself or its size (abs(x-c)/(x-c)): the
                // two carry the same rounding, and the quotient is 1 or -1
                // but where the rounding can turn the sign.
                r = b.r < std::fabs(b.v) ? 0.0 : 2.0;
            else if (b.r < std::fabs(b.v)) {
                // (|a| rb + |b| ra) / (|b| (|b| - rb)), without the square
                // of |b|, which leaves the doubles for operands below 1e-154
                // or above 1e154 (e^(x+1) over e^(x+2) at -680).
                const double room = std::fabs(b.v) - b.r;
                r = std::fabs(a.v) / std::fabs(b.v) * (b.r / room) + a.r / room;
            }
            push(v, r + oneRounding * std::fabs(v));
            break;
        }
        case UvoOp::Power: {
            const RoundedValue b = pop(), a = pop();
            const double v = powStep(a.v, b.v, failed);
            double spread = 0.0;
            for (const double da : {-a.r, 0.0, a.r})
                for (const double db : {-b.r, 0.0, b.r}) {
                    bool ignored = false;
                    const double w = powStep(a.v + da, b.v + db, ignored);
                    if (!ignored && !isUndefinedValue(w) && std::isfinite(w) && !isUndefinedValue(v))
                        spread = std::max(spread, std::fabs(w - v));
                }
            push(v, spread + 2.0 * oneRounding * std::fabs(v));
            break;
        }
        case UvoOp::LogBase: {
            // Of the two operands only the top one counts.
            const RoundedValue b = pop();
            pop();
            push(b.v, b.r);
            unary(2.0, [&](double a, bool &f) { return logStep(a, f); }, false);
            break;
        }
        case UvoOp::Sin: unary(2.0, [&](double a, bool &f) { return sinStep(a, k, inverseK, f); }, true); break;
        case UvoOp::Cos:
            angle = n > 0 ? stack[n - 1].v : 0.0;
            angleRounding = n > 0 ? stack[n - 1].r : 0.0;
            unary(2.0, [&](double a, bool &f) { return cosStep(a, k, inverseK, f); }, true);
            break;
        case UvoOp::Tan: unary(4.0, [&](double a, bool &f) { return tanStep(a, k, inverseK, f); }, true); break;
        case UvoOp::Sec: unary(4.0, [&](double a, bool &f) { return secStep(a, k, inverseK, f); }, true); break;
        case UvoOp::Cosec: unary(4.0, [&](double a, bool &f) { return cosecStep(a, k, inverseK, f); }, true); break;
        case UvoOp::Cot: unary(4.0, [&](double a, bool &f) { return cotStep(a, k, inverseK, f); }, true); break;
        case UvoOp::Asin: unary(2.0, [&](double a, bool &f) { return asinStep(a, inverseK, f); }, false); break;
        case UvoOp::Acos: unary(2.0, [&](double a, bool &f) { return acosStep(a, inverseK, f); }, false); break;
        case UvoOp::Atan: unary(2.0, [&](double a, bool &) { return atanStep(a, inverseK); }, false); break;
        case UvoOp::Abs: {
            // Exact, and moved by no more than its operand: the same
            // rounding, which a quotient by the operand itself reads.
            const RoundedValue a = pop();
            push(absStep(a.v), a.r);
            break;
        }
        case UvoOp::Gint: unary(0.0, [&](double a, bool &) { return gintStep(a); }, false); break;
        case UvoOp::Sgn: unary(0.0, [&](double a, bool &) { return sgnStep(a); }, false); break;
        case UvoOp::Exp: unary(1.0, [&](double a, bool &) { return expStep(a); }, false); break;
        case UvoOp::Ln: unary(1.0, [&](double a, bool &f) { return lnStep(a, f); }, false); break;
        case UvoOp::Log: unary(1.0, [&](double a, bool &f) { return logStep(a, f); }, false); break;
        case UvoOp::Sqrt: unary(1.0, [&](double a, bool &f) { return sqrtStep(a, f); }, false); break;
        case UvoOp::Cosh: unary(1.0, [&](double a, bool &f) { return coshStep(a, f); }, false); break;
        case UvoOp::Sinh: unary(1.0, [&](double a, bool &f) { return sinhStep(a, f); }, false); break;
        case UvoOp::Tanh: unary(1.0, [&](double a, bool &) { return tanhStep(a); }, false); break;
        case UvoOp::Normal: unary(2.0, [&](double a, bool &) { return normalStep(a); }, false); break;
        case UvoOp::Factorial: unary(0.0, [&](double a, bool &f) { return factorialStep(a, f); }, false); break;
        default: break; // markers take no part
        }
    }
    const RoundedValue top = n > 0 ? stack[n - 1] : RoundedValue{};
    const double v = finalValue(top.v, failed);
    return {v, isUndefinedValue(v) ? std::numeric_limits<double>::quiet_NaN() : top.r};
}

// ---------------------------------------------------------------------------
// Prepared programs.
//
// prepare() turns a compiled array into a program for the same stack
// machine in which
// - the depth of the stack is known before running, so no step checks it
//   (an array that could fill the stack, or that reads the constants when
//   there are none, is run step by step instead);
// - values are not pushed until a step needs them on the stack: a step
//   with a value for an operand reads it directly (the value is x, a
//   number or a register: y or a constant, read once per evaluation);
// - parts made of numbers alone are worked out once (folded), with the
//   very steps evaluation uses, unless a step of them fails;
// - common shapes are single steps: x^2, x+k, k*x and the like.
//
// The kinds of operand of a step: S the value below the top of the stack
// (popped), X the variable x, K the number in the step, R the register in
// the step's index. A step named R<op> has its operands the other way
// round (k - top instead of top - k); PushX<op>K pushes x <op> k.

#define UVO_PREPARED_BINARY(B, Name) \
    B(Name##S) B(Name##X) B(Name##K) B(Name##R) B(PushX##Name##K)
#define UVO_PREPARED_REVERSED(B, Name) \
    B(R##Name##X) B(R##Name##K) B(R##Name##R) B(PushXR##Name##K)
// The one-operand steps, each with the step that works out its operand a:
// <name> on the top, PushX<name> on x (pushing the result).
#define UVO_PREPARED_UNARY(U)                                                                   \
    U(Sin, sinStep(a, UVO_K, inverseK, failed)) U(Cos, cosStep(a, UVO_K, inverseK, failed))     \
    U(Tan, tanStep(a, UVO_K, inverseK, failed)) U(Asin, asinStep(a, inverseK, failed))          \
    U(Acos, acosStep(a, inverseK, failed)) U(Atan, atanStep(a, inverseK))                       \
    U(Abs, absStep(a)) U(Gint, gintStep(a)) U(Exp, expStep(a))                                  \
    U(Ln, lnStep(a, failed)) U(Log, logStep(a, failed))                                         \
    U(Sqrt, sqrtStep(a, failed)) U(Cosh, coshStep(a, failed))                                   \
    U(Sinh, sinhStep(a, failed)) U(Tanh, tanhStep(a))                                           \
    U(Sec, secStep(a, UVO_K, inverseK, failed)) U(Cosec, cosecStep(a, UVO_K, inverseK, failed)) \
    U(Cot, cotStep(a, UVO_K, inverseK, failed)) U(Normal, normalStep(a))                        \
    U(Sgn, sgnStep(a)) U(Factorial, factorialStep(a, failed))                                   \
    U(OneMinusCos, oneMinusCosStep(a, UVO_K, inverseK, failed))                                 \
    U(CosMinusOne, cosMinusOneStep(a, UVO_K, inverseK, failed))
#define UVO_PREPARED_OPS(B)                                                      \
    B(End) B(Load) B(PushX) B(PushK) B(PushR)                                    \
    UVO_PREPARED_BINARY(B, Add) UVO_PREPARED_BINARY(B, Sub)                      \
    UVO_PREPARED_BINARY(B, Mul) UVO_PREPARED_BINARY(B, Div)                      \
    UVO_PREPARED_BINARY(B, Pow)                                                  \
    UVO_PREPARED_REVERSED(B, Sub) UVO_PREPARED_REVERSED(B, Div)                  \
    UVO_PREPARED_REVERSED(B, Pow)                                                \
    B(SafeDivK) B(Square) B(PushXSquare) B(LogBaseS)

enum PreparedOp : int {
#define UVO_ENUM(name) P##name,
    UVO_PREPARED_OPS(UVO_ENUM)
#undef UVO_ENUM
#define UVO_ENUM(name, step) P##name,
    UVO_PREPARED_UNARY(UVO_ENUM)
#undef UVO_ENUM
#define UVO_ENUM(name, step) PPushX##name,
    UVO_PREPARED_UNARY(UVO_ENUM)
#undef UVO_ENUM
    PreparedOpCount
};

// Registers: y, then the constants a, b, c, d and m.
constexpr int RegisterY = 0;
constexpr int RegisterCount = 6;

double runPrepared(const UvoPreparedStep *p, double x, double y,
                   const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    static const void *const handlers[] = {
#define UVO_LABEL(name) &&h_##name,
        UVO_PREPARED_OPS(UVO_LABEL)
#undef UVO_LABEL
#define UVO_LABEL(name, step) &&h_##name,
        UVO_PREPARED_UNARY(UVO_LABEL)
#undef UVO_LABEL
#define UVO_LABEL(name, step) &&h_PushX##name,
        UVO_PREPARED_UNARY(UVO_LABEL)
#undef UVO_LABEL
    };
    static_assert(sizeof(handlers) / sizeof(handlers[0]) == PreparedOpCount);

    // prepare() made sure that the stack never holds more than it can.
    double stack[UvoEvaluator::stackSize + 1];
    double *sp = stack; // the value below the top; stack[0] is never read
    double registers[RegisterCount];
    double top = 0.0;
    double v;
    bool failed = false;
    const double inverseK = angleUnitsPerRadian;
#define UVO_K (1.0 / angleUnitsPerRadian)
#define UVO_NEXT()                \
    do {                          \
        ++p;                      \
        goto *handlers[p->op];    \
    } while (false)
#define UVO_PUSH(value)   \
    do {                  \
        *++sp = top;      \
        top = (value);    \
    } while (false)

    goto *handlers[p->op];

h_End:
    return finalValue(top, failed);

h_Load: {
    // y and the constants the program reads, once per evaluation.
    registers[RegisterY] = y;
    const unsigned used = unsigned(p->index);
    if (used & ~1u) {
        const bool ownSet = typeid(*constants) == typeid(UvoConstantSet);
        for (unsigned rest = used >> 1; rest; rest &= rest - 1) {
            const int i = std::countr_zero(rest);
            registers[1 + i] = ownSet ? static_cast<const UvoConstantSet *>(constants)->valueAt(i)
                                      : constants->constantValue(QLatin1Char("abcdm"[i]));
        }
    }
    UVO_NEXT();
}
h_PushX:
    UVO_PUSH(x);
    UVO_NEXT();
h_PushK:
    UVO_PUSH(p->value);
    UVO_NEXT();
h_PushR:
    UVO_PUSH(registers[p->index]);
    UVO_NEXT();

#define UVO_BINARY_HANDLERS(Name, STEP)        \
    h_##Name##S:                               \
    v = top;                                   \
    top = *sp--;                               \
    top = STEP(top, v);                        \
    UVO_NEXT();                                \
    h_##Name##X:                               \
    top = STEP(top, x);                        \
    UVO_NEXT();                                \
    h_##Name##K:                               \
    top = STEP(top, p->value);                 \
    UVO_NEXT();                                \
    h_##Name##R:                               \
    top = STEP(top, registers[p->index]);      \
    UVO_NEXT();                                \
    h_PushX##Name##K:                          \
    UVO_PUSH(STEP(x, p->value));               \
    UVO_NEXT();
#define UVO_REVERSED_HANDLERS(Name, STEP)      \
    h_R##Name##X:                              \
    top = STEP(x, top);                        \
    UVO_NEXT();                                \
    h_R##Name##K:                              \
    top = STEP(p->value, top);                 \
    UVO_NEXT();                                \
    h_R##Name##R:                              \
    top = STEP(registers[p->index], top);      \
    UVO_NEXT();                                \
    h_PushXR##Name##K:                         \
    UVO_PUSH(STEP(p->value, x));               \
    UVO_NEXT();
#define UVO_ADD(a, b) addStep(a, b)
#define UVO_SUB(a, b) subStep(a, b)
#define UVO_MUL(a, b) mulStep(a, b)
#define UVO_DIV(a, b) divStep(a, b, failed)
#define UVO_POW(a, b) powStep(a, b, failed)
    UVO_BINARY_HANDLERS(Add, UVO_ADD)
    UVO_BINARY_HANDLERS(Sub, UVO_SUB)
    UVO_BINARY_HANDLERS(Mul, UVO_MUL)
    UVO_BINARY_HANDLERS(Div, UVO_DIV)
    UVO_BINARY_HANDLERS(Pow, UVO_POW)
    UVO_REVERSED_HANDLERS(Sub, UVO_SUB)
    UVO_REVERSED_HANDLERS(Div, UVO_DIV)
    UVO_REVERSED_HANDLERS(Pow, UVO_POW)
#undef UVO_ADD
#undef UVO_SUB
#undef UVO_MUL
#undef UVO_DIV
#undef UVO_POW
#undef UVO_BINARY_HANDLERS
#undef UVO_REVERSED_HANDLERS

h_SafeDivK:
    top = safeDivStep(top, p->value);
    UVO_NEXT();
h_Square:
    top = powStep(top, 2.0, failed);
    UVO_NEXT();
h_PushXSquare:
    UVO_PUSH(powStep(x, 2.0, failed));
    UVO_NEXT();
h_LogBaseS:
    // The lower operand is dropped.
    top = logStep(top, failed);
    --sp;
    UVO_NEXT();

#define UVO_UNARY_HANDLERS(name, step) \
    h_##name : {                       \
        const double a = top;          \
        top = step;                    \
        UVO_NEXT();                    \
    }                                  \
    h_PushX##name : {                  \
        const double a = x;            \
        UVO_PUSH(step);                \
        UVO_NEXT();                    \
    }
    UVO_PREPARED_UNARY(UVO_UNARY_HANDLERS)
#undef UVO_UNARY_HANDLERS
#undef UVO_NEXT
#undef UVO_PUSH
#undef UVO_K
}

// Turns a compiled array into a prepared program (see above).
class ProgramBuilder
{
public:
    // False when the array is better run step by step.
    bool build(const UvoExecArray &code);

    std::vector<UvoPreparedStep> steps;
    bool readsConstants = false;

private:
    // A value of the stack as the array would hold it: either on the
    // program's stack already, or a value not yet pushed.
    enum Kind { OnStack, ValueX, ValueK, ValueR };
    struct Item
    {
        Kind kind = ValueK;
        double k = 0.0;
        int index = 0;
        int from = -1;    // the first instruction of the part it is the value of
        bool one = false; // the number 1 as written
    };

    void put(int op, double k = 0.0, int index = 0) { steps.push_back({op, index, k}); }
    // Pushes an item that is not on the stack yet.
    void push(const Item &item);
    // The top item, or a 0 on an empty stack (as the array reads it).
    Item pop();
    void pushValue(Kind kind, double k = 0.0, int index = 0) { items.push_back({kind, k, index, from}); }
    void pushOnStack() { items.push_back({OnStack, 0.0, 0, from}); }
    // 1 - cos(u) or cos(u) - 1 as written, as one step (see interpret).
    bool fuseCosineBesideOne(const Item &a, const Item &b);
    // `top <op> operand` with operand not on the stack.
    void emitWithOperand(int op, const Item &operand);
    void binary(int op);
    void unary(int op);
    void logBase();

    std::vector<Item> items; // the array's stack, bottom first
    unsigned registersUsed = 0;
    int from = -1;                         // where the next item's part begins
    int previous = UvoOp::End;             // the instruction before the current one
    int beforePrevious = UvoOp::End;       // and the one before that
};

// Prepared opcodes of a two-operand step by kind of operand, in the order
// of UVO_PREPARED_BINARY and UVO_PREPARED_REVERSED.
int binaryBase(int op)
{
    switch (op) {
    case UvoOp::Add: return PAddS;
    case UvoOp::Subtract: return PSubS;
    case UvoOp::Multiply: return PMulS;
    case UvoOp::Divide: return PDivS;
    default: return PPowS;
    }
}

int reversedBase(int op)
{
    switch (op) {
    case UvoOp::Subtract: return PRSubX;
    case UvoOp::Divide: return PRDivX;
    default: return PRPowX;
    }
}

bool isCommutative(int op)
{
    return op == UvoOp::Add || op == UvoOp::Multiply;
}

// The two-operand step of the array's opcode on numbers; false when it fails.
bool foldBinary(int op, double a, double b, double &result)
{
    bool failed = false;
    switch (op) {
    case UvoOp::Add: result = addStep(a, b); break;
    case UvoOp::Subtract: result = subStep(a, b); break;
    case UvoOp::Multiply: result = mulStep(a, b); break;
    case UvoOp::Divide: result = divStep(a, b, failed); break;
    default: result = powStep(a, b, failed); break;
    }
    return !failed;
}

// The one-operand step on a number, for the steps that do not depend on
// the angle system; false when it fails or cannot be worked out now.
bool foldUnary(int op, double a, double &result)
{
    bool failed = false;
    switch (op) {
    case UvoOp::Abs: result = absStep(a); break;
    case UvoOp::Gint: result = gintStep(a); break;
    case UvoOp::Exp: result = expStep(a); break;
    case UvoOp::Ln: result = lnStep(a, failed); break;
    case UvoOp::Log: result = logStep(a, failed); break;
    case UvoOp::Sqrt: result = sqrtStep(a, failed); break;
    case UvoOp::Cosh: result = coshStep(a, failed); break;
    case UvoOp::Sinh: result = sinhStep(a, failed); break;
    case UvoOp::Tanh: result = tanhStep(a); break;
    case UvoOp::Normal: result = normalStep(a); break;
    case UvoOp::Sgn: result = sgnStep(a); break;
    case UvoOp::Factorial: result = factorialStep(a, failed); break;
    default: return false;
    }
    return !failed;
}

int preparedUnary(int op)
{
    switch (op) {
    case UvoOp::Sin: return PSin;
    case UvoOp::Cos: return PCos;
    case UvoOp::Tan: return PTan;
    case UvoOp::Asin: return PAsin;
    case UvoOp::Acos: return PAcos;
    case UvoOp::Atan: return PAtan;
    case UvoOp::Abs: return PAbs;
    case UvoOp::Gint: return PGint;
    case UvoOp::Exp: return PExp;
    case UvoOp::Ln: return PLn;
    case UvoOp::Log: return PLog;
    case UvoOp::Sqrt: return PSqrt;
    case UvoOp::Cosh: return PCosh;
    case UvoOp::Sinh: return PSinh;
    case UvoOp::Tanh: return PTanh;
    case UvoOp::Sec: return PSec;
    case UvoOp::Cosec: return PCosec;
    case UvoOp::Cot: return PCot;
    case UvoOp::Normal: return PNormal;
    case UvoOp::Sgn: return PSgn;
    case UvoOp::Factorial: return PFactorial;
    default: return -1;
    }
}

void ProgramBuilder::push(const Item &item)
{
    switch (item.kind) {
    case ValueX: put(PPushX); break;
    case ValueK: put(PPushK, item.k); break;
    case ValueR: put(PPushR, 0.0, item.index); break;
    case OnStack: break;
    }
}

ProgramBuilder::Item ProgramBuilder::pop()
{
    if (items.empty())
        return Item{};
    const Item item = items.back();
    items.pop_back();
    return item;
}

void ProgramBuilder::emitWithOperand(int op, const Item &operand)
{
    const int base = binaryBase(op);
    switch (operand.kind) {
    case ValueX: put(base + 1); break;
    case ValueK:
        if (op == UvoOp::Power && operand.k == 2.0)
            put(PSquare);
        else if (op == UvoOp::Divide && isSafeDivisor(operand.k))
            put(PSafeDivK, operand.k);
        else
            put(base + 2, operand.k);
        break;
    case ValueR: put(base + 3, 0.0, operand.index); break;
    case OnStack: put(base); break;
    }
}

bool ProgramBuilder::fuseCosineBesideOne(const Item &a, const Item &b)
{
    if (steps.empty() || (steps.back().op != PCos && steps.back().op != PPushXCos))
        return false;
    int offset;
    if (previous == UvoOp::Cos && b.kind == OnStack && a.kind == ValueK && a.one && b.from > 0
        && a.from == b.from - 1)
        offset = POneMinusCos - PCos;
    else if (beforePrevious == UvoOp::Cos && previous == UvoOp::Number && b.kind == ValueK && b.one
             && a.kind == OnStack)
        offset = PCosMinusOne - PCos;
    else
        return false;
    steps.back().op += offset;
    return true;
}

void ProgramBuilder::binary(int op)
{
    // The array reads missing operands as 0: with one value on its stack
    // that value is the top operand.
    const Item b = pop();
    const Item a = pop();
    from = a.from;
    if (op == UvoOp::Subtract && fuseCosineBesideOne(a, b)) {
        pushOnStack();
        return;
    }
    if (a.kind == ValueK && b.kind == ValueK) {
        double result;
        if (foldBinary(op, a.k, b.k, result)) {
            pushValue(ValueK, result);
            return;
        }
    }
    if (a.kind == OnStack) {
        // a is the top of the program's stack: b is either above it or the
        // operand of the step.
        emitWithOperand(op, b);
    } else if (b.kind == OnStack) {
        if (isCommutative(op))
            emitWithOperand(op, a);
        else if (a.kind == ValueX)
            put(reversedBase(op));
        else if (a.kind == ValueK)
            put(reversedBase(op) + 1, a.k);
        else
            put(reversedBase(op) + 2, 0.0, a.index);
    } else if (a.kind == ValueX && b.kind == ValueK) {
        if (op == UvoOp::Power && b.k == 2.0)
            put(PPushXSquare);
        else
            put(binaryBase(op) + 4, b.k);
    } else if (a.kind == ValueK && b.kind == ValueX) {
        if (isCommutative(op))
            put(binaryBase(op) + 4, a.k);
        else
            put(reversedBase(op) + 3, a.k);
    } else {
        push(a);
        emitWithOperand(op, b);
    }
    pushOnStack();
}

void ProgramBuilder::unary(int op)
{
    const Item a = pop();
    from = a.from;
    if (a.kind == ValueK) {
        double result;
        if (foldUnary(op, a.k, result)) {
            pushValue(ValueK, result);
            return;
        }
    }
    if (a.kind == ValueX) {
        put(preparedUnary(op) + (PPushXSin - PSin));
    } else {
        push(a);
        put(preparedUnary(op));
    }
    pushOnStack();
}

void ProgramBuilder::logBase()
{
    // Only the top operand counts; the lower one is worked out for its
    // failures alone, so a value not yet pushed is simply dropped.
    const Item b = pop();
    const Item a = pop();
    from = a.from;
    if (a.kind != OnStack) {
        if (b.kind == ValueK) {
            bool failed = false;
            const double result = logStep(b.k, failed);
            if (!failed) {
                pushValue(ValueK, result);
                return;
            }
        }
        push(b);
        put(PLog);
    } else {
        push(b);
        put(PLogBaseS);
    }
    pushOnStack();
}

bool ProgramBuilder::build(const UvoExecArray &code)
{
    // The array's stack may hold one value less than the step-by-step
    // evaluator's; an array that comes closer runs step by step, which
    // fails on the full stack.
    constexpr size_t deepest = UvoEvaluator::stackSize - 2;
    for (int i = 0; i < code.size(); ++i) {
        const UvoExec &e = code.at(i);
        const int op = e.opcode;
        if (op == UvoOp::End)
            break;
        from = i;
        switch (op) {
        case UvoOp::X: case UvoOp::T: case UvoOp::Angle:
            pushValue(ValueX);
            break;
        case UvoOp::Y:
            pushValue(ValueR, 0.0, RegisterY);
            registersUsed |= 1u << RegisterY;
            break;
        case UvoOp::ConstA: case UvoOp::ConstB: case UvoOp::ConstC: case UvoOp::ConstD: case UvoOp::ConstM:
            pushValue(ValueR, 0.0, 1 + op - UvoOp::ConstA);
            registersUsed |= 1u << (1 + op - UvoOp::ConstA);
            readsConstants = true;
            break;
        case UvoOp::Number:
            pushValue(ValueK, e.value);
            items.back().one = e.value == 1.0;
            break;
        case UvoOp::Pi:
            pushValue(ValueK, Pi);
            break;
        case UvoOp::E:
            pushValue(ValueK, E);
            break;
        case UvoOp::Multiply: case UvoOp::Divide: case UvoOp::Add: case UvoOp::Subtract: case UvoOp::Power:
            binary(op);
            break;
        case UvoOp::LogBase:
            logBase();
            break;
        default:
            if (preparedUnary(op) >= 0)
                unary(op);
            // anything else takes no part
            break;
        }
        if (items.size() > deepest)
            return false;
        beforePrevious = previous;
        previous = op;
    }
    if (items.empty())
        pushValue(ValueK, 0.0);
    Item &result = items.back();
    push(result);
    put(PEnd);
    if (registersUsed)
        steps.insert(steps.begin(), UvoPreparedStep{PLoad, int(registersUsed), 0.0});
    return true;
}

} // namespace

void UvoEvaluator::prepare(UvoExecArray &code)
{
    code.dropPrepared();
    ProgramBuilder builder;
    if (!builder.build(code))
        return;
    code.prepared = std::move(builder.steps);
    code.preparedReadsConstants = builder.readsConstants;
}

double UvoEvaluator::evaluate(const UvoExecArray *code, double x, double y,
                              const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    if (!code)
        return 0.0;
    if (!code->prepared.empty() && (constants || !code->preparedReadsConstants))
        return runPrepared(code->prepared.data(), x, y, constants, angleUnitsPerRadian);
    return interpret(*code, x, y, constants, angleUnitsPerRadian);
}

UvoEvaluator::Rounded UvoEvaluator::evaluateRounded(const UvoExecArray *code, double x, double y,
                                                    const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    if (!code)
        return {0.0, 0.0};
    return roundedInterpret(*code, x, y, constants, angleUnitsPerRadian);
}

double angleSine(double angle, double angleUnitsPerRadian)
{
    return angleSine(angle, 1.0 / angleUnitsPerRadian, angleUnitsPerRadian);
}

double angleCosine(double angle, double angleUnitsPerRadian)
{
    return angleCosine(angle, 1.0 / angleUnitsPerRadian, angleUnitsPerRadian);
}

UvoPoint UvoFunction5::evaluate(double x, double y) const
{
    const double units = plane ? plane->angleUnitsPerRadian() : 1.0;
    const double v = UvoEvaluator::evaluate(currentCode, x, y, options.constants, units);
    // Where a restriction on the line's values leaves the point out, the
    // line has no value: sampling, closing in on its ends, points of
    // interest and hit tests all see it end there.
    if (restrictionUse == RestrictionUse::Values && !isUndefinedValue(v) && !valueWithinRestriction(x, v))
        return UvoPoint(x, UvoNoValue);
    return UvoPoint(x, v);
}

double UvoFunction5::formulaValue(double x) const
{
    return UvoEvaluator::evaluate(currentCode, x, UvoNoValue, options.constants, angleUnitsPerRadian());
}

void UvoFunction5::evaluateAt(UvoCurveSample *samples, qsizetype count) const
{
    const double units = plane ? plane->angleUnitsPerRadian() : 1.0;
    const bool restricted = restrictionUse == RestrictionUse::Values;
    for (qsizetype i = 0; i < count; ++i) {
        const double x = samples[i].point.x;
        const double v = UvoEvaluator::evaluate(currentCode, x, UvoNoValue, options.constants, units);
        samples[i].point.y = restricted && !isUndefinedValue(v) && !valueWithinRestriction(x, v) ? UvoNoValue : v;
    }
}

UvoEvaluator::Rounded UvoFunction5::evaluateRounded(double x) const
{
    const double units = plane ? plane->angleUnitsPerRadian() : 1.0;
    const UvoEvaluator::Rounded r = UvoEvaluator::evaluateRounded(currentCode, x, UvoNoValue, options.constants, units);
    if (restrictionUse == RestrictionUse::Values && !isUndefinedValue(r.value) && !valueWithinRestriction(x, r.value))
        return {UvoNoValue, std::numeric_limits<double>::quiet_NaN()};
    return r;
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
