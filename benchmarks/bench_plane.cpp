// Laying out and drawing a default plane (grid, axes, numbers, notations) at
// 1000 by 700 pixels on an image, the work a page repaint does for its plane.
#include <QImage>
#include <QPainter>

#include "benchcommon.h"
#include "plane/uvoplane5.h"

namespace {

// A default plane and the image it is laid out and drawn on.
struct PlanePage
{
    PlanePage() : image(PageRect.size(), QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        options.setDefaults(0, QStringLiteral("Plane"));
    }
    void layout() { plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes); }
    void draw()
    {
        image.fill(Qt::white);
        plane.drawBackgroundAndGrid(&painter);
        plane.drawAxes(&painter, false, false);
    }

    UvoOptionPlane5 options;
    QImage image;
    QPainter painter;
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
};

void planeLayout(benchmark::State &state)
{
    PlanePage page;
    for (auto _ : state) {
        page.layout();
        benchmark::DoNotOptimize(page.plane.origin);
    }
}
BENCHMARK(planeLayout)->Unit(benchmark::kMicrosecond);

void planeDraw(benchmark::State &state)
{
    PlanePage page;
    page.layout();
    for (auto _ : state)
        page.draw();
}
BENCHMARK(planeDraw)->Unit(benchmark::kMicrosecond);

void planeLayoutAndDraw(benchmark::State &state)
{
    PlanePage page;
    page.painter.setRenderHint(QPainter::Antialiasing);
    for (auto _ : state) {
        page.layout();
        page.draw();
    }
}
BENCHMARK(planeLayoutAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace

UVO_BENCHMARK_MAIN()
