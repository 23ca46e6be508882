// The least change of the value the searches between two samples take
// for a jump (sample; close in on breaks).
#include "function/pairbreaks.h"

namespace pairbreaks {

double leastJump(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX)
{
    if (values.logarithmic || values.signedLogarithmic)
        return breaktuning::logAxisLeastJump;
    const UvoPoint low = plane.worldToScreen(alongX ? UvoPoint(0.0, values.minimum) : UvoPoint(values.minimum, 0.0));
    const UvoPoint high = plane.worldToScreen(alongX ? UvoPoint(0.0, values.maximum) : UvoPoint(values.maximum, 0.0));
    const double pixels = alongX ? std::fabs(high.y - low.y) : std::fabs(high.x - low.x);
    const double pixel = (values.maximum - values.minimum) / pixels;
    return pixel > 0.0 && std::isfinite(pixel) ? pixel : breaktuning::logAxisLeastJump;
}

} // namespace pairbreaks
