// Compiling a function's text: the split into components, the variables
// and relation of its token arrays, its range, and the compile itself.
#include "function/uvofunction5.h"

#include "function/evaluatorexpression.h"
#include "function/functiontextcheck.h"
#include "function/planemapping.h"
#include "function/uvoalgebrabridge.h"
#include "function/uvoconstantset.h"
#include "function/vectorstate.h"
#include "foundation/undefinedvalues.h"

#include <QRegularExpression>

namespace {

// The text after the first "=", or all of it.
QString afterFirstEquals(const QString &text)
{
    const int p = text.indexOf(QLatin1Char('='));
    return p < 0 ? text : text.mid(p + 1);
}

// The library's constants back in the evaluator's notation. "pi#" goes
// before "pi" so that no "p#" is left behind.
QString fromLibraryNotation(QString t)
{
    t.replace(QLatin1String("pi#"), QLatin1String("p"));
    t.replace(QLatin1String("pi"), QLatin1String("p"));
    t.replace(QLatin1String("e#"), QLatin1String("e"));
    t.replace(QLatin1String("i#"), QLatin1String("i"));
    return t;
}

// The imaginary unit written as the library's "i#"; names that contain the
// letter i ("sin", "pi") are left alone.
QString imaginaryUnitToLibrary(const QString &text)
{
    static const QRegularExpression unit(QStringLiteral("(?<![A-Za-z0-9_#])i(?![A-Za-z0-9_#])"));
    QString out = text;
    out.replace(unit, QStringLiteral("i#"));
    return out;
}

// The instructions after index r, or all of them for r = -1.
UvoExecArray after(const UvoExecArray &a, int r)
{
    if (r < 0)
        return a;
    UvoExecArray b = a.slice(r + 1, a.size() - 1);
    return b;
}

// The divisors of a text, such as (x-2)*((x+3)/(x-2)) or sin((x)/(x)), as
// one product: where one of them changes sign the function may have a hole
// or a pole. Each divisor is the bracket after a "/" that holds the
// variable; empty where none does.
QString divisorsProduct(const QString &text)
{
    static const QRegularExpression variable(QStringLiteral("(?<![A-Za-z])[xy](?![A-Za-z])"));
    QStringList divisors;
    for (qsizetype i = text.indexOf(QLatin1String("/(")); i >= 0; i = text.indexOf(QLatin1String("/("), i + 1)) {
        int depth = 0;
        qsizetype close = -1;
        for (qsizetype j = i + 1; j < text.size() && close < 0; ++j) {
            if (text.at(j) == QLatin1Char('('))
                ++depth;
            else if (text.at(j) == QLatin1Char(')') && --depth == 0)
                close = j;
        }
        if (close < 0)
            break;
        const QString divisor = text.mid(i + 1, close - i);
        if (divisor.contains(variable) && !divisors.contains(divisor))
            divisors << divisor;
    }
    return divisors.join(QLatin1Char('*'));
}

bool isVariableRelation(int op)
{
    return UvoOp::isRelation(op);
}

} // namespace

// ---------------------------------------------------------------------------
// Components

