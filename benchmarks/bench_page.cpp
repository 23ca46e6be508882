// A graph page drawn at 1000 by 700 pixels, as the window repaints it.
//  - FullFrame: ten typical functions, every change flag set (compile,
//    sample, crossings, paint).
//  - RepaintUnchanged: the same page drawn again with nothing changed; the
//    goal is at most a third of a full frame.
//  - SliderStep: ten functions that use a; a changes, the page draws; the
//    goal is one 60 Hz frame (16.7 ms).
//  - SliderStepWithIntegrals: the same with an exact integral from -1 to 3
//    under each function (one across the pole of a/(x-2), one over the
//    stretch where ln(a*x) is undefined), whose figures are worked out anew
//    at every step; the same goal.
//  - FeasibleRegionGrid / FeasibleRegionPolygon: three inequalities shaded as
//    one feasible region with "FRDivisions" 500.
//  - Frame/N: a full frame of N functions, the ten typical texts repeated
//    with shifted constants; the summary prints the ratio of 100 to 10
//    functions (the goal is a cost linear in the number of functions: at
//    most 10.5) and the 1000-function page (goal at most 1 s).
//  - FrameWithAlgebra / FrameWithoutAlgebra: the full frame of the ten
//    typical functions (each asks the algebra program for its fraction),
//    with the program found and with it hidden from PATH; the summary
//    prints their ratio (goal: no slower without it).
//  - FrameAt/W/H: the full frame of the ten typical functions on a page of
//    W by H pixels, up to a maximised window on a 4K screen; the summary
//    prints the ratio of 4000 x 2800 to 2000 x 1400 (four times the pixels;
//    goal at most 4.5).
//  - ViewChange: one line of just under 3000 characters,
//    y=sin(x)+sin(2x)+sin(3x)+..., in radians; the view is zoomed in and
//    out by half in turn, as the zoom keys do, and the page draws (goal: far
//    within the second that no step may take).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <cstdio>
#include <map>
#include <string>

#include "benchmarks/pointsbound.h"
#include "document/uvographwidget.h"
#include "function/uvoalgebrabridge.h"
#include "function/uvoconstantset.h"
#include "overlays/uvointegralfunction.h"

namespace {

const QRect PageRect(0, 0, 1000, 700);

struct Page
{
    explicit Page(const QStringList &texts, QRect rect = PageRect) : page(nullptr, true, false, 1.0),
        rect(rect), image(rect.size(), QImage::Format_ARGB32_Premultiplied)
    {
        for (int i = 0; i < texts.size(); ++i) {
            UvoFunction5 f(&page.plane);
            f.options = page.options.functionOptions[i % 10];
            f.options.equationText = texts.at(i);
            f.options.constants = page.constants;
            page.functions.append(f);
        }
        page.SetAllChange(true);
    }
    void draw()
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        page.draw(&painter, rect);
    }
    UvoGraphWidget page;
    QRect rect;
    QImage image;
};

const QStringList typical = {"y=x^2-3", "y=sin(x)", "y=1/(x-2)", "y=sqrt(x+4)", "y=2^x",
                             "y=abs(x)-1", "y=x^3/10-x", "y=cos(2x)+1", "y=ln(x)", "y=-x/2+3"};

const QStringList usingA = {"y=a*x^2-3", "y=sin(a*x)", "y=a/(x-2)", "y=sqrt(x+a)", "y=a^x",
                            "y=abs(x)-a", "y=x^3/10-a*x", "y=cos(a*x)+1", "y=ln(a*x)", "y=-x/a+3"};

void FullFrame(benchmark::State &state)
{
    Page p(typical);
    for (auto _ : state) {
        p.page.SetAllChange(true);
        p.draw();
    }
}
BENCHMARK(FullFrame)->Unit(benchmark::kMillisecond);

void RepaintUnchanged(benchmark::State &state)
{
    Page p(typical);
    p.draw();
    for (auto _ : state)
        p.draw();
}
BENCHMARK(RepaintUnchanged)->Unit(benchmark::kMillisecond);

// Moves the slider a from 1 to 2 and back in steps of 0.1, drawing the
// page at each step.
void stepSlider(benchmark::State &state, Page &p)
{
    p.draw();
    UvoConstant *a = p.page.constants->constant(0);
    double value = 1.0;
    for (auto _ : state) {
        value = value > 2.0 ? 1.0 : value + 0.1;
        a->value = value;
        p.draw();
    }
}

void SliderStep(benchmark::State &state)
{
    Page p(usingA);
    stepSlider(state, p);
}
BENCHMARK(SliderStep)->Unit(benchmark::kMillisecond);

void SliderStepWithIntegrals(benchmark::State &state)
{
    Page p(usingA);
    for (int i = 0; i < usingA.size(); ++i) {
        auto *integral = new UvoIntegralFunction(p.page.options.integralOptions);
        integral->functionIndex = i;
        integral->secondFunctionIndex = -1;
        integral->fromText = QStringLiteral("-1");
        integral->toText = QStringLiteral("3");
        p.page.addIntegral(integral);
    }
    stepSlider(state, p);
}
BENCHMARK(SliderStepWithIntegrals)->Unit(benchmark::kMillisecond);

