/*
 * Writes numbers as short locale text, reads typed text back, and supplies the rounding, clamping,
 * list and character helpers around that. Reading goes through plainNumberText first, so the
 * parser only has to know ASCII digits, signs and points; it then splits at the slash and applies
 * the constants as factors. The functions keep no state, and those that take a QString reference
 * edit the caller's text in place.
 */
#include "foundation/numbertext.h"

#include "foundation/undefinedvalues.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

QString formatNumber(double value, int decimals)
{
    const QLocale locale;
    if (decimals == -1)
        decimals = 6;
    QString text = locale.toString(value, 'f', decimals);
    // Group separators have to go because textToNumber takes ',' for a decimal comma: "1,234.5"
    // would become "1.234.5" and be unreadable.
    const QString group = locale.groupSeparator();
    if (!group.isEmpty())
        text.remove(group);
    const QString point = locale.decimalPoint();
    // Zeros are chopped only behind a decimal point; without this test "100" with no decimals
    // would shrink to "1".
    if (!point.isEmpty() && text.contains(point)) {
        chopTrailing(text, QLatin1Char('0'));
        if (text.endsWith(point))
            text.chop(point.size());
    } else if (!point.isEmpty() && text.endsWith(point)) {
        text.chop(point.size());
    }
    // A tiny negative value rounds to minus zero: -0.0000001 with six places is "-0.000000",
    // chopped to "-0" by now.
    const QString minus = locale.negativeSign();
    if (text == minus + QLatin1Char('0') || text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString plainNumberText(const QString &text)
{
    const auto nonAscii = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
    if (nonAscii == text.cend())
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // Digits beyond U+FFFF take two QChars and must be joined before their category can be
        // looked up. A lone surrogate is copied as it is.
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        if (c == 0x200E || c == 0x200F || c == 0x061C) {
            // left-to-right, right-to-left and Arabic letter marks
        } else if (c == 0x2212) {
            plain += QLatin1Char('-');
        } else if (c == 0x066B) {
            plain += QLatin1Char('.');
        } else if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit) {
            plain += QLatin1Char(char('0' + QChar::digitValue(c)));
        } else {
            plain += text.at(i);
            if (pair)
                plain += text.at(i + 1);
        }
        // The low half was handled together with the high one.
        if (pair)
            ++i;
    }
    return plain;
}

double textToNumber(QString text, bool strict)
{
    const double failed = strict ? UvoFailedStep : 0.0;
    text = plainNumberText(text);
    // With "pi" reduced to one letter, the loop below can decide on one character at a time; a
    // typed "p" therefore counts as pi too.
    text.replace(QLatin1String("pi"), QLatin1String("p"));
    if (text.isEmpty())
        return failed;

    bool pi = false;
    bool e = false;
    QString numerator;
    QString denominator;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const qsizetype end = slash < 0 ? text.size() : slash;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(','))
            numerator += QLatin1Char('.');
        else if (c == QLatin1Char('p'))
            pi = true;
        else if (c == QLatin1Char('e'))
            e = true;
        else
            numerator += c;
    }
    if (slash >= 0)
        denominator = text.mid(slash + 1);

    // A factor without digits has the coefficient 1, or -1 after a lone minus: "-pi/2" is -1 * pi
    // / 2.
    double num = 1.0;
    if (numerator == QLatin1String("-")) {
        num = -1.0;
    } else if (!numerator.isEmpty()) {
        bool ok = false;
        num = numerator.toDouble(&ok);
        if (!ok)
            return failed;
    }
    double den = 1.0;
    if (!denominator.isEmpty()) {
        bool ok = false;
        den = denominator.toDouble(&ok);
        if (!ok)
            return failed;
    }
    double value = num;
    if (pi)
        value *= 3.141592653589793;
    if (e)
        value *= 2.718281828459045;
    return value / den;
}

int roundToInt(double x)
{
    // NaN passes neither range test below, and converting it to int is undefined.
    if (std::isnan(x))
        return 0;
    const double f = std::floor(x);
    // The fraction is compared instead of flooring x + 0.5, because that sum can itself round up:
    // 0.49999999999999994 would give 1. For -2.5 the floor is -3 and the fraction 0.5, hence -2.
    const double r = (x - f >= 0.5) ? f + 1.0 : f;
    // The limits are tested as doubles before the cast, which is undefined outside the int range.
    if (r >= double(INT_MAX))
        return INT_MAX;
    if (r <= double(INT_MIN))
        return INT_MIN;
    return int(r);
}

double roundTo(double x, int places)
{
    // 10 to the |places| by repeated squaring.
    unsigned n = places < 0 ? 0u - unsigned(places) : unsigned(places);
    double base = 10.0;
    double p = 1.0;
    while (n) {
        if (n & 1u)
            p *= base;
        base *= base;
        n >>= 1;
    }
    // For places = -2, p is 0.01: 1260 becomes 12.6, rounds to 13 and is divided back to 1300.
    if (places < 0)
        p = 1.0 / p;
    return std::floor(x * p + 0.5) / p;
}

bool fuzzyEqual(double a, double b, double epsilon)
{
    // The tolerance is absolute and inclusive; a NaN on either side compares unequal.
    return std::fabs(a - b) <= epsilon;
}

int clampInt(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// A NaN value gives low, since both comparisons fail; swapping the arguments of min or max would
// change that.
double clampReal(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

// The terminator is tested before the comparison, so the null character is never found.
bool charInList(QChar c, const char16_t *list)
{
    for (; list && *list; ++list) {
        if (*list == c.unicode())
            return true;
    }
    return false;
}

// Values must match exactly, without a tolerance, and 0.0 can't be a member because it ends the
// list.
bool valueInList(double x, const double *list)
{
    for (; list && *list != 0.0; ++list) {
        if (*list == x)
            return true;
    }
    return false;
}

bool intInList(int n, const int *list)
{
    for (; list && *list; ++list) {
        if (*list == n)
            return true;
    }
    return false;
}

void chopTrailing(QString &text, QChar c)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == c)
        --n;
    text.truncate(n);
}

void keepChars(QString &text, const QString &allowed)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : std::as_const(text)) {
        if (allowed.contains(c))
            kept += c;
    }
    text = kept;
}

void keepLeadingChars(QString &text, const QString &allowed)
{
    qsizetype i = 0;
    while (i < text.size() && allowed.contains(text.at(i)))
        ++i;
    text.truncate(i);
}

// Works on a copy cut at the first other character: "abC" becomes "ab", differs from the text, and
// gives false.
bool isLowerCaseWord(const QString &text)
{
    QString kept = text;
    keepLeadingChars(kept, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    return kept == text;
}
