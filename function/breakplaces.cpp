// The places where the written code can break, read from its instructions
// (see breakplaces.h): the zeros of divisors, of the arguments of
// logarithms and sgn and of the bases of powers to negative exponents,
// and where gint arguments cross or touch whole numbers. They serve the
// first stage of the outline, the sampling, which samples at them, and
// the second, closing in on breaks, which tells what each place is; the
// drawing asks for the touches of gint. A part of the code is read here as
// a line or a parabola or a wave k sin(u) + m from its values at four
// places (breaktuning::writtenTryAt), never by algebra on its text.
#include "function/breakplaces.h"
#include "function/breakplacesrules.h"
#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/uvoexec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace breakplaces {

// How many values an instruction takes from the stack: 0 for a value, 1
// or 2 for a step, -1 for the markers that take no part in evaluation.
int operandsOf(int op)
{
    switch (op) {
    case UvoOp::X: case UvoOp::Y: case UvoOp::T: case UvoOp::Angle:
    case UvoOp::ConstA: case UvoOp::ConstB: case UvoOp::ConstC: case UvoOp::ConstD: case UvoOp::ConstM:
    case UvoOp::Number: case UvoOp::Pi: case UvoOp::E:
        return 0;
    case UvoOp::Multiply: case UvoOp::Divide: case UvoOp::Add: case UvoOp::Subtract: case UvoOp::Power:
    case UvoOp::LogBase:
        return 2;
    case UvoOp::Sin: case UvoOp::Cos: case UvoOp::Tan: case UvoOp::Asin: case UvoOp::Acos: case UvoOp::Atan:
    case UvoOp::Abs: case UvoOp::Gint: case UvoOp::Exp: case UvoOp::Ln: case UvoOp::Log: case UvoOp::Sqrt:
    case UvoOp::Cosh: case UvoOp::Sinh: case UvoOp::Tanh: case UvoOp::Sec: case UvoOp::Cosec: case UvoOp::Cot:
    case UvoOp::Normal: case UvoOp::Sgn: case UvoOp::Factorial:
        return 1;
    default:
        return -1;
    }
}

