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

struct UvoFunctionTextEdit::Start
{
    // The functions the edit started with that are not boundary functions:
    // their lower-cased texts, list indices and styles (as the edit last
    // left them).
    QStringList texts;
    QVector<int> index;
    QVector<UvoOptionFunction4> styles;
    QVector<int> boundaries;  // the list indices of the boundary functions
    int count = 0;            // the list's length
    UvoUndoOverlayFunctions overlays;
    bool overlaysMoved = false;  // the overlays differ from those above
    // For each of the page's functions now (boundary functions left out),
    // the function the edit started with whose overlays it carries; -1 for
    // none.
    QVector<int> carried;

    explicit Start(UvoGraphWidget &graph) : overlays(&graph) {}
};

UvoFunctionTextEdit::UvoFunctionTextEdit(UvoGraphWidget &graph)
    : graph(graph)
    , start(std::make_unique<Start>(graph))
{
    start->count = int(graph.functions.size());
    for (int i = 0; i < start->count; ++i) {
        const UvoFunction5 &f = graph.functions[i];
        if (f.automaticBoundary) {
            start->boundaries.append(i);
            continue;
        }
        start->texts.append(f.options.equationText.toLower());
        start->index.append(i);
        start->styles.append(f.options);
        start->carried.append(int(start->carried.size()));
    }
}

UvoFunctionTextEdit::~UvoFunctionTextEdit() = default;

namespace {

// Which line each of the functions continues: follow[k] the line of
// function k, -1 when its line is gone. result[j] is the function that
// made function j continues, -1 for none.
QVector<int> sourcesOfFunctions(const QVector<int> &follow, const QVector<int> &functionOfLine, int made)
{
    QVector<int> source(made, -1);
    for (int k = 0; k < follow.size(); ++k) {
        const int j = follow[k] >= 0 ? functionOfLine[follow[k]] : -1;
        if (j >= 0)
            source[j] = k;
    }
    return source;
}

} // namespace

void UvoFunctionTextEdit::setText(const QString &text, bool keepEmptyLines)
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
    const int made = int(lineOf.size());
    // The page's functions as the lines they are now, for their styles; the
    // automatic boundary functions are appended again after the new ones by
    // the next recalculation.
    QStringList nowTexts;
    QVector<int> nowIndex;
    for (int i = 0; i < graph.functions.size(); ++i) {
        if (!graph.functions[i].automaticBoundary) {
            nowTexts.append(graph.functions[i].options.equationText.toLower());
            nowIndex.append(i);
        }
    }
    const QVector<int> fromNow = sourcesOfFunctions(followLines(nowTexts, lines), functionOfLine, made);
    // Between the lines kept unchanged since the start, a line typed from a
    // function that carries overlays goes on carrying them.
    if (start->carried.size() != nowTexts.size())
        start->carried.fill(-1, nowTexts.size());
    for (int i = 0; i < nowTexts.size(); ++i) {
        if (start->carried[i] >= 0)
            start->styles[start->carried[i]] = graph.functions[nowIndex[i]].options;
    }
    QVector<int> cameFrom(lines.size(), -1);
    for (int j = 0; j < made; ++j)
        cameFrom[lineOf[j]] = fromNow[j] >= 0 ? start->carried[fromNow[j]] : -1;
    const QVector<int> startFollow = followLines(start->texts, lines, cameFrom);
    const QVector<int> fromStart = sourcesOfFunctions(startFollow, functionOfLine, made);

    QVector<UvoFunction5> functions(made);
    QVector<int> fresh;     // lines new to the text that have no style yet
    QVector<QRgb> taken;    // the colours of the other curves
    for (int j = 0; j < made; ++j) {
        // The style goes with the overlays: the function's own while it
        // carries the same ones as before, else the last one of the function
        // whose overlays it carries now. A line new to the text keeps the
        // style it was given when it appeared.
        UvoOptionFunction4 &style = functions[j].options;
        const int now = fromNow[j];
        const int from = fromStart[j];
        if (now >= 0 && start->carried[now] == from)
            style = graph.functions[nowIndex[now]].options;
        else if (from >= 0)
            style = start->styles[from];
        else {
            fresh.append(j);
            continue;
        }
        taken.append(style.pen.color().rgba());
    }
    // A line new to the text takes the first default style from that of its
    // line number on, in the list's order, whose colour no curve has.
    const int styleCount = UvoOptionGraph4::functionStyleCount;
    for (int j : std::as_const(fresh)) {
        int record = lineOf[j] % styleCount;
        for (int k = 0; k < styleCount; ++k) {
            const int next = (lineOf[j] + k) % styleCount;
            if (!taken.contains(graph.options.functionOptions[next].pen.color().rgba())) {
                record = next;
                break;
            }
        }
        functions[j].options = graph.options.functionOptions[record];
        taken.append(functions[j].options.pen.color().rgba());
    }
    for (int j = 0; j < made; ++j) {
        functions[j].plane = &graph.plane;
        functions[j].options.constants = graph.constants;
        functions[j].options.equationText = lines[lineOf[j]];
    }
    graph.functions = functions;
    start->carried = fromStart;

    // The overlays as they were at the start, then moved to where the
    // functions they were made for are now.
    if (start->overlaysMoved)
        start->overlays.takeBack();
    QVector<int> newIndex(start->count, -1);
    for (int k = 0; k < startFollow.size(); ++k)
        newIndex[start->index[k]] = startFollow[k] >= 0 ? functionOfLine[startFollow[k]] : -1;
    for (int k = 0; k < start->boundaries.size(); ++k)
        newIndex[start->boundaries[k]] = made + k;
    start->overlaysMoved = followFunctions(graph, newIndex);
    graph.SetAllChange(true);
}

void setPageFunctionsFromText(UvoGraphWidget &graph, const QString &text, bool keepEmptyLines)
{
    UvoFunctionTextEdit(graph).setText(text, keepEmptyLines);
}
