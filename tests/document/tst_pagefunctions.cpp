// Lines of a rewritten function text matched with the lines they continue.
#include "common/uvotest.h"
#include "document/pagefunctions.h"

// Runs ::followLines over small lists of texts and compares the index vector it returns. Entry i
// of that vector belongs to old line i and holds the index of the new line that continues it, or
// -1 when none does. The slots ending in _data build the rows, and QtTest runs the slot of the
// same name once per row. One pair passes the two texts alone and also checks rules that hold for
// any row; the other adds a vector saying which old line a new one was typed from.
class TestPageFunctions : public QObject
{
    Q_OBJECT
private slots:
    void followLines_data();
    void followLines();
    void typedFromLine_data();
    void typedFromLine();
};

void TestPageFunctions::followLines_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QVector<int>>("expected");
    const QStringList abc{"y=x", "y=2x", "y=3x"};
    QTest::newRow("unchanged") << abc << abc << QVector<int>{0, 1, 2};
    QTest::newRow("edited in place") << abc << QStringList{"y=x", "y=2", "y=3x"} << QVector<int>{0, 1, 2};
    // No text survives, so the whole list is one gap and its lines pair by order.
    QTest::newRow("all edited in place") << abc << QStringList{"a", "b", "c"} << QVector<int>{0, 1, 2};
    QTest::newRow("middle removed") << abc << QStringList{"y=x", "y=3x"} << QVector<int>{0, -1, 1};
    QTest::newRow("first removed") << abc << QStringList{"y=2x", "y=3x"} << QVector<int>{-1, 0, 1};
    QTest::newRow("last removed") << abc << QStringList{"y=x", "y=2x"} << QVector<int>{0, 1, -1};
    QTest::newRow("line inserted") << abc << QStringList{"y=x", "y=x^2", "y=2x", "y=3x"}
                                   << QVector<int>{0, 2, 3};
    QTest::newRow("inserted at the front") << abc << QStringList{"", "y=x", "y=2x", "y=3x"}
                                           << QVector<int>{1, 2, 3};
    // Only y=3x is unchanged. The gap before it holds two old lines and one new one; the first old
    // line takes it and the second gets -1.
    QTest::newRow("two lines joined") << abc << QStringList{"y=xy=2x", "y=3x"} << QVector<int>{0, -1, 1};
    // b has no new line between a and c, so it gets -1 rather than e; d lies after c and continues
    // as e at 2.
    QTest::newRow("removed and another edited") << QStringList{"a", "b", "c", "d"} << QStringList{"a", "c", "e"}
                                                << QVector<int>{0, -1, 1, 2};
    QTest::newRow("two removed apart") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a", "c", "e"}
                                       << QVector<int>{0, -1, 1, -1, 2};
    QTest::newRow("all removed") << abc << QStringList{} << QVector<int>{-1, -1, -1};
    QTest::newRow("from nothing") << QStringList{} << abc << QVector<int>{};
    QTest::newRow("one line replaced by two") << QStringList{"a"} << QStringList{"b", "c"} << QVector<int>{0};
    // Unchanged lines keep their identity wherever they moved, also in a
    // text of as many lines as before.
    QTest::newRow("first removed, a new last line") << abc << QStringList{"y=2x", "y=3x", "y=5"}
                                                    << QVector<int>{-1, 0, 1};
    QTest::newRow("last moved to the top") << abc << QStringList{"y=3x", "y=x", "y=2x"} << QVector<int>{1, 2, 0};
    QTest::newRow("first moved to the end") << abc << QStringList{"y=2x", "y=3x", "y=x"} << QVector<int>{2, 0, 1};
    QTest::newRow("two swapped, the last edited") << abc << QStringList{"y=2x", "y=x", "y=4x"}
                                                  << QVector<int>{1, 0, 2};
    QTest::newRow("reversed") << abc << QStringList{"y=3x", "y=2x", "y=x"} << QVector<int>{2, 1, 0};
    // An edited line takes the place of one in its gap between lines kept
    // in order, never one beyond them.
    QTest::newRow("moved to the top, the middle edited") << abc << QStringList{"y=3x", "y=x", "y=4x"}
                                                         << QVector<int>{1, 2, 0};
    QTest::newRow("a new line beside a moved one") << abc << QStringList{"y=3x", "y=5", "y=x", "y=2x"}
                                                   << QVector<int>{2, 3, 0};
    // Copies: those kept in order pair first, then the others in order.
    QTest::newRow("first of two copies removed") << QStringList{"a", "b", "a"} << QStringList{"b", "a"}
                                                 << QVector<int>{-1, 0, 1};
    QTest::newRow("a copy moved") << QStringList{"a", "b", "a"} << QStringList{"a", "a", "b"}
                                  << QVector<int>{0, 2, 1};
    QTest::newRow("edited into a copy of the line above") << QStringList{"a", "b"} << QStringList{"a", "a"}
                                                          << QVector<int>{0, 1};
    // The old a has to pair with the second copy. With the first, no new line would be left ahead
    // of it for b to continue as.
    QTest::newRow("edited into a copy of the line below") << QStringList{"b", "a"} << QStringList{"a", "a"}
                                                          << QVector<int>{0, 1};
    QTest::newRow("two copies moved") << QStringList{"a", "a", "b"} << QStringList{"b", "a", "a"}
                                      << QVector<int>{1, 2, 0};
}

