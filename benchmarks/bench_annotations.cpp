// Annotation drawing: the repaint of an unchanged annotation (which must not
// parse again) and the hover path that refills the page's working
// annotation on every mouse move in the annotation mode.
#include <benchmark/benchmark.h>

#include "annotations/uvoannotation.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

namespace {

void fillIntegral(UvoAnnotation &a, int step)
{
    a.setSubstitution(QStringLiteral("$equation"), QStringLiteral("int(0,2) x^2 dx"));
    a.setSubstitution(QStringLiteral("$integral"), QString::number(2.666667 + step * 1e-6));
}

UvoAnnotation *integralAnnotation()
{
    auto *a = new UvoAnnotation;
    a->addSubstitution(QStringLiteral("$equation"), QString());
    a->addSubstitution(QStringLiteral("$integral"), QString());
    a->setPlainText(QStringLiteral("$equation = $integral"));
    fillIntegral(*a, 0);
    a->anchorPoint = QPointF(300, 200);
    a->options.anchorType = 6;
    a->hasAnchorObject = true;
    a->showAnchorMark = true;
    a->setAttached(true);
    return a;
}

void BM_RedrawUnchanged(benchmark::State &state)
{
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    UvoAnnotation *a = integralAnnotation();
    a->draw(&painter, 1.0);
    for (auto _ : state)
        a->draw(&painter, 1.0);
    delete a;
}
BENCHMARK(BM_RedrawUnchanged)->Unit(benchmark::kMicrosecond);

void BM_HoverPath(benchmark::State &state)
{
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    UvoAnnotation *a = integralAnnotation();
    int step = 0;
    for (auto _ : state) {
        a->setPlainText(QStringLiteral("$equation = $integral"));
        fillIntegral(*a, ++step);
        a->draw(&painter, 1.0);
    }
    delete a;
}
BENCHMARK(BM_HoverPath)->Unit(benchmark::kMicrosecond);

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
