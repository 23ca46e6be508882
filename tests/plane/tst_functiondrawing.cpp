// Drawing of functions on a real plane, recorded by a paint device or read
// back from the pixels of an image: gaps and jumps, end circles and arrows,
// pens of relations, points mode, decorations, relations, vectors and
// slope fields, and families of curves.
#include <QtTest>

#include <cmath>

#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/polylinesimplify.h"
#include "function/separatestrokes.h"
#include "functionfixture.h"

namespace {

UvoCurveSample sample(double x, double y, bool visible, bool broken, bool jump = false)
{
    UvoCurveSample s;
    s.point = UvoPoint(x, y);
    s.visible = visible;
    s.broken = broken;
    s.jump = jump;
    return s;
}

// Records one drawing pass of the function.
struct Recorded
{
    explicit Recorded(UvoFunction5 &f, bool hairline = false, int alpha = 255)
    {
        QPainter painter(&device);
        f.draw(&painter, &marks, alpha, f.options.pen.widthPoints(), 1.0, hairline);
    }
    const QList<RecordedPolyline> &polylines() const { return device.engine.polylines; }
    // The marks of a kind within a pixel of a place on the screen, of its
    // x alone where `alsoY` is false.
    int marksNear(int kind, const UvoPoint &at, bool alsoY) const
    {
        int n = 0;
        for (const UvoCurveMark &m : marks)
            n += m.kind == kind && std::fabs(m.from.x - at.x) < 1.0 && (!alsoY || std::fabs(m.from.y - at.y) < 1.0);
        return n;
    }
    RecordingDevice device{1000, 700};
    QVector<UvoCurveMark> marks;
};

// Arrow heads that the function's out-of-range arrows paint for the
// samples.
int outOfRangeArrowCount(UvoFunction5 &f, const QVector<UvoCurveSample> &samples)
{
    f.sampledSections.front().samples = samples;
    f.currentSamples = &f.sampledSections.front();
    RecordingDevice device(1000, 700);
    QPainter painter(&device);
    f.drawOutOfRangeArrows(&painter, 255, 1.0, 1.0);
    painter.end();
    return int(device.engine.polygons.size());
}

// Distance from p to the polyline.
double distanceToPolyline(const QPointF &p, const QVector<QPointF> &line)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < line.size(); ++i) {
        const QPointF a = line[i], b = i + 1 < line.size() ? line[i + 1] : line[i];
        const QPointF d = b - a;
        const double l2 = QPointF::dotProduct(d, d);
        const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, QLineF(p, a + t * d).length());
    }
    return best;
}

// Each line within tolerance of the other: every vertex and ten points
// along every segment of each lie that close to the other line.
void verifyWithin(const QVector<QPointF> &drawn, const QVector<QPointF> &original, double tolerance)
{
    for (const auto &[from, to] : {std::pair(&drawn, &original), std::pair(&original, &drawn)})
        for (int i = 0; i < from->size(); ++i)
            for (int k = 0; k < (i + 1 < from->size() ? 10 : 1); ++k) {
                const QPointF p = k == 0 ? (*from)[i] : (*from)[i] + ((*from)[i + 1] - (*from)[i]) * (k / 10.0);
                const double d = distanceToPolyline(p, *to);
                QVERIFY2(d <= tolerance + 1e-9,
                         qPrintable(QStringLiteral("(%1, %2) is %3 px away").arg(p.x()).arg(p.y()).arg(d)));
            }
}

using namespace UvoOp;

// The angle units a drawing is tried in, with their names.
const std::pair<const char *, int> angleUnits[] = {
    {"degrees", int(UvoDegrees)}, {"radians", int(UvoRadians)}, {"gradians", int(UvoGradians)}};

} // namespace

class TestFunctionDrawing : public QObject
{
    Q_OBJECT

private slots:
    void simplifiedPolylineKeepsShape_data();
    void simplifiedPolylineKeepsShape();
    void drawnCurveLeavesOutStraightRuns_data();
    void drawnCurveLeavesOutStraightRuns();
    void curveLeavingViewIsTwoPolylines_data();
    void curveLeavingViewIsTwoPolylines();
    void asymptoteIsNotJoined();
    void stepFunctionEnds();
    void signFunctionEndsOpen();
    void jumpWithoutLeftEnd();
    void jumpSide_data();
    void jumpSide();
    void strictRelationsDashed_data();
    void strictRelationsDashed();
    void rangeEndCircles();
    void openEndCircleNeedsValuesInside_data();
    void openEndCircleNeedsValuesInside();
    void jumpAtThePlaceLeftOut_data();
    void jumpAtThePlaceLeftOut();
    void jumpUnderABoundOnValues_data();
    void jumpUnderABoundOnValues();
    void sampleOnAJumpsPlace();
    void sampleOnAJumpsPlaceBetweenSlopes_data();
    void sampleOnAJumpsPlaceBetweenSlopes();
    void jumpOnASteepSideInAWideView_data();
    void jumpOnASteepSideInAWideView();
    void armAfterAStepReachesTheEdge_data();
    void armAfterAStepReachesTheEdge();
    void levelOnTheEdgeDrawnWhole_data();
    void levelOnTheEdgeDrawnWhole();
    void endCirclesOnlyInTheView_data();
    void endCirclesOnlyInTheView();
    void stepsOfACurvedArgument_data();
    void stepsOfACurvedArgument();
    void pointsModeDrawsMarks();
    void hairlinePen();
    void longBranchIsDrawnWhole();

    void continuationArrowBand_data();
    void continuationArrowBand();
    void arrowsAtBufferEnds();
    void outOfRangeArrows_data();
    void outOfRangeArrows();
    void derivativeSkipsUndefinedSamples();
    void asymptoteLines();

    void vectorsAndConstructionLines();
    void slopeFieldSegments();
    void separateStrokesLookLikeLines_data();
    void separateStrokesLookLikeLines();
    void familyMembers();
    void curveMarkDrawing();
    void oddInputsDrawSafely_data();
    void oddInputsDrawSafely();
};

void TestFunctionDrawing::simplifiedPolylineKeepsShape_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<int>("mostKept");
    auto curve = [](int n, auto at) {
        QVector<QPointF> v;
        for (int i = 0; i < n; ++i)
            v.append(at(i));
        return v;
    };
    QTest::newRow("sine every 2 px") << curve(500, [](int i) { return QPointF(2 * i, 350 + 150 * std::sin(i / 40.0)); })
                                     << 120;
    QTest::newRow("straight, dense") << curve(1610, [](int i) { return QPointF(0.5 * i, 0.3 * i); }) << 2;
    // A wobble of a fifth of a pixel is dropped, one of a third is kept.
    QTest::newRow("fine wobble") << curve(200, [](int i) { return QPointF(3 * i, 100 + (i % 2 ? 0.2 : 0)); }) << 2;
    QTest::newRow("visible wobble") << curve(200, [](int i) { return QPointF(3 * i, 100 + (i % 2 ? 0.3 : 0)); })
                                    << 200;
    // Lines that turn back on themselves keep their turning points.
    QTest::newRow("hairpin") << curve(300, [](int i) { return QPointF(i < 150 ? i : 300 - i, i < 150 ? 0 : 0.4); })
                             << 10;
    QTest::newRow("spiral") << curve(800, [](int i) {
        const double a = i / 20.0;
        return QPointF(400 + a * 8 * std::cos(a), 300 + a * 8 * std::sin(a));
    }) << 600;
    QTest::newRow("two points") << QVector<QPointF>{{0, 0}, {5, 5}} << 2;
    QTest::newRow("one point") << QVector<QPointF>{{3, 4}} << 1;
}

