// The page's view of its functions.
#include "document/pagefunctions.h"

#include <algorithm>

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

QStringList boundaryTexts(const UvoPlaneMapping &plane)
{
    const UvoAxisView x = plane.xAxisView();
    const UvoAxisView y = plane.yAxisView();
    return {QStringLiteral("x>%1").arg(formatNumber(x.minimum + 0.0002)),
            QStringLiteral("x<%1").arg(formatNumber(x.maximum - 0.00014)),
            QStringLiteral("y>%1").arg(formatNumber(y.minimum + 0.00012)),
            QStringLiteral("y<%1").arg(formatNumber(y.maximum - 0.00017))};
}

QVector<int> followLines(const QStringList &before, const QStringList &after, const QVector<int> &cameFrom)
{
    const int n = int(before.size());
    const int m = int(after.size());
    QVector<int> result(n, -1);
    // Equal counts: lines were edited in place (one keystroke at a time
    // never adds and removes a line at once).
    if (n == m) {
        for (int i = 0; i < n; ++i)
            result[i] = i;
        return result;
    }
    // The common head and tail stay where they are.
    int head = 0;
    while (head < n && head < m && before[head] == after[head]) {
        result[head] = head;
        ++head;
    }
    int tail = 0;
    while (tail < n - head && tail < m - head && before[n - 1 - tail] == after[m - 1 - tail]) {
        result[n - 1 - tail] = m - 1 - tail;
        ++tail;
    }
    // In between: the longest common run of unchanged lines (kept[i][j] is
    // its length from old line i and new line j on), then the lines of each
    // gap between two unchanged ones paired in order.
    const int rows = n - head - tail;
    const int columns = m - head - tail;
    QVector<QVector<int>> kept;
    if (qint64(rows) * columns <= 1000000) {
        kept = QVector<QVector<int>>(rows + 1, QVector<int>(columns + 1, 0));
        for (int i = rows - 1; i >= 0; --i) {
            for (int j = columns - 1; j >= 0; --j) {
                kept[i][j] = before[head + i] == after[head + j] ? kept[i + 1][j + 1] + 1
                                                                 : std::max(kept[i + 1][j], kept[i][j + 1]);
            }
        }
    }
    auto pairInOrder = [&](int i0, int i1, int j0, int j1) {
        for (int k = 0; i0 + k < i1 && j0 + k < j1; ++k)
            result[head + i0 + k] = head + j0 + k;
    };
    // A line known to have come from an old line of the same gap keeps it
    // (as long as the order holds); the lines between are paired in order.
    auto pairGap = [&](int i0, int i1, int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            const int from = head + j < cameFrom.size() ? cameFrom[head + j] - head : -1;
            if (from < i0 || from >= i1)
                continue;
            pairInOrder(i0, from, j0, j);
            result[head + from] = head + j;
            i0 = from + 1;
            j0 = j + 1;
        }
        pairInOrder(i0, i1, j0, j1);
    };
    int i = 0, j = 0, gapI = 0, gapJ = 0;
    while (!kept.isEmpty() && i < rows && j < columns) {
        if (before[head + i] == after[head + j] && kept[i][j] == kept[i + 1][j + 1] + 1) {
            pairGap(gapI, i, gapJ, j);
            result[head + i] = head + j;
            gapI = ++i;
            gapJ = ++j;
        } else if (kept[i + 1][j] >= kept[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    pairGap(gapI, rows, gapJ, columns);
    return result;
}
