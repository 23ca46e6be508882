#pragma once
// Where the values the doubles give are the noise of their rounding and
// no curve: where the poles of several terms cancel
// (28tan(14x+90)+65/cos(65x)-5tan(5x) at 1350 degrees, 3tan(3x)-5tan(5x)
// at a quarter turn), the rounding of each term's argument is made huge by
// its pole, and within some 1e-5 of the place the sum the evaluator gives
// swings up and down by more than the view from one double to the next,
// though the function itself is smooth there. Halving ends on those swings
// as on roots, turns and jumps. The rule here tells such a place from a
// true one by the values alone: about the place, at looks a small share
// of the step apart, noise turns back again and again by more than a
// pixel, where a smooth curve does not move by a pixel at all, a jump
// steps once and a pole turns back twice. The searches for jumps and
// poles (pairbreaks.h findBreak) and the sieve of the listed points
// (pointsieve.cpp dropRoundingNoise) ask it, so that nothing is stated
// there and no riser or circle is drawn; the stroke draws the values as
// they are. The sieve keeps a flat place the flat rule settles in such
// swings (flatplaces.h: a power written out, level within its terms'
// rounding). Its numbers are in breaktuning.h.

#include "function/breaktuning.h"
#include "function/curvebreaks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace roundingnoise {

// Whether noise of this kind can swing by a pixel between samples `sampled`
// apart about `place`. The noise of a term at a pole it cancels grows as
// the square of nearness, from the place's last digit on (its argument's
// rounding over its distance to the pole, times the term's value): it
// stays within a pixel of the values but for some 1e8 last digits about the
// place in a view of ten. On samples more than noiseSampleDigits last
// digits apart, its band is narrower than a sample step, and the samples
// and the searches' steps see the curve about it; then the rule is not
// asked (wide views dense with poles, whose true poles stand in such a
// band, and every ordinary view, at no cost). This is the one gate of the
// rule; both its askers pass their samples' step.
inline bool narrowEnough(double place, double sampled)
{
    // The last digit of the place within a factor of two, as cheaply as a
    // gate asked of every listed point should be.
    return sampled < breaktuning::noiseSampleDigits * std::numeric_limits<double>::epsilon() * std::fabs(place);
}

// The step of the samples a search's values were taken for: the pixel of
// the view along the variable where the values know it (the jump search's
// probe, whose pairs it narrows, and whose stretches about a place the
// code can break at are a share of a pair), else `width`, the stretch
// searched.
template<typename F>
double sampledStep(const F &f, double width)
{
    if constexpr (requires { f.sampled(); })
        return std::max(f.sampled(), width);
    return width;
}

// Values that know the step of the samples they are looked at for.
template<typename F>
struct OnSamples
{
    F f;
    double step;
    double operator()(double p) const { return f(p); }
    double sampled() const { return step; }
};

// Whether the values of f about `place`, looked at `step` apart (a few
// last digits of the place at least; 0 for those alone) over
// noiseLooks steps, swing by more than `least` (a pixel of the values)
// and back at least noiseTurns times, on samples `sampled` apart
// (narrowEnough). A place without value among the looks is no noise.
template<typename F>
bool swingsAt(F f, double place, double step, double sampled, double least)
{
    if (!(step >= 0.0) || !(least > 0.0) || !std::isfinite(place) || !narrowEnough(place, sampled))
        return false;
    // Looks closer than a few last digits of the place would fall on the
    // same numbers (a break at a written place is halved from a few of
    // them), and looks a power of two of last digits apart share their
    // last bits, which decide the rounding (3x is exact at every fourth
    // number): each look is moved by one more last digit than the one
    // before.
    const double digit = std::nextafter(std::fabs(place), INFINITY) - std::fabs(place);
    // Nor farther than a few thousand: the noise changes from one number
    // to the next, and two poles a thousandth apart (1/(x-0.5)+1/(x-0.501)
    // in a view 4.5 wide), the steps of a fast wave in a wide view
    // (gint(x)/(x+3) on 225 000 in degrees) swing on longer steps.
    step = std::clamp(step, breaktuning::noiseLeastDigits * digit, breaktuning::noiseMostDigits * digit) + digit;
    const auto look = [&](int k) { return f(place + k * step); };
    // A move counts where it is more than `least` and more than the last
    // digits of the values: a curve of huge values (e^x sin x at 1e75)
    // moves by far more than a pixel in its own rounding, but not by a
    // share of its values as the noise does.
    const auto apart = [&](double u, double v) {
        return std::fabs(u - v) > std::max(least, breaktuning::noiseShareOfValues * std::max(std::fabs(u), std::fabs(v)));
    };
    // The five nearest looks first: where none moves by more than `least`
    // from the one before, the place is no noise (three alone miss the
    // noise at some places of the sum above in gradians, where it comes
    // back to one value at many numbers).
    constexpr int half = breaktuning::noiseLooks / 2;
    double near[5];
    bool moves = false;
    for (int k = -2; k <= 2; ++k) {
        near[k + 2] = look(k);
        if (!curvebreaks::hasValue(near[k + 2]))
            return false;
        moves = moves || (k > -2 && apart(near[k + 2], near[k + 1]));
    }
    if (!moves)
        return false;
    int turns = 0, way = 0;
    double last = look(-half);
    for (int k = -half + 1; k <= half && curvebreaks::hasValue(last); ++k) {
        const double v = k >= -2 && k <= 2 ? near[k + 2] : look(k);
        if (!curvebreaks::hasValue(v))
            return false;
        if (apart(v, last)) {
            const int w = v > last ? 1 : -1;
            turns += way != 0 && w != way;
            way = w;
        }
        last = v;
    }
    return curvebreaks::hasValue(last) && turns >= breaktuning::noiseTurns;
}

} // namespace roundingnoise
