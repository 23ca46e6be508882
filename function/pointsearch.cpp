// Where a value falls from past the largest number to an ordinary one and
// back (stage: list the points), told on the current section's code.
#include "function/pointsearch.h"

#include "function/overflowsides.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"

namespace pointsearch {

bool fallsFromPastLargest(const UvoFunction5 &fn, double place)
{
    if (!fn.currentCode)
        return false;
    constexpr int ordinary = 2;
    // The sign of a value past the largest number, ordinary for a value
    // of an ordinary size, 0 where there is none.
    auto sizeSign = [&](double x) {
        const double v = fn.evaluate(x, UvoNoValue).y;
        if (defined(v))
            return curvebreaks::pastLargest(v) ? (v > 0.0 ? 1 : -1) : ordinary;
        return overflowsides::signAt(*fn.currentCode, x, fn.options.constants, fn.angleUnitsPerRadian());
    };
    const double near = breaktuning::roundingGapLooks * curvebreaks::closestLook(place);
    double low = place - near, high = place + near;
    const int lowSign = sizeSign(low);
    if (lowSign == 0 || lowSign == ordinary)
        return false;
    const int highSign = sizeSign(high);
    if (highSign == 0 || highSign == ordinary)
        return false;
    if (sizeSign(place) == ordinary)
        return true;
    if (lowSign == highSign)
        return false;
    for (int k = 0; k < breaktuning::halvingLimit; ++k) {
        const double m = low + (high - low) / 2.0;
        if (m == low || m == high)
            break;
        const int sign = sizeSign(m);
        if (sign == ordinary)
            return true;
        if (sign == lowSign)
            low = m;
        else if (sign == highSign)
            high = m;
        else
            break;
    }
    return false;
}

} // namespace pointsearch
