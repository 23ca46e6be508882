#pragma once
// Fewer vertices for a drawn polyline. The finish: drawing the sampled
// curve.
// Fewer points for a drawn polyline: a stroke costs per vertex (every join
// is worked out), while a dense run of samples along a gently turning curve
// adds nothing that a pixel can show.
#include <QPointF>

// Copies the vertices of in[0..count) that the drawn line needs into out
// (room for count points) and returns how many it kept. The first and the
// last vertex are always kept, and every vertex that is left out lies
// within tolerance of the segment that replaces it (so the simplified line
// stays within tolerance of the original and the original within tolerance
// of it). A polyline holding a coordinate that is not finite is copied as
// it is.
int simplifyPolyline(const QPointF *in, int count, double tolerance, QPointF *out);
