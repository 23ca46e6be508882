// Expression texts written from a parsed equation: the evaluator's text and
// the equation text with the slider constants replaced by their values.
#include "equation/expressiontext.h"

#include <QList>
#include <QLocale>
#include <QStringView>

#include "equation/uvoeengine.h"
#include "foundation/constantvalues.h"
#include "foundation/numbertext.h"

namespace {

// The nesting of the writers' walks. A tree nested too deeply (thousands of
// nested powers or roots) is not written out: the text then has no value.
thread_local int nesting = 0;

const QString NoValue = QStringLiteral("(0/0)");

QString listSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(";");
}

// Literal text between double quotes. The parse keeps the quote marks in the
// token's text; they are not doubled.
QString quoted(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text;
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A raw run as the equation text writes it. Where the decimal point is a
// comma, the parts of a function are separated by ":" (the list separator
// is then ";"); but a bare ":" is the dot accent of the keystroke syntax,
// which a typeset label would put over the character before it. The
// separator is written as literal text: it shows as the colon alone,
// between the parts, as ";" shows where the decimal point is a point.
QString rawRun(const QString &text)
{
    if (!text.contains(QLatin1Char(':')) || listSeparator() != QLatin1String(";"))
        return text;
    QString written = text;
    written.replace(QLatin1Char(':'), QLatin1String("\":\""));
    return written;
}

QString decimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QStringLiteral(".") : point;
}

// The pairs (previous kind, this kind) between which the evaluator text gets
// an explicit "*".
bool isImplicitProduct(int previous, int current)
{
    const bool operandBefore = previous == TK_NUMBER || previous == TK_LETTERS
        || previous == TK_DELIMITED || previous == TK_GREEK || previous == TK_POWER;
    const bool operandAfter = current == TK_NUMBER || current == TK_LETTERS
        || current == TK_DELIMITED || current == TK_GREEK;
    if (operandBefore && operandAfter)
        return true;
    return previous == TK_FRACTION && (current == TK_LETTERS || current == TK_GREEK);
}

// A signed operand written right after "^" or "/" is kept in brackets, so
// that neither the tokenizer nor the minus-as-product rewrite can split it
// from its sign ("2^-3" is written "2^(-3)").
QString bracketSigned(const QString &operand)
{
    const QString t = operand.trimmed();
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return QLatin1Char('(') + operand + QLatin1Char(')');
    return operand;
}

// The operand written without one pair of brackets that encloses all of it.
QString withoutOuterBrackets(QString text)
{
    text = text.trimmed();
    while (text.size() >= 2 && text.startsWith(QLatin1Char('('))
           && matchingParenthesis(text, 0) == text.size() - 1)
        text = text.mid(1, text.size() - 2).trimmed();
    return text;
}

// What the evaluator computes for "arc" before a function applied to an
// argument: the inverse of sin, cos, tan (and of sec, cosec, cot through the
// reciprocal). Anything else has no value: "(0/0)".
QString arcText(const QString &operand)
{
    const QString inner = withoutOuterBrackets(operand);
    struct Inverse
    {
        const char *name;
        const char *before;
        const char *after;
    };
    static const Inverse inverses[] = {
        {"cosec", "(asin(1/", "))"}, {"csc", "(asin(1/", "))"}, {"sec", "(acos(1/", "))"},
        {"cot", "(atan(1/", "))"},   {"sin", "(asin", ")"},     {"cos", "(acos", ")"},
        {"tan", "(atan", ")"}};
    for (const Inverse &inverse : inverses) {
        const QString name = QLatin1String(inverse.name);
        if (!inner.startsWith(name) || inner.size() <= name.size()
            || inner.at(name.size()) != QLatin1Char('('))
            continue;
        QString argument = inner.mid(name.size());
        if (matchingParenthesis(argument, 0) != argument.size() - 1)
            continue;
        return QLatin1String(inverse.before) + argument + QLatin1String(inverse.after);
    }
    return NoValue;
}

// nPr = n!/(n-r)! and nCr = n!/(r!(n-r)!) in the factorial the evaluator
// has; without both numbers the text has no value.
QString permutationText(bool combination, const QString &n, const QString &r)
{
    if (n.trimmed().isEmpty() || r.trimmed().isEmpty())
        return NoValue;
    const QString nFactorial = QStringLiteral("((") + n + QStringLiteral(")!)");
    const QString differenceFactorial =
        QStringLiteral("(((") + n + QStringLiteral(")-(") + r + QStringLiteral("))!)");
    if (!combination)
        return QLatin1Char('(') + nFactorial + QLatin1Char('/') + differenceFactorial
            + QLatin1Char(')');
    return QLatin1Char('(') + nFactorial + QStringLiteral("/(((") + r + QStringLiteral(")!)*")
        + differenceFactorial + QStringLiteral("))");
}

