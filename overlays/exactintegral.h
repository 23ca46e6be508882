#pragma once
// The figures of the exact method: the integral and the area over the
// bounds themselves, by adaptive quadrature, whatever the screen shows.
class UvoIntegralSampler;

// The work one integral may cost, in units of UvoIntegralSampler::
// evaluationCost() (about one instruction of the evaluator each): an
// integral that has not settled by then has no figure. A function of 3000
// characters gets as much time as x^2, not as many evaluations.
inline constexpr double UvoExactWorkBudget = 6.0e6;

struct UvoExactFigures
{
    // False when the integral does not exist (a singularity that is not
    // integrable inside the interval or at a bound) or could not be
    // worked out within the budget; value and area are then not numbers.
    bool exists = true;
    double value = 0.0; // signed: reversed bounds give the opposite sign
    double area = 0.0;  // never negative
};

// The integral from a to b of f - g (f alone when the sampler has no
// second function), and of its magnitude; against the y axis the integral
// of x dy along the curve y = f(x) for x from a to b, and of |x dy|.
// Stretches where the function is undefined count for nothing; single
// points where it is undefined do not matter. A place where the evaluator
// gives up because the function grows too large is a singularity: its
// integral near the place comes from the power the function grows with,
// whatever the function's other terms add there. Where the evaluator gives
// up because the function passed the largest double, there is no figure.
// A first scan of the whole interval (about 2000 points for a short
// function, fewer for a long one) sees a narrow peak wherever it lies,
// also on a level far above it, where its flank lifts a scanned point out
// of the trend of its neighbours by more than the rounding of the level.
// Bounds that are not finite give 0; bounds farther apart than a double
// can hold give no figure. The figures depend on the sampler's f and g
// and the bounds alone, never on its screen mapping.
UvoExactFigures computeExactFigures(const UvoIntegralSampler &sampler, bool againstYAxis, double a,
                                    double b);
