// The exact integral by global adaptive Gauss-Kronrod quadrature (21
// points, the 10-point Gauss rule inside it for the error estimate), the
// piece with the largest error refined first, as QUADPACK's QAGS does. The
// starting pieces are many, as the work budget affords: their nodes scan
// the interval, and a node that stands far above a neighbour, or departs
// from the smooth trend of its neighbours by more than the rounding of
// their values, marks a peak narrower than their spacing, which is
// located and cut around.
// Every piece carries the integral of the integrand and of its magnitude
// from the same nodes, each with its error, so that a root the nodes do not
// see costs more subdivisions, never the sign of a part. A piece is cut
// where the function itself says so: where its nodes change sign (at the
// root), where it stops being defined (at the edge) and, when a piece
// converges as slowly as a singularity makes it, at the place where it
// grows without bound. There the power it grows with is measured: a power
// of 1 or more has no integral; below 1 the pieces toward the place shrink
// geometrically, and the last stretch, which the evaluator may not reach
// (x^p gives up above about 1e9), is the integral of that power. Where the
// evaluator gives up on a value near the largest double, the function
// overflowed there: no figure.
//
// Against the y axis the figures are those of x dy along the curve:
// x f(x) at the ends of each stretch where f is monotone minus the integral
// of f dx there, plus x times the jump wherever the curve jumps.
#include "overlays/exactintegral.h"

#include "foundation/undefinedvalues.h"
#include "overlays/integralmethods.h"

#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Eps = std::numeric_limits<double>::epsilon();
constexpr int Nodes = 21;
// Equal pieces the interval starts from: their nodes are the first scan of
// the interval, as many as ScanWork pays for at the function's cost
// (about a hundred pieces, 2000 nodes, for a short function; the fewest
// for a function of 3000 characters), so that a narrow peak anywhere in a
// wide interval is seen by a node.
constexpr int StartPieces = 8;
constexpr int MaxStartPieces = 160;
constexpr double ScanWork = UvoExactWorkBudget / 200;
// A node of the scan whose magnitude is this many times that of a
// neighbour, and no less than either, may sit on the flank of a peak
// narrower than the space between nodes: the peak is located and cut
// around. At most MaxSpikes of them, the largest first.
constexpr double SpikeContrast = 16.0;
constexpr int MaxSpikes = 16;
// A peak on a level far above it shows no such contrast: a node whose
// value departs from the cubic through the two nodes on either side by
// more than BumpNoise roundings of the values, with a fourth divided
// difference BumpContrast times those of the nodes three to five away on
// either side, stands out of a smooth trend: the flank of a bump that the
// other nodes miss. At most MaxBumps of them, the largest departures
// first, are located and cut around.
constexpr double BumpNoise = 8.0;
constexpr double BumpContrast = 4.0;
constexpr int MaxBumps = 8;
// Where the evaluator gives up just past a value this large, the function
// has overflowed the largest double there, and so has its integral.
constexpr double OverflowLevel = std::numeric_limits<double>::max() / 1e16;
// A singularity growing like t^-p with p at least this has no integral
// (1/t is the first that has none; the tail of a power this close to 1 can
// no longer be measured to the digits shown).
constexpr double DivergentPower = 0.98;
// Relative accuracy asked, and the most that is accepted when a piece can
// be cut no further.
constexpr double AskedTolerance = 1e-11;
constexpr double AcceptedTolerance = 1e-8;
// Absolute accuracy that is always enough: the value shows 6 decimals.
constexpr double AbsoluteTolerance = 1e-12;
// The value at a place is huge when it is this many times the piece's mean.
constexpr double HugeRatio = 1e4;
// A piece whose error falls by less than this at a halving converges as
// slowly as a singularity or a jump makes it.
constexpr double SlowRatio = 0.3;
// Values beside a singular place that are rounding noise: looked past
// where the function halves within this share of the room from the place
// asked, and a fit made farther off must put the singular place within
// this share of its distance (besides the noise's reach) of that place.
constexpr double NoiseReach = 1e-3;
constexpr double PlaceAgreement = 1e-3;
// The distances tried, by eights from 64 times where the function halves:
// the noise has faded long before the last.
constexpr int NoiseScales = 6;
// How closely a power must fit the function's values to stand for its
// last stretch, and to tell that there is no integral.
constexpr double FitTolerance = 1e-7;
constexpr double DivergenceTolerance = 1e-3;

struct OutOfWork
{
};
struct NoFigure
{
};


bool usable(double v)
{
    return !std::isnan(v);
}

// The cubic through the four points (at[k], val[k]), at x.
double cubicThrough(const double (&at)[4], const double (&val)[4], double x)
{
    double sum = 0.0;
    for (int k = 0; k < 4; ++k) {
        double num = val[k], den = 1.0;
        for (int j = 0; j < 4; ++j)
            if (j != k) {
                num *= x - at[j];
                den *= at[k] - at[j];
            }
        sum += num / den;
    }
    return sum;
}

double nextUp(double x)
{
    return std::nextafter(x, HUGE_VAL);
}
double nextDown(double x)
{
    return std::nextafter(x, -HUGE_VAL);
}

// The integrand at x: f - g, or f against the y axis; not a number where
// a function is undefined. Counts the work against the budget.
class Integrand
{
public:
    Integrand(const UvoIntegralSampler &s, bool yAxis)
        : m_sampler(s), m_useG(!yAxis && s.hasSecondFunction()), m_cost(std::max(1.0, s.evaluationCost()))
    {
    }
    double cost() const { return m_cost; }
    double operator()(double x) const
    {
        m_work += m_cost;
        if (m_work > UvoExactWorkBudget)
            throw OutOfWork();
        const double f = clean(m_sampler.f(x));
        if (!m_useG || std::isnan(f))
            return f;
        return f - clean(m_sampler.g(x));
    }

private:
    static double clean(double v) { return (isUndefinedValue(v) || !std::isfinite(v)) ? NaN : v; }
    const UvoIntegralSampler &m_sampler;
    const bool m_useG;
    const double m_cost;
    mutable double m_work = 0.0;
};

