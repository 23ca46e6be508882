// Axis range preparation and layout: equal and reversed limits, broken
// scales, zero inclusion, rounding to the minor step, room for arrows,
// logarithmic decades and exponents, orientation and notations.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "common/recordingdevice.h"
#include "common/uvotest.h"
#include "plane/uvoaxis5.h"
#include "planefixture.h"

namespace {

// Holds a white 1000 x 700 image and a painter already open on it, so a layout has something to
// measure text against. The member order matters: image has to come before painter, because the
// painter is constructed on the finished image and has to be destroyed before it.
struct Canvas
{
    Canvas() : image(1000, 700, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        image.fill(Qt::white);
    }
    QImage image;
    QPainter painter;
};

} // namespace

// QtTest runs the private slots in the order they are declared. A test slot with a partner named
// like it plus _data runs once for each row that partner adds; the others run once. Each test
// builds its own axis objects, so no state passes from one test to the next.
class TestAxisLayout : public QObject
{
    Q_OBJECT

private slots:
    void rangePreparation_data();
    void rangePreparation();
    void degreeCueFromGraveAccent();
    void limitsAsTheyAreWritten_data();
    void limitsAsTheyAreWritten();
    void logarithmicExponents();
    void relayoutForgetsTheNegativePart();
    void tinyLogarithmicRangesStayInsideTheDecadeTable_data();
    void tinyLogarithmicRangesStayInsideTheDecadeTable();
    void brokenScaleMovesLineStart();
    void sizesFollowScaleFactor();
    void reversedDirectionExchangesEnds();
    void orientationFromGeometry_data();
    void orientationFromGeometry();
    void endNotationTakesRoomOnTheLine();
    void measuringMatchesLayout();
    void gridExtent();
};

// The arrow room is 1/16 (0.0625) of the range between stepMin and stepMax. It goes on both ends
// when the range holds values on both sides of 0, otherwise only on the end away from 0. For -10
// to 10 that is 20 / 16 = 1.25 at each end, giving -11.25 to 11.25.
void TestAxisLayout::rangePreparation_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("autoLimits");  // AutoMin and AutoMax
    QTest::addColumn<QString>("minorStep"); // empty: automatic
    QTest::addColumn<bool>("broken");
    QTest::addColumn<double>("stepMin");
    QTest::addColumn<double>("stepMax");
    QTest::addColumn<double>("scaleMin");
    QTest::addColumn<double>("scaleMax");

    // Equal limits widen to (max + 1) x 1.1; the range does not hold 0 and
    // is drawn broken, so the arrow room is added at the top only.
    QTest::newRow("equal limits") << "2" << "2" << false << "" << true << 2.0 << 3.3 << 2.0 << 3.3 + 1.3 * 0.0625;
    // Reversed limits are made equal first.
    QTest::newRow("reversed limits") << "5" << "1" << false << "" << true << 5.0 << 6.6 << 5.0 << 6.6 + 1.6 * 0.0625;
    // 100/110 is about 0.91, well above the 0.4 named below, so the scale stays broken and keeps
    // 100 as its minimum. The arrow room is 10 / 16 = 0.625, at the top only.
    QTest::newRow("narrow positive range") << "100" << "110" << false << "" << true << 100.0 << 110.0 << 100.0
                                           << 110.625;
    // 1/100 is below 0.4: not broken, and the minimum goes to 0.
    QTest::newRow("wide positive range") << "1" << "100" << true << "" << false << 0.0 << 100.0 << 0.0 << 106.25;
    // With a minor step of 1 the limits move outwards to whole steps, -3.7 to -4 and 8.2 to 9. The
    // arrow room is taken from the rounded range: 13 / 16 = 0.8125 at each end.
    QTest::newRow("rounded to minor step") << "-3.7" << "8.2" << true << "1" << false << -4.0 << 9.0 << -4.8125
                                           << 9.8125;
    QTest::newRow("default") << "-10" << "10" << false << "" << false << -10.0 << 10.0 << -11.25 << 11.25;
    // The mirror case of a broken positive range: the end away from 0 is the lower one, so 2 / 16
    // = 0.125 is added below -10 and the top stays at -8.
    QTest::newRow("negative range") << "-10" << "-8" << false << "" << true << -10.0 << -8.0 << -10.125 << -8.0;
    // Equal limits far below zero would widen to a reversed range.
    QTest::newRow("equal negative limits") << "-20" << "-20" << false << "" << true << -20.0 << -18.0 << -20.125
                                           << -18.0;
    // Both texts give 0, so the equal limits rule applies: (0 + 1) x 1.1 = 1.1. The range then
    // touches 0, which is why it is not broken although its limits were equal.
    QTest::newRow("unreadable texts read as 0") << "abc" << "xyz" << false << "" << false << 0.0 << 1.1 << 0.0
                                                << 1.1 + 1.1 * 0.0625;
}

