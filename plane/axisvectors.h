#pragma once
// Small vector helpers on UvoPoint used by the axis and plane geometry.
#include <cmath>

#include "foundation/uvopoint.h"

inline double vectorLength(const UvoPoint &v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline UvoPoint scaledVector(const UvoPoint &v, double factor)
{
    return UvoPoint(v.x * factor, v.y * factor);
}

// The vector set to the given length; a zero vector stays zero.
inline UvoPoint vectorWithLength(const UvoPoint &v, double newLength)
{
    const double l = vectorLength(v);
    if (l == 0)
        return UvoPoint(0, 0);
    return scaledVector(v, newLength / l);
}

inline UvoPoint unitVector(const UvoPoint &v)
{
    return vectorWithLength(v, 1.0);
}