void feasibleRegion(benchmark::State &state, bool solid)
{
    Page p({"y>x", "y<2-x", "y>-3+x^2/10"});
    p.page.options.FROnly = true;
    p.page.options.FRSolid = solid;
    p.page.options.FRDivisions = 500;
    for (auto _ : state) {
        p.page.SetAllChange(true);
        p.draw();
    }
}

void FeasibleRegionGrid(benchmark::State &state)
{
    feasibleRegion(state, false);
}
BENCHMARK(FeasibleRegionGrid)->Unit(benchmark::kMillisecond);

void FeasibleRegionPolygon(benchmark::State &state)
{
    feasibleRegion(state, true);
}
BENCHMARK(FeasibleRegionPolygon)->Unit(benchmark::kMillisecond);

// The ten typical texts, repeated with their constants shifted: the n-th
// copy adds n/7 to every curve.
QStringList repeatedTypical(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        const int copy = i / int(typical.size());
        QString t = typical.at(i % typical.size());
        if (copy > 0)
            t += QStringLiteral("+%1").arg(copy / 7.0, 0, 'g', 6);
        texts.append(t);
    }
    return texts;
}

void Frame(benchmark::State &state)
{
    Page p(repeatedTypical(int(state.range(0))));
    for (auto _ : state) {
        p.page.SetAllChange(true);
        p.draw();
    }
}
BENCHMARK(Frame)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Arg(1000)->Iterations(2)->Unit(benchmark::kMillisecond);

void algebraFrame(benchmark::State &state, bool hidden)
{
    const QByteArray path = qgetenv("PATH");
    if (hidden)
        qputenv("PATH", "");
    // A fresh start: no remembered answers, no pause.
    UvoAlgebraBridge::instance().setProgram(QStringLiteral("mathomatic"));
    Page p(typical);
    for (auto _ : state) {
        p.page.SetAllChange(true);
        p.draw();
    }
    qputenv("PATH", path);
    UvoAlgebraBridge::instance().setProgram(QStringLiteral("mathomatic"));
}

void FrameWithAlgebra(benchmark::State &state)
{
    algebraFrame(state, false);
}
BENCHMARK(FrameWithAlgebra)->Unit(benchmark::kMillisecond);

void FrameWithoutAlgebra(benchmark::State &state)
{
    algebraFrame(state, true);
}
BENCHMARK(FrameWithoutAlgebra)->Unit(benchmark::kMillisecond);

void FrameAt(benchmark::State &state)
{
    Page p(typical, QRect(0, 0, int(state.range(0)), int(state.range(1))));
    // A window already on the screen: the first paint is behind it.
    p.draw();
    for (auto _ : state) {
        p.page.SetAllChange(true);
        p.draw();
    }
}
BENCHMARK(FrameAt)->Args({1000, 700})->Args({2000, 1400})->Args({4000, 2800})->Unit(benchmark::kMillisecond);

// y=sin(x)+sin(2x)+... grown to just under 3000 characters.
QString denseSumOfSines()
{
    QString text = QStringLiteral("y=sin(x)");
    for (int k = 2;; ++k) {
        const QString term = QStringLiteral("+sin(%1x)").arg(k);
        if (text.size() + term.size() >= 3000)
            return text;
        text += term;
    }
}

void ViewChange(benchmark::State &state)
{
    Page p({denseSumOfSines()});
    UvoOptionPlane5 &o = p.page.options.planeOptions;
    o.AngleSystem = 1;
    o.x.AutoMin = o.x.AutoMax = o.y.AutoMin = o.y.AutoMax = false;
    p.page.setOptions(&p.page.options);
    p.draw();
    bool zoomedIn = false;
    for (auto _ : state) {
        zoomedIn = !zoomedIn;
        const QString e = zoomedIn ? QStringLiteral("5") : QStringLiteral("10");
        o.x.Min = o.y.Min = "-" + e;
        o.x.Max = o.y.Max = e;
        p.page.SetAllChange(true);
        p.draw();
    }
}
BENCHMARK(ViewChange)->Unit(benchmark::kMillisecond);

// A sum of `term` (with %1 the k of each term, none for 1) for k from 1 on,
// up to `last` or just under 3000 characters.
QString sumOfTerms(const QString &term, int last)
{
    QString text = QStringLiteral("y=") + term.arg(QString());
    for (int k = 2; k <= last; ++k) {
        const QString next = QStringLiteral("+") + term.arg(k);
        if (text.size() + next.size() >= 3000)
            break;
        text += next;
    }
    return text;
}

