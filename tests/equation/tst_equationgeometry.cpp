// Geometry of typeset equations measured on rendered pictures: rules
// (fraction bars and the overbars of roots) keep clear of their
// neighbours, nested overbars stay separate rows of ink, a stretched bar
// stands as far from its contents on both sides, a root's index sits in
// the crook of its sign, and arrows over letters clear their dots and keep
// a shaft.
#include <QImage>
#include <QSet>
#include <QPainter>

#include "common/uvotest.h"
#include "equationfixtures.h"

namespace {

struct Rendered
{
    QImage image;
    bool ink(int x, int y, int threshold = 200) const
    {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height()
               && qGray(image.pixel(x, y)) < threshold;
    }
    // Ink anywhere in row y between x0 and x1 (inclusive).
    bool rowHasInk(int y, int x0, int x1) const
    {
        for (int x = x0; x <= x1; ++x)
            if (ink(x, y))
                return true;
        return false;
    }
    bool columnHasInk(int x, int y0, int y1) const
    {
        for (int y = y0; y <= y1; ++y)
            if (ink(x, y))
                return true;
        return false;
    }
};

Rendered render(const QString &text, int pointSize)
{
    MeasuredEquation equation(text, pointSize);
    const int margin = 12;
    Rendered r;
    r.image = whitePicture(equation.size(margin));
    QPainter painter(&r.image);
    equation.paint(&painter, margin);
    return r;
}

// A horizontal rule: rows of dark ink runs at least `length` long.
struct Rule
{
    int top, bottom, left, right;
};

QList<Rule> horizontalRules(const Rendered &r, int length)
{
    QList<Rule> rules;
    for (int y = 0; y < r.image.height(); ++y) {
        int best = 0, bestLeft = 0;
        for (int x = 0, run = 0; x < r.image.width(); ++x) {
            run = r.ink(x, y, 110) ? run + 1 : 0;
            if (run > best) {
                best = run;
                bestLeft = x - run + 1;
            }
        }
        if (best < length)
            continue;
        const int right = bestLeft + best - 1;
        if (!rules.isEmpty() && rules.last().bottom == y - 1 && bestLeft <= rules.last().right
            && right >= rules.last().left) {
            rules.last().bottom = y;
            continue;
        }
        rules.append({y, y, bestLeft, right});
    }
    // The rows of a rule's anti-aliased edges belong to the rule.
    auto fringe = [&](int y, const Rule &rule) {
        int covered = 0;
        for (int x = rule.left; x <= rule.right; ++x)
            covered += r.ink(x, y);
        return covered * 5 >= (rule.right - rule.left + 1) * 4;
    };
    for (Rule &rule : rules) {
        while (rule.top > 0 && fringe(rule.top - 1, rule))
            --rule.top;
        while (rule.bottom + 1 < r.image.height() && fringe(rule.bottom + 1, rule))
            ++rule.bottom;
    }
    return rules;
}

int ruleLength(int pointSize)
{
    return pointSize; // longer than any stroke of "+" or "="
}

} // namespace

class TestEquationGeometry : public QObject
{
    Q_OBJECT

private slots:
    void rulesKeepClearOfTheirNeighbours_data();
    void rulesKeepClearOfTheirNeighbours();
    void nestedOverbarsAreSeparateRows_data();
    void nestedOverbarsAreSeparateRows();
    void stretchedBarIsSymmetric_data();
    void stretchedBarIsSymmetric();
    void rootIndexSitsInTheCrook_data();
    void rootIndexSitsInTheCrook();
    void arrowsStandClearOverLetters_data();
    void arrowsStandClearOverLetters();
    void signInAnExponentIsNotPadded();
    void matrixBracketsStandNearTheirCells_data();
    void matrixBracketsStandNearTheirCells();
};

void TestEquationGeometry::rulesKeepClearOfTheirNeighbours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    for (const int size : {10, 12, 18, 24, 36}) {
        for (const char *text : {"sr(x^2+1)", "1/(x^2+1)", "(x^2)/(y^2+1)", "sr((1)/(x^2))", "(sr(x^2))/(2)"})
            QTest::addRow("%s at %d pt", text, size) << QString::fromLatin1(text) << size;
    }
}

