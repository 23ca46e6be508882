// Opening a document of 100 graph pages through the program's own reader
// (Mirell::loadDocument: header, collection, pages, geometry), as File ›
// Open does before it shows the pages. Each page holds three functions, a
// tangent and an annotation; the settings file holds the saved defaults, as
// it does once the preferences have been stored.
//  - OpenDocument/100: the whole read; the goal is at most 150 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDataStream>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "annotations/uvoannotationlist.h"
#include "app/mirell.h"
#include "app/uvodocumentfile.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvotangentline.h"

namespace {

// Writes a document of `pages` pages and returns its path.
QString writeDocument(const QString &folder, int pages)
{
    UvoGraphCollection collection;
    for (int i = 0; i < pages; ++i) {
        UvoGraphWidget *page = collection.newDocumentPage();
        for (const QString &text : {QStringLiteral("y=x^2-%1"), QStringLiteral("y=sin(x)+%1"),
                                    QStringLiteral("y<%1x+1")}) {
            UvoFunction5 f(&page->plane);
            f.options.equationText = text.arg(i);
            f.options.constants = page->constants;
            page->functions.append(f);
        }
        auto *tangent = new UvoTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = QStringLiteral("1.5");
        page->tangents->append(tangent);
        auto *note = new UvoAnnotation;
        note->text = QStringLiteral("Page %1").arg(i + 1);
        page->annotations->append(note);
        collection.addGraphic(page);
    }
    const QString path = folder + QStringLiteral("/hundred.uvog");
    saveDataFile(path,
                 [&collection](QDataStream &s) {
                     writeDocumentHeader(s, UvoDocumentHeader());
                     s << collection << QByteArray() << QByteArray();
                     return s.status() == QDataStream::Ok;
                 },
                 nullptr);
    qDeleteAll(collection.pages);
    return path;
}

void OpenDocument(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = writeDocument(folder.path(), int(state.range(0)));
    Mirell window;
    for (auto _ : state) {
        UvoGraphCollection target;
        QByteArray geometry;
        if (!window.loadDocument(path, &target, geometry) || target.count() != state.range(0)) {
            state.SkipWithError("the document did not read");
            break;
        }
        state.PauseTiming();
        qDeleteAll(target.pages);
        target.pages.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenDocument)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // never the user's settings
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Rederu"));
    QCoreApplication::setApplicationName(QStringLiteral("Uvo Graph 5"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The saved defaults, as the preferences store them.
    UvoOptionGraph4().writeSettings(QStringLiteral("UvoG"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
