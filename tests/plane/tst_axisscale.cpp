// Axis arithmetic: tick step choice, mapping between values and screen
// points (linear, signed logarithmic, off the scale), fitting to a length
// per unit, and break marks.
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "common/recordingdevice.h"
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "plane/uvoaxis5.h"

namespace {

// A horizontal axis from (0, 100) to (1000, 100) over the given range,
// without any layout.
UvoAxis5 *bareAxis(double low, double high)
{
    // The caller owns the returned axis; the tests here hand it straight to a QScopedPointer. The
    // points, direction and normals are set by hand because no layout runs to derive them.
    auto *axis = new UvoAxis5;
    axis->options.setDefaults(QStringLiteral("Plane-x"));
    axis->options.vertical = false;
    axis->scaleMin = axis->stepMin = low;
    axis->scaleMax = axis->stepMax = high;
    axis->startPoint = axis->lineStart = UvoPoint(0, 100);
    axis->endPoint = axis->lineEnd = UvoPoint(1000, 100);
    axis->direction = UvoPoint(1, 0);
    axis->normal = axis->labelNormal = UvoPoint(0, 1);
    return axis;
}

// A signed logarithmic axis over the given exponents.
UvoAxis5 *logAxis(double nLow, double nHigh, double pLow, double pHigh)
{
    // The linear bounds come from the two high exponents, so logAxis(0, 2, 0, 2) spans -100 to
    // 100. The low exponents say where the decades on each side of zero begin.
    UvoAxis5 *axis = bareAxis(-std::pow(10.0, nHigh), std::pow(10.0, pHigh));
    axis->logScale = true;
    axis->negLowExponent = nLow;
    axis->negHighExponent = nHigh;
    axis->posLowExponent = pLow;
    axis->posHighExponent = pHigh;
    return axis;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The class is
// declared in a source file, so the moc output has to be included at the end for Q_OBJECT to link.
class TestAxisScale : public QObject
{
    Q_OBJECT

private slots:
    void chooseScaleSteps_data();
    void chooseScaleSteps();
    void linearMapping();
    void zeroLengthRange();
    void logMapping();
    void logPointToValueInvertsMapping_data();
    void logPointToValueInvertsMapping();
    void pointToValueFollowsAxisDirection();
    void fitKeepingRectangleScalesRange();
    void fitShorteningAxis();
    void breakMarks_data();
    void breakMarks();
};

void TestAxisScale::chooseScaleSteps_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<bool>("cues");
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<QString>("fixedMajor"); // empty: automatic
    QTest::addColumn<QString>("fixedMinor");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    // The rows expect 0 where the steps are fractions of pi, 1 for degree steps and 2 for plain
    // decimal steps.
    QTest::addColumn<int>("kind");

    QTest::newRow("-10..10") << -10.0 << 10.0 << "10" << false << false << "" << "" << "5" << "1" << 2;
    // 1e10 / 2e8 gives 50 major intervals, far more than the 4 that -10..10 gets with its step of
    // 5.
    QTest::newRow("0..1e10 capped") << 0.0 << 1e10 << "10000000000" << false << false << "" << ""
                                    << "200000000" << "50000000" << 2;
    QTest::newRow("0..16 major 2 minor 0.5") << 0.0 << 16.0 << "16" << false << false << "" << "" << "5" << "1"
                                             << 2;
    QTest::newRow("0..12 major 2") << 0.0 << 12.0 << "12" << false << false << "" << "" << "2" << "0.5" << 2;
    // The expected major step, 5e-10, is 500 times the whole range: the step does not shrink along
    // with a range this small.
    QTest::newRow("tiny range") << 0.0 << 1e-12 << "0" << false << false << "" << "" << "0.0000000005"
                                << "0.0000000001" << 2;
    QTest::newRow("degrees asked") << 0.0 << 90.0 << "90" << false << true << "" << "" << "30" << "10" << 1;
    QTest::newRow("degree 40 gives 45") << 0.0 << 320.0 << "320" << false << true << "" << "" << "45" << "15" << 1;
    // With so large a major step no major tick except zero can fall in the range. The minor step
    // of one full turn still fits 16 times, as 6000 / 360 is about 16.7.
    QTest::newRow("huge degree range") << 0.0 << 6000.0 << "6000" << false << true << "" << ""
                                       << "100000000000000000000000000000000000000000" << "360" << 1;
    // Degrees are not asked for in these three rows. With cues on, a maximum of 360 is enough to
    // bring degree steps, while 36 is not; with cues off the same 360 gets the decimal steps 50
    // and 10.
    QTest::newRow("cue 360") << 0.0 << 360.0 << "360" << true << false << "" << "" << "60" << "30" << 1;
    QTest::newRow("36 is no cue") << 0.0 << 36.0 << "36" << true << false << "" << "" << "5" << "1" << 2;
    QTest::newRow("cues off") << 0.0 << 360.0 << "360" << false << false << "" << "" << "50" << "10" << 2;
    // The pi in the maximum's text outweighs the request for degrees. The next row has the text
    // pi/4 with a high value of 1.0, and again gets steps in pi with both flags off.
    QTest::newRow("2pi radians") << 0.0 << 2 * M_PI << "2pi" << false << true << "" << "" << "pi/3" << "pi/6"
                                 << 0;
    QTest::newRow("small radian range") << 0.0 << 1.0 << "pi/4" << false << false << "" << "" << "pi/6"
                                        << "pi/18" << 0;
    // Fixing one step leaves the other automatic: a major step of 3 gets a minor step of 1, and a
    // fixed minor of 0.25 leaves the major at 5.
    QTest::newRow("fixed major") << -10.0 << 10.0 << "10" << false << false << "3" << "" << "3" << "1" << 2;
    QTest::newRow("fixed minor") << -10.0 << 10.0 << "10" << false << false << "" << "0.25" << "5" << "0.25"
                                 << 2;
    QTest::newRow("fixed minor 0 takes major") << -10.0 << 10.0 << "10" << false << false << "" << "0" << "5"
                                               << "5" << 2;
}

void TestAxisScale::chooseScaleSteps()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, maxText);
    QFETCH(bool, cues);
    QFETCH(bool, degrees);
    QFETCH(QString, fixedMajor);
    QFETCH(QString, fixedMinor);
    QScopedPointer<UvoAxis5> axis(bareAxis(low, high));
    axis->maxText = maxText;
    axis->options.DetectAngleCues = cues;
    // An empty text keeps the automatic choice. The text "0" is not empty, so that row does switch
    // AutoMinor off and tests a fixed step of zero.
    if (!fixedMajor.isEmpty()) {
        axis->options.AutoMajor = false;
        axis->options.Major = fixedMajor;
    }
    if (!fixedMinor.isEmpty()) {
        axis->options.AutoMinor = false;
        axis->options.Minor = fixedMinor;
    }
    // The maximum's text and the options are inputs to this choice, so they have to be set before
    // the call.
    axis->chooseScaleSteps(degrees);
    QTEST(axis->majorStepText, "major");
    QTEST(axis->minorStepText, "minor");
    QTEST(axis->scaleKind, "kind");
}