// A root's index as written, "(2)" when none was typed.
QString rootIndex(const QString &written)
{
    return written.isEmpty() || written == QLatin1String("()") ? QStringLiteral("(2)") : written;
}

// The text both writers give every kind they write alike; each writer
// handles its own kinds before it comes here. `write` writes one of the
// token's lists.
template<typename Write>
QString commonText(const UvoEToken &token, Write write)
{
    switch (token.kind) {
    case TK_EMPTY:
    case TK_SPACE:
    case TK_HARDSPACE:
    case TK_TAB:
    case TK_MATRIXBLOCK:
    case TK_ALIGN:
        return QString();
    case TK_NUMBER:
    case TK_FUNCTION:
    case TK_UNIT:
    case TK_RAW:
    case TK_LETTERS:
    case TK_VECTOR:
    case TK_BOLDVECTOR:
    case TK_ARROWRIGHT:
    case TK_ARROWLEFT:
    case TK_ARROWBOTH:
    case TK_WHOLEPART:
        return token.text;
    case TK_INVFUNCTION:
        return QStringLiteral("arc") + token.text.left(3);
    case TK_ROOTBASE:
        return QStringLiteral("TK_ROOTBASE");
    case TK_SEPARATOR:
        return listSeparator();
    case TK_SYMBOL:
    case TK_DEGREE:
    case TK_CHECK:
    case TK_LOGIC:
    case TK_NUMBERSET:
    case TK_SCRIPTSYMBOL:
    case TK_CIRCLED:
    case TK_RELATION:
        return token.secondText;
    case TK_MODIFIER:
        return QStringLiteral("TK_MODIFIER");
    case TK_PLUS:
        return QStringLiteral("+");
    case TK_MINUS:
        return QStringLiteral("-");
    case TK_DIVIDE:
        return QStringLiteral("/");
    case TK_TIMES:
        return QStringLiteral("*");
    case TK_TEXT:
    case TK_SPACEDCOLON:
        return quoted(token.text);
    case TK_OPEN:
        return QStringLiteral("(");
    case TK_CLOSE:
        return QStringLiteral(")");
    case TK_SUBSCRIPT:
        return QLatin1Char('\\') + write(token.childList);
    case TK_EQUALS:
        return QStringLiteral("=");
    case TK_MATRIX:
        return QLatin1Char('(') + write(token.childList) + QLatin1Char(')');
    case TK_GREATER:
        return QStringLiteral(">");
    case TK_LESS:
        return QStringLiteral("<");
    case TK_BAR:
        return QStringLiteral("|");
    case TK_ARC:
        return arcText(write(token.childList));
    case TK_LONGDIV:
        return write(token.childList) + QLatin1Char('/') + bracketSigned(write(token.secondList));
    case TK_PERMUTATION:
    case TK_COMBINATION:
        return permutationText(token.kind == TK_COMBINATION, write(token.secondList),
                               write(token.childList));
    default:
        return QStringLiteral("TK_CONFUSED");
    }
}

} // namespace

// ---- evaluator text ----

QString UvoETokenList::toEvaluatorExpression(bool topLevel) const
{
    const UvoEDepthGuard guard(nesting);
    if (guard.tooDeep())
        return NoValue;
    QString result;
    int previous = TK_EMPTY;
    for (const UvoEToken *token : tokens) {
        if (!token)
            continue;
        if (token->kind == TK_SPACE || token->kind == TK_HARDSPACE)
            continue;
        if (isImplicitProduct(previous, token->kind))
            result += QLatin1Char('*');
        result += token->toEvaluatorExpression(topLevel);
        previous = token->kind;
    }
    return result;
}