void TestFunctionDrawing::simplifiedPolylineKeepsShape()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(int, mostKept);
    QVector<QPointF> kept(points.size());
    kept.resize(simplifyPolyline(points.constData(), int(points.size()), 0.25, kept.data()));
    QVERIFY2(kept.size() <= mostKept, qPrintable(QString::number(kept.size())));
    QCOMPARE(kept.first(), points.first());
    QCOMPARE(kept.last(), points.last());
    // The kept vertices are vertices of the line, in order.
    int at = 0;
    for (const QPointF &k : std::as_const(kept)) {
        while (at < points.size() && points[at] != k)
            ++at;
        QVERIFY(at < points.size());
    }
    verifyWithin(kept, points, 0.25);
}

void TestFunctionDrawing::drawnCurveLeavesOutStraightRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale");
    QTest::newRow("sine") << "y=3sin(x)" << 1.0;
    QTest::newRow("parabola") << "y=x^2/4-5" << 1.0;
    QTest::newRow("pole") << "y=1/(x-0.3)" << 1.0;
    QTest::newRow("line") << "y=x/2+1" << 1.0;
    QTest::newRow("polar") << "r=5sin(3th)" << 1.0;
    QTest::newRow("parametric") << "x=8cos(t);y=5sin(t)" << 1.0;
    // Drawn four times larger: a quarter of a device pixel is smaller.
    QTest::newRow("sine, magnified") << "y=3sin(x)" << 4.0;
}

void TestFunctionDrawing::drawnCurveLeavesOutStraightRuns()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    RecordingDevice device(4000, 2800);
    QPainter painter(&device);
    painter.scale(scale, scale);
    f.draw(&painter, nullptr, 255, f.options.pen.widthPoints(), 1.0, false);
    painter.end();
    const QList<RecordedPolyline> &drawn = device.engine.polylines;
    QVERIFY(!drawn.isEmpty());

    // The samples in the view, in device pixels, in their order: the line
    // as it was collected before any vertex was left out.
    QVector<QPointF> original;
    for (const UvoSampleBuffer &b : f.sampledSections)
        for (const UvoCurveSample &c : b.samples)
            if (c.visible && !c.broken && fp.plane.contains(c.point))
                original.append(fp.plane.worldToScreen(c.point).toPointF() * scale);
    QVERIFY(original.size() >= 100);
    int kept = 0;
    for (const RecordedPolyline &p : drawn)
        kept += int(p.points.size());
    QVERIFY2(kept * 3 < original.size(), qPrintable(QStringLiteral("%1 of %2").arg(kept).arg(original.size())));
    // Every sample lies within a quarter of a device pixel of the drawn
    // line, and the middle of every drawn segment that close to the
    // samples' line.
    for (const QPointF &o : std::as_const(original)) {
        double best = std::numeric_limits<double>::infinity();
        for (const RecordedPolyline &p : drawn)
            best = std::min(best, distanceToPolyline(o, p.points));
        QVERIFY2(best <= 0.25 + 1e-6,
                 qPrintable(QStringLiteral("(%1, %2) is %3 px away").arg(o.x()).arg(o.y()).arg(best)));
    }
    for (const RecordedPolyline &p : drawn)
        for (int i = 1; i < p.points.size(); ++i)
            QVERIFY(distanceToPolyline((p.points[i - 1] + p.points[i]) / 2, original) <= 0.25 + 1e-6);
}

void TestFunctionDrawing::curveLeavingViewIsTwoPolylines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("parts");
    QTest::newRow("explicit") << "y=x^2-20" << 2;
    // An ellipse taller than the view leaves it at the top and the bottom.
    QTest::newRow("parametric") << "x=5sin(t);y=15cos(t)" << 2;
    // Four petals whose tips lie outside: joined at the origin, cut at the tips.
    QTest::newRow("polar") << "r=15cos(2th)" << 4;
}

void TestFunctionDrawing::curveLeavingViewIsTwoPolylines()
{
    QFETCH(QString, text);
    QFETCH(int, parts);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    Recorded r(f);
    QCOMPARE(r.polylines().size(), parts);
    // No segment runs along the outside: every vertex and every segment's
    // midpoint lies in the view.
    const QRectF view(fp.screen(fp.plane.xAxisView().minimum, fp.plane.yAxisView().maximum).toPointF(),
                      fp.screen(fp.plane.xAxisView().maximum, fp.plane.yAxisView().minimum).toPointF());
    for (const RecordedPolyline &p : r.polylines())
        for (int i = 0; i < p.points.size(); ++i) {
            QVERIFY(view.adjusted(-1, -1, 1, 1).contains(p.points[i]));
            if (i > 0)
                QVERIFY(view.adjusted(-1, -1, 1, 1).contains((p.points[i - 1] + p.points[i]) / 2));
        }
}

void TestFunctionDrawing::asymptoteIsNotJoined()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=1/x", Qt::red);
    f.options.vAsym = false;
    fp.draw(f);
    // No red pixel on the column of x = 0 between y = -5 and 5.
    const UvoPoint a = fp.screen(0, 5), b = fp.screen(0, -5);
    QCOMPARE(fp.countColour(Qt::red, QRect(QPoint(int(a.x) - 1, int(a.y)), QPoint(int(a.x) + 1, int(b.y)))), 0);
    // The branches are drawn.
    const UvoPoint c = fp.screen(1, 1);
    QVERIFY(fp.countColour(Qt::red, QRect(int(c.x) - 3, int(c.y) - 3, 7, 7)) > 0);
}

void TestFunctionDrawing::stepFunctionEnds()
{
    FunctionPlane fp(viewOptions("-3", "3", "-4", "4"));
    UvoFunction5 f = fp.function("y=gint(x)");
    Recorded r(f);
    int jumps = 0;
    for (int i = 0; i + 2 < r.marks.size(); ++i) {
        const UvoCurveMark &m = r.marks[i];
        if (m.kind != UvoCurveMark::Segment)
            continue;
        ++jumps;
        // The left end (at the lower value) is open, the right end filled.
        QCOMPARE(r.marks[i + 1].kind, int(UvoCurveMark::OpenCircle));
        QCOMPARE(r.marks[i + 2].kind, int(UvoCurveMark::FilledCircle));
        QCOMPARE(r.marks[i + 1].from, m.from);
        QCOMPARE(r.marks[i + 2].from, m.to);
        const UvoPoint left = fp.plane.screenToWorld(m.from.toPointF(), false, false);
        const UvoPoint right = fp.plane.screenToWorld(m.to.toPointF(), false, false);
        QVERIFY(std::fabs(right.x - std::round(right.x)) < 0.01);
        QVERIFY(std::fabs(right.y - std::round(right.x)) < 0.01);
        QVERIFY(std::fabs(left.y - (std::round(right.x) - 1)) < 0.01);
    }
    // Jumps at -3 .. 3 inside the laid-out view (which reaches a little
    // beyond the typed limits).
    QVERIFY2(jumps >= 6, qPrintable(QString::number(jumps)));
    // The steps are separate polylines.
    QVERIFY(r.polylines().size() >= jumps);

    // A falling step function gets its marks too.
    UvoFunction5 g = fp.function("y=-gint(x)");
    Recorded rg(g);
    int falling = 0;
    for (const UvoCurveMark &m : rg.marks)
        falling += m.kind == UvoCurveMark::Segment ? 1 : 0;
    QCOMPARE(falling, jumps);
}

void TestFunctionDrawing::signFunctionEndsOpen()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=sgn(x)");
    QVERIFY(f.usesSign);
    Recorded r(f);
    // Both ends open, and a dot at the value the sign takes at 0.
    QCOMPARE(r.marks.size(), 4);
    QCOMPARE(r.marks[0].kind, int(UvoCurveMark::Segment));
    QCOMPARE(r.marks[1].kind, int(UvoCurveMark::OpenCircle));
    QCOMPARE(r.marks[2].kind, int(UvoCurveMark::OpenCircle));
    QCOMPARE(r.marks[3].kind, int(UvoCurveMark::FilledCircle));
    const UvoPoint dot = f.plane->worldToScreen(UvoPoint(0, 0));
    QVERIFY(std::hypot(r.marks[3].from.x - dot.x, r.marks[3].from.y - dot.y) < 0.5);
}