void UvoFunction5::splitIntoComponents()
{
    using namespace UvoComponentKind;
    const QChar listSep = UvoFunctionComponents::listSeparator();
    const QChar partSep = UvoFunctionComponents::partSeparator();

    UvoFunctionComponents items;
    items.splitItems(options.equationText, listSep, partSep);
    components.clear();
    components.components = items.components;

    const int n1 = components.countOfKind(Operator);
    const int n3 = components.countOfKind(Domain);
    const int n4 = components.countOfKind(Vector);
    const int n5 = components.countOfKind(Pair);
    const int n6 = components.countOfKind(OtherItem);
    const int n7 = components.countOfKind(Text);
    const int n11 = components.countOfKind(PolarMark);

    if (n3 > 1 || n6 > 0 || n7 > 3 || ((n4 > 0 || n1 > 0) && n3 > 0)) {
        components.valid = true;
        components.notPlottable = true;
    }

    UvoFunctionComponents l;
    bool converted = false;
    auto convert = [&](UvoFunctionComponent c, int kind, bool minusAsProduct) {
        c.text = evaluatorExpression(c.text, minusAsProduct);
        c.kind = kind;
        l.push(c);
    };
    // A restriction that reads but holds for no value (2<x<1) is the
    // line's restriction all the same: the line draws nothing (see the
    // compile), and the item is no expression to draw or to check.
    auto isDomain = [&](const UvoFunctionComponent &c) {
        const UvoDomain d = applyDomain(c.text);
        return d.valid || d.empty;
    };
    auto pushDomain = [&](UvoFunctionComponent c) {
        c.kind = Domain;
        l.push(c);
    };
    // The first interval and the first pair, each tested and appended as a
    // domain.
    auto appendDomains = [&]() {
        for (int kind : {int(Domain), int(Pair)}) {
            const UvoFunctionComponent c = components.find(kind, 1);
            if (c.kind == 0)
                continue;
            if (!isDomain(c)) {
                components.valid = true;
                components.notPlottable = true;
            }
            pushDomain(c);
        }
    };

    if (n7 == 1) {
        if (n5 + n3 <= 1 && n1 + n6 + n4 == 0) {
            components.valid = n3 != 0;
            const UvoFunctionComponent c = components.find(Text, 1);
            if (c.secondText() != QLatin1String("p") && c.secondText() != QLatin1String("P")) {
                converted = true;
                convert(c, Expression, false);
                appendDomains();
            }
        }
    } else if (n7 == 2 && n5 + n3 == 0) {
        components.valid = false;
        converted = true;
        convert(components.find(Text, 1), Expression, true);
        const UvoFunctionComponent second = components.find(Text, 2);
        if (isDomain(second)) {
            pushDomain(second);
        } else {
            convert(second, SecondExpression, true);
            components.valid = components.hasXOfT = components.hasYOfT = true;
        }
    } else if (n7 == 2 && n5 + n3 == 1) {
        components.valid = false;
        converted = true;
        convert(components.find(Text, 1), Expression, true);
        const UvoFunctionComponent second = components.find(Text, 2);
        if (isDomain(second)) {
            components.valid = components.notPlottable = true;
            l.push(second);
        } else {
            convert(second, SecondExpression, true);
            components.valid = components.hasXOfT = components.hasYOfT = true;
        }
        appendDomains();
    } else if (n7 == 3 && n5 + n3 == 0) {
        components.valid = false;
        converted = true;
        bool domainSeen = false;
        const UvoFunctionComponent first = components.find(Text, 1);
        if (isDomain(first)) {
            pushDomain(first);
            domainSeen = true;
        } else {
            convert(first, Expression, true);
        }
        const UvoFunctionComponent second = components.find(Text, 2);
        if (isDomain(second)) {
            if (domainSeen) {
                components.valid = components.notPlottable = true;
                l.push(second);
            } else {
                pushDomain(second);
                domainSeen = true;
            }
        } else {
            components.valid = components.hasXOfT = components.hasYOfT = true;
            convert(second, domainSeen ? Expression : SecondExpression, true);
        }
        const UvoFunctionComponent third = components.find(Text, 3);
        if (isDomain(third)) {
            if (domainSeen) {
                components.valid = components.notPlottable = true;
                l.push(third);
            } else {
                pushDomain(third);
            }
        } else if (domainSeen) {
            convert(third, SecondExpression, true);
            components.valid = components.hasXOfT = components.hasYOfT = true;
        } else {
            pushDomain(third);
        }
    }

    // Points and vectors. A pair that the conversion took as the domain of
    // an expression is no point: count what is left after the conversion.
    const UvoFunctionComponents &counted = converted ? l : components;
    const int p1 = counted.countOfKind(Operator);
    const int p3 = counted.countOfKind(Domain);
    const int p4 = counted.countOfKind(Vector);
    const int p5 = counted.countOfKind(Pair);
    const int p6 = counted.countOfKind(OtherItem);
    if ((p5 > 0 || p1 > 0 || p4 > 0) && p6 + p3 == 0) {
        components.pointForm = true;
        components.valid = true;
        if (n11 >= 1)
            components.polarForm = true;
    }

    if (converted)
        components.components = l.components;
}

void UvoFunction5::scanComponentTokens()
{
    for (int i = 0; i < components.count(); ++i) {
        UvoExecArray scratch;
        tokenize(components.componentText(i), scratch);
    }
}

