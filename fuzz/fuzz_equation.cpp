// Feeds arbitrary text through the equation parse and every expression-text
// conversion: the evaluator text (with and without minus as product), the
// equation text with constants substituted, and the styled parse.
#include "equation/expressiontext.h"
#include "equation/uvoeengine.h"
#include "foundation/constantvalues.h"
#include "fuzzcommon.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

class FuzzConstants : public UvoConstantValues
{
public:
    double constantValue(QChar letter) const override
    {
        return letter == QLatin1Char('a') ? -2.5 : letter == QLatin1Char('b') ? 3.0 : 1e-7;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    // The first byte picks the equation mode; the rest is the text.
    const int mode = data[0] % 7;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1),
                                           qsizetype(size - 1));

    UvoEEngine engine;
    const UvoEOptions options(mode);
    engine.setEquationText(text, options);
    engine.toEvaluatorExpression(false);
    engine.toEvaluatorExpression(true);
    engine.toExpression(false);
    // The same text again is no change; other options parse again.
    engine.setEquationText(text, options);
    engine.setEquationText(text, UvoEOptions(5));
    engine.toEvaluatorExpression(true);

    const FuzzConstants constants;
    equationTextToExpression(text, &constants, 5);

    const qsizetype half = text.size() / 2;
    UvoEEngine styled;
    const QList<UvoERunStyle> styles(2);
    styled.setStyledEquationText(text, {text.left(half), text.mid(half)}, styles, &options);
    return 0;
}