namespace rules {

std::vector<Node> treeOf(const UvoExecArray &code)
{
    const int n = code.size();
    std::vector<Node> t(static_cast<size_t>(n));
    int top = -1, depth = 0; // the root on top of the stack, and how many there are
    for (int i = 0; i < n; ++i) {
        const int op = code.at(i).opcode;
        if (op == UvoOp::End)
            break;
        const int operands = operandsOf(op);
        if (operands < 0)
            continue;
        if (depth < operands)
            return {};
        Node &node = t[size_t(i)];
        if (operands == 2) {
            node.right = top;
            top = t[size_t(top)].below;
        }
        if (operands >= 1) {
            (operands == 2 ? node.left : node.right) = top;
            node.first = t[size_t(top)].first;
            top = t[size_t(top)].below;
        } else {
            node.first = i;
        }
        depth += 1 - operands;
        node.below = top;
        top = i;
    }
    return t;
}

// Whether the code has any of the steps looked at: most code has none,
// and nothing more is done for it.
bool hasStepsLookedAt(const UvoExecArray &code, bool wholeToo, bool touches)
{
    bool any = false;
    for (const UvoExec &e : code) {
        const int op = e.opcode;
        any = any || (!touches && (op == UvoOp::Divide || op == UvoOp::Ln || op == UvoOp::Log || op == UvoOp::Sgn
                                   || op == UvoOp::Power))
              || ((wholeToo || touches) && op == UvoOp::Gint);
    }
    return any;
}

UvoExecArray part(const Written &w, int root)
{
    return w.code.slice(w.tree[size_t(root)].first, root);
}

double valueOf(const Written &w, const UvoExecArray &c, double x)
{
    return UvoEvaluator::evaluate(&c, x, UvoNoValue, w.constants, w.angleUnitsPerRadian);
}

bool readsY(const Written &w, int root)
{
    for (int j = w.tree[size_t(root)].first; j <= root; ++j)
        if (w.code.at(j).opcode == UvoOp::Y)
            return true;
    return false;
}

// Whether the part is a line a x + b over the stretch: its values at
// four places off any simple fraction of it agree with the line through
// two of them to within their rounding.
bool isLine(const Written &w, const UvoExecArray &c, double *a, double *b)
{
    const double *at = w.at;
    double v[4];
    double size = 0.0;
    for (int k = 0; k < 4; ++k) {
        v[k] = valueOf(w, c, at[k]);
        if (isUndefinedValue(v[k]) || !std::isfinite(v[k]))
            return false;
        size = std::max(size, std::fabs(v[k]));
    }
    *a = (v[3] - v[0]) / (at[3] - at[0]);
    *b = v[0] - *a * at[0];
    if (!(*a != 0.0) || !std::isfinite(*a))
        return false;
    const double within =
        breaktuning::writtenLineWithin * (size + std::fabs(*a) * std::max(std::fabs(w.low), std::fabs(w.high)));
    for (int k = 1; k < 3; ++k)
        if (!(std::fabs(v[k] - (*a * at[k] + *b)) <= within))
            return false;
    return true;
}

// The first number, going the way the line's part rises, at which it
// has reached `level`.
double reaching(const Written &w, const UvoExecArray &c, double a, double b, double level)
{
    auto below = [&](double x) { return valueOf(w, c, x) < level; };
    const double up = a > 0.0 ? HUGE_VAL : -HUGE_VAL;
    // The line through values far from the place leaves it off by the
    // rounding of those values: steps along the line from the part's own
    // value there bring it to the last digits.
    double p = (level - b) / a;
    for (int k = 0; k < breaktuning::writtenTangentSteps; ++k) {
        const double v = valueOf(w, c, p);
        if (isUndefinedValue(v) || v == level)
            break;
        p -= (v - level) / a;
    }
    for (int k = 0; k < breaktuning::writtenLastDigits && below(p); ++k)
        p = std::nextafter(p, up);
    for (int k = 0; k < breaktuning::writtenLastDigits; ++k) {
        const double q = std::nextafter(p, -up);
        if (below(q))
            break;
        p = q;
    }
    return p;
}

// Whether the part is a parabola A u^2 + B u + C in u = x - middle:
// through three of the four places, and through the fourth to within
// the rounding of its terms. Looked at only where it is no line.
bool isParabola(const Written &w, const UvoExecArray &c, double *A, double *B, double *C)
{
    const double middle = w.middle, far = w.far;
    double u[4], v[4];
    double size = 0.0;
    for (int k = 0; k < 4; ++k) {
        u[k] = w.at[k] - middle;
        v[k] = valueOf(w, c, w.at[k]);
        if (isUndefinedValue(v[k]) || !std::isfinite(v[k]))
            return false;
        size = std::max(size, std::fabs(v[k]));
    }
    const double d1 = (v[1] - v[0]) / (u[1] - u[0]), d2 = (v[3] - v[1]) / (u[3] - u[1]);
    *A = (d2 - d1) / (u[3] - u[0]);
    *B = d1 - *A * (u[0] + u[1]);
    *C = v[0] - (*A * u[0] + *B) * u[0];
    if (!(*A != 0.0) || !std::isfinite(*A) || !std::isfinite(*B) || !std::isfinite(*C))
        return false;
    const double slope = std::fabs(2.0 * *A * middle) + std::fabs(*B);
    const double within = breaktuning::writtenParabolaWithin * (size + slope * far + std::fabs(*A) * far * far);
    return std::fabs(v[2] - ((*A * u[2] + *B) * u[2] + *C)) <= within;
}

// The exponent of the power at `root` where it is a fixed number, NaN
// elsewhere.
double fixedExponent(const Written &w, int root)
{
    const int e = w.tree[size_t(root)].right;
    if (!readsY(w, e)) {
        const UvoExecArray c = part(w, e);
        const double e0 = valueOf(w, c, w.at[0]), e1 = valueOf(w, c, w.at[3]);
        if (!isUndefinedValue(e0) && e0 == e1)
            return e0;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// A parabola's zeros where it crosses 0, each brought to its last digits
// along the tangent there.
void addParabolaZeros(Written &w, const UvoExecArray &c, double A, double B, double C)
{
    const double disc = B * B - 4.0 * A * C;
    if (disc > 0.0) {
        const double q = -0.5 * (B + std::copysign(std::sqrt(disc), B));
        for (const double r : {q / A, q != 0.0 ? C / q : 0.0}) {
            const double x = w.middle + r, slope = 2.0 * A * r + B;
            if (!(slope != 0.0) || !(x >= w.low && x <= w.high))
                continue;
            const double p = reaching(w, c, slope, -slope * x, 0.0);
            if (p >= w.low && p <= w.high)
                w.places.push_back({p, false});
        }
    }
}

// The zeros of the part at `root`, a line or a parabola, looked through
// abs and sqrt, whose argument is 0 where they are, and through a power
// to a fixed positive exponent: x^2 touches 0 without crossing it, so the
// zero of its base is its own.
void addZero(Written &w, int root)
{
    for (;;) {
        if (readsY(w, root))
            return;
        if (w.code.at(root).opcode == UvoOp::Power && fixedExponent(w, root) > 0.0) {
            root = w.tree[size_t(root)].left;
            continue;
        }
        const UvoExecArray c = part(w, root);
        double a = 0.0, b = 0.0;
        if (isLine(w, c, &a, &b)) {
            const double p = reaching(w, c, a, b, 0.0);
            if (p >= w.low && p <= w.high)
                w.places.push_back({p, false});
            return;
        }
        // A parabola that crosses 0: a quadratic divisor whose two poles
        // one sample can hold, beside a factor that hides them from the
        // values (x^2 - 1 under a wave or e^x). Not abs or sqrt of one,
        // which looks like it where it stays off 0.
        const int op = w.code.at(root).opcode;
        double A = 0.0, B = 0.0, C = 0.0;
        if (op != UvoOp::Abs && op != UvoOp::Sqrt && isParabola(w, c, &A, &B, &C)) {
            addParabolaZeros(w, c, A, B, C);
            return;
        }
        if (op != UvoOp::Abs && op != UvoOp::Sqrt)
            return;
        root = w.tree[size_t(root)].right;
    }
}

// The part at `root` as a line a x + b, where it is one.
bool lineAt(const Written &w, int root, UvoExecArray *c, double *a, double *b)
{
    if (readsY(w, root))
        return false;
    *c = part(w, root);
    return isLine(w, *c, a, b);
}

// The places in the stretch where T(a x + b) is `level` (T the sine, cosine
// or tangent `op`, in the angle's unit), each brought to its last digits
// and handed to `take`; none where there are more than `most`, and then
// false.
template<typename Take>
bool wavePlaces(const Written &w, const UvoExecArray &line, double a, double b, int op, double level, double most,
                Take take)
{
    const double turn = inUnits(w, (op == UvoOp::Tan ? 1.0 : 2.0) * M_PI);
    double bases[2];
    const int distinct = basesOf(w, op, level, turn, bases);
    const double u0 = std::min(a * w.low + b, a * w.high + b), u1 = std::max(a * w.low + b, a * w.high + b);
    double count = 0.0;
    for (int j = 0; j < distinct; ++j)
        count += std::floor((u1 - bases[j]) / turn) - std::ceil((u0 - bases[j]) / turn) + 1.0;
    if (!(count <= most))
        return false;
    for (int j = 0; j < distinct; ++j)
        for (double n = std::ceil((u0 - bases[j]) / turn); n <= std::floor((u1 - bases[j]) / turn); ++n)
            take(reaching(w, line, a, b, bases[j] + n * turn));
    return true;
}

// Whether a parabola's top counts as the whole number `whole`, to within
// the rounding of its coefficients.
bool topIsWhole(double top, double whole)
{
    return std::fabs(top - whole) <= breaktuning::wholeTopWithin * std::max(1.0, std::fabs(top));
}

// Where a gint argument that is a line crosses whole numbers, where it
// crosses at most `most` of them; so for a wave k sin(u) + m or k cos(u) + m
// (u a line), and for a parabola where its crossings lie at least a `most`th
// of the stretch apart (gint(0.001x^2) about its bottom, not out where its
// steps come closer than the samples).
void addWhole(Written &w, int root)
{
    UvoExecArray c;
    double a = 0.0, b = 0.0;
    if (!lineAt(w, root, &c, &a, &b)) {
        if (!readsY(w, root) && !addWaveWholes(w, root)) {
            double A = 0.0, B = 0.0, C = 0.0;
            if (isParabola(w, c, &A, &B, &C))
                addParabolaWholes(w, c, A, B, C);
        }
        return;
    }
    const double v0 = a * w.low + b, v1 = a * w.high + b;
    const double from = std::ceil(std::min(v0, v1)), to = std::floor(std::max(v0, v1));
    if (!(to - from + 1.0 <= double(w.most)))
        return;
    for (double k = from; k <= to; ++k) {
        const double p = reaching(w, c, a, b, k);
        if (p >= w.low && p <= w.high)
            w.places.push_back({p, true});
    }
}

// The whole numbers strictly between the extremes of the wave k T(u) + m
// under gint, T the sine or cosine of a line: the places where it crosses
// them, where there are at most `most`. Its tops, where it reaches a whole
// number without crossing it, are touches (addTouches). False where the
// part is no such wave.
bool addWaveWholes(Written &w, int root)
{
    Wave wave;
    if (!waveOf(w, root, &wave))
        return false;
    UvoExecArray line;
    double a = 0.0, b = 0.0;
    if (!isTrig(w, wave.t) || wave.op == UvoOp::Tan || !(wave.k != 0.0)
        || !lineAt(w, w.tree[size_t(wave.t)].right, &line, &a, &b))
        return false;
    const double k = std::fabs(wave.k), m = wave.m;
    const double first = std::floor(m - k) + 1.0, last = std::ceil(m + k) - 1.0;
    const double turn = inUnits(w, 2.0 * M_PI);
    const double u0 = std::min(a * w.low + b, a * w.high + b), u1 = std::max(a * w.low + b, a * w.high + b);
    // Each level twice a turn.
    if (!(std::max(0.0, last - first + 1.0) * 2.0 * (std::floor((u1 - u0) / turn) + 1.0) <= double(w.most)))
        return true;
    for (double level = first; level <= last; ++level)
        wavePlaces(w, line, a, b, wave.op, (level - m) / wave.k, HUGE_VAL, [&w](double p) {
            if (p >= w.low && p <= w.high)
                w.places.push_back({p, true});
        });
    return true;
}

// Where the parabola A u^2 + B u + C (u = x - middle) under gint crosses
// whole numbers, on each side of its turn, where its slope is at most a
// `most`th of the stretch's width a unit: there its crossings lie at least
// that far apart, as a line's are that crosses `most` of them. Its turn,
// where it reaches a whole number without crossing it, is a touch.
void addParabolaWholes(Written &w, const UvoExecArray &c, double A, double B, double C)
{
    const double turn = -B / (2.0 * A), top = C - B * B / (4.0 * A);
    const double reach = double(w.most) / ((w.high - w.low) * 2.0 * std::fabs(A));
    const double lo = std::max(w.low - w.middle, turn - reach), hi = std::min(w.high - w.middle, turn + reach);
    for (const double side : {-1.0, 1.0}) {
        const double near = side < 0.0 ? std::min(turn, hi) : std::max(turn, lo);
        const double far = side < 0.0 ? lo : hi;
        if (!(side < 0.0 ? far < near : far > near))
            continue;
        const double v0 = (A * near + B) * near + C, v1 = (A * far + B) * far + C;
        double from = std::ceil(std::min(v0, v1)), to = std::floor(std::max(v0, v1));
        if (!(to - from + 1.0 <= 2.0 * double(w.most)))
            continue;
        for (double level = from; level <= to; ++level) {
            if (topIsWhole(top, level))
                continue;
            const double u = turn + side * std::sqrt(std::max(0.0, (level - top) / A));
            const double x = w.middle + u, slope = 2.0 * A * u + B;
            if (!(slope != 0.0) || !(x >= w.low && x <= w.high))
                continue;
            const double p = reaching(w, c, slope, level - slope * x, level);
            if (p >= w.low && p <= w.high)
                w.places.push_back({p, true});
        }
    }
}

// A part without x: a number, its value read anywhere.
bool constantOf(const Written &w, int root, double *value)
{
    for (int j = w.tree[size_t(root)].first; j <= root; ++j) {
        const int op = w.code.at(j).opcode;
        if (op == UvoOp::X || op == UvoOp::Y || op == UvoOp::T)
            return false;
    }
    *value = valueOf(w, part(w, root), w.at[0]);
    return !isUndefinedValue(*value) && std::isfinite(*value);
}

// A place where the gint argument c has its extreme, the whole number
// `top`, brought to a number within a few last digits at which c is
// that number: none where c stays short of it there.
void addTouch(Written &w, const UvoExecArray &c, double p, double top)
{
    for (int k = 0; k <= 2 * breaktuning::touchLastDigits; ++k) {
        double q = p;
        for (int j = 0; j < (k + 1) / 2; ++j)
            q = std::nextafter(q, k % 2 ? HUGE_VAL : -HUGE_VAL);
        if (q >= w.low && q <= w.high && valueOf(w, c, q) == top) {
            w.places.push_back({q, true, false, true});
            return;
        }
    }
}

bool isTrig(const Written &w, int j)
{
    const int o = w.code.at(j).opcode;
    return o == UvoOp::Sin || o == UvoOp::Cos || o == UvoOp::Tan;
}

bool looksLikeWave(const Written &w, int j)
{
    return isTrig(w, j)
           || (w.code.at(j).opcode == UvoOp::Multiply
               && (isTrig(w, w.tree[size_t(j)].left) || isTrig(w, w.tree[size_t(j)].right)));
}

// The part at `root` read as a wave k T(u) + m, where it is one. The shape
// first, by the instructions alone: most divisors are no wave, and their
// constants are never worked out.
bool waveOf(const Written &w, int root, Wave *wave)
{
    double k = 1.0, m = 0.0, c = 0.0;
    int t = root;
    int op = w.code.at(t).opcode;
    if (op == UvoOp::Add || op == UvoOp::Subtract) {
        const int l = w.tree[size_t(t)].left, r = w.tree[size_t(t)].right;
        if (looksLikeWave(w, r) && constantOf(w, l, &c)) {
            m = c;
            k = op == UvoOp::Subtract ? -1.0 : 1.0;
            t = r;
        } else if (looksLikeWave(w, l) && constantOf(w, r, &c)) {
            m = op == UvoOp::Subtract ? -c : c;
            t = l;
        } else {
            return false;
        }
        op = w.code.at(t).opcode;
    } else if (!looksLikeWave(w, t)) {
        return false;
    }
    if (op == UvoOp::Multiply) {
        const int l = w.tree[size_t(t)].left, r = w.tree[size_t(t)].right;
        if (constantOf(w, l, &c))
            t = r;
        else if (constantOf(w, r, &c))
            t = l;
        else
            return false;
        k *= c;
        op = w.code.at(t).opcode;
    }
    *wave = {t, op, k, m};
    return true;
}

// An angle in the angle's own units: whole where the unit is (360
// degrees, 400 gradians), as the multiples of a half or a quarter of it
// are.
double inUnits(const Written &w, double radians)
{
    const double v = radians * w.angleUnitsPerRadian;
    return std::fabs(v - std::round(v)) <= breaktuning::wholeAngleWithin * std::max(1.0, std::fabs(v)) ? std::round(v)
                                                                                                      : v;
}

// The angles in the turn (half turn for tan) where T is `level`, in the
// angle's own units; how many of them are distinct, one where the two are
// one angle (cos x = 1, sin x = -1).
int basesOf(const Written &w, int op, double level, double turn, double bases[2])
{
    if (op == UvoOp::Sin) {
        bases[0] = inUnits(w, std::asin(level));
        bases[1] = inUnits(w, M_PI - std::asin(level));
    } else if (op == UvoOp::Cos) {
        bases[0] = inUnits(w, std::acos(level));
        bases[1] = -bases[0];
    } else {
        bases[0] = bases[1] = inUnits(w, std::atan(level));
    }
    return std::fabs(std::remainder(bases[1] - bases[0], turn)) > breaktuning::sameAngleWithin * turn ? 2 : 1;
}

// For one extreme of T (0 for the zeros, 1 and -1 for the tops and
// bottoms that are whole numbers under gint), the places where the wave
// is there. False where no other extreme is to be looked at either.
bool addWaveLevel(Written &w, int root, const Wave &wave, const UvoExecArray &line, double a, double b,
                  double extreme, bool touch)
{
    const int op = wave.op;
    const double k = wave.k, m = wave.m;
    if ((extreme == 0.0) == touch)
        return true;
    const double top = m + k * extreme;
    if (touch && (op == UvoOp::Tan || top != std::round(top)))
        return true;
    const double level = touch ? extreme : -m / k;
    if (op != UvoOp::Tan && !(std::fabs(level) <= 1.0))
        return false;
    return wavePlaces(w, line, a, b, op, level, double(w.waveMost), [&](double p) {
        if (touch)
            addTouch(w, part(w, root), p, top);
        else if (p >= w.low && p <= w.high)
            w.places.push_back({p, false, true});
    });
}

// The zeros of a divisor k T(u) + m, T the sine, cosine or tangent of a
// line u: where T(u) = -m/k, at most `waveMost` of them. With `touch`,
// the extremes of such a gint argument (sine and cosine) where they are
// whole numbers instead.
void addWaveZeros(Written &w, int root, bool touch)
{
    Wave wave;
    if (!waveOf(w, root, &wave))
        return;
    UvoExecArray line;
    double a = 0.0, b = 0.0;
    if (!isTrig(w, wave.t) || !(wave.k != 0.0) || !lineAt(w, w.tree[size_t(wave.t)].right, &line, &a, &b))
        return;
    for (const double extreme : {0.0, 1.0, -1.0})
        if (!addWaveLevel(w, root, wave, line, a, b, extreme, touch))
            return;
}

// Where a gint argument that is a wave or a parabola reaches a whole
// number at its extreme.
void addTouches(Written &w, int root)
{
    if (readsY(w, root))
        return;
    const size_t before = w.places.size();
    addWaveZeros(w, root, true);
    if (w.places.size() > before)
        return;
    const UvoExecArray c = part(w, root);
    double A = 0.0, B = 0.0, C = 0.0;
    if (!isParabola(w, c, &A, &B, &C))
        return;
    const double u = -B / (2.0 * A), top = C + B * u / 2.0, x = w.middle + u;
    if (topIsWhole(top, std::round(top)) && x >= w.low
        && x <= w.high)
        addTouch(w, c, x, std::round(top));
}

// The places the step at `i` can break at: the zeros of a divisor, of the
// argument of a logarithm or sgn, of the base of a power to a fixed
// negative exponent, and (with `wholeToo`) where a gint argument crosses
// whole numbers.
void addPlacesOfStep(Written &w, int i, bool wholeToo)
{
    const std::vector<Node> &tree = w.tree;
    switch (w.code.at(i).opcode) {
    case UvoOp::Divide:
        addZero(w, tree[size_t(i)].right);
        if (w.waveMost > 0)
            addWaveZeros(w, tree[size_t(i)].right);
        break;
    case UvoOp::Ln:
    case UvoOp::Log:
    case UvoOp::Sgn:
        addZero(w, tree[size_t(i)].right);
        break;
    case UvoOp::Power: {
        if (fixedExponent(w, i) < 0.0)
            addZero(w, tree[size_t(i)].left);
        break;
    }
    case UvoOp::Gint:
        if (wholeToo)
            addWhole(w, tree[size_t(i)].right);
        break;
    default:
        break;
    }
}

Written writtenOver(const UvoExecArray &code, const std::vector<Node> &tree, const UvoConstantValues *constants,
                    double angleUnitsPerRadian, double low, double high, int most, int waveMost,
                    std::vector<Place> &places)
{
    const double *tryAt = breaktuning::writtenTryAt;
    return {code,
            tree,
            constants,
            angleUnitsPerRadian,
            low,
            high,
            {low + (high - low) * tryAt[0], low + (high - low) * tryAt[1], low + (high - low) * tryAt[2],
             low + (high - low) * tryAt[3]},
            0.5 * (low + high),
            std::max(std::fabs(low), std::fabs(high)),
            most,
            waveMost,
            places};
}

void putInOrder(std::vector<Place> &places)
{
    std::sort(places.begin(), places.end(), [](const Place &p, const Place &q) { return p.x < q.x; });
    places.erase(std::unique(places.begin(), places.end(), [](const Place &p, const Place &q) { return p.x == q.x; }),
                 places.end());
}

std::vector<Place> placesOrTouches(const UvoExecArray &code, double low, double high, int most, bool wholeToo,
                                   const UvoConstantValues *constants, double angleUnitsPerRadian, int waveMost,
                                   bool touches)
{
    std::vector<Place> places;
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high) || code.isEmpty())
        return places;
    if (!hasStepsLookedAt(code, wholeToo, touches))
        return places;
    const std::vector<Node> tree = treeOf(code);
    if (tree.empty())
        return places;
    Written w = writtenOver(code, tree, constants, angleUnitsPerRadian, low, high, most, waveMost, places);
    for (int i = 0; i < code.size(); ++i) {
        const int op = code.at(i).opcode;
        if (op == UvoOp::End)
            break;
        if (tree[size_t(i)].first < 0)
            continue;
        if (touches) {
            if (op == UvoOp::Gint)
                addTouches(w, tree[size_t(i)].right);
            continue;
        }
        addPlacesOfStep(w, i, wholeToo);
    }
    putInOrder(places);
    return places;
}

} // namespace rules

