// Annotation drawing: the repaint of an unchanged annotation (which must not
// parse again), the hover path that refills the page's working annotation
// on every mouse move in the annotation mode, and text from documents at
// and past the bounds on depth and length (goal: each under 1 s).
#include <benchmark/benchmark.h>

#include "annotations/annotationbounds.h"
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotation3properties.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"
#include "tests/annotations/annotationfixture.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTextEdit>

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

// A page's annotation as it comes out of a document: the record read back
// and the annotation drawn once (its text parsed and laid out).
void openAndDraw(const QByteArray &record, QPainter &painter)
{
    QDataStream in(record);
    prepareRecordStream(in);
    UvoAnnotation a;
    a.read(in);
    a.setAttached(true);
    a.draw(&painter, 1.0);
    benchmark::DoNotOptimize(a.textBox.width);
}

QByteArray recordHolding(const QString &html)
{
    UvoAnnotation a;
    a.text = html;
    return annotationRecord(a);
}

// Arguments: depth, and 1 for nested lists (div, ul, li) or 0 for nested
// inline elements (span, b, i). 1000 deep keeps its markup; 10000 deep is
// kept whole and drawn flat.
void BM_DeepTextOpened(benchmark::State &state)
{
    documentFileVersion = 5;
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QByteArray record = recordHolding(deepHtml(int(state.range(0)), state.range(1) != 0));
    for (auto _ : state)
        openAndDraw(record, painter);
    state.SetLabel(state.range(1) ? "div ul li" : "span b i");
}
BENCHMARK(BM_DeepTextOpened)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({UvoAnnotationBounds::maxDepth - 2, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

// The same text set on an annotation and drawn: the document reads it flat
// where it parses it.
void BM_DeepTextDrawn(benchmark::State &state)
{
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QString html = deepHtml(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        UvoAnnotation a;
        a.text = html;
        a.setAttached(true);
        a.draw(&painter, 1.0);
        benchmark::DoNotOptimize(a.textBox.width);
    }
    state.SetLabel(state.range(1) ? "div ul li" : "span b i");
}
BENCHMARK(BM_DeepTextDrawn)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

// The longest texts the bounds let through: HTML just under the length
// bound (short formatted paragraphs, equations found automatically), and
// the plain text a flattened text keeps at most, and one paragraph of
// thousands of short equations, of which the first 200 are typeset.
void BM_LongestTextOpened(benchmark::State &state)
{
    documentFileVersion = 5;
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QString html;
    if (state.range(0) == 2) {
        QString body = QStringLiteral("<p>");
        while (body.size() + 200 < UvoAnnotationBounds::maxHtmlLength)
            body += QStringLiteral("<span style=\" text-decoration: underline;\">x^2</span> a ");
        html = QStringLiteral("<html><body>") + body + QStringLiteral("</p></body></html>");
    } else if (state.range(0) == 0) {
        QString body;
        const QString paragraph = QStringLiteral(
            "<p style=\" margin-top:0px; margin-bottom:0px;\"><span style=\" font-weight:600;\">x^2 + "
            "%1</span> is y</p>\n");
        for (int i = 0; body.size() + 200 < UvoAnnotationBounds::maxHtmlLength; ++i)
            body += paragraph.arg(i);
        html = QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
    } else if (state.range(0) == 3) {
        html = QStringLiteral("<html><body><p>") + QString(UvoAnnotationBounds::maxHtmlLength - 100, QLatin1Char('z'))
            + QStringLiteral("</p></body></html>");
    } else {
        QString plain;
        while (plain.size() < UvoAnnotationBounds::maxPlainLength)
            plain += QStringLiteral("a line of the flat text, x = 2\n");
        html = QStringLiteral("<html><body>") + QStringLiteral("<b>").repeated(5000) + plain.toHtmlEscaped()
            + QStringLiteral("</body></html>");
    }
    const QByteArray record = recordHolding(html);
    for (auto _ : state)
        openAndDraw(record, painter);
    state.SetLabel(state.range(0) == 0   ? "html at the length bound"
                   : state.range(0) == 1 ? "flat text at its bounds"
                   : state.range(0) == 2 ? "equations past their bound"
                                         : "one word at the length bound");
}
BENCHMARK(BM_LongestTextOpened)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Argument: paragraphs. Opened and drawn once, equations found
// automatically as in a new annotation.
void BM_LongNoteOpened(benchmark::State &state)
{
    documentFileVersion = 5;
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QString html = noteWithBoldWords(int(state.range(0)));
    const QByteArray record = recordHolding(html);
    for (auto _ : state)
        openAndDraw(record, painter);
    state.SetLabel(QStringLiteral("%1 characters").arg(html.size()).toStdString());
}
BENCHMARK(BM_LongNoteOpened)->Arg(700)->Arg(1400)->Arg(2800)->Unit(benchmark::kMillisecond);

// The repaint of that note, drawn before and unchanged since.
void BM_LongNoteRedrawn(benchmark::State &state)
{
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    UvoAnnotation a;
    a.text = noteWithBoldWords(int(state.range(0)));
    a.setAttached(true);
    a.draw(&painter, 1.0);
    for (auto _ : state)
        a.draw(&painter, 1.0);
}
BENCHMARK(BM_LongNoteRedrawn)->Arg(700)->Unit(benchmark::kMillisecond);

// The annotation dialog opened on a long text and shown (its editor lays
// the text out): argument 0 the 700-paragraph note, 1 one word of a million
// characters, past the length bound and so shown flat and whole.
void BM_DialogOpened(benchmark::State &state)
{
    UvoAnnotation a;
    a.text = state.range(0) == 0 ? noteWithBoldWords(700)
                                 : QStringLiteral("<html><body><p>") + QString(1000000, QLatin1Char('z'))
            + QStringLiteral("</p></body></html>");
    for (auto _ : state) {
        UvoAnnotation3Properties dialog(&a);
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.ui.textEdit->document()->size());
    }
    state.SetLabel(state.range(0) == 0 ? "700 paragraphs" : "one word past the length bound");
}
BENCHMARK(BM_DialogOpened)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
