// Lines of a rewritten function text matched with the lines they continue.
#include "common/uvotest.h"
#include "document/pagefunctions.h"

class TestPageFunctions : public QObject
{
    Q_OBJECT
private slots:
    void followLines_data();
    void followLines();
};

void TestPageFunctions::followLines_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QVector<int>>("expected");
    const QStringList abc{"y=x", "y=2x", "y=3x"};
    QTest::newRow("unchanged") << abc << abc << QVector<int>{0, 1, 2};
    QTest::newRow("edited in place") << abc << QStringList{"y=x", "y=2", "y=3x"} << QVector<int>{0, 1, 2};
    QTest::newRow("all edited in place") << abc << QStringList{"a", "b", "c"} << QVector<int>{0, 1, 2};
    QTest::newRow("middle removed") << abc << QStringList{"y=x", "y=3x"} << QVector<int>{0, -1, 1};
    QTest::newRow("first removed") << abc << QStringList{"y=2x", "y=3x"} << QVector<int>{-1, 0, 1};
    QTest::newRow("last removed") << abc << QStringList{"y=x", "y=2x"} << QVector<int>{0, 1, -1};
    QTest::newRow("line inserted") << abc << QStringList{"y=x", "y=x^2", "y=2x", "y=3x"}
                                   << QVector<int>{0, 2, 3};
    QTest::newRow("inserted at the front") << abc << QStringList{"", "y=x", "y=2x", "y=3x"}
                                           << QVector<int>{1, 2, 3};
    QTest::newRow("two lines joined") << abc << QStringList{"y=xy=2x", "y=3x"} << QVector<int>{0, -1, 1};
    QTest::newRow("removed and another edited") << QStringList{"a", "b", "c", "d"} << QStringList{"a", "c", "e"}
                                                << QVector<int>{0, -1, 1, 2};
    QTest::newRow("two removed apart") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a", "c", "e"}
                                       << QVector<int>{0, -1, 1, -1, 2};
    QTest::newRow("all removed") << abc << QStringList{} << QVector<int>{-1, -1, -1};
    QTest::newRow("from nothing") << QStringList{} << abc << QVector<int>{};
    QTest::newRow("one line replaced by two") << QStringList{"a"} << QStringList{"b", "c"} << QVector<int>{0};
}

void TestPageFunctions::followLines()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QVector<int>, expected);
    const QVector<int> result = ::followLines(before, after);
    QCOMPARE(result, expected);
    // Every line continues at most one old line, in order.
    int last = -1;
    for (int j : result) {
        if (j < 0)
            continue;
        QVERIFY(j > last && j < after.size());
        last = j;
    }
}

UVO_TEST_MAIN(TestPageFunctions)
#include "tst_pagefunctions.moc"
