// The plane: world-to-screen mapping (Cartesian, swapped and polar), snapping
// and containment, axis kinds, layout into a rectangle with its scale
// restrictions, and the drawing of background, grid and axes.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "common/recordingdevice.h"
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "plane/uvolabelaxis2.h"
#include "plane/uvoplane5.h"
#include "planefixture.h"

namespace {

// The ends are texts because the options store them so. That lets the tests pass forms such as
// "1E300" to the axis' own reading of a value. Only the two ends change; steps and log setting
// stay as they were.
void setRange(UvoAxisOptions &axis, const QString &min, const QString &max)
{
    axis.Min = min;
    axis.Max = max;
}

// Compares each coordinate on its own, not the distance between the points. A NaN on either side
// makes its comparison false, so two failed mappings do not count as near each other.
bool near(const UvoPoint &a, const UvoPoint &b, double tolerance = 1e-6)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Counts exact colour matches with the alpha byte masked off, so a pixel blended by antialiasing
// does not count. The tests therefore use pure red and blue for the dots.
int countPixels(const QImage &image, QRgb colour, const QRect &area)
{
    int n = 0;
    // Clipping keeps pixel() from being asked for points outside the image. If nothing is left,
    // the bottom lies above the top, the loops do not run and the result is 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

} // namespace

// QtTest finds the tests through the meta-object, so a new one must be declared here as a private
// slot or it is not run. A slot whose name ends in _data fills the table for the slot of the same
// name without the ending, which then runs once per row.
class TestPlane : public QObject
{
    Q_OBJECT

private slots:
    void newPlaneHasNoAxes();
    void worldToScreenThroughBothAxes();
    void screenMapMapsAsThePlane_data();
    void screenMapMapsAsThePlane();
    void polarScreenToWorld_data();
    void polarScreenToWorld();
    void polarAndSwappedMapping();
    void containsCountsEdges();
    void snapToGrid_data();
    void snapToGrid();
    void angleSystemOutOfRangeIsDegrees();
    void labelsMakeLabelAxis();
    void applyOptionsPreparesMapping();
    void copyFromCopiesLayout();
    void layoutPlacesAxes_data();
    void layoutPlacesAxes();
    void layoutReportsBandChanges();
    void layoutWithoutPainterChangesNothing();
    void equalScales();
    void fixedScaleMeasurement();
    void marginsWidenTheRectangleVertically();
    void supplementaryAxisStaysInside();
    void layoutFrameAlongVectors();
    void edgesAndBoxes();
    void gridOffHidesGridOnly();
    void polarGridFitsSmallerRange();
    void polarGridWithoutMinorCircles();
    void gridStepsAsTheyAreWritten_data();
    void gridStepsAsTheyAreWritten();
    void rectangularDotsAvoidAxes();
    void dotsWithDegenerateSteps_data();
    void dotsWithDegenerateSteps();
    void polarDotsStayOffAxes();
    void extremeRangesEnd_data();
    void extremeRangesEnd();
    void originStyleDecidesZeroLabels_data();
    void originStyleDecidesZeroLabels();
    void originCircleAndLinesOnly();
};

void TestPlane::newPlaneHasNoAxes()
{
    // Before any options are set the axis pointers are null and the kind is 2, which is neither
    // the 0 of an ordinary axis nor the 1 of a label axis.
    UvoPlane5 plane;
    QVERIFY(!plane.xAxis && !plane.yAxis && !plane.sAxis);
    QCOMPARE(plane.xAxisKind, 2);
    // A width and height of -1 differ from those of a default QRect, which are 0, so comparing
    // with QRect() would fail here.
    QCOMPARE(plane.plotRect(), QRect(0, 0, -1, -1));
    QVERIFY(!plane.contains(UvoPoint(0, 0)));
    // With no axes to map through, the result is the UvoFailedStep marker. Callers have to test
    // for it before they use the value as a pixel position.
    QCOMPARE(plane.worldToScreen(UvoPoint(1, 1)).x, UvoFailedStep);
}

void TestPlane::worldToScreenThroughBothAxes()
{
    LaidOutPlane laid(defaultPlaneOptions());
    UvoPlane5 &plane = laid.plane;
    const UvoPoint o = plane.worldToScreen(UvoPoint(0, 0));
    // One pixel of slack is allowed here; layoutPlacesAxes() asks for exact agreement of the
    // origin with both axes' zero.
    QVERIFY(near(o, plane.origin, 1));
    const UvoPoint p = plane.worldToScreen(UvoPoint(2, 3));
    // The screen x comes from the x axis alone and the screen y from the y axis alone, so a change
    // to one axis must not move points along the other.
    QVERIFY(qAbs(p.x - plane.xAxis->valueToPoint(2).x) < 1e-9);
    QVERIFY(qAbs(p.y - plane.yAxis->valueToPoint(3).y) < 1e-9);
    QVERIFY(p.x > o.x && p.y < o.y); // y grows upwards on the screen
    // Round trip.
    QVERIFY(near(plane.screenToWorld(p, false), UvoPoint(2, 3), 1e-9));
    // Beyond the range a coordinate takes its axis' end.
    QCOMPARE(plane.worldToScreen(UvoPoint(1000, 0)).x, plane.xAxis->endPoint.x);
}

void TestPlane::screenMapMapsAsThePlane_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("logX");
    QTest::addColumn<bool>("logY");
    // Both axes get the same range in each row, so a logarithmic row pairs a logarithmic axis with
    // a linear one over the same 0.01 to 1000.
    QTest::newRow("linear") << "-49.995" << "49.995" << false << false;
    QTest::newRow("off centre") << "1000" << "1002" << false << false;
    QTest::newRow("logarithmic x") << "0.01" << "1000" << true << false;
    QTest::newRow("logarithmic y") << "0.01" << "1000" << false << true;
}