void TestFunctionDrawing::jumpWithoutLeftEnd()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=gint(x)");
    // A jump met before any point was collected: its left end lies above
    // the view, so it gets no circle, and its riser comes down from the
    // view's top edge.
    f.sampledSections.front().samples = {sample(0.5, 20, false, false), sample(1, 1, true, true, true),
                                         sample(1.5, 1, true, false)};
    Recorded r(f);
    QCOMPARE(r.marks.size(), 2);
    QCOMPARE(r.marks[0].kind, int(UvoCurveMark::Segment));
    QCOMPARE(r.marks[0].from, fp.screen(0.5, fp.plane.yAxisView().maximum));
    QCOMPARE(r.marks[0].to, fp.screen(1, 1));
    QCOMPARE(r.marks[1].kind, int(UvoCurveMark::FilledCircle));
    QCOMPARE(r.marks[1].from, fp.screen(1, 1));
    QCOMPARE(r.polylines().size(), 1);
    QCOMPARE(r.polylines().first().points.size(), 2);
}

void TestFunctionDrawing::jumpSide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");     // where the jump lies
    QTest::addColumn<double>("below"); // value left of it
    QTest::addColumn<double>("above"); // value right of it
    QTest::addColumn<int>("side");
    // Floor-like steps: the value at the jump belongs to the right part;
    // ceiling-like ones to the left part.
    QTest::newRow("integer, floor") << "y=gint(x)" << 2.0 << 1.0 << 2.0 << 1;
    QTest::newRow("integer, ceiling") << "y=-gint(-x)" << 2.0 << 2.0 << 3.0 << 0;
    QTest::newRow("2.75, floor") << "y=(gint(4x))/4" << 2.75 << 2.5 << 2.75 << 1;
    QTest::newRow("2.75, ceiling") << "y=-(gint(-4x))/4" << 2.75 << 2.75 << 3.0 << 0;
    QTest::newRow("one third, ceiling") << "y=-(gint(-3x))/3" << 1.0 + 1.0 / 3 << 4.0 / 3 << 5.0 / 3 << 0;
    // Any place a teacher types: the one of the two neighbouring numbers
    // with the shorter decimal form.
    QTest::newRow("2.13, floor") << "y=gint(x-0.13)" << 2.13 << 1.0 << 2.0 << 1;
    QTest::newRow("0.37, falling floor") << "y=-gint(x-0.37)" << 0.37 << 1.0 << 0.0 << 1;
    QTest::newRow("one seventh, floor") << "y=gint(7x)" << 1.0 / 7 << 0.0 << 1.0 << 1;
    // An irrational place tells no side.
    QTest::newRow("an irrational place") << "y=gint(x-sqrt(2))" << std::sqrt(2.0) << 0.0 << 1.0 << -1;
}

void TestFunctionDrawing::jumpSide()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, below);
    QFETCH(double, above);
    QFETCH(int, side);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    QCOMPARE(f.jumpSide(sample(x - 0.00045, below, true, false), sample(x + 0.00005, above, true, true, true)),
             side);
}

void TestFunctionDrawing::strictRelationsDashed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dashed");
    QTest::newRow("<") << "y<x" << true;
    QTest::newRow(">") << "y>x^2" << true;
    QTest::newRow("<=") << "y<=x" << false;
    QTest::newRow(">=") << "y>=x" << false;
    QTest::newRow("=") << "y=x" << false;
    QTest::newRow("relation <") << "sin(xy)<0.5" << true;
    QTest::newRow("relation =") << "sin(xy)=0.5" << false;
}

void TestFunctionDrawing::strictRelationsDashed()
{
    QFETCH(QString, text);
    QFETCH(bool, dashed);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    Recorded r(f);
    QVERIFY(!r.polylines().isEmpty());
    for (const RecordedPolyline &p : r.polylines())
        QCOMPARE(p.pen.style() == Qt::DashLine, dashed);
}

void TestFunctionDrawing::rangeEndCircles()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=x;[0,2)");
    Recorded r(f);
    QCOMPARE(r.marks.size(), 2);
    QCOMPARE(r.marks[0].kind, int(UvoCurveMark::FilledCircle));
    QCOMPARE(r.marks[0].from, fp.screen(0, 0));
    QCOMPARE(r.marks[1].kind, int(UvoCurveMark::OpenCircle));
    QCOMPARE(r.marks[1].from, fp.screen(2, 2));
    QCOMPARE(r.marks[1].size, f.options.endCircleSize);

    f.options.showLow = false;
    Recorded hidden(f);
    QCOMPARE(hidden.marks.size(), 1);
    QCOMPARE(hidden.marks[0].kind, int(UvoCurveMark::OpenCircle));
}

// An open end's circle stands where the curve runs to from inside: where
// the function has no values inside next to the end, none is drawn, even
// where the formula has a value at the end itself.
void TestFunctionDrawing::openEndCircleNeedsValuesInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("circles");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("values only beyond the end") << "y=sqrt(x^2-4);x<2" << 0 << 0.0 << 0.0;
    QTest::newRow("no values in the domain") << "y=sqrt(x)+0.5;x<0" << 0 << 0.0 << 0.0;
    QTest::newRow("values only before the start") << "y=sqrt(0.25-x);0.25<x<2.25" << 0 << 0.0 << 0.0;
    QTest::newRow("values inside") << "y=sqrt(4-x^2);x<2" << 1 << 2.0 << 0.0;
}

void TestFunctionDrawing::openEndCircleNeedsValuesInside()
{
    QFETCH(QString, text);
    QFETCH(int, circles);
    QFETCH(double, x);
    QFETCH(double, y);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    Recorded r(f);
    QCOMPARE(r.marks.size(), circles);
    if (circles) {
        QCOMPARE(r.marks[0].kind, int(UvoCurveMark::OpenCircle));
        const UvoPoint at = fp.screen(x, y);
        QVERIFY(std::fabs(r.marks[0].from.x - at.x) < 0.5 && std::fabs(r.marks[0].from.y - at.y) < 0.5);
    }
}

// A jump at a place the restriction leaves out has no value there: no
// end of it is filled, where the formula's own value there would fill one
// (x-gint(x/2) is 1 at 2), also where the formula's rounding puts the jump
// a few last digits beside the place (gint(x+4)*x jumps just short of 1,
// where x+4 already rounds to 5). At an open end of the range the range
// ends there: the end's own open circle, at the limit from inside, is the
// only mark, with no riser to the formula's step beyond. The next jump
// keeps its filled end.
void TestFunctionDrawing::jumpAtThePlaceLeftOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("next");
    // The open circles at the place: the jump's two ends where the place
    // lies inside the range, the end's own at an open end.
    QTest::addColumn<int>("open");
    QTest::newRow("left out, jump on the place") << "y=x-gint(x/2);x<>2" << 2.0 << 4.0 << 2;
    QTest::newRow("left out, jump a few digits short") << "y=gint(x+4)*x;x<>1" << 1.0 << -1.0 << 2;
    QTest::newRow("left out, jump on a fraction") << "y=(gint(2x))/2;x<>0.5" << 0.5 << 1.0 << 2;
    QTest::newRow("open end on the jump") << "y=gint(x);x<3" << 3.0 << 2.0 << 1;
    QTest::newRow("open end a few digits past the jump") << "y=gint(x+4)*x;x<1" << 1.0 << -1.0 << 1;
    QTest::newRow("open start on the jump") << "y=gint(-2x);x>1" << 1.0 << 1.5 << 1;
}

void TestFunctionDrawing::jumpAtThePlaceLeftOut()
{
    QFETCH(QString, text);
    QFETCH(double, place);
    QFETCH(double, next);
    QFETCH(int, open);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    Recorded r(f);
    auto circlesAt = [&](double x, int kind) { return r.marksNear(kind, fp.screen(x, 0), false); };
    QCOMPARE(circlesAt(place, UvoCurveMark::OpenCircle), open);
    QCOMPARE(circlesAt(place, UvoCurveMark::FilledCircle), 0);
    QCOMPARE(circlesAt(place, UvoCurveMark::Segment), open == 2 ? 1 : 0); // the riser
    QCOMPARE(circlesAt(next, UvoCurveMark::OpenCircle), 1);
    QCOMPARE(circlesAt(next, UvoCurveMark::FilledCircle), 1);
}

