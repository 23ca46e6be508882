#pragma once
// The truth check: a case's function is set on a graph page, which is
// drawn into the recording paint device; then every statement the page
// makes about it is held against the check's own evaluation of the
// function (truthoracle.h), never against the program's: the points it
// lists (intercepts, turning points, inflections, holes, vertical
// asymptotes and their dashed lines), the circles and dotted risers of
// jumps, the curve's strokes, and the cells of a table of values, and the
// digits of the labels of roots, extremes and inflections against the
// stretch where the values are level about the point (checkLabelDigits),
// and a turn's and a root's against the place itself, closed in on to the
// long doubles (checkOrdinaryPlace); an extreme's values leave its level
// its way on both sides (no extreme in the middle of a step or on a level
// bend); a stretch level within rounding holds at most one point of a kind
// (checkOnePlaceAStretch); a value that is 0 reads 0 (checkZeroValue).
// The breaks and roots the case knows of must each be stated as well: an
// asymptote at every pole, an x intercept where the curve crosses 0, the
// circles and riser of every jump, the mark of every hole, every flat
// place (a multiple root, a flat extreme, a level bend), a root at a closed end of the
// restriction; and of a function drawn as points, the point of every place
// of the step in the view, none where the domain leaves it out.
//
// Every tolerance is set so that a correct page is never blamed: places
// are compared to a millionth of the view's width, far below a pixel and
// far above the neighbouring numbers the page closes in to; values are
// compared within the bound the evaluation gives for the program's own
// double rounding (truthoracle.h) and a ten millionth of the view's height.
#include "common/recordingdevice.h"
#include "common/truthcases.h"
#include "document/uvographwidget.h"
#include "foundation/numbertext.h"
#include "function/uvoconstantset.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvooptionpoi.h"
#include "overlays/uvotableofvalues.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace truth {

// What the page says that the function does not do, or leaves unsaid.
struct Finding
{
    QString statement; // the page's statement, or what is missing
    QString truth;     // what the function does there
};

// One case as the page drew it, and what the check found.
struct Outcome
{
    Case k;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0; // the view the page laid out
    QRect plot;
    bool compiled = false;
    std::vector<Finding> findings;
    QStringList statements; // everything the page said, for a report

    QString describe(const Finding &f) const
    {
        return QStringLiteral("%1\n    unit %2; view x %3 .. %4, y %5 .. %6 (typed x %7 .. %8, y %9 .. %10); "
                              "page %11x%12 %13%14%15\n    says: %16\n    but:  %17\n    rerun: %18")
            .arg(k.text, unitName(k.unit))
            .arg(xMin, 0, 'g', 10).arg(xMax, 0, 'g', 10).arg(yMin, 0, 'g', 10).arg(yMax, 0, 'g', 10)
            .arg(k.xMin, k.xMax, k.yMin, k.yMax)
            .arg(k.size.width()).arg(k.size.height())
            .arg(k.arrowMargins ? QStringLiteral("with arrow margins") : QStringLiteral("plot on its limits"))
            .arg(k.tableStart.isEmpty() ? QString()
                                        : QStringLiteral(", table from %1 step %2").arg(k.tableStart, k.tableStep))
            .arg(k.swedish ? QStringLiteral(", Swedish numbers") : QString())
            .arg(f.statement, f.truth)
            .arg(!k.rerun.isEmpty() ? k.rerun
                                    : QStringLiteral("UVO_TRUTH_CASE=\"%1\" tst_truthcheck, or the data tag \"%1\"").arg(k.name()));
    }
};

namespace detail {

inline QString num(real v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10Lg", v);
    return QString::fromLatin1(text);
}

// A place to the digits that tell neighbouring ones apart.
inline QString place(real v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", v);
    return QString::fromLatin1(text);
}

// The number a teacher means by a double the page names: the shortest
// decimal that reads back as it (0.1 for 0.1000000000000000055).
inline real plainNumber(double a)
{
    return std::strtold(QString::number(a, 'g', QLocale::FloatingPointShortest).toLatin1().constData(), nullptr);
}

// A number as the table writes it, in the default locale; NaN for a text
// that is no number.
inline real readCell(QString s)
{
    const QLocale locale;
    s.replace(QChar(0x2212), QLatin1Char('-'));
    s.replace(locale.negativeSign(), QStringLiteral("-"));
    s.replace(locale.decimalPoint(), QStringLiteral("."));
    const QByteArray bytes = s.toLatin1();
    char *end = nullptr;
    const real v = std::strtold(bytes.constData(), &end);
    return end && *end == 0 && !bytes.isEmpty() ? v : std::numeric_limits<real>::quiet_NaN();
}

} // namespace detail

// The function of a case on the view the page laid out: its values and
// the behaviour of its values near a place.
class Judge
{
public:
    Judge(const Case &k, real xMin, real xMax, real yMin, real yMax, QRect plot)
        : k(k), xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax),
          width(xMax - xMin), height(yMax - yMin),
          pixelX(width / std::max(1, plot.width())), pixelY(height / std::max(1, plot.height()))
    {
    }

    Val at(real x, real placeRounding = 0) const { return valueOf(k, x, placeRounding); }

    // Places are told apart to a millionth of the view.
    real placeTolerance() const { return 1e-6L * width; }
    // A value the page gives for the function's: the program's own
    // rounding, which the evaluation bounds, and a ten millionth of the
    // view's height or of the value (a label shows fewer digits).
    real valueTolerance(const Val &v) const
    {
        return 4 * v.e + 1e-7L * std::max(std::fabs(v.v), height);
    }
    real limitTolerance(real v) const { return 1e-7L * std::max(std::fabs(v), height); }

    // --- Behaviour toward a place from one side ---------------------------

    struct Side
    {
        enum Kind { Finite, Unbounded, Empty, Unknown } kind = Unknown;
        real limit = 0; // Finite: the value the side settles on
        int sign = 0;   // Unbounded: the sign of the values
    };

    // The distances at which a side is looked at: from start down to 16
    // doubles from the place (within the rounding of an angle in radians
    // the evaluation takes the whole angle itself).
    std::vector<real> distances(real c, real start) const
    {
        std::vector<real> d;
        const real closest = std::max(16 * doubleUlp(c), 1e4L * longUlp(c));
        for (real r = start; r >= closest && d.size() < 90; r /= 2)
            d.push_back(r);
        return d;
    }

    // Whether the values grow without bound toward c from side s: over the
    // last twenty halvings of the distance they rise every time, with one
    // sign, and the rise does not fade: the last rise is at least half the
    // first, and none is below 0.7 of the one before. The rise stays the
    // same (ln 2) beside ln|x| and grows beside 1/x; it fades to nothing
    // where a finite function is only steep (e^x near 709.78, past the
    // largest double: by half each time) and where it settles as a root
    // does (x^(1/3) + 1 at 0: by 2^(-1/3), to a tenth over ten halvings).
    // Values past the largest long double count as unbounded after rises
    // that did not fade, or at once (e^(1/x) a quarter pixel from 0 in a
    // view of a thousandth).
    bool growsWithoutBound(real c, int s, real start, int *sign = nullptr) const
    {
        const std::vector<real> d = distances(c, start);
        std::vector<real> v;
        bool cutByRounding = false;
        for (const real r : d) {
            const Val y = at(c + s * r);
            // Closer in, the evaluation's own rounding decides (1 - cos x
            // is 0 in long double a billionth of a radian from 0): the
            // values stop there.
            // A quotient by a power of e that passes below the smallest long
            // double, after values past the largest double, is past the
            // largest long double ((x)/(e^(1/x)) left of 0 really runs off
            // to -infinity; the doubles stopped long before).
            if (!y.exists && y.underflow && !v.empty() && std::fabs(v.back()) > largestDouble) {
                v.push_back(std::copysign(std::numeric_limits<real>::infinity(), v.back()));
                break;
            }
            // So it is where the first look already lies past that (x/e^(1/x)
            // a quarter pixel left of 0 in a view of a thousandth): out from
            // there, the first value is past the largest double and shrinks
            // farther out still.
            if (!y.exists && y.underflow && v.empty())
                return runsOffPastLongDouble(c, s, r, sign);
            if (!y.exists && y.has == Has::Unsure) {
                cutByRounding = true;
                break;
            }
            // The first looks can fall on other places without value (the
            // poles of sqrt(x)/sin(x) every pi, the first look 9 pi out):
            // the run is read from the first value on.
            if (!y.exists && v.empty())
                continue;
            if (!y.exists)
                return false;
            // Past the largest double the program has no value at all and
            // its rounding bound says nothing of the long double, which
            // still holds the value (a power of e below the smallest double
            // in a denominator).
            if (std::isfinite(y.v) && !(std::fabs(y.v) > largestDouble) && y.e / 2048 > std::fabs(y.v) / 16) {
                cutByRounding = true;
                break;
            }
            v.push_back(y.v);
            if (std::isinf(y.v))
                break;
        }
        if (v.empty())
            return false;
        const int n = int(v.size());
        const bool overflowed = std::isinf(v.back());
        // Where the program's own rounding ends the looks early (1 - cos x
        // in degrees is 0 in double within 6e-7 of 0, where the long double
        // still holds 1/(1-cos x) running off as 1/x^2), six looks whose
        // rises grow by a third at least each time are enough: a power
        // pole's rises grow so all the way, while a smooth peak's fade.
        bool growing = cutByRounding && n >= 6;
        for (int i = 2; growing && i < n; ++i)
            growing = std::fabs(v[i]) - std::fabs(v[i - 1]) >= 1.3L * (std::fabs(v[i - 1]) - std::fabs(v[i - 2]))
                      && std::fabs(v[i - 1]) - std::fabs(v[i - 2]) > 0;
        if (!overflowed && !growing && n < 11)
            return false;
        int from = std::max(1, n - (overflowed ? 8 : 20));
        const int sg = v.back() > 0 ? 1 : -1;
        // Past the largest long double, only the looks after the curve's
        // last change of sign count, where three at least went before in
        // one sign: (x-0.001)e^(1/x) crosses 0 at 0.001 on its way to
        // -infinity right of 0, past the long doubles within 9e-5 of it.
        if (overflowed) {
            int run = n - 1;
            while (run > 0 && (v[run - 1] > 0 ? 1 : -1) == sg)
                --run;
            if (run > 0 && n - 1 - run >= 3)
                from = std::max(from, run + 1);
        }
        real previousRise = -1, firstRise = -1;
        for (int i = from; i < n; ++i) {
            if ((v[i] > 0 ? 1 : -1) != sg || (v[i - 1] > 0 ? 1 : -1) != sg)
                return false;
            if (std::isinf(v[i]))
                break;
            const real rise = std::fabs(v[i]) - std::fabs(v[i - 1]);
            if (!(rise > 0) || (previousRise > 0 && rise < 0.7L * previousRise))
                return false;
            if (firstRise < 0)
                firstRise = rise;
            previousRise = rise;
        }
        if (!overflowed && previousRise < 0.5L * firstRise)
            return false;
        if (sign)
            *sign = sg;
        return true;
    }

    // Whether the values from side s of c, past the largest long double at
    // distance r (a quotient by a power of e below the smallest long
    // double), run off there: out from r at doubling distances, within the
    // view's width, the first value is past the largest double, and the
    // next one out is smaller in size, of the same sign.
    bool runsOffPastLongDouble(real c, int s, real r, int *sign) const
    {
        for (real d = 2 * r; d <= width; d *= 2) {
            const Val y = at(c + s * d);
            if (!y.exists && y.underflow)
                continue;
            const Val farther = at(c + s * 2 * d);
            if (!y.exists || !std::isfinite(y.v) || !(std::fabs(y.v) > largestDouble) || !farther.exists
                || (farther.v > 0) != (y.v > 0) || !(std::fabs(farther.v) < std::fabs(y.v)))
                return false;
            if (sign)
                *sign = y.v > 0 ? 1 : -1;
            return true;
        }
        return false;
    }

    // The value the side settles on: the values at halved distances come
    // together; those whose own rounding (the program's bound, a 2048th of
    // it in long double) exceeds the tolerance are not read, as beside a
    // hole of 0/0 at the last digits.
    bool settles(real c, int s, real start, real *limit) const
    {
        real last = 0, before = 0, third = 0;
        int trusted = 0;
        // Trusted looks in a row whose change was half the one before, to a
        // tenth: the values close in on their limit in proportion to the
        // distance, and the rest of the way is the last change again
        // ((1-cos(x))/(sin(x)) toward 0 in gradians, whose looks are drowned
        // in the rounding of 1 - cos x before they come within a tolerance
        // of 0), where the limit drawn so from the last two looks and from
        // the two before agree within the tolerance: the bend of the curve
        // is gone at those distances (sin(x) e^x at 13 pi is not, where its
        // trusted looks end 1e-13 away).
        int halving = 0;
        real first = std::numeric_limits<real>::quiet_NaN();
        bool sameFromFirst = true;
        // The trusted looks' spread, and whether every look passed over for
        // its bound after them had a bound 3.5 times the one before at
        // least and lay within it of the last trusted value (below).
        real lowest = std::numeric_limits<real>::infinity(), highest = -lowest, boundBefore = 0;
        bool cancels = true, skipped = false;
        for (const real r : distances(c, start)) {
            const Val y = at(c + s * r);
            // A whole part whose argument lies within its rounding of a
            // whole number is either side's: no look at a limit
            // (2sin(x) is 2 in long double within 1e-8 of 90 degrees,
            // where the sides' limit is 1).
            if (!y.exists || !std::isfinite(y.v) || (y.has == Has::Unsure && y.e == 0))
                continue;
            // A value whose bound is too wide is read still where it is the
            // value read before to its last digits: the bound is the worst
            // case, which a quotient of two equal parts never meets
            // ((1-cos(x))/(1-cos(x)) is 1 in long double down to the
            // rounding of 1 - cos x, whose bound grows as 1/x^2). So it is
            // where every look so far had that value, the first look
            // included (the same quotient in a view of a thousandth, whose
            // bound is too wide a quarter pixel from 0 already).
            if (std::isnan(first))
                first = y.v;
            sameFromFirst = sameFromFirst && std::fabs(y.v - first) <= 4 * longUlp(first);
            if (y.e / 2048 > limitTolerance(y.v) / 8 && !(trusted > 0 && std::fabs(y.v - last) <= 4 * longUlp(last))
                && !sameFromFirst) {
                if (std::isfinite(y.e)) {
                    cancels = cancels && trusted > 0 && y.e >= 3.5 * boundBefore && std::fabs(y.v - last) <= y.e;
                    boundBefore = y.e;
                }
                skipped = true;
                continue;
            }
            cancels = cancels && !skipped;
            boundBefore = y.e;
            if (trusted >= 2) {
                const real ratio = (y.v - last) / (last - before);
                halving = ratio >= 0.45L && ratio <= 0.55L ? halving + 1 : 0;
            }
            third = before;
            before = last;
            last = y.v;
            lowest = std::min(lowest, y.v);
            highest = std::max(highest, y.v);
            ++trusted;
        }
        // Four trusted looks do where the bound of those after them grows
        // as a cancellation's does, by about four at each halving, so
        // long as the four agree to the tolerance: 1 - cos x is a smaller
        // number as x shrinks, its rounding the same, and x^2/(1-cos(x)) in
        // degrees is trusted only three halvings in from a quarter pixel,
        // though it settles on 2 (180/pi)^2 all the way in.
        const bool fewButCancelling = trusted >= 4 && skipped && cancels && highest - lowest <= limitTolerance(last);
        if (trusted < 6 && !fewButCancelling)
            return false;
        if (std::fabs(last - before) > limitTolerance(last)) {
            const real drawn = 2 * last - before;
            if (halving < 6 || std::fabs(drawn - (2 * before - third)) > limitTolerance(drawn))
                return false;
            *limit = drawn;
            return true;
        }
        *limit = last;
        return true;
    }

    Side side(real c, int s, real start) const
    {
        Side out;
        bool anyValue = false;
        for (const real r : distances(c, start))
            anyValue = anyValue || at(c + s * r).exists;
        if (!anyValue) {
            out.kind = Side::Empty;
            return out;
        }
        if (growsWithoutBound(c, s, start, &out.sign))
            out.kind = Side::Unbounded;
        else if (settles(c, s, start, &out.limit))
            out.kind = Side::Finite;
        return out;
    }

    // A place the case knows of, as its values show it.
    struct Place
    {
        real x = 0;
        Side left, right;
        Val value;
        bool pole() const { return left.kind == Side::Unbounded || right.kind == Side::Unbounded; }
        bool jump(const Judge &j) const
        {
            return left.kind == Side::Finite && right.kind == Side::Finite
                   && std::fabs(left.limit - right.limit) > 100 * j.limitTolerance(std::max(std::fabs(left.limit), std::fabs(right.limit)));
        }
        bool hole(const Judge &j) const
        {
            if (left.kind != Side::Finite || right.kind != Side::Finite || jump(j))
                return false;
            return !value.exists || std::fabs(value.v - left.limit) > 100 * j.limitTolerance(left.limit);
        }
    };

    // How far a side is looked at from a place: a quarter pixel, less
    // where another place is nearer.
    // (The places are in order: only the neighbours of c are looked at.)
    real reach(real c, const std::vector<real> &places) const
    {
        real r = pixelX / 4;
        const auto at = std::lower_bound(places.begin(), places.end(), c);
        for (auto it = at; it != places.end() && (*it - c) / 4 < r; ++it)
            if (*it != c)
                r = std::min(r, std::fabs(*it - c) / 4);
        for (auto it = at; it != places.begin() && (c - *(it - 1)) / 4 < r; --it)
            if (*(it - 1) != c)
                r = std::min(r, std::fabs(*(it - 1) - c) / 4);
        return r;
    }

    Place place(real c, const std::vector<real> &places) const
    {
        Place p;
        p.x = c;
        const real r = reach(c, places);
        p.left = side(c, -1, r);
        p.right = side(c, 1, r);
        p.value = at(c);
        return p;
    }

    // --- Statements about one place ---------------------------------------

    // The place of the largest (or smallest) |f| within t of a, closed in
    // on by thirds; places without value count as the largest: where a
    // pole the page names lies when no known place is that near, and where
    // a root the curve touches does.
    real placeOfSize(real a, real t, bool largest) const
    {
        auto size = [&](real x) {
            const Val y = at(x);
            return y.exists ? std::fabs(y.v) : std::numeric_limits<real>::infinity();
        };
        real lo = a - t, hi = a + t;
        for (int i = 0; i < 200 && hi - lo > 4 * longUlp(a); ++i) {
            const real m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if ((size(m1) < size(m2)) == largest)
                lo = m1;
            else
                hi = m2;
        }
        return (lo + hi) / 2;
    }

    // Whether the function is 0 within rounding within t of a: a value
    // there is, or the values change sign across it, or the least of |f|
    // there (a root the curve touches) is.
    bool zero(const Val &y) const { return y.exists && !y.underflow && std::fabs(y.v) <= 4 * y.e + doubleTiny; }

    // The number with the fewest decimals within t of a: the place a
    // teacher reads in a label (0 for 1e-63, 1.5 for 1.4999999999999998).
    real simplestNear(real a, real t) const
    {
        for (int k = int(std::ceil(std::log10(2 * t))); k > -330; --k) {
            const real step = std::pow(10.0L, k);
            const real r = std::nearbyint(a / step) * step;
            if (std::fabs(r - a) <= t)
                return r;
        }
        return a;
    }

    bool zeroNear(real a, real t) const
    {
        const Val y = at(a);
        if (zero(y))
            return true;
        int sign = 0;
        for (int i = -32; i <= 32; ++i) {
            const Val z = at(a + t * i / 32);
            if (!z.exists)
                continue;
            if (zero(z))
                return true;
            const int s = z.v > 0 ? 1 : -1;
            if (sign != 0 && s != sign)
                return true;
            sign = s;
        }
        return zero(at(placeOfSize(a, t, false)));
    }

    // Whether f(a) is the largest (or smallest) of the values near a: on
    // both sides within a pixel, or, beside a pole or a fast wave, within
    // some smaller neighbourhood, down to a billionth of a pixel; looked at
    // evenly and ever closer to a. Values whose own rounding is larger than
    // the slack (0/0 beside a hole) are not read.
    bool extremeAt(real a, const Val &y, bool largest, real *where, real *beyond) const
    {
        const real slack = valueTolerance(y);
        auto worse = [&](real x) {
            const Val z = at(x);
            if (!z.exists || z.e / 2048 > slack)
                return false;
            const bool over = largest ? z.v > y.v + slack : z.v < y.v - slack;
            if (over) {
                *where = x;
                *beyond = z.v;
            }
            return over;
        };
        auto extremeWithin = [&](real r) {
            for (int s : {-1, 1}) {
                for (int i = 1; i <= 32; ++i)
                    if (worse(a + s * r * i / 32))
                        return false;
                for (real d = r / 2; d > 4 * longUlp(a) && d > 0; d /= 2)
                    if (worse(a + s * d))
                        return false;
            }
            return true;
        };
        real firstWhere = 0, firstBeyond = 0;
        for (int k = 0; k <= 30; ++k) {
            if (extremeWithin(pixelX * std::ldexp(1.0L, -k)))
                return true;
            if (k == 0) {
                firstWhere = *where;
                firstBeyond = *beyond;
            }
        }
        *where = firstWhere;
        *beyond = firstBeyond;
        return false;
    }

    // Whether the values leave an extreme's value its way on both sides:
    // out from a, the first value that differs from y by more than the
    // slack lies below it (above it for a least value) on each side. A
    // step between a lower and a higher one (gint(2sin(x)) at -1, between
    // -2 and 0) or a level bend ((x-2)^5 at its root, level within rounding
    // over a stretch) leaves it one way on one side and the other way on
    // the other: no extreme, though no value within a pixel passes it. A
    // side without values, or level up to the view's edge or up to a place
    // the case knows where the values run off or end, says nothing: the
    // look goes on only across a step or a place where the function goes
    // on (among poles a hundredth of a pixel apart, the values between
    // two are looked at from a sixty-fourth of the way to the nearer one).
    // A value leaves the level where it lies off it by more than the
    // rounding of both and than the values move within the place tolerance
    // of a (a smooth turn's place is only settled so closely: toward the
    // true turn the values rise above those at a by less than that).
    // Looked at eight times an octave; where it goes the other way, *where
    // and *beyond tell the first such value.
    bool leavesBothWays(real a, const Val &y, bool largest, real *where, real *beyond) const
    {
        // Whether the look may go on past the place at q: the function
        // neither runs off toward it nor ends there.
        auto goesOn = [&](real q, real apart) {
            const real d = std::min(pixelX, apart) / 8;
            for (const int s : {-1, 1}) {
                const Val far = at(q + s * d), close = at(q + s * d / 16);
                if (!far.exists || !close.exists || std::fabs(close.v) > 4 * std::fabs(far.v) + 4 * (far.e + close.e))
                    return false;
            }
            return true;
        };
        // The nearest places the case knows on each side of a. One within
        // the place tolerance may be the stated place itself and is passed
        // over, unless the function runs off toward it or ends there: a
        // pole is no extreme's place (a minimum between two poles a 25th
        // of the place tolerance away, among poles every 2.6 gradians in a
        // view 200 000 wide).
        real next[2] = {std::numeric_limits<real>::infinity(), std::numeric_limits<real>::infinity()};
        for (real r = pixelX / 1024; r <= 2 * width && (std::isinf(next[0]) || std::isinf(next[1])); r *= 8) {
            std::vector<real> near;
            placesOf(k, a - r, a + r).swap(near);
            for (const real q : near)
                if (std::fabs(q - a) <= r && q != a
                    && (std::fabs(q - a) > placeTolerance() || !goesOn(q, std::fabs(q - a))))
                    next[q > a] = std::min(next[q > a], std::fabs(q - a));
        }
        const real reach = std::min({placeTolerance(), next[0] / 4, next[1] / 4});
        // How far the values move within the place's tolerance: a side
        // that makes its move at once jumps at the place (gint(x)sin(x) at
        // 90 degrees leaves 90 for 89 on its left) and says nothing of how
        // far off a stated place may be.
        real moves = 0;
        for (const int s : {-1, 1}) {
            const Val z = at(a + s * reach), close = at(a + s * reach / 4096);
            const bool jumps = close.exists && close.has == Has::Value
                               && std::fabs(close.v - y.v) > std::fabs(z.v - y.v) / 2 + 4 * (y.e + close.e);
            if (z.exists && z.has == Has::Value && !jumps)
                moves = std::max(moves, std::fabs(z.v - y.v));
        }
        for (const int s : {-1, 1}) {
            real stop = next[s > 0];
            bool decided = false;
            for (real d = std::min(pixelX / 1024, stop / 64); !decided && d <= 2 * width; d *= 2) {
                for (int i = 1; i <= 8 && !decided; ++i) {
                    const real x = a + s * d * (8 + i) / 16;
                    if (x < xMin || x > xMax) {
                        decided = true; // level up to the view's edge: nothing said of this side
                        break;
                    }
                    if (d * (8 + i) / 16 >= stop) {
                        if (!goesOn(a + s * stop, stop))
                            break;
                        stop = std::numeric_limits<real>::infinity();
                    }
                    const Val z = at(x);
                    const real slack = 4 * (y.e + z.e) + moves + doubleTiny;
                    if (!z.exists || z.has != Has::Value || z.e / 2048 > valueTolerance(y) || std::fabs(z.v - y.v) <= slack)
                        continue;
                    if (largest ? z.v > y.v : z.v < y.v) {
                        *where = x;
                        *beyond = z.v;
                        return false;
                    }
                    decided = true;
                }
                if (!decided && std::isfinite(stop) && d * 2 * (8 + 1) / 16 > stop && !goesOn(a + s * stop, stop))
                    break;
            }
        }
        return true;
    }

    // Whether the curve bends one way on one side of a and the other way
    // on the other, at some distance from a pixel down: the one-sided
    // second differences have opposite signs, each beyond its rounding.
    // Their looks stay within `clear` of a, short of the next break: across
    // a pole the values change sign, which is no bend of the curve (beside
    // a pole of 1/(sin(x)...sin(10x)) a few ten-thousandths away, in a view
    // 200 000 wide, it bends one way on both sides).
    bool bendChangesAt(real a, const Val &y, real clear = std::numeric_limits<real>::infinity()) const
    {
        for (real d = std::min(pixelX, clear / 2.5L); d > 64 * doubleUlp(a) && d > 0; d /= 2) {
            const Val l1 = at(a - d), l2 = at(a - 2 * d), r1 = at(a + d), r2 = at(a + 2 * d);
            if (!l1.exists || !l2.exists || !r1.exists || !r2.exists)
                continue;
            const real left = y.v - 2 * l1.v + l2.v, right = r2.v - 2 * r1.v + y.v;
            const real noise = (y.e + 2 * l1.e + l2.e + r2.e + 2 * r1.e) / 2048
                               + 8 * longUlp(std::max({std::fabs(y.v), std::fabs(l1.v), std::fabs(r1.v)}));
            if (std::fabs(left) > noise && std::fabs(right) > noise && (left > 0) != (right > 0))
                return true;
        }
        return false;
    }

    // Whether the curve is level at a, as a horizontal inflection is: over
    // a thousandth of a pixel or less to either side, down to 2^-34 of
    // one, it rises less than a fiftieth of a pixel per pixel, beyond the
    // values' rounding, or its slope falls to a fiftieth of that over the
    // first look (x^3 and (x-c)^(5/3) level off toward their places in any
    // view; x e^x at -2 and tan at its inflections keep their slopes).
    bool levelAt(real a) const
    {
        real first = -1;
        for (real d = pixelX / 1024; d >= pixelX / 0x1p34L && a + d != a; d /= 16) {
            const Val l = at(a - d), r = at(a + d);
            if (!l.exists || !r.exists)
                return false;
            const real rise = std::fabs(r.v - l.v) - 4 * (l.e + r.e);
            const real slope = std::max<real>(rise, 0) / (2 * d);
            if (first < 0)
                first = slope;
            if (rise / pixelY <= 0.02L * (2 * d / pixelX) || slope <= first / 50)
                return true;
        }
        return false;
    }

    // Whether the values jump somewhere between lo and hi: the widest
    // change between neighbours of an even grid, closed in on by halves,
    // stays above a pixel's height down to the doubles, where a
    // continuous function's change shrinks away.
    bool jumpsBetween(real lo, real hi) const
    {
        // A change beyond the rounding of the two values: near 0 the
        // long double 1 - cos x itself moves in steps of 1e-4.
        auto change = [](const Val &l, const Val &r) { return std::fabs(r.v - l.v) - 4 * (l.e + r.e); };
        const int n = 64;
        real a = lo, b = hi, widest = -1;
        for (int i = 0; i < n; ++i) {
            const real l = lo + (hi - lo) * i / n, r = lo + (hi - lo) * (i + 1) / n;
            const Val vl = at(l), vr = at(r);
            if (vl.exists && vr.exists && change(vl, vr) > widest) {
                widest = change(vl, vr);
                a = l;
                b = r;
            }
        }
        for (int k = 0; k < 200 && widest > pixelY && b - a > 4 * longUlp(a); ++k) {
            const real m = (a + b) / 2;
            const Val va = at(a), vm = at(m), vb = at(b);
            if (!va.exists || !vm.exists || !vb.exists)
                return false;
            if (change(va, vm) >= change(vm, vb))
                b = m;
            else
                a = m;
            widest = std::max(change(va, vm), change(vm, vb));
        }
        return widest > pixelY;
    }

    const Case &k;
    const real xMin, xMax, yMin, yMax, width, height, pixelX, pixelY;
};

