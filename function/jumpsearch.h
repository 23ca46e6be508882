#pragma once
// Closing in on jumps between samples, a stage of "close in on breaks" in
// the outline (sample; close in on breaks; list the points; break the
// curve at listed poles; finish). The pass over the pairs of samples of an
// explicit curve (UvoFunction5::refineJumps, jumpsearch.cpp) finds between
// two samples where the curve jumps, which it leaves on the samples (the
// two ends, the one after marked as the jump), and where it runs off at a
// pole, which it hands to closeInOnPoles. Here what its rules share: the
// probe, which reads the value at a place and counts what the searches
// spend, and the trend of three samples.
#include "function/breaktuning.h"
#include "function/curvebreaks.h"
#include "function/uvofunction5.h"

#include <array>
#include <bit>
#include <limits>

namespace jumpsearch {

// The value at a place as the searches of the pass read it. The values
// looked at last are kept by the place's bits: the jump search across the
// view, the pole search and the search for a second pole beside it halve
// the same pair toward the same pole, and a value asked for again is read
// back. Every look counts as spent, read back or not. Looks spent on pairs
// where no break is found are fruitless: past the budget only the pairs
// that stand out of their neighbours are searched.
class Probe
{
public:
    Probe(const UvoFunction5 &function, long long budget)
        : budget(budget), sampledStep(function.variablePixel()), function(function)
    {
    }
    Probe(const Probe &) = delete;
    Probe &operator=(const Probe &) = delete;

    double operator()(double p)
    {
        ++spent;
        const quint64 bits = std::bit_cast<quint64>(p);
        Look &l = looks[(bits * 0x9E3779B97F4A7C15ull) >> (64 - breaktuning::jumpLookSlotBits)];
        if (!l.known || l.bits != bits)
            l = {bits, function.evaluate(p, UvoNoValue).y, true};
        return l.value;
    }
    // What a search is handed: the probe itself, as small as a pointer.
    struct Value
    {
        Probe *probe;
        double operator()(double p) const { return (*probe)(p); }
        // The pixel of the view along the variable (roundingnoise.h).
        double sampled() const { return probe->sampledStep; }
    };
    Value value() { return {this}; }
    bool withinBudget() const { return fruitless < budget; }

    long long spent = 0, fruitless = 0;
    const long long budget;
    const double sampledStep;

private:
    struct Look
    {
        quint64 bits = 0;
        double value = 0.0;
        bool known = false;
    };
    const UvoFunction5 &function;
    std::array<Look, 1 << breaktuning::jumpLookSlotBits> looks{};
};

// How far sample j lies off the parabola through the three samples from
// `first` on (NaN where one of them is missing or has no value).
inline double offTrend(const UvoCurveSample *at, int n, int first, int j)
{
    using curvebreaks::hasValue;
    if (first < 0 || first + 2 >= n || !hasValue(at[first].point.y) || !hasValue(at[first + 1].point.y)
        || !hasValue(at[first + 2].point.y))
        return std::numeric_limits<double>::quiet_NaN();
    const UvoPoint &p0 = at[first].point, &p1 = at[first + 1].point, &p2 = at[first + 2].point;
    const double x = at[j].point.x;
    const double trend = p0.y * (x - p1.x) * (x - p2.x) / ((p0.x - p1.x) * (p0.x - p2.x))
                         + p1.y * (x - p0.x) * (x - p2.x) / ((p1.x - p0.x) * (p1.x - p2.x))
                         + p2.y * (x - p0.x) * (x - p1.x) / ((p2.x - p0.x) * (p2.x - p1.x));
    return at[j].point.y - trend;
}

} // namespace jumpsearch
