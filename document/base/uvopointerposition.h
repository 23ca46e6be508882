#pragma once
// Where the pointer is, in three systems at once. The page's controller
// builds one from every mouse event and passes it to hit tests and drags.
#include <QPoint>

#include "foundation/uvopoint.h"

struct UvoPointerPosition
{
    QPoint globalPos;  // the mouse event's global screen position
    QPoint pagePos;    // widget position / view zoom, truncated toward zero (page pixels at zoom 1)
    UvoPoint world;    // pagePos in world coordinates (the plane's screenToWorld)
};

// The same record under the name the overlay and annotation code uses:
// the two leading ints are globalPos, x and y are pagePos, and the world
// point follows.
using UvoHitRecord = UvoPointerPosition;
