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

// Halvings that put a sample on the view's edge: more than a double's
// digits, so the halving always ends where the two sides meet (the shape
// of any curve that leaves the view between two samples).
inline constexpr int viewEdgeHalvings = 64;
// Steps of the walk from a sample inside the view toward one outside it,
// and from a sample to its neighbour across the view's edge: a curve that
// leaves the view and comes back within one step is found by them.
inline constexpr int viewEdgeWalkSteps = 100;
// How close to a limit, as a share of the view's height, a halving onto
// the edge may stop: far less than a pixel.
inline constexpr double viewEdgeClose = 1e-4;
// Looks a few last digits off a place: the factor of the closest look at
// a place (curvebreaks::closestLook) that the edge searches step away by.
inline constexpr double edgeDigitLooks = 4.0;
// Where a sample on the view's edge stays off a jump or a place without
// value, as a share of the stretch halved: about a millionth, as a jump's
// ends do (a jump that falls on a sample, (x^2-9)/(abs(x+3)) at -3).
inline constexpr double edgeJumpEndShare = 0x1p-20;
// The look nearer the end of a halving that stopped short of the edge, as
// a share of the step back to the flat look (held by named case 125).
inline constexpr double edgeFlatLookShare = 1024.0;
// How much a side may change over those looks, in viewEdgeClose shares of the
// view's height, and still be flat as a jump's side is (held by named case
// 125).
inline constexpr double edgeFlatTolerance = 10.0;

// How near the edge, as a share of the view's height, a sample stands on
// it: farther off, the edge is still to be reached (a sample on the edge
// follows the last of a side closed in on, a side beside a listed pole is
// drawn on to the edge, a crossing's ends are looked at again).
inline constexpr double onEdgeShare = 1e-3;

// Closing in on a pole (poleapproach.cpp):
// Last digits of the pole within which a look without value still lets
// the side be carried to the edge (a pole where the rounding of a divisor
// leaves no value, e^x/sin(x) near -9 pi).
inline constexpr double poleRoundingDigits = 64.0;
// Pixels the value must move from the last sample for a look to become a
// sample: a tenth of a pixel adds nothing to the picture.
inline constexpr double poleLeastPixels = 0.1;
// Doublings of a last digit looked at past a pole placed a few last
// digits off (held by named cases 125 and 145).
inline constexpr int polePastDoublings = 16;
// Halvings skipped at each look below the halvings, toward a pole at 0
// that the curve reaches only far closer than a pixel (held by named case
// 25).
inline constexpr int poleReachExponent = 16;
// The first halving at which the end of a stretch across the view moves
// nearer its pole (a share 2^-11 of the stretch).
inline constexpr int poleFirstLook = 11;
// Places looked at between two poles whose sides lie beyond the same edge,
// for the curve coming back into the view between them.
inline constexpr int poleBetweenLooks = 16;
// The ends of a stretch across the view are looked at this share of it in
// from the poles or samples (held by named case 59).
inline constexpr double poleInset = 1024.0;

// Breaking the curve at listed poles (polebreaking.cpp):
// halvings of the distance from a listed pole to the sample beyond it in
// the search for values beside it: a stretch down to a thousandth of the
// samples' step is found (a quotient whose poles fall on samples).
inline constexpr int poleValueLooks = 10;
// Samples' steps out from a listed pole within which the curve must run
// off for the pole to break it (curvebreaks::runsOffToward).
inline constexpr double poleRunOffSteps = 4.0;

// Reaching the edges beside listed poles (edgereach.cpp):
// pixels out from the pole where the looks toward it start.
inline constexpr double reachPixels = 3.0;
// The first distance, in closest looks at the pole, at which a side
// without value next to the pole is looked at again, doubling.
inline constexpr double reachDoublingStart = 8.0;
// The first look nearer a pole at 0 than its closest look, as a share of
// it (2^14), and the share each further look moves nearer (2^16): a side
// that reaches the edge only far closer than a pixel (held by named case
// 145).
inline constexpr double reachNearerStart = 16384.0;
inline constexpr double reachNearerStep = 65536.0;
// Parts of the reach looked at where none of the halving looks is in the
// view: a wave faster than the pixels beside a pole comes in between them.
inline constexpr int reachFineLooks = 48;
// Parts each step between two looks in the view is split into, to draw a
// dip into the view beside a pole.
inline constexpr int reachDipLooks = 4;
// How many times the changes beside it a change between neighbouring
// numbers must be to be a step (a step beside a pole), not the steep side.
inline constexpr double reachStepFactor = 16.0;

// Drawing a dip through a listed turning point (edgereach.cpp): where
// the turning points in the view number one in this many samples or more,
// the samples are scanned for a pair beyond one edge before the list is
// looked through (a fast wave).
inline constexpr int extremeScanSamples = 16;

// Steep crossings of the view (steepcrossings.cpp): halvings in a row that
// land farther out of the view end the search for a place in it between
// samples beyond opposite edges: the values run away, as toward a pole.
inline constexpr int crossingFartherOut = 4;

// (end of the breaking section)


// ---------------------------------------------------------------------------
// Closing in on jumps between samples (refineJumps)

// (end of the jumps section)

} // namespace breaktuning
