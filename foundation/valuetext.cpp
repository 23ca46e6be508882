#include "foundation/valuetext.h"

#include "foundation/constantvalues.h"
#include "foundation/numbertext.h"

#include <QByteArrayView>
#include <QLocale>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// A value text read whole: its sign, its decimal number, its symbols in
// the order they were met, and the number after its '/'.
struct ValueParts
{
    bool negative = false;
    QVarLengthArray<char, 32> number;       // digits and at most one '.'; empty: none
    QVarLengthArray<char, 32> denominator;  // '-', digits and '.'; empty: no '/'
    char symbols[8] = {};                   // 'p' (pi), 'e', 'a', 'b', 'c', 'd', 'm'
    int symbolCount = 0;
    bool decimal = false;                   // a number holds a decimal point
    bool degrees = false;                   // a degree sign or cue ends the text

    bool has(char symbol) const { return std::find(symbols, symbols + symbolCount, symbol) != symbols + symbolCount; }
    bool hasConstant() const
    {
        return std::any_of(symbols, symbols + symbolCount, [](char c) { return c != 'p' && c != 'e'; });
    }
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Splits an ASCII value text (plainNumberText) into its parts; false when
// it is not read whole. The grammar is that of valueTextToDouble.
bool readParts(QStringView text, ValueParts &parts)
{
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    const auto skipBlanks = [&] {
        while (p < end && isBlank(*p))
            ++p;
    };
    const auto lower = [](QChar c) -> char16_t {
        const char16_t u = c.unicode();
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    };
    // Digits with at most one decimal point ('.' or ','), at least one digit.
    const auto readNumber = [&](QVarLengthArray<char, 32> &out) {
        qsizetype digits = 0, points = 0;
        for (; p < end; ++p) {
            const char16_t c = p->unicode();
            if (c >= u'0' && c <= u'9') {
                ++digits;
                out.append(char(c));
            } else if (c == u'.' || c == u',') {
                ++points;
                out.append('.');
            } else {
                break;
            }
        }
        parts.decimal = parts.decimal || points > 0;
        return digits > 0 && points <= 1;
    };
    // A sign and the blanks after it; true for a minus.
    const auto readSign = [&] {
        if (p == end || (*p != QLatin1Char('-') && *p != QLatin1Char('+')))
            return false;
        const bool minus = *p == QLatin1Char('-');
        ++p;
        skipBlanks();
        return minus;
    };

    skipBlanks();
    parts.negative = readSign();
    int items = 0;
    bool joined = false;  // a '*' waits for the item after it
    while (p < end) {
        const char16_t c = lower(*p);
        char symbol = 0;
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',') {
            if (!parts.number.isEmpty() || !readNumber(parts.number))
                return false;
        } else if (c == u'p') {
            if (p + 1 == end || lower(p[1]) != u'i')
                return false;
            symbol = 'p';
            p += 2;
        } else if (c == u'a' || c == u'b' || c == u'c' || c == u'd' || c == u'e' || c == u'm') {
            symbol = char(c);
            ++p;
        } else {
            break;
        }
        if (symbol) {
            if (parts.has(symbol))
                return false;
            parts.symbols[parts.symbolCount++] = symbol;
        }
        ++items;
        joined = false;
        skipBlanks();
        if (p < end && *p == QLatin1Char('*')) {
            joined = true;
            ++p;
            skipBlanks();
        }
    }
    if (items == 0 || joined)
        return false;
    if (p < end && *p == QLatin1Char('/')) {
        ++p;
        skipBlanks();
        if (readSign())
            parts.denominator.append('-');
        if (!readNumber(parts.denominator))
            return false;
        skipBlanks();
    }
    if (p < end && (*p == QLatin1Char('`') || *p == QChar(0x00B0))) {
        parts.degrees = true;
        ++p;
        skipBlanks();
    }
    return p == end;
}

bool readParts(const QString &text, ValueParts &parts)
{
    return readParts(QStringView(plainNumberText(text)), parts);
}