// The map a drawing takes once puts every point where worldToScreen() does,
// to the last bit, inside the view, beyond it and at no number.
void TestPlane::screenMapMapsAsThePlane()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, logX);
    QFETCH(bool, logY);
    UvoOptionPlane5 options = defaultPlaneOptions();
    setRange(options.x, min, max);
    setRange(options.y, min, max);
    options.x.LogScale = logX;
    options.y.LogScale = logY;
    LaidOutPlane laid(options);
    // The map is taken after the layout and used for the whole loop, while worldToScreen() asks
    // the plane afresh each time. Nothing may change the plane between the two.
    const UvoScreenMap map = laid.plane.screenMap();
    const double low = laid.plane.xAxis->scaleMin, high = laid.plane.xAxis->scaleMax;
    QVERIFY(high > low);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = -50; i <= 1050; ++i) {
        // The index runs from -50 to 1050, so v goes from about 5% of the span below the low end
        // to 5% above the high end. The small term in i % 7 moves the values off the even
        // thousandths, where rounding differences could stay hidden.
        const double v = low + (high - low) * (i / 1000.0 + 1e-7 * (i % 7));
        // The four points run along the diagonal, the low edge and the high edge, and last with a
        // y that is no number, which must not disturb the x.
        for (const UvoPoint &world : {UvoPoint(v, v), UvoPoint(v, low), UvoPoint(high, v), UvoPoint(v, nan)}) {
            const UvoPoint a = map(world), b = laid.plane.worldToScreen(world);
            // NaN is unequal to itself, so two NaN results need their own test to count as the
            // same.
            const bool same = (a.x == b.x || (std::isnan(a.x) && std::isnan(b.x)))
                              && (a.y == b.y || (std::isnan(a.y) && std::isnan(b.y)));
            // Seventeen significant digits tell any two different doubles apart, so a mismatch in
            // the last bit is visible in the message.
            QVERIFY2(same, qPrintable(QStringLiteral("(%1, %2): (%3, %4) beside (%5, %6)")
                                          .arg(world.x, 0, 'g', 17).arg(world.y, 0, 'g', 17)
                                          .arg(a.x, 0, 'g', 17).arg(a.y, 0, 'g', 17)
                                          .arg(b.x, 0, 'g', 17).arg(b.y, 0, 'g', 17)));
        }
    }
}

void TestPlane::polarScreenToWorld_data()
{
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QPointF>("world");
    QTest::addColumn<QPointF>("polar");
    // The negative x axis reads as minus half a turn, not plus: -180 degrees, -pi radians or -200
    // gradians. The origin has no direction of its own and gives angle 0.
    QTest::newRow("negative x axis, degrees") << 0 << QPointF(-3, 0) << QPointF(3, -180);
    QTest::newRow("origin") << 0 << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("below the origin") << 0 << QPointF(0, -2) << QPointF(2, -90);
    QTest::newRow("positive x axis") << 0 << QPointF(4, 0) << QPointF(4, 0);
    QTest::newRow("radians") << 1 << QPointF(-3, 0) << QPointF(3, -M_PI);
    QTest::newRow("gradians") << 2 << QPointF(-3, 0) << QPointF(3, -200);
    QTest::newRow("first quadrant") << 0 << QPointF(1, 1) << QPointF(std::sqrt(2.0), 45);
}

void TestPlane::polarScreenToWorld()
{
    QFETCH(int, angleSystem);
    QFETCH(QPointF, world);
    QFETCH(QPointF, polar);
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.AngleSystem = angleSystem;
    LaidOutPlane laid(options);
    // The Cartesian point goes to the screen first and is read back with the polar flag on, so x
    // of the result is the radius and y the angle in the chosen unit. (1, 1) comes back as
    // (1.414..., 45).
    const UvoPoint screen = laid.plane.worldToScreen(UvoPoint(world.x(), world.y()));
    const UvoPoint result = laid.plane.screenToWorld(screen, true);
    // An angle with the wrong sign misses by a whole turn, for example 180 against -180, so this
    // tolerance also pins which side of the cut is used.
    QVERIFY2(qAbs(result.x - polar.x()) < 1e-6 && qAbs(result.y - polar.y()) < 1e-6,
             qPrintable(QStringLiteral("(%1, %2)").arg(result.x).arg(result.y)));
}

void TestPlane::polarAndSwappedMapping()
{
    LaidOutPlane laid(defaultPlaneOptions());
    UvoPlane5 &plane = laid.plane;
    // (r, theta) = (2, 90 degrees) is the world point (0, 2).
    QVERIFY(near(plane.worldToScreenPolar(UvoPoint(2, 90), true, false), plane.worldToScreen(UvoPoint(0, 2)),
                 1e-6));
    // The second argument makes the pair polar, the third swaps its order. With both set, (90, 2)
    // means angle 90 and radius 2, the same point as (2, 90) without the swap.
    QVERIFY(near(plane.worldToScreenPolar(UvoPoint(90, 2), true, true), plane.worldToScreen(UvoPoint(0, 2)),
                 1e-6));
    // The swap also works without the polar flag: (3, 4) is then drawn at world x 4 and y 3.
    QVERIFY(near(plane.worldToScreenPolar(UvoPoint(3, 4), false, true), plane.worldToScreen(UvoPoint(4, 3))));
    QVERIFY(near(plane.worldToScreenPolar(UvoPoint(3, 4), false, false), plane.worldToScreen(UvoPoint(3, 4))));
    // The inverses with the same flags.
    const UvoPoint s = plane.worldToScreenPolar(UvoPoint(30, 5), true, true);
    // (angle, radius) = (30 degrees, 5) read back in the same order.
    QVERIFY(near(plane.screenToWorld(s.toPointF(), true, true), UvoPoint(30, 5), 1e-6));
    // The inverse undoes the swap as well, so it returns the pair as it was given, (3, 4), and not
    // the world point (4, 3).
    const UvoPoint t = plane.worldToScreenPolar(UvoPoint(3, 4), false, true);
    QVERIFY(near(plane.screenToWorld(t.toPointF(), false, true), UvoPoint(3, 4), 1e-9));
}