void TestAxisScale::linearMapping()
{
    QScopedPointer<UvoAxis5> axis(bareAxis(5, 10));
    // Moving these points 50 pixels beyond the line, which still runs from 0 to 1000, lets the
    // test tell a value clamped to the start or end point from one at the end of the scale.
    axis->startPoint = UvoPoint(-50, 100);
    axis->endPoint = UvoPoint(1050, 100);
    QCOMPARE(axis->valueToPoint(0).x, -50.0);   // below the scale: the start point
    QCOMPARE(axis->valueToPoint(12).x, 1050.0); // above: the end point
    QCOMPARE(axis->valueToFraction(0), 0.0);
    QCOMPARE(axis->valueToFraction(12), 1.0);
    QCOMPARE(axis->valueToPoint(7.5).x, 500.0);
    QCOMPARE(axis->valueToPoint(7.5).y, 100.0);
    // 600 of 1000 pixels along a range of 5 gives 5 + 0.6 * 5 = 8, and 1200 pixels gives 5 + 1.2 *
    // 5 = 11. The y of 0 is off the axis and has no effect on a horizontal one.
    QCOMPARE(axis->pointToValue(600, 0), 8.0);
    QCOMPARE(axis->pointToValue(1200, 0), 11.0); // extrapolates past the end
    // 0 and 1 both lie below the scale: both map to the start point.
    QCOMPARE(axis->unitLength(), 0.0);
    QScopedPointer<UvoAxis5> wide(bareAxis(-5, 5));
    QCOMPARE(wide->unitLength(), 100.0);
}

void TestAxisScale::zeroLengthRange()
{
    // Equal bounds leave no width to divide by, so even the one value in the range yields
    // UvoFailedStep for both coordinates and for the fraction.
    QScopedPointer<UvoAxis5> axis(bareAxis(3, 3));
    const UvoPoint p = axis->valueToPoint(3);
    QCOMPARE(p.x, UvoFailedStep);
    QCOMPARE(p.y, UvoFailedStep);
    QCOMPARE(axis->valueToFraction(3), UvoFailedStep);
}

