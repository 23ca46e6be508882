// Sampling of functions on a real plane: sample counts and positions of
// every kind, the clean-up at jumps, the drawn range, and implicit
// relations traced over the 150 by 150 grid.
#include <QtTest>

#include <cmath>

#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "functionfixture.h"

namespace {

int countIf(const UvoSampleBuffer &b, bool (*test)(const UvoCurveSample &))
{
    int n = 0;
    for (const UvoCurveSample &s : b.samples)
        n += test(s) ? 1 : 0;
    return n;
}

// The traced branches of an implicit buffer: each starts at a broken sample.
QList<QList<UvoPoint>> branches(const UvoSampleBuffer &b)
{
    QList<QList<UvoPoint>> list;
    for (const UvoCurveSample &s : b.samples) {
        if (s.broken || list.isEmpty())
            list.append(QList<UvoPoint>());
        list.last().append(s.point);
    }
    return list;
}

// Sets a relation's two sides to postfix code and traces it over the view.
void traceRelation(UvoFunction5 &f, const UvoExecArray &left, const UvoExecArray &right,
                   double low = -10, double high = 10)
{
    f.leftSide = left;
    f.rightSide = right;
    f.sampledSections.clear();
    f.currentSection = 0;
    f.sampleImplicit(low, high, low, high);
}

using namespace UvoOp;

} // namespace

class TestFunctionSampling : public QObject
{
    Q_OBJECT

private slots:
    void explicitGridAvoidsZero();
    void samplesStayInTheView_data();
    void samplesStayInTheView();
    void parametricAndPolarCounts();
    void xOfYSamplesAreExchanged();
    void jumpsAreFoundBothWays_data();
    void jumpsAreFoundBothWays();
    void undefinedStretchIsNoJump();
    void drawnRangeClipsToView();
    void complexRoots_data();
    void complexRoots();
    void slopeFieldGrid();
    void slopeFieldWithoutStep();
    void slopeFieldCoversTheAxesDrawn_data();
    void slopeFieldCoversTheAxesDrawn();
    void vectorSum();
    void pointsModeIsBounded();
    void pointsModeDrawsTheMultiplesOfItsStep_data();
    void pointsModeDrawsTheMultiplesOfItsStep();
    void pointsModeDrawsAndListsEveryMultipleInView_data();
    void pointsModeDrawsAndListsEveryMultipleInView();
    void pointsModePastItsBoundDrawsNoneAndSaysWhy_data();
    void pointsModePastItsBoundDrawsNoneAndSaysWhy();
    void pointsModeStatesOnlyItsPoints_data();
    void pointsModeStatesOnlyItsPoints();
    void pointStep_data();
    void pointStep();

    void circleTracesClosed();
    void relationWithoutPoints();
    void poleIsNoCrossing();
    void interiorCurveFollowedBothWays();
    void branchReachesLastRowAndColumn();
    void nothingStatedWherePartsLeaveTheDoubles_data();
    void nothingStatedWherePartsLeaveTheDoubles();
};

void TestFunctionSampling::explicitGridAvoidsZero()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=1/x");
    QCOMPARE(f.kind(), int(UvoFunctionKind::Explicit));
    QCOMPARE(int(f.sampledSections.size()), 1);
    const UvoSampleBuffer &b = f.sampledSections.front();
    // The grid, and a sample on the edge each side of 0 where the curve
    // leaves the view.
    QVERIFY(b.samples.size() <= 504);
    QVERIFY(b.samples.size() >= 500);
    for (const UvoCurveSample &s : b.samples)
        QVERIFY2(std::fabs(s.point.x) > 1e-6, qPrintable(QString::number(s.point.x)));
    // The two branches are never joined: a sample on each side of 0 next to
    // each other is broken on the right (the values are far outside the view).
    for (int i = 1; i < b.samples.size(); ++i)
        if (b.samples[i - 1].point.x < 0 && b.samples[i].point.x > 0)
            QVERIFY(b.samples[i].broken || b.samples[i - 1].broken);
    // Ascending x over the view.
    for (int i = 1; i < b.samples.size(); ++i)
        QVERIFY(b.samples[i].point.x > b.samples[i - 1].point.x);
}

void TestFunctionSampling::samplesStayInTheView_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("endShown"); // the function has a value in the view at its end
    QTest::addColumn<bool>("startShown"); // and at its start
    // The view ends on a sample; the values leave the view only past it,
    // within the step to the sample beyond, toward a pole past the end.
    QTest::newRow("1/cos, gradians") << int(UvoGradians) << QStringList{"9836", "14086", "-6.75", "6.75"}
                                     << QStringLiteral("y=1/(cos(x))") << true << true;
    QTest::newRow("1/cos, degrees") << int(UvoDegrees) << QStringList{"0", "445", "-12", "12"}
                                    << QStringLiteral("y=1/(cos(x))") << true << true;
    // A jump on the view's end, whose far side lies past it.
    QTest::newRow("sign of sin, gradians") << int(UvoGradians) << QStringList{"-8000", "8000", "-3", "3"}
                                           << QStringLiteral("y=(abs(sin(x)))/(sin(x))") << false << false;
    // A jump half a sample from the view's start, on the first pair's
    // middle: the curve still starts at the start.
    QTest::newRow("sign of half sin, gradians")
        << int(UvoGradians) << QStringList{"-44544", "99456", "-3.375", "3.375"}
        << QStringLiteral("y=(abs(sin(x/2)))/(sin(x/2))") << true << true;
}

