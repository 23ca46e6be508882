#pragma once
// Lines with poles and lines whose values only pass the largest double,
// generated from a seed, each with its text as typed and its closed form in
// long double, where e^710 is still a number. The tests judge every
// vertical asymptote a page states by the closed form alone: the values
// must grow without bound as the place is approached from one side at
// least.
#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <functional>
#include <limits>

namespace PoleClosedForms {

using Value = std::function<long double(long double)>;

// A line as typed, its value, and the place of its pole where it has one
// (NaN where it has none).
struct Line
{
    QString text;
    Value value;
    double pole = std::numeric_limits<double>::quiet_NaN();
    // Poles at every turn of a wave, too many to name: only those stated
    // are judged.
    bool periodic = false;
};

// A number as a line's text writes it: the fewest decimals that read as
// the same double, never with an exponent, which would read as the
// constant e.
inline QString written(double v)
{
    for (int decimals = 0;; ++decimals) {
        const QString t = QString::number(v, 'f', decimals);
        if (t.toDouble() == v || decimals == 20)
            return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
    }
}

// x - c as typed: "x-1.5", "x+1.5" or "x".
inline QString shifted(double c)
{
    return c < 0 ? "x+" + written(-c) : c > 0 ? "x-" + written(c) : QStringLiteral("x");
}

// Whether the value grows without bound toward the place from the side
// (-1 from the left, +1 from the right): looked at from half the width
// away at halving distances down to `nearest`, its size rises over the
// last twelve halvings in a row, each rise by no less than 0.7 of the one
// before. ln x keeps its rise, 1/x^p multiplies it, e^(1/x) rises past
// even the largest long double; a finite value that passes the largest
// double (e^x near 709.78) rises by half as much at each halving, as any
// value with a slope does.
inline bool growsWithoutBoundToward(const Value &f, double place, double side, double width, double nearest)
{
    long double previous = std::numeric_limits<long double>::quiet_NaN();
    long double rise = previous;
    int growing = 0;
    // The looks start where the value is a number even in long double:
    // e^(2/x) passes its largest within 1/5000 of 0, and from there runs
    // past it at the next halving.
    long double d = width / 2.0L;
    while (std::isinf(f(place + side * d)) && d < 1e6L * width)
        d *= 2.0L;
    for (; d >= nearest; d /= 2.0L) {
        const long double v = std::fabs(f(place + side * d));
        if (std::isnan(v))
            return false;
        if (std::isinf(v))
            return std::isnan(rise) || rise > 0.0L;
        if (!std::isnan(previous)) {
            const long double r = v - previous;
            growing = r > 0.0L && (std::isnan(rise) || r >= 0.7L * rise) ? growing + 1 : 0;
            rise = r;
        }
        previous = v;
    }
    return growing >= 12;
}

// From either side; the place must be right to a billionth of the view.
inline bool growsWithoutBound(const Value &f, double place, double width, double viewWidth)
{
    const double nearest = 1e-9 * viewWidth;
    return growsWithoutBoundToward(f, place, -1.0, width, nearest)
           || growsWithoutBoundToward(f, place, 1.0, width, nearest);
}

// Radians in one unit of the angle: degrees 0, radians 1, gradians 2.
inline long double radiansPerUnit(int angles)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    return angles == 0 ? pi / 180.0L : angles == 2 ? pi / 200.0L : 1.0L;
}

