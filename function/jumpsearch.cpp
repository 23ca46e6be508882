// Closing in on jumps between samples, a stage of "close in on breaks" in
// the outline (sample; close in on breaks; list the points; break the
// curve at listed poles; finish). After the view's edges are reached
// (refineViewEdges), the pass over the pairs of samples of an explicit
// curve finds between two samples where the curve jumps and where it runs
// off at a pole. A jump is left on the samples: its two ends, as halving
// finds them, take the pair's places (or go in among the samples), the
// one after marked as the jump (UvoCurveSample::jump, broken). A pole is
// handed on, as the index of the sample after it and a stretch around
// it, to closeInOnPoles, which samples each side toward it; in a view
// dense with poles (denseView) each pair holds one at most. Each jump and
// each pole found is recorded in the function's breaks (breakrecord.h),
// the poles placed in a view dense with poles marked handed on, for the
// point search to take; so is each pair searched for a pole in vain, which
// the point search need not search again.
//
// The pass, in the order a pair meets its stages:
//   jumpAcrossView      a pair with a sample beyond the view or without value
//   polesBeyondView     two samples beyond the view: a pole or a jump between
//   takeUpPair          a pair inside the view: is it searched, and for what
//   walkPair            a walk over the pair for a jump
//   poleInPair          the pole search of the pair
//   jumpAcrossZero      a jump across 0 between sides as steep as it
//   stepBesideEdge      a step in a pair beside where the curve leaves the view
//   keepPairBreak       the jump's ends among the samples, or the pole listed
// then the places where the written code can break (stepsAtWrittenPlaces),
// the view's last pair (lastPairJump), and the poles to closeInOnPoles.
// Every value the searches read goes through one probe (jumpsearch.h),
// which reads a value asked for again back and counts the looks spent.
#include "function/jumpsearch.h"

#include "function/breakplaces.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/planemapping.h"
#include "function/edgehalving.h"
#include "function/pairbreaks.h"
#include "function/roundingnoise.h"
#include "function/uvoconstantset.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using curvebreaks::hasValue;
using edgehalving::curveSampleAt;
using edgehalving::halveToEdge;
using edgehalving::insideRange;
using edgehalving::putIn;
using pairbreaks::BreakKind;
using pairbreaks::findBreak;
using pairbreaks::FoundBreak;
using pairbreaks::leastJump;
using pairbreaks::sidesMeet;
using pairbreaks::walkForBreaks;
using breaktuning::jumpLookSlotBits;
using breaktuning::jumpWalkSteps;
using breaktuning::jumpWalkSteadyFactor;
using breaktuning::jumpPastStepPart;
using breaktuning::jumpOnEdge;
using breaktuning::jumpTrendHolds;
using breaktuning::jumpRunAwayGrowth;
using breaktuning::jumpStepsAgree;
using breaktuning::jumpStepOnTrends;
using breaktuning::jumpSlopesAgree;
using breaktuning::jumpLeastSlopeChange;
using breaktuning::jumpSteepPair;
using breaktuning::jumpPlacedPoleLooks;
using breaktuning::jumpCornerOff;
using breaktuning::jumpThirdDifferencesFit;
using breaktuning::jumpLinesFit;
using breaktuning::jumpPairParabolaFit;
using breaktuning::jumpWrittenStretch;
using breaktuning::jumpWrittenLooks;
using breaktuning::jumpWrittenZeroSpread;
using breaktuning::jumpWrittenZeroStays;
using breaktuning::jumpDensePairs;
using breaktuning::jumpColumnLooks;
using breaktuning::jumpCrowdedChanges;
using jumpsearch::Probe;

// The pass over the pairs: the samples in place (nothing is added to them
// before the poles' samples at the end), the view, the probe, and what the
// searches of one pair leave to the pairs after it.
struct Scan
{
    UvoCurveSample *at;
    int n;
    UvoAxisView values, along;
    double least, centre, halfView;
    // The function's range.
    double rangeStart, rangeEnd;
    Probe &probe;
    UvoFunction5 &function;
    bool alongX;
    // Pixel columns of the view.
    double columns;
    // Whether the view is dense with poles (denseView), the places where
    // the code can break read for it, and the pairs holding a pole and
    // those holding a second within a crowded column.
    bool dense = false, placesRead = false;
    int pairsWithPole = 0, pairsWithTwo = 0;
    // The poles placed before the view was found dense with poles.
    QVector<double> placedBefore{};
    // The zeros of the divisors that are waves, read at the first pole
    // placed at one (writtenPoleInPair).
    std::unique_ptr<breakplaces::WaveZeros> zeros{};
    // Whether the sample keptAt stands out (standsOut): the next pair asks
    // again about the same sample, unless a jump has moved one since.
    int keptAt = -1;
    bool kept = false;
    // A pole the jump search placed between two samples, handed on to the
    // pole search of the same pair rather than searched for again.
    struct
    {
        double a, c, place;
    } placed = {0.0, 0.0, std::numeric_limits<double>::quiet_NaN()};
    // Poles found between two samples inside the view, or two between
    // samples beyond it: the index of the sample after each, and the
    // stretch around it.
    QVector<UvoFunction5::UvoPoleStretch> poles{};
    // Samples added before the sample at an index, in order: the ends of
    // a step in a pair the searches keep whole.
    QVector<QPair<int, UvoCurveSample>> added{};
    // The pair after one whose step the pair keeps whole: the trends
    // through that step are none of the curve's.
    int afterKept = -1;
    // The section the samples are of, as the breaks are recorded.
    int section = -1;
    // The samples after pairs searched for a pole in vain, recorded once
    // the pass has moved the samples it moves.
    std::vector<int> searchedInVain{};
};

FoundBreak breakBetween(Scan &s, double a, double c)
{
    return findBreak(a, c, s.probe.value(), s.least, s.centre, s.halfView);
}

bool defined(const Scan &s, int j)
{
    return hasValue(s.at[j].point.y);
}

double away(const Scan &s, int j)
{
    return std::fabs(s.at[j].point.y - s.centre);
}

bool shown(const Scan &s, int j)
{
    return s.at[j].visible && !s.at[j].broken;
}

bool within(const Scan &s, double v)
{
    return insideRange(v, s.values.minimum, s.values.maximum);
}

// Out of the view by its value alone: its parameter is in the view and
// in the function's range.
bool outByValue(const Scan &s, int j)
{
    const UvoCurveSample &sample = s.at[j];
    return !sample.visible && !sample.jump && defined(s, j)
           && insideRange(sample.point.x, s.along.minimum, s.along.maximum)
           && insideRange(sample.point.x, s.rangeStart, s.rangeEnd);
}

double offTrend(const Scan &s, int first, int j)
{
    return jumpsearch::offTrend(s.at, s.n, first, j);
}

// The samples before and after a jump found between them become its
// two ends; the one after is marked as the jump.
void markJump(Scan &s, int i, const FoundBreak &found)
{
    s.keptAt = -1;
    UvoCurveSample &prev = s.at[i - 1];
    UvoCurveSample &cur = s.at[i];
    prev.point = UvoPoint(found.a, found.ya);
    prev.visible = within(s, found.ya);
    prev.broken = !prev.visible;
    cur.point = UvoPoint(found.c, found.yc);
    cur.visible = within(s, found.yc);
    cur.broken = true;
    cur.jump = true;
    s.function.breaks.add(UvoBreak::jump(found.a, found.ya, found.c, found.yc, UvoBreakPass::BeyondView, s.section));
}

// A sample above or below both its neighbours, or farther from the
// view than both.
bool standsOut(Scan &s, int j)
{
    if (j == s.keptAt)
        return s.kept;
    s.keptAt = j;
    if (!(j >= 1 && j + 1 < s.n && defined(s, j - 1) && defined(s, j + 1)))
        return s.kept = false;
    const double y = s.at[j].point.y, l = s.at[j - 1].point.y, r = s.at[j + 1].point.y;
    return s.kept =
               (away(s, j) > away(s, j - 1) && away(s, j) > away(s, j + 1)) || (y > l && y > r) || (y < l && y < r);
}

// A view dense with poles: the places where the code can break
// outnumber the pixel columns a few times over (the sum of 1/sin(kx) up
// to k = 50 has 9 in each column of a view 20 wide), or most pairs that
// hold a pole hold a second beside it and change sign often within the
// pole's own column, as a few poles a column make it (tan(x)+tan(2x)+...
// +tan(30x) on +-100000, whose poles no divisor names; not a pole a
// column). There a pair's first pole breaks the curve, its arms drawn to
// the edges, and the others in the pair, within a column or two of it,
// are not looked for: a column shows no more of them. Each pole placed is
// handed to the point search (handOn), which need not place it again.
// The places are read at the first pole met: a curve without poles (a
// long sum of sines) does not pay for them.
bool denseView(Scan &s)
{
    if (!s.placesRead) {
        s.placesRead = true;
        const UvoFunction5 &f = s.function;
        if (s.alongX && f.currentCode && s.columns > 0.0)
            s.dense = s.dense
                      || double(breakplaces::placesIn(*f.currentCode, std::max(s.at[0].point.x, s.along.minimum),
                                                      std::min(s.at[s.n - 1].point.x, s.along.maximum), 0, false,
                                                      f.options.constants, f.angleUnitsPerRadian(), s.n)
                                    .size())
                             > breakplaces::densePerColumn * s.columns;
    }
    return s.dense;
}

