#pragma once
// The page of the benchmarks of points at their bound: y=(x^2)/2000 drawn
// as points 0.001 apart on x from -49.995 to 49.995, 99 991 of them, near
// the most a view may hold, with the plot on its limits.
#include <QString>

#include "function/uvofunction5.h"
#include "plane/uvooptionplane5.h"

// The function as points of `style` (0: the curve of the same function).
inline void setPointsAtTheBound(UvoFunction5 &f, int style)
{
    f.options.equationText = QStringLiteral("y=(x^2)/2000");
    f.options.plotAsPoints = style > 0;
    f.options.pointStyle = style;
    f.options.pointStepText = QStringLiteral("0.001");
}

// The view: radians, no scale restriction, fixed limits, no arrow margins.
inline void setPointsAtTheBoundView(UvoOptionPlane5 &o)
{
    o.AngleSystem = 1;
    o.ScaleRestriction = 0;
    o.x.AutoMin = o.x.AutoMax = o.y.AutoMin = o.y.AutoMax = false;
    o.x.Min = QStringLiteral("-49.995");
    o.x.Max = QStringLiteral("49.995");
    o.y.Min = QStringLiteral("-1");
    o.y.Max = QStringLiteral("1.5");
    o.x.ExpandScaleForArrows = o.y.ExpandScaleForArrows = false;
}