// The page of a case, drawn: its statements and its strokes.
class TruthPage
{
public:
    explicit TruthPage(const Case &k) : page(nullptr, true, false, 1.0), device(k.size.width(), k.size.height())
    {
        UvoAxisOptions &x = page.options.planeOptions.x;
        UvoAxisOptions &y = page.options.planeOptions.y;
        x.Min = k.xMin;
        x.Max = k.xMax;
        y.Min = k.yMin;
        y.Max = k.yMax;
        x.AutoMin = x.AutoMax = y.AutoMin = y.AutoMax = false;
        x.ExpandScaleForArrows = y.ExpandScaleForArrows = k.arrowMargins;
        page.options.planeOptions.AngleSystem = k.unit;
        page.options.FROnly = false;
        page.options.FRAgree = true;
        page.options.functionOptions[0].pen.setColor(curveColour);
        if (k.decimals >= 0)
            for (int i = 0; i < UvoOptionPOI::fieldCount; ++i)
                page.options.poiDecimals.field(i) = k.decimals;
        page.setOptions(&page.options);
        UvoFunction5 f(&page.plane);
        f.options = page.options.functionOptions[0];
        f.options.equationText = k.text;
        f.options.constants = page.constants;
        f.options.plotAsPoints = k.asPoints;
        f.options.pointStepText = k.pointStep;
        for (const auto &[letter, value] : k.restriction.sliders)
            if (UvoConstant *c = page.constants->constant(letter))
                c->value = c->base = value;
        page.functions.append(f);
        page.SetAllChange(true);
        QPainter painter(&device);
        page.draw(&painter, QRect(QPoint(0, 0), k.size));
        painter.end();
        if (!k.tableStart.isEmpty()) {
            table.functionIndex = 0;
            table.automatic = false;
            table.start = k.tableStart;
            table.increment = k.tableStep;
            table.count = k.tableCount;
            table.recalculate(&page, page.constants);
        }
    }

    const UvoFunction5 &function() const { return page.functions.first(); }

    // The page drawn on white, to look at a finding.
    QImage image(QSize size)
    {
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter painter(&out);
        page.draw(&painter, QRect(QPoint(0, 0), size));
        return out;
    }

    // The curve's strokes in page pixels.
    QList<QPolygonF> strokes() const
    {
        QList<QPolygonF> out;
        for (const RecordedPolyline &p : device.engine.polylines)
            if (p.pen.color().rgb() == curveColour.rgb() && p.pen.style() == Qt::SolidLine)
                out.append(p.points);
        return out;
    }

    static inline const QColor curveColour = QColor(200, 0, 0);
    UvoGraphWidget page;
    RecordingDevice device;
    UvoTableOfValues table;
};

// Every statement of the page held against the function, and what the
// case knows the page must say.
class TruthCheck
{
public:
    explicit TruthCheck(const Case &k) : page(k)
    {
        out.k = k;
        const UvoAxisView xv = page.page.plane.xAxisView(), yv = page.page.plane.yAxisView();
        out.xMin = xv.minimum;
        out.xMax = xv.maximum;
        out.yMin = yv.minimum;
        out.yMax = yv.maximum;
        const UvoPlane5 &plane = page.page.plane;
        out.plot = QRect(QPoint(plane.screenLeft(), plane.screenTop()), QPoint(plane.screenRight(), plane.screenBottom()));
        out.compiled = page.function().compiled;
    }

    Outcome run()
    {
        if (!out.compiled) {
            if (!valuesInDomain())
                return out; // "it has no value for any x" is true of it
            add(QStringLiteral("the text cannot be read: \"%1\"").arg(page.function().compileProblem()),
                QStringLiteral("it is a function the check made"));
            return out;
        }
        Judge j(out.k, out.xMin, out.xMax, out.yMin, out.yMax, out.plot);
        judge = &j;
        // The places the case knows of in and near the view; those a page
        // can show apart (two pixels from the next, at most three hundred,
        // those in the view before those beside it) are looked at closely,
        // the others only keep roots and breaks apart from them.
        knownPlaces = placesOf(out.k, j.xMin - j.width / 4, j.xMax + j.width / 4);
        std::vector<size_t> order(knownPlaces.size());
        std::iota(order.begin(), order.end(), size_t(0));
        auto outside = [&](real c) { return std::max({real(0), j.xMin - c, c - j.xMax}); };
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return outside(knownPlaces[a]) < outside(knownPlaces[b]); });
        for (size_t n = 0; n < order.size() && places.size() < 300; ++n) {
            const size_t i = order[n];
            const real c = knownPlaces[i];
            const bool alone = (i == 0 || c - knownPlaces[i - 1] >= 2 * j.pixelX)
                               && (i + 1 == knownPlaces.size() || knownPlaces[i + 1] - c >= 2 * j.pixelX);
            if (alone || knownPlaces.size() <= 100)
                places.push_back(j.place(c, knownPlaces));
        }
        std::sort(places.begin(), places.end(), [](const Judge::Place &a, const Judge::Place &b) { return a.x < b.x; });
        for (const UvoPointOfInterest &p : page.function().pointsOfInterest) {
            if (p.type != UvoPoiType::NoneFound)
                out.statements << label(p);
            checkPoint(p);
        }
        for (const UvoCurveMark &m : page.page.curveMarks) {
            const UvoPoint a = world(m.from), b = world(m.to);
            out.statements << (m.kind == UvoCurveMark::Segment
                                   ? QStringLiteral("riser (%1, %2) to (%3, %4)").arg(a.x).arg(a.y).arg(b.x).arg(b.y)
                                   : QStringLiteral("%1 circle (%2, %3)")
                                         .arg(m.kind == UvoCurveMark::OpenCircle ? "open" : "filled").arg(a.x).arg(a.y));
        }
        checkMarks();
        checkStrokes();
        checkTable();
        // A function drawn as points owes no list of points, strokes or
        // marks: only what it states is held.
        if (!out.k.asPoints) {
            checkMissing();
            checkClearPoints();
            checkFlatPlaces();
            checkOnePlaceAStretch();
            checkRootsAtEnds();
        } else {
            checkPointsOnStep();
        }
        return out;
    }

    QImage picture() { return page.image(out.k.size); }

    // Whether a restricted function has a value somewhere in its domain:
    // looked for on a grid over the domain (a million wide past a single
    // bound) and beside its ends.
    bool valuesInDomain() const
    {
        const Restriction &r = out.k.restriction;
        if (r.kind == Restriction::None || r.kind == Restriction::Not || r.kind == Restriction::ValueBelow)
            return true;
        const real lo = r.kind == Restriction::AtMost ? r.hi - 1e6L : r.lo;
        const real hi = r.kind == Restriction::Above ? r.lo + 1e6L : r.hi;
        for (int i = 0; i <= 100000; ++i) {
            const real x = lo + (hi - lo) * i / 100000;
            if (valueOf(out.k, x).exists)
                return true;
        }
        for (real d = (hi - lo) / 100000; d > 1e-15L; d /= 2)
            if (valueOf(out.k, lo + d).exists || valueOf(out.k, hi - d).exists)
                return true;
        return valueOf(out.k, lo).exists || valueOf(out.k, hi).exists;
    }

