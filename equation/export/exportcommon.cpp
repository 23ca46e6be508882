/*
 * Turns small pieces of a formula into text that a formula language accepts, and flattens the
 * column-shaped parts of the token tree into rows. The escaping, number and bracing helpers depend
 * on nothing but their arguments. The group and matrix functions take callbacks, so a writer
 * recurses through them into its own list and token methods and gets finished strings back. The
 * only changing state kept between calls is one nesting counter per thread.
 */
#include "equation/export/exportcommon.h"

#include <QLocale>

namespace UvoExport {

// Returned by reference so that a writer's depth guard works on the counter itself. Each thread
// has its own count, so two threads writing formulas at once do not use up each other's depth
// limit.
int &writerNesting()
{
    thread_local int nesting = 0;
    return nesting;
}

// The separator is derived from the point so that the two cannot collide: where the point is ",",
// two numbers read 1,5;2 and not 1,5,2.
LocaleChars localeChars()
{
    LocaleChars chars;
    const QString point = QLocale().decimalPoint();
    chars.decimalPoint = point.isEmpty() ? QChar(u'.') : point.at(0);
    chars.listSeparator = chars.decimalPoint == u'.' ? QStringLiteral(",") : QStringLiteral(";");
    return chars;
}

QString localNumber(const QString &digits, QChar decimalPoint)
{
    QString text = digits;
    text.replace(u'.', decimalPoint);
    return text;
}

void appendPiece(QString &result, const QString &piece, bool latexSpacing)
{
    if (latexSpacing && !piece.isEmpty() && piece.front().isLetter()) {
        // Walks back over the ASCII letters that end the result; i stops at the first letter of
        // that run, or at the end when there is none. For "2\times" it stops at 2, just behind the
        // backslash.
        int i = result.size();
        while (i > 0 && result.at(i - 1).isLetter() && result.at(i - 1).unicode() < 128)
            --i;
        // The run is a control word only behind a single backslash. Two backslashes are a row
        // break, and letters after that are ordinary text that needs no blank.
        if (i < result.size() && i > 0 && result.at(i - 1) == u'\\'
            && (i < 2 || result.at(i - 2) != u'\\'))
            result += u' ';
    }
    result += piece;
}

QString xmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the input, so the "&" of a reference just written is never escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

QString latexEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Replacing character by character keeps the braces of "\backslash{}" or "\^{}" from being
    // escaped in their turn, as successive whole-text replacements would do.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\backslash{}"); break;
        case u'{': out += QLatin1String("\\{"); break;
        case u'}': out += QLatin1String("\\}"); break;
        case u'#': out += QLatin1String("\\#"); break;
        case u'$': out += QLatin1String("\\$"); break;
        case u'%': out += QLatin1String("\\%"); break;
        case u'&': out += QLatin1String("\\&"); break;
        case u'_': out += QLatin1String("\\_"); break;
        case u'^': out += QLatin1String("\\^{}"); break;
        case u'~': out += QLatin1String("\\~{}"); break;
        default: out += c;
        }
    }
    return out;
}

QString starMathText(const QString &text)
{
    static const QString specials = QStringLiteral("{}#%\"\\");
    bool special = false;
    for (const QChar c : text)
        special = special || specials.contains(c);
    if (!special)
        return text;
    QString inner = text;
    // Backslashes must be doubled before quotes are escaped; the other way round, the backslash
    // added before a quote would be doubled too and the quote would end the string early.
    inner.replace(u'\\', QLatin1String("\\\\"));
    inner.replace(u'"', QLatin1String("\\\""));
    return u'"' + inner + u'"';
}

MatrixGrid matrixGrid(const UvoETokenList &cells)
{
    // The grid holds the list's own token pointers, so it must not outlive those tokens. The cells
    // a, b, space, c give the columns [a, b] and [c], with rows = 2.
    MatrixGrid grid;
    QList<const UvoEToken *> column;
    auto closeColumn = [&grid, &column]() {
        if (!column.isEmpty()) {
            grid.rows = std::max(grid.rows, int(column.size()));
            grid.columns.append(column);
            column.clear();
        }
    };
    for (const UvoEToken *token : cells.tokens) {
        if (!token)
            continue;
        if (token->kind == TK_SPACE)
            closeColumn();
        else
            column.append(token);
    }
    // The last column has no space token after it, so it is closed here.
    closeColumn();
    return grid;
}

} // namespace UvoExport

