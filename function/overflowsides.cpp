// Values past the largest number, in the stage that closes in on breaks:
// where the evaluator gives a value no sign because a part of it left the
// doubles, the code is run once more over doubles that may be infinite, to
// tell the sign of the value (signAt) or whether a 0 is only the rounding
// of such a part (zeroByLeavingDoubles). The sampling draws the curve
// across the view where that sign changes beside a pole
// (crossAtSignChange); the point search reads both when it lists a pole or
// an end of the values. The numbers that tune the search are in
// breaktuning.h.
#include "function/overflowsides.h"
#include "foundation/undefinedvalues.h"
#include "function/breakplaces.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/uvoexec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace overflowsides {

using namespace breaktuning;

namespace {

// The place and the plane's angles at which the code is run once more.
struct StepProbe
{
    double x;
    const UvoConstantValues *constants;
    double angleUnitsPerRadian;
};

// One step of the code on the given operands, as the evaluator takes it
// (its angles, its failures); NaN where it has no value.
double evaluateStep(const UvoExec &e, const double *in, int n, const StepProbe &probe)
{
    UvoExecArray one;
    for (int k = 0; k < n; ++k)
        one.append(UvoOp::Number, in[k]);
    one.append(e);
    const double v = UvoEvaluator::evaluate(&one, probe.x, UvoNoValue, probe.constants, probe.angleUnitsPerRadian);
    return isUndefinedValue(v) ? std::numeric_limits<double>::quiet_NaN() : v;
}

// Takes a step's n operands off the stack, the first one first.
template<typename Part>
void takeOperands(std::vector<Part> &stack, Part *in, int n)
{
    for (int k = n - 1; k >= 0; --k) {
        in[k] = stack.back();
        stack.pop_back();
    }
}

// One step on values that may be infinite: one on finite values is the
// evaluator's own (its angles, its failures), one on an infinite value
// carries its sign where the mathematics does. NaN is a value that is none
// or cannot be told.
double stepPastLargest(const UvoExec &e, const double *in, int n, const StepProbe &probe)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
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
        v = a > 0.0 && !std::isnan(b) ? std::pow(a, b) : finite ? evaluateStep(e, in, n, probe) : nan;
        break;
    default:
        v = finite ? evaluateStep(e, in, n, probe) : nan;
        break;
    }
    // A finite result of finite values is the evaluator's.
    if (finite && std::isfinite(v))
        v = evaluateStep(e, in, n, probe);
    return v;
}

// A value of the run that marks the zeros made by leaving the doubles.
struct Part
{
    double v;
    bool lost;
};

// One step's value, and whether a part of it left the doubles at this step.
struct StepLeft
{
    double v;
    bool left;
};

// One step as stepPastLargest takes it, where a quotient by an infinite
// divisor is 0, with whether a part of it left the doubles at this step.
StepLeft stepLeavingDoubles(const UvoExec &e, const double *values, int n, const StepProbe &probe)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double a = values[0], b = values[1];
    const bool finite = (n < 1 || std::isfinite(a)) && (n < 2 || std::isfinite(b));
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
        v = a > 0.0 && !std::isnan(b) ? std::pow(a, b) : finite ? evaluateStep(e, values, n, probe) : nan;
        left = a != 0.0;
        break;
    default:
        v = finite ? evaluateStep(e, values, n, probe) : nan;
        break;
    }
    if (finite && std::isfinite(v))
        v = evaluateStep(e, values, n, probe);
    return {v, left};
}

} // namespace