// ---------------------------------------------------------------------------
// Range

UvoDomain UvoFunction5::applyDomain(const QString &text)
{
    return applyRange(text, true);
}

UvoDomain UvoFunction5::applyPair(const QString &text)
{
    return applyRange(text, false);
}

UvoDomain UvoFunction5::applyRange(const QString &text, bool ordered)
{
    UvoDomain d;
    const bool polar = components.hasSecondFormFlag();
    const int k = kind();
    const int angleSystem = plane ? plane->angleSystem() : int(UvoRadians);
    auto angleEnd = [&]() {
        switch (angleSystem) {
        case UvoRadians:
            d.end = 6.2832;
            d.endText = QStringLiteral("2pi");
            break;
        case UvoGradians:
            d.end = 400.0;
            d.endText.clear();
            break;
        default:
            d.end = 360.0;
            d.endText = QStringLiteral("360");
            break;
        }
    };
    if (!polar && k != UvoFunctionKind::Parametric) {
        d.start = -100000.0;
        d.startText = QStringLiteral("-100000");
        d.end = 100000.0;
        d.endText = QStringLiteral("100000");
        d.startKind = d.endKind = UvoEndKind::Plain;
    }
    if (polar && k != UvoFunctionKind::Parametric) {
        d.start = 0.0;
        d.startText = QStringLiteral("0");
        if (!components.otherVariableForm) {
            angleEnd();
        } else {
            d.end = 10.0;
            d.endText = QStringLiteral("10");
        }
        d.startKind = d.endKind = UvoEndKind::NoMark;
    }
    if (!polar && k == UvoFunctionKind::Parametric) {
        d.start = 0.0;
        d.startText = QStringLiteral("0");
        if (usesTrig) {
            angleEnd();
        } else {
            d.end = 20.0;
            d.endText = QStringLiteral("20");
        }
        d.startKind = d.endKind = UvoEndKind::NoMark;
    }
    if (!text.isEmpty()) {
        // The tokenizer knows only round brackets; the typed text keeps the
        // square ones, which decide the end kinds.
        QString expression = evaluatorExpression(text, true);
        expression.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
        UvoExecArray tokens;
        tokenize(expression, tokens);
        d.parse(text, tokens, plane, options.constants, ordered);
    }
    domain = d;
    if (polar || k == UvoFunctionKind::Parametric) {
        domain.startKind = UvoEndKind::NoMark;
        domain.endKind = UvoEndKind::NoMark;
    }
    return d;
}

// ---------------------------------------------------------------------------
// Token arrays

void UvoFunction5::classifyVariables(UvoExecArray &tokens)
{
    using namespace UvoOp;
    const int x = tokens.count(X), y = tokens.count(Y), z = tokens.count(Z);
    const int cis = tokens.count(Cis), a = tokens.count(Angle), r = tokens.count(R);
    const int t = tokens.count(T);
    UvoFunctionComponents &c = components;
    if ((r > 0 || a > 0) && y + t + x == 0) {
        c.polarForm = true;
        tokens.replaceOpcode(R, Y);
        tokens.replaceOpcode(Angle, X);
    } else if (x > 0 && t > 0 && r + a + y == 0) {
        c.hasXOfT = true;
        tokens.replaceOpcode(X, Y);
        tokens.replaceOpcode(T, X);
    } else if (y > 0 && t > 0 && r + a + x == 0) {
        c.hasYOfT = true;
        tokens.replaceOpcode(T, X);
    } else if (z > 0 && t + r + a + y + x == 0) {
        c.valid = true;
        c.complexForm = true;
        if (cis > 0)
            c.polarForm = true;
        tokens.replaceOpcode(Z, Y);
    } else if ((x > 0 || y > 0) && t + r + a == 0) {
        // y = f(x), x = f(y) or a relation in x and y: nothing to rename.
    } else {
        c.valid = true;
        c.notPlottable = true;
    }
}

