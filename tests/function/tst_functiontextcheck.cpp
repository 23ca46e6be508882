// Which typed function texts can be read: a text whose brackets do not
// pair up, or with an operator that lacks an operand, is kept as typed but
// not drawn, and the check says why; every other text draws as before.
#include "common/uvotest.h"
#include "function/functiontextcheck.h"
#include "function/uvoalgebrabridge.h"
#include "testfunctions.h"

class TestFunctionTextCheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { UvoAlgebraBridge::instance().setProgram("mathomatic"); }

    void mistypedTextIsNotDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        const QString open = "a bracket is opened but never closed";
        const QString closed = "a bracket is closed that was never opened";
        QTest::newRow("sine without its bracket closed") << "y=sin(" << open;
        QTest::newRow("root without its bracket closed") << "y=sqrt(x" << open;
        QTest::newRow("brackets the wrong way round") << "y=)x(" << closed;
        QTest::newRow("brace") << "y=x{" << "a brace is opened but never closed";
        QTest::newRow("power twice") << "y=x^^2" << "\"^\" is missing an operand";
        QTest::newRow("product without its right side") << "y=2*" << "\"*\" is missing an operand";
        QTest::newRow("sum without its right side") << "y=x+" << "\"+\" is missing an operand";
        QTest::newRow("product without its left side") << "y=*x" << "\"*\" is missing an operand";
        QTest::newRow("quotient of nothing") << "y=x/" << "\"/\" is missing an operand";
        QTest::newRow("sine of nothing") << "y=sin()" << "\"sin\" is missing an operand";
        QTest::newRow("nothing after the equals sign") << "y=" << "\"=\" is missing an operand";
        QTest::newRow("second part of a curve") << "x=cos(t);y=t*" << "\"*\" is missing an operand";
        QTest::newRow("inequality") << "y<x^" << "\"^\" is missing an operand";
    }
    void mistypedTextIsNotDrawn()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        ViewPlane plane;
        const UvoFunction5 f = plotted(&plane, text);
        QVERIFY(!f.compiled);
        QVERIFY(f.sampledSections.empty());
        QCOMPARE(f.options.equationText, text); // kept as typed
        QCOMPARE(UvoFunctionTextCheck::problem(f), why);
    }

    // Texts that read fully: signs in front, products without a sign,
    // intervals that mix brackets, points, curves and relations ("=/" is
    // the sign for "not equal").
    void readableTextDrawsAsBefore_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"y=x^2", "y=-x+3", "y=+x", "y=2^-x", "y=x*-2", "y=(x)(x)", "y=2x", "y=|x|",
                                 "y=x!", "y=sin x", "y=\u00b1sqrt(x)", "x^2+y^2=9", "y'=x+y", "x=cos(t);y=sin(t)",
                                 "y=x;[0,1)", "y=x;(0,1]", "(1,2)", "y<a", "y>2", "r=2sin(2q)", "y=(x^2-1)/(x-1)",
                                 "y=e^(-x^2)", "y=/x"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void readableTextDrawsAsBefore()
    {
        QFETCH(QString, text);
        ViewPlane plane;
        const UvoFunction5 f = plotted(&plane, text);
        QCOMPARE(UvoFunctionTextCheck::problem(f), QString());
        QVERIFY(f.compiled);
    }

    void lineMessageNamesTheLine()
    {
        QCOMPARE(UvoFunctionTextCheck::lineMessage(1, "a bracket is opened but never closed"),
                 QStringLiteral("Line 2 cannot be read: a bracket is opened but never closed."));
    }

    // Beside the preview the first three lines are named with their
    // reasons, then how many more; the status bar names a single line with
    // its reason, and several by their numbers only, the first four.
    void messagesOfSeveralLines_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("status");
        const QString open = QStringLiteral("Line %1 cannot be read: a bracket is opened but never closed.");
        QTest::newRow("none") << QList<int>() << QStringList() << QString();
        QTest::newRow("one") << QList<int>{1} << QStringList{open.arg(2)} << open.arg(2);
        QTest::newRow("three") << QList<int>{1, 2, 4} << QStringList{open.arg(2), open.arg(3), open.arg(5)}
                               << "Lines 2, 3, 5 cannot be read";
        QTest::newRow("four") << QList<int>{1, 2, 4, 5}
                              << QStringList{open.arg(2), open.arg(3), open.arg(5), "and 1 more line cannot be read"}
                              << "Lines 2, 3, 5, 6 cannot be read";
        QTest::newRow("seven") << QList<int>{1, 2, 4, 5, 6, 7, 11}
                               << QStringList{open.arg(2), open.arg(3), open.arg(5), "and 4 more lines cannot be read"}
                               << "Lines 2, 3, 5, 6 \u2026 cannot be read";
    }
    void messagesOfSeveralLines()
    {
        QFETCH(QList<int>, lines);
        QFETCH(QStringList, shown);
        QFETCH(QString, status);
        QList<UvoFunctionTextCheck::UnreadableLine> unreadable;
        for (int line : lines)
            unreadable.append({line, QStringLiteral("a bracket is opened but never closed")});
        QCOMPARE(UvoFunctionTextCheck::linesMessage(unreadable), shown.join('\n'));
        QCOMPARE(UvoFunctionTextCheck::shortLinesMessage(unreadable), status);
    }
};

UVO_TEST_MAIN(TestFunctionTextCheck)
#include "tst_functiontextcheck.moc"