// The 21 Kronrod nodes on [-1, 1] in increasing order with their Kronrod
// weights and, at the odd places, the 10-point Gauss weights.
struct Rule
{
    std::array<double, Nodes> x{}, k{}, g{};
    // For the nodes m from 2 to 18, the weights of the cubic through the
    // nodes m - 2, m - 1, m + 1 and m + 2 at node m, and 1 over the product
    // of m's distances to them (on [-1, 1]).
    std::array<std::array<double, 4>, Nodes> cubic{};
    std::array<double, Nodes> inverseSpan{};
    // The same for the nodes 19, 20 of a piece and 0, 1 of the next piece
    // of the same width, whose cubics reach across the end between them.
    std::array<std::array<double, 4>, 4> endCubic{};
    std::array<double, 4> endInverseSpan{};
    Rule()
    {
        using GK = boost::math::quadrature::gauss_kronrod<double, 21>;
        using G = boost::math::quadrature::gauss<double, 10>;
        const auto &ab = GK::abscissa();
        const auto &kw = GK::weights();
        const auto &gw = G::weights();
        for (int i = 0; i <= 10; ++i) {
            const double gi = (i % 2 == 1) ? gw[size_t(i / 2)] : 0.0;
            x[size_t(10 + i)] = ab[size_t(i)];
            x[size_t(10 - i)] = -ab[size_t(i)];
            k[size_t(10 + i)] = k[size_t(10 - i)] = kw[size_t(i)];
            g[size_t(10 + i)] = g[size_t(10 - i)] = gi;
        }
        // Sums of exactly 2, so that a constant integrates without a
        // rounding of the weights.
        double ks = 0, gs = 0;
        for (int i = 0; i < Nodes; ++i) {
            ks += k[size_t(i)];
            gs += g[size_t(i)];
        }
        for (int i = 0; i < Nodes; ++i) {
            k[size_t(i)] *= 2 / ks;
            g[size_t(i)] *= 2 / gs;
        }
        for (size_t m = 2; m + 2 < Nodes; ++m)
            inverseSpan[m] = cubicWeights(x.data(), m, cubic[m]);
        // Nodes 17 to 20 of a piece on [-2, 0] and 0 to 3 of one on [0, 2].
        std::array<double, 8> across{};
        for (size_t q = 0; q < 4; ++q) {
            across[q] = x[17 + q] - 1;
            across[4 + q] = x[q] + 1;
        }
        for (size_t e = 0; e < 4; ++e)
            endInverseSpan[e] = cubicWeights(across.data(), e + 2, endCubic[e]);
    }
    // The weights at place m of the cubic through the places m - 2, m - 1,
    // m + 1 and m + 2 of p, and 1 over the product of m's distances to them.
    static double cubicWeights(const double *p, size_t m, std::array<double, 4> &weights)
    {
        const size_t at[4] = {m - 2, m - 1, m + 1, m + 2};
        double span = 1.0;
        for (size_t q = 0; q < 4; ++q) {
            double w = 1.0;
            for (size_t j = 0; j < 4; ++j)
                if (j != q)
                    w *= (p[m] - p[at[j]]) / (p[at[q]] - p[at[j]]);
            weights[q] = w;
            span *= std::fabs(p[m] - p[at[q]]);
        }
        return 1 / span;
    }
};
const Rule &rule()
{
    static const Rule r;
    return r;
}

struct Piece
{
    double a = 0.0, b = 0.0;
    double value = 0.0; // integral of the integrand
    double mag = 0.0;   // integral of its magnitude
    double err = 0.0;
    double parentErr = HUGE_VAL;
    int slow = 0;          // halvings in a row that hardly lowered the error
    int peak = 10;         // node of the largest magnitude
    bool empty = false;    // the function is undefined on it
    bool done = false;     // cannot be refined
    bool probed = false;   // a singularity was looked for
    bool tail = false;     // the last stretch to a singular place
    int direction = 0;     // against the y axis: f rises (1) or falls (-1)
    double hintL = NaN, hintR = NaN; // where a pole was seen between nodes
};

// What a power-law fit at the edge of a singularity found.
struct PowerFit
{
    bool ok = false;
    double p = 0.0; // the function grows like t^-p
    double gap = 0.0; // distance from `at` to the singular place
    // Where the fit was made: the place asked, or farther from the
    // singular place where the values beside it are only rounding.
    double at = 0.0;
    double value = 0.0; // f at `at`
    double rest = 0.0;  // what the function's other terms add there
};

class ExactIntegral
{
public:
    ExactIntegral(const UvoIntegralSampler &s, bool yAxis) : u(s, yAxis), m_yAxis(yAxis) {}
    UvoExactFigures run(double lo, double hi);

private:
    // Evaluates [a, b] and files it, cut first where its nodes say so.
    void add(double a, double b, int slow, double parentErr, bool probed, double grandErr = HUGE_VAL);
    // `given`: the integrand at the piece's nodes, when the scan has them.
    void evaluate(double a, double b, int slow, double parentErr, bool probed,
                  const std::array<double, Nodes> *given = nullptr, double grandErr = HUGE_VAL);
    // Places to cut the starting pieces around peaks that the scan's nodes
    // (xs, vs in order along the interval, those of the pieces between
    // `starts` in turn) see only on a flank, or only as a departure from
    // the trend of their neighbours.
    std::vector<double> spikeCuts(const std::vector<double> &xs, const std::vector<double> &vs,
                                  const std::vector<double> &starts) const;
    // The place of the largest height (|f|, or its departure from a trend)
    // in [l, r], where m holds more than l and r.
    template<class Height>
    double locateMaximum(double l, double m, double r, Height height) const;
    // Cuts closing in on the peak at xp, found between l and r, until the
    // peak's height there is half its top.
    template<class Height>
    void cutAround(double xp, double l, double r, Height height, std::vector<double> &cuts) const;
    struct Pending
    {
        double a, b;
        int slow;
        double parentErr;
        double grandErr;
        bool probed;
    };
    std::vector<Pending> m_pending;
    bool m_draining = false;
    void file(const Piece &p);
    void refine(Piece p);
    // Looks for a singularity in p; true when p was replaced by pieces.
    bool probe(const Piece &p);
    // The pieces and tail from `from` toward the singular place c on the
    // side the fit was made (c < fit.at or c > fit.at), the function
    // growing like t^-fit.p there.
    void gradeToward(double from, double c, const PowerFit &fit, double limit);
    // The power the function grows with toward a singular place beside xe
    // (on the side away from `side`), measured from xe or, where the
    // values beside xe are rounding noise, from farther off.
    PowerFit fitPower(double xe, double side, double room) const;
    // The fit from xe with the first step `start` (0: a few doubles);
    // `grew` receives the step at which f changed by half.
    PowerFit fitPowerFrom(double xe, double side, double room, double start, double *grew = nullptr,
                          double tolerance = FitTolerance) const;
    // Handles the edge of a stretch where the function is undefined: an
    // ordinary edge, or a singularity. `side` points into the defined part.
    // Returns where the pieces of the defined part end: xe, or the place
    // the singularity's last stretch begins.
    double edge(double xe, double side, double room);
    double locateRoot(double l, double r, double vl, double vr) const;
    double locateEdge(double defined, double undefined) const;
    double locatePeak(double l, double r, double sign) const;
    double totalError() const { return m_err; }
    double scale() const;
    // x f at x, from inside [l, r] where f is undefined at x itself.
    double limitAt(double x, double l, double r) const;

    Integrand u;
    const bool m_yAxis;
    double m_lo = 0.0, m_hi = 0.0;
    std::vector<Piece> m_heap; // by error, largest first
    std::vector<Piece> m_final;
    // Cuts that the area against the y axis respects: the curve turns, or
    // x or f changes sign there.
    std::vector<double> m_bounds;
    double m_err = 0.0;
    double m_mag = 0.0;
};

struct ByError
{
    bool operator()(const Piece &p, const Piece &q) const { return p.err < q.err; }
};

void ExactIntegral::file(const Piece &p)
{
    m_err += p.err;
    m_mag += std::fabs(p.mag);
    if (p.done || p.empty) {
        m_final.push_back(p);
        return;
    }
    m_heap.push_back(p);
    std::push_heap(m_heap.begin(), m_heap.end(), ByError());
}

double ExactIntegral::scale() const
{
    return m_mag;
}

void ExactIntegral::add(double a, double b, int slow, double parentErr, bool probed, double grandErr)
{
    // Cuts file their pieces here in turn, not by recursion: a thousand
    // roots make a thousand cuts.
    m_pending.push_back({a, b, slow, parentErr, grandErr, probed});
    if (m_draining)
        return;
    m_draining = true;
    while (!m_pending.empty()) {
        const Pending w = m_pending.back();
        m_pending.pop_back();
        evaluate(w.a, w.b, w.slow, w.parentErr, w.probed, nullptr, w.grandErr);
    }
    m_draining = false;
}

