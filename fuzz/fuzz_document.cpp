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

namespace {

// With UVO_FUZZ_SEEDS set to a folder, a written two-page document and a
// page record are put there first, so a run starts from real layouts (add
// the fixtures of tests/data to the corpus as well).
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
    delete a;
    delete b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // settings never touch the user's files
    static QApplication app(*argc, *argv);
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
