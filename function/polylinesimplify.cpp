// Fewer vertices for a drawn polyline, within a fraction of a pixel. The
// finish: drawing the sampled curve.
#include "function/polylinesimplify.h"

#include <cmath>
#include <vector>

namespace {

// Squared distance from p to the segment a-b.
double squaredDistanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double px = p.x() - a.x(), py = p.y() - a.y();
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared > 0.0) {
        const double t = (px * dx + py * dy) / lengthSquared;
        if (t >= 1.0) {
            px -= dx;
            py -= dy;
        } else if (t > 0.0) {
            px -= t * dx;
            py -= t * dy;
        }
    }
    return px * px + py * py;
}

} // namespace

int simplifyPolyline(const QPointF *in, int count, double tolerance, QPointF *out)
{
    if (count <= 0)
        return 0;
    bool finite = tolerance > 0.0;
    for (int i = 0; finite && i < count; ++i)
        finite = std::isfinite(in[i].x()) && std::isfinite(in[i].y());
    if (count <= 2 || !finite) {
        std::copy(in, in + count, out);
        return count;
    }
    // Douglas-Peucker on a stack of index ranges: a range whose farthest
    // inner vertex lies within tolerance of its chord becomes the chord;
    // otherwise it is split at that vertex. Ranges are taken left to right,
    // so kept vertices come out in order.
    const double limit = tolerance * tolerance;
    thread_local std::vector<std::pair<int, int>> ranges;
    ranges.clear();
    ranges.emplace_back(0, count - 1);
    int n = 0;
    out[n++] = in[0];
    while (!ranges.empty()) {
        const auto [first, last] = ranges.back();
        ranges.pop_back();
        double farthest = -1.0;
        int at = -1;
        for (int i = first + 1; i < last; ++i) {
            const double d = squaredDistanceToSegment(in[i], in[first], in[last]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (at < 0 || farthest <= limit) {
            out[n++] = in[last];
            continue;
        }
        ranges.emplace_back(at, last);
        ranges.emplace_back(first, at);
    }
    return n;
}
