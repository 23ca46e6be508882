#pragma once
// The search for a pole between two samples (sample; close in on breaks;
// list the points): the stretch split into halves ranked by their largest
// values, the smooth ones left, the rest searched for the largest size or
// a change of sign, and each place found judged by the run off toward it
// (PoleSearch its probe); and a second pole beside one found.
#include "function/breakhalvings.h"
#include "function/runsoff.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace curvebreaks {

// How far the search for a pole between two samples splits the stretch
// into halves that are not smooth, and how many such halves it looks into
// at most: down to a thousandth of the stretch, where a pole stands out of
// any wave the samples could not follow, and no more halves than a wave
// ten times faster than they are needs.
using breaktuning::poleSearchDepth;
using breaktuning::poleSearchHalves;
// How many halves the second search, toward the other sign, looks into,
// and how many halves split as far as the search goes yet not smooth each
// search looks into.
using breaktuning::poleSearchOtherWay;
using breaktuning::poleSearchRoughHalves;

// The search for a pole between two samples a and c (values ya and yc),
// as its stages share it: the value at a place, how far away the looks
// for a run off start, where a pole found is put, the sign the halves are
// ranked toward, and whether the values turn at each end of the stretch.
template<typename Value>
struct PoleSearch
{
    Value &valueAt;
    double a, c, ya, yc;
    // The looks start a little away from the place: e^(1/(x-1)) runs past
    // the largest number within a thousandth of its pole.
    double width;
    double *place;
    double toward = 0.0; // the sign the halves are ranked toward, 0 for the size
    // A look a quarter of the stretch beyond each end, made once where
    // needed: whether the values turn there (-1 before the look).
    int stretchTurns[2] = {-1, -1};
};

// Out from the place zone without value at doubling distances to a value
// first, toward the end `defined` of the pair: the halving to the last
// place with a value then starts beside the stretch, not at the pair's end.
template<typename Value>
double edgeBeside(Value &valueAt, double defined, double undefined, double zone, double near)
{
    const double end = defined;
    for (double d = near; d < std::fabs(end - zone); d *= 2.0) {
        const double p = end < zone ? zone - d : zone + d;
        (hasValue(valueAt(p)) ? defined : undefined) = p;
        if (defined != end)
            break;
    }
    return lastValued(defined, undefined, valueAt);
}

// Whether the place found is a pole, or the stretch without value at or
// beside it holds one between two samples with values (found is moved to
// that pole).
template<typename Value>
bool judgeFound(const PoleSearch<Value> &ps, double &found)
{
    const double near = breaktuning::besideLooks * closestLook(found);
    double zone = found;
    if (hasValue(ps.valueAt(found)))
        zone = !hasValue(ps.valueAt(found - near)) ? found - near
               : !hasValue(ps.valueAt(found + near)) ? found + near
                                                     : found;
    if (hasValue(ps.valueAt(zone)) || !(zone > ps.a && zone < ps.c) || !hasValue(ps.ya) || !hasValue(ps.yc))
        return isPole(ps.valueAt, found, ps.width);
    const double low = edgeBeside(ps.valueAt, ps.a, zone, zone, near);
    const double high = edgeBeside(ps.valueAt, ps.c, zone, zone, near);
    // One stretch without value, not two places without value with
    // values between them: halving from the far end can land on
    // another pole (1/(x-3)+1/(x+3) has no value at 3 and -3).
    if (hasValue(ps.valueAt(low + (high - low) / 4.0)) || hasValue(ps.valueAt(low + (high - low) / 2.0))
        || hasValue(ps.valueAt(high - (high - low) / 4.0)))
        return isPole(ps.valueAt, found, ps.width);
    return poleAtStretch(low, high, ps.valueAt, ps.width, &found);
}

