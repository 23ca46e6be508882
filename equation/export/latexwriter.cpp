// The body of a LaTeX math formula for a parsed equation: no math-mode
// delimiters, no environment, no preamble.
#include <QHash>

#include "equation/export/exportcommon.h"
#include "equation/uvoeengine.h"

using namespace UvoExport;

namespace {

QString latex(const UvoETokenList &list, const UvoEOptions *options)
{
    return list.toLatex(QString(), QString(), options);
}

// Built on first use and then shared read-only. Each key is a single character. Most values are
// one command, but the degree sign is a whole superscript and the number sets carry an argument,
// so a value need not end in a letter.
const QHash<QString, QString> &latexSymbols()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const std::pair<char16_t, const char *> symbols[] = {
            {u'\u00B0', "^{\\circ}"}, {u'\u2218', "\\circ"}, {u'\u00B1', "\\pm"}, {u'\u00F7', "\\div"},
            {u'\u2113', "\\ell"}, {u'\u2213', "\\mp"}, {u'\u2265', "\\geq"}, {u'\u2264', "\\leq"},
            {u'\u2260', "\\neq"}, {u'\u2245', "\\cong"}, {u'\u2192', "\\to"}, {u'\u21D2', "\\Rightarrow"},
            {u'\u21D4', "\\Leftrightarrow"}, {u'\u221D', "\\propto"}, {u'\u2261', "\\equiv"},
            {u'\u2248', "\\approx"}, {u'\u2206', "\\Delta"}, {u'\u2220', "\\angle"}, {u'\u221E', "\\infty"},
            {u'\u22A5', "\\perp"}, {u'\u2229', "\\cap"}, {u'\u222A', "\\cup"}, {u'\u2208', "\\in"},
            {u'\u2209', "\\notin"}, {u'\u2284', "\\nsubseteq"}, {u'\u2286', "\\subseteq"},
            {u'\u2282', "\\subset"}, {u'\u2234', "\\therefore"}, {u'\u2202', "\\partial"},
            {u'\u2207', "\\nabla"}, {u'\u2203', "\\exists"}, {u'\u2200', "\\forall"},
            {u'\u2205', "\\varnothing"}, {u'\u00B7', "\\cdot"}, {u'\u2102', "\\mathbb{C}"},
            {u'\u2124', "\\mathbb{Z}"}, {u'\u211D', "\\mathbb{R}"}, {u'\u211A', "\\mathbb{Q}"},
            {u'\u2115', "\\mathbb{N}"},
        };
        for (const auto &[c, l] : symbols)
            t.insert(QString(QChar(c)), QLatin1String(l));
        // Adds the Greek letters from the shared table: "alpha" is stored as "\alpha". The
        // increment sign U+2206 above and the capital delta U+0394 are different keys that both
        // give "\Delta".
        for (const GreekName &g : GreekNames)
            t.insert(QString(QChar(g.letter)), u'\\' + QLatin1String(g.name));
        return t;
    }();
    return table;
}

// A text with its special characters escaped and every non-ASCII
// character the symbol table knows written as its command ("\pm" for the
// "±" of a typed "+-"): pdflatex drops such characters in math mode.
QString latexText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString c(text.at(i));
        const auto symbol = latexSymbols().constFind(c);
        // ASCII goes to the escaping without regard to the table. A non-ASCII character the table
        // lacks takes the same path and comes out unchanged.
        if (text.at(i).unicode() < 128 || symbol == latexSymbols().constEnd()) {
            out += latexEscaped(c);
            continue;
        }
        out += *symbol;
        // A control word must not run into a letter after it.
        if (i + 1 < text.size() && text.at(i + 1).isLetter() && out.back().isLetter())
            out += u' ';
    }
    return out;
}

// The initialisers follow the field order of GroupMarkup. The opening forms with \left start with
// an extra "{" that the closing forms with \right end, so a visible bracket can be paired with a
// missing one: "(," around x gives "{\left(x\right.}", which keeps both the braces and the \left
// and \right pair matched.
QString bracketGroup(const UvoEToken &t, const UvoEOptions *options)
{
    static const GroupMarkup markup{"{\\left | ", " \\right |}",
                                    "{\\lbrack\\!\\lbrack ", " \\rbrack\\!\\rbrack}",
                                    "{", "}",
                                    "\\overline{", "}",
                                    &UvoEToken::bracketToLatex,
                                    "{\\left.", "\\right.}"};
    return bracketGroupText(t, markup, [options](const UvoETokenList &l, const QString &p, const QString &q) {
                                 return l.toLatex(p, q, options);
                             });
}

