#pragma once
// Marks that stand in for numbers a computation could not produce. They are
// ordinary doubles so that they travel through value stacks, sample buffers
// and documents unchanged; compare them with isUndefinedValue() or ==.

inline constexpr double UvoNoValue = 1000000000001.5;     // the expression has no value here
inline constexpr double UvoFailedStep = 1000000000001.2;  // a step of the computation failed
inline constexpr double UvoNotAvailable = 1000000000001.1; // nothing to compute (not available)

// True for any of the three marks.
constexpr bool isUndefinedValue(double v)
{
    return v == UvoNoValue || v == UvoFailedStep || v == UvoNotAvailable;
}
