// Feeds arbitrary bytes to both stream readers of the equation options
// record, as a document of the current and of an older layout would.
#include "equation/options/uvoeoptions.h"
#include "foundation/programstate.h"
#include "fuzzcommon.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// With UVO_FUZZ_SEEDS set to a folder, the records of the presets are
// written there first, so a run starts from real layouts.
void writeSeeds(const QString &folder)
{
    for (int preset = 0; preset < 4; ++preset) {
        QFile file(QDir(folder).filePath(QStringLiteral("preset%1").arg(preset)));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_4_8);
        UvoEOptions(preset).write(out);
    }
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    const QString seeds = qEnvironmentVariable("UVO_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    {
        documentGeneration = 5;
        UvoEOptions options(0);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        options.read(in);
    }
    {
        documentGeneration = 4;
        UvoEOptions options(0);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        options.readLegacy(in);
    }
    return 0;
}