// Row breaks go between rows only, not after the last one: the rows [a, b] and [c, d] give
// "a&b\\", then "c&d", inside the environment.
QString matrixText(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &cells : rows)
        lines << cells.join(u'&');
    return QLatin1String("\\begin{matrix}") + lines.join(QLatin1String("\\\\\n")) + QLatin1String("\n\\end{matrix}");
}

QString columnGroup(const UvoEToken &t, const UvoEOptions *options)
{
    // Without this test a token with no children would write a matrix environment with nothing in
    // it.
    if (t.childList.isEmpty())
        return QString();
    QList<QStringList> rows;
    // Each row becomes a list of one cell, so the stacked rows share matrixText with the real
    // grids and contain no "&" of their own.
    for (const QString &row : columnRowTexts(t, [options](const UvoETokenList &l) { return latex(l, options); }))
        rows << QStringList{row};
    return matrixText(rows);
}

QString matrixBlock(const UvoEToken &t, const UvoEOptions *options)
{
    // Every cell is written on its own, with no text before it to take in, hence the null consumed
    // pointer. A missing cell is an empty string, so its "&" is still written and the columns
    // after it stay aligned.
    return matrixText(matrixCellTexts(
        t, [options](const UvoEToken &cell) { return cell.toLatex(QString(), nullptr, options); }, QString()));
}

// The child list is the lower bound, the second list the upper bound and the third list what the
// operator applies to. Lists that write as i=1, n and x give "\sum_{i=1} ^{n} x"; an empty bound
// leaves its script out.
QString naryOperator(const UvoEToken &t, const char *sign, const UvoEOptions *options)
{
    QString out = QLatin1String(sign);
    if (!t.childList.isEmpty())
        out += QLatin1String("_{") + latex(t.childList, options) + QLatin1String("} ");
    if (!t.secondList.isEmpty())
        out += QLatin1String("^{") + latex(t.secondList, options) + QLatin1String("} ");
    return out + latex(t.thirdList, options);
}

QString namedStructure(const UvoEToken &t, const UvoEOptions *options)
{
    const QString &name = t.text;
    // Only the child list is read for a limit, as the text under it. Without one, the bare "\lim"
    // relies on appendPiece for a blank before a following letter.
    if (name == QLatin1String("lim"))
        return t.childList.isEmpty() ? QStringLiteral("\\lim")
                                     : QLatin1String("\\lim_{") + latex(t.childList, options) + u'}';
    if (name == QLatin1String("int"))
        return naryOperator(t, "\\int", options);
    if (name == QLatin1String("sigma") || name == QLatin1String("sum"))
        return naryOperator(t, "\\sum", options);
    if (name == QLatin1String("product"))
        return naryOperator(t, "\\prod", options);
    return QString(); // a box has no LaTeX form
}

} // namespace

// The table is asked for the whole symbol first. Its keys are single characters, so a longer
// symbol goes to latexText, which translates it one character at a time.
QString UvoEToken::symbolToLatex(const QString &symbol)
{
    const auto found = latexSymbols().constFind(symbol);
    return found != latexSymbols().constEnd() ? *found : latexText(symbol);
}

// Serves as the bracket callback of GroupMarkup. bracketGroupText handles "#" and "," itself and
// does not pass them on to this method.
QString UvoEToken::bracketToLatex(const QString &bracket)
{
    if (bracket == QLatin1String("#") || bracket == QLatin1String(",")) return QStringLiteral("\\right.}");
    if (bracket == QLatin1String("(")) return QStringLiteral("{\\left(");
    if (bracket == QLatin1String(")")) return QStringLiteral(" \\right)}");
    if (bracket == QLatin1String("[")) return QStringLiteral("{\\left[");
    if (bracket == QLatin1String("]")) return QStringLiteral(" \\right]}");
    if (bracket == QLatin1String("{")) return QStringLiteral("{\\left \\{ ");
    if (bracket == QLatin1String("}")) return QStringLiteral(" \\right \\}}");
    return bracket;
}

// The writers below receive a pointer to the engine's own options, not a copy.
QString UvoEEngine::toLatex() const
{
    return latex(root, &options);
}

