#pragma once
// Tools of the point search that the stages of listing the points of a
// curve (curvepoints.cpp, asymptotesearch.cpp, pointsieve.cpp) share with
// the refinements of single points: each asks the current section's values
// (UvoFunction5::evaluate with one variable) what one of the point search's
// own rules tells, and is defined beside those rules in pointsofinterest.cpp.
// Stage: list the points.
#include "foundation/undefinedvalues.h"

#include <cmath>

class UvoFunction5;

namespace listingtools {

// Whether a value is one: neither a mark of no value or a failed step nor
// infinite.
inline bool defined(double v)
{
    return v != UvoNoValue && v != UvoFailedStep && std::isfinite(v);
}

// The sign of a difference of values, 0 where it is lost in the rounding
// of values of the given size or a value is missing.
int signOf(double difference, double size);
// The sign of a difference of the values at a and b (less any lean the
// caller takes off) of the given size, on a step `parts` times as long as
// one on which signOf lost the slope: 0 where it is more than `parts`
// times what signOf loses (a step or a jump lies between them, no slope),
// and where signOf loses it here too, 0 within a few times the bound on
// the rounding of the two values.
int slopeOnLongerStep(const UvoFunction5 &fn, double a, double b, double difference, double size, double parts);
// The width of n of the place's own last digits.
double lastDigits(double place, int n);

// Whether the value comes down from past the largest number to an ordinary
// one at the place, and goes back up: no pole.
bool fallsFromPastLargest(const UvoFunction5 &fn, double place);
// Whether the value only comes down to a limit at the place from the side.
bool comesDownToALimit(const UvoFunction5 &fn, double place, double side, double width);
// The number without value a few last digits from a pole's place.
double placeWithoutValue(const UvoFunction5 &fn, double place);
// The value the curve settles on toward a pole from one side, across a
// stretch that the rounding leaves without value; NaN where none.
double settlesAcrossRounding(const UvoFunction5 &fn, double place, double side, double width);
// Whether the value at the place is 0 only because the values ran below
// the smallest numbers on the way there from the side.
bool zeroByUnderflow(const UvoFunction5 &fn, double place, double side, double step);
// Whether the values come down to 0 at an end of the values from its side.
bool reachesZeroAt(const UvoFunction5 &fn, double end, double side, double width);
// Halves between a place with a value and one without down to
// neighbouring numbers; inside ends on the last place with a value.
void closeInOnEnd(const UvoFunction5 &fn, double &inside, double &outside);
// The place a teacher means where the values end between the neighbouring
// numbers inside and outside; NaN where the function has no value there.
double valuedEnd(const UvoFunction5 &fn, double inside, double outside);

// Whether the curve is defined, continuous and twice differentiable all
// across [x - span, x + span].
bool smoothAcross(const UvoFunction5 &fn, double x, double span);

// Halvings of [a, b], whose ends lie on the two sides of a test of the
// value, that keep each end on its side: while the value is one, while the
// step fails (halved only), while the value is one or too large for a
// number, while it is too large (down to neighbouring numbers).
void halveWhileValued(const UvoFunction5 &fn, double &a, double &b);
void halveWhileFailed(const UvoFunction5 &fn, double &a, double &b);
void halveToNeighboursWhileValuedOrTooLarge(const UvoFunction5 &fn, double &a, double &b);
void halveToNeighboursWhileTooLarge(const UvoFunction5 &fn, double &a, double &b);

} // namespace listingtools
