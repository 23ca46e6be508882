#pragma once
#include "function/breaktuning.h"

#include <cmath>
#include <vector>

#include <QtGlobal>

class UvoExecArray;
class UvoConstantValues;

// Places where a curve y = f(x) can only break because of how it is written:
// where the divisor of a division, the argument of a logarithm or the base
// of a power to a negative exponent is 0 (looked through abs and sqrt
// around it), or where the argument of gint crosses a whole number (of sgn,
// 0). Read from the compiled code, for arguments that are lines in x
// (a*x + b, the slider constants fixed): their places are exact and cost
// nothing per sample, where the values alone can hide them (a weak pole
// under a wave faster than the samples, a step small beside the change of
// a steep curve over one sample's step). An argument that is no line is
// left to the searches on the values. The places are candidates only: the
// searches tell at each whether the curve has a pole, a jump, a hole or
// nothing there. They serve the first two stages of the outline: the
// sampling samples at them, and closing in on breaks looks at each; the
// drawing asks for the touches of gint, and both thin them per column.
namespace breakplaces {

// How many values an instruction takes from the stack: 0 for a value, 1
// or 2 for a step, -1 for the markers that take no part in evaluation.
int operandsOf(int op);

struct Place
{
    double x = 0.0;
    bool whole = false; // a whole-number crossing of a gint argument, not a zero
    bool wave = false;  // a zero of a divisor k sin(u) + m (cos, tan), one of many
    bool touch = false; // where a gint argument reaches a whole number at its extreme
};

// The places between low and high, in order: the zeros, and where
// `wholeToo` is set the whole-number crossings too, of an argument that
// has at most `most` of them there (more are steps closer than the
// samples, which the searches on the values look into). Where `waveMost`
// is above 0, the zeros of a divisor that is a constant times the sine,
// cosine or tangent of a line plus a constant come too, where there are at
// most that many of them: a large factor beside them can hide the poles
// from the values (e^x/(1-cos x) far left of 0 is 1e-85 up to within
// 1e-43 of each).
std::vector<Place> placesIn(const UvoExecArray &code, double low, double high, int most, bool wholeToo,
                            const UvoConstantValues *constants, double angleUnitsPerRadian, int waveMost = 0);

// The places between low and high, at most `most` of them, where the
// argument of gint reaches a whole number at a maximum or minimum without
// crossing it, for arguments k sin(u) + m, k cos(u) + m (u a line) and
// parabolas: gint(2sin(x)) is 2 at 90 degrees and 1 on both sides. Each
// place is one at which the argument is that whole number in doubles; a
// top that the evaluator leaves a last digit short of it is none.
std::vector<Place> touchesIn(const UvoExecArray &code, double low, double high, int most,
                             const UvoConstantValues *constants, double angleUnitsPerRadian);

// The zeros of the divisors of the code that are waves k T(u) + m (T the
// sine, cosine or tangent of a line u), read once over a stretch: each
// divisor's wave and line are kept, so that the zero nearest the middle of
// any part of the stretch costs a few values of one line, however many
// zeros the stretch holds (a long sum of 1/sin(kx) in a wide view, where
// placesIn leaves out a wave with more zeros than the samples).
class WaveZeros
{
public:
    WaveZeros(const UvoExecArray &code, double low, double high, const UvoConstantValues *constants,
              double angleUnitsPerRadian);
    ~WaveZeros();
    WaveZeros(const WaveZeros &) = delete;
    WaveZeros &operator=(const WaveZeros &) = delete;
    // The zero strictly between lo and hi nearest their middle, of any such
    // divisor; NaN where none lies there.
    double nearestIn(double lo, double hi) const;

private:
    struct Reading;
    Reading *reading;
};

// More places than this in one pixel column are looked at per column
// (named with the other numbers that tune the search).
using breaktuning::densePerColumn;

// Where a pixel column (`width` wide, counted from `from`) holds more than
// `most` of the places, in order, only the first and the last in it stay:
// a view shows no more of them than that (1/sin(100x) has 636 poles in
// each column of a view 20000 wide), and whatever the curve does between
// them lies within the column. `xOf` reads a place's x. The work grows
// with the places once, never with them times the view's pixels.
template<typename Places, typename X>
void thinPerColumn(Places *places, double from, double width, int most, X xOf)
{
    if (!(width > 0.0) || !std::isfinite(width) || qsizetype(places->size()) <= most)
        return;
    auto column = [&](qsizetype k) { return std::floor((xOf((*places)[k]) - from) / width); };
    qsizetype kept = 0;
    for (qsizetype k = 0, n = qsizetype(places->size()); k < n;) {
        qsizetype end = k + 1;
        const double c = column(k);
        while (end < n && column(end) == c)
            ++end;
        const bool thinned = end - k > most;
        for (qsizetype j = k; j < end; ++j)
            if (!thinned || j == k || j == end - 1)
                (*places)[kept++] = (*places)[j];
        k = end;
    }
    places->resize(kept);
}

} // namespace breakplaces
