#pragma once
// The numbers that tune the search for breaks: every budget, tolerance,
// count of halvings and factor of the rounding that the stages of the
// search (sampling, closing in on breaks, listing the points, breaking the
// curve at listed poles) are held to, each in one place with what it bounds
// and which case of the truth check (tests/document/tst_truthcheck.cpp)
// holds it. Widening a search is a change here, never in a stage's code.
//
// A number named here changes no statement the page makes; the statement
// dump (tests/document/tst_statementdump.cpp) shows that it did not.

namespace breaktuning {

// ---------------------------------------------------------------------------
// Ends of the domain and overflow (domainends.cpp, overflowsides.cpp)

// (end of the domain section)


// ---------------------------------------------------------------------------
// Places where the written code can break (breakplaces.cpp) and the
// rounding at a crossing (roundingcrossing.h, inflectionlean.h)

// (end of the written places section)


// ---------------------------------------------------------------------------
// Intercepts, turning points, inflections and the kinds of breaks
// (the point search's refinements)

// (end of the refinements section)


// ---------------------------------------------------------------------------
// The jump and pole search between samples (curvebreaks.h, findBreak)

// (end of the pair search section)


// ---------------------------------------------------------------------------
// Listing the points of a curve (its poles, holes and steps)

// (end of the listing section)


// ---------------------------------------------------------------------------
// Breaking the curve at listed poles and reaching the view's edges

// (end of the breaking section)


// ---------------------------------------------------------------------------
// Closing in on jumps between samples (refineJumps)

// The values the jump search reads back: 2^8 slots, by their place's bits.
inline constexpr int jumpLookSlotBits = 8;
// Steps of the walk over a pair of samples that looks for a jump in it.
inline constexpr int jumpWalkSteps = 100;
// A walk's step is halved again once it changes by more than this many
// times the steps of a steep side before it.
inline constexpr double jumpWalkSteadyFactor = 2.0;
// A jump just past a walk's step: the step changes by less than this part
// of the jump.
inline constexpr double jumpPastStepPart = 0.5;
// A shown sample within this part of the view's height of an edge is on it.
inline constexpr double jumpOnEdge = 1e-3;
// The samples beside a pair lie on their trends to 1/this of the pair's own
// offset from them.
inline constexpr double jumpTrendHolds = 4.0;
// A side running away grows by this many times its growth before, each step.
inline constexpr double jumpRunAwayGrowth = 1.5;
// The steps the third differences tell from either side agree within
// this factor.
inline constexpr double jumpStepsAgree = 2.0;
// Sides that keep their trends to 1/this of a step smaller than a pixel
// hold no pole.
inline constexpr double jumpStepOnTrends = 256.0;
// Slopes agree to 1/this of the pair's slope.
inline constexpr double jumpSlopesAgree = 100.0;
// A pair's slopes break, or its lines may disagree, by this part of a pixel.
inline constexpr double jumpLeastSlopeChange = 0.5;
// A steep pair changes by more than this many times the pairs beside it.
inline constexpr double jumpSteepPair = 3.0;
// The values beside a pole the jump search placed are read this many
// times the closest look off it.
inline constexpr double jumpPlacedPoleLooks = 4.0;
// The curve beside a corner lies off the outer trend by this part of a pixel.
inline constexpr double jumpCornerOff = 0.5;
// The three differences after a step fit its pattern to 1/this of the step.
inline constexpr double jumpThirdDifferencesFit = 4.0;
// The values between the lines beside a pair lie on a side to 1/this of
// the jump.
inline constexpr double jumpLinesFit = 4.0;
// The middle of a pair holds no step within this part of the spread of its
// values from the parabola through them.
inline constexpr double jumpPairParabolaFit = 0.05;
// The stretch halved around a place where the code can break: this part of
// the pair's, and at least this many closest looks.
inline constexpr double jumpWrittenStretch = 0x1p-16;
inline constexpr double jumpWrittenLooks = 256.0;
// A step at a divisor's zero is looked at where the curve changes by
// 2/this of the step, and stays when its sides lie this part of it apart.
inline constexpr double jumpWrittenZeroSpread = 200.0;
inline constexpr double jumpWrittenZeroStays = 0.5;

// (end of the jumps section)

} // namespace breaktuning
