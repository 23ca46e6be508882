// Whether a typed function text can be read, and the message when not.
// Compiling, before any sampling.
#include "function/functiontextcheck.h"

#include "equation/expressiontext.h"
#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "function/evaluator.h"
#include "function/evaluatorexpression.h"
#include "function/planemapping.h"
#include "function/postfixcompiler.h"
#include "function/tokenizer.h"
#include "function/uvoconstantset.h"
#include "function/uvoexec.h"
#include "function/uvofunction5.h"
#include "function/uvofunctioncomponents.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace UvoFunctionTextCheck {

QString quotedPart(const QString &part)
{
    constexpr qsizetype longest = 15;
    if (part.size() <= longest)
        return part;
    constexpr qsizetype kept = (longest - 1) / 2;
    qsizetype head = kept;
    qsizetype tail = kept;
    // Never half of a character written as a surrogate pair.
    if (part.at(head - 1).isHighSurrogate())
        --head;
    if (part.at(part.size() - tail).isLowSurrogate())
        --tail;
    return part.left(head) + QChar(0x2026) + part.right(tail);
}

} // namespace UvoFunctionTextCheck

namespace {

using UvoFunctionTextCheck::quotedPart;

QString tr(const char *text)
{
    return QCoreApplication::translate("UvoFunctionTextCheck", text);
}

// What an instruction of an infix array is to the check.
enum class Role {
    Operand,  // a variable, constant or number; also ")" after it
    Prefix,   // a function written before its argument
    Postfix,  // "!" after its operand
    Binary,   // "*", "/" and "^": an operand on each side
    Sign,     // "+" and "-": an operand after, and before it only when
              // it does not stand as a sign
    Relation, // "=", "<", ">", ... : a side on each side
    Open,
    Close,
    Separator, // "," and ";" start a new item
    Stop,     // an unknown token: every consumer stops there
    Other,    // markers that take no part
};

Role roleOf(int op)
{
    using namespace UvoOp;
    switch (op) {
    case End:
        return Role::Stop;
    case X: case Y: case Z: case R: case T: case Angle:
    case ConstA: case ConstB: case ConstC: case ConstD: case ConstM:
    case S: case H: case K: case Number: case Pi: case E: case I: case F: case UvoOp::Sign:
        return Role::Operand;
    case Sin: case Cos: case Tan: case Asin: case Acos: case Atan: case Abs: case Gint:
    case Exp: case Ln: case Log: case LogBase: case Sqrt: case Cosh: case Sinh: case Tanh:
    case Sec: case Cosec: case Cot: case Cis: case Normal: case Sgn: case Asec: case Acosec: case Acot:
        return Role::Prefix;
    case Factorial:
        return Role::Postfix;
    case Multiply: case Divide: case Power:
        return Role::Binary;
    case Add: case Subtract:
        return Role::Sign;
    case Equals: case Greater: case GreaterEqual: case Less: case LessEqual: case NotEqual:
        return Role::Relation;
    case Open: case Open2:
        return Role::Open;
    case Close: case Close2:
        return Role::Close;
    case Comma: case Semicolon:
        return Role::Separator;
    default:
        return Role::Other;
    }
}

QString missingOperand(const UvoExec &instruction)
{
    return tr("\"%1\" is missing an operand").arg(instruction.text());
}


// A minus with nothing to act on: before the end, a closing bracket, an
// operator or a relation (the tokenizer reads it as nothing).
bool hasDanglingMinus(const QString &typed)
{
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (typed.at(i) != u'-')
            continue;
        qsizetype j = i + 1;
        while (j < typed.size() && typed.at(j).isSpace())
            ++j;
        if (j == typed.size())
            return true;
        const QChar c = typed.at(j);
        if (c == u')' || c == u']' || c == u'}' || c == u'+' || c == u'*' || c == u'/' || c == u'^' || c == u','
            || c == u';' || c == u'=' || c == u'<' || c == u'>' || c == QChar(0x2264) || c == QChar(0x2265))
            return true;
    }
    return false;
}

bool holdsUnreadable(const UvoExecArray &infix)
{
    return std::any_of(infix.begin(), infix.end(),
                       [](const UvoExec &i) { return i.opcode == UvoOp::End; });
}

QString undrawableRelation(const QString &relation)
{
    return tr("the relation \"%1\" cannot be drawn").arg(quotedPart(relation));
}