QString UvoEToken::toEvaluatorExpression(bool topLevel) const
{
    auto write = [](const UvoETokenList &list) { return list.toEvaluatorExpression(false); };
    switch (kind) {
    case TK_POWER:
        return QLatin1Char('^') + bracketSigned(write(childList));
    case TK_SQRT:
        return QStringLiteral("sqrt") + write(childList);
    case TK_ROOT:
        return write(childList) + QStringLiteral("^((1)/") + rootIndex(write(secondList))
            + QLatin1Char(')');
    case TK_BIGOP: {
        QString result = text;
        if (!childList.isEmpty()) {
            result += QLatin1Char('(') + write(childList);
            if (!secondList.isEmpty() && text != QLatin1String("lim"))
                result += QLatin1Char(',') + write(secondList);
            result += QLatin1Char(')');
        }
        // The body follows, as in the equation text, so that nothing of
        // the operand is lost.
        if (!thirdList.isEmpty())
            result += QLatin1Char('(') + write(thirdList) + QLatin1Char(')');
        return result;
    }
    case TK_RELATION:
        return topLevel ? text : secondText;
    case TK_GREEK:
        return text == QLatin1String("p") ? QString(QChar(0x03C0)) : text;
    case TK_TEXT:
    case TK_SPACEDCOLON:
        return topLevel ? QString() : quoted(text);
    case TK_DELIMITED:
        if (text == QLatin1String("|,|") || text == QLatin1String("|[,]|"))
            return QStringLiteral("(abs(") + write(childList) + QStringLiteral("))");
        if (text == QLatin1String("[|,|]"))
            return QStringLiteral("(gint(") + write(childList) + QStringLiteral("))");
        return QLatin1Char('(') + write(childList) + QLatin1Char(')');
    case TK_FRACTION:
    case TK_SMALLFRACTION:
        if (childList.isEmpty())
            return QString();
        return QLatin1Char('(') + write(childList) + QLatin1Char('/')
            + bracketSigned(write(secondList)) + QLatin1Char(')');
    default:
        return commonText(*this, write);
    }
}

QString UvoEEngine::toEvaluatorExpression(bool minusAsProduct)
{
    QString text = root.toEvaluatorExpression(true);
    text = UvoExpressionText::rewriteTrigPowers(text);
    text = UvoExpressionText::rewriteLogBase(text);
    if (minusAsProduct)
        text = UvoExpressionText::minusAsProduct(text);
    return text;
}

// ---- equation text ----

QString UvoETokenList::toExpression(bool omitTimes) const
{
    const UvoEDepthGuard guard(nesting);
    if (guard.tooDeep())
        return NoValue;
    QString result;
    int previous = TK_EMPTY;
    for (const UvoEToken *token : tokens) {
        if (!token || token->kind == TK_HARDSPACE)
            continue;
        if (previous == TK_NUMBER && token->kind == TK_NUMBER)
            result += QLatin1Char('*');
        if (!(omitTimes && token->kind == TK_TIMES))
            result += token->toExpression(omitTimes);
        previous = token->kind;
    }
    return result;
}

QString UvoEToken::toExpression(bool omitTimes) const
{
    auto write = [omitTimes](const UvoETokenList &list) { return list.toExpression(omitTimes); };
    switch (kind) {
    case TK_NUMBER: {
        QString result = text;
        result.replace(QLatin1Char('.'), decimalPoint());
        return result;
    }
    case TK_POWER:
        return QStringLiteral("^(") + write(childList) + QLatin1Char(')');
    case TK_SQRT:
        return QStringLiteral("sqrt(") + write(childList) + QLatin1Char(')');
    case TK_ROOT:
        return QLatin1Char('(') + write(childList) + QStringLiteral(")^((1)/(")
            + rootIndex(write(secondList)) + QStringLiteral("))");
    case TK_BIGOP: {
        QString result = text;
        if (!childList.isEmpty()) {
            result += QLatin1Char('(') + write(childList);
            if (!secondList.isEmpty() && text != QLatin1String("lim"))
                result += listSeparator() + write(secondList);
            result += QLatin1Char(')');
        }
        if (!thirdList.isEmpty()) {
            // "int x" must not come back as one word "intx".
            if (childList.isEmpty())
                result += QLatin1Char(' ');
            result += write(thirdList);
        }
        return result;
    }
    case TK_GREEK:
        if (text == QLatin1String("p"))
            return QStringLiteral("pi");
        if (text == QLatin1String("q"))
            return QStringLiteral("th");
        return text;
    case TK_SPACE:
        return QStringLiteral(" ");
    case TK_RAW:
        return rawRun(text);
    case TK_DELIMITED:
        if (text == QLatin1String("|,|") || text == QLatin1String("|[,]|"))
            return QStringLiteral("|[") + write(childList) + QStringLiteral("]|");
        if (text == QLatin1String("[|,|]"))
            return QStringLiteral("[|") + write(childList) + QStringLiteral("|]");
        if (text == QLatin1String(",") || text.isEmpty())
            return write(childList);
        return text.left(1) + write(childList) + text.right(1);
    case TK_FRACTION:
    case TK_SMALLFRACTION:
        if (childList.isEmpty())
            return QString();
        return QLatin1Char('(') + write(childList) + QStringLiteral(")/(") + write(secondList)
            + QLatin1Char(')');
    default:
        return commonText(*this, write);
    }
}

