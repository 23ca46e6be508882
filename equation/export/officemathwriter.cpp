// Office math markup ("m:" elements) of a parsed equation, as word
// processors embed it in HTML documents, with the annotation run's font,
// size and colour carried by ordinary HTML inline formatting. A fragment:
// no math zone element and no namespace declaration.
#include <QFont>

#include "equation/export/exportcommon.h"
#include "equation/uvoeengine.h"
#include "foundation/numbertext.h"

using namespace UvoExport;

namespace {

// Everything one call of the writer passes down unchanged.
struct Context
{
    // This reference and the next point at the arguments of the token writer that builds the
    // Context, so a Context must not outlive that call.
    const UvoEOptions &options;
    const QList<UvoERunStyle> &runStyles;
    // Font sizes are divided by this: 24 points at a scale of 2 are written as 12.
    double scale;
};

QString list(const UvoETokenList &l, const QString &prefix, const QString &suffix, const Context &c)
{
    return l.toOfficeMath(prefix, suffix, c.options, c.runStyles, c.scale);
}

// A child list's markup as the contents of an element. Every token writes
// its own m:r run, so the list is not wrapped in one more.
QString contents(const UvoETokenList &l, const Context &c)
{
    return list(l, QString(), QString(), c);
}

QString run(const QString &text)
{
    // The text goes in as it is, since some callers pass markup such as bold tags, or a no-break
    // space entity. Plain text has to be escaped before it gets here.
    return QLatin1String("<m:r>") + text + QLatin1String("</m:r>");
}

struct Style
{
    // Opening and closing HTML tags of one token's run style, both empty when it has none. A start
    // written without its end would leave tags open for what follows.
    QString start, end;
    // ctrlPr carries the formatting of the signs a structure draws itself, such as a bar or a
    // bracket. The style tags go round an empty one, so those signs can take the token's font.
    QString ctrl() const { return start + QLatin1String("<m:ctrlPr></m:ctrlPr>") + end; }
};

Style styleOf(const UvoEToken &t, const Context &c)
{
    // Both halves come from the same token, options and run styles, which is what makes the tags
    // match. The end needs no scale because a closing tag carries no size.
    return {t.runStyleStart(c.options, c.runStyles, c.scale), t.runStyleEnd(c.options, c.runStyles)};
}

QString accent(const QString &character, const Style &s, const QString &base)
{
    QString out = QStringLiteral("<m:acc><m:accPr>");
    // Without an m:chr the reader of the markup draws its default accent, the circumflex. The "^^"
    // modifier relies on this by passing an empty character.
    if (!character.isEmpty())
        out += QLatin1String("<m:chr m:val=\"") + character + QLatin1String("\"/>");
    return out + s.ctrl() + QLatin1String("</m:accPr><m:e>") + base + QLatin1String("</m:e></m:acc>");
}

QString nary(const UvoEToken &t, const QString &character, const QString &limitLocation, const Context &c)
{
    const Style s = styleOf(t, c);
    QString out = QLatin1String("<m:nary><m:naryPr><m:limLoc m:val=\"") + limitLocation + QLatin1String("\"/>");
    // Left out for integrals, because the integral sign is the default of m:nary when no character
    // is given.
    if (!character.isEmpty())
        out += QLatin1String("<m:chr m:val=\"") + character + QLatin1String("\"/>");
    // Hiding the limits keeps empty placeholder boxes from showing. It takes both lists to be
    // empty; one limit alone leaves both places shown.
    const bool noLimits = t.childList.isEmpty() && t.secondList.isEmpty();
    if (noLimits)
        out += QLatin1String("<m:subHide m:val=\"on\"/><m:supHide m:val=\"on\"/>");
    out += s.ctrl() + QLatin1String("</m:naryPr>");
    out += QLatin1String("<m:sub>") + contents(t.childList, c) + QLatin1String("</m:sub>");
    out += QLatin1String("<m:sup>") + contents(t.secondList, c) + QLatin1String("</m:sup>");
    out += QLatin1String("<m:e>") + contents(t.thirdList, c) + QLatin1String("</m:e>");
    return out + QLatin1String("</m:nary>");
}

QString namedStructure(const UvoEToken &t, const QString &pending, bool &consumed, const Context &c)
{
    const QString &name = t.text;
    const Style s = styleOf(t, c);
    if (name == QLatin1String("lim"))
        return QLatin1String("<m:limLow><m:limLowPr>") + s.ctrl() + QLatin1String("</m:limLowPr><m:e>") + s.start
               + QLatin1String("<m:r><m:rPr><m:scr m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>lim</m:r>") + s.end
               + QLatin1String("</m:e><m:lim>") + contents(t.childList, c) + QLatin1String("</m:lim></m:limLow>");
    if (name == QLatin1String("int")) {
        switch (c.options.IntegralStyle) {
        case 0: return nary(t, QString(), QStringLiteral("subSup"), c);
        case 1: return nary(t, QString(), QStringLiteral("undOvr"), c);
        default: return QString();
        }
    }
    if (name == QLatin1String("sigma") || name == QLatin1String("sum"))
        return nary(t, QStringLiteral("\u2211"), QStringLiteral("undOvr"), c);
    if (name == QLatin1String("product"))
        return nary(t, QStringLiteral("\u220F"), QStringLiteral("undOvr"), c);
    if (name == QLatin1String("box"))
        return QLatin1String("<m:borderBox><m:borderBoxPr>") + s.ctrl() + QLatin1String("</m:borderBoxPr><m:e>")
               + contents(t.childList, c) + QLatin1String("</m:e></m:borderBox>");
    if (name == QLatin1String("@")) {
        // Evaluation bar: what stands before it, closed by a bar, with the
        // bounds as subscript.
        consumed = true;
        // The empty opening character is needed, because m:d draws a left parenthesis when begChr
        // is missing. pending is wrapped in here, so without the flag set above the list writer
        // could not know that it is already written.
        return QLatin1String("<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/>"
                             "<m:ctrlPr></m:ctrlPr></m:dPr><m:e>")
               + pending + QLatin1String("</m:e></m:d></m:e><m:sub>") + contents(t.childList, c)
               + QLatin1String("</m:sub></m:sSub>");
    }
    return QString();
}

QString delimiter(const UvoEToken &t, const QString &open, const QString &close, const Style &s, const Context &c)
{
    // Brackets are escaped here because an angle bracket would otherwise break the attribute. An
    // empty string gives an empty value, which draws nothing on that side; leaving the element out
    // would bring back the default parenthesis.
    return QLatin1String("<m:d><m:dPr>") + s.start + QLatin1String("<m:begChr m:val=\"") + xmlEscaped(open)
           + QLatin1String("\"/><m:endChr m:val=\"") + xmlEscaped(close)
           + QLatin1String("\"/><m:ctrlPr></m:ctrlPr>") + s.end + QLatin1String("</m:dPr><m:e>")
           + contents(t.childList, c) + QLatin1String("</m:e></m:d>");
}

QString bracketGroup(const UvoEToken &t, const Context &c)
{
    const Style s = styleOf(t, c);
    const QString &text = t.text;
    // Exactly two entries mean that the group carries its own superscript and subscript; with
    // another count it is written without scripts.
    const bool scripts = t.secondList.count() == 2;
    QString out;
    if (scripts)
        out += QLatin1String("<m:sSubSup><m:sSubSupPr>") + s.ctrl() + QLatin1String("</m:sSubSupPr><m:e>") + s.start;
    out += s.start;
    QString group;
    if (text == QLatin1String("|,|") || text == QLatin1String("|[,]|"))
        group = delimiter(t, QStringLiteral("|"), QStringLiteral("|"), s, c);
    else if (text == QLatin1String("[|,|]"))
        group = delimiter(t, QStringLiteral("\u27E6"), QStringLiteral("\u27E7"), s, c);
    else if (text == QLatin1String(",") || text.isEmpty())
        group = contents(t.childList, c);
    else
        group = delimiter(t, isInvisibleBracket(text.front()) ? QString() : QString(text.front()),
                          isInvisibleBracket(text.back()) ? QString() : QString(text.back()), s, c);
    // The bar is put over the group before the scripts are added, so it spans the brackets and
    // contents but not the scripts.
    out += t.variant == 4 ? accent(QStringLiteral("\u0305"), s, group) : group;
    if (scripts) {
        bool ignored = false;
        // The list holds the superscript first, while the markup wants the subscript first. Either
        // entry may be null, and then its element is written empty.
        const UvoEToken *sup = t.secondList.at(0), *sub = t.secondList.at(1);
        out += s.end + QLatin1String("</m:e><m:sub>")
               + (sub ? sub->toOfficeMath(QString(), ignored, c.options, c.runStyles, c.scale) : QString())
               + QLatin1String("</m:sub><m:sup>")
               + (sup ? sup->toOfficeMath(QString(), ignored, c.options, c.runStyles, c.scale) : QString())
               + QLatin1String("</m:sup></m:sSubSup>");
    }
    return out + s.end;
}

QString columnGroup(const UvoEToken &t, const Context &c)
{
    const Style s = styleOf(t, c);
    QString out = s.start;
    if (!t.childList.isEmpty()) {
        out += QLatin1String("<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"1\"/><m:mcJc m:val=\"center\"/>"
                             "</m:mcPr></m:mc></m:mcs></m:mPr>");
        // The rows form a chain: the first entry of a row's secondList is the next row. For three
        // rows the walk goes from t to the second and from there to the third. It ends at a null
        // entry or at a row whose childList is empty, which is not written.
        for (const UvoEToken *r = &t; r && !r->childList.isEmpty(); r = r->secondList.at(0))
            out += QLatin1String("<m:mr><m:e>") + contents(r->childList, c) + QLatin1String("</m:e></m:mr>");
        out += QLatin1String("</m:m>");
    }
    return out + s.end;
}

QString matrixBlock(const UvoEToken &t, const Context &c)
{
    const Style s = styleOf(t, c);
    // A grid of 2 rows and 3 columns gives a column count of 3 and two m:mr elements with three
    // cells each. One m:mc is enough, since its count says how many columns share the centring.
    const MatrixGrid grid = matrixGrid(t.childList);
    QString out = QLatin1String("<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"")
                  + formatNumber(double(grid.columns.size())) + QLatin1String("\"/>")
                  + QLatin1String("<m:mcJc m:val=\"center\"/></m:mcPr></m:mc></m:mcs>") + s.ctrl()
                  + QLatin1String("</m:mPr>");
    for (int r = 0; r < grid.rows; ++r) {
        out += QLatin1String("<m:mr>");
        for (int col = 0; col < grid.columns.size(); ++col) {
            bool ignored = false;
            const UvoEToken *cell = grid.cell(r, col);
            // A place without a token still gets its m:e, or the cells after it would move one
            // column to the left.
            out += QLatin1String("<m:e>")
                   + (cell ? cell->toOfficeMath(QString(), ignored, c.options, c.runStyles, c.scale) : QString())
                   + QLatin1String("</m:e>");
        }
        out += QLatin1String("</m:mr>");
    }
    return out + QLatin1String("</m:m>");
}

QString vectorName(int style, const QString &name, bool twoLetters, const Style &s)
{
    // The same style number means different marks for the two kinds: 3 is a double-headed arrow
    // over two letters but a plain right arrow over a bold name.
    if (twoLetters) {
        switch (style) {
        case 0: return run(name);
        case 1: return accent(QStringLiteral("\u20D7"), s, run(name));
        case 2: return accent(QStringLiteral("\u0305"), s, run(name));
        case 3: return accent(QStringLiteral("\u20E1"), s, run(name));
        default: return QString();
        }
    }
    // name has to arrive escaped, since tags are put round it here and run adds the result
    // unchanged.
    const QString bold = QLatin1String("<b>") + name + QLatin1String("</b>");
    switch (style) {
    case 0: return run(bold);
    case 1: return QLatin1String("<m:bar><m:barPr>") + s.ctrl() + QLatin1String("</m:barPr><m:e>") + run(bold)
                   + QLatin1String("</m:e></m:bar>");
    case 2: return accent(QStringLiteral("\u0330"), s, run(bold));
    case 3: return accent(QStringLiteral("\u20D7"), s, run(bold));
    default: return QString();
    }
}

QString permutation(const UvoEToken &t, const Context &c)
{
    const Style s = styleOf(t, c);
    const QString letter = t.kind == TK_PERMUTATION ? QStringLiteral("<b>P</b>") : QStringLiteral("<b>C</b>");
    // Here n is the second list and r the first, so 5 P 2 has 5 in secondList and 2 in childList.
    const QString n = contents(t.secondList, c), r = contents(t.childList, c);
    // The letter with r as subscript serves styles 1 and 2, which put n in front of it. Style 0
    // does not use it.
    const QString base = QLatin1String("<m:sSub><m:sSubPr>") + s.ctrl() + QLatin1String("</m:sSubPr><m:e>") + s.start
                         + run(letter) + s.end + QLatin1String("</m:e><m:sub>") + r + QLatin1String("</m:sub></m:sSub>");
    switch (c.options.PermCombStyle) {
    case 0:
        return QLatin1String("<m:sSubSup><m:sSubSupPr>") + s.ctrl() + QLatin1String("</m:sSubSupPr><m:e>") + s.start
               + run(letter) + s.end + QLatin1String("</m:e><m:sub>") + r + QLatin1String("</m:sub><m:sup>") + n
               + QLatin1String("</m:sup></m:sSubSup>");
    case 1:
        // m:sPre has places for two front scripts. n goes low here, and a no-break space fills the
        // upper place so that no empty box shows.
        return QLatin1String("<m:sPre><m:sPrePr>") + s.ctrl() + QLatin1String("</m:sPrePr><m:sub>") + n
               + QLatin1String("</m:sub><m:sup>") + run(QStringLiteral("&#160;")) + QLatin1String("</m:sup><m:e>")
               + base + QLatin1String("</m:e></m:sPre>");
    case 2:
        // The mirror of style 1: n is raised and the low place is filled.
        return QLatin1String("<m:sPre><m:sPrePr>") + s.ctrl() + QLatin1String("</m:sPrePr><m:sup>") + n
               + QLatin1String("</m:sup><m:sub>") + run(QStringLiteral("&#160;")) + QLatin1String("</m:sub><m:e>")
               + base + QLatin1String("</m:e></m:sPre>");
    default:
        return QString();
    }
}

// The run that uses this asks for the double-struck script itself, so the ready-made characters
// are turned back into plain letters: U+211D becomes R. Other characters give an empty string.
QString numberSetLetter(const QString &text)
{
    if (text == QStringLiteral("\u2102")) return QStringLiteral("C");
    if (text == QStringLiteral("\u2124")) return QStringLiteral("Z");
    if (text == QStringLiteral("\u211D")) return QStringLiteral("R");
    if (text == QStringLiteral("\u2115")) return QStringLiteral("N");
    if (text == QStringLiteral("\u211A")) return QStringLiteral("Q");
    return QString();
}

} // namespace

QString UvoEEngine::toOfficeMath(double scale) const
{
    return root.toOfficeMath(QString(), QString(), options, runStyles, scale);
}

QString UvoETokenList::toOfficeMath(QString prefix, QString suffix, const UvoEOptions &options,
                                    const QList<UvoERunStyle> &runStyles, double scale) const
{
    return writeList(*this, std::move(prefix), suffix, QStringLiteral("<m:r>*</m:r>"),
                     [&](const UvoEToken &token, const QString &pending, bool &consumed) {
                         return token.toOfficeMath(pending, consumed, options, runStyles, scale);
                     });
}

QString UvoEToken::runStyleStart(const UvoEOptions &options, const QList<UvoERunStyle> &runStyles,
                                 double scale) const
{
    // An index of -1 means no run style. runStyleEnd makes the same test, so nothing is closed
    // that was not opened.
    if (runStyleIndex == -1)
        return QString();
    const auto [font, color] = styledFont(&options, &runStyles, false);
    // A scale of zero or less (or not a number) would give endless sizes.
    const double divisor = scale > 0 ? scale : 1.0;
    QString out;
    // Bold, italic and span are opened in this order and closed in reverse by runStyleEnd; a
    // change to either condition has to be made in both. Weights above normal, such as demi-bold,
    // count as bold.
    if (font.weight() > QFont::Normal)
        out += QLatin1String("<b>");
    if (font.style() != QFont::StyleNormal)
        out += QLatin1String("<i>");
    // The attribute stands in single quotes because the font name inside it is in double ones.
    out += QLatin1String("<span style='font-size:") + formatNumber(font.pointSizeF() / divisor)
           + QLatin1String("pt;font-family:\"") + xmlEscaped(font.family()) + QLatin1String("\";");
    // Black is left out, so such text takes the colour of its surroundings.
    if (color != QColor(Qt::black))
        out += QLatin1String("color:") + color.name() + u';';
    return out + QLatin1String("'>");
}

QString UvoEToken::runStyleEnd(const UvoEOptions &options, const QList<UvoERunStyle> &runStyles) const
{
    if (runStyleIndex == -1)
        return QString();
    // The font is worked out again from the same arguments, so weight and slant agree with those
    // seen at the start.
    const QFont font = styledFont(&options, &runStyles, false).first;
    QString out = QStringLiteral("</span>");
    if (font.style() != QFont::StyleNormal)
        out += QLatin1String("</i>");
    if (font.weight() > QFont::Normal)
        out += QLatin1String("</b>");
    return out;
}

QString UvoEToken::toOfficeMath(QString pending, bool &consumed, const UvoEOptions &options,
                                const QList<UvoERunStyle> &runStyles, double scale) const
{
    const UvoEDepthGuard depth(writerNesting());
    if (writerNesting() > MaximumWriterDepth) {
        // Past the nesting limit the token writes nothing, and pending stays with the list writer.
        consumed = false;
        return QString();
    }
    // Cleared before the switch; power, subscript and the "@" structure set it again.
    consumed = false;
    const Context c{options, runStyles, scale};
    const LocaleChars locale = localeChars();
    const QString t = xmlEscaped(text);
    // For cases whose whole markup goes inside one pair of style tags. bracketGroup, columnGroup
    // and permutation place the tags themselves, and wrapping their results here would open the
    // style once more.
    auto styled = [this, &c](const QString &markup) {
        const Style s = styleOf(*this, c);
        return s.start + markup + s.end;
    };
    switch (kind) {
    case TK_EMPTY: case TK_HARDSPACE: case TK_OPEN: case TK_CLOSE: case 25: case 26: case 35:
    case TK_TAB: case TK_BAR: case TK_ALIGN: case 54: case TK_ROOTBASE:
        return QString();
    case TK_NUMBER:
        return styled(run(localNumber(t, locale.decimalPoint)));
    case TK_FUNCTION: case TK_UNIT: case TK_SYMBOL: case TK_RELATION: case TK_TIMES: case TK_RAW:
    case TK_TEXT: case TK_LETTERS: case TK_WHOLEPART: case TK_CHECK: case TK_LOGIC: case TK_SPACEDCOLON:
    case TK_CIRCLED:
        return styled(run(t));
    case TK_POWER:
        consumed = true;
        // For x with exponent 2, pending is the run of x and goes into m:e, the exponent into
        // m:sup. Named child elements mark the places, so no wrapping row is needed.
        return styled(QLatin1String("<m:sSup><m:e>") + pending + QLatin1String("</m:e><m:sup>")
                      + contents(childList, c) + QLatin1String("</m:sup></m:sSup>"));
    case TK_SUBSCRIPT:
        consumed = true;
        return styled(QLatin1String("<m:sSub><m:e>") + pending + QLatin1String("</m:e><m:sub>")
                      + contents(childList, c) + QLatin1String("</m:sub></m:sSub>"));
    case TK_INVFUNCTION:
        return styled(QLatin1String("<m:sSup><m:e>") + run(xmlEscaped(text.left(3)))
                      + QLatin1String("</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>"));
    case TK_SQRT:
        // degHide suppresses the place of the index, which would otherwise show as an empty box.
        return styled(QLatin1String("<m:rad><m:radPr><m:degHide m:val=\"on\"/></m:radPr><m:deg></m:deg><m:e>")
                      + contents(childList, c) + QLatin1String("</m:e></m:rad>"));
    case TK_ROOT:
        // The index comes first in m:rad, the reverse of mroot, so secondList is written before
        // childList.
        return styled(QLatin1String("<m:rad><m:radPr></m:radPr><m:deg>") + contents(secondList, c)
                      + QLatin1String("</m:deg><m:e>") + contents(childList, c) + QLatin1String("</m:e></m:rad>"));
    case TK_BIGOP:
        return namedStructure(*this, pending, consumed, c);
    case TK_SEPARATOR:
        return styled(run(locale.listSeparator));
    case TK_GREEK:
        // The plain style keeps the letter upright; math letters are italic by default.
        return styled(QLatin1String("<m:r><m:rPr><m:scr m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>") + t
                      + QLatin1String("</m:r>"));
    case TK_MODIFIER: {
        const Style s = styleOf(*this, c);
        const QString base = contents(childList, c);
        if (text == QLatin1String("_")) return accent(QStringLiteral("\u0305"), s, base);
        if (text == QLatin1String("^^")) return accent(QString(), s, base);
        if (text == QLatin1String(":")) return accent(QStringLiteral("\u0307"), s, base);
        if (text == QLatin1String("::")) return accent(QStringLiteral("\u0308"), s, base);
        return QString();
    }
    case TK_PLUS: return styled(run(QStringLiteral("+")));
    case TK_MINUS: return styled(run(QStringLiteral("-")));
    case TK_DIVIDE: return styled(run(QStringLiteral("/")));
    // An entity that run passes through unchanged; HTML could collapse an ordinary space.
    case TK_SPACE: return styled(run(QStringLiteral("&#160;")));
    case TK_EQUALS: return styled(run(QStringLiteral("=")));
    case TK_GREATER: return styled(run(QStringLiteral("&gt;")));
    case TK_LESS: return styled(run(QStringLiteral("&lt;")));
    case TK_VECTOR: {
        // First and last character, joined before escaping, so "AB" stays "AB". Empty text must
        // not reach front or back.
        const QString name = text.isEmpty() ? QString() : xmlEscaped(QString(text.front()) + text.back());
        return styled(vectorName(options.DoubleCaps, name, true, styleOf(*this, c)));
    }
    case TK_BOLDVECTOR:
        return styled(vectorName(options.DisplayVect, t, false, styleOf(*this, c)));
    case TK_DELIMITED:
        return bracketGroup(*this, c);
    case TK_FRACTION: case TK_SMALLFRACTION:
        return styled(QLatin1String("<m:f><m:num>") + contents(childList, c) + QLatin1String("</m:num><m:den>")
                      + contents(secondList, c) + QLatin1String("</m:den></m:f>"));
    case TK_MATRIX:
        return columnGroup(*this, c);
    case TK_ARROWRIGHT: case TK_ARROWLEFT: case TK_ARROWBOTH: {
        const QString arrow = kind == TK_ARROWRIGHT ? QStringLiteral("\u20D7")
                              : kind == TK_ARROWLEFT ? QStringLiteral("\u20D6") : QStringLiteral("\u20E1");
        return styled(accent(arrow, styleOf(*this, c), contents(childList, c)));
    }
    case TK_DEGREE:
        return styled(QLatin1String("<m:r><m:rPr><m:scr m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>") + t
                      + QLatin1String("</m:r>"));
    case TK_MATRIXBLOCK:
        return matrixBlock(*this, c);
    case TK_ARC:
        return styled(QLatin1String("<m:acc><m:accPr></m:accPr><m:e>") + contents(childList, c)
                      + QLatin1String("</m:e></m:acc>"));
    case TK_LONGDIV:
        // A closing parenthesis before the dividend stands for the
        // long-division sign.
        return styled(QLatin1String("<m:d><m:dPr><m:begChr m:val=\")\"/><m:endChr m:val=\"\"/></m:dPr><m:e>")
                      + contents(childList, c) + QLatin1String("</m:e></m:d>"));
    case TK_PERMUTATION: case TK_COMBINATION:
        return permutation(*this, c);
    case TK_NUMBERSET:
        return styled(QLatin1String("<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>")
                      + numberSetLetter(text) + QLatin1String("</m:r>"));
    case TK_SCRIPTSYMBOL:
        // Both the plain letter and the script character end up as a plain l in a script run.
        if (text == QLatin1String("l") || text == QStringLiteral("\u2113"))
            return styled(QLatin1String("<m:r><m:rPr><m:scr m:val=\"script\"/><m:sty m:val=\"i\"/></m:rPr>l</m:r>"));
        if (text == QLatin1String("m") || text == QStringLiteral("\u2213"))
            return styled(run(QStringLiteral("\u2213")));
        return styled(QString());
    default:
        // An unlisted kind leaves a visible word, written without style tags.
        return QStringLiteral("<m:r>Confused</m:r>");
    }
}
