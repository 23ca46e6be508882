// The points of interest converted for the function's kind (stage:
// finish): swapped for x-of-y curves, turned for polar ones, with their
// screen positions.
#include "function/uvofunction5.h"

#include "function/planemapping.h"

#include <cmath>
#include <utility>

// ---------------------------------------------------------------------------
// Conversion for the kind

void UvoFunction5::finishPointsOfInterest()
{
    const double k = 1.0 / angleUnitsPerRadian();
    auto screenOf = [this](const UvoPoint &w, UvoPointOfInterest &p) {
        if (!plane)
            return;
        const UvoPoint s = plane->worldToScreenPolar(w, false, false);
        p.sx = s.x;
        p.sy = s.y;
    };
    auto cartesian = [k](double angle, double r) {
        return UvoPoint(r * std::cos(k * angle), r * std::sin(k * angle));
    };
    switch (kind()) {
    case UvoFunctionKind::XOfY:
        for (UvoPointOfInterest &p : pointsOfInterest) {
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
            screenOf(p.position(), p);
        }
        break;
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        for (UvoPointOfInterest &p : pointsOfInterest) {
            if (kind() == UvoFunctionKind::PolarAngle)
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
                screenOf(cartesian(p.px, p.py), p);
                break;
            default: break;
            }
        }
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
            screenOf(p.position(), p);
        break;
    }
}
