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
inline constexpr double loneBesideLooks = 4.0;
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

// A flat place (flatplaces.h): the values about a root, a turn or an
// inflection count as level only where they stay within their rounding
// this many of the place's own last digits to each side (an ordinary root
// leaves the level within a few; x^3-6x^2+12x-8 stays on it some 5e10 of
// them about 2).
inline constexpr int flatLeastDigits = 65536;
// Far from 0, where those last digits are coarser, a stretch this wide
// counts as level, a tenth of the last decimal of a root's label
// (arccos(cos x) at -98640 in degrees, level over 1.2e-6).
inline constexpr double flatLeastWidth = 1e-7;
// Near 0, where the place's last digits are far below the rounding of the
// values, the least stretch is the reach (1024 steps of the view) halved
// this many times, the step halved 24 times (an inflection of (x+1)^2 (x-2)
// found 1.3e-9 off 0, whose values there are level within their rounding
// over 3e-16 only).
inline constexpr int flatLeastHalvings = 34;
// A smooth turn whose values two steps h to each side bend less than this
// share of what a parabola through the values a view's step away would
// (a quartic bends a millionth of it, a turn on a curve that bends at all
// about as much) may lie in a flat stretch, and is looked at as a flat
// extreme ((x+5)^4 written out, at -4.99996).
inline constexpr double flatterBendShare = 1.0 / 16.0;
// A smooth turn's bend over two steps h to each side within this many
// times the bound on its values' rounding is the rounding's, and the turn
// is looked at as a flat extreme ((x+3)^4+1 written out, at -2.9994).
inline constexpr double bendRoundings = 16.0;
// Only a bend this share of the values' size or less is looked at so.
inline constexpr double bendLooksFlat = 0x1p-20;
// How far out, in steps of the view, a flat stretch is followed: in a view
// zoomed onto it the stretch spans many pixels ((x-5)^3 written out, level
// within 2.5e-4 of 5, in a view 0.02 wide), and level values farther out
// than a view's width are a level stretch of the curve, no place.
inline constexpr double flatReachSteps = 1024.0;
// How far out, in steps of the view, the values of a flat stretch are
// followed before they count as a level stretch of the curve: a view
// zoomed inside a stretch lists the one place it stands for ((x-5)^4
// written out, level within 5.6e-4 of 5, in a view 2e-4 wide; (x-5)^7
// written out, level within 0.037 of 5, in a view 2e-4 wide, hundreds of
// views; (x+6)^5 written out, level within 4.5e-3 of -6, in a view 2e-6
// wide, thousands of views; a twelfth power written out, level within 0.1
// of its place, in a view 2e-6 wide, 50 000 views).
inline constexpr double flatFollowSteps = 0x1p26;
// The rounding at the place a flat stretch is measured by is at most this
// many times the rounding at the stretch's ends: where it is more, the
// band is the rounding of terms that cancel at the place (poles of several
// terms, whose rounding falls off as the square of the distance), which
// does not reach out along the curve. A power of degree 12 written out
// changes its rounding some tens of times over its level stretch.
inline constexpr double flatRoundingSpread = 64.0;
// The values a look beyond a flat stretch's end leave its level by at
// least this share of their own rounding (a quarter): a look within the
// rounding tells nothing of where the values leave the level; held by
// named case 320 (poles that cancel) and the written-out powers' cases.
inline constexpr double flatBeyondRoundings = 0.25;
// How many times the level of a flat place read off a value at its edge
// is read again at the middle of the stretch it gives.
inline constexpr int flatLevelLooks = 3;
// A level bend whose values are level within their rounding over no
// stretch about the place its search ended on is looked for where the
// curve is levelest in the candidate's bracket and a view's step about it
// (inflectionsearch.cpp), closed in on by this many thirdings (to a
// 16000th of it).
inline constexpr int flatNearThirdings = 24;
// It is closed in on again at most this many times, each on a step a
// quarter as long (to a 1024th of the first), while the slope on the step
// stands this many times beyond the bound on its values' rounding.
inline constexpr int flatNearLooks = 6;
inline constexpr double flatNearRoundings = 16.0;
// Only where the slope at the first place is this share of the values'
// rise over eight steps to each side at most: a level bend's is some 1e-3
// of it, sin x's at its inflection an eighth.
inline constexpr double flatNearLevelShare = 1e-2;
// A candidate's bracket in which the values rise by at most this share of
// what the slope at its steeper end gives over its width levels off inside
// (a level bend's: a cubic's a third, a fifth power's a fifth), and the
// level bend the rounding hid is looked for in it whatever the view's
// height (-(x-0.5)^3-4 in a view 0.02 wide and 2e-5 high).
inline constexpr double levelOffRise = 0.5;
// Steps of the view to each side of a bend found where the curve is level
// to the pixel within which the flat place it stands for is looked for,
// and on which the curve's bend is told beside it, beyond the rounding of
// a level bend of high order;
inline constexpr double flatBendSteps = 4.0;
// and at most this many, four times as many at each look.
inline constexpr double flatBendMostSteps = 64.0;
// Halvings of the edge of a flat stretch between the last look on the
// level and the first off it (the edge to a 65536th of its distance).
inline constexpr int flatEdgeHalvings = 16;
// The first look off the level lies at most this many times the rounding
// off it: the values leave a flat place little by little, where beside the
// open end of a jump they leave it at once ((x^2-1)/|x-1| next to 1).
inline constexpr double flatEdgeRise = 8.0;
// A root or an inflection is a flat place where the values a stretch's
// width beyond its ends lie at least this many roundings off the level
// (a double root's lie nine, a line's three, where its rounding widens it
// to a band: (x^2)/(1-cos(x)) at 0.043 in gradians).
inline constexpr double flatGrowth = 5.0;
// Nor are they farther off than this many roundings (a fourfold root's lie
// 81, an eightfold one's 6561, a twelvefold one's 531441, times the few
// roundings the values at the edges lie off): beyond that a jump or a
// place without value lies beside the stretch ((x^2-9)/|x+3| next to -3 in
// gradians; (x^2-9)/|x-3| in a view 1e-5 wide about 3, whose values lose
// digits there, the jump 6e8 roundings high).
inline constexpr double flatFarRise = 0x1p23;
// How many times a flat extreme's stretch is looked for again from beyond
// an end where the values lie farther the extreme's way (the search ended
// a few last digits of the value off its top: -x^4+3 at -0.00018).
inline constexpr int flatExtremeLooks = 3;
// Up to this many times while the stretches widen, as up the sides of a
// flat place (the double root of x^3+0.221x^2-27.65078975x-58.0512615 in
// a view 2e-4 wide, found 2.8e-7 off it, nine stretches of its rounding
// away).
inline constexpr int flatWideningLooks = 12;
// Values within this many roundings of 0 lie on the sides of a root.
inline constexpr double flatNearZeroRoundings = 16.0;
// The most decimals of the number a flat place is put at, those of the
// finest label (an x intercept's six); a stretch that holds none is put at
// its middle.
inline constexpr int flatPlainDecimals = 6;
// How far, in a view's steps, the number read in a root's band of rounding
// on a slope may lie from the root the search settled on
// (flatplaces::rootInBand): some 1.6e-6 of the view.
inline constexpr double bandPlaceSteps = 4e-4;
// The root read off the slope across a band of rounding
// (flatplaces::rootOnSlope): the line is fitted at this many looks, and the
// slope tells the root where the line rises across them by this many times
// the farthest any value strays from it.
inline constexpr int bandFitLooks = 33;
inline constexpr double bandFitPlain = 8.0;
// Labels of this many decimals and more (a turning point's four) show no
// flat place put on a rounding half of their last decimal.
inline constexpr int flatHalfDecimals = 4;
// Where a stretch holds two numbers or more of a length, the one at its
// middle is meant only where it lies within this share of a last decimal
// of the middle: -(x-2.25)^8-1.5 written out is level within its rounding
// from below 2.2 to above 2.3, and 2.3, half a decimal off its middle, is
// no more its place than 2.2.
inline constexpr double flatPlainShare = 0.25;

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

