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

// -- The sieve of the refined points (pointsieve.cpp)

// Two refined poles closer than this part of the sampling step (at least
// the least step below) are one, unless each runs off toward the other
// over a stretch wider than this many of their last digits (held by named
// case 152, e^(1/x)/(x^2-1)).
inline constexpr double samePoleSteps = 1e-3;
inline constexpr double samePoleLeastStep = 1e-9;
inline constexpr int twoPolesLastDigits = 4096;
// Two points of one kind, or a root at an end of the values and a listed
// root, closer than this part of a feature step are one.
inline constexpr double samePointSteps = 1e-3;
// A turning point whose value is below this part of the values a step
// beside it touches the axis (a root of even order, or a corner on the
// axis); one below the next part is looked at by the least of |f|
// within a step over the share after, by this many thirdings; and the
// value must be below the last part of the values that close beside it.
inline constexpr double touchRounding = 1e-10;
inline constexpr double touchNear = 1e-6;
inline constexpr double touchCloseShare = 1000.0;
inline constexpr int touchThirdings = 200;
inline constexpr double touchCloseRounding = 1e-4;
// A touching root within this part of a feature step of a listed root is
// that root.
inline constexpr double sameRootSteps = 1e-6;
// The last digits of an end of the values over which its value must change
// by more than the value itself, for the end to be a root.
inline constexpr int endRoundingLastDigits = 16;
// The last digits beside a turning point at 0 where a value below the
// normal numbers (the size below) shows the 0 is made by underflow.
inline constexpr int underflowEdgeLastDigits = 16;
inline constexpr double belowNormal = 1e-250;
// A feature step halved this many times is the reach within which a point
// beside 0, where the function has no value, is the search's rounding of
// 0 (held by named case 158, (1-cos x)/|x|).
inline constexpr int nearZeroHalvings = 20;
// A turning point or inflection whose value is within this part of the
// hole's (relative to 1 at least) is the hole.
inline constexpr double holeValueTolerance = 1e-6;
// A root at a hole whose value is below this part of the values a feature
// step over the share after beside it is the hole's.
inline constexpr double holeRootShare = 1e-6;
inline constexpr double holeBesideShare = 1000.0;
// How far about a point, in feature steps, a typed restriction is asked
// whether it leaves the point out.
inline constexpr double leftOutSteps = 1e-6;

// -- The candidates along the samples and far out (curvepoints.cpp)

// The second derivative's step is the sampling step over this; without a
// sampling step, the fixed one below.
inline constexpr double secondStepsPerSample = 1000.0;
inline constexpr double secondStepWithoutSamples = 1e-6;
// The slope's sign along the samples is told on a feature step over this.
inline constexpr double slopeStepsPerFeature = 100.0;
// The places far out where the values are asked to keep a level: at
// 100 000 on each side, and 95 000 for the one open side; the level's
// tolerance and the largest slope there.
inline constexpr double farOut = 100000.0;
inline constexpr double nearerFarOut = 95000.0;
inline constexpr double farLevelTolerance = 0.005;
inline constexpr double farLevelSlope = 1e-8;
// The places (at 500 on each side, a span of 1000) where the slopes are
// asked to keep to an oblique line, and the tolerance of the slopes.
inline constexpr double obliqueLook = 500.0;
inline constexpr double obliqueLookSpan = 1000.0;
inline constexpr double obliqueTolerance = 0.01;

// -- The vertical asymptote search (asymptotesearch.cpp, poleshapes.h)