// Whether the column of the place is crowded with poles: the signs at
// jumpColumnLooks places across it change jumpCrowdedChanges times or
// more.
bool crowdedColumn(Scan &s, double place)
{
    const double width = (s.along.maximum - s.along.minimum) / s.columns;
    int changes = 0;
    double before = s.probe(place - width / 2.0);
    for (int k = 1; k < jumpColumnLooks; ++k) {
        const double v = s.probe(place - width / 2.0 + k * width / (jumpColumnLooks - 1));
        changes += hasValue(v) && hasValue(before) && (v < 0.0) != (before < 0.0);
        before = v;
    }
    return changes >= jumpCrowdedChanges;
}

// The second pole beside one a pair holds, looked for where the view is
// not dense with poles. Past jumpDensePairs pairs holding two in a
// crowded column, more than half of those holding a pole, it is.
bool secondPole(Scan &s, double x0, double x1, double place, double *other)
{
    if (denseView(s))
        return false;
    ++s.pairsWithPole;
    const bool two = curvebreaks::otherPoleBeside(x0, x1, place, s.probe.value(), other);
    s.pairsWithTwo += two && crowdedColumn(s, place);
    s.dense = s.pairsWithTwo >= jumpDensePairs && 2 * s.pairsWithTwo > s.pairsWithPole;
    return two;
}

// The pole found at low (and a second at high where they differ),
// recorded; handed on to the point search where it is placed in a view
// dense with poles.
void recordPoles(Scan &s, double low, double high, UvoBreakPass pass, bool handedOn)
{
    UvoBreak pole = UvoBreak::pole(low, pass, s.section);
    pole.handedOn = handedOn;
    s.function.breaks.add(pole);
    if (high != low) {
        pole.place = pole.a = pole.c = high;
        s.function.breaks.add(pole);
    }
}

// A pole placed, handed to the point search in a view dense with poles;
// those placed before the view was found dense go with the first. The
// samples of the written divisor (section -1) hand on none: where the
// divisor runs off, the curve runs to 0 or has a hole (1/tan(2x) at the
// poles of tan(2x)), and its own samples were not broken there.
void handOn(Scan &s, double low, double high, UvoBreakPass pass)
{
    if (s.section < 0) {
        recordPoles(s, low, high, pass, false);
        return;
    }
    if (!denseView(s)) {
        s.placedBefore.append(low);
        if (high != low)
            s.placedBefore.append(high);
        recordPoles(s, low, high, pass, false);
        return;
    }
    s.function.breaks.handOn(s.placedBefore, s.section);
    s.placedBefore.clear();
    recordPoles(s, low, high, pass, true);
}

// In a view found dense with poles, a pole of the pair at a place where the
// written code breaks (a zero of a divisor, breakplaces.h), the one nearest
// the pair's middle, with values just beside it that run off toward it:
// placed there at once rather than halved toward (a long sum of
// 1/sin(kx), every pair of whose samples holds hundreds of such places).
// False where the pair holds none that is a pole.
bool writtenPoleInPair(Scan &s, double x0, double x1, double *place)
{
    const UvoFunction5 &f = s.function;
    if (!s.alongX || !f.currentCode || !s.dense)
        return false;
    if (!s.zeros)
        s.zeros = std::make_unique<breakplaces::WaveZeros>(
            *f.currentCode, std::max(s.at[0].point.x, s.along.minimum), std::min(s.at[s.n - 1].point.x, s.along.maximum),
            f.options.constants, f.angleUnitsPerRadian());
    const double w = s.zeros->nearestIn(x0, x1);
    if (std::isnan(w))
        return false;
    if (!curvebreaks::poleAtWrittenZero(s.probe.value(), w, x1 - x0))
        return false;
    *place = w;
    return true;
}

// A jump between the samples at i - 1 and i on a bent curve whose steps
// lie too close for three samples on either side (gint(x)+x^2 in a wide
// view, a step every two samples), told by the lines through the pairs
// beside it. Each of the pair's ends lies off the line from the other side
// by the curve's bend there and by the jump, which turns one of the two
// the other way; taken as such, they give both, and the value half way
// between the samples then lies on one of the two sides, bent as they are
// (beside a wave faster than the samples it seldom does). Most pairs end
// at its first line.
template<typename Value>
bool linesDisagree(const UvoCurveSample *at, int n, int i, double least, Value valueAt)
{
    if (i < 2 || i + 1 >= n)
        return false;
    const UvoPoint &p0 = at[i - 2].point, &p1 = at[i - 1].point, &p2 = at[i].point, &p3 = at[i + 1].point;
    auto lineAt = [](const UvoPoint &a, const UvoPoint &b, double x) {
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    // Most pairs of a smooth curve end here, at the first line; beside a
    // jump just found the pair before is no line of the curve.
    const double fromLeft = p2.y - lineAt(p0, p1, p2.x);
    if (!(std::fabs(fromLeft) > least) || !hasValue(p0.y) || !hasValue(p1.y) || !hasValue(p2.y) || !hasValue(p3.y)
        || at[i - 1].jump)
        return false;
    const double fromRight = p1.y - lineAt(p2, p3, p1.x);
    if (!(std::fabs(fromRight) > least && (fromLeft > 0.0) != (fromRight > 0.0)))
        return false;
    // fromLeft = bend (x2 - x0)(x2 - x1) + jump, fromRight = bend (x1 -
    // x2)(x1 - x3) - jump.
    const double a = (p2.x - p0.x) * (p2.x - p1.x), b = (p1.x - p2.x) * (p1.x - p3.x);
    const double bend = (fromLeft + fromRight) / (a + b), jump = fromLeft - bend * a;
    if (!(std::fabs(jump) > least))
        return false;
    // How far the value at x lies off the side through a and b, bent as
    // found.
    auto offSide = [&](const UvoPoint &a, const UvoPoint &b, double x) {
        const double v = valueAt(x);
        return hasValue(v) ? std::fabs(v - lineAt(a, b, x) - bend * (x - a.x) * (x - b.x))
                           : std::numeric_limits<double>::infinity();
    };
    auto fits = [&](double off) { return jumpLinesFit * off <= std::fabs(jump); };
    const double m = p1.x + (p2.x - p1.x) / 2.0;
    if (!fits(std::min(offSide(p0, p1, m), offSide(p2, p3, m))))
        return false;
    // The pairs beside are pieces of the two sides: a lone sample off the
    // curve beside a hole of a zero over zero, on the rounding's value
    // ((x^2-9)/(x-3) at the number after 3), is off the lines through it
    // by as much, and half as much half way to its neighbour.
    return fits(offSide(p0, p1, p0.x + (p1.x - p0.x) / 2.0)) && fits(offSide(p2, p3, p2.x + (p3.x - p2.x) / 2.0));
}

// A step between the samples at i - 1 and i on a curve whose own bend
// changes by a pixel a sample, a step on a cubic or an exponential in a
// wide view ((abs(x-3))/(x-3)+x^3 in a view of +-250): the samples lie off the trends
// through the three before them by the curve's third differences, which
// change slowly from sample to sample, while a step adds to the three
// after it its own size, about -2 times it and once more. Taken over the
// places the samples lie at, the three stand out of the differences
// before and after them in just that pattern, by a pixel at least.
// `before` and `after` are how far samples i - 1 and i lie off the
// trends of the three before them.
bool stepInThirdDifferences(const Scan &s, int i, double before, double after)
{
    const UvoCurveSample *const at = s.at;
    auto x = [&](int j) { return at[j].point.x; };
    auto spread = [&](int j) { return (x(j) - x(j - 3)) * (x(j) - x(j - 2)) * (x(j) - x(j - 1)); };
    const double c0 = before / spread(i - 1), c4 = offTrend(s, i, i + 3) / spread(i + 3);
    const double w[3] = {1.0,
                         1.0 - (x(i + 1) - x(i - 2)) * (x(i + 1) - x(i - 1)) / ((x(i) - x(i - 2)) * (x(i) - x(i - 1))),
                         (x(i + 2) - x(i)) * (x(i + 2) - x(i + 1)) / ((x(i - 1) - x(i)) * (x(i - 1) - x(i + 1)))};
    double r[3] = {after, offTrend(s, i - 2, i + 1), offTrend(s, i - 1, i + 2)};
    double rw = 0.0, ww = 0.0;
    for (int k = 0; k < 3; ++k) {
        r[k] -= (c0 + (c4 - c0) * (k + 1) / 4.0) * spread(i + k);
        rw += r[k] * w[k];
        ww += w[k] * w[k];
    }
    const double step = rw / ww;
    bool fits = std::fabs(step) > s.least;
    for (int k = 0; k < 3 && fits; ++k)
        fits = std::fabs(r[k] - step * w[k]) <= std::fabs(step) / jumpThirdDifferencesFit;
    return fits;
}

// A step between the samples at i - 1 and i that the samples show as a
// corner, a step between a falling and a rising side that meet a sample's
// step beside it: both lie off the trend through the three on the far
// side of each, the same way ((abs(x))/(x)*(x+1) in degrees in a view of
// +-280). The two trends cross at the corner, and off it they part by
// `apart` per unit; a pixel (least) beside the corner on either side the
// curve lies on the one farther out, unless it steps between the
// corner and the other sample, by more than a pixel. fromLeft and
// fromRight are how far sample i lies off the left trend and sample i - 1
// off the right one. Only where both sides hold their trends, the samples
// before them lying on them to a quarter of fromLeft (jumpTrendHolds):
// beside a jump just found, or a wave faster than the samples,
// no corner is told; nor where the curve leaves the view or enters it
// beside the pair, whose step the pair keeps whole (stepWithinPair).
bool cornerHidesStep(Scan &s, int i, double fromLeft, double fromRight)
{
    const UvoCurveSample *const at = s.at;
    const double least = s.least;
    if (at[i - 1].jump || at[i - 2].jump || !at[i - 2].visible || !at[i + 1].visible
        || jumpTrendHolds * std::fabs(offTrend(s, i - 4, i - 1)) >= std::fabs(fromLeft)
        || jumpTrendHolds * std::fabs(offTrend(s, i + 1, i)) >= std::fabs(fromLeft))
        return false;
    auto trend = [&](int first, double x) {
        const UvoPoint &p0 = at[first].point, &p1 = at[first + 1].point, &p2 = at[first + 2].point;
        return p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
               + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
               + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x));
    };
    const double x0 = at[i - 1].point.x, x1 = at[i].point.x, width = x1 - x0;
    const double apart = (std::fabs(fromLeft) + std::fabs(fromRight)) / width;
    const double corner = x0 + width * std::fabs(fromRight) / (std::fabs(fromLeft) + std::fabs(fromRight));
    const double up = fromLeft > 0.0 ? 1.0 : -1.0;
    for (const double x : {corner - least / apart, corner + least / apart}) {
        if (!(x > x0 && x < x1))
            continue;
        const double v = s.probe(x);
        const double outer = up * std::max(up * trend(i - 3, x), up * trend(i, x));
        if (!hasValue(v) || std::fabs(v - outer) > jumpCornerOff * least)
            return true;
    }
    return false;
}


