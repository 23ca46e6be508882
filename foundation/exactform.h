#pragma once
#include <QString>

// Writes a computed value the way a teacher would: a fraction, a square
// root, a fraction of pi or of e, in the keystroke syntax of equations
// ("(sr(2))/2", "(2pi)/3"); the decimal text when no form fits within 1e-5
// or `exact` is off. |x| <= 0.001 is written "0".
QString exactValueText(double x, int decimals, bool exact);

// The first denominator of a fixed preference list (1, 2, 3, 4 ... 1000,
// then 11, 13, ...) for which denominator * a lies within `tolerance` of an
// integer.
bool findSimpleFraction(double a, double tolerance, int *numerator, int *denominator);

// An angle given in radians in the angle system: 0 degrees ("45°"),
// 1 radians ("pi/4" for whole quarter degrees, else "0.5^(rad)"),
// 2 gradians ("50^g"); empty for any other system.
QString angleText(double radians, int angleSystem, int decimals);
