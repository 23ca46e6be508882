#pragma once
#include <QChar>
#include <QString>

// Number texts shown to the user and read back from fields, records and XML.

// The value as short text in the current default locale: fixed-point with
// `decimals` places (-1 means 6), group separators removed, trailing zeros
// and a trailing decimal point chopped, and "-0" written as "0".
QString formatNumber(double value, int decimals = -1);

// Reads a typed value such as "2pi", "pi/2", "-3,5", "3/4" or "2e": "pi" and
// "e" are factors (never an exponent), ',' is a decimal comma, one '/' divides.
// The number texts formatNumber writes in any locale read as written
// ("−1,5" in Swedish). An unreadable text gives UvoFailedStep when
// strict, else 0.
double textToNumber(QString text, bool strict);

// The text with the characters that locales write in numbers put in their
// ASCII form: every decimal digit (Arabic-Indic, Devanagari, ...) as 0..9,
// the minus sign U+2212 as '-' and the Arabic decimal separator as '.'; the
// direction marks some locales write before the sign are dropped. Every
// other character stays, and an ASCII text comes back as it is.
QString plainNumberText(const QString &text);

// Halves round upwards (2.5 -> 3, -2.5 -> -2). NaN gives 0; values beyond
// the int range give the nearest int.
int roundToInt(double x);
// Rounds to `places` decimals; negative places round to tens, hundreds...
double roundTo(double x, int places);
bool fuzzyEqual(double a, double b, double epsilon);
// max(low, min(value, high)): with low above high the result is low.
int clampInt(int value, int low, int high);
double clampReal(double value, double low, double high);

// Membership in lists ended by a zero element (a null list holds nothing).
bool charInList(QChar c, const char16_t *list);
bool valueInList(double x, const double *list);
bool intInList(int n, const int *list);

// Removes every trailing c.
void chopTrailing(QString &text, QChar c);
// Keeps only the characters that occur in allowed, in their order.
void keepChars(QString &text, const QString &allowed);
// Cuts the text before its first character that is not in allowed.
void keepLeadingChars(QString &text, const QString &allowed);
// True when every character is one of a..z (also for the empty text).
bool isLowerCaseWord(const QString &text);
