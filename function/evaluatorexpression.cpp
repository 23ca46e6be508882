// The evaluator's expression text of a typed function, written by the
// equation engine. Compiling, before any sampling.
#include "function/evaluatorexpression.h"

#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"

QString evaluatorExpression(const QString &typed, bool minusAsProduct)
{
    // Built once and kept for the rest of the run.
    static const UvoEOptions evaluatorOptions(5);
    UvoEEngine engine;
    engine.setEquationText(typed, evaluatorOptions);
    return engine.toEvaluatorExpression(minusAsProduct);
}