int signAt(const UvoExecArray &code, double x, const UvoConstantValues *constants, double angleUnitsPerRadian)
{
    // The code run once more over doubles that may be infinite, step by
    // step as stepPastLargest takes each.
    const StepProbe probe{x, constants, angleUnitsPerRadian};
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
        takeOperands(stack, in, n);
        stack.push_back(stepPastLargest(e, in, n, probe));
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
    const StepProbe probe{x, constants, angleUnitsPerRadian};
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
        takeOperands(stack, in, n);
        const double values[2] = {in[0].v, in[1].v};
        const bool anyLost = (n >= 1 && in[0].lost) || (n >= 2 && in[1].lost);
        const StepLeft step = stepLeavingDoubles(e, values, n, probe);
        // A sum is 0 by a lost part only where both of its parts are.
        const bool sum = e.opcode == UvoOp::Add || e.opcode == UvoOp::Subtract;
        const bool lost = step.v == 0.0 && (sum ? in[0].lost && in[1].lost : anyLost || step.left);
        stack.push_back({step.v, lost});
    }
    return stack.size() == 1 && stack.back().v == 0.0 && stack.back().lost;
}

namespace {

// The values beside a pole, as the sampling gives them: its value at a
// place, and the sign of one past the largest number.
struct OverflowProbe
{
    const std::function<double(double)> &valueAt;
    const std::function<int(double)> &signAt;
};

// The sign of the value at p, or of its overflow where it has none.
int signOf(const OverflowProbe &probe, double p)
{
    const double v = probe.valueAt(p);
    return curvebreaks::hasValue(v) ? (v > 0.0) - (v < 0.0) : probe.signAt(p);
}

// The first place with a value out from the pole on its side, doubling the
// distance up to the reach; the pole itself where there is none.
double firstValueOut(const OverflowProbe &probe, double pole, double side, double reach, double &farValue)
{
    double far = pole;
    for (double d = overflowFirstLooks * curvebreaks::closestLook(pole); d < reach && far == pole; d *= 2.0) {
        const double v = probe.valueAt(pole + side * d);
        if (curvebreaks::hasValue(v)) {
            far = pole + side * d;
            farValue = v;
        }
    }
    return far;
}

// Halved from near the pole toward the first value out, down to
// neighbouring numbers where the sign changes, or to a place where it
// cannot be told: the zero of a finite factor (0.001) gives no sign to the
// product.
void halveToSignChange(const OverflowProbe &probe, int nearSign, double &from, double &to)
{
    for (int k = 0; k < neighbourHalvings; ++k) {
        const double m = from + (to - from) / 2.0;
        if (m == from || m == to)
            break;
        const int s = signOf(probe, m);
        if (s == nearSign)
            from = m;
        else if (s == -nearSign)
            to = m;
        else
            break;
    }
}

// Whether the value at p lies beyond the view on the side of `sign`, or
// has none.
bool beyondView(const OverflowProbe &probe, const UvoAxisView &values, double p, int sign)
{
    const double v = probe.valueAt(p);
    return !curvebreaks::hasValue(v) || (sign > 0 ? v > values.maximum : v < values.minimum);
}

} // namespace

bool crossAtSignChange(QVector<UvoCurveSample> &samples, double pole, double side, double reach,
                       const std::function<double(double)> &valueAt, const std::function<int(double)> &signAt,
                       const UvoAxisView &values, UvoCurveSample (*make)(double, double, bool))
{
    const OverflowProbe probe{valueAt, signAt};
    const double close = pole + side * loneBesideLooks * curvebreaks::closestLook(pole);
    if (curvebreaks::hasValue(valueAt(close)))
        return false;
    const int nearSign = signAt(close);
    if (nearSign == 0)
        return false;
    // The first value out from there, beyond the view's other edge.
    double farValue = UvoNoValue;
    const double far = firstValueOut(probe, pole, side, reach, farValue);
    if (far == pole || !(nearSign > 0 ? farValue < values.minimum : farValue > values.maximum))
        return false;
    double from = close, to = far;
    halveToSignChange(probe, nearSign, from, to);
    // Within a thousandth of a pixel.
    if (!(std::fabs(to - from) <= reach / signChangeReachParts))
        return false;
    // Both ends beyond the view, each on its own side: the curve does not
    // come into the view there by itself.
    if (!beyondView(probe, values, from, nearSign) || !beyondView(probe, values, to, -nearSign))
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