// The searches within [lo, hi]: the largest size, else a change of sign
// between its quarter points (the largest values may lie beside another
// pole, just past hi). A search that ends on a smooth stretch found no
// pole there.
// A half looked into only for its values steepening into an end fits a
// parabola already, which must not end the search for the largest size;
// where `through` its last step is twice its first at least, as beside
// a pole, and no smooth look ends it. Its ends have values that fit:
// the search ending at one found only the steep side of a pole beyond
// it (tan(x) in degrees toward -270 from -270.72, where the looks from
// there meet the pole's stretch without value).
template<typename Value>
bool searchWithin(const PoleSearch<Value> &ps, double lo, double hi, const double (&ys)[5], bool steep, bool through)
{
    bool smooth = false;
    double found = largestPlace(lo, hi, ps.valueAt, through ? nullptr : &smooth, steep);
    const double margin = std::ldexp(hi - lo, -breaktuning::steepEndDigits);
    if (steep && !(found - lo > margin && hi - found > margin))
        smooth = true;
    if (!smooth && judgeFound(ps, found)) {
        *ps.place = found;
        return true;
    }
    const double xs[5] = {lo, lo + (hi - lo) / 4.0, lo + (hi - lo) / 2.0, hi - (hi - lo) / 4.0, hi};
    for (int j = 0; j < 4; ++j) {
        if (!hasValue(ys[j]) || !hasValue(ys[j + 1]) || (ys[j] < 0.0) == (ys[j + 1] < 0.0))
            continue;
        smooth = false;
        found = signChangePlace(xs[j], xs[j + 1], ps.valueAt, &smooth);
        if (!smooth && judgeFound(ps, found)) {
            *ps.place = found;
            return true;
        }
    }
    return false;
}

// A half of the stretch the pole search keeps open: its ends, its values,
// how many halvings deep it lies, whether the values turn at its ends (lie
// beyond those on both sides of them, as beside a pole) from the quarter
// points around them, and the size it is ranked by.
struct PoleHalf
{
    double a, c;
    double y[5]; // at a, the quarter points, the middle and c
    int depth;
    bool turnsAtA, turnsAtC;
    double size; // the largest size of the five, a place without value past all
};

// The half looked into later: the one with the smaller size.
struct LaterHalf
{
    bool operator()(const PoleHalf &p, const PoleHalf &q) const { return p.size < q.size; }
};

template<typename Value>
PoleHalf makeHalf(const PoleSearch<Value> &ps, double lo, double hi, double ylo, double ymid, double yhi, int depth)
{
    const double m = lo + (hi - lo) / 2.0;
    PoleHalf h{lo, hi, {ylo, ps.valueAt(lo + (m - lo) / 2.0), ymid, ps.valueAt(m + (hi - m) / 2.0), yhi},
               depth, false, false, 0.0};
    for (const double v : h.y)
        h.size = std::max(h.size, !hasValue(v)       ? std::numeric_limits<double>::infinity()
                                  : ps.toward != 0.0 ? ps.toward * v
                                                     : std::fabs(v));
    return h;
}

inline bool turnsAt(double before, double v, double after)
{
    return (v < before && v < after) || (v > before && v > after);
}

// Whether the values turn at an end of the whole stretch (0 at a, 1 at c),
// told by a look a quarter of the stretch beyond it, made once.
template<typename Value>
bool turnsAtStretchEnd(PoleSearch<Value> &ps, int end, double inside)
{
    if (ps.stretchTurns[end] < 0) {
        const double beyond = ps.valueAt(end ? ps.c + (ps.c - ps.a) / 4.0 : ps.a - (ps.c - ps.a) / 4.0);
        ps.stretchTurns[end] = hasValue(beyond) && turnsAt(beyond, end ? ps.yc : ps.ya, inside);
    }
    return ps.stretchTurns[end] == 1;
}

// A weak pole within a quarter of a half from its end lies past the
// quarter points, where the values may still fit a parabola (ln(x^2)
// between samples at -39 and 1 on -19 .. 1, ln(abs(x)) on -0.0061 ..
// 0.00047): a half whose values run one way into an end where they
// turn, each step larger than the one before, is looked into further,
// smooth or not. A smooth turn flattens toward the place instead.
template<typename Value>
bool steepensIntoEnd(PoleSearch<Value> &ps, const PoleHalf &h)
{
    const int end = steepensInto(h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]);
    if (end > 0)
        return h.c == ps.c ? turnsAtStretchEnd(ps, 1, h.y[3]) : h.turnsAtC;
    if (end < 0)
        return h.a == ps.a ? turnsAtStretchEnd(ps, 0, h.y[1]) : h.turnsAtA;
    return false;
}

