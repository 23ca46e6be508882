// The stages of listing the points of a curve but its vertical asymptotes
// (stage: list the points): the candidates of roots, turning points and
// inflections from the changes of sign along the samples, the intercepts
// and ends that are stated as they are, and the asymptotes far out.
#include "function/curvepoints.h"

#include "function/breaktuning.h"
#include "function/listingtools.h"
#include "function/overflowsides.h"
#include "function/planemapping.h"
#include "function/runsoff.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace curvepoints {
namespace {

using listingtools::defined;

// The curve's values at places of its variable.
struct Values
{
    const UvoFunction5 *fn;
    double operator()(double x) const { return fn->evaluate(x, UvoNoValue).y; }
};

// The walk along the samples for changes of sign of the value, of the slope
// and of the curvature. The slope and the curvature are told by central
// differences on steps tied to the view, not to the unit or the size of the
// values, so that a turning point or an inflection is found in degrees as
// in radians; a curvature lost in the rounding of the values has no sign,
// so that one that only comes near 0 (e^x far left) is no inflection. Each
// candidate keeps its own sample as its third point and the sample where
// the sign was still the old one as its second, the stretch in which its
// refinement looks first.
struct SignWalk
{
    UvoFunction5 &fn;
    const Values f;
    const double feature, slopeStep;
    bool valueSign = false;
    int runningSlope = 0, runningBend = 0;
    double slopeFrom = 0.0, bendFrom = 0.0;
    double previousX = 0.0;
    // The first bend told and its sample; whether a gap of the curve lies
    // before it (or anywhere, where none is told); how many samples told
    // a bend and how many lost it; whether a turn or a change of bend was
    // taken up.
    int firstBend = 0;
    UvoCurveSample firstBendAt{};
    bool gapBeforeBend = false;
    int bendsTold = 0, bendsLost = 0;
    bool turnedOrBent = false;
    // The samples since the last bend told, whose bend was lost, and
    // whether all of them lie inside the view's range of values (lowest ..
    // highest), none told across a pole.
    QVarLengthArray<double, 32> lostBends{};
    bool lostInView = true;
    double lowest = 0.0, highest = 0.0;

