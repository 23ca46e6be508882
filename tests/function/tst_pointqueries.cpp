/*
 * Checks queries about one place of a function against results worked out by hand: crossings,
 * values, region tests, snapping and the like. Each test builds a ViewPlane, has the helpers
 * compile or plot an equation given as text on it, puts one question to the resulting UvoFunction5
 * and compares the answer. Table-driven tests take text, place and expected result from their data
 * slot; the others hold a few cases in their body. Special values such as UvoNotAvailable and
 * UvoFailedStep are expected answers here, just as numbers are. Several tests also check what a
 * query leaves behind: the current section, the point passed in, or the number of sample buffers.
 */
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/uvofunction5.h"
#include "testfunctions.h"

#include <cmath>

namespace {

// The tolerance holds for each axis separately and includes its end, so 0 asks for exact equality.
// A NaN coordinate fails at any tolerance, since comparing with NaN is false.
bool near(const UvoPoint &p, double x, double y, double tolerance)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

} // namespace

// Single points of a function: intersections, values, relation tests,
// curve points, snapping, tracing steps and slope-field solutions.
class TestPointQueries : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by name: the one ending in _data runs first and fills
    // the rows. Renaming just one of the two leaves QFETCH without data.
    void intersections_data();
    void intersections();
    void solveForValue();
    void yAt_data();
    void yAt();
    void satisfiesRelation_data();
    void satisfiesRelation();
    void curvePoints();
    void traceStep_data();
    void traceStep();
    void snapToSamples();
    void snapToCurve();
    void slopeFieldSolution();
};

// Where two curves cross twice, the start decides which crossing is expected. x^2 = x + 2 has the
// roots -1 and 2, and the start at 1.5 is to lead to (2, 4).
void TestPointQueries::intersections_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("two lines") << "y=x" << "y=2-x" << QPointF(0, 0) << true << QPointF(1, 1);
    QTest::newRow("parabola and line") << "y=x^2" << "y=x+2" << QPointF(1.5, 3) << true
                                       << QPointF(2, 4);
    QTest::newRow("both x of y") << "x=y" << "x=2-y" << QPointF(0, 0) << true << QPointF(1, 1);
    // These curves also meet at (0, 0); the start at (0.8, 0.8) is nearer to (1, 1). The next row
    // swaps the two, so that either form is tried as the one that is asked.
    QTest::newRow("explicit against x of y") << "y=x^2" << "x=y^2" << QPointF(0.8, 0.8) << true
                                             << QPointF(1, 1);
    QTest::newRow("x of y against explicit") << "x=y^2" << "y=x^2" << QPointF(0.8, 0.8) << true
                                             << QPointF(1, 1);
    // The empty expected point is a filler: with found false the test returns before it fetches
    // that column.
    QTest::newRow("parallel lines") << "y=2x+1" << "y=2x-3" << QPointF(0, 0) << false
                                    << QPointF();
    // The crossing at (300, 300) is more than 100 from the start.
    QTest::newRow("too far from the start") << "y=x" << "y=0.5x+150" << QPointF(0, 0) << false
                                            << QPointF();
}

void TestPointQueries::intersections()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QPointF, start);
    QFETCH(bool, found);
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, first);
    UvoFunction5 g = plotted(&plane, second);
    // The search is begun after a selection with -1, and the check after it wants section 0 to be
    // current.
    f.selectSection(-1, true);
    const UvoPoint p = f.intersectWith(g, start.x(), start.y());
    QCOMPARE(f.currentSection, 0);
    // A failed search is recognised by its y alone; nothing is asked of x.
    if (!found) {
        QCOMPARE(p.y, UvoFailedStep);
        return;
    }
    QFETCH(QPointF, expected);
    QVERIFY2(near(p, expected.x(), expected.y(), 1e-6),
             qPrintable(QString("(%1, %2)").arg(p.x, 0, 'g', 12).arg(p.y, 0, 'g', 12)));
}

// The first argument is the place the search starts from, the second the value wanted: from 1.9,
// where x^3 is 6.859, it has to reach 8 at x = 2. x^2 + 1 is never below 1, so asking it for 0
// must yield UvoNoValue and not the nearest miss.
void TestPointQueries::solveForValue()
{
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, "y=x^3");
    QVERIFY(std::fabs(f.solveForValue(1.9, 8.0) - 2.0) < 1e-8);
    QVERIFY(std::fabs(f.solveForValue(-1.9, -8.0) + 2.0) < 1e-8);
    UvoFunction5 g = plotted(&plane, "y=x^2+1");
    QCOMPARE(g.solveForValue(0.5, 0.0), UvoNoValue);
}