void TestPlane::containsCountsEdges()
{
    LaidOutPlane laid(defaultPlaneOptions());
    UvoPlane5 &plane = laid.plane;
    const double xMax = plane.xAxis->scaleMax, yMin = plane.yAxis->scaleMin;
    // The corner at the largest x and the smallest y belongs to the plane, so both ends of a range
    // are inclusive. The next two checks show that a step of 1e-9 beyond an end already falls
    // outside.
    QVERIFY(plane.contains(UvoPoint(xMax, yMin)));
    QVERIFY(!plane.contains(UvoPoint(xMax + 1e-9, 0)));
    QVERIFY(!plane.contains(UvoPoint(0, yMin - 1e-9)));
    QCOMPARE(plane.xMin(), plane.xAxis->scaleMin);
}

void TestPlane::snapToGrid_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    // The test sets a step of 2, and 4 divisions make that 0.5. Then 0.74 is 1.48 steps and goes
    // to 1 step, 0.76 is 1.52 and goes to 2, and 0.25 is exactly half a step and goes up to 0.5.
    QTest::newRow("down") << 4 << 0.74 << 0.5;
    QTest::newRow("up") << 4 << 0.76 << 1.0;
    QTest::newRow("half goes up") << 4 << 0.25 << 0.5;
    QTest::newRow("negative") << 4 << -0.74 << -0.5;
    // Zero or fewer divisions give no usable step, so the point comes back unchanged.
    QTest::newRow("no divisions") << 0 << 0.74 << 0.74;
    QTest::newRow("negative divisions") << -2 << 0.74 << 0.74;
}

void TestPlane::snapToGrid()
{
    QFETCH(int, divisions);
    QFETCH(double, in);
    UvoOptionPlane5 options = defaultPlaneOptions();
    // The minor step is pinned to 2 on both axes, because the expected values in the table are
    // worked out from it.
    options.x.AutoMinor = options.y.AutoMinor = false;
    options.x.Minor = options.y.Minor = QStringLiteral("2");
    LaidOutPlane laid(options);
    const UvoPoint snapped = laid.plane.snapToGrid(UvoPoint(in, in), divisions);
    // QTEST compares with the named column of the current row, which is why "out" is not fetched
    // above.
    QTEST(snapped.x, "out");
    QTEST(snapped.y, "out");
    if (divisions > 0)
        QVERIFY(near(laid.plane.snapStep(divisions), UvoPoint(0.5, 0.5)));
}

void TestPlane::angleSystemOutOfRangeIsDegrees()
{
    UvoPlane5 plane;
    // An unknown system is tolerated when it is read: angleSystem() answers 0, degrees, for 7.
    // This needs no axes and no layout.
    plane.options.AngleSystem = 7;
    QCOMPARE(plane.angleSystem(), 0);
    plane.options.AngleSystem = 2;
    QCOMPARE(plane.angleSystem(), 2);
    // Half a turn is pi radians or 200 gradians, so the factor is 200 / pi, about 63.66.
    QCOMPARE(plane.angleUnitsPerRadian(), 200.0 / M_PI);
}

void TestPlane::labelsMakeLabelAxis()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    // Set on purpose together with labels: the plane must drop the restriction in its own options,
    // since a label axis does not go with a fixed ratio of scales.
    options.ScaleRestriction = 1;
    options.x.labels = QStringList{"A", "B", "C"};
    UvoPlane5 plane;
    plane.setOptions(&options);
    QCOMPARE(plane.xAxisKind, 1);
    QCOMPARE(plane.yAxisKind, 0);
    QVERIFY(dynamic_cast<UvoLabelAxis2 *>(plane.xAxis));
    QVERIFY(plane.labelsPresent);
    QCOMPARE(plane.options.ScaleRestriction, 0);
    // Setting options of the same kind keeps the axis object, so its pointer stays good. When the
    // labels go, the axis is of another class and thus another object, and a pointer kept from
    // before must not be used.
    UvoAxis5 *const first = plane.xAxis;
    plane.setOptions(&options);
    QCOMPARE(plane.xAxis, first); // same kind: the same object

    // The layout does the same, and the label axis spans the slots.
    LaidOutPlane laid(options);
    QCOMPARE(laid.plane.xAxisKind, 1);
    QCOMPARE(laid.plane.options.ScaleRestriction, 0);
    // Three labels give a scale that ends at 3, one unit for each slot.
    QCOMPARE(laid.plane.xAxis->scaleMax, 3.0);

    // Labels gone: an ordinary axis again.
    options.x.labels.clear();
    // The switch works in both directions on the same plane, from kind 1 back to kind 0.
    plane.setOptions(&options);
    QCOMPARE(plane.xAxisKind, 0);
    QVERIFY(!dynamic_cast<UvoLabelAxis2 *>(plane.xAxis));
}