QString UvoETokenList::toLatex(QString prefix, QString suffix, const UvoEOptions *options) const
{
    // Adjacent numbers are joined with "*", so 2 and 3 become "2*3" and do not read as 23. The
    // final true turns on the blank between a control word and a letter, as in "\times x".
    return writeList(*this, std::move(prefix), suffix, QStringLiteral("*"),
                     [options](const UvoEToken &token, const QString &pending, bool &consumed) {
                         return token.toLatex(pending, &consumed, options);
                     },
                     true);
}

// Writes one token. The pending argument is the text of the token before it; of all kinds only
// powers and subscripts take it in and set consumed. A null consumed is allowed, and null options
// mean style 0 throughout.
QString UvoEToken::toLatex(QString pending, bool *consumed, const UvoEOptions *options) const
{
    // The guard lives until the method returns, so it also spans the recursive calls below. Nested
    // lists come back through this method, which makes this one test enough to bound the whole
    // walk.
    const UvoEDepthGuard depth(writerNesting());
    if (writerNesting() > MaximumWriterDepth) {
        // Consumed must be false here, or writeList would drop the text before this token along
        // with the subtree that is cut off.
        if (consumed)
            *consumed = false;
        return QStringLiteral("{}");
    }
    if (consumed)
        *consumed = false;
    const LocaleChars locale = localeChars();
    switch (kind) {
    // These kinds write nothing and leave consumed false, so the text before them is kept.
    case TK_EMPTY: case TK_HARDSPACE: case TK_OPEN: case TK_CLOSE: case 25: case 26: case 35:
    case TK_TAB: case TK_BAR: case TK_ALIGN: case 54: case TK_ROOTBASE:
        return QString();
    case TK_NUMBER:
        return latexEscaped(localNumber(text, locale.decimalPoint));
    case TK_WHOLEPART: case TK_UNIT: case TK_RAW: case TK_TEXT: case TK_SPACEDCOLON:
        return latexText(text);
    // The result already contains the base, and consumed tells writeList not to write it a second
    // time. With "{x}" pending, the exponent 2 gives "{x}^2" and 10 gives "{x}^{10}". The result
    // becomes pending in turn, so a further script is added behind it.
    case TK_POWER:
        if (consumed)
            *consumed = true;
        return pending + u'^' + braced(latex(childList, options));
    case TK_SUBSCRIPT:
        if (consumed)
            *consumed = true;
        return pending + u'_' + braced(latex(childList, options));
    case TK_FUNCTION:
        return QLatin1String("\\operatorname{") + latexEscaped(text) + u'}';
    // Only the first three characters of the text are used as the name; a text that starts with
    // "cos" gives "\operatorname{cos}^{-1}".
    case TK_INVFUNCTION:
        return QLatin1String("\\operatorname{") + latexEscaped(text.left(3)) + QLatin1String("}^{-1}");
    case TK_SQRT:
        return QLatin1String("\\sqrt") + braced(latex(childList, options));
    case TK_ROOT: {
        QString index = latex(secondList, options);
        // The check is made on the written index, so an empty list and an empty pair of
        // parentheses both end up as a square root with an explicit 2.
        if (index.isEmpty() || index == QLatin1String("()"))
            index = QStringLiteral("{2}");
        return QLatin1String("\\sqrt[") + index + u']' + braced(latex(childList, options));
    }
    case TK_BIGOP:
        return namedStructure(*this, options);
    // Uses the same locale as the numbers, so a list of decimals with "," as the point is
    // separated by ";".
    case TK_SEPARATOR:
        return locale.listSeparator;
    case TK_SYMBOL: case TK_RELATION: case TK_GREEK: case TK_CHECK: case TK_LOGIC: case TK_NUMBERSET:
    case TK_SCRIPTSYMBOL: case TK_CIRCLED:
        return symbolToLatex(text);
    // Written as a superscript without taking in the base: consumed stays false, writeList puts
    // out the number first, and 30 followed by this token reads "30^{\circ}".
    case TK_DEGREE:
        return QStringLiteral("^{\\circ}");
    // The braces make the letters one group, so a script that follows applies to all of "{ab}" and
    // not just to the b.
    case TK_LETTERS:
        return u'{' + latexEscaped(text) + u'}';
    // The text selects the accent. An unknown one returns an empty string, which leaves out the
    // base as well.
    case TK_MODIFIER: {
        const QString base = braced(latex(childList, options));
        if (text == QLatin1String("_")) return QLatin1String("\\bar") + base;
        if (text == QLatin1String("^^")) return QLatin1String("\\hat") + base;
        if (text == QLatin1String(":")) return QLatin1String("\\dot") + base;
        if (text == QLatin1String("::")) return QLatin1String("\\ddot") + base;
        return QString();
    }
    case TK_PLUS: return QStringLiteral("+");
    case TK_MINUS: return QStringLiteral("-");
    case TK_DIVIDE: return QStringLiteral("\\div");
    // A style outside 0 to 2 writes no sign at all.
    case TK_TIMES:
        switch (options ? options->MultiplyStyle : 0) {
        case 0: return QStringLiteral("\\times");
        case 1: return QStringLiteral("\\cdot");
        case 2: return QStringLiteral("\\ast");
        default: return QString();
        }
    case TK_EQUALS: return QStringLiteral("=");
    case TK_GREATER: return QStringLiteral(">");
    case TK_LESS: return QStringLiteral("<");
    // TeX ignores ordinary blanks in math mode, so a tie is needed to make the gap show. Spaces
    // directly in a matrix block do not get here, since matrixGrid uses them up as column ends.
    case TK_SPACE: return QStringLiteral("~");
    case TK_VECTOR: {
        // front() and back() below need at least one character.
        if (text.isEmpty())
            return QString();
        // Only the first and last character are kept, whatever stands between them; a single
        // character would be written twice.
        const QString pair = latexEscaped(QString(text.front()) + text.back());
        switch (options ? options->DoubleCaps : 0) {
        case 0: return pair;
        case 1: case 3: return QLatin1String("\\overrightarrow{") + pair + u'}';
        case 2: return QLatin1String("\\overline{") + pair + u'}';
        default: return QString();
        }
    }
    // Styles 1 to 3 have two groups open around the text, hence the double closing brace; style 0
    // has one.
    case TK_BOLDVECTOR: {
        const QString t = latexEscaped(text);
        switch (options ? options->DisplayVect : 0) {
        case 0: return QLatin1String("\\bold{") + t + u'}';
        case 1: return QLatin1String("\\underline{\\bold{") + t + QLatin1String("}}");
        case 2: return QLatin1String("\\underset{\\sim}{\\bold{") + t + QLatin1String("}}");
        case 3: return QLatin1String("\\bold{\\vec{") + t + QLatin1String("}}");
        default: return QString();
        }
    }
    case TK_DELIMITED:
        return bracketGroup(*this, options);
    // Both kinds give the same command, with the child list on top. Thanks to braced an empty part
    // still counts as an argument: 1 over 10 is "\frac1{10}", and 1 over nothing is "\frac1{}".
    case TK_FRACTION: case TK_SMALLFRACTION:
        return QLatin1String("\\frac") + braced(latex(childList, options)) + braced(latex(secondList, options));
    // This kind is a single stack of rows chained through the second lists; the grid with several
    // columns is TK_MATRIXBLOCK further down.
    case TK_MATRIX:
        return columnGroup(*this, options);
    case TK_ARROWRIGHT: return QLatin1String("\\overset{\\rightarrow}") + braced(latex(childList, options));
    case TK_ARROWLEFT: return QLatin1String("\\overset{\\leftarrow}") + braced(latex(childList, options));
    case TK_ARROWBOTH: return QLatin1String("\\overset{\\leftrightarrow} ") + braced(latex(childList, options));
    case TK_MATRIXBLOCK:
        return matrixBlock(*this, options);
    case TK_ARC:
        return QLatin1String("\\widehat {") + latex(childList, options) + u'}';
    // Only the content of the child list is written, with no division sign around it.
    case TK_LONGDIV:
        return latex(childList, options);
    case TK_PERMUTATION: case TK_COMBINATION: {
        const QString letter = kind == TK_PERMUTATION ? QStringLiteral("\\textrm{P}") : QStringLiteral("\\textrm{C}");
        const QString a = braced(latex(childList, options)), b = braced(latex(secondList, options));
        // With 5 in the child list and 2 in the second list, a combination reads "\textrm{C}^2_5",
        // "{}_2\textrm{C}_5" or "{}^2\textrm{C}_5" for styles 0, 1 and 2. The empty "{}" gives the
        // leading script a base of its own, so it does not attach to whatever stands before it.
        switch (options ? options->PermCombStyle : 0) {
        case 0: return letter + u'^' + b + u'_' + a;
        case 1: return QLatin1String("{}_") + b + letter + u'_' + a;
        case 2: return QLatin1String("{}^") + b + letter + u'_' + a;
        default: return QString();
        }
    }
    // A kind without a case above shows up as this word in the output, so a new token kind needs
    // its own case here.
    default:
        return QStringLiteral("Confused");
    }
}
