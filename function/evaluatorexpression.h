#pragma once
// The typed text turned into the evaluator's expression text. Compiling,
// before any sampling.
#include <QString>

// The evaluator expression text of a text typed in the keystroke syntax:
// the text parsed by the equation engine with the evaluator's options
// (preset 5) and written back as expression text, the slider constants kept
// as letters. minusAsProduct writes every minus as a product with -1.
QString evaluatorExpression(const QString &typed, bool minusAsProduct);
