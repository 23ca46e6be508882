#include "properties/graphpagetext.h"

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
    QVector<UvoFunction5> made;
    made.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty() && !keepEmptyLines)
            continue;
        UvoFunction5 function;
        if (i < graph.functions.size())
            function.options = graph.functions[i].options;
        else
            function.options = graph.options.functionOptions[i % UvoOptionGraph4::functionStyleCount];
        function.plane = &graph.plane;
        function.options.constants = graph.constants;
        function.options.equationText = lines[i];
        made.append(function);
    }
    graph.functions = made;
    graph.SetAllChange(true);
}