// The slope of the sample before a short broken stretch past which the
// gap is a candidate asymptote: where trig runs in degrees or gradians,
// and otherwise (held by named case 112, 3tan(x/2)-1 in degrees).
inline constexpr double steepGapSlopeInDegrees = 1.5;
inline constexpr double steepGapSlope = 5.0;
// The most samples a broken stretch spans and is still a steep gap.
inline constexpr int steepGapLongest = 25;
// How near a listed pole a steep gap's middle may lie and be another.
inline constexpr double steepGapPoleApart = 0.1;
// How many turning points make a curve a wave that swings many times,
// beside which alone the misses of the trends and the lag of the secant
// are asked of a pair (held by named case 24, cos(100x)+abs(x-7.3)^(-0.3)).
inline constexpr int manySwingsTurns = 20;
// The least part of the pair's step that the third differences on both
// sides of a pair must reach, with opposite signs, for the trends to
// overshoot: a smooth curve's are its rounding alone.
inline constexpr double overshootThirdShare = 0.05;
// The least part of the spread of the fitted samples that both trends'
// misses must reach (a wave's turns the samples follow miss by rounding).
inline constexpr double overshootSpreadShare = 0.1;
// The least ratio of the smaller miss to the larger: alike as on the two
// sides of one pole, not as beside a pole in the next pair.
inline constexpr double overshootMissesAlike = 0.2;
// The part of the smaller slope below which the secant of a pair whose
// slopes keep one way lags them: a pole of even order and a turn beyond it
// within a step (held by named case 124, e^x/x^2).
inline constexpr double secantLagShare = 0.5;
// The looks from a lone sample without value start from samples at least
// a feature step over this from it.
inline constexpr double loneGapReachShare = 4.0;
// The closest looks at the middle of a pair below which its samples are
// moved out, to start the looks past the rounding of the place (held by
// named case 10, ln(x^2) at 0).
inline constexpr double pairClosestLooks = 65536.0;
// How many closest looks beside a place the values just beside a pole are
// asked at.
inline constexpr double besidePoleLooks = 4.0;
// The width, in pair widths, from which a place is asked to be a pole, or
// a limit the values only come down to.
inline constexpr double poleLookPairs = 4.0;
// A view is dense with poles where the poles the pairs show pass this
// many a pixel column passed, counted over this many columns at least
// (tan(x)+tan(2x)+...+tan(30x), whose poles no divisor names).
inline constexpr double densePolesPerColumn = 2.0;
inline constexpr double densePolesColumnsAtLeast = 64.0;
// In a view dense with poles the sampling placed, a pair of samples that
// spans this many pixel columns at most is looked at for one pole alone
// (the samples of such a view lie two columns apart), and a candidate
// root, turn or inflection within the columns below of a placed pole is
// not refined (a sum of many 1/sin(kx)).
inline constexpr double densePairColumns = 4.0;
inline constexpr double placedPoleColumns = 2.0;
// A pole found within this distance, and within the pair's width over the
// share below, of a listed one that is one pole with it is that pole;
// the same share of a width tells a pole near an end of the values, or the
// middle of a gap of rounding, listed already.
inline constexpr double listedPoleReach = 0.1;
inline constexpr double listedPoleReachShare = 4.0;
// A zero of a divisor in a gap without value is looked for from a step of
// the view over this on each side (held by named case 64, e^x/(1-cos x)).
inline constexpr double divisorGapReachShare = 4.0;
// The doublings of the distance from the place at which the size's
// logarithm must keep rising toward a pole, and the part of each rise it
// may lose (a 1/64th; held by named case 177, ln(x)/x^2).
inline constexpr int poleRiseLooks = 4;
inline constexpr double poleRiseSlack = 64.0;
// The doublings of the feature step over which a stretch without value is
// followed beyond the samples to its first value (held by named case 20,
// e^(1/(x-1)) in a view about 1).
inline constexpr int beyondSamplesDoublings = 40;
// A pole farther from an end of the values than this part of the width
// is another pole than the end's (held by named case 119, e^(1/x)/ln(x)).
inline constexpr double endPoleApart = 1e-6;
// The widest gap of rounding between two ordinary values, relative to the
// place (at least 1), whose middle is a pole, and the widths of the gap
// from which both sides are seen to run off (tan within 1e-8 of a pole).
inline constexpr double roundingGapWidth = 8e-6;
inline constexpr double roundingGapLookFrom = 1024.0;
// How far past an end of the values, relative to the place (at least 1),
// values too large for a number are asked for beyond a gap of failed steps
// at a divisor's zero (held by named case 105, e^(1/x)/(1-cos x)).
inline constexpr double divisorGapWidth = 4e-6;

// (end of the listing section)


// ---------------------------------------------------------------------------
// Breaking the curve at listed poles and reaching the view's edges

// (end of the breaking section)


// ---------------------------------------------------------------------------
// Closing in on jumps between samples (refineJumps)

// (end of the jumps section)

} // namespace breaktuning
