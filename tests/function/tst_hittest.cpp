#include "common/uvotest.h"
#include "function/uvofunction5.h"
#include "testfunctions.h"

#include <cmath>

namespace {

bool near(const UvoPoint &p, double x, double y)
{
    return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9;
}

UvoPointOfInterest pointAt(int type, double sx, double sy)
{
    UvoPointOfInterest p;
    p.type = type;
    p.sx = sx;
    p.sy = sy;
    return p;
}

} // namespace

// Hit testing of curves, derivative curves and samples, the points of
// interest near the pointer, and the pixel slots. The view plane maps -10 ..
// 10 onto 0 .. 400 pixels: 20 pixels per unit, the origin at (200, 200).
class TestHitTest : public QObject
{
    Q_OBJECT

private slots:
    void curve_data();
    void curve();
    void curveOutsideTheView();
    void derivativeCurves();
    void samplesOfAParametricCurve();
    void complexNumbers();
    void nothingToHit();
    void pointsOfInterestNear_data();
    void pointsOfInterestNear();
    void nearListLimits();
    void pixelSlots_data();
    void pixelSlots();
};

void TestHitTest::curve_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<QPointF>("expectedWorld");     // when hit
    QTest::addColumn<double>("expectedParameter");  // when hit

    // y = 1 lies on screen row 180.
    QTest::newRow("3 px away hits") << "y=1" << QPointF(210, 183) << true << QPointF(0.5, 1) << 0.5;
    QTest::newRow("3.2 px away misses") << "y=1" << QPointF(210, 183.2) << false << QPointF()
                                        << 0.0;
    // The mouse's x (0.65) is snapped to a tenth of the major step.
    QTest::newRow("snapped to a tenth of the step")
        << "y=1" << QPointF(213, 182) << true << QPointF(0.7, 1) << 0.7;
    QTest::newRow("curved") << "y=x^2" << QPointF(240, 120) << true << QPointF(2, 4) << 2.0;
    // x = 1 lies on screen column 220; the parameter is y.
    QTest::newRow("x of y") << "x=1" << QPointF(223, 150) << true << QPointF(1, 2.5) << 2.5;
    // r = 2 passes screen (200, 160); the world point is (radius, angle).
    QTest::newRow("polar") << "r=2" << QPointF(200, 157) << true << QPointF(2, M_PI / 2) << M_PI / 2;
    // A restriction on y leaves the curve out above 4: (2, 4) still hits,
    // (2.2, 4.84) at screen (244, 103.2) no longer.
    QTest::newRow("restricted on y, inside") << "y=x^2;y<=4" << QPointF(240, 120) << true << QPointF(2, 4) << 2.0;
    QTest::newRow("restricted on y, outside") << "y=x^2;y<=4" << QPointF(244, 103) << false << QPointF() << 0.0;
    QTest::newRow("unrestricted, there") << "y=x^2" << QPointF(244, 103) << true << QPointF(2.2, 4.84) << 2.2;
    // A restriction on x is the line's domain: where it leaves the place
    // out the line is not there to find, though its formula has a value
    // (y = x + 1 at 0 is 1, at screen (200, 180)). Its open end is left
    // out, its closed end kept.
    QTest::newRow("restricted on x, left out") << "y=x+1;x>2" << QPointF(200, 180) << false << QPointF() << 0.0;
    QTest::newRow("restricted on x, inside") << "y=x+1;x>2" << QPointF(260, 120) << true << QPointF(3, 4) << 3.0;
    QTest::newRow("restricted on x, open end") << "y=x+1;x>2" << QPointF(240, 140) << false << QPointF() << 0.0;
    QTest::newRow("restricted on x, closed end") << "y=x+1;x>=2" << QPointF(240, 140) << true << QPointF(2, 3) << 2.0;
    QTest::newRow("restricted on x, left out value") << "y=x+1;x=/0" << QPointF(200, 180) << false << QPointF() << 0.0;
    QTest::newRow("x of y restricted on y, left out") << "x=1;y>2" << QPointF(220, 180) << false << QPointF() << 0.0;
    QTest::newRow("x of y restricted on y, inside") << "x=1;y>2" << QPointF(220, 120) << true << QPointF(1, 4) << 4.0;
    // The pointer reads angles from -pi to pi; a polar curve drawn at
    // angles past pi is found there a whole turn on (r = 2 at 3 pi / 2,
    // screen (200, 240)), and not where its range leaves the angle out.
    QTest::newRow("polar restricted, a turn on")
        << "r=2;pi<q<2pi" << QPointF(200, 240) << true << QPointF(2, 3 * M_PI / 2) << 3 * M_PI / 2;
    QTest::newRow("polar restricted, left out") << "r=2;pi<q<2pi" << QPointF(200, 160) << false << QPointF() << 0.0;
}

