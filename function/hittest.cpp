// Hit testing of a function under the pointer (on its curve, its derivative
// curves, its samples or the segments of complex numbers), the points of
// interest near a position, and the mapping of world values to pixel
// positions of the plot. Distances are squared screen pixels; a hit needs
// less than 10.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr double hitDistance = 10.0;
// Samples tried when a buffer is hit-tested point by point.
constexpr int sampleHitBudget = 200;
// Points of interest gathered near one position.
constexpr int nearPointLimit = 200;
// How far past the plot's right or top edge a value may be drawn.
constexpr double edgeAllowance = 15.0;

double squaredDistance(const UvoPoint &a, const QPointF &b)
{
    const double dx = a.x - b.x();
    const double dy = a.y - b.y();
    return dx * dx + dy * dy;
}

// Outputs the caller may leave out.
struct HitOutputs
{
    UvoPoint worldStore, screenStore;
    int sectionStore = -1;
    double parameterStore = 0.0;
    UvoPoint *world;
    UvoPoint *screen;
    int *section;
    double *parameter;

    HitOutputs(UvoPoint *w, UvoPoint *s, int *sec, double *p)
        : world(w ? w : &worldStore), screen(s ? s : &screenStore),
          section(sec ? sec : &sectionStore), parameter(p ? p : &parameterStore)
    {
    }
};

// The angle of a polar curve's point under the pointer, turned by whole
// turns into the typed range where the curve is drawn: the pointer's angle
// runs over one turn from the negative x axis (r = 2 for 180 < θ < 360 in
// degrees is drawn below the x axis, where the pointer reads -90 for 270).
double angleWithinRange(const UvoFunction5 &fn, double angle)
{
    constexpr int turnsTried = 1000;
    if (!fn.parameterLeftOut(angle, 0.0))
        return angle;
    const double turn = 2.0 * M_PI * fn.angleUnitsPerRadian();
    double a = angle + turn * std::ceil((fn.rangeStart() - angle) / turn);
    for (int k = 0; k < turnsTried && a <= fn.rangeEnd(); ++k, a += turn)
        if (!fn.parameterLeftOut(a, 0.0))
            return a;
    return angle;
}

} // namespace

bool UvoFunction5::hitTest(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                           double *parameter)
{
    hitFirstDerivative = false;
    hitSecondDerivative = false;
    HitOutputs out(world, screen, section, parameter);
    *out.section = -1;
    if (!plane || !compiled)
        return false;
    // Drawn as points, the function is its points: the pointer finds one
    // of them, never the curve between them nor an end's circle.
    if (drawnAsPoints())
        return hitTestSamples(mouse, out.world, out.screen, out.section, out.parameter, true);
    switch (kind()) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        if (hitTestCurve(mouse, out.world, out.screen, out.section, out.parameter))
            return true;
        return hitTestDerivatives(mouse, out.world, out.screen, out.section, out.parameter);
    case UvoFunctionKind::Parametric:
    case UvoFunctionKind::Implicit:
        return hitTestSamples(mouse, out.world, out.screen, out.section, out.parameter);
    case UvoFunctionKind::Complex:
    case UvoFunctionKind::ComplexPolar:
        return hitTestComplex(mouse, out.world, out.screen, out.section, out.parameter);
    default:
        return false;
    }
}

bool UvoFunction5::hitTestCurve(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                                double *parameter)
{
    HitOutputs out(world, screen, section, parameter);
    *out.section = -1;
    if (!plane)
        return false;
    // The distances below read the world point unexchanged ((x, y), or
    // (radius, angle) for polar curves), also for x-of-y forms.
    *out.world = plane->screenToWorld(mouse, components.hasSecondFormFlag(), false);
    double best = hitDistance;
    UvoPoint work = *out.world;
    for (int i = 0; i < int(sections.size()); ++i) {
        selectSection(i, true);
        UvoPoint candidate;
        const double d = curveDistance(mouse, &work, &candidate, out.parameter);
        if (d < best) {
            *out.world = work;
            *out.screen = candidate;
            best = d;
            *out.section = sections[size_t(i)].sampleBufferIndex;
        }
    }
    if (!sections.empty())
        selectSection(0, true);
    return best < hitDistance;
}