// Under a bound on the values, the end of a jump at its place is filled
// where the function's value there lies within the bound, whatever the
// other side's limit does: left of 0, x+1 is 1 to its last digit on
// x-gint(2x), which y<1 leaves out, but the value at 0 is 0, the right
// end's. Where the bound leaves out the value at the place (y>0 at 0),
// both ends are open.
void TestFunctionDrawing::jumpUnderABoundOnValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("filledAt"); // the filled end's value, NaN for none
    QTest::addColumn<double>("openAt");   // an open end's value
    QTest::newRow("x-gint(2x);y<1 at 0") << "y=x-gint(2x);y<1" << 0.0 << 0.0 << 1.0;
    QTest::newRow("x-gint(x);y<1 at 0") << "y=x-gint(x);y<1" << 0.0 << 0.0 << 1.0;
    QTest::newRow("x-gint(x);y<1 at 3") << "y=x-gint(x);y<1" << 3.0 << 0.0 << 1.0;
    QTest::newRow("x-gint(x);y>0 at 0, the value left out") << "y=x-gint(x);y>0" << 0.0 << qQNaN() << 0.0;
}

void TestFunctionDrawing::jumpUnderABoundOnValues()
{
    QFETCH(QString, text);
    QFETCH(double, place);
    QFETCH(double, filledAt);
    QFETCH(double, openAt);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    Recorded r(f);
    auto circlesAt = [&](double y, int kind) { return r.marksNear(kind, fp.screen(place, y), true); };
    QCOMPARE(circlesAt(openAt, UvoCurveMark::OpenCircle), 1);
    if (std::isnan(filledAt)) {
        QCOMPARE(circlesAt(0.0, UvoCurveMark::FilledCircle) + circlesAt(1.0, UvoCurveMark::FilledCircle), 0);
        QCOMPARE(circlesAt(1.0 - openAt, UvoCurveMark::OpenCircle), 1);
    } else {
        QCOMPARE(circlesAt(filledAt, UvoCurveMark::FilledCircle), 1);
        QCOMPARE(circlesAt(filledAt, UvoCurveMark::OpenCircle), 0);
    }
}

// sgn(sin x)+sgn(cos x) steps at every multiple of 100 gradians, taking
// a value of its own there between its sides'. In a view so wide that
// samples fall on those places, each step still has its riser, its two
// open circles and its dot, and no stroke runs across it.
void TestFunctionDrawing::sampleOnAJumpsPlace()
{
    UvoOptionPlane5 o = viewOptions("-2000", "18000", "-2.4", "2.4", "1000");
    o.AngleSystem = UvoGradians;
    FunctionPlane fp(o, QSize(600, 600));
    UvoFunction5 f = fp.function("y=sgn(sin(x))+sgn(cos(x))");
    Recorded r(f);
    for (int x = -1900; x < 18000; x += 100) {
        const double at = fp.screen(x, 0).x;
        int risers = 0, dots = 0, circles = 0;
        for (const auto &m : r.marks) {
            if (std::fabs(m.from.x - at) >= 1.0)
                continue;
            risers += m.kind == UvoCurveMark::Segment;
            dots += m.kind == UvoCurveMark::FilledCircle;
            circles += m.kind == UvoCurveMark::OpenCircle;
        }
        QVERIFY2(risers == 1 && dots == 1 && circles == 2,
                 qPrintable(QStringLiteral("at %1: %2 risers, %3 dots, %4 circles").arg(x).arg(risers).arg(dots).arg(circles)));
    }
}

// sgn(x-0.001)+x jumps from -0.999 to 1.001 at 0.001, where its value is
// 0.001. In a view from 0.0008 a sample falls on the place: the riser still
// runs between the sides' limits, with an open circle at each and the dot
// at 0.001, and no stroke climbs from the dot to the upper side.
void TestFunctionDrawing::sampleOnAJumpsPlaceBetweenSlopes_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("gradians") << int(UvoGradians);
    QTest::newRow("degrees") << int(UvoDegrees);
    QTest::newRow("radians") << int(UvoRadians);
}

void TestFunctionDrawing::sampleOnAJumpsPlaceBetweenSlopes()
{
    QFETCH(int, unit);
    UvoOptionPlane5 o = viewOptions("0.0008", "0.0028", "-1.2", "1.21", "0.0005");
    o.AngleSystem = unit;
    o.x.ExpandScaleForArrows = o.y.ExpandScaleForArrows = false;
    FunctionPlane fp(o, QSize(800, 500));
    UvoFunction5 f = fp.function("y=sgn(x-0.001)+x");
    Recorded r(f);
    const double at = fp.screen(0.001, 0).x;
    auto near = [&](const UvoPoint &p, double y) {
        return std::fabs(p.x - at) < 1.0 && std::fabs(p.y - fp.screen(0.001, y).y) < 1.0;
    };
    int risers = 0, dots = 0, lower = 0, upper = 0;
    for (const auto &m : r.marks) {
        risers += m.kind == UvoCurveMark::Segment && ((near(m.from, -0.999) && near(m.to, 1.001))
                                                       || (near(m.from, 1.001) && near(m.to, -0.999)));
        dots += m.kind == UvoCurveMark::FilledCircle && near(m.from, 0.001);
        lower += m.kind == UvoCurveMark::OpenCircle && near(m.from, -0.999);
        upper += m.kind == UvoCurveMark::OpenCircle && near(m.from, 1.001);
    }
    QCOMPARE(risers, 1);
    QCOMPARE(dots, 1);
    QCOMPARE(lower, 1);
    QCOMPARE(upper, 1);
    // The strokes end at the limits: none runs between 0.1 and 0.9.
    for (const RecordedPolyline &stroke : r.polylines())
        for (int i = 1; i < stroke.points.size(); ++i) {
            const QPointF a = stroke.points[i - 1], b = stroke.points[i];
            const bool crosses = std::min(a.y(), b.y()) < fp.screen(0.001, 0.9).y
                                 && std::max(a.y(), b.y()) > fp.screen(0.001, 0.1).y;
            QVERIFY2(!crosses, "a stroke climbs across the jump");
        }
}

// (abs(x+2))/(x+2)+x^2 jumps from 3 to 5 at -2, where it has no value.
// In a wide view the parabola is steep on the screen (a view 1125 wide on
// 800 pixels, its side falling 250 pixels a pixel there), and a step of
// the search a fortieth of a unit off the place lies pixels off the
// limit: the riser, both open circles and the strokes' ends stand at the
// sides' limits at -2 all the same.
void TestFunctionDrawing::jumpOnASteepSideInAWideView_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("half");
    for (const QString &half : {QStringLiteral("50"), QStringLiteral("500"), QStringLiteral("5000")}) {
        QTest::addRow("degrees, +-%s", qPrintable(half)) << int(UvoDegrees) << half;
        QTest::addRow("radians, +-%s", qPrintable(half)) << int(UvoRadians) << half;
        QTest::addRow("gradians, +-%s", qPrintable(half)) << int(UvoGradians) << half;
    }
}