// b^(p(x)) for b e, 10 or 2 and a polynomial p of degree 1 to 3 that runs
// past ln(largest double)/ln(b) within `extent` of 0 (e^(0.5x^2-3x+1),
// 10^(-2x^3+x)): it has no pole anywhere.
inline Line overflowingPower(QRandomGenerator &rng, double extent)
{
    static const char *bases[] = {"e", "10", "2"};
    const int b = int(rng.bounded(3));
    const long double logBase = b == 0 ? 1.0L : b == 1 ? std::log(10.0L) : std::log(2.0L);
    for (;;) {
        const int degree = 1 + int(rng.bounded(3));
        double k[4] = {0.0, 0.0, 0.0, 0.0};
        QString p;
        for (int j = degree; j >= 0; --j) {
            k[j] = std::round((rng.generateDouble() * 2 - 1) * 40) / 10;
            if (k[j] == 0.0)
                continue;
            const QString term = j == 0 ? written(std::fabs(k[j]))
                                        : (std::fabs(k[j]) == 1.0 ? QString() : written(std::fabs(k[j])))
                                              + (j == 1 ? QStringLiteral("x") : "x^" + QString::number(j));
            p += (k[j] < 0 ? "-" : p.isEmpty() ? "" : "+") + term;
        }
        if (k[degree] == 0.0)
            continue;
        auto poly = [k](long double x) { return k[0] + x * (k[1] + x * (k[2] + x * k[3])); };
        // The exponent passes the largest double's within the extent.
        const long double largest = std::log(static_cast<long double>(std::numeric_limits<double>::max())) / logBase;
        if (std::max(poly(-extent), poly(extent)) <= 1.2L * largest)
            continue;
        Line line;
        line.text = QStringLiteral("y=%1^(%2)").arg(bases[b], p);
        line.value = [poly, logBase](long double x) { return std::exp(logBase * poly(x)); };
        return line;
    }
}

// e^(k/(x-c)) or e^(-k/(x-c)): a pole at c from one side, where the value
// passes the largest double within about k/709.78 of it, and a hole at
// (c, 0) on the other side.
inline Line oneSidedPole(QRandomGenerator &rng, double c)
{
    const double k = std::round((0.2 + rng.generateDouble() * 2.8) * 10) / 10;
    const double sign = rng.bounded(2) ? -1.0 : 1.0;
    Line line;
    line.text = QStringLiteral("y=e^(%1/(%2))").arg(written(sign * k), shifted(c));
    line.value = [k, sign, c](long double x) {
        const long double d = x - static_cast<long double>(c);
        return d == 0.0L ? std::numeric_limits<long double>::quiet_NaN() : std::exp(sign * k / d);
    };
    line.pole = c;
    return line;
}

// A weak pole beside a wave faster than a view of +-10 has samples: sin or
// cos of k x, k from 50 to 300 radians a unit (written in the angle unit),
// plus ln(abs(x-c)), abs(x-c)^(-p) for p from 0.2 to 0.95, or
// 1/(sqrt(abs(x-c))).
inline Line weakPoleBesideWave(QRandomGenerator &rng, int angles, double c)
{
    const long double perUnit = radiansPerUnit(angles);
    const double k = std::round(double((50 + rng.generateDouble() * 250) / perUnit) * 100) / 100;
    const bool cosine = rng.bounded(2);
    const int kind = int(rng.bounded(3));
    const double p = kind == 1 ? std::round((0.2 + rng.generateDouble() * 0.75) * 100) / 100 : 0.5;
    const QString wave = QStringLiteral("%1(%2x)").arg(cosine ? "cos" : "sin", written(k));
    const QString at = QStringLiteral("abs(%1)").arg(shifted(c));
    const QString pole = kind == 0   ? QStringLiteral("ln(%1)").arg(at)
                         : kind == 1 ? QStringLiteral("%1^(-%2)").arg(at, written(p))
                                     : QStringLiteral("1/(sqrt(%1))").arg(at);
    Line line;
    line.text = QStringLiteral("y=%1+%2").arg(wave, pole);
    line.value = [=](long double x) {
        const long double a = std::fabs(x - static_cast<long double>(c));
        const long double w = cosine ? std::cos(k * perUnit * x) : std::sin(k * perUnit * x);
        if (a == 0.0L)
            return std::numeric_limits<long double>::quiet_NaN();
        return w + (kind == 0 ? std::log(a) : std::pow(a, -static_cast<long double>(p)));
    };
    line.pole = c;
    return line;
}

} // namespace PoleClosedForms