void TestPlane::applyOptionsPreparesMapping()
{
    LaidOutPlane laid(defaultPlaneOptions());
    UvoOptionPlane5 options = defaultPlaneOptions();
    setRange(options.x, QStringLiteral("-4"), QStringLiteral("4"));
    // No rectangle and no painter are passed, so the steps have to come from the options alone.
    // The range -4 to 4 gets a major step of 2, which lands on both ends.
    laid.plane.applyOptions(&options);
    QCOMPARE(laid.plane.options.x.Max, QStringLiteral("4"));
    QCOMPARE(laid.plane.xAxis->stepMax, 4.0);
    QCOMPARE(laid.plane.xAxis->majorStepText, QStringLiteral("2"));
}

void TestPlane::copyFromCopiesLayout()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.y.labels = QStringList{"Low", "High"};
    LaidOutPlane laid(options);
    UvoPlane5 copy;
    // The copy is given options twice and never a painter, so the rectangle and the mapping
    // compared below can only have come from copyFrom().
    copy.setOptions(&laid.plane.options);
    copy.setOptions(&options);
    copy.copyFrom(laid.plane);
    QCOMPARE(copy.yAxisKind, 1);
    QVERIFY(dynamic_cast<UvoLabelAxis2 *>(copy.yAxis));
    QCOMPARE(copy.plotRect(), laid.plane.plotRect());
    QVERIFY(near(copy.worldToScreen(UvoPoint(3, 1)), laid.plane.worldToScreen(UvoPoint(3, 1))));
}

void TestPlane::layoutPlacesAxes_data()
{
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QString>("yMin");
    QTest::addColumn<QString>("yMax");
    // In the first row zero lies inside both ranges. Each of the other two rows moves one range to
    // zero or above, so that one axis no longer has the other crossing its middle.
    QTest::newRow("both around zero") << "-5" << "5" << "-5" << "5";
    QTest::newRow("x from zero") << "0" << "10" << "-5" << "5";
    QTest::newRow("y above zero") << "-5" << "5" << "2" << "10";
}

void TestPlane::layoutPlacesAxes()
{
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(QString, yMin);
    QFETCH(QString, yMax);
    UvoOptionPlane5 options = defaultPlaneOptions();
    setRange(options.x, xMin, xMax);
    setRange(options.y, yMin, yMax);
    LaidOutPlane laid(options);
    UvoPlane5 &plane = laid.plane;
    const int g = options.StandardGap;
    QImage scratch(10, 10, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    // Measuring text needs an active painter, hence the small scratch image. The bands are
    // measured here independently and then used to work out where the axes should start.
    const int yBand = plane.yAxis->measureVertical(&painter, plane.options.y, PageRect.height());
    const int xBand = plane.xAxis->measureHorizontal(&painter, plane.options.x, 0);

    // The y axis crosses the x axis at the screen x of 0.
    QCOMPARE(plane.yAxis->startPoint.x, plane.xAxis->valueToPoint(0).x);
    // The origin is defined by where each axis puts its value 0. For a y range of 2 to 10 zero is
    // off the axis, and the test then asks only that the origin and the x axis agree with the
    // point valueToPoint(0) gives.
    QCOMPARE(plane.origin.x, plane.xAxis->valueToPoint(0).x);
    QCOMPARE(plane.origin.y, plane.yAxis->valueToPoint(0).y);
    QCOMPARE(plane.xAxis->startPoint.y, plane.origin.y);
    // With x from -5 the y axis stands inside the plot and its numbers need no extra room, so only
    // the gap is left free. With x from 0 it stands at the left end, and the x axis starts further
    // in by the width of its band.
    if (xMin.toDouble() < 0)
        QCOMPARE(plane.xAxis->startPoint.x, double(PageRect.left() + g));
    else
        QCOMPARE(plane.xAxis->startPoint.x, double(PageRect.left() + g + yBand));
    QCOMPARE(plane.xAxis->endPoint.x, double(PageRect.right() - g));
    // The same rule for the bottom edge, except that the x axis' band stands there alone, without
    // the standard gap added to it.
    if (yMin.toDouble() < 0)
        QCOMPARE(plane.yAxis->startPoint.y, double(PageRect.bottom() - g));
    else
        QCOMPARE(plane.yAxis->startPoint.y, double(PageRect.bottom() - xBand));
    QCOMPARE(plane.yAxis->endPoint.y, double(PageRect.top() + g));
    QCOMPARE(plane.plotRect(), PageRect);
}

void TestPlane::layoutReportsBandChanges()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    LaidOutPlane laid(options);
    // The result of a layout tells whether the axes' bands changed. The first layout has nothing
    // to match and reports a change; repeating it with the same options reports none.
    QVERIFY(laid.changed);
    QImage image(PageRect.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    QVERIFY(!laid.plane.setOptionsAndLayout(PageRect, &options, &painter, &laid.boxes));
    // Wider numbers on the y axis change its band.
    setRange(options.y, QStringLiteral("-100000"), QStringLiteral("100000"));
    QVERIFY(laid.plane.setOptionsAndLayout(PageRect, &options, &painter, &laid.boxes));
}

void TestPlane::layoutWithoutPainterChangesNothing()
{
    LaidOutPlane laid(defaultPlaneOptions());
    const UvoPoint before = laid.plane.worldToScreen(UvoPoint(1, 1));
    // The rectangle differs from the one in use, so a layout that went ahead without a painter
    // would show in the checks that follow.
    QVERIFY(!laid.plane.layout(QRect(0, 0, 300, 200), nullptr, &laid.boxes));
    QCOMPARE(laid.plane.plotRect(), PageRect);
    QVERIFY(near(laid.plane.worldToScreen(UvoPoint(1, 1)), before));
    UvoPlane5 fresh;
    QVERIFY(!fresh.layout(PageRect, nullptr, nullptr));
    // On a new plane the refusal comes before any axis is made, so the pointer stays null.
    QVERIFY(!fresh.xAxis);
}

void TestPlane::equalScales()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.ScaleRestriction = 1;
    LaidOutPlane laid(options); // 1000 by 700: x units are longer than y units at first
    UvoPlane5 &plane = laid.plane;
    // The unit lengths are pixels per world unit; half a pixel of difference is accepted.
    QVERIFY(qAbs(plane.xAxis->unitLength() - plane.yAxis->unitLength()) < 0.5);
    // The axes still cross at the world origin.
    QVERIFY(near(plane.worldToScreen(UvoPoint(0, 0)), plane.origin, 1.0));
    // Shortening an axis to match the scales could leave the y axis where it first stood, so its
    // line is checked against the new place of x = 0.
    QVERIFY(qAbs(plane.yAxis->lineStart.x - plane.xAxis->valueToPoint(0).x) <= 1.0);

    // With RectBias the ranges widen instead: the x axis keeps its length.
    options.RectBias = true;
    LaidOutPlane biased(options);
    QVERIFY(qAbs(biased.plane.xAxis->unitLength() - biased.plane.yAxis->unitLength()) < 0.5);
    // The range ended at 10, so a larger end shows that the range grew to fill the length instead
    // of the axis shrinking.
    QVERIFY(biased.plane.xAxis->scaleMax > 10);
    QVERIFY(biased.plane.xAxis->lineEnd.x > plane.xAxis->lineEnd.x);
}