// A weak pole between a quarter point and the end beside it, where the
// values turn (cos(100x)+ln(abs(x-2)) between samples at 1.964 and
// 2.004, its five values -3.37, -4.52, -5.02, -5.21, -4.73): the five
// fit a parabola, which the value an eighth of the half from that end
// leaves by far, as a smooth turn does not.
template<typename Value>
bool turnsBesideEnd(const PoleSearch<Value> &ps, const PoleHalf &h)
{
    const bool atFirst = turnsAt(h.y[0], h.y[1], h.y[2]), atLast = turnsAt(h.y[2], h.y[3], h.y[4]);
    if (atFirst == atLast)
        return false;
    const double t = atFirst ? breaktuning::besideEnd : 1.0 - breaktuning::besideEnd;
    const double v = ps.valueAt(h.a + (h.c - h.a) * t);
    if (!hasValue(v))
        return true;
    const double l0 = (t - 0.5) * (t - 1.0) * 2.0, l2 = t * (t - 1.0) * -4.0, l4 = t * (t - 0.5) * 2.0;
    const double spread = std::max({h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]})
                           - std::min({h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]});
    return std::fabs(v - (l0 * h.y[0] + l2 * h.y[2] + l4 * h.y[4]))
           > breaktuning::parabolaSlack * spread
                 + breaktuning::parabolaRounding * (std::fabs(h.y[0]) + std::fabs(h.y[4]));
}

// Where the first search runs out of halves, the values at the eighths
// of the stretch turning three times at least (a wave far faster than
// the samples; beside a step they turn twice), among values all of one
// sign, it looked away from 0, while a weak pole running the other way
// comes toward 0 first, where the largest sizes are the wave's crests
// (ln(abs(x-1)) beneath cos(100x) runs off downward from values of about
// 8): a second search of a few halves ranks them toward the other sign,
// from the whole stretch (root) again. False where it is not made.
template<typename Value>
bool rankOtherWay(PoleSearch<Value> &ps, const PoleHalf &root, int turns, PoleHalf *open, int &count, int &rough)
{
    const bool positive = std::all_of(root.y, root.y + 5, [](double v) { return hasValue(v) && v > 0.0; });
    const bool negative = std::all_of(root.y, root.y + 5, [](double v) { return hasValue(v) && v < 0.0; });
    if (!(positive || negative) || turns < breaktuning::waveTurns)
        return false;
    ps.toward = positive ? -1.0 : 1.0;
    open[0] = root;
    open[0].size = -std::numeric_limits<double>::infinity();
    for (const double v : root.y)
        open[0].size = std::max(open[0].size, ps.toward * v);
    count = 1;
    rough = 0;
    return true;
}

// Splits the half h in two, both kept open; the first split counts how
// often the values at the eighths of the stretch turn.
template<typename Value>
void splitHalf(const PoleSearch<Value> &ps, const PoleHalf &h, PoleHalf *open, int &count, int &turns)
{
    const double hm = h.a + (h.c - h.a) / 2.0;
    PoleHalf left = makeHalf(ps, h.a, hm, h.y[0], h.y[1], h.y[2], h.depth + 1);
    PoleHalf right = makeHalf(ps, hm, h.c, h.y[2], h.y[3], h.y[4], h.depth + 1);
    left.turnsAtA = h.turnsAtA;
    right.turnsAtC = h.turnsAtC;
    left.turnsAtC = right.turnsAtA = turnsAt(h.y[1], h.y[2], h.y[3]);
    if (h.depth == 0) {
        const double nine[9] = {left.y[0], left.y[1], left.y[2], left.y[3], left.y[4],
                                right.y[1], right.y[2], right.y[3], right.y[4]};
        for (int j = 1; j < 8; ++j)
            turns += turnsAt(nine[j - 1], nine[j], nine[j + 1]);
    }
    for (const PoleHalf &next : {left, right}) {
        open[count++] = next;
        std::push_heap(open, open + count, LaterHalf());
    }
}

