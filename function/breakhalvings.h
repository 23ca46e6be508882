#pragma once
// The looks and halvings the searches for breaks share (sample; close in on
// breaks; list the points): whether a value is one, the nearest look at a
// place, whether a pair of samples stands out, whether five values are
// smooth, the halvings to a change of sign, to the largest size, to the
// two sides of a jump and to the last place with a value, and the plain
// place a teacher means by a jump.
#include "foundation/undefinedvalues.h"
#include "function/breaktuning.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace curvebreaks {

inline bool hasValue(double v)
{
    // The marks lie next to one another, far from the values a curve
    // takes: one comparison tells most values from all three.
    return std::isfinite(v) && !(v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v));
}

// How many evaluations per sample the searches for breaks may spend on
// sample pairs where they find none. A curve that swings faster than its
// samples (sin(100x)) makes every pair a candidate: past the budget only
// pairs whose search finds a break have been paid for, and the rest are
// no longer looked into, so a replot costs about what sampling does.
using breaktuning::fruitlessLooksPerSample;

// Whether the pair of samples y0, y1 stands out from the pairs beside it
// (before y0 and after y1, either without value where there is none): it
// changes by far more than they do, or its values lie far beyond theirs,
// as beside a jump or a pole of either order. What the searches still look
// into once their budget is spent.
inline bool pairStandsOut(double before, double y0, double y1, double after)
{
    const bool l = hasValue(before), r = hasValue(after);
    const double changes = std::max(l ? std::fabs(y0 - before) : 0.0, r ? std::fabs(after - y1) : 0.0);
    const double sizes = std::max(l ? std::fabs(before) : 0.0, r ? std::fabs(after) : 0.0);
    return std::fabs(y1 - y0) > breaktuning::standsOutFactor * changes
           || std::max(std::fabs(y0), std::fabs(y1)) > breaktuning::standsOutFactor * sizes;
}

// Whether the changes beside the pair y0, y1 go the same way, within
// twice each other, and each sample of the pair lies off the straight line
// through its other neighbour and itself, continued over the pair, by more
// than three times the larger of them: a jump against the slope of its
// sides (x-gint(x/2) falls by 1 at -2 and climbs by a quarter a sample on
// both sides, so the pair changes by 3/4 alone), where a smooth curve's
// bend keeps within its changes, and a wave faster than the samples
// changes by unlike amounts beside the pair.
inline bool pairBreaksTrends(double before, double y0, double y1, double after)
{
    if (!hasValue(before) || !hasValue(after))
        return false;
    const double l = y0 - before, r = after - y1;
    if (!((l > 0.0) == (r > 0.0) && std::fabs(l) <= breaktuning::trendsAlike * std::fabs(r)
          && std::fabs(r) <= breaktuning::trendsAlike * std::fabs(l)))
        return false;
    const double changes = breaktuning::trendBreak * std::max(std::fabs(l), std::fabs(r));
    return std::fabs(y1 - (2.0 * y0 - before)) > changes && std::fabs(y0 - (2.0 * y1 - after)) > changes;
}

// The nearest distance from a place worth looking at: a few hundred of its
// last digits, where the rounding of the place itself stops mattering.
inline double closestLook(double place)
{
    return breaktuning::closestLookDigits * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(place))
           + std::numeric_limits<double>::min();
}

// Whether a value is past what a sum of ordinary sizes comes near: the
// end of a stretch where the value is too large for a number (e^x from
// about 709.78 on), also where a small factor keeps the last value well
// below the largest number ((1 - cos x) e^(1/x) in degrees ends at 5e298,
// (1 - cos x)/e^(1/x) at 4e298 where the tiny denominator stops at 0).
inline bool pastLargest(double v)
{
    return !(std::fabs(v) < breaktuning::pastLargestSize);
}

// The value at a place drawn out from three looks toward it, each at half
// the distance of the one before, past the first and second powers of the
// distance.
inline double drawnOut(double nearest, double nearer, double far)
{
    return (8.0 * nearest - 6.0 * nearer + far) / 3.0;
}