void TestPlane::fixedScaleMeasurement()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.ScaleRestriction = 2;
    // The unit is a hundredth of a millimetre: 500 is 5 mm and 300 is 3 mm for each world unit.
    // The two axes differ so that a mix-up between them would show.
    options.xScaleMeasurement = 500; // 5 mm per unit
    options.yScaleMeasurement = 300;
    LaidOutPlane laid(options);
    QImage scratch(10, 10, QImage::Format_ARGB32_Premultiplied);
    // A length in millimetres depends on the dots per metre of the painter's device. The scratch
    // image takes both values from the image of the layout, or the measured scale would be off in
    // proportion.
    scratch.setDotsPerMeterX(laid.image.dotsPerMeterX());
    scratch.setDotsPerMeterY(laid.image.dotsPerMeterY());
    QPainter painter(&scratch);
    QVERIFY(qAbs(laid.plane.xAxis->scaleMeasure(&painter) - 500) < 5);
    QVERIFY(qAbs(laid.plane.yAxis->scaleMeasure(&painter) - 300) < 5);
}

void TestPlane::marginsWidenTheRectangleVertically()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    QImage image(PageRect.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    // The negative x margin moves the left side in, from 100 to 120, and the positive y margin
    // moves the top out, from 100 to 90. plotRect() still gives the rectangle without margins,
    // while the axes follow the moved sides plus the standard gap.
    plane.setMarginsAndLayout(QRect(100, 100, 600, 400), UvoPoint(-20, 10), &options, &painter, &boxes);
    QCOMPARE(plane.plotRect(), QRect(100, 100, 600, 400));
    QCOMPARE(plane.xAxis->startPoint.x, 120.0 + options.StandardGap);
    QCOMPARE(plane.yAxis->endPoint.y, 90.0 + options.StandardGap);
}

void TestPlane::supplementaryAxisStaysInside()
{
    UvoOptionPlane5 options;
    // These defaults, unlike those of a new plane, lead to a supplementary axis after the layout,
    // with its own range in options.s.
    options.setDefaults(5, QStringLiteral("Plane"));
    setRange(options.x, QStringLiteral("0"), QStringLiteral("10"));
    setRange(options.y, QStringLiteral("0"), QStringLiteral("10"));
    setRange(options.s, QStringLiteral("0"), QStringLiteral("100"));
    LaidOutPlane laid(options);
    UvoPlane5 &plane = laid.plane;
    QVERIFY(plane.sAxis);
    QVERIFY(PageRect.contains(plane.sAxis->startPoint.toPoint()));
    QVERIFY(PageRect.contains(plane.sAxis->endPoint.toPoint()));
    // The supplementary axis stands where the line of the x axis ends, so both must be laid out
    // together.
    QCOMPARE(plane.sAxis->startPoint.x, plane.xAxis->lineEnd.x);
    laid.drawAll();
}

void TestPlane::layoutFrameAlongVectors()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    // The label gives the plane a label axis to begin with, so that the replacement by
    // layoutFrame() can be seen below.
    options.x.labels = QStringList{"A"};
    QImage image(PageRect.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    UvoPlane5 plane;
    plane.setOptions(&options);
    UvoLayoutBoxes boxes;
    // The frame is a corner and two vectors. From (100, 600), 800 to the right and 500 up reach x
    // 900 and y 100, which gives the left and top edges of 100. The second vector is negative
    // because screen y grows downwards.
    QVERIFY(plane.layoutFrame(UvoPoint(100, 600), UvoPoint(800, 0), UvoPoint(0, -500), &options, &painter, &boxes));
    QCOMPARE(plane.xAxisKind, 0); // label axes are replaced
    QVERIFY(plane.plotRect().contains(QPoint(500, 300)));
    QCOMPARE(plane.plotRect().left(), 100);
    QCOMPARE(plane.plotRect().top(), 100);
    // The axes cross at the world origin.
    QVERIFY(near(plane.worldToScreen(UvoPoint(0, 0)), plane.yAxis->valueToPoint(0), 1.0));
    // The normal points left, so the numbers of the y axis stand on the outer side of the frame.
    QVERIFY(near(plane.yAxis->labelNormal, UvoPoint(-1, 0)));
    QVERIFY(!plane.yAxis->options.RotateNotations);
}

