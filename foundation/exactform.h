#pragma once
#include <QString>

// How closely a computed value is known: to the digits of a double (a value
// of the function, a typed number); a root, to a double's digits where the
// curve crosses the axis but to some twelve where it touches it (the values
// are 0 in doubles over a stretch about the root: 1 + cos x within 1.5e-8
// of pi); as a turning point is, to the reach its search tells (the slope's
// central difference on a step far below the view's detail leans off the
// turn: sin's top 5e-13 off pi/2, that of x^3-2x 6e-10 off -sr(6)/3) or
// else to some nine digits; or to some eight digits, as
// a place found by a search on curvature or a crossing of two curves is (an
// inflection, a crossing, a hole, the limit of an asymptote).
enum class UvoValuePrecision { Double, Root, Searched, Turn };

// Writes a computed value the way a teacher would: a fraction, a square
// root, a fraction of pi or of e, in the keystroke syntax of equations
// ("(sr(2))/2", "(2pi)/3"); the decimal text when `exact` is off or no form
// is the value. The forms are looked for within 1e-5, in a fixed order of
// kinds and denominators, and the first that is the value is taken: the
// value to the digits of a double, or where the value is known to fewer
// digits, a form simple enough for them (its fraction n/d of the searched
// quantity within 1e-10 / d^2 of a root, 2e-6 / d^2 of a searched place, and
// within 2e-6 / d^2 and the reach its search tells of a turning point, or
// where it tells none within 1e-9 / d^2 of the quantity's own size).
// |x| <= 0.001 is written "0".
QString exactValueText(double x, int decimals, bool exact, UvoValuePrecision known = UvoValuePrecision::Double,
                       double reach = 0.0);

// The first denominator of a fixed preference list (1, 2, 3, 4 ... 1000,
// then 11, 13, ...) for which denominator * a lies within `tolerance` of an
// integer.
bool findSimpleFraction(double a, double tolerance, int *numerator, int *denominator);

// An angle given in radians in the angle system: 0 degrees ("45°"),
// 1 radians ("pi/4" for whole quarter degrees, else "0.5^(rad)"),
// 2 gradians ("50^g"); empty for any other system.
QString angleText(double radians, int angleSystem, int decimals);
