// Defaults, presets, resets and copying of the plane options records.
#include "common/uvotest.h"

#include "foundation/undefinedvalues.h"
#include "plane/uvooptionplane5.h"

// Checks how UvoOptionPlane5 and the UvoAxisOptions records it holds are filled in by defaults,
// partly restored by resets and presets, and copied from one record to another. Each test builds
// its own records, so no state passes between tests or rows. Most tests first plant values that
// differ from the expected outcome, then make one call and compare fields, which shows both what
// the call overwrites and what it leaves alone. The table-driven tests also fix the results for
// kinds, names, angle systems and axis types that have no special case.
class TestPlaneOptionsRecord : public QObject
{
    Q_OBJECT

private slots:
    void standardDefaults();
    // Qt Test pairs slots by name: the _data slot fills a table, and the slot without the suffix
    // runs once per row. Renaming one without the other breaks the pairing.
    void axisNameChoosesNotations_data();
    void axisNameChoosesNotations();
    void defaultKinds_data();
    void defaultKinds();
    void resetKeepsDisplayChoices();
    void squarePresetKeepsOriginStyle();
    void trigPreset_data();
    void trigPreset();
    void copyKeepsLayoutHints();
    void axisTypeLayout_data();
    void axisTypeLayout();
    void categoryCount_data();
    void categoryCount();
};

void TestPlaneOptionsRecord::standardDefaults()
{
    UvoOptionPlane5 p;
    // Set before setDefaults so that the 3.0 checked further down can only have survived the call.
    p.TriGraph_GridPen.setWidthPoints(3.0); // setDefaults leaves this pen alone
    p.setDefaults(0, QStringLiteral("Plane"));

    // All three axes must share these values; what sets them apart, such as AxisType and the end
    // notation, is compared after the loop.
    for (const UvoAxisOptions *a : {&p.x, &p.y, &p.s}) {
        QCOMPARE(a->Min, QStringLiteral("-10"));
        QCOMPARE(a->Max, QStringLiteral("10"));
        QVERIFY(a->AutoMajor && a->AutoMinor);
        QCOMPARE(a->Major, QStringLiteral("2"));
        QCOMPARE(a->Minor, QStringLiteral("1"));
        QCOMPARE(a->AxisPen.widthPoints(), 0.75);
        QCOMPARE(a->MajorTickPen.widthPoints(), 0.75);
        QCOMPARE(a->AxisPen.color(), QColor(Qt::black));
        QCOMPARE(a->ArrowRatio, 2.0);
        QVERIFY(a->NotateEndFont.italic());
        QVERIFY(!a->ScaleFont.italic());
        QCOMPARE(a->ScaleFont.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(a->ScaleFont.pointSize(), 12);
    }
    QCOMPARE(p.x.AxisType, 1);
    QCOMPARE(p.y.AxisType, 2);
    QCOMPARE(p.s.AxisType, 0);
    QCOMPARE(p.y.NotateEnd, QStringLiteral("y"));
    // The supplementary axis is labelled x, not s, in line with the "Plane-s" row of the axis name
    // test.
    QCOMPARE(p.s.NotateEnd, QStringLiteral("x"));
    // QCOMPARE needs both sides to have the same type, so the enumerator is cast to the int type
    // of the field.
    QCOMPARE(p.ShowOriginStyle, int(UvoOptionPlane5::OriginCircle));
    QCOMPARE(p.xScaleMeasurement, 1000.0);
    QCOMPARE(p.yScaleMeasurement, 1000.0);
    QCOMPARE(p.KeyZoomRatio, 1.33);
    QCOMPARE(p.BackgroundColor, QColor(Qt::white));
    QCOMPARE(p.ShowOriginPen.widthText(), QStringLiteral("1pt"));
    QCOMPARE(p.TriGraph_GridPen.widthPoints(), 3.0);
    QCOMPARE(p.TriGraph_B, QStringLiteral("B"));

    QCOMPARE(p.grid.PolarRays, 24);
    QCOMPARE(p.grid.xGridMajorPen.color(), QColor(150, 150, 150));
    QCOMPARE(p.grid.yGridMinorPen.color(), QColor(200, 200, 200));
    QCOMPARE(p.grid.yGridMinorPen.widthPoints(), 0.5);
    QCOMPARE(p.grid.MinorDotColor, QColor(255, 0, 0));
    QCOMPARE(p.grid.MajorDotSize, 6);
}

void TestPlaneOptionsRecord::axisNameChoosesNotations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("endAlt");
    QTest::newRow("x") << "Plane-x" << "x" << "Re(z)";
    QTest::newRow("y") << "UvoG-Axes-y" << "y" << "Im(z)";
    QTest::newRow("z") << "Plane-z" << "z" << "";
    // Names ending in neither y nor z get the x notations, and so does an empty name.
    QTest::newRow("supplementary") << "Plane-s" << "x" << "Re(z)";
    QTest::newRow("empty name") << "" << "x" << "Re(z)";
}

