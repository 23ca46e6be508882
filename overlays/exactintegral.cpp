// The exact integral in four steps: a scan of the interval at fixed world
// steps finds where the integrand is undefined, changes sign, jumps or
// peaks, and each of these places is located to the last digits; the
// interval is cut there into pieces on which the integrand is defined and
// keeps its sign; the ends of each piece are probed for growth (an end
// where the integrand grows like 1/t or faster has no integral); each piece
// is integrated by Gauss-Kronrod, or by tanh-sinh where an end is singular.
#include "overlays/exactintegral.h"

#include "foundation/undefinedvalues.h"
#include "overlays/integralmethods.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Samples of the scan: the interval in this many equal steps.
constexpr int ScanSteps = 128;
// Halvings and golden-section steps that locate one place.
constexpr int LocateSteps = 120;
// An end whose integrand grows like t^-p, t the distance to the end, with
// p at least this, has no integral (1/t is the first that has none).
constexpr double DivergentPower = 0.95;
// Relative accuracy asked of each piece; a piece whose error estimate stays
// above the accepted one has no figure.
constexpr double AskedTolerance = 1e-11;
constexpr double AcceptedTolerance = 1e-8;

struct OutOfEvaluations
{
};
struct NoFigure
{
};

bool usable(double v)
{
    return !std::isnan(v);
}

// The integrand at x: f - g, or f against the y axis; not a number where
// a function is undefined. Counts the evaluations against the budget.
class Integrand
{
public:
    Integrand(const UvoIntegralSampler &s, bool yAxis)
        : m_sampler(s), m_useG(!yAxis && s.hasSecondFunction())
    {
    }
    double operator()(double x) const
    {
        if (++m_used > UvoExactEvaluationBudget)
            throw OutOfEvaluations();
        const double f = clean(m_sampler.f(x));
        if (!m_useG || std::isnan(f))
            return f;
        return f - clean(m_sampler.g(x));
    }

private:
    static double clean(double v) { return (isUndefinedValue(v) || !std::isfinite(v)) ? NaN : v; }
    const UvoIntegralSampler &m_sampler;
    const bool m_useG;
    mutable int m_used = 0;
};

// Two doubles no farther apart than a few units in the last place.
bool sameplace(double p, double q)
{
    const double scale = std::max(std::fabs(p), std::fabs(q));
    return std::fabs(p - q) <= 8.0 * std::numeric_limits<double>::epsilon() * scale
           || std::fabs(p - q) < 1e-300;
}

// Halves [l, r] toward the place where `leftSide` stops holding: it holds
// at l and not at r. Returns the last point where it holds and the first
// where it does not, next to each other.
template<class Predicate>
std::pair<double, double> locateChange(double l, double r, Predicate leftSide)
{
    for (int i = 0; i < LocateSteps; ++i) {
        const double m = l + (r - l) / 2;
        if (!(m > l && m < r) || sameplace(l, r))
            break;
        if (leftSide(m))
            l = m;
        else
            r = m;
    }
    return {l, r};
}