int UvoFunction5::findRelation(UvoExecArray &tokens)
{
    using namespace UvoOp;
    UvoFunctionComponents &c = components;
    c.valid = false;
    const int first = tokens.opcodeAt(0);
    const int next = tokens.size() > 1 ? tokens.at(1).opcode : 0;
    int start = 0;
    auto onlyOnTheLeft = [&](int variable) {
        for (int i = start; i < tokens.size(); ++i)
            if (tokens.at(i).opcode == variable)
                c.valid = false;
    };
    if (first == Y || first == X) {
        if (isVariableRelation(next)) {
            relation = next;
            c.explicitForm = true;
            c.valid = true;
            if (first == X)
                c.otherVariableForm = true;
            start = 1;
        }
        onlyOnTheLeft(first);
    } else if (first == S) {
        if (next == Equals) {
            relation = Equals;
            c.valid = true;
            c.slopeField = true;
            start = 1;
        } else if (next >= Greater && next <= LessEqual) {
            relation = next;
            c.valid = false;
            start = 1;
        }
        onlyOnTheLeft(S);
    }
    for (int i = 0; i < tokens.size(); ++i) {
        if (isVariableRelation(tokens.at(i).opcode)) {
            relation = tokens.at(i).opcode;
            return i;
        }
    }
    return -1;
}

void UvoFunction5::replaceFunctionNotation(UvoExecArray &tokens)
{
    using namespace UvoOp;
    if (tokens.size() < 6)
        return;
    for (int i = 0; i < tokens.size() - 5; ++i) {
        const int v = tokens.at(i + 3).opcode;
        if (tokens.at(i).opcode == F && tokens.at(i + 1).opcode == Multiply
            && tokens.at(i + 2).opcode == Open && (v == X || v == Y || v == Angle)
            && tokens.at(i + 4).opcode == Close) {
            tokens[i] = UvoExec(v == X ? Y : v == Y ? X : R, 0.0);
            for (int j = 1; j <= 4; ++j)
                tokens[i + j] = UvoExec(Filler, 0.0);
            tokens.removeFillers();
        }
    }
}

void UvoFunction5::restoreRelation(UvoExecArray &tokens)
{
    const int i = tokens.indexOf(UvoOp::Equals);
    if (i >= 0)
        tokens[i] = UvoExec(compiledRelation, 0.0);
}

// ---------------------------------------------------------------------------
// Compile

void UvoFunction5::convertComplexRelation(QString &text)
{
    QString result;
    if (UvoAlgebraBridge::instance().complexToCartesian(text, result)) {
        text = result;
        convertedFromComplex = true;
    }
}

void UvoFunction5::appendSection(const UvoExecArray &code)
{
    sections.push_back(code);
    // The vector may have moved: the cursors are set again by the caller.
    currentCode = nullptr;
}

QString UvoFunction5::compileInputs() const
{
    QString key = options.equationText;
    key += QChar(0);
    key += QString::number(plane ? plane->angleSystem() : int(UvoRadians));
    key += UvoFunctionComponents::listSeparator();
    key += QString::number(quintptr(options.constants), 16);
    // Slider values are read when evaluating, but a restriction such as
    // [0, a] is worked out here.
    if (usesConstants && options.constants) {
        for (const char letter : {'a', 'b', 'c', 'd', 'm'}) {
            key += QLatin1Char(' ');
            key += QString::number(options.constants->constantValue(QLatin1Char(letter)), 'g', 17);
        }
    }
    return key;
}

QString UvoFunction5::viewLimits() const
{
    if (!plane)
        return QStringLiteral("-");
    const UvoAxisView x = plane->xAxisView(), y = plane->yAxisView();
    QString limits;
    for (const double v : {x.minimum, x.maximum, y.minimum, y.maximum}) {
        limits += QString::number(v, 'g', 17);
        limits += QLatin1Char(' ');
    }
    return limits;
}

