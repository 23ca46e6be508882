// The tokenizer: the evaluator's expression text into an infix instruction
// array. Compiling, before any sampling.
#include "function/tokenizer.h"

#include "function/uvoexec.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

const UvoFunctionName functionNameTable[functionNameCount] = {
    {"NORMAL", 'a', UvoOp::Normal, false},
    {"COSEC", 'b', UvoOp::Cosec, true},
    {"SIGN0", 'r', UvoOp::Sign, false},
    {"SIGN1", 'r', UvoOp::Sign, false},
    {"SIGN2", 'r', UvoOp::Sign, false},
    {"SIGN3", 'r', UvoOp::Sign, false},
    {"SIGN4", 'r', UvoOp::Sign, false},
    {"SIGN5", 'r', UvoOp::Sign, false},
    {"SIGN6", 'r', UvoOp::Sign, false},
    {"SIGN7", 'r', UvoOp::Sign, false},
    {"SIGN8", 'r', UvoOp::Sign, false},
    {"SIGN9", 'r', UvoOp::Sign, false},
    {"LOG\\", 'c', UvoOp::LogBase, false},
    {"GINT", 'd', UvoOp::Gint, false},
    {"SQRT", 'e', UvoOp::Sqrt, false},
    {"SIGN", 'r', UvoOp::Sign, false},
    {"COSH", 'f', UvoOp::Cosh, true},
    {"SINH", 'g', UvoOp::Sinh, true},
    {"TANH", 'h', UvoOp::Tanh, true},
    {"ASIN", 'v', UvoOp::Asin, true},
    {"ACOS", 'w', UvoOp::Acos, true},
    {"ATAN", 'x', UvoOp::Atan, true},
    {"ARCSIN", 'v', UvoOp::Asin, true},
    {"ARCCOS", 'w', UvoOp::Acos, true},
    {"ARCTAN", 'x', UvoOp::Atan, true},
    {"SIN", 'i', UvoOp::Sin, true},
    {"COS", 'j', UvoOp::Cos, true},
    {"TAN", 'k', UvoOp::Tan, true},
    {"ABS", 'l', UvoOp::Abs, false},
    {"SGN", 'm', UvoOp::Sgn, false},
    {"EXP", 'n', UvoOp::Exp, false},
    {"LOG", 'o', UvoOp::Log, false},
    {"SEC", 'p', UvoOp::Sec, true},
    {"COT", 'q', UvoOp::Cot, true},
    {"CIS", 's', UvoOp::Cis, true},
    {"SR", 'e', UvoOp::Sqrt, false},
    {"LN", 'u', UvoOp::Ln, false},
};

namespace {

constexpr char16_t Theta = 0x03B8, CapitalTheta = 0x0398, SmallPi = 0x03C0, CapitalPi = 0x03A0;
constexpr char16_t Times = 0x00D7, NotEqual = 0x2260, PlusMinus = 0x00B1;
constexpr char16_t GreaterEqual = 0x2265, LessEqual = 0x2264;

// Character classes of the scanner.
enum Class { Digit = 0, Operator = 1, Letter = 2, Other = 3, Boundary = 4, OpenBracket = 5,
             CloseBracket = 6, Minus = 7, Relation = 8 };

Class classOf(char16_t c)
{
    switch (c) {
    case u'0': case u'1': case u'2': case u'3': case u'4':
    case u'5': case u'6': case u'7': case u'8': case u'9': case u'.':
        return Digit;
    case u'+': case u'*': case u'/': case u'^': case u'!': case u',': case u';': case u':':
    case Times: case NotEqual: case PlusMinus:
        return Operator;
    case u'X': case u'T': case u'Y': case u'R': case u'A': case u'B': case u'C':
    case u'D': case u'M': case u'P': case u'E': case u'I': case u'Z': case u'S':
        return Letter;
    case u'(':
        return OpenBracket;
    case u')':
        return CloseBracket;
    case u'-':
        return Minus;
    case u'>': case u'=': case u'<': case GreaterEqual: case LessEqual:
        return Relation;
    default:
        return Other;
    }
}

void setConstantUse(UvoTokenUse *use, bool UvoTokenUse::*flag)
{
    if (use) {
        use->usesConstants = true;
        use->*flag = true;
    }
}

// The scanner's state: the pending text and its class, and for a pending
// minus whether it is binary and, for a unary one, its sign.
class Scanner
{
public:
    Scanner(UvoExecArray &out, UvoTokenUse *use) : m_out(out), m_use(use) {}

