#include "function/overflowsides.h"
#include "foundation/undefinedvalues.h"
#include "function/breakplaces.h"
#include "function/curvebreaks.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/uvoexec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace overflowsides {

namespace {

// One step of the code on the given operands, as the evaluator takes it
// (its angles, its failures); NaN where it has no value.
double evaluateStep(const UvoExec &e, const double *in, int n, double x, const UvoConstantValues *constants,
                    double angleUnitsPerRadian)
{
    UvoExecArray one;
    for (int k = 0; k < n; ++k)
        one.append(UvoOp::Number, in[k]);
    one.append(e);
    const double v = UvoEvaluator::evaluate(&one, x, UvoNoValue, constants, angleUnitsPerRadian);
    return isUndefinedValue(v) ? std::numeric_limits<double>::quiet_NaN() : v;
}

} // namespace

int signAt(const UvoExecArray &code, double x, const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    // The code run once more over doubles that may be infinite: a step on
    // finite values is the evaluator's own (its angles, its failures), one
    // on an infinite value carries its sign where the mathematics does. NaN
    // is a value that is none or cannot be told.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto step = [&](const UvoExec &e, const double *in, int n) {
        return evaluateStep(e, in, n, x, constants, angleUnitsPerRadian);
    };
    std::vector<double> stack;
    for (const UvoExec &e : code) {
        if (e.opcode == UvoOp::End)
            break;
        const int n = breakplaces::operandsOf(e.opcode);
        if (n < 0)
            continue;
        if (e.opcode == UvoOp::Y || int(stack.size()) < n)
            return 0;
        double in[2] = {0.0, 0.0};
        for (int k = n - 1; k >= 0; --k) {
            in[k] = stack.back();
            stack.pop_back();
        }
        const double a = in[0], b = in[1];
        const bool finite = (n < 1 || std::isfinite(a)) && (n < 2 || std::isfinite(b));
        double v = nan;
        switch (e.opcode) {
        case UvoOp::Multiply:
            v = a * b;
            break;
        case UvoOp::Divide:
            v = b != 0.0 && !std::isinf(b) ? a / b : nan;
            break;
        case UvoOp::Add:
            v = a + b;
            break;
        case UvoOp::Subtract:
            v = a - b;
            break;
        case UvoOp::Exp:
            v = std::exp(a);
            break;
        case UvoOp::Power:
            // A positive base: its power is positive, however large.
            v = a > 0.0 && !std::isnan(b) ? std::pow(a, b) : finite ? step(e, in, n) : nan;
            break;
        default:
            v = finite ? step(e, in, n) : nan;
            break;
        }
        // A finite result of finite values is the evaluator's.
        if (finite && std::isfinite(v))
            v = step(e, in, n);
        stack.push_back(v);
    }
    if (stack.size() != 1 || !std::isinf(stack.back()))
        return 0;
    return stack.back() > 0.0 ? 1 : -1;
}

