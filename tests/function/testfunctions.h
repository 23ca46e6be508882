#pragma once
#include "function/uvofunction5.h"
#include "viewplane.h"

#include <QString>

// A function of the typed text, compiled on the plane (none: radians and no
// view).
inline UvoFunction5 compiled(const QString &text, UvoPlaneMapping *plane = nullptr)
{
    UvoFunction5 f(plane);
    f.options.equationText = text;
    f.compile();
    return f;
}

// A function of the typed text, compiled and plotted on the plane, with
// horizontal asymptotes found when asked.
inline UvoFunction5 plotted(ViewPlane *plane, const QString &text, bool horizontalAsymptotes = false)
{
    UvoFunction5 f(plane);
    f.options.equationText = text;
    f.options.hAsym = horizontalAsymptotes;
    f.compile();
    f.replot(0);
    return f;
}