void TestAxisLayout::rangePreparation()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, autoLimits);
    QFETCH(QString, minorStep);
    // Only the limits, the automatic flags and, where the row names one, the minor step differ
    // from what axisRecord supplies.
    UvoAxisOptions record = axisRecord(min, max);
    record.AutoMin = record.AutoMax = autoLimits;
    if (!minorStep.isEmpty()) {
        record.AutoMinor = false;
        record.Minor = minorStep;
    }
    Canvas canvas;
    UvoAxis5 axis;
    UvoLayoutBoxes boxes;
    axis.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    QTEST(axis.broken, "broken");
    // These four are fetched and compared with an absolute tolerance, because sums such as 3.3 +
    // 1.3 * 0.0625 carry rounding errors and several expected values are 0, where a relative
    // comparison leaves no margin.
    QFETCH(double, stepMin);
    QFETCH(double, stepMax);
    QFETCH(double, scaleMin);
    QFETCH(double, scaleMax);
    QVERIFY2(qAbs(axis.stepMin - stepMin) < 1e-9, qPrintable(QString::number(axis.stepMin)));
    QVERIFY2(qAbs(axis.stepMax - stepMax) < 1e-9, qPrintable(QString::number(axis.stepMax)));
    QVERIFY2(qAbs(axis.scaleMin - scaleMin) < 1e-9, qPrintable(QString::number(axis.scaleMin)));
    QVERIFY2(qAbs(axis.scaleMax - scaleMax) < 1e-9, qPrintable(QString::number(axis.scaleMax)));
    // Holds for each row, also where the limits were equal or reversed: a scale of zero or
    // negative length would leave nothing to map values onto.
    QVERIFY(axis.scaleMax > axis.scaleMin);

    // Preparation without a layout gives the same range for a range that
    // holds zero or is broken.
    UvoAxis5 prepared;
    prepared.setupFromOptions(record);
    QVERIFY(qAbs(prepared.stepMax - stepMax) < 1e-9);
}

// A trailing grave accent marks the limit as degrees: it is taken off the text, the number before
// it is read as 360, and the scale gets kind 1 with a major step of 60, so a full turn has six
// major steps.
void TestAxisLayout::degreeCueFromGraveAccent()
{
    UvoAxis5 axis;
    axis.setupFromOptions(axisRecord(QStringLiteral("0"), QStringLiteral("360`")));
    QCOMPARE(axis.maxText, QStringLiteral("360"));
    QCOMPARE(axis.textMax, 360.0);
    QCOMPARE(axis.scaleKind, 1);
    QCOMPARE(axis.majorStepText, QStringLiteral("60"));
}

// The limits read as they are written, as the texts the program writes
// itself (after a zoom in Swedish, -10 with the minus sign U+2212), with
// the forms of a value text, or, where they are not read whole, as 0 as
// before: 1e3 is no number here (it drew to 35.3, 13 times e).
void TestAxisLayout::limitsAsTheyAreWritten_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("plainMin");
    QTest::addColumn<QString>("plainMax");
    QTest::newRow("minus sign") << "\u221210" << "10" << "-10" << "10";
    QTest::newRow("minus sign, decimal comma") << "\u22121,5" << "2,5" << "-1.5" << "2.5";
    QTest::newRow("signs and blanks") << "- 10" << "+10" << "-10" << "10";
    QTest::newRow("2 pi, PI") << "-2 pi" << "2 PI" << "-2pi" << "2pi";
    // The degree sign has to act as the same cue as the grave accent, so both spellings must end
    // in the same scale kind and step text.
    QTest::newRow("degree sign") << "0" << "360\u00b0" << "0" << "360`";
    QTest::newRow("1e3 reads as 0") << "-10" << "1e3" << "-10" << "0";
    QTest::newRow("2e3 reads as 0") << "2e3" << "10" << "0" << "10";
    QTest::newRow("slider letter reads as 0") << "-10" << "2a" << "-10" << "0";
}

