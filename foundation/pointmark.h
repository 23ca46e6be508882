#pragma once
#include "foundation/uvopen.h"
#include "foundation/uvopoint.h"

#include <QBrush>
#include <QPen>
#include <QPointF>

#include <utility>

class QPainter;

// Draws a point symbol centred on a screen point: 0 nothing, 1 plus, 2 dot,
// 3 filled circle, 4 cross, 5 square, 6 diamond, 7 dot, 8 plus and cross,
// 9 white circle, 10 ring, above 10 dot. Size 5 is one unit: a size-10
// plus has arms of 7 pixels. Outlines are always solid and 0.75 point wide
// in the pen's colour; fills are solid in the brush's colour.
class UvoPointMark1
{
public:
    UvoPointMark1() = default;
    virtual ~UvoPointMark1() = default;

    // Draws nothing unless 0 < x < 50000 and 0 < y < 50000.
    void draw(QPainter *painter, const UvoPoint &centre, int style, double size);
    // The same mark at each of the centres, the pen and brush set once
    // (a function drawn as up to 100 000 points). On antialiased pixels a
    // run of centres within an eighth of a device pixel of its first is
    // that mark laid as many times as the run is long; a run of pluses,
    // crosses or squares on the same whole pixels likewise, with or without
    // antialiasing. Each other mark is drawn as draw() draws it.
    void drawAll(QPainter *painter, const QPointF *centres, int count, int style, double size);

    UvoPen pen;
    QBrush brush;
    double extent = -1.0; // kept for the owners' records; not used here

private:
    // The pen and brush a mark of `style` is drawn with.
    std::pair<QPen, QBrush> paints(int style) const;
    void prepare(QPainter *painter, int style) const;
    void drawShape(QPainter *painter, double x, double y, int style, double size) const;
};
