// One paint of the typeset symbol behind the integral, limit and root
// wizards' boxes, at the wizards' own frame sizes and at a large one: the
// fit measures the symbol's ink on scratch images, so its cost grows with
// the frame.
#include <QImage>
#include <QPainter>

#include "benchcommon.h"
#include "properties/equation/uvoepreview.h"

namespace {

void preview(benchmark::State &state, const QString &text, QRect frame)
{
    QImage image(frame.right() + 20, frame.bottom() + 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state) {
        paintWizardPreview(&painter, frame, text);
        benchmark::ClobberMemory();
    }
}

void integralPreview(benchmark::State &state)
{
    preview(state, QStringLiteral("int"), QRect(11, 11, 77, 154));
}
void limitPreview(benchmark::State &state)
{
    preview(state, QStringLiteral("lim(->)"), QRect(11, 11, 222, 94));
}
void rootPreview(benchmark::State &state)
{
    preview(state, QStringLiteral("sr( )"), QRect(11, 11, 184, 175));
}
void rootPreviewLarge(benchmark::State &state)
{
    preview(state, QStringLiteral("sr( )"), QRect(11, 11, 800, 600));
}

} // namespace

BENCHMARK(integralPreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(limitPreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(rootPreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(rootPreviewLarge)->Unit(benchmark::kMicrosecond);

UVO_BENCHMARK_MAIN()
