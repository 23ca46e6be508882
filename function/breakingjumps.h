#pragma once
// The jump search between two places (the pair search's halvings, defined
// in pairbreaks.cpp beside it), as the stages in other files that reach the
// view's edges call it: a dip drawn through a listed turning point
// (edgereach.cpp) and a steep crossing whose end on the edge is a jump's
// (steepcrossings.cpp). Stage: break the curve at listed poles; sample.
class UvoFunction5;
class UvoPlaneMapping;
struct UvoAxisView;

namespace breakingjumps {

// A jump between two finite values, its ends a and c (values ya, yc) as
// halving leaves them; none where `found` is false.
struct Jump
{
    bool found = false;
    double a = 0.0, c = 0.0;
    double ya = 0.0, yc = 0.0;
};

// The first jump a walk of even steps from a to c finds strictly inside
// the stretch: each step whose change differs from the one before by more
// than `least` is halved (the search over the samples within a steep pair).
Jump jumpOnWalk(const UvoFunction5 &f, double a, double c, double least, const UvoAxisView &values);
// The jump halving finds between lo and hi, jumps smaller than `least`
// left out, the values measured from `centre`.
Jump jumpByHalving(const UvoFunction5 &f, double lo, double hi, double least, double centre);
// The least change that counts as a jump: a pixel of the view of values
// (a hundredth on a logarithmic axis).
double leastJumpOf(const UvoPlaneMapping &plane, const UvoAxisView &values, bool alongX);

} // namespace breakingjumps
