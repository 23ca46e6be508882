// The vertical asymptotes of an explicit curve (stage: list the points).
// The poles the values show come first, looked for between pairs of
// samples and at the places where the written code can break (the pole
// scan), so that a steep gap beside one adds no second candidate there;
// then steep gaps of the curve, the ends of stretches without value, and
// the places where a stretch too large for a number meets one where a part
// has none. A pole is stated where the value runs off without bound toward
// the place, told by the values alone, never by the view's scale.
#include "function/asymptotesearch.h"

#include "function/breakplaces.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/listingtools.h"
#include "function/poleshapes.h"
#include "function/uvoconstantset.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace asymptotesearch {
namespace {

using listingtools::defined;
using poleshapes::Samples;
using poleshapes::y;

// The curve's values at places of its variable.
struct Values
{
    const UvoFunction5 *fn;
    double operator()(double x) const { return fn->evaluate(x, UvoNoValue).y; }
};

// The list a pole is stated in: the function's, whose candidates of this
// curve start at firstHere.
struct Listing
{
    UvoFunction5 &fn;
    qsizetype firstHere;
};

// ---------------------------------------------------------------------------
// Stating a pole

// Puts the pole at x in the place of the spent entry; its index.
int takePlaceOf(UvoFunction5 &fn, QVector<UvoPointOfInterest>::iterator spent, double x, bool fixed)
{
    const int k = int(spent - fn.pointsOfInterest.begin());
    UvoPointOfInterest p;
    p.setPosition(x, 0.0);
    p.type = UvoPoiType::VerticalAsymptote;
    p.fixed = fixed;
    p.id = qint16(k);
    *spent = p;
    return k;
}

// States a pole at x, fixed where the values tell it, with the samples on
// its two sides. A place where the value comes down from past the largest
// number to an ordinary one is none. Where the list is full, the pole
// takes the place of a candidate of this curve whose change of sign it is:
// the value's sign, or the slope's or the bend's, changes across a pole,
// and no root, turn or inflection comes of that (a pole every few pixels,
// whose candidates fill the list before the poles are looked for; the
// poles left out of it would be drawn across). A spare one (the pole at
// the end of the values) takes the place of a candidate that came to
// nothing, where poles denser than the pixels filled the list first. A
// fixed pole left out of the list still breaks the curve.
void addPole(const Listing &list, double x, bool fixed, UvoPoint right, UvoPoint left, bool spare = false)
{
    UvoFunction5 &fn = list.fn;
    if (fixed && listingtools::fallsFromPastLargest(fn, x))
        return;
    int k = fn.addPointOfInterest(x, 0.0, UvoPoiType::VerticalAsymptote, fixed);
    if (k < 0) {
        const auto across = std::find_if(fn.pointsOfInterest.begin() + list.firstHere, fn.pointsOfInterest.end(),
                                         [&](const UvoPointOfInterest &p) {
                                             return (p.type == UvoPoiType::XIntercept
                                                     || p.type == UvoPoiType::HorizontalPoint
                                                     || p.type == UvoPoiType::Inflection)
                                                    && x > std::min(p.aux1.x, p.aux2.x)
                                                    && x < std::max(p.aux1.x, p.aux2.x);
                                         });
        if (across != fn.pointsOfInterest.end())
            k = takePlaceOf(fn, across, x, fixed);
    }
    if (k < 0 && spare) {
        const auto spent = std::find_if(fn.pointsOfInterest.begin(), fn.pointsOfInterest.end(),
                                        [](const UvoPointOfInterest &p) { return p.type == UvoPoiType::NoneFound; });
        if (spent != fn.pointsOfInterest.end())
            k = takePlaceOf(fn, spent, x, fixed);
    }
    if (k < 0 && fixed) {
        UvoBreak pole = UvoBreak::pole(x, UvoBreakPass::PoleScan, fn.currentSamples ? fn.currentSamples->sectionIndex : -1);
        pole.unlisted = true;
        fn.breaks.add(pole);
    }
    if (k >= 0) {
        fn.pointsOfInterest[k].aux1 = right;
        fn.pointsOfInterest[k].aux2 = left;
    }
}

// A side that settles on a value where the function has none ends in a
// hole there (e^(1/(x-1)) at (1, 0)).
void addHolesBeside(UvoFunction5 &fn, double place, double width)
{
    for (const double side : {-1.0, 1.0}) {
        const double v = listingtools::settlesAcrossRounding(fn, place, side, width);
        if (!std::isnan(v))
            fn.addPointOfInterest(place, v, UvoPoiType::PointDiscontinuity);
    }
}

// Whether the value only comes down to a limit at the place from both
// sides (a root of odd order under a fractional power, which the sampling
// takes for a break): no pole there. From one side it may.
bool onlyComesDownAt(const UvoFunction5 &fn, double place, double width)
{
    return listingtools::comesDownToALimit(fn, place, -1.0, width)
           && listingtools::comesDownToALimit(fn, place, 1.0, width);
}

// Whether a pole listed already is the one at place, within reach of it.
bool listedPoleAt(const UvoFunction5 &fn, double place, double reach)
{
    const Values f{&fn};
    bool known = false;
    for (const UvoPointOfInterest &p : std::as_const(fn.pointsOfInterest))
        known = known
                || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(place - p.px) <= reach
                    && curvebreaks::onePole(f, p.px, place));
    return known;
}

// ---------------------------------------------------------------------------
// The pole scan: poles between two samples with values, anywhere in the
// buffer, in view or not, between two samples where the value changes sign
// or beside a sample above or below both its neighbours (a stretch out of
// view can be long, as in a small view of 2+1/x; in a tall view the samples
// beside a pole can lie far inside the view); then the places where the
// written code can break.

