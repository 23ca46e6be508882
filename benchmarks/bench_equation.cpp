// Laying out and painting one typical equation (a fraction with a root, a
// power and Greek letters, as an annotation or a curve label shows it) on an
// image, the work every repaint of an equation does.
#include <QImage>
#include <QPainter>

#include "benchcommon.h"
#include "equation/uvoeengine.h"

namespace {

const QString Typical = QStringLiteral("f(x)=(sr(x^2+1))/(2pi)+al*sin(th x)-x^3");

// The typical equation parsed, and the image it is laid out and painted on.
struct TypicalEquation
{
    TypicalEquation() : options(0), image(600, 200, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        engine.setEquationText(Typical, options);
    }
    // Forgets the cached layout and lays the whole tree out again.
    UvoEBox layout()
    {
        engine.root.markForLayout();
        engine.layoutDirty = true;
        return engine.size(&painter, &options);
    }
    void paint() { engine.paint(&painter, 20, 120, &options); }

    UvoEOptions options;
    UvoEEngine engine;
    QImage image;
    QPainter painter;
};

// Layout of the whole tree, as after every parse or alignment.
void equationLayout(benchmark::State &state)
{
    TypicalEquation eq;
    for (auto _ : state)
        benchmark::DoNotOptimize(eq.layout());
}
BENCHMARK(equationLayout)->Unit(benchmark::kMicrosecond);

// Painting with the layout cached, as a repaint does.
void equationPaint(benchmark::State &state)
{
    TypicalEquation eq;
    eq.engine.size(&eq.painter, &eq.options);
    for (auto _ : state)
        eq.paint();
}
BENCHMARK(equationPaint)->Unit(benchmark::kMicrosecond);

// Layout and painting together.
void equationLayoutAndPaint(benchmark::State &state)
{
    TypicalEquation eq;
    for (auto _ : state) {
        eq.image.fill(Qt::white);
        eq.layout();
        eq.paint();
    }
}
BENCHMARK(equationLayoutAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace

UVO_BENCHMARK_MAIN()