void TestFunctionSampling::samplesStayInTheView()
{
    // No sample shown past the view's end, where the curve would be drawn
    // beside the view as a straight line toward it; the last one stands on
    // the end where the function has a value there.
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QString, text);
    QFETCH(bool, endShown);
    QFETCH(bool, startShown);
    UvoOptionPlane5 o = viewOptions(view[0], view[1], view[2], view[3]);
    o.AngleSystem = angles;
    o.x.ExpandScaleForArrows = o.y.ExpandScaleForArrows = false;
    FunctionPlane fp(o);
    const UvoFunction5 f = fp.function(text);
    const UvoAxisView x = fp.plane.xAxisView();
    double last = x.minimum, first = x.maximum;
    for (const UvoCurveSample &s : f.sampledSections.front().samples) {
        if (s.visible)
            first = std::min(first, s.point.x);
        QVERIFY2(!s.visible || s.point.x <= x.maximum,
                 qPrintable(QStringLiteral("a sample shown at (%1, %2)").arg(s.point.x, 0, 'g', 17).arg(s.point.y)));
        if (s.visible)
            last = std::max(last, s.point.x);
    }
    if (endShown)
        QCOMPARE(last, x.maximum);
    if (startShown)
        QCOMPARE(first, x.minimum);
}

void TestFunctionSampling::parametricAndPolarCounts()
{
    FunctionPlane fp;
    UvoFunction5 p = fp.function("x=t;y=t^2;[0,1]");
    QCOMPARE(p.kind(), int(UvoFunctionKind::Parametric));
    const UvoSampleBuffer &pb = p.sampledSections.front();
    QCOMPARE(pb.samples.size(), 1604);
    QCOMPARE(pb.samples.last().parameter, 1603.0 / 1600.0);
    QCOMPARE(pb.samples[800].point.x, 0.5);
    QCOMPARE(pb.samples[800].point.y, 0.25);

    // r = 2 over [0, 360] degrees: cartesian points on the circle.
    UvoFunction5 r = fp.function("r=2");
    QCOMPARE(r.kind(), int(UvoFunctionKind::Polar));
    const UvoSampleBuffer &rb = r.sampledSections.front();
    QCOMPARE(rb.samples.size(), 1603);
    for (const UvoCurveSample &s : rb.samples)
        QVERIFY(std::fabs(s.point.length() - 2.0) < 1e-9);
    const UvoCurveSample &quarter = rb.samples[400]; // parameter 90 degrees (step 360/1599)
    QVERIFY(quarter.parameter > 89.9 && quarter.parameter < 90.1);
    QVERIFY(quarter.point.y > 1.99);
}

void TestFunctionSampling::xOfYSamplesAreExchanged()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("x=y^2");
    QCOMPARE(f.kind(), int(UvoFunctionKind::XOfY));
    int visible = 0;
    for (const UvoCurveSample &s : f.sampledSections.front().samples) {
        if (!s.visible)
            continue;
        QVERIFY(std::fabs(s.point.x - s.point.y * s.point.y) < 1e-9);
        ++visible;
    }
    QVERIFY(visible > 100);
    // Before the post-pass a sample holds (y, x) and its slope is dy/dx of
    // the plane curve, 1 / (2y) within the difference quotient's error.
    f.resample();
    int checked = 0;
    for (const UvoCurveSample &s : f.sampledSections.front().samples) {
        if (s.visible && std::fabs(s.point.x) > 1.0) {
            QVERIFY(std::fabs(s.slope - 1.0 / (2 * s.point.x)) < 0.05);
            ++checked;
        }
    }
    QVERIFY(checked > 100);
}

void TestFunctionSampling::jumpsAreFoundBothWays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jumps");
    // Integers strictly inside the view -11.25..11.25 whose jump lands
    // inside it (rising: both ends within -11..11).
    QTest::newRow("rising") << "y=gint(x)" << 22;
    QTest::newRow("falling") << "y=-gint(x)" << 22;
    QTest::newRow("falling, shifted") << "y=5-gint(x/2)" << 10;
}

void TestFunctionSampling::jumpsAreFoundBothWays()
{
    QFETCH(QString, text);
    QFETCH(int, jumps);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    const UvoSampleBuffer &b = f.sampledSections.front();
    const int found = countIf(b, [](const UvoCurveSample &s) { return s.jump; });
    QVERIFY2(std::abs(found - jumps) <= 1, qPrintable(QString::number(found)));
    // Each jump sits at its integer: the sample before it moved close to it.
    for (int i = 1; i < b.samples.size(); ++i) {
        if (!b.samples[i].jump)
            continue;
        QVERIFY(b.samples[i].broken);
        const double gap = b.samples[i].point.x - b.samples[i - 1].point.x;
        QVERIFY2(gap < 0.002, qPrintable(QString::number(gap)));
    }
}

