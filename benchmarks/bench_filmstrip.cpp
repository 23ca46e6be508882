// Repainting a film strip of ten graph pages, each with a function, into
// an image (the work of one strip update after a page changes).
#include <benchmark/benchmark.h>

#include "document/uvofilmstrip.h"
#include "document/uvographicthumbnails.h"
#include "document/uvographwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

static void BM_FilmStripTenPages(benchmark::State &state)
{
    UvoFilmStrip strip;
    strip.resize(1200, 80);
    QVector<UvoGraphWidget *> pages;
    for (int i = 0; i < 10; ++i) {
        auto *page = new UvoGraphWidget(nullptr, true, true, 1.5, nullptr);
        UvoFunction5 f(&page->plane);
        f.options.equationText = QStringLiteral("y=x^2-%1").arg(i);
        page->functions.append(f);
        page->SetAllChange(true);
        page->pageRect = QRect(0, 0, 800, 600);
        pages << page;
        strip.addGraphic(page);
    }
    UvoGraphicThumbnails *thumbs = strip.thumbnails();
    QImage image(thumbs->size().expandedTo(QSize(1200, 80)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (UvoGraphWidget *page : pages)
            page->SetAllChange(true);  // as after an edit: every picture is drawn afresh
        thumbs->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    qDeleteAll(pages);
}
BENCHMARK(BM_FilmStripTenPages)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
