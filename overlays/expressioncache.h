#pragma once
// The expression text of a function with the slider constants put in,
// remembered for as long as the function's text and the constants' values
// stay the same: converting it parses the equation, which recalculations
// would otherwise repeat for every overlay at every slider move.
#include <QString>

#include <array>

class UvoConstantSet;
class UvoFunction5;

class UvoExpressionTextCache
{
public:
    // UvoFunction5::expressionText(constants), from the cache when nothing
    // it depends on changed.
    QString text(const UvoFunction5 &function, UvoConstantSet *constants);
    // equationTextToExpression(text, constants, 5), likewise.
    QString convert(const QString &text, UvoConstantSet *constants);

private:
    QString m_source;
    QString m_result;
    std::array<double, 5> m_values{};
    bool m_withConstants = false;
    bool m_filled = false;
};