void TestFunctionSampling::undefinedStretchIsNoJump()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=sqrt(x)");
    const UvoSampleBuffer &b = f.sampledSections.front();
    QCOMPARE(countIf(b, [](const UvoCurveSample &s) { return s.jump; }), 0);
    for (const UvoCurveSample &s : b.samples)
        if (s.point.x < -0.05)
            QVERIFY(!s.visible && s.broken);
}

void TestFunctionSampling::drawnRangeClipsToView()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=x;[-20,2)");
    QCOMPARE(f.drawnStart, fp.plane.xAxisView().minimum);
    QCOMPARE(f.startKind(), int(UvoEndKind::Plain));
    QCOMPARE(f.drawnEnd, 2.0);
    QCOMPARE(f.endKind(), int(UvoEndKind::Open));
    for (const UvoCurveSample &s : f.sampledSections.front().samples)
        if (s.visible)
            QVERIFY(s.point.x <= 2.0);

    // A closed end whose value lies above the view becomes a plain end.
    UvoFunction5 g = fp.function("y=x^3;[0,5]");
    QCOMPARE(g.startKind(), int(UvoEndKind::Closed));
    QCOMPARE(g.endKind(), int(UvoEndKind::Plain));
}

void TestFunctionSampling::complexRoots_data()
{
    QTest::addColumn<double>("exponent");
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1.0 << 1;
    QTest::newRow("three") << 3.0 << 3;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative") << -2.0 << 0;
    QTest::newRow("huge") << 1e12 << 1000;
    QTest::newRow("undefined") << double(UvoFailedStep) << 1000;
}

void TestFunctionSampling::complexRoots()
{
    QFETCH(double, exponent);
    QFETCH(int, count);
    FunctionPlane fp;
    UvoFunction5 f = fp.function("z^3=1");
    QCOMPARE(f.kind(), int(UvoFunctionKind::Complex));
    QCOMPARE(f.sampledSections.front().samples.size(), 3);
    f.sections[0] = UvoExecArray{UvoExec(Number, exponent)};
    f.resample();
    QCOMPARE(f.sampledSections.front().samples.size(), count);
    if (count == 3) {
        for (const UvoCurveSample &s : f.sampledSections.front().samples)
            QVERIFY(std::fabs(s.point.length() - 1.0) < 1e-9);
    }
    // Drawing them is bounded too.
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    f.draw(&painter, nullptr, 255, 1.0, 1.0, false);
}

void TestFunctionSampling::slopeFieldGrid()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y'=x-y");
    QCOMPARE(f.kind(), int(UvoFunctionKind::SlopeField));
    const UvoSampleBuffer &b = f.sampledSections.front();
    // -10..10 in half steps on each axis.
    QCOMPARE(b.samples.size(), 41 * 41);
    QCOMPARE(b.samples[1].point.x, -9.5);
    QCOMPARE(b.samples[41].point.y, -9.5);
    for (const UvoCurveSample &s : b.samples)
        QCOMPARE(s.slope, s.point.x - s.point.y);
}

// A plane whose axes report no major step.
class StepLessPlane : public UvoPlane5
{
public:
    UvoAxisView xAxisView() const override
    {
        UvoAxisView v = UvoPlane5::xAxisView();
        v.majorStep = 0;
        return v;
    }
    UvoAxisView yAxisView() const override
    {
        UvoAxisView v = UvoPlane5::yAxisView();
        v.majorStep = 0;
        return v;
    }
};

void TestFunctionSampling::slopeFieldWithoutStep()
{
    FunctionPlane fp;
    StepLessPlane plane;
    plane.copyFrom(fp.plane);
    UvoFunction5 f(&plane);
    f.options.equationText = "y'=x";
    f.compile();
    f.replot(0);
    QCOMPARE(int(f.sampledSections.size()), 1);
    QVERIFY(f.sampledSections.front().samples.isEmpty());

    // Drawing a field on a plane without steps: one grid line, no division by 0.
    UvoFunction5 g = fp.function("y'=x");
    g.plane = &plane;
    RecordingDevice device(1000, 700);
    QPainter painter(&device);
    g.draw(&painter, nullptr, 255, 1.0, 1.0, false);
    QCOMPARE(device.engine.lines.size(), 41 * 41);
}

// A slope field covers the limits the axes read from their stored texts,
// in half major steps: a limit in a form the value texts read ("- 2 pi",
// "2*PI", "+6", U+2212) is that number (- 2 pi gave no field at all), and
// one that does not read is 0 as on the axis (1e3 spread the field to
// 35.3, thirteen times e; -4a gave no field).
void TestFunctionSampling::slopeFieldCoversTheAxesDrawn_data()
{
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QString>("yMin");
    QTest::addColumn<QString>("yMax");
    QTest::newRow("blanks and a star") << "- 2 pi" << "2*PI" << "-5" << "5";
    QTest::newRow("plus and capitals") << "-2" << "+6" << "-PI" << "PI";
    QTest::newRow("minus sign and comma") << "\u22124,5" << "4,5" << "\u22122" << "2";
    QTest::newRow("power of ten") << "-10" << "1e3" << "-3" << "3";
    QTest::newRow("slider letter") << "-4a" << "4" << "-2" << "2";
}

