// Sampling, implicit tracing and drawing of functions on a 1000 by 700
// plane: the work a page recalculation and repaint does for its curves.
// The implicit trace is measured beside the bare evaluation of its grid's
// nodes, so the ratio between the two is read from one run.
#include <QImage>
#include <QPainter>

#include <vector>

#include "benchcommon.h"
#include "function/uvoconstantset.h"
#include "function/uvocurvemark.h"
#include "function/uvofunction5.h"
#include "plane/uvoplane5.h"

namespace {

// A default plane laid out on an image, and functions compiled on it.
struct Page
{
    Page() : image(PageRect.size(), QImage::Format_ARGB32_Premultiplied)
    {
        options.setDefaults(0, QStringLiteral("Plane"));
        options.setAxesSquare();
        image.fill(Qt::white);
        QPainter painter(&image);
        plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
    }
    UvoFunction5 function(const QString &text)
    {
        UvoFunction5 f(&plane);
        f.options.constants = &constants;
        f.options.equationText = text;
        f.compile();
        return f;
    }
    UvoOptionPlane5 options;
    QImage image;
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    UvoConstantSet constants;
};

// x^2 + y^2 = 16 as a relation of two sides.
void setCircle(UvoFunction5 &f)
{
    using namespace UvoOp;
    f.leftSide = UvoExecArray{UvoExec(X), UvoExec(Number, 2), UvoExec(Power), UvoExec(Y),
                              UvoExec(Number, 2), UvoExec(Power), UvoExec(Add)};
    f.rightSide = UvoExecArray{UvoExec(Number, 16)};
}

void sampleExplicit(benchmark::State &state)
{
    Page page;
    UvoFunction5 f = page.function(QStringLiteral("y=x*sin(x)+1/(x-2)"));
    for (auto _ : state) {
        // As a replot starts afresh: no samples, no breaks recorded.
        f.sampledSections.clear();
        f.breaks.clear();
        f.selectSection(0, false);
        f.sampleSection();
        benchmark::DoNotOptimize(f.sampledSections.front().samples.data());
    }
    state.counters["samples"] = double(f.sampledSections.front().samples.size());
}
BENCHMARK(sampleExplicit)->Unit(benchmark::kMicrosecond);

// One trace of the relation over the view; circle replaces it by
// x^2 + y^2 = 16.
void traceRelation(benchmark::State &state, bool circle)
{
    Page page;
    UvoFunction5 f = page.function(QStringLiteral("sin(xy)=0.5"));
    if (circle)
        setCircle(f);
    const UvoAxisView xv = page.plane.xAxisView(), yv = page.plane.yAxisView();
    for (auto _ : state) {
        f.sampledSections.clear();
        f.currentSection = 0;
        f.sampleImplicit(xv.minimum, xv.maximum, yv.minimum, yv.maximum);
        benchmark::DoNotOptimize(f.sampledSections.front().samples.data());
    }
    state.counters["samples"] = double(f.sampledSections.front().samples.size());
}

void traceImplicit(benchmark::State &state)
{
    traceRelation(state, true);
}
BENCHMARK(traceImplicit)->Unit(benchmark::kMicrosecond);

// sin(x y) = 0.5 as typed: many branches, each bending where it turns
// back, so that the tracer places many crossings and many points between
// them.
void traceImplicitWaves(benchmark::State &state)
{
    traceRelation(state, false);
}
BENCHMARK(traceImplicitWaves)->Unit(benchmark::kMicrosecond);

// The same relation evaluated once at every node of the 150 by 150 grid.
void bareGridEvaluations(benchmark::State &state)
{
    Page page;
    UvoFunction5 f = page.function(QStringLiteral("sin(xy)=0.5"));
    setCircle(f);
    const UvoAxisView xv = page.plane.xAxisView(), yv = page.plane.yAxisView();
    const int n = UvoFunction5::implicitCells;
    const double w = (xv.maximum - xv.minimum) / n, h = (yv.maximum - yv.minimum) / n;
    for (auto _ : state) {
        double sum = 0;
        for (int r = 0; r <= n; ++r)
            for (int c = 0; c <= n; ++c)
                sum += f.relationDifference(xv.minimum + c * w, yv.minimum + r * h);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(bareGridEvaluations)->Unit(benchmark::kMicrosecond);

const QStringList TenFunctions = {
    QStringLiteral("y=x^2-4"),          QStringLiteral("y=sin(x)"),
    QStringLiteral("y=1/(x-1)"),        QStringLiteral("y=gint(x)"),
    QStringLiteral("y=sqrt(x)"),        QStringLiteral("r=5sin(3th)"),
    QStringLiteral("x=8cos(t);y=5sin(t)"), QStringLiteral("sin(xy)=0.5"),
    QStringLiteral("y<x+1"),            QStringLiteral("y'=x-y"),
};

void drawTenFunctions(benchmark::State &state)
{
    Page page;
    std::vector<UvoFunction5> functions;
    for (const QString &text : TenFunctions) {
        functions.push_back(page.function(text));
        functions.back().replot(0);
    }
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing);
    QVector<UvoCurveMark> marks;
    for (auto _ : state) {
        marks.clear();
        for (UvoFunction5 &f : functions)
            f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
        for (const UvoCurveMark &m : std::as_const(marks))
            m.draw(&painter, 1.0);
    }
}
BENCHMARK(drawTenFunctions)->Unit(benchmark::kMillisecond);

void drawEachFunction(benchmark::State &state)
{
    Page page;
    UvoFunction5 f = page.function(TenFunctions.at(int(state.range(0))));
    f.replot(0);
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing);
    QVector<UvoCurveMark> marks;
    for (auto _ : state) {
        marks.clear();
        f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
        for (const UvoCurveMark &m : std::as_const(marks))
            m.draw(&painter, 1.0);
    }
}
BENCHMARK(drawEachFunction)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void replotAndDrawTenFunctions(benchmark::State &state)
{
    Page page;
    std::vector<UvoFunction5> functions;
    for (const QString &text : TenFunctions)
        functions.push_back(page.function(text));
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing);
    QVector<UvoCurveMark> marks;
    for (auto _ : state) {
        marks.clear();
        for (UvoFunction5 &f : functions) {
            f.replot(0);
            f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
        }
        for (const UvoCurveMark &m : std::as_const(marks))
            m.draw(&painter, 1.0);
    }
}
BENCHMARK(replotAndDrawTenFunctions)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Lines with no value: each is probed at its compile for a place where it
// has one, and the probe finds none.

