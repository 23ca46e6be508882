#include "overlays/integralmethods.h"

#include "foundation/undefinedvalues.h"
#include "overlays/exactintegral.h"

#include <algorithm>
#include <cmath>

namespace {

// A sample the evaluator could not compute counts as 0.
double defined(double v)
{
    return (isUndefinedValue(v) || !std::isfinite(v)) ? 0.0 : v;
}

// A count of samples from an on-screen distance: distance / pixels,
// truncated, within low..high (low when the distance is not finite).
int sampleCount(double distance, double pixels, int low, int high)
{
    const double d = std::fabs(distance) / pixels;
    if (!std::isfinite(d))
        return low;
    return int(std::clamp(std::trunc(d), double(low), double(high)));
}

// Lagrange parabola through (x0, y0), (xm, ym), (x1, y1); 0 when two
// abscissas coincide.
struct Parabola
{
    Parabola(double x0_, double y0_, double xm_, double ym_, double x1_, double y1_)
        : x0(x0_), xm(xm_), x1(x1_), y0(y0_), ym(ym_), y1(y1_)
    {
        degenerate = x0 == xm || x0 == x1 || xm == x1;
    }
    double at(double x) const
    {
        if (degenerate)
            return 0.0;
        return y0 * (x - xm) * (x - x1) / ((x0 - xm) * (x0 - x1))
             + ym * (x - x0) * (x - x1) / ((xm - x0) * (xm - x1))
             + y1 * (x - x0) * (x - xm) / ((x1 - x0) * (x1 - xm));
    }
    double x0, xm, x1, y0, ym, y1;
    bool degenerate = false;
};

class Runner
{
public:
    Runner(const UvoIntegralSampler &s, UvoIntegralArea &o, bool yAxis, double a_, double b_, int n_)
        : sampler(s), out(o), againstY(yAxis), useG(!yAxis && s.hasSecondFunction()), a(a_), b(b_),
          n(n_), h(n_ > 0 ? (b_ - a_) / n_ : 0.0)
    {
    }

    double f(double x) const { return defined(sampler.f(x)); }
    double g(double x) const { return useG ? defined(sampler.g(x)) : 0.0; }
    // Screen points far beyond any page are kept at a distance the painter
    // can still clip (and a point that is not finite at the origin).
    QPointF S(double x, double y) const
    {
        const QPointF p = sampler.toScreen(x, y);
        auto keep = [](double v) { return std::isfinite(v) ? std::clamp(v, -1e7, 1e7) : 0.0; };
        return QPointF(keep(p.x()), keep(p.y()));
    }
    // Left end of strip i and its right end (the last one ends at b).
    double left(int i) const { return a + i * h; }
    double right(int i) const { return i + 1 == n ? b : a + (i + 1) * h; }

    void push() { out.polygons.append(out.scratch); }
    void quad(QPointF p0, QPointF p1, QPointF p2, QPointF p3)
    {
        out.scratch.resize(4);
        out.scratch[0] = p0;
        out.scratch[1] = p1;
        out.scratch[2] = p2;
        out.scratch[3] = p3;
        push();
    }
    void add(double term)
    {
        out.value += term;
        out.area += std::fabs(term);
    }
    // A rectangle term of height y1 - y2 over the strip width.
    void addRectangle(double y1, double y2) { add((y1 - y2) * h); }

    void exact();
    void trapezium();
    void simpson();
    void extreme(bool maximum);
    // Rectangles as high as the functions at one point of each division.
    enum class Sample { Left, Middle, Right };
    void rectangles(Sample at);

private:
    // A point of an exact outline's curve: its value as the sampler gives
    // it, and whether that is a number.
    struct CurvePoint
    {
        double x;
        double v;
        bool defined;
    };
    // The curve of f (of g with `second`) from `from` to `to`, sampled
    // about every 3 pixels (at most `most` samples), with the points that
    // closing in added between, appended to `points` (its first point left
    // out where `points` ends with it). Closing in spends from `budget`.
    void curve(bool second, double from, double to, int most, int &budget, QVector<CurvePoint> &points) const;
    // The evaluations closing in may spend on one curve: as many as the
    // samples may take, and fewer for a long function, whose evaluations
    // cost more.
    int closeInBudget() const
    {
        return int(std::clamp(2e5 / std::max(1.0, sampler.evaluationCost()), 64.0, double(UvoMaximumSamples)));
    }
    // The stretch [lo, hi] of [a, b] that the plot shows, widened by a few
    // pixels beyond its left and right edges; all of [a, b] where there is
    // no plot or the mapping cannot say, and false where none of it shows.
    bool shown(double &lo, double &hi) const;
    // Adds the points between p and q that the curve needs: where it bends
    // more than half a pixel off the chord, runs to the plot's edge (not
    // beyond it) or stops being defined.
    template <typename At>
    void closeIn(const CurvePoint &p, const CurvePoint &q, int depth, int &budget, const At &at,
                 QVector<CurvePoint> &points) const;
    // The screen point of a curve point (an undefined value counts as 0),
    // held a pixel beyond the plot's top and bottom edges: past them the
    // outline runs along the edge, which the drawing clips.
    QPointF P(const CurvePoint &c) const
    {
        QPointF p = S(c.x, c.defined ? c.v : 0.0);
        const QRectF r = sampler.plot();
        if (!r.isEmpty())
            p.setY(std::clamp(p.y(), r.top() - 1.0, r.bottom() + 1.0));
        return p;
    }
    // Horizontal strip from the y axis to world x between heights y1, y2.
    void yStrip(double x, double y1, double y2)
    {
        quad(S(x, y1), S(x, y2), S(0.0, y2), S(0.0, y1));
    }