// A step between two samples (p0, p1) whose five values on the pair lie
// on no parabola and do not steepen into an end, as toward a pole:
// walked in viewEdgeWalkSteps steps, of which one whose change leaves the change
// of the step before by a pixel (least) is halved for it (the fall of a
// steep side and the step across it can cancel within one). The step's
// ends are added before the sample at i, on the search's own places a
// millionth of a walk's step off the step (on a curve this steep the
// walk's steps end pixels off its values), with the edge of the view
// where the curve leaves it before the step or comes back after it.
template<typename Value>
bool stepWithinPair(int i, UvoPoint p0, UvoPoint p1, UvoPoint on, Value valueAt, double least,
                                      const UvoAxisView &values, QVector<QPair<int, UvoCurveSample>> *added,
                                      FoundBreak *step)
{
    // The middle first: on the parabola through the pair and the sample on
    // from it, to a twentieth of their spread, it holds no step.
    const double x0 = p0.x, x1 = p1.x, m = x0 + (x1 - x0) / 2.0;
    const double ym = valueAt(m);
    if (!hasValue(ym))
        return false;
    const double trend = on.y * (m - x0) * (m - x1) / ((on.x - x0) * (on.x - x1))
                         + p0.y * (m - on.x) * (m - x1) / ((x0 - on.x) * (x0 - x1))
                         + p1.y * (m - on.x) * (m - x0) / ((x1 - on.x) * (x1 - x0));
    if (std::fabs(ym - trend)
        <= jumpPairParabolaFit * (std::max({on.y, p0.y, p1.y, ym}) - std::min({on.y, p0.y, p1.y, ym})))
        return false;
    const double ys[5] = {p0.y, valueAt(x0 + (m - x0) / 2.0), ym, valueAt(m + (x1 - m) / 2.0), p1.y};
    if (curvebreaks::parabolaFits(ys[0], ys[1], ys[2], ys[3], ys[4])
        || curvebreaks::steepensInto(ys[0], ys[1], ys[2], ys[3], ys[4]) != 0)
        return false;
    FoundBreak found;
    walkForBreaks(x0, p0.y, x1, p1.y, valueAt, least, values, [&](const FoundBreak &f) {
        found = f;
        return f.kind != BreakKind::None;
    });
    if (found.kind != BreakKind::Jump)
        return false;
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    auto add = [&](double p, double v, bool jump) {
        UvoCurveSample s;
        s.point = UvoPoint(p, v);
        s.parameter = p;
        s.visible = within(v);
        s.broken = !s.visible || jump;
        s.jump = jump;
        added->append({i, s});
    };
    auto edge = [&](double inside, double outside) {
        const double e = halveToEdge(inside, outside, valueAt, values.minimum, values.maximum);
        add(e, valueAt(e), false);
    };
    if (within(p0.y) && !within(found.ya))
        edge(x0, found.a);
    add(found.a, found.ya, false);
    add(found.c, found.yc, true);
    if (within(p1.y) && !within(found.yc))
        edge(x1, found.c);
    *step = found;
    return true;
}

// The break at a place where the code itself can break (breakplaces.h),
// between a and c: looked for by halving a stretch of a 65536th of theirs
// around the place (jumpWrittenStretch), where the curve's own change is
// small beside a step however steep the curve is between them: a step on
// a steep polynomial in a wide view ((abs(x+1))/(x+1)+x^3 in a view of
// +-100000).
template<typename Value>
FoundBreak jumpAtWrittenPlace(double place, double a, double c, Value valueAt, double least, const UvoAxisView &values)
{
    const double d = std::max((c - a) * jumpWrittenStretch, jumpWrittenLooks * curvebreaks::closestLook(place));
    return findBreak(std::max(a, place - d), std::min(c, place + d), valueAt, least,
                     0.5 * (values.minimum + values.maximum), 0.5 * (values.maximum - values.minimum));
}

// A jump at such a place between the samples at i - 1 and i, or on the
// sample at i - 1 itself (`on`), which then has one side's value. The
// step's ends are added among the samples (a sample on the place stays
// as the end whose value it has), with the edge of the view where the
// curve leaves it or comes back between a sample and the step.
template<typename Value>
bool stepAtWrittenPlace(UvoCurveSample *at, int i, bool on, double place, bool zero, Value valueAt,
                                          double least, const UvoAxisView &values,
                                          QVector<QPair<int, UvoCurveSample>> *added, FoundBreak *step)
{
    const UvoPoint p0 = at[on ? i - 2 : i - 1].point, p1 = at[i].point;
    const FoundBreak found = jumpAtWrittenPlace(place, p0.x, p1.x, valueAt, least, values);
    if (found.kind != BreakKind::Jump)
        return false;
    // At a divisor's zero the halving can end in the rounding of a zero
    // over zero, whose last digits jump anywhere, beside a hole
    // ((x^2-53.29)/(x-7.3) at 7.3): a step is one where the sides still
    // lie the step apart where the curve's own change over the pair is a
    // hundredth of the step.
    if (zero) {
        const double step = std::fabs(found.yc - found.ya);
        const double slope = std::fabs(p1.y - p0.y) / (p1.x - p0.x);
        const double d = std::min(slope > 0.0 ? step / (jumpWrittenZeroSpread * slope) : 0.5 * (p1.x - p0.x),
                                  0.5 * (p1.x - p0.x));
        const double l = valueAt(place - d), r = valueAt(place + d);
        if (hasValue(l) && hasValue(r) && std::fabs(r - l) < jumpWrittenZeroStays * step)
            return false;
    }
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    if (!within(found.ya) && !within(found.yc) && !within(p0.y) && !within(p1.y))
        return false;
    // On the place: the sample is the end whose value it has.
    const int side = !on ? 0 : std::fabs(at[i - 1].point.y - found.yc) <= std::fabs(at[i - 1].point.y - found.ya) ? 1 : -1;
    auto add = [&](int before, double p, double v, bool jump) {
        added->append({before, curveSampleAt(p, v, within(v))});
        added->last().second.broken = !within(v) || jump;
        added->last().second.jump = jump;
    };
    auto edge = [&](int before, double from, double fromValue, double to, double toValue) {
        if (within(fromValue) == within(toValue))
            return;
        const double e = within(fromValue) ? halveToEdge(from, to, valueAt, values.minimum, values.maximum)
                                           : halveToEdge(to, from, valueAt, values.minimum, values.maximum);
        add(before, e, valueAt(e), false);
    };
    const int left = side == 1 ? i - 1 : i, right = i;
    if (side != -1) {
        edge(left, p0.x, p0.y, found.a, found.ya);
        add(left, found.a, found.ya, false);
    }
    if (side == 1) {
        UvoCurveSample &s = at[i - 1];
        s.jump = true;
        s.broken = true;
    } else {
        add(right, found.c, found.yc, true);
    }
    if (side != 1)
        edge(right, found.c, found.yc, p1.x, p1.y);
    *step = found;
    return true;
}

