/*
 * Splits a text into words and scores each one to tell mathematics from prose. findEquationRanges
 * has scoreWords cut the text at white space; wordScore then shortens each word with
 * reduceKeywords and multiplies the charFactor of what is left. A second pass in scoreWords lets
 * neutral words follow their neighbours, and the scores above 1 become character ranges. The words
 * and scores members hold the last text only. macroNames must be filled before scoring, and
 * storedMacroNames reads such names from the settings.
 */
#include "annotations/uvoaeequationdetector.h"

#include "equation/options/uvoeoptions.h"

#include <QSettings>

#include <cmath>

namespace {

// Stands in for a blank inside quotes while the text is cut into words. It is not white space, and
// it swaps one character for one, so word lengths stay true to the text.
constexpr QChar ProtectedBlank(0x1838);
constexpr QChar LogicMark(0x2283);

bool isNeutral(double score)
{
    return std::fabs(score - 1.0) <= 1e-8;
}

// The list must end with nullptr. Matches count anywhere in the word, and entries are applied in
// list order.
void replaceAll(QString &word, const char *const *list, const QString &by)
{
    for (const char *const *p = list; *p; ++p)
        word.replace(QLatin1String(*p), by);
}

// Each becomes "to", two plain letters worth 0.8 * 0.8 = 0.64, hence text. Without its entry
// "site" would shrink through "te" and "si" to "xx" and score 1.21, which is mathematics.
const char *const EnglishWords[] = {
    "angles", "state", "xtate", "oral", "tribe", "trite", "trial", "trips", "limph", "limps",
    "teal", "tech", "faint", "fate", "fade", "faze", "pita", "pips", "alps", "deal", "deep",
    "gate", "gaga", "gala", "gaps", "late", "lala", "laze", "laps", "mute", "much", "site",
    "side", "size", "sips", "zeal", "zeta", "etch", "iota", "nude", "tacos", "taxi", "taps",
    "xet", nullptr};

const char *const LogicWords[] = {"_and", "_or", "_nor", "_imp", "_qed", "_iff", "_not", nullptr};

// Step 8 of the reduction: (word, replacement) in order.
struct Replacement
{
    const char *from;
    const char *to;
};
// Longer names must stand before the names they contain. "sinh" becomes "x" and scores about 1.1;
// were "sin" replaced first, "xh" would give 0.88 and count as text.
const Replacement ShortWords[] = {
    {"fof", "x"},  {"fog", "a"},  {"foh", "x"},  {"gof", "x"},  {"gog", "x"},  {"goh", "x"},
    {"hof", "x"},  {"hog", "a"},  {"hoh", "x"},  {"perp", "x"}, {"asin", "x"}, {"sqrt", "x"},
    {"acos", "x"}, {"atan", "x"}, {"cosh", "x"}, {"sinh", "x"}, {"tanh", "x"}, {"sech", "x"},
    {"coth", "x"}, {"csch", "x"}, {"gint", "x"}, {"tri", "x"},  {"ang", "x"},  {"inf", "x"},
    {"sin", "x"},  {"cos", "x"},  {"tan", "x"},  {"log", "x"},  {"arc", "x"},  {"abs", "x"},
    {"arg", "x"},  {"cis", "x"},  {"mod", "x"},  {"csc", "x"},  {"sgn", "x"},  {"int", "x"},
    {"lim", "x"},  {"sr", "x"},   {"tf", "x"},   {"pd", "x"},   {"te", "x"},   {"fa", "x"},
    {"dp", "x"},   {"pi", "x"},   {"th", "x"},   {"al", "x"},   {"ch", "x"},   {"de", "x"},
    {"ph", "x"},   {"ga", "x"},   {"la", "x"},   {"mu", "x"},   {"rh", "x"},   {"om", "x"},
    {"si", "x"},   {"ep", "x"},   {"ze", "x"},   {"et", "x"},   {"io", "x"},   {"ka", "x"},
    {"nu", "x"},   {"xi", "x"},   {"ta", "x"},   {"up", "a"},   {"ps", "x"},   {"ck", "x"},
    {"tk", "x"},   {"cr", "x"},   {"cm", "x"},   {"km", "x"},   {"mm", "x"},   {"mg", "x"},
    {"kg", "x"},   {"ln", "x"},   {"dx", "x"},   {"dy", "x"},   {"au", "x"},   {"qf", "x"},
};

} // namespace