// Past the sizes an ordinary value of a curve drawn on a page comes near:
// a divisor that loses its digits to rounding well away from its zero
// (x^3-3x^2+3x-1 within 1e-5 of 1) leaves values of 1e15 and more there.
using breaktuning::ordinaryLimit;

// Whether five values at the ends, the quarter points and the middle of a
// stretch lie on one parabola, to a twentieth of their spread: the curve
// is smooth on the scale of the stretch. A root or a turning point of an
// ordinary curve is, once the stretch is small enough; a pole within the
// stretch never is, as the values beside it run off.
inline bool parabolaFits(double ya, double y1, double ym, double y3, double yc)
{
    if (!hasValue(ya) || !hasValue(yc) || !hasValue(ym) || !hasValue(y1) || !hasValue(y3))
        return false;
    const double p1 = (3.0 * ya + 6.0 * ym - yc) / 8.0;
    const double p3 = (-ya + 6.0 * ym + 3.0 * yc) / 8.0;
    const double spread = std::max({ya, yc, ym, y1, y3}) - std::min({ya, yc, ym, y1, y3});
    const double slack =
        breaktuning::parabolaSlack * spread + breaktuning::parabolaRounding * (std::fabs(ya) + std::fabs(yc));
    return std::fabs(y1 - p1) <= slack && std::fabs(y3 - p3) <= slack;
}

// Whether five values at even steps run one way, each step larger than the
// one before, into their last (1) or first (-1) value, or neither (0): as
// they do toward a pole, where a smooth turn flattens instead.
inline int steepensInto(double y0, double y1, double y2, double y3, double y4)
{
    const double s1 = y1 - y0, s2 = y2 - y1, s3 = y3 - y2, s4 = y4 - y3;
    if ((s1 > 0.0 && s2 > s1 && s3 > s2 && s4 > s3) || (s1 < 0.0 && s2 < s1 && s3 < s2 && s4 < s3))
        return 1;
    if ((s4 > 0.0 && s3 > s4 && s2 > s3 && s1 > s2) || (s4 < 0.0 && s3 < s4 && s2 < s3 && s1 < s2))
        return -1;
    return 0;
}

// How many first halvings of a search look at the quarter points too, to
// stop as soon as the stretch left is smooth (no pole in it): a root or a
// bounded swing is told within a few, a pole is never smooth.
using breaktuning::smoothLooks;

// Where the value changes sign between a and c, halved down to
// neighbouring numbers: the end of the last stretch with the larger size
// (the pole of 1/x, or a root). A place without value met on the way is
// the place.
//
// Where `smooth` is given, the first halvings stop at a stretch on which
// the curve is smooth (a root, no pole), and say so.
template<typename Value>
double signChangePlace(double a, double c, Value valueAt, bool *smooth = nullptr)
{
    double ya = valueAt(a), yc = valueAt(c);
    if (!hasValue(ya))
        return a;
    if (!hasValue(yc))
        return c;
    for (int n = 0; n < breaktuning::halvingsToNeighbours; ++n) {
        const double m = a + (c - a) / 2.0;
        if (m <= a || m >= c)
            break;
        const double ym = valueAt(m);
        if (!hasValue(ym))
            return m;
        if (smooth && n < smoothLooks
            && parabolaFits(ya, valueAt(a + (m - a) / 2.0), ym, valueAt(m + (c - m) / 2.0), yc)) {
            *smooth = true;
            return m;
        }
        if ((ym < 0.0) == (ya < 0.0)) {
            a = m;
            ya = ym;
        } else {
            c = m;
            yc = ym;
        }
    }
    return std::fabs(ya) > std::fabs(yc) ? a : c;
}

