#pragma once
// The small pieces the passes over an explicit curve's samples share
// (sample; close in on breaks; break the curve at listed poles): whether a
// value lies within the view's limits, halving a step to the view's edge,
// a sample at a place, and putting samples in.
#include "foundation/undefinedvalues.h"
#include "function/uvosamplebuffer.h"

#include <QPair>
#include <QVector>

namespace curvesamples {

inline bool insideRange(double v, double low, double high)
{
    // False for NaN, and for the marks of no value where a view runs past
    // 1e12 (y=x^3;y<0 with y up to 1.4e12).
    return v >= low && v <= high && !(v >= UvoNotAvailable && v <= UvoNoValue && isUndefinedValue(v));
}

// Halvings that put a sample on the view's edge: more than a double's
// digits, so the halving always ends where the two sides meet.
constexpr int edgeHalvings = 64;
// Steps of the walk from a sample inside the view toward one outside it.
constexpr int edgeWalkSteps = 100;

// Halves the stretch between a parameter whose value lies inside the
// limits and one whose value does not; gives the last parameter found
// inside. It stops early once that value is a ten-thousandth of the view
// from a limit, far less than a pixel.
template<typename Value>
double halveToEdge(double inside, double outside, Value valueAt, double low, double high)
{
    const double close = (high - low) * 1e-4;
    for (int k = 0; k < edgeHalvings; ++k) {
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

} // namespace curvesamples