void TestPageFunctions::typedFromLine_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // One entry per new line: the index of the old line it was typed from, or -1 for no hint.
    QTest::addColumn<QVector<int>>("cameFrom");
    QTest::addColumn<QVector<int>>("expected");
    const QStringList abc{"a", "b", "c"};
    // Without the hint, order alone would give b2 to a, as in the joined lines row above.
    QTest::newRow("the line it was typed from, in its gap")
        << abc << QStringList{"b2", "c"} << QVector<int>{1, -1} << QVector<int>{-1, 0, 1};
    QTest::newRow("the lines before it pair with those before")
        << abc << QStringList{"x", "b2", "c"} << QVector<int>{-1, 1, -1} << QVector<int>{0, 1, 2};
    QTest::newRow("a removed line before it goes")
        << abc << QStringList{"b2", "x", "c"} << QVector<int>{1, -1, -1} << QVector<int>{-1, 0, 2};
    QTest::newRow("beyond a line kept in order")
        << abc << QStringList{"c", "a2", "b"} << QVector<int>{-1, 0, -1} << QVector<int>{1, 2, 0};
    // The hint ties x to b, but b still stands at 1 with its own text, so x continues nothing.
    QTest::newRow("an unchanged line wins over a typed one")
        << abc << QStringList{"a", "b", "c", "x"} << QVector<int>{-1, -1, -1, 1} << QVector<int>{0, 1, 2};
}

void TestPageFunctions::typedFromLine()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QVector<int>, cameFrom);
    QFETCH(QVector<int>, expected);
    // The :: is needed, since inside the class the plain name finds the test slot instead.
    QCOMPARE(::followLines(before, after, cameFrom), expected);
}

void TestPageFunctions::followLines()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QVector<int>, expected);
    const QVector<int> result = ::followLines(before, after);
    // A mismatch returns here, so the loop below can index before by positions in result.
    QCOMPARE(result, expected);
    // Every line continues at most one old line, and an old line goes on
    // as an unchanged one when there is a copy of it left over.
    QVector<bool> continued(after.size(), false);
    for (int i = 0; i < result.size(); ++i) {
        const int j = result[i];
        if (j < 0) {
            // A dropped line is acceptable if its text is gone or had more copies before. With a,
            // b, a turned into b, a, the first a may drop because 2 > 1.
            QVERIFY(!after.contains(before[i]) || before.count(before[i]) > after.count(before[i]));
            continue;
        }
        // The range test comes first so that continued is not indexed past its end.
        QVERIFY(j < after.size() && !continued[j]);
        continued[j] = true;
    }
}

UVO_TEST_MAIN(TestPageFunctions)
#include "tst_pagefunctions.moc"