// Ten lines of nearly 3000 characters, sums of roots of negative numbers,
// each with terms of its own.
QStringList tenLinesWithoutAValue()
{
    QStringList lines;
    for (int line = 0; line < 10; ++line) {
        QString text = QStringLiteral("y=sqrt(-1-x^2)");
        for (int k = 2; text.size() < 2980; ++k)
            text += QStringLiteral("+sqrt(-%1-x^2)").arg(line * 1000 + k);
        lines << text;
    }
    return lines;
}

// The compile of the ten lines and their first replot and draw.
void compileAndDrawTenLinesWithoutAValue(benchmark::State &state)
{
    Page page;
    const QStringList lines = tenLinesWithoutAValue();
    QPainter painter(&page.image);
    QVector<UvoCurveMark> marks;
    for (auto _ : state) {
        marks.clear();
        for (const QString &text : lines) {
            UvoFunction5 f = page.function(text);
            f.replot(0);
            f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
            benchmark::DoNotOptimize(f.compiled);
        }
    }
}
BENCHMARK(compileAndDrawTenLinesWithoutAValue)->Unit(benchmark::kMillisecond);

// The compile of the same ten lines after each move of the view (to views
// where they have no value either): a line named as having none is probed
// again across the new view alone.
void recompileTenLinesWithoutAValueAfterAPan(benchmark::State &state)
{
    Page page;
    std::vector<UvoFunction5> functions;
    for (const QString &text : tenLinesWithoutAValue())
        functions.push_back(page.function(text));
    QPainter painter(&page.image);
    int shift = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shift = (shift + 1) % 2;
        page.options.x.Min = QString::number(-10 + 20 * shift);
        page.options.x.Max = QString::number(10 + 20 * shift);
        page.plane.setOptionsAndLayout(PageRect, &page.options, &painter, &page.boxes);
        state.ResumeTiming();
        for (UvoFunction5 &f : functions) {
            f.compile();
            benchmark::DoNotOptimize(f.compiled);
        }
    }
}
BENCHMARK(recompileTenLinesWithoutAValueAfterAPan)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Replot cost: what every view change, zoom and slider step pays for one
// line on the default page, a fast wave and two long typed sums, one of
// slow waves and one of fast ones.

// y=sin(1.01x)+sin(1.02x)+... grown to just under 3000 characters.
QString longSumOfSines()
{
    QString text = QStringLiteral("y=");
    for (int k = 1;; ++k) {
        const QString term = (k > 1 ? QStringLiteral("+") : QString())
                             + QStringLiteral("sin(%1x)").arg(1.0 + k / 100.0, 0, 'f', 2);
        if (text.size() + term.size() >= 3000)
            return text;
        text += term;
    }
}