void TestPlaneOptionsRecord::axisNameChoosesNotations()
{
    QFETCH(QString, name);
    UvoAxisOptions a;
    a.setDefaults(name);
    QTEST(a.NotateEnd, "end");
    QTEST(a.NotateEndAlt, "endAlt");

    // reset does not look at the name.
    a.reset(QStringLiteral("Plane-y"));
    // In the rows other than y, a reset that read its argument would have changed NotateEnd to "y"
    // here.
    QTEST(a.NotateEnd, "end");
}

void TestPlaneOptionsRecord::defaultKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QString>("yMin");
    QTest::addColumn<QString>("yMax");
    QTest::addColumn<int>("yType");
    QTest::addColumn<int>("sType");
    QTest::addColumn<bool>("autoLimits");
    QTest::addColumn<bool>("supplementary");
    QTest::newRow("0") << 0 << "-10" << "10" << "-10" << "10" << 2 << 0 << false << false;
    QTest::newRow("1") << 1 << "-10" << "10" << "-10" << "10" << 0 << 0 << false << false;
    QTest::newRow("2") << 2 << "-10" << "10" << "-10" << "10" << 0 << 0 << false << false;
    // Kind 3 gets its narrow ranges, automatic limits and y AxisType 2 from setDefaults only; the
    // reset test passes the same kind to reset and gets -10 to 10 with y AxisType 0.
    QTest::newRow("3") << 3 << "-4" << "4" << "0" << "0.5" << 2 << 0 << true << false;
    QTest::newRow("4") << 4 << "0" << "10" << "0" << "10" << 2 << 0 << true << false;
    // Kind 5 is the row with the supplementary axis on: y takes AxisType 3 and s takes 4, which
    // the layout test below places left and right.
    QTest::newRow("5") << 5 << "0" << "10" << "0" << "10" << 3 << 4 << false << true;
    QTest::newRow("unknown") << 9 << "-10" << "10" << "-10" << "10" << 0 << 0 << false << false;
}

void TestPlaneOptionsRecord::defaultKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, autoLimits);
    UvoOptionPlane5 p;
    p.setDefaults(kind, QStringLiteral("Plane"));
    QTEST(p.x.Min, "xMin");
    QTEST(p.x.Max, "xMax");
    QTEST(p.y.Min, "yMin");
    QTEST(p.y.Max, "yMax");
    QCOMPARE(p.x.AxisType, 1);
    QTEST(p.y.AxisType, "yType");
    QTEST(p.s.AxisType, "sType");
    QCOMPARE(p.x.AutoMax && p.x.AutoMin && p.y.AutoMax && p.y.AutoMin, autoLimits);
    // The check above would accept false as soon as one flag is off. This one adds that x.AutoMax
    // and y.AutoMin are both off in the rows that expect false.
    QCOMPARE(p.x.AutoMax || p.y.AutoMin, autoLimits);
    QTEST(p.UseSupplementaryAxis, "supplementary");
}

