#pragma once
// Pieces shared by the four equation writers (MathML, LaTeX, StarMath and
// Office math): the locale characters, escaping for each language, the walk
// over one token list that lets scripts wrap the token before them, and the
// grid of a matrix block.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "equation/uvoetoken.h"

namespace UvoExport {

// The decimal point of the current locale and the list separator that goes
// with it ("," beside ".", else ";").
struct LocaleChars
{
    QChar decimalPoint;
    QString listSeparator;
};
LocaleChars localeChars();

// Digits with "." as decimal point, written with the locale's point.
QString localNumber(const QString &digits, QChar decimalPoint);

// "&", "<", ">", '"' and "'" as XML character references.
QString xmlEscaped(const QString &text);
// LaTeX's special characters as their literal forms.
QString latexEscaped(const QString &text);
// A text that holds StarMath syntax characters ({ } # % " \) becomes a
// quoted StarMath string; any other text is returned as it is.
QString starMathText(const QString &text);

// The writers recurse once per nesting level of the tree. A parsed text of
// up to 3000 characters can nest a thousand levels deep, which would run a
// writer out of stack; past this depth a writer writes an empty group.
inline constexpr int MaximumWriterDepth = 100;
// The nesting of the current thread's writer walk.
int &writerNesting();

// True for the characters that stand for a missing bracket in a bracket
// group's text (an opener nothing closes, or a hidden one).
inline bool isInvisibleBracket(QChar c) { return c == u',' || c == u'#'; }

// A matrix block's cells, column by column: a run of space tokens ends a
// column, and empty columns are dropped.
struct MatrixGrid
{
    QList<QList<const UvoEToken *>> columns;
    int rows = 0;
    // The cell at row r of column c, or null where the column is shorter.
    const UvoEToken *cell(int r, int c) const
    {
        const auto &column = columns.at(c);
        return r < column.size() ? column.at(r) : nullptr;
    }
};
MatrixGrid matrixGrid(const UvoETokenList &cells);

// Appends a piece of output. With latexSpacing a blank goes between a
// control word ("\\times") and a piece that starts with a letter, so that
// the two do not read as one longer command.
void appendPiece(QString &result, const QString &piece, bool latexSpacing);

// Writes one list: prefix, then every token through `writeToken` (which is
// handed the text of the token before it and reports whether it took that
// text in), then the suffix. Layout markers (TK_HARDSPACE) are passed over;
// between two adjacent numbers `numberJoin` is written. A token that took
// the text before it stays pending itself, so a script after a script wraps
// the whole first script (x_1^2 keeps its base).
template <typename WriteToken>
QString writeList(const UvoETokenList &list, QString prefix, const QString &suffix,
                  const QString &numberJoin, WriteToken writeToken, bool latexSpacing = false)
{
    QString result = std::move(prefix);
    QString pending;
    int previousKind = 0;
    for (const UvoEToken *token : list.tokens) {
        if (!token || token->kind == TK_HARDSPACE)
            continue;
        if (previousKind == TK_NUMBER && token->kind == TK_NUMBER) {
            appendPiece(result, pending, latexSpacing);
            appendPiece(result, numberJoin, latexSpacing);
            pending.clear();
        }
        bool consumed = false;
        QString out = writeToken(*token, pending, consumed);
        if (!consumed)
            appendPiece(result, pending, latexSpacing);
        pending = std::move(out);
        previousKind = token->kind;
    }
    appendPiece(result, pending, latexSpacing);
    appendPiece(result, suffix, latexSpacing);
    return result;
}

} // namespace UvoExport

namespace UvoExport {

// The Greek letters the writers name: small letters (without omicron and
// final sigma) with their lower-case names, capitals with capitalised names.
struct GreekName
{
    char16_t letter;
    const char *name;
};
extern const GreekName GreekNames[34];

// The text as one argument of a command: unchanged when it is one character
// or one balanced {...} group already, else wrapped in braces. Characters
// after a backslash and inside double quotes do not count as braces.
QString braced(const QString &text);

} // namespace UvoExport

namespace UvoExport {

// A child list written with a prefix and a suffix by one writer.
using ListText = std::function<QString(const UvoETokenList &, const QString &, const QString &)>;

// The written rows of a column group: the token itself is the first row,
// the first token of each row's second list the next.
QStringList columnRowTexts(const UvoEToken &column,
                           const std::function<QString(const UvoETokenList &)> &list);

// The written cells of a matrix block, row by row; a cell a short column
// lacks is written as `missing`.
QList<QStringList> matrixCellTexts(const UvoEToken &matrix,
                                   const std::function<QString(const UvoEToken &)> &cell,
                                   const QString &missing);

// How a plain-text formula language writes bracket groups.
struct GroupMarkup
{
    const char *absoluteOpen, *absoluteClose;  // |x|
    const char *doubleOpen, *doubleClose;      // [[x]]
    const char *plainOpen, *plainClose;        // an invisible group
    const char *overlineOpen, *overlineClose;  // an overlined group
    QString (*bracket)(const QString &);       // one visible bracket character
    const char *invisibleOpen, *invisibleClose; // a missing bracket
};

// A bracket group (TK_DELIMITED) in that language.
QString bracketGroupText(const UvoEToken &group, const GroupMarkup &markup, const ListText &list);

} // namespace UvoExport
