#pragma once
#include "function/uvosamplebuffer.h"

#include <functional>

class UvoExecArray;
class UvoConstantValues;
struct UvoAxisView;

// Where a value passes the largest number, the evaluator gives it no value
// and no sign: (x-0.001) e^(1/x) has none from 0 to about 0.0014, where it
// runs down to -infinity toward 0 and up past the largest number beyond
// 0.001. These tell the sign of such a value, and draw the curve across
// the view where the sign changes next to a pole.
namespace overflowsides {

// +1 or -1 where the code's value at x passes the largest number upward or
// downward (a part too large for a number, carried through products,
// quotients, sums and powers of a positive base); 0 where it has a value,
// has none for another reason, or the sign cannot be told.
int signAt(const UvoExecArray &code, double x, const UvoConstantValues *constants, double angleUnitsPerRadian);

// Whether the code's value at x is 0 only because a part of it left the
// doubles: a factor or a dividend that ran below the smallest number
// (e^(x+1) left of -746.13), a divisor that ran past the largest
// (e^(x+2) right of 707.78), carried through products, quotients and the
// functions of such a 0. (e^(x+1))/(e^(x+2)) is 1/e everywhere, and 0 in
// double there. A sum with another part keeps that part's value, so that
// x-1+e^(-1000x) is 0 at 1 as it is to every digit.
bool zeroByLeavingDoubles(const UvoExecArray &code, double x, const UvoConstantValues *constants,
                          double angleUnitsPerRadian);

// The side `side` (-1 left, +1 right) of the pole at `pole`, within
// `reach` of it: where the values nearest the pole pass the largest number
// with one sign and the first value out from there has the other, the
// curve crosses the whole view between them (from -infinity at the pole
// through 0 at 0.001, for (x-0.001) e^(1/x) right of 0). A stroke from one
// edge to the other is added at the place where the sign changes, with a
// break on each side of it. False where nothing was added.
// `make` gives the sample at a place with a value, shown or breaking the
// curve.
bool crossAtSignChange(QVector<UvoCurveSample> &samples, double pole, double side, double reach,
                       const std::function<double(double)> &valueAt, const std::function<int(double)> &signAt,
                       const UvoAxisView &values, UvoCurveSample (*make)(double, double, bool));

} // namespace overflowsides
