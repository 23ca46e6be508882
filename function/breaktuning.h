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

// -- Budgets and halvings

// Evaluations per sample the searches for breaks may spend on sample pairs
// where they find none: past it only pairs that stand out are looked into,
// so a replot costs about what sampling does (a wave faster than the
// samples, held by named case 22).
inline constexpr int fruitlessLooksPerSample = 32;
// How many times a pair must change more than its neighbours, or lie
// beyond their sizes, to stand out once that budget is spent (a jump or a
// pole beside a wave faster than the samples).
inline constexpr double standsOutFactor = 3.0;
// The most halvings of a search down to neighbouring numbers: more than
// the binary places from the largest double to the smallest, so that every
// such search ends where its two ends meet.
inline constexpr int halvingsToNeighbours = 1100;
// How many last digits of a place the nearest look keeps away from it,
// where the rounding of the place itself stops mattering.
inline constexpr double closestLookDigits = 256.0;
// How many nearest looks away the values beside a place found are read
// (a stretch without value beside a pole, held by named case 60).
inline constexpr double besideLooks = 4.0;

// -- Poles: a run off toward a place (runsOffToward, endsAtOwnValue)

// Past the sizes a sum of ordinary values comes near: the end of a stretch
// where the value is too large for a number (e^x past 709.78, held by
// named case 0).
inline constexpr double pastLargestSize = 1e250;
// Past the sizes an ordinary value of a curve drawn on a page comes near
// (a divisor that loses its digits to rounding away from its zero).
inline constexpr double ordinaryLimit = 1e12;
// How far from 0, in widths of the look, an end of the values may lie for
// its own value to be told from a pole's run (x^(x^0.1), held by named
// case 207).
inline constexpr double ownValueNearZero = 1e-9;
// How far past the end of the values the own value is checked: this many
// binary places above its last digit, and no nearer 0 than ownValueFloor.
inline constexpr int ownValueDigits = 20;
inline constexpr double ownValueFloor = 1e-290;
// The share of the change over the look's width within which the values
// beyond that end stay at an own value (a pole's run does not).
inline constexpr double ownValueFlat = 1e-3;
// How far, relative to the place's size, a gap of rounding reaches from a
// divisor's zero (1 - cos x within 6e-7 of 0 in degrees, held by named
// case 64).
inline constexpr double roundingReach = 4e-6;
// The least part of the run's first value by which a run must have moved
// to run off.
inline constexpr double runFarEnough = 0.1;
// Each step of a run no less than this share of the step before, and its
// growth no less than this share of the growth before.
inline constexpr double runStepKept = 0.9;
// A step may grow by this factor over the one before and still hold the
// rise (ln x keeps its step, 1/x doubles it and grows by a steady factor).
inline constexpr double runStepHeld = 1.25;
// Steps in a row whose rise did not fade that make a run off, and the
// share of the first step the last must keep (x^(3/20) fades by 0.9 a step).
inline constexpr int runHeldSteps = 8;
inline constexpr double runStepLeft = 0.5;
// Steps of a run at least, up to where the values stop, for the stop to
// tell whether it ran off.
inline constexpr int runShortest = 3;
// A value nearer the place past a stretch without value turns back from
// the run where it lies this share of the last value back.
inline constexpr double runTurnsBack = 1e-9;
// A look that moves by no more than this share of the value is calm;
// calmLooks such in a row have settled (beside a hole, never beside a pole).
inline constexpr double calmChange = 1e-5;
inline constexpr int calmLooks = 3;
// The share of the size where a run turned back within a gap of rounding
// that the values after it must keep.
inline constexpr double turnedAtKept = 0.5;
// How far, as a share of their difference, a look half way between two
// halvings may lie outside their values and still run one way (sin(1/x)
// in gradians grows as a run does at the halvings).
inline constexpr double betweenLooksSlack = 0.25;

// -- Smooth stretches (parabolaFits and the searches that use it)

