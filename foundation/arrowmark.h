#pragma once
#include "foundation/uvopen.h"
#include "foundation/uvopoint.h"

#include <QBrush>
#include <QRect>

class QPainter;

// Draws an arrow head at a tip point, pointing along the line from a second
// point to the tip. Styles 1 to 21 combine an open head, a triangle, a
// dart, a fan, a bar, three kinds of circle and a slash; 0 and styles above
// 21 draw nothing. Lines are solid with round caps in the pen's colour and
// width; closed shapes are filled with the brush's colour.
class UvoArrowMark1
{
public:
    UvoArrowMark1() = default;
    virtual ~UvoArrowMark1() = default;

    void setPen(const UvoPen &p) { pen = p; }
    // The brush becomes solid in the colour with the alpha.
    void setFill(const QColor &colour, int alpha);

    // Draws the head; with `centred` the head is moved half a size further
    // along so that its middle is on the tip. Returns the box of +-size
    // around the anchor point (also for styles that draw nothing).
    QRect draw(QPainter *painter, const UvoPoint &tip, const UvoPoint &from, int style, int size,
               bool centred);

    UvoPen pen;
    QBrush brush;
};
