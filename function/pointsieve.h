#pragma once
// The sieve of the refined points of a section (stage: list the points):
// after each candidate is refined (UvoFunction5::findPointsOfInterest),
// the points that are none of what they were found as are dropped (a pole
// that does not run off, two candidates of one place, a turn where the
// function has no value, a point a typed restriction leaves out), and the
// roots no change of sign tells are added (where the curve touches the
// axis, where the values end at 0).
#include <QVector>

#include "foundation/uvopoint.h"

class UvoFunction5;

namespace pointsieve {

// Refines each candidate from `first` on, and drops the asymptotes that
// are no poles or poles listed already.
void refineCandidates(UvoFunction5 &fn, int first);
// In a view dense with poles, drops the turning points and inflections
// that the values on both sides of them do not show.
void dropUnshownAmongPoles(UvoFunction5 &fn, int first);
// An inflection found from both searches stands in the list once.
void mergeBends(UvoFunction5 &fn, int first);
// Drops the turning points at a 0 the values reach only by underflow.
void dropUnderflowTurns(UvoFunction5 &fn, int first);
// The holes of the list.
QVector<UvoPoint> holesOf(const UvoFunction5 &fn);
// Drops turning points and inflections at a hole, or at 0 where the
// function has no value there; and roots that are a hole's on the axis.
void dropTurnsAtHoles(UvoFunction5 &fn, int first, const QVector<UvoPoint> &holes, double reach);
void dropRootsAtHoles(UvoFunction5 &fn, int first, const QVector<UvoPoint> &holes, double reach);
// Drops the roots, turning points, inflections and asymptotes of an
// explicit curve whose place lies in the noise of the values' rounding
// (roundingnoise.h), where nothing of the function is told.
void dropRoundingNoise(UvoFunction5 &fn, int first);
// Drops the turns in the rounding beside a level bend.
void dropTurnsBesideLevelBends(UvoFunction5 &fn, int first);
// Adds the roots where the curve touches the axis without crossing it.
void addTouchingRoots(UvoFunction5 &fn, int first, double step);
// Adds the roots where the function reaches 0 and stops.
void addRootsAtEnds(UvoFunction5 &fn, int first, double step);
// Drops a second point of one kind at one place.
void dropRepeats(UvoFunction5 &fn, int first, double step);
// Drops the points a typed restriction leaves out.
void dropLeftOut(UvoFunction5 &fn, int first, bool rangeTyped);
// States 0 where a point's value is 0: an x intercept's always, any other
// point's where its value lies within its rounding of 0.
void zeroWithinRounding(UvoFunction5 &fn, int first);

// The least of |f| between a and b, found by thirds: its place.
template<typename Size>
double leastSizeBetween(double a, double b, Size size, int thirdings)
{
    for (int n = 0; n < thirdings; ++n) {
        const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
        if (!(m1 > a && m2 < b && m1 < m2))
            break;
        if (size(m1) < size(m2))
            b = m2;
        else
            a = m1;
    }
    return size(a) <= size(b) ? a : b;
}

} // namespace pointsieve