void TestAxisScale::logMapping()
{
    // Positive part 10^-1 .. 10^2, no negative part: the zero fraction is 0.
    QScopedPointer<UvoAxis5> axis(logAxis(-1, -1, -1, 2));
    // The scale covers three decades, and 1 = 10^0 lies one decade above 10^-1, hence a third of
    // the way.
    QVERIFY(qAbs(axis->valueToFraction(1) - 1.0 / 3) < 1e-12);
    QVERIFY(qAbs(axis->valueToPoint(1).x - 1000.0 / 3) < 1e-9);
    QCOMPARE(axis->valueToPoint(0.001).x, 0.0); // below the lowest decade: the zero point
    QCOMPARE(axis->valueToPoint(0).x, 0.0);
    QCOMPARE(axis->valueToPoint(1000).x, axis->endPoint.x);
    QCOMPARE(axis->valueToFraction(1000), 1.0);

    // Both parts: magnitudes 10^0..10^2 below zero, 10^0..10^2 above.
    QScopedPointer<UvoAxis5> both(logAxis(0, 2, 0, 2));
    // Two decades on each side put zero in the middle. 10 is one decade of two above it, 0.5 + 0.5
    // / 2 = 0.75, and -10 mirrors that at 0.25.
    QCOMPARE(both->valueToFraction(0), 0.5);
    QCOMPARE(both->valueToFraction(10), 0.75);
    QCOMPARE(both->valueToFraction(-10), 0.25);
    QCOMPARE(both->valueToFraction(-1000), 0.0);
    QCOMPARE(both->valueToPoint(-1000).x, both->startPoint.x);
}

void TestAxisScale::logPointToValueInvertsMapping_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("positive") << 42.0;
    QTest::newRow("small positive") << 1.5;
    QTest::newRow("negative") << -7.0;
    QTest::newRow("zero") << 0.0;
}

void TestAxisScale::logPointToValueInvertsMapping()
{
    QFETCH(double, value);
    QScopedPointer<UvoAxis5> axis(logAxis(0, 2, 0, 2));
    const UvoPoint p = axis->valueToPoint(value);
    // The tolerance is relative above a magnitude of 1 and absolute below it. A purely relative
    // one would be 0 in the zero row, and even an exact result would fail the strict comparison.
    QVERIFY(qAbs(axis->pointToValue(p.x, p.y) - value) < 1e-9 * qMax(1.0, qAbs(value)));
}

void TestAxisScale::pointToValueFollowsAxisDirection()
{
    // A vertical axis drawn upwards reads the y coordinate only.
    QScopedPointer<UvoAxis5> axis(bareAxis(-10, 10));
    axis->options.vertical = true;
    // Screen y grows downwards, so the low end of the range sits at the larger y. Then y = 300 is
    // halfway and reads 0, and y = 100 reads 10.
    axis->startPoint = axis->lineStart = UvoPoint(50, 500);
    axis->endPoint = axis->lineEnd = UvoPoint(50, 100);
    QCOMPARE(axis->pointToValue(999, 300), 0.0);
    QCOMPARE(axis->pointToValue(-5, 100), 10.0);
}