void TestPlaneOptionsRecord::resetKeepsDisplayChoices()
{
    UvoOptionPlane5 p;
    p.setDefaults(0, QStringLiteral("Plane"));
    // Each value planted here differs from what setDefaults gave or what reset writes, so a kept
    // field and a restored one cannot be confused. StandardGap, for example, goes from 11 back to
    // 5, while KeyZoomRatio stays at 2.0 instead of 1.33.
    p.x.Max = QStringLiteral("99");
    p.x.LogScale = true;
    p.x.TickStyle = 3;
    p.x.ArrowSize = 20;
    p.x.ShowZero = true;
    p.x.NotateEnd = QStringLiteral("t");
    p.x.labels = {QStringLiteral("a")};
    p.grid.PolarRays = 12;
    p.AngleSystem = 1;
    p.KeyZoomRatio = 2.0;
    p.UseSupplementaryAxis = true;
    p.ScaleRestriction = 2;
    p.StandardGap = 11;

    p.reset(3, QStringLiteral("Plane"));

    QCOMPARE(p.x.Max, QStringLiteral("10"));
    QVERIFY(!p.x.LogScale);
    QCOMPARE(p.x.TickStyle, 0);
    QCOMPARE(p.x.AxisPen.widthPoints(), 0.5); // reset pens are thinner than the defaults
    QCOMPARE(p.x.ArrowSize, 20);
    QVERIFY(p.x.ShowZero);
    QCOMPARE(p.x.NotateEnd, QStringLiteral("t"));
    QCOMPARE(p.x.labels, QStringList{QStringLiteral("a")});
    QCOMPARE(p.grid.PolarRays, 24);
    QCOMPARE(p.AngleSystem, 1);
    QCOMPARE(p.KeyZoomRatio, 2.0);
    QVERIFY(p.UseSupplementaryAxis);
    QCOMPARE(p.ScaleRestriction, 0);
    QCOMPARE(p.StandardGap, 5);
    // Kind 3 changes nothing beyond the reset itself: y keeps AxisType 0.
    QCOMPARE(p.x.AxisType, 1);
    QCOMPARE(p.y.AxisType, 0);
    QCOMPARE(p.x.Min, QStringLiteral("-10"));
}

void TestPlaneOptionsRecord::squarePresetKeepsOriginStyle()
{
    UvoOptionPlane5 p;
    p.setDefaults(0, QStringLiteral("Plane"));
    p.ShowOriginStyle = UvoOptionPlane5::Originy;
    p.y.Max = QStringLiteral("3");
    p.setAxesSquare();
    QCOMPARE(p.ShowOriginStyle, int(UvoOptionPlane5::Originy));
    QCOMPARE(p.ScaleRestriction, 1);
    QCOMPARE(p.y.Max, QStringLiteral("10"));
    // The y axis still has AxisType 2 after this preset, whereas reset with kind 3 leaves it at 0.
    QCOMPARE(p.y.AxisType, 2);

    p.setAxesFree();
    QCOMPARE(p.ScaleRestriction, 0);
}

void TestPlaneOptionsRecord::trigPreset_data()
{
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QString>("yMax");
    QTest::addColumn<bool>("cues");
    QTest::newRow("degrees") << 0 << "0" << "360" << "1" << true;
    QTest::newRow("radians") << 1 << "0" << "2pi" << "1" << true;
    // An angle system without a trig range still loses the planted maximum: x.Max goes from "5" to
    // "10", y.Max is "10" rather than "1", and angle cues stay off.
    QTest::newRow("gradians") << 2 << "-10" << "10" << "10" << false;
}

void TestPlaneOptionsRecord::trigPreset()
{
    QFETCH(int, angleSystem);
    UvoOptionPlane5 p;
    p.setDefaults(0, QStringLiteral("Plane"));
    p.AngleSystem = angleSystem;
    p.x.Max = QStringLiteral("5");
    p.setAxesTrig();
    QTEST(p.x.Min, "xMin");
    QTEST(p.x.Max, "xMax");
    QTEST(p.y.Max, "yMax");
    QTEST(p.x.DetectAngleCues, "cues");
    QCOMPARE(p.AngleSystem, angleSystem);
}

