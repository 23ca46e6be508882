// A graph page drawn at 1000 by 700 pixels, as the window repaints it.
//  - FullFrame: ten typical functions, every change flag set (compile,
//    sample, crossings, paint).
//  - RepaintUnchanged: the same page drawn again with nothing changed; the
//    goal is at most a third of a full frame.
//  - SliderStep: ten functions that use a; a changes, the page draws; the
//    goal is one 60 Hz frame (16.7 ms).
//  - FeasibleRegionGrid / FeasibleRegionPolygon: three inequalities shaded as
//    one feasible region with "FRDivisions" 500.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include "document/uvographwidget.h"
#include "function/uvoconstantset.h"

namespace {

const QRect PageRect(0, 0, 1000, 700);

struct Page
{
    explicit Page(const QStringList &texts) : page(nullptr, true, false, 1.0),
        image(PageRect.size(), QImage::Format_ARGB32_Premultiplied)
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
        page.draw(&painter, PageRect);
    }
    UvoGraphWidget page;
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

void SliderStep(benchmark::State &state)
{
    Page p(usingA);
    p.draw();
    UvoConstant *a = p.page.constants->constant(0);
    double value = 1.0;
    for (auto _ : state) {
        value = value > 2.0 ? 1.0 : value + 0.1;
        a->value = value;
        p.draw();
    }
}
BENCHMARK(SliderStep)->Unit(benchmark::kMillisecond);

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
