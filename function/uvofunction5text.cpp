// Kept apart from the rest of the record: only callers that want the
// constants substituted need the equation engine's text writer.
#include "equation/expressiontext.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"

QString UvoFunction5::expressionText(UvoConstantSet *constants) const
{
    return equationTextToExpression(options.equationText, constants, 5);
}
