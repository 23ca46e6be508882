// The list of a function's points of interest (stage: list the points):
// adding a point, the step on which points are told apart, and the drivers
// that run the finder over every section and add one point per sample.
#include "function/uvofunction5.h"

#include "function/breaktuning.h"
#include "function/planemapping.h"
#include "function/pointsearch.h"

#include <cmath>

using namespace pointsearch;

double UvoFunction5::featureStep() const
{
    // The samples run over the view along the variable the function is
    // of: x, y for an x-of-y curve, the angle or the parameter.
    if (currentSamples && currentSamples->samples.size() >= 2) {
        const QVector<UvoCurveSample> &s = currentSamples->samples;
        const double w = std::fabs(s.last().point.x - s.first().point.x);
        if (w > 0.0 && std::isfinite(w))
            return w / breaktuning::featureSteps;
    }
    if (plane) {
        const UvoAxisView xv = plane->xAxisView();
        const double w = std::fabs(xv.maximum - xv.minimum);
        if (w > 0.0 && std::isfinite(w))
            return w / breaktuning::featureSteps;
    }
    return sampleStep > 0.0 && std::isfinite(sampleStep) ? sampleStep : breaktuning::fallbackStep;
}

namespace {

// The width of a pixel of the view along x (or its height along y), in
// the plane's units; 0 without a view.
double pixelAlong(const UvoPlaneMapping *plane, bool alongX)
{
    if (!plane)
        return 0.0;
    const UvoAxisView v = alongX ? plane->xAxisView() : plane->yAxisView();
    const QRect r = plane->plotRect();
    const int pixels = alongX ? r.width() : r.height();
    const double h = std::fabs(v.maximum - v.minimum) / std::max(1, pixels);
    return std::isfinite(h) ? h : 0.0;
}

} // namespace

double UvoFunction5::valuePixel() const
{
    return pixelAlong(plane, kind() == UvoFunctionKind::XOfY);
}

double UvoFunction5::variablePixel() const
{
    return pixelAlong(plane, kind() != UvoFunctionKind::XOfY);
}

// ---------------------------------------------------------------------------
// The list

int UvoFunction5::addPointOfInterest(double x, double y, int type, bool fixed)
{
    if (pointsOfInterest.size() >= UvoPointOfInterest::maximumPerFunction)
        return -1;
    UvoPointOfInterest p;
    p.setPosition(x, y);
    p.type = type;
    p.fixed = fixed;
    p.id = qint16(pointsOfInterest.size());
    pointsOfInterest.append(p);
    return int(pointsOfInterest.size()) - 1;
}

bool UvoFunction5::farFromVerticalAsymptotes(double x, double d) const
{
    for (const UvoPointOfInterest &p : pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote && std::fabs(x - p.px) <= d)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Drivers

void UvoFunction5::findAllPointsOfInterest()
{
    forEachSection(&UvoFunction5::findPointsOfInterest);
}

void UvoFunction5::addSamplePoints()
{
    if (!currentSamples)
        return;
    int type = UvoPoiType::PointOnPlane;
    switch (kind()) {
    case UvoFunctionKind::PolarPoints: type = UvoPoiType::VectorPoint; break;
    case UvoFunctionKind::Complex: type = UvoPoiType::ComplexPoint; break;
    case UvoFunctionKind::ComplexPolar: type = UvoPoiType::ComplexPolarPoint; break;
    default: break;
    }
    for (const UvoCurveSample &s : currentSamples->samples)
        if (addPointOfInterest(s.point.x, s.point.y, type) < 0)
            break;
}

void UvoFunction5::addSlopePoints()
{
    if (!currentSamples)
        return;
    for (const UvoCurveSample &s : currentSamples->samples) {
        const int k = addPointOfInterest(s.point.x, s.point.y, UvoPoiType::Slope);
        if (k < 0)
            break;
        pointsOfInterest[k].parameter = s.slope;
    }
}
