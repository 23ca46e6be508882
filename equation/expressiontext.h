#pragma once
// Texts written from a parsed equation: the evaluator's expression text and
// the equation text with the slider constants replaced by their values.
#include <QString>

class UvoConstantValues;

// The equation text written back in the engine's own keystroke forms, with
// every constant letter a, b, c, d or m replaced by its current value (a
// negative value after "+" or "-" folds into that sign: "x+a" with a = -2
// gives "x-2", "x-a" gives "x+2"). Without constants the text comes back
// unchanged. Callers pass mode 5.
QString equationTextToExpression(const QString &text, const UvoConstantValues *constants,
                                 int mode = 5);

// A relation sign or an arrow of the keystroke syntax: not equal, identical,
// less or equal, greater or equal, almost equal, congruent, proportional,
// asymptotically equal (U+2260, 2261, 2264, 2265, 2248, 2245, 221D, 2243)
// and the arrows U+2190..U+21FF. The plain "=", "<" and ">" are not signs.
bool isRelationSign(QChar c);

// The rewrites that turn the written evaluator text into what the tokenizer
// reads. Each leaves a place whose brackets do not match as it is.
namespace UvoExpressionText {

// "(sin^(2)*(x))" becomes "((sin(x))^(2))"; likewise cos, tan, cot, sec and
// cosec.
QString rewriteTrigPowers(const QString &text);
// "(log\(2)(x))" becomes "(log(x))/(log(2))".
QString rewriteLogBase(const QString &text);
// Every "-" becomes "-1*" ("x-y" gives "x-1*y", "-x" gives "-1*x"). A minus
// directly after "^" or "/" keeps its operand with it: "2^-3" gives
// "2^(-1*3)" and "x/-2" gives "x/(-1*2)", so the text keeps its value.
QString minusAsProduct(const QString &text);

} // namespace UvoExpressionText
