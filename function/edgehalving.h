#pragma once
// Reaching the view's edge: the halvings and walks that put a sample where
// an explicit curve crosses the top or bottom of the view, and the small
// sample helpers the stages share. Used by the clean-ups after sampling
// (viewedges.cpp, steepcrossings.cpp), by closing in on poles
// (poleapproach.cpp) and by breaking the curve at listed poles
// (polebreaking.cpp, edgereach.cpp), and by the pair and jump searches
// (pairbreaks.h, jumpsearch.cpp).
#include "foundation/undefinedvalues.h"
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/uvosamplebuffer.h"

#include <QPair>
#include <QVector>

namespace edgehalving {

using breaktuning::viewEdgeHalvings;
using breaktuning::viewEdgeWalkSteps;

inline bool insideRange(double v, double low, double high)
{
    // False for NaN, and for the marks of no value where a view runs past
    // 1e12 (a curve restricted to negative values in a view that tall).
    return v >= low && v <= high && !(v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v));
}

// Puts samples in, each before the sample at its index (the indices in
// order), in place: the samples after the first one added move up once.
inline void putIn(QVector<UvoCurveSample> *samples, const QVector<QPair<int, UvoCurveSample>> &added)
{
    int from = int(samples->size()) - 1;
    samples->resize(samples->size() + added.size());
    UvoCurveSample *const s = samples->data();
    int to = int(samples->size()) - 1;
    for (int e = int(added.size()) - 1; e >= 0; --e) {
        for (const int before = added[e].first; from >= before; --from, --to)
            s[to] = s[from];
        s[to--] = added[e].second;
    }
}

// Whether sample i is one of two in a row that are all the view holds of
// a dip or a peak: the samples beside the two lie beyond one limit, both
// above it or both below it.
[[gnu::noinline]] inline bool oneOfTwoInside(const QVector<UvoCurveSample> &samples, int i, double low, double high)
{
    const int n = samples.size();
    const bool first = i == 0 || !samples[i - 1].visible, last = i + 1 == n || !samples[i + 1].visible;
    if (!samples[i].visible || first == last)
        return false;
    const int l = first ? i - 1 : i - 2, r = first ? i + 2 : i + 1;
    if (l < 0 || r >= n || samples[l].visible || samples[r].visible)
        return false;
    const double a = samples[l].point.y, b = samples[r].point.y;
    return curvebreaks::hasValue(a) && curvebreaks::hasValue(b) && ((a > high && b > high) || (a < low && b < low));
}

// Halves the stretch between a parameter whose value lies inside the
// limits and one whose value does not; gives the last parameter found
// inside. It stops early once that value is within viewEdgeClose of the
// view's height from a limit, far less than a pixel.
template<typename Value>
double halveToEdge(double inside, double outside, Value valueAt, double low, double high)
{
    const double close = (high - low) * breaktuning::viewEdgeClose;
    for (int k = 0; k < viewEdgeHalvings; ++k) {
        const double m = 0.5 * (inside + outside);
        if (m == inside || m == outside)
            break;
        const double v = valueAt(m);
        if (!insideRange(v, low, high)) {
            outside = m;
            continue;
        }
        inside = m;
        if (v - low <= close || high - v <= close)
            break;
    }
    return inside;
}

// From a parameter whose value lies outside the limits toward one inside
// them, in even steps: the edge before the first step in, where the curve
// first comes into the limits from there.
template<typename Value>
[[gnu::noinline]] double edgeFromOutside(double from, double to, Value valueAt, double low, double high)
{
    const double h = (to - from) / viewEdgeWalkSteps;
    double last = from;
    for (int j = 1; j <= viewEdgeWalkSteps; ++j) {
        const double a = j == viewEdgeWalkSteps ? to : from + j * h;
        if (insideRange(valueAt(a), low, high))
            return halveToEdge(a, last, valueAt, low, high);
        last = a;
    }
    return to;
}

// A sample of an explicit curve at the parameter p with the value v, shown
// or breaking the curve.
inline UvoCurveSample curveSampleAt(double p, double v, bool shown)
{
    UvoCurveSample s;
    s.point = UvoPoint(p, v);
    s.parameter = p;
    s.visible = shown;
    s.broken = !shown;
    return s;
}

} // namespace edgehalving
