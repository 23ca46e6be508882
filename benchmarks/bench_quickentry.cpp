// A keystroke in the Quick Entry page of a graph with ten functions: the
// page rebuilds the graph's whole function list from the text, and the
// equation preview of the selected line is painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextEdit>

#include "document/uvographwidget.h"
#include "properties/uvogquickentrypage.h"
#include "properties/widgets/equationpreview.h"

namespace {

const QString TenFunctions = QStringLiteral(
    "y=sin(x)\ny=x^2-3x+1\ny=sr(x+4)\ny=2^x\ny=ln(x)\ny=1/(x-2)\ny=abs(x)-3\nx^2+y^2=9\ny>x-1\ny=cos(2x)+1");

void quickEntryKeystroke(benchmark::State &state)
{
    UvoGraphWidget graph;
    UvoGQuickEntryPage page(&graph);
    auto *entry = page.findChild<QTextEdit *>(QStringLiteral("functionEntry"));
    entry->setPlainText(TenFunctions);
    QTextCursor cursor(entry->document());
    cursor.movePosition(QTextCursor::End);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("1")); // one keystroke: the list is rebuilt
        cursor.deletePreviousChar();            // and back
    }
    benchmark::DoNotOptimize(graph.functions.size());
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(quickEntryKeystroke)->Unit(benchmark::kMicrosecond);

void equationPreview(benchmark::State &state)
{
    QImage image(300, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state)
        benchmark::DoNotOptimize(paintEquationPreview(&painter, QRect(0, 0, 300, 120), QStringLiteral("y=x^2-3x+1")));
}
BENCHMARK(equationPreview)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // never the user's settings
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