// Lays out two axes from one record, changing only the limit texts in between, and compares the
// results. No numbers are expected here directly: a row passes when its written form and its plain
// form lead to the same values, scale range, scale kind and major step.
void TestAxisLayout::limitsAsTheyAreWritten()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, plainMin);
    QFETCH(QString, plainMax);
    Canvas canvas;
    UvoAxis5 written, plain;
    UvoLayoutBoxes boxes;
    UvoAxisOptions record = axisRecord(min, max);
    // Set here so that the pi and degree rows do not depend on what axisRecord fills in.
    record.DetectAngleCues = true;
    written.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    record.Min = plainMin;
    record.Max = plainMax;
    plain.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    QCOMPARE(written.textMin, plain.textMin);
    QCOMPARE(written.textMax, plain.textMax);
    QCOMPARE(written.scaleMin, plain.scaleMin);
    QCOMPARE(written.scaleMax, plain.scaleMax);
    QCOMPARE(written.scaleKind, plain.scaleKind);
    QCOMPARE(written.majorStepText, plain.majorStepText);
}

// With a minimum of 0, which has no logarithm, the lower exponent is derived from the maximum:
// 1000 is 10^3, and 3 - 4 = -1. The two negative exponents are equal, so the negative side spans
// no decade.
void TestAxisLayout::logarithmicExponents()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("1000"));
    record.LogScale = true;
    UvoAxis5 axis;
    axis.setupFromOptions(record);
    QVERIFY(axis.logScale);
    QCOMPARE(axis.posLowExponent, -1.0); // four decades below the maximum
    QCOMPARE(axis.negLowExponent, -1.0);
    QCOMPARE(axis.negHighExponent, -1.0);
    QCOMPARE(axis.scaleMax, 1500.0); // room for the arrow: times 1.5

    // The same axis is prepared again, so the second call has to replace the values of the first.
    // Without arrow room the exponents come straight from the limits: log10(1) = 0 and log10(1000)
    // = 3.
    record.ExpandScaleForArrows = false;
    record.Min = QStringLiteral("1");
    axis.setupFromOptions(record);
    QCOMPARE(axis.posLowExponent, 0.0);
    QVERIFY(qAbs(axis.posHighExponent - 3.0) < 1e-12);
    QVERIFY(!axis.broken); // logarithmic scales are never broken
}

void TestAxisLayout::relayoutForgetsTheNegativePart()
{
    // An axis laid out again from 0 shows what a fresh one shows, whatever
    // its range was before.
    Canvas canvas;
    UvoLayoutBoxes boxes;
    UvoAxisOptions record = axisRecord(QStringLiteral("-1000"), QStringLiteral("1000"));
    record.LogScale = true;
    UvoAxis5 reused;
    reused.layoutScale(UvoPoint(20, 300), UvoPoint(980, 300), &canvas.painter, record, &boxes);
    // Makes sure the first layout really had negative decades; otherwise the comparison below
    // would pass without anything having to be forgotten.
    QVERIFY(reused.negLowDecade >= 0);
    record.Min = QStringLiteral("0");
    reused.layoutScale(UvoPoint(20, 300), UvoPoint(980, 300), &canvas.painter, record, &boxes);
    UvoAxis5 fresh;
    fresh.layoutScale(UvoPoint(20, 300), UvoPoint(980, 300), &canvas.painter, record, &boxes);
    // -1 stands for no decade on this side. The number of marks and the width of the minimum's
    // number are compared as well, since leftover negative decades could show up there too.
    QCOMPARE(reused.negLowDecade, -1);
    QCOMPARE(reused.negHighDecade, -1);
    QCOMPARE(reused.scaleMarks(false).size(), fresh.scaleMarks(false).size());
    QCOMPARE(reused.minNumberWidth, fresh.minNumberWidth);
}

// The limits are written out in full because exponent forms such as 1e-7 are not read as numbers.
// A maximum of 1e-7 with a minimum of 0 puts the low exponent at -7 - 4 = -11, far below the
// table's first entry of 1e-7.
void TestAxisLayout::tinyLogarithmicRangesStayInsideTheDecadeTable_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::newRow("tiny positive") << "0" << "0.0000001";
    QTest::newRow("tiny negative") << "-0.0000001" << "0";
    QTest::newRow("tiny both sides") << "-0.00000001" << "0.00000001";
    QTest::newRow("tiny negative range") << "-0.00000002" << "-0.00000001";
}

