#include "function/evaluatorexpression.h"

#ifdef UVO_FUNCTION_HAS_ENGINE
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
#else
// Without the equation engine the text is taken as already written in the
// evaluator's syntax.
QString evaluatorExpression(const QString &typed, bool)
{
    QString t = typed;
    t.remove(QLatin1Char(' '));
    return t;
}
#endif