void TestFunctionSampling::slopeFieldCoversTheAxesDrawn()
{
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(QString, yMin);
    QFETCH(QString, yMax);
    FunctionPlane fp(viewOptions(xMin, xMax, yMin, yMax));
    const UvoAxis5 &x = *fp.plane.xAxis;
    const UvoAxis5 &y = *fp.plane.yAxis;
    QVERIFY(x.textMax - x.textMin >= 4 && y.textMax - y.textMin >= 4);
    UvoFunction5 f = fp.function("y'=x-y");
    const UvoSampleBuffer &b = f.sampledSections.front();
    QVERIFY(!b.samples.isEmpty());
    double left = qInf(), right = -qInf(), bottom = qInf(), top = -qInf();
    for (const UvoCurveSample &s : b.samples) {
        left = std::min(left, s.point.x);
        right = std::max(right, s.point.x);
        bottom = std::min(bottom, s.point.y);
        top = std::max(top, s.point.y);
    }
    // From each minimum the axis reads to within half a step of its maximum.
    const double xHalf = fp.plane.xAxisView().majorStep / 2, yHalf = fp.plane.yAxisView().majorStep / 2;
    const auto spans = [](double low, double high, double lowest, double highest, double half) {
        const double tolerance = 1e-9 * (highest - lowest);
        return std::fabs(low - lowest) <= tolerance && high <= highest + tolerance && high > highest - half;
    };
    QVERIFY2(spans(left, right, x.textMin, x.textMax, xHalf),
             qPrintable(QString("x from %1 to %2").arg(left).arg(right)));
    QVERIFY2(spans(bottom, top, y.textMin, y.textMax, yHalf),
             qPrintable(QString("y from %1 to %2").arg(bottom).arg(top)));
}

void TestFunctionSampling::vectorSum()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("(1,2)+<3,4>");
    QCOMPARE(f.kind(), int(UvoFunctionKind::Points));
    const UvoSampleBuffer &b = f.sampledSections.front();
    QCOMPARE(b.samples.size(), 2);
    QCOMPARE(b.samples[0].elementKind, qint16(0));
    QCOMPARE(b.samples[0].point, UvoPoint(1, 2));
    QCOMPARE(b.samples[1].elementKind, qint16(4));
    QCOMPARE(b.samples[1].point, UvoPoint(4, 6));
}

void TestFunctionSampling::pointsModeIsBounded()
{
    FunctionPlane fp;
    UvoFunction5 f(&fp.plane);
    f.options.constants = &fp.constants;
    f.options.equationText = "x=t;y=sin(t)";
    f.options.plotAsPoints = true;
    f.options.pointStepText = "0.00001";
    f.compile();
    f.replot(0);
    const UvoSampleBuffer &b = f.sampledSections.front();
    QVERIFY(b.samples.size() > UvoFunction5::polylineCapacity);
    QVERIFY(b.samples.size() <= 16004);
    // Every collected point is drawn, past the polyline's capacity too.
    RecordingDevice device(1000, 700);
    QPainter painter(&device);
    f.draw(&painter, nullptr, 255, 1.0, 1.0, false);
    painter.end();
    int visible = 0;
    UvoPoint last;
    for (const UvoCurveSample &s : b.samples)
        if (s.visible) {
            ++visible;
            last = s.point;
        }
    QVERIFY(visible > UvoFunction5::polylineCapacity);
    QVERIFY(device.engine.ellipses.size() >= visible);
    const QPointF centre = fp.plane.worldToScreen(last).toPointF();
    QVERIFY(QLineF(device.engine.ellipses.last().center(), centre).length() < 1.0);
}

// Points mode draws the multiples of its step, also where they all fall on
// one phase of the function (sin x is 0 at every multiple of 180 degrees,
// and they were moved off them), and lists them and nothing else: not the
// poles between them (1/cos x at every 2000 gradians is 1, its poles lie
// between).
void TestFunctionSampling::pointsModeDrawsTheMultiplesOfItsStep_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("view");
    QTest::newRow("sin x every 180 degrees") << int(UvoDegrees) << "y=sin(x)" << 180.0
                                            << QStringList{"-3600", "3600", "-2", "2"};
    QTest::newRow("1/cos x every 2000 gradians") << int(UvoGradians) << "y=1/(cos(x))" << 2000.0
                                                << QStringList{"-2000", "18000", "-2", "2"};
    // No sample of a search between the points (a jump's end, one beside
    // a pole) is a point.
    QTest::newRow("a jump between two multiples") << int(UvoRadians) << "y=(abs(x-0.3))/(x-0.3)" << 0.5
                                                  << QStringList{"-5", "5", "-5", "5"};
    QTest::newRow("a pole between two multiples") << int(UvoDegrees) << "y=1/(2sin(x)-1)" << 7.0
                                                  << QStringList{"-90", "90", "-5", "5"};
}