void TestPlane::edgesAndBoxes()
{
    LaidOutPlane laid(defaultPlaneOptions());
    UvoPlane5 &plane = laid.plane;
    // The edges are whole pixels, cut off and not rounded from the ends of the axes' lines. The
    // top is the end of the y axis and the bottom its start.
    QCOMPARE(plane.topEdge(), int(plane.yAxis->lineEnd.y));
    QCOMPARE(plane.bottomEdge(), int(plane.yAxis->lineStart.y));
    QCOMPARE(plane.leftEdge(), int(plane.xAxis->lineStart.x));
    QCOMPARE(plane.rightEdge(), int(plane.xAxis->lineEnd.x));
    QCOMPARE(plane.screenTop(), plane.topEdge());
    QCOMPARE(laid.boxes[15].topLeft(), QPoint(plane.leftEdge(), plane.topEdge()));
    const int r = plane.options.ShowOriginRadius;
    // The box round the origin style has sides of twice the radius, and its corner is counted from
    // the origin cut to whole pixels. The index of a box in the array is fixed, so 2, 7, 12 and 15
    // must keep their meaning.
    QCOMPARE(laid.boxes[2], QRect(int(plane.origin.x) - r, int(plane.origin.y) - r, 2 * r, 2 * r));
    QVERIFY(laid.boxes[12].isValid()); // the y axis' numbers
    QVERIFY(laid.boxes[7].isValid());  // the x axis' numbers
}

void TestPlane::gridOffHidesGridOnly()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.grid.ShowGrid = false;
    options.FillBackground = true;
    options.BackgroundColor = QColor(250, 240, 200);
    LaidOutPlane laid(options);
    RecordingDevice device;
    {
        // The painter lives in its own block so that it has ended before the recorded calls are
        // read.
        QPainter painter(&device);
        laid.plane.drawBackgroundAndGrid(&painter);
    }
    QVERIFY(device.engine.lines.isEmpty());
    // A filled area may reach the paint engine as a rectangle, a polygon or a path, so any of
    // these counts as the background.
    QVERIFY(device.engine.rects + device.engine.polygonCount() + device.engine.paths > 0);
    {
        QPainter painter(&laid.image);
        laid.plane.drawBackgroundAndGrid(&painter);
    }
    // With the grid off and no axes drawn by this call, the middle of the page must show the plain
    // background colour.
    QCOMPARE(laid.image.pixel(500, 350), QColor(250, 240, 200).rgb());
}

void TestPlane::polarGridFitsSmallerRange()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.grid.UsePolarGrid = true;
    // The x range stays at -10 to 10 while y is halved. Circles beyond radius 5 would leave the
    // plot at the top and bottom, so the smaller range sets the limit.
    setRange(options.y, QStringLiteral("-5"), QStringLiteral("5"));
    LaidOutPlane laid(options);
    RecordingDevice device;
    {
        QPainter painter(&device);
        laid.plane.drawGrid(&painter);
    }
    const double unit = laid.plane.xAxis->unitLength();
    QVERIFY(!device.engine.ellipses.isEmpty());
    double largest = 0;
    // The width of an ellipse is its diameter in pixels, which is why the radius of 5 units is
    // doubled below.
    for (const QRectF &e : device.engine.ellipses)
        largest = qMax(largest, e.width());
    QVERIFY(qAbs(largest - 2 * 5 * unit) <= 2); // the largest circle has radius 5
    // Each ray is recorded as one line, and a polar grid adds no straight grid lines besides them.
    QCOMPARE(int(device.engine.lines.size()), options.grid.PolarRays);
}

void TestPlane::polarGridWithoutMinorCircles()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.grid.UsePolarGrid = true;
    options.x.Minor = QStringLiteral("0"); // fixed text 0, though AutoMinor is on
    LaidOutPlane laid(options);
    RecordingDevice device;
    {
        QPainter painter(&device);
        laid.plane.drawGrid(&painter);
    }
    // -10..10 steps 5 and 1: only the major circles at 5 and 10.
    QCOMPARE(device.engine.ellipses.size(), 2);
    QCOMPARE(int(device.engine.lines.size()), options.grid.PolarRays);

    options.x.Minor = QStringLiteral("1");
    // A new layout is made because the changed text has to pass through the options into the axis.
    LaidOutPlane withMinor(options);
    RecordingDevice all;
    {
        QPainter painter(&all);
        withMinor.plane.drawGrid(&painter);
    }
    // With a minor step of 1 there is a circle at each of the radii 1 to 10. Those at 5 and 10 are
    // also major ones and are still drawn only once.
    QCOMPARE(all.engine.ellipses.size(), 10);
}

