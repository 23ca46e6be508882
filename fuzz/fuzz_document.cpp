// Arbitrary bytes to the document body readers: the first byte chooses a
// collection record (which falls back to the two older single-page
// layouts) or one page record. A damaged document must load nothing
// harmful: no crash, no hang, no allocation beyond what its bytes hold.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"
#include "function/uvofunction5.h"
#include "annotations/uvoannotationlist.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalues.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvotangentline.h"
#include "fuzzcommon.h"

namespace {

// Nested elements around a text, as a document written elsewhere may hold
// annotation HTML.
QString deepHtml(int depth)
{
    static const char *const tags[] = {"div", "ul", "li"};
    QString open, close;
    for (int i = 0; i < depth; ++i) {
        open += QStringLiteral("<%1>").arg(QLatin1String(tags[i % 3]));
        close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tags[i % 3])));
    }
    return QStringLiteral("<html><body>") + open + QStringLiteral("deep") + close
        + QStringLiteral("</body></html>");
}

UvoAnnotation *annotation(const QString &html, double x, double y)
{
    auto *a = new UvoAnnotation;
    a->text = html;
    a->position = UvoPoint{x, y};
    a->addSubstitution(QStringLiteral("$point"), QStringLiteral("(1, 2)"));
    return a;
}

// A full document: four pages with functions of every kind, each overlay,
// slider constants, and annotations of rich text, a list, and HTML nested
// past the depth the annotations keep.
void fullDocument(UvoGraphCollection &collection)
{
    const QStringList texts[] = {
        {QStringLiteral("y=x^2-1"), QStringLiteral("y=a*sin(x)+b"), QStringLiteral("x^2+y^2=9")},
        {QStringLiteral("y<2x+1"), QStringLiteral("r=2cos(3th)"), QStringLiteral("(cos(t),sin(2t))")},
        {QStringLiteral("y=sqrt(x)"), QStringLiteral("y=1/(x-2)")},
        {QStringLiteral("y=abs(x)")},
    };
    for (int p = 0; p < 4; ++p) {
        UvoGraphWidget *page = collection.newDocumentPage();
        for (const QString &text : texts[p]) {
            UvoFunction5 f(&page->plane);
            f.options.equationText = text;
            page->functions.append(f);
        }
        auto *tangent = new UvoTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = QStringLiteral("1.5");
        page->tangents->append(tangent);
        auto *integral = new UvoIntegralFunction;
        integral->functionIndex = 0;
        page->integrals->append(integral);
        auto *point = new UvoMarkedPoint;
        point->functionIndex = 0;
        point->xText = QStringLiteral("2");
        page->markedPoints->append(point);
        auto *table = new UvoTableOfValues;
        table->functionIndex = 0;
        page->tables->append(table);
        if (!page->annotations) {
            page->annotations = new UvoAnnotationList;
            page->ownsAnnotations = true;
        }
        page->annotations->append(annotation(
            QStringLiteral("<html><body><p>The vertex of <span style=\" text-decoration: underline;\">"
                           "y=x^2-1</span> is $point</p><ul><li>one</li><li>two <a href=\"x\">link</a>"
                           "<img src=\"http://example.invalid/a.png\" /></li></ul></body></html>"),
            20, 30));
        if (p == 3)
            page->annotations->append(annotation(deepHtml(3000), 60, 90));
        collection.addGraphic(page);
    }
}

// With UVO_FUZZ_SEEDS set to a folder, a written two-page document, a full
// four-page document and a page record are put there first, so a run
// starts from real layouts (add the fixtures of tests/data to the corpus
// as well).
void writeSeeds(const QString &folder)
{
    const auto seed = [&](const QString &name, char kind, auto write) {
        QByteArray bytes(1, kind);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::Append);
        QDataStream out(&buffer);
        prepareRecordStream(out);
        write(out);
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    UvoGraphCollection collection;
    auto *a = collection.newDocumentPage();
    UvoFunction5 f;
    f.options.equationText = QStringLiteral("y=x^2-1");
    a->functions.append(f);
    auto *b = collection.newDocumentPage();
    f.options.equationText = QStringLiteral("y<2x");
    b->functions.append(f);
    collection.addGraphic(a);
    collection.addGraphic(b);
    seed(QStringLiteral("collection"), 0, [&](QDataStream &out) { out << collection; });
    seed(QStringLiteral("page"), 1, [&](QDataStream &out) { out << *a; });
    UvoGraphCollection full;
    fullDocument(full);
    seed(QStringLiteral("full-document"), 2, [&](QDataStream &out) { out << full; });
    seed(QStringLiteral("full-page"), 3,
         [&](QDataStream &out) { out << *static_cast<UvoGraphWidget *>(full.pages.last()); });
    qDeleteAll(full.pages);
    delete a;
    delete b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // settings never touch the user's files
    // Never destroyed: Qt's clean-up at exit (after the fuzzer's last
    // input, from the exit handlers) is no part of what is fuzzed.
    new QApplication(*argc, *argv);
    const QString seeds = qEnvironmentVariable("UVO_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    prepareRecordStream(in);
    if (data[0] % 2 == 0) {
        UvoGraphCollection collection;
        in >> collection;
        qDeleteAll(collection.pages);
    } else {
        documentFileVersion = 5;
        UvoGraphWidget page(nullptr, true, true);
        in >> page;
    }
    return 0;
}
