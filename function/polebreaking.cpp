// Breaking the curve at listed poles (stage: break the curve at listed
// poles), after the point search has listed its vertical asymptotes: a
// stretch with values hidden between samples without value beside a listed
// pole is found and closed in on, every listed pole between two samples the
// curve joins breaks the curve there as the sampling's own poles do
// (closeInOnPoles), and the sides and dips the samples stepped over are
// drawn to the view's edges (edgereach.cpp).
#include "function/uvofunction5.h"

#include "function/breakplaces.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/edgehalving.h"
#include "function/planemapping.h"
#include "function/polebreaking.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using curvebreaks::hasValue;
using edgehalving::insideRange;

// What the search for values beside a listed pole reads and changes: the
// function, its samples and the view's limits.
struct BesidePoleProbe
{
    UvoFunction5 &f;
    QVector<UvoCurveSample> &samples;
    const UvoAxisView &along;
    const UvoAxisView &values;

    double valueAt(double p) const { return f.evaluate(p, UvoNoValue).y; }
    bool noValue(int i) const { return !hasValue(samples[i].point.y); }
    // A sample at p with value v, shown where both lie in the view and p in
    // the function's range.
    UvoCurveSample sampleAt(double p, double v) const
    {
        UvoCurveSample s;
        s.point = UvoPoint(p, v);
        s.parameter = p;
        s.visible = hasValue(v) && insideRange(v, values.minimum, values.maximum)
                    && insideRange(p, along.minimum, along.maximum) && insideRange(p, f.rangeStart(), f.rangeEnd());
        s.broken = !s.visible;
        return s;
    }
    // 1 beyond the top edge, -1 beyond the bottom one, 0 in the view.
    int edgeOf(double v) const { return v > values.maximum ? 1 : v < values.minimum ? -1 : 0; }
};

bool shown(const UvoCurveSample &s)
{
    return s.visible && !s.broken;
}

// The place with a value nearest the pole toward `toward`, or the pole:
// the distance from the pole to the sample beyond it is halved
// poleValueLooks times.
double lookFrom(const BesidePoleProbe &e, double pole, double toward)
{
    for (int k = 1; k <= breaktuning::poleValueLooks; ++k) {
        const double p = pole + (toward - pole) / std::ldexp(1.0, k);
        if (p == pole || p == toward)
            break;
        if (hasValue(e.valueAt(p)))
            return p;
    }
    return pole;
}

// The pair from sample `first` to the next with the looks beside the pole
// between them (and the pole itself where it lies inside the pair).
// `enters` tells whether a look comes into the view, or lies beyond the
// other edge, on the side of a sample that is out of it.
QVector<UvoCurveSample> pieceAroundPole(const BesidePoleProbe &e, double pole, int first, bool *enters)
{
    QVector<UvoCurveSample> &samples = e.samples;
    const double lo = samples[first].point.x, hi = samples[first + 1].point.x;
    QVector<UvoCurveSample> piece{samples[first]};
    auto look = [&](double toward, const UvoCurveSample &beyond) {
        const double p = lookFrom(e, pole, toward);
        if (p == pole)
            return;
        const UvoCurveSample s = e.sampleAt(p, e.valueAt(p));
        const int edge = e.edgeOf(s.point.y);
        *enters = *enters
                  || (!shown(beyond) && (edge == 0 || (hasValue(beyond.point.y) && e.edgeOf(beyond.point.y) == -edge)));
        piece.append(s);
    };
    if (pole > lo)
        look(lo, samples[first]);
    if (pole > lo && pole < hi)
        piece.append(e.sampleAt(pole, UvoFailedStep));
    if (pole < hi)
        look(hi, samples[first + 1]);
    piece.append(samples[first + 1]);
    return piece;
}