// The values the pole scan looks at, with the looks they cost and its
// budget of looks that found nothing (curvebreaks::fruitlessLooksPerSample
// a sample): past it only pairs that stand out are looked into.
struct PoleLooks
{
    const UvoFunction5 *fn;
    long long spent = 0, fruitless = 0;
    long long budget = 0;
};

// The pole scan's values at places, each look counted.
struct Counted
{
    PoleLooks *looks;
    double operator()(double x) const
    {
        ++looks->spent;
        return looks->fn->evaluate(x, UvoNoValue).y;
    }
};

// A pair of samples i < j with values (one or two without value between
// them), and the samples l <= i, r >= j the looks start from.
struct Pair
{
    int i = 0, j = 0, l = 0, r = 0;
    bool lone = false;
    double a = 0.0, c = 0.0, ya = 0.0, yc = 0.0;
    // The pixel column that holds the pair, NaN where it spans two.
    double column = 0.0;
};

class PoleScan
{
public:
    explicit PoleScan(const Listing &list);
    void pairs();
    void writtenPlaces();

private:
    bool pairAt(int j, Pair *p) const;
    bool asked(Pair &p);
    int polesIn(const Pair &p, double places[3]);
    int polesBeside(const Pair &p, double places[3]) const;
    void listPairPoles(const Pair &p, const double places[3], int found);
    bool writtenPoleAt(const breakplaces::Place &written, double near, double width, int i, int k,
                       double *place) const;
    void askWritten(const breakplaces::Place &written, double writtenColumn);
    bool full() const { return fn.pointsOfInterest.size() >= UvoPointOfInterest::maximumPerFunction; }
    double columnOf(double x) const;
    bool candidateAcross(double a, double c);
    void countIn(double column, int found);
    bool besidePlacedPole(double a, double c) const;
    bool writtenPoleIn(const Pair &p, const Counted &g, double *place);

    const Listing &list;
    UvoFunction5 &fn;
    const Values f;
    // Read only: the buffer is not detached for each look.
    const Samples &read;
    const int count;
    const bool vertical;
    PoleLooks looks;
    poleshapes::SwingCount swings;
    // The pixel columns of the view across x.
    UvoAxisView across;
    double columns = 0.0, columnWidth = 0.0;
    // The stretches of the candidates a pole found would take the place of
    // (addPole), in order, gathered once the list is full.
    std::vector<std::pair<double, double>> spans;
    double longest = 0.0;
    bool spansRead = false;
    // The column last counted in and the poles found in it.
    double denseColumn = std::numeric_limits<double>::quiet_NaN();
    int denseFound = 0;
    std::vector<breakplaces::Place> written;
    // Whether the view is dense with poles: the places where the code can
    // break, or the poles the pairs show, outnumber the columns a few times
    // over.
    bool dense = false;
    // The zeros of the divisors that are waves, read at the first pair of
    // a view dense with poles that asks for one.
    std::unique_ptr<breakplaces::WaveZeros> zeros;
    long long polesSeen = 0;
    double firstColumn = 0.0;
};

// The places where the code itself can break (looked at after the pairs)
// are read first: where they outnumber the pixel columns a few times over
// (a sum of many 1/sin(kx)), the view is dense with poles, and a pair
// within a column is searched for one pole alone.
PoleScan::PoleScan(const Listing &list)
    : list(list), fn(list.fn), f{&list.fn}, read(list.fn.currentSamples->samples), count(int(read.size())),
      vertical(list.fn.options.vAsym),
      looks{&list.fn, 0, 0, static_cast<long long>(curvebreaks::fruitlessLooksPerSample) * count},
      swings{list.fn.pointsOfInterest}
{
    across = fn.plane ? fn.plane->xAxisView() : UvoAxisView();
    columns = fn.plane ? std::fabs(fn.plane->worldToScreen(UvoPoint(across.maximum, 0.0)).x
                                   - fn.plane->worldToScreen(UvoPoint(across.minimum, 0.0)).x)
                       : 0.0;
    columnWidth = columns > 0.0 ? (across.maximum - across.minimum) / columns : 0.0;
    if (vertical && fn.currentCode && count >= 2)
        written = breakplaces::placesIn(*fn.currentCode, read[0].point.x, read[count - 1].point.x, 0, false,
                                        fn.options.constants, fn.angleUnitsPerRadian(), count);
    dense = columns > 0.0 && double(written.size()) > breakplaces::densePerColumn * columns;
    // So is one where the sampling found it so: it placed poles to hand on.
    dense = dense || fn.breaks.anyHandedOn();
    firstColumn = columnOf(read[0].point.x);
}

// In a view dense with poles, whether a pole the sampling placed lies
// within placedPoleColumns pixel columns of both a and c, not between them:
// a place where the code can break there lies in the pair the sampling
// placed that pole in, whose columns show that pole alone.
bool PoleScan::besidePlacedPole(double a, double c) const
{
    if (!dense || !fn.breaks.anyHandedOn() || !(columnWidth > 0.0))
        return false;
    const double reach = breaktuning::placedPoleColumns * columnWidth;
    return !std::isnan(fn.breaks.handedOnIn(c - reach, a + reach)) && std::isnan(fn.breaks.handedOnIn(a, c));
}

