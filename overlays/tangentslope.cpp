// The tangent's slope. Central differences D(h) = (f(x+h) - f(x-h)) / 2h
// are taken over steps that halve from an eighth of |x| (of 1 near 0) down
// to where the doubles around x run out; a Richardson tableau removes the
// h^2, h^4, ... terms of their error, and the entry whose neighbours in the
// tableau agree best for its size, with the rounding of the values over
// its step added, is the slope with its error bound. Where the differences
// grow steadily as the step shrinks, down to the smallest steps that
// rounding leaves clean, the slope grows without bound: a vertical
// tangent, no slope. Boost.Math's finite differences take one step fixed by
// the machine epsilon, which a pole or a large x does not suit, and bound
// only the rounding, so they are not used here.
#include "overlays/tangentslope.h"

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "function/uvofunction5.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr double Eps = std::numeric_limits<double>::epsilon();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Steps: at most this many halvings, and none below this part of |x|
// (of 1 at x = 0), where too few doubles lie between x - h and x + h.
constexpr int MaxRows = 100;
const double SmallestStepPart = std::ldexp(1.0, -40);
// Richardson removes the error terms h^2 .. h^(2 MaxOrder).
constexpr int MaxOrder = 4;

// One central difference: its half-width, its value (not a number where
// either value is undefined) and the rounding of its two values over it.
struct Difference
{
    double h = 0.0;
    double d = NaN;
    double noise = NaN;
};

// The rounding a central difference can take from its two values, each
// rounded in itself and through its argument (sin(x) in degrees at 1000 is
// rounded as 1000 is).
double differenceRounding(double fp, double fm, double xp, double xm, double d)
{
    return Eps * (std::fabs(fp) + std::fabs(fm) + (std::fabs(xp) + std::fabs(xm)) * std::fabs(d)) / (xp - xm);
}

std::vector<Difference> differences(const std::function<double(double)> &f, double x, double first)
{
    std::vector<Difference> rows;
    const double smallest = SmallestStepPart * (x == 0.0 ? 1.0 : std::fabs(x));
    for (double h = first; h >= smallest && int(rows.size()) < MaxRows; h /= 2) {
        const double xp = x + h, xm = x - h;
        const double width = xp - xm;
        if (!(width > 0.0))
            break;
        const double fp = f(xp), fm = f(xm);
        Difference row;
        row.h = width / 2;
        const double d = (fp - fm) / width;
        if (std::isfinite(d)) {
            row.d = d;
            row.noise = differenceRounding(fp, fm, xp, xm, d);
        }
        rows.push_back(row);
    }
    return rows;
}

// The last row of a steady growth: |D| rises by a steady or growing amount
// at each halving of the step over four steps that rounding leaves clean
// (the change in D stands well above the rounding), the last such steps;
// -1 when D does not grow so. On a smooth curve the change shrinks
// fourfold at each halving there; it grows at a vertical tangent.
int growthEnd(const std::vector<Difference> &rows)
{
    const int n = int(rows.size());
    auto change = [&](int i) { return rows[i].d - rows[i - 1].d; };
    auto clean = [&](int i) {
        return i >= 1 && std::isfinite(rows[i].d) && std::isfinite(rows[i - 1].d)
               && std::fabs(change(i)) > 8.0 * (rows[i].noise + rows[i - 1].noise);
    };
    int last = n - 1;
    while (last >= 1 && !clean(last))
        --last;
    if (last < 4)
        return -1;
    for (int i = last; i > last - 4; --i) {
        if (!clean(i))
            return -1;
        const double c = change(i);
        // Away from zero, in the same sense as before.
        if (std::signbit(c) != std::signbit(rows[i].d))
            return -1;
        if (i < last && !(std::fabs(change(i + 1)) >= 0.7 * std::fabs(c)))
            return -1;
    }
    return last;
}

struct Extrapolation
{
    double value = NaN;
    double error = std::numeric_limits<double>::infinity();
    int row = -1;
};