// An instruction that can be part of a number's expression: numbers, pi, e,
// the slider constants, operators, functions and brackets; not variables,
// relations, separators, the imaginary unit or an unknown token.
bool partOfANumber(const UvoExec &instruction)
{
    using namespace UvoOp;
    const int op = instruction.opcode;
    switch (roleOf(op)) {
    case Role::Operand:
        return op == Number || op == Pi || op == UvoOp::E || isConstant(op);
    case Role::Prefix:
        return op != Cis;
    case Role::Postfix: case Role::Binary: case Role::Sign: case Role::Open: case Role::Close:
        return true;
    default:
        return false;
    }
}

// A number, not one of the undefined values.
bool usable(double v)
{
    return std::isfinite(v) && !isUndefinedValue(v);
}

// A character the tokenizer joins with its neighbours into one relation.
bool isRelationCharacter(QChar c)
{
    return c == u'=' || c == u'<' || c == u'>' || c == QChar(0x2264) || c == QChar(0x2265);
}

// The typed sides and signs of a chain of relations, cut at the relation
// signs that stand outside brackets.
struct Chain
{
    QStringList sides;
    QStringList signs;
};

Chain cutAtRelations(const QString &typed)
{
    Chain chain;
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            --depth;
        } else if (depth == 0 && isRelationCharacter(c)) {
            qsizetype end = i + 1;
            while (end < typed.size() && isRelationCharacter(typed.at(end)))
                ++end;
            chain.sides << typed.mid(from, i - from).trimmed();
            chain.signs << typed.mid(i, end - i);
            from = end;
            i = end - 1;
        }
    }
    chain.sides << typed.mid(from).trimmed();
    return chain;
}

// The variables of the kinds of curve, as the tokenizer reads them.
bool isVariable(int op)
{
    using namespace UvoOp;
    return op == X || op == Y || op == Z || op == R || op == T || op == Angle || op == S;
}

// The kinds of line whose letters are told apart: each has variables of
// its own, and a letter of another kind makes the line draw nothing.
enum class Family { XY, Polar, Parametric, Slope, Complex };

QString familyName(Family family)
{
    switch (family) {
    case Family::Polar:
        return tr("a polar curve in r and q");
    case Family::Parametric:
        return tr("a curve in t");
    case Family::Slope:
        return tr("a slope field in x and y");
    default:
        return tr("a curve in x and y");
    }
}

// The letter that stands for a variable, as the user types it.
QString variableLetter(int op)
{
    return op == UvoOp::S ? QStringLiteral("y'") : UvoExec(op).text();
}

// Whether the variable belongs to the family: on the right side of a
// relation whose left side is one variable ("y=", "r=", "y'="), or
// anywhere in a relation of another form. leader is the variable that
// stands alone on the left ("r" of "r=", "q" of "q="), or -1.
bool belongs(Family family, int op, int leader)
{
    using namespace UvoOp;
    switch (family) {
    case Family::XY:
    case Family::Slope:
        return op == X || op == Y;
    case Family::Polar:
        // r = f(q) holds the angle, q = f(r) the radius.
        return (op == Angle || op == R) && op != leader;
    case Family::Parametric:
        return op == T;
    case Family::Complex:
        return true;
    }
    return true;
}

// The letters of the typed text, word by word: each run of letters.
QStringList typedWords(const QString &typed)
{
    QStringList words;
    for (qsizetype i = 0; i < typed.size();) {
        if (!typed.at(i).isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < typed.size() && typed.at(end).isLetter())
            ++end;
        words << typed.mid(i, end - i);
        i = end;
    }
    return words;
}

// The stray variable named as typed: a word of several letters that holds
// it is no function ("cbrt" holds the r and t of other curves); a letter
// alone is a variable of another kind of curve.
QString strayMessage(int op, Family family, const QString &typed)
{
    for (const QString &word : typedWords(typed)) {
        UvoExecArray tokens;
        UvoTokenizer::tokenize(evaluatorExpression(word, false), tokens);
        if (std::none_of(tokens.begin(), tokens.end(), [op](const UvoExec &i) { return i.opcode == op; }))
            continue;
        if (tokens.size() > 1)
            return tr("\"%1\" is not a function, variable or constant").arg(quotedPart(word));
        return tr("\"%1\" is not a variable of %2").arg(word, familyName(family));
    }
    return tr("\"%1\" is not a variable of %2").arg(variableLetter(op), familyName(family));
}

