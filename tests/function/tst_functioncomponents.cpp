#include "common/uvotest.h"
#include "function/uvofunctioncomponents.h"

// Cutting a function's text into components, and the function kind that
// follows from the form flags.
class TestFunctionComponents : public QObject
{
    Q_OBJECT

private slots:
    void splitItems_data();
    void splitItems();
    void findAndAssign();
    void kinds_data();
    void kinds();
};

void TestFunctionComponents::splitItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("texts");
    QTest::newRow("expression and interval") << "y=x^2[0,5]" << "," << "7 3" << "y=x^2|[0,5]";
    QTest::newRow("point") << "(1,2)" << "," << "5" << "(1,2)";
    QTest::newRow("sum of points") << "(1,2)+(3,4)" << "," << "5 1 5" << "(1,2)|+|(3,4)";
    QTest::newRow("polar point") << "p(2,30)" << "," << "11 5" << "p|(2,30)";
    QTest::newRow("capital P is text") << "P(2,30)" << "," << "7 5" << "P|(2,30)";
    QTest::newRow("vector") << "<1,2>" << "," << "4" << "<1,2>";
    QTest::newRow("parametric") << "x=cos(t);y=sin(t)" << "," << "7 7" << "x=cos(t)|y=sin(t)";
    QTest::newRow("parametric with range") << "x=t;y=t^2;0<t<5" << "," << "7 7 7"
                                           << "x=t|y=t^2|0<t<5";
    QTest::newRow("half-open interval") << "y=x[0,5)" << "," << "7 3" << "y=x|[0,5)";
    QTest::newRow("nested brackets") << "y=x^2((0),(1))" << "," << "7 5" << "y=x^2|((0),(1))";
    QTest::newRow("separator outside brackets") << "y=x,3" << "," << "6" << "y=x,3";
    QTest::newRow("braces do not group") << "{1,2}" << "," << "6" << "{1,2}";
    QTest::newRow("two intervals") << "y=x[0,1][2,3]" << "," << "7 3 3" << "y=x|[0,1]|[2,3]";
    QTest::newRow("only separators") << ";;,;" << "," << "" << "";
    QTest::newRow("comma locale") << "(1,5;2)" << ";" << "5" << "(1,5;2)";
    QTest::newRow("leading separator") << ",(1,2)" << "," << "5" << "(1,2)";
}

void TestFunctionComponents::splitItems()
{
    QFETCH(QString, text);
    QFETCH(QString, list);
    QFETCH(QString, kinds);
    QFETCH(QString, texts);
    UvoFunctionComponents c;
    const QChar listSep = list.at(0);
    c.splitItems(text, listSep, listSep == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(':'));
    QStringList k, t;
    for (const UvoFunctionComponent &x : c.components) {
        k << QString::number(x.kind);
        t << x.text;
        QCOMPARE(x.secondText(), x.text);
    }
    QCOMPARE(k.join(' '), kinds);
    QCOMPARE(t.join('|'), texts);
}

void TestFunctionComponents::findAndAssign()
{
    UvoFunctionComponents c;
    c.splitItems("(1,2)+(3,4)", QLatin1Char(','), QLatin1Char(';'));
    QCOMPARE(c.find(UvoComponentKind::Pair, 2).text, QString("(3,4)"));
    const UvoFunctionComponent none = c.find(UvoComponentKind::Pair, 3);
    QCOMPARE(none.kind, 0);
    QVERIFY(none.text.isEmpty() && none.secondText().isEmpty());
    QCOMPARE(c.componentText(7), QString());
    c.add(QString(), "x", 7);
    QCOMPARE(c.count(), 3);

    c.valid = c.pointForm = true;
    c.note = "n";
    UvoFunctionComponents copy;
    copy.splitItems("a;b;c;d", QLatin1Char(','), QLatin1Char(';'));
    copy = c;
    QCOMPARE(copy.count(), 3);
    QVERIFY(copy.valid && copy.pointForm && !copy.notPlottable);
    QCOMPARE(copy.note, QString("n"));
    copy.clear();
    QCOMPARE(copy.count(), 0);
    QVERIFY(copy.valid);
}

void TestFunctionComponents::kinds_data()
{
    // Flags in the order: other, polar, x(t), y(t), explicit, point, valid,
    // complex, slope, not plottable.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("kind");
    QTest::newRow("new function") << "0000000000" << 0;
    QTest::newRow("not plottable wins") << "0000111001" << 12;
    QTest::newRow("invalid") << "0000100000" << 0;
    QTest::newRow("y of x") << "0000101000" << 1;
    QTest::newRow("x of y") << "1000101000" << 2;
    QTest::newRow("polar") << "0100001000" << 3;
    QTest::newRow("polar explicit") << "0100101000" << 3;
    QTest::newRow("angle of r, explicit") << "1100101000" << 4;
    QTest::newRow("parametric") << "0011001000" << 5;
    QTest::newRow("points") << "0000011000" << 6;
    QTest::newRow("polar points") << "0100011000" << 7;
    QTest::newRow("explicit points") << "0000111000" << 12;
    QTest::newRow("implicit") << "0000001000" << 8;
    QTest::newRow("other variable alone") << "1000001000" << 12;
    QTest::newRow("complex") << "0000001100" << 9;
    QTest::newRow("complex polar") << "0100001100" << 10;
    QTest::newRow("slope field") << "0000001010" << 11;
    QTest::newRow("slope field explicit") << "0000101010" << 11;
    QTest::newRow("domain and points") << "0000011000" << 6;
    QTest::newRow("mixture") << "0010011000" << 12;
}

void TestFunctionComponents::kinds()
{
    QFETCH(QString, flags);
    QFETCH(int, kind);
    UvoFunctionComponents c;
    bool *f[] = {&c.otherVariableForm, &c.polarForm, &c.hasXOfT, &c.hasYOfT, &c.explicitForm,
                 &c.pointForm, &c.valid, &c.complexForm, &c.slopeField, &c.notPlottable};
    for (int i = 0; i < 10; ++i)
        *f[i] = flags.at(i) == QLatin1Char('1');
    QCOMPARE(c.kind(), kind);
}

UVO_TEST_MAIN(TestFunctionComponents)
#include "tst_functioncomponents.moc"