// Views dense with poles, stepped as the keys step the window: arg 0 picks
// the line (the sum of 1/sin(kx) up to k = 50 on +-100000 degrees, the sum
// of tan(kx) up to k = 30 on +-100000 radians, a 3000-character sum of
// 1/sin(kx) on +-10 and on +-100000 radians), arg 1 the step (0: PageDown
// and PageUp, the view halved and doubled in turn; 1: an arrow key's pan
// by a tenth of the view, to and fro). Goal: each step well within a second.
void DensePolesViewChange(benchmark::State &state)
{
    struct Line
    {
        QString text;
        int angles;
        double half;
    };
    static const Line lines[] = {
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 50), 0, 100000},
        {sumOfTerms(QStringLiteral("tan(%1x)"), 30), 1, 100000},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 1000), 1, 10},
        {sumOfTerms(QStringLiteral("1/sin(%1x)"), 1000), 1, 100000},
    };
    const Line &line = lines[state.range(0)];
    Page p({line.text});
    UvoOptionPlane5 &o = p.page.options.planeOptions;
    o.AngleSystem = line.angles;
    o.ScaleRestriction = 0;
    o.x.AutoMin = o.x.AutoMax = o.y.AutoMin = o.y.AutoMax = false;
    o.x.Min = QString::number(-line.half);
    o.x.Max = QString::number(line.half);
    p.page.setOptions(&p.page.options);
    p.draw();
    bool stepped = false;
    for (auto _ : state) {
        stepped = !stepped;
        const double shift = state.range(1) == 1 && stepped ? line.half / 5.0 : 0.0;
        const double half = state.range(1) == 0 && stepped ? line.half / 2.0 : line.half;
        o.x.Min = QString::number(shift - half);
        o.x.Max = QString::number(shift + half);
        p.page.SetAllChange(true);
        p.draw();
    }
}
BENCHMARK(DensePolesViewChange)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// y=(x^2)/2000 on x from -49.995 to 49.995 (y from -1 to 1.5) in radians,
// arg 0 the curve, else drawn as points a thousandth apart in that mark
// style: 99 991 points, near the most a page draws, drawn antialiased as
// the window draws the page. Arg 1 is the step: 0
// the first draw (every change flag set, as a page opened), 1 an arrow
// key's pan by a tenth of the view, to and fro. Goal: the first draw of
// the points at most about three times the curve's, the pan well within a
// quarter of a second.
void PointsAtTheBound(benchmark::State &state)
{
    Page p({QStringLiteral("y=(x^2)/2000")});
    setPointsAtTheBound(p.page.functions[0], int(state.range(0)));
    UvoOptionPlane5 &o = p.page.options.planeOptions;
    setPointsAtTheBoundView(o);
    p.page.setOptions(&p.page.options);
    // Drawn as the window draws the page, antialiased.
    auto draw = [&p] {
        p.image.fill(Qt::white);
        QPainter painter(&p.image);
        painter.setRenderHint(QPainter::Antialiasing);
        p.page.draw(&painter, p.rect);
    };
    draw();
    bool stepped = false;
    for (auto _ : state) {
        if (state.range(1) == 1) {
            stepped = !stepped;
            const double shift = stepped ? 9.999 : 0.0;
            o.x.Min = QString::number(shift - 49.995);
            o.x.Max = QString::number(shift + 49.995);
        }
        p.page.SetAllChange(true);
        draw();
    }
}
BENCHMARK(PointsAtTheBound)->ArgsProduct({{0, 3, 9}, {0, 1}})->Unit(benchmark::kMillisecond);

// Prints the usual console output and keeps each benchmark's wall time per
// iteration in milliseconds for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The fastest repetition, or the median when only aggregates are
        // reported.
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            std::string name = run.benchmark_name();
            if (run.run_type == Run::RT_Aggregate) {
                const std::string suffix = "_median";
                if (run.aggregate_name != "median" || name.size() < suffix.size())
                    continue;
                name.resize(name.size() - suffix.size());
            }
            const double t = run.GetAdjustedRealTime();
            const auto known = times.find(name);
            if (known == times.end() || t < known->second)
                times[name] = t;
        }
    }
    // The time of the benchmark, or 0 when it did not run.
    double time(const std::string &name) const
    {
        const auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ten = reporter.time("Frame/10"), hundred = reporter.time("Frame/100");
    if (ten > 0 && hundred > 0)
        std::printf("ratio of 100 to 10 functions: %.2f (goal at most 10.5)\n", hundred / ten);
    const double thousand = reporter.time("Frame/1000/iterations:2");
    if (thousand > 0)
        std::printf("1000 functions: %.0f ms (goal at most 1000 ms)\n", thousand);
    const double with = reporter.time("FrameWithAlgebra"), without = reporter.time("FrameWithoutAlgebra");
    if (with > 0 && without > 0)
        std::printf("frame without / with the algebra program: %.2f (goal at most 1.0)\n", without / with);
    const double small = reporter.time("FrameAt/2000/1400"), large = reporter.time("FrameAt/4000/2800");
    if (small > 0 && large > 0)
        std::printf("frame at 4000 x 2800 / 2000 x 1400: %.2f (goal at most 4.5)\n", large / small);
    const double full = reporter.time("FullFrame");
    if (full > 0)
        std::printf("full frame, ten functions: %.2f ms (goal at most 7.5 ms)\n", full);
    benchmark::Shutdown();
    return 0;
}
