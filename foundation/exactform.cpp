#include "foundation/exactform.h"

#include "foundation/angleunits.h"
#include "foundation/numbertext.h"
#include "foundation/valuetext.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;
constexpr double kTolerance = 1e-5;
// A form within this part of the value is the value to the digits of a
// double: some twenty last digits, the rounding of a root search and of the
// function's values about the root.
constexpr long double kDoubleDigits = 4e-15L;
constexpr double kRootFit = 1e-10;
constexpr double kSearchedFit = 2e-6;
constexpr double kTurnFit = 1e-9;
constexpr int kLargestRadicand = 32767;

const int kDenominators[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 18, 20, 24, 25, 27, 30, 32, 33, 36, 40, 45, 50,
    60, 70, 75, 80, 90, 100, 150, 180, 200, 250, 300, 360, 400, 500, 600, 700, 720, 750, 800,
    900, 1000,
    11, 13, 14, 17, 19, 21, 22, 23, 26, 28, 29, 31, 34, 35, 37, 38, 39,
    41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56, 57, 58, 59,
    61, 62, 63, 64, 65, 66, 67, 68, 69, 71, 72, 73, 74, 76, 77, 78, 79,
    81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 93, 94, 95, 96, 97, 98, 99,
    110, 120, 125, 130, 140, 160, 170, 180, 190,
};

// The first 100 primes (2 to 541).
const int *firstPrimes()
{
    static int primes[100];
    static bool filled = false;
    if (!filled) {
        int count = 0;
        for (int n = 2; count < 100; ++n) {
            bool prime = true;
            for (int i = 0; i < count && primes[i] * primes[i] <= n; ++i) {
                if (n % primes[i] == 0) {
                    prime = false;
                    break;
                }
            }
            if (prime)
                primes[count++] = n;
        }
        filled = true;
    }
    return primes;
}

struct ExactForm
{
    int numerator = 0;
    int denominator = 0;
    bool pi = false;
    bool e = false;
    int radicand = 1;
};

// sqrt(n / d) as coefficient * sqrt(radicand) / denominator; false when the
// radicand does not fit.
bool rootForm(int n, int d, ExactForm *form)
{
    qint64 radicand;
    qint64 denominator;
    const double root = std::sqrt(double(d));
    const double rounded = std::round(root);
    if (std::fabs(root - rounded) <= 1e-8) {
        denominator = qint64(rounded);
        radicand = n;
    } else {
        radicand = qint64(n) * d;
        denominator = d;
    }
    qint64 coefficient = 1;
    const int *primes = firstPrimes();
    for (int i = 0; i < 100 && radicand > 1;) {
        const qint64 sq = qint64(primes[i]) * primes[i];
        if (radicand < sq)
            break;
        if (radicand % sq == 0) {
            radicand /= sq;
            coefficient *= primes[i];
        } else {
            ++i;
        }
    }
    if (radicand > kLargestRadicand || radicand < 0)
        return false;
    form->numerator = radicand == 0 ? 0 : int(coefficient);
    form->denominator = int(denominator);
    form->pi = false;
    form->e = false;
    form->radicand = int(radicand);
    return true;
}

// The number the form stands for, worked out in long double.
long double formValue(const ExactForm &f)
{
    long double v = (long double)(f.numerator) / (long double)(f.denominator);
    if (f.radicand > 1)
        v *= std::sqrt((long double)(f.radicand));
    if (f.pi)
        v *= 3.141592653589793238462643383279502884L;
    if (f.e)
        v *= 2.718281828459045235360287471352662498L;
    return v;
}

// A form fits the value within 1e-5 of its denominator (the search), but is
// taken only where it is the value: within the last digits of a double,
// where the value came to its last digits (a root halved down to
// neighbouring numbers, a value of the function). A place found by a
// search on slopes or curvature is known to some eight digits (an
// inflection of x^4-2x^2 lies 2.5e-8 off its place, and its value off
// -5/9 by as much); there a form is also taken where its fraction n/d of
// the searched quantity lies within 2e-6 / d^2 of it: so close a form
// comes by chance to about one value in ten thousand, where the search's
// 1e-5 / d lets -2sr(5)sr(19)e/76 stand for a root 3e-7 away from it, and
// 53e/19 for the root of x^2-6x-12, 9e-9 away. A root the curve touches
// lies in a stretch of zeros (1 + cos x, 7e-13 off pi), and a form within
// 1e-10 / d^2 comes by chance to one root in some hundred million.
// A turning point's search tells how far off the turn it may have ended
// (some eleven digits of the place: the top of sin 5e-13 off pi/2, of
// sin(x)+cos(x) in degrees 1.6e-10 off 45; the lean of a cubic's, 6e-10
// off -sr(6)/3 for x^3-2x), where the places of fast waves come within
// 2e-6 of a form without being it (cos(100x)+|x-7.3|^-0.3 turns 7.7e-7
// off -3pi, (1-cos x)(x-0.25) 3e-7 off pi/4): a form is taken there only
// within that reach, and still only a form simple enough for a searched
// place. Where the search tells no reach (a point read back from a text,
// a corner found on the values), the form n/d must lie within 1e-9 / d^2
// of the value's own size.
bool isTheValue(const ExactForm &form, double a, double q, double residual, int d, UvoValuePrecision known,
                double reach)
{
    if (form.numerator == 0 || form.denominator == 0)
        return false;
    const long double v = formValue(form);
    if (std::fabs(v - (long double)(a)) <= kDoubleDigits * (long double)(a))
        return true;
    switch (known) {
    case UvoValuePrecision::Root: return residual * d <= kRootFit;
    case UvoValuePrecision::Searched: return residual * d <= kSearchedFit;
    case UvoValuePrecision::Turn:
        if (reach > 0.0)
            return std::fabs(v - (long double)(a)) <= (long double)(reach) && residual * d <= kSearchedFit;
        return residual * d <= kTurnFit * q;
    default: return false;
    }
}