// Why an expression holds a variable that its kind of line does not have:
// y=t*x (t is the parameter of a curve in t), r=x*q, x=cos(t);y=x*t, or a
// line in t alone (x=cos(t)), which is half of a curve. `parametric` tells
// that the line has two parts, each a coordinate in t.
QString strayVariable(const UvoExecArray &infix, const QString &typed, bool parametric)
{
    using namespace UvoOp;
    const int first = infix.opcodeAt(0);
    const bool led = infix.size() > 1 && isVariable(first) && isRelation(infix.at(1).opcode);
    Family family = Family::XY;
    if (parametric) {
        family = Family::Parametric;
    } else if (led) {
        switch (first) {
        case R: case Angle: family = Family::Polar; break;
        case S: family = Family::Slope; break;
        case Z: family = Family::Complex; break;
        case T: family = Family::Parametric; break;
        default: break;
        }
    } else {
        auto holds = [&infix](int op) { return infix.count(op) > 0; };
        if (holds(X) || holds(Y))
            family = Family::XY;
        else if (holds(R) || holds(Angle))
            family = Family::Polar;
        else if (holds(T))
            family = Family::Parametric;
        else if (holds(Z))
            family = Family::Complex;
    }
    const int rightStart = led ? 2 : 0;
    if (led && parametric && first != X && first != Y)
        return strayMessage(first, family, typed);
    // x=cos(t) alone: one coordinate of a curve in t.
    if (family == Family::XY && led) {
        bool onlyT = false;
        for (int i = rightStart; i < infix.size(); ++i) {
            const int op = infix.at(i).opcode;
            if (isVariable(op) && op != T) {
                onlyT = false;
                break;
            }
            onlyT = onlyT || op == T;
        }
        if (onlyT)
            family = Family::Parametric;
    }
    for (int i = rightStart; i < infix.size(); ++i) {
        const int op = infix.at(i).opcode;
        if (isVariable(op) && !belongs(family, op, led ? first : -1))
            return strayMessage(op, family, typed);
        // The imaginary unit belongs to complex numbers; f, outside the
        // notation f(x)=, names no function.
        if (family != Family::Complex && op == I)
            return tr("\"i\" is the imaginary unit of complex numbers, not of %1").arg(familyName(family));
        if (family != Family::Complex && op == F)
            return tr("\"f\" is not a function, variable or constant");
    }
    // A coordinate in t without the other one.
    if (family == Family::Parametric && !parametric)
        return tr("a curve in t needs both parts, \"x=\u2026;y=\u2026\"");
    return QString();
}

// Whether the list separator stands outside every bracket.
qsizetype separatorOutsideBrackets(const QString &typed, QChar separator)
{
    int depth = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c == u'(' || c == u'[' || c == u'{' || c == u'<')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}' || c == u'>')
            --depth;
        else if (c == separator && depth <= 0)
            return i;
    }
    return -1;
}

// A number typed with a decimal comma where the comma separates items
// ("2,5"): the number as typed around its comma, or empty.
QString commaNumber(const QString &typed)
{
    if (UvoFunctionComponents::listSeparator() != u',')
        return QString();
    int depth = 0;
    for (qsizetype i = 1; i + 1 < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        if (c != u',' || depth > 0 || !typed.at(i - 1).isDigit() || !typed.at(i + 1).isDigit())
            continue;
        qsizetype from = i - 1, to = i + 1;
        while (from > 0 && (typed.at(from - 1).isDigit() || typed.at(from - 1) == u'.'))
            --from;
        while (to + 1 < typed.size() && typed.at(to + 1).isDigit())
            ++to;
        return typed.mid(from, to - from + 1);
    }
    return QString();
}

// Parts of a typed line after the first that restrict it: an inequality
// or an interval.
int restrictionCount(const QString &typed)
{
    int count = 0;
    const QStringList parts = typed.split(UvoFunctionComponents::partSeparator());
    for (qsizetype k = 1; k < parts.size(); ++k) {
        const QString part = parts.at(k).trimmed();
        if (part.contains(u'<') || part.contains(u'>') || part.contains(QChar(0x2264))
            || part.contains(QChar(0x2265)) || part.contains(QChar(0x2260)) || part.startsWith(u'[')
            || part.endsWith(u']'))
            ++count;
    }
    return count;
}

// An expression tokenized as the compile reads it: f(x)= is y=, f(y)= is
// x=, and the slope, typed y' or f'(x), is its variable s.
// An expression with its signs "±" as the compile reads them: each one
// the sign of what follows it ("5-±x" is 5 - (±x)).
QString withSignPlaceholders(const QString &expression)
{
    QString t = expression;
    t.replace(QChar(0x00B1), QLatin1String("+SIGN*"));
    return t;
}

