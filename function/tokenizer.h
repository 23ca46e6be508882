#pragma once
// The tokenizer and its table of function names. Compiling, before any
// sampling.
#include <QString>

class UvoExecArray;

// One row of the function-name table: a function name of the expression
// text (upper case), the one-letter code that replaces it before scanning,
// the opcode of that code and whether it is an angle function.
struct UvoFunctionName
{
    const char *name;
    char code;
    int opcode;
    bool isTrig;
};

// The 37 function names in their replacement order: names that contain
// shorter ones come first.
inline constexpr int functionNameCount = 37;
extern const UvoFunctionName functionNameTable[functionNameCount];

// What a tokenized text uses: the slider constants, angle functions and the
// sign function. Flags are only ever set by the tokenizer, never cleared.
struct UvoTokenUse
{
    bool usesConstants = false;
    bool usesA = false, usesB = false, usesC = false, usesD = false, usesM = false;
    bool usesTrig = false;
    bool usesSign = false;
};

namespace UvoTokenizer {

// Opcode of one token text ("X", "+", a code letter, ">=", ...); 0 for a
// token that matches nothing. Sets the use flags it finds when use is given.
int tokenOpcode(const QString &token, UvoTokenUse *use = nullptr);

// Replaces the contents of out by the infix instructions of the evaluator
// expression text. The text's decimal point and list separator follow the
// default locale. An unreadable piece of text becomes an instruction with
// opcode 0, which the postfix compiler refuses. Spaces are ignored.
void tokenize(const QString &expression, UvoExecArray &out, UvoTokenUse *use = nullptr);

// The text as tokenize() scans it: cut at a NUL, with the locale step, the
// upper-casing and the function-name replacements applied, spaces removed,
// and a negated exponent that is not a plain number put in brackets
// ("E^-X" becomes "E^(-X)").
QString prepareText(const QString &expression);

} // namespace UvoTokenizer