// A decimal number of the parts; NaN when it is too large or too small
// for a double (QByteArray's reading fails for both).
double decimalValue(const QVarLengthArray<char, 32> &digits)
{
    bool ok = false;
    const double v = QByteArrayView(digits.constData(), digits.size()).toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

// The value of the parts: pi, e and the constants (in the order met)
// multiply, then the signed number (1 without one), then the denominator
// divides. A value marked in degrees is that angle in the unit of
// `angleSystem` (0 degrees, 1 radians, 2 gradians).
double partsValue(const ValueParts &parts, const UvoConstantValues *constants, int angleSystem = 0)
{
    double num = parts.negative ? -1.0 : 1.0;
    if (!parts.number.isEmpty()) {
        QVarLengthArray<char, 32> signedNumber;
        if (parts.negative)
            signedNumber.append('-');
        signedNumber.append(parts.number.constData(), parts.number.size());
        num = decimalValue(signedNumber);
    }
    const double den = parts.denominator.isEmpty() ? 1.0 : decimalValue(parts.denominator);

    double factor = 1.0;
    if (parts.has('p'))
        factor *= 3.141592653589793;
    if (parts.has('e'))
        factor *= 2.718281828459045;
    if (constants) {
        for (int i = 0; i < parts.symbolCount; ++i)
            if (parts.symbols[i] != 'p' && parts.symbols[i] != 'e')
                factor *= constants->constantValue(QLatin1Char(parts.symbols[i]));
    }
    const double value = factor * num / den;
    if (!parts.degrees)
        return value;
    // 45 degrees is pi/4 to the last digit: the quarter first, then pi.
    if (angleSystem == 1)
        return value / 180.0 * 3.141592653589793;
    if (angleSystem == 2)
        return value * 10.0 / 9.0;
    return value;
}

// 0 with no symbol and no degree mark: a side of a sum that leaves the
// other side's unit as it is.
bool isPlainZero(const ValueParts &parts)
{
    return !parts.degrees && parts.symbolCount == 0 && partsValue(parts, nullptr) == 0.0;
}

// A whole number of digits that fits an int; false otherwise.
bool digitsToInt(const QVarLengthArray<char, 32> &digits, qint64 *value)
{
    qint64 v = 0;
    for (const char c : digits) {
        if (c == '-')
            continue;
        v = v * 10 + (c - '0');
        if (v > std::numeric_limits<int>::max())
            return false;
    }
    *value = !digits.isEmpty() && digits.front() == '-' ? -v : v;
    return true;
}

// The exact value of parts without a decimal point; false when a number
// does not fit an int.
bool exactValue(const ValueParts &parts, UvoExactValue &exact)
{
    exact = UvoExactValue();
    if (parts.decimal)
        return false;
    qint64 num = 1, den = 1;
    if (!parts.number.isEmpty() && !digitsToInt(parts.number, &num))
        return false;
    if (!parts.denominator.isEmpty() && !digitsToInt(parts.denominator, &den))
        return false;
    exact.numerator = int(parts.negative ? -num : num);
    exact.denominator = int(den);
    exact.pi = parts.has('p');
    exact.e = parts.has('e');
    exact.a = parts.has('a');
    exact.b = parts.has('b');
    exact.c = parts.has('c');
    exact.d = parts.has('d');
    exact.m = parts.has('m');
    return true;
}

bool fitsInt(qint64 v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// 0 with no symbols: a side of a sum that carries none into it.
bool isZero(const UvoExactValue &v)
{
    return v.numerator == 0 && !v.pi && !v.e && !v.a && !v.b && !v.c && !v.d && !v.m;
}

QString twoDigits(double v)
{
    QString t = formatNumber(v);
    if (v < 10)
        t.prepend(QLatin1Char('0'));
    return t;
}

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

double valueTextToDouble(const QString &text, const UvoConstantValues *constants, int angleSystem)
{
    ValueParts parts;
    return readParts(text, parts) ? partsValue(parts, constants, angleSystem) : NotANumber;
}

QString shownValueText(const QString &text)
{
    ValueParts parts;
    if (!readParts(text, parts))
        return text;
    const QString point = QLocale().decimalPoint();
    const auto number = [&point](const QVarLengthArray<char, 32> &digits) {
        QString n;
        for (const char c : digits) {
            if (c == '.')
                n += point;
            else if (c != '-')
                n += QLatin1Char(c);
        }
        if (n.startsWith(point))
            n.prepend(QLatin1Char('0'));
        if (n.endsWith(point))
            n.chop(point.size());
        return n;
    };
    const bool negativeDenominator = !parts.denominator.isEmpty() && parts.denominator.front() == '-';
    QString t;
    if (parts.negative != negativeDenominator)
        t += QLatin1Char('-');
    t += number(parts.number);
    // In the order the exact forms write them, where no two letters in a
    // row name a Greek letter ("ep", "de").
    for (const char symbol : {'p', 'e', 'a', 'b', 'c', 'd', 'm'}) {
        if (parts.has(symbol))
            t += symbol == 'p' ? QStringLiteral("pi") : QString(QLatin1Char(symbol));
    }
    if (!parts.denominator.isEmpty())
        t += QLatin1Char('/') + number(parts.denominator);
    if (parts.degrees)
        t += QChar(0x00B0);
    return t;
}

double valueTextWithoutConstants(const QString &text)
{
    ValueParts parts;
    return readParts(text, parts) && !parts.hasConstant() ? partsValue(parts, nullptr) : NotANumber;
}

double axisTextValue(const QString &text, double unreadable)
{
    const double v = valueTextWithoutConstants(text);
    return std::isnan(v) ? unreadable : v;
}

double typedNumberToDouble(const QString &input)
{
    // A decimal with a power of ten first: "1e3" says 1000 here, where a
    // value text would refuse it.
    QString text = plainNumberText(input).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\s*(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)$"));
    if (decimal.match(text).hasMatch()) {
        text.remove(QLatin1Char(' '));
        text.remove(QLatin1Char('\t'));
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? v : NotANumber;
    }
    return valueTextWithoutConstants(input);
}

int classifyValueText(const QString &text)
{
    int result = 2;
    int slashes = 0;
    const QString point = QLocale().decimalPoint();
    const QString accepted = QStringLiteral("1234567890./eabcdm-") + QChar(0x07DE) + QChar(0x00AF);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const bool isPi = text.mid(i, 2) == QLatin1String("pi");
        if (!isPi && !accepted.contains(ch) && QString(ch) != point)
            result = 0;
        if (isPi)
            ++i;
        const QChar now = text.at(i);
        if (now == QLatin1Char('/'))
            ++slashes;
        else if ((now == QLatin1Char(',') || now == QLatin1Char('.') || now == QChar(0x00B7))
                 && result == 2)
            result = 1;
    }
    if (slashes > 1)
        result = 0;
    if (text == QLatin1String("0"))
        result = 2;
    return result;
}

bool UvoExactValue::parse(const QString &text)
{
    *this = UvoExactValue();
    ValueParts parts;
    return readParts(text, parts) && exactValue(parts, *this);
}

void UvoExactValue::reduce()
{
    if (denominator == 0)
        return;
    const qint64 g = std::gcd(qint64(numerator), qint64(denominator));
    qint64 n = numerator / g;
    qint64 dd = denominator / g;
    if (dd < 0) {
        n = -n;
        dd = -dd;
    }
    if (fitsInt(n) && fitsInt(dd)) {
        numerator = int(n);
        denominator = int(dd);
    }
}

QString UvoExactValue::toText() const
{
    if (numerator == 0)
        return QStringLiteral("0");
    QString t;
    const bool factor = pi || e;
    if (numerator == -1)
        t = factor ? QStringLiteral("-") : QStringLiteral("-1");
    else if (numerator == 1)
        t = factor ? QString() : QStringLiteral("1");
    else
        t = QString::number(numerator);
    if (pi)
        t += QLatin1String("pi");
    if (e)
        t += QLatin1Char('e');
    if (a)
        t += QLatin1Char('a');
    if (b)
        t += QLatin1Char('b');
    if (c)
        t += QLatin1Char('c');
    if (d)
        t += QLatin1Char('d');
    if (m)
        t += QLatin1Char('m');
    if (denominator != 1)
        t += QLatin1Char('/') + QString::number(denominator);
    return t;
}

double UvoValueText::toDouble() const
{
    return valueTextToDouble(text);
}

bool UvoValueText::add(const QString &other, const UvoConstantValues *constants, int angleSystem)
{
    ValueParts own, theirs;
    if (!readParts(text, own) || !readParts(other, theirs)) {
        text.clear();
        return false;
    }
    // An angle in degrees and a value in the page's unit add as values
    // (on a page in degrees both are degrees); a 0 carries no unit.
    const bool mixed = own.degrees != theirs.degrees && angleSystem != 0
                       && !isPlainZero(own.degrees ? theirs : own);
    if (mixed) {
        const double sum = partsValue(theirs, constants, angleSystem) + partsValue(own, constants, angleSystem);
        text = std::isfinite(sum) ? formatNumber(sum, 6) : QString();
        return !text.isEmpty();
    }
    const QString mark = own.degrees || theirs.degrees ? QString(QChar(0x00B0)) : QString();
    UvoExactValue p, r;
    if (exactValue(own, p) && exactValue(theirs, r)) {
        const bool sameSymbols = p.pi == r.pi && p.e == r.e && p.a == r.a && p.b == r.b
                                 && p.c == r.c && p.d == r.d && p.m == r.m;
        const qint64 num = qint64(p.numerator) * r.denominator + qint64(p.denominator) * r.numerator;
        const qint64 den = qint64(p.denominator) * r.denominator;
        const qint64 g = den == 0 ? 1 : std::gcd(num, den);
        if ((sameSymbols || isZero(p) || isZero(r)) && den != 0 && fitsInt(num / g) && fitsInt(den / g)) {
            UvoExactValue sum;
            sum.numerator = int(num / g);
            sum.denominator = int(den / g);
            // A 0 side carries no symbols into the sum.
            const UvoExactValue &sp = isZero(p) ? r : p;
            const UvoExactValue &sr = isZero(r) ? p : r;
            sum.pi = sp.pi || sr.pi;
            sum.e = sp.e || sr.e;
            sum.a = sp.a || sr.a;
            sum.b = sp.b || sr.b;
            sum.c = sp.c || sr.c;
            sum.d = sp.d || sr.d;
            sum.m = sp.m || sr.m;
            sum.reduce();
            text = sum.toText() + mark;
            return true;
        }
    }
    const double sum = partsValue(theirs, constants) + partsValue(own, constants);
    if (!std::isfinite(sum)) {
        text.clear();
        return false;
    }
    text = formatNumber(sum, 6) + mark;
    return true;
}

bool UvoValueText::multiply(int factor)
{
    ValueParts parts;
    if (!readParts(text, parts)) {
        text.clear();
        return false;
    }
    const QString mark = parts.degrees ? QString(QChar(0x00B0)) : QString();
    UvoExactValue v;
    if (exactValue(parts, v) && v.denominator != 0) {
        const qint64 product = qint64(v.numerator) * factor;
        if (fitsInt(product)) {
            v.numerator = int(product);
            v.reduce();
            text = v.toText() + mark;
            return true;
        }
    }
    const double product = partsValue(parts, nullptr) * factor;
    if (!std::isfinite(product)) {
        text.clear();
        return false;
    }
    text = formatNumber(product, 6) + mark;
    return true;
}

QString UvoValueText::displayText() const
{
    if (!showAsTime)
        return text;
    const double v = valueTextToDouble(text);
    if (!std::isfinite(v))
        return text;
    // Whole seconds first, so that 1.2525 h is 1:15:09 and not 1:15:08
    // through the rounding of the fractions.
    const double total = std::floor(v * 3600.0 + 1e-6);
    const double hours = std::floor(total / 3600.0);
    const double minutes = std::floor((total - hours * 3600.0) / 60.0);
    const double seconds = total - hours * 3600.0 - minutes * 60.0;
    double hourOfDay = std::fmod(hours, 24.0);
    if (hourOfDay < 0)
        hourOfDay += 24.0;

    QString t;
    if (use24HourTime) {
        t = formatNumber(hourOfDay);
        if (t.size() == 1)
            t.prepend(QLatin1Char('0'));
    } else {
        double h12 = std::fmod(hourOfDay, 12.0);
        if (h12 == 0.0)
            h12 = 12.0;
        t = formatNumber(h12);
    }
    t += QLatin1Char(':') + twoDigits(minutes);
    if (showSeconds)
        t += QLatin1Char(':') + twoDigits(seconds);
    if (!use24HourTime)
        t += hourOfDay >= 12.0 ? QLatin1String(" pm") : QLatin1String(" am");
    return t;
}
