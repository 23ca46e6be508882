#include "common/uvotest.h"
#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "function/uvofunction5.h"
#include "testfunctions.h"

// Default start, step and row count of a table of values.
class TestTableValues : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void unusableAxisTexts_data();
    void unusableAxisTexts();
    void pointsMode();
};

void TestTableValues::defaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("rows");

    // The view is -10 .. 10 with step 1 along x, -5 .. 5 with step 0.5 along y.
    QTest::newRow("y of x") << "y=x^2" << 1 << "-10" << "1" << 21;
    QTest::newRow("x of y") << "x=y^2" << 1 << "-5" << "0.5" << 21;
    QTest::newRow("polar in radians") << "r=2" << 1 << "0" << "pi/6" << 13;
    QTest::newRow("polar in degrees") << "r=2" << 0 << "0" << "30" << 13;
    // 30 degrees in gradians, rather than a step of 0 that repeats one row.
    QTest::newRow("polar in gradians") << "r=2" << 2 << "0" << "100/3" << 13;
    QTest::newRow("parametric over 0 .. 20") << "x=t;y=t^2" << 1 << "0" << "1" << 21;
    QTest::newRow("parametric over its own range") << "x=t;y=t^2;[2,4]" << 1 << "2" << "0.1"
                                                   << 21;
    QTest::newRow("implicit relation") << "sin(x)+sin(y)=1" << 1 << "0" << "0" << 13;
    QTest::newRow("slope field") << "y'=x" << 1 << "0" << "0" << 13;
}

void TestTableValues::defaults()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    ViewPlane plane(angleSystem);
    plane.setView(-10, 10, -10, 10);
    plane.y.minimum = -5;
    plane.y.maximum = 5;
    plane.y.majorStep = 0.5;
    UvoFunction5 f = compiled(text, &plane);
    QVERIFY(f.compiled);
    QTEST(f.tableStartText(), "start");
    QTEST(f.tableStepText(), "step");
    QTEST(f.tableRowCount(), "rows");
    QFETCH(QString, step);
    QVERIFY(step == "0" || textToNumber(step, true) > 0);
}

void TestTableValues::unusableAxisTexts_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("start");

    QTest::newRow("typed as multiples of pi") << "-2pi" << "2pi" << "pi/2" << 9 << "-2pi";
    QTest::newRow("zero step") << "-10" << "10" << "0" << 13 << "-10";
    QTest::newRow("unreadable step") << "-10" << "10" << "step" << 13 << "-10";
    QTest::newRow("power of ten step") << "-10" << "10" << "1e3" << 13 << "-10";
    // The limits are read as the axis reads them, which draws from 0 where
    // a limit does not read (1e3 counted to 35.3, 13 times e), and the
    // table starts there (it read "Undefined" from an empty x Min).
    QTest::newRow("unreadable limit") << "left" << "10" << "1" << 11 << "0";
    QTest::newRow("power of ten minimum") << "1e3" << "10" << "1" << 11 << "0";
    QTest::newRow("slider letter minimum") << "-5a" << "10" << "1" << 11 << "0";
    QTest::newRow("power of ten limit") << "-10" << "1e3" << "1" << 11 << "-10";
    QTest::newRow("slider letter limit") << "-10" << "5a" << "1" << 11 << "-10";
    // The forms a value text takes, read as written.
    // The first row is shown as it is read, and the axis reads a degree
    // sign as no part of its number.
    QTest::newRow("blanks") << "- 2 pi" << "2 pi" << "pi / 2" << 9 << "-2pi";
    QTest::newRow("star and capitals") << "-2*PI" << "2*pi" << "PI/2" << 9 << "-2pi";
    QTest::newRow("plus signs") << "+2" << "+10" << "+1" << 9 << "2";
    QTest::newRow("minus sign and comma") << "\u22122,5" << "2,5" << "0,5" << 11 << "-2.5";
    QTest::newRow("degree signs") << "-90\u00b0" << "90\u00b0" << "30\u00b0" << 7 << "-90";
    QTest::newRow("negative step") << "-10" << "10" << "-1" << 13 << "-10";
    QTest::newRow("too many rows") << "-10" << "10" << "0.00001" << 13 << "-10";
}

void TestTableValues::unusableAxisTexts()
{
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, step);
    ViewPlane plane;
    plane.x.minimumText = minimum;
    plane.x.maximumText = maximum;
    plane.x.majorStepText = step;
    UvoFunction5 f(&plane);
    f.options.equationText = "y=x";
    f.compile();
    QTEST(f.tableRowCount(), "rows");
    // The first row is where the axis starts.
    QTEST(f.tableStartText(), "start");
    QVERIFY(!f.tableStepText().contains(QChar(0x00B0)));
}

void TestTableValues::pointsMode()
{
    ViewPlane plane;
    UvoFunction5 f(&plane);
    f.options.equationText = "y=x^2";
    f.options.plotAsPoints = true;
    f.options.pointStepText = "0.5";
    f.compile();
    // Without samples: the defaults.
    QCOMPARE(f.tableStartText(), QString("0"));
    QCOMPARE(f.tableRowCount(), 13);
    QCOMPARE(f.tableStepText(), QString("0.5"));

    // Samples 3 .. 17 of 20 visible: one row for each of the 15.
    UvoSampleBuffer buffer;
    for (int i = 0; i < 20; ++i) {
        UvoCurveSample s;
        s.point = UvoPoint(i * 0.5 - 4.25, i);
        s.visible = i >= 3 && i <= 17;
        buffer.samples.append(s);
    }
    f.sampledSections.push_back(buffer);
    QCOMPARE(f.tableRowCount(), 15);
    QCOMPARE(f.tableStartText(), QString("-2.75"));
    QCOMPARE(f.currentSamples, &f.sampledSections.front());

    // An x = f(y) function starts at the y of its first visible sample.
    UvoFunction5 g = f;
    g.options.equationText = "x=y^2";
    g.compile();
    g.sampledSections.push_back(buffer);
    QCOMPARE(g.tableStartText(), QString("3"));

    // The table steps as the points do: a step the points read as a
    // typed number ("1e3" is a point every 1000) or as an expression is
    // that step, where the table once read "Undefined" after its first
    // row; a negative or zero step is the one the points take.
    const struct
    {
        const char *typed;
        const char *step;
    } steps[] = {{"1e3", "1000"}, {"2,5E-1", "0.25"}, {"-2", "2"},
                 {"0", "1"}, {"pi/4", "pi/4"}, {"2 pi", "2 pi"}, {"\u22120,5", "0.5"}};
    for (const auto &step : steps) {
        UvoFunction5 h = f;
        h.options.pointStepText = QString::fromUtf8(step.typed);
        QCOMPARE(h.tableStepText(), QString::fromUtf8(step.step));
        QCOMPARE(valueTextToDouble(h.tableStepText()), h.pointStep());
    }

    // No visible sample: no rows.
    for (UvoCurveSample &s : f.sampledSections.front().samples)
        s.visible = false;
    QCOMPARE(f.tableRowCount(), 0);
    QCOMPARE(f.tableStartText(), QString("0"));
}

UVO_TEST_MAIN(TestTableValues)
#include "tst_tablevalues.moc"