double UvoFunction5::curveDistance(QPointF mouse, UvoPoint *work, UvoPoint *screen,
                                   double *parameter)
{
    if (!plane || !work || !screen || !parameter)
        return hitDistance;
    const bool polar = components.hasSecondFormFlag();
    const bool ofY = components.isXOfY();
    // The line is found only where it has a value: not where its
    // restriction leaves the place out (y=x+1 for x > 2 at x = 0).
    auto f = [this](double v) { return statedValue(v); };
    if (!polar && !ofY) {
        *work = plane->snapToGrid(*work, 10);
        work->y = f(work->x);
        *parameter = work->x;
        *screen = plane->contains(*work) ? plane->worldToScreen(*work) : UvoPoint(-1.0, -1.0);
    } else if (ofY && !polar) {
        *work = plane->snapToGrid(*work, 10);
        work->x = f(work->y);
        *parameter = work->y;
        *screen = plane->worldToScreen(*work);
    } else if (polar && !ofY) {
        work->y = angleWithinRange(*this, work->y);
        work->x = f(work->y);
        *parameter = work->y;
        *screen = plane->worldToScreenPolar(*work, true, false);
    } else {
        work->y = f(work->x);
        *parameter = work->x;
        *screen = plane->worldToScreenPolar(*work, true, false);
    }
    const double d = squaredDistance(*screen, mouse);
    return std::isnan(d) ? hitDistance : d;
}

bool UvoFunction5::hitTestDerivatives(QPointF mouse, UvoPoint *world, UvoPoint *screen,
                                      int *section, double *parameter)
{
    HitOutputs out(world, screen, section, parameter);
    *out.section = -1;
    if (!plane || sampledSections.empty())
        return false;
    currentSamples = &sampledSections.front();
    if (currentSamples->samples.isEmpty() || options.plotAsPoints)
        return false;
    const int buffer = currentCode ? currentCode->sampleBufferIndex : -1;
    auto nearest = [&](bool first) {
        double best = hitDistance;
        for (const UvoCurveSample &s : currentSamples->samples) {
            const UvoPoint c(s.point.x, first ? s.slope : s.secondDerivative);
            const UvoPoint p = plane->worldToScreenPolar(c, components.hasSecondFormFlag(),
                                                         components.isXOfY());
            const double d = squaredDistance(p, mouse);
            if (d < best) {
                *out.world = c;
                *out.screen = p;
                best = d;
                *out.section = buffer;
            }
        }
        return best < hitDistance;
    };
    if (options.showFirstDerivative && nearest(true)) {
        hitFirstDerivative = true;
        return true;
    }
    if (options.showSecondDerivative && nearest(false)) {
        hitSecondDerivative = true;
        return true;
    }
    return false;
}

bool UvoFunction5::hitTestSamples(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                                  double *parameter, bool pointsOnly)
{
    HitOutputs out(world, screen, section, parameter);
    *out.section = -1;
    if (!plane || sampledSections.empty())
        return false;
    currentSamples = &sampledSections.front();
    const int firstBuffer = currentCode ? currentCode->sampleBufferIndex : -1;
    double best = hitDistance;
    // Points are each looked at, in every buffer: the pointer can be on
    // any one of them.
    const size_t buffers = pointsOnly ? sampledSections.size() : 1;
    for (size_t b = 0; b < buffers; ++b) {
        const QVector<UvoCurveSample> &samples = sampledSections[b].samples;
        const int count = int(samples.size());
        const int stride = pointsOnly ? 1 : std::max(1, count / sampleHitBudget);
        for (int i = 0; i < count; i += stride) {
            const UvoCurveSample &s = samples[i];
            if (pointsOnly && !s.visible)
                continue;
            const UvoPoint p = plane->worldToScreen(s.point);
            const double d = squaredDistance(p, mouse);
            if (d < best) {
                *out.world = s.point;
                *out.screen = p;
                best = d;
                *out.section = pointsOnly ? int(b) : firstBuffer;
                *out.parameter = s.parameter;
            }
        }
    }
    return best < hitDistance;
}

