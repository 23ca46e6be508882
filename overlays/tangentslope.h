#pragma once
// The slope of a function at a point, with a bound on its error, and the
// number texts that show only the digits such a bound leaves true.
#include <QString>

#include <functional>
#include <limits>

class UvoFunction5;

// A slope and a bound on its error. The slope is not a number where the
// function has none: at a corner, a cusp or a jump, at a vertical tangent,
// or where the function is undefined at x or on either side.
struct UvoSlope
{
    double value = std::numeric_limits<double>::quiet_NaN();
    double error = std::numeric_limits<double>::infinity();
};

// The function's value at x; not a number where it is undefined or lies
// outside its restriction.
double tangentValueAt(const UvoFunction5 &function, double x);
// A bound on the rounding in the function's value y at x, where its slope
// is about `slope`, for a function of a few steps: the rounding of the
// value itself and that which comes through the argument (sin(x) in
// degrees at 1000 is rounded as 1000 is).
double valueRounding(double y, double x, double slope);

// Whether the slopes from the left and from the right at x differ: a
// corner, a cusp or a jump, where the function has no derivative.
bool slopesDifferAt(const UvoFunction5 &function, double x);
// The slope of f at x by Richardson extrapolation of central differences
// over a falling sequence of steps; f gives not a number where it is
// undefined. See tangentslope.cpp.
UvoSlope extrapolatedSlope(const std::function<double(double)> &f, double x);
// The tangent's slope: none where the slopes from the two sides differ,
// else the extrapolated slope.
UvoSlope tangentSlope(const UvoFunction5 &function, double x);

// The value with every digit true within the error: `decimals` places
// when the error allows, fewer (down to tens, hundreds, ...) when it does
// not. Empty when not even the leading digit is certain, and for a value
// that is not a number. `shown`, when given, receives the number the text
// shows (not a number with an empty text).
QString trueDigitsText(double value, double error, int decimals = 6, double *shown = nullptr);