// The first denominator, in the order of preference, whose form fits the
// quantity q (a, a^2, a/pi ... of the value a) and is the value; squared
// forms are written as roots.
bool findForm(double q, bool squared, bool pi, bool e, double a, UvoValuePrecision known, double reach,
              ExactForm *found)
{
    for (int d : kDenominators) {
        const int n = roundToInt(d * q);
        const double residual = std::fabs(n - d * q);
        if (!(residual <= kTolerance))
            continue;
        ExactForm form{n, d, false, false, 1};
        if (squared && !rootForm(n, d, &form))
            continue;
        form.pi = pi;
        form.e = e;
        if (isTheValue(form, a, q, residual, d, known, reach)) {
            *found = form;
            return true;
        }
    }
    return false;
}

QString formText(const ExactForm &f)
{
    QString t;
    const bool bracket = f.denominator != 1;
    if (bracket)
        t += QLatin1Char('(');
    const bool factorFollows = f.radicand > 1 || f.pi || f.e;
    if (!(f.numerator == 1 && factorFollows))
        t += formatNumber(f.numerator);
    if (f.radicand > 1) {
        int rest = f.radicand;
        const int *primes = firstPrimes();
        for (int i = 0; i < 100 && rest >= primes[i]; ++i) {
            if (rest % primes[i] == 0) {
                t += QLatin1String("sr(") + formatNumber(primes[i]) + QLatin1Char(')');
                rest /= primes[i];
            }
        }
        if (rest > 1) // a prime factor beyond the table
            t += QLatin1String("sr(") + formatNumber(rest) + QLatin1Char(')');
    }
    if (f.pi)
        t += QLatin1String("pi");
    if (f.e)
        t += QLatin1Char('e');
    if (bracket)
        t += QLatin1String(")/") + formatNumber(f.denominator);
    return t;
}

} // namespace

bool findSimpleFraction(double a, double tolerance, int *numerator, int *denominator)
{
    for (int d : kDenominators) {
        const int n = roundToInt(d * a);
        if (std::fabs(n - d * a) <= tolerance) {
            if (numerator)
                *numerator = n;
            if (denominator)
                *denominator = d;
            return true;
        }
    }
    return false;
}

QString exactValueText(double x, int decimals, bool exact, UvoValuePrecision known, double reach)
{
    // No form is looked for next to 0, where every fraction would fit: the
    // value is written to the label's decimals, so that 0.001 itself (the
    // flat root of (x-0.001)^5 written out) reads as itself, not as 0.
    if (std::fabs(x) <= 0.001)
        return formatNumber(x, decimals);
    if (!exact || !std::isfinite(x))
        return formatNumber(x, decimals);
    const double a = std::fabs(x);
    ExactForm form;
    const bool found = findForm(a, false, false, false, a, known, reach, &form)
                       || findForm(a * a, true, false, false, a, known, reach, &form)
                       || findForm(a / kPi, false, true, false, a, known, reach, &form)
                       || findForm(a * a / kPi / kPi, true, true, false, a, known, reach, &form)
                       || findForm(a / kE, false, false, true, a, known, reach, &form)
                       || findForm(a * a / kE / kE, true, false, true, a, known, reach, &form);
    if (!found || form.numerator == 0)
        return formatNumber(x, decimals);
    if (x < 0)
        form.numerator = -form.numerator;
    return formText(form);
}

QString angleText(double radians, int angleSystem, int decimals)
{
    switch (angleSystem) {
    case 0:
        return formatNumber(radians * UvoDegreesPerRadian, decimals) + QChar(0x00B0);
    case 1: {
        const double deg = roundTo(radians * UvoDegreesPerRadian, decimals);
        if (std::fabs(deg * 4 - roundToInt(deg * 4)) <= 1e-5) {
            UvoValueText v(formatNumber(deg * 8, 0) + QLatin1String("pi/1440"));
            v.add(QStringLiteral("0"));
            return v.displayText();
        }
        return formatNumber(roundTo(radians, decimals)) + QLatin1String("^(rad)");
    }
    case 2:
        return formatNumber(radians * UvoGradiansPerRadian, decimals) + QLatin1String("^g");
    default:
        return QString();
    }
}