// Which half of [a, c] (middle m, values y at a, the quarter points, the
// middle and c) holds the largest size: 1 the left, 0 the right, -1 where
// a place without value is met (at *missing).
template<typename Value>
int largestHalf(double a, double c, double m, const double (&y)[5], Value &valueAt, double *missing)
{
    const double s[5] = {std::fabs(y[0]), std::fabs(y[1]), std::fabs(y[2]), std::fabs(y[3]), std::fabs(y[4])};
    int most = 0;
    for (int j = 1; j < 5; ++j)
        if (s[j] > s[most])
            most = j;
    // The largest in the middle: the half across which the value
    // changes sign, where one does; else the half toward which the size
    // grows beside the middle. The quarter points may lie just past the
    // place on one side and far from it on the other (1/(x-0.001)+1/x
    // between 0.00045 and 0.0027 is larger at 0.00214 than at 0.00101,
    // left and right of its pole at 0.001).
    bool toLeft = most < 2;
    const bool leftTurns = (y[1] < 0.0) != (y[2] < 0.0), rightTurns = (y[3] < 0.0) != (y[2] < 0.0);
    if (most == 2 && leftTurns != rightTurns) {
        toLeft = leftTurns;
    } else if (most == 2) {
        const double h = (c - a) / breaktuning::besideMiddle;
        const double l = valueAt(m - h), r = valueAt(m + h);
        *missing = !hasValue(l) ? m - h : m + h;
        if (!hasValue(l) || !hasValue(r))
            return -1;
        toLeft = std::fabs(l) != std::fabs(r) ? std::fabs(l) > std::fabs(r) : s[1] >= s[3];
    }
    return toLeft;
}

// The place of the largest size of the value between a and c, halved
// toward the quarter point that holds it (a pole of either order, which a
// change of sign alone would not show). A place without value met on the
// way is the place.
//
// Where `smooth` is given, a stretch left on which the curve is smooth
// (a bounded peak, no pole) ends the search, and says so.
//
// Where `steep` is set, values that steepen into the end with the larger
// size keep the search going from the first halving on: the stretch is a
// half that the pole search looks into for that alone.
template<typename Value>
double largestPlace(double a, double c, Value valueAt, bool *smooth = nullptr, bool steep = false)
{
    double ya = valueAt(a), yc = valueAt(c);
    if (!hasValue(ya))
        return a;
    if (!hasValue(yc))
        return c;
    double m = a + (c - a) / 2.0;
    double ym = valueAt(m);
    for (int n = 0; n < breaktuning::halvingsToNeighbours; ++n) {
        if (!hasValue(ym))
            return m;
        const double q1 = a + (m - a) / 2.0, q3 = m + (c - m) / 2.0;
        if (!(q1 > a && q1 < m && q3 > m && q3 < c))
            break;
        const double y1 = valueAt(q1), y3 = valueAt(q3);
        if (!hasValue(y1))
            return q1;
        if (!hasValue(y3))
            return q3;
        // Past the first halving, the stretch kept holds the largest size
        // found: values that steepen into that end may still fit a
        // parabola beside a weak pole just past its quarter point.
        const int steepEnd = n > 0 || steep ? steepensInto(ya, y1, ym, y3, yc) : 0;
        const bool towardLargest = (steepEnd > 0 && std::fabs(yc) >= std::fabs(ya))
                                   || (steepEnd < 0 && std::fabs(ya) >= std::fabs(yc));
        if (smooth && n < smoothLooks && !towardLargest && parabolaFits(ya, y1, ym, y3, yc)) {
            *smooth = true;
            return m;
        }
        const double ys[5] = {ya, y1, ym, y3, yc};
        double missing = 0.0;
        const int toLeft = largestHalf(a, c, m, ys, valueAt, &missing);
        if (toLeft < 0)
            return missing;
        if (toLeft) {
            c = m;
            yc = ym;
            m = q1;
            ym = y1;
        } else {
            a = m;
            ya = ym;
            m = q3;
            ym = y3;
        }
    }
    return m;
}

// Halves the stretch from a to c, across which the value jumps, down to
// neighbouring numbers, keeping the half whose values change more; a and c
// end on the two sides of the jump. False where a place without value is
// met on the way (the jump's place has none).
template<typename Value>
bool jumpNeighbours(double &a, double &c, Value valueAt)
{
    double ya = valueAt(a), yc = valueAt(c);
    for (int h = 0; h < breaktuning::halvingsToNeighbours; ++h) {
        if (!hasValue(ya) || !hasValue(yc))
            return false;
        const double m = a + (c - a) / 2.0;
        if (m <= a || m >= c)
            break;
        const double ym = valueAt(m);
        if (!hasValue(ym))
            return false;
        if (std::fabs(ym - ya) >= std::fabs(yc - ym)) {
            c = m;
            yc = ym;
        } else {
            a = m;
            ya = ym;
        }
    }
    return hasValue(ya) && hasValue(yc);
}

