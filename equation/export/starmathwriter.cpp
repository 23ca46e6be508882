// A StarMath formula (the command language of an office suite's formula
// editor) for a parsed equation, on one line.
#include <QHash>

#include "equation/export/exportcommon.h"
#include "equation/uvoeengine.h"

using namespace UvoExport;

namespace {

// Writes a whole sublist with nothing before or after it, which is what a caller wants when it
// supplies the surrounding braces or keywords itself. It closes the recursion of this writer: a
// token writes its lists through here, and each list calls back into its tokens.
QString starMath(const UvoETokenList &list, const UvoEOptions *options)
{
    return list.toStarMath(QString(), QString(), options);
}

// Keys are strings of a single character, so a longer symbol text finds no entry and takes the
// fallback of symbolToStarMath.
const QHash<QString, QString> &starMathSymbols()
{
    // The static table is filled once, on the first call, and only read afterwards, so returning a
    // reference to it is enough.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const std::pair<char16_t, const char *> symbols[] = {
            {u'\u2213', "-+"}, {u'\u2265', ">="}, {u'\u2264', "<="}, {u'\u2260', "<>"},
            {u'\u2245', " simeq "}, {u'\u2192', " toward "}, {u'\u21D2', " drarrow "},
            {u'\u21D4', " dlrarrow "}, {u'\u221D', " prop "}, {u'\u2261', " equiv "},
            {u'\u2248', " approx "}, {u'\u2206', "%DELTA"}, {u'\u2220', "%angle"},
            {u'\u221E', "%infinite"}, {u'\u22A5', " ortho "}, {u'\u211A', "setQ"},
            {u'\u2229', " intersection "}, {u'\u222A', " union "}, {u'\u2208', " in "},
            {u'\u2209', " notin "}, {u'\u2284', " nsubset "}, {u'\u2286', " subseteq "},
            {u'\u2282', " subset "}, {u'\u2207', " nabla "}, {u'\u2203', " exists "},
            {u'\u2200', " forall "}, {u'\u2205', " emptyset "}, {u'\u00B7', " cdot "},
            {u'\u2102', "setC"}, {u'\u2124', "setZ"}, {u'\u211D', "setR"}, {u'\u2115', "setN"},
        };
        for (const auto &[c, s] : symbols)
            t.insert(QString(QChar(c)), QLatin1String(s));
        for (const GreekName &g : GreekNames) {
            const QString name = QLatin1String(g.name);
            // StarMath tells capital Greek letters by an all-capital name: "Gamma" gives "%GAMMA"
            // while "gamma" gives "%gamma". These entries go in last, so a letter that is also
            // listed above would take its value from here.
            t.insert(QString(QChar(g.letter)), u'%' + (name.front().isUpper() ? name.toUpper() : name));
        }
        return t;
    }();
    return table;
}

QString bracketGroup(const UvoEToken &t, const UvoEOptions *options)
{
    // A missing bracket becomes StarMath's invisible "none" delimiter.
    static const GroupMarkup markup{"{lline ", " rline}",
                                    "{ldbracket ", " rdbracket}",
                                    "{", "}",
                                    " overline{", "}",
                                    &UvoEToken::bracketToStarMath,
                                    "{left none ", " right none}"};
    return bracketGroupText(t, markup, [options](const UvoETokenList &l, const QString &p, const QString &q) {
                                 return l.toStarMath(p, q, options);
                             });
}

// Writes the lines of one column, as in "stack {a # b }". A token without content gives no text at
// all instead of an empty stack.
QString columnGroup(const UvoEToken &t, const UvoEOptions *options)
{
    if (t.childList.isEmpty())
        return QString();
    const QStringList rows = columnRowTexts(t, [options](const UvoETokenList &l) { return starMath(l, options); });
    return QLatin1String("stack {") + rows.join(QLatin1String(" # ")) + QLatin1String(" }");
}

