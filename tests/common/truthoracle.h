#pragma once
// The truth check's own mathematics: textbook functions as small
// expression trees, written as a teacher types them and evaluated in long
// double with an angle conversion of their own, never through the
// program's evaluator. Beside each value goes a bound on how far the
// program's double evaluation of the same text may lie from it, so that
// a check can tell a rounding from a wrong statement, and whether the
// value exists for certain (0/0, ln 0, sqrt(-1), tan 90 degrees) or only
// within that rounding.
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace truth {

using real = long double;

// The units the angle of sin, cos and tan is in: the program's numbers.
enum Unit { Degrees = 0, Radians = 1, Gradians = 2 };

inline QString unitName(int unit)
{
    return unit == Degrees ? QStringLiteral("degrees") : unit == Radians ? QStringLiteral("radians")
                                                                        : QStringLiteral("gradians");
}

constexpr real piL = 3.141592653589793238462643383279502884L;
// One rounding of a double, relative, and the absolute rounding of the
// numbers below the normal doubles.
constexpr real doubleEpsilon = 0x1p-52L;
constexpr real doubleTiny = 0x1p-1072L;
constexpr real largestDouble = DBL_MAX;

inline bool fitsDouble(real v)
{
    return std::isfinite(v) && real(double(v)) == v;
}

// The distance between neighbouring doubles at v.
inline real doubleUlp(real v)
{
    v = std::fabs(v);
    if (!(v > 0x1p-1022L) || !std::isfinite(v))
        return 0x1p-1074L;
    return std::ldexp(1.0L, std::ilogb(v) - 52);
}

// The distance between neighbouring long doubles at v.
inline real longUlp(real v)
{
    v = std::fabs(v);
    if (!(v > 0x1p-16382L) || !std::isfinite(v))
        return 0x1p-16445L;
    return std::ldexp(1.0L, std::ilogb(v) - 63);
}

// ---------------------------------------------------------------------------
// Values

// What the program's double evaluation can say of a value.
enum class Has {
    Value,  // a value, and the program's rounding cannot take it away
    None,   // no value, for certain
    Unsure, // within the program's rounding of the edge of the values
};

struct Val
{
    real v = 0;                // the value, as closely as long double holds it
    real e = 0;                // the most the program's double value may be off by
    bool exists = true;        // the function has a value here (long double)
    Has has = Has::Value;      // what the program may say
    bool beyondDouble = false; // some step passed the largest double
    bool underflow = false;    // a power of e, 10 or 2 came out below the long doubles

    bool none() const { return has == Has::None; }
    static Val noValue()
    {
        Val r;
        r.exists = false;
        r.has = Has::None;
        return r;
    }
};

// The rounding of one double operation whose exact result is about v: none
// where the inputs were exact doubles and the result is one too.
inline real roundingOf(real v, bool exactInputs)
{
    if (exactInputs && fitsDouble(v))
        return 0;
    return doubleEpsilon * std::fabs(v) + doubleTiny;
}

inline Val joined(const Val &a, const Val &b, real v, real e)
{
    Val r;
    r.v = v;
    r.e = e;
    r.exists = a.exists && b.exists && !std::isnan(v);
    r.beyondDouble = a.beyondDouble || b.beyondDouble || std::fabs(v) > largestDouble;
    r.underflow = a.underflow || b.underflow;
    if (a.none() || b.none())
        r.has = Has::None;
    else if (a.has == Has::Unsure || b.has == Has::Unsure || !std::isfinite(v))
        r.has = Has::Unsure;
    return r;
}

inline Val operator+(const Val &a, const Val &b)
{
    const real v = a.v + b.v;
    return joined(a, b, v, a.e + b.e + roundingOf(v, a.e == 0 && b.e == 0));
}
inline Val operator-(const Val &a, const Val &b)
{
    const real v = a.v - b.v;
    return joined(a, b, v, a.e + b.e + roundingOf(v, a.e == 0 && b.e == 0));
}
inline Val operator*(const Val &a, const Val &b)
{
    const real v = a.v * b.v;
    const real e = std::fabs(a.v) * b.e + std::fabs(b.v) * a.e + a.e * b.e;
    return joined(a, b, v, e + roundingOf(v, a.e == 0 && b.e == 0));
}
inline Val operator/(const Val &a, const Val &b)
{
    Val r = joined(a, b, b.v != 0 ? a.v / b.v : 0, 0);
    r.exists = r.exists && b.v != 0;
    if (r.none())
        return r;
    if (b.v == 0 && b.e == 0) {
        r.has = Has::None;
        return r;
    }
    // A finite value over one past the largest long double (a power of e
    // in the denominator, x/e^(1/x) right of 0) is below every size the
    // check tells apart, as the program's 0 is: the value is that 0, not
    // one of unknown size.
    if (std::isinf(b.v) && std::isfinite(a.v) && std::isfinite(a.e)) {
        r.v = std::copysign(real(0), a.v) * (b.v > 0 ? 1 : -1);
        r.e = doubleTiny;
        return r;
    }
    if (std::fabs(b.v) <= b.e) {
        r.has = Has::Unsure;
        r.e = std::numeric_limits<real>::infinity();
        return r;
    }
    r.e = (a.e + std::fabs(r.v) * b.e) / (std::fabs(b.v) - b.e) + roundingOf(r.v, a.e == 0 && b.e == 0);
    return r;
}
inline Val operator-(const Val &a)
{
    Val r = a;
    r.v = -a.v;
    return r;
}

// A function of one argument that is monotonic over the argument's
// rounding: the bound is what the function does over it, and one more
// rounding of the result.
template<typename F>
Val unary(const Val &a, F f)
{
    Val r = a;
    r.v = f(a.v);
    real spread = 0;
    if (a.e > 0)
        for (const real w : {a.v - a.e, a.v + a.e}) {
            const real fw = f(w);
            spread = std::max(spread, std::isfinite(fw) ? std::fabs(fw - r.v) : std::numeric_limits<real>::infinity());
        }
    r.e = spread + roundingOf(r.v, false);
    r.beyondDouble = a.beyondDouble || std::fabs(r.v) > largestDouble;
    if (!std::isfinite(r.v) && !r.none())
        r.has = Has::Unsure;
    return r;
}

// A function whose relative change over the argument's rounding is small:
// the bound from its derivative, with a quarter more for the curvature,
// and one more rounding of the result.
template<typename F>
Val smooth(const Val &a, F f, real derivative)
{
    if (!(a.e < 0.01L * std::fabs(a.v)))
        return unary(a, f);
    Val r = a;
    r.v = f(a.v);
    r.e = 1.25L * std::fabs(derivative) * a.e + roundingOf(r.v, false);
    r.beyondDouble = a.beyondDouble || std::fabs(r.v) > largestDouble;
    if (!std::isfinite(r.v) && !r.none())
        r.has = Has::Unsure;
    return r;
}

// Where the values end at a (ln and roots at 0): none for the long double
// below the end, and for the program none where all of its rounding lies
// below, unsure where the rounding straddles the end. `closed` when the
// end itself has a value.
inline bool valuesEnd(const Val &a, bool closed, Val *r)
{
    const bool below = closed ? a.v < 0 : a.v <= 0;
    const bool allBelow = closed ? a.v + a.e < 0 : a.v + a.e <= 0;
    const bool straddles = closed ? a.v - a.e < 0 : a.v - a.e <= 0;
    *r = a;
    r->exists = a.exists && !below;
    if (a.none() || allBelow || (below && a.e == 0)) {
        r->has = Has::None;
        r->v = 0;
        r->e = 0;
        return true;
    }
    if (straddles) {
        r->has = Has::Unsure;
        return !r->exists;
    }
    return false;
}

inline Val lnOf(const Val &a)
{
    Val r;
    if (valuesEnd(a, false, &r))
        return r;
    Val out = smooth(a, [](real t) { return t > 0 ? std::log(t) : -std::numeric_limits<real>::infinity(); },
                     1 / a.v);
    if (r.has == Has::Unsure) {
        out.has = Has::Unsure;
        out.e = std::numeric_limits<real>::infinity();
    }
    return out;
}

inline Val sqrtOf(const Val &a)
{
    Val r;
    if (valuesEnd(a, true, &r))
        return r;
    Val out = smooth(a, [](real t) { return std::sqrt(std::max<real>(t, 0)); }, 0.5L / std::sqrt(std::fabs(a.v)));
    if (r.has == Has::Unsure)
        out.has = Has::Unsure;
    return out;
}

inline Val absOf(const Val &a)
{
    Val r = a;
    r.v = std::fabs(a.v);
    return r;
}

// The greatest integer not above the argument.
inline Val gintOf(const Val &a)
{
    Val r = a;
    r.v = std::floor(a.v);
    r.e = 0;
    if (a.e > 0 && std::floor(a.v - a.e) != std::floor(a.v + a.e) && !r.none())
        r.has = Has::Unsure;
    return r;
}

// base^a for the bases e, 10 and 2.
inline Val exponentialOf(real base, const Val &a)
{
    const real lnBase = std::log(base);
    Val r = a;
    r.v = std::exp(a.v * lnBase);
    // e itself is held as the double nearest it: a power of it is off by
    // that rounding times the exponent.
    const real baseRounding = fitsDouble(base) ? 0 : doubleUlp(base) / 2 / base;
    r.e = std::fabs(r.v) * (std::expm1(lnBase * a.e + std::fabs(a.v) * baseRounding) + 2 * doubleEpsilon) + doubleTiny;
    r.beyondDouble = a.beyondDouble || std::fabs(r.v) > largestDouble;
    r.underflow = a.underflow || std::fabs(r.v) < LDBL_MIN;
    if (!std::isfinite(r.v) && !r.none())
        r.has = Has::Unsure;
    return r;
}

// a^n for a whole n (a negative one divides).
inline Val wholePowerOf(const Val &a, int n)
{
    if (n < 0) {
        Val one;
        one.v = 1;
        return one / wholePowerOf(a, -n);
    }
    auto power = [n](real t) {
        real p = 1;
        for (int i = 0; i < n; ++i)
            p *= t;
        return p;
    };
    Val r = a;
    r.v = power(a.v);
    const real up = power(std::fabs(a.v) + a.e) - power(std::fabs(a.v));
    r.e = (a.e > 0 ? up : 0) + (a.e == 0 && fitsDouble(r.v) ? 0 : n * doubleEpsilon * std::fabs(r.v) + doubleTiny);
    r.beyondDouble = a.beyondDouble || std::fabs(r.v) > largestDouble;
    if (!std::isfinite(r.v) && !r.none())
        r.has = Has::Unsure;
    return r;
}

// a^(p/q) with q > 1 in lowest terms: an odd root has a value for a
// negative a, an even one none; a negative power none at 0.
inline Val rationalPowerOf(const Val &a, int p, int q)
{
    const real k = real(p) / real(q);
    auto f = [p, q, k](real t) {
        const real m = std::pow(std::fabs(t), k);
        return t < 0 && (q % 2 == 1) && (p % 2 != 0) ? -m : m;
    };
    Val r;
    if (q % 2 == 0 && valuesEnd(a, true, &r))
        return r;
    const Has before = q % 2 == 0 ? r.has : a.has;
    if (p < 0) {
        Val one;
        one.v = 1;
        one.has = a.has;
        Val m = rationalPowerOf(a, -p, q);
        return one / m;
    }
    const real fv = f(a.v);
    Val out = smooth(a, f, a.v != 0 ? k * fv / a.v : 0);
    if (a.e > 0 && std::fabs(a.v) <= a.e)
        out.e = std::pow(std::fabs(a.v) + a.e, k) + std::fabs(out.v);
    if (before == Has::Unsure && !out.none())
        out.has = Has::Unsure;
    return out;
}

// a^k for another real k: a value only where a is not negative (and not 0
// for a negative k).
inline Val realPowerOf(const Val &a, real k)
{
    Val r;
    if (valuesEnd(a, k > 0, &r))
        return r;
    const real fv = a.v >= 0 ? std::pow(a.v, k) : 0;
    Val out = smooth(a, [k](real t) { return t >= 0 ? std::pow(t, k) : 0; }, a.v != 0 ? k * fv / a.v : 0);
    if (r.has == Has::Unsure) {
        out.has = Has::Unsure;
        out.e = std::numeric_limits<real>::infinity();
    }
    return out;
}

// ---------------------------------------------------------------------------
// Angles

// sin and cos of an angle, and whether they are the exact values of a
// whole angle (0, +-1/2, +-1, and sin equal to cos at 45 degrees).
struct SinCos
{
    real s = 0, c = 1;
    bool exact = false;
    real slack = 0; // how far the true values may lie from s and c
};

// Degrees and gradians are reduced without rounding: the remainder of a
// turn and the distance to the nearest quarter are exact, so that the
// sign near a whole multiple of 180 degrees is the true one. An angle
// within a few long double digits of a whole twelfth or eighth of a turn
// is that angle: the check's own places are long doubles, and 3x at its
// place 500/3 gradians is 500 only to the last digits of a long double,
// where the function (1/tan(3x)) has no value.
inline SinCos sinCosInParts(real u, real turn)
{
    const real quarter = turn / 4;
    const bool negative = u < 0;
    const real r = std::fmod(std::fabs(u), turn);
    const int q = int(std::floor(r / quarter + 0.5L));
    const real t = r - q * quarter; // within an eighth of a turn, exactly
    const real onPlace = 4 * longUlp(u);
    real s0, c0;
    bool exact = true;
    if (std::fabs(t) <= onPlace) {
        s0 = 0;
        c0 = 1;
    } else if (std::fabs(std::fabs(t) - turn / 12) <= onPlace) { // 30 degrees
        s0 = t < 0 ? -0.5L : 0.5L;
        c0 = std::sqrt(3.0L) / 2;
    } else if (std::fabs(std::fabs(t) - turn / 8) <= onPlace) { // 45 degrees
        c0 = std::sqrt(0.5L);
        s0 = t < 0 ? -c0 : c0;
    } else {
        const real radians = t * (2 * piL / turn);
        s0 = std::sin(radians);
        c0 = std::cos(radians);
        exact = false;
    }
    SinCos out;
    switch (q % 4) {
    case 0: out.s = s0; out.c = c0; break;
    case 1: out.s = c0; out.c = -s0; break;
    case 2: out.s = -s0; out.c = -c0; break;
    default: out.s = -c0; out.c = s0; break;
    }
    if (negative)
        out.s = -out.s;
    out.exact = exact;
    return out;
}

// In radians an angle within its own rounding of a whole multiple of 15
// degrees is that multiple (pi/6 typed is pi/6); a whole number other than
// 0 never is one, however close it comes.
inline SinCos sinCosOf(real u, int unit, real argumentError)
{
    if (unit == Degrees)
        return sinCosInParts(u, 360);
    if (unit == Gradians)
        return sinCosInParts(u, 400);
    const real twelfth = piL / 12;
    const real k = std::floor(u / twelfth + 0.5L);
    const bool wholeNumber = u != 0 && u == std::floor(u);
    const real apart = std::fabs(u - k * twelfth);
    if (!wholeNumber && std::fabs(k) < 1e15L && apart <= 4 * doubleUlp(u) + 2 * argumentError) {
        SinCos place = sinCosInParts(k * 15, 360);
        // Where the sine as worked out, off by the rounding of the angle,
        // may pass the program's own bound (two parts in 2^52 of the
        // angle), the place is one only to the argument's rounding: the
        // value may be the place's or the sine as it stands (sin(100x) at
        // x = -19390.601008340003 is -1.03e-9 as worked out, 9.7e-10 from
        // pi's multiple). Far out, where two parts in 2^52 of the angle
        // pass 1e-8, the program takes a place only within 1e-8 of it.
        if (apart + doubleUlp(u) + argumentError > std::min<real>(2 * doubleEpsilon * std::fabs(u), 1e-8L)) {
            place.exact = false;
            place.slack = apart;
        }
        return place;
    }
    SinCos out;
    sincosl(u, &out.s, &out.c);
    return out;
}

// Radians in one unit of the angle.
inline real radiansPerUnit(int unit)
{
    return unit == Degrees ? piL / 180 : unit == Gradians ? piL / 200 : 1;
}

enum class Trig { Sin, Cos, Tan, Sec, Csc, Cot };

inline Val trigOf(Trig kind, const Val &a, int unit)
{
    if (a.none())
        return a;
    const SinCos sc = sinCosOf(a.v, unit, a.e);
    // How far the program's angle may be off, in radians: the argument's
    // own rounding and the rounding of its conversion.
    const real toRadians = radiansPerUnit(unit);
    const real off = a.e * toRadians + (unit == Radians ? 0 : 2 * doubleEpsilon * std::fabs(a.v * toRadians));
    Val s, c;
    s.v = sc.s;
    c.v = sc.c;
    s.has = c.has = a.has;
    s.exists = c.exists = a.exists;
    s.beyondDouble = c.beyondDouble = a.beyondDouble;
    // A whole angle's values are exact: in degrees and gradians the angle
    // is one only where it is exactly, in radians within its rounding,
    // and the program must say the same.
    if (!sc.exact) {
        s.e = off * std::min<real>(1, std::fabs(sc.c) + off) + doubleEpsilon * std::fabs(sc.s) + doubleTiny + sc.slack;
        c.e = off * std::min<real>(1, std::fabs(sc.s) + off) + doubleEpsilon * std::fabs(sc.c) + doubleTiny + sc.slack;
    }
    Val one;
    one.v = 1;
    one.has = a.has;
    one.exists = a.exists;
    switch (kind) {
    case Trig::Sin: return s;
    case Trig::Cos: return c;
    case Trig::Tan: return s / c;
    case Trig::Sec: return one / c;
    case Trig::Csc: return one / s;
    case Trig::Cot: return c / s;
    }
    return s;
}

// arcsin and arccos, in the unit of the angle: a value where the argument
// lies in [-1, 1]; where its rounding straddles an end the program may
// have one or not (x^2-1 a few last digits below -1), unless the argument
// is a sine or cosine, which the doubles keep within [-1, 1].
inline Val inverseTrigOf(bool sine, const Val &a, int unit, bool bounded)
{
    if (a.none())
        return a;
    const real toUnit = 1 / radiansPerUnit(unit);
    auto f = [sine, toUnit](real t) {
        t = std::clamp<real>(t, -1, 1);
        return (sine ? std::asin(t) : std::acos(t)) * toUnit;
    };
    Val r = a;
    if (std::fabs(a.v) > 1) {
        r.exists = false;
        r.v = 0;
        r.has = std::fabs(a.v) - a.e > 1 || bounded ? Has::None : Has::Unsure;
        return r;
    }
    r = unary(a, f);
    if (!bounded && std::fabs(a.v) + a.e > 1 && r.has == Has::Value)
        r.has = Has::Unsure;
    // The conversion to degrees or gradians is one more rounding.
    r.e += unit == Radians ? 0 : 2 * doubleEpsilon * std::fabs(r.v);
    return r;
}

inline Val sgnOf(const Val &a)
{
    Val r = a;
    r.v = a.v > 0 ? 1 : a.v < 0 ? -1 : 0;
    r.e = 0;
    if (a.v != 0 && std::fabs(a.v) <= a.e && !r.none())
        r.has = Has::Unsure;
    return r;
}

// a^b with both of x: a value for a > 0, and 0^b for b >= 0 (0^0 is 1);
// a negative base is left unsure (the program takes odd roots of it where
// the exponent is near a fraction with an odd denominator).
inline Val generalPowerOf(const Val &a, const Val &b)
{
    Val r = joined(a, b, 0, 0);
    if (r.none())
        return r;
    if (a.v < 0 || (a.v == 0 && b.v < 0)) {
        r.exists = false;
        r.has = a.v < 0 && !(a.v + a.e < 0 && a.e == 0) ? Has::Unsure : Has::None;
        if (a.v < 0)
            r.has = Has::Unsure;
        return r;
    }
    if (a.v == 0) {
        r.v = b.v == 0 ? 1 : 0;
        r.e = a.e > 0 ? std::numeric_limits<real>::infinity() : 0;
        if (a.e > 0)
            r.has = Has::Unsure;
        return r;
    }
    const real la = std::log(a.v);
    r.v = std::exp(b.v * la);
    if (!(a.e < 0.01L * a.v)) {
        r.e = std::numeric_limits<real>::infinity();
        r.has = Has::Unsure;
        return r;
    }
    r.e = std::fabs(r.v) * 1.25L * (std::fabs(b.v) * a.e / a.v + std::fabs(la) * b.e) + 4 * doubleEpsilon * std::fabs(r.v)
          + doubleTiny;
    r.beyondDouble = r.beyondDouble || std::fabs(r.v) > largestDouble;
    if (!std::isfinite(r.v))
        r.has = Has::Unsure;
    return r;
}

// ---------------------------------------------------------------------------
// Expressions

struct Node;
using Expr = std::shared_ptr<const Node>;

struct Node
{
    enum Kind {
        Number, Pi, X, Add, Sub, Mul, Div, Neg,
        WholePower,    // a^p
        RationalPower, // a^(p/q)
        RealPower,     // a^value
        Exponential,   // value^a for value e, 10 or 2
        Ln, Sqrt, Abs, Gint,
        Sin, Cos, Tan, Sec, Csc, Cot,
        ArcSin, ArcCos, // in the page's angle unit
        Sgn, Cosh,
        Power, // a^b, both of x (x^(x^0.2))
    };
    Kind kind = Number;
    real value = 0;
    QString literal; // a number or an exponent as typed
    int p = 1, q = 1;
    // A minus typed bare before a product, as the leading term of
    // "-2x^3+x" is: "-2x^3", not "-(2x^3)".
    bool bare = false;
    Expr a, b;
};

inline Expr number(real v, const QString &typed)
{
    auto n = std::make_shared<Node>();
    n->kind = Node::Number;
    n->value = v;
    n->literal = typed;
    return n;
}
// A number as a teacher types it, from a long double that holds it
// closely: at most 12 significant digits, read back from those digits.
inline Expr number(real v)
{
    QString typed = QString::number(double(v), 'g', 12);
    if (typed.contains(QLatin1Char('e'))) // 1e-09 is typed as a power of ten in the grammar
        typed = QString::number(double(v), 'f', 15).remove(QRegularExpression(QStringLiteral("0+$")));
    return number(std::strtold(typed.toLatin1().constData(), nullptr), typed);
}
inline Expr variable()
{
    auto n = std::make_shared<Node>();
    n->kind = Node::X;
    return n;
}
inline Expr piConstant()
{
    auto n = std::make_shared<Node>();
    n->kind = Node::Pi;
    return n;
}
inline Expr node(Node::Kind kind, Expr a, Expr b = nullptr)
{
    auto n = std::make_shared<Node>();
    n->kind = kind;
    n->a = std::move(a);
    n->b = std::move(b);
    return n;
}
inline Expr wholePower(Expr a, int p)
{
    auto n = std::make_shared<Node>();
    n->kind = Node::WholePower;
    n->a = std::move(a);
    n->p = p;
    return n;
}
inline Expr rationalPower(Expr a, int p, int q)
{
    const int g = std::gcd(std::abs(p), q);
    auto n = std::make_shared<Node>();
    n->kind = Node::RationalPower;
    n->a = std::move(a);
    n->p = p / g;
    n->q = q / g;
    if (n->q == 1)
        return wholePower(n->a, n->p);
    return n;
}
inline Expr realPower(Expr a, real k, const QString &typed)
{
    auto n = std::make_shared<Node>();
    n->kind = Node::RealPower;
    n->a = std::move(a);
    n->value = k;
    n->literal = typed;
    return n;
}
inline Expr exponential(real base, Expr a)
{
    auto n = std::make_shared<Node>();
    n->kind = Node::Exponential;
    n->value = base;
    n->a = std::move(a);
    return n;
}
inline Expr operator+(Expr a, Expr b) { return node(Node::Add, std::move(a), std::move(b)); }
inline Expr operator-(Expr a, Expr b) { return node(Node::Sub, std::move(a), std::move(b)); }
inline Expr operator*(Expr a, Expr b) { return node(Node::Mul, std::move(a), std::move(b)); }
inline Expr operator/(Expr a, Expr b) { return node(Node::Div, std::move(a), std::move(b)); }

// 1-cos(u) and cos(u)-1 as typed: where the cosine lies above 15/16 the
// program works 1 - cos out as 2 sin^2 of half the angle's distance to the
// nearest whole turn, to a few last digits of the value rather than the
// cosine's last digit, and gives 0 on a whole turn to within the angle's
// own rounding. `plain` is the difference as the cosine's rounding bounds
// it, and stays where the program keeps the plain difference.
inline Val closeOneMinusCos(const Val &plain, const Val &a, int unit)
{
    if (plain.none() || a.none() || !std::isfinite(a.v) || std::fabs(a.v) >= 1e9L)
        return plain;
    const real toRadians = radiansPerUnit(unit);
    real r, turnsSlack = 0;
    if (unit == Radians) {
        const real turns = std::nearbyint(a.v / (2 * piL));
        r = a.v - turns * (2 * piL);
        turnsSlack = std::fabs(turns) * 4 * std::numeric_limits<real>::epsilon() * piL;
    } else {
        r = std::remainder(a.v, unit == Degrees ? real(360) : real(400)) * toRadians;
    }
    const real s = std::sin(r / 2);
    const real v = 2 * s * s;
    if (!(1 - v > 0.9375L + 1e-9L))
        return plain;
    const real off = a.e * toRadians + 2 * doubleEpsilon * std::fabs(a.v * toRadians) + turnsSlack;
    Val out = plain;
    out.v = plain.v < 0 ? -v : v;
    out.e = off * std::fabs(std::sin(r)) + off * off / 2 + 8 * doubleEpsilon * v + doubleTiny;
    return out;
}

// Whether two expressions are the same as typed: "x-7.3" in abs(x-7.3)
// and in the divisor of (abs(x-7.3))/(x-7.3).
inline bool sameExpression(const Node &a, const Node &b)
{
    if (a.kind != b.kind || a.value != b.value || a.p != b.p || a.q != b.q || a.literal != b.literal
        || bool(a.a) != bool(b.a) || bool(a.b) != bool(b.b))
        return false;
    return (!a.a || sameExpression(*a.a, *b.a)) && (!a.b || sameExpression(*a.b, *b.b));
}

// abs(u)/u, or u/abs(u), of a number u the doubles hold: 1 or -1 with no
// rounding at all (a double over its own size is exactly 1 or -1), none at
// u = 0, unsure where the rounding of u straddles 0.
inline Val signQuotient(const Val &u)
{
    Val r = u;
    r.e = 0;
    if (u.v == 0) {
        r.v = 0;
        r.exists = false;
        r.has = u.e == 0 ? Has::None : Has::Unsure;
        return r;
    }
    r.v = u.v > 0 ? 1 : -1;
    if (std::fabs(u.v) <= u.e)
        r.has = Has::Unsure;
    return r;
}

inline bool isNumberOne(const Expr &e)
{
    return e && e->kind == Node::Number && e->value == 1 && e->literal == QLatin1String("1");
}

// The value of the expression at x, with the rounding the program's
// double evaluation may add. x carries the rounding of the place.
inline Val evaluate(const Node &n, const Val &x, int unit)
{
    switch (n.kind) {
    case Node::Number: {
        Val r;
        r.v = n.value;
        r.e = fitsDouble(n.value) ? 0 : doubleUlp(n.value) / 2;
        return r;
    }
    case Node::Pi: {
        Val r;
        r.v = piL;
        r.e = doubleUlp(piL) / 2;
        return r;
    }
    case Node::X: return x;
    case Node::Add: return evaluate(*n.a, x, unit) + evaluate(*n.b, x, unit);
    case Node::Sub: {
        const Val d = evaluate(*n.a, x, unit) - evaluate(*n.b, x, unit);
        if (isNumberOne(n.a) && n.b->kind == Node::Cos)
            return closeOneMinusCos(d, evaluate(*n.b->a, x, unit), unit);
        if (n.a->kind == Node::Cos && isNumberOne(n.b))
            return closeOneMinusCos(d, evaluate(*n.a->a, x, unit), unit);
        return d;
    }
    case Node::Mul: return evaluate(*n.a, x, unit) * evaluate(*n.b, x, unit);
    case Node::Div:
        // abs(u)/u and u/abs(u) are the sign of u, exactly so in doubles.
        if ((n.a->kind == Node::Abs && sameExpression(*n.a->a, *n.b))
            || (n.b->kind == Node::Abs && sameExpression(*n.a, *n.b->a))) {
            const Val u = evaluate(n.a->kind == Node::Abs ? *n.b : *n.a, x, unit);
            if (!u.none() && !u.beyondDouble && std::isfinite(u.v) && std::isfinite(u.e))
                return signQuotient(u);
            const Val size = absOf(u);
            return n.a->kind == Node::Abs ? size / u : u / size;
        }
        return evaluate(*n.a, x, unit) / evaluate(*n.b, x, unit);
    case Node::Neg: return -evaluate(*n.a, x, unit);
    case Node::WholePower: return wholePowerOf(evaluate(*n.a, x, unit), n.p);
    case Node::RationalPower: return rationalPowerOf(evaluate(*n.a, x, unit), n.p, n.q);
    case Node::RealPower: return realPowerOf(evaluate(*n.a, x, unit), n.value);
    case Node::Exponential: return exponentialOf(n.value, evaluate(*n.a, x, unit));
    case Node::Ln: return lnOf(evaluate(*n.a, x, unit));
    case Node::Sqrt: return sqrtOf(evaluate(*n.a, x, unit));
    case Node::Abs: return absOf(evaluate(*n.a, x, unit));
    case Node::Gint: return gintOf(evaluate(*n.a, x, unit));
    case Node::Sin: return trigOf(Trig::Sin, evaluate(*n.a, x, unit), unit);
    case Node::Cos: return trigOf(Trig::Cos, evaluate(*n.a, x, unit), unit);
    case Node::Tan: return trigOf(Trig::Tan, evaluate(*n.a, x, unit), unit);
    case Node::Sec: return trigOf(Trig::Sec, evaluate(*n.a, x, unit), unit);
    case Node::Csc: return trigOf(Trig::Csc, evaluate(*n.a, x, unit), unit);
    case Node::Cot: return trigOf(Trig::Cot, evaluate(*n.a, x, unit), unit);
    case Node::ArcSin:
    case Node::ArcCos:
        return inverseTrigOf(n.kind == Node::ArcSin, evaluate(*n.a, x, unit), unit,
                             n.a->kind == Node::Sin || n.a->kind == Node::Cos);
    case Node::Sgn: return sgnOf(evaluate(*n.a, x, unit));
    case Node::Cosh: {
        const Val a = evaluate(*n.a, x, unit);
        return smooth(a, [](real t) { return std::cosh(t); }, std::sinh(a.v));
    }
    case Node::Power: return generalPowerOf(evaluate(*n.a, x, unit), evaluate(*n.b, x, unit));
    }
    return Val::noValue();
}

// At an exact place (a double the page names, or a number typed).
inline Val evaluate(const Node &n, real x, int unit, real placeRounding = 0)
{
    Val p;
    p.v = x;
    p.e = placeRounding;
    return evaluate(n, p, unit);
}

// ---------------------------------------------------------------------------
// Keystroke text

namespace detail {
enum Precedence { SumLevel = 1, ProductLevel = 2, PowerLevel = 4, AtomLevel = 5 };

inline int precedenceOf(const Node &n)
{
    switch (n.kind) {
    case Node::Add:
    case Node::Sub: return SumLevel;
    case Node::Mul:
    case Node::Div:
    case Node::Neg: return ProductLevel;
    case Node::Number: return n.value < 0 ? SumLevel : AtomLevel;
    case Node::WholePower:
    case Node::RationalPower:
    case Node::RealPower:
    case Node::Exponential:
    case Node::Power: return PowerLevel;
    default: return AtomLevel;
    }
}

inline bool isCall(const Node &n)
{
    return (n.kind >= Node::Ln && n.kind <= Node::Cot) || n.kind == Node::ArcSin || n.kind == Node::ArcCos
           || n.kind == Node::Sgn || n.kind == Node::Cosh;
}
} // namespace detail

inline QString text(const Node &n);

namespace detail {
inline QString wrapped(const Node &n, int level)
{
    const QString t = text(n);
    return precedenceOf(n) < level ? QLatin1Char('(') + t + QLatin1Char(')') : t;
}

// A power's base: a call is wrapped as a teacher's editor writes it,
// "(sin(x))^(1/3)", except abs, typed bare as "abs(x-7.3)^(-0.3)".
inline QString base(const Node &n)
{
    if (isCall(n) && n.kind != Node::Abs)
        return QLatin1Char('(') + text(n) + QLatin1Char(')');
    return wrapped(n, AtomLevel);
}

inline QString exponent(const QString &t, bool bare)
{
    return bare ? t : QLatin1Char('(') + t + QLatin1Char(')');
}

// Whether a factor can follow a number without a sign, as "2x",
// "2sin(x)" and "3x^2" are typed.
inline bool startsWithLetter(const Node &n)
{
    switch (n.kind) {
    case Node::X:
    case Node::Pi: return true;
    case Node::WholePower:
    case Node::RationalPower:
    case Node::RealPower: return n.a->kind == Node::X;
    default: return isCall(n);
    }
}
} // namespace detail

inline QString text(const Node &n)
{
    using namespace detail;
    switch (n.kind) {
    case Node::Number: return n.literal;
    case Node::Pi: return QStringLiteral("pi");
    case Node::X: return QStringLiteral("x");
    case Node::Add: {
        // x+-2 is typed x-2.
        if (n.b->kind == Node::Number && n.b->value < 0)
            return text(*n.a) + n.b->literal;
        if (n.b->kind == Node::Neg)
            return text(*n.a) + QLatin1Char('-') + wrapped(*n.b->a, ProductLevel);
        return text(*n.a) + QLatin1Char('+') + wrapped(*n.b, SumLevel);
    }
    case Node::Sub: return text(*n.a) + QLatin1Char('-') + wrapped(*n.b, ProductLevel);
    case Node::Mul:
        if (n.a->kind == Node::Number && n.a->value > 0 && startsWithLetter(*n.b))
            return n.a->literal + text(*n.b);
        return wrapped(*n.a, ProductLevel) + QLatin1Char('*') + wrapped(*n.b, PowerLevel);
    case Node::Div: {
        // Fractions as the editor writes them: "(x^2-1)/(abs(x-1))",
        // "1/(x-3)", "(abs(x))/(x)"; a number below x as "x/2".
        if (n.a->kind == Node::X && n.b->kind == Node::Number && n.b->value > 0)
            return QStringLiteral("x/") + n.b->literal;
        const bool bareTop = n.a->kind == Node::Number && n.a->value >= 0;
        return (bareTop ? text(*n.a) : QLatin1Char('(') + text(*n.a) + QLatin1Char(')')) + QStringLiteral("/(")
               + text(*n.b) + QLatin1Char(')');
    }
    case Node::Neg: return QLatin1Char('-') + (n.bare ? text(*n.a) : wrapped(*n.a, PowerLevel));
    case Node::WholePower:
        return base(*n.a) + QLatin1Char('^') + exponent(QString::number(n.p), n.p >= 0);
    case Node::RationalPower:
        return base(*n.a) + QLatin1Char('^') + exponent(QStringLiteral("%1/%2").arg(n.p).arg(n.q), false);
    case Node::RealPower: return base(*n.a) + QLatin1Char('^') + exponent(n.literal, n.value >= 0);
    case Node::Exponential: {
        const QString b = n.value == 10 ? QStringLiteral("10") : n.value == 2 ? QStringLiteral("2") : QStringLiteral("e");
        const bool bare = n.a->kind == Node::X || (n.a->kind == Node::Number && n.a->value >= 0);
        // "e^(1/x)" as typed.
        if (n.a->kind == Node::Div && n.a->a->kind == Node::Number && n.a->b->kind == Node::X)
            return b + QStringLiteral("^(") + n.a->a->literal + QStringLiteral("/x)");
        return b + QLatin1Char('^') + exponent(text(*n.a), bare);
    }
    case Node::Ln: return QStringLiteral("ln(") + text(*n.a) + QLatin1Char(')');
    case Node::Sqrt: return QStringLiteral("sqrt(") + text(*n.a) + QLatin1Char(')');
    case Node::Abs: return QStringLiteral("abs(") + text(*n.a) + QLatin1Char(')');
    case Node::Gint: return QStringLiteral("gint(") + text(*n.a) + QLatin1Char(')');
    case Node::Sin: return QStringLiteral("sin(") + text(*n.a) + QLatin1Char(')');
    case Node::Cos: return QStringLiteral("cos(") + text(*n.a) + QLatin1Char(')');
    case Node::Tan: return QStringLiteral("tan(") + text(*n.a) + QLatin1Char(')');
    case Node::Sec: return QStringLiteral("sec(") + text(*n.a) + QLatin1Char(')');
    case Node::Csc: return QStringLiteral("cosec(") + text(*n.a) + QLatin1Char(')');
    case Node::Cot: return QStringLiteral("cot(") + text(*n.a) + QLatin1Char(')');
    case Node::ArcSin: return QStringLiteral("arcsin(") + text(*n.a) + QLatin1Char(')');
    case Node::ArcCos: return QStringLiteral("arccos(") + text(*n.a) + QLatin1Char(')');
    case Node::Sgn: return QStringLiteral("sgn(") + text(*n.a) + QLatin1Char(')');
    case Node::Cosh: return QStringLiteral("cosh(") + text(*n.a) + QLatin1Char(')');
    case Node::Power: return base(*n.a) + QStringLiteral("^(") + text(*n.b) + QLatin1Char(')');
    }
    return QString();
}

} // namespace truth
