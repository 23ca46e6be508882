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
inline constexpr int edgeHalvings = 64;
// Steps of the walk from a sample inside the view toward one outside it,
// and from a sample to its neighbour across the view's edge: a curve that
// leaves the view and comes back within one step is found by them.
inline constexpr int edgeWalkSteps = 100;
// How close to a limit, as a share of the view's height, a halving onto
// the edge may stop: far less than a pixel.
inline constexpr double edgeClose = 1e-4;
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
// How much a side may change over those looks, in edgeClose shares of the
// view's height, and still be flat as a jump's side is (held by named case
// 125).
inline constexpr double edgeFlatTolerance = 10.0;

// (end of the breaking section)


// ---------------------------------------------------------------------------
// Closing in on jumps between samples (refineJumps)

// (end of the jumps section)

} // namespace breaktuning