// The halves still open, the one with the largest values looked into
// first, wherever it lies: down one half a wave many times faster than
// the samples spends the looks on its swings, far from a pole in the
// other. A half that is smooth holds no pole; one split as far as the
// search goes, or with a place without value, is searched within.
template<typename Value>
bool searchHalves(PoleSearch<Value> &ps)
{
    const double m = ps.a + (ps.c - ps.a) / 2.0;
    PoleHalf open[2 * poleSearchHalves + 2];
    int count = 0;
    open[count++] = makeHalf(ps, ps.a, ps.c, ps.ya, ps.valueAt(m), ps.yc, 0);
    const PoleHalf root = open[0];
    int rough = 0, turns = 0;
    for (int looked = 0; count > 0 && looked < poleSearchHalves + poleSearchOtherWay; ++looked) {
        if (looked == poleSearchHalves && !rankOtherWay(ps, root, turns, open, count, rough))
            break;
        std::pop_heap(open, open + count, LaterHalf());
        const PoleHalf h = open[--count];
        bool valued = true;
        for (const double v : h.y)
            valued = valued && hasValue(v);
        const bool fits = valued && parabolaFits(h.y[0], h.y[1], h.y[2], h.y[3], h.y[4]);
        if (fits && !steepensIntoEnd(ps, h) && !turnsBesideEnd(ps, h))
            continue;
        if (!valued || h.depth >= poleSearchDepth || !(h.a < h.c)) {
            // A wave still faster than a half this small is searched in
            // the first few such halves alone, those of the largest values:
            // its swings, not a pole, make the rest of them rough.
            if (!fits && valued && ++rough > poleSearchRoughHalves)
                continue;
            // A half as small as the search splits that still fits, kept
            // for steepening into an end (the pole of cos(100x)+abs(x-1)^(-0.3)
            // a tenth of the half from it): its last step is twice its first
            // at least, as beside a pole, where a wave this finely split is
            // all but straight.
            const double first = std::fabs(h.y[1] - h.y[0]), last = std::fabs(h.y[4] - h.y[3]);
            const bool through = fits && std::max(first, last) >= breaktuning::steepStep * std::min(first, last);
            if (searchWithin(ps, h.a, h.c, h.y, fits, through))
                return true;
            continue;
        }
        splitHalf(ps, h, open, count, turns);
    }
    return false;
}

// Whether the value, looked at toward 0 from `width` away on one side
// (side -1 or 1), passes the largest number on the way to its stretch
// without value.
template<typename Value>
bool passesLargest(Value &valueAt, double side, double width)
{
    double defined = 0.0, undefined = 0.0;
    for (double d = width; d >= closestLook(0.0); d /= 2.0) {
        if (!hasValue(valueAt(side * d))) {
            undefined = side * d;
            break;
        }
        defined = side * d;
    }
    if (undefined == 0.0 || defined == 0.0)
        return false;
    return pastLargest(valueAt(lastValued(defined, undefined, valueAt)));
}

// A pole between a and c (values ya and yc): the place of the largest
// size, or where the value changes sign, when the value runs off toward
// it. Where either search meets a stretch without value, its ends tell
// whether a pole is there.
//
// Beside a curve that swings faster than the samples (sin(100x) +
// ln(abs(x-7.3))) the largest values between two samples lie on the wave
// as often as beside a weak pole: the stretch is first split into halves
// down to those on which the curve is smooth, which hold no pole, and the
// searches look into each half that is not smooth once it is small enough
// for a pole to stand out there. A curve smooth on the whole stretch costs
// three values.
template<typename Value>
bool poleBetween(double a, double c, double ya, double yc, Value valueAt, double *place)
{
    PoleSearch<Value> ps{valueAt, a, c, ya, yc, breaktuning::poleLooksFrom * (c - a), place};
    if (searchHalves(ps))
        return true;
    // The samples step over 0, where a pole of e^(1/x) times a curve seen
    // from afar hides within a part of the step (x^2/e^(1/x) is 2 at -0.7
    // and 220 at -0.1): a place without value there is asked directly. The
    // value must run off toward it and, on a side, pass the largest number
    // on the way to its stretch without value ((x-2.5)/gint(x) seen from
    // afar falls toward 0 as 1 - 2.5/x does, and stops at -1.5 at 1).
    if (a < 0.0 && c > 0.0 && !hasValue(valueAt(0.0)) && isPole(valueAt, 0.0, ps.width)
        && (passesLargest(valueAt, -1.0, ps.width) || passesLargest(valueAt, 1.0, ps.width))) {
        *place = 0.0;
        return true;
    }
    return false;
}