    const UvoIntegralSampler &sampler;
    UvoIntegralArea &out;
    const bool againstY;
    const bool useG;
    const double a, b;
    const int n;
    const double h;
};

void Runner::curve(bool second, double from, double to, int most, int &budget, QVector<CurvePoint> &points) const
{
    const int m = sampleCount(S(to, 0.0).x() - S(from, 0.0).x(), 3.0, UvoMinimumSamples, most);
    const double step = (to - from) / (m - 1);
    auto at = [&](double x) {
        const double v = second ? sampler.g(x) : sampler.f(x);
        return CurvePoint{x, v, !isUndefinedValue(v) && std::isfinite(v)};
    };
    points.reserve(points.size() + m + m / 4);
    CurvePoint last = at(from);
    if (points.isEmpty() || points.constLast().x != from)
        points.append(last);
    for (int i = 1; i < m; ++i) {
        const CurvePoint next = at(i + 1 == m ? to : from + i * step);
        closeIn(last, next, 0, budget, at, points);
        points.append(next);
        last = next;
    }
}

bool Runner::shown(double &lo, double &hi) const
{
    // Beyond the plot's sides by more than the widest pen: the region's
    // sides there are clipped away with the rest.
    constexpr double Margin = 8.0;
    lo = a;
    hi = b;
    const QRectF r = sampler.plot();
    const double l = std::min(a, b), h = std::max(a, b);
    if (r.isEmpty() || !(h > l))
        return true;
    auto screenX = [&](double x) { return sampler.toScreen(x, 0.0).x(); };
    const double sl = screenX(l), sh = screenX(h);
    if (!std::isfinite(sl) || !std::isfinite(sh) || sl == sh)
        return true;
    // The mapping runs either way; on screen the stretch lies between
    // `left` and `right`.
    const double left = r.left() - Margin, right = r.right() + Margin;
    if (std::max(sl, sh) < left || std::min(sl, sh) > right)
        return false;
    const bool rising = sh > sl;
    // Where the screen x reaches `edge`, from inside [l, h], by halving.
    auto reach = [&](double edge, bool fromLow) {
        double inside = fromLow ? h : l, outside = fromLow ? l : h;
        for (int i = 0; i < 2100; ++i) {
            const double m = outside + (inside - outside) / 2;
            if (m == outside || m == inside)
                break;
            const double sm = screenX(m);
            if (!std::isfinite(sm))
                return fromLow ? l : h;
            const bool beyond = (fromLow == rising) ? sm < edge : sm > edge;
            (beyond ? outside : inside) = m;
        }
        return inside;
    };
    const double lowEdge = rising ? left : right, highEdge = rising ? right : left;
    const double cl = (rising ? sl < lowEdge : sl > lowEdge) ? reach(lowEdge, true) : l;
    const double ch = (rising ? sh > highEdge : sh < highEdge) ? reach(highEdge, false) : h;
    lo = a <= b ? cl : ch;
    hi = a <= b ? ch : cl;
    return true;
}

template <typename At>
void Runner::closeIn(const CurvePoint &p, const CurvePoint &q, int depth, int &budget, const At &at,
                     QVector<CurvePoint> &points) const
{
    // Deep enough for a power pole |x - c|^-0.1 to leave a tall view, and
    // never more than the budget.
    constexpr int deepest = 60;
    if ((!p.defined && !q.defined) || depth >= deepest || budget <= 0)
        return;
    const double xm = p.x + (q.x - p.x) / 2;
    if (xm == p.x || xm == q.x)
        return;
    const QPointF sp = P(p), sq = P(q);
    // The edge of a defined stretch is found to a hundredth of a pixel.
    if (p.defined != q.defined && std::fabs(sq.x() - sp.x()) < 0.01)
        return;
    const CurvePoint mid = at(xm);
    --budget;
    if (p.defined && q.defined && mid.defined) {
        const QPointF sm = P(mid);
        // Beyond the same edge of the plot all three: the edge is drawn.
        const QRectF r = sampler.plot();
        if (!r.isEmpty()
            && ((sp.y() < r.top() && sq.y() < r.top() && sm.y() < r.top())
                || (sp.y() > r.bottom() && sq.y() > r.bottom() && sm.y() > r.bottom())))
            return;
        // Within half a pixel of the chord: straight enough.
        const double t = sq.x() == sp.x() ? 0.5 : (sm.x() - sp.x()) / (sq.x() - sp.x());
        if (std::fabs(sm.y() - (sp.y() + t * (sq.y() - sp.y()))) <= 0.5)
            return;
    }
    closeIn(p, mid, depth + 1, budget, at, points);
    points.append(mid);
    closeIn(mid, q, depth + 1, budget, at, points);
}

void Runner::exact()
{
    // Only the stretch the plot shows is sampled (an interval far wider
    // than the view would spread the samples too thin to see its poles
    // and spikes); against the y axis the rest still sets the heights the
    // region spans beside the view, and is sampled as thinly as before.
    double lo = a, hi = b;
    const bool visible = shown(lo, hi);
    QVector<CurvePoint> top;
    int budget = closeInBudget();
    if (againstY) {
        const int most = lo > a || hi < b ? UvoMaximumSamples / 2 : UvoMaximumSamples;
        if (lo > a)
            curve(false, a, lo, most, budget, top);
        curve(false, lo, hi, most, budget, top);
        if (hi < b)
            curve(false, hi, b, most, budget, top);
    } else if (visible) {
        curve(false, lo, hi, UvoMaximumSamples, budget, top);
    } else {
        // Beyond the plot: its outline alone, at the fewest samples.
        curve(false, a, b, UvoMinimumSamples, budget, top);
    }
    QPolygonF &poly = out.scratch;
    poly.clear();
    for (const CurvePoint &c : top)
        poly.append(P(c));
    if (!againstY) {
        // Back along g or, against the x axis, one straight edge.
        const double from = top.constFirst().x, to = top.constLast().x;
        if (useG) {
            QVector<CurvePoint> bottom;
            int bottomBudget = closeInBudget();
            curve(true, from, to, visible ? UvoMaximumSamples : UvoMinimumSamples, bottomBudget, bottom);
            for (auto c = bottom.crbegin(); c != bottom.crend(); ++c)
                poly.append(P(*c));
        } else {
            poly.append(S(to, 0.0));
            poly.append(S(from, 0.0));
        }
    } else {
        // Back along the y axis at the same heights.
        for (auto c = top.crbegin(); c != top.crend(); ++c)
            poly.append(P(CurvePoint{0.0, c->v, c->defined}));
    }
    push();
}

void Runner::trapezium()
{
    // A strip's right end is the next strip's left end: each is evaluated once.
    double f0 = n > 0 ? f(a) : 0.0, g0 = n > 0 ? g(a) : 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = left(i), x1 = right(i);
        const double f1 = f(x1);
        if (!againstY) {
            const double g1 = g(x1);
            quad(S(x, f0), S(x1, f1), S(x1, g1), S(x, g0));
            add(((f1 + f0) - g0 - g1) * h * 0.5);
            g0 = g1;
        } else {
            quad(S(x, f0), S(x1, f1), S(0.0, f1), S(0.0, f0));
            add((x + h / 2) * (f1 - f0));
        }
        f0 = f1;
    }
}