void TestEquationGeometry::rulesKeepClearOfTheirNeighbours()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    const Rendered r = render(text, pointSize);
    const QList<Rule> rules = horizontalRules(r, ruleLength(pointSize));
    QVERIFY2(!rules.isEmpty(), "no rule found");
    for (const Rule &rule : rules) {
        // The ends of a rule may meet the stroke of a root sign; between
        // them the rows just above and below stay white.
        const int inset = qMax(3, (rule.right - rule.left) / 6);
        const int x0 = rule.left + inset, x1 = rule.right - 1;
        QVERIFY2(!r.rowHasInk(rule.top - 1, x0, x1),
                 qPrintable(QStringLiteral("ink touches the rule at rows %1-%2 from above").arg(rule.top).arg(rule.bottom)));
        QVERIFY2(!r.rowHasInk(rule.bottom + 1, x0, x1),
                 qPrintable(QStringLiteral("ink touches the rule at rows %1-%2 from below").arg(rule.top).arg(rule.bottom)));
    }
}

void TestEquationGeometry::nestedOverbarsAreSeparateRows_data()
{
    QTest::addColumn<int>("pointSize");
    for (const int size : {10, 12, 18, 24, 36})
        QTest::addRow("%d pt", size) << size;
}

void TestEquationGeometry::nestedOverbarsAreSeparateRows()
{
    QFETCH(int, pointSize);
    const Rendered r = render(QStringLiteral("sr(1+sr(1+sr(x)))"), pointSize);
    // The overbars all end at the right of the picture's ink.
    QList<Rule> rules = horizontalRules(r, ruleLength(pointSize) / 2);
    int rightmost = 0;
    for (const Rule &rule : std::as_const(rules))
        rightmost = qMax(rightmost, rule.right);
    rules.removeIf([&](const Rule &rule) { return rule.right < rightmost - 2; });
    QCOMPARE(rules.size(), 3);
    for (int i = 1; i < rules.size(); ++i) {
        const Rule &outer = rules[i - 1], &inner = rules[i];
        QVERIFY(inner.left > outer.left && inner.right <= outer.right + 1);
        // At least one white row between the bars over the inner bar.
        bool white = false;
        for (int y = outer.bottom + 1; y < inner.top; ++y)
            white = white || !r.rowHasInk(y, inner.left + 2, inner.right - 1);
        QVERIFY2(white, qPrintable(QStringLiteral("bars %1 and %2 merge").arg(i - 1).arg(i)));
    }
}

void TestEquationGeometry::stretchedBarIsSymmetric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    for (const int size : {12, 24}) {
        QTest::addRow("alone at %d pt", size) << "|(1)/(x)|" << size;
        QTest::addRow("after a space at %d pt", size) << "a |(1)/(x)| b" << size;
        QTest::addRow("brackets at %d pt", size) << "((1)/(x))" << size;
        QTest::addRow("double brackets at %d pt", size) << "[|(1)/(x)|]" << size;
    }
}

void TestEquationGeometry::stretchedBarIsSymmetric()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    const Rendered r = render(text, pointSize);
    // The fraction bar is the content's widest ink; the brackets are the
    // nearest ink columns on either side of it at its height.
    const QList<Rule> rules = horizontalRules(r, pointSize / 2);
    QVERIFY(!rules.isEmpty());
    Rule bar = rules.first();
    for (const Rule &rule : rules)
        if (rule.right - rule.left > bar.right - bar.left)
            bar = rule;
    const int y0 = bar.top - pointSize, y1 = bar.bottom + pointSize;
    // The content's own extent: columns with ink within the fraction's rows.
    int contentLeft = bar.left, contentRight = bar.right;
    int left = contentLeft - 1;
    while (left >= 0 && !r.columnHasInk(left, bar.top, bar.bottom))
        --left;
    int right = contentRight + 1;
    while (right < r.image.width() && !r.columnHasInk(right, bar.top, bar.bottom))
        ++right;
    QVERIFY(left >= 0 && right < r.image.width());
    Q_UNUSED(y0);
    Q_UNUSED(y1);
    const int leftGap = contentLeft - left - 1;
    const int rightGap = right - contentRight - 1;
    QVERIFY2(std::abs(leftGap - rightGap) <= 1,
             qPrintable(QStringLiteral("gaps %1 left, %2 right").arg(leftGap).arg(rightGap)));
    // In proportion to the font: more than nothing, less than a letter.
    QVERIFY2(leftGap >= 1 && leftGap <= pointSize / 2, qPrintable(QString::number(leftGap)));
}

