#pragma once
// Closing in on the ends of a curve's domain, a step of the stage that
// closes in on breaks: where an explicit, polar or parametric section's
// values stop between two samples, the end is found by halving and the
// section sampled toward it (UvoFunction5::closeInOnDomainEnds). The probe
// below is what each step of that search reads; the steps that can be
// tried alone are declared here.
#include "foundation/uvopoint.h"
#include "function/planemapping.h"
#include "function/uvosamplebuffer.h"

#include <optional>
#include <unordered_map>

class UvoFunction5;

namespace domainends {

// A section of a function on its plane, as the search for its ends reads
// it: the values at a parameter, whether a point lies in the view, how far
// apart two points lie in pixels. It spends no budget. Where `memo` is set,
// a value looked at before is read back rather than evaluated again: the
// pass over the samples runs again after each lone place without value
// (closeInOnDomainEnds), and halves from the same samples as before.
struct EndProbe
{
    explicit EndProbe(UvoFunction5 &f) : fn(f) {}
    UvoFunction5 &fn;
    int kind = 0;
    bool parametric = false;
    bool planar = false; // polar or parametric: its points lie on the plane
    bool alongX = false; // y = f(x); else the values lie along x
    UvoAxisView along, values;
    // Pixels in one unit of the value.
    double pixels = 0.0;
    // The section searched, and whether a parametric one has its y section.
    int section = -1;
    bool hasSecond = false;
    double toRadians = 1.0;
    std::unordered_map<double, double> *memo = nullptr;
};

// The probe of the function's current section, or none where its kind has
// no ends to close in on or its view gives no pixels.
std::optional<EndProbe> probeOf(UvoFunction5 &fn);

// The section's value at a parameter.
double valueAt(const EndProbe &probe, double p);
// A sample's point at a parameter, as the sampler stores it.
UvoPoint pointAt(const EndProbe &probe, double p);
// Whether a sample's point has a value (both, for a parametric one).
bool defined(const EndProbe &probe, const UvoPoint &q);
// Whether a sample's point lies in the view.
bool inView(const EndProbe &probe, const UvoPoint &q);
// Between a parameter whose value lies in the view and one whose value
// does not, the last one found inside by halving.
double edgeBetween(const EndProbe &probe, double inside, double outside);
// Halves from a parameter with a value `a` toward one without `u`, keeping
// a on the side with a value; true where they are neighbouring numbers.
bool halveToEnd(const EndProbe &probe, double &a, double &u);

} // namespace domainends