// y=sin(x)+sin(2x)+sin(3x)+... grown to just under 3000 characters: its
// fast terms make every pair of samples a turn, a candidate for the
// searches for breaks, though the sum has none.
QString denseSumOfSines()
{
    QString text = QStringLiteral("y=");
    for (int k = 1;; ++k) {
        const QString term = (k > 1 ? QStringLiteral("+") : QString())
                             + (k > 1 ? QStringLiteral("sin(%1x)").arg(k) : QStringLiteral("sin(x)"));
        if (text.size() + term.size() >= 3000)
            return text;
        text += term;
    }
}

// The argument is the page's angle unit: 0 degrees, 1 radians.
void replotOne(benchmark::State &state, const QString &text)
{
    Page page;
    page.options.AngleSystem = int(state.range(0));
    QPainter painter(&page.image);
    page.plane.setOptionsAndLayout(PageRect, &page.options, &painter, &page.boxes);
    UvoFunction5 f = page.function(text);
    for (auto _ : state) {
        f.replot(0);
        benchmark::DoNotOptimize(f.sampledSections.data());
    }
    state.counters["characters"] = double(text.size());
    state.counters["points"] = double(f.pointsOfInterest.size());
}

void replotFastWave(benchmark::State &state)
{
    replotOne(state, QStringLiteral("y=sin(100x)"));
}
BENCHMARK(replotFastWave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void replotLongSum(benchmark::State &state)
{
    replotOne(state, longSumOfSines());
}
BENCHMARK(replotLongSum)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void replotDenseSum(benchmark::State &state)
{
    replotOne(state, denseSumOfSines());
}
BENCHMARK(replotDenseSum)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Lines whose written break places far outnumber the view's pixel columns:
// fast trig poles in wide views, and sums of them. Each row is the line,
// the page's angle unit (0 degrees, 1 radians) and the half width of the
// view about 0 (y from -10 to 10).
struct DensePoles
{
    QString text;
    int angles;
    double halfWidth;
};

QString sumOfTerms(const QString &term, int last, int most = 3000)
{
    QString text = QStringLiteral("y=") + term.arg(QStringLiteral(""));
    for (int k = 2; k <= last; ++k) {
        const QString next = QStringLiteral("+") + term.arg(k);
        if (text.size() + next.size() >= most)
            break;
        text += next;
    }
    return text;
}

const std::vector<DensePoles> &densePoles()
{
    static const std::vector<DensePoles> rows = {
        {QStringLiteral("y=1/sin(100x)"), 1, 10000},
        {QStringLiteral("y=1/cos(50x)"), 1, 10000},
        {QStringLiteral("y=tan(100x)"), 1, 1000},
        {QStringLiteral("y=1/sin(10x)"), 1, 10000},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 50), 1, 10},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 50), 0, 100000},
        {sumOfTerms(QStringLiteral("tan(%1x)"), 30), 1, 100000},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 1000), 1, 10},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 1000), 1, 100000},
        // In degrees and gradians every step of a view 2000 wide lands on a
        // pole of some term, where the sine is worked out as exactly 0.
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 1000), 0, 1000},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 1000), 2, 1000},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 1000), 2, 10000},
    };
    return rows;
}

void replotDensePoles(benchmark::State &state)
{
    const DensePoles &row = densePoles()[size_t(state.range(0))];
    Page page;
    page.options.AngleSystem = row.angles;
    page.options.ScaleRestriction = 0;
    page.options.x.Min = QString::number(-row.halfWidth);
    page.options.x.Max = QString::number(row.halfWidth);
    QPainter painter(&page.image);
    page.plane.setOptionsAndLayout(PageRect, &page.options, &painter, &page.boxes);
    UvoFunction5 f = page.function(row.text);
    for (auto _ : state) {
        f.replot(0);
        benchmark::DoNotOptimize(f.sampledSections.data());
    }
    state.counters["characters"] = double(row.text.size());
    state.counters["points"] = double(f.pointsOfInterest.size());
}
BENCHMARK(replotDensePoles)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// Lines drawn as points, every multiple of the step in the view: the
// line, the page's angle unit (0 degrees, 1 radians), the view's x limits
// (y from -10 to 10, no margins for the arrows) and the point step. The
// last rows hold the most points a replot draws, 100 000, and one more,
// which draws none.
struct PointsRow
{
    QString text;
    int angles;
    double xMin, xMax;
    QString step;
};

const std::vector<PointsRow> &pointsRows()
{
    static const std::vector<PointsRow> rows = {
        {QStringLiteral("y=sin(x)"), 0, -360, 360, QStringLiteral("1")},
        {QStringLiteral("y=x^2-4"), 1, -10, 10, QStringLiteral("0.01")},
        {QStringLiteral("y=tan(x)"), 0, -720, 720, QStringLiteral("0.1")},
        {QStringLiteral("y=5sin(x)+1/(x-2)"), 1, -50, 49.999, QStringLiteral("0.001")},
        {QStringLiteral("y=5sin(x)+1/(x-2)"), 1, -50, 50, QStringLiteral("0.001")},
    };
    return rows;
}

