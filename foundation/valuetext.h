#pragma once
#include <QString>

class UvoConstantValues;

// A number kept as the text the user typed ("2pi", "3/4", "-pi/2", "0.25",
// "5a"), so that it can be shown and stepped exactly.
class UvoValueText
{
public:
    UvoValueText() = default;
    explicit UvoValueText(const QString &t) : text(t) {}

    void setText(const QString &t) { text = t; }
    // The value without slider constants (their letters count as 1).
    double toDouble() const;
    // The text becomes the sum of both values: exact when both are exact
    // with the same pi, e and constant symbols (or one of them is "0"),
    // else the decimal sum, with the constants' values when given (else
    // their letters count as 1). False, and an empty text, when either is
    // not a number.
    bool add(const QString &other, const UvoConstantValues *constants = nullptr);
    // The text becomes factor times the value; false (empty text) when the
    // text is not a number.
    bool multiply(int factor);
    // The text, or with showAsTime the value in hours as a clock time.
    QString displayText() const;

    QString text;
    bool showAsTime = false;
    bool use24HourTime = false;
    bool showSeconds = false;
};

// Reads a value text: the letters a, b, c, d, m (slider constants, read
// from `constants` when given, else 1), e and "pi" multiply the number;
// one '/' divides by a number. ',' is a decimal point, and a degree cue
// '`' at the end is ignored. A text that is not
// read whole ("sqrt(3)", "3^(1/2)", "e^2", "2/3pi", "1e-5", "p", an empty
// text) reads as NaN, never as another number.
double valueTextToDouble(const QString &text, const UvoConstantValues *constants = nullptr);

// 2 an exact form (integers, "pi", e, the constants, one '/'), 1 a decimal
// number, 0 not a number.
int classifyValueText(const QString &text);

// An exact value: the fraction numerator / denominator times its symbols.
struct UvoExactValue
{
    // Parses an exact (class 2) text; false when a number does not fit.
    bool parse(const QString &text);
    // Lowest terms with a positive denominator.
    void reduce();
    // "pi/2", "-3pi/4", "-1a", "0".
    QString toText() const;

    int numerator = 0;
    int denominator = 1;
    bool pi = false;
    bool e = false;
    bool a = false;
    bool b = false;
    bool c = false;
    bool d = false;
    bool m = false;
};