void Runner::simpson()
{
    if (n <= 0)
        return;
    const int e = sampleCount(S(a + h, 0.0).x() - S(a, 0.0).x(), 3.0, UvoMinimumSamples,
                              std::max(UvoMinimumSamples, UvoMaximumSamples / n));
    QPolygonF &poly = out.scratch;
    double f0 = f(a), g0 = g(a); // carried from each division's right end
    for (int i = 0; i < n; ++i) {
        const double x = left(i), x1 = right(i), xm = x + (x1 - x) / 2;
        const double width = x1 - x;
        const double fm = f(xm), f1 = f(x1);
        const Parabola qf(x, f0, xm, fm, x1, f1);
        if (!againstY) {
            const double gm = g(xm), g1 = g(x1);
            const Parabola qg(x, g0, xm, gm, x1, g1);
            // Against the x axis the way back is one straight edge.
            poly.resize(useG ? 2 * e + 2 : e + 3);
            for (int j = 0; j <= e; ++j) {
                const double xj = j == e ? x1 : x + j * (width / e);
                poly[j] = S(xj, qf.at(xj));
                if (useG)
                    poly[2 * e + 1 - j] = S(xj, qg.at(xj));
            }
            if (!useG) {
                poly[e + 1] = S(x1, 0.0);
                poly[e + 2] = S(x, 0.0);
            }
            push();
            add(((f0 + 4 * fm + f1) - (g0 + 4 * gm + g1)) * h / 6);
            g0 = g1;
        } else {
            poly.resize(e + 3);
            for (int j = 0; j <= e; ++j) {
                const double xj = j == e ? x1 : x + j * (width / e);
                poly[j] = S(xj, qf.at(xj));
            }
            poly[e + 1] = S(0.0, f1);
            poly[e + 2] = S(0.0, f0);
            push();
            // The area between the curve and the y axis: x1 f1 - x f0 minus
            // Simpson's rule for the area under the panel.
            add(x1 * f1 - x * f0 - h / 6 * (f0 + 4 * fm + f1));
        }
        f0 = f1;
    }
}

