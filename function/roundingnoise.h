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
// (narrowEnough). Looks without value are passed over: beside a pole of a
// term the evaluator gives none within its rounding of the pole (the
// tangent's divisor within 1e-8 of 0), and the noise about a place where
// poles cancel runs up to that stretch (3tan(3x)-5tan(5x) in degrees has
// none within 1.9e-7 of 90 and swings by the view's height beside it). A
// true jump or pole beside such a stretch turns back no more than twice
// among the looks that have values.
template<typename F>
bool swingsAt(F f, double place, double step, double sampled, double least)
{
    if (!(step >= 0.0) || !(least > 0.0) || !std::isfinite(place) || !narrowEnough(place, sampled))
        return false;
    // Looks closer than a few last digits of the place would fall on the
    // same numbers (a break at a written place is halved from a few of
    // them), and looks an even number of last digits apart share their
    // last bits, which decide the rounding (3x is exact at every fourth
    // number, and in degrees so are 3x and 5x at every fourth number about
    // 90): the step is a whole and odd number of last digits, so that the
    // looks fall on numbers of every last bits.
    const double digit = std::nextafter(std::fabs(place), INFINITY) - std::fabs(place);
    // Nor farther than a few thousand: the noise changes from one number
    // to the next, and two poles a thousandth apart (1/(x-0.5)+1/(x-0.501)
    // in a view 4.5 wide), the steps of a fast wave in a wide view
    // (gint(x)/(x+3) on 225 000 in degrees) swing on longer steps.
    const double digits =
        std::floor(std::clamp(step, breaktuning::noiseLeastDigits * digit, breaktuning::noiseMostDigits * digit) / digit);
    step = (digits + (std::fmod(digits, 2.0) == 0.0 ? 1.0 : 0.0)) * digit;
    const auto look = [&](int k) { return f(place + k * step); };
    // A move counts where it is more than `least` and more than the last
    // digits of the values: a curve of huge values (e^x sin x at 1e75)
    // moves by far more than a pixel in its own rounding, but not by a
    // share of its values as the noise does.
    const auto apart = [&](double u, double v) {
        return std::fabs(u - v) > std::max(least, breaktuning::noiseShareOfValues * std::max(std::fabs(u), std::fabs(v)));
    };
    // The five nearest looks first: where those that have values lie
    // within `least` of each other, the place is no noise (three alone
    // miss the noise at some places of the sum above in gradians, where it
    // comes back to one value at many numbers).
    constexpr int half = breaktuning::noiseLooks / 2;
    double near[5];
    double lowest = INFINITY, highest = -INFINITY;
    for (int k = -2; k <= 2; ++k) {
        near[k + 2] = look(k);
        if (curvebreaks::hasValue(near[k + 2])) {
            lowest = std::min(lowest, near[k + 2]);
            highest = std::max(highest, near[k + 2]);
        }
    }
    if (!(lowest <= highest) || !apart(lowest, highest))
        return false;
    // A turn is a move back by more than `least` from the farthest value
    // since the last turn: the noise can climb in steps finer than `least`
    // and fall back at once (a saw, where the rounding of each term's
    // argument runs through its last bits: 3tan(3x)-5tan(5x) 1e-4 gradians
    // from 100 rises by 3e-5 a look and falls by 1.4e-4 every few).
    int turns = 0, way = 0;
    double farthest = std::numeric_limits<double>::quiet_NaN();
    for (int k = -half; k <= half; ++k) {
        const double v = k >= -2 && k <= 2 ? near[k + 2] : look(k);
        if (!curvebreaks::hasValue(v))
            continue;
        if (std::isnan(farthest) || (way == 0 && !apart(v, farthest))) {
            if (std::isnan(farthest))
                farthest = v;
            continue;
        }
        if (way == 0) {
            way = v > farthest ? 1 : -1;
            farthest = v;
        } else if ((v - farthest) * way > 0.0) {
            farthest = v;
        } else if (apart(v, farthest)) {
            ++turns;
            way = -way;
            farthest = v;
        }
    }
    return turns >= breaktuning::noiseTurns;
}

} // namespace roundingnoise
