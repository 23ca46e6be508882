#pragma once
// The postfix compiler's interface. Compiling, before any sampling.
#include <QString>

class UvoExecArray;
class UvoConstantValues;

// Turns tokenized (infix) instruction arrays into the postfix order of the
// stack evaluator, splits relations into their two compiled sides and
// rewrites the parts of a token array that compiling expects in another form.
namespace UvoPostfixCompiler {

// How many operators the compiler's operator stack holds.
inline constexpr int operatorStackSize = 199;

// Replaces the instructions of code by their postfix order. swapXY is set
// for a function of y: y is then evaluated as the first argument. Returns
// false, leaving code empty, when the text cannot be compiled: an unknown
// token (opcode 0), an unclosed or unopened bracket, or more pending
// operators than the operator stack holds.
bool infixToPostfix(UvoExecArray &code, bool swapXY = false);

// Compiles the two sides of the relation in tokens. The last relation
// instruction found (43, 49..52) splits the array: its opcode is stored in
// compiledRelation (which keeps its value when there is none) and the
// instruction itself becomes "=" (43) in tokens. leftSide receives the
// instructions before it, rightSide those after it (all of them without a
// relation); leftText and rightText are their texts before compiling.
// Returns false when either side cannot be compiled.
bool compileRelation(UvoExecArray &tokens, UvoExecArray &leftSide, UvoExecArray &rightSide,
                     int &compiledRelation, QString &leftText, QString &rightText);

// Supplies the missing left side of a bare expression: "y =" in front of an
// expression in x or without variables, "x =" for one in y, "r =" for one in
// the angle, "angle =" for one in r, "z =" for one in i or cis. Arrays with a
// relation or with mixed variables stay as they are.
void addImplicitLeftSide(UvoExecArray &tokens);

// Rewrites every complex number written as [modulus*](cis(argument)) into
// (modulus*cos + modulus*sin*i), evaluating the argument (in the plane's
// angle unit, with the slider constants) into the two numbers. A cis term
// that is not written in that form stays as it is.
void expandCis(UvoExecArray &tokens, const UvoConstantValues *constants,
               double angleUnitsPerRadian);

} // namespace UvoPostfixCompiler