// In a StarMath matrix "#" parts the cells of a row and "##" parts the rows, so the rows a, b and
// c, d give " matrix {a#b##c#d}".
QString matrixBlock(const UvoEToken &t, const UvoEOptions *options)
{
    QStringList rows;
    // A cell is written on its own, with no pending text to take over and so with a null consumed
    // pointer; this is why UvoEToken::toStarMath tests that pointer before each write.
    const auto cells = matrixCellTexts(
        t, [options](const UvoEToken &cell) { return cell.toStarMath(QString(), nullptr, options); },
        QStringLiteral("{}"));
    for (const QStringList &row : cells)
        rows << row.join(u'#');
    return QLatin1String(" matrix {") + rows.join(QLatin1String("##")) + u'}';
}

// childList holds the lower limit and secondList the upper one. The lower and upper strings must
// each open one brace, because the "} " given as suffix closes it. An empty list is skipped
// together with its braces, so an operator with one limit gets no empty script.
QString limits(const UvoEToken &t, const char *lower, const char *upper, const UvoEOptions *options)
{
    QString out;
    if (!t.childList.isEmpty())
        out += t.childList.toStarMath(QLatin1String(lower), QStringLiteral("} "), options);
    if (!t.secondList.isEmpty())
        out += t.secondList.toStarMath(QLatin1String(upper), QStringLiteral("} "), options);
    return out;
}

QString namedStructure(const UvoEToken &t, const UvoEOptions *options)
{
    const QString &name = t.text;
    if (name == QLatin1String("lim"))
        return t.childList.isEmpty() ? QStringLiteral(" lim ")
                                     : QLatin1String(" lim csub{") + starMath(t.childList, options) + u'}';
    if (name == QLatin1String("int")) {
        QString out = QStringLiteral(" int ");
        // Style 0, also used without options, sets the limits beside the integral sign; style 1
        // centres them below and above it. With another value the limits are left out, but the
        // integrand is still written.
        switch (options ? options->IntegralStyle : 0) {
        case 0: out += limits(t, "_{", "^{", options); break;
        case 1: out += limits(t, "csub{", "csup{", options); break;
        default: break;
        }
        return out + starMath(t.thirdList, options);
    }
    if (name == QLatin1String("sigma") || name == QLatin1String("sum"))
        return QLatin1String(" sum ") + limits(t, "csub{", "csup{", options) + starMath(t.thirdList, options);
    if (name == QLatin1String("product"))
        return QLatin1String(" prod ") + limits(t, "csub{", "csup{", options) + starMath(t.thirdList, options);
    return QString(); // a box has no StarMath form
}

} // namespace

QString UvoEToken::symbolToStarMath(const QString &symbol)
{
    return starMathSymbols().value(symbol, starMathText(symbol));
}

// Each opening piece starts with "{" and each closing piece ends with "}", so unlike brackets can
// be paired and still balance: "[" with ")" gives "{left[" and " right)}". Curly brackets are
// spelled lbrace and rbrace because a bare brace only groups in StarMath. Other text comes back
// unchanged.
QString UvoEToken::bracketToStarMath(const QString &bracket)
{
    if (bracket == QLatin1String("(")) return QStringLiteral("{left(");
    if (bracket == QLatin1String(")")) return QStringLiteral(" right)}");
    if (bracket == QLatin1String("[")) return QStringLiteral("{left[");
    if (bracket == QLatin1String("]")) return QStringLiteral(" right]}");
    if (bracket == QLatin1String("{")) return QStringLiteral("{left lbrace ");
    if (bracket == QLatin1String("}")) return QStringLiteral(" right rbrace}");
    return bracket;
}

QString UvoEEngine::toStarMath() const
{
    return starMath(root, &options);
}

QString UvoETokenList::toStarMath(QString prefix, QString suffix, const UvoEOptions *options) const
{
    return writeList(*this, std::move(prefix), suffix, QStringLiteral("*"),
                     [options](const UvoEToken &token, const QString &pending, bool &consumed) {
                         return token.toStarMath(pending, &consumed, options);
                     });
}

