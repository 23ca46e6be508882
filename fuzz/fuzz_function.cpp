// Arbitrary texts through the tokenizer, the postfix compiler (plain, with
// relations, with an implicit left side and with cis terms expanded) and
// the stack evaluator, at a few arguments, in every angle system and with
// slider constants. Nothing may crash, hang or read out of bounds.
#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/postfixcompiler.h"
#include "function/tokenizer.h"
#include "function/uvoconstantset.h"
#include "function/uvoexec.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

const double arguments[] = {-3.0, -1.0, 0.0, 0.5, 1.0, 2.0, 1e6, UvoNoValue};

void evaluateEverywhere(const UvoExecArray &code, const UvoConstantSet &constants)
{
    for (int system = UvoDegrees; system <= UvoGradians; ++system) {
        const UvoEvaluator evaluator(&constants, angleUnitsPerRadian(system));
        for (double x : arguments) {
            evaluator.evaluate(&code, x, UvoNoValue);
            evaluator.evaluate(&code, x, 1.5);
        }
        evaluator.derivativeAt(&code, 0.5);
        evaluator.secondDerivativeAt(&code, 0.5, 1e-3, 2e-3, 1e-6);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4000)
        return 0;
    static UvoConstantSet constants;
    constants.constant(0)->value = -2.0;
    constants.constant(4)->value = 0.5;

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    UvoExecArray tokens;
    UvoTokenUse use;
    UvoTokenizer::tokenize(text, tokens, &use);

    // The tokens themselves, as a postfix array whatever they hold.
    evaluateEverywhere(tokens, constants);

    UvoExecArray code = tokens;
    if (UvoPostfixCompiler::infixToPostfix(code, size % 2))
        evaluateEverywhere(code, constants);

    UvoExecArray withCis = tokens;
    UvoPostfixCompiler::expandCis(withCis, &constants, angleUnitsPerRadian(UvoDegrees));
    UvoPostfixCompiler::addImplicitLeftSide(withCis);
    UvoExecArray left, right;
    int relation = UvoOp::Equals;
    QString leftText, rightText;
    UvoPostfixCompiler::compileRelation(withCis, left, right, relation, leftText, rightText);
    evaluateEverywhere(left, constants);
    evaluateEverywhere(right, constants);
    (void)withCis.text();
    return 0;
}