// Looks for a step at each place in the view where the code itself can
// break, in the pair of samples holding it, or on the sample there, that
// the searches on the values left joined: shown samples, or ones out of
// the view by their value, where the step may bring the curve in. A pair
// whose step the walk found, its ends left on the walk's steps, which on a
// steep side lie a pixel or more off the values at the place (a step of
// gint on a steep side, (gint(x))/(1-cos(x)) at 319 in a view of 100), has
// its ends moved onto the place, whether they are the pair's samples or
// were put in between them (beside the last sample inside where the curve
// leaves the view: (abs(x+2))/(x+2)+x^2 at -2 in degrees on +-562.5, its
// walk's step 0.025 wide on a side falling 4 a unit). Pairs holding a pole
// found, or given other added samples already, are left alone.
template<typename Value>
void stepsAtWrittenPlaces(UvoCurveSample *at, int n, const std::vector<breakplaces::Place> &places,
                                            const QVector<UvoFunction5::UvoPoleStretch> &poles, Value valueAt,
                                            double least, const UvoAxisView &values,
                                            QVector<QPair<int, UvoCurveSample>> *added, UvoBreaks &breaks,
                                            int section)
{
    auto within = [&](double v) { return insideRange(v, values.minimum, values.maximum); };
    auto beside = [&](int j) {
        // The end after a step found is one too: steps a sample apart,
        // the next in a pair starting there (gint(2x)).
        return (at[j].visible && (!at[j].broken || at[j].jump)) || (!at[j].visible && !at[j].jump && hasValue(at[j].point.y));
    };
    auto addedAt = [&](int j) {
        return std::any_of(added->cbegin(), added->cend(), [&](const auto &a) { return a.first == j; });
    };
    auto poleAt = [&](int j) {
        return std::any_of(poles.cbegin(), poles.cend(), [&](const UvoFunction5::UvoPoleStretch &p) { return p.after == j; });
    };
    // The ends of the jump the pair ending at i holds, where the pairs'
    // search left them: the pair's samples, or a sample put in before the
    // one at i for either end. Any other sample put in there is no
    // jump's end of that search's (an edge of the view beside a step):
    // none are told.
    auto jumpEndsOf = [&](int i, UvoCurveSample **left, UvoCurveSample **right) {
        *left = &at[i - 1];
        *right = nullptr;
        for (auto &[before, sample] : *added) {
            if (before != i)
                continue;
            if (*right)
                return false;
            (sample.jump ? *right : *left) = &sample;
        }
        if (!*right && at[i].jump)
            *right = &at[i];
        return *right && !(*left)->jump;
    };
    bool stepped = false;
    for (const breakplaces::Place &written : places) {
        const int i = int(std::upper_bound(at, at + n, written.x,
                                           [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                          - at);
        if (i < 1 || i >= n)
            continue;
        const bool on = i >= 2 && at[i - 1].point.x == written.x;
        UvoCurveSample *left = nullptr, *right = nullptr;
        if (!on && jumpEndsOf(i, &left, &right)) {
            const FoundBreak found = left->point.x < written.x && written.x < right->point.x
                                         ? jumpAtWrittenPlace(written.x, left->point.x, right->point.x, valueAt, least,
                                                              values)
                                         : FoundBreak();
            if (found.kind == BreakKind::Jump
                && (std::fabs(found.ya - left->point.y) > least || std::fabs(found.yc - right->point.y) > least)) {
                breaks.moveJump(right->point.x, section, found.a, found.ya, found.c, found.yc);
                left->point = UvoPoint(found.a, found.ya);
                left->visible = within(found.ya);
                left->broken = !left->visible;
                right->point = UvoPoint(found.c, found.yc);
                right->visible = within(found.yc);
            }
            continue;
        }
        if (!beside(i - 1) || !beside(i) || (on && (!beside(i - 2) || !hasValue(at[i - 1].point.y))) || at[i].jump
            || (on && at[i - 1].jump) || poleAt(i) || poleAt(i - on) || addedAt(i) || addedAt(i - on))
            continue;
        FoundBreak step;
        const bool found = stepAtWrittenPlace(at, i, on, written.x, !written.whole, valueAt, least, values, added, &step);
        if (found)
            breaks.add(UvoBreak::jump(step.a, step.ya, step.c, step.yc, UvoBreakPass::WrittenPlaces, section));
        stepped = found || stepped;
    }
    if (stepped)
        std::stable_sort(added->begin(), added->end(), [](const auto &a, const auto &b) { return a.first < b.first; });
}

// A jump between the last two samples, which the loop over the pairs
// leaves (it reads the sample after each pair): told by the pair's change
// alone, a pixel (least) at least and far more than the pair before's
// (jumpSteepPair; a step within a sample of the view's end,
// (abs(sin(3x)))/(sin(3x)) a fifth of a sample before it). Its ends are
// added before the last sample, which stays on the view's end; an end on a
// sample is that sample.
void lastPairJump(Scan &s)
{
    UvoCurveSample *const at = s.at;
    const int n = s.n;
    const int i = n - 1;
    if (n < 3 || !shown(s, i) || !shown(s, i - 1) || !hasValue(at[i - 2].point.y))
        return;
    const double change = std::fabs(at[i].point.y - at[i - 1].point.y);
    if (!(change > s.least && change > jumpSteepPair * std::fabs(at[i - 1].point.y - at[i - 2].point.y)))
        return;
    const FoundBreak found = breakBetween(s, at[i - 1].point.x, at[i].point.x);
    if (found.kind != BreakKind::Jump)
        return;
    s.function.breaks.add(UvoBreak::jump(found.a, found.ya, found.c, found.yc, UvoBreakPass::LastPair, s.section));
    if (found.c >= at[i].point.x)
        at[i].broken = at[i].jump = true;
    for (const bool jump : {false, true}) {
        const double x = jump ? found.c : found.a;
        if (x <= at[i - 1].point.x || x >= at[i].point.x)
            continue;
        UvoCurveSample end;
        end.point = UvoPoint(x, jump ? found.yc : found.ya);
        end.parameter = x;
        end.visible = within(s, end.point.y);
        end.broken = !end.visible || jump;
        end.jump = jump;
        s.added.append({i, end});
    }
}

// A jump the walk found whose far end lies beyond an edge at the walk's
// step's end, its near end on the same side of the view's middle: the
// steep side of a pole a hair past the step, where the rounding of the
// steps put it, a pole of a trigonometric quotient in degrees (1/tan(x) at
// 0, the step's end 2.7e-12 off it). The pole the next step holds is the
// break.
void poleAfterStep(Scan &s, FoundBreak *found, double end, double step)
{
    const UvoAxisView &values = s.values;
    const bool up = found->yc > values.maximum;
    if (!(found->c < end) || within(s, found->yc) || (found->ya > 0.5 * (values.minimum + values.maximum)) != up
        || !(std::fabs(found->yc) > std::fabs(found->ya)))
        return;
    const FoundBreak next = breakBetween(s, found->c, std::min(found->c + step, end));
    if (next.kind == BreakKind::Pole)
        *found = next;
}

// Whether the pair from sample i - 1 to sample j (i, or the one after a
// lone sample at i without value) has a side beyond the view: both
// samples beyond opposite edges, or one shown that the edge search left
// away from the edge its neighbour lies beyond, where the curve leaves
// the view by a step; beside a lone sample, either shown.
bool pairLeavesView(const Scan &s, int i, int j, bool lone)
{
    const double y0 = s.at[i - 1].point.y, y1 = s.at[j].point.y;
    const bool in0 = shown(s, i - 1), in1 = shown(s, j);
    const bool out0 = outByValue(s, i - 1), out1 = outByValue(s, j);
    // A shown sample that the edge search left away from the edge its
    // neighbour lies beyond: the curve leaves the view by a step.
    const double onEdge = (s.values.maximum - s.values.minimum) * jumpOnEdge;
    auto offEdge = [&](double v, double beyond) {
        return std::fabs(v - (beyond < s.values.minimum ? s.values.minimum : s.values.maximum)) > onEdge;
    };
    const bool across = out0 && out1 && (y0 < s.values.minimum) != (y1 < s.values.minimum);
    const bool leaves = (in0 && out1 && offEdge(y0, y1)) || (out0 && in1 && offEdge(y1, y0));
    return lone ? in0 || in1 || across : across || leaves;
}

// A jump beside which the curve is not on view from both samples: one
// end, or both, lies outside the view, a step taller than the view (gint(x)
// at 1 in a view of 0.99 to 1.01), or it lies at a lone sample without
// value, a step whose place has none, on a sample. False where the pair is
// none of these or no jump is found.
bool jumpAcrossView(Scan &s, int i)
{
    const UvoCurveSample *const at = s.at;
    if (!defined(s, i - 1))
        return false;
    const bool lone = !defined(s, i) && i + 1 < s.n && defined(s, i + 1);
    // A lone sample on the view's end, the one after it past the end:
    // the curve ends there, and the jump's far side is not on view
    // (|sin x|/sin x at 8000 gradians in a view to 8000).
    if (lone && at[i + 1].point.x > s.along.maximum)
        return false;
    const int j = lone ? i + 1 : i;
    if (!lone && !defined(s, i))
        return false;
    if (!pairLeavesView(s, i, j, lone))
        return false;
    // Halved toward the larger change alone: values beyond the view
    // beside a jump hold no pole.
    FoundBreak found = findBreak(at[i - 1].point.x, at[j].point.x, s.probe.value(), s.least, s.centre,
                                 std::numeric_limits<double>::infinity());
    // The lone sample off the pair's middle, where the curve beyond it
    // changes by more than the jump, a step on a steep side with a sample
    // on it that the sample before closed in on from the view's edge
    // ((abs(x-1.5))/(x-1.5)+x^2 at 1.5): the break at the sample itself.
    if (lone && found.kind == BreakKind::None)
        found = findBreak(at[i - 1].point.x, at[i].point.x, s.probe.value(), s.least, s.centre,
                          std::numeric_limits<double>::infinity());
    if (found.kind == BreakKind::Pole)
        s.placed = {at[i - 1].point.x, at[j].point.x, found.place};
    if (found.kind != BreakKind::Jump)
        return false;
    // Both ends beyond one edge: the steep side of a pole a few last
    // digits past the pair's end, a sample just beside a pole
    // (1/(x+0.5)+1/(x-0.001) at -0.5), which the halving leaves between
    // neighbouring numbers; no jump across the view, and the pairs
    // after it are the pole search's.
    if (!lone && !within(s, found.ya) && !within(s, found.yc)
        && (found.ya > s.values.maximum) == (found.yc > s.values.maximum))
        return false;
    markJump(s, i, found);
    return true;
}

// No pole between two samples beyond the view: a jump between two
// samples beyond one edge may have an end in the view, which the curve
// passes within less than a step, a step onto the view in a view far
// shorter than the step (x-gint(x) in a view of +-0.001): the pair
// changes by far more than the pairs beside it, or against their slope.
// Whether it is marked.
bool jumpIntoViewBetween(Scan &s, int i, bool turns)
{
    const UvoCurveSample *const at = s.at;
    const double y0 = at[i - 1].point.y, y1 = at[i].point.y;
    const bool oneSide = (y0 > s.values.maximum) == (y1 > s.values.maximum);
    const double before = i >= 2 ? at[i - 2].point.y : UvoNoValue, after = i + 1 < s.n ? at[i + 1].point.y : UvoNoValue;
    const bool drops = curvebreaks::pairStandsOut(before, y0, y1, after)
                       || curvebreaks::pairBreaksTrends(before, y0, y1, after);
    if (!(turns && oneSide && drops && s.probe.withinBudget()))
        return false;
    const FoundBreak found = findBreak(at[i - 1].point.x, at[i].point.x, s.probe.value(), s.least, s.centre,
                                       std::numeric_limits<double>::infinity());
    if (!(found.kind == BreakKind::Jump && (within(s, found.ya) || within(s, found.yc))))
        return false;
    markJump(s, i, found);
    return true;
}

// Poles between two samples beyond the view, beside which the curve may
// run across it, two poles closer than a step (1/(x-0.001)+1/x in a view
// of +-1), where the value changes sign or turns.
void polesBeyondView(Scan &s, int i)
{
    const UvoCurveSample *const at = s.at;
    Probe &probe = s.probe;
    const bool turns = standsOut(s, i - 1) || standsOut(s, i);
    if (!(turns || (probe.withinBudget() && (at[i - 1].point.y < 0.0) != (at[i].point.y < 0.0))))
        return;
    const long long spentBefore = probe.spent;
    const double x0 = at[i - 1].point.x, x1 = at[i].point.x;
    double place = 0.0, other = 0.0;
    // The pole the jump search placed, where values lie beside it (not
    // the end of a stretch without value, tan in degrees beside 90) and
    // no other pole does; elsewhere the search looks as before.
    const double near = jumpPlacedPoleLooks * curvebreaks::closestLook(s.placed.place);
    if (s.placed.a == x0 && s.placed.c == x1 && !std::isnan(s.placed.place)
        && hasValue(probe(s.placed.place - near)) && hasValue(probe(s.placed.place + near))
        && !secondPole(s, x0, x1, s.placed.place, &other)) {
        s.poles.append({i, s.placed.place, s.placed.place});
        handOn(s, s.placed.place, s.placed.place, UvoBreakPass::BeyondView);
        return;
    }
    if (writtenPoleInPair(s, x0, x1, &place)
        || curvebreaks::poleBetween(x0, x1, at[i - 1].point.y, at[i].point.y, probe.value(), &place)) {
        if (!secondPole(s, x0, x1, place, &other))
            other = place;
        s.poles.append({i, std::min(place, other), std::max(place, other)});
        handOn(s, std::min(place, other), std::max(place, other), UvoBreakPass::BeyondView);
        return;
    }
    if (jumpIntoViewBetween(s, i, turns))
        return;
    probe.fruitless += probe.spent - spentBefore;
}

// From sample j outward (step -1 or 1) the size grows three times, each
// growth half as large again as the one before at least.
bool runsAway(const Scan &s, int j, int step)
{
    const int last = j + 3 * step;
    if (last < 0 || last >= s.n)
        return false;
    double grown = 0.0;
    for (int k = j; k != last; k += step) {
        if (!defined(s, k) || !defined(s, k + step))
            return false;
        const double g = std::fabs(s.at[k + step].point.y) - std::fabs(s.at[k].point.y);
        if (!(g > jumpRunAwayGrowth * grown))
            return false;
        grown = g;
    }
    return true;
}

// A jump between sides of different slopes and bends (gint(x)+x^2 at
// -3): the pair's ends lie off the trends of the samples on the far side
// of each, one above and one below, by a pixel at least and by far more
// than the samples next to the pair lie off the same trends; or so on one
// side, where on the other the curve runs away ever faster, a step beside
// a pole (gint(x)/e^(1/x) at -1, falling toward the pole at 0). The walk
// and the halving decide whether a jump is there.
bool breaksTrend(Scan &s, int i, bool *oneSided)
{
    const double least = s.least;
    const double fromLeft = offTrend(s, i - 3, i);
    if (!(std::fabs(fromLeft) > least))
        return false;
    const double fromRight = offTrend(s, i, i - 1);
    // Both the same way, the one from the right by any amount.
    if (fromLeft * fromRight >= 0.0)
        return cornerHidesStep(s, i, fromLeft, fromRight);
    if (!(std::fabs(fromRight) > least))
        return false;
    const double leftBefore = offTrend(s, i - 4, i - 1), rightAfter = offTrend(s, i + 1, i);
    const bool leftHolds = !(jumpTrendHolds * std::fabs(leftBefore) >= std::fabs(fromLeft));
    const bool rightHolds = !(jumpTrendHolds * std::fabs(rightAfter) >= std::fabs(fromRight));
    if (leftHolds && rightHolds)
        return true;
    // A curve whose own bend changes by a pixel a sample, a step on a
    // cubic or an exponential in a wide view (stepInThirdDifferences). The
    // differences beside the pair tell such a step first, at no cost: it
    // moves the one after the pair off the one before, and the one
    // backward from the right off the next, each by the step.
    const double stepFromLeft = fromLeft - leftBefore, stepFromRight = rightAfter - fromRight;
    if (i >= 4 && i + 3 < s.n && stepFromLeft * stepFromRight > 0.0
        && std::min(std::fabs(stepFromLeft), std::fabs(stepFromRight)) > least
        && std::max(std::fabs(stepFromLeft), std::fabs(stepFromRight))
               <= jumpStepsAgree * std::min(std::fabs(stepFromLeft), std::fabs(stepFromRight))
        && stepInThirdDifferences(s, i, leftBefore, fromLeft))
        return true;
    *oneSided = (leftHolds && runsAway(s, i, 1)) || (rightHolds && runsAway(s, i - 1, -1));
    return *oneSided;
}

// A step between the samples at i - 1 and i whose sides each keep
// their own trend up to it, to a 256th of the step (jumpStepOnTrends),
// the steps of a quotient of gint far from its pole, smaller than a
// pixel (gint(x)/x): the samples beside it stand out, yet it holds
// no pole, toward which the values would leave their trends (beside a
// weak pole they leave them by a fiftieth). Searched for one, such steps
// would spend the budget before the steps of several pixels nearer the
// pole. A step of a pixel or more is still searched: the jump beside a
// weak pole (sin(x)/abs(x-0.001) at 0 in degrees) keeps its trends as
// well as these, yet holds a pole.
bool stepOnTrends(const Scan &s, int i)
{
    const double fromLeft = offTrend(s, i - 3, i), fromRight = offTrend(s, i, i - 1);
    const double size = std::min(std::fabs(fromLeft), std::fabs(fromRight));
    return size < s.least && (fromLeft > 0.0) != (fromRight > 0.0)
           && jumpStepOnTrends * std::fabs(offTrend(s, i - 4, i - 1)) <= size
           && jumpStepOnTrends * std::fabs(offTrend(s, i + 1, i)) <= size;
}

// A pair of samples inside the view as its searches see it: what it is
// searched for, and what they found.
struct Pair
{
    int i;
    UvoCurveSample &prev, &cur;
    double x0, x1;
    // The step of the walk over the pair.
    double step;
    // Searched for a jump; for a pole, where the value changes sign or a
    // sample stands out (both shown).
    bool jumpLike = false, both = false, signChange = false, spike = false;
    // Taken up for one side's trend alone, or for the lines beside it:
    // searched for a jump only.
    bool oneSidedTrend = false, linesOnly = false;
    // The pole search of the pair placed the pole found.
    bool poleJudged = false;
    FoundBreak found{};
};

// Whether the pair's second sample stands on the place of a jump, its
// value its own between the sides' (sgn(sin x)+sgn(cos x) is 1 at -1600
// in gradians, 0 before and 2 after), where the grid of the samples falls
// on the place: the pairs to each side of it change the same way by a
// pixel or more, a ramp the other looks take for a corner, beyond which
// on one side at least the values stay exactly the same (a step's) or a
// jump was found, and the values beside it a few last digits away are the
// sides'.
bool sampleOnJumpPlace(const Scan &s, int j)
{
    const UvoCurveSample *const at = s.at;
    const double least = s.least;
    if (j < 2 || j + 2 >= s.n)
        return false;
    auto change = [&](int k) { return at[k].point.y - at[k - 1].point.y; };
    const double before = change(j), after = change(j + 1);
    if (!(std::fabs(before) > least) || !(std::fabs(after) > least) || (before > 0.0) != (after > 0.0))
        return false;
    auto settles = [&](int k) { return at[k].jump || change(k) == 0.0; };
    if ((!settles(j - 1) && !settles(j + 2)) || !defined(s, j - 2) || !defined(s, j - 1) || !defined(s, j)
        || !defined(s, j + 1) || !defined(s, j + 2))
        return false;
    const double x = at[j].point.x, d = 16.0 * curvebreaks::closestLook(x);
    const double l = s.function.evaluate(x - d, UvoNoValue).y, r = s.function.evaluate(x + d, UvoNoValue).y;
    return hasValue(l) && hasValue(r) && std::fabs(l - at[j - 1].point.y) <= least
           && std::fabs(r - at[j + 1].point.y) <= least;
}

// Whether the pair looks like a jump of the curve: its slopes break, it
// changes far more than the pairs beside it, or its samples break the
// trends beside it.
bool pairLooksLikeJump(Scan &s, Pair &p)
{
    const UvoCurveSample *const at = s.at;
    const int i = p.i;
    const double least = s.least;
    const double g = p.prev.slope;
    const double h = p.cur.slope;
    const double f = at[i + 1].slope;
    // The tolerance is a magnitude, so that falling jumps are found as
    // well as rising ones.
    const double tolerance = std::fabs(h) / jumpSlopesAgree;
    // Beside a jump just found the slope before is the one across it,
    // and the pair before is no line of the curve: between two steps a
    // few samples apart (x-gint(x)) the slopes across both agree and would
    // take up every pair between them. The pair must change by half a
    // pixel more than the pairs beside it: a smaller step is no jump the
    // walk can find, and the steps of a quotient of gint far from its pole,
    // a fraction of a pixel each, would spend the search's budget before
    // the steps of several pixels nearer it.
    const bool slopesBreak = !p.prev.jump && std::fabs(f - g) <= tolerance && std::fabs(g - h) > tolerance
                             && std::fabs(g - h) * (p.x1 - p.x0) > jumpLeastSlopeChange * least;
    // A jump between sides of different slopes ((x^2-1)/abs(x-1)):
    // the pair changes by a pixel at least and by far more than the
    // pairs beside it (jumpSteepPair).
    const double before = i >= 2 ? at[i - 2].point.y : UvoNoValue;
    const double after = at[i + 1].point.y;
    const double change = std::fabs(p.cur.point.y - p.prev.point.y);
    const bool steepPair =
        change > least
        && change > jumpSteepPair * std::max(i >= 2 ? std::fabs(p.prev.point.y - before) : 0.0,
                                             std::fabs(after - p.cur.point.y));
    // The slopes of the pairs as sampled tell cheaply where the lines
    // through the pairs beside may disagree by a pixel.
    const bool linesMayDisagree = s.probe.withinBudget()
                                  && std::fabs(h - g) * (p.x1 - p.x0) > jumpLeastSlopeChange * least
                                  && std::fabs(f - h) * (p.x1 - p.x0) > jumpLeastSlopeChange * least;
    // The pair after one whose step the pair keeps whole: the trends
    // through that step are none of the curve's.
    return slopesBreak || steepPair || (i == s.afterKept && change > least) || breaksTrend(s, i, &p.oneSidedTrend)
           || (linesMayDisagree && (p.linesOnly = linesDisagree(at, s.n, i, least, s.probe.value())))
           || (change > least && sampleOnJumpPlace(s, i));
}

// Whether the pair inside the view is searched, and for what: a jump, or
// a pole between two samples inside the view (in a wide view the curve
// runs off and back within one step), where the value changes sign or
// one of the two stands out from its neighbours. Past the budget only a
// pair that stands out of the trend of the pairs beside it is.
bool takeUpPair(Scan &s, Pair &p)
{
    const UvoCurveSample *const at = s.at;
    const int i = p.i;
    // Slopes next to an undefined stretch are no jump of the curve;
    // a pole there still is one, a pole near where the values begin
    // (1/(ln(x-3)) at 4).
    const bool besideUndefined = !defined(s, i + 1) || (i >= 2 && !defined(s, i - 2));
    const double before = i >= 2 ? at[i - 2].point.y : UvoNoValue;
    const bool standsOutOfTrend =
        curvebreaks::pairStandsOut(before, p.prev.point.y, p.cur.point.y, at[i + 1].point.y);
    // A jump with its left end beyond the view was looked for across
    // the view before (jumpAcrossView); from such a sample the walk would
    // take the steep side of a pole of an odd root just past it for a
    // jump ((x+0.5)^(-1/3) a hair right of -0.5).
    p.jumpLike = !besideUndefined && !outByValue(s, i - 1) && pairLooksLikeJump(s, p);
    p.both = shown(s, i - 1);
    p.signChange = p.both && ((p.prev.point.y < s.centre) != (p.cur.point.y < s.centre)
                              || (p.prev.point.y < 0.0) != (p.cur.point.y < 0.0));
    p.spike = p.both && (standsOut(s, i - 1) || standsOut(s, i));
    return !(!s.probe.withinBudget() && !standsOutOfTrend);
}

// Whether the value v at a walk's step's end, nearer the jump than the
// search looks at its ends (nearer), is a pixel off the search's end
// value, by less than the step changes: there the rounding of a zero over
// zero outweighs the value, a step's end on the number beside a jump of a
// zero over zero ((x^2-9)/(abs(x+3)) at the number after -3). Beside a
// pole the search's end can be far larger.
bool roundedEnd(bool nearer, double v, double endValue, double change, double least)
{
    return nearer && std::fabs(v - endValue) > least && std::fabs(v - endValue) <= change;
}

// The walk over the pair in jumpWalkSteps steps. The first step of the
// walk whose value changes more than least holds the jump, when halving
// it keeps the change. A steep curve climbs that much in every step yet
// is unbroken: the walk goes on, and only a step that changes more than
// twice as much as the curve's own steps (jumpWalkSteadyFactor) is
// looked at again.
// The step is looked into between the places whose values were read:
// x - step can round onto the jump's place itself (1 from 1.0025 -
// 0.0025), where the change is already behind.
void walkPair(Scan &s, Pair &p)
{
    FoundBreak &found = p.found;
    double xPrev = p.x0, yPrev = p.prev.point.y;
    double steady = s.least;
    for (int j = 1; j <= jumpWalkSteps && found.kind == BreakKind::None; ++j) {
        const double x = j == jumpWalkSteps ? p.x1 : p.x0 + j * p.step;
        const double y = j == jumpWalkSteps ? p.cur.point.y : s.probe(x);
        const double change = std::fabs(y - yPrev);
        if (!(change <= steady)) {
            found = breakBetween(s, xPrev, x);
            // A jump of a zero over zero just past the step's end, whose
            // value there is the rounding short of it, a small part of
            // the jump ((x^2-53.29)/abs(x-7.3) at the number before 7.3):
            // the next step holds the jump.
            if (found.kind == BreakKind::Jump && hasValue(y) && found.c > x && std::fabs(found.yc - y) > s.least
                && std::fabs(y - yPrev) < jumpPastStepPart * std::fabs(found.yc - found.ya)) {
                found = FoundBreak();
            } else if (found.kind == BreakKind::Jump && hasValue(y)) {
                // The jump's ends stay on the walk's steps, but for a
                // step's end whose value is the rounding's (roundedEnd).
                if (!roundedEnd(xPrev > found.a, yPrev, found.ya, change, s.least)) {
                    found.a = xPrev;
                    found.ya = yPrev;
                }
                if (!roundedEnd(x < found.c, y, found.yc, change, s.least)) {
                    found.c = x;
                    found.yc = y;
                }
            } else if (found.kind == BreakKind::None && !found.past) {
                steady = jumpWalkSteadyFactor * change;
            }
        }
        xPrev = x;
        yPrev = y;
    }
}

// After the walk: a jump whose ends both lie beyond one edge, the far one
// at a step's end, may be the steep side of a pole a hair past the step.
// Then the pole search of the pair, where the value changes sign or a
// sample stands out, or the walk met a pole.
void poleInPair(Scan &s, Pair &p)
{
    FoundBreak &found = p.found;
    // Not where the pair was taken up for one side's trend or the
    // lines beside it alone, which look for a jump only.
    if (found.kind == BreakKind::Jump && !p.oneSidedTrend && !p.linesOnly)
        poleAfterStep(s, &found, p.x1, p.step);
    // Beside a pole a pair taken up for one side's trend alone, or for
    // the lines beside it, is looked at for a jump only; the pole is
    // the pole search's.
    if ((p.oneSidedTrend || p.linesOnly) && found.kind != BreakKind::Jump)
        found = FoundBreak();
    // A pole is told by the values alone, never by the view's scale: a
    // pole of even order in a wide view has values beside it a small part
    // of a pixel off (1/(x-3000)^2 in a view of +-10000).
    // A pole the walk met is placed by the same search: the walk's step
    // holds it somewhere, two poles within a pair, one on a step's end
    // (1/(x-45.8)+1/(x-47.26)), and the step after holds another.
    const bool walkedOntoPole = found.kind == BreakKind::Pole;
    if (found.kind == BreakKind::None && (p.signChange || p.spike) && stepOnTrends(s, p.i)) {
        s.searchedInVain.push_back(p.i);
    } else if ((found.kind == BreakKind::None && (p.signChange || p.spike)) || walkedOntoPole) {
        double place = 0.0, other = 0.0;
        if (writtenPoleInPair(s, p.x0, p.x1, &place)
            || curvebreaks::poleBetween(p.x0, p.x1, p.prev.point.y, p.cur.point.y, s.probe.value(), &place)) {
            p.poleJudged = true;
            found.kind = BreakKind::Pole;
            found.a = found.c = place;
            // Two poles within one step: the curve is drawn up to
            // the first and on from the second, spikes on both.
            if (secondPole(s, p.x0, p.x1, place, &other)) {
                found.a = std::min(place, other);
                found.c = std::max(place, other);
            }
        } else if (!walkedOntoPole) {
            // The point search need not look here again.
            s.searchedInVain.push_back(p.i);
        }
    }
}

// Whether the values at the pair's ends ys[0], ys[4] and the middle ys[2]
// only climb (or only fall), with the quarter points ys[1], ys[3] looked
// at where the middle lies between the ends (read with `look`). The
// middle can fall on a step whose place has no value, the step half way
// between samples (|sin(x/2)|/sin(x/2) in gradians at -44400): the
// quarter points tell alone. So can a quarter point, the step a quarter
// of the way (|sin(2x)|/sin(2x) in degrees at -37440): the middle and the
// other quarter tell. onStep: fewer than the three inside have a value.
template<typename Look>
bool climbsOnly(double x0, double m, double x1, double ys[5], Look look, bool *onStep)
{
    const double ym = ys[2];
    bool rising = false, falling = false;
    *onStep = !hasValue(ym);
    if (*onStep || (ym >= ys[0] && ym <= ys[4]) || (ym <= ys[0] && ym >= ys[4])) {
        ys[1] = look(x0 + (m - x0) / 2.0);
        ys[3] = look(m + (x1 - m) / 2.0);
        int valued = 0;
        rising = falling = true;
        for (int j = 1, before = 0; j < 5; ++j) {
            if (j < 4 && !hasValue(ys[j]))
                continue;
            rising = rising && ys[j] >= ys[before];
            falling = falling && ys[j] <= ys[before];
            before = j;
            valued += j < 4;
        }
        *onStep = valued < 3;
        rising = rising && valued >= 2;
        falling = falling && valued >= 2;
    }
    return rising || falling;
}

// A change of sign with no pole and no smooth curve between, where
// the values only climb (or only fall) from one sample to the
// next: a jump across 0 between sides that change as fast as it
// does, a sign step times an exponential in a wide view
// ((abs(x-2.5))/(x-2.5)*e^x), which the walk finds. A wave faster
// than the samples seldom climbs so, and the budget bounds it. The
// pair may start on the end of a jump just found.
bool jumpAcrossZero(Scan &s, Pair &p)
{
    const UvoFunction5 &function = s.function;
    if (!(p.found.kind == BreakKind::None && !p.jumpLike && s.probe.withinBudget()
          && (p.prev.point.y < 0.0) != (p.cur.point.y < 0.0) && (p.both || (p.prev.jump && p.prev.visible))))
        return false;
    // The middle first, the quarter points only where it lies
    // between the ends; these few looks leave the budget alone.
    // A side may stay flat up to the step, at one end's very value,
    // steps a few samples apart in a wide view (|sin x|/sin x in
    // gradians).
    auto look = [&function](double x) { return function.evaluate(x, UvoNoValue).y; };
    const double m = p.x0 + (p.x1 - p.x0) / 2.0;
    double ys[5] = {p.prev.point.y, 0.0, look(m), 0.0, p.cur.point.y};
    bool onStep = false;
    if (!(climbsOnly(p.x0, m, p.x1, ys, look, &onStep)
          && (onStep || !curvebreaks::parabolaFits(ys[0], ys[1], ys[2], ys[3], ys[4]))))
        return false;
    walkPair(s, p);
    // The jump is the change of sign: a steep run toward a
    // pole that the halving leaves between neighbouring
    // numbers is none.
    const bool across = p.found.kind == BreakKind::Jump && (p.found.ya < 0.0) != (p.found.yc < 0.0);
    if (!across)
        p.found.kind = BreakKind::None;
    return across;
}

// A step within a pair beside a sample where the curve leaves the
// view or enters it, whose neighbour beyond the view tells no
// trend, a step out of the view and back within the pair (gint(x)+x^2
// at -4). The pair keeps its samples, the one on the edge among them:
// the step's ends go between them, with the edge where the curve leaves
// the view before the step or comes back after it.
void stepBesideEdge(Scan &s, Pair &p)
{
    const UvoCurveSample *const at = s.at;
    const int i = p.i;
    const bool enters = i >= 2 && !at[i - 2].visible && !at[i - 2].jump && defined(s, i - 2)
                        && at[i - 2].point.x >= s.along.minimum;
    const bool leaves = !at[i + 1].visible && !at[i + 1].jump && defined(s, i + 1)
                        && at[i + 1].point.x <= s.along.maximum;
    // The sample on from the pair's other end, inside the view.
    const int on = enters ? i + 1 : i - 2;
    FoundBreak step;
    if (enters != leaves && on >= 0 && at[on].visible && defined(s, on)
        && stepWithinPair(i, p.prev.point, p.cur.point, at[on].point, s.probe.value(), s.least, s.values, &s.added,
                          &step)) {
        s.afterKept = i + 1;
        s.function.breaks.add(
            UvoBreak::jump(step.a, step.ya, step.c, step.yc, UvoBreakPass::PairSearch, s.section));
    }
}

// The samples at j shown, with the one beyond it out of the view by its
// value: the last sample inside where the curve leaves the view past it
// (or the first where it comes in).
bool onValueEdge(const Scan &s, int j, int beyond)
{
    return beyond >= 0 && beyond < s.n && shown(s, j) && outByValue(s, beyond);
}

// Adds a sample before the sample at i: an end of a jump found.
void addBefore(Scan &s, int i, double p, double v, bool jump)
{
    UvoCurveSample sample = curveSampleAt(p, v, within(s, v));
    sample.broken = sample.broken || jump;
    sample.jump = jump;
    s.added.append({i, sample});
}

// What the pair's searches found, kept: a jump's ends become the pair's
// samples, or go in among them, the one after marked as the jump; a pole
// is listed for closeInOnPoles.
void keepPairBreak(Scan &s, Pair &p, bool acrossZero)
{
    const FoundBreak &found = p.found;
    const int i = p.i;
    if (found.kind == BreakKind::Jump && (p.jumpLike || acrossZero)) {
        s.keptAt = -1;
        // A sample that ends a jump just found keeps its place: the
        // step's left end goes before the sample at i, steps a sample
        // apart (|sin x|/sin x in a wide view). So do the samples on the
        // view's ends, where the curve starts and stops, a step half a
        // sample from an end of the view.
        // So does the last sample inside where the curve leaves the
        // view past it by its value (or the first where it comes in):
        // it stands on the edge, or on the step the curve leaves by,
        // and moved onto the step found, the stretch from there to the
        // edge would be lost, steps on a steep arm climbing to the edge
        // (gint(x)*x in a view of +-10000).
        if ((p.prev.jump || p.x0 == s.along.minimum || onValueEdge(s, i - 1, i - 2)) && found.a != p.x0)
            addBefore(s, i, found.a, found.ya, false);
        else
            p.prev.point = UvoPoint(found.a, found.ya);
        if ((p.x1 == s.along.maximum || onValueEdge(s, i, i + 1)) && found.c != p.x1) {
            addBefore(s, i, found.c, found.yc, true);
        } else {
            p.cur.point = UvoPoint(found.c, found.yc);
            p.cur.broken = true;
            p.cur.jump = true;
        }
        s.function.breaks.add(UvoBreak::jump(found.a, found.ya, found.c, found.yc, UvoBreakPass::PairSearch, s.section));
    } else if (found.kind == BreakKind::Pole && p.both) {
        s.poles.append({i, found.a, found.c});
        if (p.poleJudged)
            handOn(s, found.a, found.c, UvoBreakPass::PairSearch);
        else
            recordPoles(s, found.a, found.c, UvoBreakPass::PairSearch, false);
    }
}

// A pair of samples inside the view: taken up, walked for a jump, searched
// for a pole, for a jump across 0 and for a step beside the view's edge,
// and what was found kept. What its searches spend in vain counts against
// the budget.
void closeInOnPair(Scan &s, int i)
{
    UvoCurveSample &prev = s.at[i - 1];
    UvoCurveSample &cur = s.at[i];
    const double x0 = prev.point.x, x1 = cur.point.x;
    const double step = (x1 - x0) / jumpWalkSteps;
    if (!(step > 0.0))
        return;
    Pair p{.i = i, .prev = prev, .cur = cur, .x0 = x0, .x1 = x1, .step = step};
    if (!takeUpPair(s, p))
        return;
    const long long spentBefore = s.probe.spent;
    if (p.jumpLike)
        walkPair(s, p);
    poleInPair(s, p);
    const bool acrossZero = jumpAcrossZero(s, p);
    if (p.found.kind == BreakKind::None && p.both && !p.jumpLike && !acrossZero && s.probe.withinBudget())
        stepBesideEdge(s, p);
    if (p.found.kind == BreakKind::None)
        s.probe.fruitless += s.probe.spent - spentBefore;
    keepPairBreak(s, p, acrossZero);
}

// One pair of samples, from i - 1 to i: a pair with a side beyond the view
// or without value, two samples beyond the view, or a pair inside it.
void searchPair(Scan &s, int i)
{
    // In a view found dense with poles, a pair beyond the view holds a pole
    // to place; a jump across the view there would show among them as
    // nothing of its own.
    if (s.dense && outByValue(s, i - 1) && outByValue(s, i)) {
        polesBeyondView(s, i);
        return;
    }
    if ((!defined(s, i) || !shown(s, i) || !shown(s, i - 1)) && jumpAcrossView(s, i))
        return;
    // Poles between two samples beyond the view, beside which the
    // curve may run across it.
    if (outByValue(s, i - 1) && outByValue(s, i)) {
        polesBeyondView(s, i);
        return;
    }
    if (!s.at[i].visible || s.at[i].broken)
        return;
    if (!defined(s, i - 1))
        return;
    closeInOnPair(s, i);
}

// The places where the code itself can break that the searches over the
// pairs left joined: a step small beside the change of a steep curve over
// a sample's step, or among the swings of a wave. Poles are the pole
// search's (the asymptotes listed there break the curve).
void stepsAtPlacesInView(Scan &s)
{
    const UvoFunction5 &function = s.function;
    // Inside the view: of a step on its edge one side at most is seen.
    const UvoCurveSample *const at = s.at;
    const UvoAxisView &along = s.along;
    std::vector<breakplaces::Place> places =
        breakplaces::placesIn(*function.currentCode, std::max(at[0].point.x, along.minimum),
                              std::min(at[s.n - 1].point.x, along.maximum), s.n, true, function.options.constants,
                              function.angleUnitsPerRadian());
    std::erase_if(places, [&](const breakplaces::Place &p) { return p.x == along.minimum || p.x == along.maximum; });
    if (!places.empty())
        stepsAtWrittenPlaces(
            s.at, s.n, places, s.poles,
            roundingnoise::OnSamples{[&function](double p) { return function.evaluate(p, UvoNoValue).y; },
                                     s.probe.sampledStep},
            s.least, s.values, &s.added, s.function.breaks, s.section);
}

} // namespace

void UvoFunction5::refineJumps()
{
    const int k = kind();
    if (k != UvoFunctionKind::Explicit && k != UvoFunctionKind::XOfY)
        return;
    UvoSampleBuffer &b = *currentSamples;
    const int n = b.samples.size();
    if (n < 3)
        return;
    const bool alongX = k == UvoFunctionKind::Explicit;
    const UvoAxisView values = alongX ? plane->yAxisView() : plane->xAxisView();
    Probe probe(*this, static_cast<long long>(curvebreaks::fruitlessLooksPerSample) * n);
    const double least = leastJump(*plane, values, alongX);
    Scan s{.at = b.samples.data(),
           .n = n,
           .values = values,
           .along = alongX ? plane->xAxisView() : plane->yAxisView(),
           .least = least,
           .centre = 0.5 * (values.minimum + values.maximum),
           .halfView = 0.5 * (values.maximum - values.minimum),
           .rangeStart = rangeStart(),
           .rangeEnd = rangeEnd(),
           .probe = probe,
           .function = *this,
           .alongX = alongX,
           .columns = 0.0};
    s.columns = std::fabs(plane->worldToScreen(UvoPoint(s.along.maximum, 0.0)).x
                          - plane->worldToScreen(UvoPoint(s.along.minimum, 0.0)).x);
    s.section = b.sectionIndex;
    for (int i = 1; i <= n - 2; ++i)
        searchPair(s, i);
    if (alongX && currentCode)
        stepsAtPlacesInView(s);
    // The view's last pair, which the loop leaves (it reads the sample
    // after each pair).
    // A step the places above added there already is not looked for again.
    if (std::none_of(s.added.cbegin(), s.added.cend(), [&](const auto &a) { return a.first == n - 1; }))
        lastPairJump(s);
    // The pairs searched in vain, at the places their samples keep.
    for (const int i : s.searchedInVain)
        breaks.add(UvoBreak::noPole(s.at[i - 1].point.x, s.at[i].point.x, UvoBreakPass::PairSearch, s.section));
    if (!s.added.isEmpty()) {
        putIn(&b.samples, s.added);
        for (UvoPoleStretch &pole : s.poles) {
            int shift = 0;
            for (const auto &[before, sample] : std::as_const(s.added))
                shift += before <= pole.after;
            pole.after += shift;
        }
    }
    // The values the searches looked at are read back there.
    if (!s.poles.isEmpty())
        closeInOnPoles(s.poles, probe.value());
}
