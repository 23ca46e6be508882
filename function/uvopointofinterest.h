#pragma once
#include "foundation/uvopoint.h"

#include <QtGlobal>

// A computed point of a function: an intercept, turning point, end point,
// discontinuity, asymptote and so on. Held by value in the function's lists;
// the graph page shows, labels and hit-tests it. Type 5 means "no point
// found"; the names and labels of the types belong to the graph page.
struct UvoPointOfInterest
{
    UvoPoint position;           // (x, y)
    UvoPoint secondPoint;
    UvoPoint thirdPoint;
    double screenX = 0.0;        // screen position in pixels, filled after sampling
    double screenY = 0.0;
    int type = 0;
    qint16 index = -1;           // position in the list when the point was added
    qint16 functionIndex = -1;   // written as the key "fn" of the "POI4" text
    bool fixed = false;          // refinement leaves the point alone
    double extra = 0.0;          // slope of an oblique asymptote or slope-field point

    virtual ~UvoPointOfInterest() = default;
};