void TestFunctionDrawing::jumpOnASteepSideInAWideView()
{
    QFETCH(int, unit);
    QFETCH(QString, half);
    UvoOptionPlane5 o = viewOptions("-" + half, half, "-5", "5");
    o.AngleSystem = unit;
    FunctionPlane fp(o, QSize(800, 500));
    UvoFunction5 f = fp.function("y=(abs(x+2))/(x+2)+x^2");
    Recorded r(f);
    const UvoPoint low = fp.screen(-2, 3), high = fp.screen(-2, 5);
    auto at = [](const UvoPoint &p, const UvoPoint &q) { return std::hypot(p.x - q.x, p.y - q.y) < 1.0; };
    int risers = 0, lowCircles = 0, highCircles = 0, others = 0;
    for (const auto &m : r.marks) {
        if (std::fabs(m.from.x - low.x) > 4.0)
            continue;
        if (m.kind == UvoCurveMark::Segment)
            risers += (at(m.from, low) && at(m.to, high)) || (at(m.from, high) && at(m.to, low));
        else if (m.kind == UvoCurveMark::OpenCircle && at(m.from, low))
            ++lowCircles;
        else if (m.kind == UvoCurveMark::OpenCircle && at(m.from, high))
            ++highCircles;
        else
            ++others;
    }
    QCOMPARE(risers, 1);
    QCOMPARE(lowCircles, 1);
    QCOMPARE(highCircles, 1);
    QCOMPARE(others, 0);
    // The strokes left and right of the jump end at its limits.
    int lowEnds = 0, highEnds = 0;
    for (const RecordedPolyline &stroke : r.polylines())
        for (const QPointF &e : {stroke.points.constFirst(), stroke.points.constLast()}) {
            lowEnds += at(UvoPoint(e.x(), e.y()), low);
            highEnds += at(UvoPoint(e.x(), e.y()), high);
        }
    QCOMPARE(lowEnds, 1);
    QCOMPARE(highEnds, 1);
}

// Right of its step at 7, e^x/gint(x) rises from 156.66 and leaves the
// top of a view up to 168.75 at 7.0743, three pixels on; in a view from
// -12 to 8 (with the arrows' margins) the one sample there is the jump's
// right end, and the next lies above the view. The arm is drawn from the
// jump's end up to the edge: its pixels reach the plot's top row there.
// Turned over, the same arm leaves the bottom edge.
void TestFunctionDrawing::armAfterAStepReachesTheEdge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<bool>("top");
    for (const auto &[name, unit] : angleUnits) {
        QTest::addRow("rising off the top, %s", name)
            << "y=(e^x)/(gint(x))" << unit << QStringList{"-12", "8", "-1000", "100"} << true;
        QTest::addRow("falling off the bottom, %s", name)
            << "y=-(e^x)/(gint(x))" << unit << QStringList{"-12", "8", "-100", "1000"} << false;
    }
}

void TestFunctionDrawing::armAfterAStepReachesTheEdge()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QStringList, view);
    QFETCH(bool, top);
    UvoOptionPlane5 o = viewOptions(view[0], view[1], view[2], view[3], "100");
    o.AngleSystem = unit;
    FunctionPlane fp(o, QSize(900, 640));
    UvoFunction5 f = fp.function(text);
    f.options.showFunctionArrows = false;
    // The stroke alone, without the jump's riser and circles.
    QVector<UvoCurveMark> marks;
    {
        QPainter painter(&fp.image);
        f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
    }
    const double edge = top ? fp.plane.yAxisView().maximum : fp.plane.yAxisView().minimum;
    const double leaves = std::log(7.0 * std::fabs(edge)); // where e^x/7 meets the edge
    QVERIFY(leaves > 7.05 && leaves < 7.1);
    const int row = int(std::floor(fp.screen(7, edge).y)) + (top ? 0 : -1);
    // Columns right of the jump's place and left of the edge's crossing,
    // clear of the arm left of the step, which leaves the view at 6.92.
    const int from = int(std::ceil(fp.screen(7.02, 0).x)), to = int(std::floor(fp.screen(leaves, 0).x));
    QVERIFY(to >= from);
    const int reached = fp.countColour(Qt::red, QRect(QPoint(from, row), QPoint(to + 1, row + 1)));
    QVERIFY2(reached > 0, qPrintable(QStringLiteral("no stroke on rows %1..%2 between columns %3 and %4")
                                         .arg(row).arg(row + 1).arg(from).arg(to + 1)));
    // And the arm starts at the jump's end, 5.9 pixels off the edge.
    const UvoPoint end = fp.screen(7, 156.6618798 * (top ? 1 : -1));
    QVERIFY(fp.countColour(Qt::red, QRect(int(end.x) - 1, int(end.y) - 1, 3, 3)) > 0);
}

// abs(x-0.001)-x is -0.001 right of 0.001, its last digits a hair to
// either side by turns: on a view from -0.001 up, the level lies on the
// bottom edge and is drawn along it whole, from the corner to the view's
// end, with no arrow of a curve leaving the view anywhere along it (as a
// level the doubles hold exactly is). Turned over, on the top edge.
void TestFunctionDrawing::levelOnTheEdgeDrawnWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("top");
    for (const auto &[name, unit] : angleUnits) {
        QTest::addRow("bottom edge, %s", name) << "y=abs(x-0.001)-x" << unit << false;
        QTest::addRow("top edge, %s", name) << "y=x-abs(x-0.001)" << unit << true;
    }
}

void TestFunctionDrawing::levelOnTheEdgeDrawnWhole()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(bool, top);
    UvoOptionPlane5 o = viewOptions("-4.999", "5.001", "-0.001", "0.001", "2");
    o.y.Major = QStringLiteral("0.0005");
    o.AngleSystem = unit;
    o.x.ExpandScaleForArrows = o.y.ExpandScaleForArrows = false;
    FunctionPlane fp(o, QSize(800, 500));
    UvoFunction5 f = fp.function(text);
    {
        QVector<UvoCurveMark> marks;
        QPainter painter(&fp.image);
        f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
    }
    const double edge = top ? 0.001 : -0.001;
    const int row = int(std::floor(fp.screen(0, edge).y)) + (top ? 0 : -1);
    const int from = int(std::ceil(fp.screen(0.02, 0).x)), to = int(std::floor(fp.screen(4.98, 0).x));
    QVERIFY(to - from > 300);
    QStringList gaps, arrows;
    for (int c = from; c <= to; ++c) {
        if (fp.countColour(Qt::red, QRect(c, row, 1, 2)) == 0)
            gaps.append(QString::number(c));
        // An arrow's head stands off the edge; the stroke itself is a
        // pixel or two wide.
        if (fp.countColour(Qt::red, QRect(c, top ? row + 3 : row - 3, 1, 2)) > 0)
            arrows.append(QString::number(c));
    }
    QVERIFY2(gaps.isEmpty(), qPrintable("no stroke on the edge at columns " + gaps.mid(0, 10).join(' ')));
    QVERIFY2(arrows.isEmpty(), qPrintable("ink off the edge at columns " + arrows.mid(0, 10).join(' ')));
}

// The circle of a restriction's end stands at the end, in the view: an end
// outside the view has none, where the plane would put it on the view's
// edge (x^2 for x > 1 on -400 to 0 drew an open circle at the right edge).
void TestFunctionDrawing::endCirclesOnlyInTheView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<int>("circles");
    QTest::newRow("open end right of the view") << "y=x^2;x>1" << QStringList{"-400", "0", "-100", "100"} << 0;
    QTest::newRow("two ends right of the view") << "y=x^2;[1,3]" << QStringList{"-400", "0", "-100", "100"} << 0;
    QTest::newRow("open end in the view") << "y=x^2;x>1" << QStringList{"-10", "10", "-10", "10"} << 1;
    QTest::newRow("closed ends in the view") << "y=x^2;[1,3]" << QStringList{"-10", "10", "-10", "10"} << 2;
    QTest::newRow("one end in the view") << "y=x^2;[1,3]" << QStringList{"-10", "2", "-10", "10"} << 1;
}

