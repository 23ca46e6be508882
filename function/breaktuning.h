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

// Halvings that find a domain's end between a sample with a value and one
// without (held by named case 146).
inline constexpr int endHalvings = 50;
// Most samples put from the sample with a value toward the end of the
// domain, a curve that runs on to its end or upright into it (held by named
// case 146).
inline constexpr int endSamples = 24;
// Halvings onto the view's edge, toward a pole that falls on a sample, and
// onto a place in the view where a side of a pole crosses the whole view
// within a sample's step (a pole on a sample, far outside the view).
inline constexpr int edgeHalvings = 64;
// The samples toward an end stop once the value is this close to the
// end's, in pixels, a curve that turns upright into its end (held by named
// case 146).
inline constexpr double endCloseEnoughPixels = 0.1;
// Halvings enough to reach neighbouring numbers between any two doubles:
// the end of a run-off onto the view's edge (a logarithm at 0) and the
// change of sign beside a pole past the largest number.
inline constexpr int neighbourHalvings = 1100;
// The share of a sample's step that a place is set beside a lone place
// without value (a hole or a jump on a sample).
inline constexpr double besideLoneStep = 0x1p-20;
// Closest looks kept off a lone place without value, and off a pole whose
// values pass the largest number (a jump on a sample; a pole beside an
// overflow).
inline constexpr double besideLooks = 4.0;
// Closest looks to the first place out from a pole whose values pass the
// largest number (a pole beside an overflow: the values before the sign
// changes).
inline constexpr double overflowFirstLooks = 8.0;
// Parts of the reach that the change of sign beside an overflowing pole is
// closed in on: a third of the reach is one pixel, so a thousandth of one
// (a pole beside an overflow).
inline constexpr double signChangeReachParts = 3000.0;

// (end of the domain section)


// ---------------------------------------------------------------------------
// Places where the written code can break (breakplaces.cpp) and the
// rounding at a crossing (roundingcrossing.h, inflectionlean.h)

// More places than this in one pixel column are looked at per column: the
// first and the last in it stay (a divisor with many zeros to a column,
// 1/sin(100x) in a view 20000 wide).
inline constexpr int densePerColumn = 4;

// Where a part of the written code is tried as a line or a parabola, as
// fractions of the stretch from its low end: off any simple fraction of
// it, so that no period of a wave or step in the part lines up with them.
inline constexpr double writtenTryAt[4] = {0.0917, 0.3141, 0.6733, 0.9277};
// How far a part's values at the middle tries may lie off the line through
// the outer two, relative to their size and the line's rise over the
// stretch, and the part still be a line a x + b.
inline constexpr double writtenLineWithin = 1e-10;
// The same for a parabola through three tries, off at the fourth, relative
// to the values and the sizes of its terms.
inline constexpr double writtenParabolaWithin = 1e-10;
// Steps along the line from the part's own value that bring a reckoned
// place to the last digits (the line through far values leaves it off by
// their rounding, 1e-11 in a view 200000 wide).
inline constexpr int writtenTangentSteps = 2;
// Last digits a place is moved at most each way to where the part has just
// reached its level.
inline constexpr int writtenLastDigits = 4;
// Last digits looked at each way about where a gint argument tops out, for
// the number at which it is the whole number (the shape: a wave or a
// parabola under gint whose top is a whole number, gint(2sin(x))).
inline constexpr int touchLastDigits = 4;
// How near a whole number an angle in the unit's own measure counts as it
// (360 degrees, 400 gradians), relative to its size, for the zeros of a
// divisor k sin(u) + m in degrees or gradians, which lie on whole angles
// (e^(x/60)/(1-cos x)).
inline constexpr double wholeAngleWithin = 1e-9;
// Two angles of one level closer than this fraction of a turn are one
// (cos x = 1, sin x = -1), so that their zeros come once.
inline constexpr double sameAngleWithin = 1e-12;
// How near a whole number the top of a parabola under gint counts as it,
// relative to its size.
inline constexpr double wholeTopWithin = 1e-9;

// The most decimals a short decimal standing for a place may have.
inline constexpr int shortDecimalMost = 17;
// A flat root of odd order across the rounding (its terms cancel, as in
// (x+1)^3 (x-1) written out, near -1): the values on the stretch of
// rounding, and at its middle, are at most this fraction of those at the
// reach (beside a jump across the target one of them is not).
inline constexpr double roundingStretchSmall = 1e-3;
// A side has settled where its values have come down to at most this
// fraction of those at the reach.
inline constexpr double roundingSettledDown = 0.5;
// A stretch of rounding is at most the shorter reach over this (the values
// settle far out where the curve only comes down toward some other place).
inline constexpr double roundingStretchInReach = 4.0;
// How far out from the stretch's middle, in widths of the stretch, the
// level v is read at which the root is the middle of the two sides.
inline constexpr double roundingLevelOut = 8.0;
// Halvings of the distance to that level on each side, at most.
inline constexpr int roundingLevelHalvings = 60;
// A short decimal stands for the root where it lies within the stretch's
// width over this of it.
inline constexpr double roundingDecimalInStretch = 64.0;

// An inflection found on a step h is told again on a step this many times
// finer (the second difference on h leans off the curve's own bend by its
// fourth derivative times h^2: a polynomial whose turns all lie within one
// pixel).
inline constexpr double leanFiner = 1024.0;
// And once more on a step this many times finer still (finer yet, the
// rounding of terms that cancel moves the place more than the lean).
inline constexpr double leanFinest = 32.0;
// The bend on the finer step counts at the place where it is above this
// fraction of the sizes of the three values.
inline constexpr double leanBendHere = 1e-6;
// And out from the place where it is above this fraction of them (beside
// a root of tan in degrees the values' own rounding swings the finer
// differences).
inline constexpr double leanBendOut = 1e-11;
// The change of the finer bend is looked for out to this many steps h.
inline constexpr double leanReachSteps = 4.0;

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

// (end of the jumps section)

} // namespace breaktuning