// The Richardson tableau over the differences and its best entry. An
// entry's error is judged from its own order one and two steps further
// on, which carry less of the truncation and more of the rounding, and
// from one step back scaled by the rate at which that order converges:
// where the three agree, the entry is on its plateau. The rounding of its
// own step is added, twice over as the tableau's weights can carry it.
// The best entry is the one with the least error for its size, sizes below
// `scale` (what a slope of the function's size at x would be) counting as
// `scale`: steps far wider than a pole's distance give small differences
// that are wrong by less, but by far more for their size.
Extrapolation bestExtrapolation(const std::vector<Difference> &rows, double scale)
{
    const int n = int(rows.size());
    std::vector<std::array<double, MaxOrder + 1>> t(n);
    for (int i = 0; i < n; ++i) {
        t[i].fill(NaN);
        t[i][0] = rows[i].d;
        double factor = 1.0;
        for (int j = 1; j <= std::min(i, MaxOrder); ++j) {
            factor *= 4.0;
            t[i][j] = t[i][j - 1] + (t[i][j - 1] - t[i - 1][j - 1]) / (factor - 1.0);
        }
    }
    Extrapolation best;
    double bestScore = std::numeric_limits<double>::infinity();
    for (int i = 1; i + 2 < n; ++i) {
        double rate = 4.0;
        for (int j = 1; j <= std::min(i - 1, MaxOrder); ++j) {
            rate *= 4.0;
            const double v = t[i][j];
            const double spread = std::max({std::fabs(v - t[i + 1][j]), std::fabs(t[i + 1][j] - t[i + 2][j]),
                                            std::fabs(t[i - 1][j] - v) / rate});
            const double error = spread + 2.0 * rows[i].noise;
            const double score = error / std::max(std::fabs(v), scale);
            if (std::isfinite(v) && score < bestScore) {
                bestScore = score;
                best = Extrapolation{v, error, i};
            }
        }
    }
    return best;
}

// The value rounded to `places` decimals, or for negative places to tens,
// hundreds, ...: then written as its leading digits and zeros, never with
// the digits of the double's binary expansion past them.
QString roundedText(double value, int places)
{
    if (places >= 0)
        return formatNumber(value, places);
    const double unit = std::pow(10.0, -places);
    if (std::fabs(value) < unit / 2)
        return formatNumber(0.0, 0);
    const int digits = int(std::floor(std::log10(std::fabs(value)))) + 1 + places;
    if (digits < 1)
        return formatNumber(std::round(value / unit) * unit, 0);
    // "1.0142320547e+304": the digits, then zeros up to the exponent.
    const QString scientific = QString::number(std::fabs(value), 'e', digits - 1);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString text = scientific.left(e).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    text += QString(std::max(0, exponent + 1 - int(text.size())), QLatin1Char('0'));
    return value < 0 ? QLocale().negativeSign() + text : text;
}

// The value written with `precision` digits in the format, exactly
// rounded as Qt writes it, and read back.
double writtenValue(double value, std::chars_format format, int precision)
{
    char buffer[512];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    double v = NaN;
    if (written.ec == std::errc())
        std::from_chars(buffer, written.ptr, v);
    return v;
}

// The number roundedText writes: the same digits, read back.
double roundedValue(double value, int places)
{
    if (places >= 0)
        return writtenValue(value, std::chars_format::fixed, places);
    const double unit = std::pow(10.0, -places);
    if (std::fabs(value) < unit / 2)
        return 0.0;
    const int digits = int(std::floor(std::log10(std::fabs(value)))) + 1 + places;
    if (digits < 1)
        return std::round(value / unit) * unit;
    return std::copysign(writtenValue(std::fabs(value), std::chars_format::scientific, digits - 1), value);
}

} // namespace

namespace {

// The function's values as the tangent sees them: as the page states
// them, none where a typed restriction leaves the place out.
class TangentValues
{
public:
    explicit TangentValues(const UvoFunction5 &function) : m_function(function) {}
    double operator()(double x) const
    {
        const double y = m_function.statedValue(x);
        return (isUndefinedValue(y) || !std::isfinite(y)) ? NaN : y;
    }

private:
    const UvoFunction5 &m_function;
};

} // namespace

double tangentValueAt(const UvoFunction5 &function, double x)
{
    return TangentValues(function)(x);
}

double valueRounding(double y, double x, double slope)
{
    return 64.0 * Eps * (std::fabs(y) + std::fabs(x * slope));
}

