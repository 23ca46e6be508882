#pragma once
// The figures of the exact method: the integral and the area over the
// bounds themselves, by adaptive quadrature, whatever the screen shows.
class UvoIntegralSampler;

// At most this many evaluations of the functions for one integral: one
// that has not converged by then has no figure.
inline constexpr int UvoExactEvaluationBudget = 60000;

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
// points where it is undefined do not matter. Bounds that are not finite
// give 0; bounds farther apart than a double can hold give no figure.
UvoExactFigures computeExactFigures(const UvoIntegralSampler &sampler, bool againstYAxis, double a,
                                    double b);