void TestHitTest::curve()
{
    QFETCH(QString, text);
    QFETCH(QPointF, mouse);
    QFETCH(bool, hit);
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, text);
    UvoPoint world, screen;
    int section = -2;
    double parameter = 0.0;
    QCOMPARE(f.hitTest(mouse, &world, &screen, &section, &parameter), hit);
    QCOMPARE(f.currentSection, 0);
    if (!hit) {
        QCOMPARE(section, -1);
        return;
    }
    QFETCH(QPointF, expectedWorld);
    QFETCH(double, expectedParameter);
    QVERIFY(std::fabs(world.x - expectedWorld.x()) < 1e-9);
    QVERIFY(std::fabs(world.y - expectedWorld.y()) < 1e-9);
    QVERIFY(std::fabs(parameter - expectedParameter) < 1e-9);
    // The screen point is the curve's, the section its sample buffer.
    const UvoPoint expectedScreen =
        plane.worldToScreenPolar(world, f.components.hasSecondFormFlag(), false);
    QVERIFY(std::fabs(screen.x - expectedScreen.x) < 1e-9);
    QVERIFY(std::fabs(screen.y - expectedScreen.y) < 1e-9);
    QCOMPARE(section, 0);
}

void TestHitTest::curveOutsideTheView()
{
    // y = 20 would be drawn at screen row -200: its candidate is (-1, -1).
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, "y=20");
    UvoPoint world, screen;
    int section = 0;
    double parameter = 0;
    QVERIFY(!f.hitTest(QPointF(200, -200), &world, &screen, &section, &parameter));
    QCOMPARE(section, -1);
    // The world output still holds the mouse's world point.
    QVERIFY(std::fabs(world.x) < 1e-9 && std::fabs(world.y - 20) < 1e-9);
}

void TestHitTest::derivativeCurves()
{
    // y = x^2: at x = 1 the first derivative (2) and the second (2) meet at
    // screen (220, 160); the curve itself is 20 px below.
    ViewPlane plane;
    UvoFunction5 f(&plane);
    f.options.equationText = "y=x^2";
    f.options.showFirstDerivative = true;
    f.options.showSecondDerivative = true;
    f.compile();
    f.replot(0);
    UvoPoint world, screen;
    int section = -2;
    double parameter = 0;
    QVERIFY(f.hitTest(QPointF(220, 160), &world, &screen, &section, &parameter));
    QVERIFY(f.hitFirstDerivative);
    QVERIFY(!f.hitSecondDerivative);
    QCOMPARE(section, 0);
    // The nearest sample of the derivative curve is reported.
    QVERIFY(std::fabs(world.x - 1) <= 0.02 && std::fabs(world.y - 2 * world.x) < 1e-3);

    f.options.showFirstDerivative = false;
    QVERIFY(f.hitTest(QPointF(250, 160), &world, &screen, &section, &parameter));
    QVERIFY(!f.hitFirstDerivative);
    QVERIFY(f.hitSecondDerivative);
    QVERIFY(std::fabs(world.y - 2) < 1e-3);

    f.options.plotAsPoints = true;
    QVERIFY(!f.hitTest(QPointF(250, 160), &world, &screen, &section, &parameter));
    QVERIFY(!f.hitSecondDerivative);
}

void TestHitTest::samplesOfAParametricCurve()
{
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, "x=5cos(t);y=5sin(t)");
    QCOMPARE(f.kind(), int(UvoFunctionKind::Parametric));
    UvoPoint world, screen;
    int section = -2;
    double parameter = -1;
    QVERIFY(f.hitTest(QPointF(301, 200), &world, &screen, &section, &parameter));
    QCOMPARE(section, 0);
    QVERIFY(std::fabs(world.x - 5) < 0.01 && std::fabs(world.y) < 0.01);
    QVERIFY(std::fabs(parameter) < 1e-9 || std::fabs(parameter - 2 * M_PI) < 0.01);
    QVERIFY(!f.hitTest(QPointF(200, 200), &world, &screen, &section, &parameter));
    QCOMPARE(section, -1);
}

void TestHitTest::complexNumbers()
{
    // The roots of z^3 = 8 are drawn as segments from the origin (200, 200);
    // the root 2 ends at (240, 200).
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, "z^3=8");
    QCOMPARE(f.kind(), int(UvoFunctionKind::Complex));
    UvoPoint world(7, 7), screen;
    int section = -2;
    double parameter = 0;
    QVERIFY(f.hitTest(QPointF(220, 201), &world, &screen, &section, &parameter));
    QCOMPARE(section, 0);
    QVERIFY(near(screen, 220, 201));
    QVERIFY(near(world, 7, 7));
    // Beyond the end of every segment.
    QVERIFY(!f.hitTest(QPointF(250, 200), &world, &screen, &section, &parameter));
    QCOMPARE(section, -1);
}