UvoExecArray readAsCompiled(const QString &expression)
{
    QString slope = withSignPlaceholders(expression);
    slope.replace(QLatin1String("f*(x)"), QLatin1String("y")).replace(QLatin1String("f*(y)"), QLatin1String("x"));
    slope.replace(QLatin1String("f*(q)"), QLatin1String("r")).replace(QLatin1String("f*(r)"), QLatin1String("q"));
    slope.replace(QLatin1String("y'"), QLatin1String("s")).replace(QLatin1String("f'(x)"), QLatin1String("s"));
    UvoExecArray read;
    UvoTokenizer::tokenize(slope, read);
    return read;
}

// Why a line of one variable set to a number, such as y=1/0 or
// y=10^400, draws nothing: the number does not exist. A side that names a
// slider is left alone (its line keeps its slider, which may give it a
// value again). Empty when the side has a value or is no number.
QString constantWithoutValue(const UvoExecArray &infix, double angleUnitsPerRadian)
{
    using namespace UvoOp;
    const int first = infix.opcodeAt(0);
    if (infix.size() < 3 || (first != X && first != Y && first != R) || !isRelation(infix.at(1).opcode))
        return QString();
    UvoExecArray side = infix.slice(2, infix.size() - 1);
    if (!std::all_of(side.begin(), side.end(),
                     [](const UvoExec &i) { return partOfANumber(i) && !isConstant(i.opcode); })
        || !UvoPostfixCompiler::infixToPostfix(side))
        return QString();
    const double value = UvoEvaluator::evaluate(&side, 0.0, UvoNoValue, nullptr, angleUnitsPerRadian);
    return usable(value) ? QString() : tr("it has no value");
}

// Why a line whose two sides are the same draws nothing: y=y (and y=f(x),
// which f(x)= reads as y=y), x=x, x+y<x+y. Each holds for every point or
// for none, and so makes no curve or region of its own.
QString sameSides(const UvoFunction5 &function)
{
    if (function.leftSide.isEmpty() || function.leftSide.text() != function.rightSide.text())
        return QString();
    // x+y<=x+y holds everywhere and shades the page; y<=y, whose curve is
    // y itself, draws nothing.
    const bool inclusive = function.relation == UvoOp::LessEqual || function.relation == UvoOp::GreaterEqual;
    if (inclusive && function.leftSide.size() > 1)
        return QString();
    return tr("both sides are the same");
}

// Whether an inequality holds at a point of a coarse grid around 0 and the
// view (where a side has no value it does not hold): one that holds
// everywhere though its boundary has no value (x^2+y^2>-1) shades the page.
bool holdsSomewhere(const UvoFunction5 &function)
{
    std::vector<double> xs{0.0}, ys{0.0};
    for (const double v : {0.5, 1.0, 3.0, 10.0, 100.0, 1000.0}) {
        xs.insert(xs.end(), {v, -v});
        ys.insert(ys.end(), {v, -v});
    }
    if (function.plane) {
        const UvoAxisView xv = function.plane->xAxisView(), yv = function.plane->yAxisView();
        for (int i = 0; i <= 20; ++i) {
            xs.push_back(xv.minimum + (xv.maximum - xv.minimum) * i / 20);
            ys.push_back(yv.minimum + (yv.maximum - yv.minimum) * i / 20);
        }
    }
    for (const double x : xs)
        for (const double y : ys)
            if (function.satisfiesRelation(x, y, true))
                return true;
    return false;
}

// Visits the values of the variable a line is drawn along at which it is
// probed for a value, until visit returns true (and then returns true): the
// view's samples along the variable, 0 and both signs of a wide range of
// sizes, dense enough that an interval a little wider than 1 is found up to
// some hundreds from 0, and samples across a finite range. Most lines have
// a value at the first place visited. inView visits the view's samples
// alone.
template<typename Visit>
bool anyProbePoint(const UvoFunction5 &function, bool alongY, bool inView, Visit visit)
{
    // The sizes are worked out once.
    static const std::vector<double> wide = [] {
        std::vector<double> sizes{0.0};
        constexpr int perDecade = 1000;
        for (int k = -9 * perDecade; k <= 9 * perDecade; ++k) {
            const double v = std::pow(10.0, double(k) / perDecade);
            sizes.push_back(v);
            sizes.push_back(-v);
        }
        return sizes;
    }();
    auto across = [&visit](double low, double high) {
        if (!std::isfinite(low) || !std::isfinite(high) || !(high > low))
            return false;
        constexpr int samples = 2000;
        for (int i = 0; i <= samples; ++i)
            if (visit(low + (high - low) * i / samples))
                return true;
        return false;
    };
    if (function.plane) {
        const UvoAxisView view = alongY ? function.plane->yAxisView() : function.plane->xAxisView();
        if (across(view.minimum, view.maximum))
            return true;
    }
    if (inView)
        return false;
    return std::any_of(wide.begin(), wide.end(), visit) || across(function.rangeStart(), function.rangeEnd());
}

