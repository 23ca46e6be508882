#pragma once
// The shapes of a pair of samples that a pole between them can take where
// the values of the two neither change sign nor turn alone, asked by the
// pole scan of the vertical asymptote search (asymptotesearch.cpp; stage:
// list the points) before it spends looks on the pair.
#include "function/breaktuning.h"
#include "function/listingtools.h"
#include "function/uvopointofinterest.h"
#include "function/uvosamplebuffer.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace poleshapes {

using Samples = QVector<UvoCurveSample>;

using listingtools::defined;

// The value of sample j.
inline double y(const Samples &read, int j)
{
    return read[j].point.y;
}

// Sample j lies above or below both its neighbours.
inline bool turns(const Samples &read, int count, int j)
{
    return j >= 1 && j + 1 < count && defined(y(read, j - 1)) && defined(y(read, j + 1))
           && ((y(read, j) > y(read, j - 1) && y(read, j) > y(read, j + 1))
               || (y(read, j) < y(read, j - 1) && y(read, j) < y(read, j + 1)));
}

// The pair i, i + 1 below or above both its outer neighbours, the two
// alike: samples closed in on a pole of even order from both sides meet at
// the same distance, where neither of them turns alone (ln(abs(x-0.25))).
inline bool pairTurns(const Samples &read, int count, int i)
{
    return i >= 1 && i + 2 < count && y(read, i) == y(read, i + 1) && defined(y(read, i - 1))
           && defined(y(read, i + 2))
           && (y(read, i) < std::min(y(read, i - 1), y(read, i + 2))
               || y(read, i) > std::max(y(read, i - 1), y(read, i + 2)));
}

// How far sample j lies off the parabola through the three samples from
// `first` on (NaN where one of them is missing or has none).
inline double offTrend(const Samples &read, int count, int first, int j)
{
    if (first < 0 || first + 2 >= count || !defined(y(read, first)) || !defined(y(read, first + 1))
        || !defined(y(read, first + 2)) || !defined(y(read, j)))
        return std::numeric_limits<double>::quiet_NaN();
    const UvoPoint &p0 = read[first].point, &p1 = read[first + 1].point, &p2 = read[first + 2].point;
    const double x = read[j].point.x;
    return y(read, j) - (p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
                         + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
                         + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x)));
}

// Whether the curve swings up and down many times, as a wave does, beside
// which alone some shapes of a pair are asked: told once, by the turning
// points listed when first asked.
struct SwingCount
{
    const QVector<UvoPointOfInterest> &points;
    int swings = -1;

    bool many()
    {
        if (swings < 0) {
            swings = 0;
            for (const UvoPointOfInterest &p : points)
                swings += p.type == UvoPoiType::HorizontalPoint || p.type == UvoPoiType::LocalMaximum
                          || p.type == UvoPoiType::LocalMinimum;
        }
        return swings >= breaktuning::manySwingsTurns;
    }
};

// The misses of the trends from both sides of the pair i, i + 1 run past
// the pair's far end the same way, alike, and by more than the misses one
// sample farther out; where they do not, the shape is a smooth curve's
// (a wave the samples follow).
inline bool trendsMissAlike(const Samples &read, int count, int i)
{
    const double fromLeft = offTrend(read, count, i - 2, i + 1), fromRight = offTrend(read, count, i + 1, i);
    if (!((fromLeft < 0.0) == (fromRight < 0.0))
        || !(std::fabs(fromLeft) > std::fabs(offTrend(read, count, i - 3, i)))
        || !(std::fabs(fromRight) > std::fabs(offTrend(read, count, i + 2, i + 1))))
        return false;
    // By a tenth of the spread of the samples the fits use at least: beside
    // a turn of a wave the samples follow well, the misses are of the size
    // of its rounding.
    double low = y(read, i), high = y(read, i);
    for (int k = i - 3; k <= i + 4; ++k) {
        low = std::min(low, y(read, k));
        high = std::max(high, y(read, k));
    }
    // The two misses alike, as on the two sides of one pole; beside a pole
    // in the next pair the trend across it misses by far more than the
    // other.
    const double less = std::min(std::fabs(fromLeft), std::fabs(fromRight));
    return less > breaktuning::overshootSpreadShare * (high - low)
           && less >= breaktuning::overshootMissesAlike * std::max(std::fabs(fromLeft), std::fabs(fromRight));
}