void TestFunctionSampling::pointsModeDrawsTheMultiplesOfItsStep()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(double, step);
    QFETCH(QStringList, view);
    UvoOptionPlane5 o = viewOptions(view[0], view[1], view[2], view[3], QStringLiteral("1000"));
    o.AngleSystem = unit;
    FunctionPlane fp(o);
    UvoFunction5 f(&fp.plane);
    f.options.constants = &fp.constants;
    f.options.equationText = text;
    f.options.plotAsPoints = true;
    f.options.pointStepText = QString::number(step);
    f.compile();
    f.replot(0);
    int drawn = 0;
    for (const UvoCurveSample &s : f.sampledSections.front().samples)
        if (s.visible) {
            ++drawn;
            QVERIFY2(std::remainder(s.point.x, step) == 0.0, qPrintable(QString::number(s.point.x, 'g', 17)));
        }
    QVERIFY(drawn >= 10);
    int listed = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        QCOMPARE(p.type, int(UvoPoiType::PointOnPlane));
        QVERIFY2(std::remainder(p.px, step) == 0.0, qPrintable(QString::number(p.px, 'g', 17)));
        ++listed;
    }
    QCOMPARE(listed, drawn);
}

namespace {

// A function drawn as points on a plane over exactly the view given (no
// margins for the axis arrows), 800 by 500 pixels, replotted.
struct PointsPage
{
    PointsPage(int unit, const QStringList &view, const QString &text, const QString &step)
        : fp(options(unit, view), QSize(800, 500)), f(&fp.plane)
    {
        f.options.constants = &fp.constants;
        f.options.equationText = text;
        f.options.plotAsPoints = true;
        f.options.pointStepText = step;
        f.compile();
        f.replot(0);
    }
    static UvoOptionPlane5 options(int unit, const QStringList &view)
    {
        UvoOptionPlane5 o = viewOptions(view[0], view[1], view[2], view[3], QStringLiteral("1000"));
        o.AngleSystem = unit;
        o.x.ExpandScaleForArrows = o.y.ExpandScaleForArrows = false;
        return o;
    }
    QVector<UvoPoint> drawn() const
    {
        QVector<UvoPoint> out;
        for (const UvoSampleBuffer &b : f.sampledSections)
            for (const UvoCurveSample &s : b.samples)
                if (s.visible)
                    out << s.point;
        return out;
    }
    // The points drawn on a recording device, and the marks left.
    int drawnOnDevice(QVector<UvoCurveMark> *marks)
    {
        RecordingDevice device(800, 500);
        QPainter painter(&device);
        f.draw(&painter, marks, 255, 1.0, 1.0, false);
        painter.end();
        return int(device.engine.ellipses.size());
    }
    FunctionPlane fp;
    UvoFunction5 f;
};

} // namespace

// Every multiple of the step in the view where the function has a value
// in it is drawn, past the 500 steps of a curve: from the first to the
// last, each once. The list holds them in order, as many as it holds
// (UvoPointOfInterest::maximumPerFunction); past that the rest are drawn
// all the same.
void TestFunctionSampling::pointsModeDrawsAndListsEveryMultipleInView_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::newRow("sin x every degree on +-360") << int(UvoDegrees) << "y=sin(x)"
                                                 << QStringList{"-360", "360", "-2", "2"} << "1" << 721 << -360.0
                                                 << 360.0;
    // tan has no value at 90 degrees and its odd multiples, and leaves the
    // view between 84.3 and 95.7.
    QTest::newRow("tan x every degree on +-720") << int(UvoDegrees) << "y=tan(x)"
                                                 << QStringList{"-720", "720", "-10", "10"} << "1" << 1353
                                                 << -720.0 << 720.0;
    QTest::newRow("tan x every quarter degree") << int(UvoDegrees) << "y=tan(x)"
                                                << QStringList{"-720", "720", "-10", "10"} << "0.25" << 5401
                                                << -720.0 << 720.0;
    QTest::newRow("tan x every tenth of a degree") << int(UvoDegrees) << "y=tan(x)"
                                                   << QStringList{"-720", "720", "-10", "10"} << "0.1" << 13481
                                                   << -720.0 << 720.0;
    // Its first 500 multiples lie above the view.
    QTest::newRow("x^2-4 every hundredth") << int(UvoRadians) << "y=x^2-4" << QStringList{"-10", "10", "-10", "10"}
                                           << "0.01" << 749 << -3.74 << 3.74;
    QTest::newRow("x of y every hundredth") << int(UvoRadians) << "x=y^2-4" << QStringList{"-10", "10", "-10", "10"}
                                            << "0.01" << 749 << -3.74 << 3.74;
    // As many as a replot draws: the domain holds 100 000 multiples.
    QTest::newRow("the most points drawn") << int(UvoGradians) << "y=x;[0,99.999]"
                                           << QStringList{"-10", "110", "-10", "110"} << "0.001" << 100000 << 0.0
                                           << 99.999;
}