// Five values fit a parabola to this share of their spread, plus this
// share of their ends' sizes for the rounding (a root or a turning point,
// never a pole).
inline constexpr double parabolaSlack = 0.05;
inline constexpr double parabolaRounding = 1e-12;
// How many first halvings of a search look at the quarter points too, to
// stop as soon as the stretch left is smooth.
inline constexpr int smoothLooks = 12;
// The look beside the middle of a stretch, as a part of the stretch, that
// tells the side where the largest size lies (1/(x-0.001)+1/x, held by
// named case 59).
inline constexpr double besideMiddle = 128.0;

// -- Places a teacher types (plainness, plainPlaceNear)

// The most significant digits and decimals of a plain decimal place, the
// largest denominator q of p/q or p pi/q, and the most binary digits of a
// place of few of them.
inline constexpr int plainDigits = 12;
inline constexpr int plainDecimals = 15;
inline constexpr int plainDenominator = 12;
inline constexpr int plainBinaryDigits = 24;
// Last digits looked at below the halving's end, and numbers looked at in
// all, for the plainest place of a jump.
inline constexpr int plainDigitsBelow = 4;
inline constexpr int plainNumbersLooked = 10;
// Within this of 0 on both sides a jump's place is 0 (2x/2000 underflows
// below about 5e-321).
inline constexpr double besideZero = 1e-280;

// -- Settling on a value (settlesOn)

// Halvings looked at toward a place, and the halving from which on the
// value is drawn out to the place.
inline constexpr int settleHalvings = 24;
inline constexpr int drawnFrom = 12;
// Changes that grow by this factor, with the size by settleSizeGrowth,
// settleRunLooks times in a row are a pole's run, unless the value comes
// back below settlePeakFall of its peak.
inline constexpr double settleGrowth = 1.5;
inline constexpr double settleSizeGrowth = 1.25;
inline constexpr int settleRunLooks = 3;
inline constexpr double settlePeakFall = 0.5;
// The rounding of a zero over zero, as a share of the value.
inline constexpr double settleRounding = 1e-6;
// A logarithm's run: each change at least this share of the one before.
inline constexpr double logStepKept = 0.95;
// The last change must fall to this share of the first, and below this
// share of the change half way through the looks.
inline constexpr double settleFall = 1e-3;
inline constexpr double settleNearerFall = 0.5;

// -- A stretch without value (poleAtStretch)

// A stretch wider than this part of the looks' width is looked at again
// from stretchLooksAgain times its own width away (tan in degrees in a
// view 0.002 wide).
inline constexpr double stretchFewLooks = 512.0;
inline constexpr double stretchLooksAgain = 1024.0;
// The other end as large as this share of the run's end and over
// growingEnd times the value farther out: one pole's gap of rounding.
inline constexpr double otherEndShare = 0.1;
inline constexpr double growingEnd = 2.0;
// A gap of rounding is no wider than this share of the place's size
// (gint(x)/(1-cos(x)) in gradians).
inline constexpr double roundingGapWidth = 8e-6;
// A stretch narrower than this part of the looks' width is looked at
// from its middle (sin(x)/(1-cos(x)) within 1e-8 of 0).
inline constexpr double narrowStretch = 1024.0;

// -- The pole search between two samples (poleBetween)

