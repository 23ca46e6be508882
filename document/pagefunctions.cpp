// The page's view of its functions.
#include "document/pagefunctions.h"

#include <algorithm>

#include <QHash>

#include "foundation/numbertext.h"
#include "function/planemapping.h"
#include "function/uvoexec.h"
#include "function/uvofunction5.h"

int UvoPageFunctions::count() const
{
    return functions ? int(functions->size()) : 0;
}

UvoFunction5 &UvoPageFunctions::at(int index) const
{
    return (*functions)[index];
}

bool UvoPageFunctions::isBoundary(int index) const
{
    return index >= 0 && index < count() && at(index).automaticBoundary;
}

bool UvoPageFunctions::isEquation(int index) const
{
    return index >= 0 && index < count() && at(index).relation == UvoOp::Equals;
}

bool UvoPageFunctions::isInequality(int index) const
{
    // A line that cannot be read has no side: it neither shades nor takes
    // part in a feasible region.
    if (index < 0 || index >= count() || !at(index).compiled)
        return false;
    const int r = at(index).relation;
    return r >= UvoOp::Greater && r <= UvoOp::LessEqual;
}

bool isExplicitCurve(const UvoFunctionComponents &c)
{
    return c.valid && !c.notPlottable && !c.complexForm && (c.explicitForm || c.polarForm)
           && !c.pointForm && !c.hasXOfT && !c.hasYOfT;
}

int branchSectionCount(const UvoFunction5 &f)
{
    return f.signBranches && f.sections.size() > 1 ? int(f.sections.size()) : 1;
}

namespace {
// A number of a line the page writes itself, in the form the function
// reader takes: the locale's own decimal point, but '-' for the minus sign
// and ASCII digits, which the reader knows in every locale (formatNumber
// writes U+2212 in Swedish and Arabic-Indic digits in Arabic).
QString functionNumber(double v)
{
    return plainNumberText(formatNumber(v));
}
} // namespace

QStringList boundaryTexts(const UvoPlaneMapping &plane)
{
    const UvoAxisView x = plane.xAxisView();
    const UvoAxisView y = plane.yAxisView();
    return {QStringLiteral("x>%1").arg(functionNumber(x.minimum + 0.0002)),
            QStringLiteral("x<%1").arg(functionNumber(x.maximum - 0.00014)),
            QStringLiteral("y>%1").arg(functionNumber(y.minimum + 0.00012)),
            QStringLiteral("y<%1").arg(functionNumber(y.maximum - 0.00017))};
}

QVector<int> followLines(const QStringList &before, const QStringList &after, const QVector<int> &cameFrom)
{
    const int n = int(before.size());
    const int m = int(after.size());
    QVector<int> result(n, -1);
    QVector<int> source(m, -1);  // the old line each new line continues
    auto pair = [&](int i, int j) {
        result[i] = j;
        source[j] = i;
    };
    // 1. Unchanged lines that kept their order: the common head and tail,
    // then the longest common run of lines in between (kept[i][j] is its
    // length from old line i and new line j on), of equally long ones that
    // of the upper old lines. They mark the gaps in which edited lines take
    // each other's places.
    int head = 0;
    while (head < n && head < m && before[head] == after[head]) {
        pair(head, head);
        ++head;
    }
    int tail = 0;
    while (tail < n - head && tail < m - head && before[n - 1 - tail] == after[m - 1 - tail]) {
        pair(n - 1 - tail, m - 1 - tail);
        ++tail;
    }
    const int rows = n - head - tail;
    const int columns = m - head - tail;
    if (qint64(rows) * columns <= 1000000) {
        QVector<QVector<int>> kept(rows + 1, QVector<int>(columns + 1, 0));
        for (int i = rows - 1; i >= 0; --i) {
            for (int j = columns - 1; j >= 0; --j) {
                kept[i][j] = before[head + i] == after[head + j] ? kept[i + 1][j + 1] + 1
                                                                 : std::max(kept[i + 1][j], kept[i][j + 1]);
            }
        }
        int i = 0, j = 0;
        while (i < rows && j < columns) {
            if (before[head + i] == after[head + j] && kept[i][j] == kept[i + 1][j + 1] + 1)
                pair(head + i++, head + j++);
            else if (kept[i][j + 1] >= kept[i + 1][j])
                ++j;  // of two equally long runs, the one of the upper old lines
            else
                ++i;
        }
    }
    // The gap of each line: how many lines kept in order come before it.
    QVector<int> oldGap(n), newGap(m);
    for (int i = 0, gap = 0; i < n; ++i) {
        oldGap[i] = gap;
        gap += result[i] >= 0;
    }
    for (int j = 0, gap = 0; j < m; ++j) {
        newGap[j] = gap;
        gap += source[j] >= 0;
    }
    // 2. Unchanged lines that moved keep their identity; copies of one
    // text are paired in their order.
    QHash<QString, QVector<int>> moved;
    for (int i = 0; i < n; ++i) {
        if (result[i] < 0)
            moved[before[i]].append(i);
    }
    for (int j = 0; j < m && !moved.isEmpty(); ++j) {
        auto it = moved.find(after[j]);
        if (source[j] >= 0 || it == moved.end() || it->isEmpty())
            continue;
        pair(it->takeFirst(), j);
    }
    // 3. An edited line continues the line it was typed from, when that
    // line has no other continuation.
    QVector<int> typedFrom(m, -1);
    for (int j = 0; j < m && j < cameFrom.size(); ++j) {
        const int k = cameFrom[j];
        if (source[j] < 0 && k >= 0 && k < n && result[k] < 0) {
            pair(k, j);
            typedFrom[j] = k;
        }
    }
    // 4. The other edited lines take the places of the edited or removed
    // lines of their gap, in order; a line typed from a line of the same
    // gap divides it, the lines before it pairing with the lines before.
    QVector<QVector<int>> oldOf(n + 1), newOf(n + 1);
    for (int i = 0; i < n; ++i) {
        if (result[i] < 0 || typedFrom[result[i]] == i)
            oldOf[oldGap[i]].append(i);
    }
    for (int j = 0; j < m; ++j) {
        if (source[j] < 0 || typedFrom[j] >= 0)
            newOf[newGap[j]].append(j);
    }
    auto pairInOrder = [&](const QVector<int> &olds, int o0, int o1, const QVector<int> &news, int n0, int n1) {
        for (;;) {
            while (o0 < o1 && result[olds[o0]] >= 0)
                ++o0;
            while (n0 < n1 && source[news[n0]] >= 0)
                ++n0;
            if (o0 >= o1 || n0 >= n1)
                return;
            pair(olds[o0++], news[n0++]);
        }
    };
    for (int gap = 0; gap <= n; ++gap) {
        const QVector<int> &olds = oldOf[gap];
        const QVector<int> &news = newOf[gap];
        int o = 0, b = 0;
        for (int k = 0; k < news.size(); ++k) {
            const int a = typedFrom[news[k]] >= 0 ? int(olds.indexOf(typedFrom[news[k]])) : -1;
            if (a < o)
                continue;
            pairInOrder(olds, o, a, news, b, k);
            o = a + 1;
            b = k + 1;
        }
        pairInOrder(olds, o, int(olds.size()), news, b, int(news.size()));
    }
    return result;
}
