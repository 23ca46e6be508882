// MathML presentation markup of a parsed equation: one mml:mrow fragment,
// every element with the "mml:" prefix, no namespace declaration.
#include "equation/export/exportcommon.h"
#include "equation/uvoeengine.h"

using namespace UvoExport;

namespace {

// Passed as prefix and suffix to the list writer, these make a child list one element. Parents
// such as mfrac read children by position and would take several loose tokens for several
// arguments.
const QString RowOpen = QStringLiteral("<mml:mrow>");
const QString RowClose = QStringLiteral("</mml:mrow>");

QString row(const UvoETokenList &list, const UvoEOptions *options)
{
    return list.toMathML(RowOpen, RowClose, options);
}

// content goes in unescaped, so callers must escape text first or pass a ready entity, as the
// greater and less signs do.
QString element(const char *name, const QString &content)
{
    const QString tag = QLatin1String(name);
    return u'<' + tag + u'>' + content + QLatin1String("</") + tag + u'>';
}

// The minus sign of MathML: U+2212, not the hyphen-minus of the keyboard.
const QString MinusSign = QStringLiteral("\u2212");

// A symbol that is an operator or a relation (mathematical symbols and
// arrows) is an mo element; letter-like symbols such as infinity stay mi.
bool isOperatorSymbol(const QString &symbol)
{
    // Unicode classes all four as mathematical symbols, so without this list the category test
    // below would accept them.
    static const QString letterLike = QStringLiteral("\u221E\u2202\u2207\u2205");
    // The loop looks for a reason to refuse, so an empty string would otherwise pass as an
    // operator.
    if (symbol.isEmpty())
        return false;
    for (const QChar c : symbol) {
        // The range is tested too because Unicode puts some arrows outside the mathematical
        // symbols: U+21D2 is one, U+21D0 is not.
        const bool arrow = c.unicode() >= 0x2190 && c.unicode() <= 0x21FF;
        if ((c.category() != QChar::Symbol_Math && !arrow) || letterLike.contains(c))
            return false;
    }
    return true;
}

QString multiplySign(const UvoEOptions *options)
{
    // Null options count as style 0, here and in the other style switches of this writer.
    switch (options ? options->MultiplyStyle : 0) {
    case 0: return QStringLiteral("\u00D7");
    case 1: return QStringLiteral("\u00B7");
    default: return QStringLiteral("*");
    }
}

QString overAccent(const QString &base, const QString &accent)
{
    // mover takes exactly two children, so base must arrive as a single element.
    return QLatin1String("<mml:mover accent=\"true\">") + base + QLatin1String("<mml:mo>") + accent
           + QLatin1String("</mml:mo></mml:mover>");
}

// Big operators with limits under and over (or beside) the sign.
QString naryOperator(const UvoEToken &t, const QString &sign, bool beside, const UvoEOptions *options)
{
    const QString mo = QLatin1String("<mml:mo stretchy=\"false\">") + sign + QLatin1String("</mml:mo>");
    // With both limit lists empty there is no script element, and the result is two sibling rows
    // instead of one outer row.
    if (t.childList.isEmpty() && t.secondList.isEmpty())
        return RowOpen + mo + RowClose + row(t.thirdList, options);
    // Both elements read base, lower, upper, so childList is the lower limit and secondList the
    // upper. Both rows are written even if one list is empty, or a lone upper limit would slip
    // into the lower place.
    const char *tag = beside ? "mml:msubsup" : "mml:munderover";
    return RowOpen + u'<' + QLatin1String(tag) + u'>' + mo + row(t.childList, options)
           + row(t.secondList, options) + QLatin1String("</") + QLatin1String(tag) + u'>'
           + row(t.thirdList, options) + RowClose;
}

QString bracketGroup(const UvoEToken &t, const UvoEOptions *options)
{
    const QString &text = t.text;
    QString group;
    // The closing tag travels in the suffix of the child list. The contents form a single row, so
    // mfenced has one argument and draws no separator.
    auto fenced = [&](const QString &open, const QString &close) {
        return QLatin1String("<mml:mfenced open=\"") + xmlEscaped(open) + QLatin1String("\" close=\"")
               + xmlEscaped(close) + QLatin1String("\" separators=\"|\">\r\n")
               + t.childList.toMathML(RowOpen, RowClose + QLatin1String("</mml:mfenced>\r\n"), options);
    };
    if (text == QLatin1String("|,|") || text == QLatin1String("|[,]|")) {
        group = fenced(QStringLiteral("|"), QStringLiteral("|"));
    } else if (text == QLatin1String("[|,|]")) {
        // This form needs its own branch, since the general one looks just at the outer characters
        // and would write plain square brackets.
        group = fenced(QStringLiteral("\u27E6"), QStringLiteral("\u27E7"));
    } else if (text == QLatin1String(",") || text.isEmpty()) {
        // Catching empty text here also protects the front and back calls below, which need at
        // least one character.
        group = row(t.childList, options);
    } else {
        // An invisible bracket becomes an empty attribute instead of being left out, because
        // mfenced falls back to parentheses when open or close is missing. For "(,]" the pair is
        // "(" and "]".
        const QChar first = text.front(), last = text.back();
        group = fenced(isInvisibleBracket(first) ? QString() : QString(first),
                       isInvisibleBracket(last) ? QString() : QString(last));
    }
    return t.variant == 4 ? overAccent(group, QStringLiteral("-")) : group;
}

QString table(const QList<QStringList> &rows)
{
    QString out = QStringLiteral("<mml:mtable>");
    for (const QStringList &cells : rows) {
        out += QLatin1String("<mml:mtr>");
        for (const QString &cell : cells)
            out += QLatin1String("<mml:mtd>") + cell + QLatin1String("</mml:mtd>");
        out += QLatin1String("</mml:mtr>");
    }
    return out + QLatin1String("</mml:mtable>");
}

QString columnGroup(const UvoEToken &t, const UvoEOptions *options)
{
    if (t.childList.isEmpty())
        return QString();
    QList<QStringList> rows;
    // Inside the lambda, row is still the function above: the loop variable of that name is not in
    // scope in the range expression.
    for (const QString &row : columnRowTexts(t, [options](const UvoETokenList &l) { return row(l, options); }))
        rows << QStringList{row};
    return table(rows);
}

QString matrixBlock(const UvoEToken &t, const UvoEOptions *options)
{
    // A cell is written as a single token, with nothing before it for a script to claim, hence the
    // empty pending text and the null flag.
    return RowOpen
           + table(matrixCellTexts(
               t, [options](const UvoEToken &cell) { return cell.toMathML(QString(), nullptr, options); },
               QString()))
           + RowClose;
}

QString namedStructure(const UvoEToken &t, const UvoEOptions *options)
{
    const QString &name = t.text;
    if (name == QLatin1String("lim"))
        return QLatin1String("<mml:munder><mml:mrow><mml:mi mathvariant=\"normal\">lim</mml:mi></mml:mrow>")
               + row(t.childList, options) + QLatin1String("</mml:munder>");
    if (name == QLatin1String("int")) {
        const int style = options ? options->IntegralStyle : 0;
        // Style 0 sets the limits beside the sign, style 1 under and over it; other values write
        // nothing.
        if (style != 0 && style != 1)
            return QString();
        return naryOperator(t, QStringLiteral("\u222B"), style == 0, options);
    }
    if (name == QLatin1String("sigma") || name == QLatin1String("sum"))
        return naryOperator(t, QStringLiteral("\u2211"), false, options);
    if (name == QLatin1String("product"))
        return naryOperator(t, QStringLiteral("\u220F"), false, options);
    if (name == QLatin1String("box"))
        return t.childList.toMathML(QStringLiteral("<mml:menclose notation=\"box\">"),
                                    QStringLiteral("</mml:menclose>"), options);
    return QString();
}

} // namespace

