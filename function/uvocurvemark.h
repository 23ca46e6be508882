#pragma once
// The circles and connectors a curve leaves for the page to draw last.
// The finish of the outline (function/README.md).
#include "foundation/uvopen.h"
#include "foundation/uvopoint.h"

class QPainter;

// A circle or dotted segment that a drawn function leaves behind for the
// graph page, which draws all of them after the last function: the end
// circles of a range and of a jump, and the connector across a jump.
struct UvoCurveMark
{
    enum Kind { OpenCircle = 0, FilledCircle = 1, Segment = 2 };

    int kind = OpenCircle;
    UvoPoint from;  // the circle's position in screen pixels; a segment's start
    UvoPoint to;    // a segment's end ((0, 0) for circles)
    int size = 0;   // the circle's radius in pixels before scaling
    UvoPen pen;

    // Circles as a white (kind 0) or filled (kind 1) circle of radius
    // int(scale * size) at `from`; kind 2 as a dotted line from `from` to `to`.
    void draw(QPainter *painter, double scale) const;
};