QString UvoEEngine::toExpression(bool omitTimes)
{
    QString text = root.toExpression(omitTimes);
    if (options.evaluatorCommands)
        text.remove(QLatin1Char('\\'));
    return text;
}

// ---- constant substitution ----

bool UvoETokenList::substituteConstants(const UvoConstantValues *constants,
                                        UvoETokenFactory *factory)
{
    const UvoEDepthGuard guard(nesting);
    if (guard.tooDeep())
        return false;
    bool substituted = false;
    for (int i = 0; i < tokens.size(); ++i) {
        UvoEToken *token = tokens.at(i);
        if (!token)
            continue;
        if (constants && factory && token->kind == TK_LETTERS && !token->text.isEmpty()) {
            const QChar letter = token->text.at(0);
            const char16_t code = letter.unicode();
            if (code == u'a' || code == u'b' || code == u'c' || code == u'd' || code == u'm') {
                double value = constants->constantValue(letter);
                // The sign of a negative value folds into a "+" or "-" before
                // it ("x+a" gives "x-2" and "x-a" gives "x+2"); elsewhere the
                // value is kept in brackets ("2a" gives "2*(-2)", "a^2"
                // gives "(-2)^2").
                int before = i - 1;
                while (before >= 0 && (kindAt(before) == TK_SPACE || kindAt(before) == TK_HARDSPACE))
                    --before;
                int after = i + 1;
                while (after < tokens.size()
                       && (kindAt(after) == TK_SPACE || kindAt(after) == TK_HARDSPACE))
                    ++after;
                bool bracket = false;
                if (value < 0) {
                    if (kindAt(before) == TK_PLUS) {
                        tokens.at(before)->set(TK_MINUS, QStringLiteral("-"), QString(), 0);
                        value = -value;
                    } else if (kindAt(before) == TK_MINUS) {
                        tokens.at(before)->set(TK_PLUS, QStringLiteral("+"), QString(), 0);
                        value = -value;
                    } else {
                        bracket = before >= 0 || kindAt(after) == TK_POWER;
                    }
                }
                UvoEToken *number = factory->create(TK_NUMBER);
                const QString digits = formatNumber(value, -1);
                number->text = bracket ? QLatin1Char('(') + digits + QLatin1Char(')') : digits;
                number->needsLayout = true;
                tokens[i] = number;
                token = number;
                substituted = true;
            }
        }
        if (!token->childList.isEmpty())
            token->childList.substituteConstants(constants, factory);
        if (!token->secondList.isEmpty())
            token->secondList.substituteConstants(constants, factory);
        if (!token->thirdList.isEmpty())
            token->thirdList.substituteConstants(constants, factory);
    }
    return substituted;
}

bool isRelationSign(QChar sign)
{
    const char16_t c = sign.unicode();
    return (c >= 0x2190 && c <= 0x21FF) || c == 0x2260 || c == 0x2261 || c == 0x2264 || c == 0x2265
           || c == 0x2248 || c == 0x2245 || c == 0x221D || c == 0x2243;
}

QString equationTextToExpression(const QString &text, const UvoConstantValues *constants, int mode)
{
    if (!constants)
        return text;
    UvoEOptions options(mode);
    options.firstRawTextPass = true; // quoted runs stay literal text
    UvoEEngine engine;
    engine.setEquationText(text, options);
    const bool substituted = engine.root.substituteConstants(constants, &engine.factory);
    return engine.toExpression(!substituted);
}

// ---- rewrites of the written evaluator text ----

namespace {

bool isOpen(const QString &text, int p)
{
    return p >= 0 && p < text.size() && text.at(p) == QLatin1Char('(');
}

} // namespace