namespace {

// Whether the slopes from the left and from the right at x differ over the
// step h and a tenth of it.
bool slopesDifferOver(const TangentValues &f, double x, double h)
{
    // The slopes from the left and from the right over two steps, the second
    // a tenth of the first. On a smooth curve their difference is about
    // f''(x) times the step, so it shrinks tenfold with the step; at a
    // corner it stays (abs(x) at 0: 1 and -1), at a cusp it grows
    // (x^(2/3) at 0), and at a jump it grows tenfold. A difference within
    // the rounding of the values over the step decides nothing: a value is
    // rounded in itself and through its argument (sin(x) in degrees at 180
    // is 0 with the error of x times the slope).
    const double fx = f(x);
    if (!std::isfinite(fx))
        return false;
    double difference[2] = {0.0, 0.0};
    double largest = std::fabs(fx);
    double steepest = 0.0;
    for (double &d : difference) {
        const double left = f(x - h);
        const double right = f(x + h);
        if (!std::isfinite(left) || !std::isfinite(right))
            return false;
        largest = std::max({largest, std::fabs(left), std::fabs(right)});
        steepest = std::max({steepest, std::fabs(fx - left) / h, std::fabs(right - fx) / h});
        d = ((right - fx) - (fx - left)) / h;
        h /= 10.0;
    }
    const double rounding = 1e3 * Eps * (largest + std::fabs(x) * steepest) / (10.0 * h);
    return std::fabs(difference[1]) > rounding && std::fabs(difference[1]) > 0.5 * std::fabs(difference[0]);
}

} // namespace

bool slopesDifferAt(const UvoFunction5 &function, double x)
{
    // A corner, cusp or jump looks the same at every scale; a steep smooth
    // stretch beside x (a pole a ten-thousandth away) looks like one at a
    // step wider than its distance only. So the slopes must differ over a
    // millionth of |x| (of 1 near 0; at most a thousandth of |x|) and again
    // over a ten-thousandth of that.
    double h = 1e-6 * std::max(1.0, std::fabs(x));
    if (x != 0.0)
        h = std::min(h, 1e-3 * std::fabs(x));
    const TangentValues f(function);
    return slopesDifferOver(f, x, h) && slopesDifferOver(f, x, 1e-4 * h);
}

UvoSlope extrapolatedSlope(const std::function<double(double)> &f, double x)
{
    if (!std::isfinite(x))
        return {};
    const double fx = f(x);
    if (!std::isfinite(fx))
        return {};
    const double scale = std::max(std::fabs(fx) / std::max(1.0, std::fabs(x)), std::numeric_limits<double>::min());
    // The first step an eighth of |x| (of 1 near 0).
    const std::vector<Difference> rows = differences(f, x, 0.125 * std::max(1.0, std::fabs(x)));
    const Extrapolation best = bestExtrapolation(rows, scale);
    if (!std::isfinite(best.value))
        return {};
    // Growth down to the smallest clean steps, with no plateau below it,
    // is a slope without bound.
    if (const int end = growthEnd(rows); end >= 0 && best.row <= end)
        return {};
    UvoSlope slope;
    slope.value = best.value;
    slope.error = std::max(best.error, 4.0 * Eps * std::fabs(best.value));
    return slope;
}

UvoSlope tangentSlope(const UvoFunction5 &function, double x)
{
    if (slopesDifferAt(function, x))
        return {};
    const TangentValues f(function);
    return extrapolatedSlope([&f](double t) { return f(t); }, x);
}

QString trueDigitsText(double value, double error, int decimals, double *shown)
{
    if (shown)
        *shown = NaN;
    if (!std::isfinite(value) || !std::isfinite(error) || error < 0.0)
        return QString();
    // Both ends of value ± error written alike at some number of places:
    // every value between them, the true one too, is written so. Places
    // whose unit is below twice the error cannot do.
    int places = decimals;
    if (error > 0.0)
        places = std::min(decimals, int(std::ceil(-std::log10(2.0 * error))));
    for (; places >= -400; --places) {
        const QString low = roundedText(value - error, places);
        if (low != roundedText(value + error, places))
            continue;
        // Rounded to tens or more, 0 says nothing.
        if (places < 0 && low == QLatin1String("0"))
            return QString();
        if (shown)
            *shown = roundedValue(value - error, places);
        return low;
    }
    return QString();
}
