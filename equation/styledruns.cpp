// Which styled run of an annotation equation each token came from: every
// token's text is found in the source, left to right, and no source
// character is used twice.
#include <QBitArray>

#include <algorithm>

#include "equation/uvoetoken.h"

namespace {

// The nesting of the walk; tokens nested too deeply are left without runs.
thread_local int nesting = 0;

// The run of the first free occurrence of the fragment in the source, or -1
// when there is none; the occurrence's characters are marked used. The
// result is the number of runs when the position lies past the last run.
int findInSource(const QString &fragment, const QString &source, QBitArray &used,
                 const QStringList &runTexts)
{
    if (fragment.isEmpty())
        return -1;
    int a = int(source.indexOf(fragment));
    while (a >= 0 && a < used.size() && used.testBit(a))
        a = int(source.indexOf(fragment, a + 1));
    if (a < 0)
        return -1;
    const int end = std::min(a + int(fragment.size()), int(used.size()));
    for (int p = a; p < end; ++p)
        used.setBit(p);
    int run = 0;
    while (run < runTexts.size() && a >= runTexts.at(run).size()) {
        a -= int(runTexts.at(run).size());
        ++run;
    }
    return run;
}

} // namespace

void UvoETokenList::mapRunStyles(const QString &source, QBitArray &usedPositions,
                                 const QStringList &runTexts, int &currentRun)
{
    const UvoEDepthGuard guard(nesting);
    if (guard.tooDeep())
        return;
    for (UvoEToken *token : tokens) {
        if (token)
            token->mapRunStyle(source, usedPositions, runTexts, currentRun);
    }
}

void UvoEToken::mapRunStyle(const QString &source, QBitArray &usedPositions,
                            const QStringList &runTexts, int &currentRun)
{
    if (kind == TK_DELIMITED) {
        mapBracketToRun(source, usedPositions, runTexts, currentRun, true);
        childList.mapRunStyles(source, usedPositions, runTexts, currentRun);
        mapBracketToRun(source, usedPositions, runTexts, currentRun, false);
        return;
    }
    if (kind == TK_FRACTION) {
        // The numerator stands before the "/" in the source.
        childList.mapRunStyles(source, usedPositions, runTexts, currentRun);
        mapTextToRun(source, usedPositions, runTexts, currentRun);
        secondList.mapRunStyles(source, usedPositions, runTexts, currentRun);
        return;
    }
    mapTextToRun(source, usedPositions, runTexts, currentRun);
    childList.mapRunStyles(source, usedPositions, runTexts, currentRun);
    secondList.mapRunStyles(source, usedPositions, runTexts, currentRun);
    thirdList.mapRunStyles(source, usedPositions, runTexts, currentRun);
}

void UvoEToken::mapTextToRun(const QString &source, QBitArray &usedPositions,
                             const QStringList &runTexts, int &currentRun)
{
    QString fragment = text;
    if (kind == TK_TEXT)
        fragment.remove(QLatin1Char('"'));
    if (fragment.isEmpty() || fragment == QLatin1String(",") || fragment == QLatin1String("(,)")) {
        runStyleIndex = currentRun;
    } else {
        const int run = findInSource(fragment, source, usedPositions, runTexts);
        if (run >= 0)
            runStyleIndex = run;
    }
    currentRun = runStyleIndex;
}

void UvoEToken::mapBracketToRun(const QString &source, QBitArray &usedPositions,
                                const QStringList &runTexts, int &currentRun, bool opening)
{
    if (text.isEmpty() || text == QLatin1String(",")) {
        runStyleIndex = currentRun;
    } else {
        const QString fragment = opening ? text.left(1) : text.right(1);
        const int run = findInSource(fragment, source, usedPositions, runTexts);
        if (run >= 0)
            runStyleIndex = run;
    }
    currentRun = runStyleIndex;
}
