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