namespace UvoExport {

// The names carry no backslash; the LaTeX table puts one in front. The size is fixed here and in
// the header, and a shorter list would still compile but leave zeroed entries at the end, so
// change both together.
const GreekName GreekNames[34] = {
    {u'\u03B1', "alpha"},   {u'\u03B2', "beta"},   {u'\u03B3', "gamma"}, {u'\u03B4', "delta"},
    {u'\u03B5', "epsilon"}, {u'\u03B6', "zeta"},   {u'\u03B7', "eta"},   {u'\u03B8', "theta"},
    {u'\u03B9', "iota"},    {u'\u03BA', "kappa"},  {u'\u03BB', "lambda"}, {u'\u03BC', "mu"},
    {u'\u03BD', "nu"},      {u'\u03BE', "xi"},     {u'\u03C0', "pi"},    {u'\u03C1', "rho"},
    {u'\u03C3', "sigma"},   {u'\u03C4', "tau"},    {u'\u03C5', "upsilon"}, {u'\u03C6', "phi"},
    {u'\u03C7', "chi"},     {u'\u03C8', "psi"},    {u'\u03C9', "omega"},
    {u'\u0393', "Gamma"},   {u'\u0394', "Delta"},  {u'\u0398', "Theta"}, {u'\u039B', "Lambda"},
    {u'\u039E', "Xi"},      {u'\u03A0', "Pi"},     {u'\u03A3', "Sigma"}, {u'\u03A5', "Upsilon"},
    {u'\u03A6', "Phi"},     {u'\u03A8', "Psi"},    {u'\u03A9', "Omega"},
};

QString braced(const QString &text)
{
    if (text.size() == 1)
        return text;
    if (text.startsWith(u'{') && text.endsWith(u'}')) {
        // One group only when the first brace closes at the very end.
        int depth = 0;
        bool quoted = false;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // Skips the escaped character as well. This comes before the quote test so that an
            // escaped quote does not switch the quoted state.
            if (c == u'\\') {
                ++i;
                continue;
            }
            if (c == u'"')
                quoted = !quoted;
            if (quoted)
                continue;
            if (c == u'{') {
                ++depth;
            } else if (c == u'}' && --depth == 0) {
                // In "{a}{b}" the depth is back to 0 at index 2 while the last index is 5, so
                // these are two groups and the result is "{{a}{b}}".
                if (i == text.size() - 1)
                    return text;
                break;
            }
        }
    }
    // Empty text becomes "{}", so a command still gets its argument.
    return u'{' + text + u'}';
}

} // namespace UvoExport

namespace UvoExport {

QStringList columnRowTexts(const UvoEToken &column,
                           const std::function<QString(const UvoETokenList &)> &list)
{
    QStringList rows;
    // The chain stops at a null link or at the first token with an empty child list, so a column
    // token without children gives no rows.
    for (const UvoEToken *r = &column; r && !r->childList.isEmpty(); r = r->secondList.at(0))
        rows << list(r->childList);
    return rows;
}

QList<QStringList> matrixCellTexts(const UvoEToken &matrix,
                                   const std::function<QString(const UvoEToken &)> &cell,
                                   const QString &missing)
{
    const MatrixGrid grid = matrixGrid(matrix.childList);
    QList<QStringList> rows;
    // Turns the column-wise grid into rows of equal length: the columns [a, b] and [c] become [a,
    // c] and [b, missing].
    for (int r = 0; r < grid.rows; ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columns.size(); ++c) {
            const UvoEToken *token = grid.cell(r, c);
            cells << (token ? cell(*token) : missing);
        }
        rows << cells;
    }
    return rows;
}

QString bracketGroupText(const UvoEToken &group, const GroupMarkup &markup, const ListText &list)
{
    const QString &text = group.text;
    // Picks the text for one end of the group. A missing bracket needs its own opening or closing
    // form, which the bracket character alone cannot tell.
    auto side = [&markup](QChar c, const char *invisible) {
        return isInvisibleBracket(c) ? QLatin1String(invisible) : markup.bracket(QString(c));
    };
    QString out;
    // The fixed forms are matched as whole texts before the general case, which looks only at the
    // first and last character. The empty text must be caught before it, as it has neither. For
    // "(," the general case gives a visible "(" and the invisible closing form.
    if (text == QLatin1String("|,|") || text == QLatin1String("|[,]|"))
        out = list(group.childList, QLatin1String(markup.absoluteOpen), QLatin1String(markup.absoluteClose));
    else if (text == QLatin1String("[|,|]"))
        out = list(group.childList, QLatin1String(markup.doubleOpen), QLatin1String(markup.doubleClose));
    else if (text == QLatin1String(",") || text.isEmpty())
        out = list(group.childList, QLatin1String(markup.plainOpen), QLatin1String(markup.plainClose));
    else
        out = list(group.childList, side(text.front(), markup.invisibleOpen),
                   side(text.back(), markup.invisibleClose));
    // The line goes over the finished group, brackets included.
    if (group.variant == 4)
        return QLatin1String(markup.overlineOpen) + out + QLatin1String(markup.overlineClose);
    return out;
}

} // namespace UvoExport
