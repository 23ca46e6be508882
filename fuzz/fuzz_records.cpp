// Arbitrary bytes to the document readers of the plane and function
// records, in each layout generation: a truncated or corrupt document must
// leave readable records behind, never a crash or a huge allocation.
#include "foundation/programstate.h"
#include "function/functionrecord.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "plane/uvooptionplane5.h"
#include "fuzzcommon.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

template<typename Read>
void readFrom(const QByteArray &bytes, Read read)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    read(in);
}

// With UVO_FUZZ_SEEDS set to a folder, the default records are written
// there first, one seed file each, so a run starts from real layouts.
void writeSeeds(const QString &folder)
{
    const auto seed = [&](const QString &name, auto write) {
        QByteArray bytes(1, char(2)); // generation 5
        QDataStream out(&bytes, QIODevice::Append);
        out.setVersion(QDataStream::Qt_4_8);
        write(out);
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    seed(QStringLiteral("plane"), [](QDataStream &out) { out << UvoOptionPlane5(); });
    seed(QStringLiteral("function"), [](QDataStream &out) {
        UvoFunction5 function;
        function.options.equationText = QStringLiteral("y=x^2-1");
        out << function;
    });
    seed(QStringLiteral("constants"), [](QDataStream &out) { UvoConstantSet().write(out); });
}

} // namespace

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
    if (size < 1 || size > 16384)
        return 0;
    documentGeneration = 3 + data[0] % 3;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1),
                                                     qsizetype(size - 1));

    readFrom(bytes, [](QDataStream &in) { UvoOptionPlane5 plane; in >> plane; });
    readFrom(bytes, [](QDataStream &in) { UvoOptionPlane5 plane; plane.readOptionPlane4(in); });
    readFrom(bytes, [](QDataStream &in) { UvoOptionPlane5 plane; plane.readOptionAxes2(in); });
    readFrom(bytes, [](QDataStream &in) { UvoFunction5 function; in >> function; });
    readFrom(bytes, [](QDataStream &in) { UvoFunction5 function; readFunctionLegacyRaw(in, function); });
    readFrom(bytes, [](QDataStream &in) { UvoFunction5 function; readFunctionData3(in, function); });
    readFrom(bytes, [](QDataStream &in) { UvoConstantSet constants; constants.read(in); });
    readFrom(bytes, [](QDataStream &in) { UvoConstantSet constants; constants.readVersion4(in); });
    readFrom(bytes, [](QDataStream &in) { UvoConstantSet constants; constants.readVersion3(in); });
    return 0;
}