// For an equation giving x by y, the answer is the y that yields the given x: 5 = 2y + 1 gives 2.
// At x = 0, x = y^2 + 1 would need y^2 = -1, so there is no answer.
void TestPointQueries::yAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    QTest::newRow("explicit") << "y=x^2" << 3.0 << 9.0;
    // Newton from y = 0, where the cube is flat.
    QTest::newRow("x of y, cube") << "x=y^3" << 8.0 << 2.0;
    QTest::newRow("x of y, cube, negative") << "x=y^3" << -8.0 << -2.0;
    QTest::newRow("x of y, line") << "x=2y+1" << 5.0 << 2.0;
    QTest::newRow("x of y without a value there") << "x=y^2+1" << 0.0 << UvoNotAvailable;
    QTest::newRow("polar") << "r=2" << 1.0 << UvoNotAvailable;
    QTest::newRow("slope field") << "y'=x" << 1.0 << UvoNotAvailable;
    QTest::newRow("not compiled") << "y=(" << 1.0 << UvoNotAvailable;
}

// Success of the compilation is not asserted, because one row holds a text that does not compile
// and still expects a defined answer.
void TestPointQueries::yAt()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, expected);
    ViewPlane plane;
    UvoFunction5 f = compiled(text, &plane);
    const double y = f.yAt(x);
    // The special values are markers and must be matched as such; a distance to them says nothing.
    // Real results get 1e-3, which leaves room for an iterative solution.
    if (isUndefinedValue(expected))
        QCOMPARE(y, expected);
    else
        QVERIFY2(std::fabs(y - expected) < 1e-3, qPrintable(QString::number(y, 'g', 12)));
}

