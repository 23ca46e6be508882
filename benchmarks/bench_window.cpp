// The document window on the offscreen platform, painting as it does on a
// screen (its backing store, the page and the film strip).
//  - ArrowPanAtTheBound: y=(x^2)/2000 on x +-49.995 (y -1 to 1.5) in
//    radians, arg 0 as its curve, else drawn as points a thousandth apart
//    (99 991 points) in that mark style; one arrow key's pan to the right or
//    back to the left and the window's repaint. The CPU time is the whole
//    program's. Goal: within a quarter of a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "app/mirell.h"
#include "document/uvographiccollection.h"
#include "benchmarks/pointsbound.h"
#include "document/uvographwidget.h"
#include "function/uvoconstantset.h"
#include "tests/app/scriptedprompts.h"

namespace {

void ArrowPanAtTheBound(benchmark::State &state)
{
    ScriptedPrompts prompts;
    Mirell w;
    w.setArguments({QStringLiteral("Mirell")});
    w.init();
    w.resize(1100, 800);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        state.SkipWithError("no window");
        return;
    }
    UvoGraphWidget *page = w.currentPage();
    UvoFunction5 f(&page->plane);
    f.options = page->options.functionOptions[0];
    setPointsAtTheBound(f, int(state.range(0)));
    f.options.constants = page->constants;
    page->functions.clear();
    page->functions.append(f);
    UvoOptionPlane5 &o = page->options.planeOptions;
    setPointsAtTheBoundView(o);
    page->setOptions(&page->options);
    page->SetAllChange(true);
    w.repaint();
    QApplication::processEvents();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        QTest::keyClick(page, right ? Qt::Key_Right : Qt::Key_Left);
        w.repaint();
        QApplication::processEvents();
    }
    int drawn = 0;
    for (const UvoSampleBuffer &b : page->functions[0].sampledSections)
        for (const UvoCurveSample &s : b.samples)
            drawn += s.visible;
    state.counters["drawn"] = double(drawn);
    state.counters["listed"] = double(page->functions[0].pointsOfInterest.size());
}
BENCHMARK(ArrowPanAtTheBound)->Arg(0)->Arg(3)->Arg(9)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Rederu"));
    app.setApplicationName(QStringLiteral("Uvo Graph 5 Bench Window"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