void TestHitTest::nothingToHit()
{
    ViewPlane plane;
    UvoPoint world, screen;
    int section = 5;
    double parameter = 0;
    UvoFunction5 uncompiled(&plane);
    QVERIFY(!uncompiled.hitTest(QPointF(200, 200), &world, &screen, &section, &parameter));
    QCOMPARE(section, -1);
    UvoFunction5 points = plotted(&plane, "(0,0)");
    QVERIFY(!points.hitTest(QPointF(200, 200), &world, &screen, &section, &parameter));
    // Outputs may be left out.
    UvoFunction5 line = plotted(&plane, "y=0");
    QVERIFY(line.hitTest(QPointF(200, 201), nullptr, nullptr, nullptr, nullptr));
}

void TestHitTest::pointsOfInterestNear_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<bool>("near");

    // A vertical asymptote at screen x 100 is near at any height.
    QTest::newRow("vertical asymptote, 3 px") << 26 << QPointF(103, 5) << true;
    QTest::newRow("vertical asymptote, 3.2 px") << 26 << QPointF(103.2, 300) << false;
    // A horizontal asymptote at screen y 50, at any x.
    QTest::newRow("horizontal asymptote") << 27 << QPointF(390, 53) << true;
    QTest::newRow("horizontal asymptote, far") << 27 << QPointF(100, 54) << false;
    // The line y = x passes screen (220, 180); 3 px to the side is 2.1 px
    // from it, 5 px to the side 3.5 px.
    QTest::newRow("oblique asymptote") << 28 << QPointF(223, 180) << true;
    QTest::newRow("oblique asymptote, far") << 28 << QPointF(225, 180) << false;
    // Other points by their screen position (100, 50).
    QTest::newRow("minimum") << 7 << QPointF(102, 52) << true;
    QTest::newRow("minimum, far") << 7 << QPointF(102, 52.5) << false;
    QTest::newRow("none found is never near") << 5 << QPointF(100, 50) << false;
}

void TestHitTest::pointsOfInterestNear()
{
    QFETCH(int, type);
    QFETCH(QPointF, mouse);
    QFETCH(bool, near);
    ViewPlane plane;
    UvoFunction5 f(&plane);
    UvoPointOfInterest p = pointAt(type, 100, 50);
    p.parameter = 1.0; // oblique: y = 1 x + 0
    p.py = 0.0;
    p.id = 0;
    f.pointsOfInterest.append(p);
    QVector<UvoPointOfInterest> list;
    f.pointsOfInterestNear(mouse.x(), mouse.y(), &list, 3);
    QCOMPARE(list.size(), near ? 1 : 0);
    if (near) {
        QCOMPARE(list[0].fn, qint16(3));
        QCOMPARE(list[0].type, type);
        QCOMPARE(list[0].id, qint16(0));
    }
}

void TestHitTest::nearListLimits()
{
    ViewPlane plane;
    UvoFunction5 f(&plane);
    for (int i = 0; i < 201; ++i)
        f.pointsOfInterest.append(pointAt(UvoPoiType::LocalMinimum, 100, 50));
    QVector<UvoPointOfInterest> list;
    f.pointsOfInterestNear(100, 50, &list, 0);
    QCOMPARE(list.size(), 200);
    // The limit holds for the list, whatever it held before.
    QVector<UvoPointOfInterest> started(195);
    f.pointsOfInterestNear(100, 50, &started, 0);
    QCOMPARE(started.size(), 200);
    f.pointsOfInterestNear(100, 50, nullptr, 0);

    // A function whose list is full is skipped.
    while (f.pointsOfInterest.size() < UvoPointOfInterest::maximumPerFunction)
        f.pointsOfInterest.append(pointAt(UvoPoiType::LocalMinimum, 100, 50));
    list.clear();
    f.pointsOfInterestNear(100, 50, &list, 0);
    QCOMPARE(list.size(), 0);
}

void TestHitTest::pixelSlots_data()
{
    QTest::addColumn<bool>("alongX");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("pixel");

    QTest::newRow("x origin") << true << 0.0 << 200.0;
    QTest::newRow("x right edge") << true << 10.0 << 400.0;
    QTest::newRow("x 10 px past the right edge") << true << 10.5 << 410.0;
    // Far right of the plot stays at its right side, 15 px past the edge.
    QTest::newRow("x far right") << true << 1000.0 << 415.0;
    QTest::newRow("x left of the plot") << true << -11.0 << 0.0;
    QTest::newRow("y origin") << false << 0.0 << 200.0;
    QTest::newRow("y far above") << false << 1000.0 << -15.0;
    QTest::newRow("y below") << false << -11.0 << 400.0;
}

void TestHitTest::pixelSlots()
{
    QFETCH(bool, alongX);
    QFETCH(double, value);
    QFETCH(double, pixel);
    ViewPlane plane;
    UvoFunction5 f(&plane);
    QCOMPARE(alongX ? f.worldXToPixel(value) : f.worldYToPixel(value), pixel);
}

UVO_TEST_MAIN(TestHitTest)
#include "tst_hittest.moc"