QString UvoExpressionText::rewriteTrigPowers(const QString &input)
{
    static const QString sixes[] = {QStringLiteral("(sin^("), QStringLiteral("(cos^("),
                                    QStringLiteral("(tan^("), QStringLiteral("(cot^("),
                                    QStringLiteral("(sec^(")};
    static const QString cosec = QStringLiteral("(cosec^(");
    QString text = input;
    for (int i = 0; i < text.size(); ++i) {
        int e = -1;
        for (const QString &six : sixes) {
            if (QStringView(text).mid(i).startsWith(six)) {
                e = i + 4;
                break;
            }
        }
        if (e < 0 && QStringView(text).mid(i).startsWith(cosec))
            e = i + 6;
        if (e < 0 || matchingParenthesis(text, i) < 0)
            continue;
        const int v = matchingParenthesis(text, e + 1);
        // The argument group must open right after the "*" that follows the
        // exponent; anything else is left alone.
        if (v < 0 || !isOpen(text, v + 2))
            continue;
        const int w = matchingParenthesis(text, v + 2);
        if (w < 0)
            continue;
        text = text.left(i) + QLatin1Char('(') + text.mid(i, e - i) + text.mid(v + 2, w - (v + 2))
            + QStringLiteral("))") + text.mid(e, v - e) + text.mid(w);
    }
    return text;
}

QString UvoExpressionText::rewriteLogBase(const QString &input)
{
    static const QString key = QStringLiteral("(log\\(");
    QString text = input;
    for (int i = 0; i < text.size(); ++i) {
        if (!QStringView(text).mid(i).startsWith(key) || matchingParenthesis(text, i) < 0)
            continue;
        const int u = matchingParenthesis(text, i + 5);
        if (u < 0 || !isOpen(text, u + 1))
            continue;
        const int v = matchingParenthesis(text, u + 1);
        if (v < 0)
            continue;
        text = text.left(i) + text.mid(i, 4) + text.mid(u + 1, v - (u + 1))
            + QStringLiteral("))/(log(") + text.mid(i + 6, u - (i + 6)) + text.mid(v);
    }
    return text;
}

namespace {

bool isNameChar(QChar c)
{
    return c.isLetter() || c == QLatin1Char('\\') || c == QLatin1Char('_');
}

bool isNumberChar(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.');
}

// End (one past) of the operand that starts at j: a number, a bracket group
// or a name with the bracket groups of its arguments, then any factorial
// marks and powers that bind to it. -1 when no operand starts at j. The depth
// bounds the recursion through chains of signed powers.
int operandEnd(const QString &text, int j, int depth = 0)
{
    const int n = text.size();
    while (j < n && text.at(j) == QLatin1Char(' '))
        ++j;
    if (j >= n || depth > 200)
        return -1;
    int k = j;
    const QChar c = text.at(j);
    if (c == QLatin1Char('(')) {
        const int m = matchingParenthesis(text, j);
        if (m < 0)
            return -1;
        k = m + 1;
    } else if (isNumberChar(c)) {
        while (k < n && isNumberChar(text.at(k)))
            ++k;
    } else if (isNameChar(c)) {
        while (k < n && isNameChar(text.at(k)))
            ++k;
        while (k < n && text.at(k) == QLatin1Char('(')) {
            const int m = matchingParenthesis(text, k);
            if (m < 0)
                return -1;
            k = m + 1;
        }
    } else {
        return -1;
    }
    while (k < n && text.at(k) == QLatin1Char('!'))
        ++k;
    if (k < n && text.at(k) == QLatin1Char('^')) {
        int e = k + 1;
        while (e < n && (text.at(e) == QLatin1Char('-') || text.at(e) == QLatin1Char('+')
                         || text.at(e) == QLatin1Char(' ')))
            ++e;
        const int end = operandEnd(text, e, depth + 1);
        if (end > 0)
            k = end;
    }
    return k;
}

QChar lastNonSpace(const QString &text)
{
    for (int i = text.size() - 1; i >= 0; --i) {
        if (text.at(i) != QLatin1Char(' '))
            return text.at(i);
    }
    return QChar();
}

} // namespace

QString UvoExpressionText::minusAsProduct(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    QList<int> closeAt; // input positions before which a ")" is written
    const int n = text.size();
    for (int i = 0; i <= n; ++i) {
        while (!closeAt.isEmpty() && closeAt.last() <= i) {
            out += QLatin1Char(')');
            closeAt.removeLast();
        }
        if (i == n)
            break;
        const QChar c = text.at(i);
        if (c != QLatin1Char('-')) {
            out += c;
            continue;
        }
        const QChar before = lastNonSpace(out);
        if (before == QLatin1Char('^') || before == QLatin1Char('/')) {
            const int end = operandEnd(text, i + 1);
            if (end > i + 1) {
                out += QStringLiteral("(-1*");
                closeAt.append(end);
                continue;
            }
        }
        out += QStringLiteral("-1*");
    }
    return out;
}
