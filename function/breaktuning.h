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

// Slots of the values the jump search reads back, as bits of their count
// (2^8 = 256): a pair's halvings toward a pole and the searches beside it
// read each other's looks. Bounds what is evaluated, never a value.
inline constexpr int jumpLookSlotBits = 8;
// Steps of the walk over a pair of samples that looks for a jump in it,
// each step whose change stands out halved: steps of gint beside a pole
// in a wide view (held by named cases 170 and 174).
inline constexpr int jumpWalkSteps = 100;
// A walk's step is halved again once it changes by more than this many
// times the steps of a steep side before it: a step on a steep side.
inline constexpr double jumpWalkSteadyFactor = 2.0;
// A jump just past a walk's step's end, the step changing by less than
// this part of it, is the next step's: the rounding of a zero over zero
// short of a jump (held by named case 147).
inline constexpr double jumpPastStepPart = 0.5;
// A shown sample within this part of the view's height of an edge stands
// on it; farther off, the curve leaves the view by a step: a step taller
// than the view.
inline constexpr double jumpOnEdge = 1e-3;
// The samples beside a pair lie on their own trends to 1/this of the
// pair's offset from them where both sides hold (held by named case 174).
inline constexpr double jumpTrendHolds = 4.0;
// A side runs away, each growth this many times the one before at least:
// a step beside a pole, where no trend holds on the pole's side.
inline constexpr double jumpRunAwayGrowth = 1.5;
// The steps the differences beside a pair tell from either side agree
// within this factor: a step on a cubic or an exponential in a wide view.
inline constexpr double jumpStepsAgree = 2.0;
// Sides that keep their trends to 1/this of a step smaller than a pixel
// hold no pole: steps of a quotient of gint far from its pole (held by
// named case 175).
inline constexpr double jumpStepOnTrends = 256.0;
// Slopes beside a pair agree to 1/this of the pair's slope: a jump between
// sides of one slope.
inline constexpr double jumpSlopesAgree = 100.0;
// A pair's slopes break, or the lines beside it may disagree, by this
// part of a pixel over the pair: smaller steps are no jump the walk finds.
inline constexpr double jumpLeastSlopeChange = 0.5;
// A steep pair changes by more than this many times the pairs beside it:
// a jump between sides of different slopes, or in the view's last pair.
inline constexpr double jumpSteepPair = 3.0;
// The values beside a pole the jump search placed are read this many
// closest looks off it: a pole beside a stretch without value.
inline constexpr double jumpPlacedPoleLooks = 4.0;
// Beside a corner the curve lies off the outer trend by this part of a
// pixel where a step hides in it: a step between a falling and a rising
// side.
inline constexpr double jumpCornerOff = 0.5;
// The differences after a step fit its pattern to 1/this of the step: a
// step on a cubic or an exponential in a wide view.
inline constexpr double jumpThirdDifferencesFit = 4.0;
// The values half way between the lines beside a pair lie on a side to
// 1/this of the jump: steps two samples apart on a bent curve (held by
// named case 174).
inline constexpr double jumpLinesFit = 4.0;
// The middle of a pair within this part of the spread of its values off
// the parabola through them holds no step: a step beside where the curve
// leaves the view.
inline constexpr double jumpPairParabolaFit = 0.05;
// The stretch halved around a place where the code can break: this part
// of the pair's, and at least jumpWrittenLooks closest looks (held by
// named case 143).
inline constexpr double jumpWrittenStretch = 0x1p-16;
inline constexpr double jumpWrittenLooks = 256.0;
// A step at a divisor's zero is looked at where the curve's own change
// is 2/jumpWrittenZeroSpread of the step, and stays a step where its sides
// lie jumpWrittenZeroStays of it apart there: a hole of a zero over zero
// that halving takes for a jump.
inline constexpr double jumpWrittenZeroSpread = 200.0;
inline constexpr double jumpWrittenZeroStays = 0.5;
// A view is dense with poles once this many pairs hold two poles within a
// crowded column, more than half of those holding one: sums of many
// tangents in a wide view.
inline constexpr int jumpDensePairs = 32;
// A pole's column is crowded where the signs at this many places across it
// change jumpCrowdedChanges times or more: a few poles a column, not one.
inline constexpr int jumpColumnLooks = 16;
inline constexpr int jumpCrowdedChanges = 6;

// (end of the jumps section)

} // namespace breaktuning