// Why a curve whose every branch has no value, wherever it is probed, draws
// nothing: y=sqrt(-1-x^2), y=ln(-x^2-1), x^2+y^2=-1 (whose branches the
// algebra writes with the imaginary unit), r=sqrt(-1-q^2). A line with a
// value somewhere, even far outside the view, is left alone; so is a line
// that uses a slider, in its curve or in its restriction, which keeps its
// sliders so that moving them back brings it back (y=1/(a-3) at a = 3,
// y=ln(x);a<x<b between -5 and -1), and one restricted on its values,
// whose restriction decides what it shows. inView probes the view alone
// (for a line named so once, in another view).
QString valueNowhere(const UvoFunction5 &function, bool inView)
{
    using namespace UvoFunctionKind;
    const int kind = function.kind();
    QString variable;
    switch (kind) {
    case Explicit: variable = QStringLiteral("x"); break;
    case XOfY: variable = QStringLiteral("y"); break;
    case Polar: variable = QStringLiteral("q"); break;
    case PolarAngle: variable = QStringLiteral("r"); break;
    default: return QString();
    }
    // A restriction that holds for no value draws nothing and is no
    // mistake to name.
    if (function.sections.empty() || function.domain.empty || function.usesConstants
        || function.restrictionUse == UvoFunction5::RestrictionUse::Values)
        return QString();
    for (const UvoExecArray &section : function.sections) {
        if (section.isEmpty())
            return QString();
    }
    const double units = function.angleUnitsPerRadian();
    for (const UvoExecArray &section : function.sections) {
        // A branch the algebra gives with the imaginary unit has no real
        // value: x^2=-1 is x=i or x=-i.
        if (section.count(UvoOp::I) > 0)
            continue;
        const bool hasValue = anyProbePoint(function, kind == XOfY, inView, [&](double v) {
            return v >= function.rangeStart() && v <= function.rangeEnd()
                && usable(UvoEvaluator::evaluate(&section, v, UvoNoValue, function.options.constants, units));
        });
        if (hasValue)
            return QString();
    }
    if (function.relation != UvoOp::Equals)
        return holdsSomewhere(function) ? QString() : tr("it holds at no point");
    return tr("it has no value for any %1").arg(variable);
}

// Why a line that reads word by word still describes nothing the page can
// draw: its items, parts and signs do not make a curve, points or a
// relation. Empty when they do.
QString structureProblem(const UvoFunction5 &function)
{
    using namespace UvoComponentKind;
    const QString &typed = function.options.equationText;
    const bool drawsNothing = function.kind() == UvoFunctionKind::NotPlottable
                              || (function.components.countOfKind(Expression) == 0
                                  && function.components.countOfKind(Pair) == 0
                                  && function.components.countOfKind(Vector) == 0);
    if (!drawsNothing || function.domain.empty)
        return QString();
    // A decimal comma where the comma separates items: "y=2,5x".
    const QString number = commaNumber(typed);
    if (!number.isEmpty())
        return tr("\"%1\": use a point for decimals").arg(quotedPart(number));
    const QChar separator = UvoFunctionComponents::listSeparator();
    if (separatorOutsideBrackets(typed, separator) >= 0) {
        const QString items = tr("\"%1\" separates only the items of a point or an interval in brackets").arg(separator);
        // Where the decimal point is a comma, ";" is the list separator and
        // a restriction typed after ";", as elsewhere, is refused: the
        // separator it wants is named.
        const QChar parts = UvoFunctionComponents::partSeparator();
        if (parts == u';')
            return items;
        return tr("%1; \"%2\" separates a restriction").arg(items, QString(parts));
    }
    if (restrictionCount(typed) > 1)
        return tr("a line takes one restriction");
    // "+-" is how the sign is typed.
    if (typed.count(QChar(0x00B1)) + typed.count(QLatin1String("+-")) > 3)
        return tr("it has more than three \"\u00b1\" signs");
    if (typed.count(UvoFunctionComponents::partSeparator()) > 2)
        return tr("it has more than three parts separated by \"%1\"").arg(UvoFunctionComponents::partSeparator());
    // A word before a bracket that reads as a product of letters, such
    // as "max(x,2)", was meant as a function.
    const QStringList words = typedWords(typed);
    for (const QString &word : words) {
        const qsizetype at = typed.indexOf(word + u'(');
        if (word.size() < 2 || at < 0 || (at > 0 && typed.at(at - 1).isLetter()))
            continue;
        UvoExecArray tokens;
        UvoTokenizer::tokenize(evaluatorExpression(word, false), tokens);
        if (std::none_of(tokens.begin(), tokens.end(),
                         [](const UvoExec &i) { return roleOf(i.opcode) == Role::Prefix; }))
            return tr("\"%1\" is not a function, variable or constant").arg(quotedPart(word));
    }
    return tr("it is no curve, point or relation that can be drawn");
}

} // namespace