private:
    void add(const QString &statement, const QString &truth) { out.findings.push_back({statement, truth}); }

    QString label(const UvoPointOfInterest &p) const
    {
        return QStringLiteral("%1 %2 (at %3, %4)")
            .arg(poiTypeName(p.type), poiLabelText(p, page.page.options.poiDecimals, out.k.unit, false))
            .arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17);
    }

    // A known place within the tolerance of a.
    const Judge::Place *knownNear(real a, real t) const
    {
        const Judge::Place *best = nullptr;
        for (const Judge::Place &p : places)
            if (std::fabs(p.x - a) <= t && (!best || std::fabs(p.x - a) < std::fabs(best->x - a)))
                best = &p;
        return best;
    }

    // A known place within the tolerance of a where the function breaks (a
    // pole, a jump, a hole, or no value): the place an asymptote or a hole
    // on the page stands for. A root the case knows beside it is not one,
    // where the case leaves out the poles of a view too dense with them to
    // list (y=(x+3)/(sin(x)) on a view 225 000 wide, whose pole at -pi lies
    // within the tolerance of its root at -3).
    const Judge::Place *knownBreakNear(real a, real t) const
    {
        const Judge &j = *judge;
        const Judge::Place *best = nullptr;
        for (const Judge::Place &p : places)
            if (std::fabs(p.x - a) <= t && (p.pole() || p.jump(j) || p.hole(j) || !p.value.exists)
                && (!best || std::fabs(p.x - a) < std::fabs(best->x - a)))
                best = &p;
        return best;
    }

    // --- points of the list ------------------------------------------------

    // The value of an exact form on a label ("(-2sr(5)sr(19)e)/76",
    // "(sr(2))/2", "pi/3", "5/3"), or NaN for a decimal text, which
    // stands for its digits only.
    static real exactFormValue(QString t)
    {
        t.replace(QChar(0x2212), QLatin1Char('-'));
        static const QRegularExpression form(
            QStringLiteral("^\\(?(-)?(\\d+)?((?:sr\\(\\d+\\))*)(pi)?(e)?\\)?(?:/(\\d+))?$"));
        const QRegularExpressionMatch m = form.match(t.trimmed());
        if (!m.hasMatch() || (m.captured(3).isEmpty() && m.captured(4).isEmpty() && m.captured(5).isEmpty()
                              && m.captured(6).isEmpty()))
            return std::numeric_limits<real>::quiet_NaN();
        real v = m.captured(2).isEmpty() ? 1 : real(m.captured(2).toLongLong());
        static const QRegularExpression root(QStringLiteral("sr\\((\\d+)\\)"));
        for (auto it = root.globalMatch(m.captured(3)); it.hasNext();)
            v *= std::sqrt(real(it.next().captured(1).toLongLong()));
        if (!m.captured(4).isEmpty())
            v *= piL;
        if (!m.captured(5).isEmpty())
            v *= std::exp(1.0L);
        if (!m.captured(6).isEmpty())
            v /= real(m.captured(6).toLongLong());
        return m.captured(1).isEmpty() ? v : -v;
    }

    // Every exact form on a label is the number it stands for, to the
    // digits of a double: the root of an x intercept, the value at 0 of a
    // y intercept, the place and value of a turning point, the place of an
    // asymptote or hole the case knows. Where the check cannot find that
    // number as closely (an inflection's place, a turn it cannot close in
    // on), nothing is said.
    void checkExactForms(const UvoPointOfInterest &p)
    {
        const Judge &j = *judge;
        if (!page.page.options.findExactValues)
            return;
        const QString text = poiLabelText(p, UvoOptionPOI(), out.k.unit, true);
        QString inner = text.trimmed();
        QStringList parts;
        if (inner.startsWith(QLatin1String("x = ")))
            parts = QStringList{inner.mid(4), QString()};
        else if (inner.startsWith(QLatin1Char('(')) && inner.endsWith(QLatin1Char(')'))) {
            inner = inner.mid(1, inner.size() - 2).trimmed();
            parts = inner.split(QRegularExpression(QStringLiteral(" [,;] ")));
        }
        if (parts.size() != 2)
            return;
        auto report = [&](real form, real truth, const QString &what) {
            add(QStringLiteral("%1 %2 (at %3, %4)").arg(poiTypeName(p.type), text).arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17),
                QStringLiteral("the exact form is %1, but %2 is %3")
                    .arg(QString::number(double(form), 'g', 17), what, QString::number(double(truth), 'g', 17)));
        };
        auto sure = [](const Val &y) { return y.exists && y.has == Has::Value && !y.beyondDouble; };
        const real fx = exactFormValue(parts[0]), fy = exactFormValue(parts[1]);
        const bool turn = p.type == UvoPoiType::LocalMaximum || p.type == UvoPoiType::LocalMinimum;
        if (!std::isnan(fx)) {
            if (p.type == UvoPoiType::XIntercept) {
                // The root the page names, closed in on between values of
                // two signs beside it.
                for (const real d : {1e-10L * j.width, 1e-8L * j.width, j.placeTolerance()}) {
                    real lo = p.px - d, hi = p.px + d;
                    const Val a = j.at(lo), b = j.at(hi);
                    if (!sure(a) || !sure(b) || a.v == 0 || b.v == 0 || (a.v > 0) == (b.v > 0))
                        continue;
                    bool fine = true;
                    for (int k = 0; k < 200 && hi - lo > 2 * longUlp(lo) && fine; ++k) {
                        const real m = (lo + hi) / 2;
                        const Val y = j.at(m);
                        fine = sure(y) && !j.jumpsBetween(lo, hi);
                        if (y.v == 0)
                            lo = hi = m;
                        else
                            ((y.v > 0) == (a.v > 0) ? lo : hi) = m;
                        if (k > 8)
                            break;
                    }
                    for (int k = 0; k < 200 && hi - lo > 2 * longUlp(lo) && fine; ++k) {
                        const real m = (lo + hi) / 2;
                        const Val y = j.at(m);
                        fine = sure(y);
                        if (y.v == 0)
                            lo = hi = m;
                        else
                            ((y.v > 0) == (a.v > 0) ? lo : hi) = m;
                    }
                    const real r = (lo + hi) / 2;
                    if (fine && std::fabs(fx - r) > 1e-11L * std::fabs(r) + 64 * longUlp(r) && !j.zero(j.at(fx)))
                        report(fx, r, QStringLiteral("the root"));
                    break;
                }
            } else if (turn) {
                const bool largest = p.type == UvoPoiType::LocalMaximum;
                real lo = p.px - 1e-5L * j.width, hi = p.px + 1e-5L * j.width;
                // One turn in the stretch, or nothing is said (a wave
                // faster than the stretch has several).
                bool fine = true;
                int turnsSeen = 0, lastSign = 0;
                Val previous = j.at(lo);
                for (int i = 1; i <= 64 && fine; ++i) {
                    const Val y = j.at(lo + (hi - lo) * i / 64);
                    fine = sure(previous) && sure(y);
                    const int sign = y.v > previous.v ? 1 : y.v < previous.v ? -1 : 0;
                    if (sign != 0 && lastSign != 0 && sign != lastSign)
                        ++turnsSeen;
                    if (sign != 0)
                        lastSign = sign;
                    previous = y;
                }
                fine = fine && turnsSeen <= 1;
                for (int k = 0; k < 200 && hi - lo > 4 * longUlp(lo) && fine; ++k) {
                    const real m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                    const Val y1 = j.at(m1), y2 = j.at(m2);
                    fine = sure(y1) && sure(y2);
                    if ((y1.v < y2.v) == largest)
                        lo = m1;
                    else
                        hi = m2;
                }
                const real x = (lo + hi) / 2;
                // Not at the end of the stretch looked at: no turn there.
                // A form whose value there is level with the turn's within
                // the rounding is as good a place ((1)/4 for the flat least
                // value of (x-0.25)^4 typed expanded, level within rounding
                // from 0.2499 to 0.2501, where the check's own search in
                // long double ends 5e-6 off).
                const Val atTurn = j.at(x);
                if (fine && std::fabs(x - p.px) < 0.9e-5L * j.width
                    && std::fabs(fx - x) > 1e-8L * std::max(std::fabs(x), 1e-3L * j.width)
                    && !(atTurn.exists && levelAt(fx, atTurn.v, 4, atTurn.e)))
                    report(fx, x, QStringLiteral("the place of the turn"));
            } else if (p.type == UvoPoiType::VerticalAsymptote || p.type == UvoPoiType::PointDiscontinuity) {
                const Judge::Place *known = knownBreakNear(p.px, j.placeTolerance());
                if (known && std::fabs(fx - known->x) > 1e-11L * std::fabs(known->x) + 64 * longUlp(known->x))
                    report(fx, known->x, QStringLiteral("the place"));
            }
        }
        if (!std::isnan(fy)) {
            if (p.type == UvoPoiType::YIntercept) {
                const Val y = j.at(0);
                if (sure(y) && std::fabs(fy - y.v) > 4 * y.e + 1e-11L * std::fabs(y.v))
                    report(fy, y.v, QStringLiteral("the value at 0"));
            } else if (turn) {
                // The value at the page's place, and how much it changes a
                // billionth of the view to either side (a corner's slope).
                const Val y = j.at(p.px);
                const Val l = j.at(p.px - 1e-9L * j.width), r = j.at(p.px + 1e-9L * j.width);
                if (sure(y) && sure(l) && sure(r)) {
                    const real slack = std::max(std::fabs(l.v - y.v), std::fabs(r.v - y.v)) + 4 * y.e + 1e-11L * std::fabs(y.v);
                    if (std::fabs(fy - y.v) > slack)
                        report(fy, y.v, QStringLiteral("the value there"));
                }
            }
        }
    }

    // Whether the values leave the extreme's level its way on both sides
    // about the place its label reads (360 for a corner of arcsin(cos(x/2+180))
    // named a third of a pixel off it, in a view 0.02 wide).
    bool leavesAtLabel(const UvoPointOfInterest &p, bool largest) const
    {
        real shown = 0, where = 0, beyond = 0;
        int decimals = 0;
        const QString text = poiLabelText(p, page.page.options.poiDecimals, out.k.unit, false);
        if (!labelPlace(text, &shown, &decimals))
            return false;
        const Val v = judge->at(shown);
        return v.exists && judge->leavesBothWays(shown, v, largest, &where, &beyond);
    }

    // A stated value that is 0 reads 0, to every decimal the label shows:
    // an x intercept's always ("( -sr(3) , 0.000002 )" for a root of
    // arccos(x^2-2) in degrees is one, whatever the program's value at its
    // double), and that of a y intercept, an extreme or an inflection where
    // the function is 0 within its rounding at the place the label reads
    // and at the simplest number within the place tolerance of the point
    // (sin(x)'s inflection at 360 degrees, at 10 decimals, is "0", not
    // "-0.0000000012").
    void checkZeroValue(const UvoPointOfInterest &p)
    {
        const Judge &j = *judge;
        const int type = p.type;
        if (type != UvoPoiType::XIntercept && type != UvoPoiType::YIntercept && type != UvoPoiType::LocalMaximum
            && type != UvoPoiType::LocalMinimum && type != UvoPoiType::Inflection
            && type != UvoPoiType::HorizontalInflection)
            return;
        if (!(p.px >= j.xMin && p.px <= j.xMax))
            return;
        const QString text = poiLabelText(p, page.page.options.poiDecimals, out.k.unit, page.page.options.findExactValues);
        const QStringList parts = labelParts(text);
        if (parts.size() != 2)
            return;
        real shownY = 0;
        if (!readLabelNumber(parts[1], &shownY) || shownY == 0)
            return;
        bool zero = type == UvoPoiType::XIntercept;
        if (!zero) {
            real x = 0, shownX = 0;
            if (type == UvoPoiType::YIntercept)
                x = 0;
            else if (readLabelNumber(parts[0], &shownX))
                x = shownX;
            else if (const real form = exactFormValue(parts[0]); !std::isnan(form))
                x = form;
            else
                return;
            auto sureZero = [&](real at) {
                const Val v = j.at(at);
                return v.exists && v.has == Has::Value && !v.beyondDouble && j.zero(v);
            };
            zero = sureZero(x) && (type == UvoPoiType::YIntercept || sureZero(j.simplestNear(p.px, j.placeTolerance())));
        }
        if (zero)
            add(QStringLiteral("%1 %2 (at %3, %4)").arg(poiTypeName(type), text).arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17),
                type == UvoPoiType::XIntercept
                    ? QStringLiteral("an x intercept's value is 0")
                    : QStringLiteral("the value there is 0 within the rounding, and the label reads %1")
                          .arg(detail::num(shownY)));
    }

    // The two numbers of a label "( x , y )" ("( −2,6 ; 0 )" in Swedish), as
    // written; none for a label of another shape.
    static QStringList labelParts(QString text)
    {
        text = text.trimmed();
        if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
            return {};
        return text.mid(1, text.size() - 2).trimmed().split(QRegularExpression(QStringLiteral(" [,;] ")));
    }
    // A plain decimal of a label in the default locale; false for an exact
    // form.
    static bool readLabelNumber(QString t, real *value)
    {
        const QLocale locale;
        t = t.trimmed();
        t.replace(QChar(0x2212), QLatin1Char('-'));
        t.replace(locale.negativeSign(), QStringLiteral("-"));
        t.replace(locale.decimalPoint(), QStringLiteral("."));
        static const QRegularExpression plain(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        if (!plain.match(t).hasMatch())
            return false;
        *value = std::strtold(t.toLatin1().constData(), nullptr);
        return true;
    }

    void checkPoint(const UvoPointOfInterest &p)
    {
        checkExactForms(p);
        checkLabelDigits(p);
        checkZeroValue(p);
        // Every point of the list whose place lies in the view's x range,
        // wherever its value lies: the list holds them all for the view.
        const Judge &j = *judge;
        if (!(p.px >= j.xMin && p.px <= j.xMax))
            return;
        // The place as the page names it and the number a teacher means by
        // it (0.1 for the double beside it); where the case knows a place
        // within the place tolerance, that place (0 for a point named at
        // 1e-63), and that place alone where the function breaks there: a
        // point a few doubles beside a jump, a pole or a hole is the
        // break's (a minimum at 1 - 1e-16 beside the jump of
        // (x^2-1)/(abs(x-1)) is its open end).
        const real a = p.px;
        const Judge::Place *known = knownNear(a, j.placeTolerance());
        const bool atBreak = known && std::fabs(known->x - a) <= 1e-12L * j.width + 4 * doubleUlp(a)
                             && (known->pole() || known->jump(j) || known->hole(j) || !known->value.exists);
        std::vector<real> candidates;
        if (atBreak)
            candidates = {known->x};
        else
            candidates = {a, detail::plainNumber(p.px), j.simplestNear(a, j.placeTolerance())};
        if (known && !atBreak)
            candidates.push_back(known->x);
        auto valueMatches = [&](const Val &v) {
            return v.exists && (v.has != Has::Value || std::fabs(v.v - p.py) <= j.valueTolerance(v));
        };
        auto anyPlace = [&](auto test) {
            for (const real c : candidates)
                if (test(c, j.at(c)))
                    return true;
            return false;
        };
        const Val y = j.at(candidates.front());
        const bool hasValue = anyPlace([](real, const Val &v) { return v.exists; });
        switch (p.type) {
        case UvoPoiType::YIntercept:
            if (!valueMatches(j.at(0)))
                add(label(p), j.at(0).exists ? QStringLiteral("the value at 0 is %1").arg(detail::num(j.at(0).v))
                                             : QStringLiteral("the function has no value at 0"));
            break;
        case UvoPoiType::XIntercept:
            // A restriction on the values below 0 (or at it) leaves every
            // root out (3tan(x/2)-1 for y < 0 is -2e-14 in doubles at its
            // roots, which are 0).
            if (out.k.restriction.kind == Restriction::ValueBelow && out.k.restriction.hi <= 0) {
                add(label(p), QStringLiteral("the restriction %1 leaves 0 out").arg(out.k.restriction.text));
                break;
            }
            // A root the page names a few doubles beside a break stands
            // where its own place has the value 0 (gint(x)/(x^2) is 0 just
            // right of its pole).
            if (atBreak && j.zero(j.at(a)))
                break;
            if (!hasValue)
                add(label(p), QStringLiteral("the function has no value there"));
            else if (!j.zeroNear(a, j.placeTolerance()) && !anyPlace([&](real, const Val &v) { return j.zero(v); }))
                add(label(p), QStringLiteral("the value there is %1, and no 0 within %2 of it (rounding %3)")
                                  .arg(detail::num(y.v), detail::num(j.placeTolerance()), detail::num(4 * y.e)));
            break;
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum: {
            const bool largest = p.type == UvoPoiType::LocalMaximum;
            real where = 0, beyond = 0;
            const real unattained = openEndNear(a, p.py, largest);
            if (!hasValue)
                add(label(p), QStringLiteral("the function has no value there"));
            else if (!std::isnan(unattained))
                add(label(p), QStringLiteral("its value is what the values tend to at %1, where the function has "
                                             "no value or another")
                                  .arg(detail::num(unattained)));
            else if (!anyPlace([&](real c, const Val &v) { return v.exists && j.extremeAt(c, v, largest, &where, &beyond); }))
                add(label(p), QStringLiteral("at %1, within a pixel, the value is %2")
                                  .arg(detail::num(where), detail::num(beyond)));
            else if (!anyPlace([&](real c, const Val &v) {
                         return v.exists && j.leavesBothWays(c, v, largest, &where, &beyond);
                     })
                     && !leavesAtLabel(p, largest))
                add(label(p), QStringLiteral("out from it on one side the values first leave its level at %1, %2 "
                                             "it (%3): no %4 value there")
                                  .arg(detail::num(where), largest ? QStringLiteral("above") : QStringLiteral("below"),
                                       detail::num(beyond),
                                       largest ? QStringLiteral("largest") : QStringLiteral("least")));
            else if (!anyPlace([&](real, const Val &v) { return valueMatches(v); }))
                add(label(p), QStringLiteral("the value there is %1").arg(detail::num(y.v)));
            break;
        }
        case UvoPoiType::Inflection:
        case UvoPoiType::HorizontalInflection:
            if (!hasValue)
                add(label(p), QStringLiteral("the function has no value there"));
            else if (atBreak)
                add(label(p), QStringLiteral("the function breaks at %1").arg(detail::num(known->x)));
            else if (const real apart = breakDistance(a); apart <= 1e-12L * j.width + 4 * doubleUlp(a))
                add(label(p), QStringLiteral("the function breaks at %1").arg(detail::num(breakNear(a))));
            else if (!anyPlace([&](real c, const Val &v) {
                         return v.exists
                                && (j.bendChangesAt(c, v, apart) || bendChangesPastFlat(c, v, apart)
                                    || (p.type == UvoPoiType::HorizontalInflection && passesThroughLevel(c, v, apart)));
                     }))
                add(label(p), QStringLiteral("the curve bends the same way on both sides"));
            else if (p.type == UvoPoiType::HorizontalInflection
                     && !anyPlace([&](real c, const Val &) { return j.levelAt(c); }))
                add(label(p), QStringLiteral("the curve is not level there: it rises %1 a unit")
                                  .arg(detail::num((j.at(a + j.pixelX / 1024).v - j.at(a - j.pixelX / 1024).v)
                                                   / (j.pixelX / 512))));
            else if (!anyPlace([&](real, const Val &v) { return valueMatches(v); }))
                add(label(p), QStringLiteral("the value there is %1").arg(detail::num(y.v)));
            break;
        case UvoPoiType::VerticalAsymptote: {
            const Judge::Place *known = knownBreakNear(a, j.placeTolerance());
            const real c = known ? known->x : poleBeside(a);
            const real start = std::max(4 * j.placeTolerance(), j.reach(c, placesNear(c, j.pixelX)));
            // The largest size closed in on can be the far end of a stretch
            // where even the long double overflows beside the pole
            // (gint(x)/e^(1/x) has none from -8.8e-5 to 0, where the steps
            // of gint are too close to be known places): the page's own
            // place is asked too.
            // Beside a gap where the program's own rounding takes the
            // values away (1 - cos x is 0 in double within 9.5e-7 of 0 in
            // gradians, a fortieth of a pixel in a view 0.02 wide), the
            // looks from a quarter pixel are cut after three halvings: the
            // run is looked at from up to 16 times farther out too, within
            // a quarter of the way to the next known place.
            // A known place nearer than the first look is not looked across:
            // the run is looked at from a quarter of the way to it too
            // (ln(x)/|x-0.001| runs off toward 0 as ln x does, and the look
            // from 0.004 crosses the pole at 0.001).
            real farther = 16 * start;
            for (const real q : placesNear(c, 64 * start))
                if (q != c)
                    farther = std::min(farther, std::fabs(q - c) / 4);
            auto growsFrom = [&](real x, real r) { return j.growsWithoutBound(x, -1, r) || j.growsWithoutBound(x, 1, r); };
            auto grows = [&](real x) {
                return growsFrom(x, start) || (farther != start && growsFrom(x, farther));
            };
            if (!grows(c) && (known || c == a || !grows(a))) {
                const Val near = j.at(c - start), near2 = j.at(c + start);
                add(label(p), QStringLiteral("the values stay bounded near %1 (%2 and %3 a %4 away)")
                                  .arg(detail::num(c), near.exists ? detail::num(near.v) : QStringLiteral("none"),
                                       near2.exists ? detail::num(near2.v) : QStringLiteral("none"),
                                       detail::num(start)));
            }
            break;
        }
        case UvoPoiType::PointDiscontinuity: {
            // An open mark at (a, b): a side settles on b, and the function
            // has no value at the place or another one.
            bool holds = false;
            real limit = std::numeric_limits<real>::quiet_NaN();
            for (const real c : candidates) {
                const real start = std::max(4 * j.placeTolerance(), j.reach(c, knownPlaces));
                const Val v = j.at(c);
                for (int s : {-1, 1}) {
                    real l = 0;
                    if (!j.settles(c, s, start, &l))
                        continue;
                    limit = l;
                    const bool settlesOnB = std::fabs(l - p.py) <= 10 * j.limitTolerance(l) + j.valueTolerance(j.at(c + s * start));
                    const bool apart = !v.exists || std::isinf(v.v) || std::fabs(v.v - l) > 100 * j.limitTolerance(l);
                    holds = holds || (settlesOnB && apart);
                }
            }
            if (!holds)
                add(label(p), std::isnan(limit) ? QStringLiteral("no side of it settles on a value")
                                                : QStringLiteral("no side settles on %1 where the function has no value or "
                                                                 "another (a side settles on %2, the value is %3)")
                                                      .arg(p.py, 0, 'g', 10).arg(detail::num(limit),
                                                           y.exists ? detail::num(y.v) : QStringLiteral("none")));
            break;
        }
        case UvoPoiType::PointOnPlane:
            if (out.k.asPoints)
                checkListedPoint(p);
            break;
        default:
            break;
        }
    }

    // The places of the view's list within [lo, hi] (the list is in order).
    struct Span
    {
        const real *from, *to;
        const real *begin() const { return from; }
        const real *end() const { return to; }
    };
    Span knownBetween(real lo, real hi) const
    {
        const auto a = std::lower_bound(knownPlaces.begin(), knownPlaces.end(), lo);
        const auto b = std::upper_bound(a, knownPlaces.end(), hi);
        return {knownPlaces.data() + (a - knownPlaces.begin()), knownPlaces.data() + (b - knownPlaces.begin())};
    }

    // The places the case knows within r of a, asked of the case about a
    // itself: in a view dense with poles the list of the view's places
    // leaves out the terms whose poles are too many to list (1/sin(99x)
    // has one every 2 gradians over 225 000).
    std::vector<real> placesNear(real a, real r) const { return placesOf(out.k, a - r, a + r); }
    // Those nearest a within r of which `wanted` holds, asked about ever
    // wider stretches from r/4096 on (among poles every hundredth of a
    // pixel the first holds a few): the nearest such place is among them.
    template<typename Wanted>
    std::vector<real> nearestPlaces(real a, real r, Wanted wanted) const
    {
        for (const real reach : {r / 4096, r / 64, r}) {
            std::vector<real> near = placesNear(a, reach);
            if (std::any_of(near.begin(), near.end(), wanted) || reach == r)
                return near;
        }
        return {};
    }

    // Whether the function breaks at a place q the case knows, so that
    // the curve's bend is not looked at across it: the check looked at q
    // closely and found a jump or a pole there; or it has no value at q
    // and its values grow on a side toward it, four times as large a
    // sixteenth of the way in (a pole among poles too many to look at: the
    // poles of 1/sin(99x) every 2 gradians). A hole (1/tan(x) has none at
    // 90 degrees, where it is 0 on both sides) or an end is no break of
    // the bend.
    bool breaksAt(real q, real spacing) const
    {
        const Judge &j = *judge;
        if (const Judge::Place *known = knownNear(q, 0))
            return known->pole() || known->jump(j);
        if (j.at(q).exists)
            return false;
        const real d = std::min(j.pixelX, spacing) / 8;
        for (const int s : {-1, 1}) {
            const Val far = j.at(q + s * d), near = j.at(q + s * d / 16);
            if (far.exists && near.exists && std::fabs(near.v) > 4 * std::fabs(far.v))
                return true;
        }
        return false;
    }
    real breakNear(real a) const
    {
        real nearest = std::numeric_limits<real>::quiet_NaN();
        std::vector<real> near = placesNear(a, 2 * judge->pixelX);
        for (size_t i = 0; i < near.size(); ++i) {
            const real q = near[i];
            if (!std::isnan(nearest) && std::fabs(q - a) >= std::fabs(nearest - a))
                continue;
            real spacing = judge->pixelX;
            if (i > 0)
                spacing = std::min(spacing, q - near[i - 1]);
            if (i + 1 < near.size())
                spacing = std::min(spacing, near[i + 1] - q);
            if (breaksAt(q, spacing))
                nearest = q;
        }
        return nearest;
    }
    real breakDistance(real a) const
    {
        const real q = breakNear(a);
        return std::isnan(q) ? std::numeric_limits<real>::infinity() : std::fabs(q - a);
    }

    // Where a pole the page names at a lies: the place the case knows
    // nearest a, also among those too crowded to be looked at closely
    // (0 of ln(x)/(1-cos(x)), with 1 two pixels away), within the place
    // tolerance, or within a pixel where the program's doubles have no
    // value all the way from a to it: the page names the pole at the end
    // of its values, as near as they let it (1 - cos x is 0 in double
    // within 6e-7 of 0 in degrees, where ln(x)/(1-cos(x)) runs off toward
    // 0). So it is for a pole with values on one side only, within a
    // pixel on that side where they run off toward it from a and there are
    // none on its other side (3tan(x/2)-1 for y < -1 in gradians, named
    // 1.3e-6 right of 1400 where its halving toward the end of its values
    // stopped, a sixteen hundredth of a pixel). Else the place of the
    // largest size within the tolerance.
    real poleBeside(real a) const
    {
        const Judge &j = *judge;
        real nearest = std::numeric_limits<real>::quiet_NaN();
        auto consider = [&](const std::vector<real> &list) {
            const auto at = std::lower_bound(list.begin(), list.end(), a);
            for (auto it = at == list.begin() ? at : at - 1; it != list.end() && it <= at; ++it)
                if (std::isnan(nearest) || std::fabs(*it - a) < std::fabs(nearest - a))
                    nearest = *it;
        };
        consider(knownPlaces);
        consider(nearestPlaces(a, j.pixelX, [](real) { return true; }));
        bool valuesEndBefore = !std::isnan(nearest) && std::fabs(nearest - a) <= j.pixelX;
        for (int i = 1; i < 32 && valuesEndBefore; ++i)
            valuesEndBefore = j.at(nearest + (a - nearest) * i / 32).has != Has::Value;
        if (!std::isnan(nearest) && (std::fabs(nearest - a) <= j.placeTolerance() || valuesEndBefore))
            return nearest;
        if (!std::isnan(nearest) && std::fabs(nearest - a) <= j.pixelX) {
            const int s = a > nearest ? 1 : -1;
            const real from = std::max(std::fabs(a - nearest), 4 * j.placeTolerance());
            if (j.growsWithoutBound(nearest, s, from) && j.side(nearest, -s, from).kind == Judge::Side::Empty)
                return nearest;
        }
        return j.placeOfSize(a, j.placeTolerance(), true);
    }

    // A hole or a jump the case knows within a pixel of a, one side of
    // which settles on the value b that the function does not take there:
    // a turning point named there is that open end ((1-cos(x))/(x^2) tends
    // to 1/2 at 0 and has no value there; beside it the values only rise
    // toward it). Not where the function takes a value at a, apart from
    // the break, that lies beyond the limit the way of the extreme (the
    // largest when `largest` is set) by more than its rounding: that is an
    // extreme of its own beside the open end, however near their values
    // (x^2 - 1 has its least value -1 at 0, the jump of
    // abs(x-0.001)/(x-0.001) + x^2 leaves -0.999999 at 0.001). The place,
    // or NaN.
    real openEndNear(real a, real b, bool largest) const
    {
        const Judge &j = *judge;
        const Val y = j.at(a);
        for (const Judge::Place &q : places) {
            if (std::fabs(q.x - a) > j.pixelX || !(q.hole(j) || q.jump(j)))
                continue;
            for (const Judge::Side *side : {&q.left, &q.right}) {
                const real l = side->limit;
                // The value names the end it is nearer: in a view eight
                // million high both ends of a jump of 2 lie within a
                // label's tolerance of it.
                const Judge::Side &other = side == &q.left ? q.right : q.left;
                if (other.kind == Judge::Side::Finite && std::fabs(other.limit - b) < std::fabs(l - b))
                    continue;
                const bool takesIt = q.value.exists && std::fabs(q.value.v - l) <= 100 * j.limitTolerance(l);
                // However near the place, a value on that side's own side
                // of it that passes the limit is no open end (in a view
                // 4000 wide, the least value -1 at 0 lies within the
                // place's tolerance of the jump at 0.001).
                const bool ownSide = side == &q.left ? a < q.x : a > q.x;
                const bool ownExtreme = y.exists && (std::fabs(q.x - a) > j.placeTolerance() || ownSide)
                                        && (largest ? y.v - l : l - y.v) > 4 * y.e + 8 * longUlp(l);
                // Nor where the value named is the function's own at a, to
                // its rounding, apart from the limit: the statement is of
                // that value ((abs(x+1))/(x+1)+x^2 has its least value 1 at
                // 0, the jump at -1 from 0 to 2 lying within a pixel in a
                // view 670 million high, both ends as near the value).
                const bool ownValue = y.exists && std::fabs(y.v - b) <= 4 * y.e + 8 * longUlp(b)
                                      && std::fabs(y.v - l) > 4 * y.e + 8 * longUlp(l);
                if (side->kind == Judge::Side::Finite && !takesIt && !ownExtreme && !ownValue
                    && std::fabs(l - b) <= 10 * j.limitTolerance(l))
                    return q.x;
            }
        }
        return std::numeric_limits<real>::quiet_NaN();
    }

    // --- the digits of labels ------------------------------------------------

    // The decimals a label of the kind is written with, and the number on
    // the x side of its text ("( 2.000002 , 0 )", in Swedish "( −2,6 ; 0 )")
    // with the decimals it shows; false for an exact form ("(sr(2))/2"),
    // which stands for its number, not for digits.
    int labelDecimals(int type) const
    {
        const UvoOptionPOI &o = page.page.options.poiDecimals;
        switch (type) {
        case UvoPoiType::XIntercept: return o.DPxInt;
        case UvoPoiType::LocalMaximum: return o.DPLocalMax;
        case UvoPoiType::LocalMinimum: return o.DPLocalMin;
        case UvoPoiType::HorizontalInflection: return o.DPHInflect;
        case UvoPoiType::Inflection: return o.DPPInflect;
        default: return -1;
        }
    }
    static bool labelPlace(QString text, real *value, int *shown)
    {
        text = text.trimmed();
        if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
            return false;
        QString x = text.mid(1, text.size() - 2).trimmed().split(QRegularExpression(QStringLiteral(" [,;] "))).value(0);
        const QLocale locale;
        x.replace(QChar(0x2212), QLatin1Char('-'));
        x.replace(locale.negativeSign(), QStringLiteral("-"));
        x.replace(locale.decimalPoint(), QStringLiteral("."));
        static const QRegularExpression plain(QStringLiteral("^-?\\d+(\\.(\\d+))?$"));
        const QRegularExpressionMatch m = plain.match(x);
        if (!m.hasMatch())
            return false;
        *value = std::strtold(x.toLatin1().constData(), nullptr);
        *shown = int(m.captured(2).size());
        return true;
    }

    // The stretch about c where the values stay at `level` within `factor`
    // times the evaluation's bound on the program's rounding: out from c by
    // doubling steps from `first`, its edges closed in on by halves. Capped
    // at the view's width from c (`capped` says so).
    struct Stretch
    {
        real lo = 0, hi = 0;
        bool capped = false;
    };
    // (`levelRounding` the bound on the level's own value, where it is
    // one of the function's.)
    bool levelAt(real x, real level, real factor, real levelRounding = 0) const
    {
        const Val y = judge->at(x);
        return y.exists && y.has == Has::Value && std::isfinite(y.e) && !y.beyondDouble && !y.underflow
               && std::fabs(y.v - level) <= factor * (y.e + levelRounding) + doubleTiny;
    }
    Stretch levelStretch(real c, real level, real factor, real first, real precision, real cap = 0) const
    {
        const Judge &j = *judge;
        if (!(cap > 0))
            cap = j.width;
        Stretch out{c, c, false};
        for (const int s : {-1, 1}) {
            real in = 0, d = first;
            while (d <= cap && levelAt(c + s * d, level, factor)) {
                in = d;
                d *= 2;
            }
            if (d > cap) {
                out.capped = true;
                d = cap;
            }
            real past = d;
            for (int k = 0; k < 64 && past - in > precision && past - in > 4 * longUlp(c); ++k) {
                const real m = (in + past) / 2;
                (levelAt(c + s * m, level, factor) ? in : past) = m;
            }
            (s < 0 ? out.lo : out.hi) = c + s * in;
        }
        return out;
    }

    // An inflection in the middle of a flat stretch wider than a pixel (a
    // triple root written out, in a view zoomed onto it, maybe many times
    // wider than the view: (x-3)^7+0.25 written out is 0.25 within its
    // rounding over 0.046, in a view 2e-4 wide): within a pixel the bend is
    // below the rounding, and it changes sign only as looked at over the
    // stretch's width, still clear of any break. A stretch that runs on
    // past 65536 views (a line) has no bend to change. Or the values leave
    // the level across it, a quarter of its width beyond each end, far
    // faster than a slope whose rounding makes the stretch would (16
    // bounds, where a slope's lie 6 off and a power's of order m 1.5^m
    // times 4): a level bend of high order whose bend the long double
    // cannot see, beside another crossing of its level a stretch's width
    // out (2(x+2)^11(x+2.5)+1 written out, level within 4 bounds from -2.3
    // to -1.77).
    // Whether the values pass through the level of c, read as near it as
    // the check's own long double holds their side: a place that is level
    // (asked apart) and that the values pass through is a level bend. The
    // program's rounding can be level over a stretch that holds another
    // turn, past which the sides beyond it tell nothing: (x-2.5)^9 (x-2.25)-2
    // written out is -2 within its double rounding from 2.29 to 2.68, and
    // its least value, 3.7e-8 below -2 at 2.275, turns the values back up
    // past 2.25. The long double rounds the same steps 2^-11 as far off as
    // the double, and sees the sides within 0.1 of 2.5.
    bool passesThroughLevel(real c, const Val &y, real clear) const
    {
        const Judge &j = *judge;
        const real own = 16 * std::ldexp(1.0L, -11);
        for (real d = j.pixelX / 1024; d < clear / 4 && d <= 65536 * j.width; d *= 2) {
            const Val l = j.at(c - d), r = j.at(c + d);
            if (!l.exists || !r.exists)
                return false;
            if (std::fabs(l.v - y.v) > own * (l.e + y.e) && std::fabs(r.v - y.v) > own * (r.e + y.e))
                return (l.v > y.v) != (r.v > y.v);
        }
        return false;
    }

    bool bendChangesPastFlat(real c, const Val &y, real clear) const
    {
        const Judge &j = *judge;
        const Stretch s = levelStretch(c, y.v, 4, j.pixelX / 64, j.pixelX / 64, 65536 * j.width);
        const real d = s.hi - s.lo;
        if (s.capped || !(d > 2 * j.pixelX) || !(4 * d < clear))
            return false;
        const Val l1 = j.at(c - d), l2 = j.at(c - 2 * d), r1 = j.at(c + d), r2 = j.at(c + 2 * d);
        const Val l = j.at(s.lo - d / 4), r = j.at(s.hi + d / 4);
        if (l.exists && r.exists) {
            const real bound = 16 * (y.e + l.e + r.e);
            if (std::fabs(l.v - y.v) > bound && std::fabs(r.v - y.v) > bound && (l.v > y.v) != (r.v > y.v))
                return true;
        }
        if (!l1.exists || !l2.exists || !r1.exists || !r2.exists)
            return false;
        const real left = y.v - 2 * l1.v + l2.v, right = r2.v - 2 * r1.v + y.v;
        const real noise = 4 * (y.e + 2 * l1.e + l2.e + r2.e + 2 * r1.e);
        return std::fabs(left) > noise && std::fabs(right) > noise && (left > 0) != (right > 0);
    }

    // Where the values of the function are level within the program's
    // rounding over a stretch (a multiple root, a flat extreme, a corner of
    // arccos(cos(x)) where the cosine is 1 in doubles over 1.2e-6 degrees),
    // the page can tell no place of the stretch from another, and a label
    // may show only the digits the stretch fixes. For each stated root,
    // extreme and inflection the check works out the stretch about the
    // place the point stands for, where |f(x) - level| stays within the
    // rounding (the level 0 for a root, the extreme value for an extreme,
    // the value at its middle for a bend), and holds the label's x number
    // against it two ways:
    //
    // - The number lies in the stretch, to half a unit of its last decimal
    //   as the kind's labels are set ("2" on a root's label, written with
    //   six decimals, stands for 2.000000; "0" for up to 0.001). The
    //   stretch is the wide one here, within four times the evaluation's
    //   bound: every place the program may take for the point lies in it.
    // - The label shows no digit the stretch does not fix: where a number
    //   with fewer decimals than the label shows lies well inside the
    //   stretch, the label is to show that shorter number or one as short
    //   (a root of x^3-6x^2+12x-8 is "2", not "2.000002"). The bound is an
    //   upper one and may make the check's stretch wider than the program's
    //   own, which must never blame a correct label: this is judged on a
    //   narrow stretch, within a sixteenth of the bound (the bound of an
    //   expanded polynomial is some eight times the program's rounding; on
    //   a corner of arccos(cos(x)) the narrow stretch is an eighth of the
    //   program's), and only where the shorter number lies in the middle
    //   half of that stretch.
    //
    // An ordinary point's stretch is a few last digits of a double wide: a
    // label's last decimal is far coarser, no shorter number lies inside
    // it, and nothing is said. So the stretch is only worked out where the
    // values an eighth of the label's last decimal beside the place are
    // still level with it within the wide bound; a stretch that reaches
    // across the whole view (a constant) fixes no place and is not judged.
    void checkLabelDigits(const UvoPointOfInterest &p)
    {
        const Judge &j = *judge;
        const int decimals = labelDecimals(p.type);
        if (decimals < 0 || !(p.px >= j.xMin - j.pixelX && p.px <= j.xMax + j.pixelX))
            return;
        const real unit = std::pow(10.0L, -decimals);
        const real a = p.px;
        const bool root = p.type == UvoPoiType::XIntercept;
        const bool turn = p.type == UvoPoiType::LocalMaximum || p.type == UvoPoiType::LocalMinimum;
        const Val there = j.at(a);
        if (!there.exists || there.has != Has::Value)
            return;
        const real near = root ? 0 : there.v;
        // Below the normal doubles the program's rounding is absolute, and
        // the bound on it (a smallest number for every step) says nothing
        // of a level (x e^x far left of 0, some 1e-319).
        if (near != 0 && std::fabs(near) < real(DBL_MIN))
            return;
        const bool ordinary = !levelAt(a - unit / 8, near, 4) && !levelAt(a + unit / 8, near, 4);
        if (ordinary && !root && !turn)
            return;
        const QString text = poiLabelText(p, page.page.options.poiDecimals, out.k.unit, page.page.options.findExactValues);
        real shownValue = 0;
        int shown = 0;
        if (!labelPlace(text, &shownValue, &shown))
            return;
        const real half = shownValue == 0 && shown == 0 ? std::max<real>(unit / 2, 0.001L) : unit / 2;
        if (ordinary) {
            checkOrdinaryPlace(p, text, unit, shownValue, half);
            return;
        }
        // The place the point stands for, and its level: a root closed in
        // on between values of two signs, else the least size; an extreme
        // closed in on by thirds; a bend the middle of its stretch. They are
        // looked for within twice the wide bound of the point's own value:
        // the program's place may lie at the edge of the stretch about the
        // extreme, its value a whole wide bound from the extreme's.
        const Stretch around = levelStretch(a, near, 8, unit / 8, unit / 64);
        if (around.capped)
            return;
        // A stretch where the function itself is constant (gint(x+1)*x is
        // 0 from -1 to 0) is none of the rounding's: its places are all
        // alike, and what a label picks of them is not judged here.
        {
            const Val l = j.at(around.lo), m = j.at((around.lo + around.hi) / 2), h = j.at(around.hi);
            const real alike = 16 * longUlp(std::max({std::fabs(l.v), std::fabs(m.v), std::fabs(h.v)}));
            if (l.exists && m.exists && h.exists && std::fabs(l.v - m.v) <= alike && std::fabs(h.v - m.v) <= alike)
                return;
        }
        real c = a, level = near;
        if (root) {
            const Val l = j.at(around.lo), h = j.at(around.hi);
            if (l.exists && h.exists && l.v != 0 && h.v != 0 && (l.v > 0) != (h.v > 0)) {
                real lo = around.lo, hi = around.hi;
                for (int k = 0; k < 200 && hi - lo > 4 * longUlp(lo); ++k) {
                    const real m = (lo + hi) / 2;
                    const Val y = j.at(m);
                    if (!y.exists || y.v == 0) {
                        lo = hi = m;
                        break;
                    }
                    ((y.v > 0) == (l.v > 0) ? lo : hi) = m;
                }
                c = (lo + hi) / 2;
            } else {
                c = j.placeOfSize((around.lo + around.hi) / 2, (around.hi - around.lo) / 2, false);
            }
        } else if (turn) {
            const bool largest = p.type == UvoPoiType::LocalMaximum;
            real lo = around.lo, hi = around.hi;
            for (int k = 0; k < 200 && hi - lo > 4 * longUlp(lo); ++k) {
                const real m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                const Val y1 = j.at(m1), y2 = j.at(m2);
                if (!y1.exists || !y2.exists)
                    break;
                if ((y1.v < y2.v) == largest)
                    lo = m1;
                else
                    hi = m2;
            }
            c = (lo + hi) / 2;
            const Val y = j.at(c);
            if (!y.exists)
                return;
            level = y.v;
            // Over the stretch where the values are level with the point's
            // within rounding, they are least (or largest) at an end of it:
            // the function only rises (or falls) through it ((x-3)^5 in a
            // view 0.02 wide about 3, where its values are level within
            // rounding from 2.99 to 3.01, has no largest value at 2.9949).
            // Where that end of the stretch is where the values end (a
            // closed end of the domain), the least (or largest) value at
            // it is the end's own: 2x^5+2x^4+1 for x in [-15, 0] is 1 at
            // 0 and above it just left of 0, level with 1 within rounding
            // from -0.00017 on.
            const real edge = 1e-3L * (around.hi - around.lo);
            const bool atLo = c - around.lo <= edge, atHi = around.hi - c <= edge;
            const bool valuesEnd = (atLo && !j.at(around.lo - unit / 16).exists)
                                   || (atHi && !j.at(around.hi + unit / 16).exists);
            if ((atLo || atHi) && !valuesEnd) {
                add(QStringLiteral("%1 %2 (at %3, %4)").arg(poiTypeName(p.type), text).arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17),
                    QStringLiteral("the values are level with %1 within rounding from %2 to %3, and %4 toward its %5 end: "
                                   "no %6 value there")
                        .arg(detail::num(near), detail::place(around.lo), detail::place(around.hi),
                             largest ? QStringLiteral("rise") : QStringLiteral("fall"),
                             (c - around.lo <= edge) == largest ? QStringLiteral("left") : QStringLiteral("right"),
                             largest ? QStringLiteral("largest") : QStringLiteral("least")));
                return;
            }
        } else {
            // The middle of the stretch at the wide bound, found again from
            // the level there until it stays: where the point's own place
            // lies off the bend, its value is off the bend's level, and the
            // stretch about it at that level ends short of the bend
            // ((x+2)^5(x-3)+2 named at -2.001026, whose value is 2 + 6e-15,
            // level within the bound only from -2.00108 to -2.00095).
            for (int k = 0; k < 12; ++k) {
                const Stretch s = levelStretch(c, level, 8, unit / 8, unit / 64);
                const real middle = (s.lo + s.hi) / 2;
                if (middle == c)
                    break;
                c = middle;
                const Val y = j.at(c);
                if (!y.exists)
                    return;
                level = y.v;
            }
        }
        if (!levelAt(c, level, 4))
            return;
        const Stretch wide = levelStretch(c, level, 4, unit / 8, unit / 1024);
        if (wide.capped)
            return;
        const QString statement = QStringLiteral("%1 %2 (at %3, %4)")
                                      .arg(poiTypeName(p.type), text)
                                      .arg(p.px, 0, 'g', 17)
                                      .arg(p.py, 0, 'g', 17);
        const QString what = root ? QStringLiteral("0") : detail::num(level);
        if (shownValue + half < wide.lo || shownValue - half > wide.hi) {
            add(statement, QStringLiteral("the values are %1 within rounding only from %2 to %3, and the label's %4 "
                                          "lies off that stretch")
                               .arg(what, detail::place(wide.lo), detail::place(wide.hi), detail::place(shownValue)));
            return;
        }
        if (shown == 0)
            return;
        const Stretch narrow = levelStretch(c, level, 1.0L / 16, unit / 64, unit / 64);
        const real quarter = (narrow.hi - narrow.lo) / 4;
        for (int k = 0; k < shown; ++k) {
            const real step = std::pow(10.0L, -k);
            for (const real candidate : {std::floor(c / step) * step, std::ceil(c / step) * step}) {
                if (candidate >= narrow.lo + quarter && candidate <= narrow.hi - quarter) {
                    add(statement, QStringLiteral("the values are %1 within rounding from %2 to %3 (%4 to %5 by a "
                                                  "sixteenth of the bound), which fixes no digit past %6: the label "
                                                  "shows %7 decimals")
                                       .arg(what, detail::place(wide.lo), detail::place(wide.hi), detail::place(narrow.lo),
                                            detail::place(narrow.hi), detail::place(candidate))
                                       .arg(shown));
                    return;
                }
            }
        }
    }

    // A root or an extreme whose values are level only over a few last
    // digits: the label's number is its place to half a unit of its last
    // decimal. The place is looked for a unit of the label to either side
    // of the point's, then four, sixteen and sixty-four units, up to the
    // place tolerance the other checks allow: a root closed in on between
    // values of two signs, where they shrink toward it as a crossing's do,
    // an extreme by thirds where the values there rise once and fall once
    // (or the other way); never across a place where the function breaks
    // (among poles a hundredth of a unit apart the stretch stays between
    // two). Where the check finds neither (a root the curve only touches, a
    // corner beside a break), the other checks judge the place. The place
    // is closed in on to the long doubles, and the label is held to it
    // within half its last decimal and no more than the long doubles leave
    // open: beside a turn, the stretch where the values lie within their
    // own rounding of the turn's value; beside a root, where they lie
    // within it of 0. In every view: a turn in a view 1125 wide, whose
    // place is settled only to a millionth, is no less held to its label.
    void checkOrdinaryPlace(const UvoPointOfInterest &p, const QString &text, real unit, real shownValue, real half)
    {
        const Judge &j = *judge;
        const real a = p.px;
        auto sure = [](const Val &y) { return y.exists && y.has == Has::Value && !y.beyondDouble && !y.underflow; };
        const bool root = p.type == UvoPoiType::XIntercept, largest = p.type == UvoPoiType::LocalMaximum;
        real c = std::numeric_limits<real>::quiet_NaN();
        const real clear = breakDistance(a);
        for (real w = unit; std::isnan(c) && w <= std::max(j.placeTolerance(), unit) && w < clear; w *= 4) {
            real lo = a - w, hi = a + w;
            if (root) {
                const Val l = j.at(lo), h = j.at(hi);
                if (!sure(l) || !sure(h) || l.v == 0 || h.v == 0 || (l.v > 0) == (h.v > 0))
                    continue;
                for (int k = 0; k < 200 && hi - lo > 4 * longUlp(lo); ++k) {
                    const real m = (lo + hi) / 2;
                    const Val y = j.at(m);
                    if (!sure(y))
                        return;
                    if (y.v == 0) {
                        lo = hi = m;
                        break;
                    }
                    ((y.v > 0) == (l.v > 0) ? lo : hi) = m;
                }
                const Val el = j.at(lo), eh = j.at(hi);
                if (!sure(el) || !sure(eh)
                    || std::max(std::fabs(el.v), std::fabs(eh.v)) > 0.1L * std::max(std::fabs(l.v), std::fabs(h.v)))
                    return;
                c = (lo + hi) / 2;
            } else {
                // One turn of the kind in the stretch, no other.
                int turns = 0, direction = 0;
                Val before = j.at(lo);
                for (int i = 1; i <= 16; ++i) {
                    const Val y = j.at(lo + 2 * w * i / 16);
                    if (!sure(before) || !sure(y))
                        return;
                    const int d = y.v > before.v ? 1 : y.v < before.v ? -1 : 0;
                    if (d != 0 && direction != 0 && d != direction)
                        turns += (direction > 0) == largest ? 1 : 2;
                    if (d != 0)
                        direction = d;
                    before = y;
                }
                if (turns != 1)
                    continue;
                for (int k = 0; k < 200 && hi - lo > 4 * longUlp(lo); ++k) {
                    const real m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                    const Val y1 = j.at(m1), y2 = j.at(m2);
                    if (!sure(y1) || !sure(y2))
                        return;
                    if ((y1.v < y2.v) == largest)
                        lo = m1;
                    else
                        hi = m2;
                }
                c = (lo + hi) / 2;
            }
        }
        if (std::isnan(c))
            return;
        // What the long doubles leave open about the place: the rounding of
        // the values at c and a unit of the label to either side, over the
        // slope there (a root) or over the bend (a turn).
        const Val at = j.at(c), l = j.at(c - unit), r = j.at(c + unit);
        if (!sure(at) || !sure(l) || !sure(r))
            return;
        const real noise = 4 * (at.e + l.e + r.e) / 2048 + 8 * longUlp(std::max({std::fabs(at.v), std::fabs(l.v), std::fabs(r.v)}));
        const real open = root ? noise / std::max(std::fabs(r.v - l.v) / (2 * unit), std::numeric_limits<real>::min())
                               : std::sqrt(2 * noise / std::max(std::fabs(l.v - 2 * at.v + r.v) / (unit * unit),
                                                                std::numeric_limits<real>::min()));
        const QString statement =
            QStringLiteral("%1 %2 (at %3, %4)").arg(poiTypeName(p.type), text).arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17);
        if (std::fabs(shownValue - c) > half + open + 8 * longUlp(c)) {
            add(statement, QStringLiteral("the %1 is at %2, more than half the label's last decimal from %3")
                               .arg(root ? QStringLiteral("root") : QStringLiteral("turn"), detail::place(c),
                                    detail::place(shownValue)));
            return;
        }
        // And a turn's value, as its label writes it, is the value at the
        // turn to half its last decimal (a label writes a value to twelve
        // digits at most), beyond the program's own rounding and its double.
        // Only on the piece of the curve the point stands on: a turn found
        // across a jump, whose value lies far from the point's own, is
        // another piece's (in a view 2e-6 wide about the jump of
        // (x^2-53.29)/(abs(x-7.3)), 14.6 on one side and -14.6 on the other).
        const QStringList parts = labelParts(text);
        real shownY = 0;
        const Val own = j.at(a);
        if (root || parts.size() != 2 || !readLabelNumber(parts[1], &shownY) || !own.exists
            || std::fabs(own.v - at.v) > 1e-3L * std::max(std::fabs(at.v), j.height))
            return;
        const real twelfth = at.v == 0 ? 0 : std::pow(10.0L, std::floor(std::log10(std::fabs(at.v))) - 11) / 2;
        if (std::fabs(shownY - at.v) > std::max(unit / 2, twelfth) + 4 * at.e + doubleUlp(at.v) + 8 * longUlp(at.v))
            add(statement, QStringLiteral("the value at the turn (%1) is %2, more than half the label's last decimal "
                                          "from %3")
                               .arg(detail::place(c), detail::place(at.v), detail::place(shownY)));
    }

    // --- flat places ----------------------------------------------------------

    // Every flat place the case knows (a multiple root, a flat extreme, a
    // corner of inverse trigonometry) that a teacher can see is stated,
    // typed expanded or factored, in any view: where its stretch of level
    // values lies in the view by two pixels and its level in the view by
    // two pixels, the curve leaves the level by two pixels on both sides in
    // the view, and it lies a pixel clear of any other place the case knows. A root
    // (the level 0 within the wide bound) is stated as an x intercept; an
    // extreme (the values beyond the stretch on both sides above its level,
    // or both below) as a local minimum or maximum, and a level bend (below
    // on one side, above on the other) as a horizontal inflection, anywhere
    // within the stretch or three pixels of its place. (That a level bend
    // is stated as no extreme is held where extremes are: checkPoint.)
    void checkFlatPlaces()
    {
        const Judge &j = *judge;
        if (!out.k.flats)
            return;
        std::vector<real> flats;
        out.k.flats(j.xMin, j.xMax, flats);
        if (flats.size() > 100)
            return;
        const UvoFunction5 &f = page.function();
        for (const real q : flats) {
            const Val y = j.at(q);
            if (!y.exists || y.has != Has::Value || y.beyondDouble || !(y.v > j.yMin + 2 * j.pixelY)
                || !(y.v < j.yMax - 2 * j.pixelY))
                continue;
            const Stretch s = levelStretch(q, y.v, 4, j.placeTolerance() / 64, j.placeTolerance() / 64);
            if (s.capped || s.lo < j.xMin + 2 * j.pixelX || s.hi > j.xMax - 2 * j.pixelX)
                continue;
            const real half = std::max(q - s.lo, s.hi - q);
            bool clear = true;
            for (const real o : placesNear(q, j.pixelX + half))
                clear = clear && std::fabs(o - q) <= j.placeTolerance();
            // Nor beside another turn: the curve moves on away from the
            // level, and stays on one side of it, for four pixels each side
            // ((x+5)^2 (x-2) in a view 3000 wide, whose least value lies 1.4
            // pixels from the double root, a spike no form of it states;
            // -(x-3.1)^3 (x-3.2) on +-10, whose values come back through
            // the level 2.7 pixels right of 3.1, past a largest value a
            // thousandth of a pixel high; -(x-3.1)^3 (x-3), whose largest
            // value lies three pixels left of it). Looked at from a 1024th
            // of a pixel beyond the stretch out, doubling to a pixel and
            // then every half pixel, so that turns within a pixel show
            // (-(x-0.25)^4 (x-3)+0.25 in a view 128 000 wide, whose root
            // and least value 0.01 pixels apart make a level bend to the
            // pixel); values within their rounding of the level tell no
            // side.
            for (const int side : {-1, 1}) {
                real apart = 0;
                int way = 0;
                for (real d = j.pixelX / 1024; d <= 4 * j.pixelX && clear;
                     d = d < j.pixelX ? 2 * d : d + j.pixelX / 2) {
                    const Val w = j.at(q + side * (half + d));
                    if (!w.exists || w.has != Has::Value)
                        break;
                    const real off = w.v - y.v;
                    if (std::fabs(off) <= 4 * (w.e + y.e))
                        continue;
                    clear = (way == 0 || (off > 0) == (way > 0)) && std::fabs(off) > apart;
                    way = off > 0 ? 1 : -1;
                    apart = std::fabs(off);
                }
            }
            if (!clear)
                continue;
            // And only where a teacher can see it: the curve leaves the
            // level by two pixels within the view on both sides (zoomed onto
            // (x-5)^4+2 on 4.99 .. 5.01 and 1 .. 3, the curve is a level
            // line across the view, the factored form's as much).
            auto leavesInView = [&](int side) {
                for (real d = std::max(j.pixelX, 2 * half); q + side * d > j.xMin && q + side * d < j.xMax; d *= 2) {
                    const Val w = j.at(q + side * d);
                    if (w.exists && w.has == Has::Value && std::fabs(w.v - y.v) >= 2 * j.pixelY)
                        return true;
                }
                const Val edge = j.at(side < 0 ? j.xMin : j.xMax);
                return edge.exists && edge.has == Has::Value && std::fabs(edge.v - y.v) >= 2 * j.pixelY;
            };
            if (!leavesInView(-1) || !leavesInView(1))
                continue;
            const real reach = std::max(3 * j.pixelX, 1.5L * half);
            // At its level to three pixels, or on the curve near it.
            auto listed = [&](int type, real level) {
                for (const UvoPointOfInterest &p : f.pointsOfInterest) {
                    if (p.type != type || std::fabs(p.px - q) > reach)
                        continue;
                    const Val own = j.at(p.px);
                    if (std::fabs(p.py - level) <= 3 * j.pixelY
                        || (own.exists && std::fabs(own.v - p.py) <= j.valueTolerance(own)))
                        return true;
                }
                return false;
            };
            const QString stretch = QStringLiteral("the values are %1 within rounding from %2 to %3")
                                        .arg(detail::num(y.v), detail::place(s.lo), detail::place(s.hi));
            if (j.zero(y) && !listed(UvoPoiType::XIntercept, 0))
                add(QStringLiteral("no x intercept at x = %1").arg(detail::num(q)),
                    QStringLiteral("the function has a multiple root there: %1").arg(stretch));
            // Which way the values leave the level is told just beyond the
            // stretch, where they first leave it, not as far out again: a
            // turn half a stretch beyond it turns them back ((x+3)^10
            // (x+2.5)-2 written out, level within rounding from -3.29 to
            // -2.70, is at its flat largest value at -3 and its least at
            // -2.55, and above its level again at -2.4).
            auto beyond = [&](int side) {
                Val w;
                for (const real m : {1.125L, 1.25L, 1.5L, 2.0L}) {
                    w = j.at(q + side * std::max(j.pixelX, m * half));
                    if (!w.exists || w.has != Has::Value || std::fabs(w.v - y.v) > 4 * (w.e + y.e))
                        break;
                }
                return w;
            };
            const Val l = beyond(-1), r = beyond(1);
            if (!l.exists || !r.exists || l.has != Has::Value || r.has != Has::Value)
                continue;
            const bool least = l.v > y.v + 4 * (l.e + y.e) && r.v > y.v + 4 * (r.e + y.e);
            const bool largest = l.v < y.v - 4 * (l.e + y.e) && r.v < y.v - 4 * (r.e + y.e);
            if ((least && !listed(UvoPoiType::LocalMinimum, y.v)) || (largest && !listed(UvoPoiType::LocalMaximum, y.v)))
                add(QStringLiteral("no %1 at (%2, %3)")
                        .arg(least ? QStringLiteral("local minimum") : QStringLiteral("local maximum"), detail::num(q),
                             detail::num(y.v)),
                    QStringLiteral("the function has a flat %1 there: %2")
                        .arg(least ? QStringLiteral("least value") : QStringLiteral("largest value"), stretch));
            // A level bend (an odd power: the values beyond the stretch
            // below its level on one side, above it on the other) is a
            // horizontal inflection, a root or not.
            const bool rises = l.v < y.v - 4 * (l.e + y.e) && r.v > y.v + 4 * (r.e + y.e);
            const bool falls = l.v > y.v + 4 * (l.e + y.e) && r.v < y.v - 4 * (r.e + y.e);
            if ((rises || falls) && !listed(UvoPoiType::HorizontalInflection, y.v))
                add(QStringLiteral("no point of horizontal inflection at (%1, %2)").arg(detail::num(q), detail::num(y.v)),
                    QStringLiteral("the function %1 through a level bend there: %2")
                        .arg(rises ? QStringLiteral("rises") : QStringLiteral("falls"), stretch));
        }
    }

    // --- one place a stretch -----------------------------------------------------

    // Inside a stretch where the values are level within rounding the page
    // can tell no place from another, and lists at most one point of a kind
    // there: (x-5)^4 typed expanded, in a view 0.0002 wide about 5, is 0
    // within rounding across the view, and has one x intercept, not 81. Two
    // points of a kind (roots, least values, largest values, level bends)
    // next to each other in the view stand in one stretch where the values
    // at both and at 32 places between them are level with the
    // first one's within the wide bound (0 for roots), and the function is
    // not constant between them (gint(x) is 0 over [0, 1)).
    void checkOnePlaceAStretch()
    {
        const Judge &j = *judge;
        for (const int type : {int(UvoPoiType::XIntercept), int(UvoPoiType::LocalMinimum), int(UvoPoiType::LocalMaximum),
                               int(UvoPoiType::HorizontalInflection)}) {
            std::vector<const UvoPointOfInterest *> points;
            for (const UvoPointOfInterest &p : page.function().pointsOfInterest)
                if (p.type == type && p.px >= j.xMin && p.px <= j.xMax)
                    points.push_back(&p);
            std::sort(points.begin(), points.end(),
                      [](const UvoPointOfInterest *a, const UvoPointOfInterest *b) { return a->px < b->px; });
            size_t first = 0;
            while (first + 1 < points.size()) {
                const real a = points[first]->px;
                const Val there = j.at(a);
                const real level = type == UvoPoiType::XIntercept ? 0 : there.v;
                size_t last = first;
                while (last + 1 < points.size() && there.exists && oneStretch(a, points[last + 1]->px, level))
                    ++last;
                if (last > first)
                    add(label(*points[last]),
                        QStringLiteral("the values are %1 within rounding all the way from %2 to %3, one place, where "
                                       "the page lists %4 %5")
                            .arg(detail::num(level), detail::place(a), detail::place(points[last]->px))
                            .arg(last - first + 1)
                            .arg(poiTypeName(type)));
                first = last + 1;
            }
        }
    }
    bool oneStretch(real a, real b, real level) const
    {
        const Judge &j = *judge;
        real least = std::numeric_limits<real>::infinity(), largest = -least;
        // At both and at 32 places between them spread by the golden
        // ratio, which no period of the function lines up with (the roots
        // of 1 - cos x lie 16 turns apart, and so would sixteenths).
        for (int i = 0; i <= 33; ++i) {
            const real t = i == 0 ? 0 : i == 33 ? 1 : std::fmod(i * 0.6180339887498948482L, 1.0L);
            const real x = a + (b - a) * t;
            if (!levelAt(x, level, 4))
                return false;
            const Val v = j.at(x);
            least = std::min(least, v.v);
            largest = std::max(largest, v.v);
        }
        return largest - least > 16 * longUlp(std::max(std::fabs(least), std::fabs(largest)));
    }

    // --- ends of a restriction --------------------------------------------------

    // A root at a closed end of the restriction, in the view by two pixels
    // (its point (end, 0), not only the end), is stated as an x intercept
    // (x-1 for x >= 1 at 1), unless the values are 0 on into the domain as
    // well.
    void checkRootsAtEnds()
    {
        const Judge &j = *judge;
        const Restriction &r = out.k.restriction;
        std::vector<std::pair<real, int>> closed; // the end, and the side the domain lies on
        if ((r.kind == Restriction::Above || r.kind == Restriction::Between) && r.loClosed)
            closed.push_back({r.lo, 1});
        if ((r.kind == Restriction::AtMost || r.kind == Restriction::Between) && r.hiClosed)
            closed.push_back({r.hi, -1});
        // The end's point (end, 0) must lie in the view by two pixels, up
        // and down as well as across: below the view it is no place seen.
        if (!(j.yMin + 2 * j.pixelY < 0 && 0 < j.yMax - 2 * j.pixelY))
            return;
        for (const auto &[end, side] : closed) {
            if (!(end > j.xMin + 2 * j.pixelX && end < j.xMax - 2 * j.pixelX))
                continue;
            const Val y = j.at(end), in = j.at(end + side * j.pixelX);
            if (!y.exists || y.has != Has::Value || !j.zero(y) || !in.exists || j.zero(in))
                continue;
            bool listed = false;
            for (const UvoPointOfInterest &p : page.function().pointsOfInterest)
                listed = listed || (p.type == UvoPoiType::XIntercept && std::fabs(p.px - end) <= j.placeTolerance());
            if (!listed)
                add(QStringLiteral("no x intercept at x = %1").arg(detail::num(end)),
                    QStringLiteral("the function is 0 at that closed end of its domain (%1)").arg(r.text));
        }
    }

    // --- points -----------------------------------------------------------------

    // A function drawn as points a step apart: the places of the step are
    // the whole multiples of the step as typed (1 for 0.25, 3 for 0.2,
    // whatever the sums of the doubles make of them). A point listed on
    // such a place stands for it: the function has a value there (none at
    // an end the domain leaves out) and it is the value listed. And each
    // place of the step in the view has its point (checkPointsOnStep).
    real pointStep() const { return readTyped(out.k.pointStep); }
    // n steps as the decimal the teacher means, read as a typed number is
    // (42 steps of 0.1 are 4.2, the bound of [2.1,4.2], not 42 times the
    // long double nearest 0.1).
    real stepPlace(real n) const
    {
        const QString t = out.k.pointStep;
        const int point = int(t.indexOf(QLatin1Char('.')));
        const int decimals = point < 0 ? 0 : int(t.size()) - point - 1;
        const real scale = std::pow(10.0L, decimals);
        return n * std::nearbyint(pointStep() * scale) / scale;
    }
    real onStep(real x) const
    {
        const real step = pointStep();
        if (!(step > 0))
            return std::numeric_limits<real>::quiet_NaN();
        const real g = stepPlace(std::nearbyint(x / step));
        return std::fabs(x - g) <= std::max(1e-9L * step, 1e-12L * std::fabs(x)) ? g
                                                                                  : std::numeric_limits<real>::quiet_NaN();
    }
    void checkListedPoint(const UvoPointOfInterest &p)
    {
        const Judge &j = *judge;
        const real g = onStep(p.px);
        const real at = std::isnan(g) ? real(p.px) : g;
        const Val y = j.at(at);
        if (y.has == Has::Unsure)
            return;
        const QString statement = QStringLiteral("a point%1").arg(label(p));
        if (!y.exists)
            add(statement, out.k.restriction.kind != Restriction::None && !out.k.restriction.holds(at, 0)
                               ? QStringLiteral("the domain (%1) leaves %2 out").arg(out.k.restriction.text, detail::num(at))
                               : QStringLiteral("the function has no value at %1").arg(detail::num(at)));
        else if (const Val own = j.at(p.px); std::fabs(y.v - p.py) > j.valueTolerance(y)
                 && !(own.exists && std::fabs(own.v - p.py) <= j.valueTolerance(own)))
            add(statement, QStringLiteral("the value at %1 is %2").arg(detail::num(at), detail::num(y.v)));
    }
    // Every multiple of the step in the view (by a millionth of its width)
    // and in the range the function is drawn over (Restriction::drawnFrom)
    // where the function has a value in the view (by its rounding and a
    // millionth) is drawn, and listed while the list has room (it holds
    // the first UvoPointOfInterest::maximumPerFunction in order). Past the
    // 100 000 multiples a replot draws (in the view, within that range)
    // none is drawn or listed, and the function says why; short of them it
    // says nothing of the kind.
    void checkPointsOnStep()
    {
        const Judge &j = *judge;
        const real step = pointStep();
        if (!(step > 0))
            return;
        const UvoFunction5 &fn = page.function();
        std::vector<real> drawn, listed;
        for (const UvoSampleBuffer &b : fn.sampledSections)
            for (const UvoCurveSample &s : b.samples)
                if (s.visible)
                    drawn.push_back(s.parameter);
        for (const UvoPointOfInterest &p : fn.pointsOfInterest)
            if (p.type == UvoPoiType::PointOnPlane)
                listed.push_back(p.px);
        std::sort(drawn.begin(), drawn.end());
        std::sort(listed.begin(), listed.end());
        const Restriction &r = out.k.restriction;
        const real lo = std::max(j.xMin, r.drawnFrom()), hi = std::min(j.xMax, r.drawnTo());
        constexpr real most = 100000;
        const real multiples = std::floor(hi / step) - std::ceil(lo / step) + 1;
        const QString held = QStringLiteral("the view holds %1 multiples of the step %2 within the domain")
                                 .arg(detail::num(multiples), out.k.pointStep);
        if (multiples > most + 2) {
            if (!drawn.empty() || !listed.empty())
                add(QStringLiteral("%1 points drawn, %2 listed").arg(drawn.size()).arg(listed.size()),
                    held + QStringLiteral(", more than the 100000 a replot draws"));
            else if (fn.drawProblem().isEmpty())
                add(QStringLiteral("no point drawn, and no word why"), held);
            return;
        }
        if (multiples < most - 2 && !fn.drawProblem().isEmpty())
            add(QStringLiteral("not drawn: %1").arg(fn.drawProblem()), held);
        if (drawn.empty() && multiples >= most - 2)
            return;
        const bool full = listed.size() >= size_t(UvoPointOfInterest::maximumPerFunction);
        auto has = [&](const std::vector<real> &places, real g) {
            const auto at = std::lower_bound(places.begin(), places.end(), g - 1e-6L * step);
            return at != places.end() && *at <= g + 1e-6L * step;
        };
        // Owed within the view and the drawn range (by a millionth of the
        // view's width).
        const real first = std::ceil((std::max(j.xMin + 1e-6L * j.width, r.drawnFrom() - 1e-6L * j.width)) / step),
                   last = std::floor((std::min(j.xMax - 1e-6L * j.width, r.drawnTo() + 1e-6L * j.width)) / step);
        int findings = 0;
        for (real n = first; n <= last && findings < 3; ++n) {
            const real g = stepPlace(n);
            const bool isDrawn = has(drawn, g);
            // A place drawn where the list is full past it owes nothing more.
            if (isDrawn && (has(listed, g) || (full && g > listed.back())))
                continue;
            const Val y = j.at(g);
            const real margin = 4 * y.e + 1e-6L * j.height;
            if (!y.exists || y.has != Has::Value || y.beyondDouble || !(y.v > j.yMin + margin) || !(y.v < j.yMax - margin))
                continue;
            ++findings;
            // The end of the domain (a closed end of the restriction, the
            // end of the values of sqrt(x+6) at -6), or a place between.
            const std::vector<real> ends = r.ends();
            const bool end = std::find(ends.begin(), ends.end(), g) != ends.end();
            const bool valuesEnd = !j.at(g - step / 2).exists || !j.at(g + step / 2).exists;
            add(QStringLiteral("no point %1at (%2, %3)")
                    .arg(isDrawn ? QStringLiteral("listed ") : QString(), detail::num(g), detail::num(y.v)),
                end ? QStringLiteral("the domain (%1) holds its end %2, %3 times the step %4, where the function has "
                                     "that value")
                          .arg(r.text, detail::num(g), detail::num(n), out.k.pointStep)
                : valuesEnd ? QStringLiteral("the values end at %1, %2 times the step %3, where the function has that "
                                             "value")
                                  .arg(detail::num(g), detail::num(n), out.k.pointStep)
                            : QStringLiteral("the function has that value at %1 times the step %2")
                                  .arg(detail::num(n), out.k.pointStep));
        }
    }

    // --- circles and risers -------------------------------------------------

    UvoPoint world(const UvoPoint &screen) const
    {
        return page.page.plane.screenToWorld(screen.toPointF(), false, false);
    }

    void checkMarks()
    {
        const Judge &j = *judge;
        // The marks of a function drawn as points are not judged: which
        // of its points a circle stands for is not told.
        if (out.k.asPoints)
            return;
        const QVector<UvoCurveMark> &marks = page.page.curveMarks;
        for (int i = 0; i < marks.size(); ++i) {
            // Circles beyond the plot by more than their size are not seen.
            if (marks[i].kind != UvoCurveMark::Segment
                && !out.plot.adjusted(-4, -4, 4, 4).contains(marks[i].from.toPointF().toPoint()))
                continue;
            if (marks[i].kind != UvoCurveMark::Segment) {
                // The one or two circles after a riser, where the riser
                // stands, are held below with it; a circle standing alone
                // must stand at the end of a jump or of a side that settles
                // beside a pole. A circle after a riser's own circle stands
                // for another place where it stands apart from the riser (the
                // open end at -10 of gint(x-2)*x for x > -10, after the
                // riser of its step at 13 whose upper end is above the view).
                const bool afterRiser = (i >= 1 && marks[i - 1].kind == UvoCurveMark::Segment)
                                        || (i >= 2 && marks[i - 2].kind == UvoCurveMark::Segment
                                            && circleAtRiser(marks, i - 2, i));
                if (!afterRiser)
                    checkLoneCircle(marks, i);
                continue;
            }
            const UvoPoint a = world(marks[i].from), b = world(marks[i].to);
            // A riser no taller than the values' rounding there is a step of
            // the program's own doubles, not said of the function (arccos
            // is 0, then 8.5e-7 degrees, next to 1 in doubles: a view two
            // millionths high about a corner of arccos(cos(x)) shows it).
            {
                const Val ya = j.at(a.x), yb = j.at(b.x);
                if (ya.exists && yb.exists && std::isfinite(ya.e) && std::isfinite(yb.e)
                    && std::fabs(b.y - a.y) <= 4 * (ya.e + yb.e))
                    continue;
            }
            const QString statement = QStringLiteral("a jump's riser from (%1, %2) to (%3, %4)")
                                          .arg(a.x, 0, 'g', 10).arg(a.y, 0, 'g', 10).arg(b.x, 0, 'g', 10).arg(b.y, 0, 'g', 10);
            // The place between the riser's ends, to a pixel.
            const real mid = (a.x + b.x) / 2;
            const Judge::Place *known = knownNear(mid, 2 * j.pixelX + std::fabs(b.x - a.x));
            // A riser with both ends on one side of a known place that does
            // not jump, past its tolerance, is not that place's: in a view
            // too wide for the case to list the steps of gint (225 000
            // wide, 280 steps to a pixel) it stands for the steps between
            // its ends (gint(x)*ln(x) from 9.85 to 10.07 beside the root
            // 1, gint(x)/abs(x) from -16.7 to -13.2 beside the pole 0).
            // It holds where the values jump between its ends, also where
            // they pass the place on the way (gint(x)/|x-0.5| from -1.59 to
            // 6.84, in a view 200 000 wide, over eight steps and the hole
            // at 0.5).
            // At an end of the domain with a value and a side that settles
            // elsewhere (x-gint(x/2) for x <= 0 ends at (0, 0), its values
            // tending to 1), a riser between the two is not judged.
            if (known && (known->left.kind == Judge::Side::Empty || known->right.kind == Judge::Side::Empty))
                continue;
            if (known && !known->jump(j)) {
                // The ends come back from the screen a few last digits off
                // (-1.0000000000146 for the end at -1 of (x+2)/gint(x), in
                // a view 128 000 wide): they are taken to a billionth of a
                // pixel, so that a jump on an end counts.
                const real slack = 1e-9L * j.pixelX;
                const real lo = std::min(a.x, b.x) - slack, hi = std::max(a.x, b.x) + slack, t = j.placeTolerance();
                if (j.jumpsBetween(lo, hi))
                    continue;
                if (lo > known->x + t || hi < known->x - t) {
                    add(statement, QStringLiteral("the function does not jump between its ends"));
                    continue;
                }
            }
            // Looked up about the riser itself: the list of the view's
            // places is left empty where they are too many (|sin x|/sin x
            // in a view 225 000 wide).
            const real span = 2 * j.pixelX + std::fabs(b.x - a.x);
            const bool crowded = !placesOf(out.k, mid - span, mid + span).empty();
            if (!known && crowded)
                continue; // among breaks closer than a pixel: the riser spans some of them
            if (!known) {
                // No break the case knows of: a riser needs values apart
                // on the two sides within a pixel.
                const Val l = j.at(mid - j.pixelX), r = j.at(mid + j.pixelX);
                if (l.exists && r.exists && std::fabs(l.v - r.v) < 2 * j.pixelY)
                    add(statement, QStringLiteral("the function is continuous there (%1 and %2 a pixel to either side)")
                                       .arg(detail::num(l.v), detail::num(r.v)));
                continue;
            }
            // Where a side neither settles nor runs off as far as the check
            // can look (its looks drowned in their rounding, in a view a
            // hundred millionth wide), nothing is said of it.
            if (known->left.kind == Judge::Side::Unknown || known->right.kind == Judge::Side::Unknown)
                continue;
            if (!known->jump(j)) {
                add(statement, QStringLiteral("at %1 the function does not jump between two values (%2)")
                                   .arg(detail::num(known->x), known->pole() ? QStringLiteral("a pole")
                                                                              : QStringLiteral("the sides meet")));
                continue;
            }
            checkCircle(marks, i + 1, *known, true);
            // A riser with no circle after it (both ends beyond the view)
            // is followed by the next jump's riser: the circle after that
            // one is the next jump's (x-gint(2x) in a view a thousandth
            // high crosses it at 0.5 and shows the upper end at 1). The
            // second circle after a riser is its other end only where it
            // stands at the riser; else it is held alone, above.
            if (i + 1 < marks.size() && marks[i + 1].kind != UvoCurveMark::Segment && circleAtRiser(marks, i, i + 2))
                checkCircle(marks, i + 2, *known, false);
        }
    }

    // Whether the circle at `circle` stands where the riser at `riser`
    // does: within three pixels across of its ends.
    bool circleAtRiser(const QVector<UvoCurveMark> &marks, int riser, int circle) const
    {
        if (circle >= marks.size() || marks[riser].kind != UvoCurveMark::Segment)
            return false;
        const double lo = std::min(marks[riser].from.x, marks[riser].to.x) - 3;
        const double hi = std::max(marks[riser].from.x, marks[riser].to.x) + 3;
        return marks[circle].from.x >= lo && marks[circle].from.x <= hi;
    }

    void checkLoneCircle(const QVector<UvoCurveMark> &marks, int index)
    {
        const Judge &j = *judge;
        const UvoPoint w = world(marks[index].from);
        const Judge::Place *known = knownNear(w.x, 3 * j.pixelX);
        // A place the case knows nearer the circle than the one looked at
        // closely, too crowded to be looked at itself (the closed end 2 of
        // |sin 3x|/sin 3x on [0, 2], beside its jump at 2 pi/3, in a view
        // 280 wide): the circle may be that place's.
        if (known)
            for (const real q : knownBetween(w.x - std::fabs(known->x - w.x), w.x + std::fabs(known->x - w.x)))
                if (std::fabs(q - w.x) < std::fabs(known->x - w.x) && !knownNear(q, 0))
                    return;
        if (known) {
            checkCircle(marks, index, *known, true);
            return;
        }
        // Among breaks too many to list, the circle is one of theirs.
        if (!placesOf(out.k, w.x - 3 * j.pixelX, w.x + 3 * j.pixelX).empty())
            return;
        const Val l = j.at(w.x - j.pixelX), r = j.at(w.x + j.pixelX);
        if (l.exists && r.exists && std::fabs(l.v - r.v) < 2 * j.pixelY)
            add(QStringLiteral("a %1 circle at (%2, %3)")
                    .arg(marks[index].kind == UvoCurveMark::FilledCircle ? QStringLiteral("filled") : QStringLiteral("open"))
                    .arg(w.x, 0, 'g', 10).arg(w.y, 0, 'g', 10),
                QStringLiteral("the function is continuous there (%1 and %2 a pixel to either side)")
                    .arg(detail::num(l.v), detail::num(r.v)));
    }

    // The circle after a riser at one end of a jump: where that side's
    // limit lies, filled only where the function's value is that limit.
    // A circle that is not the place's, by where it stands or how it is
    // filled, is held against the other places the case knows within
    // three pixels of it across, nearest first, and is that of the first
    // it is true of: the marks after a riser can be another place's,
    // the circle of a restriction's end after a riser whose ends both lie
    // beyond the view ((x^2-9)/|x-3| for x >= -1 in a view up to 3.3),
    // or the end of a step beside one the list looks at closely, too near
    // the next to be looked at itself (gint(0.01x^2) at -72.11, two
    // pixels from -71.41 and from -72.8). Where it is none's, what is said
    // of it is held against the place first asked. Among places too many
    // to look at (steps a few to a pixel) the sixteen nearest are asked.
    void checkCircle(const QVector<UvoCurveMark> &marks, int index, const Judge::Place &p, bool left)
    {
        if (index >= marks.size() || marks[index].kind == UvoCurveMark::Segment)
            return;
        const size_t before = out.findings.size();
        judgeCircle(marks[index], p, left);
        if (out.findings.size() == before)
            return;
        const Judge &j = *judge;
        const real x = world(marks[index].from).x;
        std::vector<real> near;
        for (const real q : knownBetween(x - 3 * j.pixelX, x + 3 * j.pixelX))
            if (q != p.x)
                near.push_back(q);
        std::stable_sort(near.begin(), near.end(),
                         [&](real a, real b) { return std::fabs(a - x) < std::fabs(b - x); });
        if (near.size() > 16)
            near.resize(16);
        const size_t firstTry = out.findings.size();
        for (const real q : near) {
            const Judge::Place *known = knownNear(q, 0);
            judgeCircle(marks[index], known ? *known : j.place(q, knownPlaces), left);
            const bool holds = out.findings.size() == firstTry;
            out.findings.resize(holds ? before : firstTry);
            if (holds)
                return;
        }
    }

    void judgeCircle(const UvoCurveMark &m, const Judge::Place &p, bool left)
    {
        const Judge &j = *judge;
        const UvoPoint w = world(m.from);
        const bool filled = m.kind == UvoCurveMark::FilledCircle;
        const QString statement = QStringLiteral("a %1 circle at (%2, %3)")
                                      .arg(filled ? QStringLiteral("filled") : QStringLiteral("open"))
                                      .arg(w.x, 0, 'g', 10).arg(w.y, 0, 'g', 10);
        // A limit is read a few doubles from the place and carries that
        // look's rounding: one past the view's edge by no more than its
        // tolerance stands on the edge (gint(x)*x tends to 1 at 1 from the
        // right, read as 1.000000000000006 in a view up to 1), where the
        // plane would put anything past the edge at the axis' far end.
        auto screenOf = [&](real y) {
            if (y > j.yMax && y - j.yMax <= j.limitTolerance(y))
                y = j.yMax;
            else if (y < j.yMin && j.yMin - y <= j.limitTolerance(y))
                y = j.yMin;
            return page.page.plane.worldToScreen(UvoPoint(double(p.x), double(y)));
        };
        // A limit past the view's edge has no circle: the plane would put
        // it on the edge, where the circle of the other end may stand
        // (gint(x) at -71 in a view from -71.25: the open end at -72 is
        // below, the filled one at -71 is the first circle after the
        // riser). A circle at the other end's limit is that end's.
        auto standsAt = [&](real y) {
            const UvoPoint s = screenOf(y);
            return y >= j.yMin - j.limitTolerance(y) && y <= j.yMax + j.limitTolerance(y)
                   && std::fabs(s.x - m.from.x) <= 2.5 && std::fabs(s.y - m.from.y) <= 2.5;
        };
        // Only a side that settles has an end to circle (a lone circle
        // beside a pole stands at the side that settles, e^(1/x) at 0).
        const Judge::Side &first = left ? p.left : p.right, &second = left ? p.right : p.left;
        if (first.kind == Judge::Side::Unknown || second.kind == Judge::Side::Unknown)
            return;
        auto endAt = [&](const Judge::Side &s) { return s.kind == Judge::Side::Finite && standsAt(s.limit); };
        // A filled circle at a value the function takes there holds
        // (x-gint(x) on [0, 5] ends at (5, 0), its values tending to 1),
        // also one the program's rounding may or may not give (gint(2cos(x))
        // at 0 is 2 where the cosine is 1 to the last digit, 1 on both
        // sides).
        if (filled && p.value.exists && p.value.has != Has::None && standsAt(p.value.v))
            return;
        real limit = first.limit;
        if (!endAt(first)) {
            const real other = second.limit;
            if (!endAt(second)) {
                auto end = [](const Judge::Side &s) {
                    return s.kind == Judge::Side::Finite      ? detail::num(s.limit)
                           : s.kind == Judge::Side::Unbounded ? QString::fromUtf8(s.sign < 0 ? "-\u221e" : "\u221e")
                                                              : QStringLiteral("no value");
                };
                add(statement, QStringLiteral("%1 at %2 runs between %3 and %4")
                                   .arg(p.jump(j) ? QStringLiteral("the jump") : QStringLiteral("the function"),
                                        detail::num(p.x), end(p.left), end(p.right)));
                return;
            }
            limit = other;
        }
        if (p.value.has == Has::Unsure)
            return;
        const bool valueIsLimit = p.value.exists && std::fabs(p.value.v - limit) <= 100 * j.limitTolerance(limit);
        if (filled != valueIsLimit)
            add(statement, p.value.exists ? QStringLiteral("the value at %1 is %2").arg(detail::num(p.x), detail::num(p.value.v))
                                          : QStringLiteral("the function has no value at %1").arg(detail::num(p.x)));
    }

    // --- the curve's strokes ------------------------------------------------

    // A pole, or a jump of two pixels or more, two pixels or more from the
    // next place the case knows: a break a page can show apart from
    // others (a step of gint(2x) a tenth of a pixel high is drawn within
    // a line).
    bool drawnApart(const Judge::Place &p) const
    {
        const Judge &j = *judge;
        if (!p.pole() && !(p.jump(j) && std::fabs(p.left.limit - p.right.limit) >= 2 * j.pixelY))
            return false;
        for (const real q : knownBetween(p.x - 2 * j.pixelX, p.x + 2 * j.pixelX))
            if (q != p.x && std::fabs(q - p.x) < 2 * j.pixelX)
                return false;
        return true;
    }

    // Every corner of a stroke in the plot stands within a pixel and a
    // half of a value the function takes within a pixel and a half of its
    // place, or between values there on either side of it (a steep
    // stretch); where the function has no value anywhere there, or its
    // values there are unsure, nothing is said.
    void checkStrokeCorners()
    {
        const Judge &j = *judge;
        if (out.k.asPoints)
            return;
        int findings = 0;
        for (const QPolygonF &stroke : page.strokes())
            for (const QPointF &q : stroke) {
                if (findings >= 3)
                    return;
                if (q.x() < out.plot.left() + 1 || q.x() > out.plot.right() - 1 || q.y() < out.plot.top() + 1
                    || q.y() > out.plot.bottom() - 1)
                    continue;
                const UvoPoint w = world(UvoPoint(q));
                const real X = w.x, Y = w.y, reachY = 1.5L * j.pixelY;
                const Val own = j.at(X);
                if (own.exists && own.has == Has::Value && std::fabs(own.v - Y) <= reachY + 4 * own.e)
                    continue;
                bool unsure = false, near = false, above = false, below = false, any = false;
                real lowest = std::numeric_limits<real>::infinity(), highest = -lowest;
                for (int i = -32; i <= 32 && !unsure && !near; ++i) {
                    const Val y = j.at(X + 1.5L * j.pixelX * i / 32);
                    if (y.has == Has::Unsure || y.beyondDouble || y.underflow)
                        unsure = true;
                    if (!y.exists)
                        continue;
                    any = true;
                    near = std::fabs(y.v - Y) <= reachY + 4 * y.e;
                    above = above || y.v > Y;
                    below = below || y.v < Y;
                    lowest = std::min(lowest, y.v);
                    highest = std::max(highest, y.v);
                }
                // Toward the corner's own place from either side, down to
                // the doubles: the end of a side that rises steeply to it
                // (sqrt(x-0.5) at 0.5, ln x toward 0).
                for (int side : {-1, 1})
                    for (real d = 1.5L * j.pixelX / 32; d >= doubleUlp(X) / 2 && !unsure && !near; d /= 2) {
                        const Val y = j.at(X + side * d);
                        if (y.has == Has::Unsure || y.beyondDouble || y.underflow)
                            unsure = true;
                        if (!y.exists)
                            continue;
                        any = true;
                        near = std::fabs(y.v - Y) <= reachY + 4 * y.e;
                        above = above || y.v > Y;
                        below = below || y.v < Y;
                        lowest = std::min(lowest, y.v);
                        highest = std::max(highest, y.v);
                    }
                // Beside an end of the values the corner may stand on the
                // end's last digits, past what the place read back from the
                // screen lets the check look at (ln(x-0.001) at 0.001 is -43
                // one double from the end): a corner past the values in the
                // direction they run toward the end is not judged.
                bool endNear = false;
                for (int i = -32; i <= 32 && !endNear; ++i)
                    endNear = !j.at(X + 1.5L * j.pixelX * i / 32).exists;
                for (const Judge::Place &p : places) // so beside a pole (ln|x-1| at 1)
                    endNear = endNear || (p.pole() && std::fabs(p.x - X) <= 1.5L * j.pixelX);
                if (unsure || near || (above && below) || (endNear && any && (Y < lowest || Y > highest)))
                    continue;
                ++findings;
                add(QStringLiteral("a stroke through (%1, %2)").arg(w.x, 0, 'g', 10).arg(w.y, 0, 'g', 10),
                    any ? QStringLiteral("within a pixel and a half of it the values lie between %1 and %2")
                              .arg(detail::num(lowest), detail::num(highest))
                        : QStringLiteral("the function has no value within a pixel and a half of it"));
            }
    }

    // Where the curve leaves the view across its top or bottom edge, by a
    // stretch of values in view for two pixels and beyond it for two more,
    // a stroke comes within three pixels of the last value in view: an arm
    // is drawn to the edge. Not beside a place the case knows (a pole's
    // sides are held in checkPoleDrawn), nor where values are unsure.
    void checkArmsReachEdges()
    {
        const Judge &j = *judge;
        if (out.k.asPoints)
            return;
        const QList<QPolygonF> strokes = page.strokes();
        const int n = 2 * std::max(1, out.plot.width());
        auto inView = [&](const Val &y) { return y.v > j.yMin && y.v < j.yMax; };
        auto sure = [](const Val &y) { return y.exists && y.has == Has::Value && !y.beyondDouble && !y.underflow; };
        auto nearStroke = [&](const UvoPoint &s) {
            for (const QPolygonF &stroke : strokes)
                for (int i = 0; i < stroke.size(); ++i) {
                    const QPointF a = stroke[i], b = i + 1 < stroke.size() ? stroke[i + 1] : stroke[i];
                    const QPointF d = b - a;
                    const double len = QPointF::dotProduct(d, d);
                    const double t = len > 0 ? std::clamp(QPointF::dotProduct(QPointF(s.x, s.y) - a, d) / len, 0.0, 1.0) : 0;
                    const QPointF c = a + t * d - QPointF(s.x, s.y);
                    if (QPointF::dotProduct(c, c) <= 9)
                        return true;
                }
            return false;
        };
        std::vector<std::pair<real, real>> exits; // (x in view, x beyond)
        Val previous = j.at(j.xMin);
        for (int i = 1; i <= n && exits.size() <= 50; ++i) {
            const real x = j.xMin + j.width * i / n;
            const Val y = j.at(x);
            if (sure(previous) && sure(y) && inView(previous) != inView(y)) {
                const real xPrev = j.xMin + j.width * (i - 1) / n;
                exits.push_back(inView(previous) ? std::make_pair(xPrev, x) : std::make_pair(x, xPrev));
            }
            previous = y;
        }
        if (exits.size() > 50)
            return;
        int findings = 0;
        for (auto [in, beyond] : exits) {
            const int s = beyond > in ? 1 : -1;
            // Beside a pole the sides are held in checkPoleDrawn; steps and
            // other places may lie anywhere (gint(x)*x on +-1000 has one
            // every third of a pixel), as the stretch below asks values on
            // both sides all the same.
            bool clear = true;
            for (const Judge::Place &q : places)
                clear = clear && !(q.pole() && std::fabs(q.x - in) <= 4 * j.pixelX);
            if (!clear || in < j.xMin + 3 * j.pixelX || in > j.xMax - 3 * j.pixelX)
                continue;
            // Two pixels in view on the one side, two beyond on the other,
            // all of it sure.
            bool stretch = true;
            const real edge = j.at(beyond).v > j.yMax ? j.yMax : j.yMin;
            // The arm in view changes by less than eight pixels' height a
            // quarter pixel: steps far taller than that (gint(x+0.5)*x in
            // a view 11 high) make no arm, nor does a jump across the view.
            Val before = j.at(in);
            for (int i = 1; i <= 8 && stretch; ++i) {
                const Val a = j.at(in - s * j.pixelX * i / 4), b = j.at(beyond + s * j.pixelX * i / 4);
                stretch = sure(a) && sure(b) && inView(a) && !inView(b) && (edge > j.yMin ? b.v >= j.yMax : b.v <= j.yMin)
                          && std::fabs(a.v - before.v) <= 8 * j.pixelY;
                before = a;
            }
            if (!stretch)
                continue;
            real lo = in, hi = beyond;
            for (int k = 0; k < 80; ++k) {
                const real m = (lo + hi) / 2;
                const Val y = j.at(m);
                if (!sure(y)) {
                    stretch = false;
                    break;
                }
                (inView(y) ? lo : hi) = m;
            }
            if (!stretch)
                continue;
            const Val last = j.at(lo);
            const UvoPoint screen = page.page.plane.worldToScreen(UvoPoint(double(lo), double(last.v)));
            // Where the values' rounding is a pixel high or more, the
            // program draws its rounding there, not the function.
            if (4 * last.e >= j.pixelY)
                continue;
            if (!nearStroke(screen) && findings++ < 3)
                add(QStringLiteral("no stroke to the %1 edge near x = %2")
                        .arg(edge > j.yMin ? QStringLiteral("top") : QStringLiteral("bottom"), detail::num(lo)),
                    QStringLiteral("the function leaves the view there, at %1, and goes on beyond it")
                        .arg(detail::num(last.v)));
        }
    }

    void checkStrokes()
    {
        checkStrokeCorners();
        checkArmsReachEdges();
        const Judge &j = *judge;
        const real margin = 1e-9L * j.width;
        for (const QPolygonF &stroke : page.strokes())
            for (int i = 1; i < stroke.size(); ++i) {
                const UvoPoint a = world(UvoPoint(stroke[i - 1])), b = world(UvoPoint(stroke[i]));
                const real lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
                for (const Judge::Place &p : places)
                    if (p.x > lo + margin && p.x < hi - margin && drawnApart(p))
                        add(QStringLiteral("a solid stroke from (%1, %2) to (%3, %4)")
                                .arg(a.x, 0, 'g', 10).arg(a.y, 0, 'g', 10).arg(b.x, 0, 'g', 10).arg(b.y, 0, 'g', 10),
                            QStringLiteral("the function %1 at %2 between them")
                                .arg(p.pole() ? QStringLiteral("has a pole") : QStringLiteral("jumps"), detail::num(p.x)));
            }
    }

    // --- the table ----------------------------------------------------------

    void checkTable()
    {
        const UvoTableOfValues &t = page.table;
        if (out.k.tableStart.isEmpty() || !t.valid)
            return;
        // The inputs as the teacher means them: start + i step, a plain
        // part and a whole number of twelfths of pi, added exactly (-pi
        // and six steps of pi/6 are 0, not a rounding beside it).
        struct Exact
        {
            real plain = 0;
            long long twelfths = 0; // of pi
        };
        auto exactOf = [](QString s) {
            Exact v;
            const bool negative = s.startsWith(QLatin1Char('-'));
            if (negative)
                s.remove(0, 1);
            if (s.contains(QStringLiteral("pi"))) {
                const QStringList parts = s.split(QLatin1Char('/'));
                QString k = parts.first();
                k.remove(QStringLiteral("pi"));
                const long long whole = k.isEmpty() ? 1 : k.toLongLong();
                v.twelfths = whole * 12 / (parts.size() > 1 ? parts.at(1).toLongLong() : 1);
            } else {
                v.plain = readTyped(s);
            }
            if (negative) {
                v.plain = -v.plain;
                v.twelfths = -v.twelfths;
            }
            return v;
        };
        const Exact start = exactOf(out.k.tableStart), step = exactOf(out.k.tableStep);
        const int decimals = t.options.decimalPlaces < 0 ? 6 : std::min(t.options.decimalPlaces, 10);
        for (int i = 0; i < t.secondColumn.size(); ++i) {
            const real x = start.plain + i * step.plain + (start.twelfths + i * step.twelfths) * piL / 12;
            // The input's own rounding where it is not a double.
            const Val y = judge->at(x, fitsDouble(x) ? 0 : doubleUlp(x));
            const QString cell = t.secondColumn.at(i);
            const QString statement = QStringLiteral("the table's cell \"%1\" at x = %2 (row %3)")
                                          .arg(cell, t.firstColumn.value(i)).arg(i + 1);
            const bool undefined = cell == QCoreApplication::translate("UvoTableOfValues", "Undefined");
            if (y.has == Has::Unsure || y.beyondDouble) {
                // Within the rounding of a pole the check cannot tell the
                // value; but where the page itself draws a vertical
                // asymptote at the input, a number in the cell says two
                // things at once (1/(sqrt(2)cos(x)-1) at 45 degrees).
                bool asymptote = false;
                for (const UvoPointOfInterest &p : page.function().pointsOfInterest)
                    asymptote = asymptote || (p.type == UvoPoiType::VerticalAsymptote
                                              && std::fabs(p.px - x) <= 1e-9L * std::max<real>(1, std::fabs(x)));
                if (asymptote && !undefined && x >= judge->xMin && x <= judge->xMax)
                    add(statement, QStringLiteral("the page draws a vertical asymptote at x = %1").arg(detail::num(x)));
                continue;
            }
            if (undefined) {
                if (y.has == Has::Value)
                    add(statement, QStringLiteral("the value there is %1").arg(detail::num(y.v)));
                continue;
            }
            const real shown = detail::readCell(cell);
            if (y.has == Has::None)
                add(statement, QStringLiteral("the function has no value there"));
            // The cell may be off by half its last decimal, the program's
            // rounding, and the digits a double does not hold.
            else if (std::isnan(shown)
                     || std::fabs(shown - y.v) > 0.5L * std::pow(10.0L, -decimals) + 4 * y.e + 4 * doubleEpsilon * std::fabs(y.v))
                add(statement, QStringLiteral("the value there is %1").arg(double(y.v), 0, 'g', 17));
        }
    }

    // --- what must be said --------------------------------------------------

    void checkMissing()
    {
        const Judge &j = *judge;
        const UvoFunction5 &f = page.function();
        auto listed = [&](int type, real x, real t, real y, real ty) {
            for (const UvoPointOfInterest &p : f.pointsOfInterest)
                if (p.type == type && std::fabs(p.px - x) <= t && (ty < 0 || std::fabs(p.py - y) <= ty))
                    return true;
            return false;
        };
        auto markNear = [&](int kind, real x, real y) {
            const UvoPoint s = page.page.plane.worldToScreen(UvoPoint(double(x), double(y)));
            for (const UvoCurveMark &m : page.page.curveMarks)
                if (m.kind == kind && std::fabs(m.from.x - s.x) <= 2.5 && std::fabs(m.from.y - s.y) <= 2.5)
                    return true;
            return false;
        };
        // Places a page can be held to: inside the view by two pixels, at
        // most a hundred of a kind, and jumps and holes apart from other
        // places by a few pixels.
        const real t = j.placeTolerance();
        auto inside = [&](real x) { return x > j.xMin + 2 * j.pixelX && x < j.xMax - 2 * j.pixelX; };
        auto insideY = [&](real y) { return y > j.yMin + 2 * j.pixelY && y < j.yMax - 2 * j.pixelY; };
        auto apart = [&](real x, real pixels) {
            for (const real q : knownBetween(x - pixels * j.pixelX, x + pixels * j.pixelX))
                if (std::fabs(q - x) > t && std::fabs(q - x) < pixels * j.pixelX)
                    return false;
            return true;
        };
        int poles = 0, jumps = 0;
        for (const Judge::Place &p : places)
            if (inside(p.x)) {
                poles += p.pole();
                jumps += p.jump(j);
            }
        // A pole inside a stretch where the doubles pass the largest number
        // on both sides of it (e^x/sin(x) at 720 degrees, e^(1/x)/(x-0.001)
        // at 0.001) has no values beside it on the page to draw or to tell
        // it by: nothing there tells it from a finite value that only
        // overflows, where no asymptote may stand. None is owed there, as
        // no x intercept is owed between such values.
        // So does a side without value where a power of e in a divisor
        // came out below the long doubles: the quotient lies past the
        // largest of them there (sin(x)/e^x in gradians at -11400, a root
        // of sin amid values of 10^4949, where e^x leaves the long doubles).
        auto pastDoublesAround = [&](const Judge::Place &p) {
            const real r = j.reach(p.x, knownPlaces);
            const Val l = j.at(p.x - r), h = j.at(p.x + r);
            auto past = [](const Val &v) { return v.exists ? v.beyondDouble : v.underflow; };
            return past(l) && past(h);
        };
        for (const Judge::Place &p : places) {
            if (!inside(p.x))
                continue;
            if (p.pole() && poles <= 100 && pastDoublesAround(p))
                continue;
            if (p.pole() && poles <= 100) {
                // Named at the end of the program's values beside it counts.
                bool named = listed(UvoPoiType::VerticalAsymptote, p.x, t, 0, -1);
                for (const UvoPointOfInterest &q : f.pointsOfInterest)
                    named = named || (q.type == UvoPoiType::VerticalAsymptote && std::fabs(q.px - p.x) <= j.pixelX
                                      && poleBeside(q.px) == p.x);
                if (!named)
                    add(QStringLiteral("no vertical asymptote at x = %1").arg(detail::num(p.x)),
                        QStringLiteral("the values grow without bound %1").arg(sidesOf(p)));
                checkPoleDrawn(p);
                // A side that settles where the other runs off ends in an
                // open mark.
                for (const Judge::Side *s : {&p.left, &p.right})
                    if (s->kind == Judge::Side::Finite && insideY(s->limit) && !p.value.exists && apart(p.x, 4)
                        && !listed(UvoPoiType::PointDiscontinuity, p.x, t, s->limit, 2 * j.pixelY)
                        && !markNear(UvoCurveMark::OpenCircle, p.x, s->limit))
                        add(QStringLiteral("no open mark at (%1, %2)").arg(detail::num(p.x), detail::num(s->limit)),
                            QStringLiteral("one side settles there, the other runs off, and there is no value"));
            } else if (p.jump(j) && jumps <= 100 && apart(p.x, 6)
                       && (insideY(p.left.limit) || insideY(p.right.limit))
                       && std::fabs(p.left.limit - p.right.limit) > 3 * j.pixelY) {
                // A circle at each end in the view, and the riser between
                // them where both are.
                bool riser = false;
                for (const UvoCurveMark &m : page.page.curveMarks) {
                    if (m.kind != UvoCurveMark::Segment)
                        continue;
                    const UvoPoint a = world(m.from), b = world(m.to);
                    riser = riser || (std::fabs(a.x - p.x) <= 2 * j.pixelX && std::fabs(b.x - p.x) <= 2 * j.pixelX);
                }
                auto circled = [&](real y) {
                    return !insideY(y) || markNear(UvoCurveMark::OpenCircle, p.x, y)
                           || markNear(UvoCurveMark::FilledCircle, p.x, y);
                };
                const bool both = insideY(p.left.limit) && insideY(p.right.limit);
                if ((both && !riser) || !circled(p.left.limit) || !circled(p.right.limit))
                    add(QStringLiteral("no circles and dotted riser at x = %1").arg(detail::num(p.x)),
                        QStringLiteral("the function jumps there from %1 to %2")
                            .arg(detail::num(p.left.limit), detail::num(p.right.limit)));
                // A value at the jump that neither side settles on has a
                // dot of its own (sgn(x) is 0 at 0, between -1 and 1).
                const Val &v = p.value;
                if (v.exists && v.has == Has::Value && insideY(v.v) && std::fabs(v.v - p.left.limit) > 3 * j.pixelY
                    && std::fabs(v.v - p.right.limit) > 3 * j.pixelY && !markNear(UvoCurveMark::FilledCircle, p.x, v.v))
                    add(QStringLiteral("no dot at (%1, %2)").arg(detail::num(p.x), detail::num(v.v)),
                        QStringLiteral("the function's value at the jump is %1, which neither side settles on (%2, %3)")
                            .arg(detail::num(v.v), detail::num(p.left.limit), detail::num(p.right.limit)));
            } else if (p.hole(j) && p.value.exists && p.value.has == Has::Value && apart(p.x, 4) && insideY(p.value.v)
                       && std::fabs(p.value.v - p.left.limit) > 3 * j.pixelY
                       && !markNear(UvoCurveMark::FilledCircle, p.x, p.value.v)
                       && !listed(UvoPoiType::PointDiscontinuity, p.x, t, p.value.v, 2 * j.pixelY)) {
                // A value of its own where both sides settle on another
                // (gint(2sin(x)) is 2 at 90 degrees, 1 on both sides).
                add(QStringLiteral("no dot at (%1, %2)").arg(detail::num(p.x), detail::num(p.value.v)),
                    QStringLiteral("the function's value there is %1, and both sides settle on %2")
                        .arg(detail::num(p.value.v), detail::num(p.left.limit)));
            } else if (p.hole(j) && declaredHole(p.x) && apart(p.x, 4) && insideY(p.left.limit)
                       && std::fabs(p.left.limit - p.right.limit) <= 10 * j.limitTolerance(p.left.limit)
                       && !listed(UvoPoiType::PointDiscontinuity, p.x, t, p.left.limit, 2 * j.pixelY)
                       && !markNear(UvoCurveMark::OpenCircle, p.x, p.left.limit)) {
                add(QStringLiteral("no hole marked at (%1, %2)").arg(detail::num(p.x), detail::num(p.left.limit)),
                    p.value.exists ? QStringLiteral("both sides settle there on another value than %1")
                                         .arg(detail::num(p.value.v))
                                   : QStringLiteral("both sides settle there and the function has no value"));
            }
        }
        // Roots where the curve crosses 0, a few pixels from any other.
        const std::vector<real> roots = crossings();
        for (size_t i = 0; i < roots.size(); ++i) {
            const real r = roots[i];
            const bool alone = (i == 0 || roots[i] - roots[i - 1] >= 3 * j.pixelX)
                               && (i + 1 == roots.size() || roots[i + 1] - roots[i] >= 3 * j.pixelX);
            if (!inside(r) || !apart(r, 3) || !alone || !crossingShows(r))
                continue;
            // A crossing at a place the case knows to break (the hole of
            // 1/(tan(x)-1) at 90 degrees) is that break's.
            const Judge::Place *known = knownNear(r, t);
            if (known && (known->pole() || known->jump(j) || known->hole(j) || !known->value.exists))
                continue;
            if (!listed(UvoPoiType::XIntercept, r, t, 0, -1) && !listedInBand(r) && !otherCrossingNear(r, 3 * j.pixelX))
                add(QStringLiteral("no x intercept at x = %1").arg(detail::num(r)),
                    QStringLiteral("the function crosses 0 there"));
        }
    }

    // The turning points and the y intercept a teacher sees: each must be
    // listed. A turning point is asked for where the values on a grid of
    // two looks a pixel rise to it and fall from it (or the other way) by
    // two pixels' height at least on both sides, in the view by three
    // pixels, four pixels from any place the case knows and from any
    // other turn; a y intercept where 0 is in the view by three pixels,
    // four from any known place, and the value there is sure and in view.
    // Over thirty turns in view (a fast wave), none is asked for.
    void checkClearPoints()
    {
        const Judge &j = *judge;
        const UvoFunction5 &f = page.function();
        auto listed = [&](std::initializer_list<int> types, real x, real y) {
            for (const UvoPointOfInterest &p : f.pointsOfInterest)
                if (std::find(types.begin(), types.end(), p.type) != types.end() && std::fabs(p.px - x) <= 3 * j.pixelX
                    && std::fabs(p.py - y) <= 3 * j.pixelY)
                    return true;
            return false;
        };
        // Clear of the places the case knows, but for those looked at
        // closely where the function goes on through its value on both
        // sides (the corners of arccos(cos(x)) at its turns). The places
        // are asked about x itself: in a view dense with poles the view's
        // list leaves out those too many to list, and 0 of 1/(tan(3x)-1)
        // in radians on 225 000 has hundreds a pixel about it.
        // Another such place where the curve turns as well is another
        // turn, however small (the corners of abs(x^2-4) at -2 and 2, a
        // pixel apart in a view 2000 wide, with the top at 0 between).
        auto turnsAt = [&](real q, real d) {
            const Val v = j.at(q), l = j.at(q - d), r = j.at(q + d);
            return v.exists && l.exists && r.exists && l.v != v.v && r.v != v.v && (l.v > v.v) == (r.v > v.v);
        };
        auto clearOfKnown = [&](real x) {
            for (const real q : placesNear(x, 4 * j.pixelX)) {
                if (std::fabs(q - x) >= 4 * j.pixelX)
                    continue;
                const Judge::Place *p = knownNear(q, 0);
                const bool through = p && p->value.exists && p->value.has == Has::Value
                                     && p->left.kind == Judge::Side::Finite && p->right.kind == Judge::Side::Finite
                                     && std::fabs(p->left.limit - p->value.v) <= 10 * j.limitTolerance(p->value.v)
                                     && std::fabs(p->right.limit - p->value.v) <= 10 * j.limitTolerance(p->value.v);
                const bool own = std::fabs(q - x) <= 2 * j.placeTolerance();
                if (!through || (!own && turnsAt(q, std::min(j.pixelX, std::fabs(q - x)) / 4)))
                    return false;
            }
            return true;
        };
        auto sure = [](const Val &y) { return y.exists && y.has == Has::Value && !y.beyondDouble && !y.underflow; };
        auto insideY = [&](real y) { return y > j.yMin + 3 * j.pixelY && y < j.yMax - 3 * j.pixelY; };
        if (0 > j.xMin + 3 * j.pixelX && 0 < j.xMax - 3 * j.pixelX && clearOfKnown(0)) {
            const Val y0 = j.at(0);
            bool steady = sure(y0) && insideY(y0.v);
            for (int i = -4; i <= 4 && steady; ++i)
                steady = sure(j.at(i * j.pixelX / 4));
            if (steady && !listed({UvoPoiType::YIntercept}, 0, y0.v))
                add(QStringLiteral("no y intercept at (0, %1)").arg(detail::num(y0.v)),
                    QStringLiteral("the function has that value at 0, in the view"));
        }
        const int n = 2 * std::max(1, out.plot.width());
        std::vector<Val> v(size_t(n) + 1);
        for (int i = 0; i <= n; ++i)
            v[size_t(i)] = j.at(j.xMin + j.width * i / n);
        auto xAt = [&](int i) { return j.xMin + j.width * i / n; };
        struct Turn
        {
            real x, y;
            bool largest;
            real rounding;
        };
        std::vector<Turn> turns;
        for (int i = 1; i < n && turns.size() <= 30; ++i) {
            const Val &a = v[size_t(i - 1)], &b = v[size_t(i)], &c = v[size_t(i + 1)];
            if (!sure(a) || !sure(b) || !sure(c))
                continue;
            const bool top = b.v >= a.v && b.v >= c.v && (b.v > a.v || b.v > c.v);
            const bool bottom = b.v <= a.v && b.v <= c.v && (b.v < a.v || b.v < c.v);
            if (!top && !bottom)
                continue;
            // Closed in on by thirds between the neighbours.
            real lo = xAt(i - 1), hi = xAt(i + 1);
            bool fine = true;
            for (int k = 0; k < 120 && hi - lo > 4 * longUlp(lo) && fine; ++k) {
                const real m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                const Val y1 = j.at(m1), y2 = j.at(m2);
                fine = sure(y1) && sure(y2);
                if ((y1.v < y2.v) == top)
                    lo = m1;
                else
                    hi = m2;
            }
            const real x = (lo + hi) / 2;
            const Val y = j.at(x);
            if (!fine || !sure(y))
                continue;
            // Two pixels deep on both sides before the values turn back or
            // end, within the view, and no narrower than a pixel on either
            // side (a spike between two samples of the page, as e^(-x^2)
            // in a view 20 000 wide, is no turn a teacher reads).
            auto deep = [&](int step) {
                for (int k = i + step; k >= 0 && k <= n; k += step) {
                    const Val &w = v[size_t(k)];
                    if (!sure(w))
                        return false;
                    if (top ? w.v > y.v + 4 * (w.e + y.e) : w.v < y.v - 4 * (w.e + y.e))
                        return false;
                    if (std::fabs(w.v - y.v) >= 2 * j.pixelY)
                        return std::abs(k - i) >= 3;
                }
                return false;
            };
            // Nor on a level stretch (x gint(x) is 0 over [0, 1)), whose
            // least value is had all along it: a pixel out on both sides
            // the values lie beyond the turn's.
            auto off = [&](int side) {
                const Val w = j.at(x + side * j.pixelX);
                return sure(w) && (top ? w.v < y.v - 4 * (w.e + y.e) : w.v > y.v + 4 * (w.e + y.e));
            };
            // Nor at a jump (a step's filled end).
            if (deep(-1) && deep(1) && off(-1) && off(1) && !j.jumpsBetween(x - 2 * j.pixelX, x + 2 * j.pixelX))
                turns.push_back({x, y.v, top, y.e});
        }
        if (turns.size() > 30)
            return;
        checkClearInflections(n, turns.size());
        for (size_t i = 0; i < turns.size(); ++i) {
            const Turn &t = turns[i];
            const bool alone = (i == 0 || t.x - turns[i - 1].x >= 4 * j.pixelX)
                               && (i + 1 == turns.size() || turns[i + 1].x - t.x >= 4 * j.pixelX);
            if (!alone || !clearOfKnown(t.x) || !insideY(t.y) || t.x < j.xMin + 3 * j.pixelX || t.x > j.xMax - 3 * j.pixelX)
                continue;
            // Nor among poles too many for the view's list (tan(28x) in
            // radians on a view 11 000 wide: hundreds to a pixel), where
            // the curve is a band, not a turn.
            if (breakDistance(t.x) < 2 * j.pixelX)
                continue;
            // A turn whose value is, within its rounding, the value a bound
            // leaves out (y < 0 at the double root of x^2 for x < 3, where
            // the numbers beside it give -5e-49) is none: the function has
            // no value at the turn itself, only beside it.
            const Restriction &bound = out.k.restriction;
            if (bound.kind == Restriction::ValueBelow
                && std::fabs(t.y - bound.hi) <= std::max<real>(2 * t.rounding, bound.hi == 0 ? real(5e-11L) : real(0)))
                continue;
            // A turn on the axis is stated as the root it touches.
            const bool onAxis = std::fabs(t.y) <= j.pixelY;
            if (!listed({t.largest ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum}, t.x, t.y)
                && !(onAxis && listed({UvoPoiType::XIntercept}, t.x, 0)))
                add(QStringLiteral("no %1 at (%2, %3)")
                        .arg(t.largest ? QStringLiteral("local maximum") : QStringLiteral("local minimum"),
                             detail::num(t.x), detail::num(t.y)),
                    QStringLiteral("the curve turns there, two pixels clear of anything else"));
        }
    }

    // The inflections a teacher sees: where the bend of the curve (the
    // second difference over a pixel) changes sign, beyond the values'
    // rounding, and the curve leaves its tangent there by a pixel and a
    // half on both sides, within eight pixels or as far as it keeps its
    // bend (the view's own shape: a cubic zoomed onto between its turns,
    // whose bend shows only over the view's width), in the view by three
    // pixels, eight from any place the case knows, any turn and any other
    // change of bend, with sure values and no jump ten pixels around.
    // Over twenty such changes in view, none is asked for.
    void checkClearInflections(int n, size_t turnCount)
    {
        const Judge &j = *judge;
        if (turnCount > 30)
            return;
        auto sure = [](const Val &y) { return y.exists && y.has == Has::Value && !y.beyondDouble && !y.underflow; };
        auto bend = [&](real x, real h, real *noise) {
            const Val a = j.at(x - h), b = j.at(x), c = j.at(x + h);
            if (!sure(a) || !sure(b) || !sure(c))
                return std::numeric_limits<real>::quiet_NaN();
            *noise = 4 * (a.e + 2 * b.e + c.e) + 8 * longUlp(std::max({std::fabs(a.v), std::fabs(b.v), std::fabs(c.v)}));
            return a.v - 2 * b.v + c.v;
        };
        const real h = j.pixelX;
        std::vector<real> changes;
        // The sign of the bend at every look (0 where it is lost), and the
        // stretch about each change over which the curve keeps its bend
        // on either side: up to the first look where it is lost or turns.
        std::vector<int> signs;
        std::vector<std::pair<real, real>> kept;
        auto keptFrom = [&](int at, int step) {
            int k = at;
            while (k + step >= 0 && k + step < int(signs.size()) && signs[size_t(k + step)] == signs[size_t(at)])
                k += step;
            return j.xMin + j.width * (2 * k) / n;
        };
        int previousSign = 0;
        real previousX = 0;
        for (int i = 0; i <= n; i += 2) {
            const real x = j.xMin + j.width * i / n;
            real noise = 0;
            const real d = bend(x, h, &noise);
            if (std::isnan(d) || std::fabs(d) <= noise) {
                signs.push_back(0);
                previousSign = 0;
                continue;
            }
            const int sign = d > 0 ? 1 : -1;
            signs.push_back(sign);
            if (changes.size() > 20)
                break;
            if (previousSign != 0 && sign != previousSign) {
                real lo = previousX, hi = x;
                for (int k = 0; k < 40; ++k) {
                    const real m = (lo + hi) / 2;
                    real nm = 0;
                    const real dm = bend(m, h, &nm);
                    if (std::isnan(dm))
                        break;
                    ((dm > 0 ? 1 : -1) == previousSign ? lo : hi) = m;
                }
                changes.push_back((lo + hi) / 2);
                kept.push_back({real(i - 2), real(i)});
            }
            previousSign = sign;
            previousX = x;
        }
        for (auto &[left, right] : kept) {
            left = keptFrom(int(left) / 2, -1);
            right = keptFrom(int(right) / 2, 1);
        }
        if (changes.size() > 20)
            return;
        const UvoFunction5 &f = page.function();
        for (size_t i = 0; i < changes.size(); ++i) {
            const real x = changes[i];
            if (x < j.xMin + 10 * j.pixelX || x > j.xMax - 10 * j.pixelX)
                continue;
            if ((i > 0 && x - changes[i - 1] < 8 * j.pixelX) || (i + 1 < changes.size() && changes[i + 1] - x < 8 * j.pixelX))
                continue;
            bool clear = true;
            for (const real q : knownBetween(x - 8 * j.pixelX, x + 8 * j.pixelX))
                clear = clear && std::fabs(q - x) >= 8 * j.pixelX;
            if (!clear)
                continue;
            const Val y = j.at(x);
            if (!sure(y) || !(y.v > j.yMin + 3 * j.pixelY && y.v < j.yMax - 3 * j.pixelY))
                continue;
            // Sure values, no jump and no turn ten pixels around.
            bool steady = !j.jumpsBetween(x - 10 * j.pixelX, x + 10 * j.pixelX);
            int rises = 0, falls = 0;
            Val before = j.at(x - 10 * j.pixelX);
            for (int k = -39; k <= 40 && steady; ++k) {
                const Val w = j.at(x + k * j.pixelX / 4);
                steady = sure(w) && sure(before);
                if (steady) {
                    rises += w.v > before.v;
                    falls += w.v < before.v;
                }
                before = w;
            }
            // The bend shows only where the curve stays in the view four
            // pixels to either side (not where it passes the view's height
            // within a pixel, as x^5 does in a view 200 000 wide).
            for (const int side : {-4, 4}) {
                const Val w = j.at(x + side * j.pixelX);
                steady = steady && w.v > j.yMin && w.v < j.yMax;
            }
            if (!steady || (rises > 0 && falls > 0))
                continue;
            const real d = j.pixelX / 8;
            const real slope = (j.at(x + d).v - j.at(x - d).v) / (2 * d);
            auto off = [&](real t, const Val &w) { return std::fabs(w.v - (y.v + slope * t)) >= 1.5L * j.pixelY; };
            // Within eight pixels; or farther out, as far as the curve
            // keeps its bend beyond the values' rounding (to the next look
            // where the bend is lost or turns, or the view's edge), where
            // it leaves the tangent within the view, with sure values and
            // no break between: a bend the view shows over its width (a
            // cubic between its turns in a view two units wide), whose
            // distance from the tangent only grows out to there.
            auto leaves = [&](int side) {
                for (int k = 1; k <= 8; ++k) {
                    const real t = side * k * j.pixelX;
                    if (off(t, j.at(x + t)))
                        return true;
                }
                const real edge = side < 0 ? kept[i].first : kept[i].second;
                const real reach = std::fabs(edge - x) - 4 * j.pixelX;
                for (real r = 16 * j.pixelX;; r *= 2) {
                    const real t = side * std::min(r, reach);
                    if (std::fabs(t) <= 8 * j.pixelX)
                        return false;
                    const Val w = j.at(x + t);
                    if (!sure(w) || !(w.v > j.yMin && w.v < j.yMax))
                        return false;
                    if (off(t, w)) {
                        const real lo = std::min(x, x + t), hi = std::max(x, x + t);
                        for (const real q : knownBetween(lo, hi))
                            if (breaksAt(q, j.pixelX))
                                return false;
                        return !j.jumpsBetween(lo, hi);
                    }
                    if (r >= reach)
                        return false;
                }
            };
            if (!leaves(-1) || !leaves(1))
                continue;
            bool listed = false;
            for (const UvoPointOfInterest &p : f.pointsOfInterest)
                listed = listed || ((p.type == UvoPoiType::Inflection || p.type == UvoPoiType::HorizontalInflection)
                                    && std::fabs(p.px - x) <= 3 * j.pixelX && std::fabs(p.py - y.v) <= 3 * j.pixelY);
            if (!listed)
                add(QStringLiteral("no point of inflection at (%1, %2)").arg(detail::num(x), detail::num(y.v)),
                    QStringLiteral("the curve's bend changes sign there, clear of anything else"));
        }
    }

    // Whether the values change sign more than once within `reach` of the
    // root r, on a grid a thousand times finer than the one crossings()
    // looks on: two roots within one of its steps cancel there
    // (x^5+3x^4-2x^2-2x-2 crosses 0 at -2.8, -1 and 1.13, a hundredth of a
    // pixel apart in a view of +-112500, where the grid sees only the
    // last), so that r looks alone though it is not. Looked at only for a
    // root the page does not list.
    // The grid is laid over the reach and over a 64th and a 4096th of it
    // too: -x(3x-2)(x^3-1) crosses at 0, 2/3 and 1, a 375th of a pixel
    // apart in a view 225 000 wide, where even the finer grid's steps of
    // 0.55 can hold the last two.
    bool otherCrossingNear(real r, real reach) const
    {
        const Judge &j = *judge;
        const int n = 4096;
        for (const real span : {reach, reach / 64, reach / 4096}) {
            int changes = 0;
            Val previous = j.at(r - span);
            for (int i = 1; i <= n && changes < 2; ++i) {
                const Val y = j.at(r - span + 2 * span * i / n);
                if (!y.exists)
                    previous = y; // a gap is no crossing
                else if (y.v != 0) {
                    if (previous.exists && previous.v != 0 && (previous.v > 0) != (y.v > 0))
                        ++changes;
                    previous = y;
                }
            }
            if (changes >= 2)
                return true;
        }
        return false;
    }

    // Whether a root is listed where the values about the crossing r do
    // not tell it from r: in the inner half of the stretch where they are
    // 0 within a sixteenth of the bound (checkLabelDigits holds a root's
    // label to a shorter decimal there). A simple root of a power written
    // out whose terms round by 1e-4 ((x-5)^12-3 at 6.0958727, on a slope
    // of 33) is 0 so from 6.095861 to 6.095885, wider than the place
    // tolerance of a view 2 wide, and is listed at 6.09587.
    bool listedInBand(real r) const
    {
        const Judge &j = *judge;
        const int decimals = labelDecimals(UvoPoiType::XIntercept);
        if (decimals < 0)
            return false;
        const real unit = std::pow(10.0L, -decimals);
        const Stretch narrow = levelStretch(r, 0, 1.0L / 16, unit / 64, unit / 64);
        const real quarter = (narrow.hi - narrow.lo) / 4;
        if (narrow.capped || !(narrow.hi - narrow.lo > 2 * j.placeTolerance()))
            return false;
        for (const UvoPointOfInterest &p : page.function().pointsOfInterest)
            if (p.type == UvoPoiType::XIntercept && p.px >= narrow.lo + quarter && p.px <= narrow.hi - quarter)
                return true;
        return false;
    }

    bool declaredHole(real x) const
    {
        std::vector<real> holes;
        if (out.k.holes)
            out.k.holes(x - 1, x + 1, holes);
        return std::find(holes.begin(), holes.end(), x) != holes.end();
    }

    // Whether a crossing shows on the page: two, eight or thirty-two
    // pixels to either side the values have opposite signs and sizes above
    // a billionth of the view's height (x e^(-x^2) crosses 0 at 0 between
    // values below the smallest double in a view of thousands).
    // Only between values the doubles hold: past the largest double the
    // page has no curve (sin(x) e^x crosses 0 at 720 degrees between
    // values of 1e312, and has none from 709.78 on).
    bool crossingShows(real r) const
    {
        const Judge &j = *judge;
        for (const real pixels : {2, 8, 32}) {
            const Val a = j.at(r - pixels * j.pixelX), b = j.at(r + pixels * j.pixelX);
            if (a.exists && b.exists && (a.v > 0) != (b.v > 0) && std::fabs(a.v) > 1e-9L * j.height
                && std::fabs(b.v) > 1e-9L * j.height && !a.beyondDouble && !b.beyondDouble)
                return true;
        }
        return false;
    }

    QString sidesOf(const Judge::Place &p) const
    {
        const bool l = p.left.kind == Judge::Side::Unbounded, r = p.right.kind == Judge::Side::Unbounded;
        return l && r ? QStringLiteral("on both sides") : l ? QStringLiteral("from the left") : QStringLiteral("from the right");
    }

    // Each side of a pole that runs off is drawn to the plot's edge, where
    // the function gets there within a double of the place.
    void checkPoleDrawn(const Judge::Place &p)
    {
        const Judge &j = *judge;
        const QList<QPolygonF> strokes = page.strokes();
        for (int s : {-1, 1}) {
            const Judge::Side &side = s < 0 ? p.left : p.right;
            if (side.kind != Judge::Side::Unbounded)
                continue;
            const real edge = side.sign > 0 ? j.yMax : j.yMin;
            const Val closest = j.at(p.x + s * 4 * doubleUlp(p.x));
            if (!closest.exists || !(side.sign > 0 ? closest.v > edge : closest.v < edge))
                continue;
            // Only a side that comes into the view within three pixels of
            // the pole is drawn there. The look stays short of the next
            // pole on that side: past it lies another piece of the curve
            // ((x^2+1)/(x^2-4) stays below -1/4 between -2 and 2, and a
            // look from -2 past 2 sees the values above 1 beyond it). Nor
            // does it pass the view's end (1/tan(x) in gradians is above
            // the view from its pole at 4600 to the end at 4620, and below
            // the top a few pixels past it), nor the next jump, where the
            // side gives way to another piece too (gint(x)/(x^2-1) is above
            // the view from its pole at -1 up to its step at 0, whose
            // value is the next piece's).
            real first = std::min<real>(3 * j.pixelX, s > 0 ? j.xMax - p.x : p.x - j.xMin);
            for (const Judge::Place &q : places)
                if (q.pole() && (q.x - p.x) * s > 0)
                    first = std::min(first, std::fabs(q.x - p.x));
                else if (q.jump(j) && (q.x - p.x) * s > 0)
                    first = std::min(first, std::fabs(q.x - p.x) * (1 - 1e-9L));
            bool visible = false;
            real seen = 0;
            for (real d = first; d > 16 * doubleUlp(p.x) && !visible; d /= 2) {
                const Val y = j.at(p.x + s * d);
                visible = y.exists && y.v > j.yMin && y.v < j.yMax;
                seen = d;
            }
            if (!visible)
                continue;
            double edgeY = side.sign > 0 ? out.plot.top() : out.plot.bottom();
            // Where the side comes into the view by a step, the curve
            // starts at the step's end in the view, not at the edge
            // (gint(x)/(x+3) right of its pole at -3, 225 000 wide, comes
            // back by its step at 3 from 1/3 to 1/2 above a bottom edge at
            // 0.4): the place where the values pass the edge, halved for
            // between the look beside the pole and the one in the view.
            {
                auto beyond = [&](const Val &y) { return !y.exists || (side.sign > 0 ? y.v > edge : y.v < edge); };
                real near = p.x + s * 4 * doubleUlp(p.x), far = p.x + s * seen;
                for (int k = 0; k < 200 && std::fabs(far - near) > 4 * longUlp(near); ++k) {
                    const real m = (near + far) / 2;
                    (beyond(j.at(m)) ? near : far) = m;
                }
                const Val in = j.at(far);
                if (in.exists && !in.beyondDouble && std::fabs(in.v - edge) > 3 * j.pixelY)
                    edgeY = page.page.plane.worldToScreen(UvoPoint(0, double(in.v))).y;
            }
            const double poleX = page.page.plane.worldToScreen(UvoPoint(double(p.x), 0)).x;
            // A corner of a stroke within three pixels of the pole on that
            // side, at the edge or past it (where the painter clips).
            bool reached = false;
            for (const QPolygonF &stroke : strokes)
                for (const QPointF &q : stroke)
                    reached = reached || ((q.x() - poleX) * s >= -0.5 && std::fabs(q.x() - poleX) <= 3
                                          && (side.sign > 0 ? q.y() <= edgeY + 3 : q.y() >= edgeY - 3));
            if (!reached)
                add(QStringLiteral("no stroke to the %1 edge beside x = %2")
                        .arg(side.sign > 0 ? QStringLiteral("top") : QStringLiteral("bottom"), detail::num(p.x)),
                    QStringLiteral("the values run off to %1 %2 of it")
                        .arg(side.sign > 0 ? QStringLiteral("+infinity") : QStringLiteral("-infinity"),
                             s < 0 ? QStringLiteral("left") : QStringLiteral("right")));
        }
    }

    // Where the function crosses 0 in the view: sign changes on a grid of
    // 4096, closed in on to a millionth of a millionth of the view, where
    // the values at the two ends have shrunk to a tenth of what they were
    // or less (a fifth root to a fiftieth; a jump or a pole across 0
    // keeps them or grows).
    std::vector<real> crossings() const
    {
        const Judge &j = *judge;
        std::vector<real> roots;
        const int n = 4096;
        Val previous = j.at(j.xMin);
        real px = j.xMin;
        for (int i = 1; i <= n; ++i) {
            const real x = j.xMin + j.width * i / n;
            const Val y = j.at(x);
            // A root on the grid itself (x^3-5x^2-2x at 0, in a view
            // centred there): the values beside it lie on two sides, and
            // shrink toward it as they do beside a crossing closed in on.
            // Close beside it they must lie on two sides too: x^4(x+3)
            // only touches 0 at 0, its grid neighbours on two sides from
            // the root at -3 within the same step.
            if (previous.exists && y.exists && previous.v != 0 && y.v == 0 && i < n) {
                const Val next = j.at(j.xMin + j.width * (i + 1) / n);
                const real d = 1e-12L * j.width;
                const Val a = j.at(x - d), b = j.at(x + d);
                if (next.exists && next.v != 0 && (next.v > 0) != (previous.v > 0) && a.exists && b.exists
                    && a.v != 0 && b.v != 0 && (a.v > 0) != (b.v > 0) && std::max(std::fabs(a.v), std::fabs(b.v)) <= 0.1L * std::max(std::fabs(previous.v), std::fabs(next.v)))
                    roots.push_back(x);
            }
            if (previous.exists && y.exists && previous.v != 0 && y.v != 0 && (previous.v > 0) != (y.v > 0)) {
                real lo = px, hi = x;
                const real first = std::max(std::fabs(previous.v), std::fabs(y.v));
                bool fine = true;
                // The size of the values on a millionth of the view: a
                // crossing's shrink toward 0 as it is closed in on, a
                // jump's stay (x-gint(2x) steps from 0.5 to -0.5 at 0.5,
                // small against a step of a grid 225 000 wide).
                real sizeOnMillionth = -1;
                for (int k = 0; k < 200 && hi - lo > std::max(1e-12L * j.width, 2 * longUlp(lo)); ++k) {
                    if (sizeOnMillionth < 0 && hi - lo <= 1e-6L * j.width) {
                        const Val a = j.at(lo), b = j.at(hi);
                        if (a.exists && b.exists)
                            sizeOnMillionth = std::max(std::fabs(a.v), std::fabs(b.v));
                    }
                    const real m = (lo + hi) / 2;
                    const Val ym = j.at(m);
                    if (!ym.exists || ym.underflow) {
                        fine = false;
                        break;
                    }
                    if (ym.v == 0) {
                        // A stretch where the function is 0 (gint(x) on
                        // [0, 1), between grid places that skip it in a
                        // view of 200000) is reached and left by steps,
                        // not crossed: where the closer look finds it, a
                        // finer grid finds no change of sign either.
                        const real d = 1e-9L * j.width;
                        const Val l = j.at(m - d), r = j.at(m + d);
                        if (l.exists && r.exists && l.v == 0 && r.v == 0)
                            fine = false;
                        lo = hi = m;
                        break;
                    }
                    ((ym.v > 0) == (previous.v > 0) ? lo : hi) = m;
                }
                // Through a hole on the axis (1/(tan(x)-1) at 90 degrees,
                // where tan has no value) the values cross 0 too: a root
                // needs a value at the number the crossing closes in on.
                const Val a = j.at(lo), b = j.at(hi);
                const real place = j.simplestNear((lo + hi) / 2, std::max(hi - lo, 1e-12L * j.width));
                const bool stays = lo < hi && sizeOnMillionth > 0 && std::fabs(a.v) > 4 * a.e && std::fabs(b.v) > 4 * b.e
                                   && std::max(std::fabs(a.v), std::fabs(b.v)) > 0.5L * sizeOnMillionth;
                if (fine && a.exists && b.exists && std::max(std::fabs(a.v), std::fabs(b.v)) <= 0.1L * first
                    && j.at(place).exists && !stays)
                    roots.push_back((lo + hi) / 2);
            }
            previous = y;
            px = x;
        }
        return roots;
    }

    Outcome out;
    TruthPage page;
    const Judge *judge = nullptr;
    std::vector<real> knownPlaces;
    std::vector<Judge::Place> places;
};

// The outcome of a case; where it has findings and a folder is named, the
// page's picture is saved there as "<case>.png".
inline Outcome check(const Case &k, const QString &pictures = QString())
{
    const QLocale before;
    if (k.swedish)
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    TruthCheck check(k);
    Outcome o = check.run();
    if (!o.findings.empty() && !pictures.isEmpty())
        check.picture().save(QStringLiteral("%1/%2.png").arg(pictures, k.name().replace(QLatin1Char(' '), QLatin1Char('-'))));
    QLocale::setDefault(before);
    return o;
}

} // namespace truth