void TestFunctionDrawing::endCirclesOnlyInTheView()
{
    QFETCH(QString, text);
    QFETCH(QStringList, view);
    QFETCH(int, circles);
    for (const int unit : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        UvoOptionPlane5 o = viewOptions(view[0], view[1], view[2], view[3]);
        o.AngleSystem = unit;
        o.x.ExpandScaleForArrows = o.y.ExpandScaleForArrows = false;
        FunctionPlane fp(o, QSize(900, 640));
        UvoFunction5 f = fp.function(text);
        Recorded r(f);
        int n = 0;
        for (const auto &m : r.marks) {
            if (m.kind != UvoCurveMark::OpenCircle && m.kind != UvoCurveMark::FilledCircle)
                continue;
            ++n;
            const UvoPoint world = fp.plane.screenToWorld(m.from, false);
            QVERIFY2(std::fabs(world.x - 1) < 0.05 || std::fabs(world.x - 3) < 0.05,
                     qPrintable(QStringLiteral("a circle at x = %1").arg(world.x)));
        }
        QCOMPARE(n, circles);
    }
}

void TestFunctionDrawing::stepsOfACurvedArgument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QSize>("size");
    QTest::newRow("2 sin x in radians") << "y=gint(2sin(x))" << int(UvoRadians)
                                        << QStringList{"-100", "100", "-2.3", "1.3"} << QSize(800, 500);
    QTest::newRow("3 sin x in degrees") << "y=gint(3sin(x))" << int(UvoDegrees)
                                        << QStringList{"-2160", "5040", "-4.8", "4.8"} << QSize(900, 640);
    QTest::newRow("a parabola") << "y=gint(0.001x^2)" << int(UvoRadians)
                                << QStringList{"-1125", "1125", "-5.625", "5.625"} << QSize(600, 600);
    QTest::newRow("a parabola, steps a pixel apart at the edges")
        << "y=gint(0.001x^2)" << int(UvoRadians) << QStringList{"-405", "405", "-22.6875", "151.6875"}
        << QSize(800, 500);
}

// The steps of gint of a wave or a parabola a sample or two apart, each
// beside the next, where the samples alone read a ramp: no stroke runs
// across a step that lies two pixels or more from the steps beside it.
// The steps are read off the function's own values on a grid far finer
// than the pixels.
void TestFunctionDrawing::stepsOfACurvedArgument()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QStringList, view);
    QFETCH(QSize, size);
    UvoOptionPlane5 o = viewOptions(view[0], view[1], view[2], view[3], "100");
    o.AngleSystem = unit;
    o.x.ExpandScaleForArrows = o.y.ExpandScaleForArrows = false;
    FunctionPlane fp(o, size);
    UvoFunction5 f = fp.function(text);
    Recorded r(f);
    const UvoAxisView xv = fp.plane.xAxisView();
    const int n = 64 * size.width();
    QVector<double> steps;
    double before = f.evaluate(xv.minimum, UvoNoValue).y;
    for (int k = 1; k <= n; ++k) {
        double lo = xv.minimum + (xv.maximum - xv.minimum) * (k - 1) / n, hi = lo + (xv.maximum - xv.minimum) / n;
        const double after = f.evaluate(hi, UvoNoValue).y;
        if (after != before) {
            for (int h = 0; h < 60; ++h) {
                const double m = (lo + hi) / 2;
                (f.evaluate(m, UvoNoValue).y == before ? lo : hi) = m;
            }
            steps.append(fp.screen(hi, 0).x);
        }
        before = after;
    }
    QVERIFY(steps.size() > 20);
    int apart = 0;
    for (int k = 1; k + 1 < steps.size(); ++k) {
        if (steps[k] - steps[k - 1] < 2.0 || steps[k + 1] - steps[k] < 2.0)
            continue;
        ++apart;
        for (const RecordedPolyline &line : r.polylines())
            for (int i = 1; i < line.points.size(); ++i) {
                const double a = std::min(line.points[i - 1].x(), line.points[i].x()),
                             b = std::max(line.points[i - 1].x(), line.points[i].x());
                QVERIFY2(!(steps[k] > a + 0.01 && steps[k] < b - 0.01),
                         qPrintable(QStringLiteral("a stroke from %1 to %2 across the step at %3")
                                        .arg(a).arg(b).arg(steps[k])));
            }
    }
    QVERIFY2(apart >= 4, qPrintable(QStringLiteral("%1 of %2 steps apart on %3..%4").arg(apart).arg(steps.size()).arg(xv.minimum).arg(xv.maximum)));
}

void TestFunctionDrawing::pointsModeDrawsMarks()
{
    FunctionPlane fp;
    UvoFunction5 f(&fp.plane);
    f.options.constants = &fp.constants;
    f.options.equationText = "y=x/2";
    f.options.plotAsPoints = true;
    f.options.pointStyle = 3;
    f.options.pointStepText = "1";
    f.compile();
    f.replot(0);
    Recorded r(f);
    QVERIFY(r.polylines().isEmpty());
    // One filled circle per whole x in the view.
    const int expected = int(std::floor(fp.plane.xAxisView().maximum)) * 2 + 1;
    QVERIFY2(std::abs(r.device.engine.ellipses.size() - expected) <= 1,
             qPrintable(QString::number(r.device.engine.ellipses.size())));
    // No continuation arrows in points mode.
    QVERIFY(r.device.engine.polygons.isEmpty());
}

void TestFunctionDrawing::hairlinePen()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=x");
    Recorded r(f, true);
    QVERIFY(!r.polylines().isEmpty());
    const QPen pen = r.polylines().first().pen;
    QCOMPARE(pen.color().rgb(), QColor("snow").rgb());
    QVERIFY(pen.widthF() < 0.02);
    // The pass's alpha shows on the pen otherwise.
    Recorded faded(f, false, 100);
    QCOMPARE(faded.polylines().first().pen.color().alpha(), 100);
}

void TestFunctionDrawing::longBranchIsDrawnWhole()
{
    UvoOptionPlane5 o = viewOptions("-10", "10", "-10", "10");
    o.AngleSystem = 1;
    FunctionPlane fp(o);
    UvoFunction5 f = fp.function("sin(xy)=0.5");
    f.options.showFunctionArrows = false;
    // y = 9.9 sin(5x): one branch crossing thousands of cells.
    f.leftSide = UvoExecArray{UvoExec(Y)};
    f.rightSide = UvoExecArray{UvoExec(Number, 9.9), UvoExec(Number, 5), UvoExec(X), UvoExec(Multiply),
                               UvoExec(Sin), UvoExec(Multiply)};
    f.sampledSections.clear();
    f.currentSection = 0;
    const UvoAxisView xv = fp.plane.xAxisView(), yv = fp.plane.yAxisView();
    f.sampleImplicit(xv.minimum, xv.maximum, yv.minimum, yv.maximum);
    const QVector<UvoCurveSample> &samples = f.sampledSections.front().samples;
    int longest = 0, run = 0;
    for (const UvoCurveSample &s : samples) {
        run = s.broken ? 1 : run + 1;
        longest = std::max(longest, run);
    }
    QVERIFY2(longest > 2 * UvoFunction5::polylineCapacity, qPrintable(QString::number(longest)));
    Recorded r(f);
    int points = 0;
    for (const RecordedPolyline &p : r.polylines()) {
        QVERIFY(p.points.size() <= UvoFunction5::polylineCapacity);
        points += p.points.size();
    }
    QVERIFY(points >= samples.size());
    // The last sample is drawn.
    const QPointF last = fp.plane.worldToScreen(samples.last().point).toPointF();
    QCOMPARE(r.polylines().last().points.last(), last);
}

// ---------------------------------------------------------------------------
// Decorations

void TestFunctionDrawing::continuationArrowBand_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("drawn");
    // View from 2 to 10 in x and y: the band is the outer tenth of each side.
    QTest::newRow("centre") << 6.0 << 6.0 << false;
    QTest::newRow("left band") << 2.3 << 6.0 << true;
    QTest::newRow("right band") << 9.9 << 6.0 << true;
    QTest::newRow("bottom band") << 6.0 << 2.2 << true;
    QTest::newRow("top band") << 6.0 << 9.8 << true;
    QTest::newRow("just inside the band") << 3.0 << 6.0 << false;
    QTest::newRow("outside the view") << 1.0 << 6.0 << false;
}