    void feed(char16_t c);
    void finish() { flush(Boundary); }

private:
    void put(int opcode, double value = 0.0) { m_out.append(opcode, value); }
    void putToken(const QString &text) { put(UvoTokenizer::tokenOpcode(text, m_use)); }
    void putNumber();
    // Emits the pending text ahead of a character of class next.
    void flush(Class next);
    void start(Class cls, char16_t c)
    {
        m_pending = QChar(c);
        m_class = cls;
    }

    UvoExecArray &m_out;
    UvoTokenUse *m_use;
    QString m_pending;
    Class m_class = Boundary;
    bool m_binaryMinus = false;
    bool m_negative = false;
};

void Scanner::putNumber()
{
    bool ok = false;
    const double v = QLocale::c().toDouble(m_pending, &ok);
    if (ok && std::isfinite(v))
        put(UvoOp::Number, v);
    else
        put(UvoOp::End); // "." or "1.2.3": unreadable
}

void Scanner::flush(Class next)
{
    switch (m_class) {
    case Digit:
        putNumber();
        // A number directly followed by a letter, a function or an opening
        // bracket is a product.
        if (next != Operator && next != Minus && next != Relation && next != CloseBracket
            && next != Boundary)
            put(UvoOp::Multiply);
        break;
    case Letter:
    case Other:
    case Operator:
    case Relation: // ">=" and "<=" are one token; other runs are unknown
        putToken(m_pending);
        break;
    case OpenBracket:
        put(UvoOp::Open);
        break;
    case CloseBracket:
        put(UvoOp::Close);
        // A closing bracket directly followed by an opening one is a product.
        if (next == OpenBracket)
            put(UvoOp::Multiply);
        break;
    case Minus:
        if (next == Operator || next == CloseBracket || next == Relation || next == Boundary) {
            put(UvoOp::End); // a minus with nothing to act on
        } else if (m_binaryMinus) {
            put(UvoOp::Subtract);
        } else if (m_negative && next != Digit) {
            put(UvoOp::Number, -1.0);
            put(UvoOp::Multiply);
        }
        break;
    case Boundary:
        break;
    }
    m_pending.clear();
    m_class = Boundary;
}

void Scanner::feed(char16_t c)
{
    const Class h = classOf(c);
    // A plus where an operand is due is a sign that changes nothing: at the
    // start, after an operator, a minus, a relation or an opening bracket
    // ("3-+x", "x*+2", "y=+x"). Kept, it took the operand of the operator
    // before it: "x+SIGN*+2", which a typed x+-+2 becomes, gave x and 2-x.
    if (c == u'+'
        && (m_class == Boundary || m_class == Minus || m_class == Relation || m_class == OpenBracket
            || (m_class == Operator && m_pending != QLatin1String("!"))))
        return;
    if (m_class == Minus) {
        if (h == Minus) {
            if (m_binaryMinus) { // "2--3": the difference, then a negative 3
                put(UvoOp::Subtract);
                m_binaryMinus = false;
                m_negative = true;
            } else {
                m_negative = !m_negative; // the signs of "--" cancel
            }
            return;
        }
        if (h == Digit && !m_binaryMinus) { // a negative number
            m_pending = m_negative ? QStringLiteral("-") : QString();
            m_pending += QChar(c);
            m_class = Digit;
            return;
        }
        flush(h);
        start(h, c);
        return;
    }
    switch (h) {
    case Digit:
        if (m_class == Digit) {
            m_pending += QChar(c);
            return;
        }
        break;
    case Letter:
        if (m_class == Other) { // a capital inside a word of other characters
            m_pending += QChar(c);
            return;
        }
        if (m_class == Letter) { // two letters in a row are a product
            flush(Letter);
            put(UvoOp::Multiply);
            start(Letter, c);
            return;
        }
        break;
    case Other:
        if (m_class == Other || m_class == Letter) {
            m_pending += QChar(c);
            m_class = Other;
            return;
        }
        break;
    case Relation:
        if (m_class == Relation) {
            m_pending += QChar(c);
            return;
        }
        break;
    case Minus: {
        // After an operand the minus is a difference; anywhere else it
        // negates what follows.
        const bool binary = m_class == Digit || m_class == Letter || m_class == Other
                            || m_class == CloseBracket
                            || (m_class == Operator && m_pending == QLatin1String("!"));
        flush(Minus);
        start(Minus, c);
        m_binaryMinus = binary;
        m_negative = !binary;
        return;
    }
    default:
        break;
    }
    flush(h);
    start(h, c);
}

// A negated exponent that is not a plain number ("e^-x", "2^-sin(x)") is
// put in brackets, so that the negation stays inside the exponent instead
// of multiplying the power: "E^-X" becomes "E^(-X)". The exponent is one
// operand (a bracket group, a letter, a function code with its bracket
// group, or a number) with its factorials and any further powers, which
// bind tighter. Linear in the length of the text.
void bracketNegatedExponents(QString &t)
{
    if (!t.contains(QLatin1String("^-")))
        return;
    const int n = int(t.size());
    auto at = [&t, n](int i) { return i < n ? t.at(i).unicode() : char16_t(0); };

    // The index past the matching ")" of every "(" (-1 when never closed),
    // and the index past the run of number characters at every position.
    std::vector<int> pastGroup(size_t(n), -1);
    std::vector<int> pastDigits(size_t(n) + 1, 0);
    {
        std::vector<int> open;
        for (int i = 0; i < n; ++i) {
            if (at(i) == u'(') {
                open.push_back(i);
            } else if (at(i) == u')' && !open.empty()) {
                pastGroup[size_t(open.back())] = i + 1;
                open.pop_back();
            }
        }
        pastDigits[size_t(n)] = n;
        for (int i = n - 1; i >= 0; --i)
            pastDigits[size_t(i)] = classOf(at(i)) == Digit ? pastDigits[size_t(i) + 1] : i;
    }
    auto pastOperand = [&](int p) {
        const char16_t c = at(p);
        if (p >= n)
            return -1;
        if (c == u'(')
            return pastGroup[size_t(p)];
        if (classOf(c) == Letter || c == u'Q' || c == Theta || c == CapitalTheta)
            return p + 1;
        if (c >= u'a' && c <= u'z')
            return at(p + 1) == u'(' ? pastGroup[size_t(p) + 1] : p + 1;
        if (classOf(c) == Digit)
            return pastDigits[size_t(p)];
        return -1;
    };
    // pastExponent[p]: the end of the exponent starting at p, or -1. It
    // depends only on positions to its right, so one pass from the right
    // fills it.
    std::vector<int> pastExponent(size_t(n) + 1, -1);
    for (int p = n - 1; p >= 0; --p) {
        int e = pastOperand(p);
        if (e < 0)
            continue;
        while (at(e) == u'!')
            ++e;
        if (at(e) == u'^') {
            int q = e + 1;
            while (at(q) == u'-')
                ++q;
            if (q < n && pastExponent[size_t(q)] > 0)
                e = pastExponent[size_t(q)];
        }
        pastExponent[size_t(p)] = e;
    }

    // Brackets to insert: "(" before the minus signs, ")" after the exponent.
    std::vector<std::pair<int, char16_t>> inserts;
    for (int i = 0; i + 1 < n; ++i) {
        if (at(i) != u'^' || at(i + 1) != u'-')
            continue;
        int p = i + 1;
        while (at(p) == u'-')
            ++p;
        if (p >= n || classOf(at(p)) == Digit || pastExponent[size_t(p)] < 0)
            continue; // a negative number reads as one already
        inserts.emplace_back(i + 1, u'(');
        inserts.emplace_back(pastExponent[size_t(p)], u')');
    }
    if (inserts.empty())
        return;
    std::stable_sort(inserts.begin(), inserts.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QString result;
    result.reserve(n + qsizetype(inserts.size()));
    size_t k = 0;
    for (int i = 0; i <= n; ++i) {
        // At one position closing brackets come before opening ones.
        for (size_t j = k; j < inserts.size() && inserts[j].first == i; ++j)
            if (inserts[j].second == u')')
                result += QChar(u')');
        for (; k < inserts.size() && inserts[k].first == i; ++k)
            if (inserts[k].second == u'(')
                result += QChar(u'(');
        if (i < n)
            result += t.at(i);
    }
    t = result;
}

} // namespace

namespace UvoTokenizer {

int tokenOpcode(const QString &token, UvoTokenUse *use)
{
    if (token.size() == 2) {
        if (token == QLatin1String(">="))
            return UvoOp::GreaterEqual;
        if (token == QLatin1String("<="))
            return UvoOp::LessEqual;
        return UvoOp::End;
    }
    if (token.size() != 1)
        return UvoOp::End;
    const char16_t c = token.at(0).unicode();
    int opcode = UvoOp::End;
    if (c >= u'a' && c <= u'z') {
        for (const UvoFunctionName &row : functionNameTable) {
            if (row.code == char(c)) {
                opcode = row.opcode;
                if (use && row.isTrig)
                    use->usesTrig = true;
                if (use && row.opcode == UvoOp::Sgn)
                    use->usesSign = true;
            }
        }
    }
    switch (c) {
    case u'X': return UvoOp::X;
    case u'Y': return UvoOp::Y;
    case u'Z': return UvoOp::Z;
    case u'R': return UvoOp::R;
    case u'T': return UvoOp::T;
    case u'Q': case Theta: case CapitalTheta: return UvoOp::Angle;
    case u'A': setConstantUse(use, &UvoTokenUse::usesA); return UvoOp::ConstA;
    case u'B': setConstantUse(use, &UvoTokenUse::usesB); return UvoOp::ConstB;
    case u'C': setConstantUse(use, &UvoTokenUse::usesC); return UvoOp::ConstC;
    case u'D': setConstantUse(use, &UvoTokenUse::usesD); return UvoOp::ConstD;
    case u'M': setConstantUse(use, &UvoTokenUse::usesM); return UvoOp::ConstM;
    case u'S': return UvoOp::S;
    case u'*': case Times: return UvoOp::Multiply;
    case u'/': return UvoOp::Divide;
    case u'+': return UvoOp::Add;
    case u'-': return UvoOp::Subtract;
    case u'^': return UvoOp::Power;
    case u'(': return UvoOp::Open;
    case u')': return UvoOp::Close;
    case u'=': return UvoOp::Equals;
    case u'P': case SmallPi: case CapitalPi: return UvoOp::Pi;
    case u'E': return UvoOp::E;
    case u'I': return UvoOp::I;
    case u'F': return UvoOp::F;
    case u'>': return UvoOp::Greater;
    case GreaterEqual: return UvoOp::GreaterEqual;
    case u'<': return UvoOp::Less;
    case LessEqual: return UvoOp::LessEqual;
    case u';': case u':': return UvoOp::Semicolon;
    case NotEqual: return UvoOp::NotEqual;
    case u',': return UvoOp::Comma;
    case PlusMinus: case u'r': return UvoOp::Sign;
    case u'!': return UvoOp::Factorial;
    default: return opcode;
    }
}

QString prepareText(const QString &expression)
{
    QString text = expression;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul); // a NUL ends the text
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String(".")) {
        text.replace(point, QStringLiteral("."));
        text.replace(QLatin1Char(';'), QLatin1Char(','));
    }
    text = text.toUpper();
    for (const UvoFunctionName &row : functionNameTable)
        text.replace(QLatin1String(row.name), QString(QLatin1Char(row.code)));
    text.replace(QChar(SmallPi), QLatin1Char('P'));
    text.replace(QChar(CapitalPi), QLatin1Char('P'));
    text.remove(QLatin1Char(' '));
    bracketNegatedExponents(text);
    return text;
}

void tokenize(const QString &expression, UvoExecArray &out, UvoTokenUse *use)
{
    out.clear();
    const QString text = prepareText(expression);
    Scanner scanner(out, use);
    for (const QChar ch : text) {
        scanner.feed(ch.unicode());
    }
    scanner.finish();
}

} // namespace UvoTokenizer