    int slopeSign(double x, double y, double l, double r) const;
    int bendSign(double y, double l, double r) const;
    int wideBendSign(double x, double widest) const;
    int boundedBendSign(double x) const;
    void hiddenBends(const UvoCurveSample &s);
    void candidate(const UvoCurveSample &s, double from, int type);
    void visit(const UvoCurveSample &s);
};

UvoCurveSample beyondEdge(Values f, double x);

// The slope's sign on the short step, and where the values' size loses it
// there, on the feature step (the values l and r the bend is told on, see
// listingtools::slopeOnLongerStep): in a view a few millionths wide about a
// smooth turn the values a short step apart are one number.
int SignWalk::slopeSign(double x, double y, double l, double r) const
{
    const double ls = f(x - slopeStep), rs = f(x + slopeStep);
    if (!defined(ls) || !defined(rs) || (defined(y) && acrossPole(ls, y, rs)))
        return 0;
    const int sign = listingtools::signOf(rs - ls, std::fabs(ls) + std::fabs(rs));
    if (sign != 0 || !defined(l) || !defined(r) || !defined(y) || acrossPole(l, y, r))
        return sign;
    return listingtools::slopeOnLongerStep(fn, x - feature, x + feature, r - l, std::fabs(l) + std::fabs(r),
                                           breaktuning::slopeStepsPerFeature);
}

int SignWalk::bendSign(double y, double l, double r) const
{
    if (!defined(l) || !defined(r) || !defined(y) || acrossPole(l, y, r))
        return 0;
    return listingtools::signOf(l - 2.0 * y + r, std::fabs(l) + 2.0 * std::fabs(y) + std::fabs(r));
}

// The bend at x told on ever longer steps, four of the walk's steps and
// four times as long again while it is lost, up to `widest`: near a level
// bend of a cubic in a view a fiftieth of a unit wide and less, the bend on
// the walk's own step is lost in the rounding across the whole view
// (-(x-0.5)^3-4 on 0.49 .. 0.51, whose second difference there is some
// 1e-10 of its values of 4 at the view's ends), where on a longer one it
// shows. 0 where it is lost on every step, or a step reaches a place
// without value or across a pole.
int SignWalk::wideBendSign(double x, double widest) const
{
    const double y = f(x);
    for (double d = breaktuning::wideBendFirstSteps * feature; d <= widest; d *= 4.0) {
        const double l = f(x - d), r = f(x + d);
        if (!defined(l) || !defined(r) || !defined(y) || acrossPole(l, y, r))
            return 0;
        if (const int s = bendSign(y, l, r); s != 0)
            return s;
    }
    return 0;
}

// The bend at x on the walk's step told against the bound on the values'
// rounding (UvoEvaluator::evaluateRounded) in place of their size: 0 where
// it lies within a few times that bound, or a look has no value.
int SignWalk::boundedBendSign(double x) const
{
    const UvoEvaluator::Rounded l = fn.evaluateRounded(x - feature), m = fn.evaluateRounded(x),
                                r = fn.evaluateRounded(x + feature);
    const double v = l.value - 2.0 * m.value + r.value;
    if (!defined(l.value) || !defined(m.value) || !defined(r.value) || acrossPole(l.value, m.value, r.value)
        || !(std::fabs(v) > breaktuning::boundedBendRoundings * (l.rounding + 2.0 * m.rounding + r.rounding)))
        return 0;
    return v > 0.0 ? 1 : -1;
}

// Where the bend was lost over a run of samples between two that tell it
// the same way, it can bend the other way in between, too little against
// the size of the values, far more than their rounding: between a smooth
// extreme and a level bend of high order ((x-1.25)^11 (x-1)+1.5, whose
// bend from 1.04 to 1.25 is some 3e-7 against values of 1.5, and whose
// curve is level to the pixel from its least value at 1.02 to the bend).
// The lost samples (a few of them, evenly, where the run is long) are told
// against the bound on the rounding: the first and the last that bend the
// other way are candidates of the two changes of the bend. Only a run whose
// values all lie in the view, with no look across a pole, is looked at:
// there the bend is lost across the pole, not hidden.
void SignWalk::hiddenBends(const UvoCurveSample &s)
{
    const int n = int(lostBends.size());
    const int stride = std::max(1, n / breaktuning::hiddenBendLooks);
    double first = 0.0, last = 0.0;
    bool found = false;
    for (int i = stride / 2; i < n; i += stride) {
        if (boundedBendSign(lostBends[i]) != -runningBend)
            continue;
        if (!found)
            first = lostBends[i];
        last = lostBends[i];
        found = true;
    }
    if (!found)
        return;
    candidate(beyondEdge(f, first), bendFrom, UvoPoiType::Inflection);
    candidate(s, last, UvoPoiType::Inflection);
}

void SignWalk::candidate(const UvoCurveSample &s, double from, int type)
{
    turnedOrBent = turnedOrBent || type != UvoPoiType::XIntercept;
    const int k = fn.addPointOfInterest(s.point.x, s.point.y, type);
    if (k >= 0) {
        fn.pointsOfInterest[k].aux1 = s.point;
        fn.pointsOfInterest[k].aux2 = UvoPoint(from, 0.0);
    }
}

// No turning point or inflection across a gap of the curve.
void SignWalk::visit(const UvoCurveSample &s)
{
    const bool ySign = s.point.y >= 0.0;
    if (ySign != valueSign) {
        valueSign = ySign;
        candidate(s, previousX, UvoPoiType::XIntercept);
    }
    previousX = s.point.x;
    if (!defined(s.point.y)) {
        runningSlope = runningBend = 0;
        lostBends.clear();
        lostInView = true;
        gapBeforeBend = gapBeforeBend || firstBend == 0;
        return;
    }
    const double l = f(s.point.x - feature), r = f(s.point.x + feature);
    const int slope = slopeSign(s.point.x, s.point.y, l, r);
    if (slope != 0) {
        if (runningSlope != 0 && slope != runningSlope)
            candidate(s, slopeFrom, UvoPoiType::HorizontalPoint);
        runningSlope = slope;
        slopeFrom = s.point.x;
    }
    const int bend = bendSign(s.point.y, l, r);
    ++(bend != 0 ? bendsTold : bendsLost);
    if (bend == 0 && runningBend != 0) {
        lostBends.append(s.point.x);
        lostInView = lostInView && s.point.y >= lowest && s.point.y <= highest && !acrossPole(l, s.point.y, r);
    }
    if (bend != 0) {
        if (firstBend == 0) {
            firstBend = bend;
            firstBendAt = s;
        }
        if (runningBend != 0 && bend != runningBend)
            candidate(s, bendFrom, UvoPoiType::Inflection);
        else if (bend == runningBend && !lostBends.isEmpty() && lostInView)
            hiddenBends(s);
        lostBends.clear();
        lostInView = true;
        runningBend = bend;
        bendFrom = s.point.x;
    }
}

UvoCurveSample beyondEdge(Values f, double x)
{
    UvoCurveSample s;
    s.point = UvoPoint(x, f(x));
    s.parameter = x;
    return s;
}

// A curve along an axis runs on past the view's edges, where its samples
// stop: the walk looks a sample's step beyond each edge too, so that a
// point on the edge (a root at the view's first x) has a sign change on
// either side of it, on the left as on the right. Only the running signs
// start before the first sample: no sign runs before it.
void walkBeforeStart(SignWalk &walk, const QVector<UvoCurveSample> &samples)
{
    UvoCurveSample before = beyondEdge(walk.f, 2.0 * samples[0].point.x - samples[1].point.x);
    if (before.point.x >= walk.fn.rangeStart() && before.point.x < samples[0].point.x && defined(before.point.y)) {
        walk.valueSign = before.point.y >= 0.0;
        walk.visit(before);
    }
}

void walkPastEnd(SignWalk &walk, const QVector<UvoCurveSample> &samples)
{
    UvoFunction5 &fn = walk.fn;
    const int count = int(samples.size());
    const UvoAxisView along = fn.kind() == UvoFunctionKind::Explicit ? fn.plane->xAxisView() : fn.plane->yAxisView();
    const double last = samples[count - 1].point.x;
    const double spacing = last - samples[count - 2].point.x;
    UvoCurveSample after = beyondEdge(walk.f, last + spacing);
    if (spacing > 0.0 && last < along.maximum + spacing / 2.0 && after.point.x <= fn.rangeEnd())
        walk.visit(after);
}

bool insideView(const UvoAxisView &view, double v)
{
    return v > view.minimum && v < view.maximum;
}

// A level the values keep far out on both sides, or on the one side the
// range leaves open.
void listHorizontalAsymptote(UvoFunction5 &fn, const UvoAxisView &yView, bool startOpen, bool endOpen)
{
    const Values f{&fn};
    auto d = [&fn](double x) { return fn.derivativeAt(x); };
    using namespace breaktuning;
    const double farLeft = f(-farOut);
    const double farRight = f(farOut);
    if (startOpen && endOpen) {
        if (std::fabs(farLeft - farRight) < farLevelTolerance && std::fabs(d(-farOut)) <= farLevelSlope
            && std::fabs(d(farOut)) <= farLevelSlope && insideView(yView, farLeft))
            fn.addPointOfInterest(0.0, (farLeft + farRight) / 2.0, UvoPoiType::HorizontalAsymptote);
    } else if (startOpen) {
        if (std::fabs(farLeft - f(-nearerFarOut)) < farLevelTolerance && std::fabs(d(-farOut)) <= farLevelSlope
            && insideView(yView, farLeft))
            fn.addPointOfInterest(0.0, farLeft, UvoPoiType::HorizontalAsymptote);
    } else if (endOpen) {
        if (std::fabs(farRight - f(nearerFarOut)) < farLevelTolerance && std::fabs(d(farOut)) <= farLevelSlope
            && insideView(yView, farRight))
            fn.addPointOfInterest(0.0, farRight, UvoPoiType::HorizontalAsymptote);
    }
}

// A line the curve keeps to on both sides: the slopes far out alike, and
// the secant between them of that slope, unlike the slope at 0.
void listObliqueAsymptote(UvoFunction5 &fn, const UvoAxisView &yView)
{
    const Values f{&fn};
    auto d = [&fn](double x) { return fn.derivativeAt(x); };
    using namespace breaktuning;
    const double s1 = d(obliqueLook);
    const double s2 = d(-obliqueLook);
    const double f1 = f(obliqueLook);
    const double f2 = f(-obliqueLook);
    if (std::fabs(s1 - s2) <= obliqueTolerance && std::fabs(s2 - (f1 - f2) / obliqueLookSpan) <= obliqueTolerance
        && std::fabs(s2) > obliqueTolerance && std::fabs(s2 - d(0.0)) > obliqueTolerance) {
        const double c = (f1 + f2) / 2.0;
        if (insideView(yView, c)) {
            const int k = fn.addPointOfInterest(0.0, c, UvoPoiType::ObliqueAsymptote);
            if (k >= 0)
                fn.pointsOfInterest[k].parameter = s2;
        }
    }
}

} // namespace