// How far from its candidate, in steps of the view, a point is looked for
// when the candidate's own samples do not hold it.
inline constexpr double reachSteps = 32.0;

// The stretch below a view's step within which two places count as one
// root, as a count of halvings of the step (2^-20 of it); any shape of
// function whose root lies between samples.
inline constexpr int sameRootHalvings = 20;
// How many of a place's own last digits away the side of a crossing is
// read, nearer than which an exact sine or cosine can turn it; held by
// named case 110.
inline constexpr int crossingLastDigits = 4096;
// The factor between the looks at the side of a crossing, from that many
// last digits in toward the place; held by named case 110.
inline constexpr int crossingDigitsFactor = 16;
// The looks out from a place where the value may only touch the target,
// and the factor between them; held by named case 131 (a double root).
inline constexpr int touchLooks = 4;
inline constexpr double touchLookFactor = 16.0;
// The least share of the bracket's values a jump at a step's end has, far
// above the rounding about a flat root; held by named case 176.
inline constexpr double stepEndShare = 1e-3;
// A stretch of the target value is looked along up to this part of a step
// (a thousandth); held by named case 180 (a step beside a stretch of 0).
inline constexpr double targetStretchSteps = 1000.0;
// The part of the bracket's values within which two values at a crossing
// lie in each other's rounding, and a side settles on the target; held by
// named case 180.
inline constexpr double crossingRounding = 1e-6;
// The part of a step from which the values are looked at coming to a root
// as a power of the distance (a sixteenth); held by named case 18 (an odd
// root of odd order).
inline constexpr double comesFromStepPart = 16.0;
// The step of the slope's differences at a turn, as a part of the view's
// step (a thousandth: far below the view's detail, far above the rounding
// of the values); any curve that turns smoothly.
inline constexpr double turnStepParts = 1000.0;
// Where the slope's sign is lost on that step all about the candidate, it
// is told on the step of the view over this many parts, the step its
// candidates' slopes were told on (a turn of a curve far from 0 in a view
// zoomed onto it).
inline constexpr double turnWideParts = 100.0;
// The finer step on which a turn beside a pole is told again, as a part of
// that step; a pole beside the turn of a difference (tan in a wide view).
inline constexpr double turnFineParts = 8.0;
// The step a thousand times finer on which the slope must turn the same
// way, and how far out (in steps of the difference) the turn is looked for
// on it; a curve that swings within a few steps of the difference.
inline constexpr double turnFinerParts = 1024.0;
inline constexpr double turnFinerReach = 4.0;
// The innermost look at which the values themselves must still turn, as a
// part of the step of the difference; a double root of an expanded cubic.
inline constexpr double valuesTurnParts = 32.0;
// A corner: its slopes beside the place differ by at least this share of
// their difference a view's step out, and grow by at most this factor from
// two to four steps out; a corner whose slopes differ in size.
inline constexpr double cornerSlopesShare = 0.25;
inline constexpr double cornerSlopesGrowth = 1.75;
// Where the function has no value a view's step to a side of a turn, its
// slopes are told on a step halved down to this many steps of the
// difference at the least (64: far beyond the slopes beside the place);
// a bound on the values that cuts both arms of a corner a pixel out.
inline constexpr double cornerLeastReach = 64.0;
// A value this many times the values at the bracket's ends is a pole
// between two samples, no turn; a pole beside a turn.
inline constexpr double poleAboveSides = 1e6;
// How far out (in steps of the difference) a jump beside a turn is looked
// for, the factor by which one side changes more than the other, the share
// of the change a jump spans and the last digits it lies off the place;
// held by named case 134 (values that run on toward a jump's end).
inline constexpr double turnJumpReach = 16.0;
inline constexpr double lopsidedChange = 1e3;
inline constexpr double jumpShare = 0.25;
// and, where it is this share of the values or less, by more than this
// many times the bound on their rounding there.
inline constexpr double jumpWithinValues = 0x1p-20;
inline constexpr double jumpRoundings = 2.0;
inline constexpr int jumpOffDigits = 16;
// How far from a turn, in view steps, the open end of a recorded jump is
// looked for, and at how many places between the two (those on the far
// half of the way) the values must fall away from the turn's for it to
// stand; zooms onto a jump whose side runs on toward its open end
// ((x^2-1)/|x-1| at 1 in a view 0.002 wide, (x^2-9)/|x-3| at 3 in one
// 1e-8 wide, where the turn is found 1.5 steps from the end).
inline constexpr double openEndSteps = 2.0;
inline constexpr int openEndLooks = 8;
// The looks to each side of a turn whose third differences tell how far
// the values swing about a smooth curve there, and their spacing as a part
// of the step of the difference (far below the curve's own features, far
// above the place's last digits); a zoom onto a jump whose terms cancel
// beside it ((x^2-9)/|x-3| at 3 in a view 2e-5 wide, whose values swing by
// 2e-9), beside a view dense with poles, where the curve's own third
// differences on the step of the difference are far above the turn's
// depth on it (1/(sin(x) sin(2x) ... sin(10x)) in degrees on +-100000).
inline constexpr int roundingSwingLooks = 3;
inline constexpr double roundingSwingParts = 1024.0;
// How far from a recorded jump, in view steps, such a turn is looked at:
// the swing of the rounding beside a jump whose terms cancel there reaches
// far into a zoom onto it ((x^2-9)/|x-3| at 3 in a view 1e-5 wide, where a
// turn is found in it 49 steps from the jump).
inline constexpr double roundingJumpSteps = 64.0;
// An extreme at most this share of the bracket's values is looked for on
// the values themselves; held by named case 11 (a curve that touches 0).
inline constexpr double touchesZeroShare = 1e-6;
// How far out (in steps of the difference) a stretch of exactly equal
// values at an extreme is followed, where the rounding gives none of its
// own (a plateau of abs(sin x)/sin x in a wide view).
inline constexpr double turnTiesReach = 16.0;
// A step narrower than this many pixels, with values beyond it on both
// sides, is the extreme the curve draws, within one column; held by
// wideSteps (gint(0.001x^2) in views tens of thousands wide). A wider one
// is drawn flat (the bottoms of gint(2sin x) on +-360, 1.2 pixels wide,
// among the steps of a wave). The candidate's stretch is looked at this
// many times for it.
inline constexpr double stepExtremePixels = 1.0;
// Or narrower than this many, where its risers are lower than a pixel: the
// curve draws a smooth bottom there.
inline constexpr double smoothStepPixels = 2.0;
inline constexpr int stepExtremeLooks = 64;
// The rounding of the values on a step, in last digits of its number: the
// last steps of the arithmetic on it (4-gint(x^2) rounds 4 - 0 once); far
// less than the rounding of terms that cancel to a flat level.
inline constexpr double stepExactRoundings = 4.0;
// The rounding of the values against which a smooth turn's reach is told,
// as a factor of their sizes; any curve that turns smoothly.
inline constexpr double turnRounding = 0x1p-50;
// A smooth turn whose reach holds a place where a label rounds the other
// way is closed in on again on steps h this many times shorter, this many
// times at most ((x-2)(x^2-1) in degrees on +-562.5).
inline constexpr double turnSettleParts = 16.0;
inline constexpr int turnSettleLooks = 3;
// The most decimals of a turning point's label settled so: six, those of
// the finest label a page shows unasked (an x intercept's).
inline constexpr int turnSettleDecimals = 6;
// An inflection's change of bend is closed in on again on a quarter of the
// step where the bend on a sixteenth is lost in the values' rounding.
inline constexpr double bendSettleCoarseParts = 4.0;
// The lean is told only where the third difference on half the step lies
// within this share of an eighth of the one on the step: a smooth curve's,
// whose next term is the step's fifth power.
inline constexpr double leanThirdsApart = 0.25;
// The share of the reach found before to which it is closed in on again.
inline constexpr double turnSettleShare = 0x1p-12;
// A smooth turn whose reach is this share of the step h or less has values
// beyond it on both sides, as its bend shows; one found with a reach
// about as wide as h, its bend the rounding's, is looked at out from the
// place ((x-3)^4 (x-5)-1 written out, a turn of the rounding at 2.9987
// beside the flat top at 3).
inline constexpr double turnHeldParts = 64.0;
// A turn whose view step is wider than the curve's waves is told on the
// step h, where its values leave it on both sides by more than this many
// times the bound on their rounding.
inline constexpr double turnBeyondRoundings = 4.0;
// The nearest look at values that come to a point's value, in last digits
// of its place; any root, turn or tangent whose values come to it as a
// power of the distance.
inline constexpr int nearestLookDigits = 4096;
// The step of the second differences at an inflection, as a part of the
// view's step (a hundredth); any curve that bends smoothly.
inline constexpr double inflectionStepParts = 100.0;
// A place within this share of the step of the differences from 0 is 0,
// where a hole can stand; a hole beside an inflection.
inline constexpr double zeroPlaceShare = 1e-12;
// The part of the bracket's values within which the values at its two ends
// lie in each other's rounding; a pole, a corner or a step beside an
// inflection.
inline constexpr double inflectionRounding = 1e-6;
// A bend lost against the size of the values is told where its second
// difference is beyond this many times the bound on their rounding; a
// cubic's inflection in a view a unit wide.
inline constexpr double boundedBendRoundings = 4.0;
// The last digits a little to each side of a vertical tangent between two
// numbers, where their distance no longer counts; an odd root of a curve
// through a place between two numbers.
inline constexpr int tangentMiddleDigits = 1 << 20;
// The farthest look at the values coming to a vertical tangent, in nearest
// looks at least: three looks a sixteenth apart; a step in a view zoomed
// onto it (sgn(x+0.25)+x at -0.25 in a view 2e-8 wide), whose sides keep
// apart from the value between them.
inline constexpr double tangentLooksAtLeast = 256.0;
// The finer step on which an inflection whose curve's features lie within
// a step was found, as a part of the step of the differences; a curve that
// swings within a step.
inline constexpr double inflectionFinerParts = 1024.0;
// The step of the slope at a level place, as a part of the distance the
// slope's change is read over; a slope small against its rounding.
inline constexpr double levelSlopeParts = 1000.0;
// A slope at most this share of its change a step away, or of itself on a
// wider step, is level; a horizontal inflection (x^3 at 0).
inline constexpr double levelSlopeShare = 1e-2;
// The factor between the looks at a slope that levels off, and how many
// halvings of the first step they go down to; a horizontal inflection.
inline constexpr double levelLookFactor = 16.0;
inline constexpr int levelHalvings = 24;
// Two candidates within this share of a view's step are one (a divisor
// whose values begin beside its zero: 1/(ln(x))).
inline constexpr double sameCandidateShare = 1e-3;
// A divisor touches 0 at a sample whose size is at most this share of a
// neighbour's; else its neighbours are looked for up to this many samples
// out, while their sizes stay below this factor of its own; a sample on
// the view's edge beside a touch.
inline constexpr double touchSizeShare = 0.5;
inline constexpr int touchNeighbourReach = 3;
inline constexpr double touchNeighbourGrowth = 2.0;
// The least size between the neighbours of a touch is 0 to within this
// share of theirs; a square in the divisor.
inline constexpr double touchZeroShare = 1e-20;
// The stretch of zeros of a touching divisor is looked along up to 2^-4 of
// a step; a divisor that is 0 in double over a stretch (1 - cos(x) in
// gradians).
inline constexpr int zerosStretchHalvings = 4;
// The step of the samples where there is none to go by.
inline constexpr double fallbackStep = 1e-3;
// The looks beside a value the domain excludes start this many sample
// steps out; a place left out of a curve.
inline constexpr double holeLookSteps = 4.0;
// Two sides of a hole agree, and a value lies within their rounding, to
// this share of the value; any hole of a zero over zero.
inline constexpr double holeTolerance = 1e-6;
// A squeezed value's looks lie within this share of the value; and where a
// line gave the value, the middles of the looks come together by at least
// this share of that; a value squeezed to its limit (x sin(1/x) at 0).
inline constexpr double squeezeTolerance = 1e-6;
inline constexpr double squeezeMiddlesShare = 0.1;
// The looks at a squeezed value lie 10^-9 to 10^-7 of the width away.
inline constexpr int squeezeNearestLook = 9;
inline constexpr int squeezeFarthestLook = 7;
// The values between the looks at a hole are told every 4 halvings of the
// width, down to 2^-20 of it; a value that swings without end (cos(1/x)).
inline constexpr int betweenHalvings = 4;
inline constexpr int betweenLastHalvings = 20;
// A side of a touching zero settles where the changes between its looks
// fall by this factor at each halving or lie below this share of the
// value; closer looks go on while the changes fall by this factor, above
// this many last digits of the value; a zero over zero whose terms cancel
// ((1-cos(x))/(x^2) at 0).
inline constexpr double touchSettleFall = 0.75;
inline constexpr double settledChange = 1e-7;
inline constexpr double closerFall = 0.55;
inline constexpr double drawnRounding = 16.0;
// The closer looks at a side of a touching zero go down to 2^-16 of the
// width; a zero over zero whose terms cancel.
inline constexpr int closerLooks = 16;
// The looks at a touching zero start again this many times nearer where
// they start past the curve's own bends; a zero over zero in a wide view.
inline constexpr double touchNearerLooks = 16.0;
// The looks at a zero of a divisor start this many sample steps out (a
// value that passes the largest number right beside a pole).
inline constexpr double zeroLookSteps = 4.0;
// The factor by which those looks start again nearer or farther, and the
// farthest factor they go to; poles beside a pole a few steps apart, and a
// zero over zero in a small view.
inline constexpr double zeroLookFactor = 64.0;
inline constexpr double zeroLookReach = 4096.0;
// A pole is looked at from this many sample steps out (any pole), and
// again from this many of its closest looks where that is farther (a weak
// pole sampled within its last digits; held by named case 159).
inline constexpr double poleLookSteps = 4.0;
inline constexpr double gapRestartLooks = 0x1p12;
// The halvings that close in on an asymptote's place; any pole between two
// samples.
inline constexpr int asymptoteHalvings = 80;
// Values come to a value as a power of the distance: looked at this many
// times, this factor nearer each time, until they lie within this many
// last digits of it; each look falls to this factor of the one before, or
// stops after coming down by this factor from the first, lost in the
// rounding where a look lies within the spread of the values at this many
// numbers next to it; a root, turn or tangent in the rounding of terms
// that cancel (x^3+7x^2+12x at its minimum).
inline constexpr int comesLooks = 12;
inline constexpr double comesLookFactor = 16.0;
inline constexpr double comesRounding = 16.0;
inline constexpr double comesFall = 0.875;
inline constexpr double comesFirstFall = 64.0;
inline constexpr int spreadDigits = 4;
// The step on which points of interest are told apart, as a part of the
// sampled stretch or the view's width; any curve.
inline constexpr double featureSteps = 400.0;
// The most halvings of a bracket in the numbers themselves, or of a
// ternary search; any bracket halved down to neighbouring numbers.
inline constexpr int halvingLimit = 200;
// A difference of values at most this share of their size is lost in
// their rounding; any slope or bend told by differences.
inline constexpr double differenceRounding = 1e-11;
// A difference lost in that share still tells a slope where it is more
// than this many times the bound on the rounding of its two values.
inline constexpr double slopeRoundings = 4.0;
// The places of the grid across which a curve is found smooth, the stride
// of its coarse second differences, the factor by which the fine ones must
// shrink against them, and the last digits of the values let through; a
// corner, a step or a pole beside an inflection.
inline constexpr int smoothGridSteps = 64;
inline constexpr int smoothCoarseStride = 8;
inline constexpr double smoothShrink = 25.0;
inline constexpr double smoothRounding = 64.0;
// A second difference within this many times the bound on the rounding of
// one value (four values' worth, each counted as the look's middle one)
// is lost in it; an expanded polynomial's terms far larger than its value.
inline constexpr double smoothBoundRoundings = 8.0;
// The most the coarse second differences may grow against the fine ones,
// far beyond the 64 of a curve whose curvature is even and the few
// thousand of one whose curvature grows toward the ends of the stretch
// (x^31 at 0: 4100): more, where a value on the grid has run off to
// poleAboveSides times the value in the middle, tells a pole inside an end
// of the stretch (an inflection beside a pole in a view dense with poles,
// 1/(sin(x) sin(2x) ... sin(10x)) in degrees on +-100000, where they grow
// 1.4e12 times; not a step there, (1-cos x) gint(x) at 3.5 pi, 0.0044 from
// 11).
inline constexpr double smoothGrowthMost = 0x1p20;
// A curve that runs on through a place looked at from each side: its slopes
// are read this part of the span away, agree to this share, and it is
// smooth over stretches down to this part of the span; a vertical tangent.
inline constexpr double eachSideNearParts = 100.0;
inline constexpr double eachSideSlopesShare = 0.1;
inline constexpr double eachSideInnermost = 50.0;
// The span a bend's sign was told over is looked across this factor
// wider; a step function's straight pieces.
inline constexpr double bendSpanFactor = 1.5;
// A value comes down to 0 at an end: looked at this many tenfold steps in,
// falling to this factor each time; an end of a curve's values (sqrt).
inline constexpr int zeroLooks = 7;
inline constexpr double zeroFall = 0.9;
// A place with this many binary digits after the point is held exactly;
// an end of a curve's values at a typed place.
inline constexpr int exactDigits = 24;
// The farthest look at an end or a limit, as halvings above its closest
// look; an end of a curve's values, a value that comes down to a limit.
inline constexpr int endLookHalvings = 20;
// A root keeps more than this share of its value as the distance halves;
// an end of a curve's values left without value by the rounding.
inline constexpr double rootKeeps = 0.6;
// The last digits beside a pole's place where a place without value is
// looked for; a pole whose place has a value in double.
inline constexpr int withoutValueDigits = 16;
// The last digits out to which a stretch of zeros is followed; a
// denominator 0 over a few numbers (cos in degrees at 90).
inline constexpr int zerosDigitsReach = 4096;
// A value that comes down to a limit is looked at again from this part of
// the width, and its steps fall below this share; held by named case 122
// (a root of another factor a width away).
inline constexpr double limitNearerLook = 64.0;
inline constexpr double limitStepFall = 0.5;
// A zero by underflow: looked for over this many doublings from 2^-40 of a
// step, the first value beyond is below this, and the stretch of zeros is
// wider than this share of the place; a value that runs below the
// smallest numbers toward a place (e^(1/x) left of 0).
inline constexpr int underflowLooks = 80;
inline constexpr int underflowFirstHalvings = 40;
inline constexpr double underflowSmall = 1e-250;
inline constexpr double underflowStretch = 1e-6;
// A stretch without value made by the rounding beside a pole starts this
// many closest looks out and is looked across up to this part of the
// width; a pole inside a gap of rounding.
inline constexpr double roundingGapLooks = 4.0;
inline constexpr double roundingGapParts = 256.0;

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
// And this many times as far from 0 as the end itself, past the stair of
// the smallest numbers' few digits.
inline constexpr double ownValueOut = 16.0;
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
// How much of itself a run's value at the looks held may move by at the
// next double beyond each (runHoldsBesideLooks).
inline constexpr double besideLookMoves = 0.25;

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
// The least jump on a logarithmic axis, or where the view has no pixel
// size: a hundredth.
inline constexpr double logAxisLeastJump = 0.01;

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
// Two turning points of one kind within the reach of their searches are
// one where the values at this many looks between them lie on the level
// of the first within this many times their rounding (pointsieve.cpp
// dropRepeats).
inline constexpr int bandLevelLooks = 8;
inline constexpr double bandLevelRoundings = 2.0;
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
// A turning point whose value is 0 within this many times the bound on
// its rounding touches the axis, however close to it the values beside it
// come...
inline constexpr double touchRoundings = 2.0;
// A stated value this close to 0 or closer, whose digits a label shows,
// is looked at against its rounding, and is 0 within it (pointsieve.cpp
// zeroWithinRounding).
inline constexpr double zeroLookedAt = 1e-3;
// Below this a value reads 0 in a label of the most decimals (ten), and is
// not looked at.
inline constexpr double zeroUnread = 5e-11;
// The share of its size (or of 1, near 0) to which an inflection's place is
// settled: the plainest number within it stands for it where the function
// is 0 there (pointsieve.cpp zeroWithinRounding).
inline constexpr double bendPlaceShare = 1e-8;
// ... where the values a step beside it are this many times the bound.
inline constexpr double touchRisesRoundings = 1024.0;
// A turning point whose values a feature step to each side are within
// this share of its own is looked at against its rounding: the values must
// leave it the extreme's way within this many steps on both sides (a view
// is some 600 of them).
inline constexpr double turnLevelShare = 1e-9;
inline constexpr double turnLevelSteps = 1024.0;
// An extreme whose rounding is more than this many times the rounding
// roundingBesideSteps view steps to one side, with the values to either
// side within it, is a turn of the rounding: the rounding of terms whose poles
// cancel beside it grows as the square of the nearness.
inline constexpr double turnRoundingSpread = 4.0;
inline constexpr double roundingBesideSteps = 8.0;
// A touching root within this part of a feature step of a listed root is
// that root.
inline constexpr double sameRootSteps = 1e-6;
// The last digits of an end of the values over which its value must change
// by more than the value itself, for the end to be a root.
inline constexpr int endRoundingLastDigits = 16;
// The second look inside a closed end for a line 0 along its length, as a
// part of the first: no simple fraction, so that no period of whole units
// brings the function back to 0 at both.
inline constexpr double oddPartOfPixel = 0.3819660112501051;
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
// Where the walk's bend is lost toward an end of the samples, it is told
// there on a step of this many of its steps first, four times as long
// again while lost, up to this part of the view's width (a quarter): the
// level bend of -(x-0.5)^3-4 in a view 0.002 wide shows on a step of a
// sixteenth of it.
inline constexpr double wideBendFirstSteps = 4.0;
inline constexpr double wideBendViewParts = 4.0;
// Where the walk's bend is lost over a run of samples between two that
// tell it the same way, the run is told against the bound on the rounding
// at this many of its samples at most, evenly apart.
inline constexpr int hiddenBendLooks = 32;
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
// In a view dense with poles, how many closest looks out from a divisor's
// zero the run off toward it is looked at from: within the zero's own
// stretch, short of the poles of the other terms about it (a long sum of
// 1/sin(kx), a pole of some term every few thousandths of a degree), where
// looks from a pair's width away meet those poles first.
inline constexpr double writtenPoleLooks = 65536.0;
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
// A view is dense with poles for the sieve where the record holds this
// many poles found between samples for each pixel column, though the
// sampling did not place them (1/(sin(x) sin(2x) ... sin(10x)) in degrees on
// +-100000 holds two a column; tan(x) on +-10 in radians 0.015).
inline constexpr double densePoleRecordsPerColumn = 1.0;
// The widest stretch about a turning point or an inflection in such a view
// over which the values on both sides must show it, as a part of the
// view's step (the step of the differences of a turn), and the nearest look
// at them, as a part of it too (a millionth: far below a pixel, far above
// the distance within which the searches settle a point between poles
// two degrees apart, 3e-6 in a view 200 000 wide); a sum of reciprocal
// waves in gradians and 1/(sin(x) sin(2x) ... sin(10x)) in degrees on
// +-100000, where a minimum was found 0.33 off the least value, on a
// stretch that rises through the place.
inline constexpr double denseShownParts = 1000.0;
inline constexpr double denseShownNearestParts = 0x1p20;
// The nearest look at the bend on both sides of an inflection in such a
// view, as a part of the view's step: the search settles an inflection on
// a step a hundred thousand times finer than the view's, the bend on either
// side looks the same nearer than that (1/(tan(3x)-1) in radians on +-400,
// whose inflections lie half way between its poles).
inline constexpr double denseBendNearestParts = 0x1p14;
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
inline constexpr double endRoundingGapWidth = 8e-6;
inline constexpr double roundingGapLookFrom = 1024.0;
// How far past an end of the values, relative to the place (at least 1),
// values too large for a number are asked for beyond a gap of failed steps
// at a divisor's zero (held by named case 105, e^(1/x)/(1-cos x)).
inline constexpr double divisorGapWidth = 4e-6;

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