// With asWritten false the opposite side of the relation is asked for. The angle system is 0 for
// degrees and 1 for radians.
void TestPointQueries::satisfiesRelation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("asWritten");
    QTest::addColumn<bool>("expected");

    QTest::newRow("boundary counts") << "y>x" << 1 << QPointF(1, 1) << true << true;
    QTest::newRow("boundary counts the other way") << "y>x" << 1 << QPointF(1, 1) << false << true;
    // Here y falls short of x by 0.00005 and still counts as on the boundary; in the next row it
    // falls short by 0.0002 and does not. The tolerance has to stay between the two.
    QTest::newRow("within the boundary tolerance") << "y>x" << 1 << QPointF(1, 0.99995) << true
                                                   << true;
    QTest::newRow("outside the boundary tolerance") << "y>x" << 1 << QPointF(1, 0.9998) << true
                                                    << false;
    QTest::newRow("above") << "y>x" << 1 << QPointF(0, 1) << true << true;
    QTest::newRow("above, reversed") << "y>x" << 1 << QPointF(0, 1) << false << false;
    QTest::newRow("below, reversed") << "y>x" << 1 << QPointF(1, 0) << false << true;
    QTest::newRow("less than") << "y<x" << 1 << QPointF(0, 1) << true << false;
    QTest::newRow("not strict") << "y>=x" << 1 << QPointF(0, 1) << true << true;
    QTest::newRow("inside a disc") << "x^2+y^2<4" << 1 << QPointF(0, 0) << true << true;
    QTest::newRow("outside a disc") << "x^2+y^2<4" << 1 << QPointF(3, 0) << true << false;
    // On the negative x axis the angle is -pi: r < angle + 4 fails at r = 1
    // (with +pi it would hold).
    QTest::newRow("polar, negative x axis") << "r<q+4" << 1 << QPointF(-1, 0) << true << false;
    QTest::newRow("polar, positive x axis") << "r<q+4" << 1 << QPointF(1, 0) << true << true;
    // The angle is -180 here, so the right side is -176 and r = 1 is not below it; with +180 it
    // would be 184 and the relation would hold.
    QTest::newRow("polar in degrees") << "r<q+4" << 0 << QPointF(-1, 0) << true << false;
    // ln(-1) has no value, so neither direction holds. The reversed answer is therefore not simply
    // the negated one.
    QTest::newRow("undefined side") << "y>ln(x)" << 1 << QPointF(-1, 0) << true << false;
    QTest::newRow("undefined side, reversed") << "y>ln(x)" << 1 << QPointF(-1, 0) << false
                                              << false;
    QTest::newRow("an equation is no region") << "y=x" << 1 << QPointF(1, 1) << true << false;
    // A restriction takes part: outside it the relation does not hold.
    QTest::newRow("restricted, inside") << "y>x^2;-1<x<1" << 1 << QPointF(0.5, 2) << true << true;
    // Reversing applies to relation and restriction together. (0.5, 2) meets both, so the reverse
    // fails; (-1.5, 3) breaks the restriction, so two rows on the reverse holds, although 3 >
    // 2.25.
    QTest::newRow("restricted, inside, reversed") << "y>x^2;-1<x<1" << 1 << QPointF(0.5, 2) << false << false;
    QTest::newRow("restricted, beside") << "y>x^2;-1<x<1" << 1 << QPointF(-1.5, 3) << true << false;
    QTest::newRow("restricted, beside, reversed") << "y>x^2;-1<x<1" << 1 << QPointF(-1.5, 3) << false << true;
    QTest::newRow("restricted, below, reversed") << "y>x^2;-1<x<1" << 1 << QPointF(0.5, -1) << false << true;
    QTest::newRow("restricted one way") << "y<x;x>=2" << 1 << QPointF(1, 0) << true << false;
    QTest::newRow("restricted as an interval") << "y<x;[2,3)" << 1 << QPointF(2.5, 0) << true << true;
    // A restriction on y holds the points whose y satisfies it, in both
    // units (it was taken as one on x).
    for (const int unit : {0, 1}) {
        // The suffix keeps the row names of the two passes apart.
        const QByteArray u = unit == 0 ? " (degrees)" : " (radians)";
        QTest::newRow("restricted on y, above" + u) << "x^2+y^2<4;y>0" << unit << QPointF(1, 1) << true << true;
        QTest::newRow("restricted on y, below" + u) << "x^2+y^2<4;y>0" << unit << QPointF(1, -1) << true << false;
        // x is negative and y positive here, so the row fails if the restriction is applied to x
        // instead of y.
        QTest::newRow("restricted on y, left" + u) << "x^2+y^2<4;y>0" << unit << QPointF(-1, 1) << true << true;
        QTest::newRow("restricted on y, below, reversed" + u) << "x^2+y^2<4;y>0" << unit << QPointF(1, -1) << false << true;
        QTest::newRow("half-plane below 2" + u) << "y>x;y<2" << unit << QPointF(-5, 1) << true << true;
        QTest::newRow("half-plane above 2" + u) << "y>x;y<2" << unit << QPointF(1, 3) << true << false;
        QTest::newRow("polar, restricted on y, above" + u) << "r<3;y>0" << unit << QPointF(-1, 1) << true << true;
        QTest::newRow("polar, restricted on y, below" + u) << "r<3;y>0" << unit << QPointF(-1, -1) << true << false;
        QTest::newRow("polar, restricted on x" + u) << "r<3;x<1" << unit << QPointF(2, 0.5) << true << false;
        // r is about 0.71, well below q + 10 in either unit, so it is the restriction r > 1 alone
        // that refuses the point.
        QTest::newRow("polar, restricted on r" + u) << "r<q+10;r>1" << unit << QPointF(0.5, 0.5) << true << false;
    }
    // x = 5 lies far outside -1 .. 1 while y = 0.5 lies within, so the range has to be applied to
    // y.
    QTest::newRow("restricted in y") << "x>y^2;-1<y<1" << 1 << QPointF(5, 0.5) << true << true;
    QTest::newRow("restricted in y, beside") << "x>y^2;-1<y<1" << 1 << QPointF(5, 2) << true << false;
    QTest::newRow("polar, restricted angle") << "r<2;0<q<180" << 0 << QPointF(0, 1) << true << true;
    QTest::newRow("polar, outside the angle") << "r<2;0<q<180" << 0 << QPointF(0, -1) << true << false;
    // The point's angle is -90, outside the range as it stands. A turn on it is 270, the upper
    // end, which is expected to count although the restriction is written with <.
    QTest::newRow("polar, angle a turn on") << "r<2;90<q<270" << 0 << QPointF(0, -1) << true << true;
    // Neither 0 nor 360 lies between 90 and 270, so adding a turn does not help this point.
    QTest::newRow("polar, outside the angle a turn on") << "r<2;90<q<270" << 0 << QPointF(1, 0) << true << false;
    QTest::newRow("polar, restricted in radians") << "r<2;0<q<pi" << 1 << QPointF(0, -1) << true << false;
}

