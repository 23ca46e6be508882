#include "properties/graphpagetext.h"

#include "document/overlayfunctions.h"
#include "document/uvographwidget.h"

QString functionTextOfPage(const UvoGraphWidget &graph)
{
    const QVector<UvoFunction5> &functions = graph.functions;
    const int n = int(functions.size());
    QString text;
    for (int i = 0; i + 1 < n; ++i) {
        if (!functions[i].automaticBoundary)
            text += functions[i].options.equationText + QChar(13);
    }
    if (n > 0 && !functions[n - 1].automaticBoundary)
        text += functions[n - 1].options.equationText;
    return text;
}

void setPageFunctionsFromText(UvoGraphWidget &graph, const QString &text, bool keepEmptyLines)
{
    const QStringList lines = text.toLower().split(QLatin1Char('\n'));
    // The function each line makes; -1 for an empty line left out.
    QVector<int> functionOfLine(lines.size(), -1);
    QVector<int> lineOf;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty() && !keepEmptyLines)
            continue;
        functionOfLine[i] = int(lineOf.size());
        lineOf.append(i);
    }
    // The page's functions as the lines they were; the automatic boundary
    // functions are appended again after the new ones by the next
    // recalculation. A function whose line was emptied is removed.
    QStringList oldTexts;
    QVector<int> oldIndex;
    QVector<int> boundaries;
    for (int i = 0; i < graph.functions.size(); ++i) {
        if (graph.functions[i].automaticBoundary) {
            boundaries.append(i);
        } else {
            oldTexts.append(graph.functions[i].options.equationText.toLower());
            oldIndex.append(i);
        }
    }
    const QVector<int> follow = followLines(oldTexts, lines);
    QVector<int> newIndex(graph.functions.size(), -1);
    QVector<int> source(lineOf.size(), -1);  // the old function each new one continues
    for (int k = 0; k < follow.size(); ++k) {
        const int j = follow[k] >= 0 ? functionOfLine[follow[k]] : -1;
        newIndex[oldIndex[k]] = j;
        if (j >= 0)
            source[j] = oldIndex[k];
    }
    for (int k = 0; k < boundaries.size(); ++k)
        newIndex[boundaries[k]] = int(lineOf.size()) + k;

    QVector<UvoFunction5> made;
    made.reserve(lineOf.size());
    for (int j = 0; j < lineOf.size(); ++j) {
        UvoFunction5 function;
        if (source[j] >= 0)
            function.options = graph.functions[source[j]].options;
        else
            function.options = graph.options.functionOptions[lineOf[j] % UvoOptionGraph4::functionStyleCount];
        function.plane = &graph.plane;
        function.options.constants = graph.constants;
        function.options.equationText = lines[lineOf[j]];
        made.append(function);
    }
    graph.functions = made;
    followFunctions(graph, newIndex);
    graph.SetAllChange(true);
}