// The ends of the stretch with values in `piece` are closed in on as any
// domain end is, so each side that runs off is drawn to the plot's edge;
// where that adds samples, the piece takes the place of the pair at
// `first`. True where it did.
bool closeInOnPiece(BesidePoleProbe &e, int first, QVector<UvoCurveSample> &piece)
{
    QVector<UvoCurveSample> &samples = e.samples;
    const int looked = int(piece.size());
    std::swap(samples, piece);
    e.f.closeInOnDomainEnds();
    std::swap(samples, piece);
    if (piece.size() == looked)
        return false;
    samples.remove(first, 2);
    for (int j = 0; j < piece.size(); ++j)
        samples.insert(first + j, piece[j]);
    return true;
}

// The pairs that hold the pole: the one across it, or the two beside a
// sample on it. A pair of samples without value can hide a stretch with
// values beside the pole (a quotient whose poles both fall on samples,
// (x^2-1)/(x^2-4)); so can a pair of which one or both lie out of the view
// or have no value, where a look beside the pole comes into the view, or
// lies beyond the other edge, on the side of a sample out of it (a side
// narrower than the samples' step in a wide view, 1/(ln(x-0.5)) right of
// 0.5).
void valuesBesidePole(BesidePoleProbe &e, double pole)
{
    QVector<UvoCurveSample> &samples = e.samples;
    const int n = int(samples.size());
    const int after = int(std::upper_bound(samples.cbegin(), samples.cend(), pole,
                                           [](double x, const UvoCurveSample &s) { return x < s.point.x; })
                          - samples.cbegin());
    if (after < 1 || after >= n)
        return;
    const bool onSample = samples[after - 1].point.x == pole;
    for (int first : {onSample ? after - 2 : after - 1, onSample ? after - 1 : -1}) {
        if (first < 0 || first + 1 >= int(samples.size()))
            continue;
        const bool bothWithout = e.noValue(first) && e.noValue(first + 1);
        if (!bothWithout && shown(samples[first]) && shown(samples[first + 1]))
            continue;
        const double lo = samples[first].point.x, hi = samples[first + 1].point.x;
        bool enters = bothWithout;
        QVector<UvoCurveSample> piece = pieceAroundPole(e, pole, first, &enters);
        const int found = int(piece.size()) - 2 - (pole > lo && pole < hi ? 1 : 0);
        if (found == 0 || !enters)
            continue;
        if (closeInOnPiece(e, first, piece))
            break;
    }
}

// The listed poles to break the curve at, in order along the curve: the
// places read from how the function is written are listed after those the
// values showed. Poles far denser than the pixels (a fast wave's poles in a
// wide view, 1/sin(100x)) are broken at per pixel column: its first and
// its last. The curve between them is joined within the column, where the
// sides of the poles run from edge to edge anyway.
QVector<double> listedPoles(const UvoFunction5 &f, const UvoAxisView &along, double columns)
{
    QVector<double> listed = f.breaks.unlistedPoles<QVector<double>>();
    for (const UvoPointOfInterest &p : std::as_const(f.pointsOfInterest))
        if (p.type == UvoPoiType::VerticalAsymptote)
            listed.append(p.px);
    std::sort(listed.begin(), listed.end());
    if (columns > 0.0)
        breakplaces::thinPerColumn(&listed, along.minimum, (along.maximum - along.minimum) / columns,
                                   breakplaces::densePerColumn,
                                   [](double x) { return x; });
    return listed;
}

// Whether another listed pole lies between samples i - 1 and i besides
// the one at `place`, both samples having values in the view's and the
// range's stretch: two poles between samples the curve does not join,
// beyond the view or on its edge, between which the curve still runs
// across the view (two poles close together, 1/(x-1)+1/(x-1.001)).
bool twoPolesInPair(const UvoFunction5 &f, const QVector<UvoCurveSample> &samples, int i, double place,
                    const UvoAxisView &along)
{
    auto inRange = [&](const UvoCurveSample &s) {
        return hasValue(s.point.y) && insideRange(s.point.x, along.minimum, along.maximum)
               && insideRange(s.point.x, f.rangeStart(), f.rangeEnd());
    };
    bool pair = false;
    for (const UvoPointOfInterest &q : std::as_const(f.pointsOfInterest))
        pair = pair
               || (q.type == UvoPoiType::VerticalAsymptote && q.px != place && samples[i - 1].point.x < q.px
                   && q.px < samples[i].point.x);
    return pair && inRange(samples[i - 1]) && inRange(samples[i]);
}