// The zero of a divisor k sin(u) + m (cos, tan) nearest the pair's middle,
// where the values beside it run off toward it: a pole of the pair without
// halving toward one, among the hundreds a pair of a view dense with poles
// holds.
bool PoleScan::writtenPoleIn(const Pair &p, const Counted &g, double *place)
{
    if (!fn.currentCode)
        return false;
    if (!zeros)
        zeros = std::make_unique<breakplaces::WaveZeros>(*fn.currentCode, read[0].point.x, read[count - 1].point.x,
                                                         fn.options.constants, fn.angleUnitsPerRadian());
    const double w = zeros->nearestIn(p.a, p.c);
    if (std::isnan(w))
        return false;
    if (!curvebreaks::poleAtWrittenZero(g, w, p.c - p.a))
        return false;
    *place = w;
    return true;
}

double PoleScan::columnOf(double x) const
{
    return columnWidth > 0.0 ? std::floor((x - across.minimum) / columnWidth)
                             : std::numeric_limits<double>::quiet_NaN();
}

// Whether the stretch of a candidate a pole would take the place of
// reaches into (a, c): such a pair is looked into still where the list is
// full.
bool PoleScan::candidateAcross(double a, double c)
{
    if (!spansRead) {
        spansRead = true;
        for (qsizetype k = list.firstHere; k < fn.pointsOfInterest.size(); ++k) {
            const UvoPointOfInterest &p = fn.pointsOfInterest[k];
            if (p.type == UvoPoiType::XIntercept || p.type == UvoPoiType::HorizontalPoint
                || p.type == UvoPoiType::Inflection) {
                spans.emplace_back(std::min(p.aux1.x, p.aux2.x), std::max(p.aux1.x, p.aux2.x));
                longest = std::max(longest, spans.back().second - spans.back().first);
            }
        }
        std::sort(spans.begin(), spans.end());
    }
    for (auto it = std::lower_bound(spans.cbegin(), spans.cend(), std::make_pair(a - longest, -HUGE_VAL));
         it != spans.cend() && it->first < c; ++it)
        if (it->second > a)
            return true;
    return false;
}

void PoleScan::countIn(double column, int found)
{
    if (column == denseColumn) {
        denseFound += found;
    } else if (!std::isnan(column)) {
        denseColumn = column;
        denseFound = found;
    }
}

void PoleScan::pairs()
{
    for (int j = 1; vertical && j < count; ++j) {
        Pair p;
        if (!pairAt(j, &p) || !asked(p))
            continue;
        double places[3] = {0.0, 0.0, 0.0};
        const int found = polesIn(p, places);
        if (found > 0)
            listPairPoles(p, places, found);
    }
}

// The pair that ends at sample j. One or two samples without value between
// two with values are looked across: a sample on a pole, or the marks the
// sampling leaves on a pole it closed in on from both sides. Where the
// samples beside them lie far closer than the samples' step (closed in down
// to the rounding of a pole of a logarithm), the looks start from samples
// farther out, where they reach past the rounding of the place.
bool PoleScan::pairAt(int j, Pair *p) const
{
    if (!defined(y(read, j)))
        return false;
    int i = j - 1;
    while (i > 0 && j - i <= 2 && !defined(y(read, i)))
        --i;
    const bool lone = i < j - 1;
    if (!defined(y(read, i)))
        return false;
    int l = i, r = j;
    if (lone) {
        const double gap = read[i + 1].point.x, reach = fn.featureStep() / breaktuning::loneGapReachShare;
        poleshapes::widen(
            read, count, l, r, [&](double x) { return gap - x < reach; }, [&](double x) { return x - gap < reach; });
    }
    // Samples closed in far below the rounding of the place leave the looks
    // nowhere to start from: they start from samples farther out.
    const double closeIn = breaktuning::pairClosestLooks
                           * curvebreaks::closestLook(read[l].point.x + (read[r].point.x - read[l].point.x) / 2.0);
    auto narrow = [&](double) { return read[r].point.x - read[l].point.x < closeIn; };
    poleshapes::widen(read, count, l, r, narrow, narrow);
    p->i = i;
    p->j = j;
    p->l = l;
    p->r = r;
    p->lone = lone;
    p->a = read[l].point.x;
    p->c = read[r].point.x;
    p->ya = y(read, l);
    p->yc = y(read, r);
    return p->c > p->a;
}

// Whether the pair is looked into: its values change sign or turn, or it
// has a shape a pole between them can take (poleshapes.h); past the budget
// only where it stands out; in a view dense with poles only where the
// values change sign or turn (a weak pole hidden beside a turn within a
// step is one among many there); where the list is full, not within a
// column that holds two poles found already.
bool PoleScan::asked(Pair &p)
{
    using namespace poleshapes;
    const int i = p.i, j = p.j;
    const bool signChange = (y(read, i) < 0.0) != (y(read, j) < 0.0);
    if (!p.lone
        && ((!signChange && !turns(read, count, i) && !turns(read, count, j)
             && !(j == i + 1
                  && (pairTurns(read, count, i) || trendsOvershoot(read, count, i, swings) || slopesTurn(read, i)
                      || secantLags(read, i, swings))))
            || fn.breaks.searchedInVain(read[j].point.x, fn.currentSamples->sectionIndex)))
        return false;
    // A sample without value between two with values is looked at past the
    // budget too: the pole on a sample costs one look from there.
    if (looks.fruitless >= looks.budget && !p.lone
        && !curvebreaks::pairStandsOut(i >= 1 ? y(read, i - 1) : UvoNoValue, y(read, i), y(read, j),
                                       j + 1 < count ? y(read, j + 1) : UvoNoValue))
        return false;
    if (dense && !p.lone && !signChange && !turns(read, count, i) && !turns(read, count, j))
        return false;
    p.column = columnOf(p.a) == columnOf(p.c) ? columnOf(p.a) : std::numeric_limits<double>::quiet_NaN();
    return !(!p.lone && p.column == denseColumn && denseFound >= 2 && full() && !candidateAcross(p.a, p.c));
}