void UvoFunction5::compile()
{
    // The text searches of the compile leave the vector registers in a
    // state that slows the maths library; evaluation follows a compile.
    struct ClearOnReturn
    {
        ~ClearOnReturn() { clearUpperVectorState(); }
    } clearOnReturn;

    UvoAlgebraBridge &bridge = UvoAlgebraBridge::instance();
    const QString inputs = compileInputs();
    if (!compiledInputs.isEmpty() && inputs == compiledInputs
        && (!compiledWithoutProgram || bridge.isUnavailableForNow())) {
        // The result of the last compile stands; the cursors, the range and
        // the right side's text are set as that compile left them, and the
        // sections are not yet sampled.
        for (UvoExecArray &s : sections)
            s.sampleBufferIndex = -1;
        currentSection = compiledSection;
        currentCode = compiledSection >= 0 && compiledSection < int(sections.size())
                          ? &sections[size_t(compiledSection)]
                          : nullptr;
        currentSamples = nullptr;
        domain = compiledDomain;
        restrictionUse = compiledRestrictionUse;
        valueRestriction = compiledValueRestriction;
        options.rightText = compiledRightText;
        // A line named as having no value wherever it was probed is looked
        // at again in another view: only the view's samples are new to the
        // probe, and only a value among them calls for a new compile.
        if (viewWithoutValue.isEmpty())
            return;
        const QString view = viewLimits();
        if (view == viewWithoutValue)
            return;
        if (!UvoFunctionTextCheck::hasValueInView(*this)) {
            viewWithoutValue = view;
            return;
        }
    }
    const quint64 unreached = bridge.unreachedCount();
    const bool checked = compileText();
    // The text check, with its probe for a value, runs once a compile.
    bool withoutValue = false;
    compiledProblem = UvoFunctionTextCheck::problem(*this, &withoutValue);
    viewWithoutValue = withoutValue ? viewLimits() : QString();
    if (checked)
        compiled = compiled && compiledProblem.isEmpty();
    // A line that cannot be read uses no slider: the letters of a word
    // such as "round" are no constants, and no slider comes for its "d".
    if (!compiledProblem.isEmpty())
        clearUseFlags();
    // A compile without the program's answers stands only until the
    // program may answer again.
    compiledWithoutProgram = bridge.unreachedCount() != unreached;
    compiledInputs = inputs;
    compiledDomain = domain;
    compiledRestrictionUse = restrictionUse;
    compiledValueRestriction = valueRestriction;
    compiledRightText = options.rightText;
    compiledSection = currentSection;
}