// Looks on both sides of a pole tell neither: where the value between them
// is the largest in size and a look has the other sign (a sample the
// sampling closed in on a pole with, within a step of it), the sign is
// none, and no candidate that would come to nothing is taken up. With a
// pole every few samples such candidates fill the list before the poles
// are looked for, and the poles left out of it are drawn across.
bool acrossPole(double l, double y, double r)
{
    return std::fabs(y) > std::fabs(l) && std::fabs(y) > std::fabs(r)
           && ((l < 0.0) != (y < 0.0) || (r < 0.0) != (y < 0.0));
}

void setSecondDerivativeStep(UvoFunction5 &fn)
{
    double h = fn.sampleStep / breaktuning::secondStepsPerSample;
    if (h == 0.0 || !std::isfinite(h))
        h = breaktuning::secondStepWithoutSamples;
    fn.secondStep1 = h;
    fn.secondStep2 = 2.0 * h;
    fn.secondDenominator = h * h;
}

namespace {

// The value an end of the range is listed at: the function's own there.
// An open end is no place of the function's, and where the function jumps
// at it the curve ends at the value of the range's last number inside it
// (y=gint(x);x<3 ends at 2, where gint(3) is 3), as its open circle does.
double valueAtEnd(const UvoFunction5 &fn, double end, double inside, int kind)
{
    const Values f{&fn};
    const double v = f(end);
    if (kind != UvoEndKind::Open || v == UvoNoValue)
        return v;
    const double last = f(std::nextafter(end, inside));
    return defined(last) && std::fabs(last - v) > 1e-9 * std::max(1.0, std::fabs(v)) ? last : v;
}

} // namespace