// The pole of this section: another section's lies elsewhere, and the
// curve runs off beside it on one side at least, within a few samples'
// steps. A place in a gap of rounding is looked at as the point search
// does (1 - cos x, 0 in double over a stretch around its zeros).
bool runsOffBeside(const UvoFunction5 &f, const QVector<UvoCurveSample> &samples, int i, double place)
{
    auto valueAt = [&](double p) { return f.evaluate(p, UvoNoValue).y; };
    const double reach = breaktuning::poleRunOffSteps * (samples[i].point.x - samples[i - 1].point.x);
    const bool inGap = !hasValue(valueAt(place));
    return curvebreaks::runsOffToward(valueAt, place, -1.0, reach, !inGap)
           || curvebreaks::runsOffToward(valueAt, place, 1.0, reach, !inGap);
}

// The stretches to close in on: each listed pole between two samples the
// curve joins (or two listed poles between samples it does not), outside
// the columns the sampling broke already, one stretch per pair of samples
// spanning its poles.
QVector<UvoFunction5::UvoPoleStretch> stretchesAtPoles(const UvoFunction5 &f, const QVector<double> &listed,
                                                       const PlacedColumns &placed, const UvoAxisView &along)
{
    const QVector<UvoCurveSample> &samples = f.currentSamples->samples;
    auto joined = [](const UvoCurveSample &s) { return s.visible && !s.broken && !s.jump; };
    QVector<UvoFunction5::UvoPoleStretch> poles;
    for (const double place : listed) {
        if (placed.broken(place))
            continue;
        const auto after = std::upper_bound(samples.cbegin(), samples.cend(), place,
                                            [](double x, const UvoCurveSample &s) { return x < s.point.x; });
        const int i = int(after - samples.cbegin());
        if (i < 1 || i >= samples.size() || !(samples[i - 1].point.x < place))
            continue;
        const bool pair = twoPolesInPair(f, samples, i, place, along);
        const bool bothJoined = joined(samples[i - 1]) && joined(samples[i]);
        if (!bothJoined && !pair)
            continue;
        if (!runsOffBeside(f, samples, i, place))
            continue;
        if (poles.isEmpty() || poles.last().after < i) {
            poles.append({i, place, place});
        } else if (poles.last().after == i && !bothJoined) {
            poles.last().from = std::min(poles.last().from, place);
            poles.last().to = std::max(poles.last().to, place);
        }
    }
    return poles;
}

} // namespace

void UvoFunction5::breakAtListedPoles()
{
    if (!currentSamples || !currentCode || !plane || options.plotAsPoints || kind() != UvoFunctionKind::Explicit)
        return;
    const UvoAxisView along = plane->xAxisView();
    const UvoAxisView values = plane->yAxisView();
    const double columns = std::fabs(plane->worldToScreen(UvoPoint(along.maximum, 0.0)).x
                                     - plane->worldToScreen(UvoPoint(along.minimum, 0.0)).x);
    const PlacedColumns placed(breaks, along, columns);
    {
        // A stretch with values hidden beside each listed pole, where its
        // pixel column is not crowded with poles, nor broken by the sampling.
        const PoleColumns crowd(breaks.unlistedPoles<QVector<double>>(), pointsOfInterest, along, columns,
                                breaks.anyHandedOn());
        BesidePoleProbe e{*this, currentSamples->samples, along, values};
        for (const UvoPointOfInterest &poi : std::as_const(pointsOfInterest)) {
            if (poi.type != UvoPoiType::VerticalAsymptote || crowd.crowded(poi.px) || placed.broken(poi.px))
                continue;
            valuesBesidePole(e, poi.px);
        }
    }
    const QVector<double> listed = listedPoles(*this, along, columns);
    const QVector<UvoPoleStretch> poles = stretchesAtPoles(*this, listed, placed, along);
    if (!poles.isEmpty())
        closeInOnPoles(poles);
    reachEdgesBesideListedPoles();
    reachListedExtremes(along, values);
}
