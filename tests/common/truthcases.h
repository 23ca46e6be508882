#pragma once
// Textbook functions for the truth check, made from a grammar by a chooser
// (a seeded generator in the tests, the fuzzer's bytes in the fuzz
// target): polynomials, rational functions with poles and holes, roots,
// corners and steps, powers of e, 10 and 2 (overflowing ones too),
// logarithms, the trigonometric functions and their reciprocals, fast
// waves beside weak poles, and products and quotients of two such terms.
// Each comes with the places where it breaks, ends or crosses 0 as far as
// its form tells them, a view (centred, off centre, around a break, with
// the break in the middle or on a sample, with the axis broken away from
// 0), a page (the default one with its arrow margins, or one whose plot
// spans its limits exactly, in one of several sizes), an angle unit and a
// table of values.
// Some families look closely at one kind of place, in views of their own:
// polynomials typed expanded with a multiple root or a flat extreme
// (flatPolynomials), arcsin and arccos of sin and cos about whole turns
// (inverseTrigTurns), functions drawn as points whose restriction ends on
// a point of the step (pointsAtEnds), jumps in views a few thousandths wide
// or less (zoomedJumps), and sums of 1/sin(kx), 1/cos(kx+c) and tan(kx) in
// views far wider than their poles' spacing (densePoles). Where the values
// are level within rounding over a stretch (a multiple root, a flat
// extreme, a corner), the case names the place among its flats.
#include "common/truthoracle.h"

#include <QRegularExpression>
#include <QSize>
#include <QStringList>

#include <functional>