// The line of a row drawn as points on a page of its view.
UvoFunction5 pointsFunction(Page &page, QPainter &painter, const PointsRow &row)
{
    page.options.AngleSystem = row.angles;
    page.options.ScaleRestriction = 0;
    page.options.x.Min = QString::number(row.xMin);
    page.options.x.Max = QString::number(row.xMax);
    page.options.x.ExpandScaleForArrows = page.options.y.ExpandScaleForArrows = false;
    page.plane.setOptionsAndLayout(PageRect, &page.options, &painter, &page.boxes);
    UvoFunction5 f = page.function(row.text);
    f.options.plotAsPoints = true;
    f.options.pointStepText = row.step;
    return f;
}

void replotPoints(benchmark::State &state)
{
    const PointsRow &row = pointsRows()[size_t(state.range(0))];
    Page page;
    QPainter painter(&page.image);
    UvoFunction5 f = pointsFunction(page, painter, row);
    for (auto _ : state) {
        f.replot(0);
        benchmark::DoNotOptimize(f.sampledSections.data());
    }
    int drawn = 0;
    for (const UvoSampleBuffer &b : f.sampledSections)
        for (const UvoCurveSample &s : b.samples)
            drawn += s.visible;
    state.counters["drawn"] = double(drawn);
    state.counters["listed"] = double(f.pointsOfInterest.size());
}
BENCHMARK(replotPoints)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The same lines replotted and drawn on the page, as a repaint after a
// view change does.
void replotAndDrawPoints(benchmark::State &state)
{
    const PointsRow &row = pointsRows()[size_t(state.range(0))];
    Page page;
    QPainter painter(&page.image);
    UvoFunction5 f = pointsFunction(page, painter, row);
    QVector<UvoCurveMark> marks;
    for (auto _ : state) {
        marks.clear();
        f.replot(0);
        f.draw(&painter, &marks, 255, 1.0, 1.0, false);
    }
}
BENCHMARK(replotAndDrawPoints)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// y=(x^2)/2000 on x from -49.995 to 49.995 (y from -1 to 1.5), every
// thousandth: 99 991 points, near the most a replot draws. The first
// draw of the page (replot and draw, antialiased as the page draws)
// as points in each mark style (argument: the style, 0 the curve
// itself), and a pan by an arrow key's step, a twentieth of the view to
// the right and back, each step a replot and a draw.
void setBoundView(Page &page, QPainter &painter, double shift)
{
    page.options.AngleSystem = 1;
    page.options.ScaleRestriction = 0;
    page.options.x.Min = QString::number(-49.995 + shift);
    page.options.x.Max = QString::number(49.995 + shift);
    page.options.y.Min = QStringLiteral("-1");
    page.options.y.Max = QStringLiteral("1.5");
    page.options.x.ExpandScaleForArrows = page.options.y.ExpandScaleForArrows = false;
    page.plane.setOptionsAndLayout(PageRect, &page.options, &painter, &page.boxes);
}

UvoFunction5 boundFunction(Page &page, int style)
{
    UvoFunction5 f = page.function(QStringLiteral("y=(x^2)/2000"));
    f.options.plotAsPoints = style > 0;
    f.options.pointStyle = style;
    f.options.pointStepText = QStringLiteral("0.001");
    return f;
}

void firstDrawAtTheBound(benchmark::State &state)
{
    Page page;
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing);
    setBoundView(page, painter, 0.0);
    QVector<UvoCurveMark> marks;
    for (auto _ : state) {
        UvoFunction5 f = boundFunction(page, int(state.range(0)));
        marks.clear();
        f.replot(0);
        f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
        for (const UvoCurveMark &m : std::as_const(marks))
            m.draw(&painter, 1.0);
        benchmark::DoNotOptimize(f.sampledSections.data());
    }
}
BENCHMARK(firstDrawAtTheBound)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

void panAtTheBound(benchmark::State &state)
{
    Page page;
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing);
    UvoFunction5 f = boundFunction(page, int(state.range(0)));
    QVector<UvoCurveMark> marks;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 2;
        setBoundView(page, painter, step * 99.99 / 20.0);
        marks.clear();
        f.replot(0);
        f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
        for (const UvoCurveMark &m : std::as_const(marks))
            m.draw(&painter, 1.0);
    }
}
BENCHMARK(panAtTheBound)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace


UVO_BENCHMARK_MAIN()