// How far beyond an edge, as a share of the view's height, a sampled value
// is on the edge all the same: far less than a pixel, and more than the
// rounding of a level on the edge (held by the named case cornersAndSteps
// 2998664).
inline constexpr double viewEdgeHair = 1e-6;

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

// Rounding noise (roundingnoise.h): the values about a place are looked at
// this many times, noiseLookShare of the pair's (or the sample's) step
// apart, and are the noise of their rounding where their moves of more
// than a pixel turn back noiseTurns times or more. A pole turns back twice
// (up to it, across, down from it) and a jump not at all; the noise of the
// poles of 28tan(14x+90)+65/cos(65x)-5tan(5x) cancelling at 1350 degrees
// turns at most looks (named cases of the block on poles that cancel).
inline constexpr int noiseLooks = 24;
inline constexpr double noiseLookShare = 1.0 / 64.0;
inline constexpr int noiseTurns = 3;
// A break is looked at against this share of a pixel: at the edge of the
// noise, where it swings by about a pixel, halving still ends on its jumps.
inline constexpr double noiseBreakPixels = 0.25;
// A move among the looks counts where it is more than this share of the
// values too (the turns of e^x sin x in degrees, at 1e75 and beyond).
inline constexpr double noiseShareOfValues = 1e-9;
// A listed point is looked at against this share of a pixel (the flat
// least value of (x-5)^12+0.5 written out, flatPowers 1837, lies in a
// rounding of some 1e-5 on a view of 6; 3tan(3x)-5tan(5x) in gradians on
// 99.99993 to 100.0001, a pixel 0.06 high, crosses 0 in a noise of 5e-4
// where the function is 5e-6).
inline constexpr double noisePointPixels = 1.0 / 1024.0;
// The looks lie this many last digits of the place apart at least,
inline constexpr double noiseLeastDigits = 12.0;
// And this many at most (truth cases rationals 95, named case 174).
inline constexpr double noiseMostDigits = 1024.0;
// The rule is asked only on samples fewer than this many last digits of
// the place apart (roundingnoise.h narrowEnough): 1350 degrees in a view a
// hundredth wide is some 1e8 a pixel; wide views dense with poles are
// 1e13 and more.
inline constexpr double noiseSampleDigits = 0x1p40;

} // namespace breaktuning