namespace UvoFunctionTextCheck {

QString bracketProblem(const QString &typed)
{
    int round = 0; // "(" and "[" still open
    int braces = 0;
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if (u == u'(' || u == u'[') {
            ++round;
        } else if (u == u')' || u == u']') {
            if (--round < 0)
                return tr("a bracket is closed that was never opened");
        } else if (u == u'{') {
            ++braces;
        } else if (u == u'}') {
            if (--braces < 0)
                return tr("a brace is closed that was never opened");
        }
    }
    if (round > 0)
        return tr("a bracket is opened but never closed");
    if (braces > 0)
        return tr("a brace is opened but never closed");
    return QString();
}

QString operandProblem(const UvoExecArray &infix)
{
    // Walks the array waiting for an operand after every operator; a
    // bracket or the end that comes first leaves that operator without
    // one. Two operands side by side are a product and not checked here.
    bool expectOperand = true;
    const UvoExec *wanting = nullptr; // the instruction that waits
    for (const UvoExec &instruction : infix) {
        switch (roleOf(instruction.opcode)) {
        case Role::Stop:
            return QString();
        case Role::Operand:
            expectOperand = false;
            wanting = nullptr;
            break;
        case Role::Prefix:
            expectOperand = true;
            wanting = &instruction;
            break;
        case Role::Postfix:
            if (expectOperand)
                return missingOperand(instruction);
            break;
        case Role::Binary:
        case Role::Relation:
            if (expectOperand) // nothing on its left
                return missingOperand(instruction);
            expectOperand = true;
            wanting = &instruction;
            break;
        case Role::Sign:
            // A sign at the start, after a bracket or after an operator
            // stands for 0 + or 0 -.
            expectOperand = true;
            wanting = &instruction;
            break;
        case Role::Open:
            expectOperand = true;
            break;
        case Role::Close:
            if (expectOperand && wanting)
                return missingOperand(*wanting);
            expectOperand = false;
            wanting = nullptr;
            break;
        case Role::Separator:
            if (expectOperand && wanting)
                return missingOperand(*wanting);
            expectOperand = true;
            wanting = nullptr;
            break;
        case Role::Other:
            break;
        }
    }
    if (expectOperand && wanting)
        return missingOperand(*wanting);
    return QString();
}

QString relationProblem(const QString &expression)
{
    for (qsizetype i = 0; i < expression.size(); ++i) {
        const QChar c = expression.at(i);
        if (isRelationSign(c) && c != QChar(0x2264) && c != QChar(0x2265))
            return undrawableRelation(QString(c));
        if (!isRelationCharacter(c))
            continue;
        qsizetype end = i + 1;
        while (end < expression.size() && isRelationCharacter(expression.at(end)))
            ++end;
        const QString run = expression.mid(i, end - i);
        if (run.size() > 1 && run != QLatin1String(">=") && run != QLatin1String("<="))
            return undrawableRelation(run);
        i = end - 1;
    }
    return QString();
}

QString chainProblem(const UvoExecArray &infix, const QString &typed)
{
    const int relations = infix.relationCount();
    if (relations < 2)
        return QString();
    const Chain chain = cutAtRelations(typed);
    // Each link is a relation between two neighbouring sides, as typed.
    // Relations inside brackets give no links that read on their own.
    const bool linksRead = chain.signs.size() == relations
                           && std::none_of(chain.sides.begin(), chain.sides.end(),
                                           [](const QString &side) { return side.isEmpty(); });
    if (!linksRead)
        return tr("a chain of relations cannot be drawn");
    auto link = [&chain](qsizetype k) {
        return QStringLiteral("\"%1%2%3\"").arg(quotedPart(chain.sides.at(k)), quotedPart(chain.signs.at(k)),
                                                quotedPart(chain.sides.at(k + 1)));
    };
    // Short enough for the status bar: up to three links, and of a longer
    // chain the first two and the last.
    const qsizetype count = chain.signs.size();
    if (count > 3)
        return tr("split the chain into lines %1, %2, \u2026 and %3").arg(link(0), link(1), link(count - 1));
    QStringList links;
    for (qsizetype k = 0; k + 1 < count; ++k)
        links << link(k);
    return tr("split the chain into lines %1 and %2").arg(links.join(QLatin1String(", ")), link(count - 1));
}

