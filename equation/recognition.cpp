// Recognition passes: cut raw text into tokens.
#include <QLocale>

#include "equation/uvoeengine.h"

namespace {

// Only a to z count, so accented letters and digits fail. The empty string needs its own test,
// because the loop alone would accept it.
bool isLowerCaseWord(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return false;
    return true;
}

// Compares with the ASCII digits only, unlike QChar::isDigit, which also accepts digits of other
// scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The passes compare single characters, so only the first character of the locale's decimal point
// is used, with '.' if the locale gives none.
QChar localeDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

bool isWordBreak(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(187);
}

} // namespace

// Cuts each raw token at its first quotation. The text after it becomes a raw token of its own
// that the loop reaches next, so several quotations in one token are found in a single pass. Empty
// raw pieces are removed only after the loop, since removing them earlier would shift the indices
// it steps by.
void UvoEEngine::recogniseQuotedText()
{
    for (int i = 0; i < root.count(); ++i) {
        UvoEToken *t = root.at(i);
        if (t->kind != TK_RAW)
            continue;
        const QString &x = t->text;
        const int open = int(x.indexOf(QLatin1Char('"')));
        if (open < 0)
            continue;
        const int close = int(x.indexOf(QLatin1Char('"'), open + 1));
        // The range includes the quote marks. Without a closing mark it runs to the end of the
        // text: a"bc gives 1 to 3.
        root.splitToken(i, open, close < 0 ? int(x.size()) - 1 : close, TK_TEXT, &factory);
        ++i; // the text token; its after-piece is visited next
    }
    root.removeEmptyRaw();
}

// The leftmost match in a raw token wins, wherever it stands, even inside a word. The remainder is
// searched when the loop reaches it.
void UvoEEngine::applyKeywordTable(const UvoEKeywordTable &table)
{
    for (int i = 0; i < root.count(); ++i) {
        UvoEToken *t = root.at(i);
        if (t->kind != TK_RAW)
            continue;
        const QString x = t->text;
        for (int j = 0; j < x.size(); ++j) {
            // The result is the offset of the match's last character, not its length: a
            // three-letter keyword at j = 2 gives 2, so characters 2 to 4 are cut out. A negative
            // result means no match.
            const int last = table.matchLength(QStringView(x).mid(j));
            if (last < 0)
                continue;
            QString key = x.mid(j);
            UvoEKeywordEntry entry;
            table.match(entry, key);
            if (!entry.value.isEmpty())
                root.splitToken(i, j, j + last, entry.kind, &factory, entry.value, entry.key);
            else
                root.splitToken(i, j, j + last, entry.kind, &factory);
            ++i; // step over the new token, even a raw replacement
            break;
        }
    }
    root.removeEmptyRaw();
}

// Works like applyKeywordTable but accepts a match only between word breaks or the ends of the raw
// text. A rejected match does not end the search: with the keyword "or", the text "for or" fails
// at 1 and succeeds at 4.
void UvoEEngine::applyWholeWordTable(const UvoEKeywordTable &table)
{
    for (int i = 0; i < root.count(); ++i) {
        UvoEToken *t = root.at(i);
        if (t->kind != TK_RAW)
            continue;
        const QString x = t->text;
        const int n = int(x.size());
        for (int j = 0; j < n; ++j) {
            // Adding one turns the last offset into a length, so the negative "no match" result of
            // -1 becomes 0 and is skipped.
            const int len = table.matchLength(QStringView(x).mid(j)) + 1;
            if (len <= 0)
                continue;
            const int k = j + len - 1;
            const bool startOk = j == 0 || isWordBreak(x.at(j - 1));
            // The end test comes first so that k + 1 is never read past the text.
            const bool endOk = k == n - 1 || isWordBreak(x.at(k + 1));
            if (!startOk || !endOk)
                continue;
            QString key = x.mid(j);
            UvoEKeywordEntry entry;
            table.match(entry, key);
            if (!entry.value.isEmpty())
                root.splitToken(i, j, k, entry.kind, &factory, entry.value, entry.key);
            else
                root.splitToken(i, j, k, entry.kind, &factory);
            ++i;
            break;
        }
    }
    root.removeEmptyRaw();
}

