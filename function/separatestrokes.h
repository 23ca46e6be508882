#pragma once
// Short strokes drawn apart. The finish: drawing.
// Short straight strokes that never cross one another (the marks of a slope
// field), drawn with the painter's pen.
#include <QLineF>
#include <QVector>

class QPainter;

// On a raster device a translucent solid pen wider than a pixel, with a
// square or flat cap, is drawn as the strokes' outlines filled opaque in a
// layer that is then laid on at the pen's alpha: Qt's raster engine covers
// translucent antialiased ink some ten times slower than opaque ink, and
// since the strokes never cross, the picture is the same. Other pens and
// devices (printers, SVG) get the painter's own lines.
void drawSeparateStrokes(QPainter *painter, const QVector<QLineF> &strokes);