// Steps stored in the forms of a value text are read as they are written:
// the polar circles stand at their multiples (a stored "2 pi" drew none),
// and the view's step, which a slope field's grid follows, is the value.
void TestPlane::gridStepsAsTheyAreWritten_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("value");
    // The texts cover a product with pi, a fraction of pi, a leading plus, a decimal comma and a
    // fraction with spaces. On a range that ends at 10, "2 pi" leaves room for a single circle at
    // about 6.28.
    QTest::newRow("2 pi") << "2 pi" << 2 * M_PI;
    QTest::newRow("PI/2") << "PI/2" << M_PI / 2;
    QTest::newRow("+1") << "+1" << 1.0;
    QTest::newRow("0,5") << "0,5" << 0.5;
    QTest::newRow("3 / 2") << "3 / 2" << 1.5;
}

void TestPlane::gridStepsAsTheyAreWritten()
{
    QFETCH(QString, step);
    QFETCH(double, value);
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.grid.UsePolarGrid = true;
    for (UvoAxisOptions *axis : {&options.x, &options.y}) {
        axis->AutoMajor = axis->AutoMinor = false;
        // Major and minor get the same step, so that no minor circles stand between the multiples
        // checked below.
        axis->Major = axis->Minor = step;
    }
    LaidOutPlane laid(options);
    QCOMPARE(laid.plane.xAxisView().majorStep, value);
    QCOMPARE(laid.plane.yAxisView().majorStep, value);
    RecordingDevice device;
    {
        QPainter painter(&device);
        laid.plane.drawGrid(&painter);
    }
    // One circle at each multiple of the step out to the range's edge.
    const double unit = laid.plane.xAxis->unitLength();
    QList<double> radii;
    // Half the width divided by the unit length turns pixels back into a world radius.
    for (const QRectF &e : device.engine.ellipses)
        radii << e.width() / 2 / unit;
    // The order of drawing does not matter here. After sorting, entry k must be multiple k + 1, so
    // a circle missing in between shifts the later ones and fails the check.
    std::sort(radii.begin(), radii.end());
    QVERIFY2(!radii.isEmpty(), qPrintable(step));
    for (int k = 0; k < radii.size(); ++k)
        QVERIFY2(qAbs(radii.at(k) - (k + 1) * value) < 2 / unit, qPrintable(QString::number(radii.at(k))));
}

void TestPlane::rectangularDotsAvoidAxes()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.grid.ShowGridDots = true;
    options.grid.MinorDotColor = QColor(255, 0, 0);
    options.grid.MajorDotColor = QColor(0, 0, 255);
    options.ShowOriginStyle = 0;
    LaidOutPlane laid(options);
    {
        // The painter has to end before the pixels of the image are read.
        QPainter painter(&laid.image);
        laid.plane.drawGrid(&painter);
    }
    // The origin is cut to whole pixels to find the row and the column in which the axes' lines
    // run.
    const int ox = int(laid.plane.origin.x), oy = int(laid.plane.origin.y);
    const QRect all = laid.image.rect();
    QVERIFY(countPixels(laid.image, qRgb(255, 0, 0), all) > 0);
    QVERIFY(countPixels(laid.image, qRgb(0, 0, 255), all) > 0);
    // Nothing on the axes' lines.
    QCOMPARE(countPixels(laid.image, qRgb(255, 0, 0), QRect(0, oy, all.width(), 1)), 0);
    QCOMPARE(countPixels(laid.image, qRgb(0, 0, 255), QRect(ox, 0, 1, all.height())), 0);
    // A major point carries a major dot and no minor dot.
    const UvoPoint major = laid.plane.worldToScreen(UvoPoint(5, 5));
    // (5, 5) is a multiple of the major step on both axes. Its pixel has to be blue; a minor dot
    // painted there afterwards would make it red.
    QCOMPARE(laid.image.pixel(int(major.x), int(major.y)) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
}

void TestPlane::dotsWithDegenerateSteps_data()
{
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    // Each row is a way to loop without end or divide by zero: a step of 0, a minor step that does
    // not fit into the major one, and a step that cuts a span of 20 into 20 million parts.
    QTest::newRow("zero major step") << "0" << "1";
    QTest::newRow("minor above major") << "1" << "2";
    QTest::newRow("tiny minor") << "1" << "0.000001";
}

void TestPlane::dotsWithDegenerateSteps()
{
    QFETCH(QString, major);
    QFETCH(QString, minor);
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.grid.ShowGridDots = true;
    for (UvoAxisOptions *axis : {&options.x, &options.y}) {
        axis->AutoMajor = axis->AutoMinor = false;
        axis->Major = major;
        axis->Minor = minor;
    }
    LaidOutPlane laid(options);
    // There is nothing to compare: the test passes if the drawing returns. The polar form is tried
    // below with the same steps, as it walks radii and rays instead of rows and columns.
    laid.drawAll(); // ends, without dividing by zero
    options.grid.UsePolarGrid = true;
    LaidOutPlane polar(options);
    polar.drawAll();
}

