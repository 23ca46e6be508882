#pragma once
// Where a curve breaks between two places of its variable, found by halving
// on the values alone, never on the size of the view: a pole, where the
// value runs off without bound from one side or both, and the one-sided
// values beside a place where the curve jumps or has a hole. The sampling
// asks these questions to draw a curve, the point search to state its
// asymptotes and holes, so that the picture and the list agree.
//
// Its stages serve the outline's "sample" and "close in on breaks" (and the
// listing of points, which asks the same questions), each in a header of
// its own: breakhalvings.h (the looks and halvings they share, and the
// plain place a teacher means by a jump), runsoff.h (runsOffToward, a pole
// toward a place from one side; settlesOn, a one-sided value beside a hole
// or a jump; poleAtStretch, the pole of a stretch without value) and
// polesearch.h (poleBetween, a pole between two samples, and
// otherPoleBeside). The numbers that tune them are breaktuning.h's "pair
// search" section.
#include "function/breakhalvings.h"
#include "function/polesearch.h"
#include "function/runsoff.h"