QString UvoEEngine::toMathML() const
{
    return root.toMathML(RowOpen, RowClose, &options);
}

QString UvoETokenList::toMathML(QString prefix, QString suffix, const UvoEOptions *options) const
{
    // pending is markup that a script token may claim as its base; consumed reports that the token
    // has built it into its own result, so it must not be written again.
    return writeList(*this, std::move(prefix), suffix, QStringLiteral("<mml:mo>*</mml:mo>"),
                     [options](const UvoEToken &token, const QString &pending, bool &consumed) {
                         return token.toMathML(pending, &consumed, options);
                     });
}

QString UvoEToken::toMathML(QString pending, bool *consumed, const UvoEOptions *options) const
{
    // Lists and tokens call each other recursively, so deep nesting could exhaust the stack. The
    // guard must exist before the test and lives until the method returns.
    const UvoEDepthGuard depth(writerNesting());
    if (writerNesting() > MaximumWriterDepth) {
        if (consumed)
            *consumed = false;
        return QStringLiteral("<mml:mrow></mml:mrow>");
    }
    // Cleared first, so that just the power and subscript cases have to touch the flag.
    if (consumed)
        *consumed = false;
    const LocaleChars locale = localeChars();
    // t is for output; tests and character picks use the raw text, as a less-than sign is four
    // characters long in t.
    const QString t = xmlEscaped(text);
    switch (kind) {
    case TK_EMPTY: case TK_HARDSPACE: case TK_OPEN: case TK_CLOSE: case 25: case 26: case 35:
    case TK_TAB: case TK_BAR: case TK_ALIGN: case 54: case TK_ROOTBASE:
        return QString();
    case TK_NUMBER:
        return element("mml:mn", localNumber(t, locale.decimalPoint));
    case TK_WHOLEPART:
        return element("mml:mn", t);
    case TK_POWER:
        if (consumed)
            *consumed = true;
        // For x with exponent 2, pending holds the markup of x and fills the first row; the prefix
        // then opens a second row for the exponent, which the suffix closes.
        return childList.toMathML(QLatin1String("<mml:msup><mml:mrow>") + pending + RowClose + RowOpen,
                                  RowClose + QLatin1String("</mml:msup>"), options);
    case TK_SUBSCRIPT:
        if (consumed)
            *consumed = true;
        return childList.toMathML(QLatin1String("<mml:msub><mml:mrow>") + pending + RowClose + RowOpen,
                                  RowClose + QLatin1String("</mml:msub>"), options);
    case TK_FUNCTION:
        return QLatin1String("<mml:mi mathvariant=\"normal\">") + t + QLatin1String("</mml:mi>");
    case TK_INVFUNCTION:
        // The cut to three characters comes before the escaping, since cutting escaped text could
        // split an entity.
        return QLatin1String("<mml:msup><mml:mrow><mml:mi mathvariant=\"normal\">") + xmlEscaped(text.left(3))
               + QLatin1String("</mml:mi></mml:mrow><mml:mrow><mml:mo>") + MinusSign
               + QLatin1String("</mml:mo><mml:mn>1</mml:mn></mml:mrow></mml:msup>");
    case TK_SQRT:
        return childList.toMathML(QStringLiteral("<mml:msqrt>"), QStringLiteral("</mml:msqrt>"), options);
    case TK_ROOT:
        // mroot wants the radicand first and the index second. The suffix closes just the inner
        // row; the outer element is closed after the index.
        return childList.toMathML(QStringLiteral("<mml:mroot><mml:mrow>"), RowClose, options)
               + row(secondList, options) + QLatin1String("</mml:mroot>");
    case TK_BIGOP:
        return namedStructure(*this, options);
    case TK_SEPARATOR:
        return element("mml:mo", locale.listSeparator);
    case TK_RAW:
        // A typed "+-" stays a raw "±": still an operator.
        if (isOperatorSymbol(text))
            return element("mml:mo", t);
        return element("mml:mtext", t);
    case TK_UNIT: case TK_TEXT: case TK_SPACEDCOLON:
        return element("mml:mtext", t);
    case TK_RELATION:
        return element("mml:mo", t);
    case TK_SYMBOL: case TK_CHECK: case TK_LOGIC: case TK_NUMBERSET: case TK_SCRIPTSYMBOL:
    case TK_CIRCLED:
        return element(isOperatorSymbol(text) ? "mml:mo" : "mml:mi", t);
    case TK_GREEK: case TK_LETTERS: case TK_DEGREE:
        return element("mml:mi", t);
    case TK_MODIFIER: {
        const QString base = row(childList, options);
        if (text == QLatin1String("_")) return overAccent(base, QStringLiteral("-"));
        if (text == QLatin1String("^^")) return overAccent(base, QStringLiteral("^"));
        if (text == QLatin1String(":")) return overAccent(base, QStringLiteral("."));
        if (text == QLatin1String("::")) return overAccent(base, QStringLiteral("\u00A8"));
        return QString();
    }
    case TK_PLUS: return element("mml:mo", QStringLiteral("+"));
    case TK_MINUS: return element("mml:mo", MinusSign);
    case TK_DIVIDE: return element("mml:mo", QStringLiteral("/"));
    case TK_TIMES: return element("mml:mo", multiplySign(options));
    case TK_EQUALS: return element("mml:mo", QStringLiteral("="));
    case TK_GREATER: return element("mml:mo", QStringLiteral("&gt;"));
    case TK_LESS: return element("mml:mo", QStringLiteral("&lt;"));
    // An ordinary space would be trimmed as white space at the ends of the element; a no-break
    // space stays.
    case TK_SPACE: return element("mml:mi", QStringLiteral("\u00A0"));
    case TK_VECTOR: {
        if (text.isEmpty())
            return QString();
        // Just the first and last characters count: "AB" gives A and B in one row, which the
        // accents below can cover.
        const QString pair = RowOpen + element("mml:mi", xmlEscaped(text.front())) + element("mml:mi", xmlEscaped(text.back())) + RowClose;
        switch (options ? options->DoubleCaps : 0) {
        case 0: return pair;
        case 1: return overAccent(pair, QStringLiteral("\u2192"));
        case 2: return overAccent(pair, QStringLiteral("_"));
        case 3: return overAccent(pair, QStringLiteral("\u20E1"));
        default: return QString();
        }
    }
    case TK_BOLDVECTOR: {
        const QString bold = QLatin1String("<mml:mrow><mml:mi mathvariant=\"bold\">") + t + QLatin1String("</mml:mi></mml:mrow>");
        switch (options ? options->DisplayVect : 0) {
        case 0: return bold;
        case 1: return QLatin1String("<mml:munder underaccent=\"false\">") + bold + QLatin1String("<mml:mo>_</mml:mo></mml:munder>");
        case 2: return QLatin1String("<mml:munder accent=\"true\">") + bold + QLatin1String("<mml:mo>~</mml:mo></mml:munder>");
        case 3: return overAccent(bold, QStringLiteral("\u2192"));
        default: return QString();
        }
    }
    case TK_DELIMITED:
        return bracketGroup(*this, options);
    case TK_FRACTION: case TK_SMALLFRACTION:
        return QLatin1String("<mml:mfrac>") + row(childList, options) + row(secondList, options)
               + QLatin1String("</mml:mfrac>");
    case TK_MATRIX:
        return columnGroup(*this, options);
    case TK_ARROWRIGHT: return overAccent(row(childList, options), QStringLiteral("\u2192"));
    case TK_ARROWLEFT: return overAccent(row(childList, options), QStringLiteral("\u2190"));
    case TK_ARROWBOTH: return overAccent(row(childList, options), QStringLiteral("\u20E1"));
    case TK_MATRIXBLOCK:
        return matrixBlock(*this, options);
    case TK_ARC:
        return childList.toMathML(QStringLiteral("<mml:mover><mml:mrow>"),
                                  QStringLiteral("</mml:mrow><mml:mo>\u2312</mml:mo></mml:mover>"), options);
    case TK_LONGDIV:
        return childList.toMathML(QStringLiteral("<mml:menclose notation=\"longdiv\">"),
                                  QStringLiteral("</mml:menclose>"), options);
    case TK_PERMUTATION: case TK_COMBINATION:
        // childList goes low and secondList high: with 2 in the first and 5 in the second, P has 2
        // below and 5 above.
        return QLatin1String("<mml:msubsup><mml:mrow><mml:mi mathvariant=\"bold\">")
               + (kind == TK_PERMUTATION ? u'P' : u'C') + QLatin1String("</mml:mi></mml:mrow>")
               + row(childList, options) + row(secondList, options) + QLatin1String("</mml:msubsup>");
    default:
        // A kind without a case leaves a visible word in the output instead of vanishing.
        return QStringLiteral("<mml:mtext>Confused</mml:mtext>");
    }
}