// The poles in the pair, up to three, into places; 0 where none is found,
// whose looks count against the budget. A sample without value on the
// pole itself, with values just beside it (ln(abs(x-1)) sampled at 1), is
// looked at first: the search between the samples beside it can miss a
// weak pole under a fast wave.
int PoleScan::polesIn(const Pair &p, double places[3])
{
    const Counted g{&looks};
    const long long spentBefore = looks.spent;
    bool onSample = false;
    // In a view dense with poles, one the sampling placed within the pair
    // is taken as the pair's pole; else the zero of a divisor nearest the
    // pair's middle, where the values run off toward it.
    if (dense && fn.breaks.anyHandedOn()) {
        const double at = fn.breaks.handedOnIn(p.a, p.c);
        if (!std::isnan(at)) {
            places[0] = at;
            onSample = true;
        }
    }
    if (dense && !onSample)
        onSample = writtenPoleIn(p, g, &places[0]);
    for (int k = p.i + 1; k < p.j && !onSample; ++k) {
        const double x = read[k].point.x, near = breaktuning::besidePoleLooks * curvebreaks::closestLook(x);
        onSample = defined(g(x - near)) && defined(g(x + near))
                   && curvebreaks::isPole(g, x, breaktuning::poleLookPairs * (p.c - p.a));
        places[0] = x;
    }
    if (!onSample && !curvebreaks::poleBetween(p.a, p.c, p.ya, p.yc, g, &places[0])) {
        looks.fruitless += looks.spent - spentBefore;
        return 0;
    }
    return polesBeside(p, places);
}

// Two poles closer than the samples both count. Where the list is full and
// the pair lies within a pixel column, the one found breaks the curve
// there, and more are not looked for; nor in a view dense with poles where
// the pair spans a few columns at most (the samples of such a view lie two
// columns apart): every column there holds poles, and the sampling broke
// the curve at one a pair. So does one a step beyond the samples
// closed in on the first (two poles a thousandth apart, whose samples close
// in on one from both sides and step over the other), looked for up to the
// next sample on each side; and a third beyond the second, up to the pair's
// end past it, or on the first's other side, where the first found is the
// middle one (three poles within a step of a wide view).
int PoleScan::polesBeside(const Pair &p, double places[3]) const
{
    const double a = p.a, c = p.c;
    const bool withinColumn = full() && c - a <= columnWidth;
    int found = !withinColumn && !(dense && c - a <= breaktuning::densePairColumns * columnWidth)
                        && curvebreaks::otherPoleBeside(a, c, places[0], f, &places[1])
                    ? 2
                    : 1;
    if (found == 1 && !withinColumn && !dense) {
        const double wa = p.l > 0 && defined(y(read, p.l - 1)) ? read[p.l - 1].point.x : a;
        const double wc = p.r + 1 < count && defined(y(read, p.r + 1)) ? read[p.r + 1].point.x : c;
        if ((wa < a || wc > c) && curvebreaks::otherPoleBeside(wa, wc, places[0], f, &places[1]))
            found = 2;
    }
    if (found == 2 && !dense) {
        const double end = places[1] > places[0] ? c : a;
        if (curvebreaks::otherPoleBeside(std::min(places[1], end), std::max(places[1], end), places[1], f,
                                         &places[2]))
            found = 3;
        const double otherEnd = places[1] > places[0] ? a : c;
        if (found == 2
            && curvebreaks::otherPoleBeside(std::min(places[0], otherEnd), std::max(places[0], otherEnd), places[0],
                                            f, &places[2]))
            found = 3;
    }
    return found;
}

// States the poles found in the pair, but those listed already (found again
// from the next pair, not a second pole that close) and those where the
// values only come down to a limit, with the holes where a side settles.
void PoleScan::listPairPoles(const Pair &p, const double places[3], int found)
{
    countIn(p.column, found);
    polesSeen += found;
    dense = dense
            || double(polesSeen) > breaktuning::densePolesPerColumn
                                       * std::max(breaktuning::densePolesColumnsAtLeast,
                                                  columnOf(p.c) - firstColumn + 1.0);
    const double apart = std::min(breaktuning::listedPoleReach, (p.c - p.a) / breaktuning::listedPoleReachShare);
    const UvoPoint right = read[p.j].point, left = read[p.i].point;
    bool known[3] = {false, false, false};
    for (int n = 0; n < found; ++n)
        known[n] = listedPoleAt(fn, places[n], apart);
    for (int n = 0; n < found; ++n) {
        if (known[n] || onlyComesDownAt(fn, places[n], breaktuning::poleLookPairs * (p.c - p.a)))
            continue;
        const double place = listingtools::placeWithoutValue(fn, places[n]);
        addPole(list, place, true, right, left);
        // Where the list has room for it and the view is not dense with
        // poles.
        if (!full() && !dense && !curvebreaks::valueAtPole(f, place, p.c - p.a))
            addHolesBeside(fn, place, p.c - p.a);
    }
}

