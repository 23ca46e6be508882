// The points of interest converted for the function's kind (stage:
// finish): swapped for x-of-y curves, turned for polar ones, with their
// screen positions, as the page shows them.
#include "function/uvofunction5.h"

#include "function/planemapping.h"

#include <cmath>
#include <utility>

namespace {

// The point's position on the screen, where the function has a plane.
void screenOf(const UvoFunction5 &fn, const UvoPoint &w, UvoPointOfInterest &p)
{
    if (!fn.plane)
        return;
    const UvoPoint s = fn.plane->worldToScreenPolar(w, false, false);
    p.sx = s.x;
    p.sy = s.y;
}

// An x-of-y curve's points were found with x and y swapped: they swap
// back, and their kinds turn with them.
void finishXOfY(UvoFunction5 &fn)
{
    for (UvoPointOfInterest &p : fn.pointsOfInterest) {
        std::swap(p.px, p.py);
        switch (p.type) {
        case UvoPoiType::YIntercept: p.type = UvoPoiType::XInterceptSecondForm; break;
        case UvoPoiType::XIntercept:
        case UvoPoiType::XInterceptSecondForm: p.type = UvoPoiType::YIntercept; break;
        case UvoPoiType::HorizontalInflection: p.type = UvoPoiType::VerticalInflection; break;
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum: p.type = UvoPoiType::TurningPoint; break;
        default: break;
        }
        screenOf(fn, p.position(), p);
    }
}

// A polar curve's points were found on r against the angle: its turns
// are turns of the distance from the pole, placed in the plane; its
// intercepts and inflections are none of the curve's.
void finishPolar(UvoFunction5 &fn)
{
    const double k = 1.0 / fn.angleUnitsPerRadian();
    auto cartesian = [k](double angle, double r) {
        return UvoPoint(r * std::cos(k * angle), r * std::sin(k * angle));
    };
    for (UvoPointOfInterest &p : fn.pointsOfInterest) {
        if (fn.kind() == UvoFunctionKind::PolarAngle)
            std::swap(p.px, p.py);
        switch (p.type) {
        case UvoPoiType::YIntercept:
        case UvoPoiType::XIntercept:
        case UvoPoiType::HorizontalInflection:
        // Where r bends the other way against the angle, the curve in
        // the plane need not (r = 2 + sin q is convex).
        case UvoPoiType::Inflection: p.type = UvoPoiType::NoneFound; break;
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum:
            p.type = UvoPoiType::PolarTurningPoint;
            screenOf(fn, cartesian(p.px, p.py), p);
            break;
        default: break;
        }
    }
}

} // namespace

void UvoFunction5::finishPointsOfInterest()
{
    switch (kind()) {
    case UvoFunctionKind::XOfY:
        finishXOfY(*this);
        break;
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        finishPolar(*this);
        break;
    case UvoFunctionKind::Parametric:
        // The search above runs on the samples of x against the
        // parameter; what it finds are no points of the curve.
        for (UvoPointOfInterest &p : pointsOfInterest)
            p.type = UvoPoiType::NoneFound;
        break;
    case UvoFunctionKind::Implicit:
        break;
    default:
        for (UvoPointOfInterest &p : pointsOfInterest)
            screenOf(*this, p.position(), p);
        break;
    }
}