// How many widths of the pair away the looks for a run off start
// (e^(1/(x-1)) runs past the largest number within a thousandth of its
// pole, held by named case 20).
inline constexpr double poleLooksFrom = 4.0;
// How far the search splits the stretch into halves that are not smooth,
// and how many such halves it looks into at most: down to a thousandth of
// the stretch, no more halves than a wave ten times faster than the
// samples needs (sin(100x)+ln(abs(x-7.3)), held by named case 22).
inline constexpr int poleSearchDepth = 10;
inline constexpr int poleSearchHalves = 48;
// How many halves the second search, toward the other sign, looks into,
// and how many halves split as far as the search goes yet not smooth each
// search looks into (cos(100x)+abs(x-7.3)^(-0.3), held by named case 24).
inline constexpr int poleSearchOtherWay = 48;
inline constexpr int poleSearchRoughHalves = 3;
// The turns among the values at the eighths of a stretch that make a
// wave far faster than the samples (beside a step they turn twice).
inline constexpr int waveTurns = 3;
// A steep half's search ends short of its ends by this many binary places
// of the half, else it found the steep side of a pole beyond it.
inline constexpr int steepEndDigits = 20;
// Its last step this many times its first at least: steepening as beside
// a pole, where a finely split wave is all but straight.
inline constexpr double steepStep = 2.0;
// The look a part of a half from an end where its values turn, for a weak
// pole past the quarter point (cos(100x)+ln(abs(x-2))).
inline constexpr double besideEnd = 0.125;

// -- Halving between two samples (findBreak, sidesMeet)

// A jump's ends are looked at this part of the stretch away from its
// place: far below a pixel, far above the rounding of a zero over zero
// ((x^2-9)/(x-3), held by named case 161).
inline constexpr double jumpEndsBeside = 0x1p-20;
// The looks for a pole start at least this many nearest looks away (the
// pole of 1/(2cos(3x)-1), a shape held by named case 28).
inline constexpr double poleLooksFloor = 0x1p12;
// The look nearer the middle than besideMiddle, as a part of that look,
// that tells the side a pole one side settles at lies on.
inline constexpr double nearerMiddle = 1024.0;
// A jump beyond an edge by no more than this many half views is asked
// whether its sides meet.
inline constexpr double besideViewHalves = 2.0;
// The share of the jump across the places beside a jump's ends that the
// change kept must reach, else it is the rounding just short of a jump
// ((x^2-2.25)/(abs(x-1.5)), held by named case 133).
inline constexpr double roundingShortOfJump = 0.5;
// Whether two sides meet: looked at from this many nearest looks out at
// least, the distance divided by sidesMeetStep a look, the gap falling to
// sidesMeetFall of the one before, over sidesMeetLooks looks at least (an
// odd root crossing the view within a few last digits).
inline constexpr double sidesMeetFrom = 256.0;
inline constexpr double sidesMeetStep = 16.0;
inline constexpr double sidesMeetFall = 0.875;
inline constexpr int sidesMeetLooks = 3;

// -- Steps a pair of samples hides (the tests beside refineJumps)

// A pair's ends lie off a trend of their sides by more than three times
// their changes, the changes beside within twice each other
// (x-gint(x/2), held by named case 148).
inline constexpr double trendBreak = 3.0;
inline constexpr double trendsAlike = 2.0;
// A jump told from the lines or trends beside a pair is this many times
// what is left off them (gint(x)+x^2, held by named case 49).
inline constexpr double stepFitShare = 4.0;
// A value beside a corner more than this share of a pixel off the outer
// trend is a step hidden by the corner.
inline constexpr double cornerOff = 0.5;
// The stretch around a place where the code can break, as a part of the
// pair's (and at least so many nearest looks): the curve's own change is
// small there beside a step ((abs(x+1))/(x+1)+x^2, held by named case 86).
inline constexpr double writtenStretch = 0x1p-16;
inline constexpr double writtenStretchLooks = 256.0;
// At a divisor's zero the sides must lie this share of the step apart
// where the curve's own change over the pair is one over writtenSlopeShare
// of the step ((x^2-53.29)/(abs(x-7.3)), held by named case 147).
inline constexpr double writtenSlopeShare = 200.0;
inline constexpr double writtenStepKept = 0.5;
// The last pair's change stands out by this many times the change before.
inline constexpr double lastPairStandsOut = 3.0;
// The least jump on a logarithmic axis, or where the view has no pixel
// size: a hundredth.
inline constexpr double logAxisLeastJump = 0.01;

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
