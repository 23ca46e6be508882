// The parse of an annotation equation whose text comes from several styled
// runs: the tree is built from the plain text, then every token learns the
// run its characters came from.
#include <QBitArray>

#include "equation/uvoeengine.h"

namespace {

const QChar KeyMarker(0x07AC);
const QChar QuoteMarker(0x07AD);

// Replaces every character inside double quotes by QuoteMarker and collects
// the quoted runs. The inside-quotes state carries over from one text to
// the next.
void protectQuotes(QString &text, bool &inside, QString &current, QStringList &runs)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            if (inside)
                runs.append(current);
            current.clear();
            inside = !inside;
            continue;
        }
        if (inside) {
            current.append(c);
            text[i] = QuoteMarker;
        }
    }
    if (inside && !current.isEmpty())
        runs.append(current);
}

// Puts the quoted runs back, one run at each first marker found.
void restoreQuotes(QString &text, const QStringList &runs, int &next)
{
    for (;;) {
        const int p = int(text.indexOf(QuoteMarker));
        if (p < 0)
            return;
        while (next < runs.size() && runs.at(next).isEmpty())
            ++next;
        if (next >= runs.size()) {
            text.remove(QuoteMarker);
            return;
        }
        const QString &run = runs.at(next++);
        text.replace(p, run.size(), run);
    }
}

void ringOperatorWords(QString &text)
{
    static const char *const words[] = {"cos", "cot", "mod", "log"};
    for (const char *w : words) {
        const QString word = QString::fromLatin1(w);
        QString ringed = word;
        ringed.replace(QLatin1Char('o'), QChar(8728));
        text.replace(word, ringed);
    }
}

QString withoutMarkers(QString text)
{
    text.remove(KeyMarker);
    text.remove(QuoteMarker);
    return text;
}

} // namespace

bool UvoEEngine::setStyledEquationText(const QString &rawText, const QStringList &rawRuns,
                                       const QList<UvoERunStyle> &styles,
                                       const UvoEOptions *newOptions)
{
    QString text = withoutMarkers(rawText);
    if (m_parsed && text == source)
        return false;
    runStyles = styles;
    const UvoEOptions parseOptions = newOptions ? *newOptions : options;
    m_parsed = false; // the text differs, so this always parses
    const bool result = setEquationText(text, parseOptions);

    QStringList runs;
    runs.reserve(rawRuns.size());
    for (const QString &r : rawRuns)
        runs.append(withoutMarkers(r));

    bool inside = false;
    QString current;
    QStringList quoted;
    protectQuotes(text, inside, current, quoted);
    for (QString &r : runs)
        protectQuotes(r, inside, current, quoted);

    const UvoEKeywordTable *tables[] = {&macroTable, &arrowTable, &keywordTable, &shorthandTable};
    for (const UvoEKeywordTable *table : tables) {
        table->replaceAll(text);
        for (QString &r : runs)
            table->replaceAll(r);
    }
    text.remove(KeyMarker);
    for (QString &r : runs)
        r.remove(KeyMarker);
    ringOperatorWords(text);
    for (QString &r : runs)
        ringOperatorWords(r);
    int next = 0;
    restoreQuotes(text, quoted, next);
    for (QString &r : runs)
        restoreQuotes(r, quoted, next);

    QBitArray used(int(text.size()), false);
    int currentRun = -1;
    root.mapRunStyles(text, used, runs, currentRun);
    return result;
}