void TestFunctionDrawing::continuationArrowBand()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, drawn);
    FunctionPlane fp(viewOptions("2", "10", "2", "10"));
    UvoFunction5 f = fp.function("y=x");
    const UvoAxisView xv = fp.plane.xAxisView();
    // The typed limits are kept apart from the laid-out view: scale the
    // probe into the view as laid out.
    const double sx = xv.minimum + (x - 2) / 8 * (xv.maximum - xv.minimum);
    const UvoAxisView yv = fp.plane.yAxisView();
    const double sy = yv.minimum + (y - 2) / 8 * (yv.maximum - yv.minimum);
    RecordingDevice device(1000, 700);
    QPainter painter(&device);
    f.drawContinuationArrow(&painter, UvoPoint(sx, sy), UvoPoint(0, 0), true, 255, 1.0, 1.0);
    painter.end();
    QCOMPARE(device.engine.polygons.size(), drawn ? 1 : 0);
}

void TestFunctionDrawing::arrowsAtBufferEnds()
{
    UvoOptionPlane5 o = viewOptions("1", "1000", "1", "1000");
    o.x.LogScale = true;
    FunctionPlane fp(o);
    UvoFunction5 f = fp.function("y=x");
    QVERIFY(fp.plane.xAxisView().logarithmic);
    const UvoAxisView xv = fp.plane.xAxisView();
    const double right = xv.maximum * 0.99;
    // Back in view at the last sample, and out of view after the first one:
    // neither has the neighbour on its far side.
    for (const QVector<UvoCurveSample> &buffer :
         {QVector<UvoCurveSample>{sample(right * 1.5, 0, false, true), sample(right, 500, true, false)},
          QVector<UvoCurveSample>{sample(right, 500, true, false), sample(xv.maximum * 0.995, 5000, false, true)}})
        QCOMPARE(outOfRangeArrowCount(f, buffer), 1);
}

void TestFunctionDrawing::outOfRangeArrows_data()
{
    QTest::addColumn<QVector<UvoCurveSample>>("samples");
    QTest::addColumn<int>("arrows");
    // Near the right edge of the view -11.25 .. 11.25.
    QTest::newRow("leaves and comes back")
        << QVector<UvoCurveSample>{sample(10.2, 9, true, false), sample(10.4, 10, true, false),
                                   sample(10.6, 30, false, true), sample(10.8, 10, true, false),
                                   sample(11, 9, true, false)}
        << 2;
    QTest::newRow("jump") << QVector<UvoCurveSample>{sample(10.2, 1, true, false), sample(10.4, 1, true, false),
                                                     sample(10.5, 2, true, true, true), sample(10.6, 2, true, false),
                                                     sample(10.8, 2, true, false)}
                          << 0;
    QTest::newRow("undefined stretch")
        << QVector<UvoCurveSample>{sample(10.2, 1, true, false), sample(10.4, 1, true, false),
                                   sample(10.6, UvoFailedStep, false, true), sample(10.8, 2, true, false),
                                   sample(11, 2, true, false)}
        << 0;
    // The same where the curve has no value (the power 1/2 of a negative
    // number, as where the two halves of a circle meet).
    QTest::newRow("stretch without a value")
        << QVector<UvoCurveSample>{sample(10.2, 0.5, true, false), sample(10.4, 0, true, false),
                                   sample(10.6, UvoNoValue, false, true), sample(10.8, UvoNoValue, false, true),
                                   sample(11, 0, true, false), sample(11.1, 0.5, true, false)}
        << 0;
}

void TestFunctionDrawing::outOfRangeArrows()
{
    QFETCH(QVector<UvoCurveSample>, samples);
    QFETCH(int, arrows);
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=x");
    QCOMPARE(outOfRangeArrowCount(f, samples), arrows);
}

void TestFunctionDrawing::derivativeSkipsUndefinedSamples()
{
    FunctionPlane fp;
    // Defined left of 0, failed steps right of it.
    UvoFunction5 f = fp.function("y=sqrt(-x)");
    f.options.showFirstDerivative = true;
    f.options.firstDerivPen.setColor(Qt::blue);
    // Slopes of the failed samples that would lie inside the view.
    QVector<UvoCurveSample> &samples = f.sampledSections.front().samples;
    int failed = 0;
    for (UvoCurveSample &s : samples)
        if (s.point.x > 0 && isUndefinedValue(s.point.y)) {
            s.slope = 0.5;
            ++failed;
        }
    QVERIFY(failed > 100);
    Recorded r(f);
    int derivativePoints = 0;
    const double zero = fp.screen(0, 0).x;
    for (const RecordedPolyline &p : r.polylines()) {
        if (p.pen.color() != QColor(Qt::blue))
            continue;
        for (const QPointF &q : p.points) {
            QVERIFY2(q.x() < zero + 1, qPrintable(QString::number(q.x())));
            ++derivativePoints;
        }
    }
    QVERIFY(derivativePoints > 50);
}

void TestFunctionDrawing::asymptoteLines()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=x");
    f.pointsOfInterest.clear();
    auto add = [&](int type, double x, double y, double slope) {
        UvoPointOfInterest p;
        p.type = type;
        p.setPosition(x, y);
        p.parameter = slope;
        f.pointsOfInterest.append(p);
    };
    add(UvoPoiType::VerticalAsymptote, 1, 0, 0);
    add(UvoPoiType::ObliqueAsymptote, 0, 3, 0); // y = 3: left and right edges only
    auto dashedLines = [&](bool vAsym, bool hAsym) {
        f.options.vAsym = vAsym;
        f.options.hAsym = hAsym;
        Recorded r(f);
        QList<QLineF> lines;
        for (const RecordedLine &l : r.device.engine.lines)
            if (l.pen.style() == Qt::DashLine)
                lines << l.line;
        return lines;
    };
    const QList<QLineF> both = dashedLines(true, true);
    QCOMPARE(both.size(), 2);
    QCOMPARE(both[0].x1(), fp.screen(1, 0).x);
    QCOMPARE(both[0].y1(), double(fp.plane.screenTop()));
    QCOMPARE(both[0].y2(), double(fp.plane.screenBottom()));
    QCOMPARE(both[1].y1(), fp.screen(0, 3).y);
    QCOMPARE(both[1].x1(), fp.screen(fp.plane.xAxisView().minimum, 0).x);
    QCOMPARE(both[1].x2(), fp.screen(fp.plane.xAxisView().maximum, 0).x);
    QCOMPARE(dashedLines(false, true).size(), 1);
    QCOMPARE(dashedLines(true, false).size(), 1);
}

// ---------------------------------------------------------------------------
// Relations, vectors, slope fields, families

void TestFunctionDrawing::vectorsAndConstructionLines()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("(1,2)+<3,4>");
    Recorded plain(f);
    // The vector's shaft and a triangle head.
    QCOMPARE(plain.device.engine.lines.size(), 1);
    QCOMPARE(plain.device.engine.lines[0].line.p2(), fp.screen(4, 6).toPointF());
    QCOMPARE(plain.device.engine.polygons.size(), 1);

    f.options.showConstructionLines = true;
    Recorded construction(f);
    int dashed = 0;
    for (const RecordedLine &l : construction.device.engine.lines)
        dashed += l.pen.style() == Qt::DashLine ? 1 : 0;
    QCOMPARE(dashed, 2);

    // A polar point at 90 degrees: an arc of a quarter turn and a radius.
    UvoFunction5 p = fp.function("p(5,90)");
    QCOMPARE(p.kind(), int(UvoFunctionKind::PolarPoints));
    p.options.showConstructionLines = true;
    Recorded polar(p);
    QCOMPARE(polar.device.engine.paths, 1);
    QCOMPARE(polar.device.engine.lines.size(), 1);
}

