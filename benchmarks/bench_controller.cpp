// The controller of a graph page of ten functions at 1000 by 700 pixels.
//  - HoverMove: one pointer move, which rebuilds the hover annotation from
//    the points of interest and objects under the pointer; the goal is well
//    inside one 60 Hz frame (16.7 ms) so the pointer never lags.
//  - DragMarkedPoint: one move of a marked-point drag: an undo snapshot,
//    the move and one undo group.
//  - ArrowPanAtTheBound: y=(x^2)/2000 on x +-49.995 (y -1 to 1.5), arg 0 as
//    its curve, else drawn as points a thousandth apart (99 991 points) in
//    that mark style; one arrow key's pan to the right or back to the left,
//    the page drawn and its thumbnail in the film strip, as the window
//    does. Goal: within a quarter of a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>

#include "document/base/uvoundostack.h"
#include "document/mirluiinterface.h"
#include "benchmarks/pointsbound.h"
#include "document/uvographwidget.h"
#include "function/uvoconstantset.h"
#include "overlays/uvomarkedpoint.h"

namespace {

const QRect PageRect(0, 0, 1000, 700);

const QStringList typical = {"y=x^2-3", "y=sin(x)", "y=1/(x-2)", "y=sqrt(x+4)", "y=2^x",
                             "y=abs(x)-1", "y=x^3/10-x", "y=cos(2x)+1", "y=ln(x)", "y=-x/2+3"};

struct Page
{
    Page() : page(nullptr, true, true, 1.0)
    {
        for (int i = 0; i < typical.size(); ++i) {
            UvoFunction5 f(&page.plane);
            f.options = page.options.functionOptions[i % 10];
            f.options.equationText = typical.at(i);
            f.options.constants = page.constants;
            page.functions.append(f);
        }
        page.SetAllChange(true);
        QImage image(PageRect.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        page.draw(&painter, PageRect);
    }
    void move(QPoint p, Qt::MouseButtons buttons)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, buttons, Qt::NoModifier);
        page.controller->mouseMove(&e, &page, page.undoStack, &page.hoverAnnotation,
                                   &page.annotationDefaults);
    }
    UvoGraphWidget page;
};

void HoverMove(benchmark::State &state)
{
    Page p;
    int x = 0;
    for (auto _ : state) {
        // Along the curve y = x^2 - 3, where points of interest lie near.
        const double wx = -3.0 + (x++ % 600) * 0.01;
        const UvoPoint s = p.page.plane.worldToScreen(UvoPoint(wx, wx * wx - 3));
        p.move(s.toPoint(), Qt::NoButton);
    }
}
BENCHMARK(HoverMove)->Unit(benchmark::kMicrosecond);

void DragMarkedPoint(benchmark::State &state)
{
    Page p;
    auto *m = new UvoMarkedPoint(p.page.options.markedPointOptions);
    m->xText = QStringLiteral("1");
    m->yText = QStringLiteral("1");
    p.page.addMarkedPoint(m);
    p.page.SetAllChange(true);
    QImage image(PageRect.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        p.page.draw(&painter, PageRect);
    }
    const QPoint start = p.page.plane.worldToScreen(UvoPoint(1, 1)).toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), QPointF(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    p.page.controller->mousePress(&press, &p.page, &p.page.hoverAnnotation);
    int i = 0;
    for (auto _ : state)
        p.move(start + QPoint(1 + (i++ % 50), 1), Qt::LeftButton);
}
BENCHMARK(DragMarkedPoint)->Unit(benchmark::kMicrosecond);

void ArrowPanAtTheBound(benchmark::State &state)
{
    UvoGraphWidget page(nullptr, true, true, 1.0);
    UvoFunction5 f(&page.plane);
    f.options = page.options.functionOptions[0];
    setPointsAtTheBound(f, int(state.range(0)));
    f.options.constants = page.constants;
    page.functions.append(f);
    UvoOptionPlane5 &o = page.options.planeOptions;
    setPointsAtTheBoundView(o);
    page.setOptions(&page.options);
    page.SetAllChange(true);
    QImage image(PageRect.size(), QImage::Format_ARGB32_Premultiplied);
    QImage thumbnail(112, 75, QImage::Format_ARGB32_Premultiplied);
    auto draw = [&] {
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing); // as the window draws the page
            page.draw(&painter, PageRect);
        }
        QPainter painter(&thumbnail);
        page.drawThumbnail(&painter, QColor(240, 255, 240), 0, 0, 112, 75);
    };
    draw();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        page.controller->keyPress(&page, page.undoStack, &key, &page.hoverAnnotation);
        draw();
    }
    int drawn = 0;
    for (const UvoSampleBuffer &b : page.functions[0].sampledSections)
        for (const UvoCurveSample &s : b.samples)
            drawn += s.visible;
    state.counters["drawn"] = double(drawn);
}
BENCHMARK(ArrowPanAtTheBound)->Arg(0)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