void listInterceptAndEnds(UvoFunction5 &fn)
{
    const double y0 = fn.statedValue(0.0);
    fn.addPointOfInterest(0.0, y0,
                          (y0 == UvoNoValue || y0 == UvoFailedStep) ? UvoPoiType::NoneFound : UvoPoiType::YIntercept);
    if (fn.startKind() == UvoEndKind::Closed || fn.startKind() == UvoEndKind::Open) {
        const double v = valueAtEnd(fn, fn.rangeStart(), fn.rangeEnd(), fn.startKind());
        fn.addPointOfInterest(fn.rangeStart(), v, v == UvoNoValue ? UvoPoiType::NoneFound : UvoPoiType::RangeStart);
    }
    if (fn.endKind() == UvoEndKind::Closed || fn.endKind() == UvoEndKind::Open) {
        const double v = valueAtEnd(fn, fn.rangeEnd(), fn.rangeStart(), fn.endKind());
        fn.addPointOfInterest(fn.rangeEnd(), v, v == UvoNoValue ? UvoPoiType::NoneFound : UvoPoiType::RangeEnd);
    }
}

void listVisibleSamples(UvoFunction5 &fn)
{
    // The list holds UvoPointOfInterest::maximumPerFunction points: past
    // them, those farther along are drawn and not listed.
    const QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    for (const UvoCurveSample &s : samples)
        if (s.visible && fn.addPointOfInterest(s.point.x, s.point.y, UvoPoiType::PointOnPlane) < 0)
            return;
}

