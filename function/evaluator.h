#pragma once
// The stack evaluator's interface: the values every stage of sampling and
// of the break search asks for, and the marks of a value that is undefined.
#include "foundation/undefinedvalues.h"

class UvoExecArray;
class UvoConstantValues;

// The stack evaluator of compiled (postfix) instruction arrays.
//
// Evaluation allocates nothing: the value stack (199 values) lives on the
// call's stack frame, so evaluations are independent of one another. Values
// that cannot be computed come back as the undefined-value marks:
// UvoFailedStep when a step failed (division by zero, logarithm or root of
// a bad argument, too deep a stack), UvoNoValue when the expression has no
// real value (a negative base without a real power, an undefined operand,
// a result beyond the range of doubles).
class UvoEvaluator
{
public:
    // constants may be null (the constant opcodes then push nothing);
    // angleUnitsPerRadian is the plane's (1 for radians, also without a plane).
    explicit UvoEvaluator(const UvoConstantValues *constants = nullptr,
                          double angleUnitsPerRadian = 1.0)
        : m_constants(constants), m_angleUnits(angleUnitsPerRadian)
    {}

    void setConstants(const UvoConstantValues *constants) { m_constants = constants; }
    const UvoConstantValues *constants() const { return m_constants; }
    void setAngleUnitsPerRadian(double units) { m_angleUnits = units; }
    double angleUnitsPerRadian() const { return m_angleUnits; }

    // The value of the compiled array for the two arguments; 0 for a null
    // or empty array. Pass UvoNoValue as y when the array has one variable.
    double evaluate(const UvoExecArray *code, double x, double y = UvoNoValue) const
    {
        return evaluate(code, x, y, m_constants, m_angleUnits);
    }

    // Backward difference (f(x) - f(x - 1e-10)) / 1e-10 of a one-variable
    // array; an undefined value at either point is returned as it is.
    double derivativeAt(const UvoExecArray *code, double x) const;

    // Forward second difference (f(x + step2) - 2 f(x + step1) + f(x)) /
    // denominator; an undefined value is returned as it is, and a zero
    // denominator gives UvoFailedStep.
    double secondDerivativeAt(const UvoExecArray *code, double x, double step1, double step2,
                              double denominator) const;

    static double evaluate(const UvoExecArray *code, double x, double y,
                           const UvoConstantValues *constants, double angleUnitsPerRadian);

    // The value as evaluate() gives it, with a bound on how far the
    // rounding of doubles on the way may have taken it from the exact value
    // of the written expression at the same arguments (NaN where there is
    // no value): where it is far above the value, the value is rounding
    // alone (the terms of a polynomial written out cancel about a multiple
    // root). Some times slower than evaluate(): for the few places a search
    // asks about, never for sampling.
    struct Rounded
    {
        double value;
        double rounding;
    };
    static Rounded evaluateRounded(const UvoExecArray *code, double x, double y,
                                   const UvoConstantValues *constants, double angleUnitsPerRadian);

    // Gives a compiled (postfix) array its prepared form, which evaluate()
    // then runs in place of the instructions, with the same results: parts
    // made of numbers alone worked out once, values read by the steps that
    // use them instead of being pushed, and common shapes (x^2, k*x, x+k)
    // as single steps. The compiler prepares every array it compiles; any
    // change to the instructions drops the prepared form. Arrays that could
    // fill the value stack stay unprepared and run step by step.
    static void prepare(UvoExecArray &code);

    // The step of derivativeAt().
    static constexpr double derivativeStep = 1e-10;
    // How many values the value stack holds.
    static constexpr int stackSize = 199;

private:
    const UvoConstantValues *m_constants;
    double m_angleUnits;
};

// n! as a double: 1 for 0 and 1, exact up to 22!, correctly rounded up to
// 170!; UvoNoValue for a negative n or one whose factorial exceeds the range
// of doubles. Never recurses.
double factorial(int n);

// The power b^e as the evaluator computes it. Sets failed when the step
// fails (zero to a negative power); returns UvoNoValue without failing when
// the power has no real value (a negative base with an exponent that is no
// fraction with an odd denominator up to 31).
double evaluatorPower(double b, double e, bool &failed);

// The sine and cosine of an angle in the unit of which angleUnitsPerRadian
// make a radian, as evaluation works them out: exactly 0, 1/2 or 1 or their
// negatives at the whole twelfths of a turn where they have those values
// (multiples of 30 degrees, 100/3 gradians or pi/6, to within the rounding
// of the angle; a whole number of radians has none), elsewhere std::sin and
// std::cos of the angle times 1 / angleUnitsPerRadian.
double angleSine(double angle, double angleUnitsPerRadian);
double angleCosine(double angle, double angleUnitsPerRadian);

// The parabola y = a x^2 + b x + c through three points.
struct UvoQuadratic
{
    double a = 0.0, b = 0.0, c = 0.0;

    // All three coefficients become 0, and stay so when two abscissas are equal.
    void fitThroughPoints(double x1, double y1, double x2, double y2, double x3, double y3);
    double valueAt(double t) const { return a * t * t + b * t + c; }
};
