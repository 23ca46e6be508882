#include "function/breakplaces.h"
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

namespace {

// The instructions of the code as a tree: for each step the last
// instruction (the root) of each operand, and for every instruction the
// first of the part it ends. Empty where the code does not read as one.
struct Node
{
    int first = -1, left = -1, right = -1, below = -1; // below: the root under it on the stack
};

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

std::vector<Place> placesOrTouches(const UvoExecArray &code, double low, double high, int most, bool wholeToo,
                                   const UvoConstantValues *constants, double angleUnitsPerRadian, int waveMost,
                                   bool touches)
{
    std::vector<Place> places;
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high) || code.isEmpty())
        return places;
    // Most code has none of the steps looked at: nothing more to do.
    bool any = false;
    for (const UvoExec &e : code) {
        const int op = e.opcode;
        any = any || (!touches && (op == UvoOp::Divide || op == UvoOp::Ln || op == UvoOp::Log || op == UvoOp::Sgn
                                   || op == UvoOp::Power))
              || ((wholeToo || touches) && op == UvoOp::Gint);
    }
    if (!any)
        return places;
    const std::vector<Node> tree = treeOf(code);
    if (tree.empty())
        return places;
    auto part = [&](int root) { return code.slice(tree[size_t(root)].first, root); };
    auto valueOf = [&](const UvoExecArray &c, double x) {
        return UvoEvaluator::evaluate(&c, x, UvoNoValue, constants, angleUnitsPerRadian);
    };
    auto readsY = [&](int root) {
        for (int j = tree[size_t(root)].first; j <= root; ++j)
            if (code.at(j).opcode == UvoOp::Y)
                return true;
        return false;
    };
    // Whether the part is a line a x + b over the stretch: its values at
    // four places off any simple fraction of it agree with the line
    // through two of them to within their rounding.
    const double at[4] = {low + (high - low) * 0.0917, low + (high - low) * 0.3141, low + (high - low) * 0.6733,
                          low + (high - low) * 0.9277};
    auto line = [&](const UvoExecArray &c, double *a, double *b) {
        double v[4];
        double size = 0.0;
        for (int k = 0; k < 4; ++k) {
            v[k] = valueOf(c, at[k]);
            if (isUndefinedValue(v[k]) || !std::isfinite(v[k]))
                return false;
            size = std::max(size, std::fabs(v[k]));
        }
        *a = (v[3] - v[0]) / (at[3] - at[0]);
        *b = v[0] - *a * at[0];
        if (!(*a != 0.0) || !std::isfinite(*a))
            return false;
        const double within = 1e-10 * (size + std::fabs(*a) * std::max(std::fabs(low), std::fabs(high)));
        for (int k = 1; k < 3; ++k)
            if (!(std::fabs(v[k] - (*a * at[k] + *b)) <= within))
                return false;
        return true;
    };
    // The first number, going the way the line's part rises, at which it
    // has reached `level`.
    auto reaching = [&](const UvoExecArray &c, double a, double b, double level) {
        auto below = [&](double x) { return valueOf(c, x) < level; };
        const double up = a > 0.0 ? HUGE_VAL : -HUGE_VAL;
        // The line through values far from the place leaves it off by the
        // rounding of those values (1e-11 in a view of 200000): two steps
        // along the line from the part's own value there bring it to the
        // last digits.
        double p = (level - b) / a;
        for (int k = 0; k < 2; ++k) {
            const double v = valueOf(c, p);
            if (isUndefinedValue(v) || v == level)
                break;
            p -= (v - level) / a;
        }
        for (int k = 0; k < 4 && below(p); ++k)
            p = std::nextafter(p, up);
        for (int k = 0; k < 4; ++k) {
            const double q = std::nextafter(p, -up);
            if (below(q))
                break;
            p = q;
        }
        return p;
    };
    // Whether the part is a parabola A u^2 + B u + C in u = x - middle:
    // through three of the four places, and through the fourth to within
    // the rounding of its terms. Looked at only where it is no line.
    const double middle = 0.5 * (low + high), far = std::max(std::fabs(low), std::fabs(high));
    auto parabola = [&](const UvoExecArray &c, double *A, double *B, double *C) {
        double u[4], v[4];
        double size = 0.0;
        for (int k = 0; k < 4; ++k) {
            u[k] = at[k] - middle;
            v[k] = valueOf(c, at[k]);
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
        const double within = 1e-10 * (size + slope * far + std::fabs(*A) * far * far);
        return std::fabs(v[2] - ((*A * u[2] + *B) * u[2] + *C)) <= within;
    };
    // The exponent of the power at `root` where it is a fixed number, NaN
    // elsewhere.
    auto fixedExponent = [&](int root) {
        const int e = tree[size_t(root)].right;
        if (!readsY(e)) {
            const UvoExecArray c = part(e);
            const double e0 = valueOf(c, at[0]), e1 = valueOf(c, at[3]);
            if (!isUndefinedValue(e0) && e0 == e1)
                return e0;
        }
        return std::numeric_limits<double>::quiet_NaN();
    };
    auto addZero = [&](int root) {
        // Through abs and sqrt, whose argument is 0 where they are, and
        // through a power to a fixed positive exponent: x^2 touches 0
        // without crossing it, so the zero of its base is its own.
        for (;;) {
            if (readsY(root))
                return;
            if (code.at(root).opcode == UvoOp::Power && fixedExponent(root) > 0.0) {
                root = tree[size_t(root)].left;
                continue;
            }
            const UvoExecArray c = part(root);
            double a = 0.0, b = 0.0;
            if (line(c, &a, &b)) {
                const double p = reaching(c, a, b, 0.0);
                if (p >= low && p <= high)
                    places.push_back({p, false});
                return;
            }
            // A parabola's zeros where it crosses 0 (x^2 - 1 under a
            // wave or e^x, whose poles at -1 and 1 one sample can hold),
            // each brought to its last digits along the tangent there. Not
            // abs or sqrt of one, which looks like it where it stays off 0.
            const int op = code.at(root).opcode;
            double A = 0.0, B = 0.0, C = 0.0;
            if (op != UvoOp::Abs && op != UvoOp::Sqrt && parabola(c, &A, &B, &C)) {
                const double disc = B * B - 4.0 * A * C;
                if (disc > 0.0) {
                    const double q = -0.5 * (B + std::copysign(std::sqrt(disc), B));
                    for (const double r : {q / A, q != 0.0 ? C / q : 0.0}) {
                        const double x = middle + r, slope = 2.0 * A * r + B;
                        if (!(slope != 0.0) || !(x >= low && x <= high))
                            continue;
                        const double p = reaching(c, slope, -slope * x, 0.0);
                        if (p >= low && p <= high)
                            places.push_back({p, false});
                    }
                }
                return;
            }
            if (op != UvoOp::Abs && op != UvoOp::Sqrt)
                return;
            root = tree[size_t(root)].right;
        }
    };
    // The part at `root` as a line a x + b, where it is one.
    auto lineAt = [&](int root, UvoExecArray *c, double *a, double *b) {
        if (readsY(root))
            return false;
        *c = part(root);
        return line(*c, a, b);
    };
    auto addWhole = [&](int root) {
        UvoExecArray c;
        double a = 0.0, b = 0.0;
        if (!lineAt(root, &c, &a, &b))
            return;
        const double v0 = a * low + b, v1 = a * high + b;
        const double from = std::ceil(std::min(v0, v1)), to = std::floor(std::max(v0, v1));
        if (!(to - from + 1.0 <= double(most)))
            return;
        for (double k = from; k <= to; ++k) {
            const double p = reaching(c, a, b, k);
            if (p >= low && p <= high)
                places.push_back({p, true});
        }
    };
    // A part without x: a number, its value read anywhere.
    auto constantOf = [&](int root, double *value) {
        for (int j = tree[size_t(root)].first; j <= root; ++j) {
            const int op = code.at(j).opcode;
            if (op == UvoOp::X || op == UvoOp::Y || op == UvoOp::T)
                return false;
        }
        *value = valueOf(part(root), at[0]);
        return !isUndefinedValue(*value) && std::isfinite(*value);
    };
    // A place where the gint argument c has its extreme, the whole number
    // `top`, brought to a number within four last digits at which c is
    // that number: none where c stays short of it there.
    auto addTouch = [&](const UvoExecArray &c, double p, double top) {
        for (int k = 0; k <= 8; ++k) {
            double q = p;
            for (int j = 0; j < (k + 1) / 2; ++j)
                q = std::nextafter(q, k % 2 ? HUGE_VAL : -HUGE_VAL);
            if (q >= low && q <= high && valueOf(c, q) == top) {
                places.push_back({q, true, false, true});
                return;
            }
        }
    };
    // The zeros of a divisor k T(u) + m, T the sine, cosine or tangent of a
    // line u: where T(u) = -m/k, at most `waveMost` of them. With `touch`,
    // the extremes of such a gint argument (sine and cosine) where they are
    // whole numbers instead.
    auto addWaveZeros = [&](int root, bool touch = false) {
        double k = 1.0, m = 0.0, c = 0.0;
        int t = root;
        int op = code.at(t).opcode;
        // The shape first, by the instructions alone: most divisors are no
        // wave, and their constants are never worked out.
        auto trig = [&](int j) {
            const int o = code.at(j).opcode;
            return o == UvoOp::Sin || o == UvoOp::Cos || o == UvoOp::Tan;
        };
        auto wave = [&](int j) {
            return trig(j)
                   || (code.at(j).opcode == UvoOp::Multiply && (trig(tree[size_t(j)].left) || trig(tree[size_t(j)].right)));
        };
        if (op == UvoOp::Add || op == UvoOp::Subtract) {
            const int l = tree[size_t(t)].left, r = tree[size_t(t)].right;
            if (wave(r) && constantOf(l, &c)) {
                m = c;
                k = op == UvoOp::Subtract ? -1.0 : 1.0;
                t = r;
            } else if (wave(l) && constantOf(r, &c)) {
                m = op == UvoOp::Subtract ? -c : c;
                t = l;
            } else {
                return;
            }
            op = code.at(t).opcode;
        } else if (!wave(t)) {
            return;
        }
        if (op == UvoOp::Multiply) {
            const int l = tree[size_t(t)].left, r = tree[size_t(t)].right;
            if (constantOf(l, &c))
                t = r;
            else if (constantOf(r, &c))
                t = l;
            else
                return;
            k *= c;
            op = code.at(t).opcode;
        }
        UvoExecArray line_;
        double a = 0.0, b = 0.0;
        if (!trig(t) || !(k != 0.0) || !lineAt(tree[size_t(t)].right, &line_, &a, &b))
            return;
        for (const double extreme : {0.0, 1.0, -1.0}) {
        // The zeros, or the tops and bottoms that are whole numbers.
        if ((extreme == 0.0) == touch)
            continue;
        const double top = m + k * extreme;
        if (touch && (op == UvoOp::Tan || top != std::round(top)))
            continue;
        const double level = touch ? extreme : -m / k;
        if (op != UvoOp::Tan && !(std::fabs(level) <= 1.0))
            return;
        // The angles in the turn (half turn for tan) where T is the level,
        // and the turn, in the angle's own units: whole where the unit is
        // (360 degrees, 400 gradians), as the multiples of a half or a
        // quarter of it are.
        auto inUnits = [&](double radians) {
            const double v = radians * angleUnitsPerRadian;
            return std::fabs(v - std::round(v)) <= 1e-9 * std::max(1.0, std::fabs(v)) ? std::round(v) : v;
        };
        const double turn = inUnits((op == UvoOp::Tan ? 1.0 : 2.0) * M_PI);
        double bases[2];
        if (op == UvoOp::Sin) {
            bases[0] = inUnits(std::asin(level));
            bases[1] = inUnits(M_PI - std::asin(level));
        } else if (op == UvoOp::Cos) {
            bases[0] = inUnits(std::acos(level));
            bases[1] = -bases[0];
        } else {
            bases[0] = bases[1] = inUnits(std::atan(level));
        }
        // One base where the two are one angle (cos x = 1, sin x = -1).
        const int distinct = std::fabs(std::remainder(bases[1] - bases[0], turn)) > 1e-12 * turn ? 2 : 1;
        const double u0 = std::min(a * low + b, a * high + b), u1 = std::max(a * low + b, a * high + b);
        double count = 0.0;
        for (int j = 0; j < distinct; ++j)
            count += std::floor((u1 - bases[j]) / turn) - std::ceil((u0 - bases[j]) / turn) + 1.0;
        if (!(count <= double(waveMost)))
            return;
        for (int j = 0; j < distinct; ++j) {
            const double base = bases[j];
            for (double n = std::ceil((u0 - base) / turn); n <= std::floor((u1 - base) / turn); ++n) {
                const double p = reaching(line_, a, b, base + n * turn);
                if (touch)
                    addTouch(part(root), p, top);
                else if (p >= low && p <= high)
                    places.push_back({p, false, true});
            }
        }
        }
    };
    // Where a gint argument that is a wave or a parabola reaches a whole
    // number at its extreme.
    auto addTouches = [&](int root) {
        if (readsY(root))
            return;
        const size_t before = places.size();
        addWaveZeros(root, true);
        if (places.size() > before)
            return;
        const UvoExecArray c = part(root);
        double A = 0.0, B = 0.0, C = 0.0;
        if (!parabola(c, &A, &B, &C))
            return;
        const double u = -B / (2.0 * A), top = C + B * u / 2.0, x = middle + u;
        if (std::fabs(top - std::round(top)) <= 1e-9 * std::max(1.0, std::fabs(top)) && x >= low && x <= high)
            addTouch(c, x, std::round(top));
    };
    for (int i = 0; i < code.size(); ++i) {
        const int op = code.at(i).opcode;
        if (op == UvoOp::End)
            break;
        if (tree[size_t(i)].first < 0)
            continue;
        if (touches) {
            if (op == UvoOp::Gint)
                addTouches(tree[size_t(i)].right);
            continue;
        }
        switch (op) {
        case UvoOp::Divide:
            addZero(tree[size_t(i)].right);
            if (waveMost > 0)
                addWaveZeros(tree[size_t(i)].right);
            break;
        case UvoOp::Ln:
        case UvoOp::Log:
        case UvoOp::Sgn:
            addZero(tree[size_t(i)].right);
            break;
        case UvoOp::Power: {
            // The base, where the exponent is a fixed negative number.
            if (fixedExponent(i) < 0.0)
                addZero(tree[size_t(i)].left);
            break;
        }
        case UvoOp::Gint:
            if (wholeToo)
                addWhole(tree[size_t(i)].right);
            break;
        default:
            break;
        }
    }
    std::sort(places.begin(), places.end(), [](const Place &p, const Place &q) { return p.x < q.x; });
    places.erase(std::unique(places.begin(), places.end(), [](const Place &p, const Place &q) { return p.x == q.x; }),
                 places.end());
    return places;
}

} // namespace

std::vector<Place> placesIn(const UvoExecArray &code, double low, double high, int most, bool wholeToo,
                            const UvoConstantValues *constants, double angleUnitsPerRadian, int waveMost)
{
    return placesOrTouches(code, low, high, most, wholeToo, constants, angleUnitsPerRadian, waveMost, false);
}

std::vector<Place> touchesIn(const UvoExecArray &code, double low, double high, int most,
                             const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    std::vector<Place> places =
        placesOrTouches(code, low, high, most, false, constants, angleUnitsPerRadian, most, true);
    if (qsizetype(places.size()) > qsizetype(most))
        places.clear();
    return places;
}

} // namespace breakplaces
