// Arbitrary function texts through the whole compile of a function and the
// evaluation of every section it leaves, its relation sides and its
// denominator. The algebra program takes part with a short wait.
#include "foundation/undefinedvalues.h"
#include "function/uvoalgebrabridge.h"
#include "function/uvofunction5.h"
#include "fuzzcommon.h"


#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    UvoAlgebraBridge::instance().setTimeout(1000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Texts up to a little past the longest the compiler takes (3000).
    if (size > UvoFunction5::MaximumCompiledLength + 100)
        return 0;
    UvoFunction5 f;
    f.options.equationText = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    f.compile();

    static const double xs[] = {-3.0, -0.5, 0.0, 0.5, 2.0, 1e6};
    for (int s = 0; s < int(f.sections.size()); ++s) {
        f.selectSection(s, true);
        for (double x : xs) {
            f.evaluate(x, UvoNoValue);
            f.evaluate(x, 1.5);
            f.derivativeAt(x);
        }
    }
    for (const UvoExecArray *code : {&f.leftSide, &f.rightSide, &f.denominatorCode}) {
        f.currentCode = code;
        for (double x : xs)
            f.evaluate(x, 2.0);
    }
    UvoFunction5 copy(f);
    copy = f;
    copy.selectSection(0, true);
    copy.evaluate(1.0, UvoNoValue);
    return 0;
}