bool UvoFunction5::hitTestComplex(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                                  double *parameter)
{
    HitOutputs out(world, screen, section, parameter);
    *out.section = -1;
    if (!plane || sampledSections.empty())
        return false;
    currentSamples = &sampledSections.front();
    const UvoPoint origin = plane->worldToScreen(UvoPoint(0.0, 0.0));
    const UvoPoint m(mouse);
    const int buffer = currentCode ? currentCode->sampleBufferIndex : -1;
    for (const UvoCurveSample &s : currentSamples->samples) {
        const UvoPoint p = plane->worldToScreen(s.point);
        const double l = (p - origin).length();
        const double a = (m - origin).length();
        const double b = (m - p).length();
        if (a < l && b < l && triangleArea(l, a, b) < 200000.0) {
            *out.screen = m;
            *out.section = buffer;
            *out.parameter = s.parameter;
            return true;
        }
    }
    return false;
}

void UvoFunction5::pointsOfInterestNear(double x, double y, QVector<UvoPointOfInterest> *list,
                                        int functionIndex, double reach) const
{
    if (!list || pointsOfInterest.size() >= UvoPointOfInterest::maximumPerFunction)
        return;
    const double within = hitDistance * reach * reach;
    for (const UvoPointOfInterest &p : pointsOfInterest) {
        if (p.type == UvoPoiType::NoneFound)
            continue;
        double d = within;
        switch (p.type) {
        case UvoPoiType::VerticalAsymptote:
            d = (p.sx - x) * (p.sx - x);
            break;
        case UvoPoiType::HorizontalAsymptote:
            d = (p.sy - y) * (p.sy - y);
            break;
        case UvoPoiType::ObliqueAsymptote:
            if (plane) {
                const UvoPoint w = plane->screenToWorld(QPointF(x, y), false, false);
                const UvoPoint foot = perpendicularFoot(w, p.parameter, p.py);
                const UvoPoint a = plane->worldToScreen(w);
                const UvoPoint b = plane->worldToScreen(foot);
                d = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
            }
            break;
        default:
            d = (p.sx - x) * (p.sx - x) + (p.sy - y) * (p.sy - y);
            break;
        }
        if (d < within && list->size() < nearPointLimit) {
            UvoPointOfInterest copy = p;
            copy.fn = qint16(functionIndex);
            list->append(copy);
        }
    }
}

double UvoFunction5::worldXToPixel(double x) const
{
    if (!plane)
        return 0.0;
    const QRect r = plane->plotRect();
    const double width = r.right() - r.left();
    const UvoAxisView v = plane->xAxisView();
    double px = v.maximum == v.minimum ? x : (x - v.minimum) * width / (v.maximum - v.minimum);
    // Beyond the right edge the value stays at most a little past it; left
    // of the plot (or without a value) it is the left edge.
    if (px > width + edgeAllowance)
        px = width + edgeAllowance;
    else if (!(px >= 0.0))
        px = 0.0;
    return r.left() + px;
}

double UvoFunction5::worldYToPixel(double y) const
{
    if (!plane)
        return 0.0;
    const QRect r = plane->plotRect();
    const double height = r.bottom() - r.top();
    const UvoAxisView v = plane->yAxisView();
    double py = v.maximum == v.minimum ? y : (y - v.minimum) * height / (v.maximum - v.minimum);
    py = std::min(py, height + edgeAllowance);
    if (!(py >= 0.0))
        return r.bottom();
    return r.bottom() - py;
}