// A weak pole of even order between the samples i and i + 1 under a wave
// the samples follow, where neither turns (cos(100x)+abs(x-1)^(-0.3) in
// degrees): the trends of both sides run past the far end of the pair the
// same way, each by more than the trend one sample farther out does at its
// own pair's end. A smooth curve's misses go as its third derivative about
// the pair, which cannot both change sign across the pair and be larger
// there than a sample farther out on both sides. Asked beside a curve that
// swings many times alone.
inline bool trendsOvershoot(const Samples &read, int count, int i, SwingCount &swings)
{
    if (!swings.many())
        return false;
    // On even steps the misses are the third differences, that of the left
    // trend and the opposite of the right one's: a smooth curve's two keep
    // one sign, or are a small part of its steps (its rounding alone, for a
    // polynomial), and most pairs end here.
    if (i < 3 || i + 4 >= count)
        return false;
    const double thirdLeft = y(read, i + 1) - 3.0 * y(read, i) + 3.0 * y(read, i - 1) - y(read, i - 2);
    const double thirdRight = y(read, i + 3) - 3.0 * y(read, i + 2) + 3.0 * y(read, i + 1) - y(read, i);
    if ((thirdLeft < 0.0) == (thirdRight < 0.0)
        || !(std::min(std::fabs(thirdLeft), std::fabs(thirdRight))
             > breaktuning::overshootThirdShare * std::fabs(y(read, i + 1) - y(read, i))))
        return false;
    return trendsMissAlike(read, count, i);
}

// The slopes at the pair's samples turn, where the values do not: a pole
// of even order beside a turn of the curve within a step (e^x/x^2 in a
// wide view, where the samples only climb). The slopes are those the
// turning points were found by.
inline bool slopesTurn(const Samples &read, int i)
{
    const double s0 = read[i].slope, s1 = read[i + 1].slope;
    return (s0 > 0.0 && s1 < 0.0) || (s0 < 0.0 && s1 > 0.0);
}

// Or the slopes keep one way and the pair climbs by far less than both
// say: a pole of even order and a turn of the curve beyond it within the
// step (e^x/x^2 in a wider view). A smooth curve does so only where its
// slope dips between the samples, at an inflection, which the search's
// first looks tell apart; beside a wave that swings many times, whose
// inflections are many, it is not asked.
inline bool secantLags(const Samples &read, int i, SwingCount &swings)
{
    const double s0 = read[i].slope, s1 = read[i + 1].slope;
    if (!defined(s0) || !defined(s1) || !((s0 > 0.0 && s1 > 0.0) || (s0 < 0.0 && s1 < 0.0)) || swings.many())
        return false;
    const double secant = (y(read, i + 1) - y(read, i)) / (read[i + 1].point.x - read[i].point.x);
    return std::copysign(1.0, s0) * secant < breaktuning::secantLagShare * std::min(std::fabs(s0), std::fabs(s1));
}

// Moves the samples l and r out over samples with values while a side is
// short, a sample on each side in turn: the pole stays inside, not a last
// digit from one end.
template<typename LeftShort, typename RightShort>
void widen(const Samples &read, int count, int &l, int &r, LeftShort leftShort, RightShort rightShort)
{
    for (bool moved = true; moved;) {
        moved = false;
        if (l > 0 && leftShort(read[l].point.x) && defined(y(read, l - 1))) {
            --l;
            moved = true;
        }
        if (r + 1 < count && rightShort(read[r].point.x) && defined(y(read, r + 1))) {
            ++r;
            moved = true;
        }
    }
}

} // namespace poleshapes