// One divisor k T(a x + b) + m as read: its line's code and coefficients,
// and the angles in each turn where it is 0.
struct WaveDivisor
{
    UvoExecArray line;
    double a = 0.0, b = 0.0, turn = 0.0;
    double bases[2] = {0.0, 0.0};
    int distinct = 0;
};

struct WaveZeros::Reading
{
    const UvoExecArray &code;
    const UvoConstantValues *constants;
    double angleUnitsPerRadian;
    std::vector<WaveDivisor> divisors;
};

WaveZeros::WaveZeros(const UvoExecArray &code, double low, double high, const UvoConstantValues *constants,
                     double angleUnitsPerRadian)
    : reading(new Reading{code, constants, angleUnitsPerRadian, {}})
{
    using namespace rules;
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high) || code.isEmpty()
        || !hasStepsLookedAt(code, false, false))
        return;
    const std::vector<Node> tree = treeOf(code);
    if (tree.empty())
        return;
    std::vector<Place> unused;
    const Written w = writtenOver(code, tree, constants, angleUnitsPerRadian, low, high, 0, 0, unused);
    for (int i = 0; i < code.size(); ++i) {
        const int op = code.at(i).opcode;
        if (op == UvoOp::End)
            break;
        if (op != UvoOp::Divide || tree[size_t(i)].first < 0)
            continue;
        Wave wave;
        WaveDivisor d;
        if (!waveOf(w, tree[size_t(i)].right, &wave) || !isTrig(w, wave.t) || !(wave.k != 0.0)
            || !lineAt(w, tree[size_t(wave.t)].right, &d.line, &d.a, &d.b))
            continue;
        const double level = -wave.m / wave.k;
        if (wave.op != UvoOp::Tan && !(std::fabs(level) <= 1.0))
            continue;
        d.turn = inUnits(w, (wave.op == UvoOp::Tan ? 1.0 : 2.0) * M_PI);
        d.distinct = basesOf(w, wave.op, level, d.turn, d.bases);
        reading->divisors.push_back(std::move(d));
    }
}