void TestPointQueries::satisfiesRelation()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(QPointF, point);
    QFETCH(bool, asWritten);
    ViewPlane plane(angleSystem);
    UvoFunction5 f = compiled(text, &plane);
    QVERIFY(f.compiled);
    // QTEST fetches the expected column itself, so there is no QFETCH for it above.
    QTEST(f.satisfiesRelation(point.x(), point.y(), asWritten), "expected");
}

// curvePoint is given x, y and a parameter, and the kind of function decides which of them counts.
// The unused ones get values that would show in the result if they were taken by mistake.
void TestPointQueries::curvePoints()
{
    ViewPlane plane;
    UvoFunction5 explicitCurve = plotted(&plane, "y=x^2");
    QVERIFY(near(explicitCurve.pointAt(3), 3, 9, 1e-12));
    // For y = x^2 only x = -2 matters; the 100 and the 7 must leave no trace in (-2, 4).
    QVERIFY(near(explicitCurve.curvePoint(-2, 100, 7), -2, 4, 1e-12));

    // A polar table point stays (angle, r); the curve point is cartesian.
    UvoFunction5 polar = plotted(&plane, "r=1+q");
    QVERIFY(near(polar.pointAt(1), 1, 2, 1e-12));
    // At the angle pi/2, r is 1 + pi/2, which lies straight up the y axis.
    QVERIFY(near(polar.curvePoint(0, 0, M_PI / 2), 0, 1 + M_PI / 2, 1e-12));

    UvoFunction5 parametric = plotted(&plane, "x=cos(t);y=sin(t)");
    QVERIFY(near(parametric.pointAt(M_PI / 2), 0, 1, 1e-12));
    QCOMPARE(parametric.currentSection, 0);
    // With the second section selected beforehand, the point must still combine x = cos(0) and y =
    // sin(0), and section 0 must be current afterwards.
    parametric.selectSection(1, false);
    QVERIFY(near(parametric.curvePoint(5, 5, 0), 1, 0, 1e-12));
    QCOMPARE(parametric.currentSection, 0);

    UvoFunction5 implicit = plotted(&plane, "sin(x)+sin(y)=1");
    QCOMPARE(implicit.kind(), int(UvoFunctionKind::Implicit));
    // An implicit curve has no point for a single parameter, so pointAt yields the origin, while
    // curvePoint hands back the x and y it was given.
    QVERIFY(near(implicit.pointAt(2), 0, 0, 0));
    QVERIFY(near(implicit.curvePoint(2, 3, 4), 2, 3, 0));

    UvoFunction5 uncompiled(&plane);
    QVERIFY(near(uncompiled.pointAt(2), 0, 0, 0));
    // Unlike the implicit case, an uncompiled function does not pass the given point through but
    // yields the origin.
    QVERIFY(near(uncompiled.curvePoint(2, 3, 4), 0, 0, 0));

    // A branch chosen by section.
    UvoFunction5 branches = plotted(&plane, QString("y=\u00b1sqrt(x)"));
    QCOMPARE(int(branches.sections.size()), 2);
    // The last argument picks the section: 1 is the negative root and 0 the positive one, so x = 4
    // gives -2 and then 2.
    QVERIFY(near(branches.closestPointInSection(4, 0, 0, 1), 4, -2, 1e-12));
    QVERIFY(near(branches.closestPointInSection(4, 0, 0, 0), 4, 2, 1e-12));
}

void TestPointQueries::traceStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<double>("expected");

    // This is 5 degrees in radians, cut after nine decimals. QCOMPARE allows doubles a relative
    // difference of about 1e-12, so a step worked out from the full pi, 0.0872664626, would not
    // match.
    QTest::newRow("polar in radians") << "r=2" << 1 << 0.087266462;
    QTest::newRow("polar in degrees") << "r=2" << 0 << 5.0;
    QTest::newRow("polar in gradians") << "r=2" << 2 << 5.0;
    // 0.2 is a hundredth of the range 0 .. 20. The rows after it expect 0 where there is no
    // parameter to step.
    QTest::newRow("parametric over 0 .. 20") << "x=t;y=t^2" << 1 << 0.2;
    QTest::newRow("explicit") << "y=x" << 1 << 0.0;
    QTest::newRow("not compiled") << "y=(" << 1 << 0.0;
}

void TestPointQueries::traceStep()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(double, expected);
    ViewPlane plane(angleSystem);
    UvoFunction5 f = compiled(text, &plane);
    QCOMPARE(f.traceStep(), expected);
}