// Takes the first run of digits with at most one decimal point from each raw token and leaves the
// rest for the next step of the loop. "1.2.3" becomes the numbers "1.2" and ".3" where the point
// is '.'.
void UvoEEngine::recogniseNumbers()
{
    const QChar point = localeDecimalPoint();
    for (int i = 0; i < root.count(); ++i) {
        UvoEToken *t = root.at(i);
        if (t->kind != TK_RAW)
            continue;
        const QString &x = t->text;
        const int n = int(x.size());
        int start = -1;
        for (int j = 0; j < n; ++j)
            if (isDigit(x.at(j)) || x.at(j) == point) {
                start = j;
                break;
            }
        if (start < 0)
            continue;
        bool seenPoint = false;
        int end = start;
        for (; end < n; ++end) {
            const QChar c = x.at(end);
            if (isDigit(c))
                continue;
            if (c == point && !seenPoint) {
                seenPoint = true;
                continue;
            }
            break;
        }
        --end; // last character of the run
        // A trailing point is not part of the number: "12." gives the number "12", and the point
        // goes into the piece after it, where it is found again and becomes text.
        if (end > start && x.at(end) == point)
            --end;
        // A point with no digit after it stands alone and becomes text, not a number.
        if (end == start && x.at(start) == point)
            root.splitToken(i, start, end, TK_TEXT, &factory, QString(point));
        else
            root.splitToken(i, start, end, TK_NUMBER, &factory);
        ++i;
    }
    root.removeEmptyRaw();
}

// The string is a set of characters, not a word: each occurrence of any of them in raw text
// becomes a token of its own. Only the first is cut per step; later ones are found in the piece
// that follows.
void UvoEEngine::splitCharacters(const QString &chars, int kind)
{
    if (chars.isEmpty())
        return;
    for (int i = 0; i < root.count(); ++i) {
        UvoEToken *t = root.at(i);
        if (t->kind != TK_RAW)
            continue;
        const QString &x = t->text;
        int p = -1;
        for (int j = 0; j < x.size(); ++j)
            if (chars.contains(x.at(j))) {
                p = j;
                break;
            }
        if (p < 0)
            continue;
        root.splitToken(i, p, p, kind, &factory);
        ++i;
    }
    root.removeEmptyRaw();
}

// Turns bars into opening and closing delimiters from left to right. A bar closes only when depth
// is above zero, so depth cannot go negative; an odd number of bars leaves the last opener without
// a partner.
void UvoETokenList::pairBars()
{
    int depth = 0;
    bool expectingOpener = true;
    int previousKind = TK_RAW;
    for (UvoEToken *t : std::as_const(tokens)) {
        const int kind = t->kind;
        if (kind == TK_BAR) {
            bool opens;
            // A bar that does not follow another bar opens only at depth 0. Directly after a bar
            // it repeats the role of that bar while depth is above zero, so ||a|| gives two
            // openers and two closers, while in |a||b| the third bar finds depth 0 and opens.
            if (previousKind != TK_BAR)
                opens = depth == 0;
            else
                opens = depth == 0 || !expectingOpener;
            if (opens) {
                t->set(TK_OPEN, QStringLiteral("|"), QString(), 0);
                ++depth;
                expectingOpener = false;
            } else {
                t->set(TK_CLOSE, QStringLiteral("|"), QString(), 0);
                --depth;
                expectingOpener = true;
            }
        }
        // This keeps the kind from before set() changed it; with the new kind, adjacent bars would
        // no longer be recognised as neighbours.
        previousKind = kind;
    }
}

// A single C or P becomes an operator only between two operands, as in 5C3 or nPr; next to a
// capital letter it stays a letter. The loop bounds keep both neighbours inside the list.
void UvoETokenList::recognisePermutations()
{
    for (int i = count() - 2; i >= 1; --i) {
        UvoEToken *t = tokens.at(i);
        if (t->kind == TK_LETTERS
            && (t->text == QLatin1String("C") || t->text == QLatin1String("P"))) {
            const UvoEToken *after = tokens.at(i + 1);
            const UvoEToken *before = tokens.at(i - 1);
            // The tests mirror each other: an opening delimiter can start the right operand and a
            // closing one can end the left.
            const bool afterOk = after->kind == TK_NUMBER || after->kind == TK_OPEN
                || (after->kind == TK_LETTERS && isLowerCaseWord(after->text));
            const bool beforeOk = before->kind == TK_NUMBER || before->kind == TK_CLOSE
                || (before->kind == TK_LETTERS && isLowerCaseWord(before->text));
            if (afterOk && beforeOk) {
                if (t->text == QLatin1String("C"))
                    t->set(TK_COMBINATION, QStringLiteral("C"), QString(), 0);
                else
                    t->set(TK_PERMUTATION, QStringLiteral("P"), QString(), 0);
            }
        }
        t->childList.recognisePermutations();
        t->secondList.recognisePermutations();
        t->thirdList.recognisePermutations();
    }
}