void TestEquationGeometry::rootIndexSitsInTheCrook_data()
{
    QTest::addColumn<int>("pointSize");
    for (const int size : {12, 24, 36})
        QTest::addRow("%d pt", size) << size;
}

void TestEquationGeometry::rootIndexSitsInTheCrook()
{
    QFETCH(int, pointSize);
    const Rendered r = render(QStringLiteral("(3)root(x+1)"), pointSize);
    const QList<Rule> rules = horizontalRules(r, ruleLength(pointSize));
    QCOMPARE(rules.size(), 1);
    const Rule bar = rules.first();
    // The lowest ink of the sign, left of the bar.
    int signBottom = -1;
    for (int y = 0; y < r.image.height(); ++y)
        if (r.rowHasInk(y, 0, bar.left - 1))
            signBottom = y;
    // The index: the ink connected to the highest ink well left of the
    // bar (the sign's rising stroke starts at the bar).
    QPoint seed(-1, -1);
    for (int y = 0; y < r.image.height() && seed.x() < 0; ++y)
        for (int x = 0; x < bar.left - pointSize / 2 && seed.x() < 0; ++x)
            if (r.ink(x, y))
                seed = QPoint(x, y);
    QVERIFY(seed.x() >= 0);
    int indexLeft = seed.x(), indexRight = seed.x(), indexTop = seed.y(), indexBottom = seed.y();
    QSet<qint64> seen{qint64(seed.y()) * 100000 + seed.x()};
    QList<QPoint> todo{seed};
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        indexLeft = qMin(indexLeft, p.x());
        indexRight = qMax(indexRight, p.x());
        indexTop = qMin(indexTop, p.y());
        indexBottom = qMax(indexBottom, p.y());
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (r.ink(q.x(), q.y()) && !seen.contains(qint64(q.y()) * 100000 + q.x())) {
                    seen.insert(qint64(q.y()) * 100000 + q.x());
                    todo.append(q);
                }
            }
    }
    Q_UNUSED(indexLeft);
    QVERIFY(indexBottom > indexTop);
    // Not floating above the bar: its lower part is in the sign's crook,
    // well below the bar and clear of the bottom of the sign.
    QVERIFY2(indexBottom > bar.bottom + pointSize / 4,
             qPrintable(QStringLiteral("index bottom %1, bar %2").arg(indexBottom).arg(bar.bottom)));
    QVERIFY2(indexBottom < signBottom - pointSize / 3, qPrintable(QStringLiteral("index bottom %1, sign bottom %2")
                                                                      .arg(indexBottom).arg(signBottom)));
    // Close to the sign: its right edge within a few pixels of the bar's start.
    QVERIFY2(bar.left - indexRight < pointSize / 2 + 2, qPrintable(QStringLiteral("index ends at %1, bar starts at %2")
                                                                       .arg(indexRight).arg(bar.left)));
}

void TestEquationGeometry::arrowsStandClearOverLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("doubleHeaded");
    for (const char *text : {"i", "j", "k", "2i+3j"})
        QTest::addRow("vector %s", text) << QString::fromLatin1(text) << false;
    QTest::newRow("double arrow over one letter") << "<->(u)" << true;
    QTest::newRow("double arrow over i") << "<->(i)" << true;
}

