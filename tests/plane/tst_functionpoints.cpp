/*
 * Checks that what a function reports in world coordinates agrees with its place on the screen.
 * Each test builds its own plane and takes a function from it, so no state passes between tests.
 * The plane's own conversion to pixels gives the reference position, and pointer offsets are added
 * to that in pixels.
 */
#include "common/uvotest.h"
#include "functionfixture.h"

#include <cmath>

namespace {

// Compares each axis separately, limits included. A NaN coordinate makes the comparison false, so
// it never counts as near.
bool near(const UvoPoint &p, double x, double y, double tolerance)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

// Returns the first match, or null. The pointer leads into the function's own list, so it is valid
// only while that function lives and its list is unchanged.
const UvoPointOfInterest *findPoint(const UvoFunction5 &f, int type, double x, double y)
{
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == type && near(p.position(), x, y, 1e-4))
            return &p;
    return nullptr;
}

} // namespace

// Points of interest, hit testing and pixel slots of functions on a real
// plane laid out at 1000 by 700 pixels over -10 .. 10.
class TestFunctionPoints : public QObject
{
    Q_OBJECT

private slots:
    void pointsOfInterestWithScreenPositions();
    void hitAtThreePixels_data();
    void hitAtThreePixels();
    void asymptoteNearThePointer();
    void pixelSlots();
};

void TestFunctionPoints::pointsOfInterestWithScreenPositions()
{
    FunctionPlane view;
    const UvoFunction5 f = view.function("y=x^2-4");
    // The point (0, -4) is expected twice, as type 1 and as type 7, which is why the search
    // compares the type as well as the position.
    for (const auto &[type, x, y] : {std::tuple{1, 0.0, -4.0}, std::tuple{2, -2.0, 0.0},
                                     std::tuple{2, 2.0, 0.0}, std::tuple{7, 0.0, -4.0}}) {
        const UvoPointOfInterest *p = findPoint(f, type, x, y);
        QVERIFY2(p, qPrintable(QString("type %1 at (%2, %3)").arg(type).arg(x).arg(y)));
        // Converts the point's own coordinates rather than the expected ones, so the search
        // tolerance of 1e-4 does not enter the 1e-9 comparison.
        const UvoPoint s = view.screen(p->px, p->py);
        QVERIFY(near(UvoPoint(p->sx, p->sy), s.x, s.y, 1e-9));
    }
}

void TestFunctionPoints::hitAtThreePixels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("curvePoint");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("hit");

    // Each offset is at right angles to its line, so its length is the distance to the curve. The
    // pairs bracket the limit: 3 pixels still hits, 3.2 does not.
    QTest::newRow("3 px below y = 1") << "y=1" << QPointF(0.5, 1) << QPointF(0, 3) << true;
    QTest::newRow("3.2 px below y = 1") << "y=1" << QPointF(0.5, 1) << QPointF(0, 3.2) << false;
    QTest::newRow("3 px right of x = 1") << "x=1" << QPointF(1, 2.5) << QPointF(3, 0) << true;
    QTest::newRow("3.2 px right of x = 1") << "x=1" << QPointF(1, 2.5) << QPointF(3.2, 0)
                                           << false;
}

void TestFunctionPoints::hitAtThreePixels()
{
    QFETCH(QString, text);
    QFETCH(QPointF, curvePoint);
    QFETCH(QPointF, offset);
    QFETCH(bool, hit);
    FunctionPlane view;
    UvoFunction5 f = view.function(text);
    const UvoPoint s = view.screen(curvePoint.x(), curvePoint.y());
    UvoPoint world, screen;
    // Neither outcome expects -2, so a hitTest that left the section unset would fail both ways.
    int section = -2;
    double parameter = 0;
    QCOMPARE(f.hitTest(QPointF(s.x, s.y) + offset, &world, &screen, &section, &parameter), hit);
    if (hit) {
        // The hit reports the point on the curve, not the pointer: 3 pixels below y = 1 still
        // gives (0.5, 1).
        QVERIFY(near(world, curvePoint.x(), curvePoint.y(), 1e-9));
        QVERIFY(near(screen, s.x, s.y, 1e-9));
        QCOMPARE(section, 0);
    } else {
        QCOMPARE(section, -1);
    }
}

void TestFunctionPoints::asymptoteNearThePointer()
{
    FunctionPlane view;
    UvoFunction5 f = view.function("y=1/(x-1)");
    const UvoPoint s = view.screen(1, 7);
    QVector<UvoPointOfInterest> list;
    f.pointsOfInterestNear(s.x + 3, s.y, &list, 4);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].type, int(UvoPoiType::VerticalAsymptote));
    // The 4 passed in the call comes back as the entry's function number.
    QCOMPARE(list[0].fn, qint16(4));
    list.clear();
    f.pointsOfInterestNear(s.x + 3.2, s.y, &list, 4);
    QCOMPARE(list.size(), 0);
}

void TestFunctionPoints::pixelSlots()
{
    FunctionPlane view;
    UvoFunction5 f = view.function("y=x");
    const QRect r = view.plane.plotRect();
    // On an empty rectangle the edge comparisons below would prove little.
    QVERIFY(r.width() > 100);
    // The slots spread the axes' limits over the plot rectangle.
    const UvoAxisView xv = view.plane.xAxisView();
    const UvoAxisView yv = view.plane.yAxisView();
    QVERIFY(std::fabs(f.worldXToPixel(xv.minimum) - r.left()) < 1e-9);
    QVERIFY(std::fabs(f.worldXToPixel(xv.maximum) - r.right()) < 1e-9);
    // Pixel rows grow downward, so the y minimum belongs to the bottom edge.
    QVERIFY(std::fabs(f.worldYToPixel(yv.minimum) - r.bottom()) < 1e-9);
    QVERIFY(std::fabs(f.worldYToPixel(yv.maximum) - r.top()) < 1e-9);
    // Far right of the plot is not its left edge.
    QCOMPARE(f.worldXToPixel(1e6), double(r.right() + 15));
    // The two ends are limited differently: values far below the minimum stop on the edge itself,
    // those far above the maximum 15 pixels beyond it.
    QCOMPARE(f.worldXToPixel(-1e6), double(r.left()));
    QCOMPARE(f.worldYToPixel(1e6), double(r.top() - 15));
    QCOMPARE(f.worldYToPixel(-1e6), double(r.bottom()));
}

UVO_TEST_MAIN(TestFunctionPoints)
#include "tst_functionpoints.moc"