void TestFunctionDrawing::slopeFieldSegments()
{
    FunctionPlane fp(viewOptions("-10", "10", "-10", "10"), QSize(800, 800));
    UvoFunction5 f = fp.function("y'=x*y");
    Recorded r(f);
    const UvoAxisView xv = fp.plane.xAxisView(), yv = fp.plane.yAxisView();
    const QRect plot = fp.plane.plotRect().normalized();
    const int nx = int((xv.maximum - xv.minimum) / xv.majorStep);
    const int ny = int((yv.maximum - yv.minimum) / yv.majorStep);
    const int half = int(0.8 * std::min(plot.width() / (4 * nx), plot.height() / (4 * ny)));
    QVERIFY(half > 3);
    QCOMPARE(r.device.engine.lines.size(), f.sampledSections.front().samples.size());
    for (const RecordedLine &l : r.device.engine.lines) {
        QVERIFY2(std::fabs(l.line.length() - 2 * half) < 0.01, qPrintable(QString::number(l.line.length())));
        QCOMPARE(l.pen.color().alpha(), 150);
    }
}

void TestFunctionDrawing::separateStrokesLookLikeLines_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("cap");
    QTest::addColumn<double>("ratio");
    QTest::newRow("just over a pixel") << 1.25 << int(Qt::SquareCap) << 1.0;
    QTest::newRow("slope field pen") << 5.0 / 3.0 << int(Qt::SquareCap) << 1.0;
    QTest::newRow("wide flat") << 4.0 << int(Qt::FlatCap) << 1.0;
    QTest::newRow("twice the pixels") << 5.0 / 3.0 << int(Qt::SquareCap) << 2.0;
}

// A translucent slope-field pen on an image is drawn opaque into a layer
// laid on at its alpha: the picture is the one the painter's own lines give,
// also under a translation and at two device pixels a point.
void TestFunctionDrawing::separateStrokesLookLikeLines()
{
    QFETCH(double, width);
    QFETCH(int, cap);
    QFETCH(double, ratio);
    QVector<QLineF> strokes;
    for (int i = 0; i < 12; ++i) {
        const QPointF at(30 + 50 * (i % 4), 30 + 50 * (i / 4));
        const double angle = i * 17.5 * M_PI / 180;
        const QPointF e(18 * std::cos(angle), -18 * std::sin(angle));
        strokes.append(QLineF(at + e, at - e));
    }
    // A stroke of no length draws its square cap (at two device pixels a
    // point Qt places that dot by rules of its own).
    if (ratio == 1.0)
        strokes.append(QLineF(QPointF(215.5, 140.5), QPointF(215.5, 140.5)));
    auto paint = [&](bool separate) {
        QImage image(int(240 * ratio), int(170 * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(3.25, -2.5);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(0, 0, 255, 150), width, Qt::SolidLine, Qt::PenCapStyle(cap));
        painter.setPen(pen);
        if (separate)
            drawSeparateStrokes(&painter, strokes);
        else
            painter.drawLines(strokes);
        return image;
    };
    const QImage lines = paint(false), outlines = paint(true);
    double inkLines = 0, inkOutlines = 0;
    int worst = 0;
    for (int y = 0; y < lines.height(); ++y)
        for (int x = 0; x < lines.width(); ++x) {
            const int a = qAlpha(lines.pixel(x, y)), b = qAlpha(outlines.pixel(x, y));
            inkLines += a;
            inkOutlines += b;
            worst = std::max(worst, std::abs(a - b));
        }
    QVERIFY(inkLines > 0);
    // Edge pixels differ by a little coverage at most; the ink is the same.
    QVERIFY2(worst <= 40, qPrintable(QString::number(worst)));
    QVERIFY2(std::fabs(inkOutlines - inkLines) < 0.02 * inkLines,
             qPrintable(QStringLiteral("%1 against %2").arg(inkOutlines).arg(inkLines)));
}

void TestFunctionDrawing::familyMembers()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function("y=ax");
    UvoConstant *a = fp.constants.constant(0);
    a->base = a->value = 1.0;
    a->setDelta(1.0);
    fp.constants.range = 5;
    fp.constants.familyIndex = 0;
    RecordingDevice device(1000, 700);
    QPainter painter(&device);
    QVector<UvoCurveMark> marks;
    f.drawFamily(&painter, &marks, 0, 0.5, true, 1.0, false);
    painter.end();
    // One line per member (y = a x is one polyline inside the view).
    const QList<RecordedPolyline> &lines = device.engine.polylines;
    QCOMPARE(lines.size(), 11);
    // Slopes -4 .. 6; the member at the base is drawn at full alpha and
    // width, the others fade on both sides.
    for (int i = 0; i < 11; ++i) {
        const QPolygonF &p = lines[i].points;
        const UvoPoint w0 = fp.plane.screenToWorld(p.first(), false, false);
        const UvoPoint w1 = fp.plane.screenToWorld(p.last(), false, false);
        QVERIFY(std::fabs((w1.y - w0.y) / (w1.x - w0.x) - (i - 4)) < 0.05);
    }
    QCOMPARE(lines[5].pen.color().alpha(), 255);
    QVERIFY(lines[4].pen.color().alpha() < 255);
    QCOMPARE(lines[4].pen.color().alpha(), lines[6].pen.color().alpha());
    QVERIFY(lines[0].pen.widthF() < lines[5].pen.widthF());
    // The constant is back at its base and the samples follow it.
    QCOMPARE(a->value, 1.0);
    QCOMPARE(f.sampledSections.front().samples[100].point.y, f.sampledSections.front().samples[100].point.x);
}

void TestFunctionDrawing::curveMarkDrawing()
{
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    UvoCurveMark open;
    open.kind = UvoCurveMark::OpenCircle;
    open.from = UvoPoint(15, 15);
    open.size = 5;
    open.pen = UvoPen(QColor(Qt::red));
    UvoCurveMark filled = open;
    filled.kind = UvoCurveMark::FilledCircle;
    filled.from = UvoPoint(45, 15);
    open.draw(&painter, 2.0);
    filled.draw(&painter, 2.0);
    UvoCurveMark segment = open;
    segment.kind = UvoCurveMark::Segment;
    segment.from = UvoPoint(5, 50);
    segment.to = UvoPoint(55, 50);
    segment.draw(&painter, 1.0);
    painter.end();
    // Open circles are white inside, filled ones red; radius scale * size.
    QCOMPARE(image.pixelColor(15, 15), QColor(Qt::white));
    QCOMPARE(image.pixelColor(45, 15).red(), 255);
    QVERIFY(image.pixelColor(45, 15).green() < 50);
    QVERIFY(image.pixelColor(45, 15 + 8).green() < 100);
    QCOMPARE(image.pixelColor(45, 15 + 13), QColor(Qt::white));
    // The segment is dotted: red and white pixels along it.
    int red = 0;
    for (int x = 5; x <= 55; ++x)
        red += image.pixelColor(x, 50).green() < 128 ? 1 : 0;
    QVERIFY(red > 10 && red < 45);
}

void TestFunctionDrawing::oddInputsDrawSafely_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {"y=1/0", "y=", "r=1/0", "z^0=1", "z^100000=1", "y'=1/0", "y=x;[5,1]",
                             "x=t;y=t;[1,1]", "r=th;[0,1e9]", "y=x;[-1e300,1e300]", "x=y;[3,3]",
                             "y=tan(x)*1e308", "sin(xy)=1/0"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestFunctionDrawing::oddInputsDrawSafely()
{
    QFETCH(QString, text);
    FunctionPlane fp;
    UvoFunction5 f = fp.function(text);
    f.options.showFirstDerivative = f.options.showSecondDerivative = true;
    QVector<UvoCurveMark> marks;
    fp.draw(f, &marks);
    // Every point drawn or marked lies at a finite position.
    Recorded r(f);
    for (const RecordedPolyline &p : r.polylines())
        for (const QPointF &q : p.points)
            QVERIFY(std::isfinite(q.x()) && std::isfinite(q.y()));
    for (const UvoCurveMark &m : std::as_const(r.marks))
        QVERIFY(std::isfinite(m.from.x) && std::isfinite(m.from.y));
}

UVO_TEST_MAIN(TestFunctionDrawing)
#include "tst_functiondrawing.moc"