QString unreadablePart(const UvoExecArray &infix, const QString &typed)
{
    if (!holdsUnreadable(infix))
        return QString();
    // A word is read as a product of its letters unless it is a function's
    // name (floor, round): the word whose letters the evaluator does not
    // know is named as it was typed.
    for (const QString &word : typedWords(typed)) {
        UvoExecArray tokens;
        UvoTokenizer::tokenize(evaluatorExpression(word, false), tokens);
        if (holdsUnreadable(tokens))
            return tr("\"%1\" is not a function, variable or constant").arg(quotedPart(word));
    }
    if (hasDanglingMinus(typed))
        return tr("\"-\" is missing an operand");
    return tr("a part of it cannot be read");
}

QString lengthProblem(const QString &typed)
{
    if (typed.size() <= UvoFunction5::MaximumCompiledLength)
        return QString();
    return tr("it has %1 characters, more than the %2 a line can hold")
        .arg(typed.size())
        .arg(UvoFunction5::MaximumCompiledLength);
}

QString problem(const UvoFunction5 &function, bool *withoutValue)
{
    if (withoutValue)
        *withoutValue = false;
    // The compile reads no text longer than a line holds.
    QString why = lengthProblem(function.options.equationText);
    if (!why.isEmpty())
        return why;
    why = bracketProblem(function.options.equationText);
    const bool parametric = function.components.countOfKind(UvoComponentKind::SecondExpression) > 0;
    // The expressions as the compile read them, in evaluator notation.
    for (const UvoFunctionComponent &c : function.components.components) {
        if (!why.isEmpty())
            break;
        if (c.kind == UvoComponentKind::Expression || c.kind == UvoComponentKind::SecondExpression) {
            why = relationProblem(c.text);
            if (!why.isEmpty())
                break;
            UvoExecArray infix;
            UvoTokenizer::tokenize(withSignPlaceholders(c.text), infix);
            why = operandProblem(infix);
            if (why.isEmpty())
                why = unreadablePart(readAsCompiled(c.text), c.secondText());
            if (why.isEmpty())
                why = chainProblem(infix, c.secondText());
        }
    }
    // Each expression holds only the variables of its kind of line.
    for (const UvoFunctionComponent &c : function.components.components) {
        if (!why.isEmpty())
            break;
        if (c.kind == UvoComponentKind::Expression || c.kind == UvoComponentKind::SecondExpression) {
            why = strayVariable(readAsCompiled(c.text), c.secondText(), parametric);
        }
    }
    const UvoFunctionComponent first = function.components.find(UvoComponentKind::Expression, 1);
    // The two parts of a curve in t give one coordinate each: y=t;y=2t was
    // drawn as if its first part gave x.
    if (why.isEmpty() && parametric) {
        const UvoFunctionComponent second = function.components.find(UvoComponentKind::SecondExpression, 1);
        const int led = readAsCompiled(first.text).opcodeAt(0);
        if ((led == UvoOp::X || led == UvoOp::Y) && led == readAsCompiled(second.text).opcodeAt(0))
            why = tr("a curve in t needs both parts, \"x=\u2026;y=\u2026\"");
    }
    if (why.isEmpty() && !parametric && first.kind == UvoComponentKind::Expression)
        why = constantWithoutValue(readAsCompiled(first.text), function.angleUnitsPerRadian());
    if (why.isEmpty())
        why = restrictionProblem(function);
    if (why.isEmpty())
        why = structureProblem(function);
    if (why.isEmpty())
        why = sameSides(function);
    if (why.isEmpty()) {
        why = valueNowhere(function, false);
        if (withoutValue)
            *withoutValue = !why.isEmpty();
    }
    return why;
}

bool hasValueInView(const UvoFunction5 &function)
{
    return valueNowhere(function, true).isEmpty();
}