// The zeros of a divisor, a logarithm's argument or a negative power's
// base written as a line in x (breakplaces.h): under a wave faster than the
// samples a weak pole there hides among the swings. Each is asked as a
// pole on a sample is, with values just beside it, outside the budget:
// they are few. So is one where the values on a side stop short of it,
// closer than the sample there (a quotient whose divisor leaves the
// doubles near the pole). A side without value up to its sample is a
// domain's end, whose pole the search at the ends of stretches without
// value tells. Where they are denser than the pixels and more than the
// list has room for, the first and the last in each pixel column are
// asked; where the list is full, none in a column that holds two poles
// found already, in a view dense with poles too.
void PoleScan::writtenPlaces()
{
    if (!vertical || !fn.currentCode || count < 2)
        return;
    if (qsizetype(written.size()) > UvoPointOfInterest::maximumPerFunction - fn.pointsOfInterest.size())
        breakplaces::thinPerColumn(&written, across.minimum, columnWidth, breakplaces::densePerColumn,
                                   [](const breakplaces::Place &p) { return p.x; });
    denseColumn = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> foundPoles;
    if ((full() || dense) && written.size() > size_t(breakplaces::densePerColumn)) {
        foundPoles = fn.breaks.unlistedPoles<std::vector<double>>();
        // So does a pole the sampling placed, the curve broken there.
        const std::vector<double> &placed = fn.breaks.handedOnPoles();
        foundPoles.insert(foundPoles.end(), placed.cbegin(), placed.cend());
        for (const UvoPointOfInterest &p : std::as_const(fn.pointsOfInterest))
            if (p.type == UvoPoiType::VerticalAsymptote)
                foundPoles.push_back(p.px);
        std::sort(foundPoles.begin(), foundPoles.end());
    }
    auto foundInColumn = [&](double column) {
        const double from = across.minimum + column * columnWidth;
        return std::lower_bound(foundPoles.cbegin(), foundPoles.cend(), from + columnWidth)
               - std::lower_bound(foundPoles.cbegin(), foundPoles.cend(), from);
    };
    for (const breakplaces::Place &place : written) {
        if (besidePlacedPole(place.x, place.x))
            continue;
        const double writtenColumn = columnOf(place.x);
        if (!foundPoles.empty() && !std::isnan(writtenColumn) && (full() || dense)
            && (foundInColumn(writtenColumn) + (writtenColumn == denseColumn ? denseFound : 0) >= 2
                || (fn.breaks.anyHandedOn() && full() && foundInColumn(writtenColumn) >= 1)))
            continue;
        askWritten(place, writtenColumn);
    }
}

// Whether the place where the code can break, between the samples i and
// k, is a pole; *place moves to the zero itself where it lies in a gap
// without value. A zero of a divisor such as 1 - cos x lies in a gap
// without value where the divisor is 0 in double: the search between the
// places a quarter step on each side finds the gap and tells whether the
// values run off there (a step of the view's at least: the samples may
// have closed in on the gap's ends). The zero itself is where the search
// ended in its gap: the gap's middle lies off it where the values grow
// faster on one side.
bool PoleScan::writtenPoleAt(const breakplaces::Place &written, double near, double width, int i, int k,
                             double *place) const
{
    if (written.wave && !defined(f(*place - near)) && !defined(f(*place + near))) {
        double found = *place;
        const double step = std::max(width, fn.featureStep());
        if (!curvebreaks::poleBetween(*place - step / breaktuning::divisorGapReachShare,
                                      *place + step / breaktuning::divisorGapReachShare, f, &found))
            return false;
        if (defined(f(found)) || defined(f(*place + (found - *place) / 2.0)))
            *place = found;
        return true;
    }
    // In a view dense with poles the run off is looked at within the
    // zero's own stretch, short of the other terms' poles about it.
    const double from = dense ? std::min(breaktuning::poleLookPairs * width,
                                         breaktuning::writtenPoleLooks * curvebreaks::closestLook(*place))
                              : breaktuning::poleLookPairs * width;
    return !(!(defined(f(*place - near)) || defined(y(read, i))) || !(defined(f(*place + near)) || defined(y(read, k)))
             || !curvebreaks::isPole(f, *place, from));
}