void ExactIntegral::evaluate(double a, double b, int slow, double parentErr, bool probed,
                             const std::array<double, Nodes> *given, double grandErr)
{
    if (!(b > a))
        return;
    const Rule &R = rule();
    const double mid = a + (b - a) / 2, half = (b - a) / 2;
    std::array<double, Nodes> xs, vs;
    int defined = 0;
    for (int i = 0; i < Nodes; ++i) {
        xs[size_t(i)] = i == 10 ? mid : mid + half * R.x[size_t(i)];
        vs[size_t(i)] = given ? (*given)[size_t(i)] : u(xs[size_t(i)]);
        defined += usable(vs[size_t(i)]);
    }
    if (defined == 0) {
        // Undefined at every node; where it is defined at an end of the
        // piece, its edge lies between that end and the nearest node.
        if (usable(u(a))) {
            const double xe = locateEdge(a, xs[0]);
            if (xe > a && xe < b) {
                add(a, edge(xe, -1.0, xe - a), 0, HUGE_VAL, probed);
                add(xe, b, 0, HUGE_VAL, probed);
                return;
            }
        }
        if (usable(u(b))) {
            const double xe = locateEdge(b, xs[Nodes - 1]);
            if (xe > a && xe < b) {
                add(a, xe, 0, HUGE_VAL, probed);
                add(edge(xe, 1.0, b - xe), b, 0, HUGE_VAL, probed);
                return;
            }
        }
        // Undefined throughout: counts for nothing.
        Piece p;
        p.a = a;
        p.b = b;
        p.empty = true;
        file(p);
        return;
    }
    // Where the function stops being defined between two nodes: an edge,
    // or a single point where it is undefined (whose value does not matter).
    if (defined < Nodes) {
        for (int i = 0; i < Nodes; ++i) {
            if (usable(vs[size_t(i)]))
                continue;
            const double x = xs[size_t(i)];
            // Its neighbours a little way off, and never at x itself.
            const double d = 1e-9 * (b - a);
            const double l = u(std::max(a, std::min(x - d, nextDown(x))));
            const double r = u(std::min(b, std::max(x + d, nextUp(x))));
            if (usable(l) && usable(r)) {
                vs[size_t(i)] = (l + r) / 2;
                continue;
            }
            // An edge next to node i: cut there.
            int j = -1;
            for (const int n : {i - 1, i + 1})
                if (n >= 0 && n < Nodes && usable(vs[size_t(n)]))
                    j = n;
            if (j < 0) {
                for (int n = 0; n < Nodes; ++n)
                    if (usable(vs[size_t(n)]) && (j < 0 || std::abs(n - i) < std::abs(j - i)))
                        j = n;
            }
            const double xe = locateEdge(xs[size_t(j)], xs[size_t(j < i ? j + 1 : j - 1)]);
            const double side = j < i ? -1.0 : 1.0; // toward the defined part
            if (!(xe > a && xe < b))
                throw NoFigure(); // an edge within a step of the doubles: no cut settles it
            if (side < 0) {
                // Defined on the left of xe.
                add(a, edge(xe, -1.0, xe - a), 0, HUGE_VAL, probed);
                add(xe, b, 0, HUGE_VAL, probed);
            } else {
                add(a, xe, 0, HUGE_VAL, probed);
                add(edge(xe, 1.0, b - xe), b, 0, HUGE_VAL, probed);
            }
            return;
        }
    }
    double K = 0, G = 0, KA = 0, GA = 0, vmax = 0;
    int peak = 10;
    for (int i = 0; i < Nodes; ++i) {
        const double v = vs[size_t(i)];
        K += R.k[size_t(i)] * v;
        G += R.g[size_t(i)] * v;
        KA += R.k[size_t(i)] * std::fabs(v);
        GA += R.g[size_t(i)] * std::fabs(v);
        if (std::fabs(v) > vmax) {
            vmax = std::fabs(v);
            peak = i;
        }
    }
    const bool canCut = (b - a) > 64 * Eps * std::max(std::fabs(a), std::fabs(b)) && vmax * (b - a) > 1e-13;
    double hintL = NaN, hintR = NaN;
    if (canCut && !m_yAxis) {
        // A root between two nodes: cut there, so that the magnitude is
        // integrated without a kink.
        for (int i = 0; i + 1 < Nodes; ++i) {
            const double v0 = vs[size_t(i)], v1 = vs[size_t(i + 1)];
            if ((v0 < 0 && v1 > 0) || (v0 > 0 && v1 < 0)) {
                if (std::max(std::fabs(v0), std::fabs(v1)) <= 1e-12 * vmax)
                    continue;
                const double r = locateRoot(xs[size_t(i)], xs[size_t(i + 1)], v0, v1);
                const double vr = u(r);
                if (!usable(vr) || std::fabs(vr) > HugeRatio * std::max(std::fabs(v0), std::fabs(v1))) {
                    // Not a root but a pole across which f changes sign:
                    // the probe looks there.
                    hintL = xs[size_t(i)];
                    hintR = xs[size_t(i + 1)];
                    break;
                }
                if (r > a && r < b) {
                    add(a, r, 0, HUGE_VAL, probed);
                    add(r, b, 0, HUGE_VAL, probed);
                    return;
                }
            }
        }
    }
    if (canCut && m_yAxis) {
        // A turn of the curve between nodes: x dy changes sign there.
        double lowest = vs[0], highest = vs[0];
        for (double v : vs) {
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        const double noise = 1e-12 * std::max(std::fabs(lowest), std::fabs(highest));
        int up = 0, down = 0;
        for (int i = 0; i + 1 < Nodes; ++i) {
            const double step = vs[size_t(i + 1)] - vs[size_t(i)];
            up += step > noise;
            down += step < -noise;
        }
        if (up && down) {
            // The larger turn: the highest or the lowest node.
            const bool rising = vs[Nodes - 1] >= vs[0];
            int at = 0;
            for (int i = 1; i < Nodes; ++i)
                if (rising ? vs[size_t(i)] < vs[size_t(at)] : vs[size_t(i)] > vs[size_t(at)])
                    at = i;
            if (at == 0 || at == Nodes - 1) {
                at = 0;
                for (int i = 1; i < Nodes; ++i)
                    if (rising ? vs[size_t(i)] > vs[size_t(at)] : vs[size_t(i)] < vs[size_t(at)])
                        at = i;
            }
            const double sign = (vs[size_t(at)] >= vs[0] && vs[size_t(at)] >= vs[Nodes - 1]) ? 1.0 : -1.0;
            const double l = at > 0 ? xs[size_t(at - 1)] : a, r = at + 1 < Nodes ? xs[size_t(at + 1)] : b;
            const double t = locatePeak(l, r, sign);
            if (t > a && t < b) {
                m_bounds.push_back(t);
                add(a, t, 0, HUGE_VAL, probed);
                add(t, b, 0, HUGE_VAL, probed);
                return;
            }
        }
    }
    Piece p;
    p.a = a;
    p.b = b;
    p.value = K * half;
    p.mag = KA * half;
    p.err = std::max(std::fabs(K - G), std::fabs(KA - GA)) * half + 50 * Eps * KA * half;
    p.parentErr = parentErr;
    // Slow too where the error went down only over one of two halvings:
    // as a singularity makes it when it falls now near a node, now between.
    p.slow = (p.err > SlowRatio * parentErr || p.err > SlowRatio * SlowRatio * grandErr) ? slow + 1 : 0;
    p.peak = peak;
    p.probed = probed;
    if (usable(hintL)) {
        p.hintL = hintL;
        p.hintR = hintR;
        p.slow = 2;
        p.probed = false;
    }
    if (m_yAxis) {
        const double rise = vs[Nodes - 1] - vs[0];
        if (std::fabs(rise) > 1e-12 * vmax)
            p.direction = rise > 0 ? 1 : -1;
    }
    p.done = !((b - a) > 256 * Eps * std::max(std::fabs(a), std::fabs(b)) && (b - a) > 1e-300);
    if (!std::isfinite(p.value) || !std::isfinite(p.mag) || !std::isfinite(p.err)) {
        // Values too large to sum: look for the singularity they come from.
        p.err = HUGE_VAL;
        p.slow = 2;
        if (p.done || probed)
            throw NoFigure();
    }
    file(p);
}

double ExactIntegral::locateRoot(double l, double r, double vl, double vr) const
{
    // Illinois: regula falsi that halves the weight of a side kept twice.
    int kept = 0;
    const double width = r - l;
    for (int i = 0; i < 60 && r - l > 1e-12 * width; ++i) {
        double m = (l * vr - r * vl) / (vr - vl);
        if (!(m > l && m < r))
            m = l + (r - l) / 2;
        const double vm = u(m);
        if (!usable(vm) || vm == 0.0)
            return m;
        if ((vm < 0) == (vl < 0)) {
            l = m;
            vl = vm;
            if (kept == -1)
                vr /= 2;
            kept = -1;
        } else {
            r = m;
            vr = vm;
            if (kept == 1)
                vl /= 2;
            kept = 1;
        }
    }
    return l + (r - l) / 2;
}

double ExactIntegral::locateEdge(double defined, double undefined) const
{
    for (int i = 0; i < 1100; ++i) {
        const double m = defined + (undefined - defined) / 2;
        if (m == defined || m == undefined)
            break;
        if (usable(u(m)))
            defined = m;
        else
            undefined = m;
    }
    return defined;
}

// The place of the largest value of sign * f on [l, r] by golden sections;
// a place where the integrand is undefined counts as the largest.
double ExactIntegral::locatePeak(double l, double r, double sign) const
{
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    auto s = [&](double x) {
        const double v = u(x);
        return usable(v) ? (sign == 0.0 ? std::fabs(v) : sign * v) : HUGE_VAL;
    };
    double c = r - ratio * (r - l), d = l + ratio * (r - l);
    double sc = s(c), sd = s(d);
    for (int i = 0; i < 200 && c < d; ++i) {
        if (sc >= sd) {
            r = d;
            d = c;
            sd = sc;
            c = r - ratio * (r - l);
            sc = s(c);
        } else {
            l = c;
            c = d;
            sc = sd;
            d = l + ratio * (r - l);
            sd = s(d);
        }
    }
    return sc >= sd ? c : d;
}

template<class Height>
double ExactIntegral::locateMaximum(double l, double m, double r, Height height) const
{
    // Golden sections that keep a node holding more than both ends: the
    // bracket never loses the peak, even where the flanks read 0.
    constexpr double ratio = 0.38196601125010515; // 2 - the golden ratio
    double sm = height(m);
    const double width = r - l;
    for (int i = 0; i < 200 && r - l > 1e-13 * width; ++i) {
        const bool right = r - m > m - l;
        const double x = right ? m + ratio * (r - m) : m - ratio * (m - l);
        if (!(x > l && x < r) || x == m)
            break;
        const double sx = height(x);
        if (sx > sm) {
            (right ? l : r) = m;
            m = x;
            sm = sx;
        } else {
            (right ? r : l) = x;
        }
    }
    return m;
}

template<class Height>
void ExactIntegral::cutAround(double xp, double l, double r, Height height, std::vector<double> &cuts) const
{
    const double vp = height(xp);
    if (!usable(vp) || vp == HUGE_VAL)
        return; // undefined there: its edges are found as the pieces halve
    // Cuts closing in on the peak by eighths, down to where it is half
    // as high: the pieces between them see its shape. A peak narrower
    // still, or a singularity, lies inside the innermost piece, a few
    // doubles from its middle node, and is found as the pieces halve;
    // only a peak whose top was reached on both sides is cut at the top.
    int reached = 0;
    for (const double side : {-1.0, 1.0}) {
        double d = std::fabs((side < 0 ? l : r) - xp) / 8;
        const double ulp = nextUp(std::fabs(xp)) - std::fabs(xp);
        for (int k = 0; k < 5 && d > 64 * ulp; ++k, d /= 8) {
            const double y = xp + side * d;
            cuts.push_back(y);
            const double vy = height(y);
            if (!usable(vy) || vy == HUGE_VAL)
                break;
            if (vy >= vp / 2) {
                ++reached;
                break;
            }
        }
    }
    if (reached == 2)
        cuts.push_back(xp);
}

std::vector<double> ExactIntegral::spikeCuts(const std::vector<double> &xs, const std::vector<double> &vs,
                                             const std::vector<double> &starts) const
{
    struct Flank
    {
        double value;
        size_t at;
    };
    const size_t n = xs.size();
    std::vector<Flank> flanks, bumps;
    for (size_t i = 1; i + 1 < n; ++i) {
        const double l = std::fabs(vs[i - 1]), m = std::fabs(vs[i]), r = std::fabs(vs[i + 1]);
        if (!(m > 0.0) || !usable(l) || !usable(r) || m < l || m < r || !(SpikeContrast * std::min(l, r) <= m))
            continue;
        // Two equal nodes on either side of one peak: the first stands.
        if (!flanks.empty() && flanks.back().at + 1 == i && m == std::fabs(vs[i - 1]))
            continue;
        flanks.push_back({m, i});
    }
    // The departure of each node's value from the cubic through the two
    // nodes on either side, and over the product of its distances to them
    // the fourth divided difference of the five, which for a smooth trend
    // is its fourth derivative and varies slowly however the nodes are
    // spaced. Inside a piece the cubic's weights are the rule's; not a
    // number where a node of the five is undefined. The noise of a
    // departure: the rounding of the values, and of the nodes' places
    // times the slope; only departures above the first are looked at.
    const Rule &R = rule();
    std::vector<double> widths(starts.size() - 1), scale(starts.size() - 1); // 1 / half width^4
    for (size_t p = 0; p < scale.size(); ++p) {
        widths[p] = starts[p + 1] - starts[p];
        const double half = widths[p] / 2;
        scale[p] = 1 / ((half * half) * (half * half));
    }
    // The places of the nodes are rounded to the doubles around the bounds.
    const double rounding = Eps * std::max(std::fabs(m_lo), std::fabs(m_hi));
    const double sameWidth = 64 * rounding;
    std::vector<double> fourth(n, NaN);
    struct Candidate
    {
        size_t at;
        double dep, top;
    };
    std::vector<Candidate> candidates;
    for (size_t piece = 0, i = 0; piece < scale.size(); ++piece) {
        for (size_t m = 0; m < Nodes; ++m, ++i) {
            if (i < 2 || i + 2 >= n)
                continue;
            const double val[4] = {vs[i - 2], vs[i - 1], vs[i + 1], vs[i + 2]};
            double dep;
            // Across the end of a piece, the rule's cubic where the piece
            // beside is as wide.
            const size_t other = m < 2 ? piece - 1 : piece + 1;
            const bool inside = m >= 2 && m + 2 < Nodes;
            if (inside || (other < widths.size() && std::fabs(widths[other] - widths[piece]) <= sameWidth)) {
                const auto &w = inside ? R.cubic[m] : R.endCubic[m < 2 ? m + 2 : m - 19];
                dep = vs[i] - (w[0] * val[0] + w[1] * val[1] + w[2] * val[2] + w[3] * val[3]);
                fourth[i] = dep * ((inside ? R.inverseSpan[m] : R.endInverseSpan[m < 2 ? m + 2 : m - 19]) * scale[piece]);
            } else {
                const double at[4] = {xs[i - 2], xs[i - 1], xs[i + 1], xs[i + 2]};
                dep = vs[i] - cubicThrough(at, val, xs[i]);
                fourth[i] = dep / ((xs[i] - at[0]) * (xs[i] - at[1]) * (at[2] - xs[i]) * (at[3] - xs[i]));
            }
            const double top = std::max({std::fabs(val[0]), std::fabs(val[1]), std::fabs(vs[i]), std::fabs(val[2]),
                                         std::fabs(val[3])});
            if (std::fabs(dep) > BumpNoise * Eps * top)
                candidates.push_back({i, dep, top});
        }
    }
    for (const Candidate &cd : candidates) {
        const size_t i = cd.at;
        const double slope = std::fabs(vs[i + 1] - vs[i - 1]) / (xs[i + 1] - xs[i - 1]);
        const double noise = Eps * cd.top + 4 * slope * rounding;
        const double d = std::fabs(cd.dep);
        if (!(d > BumpNoise * noise))
            continue;
        // Far larger than the fourth derivative that nodes three to five
        // away see on either side, the least of them, which a bump seen by
        // up to three nodes leaves untouched: a smooth trend's varies
        // slowly.
        bool stands = true;
        for (const double side : {-1.0, 1.0}) {
            double least = HUGE_VAL;
            for (int k = 3; k <= 5; ++k) {
                const double j = double(i) + side * k;
                if (j >= 2 && j + 2 < double(n) && usable(fourth[size_t(j)]))
                    least = std::min(least, std::fabs(fourth[size_t(j)]));
            }
            if (least != HUGE_VAL)
                stands = stands && BumpContrast * least <= std::fabs(fourth[i]);
        }
        if (!stands)
            continue;
        // Of neighbours that stand alike, the largest departure.
        if (!bumps.empty() && i - bumps.back().at <= 2) {
            if (d / noise > bumps.back().value)
                bumps.back() = {d / noise, i};
            continue;
        }
        bumps.push_back({d / noise, i});
    }
    auto largestFirst = [](std::vector<Flank> &list, int most) {
        std::sort(list.begin(), list.end(), [](const Flank &p, const Flank &q) { return p.value > q.value; });
        if (list.size() > size_t(most))
            list.resize(size_t(most));
    };
    largestFirst(flanks, MaxSpikes);
    largestFirst(bumps, MaxBumps);
    std::vector<double> cuts;
    auto magnitude = [this](double x) {
        const double v = u(x);
        return usable(v) ? std::fabs(v) : HUGE_VAL;
    };
    for (const Flank &fl : flanks) {
        const double l = xs[fl.at - 1], r = xs[fl.at + 1];
        const double xp = locateMaximum(l, xs[fl.at], r, magnitude);
        cutAround(xp, l, r, magnitude, cuts);
    }
    for (const Flank &bp : bumps) {
        // The bump's height: its departure from the cubic through the four
        // nodes beside it.
        const size_t i = bp.at;
        const double at[4] = {xs[i - 2], xs[i - 1], xs[i + 1], xs[i + 2]};
        const double val[4] = {vs[i - 2], vs[i - 1], vs[i + 1], vs[i + 2]};
        auto departure = [&](double x) {
            const double v = u(x);
            return usable(v) ? std::fabs(v - cubicThrough(at, val, x)) : HUGE_VAL;
        };
        const double l = xs[i - 1], r = xs[i + 1];
        const double xp = locateMaximum(l, xs[i], r, departure);
        cutAround(xp, l, r, departure, cuts);
    }
    return cuts;
}

PowerFit ExactIntegral::fitPower(double xe, double side, double room) const
{
    double grew = NaN;
    const PowerFit fit = fitPowerFrom(xe, side, room, 0.0, &grew);
    // Where the function halved within a few doubles of xe but no power
    // fits there, its values beside the singular place may be rounding
    // noise: 3 - x^2 beside the root of 3 is x^2 rounded, so that close to
    // the place 1/sqrt(3-x^2) is a staircase, at whatever place no decimal
    // reaches. Farther off the noise fades and the power is measured there,
    // by eights of the distance from xe, where it must place the singular
    // place no farther past xe than the noise reaches.
    if (fit.ok || !usable(grew) || !(grew < NoiseReach * room))
        return fit;
    const double ulp = std::max(nextUp(std::fabs(xe)) - std::fabs(xe), 1e-320);
    double D = std::max(64 * grew, 1024 * ulp);
    for (int tries = 0; tries < NoiseScales && 128 * D < room; ++tries, D *= 8) {
        const double x = xe + side * D;
        const double gap = std::fabs(x - xe);
        const PowerFit far = fitPowerFrom(x, side, room - gap, gap / 64);
        if (!far.ok)
            continue;
        if (!(far.gap - gap >= -PlaceAgreement * gap && far.gap - gap <= 4 * grew + PlaceAgreement * gap))
            break; // a power toward another place
        return far;
    }
    // A power of 1 or more gives up close to the place (x^-p above 1e9)
    // where the function's other factors still bend it off a power: that
    // it has no integral is told by a looser fit.
    const PowerFit loose = fitPowerFrom(xe, side, room, 0.0, nullptr, DivergenceTolerance);
    if (loose.ok && loose.p >= DivergentPower)
        return loose;
    return fit;
}

PowerFit ExactIntegral::fitPowerFrom(double xe, double side, double room, double start, double *grew,
                                     double tolerance) const
{
    // f at xe + side * D for D = 0, d, 4d and 16d, with d where f has
    // changed by about half of f(xe); the model f = C (gap + D)^-p + B,
    // where B is what the function's other terms add near the place (the
    // other singularities of a sum, a constant): over distances this short
    // they do not change. Differences of f take B out, and their ratios
    // give p and the gap; the model must then hold at 2d, 8d, 32d and 64d.
    PowerFit fit;
    const double f0 = u(xe);
    if (!(std::fabs(f0) > 0.0))
        return fit;
    double d = std::max({4 * (nextUp(std::fabs(xe)) - std::fabs(xe)), start, 1e-320});
    double fd = NaN;
    for (int i = 0; i < 2200 && d * 64 < room; ++i, d *= 2) {
        fd = u(xe + side * d);
        if (!(std::fabs(fd - f0) < 0.5 * std::fabs(f0)))
            break;
    }
    if (!(d * 64 < room) || !usable(fd))
        return fit;
    if (grew)
        *grew = d;
    constexpr int Samples = 7;
    constexpr double Multiples[Samples] = {1, 2, 4, 8, 16, 32, 64};
    double D[Samples], F[Samples];
    for (int k = 0; k < Samples; ++k) {
        const double x = xe + side * d * Multiples[k];
        D[k] = std::fabs(x - xe);
        F[k] = u(x);
        if (!usable(F[k]))
            return fit;
    }
    // Differences over [0, d], [d, 4d] and [4d, 16d]: all of one sign, the
    // function falling in magnitude away from xe, and the second over the
    // third larger than 1, as a power's is where d is that large.
    const double d0 = f0 - F[0], d1 = F[0] - F[2], d2 = F[2] - F[4];
    if (!(d0 != 0.0 && (d0 > 0) == (f0 > 0) && (d1 > 0) == (d0 > 0) && (d2 > 0) == (d0 > 0)))
        return fit;
    const double rho0 = d0 / d1, rho1 = d1 / d2;
    if (!(rho1 > 1.0) || !std::isfinite(rho0) || !std::isfinite(rho1))
        return fit;
    // The ratio of the differences over spans whose ends lie La and Lb
    // apart in the logarithm of the distance from the singular place.
    auto ratio = [](double p, double La, double Lb) { return std::expm1(p * La) / -std::expm1(-p * Lb); };
    auto logs = [&](double g, double &L0, double &L1, double &L2) {
        L0 = std::log1p(D[0] / g);
        L1 = std::log((g + D[2]) / (g + D[0]));
        L2 = std::log((g + D[4]) / (g + D[2]));
    };
    // The power that gives the ratio rho1 for the gap g: it grows with p.
    constexpr double MaxPower = 200.0;
    auto powerFor = [&](double g) {
        double L0, L1, L2;
        logs(g, L0, L1, L2);
        double lo = 0.0, hi = MaxPower;
        if (!(ratio(hi, L1, L2) > rho1))
            return NaN;
        for (int i = 0; i < 80 && hi - lo > 1e-15 * hi; ++i) {
            const double m = lo + (hi - lo) / 2;
            (ratio(m, L1, L2) < rho1 ? lo : hi) = m;
        }
        return lo + (hi - lo) / 2;
    };
    // Against the gap, the model's first ratio falls: the gap where it is
    // the observed one.
    auto excess = [&](double g) {
        const double p = powerFor(g);
        if (!usable(p))
            return NaN;
        double L0, L1, L2;
        logs(g, L0, L1, L2);
        return ratio(p, L0, L1) - rho0;
    };
    // (Where no power up to MaxPower gives rho1, the gap is too large.)
    double glo = 1e-320, ghi = std::max(room, 1e-300) * 1e6;
    for (int i = 0; i < 200; ++i) {
        const double g = std::sqrt(glo) * std::sqrt(ghi);
        if (!(g > glo && g < ghi))
            break;
        const double e = excess(g);
        (e > 0.0 ? glo : ghi) = g;
    }
    const double g = std::sqrt(glo) * std::sqrt(ghi);
    const double p = powerFor(g);
    if (!usable(p))
        return fit;
    // The power's part at d, and the rest B.
    double L0, L1, L2;
    logs(g, L0, L1, L2);
    const double atD = d1 / -std::expm1(-p * L1);
    const double rest = F[0] - atD;
    // The power must carry the value at xe; and the model must hold at
    // the other places too.
    if (!(std::fabs(rest) <= 0.5 * std::fabs(f0)))
        return fit;
    for (const int k : {1, 3, 5, 6}) {
        const double predicted = rest + atD * std::exp(-p * std::log((g + D[k]) / (g + D[0])));
        if (!(std::fabs(predicted - F[k]) <= tolerance * std::fabs(F[k])))
            return fit;
    }
    fit.ok = true;
    fit.p = p;
    fit.gap = g;
    fit.at = xe;
    fit.value = f0;
    fit.rest = rest;
    return fit;
}

void ExactIntegral::gradeToward(double from, double c, const PowerFit &fit, double limit)
{
    const double xe = fit.at, p = fit.p;
    // Pieces halving toward c down to a distance where the doubles around c
    // still tell the nodes apart well, then the rest to c (or to `limit`,
    // where the piece ends short of c) in the variable s with t = s^k,
    // k = 1 / (1 - p): there f(c + t) k s^(k-1) is nearly constant, however
    // the node's place is rounded, and where the evaluator gives up the
    // power measured at the edge xe stands in for it.
    const double side = xe > c ? 1.0 : -1.0;
    const double gap = std::fabs(xe - c);
    // A limit closer to c than the fit can place c (a rounding of the
    // gap), or so close that the piece on its other side counts nothing
    // toward c (probe), is c itself: the piece was cut at the singular
    // place. Taken for a stretch short of c, its t^(1 - p) would leave out
    // a share of the tail that grows as p nears 1.
    const double near = std::max(1e-6 * gap, 64 * Eps * std::fabs(c));
    const double stop = std::fabs(limit - c) <= near ? 0.0 : std::fabs(limit - c);
    const double ulp = std::max(nextUp(std::fabs(c)) - std::fabs(c), 1e-320);
    const double inner = std::max({4 * gap, 1e9 * ulp, 2 * stop});
    double t = std::fabs(from - c);
    while (t > inner) {
        const double next = std::max(t / 2, inner);
        const double x0 = c + side * t, x1 = c + side * next;
        add(std::min(x0, x1), std::max(x0, x1), 0, HUGE_VAL, true);
        t = next;
    }
    if (!(t > stop))
        return;
    const double k = 1 / (1 - p);
    const double C = (fit.value - fit.rest) * std::pow(gap, p); // f = C t^-p near c
    if (!std::isfinite(C))
        throw NoFigure();
    auto g = [&](double sv) {
        const double x = c + side * std::pow(sv, k);
        const double tt = std::fabs(x - c);
        if (!(tt > gap))
            return C * k; // the power where the evaluator gives up
        const double v = u(x);
        if (!usable(v))
            return C * k;
        return v * k * std::pow(tt, p); // k s^(k-1) = k t^p
    };
    const Rule &R = rule();
    struct Span
    {
        double a, b;
        int depth;
    };
    const double s0 = std::pow(stop, 1 / k), s1 = std::pow(t, 1 / k);
    std::vector<Span> spans{{s0, s1, 0}};
    double value = 0.0, err = 0.0, whole = NaN;
    while (!spans.empty()) {
        const Span sp = spans.back();
        spans.pop_back();
        const double mid = sp.a + (sp.b - sp.a) / 2, half = (sp.b - sp.a) / 2;
        double K = 0, G = 0, KA = 0, noise = 0;
        for (int i = 0; i < Nodes; ++i) {
            const double sv = i == 10 ? mid : mid + half * R.x[size_t(i)];
            const double v = g(sv);
            K += R.k[size_t(i)] * v;
            G += R.g[size_t(i)] * v;
            KA += R.k[size_t(i)] * std::fabs(v);
            // A node's place rounds to the doubles around c: what the other
            // terms of the function add then moves by up to this much.
            noise += R.k[size_t(i)] * std::fabs(v) * std::min(1.0, 2 * ulp / std::max(std::pow(sv, k), 1e-320));
        }
        const double e = std::fabs(K - G) * half + 50 * Eps * KA * half;
        if (!usable(whole))
            whole = std::fabs(KA * half);
        // Each span its share of the accuracy asked of the whole; where
        // the evaluator's own rounding near c keeps the error up, the
        // error stays and counts against the integral's tolerance.
        if (e <= 1e-12 * whole * (2 * half) / (s1 - s0) || e <= noise * half || sp.depth >= 14 || !(half > 0)) {
            value += K * half;
            err += e;
        } else {
            spans.push_back({sp.a, mid, sp.depth + 1});
            spans.push_back({mid, sp.b, sp.depth + 1});
        }
    }
    Piece tail;
    tail.a = std::min(limit, c + side * t);
    tail.b = std::max(limit, c + side * t);
    tail.value = value;
    tail.mag = std::fabs(value);
    tail.err = err;
    tail.done = true;
    tail.tail = true;
    file(tail);
}

double ExactIntegral::edge(double xe, double side, double room)
{
    // An edge where the function is ordinary: nothing to add. One where it
    // grows as a power toward the edge: the evaluator gave up on a huge
    // value there, a singularity whose last stretch is the power's.
    const PowerFit fit = fitPower(xe, side, room);
    if (!fit.ok) {
        // Past a value this large the evaluator gave up because the
        // function overflowed: its integral is beyond the largest number.
        if (std::fabs(u(xe)) > OverflowLevel)
            throw NoFigure();
        return xe;
    }
    if (fit.p >= DivergentPower)
        throw NoFigure();
    const double c = fit.at - side * fit.gap;
    if (m_yAxis && std::fabs(c) > 1e3 * std::fabs(xe - c) + 1e-300)
        throw NoFigure(); // x f grows without bound there
    // The power and what the other terms add, from c to where the fit was
    // made.
    Piece tail;
    tail.a = std::min(c, fit.at);
    tail.b = std::max(c, fit.at);
    tail.value = ((fit.value - fit.rest) / (1 - fit.p) + fit.rest) * fit.gap;
    tail.mag = std::fabs(tail.value);
    tail.done = true;
    tail.tail = true;
    m_bounds.push_back(c);
    file(tail);
    return fit.at;
}

bool ExactIntegral::probe(const Piece &p)
{
    const Rule &R = rule();
    const double mid = p.a + (p.b - p.a) / 2, half = (p.b - p.a) / 2;
    auto node = [&](int i) { return i == 10 ? mid : mid + half * R.x[size_t(i)]; };
    const double l = usable(p.hintL) ? p.hintL : p.peak > 0 ? node(p.peak - 1) : p.a;
    const double r = usable(p.hintR) ? p.hintR : p.peak + 1 < Nodes ? node(p.peak + 1) : p.b;
    // The place where |f| is largest (an undefined place the largest).
    double x = locatePeak(l, r, 0.0);
    const double vx = u(x);
    const double mean = std::fabs(p.mag) / (p.b - p.a);
    const double huge = HugeRatio * std::max(mean, 1e-300);
    if (usable(vx) && !(std::fabs(vx) > huge))
        return false;
    const double ends[2] = {p.a, p.b};
    int beyond = -1; // the side past the singular place where f has no values
    struct Side
    {
        double xe = NaN, c = NaN, p = 0.0;
        double near = NaN; // from the place the fit was asked at to c
        PowerFit fit;
        bool present = false;
    } sides[2];
    for (int s = 0; s < 2; ++s)
        sides[s].present = std::fabs(ends[s] - x) > 64 * Eps * std::max(std::fabs(x), 1e-300);
    // The first defined place from `from` toward `dir`, within the piece.
    auto firstDefined = [&](double from, double dir, double end) {
        double d = std::max(nextUp(std::fabs(from)) - std::fabs(from), 1e-320);
        double y = from + dir * d;
        while (!usable(u(y)) && std::fabs(y - from) < std::fabs(end - from) / 2) {
            d *= 2;
            y = from + dir * d;
        }
        if (!usable(u(y)))
            return NaN;
        const double e = locateEdge(y, from);
        return usable(u(e)) ? e : y;
    };
    auto fitSide = [&](int s, double xe) {
        const double dir = s == 0 ? -1.0 : 1.0;
        const PowerFit fit = fitPower(xe, dir, std::fabs(ends[s] - xe));
        if (fit.ok) {
            sides[s].xe = fit.at;
            sides[s].p = fit.p;
            sides[s].c = fit.at - dir * fit.gap;
            sides[s].fit = fit;
            sides[s].near = std::fabs(xe - sides[s].c);
        }
        return fit.ok;
    };
    if (!usable(vx)) {
        // Undefined at x: from the edges on either side.
        for (int s = 0; s < 2; ++s) {
            if (!sides[s].present)
                continue;
            const double xe = firstDefined(x, s == 0 ? -1.0 : 1.0, ends[s]);
            if (!usable(xe))
                return false;
            if (!fitSide(s, xe)) {
                // An ordinary edge, or a singularity that is no power.
                if (std::fabs(u(xe)) > huge)
                    throw NoFigure();
                return false;
            }
        }
    } else {
        // Huge at x: the singular place lies on the side away from which
        // |f| falls as a power.
        bool fits[2] = {false, false};
        for (int s = 0; s < 2; ++s)
            fits[s] = sides[s].present && fitSide(s, x);
        if (fits[0] && fits[1]) {
            // Each fit puts the place on the side of x away from its
            // samples, a rounding off: there it is x. A fit made farther
            // off, past rounding noise, places it itself.
            if (sides[0].c >= x && sides[1].c <= x)
                sides[0].c = sides[1].c = x;
        } else if (fits[0] || fits[1]) {
            const int good = fits[0] ? 0 : 1, other = 1 - good;
            // How far from x the fit puts the singular place: 0 where it
            // was measured with the place at x.
            const double gap = std::fabs(x - sides[good].c);
            sides[other].present = std::fabs(ends[other] - sides[good].c) > 1e3 * gap;
            if (sides[other].present) {
                // Past c by far more than the fit's rounding, then outward
                // to the first defined place.
                const double c = sides[good].c;
                const double odir = other == 0 ? -1.0 : 1.0;
                const double start = c + odir * std::max(1e-6 * gap, nextUp(std::fabs(c)) - std::fabs(c));
                const double xe = usable(u(start)) ? start : firstDefined(start, odir, ends[other]);
                if (!usable(xe)) {
                    // The function stops at the singular place: what lies
                    // beyond is looked at as any other piece.
                    sides[other].present = false;
                    beyond = other;
                } else if (!fitSide(other, xe)) {
                    throw NoFigure();
                }
            }
        } else {
            throw NoFigure();
        }
    }
    for (const Side &sd : sides)
        if (sd.present && sd.p >= DivergentPower)
            throw NoFigure();
    if (!sides[0].present && !sides[1].present)
        return false;
    if (beyond >= 0) {
        const double c = sides[1 - beyond].c;
        add(beyond == 0 ? p.a : c, beyond == 0 ? c : p.b, 0, HUGE_VAL, false);
    }
    // The singular place between the two edges.
    if (sides[0].present && sides[1].present) {
        // Each fit puts it a rounding away from the other: where they
        // overlap, at their middle.
        if (sides[0].c > sides[1].c) {
            const double m = sides[1].c + (sides[0].c - sides[1].c) / 2;
            sides[0].c = std::max(m, sides[0].xe);
            sides[1].c = std::min(m, sides[1].xe);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (!sides[s].present)
            continue;
        const double c = sides[s].c;
        if (m_yAxis && std::fabs(c) > 1e3 * sides[s].near + 1e-300)
            throw NoFigure(); // x f grows without bound there
        const double limit = std::clamp(c, p.a, p.b);
        m_bounds.push_back(limit);
        gradeToward(s == 0 ? p.a : p.b, c, sides[s].fit, limit);
    }
    return true;
}

void ExactIntegral::refine(Piece p)
{
    m_err -= p.err;
    m_mag -= std::fabs(p.mag);
    if (p.slow >= 2 && !p.probed) {
        p.probed = true;
        if (probe(p))
            return;
    }
    const double m = p.a + (p.b - p.a) / 2;
    add(p.a, m, p.slow, p.err, p.probed, p.parentErr);
    add(m, p.b, p.slow, p.err, p.probed, p.parentErr);
}

double ExactIntegral::limitAt(double x, double l, double r) const
{
    // f at x, or where it is undefined there, next to it inside [l, r].
    double v = u(x);
    if (usable(v))
        return v;
    for (const double dir : {1.0, -1.0}) {
        double d = std::max(nextUp(std::fabs(x)) - std::fabs(x), 1e-320);
        for (int i = 0; i < 60; ++i, d *= 4) {
            const double y = x + dir * d;
            if (y < l || y > r)
                break;
            v = u(y);
            if (usable(v))
                return v;
        }
    }
    return NaN;
}

UvoExactFigures ExactIntegral::run(double lo, double hi)
{
    m_lo = lo;
    m_hi = hi;
    const int pieces = std::clamp(int(ScanWork / (Nodes * u.cost())), StartPieces, MaxStartPieces);
    std::vector<double> starts;
    for (int i = 0; i <= pieces; ++i)
        starts.push_back(i == pieces ? hi : lo + (hi - lo) * i / pieces);
    if (m_yAxis && lo < 0.0 && hi > 0.0) {
        // x dy changes sign where x does.
        starts.push_back(0.0);
        m_bounds.push_back(0.0);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    // The scan: the nodes of the starting pieces, in order along the
    // interval. A piece keeps its values unless it is cut around a peak.
    const Rule &R = rule();
    const size_t count = starts.size() - 1;
    std::vector<std::array<double, Nodes>> values(count);
    std::vector<double> scanX, scanV;
    scanX.reserve(count * Nodes);
    scanV.reserve(count * Nodes);
    for (size_t i = 0; i < count; ++i) {
        const double a = starts[i], b = starts[i + 1];
        const double mid = a + (b - a) / 2, half = (b - a) / 2;
        for (int k = 0; k < Nodes; ++k) {
            const double x = k == 10 ? mid : mid + half * R.x[size_t(k)];
            values[i][size_t(k)] = u(x);
            scanX.push_back(x);
            scanV.push_back(values[i][size_t(k)]);
        }
    }
    std::vector<double> cuts = spikeCuts(scanX, scanV, starts);
    std::sort(cuts.begin(), cuts.end());
    auto cut = cuts.begin();
    for (size_t i = 0; i < count; ++i) {
        const double a = starts[i], b = starts[i + 1];
        while (cut != cuts.end() && !(*cut > a))
            ++cut;
        if (cut == cuts.end() || !(*cut < b)) {
            evaluate(a, b, 0, HUGE_VAL, false, &values[i]);
            continue;
        }
        double from = a;
        for (; cut != cuts.end() && *cut < b; ++cut) {
            add(from, *cut, 0, HUGE_VAL, false);
            from = *cut;
        }
        add(from, b, 0, HUGE_VAL, false);
    }
    auto tolerance = [&](double relative) { return std::max(relative * scale(), AbsoluteTolerance); };
    // Pieces that cannot be cut further keep their error; the others are
    // refined while that can still bring the sum under the tolerance.
    auto doneError = [&] {
        double e = 0.0;
        for (const Piece &p : m_final)
            e += p.err;
        return e;
    };
    double done = 0.0;
    size_t doneCount = 0;
    // The running sums lose what a piece with a huge error once held: they
    // are worked out again before the loop stops on them, and whenever
    // they exceed what the open pieces can hold.
    auto resum = [&] {
        m_err = 0.0;
        m_mag = 0.0;
        for (const std::vector<Piece> *list : {&m_heap, &m_final})
            for (const Piece &p : *list) {
                m_err += p.err;
                m_mag += std::fabs(p.mag);
            }
    };
    bool summed = false;
    while (!m_heap.empty()) {
        if (m_final.size() != doneCount) {
            done = doneError();
            doneCount = m_final.size();
        }
        if (done > tolerance(AcceptedTolerance))
            break;
        const double open = totalError() - done;
        const bool settled = !(totalError() > tolerance(AskedTolerance)) || open <= 0.5 * tolerance(AskedTolerance)
                             || (done >= 0.5 * tolerance(AskedTolerance) && open <= 0.1 * done);
        const bool drifted = !(open <= m_heap.front().err * double(m_heap.size()) * 1.01);
        if ((settled || drifted) && !summed) {
            resum();
            summed = true;
            continue;
        }
        if (settled)
            break;
        summed = false;
        std::pop_heap(m_heap.begin(), m_heap.end(), ByError());
        Piece p = m_heap.back();
        m_heap.pop_back();
        refine(p);
    }
    // Sums from the smallest up, in order along the interval.
    std::vector<Piece> all = m_final;
    all.insert(all.end(), m_heap.begin(), m_heap.end());
    std::sort(all.begin(), all.end(), [](const Piece &p, const Piece &q) { return p.a < q.a; });
    double err = 0.0;
    for (const Piece &p : all)
        err += p.err;
    if (!(err <= tolerance(AcceptedTolerance)))
        throw NoFigure();
    UvoExactFigures out;
    if (!m_yAxis) {
        // Neumaier's compensated sums.
        double cv = 0, ca = 0;
        auto add = [](double &sum, double &c, double v) {
            const double t = sum + v;
            c += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
            sum = t;
        };
        for (const Piece &p : all) {
            add(out.value, cv, p.value);
            add(out.area, ca, p.mag);
        }
        out.value += cv;
        out.area += ca;
    } else {
        // Stretches where f is monotone and defined, between the cuts.
        std::vector<double> cuts = m_bounds;
        std::sort(cuts.begin(), cuts.end());
        size_t i = 0;
        double previousEnd = NaN, previousX = NaN;
        while (i < all.size()) {
            if (all[i].empty) {
                ++i;
                previousX = NaN;
                continue;
            }
            const double s0 = all[i].a;
            double integral = 0.0;
            size_t j = i;
            int direction = 0;
            for (; j < all.size() && !all[j].empty; ++j) {
                integral += all[j].value;
                if (all[j].direction)
                    direction = all[j].direction;
                const double e = all[j].b;
                if (j + 1 < all.size()
                    && (std::binary_search(cuts.begin(), cuts.end(), e)
                        || (direction && all[j + 1].direction == -direction)))
                    break;
            }
            const size_t last = std::min(j, all.size() - 1);
            const double s1 = all[last].b;
            // x f at both ends; at a cut inside the interval from each side.
            double f0 = (s0 == m_lo) ? limitAt(s0, s0, s1) : u(nextUp(s0));
            if (!usable(f0))
                f0 = limitAt(s0, s0, s1);
            double f1 = (s1 == m_hi) ? limitAt(s1, s0, s1) : u(nextDown(s1));
            if (!usable(f1))
                f1 = limitAt(s1, s0, s1);
            // A singular end is only let through where x is 0, where x f
            // tends to 0.
            const double x0f = (s0 == 0.0 || all[i].tail) ? 0.0 : s0 * f0;
            const double x1f = (s1 == 0.0 || all[last].tail) ? 0.0 : s1 * f1;
            if (!usable(x0f) || !usable(x1f))
                throw NoFigure();
            if (previousX == s0 && usable(previousEnd)) {
                const double riser = x0f - previousEnd;
                out.value += riser;
                out.area += std::fabs(riser);
            }
            const double term = x1f - x0f - integral;
            out.value += term;
            out.area += std::fabs(term);
            previousEnd = x1f;
            previousX = s1;
            i = last + 1;
        }
    }
    if (!std::isfinite(out.value) || !std::isfinite(out.area))
        throw NoFigure();
    return out;
}

} // namespace

UvoExactFigures computeExactFigures(const UvoIntegralSampler &sampler, bool againstYAxis, double a,
                                    double b)
{
    if (!std::isfinite(a) || !std::isfinite(b) || a == b)
        return {};
    // Bounds farther apart than doubles reach.
    if (!std::isfinite(b - a))
        return UvoExactFigures{false, NaN, NaN};
    UvoExactFigures r;
    try {
        ExactIntegral integral(sampler, againstYAxis);
        r = integral.run(std::min(a, b), std::max(a, b));
    } catch (const NoFigure &) {
        return UvoExactFigures{false, NaN, NaN};
    } catch (const OutOfWork &) {
        return UvoExactFigures{false, NaN, NaN};
    }
    if (a > b)
        r.value = -r.value;
    return r;
}