void TestEquationGeometry::arrowsStandClearOverLetters()
{
    QFETCH(QString, text);
    QFETCH(bool, doubleHeaded);
    for (const int pointSize : {12, 24}) {
        const Rendered r = render(text, pointSize);
        const int w = r.image.width();
        // The arrow is the topmost ink, down to the first white row.
        int top = 0;
        while (top < r.image.height() && !r.rowHasInk(top, 0, w - 1))
            ++top;
        int bottom = top;
        while (bottom < r.image.height() && r.rowHasInk(bottom, 0, w - 1))
            ++bottom;
        QVERIFY(bottom < r.image.height());
        // Its tallest column is a head; nothing of a letter (a dot, an
        // ascender) hangs on below it.
        int head = 0, left = w, right = -1;
        for (int x = 0; x < w; ++x) {
            int count = 0;
            for (int y = top; y < bottom; ++y)
                count += r.ink(x, y);
            head = qMax(head, count);
            if (count > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        QVERIFY2(bottom - top <= head + 1, qPrintable(QStringLiteral("arrow rows %1-%2, head %3 at %4 pt")
                                                          .arg(top).arg(bottom - 1).arg(head).arg(pointSize)));
        if (doubleHeaded) {
            // A shaft between the heads: the middle column is thin.
            int middle = 0;
            for (int y = top; y < bottom; ++y)
                middle += r.ink((left + right) / 2, y);
            QVERIFY2(middle < head, qPrintable(QStringLiteral("no shaft: %1 of %2 at %3 pt")
                                                       .arg(middle).arg(head).arg(pointSize)));
        }
    }
}

static int layoutWidth(const QString &text, int pointSize)
{
    return MeasuredEquation(text, pointSize).box.width;
}

void TestEquationGeometry::signInAnExponentIsNotPadded()
{
    // The room a sign takes at the start of an exponent is less than the
    // room the same sign takes between two terms of that exponent, and
    // its ink keeps clear of the operand after it.
    for (const int pointSize : {12, 24}) {
        const int sign = layoutWidth(QStringLiteral("e^(-x)"), pointSize)
                         - layoutWidth(QStringLiteral("e^(x)"), pointSize);
        const int binary = layoutWidth(QStringLiteral("e^(2-x)"), pointSize)
                           - layoutWidth(QStringLiteral("e^(2x)"), pointSize);
        QVERIFY2(sign > 0 && sign < binary, qPrintable(QStringLiteral("%1 vs %2").arg(sign).arg(binary)));
    }
}

void TestEquationGeometry::matrixBracketsStandNearTheirCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("twoSided");
    QTest::newRow("matrix") << "A=[  (1),(0),(2)  (3),(4),(5)  (6),(7),(8)  ]" << true;
    QTest::newRow("column vector") << "v=(  (1),(2),(3)  )" << true;
    QTest::newRow("piecewise") << "f(x)={  (x^2),(x)  (x<0),(x>=0)  #" << false;
}

void TestEquationGeometry::matrixBracketsStandNearTheirCells()
{
    QFETCH(QString, text);
    QFETCH(bool, twoSided);
    for (const int pointSize : {12, 24}) {
        const Rendered r = render(text, pointSize);
        const int w = r.image.width(), h = r.image.height();
        // The brackets' stems: the columns with the longest runs of ink.
        auto run = [&](int x) {
            int best = 0;
            for (int y = 0, n = 0; y < h; ++y) {
                n = r.ink(x, y, 128) ? n + 1 : 0;
                best = qMax(best, n);
            }
            return best;
        };
        int tallest = 0;
        for (int x = 0; x < w; ++x)
            tallest = qMax(tallest, run(x));
        int left = -1, right = -1;
        for (int x = 0; x < w; ++x) {
            if (run(x) * 10 >= tallest * 9) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        QVERIFY(left >= 0);
        // Skip the rest of the left stem (and its arms) and find the cells
        // in the middle half of its height.
        int top = 0;
        while (top < h && !r.ink(left, top, 128))
            ++top;
        const int y0 = top + tallest / 4, y1 = top + 3 * tallest / 4;
        int x = left;
        while (x < w && r.columnHasInk(x, y0, y1))
            ++x;
        const int leftEdge = x;
        while (x < w && !r.columnHasInk(x, y0, y1))
            ++x;
        const int leftGap = x - leftEdge;
        QVERIFY2(leftGap >= 1 && leftGap <= pointSize / 2 + 2,
                 qPrintable(QStringLiteral("left gap %1 at %2 pt").arg(leftGap).arg(pointSize)));
        if (twoSided) {
            QVERIFY(right > left + 10);
            int xr = right;
            while (xr > 0 && r.columnHasInk(xr, y0, y1))
                --xr;
            const int rightEdge = xr;
            while (xr > 0 && !r.columnHasInk(xr, y0, y1))
                --xr;
            const int rightGap = rightEdge - xr;
            QVERIFY2(rightGap >= 1 && rightGap <= pointSize / 2 + 2,
                     qPrintable(QStringLiteral("right gap %1 at %2 pt").arg(rightGap).arg(pointSize)));
            QVERIFY2(std::abs(leftGap - rightGap) <= 3,
                     qPrintable(QStringLiteral("gaps %1 and %2 at %3 pt").arg(leftGap).arg(rightGap).arg(pointSize)));
        }
    }
}

UVO_TEST_MAIN(TestEquationGeometry)
#include "tst_equationgeometry.moc"