void TestFunctionSampling::pointsModeDrawsAndListsEveryMultipleInView()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QStringList, view);
    QFETCH(QString, step);
    QFETCH(int, count);
    QFETCH(double, first);
    QFETCH(double, last);
    PointsPage page(unit, view, text, step);
    UvoFunction5 &f = page.f;
    QVERIFY(f.compiled);
    QCOMPARE(f.drawProblem(), QString());
    const bool ofY = f.kind() == UvoFunctionKind::XOfY;
    QVector<double> places;
    for (const UvoPoint &p : page.drawn())
        places << (ofY ? p.y : p.x);
    QCOMPARE(places.size(), count);
    QVERIFY(std::fabs(places.first() - first) <= 1e-9 * std::max(1.0, std::fabs(first)));
    QVERIFY(std::fabs(places.last() - last) <= 1e-9 * std::max(1.0, std::fabs(last)));
    // Each a multiple of the step, each once, in order.
    const double h = f.pointStep();
    for (int i = 1; i < places.size(); ++i) {
        const double steps = (places[i] - places[i - 1]) / h;
        QVERIFY2(steps > 0.5 && std::fabs(steps - std::round(steps)) < 1e-6,
                 qPrintable(QStringLiteral("%1 after %2").arg(places[i], 0, 'g', 17).arg(places[i - 1], 0, 'g', 17)));
    }
    QVector<UvoCurveMark> marks;
    QCOMPARE(page.drawnOnDevice(&marks), count);
    QVERIFY(marks.isEmpty());
    // Listed in order from the first, as many as the list holds.
    const int held = std::min(count, int(UvoPointOfInterest::maximumPerFunction));
    QCOMPARE(int(f.pointsOfInterest.size()), held);
    for (int i = 0; i < held; ++i) {
        const UvoPointOfInterest &p = f.pointsOfInterest[i];
        QCOMPARE(p.type, int(UvoPoiType::PointOnPlane));
        QCOMPARE(ofY ? p.py : p.px, places[i]);
    }
}

// Past 100 000 multiples in the view (within the domain) none is drawn or
// listed, and the function says why; a view that holds fewer draws them
// again.
void TestFunctionSampling::pointsModePastItsBoundDrawsNoneAndSaysWhy_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("narrower");
    QTest::newRow("one past the most") << int(UvoRadians) << "y=x;[0,100]" << QStringList{"-10", "110", "-10", "110"}
                                       << "0.001" << QStringList{"0", "99", "-10", "110"};
    QTest::newRow("a step of a ten thousandth") << int(UvoDegrees) << "y=sin(x)"
                                                << QStringList{"-10", "10", "-2", "2"} << "0.0001"
                                                << QStringList{"-1", "1", "-2", "2"};
    QTest::newRow("x of y") << int(UvoRadians) << "x=sin(y)" << QStringList{"-2", "2", "-60", "60"} << "0.001"
                            << QStringList{"-2", "2", "-40", "40"};
}

void TestFunctionSampling::pointsModePastItsBoundDrawsNoneAndSaysWhy()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QStringList, view);
    QFETCH(QString, step);
    QFETCH(QStringList, narrower);
    PointsPage page(unit, view, text, step);
    QVERIFY(page.f.compiled);
    QVERIFY(page.f.tooManyPoints());
    QCOMPARE(page.f.drawProblem(),
             QStringLiteral("Too many points to draw: the point step is too small for this view."));
    QVERIFY(page.drawn().isEmpty());
    QVERIFY(page.f.pointsOfInterest.isEmpty());
    QVector<UvoCurveMark> marks;
    QCOMPARE(page.drawnOnDevice(&marks), 0);
    QVERIFY(marks.isEmpty());
    PointsPage fewer(unit, narrower, text, step);
    QCOMPARE(fewer.f.drawProblem(), QString());
    QVERIFY(fewer.drawn().size() > 500);
    QCOMPARE(int(fewer.f.pointsOfInterest.size()),
             std::min(int(fewer.drawn().size()), int(UvoPointOfInterest::maximumPerFunction)));
}

// Drawn as points, a function states its points and nothing else: no
// range end (the open start of x > 1 has no point, and no circle), no
// asymptote, no hole, no intercept; the pointer finds its points only.
void TestFunctionSampling::pointsModeStatesOnlyItsPoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("pointX"); // a point drawn
    QTest::addColumn<double>("noneX");  // a place stated before, drawn not
    QTest::addColumn<double>("noneY");
    QTest::newRow("open end") << "y=0.5x^2-3;x>1" << "0.25" << 1.25 << 1.0 << -2.5;
    QTest::newRow("pole at a closed end") << "y=(x+1)/(x-3);x<=3" << "0.125" << 2.5 << 3.0 << 0.0;
    QTest::newRow("hole at a closed end") << "y=(x^2-1)/(x-1);x>=1" << "0.7" << 1.4 << 1.0 << 2.0;
}

