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
    // with the same pi, e and constant symbols (or one of them is 0),
    // else the decimal sum, with the constants' values when given (else
    // their letters count as 1). False, and an empty text, when either is
    // not read whole by valueTextToDouble or the sum is not finite. Two
    // angles in degrees add to one in degrees (with its sign); an angle in
    // degrees and a value in the page's unit (`angleSystem`, as for
    // valueTextToDouble) add to the decimal sum in the page's unit, except
    // on a page in degrees, where both are degrees, and where one side is
    // a plain 0.
    bool add(const QString &other, const UvoConstantValues *constants = nullptr, int angleSystem = 0);
    // The text becomes factor times the value (keeping a degree sign);
    // false (empty text) when the text is not read whole or the product
    // is not finite.
    bool multiply(int factor);
    // The text, or with showAsTime the value in hours as a clock time.
    QString displayText() const;

    QString text;
    bool showAsTime = false;
    bool use24HourTime = false;
    bool showSeconds = false;
};

// Reads a value text: an optional sign, then a decimal number and the
// symbols "pi", e and the slider constants a, b, c, d, m (read from
// `constants` when given, else 1), each at most once and in any order,
// side by side or joined by '*', then at most one '/' and a signed decimal
// number; letters in either case, ',' or '.' as the decimal point, blanks
// anywhere between the parts, and a degree cue '`' or sign U+00B0 at the
// end, which is no part of the value ("2 pi", "- pi / 2", "+a/2", "PI",
// "0,5", "45°"). The signs and digits formatNumber writes in any locale
// read as written ("−1,5" with the minus sign U+2212). A text that is not
// read whole ("sqrt(3)", "3^(1/2)", "e^2", "2/3pi", "1e3", "pi-1", "-",
// "3/", "p", an empty text) reads as NaN, never as another number, and so
// does a decimal too large or too small for a double.
// A degree sign names an angle: on a page in radians or gradians
// (`angleSystem` 1 or 2; 0 is degrees) it reads as that angle in the
// page's unit, so "45°" is pi/4 in radians and 50 in gradians.
double valueTextToDouble(const QString &text, const UvoConstantValues *constants = nullptr, int angleSystem = 0);

// A value text as it is read, in the keystroke text that labels, previews
// and tables typeset: "3 / 4" is "3/4", "2 pi" is "2pi", "- PI / 2" is
// "-pi/2", "2*e" is "2e", "45`" is "45°", a decimal point is the
// locale's. A text that is not read whole comes back as it is.
QString shownValueText(const QString &text);

// As valueTextToDouble, but the slider letters a, b, c, d and m are no
// part of the value: a text that names one reads as NaN. For the texts of
// the axes, which have no slider values.
double valueTextWithoutConstants(const QString &text);

// An axis limit or step text read as valueTextWithoutConstants reads it;
// `unreadable` where that gives NaN.
double axisTextValue(const QString &text, double unreadable = 0.0);

// A field that takes one number (a slider's value or step, a marked
// point's coordinate): a decimal number, also with a power of ten ("1e3"
// is 1000, "2,5E-3"), or a value text without slider letters ("2pi",
// "-pi/2", "3/4"). NaN for any other text.
double typedNumberToDouble(const QString &text);

// 2 an exact form (integers, "pi", e, the constants, one '/'), 1 a decimal
// number, 0 not a number.
int classifyValueText(const QString &text);

// An exact value: the fraction numerator / denominator times its symbols.
struct UvoExactValue
{
    // Parses a value text that is read whole and has no decimal point;
    // false for any other text and when a number does not fit an int.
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
