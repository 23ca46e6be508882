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

// How far from its candidate, in steps of the view, a point is looked for
// when the candidate's own samples do not hold it.
inline constexpr double reachSteps = 32.0;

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