// The place of the largest value of s(x) on [l, r] by golden sections.
// With `giveUpWhenFlat` it stops early, returning NaN, when after a dozen
// steps the value has grown by less than half of `start`: a smooth hump,
// not a pole.
template<class Score>
double locatePeak(double l, double r, double start, bool giveUpWhenFlat, Score s)
{
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = r - ratio * (r - l), d = l + ratio * (r - l);
    double sc = s(c), sd = s(d);
    for (int i = 0; i < LocateSteps && !sameplace(l, r) && c < d; ++i) {
        if (giveUpWhenFlat && i == 12 && !(std::max(sc, sd) > 1.5 * start))
            return NaN;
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

// How the integrand behaves at one end of a piece.
struct EndBehaviour
{
    bool growing = false;  // it grows without bound toward the end
    double power = 0.0;    // p of t^-p over the last decades of distance
    double limit = NaN;    // its one-sided limit when it does not grow
};

class ExactIntegral
{
public:
    ExactIntegral(const UvoIntegralSampler &s, bool yAxis) : h(s, yAxis), m_sampler(s), m_yAxis(yAxis) {}

    UvoExactFigures run(double lo, double hi);

private:
    void scan(double lo, double hi);
    void addPiece(double p, double q);
    // How h (or x h with `timesX`) behaves toward `end` from the side
    // `side` (+1 from above, -1 from below) of a piece `width` wide.
    EndBehaviour behaviourAt(double end, double side, double width, bool timesX) const;
    double integrate(double p, double q, bool singular) const;
    // The integrand at x, or near x where it is undefined at x alone.
    double nearby(double x, double p, double q) const;

    Integrand h;
    const UvoIntegralSampler &m_sampler;
    const bool m_yAxis;
    std::vector<double> m_cuts;
    double m_value = 0.0;
    double m_area = 0.0;
    // Against the y axis: the limit of x f(x) at the right end of the last
    // defined piece, to count a jump of the curve at a cut.
    double m_lastEnd = NaN;
    double m_lastEndValue = NaN;
};

void ExactIntegral::scan(double lo, double hi)
{
    std::vector<double> xs;
    xs.reserve(ScanSteps + 8);
    for (int i = 0; i <= ScanSteps; ++i)
        xs.push_back(i == ScanSteps ? hi : lo + (hi - lo) * i / ScanSteps);
    // The vertical asymptotes the function already knows are scanned too.
    for (double p : m_sampler.knownPoles())
        if (p > lo && p < hi)
            xs.push_back(p);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<double> vs(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        vs[i] = h(xs[i]);

    m_cuts = {lo, hi};
    // Against the y axis x dy changes sign where x does.
    if (m_yAxis && lo < 0.0 && hi > 0.0)
        m_cuts.push_back(0.0);
    const size_t n = xs.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const double l = xs[i], r = xs[i + 1];
        const double vl = vs[i], vr = vs[i + 1];
        if (usable(vl) != usable(vr)) {
            // The edge of a stretch where the integrand is undefined: cut at
            // its first defined point.
            const bool leftDefined = usable(vl);
            const auto edge = locateChange(l, r, [&](double x) { return usable(h(x)) == leftDefined; });
            m_cuts.push_back(leftDefined ? edge.first : edge.second);
            continue;
        }
        if (!usable(vl))
            continue;
        if (vl == 0.0)
            m_cuts.push_back(l);
        if (vl != 0.0 && vr != 0.0 && (vl < 0.0) != (vr < 0.0)) {
            // A root, a pole of odd order or a jump across 0.
            m_cuts.push_back(locateChange(l, r, [&](double x) {
                                 const double v = h(x);
                                 return usable(v) && (v < 0.0) == (vl < 0.0);
                             }).second);
        } else if (i >= 1 && i + 2 < n && usable(vs[i - 1]) && usable(vs[i + 2])) {
            // A jump: a step far larger than the steps on either side.
            const double step = std::fabs(vr - vl);
            const double around = std::fabs(vl - vs[i - 1]) + std::fabs(vs[i + 2] - vr);
            if (step > 16.0 * around && step > 1e-9 * (std::fabs(vl) + std::fabs(vr))) {
                double fl = vl, fr = vr, a = l, b = r;
                for (int k = 0; k < LocateSteps && !sameplace(a, b); ++k) {
                    const double m = a + (b - a) / 2;
                    if (!(m > a && m < b))
                        break;
                    const double fm = h(m);
                    if (!usable(fm))
                        break;
                    if (std::fabs(fm - fl) >= std::fabs(fr - fm)) {
                        b = m;
                        fr = fm;
                    } else {
                        a = m;
                        fl = fm;
                    }
                }
                m_cuts.push_back(b);
            }
        }
    }
    // Peaks of the magnitude (poles of even order, such as 1/x^2), and
    // against the y axis every turning point of the curve.
    for (size_t i = 1; i + 1 < n; ++i) {
        const double v0 = vs[i - 1], v = vs[i], v1 = vs[i + 1];
        if (!usable(v0) || !usable(v) || !usable(v1))
            continue;
        if (m_yAxis) {
            for (const double s : {1.0, -1.0}) {
                if (s * v > s * v0 && s * v >= s * v1) {
                    m_cuts.push_back(locatePeak(xs[i - 1], xs[i + 1], 0.0, false, [&](double x) {
                        const double w = h(x);
                        return usable(w) ? s * w : std::numeric_limits<double>::infinity();
                    }));
                }
            }
        } else if (std::fabs(v) > std::fabs(v0) && std::fabs(v) >= std::fabs(v1)) {
            const double p = locatePeak(xs[i - 1], xs[i + 1], std::fabs(v), true, [&](double x) {
                const double w = h(x);
                return usable(w) ? std::fabs(w) : std::numeric_limits<double>::infinity();
            });
            if (usable(p))
                m_cuts.push_back(p);
        }
    }
    // Cuts closer together than the doubles across the interval tell
    // apart are one.
    std::sort(m_cuts.begin(), m_cuts.end());
    const double close = 1e-14 * (hi - lo);
    std::vector<double> kept;
    for (double c : m_cuts)
        if (c >= lo && c <= hi && (kept.empty() || !(sameplace(kept.back(), c) || c - kept.back() <= close)))
            kept.push_back(c);
    // The bounds themselves stay, a cut at a few units in the last place
    // from one of them goes.
    if (kept.size() >= 2 && kept.back() != hi)
        kept.back() = hi;
    if (!kept.empty())
        kept.front() = lo;
    m_cuts.swap(kept);
}

EndBehaviour ExactIntegral::behaviourAt(double end, double side, double width, bool timesX) const
{
    // |h(x)| (or |x h(x)|) at distances of 10^-1 .. 10^-12 of the piece's width
    // (never closer than the doubles around the end can tell apart).
    EndBehaviour b;
    const double closest = 64.0 * std::numeric_limits<double>::epsilon() * std::fabs(end);
    double sizes[12];
    double distances[12];
    int count = 0;
    for (int k = 1; k <= 12; ++k) {
        const double t = width * 0.5 * std::pow(10.0, -k);
        if (t < closest || t <= 0.0)
            break;
        const double x = end + side * t;
        const double v = h(x);
        if (!usable(v))
            continue;
        sizes[count] = std::fabs(timesX ? x * v : v);
        distances[count] = t;
        ++count;
    }
    if (count >= 4) {
        const double far = sizes[count - 4], near = sizes[count - 1];
        bool rising = true;
        for (int k = count - 3; k < count; ++k)
            rising = rising && sizes[k] > sizes[k - 1];
        if (far > 0.0 && std::isfinite(near)) {
            b.power = std::log(near / far) / std::log(distances[count - 4] / distances[count - 1]);
            b.growing = rising && b.power > 0.02;
        }
    }
    if (!b.growing && !timesX) {
        // Richardson's limit from two points near the end.
        const double t = std::max(width * 1e-7, 64.0 * std::numeric_limits<double>::epsilon() * std::fabs(end));
        const double v1 = h(end + side * t), v2 = h(end + side * 2 * t);
        if (usable(v1) && usable(v2))
            b.limit = 2 * v1 - v2;
        else if (usable(v1))
            b.limit = v1;
    }
    return b;
}

double ExactIntegral::nearby(double x, double p, double q) const
{
    const double v = h(x);
    if (usable(v))
        return v;
    const double d = 1e-9 * (q - p);
    double sum = 0.0;
    int n = 0;
    for (const double y : {x - d, x + d}) {
        if (y <= p || y >= q)
            continue;
        const double w = h(y);
        if (usable(w)) {
            sum += w;
            ++n;
        }
    }
    return n ? sum / n : 0.0;
}

double ExactIntegral::integrate(double p, double q, bool singular) const
{
    auto f = [&](double x) { return nearby(x, p, q); };
    auto settled = [](double r, double error, double l1) {
        return std::isfinite(r) && (error <= AcceptedTolerance * l1 || error < 1e-12);
    };
    double error = 0.0, l1 = 0.0;
    using GaussKronrod = boost::math::quadrature::gauss_kronrod<double, 15>;
    if (!singular) {
        const double r = GaussKronrod::integrate(f, p, q, 12, AskedTolerance, &error, &l1);
        if (settled(r, error, l1))
            return r;
    }
    static boost::math::quadrature::tanh_sinh<double> tanhSinh;
    try {
        const double r = tanhSinh.integrate(f, p, q, AskedTolerance, &error, &l1);
        if (settled(r, error, l1))
            return r;
    } catch (const std::exception &) {
        // Not settled; a deeper search may still settle it.
    }
    if (!singular) {
        // Deep enough to close in on a jump the scan did not see.
        const double r = GaussKronrod::integrate(f, p, q, 40, AskedTolerance, &error, &l1);
        if (settled(r, error, l1))
            return r;
    }
    throw NoFigure();
}

void ExactIntegral::addPiece(double p, double q)
{
    const double w = q - p;
    if (!(w > 0.0))
        return;
    // A piece on which the integrand is undefined counts for nothing.
    bool defined = false;
    for (const double at : {0.5, 0.25, 0.75})
        defined = defined || usable(h(p + w * at));
    if (!defined) {
        m_lastEnd = NaN;
        return;
    }
    const EndBehaviour left = behaviourAt(p, 1.0, w, false);
    const EndBehaviour right = behaviourAt(q, -1.0, w, false);
    for (const EndBehaviour &e : {left, right})
        if (e.growing && e.power >= DivergentPower)
            throw NoFigure();
    const double integral = integrate(p, q, left.growing || right.growing);
    if (!m_yAxis) {
        m_value += integral;
        m_area += std::fabs(integral);
        return;
    }
    // x dy = d(x y) - y dx: x f(x) at the ends minus the integral; x f(x)
    // must have a limit at each end.
    double ends[2];
    const EndBehaviour *sides[2] = {&left, &right};
    const double xs[2] = {p, q};
    for (int k = 0; k < 2; ++k) {
        if (!sides[k]->growing) {
            ends[k] = xs[k] * sides[k]->limit;
        } else {
            // Only where x is 0 can x f(x) stay bounded while f grows.
            if (xs[k] != 0.0 || behaviourAt(xs[k], k == 0 ? 1.0 : -1.0, w, true).growing)
                throw NoFigure();
            ends[k] = 0.0;
        }
        if (!std::isfinite(ends[k]))
            throw NoFigure();
    }
    // A jump of the curve at the cut between two defined pieces is the
    // vertical part of the area's edge.
    if (m_lastEnd == p) {
        const double jump = ends[0] - m_lastEndValue;
        m_value += jump;
        m_area += std::fabs(jump);
    }
    const double term = ends[1] - ends[0] - integral;
    m_value += term;
    m_area += std::fabs(term);
    m_lastEnd = q;
    m_lastEndValue = ends[1];
}

UvoExactFigures ExactIntegral::run(double lo, double hi)
{
    UvoExactFigures out;
    try {
        scan(lo, hi);
        for (size_t i = 0; i + 1 < m_cuts.size(); ++i)
            addPiece(m_cuts[i], m_cuts[i + 1]);
        out.value = m_value;
        out.area = m_area;
        if (!std::isfinite(m_value) || !std::isfinite(m_area))
            throw NoFigure();
    } catch (const NoFigure &) {
        out = UvoExactFigures{false, NaN, NaN};
    } catch (const OutOfEvaluations &) {
        out = UvoExactFigures{false, NaN, NaN};
    }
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
    ExactIntegral integral(sampler, againstYAxis);
    UvoExactFigures r = integral.run(std::min(a, b), std::max(a, b));
    if (a > b)
        r.value = -r.value;
    return r;
}
