// Feeds arbitrary bytes to both stream readers of the equation options
// record, as a document of the current and of an older layout would.
#include "equation/options/uvoeoptions.h"
#include "foundation/programstate.h"
#include "fuzzcommon.h"

#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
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