void TestAxisLayout::tinyLogarithmicRangesStayInsideTheDecadeTable()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    UvoAxisOptions record = axisRecord(min, max);
    record.LogScale = true;
    Canvas canvas;
    UvoAxis5 axis;
    UvoLayoutBoxes boxes;
    axis.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    // A low index under -1 is accepted only where the high index is negative too, that is, where
    // that side has no decades to look up.
    QVERIFY(axis.posLowDecade >= -1 || axis.posHighDecade < 0);
    QVERIFY(axis.negLowDecade >= -1 || axis.negHighDecade < 0);
    // Three of the rows leave one side without a value other than 0, and the logarithm of 0 is
    // minus infinity, which must not reach the exponents.
    QVERIFY(std::isfinite(axis.posLowExponent) && std::isfinite(axis.negLowExponent));
    QCOMPARE(decadeValue(-5), 1e-7); // lookups below the table hold its first entry
    // Past the upper end the lookup is held as well: 40 gives the same text as 17.
    QCOMPARE(decadeText(40), decadeText(17));
    // Nothing is compared after the drawing; it has to run through with these extreme exponents.
    // The painter is declared after the device so that it is destroyed first.
    RecordingDevice device;
    QPainter painter(&device);
    axis.drawScale(&painter, false, false);
    axis.drawGridLines(&painter, QPen(Qt::gray), QPen(Qt::black), UvoPoint(0, -100), UvoPoint(0, 100));
}

void TestAxisLayout::brokenScaleMovesLineStart()
{
    Canvas canvas;
    UvoAxis5 axis;
    UvoLayoutBoxes boxes;
    UvoAxisOptions record = axisRecord(QStringLiteral("100"), QStringLiteral("110"));
    record.scaleFactor = 2;
    axis.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    QVERIFY(axis.broken);
    // The break takes six break widths, scaled, from the start of the line. With a BreakWidth of 3
    // the line would start at 10 + 6 x 3 x 2 = 46, while the break itself stays at the given
    // start, 10.
    QCOMPARE(axis.lineStart.x, 10.0 + 6 * record.BreakWidth * 2);
    QCOMPARE(axis.breakPoint.x, 10.0);
}

// Sizes are multiplied first and then cut to whole pixels, not rounded: a size of 5 at 2.5 gives
// 12.5 and becomes 12. The expected values repeat that conversion, so a change to rounding in the
// layout would fail here.
void TestAxisLayout::sizesFollowScaleFactor()
{
    Canvas canvas;
    UvoLayoutBoxes boxes;
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    UvoAxis5 normal;
    normal.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    record.scaleFactor = 2.5;
    UvoAxis5 large;
    large.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    QCOMPARE(large.tickLength, int(record.AxisPipSize * 2.5));
    QCOMPARE(large.arrowLength, int(record.ArrowSize * 2.5));
    QCOMPARE(large.standardGap, int(record.StandardGap * 2.5));
    QCOMPARE(large.scaleGap, int(record.ScaleGap * 2.5));
    // The numbers grow with the scale.
    QVERIFY(large.numberHeight > 2 * normal.numberHeight);
    QVERIFY(large.numberWidth > 2 * normal.numberWidth);
}

void TestAxisLayout::reversedDirectionExchangesEnds()
{
    Canvas canvas;
    UvoAxis5 axis;
    UvoLayoutBoxes boxes;
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    record.reverseDirection = true;
    axis.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    // The axis starts at the right end point, so larger values lie further left and 5 gets a
    // smaller x than -5.
    QCOMPARE(axis.startPoint.x, 900.0);
    QVERIFY(axis.valueToPoint(5).x < axis.valueToPoint(-5).x);
}

// The label normal does not depend on the drawing direction: labels go below a horizontal axis (y
// grows downwards) and to the left of a vertical one. Only flipNormal tells the two directions
// apart.
void TestAxisLayout::orientationFromGeometry_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("flipNormal");
    QTest::addColumn<double>("labelNormalX");
    QTest::addColumn<double>("labelNormalY");
    QTest::newRow("left to right") << QPointF(10, 300) << QPointF(900, 300) << false << false << 0.0 << 1.0;
    QTest::newRow("right to left") << QPointF(900, 300) << QPointF(10, 300) << false << true << 0.0 << 1.0;
    QTest::newRow("bottom to top") << QPointF(50, 600) << QPointF(50, 10) << true << true << -1.0 << 0.0;
    QTest::newRow("top to bottom") << QPointF(50, 10) << QPointF(50, 600) << true << false << -1.0 << 0.0;
}

void TestAxisLayout::orientationFromGeometry()
{
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    // All rows use the same type, so the orientation found can only come from the two end points.
    record.AxisType = 0;
    Canvas canvas;
    UvoAxis5 axis;
    UvoLayoutBoxes boxes;
    axis.layoutScale(start, end, &canvas.painter, record, &boxes);
    QTEST(axis.options.vertical, "vertical");
    QTEST(axis.options.flipNormal, "flipNormal");
    // Adding 0.0 turns a negative zero, as a negated or rotated normal can hold, into plain 0.
    QTEST(axis.labelNormal.x + 0.0, "labelNormalX");
    QTEST(axis.labelNormal.y + 0.0, "labelNormalY");
}