void TestAxisScale::fitKeepingRectangleScalesRange()
{
    QImage image(1200, 200, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    QScopedPointer<UvoAxis5> axis(bareAxis(-10, 10));
    axis->endPoint = axis->lineEnd = UvoPoint(960, 100); // 10 inches
    // Ten inches are 254 mm, and 254 / 20 units is 12.7 mm per unit, so the measure counts
    // hundredths of a millimetre per unit.
    QVERIFY(qAbs(axis->scaleMeasure(&painter) - 1270.0) < 1e-6);
    // Starting at 7 shows which of the two the call writes and which it leaves alone.
    int shift = 7, crossing = 7;
    // Twice the length per unit on a line of fixed length leaves room for half the range: 20 units
    // become 10, taken evenly from both sides of zero.
    axis->fitToScaleMeasurement(&painter, 2540.0, true, shift, crossing);
    QVERIFY(qAbs(axis->scaleMin + 5) < 1e-9);
    QVERIFY(qAbs(axis->scaleMax - 5) < 1e-9);
    QCOMPARE(shift, 7); // kept when the range is scaled
    QCOMPARE(crossing, 0);
    QVERIFY(qAbs(axis->scaleMeasure(&painter) - 2540.0) < 1e-6);
    QCOMPARE(axis->majorStepText, QStringLiteral("2")); // steps chosen again for -5..5

    // A positive range keeps its minimum.
    QScopedPointer<UvoAxis5> positive(bareAxis(10, 30));
    positive->endPoint = positive->lineEnd = UvoPoint(960, 100);
    positive->fitToScaleMeasurement(&painter, positive->scaleMeasure(&painter) * 2, true, shift, crossing);
    QCOMPARE(positive->scaleMin, 10.0);
    QCOMPARE(positive->scaleMax, 20.0);
}

void TestAxisScale::fitShorteningAxis()
{
    QImage image(1200, 200, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    QScopedPointer<UvoAxis5> axis(bareAxis(-10, 10));
    axis->endPoint = axis->lineEnd = UvoPoint(960, 100);
    int shift = 3, crossing = 3;
    // With false the line gives way instead of the range. Half of 1270 needs half of 960 pixels,
    // and those 480 stay centred, from 240 to 720.
    axis->fitToScaleMeasurement(&painter, 635.0, false, shift, crossing);
    QCOMPARE(axis->lineStart.x, 240.0);
    QCOMPARE(axis->lineEnd.x, 720.0);
    QCOMPARE(axis->scaleMin, -10.0); // the range stays
    QCOMPARE(crossing, 0);           // zero stays in the middle
    QCOMPARE(shift, 3);
    QVERIFY(qAbs(axis->scaleMeasure(&painter) - 635.0) < 1e-6);

    // A positive range: the start moves and both shifts report it.
    QScopedPointer<UvoAxis5> positive(bareAxis(10, 30));
    positive->endPoint = positive->lineEnd = UvoPoint(960, 100);
    positive->stepMin = 10;
    // The line shrinks to 480 pixels about its middle again, so it starts at 240. The variables
    // come in as 3 and 0 from the call above, so both values of 240 are written here.
    positive->fitToScaleMeasurement(&painter, positive->scaleMeasure(&painter) / 2, false, shift, crossing);
    QCOMPARE(positive->lineStart.x, 240.0);
    QCOMPARE(shift, 240);
    QCOMPARE(crossing, 240);
}

void TestAxisScale::breakMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<int>("segments");
    QTest::newRow("zig-zag") << 0 << true << 6;
    QTest::newRow("two slashes") << 1 << true << 7;
    QTest::newRow("unbroken line") << 2 << true << 1;
    QTest::newRow("nothing") << 3 << true << 0;
    QTest::newRow("gap") << 4 << true << 3;
    // A type without a drawing of its own records no lines, and neither does an axis that is not
    // broken, whatever its type.
    QTest::newRow("unknown type") << 9 << true << 0;
    QTest::newRow("not broken") << 0 << false << 0;
}

void TestAxisScale::breakMarks()
{
    QFETCH(int, type);
    QFETCH(bool, broken);
    QScopedPointer<UvoAxis5> axis(bareAxis(100, 110));
    axis->broken = broken;
    // A break point at x = 0 makes the recorded x coordinates plain multiples of the step.
    axis->breakPoint = UvoPoint(0, 100);
    axis->options.BreakType = type;
    RecordingDevice device;
    {
        // The inner block destroys the painter, which ends the painting, before the recorded lines
        // are read.
        QPainter painter(&device);
        axis->drawBreakMarks(&painter, QPen(Qt::black));
    }
    // QTEST needs the exact type of the column, hence the cast to int. It leaves the function on a
    // mismatch, so the gap row goes on to index the lines only when there are three.
    QTEST(int(device.engine.lines.size()), "segments");
    if (type == 4 && broken) {
        // The gap: the line runs to 3 steps, resumes at 5 and ends at 9.
        const double step = axis->options.BreakWidth;
        // These checks rely on the order of drawing: the cross stroke first, then the line before
        // the gap, then the line after it.
        QCOMPARE(device.engine.lines.at(1).line.p2().x(), 3 * step);
        QCOMPARE(device.engine.lines.at(2).line.p1().x(), 5 * step);
        QCOMPARE(device.engine.lines.at(2).line.p2().x(), 9 * step);
        // The cross stroke is the tick length across the line.
        QCOMPARE(device.engine.lines.at(0).line.length(), 2.0 * axis->options.AxisPipSize);
    }
}

UVO_TEST_MAIN(TestAxisScale)
#include "tst_axisscale.moc"
