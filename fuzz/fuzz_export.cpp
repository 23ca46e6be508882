// Arbitrary equation texts through the parse and every export writer:
// MathML, LaTeX, StarMath and Office math, in each equation mode.
#include "equation/uvoeengine.h"
#include "fuzzcommon.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    // The first byte picks the mode, the second the Office math scale.
    const int mode = data[0] % 7;
    const double scale = (int(data[1]) - 8) / 16.0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2),
                                           qsizetype(size - 2));

    UvoEEngine engine;
    engine.setEquationText(text, UvoEOptions(mode));
    engine.toMathML();
    engine.toLatex();
    engine.toStarMath();
    engine.toOfficeMath(scale);
    return 0;
}