WaveZeros::~WaveZeros()
{
    delete reading;
}

double WaveZeros::nearestIn(double lo, double hi) const
{
    const double middle = lo + (hi - lo) / 2.0;
    const WaveDivisor *best = nullptr;
    double bestLevel = 0.0, bestOff = HUGE_VAL;
    // The nearest by the line alone; its place then to the last digit.
    for (const WaveDivisor &d : reading->divisors) {
        const double um = d.a * middle + d.b;
        for (int j = 0; j < d.distinct; ++j) {
            const double u = d.bases[j] + std::round((um - d.bases[j]) / d.turn) * d.turn;
            const double off = std::fabs((u - d.b) / d.a - middle);
            if (std::isfinite(off) && off < bestOff) {
                best = &d;
                bestLevel = u;
                bestOff = off;
            }
        }
    }
    if (!best || !(bestOff < (hi - lo) / 2.0))
        return std::numeric_limits<double>::quiet_NaN();
    const std::vector<rules::Node> noTree;
    std::vector<Place> unused;
    const rules::Written w{reading->code, noTree, reading->constants, reading->angleUnitsPerRadian, lo, hi,
                           {lo, lo, hi, hi}, middle, std::max(std::fabs(lo), std::fabs(hi)), 0, 0, unused};
    const double p = rules::reaching(w, best->line, best->a, best->b, bestLevel);
    return p > lo && p < hi ? p : std::numeric_limits<double>::quiet_NaN();
}

std::vector<Place> placesIn(const UvoExecArray &code, double low, double high, int most, bool wholeToo,
                            const UvoConstantValues *constants, double angleUnitsPerRadian, int waveMost)
{
    return rules::placesOrTouches(code, low, high, most, wholeToo, constants, angleUnitsPerRadian, waveMost, false);
}

std::vector<Place> touchesIn(const UvoExecArray &code, double low, double high, int most,
                             const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    std::vector<Place> places =
        rules::placesOrTouches(code, low, high, most, false, constants, angleUnitsPerRadian, most, true);
    if (qsizetype(places.size()) > qsizetype(most))
        places.clear();
    return places;
}

} // namespace breakplaces