// The pending argument is text already written that a script may need as its base. A power or
// subscript puts it at the front of its own result and sets consumed, so that the caller can tell
// it is already included. The other kinds ignore it and leave consumed false.
QString UvoEToken::toStarMath(QString pending, bool *consumed, const UvoEOptions *options) const
{
    // The guard has to live until the method returns, since the lists below are written by
    // recursion while it is in scope.
    const UvoEDepthGuard depth(writerNesting());
    if (writerNesting() > MaximumWriterDepth) {
        if (consumed)
            *consumed = false;
        // An empty group is still an operand, so a "^" or "over" around the cut-off part keeps
        // valid syntax.
        return QStringLiteral("{}");
    }
    if (consumed)
        *consumed = false;
    const LocaleChars locale = localeChars();
    switch (kind) {
    case TK_EMPTY: case TK_HARDSPACE: case TK_OPEN: case TK_CLOSE: case 25: case 26: case 35:
    case TK_TAB: case TK_BAR: case TK_ALIGN: case 54: case TK_ROOTBASE:
        return QString();
    case TK_NUMBER:
        return starMathText(localNumber(text, locale.decimalPoint));
    case TK_POWER:
        if (consumed)
            *consumed = true;
        return pending + u'^' + braced(starMath(childList, options));
    case TK_SUBSCRIPT:
        if (consumed)
            *consumed = true;
        return pending + u'_' + braced(starMath(childList, options));
    case TK_FUNCTION: case TK_UNIT: case TK_RAW: case TK_DEGREE: case TK_WHOLEPART:
        return starMathText(text);
    case TK_TEXT: case TK_SPACEDCOLON: {
        // A quoted text is a StarMath string already; only its inner quotes
        // need a backslash.
        QString inner = text;
        // The length test keeps a lone quote mark from counting as both the opening and the
        // closing one.
        if (inner.size() >= 2 && inner.startsWith(u'"') && inner.endsWith(u'"'))
            inner = inner.mid(1, inner.size() - 2);
        else
            return starMathText(text);
        // Backslashes are doubled before the quotes are escaped. In the other order the backslash
        // just added before a quote would be doubled too, and the quote would end the string
        // early.
        inner.replace(u'\\', QLatin1String("\\\\"));
        inner.replace(u'"', QLatin1String("\\\""));
        return u'"' + inner + u'"';
    }
    case TK_INVFUNCTION:
        // Only the first three characters name the function, so a text that begins with "sin"
        // becomes sin^{-1}. The expression writers cut the name the same way for "arcsin".
        return starMathText(text.left(3)) + QLatin1String("^{-1}");
    case TK_SQRT:
        return QLatin1String("sqrt") + braced(starMath(childList, options));
    case TK_ROOT: {
        QString index = starMath(secondList, options);
        // nroot takes the index first and the radicand second, so an index must be present. An
        // untyped one arrives empty or as "()" and becomes 2, matching rootIndex in the expression
        // writers.
        if (index.isEmpty() || index == QLatin1String("()"))
            index = QStringLiteral("{2}");
        return QLatin1String("nroot") + braced(index) + braced(starMath(childList, options));
    }
    case TK_BIGOP:
        return namedStructure(*this, options);
    case TK_SEPARATOR:
        return locale.listSeparator;
    case TK_SYMBOL: case TK_RELATION: case TK_GREEK: case TK_CHECK: case TK_LOGIC: case TK_NUMBERSET:
    case TK_SCRIPTSYMBOL: case TK_CIRCLED:
        return symbolToStarMath(text);
    case TK_MODIFIER: {
        const QString base = starMath(childList, options);
        if (text == QLatin1String("_")) return QLatin1String(" bar ") + base;
        if (text == QLatin1String("^^")) return QLatin1String(" hat ") + base;
        if (text == QLatin1String(":")) return QLatin1String(" dot ") + base;
        if (text == QLatin1String("::")) return QLatin1String(" ddot ") + base;
        return QString();
    }
    case TK_PLUS: return QStringLiteral("+");
    case TK_MINUS: return QStringLiteral("-");
    case TK_DIVIDE: return QStringLiteral(" div ");
    case TK_TIMES:
        // Without options style 0 applies and gives the times cross.
        switch (options ? options->MultiplyStyle : 0) {
        case 0: return QStringLiteral(" times ");
        case 1: return QStringLiteral(" cdot ");
        case 2: return QStringLiteral("*");
        default: return QString();
        }
    case TK_SPACE: return QStringLiteral("~");
    case TK_LETTERS: return u'{' + starMathText(text) + u'}';
    case TK_VECTOR: {
        // front() and back() below need at least one character.
        if (text.isEmpty())
            return QString();
        // Only the first and last characters are kept; whatever stands between them is dropped.
        const QString pair = starMathText(QString(text.front()) + text.back());
        switch (options ? options->DoubleCaps : 0) {
        case 0: return pair;
        case 1: case 3: return QLatin1String(" widevec{") + pair + u'}';
        case 2: return QLatin1String(" overline{") + pair + u'}';
        default: return QString();
        }
    }
    case TK_EQUALS: return QStringLiteral("=");
    case TK_BOLDVECTOR: {
        const QString t = starMathText(text);
        switch (options ? options->DisplayVect : 0) {
        case 0: return QLatin1String(" bold{") + t + u'}';
        case 1: return QLatin1String(" underline{ bold{") + t + QLatin1String("}}");
        // The tilde is quoted because a bare "~" is a blank in StarMath, as TK_SPACE uses it; csub
        // centres it under the bold letter.
        case 2: return QLatin1String(" bold{") + t + QLatin1String("} csub{\"~\"}");
        case 3: return QLatin1String(" bold{ vec{") + t + QLatin1String("}}");
        default: return QString();
        }
    }
    case TK_DELIMITED:
        return bracketGroup(*this, options);
    case TK_FRACTION: case TK_SMALLFRACTION:
        // The outer braces make the fraction one operand, so a script or product next to it
        // applies to all of it and not just to the numerator or denominator.
        return u'{' + braced(starMath(childList, options)) + QLatin1String(" over ")
               + braced(starMath(secondList, options)) + u'}';
    // Despite its name this kind is written as a single-column stack; a grid of rows and cells is
    // TK_MATRIXBLOCK.
    case TK_MATRIX:
        return columnGroup(*this, options);
    case TK_ARROWRIGHT:
        return QLatin1String(" widevec ") + braced(starMath(childList, options));
    // widevec points only to the right, so the left and double arrows are instead set over the
    // base with csup.
    case TK_ARROWLEFT:
        return braced(starMath(childList, options)) + QLatin1String(" csup leftarrow ");
    case TK_ARROWBOTH:
        return braced(starMath(childList, options)) + QStringLiteral(" csup \"\u2194\" ");
    case TK_GREATER: return QStringLiteral(">");
    case TK_LESS: return QStringLiteral("<");
    case TK_MATRIXBLOCK:
        return matrixBlock(*this, options);
    case TK_ARC:
        return QLatin1String(" widehat {") + starMath(childList, options) + u'}';
    case TK_LONGDIV:
        return starMath(childList, options);
    case TK_PERMUTATION: case TK_COMBINATION: {
        const QString letter = kind == TK_PERMUTATION ? QStringLiteral("P") : QStringLiteral("C");
        // childList holds r and secondList holds n, the same roles permutationText gives them. For
        // 5 choose 2, a is 2 and b is 5: style 0 puts the 5 at the upper right of C, style 1 at
        // the lower left and style 2 at the upper left, with the 2 at the lower right each time.
        const QString a = braced(starMath(childList, options)), b = braced(starMath(secondList, options));
        switch (options ? options->PermCombStyle : 0) {
        case 0: return letter + u'^' + b + u'_' + a;
        case 1: return letter + QLatin1String(" lsub") + b + u'_' + a;
        case 2: return letter + QLatin1String(" lsup") + b + u'_' + a;
        default: return QString();
        }
    }
    default:
        // A kind without a case above shows up as this visible word in the formula instead of
        // vanishing silently.
        return QStringLiteral("Confused");
    }
}