QStringList storedMacroNames()
{
    static const QString presetList = UvoEOptions(0).MacroList;
    QSettings settings;
    const QString list =
        settings.value(QStringLiteral("Default Equation Options/MacroList"), presetList).toString();
    // Empty parts must be kept here, because names are found by their even position: "a%%b%2"
    // gives a and b, while dropping the empty part would give a and 2.
    const QStringList parts = list.split(QLatin1Char('%'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    QStringList names;
    for (int i = 0; i < parts.size(); i += 2) {
        // An empty name would make the replacement in reduceKeywords insert an "x" at every
        // position of a word.
        if (!parts.at(i).isEmpty())
            names.append(parts.at(i));
    }
    return names;
}

QList<QPair<int, int>> UvoAEEquationDetector::findEquationRanges(const QString &plainText)
{
    scoreWords(plainText);
    QList<QPair<int, int>> ranges;
    int offset = 0;
    // Words are separated by exactly one character, and two blanks in a row leave an empty word
    // between them, so adding length + 1 keeps offset in step with the text. In "x  y" the words
    // start at 0, 2 and 3.
    for (int i = 0; i < words.size(); ++i) {
        const int length = int(words.at(i).size());
        if (scores.at(i) > 1.0 && !isNeutral(scores.at(i)))
            ranges.append({offset, length + 1});
        offset += length + 1;
    }
    return ranges;
}

void UvoAEEquationDetector::scoreWords(const QString &input)
{
    text = input;
    // Quoted stretches keep their blanks, so a quoted phrase is one word.
    const QStringList chunks = input.split(QLatin1Char('"'), Qt::KeepEmptyParts);
    QString joined;
    joined.reserve(input.size() + 1);
    for (int i = 0; i < chunks.size(); ++i) {
        QString chunk = chunks.at(i);
        // Splitting at the quote sign puts the quoted stretches at the odd indexes; their quote
        // signs are put back because wordScore looks for them.
        if (i % 2 == 1) {
            chunk.replace(QLatin1Char(' '), ProtectedBlank);
            chunk = QLatin1Char('"') + chunk + QLatin1Char('"');
        }
        joined += chunk;
    }
    words.clear();
    int start = 0;
    for (int i = 0; i <= joined.size(); ++i) {
        if (i == joined.size() || joined.at(i).isSpace()) {
            QString word = joined.mid(start, i - start);
            word.replace(ProtectedBlank, QLatin1Char(' '));
            words.append(word);
            start = i + 1;
        }
    }
    const int n = int(words.size());
    scores.resize(n);
    for (int i = 0; i < n; ++i) {
        // The empty word between two blanks takes the score before it, so a wide gap does not
        // break up an equation.
        if (i > 0 && words.at(i).isEmpty())
            scores[i] = scores[i - 1];
        else
            scores[i] = wordScore(words.at(i));
    }
    // Neutral words follow their neighbours.
    const QVector<double> raw = scores;
    // Runs left to right on the updated scores, so a neutral word raised to 2 counts as
    // mathematics for the next one. A neutral word needs mathematics (or the start of the text)
    // before it and a word that is at least neutral after it: "A" is raised in "x A y" but not in
    // "x A dog".
    for (int i = 0; i + 1 < n; ++i) {
        if (!isNeutral(scores[i]))
            continue;
        const bool afterMaths = i == 0 || scores[i - 1] > 1.0;
        if (afterMaths && raw[i + 1] >= 1.0 - 1e-8)
            scores[i] = 2.0;
    }
    // The last word has no successor, so the word before it decides; a neutral word standing alone
    // counts as mathematics.
    if (n > 0 && isNeutral(scores[n - 1]) && (n == 1 || scores[n - 2] > 1.0))
        scores[n - 1] = 2.0;
}

double UvoAEEquationDetector::wordScore(QString word) const
{
    if (!word.isEmpty() && word.front() == QLatin1Char('"'))
        return 1.0;
    bool inQuote = false;
    // Quoted letters become blanks with factor 1, so a label does not pull the word down:
    // v="speed" scores 0.8 * 2 = 1.6 instead of about 0.52.
    for (QChar &c : word) {
        if (c == QLatin1Char('"'))
            inQuote = !inQuote;
        else if (inQuote)
            c = QLatin1Char(' ');
    }
    if (word == QLatin1String("element") || word == QLatin1String("I")
        || word == QLatin1String("A") || word == QLatin1String("subset"))
        return 1.0;
    // Just under 1 and outside the neutral band, so a longer word whose characters all have factor
    // 1 ends up as text.
    double base = 0.999999;
    const int n = int(word.size());
    const QString w = lowerLhsRhs(word);
    if (n == 1) {
        // Times the factor of "a" this is 1 within 1e-8, so a lone "a" is neutral, while a lone
        // "b" gives 1.26 * 0.8 = 1.008 and is mathematics.
        base = 1.26;
    } else if (n == 2 || n == 3) {
        // True for short words without small letters, such as "AB" or "12". "LHS" fails the test
        // because w holds it in small letters, and it scores as text.
        if (word.toUpper() == w)
            return 1.26;
    } else {
        for (QChar c : word) {
            if (c == u'[' || c == u']' || c == u'{' || c == u'}' || c == u'(' || c == u')') {
                base = 2.0;
                break;
            }
        }
    }
    const QString r = reduceKeywords(w);
    double score = base;
    for (QChar c : r)
        score *= charFactor(c);
    return score;
}

// The steps depend on their order, since each works on the result of the one before. "nCr" has to
// go before the capitals are replaced: as "x" it scores about 1.1, but as "nxr" only 0.7.
QString UvoAEEquationDetector::reduceKeywords(QString word) const
{
    const QString x = QStringLiteral("x");
    const QString a = QStringLiteral("a");
    // 1. Combinations and capitals.
    word.replace(QLatin1String("nCr"), x);
    word.replace(QLatin1String("nPr"), x);
    word.replace(QLatin1String("By"), a);
    for (char c = 'B'; c <= 'Z'; ++c) {
        if (c != 'I')
            word.replace(QLatin1Char(c), x);
    }
    // 2.
    word = word.toLower();
    // 3. Common English words.
    replaceAll(word, EnglishWords, QStringLiteral("to"));
    // 4. Set and logic words, sums and products.
    static const char *const toX1[] = {"notelement", "propersubset", "notsubset", nullptr};
    // The negated and longer forms go first; otherwise "element" or "subset" would be cut out of
    // them and leave stray letters.
    replaceAll(word, toX1, x);
    word.replace(QLatin1String("element"), a);
    word.replace(QLatin1String("nabla"), x);
    word.replace(QLatin1String("root"), a);
    word.replace(QLatin1String("$and"), x);
    word.replace(QLatin1String("$or"), x);
    static const char *const toA[] = {"subset", "be", "xe",    "es",      "sec", "cot",
                                      "sigma",  "sum", "product", "box", nullptr};
    replaceAll(word, toA, a);
    word.replace(QLatin1String("prop"), x);
    // 5. Equation shortcuts.
    for (const QString &name : macroNames)
        word.replace(name, x);
    // 6.
    static const char *const inverse[] = {"arcsin", "arccos", "arctan", "cosec", nullptr};
    replaceAll(word, inverse, x);
    // 7. Logic keywords.
    replaceAll(word, LogicWords, QString(LogicMark));
    // 8. Function names, Greek letters and units.
    for (const Replacement &r : ShortWords)
        word.replace(QLatin1String(r.from), QLatin1String(r.to));
    // 9, 10.
    word.replace(QLatin1String("!!"), QStringLiteral("2"));
    word.remove(QLatin1Char('"'));
    return word;
}

// The order of the tests matters: x, y and a are lowercase letters too and must be caught before
// the general 0.8. Brackets ( and ), the hyphen and other unlisted signs fall through to 1.
double UvoAEEquationDetector::charFactor(QChar c)
{
    if (c == QLatin1Char(' '))
        return 1.0;
    if (c == LogicMark)
        return 4.0;
    if (c == QLatin1Char('x') || c == QLatin1Char('y'))
        return 1.1;
    if (c == QLatin1Char('a') || c == QLatin1Char('"'))
        return 0.793650793;
    if (c.isDigit())
        return 2.0;
    if (c.category() == QChar::Letter_Lowercase)
        return 0.8;
    if (c.category() == QChar::Letter_Uppercase)
        return 1.00001;
    if (c == QLatin1Char('*'))
        return 1.2;
    if (QStringView(u"+/<=>[\\]^_{|}~").contains(c))
        return 2.0;
    if (c == QLatin1Char('@'))
        return 1.75;
    return 1.0;
}

QString UvoAEEquationDetector::lowerLhsRhs(QString word)
{
    word.replace(QLatin1String("LHS"), QLatin1String("lhs"));
    word.replace(QLatin1String("RHS"), QLatin1String("rhs"));
    return word;
}