std::optional<double> readValue(const QString &typed, const UvoConstantValues *constants,
                                double angleUnitsPerRadian, QString *why)
{
    auto refuse = [why](const QString &reason) -> std::optional<double> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // A number read whole first ("1e3" is 1000 here, never 13e); "-" or
    // "3/" is no number and goes on to the function reader, which refuses it.
    const double number = typedNumberToDouble(typed);
    if (usable(number))
        return number;
    // Read as a function text: in the evaluator's notation, tokenized,
    // checked, compiled and evaluated.
    QString reason = bracketProblem(typed);
    if (!reason.isEmpty())
        return refuse(reason);
    UvoExecArray code;
    UvoTokenizer::tokenize(evaluatorExpression(typed, false), code);
    reason = operandProblem(code);
    if (!reason.isEmpty())
        return refuse(reason);
    const bool namesConstant = std::any_of(code.begin(), code.end(),
                                           [](const UvoExec &i) { return UvoOp::isConstant(i.opcode); });
    if (code.isEmpty() || !std::all_of(code.begin(), code.end(), partOfANumber)
        || !UvoPostfixCompiler::infixToPostfix(code))
        return refuse(tr("it is not a number"));
    const double value = UvoEvaluator::evaluate(&code, 0.0, UvoNoValue, constants, angleUnitsPerRadian);
    if ((namesConstant && !constants) || !usable(value))
        return refuse(tr("it has no value"));
    return value;
}

QString lineMessage(int line, const QString &why)
{
    return tr("Line %1 cannot be read: %2.").arg(line + 1).arg(why);
}

QString tooManyPoints()
{
    return tr("Too many points to draw: the point step is too small for this view.");
}

namespace {
QString messageOf(const UnreadableLine &l)
{
    return l.readsButNotDrawn ? tr("Line %1: %2").arg(l.line + 1).arg(l.why) : lineMessage(l.line, l.why);
}
} // namespace

QString linesMessage(const QList<UnreadableLine> &lines)
{
    // Enough to say what is wrong without pushing the page's controls.
    constexpr qsizetype shownLines = 3;
    QStringList messages;
    for (const UnreadableLine &l : lines.first(qMin(lines.size(), shownLines)))
        messages << messageOf(l);
    const qsizetype more = lines.size() - messages.size();
    if (more == 1)
        messages << tr("and 1 more line cannot be read");
    else if (more > 1)
        messages << tr("and %1 more lines cannot be read").arg(more);
    return messages.join(QLatin1Char('\n'));
}

QString shortNumberList(const QList<int> &numbers)
{
    // Short enough for the status bar of a narrow window.
    constexpr qsizetype named = 4;
    QStringList texts;
    for (const int n : numbers.first(qMin(numbers.size(), named)))
        texts << QString::number(n);
    QString list = texts.join(QLatin1String(", "));
    if (numbers.size() > named)
        list += QStringLiteral(" \u2026");
    return list;
}

QString shortLinesMessage(const QList<UnreadableLine> &lines)
{
    if (lines.isEmpty())
        return QString();
    QList<UnreadableLine> unread, undrawn;
    for (const UnreadableLine &l : lines)
        (l.readsButNotDrawn ? undrawn : unread) << l;
    auto numbers = [](const QList<UnreadableLine> &some) {
        QList<int> out;
        for (const UnreadableLine &l : some)
            out << l.line + 1;
        return shortNumberList(out);
    };
    QStringList parts;
    if (unread.size() == 1)
        parts << messageOf(unread.front());
    else if (unread.size() > 1)
        parts << tr("Lines %1 cannot be read").arg(numbers(unread));
    if (undrawn.size() == 1)
        parts << messageOf(undrawn.front());
    else if (undrawn.size() > 1)
        parts << tr("Lines %1 draw too many points for this view").arg(numbers(undrawn));
    return parts.join(QStringLiteral("  "));
}

QString restrictionProblem(const UvoFunction5 &function)
{
    if (function.restrictionUse != UvoFunction5::RestrictionUse::Refused)
        return QString();
    QString name;
    switch (function.valueRestriction.variable) {
    case UvoOp::X: name = QStringLiteral("x"); break;
    case UvoOp::Y: name = QStringLiteral("y"); break;
    case UvoOp::Z: name = QStringLiteral("z"); break;
    case UvoOp::R: name = QStringLiteral("r"); break;
    case UvoOp::T: name = QStringLiteral("t"); break;
    default: name = QString(QChar(0x03B8)); break; // the angle
    }
    const QString typed = function.components.find(UvoComponentKind::Domain, 1).text;
    return tr("the restriction \"%1\" is on %2, a variable this line does not have")
        .arg(quotedPart(typed), name);
}

} // namespace UvoFunctionTextCheck
