// Laying out and drawing a default plane (grid, axes, numbers, notations) at
// 1000 by 700 pixels on an image, the work a page repaint does for its plane.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "plane/uvoplane5.h"

namespace {

UvoOptionPlane5 defaultOptions()
{
    UvoOptionPlane5 options;
    options.setDefaults(0, QStringLiteral("Plane"));
    return options;
}

const QRect PageRect(0, 0, 1000, 700);

void planeLayout(benchmark::State &state)
{
    const UvoOptionPlane5 options = defaultOptions();
    QImage image(PageRect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    for (auto _ : state) {
        plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
        benchmark::DoNotOptimize(plane.origin);
    }
}
BENCHMARK(planeLayout)->Unit(benchmark::kMicrosecond);

void planeDraw(benchmark::State &state)
{
    const UvoOptionPlane5 options = defaultOptions();
    QImage image(PageRect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
    for (auto _ : state) {
        image.fill(Qt::white);
        plane.drawBackgroundAndGrid(&painter);
        plane.drawAxes(&painter, false, false);
    }
}
BENCHMARK(planeDraw)->Unit(benchmark::kMicrosecond);

void planeLayoutAndDraw(benchmark::State &state)
{
    const UvoOptionPlane5 options = defaultOptions();
    QImage image(PageRect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    for (auto _ : state) {
        image.fill(Qt::white);
        plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
        plane.drawBackgroundAndGrid(&painter);
        plane.drawAxes(&painter, false, false);
    }
}
BENCHMARK(planeLayoutAndDraw)->Unit(benchmark::kMicrosecond);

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