namespace truth {

// ---------------------------------------------------------------------------
// Choices

class Chooser
{
public:
    virtual ~Chooser() = default;
    virtual quint32 next() = 0;
    int below(int n) { return n <= 1 ? 0 : int(next() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template<typename T>
    T pick(std::initializer_list<T> items)
    {
        return *(items.begin() + below(int(items.size())));
    }
};

// splitmix64: the same numbers on every machine.
class SeededChooser : public Chooser
{
public:
    explicit SeededChooser(quint64 seed) : state(seed) {}
    quint32 next() override
    {
        quint64 z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return quint32((z ^ (z >> 31)) >> 32);
    }

private:
    quint64 state;
};

// The fuzzer's bytes, four a choice; 0 once they run out.
class ByteChooser : public Chooser
{
public:
    ByteChooser(const quint8 *data, size_t size) : data(data), size(size) {}
    quint32 next() override
    {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | (at < size ? data[at++] : 0);
        return v;
    }

private:
    const quint8 *data;
    size_t size;
    size_t at = 0;
};

// ---------------------------------------------------------------------------
// Terms

// Places inside [lo, hi] where a term may break, end or cross 0: the
// check's own evaluation decides what each one is.
using Places = std::function<void(real lo, real hi, std::vector<real> &out)>;

struct Term
{
    Expr f;
    Places places;
    // Of those, the holes of the form (x^2-1)/(x-1): the page marks them.
    Places holes;
    // The width of view the term is drawn in most naturally.
    real scale = 10;
    // Places where the values are level within rounding over a stretch: a
    // multiple root, a flat extreme ((x-2)^4-1 at 2), a corner of
    // arccos(cos(x)), where the inner cosine is 1 in doubles over a stretch.
    // The page must state each as a root or an extreme, where it is, with
    // no digit the stretch does not fix.
    Places flats;
};

inline Places fixedPlaces(std::vector<real> xs)
{
    return [xs](real lo, real hi, std::vector<real> &out) {
        for (const real x : xs)
            if (x >= lo && x <= hi)
                out.push_back(x);
    };
}

// offset + n * period for every whole n, at most a hundred thousand.
inline Places periodicPlaces(real offset, real period)
{
    return [offset, period](real lo, real hi, std::vector<real> &out) {
        if (!(period > 0) || (hi - lo) / period > 100000)
            return;
        for (real n = std::ceil((lo - offset) / period); offset + n * period <= hi; ++n)
            out.push_back(offset + n * period);
    };
}

inline Places joinedPlaces(const Places &a, const Places &b)
{
    return [a, b](real lo, real hi, std::vector<real> &out) {
        if (a)
            a(lo, hi, out);
        if (b)
            b(lo, hi, out);
    };
}

namespace build {
inline Expr x() { return variable(); }
inline Expr n(real v) { return number(v); }
// x - c, typed "x-1", "x+2" or "x".
inline Expr shifted(real c)
{
    if (c == 0)
        return x();
    return c > 0 ? x() - n(c) : x() + n(-c);
}
inline Expr call(Node::Kind kind, Expr a) { return node(kind, std::move(a)); }
// k * e, typed "2x", "3sin(x)", "0.5x^2"; e alone for k = 1.
inline Expr times(real k, Expr e) { return k == 1 ? e : n(k) * std::move(e); }
// a + b, or a - |b| where b is a negative coefficient times a term.
inline Expr plus(Expr a, real k, Expr term)
{
    if (k < 0)
        return std::move(a) - times(-k, std::move(term));
    return std::move(a) + times(k, std::move(term));
}
inline Expr power(Expr a, int p) { return p == 1 ? a : wholePower(std::move(a), p); }
} // namespace build

// Small shifts and coefficients a teacher types.
inline real someShift(Chooser &c)
{
    return c.pick<real>({0, 1, -1, 2, -2, 3, -3, 0.5L, -0.5L, 1.5L, 2.5L, -4, 7.3L, 0.25L, 0.001L});
}
inline real someCoefficient(Chooser &c)
{
    return c.pick<real>({1, 1, 2, 3, 0.5L, 4, 10, 0.2L});
}
// A typed decimal as long double: the value the teacher means.
inline real decimal(const char *typed)
{
    return std::strtold(typed, nullptr);
}

// --- polynomials ------------------------------------------------------------

// k (x - r1)^m1 (x - r2)^m2 ..., with the roots as places, or a sum of
// powers with small whole coefficients, whose roots the check finds.
inline Term polynomial(Chooser &c)
{
    using namespace build;
    Term t;
    if (c.chance(50)) {
        const int factors = 1 + c.below(3);
        std::vector<real> roots;
        Expr p;
        for (int i = 0; i < factors; ++i) {
            real r = someShift(c);
            while (std::find(roots.begin(), roots.end(), r) != roots.end())
                r += 1;
            roots.push_back(r);
            Expr f = power(shifted(r), c.pick({1, 1, 2, 3}));
            p = p ? p * f : f;
        }
        const real k = c.pick<real>({1, 1, 2, 0.5L, 0.1L});
        t.f = k == 1 ? p : n(k) * p;
        t.places = fixedPlaces(roots);
        return t;
    }
    const int degree = 1 + c.below(5);
    Expr p;
    for (int j = degree; j >= 0; --j) {
        const int k = j == degree ? c.pick({1, 1, -1, 2, -3}) : c.pick({0, 0, 1, -1, 2, -2, 3, -5});
        if (k == 0)
            continue;
        if (!p)
            p = k < 0 ? node(Node::Neg, times(-k, power(x(), j))) : times(k, power(x(), j));
        else if (j == 0)
            p = k < 0 ? p - n(-k) : p + n(k);
        else
            p = plus(p, k, power(x(), j));
    }
    t.f = p;
    t.scale = c.pick<real>({4, 10, 100});
    return t;
}

// --- rational functions -----------------------------------------------------

inline Term rational(Chooser &c)
{
    using namespace build;
    Term t;
    const real a = someShift(c);
    real b = someShift(c);
    if (b == a)
        b = a + 2;
    switch (c.below(6)) {
    case 0: // k/(x-a)
        t.f = n(someCoefficient(c)) / shifted(a);
        t.places = fixedPlaces({a});
        break;
    case 1: // 1/(x-a)^2
        t.f = n(1) / power(shifted(a), 2);
        t.places = fixedPlaces({a});
        break;
    case 2: { // (x^2-a^2)/(x-a): a hole, or (x-b)/(x-a)
        if (a != 0 && c.chance(60)) {
            t.f = (power(x(), 2) - n(a * a)) / shifted(a);
            t.places = fixedPlaces({a, -a});
            t.holes = fixedPlaces({a});
        } else {
            t.f = shifted(b) / shifted(a);
            t.places = fixedPlaces({a, b});
        }
        break;
    }
    case 3: { // two poles, close together at times: 1/(x-a)+1/(x-b)
        const real close = c.pick<real>({b, a + 0.001L, -a, a + 6});
        t.f = n(1) / shifted(a) + n(1) / shifted(close);
        t.places = fixedPlaces({a, close});
        break;
    }
    case 4: { // (x^2+k)/(x^2-m): two poles, or none
        const real k = c.pick<real>({1, -1, 4});
        const real m = c.pick<real>({4, 1, -1, 9});
        Expr top = k < 0 ? power(x(), 2) - n(-k) : power(x(), 2) + n(k);
        Expr bottom = m < 0 ? power(x(), 2) + n(-m) : power(x(), 2) - n(m);
        t.f = top / bottom;
        std::vector<real> places;
        for (const real v : {-k, m})
            if (v >= 0)
                places.push_back(std::sqrt(v)), places.push_back(-std::sqrt(v));
        t.places = fixedPlaces(places);
        break;
    }
    default: { // (x-a)(x-b)/((x-a)(x-d)): a hole at a and a pole at d
        real d = someShift(c);
        if (d == a || d == b)
            d = a - 1.5L;
        t.f = (shifted(a) * shifted(b)) / (shifted(a) * shifted(d));
        t.places = fixedPlaces({a, b, d});
        t.holes = fixedPlaces({a});
        break;
    }
    }
    t.scale = c.pick<real>({4, 10, 20});
    return t;
}

// --- roots ------------------------------------------------------------------

inline Term root(Chooser &c)
{
    using namespace build;
    Term t;
    const real a = someShift(c);
    switch (c.below(5)) {
    case 0:
    case 1: { // (x-a)^(p/q), odd and even roots, and their reciprocals
        static const int ratios[][2] = {{1, 3}, {2, 3}, {1, 5}, {3, 5}, {-1, 3}, {4, 3}, {5, 3}, {-2, 3}, {1, 2}, {3, 2}};
        const int *r = ratios[c.below(10)];
        t.f = rationalPower(shifted(a), r[0], r[1]);
        if (c.chance(30))
            t.f = t.f + n(c.pick<real>({1, 2}));
        t.places = fixedPlaces({a});
        break;
    }
    case 2: // sqrt(x-a), sqrt(a-x)
        t.f = call(Node::Sqrt, c.chance(50) ? shifted(a) : n(a) - x());
        if (a == 0)
            t.f = call(Node::Sqrt, x());
        t.places = fixedPlaces({a});
        break;
    case 3: { // sqrt(x) + k: 0 at its end only for k = 0
        const int power10 = c.pick({-9, -7, -3});
        Expr k = c.chance(60) ? exponential(10, n(power10)) : n(c.pick<real>({0.01L, 1, 0.5L}));
        if (c.chance(20)) {
            t.f = call(Node::Sqrt, x()) - n(1);
            t.places = fixedPlaces({0, 1});
        } else {
            t.f = call(Node::Sqrt, x()) + k;
            t.places = fixedPlaces({0});
        }
        break;
    }
    default: { // sqrt(m^2 - x^2), sqrt(x^2 - m^2)
        const real m = c.pick<real>({1, 2, 3, 0.5L});
        t.f = c.chance(50) ? call(Node::Sqrt, n(m * m) - power(x(), 2)) : call(Node::Sqrt, power(x(), 2) - n(m * m));
        t.places = fixedPlaces({-m, m});
        break;
    }
    }
    t.scale = c.pick<real>({2, 5, 10});
    return t;
}

// --- corners and steps ------------------------------------------------------

// The steps of gint(kx), alone, plus x^2 or taken from x, one every 1/k;
// k is returned.
inline real gintSteps(Chooser &c, Term *t)
{
    using namespace build;
    const real k = c.pick<real>({1, 1, 2, 0.5L});
    Expr step = call(Node::Gint, k == 1 ? x() : k == 0.5L ? x() / n(2) : times(k, x()));
    switch (c.below(3)) {
    case 0: t->f = step; break;
    case 1: t->f = step + power(x(), 2); break;
    default: t->f = x() - step; break;
    }
    t->places = periodicPlaces(0, 1 / k);
    return k;
}

inline Term cornerOrStep(Chooser &c)
{
    using namespace build;
    Term t;
    real a = someShift(c);
    auto sign = [&](real at) { return call(Node::Abs, shifted(at)) / shifted(at); };
    switch (c.below(7)) {
    case 0: // abs(x-a)+kx
        t.f = plus(call(Node::Abs, shifted(a)), c.pick<real>({0.5L, -1, 2, -0.5L}), x());
        t.places = fixedPlaces({a});
        break;
    case 1: // abs(x-a)/(x-a), times a term
        t.f = sign(a);
        if (c.chance(60))
            t.f = t.f * c.pick<Expr>({x(), power(x(), 2), exponential(M_El, x()), shifted(-1), n(3)});
        t.places = fixedPlaces({a});
        break;
    case 2: // (x^2-a^2)/(abs(x-a)): a jump between -2a and 2a
        if (a == 0)
            a = 1;
        t.f = (power(x(), 2) - n(a * a)) / call(Node::Abs, shifted(a));
        t.places = fixedPlaces({a, -a});
        break;
    case 3: // abs(x-a)/(x-a) + a polynomial
        t.f = sign(a) + c.pick<Expr>({power(x(), 2), x(), power(x(), 3)});
        t.places = fixedPlaces({a});
        break;
    case 4: // gint(kx), + x^2, x - gint(x)
        gintSteps(c, &t);
        break;
    case 5: { // abs(x^2-m): corners at the roots
        const real m = c.pick<real>({1, 4, 2});
        t.f = call(Node::Abs, power(x(), 2) - n(m));
        t.places = fixedPlaces({-std::sqrt(m), std::sqrt(m)});
        break;
    }
    default: // gint(x-a)*x
        t.f = call(Node::Gint, shifted(a)) * x();
        t.places = periodicPlaces(a, 1);
        break;
    }
    t.scale = c.pick<real>({3, 5, 10, 100});
    return t;
}

// --- powers of e, 10 and 2 ---------------------------------------------------

inline Term exponentialTerm(Chooser &c)
{
    using namespace build;
    Term t;
    const real base = c.pick<real>({M_El, M_El, 10, 2});
    const real a = someShift(c);
    switch (c.below(4)) {
    case 0:
    case 1: { // base^(polynomial): overflowing in wide views
        Expr e = c.pick<Expr>({x(), node(Node::Neg, x()), power(x(), 2), node(Node::Neg, power(x(), 2)),
                               times(2, x()), power(x(), 2) - x(), times(0.5L, x())});
        t.f = exponential(base, e);
        if (c.chance(25))
            t.f = t.f - n(c.pick<real>({1, 2, 10}));
        t.scale = c.pick<real>({10, 60, 100, 2000, 20000});
        break;
    }
    case 2: // e^(1/(x-a)), e^(-1/(x-a)): a pole on one side
        t.f = exponential(base, (c.chance(30) ? node(Node::Neg, n(1)) : n(1)) / shifted(a));
        if (c.chance(50))
            t.f = exponential(base, c.chance(70) ? n(1) / shifted(a) : n(-1) / shifted(a));
        t.places = fixedPlaces({a});
        t.scale = c.pick<real>({1, 6, 10});
        break;
    default: // x e^x, x e^(1/x), x^2 e^(-x), x e^(-x^2)
        switch (c.below(4)) {
        case 0: t.f = x() * exponential(M_El, x()); t.scale = 2000; break;
        case 1:
            t.f = x() * exponential(M_El, n(1) / x());
            t.places = fixedPlaces({0});
            t.scale = 6;
            break;
        case 2: t.f = power(x(), 2) * exponential(M_El, node(Node::Neg, x())); t.scale = 20; break;
        default: t.f = x() * exponential(M_El, node(Node::Neg, power(x(), 2))); t.scale = 6; break;
        }
        break;
    }
    return t;
}

// --- logarithms -------------------------------------------------------------

inline Term logarithm(Chooser &c)
{
    using namespace build;
    Term t;
    const real a = someShift(c);
    switch (c.below(6)) {
    case 0: t.f = call(Node::Ln, shifted(a)); t.places = fixedPlaces({a, a + 1}); break;
    case 1: t.f = call(Node::Ln, call(Node::Abs, shifted(a))); t.places = fixedPlaces({a, a - 1, a + 1}); break;
    case 2: t.f = call(Node::Ln, power(x(), 2)); t.places = fixedPlaces({0, -1, 1}); break;
    case 3: t.f = n(1) / call(Node::Ln, shifted(a)); t.places = fixedPlaces({a, a + 1}); break;
    case 4:
        t.f = c.chance(50) ? x() * call(Node::Ln, x()) : call(Node::Ln, x()) / x();
        t.places = fixedPlaces({0, 1});
        break;
    default: t.f = call(Node::Ln, x()) + n(c.pick<real>({1, 2, 0.5L})); t.places = fixedPlaces({0}); break;
    }
    t.scale = c.pick<real>({2, 10, 20});
    return t;
}

// --- sin, cos, tan and their reciprocals ------------------------------------

// An angle in degrees as a place in the unit, for the argument k x.
inline real angleInUnit(real degrees, int unit, real k)
{
    const real inUnit = unit == Degrees ? degrees : unit == Gradians ? degrees * 10 / 9 : degrees * piL / 180;
    return inUnit / k;
}

inline Places anglePlaces(std::vector<real> offsetsInDegrees, real periodInDegrees, int unit, real k)
{
    Places all;
    for (const real o : offsetsInDegrees)
        all = joinedPlaces(all, periodicPlaces(angleInUnit(o, unit, k), angleInUnit(periodInDegrees, unit, k)));
    return all;
}

inline Term trigonometric(Chooser &c, int unit)
{
    using namespace build;
    Term t;
    const real k = c.pick<real>({1, 1, 1, 2, 3, 0.5L});
    auto u = [k]() { return k == 1 ? x() : k == 0.5L ? x() / n(2) : times(k, x()); };
    auto sin = [&]() { return call(Node::Sin, u()); };
    auto cos = [&]() { return call(Node::Cos, u()); };
    auto tan = [&]() { return call(Node::Tan, u()); };
    switch (c.below(13)) {
    case 0: t.f = sin(); t.places = anglePlaces({0}, 180, unit, k); break;
    case 1: t.f = cos(); t.places = anglePlaces({90}, 180, unit, k); break;
    case 2: t.f = tan(); t.places = anglePlaces({0, 90}, 180, unit, k); break;
    case 3: t.f = n(1) / sin(); t.places = anglePlaces({0}, 180, unit, k); break;
    case 4: t.f = n(1) / cos(); t.places = anglePlaces({90}, 180, unit, k); break;
    case 5: t.f = n(1) / tan(); t.places = anglePlaces({0, 90}, 180, unit, k); break;
    case 6:
        t.f = call(c.pick({Node::Sec, Node::Csc, Node::Cot}), u());
        t.places = anglePlaces({0, 90}, 180, unit, k);
        break;
    case 7: t.f = n(1) / (times(2, sin()) - n(1)); t.places = anglePlaces({30, 150}, 360, unit, k); break;
    case 8: t.f = n(1) / (times(2, cos()) - n(1)); t.places = anglePlaces({60, -60}, 360, unit, k); break;
    case 9: t.f = n(1) / (tan() - n(1)); t.places = anglePlaces({45, 90}, 180, unit, k); break;
    case 10: t.f = rationalPower(sin(), 1, c.pick({3, 3, 5})); t.places = anglePlaces({0}, 180, unit, k); break;
    case 11: t.f = call(Node::Abs, sin()) / sin(); t.places = anglePlaces({0}, 180, unit, k); break;
    default: t.f = times(3, call(Node::Tan, x() / n(2))) - n(1); t.places = anglePlaces({180}, 360, unit, 1); break;
    }
    // Views of a turn or a few, and wide ones.
    const real turn = angleInUnit(360, unit, 1);
    t.scale = turn * c.pick<real>({0.5L, 1, 2, 4, 12});
    return t;
}

// --- fast waves beside poles ------------------------------------------------

inline Term fastWave(Chooser &c)
{
    using namespace build;
    Term t;
    const real a = c.pick<real>({7.3L, 2, -3.5L, 0.5L, 1});
    Expr wave = call(c.chance(50) ? Node::Sin : Node::Cos, times(c.pick<real>({100, 100, 50}), x()));
    Expr near = c.pick<Expr>({call(Node::Ln, call(Node::Abs, shifted(a))),
                              n(1) / call(Node::Sqrt, call(Node::Abs, shifted(a))),
                              realPower(call(Node::Abs, shifted(a)), -0.3L, QStringLiteral("-0.3")),
                              n(1) / shifted(a), n(0.1L) / shifted(a)});
    t.f = wave + near;
    t.places = fixedPlaces({a});
    t.scale = c.pick<real>({20, 20, 6});
    return t;
}

// --- products and quotients of two terms ------------------------------------

// A small term for a product or quotient, with its breaks and roots.
inline Term factor(Chooser &c, int unit)
{
    using namespace build;
    Term t;
    const real a = someShift(c);
    switch (c.below(12)) {
    case 0: t.f = x(); t.places = fixedPlaces({0}); break;
    case 1: t.f = power(x(), 2); t.places = fixedPlaces({0}); break;
    case 2: t.f = shifted(a); t.places = fixedPlaces({a}); break;
    case 3: t.f = exponential(M_El, x()); break;
    case 4: t.f = exponential(M_El, n(1) / x()); t.places = fixedPlaces({0}); break;
    case 5: t.f = call(Node::Ln, x()); t.places = fixedPlaces({0, 1}); break;
    case 6: t.f = call(Node::Sin, x()); t.places = anglePlaces({0}, 180, unit, 1); break;
    case 7: t.f = n(1) - call(Node::Cos, x()); t.places = anglePlaces({0}, 360, unit, 1); break;
    case 8: t.f = call(Node::Abs, shifted(a)); t.places = fixedPlaces({a}); break;
    case 9: t.f = call(Node::Sqrt, x()); t.places = fixedPlaces({0}); break;
    case 10: t.f = call(Node::Gint, x()); t.places = periodicPlaces(0, 1); break;
    default: t.f = power(x(), 2) - n(1); t.places = fixedPlaces({-1, 1}); break;
    }
    return t;
}

inline Term productOrQuotient(Chooser &c, int unit)
{
    Term a = factor(c, unit), b = factor(c, unit);
    Term t;
    t.f = c.chance(50) ? a.f * b.f : a.f / b.f;
    t.places = joinedPlaces(a.places, b.places);
    t.scale = c.pick<real>({2, 6, 10, 100});
    return t;
}

// --- textbook polynomials -----------------------------------------------------

// An expanded quadratic or cubic with whole coefficients, as a teacher
// types it ("x^3-7x^2+12x", "x^2+5x+3"): from whole roots multiplied out,
// whose turns can be shallow, or from coefficients chosen directly.
inline Term textbookPolynomial(Chooser &c)
{
    using namespace build;
    Term t;
    const bool cubic = c.chance(60);
    std::vector<long long> coefficients; // highest power first
    if (c.chance(60)) {
        coefficients = {1};
        for (int i = 0; i < (cubic ? 3 : 2); ++i) {
            const long long r = c.below(13) - 6;
            std::vector<long long> next(coefficients.size() + 1, 0);
            for (size_t j = 0; j < coefficients.size(); ++j) {
                next[j] += coefficients[j];
                next[j + 1] -= r * coefficients[j];
            }
            coefficients = next;
        }
        if (c.chance(20))
            coefficients.back() += c.pick({1, -1, 2, -3});
    } else {
        coefficients.push_back(c.pick({1, 1, 1, -1, 2}));
        for (int j = cubic ? 2 : 1; j >= 0; --j)
            coefficients.push_back(c.below(cubic ? 25 : 19) - (cubic ? 12 : 9));
    }
    const int degree = int(coefficients.size()) - 1;
    Expr p;
    for (int i = 0; i <= degree; ++i) {
        const int j = degree - i;
        const long long k = coefficients[size_t(i)];
        if (k == 0)
            continue;
        Expr term = j == 0 ? n(real(std::llabs(k))) : times(real(std::llabs(k)), power(x(), j));
        if (!p)
            p = k < 0 ? (j == 0 ? n(real(k)) : node(Node::Neg, term)) : term;
        else
            p = k < 0 ? p - term : p + term;
    }
    t.f = p ? p : n(0);
    t.scale = c.pick<real>({20, 20, 10, 4});
    return t;
}

// --- inverse trigonometry ----------------------------------------------------

// arcsin and arccos of a sine or cosine, whose corners lie where the inner
// one is 1 or -1, and of polynomials, whose domain ends within the view.
inline Term inverseTrigonometric(Chooser &c, int unit)
{
    using namespace build;
    Term t;
    const real k = c.pick<real>({1, 1, 2, 0.5L});
    auto u = [k]() { return k == 1 ? x() : k == 0.5L ? x() / n(2) : times(k, x()); };
    const Node::Kind outer = c.chance(50) ? Node::ArcSin : Node::ArcCos;
    if (c.chance(50)) {
        const bool innerSine = c.chance(50);
        t.f = call(outer, call(innerSine ? Node::Sin : Node::Cos, u()));
        // The corners: where the inner one is 1 or -1.
        t.places = anglePlaces({innerSine ? real(90) : real(0)}, 180, unit, k);
        t.scale = angleInUnit(360, unit, 1) * c.pick<real>({0.5L, 1, 2, 4});
        return t;
    }
    const real m = c.pick<real>({1, 2, 0.5L});
    switch (c.below(3)) {
    case 0: // arcsin(x^2-1), arccos(1-x^2): a corner at 0, ends at +-sqrt 2
        t.f = call(outer, c.chance(50) ? power(x(), 2) - n(1) : n(1) - power(x(), 2));
        t.places = fixedPlaces({-std::sqrt(2.0L), 0, std::sqrt(2.0L)});
        break;
    case 1: // arcsin(x/m): ends at +-m
        t.f = call(outer, m == 1 ? x() : x() / n(m));
        t.places = fixedPlaces({-m, m});
        break;
    default: // arcsin(x^2-m): a value where x^2-m lies in [-1, 1]
        t.f = call(outer, power(x(), 2) - n(m));
        {
            std::vector<real> ends{0};
            for (const real e : {m - 1, m + 1})
                if (e >= 0)
                    ends.push_back(std::sqrt(e)), ends.push_back(-std::sqrt(e));
            t.places = fixedPlaces(ends);
        }
        break;
    }
    t.scale = c.pick<real>({2, 4, 10});
    return t;
}

// --- polynomials typed expanded, with a multiple root or a flat place ------

// Exact decimals for the coefficients a teacher types: a whole number over
// a power of ten, multiplied out without rounding.
namespace decimals {
using wide = __int128;

struct Exact
{
    wide n = 0;    // the digits, signed
    int scale = 0; // n / 10^scale
};

inline wide tenTo(int k)
{
    wide p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

inline Exact read(const char *typed)
{
    Exact d;
    bool negative = false, point = false;
    for (const char *c = typed; *c; ++c) {
        if (*c == '-')
            negative = true;
        else if (*c == '.')
            point = true;
        else if (*c >= '0' && *c <= '9') {
            d.n = d.n * 10 + (*c - '0');
            d.scale += point;
        }
    }
    if (negative)
        d.n = -d.n;
    return d;
}

// Coefficients over 10^scale, highest power first.
struct Polynomial
{
    std::vector<wide> c;
    int scale = 0;
};

// p (x - r).
inline Polynomial timesFactor(const Polynomial &p, const Exact &r)
{
    Polynomial out;
    out.scale = p.scale + r.scale;
    out.c.assign(p.c.size() + 1, 0);
    for (size_t i = 0; i < out.c.size(); ++i) {
        if (i < p.c.size())
            out.c[i] += p.c[i] * tenTo(r.scale);
        if (i >= 1)
            out.c[i] -= r.n * p.c[i - 1];
    }
    return out;
}

inline Polynomial plusConstant(Polynomial p, const Exact &k)
{
    const int scale = std::max(p.scale, k.scale);
    for (wide &v : p.c)
        v *= tenTo(scale - p.scale);
    p.scale = scale;
    p.c.back() += k.n * tenTo(scale - k.scale);
    return p;
}

// The decimal text of n / 10^scale, with no trailing zeros: "-10.608".
inline QString text(wide n, int scale)
{
    const bool negative = n < 0;
    wide a = negative ? -n : n;
    const wide unit = tenTo(scale);
    wide whole = a / unit, part = a % unit;
    QString digits;
    do {
        digits.prepend(QChar(char('0' + int(whole % 10))));
        whole /= 10;
    } while (whole > 0);
    QString fraction;
    for (int i = 0; i < scale; ++i) {
        fraction.prepend(QChar(char('0' + int(part % 10))));
        part /= 10;
    }
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + digits
           + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}
} // namespace decimals

// A polynomial typed with its coefficients written out, highest power
// first, as decimal texts ("1", "-8", "24", "-32", "15" is typed
// "x^4-8x^3+24x^2-32x+15"); a 0 is left out, a 1 is not written.
inline Expr typedPolynomial(const std::vector<QString> &coefficients)
{
    using namespace build;
    const int degree = int(coefficients.size()) - 1;
    Expr p;
    for (int i = 0; i <= degree; ++i) {
        QString k = coefficients[size_t(i)];
        const bool negative = k.startsWith(QLatin1Char('-'));
        if (negative)
            k.remove(0, 1);
        if (k == QLatin1String("0"))
            continue;
        const int j = degree - i;
        const Expr coefficient = number(std::strtold(k.toLatin1().constData(), nullptr), k);
        const Expr term = j == 0 ? coefficient : k == QLatin1String("1") ? power(x(), j) : coefficient * power(x(), j);
        if (p)
            p = negative ? p - term : p + term;
        else if (negative) {
            auto minus = std::make_shared<Node>();
            minus->kind = Node::Neg;
            minus->a = term;
            minus->bare = true;
            p = minus;
        } else
            p = term;
    }
    return p ? p : n(0);
}

// k (x - r)^m (x - s1) (x - s2) ... + c typed expanded, its coefficients
// multiplied out exactly from the typed decimals.
inline Expr expandedPolynomial(const char *k, const std::vector<const char *> &roots, const char *c = "0")
{
    decimals::Polynomial p;
    const decimals::Exact lead = decimals::read(k);
    p.c = {lead.n};
    p.scale = lead.scale;
    for (const char *r : roots)
        p = decimals::timesFactor(p, decimals::read(r));
    p = decimals::plusConstant(p, decimals::read(c));
    std::vector<QString> texts;
    for (const decimals::wide v : p.c)
        texts.push_back(decimals::text(v, p.scale));
    return typedPolynomial(texts);
}

// A polynomial of degree 3 to 5 with a root of multiplicity 2 to 5, or a
// flat place of that order at a value c ((x-2)^4-1 at 2, (x+1)^3 (x-2)+0.5
// at -1: an extreme for an even order, a level bend for an odd one),
// typed expanded as a teacher types it ("x^3-6x^2+12x-8"), at times
// factored: whole and decimal roots (2.6, -3.1105), a leading factor.
inline Term flatPolynomial(Chooser &c)
{
    using namespace build;
    Term t;
    const int degree = 3 + c.below(3);
    const int m = std::min(degree, c.pick({2, 2, 3, 3, 4, 4, 5}));
    const bool root = c.chance(60);
    // The decimals typed: a root with four decimals only as a double root,
    // the coefficients kept to a dozen decimals at most.
    const char *r = m >= 3 ? c.pick<const char *>({"2", "-2", "1", "-3", "3", "4", "-1", "5", "2.6", "-1.5", "0.5",
                                                   "-2.6", "1.2", "0.25", "-0.7", "3.1"})
                           : c.pick<const char *>({"2", "-3", "1", "-5", "2.6", "-3.1105", "1.75", "-0.4", "3.3",
                                                   "0.5", "-2.6"});
    const char *k = c.pick<const char *>({"1", "1", "1", "2", "0.5", "-1", "-0.5"});
    const char *level = root ? "0" : c.pick<const char *>({"-1", "1", "2", "-0.5776", "3", "-4", "0.25"});
    std::vector<const char *> roots(size_t(m), r);
    std::vector<real> places{decimal(r)};
    int typedDecimals = decimals::read(k).scale + m * decimals::read(r).scale + decimals::read(level).scale;
    while (int(roots.size()) < degree) {
        const char *s = c.pick<const char *>({"1", "-1", "2", "-2", "3", "-4", "5", "-6", "0", "0.1", "-3.3", "3.2",
                                              "0.5", "-2.9", "6"});
        if (decimal(s) == decimal(r) || std::find(places.begin(), places.end(), decimal(s)) != places.end()
            || (decimals::read(s).scale > 0 && typedDecimals + decimals::read(s).scale > 12))
            continue;
        roots.push_back(s);
        places.push_back(decimal(s));
        typedDecimals += decimals::read(s).scale;
    }
    if (c.chance(20)) {
        // Factored, as the same function.
        Expr p = power(shifted(decimal(r)), m);
        for (size_t i = size_t(m); i < roots.size(); ++i)
            p = p * shifted(decimal(roots[i]));
        const real lead = decimal(k);
        p = lead == 1 ? p : lead == -1 ? node(Node::Neg, p) : lead < 0 ? node(Node::Neg, times(-lead, p)) : times(lead, p);
        const real v = decimal(level);
        t.f = v == 0 ? p : v > 0 ? p + n(v) : p - n(-v);
    } else {
        t.f = expandedPolynomial(k, roots, level);
    }
    // The roots are places where the case knows them; a flat place off the
    // axis only where it is.
    t.places = fixedPlaces(root ? places : std::vector<real>{decimal(r)});
    if (m >= 3 || root)
        t.flats = fixedPlaces({decimal(r)});
    t.scale = 10;
    return t;
}

// --- inverse trigonometry at whole turns ----------------------------------------

// arccos and arcsin of cos and sin of kx + a shift of whole degrees, at
// times doubled or moved: corners where the inner one is 1 or -1, whole
// turns among them, where the values are level within rounding over a
// stretch (cos x is 1 in doubles within 6e-7 of 0 in degrees).
inline Term inverseTrigAtTurns(Chooser &c, int unit)
{
    using namespace build;
    Term t;
    const real k = c.pick<real>({1, 1, 1, 2, 3, 0.5L});
    const real shift = c.pick<real>({0, 0, 0, 90, 180, -45, 30});
    Expr u = k == 1 ? x() : k == 0.5L ? x() / n(2) : times(k, x());
    if (shift != 0) {
        Expr a;
        if (unit == Radians)
            a = shift == 180 ? piConstant() : piConstant() / n(180 / std::fabs(shift));
        else
            a = n(std::fabs(angleInUnit(shift, unit, 1)));
        u = shift > 0 ? u + a : u - a;
    }
    const bool innerSine = c.chance(50);
    const bool outerSine = c.chance(40);
    t.f = call(outerSine ? Node::ArcSin : Node::ArcCos, call(innerSine ? Node::Sin : Node::Cos, u));
    if (c.chance(25))
        t.f = times(2, t.f);
    else if (c.chance(20))
        t.f = t.f - n(unit == Radians ? 1 : angleInUnit(90, unit, 1));
    t.places = anglePlaces({(innerSine ? real(90) : real(0)) - shift}, 180, unit, k);
    t.flats = t.places;
    t.scale = angleInUnit(360, unit, 1);
    return t;
}

// --- jumps seen close up ---------------------------------------------------------

// A jump of a step, a sign or a quotient such as (x^2-1)/(abs(x-1)), and
// the place of the jump to look at closely.
inline Term jumpTerm(Chooser &c, real *jump)
{
    using namespace build;
    Term t;
    real a = c.pick<real>({1, 2, -1, 0.5L, 1.5L, -2, 7.3L, 0.001L, 3, -0.25L});
    auto sign = [&](real at) { return call(Node::Abs, shifted(at)) / shifted(at); };
    *jump = a;
    switch (c.below(7)) {
    case 0:
    case 1: // (x^2-a^2)/(abs(x-a)): from -2a to 2a
        t.f = (power(x(), 2) - n(a * a)) / call(Node::Abs, shifted(a));
        t.places = fixedPlaces({a, -a});
        break;
    case 2: // abs(x-a)/(x-a) times a term
        t.f = sign(a) * c.pick<Expr>({x(), power(x(), 2), exponential(M_El, x()), shifted(-1), n(3)});
        t.places = fixedPlaces({a});
        break;
    case 3: // abs(x-a)/(x-a) + a polynomial
        t.f = sign(a) + c.pick<Expr>({power(x(), 2), x(), power(x(), 3), node(Node::Neg, x())});
        t.places = fixedPlaces({a});
        break;
    case 4: { // gint(kx), + x^2, x - gint(x)
        const real k = gintSteps(c, &t);
        *jump = c.pick<real>({1, -1, 2, 3, 0, -3}) / k;
        break;
    }
    case 5: // gint(x-a)*x
        t.f = call(Node::Gint, shifted(a)) * x();
        t.places = periodicPlaces(a, 1);
        *jump = a + c.pick<real>({0, 1, -2, 3});
        break;
    default: // sgn(x-a) + x
        t.f = call(Node::Sgn, shifted(a)) + x();
        t.places = fixedPlaces({a});
        break;
    }
    t.scale = 0.002L;
    return t;
}

// --- poles closer together than the pixels -------------------------------------

// Sums of 1/sin(kx), 1/cos(kx+c) and tan(kx) with k up to 100, and
// 1/(sin(x) sin(2x) ... sin(nx)): in the wide views they are drawn in,
// many poles to a pixel.
inline Term densePoleTerm(Chooser &c, int unit)
{
    using namespace build;
    Term t;
    auto u = [](real k) { return k == 1 ? x() : times(k, x()); };
    if (c.chance(25)) {
        const int count = 3 + c.below(8);
        Expr product;
        for (int k = 1; k <= count; ++k) {
            const Expr s = call(Node::Sin, u(real(k)));
            product = product ? product * s : s;
            t.places = joinedPlaces(t.places, anglePlaces({0}, 180, unit, real(k)));
        }
        t.f = n(1) / product;
    } else {
        const int count = 2 + c.below(7);
        std::vector<real> used; // no k twice: 1/sin(kx)+1/cos(kx+90) has no poles
        for (int i = 0; i < count; ++i) {
            real k = real(1 + c.below(100));
            while (std::find(used.begin(), used.end(), k) != used.end())
                k = k < 100 ? k + 1 : 1;
            used.push_back(k);
            Expr term;
            switch (c.below(3)) {
            case 0:
                term = n(1) / call(Node::Sin, u(k));
                t.places = joinedPlaces(t.places, anglePlaces({0}, 180, unit, k));
                break;
            case 1: {
                const real shift = c.pick<real>({0, 45, 45, 90});
                Expr a = u(k);
                if (shift != 0)
                    a = a + (unit == Radians ? piConstant() / n(180 / shift) : n(angleInUnit(shift, unit, 1)));
                term = n(1) / call(Node::Cos, a);
                t.places = joinedPlaces(t.places, anglePlaces({90 - shift}, 180, unit, k));
                break;
            }
            default:
                term = call(Node::Tan, u(k));
                t.places = joinedPlaces(t.places, anglePlaces({90}, 180, unit, k));
                break;
            }
            if (!t.f)
                t.f = term;
            else
                t.f = c.chance(70) ? t.f + term : t.f - term;
        }
    }
    t.scale = unit == Radians ? 2000 : 200000;
    return t;
}

// ---------------------------------------------------------------------------
// Cases

// A restriction typed after the function ("y=x+1;x>2", "y=x^2;[1,3]",
// "y=x;x<>2", "y=x^2;y<4", "y=x;[a,b]"): the domain where the function has
// its values, as the check holds it.
struct Restriction
{
    enum Kind { None, Above, AtMost, Between, Not, ValueBelow } kind = None;
    real lo = 0, hi = 0;
    bool loClosed = false, hiClosed = false;
    QString text; // ";x>2" as typed, sliders by their letters
    // Slider values the bounds name ('a', 'b'): set on the page's sliders.
    std::vector<std::pair<QChar, double>> sliders;

    // Whether x lies in the domain: 1 in, 0 out, -1 within the rounding
    // of an end, where the check does not tell.
    int holds(real x, real rounding) const
    {
        auto above = [&](real c, bool closed) {
            if (std::fabs(x - c) <= rounding && rounding > 0)
                return -1;
            return (closed ? x >= c : x > c) ? 1 : 0;
        };
        auto below = [&](real c, bool closed) {
            if (std::fabs(x - c) <= rounding && rounding > 0)
                return -1;
            return (closed ? x <= c : x < c) ? 1 : 0;
        };
        switch (kind) {
        case Above: return above(lo, loClosed);
        case AtMost: return below(hi, hiClosed);
        case Between: {
            const int a = above(lo, loClosed), b = below(hi, hiClosed);
            return a == 0 || b == 0 ? 0 : a < 0 || b < 0 ? -1 : 1;
        }
        case Not: return std::fabs(x - lo) <= rounding && rounding > 0 ? -1 : x != lo ? 1 : 0;
        default: return 1;
        }
    }

    // The value held against a bound on the values ("y<4"): none where all
    // of its rounding lies at or past the bound, unsure where it straddles.
    Val applied(real x, real rounding, Val y) const
    {
        if (kind == None || y.none())
            return y;
        if (kind == ValueBelow) {
            if (!y.exists)
                return y;
            if (y.v + y.e < hi)
                return y;
            const bool in = y.v < hi;
            y.exists = in;
            y.has = y.v - y.e >= hi && !(hi - y.v > 0) ? Has::None : Has::Unsure;
            if (!in && y.e == 0)
                y.has = Has::None;
            return y;
        }
        const int h = holds(x, rounding);
        if (h == 1)
            return y;
        if (h == 0)
            return Val::noValue();
        y.has = Has::Unsure;
        return y;
    }

    // The x range a function of x is drawn over: the bounds the
    // restriction sets, and where it sets none, the default range of such
    // a function, -100000 to 100000 (a view 200 000 wide from -20000 has
    // no point or curve right of 100000).
    static constexpr real defaultRange = 100000;
    real drawnFrom() const { return kind == Above || kind == Between ? lo : -defaultRange; }
    real drawnTo() const { return kind == AtMost || kind == Between ? hi : defaultRange; }

    // The places where the domain ends or leaves a value out.
    std::vector<real> ends() const
    {
        switch (kind) {
        case Above: case Not: return {lo};
        case AtMost: return {hi};
        case Between: return {lo, hi};
        default: return {};
        }
    }
};

struct Case
{
    QString family;
    quint64 index = 0;
    Expr f;
    QString text; // "y=..." as typed
    Places places;
    Places holes;
    int unit = Radians;
    // The axis limits as typed.
    QString xMin, xMax, yMin, yMax;
    // The default page keeps margins for the axis arrows; the other's plot
    // spans its limits exactly.
    bool arrowMargins = false;
    QSize size{600, 600};
    // A table of values beside the curve, when start is not empty.
    QString tableStart, tableStep;
    int tableCount = 0;
    // Numbers written and read in Swedish: a decimal comma, minus U+2212.
    bool swedish = false;
    // How to run the case again, where it is not a case of the test's
    // sample.
    QString rerun;
    // The domain typed after the function.
    Restriction restriction;
    // Drawn as points, a step apart (pointStep as typed), not as a curve.
    bool asPoints = false;
    QString pointStep;
    // The places where the values are level within rounding (Term::flats).
    Places flats;
    // The decimals of every kind of label, where set (the page's own
    // defaults otherwise): up to 10, as a teacher may choose.
    int decimals = -1;

    QString name() const { return QStringLiteral("%1 %2").arg(family).arg(index); }
};

// The function's value at x, within its domain.
inline Val valueOf(const Case &k, real x, real placeRounding = 0)
{
    return k.restriction.applied(x, placeRounding, evaluate(*k.f, x, k.unit, placeRounding));
}

// A number as typed into a limit: plain decimals, never an exponent.
inline QString typed(real v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(double(v), 'f', 12);
    s.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}
inline real readTyped(const QString &s)
{
    return std::strtold(s.toLatin1().constData(), nullptr);
}

inline std::vector<real> placesOf(const Case &k, real lo, real hi)
{
    std::vector<real> out;
    if (k.places)
        k.places(lo, hi, out);
    for (const real e : k.restriction.ends())
        if (e >= lo && e <= hi)
            out.push_back(e);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The x limits: centred, off centre, around a place (in the middle, off
// it, on a sample of the page's grid of 500 steps), or away from 0.
inline void chooseXView(Chooser &c, Case &k, real scale)
{
    static const real widths[] = {0.002L, 0.02L, 0.2L, 1, 2, 4, 6, 10, 20, 40, 100, 200, 500, 1000, 2000,
                                  3000, 4000, 20000, 200000};
    real w = scale * c.pick<real>({1, 1, 1, 0.5L, 2, 0.1L, 10});
    if (c.chance(20))
        w = widths[c.below(19)];
    w = readTyped(typed(w)) > 0 ? readTyped(typed(w)) : 1;
    const std::vector<real> near = placesOf(k, -4 * scale, 4 * scale);
    const int mode = c.below(6);
    real lo = -w / 2, hi = w / 2;
    if (mode == 1) {
        lo = -w * c.pick<real>({0.2L, 0.4L, 0.1L});
        hi = lo + w;
    } else if (mode >= 2 && !near.empty()) {
        const real place = near[size_t(c.below(int(near.size())))];
        if (mode == 2) { // the place in the middle
            lo = place - w / 2;
            hi = place + w / 2;
        } else if (mode == 3) { // off the middle
            lo = place - w * c.pick<real>({0.3L, 0.15L, 0.8L});
            hi = lo + w;
        } else if (mode == 4 && fitsDouble(place) && place == std::ldexp(std::nearbyint(std::ldexp(place, 8)), -8)) {
            // The place on a sample: the page samples x minimum + i w/500,
            // exactly where w/500 is a power of two.
            const real step = std::ldexp(1.0L, std::ilogb(w / 500));
            const int i = 100 + c.below(300);
            lo = place - i * step;
            hi = lo + 500 * step;
        } else { // the axis broken away from 0: a unit around the place
            lo = place - 0.5L;
            hi = place + 0.5L;
        }
    }
    k.xMin = typed(lo);
    k.xMax = typed(hi);
    if (!(readTyped(k.xMin) < readTyped(k.xMax))) {
        k.xMin = QStringLiteral("-10");
        k.xMax = QStringLiteral("10");
    }
}

// The y limits: those of x, symmetric ones, ones fitted to the values in
// view, or lopsided ones (-100 to 10).
inline void chooseYView(Chooser &c, Case &k)
{
    const real xl = readTyped(k.xMin), xh = readTyped(k.xMax);
    real lo = -10, hi = 10;
    switch (c.below(5)) {
    case 0:
        lo = xl;
        hi = xh;
        break;
    case 1: {
        const real s = c.pick<real>({0.001L, 1, 2, 5, 10, 100, 10000});
        lo = -s;
        hi = s;
        break;
    }
    case 2: {
        const real s = c.pick<real>({1, 10, 100});
        lo = c.chance(50) ? -10 * s : -s;
        hi = lo == -s ? 10 * s : s;
        break;
    }
    default: {
        std::vector<real> v;
        for (int i = 0; i <= 200; ++i) {
            const Val y = evaluate(*k.f, xl + (xh - xl) * i / 200, k.unit);
            if (y.exists && std::fabs(y.v) < 1e12L)
                v.push_back(y.v);
        }
        if (v.size() < 10)
            break;
        std::sort(v.begin(), v.end());
        const real a = v[v.size() / 10], b = v[v.size() * 9 / 10];
        const real pad = std::max<real>((b - a) * 0.6L, 0.5L);
        const real digits = std::pow(10.0L, std::floor(std::log10(pad)));
        lo = std::floor((a - pad) / digits) * digits;
        hi = std::ceil((b + pad) / digits) * digits;
        break;
    }
    }
    k.yMin = typed(lo);
    k.yMax = typed(hi);
    if (!(readTyped(k.yMin) < readTyped(k.yMax))) {
        k.yMin = QStringLiteral("-10");
        k.yMax = QStringLiteral("10");
    }
}

// Starts and steps a teacher uses in each unit, and whole numbers in
// radians that come within a hundred millionth of a multiple of pi.
inline void chooseTable(Chooser &c, Case &k)
{
    k.tableCount = 13;
    if (k.unit == Degrees) {
        k.tableStart = c.pick<QString>({"0", "-360", "-180", "90"});
        k.tableStep = c.pick<QString>({"30", "15", "45", "90"});
    } else if (k.unit == Gradians) {
        k.tableStart = c.pick<QString>({"0", "-400", "-200"});
        k.tableStep = c.pick<QString>({"50", "100", "25"});
    } else if (c.chance(30)) {
        k.tableStart = c.pick<QString>({"355", "103993", "833719", "80143857", "165707065", "411557987"});
        k.tableStep = QStringLiteral("1");
        k.tableCount = 3;
    } else {
        k.tableStart = c.pick<QString>({"0", "-2pi", "-pi"});
        k.tableStep = c.pick<QString>({"pi/6", "pi/4", "pi/12", "pi/2"});
    }
    if (c.chance(25)) {
        k.tableStart = c.pick<QString>({"-5", "-2", "0"});
        k.tableStep = c.pick<QString>({"1", "0.5", "0.25"});
        k.tableCount = 21;
    }
}

// A restriction on x (x > c, x <= c, an interval, an excluded value) or
// on the values (y < c), its bounds typed or on sliders.
inline void chooseRestriction(Chooser &c, Case &k, real scale)
{
    Restriction &r = k.restriction;
    auto bound = [&]() {
        const real v = c.pick<real>({0, 1, -1, 2, -2, 3, 0.5L, -1.5L, 0.25L}) * (scale >= 40 ? std::round(scale / 10) : 1);
        return real(double(v));
    };
    const bool sliders = c.chance(25);
    auto named = [&](QChar letter, real v) {
        if (!sliders)
            return typed(v);
        r.sliders.push_back({letter, double(v)});
        return QString(letter);
    };
    switch (c.below(6)) {
    case 0:
        r.kind = Restriction::Above;
        r.lo = bound();
        r.loClosed = c.chance(50);
        r.text = (r.loClosed ? QStringLiteral(";x>=") : QStringLiteral(";x>")) + named(QLatin1Char('a'), r.lo);
        break;
    case 1:
        r.kind = Restriction::AtMost;
        r.hi = bound();
        r.hiClosed = c.chance(60);
        r.text = (r.hiClosed ? QStringLiteral(";x<=") : QStringLiteral(";x<")) + named(QLatin1Char('a'), r.hi);
        break;
    case 2:
    case 3: {
        r.kind = Restriction::Between;
        r.lo = bound();
        r.hi = bound();
        if (r.hi <= r.lo)
            r.hi = r.lo + (scale >= 40 ? std::round(scale / 4) : 2);
        const bool brackets = c.chance(60);
        r.loClosed = r.hiClosed = brackets;
        const QString a = named(QLatin1Char('a'), r.lo), b = named(QLatin1Char('b'), r.hi);
        r.text = brackets ? QStringLiteral(";[%1,%2]").arg(a, b) : QStringLiteral(";%1<x<%2").arg(a, b);
        break;
    }
    case 4:
        r.kind = Restriction::Not;
        r.lo = bound();
        r.text = QStringLiteral(";x<>") + named(QLatin1Char('a'), r.lo);
        break;
    default:
        r.kind = Restriction::ValueBelow;
        r.hi = real(double(c.pick<real>({0, 1, 2, -1, 0.5L, 5})));
        r.text = QStringLiteral(";y<") + named(QLatin1Char('a'), r.hi);
        break;
    }
    k.text += r.text;
}

// y limits about the values in view: the least and largest of 401 looks,
// widened on each side by `pad` times their spread (the spread at least
// `least`), rounded outward to three digits of the spread.
inline void fitYView(Case &k, real pad, real least)
{
    const real xl = readTyped(k.xMin), xh = readTyped(k.xMax);
    real lo = std::numeric_limits<real>::infinity(), hi = -lo;
    for (int i = 0; i <= 400; ++i) {
        const Val y = valueOf(k, xl + (xh - xl) * i / 400);
        if (y.exists && std::isfinite(y.v) && std::fabs(y.v) < 1e12L) {
            lo = std::min(lo, y.v);
            hi = std::max(hi, y.v);
        }
    }
    if (!(lo <= hi)) {
        k.yMin = QStringLiteral("-10");
        k.yMax = QStringLiteral("10");
        return;
    }
    const real spread = std::max(hi - lo, least);
    const real digits = std::pow(10.0L, std::floor(std::log10(spread)) - 2);
    k.yMin = typed(std::floor((lo - pad * spread) / digits) * digits);
    k.yMax = typed(std::ceil((hi + pad * spread) / digits) * digits);
    if (!(readTyped(k.yMin) < readTyped(k.yMax))) {
        k.yMin = QStringLiteral("-10");
        k.yMax = QStringLiteral("10");
    }
}

// A flat place in the default view, in a view a few hundredths wide or
// less around it (on it or off its middle, the values from just below to
// far above its level), or in any view.
inline void chooseFlatView(Chooser &c, Case &k, real place)
{
    switch (c.below(3)) {
    case 0:
        k.xMin = k.yMin = QStringLiteral("-10");
        k.xMax = k.yMax = QStringLiteral("10");
        k.arrowMargins = true;
        return;
    case 1: {
        const real w = c.pick<real>({0.02L, 0.002L, 0.2L, 0.0002L});
        const real lo = place - w * c.pick<real>({0.5L, 0.5L, 0.3L, 0.8L});
        k.xMin = typed(lo);
        k.xMax = typed(lo + w);
        const real level = valueOf(k, place).v;
        const real h = c.pick<real>({10, 1, 0.1L, 0.001L, 0.00001L});
        k.yMin = typed(level - h * c.pick<real>({1, 0.1L}));
        k.yMax = typed(level + h);
        k.arrowMargins = c.chance(50);
        return;
    }
    default:
        chooseXView(c, k, 10);
        chooseYView(c, k);
        k.arrowMargins = c.chance(50);
        return;
    }
}

// Whole turns (+-360 degrees, +-400 gradians, +-2 pi k radians, or a turn
// from 0), or a view a few thousandths of a unit wide or less onto the
// corner nearest a whole turn.
inline void chooseTurnView(Chooser &c, Case &k)
{
    const real turn = angleInUnit(360, k.unit, 1);
    switch (c.below(4)) {
    case 0: {
        const real m = c.pick<real>({1, 1, 2, 0.5L});
        k.xMin = typed(-m * turn);
        k.xMax = typed(m * turn);
        break;
    }
    case 1: {
        const real m = c.pick<real>({1, 2});
        const bool right = c.chance(50);
        k.xMin = right ? QStringLiteral("0") : typed(-m * turn);
        k.xMax = right ? typed(m * turn) : QStringLiteral("0");
        break;
    }
    default: {
        const real whole = c.pick<real>({1, -1, 2, 0, -2}) * turn;
        std::vector<real> corners;
        if (k.flats)
            k.flats(whole - turn / 2, whole + turn / 2, corners);
        real corner = whole;
        for (const real q : corners)
            if (std::fabs(q - whole) < std::fabs(corner - whole) || corner == whole)
                corner = q;
        const real w = c.pick<real>({0.002L, 0.00002L, 0.000002L, 0.02L, 2});
        const real lo = corner - w * c.pick<real>({0.5L, 0.3L, 0.75L});
        k.xMin = typed(lo);
        k.xMax = typed(lo + w);
        break;
    }
    }
    if (!(readTyped(k.xMin) < readTyped(k.xMax))) {
        k.xMin = typed(-turn);
        k.xMax = typed(turn);
    }
    fitYView(k, c.pick<real>({0.05L, 0.2L, 1}), 1e-9L);
    k.arrowMargins = c.chance(50);
}

// Drawn as points a step apart, on a domain whose ends fall on points of
// the step: an open end (x>1, 3<x<4, x<>2) must have no point, a closed
// one ([-2,3], x>=-6) its own. The view holds the ends.
inline void choosePointsAtEnds(Chooser &c, Case &k, bool restrict)
{
    k.asPoints = true;
    k.pointStep = c.pick<QString>({"0.25", "0.5", "1", "0.2", "0.1", "2", "0.3"});
    const real step = readTyped(k.pointStep);
    auto onGrid = [&](int n) { return readTyped(typed(n * step)); };
    Restriction &r = k.restriction;
    std::vector<real> ends;
    if (restrict) {
        const int a = c.below(17) - 8;
        switch (c.below(4)) {
        case 0:
            r.kind = Restriction::Above;
            r.lo = onGrid(a);
            r.loClosed = c.chance(50);
            r.text = (r.loClosed ? QStringLiteral(";x>=") : QStringLiteral(";x>")) + typed(r.lo);
            ends = {r.lo};
            break;
        case 1:
            r.kind = Restriction::AtMost;
            r.hi = onGrid(a);
            r.hiClosed = c.chance(50);
            r.text = (r.hiClosed ? QStringLiteral(";x<=") : QStringLiteral(";x<")) + typed(r.hi);
            ends = {r.hi};
            break;
        case 2: {
            r.kind = Restriction::Between;
            r.lo = onGrid(a);
            r.hi = onGrid(a + 1 + c.below(12));
            r.loClosed = r.hiClosed = c.chance(50);
            r.text = r.loClosed ? QStringLiteral(";[%1,%2]").arg(typed(r.lo), typed(r.hi))
                                : QStringLiteral(";%1<x<%2").arg(typed(r.lo), typed(r.hi));
            ends = {r.lo, r.hi};
            break;
        }
        default:
            r.kind = Restriction::Not;
            r.lo = onGrid(a);
            r.text = QStringLiteral(";x<>") + typed(r.lo);
            ends = {r.lo};
            break;
        }
        k.text += r.text;
    } else {
        // The function's own end (sqrt(x+6) at -6), when on the grid.
        std::vector<real> own;
        if (k.places)
            k.places(-1000, 1000, own);
        for (const real q : own)
            if (std::fabs(q / step - std::nearbyint(q / step)) < 1e-9L)
                ends.push_back(q);
        if (ends.empty())
            ends = {0};
    }
    const real lo = *std::min_element(ends.begin(), ends.end()), hi = *std::max_element(ends.begin(), ends.end());
    const real w = std::max(hi - lo, step * c.pick<real>({4, 8, 20, 40}));
    k.xMin = typed(lo - w * c.pick<real>({0.1L, 0.3L, 0.5L}));
    k.xMax = typed(hi + w * c.pick<real>({0.1L, 0.3L, 0.5L}));
    fitYView(k, c.pick<real>({0.1L, 0.3L}), 1);
    k.arrowMargins = c.chance(50);
}

// A function whose values stay numbers over the domains the restricted
// and points families choose.
inline Term numberValuedTerm(Chooser &c, int unit)
{
    switch (c.below(5)) {
    case 0: return textbookPolynomial(c);
    case 1: return polynomial(c);
    case 2: return trigonometric(c, unit);
    case 3: return root(c);
    default: return cornerOrStep(c);
    }
}

// Drawn as points in views that need more than the 500 samples of a curve:
// steps from 0.001 to 1 over views a few units to a few thousand wide,
// from 600 multiples of the step in view to 100 000, the most a replot
// draws, and in one case of ten past them (then none is drawn, and the
// function says why). Each multiple in view where the function has a value
// in the view must be drawn and listed (the list as far as it holds).
inline Case manyPointsCase(Chooser &c)
{
    Case k;
    k.family = QStringLiteral("manyPoints");
    k.unit = c.pick({int(Degrees), int(Radians), int(Gradians)});
    const Term t = numberValuedTerm(c, k.unit);
    k.f = t.f;
    k.places = t.places;
    k.holes = t.holes;
    k.flats = t.flats;
    k.text = QStringLiteral("y=") + text(*k.f);
    k.asPoints = true;
    const real width = c.pick<real>({3, 8, 20, 60, 150, 400, 1000, 3000});
    const bool past = c.chance(10);
    // The steps that give the view from 600 multiples up to the most, or,
    // past them, up to ten times as many.
    std::vector<QString> steps;
    for (const char *s : {"0.001", "0.002", "0.005", "0.01", "0.02", "0.05", "0.1", "0.2", "0.25", "0.5", "1"}) {
        const real n = width / readTyped(QString::fromLatin1(s));
        if (past ? n > 100100 && n <= 1000000 : n >= 600 && n <= 99900)
            steps.push_back(QString::fromLatin1(s));
    }
    if (steps.empty())
        steps.push_back(past ? QStringLiteral("0.001") : QStringLiteral("1"));
    k.pointStep = steps[size_t(c.below(int(steps.size())))];
    const real lo = -width * c.pick<real>({0.5L, 0.5L, 0.3L, 0.1L, 0.9L, 0}) + c.pick<real>({0, 0, 0.37L, 1});
    k.xMin = typed(lo);
    k.xMax = typed(lo + width);
    fitYView(k, c.pick<real>({0.05L, 0.2L, 1}), 1);
    k.arrowMargins = c.chance(50);
    k.size = c.pick<QSize>({QSize(600, 600), QSize(800, 500), QSize(500, 700), QSize(900, 640)});
    const QString all = k.text + k.xMin + k.xMax + k.yMin + k.yMax + k.pointStep;
    k.swedish = !all.contains(QLatin1Char('.')) && c.chance(20);
    return k;
}

// A view a few thousandths wide or less about a jump: centred on it or
// off its middle, the values fitted.
inline void chooseJumpView(Chooser &c, Case &k, real jump)
{
    const real w = c.pick<real>({0.002L, 0.001L, 0.0002L, 0.00002L, 0.000002L, 0.002L});
    const real lo = jump - w * c.pick<real>({0.5L, 0.5L, 0.1L, 0.3L, 0.9L});
    k.xMin = typed(lo);
    k.xMax = typed(lo + w);
    if (!(readTyped(k.xMin) < readTyped(k.xMax))) {
        k.xMin = typed(jump - 0.001L);
        k.xMax = typed(jump + 0.001L);
    }
    fitYView(k, c.pick<real>({0.1L, 0.5L, 2}), 1e-6L);
    k.arrowMargins = c.chance(50);
}

// Views far wider than the poles' spacing: +-100000 degrees or gradians
// (+-5000 radians), centred or not, on pages down to 480 by 360.
inline void chooseDenseView(Chooser &c, Case &k)
{
    const real w = k.unit == Radians ? c.pick<real>({10000, 2000, 1000}) : c.pick<real>({200000, 200000, 100000, 20000});
    const real lo = -w * c.pick<real>({0.5L, 0.5L, 0.3L, 0.1L});
    k.xMin = typed(lo);
    k.xMax = typed(lo + w);
    const real h = c.pick<real>({10, 10, 100, 1000, 1000000});
    k.yMin = typed(-h);
    k.yMax = typed(h);
    k.arrowMargins = c.chance(50);
}

// --- flat places of powers and products, turns and steps in wide views -------

// The x of a flat place and its level as typed: whole numbers and short
// decimals, 0 among them.
inline const char *someFlatPlace(Chooser &c)
{
    return c.pick<const char *>({"0", "1", "-1", "2", "-2", "3", "-3", "0.5", "-1.5", "2.5", "5", "-4", "0.2",
                                 "1.25", "-0.75"});
}
inline const char *someFlatLevel(Chooser &c)
{
    return c.pick<const char *>({"0", "0", "0.5", "-1", "1", "2", "-0.5", "0.25", "-3", "1.5", "-2"});
}

// e + v typed "e+2", "e-0.5"; e alone for v = 0.
inline Expr plusLevel(Expr e, real v)
{
    using namespace build;
    return v == 0 ? e : v > 0 ? e + n(v) : e - n(-v);
}

// k e typed "e", "-(e)", "0.5*(e)".
inline Expr timesLead(real k, Expr e)
{
    using namespace build;
    return k == 1 ? e : k == -1 ? node(Node::Neg, e) : k < 0 ? node(Node::Neg, times(-k, e)) : times(k, e);
}

// (x-h)^n + k with n from 3 to 7, or from 8 to 12 where `raise` is 5,
// typed as written ("(x-1)^5+0.5") or multiplied out
// ("x^4-20x^3+150x^2-500x+625"): at h a level bend for an odd n, an
// extreme for an even one, a multiple root where k is 0. The place and its
// level are returned.
inline Term flatPowerTerm(Chooser &c, real *place, real *level, int raise)
{
    using namespace build;
    Term t;
    const int m = 3 + c.below(5) + raise;
    const char *h = someFlatPlace(c);
    const char *k = someFlatLevel(c);
    const bool expanded = c.chance(50) && m * decimals::read(h).scale + decimals::read(k).scale <= 12;
    const real hv = decimal(h), kv = decimal(k);
    t.f = expanded ? expandedPolynomial("1", std::vector<const char *>(size_t(m), h), k)
                   : plusLevel(power(shifted(hv), m), kv);
    // The roots: h, or where (x-h)^n is -k.
    std::vector<real> places{hv};
    if (kv != 0 && (m % 2 == 1 || kv < 0)) {
        const real r = std::pow(std::fabs(kv), 1.0L / m);
        if (m % 2 == 1)
            places.push_back(hv - std::copysign(r, kv));
        else
            places.insert(places.end(), {hv - r, hv + r});
    }
    t.places = fixedPlaces(places);
    t.flats = fixedPlaces({hv});
    *place = hv;
    *level = kv;
    return t;
}

// k (x-a)^m (x-b) + c with m from 2 to 6, or from 7 to 11 where `raise` is
// 5, typed as written ("(x+2)^5*(x-3)+2", "0.5*((x+2)^5*(x-2.25))+0.5") or
// multiplied out ("0.5x^6+3.875x^5+8.75x^4-5x^3-50x^2-74x-35.5"): at a a
// flat extreme for an even m, a level bend for an odd one, a multiple root
// where c is 0.
inline Term flatProductTerm(Chooser &c, real *place, real *level, int raise)
{
    using namespace build;
    Term t;
    const int m = 2 + c.below(5) + raise;
    const char *a = someFlatPlace(c);
    const char *b = c.pick<const char *>({"3", "-3", "5", "2.25", "-1", "1", "4", "-2.5", "0"});
    if (decimal(b) == decimal(a))
        b = decimal(a) == 3 ? "-3" : "3";
    const char *lead = c.pick<const char *>({"1", "1", "1", "0.5", "-1", "2", "-0.5"});
    const char *k = someFlatLevel(c);
    const int typedDecimals = decimals::read(lead).scale + m * decimals::read(a).scale + decimals::read(b).scale
                              + decimals::read(k).scale;
    const real av = decimal(a), bv = decimal(b), kv = decimal(k);
    if (c.chance(50) && typedDecimals <= 12) {
        std::vector<const char *> roots(size_t(m), a);
        roots.push_back(b);
        t.f = expandedPolynomial(lead, roots, k);
    } else {
        t.f = plusLevel(timesLead(decimal(lead), power(shifted(av), m) * shifted(bv)), kv);
    }
    t.places = fixedPlaces(kv == 0 ? std::vector<real>{av, bv} : std::vector<real>{av});
    if (m >= 3 || kv == 0)
        t.flats = fixedPlaces({av});
    *place = av;
    *level = kv;
    return t;
}

// The four views of a flat place: a square about the origin (the default
// +-10, or +-1 .. +-9), one off centre (at times centred on the place and
// its level, at times with the place off the middle), one two units wide
// about the place and one a fifth of a unit wide (at times a fiftieth or a
// five-thousandth), each at times with the place off their middle.
inline void chooseFlatPlaceView(Chooser &c, Case &k, real place, real level)
{
    auto set = [&](real x0, real x1, real y0, real y1) {
        k.xMin = typed(x0);
        k.xMax = typed(x1);
        k.yMin = typed(y0);
        k.yMax = typed(y1);
    };
    const int mode = c.below(4);
    if (mode == 0) {
        const real s = c.chance(40) ? 10 : real(1 + c.below(9));
        set(-s, s, -s, s);
        k.arrowMargins = s == 10 || c.chance(50);
    } else if (mode == 1) {
        const real w = c.pick<real>({1, 2, 3, 5, 10});
        if (c.chance(50)) {
            set(place - w, place + w, level - w, level + w);
        } else {
            const real lo = place - 2 * w * c.pick<real>({0.2L, 0.3L, 0.8L, 0.65L});
            const real bottom = level - 2 * w * c.pick<real>({0.5L, 0.25L, 0.7L});
            set(lo, lo + 2 * w, bottom, bottom + 2 * w);
        }
        k.arrowMargins = c.chance(50);
    } else {
        const bool two = mode == 2;
        const real w = two ? 2 : c.pick<real>({0.2L, 0.2L, 0.2L, 0.02L, 0.0002L});
        const real lo = place - w * c.pick<real>({0.5L, 0.5L, 0.35L, 0.3L, 0.65L});
        const real h = two ? c.pick<real>({1, 1, 2, 0.5L}) : c.pick<real>({1, 1, 0.1L, 0.01L, 0.001L});
        const real below = h * c.pick<real>({1, 1, 0.5L, 1.5L});
        set(lo, lo + w, level - below, level - below + 2 * h);
        k.arrowMargins = c.chance(50);
    }
    if (!(readTyped(k.xMin) < readTyped(k.xMax)) || !(readTyped(k.yMin) < readTyped(k.yMax)))
        set(-10, 10, -10, 10);
}

// Cubics and quartics with whole or decimal roots as a teacher types them
// ("(x-2)*(x^2-1)", "0.1*((x+4)*(x+3)*(x+2))", "x^3-2x^2-x+2"), whose turns
// lie within a few units of 0.
inline Term wideTurnTerm(Chooser &c)
{
    using namespace build;
    Term t;
    const int degree = c.chance(65) ? 3 : 4;
    static const char *const choices[] = {"-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "0.5", "-1.5", "2.5", "1.2",
                                          "-0.3"};
    std::vector<const char *> roots;
    while (int(roots.size()) < degree) {
        // A root taken already gives way to the next one of the list (the
        // fuzzer's chooser gives 0 for ever once its bytes run out).
        int i = c.below(14);
        while (std::find(roots.begin(), roots.end(), choices[i]) != roots.end())
            i = (i + 1) % 14;
        roots.push_back(choices[i]);
    }
    const char *lead = c.pick<const char *>({"1", "1", "0.1", "0.5", "2", "-1", "0.2"});
    std::vector<real> places;
    switch (c.below(3)) {
    case 0: // multiplied out
        t.f = expandedPolynomial(lead, roots);
        for (const char *r : roots)
            places.push_back(decimal(r));
        break;
    case 1: { // (x-a)*(x^2-m^2), times (x-d) for a quartic
        const real m = c.pick<real>({1, 2, 3, 0.5L});
        Expr p = shifted(decimal(roots[0])) * (power(x(), 2) - n(m * m));
        places = {decimal(roots[0]), -m, m};
        if (degree == 4) {
            p = p * shifted(decimal(roots[1]));
            places.push_back(decimal(roots[1]));
        }
        t.f = timesLead(decimal(lead), p);
        break;
    }
    default: { // (x-a)*(x-b)*(x-c)...
        Expr p;
        for (const char *r : roots) {
            p = p ? p * shifted(decimal(r)) : shifted(decimal(r));
            places.push_back(decimal(r));
        }
        t.f = timesLead(decimal(lead), p);
        break;
    }
    }
    t.places = fixedPlaces(places);
    t.scale = 1000;
    return t;
}

// Views hundreds to thousands of units wide, centred or not, on pages of
// 600 by 600 and 800 by 500, where a label's last decimal is far finer
// than the view's step; the y limits about the turns' values, closely or
// loosely; labels at their own decimals, or at six or eight.
inline void chooseWideTurnView(Chooser &c, Case &k)
{
    const real w = c.pick<real>({200, 500, 1000, 1125, 2000, 3000, 4000, 600});
    const real lo = -w * c.pick<real>({0.5L, 0.5L, 0.411L, 0.3L, 0.1L, 0.7L});
    k.xMin = typed(lo);
    k.xMax = typed(lo + w);
    std::vector<real> roots;
    k.places(-100, 100, roots);
    const real from = *std::min_element(roots.begin(), roots.end()) - 1;
    const real to = *std::max_element(roots.begin(), roots.end()) + 1;
    real least = std::numeric_limits<real>::infinity(), largest = -least;
    std::vector<real> v;
    for (int i = 0; i <= 800; ++i)
        v.push_back(valueOf(k, from + (to - from) * i / 800).v);
    for (size_t i = 1; i + 1 < v.size(); ++i)
        if ((v[i] >= v[i - 1] && v[i] >= v[i + 1]) || (v[i] <= v[i - 1] && v[i] <= v[i + 1])) {
            least = std::min(least, v[i]);
            largest = std::max(largest, v[i]);
        }
    if (!(least <= largest))
        least = largest = 0;
    switch (c.below(3)) {
    case 0: { // symmetric, a little past the larger turn
        const real s = std::max({std::fabs(least), std::fabs(largest), 0.1L}) * c.pick<real>({1.07L, 1.5L, 3});
        const real digits = std::pow(10.0L, std::floor(std::log10(s)) - 1);
        k.yMax = typed(std::ceil(s / digits) * digits);
        k.yMin = typed(-std::ceil(s / digits) * digits);
        break;
    }
    case 1: { // fitted
        const real pad = std::max(largest - least, 0.1L) * c.pick<real>({0.2L, 0.5L, 1});
        const real digits = std::pow(10.0L, std::floor(std::log10(pad)));
        k.yMin = typed(std::floor((least - pad) / digits) * digits);
        k.yMax = typed(std::ceil((largest + pad) / digits) * digits);
        break;
    }
    default: { // loose, as a teacher sets them
        const auto [y0, y1] = c.pick<std::pair<real, real>>({{-10, 1}, {-10, 10}, {-2.25L, 2.25L}, {-1, 10}, {-5, 5}});
        k.yMin = typed(y0);
        k.yMax = typed(y1);
        break;
    }
    }
    if (!(readTyped(k.yMin) < readTyped(k.yMax))) {
        k.yMin = QStringLiteral("-10");
        k.yMax = QStringLiteral("10");
    }
    k.size = c.pick<QSize>({QSize(600, 600), QSize(800, 500)});
    k.arrowMargins = c.chance(50);
    // Labels of a turning point's four decimals (the page's own) or six,
    // the most a smooth turn is settled to.
    k.decimals = c.pick({-1, -1, 6, 6});
}

// Steps as a teacher draws them over hundreds of steps: gint of a line, of
// k sin(x) and k cos(x), of a parabola, and sgn of a sine or cosine or of
// their sum. A step between a lower and a higher one is no extreme.
inline Term wideStepTerm(Chooser &c, int unit)
{
    using namespace build;
    Term t;
    switch (c.below(5)) {
    case 0: { // gint(kx + b): a step every 1/k
        const int form = c.below(5);
        const real period = form == 0 ? 1 : form == 1 ? 10 : form == 2 ? 20 : form == 3 ? 0.5L : 2;
        Expr u = form == 0 ? x() : form == 3 ? times(2, x()) : x() / n(period);
        const real b = c.pick<real>({0, 0, 0.5L, 3});
        if (b != 0)
            u = u + n(b);
        t.f = call(Node::Gint, u);
        t.places = periodicPlaces(-b * period, period);
        break;
    }
    case 1:
    case 2: { // gint(k sin(x)), gint(k cos(x)): a step where k sin x is whole
        const bool sine = c.chance(50);
        const int k = c.pick({1, 2, 2, 3, 5});
        t.f = call(Node::Gint, times(real(k), call(sine ? Node::Sin : Node::Cos, x())));
        std::vector<real> offsets;
        for (int m = -k; m <= k; ++m) {
            const real a = (sine ? std::asin(real(m) / k) : std::acos(real(m) / k)) * 180 / piL;
            offsets.push_back(a);
            offsets.push_back(sine ? 180 - a : -a);
        }
        t.places = anglePlaces(offsets, 360, unit, 1);
        break;
    }
    case 3: { // gint(k x^2): a step where k x^2 is whole
        const real m = c.pick<real>({100, 1000, 10});
        t.f = call(Node::Gint, times(1 / m, power(x(), 2)));
        t.places = [m](real lo, real hi, std::vector<real> &out) {
            const real top = std::max(lo * lo, hi * hi) / m;
            if (!(top < 100000))
                return;
            for (real j = 0; j <= top + 1; ++j)
                for (const real s : {-1, 1}) {
                    const real x = s * std::sqrt(j * m);
                    if (x >= lo && x <= hi && !(j == 0 && s > 0))
                        out.push_back(x);
                }
        };
        break;
    }
    default: { // sgn(sin(x)), sgn(cos(x)), sgn(sin(x))+sgn(cos(x))
        const int form = c.below(3);
        const Expr s = call(Node::Sgn, call(Node::Sin, x())), co = call(Node::Sgn, call(Node::Cos, x()));
        t.f = form == 0 ? s : form == 1 ? co : s + co;
        t.places = anglePlaces(form == 0 ? std::vector<real>{0} : form == 1 ? std::vector<real>{90} : std::vector<real>{0, 90},
                               180, unit, 1);
        break;
    }
    }
    return t;
}

// +-360 radians or +-10 000 degrees and gradians (at times a turn's width
// or a hundred turns' width), centred or off centre; the y limits a few
// steps about 0, or fitted to the values.
inline void chooseWideStepView(Chooser &c, Case &k)
{
    const real half = k.unit == Radians ? c.pick<real>({360, 360, 100, 1000}) : c.pick<real>({10000, 10000, 3600, 36000});
    const real lo = -2 * half * c.pick<real>({0.5L, 0.5L, 0.3L, 0.1L});
    k.xMin = typed(lo);
    k.xMax = typed(lo + 2 * half);
    if (c.chance(60)) {
        fitYView(k, c.pick<real>({0.1L, 0.3L}), 1);
    } else {
        const auto [y0, y1] = c.pick<std::pair<real, real>>({{-3, 3}, {-2.25L, 2.25L}, {-5, 5}, {-6, 3}});
        k.yMin = typed(y0);
        k.yMax = typed(y1);
    }
    k.size = c.pick<QSize>({QSize(600, 600), QSize(800, 500), QSize(500, 700), QSize(900, 640)});
    k.arrowMargins = c.chance(50);
}

// The view of a zoomed bend: two units, one unit or a fifth of a unit wide
// about an inflection of the case's cubic or quartic (where its second
// difference changes sign between its outer roots), at times with the
// inflection off the middle, typed to tenths or hundredths as a teacher
// types a zoom; the y limits about the curve's values over the view,
// closely or loosely. Without an inflection (a quartic that bends one
// way), about the middle of its roots.
inline void chooseBendView(Chooser &c, Case &k)
{
    std::vector<real> roots;
    k.places(-100, 100, roots);
    const real from = roots.empty() ? -5 : *std::min_element(roots.begin(), roots.end()) - 1;
    const real to = roots.empty() ? 5 : *std::max_element(roots.begin(), roots.end()) + 1;
    const real d = (to - from) / 4096;
    auto bend = [&](real t) { return valueOf(k, t - d).v - 2 * valueOf(k, t).v + valueOf(k, t + d).v; };
    std::vector<real> bends;
    for (int i = 1; i < 400; ++i) {
        real lo = from + (to - from) * (i - 1) / 400, hi = from + (to - from) * i / 400;
        if ((bend(lo) > 0) == (bend(hi) > 0))
            continue;
        const bool below = bend(lo) > 0;
        for (int n = 0; n < 60; ++n) {
            const real m = (lo + hi) / 2;
            ((bend(m) > 0) == below ? lo : hi) = m;
        }
        bends.push_back((lo + hi) / 2);
    }
    const real place = bends.empty() ? (from + to) / 2 : bends[size_t(c.below(int(bends.size())))];
    const real w = c.pick<real>({2, 2, 1, 1, 0.2L});
    const real digits = w < 1 ? 100 : 10;
    const real lo = std::round((place - w * c.pick<real>({0.5L, 0.5L, 0.35L, 0.3L, 0.65L})) * digits) / digits;
    k.xMin = typed(lo);
    k.xMax = typed(lo + w);
    real least = std::numeric_limits<real>::infinity(), largest = -least;
    for (int i = 0; i <= 64; ++i) {
        const real v = valueOf(k, lo + w * i / 64).v;
        least = std::min(least, v);
        largest = std::max(largest, v);
    }
    const real pad = std::max((largest - least) * c.pick<real>({0.1L, 0.3L, 1}), w / 10);
    const real step = std::pow(10.0L, std::floor(std::log10(pad)));
    k.yMin = typed(std::floor((least - pad) / step) * step);
    k.yMax = typed(std::ceil((largest + pad) / step) * step);
    if (!(readTyped(k.yMin) < readTyped(k.yMax))) {
        k.yMin = QStringLiteral("-10");
        k.yMax = QStringLiteral("10");
    }
    k.size = c.pick<QSize>({QSize(600, 600), QSize(800, 500), QSize(500, 700), QSize(900, 640)});
    k.arrowMargins = c.chance(50);
}

// A case of the families of flat places, wide turns and wide steps, on a
// view of its own; false for another family. The flat powers and products
// are of degree 8 to 12 where `raise` is 5.
inline bool makeWidenedCase(const QString &family, Chooser &c, Case &k, int raise)
{
    const bool powers = family == QLatin1String("flatPowers"), products = family == QLatin1String("flatProducts");
    const bool turns = family == QLatin1String("wideTurns"), steps = family == QLatin1String("wideSteps");
    const bool bends = family == QLatin1String("zoomedBends");
    if (!powers && !products && !turns && !steps && !bends)
        return false;
    Term t;
    real place = 0, level = 0;
    if (powers)
        t = flatPowerTerm(c, &place, &level, raise);
    else if (products)
        t = flatProductTerm(c, &place, &level, raise);
    else if (turns || bends)
        t = wideTurnTerm(c);
    else
        t = wideStepTerm(c, k.unit);
    k.f = t.f;
    k.places = t.places;
    k.holes = t.holes;
    k.flats = t.flats;
    k.text = QStringLiteral("y=") + text(*k.f);
    if (powers || products) {
        chooseFlatPlaceView(c, k, place, level);
        k.size = c.pick<QSize>({QSize(600, 600), QSize(800, 500), QSize(500, 700), QSize(900, 640)});
    } else if (turns) {
        chooseWideTurnView(c, k);
    } else if (bends) {
        chooseBendView(c, k);
    } else {
        chooseWideStepView(c, k);
    }
    const QString all = k.text + k.xMin + k.xMax + k.yMin + k.yMax;
    k.swedish = !all.contains(QLatin1Char('.')) && c.chance(20);
    return true;
}

inline const QStringList &families()
{
    static const QStringList names{"polynomials",  "rationals",   "roots",     "cornersAndSteps", "exponentials",
                                   "logarithms",   "trigonometry", "fastWaves", "productsAndQuotients",
                                   "textbookPolynomials", "inverseTrig", "restricted", "pointsMode",
                                   "flatPolynomials", "inverseTrigTurns", "pointsAtEnds", "zoomedJumps",
                                   "densePoles", "flatPowers", "flatProducts", "wideTurns", "wideSteps",
                                   "manyPoints", "zoomedBends"};
    return names;
}

// The case of a family made from the chooser's choices (`raise` as
// makeWidenedCase takes it).
inline Case makeCase(const QString &family, Chooser &c, int raise = 0)
{
    if (family == QLatin1String("manyPoints"))
        return manyPointsCase(c);
    Case k;
    k.family = family;
    k.unit = c.pick({int(Degrees), int(Radians), int(Gradians)});
    if (makeWidenedCase(family, c, k, raise))
        return k;
    Term t;
    real jump = 0;
    if (family == QLatin1String("polynomials"))
        t = polynomial(c);
    else if (family == QLatin1String("rationals"))
        t = rational(c);
    else if (family == QLatin1String("roots"))
        t = root(c);
    else if (family == QLatin1String("cornersAndSteps"))
        t = cornerOrStep(c);
    else if (family == QLatin1String("exponentials"))
        t = exponentialTerm(c);
    else if (family == QLatin1String("logarithms"))
        t = logarithm(c);
    else if (family == QLatin1String("trigonometry"))
        t = trigonometric(c, k.unit);
    else if (family == QLatin1String("fastWaves"))
        t = fastWave(c);
    else if (family == QLatin1String("textbookPolynomials"))
        t = textbookPolynomial(c);
    else if (family == QLatin1String("inverseTrig"))
        t = inverseTrigonometric(c, k.unit);
    else if (family == QLatin1String("flatPolynomials"))
        t = flatPolynomial(c);
    else if (family == QLatin1String("inverseTrigTurns"))
        t = inverseTrigAtTurns(c, k.unit);
    else if (family == QLatin1String("zoomedJumps"))
        t = jumpTerm(c, &jump);
    else if (family == QLatin1String("densePoles"))
        t = densePoleTerm(c, k.unit);
    else if (family == QLatin1String("pointsAtEnds")) {
        switch (c.below(6)) {
        case 0: case 1: t = textbookPolynomial(c); break;
        case 2: t = polynomial(c); break;
        case 3: t = trigonometric(c, k.unit); break;
        default: t = root(c); break;
        }
    }
    else if (family == QLatin1String("restricted") || family == QLatin1String("pointsMode"))
        t = numberValuedTerm(c, k.unit);
    else
        t = productOrQuotient(c, k.unit);
    k.f = t.f;
    k.places = t.places;
    k.holes = t.holes;
    k.flats = t.flats;
    k.text = QStringLiteral("y=") + text(*k.f);
    // The families of close looks choose their own views.
    const bool ownView = family == QLatin1String("flatPolynomials") || family == QLatin1String("inverseTrigTurns")
                         || family == QLatin1String("pointsAtEnds") || family == QLatin1String("zoomedJumps")
                         || family == QLatin1String("densePoles");
    if (ownView) {
        if (family == QLatin1String("flatPolynomials")) {
            std::vector<real> flat;
            (k.flats ? k.flats : k.places)(-1e9L, 1e9L, flat);
            chooseFlatView(c, k, flat.empty() ? 0 : flat.front());
        } else if (family == QLatin1String("inverseTrigTurns"))
            chooseTurnView(c, k);
        else if (family == QLatin1String("pointsAtEnds"))
            choosePointsAtEnds(c, k, c.chance(80));
        else if (family == QLatin1String("zoomedJumps"))
            chooseJumpView(c, k, jump);
        else
            chooseDenseView(c, k);
        k.size = family == QLatin1String("densePoles")
                     ? c.pick<QSize>({QSize(480, 360), QSize(480, 360), QSize(600, 600), QSize(800, 500)})
                     : c.pick<QSize>({QSize(600, 600), QSize(800, 500), QSize(500, 700), QSize(900, 640)});
        if (c.chance(family == QLatin1String("inverseTrigTurns") ? 50 : 15))
            chooseTable(c, k);
        const QString all = k.text + k.xMin + k.xMax + k.yMin + k.yMax + k.tableStart + k.tableStep + k.pointStep;
        k.swedish = !all.contains(QLatin1Char('.')) && !all.contains(QLatin1Char(';')) && c.chance(20);
        return k;
    }
    if (family == QLatin1String("restricted"))
        chooseRestriction(c, k, t.scale);
    if (family == QLatin1String("pointsMode")) {
        k.asPoints = true;
        const real w = t.scale / c.pick<real>({20, 40, 10, 100});
        k.pointStep = typed(std::pow(10.0L, std::round(std::log10(w))) * c.pick<real>({1, 2, 5}));
    }
    const bool defaultView = family == QLatin1String("textbookPolynomials") && c.chance(40);
    chooseXView(c, k, t.scale);
    chooseYView(c, k);
    k.arrowMargins = c.chance(50);
    if (defaultView) {
        k.xMin = k.yMin = QStringLiteral("-10");
        k.xMax = k.yMax = QStringLiteral("10");
        k.arrowMargins = true;
    }
    k.size = c.pick<QSize>({QSize(600, 600), QSize(800, 500), QSize(500, 700), QSize(900, 640)});
    if (c.chance(family == QLatin1String("trigonometry") ? 70 : 25))
        chooseTable(c, k);
    // Swedish numbers where every typed text reads alike in both locales.
    const QString all = k.text + k.xMin + k.xMax + k.yMin + k.yMax + k.tableStart + k.tableStep + k.pointStep;
    // (A restriction is typed after a semicolon, which is the list
    // separator of Swedish numbers.)
    k.swedish = !all.contains(QLatin1Char('.')) && !all.contains(QLatin1Char(';')) && c.chance(20);
    return k;
}

// Cases a teacher met, each on the view, page, unit and table where the
// page once said something untrue or left a break unsaid.
// The seed of a case: its family's name and its number.
inline quint64 caseSeed(const QString &family, quint64 index)
{
    quint64 h = 1469598103934665603ULL;
    for (const QChar ch : family)
        h = (h ^ ch.unicode()) * 1099511628211ULL;
    return h ^ (index * 0x9e3779b97f4a7c15ULL);
}

inline Case makeCase(const QString &family, quint64 index);

inline std::vector<Case> namedCases()
{
    using namespace build;
    std::vector<Case> cases;
    auto add = [&](Expr f, int unit, QString x0, QString x1, QString y0, QString y1, bool margins = false,
                   QSize size = QSize(600, 600), std::vector<real> places = {}) {
        Case k;
        k.family = QStringLiteral("namedCases");
        k.index = cases.size();
        k.f = f;
        k.text = QStringLiteral("y=") + text(*f);
        k.unit = unit;
        k.xMin = x0;
        k.xMax = x1;
        k.yMin = y0;
        k.yMax = y1;
        k.arrowMargins = margins;
        k.size = size;
        k.places = fixedPlaces(places);
        cases.push_back(k);
        return &cases.back();
    };
    auto table = [](Case *k, QString start, QString step, int count) {
        k->tableStart = start;
        k->tableStep = step;
        k->tableCount = count;
    };
    auto angles = [](Case *k, std::vector<real> offsets, real period, real kx = 1) {
        k->places = anglePlaces(offsets, period, k->unit, kx);
    };
    const Expr e = n(M_El);
    // sin(x) sin(2x) ... sin(count x), and the zeros of its factors.
    auto sineProduct = [](int count, int unit) {
        Expr product;
        Places zeros;
        for (int k = 1; k <= count; ++k) {
            const Expr s = call(Node::Sin, k == 1 ? x() : times(k, x()));
            product = product ? product * s : s;
            zeros = joinedPlaces(zeros, anglePlaces({0}, 180, unit, k));
        }
        return std::pair{product, zeros};
    };
    auto exp = [](Expr a) { return exponential(M_El, a); };
    auto neg = [](Expr a) { return node(Node::Neg, a); };
    auto sign = [](real c) { return call(Node::Abs, shifted(c)) / shifted(c); };
    // Values that pass the largest double: no asymptote.
    add(exp(x()), Radians, "-1000", "1000", "-1000", "1000");
    add(exp(power(x(), 2)), Radians, "-30", "30", "-10", "10");
    add(exponential(10, x()), Radians, "-1000", "1000", "-1000", "1000");
    add(exponential(2, power(x(), 2)), Radians, "-1000", "1000", "-1000", "1000");
    add(exp(neg(x())), Radians, "-1000", "1000", "-1000", "1000");
    add(x() * exp(x()), Radians, "-1000", "1000", "-1000", "1000");
    // Turning points where the function has no value.
    add((power(x(), 2) - n(1)) / call(Node::Abs, shifted(1)), Radians, "-5", "5", "-5", "5", false, QSize(600, 600), {1, -1});
    add((power(x(), 2) - n(4)) / call(Node::Abs, shifted(2)), Radians, "-5", "5", "-5", "5", false, QSize(600, 600), {2, -2});
    add(sign(0) + power(x(), 2), Radians, "-5", "5", "-5", "5", false, QSize(600, 600), {0});
    add(call(Node::Ln, call(Node::Abs, x())), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0, -1, 1});
    add(call(Node::Ln, power(x(), 2)), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0, -1, 1});
    add((n(1) - call(Node::Cos, x())) / power(x(), 2), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0})
        ->holes = fixedPlaces({0});
    // Roots where the function is not 0, or has no value.
    add(x() * exp(n(1) / x()), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0});
    add(n(1) / call(Node::Ln, x()), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0, 1});
    add(call(Node::Sqrt, x()) + exponential(10, n(-9)), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0});
    add(call(Node::Sqrt, x()) + exponential(10, n(-7)), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0});
    // Odd roots that cross 0.
    for (const int unit : {int(Radians), int(Degrees)}) {
        Case *k = add(rationalPower(call(Node::Sin, x()), 1, 3), unit, unit == Radians ? "-10" : "-400",
                      unit == Radians ? "10" : "400", "-2", "2");
        angles(k, {0}, 180);
    }
    add(rationalPower(shifted(2), 1, 3), Radians, "-5", "5", "-5", "5", false, QSize(600, 600), {2});
    add(rationalPower(shifted(-1), 1, 5), Radians, "-5", "5", "-5", "5", false, QSize(600, 600), {-1});
    // Poles on the default page with its margins, and beside fast waves.
    add(exp(n(1) / shifted(1)), Radians, "0.5", "1.5", "-0.5", "3", true, QSize(600, 600), {1});
    add(exp(n(1) / shifted(2)), Radians, "1.5", "2.5", "-0.5", "3", true, QSize(600, 600), {2});
    const real p73 = decimal("7.3");
    add(call(Node::Sin, times(100, x())) + call(Node::Ln, call(Node::Abs, shifted(p73))), Radians, "-10", "10", "-10", "10",
        false, QSize(600, 600), {p73});
    add(call(Node::Sin, times(100, x())) + n(1) / call(Node::Sqrt, call(Node::Abs, shifted(p73))), Radians, "-10", "10",
        "-10", "10", false, QSize(600, 600), {p73});
    add(call(Node::Cos, times(100, x())) + realPower(call(Node::Abs, shifted(p73)), -0.3L, QStringLiteral("-0.3")),
        Radians, "-10", "10", "-10", "10", false, QSize(600, 600), {p73});
    add(call(Node::Ln, call(Node::Abs, x())), Radians, "-10", "10", "-100", "10", false, QSize(600, 600), {0});
    // Tables where sin or cos is a half and tan is 1, and a whole number
    // of radians near a multiple of pi.
    auto halfSine = [&]() { return n(1) / (times(2, call(Node::Sin, x())) - n(1)); };
    auto halfCosine = [&]() { return n(1) / (times(2, call(Node::Cos, x())) - n(1)); };
    auto unitTangent = [&]() { return n(1) / (call(Node::Tan, x()) - n(1)); };
    auto halfSineCase = [&](int unit, QString x0, QString x1, QString start, QString step) {
        Case *k = add(halfSine(), unit, x0, x1, "-5", "5");
        angles(k, {30, 150}, 360);
        table(k, start, step, 13);
    };
    auto unitTangentCase = [&](int unit, QString x0, QString x1, QString start, QString step) {
        Case *k = add(unitTangent(), unit, x0, x1, "-5", "5");
        angles(k, {45, 90}, 180);
        table(k, start, step, 9);
    };
    halfSineCase(Degrees, "-10", "400", "0", "30");
    unitTangentCase(Degrees, "-10", "400", "0", "45");
    {
        Case *k = add(halfCosine(), Degrees, "-10", "400", "-5", "5");
        angles(k, {60, -60}, 360);
        table(k, "0", "30", 13);
    }
    halfSineCase(Radians, "-1", "7", "0", "pi/6");
    unitTangentCase(Radians, "-1", "7", "0", "pi/4");
    unitTangentCase(Gradians, "-10", "450", "0", "50");
    table(add(n(1) / call(Node::Sin, x()), Radians, "-10", "10", "-10", "10"), "165707065", "1", 3);
    table(add(call(Node::Cot, x()), Radians, "-10", "10", "-10", "10"), "411557986", "1", 3);
    // sin(x) e^x crosses 0 at 720 degrees beside values past the largest
    // double, where the page has no curve: no x intercept owed there.
    {
        Case *k = add(call(Node::Sin, x()) * exp(x()), Degrees, "-1500", "1500", "-0.5", "0.5", false, QSize(800, 500));
        angles(k, {0}, 180);
    }
    // Poles among values past the largest double on both sides, where the
    // page has no curve (e^x/sin(x) from 720 degrees on, e^(1/x)/(x-0.001)
    // at 0.001, where e^(1/x) is e^1000): no asymptote owed there. At -720
    // e^x is below the smallest normal number, not 0: a pole, not a hole.
    {
        Case *k = add(exp(x()) / call(Node::Sin, x()), Degrees, "-800", "1200", "-0.5", "0.5");
        angles(k, {0}, 180);
    }
    add(exp(n(1) / x()) / shifted(0.001L), Gradians, "-0.299", "0.301", "-100", "1000", false, QSize(900, 640),
        {0, 0.001L});
    // 1/tan(3x) and 1/(tan(3x)-1) have no value where tan(3x) has none:
    // at 500/3 gradians as at 30 degrees, no x intercept.
    for (const Expr &f : {n(1) / call(Node::Tan, times(3, x())), n(1) / (call(Node::Tan, times(3, x())) - n(1))}) {
        Case *k = add(f, Gradians, "-400", "400", "-7", "7", false, QSize(500, 700));
        angles(k, {0, 45, 90}, 180, 3);
    }
    // Jumps in every view, their circles and risers.
    for (const char *w : {"250", "500", "1000", "1500", "2000"}) {
        Case *k = add(call(Node::Abs, call(Node::Sin, x())) / call(Node::Sin, x()), Degrees,
                      QLatin1Char('-') + QLatin1String(w), QLatin1String(w), "-2", "2");
        angles(k, {0}, 180);
    }
    for (const char *w : {"900", "1800", "2700", "3600", "4500"}) {
        Case *k = add(call(Node::Abs, call(Node::Sin, x())) / call(Node::Sin, x()), Gradians,
                      QLatin1Char('-') + QLatin1String(w), QLatin1String(w), "-2", "2");
        angles(k, {0}, 180);
    }
    {
        Case *k = add(call(Node::Gint, x()) + power(x(), 2), Radians, "-10", "10", "-10", "10", true);
        k->places = periodicPlaces(0, 1);
    }
    for (const bool margins : {false, true}) {
        add(sign(2) * exp(x()), Radians, "-100", "100", "-100", "100", margins, QSize(600, 600), {2});
        add(sign(0) + power(x(), 2), Radians, "-100", "100", "-5", "5", margins, QSize(600, 600), {0});
    }
    add(exp(n(1) / x()), Radians, "-3", "3", "-3", "3", false, QSize(600, 600), {0});
    add(exp(n(1) / x()), Radians, "-10", "3", "-10", "3", true, QSize(600, 600), {0});
    {
        Case *k = add(call(Node::Gint, x()), Radians, "0.99", "1.01", "0.99", "1.01");
        k->places = periodicPlaces(0, 1);
    }
    add(exp(n(1) / x()), Radians, "-0.001", "0.001", "-0.001", "0.001", false, QSize(600, 600), {0});
    add(exp(n(-1) / shifted(decimal("0.0004"))), Radians, "-0.001", "0.001", "-0.001", "0.002", false,
        QSize(600, 600), {decimal("0.0004")});
    add(n(1) / shifted(decimal("0.001")) + n(1) / x(), Radians, "-1", "1", "-1", "1", false, QSize(600, 600),
        {decimal("0.001"), 0});
    add(n(1) / shifted(3) + n(1) / shifted(-3), Radians, "-10000", "10000", "-10000", "10000", false,
        QSize(600, 600), {3, -3});
    add(n(1) / shifted(3) + n(1) / shifted(-3), Radians, "-10", "10000", "-10", "10000", true,
        QSize(600, 600), {3, -3});
    // A least value of the function's own (x^2 - 1 at 0) a thousandth
    // beside the open end of a jump, whose limit is within a pixel of it.
    add(sign(decimal("0.001")) + power(x(), 2), Gradians, "-0.499", "0.501", "-100", "1000", false, QSize(600, 600),
        {decimal("0.001")});
    // True poles whose doubles stop early: gint(x)/e^(1/x) runs off to
    // -infinity left of 0 past the smallest double, and 1/(1-cos(x)) in
    // degrees runs off although 1 - cos(x) is 0 in double within 6e-7.
    add(call(Node::Gint, x()) / exp(n(1) / x()), Degrees, "-5", "5", "-5", "5", false, QSize(600, 600), {0});
    add(exp(x()) / (n(1) - call(Node::Cos, x())), Degrees, "-0.6", "1.4", "-10", "100", false, QSize(600, 600), {0});
    // Between two poles a pixel apart the curve stays below the view: no
    // stroke to the edge is owed on the sides between them.
    add((power(x(), 2) + n(1)) / (power(x(), 2) - n(4)), Degrees, "-1578", "422", "0.5", "1.6", false,
        QSize(800, 500), {-2, 2});
    // Runs off left of 0 and settles on 0 from the right, where the
    // power of e in the denominator passes even the largest long double:
    // a pole with an open end at (0, 0).
    add(x() / exp(n(1) / x()), Gradians, "-2", "3", "-10", "10", false, QSize(500, 700), {0});
    // Roots closer together than a few pixels, which a page need not tell
    // apart: three within a hundredth of a pixel, two of them within one
    // step of the check's grid, and one on that grid.
    add(plus(plus(plus(power(x(), 5), 3, power(x(), 4)), -2, power(x(), 2)), -2, x()) - n(2), Gradians, "-100000",
        "100000", "-10", "1", true);
    add(plus(plus(power(x(), 3), -5, power(x(), 2)), -2, x()), Radians, "-100", "100", "-10000", "10000", true,
        QSize(800, 500));
    // A root that only touches 0 on the grid, another within the same
    // step (x^4(x+3) at 0 and -3): no crossing at 0.
    add(plus(power(x(), 5), 3, power(x(), 4)), Degrees, "-100000", "100000", "-100000", "100000", false,
        QSize(900, 640));
    // A root below the view, a five-hundredth of a step from where the
    // values end as 10^(-x) passes the largest double.
    add(exponential(10, neg(x())) - n(10), Gradians, "-100000", "100000", "-10.5", "-9.5", false, QSize(900, 640));
    // A quotient of two equal parts has a hole at (0, 1), its values
    // exactly 1 in long double though their bound grows without end.
    add((n(1) - call(Node::Cos, x())) / (n(1) - call(Node::Cos, x())), Degrees, "-1", "4", "-1", "10", true,
        QSize(500, 700), {0});
    add((n(1) - call(Node::Cos, x())) / (n(1) - call(Node::Cos, x())), Gradians, "-3", "3", "-3", "3", true,
        QSize(900, 640), {0});
    // The upper end of a step on the view's top edge: gint(x)*x is 1 at 1,
    // the filled circle stands on the edge, and the limit read beside the
    // step is a few last digits above it.
    {
        Case *k = add(call(Node::Gint, x()) * x(), Degrees, "-34", "16", "-1", "1", false, QSize(500, 700));
        k->places = periodicPlaces(0, 1);
        k->swedish = true;
    }
    // Steps of 1 in a view of 200000, whose grid skips the stretch [0, 1)
    // where gint(x) is 0: the values step across 0, they do not cross it.
    {
        Case *k = add(call(Node::Gint, x()), Gradians, "-29991", "170009", "-110000", "250000", false, QSize(900, 640));
        k->places = periodicPlaces(0, 1);
        k->swedish = true;
    }
    // Poles whose first looks lie past the long doubles: x/e^(1/x) left
    // of 0 in views of a few hundredths, where a quarter pixel from 0 the
    // power of e is below the smallest long double.
    add(x() / exp(n(1) / x()), Degrees, "-0.16", "0.04", "-0.16", "0.04", true, QSize(900, 640), {0});
    add(power(x(), 2) / exp(n(1) / x()), Gradians, "-0.0008", "0.0012", "-0.0008", "0.0012", false, QSize(900, 640),
        {0});
    // The pole of ln(x)/(1-cos(x)) at 0: among places too crowded to look
    // at closely in a wide view, and named at the end of the doubles'
    // values in degrees, 6e-7 right of 0, where 1 - cos x is 0 in double.
    {
        const Expr f = call(Node::Ln, x()) / (n(1) - call(Node::Cos, x()));
        Case *k = add(f, Radians, "-1025.132741228718", "974.867258771282", "-70", "180", false, QSize(800, 500));
        k->places = joinedPlaces(fixedPlaces({0, 1}), anglePlaces({0}, 360, Radians, 1));
        k = add(f, Degrees, "-0.06", "0.54", "-2", "2", false, QSize(500, 700));
        k->places = joinedPlaces(fixedPlaces({0, 1}), anglePlaces({0}, 360, Degrees, 1));
    }
    // The hole of a quotient of two equal parts in a view of a thousandth
    // of a turn, whose bound is too wide a quarter pixel from 0 already.
    add((n(1) - call(Node::Cos, x())) / (n(1) - call(Node::Cos, x())), Gradians, "-0.5", "0.5", "0.5", "1.5", false,
        QSize(900, 640), {0});
    // The hole of x^2/(1-cos(x)) at 0 in degrees, where the long double's
    // bound on 1 - cos x is too wide three halvings in from a quarter
    // pixel, though the values settle on 2 (180/pi)^2 all the way in.
    add(power(x(), 2) / (n(1) - call(Node::Cos, x())), Degrees, "-0.6", "5.4", "6563", "6572", false,
        QSize(800, 500), {0});
    // Steps whose lower end lies below the view: the first circle after
    // the riser is the upper, filled end.
    {
        Case *k = add(call(Node::Gint, x()), Gradians, "-65", "35", "-65", "35", true, QSize(800, 500));
        k->places = periodicPlaces(0, 1);
        k->swedish = true;
    }
    // The pole of gint(x)/e^(1/x) at 0 in a view so wide that the steps
    // of gint are no known places: the long double overflows from -8.8e-5
    // to 0, and the asymptote stands at 0 all the same.
    {
        Case *k = add(call(Node::Gint, x()) / exp(n(1) / x()), Radians, "-8000", "12000", "-16000", "20000", false,
                      QSize(500, 700));
        k->places = periodicPlaces(0, 1);
        k->swedish = true;
    }
    // Inflections of a fast wave far out, where 100x lies within the
    // argument's rounding of a multiple of pi but past the program's own:
    // the sine as worked out stands.
    add(call(Node::Sin, times(100, x())) + n(1) / call(Node::Sqrt, call(Node::Abs, shifted(2))), Radians, "-20000",
        "180000", "-0.001", "0.001", false, QSize(500, 700), {2});
    // A riser across the whole view, whose ends both lie beyond it (the
    // step of x-gint(2x) at 0.5 in a view a thousandth high), followed by
    // the riser and the open upper end of the step at 1.
    {
        Case *k = add(x() - call(Node::Gint, times(2, x())), Radians, "-5", "5", "-0.001", "0.001", false,
                      QSize(500, 700));
        k->places = periodicPlaces(0, 0.5);
    }
    // The least value -1 of x^2 - 1 at 0, beside the jump of
    // abs(x-0.001)/(x-0.001) + x^2, whose left end -0.999999 lies within
    // the place's tolerance in a view 4000 wide: a minimum of its own.
    add(sign(0.001L) + power(x(), 2), Gradians, "-1999.999", "2000.001", "-2000000", "6000000", false, QSize(900, 640),
        {0.001L});
    // The least value 1 of x^2 + 1 at 0, a pixel from the jump of
    // abs(x+1)/(x+1) + x^2 at -1 from 0 to 2, in a view so tall that both
    // ends lie as near 1: a minimum of its own, not an open end.
    add(sign(-1) + power(x(), 2), Radians, "-4000", "16000", "-200000000", "400000000", true, QSize(500, 700), {-1});
    // x^2/(1-cos(x)) in gradians settles on 8105.69 toward 0, then rises
    // in the last digits of 1 - cos x to 10871 before it has no value
    // within 1e-6 of 0: a hole above the view, no asymptote.
    add(power(x(), 2) / (n(1) - call(Node::Cos, x())), Gradians, "-0.8", "1.2", "-10", "100", true, QSize(900, 640),
        {0});
    // (1-cos(x))/(sin(x)) = tan(x/2) in gradians has a hole at (0, 0),
    // whose values come to 0 in proportion to the distance.
    add((n(1) - call(Node::Cos, x())) / call(Node::Sin, x()), Gradians, "-0.5", "0.5", "-0.001", "0.001", true,
        QSize(600, 600), {0});
    // sin(x) e^x crosses 0 at 13 pi steeply, without a jump, where the
    // check's trusted looks end 1e-13 away on a bent curve.
    {
        Case *k = add(call(Node::Sin, x()) * exp(x()), Radians, "-48.849555921539", "151.150444078461", "-100", "100",
                      true, QSize(900, 640));
        k->places = periodicPlaces(0, M_PIl);
    }
    // The poles of e^x/(1-cos(x)) where e^x is 1e-85 up to within 1e-43 of
    // each, with no sign of them in the samples; right of 0 a place a fifth
    // from 224 pi is 2.9e307, with larger values past the pole's gap of
    // overflow. In degrees and gradians e^(x/60), which stays a number.
    {
        Case *k = add(exp(x()) / (n(1) - call(Node::Cos, x())), Radians, "-200", "1800", "-200", "1800", false,
                      QSize(900, 640));
        k->places = periodicPlaces(0, 2 * M_PIl);
        for (const int unit : {int(Degrees), int(Gradians)}) {
            Case *d = add(exp(x() / n(60)) / (n(1) - call(Node::Cos, x())), unit, "-12000", "36000", "-200", "1800",
                          false, QSize(900, 640));
            d->places = periodicPlaces(0, unit == Degrees ? 360 : 400);
        }
    }
    // Tangent and cotangent have no value within 1e-8 radians of a pole:
    // in views a few thousandths of a degree wide or narrower the values
    // beside it stop growing a sample step or a few from it.
    {
        const Expr tan = call(Node::Tan, x()), cot = call(Node::Cot, x());
        const Places tanPoles = anglePlaces({90}, 180, Gradians, 1);
        add(tan, Gradians, "-900.0006", "-899.9986", "-2", "2", false, QSize(900, 640))->places = tanPoles;
        add(cot, Degrees, "-2520.000854492188", "-2519.998947143555", "-700000", "700000", true)->places =
            anglePlaces({0}, 180, Degrees, 1);
        add(cot, Degrees, "-180.001", "-179.999", "-700000", "700000", false, QSize(800, 500))->places =
            anglePlaces({0}, 180, Degrees, 1);
        add(tan, Radians, "-14.13718", "-14.13715", "-2", "2")->places = anglePlaces({90}, 180, Radians, 1);
        add(cot, Gradians, "-200.0001", "-199.9999", "-2", "2")->places = anglePlaces({0}, 180, Gradians, 1);
        add(tan, Degrees, "89.99999", "90.00001", "-700000", "700000", false, QSize(800, 500))->places =
            anglePlaces({90}, 180, Degrees, 1);
        add(cot, Radians, "3.14159", "3.1416", "-2", "2")->places = anglePlaces({0}, 180, Radians, 1);
    }
    // abs(x-7.3)/(1-cos(x)) in gradians runs off toward 0 as 1/x^2 up to
    // a gap of rounding a fortieth of a pixel wide: its asymptote holds.
    add(call(Node::Abs, shifted(p73)) / (n(1) - call(Node::Cos, x())), Gradians, "-0.002", "0.018", "-0.002", "0.018",
        false, QSize(500, 700), {0, p73});
    // Views so wide (225 000 units, about 280 whole numbers to a pixel)
    // that the steps of gint are no known places: a riser stands for the
    // steps between its ends, beside a known place that does not jump
    // (the root 1 of ln, the pole 0 of 1/abs(x)).
    {
        Case *k = add(call(Node::Gint, x()) * call(Node::Ln, x()), Radians, "-60002", "139998", "-10", "100", true,
                      QSize(800, 500), {0, 1});
        k->swedish = true;
        add(call(Node::Gint, x()) / call(Node::Abs, x()), Radians, "-60008", "139992", "-3", "3", true, QSize(800, 500),
            {0});
    }
    // x-gint(2x) steps from 0.5 to -0.5 at 0.5, in a view where a pixel
    // is 281 wide: a jump across 0, however small, is no crossing.
    {
        Case *k = add(x() - call(Node::Gint, times(2, x())), Degrees, "-160232", "39768", "-120000", "240000", true,
                      QSize(800, 500));
        k->places = periodicPlaces(0, 0.5);
        table(k, "90", "90", 10);
    }
    // -x(3x-2)(x^3-1) crosses 0 at 0, 2/3 and 1, all in one pixel 375
    // wide: the page owes none of them apart.
    add(neg(times(3, power(x(), 5))) + times(2, power(x(), 4)) + times(3, power(x(), 2)) - times(2, x()), Gradians,
        "-40000", "160000", "-40000", "160000", true);
    // 1-cos(x) keeps its digits near whole turns: the hole and pole of
    // e^(1/x)/(1-cos(x)) stand at 0, not where a gap of rounding ended; the
    // hole of (1-cos(x))/x^2 in a wide view is 1/2 to the digits; the
    // minima of (1-cos(x))/e^x far left are 0 on their whole turns; and e^x
    // /(1-cos(x)) passes the top of a tall view only within twenty last
    // digits of -14 pi, where the sides still reach it.
    {
        const Expr oneLessCos = n(1) - call(Node::Cos, x());
        add(exponential(M_El, n(1) / x()) / oneLessCos, Degrees, "-0.12", "0.48", "-5", "5", false, QSize(800, 500),
            {0});
        add(exponential(M_El, n(1) / x()) / oneLessCos, Gradians, "-0.001", "0.001", "-1", "10", true, QSize(500, 700),
            {0});
        add(oneLessCos / power(x(), 2), Radians, "-500", "500", "-10", "1", false, QSize(800, 500))->places =
            periodicPlaces(0, 2 * M_PIl);
        add(oneLessCos / exp(x()), Radians, "-574.867258771282", "3425.132741228718", "-1000", "100", false,
            QSize(600, 600))->places = periodicPlaces(0, 2 * M_PIl);
        add(exp(x()) / oneLessCos, Radians, "-100", "100", "-3000000", "8000000", false, QSize(500, 700))->places =
            periodicPlaces(0, 2 * M_PIl);
    }
    // sin(50x)+1/sqrt(abs(x-1)) in degrees crosses 0 downward at -3, on a
    // sample, where sin(-150) is exactly -1/2 within three last digits of
    // x and the other term makes the values there rise.
    add(call(Node::Sin, times(50, x())) + n(1) / call(Node::Sqrt, call(Node::Abs, shifted(1))), Degrees, "-399", "101",
        "-10", "10", false, QSize(900, 640), {1});
    // sin(x)/abs(x) in gradians jumps at 0, where it has no value: beside
    // it x times the unit runs below the smallest numbers and the values
    // fall to 0, so the halving ends there, and both ends stay open.
    add(call(Node::Sin, x()) / call(Node::Abs, x()), Gradians, "-0.1240234375", "0.3642578125", "-0.1240234375",
        "0.3642578125", false, QSize(600, 600), {0});
    // Cases of the wider samples, kept as they were made.
    auto generated = [&](const QString &family, quint64 index) {
        Case k = makeCase(family, index);
        k.family = QStringLiteral("namedCases");
        k.index = cases.size();
        cases.push_back(k);
    };
    struct Kept
    {
        const char *family;
        quint64 index;
    };
    const Kept kept[] = {
        // 3tan(x/2)-1 has a pole every 1.4 samples in a view 2000 radians
        // wide, and in one 144 000 gradians wide: the curve leaves the
        // view most of a step after a sample beyond a pole the values do
        // not show, and that sample stays, to show it.
        {"trigonometry", 20062},
        {"trigonometry", 21825},
        // e^x/e^(1/x) in a view 225 000 wide (and in gradians 20 000 wide)
        // runs off left of 0 up to 0.0014 from it, where e^(1/x) leaves the
        // doubles, and settles on 0 right of it.
        {"productsAndQuotients", 20129},
        {"productsAndQuotients", 18480},
        // e^(1/x)/gint(x) in degrees, 200 000 wide, grows as 1/x toward 0
        // from the right only down to 1, where gint(x) becomes 0: no pole.
        {"productsAndQuotients", 21391},
        // (1-cos(x))/(x^2) in a view 1000 wide off centre, 0 between two
        // samples: its hole at (0, 1/2), and no maximum beside it.
        {"productsAndQuotients", 23535},
        // 1/tan(x) in gradians stays above the view from its pole at 4600
        // to the view's end at 4620: no stroke is owed there.
        {"trigonometry", 22946},
        // e^(1/x)/ln(x) runs off at the end of its values at 0 and on both
        // sides of 1, in one step of the samples: in degrees in a view 1125
        // wide, in gradians in one 225 000 wide.
        {"productsAndQuotients", 21078},
        {"productsAndQuotients", 22517},
        // ln(x)/|x-0.001| runs off toward 0 from the right as ln x does,
        // a thousandth from its pole at 0.001, in a view 1000 wide.
        {"productsAndQuotients", 25609},
        // abs(x-0.25)/ln(x) comes down to 0 at the end of its values, as
        // 1/ln x does, in a view 100 wide: no pole there.
        {"productsAndQuotients", 25437},
        // ln(x)/sin(x) in a view 225 000 wide: the poles of 1/sin x fill
        // the list of points, and the pole at the end of the values is
        // still listed.
        {"productsAndQuotients", 22763},
        // e^x/x^2 in gradians, 4500 wide: the pole at 0 and the curve's
        // low at 2 fall in one step, where the samples only climb.
        {"productsAndQuotients", 27586},
        // 1/(2sin(x)-1) in a view 1.7e12 high: each side that runs off
        // reaches the edge, which lies a few dozen last digits from the
        // pole, and no pole is told at a sample's end past which the
        // values go on growing.
        {"trigonometry", 27101},
        // 1/tan(x/2) in a view 850 wide: more than 300 roots and poles
        // in and beside it, those in the view looked at first.
        {"trigonometry", 27698},
        // sin(100x)+1/(x+3.5) in gradians, 20 000 wide: the side right of
        // the pole comes into the view between two looks at it.
        {"fastWaves", 28337},
        // e^(1/x)/gint(x) has no values from 0 to 1 and is -2e-9 at
        // -0.05: no pole there.
        {"productsAndQuotients", 29907},
        // e^(1/x)/sin(x) in radians, 1000 wide: a pole every 1.6 samples,
        // drawn apart up to the view's end.
        {"productsAndQuotients", 29295},
        // 3tan(x/2)-1 in radians, 2250 wide: every pole is listed, and
        // none is drawn across, though the candidates beside them fill
        // the list.
        {"trigonometry", 11367},
        // 0.5(x-0.25)(x-0.5)^2 in gradians, 2250 wide: the halving meets
        // the double root 0.5 first, and the crossing at 0.25 is the root.
        {"polynomials", 35190},
        // e^x/x^2 in a view 200 000 wide and 11 high, all beyond it by the
        // pole at 0: the zero of x^2 is asked as a pole.
        {"productsAndQuotients", 33876},
        // (x^2-2.25)/|x-1.5| and (x^2-4)/|x+2| in views a thousandth
        // wide: the values beside the jump are -3 or -4 in double, and no
        // least value is told there.
        {"cornersAndSteps", 36597},
        {"cornersAndSteps", 47282},
        // sin(50x)+|x-1|^(-0.3) in gradians: a walk's step ending 7.5e-14
        // short of the weak pole is the pole's, not a jump's.
        {"fastWaves", 39798},
        // gint(x)/|x-1| in degrees: the pole is placed on 1, where the
        // side left of it ends in an open circle at (1, 0).
        {"productsAndQuotients", 36306},
        // e^x/sin(x) at -9 pi, where sin is made 0 within three last
        // digits: both sides reach the edges.
        {"productsAndQuotients", 36625},
        // ln(x)+2 down to -100 in a view 200 000 wide: the side reaches
        // the bottom 5e-45 from 0.
        {"logarithms", 44176},
        // |sin x|/sin x in a view 225 000 wide, 80 steps to a pixel: a
        // riser between two of them.
        {"trigonometry", 49689},
        // (x^2-2.25)/|x-1.5| in radians, 50 wide: a walk's step ends three
        // last digits short of the jump, on -2.67, and the jump's ends are
        // -3 and 3 on either side of 1.5.
        {"cornersAndSteps", 55109},
        // e^(1/x)*gint(x) is 0 from -0.0013420419 on only by running below
        // the smallest numbers: no top there.
        {"productsAndQuotients", 51147},
        // gint(x-2)*x in degrees, in a view up to the step at -7: the
        // riser stands on the edge, not off the axis' end.
        {"cornersAndSteps", 60068},
        // gint(x)/sin(x) in radians stays below the view right of its pole
        // at -84 pi up to its step at -263: the closed end there is no
        // edge the side comes down to.
        {"productsAndQuotients", 51481},
        // |sin(x/2)|/sin(x/2) in gradians, 144 000 wide: the first pair's
        // middle falls on the step at -44400, where the value is none.
        {"trigonometry", 59332},
        // (x-2.5)^(-1/3) in a view 128 000 high: right of 2.5 the side
        // passes the top between nine and ten last digits from it, and is
        // drawn to the top there.
        {"roots", 45565},
        // e^x ln x in gradians, 18 000 wide: toward 0 from the right ln x
        // runs off by 0.69 each halving, a millionth of the change of e^x
        // from a pair's width away; no hole there.
        {"productsAndQuotients", 65525},
        // (x^2-53.29)/|x-7.3| in radians, 200 wide: a walk's step ends on
        // the number before 7.3, where the value is -16 by rounding; the
        // jump is the next step's, from -14.6 to 14.6.
        {"cornersAndSteps", 73195},
        // x-gint(x/2) in gradians, 128 000 wide: the halving for the root
        // ends on the step at 0, where the value alone is 0; the curve
        // crosses 0 at -1.
        {"cornersAndSteps", 79780},
        // gint(x)/(x^2-1) in a view 1.2 high: right of the pole at -1 the
        // curve stays above the view up to its step at 0, whose riser
        // comes down from the top edge.
        {"productsAndQuotients", 72567},
        // gint(x)/(1-cos x) in radians, 260 high: left of its pole at 2 pi
        // the curve is above the view from its step at 6 on.
        {"productsAndQuotients", 76743},
        // gint(x)/|x-0.5| in gradians, 200 000 wide: a riser over eight
        // steps and the hole at 0.5.
        {"productsAndQuotients", 73181},
        // e^(1/x)/(x^2-1) in radians, 16 000 wide: the candidate at 0,
        // from samples 32 apart, is looked at from 64 out, past the poles
        // at -1 and 1; the pole at 0 is told from nearer.
        {"productsAndQuotients", 76751},
        // 3tan(x/2)-1 in degrees, 128 000 wide: a pole every 2.25 pixels,
        // whose changes of sign fill the list of points before the poles
        // are looked for; each pole still breaks the curve, and the
        // inflections, which rise a pixel or two per pixel, are none
        // horizontal.
        {"trigonometry", 50255},
        // (1-cos x)/x^2 in gradians, 3000 wide and 1.1 high, and x^2/(1-cos x)
        // in degrees: samples on the view's edge beside the place where
        // the divisor touches 0; the hole there is no turning point.
        {"productsAndQuotients", 84069},
        {"productsAndQuotients", 85435},
        // 1/cos(x) in degrees, a view ending at its pole at -90: the halving
        // toward the sample 2e-11 short of it ends among that side's last
        // digits, and the places beside lie across the pole; no riser.
        {"trigonometry", 90811},
        // x^2/(1-cos x) in radians sampled 4 apart, and (1-cos x)/|x|: the
        // search for the turning point ends a few digits beside the hole at
        // 0, which is no turning point.
        {"productsAndQuotients", 94842},
        {"productsAndQuotients", 103893},
        // cos(100x)+abs(x+3.5)^(-0.3) in gradians, 200 000 wide: samples
        // 9e-14 apart around the weak pole, which is told from farther in
        // than the swings of the wave.
        {"fastWaves", 98281},
        // (x^2-2.25)/(x-1.5) in radians, 0.02 wide, and (x^2-9)/(x-3) in
        // degrees: the halving for a step at the divisor's zero ends on
        // the one number between two whose value is 3 (or 6), where the
        // rounding gives 3.022; no jump, and no filled circle at the hole.
        {"rationals", 3874},
        {"rationals", 52157},
        // (1-cos x)/|x| in radians, 3000 wide: the hole at 0 is drawn out
        // from looks close enough in along the sides of its corner.
        {"productsAndQuotients", 112783},
        // |sin 2x|/sin 2x in degrees, 32 000 wide: a step falls on a
        // quarter point of the pair around it, where the value is none;
        // every step keeps its circles and riser.
        {"trigonometry", 109363},
        // ((x+3)(x-1))/((x+3)(x+4)) in degrees, 2000 wide: the hole at -3
        // falls on a sample and the halving toward it meets the pole at
        // -4 on its way; the side between them still runs off downward.
        {"rationals", 118492},
        // (x+2)/gint(x) in radians, 128 000 wide: a riser over the steps at
        // -3 and -1, which passes -2 where the sides meet, within a walk's
        // step; its end on the step at -1 counts.
        {"productsAndQuotients", 120356},
        // sqrt(x)/sin(x) in radians, 225 000 wide: the first look at the
        // pole at 36 pi lies on the poles 9 pi to either side.
        {"productsAndQuotients", 124933},
        // ((x-7.3)(x-9.3))/((x-7.3)x) in gradians, 4500 wide: the hole's
        // value drawn out from 36 away to a millionth of it.
        {"rationals", 133588},
        // 2^(-1/(x-0.5)) in radians, 200 000 wide: the halving across its
        // pole, which is 0 right of it, keeps the pole's side; no jump
        // in the steep rise right of it.
        {"exponentials", 143475},
        // ln(x)*(x-0.001) in gradians, 3375 wide: right of 0 it climbs by
        // 0.001 ln 2 at each halving, without end; no hole there.
        {"productsAndQuotients", 163727},
        // gint(x)/(x+4) in degrees, 128 000 wide: a jump found 3.9 long
        // over the steps left of the pole at -4 keeps its ends when the
        // side toward the pole is drawn from looks three pixels out.
        {"productsAndQuotients", 174405},
        // sin(100x)+1/(sqrt(abs(x-2))) in radians, 128 000 high: the pair
        // across the pole at 2 is marked as a jump, and the side left of it
        // is still drawn up to the top edge.
        {"fastWaves", 108740},
        // sin(x)/e^x in gradians, 20 000 wide: at -11400 sin is 0 amid
        // values of 10^4949, where e^x leaves the long doubles; a root, no
        // pole, and the program has no values there.
        {"productsAndQuotients", 190280},
        // (abs(x+2))/(x+2)+x^2 in degrees, 18 000 wide: the whole dip into
        // the view lies between two samples above it, and its step at -2
        // keeps its circles and riser.
        {"cornersAndSteps", 185471},
        // gint(x)/(x+3) in degrees, 225 000 wide: right of the pole at -3
        // the curve comes back above the bottom edge by its step at 3,
        // and is drawn on from there.
        {"productsAndQuotients", 205961},
        // tan(3x) in radians, 1.7e12 high: the candidate at -3 pi/2 ends
        // in the stretch without value around the pole, and is still one.
        {"trigonometry", 220355},
        // x-gint(x/2) in degrees, 0.002 high: the step at -2 falls from 0
        // to -1 against the slope of its sides, between samples below the
        // view, and keeps its circles and riser.
        {"cornersAndSteps", 226968},
        // ln(x)/x^2 in gradians, 0.00225 high: the values pass the largest
        // number 1.4e-153 right of 0, and rise toward it as toward a pole
        // by a little less at each halving, as ln x grows: an asymptote.
        {"productsAndQuotients", 244410},
        // (x^2-53.29)/abs(x-7.3) in degrees, 5.3 to 9.3: a sample two last
        // digits right of 7.3 is 12 by the rounding, not 14.6, and the
        // values a few hundred last digits right of it lie higher still;
        // the step keeps its circles and riser, no pole.
        {"cornersAndSteps", 232790},
        // (x^2-9)/(x+3) in radians, -3.3 to -1.3: a sample on the number
        // after -3 is -4 by the rounding, and the curve is -6 on both
        // sides of it, below the view; a hole, no riser.
        {"rationals", 266907},
        // gint(x)*abs(x-2) in degrees, 225 000 wide: the halving across
        // the step at 0 ends at 1, beside the stretch of 0 over [0, 1);
        // no x intercept between there and 2.
        {"productsAndQuotients", 261378},
    };
    for (const Kept &k : kept)
        generated(QString::fromLatin1(k.family), k.index);

    // --- What a teacher met in ordinary lessons -----------------------------
    auto restrict = [](Case *k, Restriction::Kind kind, real lo, real hi, bool loClosed, bool hiClosed, QString typed) {
        k->restriction.kind = kind;
        k->restriction.lo = lo;
        k->restriction.hi = hi;
        k->restriction.loClosed = loClosed;
        k->restriction.hiClosed = hiClosed;
        k->restriction.text = typed;
        k->text += typed;
    };
    auto cubic = [](long long b, long long c, long long d) {
        Expr p = power(x(), 3);
        p = b < 0 ? p - times(real(-b), power(x(), 2)) : b > 0 ? p + times(real(b), power(x(), 2)) : p;
        p = c < 0 ? p - times(real(-c), x()) : c > 0 ? p + times(real(c), x()) : p;
        return d < 0 ? p - n(real(-d)) : d > 0 ? p + n(real(d)) : p;
    };
    auto quadratic = [](long long b, long long c) {
        Expr p = power(x(), 2);
        p = b < 0 ? p - times(real(-b), x()) : b > 0 ? p + times(real(b), x()) : p;
        return c < 0 ? p - n(real(-c)) : c > 0 ? p + n(real(c)) : p;
    };
    // Turning points of expanded cubics in the default view (radians):
    // x^3-7x^2+12x turns at (3.5352, -0.8794), 26 pixels deep.
    add(cubic(-7, 12, 0), Radians, "-10", "10", "-10", "10", true);
    add(cubic(5, 6, 0), Radians, "-10", "10", "-10", "10", true);
    add(cubic(-9, 23, -15), Radians, "-10", "10", "-10", "10", true);
    // Turning points of inverse trigonometry at the ends of arcsin's and
    // arccos's domain inside a composition, in every unit.
    {
        const Expr f = call(Node::ArcCos, call(Node::Cos, x()));
        angles(add(f, Radians, "-10", "10", "-10", "10", true), {0}, 180);
        angles(add(f, Degrees, "-720", "720", "-200", "200", true), {0}, 180);
        angles(add(f, Gradians, "-800", "800", "-250", "250", true), {0}, 180);
        angles(add(call(Node::ArcSin, call(Node::Sin, x())), Radians, "-10", "10", "-10", "10", true), {90}, 180);
        add(call(Node::ArcSin, power(x(), 2) - n(1)), Radians, "-10", "10", "-10", "10", true, QSize(600, 600),
            {-std::sqrt(2.0L), 0, std::sqrt(2.0L)});
        add(call(Node::ArcCos, n(1) - power(x(), 2)), Radians, "-10", "10", "-10", "10", true, QSize(600, 600),
            {-std::sqrt(2.0L), 0, std::sqrt(2.0L)});
    }
    // Exact forms that are other numbers: the root of x^2+5x+3 is
    // (-5+sqrt 13)/2, not -2sqrt(5)sqrt(19)e/76.
    add(quadratic(5, 3), Radians, "-10", "10", "-10", "10", true);
    add(quadratic(-3, -3), Radians, "-10", "10", "-10", "10", true);
    add(times(3, call(Node::Cos, times(2, x()))) + n(1), Radians, "-10", "10", "-10", "10", true);
    add(call(Node::Cosh, x()) - n(5), Radians, "-10", "10", "-10", "10", true);
    // A restriction excludes the y intercept, the points and the table's
    // cells outside it.
    restrict(add(x() + n(1), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {2}), Restriction::Above, 2, 0,
             false, false, QStringLiteral(";x>2"));
    {
        Case *k = add(x() + n(1), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600), {2});
        restrict(k, Restriction::Above, 2, 0, false, false, QStringLiteral(";x>2"));
        table(k, "0", "1", 5);
    }
    restrict(add(n(2) - x(), Radians, "-10", "10", "-10", "10", true), Restriction::Above, 1, 0, true, false,
             QStringLiteral(";x>=1"));
    restrict(add(power(x(), 2), Radians, "-10", "10", "-10", "10", true), Restriction::Between, 1, 3, true, true,
             QStringLiteral(";[1,3]"));
    restrict(add(call(Node::Sin, x()), Degrees, "-360", "360", "-2", "2", true), Restriction::Between, 0, 180, false,
             false, QStringLiteral(";0<x<180"));
    // Values at jumps that neither side takes.
    add(call(Node::Sgn, x()), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0});
    add(call(Node::Gint, x()) - call(Node::Gint, node(Node::Neg, x())), Radians, "-3", "3", "-7", "7", true)->places =
        periodicPlaces(0, 1);
    add(call(Node::Sgn, shifted(2)) + x(), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {2});
    angles(add(call(Node::Gint, times(2, call(Node::Sin, x()))), Degrees, "-360", "360", "-3", "3", true),
           {0, 30, 90, 150, 180, 210, 270, 330}, 360);
    // Arms of step products drawn to the edge in wide views.
    add(call(Node::Gint, x()) * x(), Radians, "-1000", "1000", "-10000", "10000", true)->places = periodicPlaces(0, 1);
    add(call(Node::Gint, times(10, x())) * x(), Degrees, "-100", "100", "-1000", "1000", true)->places =
        periodicPlaces(0, 0.1L);
    // A steep fall to a finite value at the domain's end: no asymptote.
    for (const char *k : {"0.2", "0.3", "0.1"})
        add(node(Node::Power, x(), realPower(x(), decimal(k), QString::fromLatin1(k))), Radians, "-10", "10", "-10",
            "10", true, QSize(600, 600), {0});
    // Tables at poles of forms with sqrt(2) and sqrt(3).
    {
        const Expr r2 = call(Node::Sqrt, n(2)), r3 = call(Node::Sqrt, n(3));
        Case *k = add(n(1) / (r2 * call(Node::Cos, x()) - n(1)), Degrees, "-360", "360", "-10", "10", true);
        angles(k, {45, -45}, 360);
        table(k, "0", "15", 13);
        k = add(n(1) / (times(2, call(Node::Sin, x())) - r3), Degrees, "-360", "360", "-10", "10", true);
        angles(k, {60, 120}, 360);
        table(k, "0", "15", 13);
        k = add(n(1) / (times(2, call(Node::Sin, x())) - r3), Radians, "-10", "10", "-10", "10", true);
        angles(k, {60, 120}, 360);
        table(k, "0", "pi/6", 13);
        k = add(n(1) / (r3 * call(Node::Tan, x()) - n(1)), Degrees, "-360", "360", "-10", "10", true);
        angles(k, {30, 90}, 180);
        table(k, "0", "15", 13);
    }
    // A hole where there is no limit; overflow inside quotients.
    add(call(Node::Cos, n(1) / x()), Gradians, "-10", "10", "-10", "10", true, QSize(600, 600), {0});
    angles(add(call(Node::Sin, times(100, x())) / exp(x()), Degrees, "-1000", "1000", "-10", "10", true), {0}, 180,
           100);
    add(exp(x() + n(1)) / exp(x() + n(2)), Radians, "-1000", "1000", "-10", "10", true);
    add(exp(shifted(decimal("7.3"))) + call(Node::Abs, shifted(-2.5L)), Gradians, "-100000", "100000", "-10", "10",
        true, QSize(600, 600), {-2.5L});
    // arccos(cos(x)) in the default view in degrees and gradians: its least
    // value at the corner (0, 0).
    angles(add(call(Node::ArcCos, call(Node::Cos, x())), Degrees, "-10", "10", "-10", "10", true), {0}, 180);
    angles(add(call(Node::ArcCos, call(Node::Cos, x())), Gradians, "-10", "10", "-10", "10", true), {0}, 180);
    // --- Flat places, ends of restrictions, zoomed jumps, dense poles --------
    auto flat = [](Case *k, std::vector<real> at) {
        k->flats = fixedPlaces(at);
        return k;
    };
    auto points = [](Case *k, QString step) {
        k->asPoints = true;
        k->pointStep = step;
        return k;
    };
    // Multiple roots typed expanded, in degrees on the default view: the
    // values are 0 within rounding over a stretch about the root (from
    // 1.99998 to 2.00002 for x^3-6x^2+12x-8), whose middle is the root; no
    // digit past what the stretch fixes ("2.000002" is one).
    flat(add(expandedPolynomial("1", {"2", "2", "2"}), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600), {2}),
         {2});
    for (const char *a : {"1", "-1", "2", "-2", "3", "-3", "4", "-4", "5", "-5"})
        flat(add(expandedPolynomial("1", {a, a, a}), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600),
                 {decimal(a)}),
             {decimal(a)});
    // (x+2)^3 (x-1) and (x+3)^3 (x^2-4), typed x^4+5x^3+6x^2-4x-8 and
    // x^5+9x^4+23x^3-9x^2-108x-108.
    flat(add(expandedPolynomial("1", {"-2", "-2", "-2", "1"}), Degrees, "-10", "10", "-10", "10", true,
             QSize(600, 600), {-2, 1}),
         {-2});
    flat(add(expandedPolynomial("1", {"-3", "-3", "-3", "2", "-2"}), Degrees, "-10", "10", "-10", "10", true,
             QSize(600, 600), {-3, -2, 2}),
         {-3});
    // Flat extremes and fourfold roots typed expanded: (x-2)^4-1 has its
    // least value -1 at 2, (x-2)^4 its root and least value at 2; each must
    // be stated where it is, as typed factored it is.
    flat(add(expandedPolynomial("1", {"2", "2", "2", "2"}, "-1"), Degrees, "-10", "10", "-10", "10", true,
             QSize(600, 600), {1, 2, 3}),
         {2});
    for (const char *a : {"2", "1", "-1", "-2", "3", "-3", "4", "-4", "5", "-5"})
        flat(add(expandedPolynomial("1", {a, a, a, a}), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600),
                 {decimal(a)}),
             {decimal(a)});
    // (x+3.3)(x+2.9)(x-0.5)(x-0.9), typed with decimals, in radians: its
    // least values -0.5776 at -3.1105 and at 0.7105.
    flat(add(expandedPolynomial("1", {"-3.3", "-2.9", "0.5", "0.9"}), Radians, "-10", "10", "-10", "10", true,
             QSize(600, 600), {decimal("-3.3"), decimal("-2.9"), decimal("0.5"), decimal("0.9")}),
         {decimal("-3.1105"), decimal("0.7105")});
    // 0.5(x+3)(x+2.6)^2(x-0.1)(x-3.2), typed expanded, in radians: the
    // double root and least value at -2.6 on +-10 and in a view 0.02 wide.
    {
        const Expr f = expandedPolynomial("0.5", {"-2.6", "-2.6", "-3", "0.1", "3.2"});
        const std::vector<real> roots{decimal("-2.6"), -3, decimal("0.1"), decimal("3.2")};
        flat(add(f, Radians, "-10", "10", "-10", "10", true, QSize(600, 600), roots), {decimal("-2.6")});
        flat(add(f, Radians, "-2.61", "-2.59", "-10", "10", true, QSize(600, 600), roots), {decimal("-2.6")});
    }
    // The corners of inverse trigonometry at whole turns: cos x is 1 in
    // doubles over a stretch about 1e-6 degrees wide, whose middle is the
    // whole turn ("-359.999999" is its edge).
    {
        const Expr accos = call(Node::ArcCos, call(Node::Cos, x())), acsin = call(Node::ArcCos, call(Node::Sin, x()));
        Case *k = add(accos, Degrees, "-360", "360", "-10", "200", true);
        angles(k, {0}, 180);
        k->flats = k->places;
        k = add(acsin, Degrees, "-360", "360", "-10", "200", true);
        angles(k, {90}, 180);
        k->flats = k->places;
        k = add(accos, Gradians, "-400", "400", "-10", "250", true);
        angles(k, {0}, 180);
        k->flats = k->places;
        k = add(acsin, Gradians, "-400", "400", "-10", "250", true);
        angles(k, {90}, 180);
        k->flats = k->places;
    }
    // (x^2-1)/(abs(x-1)) in a view a thousandth wide about its jump at 1:
    // the left side only falls toward -2, no least value there.
    for (const int unit : {int(Radians), int(Degrees)})
        add((power(x(), 2) - n(1)) / call(Node::Abs, shifted(1)), unit, "0.999", "1.001", "-3", "3", true,
            QSize(600, 600), {1, -1});
    // Drawn as points a step apart: no point at an open end, one at a
    // closed end.
    {
        const Expr half = times(0.5L, power(x(), 2)) - n(3);
        Case *k = points(add(half, Degrees, "-10", "10", "-10", "10", true), QStringLiteral("0.25"));
        restrict(k, Restriction::Above, 1, 0, false, false, QStringLiteral(";x>1"));
        k = points(add(half, Degrees, "-10", "10", "-10", "10", true), QStringLiteral("1"));
        restrict(k, Restriction::Between, 3, 4, false, false, QStringLiteral(";3<x<4"));
        k = points(add(plus(times(0.2L, power(x(), 3)), -1, power(x(), 2)) + n(1.5L), Degrees, "-10", "10", "-10", "10",
                       true),
                   QStringLiteral("0.2"));
        restrict(k, Restriction::Between, -2, 3, true, true, QStringLiteral(";[-2,3]"));
        for (const char *step : {"1", "0.2"})
            points(add(call(Node::Sqrt, shifted(-6)), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600), {-6}),
                   QString::fromLatin1(step));
    }
    // A root at a closed end of the restriction is an x intercept.
    restrict(add(shifted(1), Degrees, "-10", "10", "-10", "10", true), Restriction::Above, 1, 0, true, false,
             QStringLiteral(";x>=1"));
    restrict(add(power(x(), 2) - n(4), Degrees, "-10", "10", "-10", "10", true), Restriction::Between, 2, 5, true, true,
             QStringLiteral(";[2,5]"));
    restrict(add(node(Node::Neg, power(x(), 2)) + n(4), Degrees, "-10", "10", "-10", "10", true), Restriction::AtMost, 0,
             2, false, true, QStringLiteral(";x<=2"));
    // No vertical asymptote outside the domain.
    restrict(add(n(1) / shifted(2), Degrees, "-1000", "1000", "-1000", "1000", true, QSize(600, 600), {2}),
             Restriction::AtMost, 0, 0.5L, false, false, QStringLiteral(";x<0.5"));
    // No x intercept where a restriction on y leaves 0 out.
    {
        Case *k = add(times(3, call(Node::Tan, x() / n(2))) - n(1), Gradians, "-6716", "-4716", "-10", "10", true);
        angles(k, {180}, 360);
        restrict(k, Restriction::ValueBelow, 0, 0, false, false, QStringLiteral(";y<0"));
    }
    // Views dense with poles: no extreme where the function rises straight
    // through, no bend beside a pole where it bends one way on both sides.
    {
        const std::vector<std::pair<real, real>> terms{{6, 45}, {93, 0}, {88, -1}, {65, 0}, {5, 45}, {81, 0}, {82, 0},
                                                        {99, 0}};
        Expr sum;
        Places poles;
        for (const auto &[k, kind] : terms) {
            Expr term;
            if (kind == 45) { // cos(kx+45) is 0 where kx is 55 gradians, 49.5 degrees
                term = n(1) / call(Node::Cos, times(k, x()) + n(45));
                poles = joinedPlaces(poles, anglePlaces({49.5L}, 180, Gradians, k));
            } else if (kind == -1) {
                term = call(Node::Tan, times(k, x()));
                poles = joinedPlaces(poles, anglePlaces({90}, 180, Gradians, k));
            } else {
                term = n(1) / call(Node::Sin, times(k, x()));
                poles = joinedPlaces(poles, anglePlaces({0}, 180, Gradians, k));
            }
            sum = !sum ? term : kind == -1 ? sum - term : sum + term;
        }
        add(sum, Gradians, "-100000", "100000", "-10", "10", true, QSize(800, 500))->places = poles;
        add(sum, Gradians, "-100000", "100000", "-10", "10", false, QSize(800, 500))->places = poles;
        const auto [product, zeros] = sineProduct(10, Degrees);
        add(n(1) / product, Degrees, "-100000", "100000", "-10", "10", true, QSize(480, 360))->places = zeros;
    }
    // In Swedish numbers: the root of x^3-6x^2+12x-8 in degrees, and the
    // corners of arccos(cos(x)) on a turn each way.
    flat(add(expandedPolynomial("1", {"2", "2", "2"}), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600), {2}),
         {2})
        ->swedish = true;
    {
        Case *k = add(call(Node::ArcCos, call(Node::Cos, x())), Degrees, "-360", "360", "-10", "200", true);
        angles(k, {0}, 180);
        k->flats = k->places;
        k->swedish = true;
    }
    // A restricted step product whose open end at -10 stands beside the
    // steps: the circle there is the end's, not a jump's.
    {
        Case *k = add(call(Node::Gint, shifted(2)) * x(), Degrees, "-12", "40", "-20", "130", true);
        k->places = periodicPlaces(2, 1);
        restrict(k, Restriction::Above, -10, 0, false, false, QStringLiteral(";x>-10"));
    }
    // --- Flat places of powers and products, turns and steps in wide views ---
    // (x-1)^5+0.5 and (x-1)^5-1 typed as written, on +-2 and on a view
    // centred on the place: a level bend at (1, 1/2) and (1, -1), whose
    // values are level within rounding from 0.9993 to 1.0007 only.
    flat(add(power(shifted(1), 5) + n(0.5L), Radians, "-2", "2", "-2", "2", true, QSize(600, 600),
             {1, 1 - std::pow(0.5L, 0.2L)}),
         {1});
    flat(add(power(shifted(1), 5) - n(1), Radians, "0", "2", "-2", "0", true, QSize(600, 600), {1, 2}), {1});
    // (x-3)^4 (x-5) - 1 typed expanded, in degrees two units about its flat
    // largest value (3, -1); (x+2)^5 (x-3) + 2 typed as written, two units
    // about its level bend (-2, 2); 0.5 (x+2)^5 (x-2.25) + 0.5 typed
    // expanded, with its level bend (-2, 1/2) in a view 6 wide.
    flat(add(expandedPolynomial("1", {"3", "3", "3", "3", "5"}, "-1"), Degrees, "2.3", "4.3", "-2", "0", true,
             QSize(600, 600), {3}),
         {3});
    flat(add(power(shifted(-2), 5) * shifted(3) + n(2), Radians, "-2.7", "-0.7", "1", "3", true, QSize(600, 600), {-2}),
         {-2});
    flat(add(expandedPolynomial("0.5", {"-2", "-2", "-2", "-2", "-2", "2.25"}, "0.5"), Radians, "-3.5", "2.5", "-5",
             "5", true, QSize(600, 600), {-2}),
         {-2});
    // (x-5)^4 typed expanded in a view 0.0002 wide about its root: the
    // values are 0 within rounding across the whole view, one place; and
    // (x-2)^5 typed expanded on -8 .. 12, whose root is no least value.
    flat(add(expandedPolynomial("1", {"5", "5", "5", "5"}), Radians, "4.9999", "5.0001", "-1", "1", true,
             QSize(600, 600), {5}),
         {5});
    flat(add(expandedPolynomial("1", {"2", "2", "2", "2", "2"}), Gradians, "-8", "12", "-1", "1", true, QSize(600, 600),
             {2}),
         {2});
    // arccos(x^2-2) in degrees crosses 0 at +-sqrt 3: an x intercept's
    // value is 0, not 0.000002. sin(x) at 10 decimals: its inflections on
    // whole half turns are 0, to every decimal.
    add(call(Node::ArcCos, power(x(), 2) - n(2)), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600),
        {-std::sqrt(3.0L), -1, 0, 1, std::sqrt(3.0L)});
    {
        Case *k = add(call(Node::Sin, x()), Degrees, "-400", "400", "-2", "2", true);
        angles(k, {0}, 180);
        k->decimals = 10;
    }
    // gint(2sin(x)) in radians on +-360: a step of -1 between steps of -2
    // and 0 is no extreme.
    angles(add(call(Node::Gint, times(2, call(Node::Sin, x()))), Radians, "-360", "360", "-3", "3", true),
           {0, 30, 90, 150, 180, 210, 270, 330}, 360);
    // Turning points of cubics in views a thousand wide: (x-2)(x^2-1) in
    // degrees has its largest value at -0.21525044 (-0.2153), and
    // 0.1(x+4)(x+3)(x+2) in gradians its turns at -3.5773503 (-3.5774)
    // and -2.4226497 (-2.4226).
    add(shifted(2) * (power(x(), 2) - n(1)), Degrees, "-562.5", "562.5", "-2.25", "2.25", false, QSize(800, 500),
        {2, -1, 1});
    add(times(0.1L, shifted(-4) * shifted(-3) * shifted(-2)), Gradians, "-411", "589", "-10", "1", true,
        QSize(600, 600), {-4, -3, -2});
    // In Swedish numbers: (x-1)^5-1, (x-2)^5 typed expanded, gint(2sin(x)).
    flat(add(power(shifted(1), 5) - n(1), Radians, "0", "2", "-2", "0", true, QSize(600, 600), {1, 2}), {1})
        ->swedish = true;
    flat(add(expandedPolynomial("1", {"2", "2", "2", "2", "2"}), Gradians, "-8", "12", "-1", "1", true, QSize(600, 600),
             {2}),
         {2})
        ->swedish = true;
    {
        Case *k = add(call(Node::Gint, times(2, call(Node::Sin, x()))), Radians, "-360", "360", "-3", "3", true);
        angles(k, {0, 30, 90, 150, 180, 210, 270, 330}, 360);
        k->swedish = true;
    }
    // Among poles in gradians, 1/(sin x sin 2x sin 3x) turns at
    // -1117.0226488, where its values are level within their rounding
    // over a stretch that holds -1117.02265, a rounding half of the
    // turning point's label (-1117.0226).
    {
        const auto [product, zeros] = sineProduct(3, Gradians);
        add(n(1) / product, Gradians, "-10000", "10000", "-10", "10", false, QSize(800, 500))->places = zeros;
    }
    // x-gint(x/2) with 2 left out, in degrees: the jump at 2 has no value
    // at its place, and both its ends are open.
    restrict(add(x() - call(Node::Gint, x() / n(2)), Degrees, "-5", "5", "-4", "5", true, QSize(900, 640), {-4, -2, 0, 2, 4}),
             Restriction::Not, 2, 2, false, false, QStringLiteral(";x<>2"));
    // gint(2sin(x)) in degrees on +-10000: samples fall on the places
    // where it is 2 between sides of 1 (-9630), which stay a dot over an
    // open circle, with no riser up to them.
    angles(add(call(Node::Gint, times(2, call(Node::Sin, x()))), Degrees, "-10000", "10000", "-3.2", "3.2", false,
               QSize(900, 640)),
           {0, 30, 90, 150, 180, 210, 270, 330}, 360);
    // Where the poles of tan(18x), 1/cos(14x) and 1/cos(63x+pi/4) cancel, at
    // -840.25 pi in radians, the rest of their far-out angles' rounding
    // grows toward the place: a gap, no asymptote.
    generated(QStringLiteral("densePoles"), 700377);
    // arccos(cos(2x)) about -7pi/2 and 2arcsin(sin(x-pi/4)) about -9pi/4 in
    // radians, in views a few millionths wide: the corner is level within
    // its rounding over some pixels, the doubles go down from it in steps,
    // the first drawn as a jump, and the corner is still the extreme.
    generated(QStringLiteral("inverseTrigTurns"), 700615);
    generated(QStringLiteral("inverseTrigTurns"), 700831);
    // --- Powers of every degree -------------------------------------------------
    // x^8, -x^8, 0.5x^8, 3x^8 and x^14 in the default view touch 0 at 0,
    // where the values run below the smallest normal numbers.
    flat(add(power(x(), 8), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0}), {0});
    flat(add(power(x(), 8), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600), {0}), {0});
    flat(add(node(Node::Neg, power(x(), 8)), Gradians, "-10", "10", "-10", "10", true, QSize(600, 600), {0}), {0});
    flat(add(times(0.5L, power(x(), 8)), Degrees, "-10", "10", "-10", "10", true, QSize(600, 600), {0}), {0});
    flat(add(times(3, power(x(), 8)), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0}), {0})->swedish =
        true;
    flat(add(power(x(), 14), Radians, "-10", "10", "-10", "10", true, QSize(600, 600), {0}), {0});
    // -(x-2.25)^8-1.5 and -(x-2.25)^8 typed expanded: level within their
    // rounding from below 2.2 to above 2.3, one place at 2.25.
    flat(add(expandedPolynomial("-1", std::vector<const char *>(8, "2.25"), "-1.5"), Degrees, "-10", "10", "-10",
             "10", true),
         {2.25L});
    flat(add(expandedPolynomial("-1", std::vector<const char *>(8, "2.25")), Radians, "-10", "10", "-10", "10", true,
             QSize(600, 600), {2.25L}),
         {2.25L});
    // (x+6)^5 typed expanded in a view 2e-6 wide about -6, deep inside the
    // stretch where it is 0 within its rounding.
    flat(add(expandedPolynomial("1", std::vector<const char *>(5, "-6")), Radians, "-6.000001", "-5.999999", "-1", "1",
             false, QSize(600, 600), {-6}),
         {-6});
    // -(x-0.5)^3-4 in degrees in a view 0.02 wide: its level bend.
    generated(QStringLiteral("flatPolynomials"), 900605);
    // Twelfth and eleventh powers at a level, in views a fiftieth of a unit
    // wide, typed as written and expanded.
    flat(add(power(shifted(1), 12) + n(0.5L), Gradians, "0.99", "1.01", "0.49", "0.51", false, QSize(600, 600), {1}),
         {1});
    flat(add(expandedPolynomial("1", std::vector<const char *>(11, "0.5"), "1"), Degrees, "0.493", "0.513", "0.99",
             "1.01", false, QSize(600, 600), {0.5L, -0.5L}),
         {0.5L});
    // Inflections a zoom shows over its width: 0.5x^3-4.5x^2+13x-11 typed
    // written out, on x 2 .. 4 and y 0 .. 2, bends the other way at (3, 1)
    // between its turns (in degrees, gradians and radians, and in a view a
    // fifth of a unit wide); x^3-9x^2+26x-22 in Swedish numbers at (3, 2);
    // a seventh power written out, 2(x-2.5)^6 (x-4)+0.25, at 25/7 between
    // its flat top and its least value, on a view 16 wide.
    {
        const Expr cubic = typedPolynomial({"0.5", "-4.5", "13", "-11"});
        add(cubic, Degrees, "2", "4", "0", "2", true);
        add(cubic, Gradians, "2", "4", "0", "2", true);
        add(cubic, Radians, "2", "4", "0", "2", false, QSize(800, 500));
        add(cubic, Degrees, "2.9", "3.1", "0.9", "1.1", true, QSize(900, 640));
        add(typedPolynomial({"1", "-9", "26", "-22"}), Gradians, "2", "4", "1", "3", true)->swedish = true;
    }
    generated(QStringLiteral("flatProducts"), 900257);
    // The run from 900000: points owed only within the default range of
    // +-100000, a pole with values on one side only under a bound on the
    // values, roots at closed ends owed only where (end, 0) is in view,
    // the y intercept of 1/(tan(3x)-1) owed only clear of the poles about
    // 0, though the view's list leaves them out; and ln(x^2) at 0, where
    // x^2 runs into the smallest numbers (a known finding: a riser beside
    // the pole).
    generated(QStringLiteral("pointsMode"), 900753);
    generated(QStringLiteral("trigonometry"), 900270);
    generated(QStringLiteral("restricted"), 900485);
    generated(QStringLiteral("restricted"), 900331);
    generated(QStringLiteral("restricted"), 900472);
    generated(QStringLiteral("logarithms"), 900912);
    // Beyond: abs(x^2-4) in views 1000 and 2000 wide owes no turn within
    // two pixels of another corner where the curve turns.
    generated(QStringLiteral("cornersAndSteps"), 1618274);
    generated(QStringLiteral("cornersAndSteps"), 1618288);
    // x^2+5x+6 and x^2+7x+12 in views 500 wide, sampled on their roots,
    // where the values are 0: their least values lie between, no pole.
    generated(QStringLiteral("textbookPolynomials"), 1618660);
    generated(QStringLiteral("textbookPolynomials"), 5772156);
    // Where the poles of several terms cancel, the rounding of their huge
    // values beside the place is no level stretch: no root, extreme or
    // asymptote there or farther along the curve, beyond the view.
    // 3tan(3x)-5tan(5x) falls through 0 at a quarter turn without a value
    // there; it read an x intercept at 1.8 and at 100.001 gradians.
    {
        auto tans = [] {
            return times(3, call(Node::Tan, times(3, x()))) - times(5, call(Node::Tan, times(5, x())));
        };
        auto poles = [](int unit) {
            return joinedPlaces(anglePlaces({90}, 180, unit, 3), anglePlaces({90}, 180, unit, 5));
        };
        add(tans(), Radians, "1.4", "1.7", "-10", "10", true)->places = poles(Radians);
        add(tans(), Radians, "1.5697963267948966", "1.5717963267948966", "-0.01", "0.01", true)->places =
            poles(Radians);
        add(tans(), Degrees, "89.9", "90.1", "-0.01", "0.01", true)->places = poles(Degrees);
        add(tans(), Gradians, "90", "110", "-0.01", "0.01", true)->places = poles(Gradians);
        // The eight terms of densePoles 700377 cancel at -840.25 pi, where
        // the function is 0.586: it read an x intercept and a minimum at
        // -65993/25 in a view 0.002 wide.
        // 28tan(14x+90)+65/cos(65x)-5tan(5x) in degrees rises through 0 at
        // 1350 by 0.03 over a view 0.002 wide: it listed eight turns of the
        // rounding about the place and an x intercept at 1348.
        add(times(28, call(Node::Tan, times(14, x()) + n(90))) + n(65) / call(Node::Cos, times(65, x()))
                - times(5, call(Node::Tan, times(5, x()))),
            Degrees, "1349.999", "1350.001", "-10", "10", true, QSize(480, 360))
            ->places = joinedPlaces(anglePlaces({0}, 180, Degrees, 14),
                                    joinedPlaces(anglePlaces({90}, 180, Degrees, 65), anglePlaces({90}, 180, Degrees, 5)));
        generated(QStringLiteral("densePoles"), 700377);
        Case &sum = cases.back();
        sum.xMin = QStringLiteral("-2639.724227178824");
        sum.xMax = QStringLiteral("-2639.7222271788237");
        sum.yMin = QStringLiteral("-10");
        sum.yMax = QStringLiteral("10");
        sum.size = QSize(480, 360);
    }
    // A jump whose sample falls on its place, its value there its own:
    // sgn(x-0.001)+x in gradians from 0.0008 drew its open circle at the
    // dot and none at the upper end.
    generated(QStringLiteral("zoomedJumps"), 900226);
    // A turn whose value is the one a bound on the values leaves out:
    // stated at the number beside it (restricted 900745, 1414139), or owed
    // by the check (2718946).
    generated(QStringLiteral("restricted"), 900745);
    generated(QStringLiteral("restricted"), 1414139);
    generated(QStringLiteral("restricted"), 2718946);
    // The corner of abs(x-1.5)+0.5x for y < 5 in a view 4500 wide, whose
    // arms the bound cuts within a view's step (labelled 1.4996); 1/sin 3x
    // for y < 1, an asymptote at an island of rounding; x^2 on a range right
    // of the view, its end circle on the view's edge.
    generated(QStringLiteral("restricted"), 6180322);
    generated(QStringLiteral("restricted"), 6180812);
    generated(QStringLiteral("restricted"), 8660664);
    // A corner on the axis whose values are 0 within their rounding over a
    // stretch some pixels wide, in views a few millionths wide: the root
    // and the top found in it are one place, with one x intercept.
    // arcsin(cos(x/2+33.3333333333))-100 in gradians listed a second root
    // at its top (-66.66667) beside the one at -66.6666666666, and
    // arcsin(sin(3x))-100 a second one at 833.333333333 (in Swedish numbers).
    generated(QStringLiteral("inverseTrigTurns"), 2236985);
    add(call(Node::ArcSin, call(Node::Sin, times(3, x()))) - n(100), Gradians, "833.33333", "833.333336", "-0.000003",
        "0.000001", true)
        ->swedish = true;
    // 1/tan(2x) with four poles a pixel column: asymptotes were listed at
    // the poles of its divisor tan(2x), where it is 0; so were they for
    // 1/(tan(2x)-1) in degrees on +-100000 (x = -99765). (x+3)/sin(x) on a
    // view 225 000 wide: its pole at -pi lies within the tolerance of its
    // root at -3, the one place the case knows there. A sharp maximum of
    // |x-0.001|/(1-cos(x)) in degrees, whose value read 1641403.1751 for
    // 1641403.17517.
    generated(QStringLiteral("trigonometry"), 1202282);
    add(n(1) / (call(Node::Tan, times(2, x())) - n(1)), Degrees, "-100000", "100000", "-100", "100", false,
        QSize(900, 640))
        ->places = anglePlaces({45, 90}, 180, Degrees, 2);
    generated(QStringLiteral("productsAndQuotients"), 1732790);
    generated(QStringLiteral("productsAndQuotients"), 1202623);
    // gint(x+4)*x for x<>1, whose rounding puts its jump just short of the
    // 1 left out: a filled circle stood at (1, 5); 1/sin(x) on [3, 5] in a
    // view a third of a unit to the pixel, its pole at pi drawn on to the
    // edge left of 3, outside the range.
    generated(QStringLiteral("restricted"), 2236358);
    generated(QStringLiteral("restricted"), 2236933);
    // The same two in gradians and degrees: 1/(sin(3x));0<x<1200 drew
    // strokes past 1200, gint(x+1)*x;x<>2 a filled circle at 2.
    generated(QStringLiteral("restricted"), 1202372);
    generated(QStringLiteral("restricted"), 1202600);
    // A plain turn in views a few ten-thousandths wide and narrower, drawn
    // as an arc over the page, whose values are level within their
    // rounding only some 2e-8 about it: 2-x^2, x^2+2 and 2-(x+2.5)^2 on
    // views 2e-4, 2e-5 and 2e-6 wide; cos(x) about 0 in degrees and sin(x)
    // about a quarter turn in gradians and radians, in Swedish numbers too;
    // 2(x+2.6)^2(x+6)(x-3)+2 written out, in gradians, about -2.6.
    {
        const Expr cap = n(2) - power(x(), 2);
        add(cap, Radians, "-0.0001", "0.0001", "1.999999997", "2.0000000003", true);
        add(cap, Gradians, "-0.00001", "0.00001", "1.99999999998", "2.000000000005", true)->swedish = true;
        add(power(x(), 2) + n(2), Degrees, "-0.00001", "0.00001", "1.999999999995", "2.00000000002", true);
        add(n(2) - power(shifted(-2.5L), 2), Gradians, "-2.500001", "-2.499999", "1.999999999998",
            "2.0000000000002", true);
        add(call(Node::Cos, x()), Degrees, "-0.0001", "0.0001", "0.9999999999997", "1.0000000000001", true);
        add(call(Node::Sin, x()), Gradians, "99.9999", "100.0001", "0.9999999999997", "1.0000000000001", true)->swedish =
            true;
        add(call(Node::Sin, x()), Radians, "1.5707", "1.5709", "0.99999999", "1.000000002", true);
        generated(QStringLiteral("flatPolynomials"), 1732325);
    }
    // At a restriction's end the curve has values on one side only: an
    // inflection where the bend is 0 at the end (-x^3+3x^2+x+1 on [-1,1],
    // stated a few millionths inside 1; -(3x^3)-2x+2 for x <= 0 in degrees),
    // and an x intercept at the closed end of gint(x) for x <= -1, whose
    // value -1 jumps to -2 a digit left of it.
    generated(QStringLiteral("restricted"), 1732108);
    generated(QStringLiteral("restricted"), 1732158);
    generated(QStringLiteral("restricted"), 1732464);
    generated(QStringLiteral("restricted"), 1202015);
    // A jump's circles at its sides' limits, and each circle held against
    // its own place: (abs(x+2))/(x+2)+x^2 on +-562.5 drew the upper open
    // circle at the walk's step beside -2, four pixels below 5; the closed
    // end -1 of (x^2-9)/|x-3| after the riser at 3, whose ends are beyond
    // the view, and the open end -1 of |x-0.25|/(x-0.25)+x beside the riser
    // at 0.25, were held against those jumps, and so was a step's end of
    // gint(0.01x^2) at -72.11 against the step two pixels on.
    generated(QStringLiteral("cornersAndSteps"), 1202389);
    generated(QStringLiteral("restricted"), 1202950);
    generated(QStringLiteral("wideSteps"), 1732398);
    generated(QStringLiteral("restricted"), 1414343);
    // The level bend of a cubic in a view a fiftieth of a unit wide or less,
    // zoomed in y to show its bend: the bend on the walk's step is lost over
    // the view but near its ends, or all of it, and the curve leaves its
    // level by pixels across the candidate's bracket. -0.5(x+3)^3+1 in
    // radians and -0.5(x+1)^3+2 written out in degrees, on 0.02; -(x-0.5)^3-4
    // in gradians in Swedish numbers and written out in radians, on 0.002.
    generated(QStringLiteral("flatPolynomials"), 1202940);
    generated(QStringLiteral("flatPolynomials"), 1202427);
    {
        const Expr cubic = node(Node::Neg, power(shifted(0.5L), 3)) - n(4);
        flat(add(cubic, Gradians, "0.499", "0.501", "-4.000000001", "-3.999999999", false, QSize(500, 700), {0.5L}),
             {0.5L})
            ->swedish = true;
        flat(add(expandedPolynomial("-1", std::vector<const char *>(3, "0.5"), "-4"), Radians, "0.499", "0.501",
                 "-4.000000001", "-3.999999999", false, QSize(800, 500), {0.5L}),
             {0.5L});
    }
    // A true maximum at a jump: gint(x)sin(x) in degrees is 90 at 90 and
    // below it on both sides, 89 just left of it.
    generated(QStringLiteral("productsAndQuotients"), 4321723);
    // A jump under a bound on the values whose left side's limit the bound
    // leaves out: x-gint(2x);y<1 in gradians drew both ends at 0 open,
    // where the value 0 is the function's. Terms that cancel beside the
    // open end of (x^2-53.29)/|x-7.3| in degrees, in views 2e-6 wide: four
    // minima of their rounding were listed beside the jump.
    generated(QStringLiteral("restricted"), 9182821);
    generated(QStringLiteral("zoomedJumps"), 4321426);
    generated(QStringLiteral("zoomedJumps"), 7777751);
    // The corner of arccos(cos(2x+pi)) at -3pi/2 in radians, in a view
    // 2e-6 wide on a plot 900 wide: put at -4.712389, nine pixels off it,
    // which its band of rounding held.
    generated(QStringLiteral("inverseTrigTurns"), 4321138);
    // The inflection of 2(x+4)(x^2-4)(x-2) on its root -2 in degrees, in a
    // view 1125 wide: found 1.8e-7 off it, its value labelled 0.000011.
    generated(QStringLiteral("wideTurns"), 7777047);
    // The level bend of an eleventh power times a line, typed as a product,
    // beside its smooth extreme a few billionths off its level, many pixels
    // apart on a curve level to the pixel between them: both are stated.
    // (x-1.25)^11 (x-1)+1.5 in radians as generated and in degrees in
    // Swedish numbers and gradians; -(x-2.5)^11 (x-2.25)-0.5 in radians.
    generated(QStringLiteral("flatProducts"), 4321677);
    generated(QStringLiteral("flatProducts"), 2236166);
    {
        const Expr product = power(shifted(1.25L), 11) * shifted(1) + n(1.5L);
        flat(add(product, Degrees, "-0.05", "1.95", "0.5", "2.5", true, QSize(800, 500), {1.25L}), {1.25L})->swedish =
            true;
        flat(add(product, Gradians, "-0.05", "1.95", "0.5", "2.5", true, QSize(800, 500), {1.25L}), {1.25L});
    }
    // The kind of a flat place written out is told by the values just
    // beyond its stretch: (x+3)^10 (x+2.5)-2 and -1 in gradians are at their
    // flat largest value at -3, their least at -2.55 half a stretch beyond;
    // (x-3)^11 (x-2.25) in radians on the default view rises through its
    // level bend at 3, level within rounding from 2.64 to 3.38 (the values
    // a stretch's width out to the left lie past its root at 2.25, above
    // the level: they were read as a flat least value).
    generated(QStringLiteral("flatProducts"), 4321976);
    generated(QStringLiteral("flatProducts"), 9182027);
    generated(QStringLiteral("flatProducts"), 4321771);
    // A simple root beside the level stretch of a power of degree 10 to 12
    // written out, on a slope 0 within the rounding of its terms over a band
    // thousandths wide, reads the number in the band: -(x+2)^11 (x+2.5) at
    // -2.5 in gradians (not -2.500001), -(x-5)^11 (x-2.25)+0.5 at 5.836 in
    // degrees, (x-5)^10 (x+2.5)-0.5 at 5.75548 in radians.
    generated(QStringLiteral("flatProducts"), 4321922);
    generated(QStringLiteral("flatProducts"), 4321926);
    generated(QStringLiteral("flatProducts"), 9182742);
    // And where the search on the crossing loses it in that band:
    // (x-5)^10 (x-1)-1 written out in gradians, its root 5.85387.
    generated(QStringLiteral("flatProducts"), 4321395);
    // Level bends written out on the default view, whose search on the bend
    // ends just beside the stretch where the values are level within their
    // rounding: 0.5(x-0.5)^3 (x+2) written out, stated as a plain inflection
    // at 0.49999 (every unit, Swedish numbers in radians); and the
    // inflection of (x-3.3)^2 (x-3)(x-0.5)(x-2) written out on 3.2 .. 3.4,
    // lost in the rounding over a pixel about it and stated two pixels off
    // it. Flat places a few pixels from another turn, owed no longer: the
    // level bend of -(x-3.1)^3 (x-3.2) on +-10, whose values come back
    // through the level 2.7 pixels right of it, and -(x-3.1)^3 (x-3), its
    // largest value three pixels left of it; in wide views the level bend
    // of -0.5(x-3)^3 (x-1)(x+6) a pixel from its largest value, and the
    // flat largest value of (x-1)^2 (x-3) a pixel from its least.
    {
        const Expr quartic = expandedPolynomial("0.5", {"0.5", "0.5", "0.5", "-2"}, "0");
        for (const int unit : {Degrees, Radians, Gradians})
            flat(add(quartic, unit, "-10", "10", "-10", "10", true, QSize(900, 640), {0.5L, -2}), {0.5L})->swedish =
                unit == Radians;
        generated(QStringLiteral("flatPolynomials"), 4321880);
        generated(QStringLiteral("flatPolynomials"), 4321131);
        generated(QStringLiteral("flatPolynomials"), 4321604);
        generated(QStringLiteral("flatPolynomials"), 7777929);
        generated(QStringLiteral("flatPolynomials"), 7777785);
    }
    // ln(x^2) in tall views (y +-500) whose samples step over its pole at 0:
    // x^2 runs into the smallest numbers 1.6e-162 from 0, and the values
    // beside that end, a stair of their few digits, were taken for a level
    // of the function's own; the curve ran on across the pole, or broke
    // there with a riser, short of the bottom edge.
    generated(QStringLiteral("logarithms"), 9182363);
    generated(QStringLiteral("logarithms"), 1202088);
    // Level bends of order 9 and 11 written out, whose double rounding is
    // level over a stretch holding the least value beside them: the check
    // reads the sides where its long double holds them, within that stretch.
    generated(QStringLiteral("flatProducts"), 6626490);
    generated(QStringLiteral("flatProducts"), 6626848);
    generated(QStringLiteral("flatProducts"), 6626847);
    generated(QStringLiteral("flatProducts"), 9182414);
    generated(QStringLiteral("flatProducts"), 9182758);
    // A least value and a level bend in bands of rounding of terms of 1e6:
    // one of each is listed, not each swing of the rounding the searches
    // end on ((x-2.5)^11 (x-3)-3 written out in gradians on 2.1 .. 4.225).
    generated(QStringLiteral("flatProducts"), 6626768);
    // An inflection at a closed end, found a hair inside it, where the
    // rounding of the places on the slope hid its bend:
    // 0.1 (x+2)^2 x^2 (x+1) for x <= -1.
    generated(QStringLiteral("restricted"), 8314345);
    // A bound on the values, a closed end in a view of whole units to the
    // pixel, a cusp left out, a flat least value at a closed end and a turn
    // among dense poles. 1/sin(2x) for y < 5 on +-100000 in gradians and
    // radians, many poles to a pixel: the values left out past 5 beside
    // each pole were read as a gap of rounding, across which the side
    // settled near 5, a hole. x-gint(x) on [20, 30] in a view two units to
    // the pixel: its closed ends are roots, though it is 0 again a pixel
    // in. (x-1)^(2/3) for x <> 1: the hole is at 0, where its sides meet as
    // the distance to the power 2/3, not at the 4.4e-6 drawn out from looks
    // a step away. 2x^5+2x^4+1 on [-15, 0]: a least value 1 at 0, level
    // within rounding over 0.00017 to its left (the check's). And the
    // minimum 5.995 of 1/(sin(x)...sin(6x)) at -1976.13125 in gradians,
    // bracketed across a pole by 1.5e9 and -68.6, was moved onto a swing of
    // its rounding 7e-7 off and labelled -1976.1313.
    generated(QStringLiteral("restricted"), 5318277);
    generated(QStringLiteral("restricted"), 4137602);
    generated(QStringLiteral("restricted"), 8314186);
    generated(QStringLiteral("restricted"), 2998869);
    generated(QStringLiteral("densePoles"), 5318046);
    {
        const Expr cosecant = n(1) / call(Node::Sin, times(2, x()));
        for (const int unit : {int(Radians), int(Gradians)}) {
            Case *k = add(cosecant, unit, "-100000", "100000", "-100000", "100000", false, QSize(500, 700));
            k->places = anglePlaces({0}, 180, unit, 2);
            restrict(k, Restriction::ValueBelow, 0, 5, false, false,
                     unit == Gradians ? QStringLiteral(":y<5") : QStringLiteral(";y<5"));
            k->swedish = unit == Gradians;
        }
        std::vector<real> steps;
        for (int w = 20; w <= 30; ++w)
            steps.push_back(w);
        restrict(add(x() - call(Node::Gint, x()), Radians, "-500", "500", "-10", "1", false, QSize(500, 700), steps),
                 Restriction::Between, 20, 30, true, true, QStringLiteral(":[20;30]"));
        cases.back().swedish = true;
        restrict(add(rationalPower(shifted(1), 2, 3), Gradians, "0", "2", "-1", "2", true, QSize(500, 700), {1}),
                 Restriction::Not, 1, 1, false, false, QStringLiteral(":x<>1"));
        cases.back().swedish = true;
    }
    // An inflection between a minimum and a maximum in a view a fifth of a
    // unit wide, its bend on the search's step lost in the rounding of the
    // terms of a quintic written out.
    generated(QStringLiteral("flatPolynomials"), 3583685);
    // Simple roots of powers of degree 12 written out, a unit beside their
    // flat place, where the halving ends on the rounding of terms of 1e9:
    // read off the slope, not at the band's shorter number or lost; and one
    // root for the band of rounding about a double root written out, in a
    // view 2e-4 wide.
    generated(QStringLiteral("flatPowers"), 8314379);
    generated(QStringLiteral("flatPowers"), 4137129);
    generated(QStringLiteral("flatProducts"), 4137489);
    generated(QStringLiteral("flatPolynomials"), 4137385);
    // Arms drawn to the edge where the curve leaves the view, and a level
    // on an edge: right of the step of e^x/gint(x) at 7 (gradians, a view
    // up to 168.75) the arm rising off the top within a sample step, drawn
    // from the step up to the edge; abs(x-0.001)-x (gradians, a view from
    // -0.001), -0.001 on the bottom edge within its rounding, drawn along
    // it whole; gint(x-0.25) x in a view 22 500 wide (radians), its step of
    // 0 from 0.25 to 1.25 no least value beside the step left of it, which
    // runs down to -0.25.
    generated(QStringLiteral("productsAndQuotients"), 8314125);
    generated(QStringLiteral("cornersAndSteps"), 2998664);
    generated(QStringLiteral("cornersAndSteps"), 4137787);
    // Where the poles of 3tan(3x) and 5tan(5x) cancel at a quarter turn,
    // in degrees and gradians in views 2e-4 wide: risers with circles
    // were drawn in the noise beside the stretch where the tangents have
    // no value.
    {
        auto tans = [] {
            return times(3, call(Node::Tan, times(3, x()))) - times(5, call(Node::Tan, times(5, x())));
        };
        auto poles = [](int unit) {
            return joinedPlaces(anglePlaces({90}, 180, unit, 3), anglePlaces({90}, 180, unit, 5));
        };
        add(tans(), Degrees, "89.99992", "90.0001", "-10", "10", true, QSize(480, 360))->places = poles(Degrees);
        add(tans(), Gradians, "99.9999", "100.0001", "-10", "10", true, QSize(480, 360))->places = poles(Gradians);
    }
    // A maximum read off a swing of the rounding beside the level bend of
    // (x+1.5)^5 written out, in a view 22 wide, and a root read off it.
    generated(QStringLiteral("flatPowers"), 7071894);
    (void)e;
    return cases;
}

inline Case makeCase(const QString &family, quint64 index)
{
    if (family == QLatin1String("namedCases")) {
        const std::vector<Case> named = namedCases();
        return index < named.size() ? named[index] : Case();
    }
    SeededChooser c(caseSeed(family, index));
    // A third of the flat powers and products are of degree 8 to 12, told
    // by a chooser of their own, so that the other cases' choices, and
    // their texts, are those of the powers up to 7 alone.
    int raise = 0;
    if (family == QLatin1String("flatPowers") || family == QLatin1String("flatProducts")) {
        SeededChooser d(caseSeed(family, index) ^ 0x5deece66dULL);
        raise = d.chance(33) ? 5 : 0;
    }
    Case k = makeCase(family, c, raise);
    k.index = index;
    return k;
}

} // namespace truth
