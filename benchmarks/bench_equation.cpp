// Laying out and painting one typical equation (a fraction with a root, a
// power and Greek letters, as an annotation or a curve label shows it) on an
// image, the work every repaint of an equation does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "equation/uvoeengine.h"

namespace {

const QString Typical = QStringLiteral("f(x)=(sr(x^2+1))/(2pi)+al*sin(th x)-x^3");

// Layout of the whole tree, as after every parse or alignment.
void equationLayout(benchmark::State &state)
{
    UvoEOptions options(0);
    UvoEEngine engine;
    engine.setEquationText(Typical, options);
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state) {
        engine.root.markForLayout();
        engine.layoutDirty = true;
        benchmark::DoNotOptimize(engine.size(&painter, &options));
    }
}
BENCHMARK(equationLayout)->Unit(benchmark::kMicrosecond);

// Painting with the layout cached, as a repaint does.
void equationPaint(benchmark::State &state)
{
    UvoEOptions options(0);
    UvoEEngine engine;
    engine.setEquationText(Typical, options);
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    engine.size(&painter, &options);
    for (auto _ : state)
        engine.paint(&painter, 20, 120, &options);
}
BENCHMARK(equationPaint)->Unit(benchmark::kMicrosecond);

// Layout and painting together.
void equationLayoutAndPaint(benchmark::State &state)
{
    UvoEOptions options(0);
    UvoEEngine engine;
    engine.setEquationText(Typical, options);
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state) {
        image.fill(Qt::white);
        engine.root.markForLayout();
        engine.layoutDirty = true;
        engine.size(&painter, &options);
        engine.paint(&painter, 20, 120, &options);
    }
}
BENCHMARK(equationLayoutAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