void TestPlaneOptionsRecord::copyKeepsLayoutHints()
{
    UvoOptionPlane5 source;
    source.setDefaults(5, QStringLiteral("Plane"));
    source.y.applyAxisTypeLayout(); // vertical hints on the source's y axis
    source.y.labels = {QStringLiteral("a"), QStringLiteral("b")};
    source.y.ArrowRatio = 3.25;
    source.scaleFactor = 2.5;
    source.TriGraph_A = QStringLiteral("P");

    UvoOptionPlane5 target;
    target.setDefaults(0, QStringLiteral("Plane"));
    target.copyFrom(source);

    // Every field travels except the hints, which the receiving axis derives.
    QCOMPARE(target.y.AxisType, 3);
    QCOMPARE(target.y.labels, source.y.labels);
    QCOMPARE(target.y.ArrowRatio, 3.25);
    QCOMPARE(target.scaleFactor, 2.5);
    QCOMPARE(target.TriGraph_A, QStringLiteral("P"));
    QVERIFY(target.UseSupplementaryAxis);
    // Shows that the source really held a true hint, so the false values on the target mean it was
    // not copied. AxisType 3 did arrive, so the target's hints match its type only after
    // applyAxisTypeLayout runs on it.
    QVERIFY(source.y.vertical);
    QVERIFY(!target.y.vertical);
    QVERIFY(!target.y.flipNormal);
}

void TestPlaneOptionsRecord::axisTypeLayout_data()
{
    QTest::addColumn<int>("axisType");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("notationSide");
    QTest::addColumn<bool>("numberSide");
    QTest::addColumn<bool>("flipNormal");
    QTest::newRow("x axis") << 1 << false << true << true << false;
    QTest::newRow("y axis") << 2 << true << false << false << true;
    QTest::newRow("left of three") << 3 << true << false << false << true;
    QTest::newRow("right of three") << 4 << true << true << true << false;
    // A type outside 1 to 4 is laid out like the x axis.
    QTest::newRow("other") << 6 << false << true << true << false;
}

void TestPlaneOptionsRecord::axisTypeLayout()
{
    QFETCH(int, axisType);
    UvoAxisOptions a;
    a.setDefaults(QStringLiteral("Plane-y"));
    // Types 1 and 2 expect opposite hints, so whichever value is left here, at least one row
    // passes only if applyAxisTypeLayout writes the field.
    a.vertical = !a.vertical; // stale hints from another type
    a.flipNormal = !a.flipNormal;
    a.AxisType = axisType;
    a.applyAxisTypeLayout();
    QTEST(a.vertical, "vertical");
    QTEST(a.notationSide, "notationSide");
    QTEST(a.numberSide, "numberSide");
    QTEST(a.flipNormal, "flipNormal");
}

void TestPlaneOptionsRecord::categoryCount_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("max");
    QTest::addColumn<double>("count");
    QTest::newRow("three labels") << QStringList{"a", "b", "c"} << "10" << 3.0;
    // A list holding one empty string counts as no labels, so the count comes from Max, here 7.
    // Two empty strings already count as two categories.
    QTest::newRow("one empty label") << QStringList{""} << "7" << 7.0;
    QTest::newRow("two empty labels") << QStringList{"", ""} << "7" << 2.0;
    // Max is text that may hold an expression: "2pi" gives about 6.283, so the count need not be
    // whole. Text that cannot be read gives UvoFailedStep, which callers must tell apart from a
    // real count.
    QTest::newRow("no labels") << QStringList{} << "2pi" << 2 * M_PI;
    QTest::newRow("unreadable max") << QStringList{} << "x" << UvoFailedStep;
}

void TestPlaneOptionsRecord::categoryCount()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, max);
    UvoAxisOptions a;
    a.setDefaults(QStringLiteral("Plane-x"));
    a.labels = labels;
    a.Max = max;
    QTEST(a.categoryCount(), "count");
}

// Because the Q_OBJECT class is defined in a .cpp file, the moc output has to be included at the
// end, under a name that matches this source file.
UVO_TEST_MAIN(TestPlaneOptionsRecord)
#include "tst_planeoptionsrecord.moc"