bool UvoFunction5::compileText()
{
    using namespace UvoComponentKind;
    UvoAlgebraBridge &bridge = UvoAlgebraBridge::instance();

    // 1. Reset.
    components.clearFlags();
    signBranches = false;
    clearUseFlags();
    restrictionUse = RestrictionUse::Range;
    valueRestriction = UvoDomain();
    rangeTyped = false;
    // A text far longer than any function (a document can hold megabytes)
    // would take minutes to compile and sample: like an overlong equation
    // it is kept as it is, not compiled, and the function is not drawn.
    // So is a text whose brackets do not pair up.
    if (options.equationText.size() > MaximumCompiledLength
        || !UvoFunctionTextCheck::bracketProblem(options.equationText).isEmpty()) {
        components.clear();
        sections.clear();
        currentCode = nullptr;
        currentSection = -1;
        convertedFromComplex = false;
        compiled = false;
        return false;
    }
    splitIntoComponents();
    scanComponentTokens();
    sections.clear();
    currentCode = nullptr;
    currentSection = -1;
    convertedFromComplex = false;

    // 2. Points and vectors: no expression.
    if (components.countOfKind(Expression) == 0) {
        if (components.countOfKind(Pair) > 0 || components.countOfKind(Vector) > 0) {
            appendSection(UvoExecArray());
            selectSection(0, true);
            compiled = true;
        } else {
            compiled = false;
        }
        return false;
    }

    // 3. Text.
    const UvoFunctionComponent c = components.find(Expression, 1);
    QString t = c.text;
    options.rightText = afterFirstEquals(c.secondText());
    t.replace(QChar(0x00B1), QLatin1String("+SIGN*"));
    t.replace(QLatin1String("f*(x)"), QLatin1String("y"));
    t.replace(QLatin1String("f*(y)"), QLatin1String("x"));
    t.replace(QLatin1String("f*(q)"), QLatin1String("r"));
    convertComplexRelation(t);
    t.replace(QLatin1String("f*(r)"), QLatin1String("q"));
    t.replace(QLatin1String("y'"), QLatin1String("s"));
    t.replace(QLatin1String("f'(x)"), QLatin1String("s"));

    // 4. First analysis.
    UvoExecArray a;
    tokenize(t, a);
    addImplicitLeftSide(a);
    // Which coordinate a part of a parametric curve gives: the one of x and
    // y that it names (the renaming below makes t the variable of both).
    auto namesY = [](const UvoExecArray &part) { return part.count(UvoOp::Y) > 0 && part.count(UvoOp::X) == 0; };
    const bool firstNamesY = namesY(a);
    classifyVariables(a);
    QString leftText, rightText;
    // Sides that cannot be compiled would evaluate as 0.
    const bool sidesCompiled = compileRelation(a, leftText, rightText);
    t = a.text();
    const int k = kind();
    if (k == UvoFunctionKind::Complex || k == UvoFunctionKind::ComplexPolar) {
        compileComplex(t, k == UvoFunctionKind::ComplexPolar, a);
        return false;
    }

    // 5. Solve a relation that is in no recognised form.
    bool solved = false;
    const bool typedImaginary = a.count(UvoOp::I) > 0;
    findRelation(a);
    if (kind() == UvoFunctionKind::Nothing) {
        QString answer;
        // Instruction texts write numbers with the locale's decimal point;
        // the library reads only ".".
        QString forLibrary = t;
        forLibrary.replace(QLatin1Char(','), QLatin1Char('.'));
        for (const char *variable : {"s", "y", "x"}) {
            if (bridge.solve(forLibrary, QLatin1String(variable), answer)) {
                solved = true;
                t = answer;
                break;
            }
        }
    }

    // 6.
    options.rightText = afterFirstEquals(t);
    t = fromLibraryNotation(t);

    // 7. Second analysis.
    tokenize(t, a);
    restoreRelation(a);
    const int r = findRelation(a);
    UvoExecArray b = after(a, r);
    currentCode = nullptr;
    currentSamples = nullptr;
    currentSection = -1;

    // 8. Sign branches. A branch that the algebra gives with the imaginary
    // unit, where none was typed (x^2>-1 is x>±i), has no real value: it
    // keeps its place and gives none, where the evaluator would read i as 0.
    auto appendRealSection = [&](const UvoExecArray &x) {
        if (solved && !typedImaginary && x.count(UvoOp::I) > 0)
            appendSection(UvoExecArray{UvoExec(UvoOp::Number, UvoNoValue)});
        else
            appendSection(x);
    };
    const int placeholders = b.count(UvoOp::Sign);
    const bool swapXY = components.isXOfY();
    QString t2;
    bool appended = false;
    if (placeholders == 0) {
        t2 = b.text();
        UvoExecArray x = b;
        infixToPostfix(x, swapXY);
        appendRealSection(x);
        appended = true;
    } else if (placeholders <= 3) {
        signBranches = true;
        for (int branch = 0; branch < (1 << placeholders); ++branch) {
            UvoExecArray x = b;
            for (int j = 0; j < placeholders; ++j)
                x.resolveSign((branch >> j) & 1 ? -1 : 1);
            infixToPostfix(x, swapXY);
            appendRealSection(x);
        }
        appended = true;
    } else if (!solved) {
        components.notPlottable = true;
        components.valid = true;
    } else {
        UvoExecArray x = b;
        infixToPostfix(x, swapXY);
        appendRealSection(x);
        appended = true;
        components.clearFlags();
        components.valid = true;
    }
    if (appended)
        selectSection(0, true);

    // 9. Denominator.
    denominatorCode.clear();
    if (solved || kind() == UvoFunctionKind::Explicit) {
        QString denominator;
        t2.replace(QLatin1Char(','), QLatin1Char('.'));
        // The divisors of the text as typed stand beside the denominator of
        // one fraction: a text that is no fraction still divides, and the
        // algebra cancels a factor whose zero is a hole
        // ((x-1)(x+1)/((x-1)(x-5)) becomes (x+1)/(x-5)).
        if (t2.isEmpty() || !bridge.toFraction(t2, denominator))
            denominator.clear();
        const QString divisors = divisorsProduct(t2);
        if (!divisors.isEmpty() && divisors != denominator)
            denominator = denominator.isEmpty() ? divisors
                                                : QLatin1Char('(') + denominator + QStringLiteral(")*") + divisors;
        if (!denominator.isEmpty()) {
            tokenize(fromLibraryNotation(denominator), denominatorCode);
            infixToPostfix(denominatorCode, true);
        }
    }

    // 10. A relation that was not solved is drawn as it stands.
    if (!solved && (!components.valid || components.notPlottable))
        components.valid = true;

    // 11. Second part of a parametric curve.
    bool secondPartCompiled = true;
    if (components.valid && (components.hasXOfT || components.hasYOfT)) {
        QString second = components.find(SecondExpression, 1).text;
        second.replace(QChar(0x00B1), QLatin1String("+SIGN*"));
        tokenize(second, a);
        replaceFunctionNotation(a);
        addImplicitLeftSide(a);
        // The sampler reads an enabled section as x(t) and the next as y(t):
        // a curve typed y first (y=t;x=2t) has its x part put first, or it
        // would be drawn with its coordinates exchanged.
        const bool xFirst = !(firstNamesY && !namesY(a) && a.count(UvoOp::X) > 0);
        classifyVariables(a);
        const int r2 = findRelation(a);
        const UvoExecArray x = after(a, r2);
        // The sign branches of the second part, as those of the first (up
        // to three signs in all).
        std::vector<UvoExecArray> seconds;
        int firstSigns = 0;
        while (signBranches && (size_t(1) << firstSigns) < sections.size())
            ++firstSigns;
        const int signs = x.count(UvoOp::Sign);
        for (int branch = 0; branch < (signs + firstSigns <= 3 ? 1 << signs : 1); ++branch) {
            UvoExecArray s = x;
            for (int j = 0; j < signs && signs + firstSigns <= 3; ++j)
                s.resolveSign((branch >> j) & 1 ? -1 : 1);
            secondPartCompiled = infixToPostfix(s, components.isXOfY()) && secondPartCompiled;
            seconds.push_back(s);
        }
        // Every branch of one part is drawn with every branch of the other,
        // each as a pair of sections: x(t), enabled, then y(t). (x=±t;y=t
        // paired its two x branches with each other.)
        const std::vector<UvoExecArray> firsts = std::move(sections);
        sections.clear();
        for (const UvoExecArray &f : firsts)
            for (const UvoExecArray &s : seconds) {
                UvoExecArray partX = xFirst ? f : s, partY = xFirst ? s : f;
                partX.enabled = true;
                partY.enabled = false;
                appendSection(partX);
                appendSection(partY);
            }
        signBranches = signBranches || seconds.size() > 1;
        selectSection(0, true);
    }

    // 12. Range.
    for (const UvoFunctionComponent &pair : std::as_const(components.components))
        if (pair.kind == Pair)
            applyDomain(pair.text);
    const UvoDomain typed = applyDomain(components.find(Domain, 1).text);
    const bool holdsSomewhere = !typed.empty;
    settleRestriction();
    // A polar or parametric curve draws no end marks, but an open end is
    // left out of its domain all the same.
    if (rangeTyped) {
        typedRange.startKind = typed.startKind;
        typedRange.endKind = typed.endKind;
    }

    // 13. A section that failed to compile is empty; an empty section or
    // relation side would be drawn as 0, and so would an operator without
    // its operands. A line whose restriction holds for no value is not
    // drawn either, and so neither shades nor joins a feasible region;
    // it is no mistake to name. Nor is a line the text check names (see
    // compile).
    compiled = currentCode && !currentCode->isEmpty() && sidesCompiled && secondPartCompiled && holdsSomewhere;
    return true;
}

void UvoFunction5::compileComplex(QString t, bool cisForm, UvoExecArray &a)
{
    if (cisForm) {
        expandCis(a);
        t = a.text();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    currentCode = nullptr;
    currentSamples = nullptr;
    currentSection = -1;
    if (!cisForm)
        t = imaginaryUnitToLibrary(t);

    QString re, im, shiftRe, shiftIm, exponent;
    if (!UvoAlgebraBridge::instance().solveForY(t, re, im, shiftRe, shiftIm, exponent)) {
        compiled = false;
        return;
    }
    bool first = true;
    bool allCompiled = true; // a part that failed would read as 0
    for (const QString &part : {exponent, re, im, shiftRe, shiftIm}) {
        UvoExecArray x;
        tokenize(fromLibraryNotation(part), x);
        allCompiled &= infixToPostfix(x, false);
        x.enabled = first;
        first = false;
        sections.push_back(x);
    }
    compiled = allCompiled;
}