bool zeroByLeavingDoubles(const UvoExecArray &code, double x, const UvoConstantValues *constants,
                          double angleUnitsPerRadian)
{
    // The code run once more, as signAt runs it, with a mark on each value
    // that is 0 only because a part left the doubles.
    struct Part
    {
        double v;
        bool lost;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto step = [&](const UvoExec &e, const double *in, int n) {
        return evaluateStep(e, in, n, x, constants, angleUnitsPerRadian);
    };
    std::vector<Part> stack;
    for (const UvoExec &e : code) {
        if (e.opcode == UvoOp::End)
            break;
        const int n = breakplaces::operandsOf(e.opcode);
        if (n < 0)
            continue;
        if (e.opcode == UvoOp::Y || int(stack.size()) < n)
            return false;
        Part in[2] = {{0.0, false}, {0.0, false}};
        for (int k = n - 1; k >= 0; --k) {
            in[k] = stack.back();
            stack.pop_back();
        }
        const double a = in[0].v, b = in[1].v;
        const double values[2] = {a, b};
        const bool finite = (n < 1 || std::isfinite(a)) && (n < 2 || std::isfinite(b));
        const bool anyLost = (n >= 1 && in[0].lost) || (n >= 2 && in[1].lost);
        double v = nan;
        bool left = false; // a part left the doubles at this step
        switch (e.opcode) {
        case UvoOp::Multiply:
            v = a * b;
            left = a != 0.0 && b != 0.0;
            break;
        case UvoOp::Divide:
            v = b != 0.0 ? a / b : nan;
            left = a != 0.0;
            break;
        case UvoOp::Add:
        case UvoOp::Subtract:
            v = e.opcode == UvoOp::Add ? a + b : a - b;
            break;
        case UvoOp::Exp:
            v = std::exp(a);
            left = std::isfinite(a);
            break;
        case UvoOp::Power:
            v = a > 0.0 && !std::isnan(b) ? std::pow(a, b) : finite ? step(e, values, n) : nan;
            left = a != 0.0;
            break;
        default:
            v = finite ? step(e, values, n) : nan;
            break;
        }
        if (finite && std::isfinite(v))
            v = step(e, values, n);
        // A sum is 0 by a lost part only where both of its parts are.
        const bool sum = e.opcode == UvoOp::Add || e.opcode == UvoOp::Subtract;
        const bool lost = v == 0.0 && (sum ? in[0].lost && in[1].lost : anyLost || left);
        stack.push_back({v, lost});
    }
    return stack.size() == 1 && stack.back().v == 0.0 && stack.back().lost;
}

bool crossAtSignChange(QVector<UvoCurveSample> &samples, double pole, double side, double reach,
                       const std::function<double(double)> &valueAt, const std::function<int(double)> &signAt,
                       const UvoAxisView &values, UvoCurveSample (*make)(double, double, bool))
{
    const double close = pole + side * 4.0 * curvebreaks::closestLook(pole);
    if (curvebreaks::hasValue(valueAt(close)))
        return false;
    const int nearSign = signAt(close);
    if (nearSign == 0)
        return false;
    // The first value out from there, beyond the view's other edge.
    double far = pole, farValue = UvoNoValue;
    for (double d = 8.0 * curvebreaks::closestLook(pole); d < reach && far == pole; d *= 2.0) {
        const double v = valueAt(pole + side * d);
        if (curvebreaks::hasValue(v)) {
            far = pole + side * d;
            farValue = v;
        }
    }
    if (far == pole || !(nearSign > 0 ? farValue < values.minimum : farValue > values.maximum))
        return false;
    auto signOf = [&](double p) {
        const double v = valueAt(p);
        return curvebreaks::hasValue(v) ? (v > 0.0) - (v < 0.0) : signAt(p);
    };
    // Halved down to neighbouring numbers, where the sign changes, or to
    // a place where it cannot be told: the zero of a finite factor (0.001)
    // gives no sign to the product.
    double from = close, to = far;
    for (int k = 0; k < 1100; ++k) {
        const double m = from + (to - from) / 2.0;
        if (m == from || m == to)
            break;
        const int s = signOf(m);
        if (s == nearSign)
            from = m;
        else if (s == -nearSign)
            to = m;
        else
            break;
    }
    // Within a thousandth of a pixel: a third of the reach is one.
    if (!(std::fabs(to - from) <= reach / 3000.0))
        return false;
    // Both ends beyond the view, each on its own side: the curve does not
    // come into the view there by itself.
    auto beyond = [&](double p, int sign) {
        const double v = valueAt(p);
        return !curvebreaks::hasValue(v) || (sign > 0 ? v > values.maximum : v < values.minimum);
    };
    if (!beyond(from, nearSign) || !beyond(to, -nearSign))
        return false;
    const double edgeNear = nearSign > 0 ? values.maximum : values.minimum;
    const double edgeFar = nearSign > 0 ? values.minimum : values.maximum;
    const UvoCurveSample added[] = {make(close, UvoNoValue, false), make(from, edgeNear, true), make(to, edgeFar, true),
                                    make(to + (far - to) / 2.0, UvoNoValue, false)};
    for (const UvoCurveSample &s : added)
        samples.insert(std::upper_bound(samples.begin(), samples.end(), s.point.x,
                                        [](double x, const UvoCurveSample &t) { return x < t.point.x; }),
                       s);
    return true;
}

} // namespace overflowsides