// How plainly a number can be typed: the count of decimals of its
// shortest decimal form (2 for 0.37, not 0.37000000000000005; 0 for 3) when
// that has at most 12 significant digits and 15 decimals, else 100 + q when
// it is the number nearest to p/q or p pi/q for a q up to 12 (4/3, pi/2),
// else 200 + the count of its binary digits where that is 24 or fewer,
// else -1: a place no teacher types.
inline int plainness(double v)
{
    if (!std::isfinite(v))
        return -1;
    if (v == 0.0)
        return 0;
    const QString text = QString::number(v, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(u'e');
    int digits = 0;
    for (qsizetype i = 0; i < e; ++i)
        digits += text.at(i).isDigit();
    const int exponent = text.mid(e + 1).toInt();
    const int decimals = std::max(0, digits - 1 - exponent);
    if (digits <= breaktuning::plainDigits && decimals <= breaktuning::plainDecimals)
        return decimals;
    for (int q = 2; q <= breaktuning::plainDenominator; ++q) {
        const double p = std::round(v * q);
        if (p / q == v)
            return 100 + q;
        const double r = std::round(v * q / M_PI);
        if (r != 0.0 && r * M_PI / q == v)
            return 100 + q;
    }
    // A number of few binary digits, where exact sums and products of
    // powers of two put a jump (gint(x/0.0019073486328125) at its
    // multiples): 200 + the count of its digits, up to 24.
    int exponent2 = 0;
    const double mantissa = std::frexp(std::fabs(v), &exponent2);
    for (int bits = 1; bits <= breaktuning::plainBinaryDigits; ++bits)
        if (std::ldexp(mantissa, bits) == std::round(std::ldexp(mantissa, bits)))
            return 200 + bits;
    return -1;
}

// The place a teacher means by a jump that halving left between the
// neighbouring numbers a < b: the number there, or within a few last
// digits of it (rounding of 4/3 times 3 moves the computed jump by one),
// that can be typed most plainly (0.37 beside 0.37000000000000005). NaN
// where none can (an irrational place).
inline double plainPlaceNear(double a, double b)
{
    // Beside 0 the halving ends where a small argument underflows (2x/2000
    // is 0 below about 5e-321), far more last digits away: the place is 0.
    using breaktuning::besideZero;
    if (std::fabs(a) < besideZero && std::fabs(b) < besideZero)
        return 0.0;
    double best = std::numeric_limits<double>::quiet_NaN();
    int bestPlainness = -1;
    double place = a;
    for (int k = 0; k < breaktuning::plainDigitsBelow; ++k)
        place = std::nextafter(place, -std::numeric_limits<double>::infinity());
    for (int k = 0; k < breaktuning::plainNumbersLooked;
         ++k, place = std::nextafter(place, std::numeric_limits<double>::infinity())) {
        const int p = plainness(place);
        if (p >= 0 && (bestPlainness < 0 || p < bestPlainness)) {
            best = place;
            bestPlainness = p;
        }
    }
    return best;
}

// Where a divisor's zero lies in a gap of rounding from low to high (1 - cos x
// is 0 in double within 6.7e-7 of 0 in gradians): at 0 where the gap holds
// it, else at the number there that can be typed most plainly, else at the
// gap's middle.
inline double placeInGap(double low, double high)
{
    const double middle = low + (high - low) / 2.0, plain = plainPlaceNear(middle, middle);
    return low <= 0.0 && high >= 0.0                          ? 0.0
           : !std::isnan(plain) && plain > low && plain < high ? plain
                                                               : middle;
}

// The last place with a value between a place with one and a place
// without, halved down to neighbouring numbers.
template<typename Value>
double lastValued(double defined, double undefined, Value valueAt)
{
    for (int n = 0; n < breaktuning::halvingsToNeighbours; ++n) {
        const double m = defined + (undefined - defined) / 2.0;
        if (m == defined || m == undefined)
            break;
        (hasValue(valueAt(m)) ? defined : undefined) = m;
    }
    return defined;
}

} // namespace curvebreaks