void TestFunctionSampling::pointsModeStatesOnlyItsPoints()
{
    QFETCH(QString, text);
    QFETCH(QString, step);
    QFETCH(double, pointX);
    QFETCH(double, noneX);
    QFETCH(double, noneY);
    PointsPage page(UvoRadians, {"-10", "10", "-10", "10"}, text, step);
    UvoFunction5 &f = page.f;
    QVERIFY(f.compiled);
    bool listed = false;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        QVERIFY2(p.type == UvoPoiType::PointOnPlane,
                 qPrintable(QStringLiteral("kind %1 at (%2, %3)").arg(p.type).arg(p.px).arg(p.py)));
        QVERIFY(std::fabs(p.px - noneX) > 1e-9);
        listed = listed || std::fabs(p.px - pointX) <= 1e-12;
    }
    QVERIFY(listed);
    for (const UvoPoint &p : page.drawn())
        QVERIFY(std::fabs(p.x - noneX) > 1e-9);
    QVector<UvoCurveMark> marks;
    QVERIFY(page.drawnOnDevice(&marks) > 10);
    QVERIFY(marks.isEmpty());
    // The pointer on the place stated before finds nothing; on a point,
    // that point.
    UvoPoint world, screen;
    int section = -1;
    double parameter = 0;
    const QPointF none = page.fp.plane.worldToScreen(UvoPoint(noneX, noneY)).toPointF();
    QVERIFY(!f.hitTest(none, &world, &screen, &section, &parameter));
    const UvoPoint on(pointX, f.evaluate(pointX, UvoNoValue).y);
    QVERIFY(f.hitTest(page.fp.plane.worldToScreen(on).toPointF() + QPointF(1, 1), &world, &screen, &section,
                      &parameter));
    QCOMPARE(world.x, pointX);
    QCOMPARE(parameter, pointX);
    // Between two points the pointer finds none, though the curve's value
    // is there.
    const double between = pointX + f.pointStep() / 2;
    const UvoPoint curve(between, f.evaluate(between, UvoNoValue).y);
    QVERIFY(!f.hitTest(page.fp.plane.worldToScreen(curve).toPointF(), &world, &screen, &section, &parameter));
}

void TestFunctionSampling::pointStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("step");
    QTest::newRow("plain") << "0.5" << 0.5;
    QTest::newRow("negative") << "-2" << 2.0;
    QTest::newRow("zero") << "0" << 1.0;
    QTest::newRow("unreadable") << "?" << 1.0;
    QTest::newRow("empty") << "" << 1.0;
    QTest::newRow("pi") << "pi/4" << 0.785398;
    QTest::newRow("fraction") << "1/2" << 0.5;
    QTest::newRow("constant") << "b" << 3.0;
    QTest::newRow("constant times pi") << "b pi/6" << 3.0 * M_PI / 6.0;
    QTest::newRow("power of ten") << "1e3" << 1000.0;
    QTest::newRow("small power of ten") << "2,5E-1" << 0.25;
    QTest::newRow("minus sign U+2212") << QStringLiteral("\u22120,5") << 0.5;
}

void TestFunctionSampling::pointStep()
{
    QFETCH(QString, text);
    QFETCH(double, step);
    FunctionPlane fp;
    fp.constants.constant(1)->value = 3.0;
    UvoFunction5 f = fp.function("y=x");
    f.options.pointStepText = text;
    QVERIFY(std::fabs(f.pointStep() - step) < 1e-6);
    // Points mode starts the grid on a multiple of the step.
    double value = 1.3, s = 0;
    f.roundToPointStep(&value, &s);
    QVERIFY(std::fabs(s - step) < 1e-6);
    QVERIFY(std::fabs(value / s - std::round(value / s)) < 1e-9);
}

// ---------------------------------------------------------------------------
// Implicit relations

void TestFunctionSampling::circleTracesClosed()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("sin(xy)=0.5");
    QCOMPARE(f.kind(), int(UvoFunctionKind::Implicit));
    // x^2 + y^2 = 4
    traceRelation(f, UvoExecArray{UvoExec(X), UvoExec(Number, 2), UvoExec(Power), UvoExec(Y),
                                  UvoExec(Number, 2), UvoExec(Power), UvoExec(Add)},
                  UvoExecArray{UvoExec(Number, 4)});
    const QList<QList<UvoPoint>> traces = branches(f.sampledSections.front());
    QVERIFY(!traces.isEmpty());
    const QList<UvoPoint> &circle = traces.first();
    QVERIFY(circle.size() > 50);
    for (const UvoPoint &p : circle)
        QVERIFY2(std::fabs(p.length() - 2.0) < 0.02, qPrintable(QString::number(p.length())));
    QCOMPARE(circle.last(), circle.first());
    // The whole circle: points in every quadrant.
    int quadrants = 0;
    for (auto [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
        for (const UvoPoint &p : circle)
            if (p.x * sx > 1 && p.y * sy > 1) {
                ++quadrants;
                break;
            }
    QCOMPARE(quadrants, 4);
}

void TestFunctionSampling::relationWithoutPoints()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("sin(xy)=0.5");
    traceRelation(f, UvoExecArray{UvoExec(X), UvoExec(Number, 2), UvoExec(Power), UvoExec(Y),
                                  UvoExec(Number, 2), UvoExec(Power), UvoExec(Add)},
                  UvoExecArray{UvoExec(Number, -1)});
    QVERIFY(f.sampledSections.front().samples.isEmpty());
    // An empty view traces nothing either.
    f.sampledSections.clear();
    f.sampleImplicit(1, 1, -1, 1);
    QVERIFY(f.sampledSections.front().samples.isEmpty());
}

void TestFunctionSampling::poleIsNoCrossing()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("sin(xy)=0.5");
    // 1/x = y: the sign change of 1/x - y across x = 0 is a pole.
    traceRelation(f, UvoExecArray{UvoExec(Number, 1), UvoExec(X), UvoExec(Divide)}, UvoExecArray{UvoExec(Y)});
    const UvoSampleBuffer &b = f.sampledSections.front();
    QVERIFY(!b.samples.isEmpty());
    for (const UvoCurveSample &s : b.samples) {
        QVERIFY2(std::fabs(s.point.x) > 0.05, qPrintable(QString::number(s.point.x)));
        QVERIFY(std::fabs(s.point.x * s.point.y - 1.0) < 0.2);
    }
}