void Runner::extreme(bool maximum)
{
    if (n <= 0)
        return;
    auto better = [maximum](double v, double best) { return maximum ? v > best : v < best; };
    if (againstY) {
        // The smaller (larger) of the left and right rectangles of each strip.
        for (int i = 0; i < n; ++i) {
            const double x = left(i), x1 = right(i);
            const double y1 = f(x), y2 = f(x1);
            const double tl = x * (y2 - y1), tr = x1 * (y2 - y1);
            const bool takeRight = better(tr, tl);
            yStrip(takeRight ? x1 : x, y1, y2);
            add(takeRight ? tr : tl);
        }
        return;
    }
    const int e = sampleCount(S(a + h, 0.0).x() - S(a, 0.0).x(), 5.0, 1,
                              std::max(1, UvoMaximumSamples / n));
    for (int i = 0; i < n; ++i) {
        const double x = left(i), x1 = right(i);
        const double step = (x1 - x) / e;
        double mf = f(x), mg = g(x);
        for (int t = 1; t <= e; ++t) {
            const double xt = t == e ? x1 : x + t * step;
            const double v = f(xt);
            if (better(v, mf))
                mf = v;
            if (useG) {
                const double w = g(xt);
                if (better(w, mg))
                    mg = w;
            }
        }
        quad(S(x, mf), S(x1, mf), S(x1, mg), S(x, mg));
        addRectangle(mf, mg);
    }
}

void Runner::rectangles(Sample at)
{
    for (int i = 0; i < n; ++i) {
        const double x = left(i), x1 = right(i);
        const double xs = at == Sample::Left ? x : at == Sample::Right ? x1 : x + (x1 - x) / 2;
        if (!againstY) {
            const double y1 = f(xs), y2 = g(xs);
            quad(S(x, y1), S(x1, y1), S(x1, y2), S(x, y2));
            addRectangle(y1, y2);
        } else {
            const double y1 = f(x), y2 = f(x1);
            yStrip(xs, y1, y2);
            add(xs * (y2 - y1));
        }
    }
}

} // namespace

int integralStripCount(double divisions)
{
    if (!std::isfinite(divisions))
        return 0;
    const double n = std::trunc(divisions);
    if (n < 1.0 || n > UvoMaximumStrips)
        return 0;
    return int(n);
}

void UvoIntegralArea::clear()
{
    value = 0.0;
    area = 0.0;
    polygons.clear();
    scratch.clear();
}

void computeIntegralArea(int method, bool againstYAxis, double a, double b, int strips,
                         const UvoIntegralSampler &sampler, UvoIntegralArea &out)
{
    out.value = 0.0;
    out.area = 0.0;
    out.polygons.clear();
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    if (method == UvoIntegralMethod::Exact) {
        computeExactOutline(againstYAxis, a, b, sampler, out);
        const UvoExactFigures figures = computeExactFigures(sampler, againstYAxis, a, b);
        out.value = figures.value;
        out.area = figures.area;
        return;
    }
    Runner run(sampler, out, againstYAxis, a, b, std::clamp(strips, 0, UvoMaximumStrips));
    switch (method) {
    case UvoIntegralMethod::Trapezium: run.trapezium(); break;
    case UvoIntegralMethod::Simpson: run.simpson(); break;
    case UvoIntegralMethod::Minimum: run.extreme(false); break;
    case UvoIntegralMethod::Maximum: run.extreme(true); break;
    case UvoIntegralMethod::Midpoint: run.rectangles(Runner::Sample::Middle); break;
    case UvoIntegralMethod::Left: run.rectangles(Runner::Sample::Left); break;
    case UvoIntegralMethod::Right: run.rectangles(Runner::Sample::Right); break;
    default: break;
    }
    // Terms of non-finite size (bounds far beyond what doubles hold) leave
    // no value that is not a number behind.
    if (!std::isfinite(out.value) || !std::isfinite(out.area)) {
        out.value = 0.0;
        out.area = 0.0;
    }
}

void computeExactOutline(bool againstYAxis, double a, double b, const UvoIntegralSampler &sampler,
                         UvoIntegralArea &out)
{
    out.polygons.clear();
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    Runner(sampler, out, againstYAxis, a, b, 0).exact();
}