void TestPlane::polarDotsStayOffAxes()
{
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.grid.ShowGridDots = true;
    options.grid.UsePolarGrid = true;
    // Eight rays stand 45 degrees apart, so four of them lie on the axes and one passes through
    // the point checked at the end.
    options.grid.PolarRays = 8;
    options.grid.MinorDotColor = QColor(255, 0, 0);
    options.grid.MajorDotColor = QColor(0, 0, 255);
    LaidOutPlane laid(options);
    {
        QPainter painter(&laid.image);
        laid.plane.drawGrid(&painter);
    }
    const int oy = int(laid.plane.origin.y);
    QVERIFY(countPixels(laid.image, qRgb(0, 0, 255), laid.image.rect()) > 0);
    // The rays along the x axis must leave out their dots, so the row of the origin has no red
    // pixel over the whole width of the page.
    QCOMPARE(countPixels(laid.image, qRgb(255, 0, 0), QRect(0, oy, 1000, 1)), 0);
    // A major dot on the 45-degree ray at radius 5.
    const UvoPoint p = laid.plane.worldToScreen(UvoPoint(5 * std::cos(M_PI / 4), 5 * std::sin(M_PI / 4)));
    // Radius 5 is a major circle, and on the 45-degree ray that is about (3.54, 3.54) in world
    // units.
    QCOMPARE(laid.image.pixel(int(p.x), int(p.y)) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
}

void TestPlane::extremeRangesEnd_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("log");
    // Squares of such ends overflow, and those of 1E-300 vanish to 0. In the third row the span is
    // 1E5 at a distance of 1E15, so a small step can be lost in rounding and a loop that adds it
    // would not advance.
    QTest::newRow("huge") << "-1E300" << "1E300" << false;
    QTest::newRow("tiny") << "0" << "1E-300" << false;
    QTest::newRow("far from zero") << "1E15" << "1.0000000001E15" << false;
    // The logarithmic rows begin at a negative number or at 0, where no logarithm exists. The axis
    // still has to come out with a usable range.
    QTest::newRow("huge logarithmic") << "-1E300" << "1E300" << true;
    QTest::newRow("tiny logarithmic") << "0" << "1E-300" << true;
}

void TestPlane::extremeRangesEnd()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, log);
    UvoOptionPlane5 options = defaultPlaneOptions();
    for (UvoAxisOptions *axis : {&options.x, &options.y}) {
        setRange(*axis, min, max);
        axis->LogScale = log;
    }
    // Every grid form, every axis part: each loop ends.
    for (int form = 0; form < 4; ++form) {
        // The two low bits of form choose the grid: 0 lines, 1 dots, 2 polar, 3 polar with dots.
        options.grid.ShowGridDots = form & 1;
        options.grid.UsePolarGrid = form & 2;
        LaidOutPlane laid(options);
        laid.drawAll();
        // Whatever the layout makes of the range, it must not be empty or reversed, since mapping
        // divides by its span.
        QVERIFY(laid.plane.xAxis->scaleMax > laid.plane.xAxis->scaleMin);
    }
}

void TestPlane::originStyleDecidesZeroLabels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("showYAxis");
    QTest::addColumn<bool>("xZero");
    QTest::addColumn<bool>("xShift");
    QTest::addColumn<bool>("yZero");
    // At most one axis writes the zero at the crossing. Style 1 writes none, 2 and 4 leave it to
    // the x axis, with 4 also shifting it, and 3 gives it to the y axis.
    QTest::newRow("circle") << 1 << true << false << false << false;
    QTest::newRow("x writes 0") << 2 << true << true << false << false;
    QTest::newRow("y writes 0") << 3 << true << false << false << true;
    QTest::newRow("offset") << 4 << true << true << true << false;
    // With the y axis hidden the x axis writes its zero even under style 0.
    QTest::newRow("y axis hidden") << 0 << false << true << false << false;
}

void TestPlane::originStyleDecidesZeroLabels()
{
    QFETCH(int, style);
    QFETCH(bool, showYAxis);
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.ShowOriginStyle = style;
    options.y.ShowAxis = showYAxis;
    LaidOutPlane laid(options);
    RecordingDevice device;
    {
        QPainter painter(&device);
        laid.plane.drawAxes(&painter, false, false);
    }
    QTEST(laid.plane.xAxis->showZeroLabel, "xZero");
    QTEST(laid.plane.xAxis->shiftZeroLabel, "xShift");
    QTEST(laid.plane.yAxis->showZeroLabel, "yZero");
    QFETCH(bool, xZero);
    QFETCH(bool, yZero);
    // Whole texts are compared, so "10" does not count as a zero. The two flags add up to the
    // number of zeros that must really have been drawn.
    QCOMPARE(int(device.textList().count(QStringLiteral("0"))), int(xZero) + int(yZero));
}

void TestPlane::originCircleAndLinesOnly()
{
    LaidOutPlane laid(defaultPlaneOptions());
    RecordingDevice device;
    {
        QPainter painter(&device);
        // The first flag asks for the alternative texts at the ends of the axes, checked below as
        // Re(z) and Im(z).
        laid.plane.drawAxes(&painter, true, false);
    }
    QCOMPARE(device.engine.ellipses.size(), 1);
    QCOMPARE(device.engine.ellipses.first().center(), laid.plane.origin.toPointF());
    QVERIFY(device.textList().contains(QStringLiteral("Re(z)"))); // alternative end notations
    QVERIFY(device.textList().contains(QStringLiteral("Im(z)")));

    // The switch holds for one drawing only, since drawAxes() clears it. It has to be set again
    // before each drawing that wants bare lines.
    laid.plane.linesOnly = true;
    RecordingDevice lines;
    {
        QPainter painter(&lines);
        laid.plane.drawAxes(&painter, false, false);
    }
    QVERIFY(!laid.plane.linesOnly); // cleared by the drawing
    QVERIFY(lines.engine.ellipses.isEmpty());
    QVERIFY(lines.textList().isEmpty());
    // One line for each axis and nothing else, so the tick marks are left out as well as the texts
    // and the circle.
    QCOMPARE(lines.engine.lines.size(), 2);
}

// Supplies the entry point that runs the class. The include of the moc output after it is needed
// because the Q_OBJECT class is declared in a source file; without it the meta-object code is
// undefined at link time.
UVO_TEST_MAIN(TestPlane)
#include "tst_plane.moc"