void TestFunctionSampling::interiorCurveFollowedBothWays()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("sin(xy)=0.5");
    // (x - 3)^2 + (y - 3)^2 = 0.25: a small circle inside the view.
    traceRelation(f,
                  UvoExecArray{UvoExec(X), UvoExec(Number, 3), UvoExec(Subtract), UvoExec(Number, 2),
                               UvoExec(Power), UvoExec(Y), UvoExec(Number, 3), UvoExec(Subtract),
                               UvoExec(Number, 2), UvoExec(Power), UvoExec(Add)},
                  UvoExecArray{UvoExec(Number, 0.25)});
    const UvoSampleBuffer &b = f.sampledSections.front();
    QVERIFY(b.samples.size() > 20);
    for (const UvoCurveSample &s : b.samples)
        QVERIFY(std::fabs((s.point - UvoPoint(3, 3)).length() - 0.5) < 0.02);
    const QList<QList<UvoPoint>> traces = branches(b);
    QCOMPARE(traces.first().last(), traces.first().first());

    // An open curve through the interior (a parabola arc that stays inside
    // the scanned square) is followed both ways from its first cell.
    f.sampledSections.clear();
    f.leftSide = UvoExecArray{UvoExec(Y)};
    f.rightSide = UvoExecArray{UvoExec(X), UvoExec(Number, 2), UvoExec(Power)};
    f.sampleImplicit(-1, 1, -0.5, 2);
    const UvoSampleBuffer &arc = f.sampledSections.front();
    double low = 10, high = -10;
    for (const UvoCurveSample &s : arc.samples) {
        low = std::min(low, s.point.x);
        high = std::max(high, s.point.x);
    }
    QVERIFY(low < -0.98 && high > 0.98);
}

void TestFunctionSampling::branchReachesLastRowAndColumn()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("sin(xy)=0.5");
    // The line y = x - 0.01 runs from the bottom-left corner to the top-right
    // one: one branch from the border pass covers the whole diagonal, the
    // last row and column included.
    traceRelation(f, UvoExecArray{UvoExec(Y)},
                  UvoExecArray{UvoExec(X), UvoExec(Number, 0.01), UvoExec(Subtract)});
    const QList<QList<UvoPoint>> traces = branches(f.sampledSections.front());
    QVERIFY(!traces.isEmpty());
    const QList<UvoPoint> &line = traces.first();
    double top = -10;
    for (const UvoPoint &p : line)
        top = std::max(top, p.y);
    QVERIFY2(top > 9.98, qPrintable(QString::number(top)));
    QVERIFY(line.first().y < -9.9);
}

// On the page's own plane, in every angle unit: no asymptote, hole or root
// where a part of the value passes the largest or smallest number, or where
// the value swings without a limit.
void TestFunctionSampling::nothingStatedWherePartsLeaveTheDoubles_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("extent");
    // The kinds of point the function has none of in the view.
    QTest::addColumn<QVector<int>>("none");
    static const char *units[] = {"degrees", "radians", "gradians"};
    const struct
    {
        const char *text, *extent;
        QVector<int> none;
    } rows[] = {
        // 0 at each multiple of 1.8 in degrees, and past the largest number
        // a few last digits either side left of about -709, where e^x is
        // below 1e-308: no pole anywhere.
        {"y=(sin(100x))/(e^x)", "1000", {UvoPoiType::VerticalAsymptote, UvoPoiType::PointDiscontinuity}},
        {"y=(e^(x+1))/(e^(x+2))", "1000",
         {UvoPoiType::XIntercept, UvoPoiType::VerticalAsymptote, UvoPoiType::PointDiscontinuity}},
        {"y=e^(x-7.3)+abs(x+2.5)", "100000", {UvoPoiType::XIntercept}},
        {"y=cos(1/(x))", "10", {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
    };
    for (const auto &r : rows)
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            QTest::addRow("%s, +-%s, %s", r.text, r.extent, units[angles])
                << angles << QString::fromLatin1(r.text) << QString::fromLatin1(r.extent) << r.none;
}

void TestFunctionSampling::nothingStatedWherePartsLeaveTheDoubles()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QString, extent);
    QFETCH(QVector<int>, none);
    for (const QString &y : {extent, QStringLiteral("10")}) {
        UvoOptionPlane5 options = viewOptions("-" + extent, extent, "-" + y, y);
        options.AngleSystem = angles;
        FunctionPlane plane(options);
        const UvoFunction5 f = plane.function(text);
        QVERIFY(f.compiled);
        for (const UvoPointOfInterest &p : f.pointsOfInterest)
            QVERIFY2(!none.contains(p.type),
                     qPrintable(QStringLiteral("%1 at (%2, %3), y to %4").arg(p.type).arg(p.px, 0, 'g', 12).arg(p.py, 0, 'g', 12).arg(y)));
    }
}

UVO_TEST_MAIN(TestFunctionSampling)
#include "tst_functionsampling.moc"