void TestPointQueries::snapToSamples()
{
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, "y=x^2");
    const int count = int(f.sampledSections[0].samples.size());

    // Mode 1: onto the first-derivative curve (x, 2x).
    UvoPoint p(1, 2);
    // The return value is the number of samples in the buffer. (1, 2) already lies on y = 2x, but
    // the snap lands on a sample and not between two, hence the wide 0.05.
    QCOMPARE(f.snapToSamples(&p, 0, 1), count);
    QVERIFY(near(p, 1, 2, 0.05));
    QVERIFY(std::fabs(p.y - 2 * p.x) < 1e-3);
    // Mode 0: onto the curve itself.
    p = UvoPoint(1, 2);
    f.snapToSamples(&p, 0, 0);
    QVERIFY(std::fabs(p.y - p.x * p.x) < 1e-9);
    // The nearest point of y = x^2 to (1, 2) has x = (1 + sqrt(3))/2, about 1.37. Dropping
    // straight down would give (1, 1), which this bound rules out.
    QVERIFY(p.x > 1.1);

    // A bad buffer index changes nothing.
    p = UvoPoint(1, 2);
    QCOMPARE(f.snapToSamples(&p, 1, 0), 0);
    QCOMPARE(f.snapToSamples(&p, -1, 0), 0);
    QVERIFY(near(p, 1, 2, 0));
}

void TestPointQueries::snapToCurve()
{
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, "y=x^2");
    UvoPoint p(3, 1);
    f.snapToCurve(&p, 0, 0);
    // Here x is kept and just y is replaced, so (3, 1) becomes (3, 9), where snapToSamples goes to
    // the nearest sample. A last argument of 4 leaves the point as it was.
    QVERIFY(near(p, 3, 9, 1e-12));
    p = UvoPoint(3, 1);
    f.snapToCurve(&p, 0, 4);
    QVERIFY(near(p, 3, 1, 0));
}

void TestPointQueries::slopeFieldSolution()
{
    // y' = y from (0, 1) follows e^x (Euler steps of 0.02) and leaves the
    // view at the top.
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, "y'=y");
    QCOMPARE(f.kind(), int(UvoFunctionKind::SlopeField));
    // A traced solution is added as one more buffer behind the plotted ones, so the new one is
    // found at the back.
    const size_t before = f.sampledSections.size();
    double sx = 0, sy = 1;
    f.traceSolution(0, 1, &sx, &sy);
    QCOMPARE(f.sampledSections.size(), before + 1);
    const UvoSampleBuffer &trace = f.sampledSections.back();
    QVERIFY(!trace.primary);
    QVERIFY(trace.samples.size() <= 1600);
    QVERIFY(trace.samples.size() > 100);
    bool sawStart = false;
    for (int i = 0; i < trace.samples.size(); ++i) {
        const UvoCurveSample &s = trace.samples[i];
        // The solution runs to both sides of the start, yet its samples must be stored in order of
        // x.
        if (i > 0)
            QVERIFY(s.point.x >= trace.samples[i - 1].point.x);
        // The start must be among the samples exactly as given, so it is compared without a
        // tolerance.
        if (s.point.x == 0 && s.point.y == 1)
            sawStart = true;
        // Euler steps lag behind e^x: 100 steps of 0.02 reach 1.02^100, about 7.24, at x = 2,
        // where e^2 is 7.39. That is 2 percent, within the 5 allowed; farther out the gap grows,
        // so the check stops at 2.
        if (s.visible && std::fabs(s.point.x) <= 2)
            QVERIFY2(std::fabs(s.point.y / std::exp(s.point.x) - 1) < 0.05,
                     qPrintable(QString("(%1, %2)").arg(s.point.x).arg(s.point.y)));
        QCOMPARE(s.visible, !s.broken);
    }
    QVERIFY(sawStart);
    // The trace ends with a sample beyond the view that is kept but not visible.
    QVERIFY(trace.samples.last().point.y > 10);
    QVERIFY(!trace.samples.last().visible);

    // Only slope fields have solutions.
    UvoFunction5 g = plotted(&plane, "y=x");
    const size_t buffers = g.sampledSections.size();
    g.traceSolution(0, 1, &sx, &sy);
    QCOMPARE(g.sampledSections.size(), buffers);
}

// The test class is defined in a source file, so the moc output for its Q_OBJECT has to be
// included after it.
UVO_TEST_MAIN(TestPointQueries)
#include "tst_pointqueries.moc"