// Where the walk's bend is lost in the rounding toward an end of the
// samples (or all along them), the bend there is told on longer steps
// (wideBendSign, up to a quarter of the view): where it bends the other way
// than the nearest bend the walk told (or than at the other end), the
// change of sign lies in the stretch between, the candidate's bracket. A
// level bend in a view zoomed onto it, 0.02 wide and less, is lost all
// along its samples but a few at the ends, or at all of them, and the
// curve neither turns nor changes its bend anywhere the walk tells: only
// such a view is looked at so (not a wave, a view of poles or a corner of
// straight pieces, whose bends the walk tells or whose slope turns), and
// not across a gap of the curve.
void tellBendsAtEnds(SignWalk &walk, const QVector<UvoCurveSample> &samples)
{
    const UvoCurveSample &first = samples.first(), &last = samples.last();
    const double widest = (last.point.x - first.point.x) / breaktuning::wideBendViewParts;
    if (walk.turnedOrBent || walk.bendsLost <= walk.bendsTold || !(widest > 0.0) || walk.gapBeforeBend
        || !defined(first.point.y) || !defined(last.point.y))
        return;
    if (walk.firstBend == 0) {
        const int left = walk.wideBendSign(first.point.x, widest);
        const int right = left != 0 ? walk.wideBendSign(last.point.x, widest) : 0;
        if (right != 0 && right != left)
            walk.candidate(last, first.point.x, UvoPoiType::Inflection);
        return;
    }
    if (walk.firstBendAt.point.x > first.point.x) {
        const int left = walk.wideBendSign(first.point.x, widest);
        if (left != 0 && left != walk.firstBend)
            walk.candidate(walk.firstBendAt, first.point.x, UvoPoiType::Inflection);
    }
    if (walk.runningBend != 0 && walk.bendFrom < last.point.x) {
        const int right = walk.wideBendSign(last.point.x, widest);
        if (right != 0 && right != walk.runningBend)
            walk.candidate(last, walk.bendFrom, UvoPoiType::Inflection);
    }
}

void walkSigns(UvoFunction5 &fn)
{
    QVector<UvoCurveSample> &samples = fn.currentSamples->samples;
    const int count = int(samples.size());
    const double feature = fn.featureStep();
    SignWalk walk{fn, Values{&fn}, feature, feature / breaktuning::slopeStepsPerFeature};
    if (fn.plane && (fn.kind() == UvoFunctionKind::Explicit || fn.kind() == UvoFunctionKind::XOfY)) {
        const UvoAxisView values = fn.kind() == UvoFunctionKind::Explicit ? fn.plane->yAxisView() : fn.plane->xAxisView();
        walk.lowest = values.minimum;
        walk.highest = values.maximum;
    }
    walk.valueSign = samples[0].point.y >= 0.0;
    walk.previousX = samples[0].point.x;
    const bool alongAxis = fn.kind() == UvoFunctionKind::Explicit || fn.kind() == UvoFunctionKind::XOfY;
    if (alongAxis && count >= 2 && defined(samples[0].point.y))
        walkBeforeStart(walk, samples);
    const bool second = fn.options.showSecondDerivative;
    for (int i = 0; i < count; ++i) {
        UvoCurveSample &s = samples[i];
        s.slope = fn.derivativeAt(s.point.x);
        if (second)
            s.secondDerivative = fn.secondDerivativeAt(s.point.x);
        walk.visit(s);
    }
    if (alongAxis && count >= 2 && fn.plane && defined(samples[count - 1].point.y))
        walkPastEnd(walk, samples);
    if (alongAxis && count >= 2)
        tellBendsAtEnds(walk, samples);
}