// Whether the zero w of a divisor, in a pair `width` wide of a view dense
// with poles, is a pole: values just beside it, and the value running off
// toward it, looked at from writtenPoleLooks closest looks out at most,
// short of the other terms' poles about it.
template<typename Value>
bool poleAtWrittenZero(Value valueAt, double w, double width)
{
    const double near = breaktuning::besidePoleLooks * closestLook(w);
    return hasValue(valueAt(w - near)) && hasValue(valueAt(w + near))
           && isPole(valueAt, w,
                     std::min(breaktuning::poleLooksFrom * width, breaktuning::writtenPoleLooks * closestLook(w)));
}

template<typename Value>
bool poleBetween(double a, double c, Value valueAt, double *place)
{
    return poleBetween(a, c, valueAt(a), valueAt(c), valueAt, place);
}

// Whether the places p and q found for poles are one pole: between two
// poles (1/x+1/(x-0.001) at 0 and 0.001) the value comes back, smaller in
// size half way than a quarter of the way from either; beside one pole
// found twice a few last digits apart it does not, nor where there is
// none between them.
template<typename Value>
bool onePole(Value valueAt, double p, double q)
{
    const double v1 = valueAt(p + (q - p) / 4.0), vm = valueAt(p + (q - p) / 2.0), v3 = valueAt(q - (q - p) / 4.0);
    if (!hasValue(vm) || !hasValue(v1) || !hasValue(v3))
        return true;
    return !(std::fabs(vm) < std::fabs(v1) && std::fabs(vm) < std::fabs(v3));
}

// A second pole between a and c beside the pole at p, closer to it than
// the samples lie (1/(x-3)+1/(x+3) in a view of +-10000): looked at from
// each end toward p at halving distances, where the values beside one
// pole alone keep one sign and grow, a place where they change sign or
// shrink holds another, which the pole search finds there.
template<typename Value>
bool otherPoleBeside(double a, double c, double p, Value valueAt, double *other)
{
    const double nearest = breaktuning::besideLooks * closestLook(p);
    for (const double end : {a, c}) {
        double x = end, v = valueAt(end);
        for (int k = 1; k <= breaktuning::halvingsToNeighbours; ++k) {
            const double d = std::ldexp(end - p, -k);
            if (std::fabs(d) < nearest)
                break;
            const double xn = p + d, vn = valueAt(xn);
            // A place without value met on the way may be the other pole
            // itself (1/(x-3)+1/(x+3) at -3, halved onto from -45).
            if (!hasValue(vn) && hasValue(v) && std::fabs(d) >= nearest && isPole(valueAt, xn, std::fabs(d))) {
                *other = xn;
                return true;
            }
            if (!hasValue(v) || !hasValue(vn))
                break;
            if ((v < 0.0) != (vn < 0.0) || std::fabs(vn) < std::fabs(v)) {
                // Not the far end of a stretch without value beside p,
                // where a value too large for a number has none.
                double q = 0.0;
                const double lo = std::min(x, xn), hi = std::max(x, xn);
                if (poleBetween(lo, hi, valueAt, &q) && q >= lo && q <= hi && std::fabs(q - p) > nearest
                    && hasValue(valueAt(p + (q - p) / 2.0))) {
                    *other = q;
                    return true;
                }
            }
            x = xn;
            v = vn;
        }
    }
    return false;
}

} // namespace curvebreaks
