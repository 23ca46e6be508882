#pragma once
// The stages of listing the points of a curve (stage: list the points) but
// its vertical asymptotes (asymptotesearch.h): the step of the second
// derivative, the y-intercept and the ends of a typed range, the samples
// themselves in points mode, the candidates from the changes of sign of the
// value, the slope and the bend along the samples, and the horizontal and
// oblique asymptotes from the values far out. Each candidate is refined
// after (UvoFunction5::findPointsOfInterest).
#include "foundation/uvopoint.h"

class UvoFunction5;
struct UvoAxisView;

namespace curvepoints {

// The step of the second derivative follows the sampling.
void setSecondDerivativeStep(UvoFunction5 &fn);
// The y-intercept, where a restriction leaves 0 in, and the closed or
// open ends of the range.
void listInterceptAndEnds(UvoFunction5 &fn);
// Points mode: the visible samples themselves, and nothing else
// (UvoFunction5::findPointsOfInterest), as many as the list holds.
void listVisibleSamples(UvoFunction5 &fn);
// The candidates from the changes of sign along the samples, which also
// take their slopes (and second derivatives, where shown) here.
void walkSigns(UvoFunction5 &fn);
// Horizontal and oblique asymptotes from the values far out.
void listFarAsymptotes(UvoFunction5 &fn);

// After the candidates are refined and sieved, from `first` on: a root at
// a closed end of the range, where the value is 0 within the rounding of
// the end (x-1 for x >= 1): no change of sign along the samples tells it,
// the samples starting on it.
void addRootsAtClosedEnds(UvoFunction5 &fn, int first);
// No root where a restriction on the values leaves 0 out (y < 0, y =/ 0):
// the values only come near it. Nor a turn or bend whose value, within its
// rounding, is a value the restriction leaves out by itself (an open end,
// an excluded value): after the values are settled (zeroWithinRounding).
// Nor a pole where the formula's own values stay bounded.
void dropValuesLeftOut(UvoFunction5 &fn, int first);

// No pole nor hole beyond the ends of the typed range, found from a divisor
// or the samples past an end (1/(x-2) for x < 0.5 has none at 2): over
// the whole list, where the divisor's come first.
void dropBreaksBeyondRange(UvoFunction5 &fn);

// Whether a look on each side of a sample lies across a pole: the value
// between them is the largest in size and a look has the other sign.
bool acrossPole(double l, double y, double r);

} // namespace curvepoints