void addRootsAtClosedEnds(UvoFunction5 &fn, int first)
{
    if (fn.kind() != UvoFunctionKind::Explicit && fn.kind() != UvoFunctionKind::XOfY)
        return;
    const Values f{&fn};
    const double step = fn.featureStep();
    // The look inside is a pixel of the view at least, within the domain:
    // a stretch of 0 narrower than a pixel is none a teacher sees, and the
    // end is a root (gint(x-0.25)*x on [1,3] in a view 560 wide, 0 from 1
    // to 1.25).
    const double inwardLook = std::max(step, std::min(fn.variablePixel(), fn.rangeEnd() - fn.rangeStart()));
    // The value at the end is 0, or no larger than it changes over the
    // last digits of the end toward the inside (x^2-2 for x >= sqrt(2)),
    // and not 0 only because it ran below the smallest numbers (e^(-x^2)
    // at 30); nor is the line 0 along its length inside (y=0). A value
    // that is not 0 is 0 within rounding only where the values inside come
    // down to it: a jump at the end changes the value over its last digits
    // too (gint(x) for x <= -1 is -2 a digit inside -1), and is no root.
    auto rootAt = [&](double end, double inward) {
        const double v = f(end);
        if (!defined(v))
            return false;
        if (v != 0.0) {
            const double beside = f(end + inward * listingtools::lastDigits(end, breaktuning::endRoundingLastDigits));
            if (!defined(beside) || !(std::fabs(v) <= std::fabs(beside - v))
                || !listingtools::reachesZeroAt(fn, end, inward, inwardLook))
                return false;
        }
        // Looked at twice, a pixel in and at an odd part of it, so that a
        // function with a period of whole units in a view of whole units
        // to the pixel is not taken for 0 along its length (x-gint(x) on
        // [20, 30] is 0 at 22 and at 21 too, but not at 20.76).
        auto zeroAt = [&](double d) {
            const double inside = f(end + inward * d);
            return defined(inside) && inside == 0.0;
        };
        if (zeroAt(inwardLook) && zeroAt(inwardLook * breaktuning::oddPartOfPixel))
            return false;
        if (listingtools::zeroByUnderflow(fn, end, inward, step))
            return false;
        return !(fn.currentCode
                 && overflowsides::zeroByLeavingDoubles(*fn.currentCode, end, fn.options.constants,
                                                        fn.angleUnitsPerRadian()));
    };
    auto listed = [&](double end) {
        for (int j = first; j < int(fn.pointsOfInterest.size()); ++j)
            if (fn.pointsOfInterest[j].type == UvoPoiType::XIntercept
                && std::fabs(fn.pointsOfInterest[j].px - end) <= breaktuning::samePointSteps * step)
                return true;
        return false;
    };
    if (fn.startKind() == UvoEndKind::Closed && rootAt(fn.rangeStart(), 1.0) && !listed(fn.rangeStart()))
        fn.addPointOfInterest(fn.rangeStart(), f(fn.rangeStart()), UvoPoiType::XIntercept);
    if (fn.endKind() == UvoEndKind::Closed && rootAt(fn.rangeEnd(), -1.0) && !listed(fn.rangeEnd()))
        fn.addPointOfInterest(fn.rangeEnd(), f(fn.rangeEnd()), UvoPoiType::XIntercept);
}

