#include "foundation/valuetext.h"

#include "foundation/constantvalues.h"
#include "foundation/numbertext.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The longest leading decimal number of the Latin-1 bytes (blanks before
// it allowed); 0 when there is none. Independent of the locale.
double leadingNumber(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (bytes[i] == '+' || bytes[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(bytes[i])) {
        ++i;
        ++digits;
    }
    if (i < n && bytes[i] == '.') {
        ++i;
        while (i < n && isDigit(bytes[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < n && (bytes[i] == 'e' || bytes[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (bytes[j] == '+' || bytes[j] == '-'))
            ++j;
        if (j < n && isDigit(bytes[j])) {
            while (j < n && isDigit(bytes[j]))
                ++j;
            end = j;
        }
    }
    bool ok = false;
    const double v = bytes.mid(start, end - start).toDouble(&ok);
    return ok ? v : 0.0;
}

// The leading decimal integer (optional sign and digits); 0 when none.
// False when it does not fit an int.
bool leadingInteger(const QString &text, qint64 *value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 v = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + (text[i].unicode() - '0');
        if (v > std::numeric_limits<int>::max())
            return false;
    }
    *value = negative ? -v : v;
    return true;
}

bool fitsInt(qint64 v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The text without blanks at its ends and without the degree cue '`' that
// may end an axis limit: the cue is no part of the value.
QStringView withoutCue(QStringView text)
{
    text = text.trimmed();
    return text.endsWith(QLatin1Char('`')) ? text.chopped(1) : text;
}

// Whether the text (either case, ',' read as '.') is a value text that is
// read whole: an optional sign first, then at most one decimal number
// beside the symbols ("pi", e, a, b, c, d, m, each at most once), and after
// one '/' a signed decimal number alone. Blanks may stand only at either
// end. What it refuses would be read as another number: "sqrt(3)" as 0,
// "3^(1/2)" as 1.5, "2/3pi" as 2/3, "1e-5" as e, "pi-1" as -pi.
bool readWhole(QStringView text)
{
    text = text.trimmed();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    auto isPoint = [](QChar ch) { return ch == QLatin1Char('.') || ch == QLatin1Char(','); };
    auto isDigitOrPoint = [&isPoint](QChar ch) {
        return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || isPoint(ch);
    };
    // A run of digits with at most one point, and at least one digit.
    auto isNumber = [&isPoint](QStringView run) {
        qsizetype digits = 0, points = 0;
        for (const QChar ch : run) {
            if (isPoint(ch))
                ++points;
            else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                ++digits;
            else
                return false;
        }
        return digits > 0 && points <= 1;
    };
    auto signless = [](QStringView part) {
        return !part.isEmpty() && (part.front() == QLatin1Char('-') || part.front() == QLatin1Char('+'))
                   ? part.mid(1)
                   : part;
    };

    const QStringView body = signless(text.left(slash < 0 ? text.size() : slash));
    static constexpr char16_t symbolLetters[] = u"abcdemp";
    unsigned symbols = 0;  // one bit for each letter of symbolLetters
    qsizetype numbers = 0;
    qsizetype i = 0;
    while (i < body.size()) {
        const char16_t ch = body.at(i).toLower().unicode();
        const char16_t *letter = std::char_traits<char16_t>::find(symbolLetters, 7, ch);
        if (!letter) {
            qsizetype end = i;
            while (end < body.size() && isDigitOrPoint(body.at(end)))
                ++end;
            if (end == i || !isNumber(body.mid(i, end - i)) || ++numbers > 1)
                return false;
            i = end;
            continue;
        }
        if (ch == u'p' && (i + 1 >= body.size() || body.at(i + 1).toLower() != QLatin1Char('i')))
            return false;
        const unsigned bit = 1u << (letter - symbolLetters);
        if (symbols & bit)
            return false;
        symbols |= bit;
        i += ch == u'p' ? 2 : 1;
    }
    if (numbers == 0 && symbols == 0)
        return false;
    return slash < 0 || isNumber(signless(text.mid(slash + 1)));
}

bool readsAsNumber(const QString &text)
{
    return readWhole(withoutCue(text));
}

QString twoDigits(double v)
{
    QString t = formatNumber(v);
    if (v < 10)
        t.prepend(QLatin1Char('0'));
    return t;
}

} // namespace

double valueTextToDouble(const QString &input, const UvoConstantValues *constants)
{
    const QStringView value = withoutCue(input);
    if (!readWhole(value))
        return std::numeric_limits<double>::quiet_NaN();
    QString text = value.toString().toLower();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const qsizetype end = slash < 0 ? text.size() : slash;
    bool pi = false, e = false;
    QString seen; // constant letters met
    QString numerator;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar ch = text.at(i);
        switch (ch.unicode()) {
        case 'a': case 'b': case 'c': case 'd': case 'm':
            if (!seen.contains(ch))
                seen += ch;
            break;
        case 'e': e = true; break;
        case 'p': pi = true; ++i; break;
        default: numerator += ch; break;
        }
    }
    double num = 1.0;
    if (numerator == QLatin1String("-"))
        num = -1.0;
    else if (!numerator.isEmpty())
        num = leadingNumber(numerator);
    double den = 1.0;
    if (slash >= 0 && slash + 1 < text.size())
        den = leadingNumber(text.mid(slash + 1));

    double factor = 1.0;
    if (pi)
        factor *= 3.141592653589793;
    if (e)
        factor *= 2.718281828459045;
    if (constants) {
        for (QChar ch : std::as_const(seen))
            factor *= constants->constantValue(ch);
    }
    return factor * num / den;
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
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const qsizetype end = slash < 0 ? text.size() : slash;
    QString buffer;
    for (qsizetype i = 0; i < end; ++i) {
        switch (text.at(i).unicode()) {
        case 'a': a = true; break;
        case 'b': b = true; break;
        case 'c': c = true; break;
        case 'd': d = true; break;
        case 'm': m = true; break;
        case 'e': e = true; break;
        case 'p': pi = true; ++i; break;
        default: buffer += text.at(i); break;
        }
    }
    qint64 num = 1;
    if (buffer == QLatin1String("-"))
        num = -1;
    else if (!buffer.isEmpty() && !leadingInteger(buffer, &num))
        return false;
    qint64 den = 1;
    if (slash >= 0 && slash + 1 < text.size() && !leadingInteger(text.mid(slash + 1), &den))
        return false;
    numerator = int(num);
    denominator = int(den);
    return true;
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

bool UvoValueText::add(const QString &otherInput, const UvoConstantValues *constants)
{
    const QString point = QLocale().decimalPoint();
    QString other = otherInput;
    other.replace(QLatin1Char(','), point);
    other.replace(QLatin1Char('.'), point);

    const int own = classifyValueText(text);
    const int theirs = classifyValueText(other);
    if (own == 0 || theirs == 0 || !readsAsNumber(text) || !readsAsNumber(other)) {
        text.clear();
        return false;
    }
    if (own == 2 && theirs == 2) {
        UvoExactValue p, r;
        const bool parsed = p.parse(text) && r.parse(other);
        const bool zero = text == QLatin1String("0") || other == QLatin1String("0");
        const bool sameSymbols = p.pi == r.pi && p.e == r.e && p.a == r.a && p.b == r.b
                                 && p.c == r.c && p.d == r.d && p.m == r.m;
        if (parsed && (sameSymbols || zero)) {
            const qint64 num = qint64(p.numerator) * r.denominator
                               + qint64(p.denominator) * r.numerator;
            const qint64 den = qint64(p.denominator) * r.denominator;
            const qint64 g = den == 0 ? 1 : std::gcd(num, den);
            if (den != 0 && fitsInt(num / g) && fitsInt(den / g)) {
                UvoExactValue sum;
                sum.numerator = int(num / g);
                sum.denominator = int(den / g);
                // A "0" side carries no symbols into the sum.
                const UvoExactValue &sp = text == QLatin1String("0") ? r : p;
                const UvoExactValue &sr = other == QLatin1String("0") ? p : r;
                sum.pi = sp.pi || sr.pi;
                sum.e = sp.e || sr.e;
                sum.a = sp.a || sr.a;
                sum.b = sp.b || sr.b;
                sum.c = sp.c || sr.c;
                sum.d = sp.d || sr.d;
                sum.m = sp.m || sr.m;
                sum.reduce();
                text = sum.toText();
                return true;
            }
        }
    }
    text = formatNumber(valueTextToDouble(other, constants) + valueTextToDouble(text, constants), 6);
    return true;
}

bool UvoValueText::multiply(int factor)
{
    const int kind = classifyValueText(text);
    if (kind == 0 || !readsAsNumber(text)) {
        text.clear();
        return false;
    }
    if (kind == 2) {
        UvoExactValue v;
        if (v.parse(text)) {
            const qint64 product = qint64(v.numerator) * factor;
            if (fitsInt(product)) {
                v.numerator = int(product);
                v.reduce();
                text = v.toText();
                return true;
            }
        }
    }
    text = formatNumber(valueTextToDouble(text) * factor, 6);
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
