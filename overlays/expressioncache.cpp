/*
 * Holds a single conversion: a call with another text, other constant values, or constants where
 * there were none before converts again and replaces it.
 */
#include "overlays/expressioncache.h"

#include "equation/expressiontext.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"

QString UvoExpressionTextCache::text(const UvoFunction5 &function, UvoConstantSet *constants)
{
    return convert(function.options.equationText, constants);
}

QString UvoExpressionTextCache::convert(const QString &text, UvoConstantSet *constants)
{
    std::array<double, 5> values{};
    if (constants)
        for (int i = 0; i < 5; ++i)
            values[size_t(i)] = constants->constant(i)->value;
    // A constant that is not a number never equals itself, so the text is then converted on every
    // call.
    const bool same = m_filled && text == m_source && m_withConstants == (constants != nullptr)
                   && (!constants || values == m_values);
    if (!same) {
        m_result = equationTextToExpression(text, constants, 5);
        m_source = text;
        m_values = values;
        m_withConstants = constants != nullptr;
        m_filled = true;
    }
    return m_result;
}