void dropValuesLeftOut(UvoFunction5 &fn, int first)
{
    if (fn.restrictionUse != UvoFunction5::RestrictionUse::Values)
        return;
    // The value is y of y = f(x), x of x = g(y).
    const int valueVariable = fn.kind() == UvoFunctionKind::Explicit ? UvoOp::Y
                              : fn.kind() == UvoFunctionKind::XOfY   ? UvoOp::X
                                                                     : 0;
    const UvoDomain &d = fn.valueRestriction;
    if (valueVariable == 0 || d.variable != valueVariable)
        return;
    // The values a bound leaves out by themselves: its open ends and the
    // value it excludes.
    QVarLengthArray<double, 3> outs;
    if (d.startKind == UvoEndKind::Open)
        outs.append(d.start);
    if (d.endKind == UvoEndKind::Open)
        outs.append(d.end);
    if (d.excludesValue)
        outs.append(d.excludedValue);
    for (int i = first; i < int(fn.pointsOfInterest.size()); ++i) {
        UvoPointOfInterest &p = fn.pointsOfInterest[i];
        switch (p.type) {
        case UvoPoiType::XIntercept:
            if (!UvoFunction5::valueWithinRestriction(d, 0.0))
                p.type = UvoPoiType::NoneFound;
            break;
        case UvoPoiType::VerticalAsymptote: {
            // A pole is the formula's: where the formula's own values stay
            // bounded on both sides, the place is only where the bound
            // leaves all values out but an island of their rounding (1/sin
            // 3x for y < 1 at a least value 1, where the numbers beside it
            // make 1 - 1e-16).
            auto formula = [&fn](double x) { return fn.formulaValue(x); };
            const double width = fn.featureStep();
            if (!curvebreaks::runsOffToward(formula, p.px, -1.0, width) && !curvebreaks::runsOffToward(formula, p.px, 1.0, width))
                p.type = UvoPoiType::NoneFound;
            break;
        }
        case UvoPoiType::LocalMaximum:
        case UvoPoiType::LocalMinimum:
        case UvoPoiType::Inflection:
        case UvoPoiType::HorizontalInflection:
        case UvoPoiType::HorizontalPoint: {
            // A turn or bend whose value is such a value within its
            // rounding has that value (a root of an even power at the
            // bound y < 0 reads -7.9e-31 at the number next to it): the
            // function has no value there, and no point.
            const double rounding = breaktuning::touchRoundings * fn.evaluateRounded(p.px).rounding;
            const bool out = std::any_of(outs.cbegin(), outs.cend(), [&](double v) {
                const double reach = std::max(rounding, v == 0.0 ? breaktuning::zeroUnread : 0.0);
                return std::fabs(p.py - v) <= reach;
            });
            if (out)
                p.type = UvoPoiType::NoneFound;
            break;
        }
        default:
            break;
        }
    }
}

void dropBreaksBeyondRange(UvoFunction5 &fn)
{
    const double reach = breaktuning::leftOutSteps * fn.featureStep();
    for (UvoPointOfInterest &p : fn.pointsOfInterest)
        if ((p.type == UvoPoiType::VerticalAsymptote || p.type == UvoPoiType::PointDiscontinuity)
            && fn.beyondRange(p.px, reach))
            p.type = UvoPoiType::NoneFound;
}

void listFarAsymptotes(UvoFunction5 &fn)
{
    if (!fn.options.hAsym || !fn.plane)
        return;
    const UvoAxisView yView = fn.plane->yAxisView();
    const bool startOpen = fn.startKind() == UvoEndKind::Plain;
    const bool endOpen = fn.endKind() == UvoEndKind::Plain;
    listHorizontalAsymptote(fn, yView, startOpen, endOpen);
    if (startOpen && endOpen)
        listObliqueAsymptote(fn, yView);
}

} // namespace curvepoints