void TestAxisLayout::endNotationTakesRoomOnTheLine()
{
    Canvas canvas;
    UvoLayoutBoxes boxes;
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    record.NotateEnd.clear();
    UvoAxis5 empty;
    empty.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    // An empty notation takes no room, so the line stops one standard gap before the given end.
    // This is the base that the named case below is measured against.
    QCOMPARE(empty.endNotationSize, QSize(0, 0));
    QCOMPARE(empty.lineEnd.x, 900.0 - record.StandardGap);

    record.NotateEnd = QStringLiteral("x");
    UvoAxis5 named;
    named.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    QVERIFY(named.endNotationSize.width() > 0);
    QCOMPARE(named.lineEnd.x, 900.0 - record.StandardGap - named.endNotationSize.width());
    // The boxes are shared by all layouts in this test, so box 9, the end notation, has to be read
    // before the next layout.
    QCOMPARE(boxes[9].width(), named.endNotationSize.width());
    // For an integer rectangle right() is the last column inside it, so a box that ends at 900
    // reports 899.
    QCOMPARE(boxes[9].right(), 900 - 1);

    // A range of negative values carries the notation at its start.
    record.Min = QStringLiteral("-10");
    record.Max = QStringLiteral("-5");
    // A break would move the start of the line as well, and the sum below counts only the gap and
    // the notation.
    record.AllowBreakScale = false;
    record.anchorAtZero = false;
    UvoAxis5 negative;
    negative.layoutScale(UvoPoint(10, 300), UvoPoint(900, 300), &canvas.painter, record, &boxes);
    QCOMPARE(negative.lineStart.x, 10.0 + record.StandardGap + negative.endNotationSize.width());
}

// Measuring a vertical axis on its own has to give the same band width as the full layout returns,
// so that room reserved from the measurement fits what is laid out later.
void TestAxisLayout::measuringMatchesLayout()
{
    Canvas canvas;
    UvoAxisOptions record = axisRecord(QStringLiteral("-1000"), QStringLiteral("1000"));
    record.AxisType = 2;
    UvoAxis5 axis;
    UvoLayoutBoxes boxes;
    const int band = axis.layoutScale(UvoPoint(50, 600), UvoPoint(50, 10), &canvas.painter, record, &boxes);
    QCOMPARE(axis.measureVertical(&canvas.painter, record, 0), band);
    // The band of a vertical axis covers its widest number.
    QVERIFY(band >= axis.numberWidth);
    QVERIFY(axis.numberWidth > 0);
}

// The grid offsets are distances from the point of value 0, not positions on the canvas, so each
// expected value subtracts that point. The minor indices count steps from 0: with a step of 1,
// index -4 is the value -4 and index 9 is the value 9.
void TestAxisLayout::gridExtent()
{
    Canvas canvas;
    UvoAxis5 axis;
    UvoLayoutBoxes boxes;
    UvoAxisOptions record = axisRecord(QStringLiteral("-3.7"), QStringLiteral("8.2"));
    record.AutoMinor = false;
    record.Minor = QStringLiteral("1");
    axis.layoutScale(UvoPoint(0, 300), UvoPoint(1000, 300), &canvas.painter, record, &boxes);
    // Rounded to the minor step: -4 to 9.
    const double zero = axis.valueToPoint(0).x;
    QVERIFY(qAbs(axis.gridStartOffset.x - (axis.valueToPoint(-4).x - zero)) < 1e-9);
    QVERIFY(qAbs(axis.gridEndOffset.x - (axis.valueToPoint(9).x - zero)) < 1e-9);
    QCOMPARE(axis.firstMinorIndex, -4);
    QCOMPARE(axis.lastMinorIndex, 9);

    // With the large grid the grid starts at the start of the axis line instead of at the rounded
    // minimum. The zero point is asked for again because it belongs to the new layout.
    record.LargeGrid = true;
    axis.layoutScale(UvoPoint(0, 300), UvoPoint(1000, 300), &canvas.painter, record, &boxes);
    QVERIFY(qAbs(axis.gridStartOffset.x - (axis.lineStart.x - axis.valueToPoint(0).x)) < 1e-9);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the class definition.
UVO_TEST_MAIN(TestAxisLayout)
#include "tst_axislayout.moc"