void PoleScan::askWritten(const breakplaces::Place &written, double writtenColumn)
{
    double place = written.x;
    const double near = breaktuning::besidePoleLooks * curvebreaks::closestLook(place);
    const int j = int(std::upper_bound(read.cbegin(), read.cend(), place,
                                       [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                      - read.cbegin());
    const int i = std::max(0, j - 1 - (j >= 1 && read[j - 1].point.x == place));
    const int k = std::min(count - 1, j);
    const double width = read[k].point.x - read[i].point.x;
    if (listedPoleAt(fn, place, std::min(breaktuning::listedPoleReach, width / breaktuning::listedPoleReachShare))
        || !(width > 0.0))
        return;
    if (!writtenPoleAt(written, near, width, i, k, &place) || onlyComesDownAt(fn, place, breaktuning::poleLookPairs * width))
        return;
    addPole(list, place, true, read[k].point, read[i].point);
    countIn(writtenColumn, 1);
    // Where the list has room for it and the view is not dense with poles.
    if (!full() && !dense && !curvebreaks::valueAtPole(f, place, width))
        addHolesBeside(fn, place, width);
}

// ---------------------------------------------------------------------------
// Steep gaps of the curve

// A steep gap: a short stretch of broken samples after a sample whose
// slope is steep, with no pole listed near its middle, is a candidate
// asymptote there, to be refined.
void listSteepGaps(const Listing &list, bool inStretch)
{
    UvoFunction5 &fn = list.fn;
    QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    const int count = int(samples.size());
    const double threshold = (fn.usesTrig && fn.angleUnitsPerRadian() > 1.0) ? breaktuning::steepGapSlopeInDegrees
                                                                              : breaktuning::steepGapSlope;
    const bool vertical = fn.options.vAsym;
    int g = 0;
    for (int u = 1; u < count; ++u) {
        const UvoCurveSample &s = samples[u];
        if (!inStretch) {
            if (!s.broken)
                continue;
            inStretch = true;
            g = u - 1;
        } else if (!s.broken) {
            if (g > 0 && u - g < breaktuning::steepGapLongest && std::fabs(samples[g].slope) > threshold
                && vertical) {
                const int v = g + (u - g) / 2;
                const double xv = samples[v].point.x;
                if (fn.farFromVerticalAsymptotes(xv, breaktuning::steepGapPoleApart))
                    addPole(list, xv, false, s.point, samples[g].point);
            }
            inStretch = false;
        }
    }
}

// ---------------------------------------------------------------------------
// The ends of stretches without value

// Whether the sampling placed a pole between a and c, in a view dense with
// poles: the stretch without value there is the mark it left on the pole,
// whose arms it drew to the edges.
bool placedBetween(const UvoFunction5 &fn, double a, double c)
{
    return !std::isnan(fn.breaks.handedOnIn(a, c));
}

// Whether the samples without value that start at sample u (after values,
// `valuesLeft`) or end at u - 1 (before values) are one or two between
// samples with values: a place without value on a sample, which the pole
// scan looked across as a pair. In a view dense with poles that is a pole
// on a sample (a sum of many 1/sin(kx) in degrees, where a sample lands on
// a whole multiple of 180/k), and its ends are no domain's.
bool loneWithoutValue(const QVector<UvoCurveSample> &samples, int u, bool valuesLeft)
{
    const int count = int(samples.size()), step = valuesLeft ? 1 : -1;
    int k = valuesLeft ? u : u - 1;
    int run = 0;
    while (k >= 0 && k < count && !defined(samples[k].point.y) && run <= 2) {
        k += step;
        ++run;
    }
    return run <= 2 && k >= 0 && k < count;
}

// Where the curve stops between a defined place and an undefined one,
// halved down to neighbouring numbers; the defined end.
double domainEnd(const UvoFunction5 &fn, double inside, double outside)
{
    listingtools::halveWhileValued(fn, inside, outside);
    return inside;
}

// Whether the size's logarithm rises toward `inside` from the value at
// `end` and at 2, 4, 8 and 16 times its distance, by no less at each
// halving of the distance, as toward a pole. A factor that changes slowly
// beside the power may take a little off each rise toward the pole (ln(x)/x^2
// passes the largest number 1.4e-153 right of 0, and rises by 2 ln 2 plus a
// 350th of ln 2, less at each halving, as ln x grows): a 64th is let pass,
// where a finite value only passing the largest number rises half as much
// at each halving.
bool risesTowardPole(Values f, double inside, double end, double endValue)
{
    const double reach = end - inside;
    double nearer = std::log(std::fabs(endValue)), rise = std::numeric_limits<double>::infinity();
    bool rising = true;
    for (int n = 1; n <= breaktuning::poleRiseLooks && rising; ++n) {
        const double v = f(inside + std::ldexp(reach, n));
        const double size = defined(v) ? std::log(std::fabs(v)) : std::numeric_limits<double>::quiet_NaN();
        rising = nearer - size > 0.0 && nearer - size <= rise * (1.0 + 1.0 / breaktuning::poleRiseSlack);
        rise = nearer - size;
        nearer = size;
    }
    return rising;
}

// The first place with a value beyond the samples from edge on, the way of
// step, followed out by doublings of the feature step; NaN where none.
double firstValueBeyond(const UvoFunction5 &fn, double edge, int step)
{
    const Values f{&fn};
    double last = edge, end = std::numeric_limits<double>::quiet_NaN();
    for (int k = 0; k < breaktuning::beyondSamplesDoublings && std::isnan(end); ++k) {
        const double x = edge + step * std::ldexp(fn.featureStep(), k);
        if (defined(f(x)))
            end = domainEnd(fn, x, last);
        last = x;
    }
    return end;
}

// An end of the values between the samples u - 1 and u, one with a value.
struct DomainEnd
{
    int u = 0;
    UvoPoint p0, p1;
    bool valuesLeft = false;
    double width = 0.0, end = 0.0, endValue = 0.0;
};

// A pole between an end at an ordinary value and the sample beside it,
// which the pole scan, looking between samples with values alone, does not
// see (sqrt(x)/ln(x) at 1, right of its end at 0, in a view so wide that one
// step holds both).
void poleBetweenEndAndSample(const Listing &list, const DomainEnd &e)
{
    const Values f{&list.fn};
    const double beside = e.valuesLeft ? e.p0.x : e.p1.x;
    double between = e.end;
    if (!curvebreaks::pastLargest(e.endValue)
        && curvebreaks::poleBetween(std::min(e.end, beside), std::max(e.end, beside), f, &between)
        && std::fabs(between - e.end) > breaktuning::endPoleApart * e.width
        && list.fn.farFromVerticalAsymptotes(between, breaktuning::endPoleApart * e.width))
        addPole(list, between, true, e.p1, e.p0);
}

// Past the largest number up to where the function has no value at all (a
// value too large for a number beside a part without value, e^(1/x)/sqrt(x)
// at 0): the evaluation gives no value where the value is too large and a
// failed step where a part has none, and the two meet at the pole. It is
// one where the size's logarithm rises toward that place as toward a pole,
// by no less at each halving of the distance, not by less and less as
// where a finite value only passes the largest number. The meeting place;
// NaN where it is none.
double tooLargeMeetsNone(const UvoFunction5 &fn, const DomainEnd &e, int step)
{
    const Values f{&fn};
    QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    const int count = int(samples.size());
    int k = e.valuesLeft ? e.u : e.u - 1;
    while (k >= 0 && k < count && samples[k].point.y == UvoNoValue)
        k += step;
    double inside = e.end, outside = k >= 0 && k < count ? samples[k].point.x : e.end;
    listingtools::halveToNeighboursWhileValuedOrTooLarge(fn, inside, outside);
    if (f(inside) == UvoNoValue && risesTowardPole(f, inside, e.end, e.endValue) && curvebreaks::hasValue(e.endValue))
        return inside;
    return std::numeric_limits<double>::quiet_NaN();
}

// The other end of the stretch without value: where the values come back,
// followed beyond the samples where the stretch runs past them (e^(1/(x-c))
// in a view of c +- 0.001 has no value right of c within it), or where
// values too large for a number meet none; NaN where there is none.
double otherEndOfStretch(const UvoFunction5 &fn, const DomainEnd &e)
{
    QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    const int count = int(samples.size());
    const int step = e.valuesLeft ? 1 : -1;
    int w = e.valuesLeft ? e.u : e.u - 1;
    while (w >= 0 && w < count && !defined(samples[w].point.y))
        w += step;
    if (w >= 0 && w < count)
        return domainEnd(fn, samples[w].point.x, samples[w - step].point.x);
    if (!curvebreaks::pastLargest(e.endValue))
        return firstValueBeyond(fn, samples[w - step].point.x, step);
    return tooLargeMeetsNone(fn, e, step);
}

// A gap of rounding between two ordinary values, neither seen running off
// from a step away: tan and cot have no value within 1e-8 radians of a
// pole, a gap over several samples of a very narrow view, beside which the
// values stop growing a step from it. Looked at from a thousand times its
// width, both sides run off toward it: the pole is its middle.
bool roundingGapBetween(UvoFunction5 &fn, const DomainEnd &e, double other)
{
    const Values f{&fn};
    return !std::isnan(other) && other - e.end <= breaktuning::endRoundingGapWidth * std::max(1.0, std::fabs(e.end))
           && !curvebreaks::pastLargest(e.endValue) && !curvebreaks::pastLargest(f(other))
           && curvebreaks::runsOffToward(f, e.end, -1.0, breaktuning::roundingGapLookFrom * (other - e.end))
           && curvebreaks::runsOffToward(f, other, 1.0, breaktuning::roundingGapLookFrom * (other - e.end))
           && !fn.growsWithoutBoundToward(other, 1.0, e.width);
}

// Past the end, failed steps as few as the rounding of a divisor's zero
// leaves (1 - cos x is 0 in double within 6.7e-7 of 0 in gradians), up to
// values too large for a number: the pole is inside that gap, at 0 or the
// plain number there or else its middle, and the end is only the gap's
// edge (e^(1/x)/(1-cos(x)) at 0). Whether there is such a gap; *place is
// its pole.
bool poleInDivisorGap(const UvoFunction5 &fn, double end, double side, double *place)
{
    const Values f{&fn};
    double failed = std::nextafter(end, -side * std::numeric_limits<double>::infinity());
    double tooLarge = end - side * breaktuning::divisorGapWidth * std::max(1.0, std::fabs(end));
    if (f(failed) == UvoFailedStep && f(tooLarge) == UvoNoValue) {
        listingtools::halveWhileFailed(fn, failed, tooLarge);
        *place = curvebreaks::placeInGap(std::min(end, failed), std::max(end, failed));
        return true;
    }
    return false;
}

// An end that does not run off itself. A value that runs past the largest
// number has none before its pole (e^(1/x) right of 0): where one end of
// the stretch without value is too large for a number and the other has a
// value of an ordinary size that does not run off itself, the pole is at
// the ordinary end, and the side that settles ends in a hole there.
// Passing the largest number is no pole by itself: a value that grows from
// finite values all the way has stretches without value that never end,
// or end in values as large. Whether the end has
// a pole at *place, where the side of its values settles on *settled.
bool poleOffEnd(const Listing &list, const DomainEnd &e, double *place, double *settled)
{
    UvoFunction5 &fn = list.fn;
    const Values f{&fn};
    poleBetweenEndAndSample(list, e);
    const double other = otherEndOfStretch(fn, e);
    if (e.valuesLeft && roundingGapBetween(fn, e, other)) {
        const double middle = e.end + (other - e.end) / 2.0;
        if (fn.farFromVerticalAsymptotes(middle, e.width / breaktuning::listedPoleReachShare))
            addPole(list, middle, true, e.p1, e.p0);
        return false;
    }
    if (std::isnan(other) || curvebreaks::pastLargest(f(other)) == curvebreaks::pastLargest(e.endValue))
        return false;
    const bool atEnd = !curvebreaks::pastLargest(e.endValue);
    *place = atEnd ? e.end : other;
    // The side of the place where its values lie.
    const double side = atEnd == e.valuesLeft ? -1.0 : 1.0;
    // An end that runs off states its own pole from its side; one beyond
    // the samples is out of the view.
    const QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    if (!atEnd && (fn.growsWithoutBoundToward(other, side, e.width) || other < samples.first().point.x
                   || other > samples.last().point.x))
        return false;
    const bool acrossGap = atEnd && poleInDivisorGap(fn, e.end, side, place);
    *settled = acrossGap ? listingtools::settlesAcrossRounding(fn, *place, side, e.width)
                         : curvebreaks::settlesOn(f, *place, side, e.width);
    return true;
}

// States the pole at the end of the values. A pole beside a lone sample
// without value is the pole scan's; one it found among the values beside
// the end, past the end's last digits, is another, also where this pole is
// at the stretch's other end (poles at the end of a logarithm's values and
// a step beside it, ln(x)/(x-0.001)). A second pole between this one and the
// sample beside the end, which the pole scan, looking between samples with
// values, does not see, is stated too.
void listEndPole(const Listing &list, const DomainEnd &e, double place, double settled)
{
    UvoFunction5 &fn = list.fn;
    const Values f{&fn};
    bool scanned = false;
    for (const UvoPointOfInterest &q : std::as_const(fn.pointsOfInterest))
        scanned = scanned
                  || (q.type == UvoPoiType::VerticalAsymptote
                      && std::fabs(place - q.px) <= e.width / breaktuning::listedPoleReachShare
                      && !((q.px - e.end) * (e.valuesLeft ? -1.0 : 1.0) > breaktuning::endPoleApart * e.width));
    if (scanned)
        return;
    addPole(list, place, true, e.p1, e.p0, true);
    double second = place;
    const double beside = e.valuesLeft ? e.p0.x : e.p1.x;
    if (curvebreaks::otherPoleBeside(std::min(place, beside), std::max(place, beside), place, f, &second)
        && second != place && fn.farFromVerticalAsymptotes(second, breaktuning::endPoleApart * e.width))
        addPole(list, second, true, e.p1, e.p0);
    if (!std::isnan(settled))
        fn.addPointOfInterest(place, settled, UvoPoiType::PointDiscontinuity);
}

// Where the function stops having values between two samples (in view or
// not): an asymptote at the end of its values, fixed there, only where the
// value grows without bound toward it (ln x), not where the curve ends at
// a value (arcsin x). The looks reach a step
// of the view at least: a sample moved onto the end of the values lies a
// last digit from the next.
void listPolesAtDomainEnds(const Listing &list)
{
    UvoFunction5 &fn = list.fn;
    const Values f{&fn};
    QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    const int count = int(samples.size());
    for (int u = 1; fn.options.vAsym && u < count; ++u) {
        const UvoPoint &p0 = samples[u - 1].point;
        const UvoPoint &p1 = samples[u].point;
        if (defined(p0.y) == defined(p1.y) || !(p1.x > p0.x) || placedBetween(fn, p0.x, p1.x)
            || (fn.breaks.anyHandedOn() && loneWithoutValue(samples, u, defined(p0.y))))
            continue;
        DomainEnd e;
        e.u = u;
        e.p0 = p0;
        e.p1 = p1;
        e.valuesLeft = defined(p0.y);
        e.width = std::max(p1.x - p0.x, fn.featureStep());
        e.end = domainEnd(fn, e.valuesLeft ? p0.x : p1.x, e.valuesLeft ? p1.x : p0.x);
        e.endValue = f(e.end);
        double place = e.end;
        double settled = std::numeric_limits<double>::quiet_NaN();
        if ((curvebreaks::pastLargest(e.endValue)
             || !fn.growsWithoutBoundToward(e.end, e.valuesLeft ? -1.0 : 1.0, e.width))
            && !poleOffEnd(list, e, &place, &settled))
            continue;
        listEndPole(list, e, place, settled);
    }
}

// Where the samples beside it have no value at all: a stretch too large for
// a number meets one where a part has none, and runs on past the samples
// (e^(1/x)/ln(x) in a view a thousandth wide about 0, too large right of 0
// up to about 0.0014, with no logarithm left of it). Followed beyond the
// samples to its first value, the size's logarithm must rise toward the
// meeting place as toward a pole: by no less at each halving of the
// distance.
void listPolesWhereTooLargeMeetsFailed(const Listing &list)
{
    UvoFunction5 &fn = list.fn;
    const Values f{&fn};
    QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    const int count = int(samples.size());
    for (int u = 1; fn.options.vAsym && u < count; ++u) {
        const double y0 = samples[u - 1].point.y, y1 = samples[u].point.y;
        if (!((y0 == UvoNoValue && y1 == UvoFailedStep) || (y0 == UvoFailedStep && y1 == UvoNoValue)))
            continue;
        const int step = y1 == UvoNoValue ? 1 : -1;
        int w = step > 0 ? u : u - 1;
        while (w >= 0 && w < count && samples[w].point.y == UvoNoValue)
            w += step;
        if (w >= 0 && w < count)
            continue;
        const double end = firstValueBeyond(fn, samples[w - step].point.x, step);
        const double endValue = std::isnan(end) ? 0.0 : f(end);
        if (!curvebreaks::pastLargest(endValue) || !curvebreaks::hasValue(endValue))
            continue;
        double inside = samples[step > 0 ? u : u - 1].point.x, outside = samples[step > 0 ? u - 1 : u].point.x;
        listingtools::halveToNeighboursWhileTooLarge(fn, inside, outside);
        if (f(inside) != UvoNoValue || !risesTowardPole(f, inside, end, endValue)
            || !fn.farFromVerticalAsymptotes(inside, fn.featureStep() / breaktuning::listedPoleReachShare))
            continue;
        addPole(list, inside, true, samples[u].point, samples[u - 1].point);
    }
}

} // namespace

// The poles the values show come first, so that a steep gap beside one
// adds no second candidate there.
void listVerticalAsymptotes(UvoFunction5 &fn, qsizetype firstHere)
{
    const Listing list{fn, firstHere};
    const bool inStretch = fn.currentSamples->samples[0].broken;
    PoleScan scan(list);
    scan.pairs();
    scan.writtenPlaces();
    listSteepGaps(list, inStretch);
    listPolesAtDomainEnds(list);
    listPolesWhereTooLargeMeetsFailed(list);
}

} // namespace asymptotesearch
