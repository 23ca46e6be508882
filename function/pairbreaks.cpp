// The least change of the value the searches between two samples take
// for a jump, and the jump search as the stages that reach the view's edges
// in other files call it (breakingjumps.h) (sample; close in on breaks).
#include "function/pairbreaks.h"

#include "function/breakingjumps.h"
#include "function/uvofunction5.h"

#include <limits>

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

// The jump search between two places, for the stages that reach the
// view's edges in other files.
namespace breakingjumps {

using pairbreaks::BreakKind;
using pairbreaks::FoundBreak;

Jump jumpOnWalk(const UvoFunction5 &f, double a, double c, double least, const UvoAxisView &values)
{
    auto valueAt = [&](double p) { return f.evaluate(p, UvoNoValue).y; };
    Jump jump;
    pairbreaks::walkForBreaks(a, valueAt(a), c, valueAt(c), valueAt, least, values, [&](const FoundBreak &found) {
        if (found.kind != BreakKind::Jump || !(a < found.a && found.c < c))
            return false;
        jump = {true, found.a, found.c, found.ya, found.yc};
        return true;
    });
    return jump;
}

Jump jumpByHalving(const UvoFunction5 &f, double lo, double hi, double least, double centre)
{
    auto valueAt = [&](double p) { return f.evaluate(p, UvoNoValue).y; };
    const FoundBreak found =
        pairbreaks::findBreak(lo, hi, valueAt, least, centre, std::numeric_limits<double>::infinity());
    if (found.kind != BreakKind::Jump)
        return {};
    return {true, found.a, found.c, found.ya, found.yc};
}

double leastJumpOf(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX)
{
    return pairbreaks::leastJump(plane, values, alongX);
}

} // namespace breakingjumps
